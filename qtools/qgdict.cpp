/*
 * Implements a chained hash table whose keys are strings, C strings, integers or pointers. The
 * typed entry points wrap their key in a KeyRef and share one path: the key is hashed, the hash
 * selects a chain, and the chain is searched or gets a new bucket at its front. Removal unlinks a
 * bucket, frees it and then deletes or returns its item. Iterators are registered in a per-thread
 * list, which the dictionary walks whenever it removes, clears, rechains or dies, so that none is
 * left on a freed bucket. An iterator and the changes to its dictionary therefore belong in one
 * thread.
 */
#include "qgdict.h"

#include "qcstring.h"
#include "qiterchain.h"
#include "qstring.h"

#include <cstdint>
#include <vector>

namespace
{

// Every live dictionary iterator of the thread, newest first, kept apart
// from the dictionaries so that walking one writes nothing into it (as for
// list iterators, see qglist.cpp).
thread_local QGDictIterator *t_iterators = 0;

} // namespace

// Keeps the hash beside the key, so that rechaining need not hash the text again and most unequal
// keys are told apart without comparing text.
class QStringBucket : public QBaseBucket
{
public:
  QStringBucket(const QString &k, uint h, QCollection::Item d, QBaseBucket *n) : QBaseBucket(d, n), key(k), hash(h) {}
  const QString &getKey() const { return key; }
  uint getHash() const { return hash; }

private:
  QString key;
  uint hash;
};

// One key of any of the four kinds, so that the search code exists once. The field that fits the
// dictionary's keytype is the one that counts. Strings are borrowed from the caller or a bucket
// and must outlive the call.
struct QGDict::KeyRef
{
  explicit KeyRef(const QString *k) : str(k), ascii(0), num(0), ptr(0), hash(0) {}
  explicit KeyRef(const char *k) : str(0), ascii(k), num(0), ptr(0), hash(0) {}
  explicit KeyRef(long k) : str(0), ascii(0), num(k), ptr(0), hash(0) {}
  explicit KeyRef(void *k) : str(0), ascii(0), num(0), ptr(k), hash(0) {}

  const QString *str;
  const char *ascii;
  long num;
  void *ptr;
  uint hash; // of a string key, set by bucketIndex
};

// kt has to be the key type of the dictionary that owns the bucket, as the casts depend on it. The
// hash is left at 0 for bucketIndex to fill in.
QGDict::KeyRef QGDict::keyOf(QBaseBucket *n, uint kt)
{
  switch (kt)
  {
    case StringKey: return KeyRef(&static_cast<QStringBucket *>(n)->getKey());
    case AsciiKey: return KeyRef(static_cast<QAsciiBucket *>(n)->getKey());
    case IntKey: return KeyRef(static_cast<QIntBucket *>(n)->getKey());
    default: return KeyRef(static_cast<QPtrBucket *>(n)->getKey());
  }
}

QGDict::QGDict(uint len, KeyType kt, bool caseSensitive, bool copyKeys)
    : vec(0), vlen(len ? len : 1), numItems(0), keytype(kt), cases(0), copyk(0)
{
  // A size of 0 has no bucket index; such a dictionary gets one bucket.
  vec = new QBaseBucket *[vlen]();
  CHECK_PTR(vec);
  // Integer and pointer keys have neither case nor text to copy, so their flags stay 0.
  if (kt == StringKey || kt == AsciiKey) cases = caseSensitive ? 1 : 0;
  if (kt == AsciiKey) copyk = copyKeys ? 1 : 0;
}

QGDict::QGDict(const QGDict &d)
    : QCollection(d), vec(0), vlen(d.vlen), numItems(0), keytype(d.keytype), cases(d.cases), copyk(d.copyk)
{
  vec = new QBaseBucket *[vlen]();
  CHECK_PTR(vec);
  insertEntriesOf(d);
}

QGDict::~QGDict()
{
  // Virtual calls made here no longer reach a subclass's deleteItem, so a subclass that needs its
  // own has to clear in its own destructor.
  clear();
  delete[] vec;
  // Iterators may outlive the dictionary. The null dict makes their stepping methods warn, and the
  // null curNode keeps advance from touching the freed table.
  for (QGDictIterator *it = t_iterators; it; it = it->nextIt)
  {
    if (it->dict == this)
    {
      it->dict = 0;
      it->curNode = 0;
    }
  }
}

