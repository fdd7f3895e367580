#ifndef QGVECTOR_H
#define QGVECTOR_H

#include "qcollection.h"

class QDataStream;
class QGList;

// Fixed-position array of item pointers with empty (null) slots. Items
// enter through newItem and leave through deleteItem, like every pointer
// container; the vector owns them only under auto-delete.
class QGVector : public QCollection
{
  friend class QGList;

public:
  uint count() const override { return numItems; }

protected:
  QGVector();
  explicit QGVector(uint size);
  QGVector(const QGVector &v);
  ~QGVector() override;

  QGVector &operator=(const QGVector &v);

  Item *data() const { return vec; }
  uint size() const { return len; }

  bool insert(uint index, Item d);
  bool remove(uint index);
  Item take(uint index);

  void clear() override;
  bool resize(uint newsize);
  bool fill(Item d, int flen);
  bool insertExpand(uint index, Item d);

  // Not re-entrant: the comparison is reached through one process-wide
  // pointer while qsort runs.
  void sort();
  int bsearch(Item d) const;

  int findRef(Item d, uint index) const;
  int find(Item d, uint index) const;
  uint containsRef(Item d) const;
  uint contains(Item d) const;

  Item at(uint index) const;

  void toList(QGList *l) const;

  // Identity by default; typed vectors order by their own key.
  virtual int compareItems(Item d1, Item d2);
  // Item serialisers of the data-stream operators; the base stores nothing.
  virtual QDataStream &read(QDataStream &s, Item &d);
  virtual QDataStream &write(QDataStream &s, Item d) const;
  // Whole-container serialisation: the structure, then each item through
  // the item serialisers above.
  QDataStream &read(QDataStream &s);
  QDataStream &write(QDataStream &s) const;
  friend QDataStream &operator>>(QDataStream &s, QGVector &x);
  friend QDataStream &operator<<(QDataStream &s, const QGVector &x);

private:
  void copyFrom(const QGVector &v);
  static int compareSlots(const void *a, const void *b);

  Item *vec;
  uint len;
  uint numItems;
};

#endif
