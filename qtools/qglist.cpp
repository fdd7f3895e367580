#include "qglist.h"

#include <stdlib.h>

#include <mutex>
#include <utility>

#include "qiterchain.h"

// List nodes are the most numerous small blocks of a run (every member sits
// in several lists): taken from slabs they cost their 24 bytes instead of
// the 32 of a heap block. A freed node waits for the next list of its
// thread; slabs are kept for the run. Under the address sanitizer a node is
// poisoned while free, so that one used after it was freed is still caught.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define NODE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define NODE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define NODE_POISON(p, n) ((void)(p), (void)(n))
#define NODE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace
{

union NodeSlot
{
  NodeSlot *next; // in the free list, or (first slot) the previous slab
  char node[sizeof(QLNode)];
};

const size_t kSlabSlots = 4096;
thread_local NodeSlot *t_freeSlots = 0;
thread_local NodeSlot *t_slab = 0; // the slab the thread takes new nodes from
thread_local size_t t_slabUsed = kSlabSlots;

// Every slab of every thread, newest first through its first slot: a
// thread that ends leaves its nodes to the lists that hold them.
std::mutex g_slabsLock;
NodeSlot *g_slabs = 0;

// Every live list iterator of the thread, newest first. The registry lives
// apart from the lists, so that walking a list never writes into it; a list
// that loses nodes, is cleared or goes away looks for its own iterators
// here. Few iterators live at a time (one per loop being run), so the look
// is short. An iterator belongs to the thread that made it: a list changed
// by one thread while another walks it is a data race in any case.
thread_local QGListIterator *t_iterators = 0;

} // namespace

void *QLNode::operator new(size_t size) noexcept
{
  (void)size; // no class derives from QLNode
  if (NodeSlot *slot = t_freeSlots)
  {
    NODE_UNPOISON(slot, sizeof(NodeSlot));
    t_freeSlots = slot->next;
    return slot;
  }
  if (t_slabUsed == kSlabSlots)
  {
    NodeSlot *slab = static_cast<NodeSlot *>(malloc(kSlabSlots * sizeof(NodeSlot)));
    if (slab == 0) return 0;
    {
      std::lock_guard<std::mutex> lock(g_slabsLock);
      slab[0].next = g_slabs;
      g_slabs = slab;
    }
    t_slab = slab;
    t_slabUsed = 1;
    NODE_POISON(slab + 1, (kSlabSlots - 1) * sizeof(NodeSlot));
  }
  NodeSlot *slot = &t_slab[t_slabUsed++];
  NODE_UNPOISON(slot, sizeof(NodeSlot));
  return slot;
}

void QLNode::operator delete(void *p) noexcept
{
  if (p == 0) return;
  NodeSlot *slot = static_cast<NodeSlot *>(p);
  slot->next = t_freeSlots;
  t_freeSlots = slot;
  NODE_POISON(slot, sizeof(NodeSlot));
}

QGList::QGList() : firstNode(0), lastNode(0), curNode(0), curIndex(-1), numNodes(0) {}

QGList::QGList(const QGList &l) : QCollection(l), firstNode(0), lastNode(0), curNode(0), curIndex(-1), numNodes(0)
{
  for (QLNode *n = l.firstNode; n; n = n->next) append(n->data);
}

QGList::~QGList()
{
  clear();
  for (QGListIterator *it = t_iterators; it; it = it->nextIt)
  {
    if (it->list == this)
    {
      it->list = 0;
      it->curNode = 0;
    }
  }
}

QGList &QGList::operator=(const QGList &l)
{
  if (&l == this) return *this;
  clear();
  for (QLNode *n = l.firstNode; n; n = n->next) append(n->data);
  if (firstNode)
  {
    curNode = firstNode;
    curIndex = 0;
  }
  return *this;
}

bool QGList::operator==(const QGList &l) const
{
  if (count() != l.count()) return FALSE;
  QGList *self = const_cast<QGList *>(this);
  for (QLNode *a = firstNode, *b = l.firstNode; a; a = a->next, b = b->next)
  {
    if (self->compareItems(a->data, b->data) != 0) return FALSE;
  }
  return TRUE;
}

int QGList::compareItems(Item a, Item b) { return a != b; }

QDataStream &QGList::read(QDataStream &s, Item &d)
{
  d = 0;
  return s;
}

QDataStream &QGList::write(QDataStream &s, Item) const { return s; }

// Walks from whichever of the current, first and last node is nearest.
QLNode *QGList::locate(uint index)
{
  if (curNode && index == (uint)curIndex) return curNode;
  if (!curNode && firstNode)
  {
    curNode = firstNode;
    curIndex = 0;
  }
  if (index >= numNodes)
  {
    qWarning("QGList::locate: Index %d out of range", (int)index);
    return 0;
  }
  uint cur = (uint)curIndex;
  uint distance = index > cur ? index - cur : cur - index;
  QLNode *node;
  if (distance < index && distance < numNodes - index)
  {
    node = curNode;
    if (cur < index)
    {
      while (distance--) node = node->next;
    }
    else
    {
      while (distance--) node = node->prev;
    }
  }
  else if (index < numNodes - index)
  {
    node = firstNode;
    for (uint i = 0; i < index; i++) node = node->next;
  }
  else
  {
    node = lastNode;
    for (uint i = numNodes - index - 1; i > 0; i--) node = node->prev;
  }
  curNode = node;
  curIndex = (int)index;
  return node;
}

