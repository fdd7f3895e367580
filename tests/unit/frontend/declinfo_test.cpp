// Splitting member declarations into scope, type, name, arguments, template
// arguments and exception list.
#include <gtest/gtest.h>

#include <string>

#include "frontend/declinfo.h"
#include "testsupport/mutate.h"

namespace
{

struct Split
{
  std::string cl, t, n, a, ftl, exc;
};

Split split(const char *decl, bool objC = false)
{
  QCString cl, t, n, a, ftl, exc;
  parseFuncDecl(QCString(decl), objC, cl, t, n, a, ftl, exc);
  return {cl.data() ? cl.data() : "", t.data() ? t.data() : "",     n.data() ? n.data() : "",
          a.data() ? a.data() : "",   ftl.data() ? ftl.data() : "", exc.data() ? exc.data() : ""};
}

struct Case
{
  const char *decl;
  bool objC;
  Split want;
};

const Case kCases[] = {
    {"virtual int A::f(int a) const throw(E)", false, {"A", "virtual int", "f", "(int a) const", "", "throw(E)"}},
    {"const char *A::name() const", false, {"A", "const char *", "name", "() const", "", ""}},
    // a scope read before a blank belongs to the type
    {"std::string B::C::get()", false, {"B::C", "std::string", "get", "()", "", ""}},
    {"A<T>::f<int>(T x)", false, {"A<T>", "", "f", "(T x)", "< int >", ""}},
    {"bool A::operator==(const A &o) const", false, {"A", "bool", "operator==", "(const A &o) const", "", ""}},
    // the brackets of an operator's symbol are no template arguments
    {"bool A::operator<=>(const A &o) const", false, {"A", "bool", "operator<=>", "(const A &o) const", "", ""}},
    {"friend constexpr strong_ordering operator<=>(strong_ordering __v, __cmp_cat::__unspec) noexcept",
     false,
     {"", "friend constexpr strong_ordering", "operator<=>", "(strong_ordering __v, __cmp_cat::__unspec) noexcept", "", ""}},
    {"bool operator< <T>(const T &a)", false, {"", "bool", "operator<", "(const T &a)", "< T >", ""}},
    {"A &operator<<=(int)", false, {"", "A &", "operator<<=", "(int)", "", ""}},
    {"A::operator()(int)", false, {"A", "", "operator()", "(int)", "", ""}},
    {"A::operator() <>(int)", false, {"A", "", "operator()", "(int)", "<>", ""}},
    {"A::operator int()", false, {"A", "", "operator int", "()", "", ""}},
    {"void *A::operator new(size_t n)", false, {"A", "void *", "operator new", "(size_t n)", "", ""}},
    // a function pointer: the ")" of "(*fp)" moves to the arguments
    {"int (*fp)(int)", false, {"", "int(*", "fp", ")(int)", "", ""}},
    {"int (&ref)[3]", false, {"", "int(&", "ref", ")[3]", "", ""}},
    {"int a[10]", false, {"", "int", "a", "[10]", "", ""}},
    // no "(" after the symbol: the symbol is dropped
    {"A::operator[]", false, {"A", "", "operator", "", "", ""}},
    {"~A()", false, {"", "", "~A", "()", "", ""}},
    {"A::f(int", false, {"A", "", "f", "(int", "", ""}},
    {"A(Cat)::m", true, {"A(Cat)", "", "m", "", "", ""}},
    {"A(Cat)::m", false, {"", "", "A", "(Cat)::m", "", ""}},
    // selector parts stay with the name
    {"id initWith:size:", true, {"", "id", "initWith:size:", "", "", ""}},
    // digits and punctuation outside the arguments are dropped
    {"a, b", false, {"", "a", "b", "", "", ""}},
    {"int x = 1", false, {"", "int x", "", "", "", ""}},
    // the brackets and quotes of a literal in template arguments are text
    {"void T<'>'>::mgt()", false, {"T<'>'>", "void", "mgt", "()", "", ""}},
    {"void g<'<'>(char c)", false, {"", "void", "g", "(char c)", "<'<'>", ""}},
    {"void S<\"\\\">\">::f()", false, {"S<\"\\\">\">", "void", "f", "()", "", ""}},
    // nested template arguments after the name, "<<" inside them
    {"f<A<int>, B>(x)", false, {"", "", "f", "(x)", "< A< int >, B >", ""}},
    {"std::map<K,V>::iterator S::find(const K &k)",
     false,
     {"S", "std::map< K, V >::iterator", "find", "(const K &k)", "", ""}},
    {"void f()\n  throw (\nX)", false, {"", "void", "f", "()", "", "throw(X)"}},
    {"$x", false, {"", "", "$x", "", "", ""}},
    // outside Objective-C a word before "(word)" is read as a word on its own
    {"operator(x)", false, {"", "", "operator", "(x)", "", ""}},
    {"~A(B)", false, {"", "", "~A", "(B)", "", ""}},
    // an unexpanded macro call at the head belongs to the type
    {"inline API(random, T) random(const T &x)", false, {"", "inline API(random, T)", "random", "(const T &x)", "", ""}},
    {"API(double) N::third(int *o, double n)", false, {"N", "API(double)", "third", "(int *o, double n)", "", ""}},
    {"void f(int a, int b) noexcept(true)", false, {"", "void", "f", "(int a, int b) noexcept(true)", "", ""}},
    // a requires clause after the list is no macro call before a name
    {"void C<N>::f(int x) requires(N==1)", false, {"C<N>", "void", "f", "(int x) requires(N==1)", "", ""}},
    // a decltype type is no function named "decltype"
    {"decltype(auto) E<C>::call(F &&f)", false, {"E<C>", "decltype(auto)", "call", "(F &&f)", "", ""}},
    {"static decltype(g(a, (b))) *S::h()", false, {"S", "static decltype(g(a,(b)))*", "h", "()", "", ""}},
    {"", false, {"", "", "", "", "", ""}},
};

TEST(DeclInfo, SplitsDeclarations)
{
  for (const Case &c : kCases)
  {
    SCOPED_TRACE(c.decl);
    Split s = split(c.decl, c.objC);
    EXPECT_EQ(s.cl, c.want.cl);
    EXPECT_EQ(s.t, c.want.t);
    EXPECT_EQ(s.n, c.want.n);
    EXPECT_EQ(s.a, c.want.a);
    EXPECT_EQ(s.ftl, c.want.ftl);
    EXPECT_EQ(s.exc, c.want.exc);
  }
}

TEST(DeclInfo, LeavesOutputsAloneWhereNothingIsFound)
{
  QCString cl("c"), t("t"), n("n"), a("a"), ftl("keep"), exc("e");
  parseFuncDecl(QCString(), false, cl, t, n, a, ftl, exc);
  EXPECT_STREQ(cl.data(), "c");
  EXPECT_STREQ(t.data(), "t");
  EXPECT_STREQ(n.data(), "n");
  EXPECT_STREQ(a.data(), "a");
  EXPECT_STREQ(ftl.data(), "keep");
  EXPECT_STREQ(exc.data(), "e");

  // a name without "<...>" keeps the caller's template list
  parseFuncDecl(QCString("int f(int)"), false, cl, t, n, a, ftl, exc);
  EXPECT_STREQ(n.data(), "f");
  EXPECT_STREQ(ftl.data(), "keep");
}

TEST(DeclInfo, DeclarationsLongerThanTheReadBuffer)
{
  // a category-shaped first word makes the scanner look ahead; a long
  // declaration after it must neither end the process nor lose text
  std::string args;
  for (int i = 0; i < 20000; i++) args += "int a" + std::to_string(i) + ", ";
  for (const char *head : {"void f(", "A(Cat)::f("})
  {
    SCOPED_TRACE(head);
    std::string decl = std::string(head) + args + "int z)";
    Split s = split(decl.c_str());
    EXPECT_EQ(s.a.substr(s.a.size() - 8), ", int z)");
    EXPECT_GT(s.a.size(), args.size());
  }
}

TEST(DeclInfo, CallsDoNotLeakIntoEachOther)
{
  // a declaration ending inside the template arguments or the exception
  // text must not leave its state for the next call
  split("A<B<C x");
  split("void f() throw(E");
  Split s = split("int g(char c)");
  EXPECT_EQ(s.t, "int");
  EXPECT_EQ(s.n, "g");
  EXPECT_EQ(s.a, "(char c)");
  EXPECT_EQ(s.exc, "");
}

// Every byte of every output comes from the declaration, apart from the
// blanks and "::" the splitter writes itself.
bool outputsComeFromInput(const std::string &decl, const Split &s)
{
  for (const std::string *part : {&s.cl, &s.t, &s.n, &s.a, &s.ftl, &s.exc})
    for (char ch : *part)
      if (ch != ' ' && ch != ':' && decl.find(ch) == std::string::npos) return false;
  return true;
}

TEST(DeclInfo, DamagedDeclarations)
{
  const std::string seeds[] = {"virtual const char *A<T>::name(int i) const throw(E)",
                               "bool A::operator()<>(int) const", "int (*B::fp)(int (*)(char))",
                               "A(Cat)::initWith:size:"};
  Mutator mutate(23);
  mutate.alphabet("<>()[]*&:~!$ \t\nthrowoperatorA1,");
  for (const std::string &seed : seeds)
  {
    std::vector<std::string> inputs = truncations(seed);
    for (const std::string &m : mutate.copies(seed, 200)) inputs.push_back(m);
    for (const std::string &in : inputs)
      for (bool objC : {false, true})
      {
        Split s = split(in.c_str(), objC);
        EXPECT_TRUE(outputsComeFromInput(in, s)) << in;
      }
  }
}

} // namespace
