/*
 * Checks calendar, time-of-day and combined date-time arithmetic against known values, at the
 * edges where days, months and signed integers run over. Tests that depend on the current time set
 * a FixedClock first, so the results do not vary with the moment of the run. Bad input is expected
 * to give a null or fallback value and a message, which WarnCapture collects for comparison.
 */
#include "qdatetime.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <time.h>

#include <string>

#include "base/portable.h"
#include "qdatastream.h"
#include "qiodevice.h"
#include "qtools/warncapture.h"
#include "testsupport/fixedclock.h"

namespace
{

std::string str(const QString &s)
{
  // Null and empty strings are kept apart, so a null result cannot pass for an empty one.
  return s.isNull() ? std::string("<null>") : std::string(s.utf8().data() ? s.utf8().data() : "");
}

const long k2000 = 946684800; // 1 January 2000, 00:00:00 UTC

TEST(QDate, KnownDays)
{
  struct Case
  {
    // Years up to 99 count from 1900, so 99 means 1999. Weekdays run from 1 for Monday to 7 for
    // Sunday. The day numbers tie in with the clock constant: 2451545 - 2440588 = 10957 days,
    // times 86400 is k2000.
    int y, m, d;
    uint jd;
    int dayOfWeek;
  };
  const Case cases[] = {
      {1752, 9, 14, 2361222, 4}, {1970, 1, 1, 2440588, 4}, {2000, 1, 1, 2451545, 6},
      {2000, 2, 29, 2451604, 2}, {99, 12, 31, 2451544, 5}, {2024, 12, 31, 2460676, 2},
  };
  for (const Case &c : cases)
  {
    QDate d(c.y, c.m, c.d);
    EXPECT_TRUE(d.isValid()) << c.y;
    EXPECT_EQ(d.julianDay(), c.jd) << c.y;
    EXPECT_EQ(d.dayOfWeek(), c.dayOfWeek) << c.y;
    EXPECT_EQ(d.year(), c.y > 99 ? c.y : 1900 + c.y);
    EXPECT_EQ(d.month(), c.m);
    EXPECT_EQ(d.day(), c.d);
  }
}

TEST(QDate, InvalidDatesWarnAndStayNull)
{
  struct Case
  {
    int y, m, d;
    // The first case is the day before the earliest accepted date, 14 September 1752. The year is
    // padded to four characters with its sign included, hence -005.
    const char *warning;
  };
  const Case cases[] = {
      {1752, 9, 13, "QDate::setYMD: Invalid date 1752/09/13"}, {1900, 2, 29, "QDate::setYMD: Invalid date 1900/02/29"},
      {2001, 13, 1, "QDate::setYMD: Invalid date 2001/13/01"}, {2001, 4, 31, "QDate::setYMD: Invalid date 2001/04/31"},
      {2001, 1, 0, "QDate::setYMD: Invalid date 2001/01/00"},  {-5, 1, 1, "QDate::setYMD: Invalid date -005/01/01"},
  };
  for (const Case &c : cases)
  {
    // A new capture for each case, so that exactly one message is expected every time.
    WarnCapture w;
    QDate d(c.y, c.m, c.d);
    EXPECT_TRUE(d.isNull());
    EXPECT_FALSE(d.isValid());
    ASSERT_EQ(WarnCapture::messages().size(), 1u);
    EXPECT_EQ(WarnCapture::messages()[0], c.warning);
  }
  EXPECT_TRUE(QDate::isValid(2000, 2, 29));
  EXPECT_TRUE(QDate::leapYear(2000));
  EXPECT_FALSE(QDate::leapYear(1900));
  EXPECT_TRUE(QDate::leapYear(2024));
}

TEST(QDate, ConversionsRoundTrip)
{
  // Starts at the first valid day and covers 146400 days, a little more than the 146097 of a full
  // 400-year leap cycle. Steps of 7 days are shorter than any month, so no month is skipped.
  for (uint jd = 2361222; jd < 2361222 + 400 * 366; jd += 7)
  {
    int y, m, d;
    QDate::jul2greg(jd, y, m, d);
    ASSERT_TRUE(QDate::isValid(y, m, d)) << jd;
    ASSERT_EQ(QDate::greg2jul(y, m, d), jd);
  }
}

TEST(QDate, CalendarArithmetic)
{
  QDate d(2000, 3, 1);
  // 31 + 29 + 1, counting the leap day.
  EXPECT_EQ(d.dayOfYear(), 61);
  EXPECT_EQ(QDate(2000, 2, 1).daysInMonth(), 29);
  EXPECT_EQ(QDate(2001, 2, 1).daysInMonth(), 28);
  EXPECT_EQ(QDate(2000, 6, 1).daysInYear(), 366);
  EXPECT_TRUE(d.addDays(-1) == QDate(2000, 2, 29));
  EXPECT_EQ(QDate(1999, 12, 31).daysTo(d), 61);
  EXPECT_TRUE(QDate(1999, 12, 31) < d);
  EXPECT_EQ(str(QDate(2000, 1, 1).toString()), "Sat Jan 1 2000");
}

TEST(QDate, NamesOutOfRangeFallBackToTheFirst)
{
  // A null date will do, as the names depend only on the argument.
  QDate d;
  WarnCapture w;
  EXPECT_EQ(str(d.monthName(12)), "Dec");
  EXPECT_EQ(str(d.dayName(7)), "Sun");
  EXPECT_EQ(str(d.monthName(13)), "Jan");
  EXPECT_EQ(str(d.dayName(0)), "Mon");
  ASSERT_EQ(WarnCapture::messages().size(), 2u);
  EXPECT_EQ(WarnCapture::messages()[0], "QDate::monthName: Parameter out ouf range.");
  EXPECT_EQ(WarnCapture::messages()[1], "QDate::dayName: Parameter out of range.");
}

TEST(QTime, FieldsValidityAndArithmetic)
{
  QTime t(13, 4, 5, 67);
  EXPECT_EQ(t.hour(), 13);
  EXPECT_EQ(t.minute(), 4);
  EXPECT_EQ(t.second(), 5);
  EXPECT_EQ(t.msec(), 67);
  EXPECT_EQ(str(t.toString()), "13:04:05");
  {
    WarnCapture w;
    QTime bad(24, 0, 0, 0);
    EXPECT_FALSE(bad.isValid());
    ASSERT_EQ(WarnCapture::messages().size(), 1u);
    EXPECT_EQ(WarnCapture::messages()[0], "QTime::setHMS Invalid time 24:00:00.000");
  }
  EXPECT_FALSE(QTime::isValid(0, -1, 0));
  EXPECT_TRUE(QTime(23, 59, 59, 999).addMSecs(1) == QTime(0, 0));
  EXPECT_TRUE(QTime(0, 0).addMSecs(-1) == QTime(23, 59, 59, 999));
  // Three whole days drop out and the remaining -1 second wraps to the end of the day.
  EXPECT_TRUE(QTime(0, 0).addSecs(-86400 * 3 - 1) == QTime(23, 59, 59));
  // Noon is 43200000 ms, so adding INT_MAX goes beyond a 32-bit int; the result must still be a
  // valid time.
  EXPECT_TRUE(QTime(12, 0).addMSecs(INT_MAX).isValid());
  EXPECT_EQ(QTime(0, 0).secsTo(QTime(0, 0, 1, 500)), 1);
  // The half second is dropped in both directions: 1 and -1, not -2.
  EXPECT_EQ(QTime(0, 0, 1, 500).secsTo(QTime(0, 0)), -1);
  EXPECT_EQ(QTime(0, 0, 1, 500).msecsTo(QTime(0, 0)), -1500);
}

TEST(QTime, ClockAndStopwatchAcrossMidnight)
{
  FixedClock clock;
  clock.set(k2000 - 1, 0); // 23:59:59
  QTime watch;
  watch.start();
  EXPECT_EQ(str(watch.toString()), "23:59:59");
  clock.set(k2000 + 1, 0); // 00:00:01
  // The plain difference is 1 - 86399 = -86398 seconds; a day has to be added to get the 2 seconds
  // that really passed.
  EXPECT_EQ(watch.elapsed(), 2000);
  clock.set(k2000 + 1, 250000);
  // restart returns the time since the old start and makes the present moment the new one, which
  // is why msec is 250 afterwards.
  EXPECT_EQ(watch.restart(), 2250);
  EXPECT_EQ(watch.msec(), 250);

  QTime t;
  // The result is true only within the first minute after midnight: at 00:00:01 it is, at 00:01:00
  // no longer.
  EXPECT_TRUE(QTime::currentTime(&t)); // the first minute after midnight
  clock.set(k2000 + 60);
  EXPECT_FALSE(QTime::currentTime(&t));
  WarnCapture w;
  EXPECT_FALSE(QTime::currentTime(nullptr));
  EXPECT_EQ(WarnCapture::messages()[0], "QTime::currentTime(QTime *): Null pointer not allowed");
}

TEST(QDateTime, CurrentDateTimeFromTheClock)
{
  FixedClock clock;
  // 12 * 3600 + 34 * 60 + 56 = 45296; the second argument is in microseconds.
  clock.set(k2000 + 45296, 789000); // 12:34:56.789
  QDateTime now = QDateTime::currentDateTime();
  EXPECT_EQ(str(now.toString()), "Sat Jan 1 12:34:56 2000");
  EXPECT_EQ(now.time().msec(), 789);
  EXPECT_TRUE(QDate::currentDate() == QDate(2000, 1, 1));
}

TEST(QDateTime, SetTimeT)
{
  FixedClock clock; // local time is UTC
  QDateTime dt;
  dt.setTime_t(0);
  EXPECT_TRUE(dt == QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
  dt.setTime_t(static_cast<uint>(k2000) + 3661);
  EXPECT_EQ(str(dt.toString()), "Sat Jan 1 01:01:01 2000");
  // Taken as a signed 32-bit number this would be -1, a second before 1970.
  dt.setTime_t(4294967295u); // the largest unsigned value: 2106
  EXPECT_EQ(dt.date().year(), 2106);
}

TEST(QDateTime, AddSecsCarriesAndBorrows)
{
  QDateTime start(QDate(2000, 1, 1), QTime(0, 0));
  EXPECT_TRUE(start.addSecs(-1) == QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)));
  EXPECT_TRUE(start.addSecs(86400 * 3 + 5) == QDateTime(QDate(2000, 1, 4), QTime(0, 0, 5)));
  QDateTime late(QDate(2000, 1, 1), QTime(23, 59, 59, 500));
  EXPECT_TRUE(late.addSecs(1) == QDateTime(QDate(2000, 1, 2), QTime(0, 0, 0, 500)));
  // INT_MIN has no positive counterpart in an int, so code that negates the argument would
  // overflow. INT_MAX is 24855 days and 11647 seconds, while 86399 just stays within the starting
  // day.
  for (int n : {INT_MAX, INT_MIN, INT_MIN + 1, -86400, 86399})
  {
    QDateTime moved = start.addSecs(n);
    EXPECT_TRUE(moved.time().isValid()) << n;
    EXPECT_EQ(start.secsTo(moved), n) << n;
  }
  EXPECT_EQ(start.daysTo(start.addDays(10)), 10);
  EXPECT_TRUE(start < late);
  EXPECT_TRUE(late >= start);
  EXPECT_TRUE(start != late);
}

TEST(QDateTime, DataStreamRoundTrip)
{
  QByteArray a;
  QDateTime dt(QDate(2000, 1, 1), QTime(12, 34, 56, 789));
  {
    QDataStream out(a, IO_WriteOnly);
    out << dt << QDate(1752, 9, 14);
  }
  // The date-time takes two of the integers and the plain date one.
  ASSERT_EQ(a.size(), 12u);                  // three 32-bit integers
  EXPECT_EQ(static_cast<uchar>(a[0]), 0x00); // big-endian Julian day 2451545 = 0x00256859
  EXPECT_EQ(static_cast<uchar>(a[3]), 0x59);
  QDataStream in(a, IO_ReadOnly);
  QDateTime back;
  QDate d;
  in >> back >> d;
  EXPECT_TRUE(back == dt);
  EXPECT_EQ(d.julianDay(), 2361222u);
}

} // namespace
