/*
 * Loads charmap descriptions from memory through QTextCodec::loadCharmap() and checks the codec
 * that results, in both directions and through a stateful decoder. load() builds the codec, while
 * decode() and encode() turn its answers into standard strings that can be compared. The first
 * tests use small handwritten descriptions, and the last damages one in many ways, with
 * hasCharmapLine() as a second opinion on whether a codec must come out. A loaded codec stays
 * registered with QTextCodec and is not deleted here; its destructor reports a warning.
 */
#include "qcharmapcodec.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "qbuffer.h"
#include "qtextstream.h"
#include "testsupport/tempdir.h"
#include "qtools/warncapture.h"
#include "testsupport/mutate.h"

namespace
{

// Gives null when the description never begins a map. The buffer lives only for this call, so the
// codec must have taken all it needs by the time loadCharmap() returns.
QTextCodec *load(const std::string &text)
{
  QByteArray a;
  a.duplicate(text.data(), static_cast<uint>(text.size()));
  QBuffer buf(a);
  buf.open(DevRead);
  return QTextCodec::loadCharmap(&buf);
}

std::u16string decode(QTextCodec *c, const std::string &bytes)
{
  QString s = c->toUnicode(bytes.data(), static_cast<int>(bytes.size()));
  std::u16string u;
  for (uint i = 0; i < s.length(); i++) u += static_cast<char16_t>(s.at(i).unicode());
  return u;
}

// fromUnicode() takes the character count in len and puts the byte count there. That count omits
// the NULs written for U+0000, so they are added back: for E9 00 E9 it is 2, plus 1 NUL, giving a
// 3-byte string.
std::string encode(QTextCodec *c, const std::u16string &text, int *lenOut = 0)
{
  QString s;
  for (char16_t ch : text) s += QChar(static_cast<ushort>(ch));
  int len = static_cast<int>(s.length());
  QCString r = c->fromUnicode(s, len);
  if (lenOut) *lenOut = len;
  // The bytes up to the count, NULs for U+0000 included.
  size_t nuls = 0;
  for (char16_t ch : text) nuls += ch == 0;
  return std::string(r.data(), static_cast<size_t>(len) + nuls);
}

// Entries outside the CHARMAP section must leave no trace, so bytes 0x43 and 0x44 stay unmapped.
// U+0041 is given twice, which makes both 0x41 and 0x5a decode to it.
const char *const mySet = "<code_set_name> MYSET \n"
                          "% a comment before the map\n"
                          "<U0043> \\x43\n" // before CHARMAP: ignored
                          "CHARMAP\n"
                          "<U0041> \\x41 LATIN CAPITAL LETTER A\n"
                          "<U00E9> \\xe9\n"
                          "<U00000041> \\x5a\n" // leading zeros: still U+0041
                          "<U10000> \\x60\n"    // above U+FFFF: ignored
                          "no code point \\x61\n"
                          "END CHARMAP\n"
                          "<U0044> \\x44\n";

} // namespace

TEST(QCharmapCodecTest, SingleByteMap)
{
  QTextCodec *c = load(mySet);
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->name(), "MYSET");
  EXPECT_EQ(c->mibEnum(), 0);
  EXPECT_EQ(c->heuristicContentMatch("A", 1), 0);
  EXPECT_EQ(decode(c, "\x41\xe9\x42"), u"\u0041\u00e9\ufffd");
  // The length 6 is needed because the literal holds a NUL. Only 0x5a is mapped; the other five
  // bytes each become U+FFFD.
  EXPECT_EQ(decode(c, std::string("\x5a\0\x60\x61\x43\x44", 6)), u"\u0041\ufffd\ufffd\ufffd\ufffd\ufffd");
  int len = 0;
  EXPECT_EQ(encode(c, u"\u00e9B", &len), "\xe9?");
  EXPECT_EQ(len, 2);
  // U+0041 was mapped twice; the later byte wins for encoding.
  EXPECT_EQ(encode(c, u"A"), "\x5a");
  // U+0000 writes a NUL that the count leaves out.
  EXPECT_EQ(encode(c, std::u16string(u"\u00e9\0\u00e9", 3), &len), std::string("\xe9\0\xe9", 3));
  EXPECT_EQ(len, 2);
}

