// Variables and typedefs: which entries become variables, how their type,
// name and args are split, and when two entries are one variable.
#include "driver/pass_fixture.h"

#include "driver/classpasses.h"
#include "driver/functionpasses.h"
#include "driver/namespacepasses.h"
#include "driver/variablepasses.h"
#include "model/arguments.h"
#include "model/memberdef.h"
#include "model/membername.h"

namespace
{

// Each test builds an Entry tree by hand, hands it to the fixture as a parsed file, runs the
// passes and compares the members left in the global dictionaries with a one-line text. The passes
// therefore see exactly the type, name and args split that a test spells out.
class VariablePassTest : public PassFixture
{
protected:
  // Returns the new entry so that a case can set further fields on it, such as stat, brief or
  // initializer; none of these is derived from the type text.
  static Entry *decl(Entry *parent, int section, const char *type, const char *name, const char *args,
                     const char *file = "/p/a.cpp")
  {
    Entry *e = entry(parent, section, name, file);
    e->type = type;
    e->args = args;
    // Only function entries get a parsed argument list. For a variable the args stay plain text,
    // so ")(int)" reaches the passes unsplit.
    if (section == Entry::FUNCTION_SEC)
    {
      if (e->argList == 0) e->argList = new ArgumentList;
      stringToArgumentList(args, e->argList);
    }
    return e;
  }

  // Call this after parsed(). Namespaces and classes come first so that later steps can find the
  // scopes and types that entries refer to. Functions come last: a function entry may turn out to
  // be a variable, and it must then not show up a second time as a function.
  void runVariableSteps()
  {
    EntryNav *rootNav = stored();
    buildNamespaceList(rootNav);
    buildClassList(rootNav);
    resolveClassNestingRelations();
    buildTypedefList(rootNav);
    buildVarList(rootNav);
    buildFunctionList(rootNav);
  }

  static const char *kindOf(MemberDef *md)
  {
    switch (md->memberType())
    {
      case MemberType_Variable: return "var";
      case MemberType_Typedef: return "typedef";
      case MemberType_Function: return "func";
      case MemberType_Friend: return "friend";
      default: return "other";
    }
  }

