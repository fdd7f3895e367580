// A small model of groups, pages and cross-reference lists for tests, on
// top of the class model: the group, page, section and list registries, and
// helpers that make groups, pages, grouping entries and member lists.
#ifndef TESTSUPPORT_GROUPDEF_SUPPORT_H
#define TESTSUPPORT_GROUPDEF_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/entry.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/pagedef.h"
#include "model/reflist.h"
#include "model/section.h"
#include "testsupport/classdef_support.h"

class GroupModelTest : public ClassModelTest
{
protected:
  void SetUp() override
  {
    ClassModelTest::SetUp();
    resetOwnState();
    // The registries own their groups and pages, as in a run.
    Lumenta::groupSDict = new GroupSDict(17);
    Lumenta::groupSDict->setAutoDelete(TRUE);
    Lumenta::pageSDict = new PageSDict(1009);
    Lumenta::pageSDict->setAutoDelete(TRUE);
    Lumenta::sectionDict = new SectionDict(257);
    Lumenta::sectionDict->setAutoDelete(TRUE);
    Lumenta::xrefLists->setAutoDelete(TRUE);
    Lumenta::xrefLists->clear();
  }

  void TearDown() override
  {
    Lumenta::xrefLists->clear();
    drop(Lumenta::mainPage);
    drop(Lumenta::pageSDict);
    drop(Lumenta::groupSDict);
    drop(Lumenta::sectionDict);
    ClassModelTest::TearDown();
    resetOwnState();
  }

  static void resetOwnState() { Config::optionsChanged(); }

  static void setOption(const char *name, bool value)
  {
    ClassModelTest::setOption(name, value);
    resetOwnState();
  }

  //! A documented group registered in Lumenta::groupSDict.
  GroupDef *group(const char *name, const char *title = 0)
  {
    GroupDef *gd = new GroupDef("g.dox", 1, name, title);
    gd->setBriefDescription("A group.", "g.dox", 1);
    Lumenta::groupSDict->append(name, gd);
    return gd;
  }

  //! A page registered in Lumenta::pageSDict.
  PageDef *page(const char *name, const char *title = "")
  {
    PageDef *pd = new PageDef("p.dox", 1, name, "Text.", title);
    pd->setFileName(name);
    Lumenta::pageSDict->append(name, pd);
    return pd;
  }

  //! A member list of type `lt` holding `members`, owned by the test.
  MemberList *list(MemberListType lt, std::initializer_list<MemberDef *> members)
  {
    m_lists.emplace_back(new MemberList(lt));
    for (MemberDef *md : members) m_lists.back()->append(md);
    return m_lists.back().get();
  }

  //! A cross-reference list registered in Lumenta::xrefLists.
  static RefList *refList(const char *name)
  {
    RefList *rl = new RefList(name, "Page of " + QCString(name), "Section of " + QCString(name));
    Lumenta::xrefLists->insert(name, rl);
    return rl;
  }

  //! Adds a grouping record to `e`.
  static void groupedIn(Entry &e, const char *group, Grouping::GroupPri_t pri)
  {
    e.groups->append(new Grouping(group, pri));
  }

  //! The names of the members of `ml` in list order.
  static std::vector<std::string> names(const QList<MemberDef> *ml)
  {
    std::vector<std::string> result;
    if (!ml) return result;
    MemberListIterator it(*ml);
    for (MemberDef *md; (md = it.current()); ++it) result.push_back(str(md->name()));
    return result;
  }

private:
  std::vector<std::unique_ptr<MemberList>> m_lists;
};

#endif
