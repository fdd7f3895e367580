// Ordered dictionaries: a list that keeps insertion (or sorted) order beside
// a hashed index by key. The list owns the items under auto-delete; the
// index never does.
#ifndef SORTDICT_H
#define SORTDICT_H

#include "qcstring.h"
#include "qdict.h"
#include "qintdict.h"
#include "qlist.h"

#include <type_traits>
#include <utility>
#include <vector>

// Bucket counts of the index, each roughly 1.6 times its predecessor.
inline constexpr uint SDict_primes[] = {
    17,       29,       47,       71,        113,       179,       293,       457,       733,        1171,
    1871,     2999,     4787,     7669,      12251,     19603,     31379,     50177,     80287,      128449,
    205519,   328829,   526139,   841801,    1346881,   2155007,   3448033,   5516827,   8826919,    14123059,
    23538433, 39230771, 65384537, 108974231, 181623707, 302706181, 504510283, 840850487, 0xffffffffu};

// Position of the first prime not below `size`.
inline int SDict_sizeIndex(int size)
{
  const int last = (int)(sizeof(SDict_primes) / sizeof(SDict_primes[0])) - 1;
  int i = 0;
  while (i < last && SDict_primes[i] < (uint)size) i++;
  return i;
}

// What SDict and SIntDict share: the list and the index beside it, keyed by
// `Key` through the dictionary `Dict`.
template <class T, class Key, class Dict, class DictIterator>
class SDictBase
{
public:
  SDictBase(const SDictBase &) = delete;
  SDictBase &operator=(const SDictBase &) = delete;
  virtual ~SDictBase()
  {
    delete m_list;
    delete m_dict;
  }

  // Identity by default; subclasses give the real order.
  virtual int compareItems(QCollection::Item item1, QCollection::Item item2) { return item1 != item2; }

  void append(Key key, const T *d)
  {
    m_list->append(d);
    m_dict->insert(key, d);
    keepIndexShort();
  }
  void prepend(Key key, const T *d)
  {
    m_list->prepend(d);
    m_dict->insert(key, d);
    keepIndexShort();
  }
  void inSort(Key key, const T *d)
  {
    m_list->inSort(d);
    m_dict->insert(key, d);
    keepIndexShort();
  }
  // Inserts where inSort does in a list kept sorted, but tries the end
  // first: items that mostly arrive in order then cost no walk each.
  void inSortFromEnd(Key key, const T *d)
  {
    T *last = m_list->getLast();
    if (last == 0 || compareItems((QCollection::Item)last, (QCollection::Item)d) < 0)
      m_list->append(d);
    else
      m_list->inSort(d);
    m_dict->insert(key, d);
    keepIndexShort();
  }
  // For a dictionary that can hold many more items than it was made for
  // and whose index order is never walked (IteratorDict): the index then
  // grows with the items, so a look-up stays a short chain.
  void setIndexGrows(bool on) { m_indexGrows = on; }
  // The list entry goes by identity: an equally ordered item elsewhere in
  // the list must not be deleted while the index still refers to it.
  bool remove(Key key)
  {
    T *item = m_dict->take(key);
    return item ? m_list->removeRef(item) : FALSE;
  }
  T *find(Key key) const { return m_dict->find(key); }
  T *operator[](Key key) const { return m_dict->find(key); }
  T *at(uint i) const { return m_list->at(i); }
  void sort() { m_list->sort(); }
  // sort() with each item's key made once (see QGList::sortByKey).
  template <class K, class KeyOf, class Cmp>
  void sortByKey(KeyOf keyOf, Cmp cmp)
  {
    m_list->template sortByKey<K>(keyOf, cmp);
  }
  void clear()
  {
    m_list->clear();
    m_dict->clear();
  }
  int count() const { return (int)m_list->count(); }
  void setAutoDelete(bool val) { m_list->setAutoDelete(val); }