  // "kind type|name|args@scope" for every member, globals first.
  static std::string summary()
  {
    std::string s;
    // Globals and class members live in separate dictionaries, so the text is ordered by
    // dictionary first and not by declaration order across the two.
    for (MemberNameSDict *dict : {Lumenta::functionNameSDict, Lumenta::memberNameSDict})
    {
      MemberNameSDict::Iterator it(*dict);
      for (MemberName *mn; (mn = it.current()); ++it)
      {
        MemberNameIterator mni(*mn);
        for (MemberDef *md; (md = mni.current()); ++mni)
        {
          if (!s.empty()) s += "; ";
          s += std::string(kindOf(md)) + " " + str(md->typeString()) + "|" + str(md->name()) + "|" +
               str(md->argsString());
          // A member without a class gets no suffix, so a global int v with no args reads "var
          // int|v|".
          if (md->getClassDef()) s += "@" + str(md->getClassDef()->name());
        }
      }
    }
    return s;
  }
};

TEST_F(VariablePassTest, WhatBecomesAVariable)
{
  const struct
  {
    const char *what;
    // Fills the empty root entry of the case; the root stands for the file itself.
    std::function<void(Entry *file)> make;
    // The extension matters, since the same declaration is read differently in a source and in a
    // header. Entries carry their own file name, so a case that is not in /p/a.cpp has to pass it
    // to decl as well.
    const char *file;
    // The expected split can differ from the entry's. In the first case the type is empty, the
    // name is "int *" and the args are "(var[10])"; the result is type "int *", name "var" and
    // args "[10]".
    const char *expected;
  } cases[] = {
      {"redundant parentheses", [](Entry *f) { decl(f, Entry::VARIABLE_SEC, "", "int *", "(var[10])"); }, "/p/a.cpp",
       "var int *|var|[10]"},
      {"function pointer", [](Entry *f) { decl(f, Entry::VARIABLE_SEC, "void (*", "fp", ")(int)"); }, "/p/a.cpp",
       "var void(*|fp|)(int)"},
      {"array of function pointers",
       [](Entry *f) { decl(f, Entry::FUNCTION_SEC, "void (*fpa[3])", "", "(int)")->name = "fpa"; }, "/p/a.cpp",
       "var void(*fpa|fpa|[3])(int)"},
      {"a map of function pointers is a typedef",
       [](Entry *f) { decl(f, Entry::VARIABLE_SEC, "typedef std::map<int, void (*)(int)>", "M", ""); }, "/p/a.cpp",
       "typedef std::map< int, void(*)(int)>|M|"},
      {"constructor arguments in a C++ source",
       [](Entry *f) {
         // The class entry makes QString a known type, and the string literal cannot be a
         // parameter declaration, so the entry counts as an object built with arguments.
         entry(f, Entry::CLASS_SEC, "QString");
         decl(f, Entry::FUNCTION_SEC, "QString", "s", "(\"x\")");
       },
       "/p/a.cpp", "var QString|s|(\"x\")"},
      {"the same in a header is a function",
       [](Entry *f) {
         entry(f, Entry::CLASS_SEC, "QString");
         decl(f, Entry::FUNCTION_SEC, "QString", "s", "(\"x\")", "/p/a.h");
       },
       "/p/a.h", "func QString|s|(\"x\")"},
      {"an argument of a keyword type makes a function",
       [](Entry *f) {
         // Here the class is known too, but int can only name a parameter type, so the entry stays
         // a function.
         entry(f, Entry::CLASS_SEC, "QString");
         decl(f, Entry::FUNCTION_SEC, "QString", "f", "(int)");
       },
       "/p/a.cpp", "func QString|f|(int)"},
      {"a static member defined outside its class",
       [](Entry *f) {
         Entry *a = entry(f, Entry::CLASS_SEC, "A");
         decl(a, Entry::VARIABLE_SEC, "static int", "count", "");
         // The qualified definition adds no second member: the summary keeps one count in A, with
         // the type text of the declaration inside the class.
         decl(f, Entry::VARIABLE_SEC, "int", "A::count", "")->initializer = "= 0";
       },
       "/p/a.cpp", "var static int|count|@A"},
      {"extern declaration and definition",
       [](Entry *f) {
         // Both entries end up as one variable, which keeps the type text of the first, "extern
         // int".
         decl(f, Entry::VARIABLE_SEC, "extern int", "v", "")->explicitExternal = TRUE;
         decl(f, Entry::VARIABLE_SEC, "int", "v", "");
       },
       "/p/a.cpp", "var extern int|v|"},
  };
  for (const auto &c : cases)
  {
    // The framework calls SetUp and TearDown once per test, not per case. Without this pair the
    // members of earlier cases would still be in the dictionaries and appear in the next summary.
    TearDown();
    SetUp();
    FileDef *fd = inputFile(c.file);
    Entry *f = new Entry;
    c.make(f);
    parsed(fd, f);
    runVariableSteps();
    EXPECT_EQ(c.expected, summary()) << c.what;
  }
}

TEST_F(VariablePassTest, StaticsOfTwoFilesStayTwo)
{
  FileDef *a = inputFile("/p/a.cpp");
  FileDef *b = inputFile("/p/b.cpp");
  Entry *fa = new Entry, *fb = new Entry;
  // The flag is set by hand because decl does not read "static" out of the type. Name and type are
  // equal in both entries; only the files differ.
  decl(fa, Entry::VARIABLE_SEC, "static int", "v", "", "/p/a.cpp")->stat = TRUE;
  decl(fb, Entry::VARIABLE_SEC, "static int", "v", "", "/p/b.cpp")->stat = TRUE;
  parsed(a, fa);
  parsed(b, fb);
  runVariableSteps();
  EXPECT_EQ("var static int|v|; var static int|v|", summary());
}

TEST_F(VariablePassTest, TypedefHidingAStructRenamesIt)
{
  for (bool hides : {true, false})
  {
    TearDown();
    SetUp();
    // Set after SetUp, so that the value holds for this round whatever the fixture does while
    // starting.
    Config_getBool("TYPEDEF_HIDES_STRUCT") = hides;
    Config::optionsChanged();
    FileDef *fd = inputFile("/p/a.h");
    Entry *f = new Entry;
    entry(f, Entry::CLASS_SEC, "S_", "/p/a.h")->spec = Entry::Struct;
    // The brief text sits on the typedef, not on the struct, so finding it on the class below
    // shows that the documentation moved along with the name.
    decl(f, Entry::VARIABLE_SEC, "typedef struct S_", "S", "", "/p/a.h")->brief = "The S.";
    parsed(fd, f);
    runVariableSteps();
    // The lookup key stays "S_" in both rounds; only the display name changes.
    ClassDef *cd = Lumenta::classSDict->find("S_");
    EXPECT_EQ(hides ? "S" : "S_", str(cd->displayName())) << hides;
    // With hiding on, the typedef is absorbed by the struct and leaves no member behind, hence the
    // empty summary.
    EXPECT_EQ(hides ? "" : "typedef struct S_|S|", summary()) << hides;
    EXPECT_EQ(hides ? "The S." : "", str(cd->briefDescription())) << hides;
  }
}

// A member declared after the typedef that renamed its struct is written
// with the new name, whatever members of the struct came before it.
TEST_F(VariablePassTest, MembersAfterTheTypedefThatRenamesTheirStruct)
{
  Config_getBool("TYPEDEF_HIDES_STRUCT") = true;
  Config::optionsChanged();
  FileDef *fd = inputFile("/p/a.h");
  Entry *f = new Entry;
  Entry *s = entry(f, Entry::CLASS_SEC, "S_", "/p/a.h");
  s->spec = Entry::Struct;
  decl(s, Entry::VARIABLE_SEC, "typedef int", "T", "", "/p/a.h");
  decl(f, Entry::VARIABLE_SEC, "typedef struct S_", "S", "", "/p/a.h");
  // A second entry for the same struct, placed after the typedef, so that U is handled once the
  // struct has its new name while T was handled before.
  Entry *again = entry(f, Entry::CLASS_SEC, "S_", "/p/a.h", 20);
  again->spec = Entry::Struct;
  decl(again, Entry::VARIABLE_SEC, "typedef long", "U", "", "/p/a.h");
  parsed(fd, f);
  runVariableSteps();
  MemberName *t = Lumenta::memberNameSDict->find("T");
  MemberName *u = Lumenta::memberNameSDict->find("U");
  // Stops the test here if either name is absent, as both pointers are dereferenced next.
  ASSERT_TRUE(t && u);
  EXPECT_EQ("typedef int S_::T", str(t->getFirst()->definition()));
  EXPECT_EQ("typedef long S::U", str(u->getFirst()->definition()));
}

// A name many classes share: a class's second declaration of a variable
// joins the first one of that class and type, whatever members of the name
// other classes added in between.
TEST_F(VariablePassTest, SameNamedVariablesOfManyClasses)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *f = new Entry;
  for (int i = 0; i < 4; i++)
  {
    std::string name = "C" + std::to_string(i);
    decl(entry(f, Entry::CLASS_SEC, name.c_str(), "/p/a.h"), Entry::VARIABLE_SEC, "int", "value", "", "/p/a.h");
  }
  // C1 is opened again with two variables. The long one differs in type from the first and becomes
  // a fifth member at the end of the list; the int one merges, so six declarations give five
  // members.
  Entry *again = entry(f, Entry::CLASS_SEC, "C1", "/p/a.h", 20);
  decl(again, Entry::VARIABLE_SEC, "long", "value", "", "/p/a.h");
  decl(again, Entry::VARIABLE_SEC, "int", "value", "", "/p/a.h")->brief = "Again.";
  parsed(fd, f);
  runVariableSteps();
  EXPECT_EQ("var int|value|@C0; var int|value|@C1; var int|value|@C2; var int|value|@C3; var long|value|@C1",
            summary());
  MemberName *mn = Lumenta::memberNameSDict->find("value");
  // Index 1 is the int member of C1, as the summary order shows. It had no brief of its own, so
  // the text can only come from the second declaration.
  EXPECT_EQ("Again.", str(mn->at(1)->briefDescription()));
}

