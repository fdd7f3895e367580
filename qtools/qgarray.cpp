// Explicitly shared byte arrays: the generic layer under QArray<T>.
#include "qgarray.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <new>

// Uses malloc because resize calls realloc on these bytes and the other methods release them with
// free.
static char *allocBytes(uint len)
{
  char *p = static_cast<char *>(malloc(len));
  CHECK_PTR(p);
  return p;
}

// Even an empty array has a data block, so the other methods use shd without a null test.
QGArray::QGArray() { shd = newData(); }

QGArray::QGArray(int size)
{
  shd = newData();
  if (size < 0)
  {
    qWarning("QGArray: Cannot allocate array with negative length");
    return;
  }
  if (size == 0) return;
  shd->data = allocBytes(size);
  shd->len = size;
}

// Shares the bytes instead of copying them: a change through one array shows in the other until
// one of them detaches, for instance through duplicate.
QGArray::QGArray(const QGArray &a)
{
  shd = a.shd;
  shd->ref();
}

QGArray::~QGArray()
{
  if (shd->deref())
  {
    free(shd->data);
    deleteData(shd);
  }
}

QGArray::array_data *QGArray::newData()
{
  array_data *p = new (std::nothrow) array_data;
  CHECK_PTR(p);
  return p;
}

void QGArray::deleteData(array_data *p) { delete p; }

// Other owners keep their bytes and this array moves to a new empty block; a sole owner frees the
// bytes and keeps its block.
void QGArray::dropData()
{
  if (shd->count > 1)
  {
    shd->deref();
    shd = newData();
    return;
  }
  free(shd->data);
  shd->data = 0;
  shd->len = 0;
}

bool QGArray::isEqual(const QGArray &a) const
{
  if (size() != a.size()) return false;
  return data() == a.data() || size() == 0 || memcmp(data(), a.data(), size()) == 0;
}

bool QGArray::resize(uint newsize)
{
  if (newsize == shd->len) return true;
  // Unlike other sizes, zero detaches a shared array and leaves the other owners unchanged.
  if (newsize == 0)
  {
    dropData();
    return true;
  }
  // In place even when shared: every owner sees the new length.
  char *p = static_cast<char *>(realloc(shd->data, newsize));
  CHECK_PTR(p);
  shd->data = p;
  shd->len = newsize;
  return true;
}

bool QGArray::fill(const char *d, int len, uint sz)
{
  // A negative len keeps the current size and overwrites the existing elements.
  if (len >= 0) resize(static_cast<uint>(len) * sz);
  if (sz == 0 || !shd->data) return true;
  // Only whole elements are filled: 10 bytes with sz 4 give 2 elements, and the last 2 bytes stay
  // as they were.
  uint n = shd->len / sz;
  if (sz == 1)
  {
    memset(shd->data, *d, n);
    return true;
  }
  for (uint i = 0; i < n; i++) memcpy(shd->data + i * sz, d, sz);
  return true;
}

QGArray &QGArray::assign(const QGArray &a)
{
  a.shd->ref(); // first, so that assigning an array to itself is safe
  if (shd->deref())
  {
    free(shd->data);
    deleteData(shd);
  }
  shd = a.shd;
  return *this;
}

// Takes over d without copying. It must come from malloc, because this class later frees or
// reallocates it.
QGArray &QGArray::assign(const char *d, uint len)
{
  if (shd->count > 1)
  {
    shd->deref();
    shd = newData();
  }
  else if (shd->data != d)
  {
    free(shd->data);
  }
  shd->data = const_cast<char *>(d);
  shd->len = len;
  return *this;
}

QGArray &QGArray::duplicate(const QGArray &a)
{
  if (a.shd == shd)
  {
    // The same block on both sides means a private copy is wanted; a sole owner already has one.
    if (shd->count > 1)
    {
      array_data *n = newData();
      if (shd->len)
      {
        n->data = allocBytes(shd->len);
        memcpy(n->data, shd->data, shd->len);
      }
      n->len = shd->len;
      shd->deref();
      shd = n;
    }
    return *this;
  }
  char *oldData = 0;
  if (shd->count > 1)
  {
    shd->deref();
    shd = newData();
  }
  else
  {
    // Freed only after the copy, since the other array may be a raw view into these very bytes.
    oldData = shd->data;
  }
  shd->data = 0;
  if (a.shd->len)
  {
    shd->data = allocBytes(a.shd->len);
    memcpy(shd->data, a.shd->data, a.shd->len);
  }
  shd->len = a.shd->len;
  free(oldData);
  return *this;
}

