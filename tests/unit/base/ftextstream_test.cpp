/*
 * Tests a text stream writing to a device, a string or a C file handle. The recording device notes
 * how bytes arrive, which lets tests tell single characters from blocks as well as compare the
 * text. The remaining tests cover who owns the target, how the string-backed device handles
 * positions and open modes, and which warnings it gives.
 */
#include "base/ftextstream.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "qtools/warncapture.h"

namespace
{

// Records each call it receives, so that tests see how the bytes arrived.
class RecordingDevice : public QIODevice
{
public:
  struct Call
  {
    char kind; // 'w' writeBlock, 'p' putch
    std::string bytes;
    // Keeps a null pointer distinguishable from an empty text, since both are stored with empty
    // bytes.
    bool nullData;
  };
  std::vector<Call> calls;
  std::string all() const
  {
    std::string s;
    for (const Call &c : calls) s += c.bytes;
    return s;
  }

  bool open(int) override { return true; }
  void close() override {}
  void flush() override { flushes++; }
  uint size() const override { return 0; }
  int readBlock(char *, uint) override { return -1; }
  int writeBlock(const char *p, uint len) override
  {
    // A std::string must not be built from a null pointer, so that case stores an empty one.
    calls.push_back({'w', p ? std::string(p, len) : std::string(), p == 0});
    return (int)len;
  }
  int getch() override { return -1; }
  int putch(int ch) override
  {
    calls.push_back({'p', std::string(1, (char)ch), false});
    return ch;
  }
  int ungetch(int) override { return -1; }
  int flushes = 0;
};

// Deletion is observable, so the ownership rules can be checked.
class DeletionDevice : public RecordingDevice
{
public:
  // The flag belongs to the caller and must outlive the device, whose destructor writes to it.
  explicit DeletionDevice(bool *deleted) : m_deleted(deleted) {}
  ~DeletionDevice() override { *m_deleted = true; }

private:
  bool *m_deleted;
};

// Streams one value into a fresh device and returns the text. The argument's type selects the
// stream operator under test, which is why callers cast their literals.
template <typename T>
std::string written(T v)
{
  RecordingDevice dev;
  FTextStream t(&dev);
  t << v;
  EXPECT_EQ(dev.calls.size(), 1u);
  if (!dev.calls.empty())
  {
    EXPECT_EQ(dev.calls[0].kind, 'w') << "numbers go out in one block";
  }
  return dev.all();
}

} // namespace

TEST(FTextStreamTest, IntegersInDecimal)
{
  EXPECT_EQ(written((short)0), "0");
  EXPECT_EQ(written((short)-1), "-1");
  EXPECT_EQ(written((short)32767), "32767");
  // SHRT_MIN has type int, so without the cast the int operator would be tested instead.
  EXPECT_EQ(written((short)SHRT_MIN), "-32768");
  EXPECT_EQ(written(INT_MIN), "-2147483648");
  EXPECT_EQ(written(UINT_MAX), "4294967295");
  EXPECT_EQ(written((unsigned short)65535), "65535");
  // The expected texts for the long limits require a 64-bit long.
  EXPECT_EQ(written(LONG_MIN), "-9223372036854775808");
  EXPECT_EQ(written(LONG_MAX), "9223372036854775807");
  EXPECT_EQ(written(ULONG_MAX), "18446744073709551615");
  // Values just above 32 bits cross from the 64-bit to the 32-bit loop.
  EXPECT_EQ(written(4294967296UL), "4294967296");
  EXPECT_EQ(written(10000000000UL), "10000000000");
  EXPECT_EQ(written(-4294967296L), "-4294967296");
}

TEST(FTextStreamTest, FloatingPointFixedSixDecimals)
{
  EXPECT_EQ(written(2.0f), "2.000000");
  EXPECT_EQ(written(0.1), "0.100000");
  EXPECT_EQ(written(-1.5), "-1.500000");
  // The widest fixed-notation text is written whole.
  std::string big = written(-1.7976931348623157e308);
  // One sign, 309 digits before the point, then the point and six decimals: 317 characters.
  EXPECT_EQ(big.size(), 1u + 309u + 7u);
  EXPECT_EQ(big.substr(0, 5), "-1797");
}

