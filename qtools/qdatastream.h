#ifndef QDATASTREAM_H
#define QDATASTREAM_H

#include "qarray.h"
#include "qglobal.h"

class QIODevice;

// Serialises values to and from a device in a machine-independent
// encoding (big-endian by default), or as readable text in printable mode.
class QDataStream
{
public:
  enum ByteOrder { BigEndian = 0, LittleEndian = 1 };

  QDataStream();
  explicit QDataStream(QIODevice *d);
  // Over a buffer that shares the array's storage, so writes reach it.
  QDataStream(QByteArray a, int mode);
  virtual ~QDataStream();

  QIODevice *device() const { return dev; }
  void setDevice(QIODevice *d);
  void unsetDevice() { setDevice(0); }

  bool atEnd() const;

  int byteOrder() const { return byteorder; }
  void setByteOrder(int bo);
  bool isPrintableData() const { return printable; }
  void setPrintableData(bool p) { printable = p; }
  int version() const { return ver; }
  void setVersion(int v) { ver = v; }

  QDataStream &operator>>(Q_INT8 &i);
  QDataStream &operator>>(Q_UINT8 &i) { return *this >> reinterpret_cast<Q_INT8 &>(i); }
  QDataStream &operator>>(Q_INT16 &i);
  QDataStream &operator>>(Q_UINT16 &i) { return *this >> reinterpret_cast<Q_INT16 &>(i); }
  QDataStream &operator>>(Q_INT32 &i);
  QDataStream &operator>>(Q_UINT32 &i) { return *this >> reinterpret_cast<Q_INT32 &>(i); }
  QDataStream &operator>>(Q_INT64 &i);
  QDataStream &operator>>(Q_UINT64 &i) { return *this >> reinterpret_cast<Q_INT64 &>(i); }
  QDataStream &operator>>(float &f);
  QDataStream &operator>>(double &f);
  QDataStream &operator>>(char *&s);

  QDataStream &operator<<(Q_INT8 i);
  QDataStream &operator<<(Q_UINT8 i) { return *this << static_cast<Q_INT8>(i); }
  QDataStream &operator<<(Q_INT16 i);
  QDataStream &operator<<(Q_UINT16 i) { return *this << static_cast<Q_INT16>(i); }
  QDataStream &operator<<(Q_INT32 i);
  QDataStream &operator<<(Q_UINT32 i) { return *this << static_cast<Q_INT32>(i); }
  QDataStream &operator<<(Q_INT64 i);
  QDataStream &operator<<(Q_UINT64 i) { return *this << static_cast<Q_INT64>(i); }
  QDataStream &operator<<(float f);
  QDataStream &operator<<(double f);
  QDataStream &operator<<(const char *s);

  // A block is a 32-bit length and that many bytes; readBytes hands back
  // storage from new[] that the caller deletes (null for length 0).
  QDataStream &readBytes(char *&s, uint &len);
  QDataStream &readRawBytes(char *s, uint len);
  QDataStream &writeBytes(const char *s, uint len);
  QDataStream &writeRawBytes(const char *s, uint len);

private:
  QDataStream(const QDataStream &) = delete;
  QDataStream &operator=(const QDataStream &) = delete;

  void init();
  bool checkDevice() const;
  void writeBinary(const void *p, uint size);
  void readBinary(void *p, uint size);
  void writeText(const char *text);
  long readIntText();
  double readDoubleText();
  void writeIntText(long v);
  void writeDoubleText(double v);
  template <class T>
  QDataStream &readNumber(T &v);
  template <class T>
  QDataStream &writeNumber(T v);

  QIODevice *dev;
  bool owndev;
  int byteorder;
  bool printable;
  bool noswap;
  int ver;
};

#endif
