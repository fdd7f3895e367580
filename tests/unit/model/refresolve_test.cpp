// Reference resolution: members by scope and name, scopes, reference texts,
// link targets and the writers of resolved links.
#include "model/resolve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/debug.h"
#include "output/recording_generator.h"
#include "testsupport/resolve_support.h"
#include "pages/linkwriter.h"

namespace
{

class RefResolveTest : public ResolveModelTest
{
protected:
  struct Found
  {
    MemberDef *md = 0;
    ClassDef *cd = 0;
    FileDef *fd = 0;
    NamespaceDef *nd = 0;
    GroupDef *gd = 0;
    bool ok = false;
  };
  static Found defs(const char *scope, const char *member, const char *args = 0, bool forceEmptyScope = false)
  {
    Found f;
    f.ok = getDefs(scope, member, args, f.md, f.cd, f.fd, f.nd, f.gd, forceEmptyScope);
    return f;
  }
  static Definition *ref(const char *scope, const char *name, bool inSeeBlock = false, MemberDef **md = 0)
  {
    Definition *ctx = 0;
    MemberDef *m = 0;
    bool ok = resolveRef(scope, name, inSeeBlock, &ctx, &m);
    if (md) *md = m;
    return ok ? ctx : 0;
  }
};

TEST_F(RefResolveTest, ScopeRepeatedByTheMemberNameIsDroppedAndSplitNamesStayWhole)
{
  NamespaceDef *a = ns("A");
  ClassDef *b = cls("B", a);
  MemberDef *f = mem(b, "f");
  Found r = defs("A::B", "B::f");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.md, f);
  EXPECT_EQ(r.cd, b);

  // a conversion operator and a name ending in "::" are not split
  ClassDef *c = cls("C");
  MemberDef *conv = mem(c, "operator A::B");
  r = defs("C", "operator A::B");
  EXPECT_EQ(r.md, conv);
  EXPECT_FALSE(defs("", "x::").ok);
  EXPECT_FALSE(defs("C", "").ok);
}

TEST_F(RefResolveTest, OverloadsBaseClassesAndEmptyArgumentLists)
{
  ClassDef *top = cls("Top");
  ClassDef *mid = cls("Mid");
  ClassDef *low = cls("Low");
  mid->insertBaseClass(top, "Top", Public, Normal);
  low->insertBaseClass(mid, "Mid", Public, Normal);
  MemberDef *gInt = mem(low, "g", "(int)");
  MemberDef *gDouble = mem(low, "g", "(double)");
  MemberDef *hTop = mem(top, "h", "(int)");
  MemberDef *hMid = mem(mid, "h", "(int)");

  EXPECT_EQ(defs("Low", "g", "(double)").md, gDouble);
  EXPECT_EQ(defs("Low", "g", "(int)").md, gInt);
  EXPECT_EQ(defs("Low", "g").md, gInt) << "no argument text: the first member";
  EXPECT_EQ(defs("Low", "g", "()").md, gInt) << "no parameterless overload: any member of the nearest class";
  EXPECT_FALSE(defs("Low", "g", "(char*)").ok);
  EXPECT_EQ(defs("Low", "h").md, hMid) << "one level up beats two";
  (void)hTop;

  // a member found but not linkable ends the search without a result
  ClassDef *d = cls("D");
  MemberDef *hidden = mem(d, "k");
  hidden->setHidden(TRUE);
  Found r = defs("D", "k");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.md, nullptr);
}

