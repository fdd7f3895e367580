// Small text rules of single translations: the Hungarian article ending,
// the Persian digits and the marker lists.
#ifndef TRANSLATOR_TRANSLATOR_HELPERS_H
#define TRANSLATOR_TRANSLATOR_HELPERS_H

#include "qcstring.h"

// The ending of the Hungarian article "a"/"A" before a word beginning with
// c: two blanks before a consonant, "z " before anything else (Y counts as
// a vowel).
const char *zed(char c);

// str with every ASCII digit replaced by the UTF-8 form of the Extended
// Arabic-Indic digit of the same value; other bytes are copied unchanged.
QCString convertDigitsToFarsi(QCString str);

// The markers @0 .. @(numEntries-1), separated by sep, the last two by
// lastSep; the callers later put the entries in their place.
QCString writeMarkerList(int numEntries, const char *sep, const char *lastSep);

#endif
