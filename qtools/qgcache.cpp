/*
 * Implements a cost-limited cache in which each entry sits in two structures: an index that finds
 * it by key and a recency list that owns it. An insert first makes room from the tail of the list,
 * then links the new entry at the front and in the index and adds its cost to the total. A find
 * goes through the index and may relink the entry in the list; a removal takes it out of the index
 * before its key and its node are freed. After a split, a second, inherited pair answers when the
 * own index misses. Iterators walk the current list.
 */
#include "qgcache.h"

#include "qcstring.h"
#include "qstring.h"

#include <cstdint>

// One cache entry, shared by the index and the list. Its node stays null until a list insert sets
// it, and the asserts in QCList use that to tell a linked entry from a loose one.
class QCacheItem
{
public:
  QCacheItem(void *k, uint h, QCollection::Item d, int c, short p)
      : priority(p), skipPriority(p), cost(c), hash(h), key(k), data(d), node(0)
  {
  }

  short priority;
  // Compared with the newcomer's priority when makeRoomFor looks for entries to drop.
  short skipPriority;
  int cost;
  uint hash; // the index's for the key (an int key itself): removal compares no key
  // A heap QString for string keys, the number itself for int keys, and for ascii keys the cache's
  // copy or the caller's pointer, depending on copyk. releaseKey has to match these cases.
  void *key;
  QCollection::Item data;
  // Lets take, reference and removeEntry reach the list node without searching the list.
  QLNode *node;
};

namespace
{
// Keys of one name share their end, which the hash's low bits keep: a
// prime bucket count spreads them.
uint primeFrom(uint n)
{
  if (n < 3) return 3;
  // Starts at the first odd number not below n and tries odd divisors up to the square root. For
  // 24 it rejects 25 (5 * 5) and 27 (3 * 9) and returns 29.
  for (n |= 1;; n += 2)
  {
    bool prime = true;
    for (uint d = 3; d * d <= n && prime; d += 2) prime = n % d != 0;
    if (prime) return n;
  }
}
} // namespace

// The recency list, most recently used first; it owns the cache items.
class QCList : public QList<QCacheItem>
{
public:
  QCList() : inserts(0), insertCosts(0), insertMisses(0), finds(0), hits(0), hitCosts(0), dumps(0), dumpCosts(0)
  {
    // Removing a node deletes its QCacheItem, but not the key or the user's item that it points
    // to; removeEntry frees those beforehand.
    setAutoDelete(TRUE);
  }
  // The cache has to empty the list first, since keys and user items left in it would not be
  // released here.
  ~QCList() override { ASSERT(count() == 0); }

  void insert(int i, QCacheItem *ci);
  void insert(QCacheItem *ci);
  void take(QCacheItem *ci);
  void reference(QCacheItem *ci);
  // Copies the statistics alone; entries and their costs stay with the other list.
  void takeCountsOf(const QCList &other)
  {
    inserts = other.inserts;
    insertCosts = other.insertCosts;
    insertMisses = other.insertMisses;
    finds = other.finds;
    hits = other.hits;
    hitCosts = other.hitCosts;
    dumps = other.dumps;
    dumpCosts = other.dumpCosts;
  }

  int inserts;
  int insertCosts;
  // Inserts refused for lack of room; they are not part of inserts.
  int insertMisses;
  int finds;
  int hits;
  int hitCosts;
  // Entries dropped by makeRoomFor. Removal by key, take and clear do not count here.
  int dumps;
  int dumpCosts;
};

void QCList::insert(int i, QCacheItem *ci)
{
  ASSERT(ci->node == 0);
  QList<QCacheItem>::insert(i, ci);
  // The node just inserted is the list's current one, which is how the entry learns its place.
  ci->node = currentNode();
}

