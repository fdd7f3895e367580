/*
 * Reads and writes text over a device; a QString, byte array or C file is first wrapped in a
 * device that the stream owns. Formatted input goes through ts_getc() to ts_getbuf(), which hands
 * out pushed-back characters before it decodes device bytes, and formatted output is encoded in
 * ts_putc() or writeBlock(). Both directions share the encoding state: a mapper codec goes first,
 * then the one-byte latin1 path, then two-byte text in the order set by internalOrder. One flag,
 * doUnicodeHeader, tells reading to look for a byte-order mark and writing to emit one, and it is
 * cleared on first use.
 */
#include "qtextstream.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "qbuffer.h"
#include "qfile.h"
#include "qtextcodec.h"

// ---- QStringBuffer ----------------------------------------------------------

QStringBuffer::QStringBuffer(QString *str) : s(str) { setFlags(DevDirect); }

QStringBuffer::~QStringBuffer() {}

bool QStringBuffer::open(int m)
{
  if (!s)
  {
    qWarning("QStringBuffer::open: No string");
    return false;
  }
  if (isOpen())
  {
    qWarning("QStringBuffer::open: Buffer already open");
    return false;
  }
  setMode(m);
  // Truncation comes before the position is set, so DevTruncate with DevAppend starts at 0.
  // Positions count bytes, two for each character: appending to "abc" starts at 6.
  if (m & DevTruncate) s->truncate(0);
  ioIndex = (m & DevAppend) ? static_cast<int>(s->length() * 2) : 0;
  setState(DevOpen);
  setStatus(DevOk);
  return true;
}

void QStringBuffer::close()
{
  if (!isOpen()) return;
  setFlags(DevDirect);
  ioIndex = 0;
}

void QStringBuffer::flush() {}

uint QStringBuffer::size() const { return s ? s->length() * 2 : 0; }

int QStringBuffer::at() const { return ioIndex; }

bool QStringBuffer::at(int pos)
{
  if (!isOpen())
  {
    qWarning("QStringBuffer::at: Buffer is not open");
    return false;
  }
  // The cast makes a negative position huge, so one test covers both ends. The end itself is
  // refused too: for "ab" the valid positions are 0 to 3.
  if (static_cast<uint>(pos) >= size())
  {
    qWarning("QStringBuffer::at: Index %d out of range", pos);
    return false;
  }
  ioIndex = pos;
  return true;
}

namespace
{
// Byte k of a string's byte view: the row byte first, then the cell byte.
inline uchar byteOf(const QChar *u, uint k)
{
  QChar c = u[k / 2];
  return (k & 1) ? c.cell() : c.row();
}
} // namespace

int QStringBuffer::readBlock(char *p, uint len)
{
  CHECK_PTR(p);
  if (!p) return -1;
  if (!checkRead("QStringBuffer::readBlock", "Buffer")) return -1;
  uint pos = static_cast<uint>(ioIndex);
  uint sz = size();
  // Reading at the end is an error with -1, not a count of 0; readBytes() treats both as no data.
  if (pos >= sz)
  {
    setStatus(DevReadError);
    return -1;
  }
  if (len > sz - pos) len = sz - pos;
  const QChar *u = s->unicode();
  for (uint i = 0; i < len; i++) p[i] = static_cast<char>(byteOf(u, pos + i));
  ioIndex += static_cast<int>(len);
  return static_cast<int>(len);
}

int QStringBuffer::writeBlock(const char *p, uint len)
{
  if (!p && len)
  {
    qWarning("QStringBuffer::writeBlock: Null pointer error");
    return -1;
  }
  if (!checkWrite("QStringBuffer::writeBlock", "Buffer")) return -1;
  // The bytes go in as whole characters, so position and length must both be even. A single
  // getch() is enough to leave the position odd.
  if (ioIndex & 1)
  {
    qWarning("QStringBuffer::writeBlock: non-even index - non Unicode");
    return -1;
  }
  if (len & 1)
  {
    qWarning("QStringBuffer::writeBlock: non-even length - non Unicode");
    return -1;
  }
  uint first = static_cast<uint>(ioIndex) / 2;
  uint n = len / 2;
  if (n == 0) return 0;
  uint oldLen = s->length();
  // Without growth the text may still share its data with other strings, so it is detached before
  // the characters are overwritten in place.
  if (first + n > oldLen)
    s->setLength(first + n);
  else
    s->real_detach();
  QChar *u = &s->ref(0);
  // A string shortened behind the device's back leaves no stale characters.
  for (uint i = oldLen; i < first; i++) u[i] = QChar();
  // The high byte comes first in the pair, but QChar takes the low one first: 0x04 0x2E becomes
  // U+042E.
  for (uint i = 0; i < n; i++) u[first + i] = QChar(static_cast<uchar>(p[2 * i + 1]), static_cast<uchar>(p[2 * i]));
  ioIndex += static_cast<int>(len);
  return static_cast<int>(len);
}