QGDict &QGDict::operator=(const QGDict &d)
{
  // Without this test, clear would destroy the entries about to be copied.
  if (&d == this) return *this;
  clear();
  insertEntriesOf(d);
  return *this;
}

// This default leaves the stream untouched and yields a null item.
QDataStream &QGDict::read(QDataStream &s, QCollection::Item &d)
{
  d = 0;
  return s;
}

QDataStream &QGDict::write(QDataStream &s, QCollection::Item) const { return s; }

// Inserts every entry of `d` in its iteration order.
void QGDict::insertEntriesOf(const QGDict &d)
{
  // Keys are hashed anew under this dictionary's settings, so the two may differ in bucket count
  // and case handling.
  for (uint i = 0; i < d.vlen; i++)
  {
    for (QBaseBucket *n = d.vec[i]; n; n = n->getNext()) look(keyOf(n, d.keytype), n->getData(), op_insert);
  }
}

namespace
{
// The classic ELF hash of the bytes of `key` (signed, as char is here), the
// upper-case ASCII letters folded when `fold`. Written without a branch: the
// top nibble folded back and cleared is `h ^= g >> 24; h ^= g`, since g holds
// only bits that h has and g >> 24 touches none of them.
template <bool fold>
int hashedByte(char c)
{
  int v = (signed char)c;
  return fold && v >= 'A' && v <= 'Z' ? v + ('a' - 'A') : v;
}

template <bool fold>
uint elfHash(const char *key)
{
  // For "ab" the result is 0x61 * 16 + 0x62 = 0x672. "AB" gives the same with folding and 0x452
  // without.
  uint h = 0;
  // Six ASCII bytes fill at most 28 bits, so up to there the top nibble is
  // clear and nothing is folded back; most keys are short names.
  uint i = 0;
  // The test for > 0 stops at the terminator as well as at bytes with the top bit set; the second
  // loop then ends at once or carries on from that byte.
  for (; i < 6 && (signed char)key[i] > 0; i++) h = (h << 4) + (uint)hashedByte<fold>(key[i]);
  for (const char *k = key + i; *k; k++)
  {
    h = (h << 4) + (uint)hashedByte<fold>(*k);
    uint g = h & 0xf0000000u;
    h ^= g >> 24;
    h ^= g;
  }
  return h;
}
} // namespace

int QGDict::hashKeyAscii(const char *key)
{
  // A null key is the empty one; a name left empty by bad input is the
  // caller's to report, with its file and line.
  if (!key) return 0;
  // Folding here has to go with the case-insensitive comparison in keyMatches, which compares the
  // hashes first: "Ab" and "aB" must get one hash to be found as the same key.
  return (int)(cases ? elfHash<false>(key) : elfHash<true>(key));
}

int QGDict::hashKeyString(const QString &key)
{
  // A null key draws a warning but is still hashed; its length of 0 gives hash 0.
  if (key.isNull()) qWarning("QGDict::hashStringKey: Invalid null key");
  uint h = 0;
  const QChar *p = key.unicode();
  for (uint i = 0; i < key.length(); i++)
  {
    // Only the low byte of each character enters the hash, so U+0141 and U+0041 add the same value
    // when case counts. keyMatches compares the full text afterwards.
    uint c = cases ? p[i].cell() : p[i].lower().cell();
    h = (h << 4) + c;
    uint g = h & 0xf0000000u;
    if (g) h ^= g >> 24;
    h &= ~g;
  }
  return (int)h;
}

// Has to run before keyMatches or newBucket sees the key, since both use the hash stored here for
// the two string kinds.
uint QGDict::bucketIndex(KeyRef &k)
{
  unsigned long long h;
  switch (keytype)
  {
    case StringKey: h = k.hash = (uint)hashKeyString(*k.str); break;
    case AsciiKey: h = k.hash = (uint)hashKeyAscii(k.ascii); break;
    case IntKey: h = (unsigned long long)k.num; break;
    default: h = (unsigned long long)(uintptr_t)k.ptr; break;
  }
  return chainOf(h);
}

uint QGDict::chainOf(unsigned long long h) const
{
  // Masking gives the same result as the remainder when the size is a power of two: 29 goes to
  // chain 5 of 8 by the mask, and to chain 1 of 7 by the division. vlen is at least 1, so the
  // division is defined.
  if ((vlen & (vlen - 1)) == 0) return (uint)(h & (vlen - 1));
  return (uint)(h % vlen);
}

