// The regular-expression engine over 8-bit text and the pattern operations
// of QCString.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "qcstring.h"
#include "qregexp.h"
#include "qstring.h"
#include "qstringlist.h"

namespace
{

// One row of the match table: the expression settings, the text and start index passed to match(),
// and the expected position and length. A row without a match expects pos -1 and len 0.
struct MatchCase
{
  const char *pattern;
  bool cs;
  bool wc;
  const char *text;
  int index;
  // When true, the position index counts as the start of the text, so '^' and '\<' hold there
  // whatever byte comes before; when false, '^' does not hold at an index above 0.
  bool indexIsStart;
  int pos;
  int len;
};

TEST(QRegExpTest, MatchTable)
{
  // Some rows need a trace. [z-a] finds the m at 1 in '-m' and not the '-', so a reversed range
  // still covers the letters between. \x141 keeps the low byte of 0x141, which is 0x41 or A. An
  // unclosed [a and an empty [] compile but match nothing here. x* from index 2 of 'ab' gives an
  // empty match at the end, while index 4 in a text of three bytes gives -1.
  const MatchCase cases[] = {
      // repetitions, greedy with backtracking
      {"a*b", true, false, "aaab", 0, true, 0, 4},
      {"a*b", true, false, "b", 0, true, 0, 1},
      {"a+", true, false, "bbb", 0, true, -1, 0},
      {"a+", true, false, "baac", 0, true, 1, 2},
      {"ab?c", true, false, "ac", 0, true, 0, 2},
      {"ab?c", true, false, "abc", 0, true, 0, 3},
      {"x*", true, false, "abc", 0, true, 0, 0},
      {"x*", true, false, "", 0, true, 0, 0},
      {"a.*b", true, false, "xaxbxbx", 0, true, 1, 5},
      {"a*ab", true, false, "aaab", 0, true, 0, 4},
      {"\\d+", true, false, "ab123c", 0, true, 2, 3},
      {"\\s*x", true, false, " \t x", 0, true, 0, 4},
      // anchors only at the ends of the pattern
      {"^b", true, false, "ab", 1, true, 1, 1},
      {"^b", true, false, "ab", 1, false, -1, 0},
      {"b$", true, false, "ab", 0, true, 1, 1},
      {"b$", true, false, "abc", 0, true, -1, 0},
      {"a$b", true, false, "xa$b", 0, true, 1, 3},
      {"a^", true, false, "a^", 0, true, 0, 2},
      {"^$", true, false, "", 0, true, 0, 0},
      {"a$", true, false, "a\nb", 0, true, -1, 0},
      // word boundaries; '_' is a word byte
      {"\\<foo\\>", true, false, "a foo b", 0, true, 2, 3},
      {"\\<foo\\>", true, false, "foobar", 0, true, -1, 0},
      {"\\<foo\\>", true, false, "afoo", 0, true, -1, 0},
      {"\\<foo", true, false, "_foo", 0, true, -1, 0},
      {"\\<foo", true, false, "afoo", 1, true, 1, 3},
      {"o\\>", true, false, "foo_ foo", 0, true, 7, 1},
      // classes
      {"[a-c]+", true, false, "xbcay", 0, true, 1, 3},
      {"[^0-9]", true, false, "12a3", 0, true, 2, 1},
      {"[]a]", true, false, "x]", 0, true, 1, 1},
      {"[]a]", true, false, "xa", 0, true, 1, 1},
      {"[\\s]", true, false, "a\tb", 0, true, 1, 1},
      {"[z-a]", true, false, "-m", 0, true, 1, 1},
      {"[a-]", true, false, "x-", 0, true, 1, 1},
      {"[\\]x]", true, false, "a]", 0, true, 1, 1},
      {"[]", true, false, "]", 0, true, -1, 0},
      {"[a", true, false, "a", 0, true, -1, 0},
      {"[^]", true, false, "q", 0, true, 0, 1},
      // case folding applies to literals, never to classes
      {"ABC", false, false, "xabc", 0, true, 1, 3},
      {"ABC", false, false, "AbC", 0, true, 0, 3},
      {"[A-C]", false, false, "b", 0, true, -1, 0},
      {"abc", true, false, "ABC", 0, true, -1, 0},
      // wildcard mode must match the whole text
      {"*.cpp", true, true, "a.cpp", 0, true, 0, 5},
      {"*.cpp", true, true, "a.cpp~", 0, true, -1, 0},
      {"*.cpp", true, true, "acpp", 0, true, -1, 0},
      {"?", true, true, "a", 0, true, 0, 1},
      {"?", true, true, "ab", 0, true, -1, 0},
      {"[^a]*", true, true, "bcd", 0, true, 0, 3},
      {"[^a]*", true, true, "abc", 0, true, -1, 0},
      {"a+b", true, true, "a+b", 0, true, 0, 3},
      {"a+b", true, true, "aab", 0, true, -1, 0},
      // escapes
      {"\\x41", true, false, "zA", 0, true, 1, 1},
      {"\\101", true, false, "zA", 0, true, 1, 1},
      {"\\x141", true, false, "A", 0, true, 0, 1},
      {"\\N", true, false, "a\nb", 0, true, 1, 1},
      {"\\T", true, false, "a\tb", 0, true, 1, 1},
      {"a\\", true, false, "xa\\", 0, true, 1, 2},
      {"a\\.b", true, false, "axb a.b", 0, true, 4, 3},
      {"\\\\", true, false, "a\\", 0, true, 1, 1},
      // bytes of 0x80 and above: literals match themselves, classes never hold them
      {"\xC3\xA9", true, false, "caf\xC3\xA9", 0, true, 3, 2},
      {"[^a]", true, false, "a\xE9", 0, true, 1, 1},
      {"[\xE9]", true, false, "\xE9", 0, true, -1, 0},
      {"[\\x01-\\xff]", true, false, "\xE9", 0, true, -1, 0},
      {".", true, false, "\xE9", 0, true, 0, 1},
      {"\\<x", true, false, "\xE9x", 0, true, 1, 1},
      // index handling
      {"a", true, false, "aba", 1, true, 2, 1},
      {"a", true, false, "aba", 4, true, -1, 0},
      {"a", true, false, "aba", -1, true, -1, 0},
      {"x*", true, false, "ab", 2, true, 2, 0},
  };
  for (const MatchCase &c : cases)
  {
    SCOPED_TRACE(std::string("pattern '") + c.pattern + "' text '" + c.text + "'");
    QRegExp rx(c.pattern, c.cs, c.wc);
    ASSERT_TRUE(rx.isValid());
    // Starts at a value no row expects, so a match() that leaves len unset fails the check, also
    // when nothing matches.
    int len = -1;
    EXPECT_EQ(c.pos, rx.match(c.text, c.index, &len, c.indexIsStart));
    EXPECT_EQ(c.len, len);
  }
}

TEST(QRegExpTest, CompileErrors)
{
  // The limits are narrow: [a is accepted while [ab is a syntax error, and ** is accepted as a
  // wildcard while a** is refused as an expression. A repetition needs something before it that
  // takes up text, so ^* and \<+ are refused.
  const struct
  {
    const char *pattern;
    bool wc;
    int error;
  } cases[] = {
      {"", false, QRegExp::PatNull},     {"[ab", false, QRegExp::PatSyntax},  {"[a-z", false, QRegExp::PatSyntax},
      {"[", false, QRegExp::PatSyntax},  {"[^", false, QRegExp::PatSyntax},   {"[a-\\x41", false, QRegExp::PatSyntax},
      {"*a", false, QRegExp::PatSyntax}, {"a**", false, QRegExp::PatSyntax},  {"a+?", false, QRegExp::PatSyntax},
      {"^*", false, QRegExp::PatSyntax}, {"\\<+", false, QRegExp::PatSyntax}, {"a\\>?", false, QRegExp::PatSyntax},
      {"[ab", true, QRegExp::PatSyntax}, {"[]", false, QRegExp::PatOk},       {"[a", false, QRegExp::PatOk},
      {"**", true, QRegExp::PatOk},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.pattern);
    QRegExp rx(c.pattern, true, c.wc);
    EXPECT_EQ(c.error, rx.errorCode());
    EXPECT_EQ(c.error == QRegExp::PatOk, rx.isValid());
    EXPECT_EQ(c.error != QRegExp::PatOk, rx.isEmpty());
    if (!rx.isValid())
    {
      EXPECT_EQ(-1, rx.match("ab[]*", 0));
    }
  }
}

