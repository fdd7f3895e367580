// Generic chained hash table. The hash, the bucket index rule, insertion at
// the head of a chain and the iteration order are fixed: output order of the
// whole system depends on them. Walking a dictionary with an iterator writes
// nothing into it.
#ifndef QGDICT_H
#define QGDICT_H

#include "qcollection.h"

class QDataStream;
class QString;
class QGDictIterator;

class QBaseBucket
{
public:
  QCollection::Item getData() { return data; }
  QCollection::Item setData(QCollection::Item d) { return data = d; }
  QBaseBucket *getNext() { return next; }
  void setNext(QBaseBucket *n) { next = n; }

protected:
  QBaseBucket(QCollection::Item d, QBaseBucket *n) : data(d), next(n) {}

  QCollection::Item data;
  QBaseBucket *next;
};

class QAsciiBucket : public QBaseBucket
{
public:
  QAsciiBucket(const char *k, uint h, QCollection::Item d, QBaseBucket *n) : QBaseBucket(d, n), key(k), hash(h) {}
  const char *getKey() const { return key; }
  // The key's hash, kept so that a chain walk compares strings only on a
  // likely match.
  uint getHash() const { return hash; }

private:
  const char *key;
  uint hash;
};

class QIntBucket : public QBaseBucket
{
public:
  QIntBucket(long k, QCollection::Item d, QBaseBucket *n) : QBaseBucket(d, n), key(k) {}
  long getKey() const { return key; }

private:
  long key;
};

class QPtrBucket : public QBaseBucket
{
public:
  QPtrBucket(void *k, QCollection::Item d, QBaseBucket *n) : QBaseBucket(d, n), key(k) {}
  void *getKey() const { return key; }

private:
  void *key;
};

class QGDict : public QCollection
{
  friend class QGDictIterator;

public:
  enum KeyType { StringKey = 0, AsciiKey = 1, IntKey = 2, PtrKey = 3 };
  enum LookOp { op_find = 0, op_insert = 1, op_replace = 2 };

  uint count() const override { return numItems; }
  uint size() const { return vlen; }

  // The 8-bit key hash; folds 'A'..'Z' only when keys ignore case.
  int hashKeyAscii(const char *key);
  // The Unicode key hash: the low byte of each (lower-cased) character.
  int hashKeyString(const QString &key);

  QCollection::Item look_string(const QString &key, QCollection::Item d, int op);

  QCollection::Item look_ascii(const char *key, QCollection::Item d, int op);
  // As look_ascii, for a key whose hashKeyAscii is `hash` already.
  QCollection::Item look_ascii_hashed(const char *key, uint hash, QCollection::Item d, int op);
  QCollection::Item look_int(long key, QCollection::Item d, int op);
  QCollection::Item look_ptr(void *key, QCollection::Item d, int op);

  bool remove_string(const QString &key, QCollection::Item d = 0);
  bool remove_ascii(const char *key, QCollection::Item d = 0);
  bool remove_int(long key, QCollection::Item d = 0);
  bool remove_ptr(void *key, QCollection::Item d = 0);
  // Removes the bucket holding `d` from the chain of `hash` (the key's
  // hash, an int key itself), comparing no key: for an item that is in the
  // dictionary once.
  bool remove_item(unsigned long long hash, QCollection::Item d);
  QCollection::Item take_string(const QString &key);
  QCollection::Item take_ascii(const char *key);
  QCollection::Item take_int(long key);
  QCollection::Item take_ptr(void *key);

  void clear() override;
  void resize(uint newsize);
  // A table of `newsize` chains, each holding its items in the order a walk
  // of the table meets them now: the table that emptying this one and
  // inserting the items again, the last one first, would give, with no
  // bucket made and no key hashed or copied anew. Iterators are left at
  // the end, as emptying would leave them.
  void rechainInOrder(uint newsize);
  void statistics() const;

protected:
  QGDict(uint len, KeyType kt, bool caseSensitive, bool copyKeys);
  QGDict(const QGDict &d);
  ~QGDict() override;

  QGDict &operator=(const QGDict &d);

  // Item serialisers of the data-stream operators; the base stores nothing.
  virtual QDataStream &read(QDataStream &s, QCollection::Item &d);
  virtual QDataStream &write(QDataStream &s, QCollection::Item d) const;
  // Whole-container serialisation: the structure, then each item through
  // the item serialisers above.
  QDataStream &read(QDataStream &s);
  QDataStream &write(QDataStream &s) const;
  friend QDataStream &operator>>(QDataStream &s, QGDict &x);
  friend QDataStream &operator<<(QDataStream &s, const QGDict &x);

private:
  struct KeyRef; // the key of one call, whatever its type

  static KeyRef keyOf(QBaseBucket *n, uint kt);
  uint bucketIndex(KeyRef &k);
  QBaseBucket *unlinkFrom(uint index, QBaseBucket *prev, QBaseBucket *n);
  uint chainOf(unsigned long long h) const;
  unsigned long long storedHash(QBaseBucket *n) const;
  bool keyMatches(QBaseBucket *n, const KeyRef &k) const;
  QBaseBucket *newBucket(const KeyRef &k, QCollection::Item d, QBaseBucket *next);
  QCollection::Item look(KeyRef k, QCollection::Item d, int op);
  QCollection::Item lookIn(uint index, KeyRef &k, QCollection::Item d, int op);
  QBaseBucket *unlink(KeyRef k, QCollection::Item d);
  bool removeKey(KeyRef k, QCollection::Item d);
  QCollection::Item takeKey(KeyRef k);
  void freeBucket(QBaseBucket *n, bool releaseKey);
  void insertEntriesOf(const QGDict &d);

