/*
 * Checks the HTML writer from single functions up to whole pages opened in a browser. The fixture
 * points the output at a scratch directory, resets the state the writer keeps between calls, and
 * lets a recording index note which files get registered. Some tests feed short templates or
 * navigation trees to free functions and compare the returned text; others run HtmlGenerator and
 * read the files back. Options must be set before the calls that use them, and pages that draw the
 * default tabs need LayoutDocManager::init first. Checks that depend on php, node or chromium are
 * skipped where the tool is missing.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/resources.h"
#include "config/config_test_util.h"
#include "index/index.h"
#include "doc/indexintf.h"
#include "model/lumenta.h"
#include "output/htmlgen.h"
#include "output/layout.h"
#include "output/outputlist.h"
#include "qfile.h"
#include "qgstring.h"
#include "testsupport/recording_index.h"
#include "translator/language.h"
#include "util/util.h"

namespace
{

// Null data gives an empty string, because building a std::string from a null pointer is
// undefined. The explicit length keeps the conversion independent of the terminator.
std::string s(const QCString &q) { return q.data() ? std::string(q.data(), q.length()) : std::string(); }

// A file that cannot be opened reads as an empty string, so a check that some text is absent would
// pass on a missing file. Pair such checks with exists or with a search for text that must be
// there.
std::string readFile(const std::string &path)
{
  // Binary mode keeps the bytes as written, which the comparisons of images and scripts with their
  // resources rely on.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

std::string at(const TempDir &d, const std::string &name) { return d.path() + "/" + name; }

bool exists(const std::string &path) { return std::filesystem::exists(path); }

// Takes the length from the resource, not from a terminator, since images hold zero bytes. An
// unknown name gives an empty string.
std::string resource(const char *name)
{
  const Resource *r = findResource(name);
  return r ? std::string(reinterpret_cast<const char *>(r->data), r->size) : std::string();
}

// Counters for the tabs: every index has something unless a test says not.
int g_counts[NavExamples + 1];
// Stands in for the real counters through setNavCounterHook. The array ends at NavExamples, so an
// enumerator above that one would read past its end.
int countOf(NavCounter c) { return g_counts[c]; }

// Gives each test a fresh configuration, index list and output directory. Configuration, hook and
// index list are process-wide, so whatever SetUp installs must be undone in TearDown or it would
// leak into the next test.
class HtmlGenTest : public ::testing::Test
{
protected:
  // The order matters: the configuration is renewed before the options below are written into it,
  // and the index list is in place before a test can make the generator register a file.
  void SetUp() override
  {
    freshConfig();
    setTranslator("english");
    resetHtmlGenState();
    resetUtilState();
    Config::optionsChanged();
    Lumenta::htmlFileExtension = ".html";
    for (int &c : g_counts) c = 1;
    setNavCounterHook(countOf);
    // Search and time stamps are switched off so that expected texts can be compared literally. A
    // test that wants search turns it on itself.
    Config_getBool("SEARCHENGINE") = false;
    Config_getBool("HTML_TIMESTAMP") = false;
    Config_getString("HTML_OUTPUT") = dir.path().c_str();
    // The lines above write straight into the configuration, so the change has to be announced
    // again after the call near the top.
    Config::optionsChanged();
    Lumenta::indexList = new IndexList;
    // The name idx becomes the prefix of the logged lines, as in idx: addIndexFile("page.html").
    Lumenta::indexList->addIndex(new RecordingIndex("idx", log));
  }
  // Pointer and hook are set to 0 so that later code cannot reach a deleted list or this file's
  // counters. The configuration goes last, so the resets before it still run with an instance in
  // place.
  void TearDown() override
  {
    delete Lumenta::indexList;
    Lumenta::indexList = 0;
    setNavCounterHook(0);
    Config::optionsChanged();
    resetHtmlGenState();
    resetUtilState();
    Config::deleteInstance();
  }
  // Options are read once per run: a test that changes one starts anew.
  void set(const char *option, bool value)
  {
    Config_getBool(option) = value;
    Config::optionsChanged();
    resetHtmlGenState();
  }
  // A string literal picks this overload and not the bool one, since its conversion to const char
  // * ranks above a conversion to bool. A std::string has to be passed with c_str().
  void set(const char *option, const char *value)
  {
    Config_getString(option) = value;
    Config::optionsChanged();
    resetHtmlGenState();
  }
  // Runs a template with an empty navigation path; without tmpl it takes the built-in header.
  // Tests that need $navpath call substituteHtmlKeywords themselves.
  std::string header(const char *title = "T", const char *relPath = "", const char *tmpl = 0)
  {
    QCString t = tmpl ? QCString(tmpl) : QCString(resource("html/header.html").c_str());
    return s(substituteHtmlKeywords(t, title, relPath, ""));
  }
  // Matches by substring and keeps the order and duplicates of the log, so callers can check the
  // sequence of registrations as well as their number. A bare file name matches whichever call
  // mentioned it.
  std::vector<std::string> registered(const std::string &what) const
  {
    std::vector<std::string> out;
    for (const std::string &l : log)
      if (l.find(what) != std::string::npos) out.push_back(l);
    return out;
  }
  // Serves as HTML_OUTPUT, so whatever the generator writes for a test lands here.
  ScratchDir dir;
  std::vector<std::string> log;
};

// ---------------------------------------------------------------------------
// The template engine

TEST_F(HtmlGenTest, KeywordsAreReplacedInOnePassWithoutRescanningValues)
{
  set("PROJECT_NAME", "Proj $relpath^");
  set("PROJECT_BRIEF", "holds $search and $title");
  // The project texts contain keywords on purpose. "[$projectname]" at depth "../" must give
  // "[Proj $relpath^]": a second pass over the result would wrongly turn the inner keyword into
  // "../".
  struct Case
  {
    // Two rows show where matching starts and ends. In "$$title" the first dollar begins no
    // keyword and is copied, then $title is replaced, which gives "$T". In "$searchbox." a match
    // on $search would leave the letters "box" in the text.
    const char *tmpl, *title, *relPath, *expected;
  } cases[] = {
      {"$title", "Using $year", "", "Using $year"},
      {"[$projectname]", "T", "../", "[Proj $relpath^]"},
      {"$projectbrief", "T", "", "holds $search and $title"},
      {"$title|$projectname|$relpath^|$relpath$", "T", "../../", "T|Proj $relpath^|../../|../../"},
      {"<title>$title</title>", "", "", "<title>$title</title>"}, // an empty title stays a keyword
      {"$unknown $ $$title", "T", "", "$unknown $ $T"},
      {"$lumentaversion$searchbox.", "T", "", "1.8.4."}, // the longer keyword wins
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(c.expected, header(c.title, c.relPath, c.tmpl)) << c.tmpl;
  }
}

// The part of a frame that no page changes is worked out once per template
// and depth; what a page brings still lands in every call, and texts that
// could make or break a block marker are handled as before.
TEST_F(HtmlGenTest, RepeatedFramesTakeEachPagesTexts)
{
  set("SEARCHENGINE", false);
  // With search off, the first block vanishes and the second leaves the depth. The line of two
  // blanks is dropped in each expected text, which shows that blank lines are removed here too.
  const char *tmpl = "<title>$title</title>\n  \n<!--BEGIN SEARCHENGINE-->s<!--END SEARCHENGINE-->"
                     "<!--BEGIN !SEARCHENGINE-->$relpath^<!--END !SEARCHENGINE-->|$navpath|$title\n";
  struct Case
  {
    // Row D brings block markers in through the navigation path: they are resolved like those of
    // the template, so with search off the x disappears. The row with an empty title keeps $title
    // in both places, and a title of blanks is still a title.
    const char *title, *relPath, *navPath, *expected;
  } cases[] = {
      {"A", "", "<li>$relpath^n</li>", "<title>A</title>\n|<li>n</li>|A\n"},
      {"B", "../", "<li>$relpath^n</li>", "<title>B</title>\n../|<li>../n</li>|B\n"},
      {"C", "", "", "<title>C</title>\n||C\n"},
      {"\001T", "", "", "<title>\001T</title>\n||\001T\n"},
      {"D", "", "<!--BEGIN SEARCHENGINE-->x<!--END SEARCHENGINE-->", "<title>D</title>\n||D\n"},
      {"", "", "", "<title>$title</title>\n||$title\n"},
      {"  ", "../", "", "<title>  </title>\n../||  \n"},
  };
  // The second round asks again for template and depth pairs that were used before, with other
  // pages in between. A title or path kept from an earlier page would show up here.
  for (int round = 0; round < 2; round++)
    for (const Case &c : cases)
      EXPECT_EQ(c.expected, s(substituteHtmlKeywords(tmpl, c.title, c.relPath, c.navPath))) << c.title;
}

// Texts the writer itself inserts may carry $relpath^ and get it resolved, unlike the option
// values and titles of the first test, which are copied as they are.
TEST_F(HtmlGenTest, InsertedTextsOfOurOwnGetThePageRelPath)
{
  set("GENERATE_TREEVIEW", true);
  set("HTML_EXTRA_STYLESHEET", "/some/dir/extra.css");
  // The extra style sheet is given with a directory but linked by its file name, so
  // "/some/dir/extra.css" becomes "../../extra.css" on a page two levels down.
  std::string h = header("T", "../../", "$treeview\n$extrastylesheet");
  EXPECT_NE(std::string::npos, h.find("<link href=\"../../navtree.css\""));
  EXPECT_NE(std::string::npos, h.find("src=\"../../navtree.js\""));
  EXPECT_NE(std::string::npos, h.find("<link href=\"../../extra.css\" rel=\"stylesheet\" type=\"text/css\"/>"));
  EXPECT_EQ(std::string::npos, h.find("$relpath"));
  EXPECT_EQ("<li><a href=\"../../index.html\">x</a></li>",
            s(substituteHtmlKeywords("$navpath", "T", "../../", "<li><a href=\"$relpath^index.html\">x</a></li>")));
}

TEST_F(HtmlGenTest, BlocksStayOrGoByTheirNameAndForm)
{
  // A true flag keeps the contents of the X form and drops the !X form, and a false one does the
  // reverse. For blocks that are kept, the two markers still go.
  struct Case
  {
    // A BEGIN pairs with the next END of the same form. In the row with two BEGIN markers the cut
    // therefore runs from the first BEGIN to the sole END, taking b, the inner marker and c along,
    // which leaves "ad".
    const char *tmpl;
    bool enable;
    const char *expected;
  } cases[] = {
      {"a<!--BEGIN X-->b<!--END X-->c", true, "abc"},
      {"a<!--BEGIN X-->b<!--END X-->c", false, "ac"},
      {"a<!--BEGIN !X-->b<!--END !X-->c", true, "ac"},
      {"a<!--BEGIN !X-->b<!--END !X-->c", false, "abc"},
      {"a<!--BEGIN X-->b<!--END X-->c<!--BEGIN X-->d<!--END X-->e", false, "ace"},
      {"a<!--BEGIN X-->b<!--END X-->c<!--BEGIN !X-->d<!--END !X-->e", true, "abce"},
      {"a<!--BEGIN X-->b<!--BEGIN X-->c<!--END X-->d", false, "ad"}, // blocks of one name do not nest
      {"a<!--BEGIN X-->b no end", false, "a<!--BEGIN X-->b no end"}, // the rest stays, marker included
      {"a<!--END X-->b", false, "a<!--END X-->b"},
      {"<!--BEGIN XY-->k<!--END XY-->", false, "<!--BEGIN XY-->k<!--END XY-->"}, // another name
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(c.expected, s(selectBlock(c.tmpl, "X", c.enable))) << c.tmpl << " " << c.enable;
  }
  // A null begin marker means there is nothing to cut, and the text comes back unchanged.
  // Otherwise the cut takes both markers along, so "a[1]" becomes "a".
  EXPECT_EQ("abc", s(clearBlock("abc", 0, "x")));
  EXPECT_EQ("a", s(clearBlock("a[1]", "[", "]")));
}

TEST_F(HtmlGenTest, NestedBlocksOfOtherNamesResolveInTheirOwnTurn)
{
  // The inner block sits inside the outer one. Search off removes both; search on with no project
  // name keeps the s but drops the n; with both set the result is "sn" and the !PROJECT_NAME block
  // goes.
  const char *tmpl =
      "<!--BEGIN SEARCHENGINE-->s<!--BEGIN PROJECT_NAME-->n<!--END PROJECT_NAME--><!--END SEARCHENGINE-->|"
      "<!--BEGIN !PROJECT_NAME-->none<!--END !PROJECT_NAME-->";
  set("PROJECT_NAME", "");
  EXPECT_EQ("|none", header("T", "", tmpl));
  set("SEARCHENGINE", true);
  EXPECT_EQ("s|none", header("T", "", tmpl));
  set("PROJECT_NAME", "P");
  EXPECT_EQ("sn|", header("T", "", tmpl));
}

TEST_F(HtmlGenTest, RemoveEmptyLinesDropsOnlyBlankLines)
{
  // A line is dropped when it holds nothing but blanks and tabs and has a line end on both sides.
  // In "\n\n" the first line has none before it and stays while the second goes, giving "\n".
  // Blanks at the ends of lines with text are kept.
  struct Case
  {
    const char *in, *out;
  } cases[] = {
      {"a\n\nb\n", "a\nb\n"},
      {"a\n \t \n\t\nb", "a\nb"},
      {"a\n  b\n", "a\n  b\n"},
      {"\na\n", "\na\n"}, // a blank first line stays
      {"a\n  ", "a\n  "}, // and so does a blank last line without a line end
      {"a\n\n\n\n", "a\n"},
      {"\n\n", "\n"},
      {"a \n \nb \n\t", "a \nb \n\t"},
      {"no line end", "no line end"},
  };
  for (const Case &c : cases) EXPECT_EQ(c.out, s(removeEmptyLines(c.in))) << c.in;
}

TEST_F(HtmlGenTest, MathJaxScriptPathFollowsRelPathRules)
{
  set("USE_MATHJAX", true);
  // The set helpers cover bool and string options, so the list is extended directly and the change
  // announced by hand. The set call in the loop then resets the generator's state before each
  // page.
  Config_getList("MATHJAX_EXTENSIONS").append("TeX/AMSmath");
  Config::optionsChanged();
  struct Case
  {
    // A relative path gets the page's depth in front and a slash at the end unless it has one:
    // "../mathjax" at "../../" becomes "../../../mathjax/". A full URL gets just the slash, and an
    // empty option leaves the depth alone.
    const char *option, *expectedPath;
  } cases[] = {
      {"../mathjax", "../../../mathjax/"},
      {"../mathjax/", "../../../mathjax/"},
      {"https://cdn.example/mj", "https://cdn.example/mj/"},
      {"", "../../"},
  };
  for (const Case &c : cases)
  {
    set("MATHJAX_RELPATH", c.option);
    std::string h = header("T", "../../", "$mathjax");
    EXPECT_NE(std::string::npos, h.find(std::string("<script src=\"") + c.expectedPath + "MathJax.js\"></script>"))
        << c.option << "\n"
        << h;
    // Extensions are configured without a suffix; ".js" is added on output, and they follow the
    // built-in tex2jax.js.
    EXPECT_NE(std::string::npos, h.find("extensions: [\"tex2jax.js\", \"TeX/AMSmath.js\"],")) << h;
    EXPECT_NE(std::string::npos, h.find("jax: [\"input/TeX\",\"output/HTML-CSS\"],")) << h;
  }
}

TEST_F(HtmlGenTest, OpenSearchTitleIsEscapedProjectName)
{
  set("SEARCHENGINE", true);
  set("SERVER_BASED_SEARCH", true);
  set("PROJECT_NAME", "A&B \"<x>\"");
  // The project name ends up inside a quoted attribute, so its quotes must be escaped along with &
  // and the angle brackets, or the attribute would end early.
  std::string h = header("T", "../", "$search");
  EXPECT_NE(std::string::npos, h.find("<link rel=\"search\" href=\"../search-opensearch.php?v=opensearch.xml\" "
                                      "type=\"application/opensearchdescription+xml\" "
                                      "title=\"A&amp;B &quot;&lt;x&gt;&quot;\"/>"))
      << h;
  set("PROJECT_NAME", "");
  // An empty project name falls back to "Lumenta", so the link does not end up with an empty
  // title.
  EXPECT_NE(std::string::npos, header("T", "", "$search").find("title=\"Lumenta\"/>"));
}

// The default header and footer as a page without search, tree view or
// logo gets them.
TEST_F(HtmlGenTest, DefaultHeaderAndFooterGoldens)
{
  set("PROJECT_NAME", "Proj");
  set("PROJECT_NUMBER", "2.0");
  // The header is compared as a whole, so a marker left from a dropped block or a stray blank line
  // fails the test. A title of T becomes "Proj: T" because a project name is set, and the links
  // carry the depth "../".
  const char *expectedHeader = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
                               "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
                               "<head>\n"
                               "<meta http-equiv=\"Content-Type\" content=\"text/xhtml;charset=UTF-8\"/>\n"
                               "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=9\"/>\n"
                               "<meta name=\"generator\" content=\"Lumenta 1.8.4\"/>\n"
                               "<title>Proj: T</title>\n"
                               "<link href=\"../tabs.css\" rel=\"stylesheet\" type=\"text/css\"/>\n"
                               "<script type=\"text/javascript\" src=\"../jquery.js\"></script>\n"
                               "<script type=\"text/javascript\" src=\"../dynsections.js\"></script>\n"
                               "<link href=\"../lumenta.css\" rel=\"stylesheet\" type=\"text/css\" />\n"
                               "</head>\n"
                               "<body>\n"
                               "<div id=\"top\"><!-- do not remove this div, it is closed by lumenta! -->\n"
                               "<div id=\"titlearea\">\n"
                               "<table cellspacing=\"0\" cellpadding=\"0\">\n"
                               " <tbody>\n"
                               " <tr style=\"height: 56px;\">\n"
                               "  <td style=\"padding-left: 0.5em;\">\n"
                               "   <div id=\"projectname\">Proj\n"
                               "   &#160;<span id=\"projectnumber\">2.0</span>\n"
                               "   </div>\n"
                               "  </td>\n"
                               " </tr>\n"
                               " </tbody>\n"
                               "</table>\n"
                               "</div>\n"
                               "<!-- end header part -->\n";
  EXPECT_EQ(expectedHeader, header("T", "../"));

  const char *expectedFooter = "<!-- start footer part -->\n"
                               "<hr class=\"footer\"/><address class=\"footer\"><small>\n"
                               "Generated by &#160;<a href=\"https://lumenta.org/\">\n"
                               "<img class=\"footer\" src=\"../lumenta.png\" alt=\"lumenta\"/>\n"
                               "</a> 1.8.4\n"
                               "</small></address>\n"
                               "</body>\n"
                               "</html>\n";
  EXPECT_EQ(expectedFooter, s(substituteHtmlKeywords(resource("html/footer.html").c_str(), "T", "../", "")));

  set("GENERATE_TREEVIEW", true);
  // With the tree view on, the footer takes its other form: the navigation path becomes a list
  // entry ahead of the "Generated by" entry, and the ruled address block is gone.
  std::string tree = s(substituteHtmlKeywords(resource("html/footer.html").c_str(), "T", "", "<li>path</li>"));
  EXPECT_NE(std::string::npos, tree.find("<div id=\"nav-path\" class=\"navpath\">"));
  EXPECT_NE(std::string::npos, tree.find("    <li>path</li>\n    <li class=\"footer\">Generated by\n"));
  EXPECT_EQ(std::string::npos, tree.find("<hr class=\"footer\"/>"));
}

TEST_F(HtmlGenTest, SearchBoxesAreTheFixedTexts)
{
  // The first argument picks the server form over the script form, the second is the page's depth,
  // and the third asks for the opening part alone.
  std::string client = s(getSearchBox(false, "../", false));
  // Counting line ends guards the overall shape, while the checks below pin down single lines. The
  // blank before some line ends belongs to the text.
  EXPECT_EQ(14, std::count(client.begin(), client.end(), '\n'));
  EXPECT_NE(std::string::npos, client.find("<img id=\"MSearchSelect\" src=\"../search/mag_sel.png\"\n"));
  EXPECT_NE(std::string::npos,
            client.find("<input type=\"text\" id=\"MSearchField\" value=\"Search\" accesskey=\"S\"\n"));
  EXPECT_NE(std::string::npos, client.find("onfocus=\"searchBox.OnSearchFieldFocus(true)\" \n"));

  // The opening part stops right after the image with the form still open, so that the search page
  // can add its own field and close the form.
  std::string open = s(getSearchBox(true, "../", true));
  EXPECT_EQ("        <div id=\"MSearchBox\" class=\"MSearchBoxInactive\">\n"
            "          <div class=\"left\">\n"
            "            <form id=\"FSearchBox\" action=\"../search.php\" method=\"get\">\n"
            "              <img id=\"MSearchSelect\" src=\"../search/mag.png\" alt=\"\"/>\n",
            open);
  std::string full = s(getSearchBox(true, "", false));
  EXPECT_EQ(10, std::count(full.begin(), full.end(), '\n'));
  EXPECT_NE(std::string::npos, full.find("value=\"Search\" size=\"20\" accesskey=\"S\" \n"));
  set("EXTERNAL_SEARCH", true);
  // External search sends the query to search.html where the server form uses search.php.
  EXPECT_NE(std::string::npos, s(getSearchBox(true, "", true)).find("action=\"search.html\""));
}

// ---------------------------------------------------------------------------
// Navigation tabs

// A small navigation tree: main page, classes (class list, class index),
// files (file list).
struct NavTree
{
  // Entries attach themselves to the parent passed to their constructor, and tabs come out in the
  // order of construction. Reordering the lines in the constructor would change the expected rows.
  LayoutNavEntry root;
  LayoutNavEntry *main, *classes, *classList, *classIndex, *files, *fileList;
  // A false flag hides the Classes entry alone. Its two children stay visible, which is the case
  // HiddenParentStillGetsItsSubRow looks at.
  explicit NavTree(bool classesVisible = true)
  {
    main = new LayoutNavEntry(&root, LayoutNavEntry::MainPage, true, "index", "Main Page", "");
    // Classes and Class List share the page annotated, as Files and File List share files. A tab
    // is thus not identified by its page name, and the tests pass the entry and its kind.
    classes = new LayoutNavEntry(&root, LayoutNavEntry::Classes, classesVisible, "annotated", "Classes", "");
    classList = new LayoutNavEntry(classes, LayoutNavEntry::ClassList, true, "annotated", "Class List", "");
    classIndex = new LayoutNavEntry(classes, LayoutNavEntry::ClassIndex, true, "classes", "Class Index", "");
    files = new LayoutNavEntry(&root, LayoutNavEntry::Files, true, "files", "Files", "");
    fileList = new LayoutNavEntry(files, LayoutNavEntry::FileList, true, "files", "File List", "");
  }
};

// Renders the rows for the entry hl. With highlightParent the parent's tab is marked but none in
// the sub-row; without it, the entry's own tab is marked as well.
std::string tabs(LayoutNavEntry *hl, LayoutNavEntry::Kind kind, bool highlightParent, bool search = false,
                 const char *relPath = "")
{
  QGString out;
  {
    // The stream ends with this inner block, before the string is read, so nothing it may still
    // hold is missed.
    FTextStream t(&out);
    renderQuickLinksAsTabs(t, relPath, hl, kind, highlightParent, search);
  }
  // A run that writes nothing can leave the string's data null, which must not reach the
  // std::string constructor.
  return out.data() ? out.data() : "";
}

const char *const row1Start = "  <div id=\"navrow1\" class=\"tabs\">\n    <ul class=\"tablist\">\n";
const char *const row2Start = "  <div id=\"navrow2\" class=\"tabs2\">\n    <ul class=\"tablist\">\n";
const char *const rowEnd = "    </ul>\n  </div>\n";

TEST_F(HtmlGenTest, TabRowsHighlightByItem)
{
  set("SHOW_FILES", true);
  NavTree nav;
  // The first row is the same in both checks below, as the flag changes the sub-row alone. Blanks
  // in titles become &#160; so that a tab does not wrap, and page names get their extension.
  std::string row1Classes = std::string(row1Start) +
                            "      <li><a href=\"index.html\"><span>Main&#160;Page</span></a></li>\n"
                            "      <li class=\"current\"><a href=\"annotated.html\"><span>Classes</span></a></li>\n"
                            "      <li><a href=\"files.html\"><span>Files</span></a></li>\n" +
                            rowEnd;
  // A page of one class: the classes tab is current, the sub-row has none.
  EXPECT_EQ(row1Classes + row2Start +
                "      <li><a href=\"annotated.html\"><span>Class&#160;List</span></a></li>\n"
                "      <li><a href=\"classes.html\"><span>Class&#160;Index</span></a></li>\n" +
                rowEnd,
            tabs(nav.classList, LayoutNavEntry::ClassList, true));
  // The class list page highlights its own tab in the second row.
  EXPECT_EQ(row1Classes + row2Start +
                "      <li class=\"current\"><a href=\"annotated.html\"><span>Class&#160;List</span></a></li>\n"
                "      <li><a href=\"classes.html\"><span>Class&#160;Index</span></a></li>\n" +
                rowEnd,
            tabs(nav.classList, LayoutNavEntry::ClassList, false));
}

TEST_F(HtmlGenTest, QuickLinksMapHighlightedItemsToTabs)
{
  set("SHOW_FILES", true);
  // writeDefaultQuickLinks is not handed a tree as renderQuickLinksAsTabs is, so the layout has to
  // be set up before it is called.
  LayoutDocManager::instance().init();
  struct Case
  {
    HighlightedItem hli;
    // A page of one class marks just the parent tab, while the class list page marks the parent
    // and its own tab. HLI_ClassVisible thus gives "Classes|" and HLI_Annotated gives
    // "Classes|Class&#160;List|".
    const char *currentTabs; // the titles marked current, in row order
  } cases[] = {
      {HLI_ClassVisible, "Classes|"},
      {HLI_Annotated, "Classes|Class&#160;List|"},
      {HLI_Classes, "Classes|Class&#160;Index|"},
      {HLI_FileVisible, "Files|"},
      {HLI_Main, "Main&#160;Page|"},
      {HLI_None, ""}, // the first tab has no sub-entries
  };
  for (const Case &c : cases)
  {
    QGString out;
    {
      FTextStream t(&out);
      writeDefaultQuickLinks(t, true, c.hli, 0, "");
    }
    std::string text = out.data() ? out.data() : "";
    std::string current;
    // Collects the title of each marked tab. The p++ moves past the match just handled; without it
    // the search would find the same entry for ever.
    for (size_t p = 0; (p = text.find("<li class=\"current\">", p)) != std::string::npos; p++)
    {
      // Adding 6 skips "<span>" itself, so b is where the title begins, and the title runs up to
      // the closing tag.
      size_t b = text.find("<span>", p) + 6;
      current += text.substr(b, text.find("</span>", b) - b) + "|";
    }
    EXPECT_EQ(c.currentTabs, current) << c.hli << "\n" << text;
  }
}

// The tabs are worked out once per kind of page and depth; a change of an
// index count or of the depth still shows on the next page.
TEST_F(HtmlGenTest, QuickLinksFollowCountsAndDepth)
{
  LayoutDocManager::instance().init();
  // This local function hides the file's helper of the same name and draws the default layout at a
  // given depth.
  auto tabs = [](const char *relPath) {
    QGString out;
    {
      FTextStream t(&out);
      writeDefaultQuickLinks(t, true, HLI_Main, 0, relPath);
    }
    return std::string(out.data() ? out.data() : "");
  };
  const std::string first = tabs("");
  EXPECT_NE(std::string::npos, first.find("<span>Examples</span>")) << first;
  EXPECT_EQ(first, tabs(""));
  // The count changes without a reset in between, so text kept from the calls above has to be
  // recognised as out of date by the writer itself.
  g_counts[NavExamples] = 0;
  const std::string noExamples = tabs("");
  EXPECT_EQ(std::string::npos, noExamples.find("<span>Examples</span>")) << noExamples;
  const std::string deeper = tabs("../");
  EXPECT_NE(std::string::npos, deeper.find("href=\"../index.html\"")) << deeper;
  // Going back to the first depth must give the tabs without examples again, not those of the
  // deeper page and not the text from before the count changed.
  EXPECT_EQ(noExamples, tabs(""));
}

TEST_F(HtmlGenTest, HiddenParentStillGetsItsSubRow)
{
  NavTree nav(false);
  // The class index is selected while its parent is hidden. The first row then lacks the Classes
  // tab, but the second row must still appear with the class index marked, or the page would lose
  // its sub-tabs.
  std::string text = tabs(nav.classIndex, LayoutNavEntry::ClassIndex, false);
  EXPECT_EQ(std::string::npos, text.find("<span>Classes</span>"));
  EXPECT_NE(std::string::npos, text.find(row2Start));
  EXPECT_NE(std::string::npos, text.find("<li class=\"current\"><a href=\"classes.html\"><span>Class&#160;Index"));
  // Without files counted, the file tabs are absent too.
  g_counts[NavDocumentedHtmlFiles] = 0;
  // The search is for the bare word, so it covers the Files tab and would also find a sub-entry
  // such as Files in another title.
  EXPECT_EQ(std::string::npos, tabs(nav.classIndex, LayoutNavEntry::ClassIndex, false).find("Files"));
}

TEST_F(HtmlGenTest, SearchItemBelongsToTheFirstRow)
{
  NavTree nav;
  set("SEARCHENGINE", true);
  // With script-based search the box is the last entry of the first row, and the row is closed
  // behind it.
  std::string client = tabs(nav.main, LayoutNavEntry::MainPage, false, false, "../");
  EXPECT_NE(std::string::npos, client.find("      <li>\n        <div id=\"MSearchBox\""));
  EXPECT_NE(std::string::npos, client.find("</div>\n      </li>\n    </ul>\n  </div>\n"));
  EXPECT_NE(std::string::npos, client.find("src=\"../search/close.png\""));

  set("SERVER_BASED_SEARCH", true);
  // On the search page itself the text must stop after the image. The check below takes the size,
  // less the position of the image, less the image's length; 0 means nothing follows it.
  std::string page = tabs(nav.main, LayoutNavEntry::MainPage, false, true);
  // The search page completes the form and the row itself.
  EXPECT_EQ(0u, page.size() - page.rfind("<img id=\"MSearchSelect\" src=\"search/mag.png\" alt=\"\"/>\n") -
                    std::string("<img id=\"MSearchSelect\" src=\"search/mag.png\" alt=\"\"/>\n").size());
  // A sub-row is always closed.
  std::string sub = tabs(nav.classList, LayoutNavEntry::ClassList, false, true);
  // The last row end must lie exactly its own length before the end of the text, which means the
  // text finishes with it.
  EXPECT_EQ(sub.size() - std::string(rowEnd).size(), sub.rfind(rowEnd));
}

TEST_F(HtmlGenTest, TreeFormKeepsAbsoluteUrls)
{
  NavTree nav;
  // The constructor attaches the entry to the root, so the returned pointer is not needed.
  new LayoutNavEntry(&nav.root, LayoutNavEntry::User, true, "https://example.org/x", "Ext Site", "");
  QGString out;
  {
    FTextStream t(&out);
    // The tree form nests the children as inner lists in place of a second row. Page names get
    // depth and extension, whereas an absolute address must be left as it is, since a prefix would
    // break the link.
    renderQuickLinksAsTree(t, "../../", &nav.root);
  }
  std::string text = out.data();
  EXPECT_NE(std::string::npos, text.find("<li><a href=\"https://example.org/x\"><span>Ext&#160;Site</span></a>\n"));
  EXPECT_NE(std::string::npos,
            text.find("<ul><li><a href=\"../../index.html\"><span>Main&#160;Page</span></a>\n</li>"));
  EXPECT_NE(std::string::npos, text.find("<li><a href=\"../../annotated.html\"><span>Classes</span></a>\n<ul>"));
}

// ---------------------------------------------------------------------------
// Set-up files and the page frame

TEST_F(HtmlGenTest, SetUpWritesTheFixedFiles)
{
  HtmlGenerator::init();
  HtmlGenerator::writeTabData();
  HtmlGenerator gen;
  // The style information is written in parts: part 1 must not produce the style sheet, and part 0
  // does.
  gen.writeStyleInfo(1);
  EXPECT_FALSE(exists(at(dir, "lumenta.css")));
  gen.writeStyleInfo(0);

  for (const char *f : {"tabs.css", "jquery.js", "dynsections.js", "lumenta.css", "nav_g.png", "tab_a.png", "tab_b.png",
                        "tab_h.png", "tab_s.png", "nav_h.png", "nav_f.png", "bc_s.png", "lumenta.png", "closed.png",
                        "open.png", "bdwn.png", "sync_on.png", "sync_off.png"})
  {
    EXPECT_TRUE(exists(at(dir, f))) << f;
  }
  // The pan and zoom script belongs to INTERACTIVE_SVG, which this test leaves alone.
  EXPECT_FALSE(exists(at(dir, "svgpan.js")));
  std::string css = readFile(at(dir, "lumenta.css"));
  EXPECT_EQ(0u, css.find("/* The standard CSS for lumenta 1.8.4 */\n"));
  // The ## marks in the built-in sheets are replaced when they are written, and one left over
  // would make the rule invalid CSS.
  EXPECT_EQ(std::string::npos, css.find("##"));
  std::string tabsCss = readFile(at(dir, "tabs.css"));
  EXPECT_EQ(std::string::npos, tabsCss.find("##"));
  EXPECT_NE(std::string::npos, tabsCss.find(".tablist li.current a {\n    background-image: url('tab_a.png');"));
  // Scripts are registered through addStyleSheetFile as well. The comparison covers the order and
  // shows that each file is registered once.
  EXPECT_EQ(
      (std::vector<std::string>{"idx: addStyleSheetFile(\"tabs.css\")", "idx: addStyleSheetFile(\"jquery.js\")",
                                "idx: addStyleSheetFile(\"dynsections.js\")", "idx: addStyleSheetFile(\"lumenta.css\")"}),
      registered("addStyleSheetFile"));
  EXPECT_EQ(1u, registered("addImageFile(\"nav_g.png\")").size());
  // Without the tree view the script file holds the core alone; the next test covers the larger
  // file.
  EXPECT_EQ(readFile(at(dir, "jquery.js")), resource("html/jquery_core.js"));

  // The style sheet written for the user is the same text.
  std::string userCss = at(dir, "user.css");
  QFile f(userCss.c_str());
  ASSERT_TRUE(f.open(IO_WriteOnly));
  HtmlGenerator::writeStyleSheetFile(f);
  f.close();
  EXPECT_EQ(css, readFile(userCss));
}

