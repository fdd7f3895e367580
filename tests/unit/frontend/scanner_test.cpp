// The C-family scanner's machinery, drivers, declaration support and member
// scan, through the front end's parseInput.
#include "frontend/scanner_support.h"

#include <cctype>

namespace
{

// One row of a case table. The tables fill it with braces in member order, so a new member has to
// go at the end or every row has to change with it.
struct ScanCase
{
  // Doubles as the test's name once caseName has cleaned it, so it must be unique within its
  // table: GoogleTest refuses two parameters of one instantiation with the same name. It is also
  // printed when the comparison fails.
  const char *what;
  // The same text can give different trees under different names. A comment ending in a backslash
  // swallows the next line in "a.cpp" but stops at the line end in "a.cs". Many rows use "a.cs"
  // because no file entry then precedes the declarations in the dump.
  const char *fileName;
  const char *text;
  // Extra attributes to show after name, type and args, which are printed in any case. With
  // {"prot", "stat"} a line ends in, say, `prot=Public stat=0`; with an empty list it stops after
  // args. Asking for a field adds it to the line of each entry, the file entry included.
  std::vector<std::string> fields;
  // The complete dump, compared as one string: a line per entry, each ended by a newline, children
  // indented two blanks deeper than their parent. An entry too many fails the case just as a
  // missing one does.
  const char *expected;
};

// Adds the parameter to the ScannerTest fixture. WithParamInterface is used rather than
// TestWithParam because ScannerTest already is a GoogleTest fixture, and TestWithParam would bring
// in a second ::testing::Test base.
class ScannerCases : public ScannerTest, public ::testing::WithParamInterface<ScanCase>
{
};

// The single body behind every table here; each INSTANTIATE_TEST_SUITE_P below runs it once per
// row. A new case therefore needs only a new row, unless it has to look at the tree itself or
// change the configuration first.
TEST_P(ScannerCases, GivesTree)
{
  const ScanCase &c = GetParam();
  // Unnamed compounds and bit-fields get numbers from the scanner. These are replaced by the
  // letter N, as in "@N", so that the expected text does not depend on which number a scan
  // happened to give out.
  std::string tree = scanner_support::withoutMadeUpNumbers(scan(c.fileName, c.text, c.fields));
  EXPECT_EQ(tree, c.expected) << c.what;
}

// Handed to each instantiation as its name generator, so a failing row is reported by its words
// rather than by its index.
std::string caseName(const ::testing::TestParamInfo<ScanCase> &info)
{
  std::string n = info.param.what;
  // GoogleTest accepts only letters, digits and underscores here, so "a-b" would become "a_b".
  // Names that differ only in such characters would thus collide. The cast is needed because
  // isalnum is undefined for negative values, which a plain char can hold.
  for (char &ch : n)
    if (!isalnum((unsigned char)ch)) ch = '_';
  return n;
}

// The file entry and the language of a file come from its name.
const ScanCase kFileCases[] = {
    {"source_file", "a.cpp", "", {}, "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"},
    {"header_file", "a.h", "", {}, "HEADER name=\"a.h\" type=\"\" args=\"\"\n"},
    {"csharp_has_no_file_entry", "a.cs", "int x;", {}, "VARIABLE name=\"x\" type=\"int\" args=\"\"\n"},
};
// The first argument is the prefix of the test names, which gives for instance
// Files/ScannerCases.GivesTree/source_file. It must differ from the prefixes of the other
// instantiations of this suite, and it lets a filter pick one table.
INSTANTIATE_TEST_SUITE_P(Files, ScannerCases, ::testing::ValuesIn(kFileCases), caseName);

// Declarators and the punctuation between them.
const ScanCase kDeclarationCases[] = {
    {"pointer_then_plain",
     "a.cs",
     "int *p, q;",
     {},
     "VARIABLE name=\"p\" type=\"int *\" args=\"\"\n"
     "VARIABLE name=\"q\" type=\"int\" args=\"\"\n"},
    {"static_carries_over",
     "a.cs",
     "static int a, b;",
     {"stat"},
     "VARIABLE name=\"a\" type=\"static int\" args=\"\" stat=1\n"
     "VARIABLE name=\"b\" type=\"static int\" args=\"\" stat=1\n"},
    {"reference_and_double_pointer",
     "a.cs",
     "char **argv; int & r;",
     {},
     "VARIABLE name=\"argv\" type=\"char **\" args=\"\"\n"
     "VARIABLE name=\"r\" type=\"int &\" args=\"\"\n"},
    {"array_bounds",
     "a.cs",
     "int m[2][3]; int n[a[1]];",
     {},
     "VARIABLE name=\"m\" type=\"int\" args=\"[2][3]\"\n"
     "VARIABLE name=\"n\" type=\"int\" args=\"[a[1]]\"\n"},
    {"friend_class", "a.cs", "friend class X;", {}, "VARIABLE name=\"X\" type=\"friend class\" args=\"\"\n"},
    {"static_scoped_name", "a.cs", "static ::g;", {"stat"}, "VARIABLE name=\"::g\" type=\"\" args=\"\" stat=1\n"},
    {"inline_scoped_name", "a.cs", "inline ::h;", {}, "VARIABLE name=\"::h\" type=\"inline\" args=\"\"\n"},
    {"const_scoped_name", "a.cs", "int const ::k;", {}, "VARIABLE name=\"::k\" type=\"int const\" args=\"\"\n"},
    {"scoped_name_with_blanks", "a.cs", "int A :: B;", {}, "VARIABLE name=\"A :: B\" type=\"int\" args=\"\"\n"},
    {"numbers_are_not_names",
     "a.cs",
     "int 0x1F a; int 1A b; int 12 c;",
     {},
     "VARIABLE name=\"a\" type=\"int\" args=\"\"\n"
     "VARIABLE name=\"b\" type=\"int\" args=\"\"\n"
     "VARIABLE name=\"c\" type=\"int\" args=\"\"\n"},
    {"words_containing_operator_are_names",
     "a.cs",
     "int operators; int myoperator; int operator_x;",
     {},
     "VARIABLE name=\"operators\" type=\"int\" args=\"\"\n"
     "VARIABLE name=\"myoperator\" type=\"int\" args=\"\"\n"
     "VARIABLE name=\"operator_x\" type=\"int\" args=\"\"\n"},
    {"modifiers",
     "a.cs",
     "extern mutable int a; virtual int b;",
     {"stat", "extern", "virt", "spec"},
     "VARIABLE name=\"a\" type=\"int\" args=\"\" stat=0 extern=1 virt=Normal spec=0x4000000\n"
     "VARIABLE name=\"b\" type=\"virtual int\" args=\"\" stat=0 extern=0 virt=Virtual spec=0x0\n"},
    {"language_modifiers",
     "a.cs",
     "abstract int x; event int e; @required int z; typename T w;",
     {"virt", "mtype", "spec"},
     "VARIABLE name=\"x\" type=\"abstract int\" args=\"\" virt=Pure mtype=Method spec=0x0\n"
     "VARIABLE name=\"e\" type=\"int\" args=\"\" virt=Normal mtype=Event spec=0x0\n"
     "VARIABLE name=\"z\" type=\"int\" args=\"\" virt=Normal mtype=Method spec=0x20000000000\n"
     "VARIABLE name=\"w\" type=\"T\" args=\"\" virt=Normal mtype=Method spec=0x0\n"},
    {"php_abstract_is_a_spec_bit",
     "a.php",
     "<?php abstract $x; ?>",
     {"virt", "spec"},
     "VARIABLE name=\"$x\" type=\"\" args=\"\" virt=Normal spec=0x100000000\n"},
    {"javascript_var_and_function",
     "a.js",
     "var x; function f;",
     {},
     "VARIABLE name=\"x\" type=\"var\" args=\"\"\n"
     "VARIABLE name=\"f\" type=\"function\" args=\"\"\n"},
    {"java_generic_type_parameters",
     "A.java",
     "< T extends List< U > > T x;",
     {},
     "SOURCE name=\"A.java\" type=\"\" args=\"\"\n"
     "VARIABLE name=\"x\" type=\"<T extends List<U >> T\" args=\"\"\n"},
    {"dotted_names_in_java",
     "A.java",
     "java.util.List x;",
     {},
     "SOURCE name=\"A.java\" type=\"\" args=\"\"\n"
     "VARIABLE name=\"x\" type=\"java.util.List\" args=\"\"\n"},
    {"dots_elsewhere_are_dropped", "a.cs", "a.b x;", {}, "VARIABLE name=\"x\" type=\"a.b\" args=\"\"\n"},
};
// What a comma keeps is the point of the first rows. In `int *p, q;` the star belongs to p alone,
// so q is plain "int" again, whereas in `static int a, b;` both the word in the type and stat=1
// carry over to b. Some modifiers stay in the type, such as "virtual" and "abstract" in C#, while
// "extern" and "mutable" leave it and show only in their fields.
INSTANTIATE_TEST_SUITE_P(Declarations, ScannerCases, ::testing::ValuesIn(kDeclarationCases), caseName);

// Access labels change the scope defaults; per-member words only the entry.
const ScanCase kAccessCases[] = {
    {"java_member_access_leaves_default",
     "A.java",
     "public static int x; int y;",
     {"prot", "stat"},
     "SOURCE name=\"A.java\" type=\"\" args=\"\" prot=Public stat=0\n"
     "VARIABLE name=\"x\" type=\"static int\" args=\"\" prot=Public stat=1\n"
     "VARIABLE name=\"y\" type=\"int\" args=\"\" prot=Package stat=0\n"},
    {"csharp_member_access_words",
     "a.cs",
     "private int a; internal int b; protected int c;",
     {"prot"},
     "VARIABLE name=\"a\" type=\"int\" args=\"\" prot=Private\n"
     "VARIABLE name=\"b\" type=\"int\" args=\"\" prot=Package\n"
     "VARIABLE name=\"c\" type=\"int\" args=\"\" prot=Protected\n"},
    {"signals_after_private",
     "a.cs",
     "private: int a; signals: int b; int c;",
     {"prot", "mtype"},
     "VARIABLE name=\"a\" type=\"int\" args=\"\" prot=Private mtype=Method\n"
     "VARIABLE name=\"b\" type=\"int\" args=\"\" prot=Public mtype=Signal\n"
     "VARIABLE name=\"c\" type=\"int\" args=\"\" prot=Public mtype=Signal\n"},
    {"slot_and_other_labels",
     "a.cs",
     "protected Q_SLOTS : int a; k_dcop: int b; properties: int c; private slots: int d; public: int e;",
     {"prot", "mtype"},
     "VARIABLE name=\"a\" type=\"int\" args=\"\" prot=Protected mtype=Slot\n"
     "VARIABLE name=\"b\" type=\"int\" args=\"\" prot=Public mtype=DCOP\n"
     "VARIABLE name=\"c\" type=\"int\" args=\"\" prot=Public mtype=Property\n"
     "VARIABLE name=\"d\" type=\"int\" args=\"\" prot=Private mtype=Slot\n"
     "VARIABLE name=\"e\" type=\"int\" args=\"\" prot=Public mtype=Method\n"},
    {"label_drops_collected_words",
     "a.cs",
     "junk words private: int a;",
     {"prot"},
     "VARIABLE name=\"a\" type=\"int\" args=\"\" prot=Private\n"},
    {"internal_is_a_bit_field_outside_cli",
     "a.cpp",
     "unsigned internal: 4;",
     {"bitfields"},
     "SOURCE name=\"a.cpp\" type=\"\" args=\"\" bitfields=\"\"\n"
     "VARIABLE name=\"internal\" type=\"unsigned\" args=\"\" bitfields=\": 4\"\n"},
    {"objc_visibility",
     "a.cs",
     "@protected int a; @private int b;",
     {"prot"},
     "VARIABLE name=\"a\" type=\"int\" args=\"\" prot=Protected\n"
     "VARIABLE name=\"b\" type=\"int\" args=\"\" prot=Private\n"},
};
// A label lasts and a word does not. After `signals:` both b and c are public signals, and
// `public:` later turns the member type back to Method. In the Java row `public` covers x only, so
// y falls back to Package. In the `junk words private:` row the words gathered before the label
// must not end up in the type of a.
INSTANTIATE_TEST_SUITE_P(Access, ScannerCases, ::testing::ValuesIn(kAccessCases), caseName);

// The members' default protection in a re-scanned body follows the kind of
// the compound and the language of the file.
const ScanCase kBodyDefaultCases[] = {
    {"cpp_class_struct_union_namespaces",
     "a.cpp",
     "class A { int a; }; struct S { int s; }; union U { int u; }; namespace { int n; } namespace M { int m; }",
     {"prot", "stat"},
     "SOURCE name=\"a.cpp\" type=\"\" args=\"\" prot=Public stat=0\n"
     "CLASS name=\"A\" type=\"class\" args=\"\" prot=Public stat=0\n"
     "  VARIABLE name=\"a\" type=\"int\" args=\"\" prot=Private stat=0\n"
     "CLASS name=\"S\" type=\"struct\" args=\"\" prot=Public stat=0\n"
     "  VARIABLE name=\"s\" type=\"int\" args=\"\" prot=Public stat=0\n"
     "CLASS name=\"U\" type=\"union\" args=\"\" prot=Public stat=0\n"
     "  VARIABLE name=\"u\" type=\"int\" args=\"\" prot=Public stat=0\n"
     "NAMESPACE name=\"@N\" type=\"namespace\" args=\"\" prot=Public stat=0\n"
     "  VARIABLE name=\"n\" type=\"int\" args=\"\" prot=Public stat=1\n"
     "NAMESPACE name=\"M\" type=\"namespace\" args=\"\" prot=Public stat=0\n"
     "  VARIABLE name=\"m\" type=\"int\" args=\"\" prot=Public stat=0\n"},
    {"objc_interface_and_protocol",
     "a.m",
     "@interface I { int iv; } @end @protocol P int p; @end",
     {"prot"},
     "SOURCE name=\"a.m\" type=\"\" args=\"\" prot=Public\n"
     "CLASS name=\"I\" type=\"interface\" args=\"\" prot=Public\n"
     "  VARIABLE name=\"iv\" type=\"int\" args=\"\" prot=Protected\n"
     "CLASS name=\"P-p\" type=\"protocol\" args=\"\" prot=Public\n"
     "  VARIABLE name=\"p\" type=\"int\" args=\"\" prot=Private\n"},
    {"java_class_interface_enum",
     "A.java",
     "class J { int j; } interface K { int k; } enum E { X; int e; }",
     {"prot"},
     "SOURCE name=\"A.java\" type=\"\" args=\"\" prot=Public\n"
     "CLASS name=\"J\" type=\"class\" args=\"\" prot=Package\n"
     "  VARIABLE name=\"j\" type=\"int\" args=\"\" prot=Package\n"
     "CLASS name=\"K\" type=\"interface\" args=\"\" prot=Package\n"
     "  VARIABLE name=\"k\" type=\"int\" args=\"\" prot=Public\n"
     "CLASS name=\"E\" type=\"enum\" args=\"\" prot=Package\n"
     "  VARIABLE name=\"X\" type=\"\" args=\"\" prot=Public\n"
     "  VARIABLE name=\"e\" type=\"int\" args=\"\" prot=Public\n"},
    {"php_class",
     "a.php",
     "<?php class P { var $p; } ?>",
     {"prot"},
     "CLASS name=\"P\" type=\"class\" args=\"\" prot=Public\n"
     "  VARIABLE name=\"$p\" type=\"\" args=\"\" prot=Public\n"},
    {"nested_class_takes_the_outer_default",
     "a.cpp",
     "class O { class I { int i; }; int o; }; int after;",
     {"prot"},
     "SOURCE name=\"a.cpp\" type=\"\" args=\"\" prot=Public\n"
     "CLASS name=\"O\" type=\"class\" args=\"\" prot=Public\n"
     "  CLASS name=\"O::I\" type=\"class\" args=\"\" prot=Private\n"
     "    VARIABLE name=\"i\" type=\"int\" args=\"\" prot=Private\n"
     "  VARIABLE name=\"o\" type=\"int\" args=\"\" prot=Private\n"
     "VARIABLE name=\"after\" type=\"int\" args=\"\" prot=Public\n"},
};
INSTANTIATE_TEST_SUITE_P(BodyDefaults, ScannerCases, ::testing::ValuesIn(kBodyDefaultCases), caseName);

// Comments and strings, which the rules of every state skip.
const ScanCase kSkipCases[] = {
    {"line_comment_continues_in_cpp",
     "a.cpp",
     "// a \\\nint x;\nint y;",
     {},
     "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"
     "VARIABLE name=\"y\" type=\"int\" args=\"\"\n"},
    {"line_comment_ends_in_csharp",
     "a.cs",
     "// a \\\nint x;\nint y;",
     {},
     "VARIABLE name=\"x\" type=\"int\" args=\"\"\n"
     "VARIABLE name=\"y\" type=\"int\" args=\"\"\n"},
    {"hash_starts_a_php_comment",
     "a.php",
     "<?php\n$a; # $b;\n$c;\n",
     {},
     "VARIABLE name=\"$a\" type=\"\" args=\"\"\n"
     "VARIABLE name=\"$c\" type=\"\" args=\"\"\n"},
    {"php_echo_statement_is_skipped",
     "a.php",
     "<?php echo \"a;b\"; $x; ?>",
     {},
     "VARIABLE name=\"$x\" type=\"\" args=\"\"\n"},
    {"echo_is_a_name_in_c",
     "a.c",
     "echo x;",
     {},
     "SOURCE name=\"a.c\" type=\"\" args=\"\"\n"
     "VARIABLE name=\"x\" type=\"echo\" args=\"\"\n"},
    {"idl_import_is_skipped",
     "a.idl",
     "import \"x.idl\"; %{ int y; %}",
     {},
     "HEADER name=\"a.idl\" type=\"\" args=\"\"\n"
     "VARIABLE name=\"y\" type=\"int\" args=\"\"\n"},
    {"hash_is_ignored_by_itself_outside_php",
     "a.idl",
     "import (#);\nint y;",
     {},
     "HEADER name=\"a.idl\" type=\"\" args=\"\"\n"
     "VARIABLE name=\"y\" type=\"int\" args=\"\"\n"},
    {"block_comments_do_not_nest", "a.cs", "/* a /* b */ int x;", {}, "VARIABLE name=\"x\" type=\"int\" args=\"\"\n"},
    {"stars_inside_a_block_comment",
     "a.cs",
     "/* a * b ** c *\n*/ int x; // tail without newline",
     {"line"},
     "VARIABLE name=\"x\" type=\"int\" args=\"\" line=2\n"},
    {"comment_between_words", "a.cs", "int /* c */ x // d\n;", {}, "VARIABLE name=\"x\" type=\"int\" args=\"\"\n"},
    {"csharp_attribute_with_bracket_in_string",
     "a.cs",
     "[Obsolete(\"]\", A[1])] int x;",
     {},
     "VARIABLE name=\"x\" type=\"int\" args=\"\"\n"},
    {"csharp_attribute_string_with_comment_opener",
     "a.cs",
     "[Doc(\"/* ] //\")] int x;\nint y;",
     {},
     "VARIABLE name=\"x\" type=\"int\" args=\"\"\n"
     "VARIABLE name=\"y\" type=\"int\" args=\"\"\n"},
    {"array_bound_keeps_quotes",
     "a.cs",
     "char s[sizeof \"ab\"];",
     {},
     "VARIABLE name=\"s\" type=\"char\" args=\"[sizeof \"ab\"]\"\n"},
};
INSTANTIATE_TEST_SUITE_P(Skipping, ScannerCases, ::testing::ValuesIn(kSkipCases), caseName);

// The name helpers the declaration rules share: operator names, the scope
// put in front of a nested compound, old-style C parameter declarations.
const ScanCase kNameCases[] = {
    {"operator_names",
     "a.cpp",
     "int operator+(int); bool A::operator==(const A&); int operators(); int myoperator();",
     {},
     "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"
     "FUNCTION name=\"operator+\" type=\"int\" args=\"(int)\"\n"
     "FUNCTION name=\"A::operator==\" type=\"bool\" args=\"(const A &)\"\n"
     "FUNCTION name=\"operators\" type=\"int\" args=\"()\"\n"
     "FUNCTION name=\"myoperator\" type=\"int\" args=\"()\"\n"},
    {"scope_and_template_lists_go_to_nested_compound",
     "a.cpp",
     "template<class T> class A { class B { int x; }; }; namespace N { class C { }; }",
     {"targs"},
     "SOURCE name=\"a.cpp\" type=\"\" args=\"\" targs=0\n"
     "CLASS name=\"A\" type=\"class\" args=\"\" targs=1\n"
     "  CLASS name=\"A::B\" type=\"class\" args=\"\" targs=1\n"
     "    VARIABLE name=\"x\" type=\"int\" args=\"\" targs=0\n"
     "NAMESPACE name=\"N\" type=\"namespace\" args=\"\" targs=0\n"
     "  CLASS name=\"N::C\" type=\"class\" args=\"\" targs=0\n"},
    {"knr_parameters",
     "a.c",
     "int f(a, b, cb, v) int a; char *b; int (*cb)(int); register long v; { }",
     {},
     "SOURCE name=\"a.c\" type=\"\" args=\"\"\n"
     "FUNCTION name=\"f\" type=\"int\" args=\"(int a, char *b, int(*cb)(int), long v)\"\n"},
    {"knr_further_declarators_and_upper_case_extension",
     "a.C",
     "int f(a, b, p) int a, *b; char (*p); { }",
     {},
     "SOURCE name=\"a.C\" type=\"\" args=\"\"\n"
     "FUNCTION name=\"f\" type=\"int\" args=\"(int a, int *b, char *p)\"\n"},
    {"no_knr_in_cpp",
     "a.cpp",
     "int f(a) int a; { }",
     {},
     "SOURCE name=\"a.cpp\" type=\"\" args=\"\"\n"
     "FUNCTION name=\"f\" type=\"int\" args=\"(a) int a\"\n"},
};
// Old-style declarations are matched to the parameters by name and replace the bare list. In `int
// a, *b;` both take "int" and only b gets the star, and `register` is dropped from v. The same
// syntax in a .cpp file is not merged, and the text after the parenthesis stays in args as "(a)
// int a". For nesting, A::B counts one template list because it takes over that of A, while N::C
// has none to take.
INSTANTIATE_TEST_SUITE_P(Names, ScannerCases, ::testing::ValuesIn(kNameCases), caseName);

// Gives the child at 0-based position i, or null if there is no child list or it is too short, so
// callers assert the result before using it. The pointer refers into the tree and is valid only as
// long as the root lives.
const Entry *childAt(const Entry *e, unsigned i)
{
  if (!e->children()) return nullptr;
  QListIterator<Entry> it(*e->children());
  // The work is done in the loop header. Testing current() first stops the walk at the end of the
  // list, where current() is null, and that null then becomes the result. For i = 1 the iterator
  // moves once; for i = 0 it stays on the first child.
  for (unsigned k = 0; it.current() && k < i; ++it, ++k)
  {
  }
  return it.current();
}

} // namespace

