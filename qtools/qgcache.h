// Cost-limited cache: a hashed index beside a recency list; the least
// recently used entries make room for new ones.
#ifndef QGCACHE_H
#define QGCACHE_H

#include <cstdint>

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
  // The hash the index gives an ascii key, to hand to the two below when
  // one key is looked up and then inserted.
  uint hash_ascii(const char *key) const;
  bool insert_ascii_hashed(const char *key, uint hash, QCollection::Item data, int cost, int priority);
  QCollection::Item find_ascii_hashed(const char *key, uint hash, bool ref = TRUE) const;
  QCollection::Item take_other(const char *key);
  bool remove_other(const char *key);

  int hits() const;
  int misses() const;
  void statistics() const;

  // The item under `key`, counting no find and leaving its recency.
  QCollection::Item peek_other(const char *key) const;

  // For a process forked from the cache's owner: the entries held so far
  // stay where they are, found but never relinked, replaced nor dropped,
  // and new ones go to an index of `size` buckets of this process's own,
  // so that the pages shared with the owner stay unwritten. Ascii keys
  // only. The iterator walks the new entries.
  void keepNewEntriesApart(uint size);

protected:
  QGCache(int maxCost, uint size, QGDict::KeyType kt, bool caseSensitive, bool copyKeys);
  QGCache(const QGCache &);
  ~QGCache() override;
  QGCache &operator=(const QGCache &);

private:
  bool makeRoomFor(int cost, int priority = -1);
  bool insertItem(void *key, uint hash, QCollection::Item data, int cost, int priority);
  QCollection::Item findItem(QCacheItem *ci, bool ref) const;
  QCollection::Item findAscii(const char *key, uint hash, bool ref) const;
  QCacheItem *lookAscii(const char *key) const;
  void growOwnIndex();
  void dropInherited();
  QCollection::Item takeItem(QCacheItem *ci);
  QCollection::Item takeItem(QCacheItem *ci, QCList *list, int &cost);
  void releaseKey(QCacheItem *ci);
  void removeEntry(QCacheItem *ci);

  QGDict::KeyType keytype;
  QCList *lruList;
  QCDict *dict;
  // the entries inherited by keepNewEntriesApart, read only
  QCList *inheritedList;
  QCDict *inheritedDict;
  int inheritedCost;
  int mCost;
  int tCost;
  bool copyk;
  bool cases;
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

// The key kinds of the typed caches: the key type, how the cache stores it,
// and how an iterator reads it back.
struct QGCacheAsciiKeys
{
  typedef const char *Key;
  static constexpr QGDict::KeyType kind = QGDict::AsciiKey;
  static const char *stored(Key k) { return k; }
  static Key keyOf(const QGCacheIterator &it) { return it.getKeyAscii(); }
};

struct QGCacheIntKeys
{
  typedef long Key;
  static constexpr QGDict::KeyType kind = QGDict::IntKey;
  static const char *stored(Key k) { return (const char *)(intptr_t)k; }
  static Key keyOf(const QGCacheIterator &it) { return it.getKeyInt(); }
};

// The typed layer the caches share: casts, and deletion of owned items as
// `type`.
template <class type, class Keys>
class QGCacheOf : public QGCache
{
public:
  typedef typename Keys::Key Key;

  ~QGCacheOf() override { clear(); }

  int maxCost() const { return QGCache::maxCost(); }
  int totalCost() const { return QGCache::totalCost(); }
  void setMaxCost(int m) { QGCache::setMaxCost(m); }
  uint count() const override { return QGCache::count(); }
  uint size() const { return QGCache::size(); }
  bool isEmpty() const { return QGCache::count() == 0; }
  void clear() override { QGCache::clear(); }

  bool insert(Key k, const type *d, int c = 1, int p = 0)
  {
    return QGCache::insert_other(Keys::stored(k), (Item)d, c, p);
  }
  bool remove(Key k) { return QGCache::remove_other(Keys::stored(k)); }
  type *take(Key k) { return (type *)QGCache::take_other(Keys::stored(k)); }
  type *find(Key k, bool ref = TRUE) const { return (type *)QGCache::find_other(Keys::stored(k), ref); }
  // For ascii keys: one key's hash, found once for the find and insert
  // that follow.
  uint hashOf(Key k) const { return QGCache::hash_ascii(k); }
  type *findHashed(Key k, uint hash, bool ref = TRUE) const
  {
    return (type *)QGCache::find_ascii_hashed(k, hash, ref);
  }
  bool insertHashed(Key k, uint hash, const type *d, int c = 1, int p = 0)
  {
    return QGCache::insert_ascii_hashed(k, hash, (Item)d, c, p);
  }
  type *peek(Key k) const { return (type *)QGCache::peek_other(Keys::stored(k)); }
  type *operator[](Key k) const { return (type *)QGCache::find_other(Keys::stored(k)); }
  void statistics() const { QGCache::statistics(); }
  int hits() const { return QGCache::hits(); }
  int misses() const { return QGCache::misses(); }

protected:
  QGCacheOf(int maxCost, int size, bool caseSensitive, bool copyKeys)
      : QGCache(maxCost, size, Keys::kind, caseSensitive, copyKeys)
  {
  }

private:
  void deleteItem(Item d) override { deleteTypedItem<type>(d); }
};

template <class type, class Keys>
class QGCacheIteratorOf : public QGCacheIterator
{
public:
  uint count() const { return QGCacheIterator::count(); }
  bool isEmpty() const { return QGCacheIterator::count() == 0; }
  bool atFirst() const { return QGCacheIterator::atFirst(); }
  bool atLast() const { return QGCacheIterator::atLast(); }
  type *toFirst() { return (type *)QGCacheIterator::toFirst(); }
  type *toLast() { return (type *)QGCacheIterator::toLast(); }
  operator type *() const { return (type *)QGCacheIterator::get(); }
  type *current() const { return (type *)QGCacheIterator::get(); }
  typename Keys::Key currentKey() const { return Keys::keyOf(*this); }
  type *operator()() { return (type *)QGCacheIterator::operator()(); }
  type *operator++() { return (type *)QGCacheIterator::operator++(); }
  type *operator+=(uint j) { return (type *)QGCacheIterator::operator+=(j); }
  type *operator--() { return (type *)QGCacheIterator::operator--(); }
  type *operator-=(uint j) { return (type *)QGCacheIterator::operator-=(j); }
  bool removeCurrent() { return QGCacheIterator::removeCurrent(); }

protected:
  explicit QGCacheIteratorOf(const QGCache &c) : QGCacheIterator(c) {}
  QGCacheIteratorOf(const QGCacheIteratorOf &ci) : QGCacheIterator(ci) {}
  QGCacheIteratorOf &operator=(const QGCacheIteratorOf &ci)
  {
    QGCacheIterator::operator=(ci);
    return *this;
  }
};

#endif
