// The C-family scanner's compounds: keywords and heads, bodies and the
// declarators after them, base lists and C# constraints, argument lists,
// function trailers and bodies, initializers and the copy readers.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "config/message.h"
#include "frontend/scanner_support.h"
#include "testsupport/mutate.h"

namespace
{

// One row of a table: `text` is parsed as `file` and the result is compared with `tree`, character
// for character. The printed tree has one line per entry, two blanks of indentation per nesting
// level and a newline at the end of the last line, so a missing "\n" in an expectation fails the
// row.
struct TreeCase
{
  // The extension selects the language rules, so the same text can give different trees: "class A
  // : B {}" has a private base in a.cpp and a public one in a.cs.
  const char *file;
  const char *text;
  const char *tree; // the printed tree without the file's own entry
};

// The printed tree without its first line when that is the file's entry.
std::string withoutFileEntry(const std::string &tree)
{
  // compare() takes at most the characters that are there, so a tree shorter than seven
  // characters, the empty one included, simply does not match and is returned unchanged.
  if (tree.compare(0, 7, "SOURCE ") == 0 || tree.compare(0, 7, "HEADER ") == 0)
  {
    size_t nl = tree.find('\n');
    // A file's entry without a newline is the whole tree, which leaves nothing. With a newline in
    // the last place, nl + 1 equals the size, which substr() accepts and answers with an empty
    // string.
    return nl == std::string::npos ? std::string() : tree.substr(nl + 1);
  }
  return tree;
}

// The entry named `name` anywhere below `e`, or null.
const Entry *findEntry(const Entry *e, const char *name)
{
  // An entry may have no child list at all, which is not the same as an empty one, so the pointer
  // is tested before an iterator is built on it.
  if (!e->children()) return nullptr;
  QListIterator<Entry> it(*e->children());
  for (const Entry *c; (c = it.current()); ++it)
  {
    // The search goes depth first and looks at an entry before its children, so of several entries
    // with one name the first in printed order is returned. `e` itself is never a candidate. Names
    // are compared as stored, so a nested class has to be asked for as "M::S" and a templated one
    // as "G< T >".
    if (c->name == name) return c;
    if (const Entry *f = findEntry(c, name)) return f;
  }
  return nullptr;
}

// Writes the bases as "(name, protection, virtualness)" in list order with nothing between them,
// for example "(B, Public, Normal)(C, Private, Normal)". An entry without bases gives an empty
// string.
std::string basesOf(const Entry *e)
{
  std::string out;
  // Both tables are indexed by the enumerators' values, so their order has to follow the enums. A
  // value added to either enum needs its word here, or the lookup below reads past the array.
  static const char *const prot[] = {"Public", "Protected", "Private", "Package"};
  static const char *const virt[] = {"Normal", "Virtual", "Pure"};
  QListIterator<BaseInfo> it(*e->extends);
  for (const BaseInfo *b; (b = it.current()); ++it)
  {
    out += std::string("(") + b->name.data() + ", " + prot[b->prot] + ", " + virt[b->virt] + ")";
  }
  return out;
}

// Writes the parameters as "[type|name|docs]", for example "[int|a|first][int|b|second]". For C#
// constraints the same fields hold the constraint and the type parameter, as in "[new()|T|]". A
// null list and an empty list both give an empty string, so a test that must tell them apart has
// to check the pointer itself.
std::string argumentsOf(const ArgumentList *al)
{
  std::string out;
  if (!al) return out;
  QListIterator<Argument> it(*al);
  for (const Argument *a; (a = it.current()); ++it)
  {
    // The isEmpty() tests keep a null data() pointer from being appended to a std::string, which
    // needs a valid C string. The documentation is stripped because the blanks around it depend on
    // how the comment was written.
    out += std::string("[") + (a->type.isEmpty() ? "" : a->type.data()) + "|" +
           (a->name.isEmpty() ? "" : a->name.data()) + "|" +
           (a->docs.isEmpty() ? "" : a->docs.stripWhiteSpace().data()) + "]";
  }
  return out;
}

// Made-up names "@N" come from run-wide counters: they are numbered here in
// the order they first appear, so that a case does not depend on the cases
// before it.
std::string renumbered(const std::string &tree)
{
  // Maps a made-up name, its "@" included, to its new number. The map lives for one call, so
  // repeated uses of a name within one tree keep the same number while the next tree starts again
  // from 0.
  std::map<std::string, int> numbers;
  std::string out;
  for (size_t i = 0; i < tree.size(); i++)
  {
    // An "@" without a digit behind it is copied as it is, such as the type "@" of an enum value
    // or the start of a C# string. The cast matters because isdigit() is undefined for negative
    // values, which a plain char can have.
    if (tree[i] == '@' && i + 1 < tree.size() && isdigit((unsigned char)tree[i + 1]))
    {
      // The whole run of digits is taken, so that "@1" and "@12" stay two different names.
      size_t j = i + 1;
      while (j < tree.size() && isdigit((unsigned char)tree[j])) j++;
      std::string n = tree.substr(i, j - i);
      // The right side of an assignment is evaluated first since C++17, so size() counts the names
      // before this one is inserted. The trees "@57 @58 @57" and "@3 @4 @3" therefore both become
      // "@0 @1 @0".
      if (!numbers.count(n)) numbers[n] = (int)numbers.size();
      out += "@" + std::to_string(numbers[n]);
      // The loop's own i++ then steps to j, the first character after the digits. For "@12 x"
      // starting at 0, j is 3, i becomes 2 here and the next turn looks at the blank at 3.
      i = j - 1;
    }
    else
      out += tree[i];
  }
  return out;
}

} // namespace

// Adds two ways of checking a parse to the base fixture: by the printed tree, for tables of short
// texts, and by the warnings that were written. Tests that need something else, such as base
// lists, parents or single arguments, call parse() and look at the entries themselves.
class ScannerCompoundTest : public ScannerTest
{
protected:
  // `fields` names what is printed behind name, type and args, and it holds for the whole table:
  // with {"spec"} the expected lines of each row need their spec value. A mismatch does not stop
  // the loop, so one run shows all failing rows.
  static void expectTrees(const TreeCase *begin, const TreeCase *end, const std::vector<std::string> &fields = {})
  {
    for (const TreeCase *c = begin; c != end; ++c)
    {
      // Only the scanned tree is renumbered, not the expectation, so a table has to number its
      // made-up names from @0 in the order they are printed.
      EXPECT_EQ(renumbered(withoutFileEntry(scan(c->file, c->text, fields))), c->tree) << c->file << ": " << c->text;
    }
  }

  // The warnings written while `text` is parsed as `fileName`.
  static std::string warningsOf(const std::string &fileName, const std::string &text)
  {
    // The log is written into this directory, so the object has to live until the file has been
    // read at the end of the function.
    TempDir dir;
    std::string log = dir.path() + "/warnings.log";
    Config_getString("WARN_LOGFILE") = log.c_str();
    // In these tests a direct write to an option is followed by optionsChanged(). Here that and
    // the set-up of the warning format both come before parse(), because the warnings of that very
    // parse are the ones wanted.
    Config::optionsChanged();
    initWarningFormat();
    parse(fileName, text, dir);
    // From here on the option no longer names the log, whose directory goes out of scope on
    // return. This comes before the reset, so that the reset state does not find the old path in
    // the settings.
    Config_getString("WARN_LOGFILE") = "";
    Config::optionsChanged();
    resetWarningState(); // closes the log, so that it can be read
    std::ifstream in(log);
    std::stringstream ss;
    // A log that is empty or cannot be opened inserts no characters. That only sets a state flag
    // on the string stream, so the caller gets an empty string and a find() in it fails in the
    // normal way.
    ss << in.rdbuf();
    return ss.str();
  }
};

// ---------------------------------------------------------------------------
// Compound keywords and heads

