// The search box and the result page of the external search service.

function SearchBox(name, resultsPath, inFrame, label)
{
  this.name = name;
  this.resultsPath = resultsPath;
  this.inFrame = inFrame;
  this.label = label;

  this.DOMSearchField = function() { return document.getElementById('MSearchField'); };
  this.DOMSearchBox = function() { return document.getElementById('MSearchBox'); };

  this.OnSearchFieldFocus = function(isActive)
  {
    var field = this.DOMSearchField();
    var box = this.DOMSearchBox();
    if (!field || !box) return;
    if (isActive) {
      box.className = 'MSearchBoxActive';
      if (field.value === this.label) field.value = '';
    } else {
      box.className = 'MSearchBoxInactive';
      field.value = this.label;
    }
  };
}

function trim(s)
{
  return s ? s.replace(/^\s+|\s+$/g, '') : '';
}

function getURLParameter(name)
{
  var match = new RegExp('[?&]' + name + '=([^&#]*)').exec(location.search);
  return match ? decodeURIComponent(match[1].replace(/\+/g, ' ')) : '';
}

function escapeHtml(s)
{
  return String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
                  .replace(/"/g, '&quot;').replace(/'/g, '&#39;').replace(/\//g, '&#x2F;');
}

// The link that asks for another page of the same query.
function pageLink(query, page, count, text)
{
  var call = 'searchFor(' + JSON.stringify(query) + ',' + page + ',' + count + ')';
  return '<a href="javascript:' + escapeHtml(call) + '">' + text + '</a>';
}

function itemLocation(item)
{
  var prefix = tagMap[item.tag];
  return (prefix ? prefix + '/' : '') + item.url;
}

function renderResults(query, page, count, data)
{
  var results = $('#searchresults');
  if (!data.hits || !data.items || data.items.length === 0) {
    results.html('<p>' + searchResultsText[0] + '</p>');
    return;
  }
  var text = data.hits == 1 ? searchResultsText[1] : searchResultsText[2].replace('$num', data.hits);
  var html = '<p>' + text + '</p><table>';
  for (var i = 0; i < data.items.length; i++) {
    var item = data.items[i];
    var line = '';
    if (item.type == 'source') {
      var m = /([0-9]+)$/.exec(item.url);
      if (m) line = ' at line ' + m[1];
    }
    html += '<tr class="searchresult"><td align="right">' + (data.first + i + 1) + '.</td><td>' +
            escapeHtml(item.type) + '&#160;<a href="' + escapeHtml(itemLocation(item)) + '">' +
            escapeHtml(item.name) + '</a>' + line + '</td></tr>';
    var fragments = item.fragments || [];
    for (var f = 0; f < fragments.length; f++) {
      html += '<tr><td></td><td>' + fragments[f] + '</td></tr>';
    }
  }
  html += '</table>';
  if (data.pages > 1) {
    var first = Math.max(0, data.page - 5);
    var last = Math.min(data.pages - 1, data.page + 5);
    html += '<div class="searchpages">';
    if (data.page > 0) html += pageLink(query, data.page - 1, count, '&laquo;') + '&#160;';
    for (var p = first; p <= last; p++) {
      html += '<span class="pages">' + (p == data.page ? '<b>' + (p + 1) + '</b>' : pageLink(query, p, count, p + 1)) + '</span>';
    }
    if (data.page + 1 < data.pages) html += '&#160;' + pageLink(query, data.page + 1, count, '&raquo;');
    html += '</div>';
  }
  results.html(html);
}

function searchFor(query, page, count)
{
  $('#MSearchField').val(query);
  $.ajax({
    url: serverUrl,
    dataType: 'jsonp',
    data: { n: count, p: page, q: query },
    success: function(data) { renderResults(query, page, count, data); }
  });
}
