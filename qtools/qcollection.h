// Root of the pointer containers: the auto-delete flag and the item hooks
// through which every item enters and leaves a container.
#ifndef QCOLLECTION_H
#define QCOLLECTION_H

#include <type_traits>

#include "qglobal.h"

class QGVector;
class QGList;
class QGDict;

class QCollection
{
public:
  typedef void *Item;

  bool autoDelete() const { return del_item; }
  void setAutoDelete(bool enable) { del_item = enable; }

  virtual uint count() const = 0;
  virtual void clear() = 0;

protected:
  QCollection() : del_item(FALSE) {}
  // A copy never owns the items it shares with its source.
  QCollection(const QCollection &) : del_item(FALSE) {}
  QCollection &operator=(const QCollection &) { return *this; }
  virtual ~QCollection() {}

  bool del_item;

  virtual Item newItem(Item d);
  virtual void deleteItem(Item d);

  // The deletion every typed layer gives its owned items; a container of
  // untyped pointers cannot run a destructor and leaves them alone.
  template <class type>
  void deleteTypedItem(Item d)
  {
    if constexpr (!std::is_void_v<type>)
    {
      if (del_item && d) delete (type *)d;
    }
  }
};

#endif
