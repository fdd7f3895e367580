/*
 * Drives QTextStream through small tables of cases and compares the exact bytes, characters or
 * leftover input with the expected result. Write tests hand a lambda to a helper that runs it on a
 * stream over a memory buffer, while read tests build a buffer from bytes and often read the rest
 * to see where parsing stopped. Other tests put streams over strings, byte arrays and a C file, or
 * use none at all. Cases that depend on the locale set LANG first, since the process-wide value
 * affects decoding, and warnings are compared as an ordered list.
 */
#include "qtextstream.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>

#include <functional>
#include <string>
#include <vector>

#include "qbuffer.h"
#include "qtextcodec.h"
#include "qtools/bytearrays.h"
#include "qtools/utf16units.h"
#include "qtools/warncapture.h"
#include "testsupport/mutate.h"

namespace
{

// Appends one UTF-16 unit at a time, so characters above 0xff such as U+0416 survive, which a
// plain char literal could not hold.
QString stringOf(const std::u16string &u)
{
  QString s;
  for (char16_t c : u) s += QChar(static_cast<ushort>(c));
  return s;
}

// Bytes a stream in `enc` writes to a buffer device.
std::string writeWith(QTextStream::Encoding enc, const std::function<void(QTextStream &)> &write)
{
  QBuffer buf;
  buf.open(DevWrite);
  {
    // The inner scope ends the stream's life before the buffer is read, so the result doesn't
    // depend on a live stream having passed everything on.
    QTextStream t(&buf);
    t.setEncoding(enc);
    write(t);
  }
  return bytesOf(buf.buffer());
}

// Latin1 gives one byte per character and no byte order mark, so expected texts can be written as
// plain literals.
std::string formatted(const std::function<void(QTextStream &)> &write) { return writeWith(QTextStream::Latin1, write); }

// A read-only buffer over `bytes`, kept alive beside the stream reading it.
struct Source
{
  // The stream keeps a pointer to `buf`, so a Source has to be declared before its stream; locals
  // are destroyed in reverse order and the stream then goes first.
  explicit Source(const std::string &bytes) : buf(arrayOf(bytes)) { buf.open(DevRead); }
  QBuffer buf;
};

// Pins LANG for one test and restores it afterwards.
class LangGuard
{
public:
  // A null `lang` means that LANG is removed from the environment, which is a different case from
  // an empty value.
  explicit LangGuard(const char *lang)
  {
    const char *old = getenv("LANG");
    m_had = old != nullptr;
    // The text is copied before LANG changes, because the pointer from getenv may no longer be
    // valid after setenv or unsetenv.
    if (old) m_old = old;
    if (lang)
      setenv("LANG", lang, 1);
    else
      unsetenv("LANG");
    // Comes after the change to the environment, so that a locale codec chosen under the old LANG
    // isn't used for the new one. The destructor keeps the same order.
    QTextCodec::resetLocale();
  }
  ~LangGuard()
  {
    if (m_had)
      setenv("LANG", m_old.c_str(), 1);
    else
      unsetenv("LANG");
    QTextCodec::resetLocale();
  }

private:
  // Tells an unset LANG from an empty one; `m_old` is empty in both cases, yet only the first must
  // be restored with unsetenv.
  bool m_had = false;
  std::string m_old;
};

} // namespace

// ---- encodings -------------------------------------------------------------------