TEST_F(HtmlGenTest, TreeViewJqueryCarriesThePlugins)
{
  set("GENERATE_TREEVIEW", true);
  HtmlGenerator::init();
  std::string js = readFile(at(dir, "jquery.js"));
  // The core has to come first because the plug-ins attach themselves to the jQuery object when
  // they are loaded.
  EXPECT_EQ(resource("html/jquery_core.js") + resource("html/jquery_ui.js") + resource("html/jquery_scrollto.js"), js);
  EXPECT_NE(std::string::npos, js.find("$.fn.hashchange"));
  // The checks from here on need the real library text, which a build without the packages lacks.
  // The order and hashchange checks above hold either way, so they run before the skip.
  if (resource("html/jquery_core.js").find("was not available") != std::string::npos)
    GTEST_SKIP() << "the script packages were not fetched (scripts/install-deps.sh)";
  EXPECT_NE(std::string::npos, js.find("jQuery JavaScript Library v1.7.2"));
  EXPECT_NE(std::string::npos, js.find("$.widget(\"ui.resizable\""));
  EXPECT_NE(std::string::npos, js.find("$scrollTo"));
  EXPECT_NE(std::string::npos, js.find("Permission is hereby granted")); // the licence notices
  // A page has no require function, so the lines that load jquery that way in the packages must
  // not end up in the joined script.
  EXPECT_EQ(std::string::npos, js.find("require('jquery')\n;(function"));
  EXPECT_EQ(std::string::npos, js.find("var jQuery = require('jquery');\n\n/*!\n * jQuery UI Core"));
}

