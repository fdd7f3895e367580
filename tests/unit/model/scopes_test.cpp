// Scope and template strings: fragments, merging, namespace and class
// parts, template specifiers of scopes, argument substitution, class names
// in types, namespace aliases and anonymous scopes.
#include "model/resolve.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "qregexp.h"
#include "qtools/warncapture.h"
#include "testsupport/mutate.h"
#include "testsupport/resolve_support.h"

namespace
{

class ScopesTest : public ResolveModelTest
{
};

TEST_F(ScopesTest, FragmentsStripScopeMergeScopesAndQualifiedIndex)
{
  int l = 0;
  EXPECT_EQ(getScopeFragment("::A::B", 0, &l), 2);
  EXPECT_EQ(l, 1);
  // walking a name: "::" inside template arguments does not separate
  std::vector<std::string> parts;
  QCString name = "A<B::C>::D";
  for (int p = 0, i; (i = getScopeFragment(name, p, &l)) != -1; p = i + l) parts.push_back(str(name.mid(i, l)));
  EXPECT_EQ(parts, (std::vector<std::string>{"A<B::C>", "D"}));
  EXPECT_EQ(getScopeFragment("A", 1, &l), -1);
  // an unbalanced list runs to the end; a stray '>', a digit separator and
  // the brackets of a literal are text; a trailing "::" leaves an empty one
  struct WalkCase
  {
    const char *name;
    std::vector<std::string> parts;
  };
  for (const WalkCase &c : {WalkCase{"A<B::C", {"A<B::C"}}, WalkCase{"A>::B", {"A>", "B"}},
                            WalkCase{"A::B::", {"A", "B", ""}}, WalkCase{"N::T<1'000>::x", {"N", "T<1'000>", "x"}},
                            WalkCase{"X<\"a<\">::Y", {"X<\"a<\">", "Y"}},
                            WalkCase{"P<Q<R>::S>::T<'<'>::U", {"P<Q<R>::S>", "T<'<'>", "U"}}})
  {
    std::vector<std::string> walked;
    QCString n = c.name;
    for (int p = 0, i; (i = getScopeFragment(n, p, &l)) != -1; p = i + l) walked.push_back(str(n.mid(i, l)));
    EXPECT_EQ(walked, c.parts) << c.name;
  }

  struct StripCase
  {
    const char *in;
    const char *out;
  };
  for (const StripCase &c : {StripCase{"A<B::C>::D", "D"}, StripCase{"N::f<x>", "f<x>"}, StripCase{"plain", "plain"},
                             StripCase{"A::B::C", "C"}, StripCase{"N::operator<<", "operator<<"},
                             StripCase{"X::a>b", "a>b"}, StripCase{"", ""}})
  {
    EXPECT_EQ(str(stripScope(c.in)), c.out) << c.in;
  }

  struct MergeCase
  {
    const char *left;
    const char *right;
    const char *out;
  };
  for (const MergeCase &c :
       {MergeCase{"A", "A::B", "A::B"}, MergeCase{"A::B", "B::C", "A::B::C"}, MergeCase{"A::B", "B", "A::B"},
        MergeCase{"A", "B", "A::B"}, MergeCase{"", "B", "B"}, MergeCase{"A", "", "A"}, MergeCase{"::A", "X", "::A::X"}})
  {
    EXPECT_EQ(str(mergeScopes(c.left, c.right)), c.out) << c.left << " + " << c.right;
  }

  EXPECT_EQ(computeQualifiedIndex("A::B<C::D>"), 1);
  EXPECT_EQ(computeQualifiedIndex("A::B::C"), 4);
  EXPECT_EQ(computeQualifiedIndex("plain"), -1);
}

TEST_F(ScopesTest, ExtractNamespaceName)
{
  NamespaceDef *n = ns("N");
  cls("C", n);
  ns("Both");
  cls("Both");
  alias("Alias", "N");
  struct Case
  {
    const char *scope;
    bool allowEmptyClass;
    const char *className;
    const char *namespaceName;
  };
  const Case cases[] = {
      {"N::C", false, "C", "N"},  {"N", false, "N", ""},         {"N", true, "", "N"},        {"P-p", false, "P", ""},
      {"Both", true, "Both", ""}, {"Alias::C", false, "C", "N"}, {"X::Y", false, "X::Y", ""},
  };
  for (const Case &c : cases)
  {
    QCString className;
    QCString namespaceName;
    extractNamespaceName(c.scope, className, namespaceName, c.allowEmptyClass);
    EXPECT_EQ(str(className), c.className) << c.scope;
    EXPECT_EQ(str(namespaceName), c.namespaceName) << c.scope;
  }
}

TEST_F(ScopesTest, TemplateSpecifiersOfScopes)
{
  templ("A", "<class T>");
  QCString stripped;
  EXPECT_EQ(str(stripTemplateSpecifiersFromScope("A<int>::B<char>", true, &stripped)), "A::B<char>");
  EXPECT_EQ(str(stripped), "<int>");
  EXPECT_EQ(str(stripTemplateSpecifiersFromScope("A<int>::B<char>", false)), "A::B");
  EXPECT_EQ(str(stripTemplateSpecifiersFromScope("A<B<int> >::C")), "A::C");
  EXPECT_EQ(str(stripTemplateSpecifiersFromScope("Plain::C")), "Plain::C");
  cls("A<int>");
  EXPECT_EQ(str(stripTemplateSpecifiersFromScope("A<int>::B<char>")), "A<int>::B<char>");

  EXPECT_EQ(str(insertTemplateSpecifierInScope("A::B", "<T>")), "A<T>::B");
  EXPECT_EQ(str(insertTemplateSpecifierInScope("X::B", "<T>")), "X::B<T>");
  EXPECT_EQ(str(insertTemplateSpecifierInScope("A<T>::B", "<U>")), "A<T>::B");
  EXPECT_EQ(str(insertTemplateSpecifierInScope("A::B", "")), "A::B");
}

// A member defined outside a partial specialisation names the class in its
// own parameter names; the registered spelling is looked up, also for
// specialisations registered after an earlier lookup.
TEST_F(ScopesTest, RespellingPartialSpecialisations)
{
  templ("A", "<class T>");
  std::string aPtr = str(templ("A<T*>", "<class T>")->name());
  std::string bPtr = str(templ("B<T*>", "<class T>")->name());
  QList<ArgumentList> lists;
  lists.setAutoDelete(TRUE);
  lists.append(args("<class U>"));
  // the scope spelt as the registry's names are, with the definition's parameter name
  auto inU = [](std::string s) {
    for (char &c : s)
      if (c == 'T') c = 'U';
    return s;
  };
  auto respell = [&](const std::string &scope) { return str(respellSpecialisedScopes(scope.c_str(), &lists)); };
  EXPECT_EQ(respell(inU(aPtr) + "::f"), aPtr + "::f");
  EXPECT_EQ(respell("N::" + inU(aPtr)), "N::" + inU(aPtr));
  std::string aRef = str(templ("A<T&>", "<class T>")->name());
  EXPECT_EQ(respell(inU(aRef)), aRef);
  // a second spelling of the same specialisation: neither is chosen
  templ("A<V*>", "<class V>");
  EXPECT_EQ(respell(inU(aPtr)), inU(aPtr));
  EXPECT_EQ(respell(inU(bPtr)), bPtr);
}

TEST_F(ScopesTest, ClassNamesInTypes)
{
  struct Found
  {
    std::string name;
    std::string spec;
  };
  auto walk = [](const char *type, SrcLangExt lang = SrcLangExt_Unknown) {
    std::vector<Found> all;
    QCString t = type;
    QCString name;
    QCString spec;
    int pos = 0;
    while (extractClassNameFromType(t, pos, name, spec, lang) != -1) all.push_back({str(name), str(spec)});
    EXPECT_EQ(pos, (int)t.length());
    return all;
  };
  std::vector<Found> f = walk("std::map<K,V> *");
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].name, "std::map");
  EXPECT_EQ(f[0].spec, "<K,V>");
  f = walk("vector<vector<int> >");
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].spec, "<vector<int> >");
  f = walk("const A < x << 2 > &b");
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[1].name, "A");
  EXPECT_EQ(f[1].spec, "< x << 2 >");
  EXPECT_EQ(f[2].name, "b");
  f = walk("A<unbalanced");
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].spec, "<unbalanced");
  // a name starts at an ASCII letter or '_', never at a digit; a byte from
  // 0x80 on is no part of one
  f = walk("2x \xC3\xA9t::a1 *_b9 a\x80z");
  ASSERT_EQ(f.size(), 5u);
  EXPECT_EQ(f[0].name, "x");
  EXPECT_EQ(f[1].name, "t::a1");
  EXPECT_EQ(f[2].name, "_b9");
  EXPECT_EQ(f[3].name, "a");
  EXPECT_EQ(f[4].name, "z");

  // Fortran: parentheses belong to names unless the type is a derived type
  f = walk("real(kind=8)", SrcLangExt_Fortran);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].name, "real(kind=8)");
  f = walk("type(point)", SrcLangExt_Fortran);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[1].name, "point");
  QCString name = "kept";
  QCString spec;
  int pos = 1;
  EXPECT_EQ(extractClassNameFromType("a,b", pos, name, spec, SrcLangExt_Fortran), -1);
  EXPECT_EQ(pos, 1);
  EXPECT_EQ(str(name), "kept");
}