// The hash bucketIndex gave the bucket's key when it was inserted.
unsigned long long QGDict::storedHash(QBaseBucket *n) const
{
  // Has to convert keys exactly as bucketIndex does. If a negative integer key went through uint
  // here, resize could move its bucket to a chain where lookups do not search.
  switch (keytype)
  {
    case StringKey: return static_cast<QStringBucket *>(n)->getHash();
    case AsciiKey: return static_cast<QAsciiBucket *>(n)->getHash();
    case IntKey: return (unsigned long long)static_cast<QIntBucket *>(n)->getKey();
    default: return (unsigned long long)(uintptr_t) static_cast<QPtrBucket *>(n)->getKey();
  }
}

bool QGDict::keyMatches(QBaseBucket *n, const KeyRef &k) const
{
  switch (keytype)
  {
    case StringKey:
    {
      QStringBucket *b = static_cast<QStringBucket *>(n);
      // Comparing hashes first spares most text comparisons, but it requires k.hash to be set.
      if (b->getHash() != k.hash) return FALSE;
      const QString &key = b->getKey();
      return cases ? key == *k.str : key.lower() == k.str->lower();
    }
    case AsciiKey:
    {
      QAsciiBucket *b = static_cast<QAsciiBucket *>(n);
      if (b->getHash() != k.hash) return FALSE;
      const char *key = b->getKey();
      return (cases ? qstrcompare(key, k.ascii) : qstricmp(key, k.ascii)) == 0;
    }
    case IntKey: return static_cast<QIntBucket *>(n)->getKey() == k.num;
    default: return static_cast<QPtrBucket *>(n)->getKey() == k.ptr;
  }
}

QBaseBucket *QGDict::newBucket(const KeyRef &k, QCollection::Item d, QBaseBucket *next)
{
  QBaseBucket *n;
  switch (keytype)
  {
    case StringKey: n = new QStringBucket(*k.str, k.hash, d, next); break;
    // Without copyk the bucket keeps the caller's pointer, so those bytes must stay valid and
    // unchanged as long as the entry exists.
    case AsciiKey: n = new QAsciiBucket(copyk ? qstrdup(k.ascii) : k.ascii, k.hash, d, next); break;
    case IntKey: n = new QIntBucket(k.num, d, next); break;
    default: n = new QPtrBucket(k.ptr, d, next); break;
  }
  CHECK_PTR(n);
  return n;
}

void QGDict::freeBucket(QBaseBucket *n, bool releaseKey)
{
  // The bucket is deleted as the type newBucket created. The item is not touched, so callers read
  // it out beforehand.
  switch (keytype)
  {
    case StringKey: delete static_cast<QStringBucket *>(n); break;
    case AsciiKey:
    {
      QAsciiBucket *b = static_cast<QAsciiBucket *>(n);
      if (releaseKey && copyk) delete[] const_cast<char *>(b->getKey());
      delete b;
      break;
    }
    case IntKey: delete static_cast<QIntBucket *>(n); break;
    default: delete static_cast<QPtrBucket *>(n); break;
  }
}

QCollection::Item QGDict::look(KeyRef k, QCollection::Item d, int op)
{
  // Also fills in k.hash, which lookIn relies on.
  uint index = bucketIndex(k);
  return lookIn(index, k, d, op);
}

// `index` is the chain of `k`, whose hash is set.
[[gnu::always_inline]] inline QCollection::Item QGDict::lookIn(uint index, KeyRef &k, QCollection::Item d, int op)
{
  if (op == op_find)
  {
    // Returns the first match in the chain; as inserts go to the front, a key inserted later hides
    // an earlier equal one.
    for (QBaseBucket *n = vec[index]; n; n = n->getNext())
    {
      if (keyMatches(n, k)) return n->getData();
    }
    return 0;
  }
  // Removes one matching entry, the first in the chain. The table is not resized by this, so index
  // still holds.
  if (op == op_replace && vec[index]) removeKey(k, 0);
  QBaseBucket *n = newBucket(k, newItem(d), vec[index]);
  vec[index] = n;
  numItems++;
  // A null item is stored and counted despite the warning, but a find for it returns 0, just as
  // for a missing key.
  if (!n->getData())
  {
    static const char *const kind[] = {"QDict", "QAsciiDict", "QIntDict", "QPtrDict"};
    qWarning("%s: Cannot insert null item", kind[keytype]);
  }
  return n->getData();
}

