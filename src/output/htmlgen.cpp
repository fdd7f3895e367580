// The HTML generator's set-up, templates, page frame and navigation tabs.
#include "output/htmlgen.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "qdir.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "qgstring.h"
#include "base/replacefile.h"
#include "base/resources.h"
#include "base/runcache.h"
#include "base/substitute.h"
#include "base/version.h"
#include "config/config.h"
#include "config/message.h"
#include "index/indexintf.h"
#include "model/lumenta.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/image.h"
#include "util/util.h"

namespace
{

int g_htmlStateGeneration = 0;
template <class T>
using HtmlCache = GenerationCached<T, &g_htmlStateGeneration>;

QCString g_header;
QCString g_footer;
QCString g_mathjax_code;
bool g_tabsCssWritten = false;
NavCounterHook g_navCounterHook = 0;
SearchCategoriesHook g_searchCategoriesHook = 0;

const char *const g_homePage = "https://lumenta.org/";
const char *const g_cannotOpen = "Warning: Cannot open file %s for writing\n";

// The options the HTML output reads once per run.
struct HtmlOptions
{
  QCString projectName;
  QCString projectNumber;
  QCString projectBrief;
  QCString projectLogo;
  QCString htmlOutput;
  QCString mathjaxFormat;
  QCString mathjaxRelPath;
  QCString styleSheet;
  QCString extraStyleSheet;
  bool timestamp = false;
  bool treeView = false;
  bool searchEngine = false;
  bool serverSearch = false;
  bool externalSearch = false;
  bool mathjax = false;
  bool disableIndex = false;
  bool showFiles = false;
  bool showNamespaces = false;
  bool titleArea = false;
};

HtmlOptions readHtmlOptions()
{
  HtmlOptions o;
  o.projectName = Config_getString("PROJECT_NAME");
  o.projectNumber = Config_getString("PROJECT_NUMBER");
  o.projectBrief = Config_getString("PROJECT_BRIEF");
  o.projectLogo = Config_getString("PROJECT_LOGO");
  o.htmlOutput = Config_getString("HTML_OUTPUT");
  o.mathjaxFormat = Config_getEnum("MATHJAX_FORMAT");
  if (o.mathjaxFormat.isEmpty()) o.mathjaxFormat = "HTML-CSS";
  o.mathjaxRelPath = Config_getString("MATHJAX_RELPATH");
  o.styleSheet = Config_getString("HTML_STYLESHEET");
  o.extraStyleSheet = Config_getString("HTML_EXTRA_STYLESHEET");
  o.timestamp = Config_getBool("HTML_TIMESTAMP");
  o.treeView = Config_getBool("GENERATE_TREEVIEW");
  o.searchEngine = Config_getBool("SEARCHENGINE");
  o.serverSearch = Config_getBool("SERVER_BASED_SEARCH");
  o.externalSearch = Config_getBool("EXTERNAL_SEARCH");
  o.mathjax = Config_getBool("USE_MATHJAX");
  o.disableIndex = Config_getBool("DISABLE_INDEX");
  o.showFiles = Config_getBool("SHOW_FILES");
  o.showNamespaces = Config_getBool("SHOW_NAMESPACES");
  o.titleArea = !o.projectName.isEmpty() || !o.projectBrief.isEmpty() || !o.projectLogo.isEmpty() ||
                (o.disableIndex && o.searchEngine);
  return o;
}

const HtmlOptions &options()
{
  static HtmlCache<HtmlOptions> cache;
  return cache.get(readHtmlOptions);
}

QCString resourceText(const char *name)
{
  const Resource *r = findResource(name);
  ASSERT(r != 0);
  return r ? QCString(reinterpret_cast<const char *>(r->data), r->size + 1) : QCString();
}

void registerStyleSheet(const char *name)
{
  if (Lumenta::indexList) Lumenta::indexList->addStyleSheetFile(name);
}

void registerImage(const char *name)
{
  if (Lumenta::indexList) Lumenta::indexList->addImageFile(name);
}

// Writes a support file through a temporary beside it. A file that cannot
// be written is reported with `shownName` and leaves no partial file behind.
bool writeSupportFile(const QCString &fileName, const char *data, uint len, const char *shownName)
{
  ReplaceFile f(ReplaceFile::silent);
  bool ok = f.open(fileName, g_cannotOpen);
  if (ok)
  {
    ok = len == 0 || f.file().writeBlock(data, len) == (int)len;
    if (ok)
      ok = f.commit();
    else
      f.discard();
  }
  if (!ok) fprintf(stderr, g_cannotOpen, shownName);
  return ok;
}

bool writeSupportText(const QCString &fileName, const QCString &text)
{
  return writeSupportFile(fileName, text.data(), text.length(), fileName);
}

// Writes a generated file through `fill`, which writes its text to a stream.
template <class Fill>
bool writeSupportStream(const QCString &fileName, Fill fill)
{
  QGString text;
  {
    FTextStream t(&text);
    fill(t);
  }
  return writeSupportFile(fileName, text.data(), text.length(), fileName);
}

//----------------------------------------------------------------------------
// The page head's computed parts

QCString styleSheetName()
{
  const QCString &css = options().styleSheet;
  if (css.isEmpty()) return "lumenta.css";
  QFileInfo cssfi(css);
  if (!cssfi.exists()) return "lumenta.css";
  return cssfi.fileName().utf8();
}

QCString extraStyleSheetText(const QCString &relPath)
{
  const QCString &extra = options().extraStyleSheet;
  if (extra.isEmpty()) return QCString();
  return "<link href=\"" + relPath + stripPath(extra) + "\" rel=\"stylesheet\" type=\"text/css\"/>\n";
}

QCString generatedByText()
{
  if (options().timestamp)
    return theTranslator->trGeneratedAt(dateToString(TRUE), options().projectName);
  return theTranslator->trGeneratedBy();
}

QCString treeViewText(const QCString &relPath)
{
  if (!options().treeView) return QCString();
  return "<link href=\"" + relPath + "navtree.css\" rel=\"stylesheet\" type=\"text/css\"/>\n"
         "<script type=\"text/javascript\" src=\"" + relPath + "resize.js\"></script>\n"
         "<script type=\"text/javascript\" src=\"" + relPath + "navtree.js\"></script>\n"
         "<script type=\"text/javascript\">\n"
         "  $(document).ready(initResizable);\n"
         "  $(window).load(resizeHeight);\n"
         "</script>";
}

QCString searchHeadText(const QCString &relPath)
{
  const HtmlOptions &o = options();
  if (!o.searchEngine) return QCString();
  QCString text = "<link href=\"" + relPath + "search/search.css\" rel=\"stylesheet\" type=\"text/css\"/>\n"
                  "<script type=\"text/javascript\" src=\"" + relPath + "search/search.js\"></script>\n";
  if (!o.serverSearch)
  {
    text += "<script type=\"text/javascript\">\n"
            "  $(document).ready(function() { searchBox.OnSelectItem(0); });\n"
            "</script>";
    return text;
  }
  QCString title = o.projectName.isEmpty() ? QCString("Lumenta") : convertToHtml(o.projectName);
  text += "<script type=\"text/javascript\">\n"
          "  $(document).ready(function() {\n"
          "    if ($('.searchresults').length > 0) { searchBox.DOMSearchField().focus(); }\n"
          "  });\n"
          "</script>\n"
          "<link rel=\"search\" href=\"" + relPath +
          "search-opensearch.php?v=opensearch.xml\" type=\"application/opensearchdescription+xml\" title=\"" +
          title + "\"/>";
  return text;
}

QCString mathJaxText(const QCString &relPath)
{
  const HtmlOptions &o = options();
  if (!o.mathjax) return QCString();
  QCString path = o.mathjaxRelPath;
  if (!path.isEmpty() && path.at(path.length() - 1) != '/') path += "/";
  if (path.isEmpty() || path.left(2) == "..") path = relPath + path;
  QCString text = "<script type=\"text/x-mathjax-config\">\n"
                  "  MathJax.Hub.Config({\n"
                  "    extensions: [\"tex2jax.js\"";
  QStrList &extensions = Config_getList("MATHJAX_EXTENSIONS");
  for (const char *e = extensions.first(); e; e = extensions.next())
  {
    text += ", \"" + QCString(e) + ".js\"";
  }
  text += "],\n    jax: [\"input/TeX\",\"output/" + o.mathjaxFormat + "\"],\n});\n";
  if (!g_mathjax_code.isEmpty()) text += g_mathjax_code + "\n";
  text += "</script><script src=\"" + path + "MathJax.js\"></script>\n";
  return text;
}

//----------------------------------------------------------------------------
// Block markers

struct BlockMarkers
{
  QCString begin, end, notBegin, notEnd;
  explicit BlockMarkers(const QCString &name)
    : begin("<!--BEGIN " + name + "-->"), end("<!--END " + name + "-->"), notBegin("<!--BEGIN !" + name + "-->"),
      notEnd("<!--END !" + name + "-->")
  {
  }
};

// Calls `keep(from, len)` for each part of `s` that clearBlock keeps.
template <class Keep>
void forEachKeptSpan(const char *s, const char *begin, const char *end, Keep keep)
{
  const size_t beginLen = strlen(begin), endLen = strlen(end);
  const char *p = s;
  for (;;)
  {
    const char *b = beginLen ? strstr(p, begin) : 0;
    if (b == 0) break;
    keep(p, (size_t)(b - p));
    const char *e = strstr(b + beginLen, end);
    if (e == 0)
    {
      p = b; // an unclosed block: the rest stays as it is
      break;
    }
    p = e + endLen;
  }
  keep(p, strlen(p));
}

// The navigation-tab rows and the quick index items.
void startQuickIndexList(FTextStream &t, bool compact, bool topLevel)
{
  if (compact)
  {
    t << (topLevel ? "  <div id=\"navrow1\" class=\"tabs\">\n" : "  <div id=\"navrow2\" class=\"tabs2\">\n");
    t << "    <ul class=\"tablist\">\n";
  }
  else
  {
    t << "<ul>";
  }
}

void endQuickIndexList(FTextStream &t, bool compact)
{
  if (compact)
    t << "    </ul>\n  </div>\n";
  else
    t << "</ul>\n";
}

void startQuickIndexItem(FTextStream &t, const char *l, bool hl, bool, const QCString &relPath)
{
  t << "      <li";
  if (hl) t << " class=\"current\"";
  t << ">";
  if (l && *l) t << "<a href=\"" << correctURL(l, relPath) << "\">";
  t << "<span>";
}

void endQuickIndexItem(FTextStream &t, const char *l)
{
  t << "</span>";
  if (l && *l) t << "</a>";
  t << "</li>\n";
}

QCString fixSpaces(const QCString &s)
{
  return substitute(s, " ", "&#160;");
}

int navCount(NavCounter c)
{
  return g_navCounterHook ? g_navCounterHook(c) : 0;
}

bool shown(const LayoutNavEntry *e)
{
  return e->visible() && quickLinkVisible(e->kind());
}

int shownChildren(const LayoutNavEntry *e)
{
  int count = 0;
  QListIterator<LayoutNavEntry> it(e->children());
  for (LayoutNavEntry *c; (c = it.current()); ++it)
    if (shown(c)) count++;
  return count;
}

// Which tab a highlighted item marks: its kind, the kind to fall back to,
// and whether the page only highlights the tab's parent.
struct HighlightRule
{
  HighlightedItem hli;
  int kind;
  int altKind;
  bool highlightParent;
};

const int noKind = -1;

const HighlightRule g_highlightRules[] = {
  {HLI_Main, LayoutNavEntry::MainPage, noKind, false},
  {HLI_Modules, LayoutNavEntry::Modules, noKind, false},
  {HLI_Namespaces, LayoutNavEntry::NamespaceList, LayoutNavEntry::Namespaces, false},
  {HLI_Hierarchy, LayoutNavEntry::ClassHierarchy, noKind, false},
  {HLI_Classes, LayoutNavEntry::ClassIndex, LayoutNavEntry::Classes, false},
  {HLI_Annotated, LayoutNavEntry::ClassList, LayoutNavEntry::Classes, false},
  {HLI_Files, LayoutNavEntry::FileList, LayoutNavEntry::Files, false},
  {HLI_NamespaceMembers, LayoutNavEntry::NamespaceMembers, noKind, false},
  {HLI_Functions, LayoutNavEntry::ClassMembers, noKind, false},
  {HLI_Globals, LayoutNavEntry::FileGlobals, noKind, false},
  {HLI_Pages, LayoutNavEntry::Pages, noKind, false},
  {HLI_Examples, LayoutNavEntry::Examples, noKind, false},
  {HLI_UserGroup, LayoutNavEntry::UserGroup, noKind, false},
  {HLI_ClassVisible, LayoutNavEntry::ClassList, LayoutNavEntry::Classes, true},
  {HLI_NamespaceVisible, LayoutNavEntry::NamespaceList, LayoutNavEntry::Namespaces, true},
  {HLI_FileVisible, LayoutNavEntry::FileList, LayoutNavEntry::Files, true},
};

HighlightRule highlightRule(HighlightedItem hli)
{
  for (const HighlightRule &r : g_highlightRules)
    if (r.hli == hli) return r;
  return HighlightRule{hli, noKind, noKind, false};
}

//----------------------------------------------------------------------------
// The navigation images: grey levels and opacities drawn once at start-up.

struct TabImage
{
  const char *name;
  unsigned short width, height;
  bool alpha;
  // Grey level and opacity of pixel (x, y).
  void (*draw)(int x, int y, int w, int h, unsigned char &grey, unsigned char &alpha);
};

unsigned char clampByte(int v)
{
  return (unsigned char)(v < 0 ? 0 : v > 255 ? 255 : v);
}

// A vertical gradient from `top` to `bottom` over the height.
unsigned char gradient(int y, int h, int top, int bottom)
{
  return clampByte(top + (bottom - top) * y / (h > 1 ? h - 1 : 1));
}

void drawTabA(int, int y, int, int h, unsigned char &g, unsigned char &a) { g = gradient(y, h, 0x68, 0x30); a = 255; }
void drawTabB(int, int y, int, int h, unsigned char &g, unsigned char &a) { g = gradient(y, h, 0xF8, 0xD0); a = 255; }
void drawTabH(int, int y, int, int h, unsigned char &g, unsigned char &a) { g = gradient(y, h, 0x90, 0x50); a = 255; }
void drawTabS(int, int y, int, int h, unsigned char &g, unsigned char &a)
{
  g = (y > 4 && y < h - 4) ? 0xA0 : gradient(y, h, 0xF8, 0xD0);
  a = 255;
}
void drawNavH(int, int y, int, int h, unsigned char &g, unsigned char &a) { g = gradient(y, h, 0xE0, 0xFA); a = 255; }
void drawNavF(int, int y, int, int h, unsigned char &g, unsigned char &a) { g = gradient(y, h, 0xD8, 0xF4); a = 255; }

// A right-pointing chevron, the separator of the navigation path.
void drawBcS(int x, int y, int, int h, unsigned char &g, unsigned char &a)
{
  int mid = h / 2;
  int dist = y < mid ? mid - y : y - mid;
  bool on = dist < 12 && (x == 6 - dist / 2 || x == 7 - dist / 2);
  g = 0x80;
  a = on ? 200 : 0;
}

// The footer logo: a framed plate with a few bars standing for the name.
void drawLogo(int x, int y, int w, int h, unsigned char &g, unsigned char &a)
{
  bool frame = x == 0 || y == 0 || x == w - 1 || y == h - 1;
  bool bar = y >= 10 && y <= 20 && x >= 8 && x < w - 8 && (x / 6) % 2 == 0;
  g = frame || bar ? 0x40 : 0xF0;
  a = frame || bar ? 255 : 120;
}

// A small square with a plus (closed) or a minus (open) in it.
void drawFold(int x, int y, int w, int h, bool open, unsigned char &g, unsigned char &a)
{
  bool frame = x == 0 || y == 0 || x == w - 1 || y == h - 1;
  bool horiz = y == h / 2 && x >= 2 && x <= w - 3;
  bool vert = !open && x == w / 2 && y >= 2 && y <= h - 3;
  g = frame ? 0x80 : (horiz || vert) ? 0x20 : 0xFF;
  a = 255;
}
void drawClosed(int x, int y, int w, int h, unsigned char &g, unsigned char &a) { drawFold(x, y, w, h, false, g, a); }
void drawOpen(int x, int y, int w, int h, unsigned char &g, unsigned char &a) { drawFold(x, y, w, h, true, g, a); }

// A downward triangle, the bullet of the table of contents.
void drawBdwn(int x, int y, int w, int, unsigned char &g, unsigned char &a)
{
  bool on = y >= 1 && y <= 4 && x >= y - 1 && x <= w - y;
  g = 0x50;
  a = on ? 255 : 0;
}

// Two arrows in a circle; switched off it is drawn lighter.
void drawSync(int x, int y, int w, int h, bool on, unsigned char &g, unsigned char &a)
{
  int dx = 2 * x - (w - 1), dy = 2 * y - (h - 1);
  int d2 = dx * dx + dy * dy;
  bool ring = d2 >= 14 * 14 && d2 <= 20 * 20;
  g = on ? 0x40 : 0xA0;
  a = ring ? 255 : 0;
}
void drawSyncOn(int x, int y, int w, int h, unsigned char &g, unsigned char &a) { drawSync(x, y, w, h, true, g, a); }
void drawSyncOff(int x, int y, int w, int h, unsigned char &g, unsigned char &a) { drawSync(x, y, w, h, false, g, a); }

const TabImage g_tabImages[] = {
  {"tab_a.png", 1, 36, false, drawTabA},      {"tab_b.png", 1, 36, false, drawTabB},
  {"tab_h.png", 1, 36, false, drawTabH},      {"tab_s.png", 1, 36, false, drawTabS},
  {"nav_h.png", 1, 12, false, drawNavH},      {"nav_f.png", 1, 56, false, drawNavF},
  {"bc_s.png", 8, 30, true, drawBcS},         {"lumenta.png", 104, 31, true, drawLogo},
  {"closed.png", 9, 9, true, drawClosed},     {"open.png", 9, 9, true, drawOpen},
  {"bdwn.png", 7, 8, true, drawBdwn},         {"sync_on.png", 24, 24, true, drawSyncOn},
  {"sync_off.png", 24, 24, true, drawSyncOff},
};
const int g_numTabImages = (int)(sizeof(g_tabImages) / sizeof(g_tabImages[0]));

// The pixel tables of the navigation images, drawn on first use.
struct TabImageData
{
  std::vector<unsigned char> grey[g_numTabImages];
  std::vector<unsigned char> alpha[g_numTabImages];
  ColoredImgDataItem items[g_numTabImages + 1];

