// The HTML generator's set-up, templates, page frame and navigation tabs.
#include "output/htmlgen.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <unordered_map>
#include <vector>

#include <lodepng.h>

#include "qdir.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "qgstring.h"
#include "base/replacefile.h"
#include "base/escape.h"
#include "base/resources.h"
#include "config/optioncache.h"
#include "base/substitute.h"
#include "base/version.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/indexintf.h"
#include "graph/diagram.h"
#include "graph/dot.h"
#include "model/lumenta.h"
#include "model/searchindexintf.h"
#include "doc/docparser.h"
#include "output/htmldocvisitor.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/image.h"
#include "model/symutil.h"
#include "util/util.h"

namespace
{

QCString g_header;
QCString g_footer;
QCString g_mathjax_code;
bool g_tabsCssWritten = false;
std::vector<const char *> g_scriptsWritten; // support scripts, for the help projects
NavCounterHook g_navCounterHook = 0;
SearchCategoriesHook g_searchCategoriesHook = 0;

const char *const g_homePage = "https://lumenta.org/";
const char *const g_cannotOpen = "Warning: Cannot open file %s for writing\n";

QCString mathjaxFormat()
{
  const QCString &format = options().MATHJAX_FORMAT;
  return format.isEmpty() ? QCString("HTML-CSS") : format;
}

// The page header shows a title area when there is something to put in it.
bool hasTitleArea()
{
  const Options &o = options();
  return !o.PROJECT_NAME.isEmpty() || !o.PROJECT_BRIEF.isEmpty() || !o.PROJECT_LOGO.isEmpty() ||
         (o.DISABLE_INDEX && o.SEARCHENGINE);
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
// be created is reported with `shownName`; a link or directory at the name
// and a failed write are reported by the file's own name. No partial file
// is left behind.
bool writeSupportFile(const QCString &fileName, const char *data, uint len, const char *shownName)
{
  ReplaceFile f(err);
  if (!f.open(fileName, 0))
  {
    if (!f.refused()) fprintf(stderr, g_cannotOpen, shownName);
    return false;
  }
  if (len > 0) f.file().writeBlock(data, len);
  return f.commit(); // commit sees a failed write and reports it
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
  const QCString &css = options().HTML_STYLESHEET;
  if (css.isEmpty()) return "lumenta.css";
  QFileInfo cssfi(css);
  if (!cssfi.exists()) return "lumenta.css";
  return cssfi.fileName().utf8();
}

QCString extraStyleSheetText(const QCString &relPath)
{
  const QCString &extra = options().HTML_EXTRA_STYLESHEET;
  if (extra.isEmpty()) return QCString();
  return "<link href=\"" + relPath + stripPath(extra) + "\" rel=\"stylesheet\" type=\"text/css\"/>\n";
}

QCString generatedByText()
{
  if (options().HTML_TIMESTAMP)
    return theTranslator->trGeneratedAt(dateToString(TRUE), convertToHtml(options().PROJECT_NAME));
  return theTranslator->trGeneratedBy();
}

QCString treeViewText(const QCString &relPath)
{
  if (!options().GENERATE_TREEVIEW) return QCString();
  return "<link href=\"" + relPath +
         "navtree.css\" rel=\"stylesheet\" type=\"text/css\"/>\n"
         "<script type=\"text/javascript\" src=\"" +
         relPath +
         "resize.js\"></script>\n"
         "<script type=\"text/javascript\" src=\"" +
         relPath +
         "navtree.js\"></script>\n"
         "<script type=\"text/javascript\">\n"
         "  $(document).ready(initResizable);\n"
         "  $(window).load(resizeHeight);\n"
         "</script>";
}

QCString searchHeadText(const QCString &relPath)
{
  const Options &o = options();
  if (!o.SEARCHENGINE) return QCString();
  QCString text = "<link href=\"" + relPath +
                  "search/search.css\" rel=\"stylesheet\" type=\"text/css\"/>\n"
                  "<script type=\"text/javascript\" src=\"" +
                  relPath + "search/search.js\"></script>\n";
  if (!o.SERVER_BASED_SEARCH)
  {
    text += "<script type=\"text/javascript\">\n"
            "  $(document).ready(function() { searchBox.OnSelectItem(0); });\n"
            "</script>";
    return text;
  }
  QCString title = o.PROJECT_NAME.isEmpty() ? QCString("Lumenta") : convertToHtml(o.PROJECT_NAME);
  text += "<script type=\"text/javascript\">\n"
          "  $(document).ready(function() {\n"
          "    if ($('.searchresults').length > 0) { searchBox.DOMSearchField().focus(); }\n"
          "  });\n"
          "</script>\n"
          "<link rel=\"search\" href=\"" +
          relPath + "search-opensearch.php?v=opensearch.xml\" type=\"application/opensearchdescription+xml\" title=\"" +
          title + "\"/>";
  return text;
}

QCString mathJaxText(const QCString &relPath)
{
  const Options &o = options();
  if (!o.USE_MATHJAX) return QCString();
  QCString path = o.MATHJAX_RELPATH;
  if (!path.isEmpty() && path.at(path.length() - 1) != '/') path += "/";
  if (path.isEmpty() || path.left(2) == "..") path = relPath + path;
  QCString text = "<script type=\"text/x-mathjax-config\">\n"
                  "  MathJax.Hub.Config({\n"
                  "    extensions: [\"tex2jax.js\"";
  const QStrList &extensions = options().MATHJAX_EXTENSIONS;
  for (QListIterator<char> it(extensions); const char *e = it.current(); ++it)
  {
    text += ", \"" + QCString(e) + ".js\"";
  }
  text += "],\n    jax: [\"input/TeX\",\"output/" + mathjaxFormat() + "\"],\n});\n";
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

QCString fixSpaces(const QCString &s) { return substitute(s, " ", "&#160;"); }

int navCount(NavCounter c) { return g_navCounterHook ? g_navCounterHook(c) : 0; }

bool shown(const LayoutNavEntry *e) { return e->visible() && quickLinkVisible(e->kind()); }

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
  // Grey level and opacity of pixel (x, y); null for an image drawn by
  // scripts/draw-images.py and embedded as html/images/<name>.
  void (*draw)(int x, int y, int w, int h, unsigned char &grey, unsigned char &alpha);
};

unsigned char clampByte(int v) { return (unsigned char)(v < 0 ? 0 : v > 255 ? 255 : v); }

// A vertical gradient from `top` to `bottom` over the height.
unsigned char gradient(int y, int h, int top, int bottom)
{
  return clampByte(top + (bottom - top) * y / (h > 1 ? h - 1 : 1));
}

void drawTabA(int, int y, int, int h, unsigned char &g, unsigned char &a)
{
  g = gradient(y, h, 0x68, 0x30);
  a = 255;
}
void drawTabB(int, int y, int, int h, unsigned char &g, unsigned char &a)
{
  g = gradient(y, h, 0xF8, 0xD0);
  a = 255;
}
void drawTabH(int, int y, int, int h, unsigned char &g, unsigned char &a)
{
  g = gradient(y, h, 0x90, 0x50);
  a = 255;
}
void drawTabS(int, int y, int, int h, unsigned char &g, unsigned char &a)
{
  g = (y > 4 && y < h - 4) ? 0xA0 : gradient(y, h, 0xF8, 0xD0);
  a = 255;
}
void drawNavH(int, int y, int, int h, unsigned char &g, unsigned char &a)
{
  g = gradient(y, h, 0xE0, 0xFA);
  a = 255;
}
void drawNavF(int, int y, int, int h, unsigned char &g, unsigned char &a)
{
  g = gradient(y, h, 0xD8, 0xF4);
  a = 255;
}

// A right-pointing chevron, the separator of the navigation path.
void drawBcS(int x, int y, int, int h, unsigned char &g, unsigned char &a)
{
  int mid = h / 2;
  int dist = y < mid ? mid - y : y - mid;
  bool on = dist < 12 && (x == 6 - dist / 2 || x == 7 - dist / 2);
  g = 0x80;
  a = on ? 200 : 0;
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

const TabImage g_tabImages[] = {
    {"tab_a.png", 1, 36, false, drawTabA},  {"tab_b.png", 1, 36, false, drawTabB},
    {"tab_h.png", 1, 36, false, drawTabH},  {"tab_s.png", 1, 36, false, drawTabS},
    {"nav_h.png", 1, 12, false, drawNavH},  {"nav_f.png", 1, 56, false, drawNavF},
    {"bc_s.png", 8, 30, true, drawBcS},     {"lumenta.png", 104, 31, true, 0},
    {"closed.png", 9, 9, true, drawClosed}, {"open.png", 9, 9, true, drawOpen},
    {"bdwn.png", 7, 8, true, drawBdwn},     {"sync_on.png", 24, 24, true, 0},
    {"sync_off.png", 24, 24, true, 0},
};
const int g_numTabImages = (int)(sizeof(g_tabImages) / sizeof(g_tabImages[0]));

// Fills the grey levels and opacities of `ti` from its embedded grey-and-
// alpha PNG; an image that is missing or of another size stays transparent.
void readEmbeddedImage(const TabImage &ti, std::vector<unsigned char> &grey, std::vector<unsigned char> &alpha)
{
  const Resource *r = findResource(QCString("html/images/") + ti.name);
  ASSERT(r != 0);
  if (r == 0) return;
  unsigned char *pixels = 0;
  unsigned w = 0, h = 0;
  unsigned error = lodepng_decode_memory(&pixels, &w, &h, r->data, r->size, LCT_GREY_ALPHA, 8);
  if (error == 0 && w == ti.width && h == ti.height)
  {
    for (size_t i = 0; i < grey.size(); i++)
    {
      grey[i] = pixels[2 * i];
      alpha[i] = pixels[2 * i + 1];
    }
  }
  free(pixels);
}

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
      if (ti.draw == 0)
        readEmbeddedImage(ti, grey[i], alpha[i]);
      else
        for (int y = 0; y < h; y++)
          for (int x = 0; x < w; x++) ti.draw(x, y, w, h, grey[i][y * w + x], alpha[i][y * w + x]);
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
const char *const g_searchClientImages[] = {"mag_sel.png",  "search_l.png", "search_m.png",
                                            "search_r.png", "close.png",    0};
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
      registerImage(QCString("search/") + data->name);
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
QCString phpMarkupString(const QCString &s) { return substitute(phpString(s), "\n", "\\n"); }

} // namespace

//----------------------------------------------------------------------------
// Hooks and test seam

void setNavCounterHook(NavCounterHook hook) { g_navCounterHook = hook; }

void setSearchCategoriesHook(SearchCategoriesHook hook) { g_searchCategoriesHook = hook; }

void resetHtmlGenState()
{
  g_header.resize(0);
  g_footer.resize(0);
  g_mathjax_code.resize(0);
  g_tabsCssWritten = false;
  g_scriptsWritten.clear();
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
    // the text up to the next line end is copied in one piece
    const char *nl = strchr(p, '\n');
    if (nl == 0)
    {
      out.append(p);
      break;
    }
    out.append(p, (size_t)(nl - p));
    const char *q = nl + 1;
    while (*q == ' ' || *q == '\t') q++;
    if (*q == '\n')
    {
      p = q; // the line holds only blanks: drop it with its line end
      continue;
    }
    out += '\n';
    p = nl + 1;
  }
  return QCString(out.c_str());
}

namespace
{

// The texts a page frame takes that change from page to page (or with the
// clock); the rest depends only on the template and the relative path.
struct PageValues
{
  QCString title;
  QCString navPath;
  QCString dateTime;
  QCString date;
  QCString year;
  QCString generatedBy;
};

// The keywords of a template whose values cost work to make.
struct TemplateUses
{
  bool date; // "$datetime" too
  bool year;
  bool generatedBy;
};

TemplateUses templateUses(const QCString &templ)
{
  return TemplateUses{templ.find("$date") != -1, templ.find("$year") != -1, templ.find("$generatedby") != -1};
}

// The clock's texts are worked out only for a template that asks for them
// (the stock header asks for none): a value whose keyword the template
// lacks is never put in.
PageValues pageValues(const TemplateUses &uses, const QCString &title, const QCString &relPath, const QCString &navPath)
{
  return PageValues{title,
                    navPath.isEmpty() ? navPath : substitute(navPath, "$relpath^", relPath),
                    uses.date ? dateToString(TRUE) : QCString(),
                    uses.date ? dateToString(FALSE) : QCString(),
                    uses.year ? yearToString() : QCString(),
                    uses.generatedBy ? generatedByText() : QCString()};
}

// The frame text with the page values in place; `values` null leaves a
// slot (a control byte and a letter) for each, filled in by fillSlots.
QCString expandFrame(const QCString &s, const QCString &relPath, const PageValues *values)
{
  const Options &o = options();
  auto value = [values](const QCString PageValues::*field, const char *slot) {
    return values ? values->*field : QCString(slot);
  };
  // Our own inserted texts are built with the relative path already in
  // place: the values are not scanned again for keywords.
  std::vector<HtmlKeyword> keywords = {
      {"$datetime", value(&PageValues::dateTime, "\001D")},
      {"$date", value(&PageValues::date, "\001d")},
      {"$year", value(&PageValues::year, "\001Y")},
      {"$lumentaversion", versionString},
      {"$projectname", convertToHtml(o.PROJECT_NAME)},
      {"$projectnumber", convertToHtml(o.PROJECT_NUMBER)},
      {"$projectbrief", convertToHtml(o.PROJECT_BRIEF)},
      {"$projectlogo", stripPath(o.PROJECT_LOGO)},
      {"$navpath", value(&PageValues::navPath, "\001N")},
      {"$stylesheet", styleSheetName()},
      {"$treeview", treeViewText(relPath)},
      {"$searchbox", o.SEARCHENGINE ? getSearchBox(o.SERVER_BASED_SEARCH, relPath, false) : QCString()},
      {"$search", searchHeadText(relPath)},
      {"$mathjax", mathJaxText(relPath)},
      {"$generatedby", value(&PageValues::generatedBy, "\001G")},
      {"$extrastylesheet", extraStyleSheetText(relPath)},
      {"$relpath$", relPath},
      {"$relpath^", relPath},
  };
  // An empty title leaves the keyword in the text.
  if (!values || !values->title.isEmpty())
    keywords.push_back(HtmlKeyword{"$title", value(&PageValues::title, "\001T")});
  QCString result = replaceHtmlKeywords(s, keywords);

  result = selectBlock(result, "DISABLE_INDEX", o.DISABLE_INDEX);
  result = selectBlock(result, "GENERATE_TREEVIEW", o.GENERATE_TREEVIEW);
  result = selectBlock(result, "SEARCHENGINE", o.SEARCHENGINE);
  result = selectBlock(result, "TITLEAREA", hasTitleArea());
  result = selectBlock(result, "PROJECT_NAME", !o.PROJECT_NAME.isEmpty());
  result = selectBlock(result, "PROJECT_NUMBER", !o.PROJECT_NUMBER.isEmpty());
  result = selectBlock(result, "PROJECT_BRIEF", !o.PROJECT_BRIEF.isEmpty());
  result = selectBlock(result, "PROJECT_LOGO", !o.PROJECT_LOGO.isEmpty());
  return result;
}

QCString fillSlots(const QCString &frame, const PageValues &v)
{
  if (frame.isEmpty()) return frame;
  std::string out;
  out.reserve(frame.length() + v.title.length() + v.navPath.length());
  for (const char *p = frame.data(); *p; p++)
  {
    const char *slot = strchr(p, '\001');
    if (slot == 0)
    {
      out += p;
      break;
    }
    out.append(p, static_cast<size_t>(slot - p));
    p = slot + 1;
    if (*p == '\0') break;
    const QCString &text = *p == 'T'   ? v.title
                           : *p == 'N' ? v.navPath
                           : *p == 'D' ? v.dateTime
                           : *p == 'd' ? v.date
                           : *p == 'Y' ? v.year
                                       : v.generatedBy;
    if (!text.isEmpty()) out += text.data();
  }
  return QCString(out.c_str());
}

// Block markers are chosen after the values are in place; a value that
// could take part in one must go the whole way every time.
bool mayFormMarker(const QCString &text)
{
  return text.find("<!--") != -1 || text.find("-->") != -1 || text.find('\001') != -1;
}

bool slotsSafe(const PageValues &v)
{
  return !mayFormMarker(v.title) && !mayFormMarker(v.navPath) && !mayFormMarker(v.dateTime) && !mayFormMarker(v.date) &&
         !mayFormMarker(v.year) && !mayFormMarker(v.generatedBy);
}

// Frames already worked out, by template and relative path: a run has a
// few templates and a few depths.
struct CachedFrame
{
  QCString templ;
  QCString relPath;
  QCString frame; // empty: the template holds the slot byte itself
  TemplateUses uses;
};

const CachedFrame &cachedFrame(const QCString &s, const QCString &relPath)
{
  static OptionCached<std::vector<CachedFrame>> frames;
  std::vector<CachedFrame> &list = frames.get([] { return std::vector<CachedFrame>(); });
  for (const CachedFrame &f : list)
    if (f.relPath == relPath && f.templ == s) return f;
  QCString frame = s.find('\001') == -1 ? expandFrame(s, relPath, 0) : QCString();
  list.push_back(CachedFrame{s, relPath, frame, templateUses(s)});
  return list.back();
}

} // namespace

QCString substituteHtmlKeywords(const QCString &s, const QCString &title, const QCString &relPath,
                                const QCString &navPath)
{
  if (title.isEmpty())
  {
    PageValues values = pageValues(templateUses(s), title, relPath, navPath);
    return removeEmptyLines(expandFrame(s, relPath, &values));
  }
  const CachedFrame &f = cachedFrame(s, relPath);
  PageValues values = pageValues(f.uses, title, relPath, navPath);
  if (slotsSafe(values) && (!f.frame.isEmpty() || s.isEmpty())) return removeEmptyLines(fillSlots(f.frame, values));
  return removeEmptyLines(expandFrame(s, relPath, &values));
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
  bool external = options().EXTERNAL_SEARCH;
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
  const Options &o = options();
  switch (kind)
  {
    case LayoutNavEntry::MainPage:
    case LayoutNavEntry::User:
    case LayoutNavEntry::UserGroup: return true;
    case LayoutNavEntry::Pages: return navCount(NavIndexedPages) > 0;
    case LayoutNavEntry::Modules: return navCount(NavDocumentedGroups) > 0;
    case LayoutNavEntry::Namespaces:
    case LayoutNavEntry::NamespaceList: return navCount(NavDocumentedNamespaces) > 0 && o.SHOW_NAMESPACES;
    case LayoutNavEntry::NamespaceMembers: return navCount(NavDocumentedNamespaceMembers) > 0;
    case LayoutNavEntry::Classes:
    case LayoutNavEntry::ClassList:
    case LayoutNavEntry::ClassIndex: return navCount(NavAnnotatedClasses) > 0;
    case LayoutNavEntry::ClassHierarchy: return navCount(NavHierarchyClasses) > 0;
    case LayoutNavEntry::ClassMembers: return navCount(NavDocumentedClassMembers) > 0;
    case LayoutNavEntry::Files:
    case LayoutNavEntry::FileList: return navCount(NavDocumentedHtmlFiles) > 0 && o.SHOW_FILES;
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
    t << "<li><a href=\"" << correctURL(e->url(), relPath) << "\"><span>" << fixSpaces(e->title()) << "</span></a>\n";
    renderQuickLinksAsTree(t, relPath, e);
    t << "</li>";
  }
  endQuickIndexList(t, false);
}

void renderQuickLinksAsTabs(FTextStream &t, const QCString &relPath, LayoutNavEntry *hlEntry, LayoutNavEntry::Kind kind,
                            bool highlightParent, bool highlightSearch)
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
    bool highlighted = e == hlEntry && (e->children().count() > 0 || (e->kind() == kind && !highlightParent));
    startQuickIndexItem(t, url, highlighted, true, relPath);
    t << fixSpaces(e->title());
    endQuickIndexItem(t, url);
  }
  bool search = options().SEARCHENGINE;
  bool server = options().SERVER_BASED_SEARCH;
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

