#include "base/replacefile.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdarg.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/ftextstream.h"
#include "testsupport/tempdir.h"

namespace
{

std::string g_messages;

void record(const char *fmt, ...)
{
  char buf[1024];
  va_list args;
  va_start(args, fmt);
  vsnprintf(buf, sizeof(buf), fmt, args);
  va_end(args);
  g_messages += buf;
}

const char *const k_openFailure = "Cannot open file %s for writing\n";

// Writes `text` to `name` through the routine; false if open or commit failed.
bool replace(const std::string &name, const std::string &text, bool backup)
{
  ReplaceFile f(record);
  if (!f.open(name.c_str(), k_openFailure, backup)) return false;
  f.file().writeBlock(text.data(), static_cast<uint>(text.size()));
  return f.commit();
}

// A text of `size` bytes that shows a byte lost, doubled or moved.
std::string pattern(size_t size)
{
  std::string text;
  for (size_t i = 0; i < size; i++) text += static_cast<char>('a' + (i * 7 + i / 26) % 26);
  return text;
}

// Writes `text` to `name` the way pages are written: many small pieces, in
// turn single bytes, short strings through the text stream and blocks of
// `piece` bytes. False if open or commit failed.
bool replaceInPieces(const std::string &name, const std::string &text, size_t piece)
{
  ReplaceFile f(record);
  if (!f.open(name.c_str(), k_openFailure)) return false;
  FTextStream t(&f.file());
  size_t i = 0;
  for (int turn = 0; i < text.size(); turn = (turn + 1) % 3)
  {
    size_t n = std::min(turn == 2 ? piece : turn == 1 ? size_t(5) : size_t(1), text.size() - i);
    if (turn == 0)
      t << text[i];
    else if (turn == 1)
      t << QCString(text.substr(i, n).c_str());
    else
      f.file().writeBlock(text.data() + i, static_cast<uint>(n));
    i += n;
  }
  return f.commit();
}

// Runs `body` in a child process and gives its exit status (-1 when it was
// killed). The child never returns into the test framework.
int inChild(const std::function<int()> &body)
{
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The child's verdict on a write that must fail with `expected`.
int failedWith(bool ok, const std::string &expected)
{
  if (ok) return 1;
  if (g_messages != expected)
  {
    fprintf(stderr, "message: [%s]\n", g_messages.c_str());
    return 2;
  }
  return 0;
}

class ReplaceFileTest : public ::testing::Test
{
protected:
  void SetUp() override { g_messages.clear(); }

  // The names in the directory, sorted; a leftover temporary shows here.
  std::vector<std::string> entries(const std::string &sub = "") const
  {
    std::vector<std::string> names;
    for (const auto &e : std::filesystem::directory_iterator(dir.path() + sub))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static ino_t inode(const std::string &p)
  {
    struct stat st;
    return lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
  }

  TempDir dir;
};

TEST_F(ReplaceFileTest, NewFileGetsItsTextAndModeAndNoTemporaryStays)
{
  std::string out = dir.file("out");
  mode_t old = umask(0);
  bool ok = replace(out, "text\n", true);
  umask(old);
  ASSERT_TRUE(ok) << g_messages;
  EXPECT_EQ("text\n", TempDir::read(out));
  struct stat st;
  ASSERT_EQ(0, stat(out.c_str(), &st));
  EXPECT_EQ(0644u, st.st_mode & 07777);
  EXPECT_EQ(std::vector<std::string>{"out"}, entries()); // no backup of nothing
  EXPECT_EQ("", g_messages);
}

TEST_F(ReplaceFileTest, ExistingFileIsReplacedAndOnlyOnRequestBackedUp)
{
  struct Case
  {
    bool backup;
    const char *bak; // NAME.bak afterwards
  };
  const Case cases[] = {{true, "old"}, {false, "older"}};
  for (const Case &c : cases)
  {
    std::string out = dir.write("out", "old");
    dir.write("out.bak", "older");
    ino_t oldInode = inode(out);
    ASSERT_TRUE(replace(out, "new", c.backup)) << g_messages;
    EXPECT_EQ("new", TempDir::read(out));
    EXPECT_EQ(c.bak, TempDir::read(out + ".bak"));
    if (c.backup)
    {
      EXPECT_EQ(oldInode, inode(out + ".bak")) << "the backup is the old file itself";
    }
    EXPECT_EQ((std::vector<std::string>{"out", "out.bak"}), entries());
  }
}

// A rerun that writes the bytes already there leaves the file in place but
// dates it as written now (make compares the times); any other text,
// even one of the same length, replaces it.
TEST_F(ReplaceFileTest, UnchangedTextKeepsTheFileAndRenewsItsTime)
{
  struct Case
  {
    const char *old;
    const char *text;
    bool kept;
  };
  const std::string big = pattern(200000);
  std::string bigChanged = big;
  bigChanged[150000] ^= 1;
  const Case cases[] = {{"same", "same", true},  {"", "", true},           {big.c_str(), big.c_str(), true},
                        {"same", "sane", false}, {"old", "longer", false}, {big.c_str(), bigChanged.c_str(), false}};
  for (const Case &c : cases)
  {
    std::string out = dir.write("out", c.old);
    ASSERT_EQ(0, chmod(out.c_str(), 0640));
    struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(0, utimensat(AT_FDCWD, out.c_str(), past, 0));
    ino_t oldInode = inode(out);
    ASSERT_TRUE(replaceInPieces(out, c.text, 4096)) << g_messages;
    EXPECT_EQ(c.text, TempDir::read(out));
    EXPECT_EQ(c.kept, oldInode == inode(out)) << c.text;
    struct stat st;
    ASSERT_EQ(0, stat(out.c_str(), &st));
    EXPECT_GT(st.st_mtime, past[1].tv_sec) << c.text;
    EXPECT_EQ(0640u, st.st_mode & 07777) << c.text;
    EXPECT_EQ(std::vector<std::string>{"out"}, entries()) << c.text;
  }
  EXPECT_EQ("", g_messages);
}

TEST_F(ReplaceFileTest, ReplacedFileKeepsItsPermissions)
{
  for (mode_t mode : {0600u, 0640u, 0755u})
  {
    std::string out = dir.write("out", "old");
    ASSERT_EQ(0, chmod(out.c_str(), mode));
    ASSERT_TRUE(replace(out, "new", true)) << g_messages;
    struct stat st;
    ASSERT_EQ(0, stat(out.c_str(), &st));
    EXPECT_EQ(mode, st.st_mode & 07777) << "a private file must stay private";
  }
}

TEST_F(ReplaceFileTest, UncommittedTextNeverReachesTheTarget)
{
  std::string out = dir.write("out", "old");
  {
    ReplaceFile f(record);
    ASSERT_TRUE(f.open(out.c_str(), k_openFailure, true));
    f.file().writeBlock("new", 3);
  }
  ReplaceFile f(record);
  ASSERT_TRUE(f.open(out.c_str(), k_openFailure, true));
  f.file().writeBlock("new", 3);
  f.discard();
  EXPECT_FALSE(f.commit());
  EXPECT_EQ("old", TempDir::read(out));
  EXPECT_EQ(std::vector<std::string>{"out"}, entries());
}

// Named temporaries, as where the system makes no unnamed files.
class NamedTemporariesTest : public ReplaceFileTest
{
protected:
  void SetUp() override
  {
    ReplaceFileTest::SetUp();
    ReplaceFile::setUnnamedTemporaries(false);
  }
  void TearDown() override { ReplaceFile::setUnnamedTemporaries(true); }
};

// A run stopped by a signal or a failed allocation removes the temporaries
// of the files it is writing, from signal context, and one another thread
// makes after the stop; a forked worker's stop leaves its parent's alone.
// Each stop happens in a child process, which it ends.
TEST_F(NamedTemporariesTest, StopRemovesTheTemporariesBeingWritten)
{
  auto inChild = [](const std::function<bool()> &body) {
    pid_t pid = fork();
    if (pid == 0) _exit(body() ? 0 : 1);
    int status = -1;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  std::string a = dir.file("a"), b = dir.file("b"), c = dir.file("c"), d = dir.file("d");
  ReplaceFile fa(record), fb(record);
  ASSERT_TRUE(fa.open(a.c_str(), k_openFailure, true));
  ASSERT_TRUE(fb.open(b.c_str(), k_openFailure, true));
  fa.file().writeBlock("text", 4);
  EXPECT_EQ(2u, entries().size());
  EXPECT_TRUE(inChild([&] {
    ReplaceFile fc(record);
    if (!fc.open(c.c_str(), k_openFailure, true) || entries().size() != 3) return false;
    ReplaceFile::removeTemporariesNow();
    ReplaceFile fd(record);
    fd.open(d.c_str(), k_openFailure, true);
    return entries().size() == 2; // the parent's two
  }));
  EXPECT_EQ(2u, entries().size());
  ASSERT_TRUE(fb.commit());
  fa.discard();
  EXPECT_EQ(std::vector<std::string>{"b"}, entries());
}

// A stop removes the work folders noted, with every file and sub-folder in
// them (more names than one read of the folder returns), a link inside
// removed, not followed; a folder no longer noted stays, and a forked
// worker's stop leaves its parent's folders alone.
TEST_F(ReplaceFileTest, StopRemovesTheNotedWorkFolders)
{
  std::string work = dir.file("work"), kept = dir.file("kept"), outside = dir.file("outside");
  for (const std::string &d : {work, work + "/sub", work + "/sub/deeper", kept, outside})
    ASSERT_EQ(0, mkdir(d.c_str(), 0755)) << d;
  for (int i = 0; i < 300; i++)
    TempDir::writeFile(work + "/a_rather_long_work_file_name_of_the_formula_tools_" + std::to_string(i) + ".log", "x");
  TempDir::writeFile(work + "/sub/deeper/page.eps", "x");
  TempDir::writeFile(outside + "/mine.txt", "mine");
  ASSERT_EQ(0, symlink(outside.c_str(), (work + "/link").c_str()));
  int w = ReplaceFile::noteWorkFolder(work.c_str());
  int k = ReplaceFile::noteWorkFolder(kept.c_str());
  ASSERT_GE(w, 0);
  ASSERT_GE(k, 0);
  ReplaceFile::forgetWorkFolder(k);

  pid_t pid = fork();
  if (pid == 0)
  {
    ReplaceFile::removeWorkFoldersNow();
    _exit(0);
  }
  int status = -1;
  ASSERT_EQ(pid, waitpid(pid, &status, 0));
  EXPECT_TRUE(std::filesystem::exists(work + "/sub/deeper/page.eps")) << "a worker removed its parent's folder";

  ReplaceFile::removeWorkFoldersNow();
  ReplaceFile::forgetWorkFolder(w);
  EXPECT_FALSE(std::filesystem::exists(work));
  EXPECT_TRUE(std::filesystem::is_directory(kept));
  EXPECT_EQ("mine", TempDir::read(outside + "/mine.txt"));
}

TEST_F(ReplaceFileTest, RefusesAnythingButARegularFileAndChangesNothing)
{
  dir.write("real", "real");
  ASSERT_EQ(0, mkdir(dir.file("adir").c_str(), 0755));
  ASSERT_EQ(0, mkfifo(dir.file("fifo").c_str(), 0644));
  ASSERT_EQ(0, symlink("missing", dir.file("dangling").c_str()));
  ASSERT_EQ(0, symlink("real", dir.file("live").c_str()));
  const std::vector<std::string> before = entries();
  struct Case
  {
    const char *name;
    const char *why;
  };
  const Case cases[] = {
      {"adir", "it is not a regular file"},
      {"fifo", "it is not a regular file"}, // a device stand-in; never opened, so no hang
      {"dangling", "it is a symbolic link"},
      {"live", "it is a symbolic link"},
  };
  for (const Case &c : cases)
  {
    for (bool backup : {true, false})
    {
      g_messages.clear();
      std::string p = dir.file(c.name);
      EXPECT_FALSE(replace(p, "new", backup)) << c.name;
      EXPECT_EQ("Cannot write " + p + ": " + c.why + "\n", g_messages);
      EXPECT_EQ(before, entries()) << c.name;
    }
  }
  EXPECT_EQ("real", TempDir::read(dir.file("real")));
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("adir")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("live")));
}

TEST_F(ReplaceFileTest, RefusesABackupNameThatIsNotARegularFile)
{
  std::string out = dir.write("out", "old");
  dir.write("real", "real");
  for (bool asLink : {false, true})
  {
    g_messages.clear();
    std::string bak = out + ".bak";
    std::filesystem::remove_all(bak);
    if (asLink)
      ASSERT_EQ(0, symlink("real", bak.c_str()));
    else
      ASSERT_EQ(0, mkdir(bak.c_str(), 0755));
    const std::vector<std::string> before = entries();
    EXPECT_FALSE(replace(out, "new", true));
    EXPECT_EQ("Cannot back up " + out + " as " + bak + ": it is not a regular file\n", g_messages);
    EXPECT_EQ("old", TempDir::read(out));
    EXPECT_EQ("real", TempDir::read(dir.file("real")));
    EXPECT_EQ(before, entries());
    // Without a backup wanted, the name is none of the routine's business.
    EXPECT_TRUE(replace(out, "new", false)) << g_messages;
    dir.write("out", "old");
  }
}

TEST_F(ReplaceFileTest, TargetReplacedByALinkWhileWritingIsLeftAlone)
{
  std::string out = dir.write("out", "old");
  dir.write("real", "real");
  ReplaceFile f(record);
  ASSERT_TRUE(f.open(out.c_str(), k_openFailure, true));
  f.file().writeBlock("new", 3);
  ASSERT_EQ(0, unlink(out.c_str()));
  ASSERT_EQ(0, symlink("real", out.c_str()));
  EXPECT_FALSE(f.commit());
  EXPECT_EQ("Cannot write " + out + ": it is a symbolic link\n", g_messages);
  EXPECT_EQ("real", TempDir::read(dir.file("real")));
  EXPECT_EQ((std::vector<std::string>{"out", "real"}), entries());
}

// A new file has no name until it is whole: nothing shows while it is
// written, nor after a process killed in the middle of it.
TEST_F(ReplaceFileTest, NewFileShowsOnlyWhenWhole)
{
  std::string out = dir.file("page.html");
  {
    ReplaceFile f(record);
    ASSERT_TRUE(f.open(out.c_str(), k_openFailure));
    f.file().writeBlock("text", 4);
    EXPECT_EQ(std::vector<std::string>{}, entries());
    ASSERT_TRUE(f.commit()) << g_messages;
  }
  EXPECT_EQ("text", TempDir::read(out));
  int rc = inChild([&]() {
    ReplaceFile f(record);
    if (!f.open(dir.file("killed.html").c_str(), k_openFailure)) return 3;
    f.file().writeBlock(pattern(100000).data(), 100000);
    raise(SIGKILL);
    return 0;
  });
  EXPECT_EQ(-1, rc);
  EXPECT_EQ(std::vector<std::string>{"page.html"}, entries());
}

// What may come to stand at a file's name before it gets it, and what
// naming the file then says after the name.
struct NameTakenCase
{
  const char *what;
  bool ok;
  std::string message;
};
const NameTakenCase k_nameTakenCases[] = {
    {"file", true, ""},
    {"link", false, ": it is a symbolic link\n"},
    {"dir", false, ": it is not a regular file\n"},
};

// What comes to stand at a new file's name while it is written is treated
// as a target found at the open would be: a regular file is replaced (and
// backed up where asked), anything else refused and left as it is.
TEST_F(ReplaceFileTest, NameTakenWhileWritingANewFile)
{
  for (const NameTakenCase &c : k_nameTakenCases)
  {
    for (bool backup : {false, true})
    {
      g_messages.clear();
      std::filesystem::remove_all(dir.file("out"));
      std::filesystem::remove_all(dir.file("out.bak"));
      std::string out = dir.file("out");
      ReplaceFile f(record);
      ASSERT_TRUE(f.open(out.c_str(), k_openFailure, backup));
      f.file().writeBlock("new", 3);
      if (std::string(c.what) == "file") dir.write("out", "theirs");
      if (std::string(c.what) == "link") { ASSERT_EQ(0, symlink("missing", out.c_str())); }
      if (std::string(c.what) == "dir") { ASSERT_EQ(0, mkdir(out.c_str(), 0755)); }
      EXPECT_EQ(c.ok, f.commit()) << c.what << backup;
      EXPECT_EQ(c.ok ? "" : "Cannot write " + out + c.message, g_messages) << c.what << backup;
      if (std::string(c.what) == "file") { EXPECT_EQ("new", TempDir::read(out)); }
      if (std::string(c.what) == "link") { EXPECT_TRUE(std::filesystem::is_symlink(out)); }
      if (std::string(c.what) == "dir") { EXPECT_TRUE(std::filesystem::is_empty(out)); }
      std::vector<std::string> expected = {"out"};
      if (c.ok && backup) expected.push_back("out.bak");
      EXPECT_EQ(expected, entries()) << c.what << backup;
      if (c.ok && backup) { EXPECT_EQ("theirs", TempDir::read(out + ".bak")); }
    }
  }
}

// As a page worker writes while another holds the lock for naming files:
// new files of the writers that let them wait are kept unnamed.
class WaitingLinksTest : public ReplaceFileTest
{
protected:
  void SetUp() override
  {
    ReplaceFileTest::SetUp();
    ReplaceFile::resetFailures();
    ReplaceFile::shareLinkLock();
    ReplaceFile::setLinkLockTaken(true);
    ReplaceFile::setLinksMayWait(true);
  }
  void TearDown() override
  {
    ReplaceFile::linkWaitingFiles();
    ReplaceFile::setLinksMayWait(false);
    ReplaceFile::setLinkLockTaken(false);
    ReplaceFile::resetFailures();
  }
  // Writes `text` to `name`; false if open or commit failed.
  static bool write(const std::string &name, const std::string &text, bool mayWait = true)
  {
    ReplaceFile f(record);
    if (mayWait) f.letLinkWait();
    if (!f.open(name.c_str(), k_openFailure)) return false;
    f.file().writeBlock(text.data(), static_cast<uint>(text.size()));
    return f.commit();
  }
};

// A waiting file has no name, nor a temporary one, until it is named whole;
// a holder that never lets go delays the names only. Writing a waiting
// name again, or letting too many wait, names them first.
TEST_F(WaitingLinksTest, AWaitingFileShowsOnlyWholeOnceNamed)
{
  std::string text = pattern(200000);
  ASSERT_TRUE(write(dir.file("page.html"), text)) << g_messages;
  ASSERT_TRUE(write(dir.file("own.html"), "own", false)) << g_messages;
  EXPECT_EQ(std::vector<std::string>{"own.html"}, entries());
  EXPECT_TRUE(ReplaceFile::linksWaiting());

  ASSERT_TRUE(write(dir.file("again.html"), "first")) << g_messages;
  ASSERT_TRUE(write(dir.file("again.html"), "second")) << g_messages;
  EXPECT_EQ("second", TempDir::read(dir.file("again.html")));
  EXPECT_EQ(text, TempDir::read(dir.file("page.html")));
  EXPECT_FALSE(ReplaceFile::linksWaiting());

  std::vector<std::string> expected = {"again.html", "own.html", "page.html"};
  for (int i = 0; i < 200; i++)
  {
    std::string name = "many" + std::to_string(1000 + i);
    ASSERT_TRUE(write(dir.file(name), name)) << g_messages;
    expected.push_back(name);
  }
  std::vector<std::string> shown = entries();
  EXPECT_GT(shown.size(), 3u + 100u);
  EXPECT_LT(shown.size(), expected.size());
  EXPECT_TRUE(ReplaceFile::linkWaitingFiles());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, entries());
  EXPECT_EQ("many1199", TempDir::read(dir.file("many1199")));

  // a free lock: named at the commit
  ReplaceFile::setLinkLockTaken(false);
  ASSERT_TRUE(write(dir.file("free.html"), "free")) << g_messages;
  EXPECT_FALSE(ReplaceFile::linksWaiting());
  EXPECT_EQ("free", TempDir::read(dir.file("free.html")));
  EXPECT_EQ("", g_messages);
  EXPECT_FALSE(ReplaceFile::anyFailed());
}

// A holder that lets go while a worker waits to name its files: they are
// named, and the worker lets the lock go in turn, so that the next file
// is named at its commit.
TEST_F(WaitingLinksTest, AHolderThatLetsGoIsWaitedFor)
{
  std::vector<std::string> expected;
  for (int i = 0; i < 20; i++)
  {
    std::string name = "page" + std::to_string(100 + i);
    ASSERT_TRUE(write(dir.file(name), name)) << g_messages;
    expected.push_back(name);
  }
  EXPECT_TRUE(entries().empty());
  std::thread holder([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ReplaceFile::setLinkLockTaken(false);
  });
  EXPECT_TRUE(ReplaceFile::linkWaitingFiles());
  holder.join();
  EXPECT_EQ(expected, entries());
  ASSERT_TRUE(write(dir.file("next"), "next")) << g_messages;
  EXPECT_FALSE(ReplaceFile::linksWaiting());
  EXPECT_EQ("next", TempDir::read(dir.file("next")));
  EXPECT_EQ("", g_messages);
}

// What comes to stand at a waiting file's name is met when it is named,
// as at a commit: a regular file is replaced, anything else refused by the
// name, left as it is and counted as a failure of the run.
TEST_F(WaitingLinksTest, AWaitingFileWhoseNameIsTakenMeanwhile)
{
  for (const NameTakenCase &c : k_nameTakenCases)
  {
    g_messages.clear();
    ReplaceFile::resetFailures();
    std::filesystem::remove_all(dir.file("out"));
    std::string out = dir.file("out");
    const std::string what = c.what;
    ASSERT_TRUE(write(out, "new")) << what;
    if (what == "file") dir.write("out", "theirs");
    int planted = what == "link" ? symlink("missing", out.c_str()) : what == "dir" ? mkdir(out.c_str(), 0755) : 0;
    ASSERT_EQ(0, planted) << what;
    EXPECT_EQ(c.ok, ReplaceFile::linkWaitingFiles()) << what;
    EXPECT_EQ(!c.ok, ReplaceFile::anyFailed()) << what;
    EXPECT_EQ(c.ok ? "" : "Cannot write " + out + c.message, g_messages) << what;
    bool left = what == "file"   ? TempDir::read(out) == "new"
                : what == "link" ? std::filesystem::is_symlink(out)
                                 : std::filesystem::is_empty(out);
    EXPECT_TRUE(left) << what;
    EXPECT_EQ(std::vector<std::string>{"out"}, entries()) << what;
  }
}

// Each waiting file is named under the tag it was written with, the hook
// told before and after (with whether it was named); a file a report lets
// wait while they are named is named too before the call returns.
std::vector<std::string> g_linkEvents;
std::string g_writtenWhileNaming;

void noteLink(uint64_t tag, bool enter, bool named)
{
  g_linkEvents.push_back(std::to_string(tag) + (enter ? " enter" : named ? " named" : " failed"));
  if (!g_writtenWhileNaming.empty())
  {
    std::string name;
    name.swap(g_writtenWhileNaming);
    ReplaceFile f(record);
    f.letLinkWait();
    ASSERT_TRUE(f.open(name.c_str(), "Could not open file %s for writing\n"));
    f.file().writeBlock("report", 6);
    ASSERT_TRUE(f.commit());
  }
}

TEST_F(WaitingLinksTest, WaitingFilesAreNamedUnderTheirTags)
{
  ReplaceFile::setLinkReportHook(noteLink);
  ReplaceFile::setLinkTag(1);
  ASSERT_TRUE(write(dir.file("a"), "a"));
  ReplaceFile::setLinkTag(2);
  ASSERT_TRUE(write(dir.file("b"), "b"));
  ASSERT_TRUE(write(dir.file("c"), "c"));
  EXPECT_TRUE(ReplaceFile::linksWaitingFor(1));
  EXPECT_TRUE(ReplaceFile::linksWaitingFor(2));
  EXPECT_FALSE(ReplaceFile::linksWaitingFor(3));
  ASSERT_EQ(0, symlink("missing", dir.file("b").c_str()));
  g_linkEvents.clear();
  g_writtenWhileNaming = dir.file("report");
  EXPECT_FALSE(ReplaceFile::linkWaitingFiles());
  ReplaceFile::setLinkReportHook(nullptr);
  EXPECT_EQ((std::vector<std::string>{"1 enter", "1 named", "2 enter", "2 failed", "2 enter", "2 named", "2 enter",
                                      "2 named"}),
            g_linkEvents);
  EXPECT_FALSE(ReplaceFile::linksWaiting());
  EXPECT_EQ("report", TempDir::read(dir.file("report")));
  EXPECT_EQ("c", TempDir::read(dir.file("c")));
  EXPECT_EQ("Cannot write " + dir.file("b") + ": it is a symbolic link\n", g_messages);
}

// A folder's names are looked at once, when the run first writes into it:
// what came to stand there since is found as a name taken while writing
// is, and a file the run wrote itself is looked up when written again.
TEST_F(ReplaceFileTest, NameTakenSinceTheFolderWasFirstWrittenTo)
{
  std::string first = dir.file("first");
  ASSERT_TRUE(replace(first, "first", false)) << g_messages;
  std::string out = dir.write("out", "theirs");
  ASSERT_EQ(0, chmod(out.c_str(), 0600));
  ASSERT_EQ(0, symlink("first", dir.file("link").c_str()));
  ASSERT_EQ(0, mkdir(dir.file("adir").c_str(), 0755));
  struct Case
  {
    const char *name;
    bool ok;
    std::string message; // after the target's name
  };
  const Case cases[] = {
      {"out", true, ""},
      {"link", false, ": it is a symbolic link\n"},
      {"adir", false, ": it is not a regular file\n"},
      {"first", true, ""},
  };
  for (const Case &c : cases)
  {
    g_messages.clear();
    std::string p = dir.file(c.name);
    EXPECT_EQ(c.ok, replace(p, "new", false)) << c.name;
    EXPECT_EQ(c.ok ? "" : "Cannot write " + p + c.message, g_messages) << c.name;
  }
  EXPECT_EQ("new", TempDir::read(out));
  struct stat st;
  ASSERT_EQ(0, stat(out.c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 07777) << "a private file must stay private";
  EXPECT_EQ("new", TempDir::read(first));
  // written again unchanged, it stays the file it was
  ino_t written = inode(first);
  ASSERT_TRUE(replace(first, "new", false)) << g_messages;
  EXPECT_EQ(written, inode(first));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link")));
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("adir")));
  EXPECT_EQ((std::vector<std::string>{"adir", "first", "link", "out"}), entries());
}

