#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/arguments.h"

namespace
{

struct Arg
{
    std::string type, name, array, defval, attrib, docs;
};

std::string text(const QCString &s)
{
    return s.isEmpty() ? std::string() : std::string(s.data());
}

std::vector<Arg> parse(const char *input, ArgumentList &al, QCString *extra = 0)
{
    stringToArgumentList(input, &al, extra);
    std::vector<Arg> result;
    ArgumentListIterator ali(al);
    for (Argument *a; (a = ali.current()); ++ali)
        result.push_back({text(a->type), text(a->name), text(a->array), text(a->defval), text(a->attrib),
                          text(a->docs)});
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
    {"(String[] args)", "[String[]|args||||]"},
    {"(struct S)", "[struct S|||||]"},
    {"<class T, int N = 5>", "[class T|||||][int|N||5||]"},
    {"(int *(a[10]))", "[int *|a|[10]|||]"},
    {"(int\na)", "[inta|||||]"},
    {"(unsigned int)", "[unsigned|int||||]"},
    {"(int)", "[int|||||]"},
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

// Truncated and mutated inputs must never crash or hang.
TEST(StringToArgumentList, FuzzedInputs)
{
    const char *seeds[] = {"(int a, char *b = \"x,)\" /**< d */, void (*f)(int) const) const -> T",
                           "<class T = A<B<C>>, int N = (1 > 2)>", "(int a = R\"ab(x)a\")ab\", [in] char c[3])"};
    unsigned rnd = 12345;
    for (const char *seed : seeds)
    {
        std::string s(seed);
        for (size_t n = 0; n <= s.size(); n++)
        {
            ArgumentList al;
            stringToArgumentList(s.substr(0, n).c_str(), &al);
        }
        for (int round = 0; round < 200; round++)
        {
            std::string m = s;
            for (int k = 0; k < 3; k++)
            {
                rnd = rnd * 1103515245u + 12345u;
                size_t pos = (rnd >> 8) % m.size();
                m[pos] = (char)("()<>{}[]\"'\\/*!,=\n $R"[(rnd >> 20) % 20]);
            }
            ArgumentList al;
            stringToArgumentList(m.c_str(), &al);
        }
    }
}

} // namespace
