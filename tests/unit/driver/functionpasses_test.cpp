// Function members: methods and their names and kinds, global functions and
// when two entries are one function, friends, and the transfers between a
// declaration and its definition.
#include "driver/pass_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "driver/classpasses.h"
#include "driver/entrywalk.h"
#include "driver/functionpasses.h"
#include "driver/namespacepasses.h"
#include "model/arguments.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/membername.h"

namespace
{

// Checks how function entries become members: when two entries merge into one, which names and
// types a method gets, and how documentation moves between declarations, definitions and friends.
// Helpers build prototypes and definitions below a header root and a source root, and
// runUpToMembers stores them and runs the passes up to the function list. Tests that look at
// joining or friends call the later passes themselves. Global and namespace functions are read
// from functionNameSDict, methods from memberNameSDict. A last test calls
// getTemplateArgumentsInName directly, without the fixture.
class FunctionPassTest : public PassFixture
{
protected:
  static Entry *function(Entry *parent, const char *type, const char *name, const char *args, const char *file,
                         int line = 1)
  {
    Entry *e = entry(parent, Entry::FUNCTION_SEC, name, file, line);
    e->type = type;
    e->args = args;
    if (e->argList == 0) e->argList = new ArgumentList;
    stringToArgumentList(args, e->argList);
    // -1 means that there is no body. definition() overwrites both lines, and memberSummary leaves
    // out the body part for such members.
    e->bodyLine = e->endBodyLine = -1;
    return e;
  }

  static Entry *prototype(Entry *parent, const char *name, const char *args, const char *file)
  {
    Entry *e = function(parent, "void", name, args, file);
    e->proto = TRUE;
    return e;
  }

  static Entry *definition(Entry *parent, const char *name, const char *args, const char *file, int body)
  {
    Entry *e = function(parent, "void", name, args, file, body);
    e->bodyLine = body;
    e->endBodyLine = body + 2;
    return e;
  }

  // Adds one header per call, so calling it twice makes two nested headers. The parameters are
  // named by index: 2 gives "class T0" and "class T1".
  static void addTemplateHeader(Entry *e, int params)
  {
    if (e->tArgLists == 0)
    {
      e->tArgLists = new QList<ArgumentList>;
      e->tArgLists->setAutoDelete(TRUE);
    }
    ArgumentList *al = new ArgumentList;
    for (int i = 0; i < params; i++)
    {
      Argument *a = new Argument;
      a->type = "class";
      a->name = QCString().sprintf("T%d", i);
      al->append(a);
    }
    e->tArgLists->append(al);
  }

  // Stops before declarations and definitions in different files are joined, so tests can count
  // the separate members or run the next pass on their own.
  EntryNav *runUpToMembers()
  {
    EntryNav *rootNav = stored();
    buildNamespaceList(rootNav);
    buildClassList(rootNav);
    resolveClassNestingRelations();
    buildFunctionList(rootNav);
    return rootNav;
  }

  static MemberName *globals(const char *name) { return Lumenta::functionNameSDict->find(name); }

  // Gives for instance "void f(int a) body@20", with " | " between members. "proto" appears for a
  // prototype and "body@" only where a body line is known. A null name gives "-", which keeps it
  // apart from a name without members.
  static std::string memberSummary(MemberName *mn)
  {
    std::string s;
    if (mn == 0) return "-";
    MemberNameIterator mni(*mn);
    for (MemberDef *md; (md = mni.current()); ++mni)
    {
      if (!s.empty()) s += " | ";
      s += str(md->typeString()) + " " + str(md->name()) + str(md->argsString());
      if (md->isPrototype()) s += " proto";
      if (md->getStartBodyLine() != -1) s += " body@" + std::to_string(md->getStartBodyLine());
    }
    return s;
  }

  static int memberCount(MemberName *mn) { return mn ? (int)mn->count() : 0; }