// The dump can show only that A::B has a template list, not whose it is. This test compares
// addresses, since a list shared between two entries would let a change to one show up in the
// other.
TEST_F(ScannerTest, ScopeTemplateListIsACopy)
{
  TempDir dir;
  std::unique_ptr<Entry> root = parse("a.cpp", "template<class T> class A { class B { }; };", dir);
  // Position 0 is the SOURCE entry that a .cpp file adds in front of its declarations, so the
  // first class is at 1. Inside A there is no such entry, and B is at 0.
  const Entry *a = childAt(root.get(), 1);
  ASSERT_NE(a, nullptr);
  const Entry *b = childAt(a, 0);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(a->tArgLists && b->tArgLists);
  // tArgLists is a list of argument lists, one per enclosing template header; getFirst() takes the
  // outermost, here the only one.
  ArgumentList *own = a->tArgLists->getFirst();
  ArgumentList *copy = b->tArgLists->getFirst();
  EXPECT_NE(own, copy);
  // The counts are asserted rather than expected because the lines below follow getFirst() of both
  // lists, which would be null for an empty one.
  ASSERT_EQ(copy->count(), 1u);
  ASSERT_EQ(own->count(), 1u);
  // The copy has to go down to the arguments: two separate lists holding the same Argument objects
  // would pass the check on the lists and fail here. The type and name texts must still agree.
  EXPECT_NE(copy->getFirst(), own->getFirst());
  EXPECT_EQ(QCString(copy->getFirst()->type), QCString(own->getFirst()->type));
  EXPECT_EQ(QCString(copy->getFirst()->name), QCString(own->getFirst()->name));
}

