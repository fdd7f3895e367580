// Vectors of item pointers: the generic layer under QVector<T>.
#include "qgvector.h"

#include <stdlib.h>
#include <string.h>

#include "qglist.h"

static void indexWarning(const char *op, uint index)
{
  qWarning("QGVector::%s: Index %d out of range", op, static_cast<int>(index));
}

QGVector::QGVector() : vec(0), len(0), numItems(0) {}

QGVector::QGVector(uint size) : vec(0), len(size), numItems(0)
{
  if (len == 0) return;
  vec = static_cast<Item *>(calloc(len, sizeof(Item)));
  CHECK_PTR(vec);
}

QGVector::QGVector(const QGVector &v) : QCollection(v), vec(0), len(0), numItems(0) { copyFrom(v); }

QGVector::~QGVector() { clear(); }

QGVector &QGVector::operator=(const QGVector &v)
{
  if (&v == this) return *this; // clearing first would lose the items
  clear();
  copyFrom(v);
  return *this;
}

// Same size, each item through newItem at its own position.
void QGVector::copyFrom(const QGVector &v)
{
  len = v.len;
  numItems = 0;
  if (len == 0) return;
  vec = static_cast<Item *>(calloc(len, sizeof(Item)));
  CHECK_PTR(vec);
  for (uint i = 0; i < len; i++)
  {
    if (!v.vec[i]) continue;
    vec[i] = newItem(v.vec[i]);
    if (vec[i]) numItems++;
  }
}

bool QGVector::insert(uint index, Item d)
{
  if (index >= len)
  {
    indexWarning("insert", index);
    return false;
  }
  Item old = vec[index];
  Item n = d ? newItem(d) : 0;
  vec[index] = n;
  if (old) numItems--;
  if (n) numItems++;
  // Re-inserting the item a slot already holds must not delete it.
  if (old && old != n) deleteItem(old);
  return true;
}

bool QGVector::remove(uint index)
{
  if (index >= len)
  {
    indexWarning("remove", index);
    return false;
  }
  Item old = vec[index];
  if (old)
  {
    vec[index] = 0;
    numItems--;
    deleteItem(old);
  }
  return true;
}

QCollection::Item QGVector::take(uint index)
{
  if (index >= len)
  {
    indexWarning("take", index);
    return 0;
  }
  Item d = vec[index];
  if (d)
  {
    vec[index] = 0;
    numItems--;
  }
  return d;
}

void QGVector::clear()
{
  // Detach the slots first, so that a deleteItem that looks at the vector
  // sees it empty.
  Item *old = vec;
  uint oldLen = len;
  vec = 0;
  len = 0;
  numItems = 0;
  for (uint i = 0; i < oldLen; i++)
  {
    if (old[i]) deleteItem(old[i]);
  }
  free(old);
}

bool QGVector::resize(uint newsize)
{
  if (newsize == len) return true;
  for (uint i = newsize; i < len; i++)
  {
    Item d = vec[i];
    if (!d) continue;
    vec[i] = 0;
    numItems--;
    deleteItem(d);
  }
  if (newsize == 0)
  {
    free(vec);
    vec = 0;
    len = 0;
    return true;
  }
  Item *p = static_cast<Item *>(realloc(vec, newsize * sizeof(Item)));
  CHECK_PTR(p);
  vec = p;
  if (newsize > len) memset(static_cast<void *>(vec + len), 0, (newsize - len) * sizeof(Item));
  len = newsize;
  return true;
}

bool QGVector::fill(Item d, int flen)
{
  if (flen >= 0) resize(static_cast<uint>(flen));
  for (uint i = 0; i < len; i++) insert(i, d);
  return true;
}

bool QGVector::insertExpand(uint index, Item d)
{
  if (index + 1 == 0)
  {
    indexWarning("insertExpand", index); // no size can hold it
    return false;
  }
  if (index >= len) resize(index + 1);
  insert(index, d);
  return true;
}

