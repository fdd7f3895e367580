// Dictionary keyed by NUL-terminated 8-bit strings.
#ifndef QASCIIDICT_H
#define QASCIIDICT_H

#include "qgdict.h"

template <class type>
class QAsciiDict : public QGDict
{
public:
    QAsciiDict(int size = 17, bool caseSensitive = TRUE, bool copyKeys = TRUE)
        : QGDict(size, AsciiKey, caseSensitive, copyKeys)
    {
    }
    QAsciiDict(const QAsciiDict<type> &d) : QGDict(d) {}
    ~QAsciiDict() override { clear(); }
    QAsciiDict<type> &operator=(const QAsciiDict<type> &d)
    {
        return static_cast<QAsciiDict<type> &>(QGDict::operator=(d));
    }

    uint count() const override { return QGDict::count(); }
    uint size() const { return QGDict::size(); }
    bool isEmpty() const { return QGDict::count() == 0; }

    void insert(const char *k, const type *d) { QGDict::look_ascii(k, (Item)d, op_insert); }
    void replace(const char *k, const type *d) { QGDict::look_ascii(k, (Item)d, op_replace); }
    bool remove(const char *k) { return QGDict::remove_ascii(k); }
    type *take(const char *k) { return (type *)QGDict::take_ascii(k); }
    type *find(const char *k) const
    {
        return (type *)const_cast<QAsciiDict<type> *>(this)->QGDict::look_ascii(k, 0, op_find);
    }
    type *operator[](const char *k) const { return find(k); }

    void clear() override { QGDict::clear(); }
    void resize(uint n) { QGDict::resize(n); }
    void statistics() const { QGDict::statistics(); }

private:
    void deleteItem(Item d) override;
};

template <class type>
inline void QAsciiDict<type>::deleteItem(Item d)
{
    if (del_item && d)
        delete (type *)d;
}

template <>
inline void QAsciiDict<void>::deleteItem(Item)
{
}

template <class type>
class QAsciiDictIterator : public QGDictIterator
{
public:
    QAsciiDictIterator(const QAsciiDict<type> &d) : QGDictIterator((const QGDict &)d) {}
    ~QAsciiDictIterator() {}

    uint count() const { return dict ? dict->count() : 0; }
    bool isEmpty() const { return count() == 0; }
    type *toFirst() { return (type *)QGDictIterator::toFirst(); }
    operator type *() const { return (type *)QGDictIterator::get(); }
    type *current() const { return (type *)QGDictIterator::get(); }
    const char *currentKey() const { return QGDictIterator::getKeyAscii(); }
    type *operator()() { return (type *)QGDictIterator::operator()(); }
    type *operator++() { return (type *)QGDictIterator::operator++(); }
    type *operator+=(uint j) { return (type *)QGDictIterator::operator+=(j); }
};

#endif
