// Two short texts kept in one heap block, each closed by a zero byte:
// records that hold two texts, mostly empty, pay one block or none.
#ifndef LUMENTA_BASE_TEXTPAIR_H
#define LUMENTA_BASE_TEXTPAIR_H

#include <cstdlib>
#include <cstring>

#include "qglobal.h"

//! A block holding the `na` bytes of `a` and then the `nb` bytes of `b`,
//! each followed by a zero byte; null when both are empty. Running out of
//! memory ends the run, as for every other block.
inline char *joinTextPair(const char *a, size_t na, const char *b, size_t nb)
{
  if (na == 0 && nb == 0) return 0;
  char *t = static_cast<char *>(malloc(na + nb + 2));
  if (t == 0)
  {
    qFatal("joinTextPair: out of memory");
    abort(); // a message handler lets qFatal return
  }
  if (na) memcpy(t, a, na);
  t[na] = 0;
  if (nb) memcpy(t + na + 1, b, nb);
  t[na + 1 + nb] = 0;
  return t;
}

#endif
