// First-in first-out queue of item pointers.
#ifndef QQUEUE_H
#define QQUEUE_H

#include "qglist.h"

// Appends at the tail and takes from the head of a QGList, casting between typed pointers and its
// untyped items.
template <class type>
class QQueue : public QGList
{
public:
  QQueue() {}
  QQueue(const QQueue<type> &q) : QGList(q) {}
  // Clears here because deleteItem no longer dispatches to this class once the base destructor
  // runs.
  ~QQueue() override { clear(); }
  QQueue<type> &operator=(const QQueue<type> &q) { return static_cast<QQueue<type> &>(QGList::operator=(q)); }

  uint count() const override { return QGList::count(); }
  bool isEmpty() const { return QGList::count() == 0; }
  void enqueue(const type *d) { QGList::append((Item)d); }
  type *dequeue() { return (type *)QGList::takeFirst(); }
  void clear() override { QGList::clear(); }

private:
  void deleteItem(Item d) override { deleteTypedItem<type>(d); }
};

#endif