// With the model frozen a member named without arguments is looked for
// among the members of the class and the classes above it only; the
// answers are those of weighing every member of the name, a hierarchy in a
// cycle is still reported, and a new frozen span sees members added since.
TEST_F(RefResolveTest, MembersWithoutArgumentsAreFoundAmongTheClassesAbove)
{
  for (int i = 0; i < 10; i++) mem(cls(("Decoy" + std::to_string(i)).c_str()), "h", "(int)");
  ClassDef *top = cls("Top");
  ClassDef *mid = cls("Mid");
  ClassDef *low = cls("Low");
  mid->insertBaseClass(top, "Top", Public, Normal);
  low->insertBaseClass(mid, "Mid", Public, Normal);
  MemberDef *hTop = mem(top, "h", "(int)");
  MemberDef *hMid = mem(mid, "h", "(int)");
  mem(mid, "h", "(double)");
  MemberDef *onlyTop = mem(top, "t", "(int)");
  cls("Lone");

  struct Case
  {
    const char *scope;
    const char *member;
    MemberDef *found;
    ClassDef *cd;
  };
  const Case cases[] = {
      {"Low", "h", hMid, mid}, // the nearer class, its first overload
      {"Top", "h", hTop, top},
      {"Low", "t", onlyTop, top},
      {"Lone", "h", 0, 0},
  };
  for (bool shadow : {false, true})
  {
    if (shadow) Debug::setFlag("lookup");
    setModelFrozen(true);
    for (const Case &c : cases)
    {
      SCOPED_TRACE(std::string(c.scope) + "::" + c.member + (shadow ? " checked" : ""));
      Found f = defs(c.scope, c.member);
      EXPECT_EQ(f.md, c.found);
      EXPECT_EQ(f.cd, c.cd);
    }
    setModelFrozen(false);
  }
  Debug::clearFlag("lookup");

  MemberDef *hLow = mem(low, "h", "(int)");
  setModelFrozen(true);
  EXPECT_EQ(defs("Low", "h").md, hLow);
  setModelFrozen(false);

  // bases in a cycle: reported by the first lookup that meets it, once per
  // run (a later lookup meeting it again says nothing), and a member of an
  // unrelated class is not taken for the nearest, with or without
  // argument text
  ClassDef *c1 = cls("C1");
  ClassDef *c2 = cls("C2");
  c1->insertBaseClass(c2, "C2", Public, Normal);
  c2->insertBaseClass(c1, "C1", Public, Normal);
  MemberDef *w = mem(c2, "w", "(int)");
  setModelFrozen(true);
  for (const char *args : {(const char *)0, "(int)"})
  {
    std::string cyclic = stderrOf([&] { EXPECT_EQ(defs("C1", "h", args).md, nullptr); });
    if (args == 0)
      EXPECT_GE(count(cyclic, "seem to have a recursive inheritance relation"), 1) << cyclic;
    else
      EXPECT_EQ(count(cyclic, "seem to have a recursive inheritance relation"), 0) << cyclic;
  }
  EXPECT_EQ(defs("C1", "w").md, w);
  setModelFrozen(false);
}

// Template instances made while pages are written add members to names
// already looked up in the same frozen span: they are found as the plain
// lookup finds them, as class members and as related functions, also where
// a member added reads "(void)" (checked against the walk of all).
TEST_F(RefResolveTest, MembersAddedWhileFrozenAreFound)
{
  ClassDef *base = cls("Base");
  MemberDef *hBase = mem(base, "h", "(int)");
  MemberDef *vBase = mem(base, "v", "(int)");
  MemberDef *rHidden = mem(cls("Other"), "r", "(int)");
  rHidden->makeRelated();
  rHidden->setHidden(TRUE);
  MemberDef *firstRelated = 0; // the first linkable related "r" so far
  for (bool shadow : {false, true})
  {
    if (shadow) Debug::setFlag("lookup");
    setModelFrozen(true);
    EXPECT_EQ(defs("Base", "h").md, hBase);
    EXPECT_EQ(defs("Base", "v", "()").md, vBase) << "no parameterless overload: any member";
    EXPECT_EQ(defs("", "r").md, firstRelated);
    ClassDef *late = cls(shadow ? "LateChecked" : "Late");
    late->insertBaseClass(base, "Base", Public, Normal);
    MemberDef *hLate = mem(late, "h", "(int)");
    MemberDef *vLate = mem(late, "v", "(void)");
    MemberDef *rLate = mem(late, "r", "(int)");
    rLate->makeRelated();
    if (firstRelated == 0) firstRelated = rLate;
    for (const char *args : {(const char *)0, "()", "(int)"})
    {
      SCOPED_TRACE(std::string(args ? args : "no arguments") + (shadow ? " checked" : ""));
      EXPECT_EQ(defs(late->name(), "h", args).md, hLate);
      EXPECT_EQ(defs("", "r", args).md, firstRelated);
    }
    EXPECT_EQ(defs(late->name(), "v", "()").md, vLate);
    setModelFrozen(false);
  }
  Debug::clearFlag("lookup");
}