// The table above checks the same input as printed text. Here the stored parts are read, because a
// function pointer is held differently from how it is shown: type "int (*)(int)" and name "cb",
// printed as "int(*cb)(int)".
TEST_F(ScannerTest, KnRParameterTypesAndNames)
{
  TempDir dir;
  std::unique_ptr<Entry> root =
      parse("a.c", "int f(a, b, cb, v) int a; char *b; int (*cb)(int); register long v; { }", dir);
  const Entry *f = childAt(root.get(), 1);
  ASSERT_NE(f, nullptr);
  std::string args;
  ArgumentListIterator ali(*f->argList);
  // The loop ends when current() returns null behind the last argument. Each argument adds
  // "type|name;", so the order of the parameters is checked along with their parts.
  for (const Argument *a; (a = ali.current()); ++ali) args += std::string(a->type.data()) + "|" + a->name.data() + ";";
  EXPECT_EQ(args, "int|a;char *|b;int (*)(int)|cb;long|v;");
}

// The numbers themselves are not fixed, only their sequence. The tree is therefore checked twice,
// once with the numbers masked and once for the step from the first to the second.
TEST_F(ScannerTest, UnnamedBitFieldsAreNumberedInTurn)
{
  // The blanks differ on purpose: the width is kept as written, so ` 5 ` with its blanks must come
  // back as ":  5 ". The third field has a name and must not get a padding name.
  std::string tree = scan("a.cs", "unsigned : 3; int :  5 ; int x : 1;", {"bitfields"});
  EXPECT_EQ(scanner_support::withoutMadeUpNumbers(tree),
            "VARIABLE name=\"__padN__\" type=\"unsigned\" args=\"\" bitfields=\": 3\"\n"
            "VARIABLE name=\"__padN__\" type=\"int\" args=\"\" bitfields=\":  5 \"\n"
            "VARIABLE name=\"x\" type=\"int\" args=\"\" bitfields=\": 1\"\n");
  int first = scanner_support::numberAfter(tree, "__pad");
  // The search starts at the first newline, behind the line of the first entry, so it finds the
  // number of the second one. If the first were 7, this would have to be 8.
  EXPECT_EQ(scanner_support::numberAfter(tree.substr(tree.find('\n')), "__pad"), first + 1) << tree;
}

