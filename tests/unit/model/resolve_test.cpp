// Name resolution: access distances, class and typedef lookup through the
// lookup cache, using directives, namespace aliases and member lookup by
// symbol.
#include "model/resolve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/debug.h"
#include "testsupport/resolve_support.h"

namespace
{

class ResolveTest : public ResolveModelTest
{
protected:
  // The qualified name of what `n` resolves to from `scope` ("" for none).
  std::string resolved(Definition *scope, const char *n, FileDef *fd = 0)
  {
    ClassDef *cd = getResolvedClass(scope, fd, n);
    return cd ? str(cd->qualifiedName()) : std::string();
  }

  // The scopes the route-of-reach cases look from: N uses W, whose Scalar
  // is "WS"; N::Base has its own Scalar ("BaseS"); N::Mid derives from
  // Base and N::Derived from Mid; N::Derived::Nested and N::Other.
  struct Reach
  {
    NamespaceDef *n;
    ClassDef *base, *mid, *derived, *nested, *other;
  };
  Reach reachScopes()
  {
    Reach r;
    r.n = ns("N");
    NamespaceDef *w = ns("W");
    r.n->addUsingDirective(w);
    typedefIn(w, "Scalar", "WS");
    r.base = cls("Base", r.n);
    typedefIn(r.base, "Scalar", "BaseS");
    r.mid = cls("Mid", r.n);
    r.mid->insertBaseClass(r.base, "Base", Public, Normal);
    r.derived = cls("Derived", r.n);
    r.derived->insertBaseClass(r.mid, "Mid", Public, Normal);
    r.nested = cls("Nested", r.derived);
    r.other = cls("Other", r.n);
    return r;
  }
};

TEST_F(ResolveTest, ClassOfAUsedNamespaceHidesTheGlobalOneInEitherRegistrationOrder)
{
  // one round per registration order, with names of its own
  for (bool globalFirst : {true, false})
  {
    SCOPED_TRACE(globalFirst ? "global class registered first" : "namespace class registered first");
    const char *name = globalFirst ? "X" : "Y";
    NamespaceDef *n = ns(globalFirst ? "N1" : "N2");
    if (globalFirst) cls(name);
    cls(name, n);
    if (!globalFirst) cls(name);
    FileDef *usingFile = file(globalFirst ? "u1.cpp" : "u2.cpp");
    usingFile->addUsingDirective(n);
    FileDef *plain = file(globalFirst ? "p1.cpp" : "p2.cpp");

    EXPECT_EQ(resolved(0, name, usingFile), str(n->name()) + "::" + name);
    EXPECT_EQ(resolved(0, name, plain), name);
    EXPECT_EQ(resolved(0, name), name);
  }
}

// The last class, typedef or enumeration among the definitions of one name
// follows the definitions appended and a member changing its kind.
TEST_F(ResolveTest, LastTypeLikeDefinitionOfAName)
{
  ClassDef *host = cls("Host");
  ClassDef *first = cls("T", ns("N"));
  for (int i = 0; i < 3; i++) mem(cls(("H" + std::to_string(i)).c_str()), "T", "()");
  DefinitionIntf *di = Lumenta::symbolMap->find("T");
  ASSERT_TRUE(di && di->definitionType() == DefinitionIntf::TypeSymbolList);
  DefinitionList *dl = static_cast<DefinitionList *>(di);
  EXPECT_EQ(dl->lastTypeLike(), first);
  MemberDef *td = mem(host, "T", "", MemberType_Typedef, "int");
  MemberDef *fn = mem(host, "T", "()");
  EXPECT_EQ(dl->lastTypeLike(), td);
  fn->setMemberType(MemberType_Enumeration);
  EXPECT_EQ(dl->lastTypeLike(), fn);
  fn->setMemberType(MemberType_Function);
  EXPECT_EQ(dl->lastTypeLike(), td);
}

TEST_F(ResolveTest, AccessDistances)
{
  NamespaceDef *n = ns("N");
  ClassDef *base = cls("Base", n);
  ClassDef *derived = cls("Derived", n);
  derived->insertBaseClass(base, "Base", Public, Normal);
  ClassDef *baseInner = cls("Inner", base);
  ClassDef *ownInner = cls("Inner", derived);
  ClassDef *other = cls("Other", n);
  ClassDef *global = cls("Global");
  MemberDef *baseMember = mem(base, "f");

  struct Case
  {
    Definition *scope;
    Definition *item;
    int distance;
  };
  const Case cases[] = {
      {derived, ownInner, 0},   // a member of the scope itself
      {derived, baseMember, 0}, // a member of a base class
      {derived, baseInner, 1},  // a class nested in a base class
      {derived, other, 2},      // one enclosing scope out
      {derived, global, 4},     // two out
      {base, ownInner, -1},     // not visible from there
      {Lumenta::globalScope, other, -1},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(str(c.scope->name()) + " -> " + str(c.item->qualifiedName()));
    EXPECT_EQ(isAccessibleFrom(c.scope, 0, c.item), c.distance);
  }
  // the nearer nested class wins: 0 against 1
  EXPECT_EQ(resolved(derived, "Inner"), "N::Derived::Inner");
  EXPECT_EQ(resolved(base, "Inner"), "N::Base::Inner");
  // with an explicit scope the distance counts from where the path leads
  EXPECT_EQ(isAccessibleFromWithExpScope(Lumenta::globalScope, 0, baseInner, "N::Base"), 0);
  EXPECT_EQ(isAccessibleFromWithExpScope(Lumenta::globalScope, 0, baseInner, "N::Derived"), 1);
  EXPECT_EQ(isAccessibleFromWithExpScope(derived, 0, baseInner, "Base"), 2);
  EXPECT_EQ(isAccessibleFromWithExpScope(Lumenta::globalScope, 0, baseInner, "N::Other"), -1);
  EXPECT_EQ(resolved(Lumenta::globalScope, "N::Base::Inner"), "N::Base::Inner");
}

TEST_F(ResolveTest, TypedefsResolveToTheirClassAndKeepPointerAndScope)
{
  ClassDef *a = cls("A");
  MemberDef *ptr = typedefIn(Lumenta::globalScope, "APtr", "A *");
  MemberDef *chained = typedefIn(Lumenta::globalScope, "APtr2", "APtr");

  MemberDef *td = 0;
  QCString type;
  EXPECT_EQ(getResolvedClass(0, 0, "APtr", &td, 0, false, false, &type), a);
  EXPECT_EQ(td, ptr);
  EXPECT_EQ(str(type), "A *");
  EXPECT_TRUE(ptr->isTypedefValCached());

  td = 0;
  EXPECT_EQ(getResolvedClass(0, 0, "APtr2", &td), a);
  EXPECT_EQ(td, chained);
  EXPECT_EQ(str(substTypedef(Lumenta::globalScope, 0, "APtr")), "A *");
  EXPECT_EQ(str(substTypedef(Lumenta::globalScope, 0, "Nothing")), "Nothing");
  EXPECT_EQ(str(resolveTypeDef(Lumenta::globalScope, "APtr")), "A *");
  EXPECT_EQ(str(resolveTypeDef(Lumenta::globalScope, "A::")), "");

  // a typedef that leads back to itself gives no class and ends
  typedefIn(Lumenta::globalScope, "Loop", "Loop");
  EXPECT_EQ(getResolvedClass(0, 0, "Loop", &td), nullptr);
}

// The value a typedef remembers carries its specifier and resolved type
// whoever resolved it first: a caller that asked for neither (following a
// path through the typedef) must not leave them empty for the next.
TEST_F(ResolveTest, ARememberedTypedefValueIsTheSameWhoeverResolvedItFirst)
{
  cls("A");
  ClassDef *vec = cls("Vec");
  ArgumentList tal;
  stringToArgumentList("<class T>", &tal);
  vec->setTemplateArguments(&tal);
  auto full = [](MemberDef *td) {
    QCString spec, type;
    ClassDef *cd = newResolveTypedef(0, td, 0, &spec, &type);
    return (cd ? str(cd->name()) : std::string("-")) + " [" + str(spec) + "] [" + str(type) + "]";
  };
  const char *values[] = {"A *", "const Vec<int> &"};
  int n = 0;
  for (const char *value : values)
  {
    std::string k = std::to_string(n++);
    MemberDef *askedFully = typedefIn(Lumenta::globalScope, ("F" + k).c_str(), value);
    MemberDef *metInside = typedefIn(Lumenta::globalScope, ("M" + k).c_str(), value);
    std::string expected = full(askedFully);
    newResolveTypedef(0, metInside);
    ASSERT_TRUE(metInside->isTypedefValCached()) << value;
    EXPECT_EQ(full(metInside), expected) << value << ": first resolved by a caller asking for the class only";
    EXPECT_EQ(full(askedFully), expected) << value << ": asked again";
  }
  EXPECT_EQ(full(Lumenta::symbolMap->find("F0") ? static_cast<MemberDef *>(Lumenta::symbolMap->find("F0")) : 0),
            "A [] [A *]");
  EXPECT_EQ(full(static_cast<MemberDef *>(Lumenta::symbolMap->find("F1"))), "Vec [< int >] [Vec &]");
}

// A using directive of the caller's file changes what a typedef's value
// names: the value kept for one file must not be served to another, so each
// caller gets its own file's answer whichever file asked first, with the
// model frozen (values kept per file) or not.
TEST_F(ResolveTest, TypedefValueSeenFromAFileDoesNotDependOnWhichFileAskedFirst)
{
  struct Thaw
  {
    ~Thaw() { setModelFrozen(false); }
  } thaw;
  auto value = [](MemberDef *td, FileDef *fd) {
    QCString spec, type;
    ClassDef *cd = newResolveTypedef(fd, td, 0, &spec, &type);
    return (cd ? str(cd->qualifiedName()) : std::string("-")) + " [" + str(type) + "]";
  };
  int n = 0;
  for (bool frozen : {false, true})
  {
    setModelFrozen(frozen);
    for (bool usingFirst : {true, false})
    {
      SCOPED_TRACE(std::string(frozen ? "frozen, " : "") + (usingFirst ? "using file first" : "plain file first"));
      std::string k = std::to_string(n++);
      NamespaceDef *lib = ns(("Lib" + k).c_str());
      std::string w = "W" + k;
      cls(w.c_str());
      cls(w.c_str(), lib);
      MemberDef *alias = typedefIn(Lumenta::globalScope, ("Alias" + k).c_str(), (w + " *").c_str());
      FileDef *usingFile = file(("u" + k + ".cpp").c_str());
      usingFile->addUsingDirective(lib);
      FileDef *plain = file(("p" + k + ".cpp").c_str());
      const std::string viaUsing = str(lib->name()) + "::" + w + " [" + str(lib->name()) + "::" + w + " *]";
      const std::string global = w + " [" + w + " *]";
      for (int round = 0; round < 2; round++)
      {
        if (usingFirst)
        {
          EXPECT_EQ(value(alias, usingFile), viaUsing);
        }
        EXPECT_EQ(value(alias, plain), global);
        EXPECT_EQ(value(alias, 0), global);
        EXPECT_EQ(value(alias, usingFile), viaUsing);
      }
    }
  }
}

// With names checked, a kept value other than what the caller's file
// resolves stops the run, naming the typedef and both answers.
TEST_F(ResolveTest, CheckedNamesStopAtAKeptTypedefValueOtherThanTheCallersOwn)
{
  ClassDef *right = cls("Right");
  ClassDef *wrong = cls("Wrong");
  MemberDef *alias = typedefIn(Lumenta::globalScope, "Alias", "Right");
  FileDef *plain = file("p.cpp");
  Debug::setFlag("lookup");
  EXPECT_EQ(newResolveTypedef(plain, alias), right);
  EXPECT_EQ(newResolveTypedef(plain, alias), right); // kept, checked, the same
  alias->cacheTypedefVal(wrong, "", "Wrong");
  EXPECT_EXIT(newResolveTypedef(plain, alias), testing::ExitedWithCode(1),
              "typedef 'Alias' kept as class Wrong as 'Wrong', resolved from this file as class Right as 'Right'");
  Debug::clearFlag("lookup");
}

// With the model frozen the answers come from memory after the first round;
// they must be the same, and must tell files with using directives apart.
TEST_F(ResolveTest, FrozenModelRemembersTypedefSubstitutionsPerScopeAndFile)
{
  struct Thaw
  {
    ~Thaw() { setModelFrozen(false); }
  } thaw;
  NamespaceDef *n = ns("N");
  cls("A", n);
  typedefIn(n, "T", "N::A");
  ClassDef *c = cls("C", n);
  typedefIn(c, "T", "C::Own");
  FileDef *usingFile = file("u.cpp");
  usingFile->addUsingDirective(n);
  FileDef *plain = file("p.cpp");

  struct Case
  {
    Definition *scope;
    FileDef *fd;
    const char *value; // "T": no typedef visible
  };
  const Case cases[] = {
      {Lumenta::globalScope, usingFile, "N::A"},
      {Lumenta::globalScope, plain, "T"},
      {Lumenta::globalScope, 0, "T"},
      {n, plain, "N::A"},
      {c, usingFile, "C::Own"},
  };
  for (bool frozen : {false, true})
  {
    setModelFrozen(frozen);
    for (int round = 0; round < 2; round++)
    {
      for (const Case &k : cases)
      {
        SCOPED_TRACE(std::string(frozen ? "frozen " : "") + str(k.scope->name()) + " in " +
                     (k.fd ? str(k.fd->name()) : "no file"));
        MemberDef *td = 0;
        EXPECT_EQ(str(substTypedef(k.scope, k.fd, "T", &td)), k.value);
        EXPECT_EQ(td != 0, std::string(k.value) != "T");
      }
    }
  }
  // thawing forgets: a typedef added meanwhile is seen when frozen again
  setModelFrozen(false);
  typedefIn(Lumenta::globalScope, "T", "Global");
  setModelFrozen(true);
  EXPECT_EQ(str(substTypedef(Lumenta::globalScope, plain, "T")), "Global");
}

TEST_F(ResolveTest, ParentTemplateSpecifierIsStrippedAndSubstitutedIntoTypedefs)
{
  ClassDef *wrapper = cls("Wrapper");
  ClassDef *a = templ("A", "<class T>");
  ClassDef *b = cls("B", a);
  typedefIn(a, "Elem", "T");

  EXPECT_EQ(getResolvedClass(0, 0, "A<int>::B"), b);
  EXPECT_EQ(getResolvedClass(0, 0, "A<Wrapper>::Elem"), wrapper);
  EXPECT_EQ(getResolvedClass(0, 0, "A<int>::Missing"), nullptr);
}

// A pass that keeps the lookup forms of names still sees a specialisation
// made after it first asked: the form of a name with a specifier in its
// scope follows the class list (the cache key shows the form searched).
TEST_F(ResolveTest, RememberedLookupNamesFollowTheGrowingClassList)
{
  ClassDef *w = cls("W");
  ClassDef *a = templ("A", "<class T>");
  ClassDef *b = cls("B", a);
  LookupNameMemory names;
  for (int round = 0; round < 2; round++) EXPECT_EQ(getResolvedClass(w, 0, "A<int>::B"), b) << round;
  EXPECT_NE(Lumenta::lookupCache->find("W+B+A+< int >"), nullptr);
  // a class of another name leaves the form as it was, and the next one
  // of the name asked is still seen
  cls("Other");
  EXPECT_EQ(getResolvedClass(w, 0, "A<int>::B"), b);
  // an explicit specialisation without a B: the name no longer reaches A's
  cls("A< int >");
  EXPECT_EQ(getResolvedClass(w, 0, "A<int>::B"), nullptr);
  EXPECT_EQ(getResolvedClass(w, 0, "A<long>::B"), b);
}

// The pages ask names while the model is frozen: a form remembered then
// follows a class a page makes, and an alias made before the next freeze.
TEST_F(ResolveTest, LookupNamesRememberedWhileTheModelIsFrozenFollowItsChanges)
{
  struct Thaw
  {
    ~Thaw() { setModelFrozen(false); }
  } thaw;
  ClassDef *w = cls("W");
  ClassDef *a = templ("A", "<class T>");
  ClassDef *b = cls("B", a);
  ClassDef *c = cls("C", ns("N"));
  setModelFrozen(true);
  for (int round = 0; round < 2; round++)
  {
    EXPECT_EQ(getResolvedClass(w, 0, "A<int>::B"), b) << round;
    EXPECT_EQ(getResolvedClass(w, 0, "NA::C"), nullptr) << round;
  }
  cls("A< int >");
  EXPECT_EQ(getResolvedClass(w, 0, "A<int>::B"), nullptr);
  setModelFrozen(false);
  alias("NA", "N");
  setModelFrozen(true);
  EXPECT_EQ(getResolvedClass(w, 0, "NA::C"), c);
}

// The value of a typedef of a class template is read with the arguments the
// name gives, so two uses that differ only in them have answers of their own,
// whatever the cache holds, in whichever order they come, and whether or not
// the model is frozen (when such values are remembered); a file's using
// directives can change what the arguments name.
TEST_F(ResolveTest, UsesOfATemplatesTypedefWithOtherArgumentsHaveTheirOwnAnswers)
{
  struct Thaw
  {
    ~Thaw() { setModelFrozen(false); }
  } thaw;
  ClassDef *x = cls("X");
  ClassDef *y = cls("Y");
  NamespaceDef *w = ns("W");
  ClassDef *z = cls("Z", w);
  ClassDef *a = templ("A", "<class T>");
  ClassDef *b = templ("B", "<class U>");
  typedefIn(a, "Elem", "T");
  typedefIn(b, "Inner", "A< U >::Elem");
  typedefIn(Lumenta::globalScope, "EY", "A<Y>::Elem");
  FileDef *usingW = file("u.cpp");
  usingW->addUsingDirective(w);
  FileDef *plain = file("p.cpp");
  struct Use
  {
    const char *name;
    FileDef *from;
    ClassDef *found;
  };
  const std::vector<Use> lookups = {{"A<X>::Elem", 0, x},      {"A<Y>::Elem", 0, y},       {"EY", 0, y},
                                    {"A::Elem", 0, nullptr},   {"B<X>::Inner", 0, x},      {"B<Y>::Inner", 0, y},
                                    {"A<X>::Elem", 0, x},      {"A<Z>::Elem", plain, nullptr}, {"A<Z>::Elem", usingW, z},
                                    {"B<Z>::Inner", usingW, z}, {"B<Z>::Inner", plain, nullptr}};
  for (bool frozen : {false, true})
    for (int room : {1, 2, 100000})
      for (bool reversed : {false, true})
      {
        setModelFrozen(frozen);
        delete Lumenta::lookupCache;
        Lumenta::lookupCache = Lumenta::createLookupCache(0);
        Lumenta::lookupCache->setMaxCost(room);
        for (int round = 0; round < 2; round++)
          for (size_t k = 0; k < lookups.size(); k++)
          {
            const Use &l = lookups[reversed ? lookups.size() - 1 - k : k];
            EXPECT_EQ(getResolvedClass(0, l.from, l.name, 0, 0, true), l.found)
                << l.name << (l.from == usingW ? " from a file using W" : "") << ", room " << room
                << (reversed ? ", reversed" : "") << (frozen ? ", frozen" : "") << ", round " << round;
          }
      }
}

// What a worker keeps of an object holds for the generation it was worked
// out in, and not for another object that comes to the address of one
// taken down.
TEST(OwnTextsTest, TextsHoldForTheirGenerationAndObject)
{
  setModelMemoryShared(true);
  OwnTexts<int> texts;
  int object = 0;
  EXPECT_EQ(texts.find(&object, 1), nullptr);
  texts.keep(&object, "a");
  ASSERT_NE(texts.find(&object, 1), nullptr);
  EXPECT_EQ(*texts.find(&object, 1), QCString("a"));
  texts.forget(&object);
  EXPECT_EQ(texts.find(&object, 1), nullptr);
  texts.keep(&object, "b");
  EXPECT_EQ(texts.find(&object, 2), nullptr);
  setModelMemoryShared(false);
}

TEST_F(ResolveTest, NamespaceAliasesAndTheirCycles)
{
  NamespaceDef *n = ns("N");
  ClassDef *c = cls("C", n);
  alias("NA", "N");
  alias("NB", "NA");
  EXPECT_EQ(getResolvedNamespace("NB"), n);
  EXPECT_EQ(getResolvedClass(0, 0, "NB::C"), c);

  alias("A", "B");
  alias("B", "A");
  std::string err = stderrOf([&] { EXPECT_EQ(getResolvedNamespace("A"), nullptr); });
  EXPECT_EQ(count(err, "possible recursive namespace alias detected for A!"), 1) << err;
  // said once per run: a later lookup that meets the cycle says nothing
  err = stderrOf([&] { EXPECT_EQ(getResolvedNamespace("A"), nullptr); });
  EXPECT_EQ(count(err, "possible recursive namespace alias"), 0) << err;

  // the replacement in a scope name stops too instead of looping
  setWarnOncePerPlace(false); // a run of its own
  QCString scope = "A::X";
  err = stderrOf([&] { replaceNamespaceAliases(scope, 1); });
  EXPECT_TRUE(scope == "A::X" || scope == "B::X") << str(scope);
  EXPECT_EQ(count(err, "possible recursive namespace alias"), 1) << err;
  stderrOf([&] { EXPECT_EQ(getResolvedClass(0, 0, "A::X"), nullptr); });
}

TEST_F(ResolveTest, LookupCacheKeysAndRecordsFailuresToo)
{
  NamespaceDef *n = ns("N");
  ClassDef *c = cls("C", n);
  ClassDef *a = cls("A");
  ClassDef *f = cls("f", a);

  EXPECT_EQ(getResolvedClass(c, 0, "A::f"), f);
  LookupInfo *li = Lumenta::lookupCache->find("N::C+f+A");
  ASSERT_NE(li, nullptr);
  EXPECT_EQ(li->classDef, f);

  // a name that exists but is not visible is remembered as a failure
  cls("Hidden", c);
  EXPECT_EQ(getResolvedClass(a, 0, "Hidden"), nullptr);
  li = Lumenta::lookupCache->find("A+Hidden+");
  ASSERT_NE(li, nullptr);
  EXPECT_EQ(li->classDef, nullptr);
  EXPECT_EQ(li->typeDef, nullptr);

  // later lookups come from the cache
  Lumenta::lookupCache->find("N::C+f+A")->classDef = a;
  EXPECT_EQ(getResolvedClass(c, 0, "A::f"), a);

  // a file with using directives has entries of its own
  FileDef *fd = file("u.cpp");
  fd->addUsingDirective(n);
  EXPECT_EQ(getResolvedClass(c, fd, "A::f"), f);
  EXPECT_NE(Lumenta::lookupCache->find("N::C+f+A+/src/u.cpp"), nullptr);
}

// The keys the cache missed are counted once each, however they were
// missed: a worker keeps the keys it is the first to miss for its parent,
// and a key missed again, or added back from a worker's log, counts no
// more.
TEST_F(ResolveTest, EachKeyMissedCountsOnceWhetherKeptForTheParentOrNot)
{
  // The keys missed are the process's: names of their own keep the
  // figures of the other tests out of this one's.
  NamespaceDef *n = ns("MissedN");
  ClassDef *c = cls("MissedC", n);
  ClassDef *a = cls("MissedA");
  cls("missedF", a);
  cls("MissedHidden", c);
  size_t before = lookupKeysMissed();
  getResolvedClass(c, 0, "MissedA::missedF");
  EXPECT_EQ(lookupKeysMissed(), before + 1);

  keepNewLookupKeysMissed(true);
  Lumenta::lookupCache->clear();
  getResolvedClass(c, 0, "MissedA::missedF"); // missed before the keeping began
  getResolvedClass(a, 0, "MissedHidden");
  Lumenta::lookupCache->clear();
  getResolvedClass(a, 0, "MissedHidden"); // missed twice, kept once
  std::vector<uint64_t> kept = takeNewLookupKeysMissed();
  EXPECT_EQ(kept.size(), 1u);
  EXPECT_EQ(lookupKeysMissed(), before + 2);
  keepNewLookupKeysMissed(false);

  addLookupKeysMissed(kept);
  Lumenta::lookupCache->clear();
  getResolvedClass(a, 0, "MissedHidden");
  EXPECT_EQ(lookupKeysMissed(), before + 2);
  EXPECT_TRUE(takeNewLookupKeysMissed().empty());
}

// A name that only functions and variables have finds nothing from any
// scope, and is not asked of the cache; once a typedef or an enumeration of
// the name joins them (also where the long list's index was built before),
// the lookup finds it again.
// The quick judgement a listing asks before it builds a lookup key: "surely
// misses" only where the lookup itself finds nothing from any scope.
TEST_F(ResolveTest, ALookupThatSurelyMissesFindsNothing)
{
  NamespaceDef *n = ns("N");
  cls("K", n);
  mem(n, "onlyVar", "", MemberType_Variable, "int");
  mem(n, "T", "", MemberType_Typedef, "int");
  struct Case
  {
    const char *name;
    bool misses;
  };
  const Case cases[] = {
      {"nowhere", true},       {"N::M::nowhere", true}, {"::nowhere", true},     {"N::onlyVar", true},
      {"K", false},            {"X::Y::K", false},      {"N::T", false},         {"nowhere<int>", false},
      {"A<B>::nowhere", false}, {"N:::nowhere", false}, {"N::", false},          {"a b", false},
      {"", false},             {"K-p", false},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(classLookupSurelyMisses(c.name), c.misses) << c.name;
    if (c.misses)
    {
      for (Definition *scope : {(Definition *)n, (Definition *)Lumenta::globalScope})
        EXPECT_EQ(getResolvedClass(scope, 0, c.name, 0, 0, true, true), nullptr) << c.name;
    }
  }
}

TEST_F(ResolveTest, ANameOfFunctionsAndVariablesOnlyFindsNothingWithoutTheCache)
{
  NamespaceDef *n = ns("N");
  ClassDef *a = cls("A", n);
  ClassDef *target = cls("Target");
  struct Case
  {
    const char *name;
    int classes;      // members in as many classes besides one in N and one in A
    bool enumeration; // what joins: an enumeration, else a typedef
  };
  const Case cases[] = {{"few", 1, false}, {"many", 12, false}, {"manyEnum", 12, true}};
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.name);
    mem(a, c.name, "()");
    mem(n, c.name, "", MemberType_Variable, "int");
    for (int i = 0; i < c.classes; i++) mem(cls((std::string(c.name) + "Host" + std::to_string(i)).c_str()), c.name);
    for (Definition *scope : {(Definition *)a, (Definition *)n, (Definition *)Lumenta::globalScope})
    {
      int asked = Lumenta::lookupCache->hits() + Lumenta::lookupCache->misses();
      MemberDef *td = (MemberDef *)0x1;
      QCString spec = "x", resolved = "x";
      EXPECT_EQ(getResolvedClassRec(scope, 0, c.name, &td, &spec, &resolved), nullptr);
      EXPECT_EQ(td, nullptr);
      EXPECT_TRUE(spec.isEmpty() && resolved.isEmpty());
      EXPECT_EQ(getResolvedClass(scope, 0, (QCString("N::") + c.name).data()), nullptr);
      EXPECT_EQ(Lumenta::lookupCache->hits() + Lumenta::lookupCache->misses(), asked);
    }
    MemberDef *joined = c.enumeration ? mem(a, c.name, "", MemberType_Enumeration, "") : typedefIn(a, c.name, "Target");
    MemberDef *found = 0;
    ClassDef *cd = getResolvedClass(a, 0, c.name, &found, 0, true, true);
    EXPECT_EQ(found, joined);
    EXPECT_EQ(cd, c.enumeration ? nullptr : target);
  }
}

