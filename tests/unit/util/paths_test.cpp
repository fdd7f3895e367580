/*
 * Checks the stripping of path prefixes, the matching of files against wildcard lists, and the
 * search for a file record by a partial path. The search tests replace the dictionary lookup with
 * fakeLookup, which answers from g_files and counts its calls in g_lookups, so a test can tell a
 * cached answer from a new lookup. FileLookupTest clears both globals and installs the hook before
 * each test, and removes the hook afterwards. Options are changed in place, so the tests call
 * Config::optionsChanged before they rely on the new values.
 */
#include "util/util_test_util.h"

#include <map>

#include "qfileinfo.h"

namespace
{

// Stand-ins for file records: only their addresses and paths matter here.
struct FakeFile
{
  std::string dir;
  std::string abs;
};

// Keyed by the bare file name without a directory. The order in each vector is the order the
// lookup returns, and it decides which record wins an ambiguous search.
std::map<std::string, std::vector<FakeFile *>> g_files;
int g_lookups = 0;

// The result is only compared as an address. It must not be dereferenced, because no FileDef lies
// behind it.
FileDef *asFileDef(FakeFile *f) { return reinterpret_cast<FileDef *>(f); }

// Ignores the dictionary, so both dictionaries see the same files. The entries point into the
// strings of the FakeFile records, which therefore have to outlive the search.
std::vector<FileNameEntry> fakeLookup(const FileNameDict *, const char *fileName)
{
  g_lookups++;
  std::vector<FileNameEntry> result;
  for (FakeFile *f : g_files[fileName]) result.push_back({asFileDef(f), f->dir.c_str(), f->abs.c_str()});
  return result;
}

class FileLookupTest : public UtilTest
{
protected:
  void SetUp() override
  {
    UtilTest::SetUp();
    g_files.clear();
    g_lookups = 0;
    setFileNameDictLookup(fakeLookup);
  }
  void TearDown() override
  {
    // The hook is global and would otherwise still answer in tests that use another fixture.
    setFileNameDictLookup(0);
    UtilTest::TearDown();
  }
  // Any distinct addresses serve as dictionaries.
  const FileNameDict *dict(int i) { return reinterpret_cast<const FileNameDict *>(&m_dicts[i]); }
  // Only the two addresses matter, so dict takes 0 or 1.
  char m_dicts[2] = {0, 0};
};

} // namespace

TEST_F(UtilTest, StripFromPath)
{
  QStrList &l = Config_getList("STRIP_FROM_PATH");
  EXPECT_EQ(str(stripFromPath("/home/user/x.h")), "/home/user/x.h");
  l.append("/home/user/");
  // Both prefixes fit "/home/user/project/src/a.cpp". The longer one must win although it comes
  // second, giving "src/a.cpp" and not "project/src/a.cpp". The empty entry must strip nothing.
  l.append("/home/user/project/");
  l.append("");
  Config::optionsChanged();
  EXPECT_EQ(str(stripFromPath("/home/user/project/src/a.cpp")), "src/a.cpp");
  // Prefixes are compared without regard to letter case.
  EXPECT_EQ(str(stripFromPath("/HOME/USER/x.h")), "x.h");
  EXPECT_EQ(str(stripFromPath("/opt/x.h")), "/opt/x.h");
  EXPECT_EQ(str(stripFromPath("/home/user/")), "");
  EXPECT_EQ(str(stripFromPath("/home")), "/home");

  QStrList &inc = Config_getList("STRIP_FROM_INC_PATH");
  inc.append("/p/inc");
  Config::optionsChanged();
  // The prefix is compared as plain text, not by whole directories: without a closing slash,
  // "/p/inc" takes six characters off and leaves "lude/a.h".
  EXPECT_EQ(str(stripFromIncludePath("/p/include/a.h")), "lude/a.h");
}

