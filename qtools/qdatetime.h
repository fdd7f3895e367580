// Calendar days, times of day (also stopwatches) and both together.
#ifndef QDATETIME_H
#define QDATETIME_H

#include "qglobal.h"
#include "qstring.h"

class QDataStream;

// The wall clock: seconds and microseconds since 1 January 1970 UTC. Every
// reading of the current date or time goes through the installed function,
// so that a test can fix the clock.
typedef void (*QClockFunction)(long *secs, long *usecs);
void qCurrentClock(long *secs, long *usecs);
// Installs a replacement clock; null restores the system's clock.
void qSetClockFunction(QClockFunction fn);

class QDate
{
public:
  QDate() : jd(0) {}
  QDate(int y, int m, int d);
  virtual ~QDate() {}

  bool isNull() const { return jd == 0; }
  bool isValid() const;

  int year() const;
  int month() const;
  int day() const;
  int dayOfWeek() const;
  int dayOfYear() const;
  int daysInMonth() const;
  int daysInYear() const;

  virtual QString monthName(int month) const;
  virtual QString dayName(int weekday) const;

  QString toString() const;

  bool setYMD(int y, int m, int d);

  QDate addDays(int ndays) const;
  int daysTo(const QDate &d) const;

  bool operator==(const QDate &d) const { return jd == d.jd; }
  bool operator!=(const QDate &d) const { return jd != d.jd; }
  bool operator<(const QDate &d) const { return jd < d.jd; }
  bool operator<=(const QDate &d) const { return jd <= d.jd; }
  bool operator>(const QDate &d) const { return jd > d.jd; }
  bool operator>=(const QDate &d) const { return jd >= d.jd; }

  static QDate currentDate();
  static bool isValid(int y, int m, int d);
  static bool leapYear(int year);

  static uint greg2jul(int y, int m, int d);
  static void jul2greg(uint jd, int &y, int &m, int &d);

  // The Julian day number itself (the serialised form).
  uint julianDay() const { return jd; }
  void setJulianDay(uint j) { jd = j; }

protected:
  static const char *const monthNames[];
  static const char *const weekdayNames[];

private:
  uint jd;
  friend class QDateTime;
};

class QTime
{
public:
  QTime() : ds(0) {}
  QTime(int h, int m, int s = 0, int ms = 0);

  bool isNull() const { return ds == 0; }
  bool isValid() const;

  int hour() const;
  int minute() const;
  int second() const;
  int msec() const;

  QString toString() const;

  bool setHMS(int h, int m, int s, int ms = 0);

  QTime addSecs(int nsecs) const;
  int secsTo(const QTime &t) const;
  QTime addMSecs(int ms) const;
  int msecsTo(const QTime &t) const;

  bool operator==(const QTime &d) const { return ds == d.ds; }
  bool operator!=(const QTime &d) const { return ds != d.ds; }
  bool operator<(const QTime &d) const { return ds < d.ds; }
  bool operator<=(const QTime &d) const { return ds <= d.ds; }
  bool operator>(const QTime &d) const { return ds > d.ds; }
  bool operator>=(const QTime &d) const { return ds >= d.ds; }

  static QTime currentTime();
  // Fills *ct; true when the time lies in the first minute after midnight.
  static bool currentTime(QTime *ct);
  static bool isValid(int h, int m, int s, int ms = 0);

  void start();
  int restart();
  int elapsed();

  // Milliseconds since midnight (the serialised form).
  uint msecsSinceMidnight() const { return ds; }
  void setMSecsSinceMidnight(uint m) { ds = m; }

private:
  uint ds;
  friend class QDateTime;
};

class QDateTime
{
public:
  QDateTime() {}
  QDateTime(const QDate &date) : d(date) {}
  QDateTime(const QDate &date, const QTime &time) : d(date), t(time) {}

  bool isNull() const { return d.isNull() && t.isNull(); }
  bool isValid() const { return d.isValid() && t.isValid(); }

  QDate date() const { return d; }
  QTime time() const { return t; }
  void setDate(const QDate &date) { d = date; }
  void setTime(const QTime &time) { t = time; }
  void setTime_t(uint secsSince1Jan1970UTC);

  QString toString() const;

  QDateTime addDays(int ndays) const;
  QDateTime addSecs(int nsecs) const;
  int daysTo(const QDateTime &dt) const;
  int secsTo(const QDateTime &dt) const;

  bool operator==(const QDateTime &dt) const { return t == dt.t && d == dt.d; }
  bool operator!=(const QDateTime &dt) const { return !(*this == dt); }
  bool operator<(const QDateTime &dt) const { return d < dt.d || (d == dt.d && t < dt.t); }
  bool operator<=(const QDateTime &dt) const { return !(dt < *this); }
  bool operator>(const QDateTime &dt) const { return dt < *this; }
  bool operator>=(const QDateTime &dt) const { return !(*this < dt); }

  static QDateTime currentDateTime();

private:
  QDate d;
  QTime t;
};

// A date as its Julian day, a time as its milliseconds, each one 32-bit
// integer; a date-time as its date, then its time.
QDataStream &operator<<(QDataStream &s, const QDate &d);
QDataStream &operator>>(QDataStream &s, QDate &d);
QDataStream &operator<<(QDataStream &s, const QTime &t);
QDataStream &operator>>(QDataStream &s, QTime &t);
QDataStream &operator<<(QDataStream &s, const QDateTime &dt);
QDataStream &operator>>(QDataStream &s, QDateTime &dt);

#endif
