// The Fortran scanner: program units, subprograms, interfaces, types,
// declarations and their attributes, documentation comments and the
// joining of lines, each as a text and the entry tree it gives.
#include <fstream>
#include <sstream>

#include "base/substitute.h"
#include "config/message.h"
#include "frontend/fortranscanner_support.h"
#include "util/util.h"

namespace
{

// One row of a test table. All three members have to be set, because runCases compares and streams
// them as C strings. The pointers refer to string literals, so a table can be static and needs no
// cleanup.
struct Case
{
  // Label for the failure message. It plays no part in the comparison, so it can say in words
  // which rule the row is about.
  const char *name;
  const char *text;
  // The expected tree, compared as one whole string. The order of the entries, the two blanks of
  // indentation for a nesting level, the newline at the end of a line and the blanks inside quoted
  // values all count. The columns name, type and args are printed in any case; more columns follow
  // when a test asks for them.
  const char *tree;
};

// The range is given as two pointers so that a table can be run in slices with different columns.
// The names in fields add columns behind args in the order given: {"brief", "doc"} makes a line
// end in brief="..." doc="...". The file name matters beyond messages, since its extension selects
// the source form: a.f90 is read as free form and a.f as fixed form. It also shows in a tree, as
// an unnamed main program is called after it.
void runCases(const Case *begin, const Case *end, const std::vector<std::string> &fields = {},
              const char *fileName = "a.f90")
{
  for (const Case *c = begin; c != end; ++c)
  {
    // EXPECT_EQ instead of ASSERT_EQ lets the remaining rows run after a failure, so that one run
    // reports the failing rows together. The label and the source text go into the message because
    // the line number of this statement is the same for them all.
    EXPECT_EQ(c->tree, FortranScannerTest::fscanFor(fileName, c->text, fields)) << c->name << "\n" << c->text;
  }
}

} // namespace

// Exposed for the free helper above.
std::string FortranScannerTest::fscanFor(const std::string &f, const std::string &t, const std::vector<std::string> &x)
{
  // runCases stands outside the fixture and has no object of it, so this member is called through
  // the class name and can itself call nothing but static members. Test bodies derive from the
  // fixture and call fscan directly.
  return fscan(f, t, x);
}

// A module or submodule becomes a CLASS of type program, while a main program becomes a FUNCTION
// of type program; a main program without a program statement is named after its file, as in
// __a.f90__. Names of units are folded to lower case, so Geometry is expected as geometry. The
// args column tells "subroutine t" (empty) from "subroutine s()" (a pair of parentheses).
TEST_F(FortranScannerTest, ProgramUnitsAndSubprograms)
{
  // The result rows show where a function's type comes from: f has integer in its head, and g gets
  // real from the declaration of its result variable q. In the generic interface row swap_int and
  // swap_real are listed before their subroutines have been read, so their types and arguments can
  // be filled in only later; they then stand twice, under the interface and in the module. The
  // last row puts a comment on an internal procedure, and neither that procedure nor its text may
  // turn up at host or next.
  static const Case cases[] = {
      {"module", "MODULE Geometry\n  integer :: k\nEND MODULE Geometry\n",
       "CLASS name=\"geometry\" type=\"program\" args=\"\"\n"
       "  VARIABLE name=\"k\" type=\"integer\" args=\"\"\n"},
      {"end module without name, then endmodule", "module a\nEnd Module\nmodule b\nendmodule\n",
       "CLASS name=\"a\" type=\"program\" args=\"\"\nCLASS name=\"b\" type=\"program\" args=\"\"\n"},
      {"file-level subroutine", "subroutine s(a, b)\nend subroutine\n",
       "FUNCTION name=\"s\" type=\"subroutine\" args=\"(a, b)\"\n"},
      {"implicit main program", "use m\nend\n",
       "FUNCTION name=\"__a.f90__\" type=\"program\" args=\"\"\n  USINGDIR name=\"m\" type=\"\" args=\"\"\n"},
      {"use lists and renames", "module x\nuse m, only: a, b\nuse n, r => s\nend module\n",
       "CLASS name=\"x\" type=\"program\" args=\"\"\n"
       "  USINGDECL name=\"m::a\" type=\"\" args=\"\"\n  USINGDECL name=\"m::b\" type=\"\" args=\"\"\n"
       "  USINGDIR name=\"r\" type=\"\" args=\"\"\n"},
      {"block data makes nothing", "block data init\ncommon /c/ x\nend block data init\nsubroutine t\nend\n",
       "FUNCTION name=\"t\" type=\"subroutine\" args=\"\"\n"},
      {"end do and end if close nothing",
       "program p\ncontains\nsubroutine s()\ndo i = 1, 2\nend do\nif (x) then\nend if\nend subroutine\nend program\n",
       "FUNCTION name=\"p\" type=\"program\" args=\"\"\n  FUNCTION name=\"s\" type=\"subroutine\" args=\"()\"\n"},
      {"result clauses",
       "module m\ncontains\ninteger function f(x) result(r)\nend function\n"
       "function g(n) &\n  result(q)\nreal :: q\nend function\n"
       "recursive function h(x) result(r)\nreal :: r\nend function\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\"\n"
       "  FUNCTION name=\"f\" type=\"integer function\" args=\"(x)\"\n"
       "  FUNCTION name=\"g\" type=\"real function\" args=\"(n)\"\n"
       "  FUNCTION name=\"h\" type=\"recursive function\" args=\"(x)\"\n"},
      {"typed function with a prefix", "module m\ncontains\npure real(8) function f(x)\nend function\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\"\n  FUNCTION name=\"f\" type=\"pure real(8) function\" args=\"(x)\"\n"},
      {"generic interface completed from the module",
       "module m\ninterface swap\n  module procedure swap_int, swap_real\nend interface swap\ncontains\n"
       "subroutine swap_int(a, b)\nend subroutine\nsubroutine swap_real(x)\nend subroutine\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\"\n"
       "  CLASS name=\"m::swap\" type=\"generic\" args=\"\"\n"
       "    FUNCTION name=\"swap_int\" type=\"subroutine\" args=\"(a, b)\"\n"
       "    FUNCTION name=\"swap_real\" type=\"subroutine\" args=\"(x)\"\n"
       "  FUNCTION name=\"swap_int\" type=\"subroutine\" args=\"(a, b)\"\n"
       "  FUNCTION name=\"swap_real\" type=\"subroutine\" args=\"(x)\"\n"},
      {"operator interface", "module m\ninterface operator ( + )\nend interface\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\"\n  CLASS name=\"m::operator(+)\" type=\"generic\" args=\"\"\n"},
      {"unnamed and abstract interfaces",
       "module m\ninterface\nfunction f(x)\nend function\nend interface\n"
       "abstract interface\nsubroutine cb(n)\nend subroutine\nend interface\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\"\n"
       "  CLASS name=\"m::f\" type=\"\" args=\"\"\n    FUNCTION name=\"f\" type=\"function\" args=\"(x)\"\n"
       "  CLASS name=\"m::cb\" type=\"abstract\" args=\"\"\n    FUNCTION name=\"cb\" type=\"subroutine\" args=\"(n)\"\n"},
      {"a dummy procedure's own interface leaves the tree",
       "subroutine s(g)\ninterface\nfunction g(x)\nend function\nend interface\nend subroutine\n",
       "FUNCTION name=\"s\" type=\"subroutine\" args=\"(g)\"\n"},
      {"a type whose name starts with is", "module m\ntype isotope\nend type\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\"\n  CLASS name=\"m::isotope\" type=\"\" args=\"\"\n"},
      {"interfaces and type is are words",
       "program p\ninterfaces = 1\nselect type (a)\ntype is (integer)\n"
       "end select\nend program\n",
       "FUNCTION name=\"p\" type=\"program\" args=\"\"\n"},
      {"internal procedures are no entries of their own",
       "module m\ncontains\nsubroutine host(x)\ninteger, intent(in) :: x\ncontains\n!> Inner.\n"
       "subroutine inner(y)\nuse other\ninteger :: y\n"
       "end subroutine inner\nend subroutine host\nsubroutine next()\nend subroutine\nend module\n"
       "real function f(a)\nreal :: a\nf = g(a)\ncontains\nreal function g(b)\nreal :: b\ng = b\n"
       "end function g\nend function f\n",
       "CLASS name=\"m\" type=\"program\" args=\"\"\n"
       "  FUNCTION name=\"host\" type=\"subroutine\" args=\"(x)\"\n"
       "  FUNCTION name=\"next\" type=\"subroutine\" args=\"()\"\n"
       "FUNCTION name=\"f\" type=\"real function\" args=\"(a)\"\n"},
  };
  runCases(std::begin(cases), std::end(cases));
}