TEST_F(UtilTest, PatternMatch)
{
  QStrList cpp, test, h, py, empty;
  cpp.append("*.cpp");
  // a directory name that no working directory of a test run contains
  test.append("*/fixture_dir_9q/*");
  h.append("*.h");
  // The part from '=' on names a filter and takes no part in the match.
  py.append("*.py=pyfilter");
  empty.append("");
  EXPECT_TRUE(patternMatch(QFileInfo("src/a.cpp"), &cpp));
  EXPECT_TRUE(patternMatch(QFileInfo("src/fixture_dir_9q/a.cpp"), &test));
  EXPECT_FALSE(patternMatch(QFileInfo("a.cpp"), &test));
  EXPECT_FALSE(patternMatch(QFileInfo("a.H"), &h));
  EXPECT_TRUE(patternMatch(QFileInfo("a.py"), &py));
  // A null list and a list holding just an empty pattern both match nothing.
  EXPECT_FALSE(patternMatch(QFileInfo("a.py"), 0));
  EXPECT_FALSE(patternMatch(QFileInfo("a.py"), &empty));
  // the absolute path is the last subject tried
  QStrList abs;
  abs.append((QFileInfo("x.c").absFilePath().utf8() + "*").data());
  EXPECT_TRUE(patternMatch(QFileInfo("x.c"), &abs));
  // a list changed in place is matched as it is now
  cpp.append("*.h");
  EXPECT_TRUE(patternMatch(QFileInfo("a.h"), &cpp));
  // The list ends up at the same address with two patterns again, as before the clear, so neither
  // the address nor the count can show that its contents changed.
  cpp.clear();
  cpp.append("*.py");
  cpp.append("*.c");
  EXPECT_FALSE(patternMatch(QFileInfo("a.h"), &cpp));
  EXPECT_TRUE(patternMatch(QFileInfo("a.c"), &cpp));
}

TEST_F(FileLookupTest, FindFileDefByPartialPath)
{
  FakeFile a{"src/a/sub/", "/p/src/a/sub/util.h"}, b{"src/b/", "/p/src/b/util.h"};
  g_files["util.h"] = {&a, &b};
  // Starts at TRUE so that the check below proves the call itself wrote FALSE.
  bool ambig = TRUE;
  EXPECT_EQ(findFileDef(dict(0), "sub/util.h", ambig), asFileDef(&a));
  EXPECT_FALSE(ambig);
  EXPECT_EQ(findFileDef(dict(0), "util.h", ambig), asFileDef(&b)); // the last of several
  EXPECT_TRUE(ambig);
  // The path is normalised first: "./x/../sub//util.h" becomes "sub/util.h" and selects the first
  // file.
  EXPECT_EQ(findFileDef(dict(0), "./x/../sub//util.h", ambig), asFileDef(&a));
  EXPECT_EQ(findFileDef(dict(0), "other/util.h", ambig), (FileDef *)0);
  EXPECT_FALSE(ambig);
  // A null name and a name that ends in a slash find nothing.
  EXPECT_EQ(findFileDef(dict(0), 0, ambig), (FileDef *)0);
  EXPECT_EQ(findFileDef(dict(0), "dir/", ambig), (FileDef *)0);

  FakeFile only{"inc/", "/p/inc/one.h"};
  g_files["one.h"] = {&only};
  EXPECT_EQ(findFileDef(dict(0), "one.h", ambig), asFileDef(&only));
  EXPECT_EQ(findFileDef(dict(0), "inc/one.h", ambig), asFileDef(&only));
  // Even a single candidate must fit the directory that was asked for.
  EXPECT_EQ(findFileDef(dict(0), "src/one.h", ambig), (FileDef *)0);

  EXPECT_EQ(str(showFileDefMatches(dict(0), "util.h")), "   /p/src/a/sub/util.h\n   /p/src/b/util.h\n");
  EXPECT_EQ(str(showFileDefMatches(dict(0), "sub/util.h")), "   /p/src/a/sub/util.h\n");
  EXPECT_EQ(str(showFileDefMatches(dict(0), "none.h")), "");
}