TEST(QTextStreamTest, WritesInEachEncoding)
{
  // U+00E9 is one byte, e9, in Latin-1 and two in UTF-8: its bits 00011 101001 become c3 a9.
  const QString e9(QChar(static_cast<ushort>(0xe9)));
  // U+0416 lies outside Latin-1, so the last case expects '?' in its place while the two e9
  // characters after it come through.
  const QString zhe(QChar(static_cast<ushort>(0x416)));
  struct Case
  {
    QTextStream::Encoding enc;
    std::function<void(QTextStream &)> write;
    // Values with a zero byte are built with an explicit length, as the constructor would
    // otherwise stop at the first NUL. The reversed ones split the literal after \xfe because 'A'
    // is a hex digit and would be taken into the escape.
    std::string bytes;
  } cases[] = {
      {QTextStream::Unicode, [](QTextStream &t) { t << QString("A"); }, std::string("\xfe\xff\0A", 4)},
      {QTextStream::UnicodeNetworkOrder, [](QTextStream &t) { t << "A"; }, std::string("\xfe\xff\0A", 4)},
      {QTextStream::UnicodeReverse, [](QTextStream &t) { t << QString("A"); },
       std::string("\xff\xfe"
                   "A\0",
                   4)},
      {QTextStream::UnicodeReverse, [](QTextStream &t) { t << "AB"; },
       std::string("\xff\xfe"
                   "A\0B\0",
                   6)},
      {QTextStream::RawUnicode, [](QTextStream &t) { t << QString("A"); }, std::string("\0A", 2)},
      // The mark goes out once, before the first character of any kind.
      {QTextStream::Unicode, [](QTextStream &t) { t << 'x' << "y"; }, std::string("\xfe\xff\0x\0y", 6)},
      // 8-bit text is Latin-1: UTF-8 bytes are encoded a second time.
      {QTextStream::UnicodeUTF8, [](QTextStream &t) { t << "\xc3\xa9"; }, "\xc3\x83\xc2\xa9"},
      {QTextStream::UnicodeUTF8, [&](QTextStream &t) { t << e9; }, "\xc3\xa9"},
      {QTextStream::Latin1, [&](QTextStream &t) { t << zhe << e9 << "\xe9"; }, "?\xe9\xe9"},
  };
  // The index goes into the failure message because the lambda in a case has no readable form.
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++)
  {
    EXPECT_EQ(writeWith(cases[i].enc, cases[i].write), cases[i].bytes) << "case " << i;
  }
}

TEST(QTextStreamTest, ByteOrderMarkSniffedOnFirstRead)
{
  // Little-endian "AB" behind its mark: ff fe, 41 00, 42 00.
  const std::string le("\xff\xfe"
                       "A\0B\0",
                       6);
  struct Case
  {
    const char *lang;
    QTextStream::Encoding enc;
    std::string bytes;
    // With Latin1 the mark isn't looked for, so its two bytes come back as U+00FF and U+00FE and
    // the zero bytes stay as characters. With LANG unset, c3 a9 is read as two Latin-1 characters;
    // under pl_PL, b1 is U+0105.
    std::u16string text;
  } cases[] = {
      // Whatever the locale says, a UTF-16 mark switches the stream.
      {"C.UTF-8", QTextStream::Locale, le, u"AB"},
      {nullptr, QTextStream::Locale, le, u"AB"},
      {"pl_PL", QTextStream::Locale, std::string("\xfe\xff\0A\0B", 6), u"AB"},
      {"C.UTF-8", QTextStream::UnicodeUTF8, std::string("\xfe\xff\0A", 4), u"A"},
      {"C.UTF-8", QTextStream::Latin1, le,
       std::u16string(u"\u00ff\u00fe"
                      "A\0B\0",
                      6)},
      // A UTF-8 mark is not removed.
      {"C.UTF-8", QTextStream::UnicodeUTF8,
       "\xef\xbb\xbf"
       "a",
       u"\ufeffa"},
      // No mark: the first byte is decoded first, in the locale's encoding.
      {"C.UTF-8", QTextStream::Locale, "h\xc3\xa9!", u"h\u00e9!"},
      {"C.UTF-8", QTextStream::Locale, "\xc3\xa9", u"\u00e9"},
      {nullptr, QTextStream::Locale, "h\xc3\xa9", u"h\u00c3\u00a9"},
      {"pl_PL", QTextStream::Locale, "\xb1x", u"\u0105x"},
      {"C.UTF-8", QTextStream::Locale, "x", u"x"},
      // Unicode without a mark reads high byte first; reversed, low byte first.
      {"C.UTF-8", QTextStream::Unicode, std::string("\0A\x04\x16", 4), u"A\u0416"},
      {"C.UTF-8", QTextStream::UnicodeReverse, std::string("A\0\x16\x04", 4), u"A\u0416"},
      // An odd byte at the end is dropped.
      {"C.UTF-8", QTextStream::RawUnicode, std::string("\0A\0", 3), u"A"},
  };
  for (const Case &c : cases)
  {
    // Set before the stream exists, so both its construction and setEncoding see this locale.
    LangGuard lang(c.lang);
    Source src(c.bytes);
    QTextStream t(&src.buf);
    t.setEncoding(c.enc);
    EXPECT_EQ(unitsOf(t.read()), c.text) << (c.lang ? c.lang : "(unset)") << " encoding " << c.enc;
  }
}