// The write of an unprivileged user into a directory that is not writable,
// over a file that is: it must fail rather than write the file in place.
TEST_F(ReplaceFileTest, ReadOnlyDirectoryFailsAndKeepsTheFile)
{
  const uid_t nobody = 65534;
  std::string ro = dir.file("ro");
  ASSERT_EQ(0, mkdir(ro.c_str(), 0755));
  std::string out = dir.write("ro/cfg", "old");
  ASSERT_EQ(0, chmod(out.c_str(), 0666));
  ASSERT_EQ(0, chmod(ro.c_str(), 0555));
  ASSERT_EQ(0, chmod(dir.path().c_str(), 0755));
  int rc = inChild([&]() {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) return 77;
    if (access(ro.c_str(), W_OK) == 0) return 77; // still privileged
    return failedWith(replace(out, "new", true), "Cannot open file " + out + " for writing\n");
  });
  chmod(ro.c_str(), 0755);
  if (rc == 77) GTEST_SKIP() << "cannot run as a user without write access to the directory";
  EXPECT_EQ(0, rc);
  EXPECT_EQ("old", TempDir::read(out));
  EXPECT_EQ(std::vector<std::string>{"cfg"}, entries("/ro"));
}

// A full disk, as a file-size limit in a child: a text larger than the
// stream's buffer fails while it is written, a smaller one only at the close.
TEST_F(ReplaceFileTest, FullDiskFailsAndKeepsFileAndBackup)
{
  const size_t sizes[] = {3000, 200000};
  for (bool toStdout : {false, true})
  {
    for (size_t size : sizes)
    {
      for (bool backup : {true, false})
      {
        std::string out = dir.write("out", "old");
        dir.write("out.bak", "older");
        std::string target = toStdout ? "-" : out;
        int rc = inChild([&]() {
          signal(SIGXFSZ, SIG_IGN);
          struct rlimit lim = {1024, 1024};
          if (setrlimit(RLIMIT_FSIZE, &lim) != 0) return 3;
          if (toStdout)
          {
            int fd = open(dir.file("stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || dup2(fd, 1) < 0) return 3;
          }
          std::string shown = toStdout ? "<standard output>" : out;
          return failedWith(replace(target, std::string(size, 'x'), backup), "Failed to write file " + shown + "!\n");
        });
        EXPECT_EQ(0, rc) << target << " " << size << " " << backup;
        EXPECT_EQ("old", TempDir::read(out));
        EXPECT_EQ("older", TempDir::read(out + ".bak"));
        std::vector<std::string> expected = {"out", "out.bak"};
        if (toStdout) expected.push_back("stdout");
        EXPECT_EQ(expected, entries()) << target << " " << size;
        std::filesystem::remove(dir.file("stdout"));
      }
    }
  }
}

// Sizes around the stream's 64 KB buffer, pieces that straddle it.
TEST_F(ReplaceFileTest, ManySmallWritesGiveTheBytesOfOneBigWrite)
{
  const size_t sizes[] = {0, 1, 65535, 65536, 65537, 300001};
  const size_t pieces[] = {3, 4096, 70000};
  for (size_t size : sizes)
  {
    std::string text = pattern(size);
    ASSERT_TRUE(replace(dir.file("whole"), text, false)) << g_messages;
    for (size_t piece : pieces)
    {
      ASSERT_TRUE(replaceInPieces(dir.file("pieces"), text, piece)) << g_messages;
      EXPECT_EQ(TempDir::read(dir.file("whole")), TempDir::read(dir.file("pieces"))) << size << " " << piece;
    }
  }
  EXPECT_EQ((std::vector<std::string>{"pieces", "whole"}), entries());
  EXPECT_EQ("", g_messages);
}

// A new page that runs out of disk while written in small pieces: nothing
// appears under its name, and the failure is reported.
TEST_F(ReplaceFileTest, FullDiskDuringSmallWritesLeavesNoNewFile)
{
  const size_t sizes[] = {3000, 200000};
  for (size_t size : sizes)
  {
    std::string out = dir.file("page.html");
    int rc = inChild([&]() {
      signal(SIGXFSZ, SIG_IGN);
      struct rlimit lim = {1024, 1024};
      if (setrlimit(RLIMIT_FSIZE, &lim) != 0) return 3;
      bool ok = replaceInPieces(out, pattern(size), 100);
      if (!ReplaceFile::anyFailed()) return 4;
      return failedWith(ok, "Failed to write file " + out + "!\n");
    });
    EXPECT_EQ(0, rc) << size;
    EXPECT_EQ(std::vector<std::string>{}, entries()) << size;
  }
}

// A forked worker names its temporaries by its own process id, so that they
// never meet those of the parent writing in the same folder.
TEST_F(NamedTemporariesTest, ForkedWriterNamesTemporariesByItsOwnProcess)
{
  ASSERT_TRUE(replace(dir.file("first"), "x", false)); // the parent's id is known now
  int rc = inChild([&]() {
    ReplaceFile f(record);
    if (!f.open(dir.file("second").c_str(), k_openFailure)) return 3;
    std::string mark = ".second." + std::to_string(getpid()) + ".";
    for (const auto &e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().filename().string().rfind(mark, 0) == 0) return 0;
    return 1;
  });
  EXPECT_EQ(0, rc);
}

TEST_F(ReplaceFileTest, MissingDirectoryGivesTheWritersMessage)
{
  std::string out = dir.file("no/such/out");
  EXPECT_FALSE(replace(out, "new", true));
  EXPECT_EQ("Cannot open file " + out + " for writing\n", g_messages);
  g_messages.clear();
  EXPECT_FALSE(replace("", "new", true));
  EXPECT_EQ("Cannot open file  for writing\n", g_messages);
}

// A writer that words its own message for a file that cannot be created
// passes none; a refusal is still reported and told apart.
TEST_F(ReplaceFileTest, WithoutAnOpenMessageOnlyRefusalsAreReported)
{
  ASSERT_EQ(0, symlink("missing", dir.file("link").c_str()));
  struct Case
  {
    std::string name;
    bool refused;
    std::string message;
  };
  const Case cases[] = {
      {dir.file("link"), true, "Cannot write " + dir.file("link") + ": it is a symbolic link\n"},
      {dir.path(), true, "Cannot write " + dir.path() + ": it is not a regular file\n"},
      {dir.file("no/such/out"), false, ""},
      {"", false, ""},
  };
  for (const Case &c : cases)
  {
    g_messages.clear();
    ReplaceFile f(record);
    EXPECT_FALSE(f.open(c.name.c_str(), 0)) << c.name;
    EXPECT_EQ(c.refused, f.refused()) << c.name;
    EXPECT_EQ(c.message, g_messages) << c.name;
  }
  ReplaceFile ok(record);
  ASSERT_TRUE(ok.open(dir.file("fine").c_str(), 0));
  EXPECT_FALSE(ok.refused());
}

// A run goes on after a file it could not write, but must end failed.
TEST_F(ReplaceFileTest, EveryKindOfFailureIsRememberedForTheRun)
{
  ASSERT_EQ(0, symlink("missing", dir.file("link").c_str()));
  const std::function<bool()> failures[] = {
      [&] { return replace(dir.file("link"), "x", false); },
      [&] { return replace(dir.file("no/such/out"), "x", false); },
      [&] { return ReplaceFile::makeDirectory(dir.file("link").c_str(), record) == ReplaceFile::DirectoryReady; },
  };
  for (const auto &fail : failures)
  {
    ReplaceFile::resetFailures();
    ASSERT_TRUE(replace(dir.file("fine"), "x", false));
    EXPECT_FALSE(ReplaceFile::anyFailed());
    EXPECT_FALSE(fail());
    EXPECT_TRUE(ReplaceFile::anyFailed());
  }
  // A write cut short by a full disk, in a child with a file-size limit.
  ReplaceFile::resetFailures();
  int rc = inChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    bool ok = replace(dir.file("big"), std::string(4096, 'x'), false);
    return !ok && ReplaceFile::anyFailed() ? 0 : 1;
  });
  EXPECT_EQ(0, rc);
  ReplaceFile::resetFailures();
}