TEST(FTextStreamTest, TextAndCharacters)
{
  RecordingDevice dev;
  FTextStream t(&dev);
  t << 'a' << endl;
  ASSERT_EQ(dev.calls.size(), 2u);
  EXPECT_EQ(dev.calls[0].kind, 'p');
  EXPECT_EQ(dev.calls[1].kind, 'p');
  EXPECT_EQ(dev.all(), std::string("a\n"));
  EXPECT_EQ(dev.flushes, 0) << "endl does not flush";

  // Forgets the earlier calls so that the counts below cover only the next statement.
  dev.calls.clear();
  t << "bytes\xff" << QCString("q\xc3\xa9");
  EXPECT_EQ(dev.all(), "bytes\xff"
                       "q\xc3\xa9");
  ASSERT_EQ(dev.calls.size(), 2u);
  EXPECT_EQ(dev.calls[0].kind, 'w');

  dev.calls.clear();
  // The single character U+00E9 leaves as two bytes, its UTF-8 form.
  t << QString(QChar((ushort)0xe9));
  EXPECT_EQ(dev.all(), "\xc3\xa9");

  // Null texts go out as empty blocks.
  dev.calls.clear();
  t << (const char *)0 << QCString();
  ASSERT_EQ(dev.calls.size(), 2u);
  EXPECT_EQ(dev.all(), "");
}

TEST(FTextStreamTest, QGStringTarget)
{
  QGString s;
  {
    FTextStream t(&s);
    t << "abc" << 12;
    // Visible at once, without ending the stream.
    EXPECT_STREQ(s.data(), "abc12");
    EXPECT_EQ(s.length(), 5u);
    // Null texts add nothing to the string and do not cut it.
    t << (const char *)0 << QCString();
    EXPECT_STREQ(s.data(), "abc12");
    EXPECT_EQ(s.length(), 5u);
  }
  EXPECT_STREQ(s.data(), "abc12");

  // A stream over a string starts at offset 0 and replaces the old text.
  QGString h("hello world");
  {
    // The inner scope ends the stream before the string is checked, so its destructor is covered
    // too.
    FTextStream t(&h);
    t << "hi";
  }
  EXPECT_STREQ(h.data(), "hi");
  EXPECT_EQ(h.length(), 2u);

  // Many small writes grow the string across the 64-byte steps intact.
  QGString g;
  FTextStream t(&g);
  std::string expect;
  // The numbers take 10 + 180 + 2700 digits and the blanks 1000 bytes, 3890 in total, so about
  // sixty 64-byte steps are crossed.
  for (int i = 0; i < 1000; i++)
  {
    t << i << ' ';
    expect += std::to_string(i) + " ";
  }
  EXPECT_EQ(std::string(g.data(), g.length()), expect);
}

TEST(FTextStreamTest, DeviceOwnership)
{
  QGString s("keep");
  FTextStream t(&s);
  QIODevice *owned = t.device();
  ASSERT_NE(owned, nullptr);

  bool deleted = false;
  DeletionDevice *dev = new DeletionDevice(&deleted);
  t.setDevice(dev); // the QGStringBuffer goes (ASan would report a leak otherwise)
  EXPECT_EQ(t.device(), dev);
  t << "x";
  EXPECT_EQ(dev->all(), "x");
  EXPECT_STREQ(s.data(), "keep") << "the string itself stays";
  // The stream t lives until the end of the test, longer than the device, so it must let go before
  // the delete below.
  t.unsetDevice();
  EXPECT_EQ(t.device(), nullptr);
  EXPECT_FALSE(deleted) << "a borrowed device is only forgotten";

  {
    // Covers the other way to part from a borrowed device: the destructor of a stream still
    // attached to it.
    FTextStream t2(dev);
  }
  EXPECT_FALSE(deleted);
  delete dev;
  EXPECT_TRUE(deleted);
}

