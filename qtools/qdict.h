// In this system the general dictionary is keyed by 8-bit strings: it is the
// same template as the 8-bit keyed one.
#ifndef QDICT_H
#define QDICT_H

#include "qasciidict.h"

#define QDict QAsciiDict
#define QDictIterator QAsciiDictIterator

#endif