// A program holds at most 1024 words, END included; growing past it must
// be reported, never written past the scratch array (checked under ASan).
TEST(QRegExpTest, ProgramOverflow)
{
  const std::string lits1023(1023, 'a');
  // Each literal takes one word, so 1023 of them plus END fill the 1024 exactly. After 1021
  // literals '*' still fits in the two words left before END, but after 1022 a '+' does not fit in
  // one. The class of eight letters fits in the nine words left after 1014 literals and not in the
  // five left after 1018.
  const struct
  {
    std::string pattern;
    int error;
  } cases[] = {
      {lits1023, QRegExp::PatOk},
      {std::string(1024, 'a'), QRegExp::PatOverflow},
      {lits1023 + "*", QRegExp::PatOverflow},
      {lits1023 + "?", QRegExp::PatOverflow},
      {std::string(1021, 'a') + "*", QRegExp::PatOk},
      {std::string(1022, 'a') + "+", QRegExp::PatOverflow},
      {std::string(1018, 'a') + "[abcdefgh]", QRegExp::PatOverflow},
      {std::string(1014, 'a') + "[abcdefgh]", QRegExp::PatOk},
      {"[" + std::string(2000, 'x') + "]", QRegExp::PatOverflow},
      {std::string(600, 'a') + "+" + std::string(600, 'b'), QRegExp::PatOverflow},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.pattern.size());
    QRegExp rx(c.pattern.c_str());
    EXPECT_EQ(c.error, rx.errorCode());
  }
  QRegExp longest(lits1023.c_str());
  int len = 0;
  EXPECT_EQ(1, longest.match(("b" + lits1023).c_str(), 0, &len));
  EXPECT_EQ(1023, len);
}