  TabImageData()
  {
    for (int i = 0; i < g_numTabImages; i++)
    {
      const TabImage &ti = g_tabImages[i];
      const int w = ti.width, h = ti.height;
      grey[i].resize(w * h);
      alpha[i].resize(w * h);
      for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
          ti.draw(x, y, w, h, grey[i][y * w + x], alpha[i][y * w + x]);
      items[i] = ColoredImgDataItem{ti.name, ti.width, ti.height, grey[i].data(), ti.alpha ? alpha[i].data() : 0};
    }
    items[g_numTabImages] = ColoredImgDataItem{0, 0, 0, 0, 0};
  }
};

ColoredImgDataItem *colored_tab_data()
{
  static TabImageData data;
  return data.items;
}

// The stored search-box images, taken from the embedded files.
const char *const g_searchClientImages[] = {"mag_sel.png", "search_l.png", "search_m.png", "search_r.png",
                                            "close.png", 0};
const char *const g_searchServerImages[] = {"mag.png", "search_l.png", "search_m.png", "search_r.png", 0};

std::vector<img_data_item> imageTable(const char *const *names)
{
  std::vector<img_data_item> table;
  for (; *names; names++)
  {
    const Resource *r = findResource(QCString("html/search/") + *names);
    ASSERT(r != 0);
    if (r) table.push_back(img_data_item{*names, r->data, r->size});
  }
  table.push_back(img_data_item{0, 0, 0});
  return table;
}

// Writes each item of a table as a file of `dir`; only the written ones
// are registered with the help projects.
void writeImgData(const char *dir, img_data_item *data)
{
  for (; data->name; data++)
  {
    QCString fileName = QCString(dir) + "/" + data->name;
    if (writeSupportFile(fileName, reinterpret_cast<const char *>(data->content), data->len, data->name))
    {
      registerImage(QCString("/search/") + data->name);
    }
  }
}

// A string that PHP reads between double quotes: backslashes, quotes and
// dollar signs (variable interpolation) are escaped.
QCString phpString(const QCString &s)
{
  QCString result;
  for (uint i = 0; i < s.length(); i++)
  {
    char c = s.at(i);
    if (c == '\\' || c == '"' || c == '$') result += '\\';
    result += c;
  }
  return result;
}

// Text written into a double-quoted PHP string that the page echoes as
// markup: escaped for PHP, and line ends written as \n.
QCString phpMarkupString(const QCString &s)
{
  return substitute(phpString(s), "\n", "\\n");
}

} // namespace

