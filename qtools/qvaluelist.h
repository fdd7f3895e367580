/*
 * Implements a value list in three layers: nodes and iterators, a reference-counted block that
 * owns the nodes and does the linking, and the list class that decides when a block must be
 * copied. Calls that may change the list first detach, so that they work on a block with a single
 * owner, and then pass the work to that block; const calls read the shared block directly.
 * Iterators are bare node pointers and own nothing, so they hold only while their node exists. The
 * sentinel doubles as the end position and as the result of a failed search.
 */
#ifndef QVALUELIST_H
#define QVALUELIST_H

#include "qglobal.h"
#include "qshared.h"

// Doubly linked list of values, circular through a sentinel node. Copies
// share the list until one of them changes it (copy on write).

template <class T>
class QValueListNode
{
public:
  // Value-initialises the data, so the sentinel of a list of int holds 0. Every list has a
  // sentinel, hence T needs a default constructor.
  QValueListNode() : next(0), prev(0), data() {}
  explicit QValueListNode(const T &t) : next(0), prev(0), data(t) {}
  QValueListNode *next;
  QValueListNode *prev;
  T data;
};

template <class T>
class QValueListIterator
{
public:
  typedef QValueListNode<T> *NodePtr;
  NodePtr node;

  QValueListIterator() : node(0) {}
  // Left implicit on purpose of use: the block's insert returns a plain node pointer and relies on
  // this conversion.
  QValueListIterator(NodePtr p) : node(p) {}

  bool operator==(const QValueListIterator<T> &it) const { return node == it.node; }
  bool operator!=(const QValueListIterator<T> &it) const { return node != it.node; }
  T &operator*() const { return node->data; }
  T *operator->() const { return &node->data; }

  QValueListIterator<T> &operator++()
  {
    node = node->next;
    return *this;
  }
  QValueListIterator<T> operator++(int)
  {
    QValueListIterator<T> tmp = *this;
    node = node->next;
    return tmp;
  }
  QValueListIterator<T> &operator--()
  {
    node = node->prev;
    return *this;
  }
  QValueListIterator<T> operator--(int)
  {
    QValueListIterator<T> tmp = *this;
    node = node->prev;
    return tmp;
  }
};

template <class T>
class QValueListConstIterator
{
public:
  typedef QValueListNode<T> *NodePtr;
  NodePtr node;

  QValueListConstIterator() : node(0) {}
  QValueListConstIterator(NodePtr p) : node(p) {}
  // Converts one way only; a const iterator cannot be turned back into one that allows writing.
  QValueListConstIterator(const QValueListIterator<T> &it) : node(it.node) {}

  bool operator==(const QValueListConstIterator<T> &it) const { return node == it.node; }
  bool operator!=(const QValueListConstIterator<T> &it) const { return node != it.node; }
  const T &operator*() const { return node->data; }
  const T *operator->() const { return &node->data; }

  QValueListConstIterator<T> &operator++()
  {
    node = node->next;
    return *this;
  }
  QValueListConstIterator<T> operator++(int)
  {
    QValueListConstIterator<T> tmp = *this;
    node = node->next;
    return tmp;
  }
  QValueListConstIterator<T> &operator--()
  {
    node = node->prev;
    return *this;
  }
  QValueListConstIterator<T> operator--(int)
  {
    QValueListConstIterator<T> tmp = *this;
    node = node->prev;
    return tmp;
  }
};

template <class T>
class QValueListPrivate : public QShared
{
public:
  typedef QValueListIterator<T> Iterator;
  typedef QValueListConstIterator<T> ConstIterator;
  typedef QValueListNode<T> Node;
  typedef QValueListNode<T> *NodePtr;

  QValueListPrivate() : nodes(0)
  {
    node = new Node;
    // An empty list is a sentinel linked to itself. Since next and prev are never null inside a
    // list, insert and remove need no special case for either end.
    node->next = node->prev = node;
  }
  // Calls the default QShared constructor rather than copying it, because the new block needs a
  // reference count of its own. Inserting before the sentinel each time keeps the source's order.
  QValueListPrivate(const QValueListPrivate<T> &src) : QShared(), nodes(0)
  {
    node = new Node;
    node->next = node->prev = node;
    for (NodePtr p = src.node->next; p != src.node; p = p->next) insert(Iterator(node), p->data);
  }
  QValueListPrivate &operator=(const QValueListPrivate<T> &) = delete;
  ~QValueListPrivate()
  {
    clear();
    delete node;
  }