TEST(QRegExpTest, SettingsAndCopies)
{
  QRegExp rx("A*B");
  EXPECT_EQ(-1, rx.match("ab"));
  rx.setCaseSensitive(false);
  EXPECT_EQ(0, rx.match("ab"));
  rx.setWildcard(true);
  EXPECT_EQ(-1, rx.match("A*Bx")); // now the wildcard '^a.*b$'
  EXPECT_EQ(0, rx.match("axxb"));
  QRegExp copy(rx);
  EXPECT_TRUE(copy == rx);
  EXPECT_EQ(0, copy.match("axxb"));
  // Assigning a string replaces the pattern but keeps the wildcard flag.
  copy = QCString("x");
  EXPECT_FALSE(copy == rx);
  EXPECT_TRUE(copy.wildcard());
  EXPECT_EQ(QCString("x"), copy.pattern());
  copy = rx;
  EXPECT_TRUE(copy == rx);
  EXPECT_TRUE(QRegExp() == QRegExp());
  EXPECT_FALSE(QRegExp() == QRegExp("a"));
  // A default-constructed expression is valid though empty, unlike one made from the string "",
  // which reports PatNull; both match nothing.
  QRegExp none;
  EXPECT_TRUE(none.isValid());
  EXPECT_TRUE(none.isEmpty());
  EXPECT_EQ(-1, none.match("a"));
}

// Long texts: the matcher must not recurse per byte, and repetitions that
// fail from many start positions must not turn the search quadratic.
TEST(QRegExpTest, LongTexts)
{
  // At 2 MiB, one stack frame per byte would exhaust a usual stack, and a rescan from each start
  // would cost about n*n/2, or 2.2e12 steps.
  const int n = 2 * 1024 * 1024;
  std::string text(n, 'a');
  int len = 0;
  EXPECT_EQ(0, QRegExp(".*").match(text.c_str(), 0, &len));
  EXPECT_EQ(n, len);
  EXPECT_EQ(-1, QRegExp(".*@").match(text.c_str()));
  EXPECT_EQ(-1, QRegExp("a*a*@").match(text.c_str()));
  EXPECT_EQ(-1, QRegExp("a.*@").match(text.c_str()));
  EXPECT_EQ(-1, QRegExp("[a-z]*[0-9]").match(text.c_str()));
  text += "@";
  EXPECT_EQ(0, QRegExp("a*a*@").match(text.c_str(), 0, &len));
  EXPECT_EQ(n + 1, len);
  std::string words;
  for (int i = 0; i < 100000; i++) words += "xy ";
  words += "xz";
  // Each x before the last one runs into a space before any z, so the first match is the final xz,
  // at 300002 - 2 = 300000.
  EXPECT_EQ((int)words.size() - 2, QRegExp("x[a-z]*z").match(words.c_str(), 0, &len));
  EXPECT_EQ(-1, QRegExp("x.*q").match(words.c_str()));
}