TEST(QTextStreamTest, ReadsCharacterByCharacterAfterTheMark)
{
  // No encoding is set here, so the stream's default has to recognise the mark on the very first
  // `>>`, not just in read().
  LangGuard lang("C.UTF-8");
  Source src(std::string("\xff\xfe"
                         "a\0\n\0b\0",
                         8));
  QTextStream t(&src.buf);
  QChar c;
  t >> c;
  EXPECT_EQ(c.unicode(), 'a');
  // Only the newline is left of the first line once 'a' has been taken, so the result is empty.
  // The line "b" has no newline and is still returned.
  EXPECT_EQ(unitsOf(t.readLine()), u"");
  EXPECT_EQ(unitsOf(t.readLine()), u"b");
  EXPECT_TRUE(t.readLine().isNull());
  t >> c;
  // At the end of input, extraction into a QChar stores QEOF, which is how a caller reading single
  // characters notices the end.
  EXPECT_EQ(c, QEOF);
}

TEST(QTextStreamTest, MultiByteTextReadWhole)
{
  // Longer than one 512-character chunk, with characters of two bytes: each
  // chunk must still deliver 512 characters or the rest of the text is lost.
  LangGuard lang("C.UTF-8");
  std::string bytes;
  std::u16string text;
  // Every third character is the one-byte 'z' and the others take two bytes, giving 500 + 2 * 1000
  // = 2500 bytes for 1500 characters. Byte and character counts therefore drift apart, and a chunk
  // measured in bytes would show up as lost text.
  for (int i = 0; i < 1500; i++)
  {
    bytes += (i % 3) ? "\xd0\x96" : "z";
    text += (i % 3) ? u'\u0416' : u'z';
  }
  Source src(bytes);
  QTextStream t(&src.buf);
  t.setEncoding(QTextStream::UnicodeUTF8);
  EXPECT_EQ(unitsOf(t.read()), text);
}

TEST(QTextStreamTest, LinesAndWholeText)
{
  struct Case
  {
    std::string bytes;
    // An empty string stands for a blank line and null for the end of input. A carriage return is
    // removed before a newline but kept inside a line, as in "a\rb". A final newline doesn't start
    // another line.
    std::vector<const char *> lines; // null for the final null string
  } lineCases[] = {
      {"x\n\ny", {"x", "", "y", nullptr}},
      {"a\r\nb", {"a", "b", nullptr}},
      {"a\rb\n", {"a\rb", nullptr}},
      {"", {nullptr}},
  };
  for (const Case &c : lineCases)
  {
    Source src(c.bytes);
    QTextStream t(&src.buf);
    t.setEncoding(QTextStream::Latin1);
    for (const char *expect : c.lines)
    {
      QString line = t.readLine();
      if (!expect)
      {
        EXPECT_TRUE(line.isNull()) << c.bytes;
      }
      else
      {
        // Checked apart from the text, since a blank line must not look like the end to a loop
        // that stops on a null string.
        EXPECT_FALSE(line.isNull()) << c.bytes;
        EXPECT_STREQ(line.latin1(), expect) << c.bytes;
      }
    }
  }

  struct ReadCase
  {
    std::string bytes;
    // The long cases sit on the 512-character chunk border. With 511 x's the '\r' is the last
    // character of one chunk and '\n' the first of the next, and the pair must still become one
    // '\n'. With 512 x's a lone '\r' starts the second chunk and is dropped as the last character
    // of the text.
    std::string text;
  } readCases[] = {
      {"a\r\nb\rc\r", "a\nb\rc"},
      {std::string(511, 'x') + "\r\n" + "y", std::string(511, 'x') + "\ny"},
      {std::string(512, 'x') + "\r", std::string(512, 'x')},
  };
  for (const ReadCase &c : readCases)
  {
    Source src(c.bytes);
    QTextStream t(&src.buf);
    t.setEncoding(QTextStream::Latin1);
    QString s = t.read();
    EXPECT_EQ(std::string(s.latin1()), c.text);
  }
  Source empty("");
  QTextStream t(&empty.buf);
  // No input at all gives a null string, not merely an empty one.
  EXPECT_TRUE(t.read().isNull());
}