TEST_F(ResolveTest, ACacheThatDropsEntriesDuringTheSearchStillGivesTheAnswer)
{
  // Room for one entry: the inner lookups of the typedef chain push the
  // outer entry out while its search runs.
  delete Lumenta::lookupCache;
  Lumenta::lookupCache = Lumenta::createLookupCache(0);
  Lumenta::lookupCache->setMaxCost(1);
  ClassDef *a = cls("A");
  typedefIn(Lumenta::globalScope, "T1", "A");
  typedefIn(Lumenta::globalScope, "T2", "T1");
  typedefIn(Lumenta::globalScope, "T3", "T2");
  EXPECT_EQ(getResolvedClass(0, 0, "T3"), a);
  LookupInfo *li = Lumenta::lookupCache->find("<globalScope>+T3+");
  ASSERT_NE(li, nullptr);
  EXPECT_EQ(li->classDef, a);
  EXPECT_EQ(getResolvedClass(0, 0, "T3"), a);
}

// Two typedefs naming each other: the search of one meets the other's
// lookup of the first while that is in progress.
TEST_F(ResolveTest, AnAnswerFoundInsideAnotherLookupIsNotCachedOrServedThere)
{
  ClassDef *x = cls("X");
  typedefIn(Lumenta::globalScope, "A", "B");
  typedefIn(Lumenta::globalScope, "B", "A");
  MemberDef *td = 0;
  // the recursion ends, and the answer of A is A's own
  EXPECT_EQ(getResolvedClass(0, 0, "A", &td), nullptr);
  EXPECT_EQ(str(td->name()), "A");
  EXPECT_NE(Lumenta::lookupCache->peek("<globalScope>+A+"), nullptr);
  // B was looked up while A was in progress, which it met
  EXPECT_EQ(Lumenta::lookupCache->peek("<globalScope>+B+"), nullptr);

  // B looked up on its own is cached, and served outside A
  EXPECT_EQ(getResolvedClass(0, 0, "B"), nullptr);
  LookupInfo *b = Lumenta::lookupCache->peek("<globalScope>+B+");
  ASSERT_NE(b, nullptr);
  b->classDef = x;
  b->typeDef = 0;
  EXPECT_EQ(getResolvedClass(0, 0, "B"), x);
  // but not inside a lookup of A, which its search went through
  Lumenta::lookupCache->remove("<globalScope>+A+");
  EXPECT_EQ(getResolvedClass(0, 0, "A"), nullptr);
}

