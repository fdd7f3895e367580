// Cost-limited cache with integer keys.
#ifndef QINTCACHE_H
#define QINTCACHE_H

#include "qgcache.h"

// Fixes the key kind to QGCacheIntKeys and adds no state of its own, so the caching itself is
// inherited from QGCacheOf.
template <class type>
class QIntCache : public QGCacheOf<type, QGCacheIntKeys>
{
public:
  QIntCache(int maxCost = 100, int size = 17) : QGCacheOf<type, QGCacheIntKeys>(maxCost, size, FALSE, FALSE) {}
};

template <class type>
class QIntCacheIterator : public QGCacheIteratorOf<type, QGCacheIntKeys>
{
public:
  QIntCacheIterator(const QIntCache<type> &c) : QGCacheIteratorOf<type, QGCacheIntKeys>(c) {}
};

#endif
