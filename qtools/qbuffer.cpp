/*
 * Gives a byte array the interface of a sequential device. Reads and writes start at ioIndex and
 * move it forward, and reads stop at the array's size. Writes are checked against a_len, a granted
 * capacity that can exceed that size, and a_inc is the step by which it grows. open() sets the
 * mode that checkRead and checkWrite depend on, so it comes before any transfer.
 */
#include "qbuffer.h"

#include <string.h>

QBuffer::QBuffer() : a_len(0), a_inc(16) { setFlags(DevDirect); }

QBuffer::QBuffer(QByteArray buf) : a(buf), a_inc(16)
{
  setFlags(DevDirect);
  a_len = a.size();
}

QBuffer::~QBuffer() {}

bool QBuffer::setBuffer(QByteArray buf)
{
  if (isOpen())
  {
    qWarning("QBuffer::setBuffer: Buffer is open");
    return false;
  }
  a = buf;
  a_len = a.size();
  a_inc = 16;
  ioIndex = 0;
  return true;
}

bool QBuffer::open(int m)
{
  if (isOpen())
  {
    qWarning("QBuffer::open: Buffer already open");
    return false;
  }
  setMode(m);
  if (m & DevTruncate)
  {
    // A shared array is left to its other owners; this one starts empty.
    a.resize(0);
    a_len = 0;
  }
  // Append starts at the data's end; together with truncation that is 0, since the array was
  // emptied above.
  ioIndex = (m & DevAppend) ? static_cast<int>(a.size()) : 0;
  a_inc = 16;
  setState(DevOpen);
  setStatus(DevOk);
  return true;
}

void QBuffer::close()
{
  if (!isOpen()) return;
  setFlags(DevDirect);
  ioIndex = 0;
  a_inc = 16;
}

void QBuffer::flush() {}

uint QBuffer::size() const { return a.size(); }

int QBuffer::at() const { return ioIndex; }

bool QBuffer::at(int pos)
{
  if (!isOpen())
  {
    qWarning("QBuffer::at: Buffer is not open");
    return false;
  }
  // The limit is the capacity, so a position past the data's end is accepted; a later write fills
  // the gap with zeros. A negative pos becomes a huge unsigned value and is refused.
  if (static_cast<uint>(pos) > a_len)
  {
    qWarning("QBuffer::at: Index %d out of range", pos);
    return false;
  }
  ioIndex = pos;
  return true;
}

void QBuffer::setDataSize(uint n)
{
  uint old = a.size();
  if (n == old) return;
  a.resize(n);
  // Zeroes the added bytes, which matters when a write starts beyond the old end.
  if (n > old) memset(a.data() + old, 0, n - old);
}

int QBuffer::readBlock(char *p, uint len)
{
  CHECK_PTR(p);
  if (!checkRead("QBuffer::readBlock", "Buffer")) return -1;
  uint pos = static_cast<uint>(ioIndex);
  if (pos + len > a.size())
  {
    if (pos >= a.size())
    {
      setStatus(DevReadError);
      return -1;
    }
    // Shortens the read to what is left: with 10 bytes and position 8, a request for 5 returns 2,
    // and the next one returns -1.
    len = a.size() - pos;
  }
  if (len) memcpy(p, a.data() + pos, len);
  ioIndex += static_cast<int>(len);
  return static_cast<int>(len);
}

int QBuffer::writeBlock(const char *p, uint len)
{
  if (p == 0 && len != 0)
  {
    qWarning("QBuffer::writeBlock: Null pointer error");
    return -1;
  }
  if (!checkWrite("QBuffer::writeBlock", "Buffer")) return -1;
  uint pos = static_cast<uint>(ioIndex);
  // The 32-bit size must not wrap (the step itself wraps to 0 past 4 GiB).
  bool fits = len <= 0xffffffffu - pos;
  if (fits && pos + len >= a_len)
  {
    unsigned long long step = a_inc;
    // Rounds up to whole steps, always past the data's end: from a_len 0 and step 16, writing 20
    // bytes gives 0 + 16 * (20 / 16 + 1) = 32, and the step becomes 32.
    unsigned long long newCapacity = step ? a_len + step * ((pos + len - a_len) / step + 1) : 0;
    fits = newCapacity > a_len && newCapacity <= 0xffffffffu;
    if (fits)
    {
      a_inc *= 2;
      a_len = static_cast<uint>(newCapacity);
    }
  }
  if (!fits)
  {
    qWarning("QBuffer::writeBlock: Memory allocation error");
    setStatus(DevResourceError);
    return -1;
  }
  // The storage holds exactly the data: a_len is the capacity the growth
  // steps have granted, the array grows to the data's end as it is written.
  if (pos + len > a.size()) setDataSize(pos + len);
  if (len) memcpy(a.data() + pos, p, len);
  ioIndex += static_cast<int>(len);
  return static_cast<int>(len);
}

int QBuffer::readLine(char *p, uint maxlen)
{
  CHECK_PTR(p);
  if (!checkRead("QBuffer::readLine", "Buffer")) return -1;
  // Must come before maxlen - 1 below, which would wrap for 0.
  if (maxlen == 0) return 0;
  uint pos = static_cast<uint>(ioIndex);
  uint avail = pos < a.size() ? a.size() - pos : 0;
  uint n = maxlen - 1 < avail ? maxlen - 1 : avail;
  const char *src = a.data() + pos;
  uint copied = 0;
  while (copied < n)
  {
    char c = src[copied];
    p[copied++] = c;
    if (c == '\n') break;
  }
  // The terminator takes one of the maxlen bytes: maxlen 4 on "abcdef" stores "abc" and returns 3.
  // A newline is kept, and at the end of the data the result is 0.
  p[copied] = '\0';
  ioIndex += static_cast<int>(copied);
  return static_cast<int>(copied);
}

int QBuffer::getch()
{
  if (!checkRead("QBuffer::getch", "Buffer")) return -1;
  if (static_cast<uint>(ioIndex) + 1 > a.size())
  {
    setStatus(DevReadError);
    return -1;
  }
  // The cast keeps byte 0xFF as 255, distinct from the -1 of a failure.
  return static_cast<uchar>(a.data()[ioIndex++]);
}

int QBuffer::putch(int ch)
{
  if (!checkWrite("QBuffer::putch", "Buffer")) return -1;
  uint pos = static_cast<uint>(ioIndex);
  // Shortcut for a byte that needs no new capacity; otherwise writeBlock grows it.
  if (pos + 1 < a_len)
  {
    if (pos + 1 > a.size()) setDataSize(pos + 1);
    a.data()[pos] = static_cast<char>(ch);
    ioIndex++;
    return ch;
  }
  char buf = static_cast<char>(ch);
  if (writeBlock(&buf, 1) != 1) return -1;
  return ch;
}

int QBuffer::ungetch(int ch)
{
  if (!checkRead("QBuffer::ungetch", "Buffer")) return -1;
  if (ch == -1 || ioIndex == 0) return -1;
  // Only the position moves; ch is not stored, so the next getch returns the byte already in the
  // array.
  ioIndex--;
  return ch;
}