TEST_F(ResolveTest, AnswersDoNotDependOnWhatTheCacheHolds)
{
  // a chain of typedefs, a cycle of typedefs through a class's member,
  // a hierarchy with a typedef in its base, and a namespace
  NamespaceDef *n = ns("N");
  ClassDef *base = cls("Base", n);
  ClassDef *derived = cls("Derived", n);
  derived->insertBaseClass(base, "Base", Public, Normal);
  cls("Value", n);
  typedefIn(base, "type", "Value");
  typedefIn(derived, "other", "type");
  typedefIn(Lumenta::globalScope, "T1", "N::Value");
  typedefIn(Lumenta::globalScope, "T2", "T1");
  typedefIn(Lumenta::globalScope, "L1", "N::Derived::L2");
  typedefIn(derived, "L2", "L1");
  typedefIn(n, "P", "Q");
  typedefIn(n, "Q", "Base::type");
  const std::vector<std::pair<Definition *, const char *>> lookups = {
      {derived, "other"}, {derived, "type"},        {0, "T2"},       {0, "L1"}, {derived, "L2"},   {n, "P"}, {n, "Q"},
      {base, "P"},        {0, "N::Derived::other"}, {derived, "L1"}, {0, "T1"}, {n, "Derived::L2"}};
  auto answers = [&](int room, bool reversed) {
    delete Lumenta::lookupCache;
    Lumenta::lookupCache = Lumenta::createLookupCache(0);
    Lumenta::lookupCache->setMaxCost(room);
    std::vector<std::string> found(lookups.size());
    for (size_t k = 0; k < lookups.size(); k++)
    {
      size_t i = reversed ? lookups.size() - 1 - k : k;
      MemberDef *td = 0;
      ClassDef *cd = getResolvedClass(lookups[i].first, 0, lookups[i].second, &td);
      found[i] =
          (cd ? str(cd->qualifiedName()) : std::string("-")) + " " + (td ? str(td->qualifiedName()) : std::string("-"));
    }
    return found;
  };
  std::vector<std::string> one = answers(100000, false);
  EXPECT_EQ(one[0], "N::Value N::Derived::other");
  EXPECT_EQ(one[2], "N::Value T2");
  for (int room : {1, 2, 3, 100000})
    for (bool reversed : {false, true})
      EXPECT_EQ(answers(room, reversed), one) << "room " << room << (reversed ? ", reversed" : "");
}