// ---- streams over a QString --------------------------------------------------------

TEST(QTextStreamTest, StringTargetKeepsCharacters)
{
  QString s;
  {
    QTextOStream t(&s);
    t.setEncoding(QTextStream::Latin1); // ignored: a string stream stays raw
    // If Latin1 took effect, U+0416 would turn into '?'. The 7 is formatted as a decimal digit,
    // not stored as character code 7.
    t << "ab" << QChar(static_cast<ushort>(0x416)) << 7;
  }
  EXPECT_EQ(unitsOf(s), u"ab\u04167");

  QString in = stringOf(u"\u00ff\u0416 w");
  QTextStream r(&in, DevRead);
  QChar c;
  r >> c;
  EXPECT_EQ(c.unicode(), 0xff);
  r >> c;
  EXPECT_EQ(c.unicode(), 0x416);
  QString word;
  // Reading a word skips the space before it, whereas the QChar reads around it take whatever
  // comes next.
  r >> word;
  EXPECT_EQ(unitsOf(word), u"w");
  r >> c;
  EXPECT_EQ(c, QEOF);

  // Appending continues after the text.
  QString app("x");
  {
    QTextStream a(app, DevWrite | DevAppend);
    a << "yz";
  }
  EXPECT_EQ(unitsOf(app), u"xyz");
}

TEST(QTextStreamTest, StringBufferDevice)
{
  QString s = stringOf(u"A\u0416");
  QStringBuffer b(&s);
  // Has to exist before the first failing call, because the list compared below includes the
  // warning for reading an unopened buffer.
  WarnCapture w;
  char buf[8];
  EXPECT_EQ(b.readBlock(buf, 2), -1);
  ASSERT_TRUE(b.open(DevReadWrite));
  // The device shows the string as bytes, two per character with the high byte first, so two
  // characters have size 4.
  EXPECT_EQ(b.size(), 4u);
  // Asking for more than is left gives a short count; only a read that starts at the end fails
  // with -1.
  EXPECT_EQ(b.readBlock(buf, 8), 4);
  EXPECT_EQ(std::string(buf, 4), std::string("\0A\x04\x16", 4));
  EXPECT_EQ(b.readBlock(buf, 1), -1);
  EXPECT_EQ(b.status(), DevReadError);
  // Pushing back moves the position from 4 to 3, as the next check shows.
  EXPECT_EQ(b.ungetch('x'), 'x');
  EXPECT_EQ(b.at(), 3);
  // The position equal to the size is refused here, and the position stays where it was.
  EXPECT_FALSE(b.at(4));
  ASSERT_TRUE(b.at(2));
  // A single byte is half a character, so it is refused with the odd-length warning. The position
  // stays at 2, which is why the next getch returns 04, the high byte of U+0416.
  EXPECT_EQ(b.putch('x'), -1);
  // Also moves the position to 3, setting up the odd-index failure in the next write.
  EXPECT_EQ(b.getch(), 0x04);
  EXPECT_EQ(b.writeBlock("\0B", 2), -1); // odd position
  ASSERT_TRUE(b.at(2));
  // Starts at byte 2, so the first pair replaces U+0416 with 'B' and the second extends the string
  // with 'C'.
  EXPECT_EQ(b.writeBlock(std::string("\0B\0C", 4).data(), 4), 4);
  EXPECT_EQ(unitsOf(s), u"ABC");
  std::vector<std::string> expect = {
      "QStringBuffer::readBlock: Buffer not open",
      "QStringBuffer::at: Index 4 out of range",
      "QStringBuffer::writeBlock: non-even length - non Unicode",
      "QStringBuffer::writeBlock: non-even index - non Unicode",
  };
  EXPECT_EQ(WarnCapture::messages(), expect);

  // The string is shared with a copy taken before the write: the copy stays.
  QString copy = s;
  ASSERT_TRUE(b.at(0));
  EXPECT_EQ(b.writeBlock(std::string("\0Z", 2).data(), 2), 2);
  EXPECT_EQ(unitsOf(s), u"ZBC");
  EXPECT_EQ(unitsOf(copy), u"ABC");
}