int QStringBuffer::getch()
{
  if (!checkRead("QStringBuffer::getch", "Buffer")) return -1;
  if (static_cast<uint>(ioIndex) >= size())
  {
    setStatus(DevReadError);
    return -1;
  }
  return byteOf(s->unicode(), static_cast<uint>(ioIndex++));
}

int QStringBuffer::putch(int ch)
{
  char c = static_cast<char>(ch);
  return writeBlock(&c, 1) == 1 ? ch : -1;
}

int QStringBuffer::ungetch(int ch)
{
  if (!checkRead("QStringBuffer::ungetch", "Buffer")) return -1;
  if (ch == -1 || ioIndex == 0) return -1;
  // The value of ch is not stored. Stepping back makes the next read return the byte that the
  // string holds there.
  ioIndex--;
  return ch;
}

// ---- QTextStream: construction and the device ---------------------------------

class QTextStreamPrivate
{
public:
  enum SourceType { NotSet = 0, IODevice = 1, String = 2, ByteArray = 3, File = 4 };
  QTextStreamPrivate() : decoder(0), sourceType(NotSet) {}
  ~QTextStreamPrivate() { delete decoder; }

  // Made by ts_getbuf() at the first read through a codec and owned here. It has to live as long
  // as the reads go on, because it holds a sequence cut off between two of them.
  QTextDecoder *decoder;
  // Pushed-back characters; the last one is read first.
  std::vector<QChar> ungetcBuf;
  SourceType sourceType;
  std::vector<char> raw; // scratch for block reads
};

void QTextStream::init()
{
  dev = 0;
  owndev = false;
  mapper = 0;
  latin1 = true;
  internalOrder = true;
  doUnicodeHeader = true;
  // setEncoding() looks at d->sourceType, so a constructor must run init() before it.
  d = new QTextStreamPrivate;
  reset();
}

void QTextStream::reset()
{
  // With no base flag set, integers are written in decimal and read in the base that their prefix
  // shows.
  fflags = 0;
  fwidth = 0;
  fillchar = ' ';
  fprec = 6;
}

QTextStream::QTextStream()
{
  init();
  setEncoding(Locale);
}

QTextStream::QTextStream(QIODevice *iod)
{
  init();
  setEncoding(Locale);
  dev = iod;
  d->sourceType = QTextStreamPrivate::IODevice;
}

void QTextStream::initString(QString *str, int filemode)
{
  init();
  dev = new QStringBuffer(str);
  dev->open(filemode);
  owndev = true;
  // This must come before the source type becomes String. From then on setEncoding() and
  // setCodec() return at once, which holds the stream to the two-byte form that QStringBuffer
  // requires.
  setEncoding(RawUnicode);
  d->sourceType = QTextStreamPrivate::String;
}

QTextStream::QTextStream(QString *str, int filemode) { initString(str, filemode); }

QTextStream::QTextStream(QString &str, int filemode) { initString(&str, filemode); }

QTextStream::QTextStream(QByteArray a, int mode)
{
  init();
  dev = new QBuffer(a);
  dev->open(mode);
  owndev = true;
  setEncoding(Locale);
  d->sourceType = QTextStreamPrivate::ByteArray;
}

QTextStream::QTextStream(FILE *fh, int mode)
{
  init();
  QFile *f = new QFile;
  f->open(mode, fh);
  dev = f;
  owndev = true;
  setEncoding(Locale);
  d->sourceType = QTextStreamPrivate::File;
}

QTextStream::~QTextStream()
{
  // A device passed in by pointer stays with the caller; one made by a constructor goes with the
  // stream.
  if (owndev) delete dev;
  delete d;
}

void QTextStream::setDevice(QIODevice *iod)
{
  if (owndev)
  {
    delete dev;
    owndev = false;
  }
  dev = iod;
  d->sourceType = QTextStreamPrivate::IODevice;
}

void QTextStream::unsetDevice()
{
  setDevice(0);
  // setDevice() marks the source as IODevice even for a null device, so this has to follow it.
  d->sourceType = QTextStreamPrivate::NotSet;
}

bool QTextStream::atEnd() const { return dev ? dev->atEnd() : false; }

