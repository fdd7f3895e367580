// The Latin-1 codec and the 8-bit table codecs, reached through the registry.
#include <gtest/gtest.h>

#include <string>

#include "qcodectables.h"
#include "qcstring.h"
#include "qlatincodec.h"
#include "qstring.h"
#include "qtextcodec.h"
#include "testsupport/mutate.h"

namespace
{

// The name must be the codec's own spelling, because name() is compared exactly; aliases such as
// "koi8-ru" have to go to codecForName() directly. A failed EXPECT does not stop the test, hence
// the null check before c is used.
QTextCodec *codec(const char *name)
{
  QTextCodec *c = QTextCodec::codecForName(name);
  EXPECT_NE(nullptr, c) << name;
  if (c)
  {
    EXPECT_STREQ(name, c->name());
  }
  return c;
}

// Returns 0 unless exactly one character comes out, so a lost byte is not mistaken for 0xFFFD, the
// result for an unassigned byte.
ushort decodeByte(QTextCodec *c, uchar b)
{
  char bytes[2] = {(char)b, 0};
  QString s = c->toUnicode(bytes, 1);
  return s.length() == 1 ? s.at(0).unicode() : 0;
}

std::string encode(QTextCodec *c, const QString &s)
{
  // fromUnicode() takes the number of characters in len and writes back the number of bytes
  // produced, which then sizes the result.
  int len = (int)s.length();
  QCString r = c->fromUnicode(s, len);
  return std::string(r.data() ? r.data() : "", (size_t)len);
}

QString chars(std::initializer_list<ushort> codes)
{
  QString s;
  for (ushort u : codes) s += QChar(u);
  return s;
}

TEST(QLatinCodecTest, RegistryHoldsEveryRow)
{
  QTextCodec *latin1 = QTextCodec::codecForMib(4);
  ASSERT_NE(nullptr, latin1);
  EXPECT_STREQ("ISO 8859-1", latin1->name());
  for (int i = 0; i < QCodecTableRowCount; i++)
  {
    const QCodecTableRow &row = unicodevalues[i];
    SCOPED_TRACE(row.name);
    QTextCodec *c = QTextCodec::codecForName(row.name);
    ASSERT_NE(nullptr, c);
    EXPECT_STREQ(row.name, c->name());
    EXPECT_EQ(row.mib, c->mibEnum());
    // A mib of 0 cannot identify a row, so such rows are looked up by name only.
    if (row.mib != 0)
    {
      EXPECT_EQ(c, QTextCodec::codecForMib(row.mib));
    }
  }
}

// The rows that keep older or stricter mappings than today's tables.
TEST(QLatinCodecTest, DecodeTable)
{
  // 0xFFFD means the byte has no character in that codec. Bytes 0x80 to 0x9F differ between rows:
  // ISO 8859-2 passes 0x85 through as 0x0085, while ISO 8859-11 rejects 0x80.
  const struct
  {
    const char *codec;
    uchar byte;
    ushort code;
  } cases[] = {
      {"KOI8-R", 0xC1, 0x0430},       {"KOI8-R", 0x80, 0x2500},       {"KOI8-U", 0xA4, 0x0454},
      {"KOI8-U", 0xBD, 0x0490},       {"CP 1252", 0x80, 0x20AC},      {"CP 1252", 0x81, 0xFFFD},
      {"ISO 8859-7", 0xA4, 0xFFFD},   {"ISO 8859-7", 0xA5, 0xFFFD},   {"ISO 8859-7", 0xAA, 0xFFFD},
      {"ISO 8859-7", 0xA1, 0x2018},   {"ISO 8859-8-I", 0xAF, 0x203E}, {"ISO 8859-8-I", 0xFD, 0xFFFD},
      {"ISO 8859-8-I", 0xFE, 0xFFFD}, {"ISO 8859-8-I", 0xE0, 0x05D0}, {"ISO 8859-11", 0x80, 0xFFFD},
      {"ISO 8859-11", 0xA0, 0xFFFD},  {"ISO 8859-11", 0xA1, 0x0E01},  {"ISO 8859-11", 0xDF, 0x0E3F},
      {"ISO 8859-11", 0xFC, 0xFFFD},  {"ISO 8859-2", 0x85, 0x0085},   {"ISO 8859-2", 0xB1, 0x0105},
      {"ISO 8859-15", 0xA4, 0x20AC},  {"ISO 8859-1", 0xE9, 0x00E9},   {"ISO 8859-1", 0x41, 0x0041},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(std::string(c.codec) + " byte " + std::to_string(c.byte));
    EXPECT_EQ(c.code, decodeByte(codec(c.codec), c.byte));
  }
}

// Every assigned byte decodes to its character and encodes back to itself;
// characters without a byte encode to '?'.
TEST(QLatinCodecTest, RoundTripsAndUnmappable)
{
  for (int i = 0; i < QCodecTableRowCount; i++)
  {
    QTextCodec *c = QTextCodec::codecForName(unicodevalues[i].name);
    ASSERT_NE(nullptr, c);
    SCOPED_TRACE(c->name());
    std::string bytes;
    // Starts at 1 because a NUL would end the decoding early. The table holds only the upper half,
    // so byte 0xC1 is found at values[0x41]; bytes below 0x80 are assigned in every row.
    for (int b = 1; b < 256; b++)
    {
      if (b < 0x80 || unicodevalues[i].values[b - 0x80] != 0xFFFD) bytes += (char)b;
    }
    QString text = c->toUnicode(bytes.c_str(), (int)bytes.size());
    ASSERT_EQ(bytes.size(), text.length());
    EXPECT_EQ(bytes, encode(c, text));
    // 0xFFFD fills the unassigned table slots, so a reverse map that took it over would encode it
    // to one of those bytes instead of '?'.
    EXPECT_EQ("??", encode(c, chars({0xFFFD, 0xFFFF})));
  }
  QTextCodec *koi8 = codec("KOI8-R");
  // Fixed values catch a mistake that both directions share, which a round trip would let through.
  EXPECT_EQ("\xC1", encode(koi8, chars({0x0430})));
  EXPECT_EQ("?", encode(koi8, chars({0x00E9})));
  QTextCodec *latin1 = codec("ISO 8859-1");
  EXPECT_EQ("?\xFF", encode(latin1, chars({0x0100, 0x00FF})));
}

// The reverse map is shared by all table codecs; a map left larger by one
// codec must not let another encode characters it does not have.
TEST(QLatinCodecTest, AlternatingEncoders)
{
  QTextCodec *latin2 = codec("ISO 8859-2");
  QTextCodec *cyrillic = codec("ISO 8859-5");
  QTextCodec *koi8 = codec("KOI8-R");
  // 0x0105 exists only in ISO 8859-2, 0x2500 only in KOI8-R, 0x0410 in both Cyrillic codecs and
  // 'a' in all three, so each encoder gives a different pattern of '?'.
  const QString sample = chars({0x0105, 0x0410, 0x2500, 'a'});
  // The second round makes ISO 8859-2 encode straight after KOI8-R, whose characters reach up to
  // 0x2500 and beyond.
  for (int round = 0; round < 2; round++)
  {
    EXPECT_EQ("\xB1??a", encode(latin2, sample));
    EXPECT_EQ("?\xB0?a", encode(cyrillic, sample));
    // The literal is split because "\x80a" would be read as one longer hex escape.
    EXPECT_EQ("?\xE1\x80"
              "a",
              encode(koi8, sample));
  }
  EXPECT_EQ("\xB1??a", encode(latin2, sample));
}

TEST(QLatinCodecTest, LengthsAndNul)
{
  const char bytes[] = {'A', 0, 'B'};
  for (const char *name : {"ISO 8859-1", "KOI8-R", "CP 1251"})
  {
    SCOPED_TRACE(name);
    QTextCodec *c = codec(name);
    QString s = c->toUnicode(bytes, 3);
    // Decoding stops at the NUL even though the given length covers the 'B' after it.
    EXPECT_EQ(1u, s.length());
    EXPECT_TRUE(c->toUnicode(bytes, 0).isNull());
    EXPECT_TRUE(c->toUnicode("abc", -1).isNull());
    // On input len limits the characters encoded, and a negative value means the whole string. On
    // return it holds the count really used: 2 stays 2, while -1 and 10 both become 3.
    int len = 2;
    EXPECT_EQ("ab", std::string(c->fromUnicode(QString("abc"), len).data()));
    EXPECT_EQ(2, len);
    len = -1;
    EXPECT_EQ("abc", std::string(c->fromUnicode(QString("abc"), len).data()));
    EXPECT_EQ(3, len);
    len = 10;
    c->fromUnicode(QString("abc"), len);
    EXPECT_EQ(3, len);
  }
}

TEST(QLatinCodecTest, Scores)
{
  QTextCodec *latin1 = codec("ISO 8859-1");
  QTextCodec *cp1252 = codec("CP 1252");
  QTextCodec *koi8r = codec("KOI8-R");
  QTextCodec *koi8u = codec("KOI8-U");
  QTextCodec *thai = codec("ISO 8859-11");
  // One byte the codec rules out makes the whole match -1, whatever surrounds it. Otherwise the
  // score may stay below the byte count, as with 2 for the four bytes further down.
  EXPECT_EQ(-1, latin1->heuristicContentMatch("a\x85"
                                              "b",
                                              3));
  EXPECT_EQ(3, latin1->heuristicContentMatch("ab\n", 3));
  EXPECT_EQ(2, latin1->heuristicContentMatch("a\x01\xE9"
                                             "b",
                                             4));
  // The scan ends at the NUL, so only the 'a' scores. Empty or null input gives -1 rather than 0.
  EXPECT_EQ(1, latin1->heuristicContentMatch("a\0b", 3));
  EXPECT_EQ(-1, latin1->heuristicContentMatch("ab", 0));
  EXPECT_EQ(-1, latin1->heuristicContentMatch(0, 3));
  EXPECT_EQ(-1, cp1252->heuristicContentMatch("a\x81", 2));
  EXPECT_EQ(2, cp1252->heuristicContentMatch("a\x80\t", 3));
  EXPECT_EQ(-1, thai->heuristicContentMatch("\xA0", 1));

  EXPECT_EQ(4, koi8r->heuristicNameMatch("koi8-ru"));
  EXPECT_EQ(4, koi8r->heuristicNameMatch("koi8-1"));
  // KOI8-U has to refuse this name so that the lookup below settles on KOI8-R.
  EXPECT_EQ(-1, koi8u->heuristicNameMatch("koi8-ru"));
  EXPECT_EQ(koi8r, QTextCodec::codecForName("koi8-ru"));
  EXPECT_EQ(koi8r, QTextCodec::codecForName("KOI8-R"));
  EXPECT_EQ(thai, QTextCodec::codecForName("tis-620"));
  EXPECT_EQ(thai, QTextCodec::codecForName("tis620-0"));
  // The upper-case spelling scores 0 here, although the lower-case ones above resolve to this
  // codec through the registry.
  EXPECT_EQ(0, thai->heuristicNameMatch("TIS-620"));
  EXPECT_EQ(QTextCodec::codecForName("CP 1251"), QTextCodec::codecForName("cp1251"));
}

TEST(QLatinCodecTest, RandomBytesDecodeSafely)
{
  // The fixed seed makes a failure repeatable.
  Rng rng(12345);
  std::string bytes;
  for (int i = 0; i < 4096; i++) bytes += (char)(1 + rng.below(255)); // no NUL: the length is the count
  for (int i = 0; i < QCodecTableRowCount; i++)
  {
    QTextCodec *c = QTextCodec::codecForName(unicodevalues[i].name);
    ASSERT_NE(nullptr, c);
    // 5000 exceeds the data, so decoding must stop at the terminator that c_str() supplies, giving
    // 4096 characters. Unassigned bytes still yield one character each, which keeps the length
    // equal to the byte count.
    for (int cut : {0, 1, 7, 4095, 4096, 5000})
    {
      QString s = c->toUnicode(bytes.c_str(), cut);
      EXPECT_EQ((uint)std::min(cut, 4096), s.length());
      EXPECT_GE(c->heuristicContentMatch(bytes.c_str(), cut), -1);
    }
  }
}

// Runs last: deleting the registry releases the shared reverse map with
// its owner, and a registry built afterwards encodes correctly again.
TEST(QLatinCodecTest, ZzRegistryRebuiltAfterDelete)
{
  // Encoding first makes sure the shared reverse map is in use before the registry is deleted.
  EXPECT_EQ("\xE1", encode(codec("KOI8-R"), chars({0x0410})));
  // Codec pointers obtained earlier are dangling from here on, so each check below asks the
  // registry again.
  QTextCodec::deleteAllCodecs();
  // A different codec encodes first: entries left over from KOI8-R would turn 0x0410 into 0xE1
  // instead of '?'.
  EXPECT_EQ("?\xB1", encode(codec("ISO 8859-2"), chars({0x0410, 0x0105})));
  EXPECT_EQ("\xE1", encode(codec("KOI8-R"), chars({0x0410})));
}

} // namespace