//----------------------------------------------------------------------------
// Hooks and test seam

void setNavCounterHook(NavCounterHook hook)
{
  g_navCounterHook = hook;
}

void setSearchCategoriesHook(SearchCategoriesHook hook)
{
  g_searchCategoriesHook = hook;
}

void resetHtmlGenState()
{
  g_htmlStateGeneration++;
  g_header.resize(0);
  g_footer.resize(0);
  g_mathjax_code.resize(0);
  g_tabsCssWritten = false;
}

//----------------------------------------------------------------------------
// The template engine

QCString replaceHtmlKeywords(const QCString &s, const std::vector<HtmlKeyword> &keywords)
{
  if (s.isEmpty()) return s;
  std::string result;
  result.reserve(s.length());
  const char *p = s.data();
  while (*p)
  {
    const char *dollar = strchr(p, '$');
    if (dollar == 0)
    {
      result += p;
      break;
    }
    result.append(p, (size_t)(dollar - p));
    const HtmlKeyword *best = 0;
    size_t bestLen = 0;
    for (const HtmlKeyword &k : keywords)
    {
      size_t len = strlen(k.keyword);
      if (len > bestLen && strncmp(dollar, k.keyword, len) == 0)
      {
        best = &k;
        bestLen = len;
      }
    }
    if (best)
    {
      if (!best->value.isEmpty()) result += best->value.data();
      p = dollar + bestLen;
    }
    else
    {
      result += '$';
      p = dollar + 1;
    }
  }
  return QCString(result.c_str());
}