TEST_F(ScannerCompoundTest, CompoundHeads)
{
  // These rows also show what leaves no trace. A plain forward declaration gives no entry, but an
  // explicit specialisation does. "struct S" followed by a declarator is just the declarator's
  // type. Once a head has a ":" base list, type is empty and args holds the names of the bases,
  // which is why "class A final : B" prints type="" args="B".
  static const TreeCase cases[] = {
      {"a.cpp", "struct alignas(16) S { int a; };",
       "CLASS name=\"S\" type=\"struct\" args=\"\" spec=0x20\n"
       "  VARIABLE name=\"a\" type=\"int\" args=\"\" spec=0x0\n"},
      {"a.cpp", "class A final : B {};", "CLASS name=\"A\" type=\"\" args=\"B\" spec=0x80000000\n"},
      {"a.cpp", "class Fwd;\nint x;", "VARIABLE name=\"x\" type=\"int\" args=\"\" spec=0x0\n"},
      {"a.cpp", "namespace N { template<> class A<int>; }",
       "NAMESPACE name=\"N\" type=\"namespace\" args=\"\" spec=0x0\n"
       "  CLASS name=\"N::A< int >\" type=\"class\" args=\"\" spec=0x0\n"},
      {"a.cpp", "enum E e;", "VARIABLE name=\"e\" type=\"enum E\" args=\"\" spec=0x0\n"},
      {"a.cpp", "struct S *p;", "VARIABLE name=\"p\" type=\"struct S*\" args=\"\" spec=0x0\n"},
      {"a.cpp", "struct S f(int);", "FUNCTION name=\"f\" type=\"struct S\" args=\"(int)\" spec=0x0\n"},
      {"a.cpp", "enum class Color { Red };",
       "ENUM name=\"Color\" type=\"enum\" args=\"\" spec=0x400000000000\n"
       "  VARIABLE name=\"Red\" type=\"@\" args=\"\" spec=0x0\n"},
      {"a.java", "enum Color { RED; }",
       "CLASS name=\"Color\" type=\"enum\" args=\"\" spec=0x1000\n"
       "  VARIABLE name=\"RED\" type=\"\" args=\"\" spec=0x0\n"},
      // Keywords of other languages are names.
      {"a.cpp", "interface I;", "VARIABLE name=\"I\" type=\"interface\" args=\"\" spec=0x0\n"},
      {"a.cpp", "value  class V {};", "CLASS name=\"V\" type=\"value class\" args=\"\" spec=0x0\n"},
      // "struct" needs white space or "{" after it.
      {"a.cpp", "struct* p;", "VARIABLE name=\"p\" type=\"struct*\" args=\"\" spec=0x0\n"},
      {"a.cpp", "exception e { };", "CLASS name=\"e\" type=\"exception\" args=\"\" spec=0x80\n"},
      {"a.php", "<?php abstract class A { } ?>", "CLASS name=\"A\" type=\"class\" args=\"\" spec=0x800\n"},
      {"a.java", "@interface Note { }", "CLASS name=\"Note\" type=\"interface\" args=\"\" spec=0x10\n"},
  };
  // spec is printed as a hexadecimal bit mask and compared whole. A modifier that is missed fails
  // its row, and so does a bit that is set without cause.
  expectTrees(std::begin(cases), std::end(cases), {"spec"});
}

TEST_F(ScannerCompoundTest, CliClassModifiers)
{
  // Set before the table runs, since a row is scanned under the settings in force at that moment.
  // The static table holds nothing but strings and does not depend on the option.
  Config_getBool("CPP_CLI_SUPPORT") = TRUE;
  Config::optionsChanged();
  // The masks add up. The plain ref class of the last row has 0x4, so "sealed" adds 0x400 and
  // "abstract" adds 0x800. "value struct" has 0x28, which is the 0x20 of a plain struct in
  // CompoundHeads plus 0x8 for "value".
  static const TreeCase cases[] = {
      {"a.cpp", "ref class A sealed : B {};", "CLASS name=\"A\" type=\"\" args=\"B\" spec=0x404\n"},
      {"a.cpp", "ref class A abstract {};", "CLASS name=\"A\" type=\"ref class\" args=\"\" spec=0x804\n"},
      {"a.cpp", "value struct V {};", "CLASS name=\"V\" type=\"value struct\" args=\"\" spec=0x28\n"},
      // An explicit override "= I::g" is skipped up to the body.
      {"a.cpp", "ref class A { virtual void f() = I::g { } int x; };",
       "CLASS name=\"A\" type=\"ref class\" args=\"\" spec=0x4\n"
       "  FUNCTION name=\"f\" type=\"virtual void\" args=\"()\" spec=0x1000000\n"
       "  VARIABLE name=\"x\" type=\"int\" args=\"\" spec=0x0\n"},
  };
  expectTrees(std::begin(cases), std::end(cases), {"spec"});
}

TEST_F(ScannerCompoundTest, ObjectiveCContainers)
{
  // The trailing "int x" or "int after" is a probe: printed without indentation, it shows that the
  // container was closed and reading went on at file level. A container that ran on would indent
  // or swallow it. The names change as well: the category is joined to its class as "A(Cat)",
  // without the blank, and a protocol gets the suffix "-p", which keeps it apart from a class of
  // the same name.
  static const TreeCase cases[] = {
      // A category interface gets an empty instance-variable block; the
      // container ends at "@end".
      {"a.m", "@interface A (Cat)\n@end\nint x;",
       "CLASS name=\"A(Cat)\" type=\"interface\" args=\"\" spec=0x210\n"
       "VARIABLE name=\"x\" type=\"int\" args=\"\" spec=0x0\n"},
      {"a.m", "@protocol P<Q>\n@end", "CLASS name=\"P-p\" type=\"protocol\" args=\"Q\" spec=0x100\n"},
      {"a.m", "@interface A @end", "CLASS name=\"A\" type=\"interface\" args=\"\" spec=0x10\n"},
      {"a.m", "@interface A : NSObject\n{\n  int iv;\n}\n@end",
       "CLASS name=\"A\" type=\"\" args=\"NSObject\" spec=0x10\n"
       "  VARIABLE name=\"iv\" type=\"int\" args=\"\" spec=0x0\n"},
      // The instance-variable block's "}" does not end the container.
      {"a.m", "@interface A : NSObject {\n  int iv;\n}\n- (void)m;\n@end\nint after;",
       "CLASS name=\"A\" type=\"\" args=\"NSObject\" spec=0x10\n"
       "  VARIABLE name=\"iv\" type=\"int\" args=\"\" spec=0x0\n"
       "  FUNCTION name=\"m\" type=\"void\" args=\"()\" spec=0x0\n"
       "VARIABLE name=\"after\" type=\"int\" args=\"\" spec=0x0\n"},
      {"a.m", "@interface A : NSObject\n- (void)m;\n@end\nint after;",
       "CLASS name=\"A\" type=\"\" args=\"NSObject\" spec=0x10\n"
       "  FUNCTION name=\"m\" type=\"void\" args=\"()\" spec=0x0\n"
       "VARIABLE name=\"after\" type=\"int\" args=\"\" spec=0x0\n"},
      // Only a container may go without a body: a C struct whose head ends
      // its line is the type of what the next line declares, and a C or C++
      // type with a base has a body of its own.
      {"a.m", "struct S\nS (int z);\nint after;",
       "FUNCTION name=\"S\" type=\"struct S\" args=\"(int z)\" spec=0x0\n"
       "VARIABLE name=\"after\" type=\"int\" args=\"\" spec=0x0\n"},
      {"a.m", "struct A : B {\n  int x;\n};\nint after;",
       "CLASS name=\"A\" type=\"\" args=\"B\" spec=0x20\n"
       "  VARIABLE name=\"x\" type=\"int\" args=\"\" spec=0x0\n"
       "VARIABLE name=\"after\" type=\"int\" args=\"\" spec=0x0\n"},
      {"a.mm", "class A\n: public B\n{\n  int x;\n};\nint after;",
       "CLASS name=\"A\" type=\"\" args=\"B\" spec=0x0\n"
       "  VARIABLE name=\"x\" type=\"int\" args=\"\" spec=0x0\n"
       "VARIABLE name=\"after\" type=\"int\" args=\"\" spec=0x0\n"},
  };
  expectTrees(std::begin(cases), std::end(cases), {"spec"});
}

TEST_F(ScannerCompoundTest, MadeUpNames)
{
  // Two made-up names can meet in one case: the unnamed union is "S::@0", while the member through
  // which it is reached has a name of its own, "@1", and the union's name in its type. A typedef
  // name replaces the made-up one, and later declarators refer to the new name: "PQ" has the type
  // "typedef struct Q *". Pointer and array parts belong to one declarator, so "*p2[3]" leaves p1
  // a plain "struct P".
  static const TreeCase cases[] = {
      {"a.cpp", "struct { int a; } x; struct { int b; } y;",
       "CLASS name=\"@0\" type=\"struct\" args=\"\"\n"
       "  VARIABLE name=\"a\" type=\"int\" args=\"\"\n"
       "VARIABLE name=\"x\" type=\"struct @0\" args=\"\"\n"
       "CLASS name=\"@1\" type=\"struct\" args=\"\"\n"
       "  VARIABLE name=\"b\" type=\"int\" args=\"\"\n"
       "VARIABLE name=\"y\" type=\"struct @1\" args=\"\"\n"},
      // An unnamed union without a declarator is reached through a member
      // variable of its own made-up name.
      {"a.cpp", "struct S { union { int a; float f; }; };",
       "CLASS name=\"S\" type=\"struct\" args=\"\"\n"
       "  CLASS name=\"S::@0\" type=\"union\" args=\"\"\n"
       "    VARIABLE name=\"a\" type=\"int\" args=\"\"\n"
       "    VARIABLE name=\"f\" type=\"float\" args=\"\"\n"
       "  VARIABLE name=\"@1\" type=\"union S::@0\" args=\"\"\n"},
      {"a.cpp", "typedef struct { int a; } S;",
       "CLASS name=\"S\" type=\"struct\" args=\"\"\n"
       "  VARIABLE name=\"a\" type=\"int\" args=\"\"\n"},
      {"a.cpp", "typedef struct { int x; } Q, *PQ;",
       "CLASS name=\"Q\" type=\"struct\" args=\"\"\n"
       "  VARIABLE name=\"x\" type=\"int\" args=\"\"\n"
       "VARIABLE name=\"PQ\" type=\"typedef struct Q *\" args=\"\"\n"},
      {"a.cpp", "struct P { int a; } p1, *p2[3];",
       "CLASS name=\"P\" type=\"struct\" args=\"\"\n"
       "  VARIABLE name=\"a\" type=\"int\" args=\"\"\n"
       "VARIABLE name=\"p1\" type=\"struct P\" args=\"\"\n"
       "VARIABLE name=\"p2\" type=\"struct P *\" args=\"[3]\"\n"},
      {"a.cpp", "typedef union { int a; } U;",
       "CLASS name=\"U\" type=\"union\" args=\"\"\n"
       "  VARIABLE name=\"a\" type=\"int\" args=\"\"\n"},
  };
  expectTrees(std::begin(cases), std::end(cases));
}