namespace
{

void renderDefaultQuickLinks(FTextStream &t, bool compact, HighlightedItem hli, const char *file,
                             const QCString &relPath, LayoutNavEntry *root)
{
  HighlightRule rule = highlightRule(hli);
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

// The tabs follow from the page's highlighted item and depth, the layout,
// the options, the language and the index counts: pages of one kind and
// depth share them, and each set is rendered once while those stay as
// they were.
struct QuickLinksText
{
  const LayoutNavEntry *root;
  const Translator *translator;
  std::vector<int> counts;
  QCString text;
};

std::vector<int> navCounts()
{
  std::vector<int> counts;
  for (int c = NavIndexedPages; c <= NavExamples; c++) counts.push_back(navCount(static_cast<NavCounter>(c)));
  return counts;
}

} // namespace

void writeDefaultQuickLinks(FTextStream &t, bool compact, HighlightedItem hli, const char *file,
                            const QCString &relPath)
{
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  if (root == 0) return;
  static OptionCached<std::unordered_map<std::string, QuickLinksText>> cache;
  auto &texts = cache.get([] { return std::unordered_map<std::string, QuickLinksText>(); });
  // The page's own name picks a tab only for a user group entry.
  bool byName = highlightRule(hli).kind == LayoutNavEntry::UserGroup && file;
  std::string key = std::to_string(compact) + "/" + std::to_string(hli) + "/" + (byName ? file : "") + "/" +
                    (relPath.isEmpty() ? "" : relPath.data());
  std::vector<int> counts = navCounts();
  auto it = texts.find(key);
  if (it != texts.end() && it->second.root == root && it->second.translator == theTranslator &&
      it->second.counts == counts)
  {
    t << it->second.text;
    return;
  }
  QGString rendered;
  {
    FTextStream s(&rendered);
    renderDefaultQuickLinks(s, compact, hli, file, relPath, root);
  }
  QuickLinksText &entry = texts[key];
  entry = QuickLinksText{root, theTranslator, counts, QCString(rendered.data())};
  t << entry.text;
}

//----------------------------------------------------------------------------
// HtmlGenerator: set-up

HtmlGenerator::HtmlGenerator()
    : TypedOutputGenerator(Html), m_sectionCount(0), m_emptySection(false), m_insideParagraph(false)
{
  dir = options().HTML_OUTPUT;
}

HtmlGenerator::~HtmlGenerator() {}

void HtmlGenerator::init()
{
  const Options &o = options();
  QCString dname = options().HTML_OUTPUT;
  QDir d(dname);
  if (!d.exists() && !d.mkdir(dname))
  {
    err("Could not create output directory %s\n", dname.data());
    outputFileFailed();
  }

  QCString header = options().HTML_HEADER;
  QCString footer = options().HTML_FOOTER;
  g_header = header.isEmpty() ? resourceText("html/header.html") : fileToString(header);
  g_footer = footer.isEmpty() ? resourceText("html/footer.html") : fileToString(footer);
  QCString mathjaxCodeFile = options().MATHJAX_CODEFILE;
  if (o.USE_MATHJAX && !mathjaxCodeFile.isEmpty()) g_mathjax_code = fileToString(mathjaxCodeFile);

  if (!createSubDirs(d)) outputFileFailed();

  g_tabsCssWritten = writeSupportText(dname + "/tabs.css", replaceColorMarkers(resourceText("html/tabs.css")));

  QCString jquery = resourceText("html/jquery_core.js");
  if (o.GENERATE_TREEVIEW) jquery += resourceText("html/jquery_ui.js") + resourceText("html/jquery_scrollto.js");
  g_scriptsWritten.clear();
  if (writeSupportText(dname + "/jquery.js", jquery)) g_scriptsWritten.push_back("jquery.js");

  if (options().INTERACTIVE_SVG && writeSupportText(dname + "/svgpan.js", resourceText("html/svgpan.js")))
    g_scriptsWritten.push_back("svgpan.js");
  if (writeSupportText(dname + "/dynsections.js", resourceText("html/dynsections.js")))
    g_scriptsWritten.push_back("dynsections.js");
}

void HtmlGenerator::writeTabData()
{
  // The help projects are set up by now: they list the files written
  // before them, which every page loads.
  if (g_tabsCssWritten) registerStyleSheet("tabs.css");
  for (const char *script : g_scriptsWritten) registerStyleSheet(script);
  QCString dname = options().HTML_OUTPUT;
  writeColoredImgData(dname, colored_tab_data());

  // The shadow under member documentation; it keeps its grey whatever the
  // colour style.
  static const unsigned char shadowGrey[6] = {5, 5, 5, 5, 5, 5};
  static const unsigned char shadowAlpha[6] = {80, 60, 40, 20, 10, 0};
  ColoredImage img(1, 6, shadowGrey, shadowAlpha, 0, 0, 100);
  if (img.save(dname + "/nav_g.png")) registerImage("nav_g.png");
}

void HtmlGenerator::writeSearchData(const char *dir)
{
  bool server = options().SERVER_BASED_SEARCH;
  std::vector<img_data_item> images = imageTable(server ? g_searchServerImages : g_searchClientImages);
  writeImgData(dir, images.data());

  QCString css = replaceColorMarkers(resourceText("html/search.css"));
  if (options().DISABLE_INDEX) css = substitute(css, "margin-top: 8px;", "margin-top: 0px;");
  if (writeSupportText(options().HTML_OUTPUT + "/search/search.css", css)) registerStyleSheet("search/search.css");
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
  if (!f.open(fileName, "Could not open file %s for writing\n")) outputFileFailed();
  if (!text.isEmpty()) f.file().writeBlock(text.data(), text.length());
  if (!f.commit()) outputFileFailed(); // the failed write is reported by commit
}

void writeTextToFile(QFile &file, const QCString &text)
{
  if (!text.isEmpty()) file.writeBlock(text.data(), text.length());
}

} // namespace

