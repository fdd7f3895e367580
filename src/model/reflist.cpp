// Cross-reference lists: their items by id, the items filed for the page,
// and the page text.
#include "model/reflist.h"

#include "model/pagedef.h"
#include "base/growbuf.h"
#include "base/substitute.h"
#include "model/resolve.h"

namespace
{
const int g_refListBuckets = 1009;
} // namespace

int SortedRefItems::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  return qstricmp(((const RefItem *)item1)->title, ((const RefItem *)item2)->title);
}

RefList::RefList(const char *listName, const char *pageTitle, const char *secTitle)
    : m_id(0), m_listName(listName), m_pageTitle(pageTitle), m_secTitle(secTitle), m_itemList(0), m_dict(0),
      m_dictIterator(0)
{
}

RefList::~RefList()
{
  delete m_dictIterator;
  delete m_dict;
  delete m_itemList;
}

int RefList::addRefItem()
{
  if (!m_dict)
  {
    m_dict = new QIntDict<RefItem>(g_refListBuckets);
    m_dict->setAutoDelete(TRUE);
    m_dictIterator = new QIntDictIterator<RefItem>(*m_dict);
  }
  RefItem *item = new RefItem;
  m_id++;
  item->itemId = m_id;
  m_dict->insert(m_id, item);
  return m_id;
}

RefItem *RefList::getRefItem(int itemId) { return m_dict ? m_dict->find(itemId) : 0; }

RefItem *RefList::getFirstRefItem() { return m_dictIterator ? m_dictIterator->toFirst() : 0; }

RefItem *RefList::getNextRefItem() { return m_dictIterator ? m_dictIterator->operator++() : 0; }

void RefList::insertIntoList(const char *key, RefItem *item)
{
  if (!m_itemList) m_itemList = new SortedRefItems(g_refListBuckets);
  RefItem *filed = m_itemList->find(key);
  if (!filed)
  {
    m_itemList->append(key, item);
    return;
  }
  // An entity whose references are added twice must not show its texts
  // twice.
  if (filed != item && !filed->extraItems.containsRef(item)) filed->extraItems.append(item);
}

// An item's text on the list page, read in the scope and at the place of
// the entity that holds it; the page's own scope is back after it.
void RefList::addItemText(GrowBuf &doc, const RefItem *item) const
{
  QCString scope;
  scope.sprintf("\\_itemscope %s %d.", m_listName.data(), item->itemId);
  doc.addStr(scope);
  doc.addStr(item->text);
  scope.sprintf("\\_itemscope %s 0.", m_listName.data());
  doc.addStr(scope);
}

void RefList::generatePage()
{
  if (!m_itemList) return;
  m_itemList->sort();
  // One buffer for the whole page keeps long lists linear.
  GrowBuf doc;
  doc.addStr("<dl class=\"reflist\">");
  SortedRefItems::Iterator it(*m_itemList);
  for (RefItem *item; (item = it.current()); ++it)
  {
    doc.addStr(" <dt>");
    doc.addStr("\\anchor ");
    doc.addStr(item->listAnchor);
    doc.addStr("\n");
    doc.addStr(item->prefix);
    doc.addStr(" \\_internalref ");
    doc.addStr(item->name);
    doc.addStr(" \"");
    // The title is read as text of the page: a PHP name's backslashes
    // ("Acme\Http\Response") would start commands.
    doc.addStr(substitute(item->title, "\\", "\\\\"));
    doc.addStr("\" ");
    if (!item->args.isEmpty()) doc.addStr(item->args);
    doc.addStr("</dt><dd> ");
    addItemText(doc, item);
    QListIterator<RefItem> li(item->extraItems);
    for (RefItem *extra; (extra = li.current()); ++li)
    {
      doc.addStr("<p>");
      addItemText(doc, extra);
    }
    doc.addStr("</dd>");
  }
  doc.addStr("</dl>\n");
  doc.addChar(0);
  addRelatedPage(m_listName, m_pageTitle, doc.get(), 0, m_listName, 1, 0, 0, 0, SrcLangExt_Unknown);
}
