// A QString seen as its 16-bit units, for tests that check them one by one.
#ifndef UTF16UNITS_H
#define UTF16UNITS_H

#include <vector>

#include "qstring.h"

inline std::vector<ushort> units(const QString &s)
{
  std::vector<ushort> v;
  for (uint i = 0; i < s.length(); i++)
    v.push_back(s.at(i).unicode());
  return v;
}

inline QString fromUnits(const std::vector<ushort> &codes)
{
  QString s;
  for (ushort c : codes)
    s += QChar(c);
  return s;
}

#endif
