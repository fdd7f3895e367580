// Stack of item pointers: the top is the first node of the list.
#ifndef QSTACK_H
#define QSTACK_H

#include "qglist.h"

// The last pointer pushed is the first popped, because both ends work at index 0 of the QGList.
// The destructor calls clear() itself: once ~QGList runs, virtual calls no longer reach this
// class's deleteItem.
template <class type>
class QStack : public QGList
{
public:
  QStack() {}
  QStack(const QStack<type> &s) : QGList(s) {}
  ~QStack() override { clear(); }
  QStack<type> &operator=(const QStack<type> &s) { return static_cast<QStack<type> &>(QGList::operator=(s)); }

  uint count() const override { return QGList::count(); }
  bool isEmpty() const { return QGList::count() == 0; }
  void push(const type *d) { QGList::insertAt(0, (Item)d); }
  type *pop() { return (type *)QGList::takeFirst(); }
  void clear() override { QGList::clear(); }
  type *top() const { return (type *)QGList::cfirst(); }

private:
  void deleteItem(Item d) override { deleteTypedItem<type>(d); }
};

#endif
