// The UTF-8 bytes of a text; the identifier form below goes byte by byte
// of them, as the index writes it: [a-z0-9] stay, every other byte
// becomes "_xx".
function utf8Bytes(text)
{
  var bytes = [];
  for (var i = 0; i < text.length; i++)
  {
    var c = text.charCodeAt(i);
    if (c >= 0xd800 && c < 0xdc00 && i + 1 < text.length)
    {
      var d = text.charCodeAt(i + 1);
      if (d >= 0xdc00 && d < 0xe000)
      {
        c = 0x10000 + ((c - 0xd800) << 10) + (d - 0xdc00);
        i++;
      }
    }
    if (c < 0x80) bytes.push(c);
    else if (c < 0x800) bytes.push(0xc0 | (c >> 6), 0x80 | (c & 63));
    else if (c < 0x10000) bytes.push(0xe0 | (c >> 12), 0x80 | ((c >> 6) & 63), 0x80 | (c & 63));
    else bytes.push(0xf0 | (c >> 18), 0x80 | ((c >> 12) & 63), 0x80 | ((c >> 6) & 63), 0x80 | (c & 63));
  }
  return bytes;
}

function hexByte(b)
{
  return (b < 16 ? "0" : "") + b.toString(16);
}

// The lower-case partner of a character code where the index folds case
// (ASCII, Latin-1, Latin Extended-A, Greek, basic Cyrillic), the code
// itself elsewhere: the same folding as the index writer's.
function foldCode(c)
{
  if (c >= 0x41 && c <= 0x5a) return c + 0x20;
  if (c < 0xc0) return c;
  if (c <= 0xde) return c == 0xd7 ? c : c + 0x20;
  if (c >= 0x100 && c <= 0x17f)
  {
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17f) return c;
    if (c == 0x178) return 0xff;
    var oddUpper = (c >= 0x139 && c <= 0x148) || c >= 0x179;
    return (c & 1) == (oddUpper ? 1 : 0) ? c + 1 : c;
  }
  if (c == 0x386) return 0x3ac;
  if (c >= 0x388 && c <= 0x38a) return c + 0x25;
  if (c == 0x38c) return 0x3cc;
  if (c == 0x38e || c == 0x38f) return c + 0x3f;
  if (c >= 0x391 && c <= 0x3ab && c != 0x3a2) return c + 0x20;
  if (c == 0x3c2) return 0x3c3; // the final sigma is a small sigma
  if (c >= 0x400 && c <= 0x40f) return c + 0x50;
  if (c >= 0x410 && c <= 0x42f) return c + 0x20;
  return c;
}

function foldCase(text)
{
  var result = '';
  for (var i = 0; i < text.length; i++) result += String.fromCharCode(foldCode(text.charCodeAt(i)));
  return result;
}

function convertToId(search)
{
  var bytes = utf8Bytes(search);
  var result = '';
  for (var i = 0; i < bytes.length; i++)
  {
    var b = bytes[i];
    if ((b >= 0x61 && b <= 0x7a) || (b >= 0x30 && b <= 0x39)) result += String.fromCharCode(b);
    else result += '_' + hexByte(b);
  }
  return result;
}

// The letter page of a search text: its first byte, in hexadecimal.
function searchLetter(search)
{
  var bytes = utf8Bytes(foldCase(search));
  return bytes.length > 0 ? bytes[0] : -1;
}

function getXPos(item)
{
  var x = 0;
  if (item.offsetWidth)
  {
    while (item && item != document.body)
    {
      x += item.offsetLeft;
      item = item.offsetParent;
    }
  }
  return x;
}

function getYPos(item)
{
  var y = 0;
  if (item.offsetWidth)
  {
    while (item && item != document.body)
    {
      y += item.offsetTop;
      item = item.offsetParent;
    }
  }
  return y;
}

function setKeyActions(elem, action)
{
  elem.setAttribute('onkeydown', action);
  elem.setAttribute('onkeypress', action);
  elem.setAttribute('onkeyup', action);
}

function setClassAttr(elem, attr)
{
  elem.setAttribute('class', attr);
  elem.setAttribute('className', attr);
}

