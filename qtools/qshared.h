#ifndef QSHARED_H
#define QSHARED_H

#include "qglobal.h"

// Reference count of the explicitly or implicitly shared containers.
// A new shared part starts owned by its creator.
struct QShared
{
  QShared() : count(1) {}
  void ref() { count++; }
  // True when the last owner let go.
  bool deref() { return !--count; }
  uint count;
};

#endif
