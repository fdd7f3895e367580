/*
 * Turns strings and numbers into bytes and hands them to a device, which may be the caller's own
 * or an adapter the stream creates around a string or a C stream. Numbers are formatted in a local
 * buffer and go out through the const char * operator, so text and numbers share one path to
 * writeBlock. The device pointer is used unchecked, so a default-constructed stream needs
 * setDevice before its first write.
 */
#include "base/ftextstream.h"

#include <stdio.h>
#include <string.h>

#include "qfile.h"

// A write-only device over a QGString the caller keeps. Writes overwrite from
// the position on and the string always ends where the last write ended.
class QGStringBuffer : public QIODevice
{
public:
  QGStringBuffer(QGString *str) : m_str(str) { setFlags(DevDirect); }
  ~QGStringBuffer() override {}

  bool open(int mode) override
  {
    if (!m_str)
    {
      qWarning("QGStringBuffer::open: No string");
      return false;
    }
    if (isOpen())
    {
      qWarning("QGStringBuffer::open: Buffer already open");
      return false;
    }
    setMode(mode);
    if (mode & DevTruncate) m_str->truncate(0);
    // Without DevTruncate or DevAppend the old text survives opening and is cut by the first
    // write, even one of zero bytes.
    ioIndex = (mode & DevAppend) ? static_cast<int>(m_str->length()) : 0;
    setState(DevOpen);
    setStatus(DevOk);
    return true;
  }
  void close() override
  {
    if (!isOpen()) return;
    setFlags(DevDirect);
    ioIndex = 0;
  }
  void flush() override {}

  uint size() const override { return m_str ? m_str->length() : 0; }
  int at() const override { return ioIndex; }
  bool at(int pos) override
  {
    if (!isOpen())
    {
      qWarning("QGStringBuffer::at: Buffer is not open");
      return false;
    }
    // A negative pos turns into a huge unsigned value and is refused too. The end itself is no
    // valid position: in "abc" 2 is accepted, 3 is not.
    if (static_cast<uint>(pos) < m_str->length())
    {
      ioIndex = pos;
      return true;
    }
    qWarning("QGStringBuffer::at: Index %d out of range", pos);
    return false;
  }

  int readBlock(char *, uint) override { return -1; }
  int writeBlock(const char *p, uint len) override
  {
    uint pos = static_cast<uint>(ioIndex);
    // The extra byte holds the NUL. With "abcdef" and ioIndex 2, writing "X" gives "abX".
    if (!m_str->enlarge(pos + len + 1)) return -1; // out of memory: the text stays as it was
    char *d = m_str->data();
    if (len > 0) memcpy(d + pos, p, len);
    pos += len;
    d[pos] = '\0';
    m_str->setLen(pos);
    ioIndex = static_cast<int>(pos);
    return static_cast<int>(len);
  }
  int getch() override { return -1; }
  int putch(int ch) override
  {
    char c = static_cast<char>(ch);
    writeBlock(&c, 1);
    return ch;
  }
  int ungetch(int) override { return -1; }

private:
  QGString *m_str;
};

FTextStream::FTextStream() : m_dev(0), m_owndev(false) {}

FTextStream::FTextStream(QIODevice *dev) : m_dev(dev), m_owndev(false) {}

FTextStream::FTextStream(QGString *s) : m_dev(new QGStringBuffer(s)), m_owndev(true) { m_dev->open(DevWrite); }

FTextStream::FTextStream(FILE *fh) : m_owndev(true)
{
  QFile *f = new QFile;
  f->open(DevWrite, fh);
  m_dev = f;
}

FTextStream::~FTextStream()
{
  if (m_owndev) delete m_dev;
  m_dev = 0;
}

void FTextStream::setDevice(QIODevice *dev)
{
  if (m_owndev)
  {
    delete m_dev;
    // Cleared so that the destructor leaves the caller's device alone.
    m_owndev = false;
  }
  m_dev = dev;
}

FTextStream &FTextStream::operator<<(const char *s)
{
  m_dev->writeBlock(s, s ? qstrlen(s) : 0);
  return *this;
}

FTextStream &FTextStream::operator<<(double d)
{
  // Room for the widest "%f" text: 309 integer digits, sign, point, six decimals.
  char buf[352];
  snprintf(buf, sizeof(buf), "%f", d);
  return operator<<(buf);
}

FTextStream &FTextStream::output_int(ulong n, bool neg)
{
  char buf[24]; // 20 digits of the largest 64-bit value, a sign, the NUL
  char *p = buf + sizeof(buf) - 1;
  *p = '\0';
  // A negative value arrives sign-extended, so unsigned negation yields its magnitude, even for
  // the smallest long, whose signed negation would overflow.
  if (neg) n = 0 - n;
  // Digits are produced backwards, with wide division only until the rest fits 32 bits: 4294967296
  // gives its "6" here and 429496729 below.
  while (n > 0xffffffffUL)
  {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  uint m = static_cast<uint>(n);
  // Runs at least once, so 0 prints as "0".
  do
  {
    *--p = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m != 0);
  if (neg) *--p = '-';
  return operator<<(static_cast<const char *>(p));
}

FTextStream &endl(FTextStream &s) { return s << '\n'; }