// An index of a name's members made before any lookup (as before the page
// workers fork) answers as the walk of every member: overloads of several
// classes and lengths made in mixed order, the nearer class first, and a
// member added to the name after the index was made.
TEST_F(RefResolveTest, PreparedMemberIndexAnswersAsTheWalk)
{
  ClassDef *top = cls("PTop");
  ClassDef *low = cls("PLow");
  ClassDef *side = cls("PSide");
  low->insertBaseClass(top, "PTop", Public, Normal);
  MemberDef *sideInt = mem(side, "p", "(int)");
  MemberDef *topPair = mem(top, "p", "(int, int)");
  MemberDef *lowInt = mem(low, "p", "(int)");
  MemberDef *topNone = mem(top, "p", "()");
  MemberDef *topInt = mem(top, "p", "(int)");
  MemberDef *lowChar = mem(low, "p", "(char)");
  struct Case
  {
    const char *scope;
    const char *args;
    MemberDef *found;
  };
  const Case cases[] = {
      {"PLow", "(int)", lowInt},     {"PLow", "(char)", lowChar}, {"PLow", "(int, int)", topPair},
      {"PLow", "()", topNone},       {"PLow", 0, lowInt},         {"PTop", "(int)", topInt},
      {"PTop", "(char)", 0},         {"PSide", "(int)", sideInt}, {"PSide", "(int, int)", 0},
  };
  prepareClassMemberLookups(Lumenta::memberNameSDict->find("p")); // unfrozen: nothing to keep
  Debug::setFlag("lookup");
  setModelFrozen(true);
  prepareClassMemberLookups(Lumenta::memberNameSDict->find("p"));
  for (const Case &c : cases)
  {
    SCOPED_TRACE(std::string(c.scope) + "::p" + (c.args ? c.args : ""));
    EXPECT_EQ(defs(c.scope, "p", c.args).md, c.found);
  }
  MemberDef *topLong = mem(top, "p", "(long)");
  EXPECT_EQ(defs("PLow", "p", "(long)").md, topLong);
  EXPECT_EQ(defs("PLow", "p", "(int)").md, lowInt);
  setModelFrozen(false);
  Debug::clearFlag("lookup");
}

// With the model frozen the class a scope name denotes is remembered; the
// answers are the plain lookup's, also for a scope that only a class added
// later in the same frozen span brings in (template instances are made
// while pages are written).
TEST_F(RefResolveTest, RememberedScopesAnswerAsThePlainLookup)
{
  NamespaceDef *n = ns("N");
  ClassDef *a = cls("A", n);
  MemberDef *aF = mem(a, "f");
  mem(cls("B"), "f");
  struct Case
  {
    const char *scope;
    const char *member;
  };
  const Case cases[] = {{"N::A", "f"},    {"N", "A::f"}, {"B", "f"},       {"", "B::f"},
                        {"N::Late", "f"}, {"Late", "f"}, {"Nowhere", "f"}, {"N", "Late::f"}};
  auto answers = [&] {
    std::vector<MemberDef *> found;
    for (const Case &c : cases) found.push_back(defs(c.scope, c.member).md);
    return found;
  };
  std::vector<MemberDef *> plain = answers();
  setModelFrozen(true);
  EXPECT_EQ(answers(), plain);
  // A remembered scope is not looked up again, nor asked of the cache,
  // whatever the cache holds by then.
  Lumenta::lookupCache->clear();
  int asked = Lumenta::lookupCache->hits() + Lumenta::lookupCache->misses();
  EXPECT_EQ(answers(), plain) << "asked again";
  EXPECT_EQ(Lumenta::lookupCache->hits() + Lumenta::lookupCache->misses(), asked);
  // as an instance is: a new class whose member comes from its base
  cls("Late", n)->insertBaseClass(a, "N::A", Public, Normal);
  std::vector<MemberDef *> late = answers();
  setModelFrozen(false);
  EXPECT_EQ(late, answers());
  EXPECT_EQ(late[4], aF);
  EXPECT_EQ(late[7], aF);
}

