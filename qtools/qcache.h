// Cost-limited cache with 8-bit string keys (copied by the cache).
#ifndef QCACHE_H
#define QCACHE_H

#include "qgcache.h"

template <class type>
class QCache : public QGCache
{
public:
    QCache(int maxCost = 100, int size = 17, bool caseSensitive = TRUE)
        : QGCache(maxCost, size, QGDict::AsciiKey, caseSensitive, TRUE)
    {
    }
    ~QCache() override { clear(); }

    int maxCost() const { return QGCache::maxCost(); }
    int totalCost() const { return QGCache::totalCost(); }
    void setMaxCost(int m) { QGCache::setMaxCost(m); }
    uint count() const override { return QGCache::count(); }
    uint size() const { return QGCache::size(); }
    bool isEmpty() const { return QGCache::count() == 0; }
    void clear() override { QGCache::clear(); }

    bool insert(const char *k, const type *d, int c = 1, int p = 0)
    {
        return QGCache::insert_other(k, (Item)d, c, p);
    }
    bool remove(const char *k) { return QGCache::remove_other(k); }
    type *take(const char *k) { return (type *)QGCache::take_other(k); }
    type *find(const char *k, bool ref = TRUE) const { return (type *)QGCache::find_other(k, ref); }
    type *operator[](const char *k) const { return (type *)QGCache::find_other(k); }
    void statistics() const { QGCache::statistics(); }
    int hits() const { return QGCache::hits(); }
    int misses() const { return QGCache::misses(); }

private:
    void deleteItem(Item d) override;
};

template <class type>
inline void QCache<type>::deleteItem(Item d)
{
    if (del_item && d)
        delete (type *)d;
}

template <>
inline void QCache<void>::deleteItem(Item)
{
}

template <class type>
class QCacheIterator : public QGCacheIterator
{
public:
    QCacheIterator(const QCache<type> &c) : QGCacheIterator((const QGCache &)c) {}
    QCacheIterator(const QCacheIterator<type> &ci) : QGCacheIterator((const QGCacheIterator &)ci) {}
    QCacheIterator<type> &operator=(const QCacheIterator<type> &ci)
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
    const char *currentKey() const { return QGCacheIterator::getKeyAscii(); }
    type *operator()() { return (type *)QGCacheIterator::operator()(); }
    type *operator++() { return (type *)QGCacheIterator::operator++(); }
    type *operator+=(uint j) { return (type *)QGCacheIterator::operator+=(j); }
    type *operator--() { return (type *)QGCacheIterator::operator--(); }
    type *operator-=(uint j) { return (type *)QGCacheIterator::operator-=(j); }
    bool removeCurrent() { return QGCacheIterator::removeCurrent(); }
};

#endif