QCollection::Item QGDict::look_string(const QString &key, QCollection::Item d, int op)
{
  return look(KeyRef(&key), d, op);
}

QCollection::Item QGDict::look_ascii(const char *key, QCollection::Item d, int op) { return look(KeyRef(key), d, op); }

// For callers that already hold the hash. It must come from hashKeyAscii of a dictionary with the
// same case setting, or the search runs in the wrong chain.
QCollection::Item QGDict::look_ascii_hashed(const char *key, uint hash, QCollection::Item d, int op)
{
  KeyRef k(key);
  k.hash = hash;
  return lookIn(chainOf(hash), k, d, op);
}

QCollection::Item QGDict::look_int(long key, QCollection::Item d, int op) { return look(KeyRef(key), d, op); }

QCollection::Item QGDict::look_ptr(void *key, QCollection::Item d, int op) { return look(KeyRef(key), d, op); }

// Takes the first matching bucket (holding `d` when given) out of its chain;
// iterators standing on it move on first.
QBaseBucket *QGDict::unlink(KeyRef k, QCollection::Item d)
{
  if (numItems == 0) return 0;
  uint index = bucketIndex(k);
  QBaseBucket *prev = 0;
  QBaseBucket *n = vec[index];
  // Among equal keys, a given d selects the entry that holds this very item; without it the first
  // match is taken.
  while (n && !(keyMatches(n, k) && (!d || n->getData() == d)))
  {
    prev = n;
    n = n->getNext();
  }
  return unlinkFrom(index, prev, n);
}

// `n` follows `prev` (or heads the chain) in chain `index`.
QBaseBucket *QGDict::unlinkFrom(uint index, QBaseBucket *prev, QBaseBucket *n)
{
  if (!n) return 0;
  for (QGDictIterator *it = t_iterators; it; it = it->nextIt)
  {
    // Done while the bucket is still linked, because advance follows its next pointer. A loop that
    // removes the entry under its iterator thus already stands on the following one, and a further
    // step would skip it.
    if (it->curNode == n && it->dict == this) it->advance();
  }
  if (prev)
    prev->setNext(n->getNext());
  else
    vec[index] = n->getNext();
  numItems--;
  return n;
}

// Finds the entry by its item's address within the chain of hash and compares no key. The hash has
// to be the value storedHash gives for the entry, at full width for integers and pointers.
bool QGDict::remove_item(unsigned long long hash, QCollection::Item d)
{
  // A null item cannot identify an entry, so it is refused.
  if (numItems == 0 || d == 0) return FALSE;
  uint index = chainOf(hash);
  QBaseBucket *prev = 0;
  QBaseBucket *n = vec[index];
  while (n && n->getData() != d)
  {
    prev = n;
    n = n->getNext();
  }
  n = unlinkFrom(index, prev, n);
  if (!n) return FALSE;
  freeBucket(n, TRUE);
  deleteItem(d);
  return TRUE;
}

// With d null the first entry of the key goes. The item is deleted last, when the entry is already
// out of the table.
bool QGDict::removeKey(KeyRef k, QCollection::Item d)
{
  QBaseBucket *n = unlink(k, d);
  if (!n) return FALSE;
  QCollection::Item item = n->getData();
  freeBucket(n, TRUE);
  deleteItem(item);
  return TRUE;
}

// Hands the item to the caller instead of deleting it, while the bucket and a copied key are
// freed. 0 means that no entry matched, or that its item was null.
QCollection::Item QGDict::takeKey(KeyRef k)
{
  QBaseBucket *n = unlink(k, 0);
  if (!n) return 0;
  QCollection::Item item = n->getData();
  freeBucket(n, TRUE);
  return item;
}

bool QGDict::remove_string(const QString &key, QCollection::Item d) { return removeKey(KeyRef(&key), d); }

bool QGDict::remove_ascii(const char *key, QCollection::Item d) { return removeKey(KeyRef(key), d); }

bool QGDict::remove_int(long key, QCollection::Item d) { return removeKey(KeyRef(key), d); }

bool QGDict::remove_ptr(void *key, QCollection::Item d) { return removeKey(KeyRef(key), d); }

QCollection::Item QGDict::take_string(const QString &key) { return takeKey(KeyRef(&key)); }

QCollection::Item QGDict::take_ascii(const char *key) { return takeKey(KeyRef(key)); }