// The tables cannot check this, because renumbered() would turn any two different numbers into @0
// and @1. The raw types are read here instead: the second body has to take the number right after
// the first one's, and its variable has to name it.
TEST_F(ScannerCompoundTest, UnnamedBodiesAreNumberedInTurn)
{
  TempDir dir;
  std::unique_ptr<Entry> root = parse("a.cpp", "struct { int a; } x; struct { int b; } y;", dir);
  const Entry *x = findEntry(root.get(), "x");
  const Entry *y = findEntry(root.get(), "y");
  ASSERT_TRUE(x && y);
  // In "struct @12" the "@" is at index 7, so atoi() starts at index 8 and reads 12. The type
  // expected for y is then "struct @13".
  int first = atoi(x->type.data() + x->type.find('@') + 1);
  EXPECT_EQ(y->type, QCString().sprintf("struct @%d", first + 1));
}

TEST_F(ScannerCompoundTest, IdlServicesAndExports)
{
  // Inside a service a declaration without a body is not dropped as a forward declaration:
  // "interface J;" becomes an exported interface and "service U;" an included service, both with
  // fully qualified names. The args of S keep the blank after the colon.
  EXPECT_EQ(
      withoutFileEntry(scan("a.idl", "module M { service S : I; service T { interface J; service U; }; };", {"spec"})),
      "NAMESPACE name=\"M\" type=\"module\" args=\"\" spec=0x0\n"
      "  CLASS name=\"M::S\" type=\"\" args=\" I\" spec=0x2000\n"
      "  CLASS name=\"M::T\" type=\"service\" args=\"\" spec=0x2000\n"
      "    EXPORTED_INTERFACE name=\"M::T::J\" type=\"interface\" args=\"\" spec=0x0\n"
      "    INCLUDED_SERVICE name=\"M::T::U\" type=\"service\" args=\"\" spec=0x0\n");
  TempDir dir;
  std::unique_ptr<Entry> root = parse("a.idl", "module M { service S : I; };", dir);
  // The base list itself holds the bare name "I", without the blank that the args text above has.
  // Code that needs a base's name should take it from the list.
  EXPECT_EQ(basesOf(findEntry(root.get(), "M::S")), "(I, Public, Normal)");
}

TEST_F(ScannerCompoundTest, AnonymousNamespacesFollowTheOption)
{
  // The variable gets stat=1 although no "static" is written, since a name in an unnamed namespace
  // is local to its file.
  EXPECT_EQ(renumbered(withoutFileEntry(scan("dir.cpp", "namespace { int v; }", {"stat"}))),
            "NAMESPACE name=\"@0\" type=\"namespace\" args=\"\" stat=0\n"
            "  VARIABLE name=\"v\" type=\"int\" args=\"\" stat=1\n");
  // Has to come after the first scan, which needs the made-up name. With the option on, the name
  // is built from the file's name instead of a counter, so the result below needs no renumbering.
  Config_getBool("EXTRACT_ANON_NSPACES") = TRUE;
  Config::optionsChanged();
  EXPECT_EQ(withoutFileEntry(scan("dir.cpp", "namespace { }")),
            "NAMESPACE name=\"anonymous_namespace{dir.cpp}\" type=\"namespace\" args=\"\"\n");
}

TEST_F(ScannerCompoundTest, TypedefHidesStructRenamesTheStruct)
{
  EXPECT_EQ(withoutFileEntry(scan("a.cpp", "typedef struct S { int a; } T;")),
            "CLASS name=\"S\" type=\"struct\" args=\"\"\n"
            "  VARIABLE name=\"a\" type=\"int\" args=\"\"\n"
            "VARIABLE name=\"T\" type=\"typedef struct S\" args=\"\"\n");
  // The first scan above shows the contrast: there the struct keeps its own name and T is a
  // separate typedef entry. From here on the struct is entered as T and neither S nor the typedef
  // is printed.
  Config_getBool("TYPEDEF_HIDES_STRUCT") = TRUE;
  Config::optionsChanged();
  EXPECT_EQ(withoutFileEntry(scan("a.cpp", "typedef struct S { int a; } T;")),
            "CLASS name=\"T\" type=\"struct\" args=\"\"\n"
            "  VARIABLE name=\"a\" type=\"int\" args=\"\"\n");
  // The new name must be qualified like the old one, so T inside N has to come out as "N::T".
  EXPECT_EQ(withoutFileEntry(scan("a.cpp", "namespace N { typedef struct S { int a; } T; }")),
            "NAMESPACE name=\"N\" type=\"namespace\" args=\"\"\n"
            "  CLASS name=\"N::T\" type=\"struct\" args=\"\"\n"
            "    VARIABLE name=\"a\" type=\"int\" args=\"\"\n");
}

TEST_F(ScannerCompoundTest, MembersAndNestedClasses)
{
  // The default protection goes with the keyword of the enclosing body. A itself is public at file
  // level, its members and the nested class are private, and the nested class starts again with
  // its own default. In a struct the same member is public.
  static const TreeCase cases[] = {
      {"a.cpp", "class A { int a; class In { int b; }; };",
       "CLASS name=\"A\" type=\"class\" args=\"\" prot=Public\n"
       "  VARIABLE name=\"a\" type=\"int\" args=\"\" prot=Private\n"
       "  CLASS name=\"A::In\" type=\"class\" args=\"\" prot=Private\n"
       "    VARIABLE name=\"b\" type=\"int\" args=\"\" prot=Private\n"},
      {"a.cpp", "struct S { int a; };",
       "CLASS name=\"S\" type=\"struct\" args=\"\" prot=Public\n"
       "  VARIABLE name=\"a\" type=\"int\" args=\"\" prot=Public\n"},
  };
  expectTrees(std::begin(cases), std::end(cases), {"prot"});
}

// ---------------------------------------------------------------------------
// Compound bodies

