// Generic doubly linked list of untyped items, with a current node and
// iterators that are repaired when the nodes under them go away. Walking a
// list with an iterator writes nothing into the list: page workers share the
// model's pages copy-on-write.
#ifndef QGLIST_H
#define QGLIST_H

#include <utility>
#include <vector>

#include "qcollection.h"

class QDataStream;

// The lists' heap sort (not stable) of `n` items, taken by `take()` and
// handed back in order to `put(item)`: `cmp(a, b)` is read only for its
// sign, so any compare that agrees in sign with another gives the same
// order as that one, equal items included.
template <class T, class Take, class Put, class Cmp>
void qListHeapSort(int n, Take take, Put put, Cmp cmp)
{
  std::vector<T> heap((size_t)n + 1); // 1-based
  for (int size = 1; size <= n; size++)
  {
    heap[size] = take();
    for (int i = size; i > 1 && cmp(heap[i], heap[i / 2]) < 0; i /= 2) std::swap(heap[i], heap[i / 2]);
  }
  for (int k = n; k > 0; k--)
  {
    put(heap[1]);
    if (k == 1) break;
    heap[1] = std::move(heap[k]);
    // sift-down over positions 1..k-1
    int last = k - 1;
    for (int r = 1; r <= last / 2;)
    {
      if (last == 2 * r)
      {
        if (cmp(heap[r], heap[2 * r]) > 0) std::swap(heap[r], heap[2 * r]);
        break;
      }
      if (cmp(heap[r], heap[2 * r]) > 0 && cmp(heap[2 * r], heap[2 * r + 1]) <= 0)
      {
        std::swap(heap[r], heap[2 * r]);
        r *= 2;
      }
      else if (cmp(heap[r], heap[2 * r + 1]) > 0 && cmp(heap[2 * r + 1], heap[2 * r]) < 0)
      {
        std::swap(heap[r], heap[2 * r + 1]);
        r = 2 * r + 1;
      }
      else
      {
        break;
      }
    }
  }
}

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
  // sort() with each item's key made once: `keyOf(item)` makes a K, and
  // `cmp` compares two keys as compareItems their items (in sign), so the
  // order is sort()'s, equal items included.
  template <class K, class KeyOf, class Cmp>
  void sortByKey(KeyOf keyOf, Cmp cmp)
  {
    typedef std::pair<K, Item> Keyed;
    QLNode *in = firstNode, *out = firstNode;
    qListHeapSort<Keyed>(
        (int)numNodes,
        [&in, &keyOf] {
          Item d = in->data;
          in = in->next;
          return Keyed(keyOf(d), d);
        },
        [&out](const Keyed &e) {
          out->data = e.second;
          out = out->next;
        },
        [&cmp](const Keyed &a, const Keyed &b) { return cmp(a.first, b.first); });
  }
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
