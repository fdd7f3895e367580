// The Tcl front end: words, list splitting, command dispatch, the entries
// of the declaring commands and the documentation comments, through
// TclLanguageScanner::parseInput.
#include "frontend/tclscanner.h"

#include <cctype>
#include <random>

#include "config/message.h"
#include "frontend/scanner_support.h"

namespace
{

// Runs small Tcl texts through TclLanguageScanner::parseInput and compares the printed entry tree,
// the recorded arguments and the warnings with what is expected. The helper tcl() does the whole
// round: it writes the text to a temporary file, parses it under a fresh root, prints the tree and
// leaves the warnings and the arguments in the fixture for the test to look at. Tables of cases
// share one test body that goes through this helper, while checks needing configuration, live
// entries or generated texts have tests of their own. List splitting and keyword lookup are called
// directly, without a scanner. The warning format has to be set up before a parse, since tests
// compare whole warning lines.
class TclScannerTest : public ScannerTest
{
protected:
  void SetUp() override
  {
    // The base fixture is set up first and the warning format after it; TearDown undoes the two in
    // the opposite order.
    ScannerTest::SetUp();
    initWarningFormat();
  }
  void TearDown() override
  {
    resetWarningState();
    ScannerTest::TearDown();
  }

  // The tree of `text` parsed as a.tcl; the scanner's warnings go to
  // `printed`.
  std::string tcl(const std::string &text, const std::vector<std::string> &fields = {})
  {
    // Directory, root entry and scanner are local, so each call starts without entries from the
    // one before, and no entry may be used after the call returns. A test that needs live entries
    // has to parse by itself, as DefaultsAndBasesAreRecorded does.
    TempDir dir;
    std::string path = dir.write("a.tcl", text);
    Entry root;
    TclLanguageScanner scanner;
    QStrList files;
    // The capture encloses just the parse, so what printTree may write is not mixed into printed.
    // GoogleTest allows one stderr capture at a time, so this helper must not be called while a
    // test is capturing stderr itself.
    testing::internal::CaptureStderr();
    scanner.parseInput(path.c_str(), text.c_str(), &root, FALSE, files);
    printed = testing::internal::GetCapturedStderr();
    std::string out;
    // The directory is handed over with its slash so that it can be left out of names: the
    // temporary path differs between runs, while the expected trees say plain a.tcl.
    scanner_support::printTree(&root, fields, dir.path() + "/", 0, out);
    // collectArgs only appends, so without this the arguments of an earlier call would still be in
    // front.
    lastArgs.clear();
    collectArgs(&root);
    return out;
  }

  // "name:default" of every argument of every function, in tree order.
  void collectArgs(const Entry *e)
  {
    // An entry that is no function, or has no argument list, adds nothing itself, but its children
    // are still visited below. For proc f {x {y 2} {z {}}} {} the result is "x:;y:2;z: ;".
    if (e->section == Entry::FUNCTION_SEC && e->argList)
    {
      // The iterator's current() is null past the last element, which ends the loop.
      QListIterator<Argument> it(*e->argList);
      // A string that was never set gives a null data() pointer, and building a std::string from
      // null is undefined, so it is replaced by an empty text.
      for (Argument *a; (a = it.current()); ++it)
        lastArgs +=
            std::string(a->name.data() ? a->name.data() : "") + ":" + (a->defval.data() ? a->defval.data() : "") + ";";
    }
    // Each level of the recursion has its own iterator, so descending into a child does not move
    // the position in the parent's list.
    QListIterator<Entry> it(*e->children());
    for (const Entry *c; (c = it.current()); ++it) collectArgs(c);
  }

  // Searches depth first, testing an entry before its children, and returns the first match or 0.
  // The pointer belongs to the tree and is valid only as long as the root is.
  static const Entry *find(const Entry *e, const char *name)
  {
    if (e->name == name) return e;
    QListIterator<Entry> it(*e->children());
    for (const Entry *c; (c = it.current()); ++it)
      if (const Entry *f = find(c, name)) return f;
    return 0;
  }