// Folders the run writes into: made when missing, used when there, and a
// link at the name refused, since what is written below would land where
// it points.
TEST_F(ReplaceFileTest, MakeDirectoryRefusesALinkAndLeavesAFileToTheCaller)
{
  ASSERT_EQ(0, mkdir(dir.file("there").c_str(), 0755));
  ASSERT_EQ(0, mkdir(dir.file("target").c_str(), 0755));
  ASSERT_EQ(0, symlink("target", dir.file("link").c_str()));
  dir.write("plain", "x");
  struct Case
  {
    const char *name;
    ReplaceFile::DirectoryResult result;
    bool reported;
  };
  const Case cases[] = {
      {"new", ReplaceFile::DirectoryReady, false},       {"there", ReplaceFile::DirectoryReady, false},
      {"link", ReplaceFile::DirectoryRefused, true},     {"plain", ReplaceFile::DirectoryNotMade, false},
      {"no/such", ReplaceFile::DirectoryNotMade, false},
  };
  for (const Case &c : cases)
  {
    g_messages.clear();
    std::string p = dir.file(c.name);
    EXPECT_EQ(c.result, ReplaceFile::makeDirectory(p.c_str(), record)) << c.name;
    EXPECT_EQ(c.reported ? "Cannot write " + p + ": it is a symbolic link\n" : std::string(), g_messages);
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("new")));
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("target")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link")));
  ReplaceFile::resetFailures();
}

} // namespace