  // The list is searched for this very object, not for an equal one. A file without such a list
  // counts as not listing the function.
  static bool listsFunction(FileDef *fd, MemberDef *md)
  {
    MemberList *ml = fd->getMemberList(MemberListType_decFuncMembers);
    return ml && ml->findRef(md) != -1;
  }
};

TEST_F(FunctionPassTest, WhenTwoGlobalEntriesAreOneFunction)
{
  const struct
  {
    const char *what;
    // Fills the header root h and the source root c. Cases that need one file leave the other root
    // empty.
    std::function<void(Entry *h, Entry *c)> make;
    int members;
  } cases[] = {
      {"prototype and definition in one file",
       [](Entry *h, Entry *) {
         prototype(h, "f", "(int a)", "/p/a.h");
         definition(h, "f", "(int a)", "/p/a.h", 20);
       },
       1},
      // The members of a header and a source file are joined later.
      {"prototype in a header, definition in a source",
       [](Entry *h, Entry *c) {
         prototype(h, "f", "(int a)", "/p/a.h");
         definition(c, "f", "(int a)", "/p/a.cpp", 20);
       },
       2},
      {"two static functions in two files",
       [](Entry *h, Entry *c) {
         definition(h, "f", "(int a)", "/p/a.h", 5)->stat = TRUE;
         definition(c, "f", "(int a)", "/p/a.cpp", 20)->stat = TRUE;
       },
       2},
      {"other arguments",
       [](Entry *h, Entry *) {
         prototype(h, "f", "(int a)", "/p/a.h");
         prototype(h, "f", "(char a)", "/p/a.h");
       },
       2},
      {"template functions with other parameter counts",
       [](Entry *h, Entry *) {
         addTemplateHeader(prototype(h, "f", "(int a)", "/p/a.h"), 1);
         addTemplateHeader(prototype(h, "f", "(int a)", "/p/a.h"), 2);
       },
       2},
      {"template functions with other return types",
       [](Entry *h, Entry *) {
         addTemplateHeader(prototype(h, "f", "(int a)", "/p/a.h"), 1);
         Entry *e = prototype(h, "f", "(int a)", "/p/a.h");
         e->type = "int";
         addTemplateHeader(e, 1);
       },
       2},
      {"functions of two namespaces",
       [](Entry *h, Entry *) {
         prototype(entry(h, Entry::NAMESPACE_SEC, "N"), "f", "(int a)", "/p/a.h");
         prototype(entry(h, Entry::NAMESPACE_SEC, "M"), "f", "(int a)", "/p/a.h");
       },
       2},
      {"declaration and definition in one namespace",
       [](Entry *h, Entry *c) {
         prototype(entry(h, Entry::NAMESPACE_SEC, "N"), "f", "(int a)", "/p/a.h");
         definition(entry(c, Entry::NAMESPACE_SEC, "N", "/p/a.cpp"), "f", "(int a)", "/p/a.cpp", 20);
       },
       1},
  };
  for (const auto &c : cases)
  {
    // Every case files its functions under the name f, so the dictionaries have to start empty or
    // members of earlier cases would be counted.
    TearDown();
    SetUp();
    FileDef *h = inputFile("/p/a.h");
    FileDef *src = inputFile("/p/a.cpp");
    Entry *hr = new Entry, *cr = new Entry;
    c.make(hr, cr);
    parsed(h, hr);
    parsed(src, cr);
    runUpToMembers();
    // An unexpected count prints the case and a summary of the members, which shows which two
    // entries were or were not merged.
    EXPECT_EQ(c.members, memberCount(globals("f"))) << c.what << ": " << memberSummary(globals("f"));
  }
}

TEST_F(FunctionPassTest, MergedDefinitionIsListedInBothFilesAndJoinedDeclarationsShareDocs)
{
  FileDef *h = inputFile("/p/a.h");
  FileDef *src = inputFile("/p/a.cpp");
  Entry *hr = new Entry, *cr = new Entry;
  // f is in a namespace and merges into one member at once. g is global, so its declaration and
  // definition stay two members until the transfer.
  prototype(entry(hr, Entry::NAMESPACE_SEC, "N"), "f", "(int a)", "/p/a.h")->brief = "Declared.";
  definition(entry(cr, Entry::NAMESPACE_SEC, "N", "/p/a.cpp"), "f", "(int a)", "/p/a.cpp", 20);
  prototype(hr, "g", "(int a)", "/p/a.h")->doc = "Documented in the header.";
  definition(cr, "g", "(int a)", "/p/a.cpp", 30);
  parsed(h, hr);
  parsed(src, cr);
  runUpToMembers();
  EXPECT_EQ("void f(int a) body@20", memberSummary(globals("f"))); // no longer a prototype
  MemberDef *f = globals("f")->getFirst();
  // The merged member was made from the header's entry, yet it has to be listed in the source file
  // too, where its definition is.
  EXPECT_TRUE(listsFunction(h, f));
  EXPECT_TRUE(listsFunction(src, f));
  transferFunctionDocumentation();
  MemberName *g = globals("g");
  ASSERT_EQ(2, memberCount(g));
  // The last member is the one from the source, since the header is handed over first. It had no
  // documentation of its own and gets that of the declaration.
  EXPECT_EQ("Documented in the header.", str(g->getLast()->documentation()));
}

TEST_F(FunctionPassTest, MethodNamesKindsAndFunctionPointerTypes)
{
  // The same "int (*" entry makes no method in C++ but one in Java, so the language decides. The
  // map type also contains "(*" and still gives a method. "A<T>" loses its template part and
  // becomes A, whereas the "<" of "operator<" belongs to the name and stays.
  const struct
  {
    SrcLangExt lang;
    const char *cls;
    const char *type;
    const char *name;
    const char *args;
    const char *expected; // "type name args", "-" when no member is made
  } cases[] = {
      {SrcLangExt_Cpp, "A", "void", "A::f", "(int a)", "void f(int a)"},
      {SrcLangExt_Cpp, "A", "int (*", "fp", ")(char)", "-"}, // a variable, not a method
      // (The member writes its type in the normalised spelling.)
      {SrcLangExt_Java, "A", "int (*", "fp", ")(char)", "int(* fp)(char)"},
      {SrcLangExt_Cpp, "A", "std::map<int, void (*)(void)>", "m", "()", "std::map< int, void(*)(void)> m()"},
      {SrcLangExt_Cpp, "A", "", "A<T>", "()", " A()"},
      {SrcLangExt_Cpp, "A", "bool", "operator<", "(const A &o)", "bool operator<(const A &o)"},
      {SrcLangExt_Cpp, "A", "", "", "()", "-"},
  };
  for (const auto &c : cases)
  {
    TearDown();
    SetUp();
    FileDef *h = inputFile("/p/a.h");
    Entry *hr = new Entry;
    Entry *cls = entry(hr, Entry::CLASS_SEC, c.cls);
    // Set on the class and on the method, so that both entries of a case agree on the language.
    cls->lang = c.lang;
    function(cls, c.type, c.name, c.args, "/p/a.h", 4)->lang = c.lang;
    parsed(h, hr);
    std::string warnings = warningsOf([&] { runUpToMembers(); });
    std::string made = "-";
    // The key under which a method is filed is part of what is tested, so the dictionary is walked
    // instead of asked for a name. "-" is left when it holds nothing.
    MemberNameSDict::Iterator it(*Lumenta::memberNameSDict);
    for (MemberName *mn; (mn = it.current()); ++it)
    {
      MemberDef *md = mn->getFirst();
      made = str(md->typeString()) + " " + str(md->name()) + str(md->argsString());
      EXPECT_EQ(Lumenta::classSDict->find(c.cls), md->getClassDef()) << c.name;
    }
    EXPECT_EQ(c.expected, made) << c.name;
    // An empty name must be reported at the line of the entry, besides making no member.
    if (*c.name == 0)
    {
      EXPECT_EQ("/p/a.h:4: Warning: Illegal member name found.\n", warnings);
    }
  }
}

TEST_F(FunctionPassTest, FriendsShareDocumentationAndRelatedEntriesStay)
{
  FileDef *h = inputFile("/p/a.h");
  FileDef *src = inputFile("/p/a.cpp");
  Entry *hr = new Entry, *cr = new Entry;
  Entry *cls = entry(hr, Entry::CLASS_SEC, "A");
  Entry *fr = function(cls, "friend void", "g", "(A &a)", "/p/a.h");
  // The friend has a brief description and the definition has the details, so the checks below
  // show that each side gets what it lacks from the other.
  fr->brief = "The friend.";
  Entry *g = definition(cr, "g", "(A &a)", "/p/a.cpp", 40);
  g->doc = "Details.";
  g->inbodyDocs = "Inside.";
  Entry *dup = definition(cr, "h", "()", "/p/a.cpp", 50);
  // Unlike g, h is also to be related to class A, so its entry must remain for a later pass to
  // use.
  dup->relates = "A";
  dup->relatesType = Duplicate;
  parsed(h, hr);
  parsed(src, cr);
  EntryNav *rootNav = runUpToMembers();
  findFriends();

  MemberDef *friendMd = Lumenta::memberNameSDict->find("g")->getFirst();
  MemberDef *globalMd = globals("g")->getFirst();
  EXPECT_TRUE(friendMd->isFriend());
  EXPECT_EQ("Details.", str(friendMd->documentation()));
  EXPECT_EQ("The friend.", str(globalMd->briefDescription()));
  EXPECT_EQ("Inside.", str(friendMd->inbodyDocumentation()));
  EXPECT_EQ(40, friendMd->getStartBodyLine());
  EXPECT_EQ("friend void", str(friendMd->typeString()));
  // The type of the member keeps the word friend, while its definition line is written without it.
  EXPECT_EQ("void g", str(friendMd->definition()));
  // The plain function is done with, the relates-also one goes on.
  std::string sections;
  // Both entries of g, the friend declaration and the definition, are expected to be emptied. The
  // entry of h keeps its section, so the member passes still see it.
  walkEntries(rootNav, [&](EntryNav *nav) {
    if (nav->name() == "g" || nav->name() == "h")
      sections += str(nav->name()) + (nav->section() == Entry::EMPTY_SEC ? ":empty " : ":function ");
  });
  EXPECT_EQ("g:empty g:empty h:function ", sections);
}

// Which template parameters a name uses, and at which position: whole words
// only (a scoped word is one word), the first position of a name that
// occurs twice, and the order the parameters are listed in.
TEST(TemplateArgumentsInName, WholeWordsAtTheirPositions)
{
  struct Case
  {
    std::vector<const char *> params;
    const char *name, *expected; // name=position ... in parameter order
  };
  // The numbers are places in the parameter list, not in the name: "Array<N, T>" still gives T=0
  // N=1, and "Array<int, N>" gives N=1. "T2" and "std::T" are words of their own and do not match
  // T.
  const Case cases[] = {
      {{"T", "N"}, "Array<T, N>", "T=0 N=1 "},
      {{"T", "N"}, "Array<N, T>", "T=0 N=1 "},
      {{"T", "N"}, "Array<int, N>", "N=1 "},
      {{"T"}, "TT<T2, std::T, ::T, T::U, 3T>", "T=0 "},
      {{"T"}, "Vec<TT, T2, std::T, T::x>", ""},
      {{"T", "T"}, "A<T>", "T=0 "},
      {{"Scalar_", "Rows_"}, "Matrix<Scalar_,Rows_,1>", "Scalar_=0 Rows_=1 "},
      {{"T"}, "", ""},
      {{"T"}, "\xc3\xa9T<T>", "T=0 "},
  };
  for (const Case &c : cases)
  {
    ArgumentList al;
    for (const char *p : c.params)
    {
      Argument *a = new Argument;
      a->type = "class";
      a->name = p;
      al.append(a);
    }
    QDict<int> *names = getTemplateArgumentsInName(&al, c.name);
    std::string got;
    // Goes through the parameters instead of the dictionary, so the text has a fixed order to
    // compare with.
    ArgumentListIterator ali(al);
    for (Argument *a; (a = ali.current()); ++ali)
    {
      int *pos = a->name.isEmpty() ? 0 : names->find(a->name);
      // With parameters T and T both find the same entry, so a name already written is skipped and
      // the result is "T=0 " once.
      if (pos && got.find(std::string(a->name.data()) + "=") == std::string::npos)
        got += std::string(a->name.data()) + "=" + std::to_string(*pos) + " ";
    }
    EXPECT_EQ(got, c.expected) << c.name;
    // Each reported name contributes one "=", so equal counts show that the dictionary holds no
    // names beyond the parameters listed.
    EXPECT_EQ((int)names->count(), (int)std::count(got.begin(), got.end(), '=')) << c.name;
    // The dictionary is made for the caller, who has to delete it.
    delete names;
  }
  // Without a parameter list the result is an empty dictionary and not null, and it has to be
  // deleted like the others.
  QDict<int> *none = getTemplateArgumentsInName(0, "A<T>");
  EXPECT_EQ(none->count(), 0u);
  delete none;
}

} // namespace