// Priority order: every entry passed loses one step of skip priority.
void QCList::insert(QCacheItem *ci)
{
  ASSERT(ci->node == 0);
  QCacheItem *item = first();
  while (item && item->skipPriority > ci->priority)
  {
    item->skipPriority--;
    item = next();
  }
  if (item)
    QList<QCacheItem>::insert(at(), ci);
  else
    append(ci);
  ci->node = currentNode();
}

void QCList::take(QCacheItem *ci)
{
  if (!ci) return;
  ASSERT(ci->node != 0);
  takeNode(ci->node);
  // A null node marks the entry as loose again. The caller still has to delete the entry.
  ci->node = 0;
}

void QCList::reference(QCacheItem *ci)
{
  ASSERT(ci != 0 && ci->node != 0);
  if (!ci || !ci->node) return;
  // Entries shared copy-on-write with a parent process stay unwritten
  // where nothing changes.
  if (ci->skipPriority != ci->priority) ci->skipPriority = ci->priority;
  relinkNode(ci->node);
}

// The index: never copies keys, never owns its items (the cache items).
class QCDict : public QGDict
{
public:
  // The last argument turns key copying off, so an ascii bucket points at the same bytes as
  // QCacheItem::key, and these have to outlive the bucket.
  QCDict(uint size, KeyType kt, bool caseSensitive) : QGDict(size, kt, caseSensitive, FALSE) {}
  ~QCDict() override { clear(); }
};

QGCache::QGCache(int maxCost, uint size, QGDict::KeyType kt, bool caseSensitive, bool copyKeys)
    : keytype(kt), lruList(0), dict(0), inheritedList(0), inheritedDict(0), inheritedCost(0), mCost(maxCost), tCost(0),
      copyk(kt == QGDict::AsciiKey && copyKeys), cases(caseSensitive)
{
  lruList = new QCList;
  CHECK_PTR(lruList);
  dict = new QCDict(size, kt, caseSensitive);
  CHECK_PTR(dict);
}

// The pointers are nulled, and count, size and the destructor test for that.
QGCache::QGCache(const QGCache &)
    : QCollection(), keytype(QGDict::AsciiKey), lruList(0), dict(0), inheritedList(0), inheritedDict(0),
      inheritedCost(0), mCost(0), tCost(0), copyk(FALSE), cases(TRUE)
{
  qFatal("QGCache::QGCache(QGCache &): Cannot copy a cache");
}

QGCache &QGCache::operator=(const QGCache &)
{
  qFatal("QGCache::operator=: Cannot copy a cache");
  return *this;
}

QGCache::~QGCache()
{
  // Virtual calls made here no longer reach a subclass's deleteItem, so QGCacheOf clears in its
  // own destructor and this call then finds nothing left. The list must be empty before it is
  // deleted.
  if (lruList) clear();
  delete dict;
  delete lruList;
}

// After keepNewEntriesApart this covers the new entries, without the inherited ones.
uint QGCache::count() const { return dict ? dict->count() : 0; }

uint QGCache::size() const { return dict ? dict->size() : 0; }

bool QGCache::insert_string(const QString &key, QCollection::Item data, int cost, int priority)
{
  // Asks for the overshoot, not for the full cost: with mCost 100, tCost 90 and cost 30,
  // makeRoomFor has to free 20. On refusal the item is untouched and stays with the caller.
  if (tCost + cost > mCost && !makeRoomFor(tCost + cost - mCost, priority))
  {
    lruList->insertMisses++;
    return FALSE;
  }
  ASSERT(keytype == QGDict::StringKey);
  QString *copy = new QString(key);
  CHECK_PTR(copy);
  return insertItem(copy, (uint)dict->hashKeyString(*copy), data, cost, priority);
}

bool QGCache::insert_other(const char *key, QCollection::Item data, int cost, int priority)
{
  ASSERT(keytype != QGDict::StringKey);
  if (keytype == QGDict::IntKey)
  {
    if (tCost + cost > mCost && !makeRoomFor(tCost + cost - mCost, priority))
    {
      lruList->insertMisses++;
      return FALSE;
    }
    // The pointer carries the number itself. The uint hash loses the upper half of a 64-bit key,
    // so removeEntry works out an int key's chain from the key instead.
    return insertItem((void *)key, (uint)(intptr_t)key, data, cost, priority);
  }
  return insert_ascii_hashed(key, hash_ascii(key), data, cost, priority);
}

