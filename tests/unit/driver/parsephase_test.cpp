// The parse phase's own decisions: the front end for a file, the output
// directories, the dot font path and the runs that a broken entry store
// must end.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <string>

#include "config/config.h"
#include "config/config_test_util.h"
#include "driver/parsephase.h"
#include "driver/runstate.h"
#include "model/entry.h"
#include "model/filestorage.h"
#include "model/lumenta.h"
#include "model/parserintf.h"
#include "testsupport/fakeparser.h"

namespace
{

// A QCString may hold a null pointer, and building a std::string from null is undefined, so null
// becomes the empty string.
std::string str(const QCString &s) { return s.data() ? s.data() : ""; }

class ParserChoiceTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The parser manager is a process-wide pointer. It is kept here so that TearDown can put it
    // back before the fixture's own m_pm is destroyed.
    m_saved = Lumenta::parserManager;
    Lumenta::parserManager = &m_pm;
    // TRUE makes this the default parser, the one the cases below expect for names without a
    // registered extension.
    m_pm.registerParser("c", m_c = new FakeParser, TRUE);
    m_pm.registerParser("md", m_md = new FakeParser);
    m_pm.registerParser("php", m_php = new FakeParser);
    // With ".inc" mapped to a parser other than the default, a lookup that took the extension from
    // the directory "src.inc" would return m_md and fail the first two cases.
    m_pm.registerExtension(".inc", "md");
    m_pm.registerExtension(".md", "md");
    m_pm.registerExtension(".php", "php");
  }
  void TearDown() override { Lumenta::parserManager = m_saved; }

  ParserManager m_pm;
  ParserManager *m_saved = 0;
  FakeParser *m_c = 0;
  FakeParser *m_md = 0;
  FakeParser *m_php = 0;
};

TEST_F(ParserChoiceTest, ExtensionComesFromTheFileNameAlone)
{
  const struct
  {
    const char *path;
    const char *extension;
    const char *parser;
  } cases[] = {
      {"/p/src.inc/README", ".no_extension", "c"}, // the directory's "." is no extension
      {"src.inc\\README", ".no_extension", "c"},
      {"README", ".no_extension", "c"},
      {"/p/notes.inc", ".inc", "md"},
      {"/p.x/a.MD", ".MD", "md"},
      {"/p/page.phpq", ".phpq", "php"}, // unknown, but its first four characters are known
      {"/p/a.tar.php", ".php", "php"},
      {"/p/a.cpp", ".cpp", "c"}, // unregistered: the default
      {"/p/.hidden", ".hidden", "c"},
  };
  for (const auto &c : cases)
  {
    // The extension keeps the case of the file name, while the parser lookup ignores it: "a.MD"
    // yields ".MD" and still finds the parser registered for ".md".
    EXPECT_EQ(c.extension, str(fileExtension(c.path))) << c.path;
    ParserInterface *expected = std::string(c.parser) == "md" ? m_md : std::string(c.parser) == "php" ? m_php : m_c;
    EXPECT_EQ(expected, getParserForFile(c.path)) << c.path;
  }
}

class OutputDirTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Options live in one shared instance, so each test starts from a fresh one and values set by
    // an earlier test cannot leak in.
    Config::deleteInstance();
    Config::instance()->init();
  }
  void TearDown() override { Config::deleteInstance(); }

  ScratchDir m_dir;
};

