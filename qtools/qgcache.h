// Cost-limited cache: a hashed index beside a recency list; the least
// recently used entries make room for new ones.
#ifndef QGCACHE_H
#define QGCACHE_H

#include "qgdict.h"
#include "qlist.h"

class QCacheItem;
class QCList;
class QCDict;
class QGCacheIterator;

class QGCache : public QCollection
{
    friend class QGCacheIterator;

public:
    uint count() const override;
    uint size() const;
    int maxCost() const { return mCost; }
    int totalCost() const { return tCost; }
    void setMaxCost(int maxCost);
    void clear() override;

    bool insert_string(const QString &key, QCollection::Item data, int cost, int priority);
    QCollection::Item find_string(const QString &key, bool ref = TRUE) const;
    QCollection::Item take_string(const QString &key);
    bool remove_string(const QString &key);

    bool insert_other(const char *key, QCollection::Item data, int cost, int priority);
    QCollection::Item find_other(const char *key, bool ref = TRUE) const;
    QCollection::Item take_other(const char *key);
    bool remove_other(const char *key);

    int hits() const;
    int misses() const;
    void statistics() const;

protected:
    QGCache(int maxCost, uint size, QGDict::KeyType kt, bool caseSensitive, bool copyKeys);
    QGCache(const QGCache &);
    ~QGCache() override;
    QGCache &operator=(const QGCache &);

private:
    bool makeRoomFor(int cost, int priority = -1);
    bool insertItem(void *key, QCollection::Item data, int cost, int priority);
    QCollection::Item findItem(QCacheItem *ci, bool ref) const;
    QCollection::Item takeItem(QCacheItem *ci);
    void releaseKey(QCacheItem *ci);
    void removeEntry(QCacheItem *ci);

    QGDict::KeyType keytype;
    QCList *lruList;
    QCDict *dict;
    int mCost;
    int tCost;
    bool copyk;
};

// Walks the recency list, most recently used entry first.
class QGCacheIterator
{
public:
    QGCacheIterator(const QGCache &c);
    QGCacheIterator(const QGCacheIterator &other);
    ~QGCacheIterator();
    QGCacheIterator &operator=(const QGCacheIterator &other);

    uint count() const;
    bool atFirst() const;
    bool atLast() const;
    QCollection::Item toFirst();
    QCollection::Item toLast();
    QCollection::Item get() const;
    QString getKeyString() const;
    const char *getKeyAscii() const;
    long getKeyInt() const;

    QCollection::Item operator()();
    QCollection::Item operator++();
    QCollection::Item operator+=(uint n);
    QCollection::Item operator--();
    QCollection::Item operator-=(uint n);

    // Removes the entry under the iterator as the cache's remove would and
    // leaves the iterator on the entry that followed it (nowhere at the
    // end), so a walk that removes entries visits each entry exactly once.
    // Do not advance after it. False when the iterator stands nowhere.
    bool removeCurrent();

private:
    QCollection::Item itemOf(QCacheItem *ci) const;

    QListIterator<QCacheItem> *it;
    QGCache *cache;
};

#endif
