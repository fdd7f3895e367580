/*
 * Stores keyed values in a tree that several map objects can share. QMap is the handle: its
 * non-const lookups and insertions detach first, then hand over to QMapPrivate, which owns the
 * nodes and does the searching and linking. QMapPrivateBase and the two step functions deal with
 * links and colours only, so they need no key or value type. The header node ties it together: its
 * parent is the root, its left and right are the smallest and largest entries, and it serves as
 * end().
 */
#ifndef QMAP_H
#define QMAP_H

#include "qglobal.h"
#include "qshared.h"

// Map ordered by key on a red-black tree. Copies share the tree until one
// of them changes it (copy on write). Keys are compared with operator<
// only: two keys are equal when neither is below the other.

struct QMapNodeBase
{
  enum Color { Red = 0, Black = 1 };

  QMapNodeBase *left;
  QMapNodeBase *right;
  QMapNodeBase *parent;
  Color color;

  QMapNodeBase *minimum()
  {
    QMapNodeBase *x = this;
    while (x->left) x = x->left;
    return x;
  }
  QMapNodeBase *maximum()
  {
    QMapNodeBase *x = this;
    while (x->right) x = x->right;
    return x;
  }
  // The header is the only red node whose parent's parent is itself; an
  // empty map's header has no parent at all.
  bool isHeader() const { return color == Red && (!parent || parent->parent == this); }
};

template <class K, class T>
struct QMapNode : public QMapNodeBase
{
  // data() and key() value-initialise, so an int value starts at 0 rather than undefined.
  QMapNode() : data(), key() {}
  explicit QMapNode(const K &k) : data(), key(k) {}
  // Takes over value and key only; links and colour belong to the tree and are set by the copying
  // code.
  QMapNode(const QMapNode<K, T> &n) : QMapNodeBase(), data(n.data), key(n.key) {}
  T data;
  K key;
};

// In-order steps shared by both iterator kinds.
QMapNodeBase *qMapSuccessor(QMapNodeBase *x);
QMapNodeBase *qMapPredecessor(QMapNodeBase *x);

template <class K, class T>
class QMapIterator
{
public:
  typedef QMapNode<K, T> *NodePtr;
  // A bare pointer that holds no reference on the tree, so it dangles once its entry is removed or
  // the tree is deleted.
  NodePtr node;

  QMapIterator() : node(0) {}
  QMapIterator(NodePtr p) : node(p) {}

  // Const, because changing a key in place would break the order of the tree.
  const K &key() const { return node->key; }
  T &data() const { return node->data; }
  T &operator*() const { return node->data; }

  bool operator==(const QMapIterator<K, T> &it) const { return node == it.node; }
  bool operator!=(const QMapIterator<K, T> &it) const { return node != it.node; }

  QMapIterator<K, T> &operator++()
  {
    node = static_cast<NodePtr>(qMapSuccessor(node));
    return *this;
  }
  QMapIterator<K, T> operator++(int)
  {
    QMapIterator<K, T> tmp = *this;
    ++*this;
    return tmp;
  }
  QMapIterator<K, T> &operator--()
  {
    node = static_cast<NodePtr>(qMapPredecessor(node));
    return *this;
  }
  QMapIterator<K, T> operator--(int)
  {
    QMapIterator<K, T> tmp = *this;
    --*this;
    return tmp;
  }
};

template <class K, class T>
class QMapConstIterator
{
public:
  typedef QMapNode<K, T> *NodePtr;
  NodePtr node;

  QMapConstIterator() : node(0) {}
  QMapConstIterator(NodePtr p) : node(p) {}
  // Allows a non-const iterator where a const one is expected; there is no conversion the other
  // way.
  QMapConstIterator(const QMapIterator<K, T> &it) : node(it.node) {}

  const K &key() const { return node->key; }
  const T &data() const { return node->data; }
  const T &operator*() const { return node->data; }

  bool operator==(const QMapConstIterator<K, T> &it) const { return node == it.node; }
  bool operator!=(const QMapConstIterator<K, T> &it) const { return node != it.node; }

  QMapConstIterator<K, T> &operator++()
  {
    node = static_cast<NodePtr>(qMapSuccessor(node));
    return *this;
  }
  QMapConstIterator<K, T> operator++(int)
  {
    QMapConstIterator<K, T> tmp = *this;
    ++*this;
    return tmp;
  }
  QMapConstIterator<K, T> &operator--()
  {
    node = static_cast<NodePtr>(qMapPredecessor(node));
    return *this;
  }
  QMapConstIterator<K, T> operator--(int)
  {
    QMapConstIterator<K, T> tmp = *this;
    --*this;
    return tmp;
  }
};