TEST_F(ScopesTest, TemplateArgumentSubstitution)
{
  struct Case
  {
    const char *name;
    const char *formal;
    const char *actual;
    const char *out;
  };
  const Case cases[] = {
      {"QList<T>", "<class T>", "<int>", "QList<int >"},
      {"T*", "<typename T>", "<unsigned int>", "unsigned int *"},
      {"A::T", "<class A>", "<A::T>", "A::T"}, // "A" is not replaced by "A::T"
      {"Map<K,V>", "<class K, class V = int>", "<char>", "Map<char ,int >"},
      {"X", "<class T>", "<int>", "X"},
      {"F<T>", "<template<class> class T>", "<Vec>", "F<Vec >"},
      // the text around and between replacements stays as written
      {"T x, const T &", "<class T>", "<int>", "int  x, const int  &"},
      {" X ", "<class T>", "<int>", "X"},
      {"*", "<class T>", "<int>", "*"},
      {"", "<class T>", "<int>", ""},
  };
  for (const Case &c : cases)
  {
    std::unique_ptr<ArgumentList> formal(args(c.formal));
    std::unique_ptr<ArgumentList> actual(args(c.actual));
    EXPECT_EQ(str(substituteTemplateArgumentsInString(c.name, formal.get(), actual.get())), c.out) << c.name;
  }
  EXPECT_EQ(str(substituteTemplateArgumentsInString("T", 0, 0)), "T");

  // defaults that refer to each other end instead of recursing for ever
  std::unique_ptr<ArgumentList> formal(args("<class T = U, class U = T>"));
  std::unique_ptr<ArgumentList> none(new ArgumentList);
  QCString r = substituteTemplateArgumentsInString("P<T>", formal.get(), none.get());
  EXPECT_EQ(str(r).substr(0, 2), "P<") << str(r);
}

