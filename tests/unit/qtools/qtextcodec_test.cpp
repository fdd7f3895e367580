/*
 * Checks the codec registry, the choice of a locale codec, and the UTF-8 and UTF-16 codecs. Codecs
 * are looked up by MIB number, index, name or content; the registry, the cached locale codec and
 * the LANG variable are shared by the whole process, so tests that change them reset them
 * afterwards. Conversions are tried both in one call and through decoder or encoder objects that
 * carry state from call to call. Lengths are passed explicitly because the byte strings may
 * contain NULs. A fuzz test at the end of the UTF-8 part compares the two ways of decoding on
 * damaged input.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "qstring.h"
#include "qtextcodec.h"
#include "qtools/utf16units.h"
#include "qtools/warncapture.h"
#include "testsupport/mutate.h"
#include "qutfcodec.h"

namespace
{
// The first lenInOut bytes of an encoding (which may hold NULs).
std::string encoded(const QTextCodec *codec, const QString &s, int &len)
{
  // On entry len counts characters and on return it counts bytes, so it must be read after the
  // call, as the next line does.
  QCString r = codec->fromUnicode(s, len);
  return std::string(r.data(), static_cast<size_t>(len));
}

// Looked up on each call and not stored, because deleteAllCodecs() in one of the tests would leave
// a stored pointer dangling.
QTextCodec *utf8() { return QTextCodec::codecForMib(106); }
QTextCodec *utf16() { return QTextCodec::codecForMib(1000); }

// Reaches the protected name score.
struct NameScore : QTextCodec
{
  static int score(const char *name, const char *hint) { return simpleHeuristicNameMatch(name, hint); }
};

// A codec of the application's own, for the registry's ordering rules.
class TestCodec : public QTextCodec
{
public:
  const char *name() const override { return "Test-Codec"; }
  int mibEnum() const override { return 4242; }
  QString toUnicode(const char *chars, int len) const override { return QString::fromLatin1(chars, len); }
  QCString fromUnicode(const QString &uc, int &lenInOut) const override
  {
    lenInOut = static_cast<int>(uc.length());
    return QCString(uc.latin1());
  }
  // Never claims any content, so detection by content cannot pick this codec on its score.
  int heuristicContentMatch(const char *, int) const override { return 0; }
};
} // namespace

// ---------------------------------------------------------------------------
// Registry

TEST(QTextCodecTest, LookupByMibAndIndex)
{
  ASSERT_NE(utf8(), nullptr);
  EXPECT_STREQ(utf8()->name(), "UTF-8");
  ASSERT_NE(QTextCodec::codecForMib(4), nullptr);
  EXPECT_STREQ(QTextCodec::codecForMib(4)->name(), "ISO 8859-1");
  EXPECT_STREQ(utf16()->name(), "ISO-10646-UCS-2");
  EXPECT_EQ(QTextCodec::codecForMib(9999), nullptr);

  // Newest first: UTF-16, UTF-8, the table codecs from the last row back, Latin-1.
  EXPECT_EQ(QTextCodec::codecForIndex(0), utf16());
  EXPECT_EQ(QTextCodec::codecForIndex(1), utf8());
  EXPECT_EQ(QTextCodec::codecForIndex(2)->mibEnum(), 2259);
  // Indexes run without gaps until a null pointer, so this counts the codecs: 28, with Latin-1 at
  // index 27.
  int n = 0;
  while (QTextCodec::codecForIndex(n)) n++;
  EXPECT_EQ(n, 28);
  EXPECT_EQ(QTextCodec::codecForIndex(n - 1)->mibEnum(), 4);
  EXPECT_EQ(QTextCodec::codecForIndex(-1), nullptr);
}

TEST(QTextCodecTest, NameScoringOnLettersAndDigits)
{
  struct Case
  {
    const char *name, *hint;
    // An exact match scores highest: "UTF-8" gives 5, another case 4, and leaving out the hyphen
    // 3. A name that differs in one letter, such as KOI8-U for KOI8-R, scores 0, so that a similar
    // character set is not chosen by mistake.
    int score;
  } scores[] = {
      {"UTF-8", "utf8", 3},         {"UTF-8", "UTF-8", 5},          {"UTF-8", "Utf-8", 4},
      {"UTF-8", "latin1", 0},       {"ISO 8859-1", "ISO8859_1", 8}, {"ISO 8859-1", "iso-8859-1", 9},
      {"IsoLatin", "iso latin", 8}, {"KOI8-R", "KOI8-U", 0},        {"UTF-8", nullptr, 0},
  };
  for (const Case &c : scores)
    EXPECT_EQ(NameScore::score(c.name, c.hint), c.score) << c.name << " / " << (c.hint ? c.hint : "(null)");

  struct Lookup
  {
    const char *hint;
    const char *codec; // null: no codec
  } lookups[] = {
      {"utf8", "UTF-8"},    {"UTF-8", "UTF-8"},   {"Utf-8", "UTF-8"},           {"latin1", nullptr},
      {"KOI8-R", "KOI8-R"}, {"KOI8-U", "KOI8-U"}, {"iso-8859-2", "ISO 8859-2"}, {"ISO-10646-UCS-2", "ISO-10646-UCS-2"},
  };
  for (const Lookup &l : lookups)
  {
    QTextCodec *c = QTextCodec::codecForName(l.hint);
    if (!l.codec)
    {
      EXPECT_EQ(c, nullptr) << l.hint;
      continue;
    }
    ASSERT_NE(c, nullptr) << l.hint;
    EXPECT_STREQ(c->name(), l.codec) << l.hint;
  }
  // A score must beat the accuracy asked for.
  EXPECT_EQ(QTextCodec::codecForName("utf8", 3), nullptr);
  EXPECT_EQ(QTextCodec::codecForName("utf8", 2), utf8());
}

TEST(QTextCodecTest, ContentDetectionAndCanEncode)
{
  // The bytes begin with the little-endian byte order mark. The literal is split because "\xFEA"
  // would be read as one hexadecimal escape.
  EXPECT_EQ(QTextCodec::codecForContent("\xFF\xFE"
                                        "A\0",
                                        4),
            utf16());
  EXPECT_EQ(QTextCodec::codecForContent("", 0), nullptr);
  QTextCodec *latin1 = QTextCodec::codecForMib(4);
  EXPECT_TRUE(latin1->canEncode(QChar(static_cast<ushort>(0xE9))));
  EXPECT_FALSE(latin1->canEncode(QChar(static_cast<ushort>(0x20AC))));
  EXPECT_TRUE(utf8()->canEncode(QString("\xE2\x82\xAC")));
  QString withNul = fromUnits({'a', 0, 'b'});
  // A string with U+0000 inside is reported as not encodable, although fromUnicode() does write
  // all three bytes when it is given the length.
  EXPECT_FALSE(utf8()->canEncode(withNul));

  // A byte array's trailing NUL is not text.
  QByteArray ba;
  ba.duplicate("\xC3\xA9x\0", 4);
  EXPECT_EQ(units(utf8()->toUnicode(ba)), (std::vector<ushort>{0xE9, 'x'}));
  // The length limits the input to the two bytes of the first character, so the "x" is left out.
  EXPECT_EQ(units(utf8()->toUnicode(ba, 2)), (std::vector<ushort>{0xE9}));
}

TEST(QTextCodecTest, ApplicationCodecsComeFirstAndLeaveCleanly)
{
  WarnCapture warnings;
  // Constructing a codec registers it at the front of the registry; no further call is needed.
  TestCodec *mine = new TestCodec;
  EXPECT_EQ(QTextCodec::codecForIndex(0), mine);
  EXPECT_EQ(QTextCodec::codecForMib(4242), mine);
  qt_set_locale_codec(mine);
  EXPECT_EQ(QTextCodec::codecForLocale(), mine);
  // Deleting the codec raises a warning, takes it out of the registry and makes the locale choice
  // forget it, as the checks below confirm.
  delete mine;
  EXPECT_EQ(warnings.messages(), (std::vector<std::string>{"QTextCodec::~QTextCodec() called by application"}));
  EXPECT_EQ(QTextCodec::codecForIndex(0), utf16());
  EXPECT_EQ(QTextCodec::codecForMib(4242), nullptr);
  // The locale codec does not dangle: it is chosen again.
  EXPECT_NE(QTextCodec::codecForLocale(), nullptr);
  QTextCodec::resetLocale();
}

TEST(QTextCodecTest, StringConversionsOutliveDeleteAllCodecs)
{
  QString before("\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(std::string(before.latin1()), "\xC3\xA9t\xC3\xA9");
  // Makes sure a locale codec has been chosen, so that the deletion below has a cached pointer to
  // deal with.
  QTextCodec::codecForLocale();
  QTextCodec::deleteAllCodecs();
  QTextCodec::deleteAllCodecs(); // a second call finds nothing to do

  QString after("\xE2\x82\xAC");
  EXPECT_EQ(units(after), (std::vector<ushort>{0x20AC}));
  // The change drops the cached 8-bit form, so latin1() has to convert again after the codecs have
  // been deleted.
  before += 'x';
  EXPECT_EQ(std::string(before.latin1()), "\xC3\xA9t\xC3\xA9x");
  EXPECT_EQ(std::string(before.utf8().data()), "\xC3\xA9t\xC3\xA9x");
  EXPECT_NE(QTextCodec::codecForLocale(), nullptr);
  // Looking up a codec fills the registry again, in the same order as before.
  EXPECT_EQ(QTextCodec::codecForIndex(0), utf16());
}

// ---------------------------------------------------------------------------
// Locale codec: LANG is pinned by each case.

class LocaleCodecTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    const char *lang = getenv("LANG");
    // Remembers whether LANG was set at all, since an unset variable and an empty one must be
    // restored differently.
    m_hadLang = lang != nullptr;
    // Copied into a string because a later setenv() may invalidate the pointer returned by
    // getenv().
    m_lang = lang ? lang : "";
  }
  void TearDown() override
  {
    if (m_hadLang)
      setenv("LANG", m_lang.c_str(), 1);
    else
      unsetenv("LANG");
    // Must follow the restored LANG: the chosen codec is cached and would otherwise leak into the
    // next test.
    QTextCodec::resetLocale();
  }
  static QTextCodec *codecFor(const char *lang)
  {
    if (lang)
      setenv("LANG", lang, 1);
    else
      unsetenv("LANG");
    // Without the reset, codecForLocale() would return the codec chosen for an earlier LANG.
    QTextCodec::resetLocale();
    return QTextCodec::codecForLocale();
  }

private:
  bool m_hadLang = false;
  std::string m_lang;
};

TEST_F(LocaleCodecTest, ChosenFromLang)
{
  // A character set after the dot decides first; without one, the language does, so "pl_PL" gives
  // ISO 8859-2. An unset LANG, an unknown set or an unknown language falls back to ISO 8859-1.
  // Language codes are matched with case, which is why "PL_pl" falls back too.
  struct Case
  {
    const char *lang;
    const char *codec;
  } cases[] = {
      {"de_DE.UTF-8", "UTF-8"},
      {"C.UTF-8", "UTF-8"},
      {"en_US.ISO8859-15", "ISO 8859-15"},
      {"pl_PL", "ISO 8859-2"},
      {"he", "ISO 8859-8-I"},
      {"uk_UA", "KOI8-U"},
      {"th", "ISO 8859-11"},
      {"german", "ISO 8859-1"},
      {nullptr, "ISO 8859-1"},
      {"xx_XX.no-such-set", "ISO 8859-1"},
      {"PL_pl", "ISO 8859-1"},
  };
  for (const Case &c : cases)
  {
    QTextCodec *codec = codecFor(c.lang);
    ASSERT_NE(codec, nullptr) << (c.lang ? c.lang : "(unset)");
    EXPECT_STREQ(codec->name(), c.codec) << (c.lang ? c.lang : "(unset)");
  }
}

TEST_F(LocaleCodecTest, KeptUntilResetAndReplaceable)
{
  QTextCodec *first = codecFor("de_DE.UTF-8");
  // Changing LANG alone has no effect until resetLocale() is called.
  setenv("LANG", "pl_PL", 1);
  EXPECT_EQ(QTextCodec::codecForLocale(), first);
  qt_set_locale_codec(utf16());
  EXPECT_EQ(QTextCodec::codecForLocale(), utf16());
  // The reset inside codecFor() also discards the codec set by hand two lines earlier.
  EXPECT_STREQ(codecFor("pl")->name(), "ISO 8859-2");
  EXPECT_STREQ(QTextCodec::locale(), "pl");
  codecFor(nullptr);
  EXPECT_STREQ(QTextCodec::locale(), "C");
}

TEST_F(LocaleCodecTest, RussianLocaleRunsTheProbe)
{
  WarnCapture warnings;
  QTextCodec *codec = codecFor("ru");
  ASSERT_NE(codec, nullptr);
  std::string name = codec->name();
  // Either codec is accepted, since the outcome of the probe depends on the machine the test runs
  // on.
  EXPECT_TRUE(name == "KOI8-R" || name == "ISO 8859-5") << name;
  for (const std::string &m : warnings.messages())
    EXPECT_EQ(m.rfind("QTextCodec: using KOI8-R, probe failed (", 0), 0u) << m;
}

TEST_F(LocaleCodecTest, Local8BitFollowsTheLocaleCodec)
{
  codecFor("pl_PL");
  QString s = QString::fromLocal8Bit("\xB1"); // a with ogonek in ISO 8859-2
  EXPECT_EQ(units(s), (std::vector<ushort>{0x0105}));
  EXPECT_EQ(std::string(s.local8Bit().data()), "\xB1");
  // A null pointer stays null here, unlike with fromLatin1(), which gives an empty string.
  EXPECT_TRUE(QString::fromLocal8Bit(nullptr).isNull());
}

// ---------------------------------------------------------------------------
// UTF-8

TEST(QUtf8CodecTest, Decoding)
{
  struct Case
  {
    // Kept as std::string so that an input may contain a NUL byte.
    std::string in;
    // A broken sequence gives one U+FFFD and takes the offending byte with it: C3 41 loses its
    // "A". Stray continuation bytes, five-byte forms and an unfinished end give nothing. F4 90 80
    // 80 stands for 0x110000, just above the Unicode limit, so it becomes U+FFFD.
    std::vector<ushort> out;
  } cases[] = {
      {"\xC3\xA9", {0xE9}},
      {"\xE2\x82\xAC", {0x20AC}},
      {"\xC3\x41", {0xFFFD}},
      {std::string("A\0B", 3), {'A', 0, 'B'}},
      {"\x80", {}},
      {"\xC0\x80", {0}},
      {"\xED\xA0\x80", {0xD800}},
      {"\xC3", {}},
      {"\xF8\x88\x80\x80\x80"
       "a",
       {'a'}},
      // Beyond U+FFFF: a surrogate pair, not lost.
      {"\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},
      {"\xF0\x90\x80\x80", {0xD800, 0xDC00}},
      {"\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},
      {"\xF4\x90\x80\x80", {0xFFFD}},
      {"\xF0\x9F\x41", {0xFFFD}},
  };
  for (const Case &c : cases)
  {
    QString s = utf8()->toUnicode(c.in.data(), static_cast<int>(c.in.size()));
    EXPECT_EQ(units(s), c.out) << "input of " << c.in.size() << " bytes";
  }
  EXPECT_TRUE(utf8()->toUnicode("", 0).isNull());
  // Input that decodes to nothing gives an empty string, while input of no bytes at all gives a
  // null one.
  QString lone = utf8()->toUnicode("\x80", 1);
  EXPECT_FALSE(lone.isNull());
}

TEST(QUtf8CodecTest, DecoderKeepsStateBetweenCalls)
{
  // The caller owns the decoder and has to delete it. It holds back the lead byte C3 until A9
  // completes the character.
  QTextDecoder *d = utf8()->makeDecoder();
  EXPECT_TRUE(d->toUnicode("\xC3", 1).isEmpty());
  EXPECT_EQ(units(d->toUnicode("\xA9", 1)), (std::vector<ushort>{0xE9}));
  delete d;

  // Fed byte by byte, the decoder gives what one call gives.
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z\xC3\x41\x80";
  QString whole = utf8()->toUnicode(text.data(), static_cast<int>(text.size()));
  d = utf8()->makeDecoder();
  QString pieces;
  for (char ch : text) pieces += d->toUnicode(&ch, 1);
  delete d;
  EXPECT_EQ(units(pieces), units(whole));
  EXPECT_EQ(units(whole), (std::vector<ushort>{'a', 0xE9, 0x20AC, 0xD83D, 0xDE00, 'z', 0xFFFD}));

  // A pending sequence completed, then nothing but surrogate pairs: every
  // unit the output buffer can hold is used.
  d = utf8()->makeDecoder();
  EXPECT_TRUE(d->toUnicode("\xF0\x9F\x98", 3).isEmpty());
  // Of the nine bytes, one completes the pending sequence and the other eight form two more, so
  // three pairs, or six units, come out.
  EXPECT_EQ(units(d->toUnicode("\x80\xF0\x9F\x98\x80\xF0\x90\x80\x80", 9)),
            (std::vector<ushort>{0xD83D, 0xDE00, 0xD83D, 0xDE00, 0xD800, 0xDC00}));
  delete d;
}

TEST(QUtf8CodecTest, Encoding)
{
  struct Case
  {
    std::vector<ushort> in;
    std::string out;
  } cases[] = {
      {{0xE9}, "\xC3\xA9"},
      {{0x20AC}, "\xE2\x82\xAC"},
      {{'A'}, "A"},
      {{0x7FF, 0x800, 0xFFFF}, "\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
      {{0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
      {{0xD83D}, "\xED\xA0\xBD"},
  };
  for (const Case &c : cases)
  {
    // Goes in as a count of code units and comes back as a count of bytes: the pair D83D DE00 goes
    // in as 2 and returns 4.
    int len = static_cast<int>(c.in.size());
    EXPECT_EQ(encoded(utf8(), fromUnits(c.in), len), c.out);
    EXPECT_EQ(len, static_cast<int>(c.out.size()));
  }
  int len = 3;
  QCString r = utf8()->fromUnicode(fromUnits({'a', 0, 'b'}), len);
  EXPECT_EQ(len, 3);
  // Read as a C string, the result ends at the NUL; the length of 3 is what shows that "b" was
  // encoded too.
  EXPECT_STREQ(r.data(), "a");
  len = 1;
  EXPECT_EQ(encoded(utf8(), QString("xyz"), len), "x");
  // A negative length encodes nothing and is set to 0, while one beyond the end, such as 10 below,
  // is cut to the string's length.
  len = -1;
  EXPECT_EQ(encoded(utf8(), QString("xyz"), len), "");
  EXPECT_EQ(len, 0);
  len = 10;
  EXPECT_EQ(encoded(utf8(), QString("xyz"), len), "xyz");
}

TEST(QUtf8CodecTest, ContentScore)
{
  struct Case
  {
    std::string bytes;
    // A score of -1 rules UTF-8 out, here because of a NUL byte or a broken sequence. A sequence
    // cut off at the very end does not, and a valid four-byte sequence adds nothing.
    int score;
  } cases[] = {
      {"h\xC3\xA9", 4},        {std::string("A\0", 2), -1}, {"\xC3\x41", -1},
      {"\xF0\x9F\x98\x80", 0}, {"\xE2\x82\xAC", 2},         {"ab\xC3", 2},
  };
  for (const Case &c : cases)
    EXPECT_EQ(utf8()->heuristicContentMatch(c.bytes.data(), static_cast<int>(c.bytes.size())), c.score);
}

// Random and truncated input never breaks the decoder, and what it decodes
// encodes and decodes back to the same units.
TEST(QUtf8CodecTest, FuzzedInputRoundTrips)
{
  const std::string valid = "x\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80y";
  std::vector<std::string> inputs = truncations(valid);
  inputs.push_back(valid);
  // The fixed seed makes a failing input come up again on the next run.
  Mutator mutate(12345);
  for (int i = 0; i < 200; i++)
  {
    std::string s = mutate(valid);
    // Cutting at a random place makes some inputs end in the middle of a sequence.
    s.resize(mutate.rng().below(s.size() + 1));
    inputs.push_back(s);
    std::string r(mutate.rng().below(24), '\0');
    // Sets the high bit on a random share of the bytes, so that lead and continuation bytes turn
    // up more often than in evenly spread data.
    for (char &ch : r) ch = static_cast<char>(mutate.rng().byte() | ((mutate.rng().next() & 1) ? 0x80 : 0));
    inputs.push_back(r);
  }
  for (const std::string &in : inputs)
  {
    QString dec = utf8()->toUnicode(in.data(), static_cast<int>(in.size()));
    int len = static_cast<int>(dec.length());
    std::string enc = encoded(utf8(), dec, len);
    // Here len is already the byte count written by encoded(), no longer the number of characters.
    QString again = utf8()->toUnicode(enc.data(), len);
    // Compared with the first decoding and not with the input, because damaged bytes were replaced
    // or dropped there.
    EXPECT_EQ(units(again), units(dec));

    QTextDecoder *d = utf8()->makeDecoder();
    QString pieces;
    for (char ch : in) pieces += d->toUnicode(&ch, 1);
    delete d;
    EXPECT_EQ(units(pieces), units(dec));

    QTextDecoder *u16 = utf16()->makeDecoder();
    QString wide = u16->toUnicode(in.data(), static_cast<int>(in.size()));
    // Each unit takes two bytes, and a byte order mark or an odd last byte yields none, so half
    // the input size is the upper limit.
    EXPECT_LE(wide.length(), in.size() / 2);
    delete u16;
  }
}

// ---------------------------------------------------------------------------
// UTF-16

TEST(QUtf16CodecTest, EncodingWritesTheMarkOncePerEncoder)
{
  int len = 1;
  // One character becomes four bytes: the mark FE FF, then 00 41 in big-endian order. The explicit
  // 4 keeps the NUL, which would otherwise end the text.
  EXPECT_EQ(encoded(utf16(), QString("A"), len), std::string("\xFE\xFF\0A", 4));
  EXPECT_EQ(len, 4);
  QTextEncoder *e = utf16()->makeEncoder();
  len = 1;
  QCString first = e->fromUnicode(QString("A"), len);
  EXPECT_EQ(std::string(first.data(), 4), std::string("\xFE\xFF\0A", 4));
  len = 0; // the whole string is encoded whatever the length says
  // The encoder remembers that it has written the mark, so the second call returns just the two
  // bytes 20 AC.
  QCString second = e->fromUnicode(QString("\xE2\x82\xAC"), len);
  EXPECT_EQ(len, 2);
  EXPECT_EQ(std::string(second.data(), 2), "\x20\xAC");
  delete e;
}

TEST(QUtf16CodecTest, Decoding)
{
  struct Case
  {
    std::string in;
    // Input without a mark is read as big-endian. Only the first mark is removed, a second one is
    // an ordinary character, and an odd byte at the end is ignored.
    std::vector<ushort> out;
  } cases[] = {
      {std::string("\xFF\xFE"
                   "A\0",
                   4),
       {'A'}},
      {std::string("\xFE\xFF\0A", 4), {'A'}},
      {std::string("\0A", 2), {'A'}},
      {"\xFE\xFF\xFE\xFF", {0xFEFF}},
      {std::string("\0A\0", 3), {'A'}},
  };
  for (const Case &c : cases) EXPECT_EQ(units(utf16()->toUnicode(c.in.data(), static_cast<int>(c.in.size()))), c.out);

  // Fed one byte at a time, the decoder has to keep both the half-read unit and the byte order: FF
  // FE selects little-endian, so 42 00 is "B".
  QTextDecoder *d = utf16()->makeDecoder();
  EXPECT_TRUE(d->toUnicode("\xFF", 1).isEmpty());
  EXPECT_TRUE(d->toUnicode("\xFE", 1).isEmpty());
  EXPECT_TRUE(d->toUnicode("B", 1).isEmpty());
  EXPECT_EQ(units(d->toUnicode(std::string("\0", 1).data(), 1)), (std::vector<ushort>{'B'}));
  delete d;

  EXPECT_EQ(utf16()->heuristicContentMatch("\xFF\xFE"
                                           "A\0",
                                           4),
            4);
  // Without a mark, or with just half of one, the score is 0, so UTF-16 is not guessed from the
  // text alone.
  EXPECT_EQ(utf16()->heuristicContentMatch("A\0", 2), 0);
  EXPECT_EQ(utf16()->heuristicContentMatch("\xFF", 1), 0);
}