// Each compilation has its own scratch program.
TEST(QRegExpTest, CompilesConcurrently)
{
  // The text puts 40 letters and three digits behind two dashes, so the match starts at 2 and is
  // 43 long. Each thread uses a letter of its own, so a program mixed up with another thread's
  // would fail to match.
  auto worker = [](char c, bool *ok) {
    std::string pattern = std::string(40, c) + "[0-9]+";
    std::string text = "--" + std::string(40, c) + "123";
    for (int i = 0; i < 500; i++)
    {
      QRegExp rx(pattern.c_str());
      int len = 0;
      if (rx.match(text.c_str(), 0, &len) != 2 || len != 43) *ok = false;
    }
  };
  // A plain array gives each thread its own bool to write; the elements of a std::vector<bool> may
  // share a byte.
  bool ok[4] = {true, true, true, true};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; t++) threads.emplace_back(worker, (char)('a' + t), &ok[t]);
  for (std::thread &t : threads) t.join();
  for (bool b : ok) EXPECT_TRUE(b);
}

TEST(QRegExpTest, MutatedPatternsAreSafe)
{
  const char *seeds[] = {"[a-z]+\\>", "^\\<x?y*[^]z]\\x4", "*.c[^p]?", "\\101[\\s\\d-]$"};
  const char extra[] = {'[', ']', '\\', '^', '$', '*', '+', '?', '-', '.', 'a', '\x80'};
  for (const char *seed : seeds)
  {
    std::string s = seed;
    for (size_t cut = 0; cut <= s.size(); cut++)
    {
      for (char e : extra)
      {
        for (int wc = 0; wc < 2; wc++)
        {
          std::string p = s.substr(0, cut) + e + s.substr(cut);
          QRegExp rx(p.c_str(), true, wc != 0);
          QRegExp trunc(s.substr(0, cut).c_str(), false, wc != 0);
          int len = 0;
          // Called without asking isValid() first: some of these patterns do not compile, and
          // match() must then return -1 as for a failed search.
          int r = rx.match("xa-b] \\A\x80 9z", 0, &len);
          // The result depends on the mutation, so only the ranges are checked; the main point is
          // that the calls return.
          EXPECT_TRUE(r >= -1 && len >= 0);
          r = trunc.match("abc", 1, &len, false);
          EXPECT_TRUE(r >= -1 && len >= 0);
        }
      }
    }
  }
}

// ---- QCString pattern operations ------------------------------------------

TEST(QCStringRegExpTest, FindAndCount)
{
  QCString s("abbbc");
  EXPECT_EQ(1, s.find(QRegExp("b+")));
  // A negative index counts from the end: -2 in five bytes is 3, where the last b stands, while
  // -10 lies before the start and finds nothing.
  EXPECT_EQ(3, s.find(QRegExp("b+"), -2));
  EXPECT_EQ(-1, s.find(QRegExp("b"), -10));
  EXPECT_EQ(3, s.findRev(QRegExp("b")));
  EXPECT_EQ(2, s.findRev(QRegExp("b"), 2));
  EXPECT_EQ(-1, s.findRev(QRegExp("b"), 6));
  // Without an index the search starts at the last byte, so the empty match behind it is not seen;
  // an explicit 5 reaches it.
  EXPECT_EQ(-1, s.findRev(QRegExp("$")));
  EXPECT_EQ(5, s.findRev(QRegExp("$"), 5));
  EXPECT_EQ(-1, s.findRev(QRegExp("c"), 3));
  EXPECT_EQ(2, QCString("a^b").findRev(QRegExp("^b"))); // counted as the start at 2
  EXPECT_EQ(3, QCString("banana").contains(QRegExp("a")));
  // Matches may overlap: aa is found at 0 and at 1.
  EXPECT_EQ(2, QCString("aaa").contains(QRegExp("aa")));
  EXPECT_EQ(0, QCString("").contains(QRegExp("x")));
  // A null string is searched like an empty text, where x* has one empty match.
  EXPECT_EQ(1, QCString().contains(QRegExp("x*")));
  EXPECT_EQ(0, QCString("abc").contains(QRegExp("[")));
  QCString high("\xE4\x62\xE4");
  int p = high.find(QRegExp("b"));
  EXPECT_EQ(1, p);
  EXPECT_EQ('b', high.at(p));
}