TEST_F(HtmlGenTest, SearchDataByKindOfSearch)
{
  // The test makes the search directory itself before writeSearchData fills it.
  mkdir(at(dir, "search").c_str(), 0755);
  set("DISABLE_INDEX", true);
  HtmlGenerator::writeSearchData(at(dir, "search").c_str());
  for (const char *f : {"mag_sel.png", "search_l.png", "search_m.png", "search_r.png", "close.png", "search.css"})
    EXPECT_TRUE(exists(at(dir, std::string("search/") + f))) << f;
  std::string css = readFile(at(dir, "search/search.css"));
  // With DISABLE_INDEX there is no tab row to line up with, and the sheet has a margin of 0px
  // where 8px would otherwise be used.
  EXPECT_NE(std::string::npos, css.find("margin-top: 0px;"));
  EXPECT_EQ(std::string::npos, css.find("margin-top: 8px;"));
  EXPECT_EQ(resource("html/search/close.png"), readFile(at(dir, "search/close.png")));
  // by the names the pages use, relative to the HTML output
  EXPECT_EQ(6u, registered("(\"search/").size());
  // Names are registered relative to the HTML output, so a leading slash would point outside it.
  EXPECT_TRUE(registered("\"/search/").empty());

  ScratchDir other;
  mkdir(at(other, "search").c_str(), 0755);
  set("HTML_OUTPUT", other.path().c_str());
  Config::optionsChanged();
  resetHtmlGenState();
  // This write bypasses set, so the change is announced on the next line before the search data is
  // written.
  Config_getBool("SERVER_BASED_SEARCH") = true;
  Config::optionsChanged();
  HtmlGenerator::writeSearchData(at(other, "search").c_str());
  // The server form has a single plain image, where the script form has the one for choosing a
  // category and the one for closing.
  EXPECT_TRUE(exists(at(other, "search/mag.png")));
  EXPECT_FALSE(exists(at(other, "search/mag_sel.png")));
  EXPECT_FALSE(exists(at(other, "search/close.png")));
}