// A class that gets its base only after a lookup from it was made: once the
// model is frozen, the typedef of the base hides the namespace's, whether or
// not the cache still holds the earlier answer, and so does the value of a
// typedef that names it.
TEST_F(ResolveTest, AnswersFoundWhileTheModelWasBuiltAreNotKeptOnceItIsFrozen)
{
  struct Thaw
  {
    ~Thaw() { setModelFrozen(false); }
  } thaw;
  for (int room : {1, 100000})
  {
    SCOPED_TRACE("room " + std::to_string(room));
    setModelFrozen(false);
    delete Lumenta::lookupCache;
    Lumenta::lookupCache = Lumenta::createLookupCache(0);
    Lumenta::lookupCache->setMaxCost(room);
    std::string k = std::to_string(room);
    NamespaceDef *n = ns(("N" + k).c_str());
    ClassDef *base = cls("Base", n);
    ClassDef *derived = cls("Derived", n);
    cls("Wide", n);
    cls("Narrow", n);
    typedefIn(n, "Index", "Wide");
    typedefIn(base, "Index", "Narrow");
    MemberDef *alias = typedefIn(derived, "Alias", "Index");
    MemberDef *td = 0;
    EXPECT_EQ(resolved(derived, "Index"), "N" + k + "::Wide");
    ClassDef *early = newResolveTypedef(0, alias);
    EXPECT_EQ(early ? str(early->qualifiedName()) : std::string(), "N" + k + "::Wide");
    resolved(n, "Base"); // takes the only place of the smallest cache

    derived->insertBaseClass(base, "Base", Public, Normal);
    setModelFrozen(true);
    ClassDef *cd = getResolvedClass(derived, 0, "Index", &td);
    EXPECT_EQ(cd ? str(cd->qualifiedName()) : std::string(), "N" + k + "::Narrow");
    EXPECT_EQ(td ? str(td->qualifiedName()) : std::string(), "N" + k + "::Base::Index");
    ClassDef *late = newResolveTypedef(0, alias);
    EXPECT_EQ(late ? str(late->qualifiedName()) : std::string(), "N" + k + "::Narrow");
  }
}

