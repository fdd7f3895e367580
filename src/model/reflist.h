// Cross-reference lists (to-do, test, bug, deprecated and the user's own
// lists): the items that list commands create, filed per documented entity
// and turned into a related page after the building passes.
#ifndef MODEL_REFLIST_H
#define MODEL_REFLIST_H

#include "qcstring.h"
#include "qintdict.h"
#include "qlist.h"
#include "base/sortdict.h"

class Definition;
class GrowBuf;

//! One item of a list: the text at the command and how to link to the
//! entity that carries it.
struct RefItem
{
  RefItem() {}
  RefItem(const RefItem &) = delete;
  RefItem &operator=(const RefItem &) = delete;

  QCString text;
  QCString listAnchor;
  QCString prefix;
  QCString name;
  QCString title;
  QCString args;
  //! Its number in the list.
  int itemId = 0;
  //! Where the text was written, and the entity whose documentation
  //! holds it: the list page reads the text there, as the entity's page
  //! does.
  QCString file;
  int line = 1;
  Definition *scope = 0; // not owned
  //! Further items of the same entity, shown in this item's entry.
  QList<RefItem> extraItems; // not owned
};

//! The items of a list in page order: by title ignoring case. Keys compare
//! with case; the items are not owned.
class SortedRefItems : public SDict<RefItem>
{
public:
  SortedRefItems(int size) : SDict<RefItem>(size) {}
  ~SortedRefItems() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

class RefList
{
public:
  RefList(const char *listName, const char *pageTitle, const char *secTitle);
  ~RefList();

  //! A new empty item; returns its id (1, 2, ... per list).
  int addRefItem();
  //! Null for an unknown id.
  RefItem *getRefItem(int itemId);
  //! Every item, in the order of the id dictionary; null at the end.
  RefItem *getFirstRefItem();
  RefItem *getNextRefItem();
  QCString listName() const { return m_listName; }
  QCString pageTitle() const { return m_pageTitle; }
  QCString sectionTitle() const { return m_secTitle; }

  //! Files `item` for the page under `key`; an item filed under a key that
  //! is taken joins the filed item's extra items.
  void insertIntoList(const char *key, RefItem *item);
  //! Registers the list page; nothing when no item was filed.
  void generatePage();

private:
  void addItemText(GrowBuf &doc, const RefItem *item) const;

  RefList(const RefList &) = delete;
  RefList &operator=(const RefList &) = delete;

  int m_id;
  QCString m_listName;
  QCString m_pageTitle;
  QCString m_secTitle;
  SortedRefItems *m_itemList;                // owned; the items are not
  QIntDict<RefItem> *m_dict;                 // owned, with its items
  QIntDictIterator<RefItem> *m_dictIterator; // owned
};

#endif
