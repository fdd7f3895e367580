#include "base/portable.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "base/debug.h"
#include "testsupport/tempdir.h"
#include "testsupport/waituntil.h"

namespace
{

struct StatusCase
{
  const char *command;
  const char *args;
  int status;
};

TEST(PortableSystem, ReturnsTheCommandsExitStatus)
{
  const StatusCase cases[] = {
      {"sh", "-c 'exit 0'", 0},
      {"sh", "-c 'exit 3'", 3},
      {"  sh  ", "-c 'exit 255'", 255}, // blanks around the command are dropped
      {"\"sh\"", "-c 'exit 4'", 4},     // so is one pair of quotes around it
      {"lumenta_no_such_program_here", "", 127},
      {" ", "true", 127}, // no program: the arguments are not run instead
      {"true", "", 0},
      {"true", nullptr, 0},
      {"exit", "0", 127}, // a program, not a word of the shell
  };
  for (const StatusCase &c : cases)
    EXPECT_EQ(portable_system(c.command, c.args), c.status) << c.command << " " << c.args;
  EXPECT_EQ(portable_system(nullptr, "x"), 1);
}

TEST(PortableSystem, WhatWasBufferedComesBeforeTheChildsOutput)
{
  TempDir tmp;
  std::string out = tmp.file("out");
  FILE *f = fopen(out.c_str(), "a");
  ASSERT_NE(f, nullptr);
  fputs("before\n", f);
  EXPECT_EQ(portable_system("echo", ("child >> " + out).c_str()), 0);
  fputs("after\n", f);
  fclose(f);
  EXPECT_EQ(TempDir::read(out), "before\nchild\nafter\n");
}

TEST(PortableSystem, ChildKilledBySignalGivesTheRawStatus)
{
  int r = portable_system("sh", "-c 'kill -9 $$'");
  ASSERT_TRUE(WIFSIGNALED(r));
  EXPECT_EQ(WTERMSIG(r), 9);
}

TEST(PortableSystem, CommandPathWithBlankIsQuoted)
{
  TempDir tmp;
  std::string dir = tmp.file("dir with blank");
  ASSERT_EQ(mkdir(dir.c_str(), 0777), 0);
  std::string tool = dir + "/tool";
  tmp.write("dir with blank/tool", "#!/bin/sh\nprintf '%s' \"$*\" > \"$(dirname \"$0\")/out\"\n");
  ASSERT_EQ(chmod(tool.c_str(), 0755), 0);

  EXPECT_EQ(portable_system((" " + tool + " ").c_str(), "a  b"), 0);
  EXPECT_EQ(TempDir::read(dir + "/out"), "a b");
  // Already quoted: left as it is.
  EXPECT_EQ(portable_system(("\"" + tool + "\"").c_str(), "c"), 0);
  EXPECT_EQ(TempDir::read(dir + "/out"), "c");
}

TEST(PortableSystem, TraceOnlyWithExtCmd)
{
  testing::internal::CaptureStdout();
  portable_system("true", "0");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  Debug::setFlag("extcmd");
  testing::internal::CaptureStdout();
  portable_system("true", "");
  std::string out = testing::internal::GetCapturedStdout();
  Debug::clearFlag("extcmd");
  EXPECT_EQ(out, "Executing external command `exec 'true' `\n");
}

TEST(PortableSystem, ConcurrentCallsEachWaitForTheirOwnChild)
{
  const int n = 8;
  std::vector<int> results(n, -2);
  std::vector<std::thread> threads;
  for (int i = 0; i < n; i++)
  {
    threads.emplace_back([i, &results] {
      // Different run times, so that children end in another order.
      std::string args = "-c 'sleep 0.0" + std::to_string(n - i) + "; exit " + std::to_string(10 + i) + "'";
      results[i] = portable_system("sh", args.c_str());
    });
  }
  for (std::thread &t : threads) t.join();
  for (int i = 0; i < n; i++) EXPECT_EQ(results[i], 10 + i);
}

// Folder names a configured tool path may hold: none of them may end the
// quoting or be run.
const char *const k_hostileFolders[] = {
    "semi;touch PWNED;x",
    "par(1)",
    "amp&touch PWNED&x",
    "it's",
    "dq\"x",
    "bt`touch PWNED`x",
    "dollar$(touch PWNED)x",
    "sp `touch PWNED` x",
    "-lead",
    "$HOME",
    "back\\slash",
    "star*",
};

TEST(PortableSystem, ProgramPathIsNeverInterpreted)
{
  TempDir tmp;
  for (const char *folder : k_hostileFolders)
  {
    std::string dir = tmp.file(folder);
    ASSERT_EQ(mkdir(dir.c_str(), 0777), 0) << folder;
    std::string tool = dir + "/tool";
    TempDir::writeFile(tool, "#!/bin/sh\nprintf '%s' \"$*\" > \"$(dirname \"$0\")/out\"\n");
    ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
    EXPECT_EQ(portable_system(tool.c_str(), "a 'b c'"), 0) << folder;
    EXPECT_EQ(TempDir::read(dir + "/out"), "a b c") << folder;
    // The old way of writing a path with a blank, in double quotes, still
    // names the same program.
    EXPECT_EQ(portable_system(("\"" + tool + "\"").c_str(), "d"), 0) << folder;
    EXPECT_EQ(TempDir::read(dir + "/out"), "d") << folder;
  }
  struct stat st;
  EXPECT_NE(stat(tmp.file("PWNED").c_str(), &st), 0);
  EXPECT_NE(stat("PWNED", &st), 0);
  EXPECT_EQ(portable_commandLine(" /x/it's ", "-T 'a'"), "exec '/x/it'\\''s' -T 'a'");
  // A relative folder with a leading '-' is not read as an option of exec.
  EXPECT_EQ(portable_commandLine("-lead/dot", "-T 'a'"), "exec './-lead/dot' -T 'a'");
}

// Restores the time limit and standard input a test changed.
struct ToolLimitGuard
{
  explicit ToolLimitGuard(int seconds) { portable_setToolTimeLimit(seconds); }
  ~ToolLimitGuard() { portable_setToolTimeLimit(0); }
};

double secondsSince(std::chrono::steady_clock::time_point start)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(PortableSystem, ProgramRunningPastTheLimitIsEnded)
{
  EXPECT_EQ(portable_toolTimeLimit(), 600);
  ToolLimitGuard limit(1);
  EXPECT_EQ(portable_toolTimeLimit(), 1);
  auto start = std::chrono::steady_clock::now();
  int slow = 0, quick = -5;
  // One run ignores the request to stop and is killed after the grace; a
  // run beside it ends as it would have.
  std::thread other([&quick] { quick = portable_system("sh", "-c 'sleep 0.2; exit 7'"); });
  slow = portable_system("sh", "-c 'trap \"\" TERM; exec sleep 60'");
  other.join();
  double took = secondsSince(start);
  EXPECT_EQ(slow, PORTABLE_TIMED_OUT);
  EXPECT_EQ(quick, 7);
  EXPECT_GE(took, 1.0);
  EXPECT_LT(took, 10.0);

  start = std::chrono::steady_clock::now();
  EXPECT_EQ(portable_system("sleep", "60"), PORTABLE_TIMED_OUT);
  EXPECT_LT(secondsSince(start), 3.0); // stopped at once by SIGTERM
  EXPECT_EQ(portable_statusText(PORTABLE_TIMED_OUT), "stopped after 1 second");
  EXPECT_EQ(portable_statusText(3), "exit code=3");
  portable_setToolTimeLimit(5);
  EXPECT_EQ(portable_statusText(PORTABLE_TIMED_OUT), "stopped after 5 seconds");
}

// A started program is ended by the deadline its caller gives when it waits.
TEST(PortableStartProcess, DeadlineEndsTheProgram)
{
  ToolLimitGuard limit(1);
  const char *slow[] = {"sleep", "60", nullptr};
  int status = 0;
  pid_t pid = portable_startProcess(slow, nullptr, -1, -1, &status);
  ASSERT_GT(pid, 0);
  long long deadline = portable_toolDeadline();
  EXPECT_FALSE(portable_processEnded(pid, false, &status, deadline));
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(portable_processEnded(pid, true, &status, deadline));
  EXPECT_EQ(status, PORTABLE_TIMED_OUT);
  EXPECT_LT(secondsSince(start), 3.0);

  // Looking without waiting once the deadline has passed ends it too.
  pid = portable_startProcess(slow, nullptr, -1, -1, &status);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(portable_processEnded(pid, false, &status, deadline));
  EXPECT_EQ(status, PORTABLE_TIMED_OUT);
  EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1); // reaped

