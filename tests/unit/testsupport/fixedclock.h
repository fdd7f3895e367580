// A clock that stands still for tests of date texts: while a FixedClock
// lives, local time is UTC and the platform clock reads what set() gave it.
#ifndef TESTSUPPORT_FIXEDCLOCK_H
#define TESTSUPPORT_FIXEDCLOCK_H

#include <time.h>

#include <string>

#include "base/portable.h"

class FixedClock
{
public:
  explicit FixedClock(long secs = 0, long usecs = 0)
  {
    set(secs, usecs);
    const char *tz = portable_getenv("TZ");
    m_hadTz = tz != nullptr;
    if (tz) m_oldTz = tz;
    portable_setenv("TZ", "UTC");
    tzset();
    portable_setClockOverride(read);
  }
  ~FixedClock()
  {
    portable_setClockOverride(nullptr);
    if (m_hadTz)
      portable_setenv("TZ", m_oldTz.c_str());
    else
      portable_unsetenv("TZ");
    tzset();
  }
  FixedClock(const FixedClock &) = delete;
  FixedClock &operator=(const FixedClock &) = delete;

  void set(long secs, long usecs = 0)
  {
    now().secs = secs;
    now().usecs = usecs;
  }
  // The clock function itself, for a test that installs it on its own.
  static void read(long *secs, long *usecs)
  {
    *secs = now().secs;
    *usecs = now().usecs;
  }

private:
  struct Time
  {
    long secs;
    long usecs;
  };
  static Time &now()
  {
    static Time t = {0, 0};
    return t;
  }
  bool m_hadTz;
  std::string m_oldTz;
};

#endif
