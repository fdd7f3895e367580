// Byte arrays as std::string and back, for comparing bytes in tests.
#ifndef BYTEARRAYS_H
#define BYTEARRAYS_H

#include <string>

#include "qarray.h"

inline std::string bytesOf(const QByteArray &a) { return std::string(a.data() ? a.data() : "", a.size()); }

inline QByteArray arrayOf(const std::string &s)
{
  QByteArray a;
  a.duplicate(s.data(), static_cast<uint>(s.size()));
  return a;
}

#endif