// "()" matches the parameterless overload among the classes above too;
// when a member of the name reads "(void)", the list matched against gains
// "void" and later parameterless members are changed to "(void)" as in the
// walk of every member, frozen or not.
TEST_F(RefResolveTest, EmptyArgumentTextAmongTheClassesAbove)
{
  ClassDef *top = cls("Top");
  ClassDef *low = cls("Low");
  low->insertBaseClass(top, "Top", Public, Normal);
  for (int i = 0; i < 10; i++) mem(cls(("Decoy" + std::to_string(i)).c_str()), "f", "()");
  mem(low, "f", "(int)");
  MemberDef *fTop = mem(top, "f", "()");
  MemberDef *gLow = mem(low, "g", "(int)");
  for (bool frozen : {false, true})
  {
    SCOPED_TRACE(frozen ? "frozen" : "changing");
    setModelFrozen(frozen);
    EXPECT_EQ(defs("Low", "f", "()").md, fTop) << "the parameterless overload, one level up";
    EXPECT_EQ(defs("Low", "g", "()").md, gLow) << "none without parameters: any member of the nearest class";
    EXPECT_EQ(defs("Top", "g", "()").md, nullptr);
    setModelFrozen(false);
  }

  for (bool frozen : {false, true})
  {
    SCOPED_TRACE(frozen ? "frozen" : "changing");
    std::string n = frozen ? "v1" : "v0";
    mem(cls(("Other" + n).c_str()), n.c_str(), "(void)");
    MemberDef *later = mem(low, n.c_str(), "()");
    setModelFrozen(frozen);
    EXPECT_EQ(defs("Low", n.c_str(), "()").md, later);
    setModelFrozen(false);
    ASSERT_EQ(later->argumentList()->count(), 1u);
    EXPECT_EQ(later->argumentList()->getFirst()->type, QCString("void"));
  }
}

// With the model frozen, "()" and "(void)" are looked up among the classes
// above even where a member of the name reads "(void)", with the walk's
// answers and its changes: "()" stays empty before the first "(void)"
// member and reads "(void)" after it, where every parameterless member
// gains "void" (of any class); "(void)" does that to all of them. A lookup
// repeated changes nothing more, so its memories stay fresh. With the
// argument lists frozen too, as while the pages are written, the answers
// are the same and no list changes.
TEST_F(RefResolveTest, VoidListsAmongTheClassesAbove)
{
  struct Case
  {
    const char *scope;
    const char *args;
    int want;            // place of the member found, -1 none
    const char *gaining; // per place: '1' the empty list gains "void"
  };
  // the members of the name, in order: Low "()", Other "(void)",
  // Top "()", Another "()", Low "(int)"
  const Case cases[] = {
      {"Low", "()", 0, "00110"},
      {"Top", "()", 2, "00110"},
      {"Low", "(void)", 0, "10110"},
      {"Another", "(void)", 3, "10110"},
  };
  int round = 0;
  for (int pass = 0; pass < 4; pass++)
  {
    bool shadow = pass % 2 == 1, listsFrozen = pass >= 2;
    if (shadow) Debug::setFlag("lookup");
    for (const Case &c : cases)
    {
      std::string n = "p" + std::to_string(round++);
      SCOPED_TRACE(std::string(c.scope) + " " + c.args + (shadow ? " checked" : "") +
                   (listsFrozen ? " lists frozen" : ""));
      ClassDef *top = cls(("Top" + n).c_str());
      ClassDef *low = cls(("Low" + n).c_str());
      low->insertBaseClass(top, top->name(), Public, Normal);
      MemberDef *members[] = {mem(low, n.c_str(), "()"), mem(cls(("Other" + n).c_str()), n.c_str(), "(void)"),
                              mem(top, n.c_str(), "()"), mem(cls(("Another" + n).c_str()), n.c_str(), "()"),
                              mem(low, n.c_str(), "(int)")};
      setModelFrozen(true);
      setArgumentListsFrozen(listsFrozen);
      unsigned long before = argumentEditCount();
      Found f = defs((c.scope + n).c_str(), n.c_str(), c.args);
      EXPECT_EQ(f.md, c.want < 0 ? nullptr : members[c.want]);
      unsigned long edits = argumentEditCount();
      EXPECT_EQ(defs((c.scope + n).c_str(), n.c_str(), c.args).md, f.md);
      if (!shadow)
      {
        EXPECT_EQ(argumentEditCount(), edits) << "a repeated lookup changes nothing";
      }
      if (listsFrozen)
      {
        EXPECT_EQ(argumentEditCount(), before) << "frozen lists change nothing";
      }
      setArgumentListsFrozen(false);
      setModelFrozen(false);
      for (int i : {0, 2, 3})
      {
        ArgumentList *al = members[i]->argumentList();
        EXPECT_EQ(al->count(), !listsFrozen && c.gaining[i] == '1' ? 1u : 0u) << "member " << i;
        if (al->count() == 1)
        {
          EXPECT_EQ(al->getFirst()->type, QCString("void"));
        }
      }
    }
    Debug::clearFlag("lookup");
  }
}

