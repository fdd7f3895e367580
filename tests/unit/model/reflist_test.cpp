// Cross-reference lists: item ids, filing items per entity, and the list
// page they become.
#include "model/reflist.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "testsupport/groupdef_support.h"

namespace
{

// Takes items through the steps that lead to a list page: addRefItem gives an id, the item's
// fields are filled in, insertIntoList files it under an entity's key, and generatePage writes the
// filed items as a page into Lumenta::pageSDict. The tests check the ids, the grouping by key and
// the exact page text.
class RefListTest : public GroupModelTest
{
protected:
  //! A new item of `rl` filed under `key`, as the cross-reference pass
  //! completes it.
  static RefItem *file(RefList *rl, const char *key, const char *title, const char *text, const char *args = "")
  {
    int id = rl->addRefItem();
    RefItem *item = rl->getRefItem(id);
    item->text = text;
    item->listAnchor.sprintf("_%s%06d", rl->listName().data(), id);
    item->prefix = "Member";
    item->name = key;
    item->title = title;
    item->args = args;
    rl->insertIntoList(key, item);
    return item;
  }
};

TEST_F(RefListTest, ItemIdsPerList)
{
  RefList todo("todo", "Todo List", "Todo");
  RefList bug("bug", "Bug List", "Bug");
  EXPECT_EQ(todo.getRefItem(1), nullptr);
  EXPECT_EQ(todo.getFirstRefItem(), nullptr);
  EXPECT_EQ(todo.addRefItem(), 1);
  EXPECT_EQ(todo.addRefItem(), 2);
  EXPECT_EQ(todo.addRefItem(), 3);
  EXPECT_EQ(bug.addRefItem(), 1);
  EXPECT_NE(todo.getRefItem(2), nullptr);
  EXPECT_NE(todo.getRefItem(2), todo.getRefItem(3));
  EXPECT_EQ(todo.getRefItem(4), nullptr);
  // Ids start at 1, so 0 names no item; the page texts use it in the \_itemscope that follows an
  // item's text.
  EXPECT_EQ(todo.getRefItem(0), nullptr);

  std::set<RefItem *> seen;
  // A set compares which items the walk yields, not their order.
  for (RefItem *item = todo.getFirstRefItem(); item; item = todo.getNextRefItem()) seen.insert(item);
  EXPECT_EQ(seen, (std::set<RefItem *>{todo.getRefItem(1), todo.getRefItem(2), todo.getRefItem(3)}));
  EXPECT_EQ(str(todo.sectionTitle()), "Todo");
  EXPECT_EQ(str(todo.pageTitle()), "Todo List");
}

TEST_F(RefListTest, ItemsOfOneEntityShareAnEntry)
{
  RefList *todo = refList("todo");
  RefItem *first = file(todo, "f", "f", "first");
  RefItem *second = file(todo, "f", "f", "second");
  todo->insertIntoList("f", first);  // the same item again
  todo->insertIntoList("f", second); // and the extra one again
  // The item filed first carries later ones of the same key in extraItems; filing either again
  // must not add a second copy.
  ASSERT_EQ(first->extraItems.count(), 1u);
  EXPECT_EQ(first->extraItems.getFirst(), second);
  EXPECT_EQ(second->extraItems.count(), 0u);

  todo->generatePage();
  PageDef *pd = Lumenta::pageSDict->find("todo");
  ASSERT_NE(pd, nullptr);
  // Both items share one <dt> with the first one's anchor; the second follows as a <p> in the same
  // <dd>, inside its own \_itemscope.
  EXPECT_EQ(str(pd->documentation()), "<dl class=\"reflist\"> <dt>\\anchor _todo000001\nMember \\_internalref f "
                                      "\"f\" </dt><dd> \\_itemscope todo 1.first\\_itemscope todo 0."
                                      "<p>\\_itemscope todo 2.second\\_itemscope todo 0.</dd></dl>");
}

TEST_F(RefListTest, PageListsEntitiesByTitle)
{
  RefList *bug = refList("bug");
  file(bug, "g", "gamma", "G");
  file(bug, "b", "beta", "B", "(int x)");
  file(bug, "a", "Alpha", "A");
  bug->addRefItem(); // created but never filed: not on the page

  bug->generatePage();
  PageDef *pd = Lumenta::pageSDict->find("bug");
  ASSERT_NE(pd, nullptr);
  EXPECT_EQ(str(pd->title()), "Page of bug");
  EXPECT_EQ(str(pd->getOutputFileBase()), "bug");
  // Filed as gamma, beta, Alpha, the entries come out the other way round, but anchors keep the
  // creation ids: Alpha, made third, has _bug000003. The space after the quoted title stays even
  // when args is empty.
  EXPECT_EQ(str(pd->documentation()), "<dl class=\"reflist\">"
                                      " <dt>\\anchor _bug000003\nMember \\_internalref a \"Alpha\" </dt>"
                                      "<dd> \\_itemscope bug 3.A\\_itemscope bug 0.</dd>"
                                      " <dt>\\anchor _bug000002\nMember \\_internalref b \"beta\" (int x)</dt>"
                                      "<dd> \\_itemscope bug 2.B\\_itemscope bug 0.</dd>"
                                      " <dt>\\anchor _bug000001\nMember \\_internalref g \"gamma\" </dt>"
                                      "<dd> \\_itemscope bug 1.G\\_itemscope bug 0.</dd>"
                                      "</dl>");
}

TEST_F(RefListTest, NoPageWithoutFiledItems)
{
  RefList *test = refList("test");
  test->addRefItem();
  test->generatePage();
  EXPECT_EQ(Lumenta::pageSDict->find("test"), nullptr);
  // The count also rules out a page stored under another name.
  EXPECT_EQ(Lumenta::pageSDict->count(), 0);
}

} // namespace
