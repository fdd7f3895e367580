// Enumerations: their members, the values they gather, documentation
// blocks written elsewhere, and the flag of documented values.
#include "driver/pass_fixture.h"

#include "driver/classpasses.h"
#include "driver/enumpasses.h"
#include "driver/namespacepasses.h"
#include "driver/variablepasses.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/membername.h"

namespace
{

// Checks how enum entries become enum members with their values attached, and how separate
// documentation blocks reach them. Each test builds an entry tree, hands it to the fixture as a
// parsed file and calls runEnumSteps, which stores the tree and runs the passes in their required
// order. The results are then looked up by name and scope in the Lumenta dictionaries: enums of
// classes in memberNameSDict, those of namespaces and files in functionNameSDict.
class EnumPassTest : public PassFixture
{
protected:
  static Entry *enumeration(Entry *parent, const char *name, std::initializer_list<const char *> values,
                            bool classicCopies)
  {
    Entry *e = entry(parent, Entry::ENUM_SEC, name, "/p/a.h", 3);
    for (const char *v : values)
    {
      entry(e, Entry::VARIABLE_SEC, v, "/p/a.h", 4)->type = "@";
      // The classic values are also declared in the enclosing scope.
      if (classicCopies) entry(parent, Entry::VARIABLE_SEC, v, "/p/a.h", 4)->type = "@";
    }
    return e;
  }

  // Scopes come first, because enums and values are attached to them. Both the enums and the
  // variable members must exist before addEnumValuesToEnums can join them, and the enums before
  // their blocks are looked up.
  void runEnumSteps()
  {
    EntryNav *rootNav = stored();
    buildNamespaceList(rootNav);
    buildClassList(rootNav);
    resolveClassNestingRelations();
    findEnums(rootNav);
    buildVarList(rootNav);
    addEnumValuesToEnums(rootNav);
    findEnumDocumentation(rootNav);
  }

  // Gives the value names in list order, separated by blanks, and an empty string for a null
  // member or one without values.
  static std::string values(MemberDef *md)
  {
    std::string s;
    if (md == 0 || md->enumFieldList() == 0) return s;
    MemberListIterator it(*md->enumFieldList());
    for (MemberDef *v; (v = it.current()); ++it) s += (s.empty() ? "" : " ") + str(v->name());
    return s;
  }

  // Several enums can share a name, so the scope is compared by pointer: N::E and M::E are both
  // filed under "E". Null means that no enum of that name lives in the scope.
  static MemberDef *enumIn(MemberNameSDict *dict, const char *name, Definition *scope)
  {
    MemberName *mn = dict->find(name);
    if (mn == 0) return 0;
    MemberNameIterator mni(*mn);
    for (MemberDef *md; (md = mni.current()); ++mni)
      if (md->isEnumerate() && md->getOuterScope() == scope) return md;
    return 0;
  }
};

TEST_F(EnumPassTest, StrongEnumKeepsItsValuesInside)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *f = new Entry;
  Entry *widget = entry(f, Entry::CLASS_SEC, "Widget");
  Entry *color = enumeration(widget, "Widget::Color", {"Red", "Green"}, FALSE);
  color->spec |= Entry::Strong;
  entry(widget, Entry::VARIABLE_SEC, "Red", "/p/a.h", 9)->type = "@"; // a classic value of that name
  parsed(fd, f);
  runEnumSteps();

  ClassDef *w = Lumenta::classSDict->find("Widget");
  MemberDef *md = enumIn(Lumenta::memberNameSDict, "Color", w);
  ASSERT_TRUE(md != 0);
  EXPECT_EQ("Red Green", values(md));
  MemberListIterator it(*md->enumFieldList());
  std::string anchors;
  for (MemberDef *v; (v = it.current()); ++it)
  {
    EXPECT_EQ(w, v->getClassDef());
    EXPECT_TRUE(v->livesInsideEnum());
    EXPECT_EQ(4, v->getDefLine()); // not the classic Red of line 9
    anchors += str(v->anchor()) + " ";
  }
  // Red and Green need different anchors, or links to the two values would lead to the same place.
  EXPECT_NE(md->enumFieldList()->getFirst()->anchor(), md->enumFieldList()->getLast()->anchor()) << anchors;
  // Widget's own members are the enum and the classic value only.
  MemberNameInfoSDict *all = w->memberNameInfoSDict();
  ASSERT_TRUE(all != 0);
  EXPECT_EQ(1u, all->find("Red")->count());
  EXPECT_TRUE(all->find("Green") == 0);
}

TEST_F(EnumPassTest, ClassicValuesJoinTheEnumOfTheirOwnNamespace)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *f = new Entry;
  // N::E and M::E both have a value A. Each enum must pick up the A of its own namespace, so M::E
  // ends up with "A" and not with N's values.
  enumeration(entry(f, Entry::NAMESPACE_SEC, "N"), "N::E", {"A", "B"}, TRUE);
  enumeration(entry(f, Entry::NAMESPACE_SEC, "M"), "M::E", {"A"}, TRUE);
  enumeration(f, "G", {"X"}, TRUE);
  parsed(fd, f);
  runEnumSteps();
  NamespaceDef *n = Lumenta::namespaceSDict->find("N");
  NamespaceDef *m = Lumenta::namespaceSDict->find("M");
  EXPECT_EQ("A B", values(enumIn(Lumenta::functionNameSDict, "E", n)));
  EXPECT_EQ("A", values(enumIn(Lumenta::functionNameSDict, "E", m)));
  MemberDef *g = enumIn(Lumenta::functionNameSDict, "G", Lumenta::globalScope);
  EXPECT_EQ("X", values(g));
  EXPECT_EQ(fd, g->getFileDef());
  EXPECT_EQ("N::E", str(enumIn(Lumenta::functionNameSDict, "E", n)->definition()));
}

TEST_F(EnumPassTest, EnumBlocksDocumentTheirEnumOrWarn)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *f = new Entry;
  enumeration(entry(f, Entry::CLASS_SEC, "Widget"), "Widget::Color", {"Red"}, TRUE);
  Entry *block = entry(f, Entry::ENUMDOC_SEC, "Widget::Color", "/p/doc.txt", 2);
  block->doc = "The colours.";
  Entry *stray = entry(f, Entry::ENUMDOC_SEC, "E", "/p/doc.txt", 8);
  stray->doc = "Nothing has it.";
  entry(f, Entry::ENUMDOC_SEC, "@3", "/p/doc.txt", 9)->doc = "anonymous: ignored";
  parsed(fd, f);
  // The whole output is compared, so the block for E gives the one warning, and neither the
  // matched block nor the one named "@3" adds another.
  std::string warnings = warningsOf([&] { runEnumSteps(); });
  MemberDef *md = enumIn(Lumenta::memberNameSDict, "Color", Lumenta::classSDict->find("Widget"));
  ASSERT_TRUE(md != 0);
  EXPECT_EQ("The colours.", str(md->documentation()));
  EXPECT_EQ("/p/doc.txt:8: Warning: Documentation for undefined enum `E' found.\n", warnings);
}

} // namespace