TEST_F(HtmlGenTest, UnwritableFilesAreReportedAndNotRegistered)
{
  mkdir(at(dir, "search").c_str(), 0755);
  // A directory in the file's place makes opening for writing fail even for the superuser, for
  // whom permission bits would not do.
  for (const char *blocker : {"jquery.js", "dynsections.js", "tabs.css", "search/mag_sel.png", "search/search.css"})
    mkdir(at(dir, blocker).c_str(), 0755); // a directory where the file goes
  testing::internal::CaptureStderr();
  HtmlGenerator::init();
  HtmlGenerator::writeTabData();
  HtmlGenerator::writeSearchData(at(dir, "search").c_str());
  std::string errors = testing::internal::GetCapturedStderr();
  // A directory at the name is refused by the full name, and only once.
  for (const std::string &name : {at(dir, "jquery.js"), at(dir, "dynsections.js"), at(dir, "tabs.css"),
                                  at(dir, "search/mag_sel.png"), at(dir, "search/search.css")})
  {
    EXPECT_NE(std::string::npos, errors.find("Error: Cannot write " + name + ": it is not a regular file\n")) << errors;
  }
  // The refusal above must be the sole report; a second, more general message for the same file
  // would be noise.
  EXPECT_EQ(std::string::npos, errors.find("Warning: Cannot open file")) << errors;
  // An unwritten file must not be registered, or the indexes would list something that does not
  // exist.
  EXPECT_TRUE(registered("tabs.css").empty());
  EXPECT_TRUE(registered("jquery.js").empty());
  EXPECT_TRUE(registered("dynsections.js").empty());
  EXPECT_TRUE(registered("mag_sel.png").empty());
  EXPECT_TRUE(registered("search.css").empty());
  // This file was not blocked, so it shows that one failure does not stop the files after it.
  EXPECT_EQ(1u, registered("search_l.png").size());
}