QCString clearBlock(const char *s, const char *begin, const char *end)
{
  if (s == 0 || begin == 0 || end == 0) return s;
  size_t total = 0;
  forEachKeptSpan(s, begin, end, [&](const char *, size_t len) { total += len; });
  std::string result;
  result.reserve(total);
  forEachKeptSpan(s, begin, end, [&](const char *from, size_t len) { result.append(from, len); });
  return QCString(result.c_str());
}

QCString selectBlock(const QCString &s, const QCString &name, bool enable)
{
  BlockMarkers m(name);
  QCString result;
  if (enable)
  {
    result = substitute(s, m.begin, "");
    result = substitute(result, m.end, "");
    result = clearBlock(result, m.notBegin, m.notEnd);
  }
  else
  {
    result = substitute(s, m.notBegin, "");
    result = substitute(result, m.notEnd, "");
    result = clearBlock(result, m.begin, m.end);
  }
  return result;
}

QCString removeEmptyLines(const QCString &s)
{
  if (s.isEmpty()) return s;
  std::string out;
  out.reserve(s.length());
  const char *p = s.data();
  while (*p)
  {
    if (*p == '\n')
    {
      const char *q = p + 1;
      while (*q == ' ' || *q == '\t') q++;
      if (*q == '\n')
      {
        p = q; // the line holds only blanks: drop it with its line end
        continue;
      }
    }
    out += *p++;
  }
  return QCString(out.c_str());
}

