// The background epstopdf runs: several at once within the limit, never two
// of one file together, run in the folder they were queued in, failures
// reported in queue order at the wait, the time limit, and the hand-over
// to a hook.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "qdir.h"
#include "base/portable.h"
#include "config/config.h"
#include "config/config_test_util.h"
#include "testsupport/tempdir.h"
#include "util/epstopdf.h"

namespace
{

class EpsToPdfTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    freshConfig();
    m_oldPath = getenv("PATH") ? getenv("PATH") : "";
    m_oldCwd = QDir::currentDirPath().utf8().data();
    mkdir(m_dir.file("bin").c_str(), 0755);
    mkdir(m_dir.file("out").c_str(), 0755);
    setenv("PATH", (m_dir.file("bin") + ":" + m_oldPath).c_str(), 1);
  }
  void TearDown() override
  {
    finishEpsToPdf();
    setEpsToPdfHook(nullptr);
    portable_setToolTimeLimit(0);
    setenv("PATH", m_oldPath.c_str(), 1);
    QDir::setCurrent(QString::fromUtf8(m_oldCwd.c_str()));
    Config::deleteInstance();
  }
  //! epstopdf as the shell text `body`; $1 is the .eps file, $2 the
  //! --outfile= argument, $LOG a file in the test's folder.
  void fakeEpstopdf(const std::string &body)
  {
    std::string script = "#!/bin/sh\nLOG='" + m_dir.file("log") + "'\nRUN='" + m_dir.file("run") + "'\n" + body + "\n";
    std::string bin = m_dir.file("bin/epstopdf");
    TempDir::writeFile(bin, script);
    chmod(bin.c_str(), 0755);
  }
  std::string log() const { return TempDir::read(m_dir.file("log")); }
  std::string finishCapturingErr(bool *ok = nullptr)
  {
    testing::internal::CaptureStderr();
    bool result = finishEpsToPdf();
    if (ok) *ok = result;
    return testing::internal::GetCapturedStderr();
  }
  std::string out(const std::string &base) const { return m_dir.file("out/" + base); }

  TempDir m_dir;
  std::string m_oldPath;
  std::string m_oldCwd;
};

TEST(EpsToPdfLimit, FollowsTheDotThreadOption)
{
  struct Case
  {
    int option, processors, limit;
  };
  const Case cases[] = {{0, 8, 8}, {0, 0, 1}, {0, -1, 1}, {0, 64, 32}, {1, 8, 1}, {3, 8, 3}, {100, 8, 32}};
  for (const Case &c : cases)
    EXPECT_EQ(epsToPdfLimit(c.option, c.processors), c.limit) << c.option << " " << c.processors;
}

// Each run waits (up to ten seconds) until all four have started: one at a
// time, the first would give up and fail.
TEST_F(EpsToPdfTest, RunsAtOnceWithoutWaitingForTheCaller)
{
  Config_getInt("DOT_NUM_THREADS") = 4;
  Config::optionsChanged();
  fakeEpstopdf("touch \"$1.started\"\n"
               "i=0; while [ $(ls \"$(dirname \"$1\")\"/*.started | wc -l) -lt 4 ]; do\n"
               "  i=$((i+1)); [ $i -gt 1000 ] && exit 5; sleep 0.01; done\n"
               "touch \"${2#--outfile=}\"");
  for (const char *b : {"a", "b", "c", "d"}) queueEpsToPdf(QCString(out(b).c_str()));
  // queued, not waited for
  EXPECT_EQ(queuedEpsToPdfCount(), 4u);
  bool ok = false;
  EXPECT_EQ(finishCapturingErr(&ok), "");
  EXPECT_TRUE(ok);
  EXPECT_EQ(queuedEpsToPdfCount(), 0u);
  for (const char *b : {"a", "b", "c", "d"}) EXPECT_EQ(access((out(b) + ".pdf").c_str(), F_OK), 0) << b;
}

// A run marks itself running with a directory of its file's name (mkdir
// fails when it exists) and counts the marks: never more than the limit,
// never two of one file.
TEST_F(EpsToPdfTest, KeepsToTheLimitAndToOneRunPerFile)
{
  Config_getInt("DOT_NUM_THREADS") = 2;
  Config::optionsChanged();
  fakeEpstopdf("mkdir -p \"$RUN\"; n=$(basename \"$1\")\n"
               "mkdir \"$RUN/$n\" || { echo twice >> \"$LOG\"; exit 9; }\n"
               "ls \"$RUN\" | wc -l >> \"$LOG\"\n"
               "sleep 0.1; rmdir \"$RUN/$n\"");
  for (const char *b : {"a", "b", "a", "c", "a", "d"}) queueEpsToPdf(QCString(out(b).c_str()));
  EXPECT_EQ(finishCapturingErr(), "");
  std::string counts = log();
  EXPECT_EQ(counts.find("twice"), std::string::npos) << counts;
  EXPECT_EQ(counts.find('3'), std::string::npos) << counts;
  EXPECT_NE(counts.find('2'), std::string::npos) << "never two at once: " << counts;
}

