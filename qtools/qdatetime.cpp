/*
 * Implements date, time and combined date-time values. A date is a single Julian day number and a
 * time is a count of milliseconds since midnight, so arithmetic works on plain integers and
 * calendar fields are worked out from the day number on request. The current date and time come
 * from a replaceable clock function, whose seconds are then broken down into local time. Streaming
 * writes the two raw counts as 32-bit numbers, date before time.
 */
#include "qdatetime.h"

#include "qdatastream.h"

#include <stdio.h>
#include <sys/time.h>
#include <time.h>

namespace
{

const uint FIRST_DAY = 2361222; // 14 September 1752
const int FIRST_YEAR = 1752;
const uint SECS_PER_DAY = 86400;
const uint MSECS_PER_DAY = 86400000;
const uint SECS_PER_HOUR = 3600;
const uint MSECS_PER_HOUR = 3600000;
const uint SECS_PER_MIN = 60;
const uint MSECS_PER_MIN = 60000;

// Indexed by month number from 1, so entry 0 is only padding. February is listed with 28 days;
// users of the table handle the leap day themselves.
const short monthDays[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

void systemClock(long *secs, long *usecs)
{
  struct timeval tv;
  gettimeofday(&tv, 0);
  *secs = static_cast<long>(tv.tv_sec);
  *usecs = static_cast<long>(tv.tv_usec);
}

// Never null: qSetClockFunction puts systemClock back when it is given null, so qCurrentClock can
// call it unchecked.
QClockFunction g_clock = systemClock;

// Local broken-down time of `secs`; false when the platform cannot tell.
bool localTime(long secs, struct tm *res)
{
  time_t t = static_cast<time_t>(secs);
  return localtime_r(&t, res) != 0;
}

} // namespace

void qCurrentClock(long *secs, long *usecs) { g_clock(secs, usecs); }

void qSetClockFunction(QClockFunction fn) { g_clock = fn ? fn : systemClock; }

// ---- QDate ------------------------------------------------------------------

const char *const QDate::monthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char *const QDate::weekdayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Invalid parts leave jd at 0, which isValid() rejects.
QDate::QDate(int y, int m, int d) : jd(0) { setYMD(y, m, d); }

bool QDate::isValid() const { return jd >= FIRST_DAY; }

int QDate::year() const
{
  int y, m, d;
  jul2greg(jd, y, m, d);
  return y;
}

int QDate::month() const
{
  int y, m, d;
  jul2greg(jd, y, m, d);
  return m;
}

int QDate::day() const
{
  int y, m, d;
  jul2greg(jd, y, m, d);
  return d;
}

// Monday is 1 and Sunday 7. (jd + 1) % 7 counts from Sunday as 0, and the rest moves Sunday to the
// end: day 2361222 gives 4, a Thursday.
int QDate::dayOfWeek() const { return static_cast<int>(((jd + 1) % 7 + 6) % 7 + 1); }

int QDate::dayOfYear() const { return static_cast<int>(jd - greg2jul(year(), 1, 1)) + 1; }

int QDate::daysInMonth() const
{
  int y, m, d;
  jul2greg(jd, y, m, d);
  if (m == 2 && leapYear(y)) return 29;
  return monthDays[m];
}

int QDate::daysInYear() const { return leapYear(year()) ? 366 : 365; }

// An out-of-range month warns and yields the name of month 1, so the table is never indexed
// outside its bounds.
QString QDate::monthName(int month) const
{
  if (month < 1 || month > 12)
  {
    qWarning("QDate::monthName: Parameter out ouf range.");
    month = 1;
  }
  return QString::fromLatin1(monthNames[month - 1]);
}

QString QDate::dayName(int weekday) const
{
  if (weekday < 1 || weekday > 7)
  {
    qWarning("QDate::dayName: Parameter out of range.");
    weekday = 1;
  }
  return QString::fromLatin1(weekdayNames[weekday - 1]);
}

QString QDate::toString() const
{
  int y, m, d;
  jul2greg(jd, y, m, d);
  char buf[40];
  snprintf(buf, sizeof(buf), " %d %d", d, y);
  QString result = dayName(dayOfWeek());
  result += QChar(' ');
  result += monthName(m);
  result += QString::fromLatin1(buf);
  return result;
}

// On invalid parts the date keeps its previous value and false is returned.
bool QDate::setYMD(int y, int m, int d)
{
  if (!isValid(y, m, d))
  {
    qWarning("QDate::setYMD: Invalid date %04d/%02d/%02d", y, m, d);
    return false;
  }
  jd = greg2jul(y, m, d);
  // Converts back to check the round trip; years 0 to 99 were stored as 1900 to 1999.
  ASSERT(year() == (y > 99 ? y : 1900 + y) && month() == m && day() == d);
  return true;
}

QDate QDate::addDays(int ndays) const
{
  QDate d;
  // A negative ndays wraps as unsigned, and the modular sum still moves the day number back. The
  // result is not checked against FIRST_DAY.
  d.jd = jd + static_cast<uint>(ndays);
  return d;
}

int QDate::daysTo(const QDate &d) const { return static_cast<int>(d.jd - jd); }

QDate QDate::currentDate()
{
  long secs, usecs;
  qCurrentClock(&secs, &usecs);
  QDate d;
  struct tm t;
  if (localTime(secs, &t)) d.jd = greg2jul(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  return d;
}

// Years 0 to 99 mean 1900 to 1999; otherwise anything before 14 September 1752 is rejected. The
// month is checked before it indexes monthDays.
bool QDate::isValid(int y, int m, int d)
{
  if (y >= 0 && y <= 99)
    y += 1900;
  else if (y < FIRST_YEAR || (y == FIRST_YEAR && (m < 9 || (m == 9 && d < 14))))
    return false;
  if (d < 1 || m < 1 || m > 12) return false;
  return d <= monthDays[m] || (d == 29 && m == 2 && leapYear(y));
}

bool QDate::leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Counts years from March, so the leap day falls at the end of a year and needs no special case. 1
// January 1970 becomes month 10 of 1969: 1721119 + 1 + 693960 (centuries) + 25202 (years) + 306
// (months) = 2440588.
uint QDate::greg2jul(int y, int m, int d)
{
  if (y <= 99) y += 1900;
  if (m > 2)
  {
    m -= 3;
  }
  else
  {
    m += 9;
    y--;
  }
  uint c = static_cast<uint>(y) / 100;
  uint ya = static_cast<uint>(y) - 100 * c;
  return 1721119 + static_cast<uint>(d) + (146097 * c) / 4 + (1461 * ya) / 4 + (153 * static_cast<uint>(m) + 2) / 5;
}

// Inverse of greg2jul: peels off centuries, then years, then months counted from March. Day
// 2440588 gives century 19, year 69, month 10 and day 1, which the last step turns into 1 January
// 1970.
void QDate::jul2greg(uint jd, int &y, int &m, int &d)
{
  uint j = 4 * (jd - 1721119) - 1;
  uint yy = j / 146097;
  j = j - 146097 * yy;
  uint dd = j / 4;
  j = (4 * dd + 3) / 1461;
  dd = 4 * dd + 3 - 1461 * j;
  dd = (dd + 4) / 4;
  uint mm = (5 * dd - 3) / 153;
  dd = 5 * dd - 3 - 153 * mm;
  dd = (dd + 5) / 5;
  yy = 100 * yy + j;
  // Months 10 and 11 are January and February, which belong to the next calendar year.
  if (mm < 10)
  {
    mm += 3;
  }
  else
  {
    mm -= 9;
    yy++;
  }
  y = static_cast<int>(yy);
  m = static_cast<int>(mm);
  d = static_cast<int>(dd);
}

// ---- QTime ------------------------------------------------------------------

QTime::QTime(int h, int m, int s, int ms) : ds(0) { setHMS(h, m, s, ms); }

bool QTime::isValid() const { return ds < MSECS_PER_DAY; }

int QTime::hour() const { return static_cast<int>(ds / MSECS_PER_HOUR); }

int QTime::minute() const { return static_cast<int>((ds % MSECS_PER_HOUR) / MSECS_PER_MIN); }

int QTime::second() const { return static_cast<int>((ds / 1000) % SECS_PER_MIN); }

int QTime::msec() const { return static_cast<int>(ds % 1000); }

QString QTime::toString() const
{
  char buf[40];
  snprintf(buf, sizeof(buf), "%.2d:%.2d:%.2d", hour(), minute(), second());
  return QString::fromLatin1(buf);
}

bool QTime::setHMS(int h, int m, int s, int ms)
{
  if (!isValid(h, m, s, ms))
  {
    qWarning("QTime::setHMS Invalid time %02d:%02d:%02d.%03d", h, m, s, ms);
    // One past the last valid millisecond, so isValid() reports false afterwards.
    ds = MSECS_PER_DAY;
    return false;
  }
  ds = static_cast<uint>((h * SECS_PER_HOUR + m * SECS_PER_MIN + s) * 1000 + ms);
  return true;
}

QTime QTime::addSecs(int nsecs) const { return addMSecs(nsecs * 1000); }

// Division drops the fraction towards zero: a gap of 999 ms is 0 seconds.
int QTime::secsTo(const QTime &t) const { return (static_cast<int>(t.ds) - static_cast<int>(ds)) / 1000; }

QTime QTime::addMSecs(int ms) const
{
  // 64-bit arithmetic: the sum of a day's milliseconds and any int fits.
  long long v = (static_cast<long long>(ds) + ms) % static_cast<long long>(MSECS_PER_DAY);
  // The remainder keeps the sign of the sum: 00:00:01 minus 2000 ms gives -1000, which becomes
  // 86399000, or 23:59:59.
  if (v < 0) v += MSECS_PER_DAY;
  QTime t;
  t.ds = static_cast<uint>(v);
  return t;
}

int QTime::msecsTo(const QTime &t) const { return static_cast<int>(t.ds) - static_cast<int>(ds); }

QTime QTime::currentTime()
{
  QTime ct;
  currentTime(&ct);
  return ct;
}

// The result is not a success flag: true means the time lies in the first minute after midnight,
// which currentDateTime() uses to decide whether to read the date again.
bool QTime::currentTime(QTime *ct)
{
  if (!ct)
  {
    qWarning("QTime::currentTime(QTime *): Null pointer not allowed");
    return false;
  }
  long secs, usecs;
  qCurrentClock(&secs, &usecs);
  struct tm t;
  if (!localTime(secs, &t))
  {
    ct->ds = 0;
    return false;
  }
  ct->ds = static_cast<uint>(MSECS_PER_HOUR * t.tm_hour + MSECS_PER_MIN * t.tm_min + 1000 * t.tm_sec + usecs / 1000);
  return t.tm_hour == 0 && t.tm_min == 0;
}

bool QTime::isValid(int h, int m, int s, int ms)
{
  // A negative value becomes a huge unsigned one, so one comparison checks both bounds.
  return static_cast<uint>(h) < 24 && static_cast<uint>(m) < 60 && static_cast<uint>(s) < 60 &&
         static_cast<uint>(ms) < 1000;
}

void QTime::start() { *this = currentTime(); }

// Reads the clock once for both the result and the new start, so no time is lost between
// successive intervals.
int QTime::restart()
{
  QTime t = currentTime();
  int n = msecsTo(t);
  if (n < 0) n += MSECS_PER_DAY; // passed midnight
  *this = t;
  return n;
}

int QTime::elapsed()
{
  int n = msecsTo(currentTime());
  // From 23:59:59 to 00:00:01 the difference is -86398000, corrected to 2000. Only one midnight
  // can be made up for, so spans of a day or more lose their whole days.
  if (n < 0) n += MSECS_PER_DAY; // passed midnight
  return n;
}

// ---- QDateTime --------------------------------------------------------------

void QDateTime::setTime_t(uint secsSince1Jan1970UTC)
{
  time_t tmp = static_cast<time_t>(secsSince1Jan1970UTC);
  struct tm res;
  struct tm *brokenDown = localtime_r(&tmp, &res);
  // Falls back to UTC when local time is unavailable, and to the start of 1970 when both
  // conversions fail.
  if (!brokenDown) brokenDown = gmtime_r(&tmp, &res);
  if (!brokenDown)
  {
    d.jd = QDate::greg2jul(1970, 1, 1);
    t.ds = 0;
    return;
  }
  d.jd = QDate::greg2jul(brokenDown->tm_year + 1900, brokenDown->tm_mon + 1, brokenDown->tm_mday);
  t.ds = static_cast<uint>(MSECS_PER_HOUR * brokenDown->tm_hour + MSECS_PER_MIN * brokenDown->tm_min +
                           1000 * brokenDown->tm_sec);
}

QString QDateTime::toString() const
{
  QString result = d.dayName(d.dayOfWeek());
  result += QChar(' ');
  result += d.monthName(d.month());
  result += QChar(' ');
  result += QString::number(d.day());
  result += QChar(' ');
  result += t.toString();
  result += QChar(' ');
  result += QString::number(d.year());
  return result;
}

QDateTime QDateTime::addDays(int ndays) const { return QDateTime(d.addDays(ndays), t); }

// Whole days go to the day number and the remaining seconds to the time, which may then carry or
// borrow a day. Adding -86420 to 00:00:10 takes off one day and leaves -10000 ms; borrowing
// another day gives 23:59:50, two dates earlier.
QDateTime QDateTime::addSecs(int nsecs) const
{
  // Unsigned magnitude: the negation of the smallest int stays exact.
  uint mag = nsecs < 0 ? 0u - static_cast<uint>(nsecs) : static_cast<uint>(nsecs);
  int sign = nsecs < 0 ? -1 : 1;
  uint dd = d.jd + static_cast<uint>(sign * static_cast<int>(mag / SECS_PER_DAY));
  long long ms = static_cast<long long>(t.ds) + sign * static_cast<long long>(mag % SECS_PER_DAY) * 1000;
  if (ms < 0)
  {
    // Rounds up, so that adding the borrowed days back always brings ms to 0 or more.
    long long borrow = (-ms + MSECS_PER_DAY - 1) / MSECS_PER_DAY;
    dd -= static_cast<uint>(borrow);
    ms += borrow * MSECS_PER_DAY;
  }
  else if (ms >= static_cast<long long>(MSECS_PER_DAY))
  {
    dd += static_cast<uint>(ms / MSECS_PER_DAY);
    ms %= MSECS_PER_DAY;
  }
  QDateTime ret;
  ret.d.jd = dd;
  ret.t.ds = static_cast<uint>(ms);
  return ret;
}

// Compares dates only: 23:59 to 00:01 the next day counts as 1.
int QDateTime::daysTo(const QDateTime &dt) const { return d.daysTo(dt.d); }

int QDateTime::secsTo(const QDateTime &dt) const
{
  // 64-bit: the day part alone may leave the int range that the sum is in.
  long long secs = t.secsTo(dt.t) + static_cast<long long>(d.daysTo(dt.d)) * SECS_PER_DAY;
  return static_cast<int>(secs);
}

QDateTime QDateTime::currentDateTime()
{
  QDate cd = QDate::currentDate();
  QTime ct;
  // A date read just before midnight joined to a time read just after it would be almost a day too
  // early.
  if (QTime::currentTime(&ct)) cd = QDate::currentDate(); // the date may have changed in between
  return QDateTime(cd, ct);
}

// ---- serialisation ----------------------------------------------------------

QDataStream &operator<<(QDataStream &s, const QDate &d) { return s << static_cast<Q_UINT32>(d.julianDay()); }

QDataStream &operator>>(QDataStream &s, QDate &d)
{
  // Stays 0 if the stream has no device, because the read then leaves its argument untouched.
  Q_UINT32 jd = 0;
  s >> jd;
  d.setJulianDay(jd);
  return s;
}

QDataStream &operator<<(QDataStream &s, const QTime &t) { return s << static_cast<Q_UINT32>(t.msecsSinceMidnight()); }

QDataStream &operator>>(QDataStream &s, QTime &t)
{
  Q_UINT32 ds = 0;
  s >> ds;
  t.setMSecsSinceMidnight(ds);
  return s;
}

QDataStream &operator<<(QDataStream &s, const QDateTime &dt) { return s << dt.date() << dt.time(); }

QDataStream &operator>>(QDataStream &s, QDateTime &dt)
{
  QDate d;
  QTime t;
  // Must follow the order in which operator<< writes: both parts are bare 32-bit numbers, so a
  // swap would go unnoticed.
  s >> d >> t;
  dt = QDateTime(d, t);
  return s;
}
