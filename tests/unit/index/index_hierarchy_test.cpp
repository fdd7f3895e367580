#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/config_test_util.h"
#include "index/index.h"
#include "doc/indexintf.h"
#include "model/lumenta.h"
#include "output/layout.h"
#include "output/recording_generator.h"
#include "testsupport/recording_index.h"
#include "translator/language.h"

namespace
{

using Lines = std::vector<std::string>;
using Kind = LayoutNavEntry::Kind;

//----------------------------------------------------------------------------
// Nested index lists

class IndexLevelTest : public RecordingOutputTest
{
};

TEST_F(IndexLevelTest, PrintedOutputNestsSixDeepOthersAlways)
{
  struct Case
  {
    int level;
    bool printedList;
  };
  for (const Case &c : {Case{0, true}, Case{5, true}, Case{6, false}, Case{9, false}})
  {
    for (RecordingGenerator *g : {html, latex, man, rtf}) g->clearLog();
    startIndexHierarchy(ol, c.level);
    endIndexHierarchy(ol, c.level);
    Lines printed = c.printedList ? Lines{"startIndexList()", "endIndexList()"} : Lines{};
    EXPECT_EQ(printed, latex->log) << "level " << c.level;
    EXPECT_EQ(printed, rtf->log) << "level " << c.level;
    EXPECT_EQ((Lines{"startItemList()", "endItemList()"}), html->log) << "level " << c.level;
    EXPECT_EQ((Lines{"startItemList()", "endItemList()"}), man->log) << "level " << c.level;
  }
}

TEST_F(IndexLevelTest, KeepsAGeneratorTheCallerDisabled)
{
  ol.disable(OutputGenerator::Latex);
  ol.disable(OutputGenerator::Html);
  startIndexHierarchy(ol, 0);
  EXPECT_TRUE(latex->log.empty());
  EXPECT_TRUE(html->log.empty());
  EXPECT_EQ((Lines{"startIndexList()"}), rtf->log);
  EXPECT_EQ((Lines{"startItemList()"}), man->log);
  ol.enableAll();
}

//----------------------------------------------------------------------------
// The tab walk

class IndexHierarchyTest : public RecordingOutputTest
{
protected:
  void SetUp() override
  {
    freshConfig();
    setTranslator("English");
    Config::optionsChanged();
    resetIndexState();
    m_savedIndexList = Lumenta::indexList;
    Lumenta::indexList = new IndexList;
    Lumenta::indexList->addIndex(new RecordingIndex("idx", m_index));
    root()->clear();
  }
  void TearDown() override
  {
    RecordingOutputTest::TearDown();
    root()->clear();
    LayoutDocManager::instance().init();
    delete Lumenta::indexList;
    Lumenta::indexList = m_savedIndexList;
    Config::optionsChanged();
    resetIndexState();
    Config::deleteInstance();
  }
  static LayoutNavEntry *root() { return LayoutDocManager::instance().rootNavEntry(); }
  static LayoutNavEntry *tab(LayoutNavEntry *parent, Kind k, const char *title, bool visible = true,
                             const char *baseFile = "")
  {
    return new LayoutNavEntry(parent, k, visible, baseFile, title, "");
  }
  // The default tabs, with `count` namespaces, classes and files listed.
  static void useDefaultLayout(int count)
  {
    LayoutDocManager::instance().init();
    annotatedClasses = documentedNamespaces = documentedHtmlFiles = count;
    Config_getBool("SHOW_NAMESPACES") = true;
    Config_getBool("SHOW_FILES") = true;
    Config::optionsChanged();
  }
  // Walks the tabs; returns the progress messages printed.
  std::string walk()
  {
    testing::internal::CaptureStdout();
    writeIndexHierarchy(ol);
    return testing::internal::GetCapturedStdout();
  }
  static int count(const std::string &text, const std::string &what)
  {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) n++;
    return n;
  }
  // The depth of the help index never drops below 0 and ends at 0.
  void expectBalanced() const
  {
    int depth = 0;
    for (const std::string &l : m_index)
    {
      if (l == "idx: incContentsDepth()") depth++;
      if (l == "idx: decContentsDepth()") depth--;
      ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(0, depth);
  }
  // The tab's folder holds every other item of the walk.
  void expectFolderAroundAll(const char *title) const
  {
    ASSERT_GE(m_index.size(), 3u);
    EXPECT_EQ(folder(title), m_index.front());
    EXPECT_EQ("idx: incContentsDepth()", m_index[1]);
    EXPECT_EQ("idx: decContentsDepth()", m_index.back());
    expectBalanced();
  }
  static std::string folder(const char *title)
  {
    return std::string("idx: addContentsItem(1,\"") + title + "\",null,null,null,0,0,null)";
  }

  Lines m_index;
  IndexList *m_savedIndexList = 0;
};

TEST_F(IndexHierarchyTest, ClassTabsWriteEachPageOnceUnderOneFolder)
{
  annotatedClasses = 3;
  LayoutNavEntry *classes = tab(root(), LayoutNavEntry::Classes, "Classes");
  tab(classes, LayoutNavEntry::ClassList, "Class List");
  tab(classes, LayoutNavEntry::ClassIndex, "Class Index");
  tab(classes, LayoutNavEntry::ClassHierarchy, "Class Hierarchy");
  tab(classes, LayoutNavEntry::ClassMembers, "Class Members");
  tab(root(), LayoutNavEntry::ClassList, "Again");
  std::string out = walk();
  EXPECT_EQ(1, count(out, "Generating annotated compound index...\n"));
  EXPECT_EQ("Generating annotated compound index...\n"
            "Generating alphabetical compound index...\n"
            "Generating hierarchical class index...\n"
            "Generating member index...\n",
            out);
  // One folder, opened first and closed last, around the child tabs' items.
  EXPECT_EQ(1, std::count(m_index.begin(), m_index.end(), folder("Classes")));
  expectFolderAroundAll("Classes");
}

TEST_F(IndexHierarchyTest, FolderTabsNeedContentVisibilityAndTheirOption)
{
  struct Case
  {
    Kind folderKind;
    Kind listKind;
    Kind membersKind;
    int *counter;
    const char *option;
    const char *listMessage;
    const char *membersMessage;
  };
  const Case cases[] = {
      {LayoutNavEntry::Namespaces, LayoutNavEntry::NamespaceList, LayoutNavEntry::NamespaceMembers,
       &documentedNamespaces, "SHOW_NAMESPACES", "Generating namespace index...\n",
       "Generating namespace member index...\n"},
      {LayoutNavEntry::Files, LayoutNavEntry::FileList, LayoutNavEntry::FileGlobals, &documentedHtmlFiles, "SHOW_FILES",
       "Generating file index...\n", "Generating file member index...\n"},
      {LayoutNavEntry::Classes, LayoutNavEntry::ClassList, LayoutNavEntry::ClassMembers, &annotatedClasses, 0,
       "Generating annotated compound index...\n", "Generating member index...\n"},
  };
  struct Variant
  {
    int count;
    bool visible;
    bool option;
    bool folder;
  };
  const Variant variants[] = {
      {2, true, true, true},
      {0, true, true, false},  // nothing to list
      {2, false, true, false}, // hidden tab: its pages, but no folder
      {2, true, false, false}, // option off: neither folder nor list
  };
  for (const Case &c : cases)
  {
    for (const Variant &v : variants)
    {
      if (!c.option && !v.option) continue;
      Config::optionsChanged();
      resetIndexState();
      root()->clear();
      m_index.clear();
      if (c.option) Config_getBool(c.option) = v.option;
      Config::optionsChanged();
      *c.counter = v.count;
      LayoutNavEntry *parent = tab(root(), c.folderKind, "Folder", v.visible);
      tab(parent, c.listKind, "List");
      tab(parent, c.membersKind, "Members");
      std::string out = walk();
      std::string expected = (v.option ? std::string(c.listMessage) : "") + c.membersMessage;
      EXPECT_EQ(expected, out) << c.listMessage << " count " << v.count << " visible " << v.visible;
      EXPECT_EQ(v.folder ? 1 : 0, std::count(m_index.begin(), m_index.end(), folder("Folder")))
          << c.listMessage << " count " << v.count << " visible " << v.visible;
      if (v.folder) expectFolderAroundAll("Folder");
      expectBalanced();
    }
  }
}

TEST_F(IndexHierarchyTest, EveryKindWritesOnceWhateverItsPlace)
{
  tab(root(), LayoutNavEntry::MainPage, "Main");
  LayoutNavEntry *pages = tab(root(), LayoutNavEntry::Pages, "Pages");
  tab(pages, LayoutNavEntry::MainPage, "Main again");
  tab(pages, LayoutNavEntry::Modules, "Modules");
  tab(root(), LayoutNavEntry::Examples, "Examples");
  tab(root(), LayoutNavEntry::Modules, "Modules again");
  EXPECT_EQ("Generating index page...\n"
            "Generating page index...\n"
            "Generating module index...\n"
            "Generating example index...\n",
            walk());
  // A second walk in the same run writes nothing.
  EXPECT_EQ("", walk());
}

TEST_F(IndexHierarchyTest, GraphicalHierarchyNeedsBothOptions)
{
  struct Case
  {
    bool haveDot;
    bool graphical;
    bool written;
  };
  for (const Case &c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}})
  {
    Config::optionsChanged();
    resetIndexState();
    root()->clear();
    Config_getBool("HAVE_DOT") = c.haveDot;
    Config_getBool("GRAPHICAL_HIERARCHY") = c.graphical;
    Config::optionsChanged();
    tab(root(), LayoutNavEntry::ClassHierarchy, "Hierarchy");
    std::string out = walk();
    EXPECT_EQ(c.written, out.find("Generating graphical class hierarchy...\n") != std::string::npos)
        << c.haveDot << c.graphical;
  }
}

