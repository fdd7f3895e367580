// Cost-limited cache with 8-bit string keys (copied by the cache).
#ifndef QCACHE_H
#define QCACHE_H

#include "qgcache.h"

// Supplies QGCacheOf with its key policy, QGCacheAsciiKeys, and passes TRUE as the last base
// argument, so callers choose only the cost limit, size and case sensitivity.
template <class type>
class QCache : public QGCacheOf<type, QGCacheAsciiKeys>
{
public:
  QCache(int maxCost = 100, int size = 17, bool caseSensitive = TRUE)
      : QGCacheOf<type, QGCacheAsciiKeys>(maxCost, size, caseSensitive, TRUE)
  {
  }
};

template <class type>
class QCacheIterator : public QGCacheIteratorOf<type, QGCacheAsciiKeys>
{
public:
  QCacheIterator(const QCache<type> &c) : QGCacheIteratorOf<type, QGCacheAsciiKeys>(c) {}
};

#endif