void QTextStream::setEncoding(Encoding e)
{
  if (d->sourceType == QTextStreamPrivate::String) return;
  switch (e)
  {
    case Locale:
      mapper = QTextCodec::codecForLocale();
      // A locale codec with MIB number 4 is dropped in favour of the latin1 path, which turns
      // bytes into characters directly. With another codec latin1 is set as well but has no
      // effect, since the mapper is tested first.
      if (mapper && mapper->mibEnum() == 4) mapper = 0;
      latin1 = true;
      doUnicodeHeader = true;
      break;
    case Latin1:
      mapper = 0;
      latin1 = true;
      doUnicodeHeader = false;
      break;
    case Unicode:
    case UnicodeNetworkOrder:
      mapper = 0;
      latin1 = false;
      internalOrder = true;
      doUnicodeHeader = true;
      break;
    case UnicodeReverse:
      mapper = 0;
      latin1 = false;
      internalOrder = false;
      doUnicodeHeader = true;
      break;
    case RawUnicode:
      mapper = 0;
      latin1 = false;
      internalOrder = true;
      doUnicodeHeader = false;
      break;
    case UnicodeUTF8:
      mapper = QTextCodec::codecForMib(106);
      latin1 = false;
      internalOrder = true;
      doUnicodeHeader = true;
      break;
  }
}

void QTextStream::setCodec(QTextCodec *c)
{
  if (d->sourceType == QTextStreamPrivate::String) return;
  mapper = c;
  // A mark found while reading would replace the mapper, so the check is switched off to keep the
  // codec just chosen.
  doUnicodeHeader = false;
}

bool QTextStream::checkDevice() const
{
  if (dev) return true;
  qWarning("QTextStream: No device");
  return false;
}

// ---- character transport --------------------------------------------------------

namespace
{
// Reads up to n bytes into p, with a byte held back by the mark check first.
// Returns the count (never negative).
uint readBytes(QIODevice *dev, char *p, uint n, int &pending)
{
  uint got = 0;
  if (n > 0 && pending >= 0)
  {
    p[got++] = static_cast<char>(pending);
    pending = -1;
  }
  if (got < n)
  {
    int r = dev->readBlock(p + got, n - got);
    if (r > 0) got += static_cast<uint>(r);
  }
  return got;
}
} // namespace

uint QTextStream::ts_getbuf(QChar *buf, uint len)
{
  uint rnum = 0;
  std::vector<QChar> &back = d->ungetcBuf;
  while (rnum < len && !back.empty())
  {
    buf[rnum++] = back.back();
    back.pop_back();
  }
  // Pushed-back characters may be enough, and then neither the device nor the mark check is
  // touched. When the code goes on, the push-back buffer is empty, so decoded surplus can be
  // pushed later without upsetting the order.
  if (rnum == len || !dev) return rnum;

  int pending = -1; // the first byte, when it was no byte-order mark
  if (doUnicodeHeader)
  {
    doUnicodeHeader = false;
    int c1 = dev->getch();
    if (c1 == -1) return rnum;
    int c2 = dev->getch();
    if (c1 == 0xfe && c2 == 0xff)
    {
      mapper = 0;
      latin1 = false;
      internalOrder = true;
    }
    else if (c1 == 0xff && c2 == 0xfe)
    {
      mapper = 0;
      latin1 = false;
      internalOrder = false;
    }
    else if (c2 == -1)
    {
      // A lone byte cannot be a mark; it goes back and is read below as ordinary text.
      dev->ungetch(c1);
    }
    else
    {
      // Both bytes are text. The second returns to the device and the first waits in pending. At
      // least one more character is wanted here, so readBytes() uses pending up before this call
      // ends and nothing is lost with the local variable.
      dev->ungetch(c2);
      pending = c1;
    }
  }

  std::vector<char> &raw = d->raw;
  if (mapper)
  {
    if (!d->decoder) d->decoder = mapper->makeDecoder();
    // Never more bytes than characters still wanted, so that little is read
    // ahead; a block that ends inside a character continues in the decoder.
    while (rnum < len)
    {
      // Asked for one character that takes two bytes in UTF-8, the first round reads one byte and
      // gets an empty string from the decoder; the second round reads the other byte and completes
      // the character.
      uint want = len - rnum;
      if (raw.size() < want) raw.resize(want);
      uint n = readBytes(dev, raw.data(), want, pending);
      if (n == 0) break;
      QString s = d->decoder->toUnicode(raw.data(), static_cast<int>(n));
      uint sl = s.length();
      const QChar *u = s.unicode();
      uint take = sl < len - rnum ? sl : len - rnum;
      if (take > 0) memcpy(static_cast<void *>(buf + rnum), u, take * sizeof(QChar));
      rnum += take;
      // The surplus is pushed last character first, because the buffer is read from its back. If
      // "abcde" was decoded and three were wanted, e goes in, then d, and d is the next one read.
      for (uint i = sl; i > take; i--) back.push_back(u[i - 1]);
      if (n < want) break;
    }
  }
  else if (latin1)
  {
    uint want = len - rnum;
    if (want == 1 && pending < 0)
    {
      int c = dev->getch();
      if (c != -1) buf[rnum++] = QChar(static_cast<uchar>(c));
    }
    else
    {
      if (raw.size() < want) raw.resize(want);
      uint n = readBytes(dev, raw.data(), want, pending);
      for (uint i = 0; i < n; i++) buf[rnum++] = QChar(static_cast<uchar>(raw[i]));
    }
  }
  else
  {
    uint want = 2 * (len - rnum);
    if (raw.size() < want) raw.resize(want);
    uint n = readBytes(dev, raw.data(), want, pending);
    // Half a character cannot be delivered. The odd byte goes back if the device has more to come
    // and is dropped at the end of the data, so five last bytes give two characters.
    if (n & 1)
    {
      if (!dev->atEnd()) dev->ungetch(static_cast<uchar>(raw[n - 1]));
      n--;
    }
    for (uint i = 0; i < n; i += 2)
    {
      uchar b0 = static_cast<uchar>(raw[i]);
      uchar b1 = static_cast<uchar>(raw[i + 1]);
      buf[rnum++] = internalOrder ? QChar(b1, b0) : QChar(b0, b1);
    }
  }
  return rnum;
}

