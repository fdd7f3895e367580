// Data-stream operators of the strings, byte arrays and value lists.
#ifndef QSERIALISE_H
#define QSERIALISE_H

#include "qarray.h"
#include "qcstring.h"
#include "qdatastream.h"
#include "qglobal.h"
#include "qstring.h"
#include "qstringlist.h"
#include "qvaluelist.h"

// A 32-bit length counting the NUL, then the bytes with it; null: length 0.
QDataStream &operator<<(QDataStream &s, const QCString &str);
QDataStream &operator>>(QDataStream &s, QCString &str);
// A 32-bit length, then the bytes.
QDataStream &operator<<(QDataStream &s, const QByteArray &a);
QDataStream &operator>>(QDataStream &s, QByteArray &a);
// Version 1: the UTF-8 form as a QCString. Later: the byte length and two
// bytes per character in the stream's byte order; from version 3 a null
// string is the length 0xFFFFFFFF.
QDataStream &operator<<(QDataStream &s, const QString &str);
QDataStream &operator>>(QDataStream &s, QString &str);
QDataStream &operator<<(QDataStream &s, const QStringList &l);
QDataStream &operator>>(QDataStream &s, QStringList &l);

// True when no further element can follow: the count of damaged data must
// not make a reader append empty elements without end.
bool qt_stream_exhausted(QDataStream &s);

// The element count, then each element by its own operator.
template <class T>
QDataStream &operator<<(QDataStream &s, const QValueList<T> &l)
{
  s << static_cast<Q_INT32>(l.count());
  for (typename QValueList<T>::ConstIterator it = l.begin(); it != l.end(); ++it) s << *it;
  return s;
}

template <class T>
QDataStream &operator>>(QDataStream &s, QValueList<T> &l)
{
  l.clear();
  Q_UINT32 c = 0;
  s >> c;
  for (Q_UINT32 i = 0; i < c && !qt_stream_exhausted(s); i++)
  {
    T t;
    s >> t;
    l.append(t);
  }
  return s;
}

#endif
