// The VHDL vocabulary and lookups: the kind table and its titles, the
// design-unit names, the keyword classes, the text routines, and the name
// lookups over a small model of design units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/arguments.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "testsupport/classdef_support.h"
#include "vhdl/vhdldocgen.h"

namespace
{

// Turns a null string into "", so a routine that returns null and one that returns an empty string
// compare alike in these tests.
std::string s(const QCString &q) { return q.data() ? q.data() : ""; }

TEST(VhdlKindsTest, TitlesAndLabelsFollowTheTable)
{
  struct Row
  {
    uint64 kind;
    const char *singular, *plural, *label;
  };
  // The last three rows lie outside the titled kinds: 0, 28 (one past CONSTRAINT) and the largest
  // 64-bit value all fall back to "Class" with an empty label. Title and label come from separate
  // lookups and may differ: kind 15 has the title "use clause" but the label "Package".
  const Row rows[] = {
      {1, "Library", "Libraries", "Library"},
      {3, "Package Body", "Package Body", "Package Body"},
      {5, "Package", "Packages", "Package"},
      {15, "use clause", "Use Clauses", "Package"},
      {18, "Units", "Units", "Units"},
      {23, "Shared Variable", "Shared Variables", "Shared Variable"},
      {27, "Constraints", "Constraints", "Constraints"},
      {0, "Class", "Class", ""},
      {28, "Class", "Class", ""},
      {~0ULL, "Class", "Class", ""},
  };
  for (const Row &r : rows)
  {
    EXPECT_EQ(r.singular, s(VhdlDocGen::trVhdlType(r.kind, true))) << r.kind;
    EXPECT_EQ(r.plural, s(VhdlDocGen::trVhdlType(r.kind, false))) << r.kind;
    EXPECT_EQ(r.label, s(VhdlDocGen::trTypeString(r.kind))) << r.kind;
  }
  // The rows above use bare numbers, so these two checks tie the numbering to the enum; inserting
  // a kind in the middle would shift it.
  EXPECT_EQ(VhdlDocGen::CONSTRAINT, 27);
  EXPECT_EQ(VhdlDocGen::MISCELLANEOUS, 26);
}

TEST(VhdlKindsTest, UnitNamesAndFixedTitles)
{
  // The index is the protection value under which a unit's kind is stored. The two empty names
  // stand for values out of range on either side: 4 is passed as it is, while p == 5 is turned
  // into -1.
  const char *const names[] = {"entity", "package body", "architecture", "package", "", ""};
  for (int p = 0; p < 6; p++) EXPECT_EQ(names[p], s(VhdlDocGen::getProtectionName(p == 5 ? -1 : p))) << p;
  EXPECT_EQ("Design Unit List", s(VhdlDocGen::trDesignUnitList()));
  EXPECT_EQ("Functions/Procedures/Processes", s(VhdlDocGen::trFunctionAndProc()));
  EXPECT_EQ("Here is a list of all design unit members with links to the Entities  they belong to:",
            s(VhdlDocGen::trDesignUnitListDescription()));
  EXPECT_EQ("Design Unit Index", s(VhdlDocGen::trDesignUnitIndex()));
}

TEST(VhdlKindsTest, KeywordClasses)
{
  VhdlDocGen::init();
  struct Row
  {
    const char *word;
    const char *cls;
  };
  // The lookup ignores case, and the result is the name of a style class: type names such as
  // std_logic and time get "comment", reserved words and operators "vhdlkeyword". A null class
  // marks words that must not be found.
  const Row rows[] = {{"SIGNAL", "vhdlkeyword"},
                      {"Std_Logic", "comment"},
                      {"XNOR", "vhdlkeyword"},
                      {"sll", "vhdlkeyword"},
                      {"time", "comment"},
                      {"clk", 0},
                      {"", 0}};
  for (const Row &r : rows)
  {
    const QCString *c = VhdlDocGen::findKeyWord(r.word);
    if (!r.cls)
      EXPECT_EQ(nullptr, c) << r.word;
    else
      EXPECT_EQ(r.cls, s(*c)) << r.word;
  }
}

TEST(VhdlTextTest, Routines)
{
  // Words count from 0, and a run of blanks and colons is one separator: clk is 0, in is 1,
  // std_logic is 2. An index past the last word gives an empty string.
  EXPECT_EQ("std_logic", s(VhdlDocGen::getIndexWord("clk : in  std_logic", 2)));
  EXPECT_EQ("", s(VhdlDocGen::getIndexWord("clk : in  std_logic", 3)));
  EXPECT_EQ("b", s(VhdlDocGen::getIndexWord("a|b", 1)));

  QCString t = "f(g(x))";
  // Removes a single ')' in place and returns whether there was one to remove.
  EXPECT_TRUE(VhdlDocGen::deleteCharRev(t, ')'));
  EXPECT_EQ("f(g(x)", s(t));
  EXPECT_FALSE(VhdlDocGen::deleteCharRev(t, ']'));
  t = " a b  c ";
  VhdlDocGen::deleteAllChars(t, ' ');
  EXPECT_EQ("abc", s(t));

  QCString c = "--! first\n  --! second  \n";
  VhdlDocGen::prepareComment(c);
  // The markers go, and blanks are stripped only at the ends of the whole text. The second line
  // therefore keeps its two blanks of indent plus the one after its marker, three in all.
  EXPECT_EQ("first\n   second", s(c));

  QCString str = "a.b.c";
  // Returns the part before the first separator and leaves the rest in the argument. A separator
  // at position 0 does not split: the whole string comes back and the argument stays as it was.
  EXPECT_EQ("a", s(VhdlDocGen::splitString(str, '.')));
  EXPECT_EQ("b.c", s(str));
  str = ".b";
  EXPECT_EQ(".b", s(VhdlDocGen::splitString(str, '.')));
  EXPECT_EQ(".b", s(str));
  EXPECT_EQ(0, VhdlDocGen::compareString("  Clk ", "CLK"));
  EXPECT_NE(0, VhdlDocGen::compareString("clk", "clk2"));

  // Undoes the escaping used in file names: the "class_" prefix is dropped, "_1" becomes a colon
  // and a doubled underscore a single one.
  EXPECT_EQ("alu:rtl", s(VhdlDocGen::convertFileNameToClassName("class_alu_1rtl")));
  EXPECT_EQ("a_b", s(VhdlDocGen::convertFileNameToClassName("class_a__b")));

  // The counters outlive a test, so they are reset before exact numbers are expected. Processes
  // and records count separately: the first record is 0 even after two processes.
  VhdlDocGen::resetCounters();
  EXPECT_EQ("PROCESS_0", s(VhdlDocGen::getProcessNumber()));
  EXPECT_EQ("PROCESS_1", s(VhdlDocGen::getProcessNumber()));
  EXPECT_EQ("0", s(VhdlDocGen::getRecordNumber()));
  EXPECT_EQ("1", s(VhdlDocGen::getRecordNumber()));
}

// Builds a small model of design units by hand, without the parser, and registers it in the global
// class dictionary that the lookups read.
class VhdlLookupTest : public ClassModelTest
{
protected:
  void SetUp() override
  {
    ClassModelTest::SetUp();
    Lumenta::classSDict = new ClassSDict(1009);
    // The lookups keep indexes between calls. Clearing them before and after each test keeps
    // classes of one test from turning up in the next.
    VhdlDocGen::resetLookupIndexes();
  }
  void TearDown() override
  {
    drop(Lumenta::classSDict);
    VhdlDocGen::resetLookupIndexes();
    ClassModelTest::TearDown();
  }