TEST_F(ScannerTest, UnnamedEnumWithUnderlyingType)
{
  // The line break between `unsigned` and `char` must come out as a single blank in args.
  std::string tree = scanner_support::withoutMadeUpNumbers(scan("a.cpp", "enum:unsigned\n char{A, B};"));
  // The leading newline anchors the match to the start of a line at the outermost level, behind
  // the file entry. Since this is a search and not a comparison, whatever follows B in the dump is
  // left open.
  EXPECT_NE(tree.find("\nENUM name=\"@N\" type=\"\" args=\"unsigned char\"\n"
                      "  VARIABLE name=\"A\" type=\"@\" args=\"\"\n"
                      "  VARIABLE name=\"B\" type=\"@\" args=\"\"\n"),
            std::string::npos)
      << tree;
}

// Counterpart of the bit-field row in the access table: with the C++/CLI option on, `internal:` no
// longer names a field but opens a section whose members get Package protection.
TEST_F(ScannerTest, CliInternalIsALabel)
{
  Config_getBool("CPP_CLI_SUPPORT") = TRUE;
  // The line before writes straight into the option's storage, so the change has to be announced
  // here, before the scan.
  Config::optionsChanged();
  EXPECT_EQ(scan("a.cs", "internal: int x;", {"prot"}), "VARIABLE name=\"x\" type=\"int\" args=\"\" prot=Package\n");
}