// ---- formatted output --------------------------------------------------------------

TEST(QTextStreamTest, FormattedOutput)
{
  using T = QTextStream;
  struct Case
  {
    // Runs on a stream of its own, so flags, width and fill set in one case can't reach the next.
    std::function<void(QTextStream &)> write;
    // Negative numbers in other bases show two's complement bits. A short gives 16 binary digits
    // and an int 32, but hex output of the int -1 has 16 f's, which is 64 bits. The LONG_MIN and
    // ULONG_MAX texts need a 64-bit long.
    const char *text;
  } cases[] = {
      {[](T &t) { t << 255; }, "255"},
      {[](T &t) { t << hex << 255; }, "ff"},
      {[](T &t) {
         t.setf(T::prefixbase | T::capitals);
         t << hex << 255;
       },
       "0XFF"},
      {[](T &t) {
         t.setf(T::prefixbase);
         // Zero gets the octal prefix too, hence "00"; 8 is "10" in octal and prints as "010".
         t << oct << 0 << ' ' << 8;
       },
       "00 010"},
      {[](T &t) {
         t.setf(T::prefixbase);
         t << bin << 2;
       },
       "0b10"},
      {[](T &t) { t << bin << (short)-1; }, "1111111111111111"},
      {[](T &t) { t << bin << 5 << ' ' << 0; }, "101 0"},
      {[](T &t) { t << bin << -1; }, "11111111111111111111111111111111"},
      {[](T &t) { t << hex << -1; }, "ffffffffffffffff"},
      {[](T &t) { t << LONG_MIN << ' ' << ULONG_MAX; }, "-9223372036854775808 18446744073709551615"},
      {[](T &t) { t << hex << 10 << dec << ' ' << 10; }, "a 10"},
      {[](T &t) {
         t.width(6);
         t.fill('*');
         t << 42;
       },
       "****42"},
      {[](T &t) {
         t.width(6);
         t.fill('*');
         t.setf(T::alignleft);
         t << 42;
       },
       "42****"},
      {[](T &t) {
         t.width(6);
         t.fill('*');
         // Internal alignment puts the fill between sign and digits: "-42" takes 3 of 6 places, so
         // three stars follow the minus. Without a sign, as in the next case, it looks like right
         // alignment.
         t.setf(T::aligninternal);
         t << -42;
       },
       "-***42"},
      {[](T &t) {
         t.width(6);
         t.fill('*');
         t.setf(T::aligninternal);
         t << 42;
       },
       "****42"},
      {[](T &t) {
         t.setf(T::plussign);
         t << 42 << ' ' << -1;
       },
       "+42 -1"},
      {[](T &t) {
         t.width(6);
         t.fill('*');
         // Width holds for one item and is then cleared, so "ab" is padded to six and "cd" isn't
         // padded.
         t << "ab"
           << "cd";
       },
       "****abcd"},
      {[](T &t) {
         // Width is a minimum; longer text isn't cut.
         t.width(1);
         t << "abc";
       },
       "abc"},
      {[](T &t) {
         t.width(4);
         // A single char is padded on the right even with no alignment flag, unlike strings and
         // numbers.
         t << 'x' << "y";
       },
       "x   y"},
      {[](T &t) {
         t.width(5);
         t << QString("ab");
       },
       "   ab"},
      {[](T &t) {
         t.width(5);
         t.setf(T::alignleft);
         t.fill('.');
         t << QString("ab") << "|";
       },
       "ab...|"},
      {[](T &t) {
         t.width(2);
         t << QString("long");
       },
       "long"},
      {[](T &t) { t << 3.14159; }, "3.14159"},
      {[](T &t) {
         t.setf(T::floatfixed);
         t.precision(2);
         t << 3.14159;
       },
       "3.14"},
      {[](T &t) {
         t.setf(T::floatsci | T::capitals);
         // Six digits after the point come from the default precision.
         t << 3.14159;
       },
       "3.141590E+00"},
      {[](T &t) {
         // Both float flags together act like neither: 0.5 is printed in general form, with no
         // exponent or trailing zeros.
         t.setf(T::floatsci | T::floatfixed);
         t << 0.5;
       },
       "0.5"},
      {[](T &t) { t << 1e20; }, "1e+20"},
      {[](T &t) { t << 2.5f; }, "2.5"},
      {[](T &t) {
         t.width(6);
         t.fill('0');
         t << 1.5;
       },
       "0001.5"},
      {[](T &t) {
         // A negative precision falls back to the default, so the result equals that of the plain
         // case above.
         t.precision(-1);
         t << 3.14159;
       },
       "3.14159"},
      {[](T &t) { t << (void *)0; }, "0x0"},
      {[](T &t) {
         t.setf(T::capitals);
         t.width(6);
         // Pointers print in lower-case hex with a prefix whatever the flags say. They must leave
         // the caller's flags as they were: 31 still comes out in capitals and without a prefix.
         t << (void *)0x1f << ' ' << hex << 31;
       },
       "  0x1f 1F"},
      {[](T &t) { t << QCString("q") << QCString() << (const char *)0 << endl; }, "q\n"},
  };
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++)
  {
    EXPECT_EQ(formatted(cases[i].write), cases[i].text) << "case " << i;
  }
  // Precision above 99 counts as 99.
  std::string longFixed = formatted([](T &t) {
    t.setf(T::floatfixed);
    t.precision(150);
    t << 1.0;
  });
  // Two characters for "1." and then 99 zeros.
  EXPECT_EQ(longFixed.size(), 2u + 99u);
}