// The words remembered for a template's texts, and the defaults kept for
// each instance, give what the walk over each text gives, for every
// instance, also where the first text meets an unnamed formal before it is
// split, where a default names a formal and where it names another default,
// and where one buffer holds one text after another in the same place.
TEST_F(ScopesTest, RememberedFormalWordsSubstituteAsTheWalk)
{
  auto formals = [] {
    ArgumentList *al = new ArgumentList;
    al->setAutoDelete(TRUE);
    Argument *t = new Argument;
    t->type = "typename T";
    al->append(t);
    Argument *u = new Argument;
    u->type = "class";
    u->name = "U";
    u->defval = "Vec<T>";
    al->append(u);
    Argument *v = new Argument;
    v->type = "class";
    v->name = "V";
    v->defval = "Pair<U, T>";
    al->append(v);
    return al;
  };
  const char *texts[] = {"T", "QList<T>", "const T &x, U y", "Map<T, U>", "X", "", " T ", "TT T_ U", "QList<T>", "V", "U V"};
  const char *actuals[] = {"<int>", "<char, long>", "<A::T>", "<>"};
  std::unique_ptr<ArgumentList> shared(formals());
  TemplateFormalWords words(shared.get());
  for (const char *act : actuals)
  {
    std::unique_ptr<ArgumentList> actual(args(act));
    InstanceDefaults defaults(shared.get(), actual.get());
    for (const char *text : texts)
    {
      std::unique_ptr<ArgumentList> fresh(formals());
      std::string walked = str(substituteTemplateArgumentsInString(text, fresh.get(), actual.get()));
      EXPECT_EQ(str(substituteTemplateArgumentsInString(text, shared.get(), actual.get())), walked)
          << text << " with " << act;
    }
    // texts of one length written over each other in one buffer
    QCString inPlace("Map<T, X>");
    for (const char *text : {"Map<T, X>", "Map<X, T>", "Map<X, U>", "Map<T, X>"})
    {
      qstrcpy(inPlace.data(), text);
      std::unique_ptr<ArgumentList> fresh(formals());
      std::string walked = str(substituteTemplateArgumentsInString(inPlace, fresh.get(), actual.get()));
      EXPECT_EQ(str(substituteTemplateArgumentsInString(inPlace, shared.get(), actual.get())), walked)
          << text << " with " << act;
    }
  }
}

