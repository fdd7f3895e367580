#include "model/dirdef.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "testsupport/filedef_support.h"
#include "util/md5.h"

namespace
{

class DirDefTest : public ScopeModelTest
{
protected:
  void SetUp() override
  {
    ScopeModelTest::SetUp();
    setBool("FULL_PATH_NAMES", false);
  }

  // The directories in registry order as "path>parent>diskName" lines.
  static Names tree()
  {
    Names result;
    DirSDict::Iterator it(*Lumenta::directories);
    for (DirDef *dd; (dd = it.current()); ++it)
    {
      result.push_back(toStd(dd->name()) + ">" + (dd->parent() ? toStd(dd->parent()->name()) : "") + ">" +
                       toStd(dd->diskName()));
    }
    return result;
  }

  static DirDef *dir(const char *path) { return Lumenta::directories->find(path); }

  // The used directories of `dd` as "shortName(pairs)" with an "i" for an
  // inherited dependency, sorted by short name.
  static std::map<std::string, std::string> uses(DirDef *dd)
  {
    std::map<std::string, std::string> result;
    QDictIterator<UsedDir> it(*dd->usedDirs());
    for (UsedDir *ud; (ud = it.current()); ++it)
    {
      std::string pairs;
      FilePairDict::Iterator pi(ud->filePairs());
      for (FilePair *fp; (fp = pi.current()); ++pi)
      {
        pairs += toStd(fp->source()->name()) + "->" + toStd(fp->destination()->name()) + ";";
      }
      result[toStd(ud->dir()->shortName())] = pairs + (ud->inherited() ? "i" : "");
    }
    return result;
  }
};

// The tree of /p/inc/a.h and /p/src/a.cpp: ordered by short name, "/p/" the
// parent of both, the shared "/" removed from the disk names.
TEST_F(DirDefTest, TreeOfTwoDirectories)
{
  FileDef *h = file("/p/inc/", "a.h");
  FileDef *cpp = file("/p/src/", "a.cpp");
  buildDirectories();
  EXPECT_EQ(tree(), Names({"/p/inc/>/p/>p/inc/", "/p/>>p/", "/p/src/>/p/>p/src/"}));
  DirDef *src = dir("/p/src/");
  EXPECT_EQ(toStd(src->getOutputFileBase()), "dir_6527a3c93e6c28c186a1e4e5cc27a948");
  EXPECT_EQ(toStd(src->getOutputFileBase()), "dir_" + toStd(md5Hex("p/src/")));
  EXPECT_EQ(toStd(src->displayName()), "src");
  EXPECT_EQ(src->getOuterScope(), dir("/p/"));
  EXPECT_EQ(h->getDirDef(), dir("/p/inc/"));
  EXPECT_EQ(cpp->getDirDef(), src);
  EXPECT_EQ(names(&dir("/p/")->subDirs()), Names({"/p/inc/", "/p/src/"}));
  EXPECT_TRUE(dir("/p/")->isParentOf(src));
  EXPECT_FALSE(src->isParentOf(src));
  EXPECT_FALSE(src->isParentOf(dir("/p/")));
  EXPECT_TRUE(src->isLinkableInProject());
  EXPECT_FALSE(src->depGraphIsTrivial());
  computeDirDependencies();
  EXPECT_EQ(dir("/p/")->level(), 0);
  EXPECT_EQ(src->level(), 1);
}

// Parts of the path that are prefixes of a STRIP_FROM_PATH entry make no
// directory, so the directories below them have no parent.
TEST_F(DirDefTest, StripFromPathCutsTheTree)
{
  addToList("STRIP_FROM_PATH", "/home/u/p/"); // as the configuration check leaves it
  file("/home/u/p/src/", "a.cpp");
  file("/home/u/p/include/", "a.h");
  buildDirectories();
  EXPECT_EQ(tree(), Names({"/home/u/p/include/>>include/", "/home/u/p/src/>>src/"}));
}

// Shown and short names with and without FULL_PATH_NAMES.
TEST_F(DirDefTest, ShortNames)
{
  DirDef y("/x/y/");
  EXPECT_EQ(toStd(y.displayName()), "y");
  EXPECT_EQ(toStd(y.shortName()), "y");
  EXPECT_EQ(toStd(y.localName()), "y");
  setBool("FULL_PATH_NAMES", true);
  addToList("STRIP_FROM_PATH", "/x/");
  EXPECT_EQ(toStd(DirDef("/x/y/").shortName()), "y");
  DirDef z("/x/y/z/");
  EXPECT_EQ(toStd(z.shortName()), "y/z");
  EXPECT_EQ(toStd(z.displayName()), "z");
}

// Files of one directory share it and are listed by name ignoring case;
// tag-file files and documentation files belong to no directory.
TEST_F(DirDefTest, FilesOfADirectory)
{
  file("/p/", "b.h");
  file("/p/", "C.h");
  file("/p/", "a.h");
  FileDef *tagged = file("/p/", "t.h", "t.tag");
  FileDef *doc = file("/p/", "readme.md");
  buildDirectories();
  ASSERT_EQ(Lumenta::directories->count(), 1);
  EXPECT_EQ(names(dir("/p/")->getFiles()), Names({"a.h", "b.h", "C.h"}));
  EXPECT_EQ(tagged->getDirDef(), (DirDef *)0);
  EXPECT_EQ(doc->getDirDef(), (DirDef *)0);
  EXPECT_EQ(toStd(dir("/p/")->diskName()), "p/");
}

// The common prefix is searched from the parent of the first directory; a
// directory not longer than the candidate is cut after its last "/" at or
// before two places before the candidate's end, and when that position lies
// beyond its own end there is no common prefix at all.
TEST_F(DirDefTest, CommonPrefixSearch)
{
  addToList("STRIP_FROM_PATH", "/r/a/");
  file("/r/a/b/", "x.h"); // "/r/" and "/r/a/" are not made
  file("/z/", "y.h");
  buildDirectories();
  EXPECT_EQ(tree(), Names({"/r/a/b/>>/r/a/b/", "/z/>>/z/"}));
}

// Dependencies from the include lists: on the used directory and its
// ancestors, and for the ancestors of the user (inherited); never on
// itself, once per pair, and not through files that are not linkable or
// lie in no directory.
TEST_F(DirDefTest, Dependencies)
{
  setBool("EXTRACT_ALL", true);
  setBool("HAVE_DOT", true);
  addToList("STRIP_FROM_PATH", "/q/"); // app and lib are top directories
  FileDef *a = file("/p/src/", "a.cpp");
  FileDef *ah = file("/p/inc/", "a.h");
  FileDef *same = file("/p/src/", "own.h");
  FileDef *x = file("/p/src/detail/", "x.h");
  FileDef *m = file("/q/app/", "m.cpp");
  FileDef *c = file("/q/lib/core/", "c.h");
  FileDef *tagged = file("/ext/", "t.h", "t.tag");
  a->addIncludeDependency(ah, "a.h", TRUE, FALSE, FALSE);
  a->addIncludeDependency(same, "own.h", TRUE, FALSE, FALSE);
  a->addIncludeDependency(x, "detail/x.h", TRUE, FALSE, FALSE);
  a->addIncludeDependency(0, "vector", FALSE, FALSE, FALSE);
  a->addIncludeDependency(tagged, "t.h", FALSE, FALSE, FALSE);
  m->addIncludeDependency(c, "core/c.h", TRUE, FALSE, FALSE);
  buildDirectories();
  computeDirDependencies();
  dir("/p/src/")->addUsesDependency(dir("/p/inc/"), a, ah, FALSE); // again

  typedef std::map<std::string, std::string> Uses;
  EXPECT_EQ(uses(dir("/p/src/")), Uses({{"inc", "a.cpp->a.h;"}, {"p", "a.cpp->a.h;"}, {"detail", "a.cpp->x.h;"}}));
  EXPECT_EQ(uses(dir("/p/")), Uses({{"inc", "a.cpp->a.h;i"}, {"detail", "a.cpp->x.h;i"}, {"src", "a.cpp->x.h;i"}}));
  EXPECT_EQ(uses(dir("/q/app/")), Uses({{"core", "m.cpp->c.h;"}, {"lib", "m.cpp->c.h;"}}));
  for (const char *path : {"/p/inc/", "/p/src/detail/", "/q/lib/", "/q/lib/core/"})
  {
    EXPECT_TRUE(uses(dir(path)).empty()) << path;
  }
  EXPECT_EQ(dir("/p/src/detail/")->level(), 2);
}

// A file that is not linkable causes no dependency.
TEST_F(DirDefTest, UnlinkableIncludeCausesNothing)
{
  setBool("HAVE_DOT", true);
  FileDef *a = file("/p/src/", "a.cpp");
  FileDef *ah = file("/p/inc/", "a.h"); // undocumented
  a->addIncludeDependency(ah, "a.h", TRUE, FALSE, FALSE);
  buildDirectories();
  computeDirDependencies();
  EXPECT_TRUE(uses(dir("/p/src/")).empty());
}

// The pairs of one dependency are ordered by source, then destination
// name, ignoring case, and found by their key.
TEST_F(DirDefTest, FilePairs)
{
  FileDef *b = file("/p/", "b.cpp");
  FileDef *a = file("/p/", "A.cpp");
  FileDef *h2 = file("/q/", "h2.h");
  FileDef *h1 = file("/q/", "h1.h");
  DirDef *q = own(new DirDef("/q/"));
  UsedDir ud(q, FALSE);
  ud.addFileDep(b, h1);
  ud.addFileDep(a, h2);
  ud.addFileDep(a, h1);
  std::string order;
  FilePairDict::Iterator it(ud.filePairs());
  for (FilePair *fp; (fp = it.current()); ++it)
    order += toStd(fp->source()->name()) + ">" + toStd(fp->destination()->name()) + " ";
  EXPECT_EQ(order, "A.cpp>h1.h A.cpp>h2.h b.cpp>h1.h ");
  QCString key = a->getOutputFileBase() + h2->getOutputFileBase();
  ASSERT_NE(ud.findFilePair(key), (FilePair *)0);
  EXPECT_EQ(ud.findFilePair(key)->destination(), h2);
  EXPECT_EQ(ud.findFilePair(""), (FilePair *)0);
  EXPECT_EQ(ud.dir(), q);
}

// Pairs that compare equal (same names in other directories) stand latest
// first, also when pairs come after the list was read; a pair is added once.
TEST_F(DirDefTest, EqualFilePairsLatestFirst)
{
  FileDef *a1 = file("/p/x/", "a.cpp");
  FileDef *a2 = file("/p/y/", "A.cpp");
  FileDef *a3 = file("/p/z/", "a.cpp");
  FileDef *b = file("/p/", "b.cpp");
  FileDef *h = file("/q/", "h.h");
  DirDef *q = own(new DirDef("/q/"));
  UsedDir ud(q, FALSE);
  auto order = [&ud] {
    std::string result;
    FilePairDict::Iterator it(ud.filePairs());
    for (FilePair *fp; (fp = it.current()); ++it) result += toStd(fp->source()->getPath()) + " ";
    return result;
  };
  EXPECT_TRUE(ud.addFileDepOnce(b, h));
  EXPECT_TRUE(ud.addFileDepOnce(a1, h));
  EXPECT_EQ(order(), "/p/x/ /p/ ");
  EXPECT_TRUE(ud.addFileDepOnce(a2, h));
  EXPECT_FALSE(ud.addFileDepOnce(a1, h));
  EXPECT_TRUE(ud.addFileDepOnce(a3, h));
  EXPECT_EQ(order(), "/p/z/ /p/y/ /p/x/ /p/ ");
  ASSERT_NE(ud.findFilePair(a2->getOutputFileBase() + h->getOutputFileBase()), (FilePair *)0);
  EXPECT_EQ(ud.filePairs().count(), 4);
}

// Without dot no page shows the dependencies, so none are computed.
TEST_F(DirDefTest, NoDependenciesWithoutDot)
{
  setBool("EXTRACT_ALL", true);
  setBool("HAVE_DOT", false);
  FileDef *a = file("/p/src/", "a.cpp");
  FileDef *ah = file("/p/inc/", "a.h");
  a->addIncludeDependency(ah, "a.h", TRUE, FALSE, FALSE);
  buildDirectories();
  computeDirDependencies();
  EXPECT_TRUE(uses(dir("/p/src/")).empty());
  EXPECT_EQ(dir("/p/src/")->level(), 1);
}

} // namespace