TEST(FTextStreamTest, QGStringBufferDevice)
{
  QGString s("abc");
  FTextStream t(&s);
  QIODevice *d = t.device();
  ASSERT_TRUE(d->isOpen());
  EXPECT_TRUE(d->isWritable());
  EXPECT_FALSE(d->isReadable());
  // The position starts at 0 although the string already holds three characters.
  EXPECT_EQ(d->at(), 0);
  EXPECT_EQ(d->size(), 3u);

  WarnCapture w;
  // With a length of 3, index 2 is the last valid position; the refused move to 3 gives the one
  // warning expected below.
  EXPECT_FALSE(d->at(3));
  EXPECT_TRUE(d->at(2));
  ASSERT_EQ(WarnCapture::messages().size(), 1u);
  EXPECT_EQ(WarnCapture::messages()[0], "QGStringBuffer::at: Index 3 out of range");
  // Written at position 2, it replaces the c.
  t << "Z";
  EXPECT_STREQ(s.data(), "abZ");

  char buf[4];
  EXPECT_EQ(d->readBlock(buf, 4), -1);
  EXPECT_EQ(d->getch(), -1);
  EXPECT_EQ(d->ungetch('a'), -1);

  // Drops the earlier range warning, so the two messages counted below come from the second open
  // and from moving while closed.
  WarnCapture::messages().clear();
  EXPECT_FALSE(d->open(DevWrite));
  d->close();
  EXPECT_FALSE(d->isOpen());
  EXPECT_EQ(d->flags(), DevDirect);
  EXPECT_FALSE(d->at(0));
  ASSERT_EQ(WarnCapture::messages().size(), 2u);
  EXPECT_EQ(WarnCapture::messages()[0], "QGStringBuffer::open: Buffer already open");
  EXPECT_EQ(WarnCapture::messages()[1], "QGStringBuffer::at: Buffer is not open");

  // Reopened for appending, writes continue after the text; truncating empties it.
  ASSERT_TRUE(d->open(DevWrite | DevAppend));
  // Appending starts at index 3, behind the Z, whereas a plain stream over a string would start at
  // 0.
  t << "!";
  EXPECT_STREQ(s.data(), "abZ!");
  d->close();
  ASSERT_TRUE(d->open(DevWrite | DevTruncate));
  EXPECT_EQ(s.length(), 0u);
  t << "n";
  EXPECT_STREQ(s.data(), "n");
}

TEST(FTextStreamTest, NullStringGivesClosedDevice)
{
  WarnCapture w;
  // The cast picks the string constructor; a bare 0 would fit the other pointer constructors as
  // well.
  FTextStream t((QGString *)0);
  // The stream still has a device, but a closed one of size 0, so callers can query it without a
  // null check.
  ASSERT_NE(t.device(), nullptr);
  EXPECT_FALSE(t.device()->isOpen());
  EXPECT_EQ(t.device()->size(), 0u);
  ASSERT_EQ(WarnCapture::messages().size(), 1u);
  EXPECT_EQ(WarnCapture::messages()[0], "QGStringBuffer::open: No string");
}

TEST(FTextStreamTest, FileHandleTargetStaysTheCallers)
{
  FILE *fh = tmpfile();
  ASSERT_NE(fh, nullptr);
  {
    // The stream must end before the direct write below, or its buffered text might reach the file
    // after that line.
    FTextStream t(fh);
    ASSERT_NE(t.device(), nullptr);
    EXPECT_TRUE(t.device()->isOpen());
    t << "n=" << -42 << ' ' << QCString("x") << endl;
  }
  // Ending the stream flushed its QFile but left the handle open.
  EXPECT_GE(fputs("after\n", fh), 0);
  // Besides going back to the start, this provides the repositioning C requires between writing to
  // a handle and reading from it.
  rewind(fh);
  char buf[64] = {0};
  // Reading one byte less than the buffer holds keeps a terminating zero in place.
  size_t n = fread(buf, 1, sizeof(buf) - 1, fh);
  EXPECT_EQ(std::string(buf, n), "n=-42 x\nafter\n");
  fclose(fh);
}
