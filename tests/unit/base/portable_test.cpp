#include "base/portable.h"

#include <gtest/gtest.h>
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
      {"exit", "0", 0},
      {"exit", "3", 3},
      {"  exit  ", "255", 255}, // blanks around the command are dropped
      {"lumenta_no_such_program_here", "", 127},
      {"true", "", 0},
      {"exit", nullptr, 0},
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
  int r = portable_system("kill", "-9 $$");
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
  portable_system("exit", "0");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  Debug::setFlag("extcmd");
  testing::internal::CaptureStdout();
  portable_system("exit", "");
  std::string out = testing::internal::GetCapturedStdout();
  Debug::clearFlag("extcmd");
  EXPECT_EQ(out, "Executing external command `exit `\n");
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
      std::string args = "0.0" + std::to_string(n - i) + "; exit " + std::to_string(10 + i);
      results[i] = portable_system("sleep", args.c_str());
    });
  }
  for (std::thread &t : threads) t.join();
  for (int i = 0; i < n; i++) EXPECT_EQ(results[i], 10 + i);
}

// A program started without waiting gets its words as they are (no shell
// sees them), runs in the folder it is given with its output caught in
// files without a name, and its end and status are seen once it has ended.
TEST(PortableStartProcess, WordsFolderOutputAndStatus)
{
  TempDir dir;
  mkdir(dir.file("sub").c_str(), 0755);
  const char *argv[] = {"sh", "-c", "printf '%s|' \"$@\"; pwd; echo oops >&2; exit 4", "sh", "a b", "'$HOME;`x`'",
                        nullptr};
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
      "two words", "it's", "\"double\"", "$(touch pwned)", "`touch pwned`", "line\nbreak",
      "back\\slash", "semi;colon && echo x", "$HOME", "*", "-n",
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
