/*
 * Pins down the byte formats of QDataStream by writing values into a QByteArray, comparing the
 * bytes, and reading them back through a second stream. Byte order and printable mode are settings
 * of the stream object and leave no mark in the data, so a reader must be given the same ones as
 * its writer. Other tests start from hand-made bytes, cut or alter a valid stream, run a stream
 * with no device, or swap the device of a live one.
 */
#include <gtest/gtest.h>

#include <string>

#include "qbuffer.h"
#include "qdatastream.h"
#include "qtools/bytearrays.h"
#include "qtools/warncapture.h"

namespace
{
// Writes with `write` into a fresh array and returns its bytes.
template <class F>
std::string written(F write, int byteOrder = 0, bool printable = false)
{
  // The stream works directly on `a`, so the bytes can be taken while `s` still exists, without
  // closing or flushing. Order 0 gives big-endian output.
  QByteArray a;
  QDataStream s(a, IO_WriteOnly);
  s.setByteOrder(byteOrder);
  s.setPrintableData(printable);
  write(s);
  return bytesOf(a);
}
} // namespace

TEST(QDataStream, ByteOrder)
{
  struct
  {
    int order;
    const char *expect;
  } cases[] = {{QDataStream::BigEndian, "\x01\x02\x03\x04"}, {QDataStream::LittleEndian, "\x04\x03\x02\x01"}};
  for (auto &c : cases)
  {
    std::string out = written([](QDataStream &s) { s << static_cast<Q_INT32>(0x01020304); }, c.order);
    EXPECT_EQ(out, std::string(c.expect, 4)) << c.order;
    QByteArray a = arrayOf(out);
    QDataStream r(a, IO_ReadOnly);
    r.setByteOrder(c.order);
    Q_INT32 v = 0;
    r >> v;
    EXPECT_EQ(v, 0x01020304) << c.order;
    EXPECT_TRUE(r.atEnd());
  }
  // Values are packed without padding or type tags: 2 + 1 = 3 bytes.
  EXPECT_EQ(written([](QDataStream &s) { s << static_cast<Q_INT16>(0x0102) << static_cast<Q_UINT8>(0xff); }),
            std::string("\x01\x02\xff", 3));
}

TEST(QDataStream, RoundTripEveryTypeInEveryEncoding)
{
  struct Mode
  {
    int order;
    bool printable;
  } modes[] = {{0, false}, {1, false}, {0, true}};
  for (const Mode &m : modes)
  {
    QByteArray a;
    {
      // The inner scope ends the writer before a reader opens the same array.
      QDataStream w(a, IO_WriteOnly);
      w.setByteOrder(m.order);
      w.setPrintableData(m.printable);
      // 200, 65000 and 4000000000 lie above the signed range of their widths; read as signed they
      // would come back as -56, -536 and -294967296. 1L << 40 would become 0 if cut to 32 bits.
      // 0.5 and 0.25 are exact in binary, so they can be compared for equality even after a trip
      // through text.
      w << static_cast<Q_INT8>(-5) << static_cast<Q_UINT8>(200) << static_cast<Q_INT16>(-2)
        << static_cast<Q_UINT16>(65000) << static_cast<Q_INT32>(-123456789) << static_cast<Q_UINT32>(4000000000u)
        << static_cast<Q_INT64>(1L << 40) << static_cast<Q_UINT64>(7) << 0.5f << 0.25;
      // The zero in the middle shows that the count decides the length; a strlen would stop after
      // one byte.
      w.writeBytes("x\0y", 3);
      w << "text";
    }
    QDataStream r(a, IO_ReadOnly);
    r.setByteOrder(m.order);
    r.setPrintableData(m.printable);
    Q_INT8 i8 = 0;
    Q_UINT8 u8 = 0;
    Q_INT16 i16 = 0;
    Q_UINT16 u16 = 0;
    Q_INT32 i32 = 0;
    Q_UINT32 u32 = 0;
    Q_INT64 i64 = 0;
    Q_UINT64 u64 = 0;
    float f = 0;
    double d = 0;
    char *block = nullptr;
    uint blockLen = 0;
    char *str = nullptr;
    // The reads must follow the order of the writes, since nothing in the data tells which type
    // comes next.
    r >> i8 >> u8 >> i16 >> u16 >> i32 >> u32 >> i64 >> u64 >> f >> d;
    r.readBytes(block, blockLen);
    r >> str;
    std::string ctx = "order " + std::to_string(m.order) + (m.printable ? " printable" : "");
    EXPECT_EQ(i8, -5) << ctx;
    EXPECT_EQ(u8, 200) << ctx;
    EXPECT_EQ(i16, -2) << ctx;
    EXPECT_EQ(u16, 65000) << ctx;
    EXPECT_EQ(i32, -123456789) << ctx;
    EXPECT_EQ(u32, 4000000000u) << ctx;
    EXPECT_EQ(i64, 1L << 40) << ctx;
    EXPECT_EQ(u64, 7u) << ctx;
    EXPECT_EQ(f, 0.5f) << ctx;
    EXPECT_EQ(d, 0.25) << ctx;
    ASSERT_EQ(blockLen, 3u) << ctx;
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::string(block, 3), std::string("x\0y", 3)) << ctx;
    ASSERT_NE(str, nullptr);
    EXPECT_STREQ(str, "text") << ctx;
    EXPECT_TRUE(r.atEnd()) << ctx;
    // readBytes and the string reader allocate these arrays with new[], and the caller has to free
    // them.
    delete[] block;
    delete[] str;
  }
}