void HtmlGenerator::writeStyleSheetFile(QFile &file) { writeTextToFile(file, defaultStyleSheetText()); }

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
  const Options &o = options();
  if (o.HTML_STYLESHEET.isEmpty())
  {
    writeStyleSheet(dir + "/lumenta.css", defaultStyleSheetText());
    registerStyleSheet("lumenta.css");
  }
  else
  {
    QFileInfo cssfi(o.HTML_STYLESHEET);
    QCString cssName = cssfi.fileName().utf8();
    if (!cssfi.exists() || !cssfi.isFile() || !cssfi.isReadable())
    {
      err("style sheet %s does not exist or is not readable!", o.HTML_STYLESHEET.data());
    }
    else
    {
      writeStyleSheet(dir + "/" + cssName, fileToString(o.HTML_STYLESHEET));
    }
    registerStyleSheet(cssName);
  }
  if (!o.HTML_EXTRA_STYLESHEET.isEmpty() && QFileInfo(o.HTML_EXTRA_STYLESHEET).exists())
  {
    registerStyleSheet(stripPath(o.HTML_EXTRA_STYLESHEET));
  }
}

QCString HtmlGenerator::writeLogoAsString(const char *path)
{
  QCString result = generatedByText();
  result += QCString("&#160;\n<a href=\"") + g_homePage + "\">\n<img class=\"footer\" src=\"" + path +
            "lumenta.png\" alt=\"lumenta\"/></a> " + versionString + " ";
  return result;
}

void HtmlGenerator::writeLogo() { t << writeLogoAsString(relPath); }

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

  if (options().SEARCHENGINE)
  {
    t << "<script type=\"text/javascript\">\n";
    t << "var searchBox = new SearchBox(\"searchBox\", \"" << relPath << "search\",false,'" << theTranslator->trSearch()
      << "');\n";
    t << "</script>\n";
  }
}