QCollection::Item QGDict::take_int(long key) { return takeKey(KeyRef(key)); }

QCollection::Item QGDict::take_ptr(void *key) { return takeKey(KeyRef(key)); }

void QGDict::clear()
{
  if (!numItems) return;
  // Set to 0 before any item is deleted: if deleting an item leads back into a remove or take on
  // this dictionary, that call sees an empty table and returns at once.
  numItems = 0;
  for (uint j = 0; j < vlen; j++)
  {
    QBaseBucket *n = vec[j];
    while (n)
    {
      // Both values are read before freeBucket destroys the bucket.
      QBaseBucket *next = n->getNext();
      QCollection::Item item = n->getData();
      freeBucket(n, TRUE);
      deleteItem(item);
      n = next;
    }
    vec[j] = 0;
  }
  for (QGDictIterator *it = t_iterators; it; it = it->nextIt)
  {
    if (it->dict == this)
    {
      // Unlike after the dictionary's end, dict stays set, so toFirst can start a new walk later.
      it->curNode = 0;
      it->curIndex = 0;
    }
  }
}

void QGDict::resize(uint newsize)
{
  if (newsize == 0) newsize = 1;
  QBaseBucket **old_vec = vec;
  uint old_vlen = vlen;
  vec = new QBaseBucket *[newsize]();
  CHECK_PTR(vec);
  vlen = newsize;
  // Each bucket moves to the front of its new chain, as inserting its key
  // and item anew would put it; its key is not hashed or copied again.
  for (uint j = 0; j < old_vlen; j++)
  {
    QBaseBucket *n = old_vec[j];
    while (n)
    {
      // Saved because setNext below redirects the bucket into its new chain.
      QBaseBucket *next = n->getNext();
      uint index = chainOf(storedHash(n));
      n->setNext(vec[index]);
      // Walking from the front and pushing to the front reverses the order of buckets that came
      // from one chain and meet again in another.
      vec[index] = n;
      n = next;
    }
  }
  delete[] old_vec;
  for (QGDictIterator *it = t_iterators; it; it = it->nextIt)
  {
    // The old position means nothing in the new table, so a walk in progress starts again from the
    // first entry.
    if (it->dict == this) it->toFirst();
  }
}

// Changes the bucket count like resize, but buckets that share a new chain keep the relative order
// in which an iterator met them before.
void QGDict::rechainInOrder(uint newsize)
{
  if (newsize == 0) newsize = 1;
  std::vector<QBaseBucket *> order;
  order.reserve(numItems);
  for (uint j = 0; j < vlen; j++)
  {
    // The pointers are collected first, so the old table can go before the new one is filled; the
    // buckets themselves stay in place.
    for (QBaseBucket *n = vec[j]; n; n = n->getNext()) order.push_back(n);
  }
  delete[] vec;
  vec = new QBaseBucket *[newsize]();
  CHECK_PTR(vec);
  vlen = newsize;
  // Going backwards makes up for pushing to the front: A, B, C falling into one chain are pushed
  // as C, B, A and end up as A, B, C.
  for (auto n = order.rbegin(); n != order.rend(); ++n)
  {
    uint index = chainOf(storedHash(*n));
    (*n)->setNext(vec[index]);
    vec[index] = *n;
  }
  for (QGDictIterator *it = t_iterators; it; it = it->nextIt)
  {
    if (it->dict == this)
    {
      // Iterators are left standing nowhere here and need toFirst to go on, whereas resize
      // restarts them.
      it->curNode = 0;
      it->curIndex = 0;
    }
  }
}

void QGDict::statistics() const
{
  static const char line[] = "------------------------------------------------------------";
  qDebug("%s", line);
  qDebug("DICTIONARY STATISTICS:");
  if (count() == 0)
  {
    qDebug("Empty!");
    qDebug("%s", line);
    return;
  }
  double real = 0;
  char stars[79];
  for (uint i = 0; i < vlen; i++)
  {
    uint j = 0;
    for (QBaseBucket *n = vec[i]; n; n = n->getNext()) j++;
    // Adds the steps needed to find each entry of the chain once: three entries cost 1 + 2 + 3 =
    // 6.
    real += (double)j * (j + 1) / 2;
    // Longer chains are cut to 78 stars, which leaves room for the terminator in the 79 bytes.
    uint shown = j < 78 ? j : 78;
    for (uint s = 0; s < shown; s++) stars[s] = '*';
    stars[shown] = '\0';
    qDebug("%s", stars);
  }
  double n = count();
  double m = vlen;
  // The steps expected if the keys were spread at random. For 10 items in 5 buckets this is 19,
  // while a perfectly even spread of two per bucket needs 15, a ratio of about 0.79. An empty
  // table returned earlier, so the ratio never divides by 0.
  double ideal = n / (2 * m) * (n + 2 * m - 1);
  qDebug("Array size = %d", (int)vlen);
  qDebug("# items    = %d", (int)count());
  qDebug("Real dist  = %g", real);
  qDebug("Rand dist  = %g", ideal);
  qDebug("Real/Rand  = %g", real / ideal);
  qDebug("%s", line);
}