// An access statement can come before the thing it names, as "public :: area" does here, so its
// effect can be settled only when the rest of the scope is known. For a procedure the attribute is
// also added to the type text, giving "real function, public", while the derived type t changes in
// its protection alone. The bare "private" sets the default that v falls back on.
TEST_F(FortranScannerTest, AttributesJoinTypesWhenScopesEnd)
{
  // The variable rows are about where a list of names may be split. The comma in "n = 10, m = 2"
  // separates two variables, but those in (/ 1, 2 /) and in [3, f(1, 2)] belong to a value, and so
  // does the semicolon in 'a;b'. A shape behind a name is rewritten as an attribute: a(3) gives
  // "real, dimension(3)" and leaves its neighbour b a plain real. In the type row the target of a
  // binding goes to args, as " => circle_area", whereas that of a pointer component goes to init.
  static const Case cases[] = {
      {"module protection",
       "module m\nprivate\npublic :: area\ninteger :: v\nprivate :: t\ntype t\nend type\n"
       "contains\nreal function area(r)\nreal, intent(in) :: r\nend function\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" prot=Public\n"
       "  VARIABLE name=\"v\" type=\"integer\" args=\"\" prot=Private\n"
       "  CLASS name=\"m::t\" type=\"\" args=\"\" prot=Private\n"
       "  FUNCTION name=\"area\" type=\"real function, public\" args=\"(r)\" prot=Public\n"},
      {"variables",
       "module m\ninteger, parameter :: n = 10, m = 2\nreal :: a(3), b\n"
       "integer, dimension(2) :: v = (/ 1, 2 /)\ninteger :: w(2) = [3, f(1, 2)]\n"
       "character(len=3), parameter :: c = 'a;b', d = \"x,y\"\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" init=\"\"\n"
       "  VARIABLE name=\"n\" type=\"integer, parameter\" args=\"\" init=\"= 10\"\n"
       "  VARIABLE name=\"m\" type=\"integer, parameter\" args=\"\" init=\"= 2\"\n"
       "  VARIABLE name=\"a\" type=\"real, dimension(3)\" args=\"\" init=\"\"\n"
       "  VARIABLE name=\"b\" type=\"real\" args=\"\" init=\"\"\n"
       "  VARIABLE name=\"v\" type=\"integer, dimension(2)\" args=\"\" init=\"= (/ 1, 2 /)\"\n"
       "  VARIABLE name=\"w\" type=\"integer, dimension(2)\" args=\"\" init=\"= [3, f(1, 2)]\"\n"
       "  VARIABLE name=\"c\" type=\"character(len=3), parameter\" args=\"\" init=\"= 'a;b'\"\n"
       "  VARIABLE name=\"d\" type=\"character(len=3), parameter\" args=\"\" init=\"= \"x,y\"\"\n"},
      {"value is read as a name", "module m\ninteger, value :: k\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" init=\"\"\n"
       "  VARIABLE name=\"value\" type=\"integer\" args=\"\" init=\"\"\n"
       "  VARIABLE name=\"k\" type=\"integer\" args=\"\" init=\"\"\n"},
      {"types",
       "module m\ntype, extends(shape), public :: circle\n  type(node), pointer :: next => null()\n"
       "contains\n  procedure :: area => circle_area\n  procedure(iface), pass(self), public :: p\n"
       "  procedure, nopass :: q, r\nend type circle\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" init=\"\"\n"
       "  CLASS name=\"m::circle\" type=\"\" args=\"\" init=\"\"\n"
       "    VARIABLE name=\"next\" type=\"type(node), pointer\" args=\"\" init=\"=> null()\"\n"
       "    FUNCTION name=\"area\" type=\"procedure\" args=\" => circle_area\" init=\"\"\n"
       "    FUNCTION name=\"p\" type=\"procedure(iface), pass(self), public\" args=\"\" init=\"\"\n"
       "    FUNCTION name=\"q\" type=\"procedure, nopass\" args=\"\" init=\"\"\n"
       "    FUNCTION name=\"r\" type=\"procedure, nopass\" args=\"\" init=\"\"\n"},
      {"locals and arguments make no entries",
       "module m\ncontains\nsubroutine s(x)\nreal(8), intent(in) :: x\ninteger :: i\nend subroutine\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" init=\"\"\n"
       "  FUNCTION name=\"s\" type=\"subroutine\" args=\"(x)\" init=\"\"\n"},
      {"statements split at ;",
       "module m\ninteger :: a; integer :: b\nreal :: x; real :: y ! no; real :: w\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" init=\"\"\n"
       "  VARIABLE name=\"a\" type=\"integer\" args=\"\" init=\"\"\n"
       "  VARIABLE name=\"b\" type=\"integer\" args=\"\" init=\"\"\n"
       "  VARIABLE name=\"x\" type=\"real\" args=\"\" init=\"\"\n"
       "  VARIABLE name=\"y\" type=\"real\" args=\"\" init=\"\"\n"},
  };
  // The first row was written with the prot column and the others with init, so its place in the
  // table matters. A new row that expects init has to go behind it, and one that expects prot
  // needs the bounds of both calls moved.
  runCases(cases, cases + 1, {"prot"});
  runCases(cases + 1, std::end(cases), {"init"});
}

// A module that is private by default and lists its public names: the
// listed types, interfaces and procedures are public, components of a type
// stay public unless the type says private.
TEST_F(FortranScannerTest, AccessStatementsReachTheNamesTheyList)
{
  // In the generic row swap_i has two protections at once: Public below the listed interface swap,
  // from which that copy takes its access, and Private as a procedure of the module, where no
  // statement lists it. In the third row the word private inside type u governs its components and
  // not the type, so u stays Public and j becomes Private. The private type t is the reverse: its
  // component k is still Public.
  static const Case cases[] = {
      {"listed type and subroutine",
       "module shapes\nprivate\npublic :: point, scale\ntype :: point\n  real :: x\nend type point\n"
       "integer :: counter\ncontains\nsubroutine scale(p)\nend subroutine scale\nend module shapes\n",
       "CLASS name=\"shapes\" type=\"program\" args=\"\" prot=Public\n"
       "  CLASS name=\"shapes::point\" type=\"\" args=\"\" prot=Public\n"
       "    VARIABLE name=\"x\" type=\"real\" args=\"\" prot=Public\n"
       "  VARIABLE name=\"counter\" type=\"integer\" args=\"\" prot=Private\n"
       "  FUNCTION name=\"scale\" type=\"subroutine, public\" args=\"(p)\" prot=Public\n"},
      {"listed generic interface and its procedures",
       "module m\nprivate\npublic :: swap\ninterface swap\n  module procedure swap_i\nend interface swap\n"
       "contains\nsubroutine swap_i(a)\nend subroutine\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" prot=Public\n"
       "  CLASS name=\"m::swap\" type=\"generic\" args=\"\" prot=Public\n"
       "    FUNCTION name=\"swap_i\" type=\"subroutine\" args=\"(a)\" prot=Public\n"
       "  FUNCTION name=\"swap_i\" type=\"subroutine\" args=\"(a)\" prot=Private\n"},
      {"private list in a public module, and a private type's public components",
       "module m\nprivate :: hidden, t\ntype t\n  integer :: k\nend type\ntype u\n  private\n  integer :: j\nend type\n"
       "contains\nsubroutine hidden()\nend subroutine\nsubroutine shown()\nend subroutine\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" prot=Public\n"
       "  CLASS name=\"m::t\" type=\"\" args=\"\" prot=Private\n"
       "    VARIABLE name=\"k\" type=\"integer\" args=\"\" prot=Public\n"
       "  CLASS name=\"m::u\" type=\"\" args=\"\" prot=Public\n"
       "    VARIABLE name=\"j\" type=\"integer\" args=\"\" prot=Private\n"
       "  FUNCTION name=\"hidden\" type=\"subroutine, private\" args=\"()\" prot=Private\n"
       "  FUNCTION name=\"shown\" type=\"subroutine\" args=\"()\" prot=Public\n"},
      {"public attribute in a declaration", "module m\nprivate\ninteger, public :: n\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" prot=Public\n"
       "  VARIABLE name=\"n\" type=\"integer, public\" args=\"\" prot=Public\n"},
  };
  runCases(cases, std::end(cases), {"prot"});
}

