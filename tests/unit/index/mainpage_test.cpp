// The main page, the printed manual's chapter sequence as the LaTeX and RTF
// generators receive it, the main page's own chapter and the stub page of a
// user tab group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fstream>
#include <sstream>

#include "config/config_test_util.h"
#include "index/index.h"
#include "output/rtfgen.h"
#include "output/rtfstyle.h"
#include "pages/pagewriter_fixture.h"
#include "testsupport/fixedclock.h"
#include "translator/translator.h"

namespace
{

using Lines = std::vector<std::string>;

std::string str(const QCString &s) { return s.data() ? s.data() : ""; }

// The three calls of one chapter heading.
void chapter(Lines &l, int section, const QCString &title)
{
  std::string s = std::to_string(section);
  l.push_back("startIndexSection(" + s + ")");
  l.push_back("[text " + str(title) + "]");
  l.push_back("endIndexSection(" + s + ")");
}

class MainPageTest : public PageWriterTest
{
protected:
  MainPageTest()
  {
    documentedGroups = documentedNamespaces = hierarchyClasses = annotatedClassesPrinted = documentedFiles = 1;
  }
  void addExample()
  {
    PageDef *ex = own(new PageDef("ex.cpp", 1, "ex.cpp", "", ""));
    Lumenta::exampleSDict->append("ex.cpp", ex);
  }
  static Lines manualCalls(const RecordingGenerator *g)
  {
    return only(g, {"startFile", "endFile", "startIndexSection", "endIndexSection", "[", "writeAnchor", "writePageLink",
                    "lastIndexPage", "startProjectNumber", "endProjectNumber"});
  }
  // The index and documentation chapters when every counter is above 0.
  static void allChapters(Lines &l, bool indices = true)
  {
    Translator *t = theTranslator;
    if (indices)
    {
      chapter(l, isModuleIndex, t->trModuleIndex());
      chapter(l, isNamespaceIndex, t->trNamespaceIndex());
      chapter(l, isClassHierarchyIndex, t->trHierarchicalIndex());
      chapter(l, isCompoundIndex, t->trCompoundIndex());
      chapter(l, isFileIndex, t->trFileIndex());
    }
    chapter(l, isModuleDocumentation, t->trModuleDocumentation());
    chapter(l, isNamespaceDocumentation, t->trNamespaceDocumentation());
    chapter(l, isClassDocumentation, t->trClassDocumentation());
    chapter(l, isFileDocumentation, t->trFileDocumentation());
    chapter(l, isExampleDocumentation, t->trExampleDocumentation());
  }
};

// Pages at the top or right under the main page are chapters, a page under
// another page is not; the citation list is an RTF chapter only, and RTF
// repeats every page title for its table of contents. The main page's own
// chapter file follows the driver file, in the printed formats alone.
TEST_F(MainPageTest, ManualChapterSequenceInLatexAndRtf)
{
  Config_getString("PROJECT_NUMBER") = "1.0";
  Config::optionsChanged();
  PageDef *mp = page("index", "Welcome");
  PageDef *intro = page("intro", "Intro");
  page("citelist", "Bibliography");
  page("child", "Child", intro);
  page("mpsub", "", mp);
  documentedPages = 4;
  addExample();
  writeIndex(ol);

  for (TextRecorder *g : {latex, rtf})
  {
    bool isRtf = g == rtf;
    Lines e = {"startFile(\"refman\", null, null)",
               "startIndexSection(0)",
               "[text Proj ]",
               "startProjectNumber()",
               "[doc 1.0]",
               "endProjectNumber()",
               "endIndexSection(0)"};
    chapter(e, isTitlePageAuthor, theTranslator->trGeneratedBy());
    e.push_back("lastIndexPage()");
    chapter(e, isMainPage, "Welcome");
    for (const char *p : {"intro", "citelist", "mpsub"})
    {
      std::string name = p;
      if (name == "citelist" && !isRtf) continue;
      QCString title = name == "intro" ? "Intro" : name == "citelist" ? "Bibliography" : "mpsub";
      chapter(e, isPageDocumentation, title);
      if (isRtf) chapter(e, isPageDocumentation2, title);
      e.push_back("writeAnchor(null, \"" + name + "\")");
      e.push_back("writePageLink(\"" + name + "\", false)");
    }
    allChapters(e);
    e.push_back("endIndexSection(18)");
    e.push_back("endFile()");
    e.push_back("startFile(\"index\", null, \"Welcome\")");
    e.push_back("[doc Text of index.]");
    e.push_back("endFile()");
    EXPECT_EQ(e, manualCalls(g)) << g->name();
  }
  EXPECT_TRUE(man->log.empty());
  EXPECT_TRUE(html->calls("startIndexSection(").empty());
}

// Without a main page there is neither its chapter nor its file, the first
// page link says so, and only non-zero counters give chapters.
TEST_F(MainPageTest, ManualWithoutMainPageOrCounters)
{
  documentedGroups = documentedNamespaces = hierarchyClasses = annotatedClassesPrinted = documentedFiles = 0;
  Config_getString("PROJECT_NAME") = "";
  Config::optionsChanged();
  page("a", "A");
  page("b", "B");
  documentedPages = 2;
  writeIndex(ol);
  Lines e = {"startFile(\"refman\", null, null)"};
  chapter(e, isTitlePageStart, theTranslator->trReferenceManual());
  chapter(e, isTitlePageAuthor, theTranslator->trGeneratedBy());
  e.push_back("lastIndexPage()");
  chapter(e, isPageDocumentation, "A");
  e.insert(e.end(), {"writeAnchor(null, \"a\")", "writePageLink(\"a\", true)"});
  chapter(e, isPageDocumentation, "B");
  e.insert(e.end(), {"writeAnchor(null, \"b\")", "writePageLink(\"b\", false)", "endIndexSection(18)", "endFile()"});
  EXPECT_EQ(e, manualCalls(latex));
}

TEST_F(MainPageTest, ManualOptions)
{
  struct Case
  {
    const char *option;
    const char *what;
  };
  const Case cases[] = {{"LATEX_HIDE_INDICES", "no index chapters"},
                        {"LATEX_HEADER", "the user's title page"},
                        {"OPTIMIZE_FOR_FORTRAN", "Fortran titles"},
                        {"OPTIMIZE_OUTPUT_VHDL", "VHDL titles"}};
  for (const Case &c : cases)
  {
    for (TextRecorder *g : gens) g->clearLog();
    Config::deleteInstance();
    Config::instance()->init();
    Config_getString("PROJECT_NAME") = "Proj";
    Config::optionsChanged();
    std::string opt = c.option;
    if (opt == "LATEX_HEADER")
      Config_getString("LATEX_HEADER") = "header.tex";
    else
      Config_getBool(c.option) = TRUE;
    Config::optionsChanged();
    writeIndex(ol);
    Translator *t = theTranslator;
    Lines e = {"startFile(\"refman\", null, null)", "startIndexSection(0)"};
    if (opt != "LATEX_HEADER")
    {
      e.insert(e.end(), {"[text Proj ]", "endIndexSection(0)"});
      chapter(e, isTitlePageAuthor, t->trGeneratedBy());
    }
    e.push_back("lastIndexPage()");
    if (opt == "OPTIMIZE_FOR_FORTRAN" || opt == "OPTIMIZE_OUTPUT_VHDL")
    {
      bool f = opt == "OPTIMIZE_FOR_FORTRAN";
      QCString classIndex = f ? t->trCompoundIndexFortran() : QCString("Design Unit Index");
      chapter(e, isModuleIndex, t->trModuleIndex());
      chapter(e, isNamespaceIndex, f ? t->trModulesIndex() : t->trNamespaceIndex());
      chapter(e, isClassHierarchyIndex, classIndex);
      chapter(e, isCompoundIndex, classIndex);
      chapter(e, isFileIndex, t->trFileIndex());
      chapter(e, isModuleDocumentation, t->trModuleDocumentation());
      chapter(e, isNamespaceDocumentation, f ? t->trModuleDocumentation() : t->trNamespaceDocumentation());
      chapter(e, isClassDocumentation, f ? t->trTypeDocumentation() : t->trClassDocumentation());
      chapter(e, isFileDocumentation, t->trFileDocumentation());
    }
    else
    {
      Lines rest;
      allChapters(rest, opt != "LATEX_HIDE_INDICES");
      rest.resize(rest.size() - 3); // no examples here
      e.insert(e.end(), rest.begin(), rest.end());
    }
    e.insert(e.end(), {"endIndexSection(18)", "endFile()"});
    EXPECT_EQ(e, manualCalls(latex)) << c.what;
    // RTF keeps its title page whatever the LaTeX header is.
    EXPECT_EQ(1u, rtf->calls("endIndexSection(0)").size()) << c.what;
  }
}

// The HTML page: its title, its heading and whether the help index gets an
// item of its own for it.
TEST_F(MainPageTest, HtmlMainPageTitleHeadingAndIndexItem)
{
  struct Case
  {
    bool mainPage;
    const char *title;
    const char *project;
    Lines expected;
    bool indexItem;
  };
  const std::string mainPage = str(theTranslator->trMainPage());
  const std::string docs = str(theTranslator->trDocumentation());
  const Case cases[] = {
      {false,
       "",
       "Proj",
       {"startFile(\"index\", null, \"" + mainPage + "\")", "startTitleHead(null)", "[text Proj " + docs + "]",
        "endTitleHead(null, null)"},
       false},
      {false, "", "", {"startFile(\"index\", null, \"" + mainPage + "\")"}, false},
      {true,
       "Welcome",
       "Proj",
       {"startFile(\"index\", null, \"Welcome\")", "startTitleHead(null)", "[doc Welcome]", "endTitleHead(null, null)",
        "startTextBlock(false)", "[doc Text of index.]"},
       true},
      // titled like the project: a heading, but no item of its own
      {true,
       "proj",
       "Proj",
       {"startFile(\"index\", null, \"proj\")", "startTitleHead(null)", "[doc proj]", "endTitleHead(null, null)",
        "startTextBlock(false)", "[doc Text of index.]"},
       false},
      {true,
       "NoTitle",
       "Proj",
       {"startFile(\"index\", null, \"" + mainPage + "\")", "startTextBlock(false)", "[doc Text of index.]"},
       false},
      {true,
       "",
       "Proj",
       {"startFile(\"index\", null, \"" + mainPage + "\")", "startTitleHead(null)", "[text Proj " + docs + "]",
        "endTitleHead(null, null)", "startTextBlock(false)", "[doc Text of index.]"},
       false},
  };
  for (const Case &c : cases)
  {
    for (TextRecorder *g : gens) g->clearLog();
    m_index.clear();
    Lumenta::mainPage = 0;
    Lumenta::pageSDict->clear();
    Config_getString("PROJECT_NAME") = c.project;
    Config::optionsChanged();
    if (c.mainPage) page("index", c.title);
    writeIndex(ol);
    std::string label = std::string(c.title) + "/" + c.project;
    EXPECT_EQ(c.expected, only(html, {"startFile", "startTitleHead", "[", "endTitleHead", "startTextBlock"})) << label;
    EXPECT_EQ(c.expected.size() > 2 && c.expected[1] == "startTitleHead(null)" ? 1u : 0u,
              html->calls("startHeaderSection(").size())
        << label;
    Lines item = {"idx: addContentsItem(0,\"" + std::string(c.title) + "\",null,\"index\",null,0,1,null)"};
    EXPECT_EQ(c.indexItem ? item : Lines{}, m_index) << label;
  }
}

// The main page's sub-pages hang under its item when it has one.
TEST_F(MainPageTest, MainPageSubPagesEnterTheHelpIndex)
{
  PageDef *mp = page("index", "Welcome");
  page("sub", "Sub", mp);
  writeIndex(ol);
  EXPECT_EQ((Lines{"idx: addContentsItem(1,\"Welcome\",null,\"index\",null,1,1,null)", "idx: incContentsDepth()",
                   "idx: addContentsItem(0,\"Sub\",null,\"sub\",null,0,1,null)", "idx: decContentsDepth()"}),
            m_index);
}

// With DISABLE_INDEX the tabs of a project without a main page move into
// the content; with a main page there are none.
TEST_F(MainPageTest, DisabledIndexPutsTabsIntoTheContent)
{
  Config_getBool("DISABLE_INDEX") = TRUE;
  Config::optionsChanged();
  writeIndex(ol);
  EXPECT_EQ((Lines{"writeQuickLinks(false, 1, null)"}), html->calls("writeQuickLinks("));
  for (TextRecorder *g : gens) g->clearLog();
  page("index", "Welcome");
  writeIndex(ol);
  EXPECT_TRUE(html->calls("writeQuickLinks(").empty());
}

class UserGroupStubTest : public MainPageTest
{
protected:
  std::string htmlText() const
  {
    std::string s;
    for (const std::string &l : html->calls("writeString(\"")) s += l.substr(13, l.size() - 15);
    return s;
  }
};

TEST_F(UserGroupStubTest, ListsVisibleChildrenOnly)
{
  LayoutNavEntry group(0, LayoutNavEntry::UserGroup, true, "usergroup0", "My Group", "");
  // (an entry joins its parent's children itself)
  LayoutNavEntry *pages = new LayoutNavEntry(&group, LayoutNavEntry::Pages, true, "pages", "Related Pages", "");
  new LayoutNavEntry(&group, LayoutNavEntry::Examples, false, "examples", "Examples", "");
  writeUserGroupStubPage(ol, &group);
  EXPECT_EQ((Lines{"startFile(\"usergroup0\", null, \"My Group\")", "[text My Group]", "endFile()"}),
            only(html, {"startFile", "[", "endFile"}));
  EXPECT_EQ("<ul>\n<li><a href=\"" + str(pages->url()) + "\"><span>Related&#160;Pages</span></a></li>\n</ul>\n",
            htmlText());
  EXPECT_TRUE(latex->log.empty());

  // only hidden children: a page without a list
  for (TextRecorder *g : gens) g->clearLog();
  LayoutNavEntry hidden(0, LayoutNavEntry::UserGroup, true, "usergroup1", "Hidden", "");
  new LayoutNavEntry(&hidden, LayoutNavEntry::Examples, false, "examples", "Examples", "");
  writeUserGroupStubPage(ol, &hidden);
  EXPECT_EQ(1u, html->calls("startFile(").size());
  EXPECT_EQ("", htmlText());

  // a base file of another kind: no page at all
  for (TextRecorder *g : gens) g->clearLog();
  LayoutNavEntry other(0, LayoutNavEntry::UserGroup, true, "mygroup", "Other", "");
  writeUserGroupStubPage(ol, &other);
  EXPECT_TRUE(html->log.empty());
}

} // namespace

