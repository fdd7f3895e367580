// Documentation blocks and out-of-class definitions finding their members.
#include "driver/pass_fixture.h"

#include "driver/classpasses.h"
#include "driver/docpasses.h"
#include "driver/findmember.h"
#include "driver/functionpasses.h"
#include "driver/namespacepasses.h"
#include "model/arguments.h"
#include "model/memberdef.h"
#include "model/membername.h"

namespace
{

// Checks that documentation blocks and definitions written outside a class reach the right member,
// or produce the right warning. Most tests fill two entry trees, one for the header /p/a.h with
// the declarations and one for /p/a.cpp with the definitions. runMemberSteps hands both to the
// fixture, runs the passes in order and returns the warnings. The tests then read documentation,
// body lines and groups from the members in the Lumenta dictionaries.
class FindMemberTest : public PassFixture
{
protected:
  // Sets the arguments twice, as text and as a parsed list, so that both forms describe the same
  // signature. The entry is placed in /p/a.cpp; callers that want a declaration in the header have
  // to move it.
  static Entry *function(Entry *parent, int section, const char *type, const char *name, const char *args, int line = 1)
  {
    Entry *e = entry(parent, section, name, "/p/a.cpp", line);
    e->type = type;
    e->args = args;
    if (e->argList == 0) e->argList = new ArgumentList;
    stringToArgumentList(args, e->argList);
    return e;
  }

  // Declares one void f per argument string, as prototypes inside the class.
  static Entry *classA(Entry *file, std::initializer_list<const char *> argsOfF, const char *name = "A")
  {
    Entry *a = entry(file, Entry::CLASS_SEC, name, "/p/a.h");
    for (const char *args : argsOfF)
    {
      Entry *f = function(a, Entry::FUNCTION_SEC, "void", "f", args);
      f->fileName = "/p/a.h";
      f->proto = TRUE;
    }
    return a;
  }

  // The header is handed over before the source, so declarations come before definitions. Blocks
  // are matched once the class members exist, and the two transfers come last because they pass on
  // documentation that the matching has set.
  std::string runMemberSteps(FileDef *h, Entry *hr, FileDef *src, Entry *cr)
  {
    parsed(h, hr);
    parsed(src, cr);
    return warningsOf([&] {
      EntryNav *rootNav = stored();
      buildNamespaceList(rootNav);
      buildClassList(rootNav);
      resolveClassNestingRelations();
      buildFunctionList(rootNav);
      findMemberDocumentation(rootNav);
      transferRelatedFunctionDocumentation();
      transferFunctionDocumentation();
    });
  }

