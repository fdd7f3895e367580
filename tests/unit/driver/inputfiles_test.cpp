// Resolution of symbolic links in paths, the guard of the directory walk.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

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
    link("real", "rel");                   // relative target
    link(m_root + "/real", "abs");         // absolute target
    link("rel/sub", "chain");              // a link through a link
    link("self", "self");                  // a link to itself
    link("ping", "pong");
    link("pong", "ping");                  // two links pointing at each other
    link("grow/x", "grow");                // each step makes the path longer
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
      {r + "/real/sub", r + "/real/sub"},            // no link at all
      {r + "/real/./sub/..", r + "/real"},           // cleaned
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
  resetFileDefState();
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
  resetFileDefState();
  Config::deleteInstance();
}

} // namespace