// The shape-keeping steps, shared by every map.
class QMapPrivateBase : public QShared
{
public:
  QMapPrivateBase() : node_count(0) {}
  // QShared is default-constructed on purpose: the new tree must not inherit the owner count of
  // the one it copies.
  QMapPrivateBase(const QMapPrivateBase *m) : QShared(), node_count(m->node_count) {}

  void rotateLeft(QMapNodeBase *x, QMapNodeBase *&root);
  void rotateRight(QMapNodeBase *x, QMapNodeBase *&root);
  void rebalance(QMapNodeBase *x, QMapNodeBase *&root);
  QMapNodeBase *removeAndRebalance(QMapNodeBase *z, QMapNodeBase *&root, QMapNodeBase *&leftmost,
                                   QMapNodeBase *&rightmost);

  // Kept by insert(), remove() and clear() of QMapPrivate; the shape-keeping steps leave it alone.
  int node_count;
};

template <class Key, class T>
class QMapPrivate : public QMapPrivateBase
{
public:
  typedef QMapIterator<Key, T> Iterator;
  typedef QMapConstIterator<Key, T> ConstIterator;
  typedef QMapNode<Key, T> Node;
  typedef QMapNode<Key, T> *NodePtr;

  // An empty tree has a header whose left and right point to itself, so begin() equals end(). The
  // header is a full Node, so Key and T need default constructors.
  QMapPrivate()
  {
    header = new Node;
    header->color = QMapNodeBase::Red;
    header->parent = 0;
    header->left = header->right = header;
  }
  QMapPrivate(const QMapPrivate<Key, T> *m) : QMapPrivateBase(m)
  {
    header = new Node;
    header->color = QMapNodeBase::Red;
    if (!m->header->parent)
    {
      header->parent = 0;
      header->left = header->right = header;
      return;
    }
    header->parent = copy(static_cast<NodePtr>(m->header->parent));
    // copy() leaves the top node's parent open; the link back to the header closes it, and the two
    // extremes are then looked up afresh in the new tree.
    header->parent->parent = header;
    header->left = header->parent->minimum();
    header->right = header->parent->maximum();
  }
  QMapPrivate(const QMapPrivate<Key, T> &) = delete;
  QMapPrivate &operator=(const QMapPrivate<Key, T> &) = delete;
  ~QMapPrivate()
  {
    clear();
    delete header;
  }

  void clear()
  {
    // Frees the entries but not the header, which is then reset, so the tree remains usable.
    clear(static_cast<NodePtr>(header->parent));
    header->color = QMapNodeBase::Red;
    header->parent = 0;
    header->left = header->right = header;
    node_count = 0;
  }

  Iterator begin() { return Iterator(static_cast<NodePtr>(header->left)); }
  Iterator end() { return Iterator(header); }
  ConstIterator begin() const { return ConstIterator(static_cast<NodePtr>(header->left)); }
  ConstIterator end() const { return ConstIterator(header); }

  // Finds the first entry not below k, then checks that it is equal. With 10, 20, 30 and k 25 the
  // walk ends with y at 30; as 25 is below 30, the result is end().
  ConstIterator find(const Key &k) const
  {
    QMapNodeBase *y = header; // last node whose key is not below k
    QMapNodeBase *x = header->parent;
    while (x)
    {
      if (!(key(x) < k))
      {
        y = x;
        x = x->left;
      }
      else
      {
        x = x->right;
      }
    }
    if (y == header || k < key(y)) return ConstIterator(header);
    return ConstIterator(static_cast<NodePtr>(y));
  }

  // The entry for k, made with a default value when there is none.
  Iterator insertSingle(const Key &k)
  {
    QMapNodeBase *y = header;
    QMapNodeBase *x = header->parent;
    // Stays true for an empty tree, where the loop does not run and y is the header, so that the
    // begin() test below leads to the insertion.
    bool left = true;
    while (x)
    {
      left = k < key(x);
      y = x;
      x = left ? x->left : x->right;
    }
    Iterator j(static_cast<NodePtr>(y));
    if (left)
    {
      if (j == begin()) return insert(y, k, true);
      // An equal key can only be the entry just before the free slot. With 10, 20, 30 and k 20 the
      // walk goes right at 20 and left at 30; stepping back from 30 finds 20, which is returned
      // instead of a duplicate.
      --j;
    }
    if (j.node->key < k) return insert(y, k, left);
    return j;
  }

  // Links a new leaf under y, whose slot on the chosen side must be free. It does not look for an
  // equal key; insertSingle() does that beforehand.
  Iterator insert(QMapNodeBase *y, const Key &k, bool leftSide)
  {
    NodePtr z = new Node(k);
    if (y == header || leftSide || k < key(y))
    {
      // When y is the header this also sets the link to the smallest entry.
      y->left = z;
      if (y == header)
      {
        header->parent = z;
        header->right = z;
      }
      else if (y == header->left)
      {
        header->left = z;
      }
    }
    else
    {
      y->right = z;
      if (y == header->right) header->right = z;
    }
    z->parent = y;
    z->left = 0;
    z->right = 0;
    // Only now are the new node's links complete, which rebalance() needs in order to climb. The
    // root goes in by reference, as a rotation may replace it.
    rebalance(z, header->parent);
    ++node_count;
    return Iterator(z);
  }