  const char *quick[] = {"true", nullptr};
  pid = portable_startProcess(quick, nullptr, -1, -1, &status);
  ASSERT_TRUE(portable_processEnded(pid, true, &status, portable_toolDeadline()));
  EXPECT_EQ(status, 0);
}

// A program that reads its standard input finds it empty at once, even
// where ours is a pipe that never ends (a tool asking a question).
TEST(PortableSystem, ProgramsReadNothingOfOurs)
{
  ToolLimitGuard limit(20);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  int savedIn = dup(0);
  ASSERT_EQ(dup2(fds[0], 0), 0);
  ASSERT_EQ(write(fds[1], "answer\n", 7), 7);

  TempDir tmp;
  std::string out = tmp.file("out");
  auto start = std::chrono::steady_clock::now();
  int status = portable_system("cat", ("> " + portable_shellQuote(out.c_str())).data());
  int started = 0;
  const char *argv[] = {"cat", nullptr};
  int capture = portable_openCapture();
  pid_t pid = portable_startProcess(argv, nullptr, capture, -1, &started);
  bool ended = pid > 0 && portable_processEnded(pid, true, &started, portable_toolDeadline());

  dup2(savedIn, 0);
  close(savedIn);
  close(fds[0]);
  close(fds[1]);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(TempDir::read(out), "");
  EXPECT_TRUE(ended);
  EXPECT_EQ(started, 0);
  std::string text;
  ASSERT_TRUE(portable_readCapture(capture, text));
  EXPECT_EQ(text, "");
  EXPECT_LT(secondsSince(start), 10.0);
}