TEST(QCStringRegExpTest, Replace)
{
  // The search goes on behind the inserted text, so replacing a by aa ends, and x* inserts its
  // dash only once at 0. In the row with the text aa the first step gives -a; the dash is not a
  // word byte, so the second a starts a word too and becomes a dash. A null replacement deletes
  // the match: banana loses an twice and leaves ba.
  const struct
  {
    const char *text;
    const char *pattern;
    const char *with;
    const char *result;
  } cases[] = {
      {"banana", "a", "aa", "baanaanaa"},
      {"bbb", "^b", "c", "cbb"},
      {"abc", "x*", "-", "-abc"},
      {"abc", "q", "-", "abc"},
      {"a b  c", " +", "_", "a_b_c"},
      {"banana", "an", 0, "ba"},
      {"x\xE9y\xE9", "y", "Y", "x\xE9Y\xE9"},
      // matching goes on in the rewritten text: '^' and the byte before
      // the search position are those of the text as it now stands
      {"aaa", "^a", "", ""},
      {"aa", "\\<a", "-", "--"},
      {"ab ab", "\\<a", "x", "xb xb"},
      {"ab", "b$", "", "a"},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
    QCString s(c.text);
    s.replace(QRegExp(c.pattern), c.with);
    EXPECT_EQ(QCString(c.result), s);
  }
  QCString empty;
  // x* would match an empty text, yet a null string comes out null rather than as y.
  empty.replace(QRegExp("x*"), "y");
  EXPECT_TRUE(empty.isNull());
}

// ---- QString and QStringList pattern operations ---------------------------
// Positions count characters although the engine sees the UTF-8 form.

QString u8(const char *utf8) { return QString::fromUtf8(utf8); }

TEST(QStringRegExpTest, PositionsCountCharacters)
{
  const QString quoted = u8("\xC3\xA9\"x"); // é, double quote, x
  // The é takes two bytes, so the engine finds x at byte 3, which is character 2.
  EXPECT_EQ(2, quoted.find(QRegExp("x")));
  EXPECT_EQ(1, quoted.find(QRegExp("\"")));
  QString s = quoted;
  s.replace(QRegExp("\""), QString("&quot;"));
  EXPECT_TRUE(s == u8("\xC3\xA9&quot;x"));
  EXPECT_TRUE(quoted == u8("\xC3\xA9\"x")); // the copy is untouched

  // The literals are split because a hex escape takes all hex digits that follow, and \xA9a would
  // be read as one number.
  const QString e = u8("\xC3\xA9"
                       "a"
                       "\xC3\xA9"
                       "a"); // éaéa
  EXPECT_EQ(3, e.findRev(QRegExp("a")));
  EXPECT_EQ(1, e.findRev(QRegExp("a"), 2));
  EXPECT_EQ(3, e.find(QRegExp("a"), -1));
  EXPECT_EQ(-1, e.find(QRegExp("a"), 5));
  EXPECT_EQ(2, e.contains(QRegExp("a")));
  // a match that starts or ends inside a character's encoding covers it
  EXPECT_EQ(0, e.find(QRegExp("\\xA9")));
  // The brackets keep the a from being taken as a third hex digit of the pattern's \xA9. The match
  // begins at the second byte of the é at 2, so 2 is returned.
  EXPECT_EQ(2, e.findRev(QRegExp("\\xA9[a]"), 2));
  // Counted once per character, not per byte: four starts, though the UTF-8 form has six bytes and
  // '.' matches each one.
  EXPECT_EQ(4, e.contains(QRegExp(".a*")));
  QString dots = e;
  dots.replace(QRegExp("\\xA9"), QString("-"));
  EXPECT_TRUE(dots == u8("-a-a"));
  QString bow = u8("\xC3\xA9x");
  bow.replace(QRegExp("\\<x"), QString("y"));
  EXPECT_TRUE(bow == u8("\xC3\xA9y"));
}