uint QGCache::hash_ascii(const char *key) const
{
  ASSERT(keytype == QGDict::AsciiKey);
  return (uint)dict->hashKeyAscii(key);
}

// The hash has to be the one hash_ascii gives for this key. It selects the chain, and with another
// value a later find_other would look elsewhere.
bool QGCache::insert_ascii_hashed(const char *key, uint hash, QCollection::Item data, int cost, int priority)
{
  ASSERT(keytype == QGDict::AsciiKey);
  if (tCost + cost > mCost && !makeRoomFor(tCost + cost - mCost, priority))
  {
    lruList->insertMisses++;
    return FALSE;
  }
  // Copied once the room is certain, so a refused insert has no key to free.
  if (copyk) key = qstrdup(key);
  bool inserted = insertItem((void *)key, hash, data, cost, priority);
  growOwnIndex();
  return inserted;
}

// The own index grows with the entries (its order is the list's, not the
// buckets').
void QGCache::growOwnIndex()
{
  // With 7 buckets the 15th entry triggers growth to primeFrom(28), which is 29. Without a split
  // the index keeps the size it was built with.
  if (inheritedDict && dict->count() > 2 * dict->size()) dict->resize(primeFrom(4 * dict->size()));
}

// The room is made: a new entry at the front of the recency list and the
// newest entry of its key in the index.
bool QGCache::insertItem(void *key, uint hash, QCollection::Item data, int cost, int priority)
{
  lruList->inserts++;
  lruList->insertCosts += cost;
  // The entry stores a short. Without the clamp a priority of 40000 would wrap to a negative one
  // and make the entry easy to evict.
  if (priority > 32767)
    priority = 32767;
  else if (priority < -32768)
    priority = -32768;
  QCacheItem *ci = new QCacheItem(key, hash, newItem(data), cost, (short)priority);
  CHECK_PTR(ci);
  lruList->insert(0, ci);
  // op_insert does not replace: an older entry with the same key stays in the list, and its cost
  // stays in tCost, until it is evicted or removed.
  switch (keytype)
  {
    case QGDict::StringKey: dict->look_string(*(QString *)key, ci, QGDict::op_insert); break;
    case QGDict::IntKey: dict->look_int((long)(intptr_t)key, ci, QGDict::op_insert); break;
    default: dict->look_ascii_hashed((const char *)key, hash, ci, QGDict::op_insert); break;
  }
  tCost += cost;
  return TRUE;
}

QCacheItem *QGCache::lookAscii(const char *key) const
{
  // The own index is asked first, so a new entry hides an inherited one with the same key.
  QCacheItem *ci = (QCacheItem *)dict->look_ascii(key, 0, QGDict::op_find);
  if (!ci && inheritedDict) ci = (QCacheItem *)inheritedDict->look_ascii(key, 0, QGDict::op_find);
  return ci;
}

QCollection::Item QGCache::peek_other(const char *key) const
{
  QCacheItem *ci = lookAscii(key);
  return ci ? ci->data : 0;
}

void QGCache::keepNewEntriesApart(uint size)
{
  ASSERT(keytype == QGDict::AsciiKey);
  // A second split would overwrite the pointers to the first inherited pair, so a repeated call
  // does nothing.
  if (keytype != QGDict::AsciiKey || inheritedDict) return;
  QCList *own = new QCList;
  CHECK_PTR(own);
  own->takeCountsOf(*lruList); // the counts go on in the new list
  inheritedList = lruList;
  inheritedDict = dict;
  inheritedCost = tCost;
  lruList = own;
  dict = new QCDict(primeFrom(size), keytype, cases);
  CHECK_PTR(dict);
  // The inherited cost is kept aside and does not weigh on the limit, so the new entries may use
  // the whole of mCost.
  tCost = 0;
}

