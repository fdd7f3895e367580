// Member lists and member groups: list types and anchors, the member order,
// the declaration and documentation counts, the visibility of declaration
// sections, and how member groups form, count and share documentation.
#include "model/memberlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/membergroup.h"
#include "model/resolve.h"
#include "qtools/warncapture.h"
#include "testsupport/groupdef_support.h"
#include "util/md5.h"

namespace
{

// Builds small sets of members by hand and compares the order, counts, visibility and shared
// documentation that lists and groups derive from them with fixed expectations. Members are made
// first and put into a list or group. The code under test is then asked to sort, count or
// distribute, and the results are read back. That order matters, because a list or group keeps its
// first count, so the tests make a new one when they want to count differently. The member group
// tests extend this fixture and so share its member helper, adding storage for the groups they
// create.
class MemberListTest : public GroupModelTest
{
protected:
  //! A member of no class with a brief description.
  MemberDef *documented(const char *name, MemberType t = MemberType_Function, const char *type = "int", int line = 10)
  {
    // The member has neither class nor file definition, so a test that needs a class sets it
    // afterwards. The given line serves as both the place of declaration and the place of the
    // brief description.
    MemberDef *md = own(new MemberDef("a.h", line, 1, type, name, "", 0, Public, Normal, FALSE, Member, t, 0, 0));
    md->setBriefDescription("Brief.", "a.h", line);
    return md;
  }
};

TEST_F(MemberListTest, AnchorsOfListTypes)
{
  struct Case
  {
    MemberListType type;
    const char *anchor;
  };
  const Case cases[] = {
      {MemberListType_pubMethods, "pub-methods"},
      {MemberListType_priMethods, "pri-methods"},
      {MemberListType_priStaticAttribs, "pri-static-attribs"},
      {MemberListType_events, "events"},
      {MemberListType_typedefMembers, ""},
      {MemberListType_allMembersList, ""},
      {MemberListType_decDefineMembers, "define-members"},
      {MemberListType_decEnumValMembers, "enumval-members"},
      {MemberListType_decPropMembers, "prop-members"},
      {MemberListType_redefinedBy, ""},
      {MemberListType_enumFields, "enum-fields"},
      {MemberListType_memberGroup, "member-group"},
      {MemberListType_interfaceMembers, ""},
      {MemberListType_services, "services"},
  };
  // The type is streamed into the expectation so that a failing row can be told from the others.
  // Rows with an empty string are list types that have no anchor.
  for (const Case &c : cases) EXPECT_EQ(str(MemberList(c.type).listTypeAsString()), c.anchor) << c.type;

  // Every declaration list of files, namespaces and groups has its
  // documentation twin 8206 further on; no documentation list has an anchor.
  for (int lt = MemberListType_decDefineMembers; lt <= MemberListType_decPropMembers; lt++)
  {
    // This depends on the numeric values of the enumerators: both ranges must be contiguous and in
    // the same order. A declaration type added without a documentation type at the matching place
    // makes the checks below fail.
    MemberListType doc = (MemberListType)(lt + 8206);
    EXPECT_TRUE(doc & MemberListType_documentationLists) << lt;
    EXPECT_FALSE(MemberList::listTypeAsString((MemberListType)lt).isEmpty()) << lt;
    EXPECT_TRUE(MemberList::listTypeAsString(doc).isEmpty()) << lt;
  }
}

TEST_F(MemberListTest, OrderByNameThenLineWithConstructorsFirst)
{
  ClassDef *cd = klass("Foo");
  MemberDef *zeta = member(cd, "zeta");
  MemberDef *dtor = member(cd, "~Foo");
  MemberDef *alpha = member(cd, "alpha");
  MemberDef *ctor = member(cd, "Foo");
  MemberDef *lowerFoo =
      own(new MemberDef("a.h", 5, 1, "int", "foo", "", 0, Public, Normal, FALSE, Member, MemberType_Function, 0, 0));
  // It belongs to the same class as the constructor, yet must not be taken for one: with the
  // option on, "foo" still sorts between "alpha" and "zeta".
  lowerFoo->setMemberClass(cd);

  MemberList *ml = list(MemberListType_pubMethods, {zeta, dtor, alpha, ctor, lowerFoo});
  ml->sort();
  // Without the option the constructor is just a name, and "foo" (line 5)
  // comes before "Foo" (line 10).
  EXPECT_EQ(names(ml), (std::vector<std::string>{"alpha", "foo", "Foo", "zeta", "~Foo"}));

  // The option takes effect at the next sort, so the list has to be sorted again before the
  // constructor and destructor move to the front.
  setOption("SORT_MEMBERS_CTORS_1ST", TRUE);
  ml->sort();
  EXPECT_EQ(names(ml), (std::vector<std::string>{"Foo", "~Foo", "alpha", "foo", "zeta"}));
  MemberDef *beta = member(cd, "beta");
  // The sorted insertion follows the same constructor rule as the full sort and relies on the list
  // being in order already. It passes "Foo", "~Foo" and "alpha" and stops before "foo".
  ml->inSort(beta);
  EXPECT_EQ(names(ml), (std::vector<std::string>{"Foo", "~Foo", "alpha", "beta", "foo", "zeta"}));

  // The dictionary of members knows no constructor rule.
  MemberSDict dict(17);
  dict.append("Foo", ctor);
  dict.append("zeta", zeta);
  dict.append("alpha", alpha);
  // The constructor option is still on here, yet "alpha" comes before "Foo", which shows that this
  // sort does not consult it.
  dict.sort();
  EXPECT_EQ(str(dict.at(0)->name()), "alpha");
  EXPECT_EQ(str(dict.at(1)->name()), "Foo");
}

TEST_F(MemberListTest, DeclarationCountsByKind)
{
  ClassDef *cd = klass("C");
  MemberDef *var = documented("v", MemberType_Variable);
  MemberDef *prop = documented("p", MemberType_Property);
  MemberDef *func = documented("f");
  MemberDef *slot = documented("s", MemberType_Slot);
  MemberDef *relatedNoClass = documented("r");
  // Related, but without a class: this one is left out of the counts, while "rc" below, which is
  // given a class, counts as a function.
  relatedNoClass->makeRelated();
  MemberDef *relatedWithClass = documented("rc");
  relatedWithClass->makeRelated();
  relatedWithClass->setMemberClass(cd);
  MemberDef *td = documented("t", MemberType_Typedef);
  MemberDef *en = documented("E", MemberType_Enumeration);
  MemberDef *ev = documented("EV", MemberType_EnumValue);
  MemberDef *fr = documented("F", MemberType_Friend);
  // A bare define: no arguments, no value, no documentation.
  MemberDef *bareDefine =
      own(new MemberDef("a.h", 3, 1, "", "BARE", 0, 0, Public, Normal, FALSE, Member, MemberType_Define, 0, 0));
  MemberDef *valueDefine =
      own(new MemberDef("a.h", 4, 1, "", "VALUE", 0, 0, Public, Normal, FALSE, Member, MemberType_Define, 0, 0));
  // The value is the only thing that sets this define apart from the bare one, and it is enough to
  // make it count.
  valueDefine->setInitializer("42");

  MemberList *ml = list(MemberListType_decFuncMembers, {var, prop, func, slot, relatedNoClass, relatedWithClass, td, en,
                                                        ev, fr, bareDefine, valueDefine});
  ml->countDecMembers();
  // The variable and the property: properties share the variable counter.
  EXPECT_EQ(ml->varCount(), 2);
  // The plain function, the slot and the related function that has a class.
  EXPECT_EQ(ml->funcCount(), 3);
  EXPECT_EQ(ml->typedefCount(), 1);
  EXPECT_EQ(ml->enumCount(), 1);
  // Enumeration values are left out unless the caller asks for them, so EV adds nothing here or to
  // the total.
  EXPECT_EQ(ml->enumValueCount(), 0);
  EXPECT_EQ(ml->friendCount(), 1);
  EXPECT_EQ(ml->defineCount(), 1);
  EXPECT_EQ(ml->protoCount(), 0);
  // The sum of the counters above: 2 variables, 3 functions, and 1 each of typedef, enumeration,
  // friend and define.
  EXPECT_EQ(ml->numDecMembers(), 9);

  // Counted once: asking for the enumeration values later changes nothing.
  ml->countDecMembers(TRUE);
  EXPECT_EQ(ml->enumValueCount(), 0);
  EXPECT_EQ(ml->numDecMembers(), 9);

  // With enumeration values, and with EXTRACT_ALL every define counts.
  setOption("EXTRACT_ALL", TRUE);
  // A new list is needed, because the first one already holds its counts and would ignore both the
  // option and the flag.
  MemberList *all = list(MemberListType_decFuncMembers, {ev, bareDefine});
  all->countDecMembers(TRUE);
  EXPECT_EQ(all->enumValueCount(), 1);
  EXPECT_EQ(all->defineCount(), 1);
  EXPECT_EQ(all->numDecMembers(), 2);
}

TEST_F(MemberListTest, EmptyAndUncountedLists)
{
  MemberList *empty = list(MemberListType_decVarMembers, {});
  EXPECT_FALSE(empty->declVisible());
  {
    // A count read before it was made is reported and returned as it is.
    WarnCapture capture;
    // The value -1 marks a count not made yet. These reads have to come before the counting calls
    // below, after which the same getters return 0.
    EXPECT_EQ(empty->numDecMembers(), -1);
    EXPECT_EQ(empty->numDocMembers(), -1);
    // Stops the test here if a message is absent, since the next two lines index into the vector.
    ASSERT_EQ(WarnCapture::messages().size(), 2u);
    // The message quotes the failed condition, so renaming the field changes the text this looks
    // for.
    EXPECT_NE(WarnCapture::messages()[0].find("m_numDecMembers!=-1"), std::string::npos);
    EXPECT_NE(WarnCapture::messages()[1].find("m_numDocMembers!=-1"), std::string::npos);
  }
  empty->countDecMembers();
  empty->countDocMembers();
  EXPECT_EQ(empty->numDecMembers(), 0);
  EXPECT_EQ(empty->varCount() + empty->funcCount() + empty->defineCount(), 0);
  EXPECT_EQ(empty->numDocMembers(), 0);

  // Related functions without their class count nowhere.
  MemberDef *r = documented("r");
  r->makeRelated();
  MemberList *related = list(MemberListType_decFuncMembers, {r});
  related->countDecMembers();
  EXPECT_EQ(related->numDecMembers(), 0);
}

TEST_F(MemberListTest, UnknownMemberTypeIsReported)
{
  MemberDef *odd = documented("odd");
  // Within the enumeration's range of values, but no member type.
  odd->setMemberType((MemberType)14);
  MemberList *ml = list(MemberListType_decFuncMembers, {odd});
  // Capturing has to start before the count, because the report is written to stderr while the
  // members are being counted.
  testing::internal::CaptureStderr();
  ml->countDecMembers();
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("Unknown member type found for member `odd'\n!"), std::string::npos) << out;
  // The odd member is reported and then skipped, so counting finishes with a total of 0 instead of
  // staying at -1.
  EXPECT_EQ(ml->numDecMembers(), 0);
}

