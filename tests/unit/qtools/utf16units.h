// A QString seen as its 16-bit units, for tests that check them one by one.
#ifndef UTF16UNITS_H
#define UTF16UNITS_H

#include <string>
#include <vector>

#include "qstring.h"

inline std::vector<ushort> units(const QString &s)
{
  std::vector<ushort> v;
  for (uint i = 0; i < s.length(); i++) v.push_back(s.at(i).unicode());
  return v;
}

// The same units as a std::u16string, to compare with u"..." literals.
inline std::u16string unitsOf(const QString &s)
{
  std::u16string u;
  for (uint i = 0; i < s.length(); i++) u += static_cast<char16_t>(s.at(i).unicode());
  return u;
}

inline QString fromUnits(const std::vector<ushort> &codes)
{
  QString s;
  for (ushort c : codes) s += QChar(c);
  return s;
}

#endif
