/*
 * Gives the untyped pointer vector QGVector a typed interface by forwarding each call with a cast.
 * The one behaviour added is deleteItem, through which the base class can delete an item as its
 * real type. The casts also drop const from the pointers passed in, so a stored item comes back as
 * writable.
 */
#ifndef QVECTOR_H
#define QVECTOR_H

#include "qgvector.h"

// Typed layer over QGVector: casts, and deletion of owned items as `type`.
template <class type>
class QVector : public QGVector
{
public:
  QVector() {}
  explicit QVector(uint size) : QGVector(size) {}
  QVector(const QVector<type> &v) : QGVector(v) {}
  // Clearing has to happen here: once this destructor has ended, virtual calls reach the base
  // class's deleteItem and no longer the typed one.
  ~QVector() override { clear(); }

  QVector<type> &operator=(const QVector<type> &v) { return static_cast<QVector<type> &>(QGVector::operator=(v)); }

  type **data() const { return reinterpret_cast<type **>(QGVector::data()); }
  uint size() const { return QGVector::size(); }
  uint count() const override { return QGVector::count(); }
  bool isEmpty() const { return QGVector::count() == 0; }

  bool resize(uint size) { return QGVector::resize(size); }
  bool insert(uint i, const type *d) { return QGVector::insert(i, (Item)d); }
  bool insertExpand(uint i, const type *d) { return QGVector::insertExpand(i, (Item)d); }
  bool remove(uint i) { return QGVector::remove(i); }
  type *take(uint i) { return static_cast<type *>(QGVector::take(i)); }
  void clear() override { QGVector::clear(); }
  bool fill(const type *d, int size = -1) { return QGVector::fill((Item)d, size); }

  void sort() { QGVector::sort(); }
  int bsearch(const type *d) const { return QGVector::bsearch((Item)d); }
  int findRef(const type *d, uint i = 0) const { return QGVector::findRef((Item)d, i); }
  int find(const type *d, uint i = 0) const { return QGVector::find((Item)d, i); }
  uint containsRef(const type *d) const { return QGVector::containsRef((Item)d); }
  uint contains(const type *d) const { return QGVector::contains((Item)d); }

  // A negative index turns into a very large unsigned one before it reaches the base class.
  type *operator[](int i) const { return static_cast<type *>(QGVector::at(static_cast<uint>(i))); }
  type *at(uint i) const { return static_cast<type *>(QGVector::at(i)); }
  void toList(QGList *l) const { QGVector::toList(l); }

private:
  void deleteItem(Item d) override { deleteTypedItem<type>(d); }
};

#endif