TEST_F(MemberListTest, DocumentationCounts)
{
  MemberDef *f = documented("f");
  f->setDocumentation("Details.", "a.h", 10);
  MemberDef *ev = documented("EV", MemberType_EnumValue);
  ev->setDocumentation("Details.", "a.h", 11);
  MemberDef *undocumented =
      own(new MemberDef("a.h", 12, 1, "int", "u", "", 0, Public, Normal, FALSE, Member, MemberType_Function, 0, 0));
  MemberList *ml = list(MemberListType_docFuncMembers, {f, ev, undocumented});
  ml->countDocMembers();
  // Just f: the enumeration value is left out by default, and u has no documentation at all.
  EXPECT_EQ(ml->numDocMembers(), 1);
  // The same members in a new list, which starts uncounted, so that the flag can add EV to f and
  // give 2.
  MemberList *withValues = list(MemberListType_docFuncMembers, {f, ev, undocumented});
  withValues->countDocMembers(TRUE);
  EXPECT_EQ(withValues->numDocMembers(), 2);
}

// A page worker keeps the counts it makes apart from the list, which it
// shares with its parent: they read the same, once made they stay, and the
// list itself is left uncounted.
TEST_F(MemberListTest, WorkerCountsInMemoryOfItsOwn)
{
  MemberDef *f = documented("f");
  f->setDocumentation("Details.", "a.h", 10);
  MemberDef *v = documented("v", MemberType_Variable);
  MemberDef *ev = documented("EV", MemberType_EnumValue);
  MemberList *ml = list(MemberListType_decFuncMembers, {f, v, ev});
  // The switch comes after the members and the list are built, so that only the counting happens
  // in the worker's state. It has to be turned off again below before the list's own counts can be
  // checked.
  setModelMemoryShared(true);
  ml->countDecMembers();
  ml->countDocMembers();
  EXPECT_EQ(ml->numDecMembers(), 2);
  EXPECT_EQ(ml->funcCount(), 1);
  EXPECT_EQ(ml->varCount(), 1);
  // Only f was given a detailed text; v and EV have just a brief description.
  EXPECT_EQ(ml->numDocMembers(), 1);
  ml->countDecMembers(TRUE);
  EXPECT_EQ(ml->enumValueCount(), 0) << "counted once";
  setModelMemoryShared(false);
  ml->countDecMembers(TRUE);
  EXPECT_EQ(ml->enumValueCount(), 1) << "the list's own count is made afresh";
  // The list was still uncounted, so the flag takes effect this time: f, v and EV.
  EXPECT_EQ(ml->numDecMembers(), 3);
}