// Links a new node holding `d` before `next` (at the end when null); it
// becomes current at `index`.
void QGList::linkBefore(QLNode *next, uint index, Item d)
{
  QLNode *n = new QLNode(newItem(d));
  CHECK_PTR(n);
  linkNode(n, next);
  curNode = n;
  curIndex = (int)index;
}

void QGList::linkNode(QLNode *n, QLNode *next)
{
  QLNode *prev = next ? next->prev : lastNode;
  n->prev = prev;
  n->next = next;
  if (prev)
    prev->next = n;
  else
    firstNode = n;
  if (next)
    next->prev = n;
  else
    lastNode = n;
  numNodes++;
}

void QGList::append(Item d) { linkBefore(0, numNodes, d); }

void QGList::prepend(Item d) { linkBefore(firstNode, 0, d); }

bool QGList::insertAt(uint index, Item d)
{
  if (index == 0)
  {
    prepend(d);
    return TRUE;
  }
  if (index == numNodes)
  {
    append(d);
    return TRUE;
  }
  QLNode *next = locate(index);
  if (!next) return FALSE;
  linkBefore(next, index, d);
  return TRUE;
}

// Same placement as insertAt at the first position whose item compares
// greater than or equal, without walking the list a second time.
void QGList::inSort(Item d)
{
  uint index = 0;
  QLNode *n = firstNode;
  while (n && compareItems(n->data, d) < 0)
  {
    n = n->next;
    index++;
  }
  linkBefore(n, index, d);
}

QLNode *QGList::unlink()
{
  QLNode *n = curNode;
  if (!n) return 0;
  if (n->prev)
    n->prev->next = n->next;
  else
    firstNode = n->next;
  if (n->next)
  {
    n->next->prev = n->prev;
    curNode = n->next;
  }
  else
  {
    lastNode = n->prev;
    curNode = n->prev;
    curIndex--;
  }
  if (!curNode) curIndex = -1;
  for (QGListIterator *it = t_iterators; it; it = it->nextIt)
  {
    if (it->curNode == n && it->list == this) it->curNode = curNode;
  }
  numNodes--;
  return n;
}

void QGList::relinkNode(QLNode *n)
{
  if (!n || n == firstNode) return;
  curNode = n;
  curIndex = 1; // any valid value: the node is re-linked as the first
  unlink();
  linkNode(n, firstNode);
  curNode = n;
  curIndex = 0;
}

bool QGList::checkNode(QLNode *n, const char *op) const
{
  if (n && (!n->prev || n->prev->next == n) && (!n->next || n->next->prev == n)) return TRUE;
  qWarning("QGList::%s: Corrupted node", op);
  return FALSE;
}

// Unlinks a node of unknown position and frees it; the first node becomes
// current.
QCollection::Item QGList::unlinkNode(QLNode *n)
{
  curNode = n;
  unlink();
  Item d = n->data;
  delete n;
  curNode = firstNode;
  curIndex = curNode ? 0 : -1;
  return d;
}

bool QGList::removeNode(QLNode *n)
{
  if (!checkNode(n, "removeNode")) return FALSE;
  deleteItem(unlinkNode(n));
  return TRUE;
}

QCollection::Item QGList::takeNode(QLNode *n)
{
  if (!checkNode(n, "takeNode")) return 0;
  return unlinkNode(n);
}

bool QGList::removeCurrent()
{
  QLNode *n = unlink();
  if (!n) return FALSE;
  deleteItem(n->data);
  delete n;
  return TRUE;
}

bool QGList::remove(Item d)
{
  if (d && find(d) == -1) return FALSE;
  return removeCurrent();
}

bool QGList::removeRef(Item d)
{
  if (d && findRef(d) == -1) return FALSE;
  return removeCurrent();
}

bool QGList::removeFirst()
{
  first();
  return removeCurrent();
}

bool QGList::removeLast()
{
  last();
  return removeCurrent();
}

bool QGList::removeAt(uint index)
{
  if (!locate(index)) return FALSE;
  return removeCurrent();
}

QCollection::Item QGList::take()
{
  QLNode *n = unlink();
  if (!n) return 0;
  Item d = n->data;
  delete n;
  return d;
}

QCollection::Item QGList::takeAt(uint index)
{
  if (!locate(index)) return 0;
  return take();
}

QCollection::Item QGList::takeFirst()
{
  first();
  return take();
}

QCollection::Item QGList::takeLast()
{
  last();
  return take();
}

void QGList::clear()
{
  QLNode *n = firstNode;
  firstNode = lastNode = curNode = 0;
  numNodes = 0;
  curIndex = -1;
  if (!n) return; // no iterator can stand on a node of an empty list
  for (QGListIterator *it = t_iterators; it; it = it->nextIt)
  {
    if (it->list == this) it->curNode = 0;
  }
  while (n)
  {
    QLNode *next = n->next;
    deleteItem(n->data);
    delete n;
    n = next;
  }
}

