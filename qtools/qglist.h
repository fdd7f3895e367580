// Generic doubly linked list of untyped items, with a current node and
// iterators that are repaired when the nodes under them go away. Walking a
// list with an iterator writes nothing into the list: page workers share the
// model's pages copy-on-write.
#ifndef QGLIST_H
#define QGLIST_H

#include "qcollection.h"

class QDataStream;
class QGListIterator;

class QLNode
{
  friend class QGList;
  friend class QGListIterator;
  friend class QGCacheIterator;

public:
  QCollection::Item getData() { return data; }

  // Nodes come from slabs of their own (see qglist.cpp); null when out of
  // memory, as CHECK_PTR expects.
  static void *operator new(size_t size) noexcept;
  static void operator delete(void *p) noexcept;

private:
  explicit QLNode(QCollection::Item d) : data(d), prev(0), next(0) {}

  QCollection::Item data;
  QLNode *prev;
  QLNode *next;
};

class QGList : public QCollection
{
  friend class QGListIterator;
  friend class QGCacheIterator;

public:
  uint count() const override { return numNodes; }

protected:
  QGList();
  QGList(const QGList &l);
  ~QGList() override;

  QGList &operator=(const QGList &l);
  bool operator==(const QGList &l) const;

  void inSort(Item d);
  void append(Item d);
  void prepend(Item d);
  bool insertAt(uint index, Item d);

  void relinkNode(QLNode *n);
  bool removeNode(QLNode *n);
  bool remove(Item d = 0);
  bool removeRef(Item d = 0);
  bool removeFirst();
  bool removeLast();
  bool removeAt(uint index);
  Item takeNode(QLNode *n);
  Item take();
  Item takeAt(uint index);
  Item takeFirst();
  Item takeLast();

  void sort();
  void clear() override;

  int findRef(Item d, bool fromStart = TRUE);
  int find(Item d, bool fromStart = TRUE);
  uint containsRef(Item d) const;
  uint contains(Item d) const;

  Item at(uint index);
  int at() const { return curIndex; }
  QLNode *currentNode() const { return curNode; }
  Item get() const { return curNode ? curNode->data : 0; }

  Item cfirst() const { return firstNode ? firstNode->data : 0; }
  Item clast() const { return lastNode ? lastNode->data : 0; }
  Item first();
  Item last();
  Item next();
  Item prev();

  // Identity by default; typed lists order by their own key.
  virtual int compareItems(Item a, Item b);
  // Item serialisers of the data-stream operators; the base stores nothing.
  virtual QDataStream &read(QDataStream &s, Item &d);
  virtual QDataStream &write(QDataStream &s, Item d) const;
  // Whole-container serialisation: the structure, then each item through
  // the item serialisers above.
  QDataStream &read(QDataStream &s);
  QDataStream &write(QDataStream &s) const;
  friend QDataStream &operator>>(QDataStream &s, QGList &x);
  friend QDataStream &operator<<(QDataStream &s, const QGList &x);

private:
  QLNode *locate(uint index);
  QLNode *unlink();
  QCollection::Item unlinkNode(QLNode *n);
  bool removeCurrent();
  void linkBefore(QLNode *next, uint index, Item d);
  // Links the node `n` before `next` (at the end when null) and counts it.
  void linkNode(QLNode *n, QLNode *next);
  bool checkNode(QLNode *n, const char *op) const;
  void heapSortPushDown(Item *heap, int first, int last);

  QLNode *firstNode;
  QLNode *lastNode;
  QLNode *curNode;
  int curIndex;
  uint numNodes;
};

class QGListIterator
{
  friend class QGList;
  friend class QGCacheIterator;

protected:
  QGListIterator(const QGList &l);
  QGListIterator(const QGListIterator &it);
  QGListIterator &operator=(const QGListIterator &it);
  ~QGListIterator();

  bool atFirst() const;
  bool atLast() const;
  QCollection::Item toFirst();
  QCollection::Item toLast();

  QCollection::Item get() const { return curNode ? curNode->data : 0; }
  QCollection::Item operator()();
  QCollection::Item operator++();
  QCollection::Item operator+=(uint n);
  QCollection::Item operator--();
  QCollection::Item operator-=(uint n);

  QGList *list;

private:
  template <class It>
  friend void qIterChainAttach(It *, It *&);
  template <class It>
  friend void qIterChainDetach(It *, It *&);
  void attach();
  void detach();

  QLNode *curNode;
  QGListIterator *prevIt = 0; // the other live iterators of the thread
  QGListIterator *nextIt = 0;
};

#endif