QChar QTextStream::ts_getc()
{
  QChar c;
  return ts_getbuf(&c, 1) == 1 ? c : QEOF;
}

void QTextStream::ts_ungetc(QChar c)
{
  // Ignoring the end mark lets the number and word readers push back whatever stopped them without
  // testing for it.
  if (c == QEOF) return;
  d->ungetcBuf.push_back(c);
}

QChar QTextStream::eat_ws()
{
  // The character returned has been consumed, so a caller that cannot use it must push it back.
  QChar c = ts_getc();
  while (c != QEOF && ts_isspace(c)) c = ts_getc();
  return c;
}

void QTextStream::ts_putc(QChar c)
{
  if (mapper)
  {
    // The length goes in as one character and comes back as the number of bytes to write.
    int l = 1;
    QCString block = mapper->fromUnicode(QString(c), l);
    if (l > 0) dev->writeBlock(block.data(), static_cast<uint>(l));
  }
  else if (latin1)
  {
    // One byte cannot hold a character above 0xFF, so a question mark takes its place.
    dev->putch(c.row() ? '?' : c.cell());
  }
  else
  {
    if (doUnicodeHeader)
    {
      // The flag is cleared before the mark is written: the mark goes through ts_putc() again,
      // which would otherwise call itself forever. It comes out as FE FF, or as FF FE when
      // internalOrder is false.
      doUnicodeHeader = false;
      ts_putc(QChar(static_cast<ushort>(0xfeff)));
    }
    char b[2];
    b[0] = static_cast<char>(internalOrder ? c.row() : c.cell());
    b[1] = static_cast<char>(internalOrder ? c.cell() : c.row());
    dev->writeBlock(b, 2);
  }
}

void QTextStream::writeUnicodeHeaderIfDue()
{
  if (!doUnicodeHeader) return;
  doUnicodeHeader = false;
  if (unicodeMode()) ts_putc(QChar(static_cast<ushort>(0xfeff)));
}

void QTextStream::writeBlock(const char *p, uint len)
{
  writeUnicodeHeaderIfDue();
  if (len == 0) return;
  if (!mapper && latin1)
  {
    dev->writeBlock(p, len);
  }
  else if (mapper || !internalOrder)
  {
    // Each byte is taken as the Latin-1 character of that value, so 0xE9 leaves a UTF-8 codec as
    // two bytes.
    for (uint i = 0; i < len; i++) ts_putc(QChar(static_cast<uchar>(p[i])));
  }
  else
  {
    std::vector<char> out(2 * len);
    for (uint i = 0; i < len; i++)
    {
      out[2 * i] = 0;
      out[2 * i + 1] = p[i];
    }
    dev->writeBlock(out.data(), 2 * len);
  }
}

void QTextStream::writeBlock(const QChar *p, uint len)
{
  if (unicodeMode() && internalOrder)
  {
    writeUnicodeHeaderIfDue();
    if (len == 0) return;
    std::vector<char> out(2 * len);
    for (uint i = 0; i < len; i++)
    {
      out[2 * i] = static_cast<char>(p[i].row());
      out[2 * i + 1] = static_cast<char>(p[i].cell());
    }
    dev->writeBlock(out.data(), 2 * len);
    return;
  }
  for (uint i = 0; i < len; i++) ts_putc(p[i]);
}

// ---- lines, whole texts, raw bytes -----------------------------------------------

namespace
{
QString makeString(const std::vector<QChar> &v)
{
  static const QChar none;
  // A non-null pointer, so that an empty result is empty and not null.
  return QString(v.empty() ? &none : v.data(), static_cast<uint>(v.size()));
}
} // namespace

