// Language forms of the C-family scanner: preprocessor lines, linkage
// blocks and accessor blocks, scopes and using forms, template and operator
// names, function pointer declarators, enumerators, PHP, Objective-C, Qt and
// IDL forms.
#include "frontend/scanner_support.h"
#include "model/lumenta.h"
#include "testsupport/mutate.h"

#include <algorithm>

namespace
{

// One row of a table-driven test. The text is scanned as if it stood in a file of the given name,
// and the printed entry tree is compared with the expected string as a whole, so one changed space
// fails the row. The pointers own nothing: they take string literals or the c_str() of strings
// that must outlive the runCases call, as in MacroCallsWithoutSemicolons.
struct FormCase
{
  // Printed with the text when the comparison fails; it has no effect on the scan.
  const char *what;
  // The extension picks the language rules: "#define X" makes a DEFINE entry in a.c and nothing in
  // a.php. It also decides how the dump begins: a SOURCE line for .c, .cpp, .m and .java, a HEADER
  // line for .h, .hpp and .idl, and no file line for .cs, .php and .d.
  const char *fileName;
  // Line numbers in the expected dump count the \n escapes in here, beginning with 1. Joining or
  // splitting lines of the text therefore shifts each "line" and "body" value after that place.
  const char *text;
  // Extra columns printed after name, type and args. With an empty list just those three appear;
  // with {"line", "file"} a row ends in, for example, line=43 file="other.c".
  std::vector<std::string> fields;
  // One line for each entry, indented by two spaces per level of nesting, with siblings in the
  // order of the tree. An empty string is a valid expectation and means that the text makes no
  // entry at all, as with the upper-case script tag in PhpForms.
  const char *expected;
};

// Two ways of checking are used by the tests. Where the dump shows enough, scan yields it as text
// for a row of runCases; where a test needs members the dump leaves out, parse hands over the tree
// in a unique_ptr and childAt walks down it.
class ScannerFormsTest : public ScannerTest
{
protected:
  // The rows run one after another in the same fixture object, so a row may meet state that the
  // scan before it left behind.
  void runCases(const std::vector<FormCase> &cases)
  {
    // EXPECT_EQ rather than ASSERT_EQ lets the rows after a failing one still run, and the label
    // and source text in the message tell which row it was.
    for (const FormCase &c : cases)
      EXPECT_EQ(scan(c.fileName, c.text, c.fields), c.expected) << c.what << "\n" << c.text;
  }