// A class's own typedef hides its base's of the same name (both are at
// distance 0 from the class): whichever was declared first.
TEST_F(ResolveTest, OwnTypedefHidesTheBaseClassesInEitherDeclarationOrder)
{
  for (bool baseFirst : {true, false})
  {
    SCOPED_TRACE(baseFirst ? "base first" : "derived first");
    std::string k = baseFirst ? "B" : "D";
    NamespaceDef *n = ns(("H" + k).c_str());
    ClassDef *base = cls("Base", n);
    ClassDef *derived = cls("Derived", n);
    cls("Wide", n);
    cls("Narrow", n);
    if (baseFirst) typedefIn(base, "value_type", "Narrow");
    typedefIn(derived, "value_type", "Wide");
    if (!baseFirst) typedefIn(base, "value_type", "Narrow");
    derived->insertBaseClass(base, "Base", Public, Normal);
    MemberDef *td = 0;
    ClassDef *cd = getResolvedClass(derived, 0, "value_type", &td);
    EXPECT_EQ(cd ? str(cd->qualifiedName()) : std::string(), "H" + k + "::Wide");
    EXPECT_EQ(td ? str(td->qualifiedName()) : std::string(), "H" + k + "::Derived::value_type");
    // the base itself still sees its own
    cd = getResolvedClass(base, 0, "value_type", &td);
    EXPECT_EQ(cd ? str(cd->qualifiedName()) : std::string(), "H" + k + "::Narrow");
  }
}

// A plain name seen from a class that, with its outer classes and their
// bases, holds no class, typedef or enumeration of the name is found as from
// the namespace around it, and the answer is the same from both; any holder
// on the way, a qualified name or bases in a cycle keep the class's own
// lookup. A holder added later in the same frozen span is seen.
TEST_F(ResolveTest, AClassHoldingNothingOfANameSharesItsNamespacesAnswer)
{
  NamespaceDef *n = ns("SN");
  cls("Target", n);
  typedefIn(n, "T", "Target");
  ClassDef *base = cls("SBase", n);
  ClassDef *holder = cls("SHolder", n);
  typedefIn(holder, "T", "SBase");
  ClassDef *heir = cls("SHeir", n);
  heir->insertBaseClass(holder, "SHolder", Public, Normal);
  ClassDef *plain = cls("SPlain", n);
  plain->insertBaseClass(base, "SBase", Public, Normal);
  ClassDef *innerPlain = cls("SInnerPlain", plain);
  ClassDef *innerHeld = cls("SInnerHeld", holder);
  ClassDef *nestBase = cls("SNestBase", n);
  cls("T", nestBase);
  ClassDef *nestHeir = cls("SNestHeir", n);
  nestHeir->insertBaseClass(nestBase, "SNestBase", Public, Normal);
  ClassDef *c1 = cls("SC1", n);
  ClassDef *c2 = cls("SC2", n);
  c1->insertBaseClass(c2, "SC2", Public, Normal);
  c2->insertBaseClass(c1, "SC1", Public, Normal);
  struct Case
  {
    Definition *scope;
    const char *name;
    Definition *shared;
  };
  const Case cases[] = {
      {plain, "T", n},          {innerPlain, "T", n},        {holder, "T", holder},
      {heir, "T", heir},        {innerHeld, "T", innerHeld}, {nestHeir, "T", nestHeir},
      {plain, "SN::T", plain},  {plain, "Nothing", plain},   {n, "T", n},
      {c1, "T", c1},
  };
  setModelFrozen(true);
  for (const Case &c : cases)
  {
    SCOPED_TRACE(str(c.scope->name()) + " " + c.name);
    Definition *shared = classLookupSharedScope(c.scope, c.name);
    EXPECT_EQ(shared, c.shared);
    if (shared == c.scope || c.scope == c1) continue;
    MemberDef *td = 0, *sharedTd = 0;
    EXPECT_EQ(getResolvedClass(c.scope, 0, c.name, &td), getResolvedClass(shared, 0, c.name, &sharedTd));
    EXPECT_EQ(td, sharedTd);
  }
  typedefIn(base, "T", "Target");
  EXPECT_EQ(classLookupSharedScope(plain, "T"), plain) << "a typedef added to a base";
  setModelFrozen(false);
}

