#ifndef QARRAY_H
#define QARRAY_H

#include <string.h>

#include <type_traits>

#include "qgarray.h"

// Typed layer over QGArray for plain values (copied as raw bytes, no
// constructors run). Sharing is explicit: see QGArray.
template <class type>
class QArray : public QGArray
{
public:
  typedef type *Iterator;
  typedef const type *ConstIterator;
  typedef type ValueType;

  QArray() {}
  explicit QArray(int size) : QGArray(size < 0 ? size : static_cast<int>(size * sizeof(type))) {}
  QArray(const QArray<type> &a) : QGArray(a) {}
  ~QArray() {}

  QArray<type> &operator=(const QArray<type> &a) { return static_cast<QArray<type> &>(QGArray::assign(a)); }

  type *data() const { return reinterpret_cast<type *>(QGArray::data()); }
  uint nrefs() const { return QGArray::nrefs(); }
  uint size() const { return QGArray::size() / sizeof(type); }
  uint count() const { return size(); }
  bool isEmpty() const { return QGArray::size() == 0; }

  bool resize(uint size) { return QGArray::resize(size * sizeof(type)); }
  bool fill(const type &d, int size = -1)
  {
    return QGArray::fill(reinterpret_cast<const char *>(&d), size, sizeof(type));
  }

  void detach() override { QGArray::detach(); }
  QArray<type> copy() const
  {
    QArray<type> tmp;
    tmp.duplicate(*this);
    return tmp;
  }

  QArray<type> &assign(const QArray<type> &a) { return static_cast<QArray<type> &>(QGArray::assign(a)); }
  // Takes over malloc storage of n elements without copying.
  QArray<type> &assign(const type *a, uint n)
  {
    return static_cast<QArray<type> &>(QGArray::assign(reinterpret_cast<const char *>(a), n * sizeof(type)));
  }
  QArray<type> &duplicate(const QArray<type> &a) { return static_cast<QArray<type> &>(QGArray::duplicate(a)); }
  QArray<type> &duplicate(const type *a, uint n)
  {
    return static_cast<QArray<type> &>(QGArray::duplicate(reinterpret_cast<const char *>(a), n * sizeof(type)));
  }
  QArray<type> &setRawData(const type *a, uint n)
  {
    return static_cast<QArray<type> &>(QGArray::setRawData(reinterpret_cast<const char *>(a), n * sizeof(type)));
  }
  void resetRawData(const type *a, uint n)
  {
    QGArray::resetRawData(reinterpret_cast<const char *>(a), n * sizeof(type));
  }

  int find(const type &d, uint index = 0) const
  {
    return QGArray::find(reinterpret_cast<const char *>(&d), index, sizeof(type));
  }
  int contains(const type &d) const { return QGArray::contains(reinterpret_cast<const char *>(&d), sizeof(type)); }

  // Orders by the elements' bytes, not by their numeric value.
  void sort() { QGArray::sort(sizeof(type)); }
  int bsearch(const type &d) const { return QGArray::bsearch(reinterpret_cast<const char *>(&d), sizeof(type)); }

  type &at(uint i) const
  {
    char *p = QGArray::at(i * sizeof(type));
    if (!p) return scratch();
    return *reinterpret_cast<type *>(p);
  }
  // A template so that any integer type picks this over the built-in
  // subscript of the pointer conversion.
  template <typename I, typename = typename std::enable_if<std::is_integral<I>::value || std::is_enum<I>::value>::type>
  type &operator[](I i) const
  {
    return at(static_cast<uint>(i));
  }
  operator const type *() const { return data(); }

  bool operator==(const QArray<type> &a) const { return isEqual(a); }
  bool operator!=(const QArray<type> &a) const { return !isEqual(a); }

private:
  // What an out-of-range access of an array without data refers to: a
  // zeroed element that belongs to no array.
  static type &scratch()
  {
    static type s;
    memset(static_cast<void *>(&s), 0, sizeof(type));
    return s;
  }
};

typedef QArray<char> QByteArray;

#endif
