// Replacement of every occurrence of a pattern in a text.
#ifndef SUBSTITUTE_H
#define SUBSTITUTE_H

#include "qcstring.h"

// A copy of `s` with every non-overlapping occurrence of `src` replaced by
// `dst` (a null `dst` deletes them); the replacement text is not searched.
QCString substitute(const char *s, const char *src, const char *dst);

#endif