TEST(QTextStreamTest, FlagAccessorsReturnPreviousValues)
{
  // Works without a device, since the calls below touch only the formatting state.
  QTextStream t;
  EXPECT_EQ(t.flags(QTextStream::basehex | QTextStream::alignleft), 0);
  // The mask clears the whole base field before the new bit is set, so hex and octal are not both
  // left on. Alignment lies outside the mask and is kept.
  EXPECT_EQ(t.setf(QTextStream::baseoct, QTextStream::basefield), QTextStream::basehex | QTextStream::alignleft);
  EXPECT_EQ(t.flags(), QTextStream::baseoct | QTextStream::alignleft);
  t.unsetf(QTextStream::alignleft);
  EXPECT_EQ(t.flags(), QTextStream::baseoct);
  EXPECT_EQ(t.width(3), 0);
  EXPECT_EQ(t.fill('x'), ' ');
  EXPECT_EQ(t.precision(2), 6);
  t << reset;
  EXPECT_EQ(t.flags(), 0);
  EXPECT_EQ(t.width(), 0);
  EXPECT_EQ(t.fill(), ' ');
  EXPECT_EQ(t.precision(), 6);
}

// ---- formatted input ---------------------------------------------------------------

namespace
{
// Reads one item with `read` from `input`; returns what is left.
std::string leftAfter(const std::string &input, const std::function<void(QTextStream &)> &read)
{
  Source src(input);
  QTextStream t(&src.buf);
  t.setEncoding(QTextStream::Latin1);
  read(t);
  // Takes everything after the parsed item, which shows exactly how many characters the extraction
  // consumed.
  QString rest = t.read();
  // A null string means nothing was left and is turned into an empty one without going through
  // latin1().
  return rest.isNull() ? std::string() : std::string(rest.latin1());
}
} // namespace

