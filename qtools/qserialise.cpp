#include "qserialise.h"

#include <string.h>

#include <vector>

#include "qiodevice.h"

namespace
{
// A length larger than what a random-access device still holds comes from
// damaged data; allocating it would only exhaust memory. The rest of the
// data is skipped, as a raw read of that length would, so that no later
// read takes the string's bytes for values of their own.
bool beyondEnd(QDataStream &s, uint len)
{
  QIODevice *dev = s.device();
  if (!dev || !dev->isDirectAccess() || dev->at() < 0) return false;
  uint pos = static_cast<uint>(dev->at());
  uint size = dev->size();
  if (pos <= size && len <= size - pos) return false;
  dev->at(size);
  return true;
}

bool nothingToRead(QDataStream &s, uint len)
{
  return len == 0 || !s.device() || s.device()->atEnd() || beyondEnd(s, len);
}
} // namespace

bool qt_stream_exhausted(QDataStream &s) { return s.atEnd(); }

// ---- 8-bit strings and byte arrays -----------------------------------------------

QDataStream &operator<<(QDataStream &s, const QCString &str)
{
  if (str.isNull()) return s << static_cast<Q_INT32>(0);
  return s.writeBytes(str.data(), str.length() + 1);
}

QDataStream &operator>>(QDataStream &s, QCString &str)
{
  Q_UINT32 len = 0;
  s >> len;
  if (nothingToRead(s, len))
  {
    str = QCString();
    return s;
  }
  if (!str.resize(len))
  {
    qWarning("QDataStream: Not enough memory to read QCString");
    return s;
  }
  char *p = str.data();
  memset(p, 0, len); // a stream that ends early leaves zeros, not stale bytes
  s.readRawBytes(p, len);
  p[len - 1] = '\0';
  return s;
}

QDataStream &operator<<(QDataStream &s, const QByteArray &a) { return s.writeBytes(a.data(), a.size()); }

QDataStream &operator>>(QDataStream &s, QByteArray &a)
{
  Q_UINT32 len = 0;
  s >> len;
  if (nothingToRead(s, len))
  {
    a.resize(0);
    return s;
  }
  if (!a.resize(len))
  {
    qWarning("QDataStream: Not enough memory to read QByteArray");
    return s;
  }
  memset(a.data(), 0, len);
  s.readRawBytes(a.data(), len);
  return s;
}

// ---- Unicode strings and string lists ----------------------------------------------

QDataStream &operator<<(QDataStream &s, const QString &str)
{
  if (s.version() == 1)
  {
    const char *utf8 = str.latin1();
    if (!utf8 || !*utf8) return s << static_cast<Q_INT32>(0);
    return s.writeBytes(utf8, static_cast<uint>(strlen(utf8)) + 1);
  }
  if (str.isNull() && s.version() >= 3) return s << static_cast<Q_UINT32>(0xffffffff);
  uint n = str.length();
  const QChar *u = str.unicode();
  bool msbFirst = s.byteOrder() == QDataStream::BigEndian;
  // Short strings are converted on the stack, longer ones on the heap.
  char small[1024];
  std::vector<char> large;
  char *buf = small;
  if (n > 512)
  {
    large.resize(2 * static_cast<size_t>(n));
    buf = large.data();
  }
  for (uint i = 0; i < n; i++)
  {
    buf[2 * i] = static_cast<char>(msbFirst ? u[i].row() : u[i].cell());
    buf[2 * i + 1] = static_cast<char>(msbFirst ? u[i].cell() : u[i].row());
  }
  return s.writeBytes(buf, 2 * n);
}

QDataStream &operator>>(QDataStream &s, QString &str)
{
  if (s.version() == 1)
  {
    QCString c;
    s >> c;
    str = QString(c);
    return s;
  }
  Q_UINT32 len = 0;
  s >> len;
  if (len == 0xffffffff)
  {
    str = QString();
    return s;
  }
  if (len == 0)
  {
    str = QString::fromLatin1("");
    return s;
  }
  if (beyondEnd(s, len))
  {
    str = QString();
    return s;
  }
  std::vector<char> bytes(len, 0);
  s.readRawBytes(bytes.data(), len); // an odd last byte is read and dropped
  uint n = len / 2;
  std::vector<QChar> chars(n);
  bool msbFirst = s.byteOrder() == QDataStream::BigEndian;
  for (uint i = 0; i < n; i++)
  {
    uchar b0 = static_cast<uchar>(bytes[2 * i]);
    uchar b1 = static_cast<uchar>(bytes[2 * i + 1]);
    chars[i] = msbFirst ? QChar(b1, b0) : QChar(b0, b1);
  }
  if (n == 0)
    str = QString::fromLatin1("");
  else
    str = QString(chars.data(), n);
  return s;
}

QDataStream &operator<<(QDataStream &s, const QStringList &l)
{
  return s << static_cast<const QValueList<QString> &>(l);
}

QDataStream &operator>>(QDataStream &s, QStringList &l) { return s >> static_cast<QValueList<QString> &>(l); }
