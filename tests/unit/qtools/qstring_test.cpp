/*
 * Checks the observable rules of QChar and QString with GoogleTest: character properties, null
 * against empty, storage growth and sharing, 8-bit conversions, searching, editing and number
 * formatting. Most cases are small tables run in a loop, each failure naming its row. Text built
 * from a char pointer is decoded as UTF-8, so expectations on exact code units go through units()
 * or fromUnits(). Pointer comparisons on unicode() and latin1() show whether a block was shared,
 * kept or moved. Null and empty strings are distinct states throughout, and many checks exist to
 * keep them apart.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "qstring.h"
#include "qtools/utf16units.h"
#include "qtools/warncapture.h"

namespace
{
// A null QCString becomes an empty std::string, because std::string must not be built from a null
// pointer. Otherwise the copy stops at the first NUL byte.
std::string bytes(const QCString &s) { return s.isNull() ? std::string() : std::string(s.data()); }
} // namespace

// ---------------------------------------------------------------------------
// Characters

struct CharCase
{
  // Input code unit; the remaining fields are the answers expected for it.
  ushort code;
  QChar::Category category;
  bool space, letter, digit, number, punct, print;
  // Stays -1 for anything but a decimal digit: 0xB2 (superscript two) is a number, yet it has no
  // digit value.
  int digitValue;
  ushort lower, upper;
};

TEST(QCharTest, PropertiesComeFromTheFixedTable)
{
  // Rows above 0xFF expect one fixed answer, an uppercase letter without case mapping, even for
  // U+2028 (line separator) and U+FF10 (fullwidth zero). Case mapping in these rows touches ASCII
  // letters only: 0xC9 and 0xE9 map to themselves.
  const CharCase cases[] = {
      {'A', QChar::Letter_Uppercase, false, true, false, false, false, true, -1, 'a', 'A'},
      {'z', QChar::Letter_Lowercase, false, true, false, false, false, true, -1, 'z', 'Z'},
      {'7', QChar::Number_DecimalDigit, false, false, true, true, false, true, 7, '7', '7'},
      {'\t', QChar::Other_Control, true, false, false, false, false, false, -1, '\t', '\t'},
      {' ', QChar::Separator_Space, true, false, false, false, false, true, -1, ' ', ' '},
      {'-', QChar::Punctuation_Dask, false, false, false, false, true, true, -1, '-', '-'},
      {0x85, QChar::Other_Control, false, false, false, false, false, false, -1, 0x85, 0x85},
      {0xA0, QChar::Separator_Space, true, false, false, false, false, true, -1, 0xA0, 0xA0},
      {0xA7, QChar::Symbol_Other, false, false, false, false, false, true, -1, 0xA7, 0xA7},
      {0xAA, QChar::Letter_Lowercase, false, true, false, false, false, true, -1, 0xAA, 0xAA},
      {0xAD, QChar::Punctuation_Dask, false, false, false, false, true, true, -1, 0xAD, 0xAD},
      {0xB2, QChar::Number_Other, false, false, false, true, false, true, -1, 0xB2, 0xB2},
      {0xB6, QChar::Symbol_Other, false, false, false, false, false, true, -1, 0xB6, 0xB6},
      {0xC9, QChar::Letter_Uppercase, false, true, false, false, false, true, -1, 0xC9, 0xC9},
      {0xE9, QChar::Letter_Lowercase, false, true, false, false, false, true, -1, 0xE9, 0xE9},
      {0x100, QChar::Letter_Uppercase, false, true, false, false, false, true, -1, 0x100, 0x100},
      {0x2028, QChar::Letter_Uppercase, false, true, false, false, false, true, -1, 0x2028, 0x2028},
      {0xFF10, QChar::Letter_Uppercase, false, true, false, false, false, true, -1, 0xFF10, 0xFF10},
  };
  for (const CharCase &c : cases)
  {
    QChar ch(c.code);
    // Adds the row's code to a failure message, since the checks below share the same source lines
    // for all rows.
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ch.category(), c.category);
    EXPECT_EQ(ch.isSpace(), c.space);
    EXPECT_EQ(ch.isLetter(), c.letter);
    EXPECT_EQ(ch.isDigit(), c.digit);
    EXPECT_EQ(ch.isNumber(), c.number);
    EXPECT_EQ(ch.isPunct(), c.punct);
    EXPECT_EQ(ch.isPrint(), c.print);
    EXPECT_EQ(ch.digitValue(), c.digitValue);
    EXPECT_EQ(ch.lower().unicode(), c.lower);
    EXPECT_EQ(ch.upper().unicode(), c.upper);
    // Direction and mirroring have no column in the table because the expected answer is the same
    // for each row.
    EXPECT_EQ(ch.direction(), QChar::DirL);
    EXPECT_EQ(ch.mirroredChar(), ch);
  }
}

TEST(QCharTest, BytesConversionsAndConstants)
{
  // The high byte is the row and the low byte the cell, so 0x20AC splits into 0x20 and 0xAC. With
  // a non-zero row there is no Latin-1 value and latin1() gives 0.
  QChar c(static_cast<ushort>(0x20AC));
  EXPECT_EQ(c.row(), 0x20);
  EXPECT_EQ(c.cell(), 0xAC);
  EXPECT_EQ(c.latin1(), 0);
  EXPECT_EQ(QChar(static_cast<uchar>(0xE9)).latin1(), static_cast<char>(0xE9));
  QChar w;
  // Called on a non-const character, row() and cell() can be assigned to, and the two bytes
  // combine to 0x26 * 256 + 0x3A = 0x263A.
  w.row() = 0x26;
  w.cell() = 0x3A;
  EXPECT_EQ(w.unicode(), 0x263A);
  EXPECT_TRUE(QChar('-') == '-');
  // 0x012D has the same low byte as '-' (0x2D), so this fails if the comparison with a char
  // ignores the row.
  EXPECT_FALSE(QChar(static_cast<ushort>(0x012D)) == '-');
  EXPECT_EQ(QChar::replacement.unicode(), 0xFFFD);
  EXPECT_EQ(QChar::byteOrderMark.unicode(), 0xFEFF);
  EXPECT_EQ(QChar::byteOrderSwapped.unicode(), 0xFFFE);
  EXPECT_EQ(QChar::nbsp.unicode(), 0xA0);
  // The result is one null character, not an empty string.
  QString d = QChar('x').decomposition();
  ASSERT_EQ(d.length(), 1u);
  EXPECT_TRUE(d.at(0).isNull());
}

// ---------------------------------------------------------------------------
// Null and empty

TEST(QStringTest, NullAndEmptyDifferInEqualityAndOrder)
{
  // The two states under test: a default-constructed string is null, while fromLatin1("") gives an
  // empty string that is not null.
  QString null;
  QString empty = QString::fromLatin1("");
  EXPECT_TRUE(null.isNull());
  EXPECT_TRUE(null.isEmpty());
  EXPECT_FALSE(empty.isNull());
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_TRUE(QString() == QString());
  EXPECT_TRUE(QString() == QString::null);
  EXPECT_FALSE(null == empty);
  EXPECT_TRUE(null != empty);
  // Null sorts after everything it is compared with here, even "zzz", so the order is empty, then
  // text, then null. QStringList sorting shows the same order.
  EXPECT_GT(null.compare(empty), 0);
  EXPECT_LT(empty.compare(null), 0);
  EXPECT_GT(null.compare(QString("zzz")), 0);
  EXPECT_TRUE(empty < null);

  QString filled("abc");
  // Filling to length 0 must leave an empty string and not turn it into a null one.
  filled.fill('x', 0);
  EXPECT_FALSE(filled.isNull());
  EXPECT_TRUE(filled.isEmpty());

  // A C string is decoded first: the empty text gives a null string.
  EXPECT_TRUE(null == "");
  EXPECT_FALSE(empty == "");
}

TEST(QStringTest, CompareOrdersByCodeUnitsThenLength)
{
  // Code units decide first: "B" (0x42) comes before "a" (0x61), and the decoded 0xE9 comes after
  // "z" (0x7A). Only when one text is a prefix of the other does the length decide.
  struct Case
  {
    const char *a, *b;
    int sign;
  } cases[] = {
      {"abc", "abd", -1}, {"abc", "abcd", -1}, {"abcd", "abc", 1},
      {"abc", "abc", 0},  {"B", "a", -1},      {"\xC3\xA9", "z", 1},
  };
  for (const Case &c : cases)
  {
    int r = QString(c.a).compare(QString(c.b));
    // Reduces the result to -1, 0 or 1, so that the test depends on the sign of compare() and not
    // on its size.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
}

// ---------------------------------------------------------------------------
// Storage

TEST(QStringTest, AppendingDoublesCapacityAndShrinkingMoves)
{
  QString s;
  const QChar *prev = s.unicode();
  // Lengths at which an append changed the buffer address. The first append leaves the null
  // string's buffer, and each later move happens when the length passes the capacity, for example
  // at 5 when 4 is full.
  std::vector<uint> moves;
  for (uint i = 1; i <= 100; i++)
  {
    s += 'a';
    if (s.unicode() != prev) moves.push_back(i);
    prev = s.unicode();
  }
  // Capacities 4, 8, 16, 32, 64, 128.
  EXPECT_EQ(moves, (std::vector<uint>{1, 5, 9, 17, 33, 65}));

  // Shrinking from 100 to 10 characters gives the large block up for one of capacity 16. Six more
  // appends fill it exactly, and the next one, to length 17, has to move again.
  s.truncate(10);
  EXPECT_NE(s.unicode(), prev);
  prev = s.unicode();
  for (int i = 0; i < 6; i++) s += 'b';
  EXPECT_EQ(s.unicode(), prev); // capacity 16
  s += 'b';
  EXPECT_NE(s.unicode(), prev);
  EXPECT_EQ(s.length(), 17u);
}

TEST(QStringTest, CopiesShareUntilChanged)
{
  QString a("hello");
  QString b = a;
  // Equal addresses show that the copy shares the block of the original.
  EXPECT_EQ(a.unicode(), b.unicode());
  // Writing through the index operator must first give b its own block, or a would change too.
  b[0] = 'j';
  EXPECT_TRUE(a == "hello");
  EXPECT_TRUE(b == "jello");
  const QChar *own = b.unicode();
  // By now b is the sole owner, so a second write happens in place and the address stays.
  b[1] = 'E';
  EXPECT_EQ(b.unicode(), own);
  EXPECT_TRUE(b == "jEllo");
}

TEST(QStringTest, CharRefWritesPastTheEndGrowWithNulls)
{
  QString s("ab");
  // Assigning at index 4 of a two-character string makes it five long, and the gap at indexes 2
  // and 3 is filled with null characters.
  s[4] = 'z';
  EXPECT_EQ(units(s), (std::vector<ushort>{'a', 'b', 0, 0, 'z'}));

  QString t("ab");
  // Reading past the end yields a null character and leaves the length at 2; growth belongs to
  // assignment through the reference, not to indexing itself. The const form below behaves the
  // same way.
  QChar c = t[9];
  EXPECT_TRUE(c.isNull());
  EXPECT_EQ(t.length(), 2u);
  const QString &ct = t;
  EXPECT_TRUE(ct[9].isNull());
  EXPECT_EQ(t.length(), 2u);
}

TEST(QStringTest, Ucs2TerminatesAndRoundTrips)
{
  QString one(QChar('x')); // capacity 1: no room for the terminator
  // A full block must still yield terminated text, so ucs2() has to make room for the extra unit.
  // A null string gives a null pointer instead.
  const ushort *u = one.ucs2();
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u[0], 'x');
  EXPECT_EQ(u[1], 0);
  EXPECT_EQ(QString().ucs2(), nullptr);

  const ushort codes[] = {0x263A, 'a', 0};
  QString s = QString::fromUcs2(codes);
  EXPECT_EQ(units(s), (std::vector<ushort>{0x263A, 'a'}));
  EXPECT_TRUE(QString::fromUcs2(nullptr).isNull());
  // Points at the terminating 0, so the input is present but has no characters. That gives an
  // empty string, unlike the null pointer above.
  QString e = QString::fromUcs2(codes + 2);
  EXPECT_FALSE(e.isNull());
  EXPECT_TRUE(e.isEmpty());
}

TEST(QStringTest, ConstStringWrapsWithoutCopyingAndLeavesCopiesValid)
{
  QChar buf[3] = {QChar('x'), QChar('y'), QChar('z')};
  QString copy;
  {
    // Lives only in this block, so that the checks after it run once the wrapper is gone.
    QConstString cs(buf, 3);
    EXPECT_EQ(cs.string().unicode(), buf);
    copy = cs.string();
  }
  // Changes the wrapped buffer after the wrapper has ended. The copy still reads "xyz", so by then
  // it must own its characters.
  buf[0] = 'q';
  EXPECT_TRUE(copy == "xyz");
}

// ---------------------------------------------------------------------------
// Conversions

TEST(QStringTest, ConstructionDecodesUtf8AndAssignmentTakesLatin1)
{
  // Construction from a char pointer turns empty text into a null string. Assigning "" further
  // down gives an empty string that is not null.
  EXPECT_TRUE(QString("").isNull());
  EXPECT_TRUE(QString(static_cast<const char *>(nullptr)).isNull());
  EXPECT_TRUE(QString(QCString()).isNull());

  QString s("\xC3\xA9");
  EXPECT_EQ(units(s), (std::vector<ushort>{0xE9}));
  QString t;
  // Assignment takes each byte as one character, so the two bytes that construction decodes to
  // 0xE9 stay 0xC3 and 0xA9. A QCString is assigned the same way.
  t = "\xC3\xA9";
  EXPECT_EQ(units(t), (std::vector<ushort>{0xC3, 0xA9}));
  t = QCString("\xC3\xA9");
  EXPECT_EQ(t.length(), 2u);

  t = "";
  EXPECT_FALSE(t.isNull());
  EXPECT_TRUE(t.isEmpty());
  t = static_cast<const char *>(nullptr);
  EXPECT_TRUE(t.isNull());

  EXPECT_TRUE(QString("\xC3\xA9") == "\xC3\xA9");
  // Comparing with a char pointer decodes UTF-8, as the line above shows, but appending one takes
  // the bytes as Latin-1. Mixing the two up gives the wrong length for non-ASCII text.
  EXPECT_EQ(units(QString("x") + "\xC3\xA9"), (std::vector<ushort>{'x', 0xC3, 0xA9}));
}

TEST(QStringTest, Latin1IsTheCachedUtf8Form)
{
  // Despite its name, latin1() returns UTF-8: 0xE9 comes out as two bytes and 0x20AC as three.
  EXPECT_EQ(std::string(QString(QChar(static_cast<ushort>(0xE9))).latin1()), "\xC3\xA9");
  EXPECT_EQ(std::string(QString(QChar(static_cast<ushort>(0x20AC))).latin1()), "\xE2\x82\xAC");
  // Even a null string returns a readable, empty C string, so callers can print the result without
  // a test.
  const char *n = QString().latin1();
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(*n, '\0');

  QString s("abc");
  const char *p1 = s.latin1();
  // Compares addresses, not text: a second call must return the cached form. The copy gets the
  // same pointer because it shares the data.
  EXPECT_EQ(s.latin1(), p1);
  QString copy = s;
  EXPECT_EQ(copy.latin1(), p1);
  // The change must drop the cached form for s alone; the copy keeps its old text and its own
  // 8-bit form.
  s += 'd';
  EXPECT_EQ(std::string(s.latin1()), "abcd");
  EXPECT_EQ(std::string(copy.latin1()), "abc");
  EXPECT_EQ(s.ascii(), s.latin1());

  // A U+0000 character ends the 8-bit form.
  QString z = fromUnits({'a', 0, 'b'});
  EXPECT_EQ(std::string(z.latin1()), "a");
}

TEST(QStringTest, Latin1RulesForNulBytesAndLengths)
{
  // fromLatin1() stops at a NUL byte even when a length is given, whereas setLatin1() with a
  // length takes NUL bytes as characters.
  EXPECT_EQ(units(QString::fromLatin1("a\0b", 3)), (std::vector<ushort>{'a'}));
  QString s;
  s.setLatin1("a\0b", 3);
  EXPECT_EQ(units(s), (std::vector<ushort>{'a', 0, 'b'}));
  s.setLatin1("xyz", 0);
  EXPECT_FALSE(s.isNull());
  EXPECT_TRUE(s.isEmpty());

  // A null pointer gives an empty string here, where the constructor from a null char pointer
  // gives a null one.
  QString fromNull = QString::fromLatin1(nullptr);
  EXPECT_FALSE(fromNull.isNull());
  EXPECT_TRUE(fromNull.isEmpty());
  EXPECT_EQ(QString::fromLatin1("").isNull(), false);

  QByteArray ba;
  // The array holds four bytes, but conversion ends at the NUL, so "c" is not taken over.
  ba.duplicate("ab\0c", 4);
  EXPECT_EQ(units(QString(ba)), (std::vector<ushort>{'a', 'b'}));
  // Braces are needed: with round brackets this line would declare a function instead of a
  // variable.
  QString noData{QByteArray()};
  EXPECT_FALSE(noData.isNull());
  EXPECT_TRUE(noData.isEmpty());
}

TEST(QStringTest, AssigningOwnCachedFormIsSafe)
{
  const char *text = "a long enough text with \xC3\xA9 in it, to force a new block";
  QString s(text);
  // The source pointer lies in the cache of the very string being assigned, so its bytes must be
  // read before that cache is released.
  s = s.latin1(); // Latin-1 of its own UTF-8 form
  EXPECT_EQ(s.length(), strlen(text));
  // Twenty-four ASCII characters come first, so index 24 holds the first byte of the UTF-8 pair,
  // now a character of its own.
  EXPECT_EQ(s.at(24).unicode(), 0xC3);
  QString t("short");
  // Starts one byte into the string's own cached form and takes two bytes, giving "ho" from
  // "short".
  t.setLatin1(t.latin1() + 1, 2);
  EXPECT_TRUE(t == "ho");
}

// ---------------------------------------------------------------------------
// Operations

TEST(QStringTest, ExtractingKeepsNullAndEmptyApart)
{
  QString abc("abc");
  QString empty = QString::fromLatin1("");
  // Extracting from an empty string gives null, while asking a non-empty string for zero
  // characters gives an empty one. mid() starting exactly at the end, as with mid(3) on "abc",
  // also gives null.
  EXPECT_TRUE(empty.left(2).isNull());
  EXPECT_TRUE(empty.right(2).isNull());
  EXPECT_TRUE(empty.mid(0, 2).isNull());
  EXPECT_FALSE(abc.left(0).isNull());
  EXPECT_TRUE(abc.left(0).isEmpty());
  EXPECT_FALSE(abc.mid(0, 0).isNull());
  EXPECT_TRUE(abc.mid(3).isNull());
  EXPECT_TRUE(abc.mid(1) == "bc");
  EXPECT_TRUE(abc.mid(1, 1) == "b");
  EXPECT_TRUE(abc.right(2) == "bc");
  EXPECT_TRUE(abc.right(10) == "abc");
  // A request that covers the whole string returns a sharing copy, so no characters are copied.
  EXPECT_EQ(abc.left(10).unicode(), abc.unicode());
  EXPECT_EQ(abc.mid(0).unicode(), abc.unicode());
  EXPECT_TRUE(QString("ab").leftJustify(5, '.') == "ab...");
  EXPECT_TRUE(QString("ab").rightJustify(5, '.') == "...ab");
  // The third argument allows cutting to the width. Without it, as in the next line, text longer
  // than the width is kept whole.
  EXPECT_TRUE(QString("abcdef").leftJustify(3, ' ', true) == "abc");
  EXPECT_TRUE(QString("abcdef").rightJustify(3) == "abcdef");
  EXPECT_EQ(units(QString("A\xC3\x89z").lower()), (std::vector<ushort>{'a', 0xC9, 'z'}));
  EXPECT_TRUE(QString("aBc").upper() == "ABC");
}

TEST(QStringTest, FindAndFindRev)
{
  // A negative start counts from the end: -1 in "abc" means index 2. An empty needle matches at
  // the start position, even at the position just after the last character. Searching backwards,
  // the index is the highest place a match may begin, so "ab" in "abab" from 1 gives 0.
  struct Case
  {
    const char *hay, *needle;
    int index;
    bool cs, reverse;
    int expected;
  } cases[] = {
      {"abc", "", 3, true, false, 3},      {"abc", "c", 5, true, false, -1},   {"abc", "c", -1, true, false, 2},
      {"abc", "bc", 0, true, false, 1},    {"xaXa", "xa", 1, false, false, 2}, {"xaXa", "xa", 1, true, false, -1},
      {"abc", "abcd", 0, true, false, -1}, {"aaab", "ab", 0, true, false, 2},  {"abab", "ab", -1, true, true, 2},
      {"abab", "ab", 1, true, true, 0},    {"abab", "AB", -1, false, true, 2}, {"abab", "x", -1, true, true, -1},
      {"ab", "abc", -1, true, true, -1},   {"abc", "", -1, true, true, 2},
  };
  for (const Case &c : cases)
  {
    QString hay(c.hay);
    int r = c.reverse ? hay.findRev(QString(c.needle), c.index, c.cs) : hay.find(QString(c.needle), c.index, c.cs);
    EXPECT_EQ(r, c.expected) << c.hay << " / " << c.needle << " @" << c.index;
  }
  // The search starts at the last character and goes forward, so the "b" before it in "abc" is not
  // found.
  EXPECT_EQ(QString("abc").find(QChar('b'), -1), -1);
  EXPECT_EQ(QString("abb").find(QChar('b'), -1), 2);
  EXPECT_EQ(QString("aBc").find(QChar('b'), 0, false), 1);
  EXPECT_EQ(QString("abcb").findRev(QChar('b')), 3);
}

TEST(QStringTest, ContainsCountsOverlappingOccurrences)
{
  // The search moves on by one character after a match, so "aa" is counted at indexes 0, 1 and 2.
  // An empty needle counts once per character, hence 3 for "abc" and 0 for a null string.
  EXPECT_EQ(QString("aaaa").contains(QString("aa")), 3);
  EXPECT_EQ(QString("abc").contains(QString("")), 3);
  EXPECT_EQ(QString().contains(QString("")), 0);
  EXPECT_EQ(QString("AbA").contains(QChar('a'), false), 2);
  EXPECT_EQ(QString("banana").contains("an"), 2);
  QString s("aaaa");
  // Counting must stop at the new length and not look at characters cut off by the truncation.
  s.truncate(2);
  EXPECT_EQ(s.contains(QChar('a')), 2);
  EXPECT_EQ(s.contains(QString("a")), 2);
  EXPECT_TRUE(QString("abc").startsWith(QString("ab")));
  EXPECT_TRUE(QString("abc").startsWith(QString()));
  EXPECT_FALSE(QString("ab").startsWith(QString("abc")));
}

TEST(QStringTest, EditingByPosition)
{
  QString s("ab");
  // A position beyond the end is reached by padding: indexes 2, 3 and 4 become spaces, then the
  // "x" goes to 5.
  s.insert(5, QChar('x'));
  EXPECT_TRUE(s == "ab   x");
  QString e("ab");
  e.setExpand(4, 'z');
  EXPECT_TRUE(e == "ab  z");

  QString r("abcd");
  // A count that runs past the end is cut to what is there; a position at the end, as in remove(4,
  // 1) below, changes nothing.
  r.remove(1, 100);
  EXPECT_TRUE(r == "a");
  r = QString("abcd");
  r.remove(4, 1);
  EXPECT_TRUE(r == "abcd");
  r.remove(1, 2);
  EXPECT_TRUE(r == "ad");

  QString p("abcd");
  // Gives p a block of its own, so the address comparison below tests replace() and not a detach.
  p.real_detach();
  const QChar *before = p.unicode();
  p.replace(1, 2, QString("XY"));
  EXPECT_TRUE(p == "aXYd");
  EXPECT_EQ(p.unicode(), before);
  p = QString("abcd");
  p.replace(1, 1, QString("XYZ"));
  EXPECT_TRUE(p == "aXYZcd");

  // Sources inside the string itself.
  QString self("abc");
  // The source is the text as it was before the edit: "a", then the whole "abc", then the
  // remaining "bc".
  self.insert(1, self);
  EXPECT_TRUE(self == "aabcbc");
  QString twice("abcd");
  twice.truncate(4);
  twice += twice; // grows out of its block while reading from it
  twice += twice;
  EXPECT_TRUE(twice == "abcdabcdabcdabcd");
  QString rep("abcdefghijklmnopqrstuvwxyz");
  rep.truncate(3);
  // Source and target overlap: "bc" is read from the string while its tail moves right by one.
  // Moving the tail before saving the source would corrupt the result.
  rep.replace(0, 1, rep.unicode() + 1, 2);
  EXPECT_TRUE(rep == "bcbc");
}

TEST(QStringTest, WhiteSpaceTrimming)
{
  EXPECT_TRUE(QString("  a \t b\n").simplifyWhiteSpace() == "a b");
  // Text of nothing but white space becomes empty, not null; stripWhiteSpace() keeps the same rule
  // below.
  QString blanks = QString("   ").simplifyWhiteSpace();
  EXPECT_FALSE(blanks.isNull());
  EXPECT_TRUE(blanks.isEmpty());
  EXPECT_TRUE(QString(" x ").stripWhiteSpace() == "x");
  QString allBlank = QString(" \t ").stripWhiteSpace();
  EXPECT_FALSE(allBlank.isNull());
  EXPECT_TRUE(allBlank.isEmpty());
  // Built with fromLatin1() because a lone 0xA0 byte is not valid UTF-8. The no-break space counts
  // as white space and is stripped.
  QString nbsp = QString::fromLatin1("\xA0y\xA0");
  EXPECT_TRUE(nbsp.stripWhiteSpace() == "y");
}

// ---------------------------------------------------------------------------
// Numbers

TEST(QStringTest, ReadingIntegers)
{
  // The accepted range is that of 32 bits, whatever the width of long: 2147483648 fails. Blanks
  // around the number are allowed, blanks inside it are not, a sign needs a digit after it, and a
  // failed conversion gives 0.
  struct Case
  {
    const char *text;
    int base;
    long value;
    bool ok;
  } cases[] = {
      {" 42 ", 10, 42, true},
      {"4 2", 10, 0, false},
      {"", 10, 0, false},
      {"-2147483648", 10, -2147483647L - 1, true},
      {"2147483647", 10, 2147483647L, true},
      {"2147483648", 10, 0, false},
      {"-2147483649", 10, 0, false},
      {"+", 10, 0, false},
      {"-", 10, 0, false},
      {"+7", 10, 7, true},
      {"ff", 16, 255, true},
      {"FF", 16, 255, true},
      {"g", 16, 0, false},
      {"z", 36, 35, true},
      {"12", 2, 0, false},
      {"7fffffff", 16, 2147483647L, true},
  };
  for (const Case &c : cases)
  {
    // Starts as the opposite of the expected flag, so a call that never writes to it fails the
    // test.
    bool ok = !c.ok;
    EXPECT_EQ(QString(c.text).toLong(&ok, c.base), c.value) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
  }
  bool ok = true;
  EXPECT_EQ(QString().toInt(&ok), 0);
  EXPECT_FALSE(ok);
}

TEST(QStringTest, ReadingUnsignedAndNarrowIntegers)
{
  // The upper limit is 32 bits here too: thirty-two binary ones are accepted, hexadecimal
  // 100000000 is not. A minus sign is refused rather than wrapped round to a large value.
  struct Case
  {
    const char *text;
    int base;
    ulong value;
    bool ok;
  } cases[] = {
      {"4294967295", 10, 4294967295ul, true},
      {"4294967296", 10, 0, false},
      {"ffffffff", 16, 4294967295ul, true},
      {"100000000", 16, 0, false},
      {"11111111111111111111111111111111", 2, 4294967295ul, true},
      {"-1", 10, 0, false},
      {" +3 ", 10, 3, true},
  };
  for (const Case &c : cases)
  {
    bool ok = !c.ok;
    EXPECT_EQ(QString(c.text).toULong(&ok, c.base), c.value) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
  }
  bool ok = true;
  // A value outside the narrow type gives 0 and a false flag instead of a wrapped number: 40000 is
  // above 32767.
  EXPECT_EQ(QString("40000").toShort(&ok), 0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(QString("-32768").toShort(&ok), -32768);
  EXPECT_TRUE(ok);
  EXPECT_EQ(QString("65535").toUShort(&ok), 65535);
  EXPECT_TRUE(ok);
  EXPECT_EQ(QString("65536").toUShort(&ok), 0);
  EXPECT_FALSE(ok);
}

TEST(QStringTest, ReadingDoubles)
{
  // Unlike the integer readers, a failure still returns the part that could be read: "1,5" gives
  // 1.0 and "1.5 " gives 1.5, both with a false flag. Leading blanks are accepted, trailing ones
  // are not.
  struct Case
  {
    const char *text;
    double value;
    bool ok;
  } cases[] = {
      {"1.5", 1.5, true},  {" 1.5", 1.5, true}, {"1.5 ", 1.5, false},
      {"1,5", 1.0, false}, {"", 0.0, false},    {"-2e3", -2000.0, true},
  };
  for (const Case &c : cases)
  {
    bool ok = !c.ok;
    EXPECT_DOUBLE_EQ(QString(c.text).toDouble(&ok), c.value) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
  }
}

TEST(QStringTest, WritingNumbers)
{
  // Negative values are written as a sign and a magnitude in any base, not as a two's complement
  // pattern.
  EXPECT_TRUE(QString::number(255, 16) == "ff");
  EXPECT_TRUE(QString::number(-255, 16) == "-ff");
  EXPECT_TRUE(QString::number(0, 2) == "0");
  EXPECT_TRUE(QString::number(-2147483647L - 1, 16) == "-80000000");
  // The magnitude of LONG_MIN does not fit in a long, so simply negating the value would overflow.
  EXPECT_TRUE(QString::number(LONG_MIN) == std::to_string(LONG_MIN).c_str());
  EXPECT_TRUE(QString::number(4294967295u) == "4294967295");
  EXPECT_TRUE(QString::number(35, 36) == "z");
  EXPECT_TRUE(QString::number(1.5, 'f', 2) == "1.50");
  EXPECT_TRUE(QString::number(0.1) == "0.1");
  // Precision is capped at 99, which makes 150 and 99 give the same text. The length check below
  // follows from it: "1." plus 99 digits is 101 characters. A precision of -1 means the default of
  // six digits.
  EXPECT_TRUE(QString::number(1e300, 'f', 150) == QString::number(1e300, 'f', 99));
  EXPECT_EQ(QString::number(1.0, 'f', 150).length(), 101u);
  EXPECT_TRUE(QString::number(1.5, 'f', -1) == "1.500000");

  // Collects the warnings raised from here on; their order is compared below. An invalid base
  // falls back to 10 and an invalid format character to 'f'.
  WarnCapture warnings;
  QString s;
  s.setNum(12L, 1);
  EXPECT_TRUE(s == "12");
  EXPECT_TRUE(QString::number(1.5, 'x', 2) == "1.50");
  EXPECT_EQ(warnings.messages(),
            (std::vector<std::string>{"QString::setNum: Invalid base 1", "QString::setNum: Invalid format char 'x'"}));
}

TEST(QStringTest, ArgReplacesTheLowestMarker)
{
  // The marker with the lowest number goes first, wherever it stands, so the first call fills %1
  // and the second fills %2.
  QString t("%2 and %1");
  QString once = t.arg(QString("a"));
  EXPECT_TRUE(once == "%2 and a");
  EXPECT_TRUE(once.arg(QString("b")) == "b and a");
  // A positive width pads on the left, a negative one on the right, and a width smaller than the
  // text cuts nothing off.
  EXPECT_TRUE(QString("[%1]").arg(QString("ab"), 5) == "[   ab]");
  EXPECT_TRUE(QString("[%1]").arg(QString("ab"), -5) == "[ab   ]");
  EXPECT_TRUE(QString("[%1]").arg(QString("abcdef"), 3) == "[abcdef]");
  // A marker has a single digit, so "%10" is %1 followed by "0". One call replaces one occurrence,
  // which leaves the second %1 in the next line for a later call.
  EXPECT_TRUE(QString("%10").arg(QString("x")) == "x0");
  EXPECT_TRUE(QString("%1%1").arg(QString("x")) == "x%1");
  EXPECT_TRUE(QString("%1").arg(255, 0, 16) == "ff");
  EXPECT_TRUE(QString("<%1>").arg('c') == "<c>");
  EXPECT_TRUE(QString("%1").arg(1.5, 0, 'f', 1) == "1.5");

  WarnCapture warnings;
  // Without a marker the argument is not lost: it is appended after a space, and a warning is
  // raised.
  EXPECT_TRUE(QString("x").arg(QString("a")) == "x a");
  EXPECT_EQ(warnings.messages(), (std::vector<std::string>{"QString::arg(): Argument missing: x, x"}));
}

TEST(QStringTest, SprintfFormatsItsOwnSpecifications)
{
  QString s;
  struct Case
  {
    // Holds the text s had when its row was built. Later sprintf() calls on the same s must leave
    // it unchanged.
    QString result;
    // Some rows need care: %05s pads with spaces, a null %s prints nothing, and a lone "%" at the
    // end is dropped. 2.25 lies exactly between two results, and "%5.1f" gives 2.2. 1099511627776
    // is 2 to the power of 40, so %ld must read a full 64-bit long.
    const char *expected;
  } cases[] = {
      {s.sprintf("d%x", 255), "dff"},
      {s.sprintf("%.2d:%.2d", 5, 7), "05:07"},
      {s.sprintf("%5s|", "ab"), "   ab|"},
      {s.sprintf("%-5s|", "ab"), "ab   |"},
      {s.sprintf("%.1s", "ab"), "a"},
      {s.sprintf("%5.10s|", "ab"), "   ab|"},
      {s.sprintf("%05s|", "ab"), "   ab|"},
      {s.sprintf("%*s|", 4, "ab"), "  ab|"},
      {s.sprintf("%s|", static_cast<const char *>(nullptr)), "|"},
      {s.sprintf("100%%"), "100%"},
      {s.sprintf("abc%"), "abc"},
      {s.sprintf("%+-5d", 7), "5d"},
      {s.sprintf("%F", 1.0), ""},
      {s.sprintf("%*d", 5, 42), "   42"},
      {s.sprintf("%-*.*f|", 6, 2, 1.5), "1.50  |"},
      {s.sprintf("%ld", 1099511627776L), "1099511627776"},
      {s.sprintf("%lu-%d", 4294967296ul, 3), "4294967296-3"},
      {s.sprintf("%5.1f", 2.25), "  2.2"},
      {s.sprintf("%s", "\xC3\xA9"), "\xC3\xA9"},
  };
  for (const Case &c : cases) EXPECT_TRUE(c.result == c.expected) << c.result.latin1() << " != " << c.expected;

  // Both specifications write one code unit: 0x263A is kept whole, and 0x10041 is cut to its low
  // 16 bits, 0x41.
  s.sprintf("%c%S", 0x263A, 0x10041);
  EXPECT_EQ(units(s), (std::vector<ushort>{0x263A, 0x41}));
  int n = -1;
  // Stores the number of characters written so far, 2, and adds nothing to the text.
  s.sprintf("ab%nc", &n);
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(s == "abc");
  s.sprintf("");
  EXPECT_FALSE(s.isNull());
  EXPECT_TRUE(s.isEmpty());
  // The format is copied as Latin-1, arguments of %s as UTF-8.
  s.sprintf("\xE9%s", "\xC3\xA9");
  EXPECT_EQ(units(s), (std::vector<ushort>{0xE9, 0xE9}));
}

// ---------------------------------------------------------------------------
// Characters beyond U+FFFF

TEST(QStringTest, SupplementaryCharactersSurviveTheUtf8RoundTrip)
{
  // Holds U+1F600 and U+10FFFF beside shorter sequences. For U+1F600, subtracting 0x10000 leaves
  // 0xF600; the upper ten bits give 0xD83D and the lower ten 0xDE00.
  const char *text = "a\xF0\x9F\x98\x80\xC3\xA9\xE2\x82\xAC\xF4\x8F\xBF\xBF";
  QString s(text);
  EXPECT_EQ(units(s), (std::vector<ushort>{'a', 0xD83D, 0xDE00, 0xE9, 0x20AC, 0xDBFF, 0xDFFF}));
  EXPECT_EQ(bytes(s.utf8()), text);
  EXPECT_EQ(std::string(s.latin1()), text);
  // A surrogate without its partner keeps its three-byte form.
  EXPECT_EQ(bytes(fromUnits({0xD83D, 'x'}).utf8()), "\xED\xA0\xBD"
                                                    "x");
  // Low before high is not a pair, so the two units are encoded separately, three bytes each.
  EXPECT_EQ(bytes(fromUnits({0xDE00, 0xD83D}).utf8()), "\xED\xB8\x80\xED\xA0\xBD");
}