function SearchBox(name, resultsPath, inFrame, label)
{
  if (!name || !resultsPath) { alert("Missing parameters to SearchBox."); }

  this.name = name;
  this.resultsPath = resultsPath;
  this.keyTimeout = 0;
  this.keyTimeoutLength = 500;
  this.closeSelectionTimeout = 300;
  this.lastSearchValue = "";
  this.lastResultsPage = "";
  this.hideTimeout = 0;
  this.searchIndex = 0;
  this.searchActive = false;
  this.insideFrame = inFrame;
  this.searchLabel = label;

  this.DOMSearchField = function() { return document.getElementById("MSearchField"); }
  this.DOMSearchSelect = function() { return document.getElementById("MSearchSelect"); }
  this.DOMSearchSelectWindow = function() { return document.getElementById("MSearchSelectWindow"); }
  this.DOMPopupSearchResults = function() { return document.getElementById("MSearchResults"); }
  this.DOMPopupSearchResultsWindow = function() { return document.getElementById("MSearchResultsWindow"); }
  this.DOMSearchClose = function() { return document.getElementById("MSearchClose"); }
  this.DOMSearchBox = function() { return document.getElementById("MSearchBox"); }

  this.OnSearchFieldFocus = function(isActive)
  {
    this.Activate(isActive);
  }

  this.OnSearchSelectShow = function()
  {
    var searchSelectWindow = this.DOMSearchSelectWindow();
    var searchField = this.DOMSearchSelect();
    var top = getYPos(searchField) + searchField.offsetHeight;
    searchSelectWindow.style.display = 'block';
    // The menu's width is known only once it is shown.
    var left = getXPos(searchField);
    if (this.insideFrame)
    {
      left += searchField.offsetWidth + 6 - searchSelectWindow.offsetWidth;
    }
    searchSelectWindow.style.left = left + 'px';
    searchSelectWindow.style.top = top + 'px';
    if (this.hideTimeout)
    {
      clearTimeout(this.hideTimeout);
      this.hideTimeout = 0;
    }
    return false;
  }

  this.OnSearchSelectHide = function()
  {
    this.hideTimeout = setTimeout(this.name + ".CloseSelectionWindow()", this.closeSelectionTimeout);
  }

  this.OnSearchFieldChange = function(evt)
  {
    if (this.keyTimeout)
    {
      clearTimeout(this.keyTimeout);
      this.keyTimeout = 0;
    }
    var e = evt ? evt : window.event;
    if (e.keyCode == 40 || e.keyCode == 13)
    {
      if (e.shiftKey)
      {
        this.OnSearchSelectShow();
        var win = this.DOMSearchSelectWindow();
        for (var i = 0; i < win.childNodes.length; i++)
        {
          var child = win.childNodes[i];
          if (child.className == 'SelectItem')
          {
            child.focus();
            return;
          }
        }
        return;
      }
      var frame = window.frames.MSearchResults;
      if (frame && frame.searchResults)
      {
        var elem = frame.searchResults.NavNext(0);
        if (elem) elem.focus();
      }
      return;
    }
    if (e.keyCode == 27)
    {
      this.DOMSearchField().blur();
      this.DOMPopupSearchResultsWindow().style.display = 'none';
      this.DOMSearchClose().style.display = 'none';
      this.lastSearchValue = '';
      this.Activate(false);
      return;
    }
    var searchValue = this.DOMSearchField().value.replace(/ +/g, "");
    if (searchValue != this.lastSearchValue)
    {
      if (searchValue != "")
      {
        this.keyTimeout = setTimeout(this.name + '.Search()', this.keyTimeoutLength);
      }
      else
      {
        this.DOMPopupSearchResultsWindow().style.display = 'none';
        this.DOMSearchClose().style.display = 'none';
        this.lastSearchValue = '';
      }
    }
  }

  this.SelectItemCount = function()
  {
    var count = 0;
    var win = this.DOMSearchSelectWindow();
    for (var i = 0; i < win.childNodes.length; i++)
    {
      if (win.childNodes[i].className == 'SelectItem') count++;
    }
    return count;
  }

  this.SelectItemSet = function(id)
  {
    var i, j = 0;
    var win = this.DOMSearchSelectWindow();
    for (i = 0; i < win.childNodes.length; i++)
    {
      var child = win.childNodes[i];
      if (child.className == 'SelectItem')
      {
        var node = child.firstChild;
        node.innerHTML = (j == id) ? '&#8226;' : '&#160;';
        j++;
      }
    }
  }

  this.OnSelectItem = function(id)
  {
    this.searchIndex = id;
    this.SelectItemSet(id);
    var searchValue = this.DOMSearchField().value.replace(/ +/g, "");
    if (searchValue != "" && this.searchActive)
    {
      this.Search();
    }
  }

  this.OnSearchSelectKey = function(evt)
  {
    var e = evt ? evt : window.event;
    if (e.keyCode == 40 && this.searchIndex < this.SelectItemCount() - 1)
    {
      this.searchIndex++;
      this.OnSelectItem(this.searchIndex);
    }
    else if (e.keyCode == 38 && this.searchIndex > 0)
    {
      this.searchIndex--;
      this.OnSelectItem(this.searchIndex);
    }
    else if (e.keyCode == 13 || e.keyCode == 27)
    {
      this.OnSelectItem(this.searchIndex);
      this.CloseSelectionWindow();
      this.DOMSearchField().focus();
    }
    return false;
  }

  this.CloseResultsWindow = function()
  {
    this.DOMPopupSearchResultsWindow().style.display = 'none';
    this.DOMSearchClose().style.display = 'none';
    this.Activate(false);
  }

  this.CloseSelectionWindow = function()
  {
    this.DOMSearchSelectWindow().style.display = 'none';
  }

  this.Search = function()
  {
    this.keyTimeout = 0;
    var searchValue = this.DOMSearchField().value.replace(/^ +/, "");
    var code = searchLetter(searchValue);
    var hexCode = code >= 0 ? hexByte(code) : '';
    var resultsPage;
    var resultsPageWithSearch;
    var hasResultsPage = true;
    var content = indexSectionsWithContent[this.searchIndex];
    if (code >= 0 && content && code < content.length && content.charAt(code) == '1')
    {
      resultsPage = this.resultsPath + '/' + indexSectionNames[this.searchIndex] + '_' + hexCode + '.html';
      resultsPageWithSearch = resultsPage + '?' + escape(searchValue);
    }
    else
    {
      resultsPage = this.resultsPath + '/nomatches.html';
      resultsPageWithSearch = resultsPage;
      hasResultsPage = false;
    }

    window.frames.MSearchResults.location = resultsPageWithSearch;
    var domPopupSearchResultsWindow = this.DOMPopupSearchResultsWindow();

    if (domPopupSearchResultsWindow.style.display != 'block')
    {
      var domSearchBox = this.DOMSearchBox();
      this.DOMSearchClose().style.display = 'inline';
      if (this.insideFrame)
      {
        var domPopupSearchResults = this.DOMPopupSearchResults();
        domPopupSearchResultsWindow.style.position = 'relative';
        domPopupSearchResultsWindow.style.display = 'block';
        var width = document.body.clientWidth - 8;
        domPopupSearchResultsWindow.style.width = width + 'px';
        domPopupSearchResults.style.width = width + 'px';
      }
      else
      {
        var domPopupSearchResults = this.DOMPopupSearchResults();
        var left = getXPos(domSearchBox) + 150;
        var top = getYPos(domSearchBox) + 20;
        domPopupSearchResultsWindow.style.display = 'block';
        left -= domPopupSearchResults.offsetWidth;
        domPopupSearchResultsWindow.style.top = top + 'px';
        domPopupSearchResultsWindow.style.left = left + 'px';
      }
    }

    this.lastSearchValue = searchValue;
    this.lastResultsPage = resultsPage;
  }

  this.Activate = function(isActive)
  {
    if (isActive || this.DOMPopupSearchResultsWindow().style.display == 'block')
    {
      this.DOMSearchBox().className = 'MSearchBoxActive';
      var searchField = this.DOMSearchField();
      if (searchField.value == this.searchLabel)
      {
        searchField.value = '';
        this.searchActive = true;
      }
    }
    else if (!isActive)
    {
      this.DOMSearchBox().className = 'MSearchBoxInactive';
      this.DOMSearchField().value = this.searchLabel;
      this.searchActive = false;
      this.lastSearchValue = '';
      this.lastResultsPage = '';
    }
  }
}

