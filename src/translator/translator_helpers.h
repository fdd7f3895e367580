// Small text rules of single translations: the Hungarian article ending and
// the Persian digits.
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

#endif
