// Typed layer over QGList: casts, and deletion of owned items as `type`.
#ifndef QLIST_H
#define QLIST_H

#include "qglist.h"

// Holds no data of its own; the methods cast to and from Item and forward to QGList. The casts
// back to type are valid because items enter through the typed methods here. Const is cast away on
// the way in, so an item added through a const pointer comes out as non-const.
template <class type>
class QList : public QGList
{
public:
  QList() {}
  QList(const QList<type> &l) : QGList(l) {}
  // Clearing has to happen here: once the base destructor runs, virtual calls no longer reach this
  // class's deleteItem().
  ~QList() override { clear(); }
  QList<type> &operator=(const QList<type> &l) { return static_cast<QList<type> &>(QGList::operator=(l)); }
  bool operator==(const QList<type> &l) const { return QGList::operator==(l); }

  uint count() const override { return QGList::count(); }
  bool isEmpty() const { return QGList::count() == 0; }

  bool insert(uint i, const type *d) { return QGList::insertAt(i, (Item)d); }
  void inSort(const type *d) { QGList::inSort((Item)d); }
  void prepend(const type *d) { QGList::prepend((Item)d); }
  void append(const type *d) { QGList::append((Item)d); }

  // Takes a position, while the pointer overload below takes an item. A plain literal 0 fits both
  // equally well and does not compile; write 0u for the first position.
  bool remove(uint i) { return QGList::removeAt(i); }
  bool remove() { return QGList::remove((Item)0); }
  bool remove(const type *d) { return QGList::remove((Item)d); }
  bool removeRef(const type *d) { return QGList::removeRef((Item)d); }
  bool removeNode(QLNode *n) { return QGList::removeNode(n); }
  bool removeFirst() { return QGList::removeFirst(); }
  bool removeLast() { return QGList::removeLast(); }
  type *take(uint i) { return (type *)QGList::takeAt(i); }
  type *take() { return (type *)QGList::take(); }
  type *takeNode(QLNode *n) { return (type *)QGList::takeNode(n); }
  type *takeFirst() { return (type *)QGList::takeFirst(); }
  type *takeLast() { return (type *)QGList::takeLast(); }
  void relinkNode(QLNode *n) { QGList::relinkNode(n); }

  void clear() override { QGList::clear(); }
  void sort() { QGList::sort(); }
  // sort() with each item's key made once (see QGList::sortByKey).
  template <class K, class KeyOf, class Cmp>
  void sortByKey(KeyOf keyOf, Cmp cmp)
  {
    // The lambda turns the raw Item back into a typed pointer for the caller's function, which it
    // holds by reference for the length of this call. K appears in no parameter, so callers have
    // to name it explicitly.
    QGList::sortByKey<K>([&keyOf](Item d) { return keyOf((const type *)d); }, cmp);
  }

  int find(const type *d, bool fromStart = TRUE) { return QGList::find((Item)d, fromStart); }
  int findRef(const type *d, bool fromStart = TRUE) { return QGList::findRef((Item)d, fromStart); }
  uint contains(const type *d) const { return QGList::contains((Item)d); }
  uint containsRef(const type *d) const { return QGList::containsRef((Item)d); }

  // With an index this returns an item; the overload without arguments returns an int.
  type *at(uint i) { return (type *)QGList::at(i); }
  int at() const { return QGList::at(); }
  type *current() const { return (type *)QGList::get(); }
  QLNode *currentNode() const { return QGList::currentNode(); }
  type *getFirst() const { return (type *)QGList::cfirst(); }
  type *getLast() const { return (type *)QGList::clast(); }
  type *first() { return (type *)QGList::first(); }
  type *last() { return (type *)QGList::last(); }
  type *next() { return (type *)QGList::next(); }
  type *prev() { return (type *)QGList::prev(); }

private:
  // The base handles items only as Item, so this override supplies the type that deletion needs.
  void deleteItem(Item d) override { deleteTypedItem<type>(d); }
};

// Typed view of QGListIterator. The stepping operators return the item pointer, not the iterator,
// so *++it yields the item itself.
template <class type>
class QListIterator : public QGListIterator
{
public:
  QListIterator(const QList<type> &l) : QGListIterator((const QGList &)l) {}
  QListIterator(const QListIterator<type> &it) : QGListIterator(it) {}
  ~QListIterator() {}
  QListIterator<type> &operator=(const QListIterator<type> &it)
  {
    QGListIterator::operator=(it);
    return *this;
  }

  // An iterator whose list pointer is null counts as standing on an empty list.
  uint count() const { return list ? list->count() : 0; }
  bool isEmpty() const { return count() == 0; }
  bool atFirst() const { return QGListIterator::atFirst(); }
  bool atLast() const { return QGListIterator::atLast(); }
  type *toFirst() { return (type *)QGListIterator::toFirst(); }
  type *toLast() { return (type *)QGListIterator::toLast(); }
  // Lets the iterator stand where a pointer is expected, including a condition, where a null item
  // reads as false.
  operator type *() const { return (type *)QGListIterator::get(); }
  type *operator*() { return (type *)QGListIterator::get(); }
  type *current() const { return (type *)QGListIterator::get(); }
  type *operator()() { return (type *)QGListIterator::operator()(); }
  type *operator++() { return (type *)QGListIterator::operator++(); }
  type *operator+=(uint j) { return (type *)QGListIterator::operator+=(j); }
  type *operator--() { return (type *)QGListIterator::operator--(); }
  type *operator-=(uint j) { return (type *)QGListIterator::operator-=(j); }
};

#endif
