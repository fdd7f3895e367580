/*
 * Keeps one record per announced step: begin opens it, end closes it with the elapsed seconds less
 * what moveToStep booked on an earlier record meanwhile, and print lists them all.
 */
#include "driver/statistics.h"

#include "base/debug.h"
#include "config/message.h"

#include <string.h>

void Statistics::begin(const char *name)
{
  msg("%s", name);
  stats.append(new stat(name, 0.0));
  moved = 0.0;
  time.restart();
}

void Statistics::end()
{
  stat *s = stats.getLast();
  if (s == 0) return;
  // Milliseconds become seconds: 2500 elapsed with 0.5 moved leaves 2.0; a negative rest is stored
  // as zero.
  double elapsed = ((double)time.elapsed()) / 1000.0 - moved;
  s->elapsed = elapsed > 0.0 ? elapsed : 0.0;
  moved = 0.0;
}

void Statistics::moveToStep(const char *name, double seconds)
{
  QListIterator<stat> sli(stats);
  for (stat *s; (s = sli.current()); ++sli)
  {
    if (s == stats.getLast() || strcmp(s->name, name) != 0) continue;
    s->elapsed += seconds;
    moved += seconds;
    return;
  }
}

void Statistics::print()
{
  bool restore = FALSE;
  if (Debug::isFlagSet(Debug::Time))
  {
    Debug::clearFlag("time");
    restore = TRUE;
  }
  msg("----------------------\n");
  QListIterator<stat> sli(stats);
  for (stat *s; (s = sli.current()); ++sli)
  {
    msg("Spent %.3f seconds in %s", s->elapsed, s->name);
  }
  if (restore) Debug::setFlag("time");
}