TEST(QCharmapCodecTest, MultiByteSequences)
{
  QTextCodec *c = load("<code_set_name> MB\n"
                       "CHARMAP\n"
                       "<U0041> \\x41\n"
                       "<U3042> \\x82\\xa0\n"
                       "<U3044> \\x82\\xa2\\x01\n"
                       "<U4E00> \\x88\\x9f\n" // E is no decimal digit: ignored
                       "END CHARMAP\n");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(decode(c, "\x82\xa0"), u"\u3042");
  // A lead byte at the end of the input yields no character, not even U+FFFD.
  EXPECT_EQ(decode(c, "A\x82\xa0\x82"), u"A\u3042");
  // 0x82 0x41 begins like a sequence but matches none, so the pair becomes one U+FFFD; the 0x41 is
  // not decoded again as A.
  EXPECT_EQ(decode(c, "\x82\xa2\x01\x82\x41"), u"\u3044\ufffd");
  EXPECT_EQ(decode(c, "\x88\x9f"), u"\ufffd\ufffd");
  // The literal is split so that the A is not read as a third hex digit of \xa0.
  EXPECT_EQ(encode(c, u"\u3042A\u3044\u4e00"), "\x82\xa0"
                                               "A"
                                               "\x82\xa2\x01"
                                               "?");

  // The decoder keeps its place between calls.
  QTextDecoder *d = c->makeDecoder();
  QString first = d->toUnicode("A\x82", 2);
  QString second = d->toUnicode("\xa0", 1);
  EXPECT_EQ(first.length(), 1u);
  ASSERT_EQ(second.length(), 1u);
  EXPECT_EQ(second.at(0).unicode(), 0x3042);
  delete d;

  // A text stream reading through the codec decodes the sequences.
  QByteArray a;
  a.duplicate("\x82\xa0"
              "A\x82\xa0",
              5);
  QBuffer buf(a);
  buf.open(DevRead);
  QTextStream t(&buf);
  t.setCodec(c);
  QChar ch;
  t >> ch;
  EXPECT_EQ(ch.unicode(), 0x3042);
  QString rest = t.read();
  ASSERT_EQ(rest.length(), 2u);
  EXPECT_EQ(rest.at(0).unicode(), 'A');
  EXPECT_EQ(rest.at(1).unicode(), 0x3042);
}

TEST(QCharmapCodecTest, EscapeCommentAndAliases)
{
  QTextCodec *c = load("<code_set_name>\tOTHERSET\n"
                       "<escape_char> /\n"
                       "<comment_char> #\n"
                       "# alias latin-x\n"
                       "% alias not-an-alias\n"
                       "charmap\n"
                       "<U0041> /d65\n"
                       "<U0042> /102\n"
                       "<U0043> /x143\n" // taken modulo 256
                       "end charmap\n");
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->name(), "OTHERSET");
  // Decimal 65 is A, octal 102 is 66 for B, and hex 143 is 323, which less 256 is 67 for C.
  EXPECT_EQ(decode(c, "ABC"), u"ABC");
  EXPECT_EQ(c->heuristicNameMatch("latin-x"), 6);
  EXPECT_EQ(c->heuristicNameMatch("not-an-alias"), 0);
  EXPECT_EQ(QTextCodec::codecForName("latin-x"), c);
}

