/*
 * Checks the calls that open and close a page, frame its title and write its quick index rows,
 * plus the space replacement in fixSpaces(). The page tests write through ol and compare the logs
 * of recording generators: html, latex and man hold the calls of one generator, while all holds
 * those of the four together, in order and with the generator's name in front. Options are cached
 * on first read, so Config::optionsChanged() has to follow a change before it takes effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_test_util.h"
#include "index/index.h"
#include "output/recording_generator.h"

namespace
{

using Lines = std::vector<std::string>;

class PageFrameTest : public RecordingOutputTest
{
protected:
  void SetUp() override
  {
    freshConfig();
    Config::optionsChanged();
  }
  void TearDown() override
  {
    RecordingOutputTest::TearDown();
    Config::optionsChanged();
    Config::deleteInstance();
  }
  // The concatenated raw text the generator received.
  static std::string rawText(const RecordingGenerator *g)
  {
    std::string s;
    // Skips the 13 characters of writeString(" and drops 15 in total with the closing quote and
    // bracket: writeString("All") has 18 characters, which leaves the 3 of All.
    for (const std::string &l : g->calls("writeString("))
      s += l.substr(13, l.size() - 15); // between writeString(" and ")
    return s;
  }
};

TEST_F(PageFrameTest, StartFileVariants)
{
  struct Case
  {
    bool disableIndex;
    bool additionalIndices;
    const char *altSidebar;
    Lines expected;
  };
  // The split bar takes the page name when altSidebar is null, and altSidebar otherwise.
  // HLI_Annotated appears as 6 in the recorded writeQuickLinks() call.
  const Case cases[] = {
      {false,
       false,
       0,
       {"startFile(\"annotated\", \"annotated\", \"Class List\")", "startQuickIndices()",
        "writeQuickLinks(true, 6, \"annotated\")", "endQuickIndices()", "writeSplitBar(\"annotated\")",
        "writeSearchInfo()"}},
      // No tabs, but still the navigation region, split bar and search box.
      {true,
       false,
       0,
       {"startFile(\"annotated\", \"annotated\", \"Class List\")", "startQuickIndices()", "endQuickIndices()",
        "writeSplitBar(\"annotated\")", "writeSearchInfo()"}},
      // The caller writes more tab rows and closes the region itself.
      {false,
       true,
       "classA",
       {"startFile(\"annotated\", \"annotated\", \"Class List\")", "startQuickIndices()",
        "writeQuickLinks(true, 6, \"annotated\")", "writeSplitBar(\"classA\")", "writeSearchInfo()"}},
  };
  for (const Case &c : cases)
  {
    Config::optionsChanged();
    Config_getBool("DISABLE_INDEX") = c.disableIndex;
    Config::optionsChanged();
    html->clearLog();
    startFile(ol, "annotated", "annotated", "Class List", HLI_Annotated, c.additionalIndices, c.altSidebar);
    EXPECT_EQ(c.expected, html->log) << "DISABLE_INDEX=" << c.disableIndex;
    // The man generator receives the same navigation calls as HTML; startFile() does not hold them
    // back from it.
    EXPECT_EQ(c.expected, man->log);
    man->clearLog();
  }
}

// The option changes without a call to Config::optionsChanged(), so the second page still gets its
// tabs from the value read for the first.
TEST_F(PageFrameTest, DisableIndexIsReadOnce)
{
  startFile(ol, "a", "a", "A", HLI_None);
  Config_getBool("DISABLE_INDEX") = TRUE;
  html->clearLog();
  startFile(ol, "b", "b", "B", HLI_None);
  EXPECT_EQ(1u, html->calls("writeQuickLinks(").size());
}

// The end of the contents, the tree view's closing tag and the footer go to HTML alone. The other
// generators must be active again before endFile(), or their lines would be absent from the tail.
TEST_F(PageFrameTest, IndexPageClosingReachesOnlyHtmlBeforeTheEnd)
{
  for (bool treeView : {false, true})
  {
    Config::optionsChanged();
    Config_getBool("GENERATE_TREEVIEW") = treeView;
    Config::optionsChanged();
    all.clear();
    endFile(ol);
    Lines expected = {"html: endContents()"};
    if (treeView) expected.push_back("html: writeString(\"</div><!-- doc-content -->\n\")");
    Lines tail = {"html: writeFooter(null)", "html: endFile()", "latex: endFile()", "man: endFile()", "rtf: endFile()"};
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(expected, all) << "GENERATE_TREEVIEW=" << treeView;
  }
}

// Expects the same closing as endFile() except for endContents(), which must not appear in the log
// here.
TEST_F(PageFrameTest, EntityPageClosingWritesTheContentEndOnce)
{
  for (bool treeView : {false, true})
  {
    Config::optionsChanged();
    Config_getBool("GENERATE_TREEVIEW") = treeView;
    Config::optionsChanged();
    all.clear();
    endFileWithNavPath(0, ol);
    Lines expected;
    if (treeView) expected.push_back("html: writeString(\"</div><!-- doc-content -->\n\")");
    Lines tail = {"html: writeFooter(null)", "html: endFile()", "latex: endFile()", "man: endFile()", "rtf: endFile()"};
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(expected, all) << "GENERATE_TREEVIEW=" << treeView;
  }
}

TEST_F(PageFrameTest, ManPagesNeverGetTheTitleText)
{
  // Latex is turned off before startTitle() so that the test can tell restoring the earlier state
  // from simply switching all generators on.
  ol.disable(OutputGenerator::Latex);
  startTitle(ol, "classA", 0);
  ol.docify("A Class Reference");
  endTitle(ol, "classA", "A");
  EXPECT_EQ((Lines{"startHeaderSection()", "startTitleHead(\"classA\")", "endTitleHead(\"classA\", \"A\")",
                   "endHeaderSection()"}),
            man->log);
  EXPECT_EQ((Lines{"startHeaderSection()", "startTitleHead(\"classA\")", "docify(\"A Class Reference\")",
                   "endTitleHead(\"classA\", \"A\")", "endHeaderSection()"}),
            html->log);
  // The state saved by startTitle is restored by endTitle: latex stays off.
  EXPECT_TRUE(latex->log.empty());
  EXPECT_FALSE(latex->active());
  EXPECT_TRUE(man->active());
}

TEST_F(PageFrameTest, QuickIndexRows)
{
  bool first = TRUE;
  // FALSE gives the navrow3 row with tabs2, and TRUE further down gives navrow4 with tabs3. The
  // item calls take first by reference and leave it FALSE.
  startQuickIndexList(ol, FALSE);
  startQuickIndexItem(ol, "functions.html", TRUE, TRUE, first);
  ol.writeString("All");
  endQuickIndexItem(ol);
  startQuickIndexItem(ol, "functions_func.html", FALSE, FALSE, first);
  ol.writeString("Functions");
  endQuickIndexItem(ol);
  endQuickIndexList(ol);
  EXPECT_FALSE(first);
  EXPECT_EQ("  <div id=\"navrow3\" class=\"tabs2\">\n"
            "    <ul class=\"tablist\">\n"
            "      <li class=\"current\"><a href=\"functions.html\"><span>All</span></a></li>\n"
            "      <li><a href=\"functions_func.html\"><span>Functions</span></a></li>\n"
            "    </ul>\n"
            "  </div>\n",
            rawText(html));
  html->clearLog();
  startQuickIndexList(ol, TRUE);
  EXPECT_EQ("  <div id=\"navrow4\" class=\"tabs3\">\n    <ul class=\"tablist\">\n", rawText(html));
}

// Runs of spaces are not collapsed: the two between a and b give two entities, and leading and
// trailing spaces are replaced as well.
TEST(FixSpacesTest, Table)
{
  const struct
  {
    const char *in;
    const char *out;
  } cases[] = {
      {"", ""},
      {"Classes", "Classes"},
      {"Class List", "Class&#160;List"},
      {" a  b ", "&#160;a&#160;&#160;b&#160;"},
  };
  // An empty result may have a null data(), which EXPECT_STREQ treats as different from an empty
  // string, hence the fallback.
  for (const auto &c : cases)
    EXPECT_STREQ(c.out, fixSpaces(QCString(c.in)).data() ? fixSpaces(QCString(c.in)).data() : "") << c.in;
}

} // namespace
