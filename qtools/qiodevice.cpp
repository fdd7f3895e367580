/*
 * Implements the parts of a byte device that need no knowledge of the medium: flag updates,
 * position checks, line reading and reading to the end. They are built on the virtual size(),
 * readBlock(), getch() and ungetch() of the concrete device. Sequential devices take separate
 * paths in atEnd() and readAll(), because their size() does not tell where the data ends.
 */
#include "qiodevice.h"

#include <string.h>

#include <vector>

QIODevice::QIODevice() : ioIndex(0), ioMode(0), ioSt(DevOk) {}

QIODevice::~QIODevice() {}

// Clears the old type bits before setting the new ones, so a type replaces the previous one while
// mode and state stay.
void QIODevice::setType(int t)
{
  if ((t & DevTypeMask) != t) qWarning("QIODevice::setType: Specified type out of range");
  ioMode &= ~DevTypeMask;
  ioMode |= t;
}

void QIODevice::setMode(int m)
{
  if ((m & DevModeMask) != m) qWarning("QIODevice::setMode: Specified mode out of range");
  ioMode &= ~DevModeMask;
  ioMode |= m;
}

void QIODevice::setState(int s)
{
  if ((static_cast<uint>(s) & DevStateMask) != static_cast<uint>(s))
    qWarning("QIODevice::setState: Specified state out of range");
  ioMode &= ~DevStateMask;
  ioMode |= s;
}

int QIODevice::at() const { return ioIndex; }

bool QIODevice::at(int pos)
{
  // The unsigned cast lets one test reject negatives too, as -1 becomes a huge value. A position
  // equal to size() is accepted and means the end.
  if (static_cast<uint>(pos) > size())
  {
    qWarning("QIODevice::at: Index %d out of range", pos);
    return false;
  }
  ioIndex = pos;
  return true;
}

bool QIODevice::atEnd() const
{
  if (isSequentialAccess() || isTranslated())
  {
    // Probing is logically const: the byte goes straight back.
    QIODevice *that = const_cast<QIODevice *>(this);
    int c = that->getch();
    // At the end this hands -1 to ungetch(), so a device has to accept that value.
    that->ungetch(c);
    return c == -1;
  }
  return static_cast<uint>(at()) == size();
}

// Returns the bytes stored plus one for the closing NUL: "ab\n" gives 4, or 3 with a maxlen of 3,
// which leaves room for "ab" only. A return of 0 leaves the buffer untouched.
int QIODevice::readLine(char *data, uint maxlen)
{
  if (maxlen == 0) return 0;
  int p = at();
  int s = static_cast<int>(size());
  if (p >= s) return 0;
  char *d = data;
  uint stored = 0;
  while (p < s && stored + 1 < maxlen)
  {
    if (readBlock(d, 1) != 1) break;
    p++;
    stored++;
    if (*d++ == '\n') break;
  }
  *d = '\0';
  return static_cast<int>(stored) + 1;
}

int QIODevice::writeBlock(const QByteArray &data) { return writeBlock(data.data(), data.size()); }

QByteArray QIODevice::readAll()
{
  if (isSequentialAccess())
  {
    // The announced size of a sequential device is the largest int: read
    // up to the end instead of allocating for it.
    std::vector<char> all;
    char chunk[4096];
    int got;
    while ((got = readBlock(chunk, sizeof(chunk))) > 0) all.insert(all.end(), chunk, chunk + got);
    QByteArray ba(static_cast<int>(all.size()));
    if (!all.empty()) memcpy(ba.data(), all.data(), all.size());
    return ba;
  }
  int n = static_cast<int>(size()) - at();
  QByteArray ba(n > 0 ? n : 0);
  char *p = ba.data();
  // One readBlock() may deliver less than asked, so keep going until n is used up.
  while (n > 0)
  {
    int got = readBlock(p, static_cast<uint>(n));
    // An early end or an error drops the bytes already read and yields an empty array.
    if (got <= 0) return QByteArray();
    p += got;
    n -= got;
  }
  return ba;
}

bool QIODevice::checkRead(const char *op, const char *what) const
{
  if (!isOpen())
  {
    qWarning("%s: %s not open", op, what);
    return false;
  }
  if (!isReadable())
  {
    qWarning("%s: Read operation not permitted", op);
    return false;
  }
  return true;
}

bool QIODevice::checkWrite(const char *op, const char *what) const
{
  if (!isOpen())
  {
    qWarning("%s: %s not open", op, what);
    return false;
  }
  if (!isWritable())
  {
    qWarning("%s: Write operation not permitted", op);
    return false;
  }
  return true;
}
