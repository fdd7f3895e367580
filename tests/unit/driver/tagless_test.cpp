// Instance classes for fields of untagged struct types: their names, where
// they hang, what they copy and the fields that point at them.
#include "driver/pass_fixture.h"

#include "driver/tagless.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/namespacedef.h"

namespace
{

// Builds classes and fields by hand, in the state the earlier passes would leave them, and then
// runs findTagLessClasses() over the class dictionary. The classes are registered there, while the
// fields made by field() belong to m_fields.
class TagLessTest : public PassFixture
{
protected:
  void TearDown() override
  {
    // The members made by the pass go first, then the fixture's own fields, and only then does the
    // base teardown take down the registries and the configuration.
    freeTagLessMembers();
    m_fields.clear();
    PassFixture::TearDown();
  }
  // The name must be fully qualified, since it is also the dictionary key. A class in the global
  // scope gets its outer scope set but is not entered as an inner compound.
  ClassDef *addClass(const char *name, Definition *outer)
  {
    ClassDef *cd = new ClassDef("/p/a.h", 1, 1, name, ClassDef::Struct);
    cd->setOuterScope(outer);
    if (outer != Lumenta::globalScope) outer->addInnerCompound(cd);
    Lumenta::classSDict->append(name, cd);
    return cd;
  }
  // The link from a field to its untagged struct is only the type text, so that text must hold the
  // full class name, as in "struct ns::C::@0".
  MemberDef *field(ClassDef *cd, const char *type, const char *name, Protection prot = Public)
  {
    MemberDef *md =
        new MemberDef("/p/a.h", 2, 1, type, name, "", "", prot, Normal, FALSE, Member, MemberType_Variable, 0, 0);
    md->setMemberClass(cd);
    cd->insertMember(md);
    m_fields.emplace_back(md);
    return md;
  }
  static std::string fieldNames(const ClassDef *cd)
  {
    std::string s;
    // Reads the list of public data members alone, and a class without such a list gives "".
    MemberList *ml = cd->getMemberList(MemberListType_pubAttribs);
    if (ml == 0) return s;
    MemberListIterator it(*ml);
    for (MemberDef *md; (md = it.current()); ++it) s += str(md->name()) + ":" + md->typeString() + ";";
    return s;
  }
  static std::string tagged(const ClassDef *cd)
  {
    std::string s;
    if (cd->taggedInnerClasses() == 0) return s;
    QListIterator<ClassDef> it(*cd->taggedInnerClasses());
    for (ClassDef *c; (c = it.current()); ++it) s += str(c->name()) + ";";
    return s;
  }

  std::vector<std::unique_ptr<MemberDef>> m_fields;
};

TEST_F(TagLessTest, FieldsOfUntaggedTypesGetInstanceClasses)
{
  NamespaceDef *ns = new NamespaceDef("/p/a.h", 1, 1, "ns");
  ns->setOuterScope(Lumenta::globalScope);
  Lumenta::namespaceSDict->append("ns", ns);
  ClassDef *c = addClass("ns::C", ns);
  ClassDef *anon = addClass("ns::C::@0", c);
  anon->setBriefDescription("The anonymous one.", "/p/a.h", 3);
  MemberDef *s = field(c, "struct ns::C::@0", "s");
  // A field whose own name is generated has no usable name for its instance, which is expected as
  // "ns::C.__unnamed__".
  field(c, "struct ns::C::@0", "@1");
  ClassDef *deeper = addClass("ns::C::@0::@2", anon);
  field(anon, "int", "x");
  field(anon, "int", "hidden", Private);
  field(anon, "union ns::C::@0::@2", "t");
  field(deeper, "char", "y");
  addClass("ns::C::@3", c); // no field uses it
  ClassDef *d = addClass("ns::C::D", c);
  ClassDef *danon = addClass("ns::C::D::@4", d);
  field(d, "struct ns::C::D::@4", "x");
  field(danon, "long", "z");

  findTagLessClasses();

  // Instance names join the class name and the field name with a dot, level by level: field s of
  // ns::C gives "ns::C.s", and field t inside it gives "ns::C.s.t". Nested instances keep the
  // outer scope of their root class, so "ns::C.s.t" hangs in ns, while D is a root itself and
  // passes on its own outer scope, ns::C.
  const struct
  {
    const char *name;
    const char *fields;
    const char *copies;
    Definition *outer; // the root class's outer scope
  } expected[] = {
      {"ns::C.s", "x:int;t:union ns::C::@0::@2;", "ns::C::@0", ns},
      {"ns::C.s.t", "y:char;", "ns::C::@0::@2", ns},
      {"ns::C.__unnamed__", "x:int;t:union ns::C::@0::@2;", "ns::C::@0", ns},
      {"ns::C::D.x", "z:long;", "ns::C::D::@4", c},
  };
  for (const auto &e : expected)
  {
    SCOPED_TRACE(e.name);
    ClassDef *icd = Lumenta::classSDict->find(e.name);
    ASSERT_TRUE(icd);
    EXPECT_EQ(fieldNames(icd), e.fields); // public data members only
    EXPECT_EQ(str(icd->tagLessReference()->name()), e.copies);
    EXPECT_EQ(icd->getOuterScope(), e.outer);
  }
  EXPECT_EQ(str(Lumenta::classSDict->find("ns::C.s")->briefDescription()), "The anonymous one.");
  EXPECT_EQ(tagged(c), "ns::C.s;ns::C.__unnamed__;");
  EXPECT_EQ(tagged(Lumenta::classSDict->find("ns::C.s")), "ns::C.s.t;");
  EXPECT_EQ(tagged(d), "ns::C::D.x;");
  // The original field is changed too: it now points at its instance class, and its accessor type
  // names that class instead of the untagged one.
  EXPECT_EQ(s->accessorClass(), Lumenta::classSDict->find("ns::C.s"));
  EXPECT_EQ(std::string(s->accessorType()), "struct ns::C.s");
  EXPECT_FALSE(Lumenta::classSDict->find("ns::C.@3"));
  // Nested named classes are roots of their own and come first.
  EXPECT_LT(Lumenta::classSDict->findAt("ns::C::D.x"), Lumenta::classSDict->findAt("ns::C.s"));
}

} // namespace