QCString substituteHtmlKeywords(const QCString &s, const QCString &title, const QCString &relPath,
                                const QCString &navPath)
{
  const HtmlOptions &o = options();
  // Our own inserted texts are built with the relative path already in
  // place: the values are not scanned again for keywords.
  std::vector<HtmlKeyword> keywords = {
    {"$datetime", dateToString(TRUE)},
    {"$date", dateToString(FALSE)},
    {"$year", yearToString()},
    {"$lumentaversion", versionString},
    {"$projectname", convertToHtml(o.projectName)},
    {"$projectnumber", convertToHtml(o.projectNumber)},
    {"$projectbrief", convertToHtml(o.projectBrief)},
    {"$projectlogo", stripPath(o.projectLogo)},
    {"$navpath", substitute(navPath, "$relpath^", relPath)},
    {"$stylesheet", styleSheetName()},
    {"$treeview", treeViewText(relPath)},
    {"$searchbox", o.searchEngine ? getSearchBox(o.serverSearch, relPath, false) : QCString()},
    {"$search", searchHeadText(relPath)},
    {"$mathjax", mathJaxText(relPath)},
    {"$generatedby", generatedByText()},
    {"$extrastylesheet", extraStyleSheetText(relPath)},
    {"$relpath$", relPath},
    {"$relpath^", relPath},
  };
  // An empty title leaves the keyword in the text.
  if (!title.isEmpty()) keywords.push_back(HtmlKeyword{"$title", title});
  QCString result = replaceHtmlKeywords(s, keywords);

  result = selectBlock(result, "DISABLE_INDEX", o.disableIndex);
  result = selectBlock(result, "GENERATE_TREEVIEW", o.treeView);
  result = selectBlock(result, "SEARCHENGINE", o.searchEngine);
  result = selectBlock(result, "TITLEAREA", o.titleArea);
  result = selectBlock(result, "PROJECT_NAME", !o.projectName.isEmpty());
  result = selectBlock(result, "PROJECT_NUMBER", !o.projectNumber.isEmpty());
  result = selectBlock(result, "PROJECT_BRIEF", !o.projectBrief.isEmpty());
  result = selectBlock(result, "PROJECT_LOGO", !o.projectLogo.isEmpty());
  return removeEmptyLines(result);
}

//----------------------------------------------------------------------------
// Search boxes

void writeClientSearchBox(FTextStream &t, const char *relPath)
{
  t << replaceHtmlKeywords(resourceText("html/searchbox_client.html"),
                           {{"$relpath^", relPath}, {"$searchlabel", theTranslator->trSearch()}});
}

void writeServerSearchBox(FTextStream &t, const char *relPath, bool highlightSearch)
{
  static HtmlCache<bool> externalSearch;
  bool external = externalSearch.get([] { return (bool)Config_getBool("EXTERNAL_SEARCH"); });
  QCString action = external ? "search" + Lumenta::htmlFileExtension : QCString("search.php");
  t << replaceHtmlKeywords(resourceText("html/searchbox_server_head.html"),
                           {{"$relpath^", relPath}, {"$searchaction", action}});
  if (highlightSearch) return; // the search page completes the form itself
  t << replaceHtmlKeywords(resourceText("html/searchbox_server_tail.html"),
                           {{"$searchlabel", theTranslator->trSearch()}});
}

QCString getSearchBox(bool serverSide, QCString relPath, bool highlightSearch)
{
  QGString result;
  {
    FTextStream t(&result);
    if (serverSide)
      writeServerSearchBox(t, relPath, highlightSearch);
    else
      writeClientSearchBox(t, relPath);
  }
  return QCString(result.data());
}

//----------------------------------------------------------------------------
// Navigation tabs

bool quickLinkVisible(LayoutNavEntry::Kind kind)
{
  const HtmlOptions &o = options();
  switch (kind)
  {
    case LayoutNavEntry::MainPage:
    case LayoutNavEntry::User:
    case LayoutNavEntry::UserGroup: return true;
    case LayoutNavEntry::Pages: return navCount(NavIndexedPages) > 0;
    case LayoutNavEntry::Modules: return navCount(NavDocumentedGroups) > 0;
    case LayoutNavEntry::Namespaces:
    case LayoutNavEntry::NamespaceList: return navCount(NavDocumentedNamespaces) > 0 && o.showNamespaces;
    case LayoutNavEntry::NamespaceMembers: return navCount(NavDocumentedNamespaceMembers) > 0;
    case LayoutNavEntry::Classes:
    case LayoutNavEntry::ClassList:
    case LayoutNavEntry::ClassIndex: return navCount(NavAnnotatedClasses) > 0;
    case LayoutNavEntry::ClassHierarchy: return navCount(NavHierarchyClasses) > 0;
    case LayoutNavEntry::ClassMembers: return navCount(NavDocumentedClassMembers) > 0;
    case LayoutNavEntry::Files:
    case LayoutNavEntry::FileList: return navCount(NavDocumentedHtmlFiles) > 0 && o.showFiles;
    case LayoutNavEntry::FileGlobals: return navCount(NavDocumentedFileMembers) > 0;
    case LayoutNavEntry::Examples: return navCount(NavExamples) > 0;
  }
  return false;
}

void renderQuickLinksAsTree(FTextStream &t, const QCString &relPath, LayoutNavEntry *root)
{
  if (shownChildren(root) == 0) return;
  startQuickIndexList(t, false, true);
  QListIterator<LayoutNavEntry> it(root->children());
  for (LayoutNavEntry *e; (e = it.current()); ++it)
  {
    if (!shown(e)) continue;
    t << "<li><a href=\"" << correctURL(e->url(), relPath) << "\"><span>" << fixSpaces(e->title())
      << "</span></a>\n";
    renderQuickLinksAsTree(t, relPath, e);
    t << "</li>";
  }
  endQuickIndexList(t, false);
}

void renderQuickLinksAsTabs(FTextStream &t, const QCString &relPath, LayoutNavEntry *hlEntry,
                            LayoutNavEntry::Kind kind, bool highlightParent, bool highlightSearch)
{
  LayoutNavEntry *parent = hlEntry->parent();
  if (parent == 0) return;
  renderQuickLinksAsTabs(t, relPath, parent, kind, highlightParent, highlightSearch);
  if (parent->children().count() == 0 || shownChildren(parent) == 0) return;

  const bool topLevel = parent->parent() == 0;
  startQuickIndexList(t, true, topLevel);
  QListIterator<LayoutNavEntry> it(parent->children());
  for (LayoutNavEntry *e; (e = it.current()); ++it)
  {
    if (!shown(e)) continue;
    QCString url = e->url();
    bool highlighted =
      e == hlEntry && (e->children().count() > 0 || (e->kind() == kind && !highlightParent));
    startQuickIndexItem(t, url, highlighted, true, relPath);
    t << fixSpaces(e->title());
    endQuickIndexItem(t, url);
  }
  static HtmlCache<bool> searchEngine;
  static HtmlCache<bool> serverSearch;
  bool search = searchEngine.get([] { return (bool)Config_getBool("SEARCHENGINE"); });
  bool server = serverSearch.get([] { return (bool)Config_getBool("SERVER_BASED_SEARCH"); });
  if (topLevel && search)
  {
    t << "      <li>\n";
    if (!server)
    {
      writeClientSearchBox(t, relPath);
      t << "      </li>\n";
    }
    else
    {
      writeServerSearchBox(t, relPath, highlightSearch);
      if (!highlightSearch) t << "      </li>\n";
    }
  }
  // The search page ends the first row itself, after its query field.
  if (!topLevel || !highlightSearch) endQuickIndexList(t, true);
}