int QGList::findRef(Item d, bool fromStart)
{
  QLNode *n = fromStart ? firstNode : curNode;
  int index = fromStart ? 0 : curIndex;
  while (n && n->data != d)
  {
    n = n->next;
    index++;
  }
  curNode = n;
  curIndex = n ? index : -1;
  return curIndex;
}

int QGList::find(Item d, bool fromStart)
{
  QLNode *n = fromStart ? firstNode : curNode;
  int index = fromStart ? 0 : curIndex;
  while (n && compareItems(n->data, d) != 0)
  {
    n = n->next;
    index++;
  }
  curNode = n;
  curIndex = n ? index : -1;
  return curIndex;
}

uint QGList::containsRef(Item d) const
{
  uint found = 0;
  for (QLNode *n = firstNode; n; n = n->next)
  {
    if (n->data == d) found++;
  }
  return found;
}

uint QGList::contains(Item d) const
{
  QGList *self = const_cast<QGList *>(this);
  uint found = 0;
  for (QLNode *n = firstNode; n; n = n->next)
  {
    if (self->compareItems(n->data, d) == 0) found++;
  }
  return found;
}

QCollection::Item QGList::at(uint index)
{
  QLNode *n = locate(index);
  return n ? n->data : 0;
}

QCollection::Item QGList::first()
{
  if (!firstNode) return 0;
  curNode = firstNode;
  curIndex = 0;
  return curNode->data;
}

QCollection::Item QGList::last()
{
  if (!lastNode) return 0;
  curNode = lastNode;
  curIndex = (int)numNodes - 1;
  return curNode->data;
}

QCollection::Item QGList::next()
{
  if (curNode && curNode->next)
  {
    curNode = curNode->next;
    curIndex++;
    return curNode->data;
  }
  curNode = 0;
  curIndex = -1;
  return 0;
}

QCollection::Item QGList::prev()
{
  if (curNode && curNode->prev)
  {
    curNode = curNode->prev;
    curIndex--;
    return curNode->data;
  }
  curNode = 0;
  curIndex = -1;
  return 0;
}

// Heap sort (not stable): the tie order of equal items is part of the
// output, so the exact sift order matters. Nodes stay, items move.
void QGList::sort()
{
  if (numNodes < 2) return;
  QLNode *in = firstNode, *out = firstNode;
  qListHeapSort<Item>(
      (int)numNodes,
      [&in] {
        Item d = in->data;
        in = in->next;
        return d;
      },
      [&out](Item d) {
        out->data = d;
        out = out->next;
      },
      [this](Item a, Item b) { return compareItems(a, b); });
}

// ---------------------------------------------------------------- iterator

QGListIterator::QGListIterator(const QGList &l) : list(const_cast<QGList *>(&l)), curNode(l.firstNode) { attach(); }

QGListIterator::QGListIterator(const QGListIterator &it) : list(it.list), curNode(it.curNode) { attach(); }

// An iterator stays registered from its making to its end, also after its
// list went away.
QGListIterator &QGListIterator::operator=(const QGListIterator &it)
{
  list = it.list;
  curNode = it.curNode;
  return *this;
}

QGListIterator::~QGListIterator() { detach(); }

void QGListIterator::attach() { qIterChainAttach(this, t_iterators); }

void QGListIterator::detach() { qIterChainDetach(this, t_iterators); }

bool QGListIterator::atFirst() const { return list && curNode && curNode == list->firstNode; }

bool QGListIterator::atLast() const { return list && curNode && curNode == list->lastNode; }

QCollection::Item QGListIterator::toFirst()
{
  if (!list)
  {
    qWarning("QGListIterator::toFirst: List has been deleted");
    return 0;
  }
  if (!list->firstNode) return 0;
  curNode = list->firstNode;
  return curNode->data;
}

QCollection::Item QGListIterator::toLast()
{
  if (!list)
  {
    qWarning("QGListIterator::toLast: List has been deleted");
    return 0;
  }
  if (!list->lastNode) return 0;
  curNode = list->lastNode;
  return curNode->data;
}

QCollection::Item QGListIterator::operator()()
{
  if (!curNode) return 0;
  QCollection::Item d = curNode->data;
  curNode = curNode->next;
  return d;
}

QCollection::Item QGListIterator::operator++()
{
  if (!curNode) return 0;
  curNode = curNode->next;
  return curNode ? curNode->data : 0;
}

QCollection::Item QGListIterator::operator+=(uint n)
{
  while (curNode && n--) curNode = curNode->next;
  return curNode ? curNode->data : 0;
}

QCollection::Item QGListIterator::operator--()
{
  if (!curNode) return 0;
  curNode = curNode->prev;
  return curNode ? curNode->data : 0;
}

QCollection::Item QGListIterator::operator-=(uint n)
{
  while (curNode && n--) curNode = curNode->prev;
  return curNode ? curNode->data : 0;
}