// The hand-written identifier search gives what the pattern
// [a-z_A-Z\x80-\xFF][a-z_A-Z0-9\x80-\xFF]* gave, from every start (the
// pattern's classes never match a byte from 0x80 on).
TEST(FindIdentifier, AgreesWithThePatternFromEveryPosition)
{
  const QRegExp re("[a-z_A-Z\\x80-\\xFF][a-z_A-Z0-9\\x80-\\xFF]*");
  const char *inputs[] = {"",
                          "T",
                          "const T &",
                          "std::vector<T, A>",
                          "9lives x1 _y2_ 3",
                          "A<B::C<7>>::D*",
                          "\xc3\xa9t\xc3\xa9 f\xff"
                          "0",
                          "a$b @c `d~e",
                          "  \t\n"};
  for (const char *in : inputs)
  {
    QCString s = in;
    for (int from = 0; from <= (int)s.length() + 1; from++)
    {
      int reLen = 0, len = 0;
      int reAt = re.match(s, from, &reLen);
      int at = findIdentifier(s, from, &len);
      EXPECT_EQ(at, reAt) << in << " from " << from;
      if (at != -1 && reAt != -1)
      {
        EXPECT_EQ(len, reLen) << in << " from " << from;
      }
    }
  }
}

// Substitution splits an unnamed "typename T" formal into type and name,
// once, counted as a change to the argument lists.
TEST_F(ScopesTest, SplittingAnUnnamedFormalIsCounted)
{
  std::unique_ptr<ArgumentList> formal(new ArgumentList);
  formal->setAutoDelete(TRUE);
  Argument *unnamed = new Argument;
  unnamed->type = "typename T";
  formal->append(unnamed);
  std::unique_ptr<ArgumentList> actual(args("<int>"));
  unsigned long before = argumentEditCount();
  QCString r = substituteTemplateArgumentsInString("V<T>", formal.get(), actual.get());
  QCString again = substituteTemplateArgumentsInString("V<T>", formal.get(), actual.get());
  EXPECT_EQ(str(r), "V<int >");
  EXPECT_EQ(str(again), str(r));
  EXPECT_EQ(str(unnamed->type), "typename");
  EXPECT_EQ(str(unnamed->name), "T");
  // once: a formal that has its name is left alone
  EXPECT_EQ(argumentEditCount() - before, 1u);
}

TEST_F(ScopesTest, NormalizeNonTemplateArguments)
{
  NamespaceDef *n = ns("N");
  cls("Known", n);
  std::unique_ptr<ArgumentList> formal(args("<class T>"));
  EXPECT_EQ(str(normalizeNonTemplateArgumentsInString("Vec<T, Known>", n, formal.get())), "Vec< T, N::Known >");
  EXPECT_EQ(str(normalizeNonTemplateArgumentsInString("Plain", n, formal.get())), "Plain");
  EXPECT_EQ(str(normalizeNonTemplateArgumentsInString("V<Unknown>", n, 0)), "V< Unknown >");
}

TEST_F(ScopesTest, CopyArgumentLists)
{
  QList<ArgumentList> src;
  src.setAutoDelete(TRUE);
  src.append(args("<class T>"));
  src.append(args("(int a, char b)"));
  std::unique_ptr<QList<ArgumentList>> copy(copyArgumentLists(&src));
  ASSERT_EQ(copy->count(), 2u);
  EXPECT_NE(copy->at(0), src.at(0));
  EXPECT_EQ(str(copy->at(1)->at(1)->name), "b");

  WarnCapture capture;
  std::unique_ptr<QList<ArgumentList>> empty(copyArgumentLists(0));
  EXPECT_EQ(empty->count(), 0u);
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_NE(capture.messages()[0].find("ASSERT: \"srcLists!=0\""), std::string::npos);
}

