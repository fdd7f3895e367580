// Member-name sets and the per-class views by name: their orders and what
// they own.
#include "model/membername.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/classdef.h"
#include "model/filedef.h"
#include "model/foldedcompare.h"
#include "testsupport/memberdef_support.h"

namespace
{

class MemberNameTest : public MemberModelTest
{
protected:
  // A member owned by the caller (a MemberName, in these tests).
  static MemberDef *loose(const char *name)
  {
    return new MemberDef("a.cpp", 1, 1, "int", name, "()", 0, Public, Normal, FALSE, Member, MemberType_Function, 0, 0);
  }
  static std::vector<std::string> classOrder(MemberName &mn)
  {
    std::vector<std::string> order;
    MemberNameIterator it(mn);
    for (MemberDef *md; (md = it.current()); ++it)
      order.push_back(md->getClassDef() ? md->getClassDef()->name().data() : "-");
    return order;
  }
};

TEST_F(MemberNameTest, OverloadsSortByTheirClassThenFile)
{
  ClassDef *alpha = own(new ClassDef("a.h", 1, 1, "alpha", ClassDef::Class));
  ClassDef *Alpha = own(new ClassDef("a.h", 1, 1, "Alpha", ClassDef::Class));
  ClassDef *Beta = own(new ClassDef("a.h", 1, 1, "Beta", ClassDef::Class));
  MemberName mn("f");
  for (ClassDef *cd : {alpha, Beta, Alpha})
  {
    MemberDef *md = loose("f");
    md->setMemberClass(cd);
    mn.append(md);
  }
  mn.sort();
  EXPECT_EQ(classOrder(mn), (std::vector<std::string>{"Alpha", "Beta", "alpha"})) << "case-sensitive";

  FileDef *x = own(new FileDef("/src/", "x.c", 0, 0));
  FileDef *b = own(new FileDef("/src/", "b.c", 0, 0));
  MemberName files("g");
  MemberDef *inX = loose("g");
  inX->setFileDef(x);
  MemberDef *inB = loose("g");
  inB->setFileDef(b);
  files.append(inX);
  files.append(inB);
  files.sort();
  EXPECT_EQ(files.getFirst(), inB);

  // Neither two classes nor two files: they compare equal, and a sorted
  // insertion goes in front of the first item it does not follow.
  MemberName mixed("h");
  MemberDef *withClass = loose("h");
  withClass->setMemberClass(Beta);
  MemberDef *withFile = loose("h");
  withFile->setFileDef(b);
  mixed.append(withClass);
  mixed.inSort(withFile);
  EXPECT_EQ(mixed.getFirst(), withFile);
  MemberDef *inAlpha = loose("h");
  inAlpha->setMemberClass(Alpha);
  mixed.inSort(inAlpha);
  EXPECT_EQ(mixed.getFirst(), inAlpha) << "equal to the file member, before Beta's";
}

TEST_F(MemberNameTest, NamesSortPastAnIgnoredPrefixAndCase)
{
  Config_getList("IGNORE_PREFIX").append("m_");
  Config::optionsChanged();
  resetAllState();
  MemberNameSDict dict(17);
  dict.setAutoDelete(TRUE);
  for (const char *n : {"m_size", "Length", "m_", "alpha", "m_Beta"}) dict.append(n, new MemberName(n));
  dict.sort();
  std::vector<std::string> order;
  MemberNameSDict::Iterator it(dict);
  for (MemberName *mn; (mn = it.current()); ++it) order.push_back(mn->memberName());
  // "m_" alone stays "m_", which sorts after "Length" ('m' > 'l').
  EXPECT_EQ(order, (std::vector<std::string>{"alpha", "m_Beta", "Length", "m_", "m_size"}));
  EXPECT_EQ(dict.find("m_size")->memberName(), std::string("m_size"));
}

TEST_F(MemberNameTest, InfoNamesSortIgnoringCaseWithoutPrefixes)
{
  Config_getList("IGNORE_PREFIX").append("m_");
  Config::optionsChanged();
  resetAllState();
  MemberNameInfoSDict dict(17);
  dict.setAutoDelete(TRUE);
  for (const char *n : {"m_size", "Length", "beta"}) dict.add(n);
  dict.sort();
  EXPECT_STREQ(dict.at(0)->memberName(), "beta");
  EXPECT_STREQ(dict.at(1)->memberName(), "Length");
  EXPECT_STREQ(dict.at(2)->memberName(), "m_size");
}

// A sorted dictionary still finds every name, whichever way it was sorted.
TEST_F(MemberNameTest, InfoNamesAreFoundAfterTheSort)
{
  for (bool caseTwins : {false, true})
  {
    MemberNameInfoSDict dict;
    std::vector<std::string> names;
    for (int i = 60; i > 0; i--) names.push_back("n" + std::to_string(i * 7 % 61));
    if (caseTwins) names.push_back("N5");
    for (const std::string &n : names) dict.add(n.c_str())->append(MemberInfo(loose("f"), Public, Normal, FALSE));
    dict.sort();
    for (int i = 1; i < dict.count(); i++)
      EXPECT_LE(qstricmp(dict.at(i - 1)->memberName(), dict.at(i)->memberName()), 0) << i;
    for (const std::string &n : names)
    {
      MemberNameInfo *mni = dict.find(n.c_str());
      ASSERT_NE(mni, nullptr) << n;
      EXPECT_STREQ(mni->memberName(), n.c_str());
      delete mni->getFirst()->memberDef;
    }
    EXPECT_EQ(dict.find("n0"), nullptr);
  }
}

TEST_F(MemberNameTest, ASetOwnsItsMembersAViewOnlyItsRecords)
{
  MemberDef *kept = loose("f");
  {
    MemberNameInfo view("f");
    view.append(MemberInfo(kept, Protected, Virtual, TRUE));
    MemberInfo *mi = view.getFirst();
    EXPECT_EQ(mi->memberDef, kept);
    EXPECT_EQ(mi->prot, Protected);
    EXPECT_EQ(mi->virt, Virtual);
    EXPECT_TRUE(mi->inherited);
    EXPECT_TRUE(mi->scopePath().isEmpty());
    EXPECT_TRUE(mi->ambiguityResolutionScope.isEmpty());
    EXPECT_EQ(mi->ambigClass, nullptr);
  }
  // The view is gone, the member is not; the set then deletes it (the
  // sanitizers report a leak or a double delete otherwise).
  MemberName *set = new MemberName("f");
  set->append(kept);
  set->append(loose("f"));
  EXPECT_STREQ(set->memberName(), "f");
  delete set;
}

// Names equal but for case keep the order the lists' heap sort gives them:
// the all-members pages show it.
TEST_F(MemberNameTest, InfoNamesEqualButForCaseSortAsTheListsDo)
{
  struct Names : QList<char>
  {
    int compareItems(QCollection::Item a, QCollection::Item b) override
    {
      return qstricmp((const char *)a, (const char *)b);
    }
  };
  const char *names[] = {"max", "Max", "b", "MAX", "mAx", "a", "B", "maX", "c", "A", "outerSize", "OuterSize", "mAX"};
  Names list;
  MemberNameInfoSDict dict;
  for (const char *n : names)
  {
    list.append(n);
    dict.add(n);
  }
  list.sort();
  dict.sort();
  ASSERT_EQ((int)list.count(), dict.count());
  for (uint i = 0; i < list.count(); i++) EXPECT_STREQ(list.at(i), dict.at(i)->memberName()) << i;
}

// Derived classes link to their bases' records, so a record must stay where
// it is while its dictionary grows; names are found however many there are,
// in the order they were added, also after one is removed.
TEST_F(MemberNameTest, InfoSetsKeepTheirPlacesAsTheDictionaryGrows)
{
  MemberDef *md = loose("f");
  MemberDef *other = loose("f");
  MemberNameInfoSDict dict;
  MemberInfo *first = dict.add("n0")->append(MemberInfo(md, Public, Normal, FALSE));
  MemberInfo *second = dict.find("n0")->append(MemberInfo(other, Protected, Virtual, TRUE));
  const int count = 5000;
  std::vector<MemberNameInfo *> made{dict.find("n0")};
  for (int i = 1; i < count; i++)
  {
    if (i == 3 || i == 1000) dict.reserve((size_t)i + 700); // the blocks take what reserve asked for
    made.push_back(dict.add(QCString().sprintf("n%d", i)));
    made.back()->append(MemberInfo(md, Public, Normal, TRUE));
  }
  for (int i = 0; i < count; i++) ASSERT_EQ(dict.find(QCString().sprintf("n%d", i)), made[(size_t)i]) << i;
  MemberNameInfo *n0 = dict.find("n0");
  ASSERT_NE(n0, nullptr);
  EXPECT_EQ(n0->getFirst(), first);
  EXPECT_EQ(n0->at(1), second);
  EXPECT_EQ(n0->count(), 2u);
  EXPECT_EQ(second->memberDef, other);
  EXPECT_EQ(second->prot, Protected);

  EXPECT_TRUE(dict.remove("n7"));
  EXPECT_FALSE(dict.remove("n7"));
  EXPECT_EQ(dict.find("n7"), nullptr);
  EXPECT_EQ(dict.count(), count - 1);
  int i = 0;
  MemberNameInfoSDict::Iterator it(dict);
  for (MemberNameInfo *mni; (mni = it.current()); ++it, ++i)
  {
    int n = i < 7 ? i : i + 1;
    QCString name = QCString().sprintf("n%d", n);
    ASSERT_STREQ(mni->memberName(), name.data());
    ASSERT_EQ(dict.find(name), mni);
  }
  EXPECT_EQ(i, count - 1);
  EXPECT_EQ(dict.find("n5000"), nullptr);
  delete md;
  delete other;
}

// findOrAdd makes a set only for a name that has none, in the place add
// would give it, while the index grows (with and without room reserved)
// and after a sort renumbered it; every set made is found again.
TEST_F(MemberNameTest, FindOrAddMakesOnlyTheSetsNotThereYet)
{
  MemberNameInfoSDict dict;
  std::vector<std::string> order;
  std::vector<MemberNameInfo *> sets;
  auto ask = [&](const std::string &name) {
    bool made = true;
    MemberNameInfo *mni = dict.findOrAdd(name.c_str(), made);
    auto known = std::find(order.begin(), order.end(), name);
    if (known == order.end())
    {
      EXPECT_TRUE(made) << name;
      order.push_back(name);
      sets.push_back(mni);
    }
    else
    {
      EXPECT_FALSE(made) << name;
      EXPECT_EQ(mni, sets[(size_t)(known - order.begin())]) << name;
    }
    EXPECT_STREQ(mni->memberName(), name.c_str());
  };
  for (int i = 0; i < 300; i++)
  {
    if (i == 40) dict.reserve(200);
    ask("m" + std::to_string(i % 97)); // asked again from the 98th on
    ask("m" + std::to_string(i * 7 % 131));
  }
  ASSERT_EQ((size_t)dict.count(), order.size());
  for (size_t i = 0; i < order.size(); i++)
  {
    EXPECT_EQ(dict.at((uint)i), sets[i]) << i;
    EXPECT_EQ(dict.find(order[i].c_str()), sets[i]) << order[i];
  }
  dict.sort();
  for (size_t i = 0; i < order.size(); i++) ask(order[i]);
  ask("after the sort");
  EXPECT_EQ(dict.find("after the sort"), sets.back());
}

// The sorts' own case-insensitive compare must order every pair exactly as
// the library compare did, bytes beyond ASCII and null names included.
TEST(FoldedCompareTest, OrdersAsTheLibraryCompare)
{
  const char *names[] = {0,      "",      "a",     "A",     "b",         "B",         "_x",       "[x",
                         "Z",    "z",     "abc",   "ABD",   "ab",        "@",         "`",        "\xc4",
                         "\xe4", "\304b", "a\xc4", "a\xe4", "mixedCase", "MIXEDCASE", "mixedcasf"};
  auto sign = [](int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
  for (const char *a : names)
  {
    for (const char *b : names)
    {
      EXPECT_EQ(sign(compareFolded(a, b)), sign(qstricmp(a, b))) << (a ? a : "(null)") << " vs " << (b ? b : "(null)");
    }
  }
}

} // namespace