TEST_F(ScannerTest, ColumnsIgnoreTabs)
{
  // The start column counts characters; a tab counts for none. Each file
  // starts at column 1, whatever the file before left.
  scan("a.cs", "int  unfinished");
  // Worked through: without the tab, `int x` puts i at column 1, the blank at 4 and x at 5. On the
  // second line the two leading blanks do count, which puts y at 7. Had the column of the
  // unfinished file been kept, the first value would be larger.
  EXPECT_EQ(scan("a.cs", "\tint x;\n  int y;\n", {"line", "col"}),
            "VARIABLE name=\"x\" type=\"int\" args=\"\" line=1 col=5\n"
            "VARIABLE name=\"y\" type=\"int\" args=\"\" line=2 col=7\n");
}

// Only the order of numbering tells the two walks apart, as the dump lists the classes in the same
// order either way. Going level by level, the bodies of N and M would be scanned before that of A,
// and the class in M would get the lower number.
TEST_F(ScannerTest, BodiesAreScannedDepthFirst)
{
  // The unnamed class inside A is numbered before the one in M, the next
  // sibling of A's namespace.
  std::string tree = scan("a.cpp", "namespace N { class A { class { int x; } a1; }; } namespace M { class { } m1; }");
  int inner = scanner_support::numberAfter(tree, "CLASS name=\"N::A::@");
  int sibling = scanner_support::numberAfter(tree, "CLASS name=\"M::@");
  // Both numbers must have been found first: a negative `inner` would pass the comparison below
  // without proving anything.
  ASSERT_TRUE(inner >= 0 && sibling >= 0) << tree;
  EXPECT_LT(inner, sibling);
}

