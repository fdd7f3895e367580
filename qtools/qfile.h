// The file device: a buffered C stream by default, a plain descriptor in raw
// mode, or a stream or descriptor that the caller opened.
#ifndef QFILE_H
#define QFILE_H

#include <stdio.h>

#include <memory>
#include <string>

#include "qcstring.h"
#include "qiodevice.h"
#include "qstring.h"

class QFile : public QIODevice
{
public:
  QFile();
  QFile(const QString &name);
  ~QFile() override;

  QString name() const { return fn; }
  void setName(const QString &name);

  typedef QCString (*EncoderFn)(const QString &fileName);
  typedef QString (*DecoderFn)(const QCString &localfileName);
  static QCString encodeName(const QString &fileName);
  static QString decodeName(const QCString &localFileName);
  static void setEncodingFunction(EncoderFn f);
  static void setDecodingFunction(DecoderFn f);

  bool exists() const;
  static bool exists(const QString &fileName);

  bool remove();
  static bool remove(const QString &fileName);

  bool open(int mode) override;
  bool open(int mode, FILE *f);
  bool open(int mode, int fd);
  void close() override;
  void flush() override;

  uint size() const override;
  int at() const override;
  bool at(int pos) override;
  bool atEnd() const override;

  int readBlock(char *data, uint len) override;
  int writeBlock(const char *data, uint len) override;
  int writeBlock(const QByteArray &data) { return QIODevice::writeBlock(data); }
  int readLine(char *data, uint maxlen) override;
  int readLine(QString &s, uint maxlen);

  int getch() override;
  int putch(int ch) override;
  int ungetch(int ch) override;

  int handle() const;

  // 64-bit positions of the buffered stream; the device position is not
  // changed by them.
  long long pos() const;
  long long toEnd();
  bool seek(long long pos);

private:
  QFile(const QFile &);
  QFile &operator=(const QFile &);
  void init();
  // After a successful open: the type, length and position from the file.
  void examineOpened(bool probe);
  // Adds `len` bytes (fewer than a block) to the collected ones, writing
  // those first when the block is full; false when that write failed.
  bool collect(const char *data, uint len);
  // Writes what writeBlock collected; false (and the status set) when the
  // stream took less.
  bool flushCollected() const;

  QString fn;
  FILE *fh;
  int fd;
  int length;
  bool ext_f;
  std::string ungetchBuffer; // pushed-back bytes of a raw sequential file, newest last
  // Pages are written in many pieces of a few bytes: a stream opened for
  // writing only (not the standard streams, which messages share) collects
  // them here and hands them to stdio in blocks.
  bool collectWrites;
  std::unique_ptr<char[]> collected;
  mutable uint collectedLen;
};

#endif
