// Dictionary keyed by pointers.
#ifndef QPTRDICT_H
#define QPTRDICT_H

#include "qgdict.h"

template <class type>
class QPtrDict : public QGDict
{
public:
    QPtrDict(int size = 17) : QGDict(size, PtrKey, FALSE, FALSE) {}
    QPtrDict(const QPtrDict<type> &d) : QGDict(d) {}
    ~QPtrDict() override { clear(); }
    QPtrDict<type> &operator=(const QPtrDict<type> &d)
    {
        return static_cast<QPtrDict<type> &>(QGDict::operator=(d));
    }

    uint count() const override { return QGDict::count(); }
    uint size() const { return QGDict::size(); }
    bool isEmpty() const { return QGDict::count() == 0; }

    void insert(void *k, const type *d) { QGDict::look_ptr(k, (Item)d, op_insert); }
    void replace(void *k, const type *d) { QGDict::look_ptr(k, (Item)d, op_replace); }
    bool remove(void *k) { return QGDict::remove_ptr(k); }
    type *take(void *k) { return (type *)QGDict::take_ptr(k); }
    type *find(void *k) const
    {
        return (type *)const_cast<QPtrDict<type> *>(this)->QGDict::look_ptr(k, 0, op_find);
    }
    type *operator[](void *k) const { return find(k); }

    void clear() override { QGDict::clear(); }
    void resize(uint n) { QGDict::resize(n); }
    void statistics() const { QGDict::statistics(); }

private:
    void deleteItem(Item d) override;
};

template <class type>
inline void QPtrDict<type>::deleteItem(Item d)
{
    if (del_item && d)
        delete (type *)d;
}

template <>
inline void QPtrDict<void>::deleteItem(Item)
{
}

template <class type>
class QPtrDictIterator : public QGDictIterator
{
public:
    QPtrDictIterator(const QPtrDict<type> &d) : QGDictIterator((const QGDict &)d) {}
    ~QPtrDictIterator() {}

    uint count() const { return dict ? dict->count() : 0; }
    bool isEmpty() const { return count() == 0; }
    type *toFirst() { return (type *)QGDictIterator::toFirst(); }
    operator type *() const { return (type *)QGDictIterator::get(); }
    type *current() const { return (type *)QGDictIterator::get(); }
    void *currentKey() const { return QGDictIterator::getKeyPtr(); }
    type *operator()() { return (type *)QGDictIterator::operator()(); }
    type *operator++() { return (type *)QGDictIterator::operator++(); }
    type *operator+=(uint j) { return (type *)QGDictIterator::operator+=(j); }
};

#endif