TEST_F(ScopesTest, NamespaceAliasReplacement)
{
  alias("fs", "std::filesystem");
  alias("short", "fs");
  alias("self", "self::inner"); // a target that begins with its alias
  struct Case
  {
    const char *scope;
    const char *out;
  };
  for (const Case &c : {Case{"fs::path", "std::filesystem::path"}, Case{"short", "std::filesystem"},
                        Case{"self", "self::inner"}, Case{"other::x", "other::x"}})
  {
    QCString scope = c.scope;
    QCString head = scope;
    int i = head.find("::");
    replaceNamespaceAliases(scope, i == -1 ? (int)scope.length() : i);
    EXPECT_EQ(str(scope), c.out) << c.scope;
  }
}

TEST_F(ScopesTest, AnonymousScopes)
{
  struct Case
  {
    const char *in;
    const char *removed;
    const char *replaced;
  };
  for (const Case &c : {Case{"A::@1::B", "A::B", "A::__anonymous__::B"}, Case{"@1::B", "B", "__anonymous__::B"},
                        Case{"A::@2", "A", "A::__anonymous__"}, Case{"plain", "plain", "plain"}, Case{"", "", ""}})
  {
    EXPECT_EQ(str(removeAnonymousScopes(c.in)), c.removed) << c.in;
    EXPECT_EQ(str(replaceAnonymousScopes(c.in)), c.replaced) << c.in;
  }
  EXPECT_EQ(str(replaceAnonymousScopes("@3::x", "anon")), "anon::x");
  // a "@" in a literal is no marker
  EXPECT_EQ(str(removeAnonymousScopes("S<\"@1\">::@2::f")), "S<\"@1\">::f");
  EXPECT_EQ(str(replaceAnonymousScopes("S<'@'>::@2::f<\"a::@3\">")), "S<'@'>::__anonymous__::f<\"a::@3\">");

  NamespaceDef *anon = ns("@0");
  ns("N", anon);
  EXPECT_EQ(str(stripAnonymousNamespaceScope("@0::N::C")), "N::C");
  EXPECT_EQ(str(stripAnonymousNamespaceScope("Unknown::C")), "Unknown::C");

  // Names without an anonymous scope: as written from the first fragment
  // on, but stray separators are mended where the known scopes end.
  ns("K", ns("J"));
  for (const std::pair<const char *, const char *> &c :
       std::vector<std::pair<const char *, const char *>>{{"J::K::C", "J::K::C"},
                                                          {"::J::C", "J::C"},
                                                          {"J<a::b>::C", "J<a::b>::C"},
                                                          {"J::::C", "J::C"},
                                                          {"J:::K::C", "J::K::C"},
                                                          {"J::", "J"},
                                                          {"Unknown::::C", "Unknown::::C"}})
    EXPECT_EQ(str(stripAnonymousNamespaceScope(c.first)), c.second) << c.first;
}

