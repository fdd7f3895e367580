// One value of the constant-expression evaluator of #if and #elif: a
// 64-bit integer or a double, with C-like arithmetic that never traps.
#ifndef PRE_CPPVALUE_H
#define PRE_CPPVALUE_H

#include <climits>

static_assert(sizeof(long) == 8, "the evaluator computes in 64-bit longs");

class CPPValue
{
public:
  enum Type { Int = 0, Float = 1 };

  CPPValue(long val = 0) : type(Int) { v.l = val; }
  CPPValue(double val) : type(Float) { v.d = val; }

  // A double beyond the range of long saturates and NaN gives 0: a plain
  // cast of those is undefined.
  operator long() const { return isInt() ? v.l : doubleToLong(v.d); }
  operator double() const { return isInt() ? (double)v.l : v.d; }

  bool isInt() const { return type == Int; }

  static long doubleToLong(double d);

  Type type;
  // An integer division or remainder by zero was evaluated on the way to
  // this value: the expression has no value. Operands that C does not
  // evaluate (behind a decided "||", "&&" or "?:") do not pass it on.
  bool divisionByZero = false;
  union
  {
    double d;
    long l;
  } v;
};

// Integer arithmetic of the evaluator. It wraps modulo 2^64 like the
// unsigned types do, so no input can reach signed overflow; a divisor of 0
// counts as 1.
namespace cppArith
{
long add(long a, long b);
long sub(long a, long b);
long mul(long a, long b);
long neg(long a);
long div(long a, long b);
long mod(long a, long b);
long shl(long a, long count);
long shr(long a, long count);
} // namespace cppArith

#endif