function SearchResults(name)
{
  this.lastMatchCount = 0;
  this.lastKey = 0;
  this.repeatOn = false;

  this.FindChildElement = function(id)
  {
    var parentElement = document.getElementById(id);
    var element = parentElement ? parentElement.firstChild : null;
    while (element && element != parentElement)
    {
      if (element.nodeName.toLowerCase() == 'div' && element.className == 'SRChildren')
      {
        return element;
      }
      if (element.nodeName.toLowerCase() == 'div' && element.hasChildNodes())
      {
        element = element.firstChild;
      }
      else if (element.nextSibling)
      {
        element = element.nextSibling;
      }
      else
      {
        do
        {
          element = element.parentNode;
        }
        while (element && element != parentElement && !element.nextSibling);
        if (element && element != parentElement)
        {
          element = element.nextSibling;
        }
      }
    }
    return null;
  }

  this.Toggle = function(id)
  {
    var element = this.FindChildElement(id);
    if (element)
    {
      element.style.display = (element.style.display == 'block') ? 'none' : 'block';
    }
  }

  this.Search = function(search)
  {
    if (!search)
    {
      search = window.location.search;
      search = search.substring(1);
      search = unescape(search);
    }
    search = search.replace(/^ +/, "").replace(/ +$/, "");
    search = foldCase(search);
    search = convertToId(search);

    var resultRows = document.getElementsByTagName("div");
    var matches = 0;
    for (var i = 0; i < resultRows.length; i++)
    {
      var row = resultRows.item(i);
      if (row.className != "SRResult") continue;
      var rowMatchName = row.id.toLowerCase();
      rowMatchName = rowMatchName.replace(/^sr\d*_/, '');
      if (search.length <= rowMatchName.length && rowMatchName.substr(0, search.length) == search)
      {
        row.style.display = 'block';
        matches++;
      }
      else
      {
        row.style.display = 'none';
      }
    }
    document.getElementById("Searching").style.display = 'none';
    document.getElementById("NoMatches").style.display = matches == 0 ? 'block' : 'none';
    this.lastMatchCount = matches;
    return true;
  }

  this.NavNext = function(index)
  {
    var focusItem;
    while (1)
    {
      var focusName = 'Item' + index;
      focusItem = document.getElementById(focusName);
      if (focusItem && focusItem.parentNode.parentNode.style.display == 'block') break;
      else if (!focusItem) break;
      focusItem = null;
      index++;
    }
    return focusItem;
  }

  this.NavPrev = function(index)
  {
    var focusItem;
    while (1)
    {
      var focusName = 'Item' + index;
      focusItem = document.getElementById(focusName);
      if (focusItem && focusItem.parentNode.parentNode.style.display == 'block') break;
      else if (!focusItem) break;
      focusItem = null;
      index--;
    }
    return focusItem;
  }

  this.ProcessKeys = function(e)
  {
    if (e.type == "keydown")
    {
      this.repeatOn = false;
      this.lastKey = e.keyCode;
    }
    else if (e.type == "keypress")
    {
      if (!this.repeatOn)
      {
        if (this.lastKey) this.repeatOn = true;
        return false;
      }
    }
    else if (e.type == "keyup")
    {
      this.lastKey = 0;
      this.repeatOn = false;
    }
    return this.lastKey != 0;
  }

  this.closeParent = function()
  {
    if (parent.searchBox)
    {
      parent.searchBox.CloseResultsWindow();
      parent.document.getElementById("MSearchField").focus();
    }
  }

  this.Nav = function(evt, itemIndex)
  {
    var e = evt ? evt : window.event;
    if (e.keyCode == 13) return true;
    if (!this.ProcessKeys(e)) return false;

    if (this.lastKey == 38)
    {
      var newIndex = itemIndex - 1;
      var focusItem = this.NavPrev(newIndex);
      if (focusItem)
      {
        var child = this.FindChildElement(focusItem.parentNode.parentNode.id);
        if (child && child.style.display == 'block')
        {
          var n = 0;
          var tmpElem;
          while (1)
          {
            tmpElem = document.getElementById('Item' + newIndex + '_c' + n);
            if (tmpElem) focusItem = tmpElem;
            else break;
            n++;
          }
        }
      }
      if (focusItem) focusItem.focus();
      else if (parent.document.getElementById("MSearchField")) parent.document.getElementById("MSearchField").focus();
    }
    else if (this.lastKey == 40)
    {
      var focusItem;
      var child = this.FindChildElement(document.getElementById('Item' + itemIndex).parentNode.parentNode.id);
      if (child && child.style.display == 'block')
      {
        focusItem = document.getElementById('Item' + itemIndex + '_c0');
      }
      if (!focusItem) focusItem = this.NavNext(itemIndex + 1);
      if (focusItem) focusItem.focus();
    }
    else if (this.lastKey == 39)
    {
      var item = document.getElementById('Item' + itemIndex);
      var elem = this.FindChildElement(item.parentNode.parentNode.id);
      if (elem) elem.style.display = 'block';
    }
    else if (this.lastKey == 37)
    {
      var item = document.getElementById('Item' + itemIndex);
      var elem = this.FindChildElement(item.parentNode.parentNode.id);
      if (elem) elem.style.display = 'none';
    }
    else if (this.lastKey == 27)
    {
      this.closeParent();
    }
    return false;
  }

  this.NavChild = function(evt, itemIndex, childIndex)
  {
    var e = evt ? evt : window.event;
    if (e.keyCode == 13) return true;
    if (!this.ProcessKeys(e)) return false;

    if (this.lastKey == 38)
    {
      if (childIndex > 0)
        document.getElementById('Item' + itemIndex + '_c' + (childIndex - 1)).focus();
      else
        document.getElementById('Item' + itemIndex).focus();
    }
    else if (this.lastKey == 40)
    {
      var next = document.getElementById('Item' + itemIndex + '_c' + (childIndex + 1));
      if (!next) next = this.NavNext(itemIndex + 1);
      if (next) next.focus();
    }
    else if (this.lastKey == 27)
    {
      this.closeParent();
    }
    return false;
  }
}

