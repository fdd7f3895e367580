// Timing records of the announced steps of a run: every building pass and
// output step is announced and timed through one Statistics object.
#ifndef DRIVER_STATISTICS_H
#define DRIVER_STATISTICS_H

#include "qdatetime.h"
#include "qlist.h"

class Statistics
{
public:
  Statistics() { stats.setAutoDelete(TRUE); }
  //! Prints `name` (a constant text ending in a line break, kept, not
  //! copied), opens a record for it and restarts the timer.
  void begin(const char *name);
  //! Closes the last record with the seconds since its begin.
  void end();
  //! Moves `seconds` of the step running now to the earlier record named
  //! `name`, for work one step does on behalf of another; nothing when no
  //! such record exists.
  void moveToStep(const char *name, double seconds);
  //! "Spent %.3f seconds in ..." for every record in the order they ran,
  //! without the time prefix of the progress messages.
  void print();
  //! Forgets every record (a test runs several phases in one process).
  void clear() { stats.clear(); }
  uint count() const { return stats.count(); }

  struct stat
  {
    stat(const char *n, double el) : name(n), elapsed(el) {}
    const char *name;
    double elapsed;
  };
  const QList<stat> &records() const { return stats; }

private:
  QList<stat> stats;
  QTime time;
  double moved = 0.0; // seconds of the running step booked elsewhere
};

#endif