TEST_F(ScannerTest, ScannerCanBeFreedAndStartedAgain)
{
  // The long comment is scanned before the scanner is freed and again after the restart, so a
  // fresh scanner has to cope with the same size as the one that was freed.
  scan("a.cs", "/*" + std::string(300000, 'x') + "*/ int x;");
  scanFreeScanner();
  // A second call in a row, with no scan in between, must do no harm. The next scan then has to
  // set the scanner up by itself, since nothing here starts it explicitly.
  scanFreeScanner();
  EXPECT_EQ(scan("a.cs", "int y;"), "VARIABLE name=\"y\" type=\"int\" args=\"\"\n");
  EXPECT_EQ(scan("a.cs", "/*" + std::string(300000, 'x') + "*/ int z;"),
            "VARIABLE name=\"z\" type=\"int\" args=\"\"\n");
}

TEST_F(ScannerTest, FileThatCannotBeOpenedIsSkipped)
{
  Entry root;
  // A language that the name "a.cpp" would not give. If parseInput set the language before it gave
  // up on the file, the last check would see the change; with a C++ value it could not.
  root.lang = SrcLangExt_Python;
  CLanguageScanner scanner;
  QStrList files;
  // The text is passed in as well, yet the path must still be openable. The missing directory
  // makes opening fail, and then not even a SOURCE entry may appear under the root.
  scanner.parseInput("/nonexistent/dir/a.cpp", "int x;", &root, FALSE, files);
  EXPECT_TRUE(root.children()->isEmpty());
  EXPECT_EQ(root.lang, SrcLangExt_Python);
}