TEST(QDataStream, PrintableText)
{
  struct
  {
    // Numbers end with a newline, characters do not. A backslash or unprintable byte becomes a
    // backslash and three octal digits; bytes from 0x80 up have octal 400 added, so 0x80 (octal
    // 200) is written as 600. A string is its length including the final zero, a newline, then its
    // characters: "ab" gives 3, a, b and an escaped zero.
    std::string text;
    std::string expect;
  } cases[] = {
      {written([](QDataStream &s) { s << static_cast<Q_INT8>('A'); }, 0, true), "A"},
      {written([](QDataStream &s) { s << static_cast<Q_INT8>('\\'); }, 0, true), "\\134"},
      {written([](QDataStream &s) { s << static_cast<Q_UINT8>(0xff); }, 0, true), "\\777"},
      {written([](QDataStream &s) { s << static_cast<Q_UINT8>(0x80); }, 0, true), "\\600"},
      {written([](QDataStream &s) { s << static_cast<Q_INT8>(10); }, 0, true), "\\012"},
      {written([](QDataStream &s) { s << static_cast<Q_INT16>(-2); }, 0, true), "-2\n"},
      {written([](QDataStream &s) { s << static_cast<Q_INT64>(1L << 40); }, 0, true), "1099511627776\n"},
      {written([](QDataStream &s) { s << 0.1; }, 0, true), "0.1\n"},
      {written([](QDataStream &s) { s << 1.0f / 3; }, 0, true), "0.333333\n"},
      {written([](QDataStream &s) { s << "ab"; }, 0, true), "3\nab\\000"},
  };
  for (auto &c : cases) EXPECT_EQ(c.text, c.expect);

  // An escape leading with 6 or 7 means the same byte as 2 or 3.
  QByteArray a = arrayOf("\\377\\777");
  QDataStream r(a, IO_ReadOnly);
  r.setPrintableData(true);
  Q_UINT8 x = 0, y = 0;
  r >> x >> y;
  EXPECT_EQ(x, 0xff);
  EXPECT_EQ(y, 0xff);
}

TEST(QDataStream, PrintableIntegerLimits)
{
  struct
  {
    const char *text;
    Q_INT64 value;
  } cases[] = {
      {"  +42\n", 42},
      {"-7xyz\n", -7},
      {"junk\n", 0},
      {"", 0},                                                                // nothing but the end of the data
      {"1234567890123456789012345678901234567890123\n", 0x7fffffffffffffffL}, // 39 digits kept: saturates
  };
  for (auto &c : cases)
  {
    QByteArray a = arrayOf(c.text);
    QDataStream r(a, IO_ReadOnly);
    r.setPrintableData(true);
    // Starts at -1, so an expected 0 proves that the reader stored a result even for empty or
    // non-numeric text.
    Q_INT64 v = -1;
    r >> v;
    EXPECT_EQ(v, c.value) << c.text;
  }
  // The 16-bit reader keeps the low 16 bits.
  QByteArray a = arrayOf("65537\n");
  QDataStream r(a, IO_ReadOnly);
  r.setPrintableData(true);
  // 65537 is 0x10001, whose low 16 bits are 1.
  Q_INT16 s = 0;
  r >> s;
  EXPECT_EQ(s, 1);
}

TEST(QDataStream, Blocks)
{
  EXPECT_EQ(written([](QDataStream &s) { s.writeBytes("zz", 0); }), std::string(4, '\0'));
  // The length counts the terminator: four bytes holding 3, then a, b and zero, 7 bytes in all. A
  // null pointer is written as length 0 with nothing after it.
  EXPECT_EQ(written([](QDataStream &s) { s << "ab"; }), std::string("\0\0\0\3ab\0", 7));
  EXPECT_EQ(written([](QDataStream &s) { s << static_cast<const char *>(nullptr); }), std::string(4, '\0'));
  EXPECT_EQ(written([](QDataStream &s) { s.writeRawBytes("raw", 3); }), "raw");

  QByteArray a = arrayOf(std::string(4, '\0'));
  QDataStream r(a, IO_ReadOnly);
  char sentinel = 0;
  // Starts non-null, so the null seen below must have been set by readBytes: a zero length yields
  // no array at all.
  char *p = &sentinel;
  uint len = 9;
  r.readBytes(p, len);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(len, 0u);
}