// A scratch file is shared with the workers forked after it is made: what
// a worker writes reads back whole in this process, from the start and
// from where the worker's part began, beside what was written before.
TEST(PortableScratchFile, WhatAForkedWorkerWritesReadsBackHere)
{
  FILE *f = portable_scratchFile();
  ASSERT_NE(f, nullptr);
  ASSERT_GE(fputs("parent|", f), 0);
  ASSERT_EQ(fflush(f), 0);
  std::string big(100000, 'w');
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0)
  {
    bool ok = fwrite(big.data(), 1, big.size(), f) == big.size() && fflush(f) == 0;
    _exit(ok ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::string part(big.size(), '\0');
  ASSERT_EQ(pread(fileno(f), &part[0], part.size(), 7), static_cast<ssize_t>(part.size()));
  EXPECT_EQ(part, big);
  ASSERT_EQ(fseek(f, 0, SEEK_END), 0);
  EXPECT_EQ(ftell(f), static_cast<long>(7 + big.size()));
  rewind(f);
  char head[8] = {};
  ASSERT_EQ(fread(head, 1, 7, f), 7u);
  EXPECT_STREQ(head, "parent|");
  fclose(f);
}

// A program started without waiting gets its words as they are (no shell
// sees them), runs in the folder it is given with its output caught in
// files without a name, and its end and status are seen once it has ended.
TEST(PortableStartProcess, WordsFolderOutputAndStatus)
{
  TempDir dir;
  mkdir(dir.file("sub").c_str(), 0755);
  const char *argv[] = {"sh",          "-c",   "printf '%s|' \"$@\"; pwd; echo oops >&2; exit 4", "sh", "a b",
                        "'$HOME;`x`'", nullptr};
  int out = portable_openCapture();
  int err = portable_openCapture();
  ASSERT_NE(out, -1);
  ASSERT_NE(err, -1);
  int status = 0;
  pid_t pid = portable_startProcess(argv, dir.file("sub").c_str(), out, err, &status);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(portable_processEnded(pid, true, &status));
  EXPECT_EQ(status, 4);
  char real[4096];
  ASSERT_TRUE(realpath(dir.file("sub").c_str(), real));
  std::string text;
  ASSERT_TRUE(portable_readCapture(out, text));
  EXPECT_EQ(text, "a b|'$HOME;`x`'|" + std::string(real) + "\n");
  ASSERT_TRUE(portable_readCapture(err, text));
  EXPECT_EQ(text, "oops\n");
  // nothing was made under a name, in the folder or beside it
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("sub")));

  const char *slow[] = {"sleep", "0.3", nullptr};
  pid = portable_startProcess(slow, nullptr, -1, -1, &status);
  ASSERT_GT(pid, 0);
  EXPECT_FALSE(portable_processEnded(pid, false, &status));
  ASSERT_TRUE(portable_processEnded(pid, true, &status));
  EXPECT_EQ(status, 0);

  const char *missing[] = {"lumenta-no-such-program", nullptr};
  EXPECT_EQ(portable_startProcess(missing, nullptr, -1, -1, &status), -1);
  EXPECT_EQ(status, 127);

  // a capture is not handed on to a program started after it
  int held = portable_openCapture();
  ASSERT_NE(held, -1);
  std::string fdPath = "/proc/self/fd/" + std::to_string(held);
  const char *probe[] = {"sh", "-c", "test -e \"$1\"", "sh", fdPath.c_str(), nullptr};
  pid = portable_startProcess(probe, nullptr, -1, -1, &status);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(portable_processEnded(pid, true, &status));
  EXPECT_EQ(status, 1);
  ASSERT_TRUE(portable_readCapture(held, text));
  EXPECT_EQ(text, "");
}