  // What the scanner wrote to stderr during the latest tcl() call; each call replaces it, so check
  // it before parsing the next text.
  std::string printed;
  // Arguments found by the latest tcl() call, in the form collectArgs builds.
  std::string lastArgs;
};

// The two entries that come first when the text is not empty. Tests comparing a whole tree outside
// the tables put this in front; it fits only while the SOURCE entry has no children, as those
// would be printed between the two lines.
const char *const kHead = "SOURCE name=\"a.tcl\" type=\"\" args=\"\"\n"
                          "EMPTY name=\"\" type=\"\" args=\"\"\n";

// One row of a table: a script and the tree it has to give.
struct TclCase
{
  // Becomes the test's name through caseName, so it must be unique within its table even after
  // other characters have turned into underscores.
  const char *what;
  const char *text;
  // Further entry fields to print on each line after name, type and args; empty for just those
  // three.
  std::vector<std::string> fields;
  // Expected output of printTree. Text that starts with SOURCE is compared with the full tree,
  // other text with the tree less its first two lines.
  const char *tree;
};

// Joins the fixture with GoogleTest's parameter interface, so the table-driven test can use tcl()
// and printed.
class TclCases : public TclScannerTest, public ::testing::WithParamInterface<TclCase>
{
};

TEST_P(TclCases, GivesTree)
{
  const TclCase &c = GetParam();
  std::string tree = tcl(c.text, c.fields);
  // The file and global namespace entries lead every tree; a case shows
  // them only when it names them.
  if (strncmp(c.tree, "SOURCE", 6) != 0)
  {
    // Drops one line per pass, whatever that line is, so a case whose SOURCE entry has children
    // must spell out the full tree, as block_line_ending_the_file does. If there is no newline,
    // npos + 1 wraps to 0 and nothing is erased.
    for (int i = 0; i < 2; i++) tree.erase(0, tree.find('\n') + 1);
  }
  // The warnings are added to the failure message because a wrong tree often goes with a report
  // about the text.
  EXPECT_EQ(tree, c.tree) << c.what << "\nprinted: " << printed;
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so other characters
// are replaced.
std::string caseName(const ::testing::TestParamInfo<TclCase> &info)
{
  std::string n = info.param.what;
  // The loop variable is a reference, so the copy n is changed in place. The cast is needed
  // because isalnum is undefined for negative char values.
  for (char &ch : n)
    if (!isalnum((unsigned char)ch)) ch = '_';
  return n;
}

// Words: a variable's name is its second word, as the scanner read it.
const TclCase kWordCases[] = {
    {"quoted_part_then_text", "variable \"a b\"c\n", {}, "  VARIABLE name=\"\"a b\"c\" type=\"\" args=\"\"\n"},
    {"bracket_word_keeps_blanks",
     "variable [list a [b c] {d e}]\n",
     {},
     "  VARIABLE name=\"[list a [b c] {d e}]\" type=\"\" args=\"\"\n"},
    {"expansion_prefix", "variable {*}$args\n", {}, "  VARIABLE name=\"{*}$args\" type=\"\" args=\"\"\n"},
    {"continued_line_separates_words", "variable \\\n  x\n", {}, "  VARIABLE name=\"x\" type=\"\" args=\"\"\n"},
    {"continued_line_inside_braces", "variable {a\\\nb}\n", {}, "  VARIABLE name=\"{a\\\nb}\" type=\"\" args=\"\"\n"},
    {"brace_in_quotes_bracket_in_braces",
     "variable \"a{b\"\nvariable {c[d}\n",
     {},
     "  VARIABLE name=\"\"a{b\"\" type=\"\" args=\"\"\n"
     "  VARIABLE name=\"{c[d}\" type=\"\" args=\"\"\n"},
    {"no_final_newline", "variable x", {"line"}, "  VARIABLE name=\"x\" type=\"\" args=\"\" line=1\n"},
    {"escaped_backslash_starts_a_word",
     "variable \\\\\\[\nvariable y\n",
     {},
     "  VARIABLE name=\"\\\\\\[\" type=\"\" args=\"\"\n"
     "  VARIABLE name=\"y\" type=\"\" args=\"\"\n"},
    {"quote_inside_a_word_of_a_substitution",
     "variable [index $s+-\" 1]\nvariable y\n",
     {},
     "  VARIABLE name=\"[index $s+-\" 1]\" type=\"\" args=\"\"\n"
     "  VARIABLE name=\"y\" type=\"\" args=\"\"\n"},
    {"substitutions_run_together",
     "variable [a \"b\"][c {d e}]$f[g]\n",
     {},
     "  VARIABLE name=\"[a \"b\"][c {d e}]$f[g]\" type=\"\" args=\"\"\n"},
};
// The first of these rows runs as Words/TclCases.GivesTree/quoted_part_then_text. The names
// expected here keep the delimiters as written: braces, quotes and backslashes stay, and a
// backslash-newline inside braces stays too, whereas one between words merely separates them.
INSTANTIATE_TEST_SUITE_P(Words, TclCases, ::testing::ValuesIn(kWordCases), caseName);

// Which commands declare what.
const TclCase kCommandCases[] = {
    {"absolute_proc_command", "::proc a {} {}\n", {}, "  FUNCTION name=\"a\" type=\"\" args=\"\"\n"},
    {"proc_without_body", "proc a {x}\n", {}, "  FUNCTION name=\"a\" type=\"\" args=\"x \"\n"},
    {"ordinary_namespace_and_class_commands", "namespace current\noo::class new x\nset a 1\n", {}, ""},
    {"if_branches_are_scripts",
     "if {$a} then {proc p {} {}} elseif {$b} {proc q {} {}} else {proc r {} {}}\n",
     {},
     "  FUNCTION name=\"p\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"q\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"r\" type=\"\" args=\"\"\n"},
    {"loop_bodies_are_scripts",
     "for {set i 0} {$i < 1} {incr i} {proc fo {} {}}\nwhile 1 {proc w {} {}}\nforeach x $l {proc fe {} {}}\n",
     {},
     "  FUNCTION name=\"fo\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"w\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"fe\" type=\"\" args=\"\"\n"},
    {"variable_in_proc_is_ordinary", "proc f {} { variable x }\n", {}, "  FUNCTION name=\"f\" type=\"\" args=\"\"\n"},
    {"protection_prefixes",
     "itcl::class C {\n  private method m {} {}\n  method n {} {}\n  protected {\n    method o {} {}\n  }\n"
     "  method p {} {}\n}\n",
     {"prot"},
     "CLASS name=\"C\" type=\"\" args=\"\" prot=Public\n"
     "  FUNCTION name=\"m\" type=\"\" args=\"\" prot=Private\n"
     "  FUNCTION name=\"n\" type=\"\" args=\"\" prot=Public\n"
     "  FUNCTION name=\"o\" type=\"\" args=\"\" prot=Protected\n"
     "  FUNCTION name=\"p\" type=\"\" args=\"\" prot=Public\n"},
};
// In the protection case a prefix before a single command holds for that command alone and a
// braced block holds up to its closing brace, so n and p are Public again after the Private m and
// the Protected o. A variable command declares something at file level but not within a
// procedure's body.
INSTANTIATE_TEST_SUITE_P(Commands, TclCases, ::testing::ValuesIn(kCommandCases), caseName);

// What the declaring commands make and where it goes.
const TclCase kHandlerCases[] = {
    {"qualified_proc_makes_its_namespace",
     "proc ::a::b {x {y 2}} {}\n",
     {"nargs"},
     "NAMESPACE name=\"a\" type=\"\" args=\"\" nargs=0\n"
     "  FUNCTION name=\"b\" type=\"\" args=\"x ?y? \" nargs=2\n"},
    {"procs_inside_namespace_eval",
     "namespace eval a {\n  proc c {} {}\n  proc d::e {} {}\n}\n",
     {},
     "NAMESPACE name=\"a\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"c\" type=\"\" args=\"\"\n"
     "NAMESPACE name=\"a::d\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"e\" type=\"\" args=\"\"\n"},
    {"itcl_class_members",
     "itcl::class A { method m {} {}; variable v; common c }\nitcl::body A::m {} {}\n",
     {"stat"},
     "CLASS name=\"A\" type=\"\" args=\"\" stat=0\n"
     "  FUNCTION name=\"m\" type=\"\" args=\"\" stat=0\n"
     "  VARIABLE name=\"v\" type=\"\" args=\"\" stat=0\n"
     "  VARIABLE name=\"c\" type=\"\" args=\"\" stat=1\n"},
    {"constructor_and_destructor",
     "itcl::class A { constructor {x} {}; destructor {} }\n",
     {},
     "CLASS name=\"A\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"constructor\" type=\"\" args=\"x \"\n"
     "  FUNCTION name=\"destructor\" type=\"\" args=\"\"\n"},
    {"methods_outside_classes_are_dropped", "method m {} {}\ndestructor {}\n", {}, ""},
    {"namespace_script_of_several_words",
     "namespace eval a proc f {} {}\n",
     {},
     "NAMESPACE name=\"a\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"f\" type=\"\" args=\"\"\n"},
    {"tcloo_class_and_definition",
     "oo::class create C { method m {} {} }\noo::define C { method n {} {}; superclass B }\n",
     {},
     "CLASS name=\"C\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"m\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"n\" type=\"\" args=\"\"\n"},
    {"incr_tcl_constructor_with_init_code_and_method_declared_by_name",
     "itcl::class A {\n  constructor {x} {\n    B::constructor $x\n  } {\n    set y 1\n  }\n  method m\n}\n"
     "oo::class create C\noo::define C method n {} {}\n",
     {},
     "CLASS name=\"A\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"constructor\" type=\"\" args=\"x \"\n"
     "  FUNCTION name=\"m\" type=\"\" args=\"\"\n"
     "CLASS name=\"C\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"n\" type=\"\" args=\"\"\n"},
    {"unbalanced_brace_costs_its_command_only",
     "proc a {} {\n  if {1} {\n    x\n  }\nproc b {} {\n  for {} {} {} {\n  for {} {} {} {\n  }\n}\n"
     "proc c {} {}\n",
     {},
     "  FUNCTION name=\"a\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"b\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"c\" type=\"\" args=\"\"\n"},
    {"text_glued_to_a_namespace_body_is_no_part_of_its_script",
     "namespace eval ns {\n  variable v 0\n}{\nproc after {} {}\n",
     {},
     "  FUNCTION name=\"after\" type=\"\" args=\"\"\n"
     "NAMESPACE name=\"ns\" type=\"\" args=\"\"\n"
     "  VARIABLE name=\"v\" type=\"\" args=\"\"\n"},
    {"text_glued_to_a_brace_costs_itself_only",
     "proc bad {x}y {}\nproc a {} {\n  puts {x}y\n  set z 1\n}\nproc b {} {}\n",
     {},
     "  FUNCTION name=\"bad\" type=\"\" args=\"x \"\n"
     "  FUNCTION name=\"a\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"b\" type=\"\" args=\"\"\n"},
    {"lines_of_a_command",
     "\nproc f {} {\n  x\n}\n",
     {"line", "body"},
     "  FUNCTION name=\"f\" type=\"\" args=\"\" line=2 body=2-4\n"},
};
INSTANTIATE_TEST_SUITE_P(Handlers, TclCases, ::testing::ValuesIn(kHandlerCases), caseName);

// Documentation comments.
const TclCase kCommentCases[] = {
    {"block_documents_next_proc",
     "## Brief.\n# More.\nproc f {} {}\n",
     {"brief", "doc"},
     "  FUNCTION name=\"f\" type=\"\" args=\"\" brief=\"\" doc=\" Brief.\n More.\"\n"},
    {"consecutive_block_lines_are_one_block",
     "## First.\n## Of f.\nproc f {} {}\n",
     {"doc"},
     "SOURCE name=\"a.tcl\" type=\"\" args=\"\" doc=\"\"\n"
     "EMPTY name=\"\" type=\"\" args=\"\" doc=\"\"\n"
     "  FUNCTION name=\"f\" type=\"\" args=\"\" doc=\" First.\n Of f.\"\n"},
    {"block_in_a_body_is_its_procedures_in_body_text",
     "proc f {} {\n  ## Inside f.\n  set x 1 ;#< Not g's.\n  if {1} {\n    ## Deeper.\n    set y 1\n  }\n}\nproc g {} {}\n",
     {"brief", "inbody"},
     "  FUNCTION name=\"f\" type=\"\" args=\"\" brief=\"\" inbody=\" Inside f.\n \n\n Deeper.\n \"\n"
     "  FUNCTION name=\"g\" type=\"\" args=\"\" brief=\"\" inbody=\"\"\n"},
    {"incr_tcl_body_completes_its_declaration",
     "itcl::class A {\n  private method m\n  ## Class proc.\n  proc p {x} {}\n}\n## More of m.\n"
     "itcl::body A::m {y} {\n  return $y\n}\nitcl::body A::p {x} {}\n",
     {"prot", "stat", "doc", "body", "nargs"},
     "CLASS name=\"A\" type=\"\" args=\"\" prot=Public stat=0 doc=\"\" body=1-5 nargs=0\n"
     "  FUNCTION name=\"m\" type=\"\" args=\"y \" prot=Private stat=0 doc=\" More of m.\" body=7-9 nargs=1\n"
     "  FUNCTION name=\"p\" type=\"\" args=\"x \" prot=Public stat=1 doc=\" Class proc.\" body=10-10 nargs=1\n"},
    {"trailing_comment_is_brief",
     "proc f {} {} ;#< Does f.\nset x 1\n",
     {"brief"},
     "  FUNCTION name=\"f\" type=\"\" args=\"\" brief=\" Does f.\n\"\n"},
    {"trailing_comment_at_the_end",
     "proc g {} {} ;#< Does g.",
     {"brief"},
     "  FUNCTION name=\"g\" type=\"\" args=\"\" brief=\" Does g.\"\n"},
    {"trailing_comment_at_the_end_of_a_body",
     "namespace eval a {\n  proc h {} {} ;#< Does h.\n}\n",
     {"brief"},
     "NAMESPACE name=\"a\" type=\"\" args=\"\" brief=\"\"\n"
     "  FUNCTION name=\"h\" type=\"\" args=\"\" brief=\" Does h.\n\"\n"},
    {"plain_comments_are_no_documentation",
     "# Not.\n# Either.\nproc f {} {}\n",
     {"doc"},
     "  FUNCTION name=\"f\" type=\"\" args=\"\" doc=\"\"\n"},
    {"code_example_is_also_scanned",
     "##\n#\\code\nf 1\n#\\endcode\nproc f {x} {}\n",
     {"doc"},
     "  FUNCTION name=\"f\" type=\"\" args=\"x \" doc=\"@code \nf 1\n\n@endcode\"\n"},
    {"continued_block_line",
     "## x\\\n continued\nproc f {} {}\n",
     {"doc"},
     "  FUNCTION name=\"f\" type=\"\" args=\"\" doc=\" x\n continued\"\n"},
    {"block_before_one_line_definition",
     "oo::class create Box {}\n## Adds one.\noo::define Box method extra {} {return 1}\n"
     "oo::define Box {\n  ## In the block.\n  method inner {} {}\n}\n",
     {"doc"},
     "CLASS name=\"Box\" type=\"\" args=\"\" doc=\"\"\n"
     "  FUNCTION name=\"extra\" type=\"\" args=\"\" doc=\" Adds one.\"\n"
     "  FUNCTION name=\"inner\" type=\"\" args=\"\" doc=\" In the block.\"\n"},
    {"block_line_ending_the_file",
     "## \\namespace N\n# Last words.\n",
     {"doc"},
     "SOURCE name=\"a.tcl\" type=\"\" args=\"\" doc=\"\"\n"
     "  NAMESPACEDOC name=\"N\" type=\"\" args=\"\" doc=\" Last words. \"\n"
     "EMPTY name=\"\" type=\"\" args=\"\" doc=\"\"\n"},
};
INSTANTIATE_TEST_SUITE_P(Comments, TclCases, ::testing::ValuesIn(kCommentCases), caseName);

// Code as real libraries write it.
const TclCase kRealCodeCases[] = {
    {"parentheses_in_conditions_end_nothing",
     "proc ff {p} {\n  while 1 {\n    if { ($p == {}) } break\n  }\n  while {($p)} {}\n"
     "  for {set i 0} {($i < 1)} {incr i} {}\n  if {$a} {} elseif {($b)} {}\n}\nproc later {} {}\n",
     {},
     "  FUNCTION name=\"ff\" type=\"\" args=\"p \"\n"
     "  FUNCTION name=\"later\" type=\"\" args=\"\"\n"},
    {"quoted_word_before_a_closing_bracket",
     "proc ::ipb::Paste {w sel} {\n    set w [string trimright $w \"0123\"][expr {1 + 1}]\n}\n"
     "proc ::ipb::Next {w} { return $w }\n",
     {},
     "NAMESPACE name=\"ipb\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"Paste\" type=\"\" args=\"w sel \"\n"
     "  FUNCTION name=\"Next\" type=\"\" args=\"w \"\n"},
    {"substitution_in_a_condition_is_a_script",
     "if {[string match {a]b} $x] && ($y)} {proc p {} {}}\nproc q {} {}\n",
     {},
     "  FUNCTION name=\"p\" type=\"\" args=\"\"\n"
     "  FUNCTION name=\"q\" type=\"\" args=\"\"\n"},
};
// Each of these scripts has a procedure after the difficult construct, or within it, so a scan
// that lost its place in the brackets would show as a missing FUNCTION line.
INSTANTIATE_TEST_SUITE_P(RealCode, TclCases, ::testing::ValuesIn(kRealCodeCases), caseName);

TEST_F(TclScannerTest, DefaultsAndBasesAreRecorded)
{
  // Only the arguments are of interest here. An empty braced default is recorded as a single
  // blank, which tells z apart from x, which has no default.
  tcl("proc f {x {y 2} {z {}}} {}\nitcl::class A { inherit B C }\n");
  EXPECT_EQ(lastArgs, "x:;y:2;z: ;");
  // Parsed again by hand because tcl() destroys its tree before returning, and the base classes
  // are read from the live entry.
  TempDir dir;
  std::string text = "itcl::class A { inherit B C }\n";
  std::string path = dir.write("a.tcl", text);
  Entry root;
  TclLanguageScanner scanner;
  QStrList files;
  scanner.parseInput(path.c_str(), text.c_str(), &root, FALSE, files);
  const Entry *a = find(&root, "A");
  // Asserted rather than expected, since the lines below dereference the entry; the count is
  // asserted for the same reason before elements 0 and 1 are read.
  ASSERT_TRUE(a);
  ASSERT_EQ(a->extends->count(), 2u);
  EXPECT_EQ(a->extends->at(0)->name, "B");
  EXPECT_EQ(a->extends->at(1)->name, "C");
  // The inherit command names no protection, and the base is recorded as Public and Normal.
  EXPECT_EQ(a->extends->at(1)->prot, Public);
  EXPECT_EQ(a->extends->at(1)->virt, Normal);
}

TEST_F(TclScannerTest, SubstitutedCommandNames)
{
  // This is a reference into the configuration, so the appends change the option itself.
  QStrList &subst = Config_getList("TCL_SUBST");
  // Blanks around the name and around the command must not matter. The two entries after it, one
  // without a name and one without an equals sign, must not disturb the valid one.
  subst.append("  myproc = proc  ");
  subst.append("=ignored");
  subst.append("noequals");
  // The list was edited directly, so the change is announced before the parse that depends on it.
  Config::optionsChanged();
  // With the substitution in force myproc is read as proc, so c appears as a function with its
  // argument x.
  EXPECT_EQ(tcl("myproc c {x} {}\n"), std::string(kHead) + "  FUNCTION name=\"c\" type=\"\" args=\"x \"\n");
}

TEST_F(TclScannerTest, FilesShareNoScopes)
{
  // Declares a and C in a tree that is gone once the call returns; the result is not needed.
  tcl("namespace eval a {}\nitcl::class C {}\n");
  // The second text names a and C without declaring them and has to get new entries for both in
  // its own tree. Were the scopes of the first text remembered, f and m would go to entries that
  // no longer exist.
  EXPECT_EQ(tcl("proc a::f {} {}\nitcl::body C::m {} {}\n"), std::string(kHead) +
                                                                 "NAMESPACE name=\"a\" type=\"\" args=\"\"\n"
                                                                 "  FUNCTION name=\"f\" type=\"\" args=\"\"\n"
                                                                 "CLASS name=\"C\" type=\"\" args=\"\"\n"
                                                                 "  FUNCTION name=\"m\" type=\"\" args=\"\"\n");
}

// Not even the two leading entries are made for an empty text, so kHead is not expected here.
TEST_F(TclScannerTest, EmptyFileGivesNothing) { EXPECT_EQ(tcl(""), ""); }

// Every report is a warning naming the file and the line it stands on.
TEST_F(TclScannerTest, ReportsAreWarnings)
{
  // A braced word run into text is read as two words.
  EXPECT_EQ(tcl("\nputs {a b}c\nproc late {} {}\n"),
            std::string(kHead) + "  FUNCTION name=\"late\" type=\"\" args=\"\"\n");
  EXPECT_NE(printed.find("/a.tcl:2: Warning: no blank between a closing brace and \"c\"; they are read as two words\n"),
            std::string::npos)
      << printed;
  // A malformed known command warns in one line and is ordinary.
  tcl("if {$a} then\nproc f {} {}\n");
  // The three words counted are if, the condition and then: the command's own name is included,
  // and the missing script is what makes it malformed.
  EXPECT_NE(printed.find("/a.tcl:1: Warning: malformed 'if' command (3 words) is read as an ordinary command\n"),
            std::string::npos)
      << printed;
  // A word left open at the end is closed with a warning.
  EXPECT_EQ(tcl("proc f {} {"), std::string(kHead) + "  FUNCTION name=\"f\" type=\"\" args=\"\"\n");
  // The procedure is still declared although its body never closes. The first number is the line
  // of the report and the second the line where the brace was opened.
  EXPECT_NE(
      printed.find("/a.tcl:1: Warning: unbalanced brace opened at line 1: its word runs to the end of the file\n"),
      std::string::npos)
      << printed;
  // Nothing of them reaches the standard output.
  testing::internal::CaptureStdout();
  // Only stdout is captured by the test, which goes together with the stderr capture inside tcl()
  // as GoogleTest keeps the two streams apart.
  tcl("puts {a}b\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout().find("closing brace"), std::string::npos);
}

// Valid Tcl, as tclsh reads it: no warning.
TEST_F(TclScannerTest, ValidScriptsGiveNoWarning)
{
  // The scripts are C++ literals, so each backslash meant for Tcl is doubled: the second one
  // reaches the scanner as lappend map \[ \\\[ and a newline.
  for (const char *text : {
           "set w [string trimright $w \"0123\"][expr {1 + 1}]\n",
           "lappend map \\[ \\\\\\[\n",
           "if {[string match \"*]\" $x]} {proc p {} {}}\n",
           "while {[regexp \"a\\\\\\]\" $x]} {set x 1}\n",
           "set dequote [list \\\\\" \\\" \\\\\\\\ \\\\ ]\n",
           // a quoted command name
           "\"proc\" x {} {}\n\"puts\" \"proc y\"\n",
           // a string holding a script
           "variable tmpl \"proc x {} {\n    set a 1\n}\n\"\nproc after {} {}\n",
           // the global namespace, named empty
           "namespace eval {} {\n    proc p {} {}\n}\nnamespace eval \"\" {\n    proc q {} {}\n}\n",
       })
  {
    // The tree is ignored; what counts is the text left in printed.
    tcl(text);
    EXPECT_EQ(printed.find("Warning"), std::string::npos) << text << printed;
  }
}

TEST_F(TclScannerTest, DeepNestingIsAnErrorNotAnOverflow)
{
  // The brackets are never closed: the word ends before the next
  // declaration.
  std::string text = "set x " + std::string(2000, '[') + "\nproc late {} {}\n";
  // The unclosed word must not swallow the rest of the file, so the procedure on the next line is
  // still found.
  EXPECT_EQ(tcl(text), std::string(kHead) + "  FUNCTION name=\"late\" type=\"\" args=\"\"\n");
  // 2000 open brackets exceed the limit named in the message, so the nesting is reported.
  EXPECT_NE(printed.find("more than 1024 nested delimiters"), std::string::npos) << printed;
  // 1024 open delimiters are still read.
  text = "variable " + std::string(1023, '[') + std::string(1023, ']') + "\n";
  // Here 1023 brackets are opened and as many closed, so the word is complete and the variable is
  // declared.
  EXPECT_NE(tcl(text).find("VARIABLE"), std::string::npos) << printed;
}

TEST_F(TclScannerTest, MegabyteWordScans)
{
  // The braced word holds 1 << 20, that is 1048576, characters between its braces.
  std::string text = "variable {" + std::string(1 << 20, 'a') + "}\nproc f {} {}\n";
  std::string tree = tcl(text);
  // Searched for instead of compared as a whole, because the variable's name puts the megabyte
  // word into the tree.
  EXPECT_NE(tree.find("FUNCTION name=\"f\""), std::string::npos);
  EXPECT_EQ(printed.find("Warning"), std::string::npos) << printed;
}

// Random and cut scripts: the scan ends and every entry has one owner
// (LeakSanitizer finds the rest); the tree is whole.
TEST_F(TclScannerTest, FuzzedScriptsEnd)
{
  // Mixes documentation, nested bodies, a trailing comment, a class, a code example and an
  // expansion, so that a cut can fall inside any of them.
  const std::string seed = "## Doc.\nnamespace eval a {\n  proc b {x {y 2}} {\n    if {$x} {set y [b 1]} else {"
                           "return \"$y\"}\n  } ;#< Brief.\n}\nitcl::class A {\n  private method m {} {}\n"
                           "  variable v\n  #\\code\n  m 1\n  #\\endcode\n}\nforeach x $l { puts {*}$x }\n";
  // The fixed seed repeats the same sequence of numbers on each run, so a failure can be
  // reproduced.
  std::mt19937 rng(47);
  // Mostly characters with a meaning in Tcl or in its documentation comments. The array also holds
  // the terminating zero, which is why the index below is taken modulo sizeof(alphabet) - 1.
  const char alphabet[] = "{}[]\"\\;#<\n \t$ab*:";
  for (int i = 0; i < 300; i++)
  {
    // The length lies between 0 and one less than the seed's size, so the seed is always cut by at
    // least one character and may be cut to nothing.
    std::string text = seed.substr(0, rng() % seed.size());
    // Gives 0 to 5 replacements.
    int mutations = (int)(rng() % 6);
    // The test for an empty text prevents a modulo by zero when the position is drawn.
    for (int m = 0; m < mutations && !text.empty(); m++)
      text[rng() % text.size()] = alphabet[rng() % (sizeof(alphabet) - 1)];
    // Parsed for an empty text too; returning at all is the first thing tested.
    std::string tree = tcl(text);
    if (!text.empty())
    {
      // Which entries a damaged script gives is left open, but the tree must begin with the file's
      // entry. An empty text is excluded because it gives an empty tree.
      EXPECT_EQ(tree.compare(0, 6, "SOURCE"), 0) << text;
    }
  }
}

// List splitting.
struct ListCase
{
  const char *text;
  std::vector<std::string> elements;
};

// Needs no scanner fixture, as tclSplitList is a free function called with the text alone.
class TclListCases : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(TclListCases, Splits) { EXPECT_EQ(tclSplitList(GetParam().text), GetParam().elements) << GetParam().text; }

// Braces around the whole text come off first, so {a {b 1} c} gives a, "b 1" and c, and {} gives
// no element, while {} between other elements is an empty element. A backslash before a blank
// joins the parts and is kept. Text with an unclosed brace, or with characters right after a
// closing brace or quote, is returned whole as one element.
INSTANTIATE_TEST_SUITE_P(Lists, TclListCases,
                         ::testing::Values(ListCase{"{a {b 1} c}", {"a", "b 1", "c"}}, ListCase{"b 1", {"b", "1"}},
                                           ListCase{"a {} b", {"a", "", "b"}}, ListCase{"{}", {}},
                                           ListCase{"a\\ b c", {"a\\ b", "c"}}, ListCase{"{a b", {"{a b"}},
                                           ListCase{"{a}b c", {"{a}b c"}}, ListCase{"  a \t b \n", {"a", "b"}},
                                           ListCase{"\"a b\" c", {"a b", "c"}}, ListCase{"x \"a\"b", {"x \"a\"b"}}));

TEST(TclKeywords, BuiltInCommands)
{
  EXPECT_TRUE(tclIsKeyword("set"));
  // Surrounding blanks and one leading :: are ignored, but ::::set below is refused, so the prefix
  // is taken off once only.
  EXPECT_TRUE(tclIsKeyword(" ::proc "));
  EXPECT_TRUE(tclIsKeyword("toplevel"));
  // The scanner reads the body of while as a script, yet this lookup does not count it as a
  // keyword; the two must not be taken for the same list. The comparison is also case sensitive,
  // as the next line shows.
  EXPECT_FALSE(tclIsKeyword("while"));
  EXPECT_FALSE(tclIsKeyword("Set"));
  EXPECT_FALSE(tclIsKeyword("::::set"));
  EXPECT_FALSE(tclIsKeyword(""));
}

} // namespace
