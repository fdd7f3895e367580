// The htags bridge through a fake htags: its arguments and working
// directory, the file map and the page of a source path.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "qdir.h"
#include "config/config.h"
#include "config/config_test_util.h"
#include "graph/htags.h"
#include "testsupport/tempdir.h"

namespace
{

class HtagsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    freshConfig();
    Htags::reset();
    m_oldPath = getenv("PATH") ? getenv("PATH") : "";
    std::string bin = m_dir.file("bin");
    mkdir(bin.c_str(), 0755);
    // The script logs its working directory, then each argument on a line of its own, then "--".
    // One line per argument shows whether an argument with spaces or quotes arrived whole.
    TempDir::writeFile(bin + "/htags", "#!/bin/sh\npwd >> '" + log() +
                                           "'\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + log() +
                                           "'; done\necho -- >> '" + log() + "'\nexit ${HTAGS_STATUS:-0}\n");
    chmod((bin + "/htags").c_str(), 0755);
    setenv("PATH", (bin + ":" + m_oldPath).c_str(), 1);
    m_src = m_dir.file("src");
    mkdir(m_src.c_str(), 0755);
  }
  void TearDown() override
  {
    setenv("PATH", m_oldPath.c_str(), 1);
    unsetenv("HTAGS_STATUS");
    Htags::reset();
    Config::deleteInstance();
  }
  std::string log() const { return m_dir.file("htags.log"); }
  std::string calls() { return TempDir::read(log()); }

  TempDir m_dir;
  std::string m_oldPath;
  std::string m_src;
};

TEST_F(HtagsTest, Arguments)
{
  const std::string odd = "My \"P\" 'q' $(touch pwned) `touch pwned2`";
  struct Case
  {
    bool quiet, warnings;
    std::string name, number, expected;
  };
  // With quiet off the list has -v, and with warnings on it has -w. The title is the name alone
  // when the number is empty, as in "Proj", and otherwise name, dash, number, so the odd name ends
  // in "-2.1".
  const Case cases[] = {
      {false, false, "", "1.0", "-g\n-s\n-a\n-n\n-v\n"}, // no title without a name
      {true, true, "Proj", "", "-g\n-s\n-a\n-n\n-w\n-t\nProj\n"},
      {true, false, odd, "2.1", "-g\n-s\n-a\n-n\n-t\n" + odd + "-2.1\n"},
  };
  Config_getList("INPUT").append(m_src.c_str());
  Config::optionsChanged();
  QString cwd = QDir::currentDirPath();
  std::string html = m_dir.file("out dir/ht`x`ml");
  for (const Case &c : cases)
  {
    // The script appends to its log, so the old one must go or calls() would return the earlier
    // runs as well.
    unlink(log().c_str());
    Config_getBool("QUIET") = c.quiet;
    Config_getBool("WARNINGS") = c.warnings;
    Config_getString("PROJECT_NAME") = c.name.c_str();
    Config_getString("PROJECT_NUMBER") = c.number.c_str();
    Config::optionsChanged();
    EXPECT_TRUE(Htags::execute(html.c_str()));
    EXPECT_EQ(calls(), m_src + "\n" + c.expected + html + "\n--\n");
    // The log shows htags running in m_src, yet the caller's own directory must be unchanged
    // afterwards.
    EXPECT_EQ(QDir::currentDirPath(), cwd);
  }
  EXPECT_NE(access(m_dir.file("pwned").c_str(), F_OK), 0);
  EXPECT_NE(access((m_src + "/pwned2").c_str(), F_OK), 0);

  // The script inherits this variable and exits with 2, which execute() must report as failure.
  setenv("HTAGS_STATUS", "2", 1);
  EXPECT_FALSE(Htags::execute(html.c_str()));
}

TEST_F(HtagsTest, InputDirectory)
{
  // none: the working directory
  QString cwd = QDir::currentDirPath();
  QDir::setCurrent(QString::fromUtf8(m_src.c_str()));
  EXPECT_TRUE(Htags::execute("h"));
  QDir::setCurrent(cwd);
  // Only the first logged line matters here. Comparing the newline too rejects a longer path that
  // merely starts with m_src.
  EXPECT_EQ(calls().substr(0, m_src.size() + 1), m_src + "\n");

  // two: refused, htags does not run
  unlink(log().c_str());
  Config_getList("INPUT").append("a");
  Config_getList("INPUT").append("b");
  Config::optionsChanged();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Htags::execute("h"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "If you use USE_HTAGS then INPUT should specific a single directory. \n"),
            std::string::npos);
  // The log was removed above, so its absence proves that the script never started.
  EXPECT_EQ(access(log().c_str(), F_OK), -1);

  // one that does not exist: said, htags still runs
  Config_getList("INPUT").clear();
  Config_getList("INPUT").append(m_dir.file("gone").c_str());
  Config::optionsChanged();
  testing::internal::CaptureStderr();
  EXPECT_TRUE(Htags::execute("h"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Cannot find directory " + m_dir.file("gone") +
                                                        ". Check the value of the INPUT tag"),
            std::string::npos);
}

TEST_F(HtagsTest, FilemapAndPaths)
{
  Config_getList("INPUT").append(m_src.c_str());
  Config::optionsChanged();
  ASSERT_TRUE(Htags::execute("h"));
  std::string html = m_dir.file("html");
  EXPECT_FALSE(Htags::loadFilemap(html.c_str())); // no map
  mkdir(html.c_str(), 0755);
  mkdir((html + "/HTML").c_str(), 0755);
  // Spaces around either field are dropped, a line without a tab is passed over, and only the last
  // extension is cut from the target: S/2.v1.html becomes S/2.v1, while S/3 stays as it is.
  TempDir::writeFile(html + "/HTML/FILEMAP", "a.h\tS/1.html\n"
                                             "no tab here\n"
                                             " sub/b.c \t S/2.v1.html \n"
                                             "c\tS/3\n"
                                             "x/y.h\tS/9.html\n");
  ASSERT_TRUE(Htags::loadFilemap(html.c_str()));
  struct Case
  {
    std::string path, url;
  };
  // The path ending in "srX/x/y.h" would shrink to "x/y.h" if only the length of m_src were cut
  // off, and would then find S/9. The empty result shows that the directory text itself is
  // compared.
  const Case cases[] = {
      {m_src + "/a.h", "HTML/S/1"},
      {m_src + "/sub/b.c", "HTML/S/2.v1"},
      {m_src + "/c", "HTML/S/3"},
      {m_src + "/d.h", ""},
      {"a.h", "HTML/S/1"}, // no longer than the directory: looked up as it is
      // outside the input directory, a path of the same length: not cut
      {m_src.substr(0, m_src.size() - 1) + "X/x/y.h", ""},
      {"", ""},
  };
  // An unknown path may give a null string, which std::string cannot be built from, so null is
  // compared as empty.
  for (const Case &c : cases) EXPECT_EQ(std::string(Htags::path2URL(c.path.c_str()).data() ?: ""), c.url) << c.path;
}

} // namespace