  // Links the new node in front of it. With the sentinel that appends, with the first node it
  // prepends: inserting 9 at the node of 7 in 5, 7 gives 5, 9, 7.
  Iterator insert(Iterator it, const T &x)
  {
    // The value is copied before any link changes, so x may refer to an element of this same list.
    NodePtr p = new Node(x);
    p->next = it.node;
    p->prev = it.node->prev;
    it.node->prev->next = p;
    it.node->prev = p;
    nodes++;
    return p;
  }

  // Returns the position after the removed node, which is the sentinel if the last element went.
  // The sentinel itself is refused, since the list cannot exist without it.
  Iterator remove(Iterator it)
  {
    ASSERT(it.node != node);
    if (it.node == node) return Iterator(node);
    NodePtr next = it.node->next;
    NodePtr prev = it.node->prev;
    prev->next = next;
    next->prev = prev;
    delete it.node;
    nodes--;
    return Iterator(next);
  }

  void remove(const T &x)
  {
    const T value = x; // x may be one of the elements removed
    Iterator it(node->next);
    while (it.node != node)
    {
      // The node is freed by the removal, so the walk goes on from the returned iterator instead
      // of stepping from the old one.
      if (*it == value)
        it = remove(it);
      else
        ++it;
    }
  }

  // Frees the elements but keeps the sentinel, so the block can be filled again. Each next pointer
  // is read before its node is deleted.
  void clear()
  {
    nodes = 0;
    NodePtr p = node->next;
    while (p != node)
    {
      NodePtr next = p->next;
      delete p;
      p = next;
    }
    node->next = node->prev = node;
  }

  // Searches from start onward and yields the sentinel, which equals end(), when nothing matches.
  // Passing the sentinel as start is allowed and finds nothing.
  NodePtr find(NodePtr start, const T &x) const
  {
    for (NodePtr p = start; p != node; p = p->next)
    {
      if (p->data == x) return p;
    }
    return node;
  }

  // The position is counted from start, not from the head of the list; the list class passes the
  // first node, so 7 in 5, 7, 7 gives 1.
  int findIndex(NodePtr start, const T &x) const
  {
    int pos = 0;
    for (NodePtr p = start; p != node; p = p->next, pos++)
    {
      if (p->data == x) return pos;
    }
    return -1;
  }

  uint contains(const T &x) const
  {
    uint n = 0;
    for (NodePtr p = node->next; p != node; p = p->next)
    {
      if (p->data == x) n++;
    }
    return n;
  }

  // The node i steps after the first; an index equal to the count is
  // the sentinel, and so is any index beyond it (after the report).
  NodePtr at(uint i) const
  {
    ASSERT(i <= nodes);
    if (i >= nodes) return node;
    NodePtr p = node->next;
    for (uint x = 0; x < i; x++) p = p->next;
    return p;
  }

  // Position of p counted from the first element; the count for the
  // sentinel or a node that is not in this list.
  uint indexOf(NodePtr p) const
  {
    uint pos = 0;
    for (NodePtr q = node->next; q != node && q != p; q = q->next) pos++;
    return pos;
  }

  NodePtr node;
  uint nodes;
};

template <class T>
class QValueList
{
public:
  typedef QValueListIterator<T> Iterator;
  typedef QValueListConstIterator<T> ConstIterator;
  typedef QValueListIterator<T> iterator;
  typedef QValueListConstIterator<T> const_iterator;
  typedef T ValueType;

  QValueList() { sh = new QValueListPrivate<T>; }
  QValueList(const QValueList<T> &l)
  {
    sh = l.sh;
    sh->ref();
  }
  virtual ~QValueList()
  {
    if (sh->deref()) delete sh;
  }

  QValueList<T> &operator=(const QValueList<T> &l)
  {
    qSharedAssign(sh, l.sh);
    return *this;
  }

  bool operator==(const QValueList<T> &l) const
  {
    // With equal counts the second iterator cannot run past its list, so the loop only has to test
    // one end.
    if (count() != l.count()) return false;
    ConstIterator it2 = l.begin();
    for (ConstIterator it = begin(); it != end(); ++it, ++it2)
    {
      if (!(*it == *it2)) return false;
    }
    return true;
  }
  bool operator!=(const QValueList<T> &l) const { return !(*this == l); }

