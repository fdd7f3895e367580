// The page frame shared by every page of every kind.
#include "index/index.h"

#include "config/config.h"
#include "model/definition.h"
#include "output/outputlist.h"

namespace
{

// Options read on the first call and kept for the run; each function
// keeps its own copy.
struct CachedBool
{
  const char *option;
  bool read;
  bool value;
  bool get()
  {
    if (!read)
    {
      value = Config::instance()->getBool(__FILE__, __LINE__, option);
      read = true;
    }
    return value;
  }
};

CachedBool g_startFileDisableIndex = {"DISABLE_INDEX", false, false};
CachedBool g_endFileTreeView = {"GENERATE_TREEVIEW", false, false};
CachedBool g_endFileNavPathTreeView = {"GENERATE_TREEVIEW", false, false};

const char *const docContentEnd = "</div><!-- doc-content -->\n";

} // namespace

void resetPageFrameOptionCache()
{
  g_startFileDisableIndex.read = false;
  g_endFileTreeView.read = false;
  g_endFileNavPathTreeView.read = false;
}

void startFile(OutputList &ol, const char *name, const char *manName, const char *title, HighlightedItem hli,
               bool additionalIndices, const char *altSidebarName)
{
  bool disableIndex = g_startFileDisableIndex.get();
  ol.startFile(name, manName, title);
  ol.startQuickIndices();
  if (!disableIndex) ol.writeQuickLinks(TRUE, hli, name);
  if (!additionalIndices) ol.endQuickIndices();
  ol.writeSplitBar(altSidebarName ? altSidebarName : name);
  ol.writeSearchInfo();
}

void endFile(OutputList &ol, bool skipNavIndex, bool skipEndContents, const QCString &navPath)
{
  bool generateTreeView = g_endFileTreeView.get();
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  if (!skipNavIndex)
  {
    if (!skipEndContents) ol.endContents();
    if (generateTreeView) ol.writeString(docContentEnd);
  }
  ol.writeFooter(navPath);
  ol.popGeneratorState();
  ol.endFile();
}

void endFileWithNavPath(Definition *d, OutputList &ol)
{
  bool generateTreeView = g_endFileNavPathTreeView.get();
  QCString navPath;
  if (generateTreeView)
  {
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    ol.writeString(docContentEnd);
    ol.popGeneratorState();
    if (d) navPath = d->navigationPathAsString();
  }
  endFile(ol, generateTreeView, TRUE, navPath);
}

void startTitle(OutputList &ol, const char *fileName, Definition *def)
{
  ol.startHeaderSection();
  if (def) def->writeSummaryLinks(ol);
  ol.startTitleHead(fileName);
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
}

void endTitle(OutputList &ol, const char *fileName, const char *name)
{
  ol.popGeneratorState();
  ol.endTitleHead(fileName, name);
  ol.endHeaderSection();
}

void startQuickIndexList(OutputList &ol, bool letterTabs)
{
  if (letterTabs)
    ol.writeString("  <div id=\"navrow4\" class=\"tabs3\">\n");
  else
    ol.writeString("  <div id=\"navrow3\" class=\"tabs2\">\n");
  ol.writeString("    <ul class=\"tablist\">\n");
}

void endQuickIndexList(OutputList &ol)
{
  ol.writeString("    </ul>\n");
  ol.writeString("  </div>\n");
}

void startQuickIndexItem(OutputList &ol, const char *l, bool hl, bool, bool &first)
{
  first = FALSE;
  ol.writeString("      <li");
  if (hl) ol.writeString(" class=\"current\"");
  ol.writeString("><a ");
  ol.writeString("href=\"");
  ol.writeString(l);
  ol.writeString("\">");
  ol.writeString("<span>");
}

void endQuickIndexItem(OutputList &ol)
{
  ol.writeString("</span>");
  ol.writeString("</a>");
  ol.writeString("</li>\n");
}

QCString fixSpaces(const QCString &s)
{
  QCString result;
  for (uint i = 0; i < s.length(); i++)
  {
    if (s.at(i) == ' ')
      result += "&#160;";
    else
      result += s.at(i);
  }
  return result;
}