TEST(QTextStreamTest, ReadsIntegers)
{
  struct Case
  {
    const char *input;
    // Zero lets the prefix choose the base: 0x1A is 26, 012 is 10 and 0b101 is 5. A base flag
    // fixes the base, and no prefix is then needed.
    int flags;
    long value;
    // Shows what a number consumes. "09" stops after the zero, but in "0128x" the 8 after the
    // octal digits is swallowed without counting, so 012 gives 10 and only "x" is left. With
    // automatic base "abc" loses its first character; with basedec it loses none.
    const char *rest;
  } cases[] = {
      {"  0x1A rest", 0, 26, " rest"},
      {"012", 0, 10, ""},
      {"09", 0, 0, "9"},
      {"0128x", 0, 10, "x"},
      {"0", 0, 0, ""},
      {"-  7", 0, -7, ""},
      {"+5;", 0, 5, ";"},
      {"0b101 ", 0, 5, " "},
      {"abc", 0, 0, "bc"},
      {"abc", QTextStream::basedec, 0, "abc"},
      {"  -12x", QTextStream::basedec, -12, "x"},
      {"fFz", QTextStream::basehex, 255, "z"},
      {"1012", QTextStream::basebin, 5, "2"},
      {"778", QTextStream::baseoct, 63, ""},
      {"9223372036854775807", 0, LONG_MAX, ""},
  };
  for (const Case &c : cases)
  {
    // A start value that no case expects, so a result of 0 proves that the failed parse stored it.
    long v = 99;
    std::string rest = leftAfter(c.input, [&](QTextStream &t) {
      t.flags(c.flags);
      t >> v;
    });
    EXPECT_EQ(v, c.value) << c.input;
    EXPECT_EQ(rest, c.rest) << c.input;
  }
  // The value is converted to the target type.
  short sh = 0;
  unsigned int ui = 0;
  // 65537 is 0x10001 and a 16-bit short keeps the low half, 1; -1 converted to unsigned becomes
  // UINT_MAX.
  leftAfter("65537 -1", [&](QTextStream &t) { t >> sh >> ui; });
  EXPECT_EQ(sh, 1);
  EXPECT_EQ(ui, UINT_MAX);
}

TEST(QTextStreamTest, ReadsFloatingPoint)
{
  struct Case
  {
    const char *input;
    double value;
    // An unfinished exponent is consumed with the number, so "1e+" gives 1 and leaves nothing. A
    // second '.' or 'e' ends the number and is left in the stream, and a lone sign is lost
    // although the value is 0.
    const char *rest;
  } cases[] = {
      {"3.5e2x", 350, "x"}, {"1.2.3", 1.2, ".3"}, {".5", 0.5, ""},   {"  -2.5e-1 ", -0.25, " "},
      {"1e+", 1, ""},       {"-x", 0, "x"},       {"abc", 0, "abc"}, {"7e1e", 70, "e"},
  };
  for (const Case &c : cases)
  {
    double v = 99;
    std::string rest = leftAfter(c.input, [&](QTextStream &t) { t >> v; });
    EXPECT_DOUBLE_EQ(v, c.value) << c.input;
    EXPECT_EQ(rest, c.rest) << c.input;
  }
  float f = 0;
  leftAfter("0.25", [&](QTextStream &t) { t >> f; });
  EXPECT_FLOAT_EQ(f, 0.25f);
}

TEST(QTextStreamTest, ReadsWordsAndCharacters)
{
  QString word;
  EXPECT_EQ(leftAfter("  hello world", [&](QTextStream &t) { t >> word; }), " world");
  EXPECT_STREQ(word.latin1(), "hello");

  char buf[8] = "unset";
  EXPECT_EQ(leftAfter("\tabcdef g",
                      [&](QTextStream &t) {
                        // For a char array, width limits how many characters are stored; a
                        // terminator follows, so the array needs one more byte. The read then
                        // resets it to 0.
                        t.width(3);
                        t >> buf;
                        EXPECT_EQ(t.width(), 0);
                      }),
            "def g");
  EXPECT_STREQ(buf, "abc");

  QCString cs;
  EXPECT_EQ(leftAfter("\n word\n", [&](QTextStream &t) { t >> cs; }), "\n");
  EXPECT_STREQ(cs.data(), "word");

  char c = 'z';
  QChar qc;
  // Extraction into char skips white space, but into QChar it doesn't, so `qc` gets the space
  // after 'x'.
  EXPECT_EQ(leftAfter("  x y", [&](QTextStream &t) { t >> c >> qc; }), "y");
  EXPECT_EQ(c, 'x');
  EXPECT_EQ(qc.unicode(), ' ');
  // At the end of input a char becomes 0, so the 'x' read earlier isn't kept.
  leftAfter("", [&](QTextStream &t) { t >> c; });
  EXPECT_EQ(c, 0);

  EXPECT_EQ(leftAfter("  \n  z", [&](QTextStream &t) { t >> ws; }), "z");
}

