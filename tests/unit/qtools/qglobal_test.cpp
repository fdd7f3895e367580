#include <gtest/gtest.h>

#include <cstdio>
#include <new>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "qglobal.h"

namespace
{

struct Message
{
  QtMsgType kind;
  std::string text;
};
std::vector<Message> g_messages;

void record(QtMsgType kind, const char *text) { g_messages.push_back({kind, text}); }

// Installs the recording handler for the lifetime of the fixture.
class Diagnostics : public ::testing::Test
{
protected:
  void SetUp() override
  {
    g_messages.clear();
    m_old = qInstallMsgHandler(record);
  }
  void TearDown() override { qInstallMsgHandler(m_old); }
  msg_handler m_old = nullptr;
};

} // namespace

TEST_F(Diagnostics, HandlerReceivesKindAndTextWithoutLineEnd)
{
  qDebug("d %d", 1);
  qWarning("w %s", "x");
  qFatal("f %d", 3); // returns because a handler is installed
  debug("old d");
  warning("old w");
  fatal("old f");
  const std::vector<std::pair<QtMsgType, std::string>> expect = {
      {QtDebugMsg, "d 1"},   {QtWarningMsg, "w x"},   {QtFatalMsg, "f 3"},
      {QtDebugMsg, "old d"}, {QtWarningMsg, "old w"}, {QtFatalMsg, "old f"},
  };
  ASSERT_EQ(g_messages.size(), expect.size());
  for (size_t i = 0; i < expect.size(); i++)
  {
    EXPECT_EQ(g_messages[i].kind, expect[i].first) << i;
    EXPECT_EQ(g_messages[i].text, expect[i].second) << i;
  }
  EXPECT_EQ((int)QtWarningMsg, 1);
  EXPECT_EQ((int)QtFatalMsg, 2);
}

TEST_F(Diagnostics, LongMessageIsCutInsideTheBuffer)
{
  std::string big(10000, 'x');
  qWarning("%s", big.c_str());
  ASSERT_EQ(g_messages.size(), 1u);
  EXPECT_EQ(g_messages[0].text.size(), 8195u);
}

TEST_F(Diagnostics, InstallReturnsThePreviousHandler)
{
  EXPECT_EQ(qInstallMsgHandler(nullptr), &record);
  EXPECT_EQ(qInstallMsgHandler(record), nullptr);
}

// The line is taken in the same statement as the check, so the report's
// line is known however the source is laid out.
TEST_F(Diagnostics, FailedAssertWarnsAndContinues)
{
  int wordSize = 0;
  int line = 0, textLine = 0;
  (line = __LINE__, ASSERT(wordSize != 0));
  ASSERT(wordSize == 0);
  (textLine = __LINE__, ASSERT_TEXT(wordSize != 0, "wordSize!=0"));
  ASSERT_TEXT(wordSize == 0, "not quoted");
  ASSERT_EQ(g_messages.size(), 2u);
  EXPECT_EQ(g_messages[0].kind, QtWarningMsg);
  EXPECT_EQ(g_messages[0].text, "ASSERT: \"wordSize != 0\" in qglobal_test.cpp (" + std::to_string(line) + ")");
  EXPECT_EQ(g_messages[1].kind, QtWarningMsg);
  EXPECT_EQ(g_messages[1].text, "ASSERT: \"wordSize!=0\" in qglobal_test.cpp (" + std::to_string(textLine) + ")");
}

TEST(DiagnosticsDeathTest, WithoutHandlerToStandardError)
{
  ::testing::internal::CaptureStderr();
  qWarning("value %d", 42);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "value 42\n");
  EXPECT_DEATH(qFatal("boom %d", 7), "boom 7");
}

// A failed allocation ends the run with one error on standard error and
// status 1 (not a signal), after the run's clean-up, whatever message
// handler is installed (formatting into it would need memory), and however
// many threads run out at once.
TEST(DiagnosticsDeathTest, OutOfMemoryEndsTheRunWithOneError)
{
  EXPECT_EQ(std::get_new_handler(), &qt_new_handler);
  EXPECT_TRUE(qt_check_pointer(false, "/x/y/qlist.cpp", 7));
  const ::testing::ExitedWithCode one(1);
  const char *const once = "^Error: out of memory\n$";
  // The sanitizers' allocator fails on its own before a handler runs, so the
  // installed handler is called directly.
  EXPECT_EXIT(qt_new_handler(), one, once);
  EXPECT_EXIT(
      {
        qInstallMsgHandler([](QtMsgType, const char *text) { fprintf(stderr, "handler %s\n", text); });
        qt_check_pointer(true, "/x/y/qlist.cpp", 7);
      },
      one, once);
  EXPECT_EXIT(
      {
        qSetOutOfMemoryCleanup([] { fputs("cleaned up\n", stderr); });
        qt_new_handler();
      },
      one, "^Error: out of memory\ncleaned up\n$");
  EXPECT_EXIT(
      {
        std::thread other([] { qt_out_of_memory(); });
        qt_out_of_memory();
      },
      one, once);
  // A worker says nothing and ends with the status its parent reports.
  EXPECT_EXIT(
      {
        qSetOutOfMemoryCleanup([] { fputs("cleaned up\n", stderr); });
        qSetOutOfMemoryQuietStatus(3);
        qt_new_handler();
      },
      ::testing::ExitedWithCode(3), "^cleaned up\n$");
}

#ifndef __SANITIZE_ADDRESS__
// Without the sanitizers the handler is reached by a real failing `new`.
TEST(DiagnosticsDeathTest, FailingNewReachesTheHandler)
{
  EXPECT_EXIT(
      {
        volatile size_t huge = SIZE_MAX / 4;
        char *p = new char[huge];
        printf("%p", static_cast<void *>(p));
      },
      ::testing::ExitedWithCode(1), "^Error: out of memory\n$");
}
#endif

TEST_F(Diagnostics, SysInfoAndVersion)
{
  int wordSize = 0, again = 0;
  bool bigEndian = true, bigAgain = false;
  ASSERT_TRUE(qSysInfo(&wordSize, &bigEndian));
  ASSERT_TRUE(qSysInfo(&again, &bigAgain));
  EXPECT_EQ(wordSize, (int)(sizeof(unsigned int) * 8));
  EXPECT_EQ(again, wordSize);
  EXPECT_EQ(bigAgain, bigEndian);
  const unsigned int one = 1;
  EXPECT_EQ(bigEndian, *(const unsigned char *)&one == 0);
  EXPECT_STREQ(qVersion(), "2.2.3");
}

TEST_F(Diagnostics, ObsoleteCallsWarnOncePerKey)
{
  qObsolete("QList", "at", "current");
  qObsolete("QList", "at", "current");
  qObsolete(nullptr, "old");
  qObsolete("free text");
  qObsolete("free text");
  qSuppressObsoleteWarnings(true);
  qObsolete("QDict", "find");
  qSuppressObsoleteWarnings(false);
  const std::vector<std::string> expect = {
      "You are using obsolete functions of the foundation library.",
      "Call qSuppressObsoleteWarnings() to suppress obsolete warnings.",
      "QList::at: This function is obsolete, use current instead.",
      "old: This function is obsolete.",
      "free text",
  };
  ASSERT_EQ(g_messages.size(), expect.size());
  for (size_t i = 0; i < expect.size(); i++)
  {
    EXPECT_EQ(g_messages[i].kind, QtDebugMsg);
    EXPECT_EQ(g_messages[i].text, expect[i]);
  }
}