// The master document the RTF generator makes of the real chapter sequence:
// the title page and information block, a page chapter with its contents
// entry, the index chapters and the index, every include field on a line of
// its own, the braces balanced.
TEST_F(MainPageTest, RtfMasterDocumentGolden)
{
  ScratchDir dir;
  FixedClock clock(1700000000);
  Config_getString("RTF_OUTPUT") = dir.path().c_str();
  Config_getString("PROJECT_NAME") = "P{1}";
  Config_getString("PROJECT_NUMBER") = "2.0";
  Config::optionsChanged();
  resetRtfStyleState();
  loadDefaultStyles(rtf_Style);
  page("index", "100% Main");
  page("intro", "Intro");
  documentedPages = 2;
  {
    OutputList rtfList(FALSE);
    rtfList.add(new RTFGenerator);
    writeIndex(rtfList);
  }
  std::ifstream in(dir.path() + "/refman.rtf", std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  std::ifstream gin(LUMENTA_SOURCE_DIR "/tests/unit/index/refman_golden.rtf", std::ios::binary);
  std::stringstream golden;
  golden << gin.rdbuf();
  EXPECT_EQ(golden.str(), got.str());
  int depth = 0;
  for (size_t i = 0; i < got.str().size(); i++)
  {
    char c = got.str()[i];
    if (c == '\\')
      i++;
    else if (c == '{')
      depth++;
    else if (c == '}')
    {
      ASSERT_GE(--depth, 0) << i;
    }
  }
  EXPECT_EQ(0, depth);
  resetRtfStyleState();
}