TEST_F(MemberListTest, DeclarationSectionVisibility)
{
  struct Case
  {
    const char *what;
    const char *enumName;
    const char *varType; // null: no variable
    bool inGroup;
    bool visible;
  };
  const Case cases[] = {
      {"named enumeration", "N::Colour", 0, FALSE, TRUE},
      {"anonymous enumeration unused", "N::@0", "int", FALSE, TRUE},
      {"anonymous enumeration used by a variable", "N::@0", "enum @0", FALSE, FALSE},
      {"a longer anonymous name does not use a shorter one", "@12", "@1 x", FALSE, TRUE},
      {"a shorter anonymous name is used by a longer one", "@1", "@12", FALSE, FALSE},
  };
  for (const Case &c : cases)
  {
    // The scoped name "N::@0" does not occur in the type "enum @0", so the enumeration can match
    // only by its name without the scope.
    MemberDef *en = documented(c.enumName, MemberType_Enumeration, "");
    MemberList *ml = list(MemberListType_decEnumMembers, {en});
    if (c.varType)
    {
      // The variable itself would show the section, so it stays hidden.
      MemberDef *var = documented("v", MemberType_Variable, c.varType);
      var->setHidden(TRUE);
      ml->append(var);
    }
    ml->setInGroup(c.inGroup);
    // The type is searched for the anonymous name as plain text. "@1 x" does not contain "@12", so
    // that section shows, but "@12" contains "@1", so that one is hidden.
    EXPECT_EQ(ml->declVisible(), c.visible) << c.what;
  }

  // Enumeration values alone show only on group pages.
  MemberDef *ev = documented("EV", MemberType_EnumValue);
  MemberList *values = list(MemberListType_decEnumValMembers, {ev});
  EXPECT_FALSE(values->declVisible());
  values->setInGroup(TRUE);
  EXPECT_TRUE(values->declVisible());

  // Any other visible member shows it; hidden ones do not.
  MemberDef *hidden = documented("h");
  hidden->setHidden(TRUE);
  EXPECT_FALSE(list(MemberListType_decFuncMembers, {hidden})->declVisible());
  EXPECT_TRUE(list(MemberListType_decFuncMembers, {hidden, documented("f")})->declVisible());
}

