// The constant-expression evaluator of #if: tokens, precedence, the
// arithmetic that must never trap, and its error reports.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "config/config.h"
#include "config/config_test_util.h"
#include "config/message.h"
#include "pre/constexp.h"
#include "pre/cppvalue.h"
#include "testsupport/mutate.h"

namespace
{

// Fixture for tests that feed one expression at a time to parseCppExpression and judge it by two
// results, the truth value returned and the text written to stderr. SetUp and TearDown bracket
// each test, and eval ties both results together under the fixed position e.h:7, which is why the
// expected warnings begin with it. Tests that pass macro names or hold a capture over several
// calls go to parseCppExpression directly.
class ConstExpTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    freshConfig();
    initWarningFormat();
  }
  void TearDown() override
  {
    resetWarningState();
    Config::deleteInstance();
  }
  // The value of `expr` and the warnings it gave.
  static bool eval(const std::string &expr, std::string &warnings)
  {
    // GoogleTest allows one stderr capture at a time, so eval must not be called while a test
    // holds its own.
    testing::internal::CaptureStderr();
    bool value = parseCppExpression("e.h", 7, expr.c_str());
    // Ends the capture and overwrites the string, so a caller may reuse one variable for several
    // expressions.
    warnings = testing::internal::GetCapturedStderr();
    return value;
  }
};

TEST_F(ConstExpTest, Values)
{
  // Most rows check themselves: comparisons joined by && turn the whole false if one is wrong. A
  // few rules they pin down: shift counts wrap at 64 (1 << 65 is 2), 'ab' takes its first
  // character, '\xff' is 255 and not -1, and % works on whole numbers (7.5 % 2 is 1). A bare 0.5
  // counts as false, yet as the condition of ?: it is true.
  struct
  {
    const char *expr;
    bool value;
  } cases[] = {
      {"( 1 ) && 0L", false},
      {"1 ? 2 : 3", true},
      {"0 ? 1 : 0.5", false},
      {"0.5 ? 1 : 0", true},
      {"1 ? 2 : (3 ? 4 : 5)", true},
      {"0x10 == 16 && 010 == 8 && 10UL == 10 && 7llu == 7 && 0XfF == 255", true},
      {"1e3 == 1000 && 1.5e1 == 15 && .5 == 0.5 && 2.f == 2", true},
      {"'\\x41' == 65 && 'ab' == 97 && '\\101' == 65 && '\\n' == 10 && '\\\\' == 92 && '\\'' == 39", true},
      {"'\\xff' == 255 && '\\377' == 255", true},
      {"-1 >> 1 == -1 && -8 >> 1 == -4 && 1 << 64 == 1 && 1 << 65 == 2", true},
      {"2 == 2.0 && 1 != 1.5 && 3 >= 3 && 2 <= 1 == 0 && 1 < 2 > 0", true},
      {"(6 | 1) == 7 && (6 ^ 3) == 5 && (6 & 3) == 2 && ~0 == -1 && !5 == 0 && !0 == 1", true},
      {"7 / 2 == 3 && -7 / 2 == -3 && -7 % 2 == -1 && 7.0 / 2 == 3.5 && 7.5 % 2 == 1", true},
      {"1 + 2 * 3 == 7 && (1 + 2) * 3 == 9 && 10 - 2 - 3 == 5 && - -1 == 1 && +3 == 3", true},
      // a division by zero that C does not evaluate is no error
      {"1 || 1 / 0", true},
      {"0 && 1 % 0", false},
      {"1 ? 2 : 1 / 0", true},
      {"0 ? 1 / 0 : 0", false},
      {"1.0 / 0 > 1", true},
      {"x1 == 1", true},
      {"0.5", false},
      {"-0.5 ? 1 : 0", true},
  };
  for (const auto &c : cases)
  {
    std::string warnings;
    EXPECT_EQ(eval(c.expr, warnings), c.value) << c.expr;
    EXPECT_EQ(warnings, "") << c.expr;
  }
}