// ---------------------------------------------------------------- iterator

QGDictIterator::QGDictIterator(const QGDict &d) : dict(const_cast<QGDict *>(&d)), curNode(0), curIndex(0)
{
  attach();
  toFirst();
}

QGDictIterator::QGDictIterator(const QGDictIterator &it) : dict(it.dict), curNode(it.curNode), curIndex(it.curIndex)
{
  // Registered on its own, so that later removals move the copy as well as the original; it keeps
  // the original's place.
  attach();
}

// An iterator stays registered from its making to its end, also after its
// dictionary went away.
QGDictIterator &QGDictIterator::operator=(const QGDictIterator &it)
{
  dict = it.dict;
  curNode = it.curNode;
  curIndex = it.curIndex;
  return *this;
}

QGDictIterator::~QGDictIterator() { detach(); }

// t_iterators is the current thread's list, so an iterator has to be destroyed in the thread that
// made it.
void QGDictIterator::attach() { qIterChainAttach(this, t_iterators); }

void QGDictIterator::detach() { qIterChainDetach(this, t_iterators); }

QCollection::Item QGDictIterator::toFirst()
{
  if (!dict)
  {
    qWarning("QGDictIterator::toFirst: Dictionary has been deleted");
    return 0;
  }
  curNode = 0;
  curIndex = 0;
  if (dict->count() == 0) return 0;
  // The search for a non-empty chain has no upper bound; it ends because a nonzero count means
  // that some chain holds a bucket.
  uint i = 0;
  while (!dict->vec[i]) i++;
  curNode = dict->vec[i];
  curIndex = i;
  return curNode->getData();
}

// Which of the four key getters applies depends on the dictionary's key type, as the bucket is
// cast without consulting it.
QString QGDictIterator::getKeyString() const
{
  return curNode ? static_cast<QStringBucket *>(curNode)->getKey() : QString();
}

const char *QGDictIterator::getKeyAscii() const { return curNode ? static_cast<QAsciiBucket *>(curNode)->getKey() : 0; }

long QGDictIterator::getKeyInt() const { return curNode ? static_cast<QIntBucket *>(curNode)->getKey() : 0; }

void *QGDictIterator::getKeyPtr() const { return curNode ? static_cast<QPtrBucket *>(curNode)->getKey() : 0; }

// Next bucket of the chain, else the head of the next non-empty chain.
void QGDictIterator::advance()
{
  // Also covers a deleted dictionary, whose destructor nulls curNode along with dict, so dict is
  // not used below in that case.
  if (!curNode) return;
  curNode = curNode->getNext();
  if (curNode) return;
  for (uint i = curIndex + 1; i < dict->vlen; i++)
  {
    if (dict->vec[i])
    {
      curNode = dict->vec[i];
      curIndex = i;
      return;
    }
  }
}

// Returns the current item and then steps, so a loop over this operator starts with the first
// entry.
QCollection::Item QGDictIterator::operator()()
{
  if (!dict)
  {
    qWarning("QGDictIterator::operator(): Dictionary has been deleted");
    return 0;
  }
  QCollection::Item d = get();
  advance();
  return d;
}

// Steps first and returns the item reached, so the entry the iterator stood on is not returned.
// The result is null past the last entry.
QCollection::Item QGDictIterator::operator++()
{
  if (!dict)
  {
    qWarning("QGDictIterator::operator++: Dictionary has been deleted");
    return 0;
  }
  advance();
  return get();
}

// Takes up to n steps and stops early at the end. It needs no check for a deleted dictionary,
// since curNode is then null.
QCollection::Item QGDictIterator::operator+=(uint n)
{
  while (curNode && n--) advance();
  return get();
}