TEST_F(ScannerCompoundTest, BodiesAreCopiedWholeForTheRescan)
{
  TempDir dir;
  const char *text = "class A {\n  const char *s = \"}\"; char c = '}';\n  /* } */\n  // }\n"
                     "  /** Doc of x. { */\n  int x;\n};\nint after;\n";
  std::unique_ptr<Entry> root = parse("a.cpp", text, dir);
  const Entry *a = findEntry(root.get(), "A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->endBodyLine, 7);
  const Entry *x = findEntry(root.get(), "x");
  ASSERT_NE(x, nullptr);
  // The members are read from the saved copy of the body, in a second pass, and still have to hang
  // below their class.
  EXPECT_EQ(x->parent(), a);
  EXPECT_EQ(x->startLine, 6);
  // The comment has to survive the copy unchanged, so that the second pass can still attach it to
  // x. Its "{" shows that nothing was cut out of it.
  EXPECT_EQ(x->doc.stripWhiteSpace(), "Doc of x. {");
  ASSERT_NE(findEntry(root.get(), "after"), nullptr);
  // A body copied too far would have taken this declaration with it and made it a member of A.
  EXPECT_EQ(findEntry(root.get(), "after")->parent(), root.get());
}

TEST_F(ScannerCompoundTest, DocumentationAfterAnUnnamedBodyGoesToItsVariable)
{
  TempDir dir;
  std::unique_ptr<Entry> named = parse("a.cpp", "/** Doc. */ struct S { int a; } v;", dir);
  // With a named struct the comment has one clear owner, so the variable declared behind the body
  // must not receive a copy of it.
  EXPECT_TRUE(findEntry(named.get(), "v")->doc.stripWhiteSpace().isEmpty());
  EXPECT_EQ(findEntry(named.get(), "S")->doc.stripWhiteSpace(), "Doc.");
  std::unique_ptr<Entry> unnamed = parse("a.cpp", "/** Doc. */ struct { int a; } v;", dir);
  EXPECT_EQ(findEntry(unnamed.get(), "v")->doc.stripWhiteSpace(), "Doc.");
  // Between the "}" and the ";" of a compound without a declarator it
  // documents the compound.
  std::unique_ptr<Entry> after = parse("a.cpp", "struct S { int a; } /** Late. */ ;\nint x;", dir);
  EXPECT_EQ(findEntry(after.get(), "S")->doc.stripWhiteSpace(), "Late.");
  // The comment must be used up by the compound. Left pending, it would be attached to the next
  // declaration that is read, which is x.
  EXPECT_TRUE(findEntry(after.get(), "x")->doc.stripWhiteSpace().isEmpty());
}

// ---------------------------------------------------------------------------
// Base lists and C# constraints

TEST_F(ScannerCompoundTest, BaseLists)
{
  struct Case
  {
    const char *file;
    const char *text;
    // The name as the entry stores it, after blanks have been put into the template brackets:
    // "class X<T>" has to be looked up as "X< T >".
    const char *name;
    const char *bases;
  };
  // Without a keyword the protection comes from the language and the kind of type: private for a
  // C++ class, public for a C++ struct and in the Java, C#, Objective-C and PHP rows. A comma
  // inside template brackets separates no bases, so "C<int, D<E> >" stays one base. C++ closes
  // nested brackets as "> >", while the C# row keeps ">>". A PHP name has its backslashes turned
  // into "::", but in C++ and Java they are dropped.
  static const Case cases[] = {
      {"a.cpp", "class A : public B, protected virtual C<int, D<E> > {};", "A",
       "(B, Public, Normal)(C< int, D< E > >, Protected, Virtual)"},
      {"a.cpp", "class A : B, C {};", "A", "(B, Private, Normal)(C, Private, Normal)"},
      {"a.cpp", "struct A : B, C {};", "A", "(B, Public, Normal)(C, Public, Normal)"},
      // The reset after "," does not look at Ref or Value.
      {"a.cpp", "ref class A : B, C {};", "A", "(B, Public, Normal)(C, Private, Normal)"},
      {"a.cpp", "template<class T> class A : B<T>::C {};", "A", "(B< T >::C, Private, Normal)"},
      // ">>" closes two levels outside parentheses and stays inside them.
      {"a.cpp", "class A : B<C<int>> {};", "A", "(B< C< int > >, Private, Normal)"},
      {"a.cpp", "class A : B<(a>>1)> {};", "A", "(B<(a >>1)>, Private, Normal)"},
      {"a.java", "class X<T> extends Y implements Z { }", "X< T >", "(Y, Public, Normal)(Z, Public, Normal)"},
      {"a.cs", "class A : B<C<int>> { }", "A", "(B< C< int >>, Public, Normal)"},
      {"a.m", "@interface A : NSObject <P, Q>\n@end", "A",
       "(NSObject, Public, Normal)(P-p, Public, Normal)(Q-p, Public, Normal)"},
      // In Objective-C++ the brackets after a C++ class's base are its
      // template arguments, not protocols.
      {"a.mm", "class A : public B<int> {};", "A", "(B< int >, Public, Normal)"},
      {"a.php", "<?php class A extends \\N\\B { } ?>", "A", "(::N::B, Public, Normal)"},
      // Runs of blanks and stray backslashes read as single ones.
      {"a.cpp", "class A : public    B  \n\n  ,   C\n\n\n{};", "A", "(B, Public, Normal)(C, Private, Normal)"},
      {"a.cpp", "class A : public B\\x\\y, \\C {};", "A", "(Bxy, Public, Normal)(C, Private, Normal)"},
      {"a.java", "class A extends B\\\\x implements   C { }", "A", "(Bx, Public, Normal)(C, Public, Normal)"},
  };
  for (const Case &c : cases)
  {
    TempDir dir;
    std::unique_ptr<Entry> root = parse(c.file, c.text, dir);
    const Entry *e = findEntry(root.get(), c.name);
    // An assertion returns from the test, so a head that was not found ends the loop here. That
    // avoids handing a null entry to basesOf(), and the streamed text tells which row it was.
    ASSERT_NE(e, nullptr) << c.text;
    EXPECT_EQ(basesOf(e), c.bases) << c.text;
  }
}

// Brackets, quotes and parentheses inside a character or string literal are
// text: the literal neither closes nor opens a level, and what follows is
// read as usual.
TEST_F(ScannerCompoundTest, LiteralsInTemplateArguments)
{
  // Nearly all rows end with one more declaration. A bracket counted inside a literal would leave
  // a level open and swallow it, or close one early and break the name before it. In R"x(a)"b>)x"
  // the first ")" and quote do not end the string, because the delimiter x is missing between
  // them; only ")x" and a quote do. The args of a class list its bases without template arguments,
  // so "Box<')'>" is printed there as "Box".
  static const TreeCase cases[] = {
      {"a.cpp",
       "template<char C> class T {};\n"
       "template<> class T<'<'> { public: void mlt(); };\n"
       "template<> class T<'>'> { public: void mgt(); };\n"
       "class After {};",
       "CLASS name=\"T\" type=\"class\" args=\"\"\n"
       "CLASS name=\"T<'<'>\" type=\"class\" args=\"\"\n"
       "  FUNCTION name=\"mlt\" type=\"void\" args=\"()\"\n"
       "CLASS name=\"T<'>'>\" type=\"class\" args=\"\"\n"
       "  FUNCTION name=\"mgt\" type=\"void\" args=\"()\"\n"
       "CLASS name=\"After\" type=\"class\" args=\"\"\n"},
      {"a.cpp", "class Wrap : public Box<')'> {};\nclass After {};",
       "CLASS name=\"Wrap\" type=\"\" args=\"Box\"\n"
       "CLASS name=\"After\" type=\"class\" args=\"\"\n"},
      {"a.cpp", "typedef Box<'<'> LessBox;\nclass After {};",
       "VARIABLE name=\"LessBox\" type=\"typedef Box<'<'>\" args=\"\"\n"
       "CLASS name=\"After\" type=\"class\" args=\"\"\n"},
      {"a.cpp", "typedef Box<')'> RoundBox;\ntypedef Box<'>'> GreaterBox;\nint after;",
       "VARIABLE name=\"RoundBox\" type=\"typedef Box<')'>\" args=\"\"\n"
       "VARIABLE name=\"GreaterBox\" type=\"typedef Box<'>'>\" args=\"\"\n"
       "VARIABLE name=\"after\" type=\"int\" args=\"\"\n"},
      // Escaped quotes, strings holding brackets and quotes, prefixes.
      {"a.cpp", "class A : Box<'\\''> {};\nclass B : Box<u8'('> {};\nclass C : Box<L'\\x29'> {};\nint after;",
       "CLASS name=\"A\" type=\"\" args=\"Box\"\n"
       "CLASS name=\"B\" type=\"\" args=\"Box\"\n"
       "CLASS name=\"C\" type=\"\" args=\"Box\"\n"
       "VARIABLE name=\"after\" type=\"int\" args=\"\"\n"},
      {"a.cpp", "template<> struct Str<\"(\\\"<\"> { int v; };\ntypedef Str<u\"}>)\"> S;\nint after;",
       "CLASS name=\"Str<\"(\\\"<\">\" type=\"struct\" args=\"\"\n"
       "  VARIABLE name=\"v\" type=\"int\" args=\"\"\n"
       "VARIABLE name=\"S\" type=\"typedef Str<u\"}>)\">\" args=\"\"\n"
       "VARIABLE name=\"after\" type=\"int\" args=\"\"\n"},
      // A raw string ends at its own delimiter only.
      {"a.cpp", "struct Q : Str<R\"x(a)\"b>)x\"> {};\ntypedef Str<u8R\"(<)\"> S;\nint after;",
       "CLASS name=\"Q\" type=\"\" args=\"Str\"\n"
       "VARIABLE name=\"S\" type=\"typedef Str<u8R\"(<)\">\" args=\"\"\n"
       "VARIABLE name=\"after\" type=\"int\" args=\"\"\n"},
      // A specialised function template's name.
      {"a.cpp", "template<> void g<'<'>();\ntemplate<> void g<')'>(int a);\nint after;",
       "FUNCTION name=\"g<'<'>\" type=\"void\" args=\"()\"\n"
       "FUNCTION name=\"g<')'>\" type=\"void\" args=\"(int a)\"\n"
       "VARIABLE name=\"after\" type=\"int\" args=\"\"\n"},
      // Default values of parameters keep their literals too.
      {"a.cpp", "void f(char c = ')', const char *s = \"(<\\\"'\");\nint after;",
       "FUNCTION name=\"f\" type=\"void\" args=\"(char c=')', const char *s=\"(<\\\"'\")\"\n"
       "VARIABLE name=\"after\" type=\"int\" args=\"\"\n"},
  };
  expectTrees(std::begin(cases), std::end(cases));
}

// A raw string that is never closed takes the rest of the file: that is
// said, with the line where the reading stopped.
TEST_F(ScannerCompoundTest, UnclosedRawStringInATemplateArgumentIsReported)
{
  // The string was opened with the delimiter x, so the ")" and quote behind "a" do not close it
  // and the reader runs to the end of the text.
  std::string w = warningsOf("a.cpp", "class A {};\nstruct Q : Str<R\"x(a)\"> {};\nint after;\n");
  EXPECT_NE(w.find("a.cpp:4: Warning: File ended inside an unclosed string, bracket or body"), std::string::npos) << w;
}

// A protocol list cut off by the end of a file leaves nothing behind for
// the next file: its superclass is no protocol.
TEST_F(ScannerCompoundTest, UnclosedProtocolListEndsWithItsFile)
{
  TempDir dir;
  // Only the state that this parse leaves in the scanner matters, so the returned tree is dropped
  // at once. Both files have to be read in the same process for the test to mean anything.
  parse("a.m", "@interface A : NSObject <P", dir);
  std::unique_ptr<Entry> root = parse("b.m", "@interface C : D <Q>\n@end\n", dir);
  const Entry *c = findEntry(root.get(), "C");
  ASSERT_NE(c, nullptr);
  // Had the open list carried over, D would have been read as one of its protocols and would show
  // the "-p" suffix that Q rightly has.
  EXPECT_EQ(basesOf(c), "(D, Public, Normal)(Q-p, Public, Normal)");
}

TEST_F(ScannerCompoundTest, BaseListTextAndDroppedHead)
{
  // The args text joins the bare names: protection, "virtual" and template arguments are left out,
  // so it cannot replace the base list.
  EXPECT_EQ(withoutFileEntry(scan("a.cpp", "class A : public B, protected virtual C<int> {};")),
            "CLASS name=\"A\" type=\"\" args=\"B, C\"\n");
  // A base list without a body leaves no entry and no bases behind.
  TempDir dir;
  std::unique_ptr<Entry> root = parse("a.cpp", "class A : B; int x;", dir);
  const Entry *x = findEntry(root.get(), "x");
  ASSERT_NE(x, nullptr);
  // The bases are gathered before it is known whether a body follows. When the head is dropped
  // they must go with it, or the next entry, here x, would inherit from B.
  EXPECT_TRUE(x->extends->isEmpty());
  EXPECT_EQ(findEntry(root.get(), "A"), nullptr);
}

TEST_F(ScannerCompoundTest, CSharpConstraints)
{
  TempDir dir;
  std::unique_ptr<Entry> root =
      parse("a.cs", "class G<T> where T : IComparable, new() { void f<U>() where U : struct; }", dir);
  const Entry *g = findEntry(root.get(), "G< T >");
  ASSERT_NE(g, nullptr);
  // A constraint list is flattened to one argument per constraint, with the type parameter
  // repeated: "where T : IComparable, new()" gives two entries for T.
  EXPECT_EQ(argumentsOf(g->typeConstr), "[IComparable|T|][new()|T|]");
  ASSERT_NE(g->tArgLists, nullptr);
  // A bare identifier counts as a type without a name, so the parameter T lands in the type field
  // and the name stays empty.
  EXPECT_EQ(argumentsOf(g->tArgLists->getFirst()), "[T||]");
  // A generic method keeps its brackets as written, "f<U>", while the class above is stored with
  // blanks as "G< T >". The two lookups therefore need different spellings.
  const Entry *f = findEntry(root.get(), "f<U>");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(argumentsOf(f->typeConstr), "[struct|U|]");
  EXPECT_TRUE(f->proto);
}

// ---------------------------------------------------------------------------
// Argument lists

TEST_F(ScannerCompoundTest, ArgumentListTexts)
{
  // White space is normalised outside literals only. Newlines and tabs shrink to one blank, the
  // blanks around "=" go, and plain comments vanish, but a ")" in a string, a character or a raw
  // string neither ends the list nor changes. A nested "(" adds a level, so the list of cb closes
  // before the outer one does.
  static const TreeCase cases[] = {
      {"a.cpp", "void f(int   a,\n\t  char *b);", "FUNCTION name=\"f\" type=\"void\" args=\"(int a, char *b)\"\n"},
      {"a.cpp", "void f(int a /* plain */, int b /**/);",
       "FUNCTION name=\"f\" type=\"void\" args=\"(int a, int b)\"\n"},
      {"a.cpp", "void f(void (*cb)(int,  int), int n);",
       "FUNCTION name=\"f\" type=\"void\" args=\"(void(*cb)(int, int), int n)\"\n"},
      {"a.cpp", "void f(const char *s = \"a)b\\\"\", int c = ')');",
       "FUNCTION name=\"f\" type=\"void\" args=\"(const char *s=\"a)b\\\"\", int c=')')\"\n"},
      {"a.cpp", "void f(const char *r = u8R\"(x))\");",
       "FUNCTION name=\"f\" type=\"void\" args=\"(const char *r=u8R\"(x))\")\"\n"},
      {"a.php", "<?php function f($a = ')') {} ?>", "FUNCTION name=\"f\" type=\"\" args=\"($a=')')\"\n"},
      // "(" without a name changes nothing.
      {"a.cpp", "(int) x;", "VARIABLE name=\"x\" type=\"int\" args=\"\"\n"},
  };
  expectTrees(std::begin(cases), std::end(cases));
}

// A raw string default value is copied whole, its ")" and quotes included,
// and its lines are counted.
TEST_F(ScannerCompoundTest, RawStringDefaultValues)
{
  struct Case
  {
    const char *text;
    const char *defval; // null: only the declaration after it is checked
    // The line on which n must be found. It is 2 where only the newline before "int n" counts, and
    // 3 in the last row, whose raw string holds another one. A reader that copied the string
    // without counting would report 2 there.
    int nextLine;
  };
  // In the first row the delimiter is x, so the ")" and quote in the middle are part of the value.
  // In the last row the delimiter is "--" and the string stands in parentheses, which mixes real
  // and quoted ")" signs.
  static const Case cases[] = {
      {"void f(const char *r = R\"x(a)\"b)x\");\nint n;", "R\"x(a)\"b)x\"", 2},
      {"void f(const char *r = LR\"(a))\");\nint n;", "LR\"(a))\"", 2},
      {"void f(const char *r=u8R\"(a))\");\nint n;", "u8R\"(a))\"", 2},
      {"void f(const char *r = (R\"--(\n)\")--\"));\nint n;", nullptr, 3},
  };
  for (const Case &c : cases)
  {
    TempDir dir;
    std::unique_ptr<Entry> root = parse("a.cpp", c.text, dir);
    const Entry *f = findEntry(root.get(), "f");
    ASSERT_NE(f, nullptr) << c.text;
    if (c.defval)
    {
      // One argument proves that nothing inside the raw string was taken for a separator or for
      // the end of the list. It also has to hold before getFirst() is used below.
      ASSERT_EQ(f->argList->count(), 1u) << c.text;
      EXPECT_EQ(std::string(f->argList->getFirst()->defval.data()), c.defval) << c.text;
    }
    const Entry *n = findEntry(root.get(), "n");
    ASSERT_NE(n, nullptr) << c.text;
    EXPECT_EQ(n->startLine, c.nextLine) << c.text;
  }
}

TEST_F(ScannerCompoundTest, ArgumentListLinesAreCounted)
{
  EXPECT_EQ(withoutFileEntry(scan("a.cpp", "void f(int a,\n       int b\n);\nint x;", {"line"})),
            "FUNCTION name=\"f\" type=\"void\" args=\"(int a, int b)\" line=1\n"
            "VARIABLE name=\"x\" type=\"int\" args=\"\" line=4\n");
}

TEST_F(ScannerCompoundTest, ParameterDocumentation)
{
  struct Case
  {
    const char *text;
    const char *arguments;
  };
  // In the first row the line comment ends at its newline, so the ")" on the next line still
  // closes the list. In the second row the list is already closed, and the comment has to reach
  // back to b instead of going to the function.
  static const Case cases[] = {
      {"void f(int a /**< first */, int b //!< second\n);", "[int|a|first][int|b|second]"},
      // A member comment after ")" documents the last parameter.
      {"void f(int a, int b) //!< last\n;", "[int|a|][int|b|last]"},
  };
  for (const Case &c : cases)
  {
    TempDir dir;
    std::unique_ptr<Entry> root = parse("a.cpp", c.text, dir);
    const Entry *f = findEntry(root.get(), "f");
    ASSERT_NE(f, nullptr) << c.text;
    EXPECT_EQ(argumentsOf(f->argList), c.arguments) << c.text;
    // The comments go to the parameters and must be gone from the text. Both rows share this
    // expectation because they differ only in where the comments stand.
    EXPECT_EQ(std::string(f->args.data()), "(int a, int b)") << c.text;
  }
}

TEST_F(ScannerCompoundTest, VerbatimBlockInAParameterLineComment)
{
  // The line comment goes on past its newline until the block that
  // \code opened is closed by \endcode (\enddot does not close it): none
  // of the block reaches the argument text.
  TempDir dir;
  std::unique_ptr<Entry> root =
      parse("a.cpp", "void f(int a //!< \\code\n int x; \\enddot\n \\endcode done\n, int b);\nint n;", dir);
  const Entry *f = findEntry(root.get(), "f");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::string(f->args.data()), "(int a, int b)");
  // Had the line comment ended at its first newline, the "int x;" of the block would have been
  // read as part of the list.
  EXPECT_EQ(f->argList->count(), 2u);
  ASSERT_NE(findEntry(root.get(), "n"), nullptr);
  // Four newlines come before n: three inside or right after the comment and one behind the
  // prototype. So the lines of the verbatim block are counted even though its text is left out.
  EXPECT_EQ(findEntry(root.get(), "n")->startLine, 5);
}