// Submodules are read as units of their own; the bodies of separate module
// procedures give their documentation to the interfaces that declare them.
TEST_F(FortranScannerTest, SubmodulesAndSeparateModuleProcedures)
{
  // Information has to flow both ways between the two units. The comments stand in the submodule
  // and must reach the interface entries of the module, which were read earlier; "module procedure
  // grow" names no arguments, so its entry takes the type subroutine and the list (r) from the
  // interface. The text goes to the FUNCTION entries, and the CLASS entries made for the interface
  // bodies keep an empty brief. A submodule's name stands without its ancestors:
  // shapes:shapes_impl leaves no trace in "deeper".
  static const Case cases[] = {
      {"a submodule alone",
       "submodule (shapes) shapes_impl\ncontains\n  !> Area body.\n  module function area(r) result(a)\n"
       "    real, intent(in) :: r\n    real :: a\n  end function area\nend submodule shapes_impl\n",
       "CLASS name=\"shapes_impl\" type=\"program\" args=\"\" brief=\"\"\n"
       "  FUNCTION name=\"area\" type=\"real function\" args=\"(r)\" brief=\" Area body. \"\n"},
      {"module and submodule in one file",
       "module shapes\n  interface\n    module function area(r) result(a)\n      real, intent(in) :: r\n"
       "      real :: a\n    end function area\n    module subroutine grow(r)\n      real :: r\n"
       "    end subroutine grow\n  end interface\nend module shapes\n"
       "submodule (shapes) shapes_impl\ncontains\n  !> Area body.\n  module function area(r) result(a)\n"
       "    real, intent(in) :: r\n    real :: a\n  end function area\n  !> Grows.\n  module procedure grow\n"
       "    r = r * 2\n  end procedure grow\nend submodule shapes_impl\n",
       "CLASS name=\"shapes\" type=\"program\" args=\"\" brief=\"\"\n"
       "  CLASS name=\"shapes::area\" type=\"\" args=\"\" brief=\"\"\n"
       "    FUNCTION name=\"area\" type=\"real function\" args=\"(r)\" brief=\" Area body. \"\n"
       "  CLASS name=\"shapes::grow\" type=\"\" args=\"\" brief=\"\"\n"
       "    FUNCTION name=\"grow\" type=\"subroutine\" args=\"(r)\" brief=\" Grows. \"\n"
       "CLASS name=\"shapes_impl\" type=\"program\" args=\"\" brief=\"\"\n"
       "  FUNCTION name=\"area\" type=\"real function\" args=\"(r)\" brief=\" Area body. \"\n"
       "  FUNCTION name=\"grow\" type=\"subroutine\" args=\"(r)\" brief=\" Grows. \"\n"},
      {"a submodule of a submodule", "submodule (shapes:shapes_impl) deeper\nend submodule\n",
       "CLASS name=\"deeper\" type=\"program\" args=\"\" brief=\"\"\n"},
  };
  runCases(std::begin(cases), std::end(cases), {"brief"});
}

// The printed trees show the argument names but not what was collected about them, so this test
// walks the argument lists itself. Attributes are put into one order whatever the source does: x
// is written with intent before dimension and expected with dimension first. The type of y is
// gathered from three statements, and "in out" written as two words is expected as inout.
TEST_F(FortranScannerTest, ArgumentTypes)
{
  TempDir dir;
  const char *text = "subroutine s(x, n, y)\nreal, intent(inout), dimension(:) :: x\ninteger, intent(in) :: n\n"
                     "real :: y(3)\noptional :: y\nintent(in out) y\nend subroutine\n"
                     "integer function f(n)\ninteger, intent(in) :: n\nend function\n";
  std::unique_ptr<Entry> root = parseFortran(dir.write("a.f90", text), text);
  std::vector<std::string> types;
  // The direct children of the root are enough here, because both subprograms stand at file level.
  // The iterator's current() gives a null pointer past the last entry, and that ends the loop. The
  // argument list is dereferenced without a test, so a source added here has to declare its
  // subprograms with arguments.
  QListIterator<Entry> it(*root->children());
  for (Entry *e; (e = it.current()); ++it)
  {
    QListIterator<Argument> ai(*e->argList);
    for (Argument *a; (a = ai.current()); ++ai) types.push_back(std::string(a->name.data()) + ": " + a->type.data());
  }
  // The names are part of the strings because n occurs twice, once in s and once in f. The vector
  // is compared in order, so it also checks that arguments keep the order of the head and not that
  // of their declarations.
  EXPECT_EQ((std::vector<std::string>{"x: real, dimension(:), intent(inout)", "n: integer, intent(in)",
                                      "y: real, dimension(3), intent(inout), optional", "n: integer, intent(in)"}),
            types);
}

// A comment behind an argument's declaration becomes an @param line in the doc of the subprogram.
// The direction comes from the intent attribute if there is one: for x it is [out], and the [in]
// of the comment stays behind as plain text. Without an intent the tag in the comment is used, as
// [in,out] for b. A comment that brings its own @param, as for c, is passed on without a second
// one in front.
TEST_F(FortranScannerTest, DocumentationComments)
{
  // A comment behind a name belongs to the name read last, even in the middle of a continued
  // statement: "first" goes to a, and b on the next line has none. Behind "module m" there is no
  // variable yet to take the text, so it is dropped. In the last row z shows that reading resumes
  // normally on the line after the apostrophe.
  static const Case cases[] = {
      {"ahead, continued", "!> Computes the area.\n!! Second line.\nfunction area(r)\nend function\n",
       "FUNCTION name=\"area\" type=\"function\" args=\"(r)\" brief=\" Computes the area.\n Second line. \" doc=\"\"\n"},
      {"arguments: intent, tags, raw @param",
       "subroutine s(n, x, b, c)\ninteger, intent(in) :: n !< number of points\n"
       "real, intent(out) :: x !< [in] result\nreal :: b !< [in,out] buffer\nreal :: c !< @param c count\n"
       "end subroutine\n",
       "FUNCTION name=\"s\" type=\"subroutine\" args=\"(n, x, b, c)\" brief=\"\" doc=\"@param [in] n  number of "
       "points@param [out] x  [in] result@param [in,out] b  buffer@param c count \"\n"},
      {"behind a module variable, and a plain comment",
       "module m\n!< not documentation\ninteger :: counter !< call counter\ninteger :: a, & !< first\n  b\n"
       "end module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\" doc=\"\"\n"
       "  VARIABLE name=\"counter\" type=\"integer\" args=\"\" brief=\" call counter \" doc=\"\"\n"
       "  VARIABLE name=\"a\" type=\"integer\" args=\"\" brief=\" first\n\" doc=\"\"\n"
       "  VARIABLE name=\"b\" type=\"integer\" args=\"\" brief=\"\" doc=\"\"\n"},
      {"!> on a declaration line reads further names", "module m\ninteger :: a !> note\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\" doc=\"\"\n"
       "  VARIABLE name=\"a\" type=\"integer\" args=\"\" brief=\"\" doc=\"\"\n"
       "  VARIABLE name=\"note\" type=\"integer\" args=\"\" brief=\"\" doc=\"\"\n"},
      {"an apostrophe in such a line ends with it", "module m\ninteger :: a !> don't\ninteger :: z\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\" doc=\"\"\n"
       "  VARIABLE name=\"a\" type=\"integer\" args=\"\" brief=\"\" doc=\"\"\n"
       "  VARIABLE name=\"don\" type=\"integer\" args=\"\" brief=\"\" doc=\"\"\n"
       "  VARIABLE name=\"z\" type=\"integer\" args=\"\" brief=\"\" doc=\"\"\n"},
  };
  runCases(std::begin(cases), std::end(cases), {"brief", "doc"});
}

