/*
 * Runs substitute() over a table of inputs and compares both the text and the length of each
 * result, or expects a null string where nothing is left.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "base/substitute.h"

TEST(Substitute, ReplacesEveryOccurrence)
{
  struct Case
  {
    const char *s, *src, *dst;
    const char *expect; // null: the result is null
  };
  // Matches are taken from the left without overlap, so "aaa" with "aa" gives "ba". Inserted text
  // is not searched again: "a" replaced by "aa" stops at "aa".
  const Case cases[] = {
      {"a.b.c", ".", "::", "a::b::c"}, {"a.b.c", ".", nullptr, "abc"}, {"a.b.c", ".", ".", "a.b.c"},
      {"aaaa", "aa", "b", "bb"},       {"aaa", "aa", "b", "ba"},       {"abc", nullptr, "x", "abc"},
      {"abc", "", "x", "abc"},         {"..", ".", "", nullptr},       {nullptr, ".", "x", nullptr},
      {"", ".", "x", nullptr},         {"a", "a", "aa", "aa"},         {"xax", "a", "<a>", "x<a>x"},
      {"abc", "abcd", "x", "abc"},     {"abab", "ab", "ba", "baba"},
  };
  for (const Case &c : cases)
  {
    QCString r = substitute(c.s, c.src, c.dst);
    if (c.expect == nullptr)
    {
      EXPECT_TRUE(r.isNull()) << (c.s ? c.s : "(null)") << " / " << (c.src ? c.src : "(null)");
      continue;
    }
    EXPECT_STREQ(r.data(), c.expect) << c.s << " / " << (c.src ? c.src : "(null)");
    EXPECT_EQ(r.length(), strlen(c.expect));
  }
}
