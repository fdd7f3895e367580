// The resizable side panel: its width is kept in a cookie, the heights
// follow the window.
var cookie_namespace = 'lumenta';
var sidenav, navtree, content, header, footer;

function readCookie(cookie)
{
  var myCookie = cookie_namespace + "_" + cookie + "=";
  if (document.cookie) {
    var index = document.cookie.indexOf(myCookie);
    if (index != -1) {
      var valStart = index + myCookie.length;
      var valEnd = document.cookie.indexOf(";", valStart);
      if (valEnd == -1) {
        valEnd = document.cookie.length;
      }
      return document.cookie.substring(valStart, valEnd);
    }
  }
  return 0;
}

function writeCookie(cookie, val, expiration)
{
  if (val == undefined) return;
  if (expiration == null) {
    var date = new Date();
    date.setTime(date.getTime() + (10 * 365 * 24 * 60 * 60 * 1000)); // ten years
    expiration = date.toGMTString();
  }
  document.cookie = cookie_namespace + "_" + cookie + "=" + val + "; expires=" + expiration + "; path=/";
}

function resizeWidth()
{
  var sidenavWidth = $(sidenav).outerWidth();
  content.css({marginLeft: parseInt(sidenavWidth) + "px"});
  writeCookie('width', sidenavWidth, null);
}

function restoreWidth(navWidth)
{
  content.css({marginLeft: parseInt(navWidth) + 6 + "px"});
  sidenav.css({width: navWidth + "px"});
}

function resizeHeight()
{
  var headerHeight = header.outerHeight();
  var footerHeight = footer.outerHeight();
  var windowHeight = $(window).height() - headerHeight - footerHeight;
  content.css({height: windowHeight + "px"});
  navtree.css({height: windowHeight + "px"});
  sidenav.css({height: windowHeight + "px"});
  sidenav.css({top: headerHeight + "px"});
}

function initResizable()
{
  header  = $("#top");
  sidenav = $("#side-nav");
  content = $("#doc-content");
  navtree = $("#nav-tree");
  footer  = $("#nav-path");
  $(".side-nav-resizable").resizable({resize: function(e, ui) { resizeWidth(); } });
  $(window).resize(function() { resizeHeight(); });
  var width = readCookie('width');
  if (width) { restoreWidth(width); } else { resizeWidth(); }
  resizeHeight();
  var url = location.href;
  var i = url.indexOf("#");
  if (i >= 0) window.location.hash = url.substr(i); // scroll to the anchor again
  var _preventDefault = function(evt) { evt.preventDefault(); };
  $("#splitbar").bind("dragstart", _preventDefault).bind("selectstart", _preventDefault);
  $(document).bind('touchmove', function(e) {
    var target = e.target;
    while (target) {
      if ($(target).css('-webkit-overflow-scrolling') == 'touch') return;
      target = target.parentNode;
    }
    e.preventDefault();
  });
}