QString QTextStream::readLine()
{
  if (!dev)
  {
    qWarning("QTextStream::readLine: No device");
    return QString();
  }
  QChar c = ts_getc();
  // Null marks the end of the text, while an empty line gives an empty string: "a\r\n\nb" yields
  // "a", an empty string, "b" and then null.
  if (c == QEOF) return QString();
  std::vector<QChar> line;
  line.reserve(256);
  while (c != QEOF && c != '\n')
  {
    line.push_back(c);
    c = ts_getc();
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return makeString(line);
}

QString QTextStream::read()
{
  if (!dev)
  {
    qWarning("QTextStream::read: No device");
    return QString();
  }
  std::vector<QChar> all;
  const uint chunk = 512;
  for (;;)
  {
    size_t start = all.size();
    all.resize(start + chunk);
    uint n = ts_getbuf(all.data() + start, chunk);
    all.resize(start + n);
    if (n < chunk) break;
  }
  if (all.empty()) return QString();
  size_t out = 0;
  for (size_t i = 0; i < all.size(); i++)
  {
    // A carriage return goes only before a newline or at the very end: "a\r\nb\rc\r" becomes
    // "a\nb\rc". Working on the complete text keeps a pair together that was split between two
    // chunks, and out never overtakes i, so the same vector serves for both.
    if (all[i] == '\r' && (i + 1 == all.size() || all[i + 1] == '\n')) continue;
    all[out++] = all[i];
  }
  all.resize(out);
  return makeString(all);
}

QTextStream &QTextStream::readRawBytes(char *s, uint len)
{
  // The bytes come straight from the device, undecoded; characters pushed back into the stream are
  // not among them.
  if (checkDevice()) dev->readBlock(s, len);
  return *this;
}

QTextStream &QTextStream::writeRawBytes(const char *s, uint len)
{
  if (checkDevice()) dev->writeBlock(s, len);
  return *this;
}

void QTextStream::skipWhiteSpace() { ts_ungetc(eat_ws()); }

// ---- formatted output -----------------------------------------------------------

void QTextStream::putFill(int n)
{
  QChar f(static_cast<uchar>(fillchar & 0xff));
  for (int i = 0; i < n; i++) ts_putc(f);
}

QTextStream &QTextStream::writePadded(const char *p, uint len)
{
  int w = fwidth;
  // Clearing the width here makes it count for one item. "42" in a width of 6 gets four fill
  // characters, on the left unless alignleft is set; text longer than the width is not cut.
  fwidth = 0;
  int pad = static_cast<int>(len) < w ? w - static_cast<int>(len) : 0;
  if (fflags & alignleft)
  {
    writeBlock(p, len);
    putFill(pad);
  }
  else
  {
    putFill(pad);
    writeBlock(p, len);
  }
  return *this;
}

QTextStream &QTextStream::output_int(int bits, ulong n, bool neg)
{
  char buf[80]; // 64 binary digits, a prefix and the NUL
  // Digits come out lowest first, so the buffer is filled backwards from the NUL.
  char *end = buf + sizeof(buf) - 1;
  char *p = end;
  *p = '\0';
  bool caps = (fflags & capitals) != 0;
  switch (fflags & basefield)
  {
    case basebin:
    {
      // A negative short arrives with its sign extended over the whole ulong. Counting up to bits
      // stops the output at the width of the type: -1 as a short gives 16 ones.
      int count = 0;
      do
      {
        *--p = static_cast<char>('0' + (n & 1));
        n >>= 1;
      } while (n && ++count < bits);
      if (fflags & prefixbase)
      {
        *--p = caps ? 'B' : 'b';
        *--p = '0';
      }
      break;
    }
    case baseoct:
      do
      {
        *--p = static_cast<char>('0' + (n & 7));
        n >>= 3;
      } while (n);
      if (fflags & prefixbase) *--p = '0';
      break;
    case basehex:
    {
      const char *digits = caps ? "0123456789ABCDEF" : "0123456789abcdef";
      do
      {
        *--p = digits[n & 15];
        n >>= 4;
      } while (n);
      if (fflags & prefixbase)
      {
        *--p = caps ? 'X' : 'x';
        *--p = '0';
      }
      break;
    }
    default:
    {
      // Unsigned subtraction gives the magnitude of a negative value, even of the lowest long,
      // whose positive counterpart does not fit in a long.
      if (neg) n = 0 - n;
      do
      {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
      } while (n);
      char sign = neg ? '-' : ((fflags & plussign) ? '+' : 0);
      // The sign goes out ahead of the fill and uses one column: -42 in a width of 6, filled with
      // '0', becomes "-00042".
      if (sign && (fflags & aligninternal) && fwidth)
      {
        writeBlock(&sign, 1);
        fwidth--;
        return writePadded(p, static_cast<uint>(end - p));
      }
      if (sign) *--p = sign;
      break;
    }
  }
  return writePadded(p, static_cast<uint>(end - p));
}

QTextStream &QTextStream::operator<<(QChar c)
{
  if (checkDevice()) ts_putc(c);
  return *this;
}

QTextStream &QTextStream::operator<<(char c)
{
  if (checkDevice()) ts_putc(QChar(static_cast<uchar>(c)));
  return *this;
}

QTextStream &QTextStream::operator<<(signed short i)
{
  // The step through long extends the sign, which output_int() relies on when it negates the
  // value.
  return checkDevice() ? output_int(16, static_cast<ulong>(static_cast<long>(i)), i < 0) : *this;
}

QTextStream &QTextStream::operator<<(unsigned short i) { return checkDevice() ? output_int(16, i, false) : *this; }

QTextStream &QTextStream::operator<<(signed int i)
{
  return checkDevice() ? output_int(32, static_cast<ulong>(static_cast<long>(i)), i < 0) : *this;
}

QTextStream &QTextStream::operator<<(unsigned int i) { return checkDevice() ? output_int(32, i, false) : *this; }

QTextStream &QTextStream::operator<<(signed long i)
{
  return checkDevice() ? output_int(64, static_cast<ulong>(i), i < 0) : *this;
}

QTextStream &QTextStream::operator<<(unsigned long i) { return checkDevice() ? output_int(64, i, false) : *this; }

QTextStream &QTextStream::operator<<(float f) { return *this << static_cast<double>(f); }

QTextStream &QTextStream::operator<<(double f)
{
  if (!checkDevice()) return *this;
  char letter;
  int notation = fflags & floatfield;
  bool caps = (fflags & capitals) != 0;
  if (notation == floatfixed)
    letter = 'f';
  else if (notation == floatsci)
    letter = caps ? 'E' : 'e';
  else
    letter = caps ? 'G' : 'g';
  // A negative precision means the C library's default, as with "%.*g".
  int prec = fprec < 0 ? 6 : (fprec > 99 ? 99 : fprec);
  char format[16];
  // The conversion is itself built as text: precision 6 with neither notation flag set gives
  // "%.6lg".
  snprintf(format, sizeof(format), "%%.%dl%c", prec, letter);
  char buf[512]; // the widest fixed text: 309 digits, sign, point, 99 decimals
  int n = snprintf(buf, sizeof(buf), format, f);
  if (n < 0) n = 0;
  // snprintf() returns the length the full text would have had, which may exceed what buf holds.
  if (n >= static_cast<int>(sizeof(buf))) n = sizeof(buf) - 1;
  if (fwidth)
    writePadded(buf, static_cast<uint>(n));
  else
    writeBlock(buf, static_cast<uint>(n));
  return *this;
}

QTextStream &QTextStream::operator<<(const char *s)
{
  // A null pointer is written as empty text, and a field width still pads it.
  if (checkDevice()) writePadded(s, s ? static_cast<uint>(strlen(s)) : 0);
  return *this;
}

QTextStream &QTextStream::operator<<(const QCString &s) { return *this << s.data(); }

QTextStream &QTextStream::operator<<(const QString &s)
{
  if (!checkDevice()) return *this;
  if (fwidth)
  {
    uint w = static_cast<uint>(fwidth);
    fwidth = 0;
    QChar f(static_cast<uchar>(fillchar & 0xff));
    QString padded = (fflags & alignleft) ? s.leftJustify(w, f) : s.rightJustify(w, f);
    writeBlock(padded.unicode(), padded.length());
  }
  else
  {
    writeBlock(s.unicode(), s.length());
  }
  return *this;
}

QTextStream &QTextStream::operator<<(void *ptr)
{
  if (!checkDevice()) return *this;
  int f = fflags;
  // Clearing capitals along with the base gives lower-case digits whatever the stream's settings,
  // and null prints as 0x0. The flags are put back afterwards, but a field width is used up.
  fflags = (fflags & ~(basefield | capitals)) | basehex | prefixbase;
  output_int(64, reinterpret_cast<ulong>(ptr), false);
  fflags = f;
  return *this;
}

// ---- formatted input -------------------------------------------------------------

namespace
{
inline bool isDecDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }
// The row test keeps wide characters out: U+0141 has the cell byte of 'A' but is no digit.
inline bool isHexDigit(QChar c) { return c.row() == 0 && isxdigit(c.cell()); }
inline uint hexValue(QChar c)
{
  int ch = c.cell();
  // The argument must have passed isHexDigit(): 'B' then gives 'b' - 'a' + 10 = 11.
  if (ch <= '9') return static_cast<uint>(ch - '0');
  return static_cast<uint>(tolower(ch) - 'a' + 10);
}
} // namespace

