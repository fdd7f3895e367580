// Overriding relations between the members of base and derived classes,
// and the documentation an undocumented override inherits.
#include "driver/pass_fixture.h"

#include "driver/classpasses.h"
#include "driver/functionpasses.h"
#include "driver/memberrelations.h"
#include "driver/namespacepasses.h"
#include "driver/relationpasses.h"
#include "model/arguments.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/membername.h"

namespace
{

class MemberRelationTest : public PassFixture
{
protected:
  // A documented class with one method f(int a) of the given virtualness.
  static Entry *classWithF(Entry *file, const char *name, const char *base, Specifier virt, const char *brief,
                           const char *argName = "a")
  {
    Entry *cls = entry(file, Entry::CLASS_SEC, name);
    cls->brief = "A class.";
    if (base) cls->extends->append(new BaseInfo(base, Public, Normal));
    Entry *f = entry(cls, Entry::FUNCTION_SEC, "f");
    f->type = "void";
    f->args = QCString("(int ") + argName + ")";
    if (f->argList == 0) f->argList = new ArgumentList;
    stringToArgumentList(f->args, f->argList);
    f->virt = virt;
    f->proto = TRUE;
    f->brief = brief;
    return cls;
  }

  void runUpToMemberRelations()
  {
    EntryNav *rootNav = stored();
    buildNamespaceList(rootNav);
    buildClassList(rootNav);
    resolveClassNestingRelations();
    buildFunctionList(rootNav);
    findClassEntries(rootNav);
    findInheritedTemplateInstances();
    computeClassRelations();
    g_classEntries.clear();
    computeMemberRelations();
    buildCompleteMemberLists();
  }

  static MemberDef *fOf(const char *cls)
  {
    MemberNameIterator mni(*Lumenta::memberNameSDict->find("f"));
    for (MemberDef *md; (md = mni.current()); ++mni)
      if (md->getClassDef() && md->getClassDef()->name() == cls) return md;
    return 0;
  }

  static std::string reimplementedBy(MemberDef *md)
  {
    std::string s;
    if (md->reimplementedBy() == 0) return s;
    MemberListIterator it(*md->reimplementedBy());
    for (MemberDef *r; (r = it.current()); ++it) s += str(r->getClassDef()->name()) + " ";
    return s;
  }
};

TEST_F(MemberRelationTest, NearestBaseIsReimplementedAndDocsAreInherited)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *f = new Entry;
  classWithF(f, "A", 0, Virtual, "From A.");
  classWithF(f, "B", "A", Virtual, "From B.", "b");
  classWithF(f, "C", "B", Normal, "", "c");
  classWithF(f, "Q", 0, Normal, "Plain Q.");
  classWithF(f, "R", "Q", Normal, ""); // Q::f is not virtual
  parsed(fd, f);
  runUpToMemberRelations();

  EXPECT_EQ(fOf("B"), fOf("C")->reimplements());
  EXPECT_EQ(fOf("A"), fOf("B")->reimplements());
  std::string byA = reimplementedBy(fOf("A")); // in the list's own order
  EXPECT_NE(std::string::npos, byA.find("B ")) << byA;
  EXPECT_NE(std::string::npos, byA.find("C ")) << byA;
  EXPECT_EQ("C ", reimplementedBy(fOf("B")));
  EXPECT_TRUE(fOf("R")->reimplements() == 0);

  inheritDocumentation();
  MemberDef *c = fOf("C");
  EXPECT_EQ(fOf("B"), c->inheritsDocsFrom());
  EXPECT_EQ("From B.", str(c->briefDescription()));
  EXPECT_EQ("b", str(c->argumentList()->getFirst()->name)); // the base's argument names
  EXPECT_EQ("", str(fOf("R")->briefDescription()));
}

// An override not marked virtual is virtual through the member it
// reimplements, and so can be overridden in its turn: the pass learns that
// as it goes, for the members after it and for those of classes met later.
TEST_F(MemberRelationTest, OverrideOfAnOverrideNotMarkedVirtual)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *f = new Entry;
  classWithF(f, "A", 0, Virtual, "From A.");
  classWithF(f, "B", "A", Normal, "");
  classWithF(f, "C", "B", Normal, "");
  classWithF(f, "D", "C", Normal, "");
  parsed(fd, f);
  runUpToMemberRelations();

  EXPECT_EQ(fOf("A"), fOf("B")->reimplements());
  EXPECT_EQ(fOf("B"), fOf("C")->reimplements());
  EXPECT_EQ(fOf("C"), fOf("D")->reimplements());
  std::string byB = reimplementedBy(fOf("B"));
  EXPECT_NE(std::string::npos, byB.find("C ")) << byB;
  EXPECT_NE(std::string::npos, byB.find("D ")) << byB;
  EXPECT_EQ("D ", reimplementedBy(fOf("C")));
  EXPECT_EQ(Virtual, fOf("D")->virtualness());
}

