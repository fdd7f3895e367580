// In this system the general dictionary is keyed by 8-bit strings: it
// behaves exactly as the 8-bit keyed one. A class of its own (rather than an
// alias) so that it can be forward-declared.
#ifndef QDICT_H
#define QDICT_H

#include "qasciidict.h"

template <class type>
class QDict : public QAsciiDict<type>
{
public:
  QDict(int size = 17, bool caseSensitive = TRUE, bool copyKeys = TRUE)
      : QAsciiDict<type>(size, caseSensitive, copyKeys)
  {
  }
  QDict(const QDict<type> &d) : QAsciiDict<type>(d) {}
  QDict<type> &operator=(const QDict<type> &d)
  {
    QAsciiDict<type>::operator=(d);
    return *this;
  }
};

template <class type>
class QDictIterator : public QAsciiDictIterator<type>
{
public:
  QDictIterator(const QAsciiDict<type> &d) : QAsciiDictIterator<type>(d) {}
};

#endif