TEST(PortableShellQuote, QuotesSingleQuotes)
{
  EXPECT_EQ(portable_shellQuote("plain"), "'plain'");
  EXPECT_EQ(portable_shellQuote("it's"), "'it'\\''s'");
  EXPECT_EQ(portable_shellQuote(""), "''");
}

TEST(PortableShellQuote, ShellSeesExactlyTheWord)
{
  TempDir tmp;
  const char *words[] = {
      "two words",     "it's",        "\"double\"",  "$(touch pwned)",
      "`touch pwned`", "line\nbreak", "back\\slash", "semi;colon && echo x",
      "$HOME",         "*",           "-n",
  };
  for (const char *w : words)
  {
    // The output file name carries the same characters.
    std::string out = tmp.file(std::string("out ") + w + "'");
    QCString args = "%s " + portable_shellQuote(w) + " > " + portable_shellQuote(out.c_str());
    ASSERT_EQ(portable_system("printf", args.data()), 0) << w;
    EXPECT_EQ(TempDir::read(out), w);
  }
  struct stat st;
  EXPECT_NE(stat(tmp.file("pwned").c_str(), &st), 0);
  EXPECT_NE(stat("pwned", &st), 0);
}

TEST(PortableEnvironment, SetReplaceUnset)
{
  const char *name = "LUMENTA_PORTABLE_TEST_VAR";
  EXPECT_EQ(portable_getenv(name), nullptr);
  portable_setenv(name, "short");
  EXPECT_STREQ(portable_getenv(name), "short");
  portable_setenv(name, "a much longer value than before");
  EXPECT_STREQ(portable_getenv(name), "a much longer value than before");
  portable_unsetenv("LUMENTA_PORTABLE_TEST_VAR=x"); // a name with '=' does nothing
  EXPECT_NE(portable_getenv(name), nullptr);
  portable_unsetenv(name);
  EXPECT_EQ(portable_getenv(name), nullptr);
  portable_unsetenv(""); // harmless
  portable_unsetenv(nullptr);
}

