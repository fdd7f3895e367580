// Resolution of symbolic links in paths, the guard of the directory walk.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "config/config.h"
#include "driver/inputfiles.h"
#include "model/filedef.h"
#include "testsupport/tempdir.h"

namespace
{

std::string resolved(const std::string &path)
{
  QCString r = resolveSymlink(QCString(path.c_str()));
  return r.data() ? r.data() : "";
}

class ResolveSymlinkTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The temporary directory may itself sit below a link (/tmp on some
    // systems): compare against its resolved form.
    char *real = realpath(m_dir.path().c_str(), nullptr);
    m_root = real;
    free(real);
    mkdir((m_root + "/real").c_str(), 0755);
    mkdir((m_root + "/real/sub").c_str(), 0755);
    link("real", "rel");           // relative target
    link(m_root + "/real", "abs"); // absolute target
    link("rel/sub", "chain");      // a link through a link
    link("self", "self");          // a link to itself
    link("ping", "pong");
    link("pong", "ping");   // two links pointing at each other
    link("grow/x", "grow"); // each step makes the path longer
  }

  void link(const std::string &target, const std::string &name)
  {
    ASSERT_EQ(0, symlink(target.c_str(), (m_root + "/" + name).c_str())) << name;
  }

  TempDir m_dir;
  std::string m_root;
};

TEST_F(ResolveSymlinkTest, ReplacesLinksAndDetectsLoops)
{
  const std::string &r = m_root;
  const struct
  {
    std::string path;
    std::string expected;
  } cases[] = {
      {r + "/real/sub", r + "/real/sub"},  // no link at all
      {r + "/real/./sub/..", r + "/real"}, // cleaned
      {r + "/rel", r + "/real"},
      {r + "/rel/sub", r + "/real/sub"},
      {r + "/abs/sub", r + "/real/sub"},
      {r + "/chain", r + "/real/sub"},
      {r + "/self", ""},
      {r + "/ping/x", ""},
      {r + "/grow", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(c.expected, resolved(c.path)) << c.path;
}

TEST(ReadFileOrDirectoryTest, SameNamedFilesShareOneFileNameSet)
{
  Config::deleteInstance();
  Config::instance()->init();
  Config::optionsChanged();
  TempDir dir;
  mkdir(dir.file("d1").c_str(), 0755);
  mkdir(dir.file("d2").c_str(), 0755);
  dir.write("d1/x.h", "int a;\n");
  dir.write("d2/x.h", "int b;\n");
  dir.write("d2/y.h", "int c;\n");
  {
    FileNameList fnList;
    fnList.setAutoDelete(TRUE);
    FileNameDict fnDict(257);
    QStrList paths;
    QDict<void> killDict(257);
    for (const std::string &p : {dir.file("d1/x.h"), dir.file("d2"), dir.file("d1/x.h")})
      readFileOrDirectory(p.c_str(), &fnList, &fnDict, 0, 0, 0, &paths, 0, FALSE, TRUE, &killDict);
    ASSERT_EQ(3u, paths.count()); // the file named twice is collected once
    EXPECT_EQ(dir.file("d1/x.h"), paths.at(0));
    EXPECT_EQ(dir.file("d2/x.h"), paths.at(1));
    EXPECT_EQ(dir.file("d2/y.h"), paths.at(2));
    ASSERT_EQ(2u, fnList.count());
    FileName *x = fnDict.find("x.h");
    ASSERT_TRUE(x != 0);
    ASSERT_EQ(2u, x->count());
    EXPECT_EQ(dir.file("d1/x.h"), x->at(0)->absFilePath().data());
    EXPECT_EQ(dir.file("d2/x.h"), x->at(1)->absFilePath().data());
  }
  Config::optionsChanged();
  Config::deleteInstance();
}

// The file-name sets of a walk reach the sorted list in one step; the order
// must be the one that inserting each new set in turn gives, including the
// sets that compare equal (names differing only in case, folders of the same
// name), by name and by full path.
std::vector<std::string> namesOf(FileNameList &l, bool fullPath)
{
  std::vector<std::string> names;
  for (FileName *fn = l.first(); fn; fn = l.next())
    names.push_back((fullPath ? fn->fullName() : fn->fileName()).data());
  return names;
}

TEST(ReadFileOrDirectoryTest, FileNameSetsInTheOrderOfInsertionOneByOne)
{
  Config::deleteInstance();
  Config::instance()->init();
  Config_getBool("QUIET") = TRUE;
  Config::optionsChanged();
  TempDir dir;
  for (const char *d : {"d", "D", "e", "d/sub", "D/SUB"}) mkdir(dir.file(d).c_str(), 0755);
  for (const char *f : {"d/a.h", "d/A.h", "d/b.h", "D/a.h", "D/B.h", "D/c.h", "e/A.H", "e/b.h", "e/C.h", "d/sub/a.h",
                        "d/sub/Sub.h", "D/SUB/sub.h", "D/SUB/A.h", "e/z.h", "e/Z.h"})
    dir.write(f, "int x;\n");
  for (bool fullPath : {false, true})
  {
    Config_getBool("FULL_PATH_NAMES") = fullPath;
    Config::optionsChanged();
    FileNameList fnList;
    fnList.setAutoDelete(TRUE);
    // sets from an earlier step, already in order, some equal to new ones
    for (const char *old : {"a.h", "B.h", "Sub.h"}) fnList.inSort(new FileName((dir.file("old/") + old).c_str(), old));
    FileNameDict fnDict(257);
    QStrList paths;
    QDict<void> killDict(257);
    for (const char *top : {"e", "d", "D"})
      readFileOrDirectory(dir.file(top).c_str(), &fnList, &fnDict, 0, 0, 0, &paths, 0, TRUE, TRUE, &killDict);

    // the reference: the same sets inserted one by one in the order found
    FileNameList reference;
    reference.setAutoDelete(TRUE);
    for (const char *old : {"a.h", "B.h", "Sub.h"})
      reference.inSort(new FileName((dir.file("old/") + old).c_str(), old));
    std::set<std::string> seen;
    for (const char *p = paths.first(); p; p = paths.next())
    {
      std::string path = p;
      std::string name = path.substr(path.rfind('/') + 1);
      QCString key = getCaseSenseNames() ? QCString(name.c_str()) : QCString(name.c_str()).lower();
      if (seen.insert(key.data()).second) reference.inSort(new FileName(path.c_str(), name.c_str()));
    }
    ASSERT_EQ(15u, paths.count());
    EXPECT_EQ(namesOf(reference, true), namesOf(fnList, true)) << "FULL_PATH_NAMES " << fullPath;
    EXPECT_EQ(fnList.count(), 3u + fnDict.count());
  }
  Config::optionsChanged();
  Config::deleteInstance();
}

} // namespace
