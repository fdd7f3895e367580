// The timing records of the announced steps and their report.
#include <gtest/gtest.h>

#include <stdio.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "base/debug.h"
#include "config/config.h"
#include "driver/statistics.h"

namespace
{

TEST(StatisticsTest, ReportListsStepsInOrderWithoutTimePrefix)
{
  Config::deleteInstance();
  Config::instance()->init();
  Statistics s;
  testing::internal::CaptureStdout();
  s.begin("First step\n");
  s.end();
  s.begin("Second step\n");
  s.end();
  fflush(stdout);
  std::string announced = testing::internal::GetCapturedStdout();
  EXPECT_EQ("First step\nSecond step\n", announced);

  Debug::setFlag("time");
  testing::internal::CaptureStdout();
  s.print();
  fflush(stdout);
  std::string report = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(Debug::isFlagSet(Debug::Time)); // switched on again afterwards
  Debug::clearFlag("time");
  // The seconds vary: every digit reads as "9".
  std::replace_if(
      report.begin(), report.end(), [](char c) { return std::isdigit((unsigned char)c) != 0; }, '9');
  EXPECT_EQ("----------------------\n"
            "Spent 9.999 seconds in First step\n"
            "Spent 9.999 seconds in Second step\n",
            report);
  Config::deleteInstance();
}

// Work one step does for another (class pages written while namespaces are
// walked) is booked to the other's record and taken off its own.
TEST(StatisticsTest, MovedSecondsChangeRecords)
{
  Config::deleteInstance();
  Config::instance()->init();
  Statistics s;
  testing::internal::CaptureStdout();
  s.begin("Classes\n");
  s.end();
  s.begin("Namespaces\n");
  s.moveToStep("Classes\n", 2.5);
  s.moveToStep("Missing\n", 7.0); // no such record: nothing moves
  s.end();
  s.begin("Later\n");
  s.end();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(3u, s.count());
  const Statistics::stat *classes = s.records().getFirst();
  EXPECT_GE(classes->elapsed, 2.5);
  EXPECT_LT(classes->elapsed, 3.5);
  QListIterator<Statistics::stat> it(s.records());
  ++it;
  EXPECT_EQ(0.0, it.current()->elapsed); // never below zero
  ++it;
  EXPECT_LT(it.current()->elapsed, 1.0); // the next step starts afresh
  Config::deleteInstance();
}

} // namespace
