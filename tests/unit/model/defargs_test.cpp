#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/arguments.h"
#include "testsupport/mutate.h"

namespace
{

struct Arg
{
  std::string type, name, array, defval, attrib, docs;
};

std::string text(const QCString &s) { return s.isEmpty() ? std::string() : std::string(s.data()); }

std::vector<Arg> parse(const char *input, ArgumentList &al, QCString *extra = 0)
{
  stringToArgumentList(input, &al, extra);
  std::vector<Arg> result;
  ArgumentListIterator ali(al);
  for (Argument *a; (a = ali.current()); ++ali)
    result.push_back({text(a->type), text(a->name), text(a->array), text(a->defval), text(a->attrib), text(a->docs)});
  return result;
}

std::string describe(const std::vector<Arg> &args)
{
  std::string s;
  for (const Arg &a : args)
    s += "[" + a.type + "|" + a.name + "|" + a.array + "|" + a.defval + "|" + a.attrib + "|" + a.docs + "]";
  return s;
}

struct Case
{
  const char *input;
  const char *expected; // [type|name|array|default|attribute|docs]...
};

// The results the rest of the system relies on, one row per behaviour.
const Case kCases[] = {
    {"(int a, char *b = 0)", "[int|a||||][char *|b||0||]"},
    {"(int (*fp)(int, char))", "[int(*)(int, char)|fp||||]"},
    {"(char a[], int b[][3])", "[char|a|[]|||][int|b|[][3]|||]"},
    {"([in] int x)", "[int|x|||[in]|]"},
    // a C++ attribute is no part of the type
    {"([[maybe_unused]] int p, [[deprecated(\"x\")]] long q)", "[int|p|||[[maybe_unused]]|][long|q|||[[deprecated(\"x\")]]|]"},
    {"(String[] args)", "[String[]|args||||]"},
    {"(struct S)", "[struct S|||||]"},
    {"<class T, int N = 5>", "[class T|||||][int|N||5||]"},
    {"(int *(a[10]))", "[int *|a|[10]|||]"},
    // Line breaks are dropped, not read as blanks.
    {"(int\na)", "[inta|||||]"},
    // The last word is the name, whatever it is.
    {"(unsigned int)", "[unsigned|int||||]"},
    {"(int)", "[int|||||]"},
    // A ">" ends the argument even inside a default value.
    {"(int a = b > c)", "[int|a||b||][c|||||]"},
    {"(const char *s = \",)\", int b)", "[const char *|s||\",)\"||][int|b||||]"},
    {"(int a = f(x, y), int b)", "[int|a||f(x, y)||][int|b||||]"},
    {"(int a = R\"x(,))\")x\", int b)", "[int|a||R\"x(,))\")x\"||][int|b||||]"},
    {"(int a = ',', int b)", "[int|a||','||][int|b||||]"},
    {"(, int a)", "[int|a||||]"},
    {"(int a", ""},
    {"()", ""},
    {"", ""},
    {"no list at all", ""},
    {"(/** the count */ int n)", "[int|n||||the count]"},
    {"(int a /**< first */, int b ///< second\n)", "[int|a||||first][int|b||||second]"},
    {"(int a, /*!< first */ int b, //!< second\n)", "[int|a||||first][int|b||||second]"},
    {"(std::map<int, char> m, Foo::)", "[std::map< int, char >|m||||][Foo::|||||]"},
    {"(void (*cb)(int) const)", "[void(*)(int) const|cb||||]"},
    {"(int (&r)[3])", "[int(&)|r|[3]|||]"},
    {"($x, $y = 1)", "[|$x||||][|$y||1||]"},
    {"(const T &t)", "[const T &|t||||]"},
    {"(const class C)", "[const class C|||||]"},
    {"(void (*)(int))", "[void(*)(int)|||||]"},
    {"(void (^block)(int))", "[void(^)(int)|block||||]"},
    {"(int a[] = {1, 2}, int b)", "[int|a|[]|{1, 2}||][int|b||||]"},
    {"(int,int)", "[int|||||][int|||||]"},
    {"(void)", "[void|||||]"},
    {"( )", ""},
    {"(const int)", "[const int|||||]"},
    {"(const char *fmt, ...)", "[const char *|fmt||||][...|||||]"},
    {"([in] [out] int x)", "[int|x|||[out]|]"},
    {"(int (*p))", "[int *|p||||]"},
    {"(T a = T<1, 2>(), int b)", "[T|a||T<1, 2>()||][int|b||||]"},
    // Inside parentheses within template arguments "<" and ">" compare.
    {"(A<(N > 1)> a, B<(N < 2), int> b = B<(1 >= 0), int>(), int c)",
     "[A<(N > 1)>|a||||][B<(N< 2), int >|b||B<(1 >= 0), int>()||][int|c||||]"},
    {"<class T, std::enable_if_t<(sizeof(T) >= 4), int> = 0>", "[class T|||||][std::enable_if_t<(sizeof(T) >=4), int >|||0||]"},
    // and so does a "<" after a ")"
    {"<class T, E<sizeof(T) < 8> = 0, int N>", "[class T|||||][E< sizeof(T)< 8 >|||0||][int|N||||]"},
    {"(char c = '\\0', int b)", "[char|c||'\\0'||][int|b||||]"},
    {"/** pre */ (int a)", "[int|a||||pre]"},
    {"<class T ///< the type\n>", "[class T|||||the type]"},
    // A raw-string delimiter may hold a line break (only blanks, parentheses
    // and backslashes are excluded); the literal keeps it.
    {"(int a = R\"x\ny(,)x\ny\", int b)", "[int|a||R\"x\ny(,)x\ny\"||][int|b||||]"},
};

TEST(StringToArgumentList, ResultTable)
{
  for (const Case &c : kCases)
  {
    ArgumentList al;
    EXPECT_EQ(describe(parse(c.input, al)), c.expected) << "input: " << c.input;
  }
}

// A literal inside brackets is text: its quotes, brackets and parentheses
// neither close the bracket nor end the argument.
TEST(StringToArgumentList, LiteralsInsideBrackets)
{
  static const Case cases[] = {
      {"(Box<'>'> c = Box<'>'>(), int m = 2)", "[Box<'>'>|c||Box<'>'>()||][int|m||2||]"},
      {"<class T = Box<'>'> >", "[class T|||Box<'>'>||]"},
      {"(Box<'\\''> a, Box<L'>'> b)", "[Box<'\\''>|a||||][Box< L'>'>|b||||]"},
      {"(std::string a = std::string(\")\"), int n)", "[std::string|a||std::string(\")\")||][int|n||||]"},
      {"(Str<\"<\\\")\"> s, int n)", "[Str<\"<\\\")\">|s||||][int|n||||]"},
      {"(int a = f(R\"x()\")x\"), int n)", "[int|a||f(R\"x()\")x\")||][int|n||||]"},
      {"(int a[] = {'}', 1}, int n)", "[int|a|[]|{'}', 1}||][int|n||||]"},
  };
  for (const Case &c : cases)
  {
    ArgumentList al;
    EXPECT_EQ(describe(parse(c.input, al)), c.expected) << "input: " << c.input;
  }
}

// A plain block comment is no documentation: it stays in the type text of
// the argument it stands in (spacing as the type normalisation leaves it).
TEST(StringToArgumentList, PlainCommentStaysInType)
{
  ArgumentList al;
  std::vector<Arg> args = parse("(int a /* c */, int b)", al);
  ASSERT_EQ(args.size(), 2u);
  EXPECT_NE(args[0].type.find("/*"), std::string::npos);
  EXPECT_EQ(args[0].docs, "");
  EXPECT_EQ(args[1].type + " " + args[1].name, "int b");
}

TEST(StringToArgumentList, QualifiersAfterTheList)
{
  struct Flags
  {
    const char *input;
    bool isConst, isVolatile, isPure;
    const char *trailing;
    const char *extra;
  };
  const Flags cases[] = {
      {"(int a) const = 0", true, false, true, "", ""},
      {"() volatile", false, true, false, "", ""},
      // The trailing type starts as " -> " and keeps the blank after "->".
      {"(int a) -> int", false, false, false, " ->  int", ""},
      {"() -> int override", false, false, false, " ->  int", ""},
      {"() -> int = 0", false, false, true, " ->  int ", ""},
      {"(int a))[3]", false, false, false, "", ")[3]"},
  };
  for (const Flags &f : cases)
  {
    ArgumentList al;
    QCString extra;
    parse(f.input, al, &extra);
    EXPECT_EQ(al.constSpecifier, f.isConst) << f.input;
    EXPECT_EQ(al.volatileSpecifier, f.isVolatile) << f.input;
    EXPECT_EQ(al.pureSpecifier, f.isPure) << f.input;
    EXPECT_EQ(text(al.trailingReturnType), f.trailing) << f.input;
    EXPECT_EQ(text(extra), f.extra) << f.input;
  }
}

TEST(StringToArgumentList, AppendsAndNeverClears)
{
  ArgumentList al;
  al.constSpecifier = TRUE;
  parse("(int a)", al);
  parse("(char b)", al);
  EXPECT_EQ(al.count(), 2u);
  EXPECT_TRUE(al.constSpecifier);

  stringToArgumentList(0, &al);
  stringToArgumentList("(int c)", 0);
  EXPECT_EQ(al.count(), 2u);
}

// What the parser makes of any text, flags and extra type characters
// included, so that two results can be compared whole.
std::string describeAll(const char *input, ArgumentList &al)
{
  QCString extra;
  std::string s = describe(parse(input, al, &extra));
  s += al.constSpecifier ? " const" : "";
  s += al.volatileSpecifier ? " volatile" : "";
  s += al.pureSpecifier ? " pure" : "";
  return s + " trailing{" + text(al.trailingReturnType) + "} extra{" + text(extra) + "}";
}

// Truncated and mutated inputs: the result depends on the text alone (no
// state left over from the call before), text without an opening bracket
// gives nothing, every argument has a type or a name, and a list that is
// not empty is only appended to.
TEST(StringToArgumentList, FuzzedInputs)
{
  const char *seeds[] = {"(int a, char *b = \"x,)\" /**< d */, void (*f)(int) const) const -> T",
                         "<class T = A<B<C>>, int N = (1 > 2)>", "(int a = R\"ab(x)a\")ab\", [in] char c[3])"};
  std::vector<std::string> inputs;
  Mutator mutate(12345);
  mutate.alphabet("()<>{}[]\"'\\/*!,=\n $R");
  for (const char *seed : seeds)
  {
    for (const std::string &t : truncations(seed)) inputs.push_back(t);
    for (const std::string &m : mutate.copies(seed, 200)) inputs.push_back(m);
  }
  std::vector<std::string> first;
  for (const std::string &in : inputs)
  {
    ArgumentList al;
    first.push_back(describeAll(in.c_str(), al));
    ArgumentListIterator ali(al);
    for (Argument *a; (a = ali.current()); ++ali)
      EXPECT_FALSE(a->type.isEmpty() && a->name.isEmpty()) << "input: " << in;
    if (in.find_first_of("(<") == std::string::npos)
    {
      EXPECT_EQ(first.back(), " trailing{} extra{}") << "input: " << in;
    }
  }
  // Again in the reverse order, each time into a list that already holds
  // an argument, and each text twice from the kept results: the same
  // arguments follow it.
  keepParsedArgumentTexts(true);
  for (size_t i = 2 * inputs.size(); i-- > 0;)
  {
    ArgumentList al;
    Argument *kept = new Argument;
    kept->type = "kept";
    al.append(kept);
    const std::string &in = inputs[i % inputs.size()];
    std::string again = describeAll(in.c_str(), al);
    EXPECT_EQ(again, "[kept|||||]" + first[i % inputs.size()]) << "input: " << in;
  }
  keepParsedArgumentTexts(false);
}

// While texts are kept, a text is scanned once and its later results are
// copies: what one owner does to its list, or the many other texts parsed
// in between, never shows in the next result for the same text, and every
// result equals a plain parse.
TEST(StringToArgumentList, KeptTextsGiveFreshEqualLists)
{
  const char *input = "(int a, char *b = 0) const -> T";
  ArgumentList plain;
  std::string expected = describeAll(input, plain);
  keepParsedArgumentTexts(true);
  ArgumentList first;
  EXPECT_EQ(describeAll(input, first), expected);
  first.getFirst()->type = "changed";
  first.getFirst()->defval = "1";
  first.constSpecifier = FALSE;
  first.trailingReturnType = "x";
  for (int round = 0; round < 2; round++)
  {
    ArgumentList again;
    EXPECT_EQ(describeAll(input, again), expected);
    EXPECT_NE(again.getFirst(), first.getFirst());
    for (int i = 0; i < 6000; i++)
    {
      ArgumentList other;
      std::string t = "(int a" + std::to_string(i % 3000) + ")";
      stringToArgumentList(t.c_str(), &other);
      ASSERT_EQ(other.count(), 1u);
      ASSERT_EQ(text(other.getFirst()->name), "a" + std::to_string(i % 3000));
    }
  }
  keepParsedArgumentTexts(false);
  ArgumentList after;
  EXPECT_EQ(describeAll(input, after), expected);
}

} // namespace