ulong QTextStream::input_bin()
{
  // Without a digit the result is 0 and the character that stopped the scan stays in the stream. A
  // number too long for ulong loses its top bits.
  ulong v = 0;
  QChar c = eat_ws();
  while (c == '0' || c == '1')
  {
    v = v * 2 + static_cast<ulong>(c.unicode() - '0');
    c = ts_getc();
  }
  ts_ungetc(c);
  return v;
}

ulong QTextStream::input_oct()
{
  ulong v = 0;
  QChar c = eat_ws();
  while (c.unicode() >= '0' && c.unicode() <= '7')
  {
    v = v * 8 + static_cast<ulong>(c.unicode() - '0');
    c = ts_getc();
  }
  // Decimal digits that follow the octal ones are read and dropped: "1289" gives octal 12, which
  // is 10, and leaves nothing of the 89 behind.
  if (c == '8' || c == '9')
  {
    while (isDecDigit(c)) c = ts_getc();
  }
  ts_ungetc(c);
  return v;
}

ulong QTextStream::input_dec()
{
  ulong v = 0;
  QChar c = eat_ws();
  while (isDecDigit(c))
  {
    v = v * 10 + static_cast<ulong>(c.unicode() - '0');
    c = ts_getc();
  }
  ts_ungetc(c);
  return v;
}