// A plain comment line between documentation lines (LAPACK's rules under
// its headings) neither ends the block nor joins the lines around it.
TEST_F(FortranScannerTest, PlainCommentLinesInsideDocumentation)
{
  // The skipped lines must leave no trace, so the rule of equal signs is missing from the expected
  // doc. The group row is the counterpart: there the plain comment does end the block, which is
  // why "Solves." becomes the brief of v and not more text for the group gesv. The last row has no
  // documentation line after the plain one, so nothing is continued and the plain text stays out
  // of the brief.
  static const Case freeForm[] = {
      {"rule under a heading",
       "!> \\par Purpose:\n!  =====\n!> \\verbatim\n!> text\n!> \\endverbatim\nsubroutine s()\nend subroutine\n",
       "FUNCTION name=\"s\" type=\"subroutine\" args=\"()\" brief=\"\" doc=\"\\par Purpose:\n@verbatim \n text\n \\endverbatim \"\n"},
      {"empty plain comment", "!> First line.\n!\n!! Second line.\nsubroutine t()\nend subroutine\n",
       "FUNCTION name=\"t\" type=\"subroutine\" args=\"()\" brief=\" First line.\n Second line. \" doc=\"\"\n"},
      {"two plain lines", "!> First line.\n!  =====\n!\n!! Second line.\nsubroutine t()\nend subroutine\n",
       "FUNCTION name=\"t\" type=\"subroutine\" args=\"()\" brief=\" First line.\n Second line. \" doc=\"\"\n"},
      {"a group's block ends at a plain comment",
       "!> \\addtogroup gesv\n!> \\brief Solvers.\n!\n!> Solves.\nsubroutine v()\nend subroutine\n",
       "GROUPDOC name=\"gesv\" type=\"\" args=\"\" brief=\"\nSolvers. \" doc=\"\"\n"
       "FUNCTION name=\"v\" type=\"subroutine\" args=\"()\" brief=\" Solves. \" doc=\"\"\n"},
      {"a plain comment after the block still ends it",
       "!> Only this.\n! not documentation\nsubroutine u()\nend subroutine\n",
       "FUNCTION name=\"u\" type=\"subroutine\" args=\"()\" brief=\" Only this. \" doc=\"\"\n"},
  };
  runCases(std::begin(freeForm), std::end(freeForm), {"brief", "doc"});
  // The same block as in the first free-form row, with the star in column 1 that marks a comment
  // in fixed form. It needs a table and a call of its own because the file has to be named a.f;
  // the statements begin in column 7 for the same reason.
  static const Case fixedForm[] = {
      {"rule under a heading",
       "*> \\par Purpose:\n*  =====\n*> \\verbatim\n*> text\n*> \\endverbatim\n      SUBROUTINE S\n      END\n",
       "FUNCTION name=\"s\" type=\"subroutine\" args=\"\" brief=\"\" doc=\"\\par Purpose:\n@verbatim \n text\n \\endverbatim \"\n"},
  };
  runCases(std::begin(fixedForm), std::end(fixedForm), {"brief", "doc"}, "a.f");
}

// The declaration says intent(out) and the comment behind it says [in]. The argument table of the
// documentation test covers which one is kept; this test is about the message that tells the user
// of the conflict.
TEST_F(FortranScannerTest, IntentWinsOverATagWithAWarning)
{
  TempDir dir;
  std::string log = dir.path() + "/warnings.log";
  // The option is set before initWarningFormat, which prepares the output of warnings, and
  // optionsChanged follows the change so that code holding on to option values notices it. The
  // scan has to come after all three, or its warning would not reach the log.
  Config_getString("WARN_LOGFILE") = log.c_str();
  Config::optionsChanged();
  initWarningFormat();
  fscan("a.f90", "subroutine s(x)\nreal, intent(out) :: x !< [in] result\nend subroutine\n");
  // The warning state is reset before the log is opened for reading, and the option is emptied
  // again. Without this a later test would still write its warnings to a path in this test's
  // temporary directory.
  resetWarningState();
  Config_getString("WARN_LOGFILE") = "";
  Config::optionsChanged();
  std::ifstream in(log);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_NE(std::string::npos,
            ss.str().find("a.f90:2: Warning: inconsistency between intent attribute and documenation for variable: x"))
      << ss.str();
}

TEST_F(FortranScannerTest, LineJoiningKeepsLineNumbers)
{
  static const Case cases[] = {
      {"continued head", "subroutine s(a, &\n       & b)\nend subroutine\nsubroutine t\nend\n",
       "FUNCTION name=\"s\" type=\"subroutine\" args=\"(a, b)\" body=1-3\n"
       "FUNCTION name=\"t\" type=\"subroutine\" args=\"\" body=4-5\n"},
      {"statements on one line", "program p\nx = 1; y = 2\ncontains\nsubroutine t\nend\nend\n",
       "FUNCTION name=\"p\" type=\"program\" args=\"\" body=1-6\n"
       "  FUNCTION name=\"t\" type=\"subroutine\" args=\"\" body=4-5\n"},
      {"a comment behind a cut-off argument", "subroutine s(a, & !< first\n   b)\nend\n",
       "FUNCTION name=\"s\" type=\"subroutine\" args=\"(a, b)\" body=1-3\n"},
      {"literal holding ! and ;", "program p\nprint *, 'a;b ! c'\ncontains\nsubroutine t\nend\nend\n",
       "FUNCTION name=\"p\" type=\"program\" args=\"\" body=1-6\n"
       "  FUNCTION name=\"t\" type=\"subroutine\" args=\"\" body=4-5\n"},
  };
  runCases(std::begin(cases), std::end(cases), {"body"});
}

