// Binary data stream over a device.
#include "qdatastream.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <new>
#include <type_traits>

#include "qbuffer.h"
#include "qiodevice.h"

// The machine's word size and byte order, learnt by the first stream.
static int systemWordSize = 0;
static bool systemBigEndian = false;

void QDataStream::init()
{
  if (systemWordSize == 0) qSysInfo(&systemWordSize, &systemBigEndian);
  owndev = false;
  byteorder = BigEndian;
  printable = false;
  ver = 3;
  noswap = systemBigEndian;
}

QDataStream::QDataStream() : dev(0) { init(); }

QDataStream::QDataStream(QIODevice *d) : dev(d) { init(); }

QDataStream::QDataStream(QByteArray a, int mode)
{
  init();
  QBuffer *buf = new QBuffer(a);
  buf->open(mode);
  dev = buf;
  owndev = true;
}

QDataStream::~QDataStream()
{
  if (owndev) delete dev;
}

void QDataStream::setDevice(QIODevice *d)
{
  if (owndev)
  {
    delete dev;
    owndev = false;
  }
  dev = d;
}

bool QDataStream::atEnd() const { return dev ? dev->atEnd() : true; }

void QDataStream::setByteOrder(int bo)
{
  byteorder = bo;
  noswap = systemBigEndian ? bo == BigEndian : bo == LittleEndian;
}

bool QDataStream::checkDevice() const
{
  if (dev) return true;
  qWarning("QDataStream: No device");
  return false;
}

// Multi-byte values in the stream's byte order.
void QDataStream::writeBinary(const void *p, uint size)
{
  const char *src = static_cast<const char *>(p);
  if (noswap)
  {
    dev->writeBlock(src, size);
    return;
  }
  char tmp[8];
  for (uint i = 0; i < size; i++) tmp[i] = src[size - 1 - i];
  dev->writeBlock(tmp, size);
}

// A value the device cannot deliver in full reads as 0.
void QDataStream::readBinary(void *p, uint size)
{
  char tmp[8];
  if (dev->readBlock(tmp, size) != static_cast<int>(size)) memset(tmp, 0, sizeof tmp);
  char *dst = static_cast<char *>(p);
  for (uint i = 0; i < size; i++) dst[i] = noswap ? tmp[i] : tmp[size - 1 - i];
}

void QDataStream::writeText(const char *text) { dev->writeBlock(text, static_cast<uint>(strlen(text))); }

// Reads up to `limit` characters or through a line feed; keeps what came
// before the line feed (at most limit - 1 characters) as a C string.
static void readTextLine(QIODevice *dev, char *buf, int limit)
{
  int n = 0;
  for (int read = 0; read < limit; read++)
  {
    int c = dev->getch();
    if (c == '\n') break;
    if (n < limit - 1) buf[n++] = static_cast<char>(c); // -1 at the end stops the number
  }
  buf[n] = '\0';
}

long QDataStream::readIntText()
{
  char buf[40];
  readTextLine(dev, buf, 40);
  return strtol(buf, 0, 10);
}

double QDataStream::readDoubleText()
{
  char buf[80];
  readTextLine(dev, buf, 80);
  return strtod(buf, 0);
}

void QDataStream::writeIntText(long v)
{
  char buf[32];
  snprintf(buf, sizeof buf, "%ld\n", v);
  writeText(buf);
}

void QDataStream::writeDoubleText(double v)
{
  char buf[64];
  snprintf(buf, sizeof buf, "%g\n", v);
  writeText(buf);
}

// Numbers above one byte: a text line in printable mode, else binary in the
// stream's byte order.
template <class T>
QDataStream &QDataStream::readNumber(T &v)
{
  if (!checkDevice()) return *this;
  if (!printable)
    readBinary(&v, sizeof v);
  else if constexpr (std::is_floating_point_v<T>)
    v = static_cast<T>(readDoubleText());
  else
    v = static_cast<T>(readIntText());
  return *this;
}

template <class T>
QDataStream &QDataStream::writeNumber(T v)
{
  if (!checkDevice()) return *this;
  if (!printable)
    writeBinary(&v, sizeof v);
  else if constexpr (std::is_floating_point_v<T>)
    writeDoubleText(v);
  else
    writeIntText(v);
  return *this;
}

