// Folding and unfolding of page parts: collapsible sections, the rows of
// directory-style tree tables and the inherited-member lists.

// Replaces the file name at the end of an image address, keeping its directory.
function swapImageName(src, oldName, newName)
{
  return src.substring(0, src.length - oldName.length) + newName;
}

function toggleVisibility(linkObj)
{
  var id = $(linkObj).attr('id');
  var summary = $('#' + id + '-summary');
  var content = $('#' + id + '-content');
  var trigger = $('#' + id + '-trigger');
  var src = trigger.attr('src');
  if (content.is(':visible')) {
    content.hide();
    summary.show();
    $(linkObj).removeClass('opened').addClass('closed');
    trigger.attr('src', swapImageName(src, 'open.png', 'closed.png'));
  } else {
    content.show();
    summary.hide();
    $(linkObj).removeClass('closed').addClass('opened');
    trigger.attr('src', swapImageName(src, 'closed.png', 'open.png'));
  }
  return false;
}

function updateStripes()
{
  var rows = $('table.directory tr');
  rows.removeClass('even');
  rows.filter(':visible').each(function(index) {
    if (index % 2 === 0) $(this).addClass('even');
  });
}

// The row id is "row_" followed by one index and "_" per level.
function rowDepth(rowId)
{
  return rowId.split('_').length - 1;
}

function setRowIcons(suffix, open)
{
  $('#img' + suffix).attr('src', open ? 'ftv2folderopen.png' : 'ftv2folderclosed.png');
  $('#arr' + suffix).attr('src', open ? 'ftv2mnode.png' : 'ftv2pnode.png');
}

function toggleLevel(level)
{
  $('table.directory tr').each(function() {
    var depth = rowDepth(this.id);
    var suffix = this.id.substring(3);
    if (depth < level + 1) {
      setRowIcons(suffix, true);
      $(this).show();
    } else if (depth === level + 1) {
      setRowIcons(suffix, false);
      $(this).show();
    } else {
      $(this).hide();
    }
  });
  updateStripes();
}

function toggleFolder(id)
{
  var prefix = 'row_' + id;
  var following = $('#' + prefix).nextAll('tr');
  var childPattern = new RegExp('^' + prefix + '[0-9]+_$');
  var children = following.filter(function() { return childPattern.test(this.id); });
  if (children.first().is(':visible')) {
    following.filter(function() { return this.id.indexOf(prefix) === 0; }).hide();
    setRowIcons('_' + id, false);
  } else {
    setRowIcons('_' + id, true);
    children.each(function() { setRowIcons(this.id.substring(3), false); });
    children.show();
  }
  updateStripes();
}

function toggleInherit(id)
{
  var rows = $('tr.inherit.' + id);
  var img = $('tr.inherit_header.' + id + ' img');
  var src = img.attr('src');
  if (rows.first().is(':visible')) {
    rows.css('display', 'none');
    img.attr('src', swapImageName(src, 'open.png', 'closed.png'));
  } else {
    rows.css('display', 'table-row');
    img.attr('src', swapImageName(src, 'closed.png', 'open.png'));
  }
}