// The slow failure queued first is reported first, the quick one after it;
// the run that succeeded is not named.
TEST_F(EpsToPdfTest, ReportsFailuresInQueueOrder)
{
  Config_getInt("DOT_NUM_THREADS") = 3;
  Config::optionsChanged();
  fakeEpstopdf("case \"$1\" in *slow.eps) sleep 0.3; exit 2;; *quick.eps) exit 4;; esac");
  for (const char *b : {"slow", "fine", "quick"}) queueEpsToPdf(QCString(out(b).c_str()));
  bool ok = true;
  std::string err = finishCapturingErr(&ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(err, "Error: Problems running epstopdf. Check your TeX installation! (" + out("slow") +
                     ".eps: exit code=2)\n"
                     "Error: Problems running epstopdf. Check your TeX installation! (" +
                     out("quick") + ".eps: exit code=4)\n");
  // a missing program is a failure too
  setenv("PATH", m_dir.file("nothing").c_str(), 1);
  queueEpsToPdf(QCString(out("x").c_str()));
  EXPECT_NE(finishCapturingErr().find("(" + out("x") + ".eps: exit code=127)"), std::string::npos);
}

TEST_F(EpsToPdfTest, StopsARunPastTheTimeLimit)
{
  portable_setToolTimeLimit(1);
  fakeEpstopdf("exec sleep 30");
  queueEpsToPdf(QCString(out("a").c_str()));
  EXPECT_EQ(finishCapturingErr(), "Error: Problems running epstopdf. Check your TeX installation! (" + out("a") +
                                      ".eps: stopped after 1 second)\n");
}

// Queued with a relative name in one folder, run there after the caller
// moved on; names with quotes, blanks and dollars reach the program whole.
TEST_F(EpsToPdfTest, RunsWhereQueuedWithTheNamesWhole)
{
  // one at a time, behind a slow run: the second starts after the move
  Config_getInt("DOT_NUM_THREADS") = 1;
  Config::optionsChanged();
  fakeEpstopdf("[ \"$1\" = slow.eps ] && { sleep 0.2; exit 0; }\n"
               "pwd >> \"$LOG\"; printf '%s\\n' \"$@\" >> \"$LOG\"");
  ASSERT_TRUE(QDir::setCurrent(QString::fromUtf8(out("").c_str())));
  queueEpsToPdf("slow");
  queueEpsToPdf("it's $HOME `x`");
  ASSERT_TRUE(QDir::setCurrent(QString::fromUtf8(m_dir.path().c_str())));
  EXPECT_EQ(finishCapturingErr(), "");
  std::string real = QDir(QString::fromUtf8(out("").c_str())).canonicalPath().utf8().data();
  EXPECT_EQ(log(), real + "\nit's $HOME `x`.eps\n--outfile=it's $HOME `x`.pdf\n");
}

std::vector<std::string> g_handed;

TEST_F(EpsToPdfTest, AHookTakesTheConversionsInstead)
{
  fakeEpstopdf("echo ran >> \"$LOG\"");
  g_handed.clear();
  setEpsToPdfHook([](const QCString &dir, const QCString &base) {
    g_handed.push_back(std::string(dir.data()) + "|" + base.data());
  });
  ASSERT_TRUE(QDir::setCurrent(QString::fromUtf8(m_dir.path().c_str())));
  queueEpsToPdf("fig");
  EXPECT_EQ(queuedEpsToPdfCount(), 0u);
  setEpsToPdfHook(nullptr);
  ASSERT_EQ(g_handed.size(), 1u);
  std::string dir = g_handed[0].substr(0, g_handed[0].find('|'));
  EXPECT_EQ(g_handed[0], dir + "|fig");
  // what was handed over runs where it was queued
  queueEpsToPdfIn(QCString(dir.c_str()), "fig");
  EXPECT_EQ(finishCapturingErr(), "");
  EXPECT_EQ(log(), "ran\n");
}

} // namespace
