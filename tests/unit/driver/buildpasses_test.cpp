// A small project through the whole table of building passes: the model
// that comes out (class order, members and their kinds, bases,
// reimplementations, enumeration values).
#include "driver/pass_fixture.h"

#include "driver/passes.h"
#include "model/arguments.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "translator/language.h"

namespace
{

// Hands a hand-made entry tree to runBuildingPasses and reads the resulting model from the global
// dictionaries. method() prepares function entries, runAllPasses() gives the tree and the store
// away and returns what the passes print, and kinds() turns the own members of a class into one
// string. The tree is registered with parsed() first. Entries must not be touched after
// runAllPasses(), so the checks use the model alone.
class BuildPassesTest : public PassFixture
{
protected:
  static Entry *method(Entry *cls, const char *type, const char *name, const char *args, Specifier virt)
  {
    Entry *f = entry(cls, Entry::FUNCTION_SEC, name);
    f->type = type;
    f->args = args;
    // Keeps a list the entry already has; stringToArgumentList needs an existing one to fill.
    if (f->argList == 0) f->argList = new ArgumentList;
    stringToArgumentList(args, f->argList);
    f->virt = virt;
    f->proto = TRUE;
    return f;
  }

  // Runs every pass; the passes free the tree and the store.
  std::string runAllPasses()
  {
    EntryNav *rootNav = stored();
    // The fixture lets go of the tree here and of the store in the next line, so that it does not
    // free them a second time.
    m_rootNav = 0;
    g_storage = m_storage.release();
    Lumenta::entryDBFileName = m_dir.file("entries.tmp").c_str();
    setTranslator("English"); // freed with the registries
    return outputOf([&] { runBuildingPasses(rootNav); });
  }

  // Gives name and kind of each own member with a blank after it, in dictionary order, such as
  // "area:func radius:var ".
  static std::string kinds(ClassDef *cd)
  {
    std::string s;
    MemberNameInfoSDict::Iterator it(*cd->memberNameInfoSDict());
    for (MemberNameInfo *mni; (mni = it.current()); ++it)
    {
      MemberNameInfoIterator mii(*mni);
      for (MemberInfo *mi; (mi = mii.current()); ++mii)
      {
        MemberDef *md = mi->memberDef;
        if (md->getClassDef() != cd) continue; // inherited
        s += str(md->name()) + (md->isFunction()    ? ":func "
                                : md->isVariable()  ? ":var "
                                : md->isEnumerate() ? ":enum "
                                                    : ":other ");
      }
    }
    return s;
  }
};

TEST_F(BuildPassesTest, SmallProjectModel)
{
  FileDef *fd = inputFile("/p/shapes.h");
  Entry *f = new Entry;
  Entry *ns = entry(f, Entry::NAMESPACE_SEC, "geo");
  Entry *shape = entry(ns, Entry::CLASS_SEC, "geo::Shape");
  shape->brief = "A shape.";
  method(shape, "double", "area", "()", Pure)->brief = "The area.";
  Entry *color = entry(shape, Entry::ENUM_SEC, "geo::Shape::Color");
  color->spec = Entry::Strong;
  // Both entries carry the type "@" and have to turn up as the two values of Color at the end.
  for (const char *v : {"Red", "Blue"}) entry(color, Entry::VARIABLE_SEC, v)->type = "@";
  Entry *circle = entry(ns, Entry::CLASS_SEC, "geo::Circle");
  circle->brief = "A circle.";
  // The base is given as plain "Shape", so the passes have to look it up from within geo to reach
  // geo::Shape.
  circle->extends->append(new BaseInfo("Shape", Public, Normal));
  // No brief is set here, so the text found on this member at the end has to come from the area of
  // geo::Shape.
  method(circle, "double", "area", "()", Normal);
  entry(circle, Entry::VARIABLE_SEC, "radius")->type = "double";
  parsed(fd, f);
  std::string out = runAllPasses();

  EXPECT_NE(std::string::npos, out.find("Computing member relations...\n"));
  EXPECT_EQ("geo::Circle geo::Shape", names(Lumenta::classSDict)); // sorted half way
  ClassDef *s = Lumenta::classSDict->find("geo::Shape");
  ClassDef *c = Lumenta::classSDict->find("geo::Circle");
  EXPECT_EQ("geo", outerName(c));
  ASSERT_TRUE(c->baseClasses() != 0);
  EXPECT_EQ(s, c->baseClasses()->getFirst()->classDef);
  EXPECT_EQ("area:func radius:var ", kinds(c));
  EXPECT_EQ("area:func Color:enum ", kinds(s));
  MemberDef *circleArea = 0, *shapeArea = 0;
  MemberNameIterator mni(*Lumenta::memberNameSDict->find("area"));
  // Both classes have a member named area under this one name. The owner decides which variable is
  // set: geo::Circle fills circleArea, any other class shapeArea.
  for (MemberDef *md; (md = mni.current()); ++mni) (md->getClassDef() == c ? circleArea : shapeArea) = md;
  ASSERT_TRUE(circleArea && shapeArea);
  EXPECT_EQ(shapeArea, circleArea->reimplements());
  EXPECT_EQ("The area.", str(circleArea->briefDescription())); // INHERIT_DOCS is on by default
  MemberName *colors = Lumenta::memberNameSDict->find("Color");
  ASSERT_TRUE(colors != 0);
  MemberList *values = colors->getFirst()->enumFieldList();
  ASSERT_TRUE(values != 0);
  EXPECT_EQ(2u, values->count());
}

} // namespace