TEST_F(MemberListTest, InheritableMembers)
{
  ClassDef *base = klass("Base");
  ClassDef *derived = klass("Derived");
  MemberDef *f = member(base, "f");
  f->setBriefDescription("F.", "a.h", 1);
  MemberDef *g = member(base, "g");
  g->setBriefDescription("G.", "a.h", 1);
  MemberDef *df = member(derived, "f");
  // The link is stored on the base member, and this is how the count for Derived learns that f is
  // redefined there.
  f->insertReimplementedBy(df);
  MemberDef *fr = member(base, "F", "", MemberType_Friend);
  MemberDef *var = member(base, "v", "", MemberType_Variable);
  MemberList *ml = list(MemberListType_pubMethods, {f, g, fr, var});
  // The friend is left out here and in the count for Base below, because friends are not
  // inherited.
  EXPECT_EQ(ml->countInheritableMembers(derived), 2); // g and v
  EXPECT_EQ(ml->countInheritableMembers(base), 3);    // f is not redefined in Base itself
}

//----------------------------------------------------------------------------
// Member groups

class MemberGroupTest : public MemberListTest
{
protected:
  // The fixture keeps ownership. The returned pointer stays valid while further groups are made,
  // since the vector moves its smart pointers and not the groups.
  MemberGroup *memberGroup(Definition *parent, int id, const char *header)
  {
    m_groups.emplace_back(new MemberGroup(parent, id, header, "Group docs.", "g.h"));
    return m_groups.back().get();
  }

private:
  std::vector<std::unique_ptr<MemberGroup>> m_groups;
};

