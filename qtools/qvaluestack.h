#ifndef QVALUESTACK_H
#define QVALUESTACK_H

#include "qvaluelist.h"

// Stack of values on a value list; the top is the list's last element.
template <class T>
class QValueStack : public QValueList<T>
{
public:
  QValueStack() {}
  ~QValueStack() {}

  void push(const T &x) { this->append(x); }
  // A copy of the top, removed; on an empty stack the default value and
  // nothing changes.
  T pop()
  {
    T elem(this->last());
    if (!this->isEmpty()) this->remove(this->fromLast());
    return elem;
  }
  T &top() { return this->last(); }
  const T &top() const { return this->last(); }
};

#endif