  // Writes each f as its arguments, "=", its documentation and a blank, in the order of the
  // dictionary. An undocumented overload is still listed: "(double a)= ".
  static std::string docsOfF()
  {
    std::string s;
    MemberName *mn = Lumenta::memberNameSDict->find("f");
    if (mn == 0) return s;
    MemberNameIterator mni(*mn);
    for (MemberDef *md; (md = mni.current()); ++mni) s += str(md->argsString()) + "=" + str(md->documentation()) + " ";
    return s;
  }
};

TEST_F(FindMemberTest, DefinitionFindsItsOverload)
{
  FileDef *h = inputFile("/p/a.h");
  FileDef *src = inputFile("/p/a.cpp");
  Entry *hr = new Entry, *cr = new Entry;
  classA(hr, {"(int a)", "(double a)"});
  Entry *def = function(cr, Entry::FUNCTION_SEC, "void", "A::f", "(int a)", 7);
  def->doc = "The int one.";
  def->bodyLine = 7;
  def->endBodyLine = 9;
  std::string warnings = runMemberSteps(h, hr, src, cr);
  EXPECT_EQ("", warnings);
  EXPECT_EQ("(int a)=The int one. (double a)= ", docsOfF());
  MemberDef *f = Lumenta::memberNameSDict->find("f")->getFirst();
  EXPECT_EQ(7, f->getStartBodyLine());
  EXPECT_EQ("void A::f", str(f->definition()));
}

TEST_F(FindMemberTest, NoMatchingDeclaration)
{
  const struct
  {
    bool strict;
    std::initializer_list<const char *> declared;
    const char *expectedDocs;
    const char *warning; // "" for none
  } cases[] = {
      // The only declaration takes it unless matching is strict.
      {false, {"(int a)"}, "(int a)=Mismatch. ", ""},
      {true,
       {"(int a)"},
       "(int a)= ",
       "/p/a.cpp:7: Warning: no matching class member found for \n  void A::f(char c)\n"
       "Possible candidates:\n  void A::f(int a)\n"},
      // With two candidates nothing is exact: a warning lists both.
      {false, {"(int a)", "(long a)"}, "(int a)= (long a)= ", "  void A::f(int a)\n  void A::f(long a)\n"},
  };
  for (const auto &c : cases)
  {
    // Each case needs empty dictionaries, so the fixture is torn down and set up again within the
    // test. The framework's own SetUp and TearDown still frame the whole loop.
    TearDown();
    SetUp();
    // Set after SetUp, so that it applies to the configuration this case runs with.
    Config_getBool("STRICT_PROTO_MATCHING") = c.strict;
    Config::optionsChanged();
    FileDef *h = inputFile("/p/a.h");
    FileDef *src = inputFile("/p/a.cpp");
    Entry *hr = new Entry, *cr = new Entry;
    classA(hr, c.declared);
    // The char argument fits none of the declared overloads in the table, so which member gets the
    // text depends on the number of candidates and on strictness alone.
    function(cr, Entry::FUNCTION_SEC, "void", "A::f", "(char c)", 7)->doc = "Mismatch.";
    std::string warnings = runMemberSteps(h, hr, src, cr);
    EXPECT_EQ(c.expectedDocs, docsOfF()) << c.strict;
    if (*c.warning == 0)
    {
      EXPECT_EQ("", warnings);
    }
    else
    {
      EXPECT_NE(std::string::npos, warnings.find(c.warning)) << warnings;
    }
  }
}

// Many overloads of one name in two classes: each definition finds its
// own class's overload, and one that matches none is reported as matching
// no member uniquely, the other class's overloads counted.
TEST_F(FindMemberTest, OverloadsOfOneNameInTwoClasses)
{
  FileDef *h = inputFile("/p/a.h");
  FileDef *src = inputFile("/p/a.cpp");
  Entry *hr = new Entry, *cr = new Entry;
  std::initializer_list<const char *> overloads = {"(int a)",   "(long a)", "(short a)",    "(char a)", "(float a)",
                                                   "(double a)", "(bool a)", "(unsigned a)", "(int *a)"};
  classA(hr, overloads, "A");
  classA(hr, overloads, "B");
  // The parameter is called d here and a in the declarations. The match is made on the type, so
  // the difference in names does not matter.
  function(cr, Entry::FUNCTION_SEC, "void", "B::f", "(double d)", 5)->doc = "B's double.";
  function(cr, Entry::FUNCTION_SEC, "void", "A::f", "(double d)", 6)->doc = "A's double.";
  function(cr, Entry::FUNCTION_SEC, "void", "A::f", "(bool b)", 7)->doc = "A's bool.";
  function(cr, Entry::FUNCTION_SEC, "void", "A::f", "(void *p)", 8)->doc = "Nobody's.";
  std::string warnings = runMemberSteps(h, hr, src, cr);
  std::string docs;
  MemberNameIterator mni(*Lumenta::memberNameSDict->find("f"));
  // Walks the members in the order they were declared, class A before class B. The expected text
  // therefore starts with A's members although the definition for B comes first in the source.
  for (MemberDef *md; (md = mni.current()); ++mni)
  {
    if (!md->documentation().isEmpty())
      docs += str(md->getClassDef()->name()) + str(md->argsString()) + "=" + str(md->documentation()) + " ";
  }
  EXPECT_EQ("A(double a)=A's double. A(bool a)=A's bool. B(double a)=B's double. ", docs);
  EXPECT_NE(std::string::npos,
            warnings.find("/p/a.cpp:8: Warning: no uniquely matching class member found for \n  void A::f(void *p)\n"
                          "Possible candidates:\n  void A::f(int a)' at line 1 of file /p/a.h\n"))
      << warnings;
  // The overloads of B influence the wording of the warning but are not offered as candidates for
  // A::f.
  EXPECT_EQ(std::string::npos, warnings.find("B::f(")) << warnings;
}

TEST_F(FindMemberTest, DocumentedButUndeclaredAndMemberGroups)
{
  FileDef *h = inputFile("/p/a.h");
  FileDef *src = inputFile("/p/a.cpp");
  Entry *hr = new Entry, *cr = new Entry;
  Entry *a = classA(hr, {"(int a)"});
  // The declaration is in group 3 and the block below in group 5. The member keeps group 3 and a
  // warning is given, yet the text of the block is still used.
  a->children()->getFirst()->mGrpId = 3;
  function(cr, Entry::MEMBERDOC_SEC, "", "g", "()", 4)->doc = "Nobody declared me.";
  Entry *grouped = function(cr, Entry::MEMBERDOC_SEC, "", "A::f", "(int a)", 5);
  grouped->doc = "Grouped again.";
  grouped->mGrpId = 5;
  std::string warnings = runMemberSteps(h, hr, src, cr);
  EXPECT_NE(std::string::npos,
            warnings.find("/p/a.cpp:4: Warning: documented symbol `g' was not declared or defined.\n"))
      << warnings;
  EXPECT_NE(std::string::npos,
            warnings.find("/p/a.cpp:5: Warning: member f belongs to two different groups. The second one found "
                          "here will be ignored.\n"))
      << warnings;
  EXPECT_EQ(3, Lumenta::memberNameSDict->find("f")->getFirst()->getMemberGroupId());
  EXPECT_EQ("(int a)=Grouped again. ", docsOfF());
}

TEST_F(FindMemberTest, RelatesAlsoIsBothAGlobalAndARelatedMember)
{
  FileDef *h = inputFile("/p/a.h");
  FileDef *src = inputFile("/p/a.cpp");
  Entry *hr = new Entry, *cr = new Entry;
  entry(hr, Entry::CLASS_SEC, "A", "/p/a.h")->brief = "A.";
  Entry *fn = function(cr, Entry::FUNCTION_SEC, "void", "h", "()", 3);
  fn->relates = "A";
  // Asks for the function to be both: a global function filed in functionNameSDict and a related
  // member of A filed in memberNameSDict. Both point to A through relatedAlso.
  fn->relatesType = Duplicate;
  fn->doc = "Also A's.";
  std::string warnings = runMemberSteps(h, hr, src, cr);
  EXPECT_EQ("", warnings);
  ClassDef *a = Lumenta::classSDict->find("A");
  MemberDef *related = Lumenta::memberNameSDict->find("h")->getFirst();
  MemberDef *global = Lumenta::functionNameSDict->find("h")->getFirst();
  EXPECT_TRUE(related->isRelated());
  EXPECT_EQ(a, related->relatedAlso());
  EXPECT_EQ(a, global->relatedAlso());
  EXPECT_EQ("Also A's.", str(global->documentation()));
  // The global side must stay a single member; the related one is not filed there a second time.
  EXPECT_EQ(1u, Lumenta::functionNameSDict->find("h")->count());
}

// The member pass reads a define's record again only where the define pass
// saw it relate to a class.
TEST_F(FindMemberTest, OnlyADefineThatRelatesToAClassBecomesItsMember)
{
  FileDef *h = inputFile("/p/a.h");
  Entry *hr = new Entry;
  entry(hr, Entry::CLASS_SEC, "A", "/p/a.h")->brief = "A.";
  // The two defines have the same arguments and text, and differ just in that REL relates to class
  // A.
  for (const char *name : {"REL", "PLAIN"})
  {
    Entry *d = entry(hr, Entry::DEFINE_SEC, name, "/p/a.h", 5);
    d->args = "(x)";
    d->doc = "Doc.";
    if (std::string(name) == "REL") d->relates = "A";
  }
  parsed(h, hr);
  EntryNav *rootNav = stored();
  buildClassList(rootNav);
  // This pass has to run first, since it notes which defines relate to a class. Its warnings about
  // unknown defines are expected here and dropped.
  warningsOf([&] { findDefineDocumentation(rootNav); }); // no define members: both are unknown there
  std::string warnings = warningsOf([&] { findMemberDocumentation(rootNav); });
  MemberName *rel = Lumenta::memberNameSDict->find("REL");
  ASSERT_NE(nullptr, rel);
  EXPECT_TRUE(rel->getFirst()->isRelated());
  EXPECT_EQ(Lumenta::classSDict->find("A"), rel->getFirst()->getClassDef());
  EXPECT_EQ(nullptr, Lumenta::memberNameSDict->find("PLAIN"));
  EXPECT_EQ("", warnings);
}

TEST_F(FindMemberTest, TemplateParametersOfADefinitionAreMatchedByPosition)
{
  // Gives an entry one template header with one class parameter. The list of headers owns the
  // argument lists put in it.
  auto templateHeader = [](Entry *e, const char *param) {
    e->tArgLists = new QList<ArgumentList>;
    e->tArgLists->setAutoDelete(TRUE);
    ArgumentList *al = new ArgumentList;
    Argument *a = new Argument;
    a->type = "class";
    a->name = param;
    al->append(a);
    e->tArgLists->append(al);
  };
  FileDef *h = inputFile("/p/a.h");
  FileDef *src = inputFile("/p/a.cpp");
  Entry *hr = new Entry, *cr = new Entry;
  Entry *a = entry(hr, Entry::CLASS_SEC, "A", "/p/a.h");
  templateHeader(a, "T");
  function(a, Entry::FUNCTION_SEC, "void", "g", "(T a)")->proto = TRUE;
  // The class is declared with T and the definition spells it U. Being the first parameter of
  // their headers, the two are treated as the same, so (U a) matches (T a).
  Entry *def = function(cr, Entry::FUNCTION_SEC, "void", "A<U>::g", "(U a)", 7);
  templateHeader(def, "U");
  def->doc = "Defined with U.";
  std::string warnings = runMemberSteps(h, hr, src, cr);
  EXPECT_EQ("", warnings);
  MemberDef *g = Lumenta::memberNameSDict->find("g")->getFirst();
  EXPECT_EQ("Defined with U.", str(g->documentation()));
  EXPECT_EQ("U", str(g->argumentList()->getFirst()->type)); // the declaration's T rewritten
}

} // namespace
