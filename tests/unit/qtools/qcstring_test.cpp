/*
 * Checks QCString and the free C string routines beside it, mostly from tables of cases that
 * Holds() compares with an expected text or with null. The thread through the tests is that a
 * string has three states, null, empty and filled, and that different calls lead to null or to
 * empty for what looks like the same input. The length must follow the bytes even when they are
 * changed through a pointer or a byte reference. Two tests apply random edits to a string and to a
 * model side by side and compare after each step.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "qcstring.h"
#include "testsupport/mutate.h"

namespace
{

// Expected text, or null when the string must be null.
::testing::AssertionResult Holds(const QCString &s, const char *expect)
{
  if (expect == nullptr)
  {
    if (s.isNull()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected null, got '" << s.data() << "'";
  }
  if (s.isNull()) return ::testing::AssertionFailure() << "expected '" << expect << "', got null";
  // length() is checked as well as the text, so a stale length fails even when the characters
  // agree.
  if (strcmp(s.data(), expect) != 0 || s.length() != strlen(expect))
    return ::testing::AssertionFailure() << "expected '" << expect << "' (" << strlen(expect) << "), got '" << s.data()
                                         << "' (" << s.length() << ")";
  return ::testing::AssertionSuccess();
}

struct StateCase
{
  const char *name;
  // Where text is "", make must build its result in place: copying or moving an empty buffer gives
  // null, as the cases below show, so an extra step on the way out would change the state.
  std::function<QCString()> make;
  const char *text; // null: the string is null
};

} // namespace

TEST(QCString, ThreeStates)
{
  // The way in decides between null and empty: constructing or assigning from "" gives null, while
  // += "" on a null string gives an empty one. With + the left side counts: null + "" is empty,
  // but "" + null starts as null and stays so.
  const std::vector<StateCase> cases = {
      {"default", [] { return QCString(); }, nullptr},
      {"size 0", [] { return QCString(0); }, nullptr},
      {"size -3", [] { return QCString(-3); }, nullptr},
      {"size 1", [] { return QCString(1); }, ""},
      {"size 4", [] { return QCString(4); }, "   "},
      {"unfilled size 0", [] { return QCString(0, QCString::Unfilled()); }, nullptr},
      {"unfilled size 4", [] { return QCString(4, QCString::Unfilled()); }, ""},
      {"unfilled, then written",
       [] {
         QCString s(8, QCString::Unfilled());
         memcpy(s.data(), "abcd", 5);
         s.truncate(4);
         return s;
       },
       "abcd"},
      {"empty text", [] { return QCString(""); }, nullptr},
      {"null text", [] { return QCString((const char *)nullptr); }, nullptr},
      {"maxlen 3", [] { return QCString("abcdef", 3); }, "abc"},
      {"maxlen 10", [] { return QCString("ab", 10); }, "ab"},
      {"maxlen of empty", [] { return QCString("", 5); }, nullptr},
      {"maxlen 0", [] { return QCString("abc", 0); }, nullptr},
      {"copy of empty buffer",
       [] {
         QCString e(1);
         return QCString(e);
       },
       nullptr},
      {"assign empty",
       [] {
         QCString s("x");
         s = "";
         return s;
       },
       nullptr},
      {"assign empty buffer",
       [] {
         QCString s("x"), e(1);
         s = e;
         return s;
       },
       nullptr},
      {"null += empty",
       [] {
         QCString s;
         s += "";
         return s;
       },
       ""},
      {"null += NUL",
       [] {
         QCString s;
         s += '\0';
         return s;
       },
       ""},
      {"null += null",
       [] {
         QCString s;
         s += (const char *)nullptr;
         return s;
       },
       nullptr},
      {"null += null string",
       [] {
         QCString s;
         s += QCString();
         return s;
       },
       nullptr},
      {"null += empty buffer",
       [] {
         QCString s;
         s += QCString(1);
         return s;
       },
       ""},
      {"remove all",
       [] {
         QCString s("abc");
         s.remove(0, 3);
         return s;
       },
       ""},
      {"truncate(0)",
       [] {
         QCString s("abc");
         s.truncate(0);
         return s;
       },
       ""},
      {"resize(1)",
       [] {
         // Sizes count the NUL: 1 leaves room for just that, so the string is empty and no longer
         // null.
         QCString s;
         s.resize(1);
         return s;
       },
       ""},
      {"resize(0)",
       [] {
         // Size 0 leaves no buffer, hence null, whereas truncate(0) above keeps one.
         QCString s("abc");
         s.resize(0);
         return s;
       },
       nullptr},
      {"strip whole prefix",
       [] {
         QCString s("ab");
         s.stripPrefix("ab");
         return s;
       },
       ""},
      {"sprintf empty",
       [] {
         QCString s;
         s.sprintf("%s", "");
         return s;
       },
       ""},
      {"left(0)", [] { return QCString("abc").left(0); }, nullptr},
      {"null + empty", [] { return QCString() + ""; }, ""},
      {"empty + null", [] { return "" + QCString(); }, nullptr},
      {"moved empty buffer",
       [] {
         QCString e(1);
         QCString m(std::move(e));
         return m;
       },
       nullptr},
  };
  for (const StateCase &c : cases)
  {
    QCString s = c.make();
    EXPECT_TRUE(Holds(s, c.text)) << c.name;
    // size() is the length plus the NUL, and 0 only for null; isEmpty() does not tell null and
    // empty apart.
    EXPECT_EQ(s.size(), s.isNull() ? 0u : s.length() + 1) << c.name;
    EXPECT_EQ(s.isEmpty(), c.text == nullptr || *c.text == '\0') << c.name;
  }
}

TEST(QCString, NullComparesUnequalToEmpty)
{
  QCString null;
  QCString emptyBuf(1);
  EXPECT_TRUE(null == QCString());
  EXPECT_FALSE(null == "");
  EXPECT_FALSE("" == null);
  EXPECT_TRUE(null != emptyBuf);
  EXPECT_TRUE(emptyBuf == "");
  EXPECT_TRUE(QCString("abc") == "abc");
  EXPECT_TRUE(QCString("abc") < QCString("abd"));
  EXPECT_FALSE(QCString("abc") < QCString("abc"));
  EXPECT_STREQ(qTextOrEmpty(null), "");
  EXPECT_STREQ(qTextOrEmpty(QCString("x")), "x");
}

TEST(QCString, LengthFollowsWritesThroughTheBuffer)
{
  QCString s("abcdef");
  EXPECT_EQ(s.length(), 6u);
  s.data()[3] = '\0';
  EXPECT_EQ(s.length(), 3u);
  // size() goes by the text now in the buffer, 3 + 1, and not by the 7 bytes that abcdef needed.
  EXPECT_EQ(s.size(), 4u);
  s.at(1) = '\0';
  EXPECT_EQ(s.length(), 1u);
  s.at(1) = 'b'; // the old bytes reappear
  // Bytes behind a NUL are kept: with b back at 1, the c at 2 counts again, up to the NUL written
  // at 3.
  EXPECT_EQ(s.length(), 3u);
  s[2] = '\0';
  EXPECT_EQ(s.length(), 2u);
  s += 'z'; // appends at the current NUL
  EXPECT_TRUE(Holds(s, "abz"));
  char *p = s.data(); // a pointer kept across length() calls
  EXPECT_EQ(s.length(), 3u);
  // The write goes past the class entirely, so once data() has given out a pointer, length() must
  // look at the bytes again.
  p[1] = '\0';
  EXPECT_EQ(s.length(), 1u);
  p[1] = 'b';
  EXPECT_EQ(s.length(), 3u);

  QCString r;
  ASSERT_TRUE(r.resize(6));
  EXPECT_EQ(r.length(), 0u);
  strcpy(r.data(), "hello");
  EXPECT_EQ(r.length(), 5u);
  r.resize(3);
  EXPECT_TRUE(Holds(r, "he"));
  r.resize(10);
  EXPECT_TRUE(Holds(r, "he"));
}

// Byte writes through at() and operator[] alone (no data()), checked after
// every step against a model of the whole buffer: the length must be the
// first NUL whatever was written where, inside the text, over its
// terminator or beyond it, also through a byte reference kept across
// length() calls and through compound assignments.
TEST(QCString, LengthFollowsByteWritesWithoutRecounting)
{
  const uint n = 40;
  QCString s((int)n + 1); // n blanks and the NUL: the whole buffer is known
  std::vector<char> m(n + 1, ' ');
  m[n] = '\0';
  // strnlen() stays inside m even if the writes, which may also hit index n, leave no NUL at all.
  auto expected = [&m]() { return (uint)strnlen(m.data(), m.size()); };
  Rng rng(4711);
  // The reference stays usable because nothing in the loop resizes or replaces the buffer.
  QByteRef kept = s[7];
  for (int step = 0; step < 4000; step++)
  {
    uint i = rng.below(n + 1);
    char c = rng.below(3) == 0 ? '\0' : (char)('a' + rng.below(26));
    switch (rng.below(5))
    {
      case 0:
        s.at(i) = c;
        m[i] = c;
        break;
      case 1:
        s[(int)i] = c;
        m[i] = c;
        break;
      case 2:
        // Reads through one byte reference and writes through another; the index wraps, so i = 40
        // copies from byte 0.
        s[(ulong)i] = s[(uint)((i + 1) % (n + 1))];
        m[i] = m[(i + 1) % (n + 1)];
        break;
      case 3:
        kept = c;
        m[7] = c;
        break;
      case 4:
        if (m[i] != '\0' && m[i] != (char)-1)
        {
          s[i] += 1; // not a NUL before or after
          m[i] = (char)(m[i] + 1);
        }
        break;
    }
    ASSERT_EQ(s.length(), expected()) << "step " << step;
    ASSERT_EQ((char)s[i], m[i]) << "step " << step;
    ASSERT_TRUE(s[i] == m[i] && m[i] == s[i] && !(s[i] != m[i]));
  }
  // a NUL at the very end of a full buffer, then the text cut at its start
  QCString t("abc");
  t[0] = '\0';
  EXPECT_EQ(t.length(), 0u);
  EXPECT_TRUE(t.isEmpty());
  t[0] = 'x'; // the old bytes reappear after the new first byte
  EXPECT_EQ(t.length(), 3u);
  EXPECT_TRUE(Holds(t, "xbc"));
  t[2] = '\0';
  t += 'z';
  EXPECT_TRUE(Holds(t, "xbz"));
  // the address of a byte hands out the buffer, as data() does
  char *p = &t[1];
  // The length is asked for between taking the pointer and writing through it, so a remembered
  // value would show below.
  EXPECT_EQ(t.length(), 3u);
  *p = '\0';
  EXPECT_EQ(t.length(), 1u);
}

// Random edits checked against std::string after every step: catches a
// stale cached length or a misplaced terminator anywhere.
TEST(QCString, EditsAgreeWithModel)
{
  QCString s;
  std::string m;
  Rng rng(12345);
  auto next = [&rng](size_t n) { return rng.below(n); };
  for (int step = 0; step < 3000; step++)
  {
    uint op = next(8);
    uint pos = next(m.size() + 3);
    std::string piece(next(4), (char)('a' + next(26)));
    switch (op)
    {
      case 0:
        s += piece.c_str();
        m += piece;
        break;
      case 1:
        s += 'q';
        m += 'q';
        break;
      case 2:
        s.insert(pos, piece.c_str());
        // Nothing inserted means no padding either; otherwise the gap is filled with blanks first.
        // With ab and position 4, x gives ab, two blanks, x.
        if (!piece.empty())
        {
          if (pos > m.size()) m.append(pos - m.size(), ' ');
          m.insert(pos, piece);
        }
        break;
      case 3:
      {
        uint len = next(5);
        s.remove(pos, len);
        // erase() throws for a position past the end, where remove() does nothing.
        if (pos < m.size()) m.erase(pos, len);
        break;
      }
      case 4:
        if (!m.empty())
        {
          s.data()[m.size() - 1] = '\0';
          m.pop_back();
        }
        break;
      case 5:
        // The argument is the string's own buffer. The text doubles here, so it is cut to 10 once
        // it passes 200.
        s.append(s.data());
        m += m;
        if (m.size() > 200)
        {
          s.truncate(10);
          m.resize(10);
        }
        break;
      case 6:
        s.prepend(piece.c_str());
        m.insert(0, piece);
        break;
      default:
        s = s.mid(1);
        // substr(1) throws on an empty string, hence the guard; mid(1) gives null there, which
        // compares as empty.
        m = m.size() > 1 ? m.substr(1) : "";
        break;
    }
    ASSERT_EQ(s.length(), m.size()) << "step " << step << " op " << op;
    ASSERT_EQ(std::string(qTextOrEmpty(s)), m) << "step " << step << " op " << op;
  }
}

TEST(QCString, RemoveFollowsItsRule)
{
  struct Case
  {
    const char *text;
    uint index, len;
    const char *expect;
  };
  // An index at or past the end removes nothing, and a length that runs over is cut to what is
  // there, up to the largest uint.
  const Case cases[] = {
      {"abcdef", 1, 100, "a"}, {"abc", 10, 2, "abc"},       {"abcdef", 1, 2, "adef"},
      {"abc", 1, 0, "abc"},    {"abc", 0, 0xffffffffu, ""}, {"abc", 3, 1, "abc"},
  };
  for (const Case &c : cases)
  {
    QCString s(c.text);
    s.remove(c.index, c.len);
    EXPECT_TRUE(Holds(s, c.expect)) << c.text << " " << c.index << " " << c.len;
  }
}

TEST(QCString, InsertAndReplace)
{
  struct Case
  {
    const char *text;
    uint index;
    const char *ins;
    const char *expect;
  };
  // An index past the end pads with blanks: ab at 5 needs three, for positions 2 to 4. A null text
  // is treated as empty, and inserting "" or null leaves ab unchanged.
  const Case cases[] = {
      {"ab", 5, "x", "ab   x"}, {"a", 3, "x", "a  x"}, {"ab", 1, "", "ab"},      {"ab", 1, nullptr, "ab"},
      {"ab", 0, "xy", "xyab"},  {"ab", 2, "x", "abx"}, {nullptr, 2, "x", "  x"}, {"abc", 1, "Z", "aZbc"},
  };
  for (const Case &c : cases)
  {
    QCString s(c.text);
    s.insert(c.index, c.ins);
    EXPECT_TRUE(Holds(s, c.expect)) << (c.text ? c.text : "(null)") << " at " << c.index;
  }
  QCString n;
  // Unlike += "", inserting "" leaves a null string null.
  n.insert(0, "");
  EXPECT_TRUE(n.isNull());
  QCString c("ab");
  c.insert(1, '\0');
  EXPECT_TRUE(Holds(c, "ab"));
  c.insert(1, '-');
  EXPECT_TRUE(Holds(c, "a-b"));
  QCString r("hello world");
  r.replace(0, 5, "bye");
  EXPECT_TRUE(Holds(r, "bye world"));
  r.replace(3, 100, nullptr);
  EXPECT_TRUE(Holds(r, "bye"));
}

TEST(QCString, OwnTextAsArgument)
{
  // The arguments point into the buffer being edited, which may move or be overwritten, so their
  // text has to be secured before the change.
  QCString a("abc");
  a += a.data();
  EXPECT_TRUE(Holds(a, "abcabc"));
  QCString self("xy");
  self += self;
  EXPECT_TRUE(Holds(self, "xyxy"));
  a.append(a.data() + 4);
  EXPECT_TRUE(Holds(a, "abcabcbc"));
  QCString b("abc");
  b.insert(1, b.data());
  EXPECT_TRUE(Holds(b, "aabcbc"));
  QCString c("abcdef");
  c = c.data() + 2;
  EXPECT_TRUE(Holds(c, "cdef"));
  c = c.data();
  EXPECT_TRUE(Holds(c, "cdef"));
  // The result cannot be formatted straight into c, whose text is still being read by both
  // arguments.
  c.sprintf("%s-%s", c.data(), c.data());
  EXPECT_TRUE(Holds(c, "cdef-cdef"));
  QCString d("abcdef");
  // The argument is ef. Were ab removed in place first, the text would be cdef, the pointer would
  // meet its NUL, and nothing would be inserted.
  d.replace(0, 2, d.data() + 4);
  EXPECT_TRUE(Holds(d, "efcdef"));
}

TEST(QCString, SprintfKeepsAtMost4094Bytes)
{
  std::string big(5000, 'x');
  QCString s;
  s.sprintf("%s", big.c_str());
  EXPECT_EQ(s.length(), 4094u);
  EXPECT_EQ(std::string(s.data()), big.substr(0, 4094));
  QCString l(big.c_str()); // a long string is formatted just the same
  l.sprintf("%d-%s", 42, "z");
  EXPECT_TRUE(Holds(l, "42-z"));
}

TEST(QCString, ResizeFillTruncate)
{
  QCString s("abcdef");
  EXPECT_TRUE(s.truncate(2));
  EXPECT_TRUE(Holds(s, "ab"));
  // Without a length, fill() overwrites just the characters there are; with one it resizes first,
  // and length 0 gives null.
  EXPECT_TRUE(s.fill('x'));
  EXPECT_TRUE(Holds(s, "xx"));
  EXPECT_TRUE(s.fill('y', 4));
  EXPECT_TRUE(Holds(s, "yyyy"));
  EXPECT_TRUE(s.fill('y', 0));
  EXPECT_TRUE(s.isNull());
  QCString n;
  EXPECT_TRUE(n.fill('z')); // nothing to fill in a null string
  EXPECT_TRUE(n.isNull());
  QCString e(1);
  EXPECT_TRUE(e.fill('z'));
  EXPECT_TRUE(Holds(e, ""));
}

TEST(QCString, GrowingPastTheBoundFailsAndKeepsTheText)
{
  // The length has 31 bits: a buffer of 2 GB or more is refused before any
  // allocation, so the stored length can never wrap.
  QCString s("abc");
  EXPECT_FALSE(s.resize(0x80000000u));
  // 0x7fffffff characters and the NUL need 0x80000000 bytes, the same size that resize() refuses
  // above.
  EXPECT_FALSE(s.fill('x', 0x7fffffff));
  EXPECT_TRUE(Holds(s, "abc"));
  s += 'd';
  EXPECT_TRUE(Holds(s, "abcd"));
}

TEST(QCString, StripPrefix)
{
  struct Case
  {
    const char *text, *prefix;
    bool result;
    const char *expect;
  };
  // The empty prefix counts as a match on abc and removes nothing. A null prefix does not match,
  // and a null text does not even match the empty prefix.
  const Case cases[] = {
      {"abc", "ab", true, "c"},       {"xabc", "ab", false, "xabc"}, {"abc", "", true, "abc"},
      {"abc", nullptr, false, "abc"}, {nullptr, "", false, nullptr}, {"ab", "abc", false, "ab"},
  };
  for (const Case &c : cases)
  {
    QCString s(c.text);
    EXPECT_EQ(s.stripPrefix(c.prefix), c.result) << c.text << " / " << c.prefix;
    EXPECT_TRUE(Holds(s, c.expect));
  }
}

TEST(QCString, Searching)
{
  const QCString abc("abc"), xa("xa"), abab("abab"), empty(1), null;
  // 0xE9 and 0xC9 are the two cases of one letter in Latin-1, but ignoring case folds ASCII only,
  // so each is found just at its own place.
  const QCString high("a\xe9Z\xc9");
  struct Case
  {
    const char *what;
    int got, expect;
  };
  // A character search may find the terminating NUL, at 3 in abc. Backward searches take -1 as
  // from the end, while a start past the end finds nothing. Matches may overlap: aaaa contains aa
  // at 0, 1 and 2. The empty pattern is found at the start index and counts once per character, so
  // 3 in abc and 0 in an empty string.
  const Case cases[] = {
      {"find NUL", abc.find('\0'), 3},
      {"find c", abc.find('c'), 2},
      {"find from past end", abc.find('x', 4), -1},
      {"find from end", abc.find('a', 3), -1},
      {"find negative index", abc.find('a', -1), -1},
      {"find in null", null.find('a'), -1},
      {"find ci char", xa.find('A', 0, false), 1},
      {"find empty pattern", abc.find("", 2), 2},
      {"find pattern", abab.find("ba"), 1},
      {"find pattern from", abab.find("ab", 1), 2},
      {"find pattern ci", abab.find("BA", 0, false), 1},
      {"find null pattern", abc.find((const char *)nullptr), -1},
      {"find pattern past end", abc.find("a", 4), -1},
      {"find high ci", high.find('\xc9', 0, false), 3},
      {"find high ci 2", high.find('\xe9', 0, false), 1},
      {"find high pattern ci", high.find("\xc9", 0, false), 3},
      {"findRev char", abab.findRev('a'), 2},
      {"findRev char from", abab.findRev('a', 1), 0},
      {"findRev NUL", abc.findRev('\0'), 3},
      {"findRev past end", abc.findRev('b', 10), -1},
      {"findRev empty string", empty.findRev('a'), -1},
      {"findRev ci", abab.findRev('B', -1, false), 3},
      {"findRev pattern", abab.findRev("ab"), 2},
      {"findRev pattern from 1", abab.findRev("ab", 1), 0},
      {"findRev pattern from 3", abab.findRev("ab", 3), 2},
      {"findRev too long", abc.findRev("abcd"), -1},
      {"findRev empty pattern", abab.findRev(""), 4},
      {"findRev pattern ci", abab.findRev("BA", -1, false), 1},
      {"findRev pattern past end", abc.findRev("a", 4), -1},
      {"findRev pattern ci", abab.findRev("AB", -1, false), 2},
      {"contains char", abab.contains('a'), 2},
      {"contains char ci", abab.contains('A', false), 2},
      {"contains overlapping", QCString("aaaa").contains("aa"), 3},
      {"contains empty pattern", abc.contains(""), 3},
      {"contains in empty", empty.contains(""), 0},
      {"contains null pattern", abc.contains((const char *)nullptr), 0},
      {"contains ci", abab.contains("AB", false), 2},
      {"contains high ci", high.contains("\xe9", false), 1},
  };
  for (const Case &c : cases) EXPECT_EQ(c.got, c.expect) << c.what;
}

TEST(QCString, NewStrings)
{
  const QCString s("abcdef");
  struct Case
  {
    const char *what;
    QCString got;
    const char *expect;
  };
  // A result without characters is null, not empty, whether it comes from a range or from
  // stripping. Ranges are cut to the text: mid(4,10) gives ef. upper() and lower() leave bytes
  // above 127 alone.
  const Case cases[] = {
      {"mid(2)", s.mid(2), "cdef"},
      {"mid(6)", s.mid(6), nullptr},
      {"mid(1,2)", s.mid(1, 2), "bc"},
      {"mid(4,10)", s.mid(4, 10), "ef"},
      {"left(0)", s.left(0), nullptr},
      {"left(2)", s.left(2), "ab"},
      {"left(10)", s.left(10), "abcdef"},
      {"right(10)", s.right(10), "abcdef"},
      {"right(2)", s.right(2), "ef"},
      {"right(0)", s.right(0), nullptr},
      {"upper", QCString("aBc\xe9").upper(), "ABC\xe9"},
      {"lower", QCString("AbC\xc9").lower(), "abc\xc9"},
      {"strip blanks", QCString(" \t ").stripWhiteSpace(), nullptr},
      {"strip", QCString(" \n a b\r\f").stripWhiteSpace(), "a b"},
      {"strip none", QCString("a b").stripWhiteSpace(), "a b"},
      {"strip one side", QCString("a\v").stripWhiteSpace(), "a"},
      {"strip null", QCString().stripWhiteSpace(), nullptr},
      {"simplify", QCString("  a \n\n b  ").simplifyWhiteSpace(), "a b"},
      {"simplify blanks", QCString(" \t\n").simplifyWhiteSpace(), nullptr},
      {"simplify plain", QCString("ab").simplifyWhiteSpace(), "ab"},
      {"simplify empty", QCString(1).simplifyWhiteSpace(), nullptr},
  };
  for (const Case &c : cases) EXPECT_TRUE(Holds(c.got, c.expect)) << c.what;
}

TEST(QCString, Concatenation)
{
  struct Case
  {
    const char *what;
    QCString got;
    const char *expect;
  };
  const QCString ab("ab"), null;
  const Case cases[] = {
      {"str+str", ab + QCString("cd"), "abcd"},
      {"str+ptr", ab + "x", "abx"},
      {"ptr+str", "x" + ab, "xab"},
      {"str+char", ab + 'c', "abc"},
      {"char+str", 'c' + ab, "cab"},
      {"null+null", null + null, nullptr},
      {"null+NUL", null + '\0', ""},
      {"str+null ptr", ab + (const char *)nullptr, "ab"},
  };
  for (const Case &c : cases) EXPECT_TRUE(Holds(c.got, c.expect)) << c.what;
}

TEST(QCString, NumberConversion)
{
  struct Case
  {
    const char *text;
    long value;
    bool ok;
  };
  // Numbers must fit 32 bits even in toLong(), so 2147483648 fails where long is wider. A failure
  // gives 0. The byte pair C2 A0, a no-break space in UTF-8, counts as white space, but C2 alone
  // does not; the literals are split to keep the 5 out of the hex escape.
  const Case signedCases[] = {
      {" 42 ", 42, true},
      {"4 2", 0, false},
      {"", 0, false},
      {"+", 0, false},
      {"0x10", 0, false},
      {"2147483647", 2147483647L, true},
      {"2147483648", 0, false},
      {"-2147483648", -2147483648L, true},
      {"-2147483649", 0, false},
      {"+7", 7, true},
      {"--1", 0, false},
      {"\xc2\xa0"
       "5\xc2\xa0",
       5, true},
      {"\xc2"
       "5",
       0, false},
      {"5x", 0, false},
      {"\t\n-12\r", -12, true},
      {"99999999999999999999", 0, false},
  };
  for (const Case &c : signedCases)
  {
    // Starts as the opposite of what is expected, so a conversion that fails to set it is noticed.
    bool ok = !c.ok;
    EXPECT_EQ(QCString(c.text).toLong(&ok), c.value) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
    EXPECT_EQ(QCString(c.text).toInt(&ok), (int)c.value) << c.text;
  }
  bool ok = true;
  EXPECT_EQ(QCString().toInt(&ok), 0);
  EXPECT_FALSE(ok);

  // The limit is 2^32 - 1. A minus sign makes the conversion fail even for zero, while a plus sign
  // is accepted.
  const Case unsignedCases[] = {
      {"4294967295", 4294967295L, true}, {"4294967296", 0, false}, {"-1", 0, false}, {"+3", 3, true}, {"-0", 0, false},
  };
  for (const Case &c : unsignedCases)
  {
    bool uok = !c.ok;
    EXPECT_EQ(QCString(c.text).toULong(&uok), (ulong)c.value) << c.text;
    EXPECT_EQ(uok, c.ok) << c.text;
  }

  // The short forms fail with ok given, and keep the low bits without.
  EXPECT_EQ(QCString("40000").toShort(&ok), 0);
  EXPECT_FALSE(ok);
  // The low 16 bits read as a short: 40000 - 65536 = -25536. Likewise 70000 below becomes 70000 -
  // 65536 = 4464.
  EXPECT_EQ(QCString("40000").toShort(), (short)40000);
  EXPECT_EQ(QCString("-32768").toShort(&ok), -32768);
  EXPECT_TRUE(ok);
  EXPECT_EQ(QCString("70000").toUShort(&ok), 0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(QCString("70000").toUShort(), (ushort)70000);
  EXPECT_EQ(QCString("65535").toUShort(&ok), 65535);
  EXPECT_TRUE(ok);
  EXPECT_EQ(QCString("4294967295").toUInt(&ok), 4294967295u);
  EXPECT_TRUE(ok);
}

TEST(QCString, SetNum)
{
  QCString s;
  EXPECT_TRUE(Holds(s.setNum(-120L), "-120"));
  EXPECT_TRUE(Holds(s.setNum(0), "0"));
  // LONG_MIN has no positive counterpart in a long, so simply negating it would overflow. The
  // expected text is computed because the width of long depends on the platform.
  EXPECT_TRUE(Holds(s.setNum(LONG_MIN), std::to_string(LONG_MIN).c_str()));
  EXPECT_TRUE(Holds(s.setNum((ulong)ULONG_MAX), std::to_string(ULONG_MAX).c_str()));
  EXPECT_TRUE(Holds(s.setNum((short)-7), "-7"));
  EXPECT_TRUE(Holds(s.setNum((ushort)65535), "65535"));
  EXPECT_TRUE(Holds(s.setNum(4000000000u), "4000000000"));
}

TEST(QCString, FreeRoutines)
{
  EXPECT_EQ(qstrlength(nullptr), 0u);
  EXPECT_EQ(qstrlength("abc"), 3u);
  EXPECT_EQ(qstrcompare(nullptr, nullptr), 0);
  EXPECT_NE(qstrcompare(nullptr, ""), 0);
  EXPECT_NE(qstrcompare("", nullptr), 0);
  EXPECT_LT(qstrcompare("a", "b"), 0);
  EXPECT_GT(qstrcompare("\xe9", "a"), 0); // bytes compare unsigned
  EXPECT_EQ(qstrncompare("abc", "abd", 2), 0);
  EXPECT_EQ(qstrncompare("abc", "xyz", 0), 0);
  // Null differs from a text even when no characters are to be compared.
  EXPECT_NE(qstrncompare(nullptr, "a", 0), 0);
  EXPECT_LT(qstricmp("ABC", "abd"), 0);
  EXPECT_EQ(qstricmp("ABC", "abc"), 0);
  EXPECT_NE(qstricmp("\xc9", "\xe9"), 0); // no folding above 127
  EXPECT_EQ(qstrnicmp("ABx", "aby", 2), 0);
  EXPECT_LT(qstrnicmp("ab", "abc", 3), 0);
  EXPECT_NE(qstricmp(nullptr, "a"), 0);
  EXPECT_EQ(qstrnicmp(nullptr, nullptr, 3), 0);

  char buf[8];
  // Filled with z, so the NUL checked next must come from qstrncpy(): a size of 4 gives three
  // characters and the NUL.
  memset(buf, 'z', sizeof(buf));
  EXPECT_EQ(qstrncpy(buf, "abcdef", 4), buf);
  EXPECT_STREQ(buf, "abc");
  EXPECT_EQ(qstrncpy(buf, nullptr, 4), nullptr);
  EXPECT_EQ(qstrcopy(buf, nullptr), nullptr);
  EXPECT_STREQ(qstrcopy(buf, "xy"), "xy");

  char *d = qstrdup("dup");
  EXPECT_STREQ(d, "dup");
  delete[] d;
  EXPECT_EQ(qstrdup(nullptr), nullptr);

  char m[] = "abcdef";
  // The ranges overlap in both directions. Here a plain front-to-back byte copy would spread the
  // first a and give aaaaaf; below, moving down, bcdf overwrites its own start.
  qmemmove(m + 1, m, 4);
  EXPECT_STREQ(m, "aabcdf");
  qmemmove(m, m + 2, 4);
  EXPECT_STREQ(m, "bcdfdf");
}

TEST(QCString, BadIndexIsReported)
{
  // Static, because a handler passed as a plain function pointer cannot capture a local variable.
  static std::string s_last;
  msg_handler old = qInstallMsgHandler([](QtMsgType, const char *text) { s_last = text; });
  QCString s;
  s.at(3) = 'x'; // writes to scratch, not past a buffer
  // The earlier handler goes back before the checks, so later messages do not end up in s_last.
  qInstallMsgHandler(old);
  EXPECT_EQ(s_last, "SCString::at: Absolute index 3 out of range");
  EXPECT_TRUE(s.isNull());
}