  // The ordered list: sorts and searches by the owner's order.
  class List : public QList<T>
  {
  public:
    explicit List(SDictBase *owner) : m_owner(owner) {}
    ~List() override {}

  private:
    int compareItems(QCollection::Item item1, QCollection::Item item2) override
    {
      return m_owner->compareItems(item1, item2);
    }

    SDictBase *m_owner;
  };

  // Walks the list order.
  class Iterator
  {
  public:
    Iterator(const SDictBase &dict) : m_li(*dict.m_list) {}
    Iterator(const Iterator &) = delete;
    Iterator &operator=(const Iterator &) = delete;
    virtual ~Iterator() {}

    T *toFirst() const { return m_li.toFirst(); }
    T *toLast() const { return m_li.toLast(); }
    T *current() const { return m_li.current(); }
    T *operator++() { return ++m_li; }
    T *operator--() { return --m_li; }

  private:
    // By value: a walk allocates nothing.
    mutable QListIterator<T> m_li;
  };

  // Walks the index order: bucket by bucket, newest entry first.
  class IteratorDict
  {
  public:
    IteratorDict(const SDictBase &dict) : m_di(*dict.m_dict) {}
    IteratorDict(const IteratorDict &) = delete;
    IteratorDict &operator=(const IteratorDict &) = delete;
    virtual ~IteratorDict() {}

    T *toFirst() const { return m_di.toFirst(); }
    T *current() const { return m_di.current(); }
    typename Dict::Key currentKey() const { return m_di.currentKey(); }
    T *operator++() { return ++m_di; }

  private:
    mutable DictIterator m_di;
  };

protected:
  void keepIndexShort()
  {
    if (m_indexGrows && (uint)count() > m_dict->size()) growIndex();
  }
  // The next prime bucket count. Items under one key stay in one chain in
  // the same order, so a find still yields the newest of them: the
  // chains are walked front to back and put back from the end.
  void growIndex()
  {
    m_sizeIndex = SDict_sizeIndex((int)m_dict->size() + 1);
    m_dict->rechainInOrder(SDict_primes[m_sizeIndex]);
  }

  // The index gets the first prime bucket count not below `size`; the
  // remaining arguments are the index's own.
  template <class... DictArgs>
  explicit SDictBase(int size, DictArgs... dictArgs)
      : m_list(new List(this)), m_dict(0), m_sizeIndex(SDict_sizeIndex(size))
  {
    m_dict = new Dict(SDict_primes[m_sizeIndex], dictArgs...);
  }

  List *m_list;
  Dict *m_dict;
  int m_sizeIndex;
  bool m_indexGrows = false;
};

template <class T>
class SDict : public SDictBase<T, const char *, QDict<T>, QDictIterator<T>>
{
  typedef SDictBase<T, const char *, QDict<T>, QDictIterator<T>> Base;

public:
  SDict(int size = 17, bool caseSensitive = TRUE) : Base(size, caseSensitive) {}

  // A position beyond the end stores nothing (the list reports it), so
  // the index never holds an item that the list does not.
  bool insertAt(int i, const char *key, const T *d)
  {
    if (!this->m_list->insert(i, d)) return FALSE;
    this->m_dict->insert(key, d);
    this->keepIndexShort();
    return TRUE;
  }
  using Base::find;
  T *find(const QCString &key) const { return this->m_dict->find(key.data()); }
  int findAt(const QCString &key) const
  {
    T *item = this->m_dict->find(key.data());
    return item ? this->m_list->find(item) : -1;
  }
};

template <class T>
class SIntDict : public SDictBase<T, int, QIntDict<T>, QIntDictIterator<T>>
{
public:
  SIntDict(int size = 17) : SDictBase<T, int, QIntDict<T>, QIntDictIterator<T>>(size) {}
};

// The ordered lists by their own names.
template <class T>
using SList = typename SDict<T>::List;
template <class T>
using SIntList = typename SIntDict<T>::List;

#endif