TEST(QDataStream, DamagedInputIsHarmless)
{
  // Lengths beyond the data, and values cut short.
  struct
  {
    // `len` is the length the data claims, which is reported even when the block cannot be read;
    // the third case claims 5 bytes and has 3. A length that is itself cut short gives 0. The
    // literal is split before "abc" because those letters are hex digits and would join the
    // escape.
    std::string data;
    uint len;
  } cases[] = {
      {std::string("\xff\xff\xff\xff", 4), 0xffffffffu},
      {std::string("\x7f\x00\x00\x00xy", 6), 0x7f000000u},
      {std::string("\x00\x00\x00\x05"
                   "abc",
                   7),
       5},
      {std::string("\x00\x00", 2), 0},
  };
  for (auto &c : cases)
  {
    QByteArray a = arrayOf(c.data);
    QDataStream r(a, IO_ReadOnly);
    char *p = nullptr;
    uint len = 0;
    r.readBytes(p, len);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(len, c.len);
  }
  // Every truncation of a valid stream reads without fault.
  QByteArray full;
  {
    QDataStream w(full, IO_WriteOnly);
    w << "hello" << static_cast<Q_INT32>(77) << 2.5;
  }
  // Runs from an empty array to the whole stream. The string takes the first 10 bytes, 4 for the
  // length and 6 for the text, so shorter cuts fall inside it; values are compared only for the
  // full length.
  for (uint cut = 0; cut <= full.size(); cut++)
  {
    QByteArray a;
    a.duplicate(full.data(), cut);
    QDataStream r(a, IO_ReadOnly);
    char *s = nullptr;
    Q_INT32 i = -1;
    double d = -1;
    r >> s >> i >> d;
    if (cut == full.size())
    {
      EXPECT_STREQ(s, "hello");
      EXPECT_EQ(i, 77);
      EXPECT_EQ(d, 2.5);
    }
    delete[] s;
  }
  // And every single-byte mutation, in both encodings.
  for (bool printable : {false, true})
  {
    QByteArray src;
    {
      QDataStream w(src, IO_WriteOnly);
      w.setPrintableData(printable);
      w << "hello" << static_cast<Q_INT32>(77) << 2.5;
    }
    for (uint pos = 0; pos < src.size(); pos++)
    {
      QByteArray a = src.copy();
      // The mask is not zero, so the byte is sure to change. In binary the first length byte turns
      // from 0x00 into 0xa5, which claims far more data than there is. No values are checked, as
      // many results are legitimate; the reads only have to return and leave `s` fit for delete[].
      a[pos] = static_cast<char>(a[pos] ^ 0xa5);
      QDataStream r(a, IO_ReadOnly);
      r.setPrintableData(printable);
      char *s = nullptr;
      Q_INT32 i = 0;
      double d = 0;
      r >> s >> i >> d;
      delete[] s;
    }
  }
}

TEST(QDataStream, NoDeviceWarnsEveryOperation)
{
  WarnCapture w;
  QDataStream s;
  EXPECT_EQ(s.device(), nullptr);
  EXPECT_TRUE(s.atEnd());
  Q_INT32 i = 5;
  char *p = nullptr;
  uint len = 3;
  char raw[2] = {'a', 'b'};
  s << i;
  s >> i;
  s << "ab"; // the length and the bytes: twice
  s.readBytes(p, len);
  s.readRawBytes(raw, 2);
  s.writeBytes(raw, 2);
  // One message each for the integer write, the integer read, readBytes, readRawBytes and
  // writeBytes, plus two for the string, makes 7. The variables below keep their old values
  // because nothing was read.
  EXPECT_EQ(w.messages(), std::vector<std::string>(7, "QDataStream: No device"));
  EXPECT_EQ(i, 5);
  EXPECT_EQ(len, 3u);
  EXPECT_EQ(raw[0], 'a');
}

TEST(QDataStream, WritesReachCallerArrayAndDevicesChange)
{
  QByteArray a;
  QDataStream s(a, IO_WriteOnly);
  for (int i = 0; i < 10; i++) s << static_cast<Q_INT32>(i);
  EXPECT_EQ(a.size(), 40u);
  // The last byte of the big-endian 9 that was written last.
  EXPECT_EQ(a[39], 9);

  QByteArray b;
  QBuffer buf(b);
  buf.open(IO_WriteOnly);
  s.setDevice(&buf); // the owned buffer goes
  EXPECT_EQ(s.device(), &buf);
  s << static_cast<Q_INT8>(1);
  EXPECT_EQ(b.size(), 1u);
  // `buf` is declared after `s` and so destroyed before it; detaching here keeps the stream from
  // holding a pointer to a dead device.
  s.unsetDevice();
  EXPECT_EQ(s.device(), nullptr);
  EXPECT_EQ(s.version(), 3);
  s.setVersion(1);
  EXPECT_EQ(s.version(), 1);
}