void writeDefaultQuickLinks(FTextStream &t, bool compact, HighlightedItem hli, const char *file,
                            const QCString &relPath)
{
  HighlightRule rule = highlightRule(hli);
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  if (root == 0) return;
  if (!compact)
  {
    renderQuickLinksAsTree(t, relPath, root);
    return;
  }
  int kind = rule.kind;
  bool highlightParent = rule.highlightParent;
  LayoutNavEntry *hlEntry = 0;
  if (kind != noKind)
  {
    hlEntry = root->find((LayoutNavEntry::Kind)kind, kind == LayoutNavEntry::UserGroup ? file : 0);
  }
  if (hlEntry == 0 && rule.altKind != noKind)
  {
    hlEntry = root->find((LayoutNavEntry::Kind)rule.altKind);
    kind = rule.altKind;
  }
  if (hlEntry == 0)
  {
    if (root->children().count() == 0) return;
    hlEntry = root->children().getFirst();
    highlightParent = true;
  }
  if (kind == LayoutNavEntry::UserGroup && hlEntry->children().count() > 0)
  {
    hlEntry = hlEntry->children().getFirst();
  }
  renderQuickLinksAsTabs(t, relPath, hlEntry, (LayoutNavEntry::Kind)kind, highlightParent, hli == HLI_Search);
}

//----------------------------------------------------------------------------
// HtmlGenerator: set-up

HtmlGenerator::HtmlGenerator() : m_sectionCount(0), m_emptySection(false)
{
  dir = Config_getString("HTML_OUTPUT");
}

HtmlGenerator::~HtmlGenerator()
{
}

void HtmlGenerator::init()
{
  const HtmlOptions &o = options();
  QCString dname = o.htmlOutput;
  QDir d(dname);
  if (!d.exists() && !d.mkdir(dname))
  {
    err("Could not create output directory %s\n", dname.data());
    exit(1);
  }

  QCString header = Config_getString("HTML_HEADER");
  QCString footer = Config_getString("HTML_FOOTER");
  g_header = header.isEmpty() ? resourceText("html/header.html") : fileToString(header);
  g_footer = footer.isEmpty() ? resourceText("html/footer.html") : fileToString(footer);
  QCString mathjaxCodeFile = Config_getString("MATHJAX_CODEFILE");
  if (o.mathjax && !mathjaxCodeFile.isEmpty()) g_mathjax_code = fileToString(mathjaxCodeFile);

  createSubDirs(d);

  g_tabsCssWritten = writeSupportText(dname + "/tabs.css", replaceColorMarkers(resourceText("html/tabs.css")));

  QCString jquery = resourceText("html/jquery_core.js");
  if (o.treeView) jquery += resourceText("html/jquery_ui.js") + resourceText("html/jquery_scrollto.js");
  writeSupportText(dname + "/jquery.js", jquery);

  if (Config_getBool("INTERACTIVE_SVG")) writeSupportText(dname + "/svgpan.js", resourceText("html/svgpan.js"));
  writeSupportText(dname + "/dynsections.js", resourceText("html/dynsections.js"));
}

void HtmlGenerator::writeTabData()
{
  if (g_tabsCssWritten) registerStyleSheet("tabs.css");
  QCString dname = options().htmlOutput;
  writeColoredImgData(dname, colored_tab_data());

  // The shadow under member documentation; it keeps its grey whatever the
  // colour style.
  static const unsigned char shadowGrey[6] = {5, 5, 5, 5, 5, 5};
  static const unsigned char shadowAlpha[6] = {80, 60, 40, 20, 10, 0};
  ColoredImage img(1, 6, shadowGrey, shadowAlpha, 0, 0, 100);
  img.save(dname + "/nav_g.png");
}

void HtmlGenerator::writeSearchData(const char *dir)
{
  static HtmlCache<bool> serverSearch;
  bool server = serverSearch.get([] { return (bool)Config_getBool("SERVER_BASED_SEARCH"); });
  std::vector<img_data_item> images = imageTable(server ? g_searchServerImages : g_searchClientImages);
  writeImgData(dir, images.data());

  QCString css = replaceColorMarkers(resourceText("html/search.css"));
  if (Config_getBool("DISABLE_INDEX")) css = substitute(css, "margin-top: 8px;", "margin-top: 0px;");
  if (writeSupportText(options().htmlOutput + "/search/search.css", css)) registerStyleSheet("search/search.css");
}

namespace
{

QCString defaultStyleSheetText()
{
  QCString css = substitute(resourceText("html/lumenta.css"), "$lumentaversion", versionString);
  return replaceColorMarkers(css);
}

// The page style sheet every page needs: a file that cannot be written
// ends the run, as a page that cannot be written does.
void writeStyleSheet(const QCString &fileName, const QCString &text)
{
  ReplaceFile f(err);
  if (!f.open(fileName, "Could not open file %s for writing\n")) exit(1);
  if (!text.isEmpty()) f.file().writeBlock(text.data(), text.length());
  if (!f.commit()) exit(1); // the failed write is reported by commit
}

void writeTextToFile(QFile &file, const QCString &text)
{
  if (!text.isEmpty()) file.writeBlock(text.data(), text.length());
}

} // namespace

void HtmlGenerator::writeStyleSheetFile(QFile &file)
{
  writeTextToFile(file, defaultStyleSheetText());
}

void HtmlGenerator::writeHeaderFile(QFile &file, const char *)
{
  writeTextToFile(file, QCString("<!-- HTML header for lumenta ") + versionString + "-->\n" +
                          resourceText("html/header.html"));
}

