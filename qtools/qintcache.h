// Cost-limited cache with integer keys.
#ifndef QINTCACHE_H
#define QINTCACHE_H

#include "qgcache.h"

#include <cstdint>

template <class type>
class QIntCache : public QGCache
{
public:
    QIntCache(int maxCost = 100, int size = 17)
        : QGCache(maxCost, size, QGDict::IntKey, FALSE, FALSE)
    {
    }
    ~QIntCache() override { clear(); }

    int maxCost() const { return QGCache::maxCost(); }
    int totalCost() const { return QGCache::totalCost(); }
    void setMaxCost(int m) { QGCache::setMaxCost(m); }
    uint count() const override { return QGCache::count(); }
    uint size() const { return QGCache::size(); }
    bool isEmpty() const { return QGCache::count() == 0; }
    void clear() override { QGCache::clear(); }

    bool insert(long k, const type *d, int c = 1, int p = 0)
    {
        return QGCache::insert_other((const char *)(intptr_t)k, (Item)d, c, p);
    }
    bool remove(long k) { return QGCache::remove_other((const char *)(intptr_t)k); }
    type *take(long k) { return (type *)QGCache::take_other((const char *)(intptr_t)k); }
    type *find(long k, bool ref = TRUE) const { return (type *)QGCache::find_other((const char *)(intptr_t)k, ref); }
    type *operator[](long k) const { return (type *)QGCache::find_other((const char *)(intptr_t)k); }
    void statistics() const { QGCache::statistics(); }
    int hits() const { return QGCache::hits(); }
    int misses() const { return QGCache::misses(); }

private:
    void deleteItem(Item d) override;
};

template <class type>
inline void QIntCache<type>::deleteItem(Item d)
{
    if (del_item && d)
        delete (type *)d;
}

template <>
inline void QIntCache<void>::deleteItem(Item)
{
}

template <class type>
class QIntCacheIterator : public QGCacheIterator
{
public:
    QIntCacheIterator(const QIntCache<type> &c) : QGCacheIterator((const QGCache &)c) {}
    QIntCacheIterator(const QIntCacheIterator<type> &ci) : QGCacheIterator((const QGCacheIterator &)ci) {}
    QIntCacheIterator<type> &operator=(const QIntCacheIterator<type> &ci)
    {
        QGCacheIterator::operator=(ci);
        return *this;
    }

    uint count() const { return QGCacheIterator::count(); }
    bool isEmpty() const { return QGCacheIterator::count() == 0; }
    bool atFirst() const { return QGCacheIterator::atFirst(); }
    bool atLast() const { return QGCacheIterator::atLast(); }
    type *toFirst() { return (type *)QGCacheIterator::toFirst(); }
    type *toLast() { return (type *)QGCacheIterator::toLast(); }
    operator type *() const { return (type *)QGCacheIterator::get(); }
    type *current() const { return (type *)QGCacheIterator::get(); }
    long currentKey() const { return QGCacheIterator::getKeyInt(); }
    type *operator()() { return (type *)QGCacheIterator::operator()(); }
    type *operator++() { return (type *)QGCacheIterator::operator++(); }
    type *operator+=(uint j) { return (type *)QGCacheIterator::operator+=(j); }
    type *operator--() { return (type *)QGCacheIterator::operator--(); }
    type *operator-=(uint j) { return (type *)QGCacheIterator::operator-=(j); }
    bool removeCurrent() { return QGCacheIterator::removeCurrent(); }
};

#endif