TEST(PortableEnvironment, ChildSeesTheEnvironment)
{
  TempDir tmp;
  portable_setenv("LUMENTA_CHILD_VAR", "seen");
  std::string out = tmp.file("env");
  QCString args = "%s \"$LUMENTA_CHILD_VAR\" > " + portable_shellQuote(out.c_str());
  EXPECT_EQ(portable_system("printf", args.data()), 0);
  portable_unsetenv("LUMENTA_CHILD_VAR");
  EXPECT_EQ(TempDir::read(out), "seen");
}

TEST(PortableConstants, PlatformValues)
{
  EXPECT_EQ(portable_pathSeparator(), '/');
  EXPECT_EQ(portable_pathListSeparator(), ':');
  EXPECT_STREQ(portable_ghostScriptCommand(), "gs");
  EXPECT_STREQ(portable_commandExtension(), "");
  EXPECT_TRUE(portable_fileSystemIsCaseSensitive());
  EXPECT_FALSE(portable_isAbsolutePath(""));
  EXPECT_FALSE(portable_isAbsolutePath("a/b"));
  EXPECT_TRUE(portable_isAbsolutePath("/a"));
}

TEST(PortableSleep, SuspendsForTheGivenTime)
{
  auto start = std::chrono::steady_clock::now();
  portable_sleep(100);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  EXPECT_GE(ms.count(), 100);
}

TEST(PortableSeams, PidOverride)
{
  EXPECT_EQ(portable_pid(), static_cast<unsigned int>(getpid()));
  portable_setPidOverride(4242);
  EXPECT_EQ(portable_pid(), 4242u);
  portable_setPidOverride(0);
  EXPECT_EQ(portable_pid(), static_cast<unsigned int>(getpid()));
}

long g_fakeSecs = 0;
long g_fakeUsecs = 0;
void fakeClock(long *secs, long *usecs)
{
  *secs = g_fakeSecs;
  *usecs = g_fakeUsecs;
}

// Whether `pid` is a process that still runs (a zombie has ended).
bool running(pid_t pid)
{
  std::string stat = TempDir::read("/proc/" + std::to_string(pid) + "/stat");
  size_t paren = stat.rfind(')');
  return paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] != 'Z';
}

// Whether `pid` stops running within the wait's bound.
bool endsSoon(pid_t pid)
{
  return waitUntil([pid] { return !running(pid); });
}

pid_t pidIn(const std::string &file)
{
  waitUntil([&file] { return !TempDir::read(file).empty(); });
  return static_cast<pid_t>(atoi(TempDir::read(file).c_str()));
}

// A program stopped at the limit is stopped with what it started, in the
// group of its own it runs in: a helper left in the foreground, and one that
// ignores the request to stop. Both ways of running a program.
TEST(PortableSystem, StoppedAtTheLimitWithWhatItStarted)
{
  ToolLimitGuard limit(1);
  TempDir tmp;
  const char *const helpers[] = {"sleep 60", "(trap '' TERM; exec sleep 60)"};
  for (const char *helper : helpers)
  {
    portable_setToolTimeLimit(1); // "sh" is not given up
    std::string pidFile = tmp.file("pid");
    unlink(pidFile.c_str());
    std::string script = std::string(helper) + " & echo $! > \"$1\"; wait";
    QCString args = "-c " + portable_shellQuote(script.c_str()) + " sh " + portable_shellQuote(pidFile.c_str());
    EXPECT_EQ(portable_system("sh", args), PORTABLE_TIMED_OUT) << helper;
    pid_t child = pidIn(pidFile);
    ASSERT_GT(child, 0) << helper;
    EXPECT_TRUE(endsSoon(child)) << helper << " left running";

    unlink(pidFile.c_str());
    const char *argv[] = {"sh", "-c", script.c_str(), "sh", pidFile.c_str(), nullptr};
    int status = 0;
    pid_t pid = portable_startProcess(argv, nullptr, -1, -1, &status);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(getpgid(pid), pid); // a group of its own
    EXPECT_NE(getpgid(pid), getpgid(0));
    child = pidIn(pidFile);
    ASSERT_TRUE(portable_processEnded(pid, true, &status, portable_toolDeadline()));
    EXPECT_EQ(status, PORTABLE_TIMED_OUT);
    EXPECT_TRUE(endsSoon(child)) << helper << " left running (started)";
  }
}