void HtmlGenerator::writeFooterFile(QFile &file)
{
  writeTextToFile(file, QCString("<!-- HTML footer for lumenta ") + versionString + "-->\n" +
                          resourceText("html/footer.html"));
}

void HtmlGenerator::writeStyleInfo(int part)
{
  if (part != 0) return;
  const HtmlOptions &o = options();
  if (o.styleSheet.isEmpty())
  {
    writeStyleSheet(dir + "/lumenta.css", defaultStyleSheetText());
    registerStyleSheet("lumenta.css");
  }
  else
  {
    QFileInfo cssfi(o.styleSheet);
    QCString cssName = cssfi.fileName().utf8();
    if (!cssfi.exists() || !cssfi.isFile() || !cssfi.isReadable())
    {
      err("style sheet %s does not exist or is not readable!", o.styleSheet.data());
    }
    else
    {
      writeStyleSheet(dir + "/" + cssName, fileToString(o.styleSheet));
    }
    registerStyleSheet(cssName);
  }
  if (!o.extraStyleSheet.isEmpty() && QFileInfo(o.extraStyleSheet).exists())
  {
    registerStyleSheet(stripPath(o.extraStyleSheet));
  }
}

QCString HtmlGenerator::writeLogoAsString(const char *path)
{
  QCString result = generatedByText();
  result += QCString("&#160;\n<a href=\"") + g_homePage + "\">\n<img class=\"footer\" src=\"" + path +
            "lumenta.png\" alt=\"lumenta\"/></a> " + versionString + " ";
  return result;
}

void HtmlGenerator::writeLogo()
{
  t << writeLogoAsString(relPath);
}

//----------------------------------------------------------------------------
// HtmlGenerator: page frame

void HtmlGenerator::startFile(const char *name, const char *, const char *title)
{
  QCString fileName = name;
  const QCString &ext = Lumenta::htmlFileExtension;
  if (fileName.right(ext.length()) != ext) fileName += ext;
  lastTitle = title;
  relPath = relativePathToRoot(fileName);

  startPlainFile(fileName);
  m_codeGen.setTextStream(t);
  m_codeGen.setRelativePath(relPath);
  if (Lumenta::indexList) Lumenta::indexList->addIndexFile(fileName);
  lastFile = fileName;

  t << substituteHtmlKeywords(g_header, convertToHtml(title), relPath, QCString());
  t << "<!-- " << theTranslator->trGeneratedBy() << " Lumenta " << versionString << " -->\n";
  m_sectionCount = 0;

  static HtmlCache<bool> searchEngine;
  if (searchEngine.get([] { return (bool)Config_getBool("SEARCHENGINE"); }))
  {
    t << "<script type=\"text/javascript\">\n";
    t << "var searchBox = new SearchBox(\"searchBox\", \"" << relPath << "search\",false,'"
      << theTranslator->trSearch() << "');\n";
    t << "</script>\n";
  }
}

void HtmlGenerator::writeSearchInfo(FTextStream &t, const QCString &)
{
  const HtmlOptions &o = options();
  if (!o.searchEngine || o.serverSearch) return;
  t << "<!-- window showing the filter options -->\n";
  t << "<div id=\"MSearchSelectWindow\"\n";
  t << "     onmouseover=\"return searchBox.OnSearchSelectShow()\"\n";
  t << "     onmouseout=\"return searchBox.OnSearchSelectHide()\"\n";
  t << "     onkeydown=\"return searchBox.OnSearchSelectKey(event)\">\n";
  if (g_searchCategoriesHook) g_searchCategoriesHook(t);
  t << "</div>\n\n";
  t << "<!-- iframe showing the search results (closed by default) -->\n";
  t << "<div id=\"MSearchResultsWindow\">\n";
  t << "<iframe src=\"javascript:void(0)\" frameborder=\"0\" \n";
  t << "        name=\"MSearchResults\" id=\"MSearchResults\">\n";
  t << "</iframe>\n";
  t << "</div>\n\n";
}

void HtmlGenerator::writeSearchInfo()
{
  writeSearchInfo(t, relPath);
}

void HtmlGenerator::writePageFooter(FTextStream &t, const QCString &lastTitle, const QCString &relPath,
                                    const QCString &navPath)
{
  t << substituteHtmlKeywords(g_footer, convertToHtml(lastTitle), relPath, navPath);
}

void HtmlGenerator::writeFooter(const char *navPath)
{
  writePageFooter(t, lastTitle, relPath, navPath);
}

void HtmlGenerator::endFile()
{
  endPlainFile();
}

void HtmlGenerator::startProjectNumber()
{
  t << "<h3 class=\"version\">";
}

void HtmlGenerator::endProjectNumber()
{
  t << "</h3>";
}

void HtmlGenerator::writeQuickLinks(bool compact, HighlightedItem hli, const char *file)
{
  writeDefaultQuickLinks(t, compact, hli, file, relPath);
}

void HtmlGenerator::endQuickIndices()
{
  t << "</div><!-- top -->\n";
}

QCString HtmlGenerator::writeSplitBarAsString(const char *name, const char *relpath)
{
  if (!options().treeView) return QCString();
  return replaceHtmlKeywords(resourceText("html/splitbar.html"),
                             {{"$navtreefile", QCString(name) + Lumenta::htmlFileExtension},
                              {"$relpath^", relpath}});
}

void HtmlGenerator::writeSplitBar(const char *name)
{
  t << writeSplitBarAsString(name, relPath);
}

void HtmlGenerator::writeNavigationPath(const char *s)
{
  t << substitute(s, "$relpath^", relPath);
}

void HtmlGenerator::startContents()
{
  t << "<div class=\"contents\">\n";
}

void HtmlGenerator::endContents()
{
  t << "</div><!-- contents -->\n";
}

//----------------------------------------------------------------------------
// Search pages

