// Storage rules that QCString and QGString share; internal to the string
// classes.
#ifndef QCSTRING_P_H
#define QCSTRING_P_H

#include "qglobal.h"

// True when p points into the `size` bytes at buf, i.e. a string is handed
// its own text and must copy it before changing its buffer.
bool qPointsInto(const char *p, const char *buf, uint size);

// The allocation for `needed` bytes when `alloc` are held: twice the old one
// where that suffices, so that appends stay cheap.
uint qGrownAlloc(uint alloc, uint needed);

#endif