// Ends the split: the inherited entries are dropped as the cache's own
// would be, and the new ones, with the counts, are the whole cache.
void QGCache::dropInherited()
{
  if (!inheritedDict) return;
  QCList *own = lruList;
  QCDict *ownDict = dict;
  int ownCost = tCost;
  // removeEntry works on lruList, dict and tCost, so the inherited set takes their place while it
  // is emptied. The own set waits in the locals and is put back at the end.
  lruList = inheritedList;
  dict = inheritedDict;
  tCost = inheritedCost;
  inheritedList = 0;
  inheritedDict = 0;
  inheritedCost = 0;
  while (QCacheItem *ci = lruList->first()) removeEntry(ci);
  lruList->takeCountsOf(*own);
  delete lruList;
  delete dict;
  lruList = own;
  dict = ownDict;
  tCost = ownCost;
}

QCollection::Item QGCache::findItem(QCacheItem *ci, bool ref) const
{
  // The counts go to lruList, which after a split is the new list, so finding an inherited entry
  // writes nothing to the inherited list. A null entry counts as a miss.
  lruList->finds++;
  if (!ci) return 0;
  lruList->hits++;
  lruList->hitCosts += ci->cost;
  if (ref) lruList->reference(ci);
  return ci->data;
}

QCollection::Item QGCache::find_string(const QString &key, bool ref) const
{
  return findItem((QCacheItem *)dict->look_string(key, 0, QGDict::op_find), ref);
}

QCollection::Item QGCache::find_other(const char *key, bool ref) const
{
  if (keytype == QGDict::IntKey)
    return findItem((QCacheItem *)dict->look_int((long)(intptr_t)key, 0, QGDict::op_find), ref);
  return findAscii(key, hash_ascii(key), ref);
}

QCollection::Item QGCache::find_ascii_hashed(const char *key, uint hash, bool ref) const
{
  ASSERT(keytype == QGDict::AsciiKey);
  return findAscii(key, hash, ref);
}

QCollection::Item QGCache::findAscii(const char *key, uint hash, bool ref) const
{
  // Whichever index answers, findItem runs once, so the two lookups count as one find.
  QCacheItem *ci = (QCacheItem *)dict->look_ascii_hashed(key, hash, 0, QGDict::op_find);
  if (ci || !inheritedDict) return findItem(ci, ref);
  // an inherited entry keeps its place
  return findItem((QCacheItem *)inheritedDict->look_ascii_hashed(key, hash, 0, QGDict::op_find), false);
}

// To be called once the entry's bucket has left the index, because an ascii bucket points at the
// same bytes.
void QGCache::releaseKey(QCacheItem *ci)
{
  if (keytype == QGDict::StringKey)
    delete (QString *)ci->key;
  else if (copyk)
    delete[](char *) ci->key;
}

// `ci` has left the index already; it leaves `list` too, whose entries
// cost `cost` in all.
QCollection::Item QGCache::takeItem(QCacheItem *ci, QCList *list, int &cost)
{
  if (!ci) return 0;
  // Read before the entry is deleted. The user's item is not deleted and passes to the caller.
  QCollection::Item d = ci->data;
  cost -= ci->cost;
  list->take(ci);
  releaseKey(ci);
  delete ci;
  return d;
}

QCollection::Item QGCache::takeItem(QCacheItem *ci) { return takeItem(ci, lruList, tCost); }

QCollection::Item QGCache::take_string(const QString &key) { return takeItem((QCacheItem *)dict->take_string(key)); }