  // The iterator must stand on an entry of this very tree, never on the header.
  void remove(Iterator it)
  {
    NodePtr del = static_cast<NodePtr>(removeAndRebalance(it.node, header->parent, header->left, header->right));
    delete del;
    --node_count;
  }

  NodePtr header;

private:
  // The base links carry no key type; the cast holds because the tree's nodes are all created as
  // Node.
  static const Key &key(QMapNodeBase *b) { return static_cast<NodePtr>(b)->key; }

  // Copies shape and colours as they are, so the result needs no rebalancing. The recursion goes
  // as deep as the tree is high.
  static NodePtr copy(NodePtr p)
  {
    NodePtr n = new Node(*p);
    n->color = p->color;
    n->left = 0;
    n->right = 0;
    if (p->left)
    {
      n->left = copy(static_cast<NodePtr>(p->left));
      n->left->parent = n;
    }
    if (p->right)
    {
      n->right = copy(static_cast<NodePtr>(p->right));
      n->right->parent = n;
    }
    return n;
  }

  static void clear(NodePtr p)
  {
    // Recursion depth is the tree's height, which the balancing keeps
    // logarithmic; walk the right spine iteratively all the same.
    while (p)
    {
      clear(static_cast<NodePtr>(p->left));
      // Must be read before p is deleted.
      NodePtr right = static_cast<NodePtr>(p->right);
      delete p;
      p = right;
    }
  }
};

template <class Key, class T>
class QMap
{
public:
  typedef QMapIterator<Key, T> Iterator;
  typedef QMapConstIterator<Key, T> ConstIterator;
  typedef QMapIterator<Key, T> iterator;
  typedef QMapConstIterator<Key, T> const_iterator;
  typedef T ValueType;
  typedef QMapPrivate<Key, T> Priv;

  QMap() { sh = new Priv; }
  QMap(const QMap<Key, T> &m)
  {
    sh = m.sh;
    sh->ref();
  }
  ~QMap()
  {
    // deref() reports true when the last owner has gone, and only then is the tree deleted.
    if (sh->deref()) delete sh;
  }

  QMap<Key, T> &operator=(const QMap<Key, T> &m)
  {
    qSharedAssign(sh, m.sh);
    return *this;
  }

  // Non-const access detaches, so that writing through an iterator never
  // reaches the other owners of a shared tree.
  Iterator begin()
  {
    detach();
    return sh->begin();
  }
  Iterator end()
  {
    detach();
    return sh->end();
  }
  ConstIterator begin() const { return sh->begin(); }
  ConstIterator end() const { return sh->end(); }

  // Detaches even if k turns out to be missing, so the iterator always belongs to this map's own
  // tree. Use the const overload to look without copying.
  Iterator find(const Key &k)
  {
    detach();
    return Iterator(sh->find(k).node);
  }
  ConstIterator find(const Key &k) const { return sh->find(k); }
  bool contains(const Key &k) const { return sh->find(k) != sh->end(); }

  // Reading a missing key through this operator adds it with a default value; contains() or find()
  // do not.
  T &operator[](const Key &k)
  {
    detach();
    return sh->insertSingle(k).data();
  }

  // Overwrites the value if the key is already there, so the count grows only for new keys.
  Iterator insert(const Key &key, const T &value)
  {
    detach();
    Iterator it = sh->insertSingle(key);
    it.data() = value;
    return it;
  }

  void remove(Iterator it)
  {
    // Removing end() does nothing.
    if (it.node->isHeader()) return;
    if (sh->count > 1)
    {
      // The iterator points into the shared tree; remove the same key
      // from this map's own copy.
      Key k = it.key();
      detach();
      // After detach() the old iterator still points into the other owners' tree, so the entry has
      // to be looked up again.
      it = Iterator(sh->find(k).node);
      if (it.node == sh->header) return;
    }
    sh->remove(it);
  }
  void remove(const Key &k)
  {
    detach();
    Iterator it(sh->find(k).node);
    if (it.node != sh->header) sh->remove(it);
  }

  void clear() { qSharedClear(sh); }

  uint count() const { return sh->node_count; }
  bool isEmpty() const { return sh->node_count == 0; }

protected:
  void detach()
  {
    if (sh->count > 1)
    {
      // Giving up the reference first is fine: another owner keeps the old tree alive while it is
      // copied on the next line.
      sh->deref();
      sh = new Priv(sh);
    }
  }

  // Set by every constructor, so the methods use it without a null check.
  Priv *sh;
};

#endif