TEST(QTextStreamTest, NoDeviceReportsAndLeavesTargets)
{
  WarnCapture w;
  QTextStream t;
  int i = 5;
  QString s("keep");
  t << 1 << "x";
  t >> i >> s;
  EXPECT_EQ(i, 5);
  EXPECT_STREQ(s.latin1(), "keep");
  EXPECT_TRUE(t.readLine().isNull());
  EXPECT_TRUE(t.read().isNull());
  EXPECT_FALSE(t.atEnd());
  char raw[2];
  t.readRawBytes(raw, 2).writeRawBytes("ab", 2);
  // The first four messages belong to the two insertions and two extractions above, one per item.
  // The rest follow in call order, with readLine and read naming themselves.
  std::vector<std::string> expect(4, "QTextStream: No device");
  expect.push_back("QTextStream::readLine: No device");
  expect.push_back("QTextStream::read: No device");
  expect.push_back("QTextStream: No device");
  expect.push_back("QTextStream: No device");
  EXPECT_EQ(WarnCapture::messages(), expect);
}

TEST(QTextStreamTest, DeviceOwnership)
{
  QString s;
  QTextStream t(&s, DevWrite);
  QBuffer mine;
  mine.open(DevWrite);
  t.setDevice(&mine); // the string device goes; the new one stays the caller's
  t << "q";
  // A stream over a string writes raw two-byte characters, and changing the device doesn't reset
  // that, so 'q' becomes 00 71.
  EXPECT_EQ(bytesOf(mine.buffer()), std::string("\0q", 2)) << "the encoding stays";
  // `mine` is declared after `t` and destroyed before it, so the stream is detached here and
  // doesn't outlive its device.
  t.unsetDevice();
  EXPECT_EQ(t.device(), nullptr);

  QByteArray a;
  {
    QTextStream b(a, DevWrite);
    b.setEncoding(QTextStream::Latin1);
    b << "shared";
  }
  EXPECT_EQ(bytesOf(a), "shared");

  FILE *fh = tmpfile();
  ASSERT_NE(fh, nullptr);
  {
    // Destroying the stream must leave the FILE open, since the test still rewinds, reads and
    // closes it.
    QTextStream f(fh, DevWrite);
    f.setEncoding(QTextStream::Latin1);
    f << "file" << endl << flush;
  }
  // C requires a repositioning call between writing and reading on the same FILE.
  rewind(fh);
  // Filled with zeros, so the five bytes read are terminated for the string comparison.
  char buf[16] = {0};
  EXPECT_EQ(fread(buf, 1, sizeof(buf), fh), 5u);
  EXPECT_STREQ(buf, "file\n");
  fclose(fh);
}

TEST(QTextStreamTest, MalformedInputNeverBreaksTheReader)
{
  // Truncated and mutated texts through every reading operation and encoding.
  const std::string seedText = std::string("\xff\xfe"
                                           "1\0.\0") +
                               "0x1F 3.5e+2 word\r\n\xc3\xa9\xd0" + "-12 \xef\xbb\xbf\n";
  std::vector<std::string> inputs = truncations(seedText);
  inputs.push_back(seedText);
  Mutator mutate(12345);
  mutate.maxEdits(4);
  // Adds two inputs per truncation: the shortened text with edits, and the full text with a fresh
  // set of edits.
  for (const std::string &cut : truncations(seedText))
  {
    inputs.push_back(mutate(cut));
    inputs.push_back(mutate(seedText));
  }
  for (const std::string &input : inputs)
  {
    // Counts through the enumerators, so it relies on their values being consecutive from Locale
    // to UnicodeUTF8.
    for (int enc = QTextStream::Locale; enc <= QTextStream::UnicodeUTF8; enc++)
    {
      Source src(input);
      QTextStream t(&src.buf);
      t.setEncoding(static_cast<QTextStream::Encoding>(enc));
      int i;
      double d;
      QString w;
      QCString cw;
      char cbuf[4];
      // Bounds the later read into `cbuf`, where three characters and the terminator fill all four
      // bytes. It relies on the four extractions in between leaving the width alone.
      t.width(3);
      t >> i >> d >> w >> cw;
      t >> cbuf;
      t.readLine();
      t.read();
      // The parsed values are not checked, as damaged input has no right answer. What must hold is
      // that read() comes back and leaves nothing behind.
      EXPECT_TRUE(t.atEnd());
    }
  }
}
