// Section expressions of \cond, \if and friends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comment/commentfixture.h"
#include "comment/condparser.h"
#include "testsupport/mutate.h"

namespace
{

class CondParserTest : public CommentTest
{
};

struct CondCase
{
  const char *expr;
  std::vector<const char *> enabled;
  bool value;
  const char *error; // the warning's message, or "" for none
};

TEST_F(CondParserTest, EvaluatesAndReportsOnce)
{
  const CondCase cases[] = {
      {"", {}, false, ""},
      {"  \t ", {"A"}, false, ""},
      {"A", {"A"}, true, ""},
      {"a", {"A"}, false, ""},
      {"!A", {"A"}, false, ""},
      {"A && B", {"A"}, false, ""},
      {"A || B", {"A"}, true, ""},
      {"!(A && B)", {"A"}, true, ""},
      // one level, left to right: (A || B) && C
      {"A || B && C", {"A", "C"}, true, ""},
      {"A || B && C", {"A"}, false, ""},
      // operators are tokens of their own, blanks or not
      {"A&&!B", {"A", "B"}, false, ""},
      {"A&&!B", {"A"}, true, ""},
      {"A&&!(B||C)", {"A", "C"}, false, ""},
      {"!A||B", {"B"}, true, ""},
      {"A && !B", {"A"}, true, ""},
      {"!!A", {"A"}, false, "Value expected"},
      {"! !A", {"A"}, false, "Value expected"},
      {"(A", {"A"}, false, "Parenthesis ) missing"},
      {"A &&", {"A"}, false, "Unexpected end of expression"},
      {"A ||", {"A"}, true, "Unexpected end of expression"},
      {"A || )", {"A"}, true, "Value expected"},
      {"A.B", {"A"}, true, "Syntax error in part '.B'"},
      {"A-B", {"A"}, true, "Syntax error in part '-B'"},
      {"1A", {"1A"}, false, "Syntax error in part '1A'"},
      // left-over tokens are ignored; a lone "&" is no operator
      {"A B", {"A"}, true, ""},
      {"A & B", {"A"}, true, ""},
      // several errors: the last message is the one shown
      {"(A || 1", {"A"}, false, "Parenthesis ) missing"},
  };
  for (const CondCase &c : cases)
  {
    enable({});
    QStrList &list = Config_getList("ENABLED_SECTIONS");
    for (const char *s : c.enabled) list.append(s);
    Config::optionsChanged();
    testing::internal::CaptureStderr();
    CondParser prs;
    bool value = prs.parse("doc.h", 7, c.expr);
    std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(value, c.value) << c.expr;
    std::string expected;
    if (*c.error)
      expected = std::string("doc.h:7: Warning: problem evaluating expression '") + c.expr + "': " + c.error + "\n";
    EXPECT_EQ(warnings, expected) << c.expr;
  }
}

// Damaged expressions: never more than one warning, never a crash.
TEST_F(CondParserTest, DamagedExpressionsWarnAtMostOnce)
{
  enable({"A", "B"});
  const std::string seeds[] = {"A && (B || !C)", "!(A||B)&&C", "(A)"};
  Mutator mutate(17);
  mutate.alphabet("AB!&|() .-1\t");
  for (const std::string &seed : seeds)
  {
    std::vector<std::string> inputs = truncations(seed);
    for (const std::string &m : mutate.copies(seed, 200)) inputs.push_back(m);
    for (const std::string &expr : inputs)
    {
      testing::internal::CaptureStderr();
      CondParser prs;
      prs.parse("f", 1, expr.c_str());
      std::string warnings = testing::internal::GetCapturedStderr();
      size_t lines = 0;
      for (char c : warnings) lines += c == '\n';
      EXPECT_LE(lines, 1u) << expr;
    }
  }
}

} // namespace
