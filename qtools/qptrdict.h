// Dictionary keyed by pointers.
#ifndef QPTRDICT_H
#define QPTRDICT_H

#include "qgdict.h"

// Typed fronts over the generic pointer-key dictionary and its iterator; they add no state and
// forward construction to their bases. Assignment calls the QGDict operator and returns the
// derived type for chaining.
template <class type>
class QPtrDict : public QGDictOf<type, QGDictPtrKeys>
{
public:
  QPtrDict(int size = 17) : QGDictOf<type, QGDictPtrKeys>(size, FALSE, FALSE) {}
  QPtrDict(const QPtrDict<type> &d) : QGDictOf<type, QGDictPtrKeys>(d) {}
  QPtrDict<type> &operator=(const QPtrDict<type> &d)
  {
    QGDict::operator=(d);
    return *this;
  }
};

template <class type>
class QPtrDictIterator : public QGDictIteratorOf<type, QGDictPtrKeys>
{
public:
  QPtrDictIterator(const QPtrDict<type> &d) : QGDictIteratorOf<type, QGDictPtrKeys>(d) {}
};

#endif