// Argument text is matched among the classes above as among all members;
// where matching moves a name into a type in another class's member, that
// member changes as in the walk of every member, frozen or not.
TEST_F(RefResolveTest, ArgumentTextAmongTheClassesAbove)
{
  ClassDef *top = cls("Top");
  ClassDef *low = cls("Low");
  low->insertBaseClass(top, "Top", Public, Normal);
  for (int i = 0; i < 10; i++) mem(cls(("Decoy" + std::to_string(i)).c_str()), "f", "(int)");
  MemberDef *fChar = mem(low, "f", "(char)");
  MemberDef *fInt = mem(top, "f", "(int)");
  MemberDef *fLong = mem(low, "f", "(long)");
  struct Case
  {
    const char *scope;
    const char *args;
    MemberDef *want;
  };
  for (bool frozen : {false, true})
  {
    SCOPED_TRACE(frozen ? "frozen" : "changing");
    setModelFrozen(frozen);
    for (const Case &c : {Case{"Low", "(int)", fInt}, Case{"Low", "(long)", fLong}, Case{"Low", "(char)", fChar},
                          Case{"Top", "(long)", nullptr}, Case{"Low", "(double)", nullptr}})
    {
      EXPECT_EQ(defs(c.scope, "f", c.args).md, c.want) << c.scope << c.args;
    }
    setModelFrozen(false);
  }

  for (bool frozen : {false, true})
  {
    SCOPED_TRACE(frozen ? "frozen" : "changing");
    std::string n = frozen ? "u1" : "u0";
    // another class's parameter of type "Foo bar" without a name: the
    // text's "Foo bar" loses its name to its type on meeting it, and so
    // does the nearer member's parameter matched after it
    MemberDef *other = mem(cls(("Other" + n).c_str()), n.c_str(), "(int)");
    ArgumentList *al = new ArgumentList;
    Argument *a = new Argument;
    a->type = "Foo bar";
    al->append(a);
    other->setArgumentList(al);
    MemberDef *target = mem(low, n.c_str(), "(Foo bar)");
    ASSERT_EQ(target->argumentList()->getFirst()->name, QCString("bar"));
    setModelFrozen(frozen);
    EXPECT_EQ(defs("Low", n.c_str(), "(Foo bar)").md, target);
    setModelFrozen(false);
    Argument *after = target->argumentList()->getFirst();
    EXPECT_EQ(after->type, QCString("Foo bar"));
    EXPECT_TRUE(after->name.isEmpty());
  }
}

TEST_F(RefResolveTest, NamespaceFileAndRelatedMembers)
{
  NamespaceDef *n = ns("N");
  MemberDef *nf = mem(n, "nf", "(int)");
  Found r = defs("N", "nf");
  EXPECT_EQ(r.md, nf);
  EXPECT_EQ(r.nd, n);
  EXPECT_EQ(defs("", "N::nf", "(int)").md, nf);
  EXPECT_FALSE(defs("N", "nf", "(char)").ok);

  FileDef *fd = file("g.cpp");
  MemberDef *global = mem(Lumenta::globalScope, "gf", "(int)", MemberType_Function, "void", fd);
  r = defs("", "gf", "(int)");
  EXPECT_EQ(r.md, global);
  EXPECT_EQ(r.fd, fd);
  EXPECT_FALSE(defs("", "gf", "(char)").ok);
  EXPECT_EQ(defs("", "gf", "()").md, global);

  ClassDef *c = cls("C");
  MemberDef *related = mem(c, "rel", "(int)");
  related->makeRelated();
  r = defs("", "rel");
  EXPECT_EQ(r.md, related);
  EXPECT_EQ(r.cd, c);
}