// Every unit, type, interface and procedure has the line it begins on and
// the line of its end statement, so that its location is known.
TEST_F(FortranScannerTest, EntriesHaveTheirLines)
{
  static const Case cases[] = {
      {"module with a type, an interface and procedures",
       "!> Doc.\nmodule m\n  integer :: v\n  type :: t\n    real :: x\n  end type t\n"
       "  interface g\n    module procedure s\n  end interface\n"
       "contains\n  subroutine s(a)\n    integer :: a\n  end subroutine s\n"
       "  integer function f()\n  end function\nend module m\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" line=2 body=2-16\n"
       "  VARIABLE name=\"v\" type=\"integer\" args=\"\" line=3 body=3--1\n"
       "  CLASS name=\"m::t\" type=\"\" args=\"\" line=4 body=4-6\n"
       "    VARIABLE name=\"x\" type=\"real\" args=\"\" line=5 body=5--1\n"
       "  CLASS name=\"m::g\" type=\"generic\" args=\"\" line=7 body=7-9\n"
       "    FUNCTION name=\"s\" type=\"subroutine\" args=\"(a)\" line=11 body=11-13\n"
       "  FUNCTION name=\"s\" type=\"subroutine\" args=\"(a)\" line=11 body=11-13\n"
       "  FUNCTION name=\"f\" type=\"integer function\" args=\"()\" line=14 body=14-15\n"},
  };
  runCases(std::begin(cases), std::end(cases), {"line", "body"});
  static const Case fixedForm[] = {
      {"fixed form", "*> Doc.\n      SUBROUTINE DAXPY(N)\n      INTEGER N\n      END\n",
       "FUNCTION name=\"daxpy\" type=\"subroutine\" args=\"(N)\" line=2 body=2-4\n"},
  };
  runCases(std::begin(fixedForm), std::end(fixedForm), {"line", "body"}, "a.f");
}

// The guess is made from the text alone, for files whose extension does not settle the form. A C
// or a star in column 1 speaks for fixed form, and so does a statement that starts in column 7.
// The letter c counts for fixed form in column 1 alone, so "call s" and "character c" from column
// 7 give false.
TEST_F(FortranScannerTest, FixedFormDetection)
{
  // An exclamation mark in column 1 is a comment in both forms and decides nothing, so the search
  // goes on to the next line; in column 3 it speaks for free form. A tab at the start, a digit in
  // column 1 and a text that is empty or blank all give false, which makes free form the answer
  // when there is no sign of the other.
  static const struct
  {
    const char *text;
    bool fixed;
  } cases[] = {
      {"      integer i\n", true},
      {"      call s\n", false},
      {"  ! note\n      integer i\n", false},
      {"C text\n", true},
      {"* text\n", true},
      {"!\n      x = 1\n", true},
      {"\tinteger i\n", false},
      {"", false},
      {"   \n\n", false},
      {"module m\n", false},
      {"      character c\n", false},
      {"123   x = 1\n", false},
  };
  for (const auto &c : cases) EXPECT_EQ(c.fixed, fortranRecognizeFixedForm(c.text)) << c.text;
}

// The prepass turns fixed form into free form without moving anything: a comment letter in column
// 1 becomes an exclamation mark, the continuation mark in column 6 becomes a blank, and the line
// before gets an ampersand. The number of lines stays the same, and the text of a continuation
// line keeps its column, so that later messages and line columns fit the source.
TEST_F(FortranScannerTest, FixedFormPrepass)
{
  // The ampersand has to go in front of a trailing comment, or it would be part of that comment:
  // "a ! note" becomes "a &! note". A 0 in column 6 marks an ordinary first line and is left as it
  // is. A continuation mark on the very first line is blanked although there is no line before it
  // to extend. The last row runs past column 72 and has // in it, and it must come back unchanged.
  static const struct
  {
    const char *in;
    const char *out;
  } cases[] = {
      {"C comment\n", "! comment\n"},
      {"      y = a +\n     1   x = 2\n", "      y = a +&\n         x = 2\n"},
      {"      y = a ! note\n     1   x\n", "      y = a &! note\n         x\n"},
      {"      y = 1\n     0   x\n", "      y = 1\n     0   x\n"},
      // comment and blank lines may stand between the lines of a statement
      {"      y = a\nC ...\n\n     1   x\n", "      y = a&\n! ...\n\n         x\n"},
      {"\t  y\n     1x\n", "\t  y&\n      x\n"},
      {"     1x\n", "      x\n"},
      {"      a = 'x' // 'yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy'\n",
       "      a = 'x' // 'yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy'\n"},
  };
  for (const auto &c : cases) EXPECT_EQ(std::string(c.out), fortranPrepassFixedForm(c.in).data()) << c.in;
}

TEST_F(FortranScannerTest, FixedFormFile)
{
  // The list is split across a line whose continuation mark is the digit 1, so a digit left behind
  // would show up between A and B. The run of blanks before B shrinks to one. Procedure names come
  // out in lower case while the arguments keep their capitals.
  EXPECT_EQ("FUNCTION name=\"old\" type=\"subroutine\" args=\"(A, B)\"\n"
            "FUNCTION name=\"next\" type=\"subroutine\" args=\"\"\n",
            fscan("a.f", "C     A fixed-form file\n      SUBROUTINE OLD(A,\n     1   B)\n      A = B\n      END\n"
                         "      SUBROUTINE NEXT\n      END\n"));
}

TEST_F(FortranScannerTest, NeedsPreprocessing)
{
  FortranLanguageScanner scanner;
  for (const char *ext : {".f90", ".f", "", ".for"}) EXPECT_FALSE(scanner.needsPreprocessing(ext)) << ext;
  for (const char *ext : {".F90", ".F", ".fOr"}) EXPECT_TRUE(scanner.needsPreprocessing(ext)) << ext;
}

TEST_F(FortranScannerTest, LinesLongerThanTheBuffer)
{
  // One joined declaration of about 400,000 bytes, then a subroutine.
  std::string text = "module m\ninteger :: a";
  // Every name stands on a continuation line of its own, so the long statement exists only after
  // the lines have been joined. The names carry their number, which lets the check below look for
  // the last one.
  for (int i = 0; i < 20000; i++) text += ", &\n v" + std::to_string(i) + "xxxxxxxx";
  text += "\ncontains\nsubroutine tail\nend subroutine\nend module\n";
  std::string tree = fscan("a.f90", text);
  // The last of the names proves that the joined statement was not cut off at some buffer size.
  EXPECT_NE(std::string::npos, tree.find("VARIABLE name=\"v19999xxxxxxxx\""));
  // The two blanks before FUNCTION are part of the check: they put tail one level below the
  // module, so the scanner was still inside m after the long line.
  EXPECT_NE(std::string::npos, tree.find("  FUNCTION name=\"tail\""));
}