  // The cast is needed because children() gives a const list here while at() is not const; nothing
  // is changed through it. Indexes start at 0, and for .c, .cpp and .m files child 0 of the root
  // is the entry of the file itself, so the first declaration is child 1. The entry must have a
  // child list, which a leaf may not have (see expectLinesWithin). The tree keeps ownership, so
  // the result dies with the root.
  static const Entry *childAt(const Entry *e, uint i) { return const_cast<QList<Entry> *>(e->children())->at(i); }
};

TEST_F(ScannerFormsTest, PreprocessorLines)
{
  runCases({
      {"a macro with parameters keeps them, not its text",
       "a.c",
       "#define MAX(a, b) ((a) > (b) ? (a) : (b))\nint x;\n",
       {"nargs"},
       "SOURCE name=\"a.c\" type=\"\" args=\"\" nargs=0\n"
       "DEFINE name=\"MAX\" type=\"\" args=\"(a, b)\" nargs=2\n"
       "VARIABLE name=\"x\" type=\"int\" args=\"\" nargs=0\n"},
      {"a continued macro is one entry",
       "a.c",
       "#define X \\\n  1\nint y;\n",
       {},
       "SOURCE name=\"a.c\" type=\"\" args=\"\"\n"
       "DEFINE name=\"X\" type=\"\" args=\"\"\n"
       "VARIABLE name=\"y\" type=\"int\" args=\"\"\n"},
      {"directives make nothing; the text under #if 0 is scanned",
       "a.c",
       "#include <x.h>\n#if 0\nint z;\n#endif\n",
       {},
       "SOURCE name=\"a.c\" type=\"\" args=\"\"\n"
       "VARIABLE name=\"z\" type=\"int\" args=\"\"\n"},
      {"a line marker sets the next line's number and the file",
       "a.c",
       "# 42 \"other.c\"\nint w;\nint v;\n",
       {"line", "file"},
       "SOURCE name=\"a.c\" type=\"\" args=\"\" line=1 file=\"\"\n"
       "VARIABLE name=\"w\" type=\"int\" args=\"\" line=43 file=\"other.c\"\n"
       "VARIABLE name=\"v\" type=\"int\" args=\"\" line=44 file=\"other.c\"\n"},
      {"the markers around a file included in a class: each line of it its own",
       "a.cpp",
       "struct A {\n# 1 \"x.h\" 1\nint m;\nint k;\n# 2 \"a.cpp\" 2\nint n;\n};\n",
       {"line"},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\" line=1\n"
       "CLASS name=\"A\" type=\"struct\" args=\"\" line=1\n"
       "  VARIABLE name=\"m\" type=\"int\" args=\"\" line=1\n"
       "  VARIABLE name=\"k\" type=\"int\" args=\"\" line=2\n"
       "  VARIABLE name=\"n\" type=\"int\" args=\"\" line=3\n"},
      {"a scope's end and an enum's values are counted in the lines of the file each is written in",
       "a.cpp",
       "struct A {\n# 1 \"x.h\" 1\nint m;\nint k;\n# 1 \"a.cpp\" 2\n};\n"
       "enum E {\n# 1 \"v.h\" 1\nV1,\nV2\n# 3 \"a.cpp\" 2\n};\n"
       "namespace N {\n# 1 \"n.h\" 1\n\nint n;\n# 5 \"a.cpp\" 2\n}\n",
       {"line", "body"},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\" line=1 body=-1--1\n"
       "CLASS name=\"A\" type=\"struct\" args=\"\" line=1 body=1-2\n"
       "  VARIABLE name=\"m\" type=\"int\" args=\"\" line=1 body=1--1\n"
       "  VARIABLE name=\"k\" type=\"int\" args=\"\" line=2 body=2--1\n"
       "ENUM name=\"E\" type=\"enum\" args=\"\" line=3 body=3-4\n"
       "  VARIABLE name=\"V1\" type=\"@\" args=\"\" line=1 body=1--1\n"
       "  VARIABLE name=\"V2\" type=\"@\" args=\"\" line=2 body=2--1\n"
       "NAMESPACE name=\"N\" type=\"namespace\" args=\"\" line=5 body=5-6\n"
       "  VARIABLE name=\"n\" type=\"int\" args=\"\" line=2 body=2--1\n"
       "VARIABLE name=\"V1\" type=\"@\" args=\"\" line=1 body=1--1\n"
       "VARIABLE name=\"V2\" type=\"@\" args=\"\" line=2 body=2--1\n"},
      {"#line is a plain directive",
       "a.c",
       "#line 42 \"other.c\"\nint w;\n",
       {"line"},
       "SOURCE name=\"a.c\" type=\"\" args=\"\" line=1\n"
       "VARIABLE name=\"w\" type=\"int\" args=\"\" line=2\n"},
      {"in PHP # is a comment and #define no macro",
       "a.php",
       "<?php\n#define X\n$a = 1;\n",
       {},
       "VARIABLE name=\"$a\" type=\"\" args=\"\"\n"},
  });
}

// The markers here stand inside the braces of a struct and of an enum, so what they set must hold
// for the members found in the body and not just for declarations at file scope. The file name is
// checked along with the line, since a line number alone cannot tell x.h from a.c.
TEST_F(ScannerFormsTest, LineMarkersInBodiesReachTheirRescan)
{
  TempDir dir;
  std::unique_ptr<Entry> root = parse("a.c", "struct A {\n# 42 \"x.h\"\nint m;\n};\nint after;\n", dir);
  // Child 1 of the root is struct A, after the entry of the file, and its child 0 is m.
  const Entry *m = childAt(childAt(root.get(), 1), 0);
  EXPECT_STREQ(m->name.data(), "m");
  EXPECT_EQ(m->startLine, 43);
  EXPECT_STREQ(m->fileName.data(), "x.h");
  // the last value of an included list is completed by the "," added after
  // the list, in the including file; it stays in its own
  root = parse("a.c", "enum E {\n# 1 \"v.h\" 1\nV1,\nV2\n# 2 \"a.c\" 2\n};\n", dir);
  // Assigning the second tree to root destroyed the first one, so m must not be used from here on.
  // V2 is child 1 of the enum, which is child 1 of the root.
  const Entry *v2 = childAt(childAt(root.get(), 1), 1);
  EXPECT_STREQ(v2->name.data(), "V2");
  EXPECT_STREQ(v2->fileName.data(), "v.h");
  // V2 is on the second line of v.h. By the time its value is completed the scan has gone back to
  // a.c, so both the file and the line have to be those noted when the name was read.
  EXPECT_EQ(v2->startLine, 2);
}

// A linkage block opens no scope, while accessor and initializer blocks belong to a member, though
// both begin with a brace after some words. The scanner has to know which brace it has just met,
// and the declaration after each block shows that the right closing brace ended it.
TEST_F(ScannerFormsTest, LinkageAndAccessorBlocks)
{
  // The spec values can be read off against each other: Q with a getter has 0x10000000, and P with
  // getter and setter has 0x18000000, so the setter adds 0x08000000. M after the event is back at
  // mtype=Method, so the property and event state ends with its block. The assignments in the Java
  // initializer blocks make no entries; the blocks themselves become functions with fixed names in
  // brackets, told apart by stat.
  runCases({
      {"the functions of a linkage block are at file scope",
       "a.cpp",
       "extern \"C\" { void f(); }\n",
       {},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"
       "FUNCTION name=\"f\" type=\"void\" args=\"()\"\n"},
      {"the brace may be on the next line",
       "a.cpp",
       "extern \"C\"\n{\nvoid g();\n}\n",
       {},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"
       "FUNCTION name=\"g\" type=\"void\" args=\"()\"\n"},
      // the brace taken with the linkage must not swallow the next one
      {"a brace initializer inside a linkage block",
       "a.cpp",
       "extern \"C\" { int x{5}; }\nint y{6};\n",
       {"init"},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\" init=\"\"\n"
       "VARIABLE name=\"x\" type=\"int\" args=\"\" init=\"{5}\"\n"
       "VARIABLE name=\"y\" type=\"int\" args=\"\" init=\"{6}\"\n"},
      // a linkage without a brace applies to one declaration only
      {"a brace initializer after a brace-less linkage",
       "a.cpp",
       "extern \"C\" int f();\nint y{6};\n",
       {"init"},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\" init=\"\"\n"
       "FUNCTION name=\"f\" type=\"int\" args=\"()\" init=\"\"\n"
       "VARIABLE name=\"y\" type=\"int\" args=\"\" init=\"{6}\"\n"},
      {"C# properties and events",
       "a.cs",
       "class C { int P { get; set; } int Q { get; } event EventHandler E { add {} remove {} } int M(); }\n",
       {"mtype", "spec"},
       "CLASS name=\"C\" type=\"class\" args=\"\" mtype=Method spec=0x0\n"
       "  VARIABLE name=\"P\" type=\"int\" args=\"\" mtype=Property spec=0x18000000\n"
       "  VARIABLE name=\"Q\" type=\"int\" args=\"\" mtype=Property spec=0x10000000\n"
       "  VARIABLE name=\"E\" type=\"EventHandler\" args=\"\" mtype=Event spec=0x600000000\n"
       "  FUNCTION name=\"M\" type=\"int\" args=\"()\" mtype=Method spec=0x0\n"},
      {"Java initializer blocks",
       "a.java",
       "class A { static { x = 1; } { y = 2; } int z; }\n",
       {"stat"},
       "SOURCE name=\"a.java\" type=\"\" args=\"\" stat=0\n"
       "CLASS name=\"A\" type=\"class\" args=\"\" stat=0\n"
       "  FUNCTION name=\"[static initializer]\" type=\"\" args=\"\" stat=1\n"
       "  FUNCTION name=\"[instance initializer]\" type=\"\" args=\"\" stat=0\n"
       "  VARIABLE name=\"z\" type=\"int\" args=\"\" stat=0\n"},
      {"an IDL attribute's raises block",
       "a.idl",
       "interface I { [attribute] long a { get raises(E1); set raises(E2); }; };\n",
       {"exception"},
       "HEADER name=\"a.idl\" type=\"\" args=\"\" exception=\"\"\n"
       "CLASS name=\"I\" type=\"interface\" args=\"\" exception=\"\"\n"
       "  VARIABLE name=\"a\" type=\"long\" args=\"\" "
       "exception=\" { get raises(E1); set raises(E2); }\"\n"},
  });
}

// Both scans must stay in one test and in this order, as the first one exists just to leave the
// state behind that the second must not see. Its result is therefore not compared.
TEST_F(ScannerFormsTest, LinkageStateEndsWithTheFile)
{
  // an extern "C" declaration without a brace leaves its brace pending; the
  // next file must not lose its first brace to it
  scan("a.cpp", "extern \"C\" int f();\n");
  // The brace at risk is the class's own. P appearing as a property inside C, with both accessor
  // bits, shows that the class body and the accessor block were each opened by their own brace.
  EXPECT_EQ(scan("b.cs", "class C { int P { get; set; } }\n", {"mtype", "spec"}),
            "CLASS name=\"C\" type=\"class\" args=\"\" mtype=Method spec=0x0\n"
            "  VARIABLE name=\"P\" type=\"int\" args=\"\" mtype=Property spec=0x18000000\n");
}

// The separators of the languages, "." in Java, C# and D and "\" in PHP, are turned into "::" in
// entry names. A package or namespace without braces stays open to the end of the text, so what
// follows is nested in it and class names carry its prefix, as in org::example::A.
TEST_F(ScannerFormsTest, ScopesAndUsingForms)
{
  // An imported name with an alias makes no entry: "use A\B\C as D, E\F;" leaves just E::F, and in
  // the group App\{G, H as I} just App::G. PHP function and constant imports make none either. In
  // a nested C++ name the spaces and line breaks go away, and "inline" sets the spec bit when it
  // stands before the last part: lib::inline v1 has it, while a::inline b::c does not, because c
  // is not inline.
  runCases({
      {"a Java package holds the rest of the file",
       "a.java",
       "package org.example;\nclass A {}\n",
       {},
       "SOURCE name=\"a.java\" type=\"\" args=\"\"\n"
       "NAMESPACE name=\"org::example\" type=\"namespace\" args=\"\"\n"
       "  CLASS name=\"org::example::A\" type=\"class\" args=\"\"\n"},
      {"Java imports",
       "a.java",
       "import java.util.*;\nimport static java.util.List;\nclass B {}\n",
       {},
       "SOURCE name=\"a.java\" type=\"\" args=\"\"\n"
       "USINGDIR name=\"java::util\" type=\"\" args=\"\"\n"
       "USINGDECL name=\"java::util::List\" type=\"\" args=\"\"\n"
       "CLASS name=\"B\" type=\"class\" args=\"\"\n"},
      {"an undotted D import ends at its ';'",
       "a.d",
       "import std;\nint x;\nimport std.stdio;\n",
       {},
       "VARIABLE name=\"x\" type=\"int\" args=\"\"\n"
       "USINGDIR name=\"std::stdio\" type=\"\" args=\"\"\n"},
      {"using forms",
       "a.cpp",
       "using Vec = std::vector<int>;\nusing std::string;\nusing namespace std;\n",
       {"spec"},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\" spec=0x0\n"
       "VARIABLE name=\"Vec\" type=\"typedef std::vector<int>\" args=\"\" spec=0x2000000000000\n"
       "USINGDECL name=\"std::string\" type=\"\" args=\"\" spec=0x0\n"
       "USINGDIR name=\"std\" type=\"\" args=\"\" spec=0x0\n"},
      // only the innermost namespace's word can mark this entry
      {"inline namespaces in a nested name",
       "a.cpp",
       "namespace lib::inline v1 { void f(); }\nnamespace a :: inline\n b::c { void g(); }\n",
       {"spec"},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\" spec=0x0\n"
       "NAMESPACE name=\"lib::v1\" type=\"namespace\" args=\"\" spec=0x1000000\n"
       "  FUNCTION name=\"f\" type=\"void\" args=\"()\" spec=0x0\n"
       "NAMESPACE name=\"a::b::c\" type=\"namespace\" args=\"\" spec=0x0\n"
       "  FUNCTION name=\"g\" type=\"void\" args=\"()\" spec=0x0\n"},
      {"a C# using imports the name and the namespace",
       "a.cs",
       "using System;\n",
       {},
       "USINGDECL name=\"System\" type=\"\" args=\"\"\n"
       "USINGDIR name=\"System\" type=\"\" args=\"\"\n"},
      // An import names one class: no using directive, which would make
      // up a namespace of that name.
      {"PHP use clauses",
       "a.php",
       "<?php\nuse A\\B\\C as D, E\\F;\n",
       {},
       "USINGDECL name=\"E::F\" type=\"\" args=\"\"\n"},
      {"PHP group, function and constant imports",
       "a.php",
       "<?php\nuse App\\{G, H as I};\nuse function strlen;\nuse const X\\Y;\nuse K;\n",
       {},
       "USINGDECL name=\"App::G\" type=\"\" args=\"\"\n"
       "USINGDECL name=\"K\" type=\"\" args=\"\"\n"},
      {"a PHP namespace holds the rest of the file",
       "a.php",
       "<?php\nnamespace N\\M;\nfunction f() {}\n",
       {},
       "NAMESPACE name=\"N::M\" type=\"namespace\" args=\"\"\n"
       "  FUNCTION name=\"f\" type=\"\" args=\"()\"\n"},
  });
}

// An alias makes no entry, so a dump cannot show it. It is stored in a static dictionary that
// belongs to no tree, with the alias as the key and the full name as the value.
TEST_F(ScannerFormsTest, NamespaceAliasesGoToTheDictionary)
{
  // The variable after the alias shows that the statement ended at its own ";".
  EXPECT_EQ(scan("a.cpp", "namespace fs = boost::filesystem;\nint k;\n"),
            "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"
            "VARIABLE name=\"k\" type=\"int\" args=\"\"\n");
  // ASSERT_NE leaves the test when the key is not found, since the next line dereferences the
  // result.
  ASSERT_NE(Lumenta::namespaceAliasDict.find("fs"), nullptr);
  EXPECT_STREQ(Lumenta::namespaceAliasDict.find("fs")->data(), "boost::filesystem");
  scan("b.php", "<?php\nuse A\\B\\C as D;\n");
  // PHP class imports with an alias use the same dictionary as C++ namespace aliases. The doubled
  // backslashes are escapes of the string literal; the text holds A\B\C, and the stored value has
  // "::" in their place.
  ASSERT_NE(Lumenta::namespaceAliasDict.find("D"), nullptr);
  EXPECT_STREQ(Lumenta::namespaceAliasDict.find("D")->data(), "A::B::C");
}

// The scanner has to decide from context whether "<" and ">" are brackets, operators or part of an
// operator's name. A wrong decision leaves the nesting depth off, and the following declarations
// are swallowed or attached to the wrong scope, which is why many rows go on with further
// declarations after the difficult one.
TEST_F(ScannerFormsTest, TemplateAndOperatorNames)
{
  runCases({
      {"'>>' closes two levels",
       "a.cpp",
       "std::vector<std::vector<int>> v;\n",
       {},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"
       "VARIABLE name=\"v\" type=\"std::vector<std::vector<int> >\" args=\"\"\n"},
      {"'>>' inside parentheses is a shift",
       "a.cpp",
       "A<(x>>1)> a;\n",
       {},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"
       "VARIABLE name=\"a\" type=\"A<(x>>1)>\" args=\"\"\n"},
      {"template headers and '>(' starting the arguments",
       "a.cpp",
       "template<> void f<int>(int x);\ntemplate<class T> class X {};\n",
       {"targs"},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\" targs=0\n"
       "FUNCTION name=\"f<int>\" type=\"void\" args=\"(int x)\" targs=1\n"
       "CLASS name=\"X\" type=\"class\" args=\"\" targs=1\n"},
      {"a qualified name through template arguments",
       "a.cpp",
       "A<T>::B::c d;\n",
       {},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"
       "VARIABLE name=\"d\" type=\"A<T>::B::c\" args=\"\"\n"},
      {"operator names",
       "a.cpp",
       "bool operator()(int);\nA &operator<<(int);\nvoid *operator new[](size_t);\nint operator()<>(int);\n",
       {},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"
       "FUNCTION name=\"operator()\" type=\"bool\" args=\"(int)\"\n"
       "FUNCTION name=\"operator<<\" type=\"A &\" args=\"(int)\"\n"
       "FUNCTION name=\"operator new[]\" type=\"void *\" args=\"(size_t)\"\n"
       "FUNCTION name=\"operator()\" type=\"int\" args=\"(int)\"\n"},
      {"three-way comparisons: members, friends and free functions, declared, defined and defaulted",
       "a.hpp",
       "struct O {\n  auto operator<=>(const O &) const = default;\n  int operator <=> (int) const;\n"
       "  friend constexpr strong_ordering\n  operator<=>(strong_ordering v, unspec) noexcept { return v; }\n"
       "  bool operator==(const O &) const;\n};\n"
       "int operator<=>(const O &, long);\n"
       "template<class T> int operator<=>(const T &a, const T &b) { return 0; }\n",
       {"line"},
       "HEADER name=\"a.hpp\" type=\"\" args=\"\" line=1\n"
       "CLASS name=\"O\" type=\"struct\" args=\"\" line=1\n"
       "  FUNCTION name=\"operator<=>\" type=\"auto\" args=\"(const O &) const =default\" line=2\n"
       "  FUNCTION name=\"operator<=>\" type=\"int\" args=\"(int) const \" line=3\n"
       "  FUNCTION name=\"operator<=>\" type=\"friend constexpr strong_ordering\" args=\"(strong_ordering v, unspec) "
       "noexcept\" line=5\n"
       "  FUNCTION name=\"operator==\" type=\"bool\" args=\"(const O &) const \" line=6\n"
       "FUNCTION name=\"operator<=>\" type=\"int\" args=\"(const O &, long)\" line=8\n"
       "FUNCTION name=\"operator<=>\" type=\"int\" args=\"(const T &a, const T &b)\" line=9\n"},
      {"a name before template arguments starts its declaration's line",
       "a.hpp",
       "struct B {\n  int x;\n  friend class\n    V<B>;\n};\ntemplate<>\nvoid\nf<int>(int x);\nbool\noperator<(B, B);\n",
       {"line"},
       "HEADER name=\"a.hpp\" type=\"\" args=\"\" line=1\n"
       "CLASS name=\"B\" type=\"struct\" args=\"\" line=1\n"
       "  VARIABLE name=\"x\" type=\"int\" args=\"\" line=2\n"
       "  VARIABLE name=\"V<B>\" type=\"friend class\" args=\"\" line=4\n"
       "FUNCTION name=\"f<int>\" type=\"void\" args=\"(int x)\" line=8\n"
       "FUNCTION name=\"operator<\" type=\"bool\" args=\"(B, B)\" line=10\n"},
      {"an attribute between an operator's name and its parameters",
       "a.cpp",
       "struct V {\n  auto operator() [[nodiscard]] (int i) const;\n  bool operator== [[nodiscard]]\n (const V &);\n  int after;\n};\n",
       {"line"},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\" line=1\n"
       "CLASS name=\"V\" type=\"struct\" args=\"\" line=1\n"
       "  FUNCTION name=\"operator()\" type=\"auto\" args=\"(int i) const \" line=2\n"
       "  FUNCTION name=\"operator==\" type=\"bool\" args=\"(const V &)\" line=3\n"
       "  VARIABLE name=\"after\" type=\"int\" args=\"\" line=5\n"},
  });
}

// A conditional explicit specifier stays with the constructor it stands
// before, in its type, wherever the constructor's name starts; its operand,
// like decltype's, is no pointer declarator.
TEST_F(ScannerFormsTest, SpecifierOperands)
{
  // A plain "explicit" leaves the type empty, but explicit with a condition is kept there, with
  // the space before its parenthesis removed. The doc column shows that constructor and specifier
  // stay one entry: had the condition been split off, "From a pointer." would have gone to the
  // wrong piece. For decltype, the parentheses after the operand still make a declarator, so
  // decltype(x) (*fp)(int) has the type decltype(x)(*) and the arguments (int).
  runCases({
      {"explicit(cond) before a constructor, on its line or the line above",
       "a.hpp",
       "template<typename T, unsigned long E> class span {\npublic:\n"
       "  /** Default. */\n  span() noexcept = default;\n"
       "  /** From a pointer. */\n  template<typename It>\n"
       "  constexpr explicit(E != dynamic_extent)\n  span(It first, unsigned long count) noexcept\n"
       "  : ptr(first) { }\n"
       "  /** From a range. */\n  template<typename R>\n"
       "  constexpr explicit (E != 0 && (sizeof(R) > 1)) span(R &&r) noexcept;\n"
       "  /** Plain. */\n  explicit span(int n);\n"
       "  /** After. */\n  void after();\n"
       "  T *ptr;\n};\n",
       {"doc", "line", "targs"},
       "HEADER name=\"a.hpp\" type=\"\" args=\"\" doc=\"\" line=1 targs=0\n"
       "CLASS name=\"span\" type=\"class\" args=\"\" doc=\"\" line=1 targs=1\n"
       "  FUNCTION name=\"span\" type=\"\" args=\"() noexcept=default\" doc=\"Default.  \" line=4 targs=0\n"
       "  FUNCTION name=\"span\" type=\"constexpr explicit(E != dynamic_extent)\" args=\"(It first, unsigned long count) "
       "noexcept\" doc=\"From a pointer.  \" line=8 targs=1\n"
       "  FUNCTION name=\"span\" type=\"constexpr explicit(E != 0 && (sizeof(R) > 1))\" args=\"(R &&r) noexcept\" "
       "doc=\"From a range.  \" line=12 targs=1\n"
       "  FUNCTION name=\"span\" type=\"\" args=\"(int n)\" doc=\"Plain.  \" line=14 targs=0\n"
       "  FUNCTION name=\"after\" type=\"void\" args=\"()\" doc=\"After.  \" line=16 targs=0\n"
       "  VARIABLE name=\"ptr\" type=\"T *\" args=\"\" doc=\"\" line=17 targs=0\n"},
      {"the operators in a decltype operand are no declarator; a declarator after it is",
       "a.cpp",
       "decltype(a && b) f();\ndecltype(*p) g();\ndecltype(x) (*fp)(int);\n"
       "struct S { decltype(x * y) m() const; decltype(x) (*fm)(int); };\n",
       {},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"
       "FUNCTION name=\"f\" type=\"decltype(a && b)\" args=\"()\"\n"
       "FUNCTION name=\"g\" type=\"decltype(*p)\" args=\"()\"\n"
       "VARIABLE name=\"fp\" type=\"decltype(x)(*)\" args=\"(int)\"\n"
       "CLASS name=\"S\" type=\"struct\" args=\"\"\n"
       "  FUNCTION name=\"m\" type=\"decltype(x * y)\" args=\"() const \"\n"
       "  VARIABLE name=\"fm\" type=\"decltype(x)(*)\" args=\"(int)\"\n"},
      {"in other languages explicit is a name",
       "a.java",
       "class A { void explicit(int x) {} }\n",
       {},
       "SOURCE name=\"a.java\" type=\"\" args=\"\"\n"
       "CLASS name=\"A\" type=\"class\" args=\"\"\n"
       "  FUNCTION name=\"explicit\" type=\"void\" args=\"(int x)\"\n"},
  });
}

// A requires clause belongs to the declaration it stands in: after a
// template header, after the parameters (kept with them, as a noexcept is),
// before an initializer list, a body or "= delete".
TEST_F(ScannerFormsTest, RequiresClauses)
{
  // Position decides whether a clause is visible. After a template header it is read and dropped,
  // so box and operator= show no trace of it; after the parameters it is kept in args. The braces
  // of "requires requires(T a) { a + a; }" belong to the expression and must not be taken for a
  // body. Members after each clause show that scope, protection and comments survive it: after
  // stays Public and storage is Private. requires_count shows that the keyword must match a whole
  // word.
  runCases({
      {"clauses in a namespace and a class",
       "a.hpp",
       "namespace n {\n"
       "/** A class template with a clause. */\n"
       "template<typename T>\nrequires (sizeof(T) > 1)\nclass box { public: /** Value. */ T value; };\n"
       "/** The any. */\nclass any {\npublic:\n"
       "    /** Default. */\n    any() noexcept = default;\n"
       "    /** Construct in place. */\n    template<typename Type, typename... Args>\n"
       "    explicit any(int tag, Args &&...args)\n        requires std::is_constructible_v<Type, Args...>\n"
       "        : storage{} { init<Type>(args...); }\n"
       "    /** Assigns. */\n    template<typename Type>\n"
       "    requires (!std::is_same_v<std::decay_t<Type>, any>)\n"
       "    any &operator=(Type &&value) { return *this; }\n"
       "    /** Public after. */\n    void after();\n"
       "private:\n    /** Private storage. */\n    int storage;\n};\n"
       "/** Free requires. */\ntemplate<typename T>\n"
       "[[nodiscard]] constexpr bool check(const T &v) noexcept requires std::is_integral_v<T> { return v > 0; }\n"
       "/** Free after. */\nvoid free_after();\n}\n",
       {"doc", "prot", "targs"},
       "HEADER name=\"a.hpp\" type=\"\" args=\"\" doc=\"\" prot=Public targs=0\n"
       "NAMESPACE name=\"n\" type=\"namespace\" args=\"\" doc=\"\" prot=Public targs=0\n"
       "  CLASS name=\"n::box\" type=\"class\" args=\"\" doc=\"A class template with a clause.  \" prot=Public targs=1\n"
       "    VARIABLE name=\"value\" type=\"T\" args=\"\" doc=\"Value.  \" prot=Public targs=0\n"
       "  CLASS name=\"n::any\" type=\"class\" args=\"\" doc=\"The any.  \" prot=Public targs=0\n"
       "    FUNCTION name=\"any\" type=\"\" args=\"() noexcept=default\" doc=\"Default.  \" prot=Public targs=0\n"
       "    FUNCTION name=\"any\" type=\"\" args=\"(int tag, Args &&...args) requires std::is_constructible_v< Type, "
       "Args...>\" doc=\"Construct in place.  \" prot=Public targs=1\n"
       "    FUNCTION name=\"operator=\" type=\"any &\" args=\"(Type &&value)\" doc=\"Assigns.  \" prot=Public targs=1\n"
       "    FUNCTION name=\"after\" type=\"void\" args=\"()\" doc=\"Public after.  \" prot=Public targs=0\n"
       "    VARIABLE name=\"storage\" type=\"int\" args=\"\" doc=\"Private storage.  \" prot=Private targs=0\n"
       "  FUNCTION name=\"check\" type=\"constexpr bool\" args=\"(const T &v) noexcept requires std::is_integral_v< T "
       ">\" doc=\"Free requires.  \" prot=Public targs=1\n"
       "  FUNCTION name=\"free_after\" type=\"void\" args=\"()\" doc=\"Free after.  \" prot=Public targs=0\n"},
      {"requires expressions, conjunctions, qualified operands and trailers",
       "a.hpp",
       "template<typename T> requires requires(T a) { a + a; } T add(T a, T b);\n"
       "template<typename T> requires A<T> && (B<T> || C<T>) struct S { int m; };\n"
       "template<class T> requires std::is_integral<T>::value void h();\n"
       "template<class T> requires (!A<T>)\n  && B<C<T>>\n  struct R { int r; };\n"
       "template<class T> struct W {\n"
       "  void f() requires C<T> = delete;\n"
       "  auto g(T t) -> int requires C<T>;\n"
       "  W() requires (sizeof(T) > 2) : x(1) {}\n"
       "  template<class U> requires (N<U> > 1) friend void fr(U);\n"
       "  int x;\n};\n"
       "int requires_count;\n",
       {"targs"},
       "HEADER name=\"a.hpp\" type=\"\" args=\"\" targs=0\n"
       "FUNCTION name=\"add\" type=\"T\" args=\"(T a, T b)\" targs=1\n"
       "CLASS name=\"S\" type=\"struct\" args=\"\" targs=1\n"
       "  VARIABLE name=\"m\" type=\"int\" args=\"\" targs=0\n"
       "FUNCTION name=\"h\" type=\"void\" args=\"()\" targs=1\n"
       "CLASS name=\"R\" type=\"struct\" args=\"\" targs=1\n"
       "  VARIABLE name=\"r\" type=\"int\" args=\"\" targs=0\n"
       "CLASS name=\"W\" type=\"struct\" args=\"\" targs=1\n"
       "  FUNCTION name=\"f\" type=\"void\" args=\"() requires C< T >=delete\" targs=0\n"
       "  FUNCTION name=\"g\" type=\"auto\" args=\"(T t) -> int requires C< T >\" targs=0\n"
       "  FUNCTION name=\"W\" type=\"\" args=\"() requires(sizeof(T) > 2)\" targs=0\n"
       "  FUNCTION name=\"fr\" type=\"friend void\" args=\"(U)\" targs=1\n"
       "  VARIABLE name=\"x\" type=\"int\" args=\"\" targs=0\n"
       "VARIABLE name=\"requires_count\" type=\"int\" args=\"\" targs=0\n"},
  });
}

// Inside parentheses "<", ">" and ">=" compare, and so does a "<" right
// after a ")", wherever template arguments stand: in a template header, a
// return type, a parameter and its default, a specialisation's name, a base
// and a requires clause.
TEST_F(ScannerFormsTest, ComparisonsInTemplateArguments)
{
  // Take EnableIf<is_signed<T>::value, sizeof(T) < sizeof(int64_t)> = sfinae>. The "<" after the
  // ")" compares, so the next ">" closes EnableIf and the last one closes the template header.
  // Counted as a bracket, it would leave one level open and swallow the function. That is what
  // load, last and after are for: they come last and must still appear in their proper scope.
  // Bases are printed without their arguments, so B<(N > 1)>, C<(N < 2)> becomes "B, C".
  runCases({
      {"members of a class",
       "a.hpp",
       "class Archive {\npublic:\n"
       "  template <class T, std::enable_if_t<(sizeof(T) >= 4), int> = 0>\n  void loadBig(T& t);\n"
       "  template <class T, std::enable_if_t<(sizeof(T) < 4), int> = 0>\n  void loadSmall(T& t);\n"
       "  template <class T>\n  EnableIf<(sizeof(T) > 8)> loadWide(T& t);\n"
       "  template <class T>\n  typename std::enable_if<(sizeof(T) > 8), int>::type loadWider(T& t);\n"
       "  void p(A<(N > 1)> a, B<(N < 2), int> b = B<(1 > 0), int>());\n"
       "  template <int N = (3 > 2)> void q();\n"
       "  void load(int& v);\n};\n",
       {"targs"},
       "HEADER name=\"a.hpp\" type=\"\" args=\"\" targs=0\n"
       "CLASS name=\"Archive\" type=\"class\" args=\"\" targs=0\n"
       "  FUNCTION name=\"loadBig\" type=\"void\" args=\"(T &t)\" targs=1\n"
       "  FUNCTION name=\"loadSmall\" type=\"void\" args=\"(T &t)\" targs=1\n"
       "  FUNCTION name=\"loadWide\" type=\"EnableIf<(sizeof(T) > 8)>\" args=\"(T &t)\" targs=1\n"
       "  FUNCTION name=\"loadWider\" type=\"std::enable_if<(sizeof(T) > 8), int>::type\" args=\"(T &t)\" targs=1\n"
       "  FUNCTION name=\"p\" type=\"void\" args=\"(A<(N > 1)> a, B<(N< 2), int > b=B<(1 > 0), int >())\" targs=0\n"
       "  FUNCTION name=\"q\" type=\"void\" args=\"()\" targs=1\n"
       "  FUNCTION name=\"load\" type=\"void\" args=\"(int &v)\" targs=0\n"},
      {"a specialisation and bases",
       "a.hpp",
       "template <> struct S<(N > 1)> { int m; };\nstruct D : B<(N > 1)>, C<(N < 2)> { int k; };\nint after;\n",
       {},
       "HEADER name=\"a.hpp\" type=\"\" args=\"\"\n"
       "CLASS name=\"S<(N > 1)>\" type=\"struct\" args=\"\"\n"
       "  VARIABLE name=\"m\" type=\"int\" args=\"\"\n"
       "CLASS name=\"D\" type=\"\" args=\"B, C\"\n"
       "  VARIABLE name=\"k\" type=\"int\" args=\"\"\n"
       "VARIABLE name=\"after\" type=\"int\" args=\"\"\n"},
      {"a '<' after a ')' in every one of them",
       "a.hpp",
       "class A {\n"
       "  template <class T, EnableIf<is_signed<T>::value,\n      sizeof(T) < sizeof(int64_t)> = sfinae> inline\n"
       "  void loadValue(T & val) { }\n"
       "  typename enable_if<sizeof(T) < 4, int>::type r(T t);\n"
       "  void p(B<sizeof(T) < 4, int> b, int c = C<sizeof(T) < 2>::v);\n"
       "  void last();\n};\n"
       "template <int N> struct S<N, sizeof(N) < 4> : Base<sizeof(N) < 8> { int m; };\n"
       "template <class T> requires Q<sizeof(T) < 4> struct R { int n; };\n"
       "int after;\n",
       {"targs"},
       "HEADER name=\"a.hpp\" type=\"\" args=\"\" targs=0\n"
       "CLASS name=\"A\" type=\"class\" args=\"\" targs=0\n"
       "  FUNCTION name=\"loadValue\" type=\"void\" args=\"(T &val)\" targs=1\n"
       "  FUNCTION name=\"r\" type=\"enable_if<sizeof(T) < 4, int>::type\" args=\"(T t)\" targs=0\n"
       "  FUNCTION name=\"p\" type=\"void\" args=\"(B< sizeof(T)< 4, int > b, int c=C< sizeof(T)< 2 >::v)\" targs=0\n"
       "  FUNCTION name=\"last\" type=\"void\" args=\"()\" targs=0\n"
       "CLASS name=\"S< N, sizeof(N)< 4 >\" type=\"\" args=\"Base\" targs=1\n"
       "  VARIABLE name=\"m\" type=\"int\" args=\"\" targs=0\n"
       "CLASS name=\"R\" type=\"struct\" args=\"\" targs=1\n"
       "  VARIABLE name=\"n\" type=\"int\" args=\"\" targs=0\n"
       "VARIABLE name=\"after\" type=\"int\" args=\"\" targs=0\n"},
  });
}

// Name, type and arguments of each declaration, as the declarators give
// them (which section a declaration then becomes is the member scan's).
std::string declarators(const Entry *root)
{
  std::string out;
  // The list is dereferenced without a check, so this is for the root of a parse that made at
  // least one entry.
  QListIterator<Entry> it(*root->children());
  // current() gives null past the last entry, which ends the loop. The entry of the file itself is
  // left out through FILE_MASK, so the same expected format serves for languages with and without
  // one. Each data() is tested because it can be null for an empty string, and building a
  // std::string from null is undefined. An entry without arguments ends in " | " and the line
  // break, as in "q | int* | ".
  for (const Entry *e; (e = it.current()); ++it)
    if (!(e->section & Entry::FILE_MASK))
      out += std::string(e->name.data() ? e->name.data() : "") + " | " + (e->type.data() ? e->type.data() : "") +
             " | " + (e->args.data() ? e->args.data() : "") + "\n";
  return out;
}

TEST_F(ScannerFormsTest, MacroCallsWithoutSemicolons)
{
  // Unexpanded macro calls that end without a semicolon are dropped; the
  // declaration after them keeps its place and the comment written above it.
  const char *const typedefs = "/** First. */\ntypedef int (*cb1)(char *, void *);\n"
                               "/** Second. */\ntypedef int (*cb2)(char *, const void *);\n";
  // One expected text serves the three rows, because the macro calls must make no difference to
  // the result at all.
  const char *const expected = "HEADER name=\"t.h\" type=\"\" args=\"\" doc=\"\"\n"
                               "VARIABLE name=\"cb1\" type=\"typedef int(*)\" args=\"(char *, void *)\" doc=\"First.  \"\n"
                               "VARIABLE name=\"cb2\" type=\"typedef int(*)\" args=\"(char *, const void *)\" "
                               "doc=\"Second.  \"\n";
  // Here and in the next two strings the calls vary in what separates them: arguments broken over
  // two lines, a second call directly below, and in the third no blank line before the comment.
  // They are named locals because the table stores their c_str(); a temporary in the row would
  // still live during the call, but not if the table were moved out of it.
  const std::string one = std::string("WARN(w_one,\n     \"one\")\n\n") + typedefs;
  const std::string two = std::string("WARN(w_one,\n     \"one\")\nWARN(w_two, \"two\")\n\n") + typedefs;
  const std::string three = std::string("WARN(w_one, \"one\")\nWARN(w_two, \"two\")\nNOTE(w_three)\n") + typedefs;
  runCases({
      {"one call", "t.h", one.c_str(), {"doc"}, expected},
      {"two calls of one macro", "t.h", two.c_str(), {"doc"}, expected},
      {"a run of calls of two macros", "t.h", three.c_str(), {"doc"}, expected},
  });
}

// These rows check how a parenthesised declarator is taken apart: the name is lifted out, what
// stood around it stays in the type, and the last parameter list becomes the arguments.
TEST_F(ScannerFormsTest, FunctionPointerDeclarators)
{
  // Results are compared through declarators, so a row does not say whether its declaration became
  // a function or a variable.
  const struct
  {
    const char *fileName;
    const char *text;
    // One line for each declaration as "name | type | args". For int (*g(int))(double) the list
    // next to the name, (int), is g's own and goes to args, while (double) belongs to the returned
    // pointer and stays in the type as int(*)(double). For int (*pa)[10] the type is "int(* " and
    // the args ")[10]", so the name fits between the two when they are put together again.
    const char *expected;
  } cases[] = {
      {"a.cpp",
       "int (*fp)(int);\nint (f)(int);\nint (*q);\nint (*pa)[10];\nint (*afp[10])(int);\nint (*g(int))(double);\n",
       "fp | int(*) | (int)\nf | int() | (int)\nq | int* | \npa | int(* | )[10]\nafp | int(*[10]) | (int)\n"
       "g | int(*)(double) | (int)\n"},
      {"a.m", "void (A::*pm)(int);\nint (* const cp)(int);\nvoid (^blk)(int);\ntypedef void (WINAPI *CB)(int);\n",
       "pm | void(A::*) | (int)\ncp | int(*const) | (int)\nblk | void(^) | (int)\nCB | typedef void(WINAPI *) | (int)\n"},
      // an assignment after the parenthesised name leaves the type alone
      {"a.cpp", "T<int> (*tp)(int);\nint (*p) = 0;\n", "tp | T<int>(*) | (int)\np | int | \n"},
      // in PHP parentheses after a name start no declarator
      {"a.php", "<?php\nfunction f($a) { }\n", "f |  | ($a)\n"},
  };
  // Each row has its own directory and tree, and EXPECT_EQ lets the later rows run after a
  // mismatch.
  for (const auto &c : cases)
  {
    TempDir dir;
    std::unique_ptr<Entry> root = parse(c.fileName, c.text, dir);
    EXPECT_EQ(declarators(root.get()), c.expected) << c.text;
  }
}

// An enumerator is completed by the "," after it, so the last one of a list without a trailing
// comma needs one supplied; R, Y and B would be lost without it.
TEST_F(ScannerFormsTest, Enumerators)
{
  // Values of an unscoped enum are visible in the scope around it, so P, Q and R are listed twice,
  // inside U and after it, with the same initializer. Those of "enum class" and of C# are listed
  // once. The initializer keeps its "=", as in "= 1 << 2". A Java enum is a CLASS entry instead,
  // since it may have methods: its constants have an empty type rather than "@", and the argument
  // of B(1) is stored as "=(1)".
  runCases({
      {"C enumerators are copied to the enclosing scope; the added ',' ends the last",
       "a.c",
       "enum U { P = 1 << 2, Q, R };\n",
       {"init"},
       "SOURCE name=\"a.c\" type=\"\" args=\"\" init=\"\"\n"
       "ENUM name=\"U\" type=\"enum\" args=\"\" init=\"\"\n"
       "  VARIABLE name=\"P\" type=\"@\" args=\"\" init=\"= 1 << 2\"\n"
       "  VARIABLE name=\"Q\" type=\"@\" args=\"\" init=\"\"\n"
       "  VARIABLE name=\"R\" type=\"@\" args=\"\" init=\"\"\n"
       "VARIABLE name=\"P\" type=\"@\" args=\"\" init=\"= 1 << 2\"\n"
       "VARIABLE name=\"Q\" type=\"@\" args=\"\" init=\"\"\n"
       "VARIABLE name=\"R\" type=\"@\" args=\"\" init=\"\"\n"},
      {"scoped enumerators stay inside",
       "a.cpp",
       "enum class S { X, Y };\n",
       {},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"
       "ENUM name=\"S\" type=\"enum\" args=\"\"\n"
       "  VARIABLE name=\"X\" type=\"@\" args=\"\"\n"
       "  VARIABLE name=\"Y\" type=\"@\" args=\"\"\n"},
      {"C# enumerators with attributes stay inside",
       "a.cs",
       "enum E { [Obsolete] A, B }\n",
       {},
       "ENUM name=\"E\" type=\"enum\" args=\"\"\n"
       "  VARIABLE name=\"A\" type=\"@\" args=\"\"\n"
       "  VARIABLE name=\"B\" type=\"@\" args=\"\"\n"},
      // The constant before the ";" is a constant like the others.
      {"a Java enum ending in ';' goes on with its members",
       "a.java",
       "enum E { A, B(1), C; void m() {} }\n",
       {"init"},
       "SOURCE name=\"a.java\" type=\"\" args=\"\" init=\"\"\n"
       "CLASS name=\"E\" type=\"enum\" args=\"\" init=\"\"\n"
       "  VARIABLE name=\"A\" type=\"\" args=\"\" init=\"\"\n"
       "  VARIABLE name=\"B\" type=\"\" args=\"\" init=\"=(1)\"\n"
       "  VARIABLE name=\"C\" type=\"\" args=\"\" init=\"\"\n"
       "  FUNCTION name=\"m\" type=\"void\" args=\"()\" init=\"\"\n"},
  });
}

// PHP brings text that must be skipped without being read as code: HTML around the tags, heredocs,
// nowdocs and echo statements. The function after such a text is the check; it appears at the
// outer level just when the skipping stopped at the right place.
TEST_F(ScannerFormsTest, PhpForms)
{
  // The initializer of define("F", f(1, 2)) is "f(1, 2)", so its end is found by matching
  // parentheses and not at the first ")" or ",". In the heredoc row, "} EOT" has the label in the
  // middle of a line and does not end the string, so neither brace in it may close f. In echo
  // 'a;b'; the first ";" is part of the string and the second one ends the statement.
  runCases({
      {"HTML text around PHP makes nothing",
       "a.php",
       "<html><?php function f() {} ?></html>\n",
       {},
       "FUNCTION name=\"f\" type=\"\" args=\"()\"\n"},
      {"an upper-case script tag is no PHP tag", "a.php", "<SCRIPT LANGUAGE=PHP> function f() {} </SCRIPT>\n", {}, ""},
      {"define() with a double-quoted name is a constant",
       "a.php",
       "<?php\ndefine(\"MAX\", 10);\ndefine(\"F\", f(1, 2));\ndefine('N', 3);\n",
       {"init"},
       "VARIABLE name=\"MAX\" type=\"const\" args=\"\" init=\"10\"\n"
       "VARIABLE name=\"F\" type=\"const\" args=\"\" init=\"f(1, 2)\"\n"},
      {"a heredoc ends only at its label at a line start",
       "a.php",
       "<?php\nfunction f() { $s = <<<EOT\n} EOT\n}\nEOT;\n}\nfunction g() {}\n",
       {},
       "FUNCTION name=\"f\" type=\"\" args=\"()\"\n"
       "FUNCTION name=\"g\" type=\"\" args=\"()\"\n"},
      {"a nowdoc label is quoted",
       "a.php",
       "<?php\nfunction f() { $s = <<<'EOT'\n}\nEOT;\n}\nfunction g() {}\n",
       {},
       "FUNCTION name=\"f\" type=\"\" args=\"()\"\n"
       "FUNCTION name=\"g\" type=\"\" args=\"()\"\n"},
      {"echo skips to the separator, strings included",
       "a.php",
       "<?php\necho 'a;b';\nfunction h() {}\n",
       {},
       "FUNCTION name=\"h\" type=\"\" args=\"()\"\n"},
      {"the separator right after echo still ends it",
       "a.php",
       "<?php\necho;\nfunction h() {}\n",
       {},
       "FUNCTION name=\"h\" type=\"\" args=\"()\"\n"},
  });
}

// The tree is examined directly first, because the dump does not show how a selector is divided
// among the arguments. The rows after it cover the forms the dump can show.
TEST_F(ScannerFormsTest, ObjectiveCMethodsAndProperties)
{
  TempDir dir;
  std::unique_ptr<Entry> root =
      parse("a.m", "- (void)setX:(int)x y:(int)y;\n+ alloc;\n- (id)initWithFormat:(NSString *)fmt, ...;\n", dir);
  // Three methods and the entry of the file. ASSERT is used because childAt goes up to index 3
  // below.
  ASSERT_EQ(root->children()->count(), 4u);
  const Entry *m = childAt(root.get(), 1);
  // The selector is put together from its keyword parts, each with its colon: "setX:" and "y:"
  // give "setX:y:".
  EXPECT_STREQ(m->name.data(), "setX:y:");
  EXPECT_STREQ(m->type.data(), "void");
  EXPECT_FALSE(m->stat);
  // Both arguments are fetched by index next, so a wrong count has to end the test here.
  ASSERT_EQ(m->argList->count(), 2u);
  const Argument *x = const_cast<ArgumentList *>(m->argList)->at(0), *y = const_cast<ArgumentList *>(m->argList)->at(1);
  // The first keyword is the start of the method's name, so the first argument carries no
  // attribute; from the second on, the keyword is kept in brackets, such as "[y]".
  EXPECT_TRUE(x->attrib.isEmpty());
  EXPECT_STREQ(x->type.data(), "int");
  EXPECT_STREQ(x->name.data(), "x");
  EXPECT_STREQ(y->attrib.data(), "[y]");
  EXPECT_STREQ(y->name.data(), "y");
  const Entry *alloc = childAt(root.get(), 2);
  EXPECT_STREQ(alloc->name.data(), "alloc");
  // A method without a result type in parentheses gets "id", as Objective-C defines it. The "+" in
  // front makes it a class method, which is what stat records.
  EXPECT_STREQ(alloc->type.data(), "id");
  EXPECT_TRUE(alloc->stat);
  const Entry *init = childAt(root.get(), 3);
  ASSERT_EQ(init->argList->count(), 2u);
  EXPECT_STREQ(const_cast<ArgumentList *>(init->argList)->at(0)->type.data(), "NSString *");
  // The variable part of the argument list is an argument of its own, with the comma before it as
  // the attribute and "..." as the type.
  EXPECT_STREQ(const_cast<ArgumentList *>(init->argList)->at(1)->attrib.data(), "[,]");
  EXPECT_STREQ(const_cast<ArgumentList *>(init->argList)->at(1)->type.data(), "...");

  // The strings in the GNU attributes hold "-", ":" and ")" on purpose: the selector must stay
  // "willLog" and "add:", and the attribute must end at its real parenthesis. An attribute between
  // two parts may not break the selector, so send:to: keeps both arguments. After the results that
  // are function pointers, int (*fp)(int) checks that the state of a method's result type does not
  // reach an ordinary C declarator. @synthesize makes no entry.
  runCases({
      {"property attributes",
       "a.m",
       "@interface A\n@property (nonatomic, copy) NSString *name;\n@property (readonly, getter=isOn) BOOL on;\n"
       "@synthesize a = _a;\n@end\n",
       {"mtype", "spec"},
       "SOURCE name=\"a.m\" type=\"\" args=\"\" mtype=Method spec=0x0\n"
       "CLASS name=\"A\" type=\"interface\" args=\"\" mtype=Method spec=0x10\n"
       "  VARIABLE name=\"name\" type=\"NSString *\" args=\"\" mtype=Property spec=0xc0060000000\n"
       "  VARIABLE name=\"on\" type=\"BOOL\" args=\"\" mtype=Property spec=0x200020000000\n"},
      {"GNU attributes after the selector and after a parameter",
       "a.m",
       "@interface A\n- (void)willLog __attribute__((deprecated(\"Use -willLog:\")));\n"
       "- (void)add:(int)level __attribute__((deprecated(\")\")));\n"
       "- (void)send:(int)a __attribute((unused)) to:(id)b;\n@end\n",
       {"nargs"},
       "SOURCE name=\"a.m\" type=\"\" args=\"\" nargs=0\n"
       "CLASS name=\"A\" type=\"interface\" args=\"\" nargs=0\n"
       "  FUNCTION name=\"willLog\" type=\"void\" args=\"()\" nargs=0\n"
       "  FUNCTION name=\"add:\" type=\"void\" args=\"(int level)\" nargs=1\n"
       "  FUNCTION name=\"send:to:\" type=\"void\" args=\"(int a,[to] id b)\" nargs=2\n"},
      {"a function pointer as the result type, and a function pointer variable after it",
       "a.m",
       "@interface A\n- (void* (*)(const void *item, BOOL copy))acquireFunction;\n"
       "- (NSString *(*)(const void *item)) describe: (int)x;\n@end\nint (*fp)(int);\n",
       {"nargs"},
       "SOURCE name=\"a.m\" type=\"\" args=\"\" nargs=0\n"
       "CLASS name=\"A\" type=\"interface\" args=\"\" nargs=0\n"
       "  FUNCTION name=\"acquireFunction\" type=\"void* (*)(const void *item, BOOL copy)\" args=\"()\" nargs=0\n"
       "  FUNCTION name=\"describe:\" type=\"NSString *(*)(const void *item)\" args=\"(int x)\" nargs=1\n"
       "VARIABLE name=\"fp\" type=\"int(*)\" args=\"(int)\" nargs=1\n"},
      {"a '-' in C is no method head",
       "a.c",
       "int a = -1;\n",
       {},
       "SOURCE name=\"a.c\" type=\"\" args=\"\"\n"
       "VARIABLE name=\"a\" type=\"int\" args=\"\"\n"},
  });
}

// Properties written as a macro, as an attribute list or as a pair of methods all end up as
// variables with mtype Property. The accessor names are read from the tree, since these dumps do
// not print them.
TEST_F(ScannerFormsTest, QtIdlAndCppMemberForms)
{
  TempDir dir;
  std::unique_ptr<Entry> root =
      parse("a.cpp", "class Q { Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged) };\n", dir);
  // Child 1 of the root is class Q, and the property is its first member.
  const Entry *title = childAt(childAt(root.get(), 1), 0);
  EXPECT_STREQ(title->name.data(), "title");
  EXPECT_STREQ(title->type.data(), "QString");
  EXPECT_STREQ(title->read.data(), "title");
  EXPECT_STREQ(title->write.data(), "setTitle");
  // The mask leaves out the other bits, so the check does not depend on what else the macro sets,
  // such as for NOTIFY.
  EXPECT_EQ(title->spec & (Entry::Readable | Entry::Writable), Entry::Readable | Entry::Writable);
  EXPECT_EQ(title->mtype, Property);

  // For an IDL property the declared HRESULT is not the type. With propget the retval parameter
  // gives it, so Count is a long without arguments. With propput the last parameter gives it, so
  // Item is a VARIANT and just "[in] long index" stays in args. The ";" inside the string of
  // static_assert does not end the statement, and each catch block belongs to f, so z follows as
  // the next entry.
  runCases({
      {"Q_PROPERTY types",
       "a.cpp",
       "class Q { Q_PROPERTY(QWidget* w READ w) Q_PROPERTY(QList<int> l READ l) };\n",
       {},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"
       "CLASS name=\"Q\" type=\"class\" args=\"\"\n"
       "  VARIABLE name=\"w\" type=\"QWidget\" args=\"\"\n"
       "  VARIABLE name=\"l\" type=\"QList<int>\" args=\"\"\n"},
      {"decltype, static_assert and function-try-blocks",
       "a.cpp",
       "decltype(a + b) c;\nstatic_assert(sizeof(int) > 2, \"x;y\");\nvoid f() try { } catch (A& a) { } catch (...) { }\nint z;\n",
       {},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"
       "VARIABLE name=\"c\" type=\"decltype(a + b)\" args=\"\"\n"
       "FUNCTION name=\"f\" type=\"void\" args=\"()\"\n"
       "VARIABLE name=\"z\" type=\"int\" args=\"\"\n"},
      {"IDL attribute lists",
       "a.idl",
       "interface I { [readonly, bound, uuid(1)] long a; };\n",
       {"spec"},
       "HEADER name=\"a.idl\" type=\"\" args=\"\" spec=0x0\n"
       "CLASS name=\"I\" type=\"interface\" args=\"\" spec=0x10\n"
       "  VARIABLE name=\"a\" type=\"long\" args=\"\" spec=0x300000000000000\n"},
      {"IDL properties",
       "a.idl",
       "interface I { [propget] HRESULT Count([out, retval] long *pVal);\n"
       "[propput] HRESULT Item([in] long index, [in] VARIANT v); };\n",
       {"mtype", "spec"},
       "HEADER name=\"a.idl\" type=\"\" args=\"\" mtype=Method spec=0x0\n"
       "CLASS name=\"I\" type=\"interface\" args=\"\" mtype=Method spec=0x10\n"
       "  VARIABLE name=\"Count\" type=\"long\" args=\"\" mtype=Property spec=0x10000000\n"
       "  VARIABLE name=\"Item\" type=\"VARIANT\" args=\"([in] long index)\" mtype=Property spec=0x8000000\n"},
      {"an IDL cpp_quote string is read as declarations",
       "a.idl",
       "cpp_quote(\"int x;\")\nlong y;\n",
       {},
       "HEADER name=\"a.idl\" type=\"\" args=\"\"\n"
       "VARIABLE name=\"x\" type=\"int\" args=\"\"\n"
       "VARIABLE name=\"y\" type=\"long\" args=\"\"\n"},
  });

  // With the option off, the same propget method is an ordinary function again, with HRESULT as
  // its type and the retval parameter in its arguments. The change comes after the rows above
  // because they expect properties; a row added below this point would run with the option off.
  Config_getBool("IDL_PROPERTY_SUPPORT") = FALSE;
  Config::optionsChanged();
  EXPECT_EQ(scan("a.idl", "interface I { [propget] HRESULT Count([out, retval] long *pVal); };\n", {"mtype"}),
            "HEADER name=\"a.idl\" type=\"\" args=\"\" mtype=Method\n"
            "CLASS name=\"I\" type=\"interface\" args=\"\" mtype=Method\n"
            "  FUNCTION name=\"Count\" type=\"HRESULT\" args=\"([out, retval] long *pVal)\" mtype=Method\n");
}

// The index of a property is part of its name: this[int i] in C# and Item[int] in C++/CLI. The C#
// rows come before the option is switched, so they show that C# properties do not depend on it.
TEST_F(ScannerFormsTest, CliPropertiesIndexersAndUnionSwitches)
{
  // The switch of the IDL union has parentheses inside parentheses, so it ends at the matching
  // one. In "case N::B:" the label ends at the single colon, not within "::"; otherwise b would
  // get a wrong type. For the operator that returns a function pointer, (int) is its own parameter
  // list, and the empty one of the pointer stays in the type as void(*)().
  runCases({
      {"a C# indexer is named with its parameters",
       "a.cs",
       "class C { int this[int i] { get; } }\n",
       {"mtype"},
       "CLASS name=\"C\" type=\"class\" args=\"\" mtype=Method\n"
       "  VARIABLE name=\"this[int i]\" type=\"int\" args=\"\" mtype=Property\n"},
      {"an IDL union's switch is skipped with its nested parentheses",
       "a.idl",
       "union U switch (long (x)) { case 1: long a; case N::B: short b; };\n",
       {},
       "HEADER name=\"a.idl\" type=\"\" args=\"\"\n"
       "CLASS name=\"U\" type=\"union\" args=\"\"\n"
       "  VARIABLE name=\"a\" type=\"long\" args=\"\"\n"
       "  VARIABLE name=\"b\" type=\"short\" args=\"\"\n"},
      {"an operator returning a function pointer",
       "a.cpp",
       "class A { void (*operator()(int))(); };\n",
       {},
       "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"
       "CLASS name=\"A\" type=\"class\" args=\"\"\n"
       "  VARIABLE name=\"operator()\" type=\"void(*)()\" args=\"(int)\"\n"},
  });

  // C++/CLI forms are read in .cpp files when this option is on, so it must be set before parse is
  // called.
  Config_getBool("CPP_CLI_SUPPORT") = TRUE;
  Config::optionsChanged();
  TempDir dir;
  std::unique_ptr<Entry> root = parse(
      "a.cpp",
      "ref class R { property int Count { int get(); } property String^ Item[int] { void set(int i, String^ v); } int m(); };\n",
      dir);
  const Entry *r = childAt(root.get(), 1);
  // ASSERT guards the three childAt calls below. A count of three also shows that get and set made
  // no entries of their own.
  ASSERT_EQ(r->children()->count(), 3u);
  const Entry *count = childAt(r, 0), *item = childAt(r, 1), *m = childAt(r, 2);
  EXPECT_STREQ(count->name.data(), "Count");
  EXPECT_STREQ(count->type.data(), "int");
  EXPECT_EQ(count->mtype, Property);
  // The mask compares the two accessor bits together, so a setter reported by mistake fails here
  // just as a getter not found would. Item below has the reverse: a setter and no getter.
  EXPECT_EQ(count->spec & (Entry::Gettable | Entry::Settable), Entry::Gettable);
  EXPECT_STREQ(item->name.data(), "Item[int]");
  EXPECT_STREQ(item->type.data(), "String^");
  EXPECT_EQ(item->spec & (Entry::Gettable | Entry::Settable), Entry::Settable);
  EXPECT_EQ(m->mtype, Method); // the accessor block's end restores the default
}

// Newer C# forms leave out braces or put parentheses where older ones have none: namespaces and
// records ending in ";", parameter lists after a type's name, "=>" bodies, and tuples as types.
// Each of them could be taken for a method or for the end of a scope.
TEST_F(ScannerFormsTest, CSharpModernForms)
{
  // A primary constructor's parameters are not kept, and arguments to a base are dropped: ":
  // Base(a, (s)), I" gives "Base, I". The default value ")" must not close the list. A record
  // counts as a class unless struct is written, so S has the type "class" and R "readonly struct".
  // In the constructor, the "=>" inside base(...) is a lambda, and the one after it begins the
  // body. Line breaks inside a tuple type are reduced, so Value's type is on one line.
  runCases({
      {"a namespace without a body holds the rest of the file",
       "a.cs",
       "namespace A.B;\nclass C { int f; }\nenum E { X }\n",
       {},
       "NAMESPACE name=\"A::B\" type=\"namespace\" args=\"\"\n"
       "  CLASS name=\"A::B::C\" type=\"class\" args=\"\"\n"
       "    VARIABLE name=\"f\" type=\"int\" args=\"\"\n"
       "  ENUM name=\"A::B::E\" type=\"enum\" args=\"\"\n"
       "    VARIABLE name=\"X\" type=\"@\" args=\"\"\n"},
      {"primary constructors: the type is the type, its members are its members",
       "a.cs",
       "namespace N;\nsealed class C(int a, string s = \")\") : Base(a, (s)), I\n{\n  int M() => a;\n}\n"
       "struct P(int x) { int Y => x; }\nclass G<T>(T v) where T : class { T V => v; }\n",
       {},
       "NAMESPACE name=\"N\" type=\"namespace\" args=\"\"\n"
       "  CLASS name=\"N::C\" type=\"\" args=\"Base, I\"\n"
       "    FUNCTION name=\"M\" type=\"int\" args=\"()\"\n"
       "  CLASS name=\"N::P\" type=\"struct\" args=\"\"\n"
       "    VARIABLE name=\"Y\" type=\"int\" args=\"\"\n"
       "  CLASS name=\"N::G< T >\" type=\"class\" args=\"\"\n"
       "    VARIABLE name=\"V\" type=\"T\" args=\"\"\n"},
      {"records, with and without a body",
       "a.cs",
       "namespace N;\nreadonly record struct R(long V, string N);\npublic sealed record P(\n  string A,\n  int B) : Q(A);\n"
       "record class K { public required string Name { get; init; } }\nrecord S(int X) { int Y => X; }\nint after;\n",
       {"line"},
       "NAMESPACE name=\"N\" type=\"namespace\" args=\"\" line=1\n"
       "  CLASS name=\"N::R\" type=\"readonly struct\" args=\"\" line=2\n"
       "  CLASS name=\"N::P\" type=\"\" args=\"Q\" line=3\n"
       "  CLASS name=\"N::K\" type=\"class\" args=\"\" line=6\n"
       "    VARIABLE name=\"Name\" type=\"required string\" args=\"\" line=6\n"
       "  CLASS name=\"N::S\" type=\"class\" args=\"\" line=7\n"
       "    VARIABLE name=\"Y\" type=\"int\" args=\"\" line=7\n"
       "  VARIABLE name=\"after\" type=\"int\" args=\"\" line=8\n"},
      {"a constructor with an initializer and an expression body",
       "a.cs",
       "class C : B {\n  public C()\n    : base(_ => new D(\"&\"))\n    => R.Register(this);\n  int After() => 1;\n}\n",
       {},
       "CLASS name=\"C\" type=\"\" args=\"B\"\n"
       "  FUNCTION name=\"C\" type=\"\" args=\"()\"\n"
       "  FUNCTION name=\"After\" type=\"int\" args=\"()\"\n"},
      {"tuple types before a member name",
       "a.cs",
       "class C {\n  static readonly (\n    T Zero,\n    Dictionary<T, (string S, bool B)> H) Value = Make();\n"
       "  static (ulong Low, ulong High) Get(int i) => (1, 2);\n  (int, string)?[] Maybe;\n  int After;\n}\n",
       {},
       "CLASS name=\"C\" type=\"class\" args=\"\"\n"
       "  VARIABLE name=\"Value\" type=\"static readonly (T Zero, Dictionary<T, (string S, bool B)> H)\" args=\"\"\n"
       "  FUNCTION name=\"Get\" type=\"static (ulong Low, ulong High)\" args=\"(int i)\"\n"
       "  VARIABLE name=\"Maybe\" type=\"(int, string)?[]\" args=\"\"\n"
       "  VARIABLE name=\"After\" type=\"int\" args=\"\"\n"},
      {"nullable types keep their marks",
       "a.cs",
       "class C { string? Name { get; } List<int?>? l; object? M(object? v) => v; }\n",
       {},
       "CLASS name=\"C\" type=\"class\" args=\"\"\n"
       "  VARIABLE name=\"Name\" type=\"string?\" args=\"\"\n"
       "  VARIABLE name=\"l\" type=\"List<int?>?\" args=\"\"\n"
       "  FUNCTION name=\"M\" type=\"object?\" args=\"(object? v)\"\n"},
  });
}

// Here the text stops in the middle of a construct. The two dumps first check that what was
// finished before the cut is still reported and in its namespace.
TEST_F(ScannerFormsTest, UnfinishedTextsEndCleanly)
{
  // a member comment left open at the end, after a scope that changed the
  // receiving entry: the scan ends without a double free or a leak
  EXPECT_EQ(scan("a.php", "<?php namespace N; function f() {} /**< open"),
            "NAMESPACE name=\"N\" type=\"namespace\" args=\"\"\n"
            "  FUNCTION name=\"f\" type=\"\" args=\"()\"\n");
  // The same ending in Java, where "package p;" rather than a PHP namespace has changed the entry
  // that receives the members.
  EXPECT_EQ(scan("a.java", "package p; void f() {} /**< open"), "SOURCE name=\"a.java\" type=\"\" args=\"\"\n"
                                                                "NAMESPACE name=\"p\" type=\"namespace\" args=\"\"\n"
                                                                "  FUNCTION name=\"f\" type=\"void\" args=\"()\"\n");
  // Each text stops inside a different form: a declarator, template header, macro parameters,
  // enumerator, method type, property, alias, linkage block or comment command. The .m name lets
  // the Objective-C openings be tried along with the C ones. The results are not compared; the
  // scan just has to come back from each.
  for (const char *text : {"int (*fp", "template<class T", "A<B<C", "#define M(a", "enum E { A = (1", "- (int",
                           "@property (", "Q_PROPERTY(int", "using X = ", "extern \"C\" {", "/** @code"})
    scan("a.m", text);
}

} // namespace