TEST_F(HtmlGenTest, PageFrameWritesHeadTabsAndFooter)
{
  set("PROJECT_NAME", "Proj");
  set("SEARCHENGINE", true);
  LayoutDocManager::instance().init();
  HtmlGenerator::init();
  HtmlGenerator gen;
  // The name comes without an extension and gets one. The call for other.html further down shows
  // that an extension already there is not added twice.
  gen.startFile("page", 0, "T");
  EXPECT_EQ("page.html", s(gen.pageFile()));
  EXPECT_EQ("", s(gen.pageRelPath()));
  EXPECT_EQ(0, gen.sectionCount());
  // The calls from here on follow the order of the parts in a page. endQuickIndices closes the top
  // division that the header opened, so it has to come after the tabs and before the contents.
  gen.writeQuickLinks(true, HLI_Main, "page");
  gen.endQuickIndices();
  gen.writeSplitBar("page");
  gen.writeSearchInfo();
  gen.startContents();
  gen.endContents();
  gen.writeFooter("");
  gen.endFile();

  std::string page = readFile(at(dir, "page.html"));
  for (const char *part :
       {"<meta name=\"generator\" content=\"Lumenta 1.8.4\"/>\n", "<title>Proj: T</title>\n",
        "<!-- end header part -->\n<!-- Generated by Lumenta 1.8.4 -->\n<script type=\"text/javascript\">\n"
        "var searchBox = new SearchBox(\"searchBox\", \"search\",false,'Search');\n</script>\n",
        "<li class=\"current\"><a href=\"index.html\"><span>Main&#160;Page</span></a></li>", "</div><!-- top -->\n",
        "<div id=\"MSearchSelectWindow\"\n",
        "<div class=\"contents\">\n</div><!-- contents -->\n<!-- start footer part -->\n"})
  {
    EXPECT_NE(std::string::npos, page.find(part)) << part;
  }
  // Header and footer leave no blank lines (the search windows have theirs).
  EXPECT_EQ(std::string::npos, page.substr(0, page.find("<!-- window showing")).find("\n\n"));
  EXPECT_EQ(std::string::npos, page.substr(page.find("<!-- start footer part -->")).find("\n\n"));
  // Subtracting 16 from a smaller size would wrap round, so the test stops here if the page is too
  // short. The closing text is 16 characters: 8 for each of its two lines.
  ASSERT_GT(page.size(), 16u);
  EXPECT_EQ("</body>\n</html>\n", page.substr(page.size() - 16));
  EXPECT_EQ((std::vector<std::string>{"idx: addIndexFile(\"page.html\")"}), registered("addIndexFile"));

  gen.startFile("other.html", 0, "U");
  EXPECT_EQ("other.html", s(gen.pageFile()));
  gen.endFile();
}