// The classes above a class, remembered while the model is frozen, are
// those the walk finds; a class a page made (or one above it) is walked
// each time, since a later page's class may come to its address.
TEST_F(ResolveTest, RememberedClassesAboveAreTheWalksOwn)
{
  struct Thaw
  {
    ~Thaw() { setModelFrozen(false); }
  } thaw;
  ClassDef *top = cls("ATop");
  ClassDef *left = cls("ALeft");
  ClassDef *right = cls("ARight");
  ClassDef *bottom = cls("ABottom");
  left->insertBaseClass(top, "ATop", Public, Normal);
  right->insertBaseClass(top, "ATop", Public, Normal);
  bottom->insertBaseClass(left, "ALeft", Public, Normal);
  bottom->insertBaseClass(right, "ARight", Public, Normal);
  ClassDef *c1 = cls("AC1");
  ClassDef *c2 = cls("AC2");
  c1->insertBaseClass(c2, "AC2", Public, Normal);
  c2->insertBaseClass(c1, "AC1", Public, Normal);
  ClassDef *made = cls("AMade");
  made->setMadeByPage();
  ClassDef *aboveMade = cls("AAboveMade");
  aboveMade->insertBaseClass(made, "AMade", Public, Normal);
  EXPECT_EQ(rememberedClassesAbove(bottom), nullptr) << "not before the model is frozen";
  setModelFrozen(true);
  for (ClassDef *cd : {bottom, left, top, c1})
  {
    SCOPED_TRACE(str(cd->name()));
    std::unordered_set<ClassDef *> seen;
    bool acyclic = addBaseClasses(cd, seen);
    std::vector<ClassDef *> walked(seen.begin(), seen.end());
    std::sort(walked.begin(), walked.end());
    for (int round = 0; round < 2; round++)
    {
      const ClassesAbove *above = rememberedClassesAbove(cd);
      ASSERT_NE(above, nullptr);
      EXPECT_EQ(above->cycle, !acyclic);
      if (acyclic) { EXPECT_EQ(above->classes, walked); }
    }
  }
  EXPECT_EQ(rememberedClassesAbove(bottom)->classes.size(), 4u);
  EXPECT_TRUE(rememberedClassesAbove(c1)->cycle);
  EXPECT_EQ(rememberedClassesAbove(made), nullptr);
  EXPECT_EQ(rememberedClassesAbove(aboveMade), nullptr);
}

// A long chain is walked each time rather than kept a list a class: kept,
// the lists of a chain's classes would grow as the chain's square. The
// lookups through the chain answer as before.
TEST_F(ResolveTest, ClassesAboveALongChainAreNotKept)
{
  struct Thaw
  {
    ~Thaw() { setModelFrozen(false); }
  } thaw;
  const int depth = 1100;
  std::vector<ClassDef *> chain;
  for (int i = 0; i < depth; i++)
  {
    chain.push_back(cls(QCString().sprintf("Chain%d", i)));
    if (i > 0) chain[i]->insertBaseClass(chain[i - 1], chain[i - 1]->name(), Public, Normal);
  }
  typedefIn(chain[0], "T", "Target");
  Definition *walked = classLookupSharedScope(chain.back(), "T");
  setModelFrozen(true);
  EXPECT_EQ(rememberedClassesAbove(chain.back()), nullptr);
  EXPECT_EQ(rememberedClassesAbove(chain.back()), nullptr) << "asked again";
  ASSERT_NE(rememberedClassesAbove(chain[10]), nullptr);
  EXPECT_EQ(rememberedClassesAbove(chain[10])->classes.size(), 11u);
  EXPECT_EQ(classLookupSharedScope(chain.back(), "T"), walked);
}

TEST_F(ResolveTest, LinkabilityJavaScopesAndProtocols)
{
  ClassDef *undoc = own(new ClassDef("a.h", 1, 1, "Undoc", ClassDef::Class));
  setOption("HIDE_UNDOC_CLASSES", true);
  EXPECT_EQ(getResolvedClass(0, 0, "Undoc"), nullptr);
  EXPECT_EQ(getResolvedClass(0, 0, "Undoc", 0, 0, true), undoc);
  undoc->setHidden(true);
  EXPECT_EQ(getResolvedClass(0, 0, "Undoc", 0, 0, false, true), undoc);

  // A Java scope looks a "::" name up from the global scope: the nested
  // J::pkg::T would be nearer otherwise.
  NamespaceDef *pkg = ns("pkg");
  ClassDef *target = cls("T", pkg);
  ClassDef *javaClass = cls("J");
  ClassDef *nestedPkg = cls("pkg", javaClass);
  ClassDef *nestedT = cls("T", nestedPkg);
  EXPECT_EQ(getResolvedClass(javaClass, 0, "pkg::T"), nestedT);
  Lumenta::lookupCache->clear();
  javaClass->setLanguage(SrcLangExt_Java);
  EXPECT_EQ(getResolvedClass(javaClass, 0, "pkg::T"), target);

  // an Objective-C protocol is registered with "-p"
  ClassDef *proto = cls("P-p");
  EXPECT_EQ(getResolvedClass(0, 0, "P"), proto);
  EXPECT_EQ(getClass("P"), nullptr);
  EXPECT_EQ(getClass("P-p"), proto);
}

TEST_F(ResolveTest, UsingDirectivesInADiamondAreSearchedOnce)
{
  // Each namespace uses the next two: a search trying every path would
  // take 2^40 steps before finding that Target is not reachable.
  const int levels = 40;
  std::vector<NamespaceDef *> chain;
  for (int i = 0; i < levels; i++) chain.push_back(ns(("L" + std::to_string(i)).c_str()));
  for (int i = 0; i + 2 < levels; i++)
  {
    chain[i]->addUsingDirective(chain[i + 1]);
    chain[i]->addUsingDirective(chain[i + 2]);
  }
  chain[levels - 2]->addUsingDirective(chain[0]); // and a cycle back
  NamespaceDef *elsewhere = ns("Elsewhere");
  ClassDef *hidden = cls("Target", elsewhere);
  FileDef *fd = file("d.cpp");
  fd->addUsingDirective(chain[0]);

  EXPECT_FALSE(accessibleViaUsingNamespace(fd->getUsedNamespaces(), fd, hidden));
  EXPECT_EQ(isAccessibleFrom(Lumenta::globalScope, fd, hidden), -1);
  EXPECT_EQ(getResolvedClass(0, fd, "Target"), nullptr);

  ClassDef *reachable = cls("Deep", chain[levels - 1]);
  EXPECT_TRUE(accessibleViaUsingNamespace(fd->getUsedNamespaces(), fd, reachable));
  EXPECT_EQ(getResolvedClass(0, fd, "Deep"), reachable);
}