// A listing asks scope after scope, each sharing the front of the one
// before (using directives make them long); the namespaces found along
// each are kept from one to the next and must answer as a fresh search
// does, whatever was asked before, with and without a scope in the name.
TEST_F(RefResolveTest, NamespaceMembersFromScopesSharingTheirFront)
{
  NamespaceDef *a = ns("A");
  NamespaceDef *b = ns("B", a);
  NamespaceDef *c = ns("C", b);
  NamespaceDef *bc = ns("BC", a);
  MemberDef *va = mem(a, "va", "", MemberType_Variable, "int");
  MemberDef *vb = mem(b, "vb", "", MemberType_Variable, "int");
  MemberDef *vc = mem(c, "vc", "", MemberType_Variable, "int");
  MemberDef *vbc = mem(bc, "vbc", "", MemberType_Variable, "int");
  MemberDef *vbInC = mem(c, "vb", "", MemberType_Variable, "int");
  const char *scopes[] = {"A::B::C", "A::B::C::X", "A::B", "A::BC", "A::B::", "A:::B", "A",
                          "X::A::B",  "",           "A::B::C", "A::BC::Q", "A::B::C::A::B", "B"};
  const char *members[] = {"va", "vb", "vc", "vbc", "C::vc", "B::C::vc", "BC::vbc", "B::vb"};
  auto answers = [&] {
    std::vector<MemberDef *> found;
    for (const char *m : members)
      for (const char *sc : scopes) found.push_back(defs(sc, m).md);
    // the same questions with the members alternating, each scope once
    for (const char *sc : scopes)
      for (const char *m : members) found.push_back(defs(sc, m).md);
    return found;
  };
  std::vector<MemberDef *> plain = answers();
  setModelFrozen(true);
  EXPECT_EQ(answers(), plain);
  setModelFrozen(false);
  // a few of the answers, so that the plain search is checked too
  EXPECT_EQ(defs("A::B::C::X", "vb").md, vbInC) << "the nearest namespace first";
  EXPECT_EQ(defs("A::BC", "vbc").md, vbc);
  EXPECT_EQ(defs("A::B", "C::vc").md, vc);
  EXPECT_EQ(defs("A::B", "va").md, va);
  EXPECT_EQ(defs("A::BC", "vb").md, nullptr) << "A::B is no front of A::BC";
  setModelFrozen(true);
  EXPECT_EQ(defs("A::B::C::X", "vb").md, vbInC);
  EXPECT_EQ(defs("A::BC", "vb").md, nullptr);
  EXPECT_EQ(defs("A::B", "vb").md, vb);
  setModelFrozen(false);
}

TEST_F(RefResolveTest, ScopeDefs)
{
  NamespaceDef *n = ns("N");
  ClassDef *inner = cls("Inner", n);
  ClassDef *proto = cls("Proto-p");
  ClassDef *cd = 0;
  NamespaceDef *nd = 0;
  EXPECT_TRUE(getScopeDefs("N", "Inner", cd, nd));
  EXPECT_EQ(cd, inner);
  EXPECT_TRUE(getScopeDefs("N::Deeper", "N", cd, nd));
  EXPECT_EQ(nd, n);
  EXPECT_TRUE(getScopeDefs(0, "Proto", cd, nd));
  EXPECT_EQ(cd, proto);
  EXPECT_FALSE(getScopeDefs("N", "::Inner", cd, nd)) << "a leading :: searches the global scope only";
  EXPECT_FALSE(getScopeDefs("N", "", cd, nd));
}

TEST_F(RefResolveTest, ReferenceTexts)
{
  ClassDef *cls_ = cls("Cls");
  MemberDef *member = mem(cls_, "member");
  for (const char *text : {"Cls#member", "Cls::member", "Cls.member", "Cls::member()"})
  {
    MemberDef *md = 0;
    EXPECT_EQ(ref(0, text, false, &md), member) << text;
    EXPECT_EQ(md, member) << text;
  }
  EXPECT_EQ(ref(0, "Cls"), cls_);

  // a lower-case word outside a see block is never linked; with "()" it is
  MemberDef *lower = mem(Lumenta::globalScope, "lowercase", "()", MemberType_Function, "void", file("l.cpp"));
  EXPECT_EQ(ref(0, "lowercase"), nullptr);
  EXPECT_EQ(ref(0, "lowercase()"), lower);
  EXPECT_EQ(ref(0, "lowercase", true), lower);

  // a reference with "<" keeps its dots
  EXPECT_EQ(ref(0, "Cls.member<int>"), nullptr);

  // a class that cannot be linked gives way to the namespace of its name
  setOption("HIDE_UNDOC_CLASSES", true);
  Lumenta::classSDict->append("Shared", own(new ClassDef("a.h", 1, 1, "Shared", ClassDef::Class)));
  NamespaceDef *shared = ns("Shared");
  EXPECT_EQ(ref(0, "Shared"), shared);

  // positions count bytes: a name with multi-byte characters keeps its arguments
  ClassDef *cafe = cls("Caf\xC3\xA9");
  MemberDef *m = mem(cafe, "m", "(int)");
  EXPECT_EQ(ref(0, "Caf\xC3\xA9::m(int)"), m);

  // a group in a see block, a file name with a dot
  GroupDef *gd = own(new GroupDef("g.dox", 1, "grp", "The Group"));
  Lumenta::groupSDict->append("grp", gd);
  EXPECT_EQ(ref(0, "grp", true), gd);
}