// The quotes, brackets, colons and "@" of a character or string literal in
// a template argument list are text: they neither open nor close a level
// nor mark an anonymous scope.
TEST_F(ScopesTest, LiteralsInTemplateArguments)
{
  struct LiteralCase
  {
    const char *text;
    int at;
    int end;
  };
  for (const LiteralCase &c :
       {LiteralCase{"T<'>'>", 2, 5}, LiteralCase{"T<'\\''>", 2, 6}, LiteralCase{"T<'\\\\'>", 2, 6},
        LiteralCase{"S<\"a\\\">\">", 2, 8}, LiteralCase{"S<L'>'>", 3, 6}, LiteralCase{"S<u8\"<\">", 4, 7},
        LiteralCase{"S<R\"x(a)\">)x\">", 3, 13}, LiteralCase{"S<uR\"(>)\">", 4, 9},
        LiteralCase{"S<R\"0123456789abcdef(>)0123456789abcdef\">", 3, 40},
        LiteralCase{"S<R\"0123456789abcdefg(>)0123456789abcdefg\">", 3, 3}, LiteralCase{"N<1'000>", 3, 3},
        LiteralCase{"T<'>", 2, 2}, LiteralCase{"S<R\"x(a)\">", 3, 3}, LiteralCase{"plain", 2, 2}})
  {
    EXPECT_EQ(skipLiteral(c.text, c.at), c.end) << c.text;
  }

  struct AnonCase
  {
    const char *name;
    int at;
  };
  for (const AnonCase &c : {AnonCase{"@0", 0}, AnonCase{"A::@1::B", 3}, AnonCase{"::@2", 2}, AnonCase{"T<'@'>", -1},
                            AnonCase{"T<\"@1\">::m", -1}, AnonCase{"T<'@'>::@3", 8}, AnonCase{"T<'\\''>::@3", 9},
                            AnonCase{"S<R\"(@)\">", -1}, AnonCase{"plain", -1}, AnonCase{"", -1}})
  {
    EXPECT_EQ(findAnonymousScope(c.name), c.at) << c.name;
    EXPECT_EQ(hasAnonymousScope(c.name), c.at != -1) << c.name;
  }

  struct StripCase
  {
    const char *in;
    const char *scopeStripped;
    const char *specifiersStripped;
  };
  for (const StripCase &c : {StripCase{"T<'>'>::mgt", "mgt", "T::mgt"}, StripCase{"T<'<'>::mlt", "mlt", "T::mlt"},
                             StripCase{"N::S<\">::<\">::f", "f", "N::S::f"}, StripCase{"S<R\"x(>)x\">::f", "f", "S::f"},
                             StripCase{"T<'>'>", "T<'>'>", "T"}})
  {
    EXPECT_EQ(str(stripScope(c.in)), c.scopeStripped) << c.in;
    EXPECT_EQ(str(stripTemplateSpecifiersFromScope(c.in, false)), c.specifiersStripped) << c.in;
  }
  cls("T<'>'>");
  EXPECT_EQ(str(stripTemplateSpecifiersFromScope("T<'>'>::mgt", false)), "T<'>'>::mgt");

  int l = 0;
  std::vector<std::string> parts;
  QCString name = "A<':'>::B<\"::\">::C";
  for (int p = 0, i; (i = getScopeFragment(name, p, &l)) != -1; p = i + l) parts.push_back(str(name.mid(i, l)));
  EXPECT_EQ(parts, (std::vector<std::string>{"A<':'>", "B<\"::\">", "C"}));

  QCString type = "const T<'>'> &x";
  QCString found;
  QCString spec;
  int pos = 0;
  EXPECT_EQ(extractClassNameFromType(type, pos, found, spec), 0);
  EXPECT_EQ(extractClassNameFromType(type, pos, found, spec), 6);
  EXPECT_EQ(str(found), "T");
  EXPECT_EQ(str(spec), "<'>'>");
  EXPECT_EQ(extractClassNameFromType(type, pos, found, spec), 14);
  EXPECT_EQ(str(found), "x");
}

// Cut-off and damaged names: a literal ends on its own quote inside the
// name, masking keeps every byte outside literals, an anonymous marker is a
// "@", and the stripped scope is a tail of the name.
TEST_F(ScopesTest, LiteralsInDamagedNames)
{
  const std::string seed = "N::T<'>'>::S<R\"x(a)\">)x\">::@1::f<u8\"\\\"@2\", L'\\''>";
  std::vector<std::string> names = truncations(seed);
  Mutator mutate(11);
  mutate.alphabet("'\"\\R(<>:@x");
  for (const std::string &m : mutate.copies(seed, 300)) names.push_back(m);
  for (const std::string &n : names)
  {
    QCString name(n.c_str());
    int l = (int)name.length();
    QCString buffer;
    const QCString &masked = maskLiterals(name, buffer);
    ASSERT_EQ((int)masked.length(), l) << n;
    for (int i = 0; i < l; i++)
    {
      int e = skipLiteral(name, i);
      ASSERT_TRUE(e == i || (e > i + 1 && e <= l && name.at((uint)e - 1) == name.at((uint)i))) << n << " at " << i;
    }
    for (int i = 0; i < l; i++)
    {
      if (masked.at((uint)i) != '_')
      {
        EXPECT_EQ(masked.at((uint)i), name.at((uint)i)) << n;
      }
    }
    int a = findAnonymousScope(name);
    if (a != -1)
    {
      EXPECT_EQ(name.at((uint)a), '@') << n;
    }
    QCString tail = stripScope(name);
    EXPECT_EQ(str(name.right(tail.length())), str(tail)) << n;
  }
}

} // namespace