QDataStream &QDataStream::operator>>(Q_INT8 &i)
{
  if (!checkDevice()) return *this;
  int c = dev->getch();
  if (printable && c == '\\')
  {
    char buf[3] = {'0', '0', '0'};
    dev->readBlock(buf, 3);
    i = static_cast<Q_INT8>(((buf[0] & 7) << 6) + ((buf[1] & 7) << 3) + (buf[2] & 7));
    return *this;
  }
  i = static_cast<Q_INT8>(c);
  return *this;
}

QDataStream &QDataStream::operator>>(Q_INT16 &i) { return readNumber(i); }

QDataStream &QDataStream::operator>>(Q_INT32 &i) { return readNumber(i); }

QDataStream &QDataStream::operator>>(Q_INT64 &i) { return readNumber(i); }

QDataStream &QDataStream::operator>>(float &f) { return readNumber(f); }

QDataStream &QDataStream::operator>>(double &f) { return readNumber(f); }

QDataStream &QDataStream::operator>>(char *&s)
{
  uint len = 0;
  return readBytes(s, len);
}

QDataStream &QDataStream::operator<<(Q_INT8 i)
{
  if (!checkDevice()) return *this;
  if (printable && (i < 0x20 || i > 0x7e || i == '\\'))
  {
    // Octal escape of the signed value: bytes from 0x80 up lead with 6 or 7.
    char buf[4] = {'\\', static_cast<char>('0' + ((i >> 6) & 7)), static_cast<char>('0' + ((i >> 3) & 7)),
                   static_cast<char>('0' + (i & 7))};
    dev->writeBlock(buf, 4);
    return *this;
  }
  dev->putch(i);
  return *this;
}

QDataStream &QDataStream::operator<<(Q_INT16 i) { return writeNumber(i); }

QDataStream &QDataStream::operator<<(Q_INT32 i) { return writeNumber(i); }

QDataStream &QDataStream::operator<<(Q_INT64 i) { return writeNumber(i); }

QDataStream &QDataStream::operator<<(float f) { return writeNumber(f); }

QDataStream &QDataStream::operator<<(double f) { return writeNumber(f); }

QDataStream &QDataStream::operator<<(const char *s)
{
  if (!s) return *this << static_cast<Q_INT32>(0);
  uint len = static_cast<uint>(strlen(s)) + 1;
  *this << static_cast<Q_INT32>(len);
  return writeRawBytes(s, len);
}

QDataStream &QDataStream::readBytes(char *&s, uint &len)
{
  if (!checkDevice()) return *this;
  Q_INT32 l = 0;
  *this >> l;
  len = static_cast<uint>(l);
  // A length beyond what a random-access device still holds comes from
  // damaged data: reading it would only allocate without limit. The rest is
  // skipped, as the raw read would, so that no later read starts inside it.
  bool tooLong = dev->isDirectAccess() && dev->at() >= 0 && len > dev->size() - static_cast<uint>(dev->at());
  if (tooLong) dev->at(dev->size());
  if (len == 0 || atEnd() || tooLong)
  {
    s = 0;
    return *this;
  }
  s = new (std::nothrow) char[len]();
  CHECK_PTR(s);
  if (!s) return *this;
  return readRawBytes(s, len);
}

QDataStream &QDataStream::readRawBytes(char *s, uint len)
{
  if (!checkDevice()) return *this;
  if (!printable)
  {
    dev->readBlock(s, len);
    return *this;
  }
  for (uint i = 0; i < len; i++)
  {
    Q_INT8 c = 0;
    *this >> c;
    s[i] = static_cast<char>(c);
  }
  return *this;
}

QDataStream &QDataStream::writeBytes(const char *s, uint len)
{
  if (!checkDevice()) return *this;
  *this << static_cast<Q_INT32>(len);
  if (len) writeRawBytes(s, len);
  return *this;
}

QDataStream &QDataStream::writeRawBytes(const char *s, uint len)
{
  if (!checkDevice()) return *this;
  if (!printable)
  {
    dev->writeBlock(s, len);
    return *this;
  }
  for (uint i = 0; i < len; i++) *this << static_cast<Q_INT8>(s[i]);
  return *this;
}