std::vector<std::string> g_notices;
void recordNotice(const char *text) { g_notices.push_back(text); }

// A program that hangs is stopped at the limit three times, then given up:
// named once, and every later run fails at once without starting it.
TEST(PortableSystem, ProgramStoppedThreeTimesIsGivenUp)
{
  ToolLimitGuard limit(1);
  g_notices.clear();
  portable_setToolNoticeHook(recordNotice);
  TempDir tmp;
  std::string hang = tmp.file("hang tool");
  TempDir::writeFile(hang, "#!/bin/sh\necho run >> \"$(dirname \"$0\")/runs\"\nexec sleep 60\n");
  chmod(hang.c_str(), 0755);
  for (int i = 0; i < 3; i++) EXPECT_EQ(portable_system(hang.c_str(), ""), PORTABLE_TIMED_OUT) << i;
  EXPECT_TRUE(portable_toolGivenUp(hang.c_str()));
  EXPECT_FALSE(portable_toolGivenUp("sh"));
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(portable_system(("\"" + hang + "\"").c_str(), ""), PORTABLE_NOT_RUN);
  const char *argv[] = {hang.c_str(), nullptr};
  int status = 0;
  EXPECT_EQ(portable_startProcess(argv, nullptr, -1, -1, &status), -1);
  EXPECT_EQ(status, PORTABLE_NOT_RUN);
  EXPECT_LT(secondsSince(start), 0.5);
  EXPECT_EQ(TempDir::read(tmp.file("runs")), "run\nrun\nrun\n");
  ASSERT_EQ(g_notices.size(), 1u);
  EXPECT_EQ(g_notices[0],
            "program `" + hang + "' was stopped at the time limit of 1 second 3 times; it is not run again in this run\n");
  EXPECT_EQ(portable_statusText(PORTABLE_NOT_RUN), "not run, having been stopped at the time limit 3 times");
  EXPECT_EQ(portable_system("sh", "-c 'exit 5'"), 5); // other programs run on
  portable_setToolNoticeHook(nullptr);
  portable_setToolTimeLimit(2);
  EXPECT_FALSE(portable_toolGivenUp(hang.c_str()));
}

// What a filter wrote, and how it ended.
int runFilter(const char *command, const std::string &file, std::string &text)
{
  int status = 0;
  FILE *f = portable_openFilter(command, portable_shellQuote(file.c_str()), &status);
  text.clear();
  if (f == nullptr) return 1000 + status;
  for (int c; (c = fgetc(f)) != EOF;) text += static_cast<char>(c);
  return portable_closeFilter(f);
}

// A filter runs as the user wrote it on the quoted file name, reads nothing
// of ours (our standard input is a pipe that never ends here), and is
// bounded by the tool limit like every other program, then given up.
TEST(PortableFilter, QuotedBoundedAndReadingNothing)
{
  ToolLimitGuard limit(1);
  TempDir tmp;
  std::string file = tmp.file("it's $(touch PWNED) `x`.c");
  TempDir::writeFile(file, "int a;\n");
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  int savedIn = dup(0);
  ASSERT_EQ(dup2(fds[0], 0), 0);
  ASSERT_EQ(write(fds[1], "answer\n", 7), 7);
  std::string text;
  int plain = runFilter("cat", file, text);
  std::string plainText = text;
  int asking = runFilter("read x; echo \"got:$x\"; cat", file, text);
  std::string askingText = text;
  dup2(savedIn, 0);
  close(savedIn);
  close(fds[0]);
  close(fds[1]);
  EXPECT_EQ(plain, 0);
  EXPECT_EQ(plainText, "int a;\n");
  EXPECT_EQ(asking, 0);
  EXPECT_EQ(askingText, "got:\nint a;\n");
  EXPECT_FALSE(std::filesystem::exists(tmp.file("PWNED")));
  EXPECT_FALSE(std::filesystem::exists("PWNED"));

  int failed = runFilter("exit 3; cat", file, text);
  EXPECT_TRUE(WIFEXITED(failed) && WEXITSTATUS(failed) == 3) << failed;

  auto start = std::chrono::steady_clock::now();
  const char *hang = "sleep 60; cat";
  for (int i = 0; i < 3; i++) EXPECT_EQ(runFilter(hang, file, text), PORTABLE_TIMED_OUT) << i;
  EXPECT_LT(secondsSince(start), 12.0);
  start = std::chrono::steady_clock::now();
  EXPECT_EQ(runFilter(hang, file, text), PORTABLE_NOT_RUN);
  EXPECT_EQ(text, "");
  EXPECT_LT(secondsSince(start), 0.5);
  EXPECT_EQ(runFilter("cat", file, text), 0);
}