ulong QTextStream::input_hex()
{
  ulong v = 0;
  QChar c = eat_ws();
  while (isHexDigit(c))
  {
    v = v * 16 + hexValue(c);
    c = ts_getc();
  }
  ts_ungetc(c);
  return v;
}

ulong QTextStream::input_int()
{
  switch (fflags & basefield)
  {
    case basebin: return input_bin();
    case baseoct: return input_oct();
    case basehex: return input_hex();
    // With basedec set no prefix is recognised: "0x1F" gives 0 and leaves "x1F" in the stream. A
    // character that cannot start a number is put back.
    case basedec:
    {
      QChar c = eat_ws();
      // The unsigned result wraps, and the cast in operator>> turns 0 - 5 into -5 again.
      // input_dec() skips white space, so "- 5" reads as -5 as well.
      if (c == '-') return 0 - input_dec();
      if (c == '+') return input_dec();
      ts_ungetc(c);
      return isDecDigit(c) ? input_dec() : 0;
    }
    default: break;
  }
  QChar c = eat_ws();
  if (c == '0')
  {
    // The character after the zero picks the base: "0x1F" is 31, "0b101" is 5 and "017" is 15.
    // Otherwise the zero stands alone, and c2 is back in the stream for the next read. It is
    // pushed back before the octal case too, since input_oct() has to see it as its first digit.
    QChar c2 = ts_getc();
    if (c2 == 'x' || c2 == 'X') return input_hex();
    if (c2 == 'b' || c2 == 'B') return input_bin();
    ts_ungetc(c2);
    if (c2.unicode() >= '0' && c2.unicode() <= '7') return input_oct();
    return 0;
  }
  if (isDecDigit(c))
  {
    ts_ungetc(c);
    return input_dec();
  }
  if (c == '-') return 0 - input_dec();
  if (c == '+') return input_dec();
  return 0; // any other character is consumed
}

double QTextStream::input_double()
{
  // The states number the rows of the table, so both must keep the same order. Done has no row;
  // the loop stops before it could be used as an index.
  enum { Init, Sign, Mantissa, Dot, Abscissa, ExpMark, ExpSign, Exponent, Done };
  enum { InputOther, InputSign, InputDigit, InputDot, InputMark };
  // The next state for each state and input; Init means stop.
  static const uchar table[8][5] = {
      /* Init     */ {Init, Sign, Mantissa, Dot, Init},
      /* Sign     */ {Init, Init, Mantissa, Dot, Init},
      /* Mantissa */ {Done, Done, Mantissa, Dot, ExpMark},
      /* Dot      */ {Init, Init, Abscissa, Init, Init},
      /* Abscissa */ {Done, Done, Abscissa, Done, ExpMark},
      /* ExpMark  */ {Init, ExpSign, Exponent, Init, Init},
      /* ExpSign  */ {Init, Init, Exponent, Init, Init},
      /* Exponent */ {Done, Done, Exponent, Done, Done},
  };
  const int maxLen = 251;
  char buf[maxLen + 1];
  int len = 0;
  int state = Init;
  QChar c = eat_ws();
  while (c != QEOF)
  {
    int input;
    if (c == '+' || c == '-')
      input = InputSign;
    else if (isDecDigit(c))
      input = InputDigit;
    else if (c == '.')
      input = InputDot;
    else if (c == 'e' || c == 'E')
      input = InputMark;
    else
      input = InputOther;
    int next = table[state][input];
    // The character that does not fit goes back, but those accepted before it are gone. "1.5e3x"
    // leaves "x" and gives 1500. "2e+" followed by a blank is consumed whole, and strtod() makes 2
    // of it by ignoring the unfinished exponent.
    if (next == Init || next == Done)
    {
      ts_ungetc(c);
      break;
    }
    state = next;
    // The byte beyond maxLen is reserved for the NUL; later characters of an overlong number are
    // consumed but not stored.
    if (len < maxLen) buf[len++] = static_cast<char>(c.cell());
    c = ts_getc();
  }
  buf[len] = '\0';
  return strtod(buf, 0);
}