// Overflowing operations wrap, doubles beyond the range of long saturate;
// under the sanitizers a plain signed operation here would stop the test.
TEST_F(ConstExpTest, ArithmeticNeverTraps)
{
  // The smallest long is written as -9223372036854775807-1, since its magnitude alone does not fit
  // a long. Literals wrap as well: the hexadecimal one loses the bit above the low 64 and leaves
  // all ones, which is -1.
  struct
  {
    const char *expr;
    bool value;
  } cases[] = {
      {"(-9223372036854775807-1) / -1 < 0", true},
      {"(-9223372036854775807-1) % -1 == 0", true},
      {"9223372036854775807 + 1 < 0", true},
      {"-(-9223372036854775807-1) < 0", true},
      {"(-9223372036854775807-1) * -1 < 0", true},
      {"(-9223372036854775807-1) - 1 > 0", true},
      {"99999999999999999999 != 0", true},
      {"0x1FFFFFFFFFFFFFFFF == -1", true},
      {"-1 << 3 == -8 && -1 << 63 < 0", true},
      {"(1e300 | 0) == 9223372036854775807", true},
      {"(-1e300 | 0) == -9223372036854775807-1", true},
      {"(1e300 * 1e300 | 0) > 0", true},
      {"(0.0 / 0.0 | 1) == 1", true},
      {"1e300 << 1", true},
      {"1e300 % 7 >= 0", true},
  };
  for (const auto &c : cases)
  {
    std::string warnings;
    EXPECT_EQ(eval(c.expr, warnings), c.value) << c.expr;
  }
  // The quotient would be 2^63, one more than LONG_MAX; it wraps back to LONG_MIN, where a plain
  // division may trap.
  EXPECT_EQ(cppArith::div(LONG_MIN, -1), LONG_MIN);
  EXPECT_EQ(cppArith::mod(LONG_MIN, -1), 0);
  EXPECT_EQ(cppArith::div(5, 0), 5);
  EXPECT_EQ(cppArith::mod(5, 0), 0);
  EXPECT_EQ(cppArith::add(LONG_MAX, 1), LONG_MIN);
  EXPECT_EQ(cppArith::sub(LONG_MIN, 1), LONG_MAX);
  EXPECT_EQ(cppArith::mul(LONG_MIN, -1), LONG_MIN);
  EXPECT_EQ(cppArith::neg(LONG_MIN), LONG_MIN);
  EXPECT_EQ(cppArith::shl(-3, 2), -12);
  EXPECT_EQ(cppArith::shl(1, 63), LONG_MIN);
  EXPECT_EQ(cppArith::shr(LONG_MIN, 63), -1);
  // The shift rounds towards minus infinity, so -4.5 becomes -5, where a division would give -4.
  EXPECT_EQ(cppArith::shr(-9, 1), -5);
  EXPECT_EQ(CPPValue::doubleToLong(1e300), LONG_MAX);
  EXPECT_EQ(CPPValue::doubleToLong(-1e300), LONG_MIN);
  EXPECT_EQ(CPPValue::doubleToLong(HUGE_VAL), LONG_MAX);
  EXPECT_EQ(CPPValue::doubleToLong(NAN), 0);
  EXPECT_EQ(CPPValue::doubleToLong(-2.7), -2);
  // This literal has no exact double and rounds up to 2^63, already out of range. A range check
  // that lets a value equal to (double)LONG_MAX through would fail here.
  EXPECT_EQ(CPPValue::doubleToLong(9223372036854775807.0), LONG_MAX);
}

TEST_F(ConstExpTest, ErrorsWarnAndCountAsFalse)
{
  const std::string syntax =
      "e.h:7: Warning: preprocessing issue while doing constant expression evaluation: syntax error\n";
  const std::string exhausted =
      "e.h:7: Warning: preprocessing issue while doing constant expression evaluation: memory exhausted\n";
  const std::string byZero =
      "e.h:7: Warning: preprocessing issue while doing constant expression evaluation: division by zero\n";
  // 150 nested brackets must still parse and 250 must not, so the depth limit lies between. A ?:
  // in the last branch of another needs brackets, as the first row shows. The rows 5/0 == 5 and
  // 5%0 == 0 would be true by the values cppArith returns; they come out false because the error
  // overrides the result.
  struct
  {
    std::string expr;
    std::string warnings;
  } cases[] = {
      {"1 ? 2 : 3 ? 4 : 5", syntax},
      {"1 +", syntax},
      {"08", syntax},
      {"1 2", syntax},
      {"", syntax},
      {std::string(250, '(') + "1" + std::string(250, ')'), exhausted},
      {std::string(150, '(') + "1" + std::string(150, ')'), ""},
      {std::string(5000, '-') + "1", exhausted},
      {"5/0 == 5", byZero},
      {"5%0 == 0", byZero},
      {"1 / (1 - 1) || 1", byZero},
      {"0 || -(2 % 0)", byZero},
      {"1 ? 1 / 0 : 1", byZero},
      {"(0 ? 1 : 2 / 0) ? 1 : 1", byZero},
  };
  for (const auto &c : cases)
  {
    // a true expression first: the failed one must not inherit its value
    std::string warnings;
    EXPECT_TRUE(eval("1", warnings));
    // The one row without a warning is also the one true expression; every reported error must
    // give false.
    bool expectTrue = c.warnings.empty();
    EXPECT_EQ(eval(c.expr, warnings), expectTrue) << c.expr.substr(0, 30);
    EXPECT_EQ(warnings, c.warnings) << c.expr.substr(0, 30);
  }
}