  QBaseBucket **vec;
  uint vlen;
  uint numItems;
  uint keytype : 2;
  uint cases : 1;
  uint copyk : 1;
};

class QGDictIterator
{
  friend class QGDict;

public:
  QGDictIterator(const QGDict &d);
  QGDictIterator(const QGDictIterator &it);
  QGDictIterator &operator=(const QGDictIterator &it);
  ~QGDictIterator();

  QCollection::Item toFirst();
  QCollection::Item get() const { return curNode ? curNode->getData() : 0; }
  QString getKeyString() const;
  const char *getKeyAscii() const;
  long getKeyInt() const;
  void *getKeyPtr() const;

  QCollection::Item operator()();
  QCollection::Item operator++();
  QCollection::Item operator+=(uint n);

protected:
  QGDict *dict;

private:
  template <class It>
  friend void qIterChainAttach(It *, It *&);
  template <class It>
  friend void qIterChainDetach(It *, It *&);
  void advance();
  void attach();
  void detach();

  QBaseBucket *curNode;
  uint curIndex;
  QGDictIterator *prevIt = 0; // the other live iterators of the thread
  QGDictIterator *nextIt = 0;
};

// The key kinds of the typed dictionaries: the key type, how the generic
// table stores it, and its entry points.
struct QGDictAsciiKeys
{
  typedef const char *Key;
  static constexpr QGDict::KeyType kind = QGDict::AsciiKey;
  static QCollection::Item look(QGDict &d, Key k, QCollection::Item v, int op) { return d.look_ascii(k, v, op); }
  static bool remove(QGDict &d, Key k) { return d.remove_ascii(k); }
  static QCollection::Item take(QGDict &d, Key k) { return d.take_ascii(k); }
  static Key keyOf(const QGDictIterator &it) { return it.getKeyAscii(); }
};

struct QGDictIntKeys
{
  typedef long Key;
  static constexpr QGDict::KeyType kind = QGDict::IntKey;
  static QCollection::Item look(QGDict &d, Key k, QCollection::Item v, int op) { return d.look_int(k, v, op); }
  static bool remove(QGDict &d, Key k) { return d.remove_int(k); }
  static QCollection::Item take(QGDict &d, Key k) { return d.take_int(k); }
  static Key keyOf(const QGDictIterator &it) { return it.getKeyInt(); }
};

struct QGDictPtrKeys
{
  typedef void *Key;
  static constexpr QGDict::KeyType kind = QGDict::PtrKey;
  static QCollection::Item look(QGDict &d, Key k, QCollection::Item v, int op) { return d.look_ptr(k, v, op); }
  static bool remove(QGDict &d, Key k) { return d.remove_ptr(k); }
  static QCollection::Item take(QGDict &d, Key k) { return d.take_ptr(k); }
  static Key keyOf(const QGDictIterator &it) { return it.getKeyPtr(); }
};

// The typed layer all keyed dictionaries share: casts, and deletion of owned
// items as `type`.
template <class type, class Keys>
class QGDictOf : public QGDict
{
public:
  typedef typename Keys::Key Key;

  ~QGDictOf() override { clear(); }

  uint count() const override { return QGDict::count(); }
  uint size() const { return QGDict::size(); }
  bool isEmpty() const { return QGDict::count() == 0; }

  void insert(Key k, const type *d) { Keys::look(*this, k, (Item)d, op_insert); }
  void replace(Key k, const type *d) { Keys::look(*this, k, (Item)d, op_replace); }
  bool remove(Key k) { return Keys::remove(*this, k); }
  type *take(Key k) { return (type *)Keys::take(*this, k); }
  type *find(Key k) const { return (type *)Keys::look(const_cast<QGDictOf &>(*this), k, 0, op_find); }
  type *operator[](Key k) const { return find(k); }

  void clear() override { QGDict::clear(); }
  void resize(uint n) { QGDict::resize(n); }
  void rechainInOrder(uint n) { QGDict::rechainInOrder(n); }
  void statistics() const { QGDict::statistics(); }

protected:
  QGDictOf(uint size, bool caseSensitive, bool copyKeys) : QGDict(size, Keys::kind, caseSensitive, copyKeys) {}
  QGDictOf(const QGDictOf &d) : QGDict(d) {}

private:
  void deleteItem(Item d) override { deleteTypedItem<type>(d); }
};

template <class type, class Keys>
class QGDictIteratorOf : public QGDictIterator
{
public:
  uint count() const { return dict ? dict->count() : 0; }
  bool isEmpty() const { return count() == 0; }
  type *toFirst() { return (type *)QGDictIterator::toFirst(); }
  operator type *() const { return (type *)QGDictIterator::get(); }
  type *current() const { return (type *)QGDictIterator::get(); }
  typename Keys::Key currentKey() const { return Keys::keyOf(*this); }
  type *operator()() { return (type *)QGDictIterator::operator()(); }
  type *operator++() { return (type *)QGDictIterator::operator++(); }
  type *operator+=(uint j) { return (type *)QGDictIterator::operator+=(j); }

protected:
  explicit QGDictIteratorOf(const QGDict &d) : QGDictIterator(d) {}
};

#endif
