#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "index/fileindex.h"
#include "index/ftvhelp.h"
#include "index/index.h"
#include "doc/indexintf.h"
#include "index/indexpage.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "output/layout.h"
#include "index_fixture.h"
#include "testsupport/filedef_support.h"

namespace
{

using Lines = std::vector<std::string>;

//----------------------------------------------------------------------------
// The order of the sorted index lists

// Inserting one by one: each item goes before the first that does not
// compare lower.
std::vector<int> insertedOrder(const std::vector<std::string> &keys)
{
  std::vector<int> order;
  for (int i = 0; i < (int)keys.size(); i++)
  {
    auto pos = order.begin();
    while (pos != order.end() && qstricmp(keys[*pos].c_str(), keys[i].c_str()) < 0) ++pos;
    order.insert(pos, i);
  }
  return order;
}

TEST(IndexOrderTest, SortMatchesOneByOneInsertionWithDuplicatesAndCase)
{
  std::mt19937 rng(7);
  const char letters[] = "aAbB_";
  for (int round = 0; round < 20; round++)
  {
    std::vector<std::string> keys;
    int n = 1 + (int)(rng() % 300);
    for (int i = 0; i < n; i++)
    {
      std::string k;
      for (int len = 1 + (int)(rng() % 3); len > 0; len--) k += letters[rng() % 5];
      keys.push_back(k);
    }
    std::vector<int> items;
    for (int i = 0; i < n; i++) items.push_back(i);
    sortAsInserted(items, [&keys](int i) { return QCString(keys[i].c_str()); });
    ASSERT_EQ(insertedOrder(keys), items) << "round " << round;
  }
}

TEST(IndexOrderTest, EqualKeysEndInReverseOrder)
{
  std::vector<std::string> keys = {"b", "A", "a", "B", "a"};
  std::vector<int> items = {0, 1, 2, 3, 4};
  sortAsInserted(items, [&keys](int i) { return QCString(keys[i].c_str()); });
  EXPECT_EQ((std::vector<int>{4, 2, 1, 3, 0}), items);
}

//----------------------------------------------------------------------------
// The file index page

class FileIndexTest : public IndexOutputTest<ScopeModelTest>
{
protected:
  void SetUp() override
  {
    IndexOutputTest::SetUp();
    LayoutDocManager::instance().init();
    addToList("STRIP_FROM_PATH", "/");
  }
  static std::string dirFile(const char *path) { return toStd(Lumenta::directories->find(path)->getOutputFileBase()); }
  void TearDown() override
  {
    EXPECT_TRUE(Lumenta::indexList->isEnabled());
    IndexOutputTest::TearDown();
  }
  FileDef *documented(const char *dir, const char *name)
  {
    FileDef *fd = file(dir, name);
    fd->setBriefDescription("A file.", name, 1);
    return fd;
  }
  void build()
  {
    buildDirectories();
    countDataStructures();
  }
  // Help-index items as "name>file" with two blanks per level; the depth
  // must come back to 0.
  Lines outline() const
  {
    Lines result;
    int depth = 0;
    for (const std::string &l : m_index)
    {
      if (l == "idx: incContentsDepth()")
        depth++;
      else if (l == "idx: decContentsDepth()")
        depth--;
      else
      {
        size_t q1 = l.find('"');
        size_t q2 = l.find('"', q1 + 1);
        std::string name = l.substr(q1 + 1, q2 - q1 - 1);
        size_t sep = l.find(',', l.find(',', q2) + 1); // past name and ref
        std::string rest = l.substr(sep + 1);
        std::string file = rest.compare(0, 4, "null") == 0 ? "" : rest.substr(1, rest.find('"', 1) - 1);
        result.push_back(std::string(2 * depth, ' ') + name + ">" + file);
      }
    }
    EXPECT_EQ(0, depth);
    return result;
  }
  // The last quoted argument of a logged call.
  static std::string lastString(const std::string &call)
  {
    size_t e = call.rfind('"');
    return e == std::string::npos ? "" : call.substr(call.rfind('"', e - 1) + 1, e - call.rfind('"', e - 1) - 1);
  }
  // The printed list as "path|file|how" rows, how = "link" or "bold".
  Lines printedRows() const
  {
    Lines rows;
    std::string path;
    enum { Idle, Path, Name, Bold } state = Idle;
    for (const std::string &l : latex->log)
    {
      bool docify = l.compare(0, 7, "docify(") == 0;
      if (l == "startIndexKey()")
        state = Path;
      else if (state == Path && docify)
        path = lastString(l), state = Name;
      else if (state == Name && l.compare(0, 16, "writeObjectLink(") == 0)
        rows.push_back(path + "|" + lastString(l) + "|link"), state = Idle;
      else if (state == Name && l == "startBold()")
        state = Bold;
      else if (state == Bold && docify)
        rows.push_back(path + "|" + lastString(l) + "|bold"), state = Idle;
    }
    return rows;
  }
  std::string htmlText() const
  {
    std::string s;
    for (const std::string &l : html->calls("writeString(")) s += l;
    return s;
  }
};

TEST_F(FileIndexTest, TreeNestsDirectoriesAndListGroupsByPath)
{
  setBool("SOURCE_BROWSER", true);
  setBool("ALLEXTERNALS", true);
  documented("/p/src/", "b.cpp");
  documented("/p/src/", "A.cpp");
  documented("/p/inc/", "c.h");
  file("/p/inc/", "s.cpp");       // a source listing only
  documented("/p/", "readme.md"); // a documentation file
  FileDef *tagged = file("/q/", "t.h", "t.tag");
  tagged->setBriefDescription("From a tag file.", "t.h", 1);
  build();
  ASSERT_EQ(5, documentedHtmlFiles);
  ASSERT_EQ(4, documentedFiles);
  writeFileIndex(ol);

  // A folder's node is named as its breadcrumb: the node it stands in
  // gives the rest of its path.
  EXPECT_EQ((Lines{"File List>files", "  p>" + dirFile("/p/"), "    inc>" + dirFile("/p/inc/"), "      c.h>c_8h",
                   "      s.cpp>s_8cpp_source", "    src>" + dirFile("/p/src/"), "      A.cpp>A_8cpp",
                   "      b.cpp>b_8cpp", "  t.h>t.h"}),
            outline());
  // Paths in order, files by name within each; the tag file and the
  // documentation file are not printed.
  EXPECT_EQ((Lines{"p/inc/|c.h|link", "p/inc/|s.cpp|bold", "p/src/|A.cpp|link", "p/src/|b.cpp|link"}), printedRows());
  EXPECT_TRUE(html->calls("writeObjectLink(").empty());
  EXPECT_TRUE(latex->calls("startTextLink(").empty()); // the "[code]" link is HTML only
  std::string tree = htmlText();
  EXPECT_NE(std::string::npos, tree.find("<table class=\"directory\">"));
  EXPECT_NE(std::string::npos, tree.find("href=\"c_8h.html\""));
  EXPECT_NE(std::string::npos, tree.find("s.cpp"));
  EXPECT_EQ(std::string::npos, tree.find("href=\"s_8cpp.html\""));
  EXPECT_EQ(1u, html->calls("startFile(\"files\"").size());
  EXPECT_EQ(1u, latex->calls("startFile(\"files\"").size());
}

TEST_F(FileIndexTest, WithoutFullPathNamesTheTreeIsFlatAndPathsEmpty)
{
  setBool("FULL_PATH_NAMES", false);
  documented("/p/src/", "b.h");
  documented("/p/inc/", "a.h");
  build();
  writeFileIndex(ol);
  EXPECT_EQ((Lines{"File List>files", "  a.h>a_8h", "  b.h>b_8h"}), outline());
  EXPECT_EQ((Lines{"|a.h|link", "|b.h|link"}), printedRows());
}

TEST_F(FileIndexTest, OnlySourceListingsWriteAnHtmlPageOnly)
{
  file("/p/", "a.h"); // verbatim header, not documented
  build();
  ASSERT_EQ(1, documentedHtmlFiles);
  ASSERT_EQ(0, documentedFiles);
  writeFileIndex(ol);
  EXPECT_TRUE(latex->log.empty());
  EXPECT_EQ(1u, html->calls("startFile(\"files\"").size());
  EXPECT_EQ((Lines{"File List>files", "  p>" + dirFile("/p/"), "    a.h>a_8h_source"}), outline());
}

// The page takes its title from the FileList tab; a hidden tab
// keeps the page but leaves the help index alone.
TEST_F(FileIndexTest, HiddenTabWritesThePageWithoutHelpIndexEntries)
{
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  root->clear();
  new LayoutNavEntry(root, LayoutNavEntry::FileList, false, "files", "Sources", "All the sources.");
  documented("/p/", "a.h");
  build();
  writeFileIndex(ol);
  EXPECT_TRUE(m_index.empty());
  EXPECT_EQ(1u, html->calls("startFile(\"files\", null, \"Sources\"").size());
}

TEST_F(FileIndexTest, NoFilesNoPage)
{
  documented("/p/", "readme.md");
  build();
  writeFileIndex(ol);
  EXPECT_TRUE(html->log.empty());
  EXPECT_TRUE(m_index.empty());
}

// Paths and names that differ only in case compare equal: the later one
// goes first.
TEST_F(FileIndexTest, EqualPathsAndNamesEndInReverseOrder)
{
  documented("/x/", "a.h");
  documented("/X/", "b.h");
  FileDef *upper = documented("/m/", "C.h");
  FileDef *lower = documented("/m/", "c.h");
  std::vector<FileIndexGroup> groups = fileIndexGroups();
  ASSERT_EQ(3u, groups.size());
  EXPECT_EQ("/m/", toStd(groups[0].path));
  // The input list visits the two names in some order; the group holds the
  // reverse of it.
  std::vector<FileDef *> visited;
  FileNameListIterator fnli(*Lumenta::inputNameList);
  for (FileName *fn; (fn = fnli.current()); ++fnli)
    for (FileNameIterator fni(*fn); fni.current(); ++fni)
      if (fni.current() == upper || fni.current() == lower) visited.push_back(fni.current());
  ASSERT_EQ(2u, visited.size());
  EXPECT_EQ((std::vector<FileDef *>{visited[1], visited[0]}), groups[0].files);
  // "/x/" is met first (a.h comes before b.h), so "/X/" precedes it.
  EXPECT_EQ("/X/", toStd(groups[1].path));
  EXPECT_EQ("/x/", toStd(groups[2].path));
}

TEST_F(FileIndexTest, ShowFilesOffWritesNoFileIndexThroughTheTabs)
{
  setBool("SHOW_FILES", false);
  file("/p/", "a.h");
  build();
  ASSERT_EQ(1, documentedHtmlFiles); // the verbatim header
  writeIndexHierarchy(ol);
  EXPECT_TRUE(html->calls("startFile(\"files\"").empty());
  for (const std::string &item : outline()) EXPECT_EQ(std::string::npos, item.find("File")) << item;
}

// Directories that contain each other: the tree is cut at the nesting
// limit with one warning, and one without visible files is not entered.
TEST_F(FileIndexTest, RecursiveDirectoriesStopAtTheNestingLimit)
{
  DirDef *a = own(new DirDef("/a/"));
  DirDef *b = own(new DirDef("/a/b/"));
  a->addSubDir(b);
  b->addSubDir(a);
  EXPECT_FALSE(dirHasVisibleChildren(a));
  writeDirTreeNode(ol, a, 0, 0, TRUE);
  EXPECT_TRUE(m_index.empty());

  a->addFile(documented("/a/", "x.h"));
  testing::internal::CaptureStderr();
  FTVHelp ftv(FALSE);
  writeDirTreeNode(ol, a, 0, &ftv, TRUE);
  std::string err = testing::internal::GetCapturedStderr();
  const std::string warning = "maximum nesting level exceeded for directory";
  EXPECT_NE(std::string::npos, err.find(warning)) << err;
  EXPECT_EQ(err.find(warning), err.rfind(warning));
  EXPECT_EQ(21u + 11u, outline().size()); // 21 directory levels, x.h in the 11 of a
}

} // namespace
