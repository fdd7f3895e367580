// Damaged and cut-short sources through the C-family scanner: every input
// must give a well-formed tree, the same one each time it is read.
#include "frontend/scanner_support.h"
#include "testsupport/mutate.h"

namespace
{

// Runs seed sources, cut or mutated copies of them, and random strings through the scanner. The
// three tests differ only in how they make their texts. Each hands a file name and a text to
// checkInput, which parses the pair twice, checks the parent links of the first tree and compares
// printed forms of both. The fixture prepares the configuration before each test, and the tests
// stop at the first text that fails fatally.
const struct
{
  // The text is written to disk under this name, so its extension is the one the scanner sees for
  // that language.
  const char *fileName;
  const char *text;
} kSeeds[] = {
    {"a.cpp", "// c \\\n x\n/* a /* b */\nnamespace N { class A : public B<int> { public: int *p, q; unsigned : 3;\n"
              "  virtual void f(int a = 1) const = 0; signals: void s(); private: int m[2][3]; };\n"
              "  template<class T> struct S { T t; } s1, *s2; }\nstatic ::g; inline ::h;\n"
              "#define M(x) \"x\" \\\n  y\nextern \"C\" { int c; }\nint v = { 1, \"}\", '}' };\n"
              "void g() { if (a) { \"}\"; } } //!< doc\nenum E : int { e1 = 2, e2 };\n"},
    // Literals inside template arguments, cut anywhere.
    {"a.cpp",
     "template<> class T<'>'> { void m(); };\nclass W : public Box<')'>, Str<\"(\\\"<\"> {};\n"
     "typedef Box<'\\''> Q;\nstruct R : Str<u8R\"x(>)\")x\"> {};\ntemplate<> void g<'<'>(Box<'>'> b = Box<'>'>());\n"},
    {"a.cs", "[Attr(\"]\")] public class C { public int P { get; set; } internal static int x;\n"
             "  event EventHandler E; public int this[int i] { get { return 0; } } }\n"},
    {"A.java", "package p;\nimport a.b.*;\n@Ann(1) public class J<T> implements I { public static int x;\n"
               "  public <U extends List<T>> U f() throws E { return null; } }\n"},
    // Records, sealed classes and annotated enum constants.
    {"B.java", "record R<T>(@A(\"(\") T a, Map<K, V> b, int... c) implements I { R { } int f() { return 0; } }\n"
               "sealed class S extends B permits X, Y { void m() {} }\nnon-sealed class X extends S {}\n"
               "enum E { /** a. */ @A(v = {\"a\", ';'}) A(1), @q.B C { int g() { return 1; } }; E(int x) {} E() {} }\n"},
    {"a.php", "<html><?php\nnamespace N;\nuse A\\B as C;\nclass P { var $a, $b; # c }\n"
              "  function f($x = 'a}') { echo \"}\"; } }\ndefine(\"K\", 1);\n?>tail"},
    {"a.m",
     "@interface A : NSObject <P> { @protected int i; }\n- (int)f:(int)x y:(id)z;\n@property(nonatomic) int n;\n@end\n"},
    {"a.idl",
     "module M { interface I { [propget] HRESULT p([out] long *v); }; union U switch (long) { case 1: long a; }; };\n"},
};

class ScannerFuzz : public ScannerTest
{
protected:
  void SetUp() override
  {
    // Must come first: the base version discards and rebuilds the configuration, which would lose
    // the options set below.
    ScannerTest::SetUp();
    Config_getBool("QUIET") = TRUE;
    Config_getBool("WARNINGS") = FALSE;
    // The base class made this call before the two options changed, so it is repeated for the new
    // values.
    Config::optionsChanged();
  }

  // Children point back at their parent, and a file entry can only be the
  // first child of the root.
  static void checkShape(const Entry *e, bool isRoot, const std::string &input)
  {
    // A leaf may have a null child list, which ends the recursion.
    if (!e->children()) return;
    QListIterator<Entry> it(*e->children());
    bool first = true;
    for (const Entry *c; (c = it.current()); ++it, first = false)
    {
      ASSERT_EQ(c->parent(), e) << input;
      // With children SOURCE, CLASS the check passes; with CLASS, SOURCE it fails, since first is
      // already false at the second child.
      if (c->section & Entry::FILE_MASK)
      {
        ASSERT_TRUE(isRoot && first) << input;
      }
      // Passing false makes a file entry below the top level fail even when it is a first child.
      checkShape(c, false, input);
    }
  }

  void checkInput(const std::string &fileName, const std::string &text)
  {
    // One directory serves both parses, so the path is the same each time, and it must outlive
    // them because the file is opened by name.
    TempDir dir;
    std::unique_ptr<Entry> root = parse(fileName, text, dir);
    checkShape(root.get(), true, text);
    std::string once;
    // Both field names must be keys of fieldPrinters; an unknown one prints "?" in both trees and
    // compares nothing.
    scanner_support::printTree(root.get(), {"bitfields", "init"}, dir.path() + "/", 0, once);
    // The second parse runs with whatever run-wide state the first left behind, as the registries
    // are cleared only in TearDown. The first tree is freed here, so the comparison works on the
    // printed strings.
    root = parse(fileName, text, dir);
    std::string twice;
    scanner_support::printTree(root.get(), {"bitfields", "init"}, dir.path() + "/", 0, twice);
    // Counters for invented names keep running between parses, so "@3" in one tree and "@5" in the
    // other both become "@N" before comparing.
    ASSERT_EQ(scanner_support::withoutMadeUpNumbers(once), scanner_support::withoutMadeUpNumbers(twice)) << text;
  }
};

TEST_F(ScannerFuzz, TruncatedTextsGiveWellFormedTrees)
{
  for (const auto &seed : kSeeds)
  {
    for (const std::string &t : truncations(seed.text, 7))
    {
      checkInput(seed.fileName, t);
      // A fatal assertion returns only from the helper it stands in, so the test has to ask for
      // the failure and leave by itself.
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(ScannerFuzz, MutatedTextsGiveWellFormedTrees)
{
  Mutator syntax(21);
  syntax.alphabet("{}()[]<>;:,=*&\"'#/\\@$!~ \n\taZ0");
  Mutator anyByte(2121);
  for (const auto &seed : kSeeds)
  {
    for (const std::string &t : syntax.copies(seed.text, 25))
    {
      checkInput(seed.fileName, t);
      if (HasFatalFailure()) return;
    }
    for (const std::string &t : anyByte.copies(seed.text, 10))
    {
      checkInput(seed.fileName, t);
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(ScannerFuzz, RandomTextsGiveWellFormedTrees)
{
  Rng rng(4242);
  const std::string alphabet = "{}()[]<>;:,=*&\"'#/\\@$!~ \n\tabcxyz019_";
  const char *const names[] = {"r.cpp", "r.cs", "R.java", "r.php", "r.m", "r.idl", "r.d", "r.js"};
  for (int i = 0; i < 80; i++)
  {
    std::string t;
    size_t n = rng.below(300);
    // The first choice is taken for i = 3, 7, 11 and so on; as 8 is a multiple of 4, those texts
    // always go to r.php and r.js.
    for (size_t k = 0; k < n; k++) t += rng.from(i % 4 == 3 ? std::string() : alphabet);
    // Eighty rounds over eight names give each name ten texts.
    checkInput(names[i % 8], t);
    if (HasFatalFailure()) return;
  }
}

} // namespace