TEST_F(IndexHierarchyTest, UserLinksAreMarkedAbsoluteOrRelative)
{
  struct Case
  {
    const char *baseFile;
    bool visible;
    std::string item;
  };
  const Case cases[] = {
      {"http://example.org/x", true, "\"^http://example.org/x\",null,0,0"},
      {"https://example.org", false, "\"^https://example.org\",null,0,0"}, // added even when hidden
      {"local.html", true, "\"!local.html\",null,0,1"},
      {"", true, "\"!\",null,0,1"},
  };
  for (const Case &c : cases)
  {
    Config::optionsChanged();
    resetIndexState();
    root()->clear();
    m_index.clear();
    tab(root(), LayoutNavEntry::User, "Link", c.visible, c.baseFile);
    tab(root(), LayoutNavEntry::User, "Link", c.visible, c.baseFile);
    EXPECT_EQ("", walk());
    std::string item = "idx: addContentsItem(1,\"Link\",null," + c.item + ",null)";
    // User tabs are not recorded as written: both add their item.
    EXPECT_EQ((Lines{item, item}), m_index) << c.baseFile;
  }
}

TEST_F(IndexHierarchyTest, UserGroupsOpenAFolderOnlyWhenVisible)
{
  LayoutNavEntry *none = tab(root(), LayoutNavEntry::UserGroup, "Plain", true, "[none]");
  tab(none, LayoutNavEntry::User, "Inner", true, "http://a.org");
  LayoutNavEntry *linked = tab(root(), LayoutNavEntry::UserGroup, "Linked", true, "http://b.org");
  tab(linked, LayoutNavEntry::User, "Inner2", true, "http://c.org");
  LayoutNavEntry *hidden = tab(root(), LayoutNavEntry::UserGroup, "Hidden", false, "http://d.org");
  tab(hidden, LayoutNavEntry::User, "Inner3", true, "http://e.org");
  walk();
  EXPECT_EQ((Lines{folder("Plain"), "idx: incContentsDepth()",
                   "idx: addContentsItem(1,\"Inner\",null,\"^http://a.org\",null,0,0,null)", "idx: decContentsDepth()",
                   "idx: addContentsItem(1,\"Linked\",null,\"^http://b.org\",null,0,0,null)", "idx: incContentsDepth()",
                   "idx: addContentsItem(1,\"Inner2\",null,\"^http://c.org\",null,0,0,null)", "idx: decContentsDepth()",
                   "idx: addContentsItem(1,\"Inner3\",null,\"^http://e.org\",null,0,0,null)"}),
            m_index);
  expectBalanced();
}

