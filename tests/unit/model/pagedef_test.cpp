// Pages: the page tree and its nesting levels, names and output files, and
// where a page is listed.
#include "model/pagedef.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/groupdef_support.h"

namespace
{

class PageDefTest : public GroupModelTest
{
};

TEST_F(PageDefTest, PageTreeAndNestingLevels)
{
  Lumenta::mainPage = new PageDef("main.dox", 1, "index", "Main.", "Main");
  PageDef *a = page("a");
  PageDef *b = page("b");
  Lumenta::mainPage->addInnerCompound(a);
  a->addInnerCompound(b);
  // The main page's sub-pages stay at its level.
  EXPECT_EQ(a->nestingLevel(), 0);
  EXPECT_EQ(b->nestingLevel(), 1);
  EXPECT_TRUE(a->hasSubPages());
  EXPECT_FALSE(b->hasSubPages());
  EXPECT_TRUE(b->hasParentPage());
  EXPECT_EQ(b->getOuterScope(), a);

  // Only pages become sub-pages.
  GroupDef *gd = group("g");
  b->addInnerCompound(gd);
  EXPECT_FALSE(b->hasSubPages());

  // A branch built before it is attached takes its depth from where it lands.
  PageDef *c = page("c");
  PageDef *d = page("d");
  c->addInnerCompound(d);
  EXPECT_EQ(d->nestingLevel(), 1);
  b->addInnerCompound(c);
  EXPECT_EQ(c->nestingLevel(), 2);
  EXPECT_EQ(d->nestingLevel(), 3);

  // A page never becomes a sub-page of itself or of a page below it.
  d->addInnerCompound(a);
  d->addInnerCompound(d);
  EXPECT_FALSE(d->hasSubPages());
  EXPECT_EQ(a->getOuterScope(), Lumenta::mainPage);
  EXPECT_EQ(a->nestingLevel(), 0);
}

TEST_F(PageDefTest, NamesFilesAndLinks)
{
  PageDef *titled = page("intro", "Introduction");
  PageDef *untitled = page("notes");
  EXPECT_EQ(str(titled->displayName()), "Introduction");
  EXPECT_EQ(str(untitled->displayName()), "notes");
  EXPECT_EQ(str(titled->title()), "Introduction");
  EXPECT_EQ(str(titled->getOutputFileBase()), "intro");
  EXPECT_TRUE(titled->anchor().isEmpty());
  EXPECT_TRUE(titled->isLinkableInProject());

  // The text loses its empty lines around, and its line moves past them.
  PageDef *spaced = new PageDef("p.dox", 3, "spaced", "\n\nText.\n  \n", "");
  Lumenta::pageSDict->append("spaced", spaced);
  EXPECT_EQ(str(spaced->documentation()), "Text.");
  EXPECT_EQ(spaced->docLine(), 5);

  // A page inside a group is written into the group's page.
  GroupDef *gd = group("g");
  gd->addPage(untitled);
  EXPECT_EQ(untitled->getGroupDef(), gd);
  EXPECT_EQ(str(untitled->getOutputFileBase()), str(gd->getOutputFileBase()));

  PageSDict dict(7);
  for (PageDef *pd : {titled, untitled, page("Beta"), page("alpha")}) dict.append(pd->name(), pd);
  dict.sort();
  std::vector<std::string> order;
  for (PageSDict::Iterator it(dict); it.current(); ++it) order.push_back(str(it.current()->name()));
  EXPECT_EQ(order, (std::vector<std::string>{"alpha", "Beta", "intro", "notes"}));
}

TEST_F(PageDefTest, ListedPages)
{
  struct Case
  {
    bool fromTagFile;
    bool inGroup;
    bool externalPages;
    bool visible;
    bool documented;
  };
  const Case cases[] = {
      {FALSE, FALSE, FALSE, TRUE, TRUE}, {TRUE, FALSE, FALSE, FALSE, FALSE}, {TRUE, FALSE, TRUE, TRUE, FALSE},
      {TRUE, TRUE, TRUE, FALSE, FALSE},  {FALSE, TRUE, FALSE, FALSE, FALSE},
  };
  int n = 0;
  for (const Case &c : cases)
  {
    setOption("EXTERNAL_PAGES", c.externalPages);
    std::string name = "p" + std::to_string(n++);
    PageDef *pd = page(name.c_str());
    if (c.fromTagFile) pd->setReference("ext.tag");
    if (c.inGroup) group(("g" + name).c_str())->addPage(pd);
    EXPECT_EQ(pd->visibleInIndex(), c.visible) << n;
    EXPECT_EQ(pd->documentedPage(), c.documented) << n;
    EXPECT_TRUE(pd->isLinkable()) << n;
    EXPECT_EQ(pd->isLinkableInProject(), !c.fromTagFile) << n;
  }
}

} // namespace