TEST_F(ResolveTest, MemberFromSymbolAndTypedefTest)
{
  NamespaceDef *n = ns("N");
  NamespaceDef *user = ns("User");
  user->addUsingDirective(n);
  ClassDef *c = cls("C", user);
  MemberDef *nearTypedef = typedefIn(n, "T", "int");
  NamespaceDef *far = ns("Far");
  mem(far, "T", "()", MemberType_Variable, "int");

  EXPECT_EQ(getMemberFromSymbol(c, 0, "T"), nearTypedef);
  EXPECT_TRUE(checkIfTypedef(c, 0, "T"));
  EXPECT_EQ(getMemberFromSymbol(0, 0, "N::T"), nearTypedef);
  EXPECT_EQ(getMemberFromSymbol(c, 0, "Missing"), nullptr);
  EXPECT_FALSE(checkIfTypedef(c, 0, "Missing"));
  EXPECT_FALSE(checkIfTypedef(c, 0, ""));
  // a class under the name is no member
  cls("K");
  EXPECT_EQ(getMemberFromSymbol(0, 0, "K"), nullptr);
}

TEST_F(ResolveTest, FollowPathAndUsingDeclarations)
{
  NamespaceDef *n = ns("N");
  ClassDef *c = cls("C", n);
  ClassDef *inner = cls("I", c);
  EXPECT_EQ(followPath(Lumenta::globalScope, 0, "N::C::I"), inner);
  EXPECT_EQ(followPath(Lumenta::globalScope, 0, "N::Missing"), nullptr);

  // a using declaration of the file makes the class visible directly
  FileDef *fd = file("decl.cpp");
  fd->addUsingDeclaration(c);
  EXPECT_EQ(getResolvedClass(0, fd, "C"), c);
  EXPECT_EQ(endOfPathIsUsedClass(fd->getUsedClasses(), "C"), c);
  EXPECT_EQ(endOfPathIsUsedClass(0, "C"), nullptr);
  EXPECT_TRUE(accessibleViaUsingClass(fd->getUsedClasses(), fd, inner, "I"));
  EXPECT_FALSE(accessibleViaUsingClass(0, fd, inner));
}

// A path walked again after the model changed reaches what it reaches now,
// however often it was walked before.
TEST_F(ResolveTest, FollowPathSeesWhatTheModelGainedSinceTheLastWalk)
{
  struct Case
  {
    const char *change;
    // makes the model, returns where the path starts and what it should
    // reach once `change` (returned through `apply`) is made
    std::function<Definition *(std::function<void()> &apply, Definition *&expected)> make;
    const char *path;
  };
  const std::vector<Case> cases = {
      {"a class nested in the namespace",
       [this](std::function<void()> &apply, Definition *&expected) {
         NamespaceDef *n = ns("N1");
         apply = [this, n, &expected] { expected = cls("C", n); };
         return (Definition *)Lumenta::globalScope;
       },
       "N1::C"},
      {"a typedef under a scope's name",
       [this](std::function<void()> &apply, Definition *&expected) {
         NamespaceDef *n = ns("N2");
         ClassDef *c = cls("C", n);
         apply = [this, n, c, &expected] {
           typedefIn(n, "T", "C");
           expected = c;
         };
         return (Definition *)Lumenta::globalScope;
       },
       "N2::T"},
      {"a using declaration",
       [this](std::function<void()> &apply, Definition *&expected) {
         ClassDef *c = cls("C", ns("N3"));
         NamespaceDef *user = ns("U3");
         apply = [user, c, &expected] {
           user->addUsingDeclaration(c);
           expected = c;
         };
         return (Definition *)user;
       },
       "C"},
      {"a using directive",
       [this](std::function<void()> &apply, Definition *&expected) {
         NamespaceDef *n = ns("N4");
         ClassDef *c = cls("C", n);
         NamespaceDef *user = ns("U4");
         apply = [user, n, c, &expected] {
           user->addUsingDirective(n);
           expected = c;
         };
         return (Definition *)user;
       },
       "N4::C"},
      {"a namespace made inline",
       [this](std::function<void()> &apply, Definition *&expected) {
         NamespaceDef *n = ns("N5");
         NamespaceDef *v = ns("V5", n);
         ClassDef *d = cls("D", v);
         apply = [v, d, &expected] {
           v->setInline(true);
           expected = d;
         };
         return (Definition *)Lumenta::globalScope;
       },
       "N5::D"},
  };
  for (const Case &k : cases)
  {
    SCOPED_TRACE(k.change);
    std::function<void()> apply;
    Definition *expected = 0;
    Definition *start = k.make(apply, expected);
    for (int walk = 0; walk < 2; walk++) EXPECT_EQ(followPath(start, 0, k.path), nullptr) << walk;
    apply();
    EXPECT_EQ(followPath(start, 0, k.path), expected);
  }
}

TEST_F(ResolveTest, ScopesDeeperThanTheRecursionGuardStillMeasure)
{
  // 1100 nested namespaces: the guard's stack of 1000 fills up, the calls
  // beyond it are not recorded and pop nothing, and the answer holds.
  ClassDef *global = cls("G");
  NamespaceDef *inner = 0;
  for (int i = 0; i < 1100; i++) inner = ns(("D" + std::to_string(i)).c_str(), inner);
  EXPECT_EQ(isAccessibleFrom(inner, 0, global), 2 * 1100);
  EXPECT_EQ(isAccessibleFrom(inner, 0, global), 2 * 1100);
  EXPECT_EQ(isAccessibleFromWithExpScope(inner, 0, global, "Nowhere"), -1);
  EXPECT_EQ(getResolvedClass(inner, 0, "G"), global);
}

TEST_F(ResolveTest, VhdlLooksUpExactNames)
{
  setOption("OPTIMIZE_OUTPUT_VHDL", true);
  NamespaceDef *n = ns("N");
  ClassDef *c = cls("C", n);
  EXPECT_EQ(getResolvedClass(n, 0, "C"), nullptr);
  EXPECT_EQ(getResolvedClass(n, 0, "N::C"), c);
}

} // namespace

// A common name has many same-named candidates; the walk over them skips
// the ones out of reach, and must still find each one reached by any route.
TEST_F(ResolveTest, LongCandidateListsFindEveryRouteOfReach)
{
  NamespaceDef *far = ns("Far");
  std::vector<ClassDef *> decoys;
  for (int i = 0; i < 6; i++)
  {
    ClassDef *d = cls(("D" + std::to_string(i)).c_str(), far);
    typedefIn(d, "Scalar", "DecoyS");
    cls("Item", d);
    decoys.push_back(d);
  }
  auto [n, base, mid, derived, nested, other] = reachScopes();
  NamespaceDef *u = ns("U");
  NamespaceDef *v = ns("V");
  u->addUsingDirective(v);
  typedefIn(v, "Scalar", "VS");
  ClassDef *baseItem = cls("Item", base);
  FileDef *plain = file("p.cpp");
  FileDef *usingFile = file("u.cpp");
  usingFile->addUsingDirective(u);
  FileDef *declFile = file("d.cpp");
  declFile->addUsingDeclaration(cls("Item", decoys[3]));

  struct Case
  {
    Definition *scope;
    FileDef *fd;
    const char *typedefValue; // of "Scalar"; "Scalar" for none
    const char *item;         // the class "Item" names; "" for none
  };
  const Case cases[] = {
      {nested, plain, "BaseS", "N::Base::Item"},  // a base of an outer class
      {derived, plain, "BaseS", "N::Base::Item"}, // a base two levels up
      {other, plain, "WS", ""},                   // a using directive of the namespace
      {n, 0, "WS", ""},
      {Lumenta::globalScope, usingFile, "VS", ""}, // a using directive of a used namespace
      {Lumenta::globalScope, plain, "Scalar", ""},
      {Lumenta::globalScope, declFile, "Scalar", "Far::D3::Item"}, // a using declaration
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(str(c.scope->name()) + " in " + (c.fd ? str(c.fd->name()) : "no file"));
    EXPECT_EQ(str(substTypedef(c.scope, c.fd, "Scalar")), c.typedefValue);
    EXPECT_EQ(resolved(c.scope, "Item", c.fd), c.item);
  }
  EXPECT_EQ(getResolvedClass(derived, plain, "Item"), baseItem);

  // A cycle of base classes is reported while the distances are weighed,
  // as it is for a short list.
  ClassDef *cyc1 = cls("Cyc1", far);
  ClassDef *cyc2 = cls("Cyc2", far);
  cyc1->insertBaseClass(cyc2, "Cyc2", Public, Normal);
  cyc2->insertBaseClass(cyc1, "Cyc1", Public, Normal);
  typedefIn(cyc2, "Scalar", "CycS");
  testing::internal::CaptureStderr();
  EXPECT_EQ(str(substTypedef(cyc1, plain, "Scalar")), "CycS");
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("Possible recursive class relation while inside Far::Cyc"), std::string::npos) << errors;
}