TEST_F(ScannerCompoundTest, BriefInsideArgumentDocumentationIsReported)
{
  std::string w = warningsOf("a.cpp", "void f(int a /**< \\brief no */);");
  EXPECT_NE(w.find("Ignoring \\brief command inside argument documentation"), std::string::npos) << w;
}

TEST_F(ScannerCompoundTest, TemplateParameterListEndsAtTheBalancingBracket)
{
  TempDir dir;
  // The depth goes 1 at "template<", 2 at "A<" and 3 at "B<". The ">>" takes it back to 1, so the
  // comma separates two parameters and the last ">" ends the list. Counting ">>" as a single
  // bracket would leave the depth at 2 there and run past the end.
  std::unique_ptr<Entry> root = parse("a.cpp", "template<class T = A<B<int>>, int N = 3> class C {};", dir);
  const Entry *c = findEntry(root.get(), "C");
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->tArgLists, nullptr);
  EXPECT_EQ(c->tArgLists->getFirst()->count(), 2u);
}

// ---------------------------------------------------------------------------
// Function trailers and the end of a declaration

TEST_F(ScannerCompoundTest, FunctionTrailers)
{
  struct Case
  {
    const char *text;
    const char *args;
    // Compared for equality, so the row names the complete set of bits. A trailer such as "const"
    // sets none here, as it is kept in the argument list.
    uint64 spec;
    // The exception specification is stored apart from args, with a blank in front and one before
    // the "(", so the "throw" row expects plain "()" as its args.
    const char *exception;
  };
  // Trailers are appended to args in the order written, with "= delete" and "= default" closed up
  // to "=delete" and "=default". A function try block adds nothing, and a preprocessor line
  // between trailer and ";" is skipped, leaving one blank behind "const".
  static const Case cases[] = {
      {"void f() const volatile;", "() const volatile", 0, ""},
      {"void f() noexcept;", "() noexcept", Entry::NoExcept, ""},
      {"void f() noexcept(true);", "() noexcept(true)", Entry::NoExcept, ""},
      // The parenthesised copy into a text keeps comments.
      {"void f() noexcept(/* c */ true);", "() noexcept(/*c */true)", Entry::NoExcept, ""},
      {"void f() override final;", "() override final", Entry::Override | Entry::Final, ""},
      {"void f() = delete;", "()=delete", Entry::Delete, ""},
      {"A() = default;", "()=default", Entry::Default, ""},
      {"auto f() -> int;", "() -> int", 0, ""},
      {"auto f() -> int override;", "() -> int override", Entry::Override, ""},
      {"void f() throw(A, B);", "()", 0, " throw (A, B)"},
      {"void f() try : a(1) { } catch (...) { }", "()", 0, ""},
      {"void f() sealed new;", "() sealed new", Entry::Sealed | Entry::New, ""},
      {"void f() const\n#if X\n;", "() const ", 0, ""},
  };
  for (const Case &c : cases)
  {
    TempDir dir;
    std::unique_ptr<Entry> root = parse("a.cpp", c.text, dir);
    // The defaulted function is a constructor and so has the name A. It is the one row whose text
    // begins with that letter.
    const Entry *f = findEntry(root.get(), c.text[0] == 'A' ? "A" : "f");
    ASSERT_NE(f, nullptr) << c.text;
    EXPECT_EQ(f->section, Entry::FUNCTION_SEC) << c.text;
    EXPECT_EQ(std::string(f->args.data()), c.args) << c.text;
    EXPECT_EQ(f->spec, c.spec) << c.text;
    EXPECT_EQ(std::string(f->exception.isEmpty() ? "" : f->exception.data()), c.exception) << c.text;
  }
}