TEST_F(FileLookupTest, AmbiguousResultsComeFromTheCache)
{
  // Both directories end in "sub/", so the partial path cannot separate them and the last record
  // is returned as ambiguous.
  FakeFile a{"a/sub/", "/a/sub/util.h"}, b{"b/sub/", "/b/sub/util.h"};
  g_files["util.h"] = {&a, &b};
  bool ambig = FALSE;
  EXPECT_EQ(findFileDef(dict(0), "sub/util.h", ambig), asFileDef(&b));
  EXPECT_TRUE(ambig);
  int lookups = g_lookups;
  // Set back to FALSE, so that TRUE below has to come from the cached entry; the unchanged lookup
  // count shows the hook was not called.
  ambig = FALSE;
  EXPECT_EQ(findFileDef(dict(0), "sub/util.h", ambig), asFileDef(&b));
  EXPECT_TRUE(ambig);
  EXPECT_EQ(g_lookups, lookups);
  // a failed lookup is cached too, and each dictionary has its own entries
  EXPECT_EQ(findFileDef(dict(0), "nothing.h", ambig), (FileDef *)0);
  EXPECT_EQ(findFileDef(dict(0), "nothing.h", ambig), (FileDef *)0);
  // Two searches for the missing name cost one lookup between them.
  EXPECT_EQ(g_lookups, lookups + 1);
  EXPECT_EQ(findFileDef(dict(1), "sub/util.h", ambig), asFileDef(&b));
  EXPECT_EQ(g_lookups, lookups + 2);
}

TEST_F(FileLookupTest, IncludePathPrefixesAreIgnoredForSeveralFiles)
{
  FakeFile a{"/other/x/", "/other/x/a.h"}, b{"/q/y/", "/q/y/a.h"};
  g_files["a.h"] = {&a, &b};
  bool ambig = TRUE;
  EXPECT_EQ(findFileDef(dict(0), "/P/x/a.h", ambig), (FileDef *)0);
  Config::optionsChanged();
  // The failed search above is cached, and without this reset it would be returned again under the
  // new option.
  resetUtilState();
  Config_getList("STRIP_FROM_INC_PATH").append("/p/");
  Config::optionsChanged();
  // With "/p/" stripped regardless of case, "/P/x/a.h" becomes "x/a.h", which fits "/other/x/" but
  // not "/q/y/".
  EXPECT_EQ(findFileDef(dict(0), "/P/x/a.h", ambig), asFileDef(&a));
  EXPECT_FALSE(ambig);
}

TEST_F(FileLookupTest, PathStrippedToNothingNamesThePrefixDirectoryOnly)
{
  // include/event.h and include/event2/event.h, with include/ stripped
  FakeFile top{"/p/include/", "/p/include/event.h"}, sub{"/p/include/event2/", "/p/include/event2/event.h"},
      other{"/q/event2/", "/q/event2/event.h"};
  g_files["event.h"] = {&top, &sub};
  // The records are reused under a second name. Neither lies directly in /p/include/, so the last
  // case must find nothing, not settle for one in a subdirectory.
  g_files["util.h"] = {&sub, &other};
  Config_getList("STRIP_FROM_INC_PATH").append("/p/include/");
  Config::optionsChanged();
  struct Case
  {
    const char *name;
    FakeFile *expected;
    bool ambig;
  } cases[] = {
      {"/p/include/event.h", &top, false},        // a file by its own absolute path
      {"/p/include/event2/event.h", &sub, false}, // and the other one
      {"event2/event.h", &sub, false},            // as an include names it
      {"include/event2/event.h", &sub, false},    // by the path as written
      {"event.h", &sub, true},                    // no path: the last of both
      {"/p/include/util.h", 0, false},            // none right in the prefix
  };
  for (const Case &c : cases)
  {
    // Starts as the opposite of the expected value, so a call that leaves it alone fails.
    bool ambig = !c.ambig;
    EXPECT_EQ(findFileDef(dict(0), c.name, ambig), c.expected ? asFileDef(c.expected) : (FileDef *)0) << c.name;
    EXPECT_EQ(ambig, c.ambig) << c.name;
  }
}