// The vector being sorted, for the C library's comparison callback.
static QGVector *g_sortVector = 0;

int QGVector::compareSlots(const void *a, const void *b)
{
  return g_sortVector->compareItems(*static_cast<Item const *>(a), *static_cast<Item const *>(b));
}

void QGVector::sort()
{
  if (numItems == 0) return;
  // Gather the items at the front: swap the first empty slot with the last
  // occupied one until the two searches meet.
  uint front = 0;
  uint back = len - 1;
  for (;;)
  {
    while (front < back && vec[front]) front++;
    while (back > front && !vec[back]) back--;
    if (front >= back) break;
    vec[front] = vec[back];
    vec[back] = 0;
  }
  g_sortVector = this;
  qsort(vec, numItems, sizeof(Item), compareSlots);
  g_sortVector = 0;
}

int QGVector::bsearch(Item d) const
{
  if (len == 0) return -1;
  if (!d)
  {
    qWarning("QGVector::bsearch: Cannot search for null object");
    return -1;
  }
  QGVector *self = const_cast<QGVector *>(this);
  int lo = 0;
  int hi = static_cast<int>(len) - 1;
  int mid = 0;
  bool found = false;
  while (lo <= hi)
  {
    mid = lo + (hi - lo) / 2;
    // An empty slot counts as greater than any item.
    int res = vec[mid] ? self->compareItems(d, vec[mid]) : -1;
    if (res < 0)
      hi = mid - 1;
    else if (res > 0)
      lo = mid + 1;
    else
    {
      found = true;
      break;
    }
  }
  if (!found) return -1;
  // The first of several equal items.
  while (mid > 0 && vec[mid - 1] && self->compareItems(d, vec[mid - 1]) == 0) mid--;
  return mid;
}

int QGVector::findRef(Item d, uint index) const
{
  if (index >= len)
  {
    indexWarning("findRef", index);
    return -1;
  }
  for (uint i = index; i < len; i++)
  {
    if (vec[i] == d) return static_cast<int>(i);
  }
  return -1;
}

int QGVector::find(Item d, uint index) const
{
  if (index >= len)
  {
    indexWarning("find", index);
    return -1;
  }
  QGVector *self = const_cast<QGVector *>(this);
  for (uint i = index; i < len; i++)
  {
    // A null d matches only empty slots: no comparison is asked to look
    // at a null item.
    if (!d ? !vec[i] : (vec[i] && self->compareItems(vec[i], d) == 0)) return static_cast<int>(i);
  }
  return -1;
}

uint QGVector::containsRef(Item d) const
{
  uint n = 0;
  for (uint i = 0; i < len; i++)
  {
    if (vec[i] == d) n++;
  }
  return n;
}

uint QGVector::contains(Item d) const
{
  QGVector *self = const_cast<QGVector *>(this);
  uint n = 0;
  for (uint i = 0; i < len; i++)
  {
    if (!d ? !vec[i] : (vec[i] && self->compareItems(vec[i], d) == 0)) n++;
  }
  return n;
}

QCollection::Item QGVector::at(uint index) const
{
  if (index >= len)
  {
    indexWarning("operator[]", index);
    return 0;
  }
  return vec[index];
}

namespace
{
// Reaches the list's protected insertion operations.
struct ListAccess : public QGList
{
  static void clearList(QGList *l) { (l->*(&ListAccess::clear))(); }
  static void appendTo(QGList *l, Item d) { (l->*(&ListAccess::append))(d); }
};
} // namespace

void QGVector::toList(QGList *l) const
{
  ListAccess::clearList(l);
  for (uint i = 0; i < len; i++)
  {
    if (vec[i]) ListAccess::appendTo(l, vec[i]);
  }
}

int QGVector::compareItems(Item d1, Item d2) { return d1 != d2 ? 1 : 0; }

QDataStream &QGVector::read(QDataStream &s, Item &d)
{
  d = 0;
  return s;
}

QDataStream &QGVector::write(QDataStream &s, Item) const { return s; }