TEST_F(OutputDirTest, FormatDirectoriesAreMadeBelowTheOutputDirectory)
{
  // "C:man" is an ordinary relative name to a POSIX mkdir, so the working directory decides where
  // it lands; here that is the scratch directory.
  WorkingDir wd(m_dir.path());
  std::string base = m_dir.path() + "/out";
  // The base has to exist first: the next test shows that a missing one ends the run.
  mkdir(base.c_str(), 0755);
  std::string abs = m_dir.path() + "/elsewhere";
  const struct
  {
    const char *option;
    std::string value;
    std::string expected;
  } cases[] = {
      {"HTML_OUTPUT", "", base + "/html"},
      {"LATEX_OUTPUT", "tex", base + "/tex"},
      {"RTF_OUTPUT", abs, abs},
      {"MAN_OUTPUT", "C:man", "C:man"}, // a drive letter counts as absolute
  };
  for (const auto &c : cases)
  {
    Config_getString(c.option) = c.value.c_str();
    Config::optionsChanged();
    // "/html" is only the fallback for an empty option, so "tex" gives base + "/tex" with no trace
    // of it.
    QCString made = createOutputDirectory(base.c_str(), c.option, "/html");
    EXPECT_EQ(c.expected, str(made)) << c.option;
    // The option itself is rewritten to the resulting path, so later readers of it see the same
    // directory as the caller.
    EXPECT_EQ(c.expected, str(Config_getString(c.option))) << c.option;
    struct stat st;
    EXPECT_TRUE(stat(c.expected.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) << c.expected;
  }
}

TEST_F(OutputDirTest, DirectoryThatCannotBeMadeEndsTheRun)
{
  // This directory is never created, so "a/b" below it has no parent to be made in.
  std::string base = m_dir.path() + "/missing";
  Config_getString("XML_OUTPUT") = "a/b";
  Config::optionsChanged();
  EXPECT_EXIT(createOutputDirectory(base.c_str(), "XML_OUTPUT", "/xml"), ::testing::ExitedWithCode(1),
              "Could not create output directory .*/missing/a/b");
}

TEST_F(OutputDirTest, DotFontPath)
{
  const char *saved = getenv("DOTFONTPATH");
  // Copied because later setenv and unsetenv calls may invalidate the pointer that getenv
  // returned.
  std::string keep = saved ? saved : "";
  const struct
  {
    const char *option;
    const char *env; // null: unset
    const char *expected;
  } cases[] = {
      {"", nullptr, "."},
      {"", "", "."},
      {"", "/fonts", ".:/fonts"},
      {"/mine", "/fonts", "/mine"},
  };
  for (const auto &c : cases)
  {
    Config_getString("DOT_FONTPATH") = c.option;
    Config::optionsChanged();
    if (c.env)
      setenv("DOTFONTPATH", c.env, 1);
    else
      unsetenv("DOTFONTPATH");
    setDotFontSearchPath();
    EXPECT_STREQ(c.expected, getenv("DOTFONTPATH")) << c.option << " / " << (c.env ? c.env : "unset");
  }
  if (saved)
    setenv("DOTFONTPATH", keep.c_str(), 1);
  else
    unsetenv("DOTFONTPATH");
}

// Writes more than a full disk takes, then closes the store the driver's way.
void fillDiskAndClose(const std::string &path)
{
  // A full disk: the file may not grow beyond 1 KiB.
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit rl;
  rl.rlim_cur = rl.rlim_max = 1024;
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
  // process. The lowered limit stays for the life of the process, so this function belongs in the
  // child of a death test.
  setrlimit(RLIMIT_FSIZE, &rl);
  FileStorage fs(path.c_str());
  // Status 3 keeps a failed open apart from the expected 1 and from the 0 that means the close
  // went unnoticed.
  if (!fs.open(IO_WriteOnly)) exit(3);
  Entry e;
  // 16384 characters are sixteen times the limit, so the record cannot fit in the file.
  e.doc = std::string(16384, 'x').c_str();
  EntryNav nav(0, &e);
  nav.saveEntry(&e, &fs);
  closeEntryStoreOrExit(&fs);
  exit(0);
}

TEST(EntryStoreFailureTest, FailedCloseEndsTheRunNamingTheFile)
{
  ScratchDir dir;
  std::string path = dir.path() + "/store.tmp";
  EXPECT_EXIT(fillDiskAndClose(path), ::testing::ExitedWithCode(1),
              "Failed to close temporary storage file .*store\\.tmp");
}

TEST(EntryStoreFailureTest, CompleteStoreClosesAndRecordThatCannotBeReadEndsTheRun)
{
  ScratchDir dir;
  std::string path = dir.file("store.tmp", "");
  FileStorage fs(path.c_str());
  ASSERT_TRUE(fs.open(IO_WriteOnly));
  closeEntryStoreOrExit(&fs); // returns: nothing was lost
  ASSERT_TRUE(fs.open(IO_ReadOnly));
  Entry e;
  // This entry was never written to the store, which is still empty, so there is no record for the
  // navigator to load.
  e.name = "never_saved";
  EntryNav nav(0, &e);
  // loadEntryOrExit takes only the navigator and finds the store through this global.
  g_storage = &fs;
  EXPECT_EXIT(loadEntryOrExit(&nav), ::testing::ExitedWithCode(1),
              "Failed to read an entry from temporary storage file .*store\\.tmp");
  // fs is local to the test, so the global must not keep pointing at it afterwards.
  g_storage = 0;
}

} // namespace
