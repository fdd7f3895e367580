/*
 * Joins fixed pieces of text into a QCString and sorts characters and compound kinds with small
 * switches. Nothing is kept between calls; optimizeForC reads the global options anew each time.
 * The shorter noun hands its work to the longer one with an empty singular ending.
 */
#include "translator/translator_helpers.h"

#include "config/options.h"
#include "translator/translator.h"

QCString text(const char *s) { return QCString(s); }

bool optimizeForC() { return options().OPTIMIZE_OUTPUT_FOR_C; }

QCString noun(bool first_capital, bool singular, const char *capital, const char *lower, const char *singularEnd,
              const char *pluralEnd)
{
  QCString result(first_capital ? capital : lower);
  result += singular ? singularEnd : pluralEnd;
  return result;
}

QCString noun(bool first_capital, bool singular, const char *capital, const char *lower, const char *pluralEnd)
{
  return noun(first_capital, singular, capital, lower, "", pluralEnd);
}

QCString listOfAll(const char *lead, bool extractAll, const char *documented, const char *rest)
{
  QCString result(lead);
  if (!extractAll) result += documented;
  result += rest;
  return result;
}

int compoundKindIndex(CompoundTypeScope::CompoundType compType)
{
  switch (compType)
  {
    case CompoundTypeScope::Class: return 0;
    case CompoundTypeScope::Struct: return 1;
    case CompoundTypeScope::Union: return 2;
    case CompoundTypeScope::Interface: return 3;
    case CompoundTypeScope::Protocol: return 4;
    case CompoundTypeScope::Category: return 5;
    case CompoundTypeScope::Exception: return 6;
    default: return -1;
  }
}

const char *zed(char c)
{
  // Clearing bit 0x20 folds ASCII lower case into upper case, so 'b' (0x62) becomes 'B' (0x42) and
  // one switch serves both.
  char u = (char)(c & ~0x20);
  switch (u)
  {
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'Y': return "z ";
    default: return u >= 'B' && u <= 'Z' ? "  " : "z ";
  }
}

QCString convertDigitsToFarsi(QCString str)
{
  QCString result;
  for (const char *p = str.data(); p && *p; p++)
  {
    if (*p >= '0' && *p <= '9')
    {
      // U+06F0 to U+06F9 are the bytes DB B0 to DB B9 in UTF-8, so '7' becomes DB B7.
      result += '\xDB';
      result += (char)(0xB0 + (*p - '0'));
    }
    else
    {
      result += *p;
    }
  }
  return result;
}

QCString writeMarkerList(int numEntries, const char *sep, const char *lastSep)
{
  QCString result;
  for (int i = 0; i < numEntries; i++)
  {
    result += generateMarker(i);
    // Three entries give sep after 0, lastSep after 1 and nothing after 2; a single entry gets no
    // separator.
    if (i < numEntries - 2)
      result += sep;
    else if (i == numEntries - 2)
      result += lastSep;
  }
  return result;
}