QGArray &QGArray::duplicate(const char *d, uint len)
{
  if (!d || len == 0)
  {
    dropData();
    return *this;
  }
  if (shd->count == 1 && shd->len == len)
  {
    // The length fits, so the bytes are reused; memmove allows d to overlap them.
    memmove(shd->data, d, len);
    return *this;
  }
  // Copy before releasing: d may point into this array's own bytes.
  char *copy = allocBytes(len);
  memcpy(copy, d, len);
  if (shd->count > 1)
  {
    shd->deref();
    shd = newData();
  }
  else
  {
    free(shd->data);
  }
  shd->data = copy;
  shd->len = len;
  return *this;
}

// Does not detach as duplicate does: for a nonzero len, every array that shares the block sees the
// new bytes.
void QGArray::store(const char *d, uint len)
{
  resize(len);
  if (len) memmove(shd->data, d, len);
}

// Borrows d without owning it. resetRawData must be called with the same arguments before the
// array is destroyed, resized or reassigned, or foreign memory would reach free or realloc.
QGArray &QGArray::setRawData(const char *d, uint len)
{
  dropData();
  shd->data = const_cast<char *>(d);
  shd->len = len;
  return *this;
}

void QGArray::resetRawData(const char *d, uint len)
{
  if (d != shd->data || len != shd->len)
  {
    qWarning("QGArray::resetRawData: Inconsistent arguments");
    return;
  }
  // Cleared without free, as the bytes belong to the caller.
  shd->data = 0;
  shd->len = 0;
}

int QGArray::find(const char *d, uint index, uint sz) const
{
  // Computed in 64 bits: index 0x40000000 with sz 4 is 2^32, which would wrap to 0 in 32 bits and
  // pass the range test.
  uint64_t pos = static_cast<uint64_t>(index) * sz;
  if (pos >= shd->len)
  {
    qWarning("QGArray::find: Index %d out of range", static_cast<int>(index));
    return -1;
  }
  if (sz == 0) return -1;
  for (; pos + sz <= shd->len; pos += sz)
  {
    if (memcmp(shd->data + pos, d, sz) == 0) return static_cast<int>(pos / sz);
  }
  return -1;
}

// Compares at element boundaries only: with sz 2, "xaab" is "xa" and "ab", so "aa" is counted 0
// times.
int QGArray::contains(const char *d, uint sz) const
{
  if (sz == 0) return 0;
  int n = 0;
  for (uint pos = 0; pos + sz <= shd->len; pos += sz)
  {
    if (memcmp(shd->data + pos, d, sz) == 0) n++;
  }
  return n;
}

// Element size for the C library's sort and search callbacks.
static uint g_cmpItemSize = 0;

static int cmpArrayItems(const void *a, const void *b)
{
  if (!a || !b)
  {
    uintptr_t x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  // Orders by raw bytes, not by number: on a little-endian machine the 16-bit value 256 (00 01)
  // sorts before 1 (01 00).
  return memcmp(a, b, g_cmpItemSize);
}

void QGArray::sort(uint sz)
{
  if (sz == 0) return;
  uint n = shd->len / sz;
  if (n < 2) return;
  g_cmpItemSize = sz;
  qsort(shd->data, n, sz, cmpArrayItems);
}

// Needs the array sorted by sort with the same sz, since both rely on the same byte order. The
// result is an element index, or -1.
int QGArray::bsearch(const char *d, uint sz) const
{
  if (sz == 0) return -1;
  uint n = shd->len / sz;
  if (n == 0) return -1;
  g_cmpItemSize = sz;
  const char *r = static_cast<const char *>(::bsearch(d, shd->data, n, sz, cmpArrayItems));
  if (!r) return -1;
  // The C search may land on any of several equal elements; report the first.
  while (r > shd->data && cmpArrayItems(r - sz, d) == 0) r -= sz;
  return static_cast<int>((r - shd->data) / sz);
}

char *QGArray::at(uint index) const
{
  if (index >= shd->len)
  {
    qWarning("QGArray::at: Absolute index %d out of range", static_cast<int>(index));
    return shd->data; // the first element, or null for an array without data
  }
  return shd->data + index;
}

bool QGArray::setExpand(uint index, const char *d, uint sz)
{
  // One past the element's last byte: index 5 with sz 4 ends at 24. If 8 bytes were held, the
  // array grows to 24 and bytes 8 to 19 are left unset.
  uint64_t end = (static_cast<uint64_t>(index) + 1) * sz;
  if (end > 0xffffffffu)
  {
    qWarning("QGArray::setExpand: Index %d out of range", static_cast<int>(index));
    return false;
  }
  if (end > shd->len) resize(static_cast<uint>(end));
  if (sz) memcpy(shd->data + static_cast<uint64_t>(index) * sz, d, sz);
  return true;
}
