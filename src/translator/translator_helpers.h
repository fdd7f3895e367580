// The text rules that several translations share: nouns by number, the
// "list of all (documented) ..." openings and the rows of the compound-kind
// word tables; and small rules of single translations (the Hungarian
// article ending, the Persian digits, the marker lists). The words stay in
// each language's file.
#ifndef TRANSLATOR_TRANSLATOR_HELPERS_H
#define TRANSLATOR_TRANSLATOR_HELPERS_H

#include <cstddef>

#include "qcstring.h"
#include "translator/compoundtype.h"

// A null text counts as empty.
QCString text(const char *s);

bool optimizeForC();

// The stem in its capital or lower-case form (stored apart, since toupper
// cannot make letters such as "Č"), then the ending of the number.
QCString noun(bool first_capital, bool singular, const char *capital, const char *lower, const char *singularEnd,
              const char *pluralEnd);
// The same for a language whose singular is the bare stem.
QCString noun(bool first_capital, bool singular, const char *capital, const char *lower, const char *pluralEnd);

// lead, the word for "documented" unless everything is extracted, then rest.
QCString listOfAll(const char *lead, bool extractAll, const char *documented, const char *rest);

// The row of a compound kind in a table of kind words whose rows are class,
// struct, union, interface, protocol, category and exception; -1 for the
// kinds without a row (service, singleton).
int compoundKindIndex(CompoundTypeScope::CompoundType compType);

// The word in column `form` of the row of compType; empty for a kind
// without a row.
template <size_t N>
const char *compoundKindWord(const char *const (&words)[7][N], CompoundTypeScope::CompoundType compType, int form)
{
  int row = compoundKindIndex(compType);
  return row < 0 ? "" : words[row][form];
}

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
