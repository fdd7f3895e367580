#include "pre/cppvalue.h"

#include <cmath>

long CPPValue::doubleToLong(double d)
{
  if (std::isnan(d)) return 0;
  // 2^63 is exact as a double; everything at or above it does not fit
  if (d >= 9223372036854775808.0) return LONG_MAX;
  if (d <= -9223372036854775808.0) return LONG_MIN;
  return (long)d;
}

namespace cppArith
{

namespace
{
unsigned long u(long a) { return (unsigned long)a; }
long s(unsigned long a)
{
  // two's complement reading of the bits (defined since C++20, and what
  // g++ does in every mode)
  return (long)a;
}
} // namespace

long add(long a, long b) { return s(u(a) + u(b)); }

long sub(long a, long b) { return s(u(a) - u(b)); }

long mul(long a, long b) { return s(u(a) * u(b)); }

long neg(long a) { return s(0UL - u(a)); }

long div(long a, long b)
{
  if (b == 0) b = 1;
  // the one quotient that does not fit: it wraps back to LONG_MIN
  if (b == -1) return neg(a);
  return a / b;
}

long mod(long a, long b)
{
  if (b == 0) b = 1;
  if (b == -1) return 0;
  return a % b;
}

long shl(long a, long count) { return s(u(a) << (count & 63)); }

long shr(long a, long count)
{
  // arithmetic: the sign bit is copied
  int n = (int)(count & 63);
  if (a >= 0 || n == 0) return a >> n;
  return s(~(~u(a) >> n));
}

} // namespace cppArith