void HtmlGenerator::writeSearchInfo(FTextStream &t, const QCString &)
{
  const Options &o = options();
  if (!o.SEARCHENGINE || o.SERVER_BASED_SEARCH) return;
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

void HtmlGenerator::writeSearchInfo() { writeSearchInfo(t, relPath); }

void HtmlGenerator::writePageFooter(FTextStream &t, const QCString &lastTitle, const QCString &relPath,
                                    const QCString &navPath)
{
  t << substituteHtmlKeywords(g_footer, convertToHtml(lastTitle), relPath, navPath);
}

void HtmlGenerator::writeFooter(const char *navPath) { writePageFooter(t, lastTitle, relPath, navPath); }

void HtmlGenerator::endFile() { endPlainFile(); }

void HtmlGenerator::startProjectNumber() { t << "<h3 class=\"version\">"; }

void HtmlGenerator::endProjectNumber() { t << "</h3>"; }

void HtmlGenerator::writeQuickLinks(bool compact, HighlightedItem hli, const char *file)
{
  writeDefaultQuickLinks(t, compact, hli, file, relPath);
}

void HtmlGenerator::endQuickIndices() { t << "</div><!-- top -->\n"; }

QCString HtmlGenerator::writeSplitBarAsString(const char *name, const char *relpath)
{
  if (!options().GENERATE_TREEVIEW) return QCString();
  return replaceHtmlKeywords(resourceText("html/splitbar.html"),
                             {{"$navtreefile", QCString(name) + Lumenta::htmlFileExtension}, {"$relpath^", relpath}});
}

void HtmlGenerator::writeSplitBar(const char *name) { t << writeSplitBarAsString(name, relPath); }

void HtmlGenerator::writeNavigationPath(const char *s) { t << substitute(s, "$relpath^", relPath); }

void HtmlGenerator::startContents() { t << "<div class=\"contents\">\n"; }

void HtmlGenerator::endContents() { t << "</div><!-- contents -->\n"; }

//----------------------------------------------------------------------------
// Search pages

namespace
{

void writeSearchConfig(FTextStream &t, const Options &o)
{
  Translator *tr = theTranslator;
  t << "<?php\n\n";
  t << "$config = array(\n";
  t << "  'PROJECT_NAME' => \"" << phpString(o.PROJECT_NAME) << "\",\n";
  t << "  'GENERATE_TREEVIEW' => " << (o.GENERATE_TREEVIEW ? "true" : "false") << ",\n";
  t << "  'DISABLE_INDEX' => " << (o.DISABLE_INDEX ? "true" : "false") << ",\n";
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
void writeSearchPageHead(FTextStream &t, const Options &o)
{
  t << substituteHtmlKeywords(g_header, "Search", "", "");
  t << "<!-- " << theTranslator->trGeneratedBy() << " Lumenta " << versionString << " -->\n";
  t << "<script type=\"text/javascript\">\n";
  t << "var searchBox = new SearchBox(\"searchBox\", \"search\",false,'" << theTranslator->trSearch() << "');\n";
  t << "</script>\n";
  if (!o.DISABLE_INDEX)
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
      << convertToJSString(tr->trSearchResults(1)) << "\",\"" << convertToJSString(tr->trSearchResults(2)) << "\"];\n";
    t << "var serverUrl=\"" << convertToJSString(options().SEARCHENGINE_URL) << "\";\n";
    t << "var tagMap = {\n";
    const QStrList &mappings = options().EXTRA_SEARCH_MAPPINGS;
    bool first = true;
    for (QListIterator<char> it(mappings); const char *m = it.current(); ++it)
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
    t << "    results.html('<p>" << convertToJSLiteral(convertCharEntitiesToUTF8(tr->trSearchResults(0)))
      << "</p>');\n";
    t << "  }\n";
    t << "});\n";
  }
  return QCString(text.data());
}

} // namespace

void HtmlGenerator::writeSearchPage()
{
  const Options &o = options();
  QCString dname = options().HTML_OUTPUT;
  writeSupportStream(dname + "/search-config.php", [&](FTextStream &t) { writeSearchConfig(t, o); });
  writeSupportText(dname + "/search-functions.php", resourceText("html/search_functions.php"));
  writeSupportText(dname + "/search-opensearch.php", resourceText("html/search_opensearch.php"));
  writeSupportStream(dname + "/search.php", [&](FTextStream &t) {
    writeSearchPageHead(t, o);
    t << "<?php\nrequire_once \"search-functions.php\";\nmain();\n?>\n";
    if (o.GENERATE_TREEVIEW) t << "</div><!-- doc-contents -->\n";
    writePageFooter(t, "Search", "", "");
  });
  writeSearchScript(dname + "/search/search.js", resourceText("html/extsearch.js"));
}

void HtmlGenerator::writeExternalSearchPage()
{
  const Options &o = options();
  QCString dname = options().HTML_OUTPUT;
  writeSupportStream(dname + "/search" + Lumenta::htmlFileExtension, [&](FTextStream &t) {
    writeSearchPageHead(t, o);
    if (!o.DISABLE_INDEX)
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
    if (o.GENERATE_TREEVIEW) t << "</div><!-- doc-contents -->\n";
    writePageFooter(t, "Search", "", "");
  });
  writeSearchScript(dname + "/search/search.js", externalSearchScript());
}

//----------------------------------------------------------------------------
// Escaping shared by the page and code writers

namespace
{

//! The entity of a character that HTML text escapes, "" for a control
//! character that the text drops, or null.
const char *htmlTextEntity(char c)
{
  switch (c)
  {
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    case '"': return "&quot;";
    default: return isForbiddenControl(c) ? "" : 0;
  }
}

// The bytes the HTML writers cannot copy as they stand, one look-up a byte:
// a page writes every name and code line through these scans.
enum : unsigned char {
  k_docifyStop = 1, //!< the end, the markup characters, a backslash, a dropped control
  k_codifyStop = 2, //!< as above, and what code text spaces or escapes on its own
  k_quoteStop = 4   //!< the end, a double quote, a dropped control
};
struct HtmlStopBytes
{
  unsigned char kind[256];
  constexpr HtmlStopBytes() : kind()
  {
    for (int c = 0; c < 0x20; c++)
      if (c != '\t' && c != '\n' && c != '\r') kind[c] = k_docifyStop | k_codifyStop | k_quoteStop;
    for (unsigned char c : {'<', '>', '&', '\\'}) kind[c] = k_docifyStop | k_codifyStop;
    kind[(unsigned char)'"'] = k_docifyStop | k_codifyStop | k_quoteStop;
    for (unsigned char c : {'\t', '\n', '\r', '\''}) kind[c] = k_codifyStop;
  }
};
constexpr HtmlStopBytes kHtmlStopBytes;

inline bool stopsAt(const char *p, unsigned char kind) { return (kHtmlStopBytes.kind[(unsigned char)*p] & kind) != 0; }

//! Writes a fixed text without measuring it at run time.
template <size_t N>
inline void writeLiteral(FTextStream &t, const char (&s)[N])
{
  t.device()->writeBlock(s, (uint)(N - 1));
}

inline void writeEntity(FTextStream &t, const char *e)
{
  if (*e) t.device()->writeBlock(e, (uint)strlen(e));
}

//! A backslash before "<" or ">" only protects the bracket: writes the
//! bracket's entity and returns the position after it, or null otherwise.
const char *escapedBracket(FTextStream &t, const char *p)
{
  if (p[0] != '\\' || (p[1] != '<' && p[1] != '>')) return 0;
  if (p[1] == '<')
    writeLiteral(t, "&lt;");
  else
    writeLiteral(t, "&gt;");
  return p + 2;
}

//! Writes `s` with every double quote as "&quot;" and the control
//! characters of no HTML text dropped, the rest in blocks.
void writeQuoteEscaped(FTextStream &t, const char *s)
{
  while (*s)
  {
    const char *q = s;
    while (!stopsAt(q, k_quoteStop)) q++;
    if (q > s) t.device()->writeBlock(s, (uint)(q - s));
    if (*q == 0) return;
    if (*q == '"') writeLiteral(t, "&quot;");
    s = q + 1;
  }
}

int tabSize()
{
  int ts = options().TAB_SIZE;
  return ts < 1 ? 1 : ts > 16 ? 16 : ts;
}

bool dynamicSections() { return options().HTML_DYNAMIC_SECTIONS; }

} // namespace

int utf8CharLength(const char *s)
{
  unsigned char c = (unsigned char)*s;
  int want = c < 0x80 ? 0 : c <= 0xDF ? 1 : c < 0xF0 ? 2 : 3;
  int len = 1;
  while (len <= want && ((unsigned char)s[len] & 0xC0) == 0x80) len++;
  return len;
}

namespace
{
// The bytes convertToXML changes (the markup characters and the control
// characters) and the NUL that ends the text, as one table: a link's text is
// read once, at one look-up a byte.
struct XmlStopBytes
{
  bool stop[256];
  constexpr XmlStopBytes() : stop()
  {
    for (int c = 0; c < 0x20; c++) stop[c] = true;
    for (unsigned char c : {'<', '>', '&', '\'', '"'}) stop[c] = true;
  }
};
constexpr XmlStopBytes kXmlStopBytes;

// The length of `s` when convertToXML copies it unchanged, else -1.
int plainLengthForXml(const char *s)
{
  const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
  while (!kXmlStopBytes.stop[*p]) p++;
  return *p ? -1 : (int)(p - reinterpret_cast<const unsigned char *>(s));
}

// What convertToXML makes of `s`, written without a copy when it is `s`.
void writeXmlEscaped(FTextStream &t, const char *s)
{
  if (s == 0 || *s == 0) return;
  int len = plainLengthForXml(s);
  if (len >= 0)
    t.device()->writeBlock(s, (uint)len);
  else
    t << convertToXML(s);
}
} // namespace

void writeHtmlDocified(FTextStream &t, const char *s)
{
  if (s == 0) return;
  const char *p = s;
  const char *run = p; // the characters that stand as they are go out in one piece
  for (;;)
  {
    while (!stopsAt(p, k_docifyStop)) p++;
    if (*p == '\\' && p[1] != '<' && p[1] != '>')
    {
      ++p; // a backslash before anything but a bracket stands
      continue;
    }
    if (p > run) t.device()->writeBlock(run, (uint)(p - run));
    if (*p == 0) return;
    if (const char *next = escapedBracket(t, p))
      p = next;
    else
      writeEntity(t, htmlTextEntity(*p++));
    run = p;
  }
}

namespace
{
//! The pieces of one link, gathered so that the page gets them in one write;
//! a piece that needs escaping goes out through its own writer, in order.
class LinkText
{
public:
  explicit LinkText(FTextStream &t) : m_t(t) {}
  ~LinkText() { flush(); }

  template <size_t N>
  void literal(const char (&s)[N])
  {
    append(s, N - 1);
  }
  void text(const char *s)
  {
    if (s) append(s, strlen(s));
  }
  //! What convertToXML makes of `s`.
  void xml(const char *s)
  {
    if (s == 0 || *s == 0) return;
    int len = plainLengthForXml(s);
    if (len >= 0)
      append(s, (size_t)len);
    else
      text(convertToXML(s).data());
  }
  //! What writeHtmlDocified writes of `s`.
  void html(const char *s) { pieceOr(s, k_docifyStop, writeHtmlDocified); }
  //! What writeQuoteEscaped writes of `s`.
  void quoted(const char *s) { pieceOr(s, k_quoteStop, writeQuoteEscaped); }

  void flush()
  {
    if (m_len) m_t.device()->writeBlock(m_buf, (uint)m_len);
    m_len = 0;
  }

private:
  void append(const char *s, size_t n)
  {
    if (m_len + n > sizeof(m_buf)) flush();
    if (n > sizeof(m_buf))
    {
      m_t.device()->writeBlock(s, (uint)n);
      return;
    }
    memcpy(m_buf + m_len, s, n);
    m_len += n;
  }
  void pieceOr(const char *s, unsigned char stop, void (*write)(FTextStream &, const char *))
  {
    if (s == 0) return;
    const char *p = s;
    while (!stopsAt(p, stop)) p++;
    if (*p == 0)
    {
      append(s, (size_t)(p - s));
      return;
    }
    flush();
    write(m_t, s);
  }

  FTextStream &m_t;
  char m_buf[512];
  size_t m_len = 0;
};

// Escaping is byte by byte, so the pieces of a link escape apart as the
// whole would.
void appendLinkHref(LinkText &lt, const char *base, const char *file, const char *anchor)
{
  lt.xml(base);
  if (file)
  {
    lt.xml(file);
    lt.xml(g_htmlFileExtension.data());
  }
  if (anchor)
  {
    lt.literal("#");
    lt.xml(anchor);
  }
}
} // namespace

void writeLinkHref(FTextStream &t, const char *base, const char *file, const char *anchor)
{
  LinkText lt(t);
  appendLinkHref(lt, base, file, anchor);
}

//----------------------------------------------------------------------------
// HtmlCodeGenerator

void HtmlCodeGenerator::codify(const char *str)
{
  if (str == 0 || *str == 0) return;
  FTextStream &t = *m_t;
  const int ts = tabSize();
  const char *p = str;
  while (*p)
  {
    char c = *p;
    if (c == '\t')
    {
      int n = ts - (m_col % ts);
      // A slice of the run-wide blank string: no text is built per tab.
      const char *blanks = Lumenta::spaces.data();
      if (blanks && (int)Lumenta::spaces.length() >= n)
        t.device()->writeBlock(blanks, n);
      else
        for (int i = 0; i < n; i++) t << ' ';
      m_col += n;
      ++p;
    }
    else if (c == '\n')
    {
      t << '\n';
      m_col = 0;
      ++p;
    }
    else if (c == '\r')
    {
      ++p;
    }
    else if (const char *next = escapedBracket(t, p))
    {
      m_col++;
      p = next;
    }
    else if (c == '\'')
    {
      writeLiteral(t, "&#39;");
      m_col++;
      ++p;
    }
    else if (const char *e = htmlTextEntity(c))
    {
      writeEntity(t, e);
      if (*e) m_col++;
      ++p;
    }
    else
    {
      // A run of characters written as they stand, in one block; a
      // backslash before anything but a bracket is one of them.
      const char *start = p;
      do
      {
        p += utf8CharLength(p);
        m_col++;
      } while (!stopsAt(p, k_codifyStop));
      t.device()->writeBlock(start, (uint)(p - start));
    }
  }
}

void HtmlCodeGenerator::docify(const char *str) { writeHtmlDocified(*m_t, str); }

void HtmlCodeGenerator::writeLineNumber(const char *ref, const char *filename, const char *anchor, int l)
{
  // "%5d" and "l%05d", formatted by hand: a listing writes one per line.
  char lineNumber[16], lineAnchor[16];
  if (l < 0)
  {
    snprintf(lineNumber, sizeof(lineNumber), "%5d", l);
    snprintf(lineAnchor, sizeof(lineAnchor), "l%05d", l);
  }
  else
  {
    char digits[12];
    int n = 0;
    unsigned v = (unsigned)l;
    do
    {
      digits[n++] = (char)('0' + v % 10);
      v /= 10;
    } while (v);
    int width = n < 5 ? 5 : n;
    lineAnchor[0] = 'l';
    for (int i = 0; i < width; i++)
    {
      bool pad = i < width - n;
      lineNumber[i] = pad ? ' ' : digits[width - 1 - i];
      lineAnchor[i + 1] = pad ? '0' : digits[width - 1 - i];
    }
    lineNumber[width] = 0;
    lineAnchor[width + 1] = 0;
  }
  if (filename == 0)
  {
    // a plain number: the whole cell in one write
    char cell[128];
    size_t len = 0;
    for (const char *part : {"<div class=\"line\"><a name=\"", (const char *)lineAnchor,
                             "\"></a><span class=\"lineno\">", (const char *)lineNumber, "</span>&#160;"})
    {
      size_t n = strlen(part);
      memcpy(cell + len, part, n);
      len += n;
    }
    m_t->device()->writeBlock(cell, (uint)len);
    m_col += (int)strlen(lineNumber);
    return;
  }
  startCodeAnchor(lineAnchor);
  writeCodeLink(ref, filename, anchor, lineNumber, 0);
  endCodeAnchor();
  *m_t << "&#160;";
}

void HtmlCodeGenerator::writeCodeLink(const char *ref, const char *f, const char *anchor, const char *name,
                                      const char *tooltip)
{
  if (!m_streamSet) return;
  LinkText lt(*m_t);
  if (ref)
  {
    lt.literal("<a class=\"codeRef\" ");
    lt.text(externalLinkTarget().data());
    lt.text(externalRef(m_relPath, ref, false).data());
    lt.literal("href=\"");
    appendLinkHref(lt, externalRef(m_relPath, ref, true).data(), f, anchor);
  }
  else
  {
    lt.literal("<a class=\"code\" href=\"");
    appendLinkHref(lt, m_relPath.data(), f, anchor);
  }
  // Tooltips come from brief descriptions, whose entities arrive decoded:
  // a raw double quote would end the attribute.
  if (tooltip)
  {
    lt.literal("\" title=\"");
    lt.quoted(tooltip);
  }
  lt.literal("\">");
  lt.html(name);
  lt.literal("</a>");
  m_col += name ? (int)qstrlen(name) : 0;
}

void HtmlCodeGenerator::startCodeLine(bool hasLineNumbers)
{
  if (!hasLineNumbers) *m_t << "<div class=\"line\">";
  m_col = 0;
}

void HtmlCodeGenerator::endCodeLine() { *m_t << "</div>\n"; }

void HtmlCodeGenerator::startCodeAnchor(const char *label)
{
  *m_t << "<div class=\"line\"><a name=\"" << label << "\"></a><span class=\"lineno\">";
}

void HtmlCodeGenerator::endCodeAnchor() { *m_t << "</span>"; }

void HtmlCodeGenerator::startFontClass(const char *s)
{
  if (m_streamSet) *m_t << "<span class=\"" << s << "\">";
}

void HtmlCodeGenerator::endFontClass()
{
  if (m_streamSet) *m_t << "</span>";
}

void HtmlCodeGenerator::writeCodeAnchor(const char *anchor)
{
  if (m_streamSet) *m_t << "<a name=\"" << anchor << "\"></a>";
}

//----------------------------------------------------------------------------
// HtmlGenerator: code operations go to the page's code writer

void HtmlGenerator::codify(const char *text) { m_codeGen.codify(text); }
void HtmlGenerator::writeCodeLink(const char *ref, const char *f, const char *anchor, const char *name,
                                  const char *tooltip)
{
  m_codeGen.writeCodeLink(ref, f, anchor, name, tooltip);
}
void HtmlGenerator::writeLineNumber(const char *ref, const char *f, const char *anchor, int l)
{
  m_codeGen.writeLineNumber(ref, f, anchor, l);
}
void HtmlGenerator::startCodeLine(bool hasLineNumbers) { m_codeGen.startCodeLine(hasLineNumbers); }
void HtmlGenerator::endCodeLine() { m_codeGen.endCodeLine(); }
void HtmlGenerator::startCodeAnchor(const char *label) { m_codeGen.startCodeAnchor(label); }
void HtmlGenerator::endCodeAnchor() { m_codeGen.endCodeAnchor(); }
void HtmlGenerator::startFontClass(const char *s) { m_codeGen.startFontClass(s); }
void HtmlGenerator::endFontClass() { m_codeGen.endFontClass(); }
void HtmlGenerator::writeCodeAnchor(const char *anchor) { m_codeGen.writeCodeAnchor(anchor); }

// The highlighters' words go to the search indexer, when one runs.
void HtmlGenerator::setCurrentDoc(Definition *context, const char *anchor, bool isSourceFile)
{
  if (Lumenta::searchIndex) Lumenta::searchIndex->setCurrentDoc(context, anchor, isSourceFile);
}

void HtmlGenerator::addWord(const char *word, bool hiPriority)
{
  if (Lumenta::searchIndex) Lumenta::searchIndex->addWord(word, hiPriority);
}

//----------------------------------------------------------------------------
// HtmlGenerator: text, links and sections

void HtmlGenerator::writeDoc(DocNode *n, Definition *ctx, MemberDef *md)
{
  HtmlDocVisitor visitor(t, m_codeGen, ctx, md, m_insideParagraph);
  n->accept(&visitor);
}

void HtmlGenerator::startItemList() { t << "<ul>\n"; }
void HtmlGenerator::endItemList() { t << "</ul>\n"; }
void HtmlGenerator::startItemListItem() { t << "<li>"; }
void HtmlGenerator::endItemListItem() { t << "</li>\n"; }
void HtmlGenerator::docify(const char *str) { writeHtmlDocified(t, str); }

void HtmlGenerator::writeChar(char c)
{
  char cs[2] = {c, 0};
  docify(cs);
}

void HtmlGenerator::writeString(const char *text) { t << text; }
void HtmlGenerator::startParagraph()
{
  t << "\n<p>";
  m_insideParagraph = true;
}

void HtmlGenerator::endParagraph()
{
  t << "</p>\n";
  m_insideParagraph = false;
}

void HtmlGenerator::startHtmlLink(const char *url)
{
  t << "<a ";
  if (options().GENERATE_TREEVIEW) t << "target=\"top\" ";
  t << "href=\"";
  if (url) t << url;
  t << "\">";
}

void HtmlGenerator::endHtmlLink() { t << "</a>"; }
void HtmlGenerator::startBold() { t << "<b>"; }
void HtmlGenerator::endBold() { t << "</b>"; }
void HtmlGenerator::startTypewriter() { t << "<code>"; }
void HtmlGenerator::endTypewriter() { t << "</code>"; }
void HtmlGenerator::startEmphasis() { t << "<em>"; }
void HtmlGenerator::endEmphasis() { t << "</em>"; }
void HtmlGenerator::startCodeFragment() { t << "<div class=\"fragment\">"; }
void HtmlGenerator::endCodeFragment() { t << "</div><!-- fragment -->"; }
void HtmlGenerator::writeRuler() { t << "<hr/>"; }
void HtmlGenerator::startDescription() { t << "\n<dl>\n"; }
void HtmlGenerator::endDescription() { t << "\n</dl>\n\n"; }
void HtmlGenerator::startDescItem() { t << "<dt>"; }
void HtmlGenerator::endDescItem() { t << "</dt>"; }
void HtmlGenerator::startDescForItem() { t << "<dd>"; }
void HtmlGenerator::endDescForItem() { t << "</dd>\n"; }
void HtmlGenerator::startCenter() { t << "<center>\n"; }
void HtmlGenerator::endCenter() { t << "</center>\n"; }
void HtmlGenerator::startSmall() { t << "<small>\n"; }
void HtmlGenerator::endSmall() { t << "</small>\n"; }

void HtmlGenerator::startSimpleSect(SectionTypes, const char *filename, const char *anchor, const char *title)
{
  t << "<dl><dt><b>";
  if (filename)
    writeObjectLink(0, filename, anchor, title);
  else
    docify(title);
  t << "</b></dt>";
}

void HtmlGenerator::endSimpleSect() { t << "</dl>"; }

void HtmlGenerator::startParamList(ParamListTypes, const char *title)
{
  t << "<dl><dt><b>";
  docify(title);
  t << "</b></dt>";
}

void HtmlGenerator::endParamList() { t << "</dl>"; }
void HtmlGenerator::startTitle() { t << "<div class=\"title\">"; }
void HtmlGenerator::endTitle() { t << "</div>"; }

void HtmlGenerator::writeAnchor(const char *, const char *name)
{
  t << "<a name=\"" << name << "\" id=\"" << name << "\"></a>";
}

namespace
{
//! The heading level of a section type, or 0 for a type that has none.
int sectionHeadingLevel(SectionInfo::SectionType type)
{
  switch (type)
  {
    case SectionInfo::Page: return 1;
    case SectionInfo::Section: return 2;
    case SectionInfo::Subsection: return 3;
    case SectionInfo::Subsubsection: return 4;
    case SectionInfo::Paragraph: return 5;
    default: return 0;
  }
}
} // namespace

void HtmlGenerator::startSection(const char *lab, const char *, SectionInfo::SectionType type)
{
  int level = sectionHeadingLevel(type);
  if (level > 0)
    t << "\n\n<h" << level << ">";
  else
    ASSERT(0);
  t << "<a class=\"anchor\" id=\"" << lab << "\"></a>";
}

void HtmlGenerator::endSection(const char *, SectionInfo::SectionType type)
{
  int level = sectionHeadingLevel(type);
  if (level > 0)
    t << "</h" << level << ">";
  else
    ASSERT(0);
}

void HtmlGenerator::lineBreak(const char *style)
{
  if (style)
    t << "<br class=\"" << style << "\"/>\n";
  else
    t << "<br/>\n";
}

void HtmlGenerator::addIndexItem(const char *, const char *) {}

void HtmlGenerator::writeNonBreakableSpace(int n)
{
  for (int i = 0; i < n; i++) t << "&#160;";
}

void HtmlGenerator::startDescTable(const char *title)
{
  t << "<table class=\"fieldtable\">\n<tr><th colspan=\"2\">" << title << "</th></tr>";
}

void HtmlGenerator::endDescTable() { t << "</table>\n"; }
void HtmlGenerator::startDescTableTitle() { t << "<tr><td class=\"fieldname\"><em>"; }
void HtmlGenerator::endDescTableTitle() { t << "</em>&nbsp;</td>"; }
void HtmlGenerator::startDescTableData() { t << "<td class=\"fielddoc\">\n"; }
void HtmlGenerator::endDescTableData() { t << "</td></tr>\n"; }

void HtmlGenerator::startTextLink(const char *f, const char *anchor)
{
  t << "<a href=\"";
  writeLinkHref(t, f ? relPath.data() : "", f, anchor);
  t << "\">";
}

void HtmlGenerator::endTextLink() { t << "</a>"; }
void HtmlGenerator::startPageRef() {}
void HtmlGenerator::endPageRef(const char *, const char *) {}
void HtmlGenerator::startSubsection() { t << "<h2>"; }
void HtmlGenerator::endSubsection() { t << "</h2>\n"; }
void HtmlGenerator::startSubsubsection() { t << "<h3>"; }
void HtmlGenerator::endSubsubsection() { t << "</h3>\n"; }

//----------------------------------------------------------------------------
// HtmlGenerator: page-level markup

void HtmlGenerator::startQuickIndices() {}
void HtmlGenerator::startIndexSection(IndexSections) {}
void HtmlGenerator::endIndexSection(IndexSections) {}
void HtmlGenerator::writePageLink(const char *, bool) {}

void HtmlGenerator::startTitleHead(const char *)
{
  t << "  <div class=\"headertitle\">\n";
  startTitle();
}

void HtmlGenerator::endTitleHead(const char *, const char *)
{
  endTitle();
  t << "  </div>\n";
}

void HtmlGenerator::startIndexListItem() { t << "<li>"; }
void HtmlGenerator::endIndexListItem() { t << "</li>\n"; }
void HtmlGenerator::startIndexList() { t << "<table>\n"; }
void HtmlGenerator::endIndexList() { t << "</table>\n"; }
void HtmlGenerator::startIndexKey() { t << "  <tr><td class=\"indexkey\">"; }
void HtmlGenerator::endIndexKey() { t << "</td>"; }
void HtmlGenerator::startIndexValue(bool) { t << "<td class=\"indexvalue\">"; }
void HtmlGenerator::endIndexValue(const char *, bool) { t << "</td></tr>\n"; }

namespace
{
//! The start tag of a link to a documented object: the class, for another
//! project's target the tag-file attribute, and the href.
void writeObjectLinkStart(LinkText &lt, const QCString &relPath, const char *ref, const char *f, const char *anchor)
{
  if (ref)
  {
    lt.literal("<a class=\"elRef\" ");
    lt.text(externalLinkTarget().data());
    lt.text(externalRef(relPath, ref, false).data());
    lt.literal("href=\"");
    appendLinkHref(lt, externalRef(relPath, ref, true).data(), f, anchor);
  }
  else
  {
    // a link of this project: the base is the page's own relative path
    lt.literal("<a class=\"el\" href=\"");
    appendLinkHref(lt, relPath.data(), f, anchor);
  }
  lt.literal("\">");
}
} // namespace

void HtmlGenerator::writeObjectLink(const char *ref, const char *f, const char *anchor, const char *name)
{
  LinkText lt(t);
  writeObjectLinkStart(lt, relPath, ref, f, anchor);
  lt.html(name);
  lt.literal("</a>");
}

void HtmlGenerator::startIndexItem(const char *ref, const char *f)
{
  if (!ref && !f)
  {
    t << "<b>";
    return;
  }
  LinkText lt(t);
  writeObjectLinkStart(lt, relPath, ref, f, 0);
}

void HtmlGenerator::endIndexItem(const char *ref, const char *f) { t << ((ref || f) ? "</a>" : "</b>"); }

void HtmlGenerator::startGroupHeader(int extraIndentLevel)
{
  if (extraIndentLevel == 2)
    t << "<h4 class=\"groupheader\">";
  else if (extraIndentLevel == 1)
    t << "<h3 class=\"groupheader\">";
  else
    t << "<h2 class=\"groupheader\">";
}

void HtmlGenerator::endGroupHeader(int extraIndentLevel)
{
  if (extraIndentLevel == 2)
    t << "</h4>\n";
  else if (extraIndentLevel == 1)
    t << "</h3>\n";
  else
    t << "</h2>\n";
}

void HtmlGenerator::startHeaderSection() { t << "<div class=\"header\">\n"; }
void HtmlGenerator::endHeaderSection() { t << "</div><!--header-->\n"; }
void HtmlGenerator::startLumeAnchor(const char *, const char *, const char *anchor, const char *, const char *)
{
  t << "<a class=\"anchor\" id=\"";
  writeXmlEscaped(t, anchor);
  t << "\"></a>";
}
void HtmlGenerator::endLumeAnchor(const char *, const char *) {}
void HtmlGenerator::writeLatexSpacing() {}

void HtmlGenerator::writeStartAnnoItem(const char *, const char *f, const char *path, const char *name)
{
  t << "<li>";
  if (path) docify(path);
  t << "<a class=\"el\" href=\"" << f << Lumenta::htmlFileExtension << "\">";
  docify(name);
  t << "</a> ";
}

void HtmlGenerator::writeEndAnnoItem(const char *) { t << "\n"; }
void HtmlGenerator::writeSynopsis() {}
void HtmlGenerator::startTextBlock(bool) { t << "<div class=\"textblock\">"; }
void HtmlGenerator::endTextBlock(bool) { t << "</div>"; }
void HtmlGenerator::lastIndexPage() {}
void HtmlGenerator::startAnonTypeScope(int) {}
void HtmlGenerator::endAnonTypeScope(int) {}

//----------------------------------------------------------------------------
// HtmlGenerator: member declarations

namespace
{
//! The row classes of a declaration row: the kind, the member's anchor and,
//! for an inherited member, the section it is shown in. The anchor of an
//! inherited member and the section's name may come from a tag file.
void writeRowClass(FTextStream &t, const char *kind, const char *anchor, const char *inheritId)
{
  t << "<tr class=\"" << kind;
  writeXmlEscaped(t, anchor);
  if (inheritId)
  {
    t << " inherit ";
    writeXmlEscaped(t, inheritId);
  }
  t << "\">";
}
} // namespace

void HtmlGenerator::openMemberTable()
{
  if (!m_emptySection) return;
  t << "<table class=\"memberdecls\">\n";
  m_emptySection = false;
}

void HtmlGenerator::startMemberSections() { m_emptySection = true; }

void HtmlGenerator::endMemberSections()
{
  if (!m_emptySection) t << "</table>\n";
}

void HtmlGenerator::startMemberHeader(const char *anchor)
{
  // Every heading starts a table of its own.
  if (!m_emptySection)
  {
    t << "</table>";
    m_emptySection = true;
  }
  openMemberTable();
  t << "<tr class=\"heading\"><td colspan=\"2\"><h2 class=\"groupheader\">";
  if (anchor) t << "<a name=\"" << anchor << "\"></a>\n";
}

void HtmlGenerator::endMemberHeader() { t << "</h2></td></tr>\n"; }
void HtmlGenerator::startMemberSubtitle() { t << "<tr><td class=\"ititle\" colspan=\"2\">"; }
void HtmlGenerator::endMemberSubtitle() { t << "</td></tr>\n"; }
void HtmlGenerator::startMemberList() {}
void HtmlGenerator::endMemberList() {}

void HtmlGenerator::startMemberItem(const char *anchor, int annoType, const char *inheritId)
{
  openMemberTable();
  writeRowClass(t, "memitem:", anchor, inheritId);
  switch (annoType)
  {
    case 0: t << "<td class=\"memItemLeft\" align=\"right\" valign=\"top\">"; break;
    case 1: t << "<td class=\"memItemLeft\" >"; break;
    case 2: t << "<td class=\"memItemLeft\" valign=\"top\">"; break;
    default: t << "<td class=\"memTemplParams\" colspan=\"2\">"; break;
  }
}

void HtmlGenerator::startMemberTemplateParams() {}

void HtmlGenerator::endMemberTemplateParams(const char *anchor, const char *inheritId)
{
  t << "</td></tr>\n";
  writeRowClass(t, "memitem:", anchor, inheritId);
  t << "<td class=\"memTemplItemLeft\" align=\"right\" valign=\"top\">";
}

void HtmlGenerator::insertMemberAlign(bool templ)
{
  t << "&#160;</td><td class=\"" << (templ ? "memTemplItemRight" : "memItemRight") << "\" valign=\"bottom\">";
}

void HtmlGenerator::endMemberItem() { t << "</td></tr>\n"; }

void HtmlGenerator::startMemberDescription(const char *anchor, const char *inheritId)
{
  openMemberTable();
  writeRowClass(t, "memdesc:", anchor, inheritId);
  t << "<td class=\"mdescLeft\">&#160;</td><td class=\"mdescRight\">";
}

void HtmlGenerator::endMemberDescription() { t << "<br/></td></tr>\n"; }
void HtmlGenerator::startMemberDeclaration() {}

void HtmlGenerator::endMemberDeclaration(const char *anchor, const char *inheritId)
{
  writeRowClass(t, "separator:", anchor, inheritId);
  t << "<td class=\"memSeparator\" colspan=\"2\">&#160;</td></tr>\n";
}

void HtmlGenerator::startInlineHeader()
{
  openMemberTable();
  t << "<tr><td colspan=\"2\"><h3>";
}

void HtmlGenerator::endInlineHeader() { t << "</h3></td></tr>\n"; }
void HtmlGenerator::startMemberGroupHeader(bool) { t << "<tr><td colspan=\"2\"><div class=\"groupHeader\">"; }
void HtmlGenerator::endMemberGroupHeader() { t << "</div></td></tr>\n"; }
void HtmlGenerator::startMemberGroupDocs() { t << "<tr><td colspan=\"2\"><div class=\"groupText\">"; }
void HtmlGenerator::endMemberGroupDocs() { t << "</div></td></tr>\n"; }
void HtmlGenerator::startMemberGroup() {}
void HtmlGenerator::endMemberGroup(bool) {}

void HtmlGenerator::writeInheritedSectionTitle(const char *id, const char *ref, const char *file, const char *anchor,
                                               const char *title, const char *name)
{
  QCString classLink;
  if (!ref && (file == 0 || *file == 0))
  {
    // a base without a page of its own (undocumented, hidden) is named unlinked
    classLink = convertToHtml(name, FALSE);
  }
  else
  {
    classLink = "<a class=\"el\" ";
    if (ref) classLink += externalLinkTarget();
    // an empty anchor adds no "#"
    classLink += "href=\"" + linkHref(ref ? externalRef(relPath, ref, true) : relPath, file ? file : "",
                                      anchor && *anchor ? anchor : 0);
    classLink += "\">" + convertToHtml(name, FALSE) + "</a>";
  }
  // the section's name is made of the base's page name, which may come from
  // a tag file
  t << "<tr class=\"inherit_header " << convertToXML(id) << "\">"
    << "<td colspan=\"2\" onclick=\"javascript:toggleInherit('" << convertToXML(convertToJSLiteral(id)) << "')\">"
    << "<img src=\"" << relPath << "closed.png\" alt=\"-\"/>&#160;"
    << theTranslator->trInheritedFrom(convertToHtml(title, FALSE), classLink) << "</td></tr>\n";
}

void HtmlGenerator::writeSummaryLink(const char *file, const char *anchor, const char *title, bool first)
{
  t << (first ? "  <div class=\"summary\">\n" : " &#124;\n");
  t << "<a href=\"";
  if (file)
    t << relPath << file << Lumenta::htmlFileExtension;
  else
    t << "#" << anchor;
  t << "\">" << title << "</a>";
}

//----------------------------------------------------------------------------
// HtmlGenerator: member documentation

void HtmlGenerator::startMemberDocList() {}
void HtmlGenerator::endMemberDocList() {}

void HtmlGenerator::startMemberDoc(const char *, const char *, const char *, const char *, bool)
{
  t << "\n<div class=\"memitem\">\n<div class=\"memproto\">\n";
}

void HtmlGenerator::endMemberDoc(bool hasArgs)
{
  if (!hasArgs) t << "        </tr>\n";
  t << "      </table>\n";
}

void HtmlGenerator::startMemberDocPrefixItem() { t << "<div class=\"memtemplate\">\n"; }
void HtmlGenerator::endMemberDocPrefixItem() { t << "</div>\n"; }

void HtmlGenerator::startMemberDocName(bool)
{
  t << "      <table class=\"memname\">\n        <tr>\n          <td class=\"memname\">";
}

void HtmlGenerator::endMemberDocName() { t << "</td>\n"; }

void HtmlGenerator::startParameterList(bool openBracket)
{
  t << "          <td>";
  if (openBracket) t << "(";
  t << "</td>\n";
}

void HtmlGenerator::startParameterType(bool first, const char *key)
{
  if (first)
  {
    t << "          <td class=\"paramtype\">";
    return;
  }
  t << "        <tr>\n          <td class=\"paramkey\">" << key << "</td>\n          <td></td>\n"
    << "          <td class=\"paramtype\">";
}

void HtmlGenerator::endParameterType() { t << "&#160;</td>\n"; }
void HtmlGenerator::startParameterName(bool) { t << "          <td class=\"paramname\">"; }

void HtmlGenerator::endParameterName(bool last, bool emptyList, bool closeBracket)
{
  if (!last)
  {
    t << "</td>\n        </tr>\n";
  }
  else if (emptyList)
  {
    if (closeBracket) t << ")</td><td>";
    t << "</td>\n          <td>";
  }
  else
  {
    t << "&#160;</td>\n        </tr>\n        <tr>\n          <td></td>\n          <td>";
    if (closeBracket) t << ")";
    t << "</td>\n          <td></td><td>";
  }
}

void HtmlGenerator::endParameterList() { t << "</td>\n        </tr>\n"; }

void HtmlGenerator::exceptionEntry(const char *prefix, bool closeBracket)
{
  t << "</td>\n        </tr>\n        <tr>\n          <td align=\"right\">";
  if (prefix)
    t << prefix << "</td><td>(</td><td colspan=\"2\">";
  else if (closeBracket)
    t << "</td><td>)</td><td></td><td>";
  else
    t << "</td><td></td><td colspan=\"2\">";
}

void HtmlGenerator::startLabels() { t << "<span class=\"mlabels\">"; }
void HtmlGenerator::writeLabel(const char *l, bool) { t << "<span class=\"mlabel\">" << l << "</span>"; }
void HtmlGenerator::endLabels() { t << "</span>"; }
void HtmlGenerator::startIndent() { t << "<div class=\"memdoc\">\n"; }
void HtmlGenerator::endIndent() { t << "\n</div>\n</div>\n"; }

// The header's term is closed before the description opens, and the
// description is closed with the list.
void HtmlGenerator::startConstraintList(const char *header)
{
  t << "<div class=\"typeconstraint\">\n<dl><dt><b>" << header << "</b></dt><dd>\n"
    << "<table border=\"0\" cellspacing=\"2\" cellpadding=\"0\">\n";
}

void HtmlGenerator::startConstraintParam() { t << "<tr><td valign=\"top\"><em>"; }
void HtmlGenerator::endConstraintParam() { t << "</em></td>"; }
void HtmlGenerator::startConstraintType() { t << "<td>&#160;:</td><td valign=\"top\"><em>"; }
void HtmlGenerator::endConstraintType() { t << "</em></td>"; }
void HtmlGenerator::startConstraintDocs() { t << "<td>&#160;"; }
void HtmlGenerator::endConstraintDocs() { t << "</td></tr>\n"; }
void HtmlGenerator::endConstraintList() { t << "</table>\n</dd>\n</dl>\n</div>\n"; }

void HtmlGenerator::startMemberDocSimple()
{
  t << "<table class=\"fieldtable\">\n<tr><th colspan=\"3\">" << theTranslator->trCompoundMembers() << "</th></tr>\n";
}

void HtmlGenerator::endMemberDocSimple() { t << "</table>\n"; }
void HtmlGenerator::startInlineMemberType() { t << "<tr><td class=\"fieldtype\">\n"; }
void HtmlGenerator::endInlineMemberType() { t << "</td>\n"; }
void HtmlGenerator::startInlineMemberName() { t << "<td class=\"fieldname\">\n"; }
void HtmlGenerator::endInlineMemberName() { t << "</td>\n"; }
void HtmlGenerator::startInlineMemberDoc() { t << "<td class=\"fielddoc\">\n"; }
void HtmlGenerator::endInlineMemberDoc() { t << "</td></tr>\n"; }

//----------------------------------------------------------------------------
// HtmlGenerator: collapsible sections, diagrams and graphs

namespace
{

void startSectionHeader(FTextStream &t, const QCString &relPath, int sectionCount)
{
  if (dynamicSections())
  {
    t << "<div id=\"dynsection-" << sectionCount
      << "\" onclick=\"return toggleVisibility(this)\" class=\"dynheader closed\" style=\"cursor:pointer;\">\n";
    t << "  <img id=\"dynsection-" << sectionCount << "-trigger\" src=\"" << relPath << "closed.png\" alt=\"+\"/> ";
  }
  else
  {
    t << "<div class=\"dynheader\">\n";
  }
}

void endSectionHeader(FTextStream &t) { t << "</div>\n"; }

void startSectionSummary(FTextStream &t, int sectionCount)
{
  if (dynamicSections())
    t << "<div id=\"dynsection-" << sectionCount << "-summary\" class=\"dynsummary\" style=\"display:block;\">\n";
}

void endSectionSummary(FTextStream &t)
{
  if (dynamicSections()) t << "</div>\n";
}

void startSectionContent(FTextStream &t, int sectionCount)
{
  if (dynamicSections())
    t << "<div id=\"dynsection-" << sectionCount << "-content\" class=\"dyncontent\" style=\"display:none;\">\n";
  else
    t << "<div class=\"dyncontent\">\n";
}

void endSectionContent(FTextStream &t) { t << "</div>\n"; }

//! The end of a section's header, its empty summary and the start of its
//! content, where the diagram goes.
void openGraphContent(FTextStream &t, int sectionCount)
{
  endSectionHeader(t);
  startSectionSummary(t, sectionCount);
  endSectionSummary(t);
  startSectionContent(t, sectionCount);
}

} // namespace

void HtmlGenerator::endGraphSection()
{
  endSectionContent(t);
  m_sectionCount++;
}

void HtmlGenerator::startClassDiagram() { startSectionHeader(t, relPath, m_sectionCount); }

void HtmlGenerator::endClassDiagram(const ClassDiagram &d, const char *fileName, const char *name)
{
  openGraphContent(t, m_sectionCount);
  t << " <div class=\"center\">\n";
  t << "  <img src=\"" << relPath << fileName << ".png\" usemap=\"#";
  docify(name);
  t << "_map\" alt=\"\"/>\n";
  t << "  <map id=\"";
  docify(name);
  t << "_map\" name=\"";
  docify(name);
  t << "_map\">\n";
  d.writeImage(t, dir, relPath, fileName);
  t << " </div>";
  endGraphSection();
}

void HtmlGenerator::startDotGraph() { startSectionHeader(t, relPath, m_sectionCount); }

void HtmlGenerator::endDotGraph(const DotClassGraph &g)
{
  openGraphContent(t, m_sectionCount);
  g.writeGraph(t, BITMAP, dir, fileName, relPath, TRUE, TRUE, m_sectionCount);
  if (options().GENERATE_LEGEND && !options().UML_LOOK)
  {
    t << "<center><span class=\"legend\">[";
    startHtmlLink(relPath + "graph_legend" + Lumenta::htmlFileExtension);
    t << theTranslator->trLegend();
    endHtmlLink();
    t << "]</span></center>";
  }
  endGraphSection();
}

void HtmlGenerator::startInclDepGraph() { startSectionHeader(t, relPath, m_sectionCount); }
void HtmlGenerator::endInclDepGraph(const DotInclDepGraph &g)
{
  openGraphContent(t, m_sectionCount);
  g.writeGraph(t, BITMAP, dir, fileName, relPath, TRUE, m_sectionCount);
  endGraphSection();
}

void HtmlGenerator::startGroupCollaboration() { startSectionHeader(t, relPath, m_sectionCount); }
void HtmlGenerator::endGroupCollaboration(const DotGroupCollaboration &g)
{
  openGraphContent(t, m_sectionCount);
  g.writeGraph(t, BITMAP, dir, fileName, relPath, TRUE, m_sectionCount);
  endGraphSection();
}

void HtmlGenerator::startCallGraph() { startSectionHeader(t, relPath, m_sectionCount); }
void HtmlGenerator::endCallGraph(const DotCallGraph &g)
{
  openGraphContent(t, m_sectionCount);
  g.writeGraph(t, BITMAP, dir, fileName, relPath, TRUE, m_sectionCount);
  endGraphSection();
}

void HtmlGenerator::startDirDepGraph() { startSectionHeader(t, relPath, m_sectionCount); }
void HtmlGenerator::endDirDepGraph(const DotDirDeps &g)
{
  openGraphContent(t, m_sectionCount);
  g.writeGraph(t, BITMAP, dir, fileName, relPath, TRUE, m_sectionCount);
  endGraphSection();
}

void HtmlGenerator::writeGraphicalHierarchy(const DotGfxHierarchyTable &g) { g.writeGraph(t, dir, fileName); }