TEST(QCharmapCodecTest, LoadFailures)
{
  WarnCapture w;
  // The loader discards its unfinished codec when no map was begun, and the destructor's warning
  // is the visible sign of it.
  EXPECT_EQ(load("<code_set_name> NOMAP\n<U0041> \\x41\n"), nullptr);
  ASSERT_EQ(WarnCapture::messages().size(), 1u);
  EXPECT_EQ(WarnCapture::messages()[0], "QTextCodec::~QTextCodec() called by application");
  EXPECT_EQ(QTextCodec::codecForName("NOMAP"), nullptr);

  EXPECT_EQ(QTextCodec::loadCharmapFile("/nonexistent/charmap"), nullptr);
  TempDir dir;
  std::string path = dir.write("set.cm", "<code_set_name> FILESET\nCHARMAP\n<U0416> \\xb6\nEND CHARMAP\n");
  QTextCodec *c = QTextCodec::loadCharmapFile(QString(path.c_str()));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(decode(c, "\xb6"), u"\u0416");
}

// Whether the description has a map: the reader takes lines in pieces of
// at most 99 bytes, and a piece beginning with "CHARMAP" (in any case)
// before one beginning with "END CHARMAP" starts it.
bool hasCharmapLine(const std::string &text)
{
  // word must be in upper case. A piece shorter than word gives a shorter head and so never
  // matches.
  auto startsWith = [](const std::string &piece, const char *word) {
    std::string head = piece.substr(0, strlen(word));
    for (char &ch : head) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    return head == word;
  };
  for (size_t pos = 0; pos < text.size();)
  {
    size_t n = 0;
    // n also steps over the newline, so the piece includes it. A run of 150 x with more text is
    // cut after 99 bytes, and the rest counts as a new piece, even if it happens to begin with
    // CHARMAP.
    while (n < 99 && pos + n < text.size() && text[pos + n++] != '\n')
    {
    }
    std::string piece = text.substr(pos, n);
    pos += n;
    if (startsWith(piece, "CHARMAP")) return true;
    if (startsWith(piece, "END CHARMAP")) return false;
  }
  return false;
}

// Damaged descriptions: a codec exactly when a map was begun, and every
// codec decodes the same text alike at once and byte by byte (where the
// decoder drops what maps to U+0000).
TEST(QCharmapCodecTest, MalformedDescriptionsAreSkipped)
{
  const std::string seed = std::string("<code_set_name> FUZZ\n<escape_char> \\\nCHARMAP\n") +
                           "<U0041> \\x41\n<U3042> \\x82\\xa0\\x01\\x02\\x03\\x04\\x05\\x06\\x07\\x08\n" +
                           std::string(150, 'x') + "<U0042> \\d66\n<U99999999999999> \\777\nEND CHARMAP\n";
  std::vector<std::string> inputs = truncations(seed, 5);
  for (const std::string &m : Mutator(99).maxEdits(3).copies(seed, 300)) inputs.push_back(m);
  const std::string bytes("\x82\xa0\x41\x00\x42\x82\x01\x82", 8);
  int codecs = 0;
  for (const std::string &text : inputs)
  {
    WarnCapture w; // descriptions without a map are deleted with a warning
    QTextCodec *c = load(text);
    ASSERT_EQ(c != nullptr, hasCharmapLine(text)) << text;
    if (!c) continue;
    codecs++;
    std::u16string whole = decode(c, bytes);
    EXPECT_LE(whole.size(), bytes.size());
    QTextDecoder *d = c->makeDecoder();
    std::u16string pieces;
    for (char ch : bytes)
    {
      QString part = d->toUnicode(&ch, 1);
      for (uint i = 0; i < part.length(); i++) pieces += static_cast<char16_t>(part.at(i).unicode());
    }
    delete d;
    std::u16string wholeWithoutNul;
    for (char16_t ch : whole)
      if (ch != 0) wholeWithoutNul += ch;
    std::u16string piecesWithoutNul;
    for (char16_t ch : pieces)
      if (ch != 0) piecesWithoutNul += ch;
    EXPECT_EQ(piecesWithoutNul, wholeWithoutNul) << text;
    int len = 0;
    encode(c, u"A\u3042\u00ff", &len);
    // Three characters at no more than eight bytes each, though the seed spells ten bytes for
    // U+3042.
    EXPECT_LE(len, 3 * 8);
  }
  // Guards against a loop that passes because no input produced a codec.
  EXPECT_GT(codecs, 0);
}