// A construct without its end, or an end with nothing to end, costs that
// construct alone: a warning at its line, the construct closed where what
// follows cannot stand in it, the rest of the file read, and nothing
// carried into the next file.
TEST_F(FortranScannerTest, AConstructWithoutItsEndCostsOnlyItself)
{
  static const struct
  {
    const char *text;
    const char *report;
    // Printed with the brief column, to show that comments near the place of the repair end up at
    // the right entries.
    const char *tree;
  } cases[] = {
      {"module m\ninteger :: k\n", "a.f90:1: Warning: the module 'm' begun here has no end; it is closed at the end of the file\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\"\n  VARIABLE name=\"k\" type=\"integer\" args=\"\" brief=\"\"\n"},
      {"module m\ncontains\nsubroutine s(a)\ninteger :: a\n",
       "a.f90:3: Warning: the subroutine 's' begun here has no end; it is closed at the end of the file\n"
       "a.f90:1: Warning: the module 'm' begun here has no end; it is closed at the end of the file\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\"\n  FUNCTION name=\"s\" type=\"subroutine\" args=\"(a)\" brief=\"\"\n"},
      {"x = 1\nend\nsubroutine s()\nend subroutine\nend\n",
       "a.f90:2: Warning: this end statement closes no open unit; it is skipped\n"
       "a.f90:5: Warning: this end statement closes no open unit; it is skipped\n",
       "FUNCTION name=\"s\" type=\"subroutine\" args=\"()\" brief=\"\"\n"},
      // the end of a generic interface lost: the declaration after it ends it
      {"module m\n!> G.\ninterface g\nmodule procedure a\n!> K.\ninteger, parameter :: k = 1\ncontains\n"
       "!> A.\nsubroutine a()\nend subroutine a\nend module m\n",
       "a.f90:3: Warning: the interface 'g' begun here has no end; it is closed at line 6\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\"\n"
       "  CLASS name=\"m::g\" type=\"generic\" args=\"\" brief=\" G. \"\n"
       "    FUNCTION name=\"a\" type=\"subroutine\" args=\"()\" brief=\" A. \"\n"
       "  VARIABLE name=\"k\" type=\"integer, parameter\" args=\"\" brief=\" K. \"\n"
       "  FUNCTION name=\"a\" type=\"subroutine\" args=\"()\" brief=\" A. \"\n"},
      // an interface body, a subprogram and a type left open by the end of
      // what holds them
      {"module m\ninterface\nsubroutine cb(x)\nreal :: x\nend interface\ncontains\nsubroutine s()\nend subroutine\n"
       "end module m\n",
       "a.f90:3: Warning: the subroutine 'cb' begun here has no end; it is closed at line 5\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\"\n  CLASS name=\"m::cb\" type=\"\" args=\"\" brief=\"\"\n"
       "    FUNCTION name=\"cb\" type=\"subroutine\" args=\"(x)\" brief=\"\"\n"
       "  FUNCTION name=\"s\" type=\"subroutine\" args=\"()\" brief=\"\"\n"},
      {"module m\ncontains\nsubroutine s()\nif (.true.) then\nend module m\nmodule n\ninteger :: j\nend module n\n",
       "a.f90:3: Warning: the subroutine 's' begun here has no end; it is closed at line 5\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\"\n  FUNCTION name=\"s\" type=\"subroutine\" args=\"()\" brief=\"\"\n"
       "CLASS name=\"n\" type=\"program\" args=\"\" brief=\"\"\n  VARIABLE name=\"j\" type=\"integer\" args=\"\" brief=\"\"\n"},
      {"module m\ntype t\ninteger :: c\nend module m\nmodule n\nend module n\n",
       "a.f90:2: Warning: the type 't' begun here has no end; it is closed at line 4\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\"\n  CLASS name=\"m::t\" type=\"\" args=\"\" brief=\"\"\n"
       "    VARIABLE name=\"c\" type=\"integer\" args=\"\" brief=\"\"\nCLASS name=\"n\" type=\"program\" args=\"\" brief=\"\"\n"},
      // the block in a subroutine ends there, not the subroutine; an end
      // of what is not open is skipped
      {"subroutine s(f)\ninterface\nfunction f(x)\nreal :: x\nend function\nreal :: y\nend interface g\n"
       "end subroutine s\nsubroutine t()\nend subroutine t\n",
       "a.f90:2: Warning: the interface block begun here has no end; it is closed at line 6\n"
       "a.f90:7: Warning: this end statement closes no open unit; it is skipped\n",
       "FUNCTION name=\"s\" type=\"subroutine\" args=\"(f)\" brief=\"\"\nFUNCTION name=\"t\" type=\"subroutine\" args=\"()\" brief=\"\"\n"},
      // a name a fypp template makes is one name
      {"#:include \"common.fypp\"\nmodule m\ncontains\n  #:for k in KINDS\n  subroutine s_${k}$(x)\n"
       "  end subroutine s_${k}$\n  #:endfor\nend module m\n",
       "", "CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\"\n  FUNCTION name=\"s_${k}$\" type=\"subroutine\" args=\"(x)\" brief=\"\"\n"},
      {"#:include \"common.fypp\"\nmodule m\ncontains\n  #:for k in KINDS\n  subroutine s_${k}$(x)\n  #:endfor\n",
       "a.f90:5: Warning: the subroutine 's_${k}$' begun here has no end; the file holds directives of another "
       "preprocessor ('#:for k in KINDS' at line 4); it is closed at the end of the file\n"
       "a.f90:2: Warning: the module 'm' begun here has no end; it is closed at the end of the file\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\"\n  FUNCTION name=\"s_${k}$\" type=\"subroutine\" args=\"(x)\" brief=\"\"\n"},
  };
  // The second file that is read after each faulty one. It has an access list, a contains and a
  // function, so that a scope, a default or a pending attribute left over from the first file
  // would change its tree.
  const char *next = "module n\npublic :: f\ncontains\nfunction f(x)\nreal :: x\nend function\nend module\n";
  // The yardstick: the tree of the second file when nothing was read before it in the same
  // scanner. Comparing with this value, not with a literal, keeps the check to the one question of
  // what carries over.
  const std::string alone = fscan("b.f90", next);
  for (const auto &c : cases)
  {
    TempDir dir;
    std::unique_ptr<Entry> root(new Entry);
    // The same scanner object reads both files below. A fresh one for the second file would hide
    // state kept in the object.
    FortranLanguageScanner scanner;
    QStrList files;
    std::string a = dir.write("a.f90", c.text);
    std::string b = dir.write("b.f90", next);
    std::string log = dir.path() + "/warnings.log";
    Config_getString("WARN_LOGFILE") = log.c_str();
    Config::optionsChanged();
    initWarningFormat();
    scanner.parseInput(a.c_str(), c.text, root.get(), FALSE, files);
    // Reset before the log is read and before the second file is parsed, so the log holds the
    // warnings of the first file alone.
    resetWarningState();
    Config_getString("WARN_LOGFILE") = "";
    Config::optionsChanged();
    std::ifstream in(log);
    std::stringstream ss;
    ss << in.rdbuf();
    // Messages begin with the full path of the file. Taking the temporary directory out leaves
    // "a.f90:1: ...", which is the same in every run and can stand in the table.
    QCString report = substitute(ss.str().c_str(), (dir.path() + "/").c_str(), "");
    // The isEmpty test covers the rows without a warning: data() may then be a null pointer, from
    // which a std::string must not be built.
    EXPECT_EQ(std::string(c.report), std::string(report.isEmpty() ? "" : report.data())) << c.text;
    std::string tree;
    scanner_support::printTree(root.get(), {"brief"}, dir.path() + "/", 0, tree);
    // The first line printed is that of the root entry, which the expected trees leave out. Should
    // there be no newline at all, find gives npos and npos + 1 wraps to 0, so the whole text is
    // compared and shown.
    EXPECT_EQ(c.tree, tree.substr(tree.find('\n') + 1)) << c.text;
    // A new root keeps the entries of the second file apart from those of the first, so the whole
    // tree can be compared with the yardstick.
    std::unique_ptr<Entry> root2(new Entry);
    scanner.parseInput(b.c_str(), next, root2.get(), FALSE, files);
    tree.clear();
    scanner_support::printTree(root2.get(), {}, dir.path() + "/", 0, tree);
    EXPECT_EQ(alone, tree.substr(tree.find('\n') + 1)) << c.text;
  }
}

// A comment behind an entity that the comment-block scanner ends early
// (here by closing a member group) continues in a fresh entry: the entity,
// already in the tree, is not added a second time.
TEST_F(FortranScannerTest, BehindCommentThatAsksForANewEntry)
{
  // The C++ literal holds \} for the scanner, the command that closes a member group, in the
  // middle of the comment behind v. The tree has to list v once and then w; a second line for v
  // would mean that the fresh entry had been filed as the entity again.
  EXPECT_EQ("CLASS name=\"m\" type=\"program\" args=\"\"\n"
            "  VARIABLE name=\"v\" type=\"integer\" args=\"\"\n"
            "  VARIABLE name=\"w\" type=\"integer\" args=\"\"\n",
            fscan("a.f90", "module m\ninteger :: v !< a \\} b\ninteger :: w\nend module\n"));
}

