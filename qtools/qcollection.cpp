#include "qcollection.h"

#include <new>

QCollection::Item QCollection::newItem(Item d) { return d; }

// The untyped base cannot run a destructor; typed layers override this.
void QCollection::deleteItem(Item d)
{
  if (del_item) ::operator delete(d);
}
