/*
 * Covers the page side of the indexes: sub-pages of the main page, the related pages list, the
 * examples list and the graph legend. The page tests make pages with page(), enter them in a
 * global dictionary or set Lumenta::mainPage, and run one writer. They then read m_index for help
 * index calls and the generator logs for output calls. The dictionaries, the main page pointer,
 * indexedPages and the options are globals that must be in place before the writer runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/index.h"
#include "graph/dot.h"
#include "testsupport/tempdir.h"
#include "doc/indexintf.h"
#include "model/lumenta.h"
#include "model/pagedef.h"
#include "output/layout.h"
#include "output/outputlist.h"
#include "index_fixture.h"
#include "output/recording_generator.h"
#include "testsupport/classdef_support.h"
#include "testsupport/recording_index.h"
#include "translator/translator.h"

namespace
{

using Lines = std::vector<std::string>;

class IndexPagesTest : public IndexOutputTest<ClassModelTest>
{
protected:
  void SetUp() override
  {
    IndexOutputTest::SetUp();
    Lumenta::pageSDict = new PageSDict(17);
    Lumenta::exampleSDict = new PageSDict(17);
    LayoutDocManager::instance().init();
  }
  void TearDown() override
  {
    // The pointer refers to a page the fixture owns, so it is cleared before the base class tears
    // down.
    Lumenta::mainPage = 0;
    drop(Lumenta::pageSDict);
    drop(Lumenta::exampleSDict);
    IndexOutputTest::TearDown();
  }
  // Makes a page whose name is also its file name, which is why expected items show the name as
  // their file. The page is attached to parent if one is given, but a test has to enter it in
  // pageSDict or exampleSDict itself.
  PageDef *page(const char *name, const char *title, PageDef *parent = 0)
  {
    PageDef *pd = own(new PageDef("p.md", 1, name, "text", title));
    pd->setFileName(name);
    if (parent) parent->addInnerCompound(pd);
    return pd;
  }
  static LayoutNavEntry *navTab(LayoutNavEntry::Kind k) { return LayoutDocManager::instance().rootNavEntry()->find(k); }
  // Joins whole log lines, call syntax included, so the result suits substring searches rather
  // than exact comparison.
  std::string htmlText() const
  {
    std::string s;
    for (const std::string &l : html->calls("writeString(")) s += l;
    return s;
  }
};

// writePages() adds no item for the main page itself; it decides whether the sub-page goes one
// level deeper, as if that item were already there. Title and project name are compared without
// regard to case: proj equals Proj, so Sub stays at the outer level.
TEST_F(IndexPagesTest, MainPageSubPagesNestOnlyUnderAnAddedItem)
{
  struct Case
  {
    const char *title;
    const char *projectName;
    bool nested;
  };
  const Case cases[] = {
      {"Welcome", "Proj", true},
      {"proj", "Proj", false},    // no item of its own: the title is the project name
      {"notitle", "Proj", false}, // no title
      {"Welcome", "", false},     // no project name: no item either
  };
  for (const Case &c : cases)
  {
    m_index.clear();
    Config_getString("PROJECT_NAME") = c.projectName;
    Config::optionsChanged();
    PageDef *mp = page(c.title, c.title);
    page("sub", "Sub", mp);
    Lumenta::mainPage = mp;
    writePages(mp, 0);
    std::string item = "idx: addContentsItem(0,\"Sub\",null,\"sub\",null,0,1,null)";
    Lines expected = c.nested ? Lines{"idx: incContentsDepth()", item, "idx: decContentsDepth()"} : Lines{item};
    EXPECT_EQ(expected, m_index) << c.title << " / " << c.projectName;
  }
}

TEST_F(IndexPagesTest, PageIndexFeedsHelpIndexAndInlineTree)
{
  PageDef *top = page("top", "Top");
  PageDef *child = page("child", "");
  top->addInnerCompound(child);
  Lumenta::pageSDict->append("top", top);
  Lumenta::pageSDict->append("child", child); // listed under its parent only
  // With a count of 0 no page index is written, even if the dictionary holds pages.
  indexedPages = 2;
  writePageIndex(ol);
  EXPECT_EQ((Lines{"idx: addContentsItem(1,\"Top\",null,\"top\",null,1,1,null)", "idx: incContentsDepth()",
                   "idx: addContentsItem(0,\"child\",null,\"child\",null,0,1,null)", "idx: decContentsDepth()"}),
            m_index);
  EXPECT_EQ(1u, html->calls("startFile(\"pages\"").size());
  EXPECT_NE(std::string::npos, htmlText().find("<table class=\"directory\">")) << htmlText();
  EXPECT_TRUE(latex->log.empty());
}

TEST_F(IndexPagesTest, NoIndexedPageNoPageIndex)
{
  Lumenta::pageSDict->append("top", page("top", "Top"));
  writePageIndex(ol);
  EXPECT_TRUE(html->log.empty());
  EXPECT_TRUE(m_index.empty());
}

TEST_F(IndexPagesTest, HiddenPagesTabAddsNothing)
{
  Lumenta::pageSDict->append("top", page("top", "Top"));
  indexedPages = 1;
  LayoutNavEntry *pagesTab = navTab(LayoutNavEntry::Pages);
  ASSERT_TRUE(pagesTab);
  // Goes in front of the existing Pages tab, so that a search by kind meets the hidden entry
  // first. The HTML page is still started; the help index alone stays empty.
  LayoutNavEntry *hidden = new LayoutNavEntry(0, LayoutNavEntry::Pages, false, "pages", "Hidden", "");
  LayoutDocManager::instance().rootNavEntry()->prependChild(hidden);
  writePageIndex(ol);
  EXPECT_TRUE(m_index.empty());
  EXPECT_EQ(1u, html->calls("startFile(\"pages\"").size());
}

// The link keeps the title as typed, percent sign included, while the help index gets "A Bold
// one". An empty title falls back to the page name in both.
TEST_F(IndexPagesTest, ExamplesLinkRawTitlesAndIndexFilteredOnes)
{
  Lumenta::exampleSDict->append("a", page("a_8cpp-example", "A %Bold one"));
  Lumenta::exampleSDict->append("b", page("b_8cpp-example", ""));
  writeExampleIndex(ol);
  EXPECT_EQ((Lines{"writeObjectLink(null, \"a_8cpp-example\", null, \"A %Bold one\")",
                   "writeObjectLink(null, \"b_8cpp-example\", null, \"b_8cpp-example\")"}),
            html->calls("writeObjectLink("));
  ASSERT_EQ(5u, m_index.size());
  EXPECT_EQ("idx: addContentsItem(1,\"Examples\",null,\"examples\",null,1,1,null)", m_index[0]);
  EXPECT_EQ("idx: addContentsItem(0,\"A Bold one\",null,\"a_8cpp-example\",null,0,1,null)", m_index[2]);
  EXPECT_EQ("idx: addContentsItem(0,\"b_8cpp-example\",null,\"b_8cpp-example\",null,0,1,null)", m_index[3]);
  EXPECT_EQ("idx: decContentsDepth()", m_index[4]);
}

TEST_F(IndexPagesTest, GraphLegendNeedsDotAndHtml)
{
  struct Case
  {
    bool haveDot;
    bool generateHtml;
    size_t pages;
  };
  // The legend's example graph goes into the HTML output; its run is not
  // wanted here.
  TempDir out;
  Config_getString("HTML_OUTPUT") = out.path().c_str();
  Config_getInt("DOT_NUM_THREADS") = 1;
  Config::optionsChanged();
  for (const Case &c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}})
  {
    // Drops runs queued by the previous case, so that runCount() below speaks for this case alone.
    DotManager::reset();
    html->clearLog();
    Config_getBool("HAVE_DOT") = c.haveDot;
    Config_getBool("GENERATE_HTML") = c.generateHtml;
    // Set before the call and checked after it, because writeGraphInfo() must leave the option as
    // it found it.
    Config_getBool("STRIP_CODE_COMMENTS") = true;
    Config::optionsChanged();
    writeGraphInfo(ol);
    EXPECT_EQ(c.pages, html->calls("startFile(\"graph_legend\"").size()) << c.haveDot << c.generateHtml;
    EXPECT_TRUE(latex->log.empty());
    EXPECT_TRUE(Config_getBool("STRIP_CODE_COMMENTS"));
    EXPECT_EQ(c.pages, DotManager::instance()->runCount());
  }
  DotManager::reset();
}

TEST_F(IndexPagesTest, SvgLegendGetsTheImageMarkerBetweenCenterTags)
{
  Config_getEnum("DOT_IMAGE_FORMAT") = "png";
  Config::optionsChanged();
  QCString plain = legendText();
  EXPECT_EQ(plain, theTranslator->trLegendDocs());
  Config_getEnum("DOT_IMAGE_FORMAT") = "svg";
  Config::optionsChanged();
  std::string svg = str(legendText());
  size_t open = svg.find("<center>");
  ASSERT_NE(std::string::npos, open);
  // The opening center tag is 8 characters long, so the marker has to follow it directly: with the
  // tag at 100, the marker must be at 108.
  EXPECT_EQ(open + 8, svg.find("[!-- SVG 0 --]\n</center>"));
  EXPECT_EQ(std::string::npos, svg.find("<img"));
}

} // namespace