TEST_F(ScannerTest, NeedsPreprocessing)
{
  CLanguageScanner scanner;
  // The extension is passed with its dot, and upper case counts the same, as ".PHP" shows. An
  // extension that no language claims gets preprocessing, the default.
  EXPECT_FALSE(scanner.needsPreprocessing(".java"));
  EXPECT_FALSE(scanner.needsPreprocessing(".PHP"));
  EXPECT_FALSE(scanner.needsPreprocessing(".inc"));
  EXPECT_TRUE(scanner.needsPreprocessing(".h"));
  EXPECT_TRUE(scanner.needsPreprocessing(".no_extension"));
  EXPECT_TRUE(scanner.needsPreprocessing(".cs"));
  // The mapping takes the extension without a dot. It has to come after the first check of ".inc",
  // whose answer it turns from false to true, so these lines cannot be reordered.
  updateLanguageMapping("inc", "c++");
  EXPECT_TRUE(scanner.needsPreprocessing(".inc"));
}

TEST_F(ScannerTest, LanguageFlagsFollowEachFile)
{
  // After a PHP file, a C++ file keeps "var" in a type.
  scan("a.php", "<?php # $x;\n");
  // The file entry keeps the unknown language, while the entries made from the text carry C++. The
  // values are built with to_string so that renumbering the enum does not break the test.
  EXPECT_EQ(scan("b.cpp", "int a; var c;", {"lang"}),
            "SOURCE name=\"b.cpp\" type=\"\" args=\"\" lang=" + std::to_string(SrcLangExt_Unknown) +
                "\n"
                "VARIABLE name=\"a\" type=\"int\" args=\"\" lang=" +
                std::to_string(SrcLangExt_Cpp) +
                "\n"
                "VARIABLE name=\"c\" type=\"var\" args=\"\" lang=" +
                std::to_string(SrcLangExt_Cpp) + "\n");
}