TEST_F(VariablePassTest, MemberOfATagLessStructJoinsTheEnclosingClass)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *f = new Entry;
  Entry *outer = entry(f, Entry::CLASS_SEC, "Outer", "/p/a.h");
  // The name is given fully qualified, with @0 as the marker of the struct without a tag.
  Entry *anon = entry(outer, Entry::CLASS_SEC, "Outer::@0", "/p/a.h");
  decl(anon, Entry::VARIABLE_SEC, "int", "x", "", "/p/a.h");
  parsed(fd, f);
  runVariableSteps();
  EXPECT_EQ("var int|x|@Outer; var int|x|@Outer::@0", summary());
  // One declaration yields two members called x. The summary fixes their order, the one in Outer
  // first, which is why getFirst and getLast tell them apart.
  MemberDef *inner = Lumenta::memberNameSDict->find("x")->getLast();
  MemberDef *outerMd = Lumenta::memberNameSDict->find("x")->getFirst();
  EXPECT_TRUE(outerMd->fromAnonymousScope());
  // The inner member points to its counterpart in the enclosing class, and the identity check
  // makes sure that it is that very object.
  EXPECT_EQ(outerMd, inner->fromAnonymousMember());
}

} // namespace

namespace
{

TEST_F(VariablePassTest, ServiceMembersBecomeBasesForTheDiagrams)
{
  FileDef *fd = inputFile("/p/a.idl");
  Entry *f = new Entry;
  f->lang = SrcLangExt_IDL;
  Entry *iface = entry(f, Entry::CLASS_SEC, "XThing", "/p/a.idl");
  iface->spec = Entry::Interface;
  iface->lang = SrcLangExt_IDL;
  Entry *svc = entry(f, Entry::CLASS_SEC, "Thing", "/p/a.idl");
  svc->spec = Entry::Service;
  svc->lang = SrcLangExt_IDL;
  // Three kinds of name: an interface declared above, one with no declaration in this tree, and an
  // empty one.
  for (const char *name : {"XThing", "XOptional", ""})
  {
    // The 6 is the line number that the expected warning repeats.
    Entry *e = entry(svc, Entry::EXPORTED_INTERFACE_SEC, name, "/p/a.idl", 6);
    e->lang = SrcLangExt_IDL;
    if (std::string(name) == "XOptional") e->spec = Entry::Optional;
  }
  parsed(fd, f);
  // The steps are listed here because runVariableSteps does not include the interface and service
  // pass. Classes must be built before it, since the service has to exist to receive its bases.
  std::string warnings = warningsOf([&] {
    EntryNav *rootNav = stored();
    buildClassList(rootNav);
    resolveClassNestingRelations();
    buildInterfaceAndServiceList(rootNav);
  });
  // The empty name gives this single warning and adds no base.
  EXPECT_EQ("/p/a.idl:6: Warning: Illegal member name found.\n", warnings);
  ClassDef *thing = Lumenta::classSDict->find("Thing");
  std::string bases;
  QListIterator<BaseClassDef> it(*thing->baseClasses());
  for (BaseClassDef *b; (b = it.current()); ++it)
    bases += str(b->classDef->name()) + (b->prot == Protected ? ":protected " : ":public ");
  // An undeclared interface still becomes a base with a class definition of its own, and the
  // optional one is told apart by protected inheritance.
  EXPECT_EQ("XThing:public XOptional:protected ", bases);
  // Besides being a base, the interface is also recorded as a member under its own name.
  EXPECT_EQ(MemberType_Interface, Lumenta::memberNameSDict->find("XThing")->getFirst()->memberType());
}

} // namespace