// A qualified name among many same-named candidates: the path is followed
// from the scope and every outer scope, into bases of where it leads, into
// namespaces their using directives bring in, and through typedefs; the
// answers are the same with the walk of every candidate checked beside.
TEST_F(ResolveTest, QualifiedNamesInLongListsFindEveryRouteOfReach)
{
  NamespaceDef *far = ns("Far");
  for (int i = 0; i < 8; i++) cls("Item", cls(("D" + std::to_string(i)).c_str(), far));
  NamespaceDef *n = ns("N");
  ClassDef *a = cls("A", n);
  ClassDef *aBase = cls("ABase", n);
  a->insertBaseClass(aBase, "ABase", Public, Normal);
  cls("Item", aBase);
  ClassDef *other = cls("Other", n);
  typedefIn(Lumenta::globalScope, "Alias", "N::A");
  typedefIn(Lumenta::globalScope, "Alias2", "Alias");
  NamespaceDef *p = ns("P");
  NamespaceDef *q = ns("Q");
  p->addUsingDirective(q);
  cls("Item", q);
  NamespaceDef *r = ns("R");
  cls("Item", cls("B", r));
  NamespaceDef *m = ns("M");
  m->addUsingDirective(r);
  FileDef *plain = file("p.cpp");
  FileDef *usingFile = file("u.cpp");
  usingFile->addUsingDirective(r);

  struct Case
  {
    Definition *scope;
    FileDef *fd;
    const char *name;
    const char *found; // "" for none
  };
  const Case cases[] = {
      {other, plain, "A::Item", "N::ABase::Item"}, // an outer scope, then a base
      {Lumenta::globalScope, plain, "N::A::Item", "N::ABase::Item"},
      {Lumenta::globalScope, plain, "Alias2::Item", "N::ABase::Item"}, // a chain of typedefs
      {Lumenta::globalScope, plain, "P::Item", "Q::Item"},             // a using directive of the target
      {m, plain, "B::Item", "R::B::Item"},                             // a using directive of the scope
      {Lumenta::globalScope, usingFile, "B::Item", "R::B::Item"},      // a using directive of the file
      {Lumenta::globalScope, plain, "B::Item", ""},
      {Lumenta::globalScope, plain, "Far::D5::Item", "Far::D5::Item"},
      {other, plain, "Nowhere::Item", ""},
  };
  for (bool shadow : {false, true})
  {
    if (shadow) Debug::setFlag("lookup");
    for (const Case &c : cases)
    {
      SCOPED_TRACE(std::string(c.name) + " from " + str(c.scope->name()) + (shadow ? " checked" : ""));
      EXPECT_EQ(resolved(c.scope, c.name, c.fd), c.found);
    }
    Lumenta::lookupCache->clear();
  }
  Debug::clearFlag("lookup");

  // a class made after the lists were indexed is found, nearer than the base's
  cls("Item", a);
  Lumenta::lookupCache->clear();
  EXPECT_EQ(resolved(other, "A::Item", plain), "N::A::Item");

  // a cycle of bases where the path leads is still reported
  ClassDef *cyc1 = cls("Cyc1", far);
  ClassDef *cyc2 = cls("Cyc2", far);
  cyc1->insertBaseClass(cyc2, "Cyc2", Public, Normal);
  cyc2->insertBaseClass(cyc1, "Cyc1", Public, Normal);
  std::string errors = stderrOf([&] { EXPECT_EQ(resolved(other, "Far::Cyc1::Item", plain), ""); });
  EXPECT_NE(errors.find("Possible recursive class relation while inside Far::Cyc"), std::string::npos) << errors;
}

// A typedef name that hundreds of classes declare is resolved from where a
// scope reaches it: its bases, its outer scopes and their bases, the
// namespaces their using directives bring in, or along a qualified path;
// the same with the walk of every candidate checked beside.
TEST_F(ResolveTest, TypedefNamesInLongMemberListsAreResolvedFromEveryRouteOfReach)
{
  NamespaceDef *far = ns("Far");
  for (int i = 0; i < 8; i++)
  {
    std::string k = std::to_string(i);
    typedefIn(cls(("D" + k).c_str(), far), "Scalar", "DecoyS");
    typedefIn(ns(("Far" + k).c_str()), "Scalar", "NsDecoyS");
  }
  typedefIn(Lumenta::globalScope, "Scalar", "GlobalS");
  auto [n, base, mid, derived, nested, other] = reachScopes();
  ClassDef *lone = cls("Lone");

  struct Case
  {
    Definition *scope;
    const char *name;
    const char *value; // "" for none
  };
  const Case cases[] = {
      {derived, "Scalar", "BaseS"}, // a base two levels up
      {nested, "Scalar", "BaseS"},  // a base of an outer class
      {other, "Scalar", "WS"},      // a using directive of the outer namespace
      {lone, "Scalar", "GlobalS"},  // the global scope
      {Lumenta::globalScope, "Scalar", "GlobalS"},
      {other, "Base::Scalar", "BaseS"},    // a path from an outer scope
      {lone, "Far::D5::Scalar", "DecoyS"}, // a path from the global scope
      {lone, "N::Mid::Scalar", "BaseS"},   // a path to a derived class
      {lone, "Mid::Scalar", ""},
  };
  for (bool shadow : {false, true})
  {
    if (shadow) Debug::setFlag("lookup");
    for (const Case &c : cases)
    {
      SCOPED_TRACE(std::string(c.name) + " from " + str(c.scope->name()) + (shadow ? " checked" : ""));
      EXPECT_EQ(str(resolveTypeDef(c.scope, c.name)), c.value);
    }
  }
  Debug::clearFlag("lookup");
}

// Moving a definition to another scope moves it in the index the lookup
// reads: an unqualified name is found where the definition now is.
TEST_F(ResolveTest, DefinitionsMovedToAnotherScopeAreFoundThere)
{
  NamespaceDef *far = ns("Far");
  for (int i = 0; i < 8; i++) typedefIn(cls(("D" + std::to_string(i)).c_str(), far), "Scalar", "DecoyS");
  ClassDef *home = cls("Home");
  FileDef *plain = file("p.cpp");
  EXPECT_EQ(str(substTypedef(home, plain, "Scalar")), "Scalar");
  MemberDef *moved = typedefIn(Lumenta::globalScope, "Scalar", "MovedS");
  moved->setOuterScope(far);
  EXPECT_EQ(str(substTypedef(home, plain, "Scalar")), "Scalar");
  moved->setOuterScope(home);
  EXPECT_EQ(str(substTypedef(home, plain, "Scalar")), "MovedS");
}
