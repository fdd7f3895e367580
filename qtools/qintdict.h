// Dictionary keyed by long integers.
#ifndef QINTDICT_H
#define QINTDICT_H

#include "qgdict.h"

template <class type>
class QIntDict : public QGDict
{
public:
    QIntDict(int size = 17) : QGDict(size, IntKey, FALSE, FALSE) {}
    QIntDict(const QIntDict<type> &d) : QGDict(d) {}
    ~QIntDict() override { clear(); }
    QIntDict<type> &operator=(const QIntDict<type> &d)
    {
        return static_cast<QIntDict<type> &>(QGDict::operator=(d));
    }

    uint count() const override { return QGDict::count(); }
    uint size() const { return QGDict::size(); }
    bool isEmpty() const { return QGDict::count() == 0; }

    void insert(long k, const type *d) { QGDict::look_int(k, (Item)d, op_insert); }
    void replace(long k, const type *d) { QGDict::look_int(k, (Item)d, op_replace); }
    bool remove(long k) { return QGDict::remove_int(k); }
    type *take(long k) { return (type *)QGDict::take_int(k); }
    type *find(long k) const
    {
        return (type *)const_cast<QIntDict<type> *>(this)->QGDict::look_int(k, 0, op_find);
    }
    type *operator[](long k) const { return find(k); }

    void clear() override { QGDict::clear(); }
    void resize(uint n) { QGDict::resize(n); }
    void statistics() const { QGDict::statistics(); }

private:
    void deleteItem(Item d) override;
};

template <class type>
inline void QIntDict<type>::deleteItem(Item d)
{
    if (del_item && d)
        delete (type *)d;
}

template <>
inline void QIntDict<void>::deleteItem(Item)
{
}

template <class type>
class QIntDictIterator : public QGDictIterator
{
public:
    QIntDictIterator(const QIntDict<type> &d) : QGDictIterator((const QGDict &)d) {}
    ~QIntDictIterator() {}

    uint count() const { return dict ? dict->count() : 0; }
    bool isEmpty() const { return count() == 0; }
    type *toFirst() { return (type *)QGDictIterator::toFirst(); }
    operator type *() const { return (type *)QGDictIterator::get(); }
    type *current() const { return (type *)QGDictIterator::get(); }
    long currentKey() const { return QGDictIterator::getKeyInt(); }
    type *operator()() { return (type *)QGDictIterator::operator()(); }
    type *operator++() { return (type *)QGDictIterator::operator++(); }
    type *operator+=(uint j) { return (type *)QGDictIterator::operator+=(j); }
};

#endif
