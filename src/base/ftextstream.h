// FTextStream: the thin output stream every writer produces its files and
// in-memory texts through. Bytes go to the device as they stand (8-bit text
// is UTF-8); there is no encoding, no formatting state and no buffering here,
// the device's own buffering is the only one.
#ifndef FTEXTSTREAM_H
#define FTEXTSTREAM_H

#include <stdio.h>

#include "qcstring.h"
#include "qgstring.h"
#include "qiodevice.h"
#include "qstring.h"

class FTextStream
{
public:
  FTextStream();
  // Writes to a device the caller opens, keeps and deletes.
  FTextStream(QIODevice *dev);
  // Writes over the string from offset 0 through a device the stream owns.
  FTextStream(QGString *s);
  // Writes to the caller's open C stream through a QFile the stream owns.
  FTextStream(FILE *fh);
  virtual ~FTextStream();

  QIODevice *device() const { return m_dev; }
  // Drops an owned device; the new one is never owned.
  void setDevice(QIODevice *dev);
  void unsetDevice() { setDevice(0); }

  FTextStream &operator<<(char c)
  {
    m_dev->putch(c);
    return *this;
  }
  FTextStream &operator<<(const char *s);
  FTextStream &operator<<(const QCString &s) { return operator<<(s.data()); }
  FTextStream &operator<<(const QString &s) { return operator<<(s.latin1()); }
  FTextStream &operator<<(short n) { return output_int((ulong)(long)n, n < 0); }
  FTextStream &operator<<(int n) { return output_int((ulong)(long)n, n < 0); }
  FTextStream &operator<<(long n) { return output_int((ulong)n, n < 0); }
  FTextStream &operator<<(unsigned short n) { return output_int(n, false); }
  FTextStream &operator<<(unsigned int n) { return output_int(n, false); }
  FTextStream &operator<<(unsigned long n) { return output_int(n, false); }
  FTextStream &operator<<(float f) { return operator<<((double)f); }
  FTextStream &operator<<(double d);
  FTextStream &operator<<(FTextStream &(*manip)(FTextStream &)) { return manip(*this); }

private:
  FTextStream(const FTextStream &);
  FTextStream &operator=(const FTextStream &);
  FTextStream &output_int(ulong n, bool neg);

  QIODevice *m_dev;
  bool m_owndev;
};

// Writes one line feed; flushes nothing.
FTextStream &endl(FTextStream &s);

#endif
