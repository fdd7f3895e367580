// Ordered dictionaries: a list that keeps insertion (or sorted) order beside
// a hashed index by key. The list owns the items under auto-delete; the
// index never does.
#ifndef SORTDICT_H
#define SORTDICT_H

#include "qcstring.h"
#include "qdict.h"
#include "qintdict.h"
#include "qlist.h"

// Bucket counts of the index, each roughly 1.6 times its predecessor.
inline constexpr uint SDict_primes[] = {
    17,        29,        47,        71,        113,       179,       293,       457,
    733,       1171,      1871,      2999,      4787,      7669,      12251,     19603,
    31379,     50177,     80287,     128449,    205519,    328829,    526139,    841801,
    1346881,   2155007,   3448033,   5516827,   8826919,   14123059,  23538433,  39230771,
    65384537,  108974231, 181623707, 302706181, 504510283, 840850487, 0xffffffffu};

// Position of the first prime not below `size`.
inline int SDict_sizeIndex(int size)
{
    const int last = (int)(sizeof(SDict_primes) / sizeof(SDict_primes[0])) - 1;
    int i = 0;
    while (i < last && SDict_primes[i] < (uint)size)
        i++;
    return i;
}

template <class T>
class SDict;
template <class T>
class SIntDict;

// The ordered list of an SDict: sorts and searches by the owner's order.
template <class T>
class SList : public QList<T>
{
public:
    explicit SList(SDict<T> *owner) : m_owner(owner) {}
    ~SList() override {}

private:
    int compareItems(QCollection::Item item1, QCollection::Item item2) override
    {
        return m_owner->compareItems(item1, item2);
    }

    SDict<T> *m_owner;
};

template <class T>
class SDict
{
public:
    SDict(int size = 17, bool caseSensitive = TRUE)
        : m_list(new SList<T>(this)), m_dict(0), m_sizeIndex(SDict_sizeIndex(size))
    {
        m_dict = new QDict<T>(SDict_primes[m_sizeIndex], caseSensitive);
    }
    SDict(const SDict<T> &) = delete;
    SDict<T> &operator=(const SDict<T> &) = delete;
    virtual ~SDict()
    {
        delete m_list;
        delete m_dict;
    }

    // Identity by default; subclasses give the real order.
    virtual int compareItems(QCollection::Item item1, QCollection::Item item2)
    {
        return item1 != item2;
    }

    void append(const char *key, const T *d)
    {
        m_list->append(d);
        m_dict->insert(key, d);
    }
    void prepend(const char *key, const T *d)
    {
        m_list->prepend(d);
        m_dict->insert(key, d);
    }
    // A position beyond the end stores nothing (the list reports it), so
    // the index never holds an item that the list does not.
    bool insertAt(int i, const char *key, const T *d)
    {
        if (!m_list->insert(i, d))
            return FALSE;
        m_dict->insert(key, d);
        return TRUE;
    }
    void inSort(const char *key, const T *d)
    {
        m_list->inSort(d);
        m_dict->insert(key, d);
    }
    // The list entry goes by identity: an equally ordered item elsewhere in
    // the list must not be deleted while the index still refers to it.
    bool remove(const char *key)
    {
        T *item = m_dict->take(key);
        return item ? m_list->removeRef(item) : FALSE;
    }
    T *find(const char *key) const { return m_dict->find(key); }
    T *find(const QCString &key) const { return m_dict->find(key.data()); }
    T *operator[](const char *key) const { return m_dict->find(key); }
    int findAt(const QCString &key) const
    {
        T *item = m_dict->find(key.data());
        return item ? m_list->find(item) : -1;
    }
    T *at(uint i) const { return m_list->at(i); }
    void sort() { m_list->sort(); }
    void clear()
    {
        m_list->clear();
        m_dict->clear();
    }
    int count() const { return (int)m_list->count(); }
    void setAutoDelete(bool val) { m_list->setAutoDelete(val); }

    // Walks the list order.
    class Iterator
    {
    public:
        Iterator(const SDict<T> &dict) : m_li(new QListIterator<T>(*dict.m_list)) {}
        Iterator(const Iterator &) = delete;
        Iterator &operator=(const Iterator &) = delete;
        virtual ~Iterator() { delete m_li; }