TEST_F(RefResolveTest, LinkToText)
{
  struct Case
  {
    SrcLangExt lang;
    const char *link;
    bool isFile;
    const char *out;
  };
  const Case cases[] = {
      {SrcLangExt_Cpp, "::Cls#member", false, "Cls::member"},
      {SrcLangExt_Java, "java.util.List", false, "java.util.List"},
      {SrcLangExt_Java, "List::add", false, "List.add"},
      {SrcLangExt_Cpp, "file.h", true, "file.h"},
      {SrcLangExt_Cpp, "A.b<c.d>", false, "A.b<c.d>"},
      {SrcLangExt_Cpp, "", false, ""},
      {SrcLangExt_Cpp, "plain_Word2", false, "plain_Word2"},
      {SrcLangExt_Cpp, "Cls.member", false, "Cls::member"},
      {SrcLangExt_Java, "Cls#member", false, "Cls.member"},
      {SrcLangExt_Cpp, "::global", false, "global"},
  };
  for (const Case &c : cases) EXPECT_EQ(str(linkToText(c.lang, c.link, c.isFile)), c.out) << c.link;
}

TEST_F(RefResolveTest, LinkTargetsInOrderAndTheirWriters)
{
  ClassDef *target = cls("Target");
  MemberDef *m = mem(target, "method");
  PageDef *page = new PageDef("p.dox", 1, "Target", "doc", "A page");
  Lumenta::pageSDict->append("Target", page);
  SectionInfo *si = new SectionInfo("s.html", "sec", "A section", SectionInfo::Section, 1);
  si->definition = target;
  Lumenta::sectionDict->append("sec", si);

  Definition *ctx = 0;
  QCString anchor;
  EXPECT_TRUE(resolveLink(0, "Target", false, &ctx, anchor));
  EXPECT_EQ(ctx, page) << "a page comes before a class";
  EXPECT_TRUE(resolveLink(0, "sec", false, &ctx, anchor));
  EXPECT_EQ(ctx, target);
  EXPECT_EQ(str(anchor), "sec");
  anchor.resize(0);
  EXPECT_TRUE(resolveLink(0, "Target::method", false, &ctx, anchor));
  EXPECT_EQ(ctx, m);
  EXPECT_EQ(str(anchor), str(m->anchor()));
  EXPECT_FALSE(resolveLink(0, "", false, &ctx, anchor));
  EXPECT_FALSE(resolveLink(0, "Nowhere", false, &ctx, anchor));

  OutputList ol(TRUE);
  RecordingGenerator *html = new RecordingGenerator(OutputGenerator::Html, "html");
  RecordingGenerator *latex = new RecordingGenerator(OutputGenerator::Latex, "latex");
  RecordingGenerator *rtf = new RecordingGenerator(OutputGenerator::RTF, "rtf");
  ol.add(html);
  ol.add(latex);
  ol.add(rtf);
  EXPECT_TRUE(generateLink(ol, 0, "Target::method", false, "the method"));
  ASSERT_EQ(html->calls("writeObjectLink(").size(), 1u);
  EXPECT_NE(html->calls("writeObjectLink(")[0].find("\"the method\""), std::string::npos);
  EXPECT_TRUE(html->calls("startPageRef(").empty()) << "HTML gets no page reference";
  // LaTeX carries real links with PDF_HYPERLINKS (on by default), RTF does not
  EXPECT_TRUE(latex->calls("startPageRef(").empty());
  EXPECT_EQ(rtf->calls("startPageRef(").size(), 1u);
  EXPECT_FALSE(generateLink(ol, 0, "Nowhere", false, "plain"));
  EXPECT_EQ(html->calls("docify(\"plain\")").size(), 1u);

  html->clearLog();
  generateFileRef(ol, "missing.h");
  EXPECT_EQ(html->calls("docify(\"missing.h\")").size(), 1u);
}

} // namespace