  ClassDef *unit(const char *name, VhdlDocGen::DesignUnitKind kind, ClassDef *outer = 0)
  {
    ClassDef *cd = klass(name, ClassDef::Class, "d.vhd");
    // The kind of a design unit travels in the protection field, so the enum value is cast; this
    // is what tells an entity from a package or an architecture.
    cd->setProtection((Protection)kind);
    cd->setLanguage(SrcLangExt_VHDL);
    if (outer) cd->setOuterScope(outer);
    Lumenta::classSDict->append(name, cd);
    return cd;
  }

  // A data-like member of `kind` (port, use clause, constant, ...).
  MemberDef *item(ClassDef *cd, const char *name, VhdlDocGen::VhdlKind kind)
  {
    MemberDef *md = member(cd, name, "", MemberType_Variable, Public, FALSE, Normal, "std_logic");
    // Members made here differ in kind only by this value, so it alone makes one a port and
    // another a use clause.
    md->setMemberSpecifiers(kind);
    cd->insertMember(md);
    return md;
  }

  MemberDef *function(ClassDef *cd, const char *name, const char *args)
  {
    MemberDef *md = member(cd, name, args, MemberType_Function);
    md->setMemberSpecifiers(VhdlDocGen::FUNCTION);
    cd->insertMember(md);
    return md;
  }