// The idioms of modern libraries: a type's constructors in a generic
// interface of its name, operators and assignments in access statements,
// binding lists, enumerations, parameterized types and the comments around
// statements that document nothing.
TEST_F(FortranScannerTest, ModernIdioms)
{
  // In the first row the type has already taken the class name shapes::circle, so the interface
  // becomes a FUNCTION whose args list its procedures, and "other", which has a body nowhere else,
  // is added to the module. In the second, neither "Naming helpers" nor "Operators." may slide
  // down to t, k or g. In the third, "two" goes to b, the last name on its line. In the fourth,
  // the comment in the abstract interface serves both the class cb and its procedure.
  static const Case cases[] = {
      {"a generic interface named like its type is a member of the module",
       "module shapes\n!> A circle.\ntype :: circle\n  real :: r\nend type circle\n!> Makes a circle.\n"
       "interface circle\n  module procedure new_circle\n  function other(x)\n  end function\nend interface\n"
       "contains\n!> The constructor.\nfunction new_circle(r) result(c)\nreal, intent(in) :: r\ntype(circle) :: c\n"
       "end function\nend module shapes\n",
       "CLASS name=\"shapes\" type=\"program\" args=\"\" brief=\"\"\n"
       "  CLASS name=\"shapes::circle\" type=\"\" args=\"\" brief=\" A circle. \"\n"
       "    VARIABLE name=\"r\" type=\"real\" args=\"\" brief=\"\"\n"
       "  FUNCTION name=\"circle\" type=\"generic\" args=\" => new_circle, other\" brief=\" Makes a circle. \"\n"
       "  FUNCTION name=\"new_circle\" type=\"type(circle) function\" args=\"(r)\" brief=\" The constructor. \"\n"
       "  FUNCTION name=\"other\" type=\"function\" args=\"(x)\" brief=\"\"\n"},
      {"a comment on an access statement documents nothing after it",
       "module m\nprivate\n!> Naming helpers\npublic :: g, h\n!> A type.\ntype, public :: t\nend type\n"
       "!> Operators.\npublic :: operator(+)\ninteger :: k\ncontains\nsubroutine g()\nend subroutine\n"
       "subroutine h()\nend subroutine\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\"\n"
       "  CLASS name=\"m::t\" type=\"\" args=\"\" brief=\" A type. \"\n"
       "  VARIABLE name=\"k\" type=\"integer\" args=\"\" brief=\"\"\n"
       "  FUNCTION name=\"g\" type=\"subroutine, public\" args=\"()\" brief=\"\"\n"
       "  FUNCTION name=\"h\" type=\"subroutine, public\" args=\"()\" brief=\"\"\n"},
      {"binding lists, operator bindings and blank and comment lines in a statement",
       "module m\ntype :: pt\ncontains\n  procedure :: p1, p2\n  procedure :: a => impl_a, b => impl_b !< two\n"
       "  generic :: operator(.in.) => contains_pt\n  generic :: g2 => p1, &\n\n      p2\n"
       "  generic :: g3 => p1, &\n  ! the second\n      p2\n  final :: f1, f2\nend type\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\"\n"
       "  CLASS name=\"m::pt\" type=\"\" args=\"\" brief=\"\"\n"
       "    FUNCTION name=\"p1\" type=\"procedure\" args=\"\" brief=\"\"\n"
       "    FUNCTION name=\"p2\" type=\"procedure\" args=\"\" brief=\"\"\n"
       "    FUNCTION name=\"a\" type=\"procedure\" args=\" => impl_a\" brief=\"\"\n"
       "    FUNCTION name=\"b\" type=\"procedure\" args=\" => impl_b\" brief=\" two \"\n"
       "    FUNCTION name=\"operator(.in.)\" type=\"generic\" args=\" => contains_pt\" brief=\"\"\n"
       "    FUNCTION name=\"g2\" type=\"generic\" args=\" => p1, p2\" brief=\"\"\n"
       "    FUNCTION name=\"g3\" type=\"generic\" args=\" => p1, p2\" brief=\"\"\n"
       "    FUNCTION name=\"f1\" type=\"final\" args=\"\" brief=\"\"\n"
       "    FUNCTION name=\"f2\" type=\"final\" args=\"\" brief=\"\"\n"},
      {"a parameterized type's parameters and an abstract interface's procedure",
       "module m\n!> A matrix.\ntype :: matrix(k, n)\n  integer, kind :: k = 4\n  integer, len :: n\n"
       "  real(k) :: v( n + 1 )\nend type\nabstract interface\n  !> A callback.\n  subroutine cb(n)\n"
       "  end subroutine\nend interface\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\"\n"
       "  CLASS name=\"m::matrix\" type=\"\" args=\"\" brief=\" A matrix. \"\n"
       "    VARIABLE name=\"k\" type=\"integer, kind\" args=\"\" brief=\"\"\n"
       "    VARIABLE name=\"n\" type=\"integer, len\" args=\"\" brief=\"\"\n"
       "    VARIABLE name=\"v\" type=\"real(k), dimension(n+1)\" args=\"\" brief=\"\"\n"
       "  CLASS name=\"m::cb\" type=\"abstract\" args=\"\" brief=\" A callback. \"\n"
       "    FUNCTION name=\"cb\" type=\"subroutine\" args=\"(n)\" brief=\" A callback. \"\n"},
      {"a main program's types are its own",
       "program p\n!> Local.\ntype :: t\n  integer :: a\nend type\ntype(t) :: v\nend program\n"
       "module m\n!> Shared.\ntype :: t\nend type\nend module\n",
       "FUNCTION name=\"p\" type=\"program\" args=\"\" brief=\"\"\n"
       "CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\"\n"
       "  CLASS name=\"m::t\" type=\"\" args=\"\" brief=\" Shared. \"\n"},
  };
  runCases(std::begin(cases), std::end(cases), {"brief"});
}

// Access statements naming operators and assignments reach the generic
// interfaces of those names.
TEST_F(FortranScannerTest, AccessStatementsNameOperators)
{
  // The names are compared without the blanks inside the parentheses, so "operator( == )" reaches
  // the interface written operator(==). The procedure c belongs to two interfaces and takes the
  // access of each: Public below operator(.in.), Private below operator(+), which no statement
  // lists. The module does not define c, e or a, so their type and args stay empty. The listed
  // name f belongs to nothing in the module and makes no entry.
  static const Case cases[] = {
      {"operators and assignment listed after private",
       "module m\nprivate\npublic :: operator(.in.), f\npublic :: operator( == )\npublic :: assignment(=)\n"
       "interface operator(.in.)\n  module procedure c\nend interface\ninterface operator(==)\n"
       "  module procedure e\nend interface\ninterface assignment(=)\n  module procedure a\nend interface\n"
       "interface operator(+)\n  module procedure c\nend interface\nend module\n",
       "CLASS name=\"m\" type=\"program\" args=\"\" prot=Public\n"
       "  CLASS name=\"m::operator(.in.)\" type=\"generic\" args=\"\" prot=Public\n"
       "    FUNCTION name=\"c\" type=\"\" args=\"\" prot=Public\n"
       "  CLASS name=\"m::operator(==)\" type=\"generic\" args=\"\" prot=Public\n"
       "    FUNCTION name=\"e\" type=\"\" args=\"\" prot=Public\n"
       "  CLASS name=\"m::assignment(=)\" type=\"generic\" args=\"\" prot=Public\n"
       "    FUNCTION name=\"a\" type=\"\" args=\"\" prot=Public\n"
       "  CLASS name=\"m::operator(+)\" type=\"generic\" args=\"\" prot=Private\n"
       "    FUNCTION name=\"c\" type=\"\" args=\"\" prot=Private\n"},
  };
  runCases(std::begin(cases), std::end(cases), {"prot"});
}

