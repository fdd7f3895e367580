// The in-memory device over a byte array whose storage it shares with the
// caller's array.
#ifndef QBUFFER_H
#define QBUFFER_H

#include "qarray.h"
#include "qiodevice.h"

class QBuffer : public QIODevice
{
public:
  QBuffer();
  QBuffer(QByteArray buf);
  ~QBuffer() override;

  QByteArray buffer() const { return a; }
  bool setBuffer(QByteArray buf);

  bool open(int mode) override;
  void close() override;
  void flush() override;

  uint size() const override;
  int at() const override;
  bool at(int pos) override;

  int readBlock(char *p, uint len) override;
  int writeBlock(const char *p, uint len) override;
  int writeBlock(const QByteArray &data) { return QIODevice::writeBlock(data); }
  int readLine(char *p, uint maxlen) override;

  int getch() override;
  int putch(int ch) override;
  int ungetch(int ch) override;

private:
  QBuffer(const QBuffer &);
  QBuffer &operator=(const QBuffer &);
  // Sets the end of the data to n, zeroing bytes that a write beyond the
  // old end skipped.
  void setDataSize(uint n);

  QByteArray a;
  uint a_len; // the capacity written so far may use
  uint a_inc; // the next growth step
};

#endif