TEST_F(HtmlGenTest, UserHeaderInSubdirectoryPage)
{
  set("PROJECT_NAME", "Proj");
  set("CREATE_SUBDIRS", true);
  set("HTML_HEADER", dir.file("h.html", "$title|$projectname|$relpath^").c_str());
  set("HTML_FOOTER", dir.file("f.html", "<!--BEGIN !PROJECT_NAME-->x<!--END !PROJECT_NAME-->$relpath$\n").c_str());
  HtmlGenerator::init();
  HtmlGenerator gen;
  // Two directories in the name give a depth of "../../". The test does not create them itself, so
  // the calls above and here must.
  gen.startFile("d1/d2a/page", 0, "T");
  EXPECT_EQ("../../", s(gen.pageRelPath()));
  // The code generator writes links of its own and needs the same depth as the page, or links in
  // source fragments would point elsewhere.
  EXPECT_EQ("../../", s(gen.codeGenerator().relativePath()));
  gen.writeFooter("");
  gen.endFile();
  // The header file has no line end, so one is added before the generator line. The footer's
  // !PROJECT_NAME block is gone because a name is set, which leaves just the depth.
  EXPECT_EQ("T|Proj|../../\n<!-- Generated by Lumenta 1.8.4 -->\n../../\n", readFile(at(dir, "d1/d2a/page.html")));
}

TEST_F(HtmlGenTest, SplitBarOnlyWithTreeView)
{
  EXPECT_EQ("", s(HtmlGenerator::writeSplitBarAsString("page", "../")));
  set("GENERATE_TREEVIEW", true);
  std::string bar = s(HtmlGenerator::writeSplitBarAsString("page", "../"));
  EXPECT_EQ(0u, bar.find("<div id=\"side-nav\" class=\"ui-resizable side-nav-resizable\">\n"));
  EXPECT_NE(std::string::npos, bar.find("$(document).ready(function(){initNavTree('page.html','../');});\n"));
  // The bar ends by opening the content division, whose text is 23 characters long with its line
  // end; later output goes inside it.
  EXPECT_EQ(bar.size() - 23, bar.rfind("<div id=\"doc-content\">\n"));
}

// ---------------------------------------------------------------------------
// Search pages

// Runs `php -l` on a file; the result is empty when it passed, else the
// checker's report. Null when php is not installed.
const char *phpMissing = "php missing";
// Without php the result is the text of phpMissing, so callers must compare with that before they
// take a non-empty result for a report.
std::string phpLint(const std::string &file)
{
  if (system("command -v php >/dev/null 2>&1") != 0) return phpMissing;
  std::string cmd = "php -l '" + file + "' 2>&1";
  FILE *p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[256];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  int rc = p ? pclose(p) : -1;
  return rc == 0 ? std::string() : out;
}

TEST_F(HtmlGenTest, ServerSearchPagesArePhpWithEscapedValues)
{
  set("SEARCHENGINE", true);
  set("SERVER_BASED_SEARCH", true);
  set("GENERATE_TREEVIEW", true);
  set("PROJECT_NAME", "My \"$x\" \\ {${system('id')}}");
  // The project name set above mixes quotes, a backslash and PHP's expansion forms, since it ends
  // up both in a PHP string and in an HTML title, with different escaping in each.
  mkdir(at(dir, "search").c_str(), 0755);
  LayoutDocManager::instance().init();
  HtmlGenerator::init();
  HtmlGenerator::writeSearchPage();

  std::string config = readFile(at(dir, "search-config.php"));
  EXPECT_EQ(0u, config.find("<?php\n\n$config = array(\n"));
  // PHP expands $x and {${...}} inside double quotes, so each dollar sign, quote and backslash in
  // the name needs a backslash in front. Unescaped, the name would be evaluated when the file is
  // loaded.
  EXPECT_NE(std::string::npos, config.find("  'PROJECT_NAME' => \"My \\\"\\$x\\\" \\\\ {\\${system('id')}}\",\n"));
  EXPECT_NE(std::string::npos, config.find("  'GENERATE_TREEVIEW' => true,\n  'DISABLE_INDEX' => false,\n"));
  // The $num is escaped too, so the script receives the message with the word $num still in it and
  // not the value of a variable.
  EXPECT_NE(
      std::string::npos,
      config.find("    2 => \"Found <b>\\$num</b> documents matching your query. Showing best matches first.\",\n"));
  EXPECT_NE(std::string::npos,
            config.find("'split_bar' => \"<div id=\\\"side-nav\\\" class=\\\"ui-resizable side-nav-resizable\\\">\\n"));
  EXPECT_EQ(std::string::npos, config.find("<script language"));
  // PHP swallows one line end directly after the closing tag. Further text there would be sent as
  // output by a script that includes this file.
  EXPECT_EQ("?>\n", config.substr(config.size() - 3));

  std::string page = readFile(at(dir, "search.php"));
  // The image with the open form is followed at once by the PHP block, so what main prints comes
  // next, inside the form.
  EXPECT_NE(std::string::npos, page.find("var searchBox = new SearchBox(\"searchBox\", \"search\",false,'Search');\n"));
  EXPECT_NE(std::string::npos, page.find("<img id=\"MSearchSelect\" src=\"search/mag.png\" alt=\"\"/>\n"
                                         "<?php\nrequire_once \"search-functions.php\";\nmain();\n?>\n"
                                         "</div><!-- doc-contents -->\n<!-- start footer part -->\n"));
  // The page's title escapes the name; the search description is its link.
  EXPECT_NE(std::string::npos, page.find("<title>My &quot;$x&quot; \\ {${system(&#39;id&#39;)}}: Search</title>"))
      << page.substr(0, 600);
  for (const char *f : {"search-functions.php", "search-opensearch.php", "search/search.js"})
    EXPECT_TRUE(exists(at(dir, f))) << f;

  // The text checks cannot tell whether the files parse, so php itself is asked. This stands last
  // because the skip leaves the test, and the checks above should count even without php.
  for (const char *f : {"search-config.php", "search-functions.php", "search-opensearch.php", "search.php"})
  {
    std::string lint = phpLint(at(dir, f));
    if (lint == phpMissing) GTEST_SKIP() << "php is not installed: the PHP files were not checked";
    EXPECT_EQ("", lint) << f;
  }
}