// An ending run stops its programs (whole groups) and the workers it
// forked, killing what ignores the request, and nothing else: a process of
// the caller's group that it did not start lives on. Run in a child, as
// nothing is started after the stop.
[[noreturn]] void stopChildrenAndCheck()
{
  TempDir tmp;
  std::string pidFile = tmp.file("pid");
  const char *argv[] = {"sh", "-c", "(trap '' TERM; exec sleep 60) & echo $! > \"$1\"; wait", "sh", pidFile.c_str(),
                        nullptr};
  int status = 0;
  pid_t tool = portable_startProcess(argv, nullptr, -1, -1, &status);
  pid_t helper = pidIn(pidFile);
  pid_t worker = fork();
  if (worker == 0)
  {
    signal(SIGTERM, SIG_IGN);
    for (;;) pause();
  }
  portable_addChild(worker);
  pid_t bystander = fork();
  if (bystander == 0)
  {
    for (;;) pause();
  }
  usleep(100000);
  portable_stopChildren(500);
  bool ok = tool > 0 && helper > 0 && endsSoon(tool) && endsSoon(helper) && endsSoon(worker) && running(bystander);
  const char *again[] = {"true", nullptr};
  ok = ok && portable_startProcess(again, nullptr, -1, -1, &status) == -1;
  kill(bystander, SIGKILL);
  _exit(ok ? 0 : 1);
}

// An ending run stops its programs (whole groups) and the workers it
// forked, killing what ignores the request, and nothing else: a process of
// the caller's group that it did not start lives on; nothing is started
// after. Run in a child, as the stop is for good.
TEST(PortableStopChildrenDeathTest, StopsOwnProcessesOnly)
{
  EXPECT_EXIT(stopChildrenAndCheck(), ::testing::ExitedWithCode(0), "");
}

TEST(PortableSeams, ToolTimerAccumulatesUnderAFixedClock)
{
  portable_setClockOverride(fakeClock);
  double before = portable_getSysElapsedTime();
  g_fakeSecs = 1000;
  g_fakeUsecs = 0;
  portable_sysTimerStart();
  g_fakeSecs = 1001;
  g_fakeUsecs = 500000;
  portable_sysTimerStop();
  portable_setClockOverride(nullptr);
  EXPECT_DOUBLE_EQ(portable_getSysElapsedTime() - before, 1.5);
}

TEST(PortableIconv, ConvertsLatin1ToUtf8)
{
  void *cd = portable_iconv_open("UTF-8", "ISO-8859-1");
  ASSERT_NE(cd, reinterpret_cast<void *>(-1));
  char in[] = "caf\xe9";
  char out[16] = {};
  char *ip = in, *op = out;
  size_t il = 4, ol = sizeof(out);
  EXPECT_EQ(portable_iconv(cd, &ip, &il, &op, &ol), 0u);
  EXPECT_STREQ(out, "caf\xc3\xa9");
  EXPECT_EQ(portable_iconv_close(cd), 0);
  EXPECT_EQ(portable_iconv_open("UTF-8", "NO-SUCH-CHARSET"), reinterpret_cast<void *>(-1));
  EXPECT_EQ(portable_iconv_open(nullptr, "UTF-8"), reinterpret_cast<void *>(-1));
}

} // namespace
