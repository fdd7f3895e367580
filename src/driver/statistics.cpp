#include "driver/statistics.h"

#include "base/debug.h"
#include "config/message.h"

void Statistics::begin(const char *name)
{
  msg("%s", name);
  stats.append(new stat(name, 0.0));
  time.restart();
}

void Statistics::end()
{
  stat *s = stats.getLast();
  if (s) s->elapsed = ((double)time.elapsed()) / 1000.0;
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