TEST_F(HtmlGenTest, ExternalSearchPageAndScript)
{
  set("SEARCHENGINE", true);
  set("SERVER_BASED_SEARCH", true);
  set("EXTERNAL_SEARCH", true);
  Config_getString("SEARCHENGINE_URL") = "http://127.0.0.1/q\"x";
  Config::optionsChanged();
  QStrList &maps = Config_getList("EXTRA_SEARCH_MAPPINGS");
  // Blanks around both halves are trimmed, so this entry becomes "tagA": "../a/html". Entries
  // without an equals sign or without a name before it are left out of the map.
  maps.append(" tagA = ../a/html ");
  maps.append("noequals");
  maps.append("=nothing");
  maps.append("tagB=b");
  Config::optionsChanged();
  mkdir(at(dir, "search").c_str(), 0755);
  LayoutDocManager::instance().init();
  HtmlGenerator::init();
  HtmlGenerator::writeExternalSearchPage();

  std::string page = readFile(at(dir, "search.html"));
  // Unlike search.php, this page has no server code to complete the form, so the field must follow
  // the image in the file itself.
  EXPECT_NE(std::string::npos, page.find("action=\"search.html\" method=\"get\">\n"
                                         "              <img id=\"MSearchSelect\" src=\"search/mag.png\" alt=\"\"/>\n"
                                         "            <input type=\"text\" id=\"MSearchField\" name=\"query\""));
  EXPECT_NE(std::string::npos, page.find("      </li>\n    </ul>\n  </div>\n</div>\n<div class=\"header\">\n"));
  EXPECT_NE(std::string::npos, page.find("<div id=\"searchresults\"></div>\n</div>\n<!-- start footer part -->"));
  EXPECT_EQ(std::string::npos, page.find("doc-contents"));

  std::string js = readFile(at(dir, "search/search.js"));
  EXPECT_EQ(0u, js.find("var searchResultsText=[\"Sorry, no documents matching your query.\","));
  // The address becomes a JavaScript string, so its quote is escaped; otherwise the string would
  // end in the middle.
  EXPECT_NE(std::string::npos, js.find("var serverUrl=\"http://127.0.0.1/q\\\"x\";\n"));
  // No comma follows the last entry, and the two skipped mappings leave no gap.
  EXPECT_NE(std::string::npos, js.find("var tagMap = {\n  \"tagA\": \"../a/html\",\n  \"tagB\": \"b\"\n};\n\n"));
  EXPECT_NE(std::string::npos, js.find("function searchFor(query, page, count)"));
  EXPECT_NE(std::string::npos, js.find("    searchFor(query,0,20);\n"));
}

TEST_F(HtmlGenTest, SearchScriptThatCannotBeWrittenIsAnError)
{
  // The script and the page are blocked by directories, while the configuration file is left free
  // so that the end of the test can show it is still written.
  mkdir(at(dir, "search").c_str(), 0755);
  mkdir(at(dir, "search/search.js").c_str(), 0755);
  mkdir(at(dir, "search.php").c_str(), 0755);
  // Runs before the capture starts, so the text examined below comes from writeSearchPage alone.
  HtmlGenerator::init();
  testing::internal::CaptureStderr();
  HtmlGenerator::writeSearchPage();
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos,
            errors.find("Cannot write " + at(dir, "search/search.js") + ": it is not a regular file"))
      << errors;
  EXPECT_NE(std::string::npos, errors.find("Cannot write " + at(dir, "search.php") + ": it is not a regular file"))
      << errors;
  EXPECT_TRUE(exists(at(dir, "search-config.php")));
}

// ---------------------------------------------------------------------------
// The scripts in a browser

// Stand-ins for the navigation tree's scripts, using the plug-ins as it does.
const char *const navTreeStub = "function initResizable() { $('#side-nav').resizable({ handles: 'e' }); }\n"
                                "function resizeHeight() { window.lumentaResized = true; }\n"
                                "function initNavTree(file, relpath) {\n"
                                "  $(window).hashchange(function() { window.lumentaHash = location.hash; });\n"
                                "  $('#nav-tree').scrollTo(0, 0);\n"
                                "}\n";

// Inserted into the page as a section to fold and a function that returns a list of complaints,
// empty when everything worked. The hash is set before the handler is fired by hand, so the stub
// must have recorded "#x". The section starts opened, so one toggle has to hide its contents and
// switch the image to closed.png.
const char *const pageChecks =
    "<div id=\"sec\" class=\"dynheader opened\"><img id=\"sec-trigger\" src=\"open.png\"/></div>\n"
    "<div id=\"sec-summary\" style=\"display:none\">s</div><div id=\"sec-content\">c</div>\n"
    "<script type=\"text/javascript\">\n"
    "window.lumentaChecks = function() {\n"
    "  var f = [];\n"
    "  if (!$.fn.resizable || !$('#side-nav').hasClass('ui-resizable')) f.push('resizable not applied');\n"
    "  if (typeof $.scrollTo !== 'function' || typeof $.fn.scrollTo !== 'function') f.push('scrollTo missing');\n"
    "  if (!window.lumentaResized) f.push('$(window).load handler not run');\n"
    "  location.hash = '#x'; $(window).hashchange();\n"
    "  if (window.lumentaHash !== '#x') f.push('hashchange handler not run');\n"
    "  toggleVisibility(document.getElementById('sec'));\n"
    "  if ($('#sec-content').is(':visible') || !$('#sec').hasClass('closed')) f.push('section not folded');\n"
    "  if ($('#sec-trigger').attr('src') !== 'closed.png') f.push('trigger ' + $('#sec-trigger').attr('src'));\n"
    "  return f;\n"
    "};\n"
    "</script>\n";