QCollection::Item QGCache::take_other(const char *key)
{
  if (keytype == QGDict::IntKey) return takeItem((QCacheItem *)dict->take_int((long)(intptr_t)key));
  QCacheItem *ci = (QCacheItem *)dict->take_ascii(key);
  if (ci || !inheritedDict) return takeItem(ci);
  // an inherited entry taken out leaves the inherited list
  return takeItem((QCacheItem *)inheritedDict->take_ascii(key), inheritedList, inheritedCost);
}

bool QGCache::remove_string(const QString &key)
{
  // Taking comes first, so the entry is out of the index and the list before deleteItem runs.
  QCollection::Item d = take_string(key);
  if (d) deleteItem(d);
  return d != 0;
}

bool QGCache::remove_other(const char *key)
{
  QCollection::Item d = take_other(key);
  if (d) deleteItem(d);
  return d != 0;
}

// Drops one entry completely: index entry, key copy, user item, list node
// (which deletes the cache item).
void QGCache::removeEntry(QCacheItem *ci)
{
  // An int key needs its full width: with 7 buckets and a 64-bit long, key 4294967301 lies in
  // chain 2, while its truncated hash 5 would point to chain 5. The entry is matched by its
  // address, so a duplicate key does not confuse the removal.
  if (keytype == QGDict::IntKey)
    dict->remove_item((unsigned long long)(long)(intptr_t)ci->key, ci);
  else
    dict->remove_item(ci->hash, ci);
  releaseKey(ci);
  tCost -= ci->cost;
  deleteItem(ci->data);
  lruList->removeNode(ci->node);
}

void QGCache::clear()
{
  // Also puts the own list and index back into the members that the loop below empties.
  dropInherited();
  while (QCacheItem *ci = lruList->first()) removeEntry(ci);
  tCost = 0;
}

void QGCache::setMaxCost(int maxCost)
{
  // The limit is lowered after the eviction because makeRoomFor tests against the current mCost.
  // Going from 100 to 20 with a total of 90 needs 70 freed, which a limit of 20 would refuse. If
  // the eviction fails, the old limit stays.
  if (maxCost < tCost && !makeRoomFor(tCost - maxCost, -1)) return;
  mCost = maxCost;
}

// Works in two passes: the first adds up entries from the tail until their cost suffices, the
// second removes them.
bool QGCache::makeRoomFor(int cost, int priority)
{
  if (cost > mCost) return FALSE;
  // -1 asks for room whatever the priorities, as no short exceeds 32767.
  if (priority == -1) priority = 32767;
  int cntCost = 0;
  int dumps = 0;
  QCacheItem *ci = lruList->last();
  // Stops at the first entry whose skipPriority is above the given priority; entries nearer the
  // front are then not considered. To free 20 from tail costs 5, 10 and 8 it counts three entries,
  // 23 in all.
  while (cntCost < cost && ci && ci->skipPriority <= priority)
  {
    cntCost += ci->cost;
    dumps++;
    ci = lruList->prev();
  }
  // Nothing has been removed so far, so a refusal leaves the entries as they were.
  if (cntCost < cost) return FALSE;
  ASSERT(dumps > 0);
  while (dumps--)
  {
    // The tail is fetched anew each round because removeEntry deletes the previous one.
    ci = lruList->getLast();
    lruList->dumps++;
    lruList->dumpCosts += ci->cost;
    removeEntry(ci);
  }
  return TRUE;
}

int QGCache::hits() const { return lruList->hits; }

int QGCache::misses() const { return lruList->finds - lruList->hits; }

static const char *plural(int n) { return n == 1 ? "" : "s"; }