TEST_F(ScannerCompoundTest, PureVirtualPrototype)
{
  TempDir dir;
  std::unique_ptr<Entry> root = parse("a.cpp", "class A { virtual void f() const = 0; };", dir);
  const Entry *f = findEntry(root.get(), "f");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->section, Entry::FUNCTION_SEC);
  EXPECT_TRUE(f->proto);
  EXPECT_EQ(f->virt, Pure);
  // A body line of -1 means that there is no body. The "= 0" must not be mistaken for the start of
  // one.
  EXPECT_EQ(f->bodyLine, -1);
  // The trailers are kept twice, as flags on the argument list and as text in args. Both have to
  // agree, and the text is checked below.
  EXPECT_TRUE(f->argList->constSpecifier);
  EXPECT_TRUE(f->argList->pureSpecifier);
  // Only the order and the end of the text are fixed here, with "=0" last and "const" before it.
  // The blanks between them are left open.
  std::string args = f->args.data();
  size_t c = args.find("const");
  size_t p = args.find("=0");
  ASSERT_NE(c, std::string::npos) << args;
  ASSERT_NE(p, std::string::npos) << args;
  EXPECT_LT(c, p) << args;
  EXPECT_EQ(args.substr(args.size() - 2), "=0") << args;
}

TEST_F(ScannerCompoundTest, AbstractAndInitializedFunctions)
{
  TempDir dir;
  std::unique_ptr<Entry> root = parse("a.cs", "abstract class A { void f() abstract; int g() = 42; }", dir);
  const Entry *f = findEntry(root.get(), "f");
  ASSERT_NE(f, nullptr);
  // Written behind the list, "abstract" has the same effect as "= 0" has in C++.
  EXPECT_EQ(f->virt, Pure);
  const Entry *g = findEntry(root.get(), "g");
  ASSERT_NE(g, nullptr);
  // A value behind the ")" does not turn g into a variable. It stays a function and carries "= 42"
  // as its initializer.
  EXPECT_EQ(g->section, Entry::FUNCTION_SEC);
  EXPECT_EQ(std::string(g->initializer.data()), "= 42");
}

TEST_F(ScannerCompoundTest, TrailingReturnTypeAndOtherLanguages)
{
  TempDir dir;
  std::unique_ptr<Entry> root = parse("a.cpp", "auto f() -> int;", dir);
  QCString trailing = findEntry(root.get(), "f")->argList->trailingReturnType;
  // The stored type includes the arrow with a blank on both sides, four characters in all. The
  // rest is stripped before it is compared, since a blank may follow it.
  EXPECT_EQ(trailing.left(4), " -> ");
  EXPECT_EQ(trailing.mid(4).stripWhiteSpace(), "int");
  std::unique_ptr<Entry> java = parse("a.java", "class A { void f() throws IOException { } }", dir);
  // The text runs up to the "{", so it keeps the blank before the body. The IDL form below ends at
  // its ")" and has none.
  EXPECT_EQ(std::string(findEntry(java.get(), "f")->exception.data()), " throws IOException ");
  std::unique_ptr<Entry> idl = parse("a.idl", "interface I { void f() raises(E); };", dir);
  EXPECT_EQ(std::string(findEntry(idl.get(), "f")->exception.data()), " raises (E)");
}

TEST_F(ScannerCompoundTest, DeclarationEnds)
{
  // The body field reads as first line, "-", last line, with -1 for none. A prototype therefore
  // prints "-1--1", a variable has only a first line, as in "1--1", and a function with a body
  // prints both, as in "1-4". After a comma the next declarator starts again from the base type:
  // in "int *f(), g()" the "*" belongs to f alone. A function pointer is a variable, and its
  // parameter list goes into args.
  static const TreeCase cases[] = {
      {"a.cpp", "int f(int), g(double);",
       "FUNCTION name=\"f\" type=\"int\" args=\"(int)\" body=-1--1\n"
       "FUNCTION name=\"g\" type=\"int\" args=\"(double)\" body=-1--1\n"},
      {"a.cpp", "int *f(), g();",
       "FUNCTION name=\"f\" type=\"int *\" args=\"()\" body=-1--1\n"
       "FUNCTION name=\"g\" type=\"int\" args=\"()\" body=-1--1\n"},
      {"a.cpp", "int (*fp)(int);", "VARIABLE name=\"fp\" type=\"int(*)\" args=\"(int)\" body=1--1\n"},
      {"a.cpp", "typedef int (*F)(int);", "VARIABLE name=\"F\" type=\"typedef int(*)\" args=\"(int)\" body=1--1\n"},
      {"a.cpp", "void f()\n{\n  if (a) { b(); }\n}\nint x;",
       "FUNCTION name=\"f\" type=\"void\" args=\"()\" body=1-4\n"
       "VARIABLE name=\"x\" type=\"int\" args=\"\" body=5--1\n"},
  };
  expectTrees(std::begin(cases), std::end(cases), {"body"});
}

