// List of NUL-terminated 8-bit strings, normally holding its own copies.
#ifndef QSTRLIST_H
#define QSTRLIST_H

#include "qcstring.h"
#include "qlist.h"

class QStrList : public QList<char>
{
public:
  // With deep copies the list duplicates what enters and frees what leaves.
  QStrList(bool deepCopies = TRUE) : dc(deepCopies) { del_item = deepCopies; }
  QStrList(const QStrList &l) : QList<char>(), dc(FALSE) { copyFrom(l); }
  ~QStrList() override { clear(); }
  QStrList &operator=(const QStrList &l)
  {
    if (&l != this) copyFrom(l);
    return *this;
  }

private:
  // Old strings go under the old flags, new ones come in under the source's.
  void copyFrom(const QStrList &l)
  {
    clear();
    dc = l.dc;
    del_item = dc;
    QGList::operator=(l);
  }

  Item newItem(Item d) override { return dc ? qstrdup((const char *)d) : d; }
  void deleteItem(Item d) override
  {
    if (del_item) delete[](char *) d;
  }
  int compareItems(Item s1, Item s2) override { return qstrcompare((const char *)s1, (const char *)s2); }
  QDataStream &read(QDataStream &s, Item &d) override;
  QDataStream &write(QDataStream &s, Item d) const override;

  bool dc;
};

#endif