// Which base members an override reimplements, by the language's rule: in
// C++ only a virtual one, in Java and PHP any that is not final, in Python
// any of the name, whatever its parameters.
struct OverrideCase
{
  SrcLangExt lang;
  Specifier baseVirt;
  const char *baseType;
  const char *derivedArgs; // the derived f's parameter after "int "
  bool reimplements;
};

class OverrideRuleTest : public MemberRelationTest, public ::testing::WithParamInterface<OverrideCase>
{
};

TEST_P(OverrideRuleTest, DerivedReimplementsByTheLanguagesRule)
{
  const OverrideCase &c = GetParam();
  FileDef *fd = inputFile("/p/a.h");
  Entry *f = new Entry;
  Entry *a = classWithF(f, "A", 0, c.baseVirt, "From A.");
  a->children()->getFirst()->type = c.baseType;
  Entry *b = classWithF(f, "B", "A", Normal, "From B.", c.derivedArgs);
  for (Entry *e : {a, a->children()->getFirst(), b, b->children()->getFirst()}) e->lang = c.lang;
  parsed(fd, f);
  runUpToMemberRelations();
  EXPECT_EQ(c.reimplements ? fOf("A") : nullptr, fOf("B")->reimplements());
  EXPECT_EQ(c.reimplements ? "B " : "", reimplementedBy(fOf("A")));
}

INSTANTIATE_TEST_SUITE_P(Languages, OverrideRuleTest,
                         ::testing::Values(OverrideCase{SrcLangExt_Cpp, Normal, "void", "b", false},
                                           OverrideCase{SrcLangExt_Cpp, Virtual, "void", "b", true},
                                           OverrideCase{SrcLangExt_Cpp, Virtual, "void", "b, int c", false},
                                           OverrideCase{SrcLangExt_Java, Normal, "void", "b", true},
                                           OverrideCase{SrcLangExt_Java, Normal, "final void", "b", false},
                                           OverrideCase{SrcLangExt_PHP, Normal, "void", "b", true},
                                           OverrideCase{SrcLangExt_Python, Normal, "void", "b, int c", true}));

// Only a text that is nothing but a command to inherit, white space aside,
// lets an override take its base's documentation.
struct InheritCase
{
  const char *brief;
  bool inherits;
};

class InheritMarkerTest : public MemberRelationTest, public ::testing::WithParamInterface<InheritCase>
{
};

TEST_P(InheritMarkerTest, OverrideInheritsOnlyForAMarkerAlone)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *f = new Entry;
  classWithF(f, "A", 0, Virtual, "From A.");
  classWithF(f, "B", "A", Virtual, GetParam().brief);
  parsed(fd, f);
  runUpToMemberRelations();
  inheritDocumentation();
  MemberDef *b = fOf("B");
  EXPECT_EQ(GetParam().inherits ? fOf("A") : nullptr, b->inheritsDocsFrom());
  EXPECT_EQ(GetParam().inherits ? "From A." : str(QCString(GetParam().brief)), str(b->briefDescription()));
}

INSTANTIATE_TEST_SUITE_P(Forms, InheritMarkerTest,
                         ::testing::Values(InheritCase{"<inheritdoc/>", true}, InheritCase{" {@inheritDoc}\n", true},
                                           InheritCase{"\\inheritdoc", true}, InheritCase{"@inheritdoc", true},
                                           InheritCase{"< inheritdoc >\n</inheritdoc>", true},
                                           InheritCase{"\\inheritdoc More.", false},
                                           InheritCase{"@inheritdocs", false}, InheritCase{"<inheritdoc", false},
                                           // as long as the longest form, then longer
                                           InheritCase{"<inheritdoc></inheritdoc>x", false},
                                           InheritCase{"<inheritdoc/> and a whole sentence that follows it.", false}));

} // namespace