TEST_F(MemberGroupTest, AnchorIsDigestOfHeader)
{
  ClassDef *cd = klass("C");
  MemberGroup *noHeader = memberGroup(cd, 1, "");
  MemberGroup *other = memberGroup(cd, 2, "");
  MemberGroup *named = memberGroup(cd, 3, "Accessors");
  // An empty header is replaced by a fixed text before hashing. The group id plays no part, so
  // both groups without a header get the same anchor.
  EXPECT_EQ(str(noHeader->anchor()), "amgrp" + str(md5Hex("[NOHEADER]")));
  EXPECT_EQ(str(noHeader->anchor()), str(other->anchor()));
  EXPECT_EQ(str(named->anchor()), "amgrp" + str(md5Hex("Accessors")));
  // The prefix "amgrp" has 5 characters, and an MD5 digest written in hexadecimal has 32.
  EXPECT_EQ(named->anchor().length(), 5u + 32u);
}

TEST_F(MemberGroupTest, PlacementFollowsTheMembersSections)
{
  ClassDef *cd = klass("C");
  MemberDef *a = add(cd, "a");
  MemberDef *b = add(cd, "b");
  MemberDef *v = add(cd, "v", "", MemberType_Variable);
  MemberList *methods = a->getSectionList(cd);
  // These checks establish what the test rests on: a and b share one section list of the class,
  // and v is in a different one.
  ASSERT_NE(methods, nullptr);
  ASSERT_EQ(methods, b->getSectionList(cd));
  ASSERT_NE(methods, v->getSectionList(cd));

  MemberGroup *same = memberGroup(cd, 1, "Same");
  same->insertMember(a);
  same->insertMember(b);
  EXPECT_TRUE(same->allMembersInSameSection());
  // Called once the members are known to share a section. The group is then attached to that
  // section's own list, where the next lines find it.
  same->addToDeclarationSection();
  ASSERT_NE(methods->getMemberGroupList(), nullptr);
  EXPECT_EQ(methods->getMemberGroupList()->getFirst(), same);

  MemberGroup *mixed = memberGroup(cd, 2, "Mixed");
  mixed->insertMember(a);
  mixed->insertMember(v);
  EXPECT_FALSE(mixed->allMembersInSameSection());
  EXPECT_EQ(names(mixed->members()), (std::vector<std::string>{"a", "v"}));
}

TEST_F(MemberGroupTest, CountsAggregateIntoTheList)
{
  ClassDef *cd = klass("C");
  GroupDef *gd = group("g");
  MemberDef *f = documented("f");
  MemberDef *v = documented("v", MemberType_Variable);
  MemberDef *ev = documented("EV", MemberType_EnumValue);
  MemberGroup *mg = memberGroup(cd, 1, "H");
  mg->insertMember(v);
  mg->insertMember(ev);
  // The list itself holds just f. The variable and the enumeration value reach its counts through
  // the member group.
  MemberList *ml = list(MemberListType_decFuncMembers, {f});
  ml->addMemberGroup(mg);

  // The group page counts the enumeration values of its member groups.
  ml->countDecMembers(FALSE, gd);
  EXPECT_EQ(ml->funcCount(), 1);
  EXPECT_EQ(ml->varCount(), 1);
  EXPECT_EQ(ml->enumValueCount(), 1);
  EXPECT_EQ(ml->numDecMembers(), 3);

  // A group counted for another page first keeps the count without them.
  MemberGroup *first = memberGroup(cd, 2, "H2");
  first->insertMember(ev);
  first->countDecMembers();
  // The earlier call without a group page already fixed the count at 0, so this one changes
  // nothing.
  first->countDecMembers(gd);
  EXPECT_EQ(first->numDecMembers(), 0);
}

TEST_F(MemberGroupTest, JoinsTheGroupPageOfItsFirstMember)
{
  ClassDef *cd = klass("C");
  GroupDef *gd = group("g");
  MemberDef *a = add(cd, "a");
  MemberDef *b = add(cd, "b");
  ASSERT_TRUE(gd->insertMember(a));
  // The page, priority, file, line and documentation flag set here are what b should take over.
  // They have to be in place before the member group is filled, because they are read from its
  // first member.
  a->setGroupDef(gd, Grouping::GROUPING_AUTO_ADD, "g.h", 7, TRUE);
  MemberGroup *mg = memberGroup(cd, 1, "H");
  mg->insertMember(a);
  // Inserting b is enough to put it on the page: nothing in the test adds b to gd directly, yet
  // the page's function list ends up holding it after a.
  mg->insertMember(b);
  EXPECT_EQ(b->getGroupDef(), gd);
  EXPECT_EQ(b->getGroupPri(), Grouping::GROUPING_AUTO_ADD);
  EXPECT_EQ(std::string(b->getGroupFileName()), "g.h");
  EXPECT_EQ(b->getGroupStartLine(), 7);
  EXPECT_TRUE(b->getGroupHasDocs());
  EXPECT_EQ(names(gd->getMemberList(MemberListType_decFuncMembers)), (std::vector<std::string>{"a", "b"}));
}