// A generated one-line table, far longer than the scanner's usual buffer.
static std::string oneLineTable(size_t bytes)
{
  // Grows in steps of six characters until the text has at least `bytes` characters, so it may
  // overshoot by up to five, and the closing part comes on top. For 20 it goes 11, 17, 23 and
  // returns 26 characters; for 0 it returns `int t[] = {0};`.
  std::string t = "int t[] = {";
  while (t.size() < bytes) t += "12345,";
  return t + "0};";
}

TEST_F(ScannerTest, TokenOfOneMegabyteScansAndTheRunGoesOn)
{
  // 1 << 20 is 1048576 characters in one comment. In each of the three inputs a short declaration
  // follows the long part, to show that the scan picks up again behind it.
  std::string comment = "/*" + std::string(1 << 20, 'x') + "*/ int after;\n";
  EXPECT_EQ(scan("a.cs", comment), "VARIABLE name=\"after\" type=\"int\" args=\"\"\n");

  // Unlike the comment, this token has to come back: the name must reach the tree whole, neither
  // cut nor split.
  std::string ident = "int " + std::string(1 << 20, 'n') + "; int after;\n";
  EXPECT_EQ(scan("a.cs", ident), "VARIABLE name=\"" + std::string(1 << 20, 'n') +
                                     "\" type=\"int\" args=\"\"\n"
                                     "VARIABLE name=\"after\" type=\"int\" args=\"\"\n");

  // The table sits in a namespace so that the long line is part of a body that is scanned again,
  // not just of the file's outer level.
  std::string table = "namespace N { " + oneLineTable(1 << 20) + " }\nint after;\n";
  std::string tree = scan("b.cpp", table);
  // Only the first 300 characters go into the message, which keeps a failure readable whatever the
  // size of the dump.
  EXPECT_NE(tree.find("NAMESPACE name=\"N\""), std::string::npos) << tree.substr(0, 300);
  // The two blanks in front show that t is a child of N. The newline in front of `after` in the
  // next check shows that it is back at the outermost level.
  EXPECT_NE(tree.find("  VARIABLE name=\"t\" type=\"int\" args=\"[]\""), std::string::npos) << tree.substr(0, 300);
  EXPECT_NE(tree.find("\nVARIABLE name=\"after\""), std::string::npos) << tree.substr(0, 300);

  // Later files scan as usual.
  EXPECT_EQ(scan("c.cs", "int x;"), "VARIABLE name=\"x\" type=\"int\" args=\"\"\n");
}

// The scan may end while the comment after a function body has put the
// function back as the current entry; the entry set aside must be the one
// freed, and the function, which a scope owns, must not be (also when that
// scope is a package rather than the file's root).
TEST_F(ScannerTest, EndInsideTrailingCommentFreesTheRightEntry)
{
  // The first three texts end inside a comment behind a function body, with both comment styles
  // and both kinds of owning scope. The last has a package but no such comment, so there the scan
  // ends with no entry put back.
  const struct
  {
    const char *fileName;
    const char *text;
    // Searched for anywhere in the dump, so the indentation of an entry inside the package does
    // not matter.
    const char *mustHold;
  } cases[] = {
      {"a.cpp", "void f() { } /**< unterminated", "FUNCTION name=\"f\""},
      {"a.cpp", "void f() { } //!< doc", "FUNCTION name=\"f\""},
      {"A.java", "package p;\nvoid f() { } /**< unterminated", "FUNCTION name=\"f\""},
      {"A.java", "package p;\nint g;", "VARIABLE name=\"g\""},
  };
  for (const auto &c : cases)
  {
    std::string tree = scan(c.fileName, c.text);
    EXPECT_NE(tree.find(c.mustHold), std::string::npos) << c.text << "\n" << tree;
  }
}