void QGCache::statistics() const
{
  static const char line[] = "********************************************************************************";
  const QCList *l = lruList;
  qDebug("%s", line);
  qDebug("CACHE STATISTICS:");
  qDebug("cache contains %d item%s, with a total cost of %d", (int)count(), plural(count()), tCost);
  // Adding half the divisor rounds to the nearest percent: a total of 2 out of 3 gives 403 / 6 =
  // 67. A limit of 0 is printed as 0% to avoid dividing by it.
  qDebug("maximum cost is %d, cache is %d%% full.", mCost, mCost ? (200 * tCost + mCost) / (2 * mCost) : 0);
  qDebug("find() has been called %d time%s", l->finds, plural(l->finds));
  qDebug("%d of these were hits, items found had a total cost of %d.", l->hits, l->hitCosts);
  qDebug("%d item%s %s been inserted with a total cost of %d.", l->inserts, plural(l->inserts),
         l->inserts == 1 ? "has" : "have", l->insertCosts);
  qDebug("%d item%s %s too large or had too low priority to be inserted.", l->insertMisses, plural(l->insertMisses),
         l->insertMisses == 1 ? "was" : "were");
  qDebug("%d item%s %s been thrown away with a total cost of %d.", l->dumps, plural(l->dumps),
         l->dumps == 1 ? "has" : "have", l->dumpCosts);
  qDebug("Statistics from internal dictionary class:");
  dict->statistics();
  qDebug("%s", line);
}

// ---------------------------------------------------------------- iterator

QGCacheIterator::QGCacheIterator(const QGCache &c)
    : it(new QListIterator<QCacheItem>(*c.lruList)), cache(const_cast<QGCache *>(&c))
{
  ASSERT(it != 0);
}

QGCacheIterator::QGCacheIterator(const QGCacheIterator &other)
    : it(new QListIterator<QCacheItem>(*other.it)), cache(other.cache)
{
  ASSERT(it != 0);
}

QGCacheIterator::~QGCacheIterator() { delete it; }

QGCacheIterator &QGCacheIterator::operator=(const QGCacheIterator &other)
{
  *it = *other.it;
  cache = other.cache;
  return *this;
}

// Null when the iterator stands nowhere, which is how a walk sees its end.
QCollection::Item QGCacheIterator::itemOf(QCacheItem *ci) const { return ci ? ci->data : 0; }

uint QGCacheIterator::count() const { return it->count(); }

bool QGCacheIterator::atFirst() const { return it->atFirst(); }

bool QGCacheIterator::atLast() const { return it->atLast(); }

QCollection::Item QGCacheIterator::toFirst() { return itemOf(it->toFirst()); }

QCollection::Item QGCacheIterator::toLast() { return itemOf(it->toLast()); }

QCollection::Item QGCacheIterator::get() const { return itemOf(it->current()); }

// The caller has to choose the getter that fits the cache's key kind, since the stored pointer is
// simply cast.
QString QGCacheIterator::getKeyString() const
{
  QCacheItem *ci = it->current();
  return ci ? *(QString *)ci->key : QString();
}

const char *QGCacheIterator::getKeyAscii() const
{
  QCacheItem *ci = it->current();
  return ci ? (const char *)ci->key : 0;
}

// Returns 0 when standing nowhere as well as for the key 0; get tells the two apart.
long QGCacheIterator::getKeyInt() const
{
  QCacheItem *ci = it->current();
  return ci ? (long)(intptr_t)ci->key : 0;
}

QCollection::Item QGCacheIterator::operator()() { return itemOf(it->operator()()); }

QCollection::Item QGCacheIterator::operator++() { return itemOf(it->operator++()); }

QCollection::Item QGCacheIterator::operator+=(uint n) { return itemOf(it->operator+=(n)); }

QCollection::Item QGCacheIterator::operator--() { return itemOf(it->operator--()); }

QCollection::Item QGCacheIterator::operator-=(uint n) { return itemOf(it->operator-=(n)); }

bool QGCacheIterator::removeCurrent()
{
  // A destroyed cache leaves the list iterator standing nowhere.
  QCacheItem *ci = it->current();
  if (!ci) return FALSE;
  // Read before the removal, which frees the node.
  QLNode *next = ci->node->next;
  cache->removeEntry(ci);
  // Set last, so that it overrides any move the removal itself gave the list iterator.
  static_cast<QGListIterator *>(it)->curNode = next;
  return TRUE;
}