QTextStream &QTextStream::operator>>(QChar &c)
{
  // White space counts as a character here, while the char version skips it.
  if (checkDevice()) c = ts_getc();
  return *this;
}

QTextStream &QTextStream::operator>>(char &c)
{
  if (!checkDevice()) return *this;
  QChar ch = eat_ws();
  c = ch.row() ? 0 : static_cast<char>(ch.cell());
  return *this;
}

// One body serves the integer types. input_int() delivers a ulong, and the cast narrows it to the
// target, which also brings back negative values.
#define QTS_READ_INT(type)                                                                                             \
  QTextStream &QTextStream::operator>>(type &i)                                                                        \
  {                                                                                                                    \
    if (checkDevice()) i = static_cast<type>(input_int());                                                             \
    return *this;                                                                                                      \
  }
QTS_READ_INT(signed short)
QTS_READ_INT(unsigned short)
QTS_READ_INT(signed int)
QTS_READ_INT(unsigned int)
QTS_READ_INT(signed long)
QTS_READ_INT(unsigned long)
#undef QTS_READ_INT

QTextStream &QTextStream::operator>>(float &f)
{
  if (checkDevice()) f = static_cast<float>(input_double());
  return *this;
}

QTextStream &QTextStream::operator>>(double &f)
{
  if (checkDevice()) f = input_double();
  return *this;
}

// Skips white space, then feeds characters to store until more white space or the end of the text.
// store returns false to refuse a character; that one, like the white space that ends a word, is
// pushed back.
template <typename F>
void QTextStream::readWord(F store)
{
  QChar c = eat_ws();
  while (c != QEOF)
  {
    if (ts_isspace(c) || !store(c))
    {
      ts_ungetc(c);
      break;
    }
    c = ts_getc();
  }
}

QTextStream &QTextStream::operator>>(char *s)
{
  if (!checkDevice()) return *this;
  // The width limits the characters stored, and the NUL needs one byte more. With width 4 and a
  // 5-byte array, "abcdef" stores "abcd" and leaves "ef" for the next read. Width 0 sets no limit,
  // so the array must then be large enough for the word.
  int maxlen = fwidth;
  fwidth = 0;
  int n = 0;
  readWord([&](QChar c) {
    if (maxlen && n == maxlen) return false;
    s[n++] = c.row() ? 0 : static_cast<char>(c.cell());
    return true;
  });
  s[n] = '\0';
  return *this;
}

QTextStream &QTextStream::operator>>(QString &str)
{
  if (!checkDevice()) return *this;
  std::vector<QChar> word;
  readWord([&](QChar c) {
    word.push_back(c);
    return true;
  });
  str = makeString(word);
  return *this;
}

QTextStream &QTextStream::operator>>(QCString &str)
{
  if (!checkDevice()) return *this;
  std::vector<char> word;
  readWord([&](QChar c) {
    word.push_back(c.row() ? 0 : static_cast<char>(c.cell()));
    return true;
  });
  // The closing NUL makes data() a valid C string even when no word was found.
  word.push_back('\0');
  str = word.data();
  return *this;
}

// ---- manipulators ----------------------------------------------------------------

QTextStream &bin(QTextStream &s)
{
  s.setf(QTextStream::basebin, QTextStream::basefield);
  return s;
}

QTextStream &oct(QTextStream &s)
{
  s.setf(QTextStream::baseoct, QTextStream::basefield);
  return s;
}

QTextStream &dec(QTextStream &s)
{
  s.setf(QTextStream::basedec, QTextStream::basefield);
  return s;
}

QTextStream &hex(QTextStream &s)
{
  s.setf(QTextStream::basehex, QTextStream::basefield);
  return s;
}

// Writes the newline without flushing the device; flush does that separately.
QTextStream &endl(QTextStream &s) { return s << '\n'; }

QTextStream &flush(QTextStream &s)
{
  if (s.device()) s.device()->flush();
  return s;
}

QTextStream &ws(QTextStream &s)
{
  s.skipWhiteSpace();
  return s;
}

QTextStream &reset(QTextStream &s)
{
  // Width, fill character, precision and flags return to their defaults; the device and the
  // encoding stay.
  s.reset();
  return s;
}