// A text one stray bracket, lone angle or comment closer away from an
// expression is read without it, the first from the left, and says so; an
// angle of a two-character operator is no stray. Of angles side by side
// ("<>="), either may be the stray: left out only where every reading
// gives the same truth.
TEST_F(ConstExpTest, OneStrayCharacterIsLeftOut)
{
  const std::string head = "e.h:7: Warning: preprocessing issue while doing constant expression evaluation: ";
  // Worked example for the angles: 5 <>= 1910 reads as 5 >= 1910, false, or as 5 <= 1910, true, so
  // it stays a syntax error. With !0L || in front both readings are true, and the left angle is
  // the one named.
  struct
  {
    const char *expr;
    bool value;
    const char *stray; // 0: no mend, a plain syntax error
  } cases[] = {
      {"'0' == >48", true, ">"},
      {"!0L >", true, ">"},
      {"<!0L", true, "<"},
      {"'A' */ == 65", true, "*/"},
      {"(1", true, "("},
      {"1 ) && 2", true, ")"},
      {"(1 == 2)) || 0", false, ")"},
      {"(1 == 1)) || 0", true, ")"},
      {"1 <<", false, 0},
      {"2 >= ", false, 0},
      {"!0L || 5 <>= 1910", true, "<"},
      {"0L && 5 ><= 1910", false, ">"},
      {"5 <>= 1910", false, 0},
      {"1 +", false, 0},
  };
  for (const auto &c : cases)
  {
    std::string warnings;
    EXPECT_EQ(eval(c.expr, warnings), c.value) << c.expr;
    // The whole text is compared, so a second warning for the same expression would fail too.
    std::string expected = head + "syntax error" + (c.stray ? std::string("; it is read without the stray `") + c.stray + "'" : "") + "\n";
    EXPECT_EQ(warnings, expected) << c.expr;
  }
}

// The names the preprocessor made 0 are named, since one of them is most
// likely the divisor.
TEST_F(ConstExpTest, DivisionByZeroNamesTheUndefinedMacros)
{
  const std::string head = "e.h:7: Warning: preprocessing issue while doing constant expression evaluation: ";
  testing::internal::CaptureStderr();
  // The fourth argument is the list of names as it should appear in the message; a list of two
  // also changes the wording to the plural.
  EXPECT_FALSE(parseCppExpression("e.h", 7, "(1/0L == 1)", "QT_FEATURE_missing"));
  EXPECT_FALSE(parseCppExpression("e.h", 7, "0L/0L", "A, B"));
  // Nothing divides here, so the name must not be mentioned: three calls, but only two messages
  // expected.
  EXPECT_TRUE(parseCppExpression("e.h", 7, "0L || 1", "A"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            head + "division by zero (the undefined macro QT_FEATURE_missing counts as 0)\n" + head +
                "division by zero (the undefined macros A, B count as 0)\n");
}

TEST_F(ConstExpTest, InvalidEscapeIsReportedAndZero)
{
  // This report goes to stdout, unlike the warnings, so it needs a capture besides the one in
  // eval.
  testing::internal::CaptureStdout();
  std::string warnings;
  EXPECT_TRUE(eval("'\\8' == 0", warnings));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Invalid escape sequence '\\8' found!\n");
}

TEST_F(ConstExpTest, DamagedExpressionsNeverCrash)
{
  const std::string seed = "((1 + 0x1F) * 'a' - 07 / 3.5e2 % 2) << 3 >> 1 ? ~!-4 : (5 | 6 ^ 7 & 8) == 9 != 10 "
                           "&& 11 <= 12 || 13 >= 14 < 15 > 16ul";
  Mutator mutate(5);
  mutate.alphabet("0123456789xXeE.+-*/%()?:|&^!~<>='\\ uUlLfF").maxEdits(8);
  testing::internal::CaptureStderr();
  // Damaged character literals can print the invalid escape message; it is caught here and
  // dropped, as only stderr is judged.
  testing::internal::CaptureStdout();
  for (const std::string &cut : truncations(seed)) parseCppExpression("e.h", 1, cut.c_str());
  for (const std::string &damaged : mutate.copies(seed, 2000)) parseCppExpression("e.h", 1, damaged.c_str());
  testing::internal::GetCapturedStdout();
  std::string warnings = testing::internal::GetCapturedStderr();
  // every report is one of the three messages, a syntax error perhaps
  // mended
  size_t lines = 0, known = 0;
  // Counts the lines, then the known message endings. Each ending includes its newline and no line
  // can match two of them, so equal counts mean that every line is a known report. A new message
  // or a new kind of stray must be added to the list below.
  for (size_t p = 0; (p = warnings.find('\n', p)) != std::string::npos; p++) lines++;
  for (const char *m : {"syntax error\n", "memory exhausted\n", "division by zero\n", "stray `('\n", "stray `)'\n",
                        "stray `<'\n", "stray `>'\n", "stray `*/'\n"})
    for (size_t p = 0; (p = warnings.find(m, p)) != std::string::npos; p++) known++;
  EXPECT_EQ(lines, known);
}

} // namespace
