// Class relations: how a base name resolves, template instances, usage
// links, placeholders for unknown names and the undocumented-class warning.
#include "driver/pass_fixture.h"

#include "driver/classpasses.h"
#include "driver/entrywalk.h"
#include "driver/functionpasses.h"
#include "driver/namespacepasses.h"
#include "driver/relationpasses.h"
#include "driver/variablepasses.h"
#include "model/arguments.h"
#include "model/memberdef.h"

namespace
{

class RelationPassTest : public PassFixture
{
protected:
  static Entry *klass(Entry *parent, const char *name, std::initializer_list<const char *> bases,
                      const char *templateParam = 0)
  {
    Entry *e = entry(parent, Entry::CLASS_SEC, name);
    for (const char *b : bases) e->extends->append(new BaseInfo(b, Public, Normal));
    if (templateParam)
    {
      e->tArgLists = new QList<ArgumentList>;
      e->tArgLists->setAutoDelete(TRUE);
      ArgumentList *al = new ArgumentList;
      Argument *a = new Argument;
      a->type = "class";
      a->name = templateParam;
      al->append(a);
      e->tArgLists->append(al);
    }
    e->brief = "Documented.";
    return e;
  }

  std::string runRelationSteps()
  {
    return warningsOf([&] {
      EntryNav *rootNav = stored();
      buildNamespaceList(rootNav);
      buildClassList(rootNav);
      resolveClassNestingRelations();
      buildVarList(rootNav);
      buildFunctionList(rootNav);
      findClassEntries(rootNav);
      findInheritedTemplateInstances();
      findUsedTemplateInstances();
      computeTemplateClassRelations();
      computeClassRelations();
      g_classEntries.clear();
    });
  }

  static std::string bases(const char *name)
  {
    ClassDef *cd = Lumenta::classSDict->find(name);
    if (cd == 0) return "<no class>";
    std::string s;
    if (cd->baseClasses() == 0) return s;
    QListIterator<BaseClassDef> it(*cd->baseClasses());
    for (BaseClassDef *b; (b = it.current()); ++it) s += (s.empty() ? "" : " ") + str(b->classDef->name());
    return s;
  }

  static int subCount(const char *name)
  {
    ClassDef *cd = Lumenta::classSDict->find(name);
    return cd && cd->subClasses() ? (int)cd->subClasses()->count() : 0;
  }
};

TEST_F(RelationPassTest, EndOfTemplate)
{
  const struct
  {
    const char *text;
    int start;
    int expected;
  } cases[] = {
      {"A<B<C> >", 2, 8}, {"A<B<C>>", 2, -1}, // ">>" reads as a shift
      {"A<(x>y)>", 2, 8}, {"A<'>'>", 2, 6},   {"A<\">\">", 2, 6}, {"A<int> x", 2, 6}, {"A<", 2, -1}, {"A<int>", 9, -1},
  };
  for (const auto &c : cases) EXPECT_EQ(c.expected, findEndOfTemplate(c.text, c.start)) << c.text;
}

TEST_F(RelationPassTest, BaseNamesResolveFromTheInnermostScope)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *f = new Entry;
  klass(f, "A", {});
  Entry *n = entry(f, Entry::NAMESPACE_SEC, "N");
  klass(n, "N::A", {"A"});   // names itself: no relation
  klass(n, "N::B", {"A"});   // the longest prefix first: N::A
  klass(n, "N::C", {"::A"}); // only the global A
  klass(f, "D", {"Foo"});    // undocumented: a placeholder
  parsed(fd, f);
  std::string warnings = runRelationSteps();
  EXPECT_EQ("", bases("N::A"));
  EXPECT_EQ("N::A", bases("N::B"));
  EXPECT_EQ("A", bases("N::C"));
  EXPECT_EQ("Foo", bases("D"));
  EXPECT_EQ(1, subCount("Foo"));
  EXPECT_NE(std::string::npos,
            warnings.find("Detected potential recursive class relation between class N::A and base class N::A!"))
      << warnings;
}

TEST_F(RelationPassTest, TemplateBaseMakesOneInstance)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *f = new Entry;
  Entry *base = klass(f, "Base", {}, "T");
  Entry *member = entry(base, Entry::VARIABLE_SEC, "value");
  member->type = "T";
  klass(f, "D", {"Base<int>"});
  klass(f, "E", {"Base<int>"});
  parsed(fd, f);
  runRelationSteps();
  // (Instances are named in the normalised spelling.)
  EXPECT_EQ("Base D E Base< int >", names(Lumenta::classSDict));
  EXPECT_EQ("Base< int >", bases("D"));
  EXPECT_EQ("Base< int >", bases("E"));
  // The template's member of type T uses the hidden placeholder T.
  ClassDef *t = Lumenta::hiddenClasses->find("T");
  ASSERT_TRUE(t != 0);
  EXPECT_TRUE(t->isTemplateArgument());
}

TEST_F(RelationPassTest, InstanceTakesTheBasesOfItsTemplateOnly)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *f = new Entry;
  klass(f, "Root", {});
  klass(f, "Plain", {}, "T"); // a template without bases: its instance has none
  klass(f, "Base", {"Root"}, "T");
  klass(f, "D", {"Base<int>", "Plain<int>"});
  parsed(fd, f);
  runRelationSteps();
  EXPECT_EQ("Base< int > Plain< int >", bases("D"));
  EXPECT_EQ("Root", bases("Base< int >"));
  EXPECT_EQ("", bases("Plain< int >"));
  EXPECT_EQ(2, subCount("Root")); // the template and its instance
}

