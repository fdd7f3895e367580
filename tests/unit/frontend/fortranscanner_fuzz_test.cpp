// Damaged and cut-short sources through the Fortran scanner, one after
// another: every tree is well formed, and the file read next gives the tree
// it gives alone.
#include "frontend/fortranscanner_support.h"
#include "testsupport/mutate.h"

namespace
{

// Runs cut-short and mutated copies of three Fortran sources through a scanner, then a fixed probe
// source through the same scanner object. checkInput walks the parent links of the first tree and
// compares the printed second tree with a reference that fscan makes with a scanner of its own.
// That reference is built on first use and shared by both tests.
const struct
{
  const char *fileName;
  const char *text;
} kSeeds[] = {
    {"a.f90",
     "!> Geometry.\nmodule geo\n  use m, only: a, b\n  private\n  public :: area\n"
     "  integer, parameter :: n = 10, k(2) = (/ 1, 2 /) !< sizes\n"
     "  interface swap\n    module procedure swap_int, swap_real\n  end interface\n"
     "  abstract interface\n    subroutine cb(x) ; real :: x\n    end subroutine\n  end interface\n"
     "  type, extends(shape), public :: circle\n    type(node), pointer :: next => null()\n"
     "  contains\n    procedure(iface), pass(self), public :: p => q\n  end type circle\n"
     "contains\n  !> The area.\n  !! More.\n  real function area(r) result(s)\n"
     "    real, intent(in) :: r !< [in] radius\n    s = 'a;b' // \"!\" ; call f(r, &\n      & r)\n"
     "  end function area\n  subroutine swap_int(a, b)\n    interface\n      function g(x)\n      end function\n"
     "    end interface\n  end subroutine\nend module geo\n"},
    {"b.f", "C     Fixed form\n      SUBROUTINE OLD(A, B)\n      INTEGER A,\n     1   B ! note\n"
            "* another comment\n      A = B\n      END\n      PROGRAM P\n      CALL OLD(1, 2)\n      END\n"},
    {"c.f90", "use m\ninteger :: x = [1, (2), 3]\ntype t\nend type\nblock data bd\nend block data\nend\n"},
};

class FortranScannerFuzz : public FortranScannerTest
{
protected:
  void SetUp() override
  {
    FortranScannerTest::SetUp();
    Config_getBool("WARNINGS") = FALSE;
    // The base SetUp made its own call before WARNINGS was changed, so this change needs another.
    Config::optionsChanged();
  }

  static void checkShape(const Entry *e, const std::string &input)
  {
    // A leaf may have a null child list, which must not be dereferenced below.
    if (!e->children()) return;
    QListIterator<Entry> it(*e->children());
    for (const Entry *c; (c = it.current()); ++it)
    {
      // A failed ASSERT leaves only this call: the levels above go on, and checkInput still parses
      // the probe.
      ASSERT_EQ(c->parent(), e) << input;
      checkShape(c, input);
    }
  }

  // `text`, then a sound file through the same scanner.
  void checkInput(const std::string &fileName, const std::string &text)
  {
    static const char *probe =
        "module p\npublic :: f\ninteger :: v = 1\ncontains\nfunction f(x)\nreal, intent(in) :: x\n"
        "end function\nend module\n";
    TempDir dir;
    std::string a = dir.write(fileName, text);
    std::string b = dir.write("probe.f90", probe);
    // Both parses must share this object, or state left by the damaged text could not show up in
    // the probe's tree.
    FortranLanguageScanner scanner;
    QStrList files;
    std::unique_ptr<Entry> root(new Entry);
    testing::internal::CaptureStderr();
    scanner.parseInput(a.c_str(), text.c_str(), root.get(), FALSE, files);
    testing::internal::GetCapturedStderr();
    checkShape(root.get(), text);
    std::unique_ptr<Entry> root2(new Entry);
    scanner.parseInput(b.c_str(), probe, root2.get(), FALSE, files);
    std::string tree;
    scanner_support::printTree(root2.get(), {"init", "prot"}, dir.path() + "/", 0, tree);
    if (expected().empty()) expected() = fscan("probe.f90", probe, {"init", "prot"});
    // fscan has already cut the leading SOURCE line, so the first line goes here too. Without a
    // newline, npos + 1 wraps to 0 and the whole text is compared.
    ASSERT_EQ(expected(), tree.substr(tree.find('\n') + 1)) << text;
  }

  static std::string &expected()
  {
    // Static because each test gets a new fixture object.
    static std::string s;
    return s;
  }
};

TEST_F(FortranScannerFuzz, TruncatedTextsLeaveNothingBehind)
{
  for (const auto &seed : kSeeds)
  {
    for (const std::string &t : truncations(seed.text, 5))
    {
      checkInput(seed.fileName, t);
      // The ASSERT in checkInput returns only from there, so the loop has to stop itself.
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(FortranScannerFuzz, MutatedTextsLeaveNothingBehind)
{
  Mutator syntax(45);
  // Quotes, "!", "&" and ";" can open or close strings, comments, continuations and statements in
  // the wrong place.
  syntax.alphabet("()[]/;:,=*&\"'!<>%\n\t eE0aZ_");
  Mutator anyByte(4545);
  for (const auto &seed : kSeeds)
  {
    for (const std::string &t : syntax.copies(seed.text, 60))
    {
      checkInput(seed.fileName, t);
      if (HasFatalFailure()) return;
    }
    for (const std::string &t : anyByte.copies(seed.text, 20))
    {
      checkInput(seed.fileName, t);
      if (HasFatalFailure()) return;
    }
  }
}

} // namespace