TEST_F(ScannerCompoundTest, InlineOnlyInsideAClass)
{
  TempDir dir;
  std::unique_ptr<Entry> root = parse("a.cpp", "struct S { void f() { } };\nvoid g() { }", dir);
  // The flag comes from where the body stands, as neither function says "inline".
  EXPECT_TRUE(findEntry(root.get(), "f")->spec & Entry::Inline);
  EXPECT_FALSE(findEntry(root.get(), "g")->spec & Entry::Inline);
  EXPECT_FALSE(findEntry(root.get(), "g")->proto);
}

// The pointer test uses the template brackets in every scope: a pointer
// declarator inside them belongs to a return type.
TEST_F(ScannerCompoundTest, PointerPatternInsideTemplateBrackets)
{
  // "(int*)" looks much like the "(*" of a function pointer. Taken for one, it would make a
  // variable out of make(). The same declaration is read at file, namespace and class level
  // because the rule has to hold in all three. The typedef row stays a variable because typedefs
  // are entered as such.
  static const TreeCase cases[] = {
      {"a.cpp", "std::function<void(int*)> make();",
       "FUNCTION name=\"make\" type=\"std::function<void(int*)>\" args=\"()\"\n"},
      {"a.cpp", "namespace N { std::function<void(int*)> make(); }",
       "NAMESPACE name=\"N\" type=\"namespace\" args=\"\"\n"
       "  FUNCTION name=\"make\" type=\"std::function<void(int*)>\" args=\"()\"\n"},
      {"a.cpp", "class K { std::function<void(int*)> make(); };",
       "CLASS name=\"K\" type=\"class\" args=\"\"\n"
       "  FUNCTION name=\"make\" type=\"std::function<void(int*)>\" args=\"()\"\n"},
      {"a.cpp", "typedef std::function<void(int*)> F();",
       "VARIABLE name=\"F\" type=\"typedef std::function<void(int*)>\" args=\"()\"\n"},
  };
  expectTrees(std::begin(cases), std::end(cases));
}

TEST_F(ScannerCompoundTest, KnRDefinitionsInCFiles)
{
  TempDir dir;
  std::unique_ptr<Entry> root = parse("a.c", "int f(a, b, cb) int a; char *b; int (*cb)(int); { return 0; }", dir);
  const Entry *f = findEntry(root.get(), "f");
  ASSERT_NE(f, nullptr);
  // The list "(a, b, cb)" gives only bare identifiers at first. The declarations between ")" and
  // "{" then supply the types, matched by name, the function pointer included.
  EXPECT_EQ(argumentsOf(f->argList), "[int|a|][char *|b|][int (*)(int)|cb|]");
  // The args text is rebuilt from the completed list, so it reads like a modern prototype and no
  // longer like the source.
  EXPECT_EQ(std::string(f->args.data()), "(int a, char *b, int(*cb)(int))");
  // Documentation after a parameter declaration goes to the parameter.
  std::unique_ptr<Entry> documented =
      parse("a.c", "int f(a, b)\nint a; //!< first\nchar *b; //!< second\n{ return 0; }", dir);
  // Still the function f, now from the second parse, where the comments stand behind the parameter
  // declarations.
  const Entry *g = findEntry(documented.get(), "f");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(argumentsOf(g->argList), "[int|a|first][char *|b|second]");
  // The comments must not be counted twice: having gone to a and b, they may not be left for the
  // function as well.
  EXPECT_TRUE(g->brief.stripWhiteSpace().isEmpty());
  EXPECT_TRUE(g->doc.stripWhiteSpace().isEmpty());
  // A prototype followed by an attribute is no old-style definition: the
  // declarations after it stay.
  EXPECT_EQ(withoutFileEntry(scan("a.c",
                                  "void f(int) __attribute__((noreturn));\nint x;\n"
                                  "void g(void) NORETURN;\nint y;",
                                  {"body"})),
            "FUNCTION name=\"f\" type=\"void\" args=\"(int) __attribute__((noreturn))\" body=-1--1\n"
            "VARIABLE name=\"x\" type=\"int\" args=\"\" body=2--1\n"
            "FUNCTION name=\"g\" type=\"void\" args=\"(void) NORETURN\" body=-1--1\n"
            "VARIABLE name=\"y\" type=\"int\" args=\"\" body=4--1\n");
  // Not in C++.
  std::unique_ptr<Entry> cpp = parse("a.cpp", "int f(a, b) int a; char *b; { return 0; }", dir);
  // The names stay in the type field, as for any unnamed parameter, and the declarations behind
  // the ")" are not merged into them.
  EXPECT_EQ(argumentsOf(findEntry(cpp.get(), "f")->argList), "[a||][b||]");
}

// ---------------------------------------------------------------------------
// Function bodies, initializer lists and the comment after a body

TEST_F(ScannerCompoundTest, BodiesEndAtTheirRealBrace)
{
  static const TreeCase cases[] = {
      {"a.cpp", "void f() { s = \"}\"; c = '}'; /* } */\n// }\n}\nint x;",
       "FUNCTION name=\"f\" type=\"void\" args=\"()\" body=1-3\n"
       "VARIABLE name=\"x\" type=\"int\" args=\"\" body=4--1\n"},
      {"a.cpp", "void f() {\n#if X\n  a();\n#endif\n}\nint x;",
       "FUNCTION name=\"f\" type=\"void\" args=\"()\" body=1-5\n"
       "VARIABLE name=\"x\" type=\"int\" args=\"\" body=6--1\n"},
      {"a.cpp", "A::A() : b{1}, c(2) { }\nint x;",
       "FUNCTION name=\"A::A\" type=\"\" args=\"()\" body=1-1\n"
       "VARIABLE name=\"x\" type=\"int\" args=\"\" body=2--1\n"},
      // A brace inside a member initializer's parentheses is not the body.
      {"a.cpp", "A::A() : B<T>{1}, c(f({2})) { }\nint x;",
       "FUNCTION name=\"A::A\" type=\"\" args=\"()\" body=1-1\n"
       "VARIABLE name=\"x\" type=\"int\" args=\"\" body=2--1\n"},
      {"a.cpp", "A::A() : a({1}) { }\nint x;",
       "FUNCTION name=\"A::A\" type=\"\" args=\"()\" body=1-1\n"
       "VARIABLE name=\"x\" type=\"int\" args=\"\" body=2--1\n"},
      // Raw strings are strings too: their quotes and braces do not count.
      {"a.cpp", "void f() { s = R\"x(a\"{)x\"; t =u8R\"(})\"; }\nint x;",
       "FUNCTION name=\"f\" type=\"void\" args=\"()\" body=1-1\n"
       "VARIABLE name=\"x\" type=\"int\" args=\"\" body=2--1\n"},
      {"a.cpp", "struct S { const char *s = R\"(\"}\n)\"; int y; };\nint x;",
       "CLASS name=\"S\" type=\"struct\" args=\"\" body=1-2\n"
       "  VARIABLE name=\"s\" type=\"const char *\" args=\"\" body=1--1\n"
       "  VARIABLE name=\"y\" type=\"int\" args=\"\" body=2--1\n"
       "VARIABLE name=\"x\" type=\"int\" args=\"\" body=3--1\n"},
      // A statement block is skipped and its words reach no declaration.
      {"a.php", "<?php if ($x) { $a = 1; } function f() { } ?>",
       "FUNCTION name=\"f\" type=\"\" args=\"()\" body=1-1\n"},
      // A member comment after a block when no function was read yet.
      {"a.php", "<?php if ($x) { } //!< doc\nfunction f() { } ?>",
       "FUNCTION name=\"f\" type=\"\" args=\"()\" body=2-2\n"},
      {"a.php", "<?php function f() { # }\n $s = '}'; }\n$x = 1; ?>",
       "FUNCTION name=\"f\" type=\"\" args=\"()\" body=1-2\n"
       "VARIABLE name=\"$x\" type=\"\" args=\"\" body=3--1\n"},
  };
  expectTrees(std::begin(cases), std::end(cases), {"body"});
}

TEST_F(ScannerCompoundTest, CSharpVerbatimStringInABody)
{
  TempDir dir;
  // The string is in the C# verbatim form. Its "}" must not end f, or the real "}" of f would end
  // the class and put x outside it.
  std::unique_ptr<Entry> root = parse("a.cs", "class A { void f() { s = @\"}\"; } int x; }", dir);
  ASSERT_NE(findEntry(root.get(), "f"), nullptr);
  const Entry *x = findEntry(root.get(), "x");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->parent(), findEntry(root.get(), "A"));
  // The skipped string belongs to no entry.
  EXPECT_TRUE(x->initializer.isEmpty());
}

TEST_F(ScannerCompoundTest, SemicolonInAnInitializerListWarnsOnce)
{
  // There is no "{" before the ";", so the reader is still inside the initializer list when it
  // meets the end of "int y".
  std::string w = warningsOf("a.cpp", "A::A() : a(1) int y;\n");
  const std::string text = "Found ';' while parsing initializer list! (lumenta could be confused by a macro call "
                           "without semicolon)";
  size_t at = w.find(text);
  ASSERT_NE(at, std::string::npos) << w;
  // The second search starts one character behind the first hit, so it finds a repeated message
  // but not the same one again.
  EXPECT_EQ(w.find(text, at + 1), std::string::npos) << w;
}