TEST(QStringRegExpTest, SurrogatePairsCountAsTwoPositions)
{
  // U+1F600 is one 4-byte UTF-8 sequence but two 16-bit positions.
  const QString s = u8("\xF0\x9F\x98\x80"
                       "ab");
  ASSERT_EQ(4u, s.length());
  // The a is at byte 4 of the UTF-8 form but at position 2 of the string.
  EXPECT_EQ(2, s.find(QRegExp("a")));
  EXPECT_EQ(3, s.findRev(QRegExp("b")));
  QString r = s;
  r.replace(QRegExp("\\xF0"), QString("-")); // a match inside the pair covers both halves
  EXPECT_TRUE(r == u8("-ab"));
  r = s;
  r.replace(QRegExp("b"), QString("c"));
  EXPECT_TRUE(r == u8("\xF0\x9F\x98\x80"
                      "ac"));
}

TEST(QStringRegExpTest, ReplaceAndCount)
{
  const struct
  {
    const char *text;
    const char *pattern;
    const char *with;
    const char *result;
  } cases[] = {
      {"banana", "a", "aa", "baanaanaa"},
      {"bbb", "^b", "c", "cbb"},
      {"abc", "x*", "-", "-abc"},
      {"aaa", "^a", "", ""},
      {"aa", "\\<a", "-", "--"},
      {"a\xC3\xA9"
       "b",
       "\xC3\xA9", "e", "aeb"},
      {"\xC3\xA9\xC3\xA9", "\xC3\xA9$", "\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
    QString s = u8(c.text);
    s.replace(QRegExp(c.pattern), u8(c.with));
    // One result holds a character outside Latin-1 and the expected texts are UTF-8, so latin1()
    // has to yield UTF-8 bytes here.
    EXPECT_EQ(std::string(c.result), s.latin1());
  }
  QString all = QString::fromLatin1("aaa");
  all.replace(QRegExp("a"), QString());
  EXPECT_TRUE(all.isEmpty());
  // Deleting the whole text leaves an empty string that is not null; a null string, below, stays
  // null.
  EXPECT_FALSE(all.isNull());
  QString null;
  null.replace(QRegExp("x*"), QString("y"));
  EXPECT_TRUE(null.isNull());

  EXPECT_EQ(3, QString("banana").contains(QRegExp("a")));
  EXPECT_EQ(2, QString("aaa").contains(QRegExp("aa")));
  EXPECT_EQ(0, QString().contains(QRegExp("x")));
  EXPECT_EQ(1, QString().contains(QRegExp("x*")));
}

TEST(QStringListRegExpTest, SplitAndGrep)
{
  // Writes a bar after each item and spells out null ones, so a null item, an empty item and no
  // item at all give different text.
  auto joined = [](const QStringList &l) {
    std::string r;
    for (QStringList::ConstIterator it = l.begin(); it != l.end(); ++it)
      r += (*it).isNull() ? std::string("<null>|") : std::string((*it).latin1()) + "|";
    return r;
  };
  EXPECT_EQ("a|b|c|", joined(QStringList::split(QRegExp("[\\s]"), QString("a b\tc"))));
  EXPECT_EQ("\xC3\xA9|x|", joined(QStringList::split(QRegExp(";"), u8("\xC3\xA9;x"))));
  // Empty pieces are dropped unless the last argument is true; in the next line they appear as
  // null strings at both ends.
  EXPECT_EQ("a|b|", joined(QStringList::split(QRegExp(",+"), QString(",a,,b,"))));
  EXPECT_EQ("<null>|a|<null>|", joined(QStringList::split(QRegExp(","), QString(",a,"), true)));
  EXPECT_EQ("", joined(QStringList::split(QRegExp(","), QString())));
  EXPECT_EQ("<null>|", joined(QStringList::split(QRegExp(","), QString(), true)));
  // empty matches separate nothing, and the loop ends
  EXPECT_EQ("a|b|", joined(QStringList::split(QRegExp("x*"), QString("axb"))));

  QStringList words;
  words.append(QString("banana"));
  words.append(QString("apple"));
  words.append(QString("Ant"));
  EXPECT_EQ("banana|", joined(words.grep(QRegExp("an"))));
  EXPECT_EQ("banana|Ant|", joined(words.grep(QRegExp("an", false))));
}

} // namespace