  static QList<Argument> wanted(const std::vector<const char *> &types)
  {
    QList<Argument> l;
    l.setAutoDelete(TRUE);
    for (const char *t : types)
    {
      Argument *a = new Argument;
      // Only the type is filled in, since the overloads are told apart by their argument types.
      a->type = t;
      l.append(a);
    }
    return l;
  }
};

TEST_F(VhdlLookupTest, NamesAndTitlesOfUnits)
{
  ClassDef *alu = unit("alu", VhdlDocGen::ENTITY_UNIT);
  ClassDef *rtl = unit("alu::rtl", VhdlDocGen::ARCHITECTURE_UNIT, alu);
  ClassDef *body = unit("_pkg", VhdlDocGen::PACKAGE_BODY_UNIT);
  ClassDef *plainBody = unit("pkg2", VhdlDocGen::PACKAGE_BODY_UNIT);
  // right before the class index has named the units
  EXPECT_EQ("alu.rtl", s(VhdlDocGen::getClassName(rtl)));
  EXPECT_EQ("alu.rtl", s(rtl->displayName()));
  // The leading underscore that marks a package body is dropped for display; a body named without
  // one, like pkg2, keeps its name whole.
  EXPECT_EQ("pkg", s(VhdlDocGen::getClassName(body)));
  EXPECT_EQ("pkg Package Body ", s(VhdlDocGen::getClassTitle(body)));
  EXPECT_EQ("pkg2", s(VhdlDocGen::getClassName(plainBody)));
  EXPECT_EQ("alu Entity ", s(VhdlDocGen::getClassTitle(alu)));
  EXPECT_EQ("", s(VhdlDocGen::getClassTitle(0)));
  // Units of a name met before in another file show their own name.
  ClassDef *alu2 = unit("alu-2", VhdlDocGen::ENTITY_UNIT);
  // The number that keeps like-named units apart is dropped even in the middle of a scoped name:
  // "alu-2::rtl" shows as "alu.rtl".
  EXPECT_EQ("alu.rtl", s(VhdlDocGen::getClassName(unit("alu-2::rtl", VhdlDocGen::ARCHITECTURE_UNIT, alu2))));
  EXPECT_EQ("pkg Package Body ", s(VhdlDocGen::getClassTitle(unit("_pkg-12", VhdlDocGen::PACKAGE_BODY_UNIT))));
  EXPECT_EQ("alu Entity ", s(VhdlDocGen::getClassTitle(alu2)));
  // Here "-2" belongs to an extended identifier and is followed by a backslash, so it stays. The
  // next case is nothing but a suffix, and removing it would leave no name.
  EXPECT_EQ("\\a-2\\", s(VhdlDocGen::getClassName(unit("\\a-2\\", VhdlDocGen::ENTITY_UNIT))));
  EXPECT_EQ("-2", s(VhdlDocGen::getClassName(unit("-2", VhdlDocGen::ENTITY_UNIT))));
}

TEST_F(VhdlLookupTest, PredicatesTestOneKindEach)
{
  ClassDef *p = unit("p", VhdlDocGen::PACKAGE_UNIT);
  MemberDef *use = item(p, "ieee", VhdlDocGen::USE);
  MemberDef *pkg = item(p, "q", VhdlDocGen::PACKAGE);
  // isPackage() is true for a use clause and false for a member of kind PACKAGE.
  EXPECT_TRUE(VhdlDocGen::isPackage(use));
  EXPECT_FALSE(VhdlDocGen::isPackage(pkg));
  MemberDef *sig = item(p, "s", VhdlDocGen::SIGNAL);
  EXPECT_TRUE(VhdlDocGen::isSignal(sig) && VhdlDocGen::isSignals(sig));
  EXPECT_FALSE(VhdlDocGen::isPort(sig));
}

TEST_F(VhdlLookupTest, ClassesByName)
{
  ClassDef *alu = unit("alu", VhdlDocGen::ENTITY_UNIT);
  ClassDef *rtl = unit("alu::rtl", VhdlDocGen::ARCHITECTURE_UNIT, alu);
  EXPECT_EQ(alu, VhdlDocGen::getClass("  alu "));
  EXPECT_EQ(nullptr, VhdlDocGen::getClass(""));
  // Names are not case-sensitive.
  EXPECT_EQ(alu, VhdlDocGen::getClass("ALU"));
  EXPECT_EQ(rtl, VhdlDocGen::getClass("Alu::rtl"));
  EXPECT_EQ(alu, VhdlDocGen::findVhdlClass("ALU"));
  EXPECT_EQ(rtl, VhdlDocGen::findVhdlClass("Alu::RTL"));
  EXPECT_EQ(nullptr, VhdlDocGen::findVhdlClass("none"));
  EXPECT_EQ(rtl, VhdlDocGen::findArchitecture(alu));
  // A class added after a lookup is found by the next one.
  ClassDef *late = unit("late", VhdlDocGen::ENTITY_UNIT);
  // No index reset comes between this and the lookups above, so the lookup itself has to notice
  // the added class.
  EXPECT_EQ(late, VhdlDocGen::findVhdlClass("LATE"));
}

TEST_F(VhdlLookupTest, UseClauseCycleEnds)
{
  ClassDef *p = unit("p", VhdlDocGen::PACKAGE_UNIT);
  ClassDef *q = unit("q", VhdlDocGen::PACKAGE_UNIT);
  item(p, "q", VhdlDocGen::USE);
  item(q, "p", VhdlDocGen::USE);
  item(q, "width", VhdlDocGen::CONSTANT);
  // The arguments are the table size, case-insensitive keys and copied keys.
  QDict<QCString> set(17, FALSE, TRUE);
  set.setAutoDelete(TRUE);
  VhdlDocGen::findAllPackages("p", set);
  // The package the search starts from is counted too. The walk goes from p to q and back to p,
  // where it must stop because p is already in the set.
  EXPECT_EQ(2u, set.count());
  EXPECT_TRUE(set.find("p") && set.find("q"));
  EXPECT_NE(nullptr, VhdlDocGen::findMember("p", "WIDTH"));
}

// A use clause names its package after a library, in any case; an entity
// of the same name is no package.
TEST_F(VhdlLookupTest, UseClausesNameTheirPackageAfterTheLibrary)
{
  ClassDef *e = unit("e", VhdlDocGen::ENTITY_UNIT);
  ClassDef *pkg = unit("Bus_Pkg", VhdlDocGen::PACKAGE_UNIT);
  unit("other", VhdlDocGen::ENTITY_UNIT);
  MemberDef *t = item(pkg, "bus_req_t", VhdlDocGen::TYPE);
  // The forms a clause may take: library and package followed by "all", by one item or by nothing,
  // and the package alone.
  const char *clauses[] = {"mylib.bus_pkg.all", "work.BUS_PKG.bus_req_t", "neorv32.bus_pkg", "bus_pkg"};
  for (const char *c : clauses)
  {
    // Each clause gets a user of its own, so that a clause that works cannot hide one that fails.
    ClassDef *user = unit(("u_" + std::string(c)).c_str(), VhdlDocGen::ENTITY_UNIT);
    item(user, c, VhdlDocGen::USE);
    item(user, "work.other.all", VhdlDocGen::USE);
    QDict<QCString> set(17, FALSE, TRUE);
    set.setAutoDelete(TRUE);
    VhdlDocGen::findAllPackages(user->name(), set);
    // Just Bus_Pkg is counted: the user is an entity, and so is the unit named by
    // "work.other.all".
    EXPECT_EQ(1u, set.count()) << c;
    EXPECT_EQ(t, VhdlDocGen::findMember(user->name(), "bus_req_t")) << c;
  }
  (void)e;
}

TEST_F(VhdlLookupTest, EntityPortBeforePackages)
{
  ClassDef *alu = unit("alu", VhdlDocGen::ENTITY_UNIT);
  ClassDef *rtl = unit("alu::rtl", VhdlDocGen::ARCHITECTURE_UNIT, alu);
  ClassDef *pkg = unit("pkg", VhdlDocGen::PACKAGE_UNIT);
  item(rtl, "pkg", VhdlDocGen::USE);
  MemberDef *port = item(alu, "clk", VhdlDocGen::PORT);
  MemberDef *constant = item(pkg, "clk", VhdlDocGen::CONSTANT);
  MemberDef *other = item(pkg, "depth", VhdlDocGen::CONSTANT);
  // Both the entity and the used package have a clk. From the architecture the entity's port wins,
  // while "depth" is found only by going on to the package.
  EXPECT_EQ(port, VhdlDocGen::findMember("alu::rtl", "clk"));
  EXPECT_EQ(other, VhdlDocGen::findMember("alu::rtl", "Depth"));
  EXPECT_EQ(constant, VhdlDocGen::findMember("pkg", "clk"));
  EXPECT_EQ(nullptr, VhdlDocGen::findMember("alu::rtl", "none"));
  EXPECT_EQ(nullptr, VhdlDocGen::findMember("nounit", "clk"));
}

TEST_F(VhdlLookupTest, UpperCasePackageFromLowerCaseUseClause)
{
  ClassDef *e = unit("e", VhdlDocGen::ENTITY_UNIT);
  ClassDef *pkg = unit("PKG", VhdlDocGen::PACKAGE_UNIT);
  item(e, "pkg", VhdlDocGen::USE);
  MemberDef *width = item(pkg, "width", VhdlDocGen::CONSTANT);
  EXPECT_EQ(width, VhdlDocGen::findMember("e", "width"));
}

TEST_F(VhdlLookupTest, FunctionsByArguments)
{
  ClassDef *pkg = unit("pkg", VhdlDocGen::PACKAGE_UNIT);
  MemberDef *three = function(pkg, "f", "(int a, int b, int c)");
  MemberDef *g1 = function(pkg, "g", "(int a, long int b)");
  MemberDef *g2 = function(pkg, "g", "(int a, longint b)");
  // Two wanted types match a function with three parameters, so surplus parameters do not rule out
  // a match. The name is compared without outer blanks or case.
  EXPECT_EQ(three, VhdlDocGen::findFunction(wanted({"int", "int"}), " F ", "pkg", false));
  // Types that differ only by inner blanks still differ.
  EXPECT_EQ(g2, VhdlDocGen::findFunction(wanted({"int", "longint"}), "g", "pkg", false));
  // Blanks around a type are ignored, while the one inside "long int" still separates g1 from g2.
  EXPECT_EQ(g1, VhdlDocGen::findFunction(wanted({" int", "long int "}), "g", "pkg", false));
  EXPECT_EQ(nullptr, VhdlDocGen::findFunction(wanted({"int", "short"}), "g", "pkg", false));
  EXPECT_EQ(nullptr, VhdlDocGen::findFunction(wanted({}), "f", "none", false));
}

} // namespace