TEST_F(ScannerCompoundTest, MemberCommentAfterABodyDocumentsTheFunction)
{
  // The comment reaches back over the closed body to f. The empty brief of x shows that it was not
  // kept for the next declaration too. The brief text ends in a blank.
  EXPECT_EQ(withoutFileEntry(scan("a.cpp", "void f() { } //!< Does f.\nint x;", {"brief", "doc", "body"})),
            "FUNCTION name=\"f\" type=\"void\" args=\"()\" brief=\"Does f. \" doc=\"\" body=1-1\n"
            "VARIABLE name=\"x\" type=\"int\" args=\"\" brief=\"\" doc=\"\" body=2--1\n");
}

// ---------------------------------------------------------------------------
// Initializers and the copy readers

TEST_F(ScannerCompoundTest, Initializers)
{
  // A comma ends the initializer only when no bracket is open. A "<" counts as possibly open,
  // since it cannot be told from a template bracket, but the ">" of "->" closes nothing, so "p->q,
  // c" still gives two variables. Comments are cut out and the blanks around them stay, hence "f(1
  // , 2)  + g". In a C# verbatim string a doubled quote is a quote and not the end. A Java enum
  // value gets its constructor arguments as an initializer with "=" put in front.
  static const TreeCase cases[] = {
      {"a.cpp", "std::map<int, int> m = std::map<int, int>(1, 2);",
       "VARIABLE name=\"m\" type=\"std::map<int, int>\" args=\"\" init=\"= std::map<int, int>(1, 2)\"\n"},
      // "<" then "," keeps the rest of the declarator in the initializer.
      {"a.cpp", "bool b = x < y, c;", "VARIABLE name=\"b\" type=\"bool\" args=\"\" init=\"= x < y, c\"\n"},
      {"a.cpp", "bool b = p->q, c;",
       "VARIABLE name=\"b\" type=\"bool\" args=\"\" init=\"= p->q\"\n"
       "VARIABLE name=\"c\" type=\"bool\" args=\"\" init=\"\"\n"},
      {"a.cpp", "int v{1, 2};", "VARIABLE name=\"v\" type=\"int\" args=\"\" init=\"{1, 2}\"\n"},
      {"a.cpp", "int v = f(1 /* , */, 2) /* x */ + g{ 3, // y\n 4};",
       "VARIABLE name=\"v\" type=\"int\" args=\"\" init=\"= f(1 , 2)  + g{ 3, \n 4}\"\n"},
      {"a.cpp", "const char *s = \"a;b,c\";",
       "VARIABLE name=\"s\" type=\"const char *\" args=\"\" init=\"= \"a;b,c\"\"\n"},
      {"a.cpp", "const char *s = @\"x\";", "VARIABLE name=\"s\" type=\"const char *\" args=\"\" init=\"= @\"x\"\"\n"},
      {"a.cpp", "const char *r = R\"(a;b)\";",
       "VARIABLE name=\"r\" type=\"const char *\" args=\"\" init=\"= R\"(a;b)\"\"\n"},
      {"a.cpp", "char c = ';', d;",
       "VARIABLE name=\"c\" type=\"char\" args=\"\" init=\"= ';'\"\n"
       "VARIABLE name=\"d\" type=\"char\" args=\"\" init=\"\"\n"},
      {"a.cpp", "int v = f(\"/*\", 1);", "VARIABLE name=\"v\" type=\"int\" args=\"\" init=\"= f(\"/*\", 1)\"\n"},
      {"a.php", "<?php $a = f(')', \"(\"); ?>", "VARIABLE name=\"$a\" type=\"\" args=\"\" init=\"= f(')', \"(\")\"\n"},
      {"a.cs", "class A { string s = @\"a\"\";b\"; }",
       "CLASS name=\"A\" type=\"class\" args=\"\" init=\"\"\n"
       "  VARIABLE name=\"s\" type=\"string\" args=\"\" init=\"= @\"a\"\";b\"\"\n"},
      {"a.java", "enum E { A(1, \"x\"), B(2); }",
       "CLASS name=\"E\" type=\"enum\" args=\"\" init=\"\"\n"
       "  VARIABLE name=\"A\" type=\"\" args=\"\" init=\"=(1, \"x\")\"\n"
       "  VARIABLE name=\"B\" type=\"\" args=\"\" init=\"=(2)\"\n"},
  };
  expectTrees(std::begin(cases), std::end(cases), {"init"});
}

TEST_F(ScannerCompoundTest, LineDirectiveInsideABraceInitializer)
{
  // The directive stands inside the braces. It changes the line of what follows, here w, while v
  // keeps the line recorded where its declaration began.
  EXPECT_EQ(withoutFileEntry(scan("a.cpp", "int v[] = {\n# 40 \"a.cpp\" 2\n1};\nint w;", {"line"})),
            "VARIABLE name=\"v\" type=\"int\" args=\"[]\" line=1\n"
            "VARIABLE name=\"w\" type=\"int\" args=\"\" line=42\n");
}

// ---------------------------------------------------------------------------
// The two faults the declaration ends used to have

TEST_F(ScannerCompoundTest, FunctionAfterABodyGetsNoMembers)
{
  TempDir dir;
  std::unique_ptr<Entry> root = parse("a.cpp", "struct S { int a; } f(void);", dir);
  const Entry *f = findEntry(root.get(), "f");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->section, Entry::FUNCTION_SEC);
  // `program` holds body text that waits for its second pass. The body belongs to S alone; if f
  // kept it as well, the members would be read again below the function.
  EXPECT_TRUE(f->program.isEmpty());
  EXPECT_TRUE(f->children()->isEmpty());
  const Entry *s = findEntry(root.get(), "S");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->children()->count(), 1u);
  // The function's return type is still the struct that was defined in front of it.
  EXPECT_EQ(withoutFileEntry(scan("a.cpp", "struct S { int a; } f(void);")),
            "CLASS name=\"S\" type=\"struct\" args=\"\"\n"
            "  VARIABLE name=\"a\" type=\"int\" args=\"\"\n"
            "FUNCTION name=\"f\" type=\"struct S\" args=\"(void)\"\n");
}

// ---------------------------------------------------------------------------
// Damaged input

TEST_F(ScannerCompoundTest, DamagedCompoundsAndArgumentListsEndCleanly)
{
  // The text packs many nested states into a few lines: template lists, bases, a parameter
  // comment, an unnamed struct with a variable, a member initializer list, a typedef and an
  // old-style definition. Damage at nearly any place then falls inside some open construct.
  const std::string text = "namespace N { template<class T> class A : public B<T>, virtual C {\n"
                           "  int f(int a /**< doc */, const char *s = \"x)\") const = 0;\n"
                           "  struct { int q; } v = { 1, 2 };\n"
                           "  A() : b{1}, c(2) { if (x) { y(); } }\n"
                           "}; }\n"
                           "typedef struct { int a; } T, *PT;\n"
                           "int g(a, b) int a; char *b; { return '}'; }\n";
  std::vector<std::string> inputs = truncations(text, 7);
  // The alphabet is mostly made of characters that open, close or separate something, so that a
  // change is likely to unbalance a bracket, a literal or a comment.
  for (const std::string &m : Mutator(22).alphabet("{}()<>;,:=\"'/*#@ \nab").copies(text, 60)) inputs.push_back(m);
  for (const std::string &input : inputs)
  {
    TempDir dir;
    // The inputs are written as C++ and are read under the rules of the other languages too. The
    // seven names differ, so one directory serves them all.
    for (const char *file : {"a.cpp", "a.c", "a.cs", "a.java", "a.m", "a.php", "a.idl"})
    {
      // PHP code has to follow its opening tag to be read as code at all. The prefix contains no
      // newline, so the line count below is the same for all files.
      std::string text = std::string(file) == "a.php" ? "<?php " + input : input;
      std::unique_ptr<Entry> root = parse(file, text, dir);
      ASSERT_NE(root, nullptr);
      // Every saved body has been re-scanned, and no position lies
      // beyond the text's last line.
      const int lines = 1 + (int)std::count(text.begin(), text.end(), '\n');
      // A std::function held by reference, because the lambda has to call itself, which it cannot
      // do through a variable declared with auto. The root is not examined, only what lies below
      // it.
      std::function<void(const Entry *)> check = [&](const Entry *e) {
        if (!e->children()) return;
        QListIterator<Entry> it(*e->children());
        for (const Entry *c; (c = it.current()); ++it)
        {
          EXPECT_TRUE(c->program.isEmpty()) << file << ": " << input;
          // Only the upper limit is tested, so the -1 of an entry without a position passes. A
          // line beyond the text would mean that newlines were counted twice, for instance once
          // per pass.
          EXPECT_LE(c->startLine, lines) << file << ": " << input;
          EXPECT_LE(c->endBodyLine, lines) << file << ": " << input;
          check(c);
        }
      };
      check(root.get());
    }
  }
}