TEST_F(RelationPassTest, RecursionThatASpecializationEndsIsNoCycle)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *f = new Entry;
  klass(f, "tag", {"tag<N-1>"}, "N");
  klass(f, "tag<0>", {});
  klass(f, "end", {"end<N-1>"}, "N");
  klass(f, "endx<0>", {}); // another template's specialisation
  parsed(fd, f);
  std::string warnings = runRelationSteps();
  EXPECT_EQ(std::string::npos, warnings.find("between class tag ")) << warnings;
  EXPECT_NE(std::string::npos, warnings.find("between class end and base class end<N-1>!")) << warnings;
}

TEST_F(RelationPassTest, MutuallyRecursiveTemplateBasesStop)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *f = new Entry;
  klass(f, "A", {"B<A<T> >"}, "T");
  klass(f, "B", {"A<B<T> >"}, "T");
  klass(f, "D", {"A<int>"});
  parsed(fd, f);
  std::string warnings = runRelationSteps();
  EXPECT_NE(std::string::npos, warnings.find("Template instances of ")) << warnings;
  EXPECT_NE(std::string::npos, warnings.find("nest more than 30 levels deep")) << warnings;
  EXPECT_EQ("A< int >", bases("D"));
  int instances = 0;
  ClassSDict::Iterator it(*Lumenta::classSDict);
  for (; it.current(); ++it)
    if (it.current()->templateMaster()) instances++;
  // One bounded chain each from the bases of A, B and D.
  EXPECT_GE(instances, k_maxTemplateInstanceDepth);
  EXPECT_LE(instances, 3 * (k_maxTemplateInstanceDepth + 1));
}

TEST_F(RelationPassTest, UndocumentedHeaderClassWarns)
{
  Config_getBool("WARN_IF_UNDOCUMENTED") = TRUE;
  Config_getBool("EXTRACT_LOCAL_CLASSES") = FALSE;
  Config::optionsChanged();
  FileDef *h = inputFile("/p/a.h");
  FileDef *c = inputFile("/p/a.cpp");
  Entry *hr = new Entry, *cr = new Entry;
  for (Entry *file : {hr, cr})
  {
    const char *path = file == hr ? "/p/a.h" : "/p/a.cpp";
    Entry *e = entry(file, Entry::CLASS_SEC, file == hr ? "InHeader" : "InSource", path, 3);
    Entry *v = entry(e, Entry::VARIABLE_SEC, "x", path, 4);
    v->type = "int";
  }
  parsed(h, hr);
  parsed(c, cr);
  std::string warnings = runRelationSteps();
  EXPECT_EQ("/p/a.h:3: Warning: Compound InHeader is not documented.\n", warnings);
}

// The class passes read each record once while a KeptEntries lives: the
// record stays loaded from one withEntry() to the next and is freed with
// the scope; a record loaded before the scope is its first reader's.
TEST_F(RelationPassTest, KeptRecordsAreReadOnceAndFreedWithTheirScope)
{
  Entry *file = new Entry;
  klass(file, "A", {"B"});
  klass(file, "B", {});
  parsed(inputFile("/p/a.h"), file);
  EntryNav *rootNav = stored();
  EntryNav *a = rootNav->children()->getFirst();
  EntryNav *b = rootNav->children()->getLast();
  loadEntryOrExit(b);
  Entry *bBefore = b->entry();
  auto recordOf = [](EntryNav *nav) {
    Entry *seen = 0;
    withEntry(nav, [&seen](EntryNav *, Entry *e) { seen = e; });
    return seen;
  };
  {
    KeptEntries kept;
    Entry *first = recordOf(a);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("A", std::string(first->name.data()));
    EXPECT_EQ(1u, first->extends->count());
    EXPECT_EQ(first, recordOf(a));
    EXPECT_EQ(first, a->entry());
    EXPECT_EQ(bBefore, recordOf(b));
  }
  EXPECT_EQ(nullptr, a->entry());
  EXPECT_EQ(bBefore, b->entry());
  b->releaseEntry();
  // without one, each reading is fresh and freed after it
  EXPECT_NE(nullptr, recordOf(a));
  EXPECT_EQ(nullptr, a->entry());
}

// A documentation block stands for a class entry when it names bases; the
// record read to find out stays loaded for the class passes only then.
TEST_F(RelationPassTest, DocumentationBlocksAreClassEntriesWhenTheyNameBases)
{
  Entry *file = new Entry;
  entry(file, Entry::CLASSDOC_SEC, "D")->extends->append(new BaseInfo("B", Public, Normal));
  entry(file, Entry::CLASSDOC_SEC, "E");
  parsed(inputFile("/p/a.h"), file);
  EntryNav *rootNav = stored();
  EntryNav *d = rootNav->children()->getFirst();
  EntryNav *e = rootNav->children()->getLast();
  {
    KeptEntries kept;
    findClassEntries(rootNav);
    EXPECT_EQ(d, g_classEntries.find("D"));
    EXPECT_EQ(nullptr, g_classEntries.find("E"));
    EXPECT_NE(nullptr, d->entry());
    EXPECT_EQ(nullptr, e->entry());
    g_classEntries.clear();
  }
  EXPECT_EQ(nullptr, d->entry());
}

} // namespace