// An enumeration of a module: its comment, its enumerators with their
// values and comments, also as names of the module; the declaration after
// it keeps its own comment.
TEST_F(FortranScannerTest, Enumerations)
{
  // The source mixes the forms an enumerator can take: with and without the double colon, with and
  // without a value, several in one statement, and with its comment behind it or above it. The
  // last declaration has a comment right after the end of the enumeration, which must go to color
  // and not to cyan or the enumeration.
  const char *text = "module m\nprivate\npublic :: red\n!> Colours.\nenum, bind(c)\n  enumerator :: red = 1 !< the red\n"
                     "  !> the green\n  enumerator green\n  enumerator :: blue, cyan = 5\nend enum\n"
                     "!> colour kind\ninteger, parameter :: color = kind(red)\nend module\n";
  // Each enumerator is expected twice, below the ENUM and as a variable of the module. The
  // statement "public :: red" reaches the module's copy alone, so the red below the ENUM is still
  // Private. An enumeration without a name gets a made-up, numbered one; the number is replaced
  // before the comparison so that the test does not depend on it. The value "= 1 " keeps the blank
  // that stood before its comment.
  EXPECT_EQ("CLASS name=\"m\" type=\"program\" args=\"\" brief=\"\" init=\"\" prot=Public\n"
            "  ENUM name=\"@N\" type=\"enum\" args=\"\" brief=\" Colours. \" init=\"\" prot=Public\n"
            "    VARIABLE name=\"red\" type=\"@\" args=\"\" brief=\" the red \" init=\"= 1 \" prot=Private\n"
            "    VARIABLE name=\"green\" type=\"@\" args=\"\" brief=\" the green \" init=\"\" prot=Private\n"
            "    VARIABLE name=\"blue\" type=\"@\" args=\"\" brief=\"\" init=\"\" prot=Private\n"
            "    VARIABLE name=\"cyan\" type=\"@\" args=\"\" brief=\"\" init=\"= 5\" prot=Private\n"
            "  VARIABLE name=\"red\" type=\"@\" args=\"\" brief=\" the red \" init=\"= 1 \" prot=Public\n"
            "  VARIABLE name=\"green\" type=\"@\" args=\"\" brief=\" the green \" init=\"\" prot=Private\n"
            "  VARIABLE name=\"blue\" type=\"@\" args=\"\" brief=\"\" init=\"\" prot=Private\n"
            "  VARIABLE name=\"cyan\" type=\"@\" args=\"\" brief=\"\" init=\"= 5\" prot=Private\n"
            "  VARIABLE name=\"color\" type=\"integer, parameter\" args=\"\" brief=\" colour kind \" init=\"= kind(red)\" "
            "prot=Private\n",
            scanner_support::withoutMadeUpNumbers(fscan("a.f90", text, {"brief", "init", "prot"})));
  // In a subprogram the enumerators are local names.
  EXPECT_EQ("FUNCTION name=\"s\" type=\"subroutine\" args=\"()\"\n",
            fscan("a.f90", "subroutine s()\nenum, bind(c)\nenumerator :: a\nend enum\nend subroutine\n"));
}

// The extension names the source form where compilers take it from there;
// the text decides for the others. A labelled END closes its unit.
TEST_F(FortranScannerTest, SourceFormAndLabelledEnd)
{
  // Free form indented like fixed form, with one line a column less.
  const char *indented = "      module m\n      type t\n        integer :: k\n     end type\n      end module m\n";
  // The tree for the free-form reading. It serves for the three calls that must read the text so
  // and for the one that must not, which makes the file name and the mapping the only things that
  // differ between them.
  const char *tree = "CLASS name=\"m\" type=\"program\" args=\"\"\n  CLASS name=\"m::t\" type=\"\" args=\"\"\n"
                     "    VARIABLE name=\"k\" type=\"integer\" args=\"\"\n";
  // The word module starts in column 7, which by the text alone would pass for fixed form, so
  // these two calls show that the extension is asked first. The second one has a capital F, which
  // must not matter for the form.
  EXPECT_EQ(tree, fscan("a.f90", indented));
  EXPECT_EQ(tree, fscan("a.F03", indented));
  // Guessed from the text for an extension that names no form: read as
  // fixed form, the line a column less continues the one before.
  EXPECT_NE(tree, fscan("a.inc", indented));
  // A fixed-form file that starts like free form, with a comment line in a
  // statement and a labelled END.
  const char *fixed = "      character c\n      end\n      subroutine t(n,\nC     the second\n     &  m)\n      integer n, m, i\n"
                      "      do 120 i=1,n\n  120 continue\n  130 end\n";
  // Here the text would mislead in the other direction, as "character" from column 7 is not taken
  // as a sign of fixed form; the extension .f has to decide. The first two lines are a main
  // program without a name. The comment line inside the head of t is passed over on the way to
  // "m)", and "130 end" closes t in spite of its label.
  EXPECT_EQ("FUNCTION name=\"__a.f__\" type=\"program\" args=\"\"\n"
            "FUNCTION name=\"t\" type=\"subroutine\" args=\"(n, m)\"\n",
            fscan("a.f", fixed));
  // Free form named by the mapping.
  EXPECT_TRUE(updateLanguageMapping("inc", "FortranFree"));
  // The same name and text as in the call that had to differ above; the mapping made just before
  // is the only change.
  EXPECT_EQ(tree, fscan("a.inc", indented));
  // A mapping also overrides an extension that has a form of its own. The language name is given
  // in lower case here and in mixed case above, and a.F90 is found under f90, so neither spelling
  // depends on case.
  EXPECT_TRUE(updateLanguageMapping("f90", "fortranfixed"));
  EXPECT_EQ(FortranFormat_Fixed, fortranFormatOfFile("dir.x/a.F90"));
  // The dot belongs to the directory and the file has no extension, so the mapping of f90 must not
  // apply.
  EXPECT_EQ(FortranFormat_Unknown, fortranFormatOfFile("dir.f90/a"));
  // This has to come before the next scan: with f90 still mapped to fixed form, the free-form text
  // below, which starts in column 1, would be misread, as would the files of later tests.
  resetUtilState();
  // A labelled END in free form.
  EXPECT_EQ("FUNCTION name=\"s\" type=\"subroutine\" args=\"()\"\nFUNCTION name=\"u\" type=\"subroutine\" args=\"()\"\n",
            fscan("a.f90", "subroutine s()\n10 end subroutine s\nsubroutine u()\nend\n"));
}

// A procedure of a generic interface completed from the module takes the
// place of its documentation too, so that what is said about that text
// names its file and line.
TEST_F(FortranScannerTest, ModuleProcedureKeepsTheDocumentationsPlace)
{
  TempDir dir;
  const char *text = "module m\ninterface g\n  module procedure s\nend interface\ncontains\n!> Does it.\nsubroutine s(a)\n"
                     "end subroutine\nend module\n";
  std::string path = dir.write("a.f90", text);
  std::unique_ptr<Entry> root = parseFortran(path, text);
  // Points into the tree that root owns, so it can be used as long as root lives. It stays null if
  // the loop finds no entry m.
  const Entry *procedure = 0;
  QListIterator<Entry> it(*root->children());
  for (const Entry *e; (e = it.current()); ++it)
  {
    if (e->name != "m") continue;
    // Counts on the interface being the first child of the module, which holds because nothing is
    // declared before it in the text.
    const Entry *g = e->children()->getFirst();
    // An assertion that leaves the test, since the next line would otherwise follow pointers that
    // may be null.
    ASSERT_TRUE(g && g->name == "m::g" && g->children() && !g->children()->isEmpty());
    procedure = g->children()->getFirst();
  }
  ASSERT_TRUE(procedure);
  EXPECT_EQ(path, std::string(procedure->briefFile.isEmpty() ? "" : procedure->briefFile.data()));
  EXPECT_EQ(6, procedure->briefLine);
}
