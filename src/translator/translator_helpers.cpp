#include "translator/translator_helpers.h"

#include "translator/translator.h"

const char *zed(char c)
{
  char u = (char)(c & ~0x20);
  switch (u)
  {
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'Y':
      return "z ";
    default:
      return u >= 'B' && u <= 'Z' ? "  " : "z ";
  }
}

QCString convertDigitsToFarsi(QCString str)
{
  QCString result;
  for (const char *p = str.data(); p && *p; p++)
  {
    if (*p >= '0' && *p <= '9')
    {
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
    if (i < numEntries - 2) result += sep;
    else if (i == numEntries - 2) result += lastSep;
  }
  return result;
}