TEST_F(IndexHierarchyTest, DefaultLayoutKeepsTheHelpIndexBalanced)
{
  useDefaultLayout(1);
  std::string out = walk();
  for (const char *m :
       {"Generating index page...\n", "Generating namespace index...\n", "Generating annotated compound index...\n",
        "Generating file index...\n", "Generating file member index...\n"})
    EXPECT_EQ(1, count(out, m)) << m;
  expectBalanced();
  // One folder per tab group; the list pages add their own items inside.
  for (const char *title : {"Namespaces", "Classes", "Files"})
    EXPECT_EQ(1, std::count(m_index.begin(), m_index.end(), folder(title))) << title;
}

// Built ahead, the walk hands out the runs of tasks it hands its runner
// when it is taken, writes and prints nothing, and leaves every kind to be
// written by that walk; where it writes in place, it does not build ahead.
TEST_F(IndexHierarchyTest, RunsBuiltAheadAreThoseTheWalkHandsOut)
{
  useDefaultLayout(3);
  ASSERT_TRUE(indexHierarchyBuildsAhead());
  testing::internal::CaptureStdout();
  std::vector<IndexTaskRun> ahead = indexHierarchyRuns(ol);
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  EXPECT_TRUE(m_index.empty());
  ASSERT_FALSE(ahead.empty());

  std::vector<IndexTaskRun> handed;
  IndexTaskRunner record = [&](const IndexTasks &tasks, const IndexTaskFiles &, const IndexTaskWeights &weights) {
    handed.push_back({tasks, weights});
    for (const auto &task : tasks) task();
  };
  testing::internal::CaptureStdout();
  writeIndexHierarchy(ol, record);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(1, count(out, "Generating annotated compound index...\n"));
  ASSERT_EQ(handed.size(), ahead.size());
  for (size_t i = 0; i < ahead.size(); i++)
  {
    EXPECT_EQ(handed[i].tasks.size(), ahead[i].tasks.size()) << "run " << i;
    EXPECT_EQ(handed[i].weights, ahead[i].weights) << "run " << i;
  }
  expectBalanced();

  for (const char *option : {"SORT_GROUP_NAMES", "OPTIMIZE_OUTPUT_VHDL"})
  {
    Config_getBool(option) = true;
    Config::optionsChanged();
    EXPECT_FALSE(indexHierarchyBuildsAhead()) << option;
    Config_getBool(option) = false;
    Config::optionsChanged();
  }
}

//----------------------------------------------------------------------------
// Counting

TEST(IndexCountTest, AbsentModelCountsNothing)
{
  Config::optionsChanged();
  resetIndexState();
  annotatedClasses = 7;
  countDataStructures(); // no model: every dictionary absent
  for (int c : {annotatedClasses, annotatedClassesPrinted, hierarchyClasses, documentedHtmlFiles, documentedFiles,
                documentedPages, indexedPages, documentedGroups, documentedNamespaces, documentedDirs})
    EXPECT_EQ(0, c);
  Config::optionsChanged();
  resetIndexState();
}

} // namespace