TEST_F(MemberGroupTest, DistributesTheFirstDocumentation)
{
  ClassDef *cd = klass("C");
  std::vector<MemberDef *> ms;
  for (const char *n : {"m1", "m2", "m3", "m4", "m5"}) ms.push_back(member(cd, n));
  ms[2]->setBriefDescription("Shared brief.", "b.h", 3);
  ms[2]->setDocumentation("\nShared details.\n", "d.h", 4);
  ms[2]->setInbodyDocumentation("Shared body.", "i.h", 5);
  ms[4]->setDocumentation("Own details.", "a.h", 9);
  MemberGroup *mg = memberGroup(cd, 1, "H");
  for (MemberDef *md : ms) mg->insertMember(md);

  mg->distributeMemberGroupDocumentation();
  // These are m1, m2 and m4. The source is m3, so members before it receive the documentation as
  // well as those after it.
  for (int i : {0, 1, 3})
  {
    EXPECT_EQ(str(ms[i]->briefDescription()), "Shared brief.") << i;
    EXPECT_EQ(str(ms[i]->briefFile()), "b.h") << i;
    EXPECT_EQ(str(ms[i]->documentation()), "Shared details.") << i;
    EXPECT_EQ(ms[i]->docLine(), 5) << i;
    EXPECT_EQ(str(ms[i]->inbodyDocumentation()), "Shared body.") << i;
  }
  EXPECT_EQ(str(ms[4]->documentation()), "Own details.");
  // A member with documentation of its own is skipped entirely: m5 does not even receive the
  // shared brief description it lacks.
  EXPECT_TRUE(ms[4]->briefDescription().isEmpty());
}

TEST_F(MemberGroupTest, CrossReferenceItemsAreCopied)
{
  ClassDef *cd = klass("C");
  MemberGroup *mg = memberGroup(cd, 1, "H");
  EXPECT_EQ(mg->xrefListItems(), nullptr);
  // A null list is accepted and creates nothing, so the getter still returns null.
  mg->setRefItems(0);
  EXPECT_EQ(mg->xrefListItems(), nullptr);

  QList<ListItemInfo> sli;
  sli.setAutoDelete(TRUE);
  ListItemInfo *todo = new ListItemInfo;
  todo->type = "todo";
  todo->itemId = 3;
  // From here the list owns the item and deletes it at the end of the test, so the pointer can
  // still be used below.
  sli.append(todo);
  mg->setRefItems(&sli);
  // A second call adds to the items already there instead of replacing them, hence the count of 2.
  mg->setRefItems(&sli);
  // Changed after copying, to show that the group has its own items: it still reports 3, while the
  // info object filled later picks up 99.
  todo->itemId = 99;
  ASSERT_NE(mg->xrefListItems(), nullptr);
  ASSERT_EQ(mg->xrefListItems()->count(), 2u);
  EXPECT_EQ(mg->xrefListItems()->getFirst()->itemId, 3);
  EXPECT_EQ(str(mg->xrefListItems()->getFirst()->type), "todo");

  MemberGroupInfo info;
  info.setRefItems(&sli);
  ASSERT_NE(info.m_sli, nullptr);
  EXPECT_EQ(info.m_sli->getFirst()->itemId, 99);
}

TEST_F(MemberGroupTest, DictionaryOrdersByGroupId)
{
  ClassDef *cd = klass("C");
  MemberGroupSDict dict(17);
  dict.setAutoDelete(TRUE);
  // The ids are added out of order and also serve as keys, so the test can check both the order
  // after the sort and that a lookup by id still works.
  for (int id : {7, 2, 5}) dict.append(id, new MemberGroup(cd, id, "H", "", "g.h"));
  dict.sort();
  EXPECT_EQ(dict.at(0)->groupId(), 2);
  EXPECT_EQ(dict.at(1)->groupId(), 5);
  EXPECT_EQ(dict.at(2)->groupId(), 7);
  EXPECT_EQ(dict.find(5)->groupId(), 5);
}

} // namespace
