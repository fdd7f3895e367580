/*
 * Checks the algorithms QIODevice gives its subclasses, then QBuffer, a device over a QByteArray.
 * SeqDevice implements just enough over a string for the inherited at, atEnd, readLine and readAll
 * to run on it. A QBuffer shares its caller's array, so written bytes appear there, unless
 * truncation gives the buffer a block of its own. An operation needs the buffer open in a mode
 * that permits it; otherwise it fails with a warning whose exact text is compared.
 */
#include "qbuffer.h"

#include <gtest/gtest.h>

#include <string>

#include "qtools/warncapture.h"

namespace
{

// The length comes from strlen, so the text ends at the first NUL; text() goes by the array's size
// and keeps embedded NULs.
QByteArray bytes(const char *s)
{
  QByteArray a;
  a.duplicate(s, static_cast<uint>(strlen(s)));
  return a;
}

std::string text(const QByteArray &a) { return std::string(a.data() ? a.data() : "", a.size()); }

// A sequential device over a string, for the base class's own algorithms.
class SeqDevice : public QIODevice
{
public:
  // The type picks the base class path: DevSequential hides the length and makes atEnd probe,
  // DevDirect lets positions be checked against size().
  explicit SeqDevice(std::string s, int type = DevSequential) : m_s(std::move(s)) { setFlags(type); }
  bool open(int m) override
  {
    setMode(m);
    setState(DevOpen);
    return true;
  }
  void close() override { setState(0); }
  void flush() override {}
  // A sequential device gives the largest int instead of its length, so readAll cannot rely on
  // size() to know how much to read.
  uint size() const override { return isSequentialAccess() ? 0x7fffffff : m_s.size(); }
  int readBlock(char *data, uint maxlen) override
  {
    uint n = 0;
    while (n < maxlen && static_cast<size_t>(ioIndex) < m_s.size()) data[n++] = m_s[ioIndex++];
    return static_cast<int>(n);
  }
  int writeBlock(const char *, uint) override { return -1; }
  int getch() override
  {
    if (static_cast<size_t>(ioIndex) >= m_s.size()) return -1;
    // Without the cast, a byte of 0xff could come back as -1 and look like the end.
    return static_cast<uchar>(m_s[ioIndex++]);
  }
  int putch(int) override { return -1; }
  int ungetch(int ch) override
  {
    ungetCalls++;
    lastUnget = ch;
    // The end marker passes through without moving ioIndex; stepping back for it would make the
    // last byte readable again.
    if (ch == -1) return -1;
    ioIndex--;
    return ch;
  }
  void setModeForTest(int m) { setMode(m); }
  int ungetCalls = 0;
  int lastUnget = 0;

private:
  std::string m_s;
};

TEST(QIODevice, NewDeviceAndFlagWarnings)
{
  SeqDevice d("", DevDirect);
  EXPECT_FALSE(d.isOpen());
  EXPECT_EQ(d.at(), 0);
  EXPECT_EQ(d.status(), DevOk);
  WarnCapture w;
  d.setModeForTest(0x1ff);
  ASSERT_EQ(WarnCapture::messages().size(), 1u);
  EXPECT_EQ(WarnCapture::messages()[0], "QIODevice::setMode: Specified mode out of range");
  // The mode is stored even though it was warned about.
  EXPECT_EQ(d.flags() & 0x1ff, 0x1ff);
}

TEST(QIODevice, BaseAtAndReadLine)
{
  SeqDevice d("ab\ncd", DevDirect);
  d.open(IO_ReadOnly);
  {
    WarnCapture w;
    // The position just past the last of the five bytes is valid and counts as the end; 6 is not.
    EXPECT_TRUE(d.at(5));
    EXPECT_TRUE(d.atEnd());
    EXPECT_FALSE(d.at(6));
    EXPECT_FALSE(d.at(-1));
    EXPECT_EQ(WarnCapture::messages().size(), 2u);
    EXPECT_EQ(WarnCapture::messages()[0], "QIODevice::at: Index 6 out of range");
  }
  d.at(0);
  char buf[16] = "xyz";
  EXPECT_EQ(d.readLine(buf, 0), 0);
  EXPECT_STREQ(buf, "xyz");
  EXPECT_EQ(d.readLine(buf, 1), 1); // only the NUL, counted
  EXPECT_STREQ(buf, "");
  // The base class counts the terminator: "ab\n" gives 4 and "cd" gives 3, so a result of 0 can
  // only mean the end.
  EXPECT_EQ(d.readLine(buf, sizeof(buf)), 4);
  EXPECT_STREQ(buf, "ab\n");
  EXPECT_EQ(d.readLine(buf, sizeof(buf)), 3);
  EXPECT_STREQ(buf, "cd");
  EXPECT_EQ(d.readLine(buf, sizeof(buf)), 0);
}

TEST(QIODevice, SequentialEndTestProbesAndPushesBack)
{
  SeqDevice d("x");
  d.open(IO_ReadOnly);
  // The end test has to read a character and push it back, so the 'x' is still there for the getch
  // that follows.
  EXPECT_FALSE(d.atEnd());
  EXPECT_EQ(d.getch(), 'x');
  EXPECT_TRUE(d.atEnd());
  EXPECT_EQ(d.lastUnget, -1);
}

TEST(QIODevice, ReadAllOfASequentialDeviceReadsToTheEnd)
{
  std::string big(10000, 'q');
  big += "end";
  SeqDevice d(big);
  d.open(IO_ReadOnly);
  EXPECT_EQ(text(d.readAll()), big);
}

TEST(QBuffer, ReadsUntilTheEnd)
{
  QBuffer b(bytes("hello"));
  ASSERT_TRUE(b.open(IO_ReadOnly));
  char buf[16] = {};
  EXPECT_EQ(b.readBlock(buf, 3), 3);
  EXPECT_EQ(std::string(buf, 3), "hel");
  EXPECT_EQ(b.readBlock(buf, 10), 2);
  EXPECT_EQ(std::string(buf, 2), "lo");
  // A read of zero bytes at the end succeeds with 0; asking for more there returns -1 and sets the
  // error status.
  EXPECT_EQ(b.readBlock(buf, 0), 0);
  EXPECT_EQ(b.readBlock(buf, 10), -1);
  EXPECT_EQ(b.status(), DevReadError);
  EXPECT_TRUE(b.atEnd());
}

TEST(QBuffer, WritesLandInTheCallersArray)
{
  QByteArray a = bytes("abcdef");
  {
    QBuffer b(a);
    b.open(IO_WriteOnly);
    EXPECT_EQ(b.writeBlock("XY", 2), 2);
  }
  EXPECT_EQ(text(a), "XYcdef");
  {
    QBuffer b(a);
    // Appending starts at the old end, 6, whereas the plain write mode above started at 0 and
    // overwrote two bytes in place.
    b.open(IO_WriteOnly | IO_Append);
    EXPECT_EQ(b.at(), 6);
    EXPECT_EQ(b.writeBlock("gh", 2), 2);
  }
  EXPECT_EQ(text(a), "XYcdefgh");
}

TEST(QBuffer, TruncateLeavesTheCallersArray)
{
  QByteArray a = bytes("keep");
  QBuffer b(a);
  b.open(IO_WriteOnly | IO_Truncate);
  // Truncation has parted b from a, so these bytes reach only b's own array.
  b.writeBlock("new", 3);
  EXPECT_EQ(text(a), "keep");
  EXPECT_EQ(text(b.buffer()), "new");
}

TEST(QBuffer, GrowthStepsBoundThePosition)
{
  QByteArray a;
  QBuffer b(a);
  b.open(IO_WriteOnly);
  WarnCapture w;
  EXPECT_FALSE(b.at(1)); // capacity 0
  b.writeBlock("0123456789", 10);
  EXPECT_EQ(a.size(), 10u);
  // Positions are bounded by the capacity, not the size: the first growth step made room for 16
  // bytes though only 10 are in use.
  EXPECT_TRUE(b.at(16));
  EXPECT_FALSE(b.at(17));
  b.at(10);
  b.writeBlock("abcdef", 6); // reaches the capacity: grows by the doubled step
  EXPECT_EQ(a.size(), 16u);
  // The step doubled from 16 to 32, so the capacity is now 16 + 32 = 48.
  EXPECT_TRUE(b.at(48));
  EXPECT_FALSE(b.at(49));
  b.at(16);
  EXPECT_EQ(b.putch('!'), '!');
  EXPECT_EQ(a.size(), 17u);
  EXPECT_EQ(text(a), "0123456789abcdef!");
  // A write into the spare storage past the end fills the gap.
  b.at(20);
  b.writeBlock("Z", 1);
  // The size was 17, so bytes 17 to 19 become zeros, Z lands at 20 and the size is 21. The
  // explicit length keeps the NULs in the expected string.
  EXPECT_EQ(text(a), std::string("0123456789abcdef!\0\0\0Z", 21));
}

TEST(QBuffer, WriteThatWouldWrapTheSizeFails)
{
  QBuffer b;
  b.open(IO_WriteOnly);
  b.putch('a');
  WarnCapture w;
  // In 32 bits 1 + 0xffffffff is 0, which would seem to fit; the write must fail before copying
  // anything from the two-byte literal.
  EXPECT_EQ(b.writeBlock("x", 0xffffffffu), -1); // position + length wraps
  ASSERT_EQ(WarnCapture::messages().size(), 1u);
  EXPECT_EQ(WarnCapture::messages()[0], "QBuffer::writeBlock: Memory allocation error");
  EXPECT_EQ(b.status(), IO_ResourceError);
  EXPECT_EQ(b.size(), 1u);
}

TEST(QBuffer, ReadLineDoesNotCountTheNul)
{
  QBuffer b(bytes("ab\ncd"));
  b.open(IO_ReadOnly);
  char buf[8];
  // Room for 4 means three characters and the NUL. The result is 3 here, where the base class's
  // readLine would give 4.
  EXPECT_EQ(b.readLine(buf, 4), 3);
  EXPECT_STREQ(buf, "ab\n");
  EXPECT_EQ(b.readLine(buf, 4), 2);
  EXPECT_STREQ(buf, "cd");
  EXPECT_EQ(b.readLine(buf, 4), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(b.status(), DevOk);
}

TEST(QBuffer, GetchAndUngetch)
{
  // The literal is split because a hex escape would otherwise take the b as another digit.
  QBuffer b(bytes("\xff"
                  "b"));
  b.open(IO_ReadOnly);
  EXPECT_EQ(b.ungetch('x'), -1); // at position 0
  EXPECT_EQ(b.getch(), 255);
  EXPECT_EQ(b.ungetch(255), 255);
  EXPECT_EQ(b.getch(), 255);
  EXPECT_EQ(b.ungetch(-1), -1);
  EXPECT_EQ(b.getch(), 'b');
  EXPECT_EQ(b.getch(), -1);
  EXPECT_EQ(b.status(), DevReadError);
}

TEST(QBuffer, MisuseWarnsAndChangesNothing)
{
  struct Case
  {
    int mode; // 0: not open
    // Each operation is reduced to an int that is -1 on failure, so one check serves the whole
    // table; the bool results are mapped to 0 or -1.
    int (*op)(QBuffer &);
    const char *message;
  };
  char buf[4];
  // The lambdas convert to plain function pointers and so cannot capture buf; they reach it
  // through this static pointer.
  static char *s_buf;
  s_buf = buf;
  const Case cases[] = {
      {0, [](QBuffer &b) { return b.readBlock(s_buf, 1); }, "QBuffer::readBlock: Buffer not open"},
      {IO_WriteOnly, [](QBuffer &b) { return b.readBlock(s_buf, 1); },
       "QBuffer::readBlock: Read operation not permitted"},
      {0, [](QBuffer &b) { return b.writeBlock("x", 1); }, "QBuffer::writeBlock: Buffer not open"},
      {IO_ReadOnly, [](QBuffer &b) { return b.writeBlock("x", 1); },
       "QBuffer::writeBlock: Write operation not permitted"},
      {IO_WriteOnly, [](QBuffer &b) { return b.writeBlock(nullptr, 1); }, "QBuffer::writeBlock: Null pointer error"},
      {IO_ReadOnly, [](QBuffer &b) { return b.putch('x'); }, "QBuffer::putch: Write operation not permitted"},
      {IO_WriteOnly, [](QBuffer &b) { return b.getch(); }, "QBuffer::getch: Read operation not permitted"},
      {0, [](QBuffer &b) { return b.ungetch('x'); }, "QBuffer::ungetch: Buffer not open"},
      {IO_WriteOnly, [](QBuffer &b) { return b.readLine(s_buf, 4); },
       "QBuffer::readLine: Read operation not permitted"},
      {0, [](QBuffer &b) { return b.at(0) ? 0 : -1; }, "QBuffer::at: Buffer is not open"},
      {IO_ReadOnly, [](QBuffer &b) { return b.open(IO_ReadOnly) ? 0 : -1; }, "QBuffer::open: Buffer already open"},
      {IO_ReadOnly, [](QBuffer &b) { return b.setBuffer(QByteArray()) ? 0 : -1; },
       "QBuffer::setBuffer: Buffer is open"},
  };
  for (const Case &c : cases)
  {
    QByteArray a = bytes("abc");
    QBuffer b(a);
    if (c.mode) b.open(c.mode);
    // Set up after the open, so only the warning of the operation itself is counted.
    WarnCapture w;
    EXPECT_EQ(c.op(b), -1) << c.message;
    ASSERT_EQ(WarnCapture::messages().size(), 1u) << c.message;
    EXPECT_EQ(WarnCapture::messages()[0], c.message);
    EXPECT_EQ(text(a), "abc");
  }
}

TEST(QBuffer, CloseKeepsTheDataForTheNextOpen)
{
  QBuffer b;
  b.open(IO_WriteOnly);
  b.writeBlock("data", 4);
  b.close();
  // Closing clears the open state and the mode but not the array, so the next open can read all
  // four bytes.
  EXPECT_EQ(b.flags(), DevDirect);
  EXPECT_TRUE(b.open(IO_ReadOnly));
  EXPECT_EQ(text(b.readAll()), "data");
}

} // namespace