namespace
{

void writeSearchConfig(FTextStream &t, const HtmlOptions &o)
{
  Translator *tr = theTranslator;
  t << "<?php\n\n";
  t << "$config = array(\n";
  t << "  'PROJECT_NAME' => \"" << phpString(o.projectName) << "\",\n";
  t << "  'GENERATE_TREEVIEW' => " << (o.treeView ? "true" : "false") << ",\n";
  t << "  'DISABLE_INDEX' => " << (o.disableIndex ? "true" : "false") << ",\n";
  t << ");\n\n";
  t << "$translator = array(\n";
  t << "  'search_results_title' => \"" << phpString(tr->trSearchResultsTitle()) << "\",\n";
  t << "  'search_results' => array(\n";
  t << "    0 => \"" << phpString(tr->trSearchResults(0)) << "\",\n";
  t << "    1 => \"" << phpString(tr->trSearchResults(1)) << "\",\n";
  t << "    2 => \"" << phpString(tr->trSearchResults(2)) << "\",\n";
  t << "  ),\n";
  t << "  'search_matches' => \"" << phpString(tr->trSearchMatches()) << "\",\n";
  t << "  'search' => \"" << phpString(tr->trSearch()) << "\",\n";
  t << "  'split_bar' => \"" << phpMarkupString(HtmlGenerator::writeSplitBarAsString("search", "")) << "\",\n";
  t << "  'logo' => \"" << phpMarkupString(HtmlGenerator::writeLogoAsString("")) << "\",\n";
  t << ");\n\n";
  t << "?>\n";
}

// The head of both search result pages: header, generator comment, the
// search box script and the first tab row with its search form left open.
void writeSearchPageHead(FTextStream &t, const HtmlOptions &o)
{
  t << substituteHtmlKeywords(g_header, "Search", "", "");
  t << "<!-- " << theTranslator->trGeneratedBy() << " Lumenta " << versionString << " -->\n";
  t << "<script type=\"text/javascript\">\n";
  t << "var searchBox = new SearchBox(\"searchBox\", \"search\",false,'" << theTranslator->trSearch() << "');\n";
  t << "</script>\n";
  if (!o.disableIndex)
    writeDefaultQuickLinks(t, true, HLI_Search, 0, "");
  else
    t << "</div>\n";
}

void writeSearchScript(const QCString &fileName, const QCString &text)
{
  if (!writeSupportText(fileName, text)) err("Failed to open file '%s' for writing...\n", fileName.data());
}

QCString externalSearchScript()
{
  Translator *tr = theTranslator;
  QGString text;
  {
    FTextStream t(&text);
    t << "var searchResultsText=[\"" << convertToJSString(tr->trSearchResults(0)) << "\",\""
      << convertToJSString(tr->trSearchResults(1)) << "\",\"" << convertToJSString(tr->trSearchResults(2))
      << "\"];\n";
    t << "var serverUrl=\"" << convertToJSString(Config_getString("SEARCHENGINE_URL")) << "\";\n";
    t << "var tagMap = {\n";
    QStrList &mappings = Config_getList("EXTRA_SEARCH_MAPPINGS");
    bool first = true;
    for (const char *m = mappings.first(); m; m = mappings.next())
    {
      QCString mapLine = m;
      int eqPos = mapLine.find('=');
      if (eqPos == -1) continue;
      QCString tagName = mapLine.left(eqPos).stripWhiteSpace();
      QCString destName = mapLine.right(mapLine.length() - eqPos - 1).stripWhiteSpace();
      if (tagName.isEmpty()) continue;
      if (!first) t << ",\n";
      t << "  \"" << convertToJSString(tagName) << "\": \"" << convertToJSString(destName) << "\"";
      first = false;
    }
    if (!first) t << "\n";
    t << "};\n\n";
    t << resourceText("html/extsearch.js") << "\n";
    t << "$(document).ready(function() {\n";
    t << "  var query = trim(getURLParameter('query'));\n";
    t << "  if (query) {\n";
    t << "    searchFor(query,0,20);\n";
    t << "  } else {\n";
    t << "    var results = $('#searchresults');\n";
    t << "    results.html('<p>" << convertToJSString(tr->trSearchResults(0)) << "</p>');\n";
    t << "  }\n";
    t << "});\n";
  }
  return QCString(text.data());
}

} // namespace

void HtmlGenerator::writeSearchPage()
{
  const HtmlOptions &o = options();
  QCString dname = o.htmlOutput;
  writeSupportStream(dname + "/search-config.php", [&](FTextStream &t) { writeSearchConfig(t, o); });
  writeSupportText(dname + "/search-functions.php", resourceText("html/search_functions.php"));
  writeSupportText(dname + "/search-opensearch.php", resourceText("html/search_opensearch.php"));
  writeSupportStream(dname + "/search.php", [&](FTextStream &t) {
    writeSearchPageHead(t, o);
    t << "<?php\nrequire_once \"search-functions.php\";\nmain();\n?>\n";
    if (o.treeView) t << "</div><!-- doc-contents -->\n";
    writePageFooter(t, "Search", "", "");
  });
  writeSearchScript(dname + "/search/search.js", resourceText("html/extsearch.js"));
}

void HtmlGenerator::writeExternalSearchPage()
{
  const HtmlOptions &o = options();
  QCString dname = o.htmlOutput;
  writeSupportStream(dname + "/search" + Lumenta::htmlFileExtension, [&](FTextStream &t) {
    writeSearchPageHead(t, o);
    if (!o.disableIndex)
    {
      t << "            <input type=\"text\" id=\"MSearchField\" name=\"query\" value=\"\" size=\"20\" accesskey=\"S\" "
           "onfocus=\"searchBox.OnSearchFieldFocus(true)\" onblur=\"searchBox.OnSearchFieldFocus(false)\"/>\n";
      t << "            </form>\n";
      t << "          </div><div class=\"right\"></div>\n";
      t << "        </div>\n";
      t << "      </li>\n";
      t << "    </ul>\n";
      t << "  </div>\n";
      t << "</div>\n";
    }
    t << writeSplitBarAsString("search", "");
    t << "<div class=\"header\">\n";
    t << "  <div class=\"headertitle\">\n";
    t << "    <div class=\"title\">" << theTranslator->trSearchResultsTitle() << "</div>\n";
    t << "  </div>\n";
    t << "</div>\n";
    t << "<div class=\"contents\">\n";
    t << "<div id=\"searchresults\"></div>\n";
    t << "</div>\n";
    if (o.treeView) t << "</div><!-- doc-contents -->\n";
    writePageFooter(t, "Search", "", "");
  });
  writeSearchScript(dname + "/search/search.js", externalSearchScript());
}