        T *toFirst() const { return m_li->toFirst(); }
        T *toLast() const { return m_li->toLast(); }
        T *current() const { return m_li->current(); }
        T *operator++() { return m_li->operator++(); }
        T *operator--() { return m_li->operator--(); }

    private:
        QListIterator<T> *m_li;
    };

    // Walks the index order: bucket by bucket, newest entry first.
    class IteratorDict
    {
    public:
        IteratorDict(const SDict<T> &dict) : m_di(new QDictIterator<T>(*dict.m_dict)) {}
        IteratorDict(const IteratorDict &) = delete;
        IteratorDict &operator=(const IteratorDict &) = delete;
        virtual ~IteratorDict() { delete m_di; }

        T *toFirst() const { return m_di->toFirst(); }
        T *current() const { return m_di->current(); }
        const char *currentKey() const { return m_di->currentKey(); }
        T *operator++() { return m_di->operator++(); }

    private:
        QDictIterator<T> *m_di;
    };

private:
    SList<T> *m_list;
    QDict<T> *m_dict;
    int m_sizeIndex;
};

template <class T>
class SIntList : public QList<T>
{
public:
    explicit SIntList(SIntDict<T> *owner) : m_owner(owner) {}
    ~SIntList() override {}

private:
    int compareItems(QCollection::Item item1, QCollection::Item item2) override
    {
        return m_owner->compareItems(item1, item2);
    }

    SIntDict<T> *m_owner;
};

template <class T>
class SIntDict
{
public:
    SIntDict(int size = 17)
        : m_list(new SIntList<T>(this)), m_dict(0), m_sizeIndex(SDict_sizeIndex(size))
    {
        m_dict = new QIntDict<T>(SDict_primes[m_sizeIndex]);
    }
    SIntDict(const SIntDict<T> &) = delete;
    SIntDict<T> &operator=(const SIntDict<T> &) = delete;
    virtual ~SIntDict()
    {
        delete m_list;
        delete m_dict;
    }

    virtual int compareItems(QCollection::Item item1, QCollection::Item item2)
    {
        return item1 != item2;
    }

    void append(int key, const T *d)
    {
        m_list->append(d);
        m_dict->insert(key, d);
    }
    void prepend(int key, const T *d)
    {
        m_list->prepend(d);
        m_dict->insert(key, d);
    }
    void inSort(int key, const T *d)
    {
        m_list->inSort(d);
        m_dict->insert(key, d);
    }
    bool remove(int key)
    {
        T *item = m_dict->take(key);
        return item ? m_list->removeRef(item) : FALSE;
    }
    T *find(int key) const { return m_dict->find(key); }
    T *operator[](int key) const { return m_dict->find(key); }
    T *at(uint i) const { return m_list->at(i); }
    void sort() { m_list->sort(); }
    void clear()
    {
        m_list->clear();
        m_dict->clear();
    }
    int count() const { return (int)m_list->count(); }
    void setAutoDelete(bool val) { m_list->setAutoDelete(val); }

    class Iterator
    {
    public:
        Iterator(const SIntDict<T> &dict) : m_li(new QListIterator<T>(*dict.m_list)) {}
        Iterator(const Iterator &) = delete;
        Iterator &operator=(const Iterator &) = delete;
        virtual ~Iterator() { delete m_li; }

        T *toFirst() const { return m_li->toFirst(); }
        T *toLast() const { return m_li->toLast(); }
        T *current() const { return m_li->current(); }
        T *operator++() { return m_li->operator++(); }
        T *operator--() { return m_li->operator--(); }

    private:
        QListIterator<T> *m_li;
    };

    class IteratorDict
    {
    public:
        IteratorDict(const SIntDict<T> &dict) : m_di(new QIntDictIterator<T>(*dict.m_dict)) {}
        IteratorDict(const IteratorDict &) = delete;
        IteratorDict &operator=(const IteratorDict &) = delete;
        virtual ~IteratorDict() { delete m_di; }

        T *toFirst() const { return m_di->toFirst(); }
        T *current() const { return m_di->current(); }
        long currentKey() const { return m_di->currentKey(); }
        T *operator++() { return m_di->operator++(); }

    private:
        QIntDictIterator<T> *m_di;
    };

private:
    SIntList<T> *m_list;
    QIntDict<T> *m_dict;
    int m_sizeIndex;
};

#endif
