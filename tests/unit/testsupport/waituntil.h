#ifndef TESTSUPPORT_WAITUNTIL_H
#define TESTSUPPORT_WAITUNTIL_H

#include <unistd.h>

#include <chrono>

//! Polls `done` until it holds or `seconds` have passed; returns whether it
//! held. A wait bounded by time rather than by a count of polls only grows
//! longer on a loaded machine, where a process can take seconds to start.
template <class F>
bool waitUntil(F done, int seconds = 60)
{
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done())
  {
    if (std::chrono::steady_clock::now() >= end) return false;
    usleep(10000);
  }
  return true;
}

#endif
