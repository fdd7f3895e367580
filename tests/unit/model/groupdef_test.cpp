// Groups: titles and names, the order of their contents, how members are
// filed into their typed lists, and the grouping rules with their priorities
// and warnings.
#include "model/groupdef.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "testsupport/groupdef_support.h"

namespace
{

class GroupDefTest : public GroupModelTest
{
protected:
  //! A member of no class or file, of type `t`.
  MemberDef *plain(const char *name, MemberType t = MemberType_Function, Protection prot = Public)
  {
    return own(new MemberDef("a.h", 10, 1, "int", name, "", 0, prot, Normal, FALSE, Member, t, 0, 0));
  }

  static std::vector<std::string> classNames(GroupDef *gd)
  {
    std::vector<std::string> result;
    ClassSDict::Iterator it(*gd->getClasses());
    for (ClassDef *cd; (cd = it.current()); ++it) result.push_back(str(cd->name()));
    return result;
  }

  //! Runs `f` and returns what it wrote to standard error.
  template <class F>
  static std::string stderrOf(F f)
  {
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(GroupDefTest, TitlesAndOutputNames)
{
  GroupDef *foo = group("foo");
  EXPECT_EQ(str(foo->groupTitle()), "Foo");
  EXPECT_FALSE(foo->hasGroupTitle());
  EXPECT_EQ(str(foo->displayName()), "foo");
  EXPECT_EQ(str(foo->getOutputFileBase()), str(convertNameToFile("group_foo")));
  EXPECT_TRUE(foo->anchor().isEmpty());
  EXPECT_TRUE(foo->isLinkableInProject());

  GroupDef *titled = group("io", "Input and output");
  EXPECT_EQ(str(titled->displayName(FALSE)), "Input and output");
  EXPECT_TRUE(titled->hasGroupTitle());
  titled->setGroupTitle("");
  EXPECT_EQ(str(titled->groupTitle()), "Io");
  EXPECT_FALSE(titled->hasGroupTitle());

  // A group from a tag file keeps the file name the tag file gives.
  GroupDef *ext = new GroupDef("ext.tag", 1, "ext.mod", "Ext", "Ext_Mod.html");
  Lumenta::groupSDict->append("ext.mod", ext);
  ext->setReference("ext.tag");
  EXPECT_EQ(str(ext->getOutputFileBase()), "Ext_Mod");
  EXPECT_FALSE(ext->isLinkableInProject());

  // Without documentation a group is not linkable.
  GroupDef *bare = new GroupDef("g.dox", 1, "bare", 0);
  Lumenta::groupSDict->append("bare", bare);
  EXPECT_FALSE(bare->isLinkable());
}

TEST_F(GroupDefTest, NestedClassesFollowTheirParent)
{
  GroupDef *gd = group("g");
  ClassDef *a = klass("A");
  ClassDef *x = klass("X");
  NamespaceDef *q = own(new NamespaceDef("q.h", 1, 1, "Q"));
  auto nested = [this](const char *name, Definition *outer) {
    ClassDef *cd = klass(name);
    cd->setOuterScope(outer);
    return cd;
  };
  // The scope Q is no class of the group, so Q::Z goes to the end.
  for (ClassDef *cd : {a, nested("A::B", a), x, nested("A::C", a), nested("X::Y", x), nested("Q::Z", q)})
    EXPECT_TRUE(gd->addClass(cd)) << str(cd->name());
  EXPECT_EQ(classNames(gd), (std::vector<std::string>{"A", "A::B", "A::C", "X", "X::Y", "Q::Z"}));

  EXPECT_FALSE(gd->addClass(gd->getClasses()->find("A")));
  ClassDef *hidden = klass("H");
  hidden->setHidden(TRUE);
  EXPECT_FALSE(gd->addClass(hidden));
  EXPECT_EQ(gd->countMembers(), 6);

  setOption("SORT_BRIEF_DOCS", TRUE);
  GroupDef *sorted = group("s");
  for (const char *n : {"b", "A::C", "a"})
    sorted->addClass(gd->getClasses()->find(n) ? gd->getClasses()->find(n) : klass(n));
  // In the class lists' own order: by class name without its scope.
  EXPECT_EQ(classNames(sorted), (std::vector<std::string>{"a", "b", "A::C"}));
}

TEST_F(GroupDefTest, NamespacesDirectoriesAndPages)
{
  GroupDef *gd = group("g");
  NamespaceDef *nd = own(new NamespaceDef("n.h", 1, 1, "N"));
  EXPECT_TRUE(gd->addNamespace(nd));
  EXPECT_FALSE(gd->addNamespace(nd));

  GroupDef *dirsOnly = group("d");
  DirDef *dir = own(new DirDef("/src/lib/"));
  dirsOnly->addDir(dir);
  EXPECT_EQ(dirsOnly->getDirs()->count(), 1u);
  EXPECT_EQ(dirsOnly->countMembers(), 0);

  PageDef *pd = page("intro", "Intro");
  gd->addPage(pd);
  EXPECT_EQ(gd->getPages()->find("intro"), pd);
  EXPECT_EQ(pd->getGroupDef(), gd);
  EXPECT_EQ(gd->countMembers(), 2);
}

TEST_F(GroupDefTest, MembersAreFiledByType)
{
  struct Case
  {
    MemberType type;
    Protection prot;
    MemberListType decl;
    MemberListType doc;
  };
  const Case cases[] = {
      {MemberType_Define, Public, MemberListType_decDefineMembers, MemberListType_docDefineMembers},
      {MemberType_Function, Public, MemberListType_decFuncMembers, MemberListType_docFuncMembers},
      {MemberType_Variable, Public, MemberListType_decVarMembers, MemberListType_docVarMembers},
      {MemberType_Typedef, Public, MemberListType_decTypedefMembers, MemberListType_docTypedefMembers},
      {MemberType_Enumeration, Public, MemberListType_decEnumMembers, MemberListType_docEnumMembers},
      {MemberType_EnumValue, Public, MemberListType_decEnumValMembers, MemberListType_docEnumValMembers},
      {MemberType_Signal, Public, MemberListType_decSignalMembers, MemberListType_docSignalMembers},
      {MemberType_Slot, Public, MemberListType_decPubSlotMembers, MemberListType_docPubSlotMembers},
      {MemberType_Slot, Protected, MemberListType_decProSlotMembers, MemberListType_docProSlotMembers},
      {MemberType_Slot, Package, MemberListType_decPriSlotMembers, MemberListType_docPriSlotMembers},
      {MemberType_Friend, Public, MemberListType_decFriendMembers, MemberListType_docFriendMembers},
      {MemberType_Property, Public, MemberListType_decPropMembers, MemberListType_docPropMembers},
      {MemberType_Event, Public, MemberListType_decEventMembers, MemberListType_docEventMembers},
  };
  int n = 0;
  for (const Case &c : cases)
  {
    GroupDef *gd = group(("g" + std::to_string(n++)).c_str());
    MemberDef *md = plain("m", c.type, c.prot);
    ASSERT_TRUE(gd->insertMember(md)) << c.decl;
    EXPECT_EQ(names(gd->getMemberList(c.decl)), std::vector<std::string>{"m"}) << c.decl;
    EXPECT_EQ(names(gd->getMemberList(c.doc)), std::vector<std::string>{"m"}) << c.doc;
    EXPECT_EQ(gd->getMemberLists().count(), 2u) << c.decl;
    EXPECT_TRUE(gd->getMemberList(c.decl)->inGroup());
    // Inserted twice is refused.
    EXPECT_FALSE(gd->insertMember(md)) << c.decl;

    // Documentation only: no declaration list.
    GroupDef *docOnly = group(("d" + std::to_string(n)).c_str());
    ASSERT_TRUE(docOnly->insertMember(md, TRUE));
    EXPECT_EQ(docOnly->getMemberList(c.decl), nullptr);
    EXPECT_EQ(names(docOnly->getMemberList(c.doc)), std::vector<std::string>{"m"});
  }

  GroupDef *gd = group("other");
  MemberDef *dcop = plain("d", MemberType_DCOP);
  std::string out = stderrOf([&] { EXPECT_TRUE(gd->insertMember(dcop)); });
  EXPECT_NE(out.find("GroupDef::insertMembers(): member `d' (typeid=9) with scope `' inserted in group scope "
                     "`other'!"),
            std::string::npos)
      << out;
  EXPECT_EQ(gd->getMemberLists().count(), 0u);
  EXPECT_EQ(gd->countMembers(), 1);

  MemberDef *hidden = plain("h");
  hidden->setHidden(TRUE);
  EXPECT_FALSE(gd->insertMember(hidden));
}

TEST_F(GroupDefTest, RepeatedOverloadsAreRefused)
{
  ClassDef *cd = klass("C");
  MemberDef *f1 = member(cd, "f", "(int a)");
  MemberDef *f2 = member(cd, "f", "(int b)");
  MemberDef *f3 = member(cd, "f", "(char c)");
  MemberDef *f4 = member(cd, "f", "(int c)");
  GroupDef *gd = group("g");
  EXPECT_TRUE(gd->insertMember(f1));
  EXPECT_FALSE(gd->insertMember(f2));
  EXPECT_EQ(f2->getGroupAlias(), f1);
  EXPECT_TRUE(gd->insertMember(f3));
  EXPECT_EQ(names(gd->getMemberList(MemberListType_decFuncMembers)), (std::vector<std::string>{"f", "f"}));

  // A later repeat points at the first member's alias, not at the first.
  f1->setGroupAlias(f3);
  EXPECT_FALSE(gd->insertMember(f4));
  EXPECT_EQ(f4->getGroupAlias(), f3);

  // The same signature in another class is another member.
  MemberDef *other = member(klass("D"), "f", "(int a)");
  EXPECT_TRUE(gd->insertMember(other));
}

TEST_F(GroupDefTest, RemovedMembersLeaveEveryList)
{
  GroupDef *gd = group("g");
  MemberDef *a = plain("a");
  MemberDef *b = plain("a", MemberType_Variable);
  gd->insertMember(a);
  gd->insertMember(b);
  EXPECT_EQ(gd->countMembers(), 2);
  gd->removeMember(a);
  EXPECT_EQ(gd->countMembers(), 1);
  EXPECT_TRUE(names(gd->getMemberList(MemberListType_decFuncMembers)).empty());
  EXPECT_TRUE(names(gd->getMemberList(MemberListType_docFuncMembers)).empty());
  ASSERT_NE(gd->getAllMemberNameInfoSDict()->find("a"), nullptr);
  gd->removeMember(b);
  EXPECT_EQ(gd->getAllMemberNameInfoSDict()->find("a"), nullptr);
  EXPECT_EQ(gd->countMembers(), 0);
  // Once removed, it may come back.
  EXPECT_TRUE(gd->insertMember(a));
}

TEST_F(GroupDefTest, SortingFollowsTheOptions)
{
  GroupDef *gd = group("g");
  for (const char *n : {"zeta", "Alpha", "beta"}) gd->insertMember(plain(n));
  gd->sortMemberLists();
  // SORT_MEMBER_DOCS is on by default, SORT_BRIEF_DOCS off.
  EXPECT_EQ(names(gd->getMemberList(MemberListType_decFuncMembers)),
            (std::vector<std::string>{"zeta", "Alpha", "beta"}));
  EXPECT_EQ(names(gd->getMemberList(MemberListType_docFuncMembers)),
            (std::vector<std::string>{"Alpha", "beta", "zeta"}));

  GroupList groups;
  for (const char *t : {"alpha", "Zed", "Beta"}) groups.append(group(t, t));
  groups.sort();
  std::vector<std::string> titles;
  for (GroupListIterator it(groups); it.current(); ++it) titles.push_back(str(it.current()->groupTitle()));
  EXPECT_EQ(titles, (std::vector<std::string>{"Beta", "Zed", "alpha"}));
}

//----------------------------------------------------------------------------
// The grouping rules

TEST_F(GroupDefTest, CompoundsJoinEveryNamedGroup)
{
  GroupDef *a = group("A");
  GroupDef *b = group("B");
  ClassDef *cd = klass("C");
  Entry root;
  groupedIn(root, "A", Grouping::GROUPING_INGROUP);
  groupedIn(root, "nowhere", Grouping::GROUPING_INGROUP);
  groupedIn(root, "", Grouping::GROUPING_INGROUP);
  groupedIn(root, "B", Grouping::GROUPING_AUTO_WEAK);
  groupedIn(root, "A", Grouping::GROUPING_INGROUP);
  addClassToGroups(&root, cd);
  ASSERT_NE(cd->partOfGroups(), nullptr);
  EXPECT_EQ(cd->partOfGroups()->count(), 2u);
  EXPECT_EQ(a->getClasses()->count(), 1);
  EXPECT_EQ(b->getClasses()->count(), 1);

  NamespaceDef *nd = own(new NamespaceDef("n.h", 1, 1, "N"));
  addNamespaceToGroups(&root, nd);
  EXPECT_EQ(nd->partOfGroups()->count(), 2u);

  // A directory is made part of the group whatever the group did.
  DirDef *dd = own(new DirDef("/src/"));
  addDirToGroups(&root, dd);
  EXPECT_EQ(dd->partOfGroups()->count(), 3u);
  EXPECT_EQ(a->getDirs()->count(), 2u);
}

TEST_F(GroupDefTest, SubGroupsNeverContainThemselves)
{
  GroupDef *top = group("top");
  GroupDef *mid = group("mid");
  GroupDef *low = group("low");
  auto addTo = [](GroupDef *sub, const char *parent) {
    Entry e;
    e.fileName = "sub.dox";
    e.startLine = 4;
    groupedIn(e, parent, Grouping::GROUPING_INGROUP);
    addGroupToGroups(&e, sub);
  };
  addTo(mid, "top");
  addTo(low, "mid");
  addTo(low, "mid"); // already there: silently skipped
  EXPECT_EQ(mid->getSubGroups()->count(), 1u);
  EXPECT_TRUE(low->isASubGroup());
  EXPECT_FALSE(top->isASubGroup());
  EXPECT_TRUE(top->containsGroup(mid));
  EXPECT_TRUE(top->containsGroup(top));

  std::string self = stderrOf([&] { addTo(top, "top"); });
  EXPECT_NE(self.find("sub.dox:4: Warning: Trying to add group top to itself!"), std::string::npos) << self;
  EXPECT_FALSE(top->isASubGroup());

  // Below its own sub-group a group would contain itself through the chain.
  std::string cycle = stderrOf([&] { addTo(top, "low"); });
  EXPECT_NE(cycle.find("Trying to add group top to itself!"), std::string::npos) << cycle;
  EXPECT_EQ(low->getSubGroups()->count(), 0u);
  EXPECT_FALSE(top->isASubGroup());
}

TEST_F(GroupDefTest, MemberGroupingByPriority)
{
  struct Step
  {
    const char *group;
    Grouping::GroupPri_t pri;
    const char *doc;
    const char *file;
    int line;
  };
  struct Case
  {
    const char *what;
    std::vector<std::vector<Step>> entries; // one entry per pass
    const char *finalGroup;
    const char *warning; // empty: none
  };
  const Grouping::GroupPri_t weak = Grouping::GROUPING_AUTO_WEAK;
  const Grouping::GroupPri_t ingroup = Grouping::GROUPING_INGROUP;
  const Case cases[] = {
      {"equal records: the last wins, one warning",
       {{{"A", ingroup, "", "x.h", 3}, {"B", ingroup, "", "x.h", 3}}},
       "B",
       "x.h:3: Warning: Member f found in multiple @ingroup groups! The member will be put in group B, and not "
       "in group A"},
      {"a stronger record wins silently", {{{"A", ingroup, "", "x.h", 3}, {"B", weak, "", "x.h", 3}}}, "A", ""},
      {"weak grouping gives way to ingroup", {{{"A", weak, "", "x.h", 3}}, {{"B", ingroup, "", "y.h", 8}}}, "B", ""},
      {"a weaker later grouping is ignored",
       {{{"A", ingroup, "", "x.h", 3}}, {{"B", weak, "Doc.", "y.h", 8}}},
       "A",
       ""},
      {"documentation moves an undocumented equal grouping",
       {{{"A", ingroup, "", "x.h", 3}}, {{"B", ingroup, "Doc.", "y.h", 8}}},
       "B",
       ""},
      {"two documented equal groupings: it stays",
       {{{"A", ingroup, "Doc.", "x.h", 3}}, {{"B", ingroup, "More.", "y.h", 8}}},
       "A",
       "x.h:3: Warning: Member documentation for f found several times in @ingroup groups!\ny.h:8: The member "
       "will remain in group A, and won't be put into group B"},
      {"the same group again changes nothing",
       {{{"A", ingroup, "", "x.h", 3}}, {{"A", ingroup, "Doc.", "y.h", 8}}},
       "A",
       ""},
  };
  for (const Case &c : cases)
  {
    Lumenta::groupSDict->clear();
    GroupDef *a = group("A");
    GroupDef *b = group("B");
    MemberDef *md = plain("f");
    std::string out = stderrOf([&] {
      for (const std::vector<Step> &steps : c.entries)
      {
        Entry e;
        for (const Step &s : steps)
        {
          groupedIn(e, s.group, s.pri);
          e.doc = s.doc;
          e.fileName = s.file;
          e.startLine = s.line;
        }
        addMemberToGroups(&e, md);
      }
    });
    ASSERT_NE(md->getGroupDef(), nullptr) << c.what;
    EXPECT_EQ(str(md->getGroupDef()->name()), c.finalGroup) << c.what;
    GroupDef *other = md->getGroupDef() == a ? b : a;
    EXPECT_EQ(md->getGroupDef()->countMembers(), 1) << c.what;
    EXPECT_EQ(other->countMembers(), 0) << c.what;
    if (*c.warning)
      EXPECT_NE(out.find(c.warning), std::string::npos) << c.what << "\n" << out;
    else
      EXPECT_EQ(out.find("Warning"), std::string::npos) << c.what << "\n" << out;
  }
}

TEST_F(GroupDefTest, MembersOfAnAnonymousStructFollowIt)
{
  Lumenta::classSDict = new ClassSDict(1009);
  ClassDef *outer = klass("Outer");
  ClassDef *anon = klass("Outer::@0", ClassDef::Struct);
  Lumenta::classSDict->append("Outer", outer);
  Lumenta::classSDict->append("Outer::@0", anon);
  MemberDef *x = add(anon, "x", "", MemberType_Variable);
  MemberDef *s = add(outer, "s", "", MemberType_Variable, Public, FALSE, Normal, "struct Outer::@0");
  ASSERT_EQ(s->getClassDefOfAnonymousType(), anon);

  GroupDef *gd = group("g");
  Entry e;
  groupedIn(e, "g", Grouping::GROUPING_INGROUP);
  addMemberToGroups(&e, s);
  delete Lumenta::classSDict;
  Lumenta::classSDict = 0;

  EXPECT_EQ(names(gd->getMemberList(MemberListType_decVarMembers)), std::vector<std::string>{"s"});
  EXPECT_EQ(names(gd->getMemberList(MemberListType_docVarMembers)), (std::vector<std::string>{"s", "x"}));
  EXPECT_EQ(x->getGroupDef(), gd);
}

//----------------------------------------------------------------------------
// Hooks of the building passes

std::vector<std::string> g_sectionTexts;

bool recordSections(const char *input, Definition *, MemberGroup *, const char *)
{
  g_sectionTexts.push_back(input ? input : "");
  return false;
}

TEST_F(GroupDefTest, PassesReachMemberGroupsAndLists)
{
  GroupDef *gd = group("g");
  gd->setDocumentation("Group text.", "g.dox", 2);
  MemberDef *a = plain("a");
  MemberDef *b = plain("b");
  b->setMemberGroupId(42);
  MemberGroupInfo *info = new MemberGroupInfo;
  info->header = "Pair";
  info->doc = "Member group text.";
  Lumenta::memGrpInfoDict.setAutoDelete(TRUE);
  Lumenta::memGrpInfoDict.insert(42, info);
  gd->insertMember(a);
  gd->insertMember(b);

  gd->addMembersToMemberGroup();
  Lumenta::memGrpInfoDict.clear();
  ASSERT_EQ(gd->getMemberGroupSDict()->count(), 1);
  MemberGroup *mg = gd->getMemberGroupSDict()->find(42);
  ASSERT_NE(mg, nullptr);
  EXPECT_EQ(str(mg->header()), "Pair");
  EXPECT_TRUE(mg->members()->inGroup());
  EXPECT_EQ(names(mg->members()), std::vector<std::string>{"b"});
  EXPECT_EQ(names(gd->getMemberList(MemberListType_decFuncMembers)), std::vector<std::string>{"a"});

  g_sectionTexts.clear();
  setDocFindSectionsHook(recordSections);
  gd->findSectionsInDocumentation();
  setDocFindSectionsHook(0);
  ASSERT_FALSE(g_sectionTexts.empty());
  EXPECT_EQ(g_sectionTexts[0], "Group text.");
  EXPECT_EQ(g_sectionTexts[1], "Member group text.");

  // Every member outside the tag files gets its anchor.
  gd->computeAnchors();
  EXPECT_FALSE(a->anchor().isEmpty());
}

TEST_F(GroupDefTest, CrossReferenceItemOfTheGroup)
{
  setOption("GENERATE_TODOLIST", TRUE);
  RefList *todo = refList("todo");
  int id = todo->addRefItem();
  GroupDef *gd = group("io", "Input and output");
  QList<ListItemInfo> sli;
  sli.setAutoDelete(TRUE);
  ListItemInfo *lii = new ListItemInfo;
  lii->type = "todo";
  lii->itemId = id;
  sli.append(lii);
  gd->setRefItems(&sli);

  gd->addListReferences();
  RefItem *item = todo->getRefItem(id);
  EXPECT_EQ(str(item->prefix), str(theTranslator->trGroup(TRUE, TRUE)));
  EXPECT_EQ(str(item->name), str(gd->getOutputFileBase()));
  EXPECT_EQ(str(item->title), "io");
}

} // namespace
