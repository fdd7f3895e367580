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

// Copy-on-write steps of the implicitly shared containers over their shared
// part `P`: taking another owner's part, and emptying. A part still shared is
// left to its other owners; an empty one of the container's own replaces it.
template <class P>
void qSharedAssign(P *&sh, P *other)
{
  other->ref();
  if (sh->deref()) delete sh;
  sh = other;
}

template <class P>
void qSharedClear(P *&sh)
{
  if (sh->count == 1)
  {
    sh->clear();
    return;
  }
  sh->deref();
  sh = new P;
}

#endif
