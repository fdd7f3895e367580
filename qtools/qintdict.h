// Dictionary keyed by long integers.
#ifndef QINTDICT_H
#define QINTDICT_H

#include "qgdict.h"

// Binds QGDictOf to QGDictIntKeys and adds no state, so copying and assigning need only the base's
// work.
template <class type>
class QIntDict : public QGDictOf<type, QGDictIntKeys>
{
public:
  QIntDict(int size = 17) : QGDictOf<type, QGDictIntKeys>(size, FALSE, FALSE) {}
  QIntDict(const QIntDict<type> &d) : QGDictOf<type, QGDictIntKeys>(d) {}
  QIntDict<type> &operator=(const QIntDict<type> &d)
  {
    // Goes straight to the QGDict assignment; returning *this afterwards keeps the typed reference
    // for chained assignments.
    QGDict::operator=(d);
    return *this;
  }
};

template <class type>
class QIntDictIterator : public QGDictIteratorOf<type, QGDictIntKeys>
{
public:
  QIntDictIterator(const QIntDict<type> &d) : QGDictIteratorOf<type, QGDictIntKeys>(d) {}
};

#endif