  // Detaches even if the caller only reads, because the iterator allows writing. In a loop over a
  // shared list, begin() makes the copy and end() then finds the list unshared, so both belong to
  // the same block.
  Iterator begin()
  {
    detach();
    return Iterator(sh->node->next);
  }
  ConstIterator begin() const { return ConstIterator(sh->node->next); }
  Iterator end()
  {
    detach();
    return Iterator(sh->node);
  }
  ConstIterator end() const { return ConstIterator(sh->node); }
  Iterator fromLast()
  {
    detach();
    return Iterator(sh->node->prev);
  }
  ConstIterator fromLast() const { return ConstIterator(sh->node->prev); }

  bool isEmpty() const { return sh->nodes == 0; }
  uint count() const { return sh->nodes; }

  Iterator insert(Iterator it, const T &x)
  {
    it = ownIterator(it);
    return sh->insert(it, x);
  }
  Iterator append(const T &x)
  {
    detach();
    return sh->insert(Iterator(sh->node), x);
  }
  Iterator prepend(const T &x)
  {
    detach();
    return sh->insert(Iterator(sh->node->next), x);
  }

  // The iterator passed in is dead afterwards; continue with the returned one.
  Iterator remove(Iterator it)
  {
    it = ownIterator(it);
    return sh->remove(it);
  }
  void remove(const T &x)
  {
    detach();
    sh->remove(x);
  }

  void clear() { qSharedClear(sh); }

  // On an empty list this is the sentinel's data, not an element, so check isEmpty() before using
  // the result as one.
  T &first()
  {
    detach();
    return sh->node->next->data;
  }
  const T &first() const { return sh->node->next->data; }
  T &last()
  {
    detach();
    return sh->node->prev->data;
  }
  const T &last() const { return sh->node->prev->data; }

  // Walks from the first node, so the cost grows with i. An index at or past the count reaches the
  // sentinel's data.
  T &operator[](uint i)
  {
    detach();
    return sh->at(i)->data;
  }
  const T &operator[](uint i) const { return sh->at(i)->data; }
  Iterator at(uint i)
  {
    detach();
    return Iterator(sh->at(i));
  }
  ConstIterator at(uint i) const { return ConstIterator(sh->at(i)); }

  // Detaches before searching, as the result must point into this list's own nodes.
  Iterator find(const T &x)
  {
    detach();
    return Iterator(sh->find(sh->node->next, x));
  }
  ConstIterator find(const T &x) const { return ConstIterator(sh->find(sh->node->next, x)); }
  int findIndex(const T &x) const { return sh->findIndex(sh->node->next, x); }
  uint contains(const T &x) const { return sh->contains(x); }

  QValueList<T> operator+(const QValueList<T> &l) const
  {
    QValueList<T> result = *this;
    result += l;
    return result;
  }
  QValueList<T> &operator+=(const QValueList<T> &l)
  {
    // Walk a copy: appending a list to itself must not see its own growth.
    QValueList<T> src = l;
    // Adding the list 1, 2 to itself visits two elements and ends with 1, 2, 1, 2.
    for (ConstIterator it = src.begin(); it != src.end(); ++it) append(*it);
    return *this;
  }
  QValueList<T> &operator+=(const T &x)
  {
    append(x);
    return *this;
  }
  QValueList<T> &operator<<(const T &x)
  {
    append(x);
    return *this;
  }

protected:
  void detach()
  {
    if (sh->count > 1)
    {
      // Giving up the reference first leaves at least one other owner, so the old block is still
      // there to be copied on the next line.
      sh->deref();
      sh = new QValueListPrivate<T>(*sh);
    }
  }

  // Detaches and returns the iterator at the same position in the list's
  // own copy: an iterator taken before the list was shared would otherwise
  // point into the part the other owners keep.
  Iterator ownIterator(Iterator it)
  {
    if (sh->count == 1) return it;
    QValueListPrivate<T> *old = sh;
    // The position has to be taken before detach, which replaces sh. For the third node of a
    // shared list it is 2, and at(2) then finds the matching node in the copy.
    uint pos = old->indexOf(it.node);
    detach();
    return Iterator(pos >= sh->nodes ? sh->node : sh->at(pos));
  }

  QValueListPrivate<T> *sh;
};

#endif