function createResults()
{
  var results = document.getElementById("SRResults");
  for (var e = 0; e < searchData.length; e++)
  {
    var id = searchData[e][0];
    var srResult = document.createElement('div');
    srResult.setAttribute('id', 'SR_' + id);
    setClassAttr(srResult, 'SRResult');
    var srEntry = document.createElement('div');
    setClassAttr(srEntry, 'SREntry');
    var srLink = document.createElement('a');
    srLink.setAttribute('id', 'Item' + e);
    setKeyActions(srLink, 'return searchResults.Nav(event,' + e + ')');
    setClassAttr(srLink, 'SRSymbol');
    // Names and texts are markup (escaped, with character entities).
    srLink.innerHTML = searchData[e][1][0];
    srEntry.appendChild(srLink);
    if (searchData[e][1].length == 2)
    {
      srLink.setAttribute('href', searchData[e][1][1][0]);
      if (searchData[e][1][1][1]) srLink.setAttribute('target', '_parent');
      var srScope = document.createElement('span');
      setClassAttr(srScope, 'SRScope');
      srScope.innerHTML = searchData[e][1][1][2];
      srEntry.appendChild(srScope);
    }
    else
    {
      srLink.setAttribute('href', 'javascript:searchResults.Toggle("SR_' + id + '")');
      var srChildren = document.createElement('div');
      setClassAttr(srChildren, 'SRChildren');
      for (var c = 0; c < searchData[e][1].length - 1; c++)
      {
        var srChild = document.createElement('a');
        srChild.setAttribute('id', 'Item' + e + '_c' + c);
        setKeyActions(srChild, 'return searchResults.NavChild(event,' + e + ',' + c + ')');
        setClassAttr(srChild, 'SRScope');
        srChild.setAttribute('href', searchData[e][1][c + 1][0]);
        if (searchData[e][1][c + 1][1]) srChild.setAttribute('target', '_parent');
        srChild.innerHTML = searchData[e][1][c + 1][2];
        srChildren.appendChild(srChild);
      }
      srEntry.appendChild(srChildren);
    }
    srResult.appendChild(srEntry);
    results.appendChild(srResult);
  }
}

// Lets node load this file to check its pure functions.
if (typeof module !== 'undefined' && module.exports)
{
  module.exports = { convertToId: convertToId, searchLetter: searchLetter, foldCase: foldCase };
}