TEST_F(HtmlGenTest, TreeViewPageRunsInBrowserWithoutScriptErrors)
{
  // Each missing tool gets its own skip text, so the test log says what to install. These tests
  // come first, before files are written for nothing.
  const std::string deps = LUMENTA_DEPS_DIR;
  const std::string driver = deps + "/browser/node_modules/puppeteer-core";
  if (system("command -v node >/dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed: no browser check";
  if (!exists("/usr/bin/chromium")) GTEST_SKIP() << "chromium is not installed: no browser check";
  if (!exists(driver)) GTEST_SKIP() << "the browser driver is missing: run scripts/install-deps.sh";
  if (resource("html/jquery_core.js").find("was not available") != std::string::npos)
    GTEST_SKIP() << "the script packages were not fetched: run scripts/install-deps.sh";

  set("GENERATE_TREEVIEW", true);
  LayoutDocManager::instance().init();
  HtmlGenerator::init();
  HtmlGenerator::writeTabData();
  HtmlGenerator gen;
  gen.writeStyleInfo(0);
  gen.startFile("index", 0, "Browser");
  gen.writeQuickLinks(true, HLI_Main, "index");
  gen.endQuickIndices();
  gen.writeSplitBar("index");
  gen.startContents();
  gen.endContents();
  gen.writeFooter("");
  gen.endFile();

  std::string page = readFile(at(dir, "index.html"));
  // The last closing tag is taken, so the checks land behind the page's own elements and after the
  // scripts in its head.
  size_t body = page.rfind("</body>");
  ASSERT_NE(std::string::npos, body);
  page.insert(body, pageChecks);
  dir.file("index.html", page);
  // The replacement scripts are written after the generator has run, so that its own output cannot
  // overwrite them.
  dir.file("resize.js", navTreeStub);
  // The stub in resize.js already defines initNavTree, so this file and the style sheet can be
  // empty. They still have to exist because the page refers to them.
  dir.file("navtree.js", "");
  dir.file("navtree.css", "");

  // NODE_PATH lets the checking script find the browser driver in the dependency directory.
  // Standard error is joined to the output, so a crash of the script shows in the failure text.
  std::string cmd = "NODE_PATH='" + deps +
                    "/browser/node_modules' node '" LUMENTA_SOURCE_DIR "/tests/e2e/browser/check_page.js' '" +
                    dir.path() + "' index.html /usr/bin/chromium 2>&1";
  FILE *p = popen(cmd.c_str(), "r");
  ASSERT_NE(nullptr, p);
  std::string out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  // The output is read to its end before the close, so the child cannot block on a full pipe. A
  // clean run needs both an exit code of 0 and no output.
  EXPECT_EQ(0, pclose(p)) << out;
  EXPECT_EQ("", out);
}

TEST_F(HtmlGenTest, UserStyleSheetIsCopiedUnderItsBareName)
{
  ScratchDir src;
  mkdir(at(src, "sub").c_str(), 0755);
  // The ## mark shows that a user's sheet is copied as it stands, where the built-in sheet would
  // have it replaced.
  std::string css = src.file("sub/my.css", "body { color: ##30; }\n");
  set("HTML_STYLESHEET", css.c_str());
  set("HTML_EXTRA_STYLESHEET", src.file("extra.css", "x").c_str());
  HtmlGenerator gen;
  gen.writeStyleInfo(0);
  EXPECT_EQ("body { color: ##30; }\n", readFile(at(dir, "my.css")));
  EXPECT_FALSE(exists(at(dir, "lumenta.css")));
  // Both sheets are registered by file name without their directory, because that is where they
  // lie in the output.
  EXPECT_EQ((std::vector<std::string>{"idx: addStyleSheetFile(\"my.css\")", "idx: addStyleSheetFile(\"extra.css\")"}),
            registered("addStyleSheetFile"));
  EXPECT_EQ("my.css", header("T", "", "$stylesheet"));

  set("HTML_STYLESHEET", at(src, "missing.css").c_str());
  testing::internal::CaptureStderr();
  gen.writeStyleInfo(0);
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos,
            errors.find("style sheet " + at(src, "missing.css") + " does not exist or is not readable!"));
  EXPECT_FALSE(exists(at(dir, "missing.css")));
  // A page must not link to a sheet that could not be copied, so the header falls back to the
  // built-in name when the configured file is missing.
  EXPECT_EQ("lumenta.css", header("T", "", "$stylesheet"));
}

// Writes the support files under a file-size limit (a full disk) and exits
// 0 when the file that did not fit is absent and the small ones are there.
void initUnderSizeLimit(const std::string &dir)
{
  // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write fails with an error instead, and the generator gets the chance to report it.
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit;
  limit.rlim_cur = limit.rlim_max = 2500; // tabs.css fits, dynsections.js does not
  setrlimit(RLIMIT_FSIZE, &limit);
  HtmlGenerator::init();
  // The exit code is 2 if the oversized file was left behind or the small one is missing, so
  // either mistake fails the expectation in the test below.
  exit(exists(dir + "/dynsections.js") || !exists(dir + "/tabs.css") ? 2 : 0);
}

TEST_F(HtmlGenTest, FailedWriteIsReportedAndLeavesNoPartialFile)
{
  // EXPECT_EXIT runs the call in a child process, so the lowered limit and the ignored signal do
  // not affect other tests. The pattern leaves the directory part open and is matched against the
  // child's error output.
  EXPECT_EXIT(initUnderSizeLimit(dir.path()), ::testing::ExitedWithCode(0),
              "Error: Failed to write file [^\n]*/dynsections.js!\n");
}

// A graph as the graph writer embeds it, zoomed far in and out through the
// buttons' functions: the zoom stays within its range.
const char *const svgGraph =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "width=\"100%\" height=\"100%\" onload=\"init(evt)\">\n"
    "<script type=\"text/javascript\"><![CDATA[\nvar viewWidth = 2000; var viewHeight = 1500; var sectionId = 'g';\n]]></script>\n"
    "<script xlink:href=\"svgpan.js\"/>\n"
    "<g id=\"viewport\"><rect width=\"2000\" height=\"1500\" fill=\"white\"/></g>\n"
    "<script type=\"text/javascript\"><![CDATA[\n"
    "window.lumentaChecks = function() {\n"
    "  var f = [], vp = document.getElementById('viewport');\n"
    "  var z0 = vp.getCTM().a;\n"
    "  if (!(minZoom < 1)) f.push('the graph was not fitted to the window');\n"
    "  if (Math.abs(z0 - minZoom) > 1e-6) f.push('start zoom ' + z0 + ' not ' + minZoom);\n"
    "  for (var i = 0; i < 40; i++) handleZoom(null, 'in');\n"
    "  if (vp.getCTM().a > minZoom + 1.5 + 1e-6) f.push('zoomed in beyond the range: ' + vp.getCTM().a);\n"
    "  for (var j = 0; j < 80; j++) handleZoom(null, 'out');\n"
    "  if (vp.getCTM().a < minZoom - 1e-6) f.push('zoomed out beyond the range: ' + vp.getCTM().a);\n"
    "  handlePan(1, 0); handleReset();\n"
    "  if (Math.abs(vp.getCTM().a - minZoom) > 1e-6) f.push('reset did not restore the zoom');\n"
    "  return f;\n"
    "};\n"
    "]]></script>\n"
    "</svg>\n";

TEST_F(HtmlGenTest, SvgPanZoomStaysInRangeInBrowser)
{
  const std::string deps = LUMENTA_DEPS_DIR;
  if (system("command -v node >/dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed: no browser check";
  if (!exists("/usr/bin/chromium")) GTEST_SKIP() << "chromium is not installed: no browser check";
  if (!exists(deps + "/browser/node_modules/puppeteer-core"))
    GTEST_SKIP() << "the browser driver is missing: run scripts/install-deps.sh";
  set("INTERACTIVE_SVG", true);
  // This call writes svgpan.js because the option was set before it; the graph loads that script
  // by a relative name from the same directory.
  HtmlGenerator::init();
  ASSERT_TRUE(exists(at(dir, "svgpan.js")));
  // The graph is 2000 by 1500, so it has to be shrunk to fit and minZoom falls below 1. The upper
  // bound is minZoom + 1.5, so a fit of 0.5 allows up to 2. The 80 steps out outnumber the 40
  // steps in, to reach the lower bound even from the top.
  dir.file("graph.svg", svgGraph);
  std::string cmd = "NODE_PATH='" + deps +
                    "/browser/node_modules' node '" LUMENTA_SOURCE_DIR "/tests/e2e/browser/check_page.js' '" +
                    dir.path() + "' graph.svg /usr/bin/chromium 2>&1";
  FILE *p = popen(cmd.c_str(), "r");
  ASSERT_NE(nullptr, p);
  std::string out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  // As with the page check, a driver that fails to start shows up as a non-zero exit code even if
  // it prints nothing.
  EXPECT_EQ(0, pclose(p)) << out;
  EXPECT_EQ("", out);
}

} // namespace

namespace
{

// A whole page through the index module's page frame and the output list.
TEST_F(HtmlGenTest, PageThroughThePageFrame)
{
  set("PROJECT_NAME", "Proj");
  Config::optionsChanged();
  LayoutDocManager::instance().init();
  HtmlGenerator::init();
  {
    // The list ends with this block, before the page is read back. startFile and endFile here are
    // the free functions that drive the generator through the list.
    OutputList ol(true);
    ol.add(new HtmlGenerator);
    startFile(ol, "page", 0, "T", HLI_Pages);
    endFile(ol);
  }
  std::string page = readFile(at(dir, "page.html"));
  for (const char *part : {"<meta name=\"generator\" content=\"Lumenta 1.8.4\"/>\n", "<title>Proj: T</title>\n",
                           "<!-- Generated by Lumenta 1.8.4 -->\n",
                           "<li class=\"current\"><a href=\"pages.html\"><span>Related&#160;Pages</span></a></li>\n",
                           "</div><!-- top -->\n"})
  {
    EXPECT_NE(std::string::npos, page.find(part)) << part << "\n" << page;
  }
  // Search is off, so the page has no search windows with blank lines of their own, and the whole
  // page can be checked here and not just its header and footer.
  EXPECT_EQ(std::string::npos, page.find("\n\n"));
  EXPECT_EQ("</body>\n</html>\n", page.substr(page.size() - 16));
  Config::optionsChanged();
}

} // namespace