namespace
{

// No entry can start or have its body after the last line of its text.
void expectLinesWithin(const Entry *e, int lines, const std::string &text)
{
  // An entry without members may have no list, which ends the recursion here.
  if (!e->children()) return;
  QListIterator<Entry> it(*e->children());
  for (const Entry *c; (c = it.current()); ++it)
  {
    // The messages carry the whole input, since a damaged text is not otherwise known when it
    // fails.
    EXPECT_LE(c->startLine, lines) << text;
    // This is an upper bound, so the -1 of an entry without a body passes.
    EXPECT_LE(c->bodyLine, lines) << text;
    // The line count is that of the whole text, so the same limit holds at each depth.
    expectLinesWithin(c, lines, text);
  }
}

// Damaged input has no fixed expected tree, so the test checks a property that holds whatever the
// scanner makes of the text: no entry lies beyond its end. A crash or a scan that does not return
// would show up here as well.
TEST_F(ScannerFormsTest, DamagedSources)
{
  // The seeds cover forms from the tests above, several in each text, so that a single cut or
  // changed character can land between two constructs that share scanner state.
  const struct
  {
    const char *fileName;
    const char *text;
  } seeds[] = {
      {"a.cpp", "/** Doc @code x */ y @endcode\n * more */\nint a, /**< first */ b; ///< the b\n"
                "/** @{ G. */ int c; /** @} */\n/** @fn int (*fp)(int) const = 0 */\n"},
      {"a.cpp", "#define M(a, b) ((a) + (b)) ///< m\nextern \"C\" { int x{5}; }\ntemplate<class T> A<B<T>> f(T);\n"
                "int (*g(int))(double);\nusing V = std::vector<int>;\nnamespace fs = boost::fs;\n"},
      {"a.m", "@interface A\n- (void)setX:(int)x y:(int)y;\n@property (nonatomic, getter=isOn) BOOL on;\n@end\n"},
      {"a.php", "<html><?php\nuse A\\B as C;\ndefine(\"M\", f(1));\nfunction f() { $s = <<<EOT\n}\nEOT;\n} ?>\n"},
      {"a.idl",
       "interface I { [propget] HRESULT C([out, retval] long *p); [attribute] long a { get raises(E); }; };\n"},
      {"a.cs", "class C { int P { get; set; } event E X { add {} remove {} } int this[int i] { get; } }\n"},
      {"a.cs", "namespace N;\nrecord struct R(int a);\nclass C(int x) : B(x) { (int, string) T; C() : base(1) => F(); }\n"},
      {"a.java", "package p.q;\nimport java.util.*;\nenum E { A, B(1), C; void m() {} }\n"},
  };
  Mutator mutate(42);
  // These characters open, close, quote or separate things in the seeds, so changes made with them
  // are likely to unbalance a construct rather than just alter a name.
  mutate.alphabet("/*!<>@{}()[];,\"'\\ \n~#=:");
  for (const auto &seed : seeds)
  {
    // Cut texts and changed copies are put in one list because both go through the same check
    // below.
    std::vector<std::string> inputs = truncations(seed.text, 3);
    for (const std::string &m : mutate.copies(seed.text, 60)) inputs.push_back(m);
    for (const std::string &in : inputs)
    {
      if (in.find('#') != std::string::npos) continue; // line markers may move lines anywhere
      // Each input has its own directory and tree. The directory is declared first, so it is
      // destroyed after the tree.
      TempDir dir;
      std::unique_ptr<Entry> root = parse(seed.fileName, in, dir);
      // One more than the number of line breaks: "a\nb" has 2 lines, and so has "a\n", which
      // allows for an entry noted at the very end, after the last break. An empty text counts as
      // one line. The cast keeps the comparison with the signed line numbers signed, so that -1 is
      // not turned into a huge value.
      int lines = 1 + (int)std::count(in.begin(), in.end(), '\n');
      expectLinesWithin(root.get(), lines, in);
    }
  }
}

} // namespace
