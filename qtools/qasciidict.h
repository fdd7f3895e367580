// Dictionary keyed by NUL-terminated 8-bit strings.
#ifndef QASCIIDICT_H
#define QASCIIDICT_H

#include "qgdict.h"

// Thin typed layer: construction and assignment forward to the base classes, which do the storage
// and lookup. The iterator below names the same key parameter, QGDictAsciiKeys, so the two must
// change together.
template <class type>
class QAsciiDict : public QGDictOf<type, QGDictAsciiKeys>
{
public:
  QAsciiDict(int size = 17, bool caseSensitive = TRUE, bool copyKeys = TRUE)
      : QGDictOf<type, QGDictAsciiKeys>(size, caseSensitive, copyKeys)
  {
  }
  QAsciiDict(const QAsciiDict<type> &d) : QGDictOf<type, QGDictAsciiKeys>(d) {}
  QAsciiDict<type> &operator=(const QAsciiDict<type> &d)
  {
    // The base operator returns its own type, hence the separate return of *this.
    QGDict::operator=(d);
    return *this;
  }
};

template <class type>
class QAsciiDictIterator : public QGDictIteratorOf<type, QGDictAsciiKeys>
{
public:
  QAsciiDictIterator(const QAsciiDict<type> &d) : QGDictIteratorOf<type, QGDictAsciiKeys>(d) {}
};

#endif
