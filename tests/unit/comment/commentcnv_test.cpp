// The comment converter: line-comment runs, aliases, conditional sections,
// verbatim-like blocks and literals, per language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/debug.h"
#include "comment/commentfixture.h"
#include "testsupport/linecount.h"
#include "testsupport/mutate.h"

namespace
{

// Runs the converter over short sources in several languages and compares its output, warnings and
// printed text with exact expectations. Plain input and output pairs sit in the kCases table,
// which one test walks row by row. The other tests cover what a row cannot hold: expected
// warnings, debug output, appending to a filled buffer, very long lines and damaged sources. The
// table, warning and damage tests share one rule: the output has as many lines as the input, so a
// line number in the converted text still fits the source.
class CommentCnvTest : public CommentTest
{
protected:
  // The base set-up has to go first because it empties the alias dictionary; aliases added before
  // it would be lost. The expected texts below depend on these aliases and on the enabled section,
  // so a change here changes the meaning of many rows.
  void SetUp() override
  {
    CommentTest::SetUp();
    alias("sideeffect", "\\par Side Effects:");
    // The {2} in the key is the argument count. `\link{a,b c}` has two arguments and becomes `\ref
    // a b c`, while `\link{a}` has one, matches no key and stays as written.
    alias("link{2}", "\\ref \\1 \\2");
    // B is the one enabled section. The tests use X for a section that is skipped and B for one
    // that is kept.
    enable({"B"});
  }
};

// One conversion: a source text, the file name it is read under and the complete text that must
// come out.
struct CnvCase
{
  // Printed when a check on the row fails, so it should tell the rows apart.
  const char *what;
  // The extension selects the language and with it the comment and string rules. The name
  // "brief.cpp" also makes the test switch MULTILINE_CPP_IS_BRIEF on for that row.
  const char *file;
  const char *input;
  // Compared byte for byte, so blanks left by a removed command or marker count as well.
  const char *expected;
};

const CnvCase kCases[] = {
    {"empty input", "a.cpp", "", ""},
    {"a run becomes one block", "a.cpp", "/// Brief.\n/// More.\nint x;\n", "/** Brief.\n *  More. */\nint x;\n"},
    {"//! markers, with <", "a.cpp", "//! A\n//!< B\n", "/** A\n  *  B */\n"},
    {"a single line stays", "a.cpp", "int a; ///< Doc.\nint b;\n", "int a; ///< Doc.\nint b;\n"},
    {"//! and /// alternate", "a.cpp", "/// A\n//! B\n///< C\n", "/** A\n *  B\n  *  C */\n"},
    {"an empty line continues", "a.cpp", "/// A\n///\n/// B\n", "/** A\n * \n *  B */\n"},
    {"four slashes and text end the block", "a.cpp", "/// A\n/// B\n//// C\n", "/** A\n *  B */\n//// C\n"},
    {"four slashes alone continue", "a.cpp", "/// A\n/// B\n////\n/// C\n", "/** A\n *  B\n  * \n *  C */\n"},
    {"a plain // line ends the block", "a.cpp", "/// A\n/// B\n// C\n", "/** A\n *  B */\n// C\n"},
    {"other indentation ends the block", "a.cpp", "/// A\n    /// B\n", "/** A */\n    /// B\n"},
    {"indented blocks", "a.cpp", "  /// A\n  /// B\n/// C\n/// D\n", "  /** A\n   *  B */\n/** C\n *  D */\n"},
    {"tabs count to TAB_SIZE", "a.cpp", "  \t/// A\n\t/// B\n    /// C\n", "  \t/** A\n\t *  B\n     *  C */\n"},
    {"a run at the end of input is closed", "a.cpp", "/// A\n/// B", "/** A\n *  B */"},
    {"rose comments", "a.cpp", "//##Documentation \\sideeffect\n//## more\nint x;\n",
     "/** \\par Side Effects:\n  *  more */\nint x;\n"},
    {"//## continues only a rose block", "a.cpp", "/// A\n/// B\n//## C\n", "/** A\n *  B */\n//## C\n"},
    {"literals are left alone", "a.cpp", "s = \"/* x */ \\\" // y\"; c = '\"'; d = '/';\n/// A\n/// B\n",
     "s = \"/* x */ \\\" // y\"; c = '\"'; d = '/';\n/** A\n *  B */\n"},
    // a literal ends where its language ends it, so the run after it is converted
    {"a digit separator ends with its line", "a.cpp", "int a = 1'000;\n/// A\n/// B\n",
     "int a = 1'000;\n/** A\n *  B */\n"},
    {"a quote left open ends with its line", "a.cpp", "s = \"open;\n/// A\n/// B\n", "s = \"open;\n/** A\n *  B */\n"},
    {"a spliced string goes on", "a.cpp", "s = \"a \\\n/// b \\\n/// c\";\n", "s = \"a \\\n/// b \\\n/// c\";\n"},
    {"a raw string ends at its closer", "a.cpp", "s = R\"x(\" /* )\"\n/// \\sideeffect\n)x\";\n/// A\n/// B\n",
     "s = R\"x(\" /* )\"\n/// \\sideeffect\n)x\";\n/** A\n *  B */\n"},
    {"a word ending in R opens no raw string", "a.cpp", "s = FOR\"(\";\n/// A\n/// B\n",
     "s = FOR\"(\";\n/** A\n *  B */\n"},
    {"C# verbatim strings", "a.cs", "s = @\"C:\\\"; t = @\"a \"\" /* \\sideeffect\n\";\n/// A\n/// B\n",
     "s = @\"C:\\\"; t = @\"a \"\" /* \\sideeffect\n\";\n/** A\n *  B */\n"},
    {"Java text blocks", "A.java", "s = \"\"\"\n \\\"\"\" \" /* \\sideeffect\n \"\"\";\n/// A\n/// B\n",
     "s = \"\"\"\n \\\"\"\" \" /* \\sideeffect\n \"\"\";\n/** A\n *  B */\n"},
    {"a PHP string holds line ends", "a.php", "<?php $s = 'a\n/// b\n/// c';\n", "<?php $s = 'a\n/// b\n/// c';\n"},
    {"an empty block comment closes", "a.cpp", "/**/\n/// a\n/// b\n", "/**/\n/** a\n *  b */\n"},
    {"aliases in comments only", "a.cpp", "x = \\sideeffect; /* \\sideeffect @sideeffect */\n// \\link{a,b c}\n",
     "x = \\sideeffect; /* \\par Side Effects: \\par Side Effects: */\n// \\ref a b c\n"},
    {"an alias without its argument count stays", "a.cpp", "/** \\link{a} \\unknown */\n",
     "/** \\link{a} \\unknown */\n"},
    {"escaped commands", "a.cpp", "/** \\\\sideeffect @@cond X \\\\endcond */\n",
     "/** \\\\sideeffect @@cond X \\\\endcond */\n"},
    {"alias arguments over lines", "a.cpp", "/// \\link{a,\n/// b c}\n/// end\n", "/** \\ref a \n b c\n *  end */\n"},
    {"unclosed alias arguments stay", "a.cpp", "/// x\n/// \\link{a,\nint y;\n", "/** x\n *  \\link{a,\nint y;\n */"},
    {"*/ ends alias arguments", "a.cpp", "/** \\link{a */ int x;\n", "/** \\link{a */ int x;\n"},
    {"{@code} on one line is code words", "a.cpp", "/** {@code a{b}c} */\n", "/** <code>a{b}c</code> */\n"},
    {"{@code} words show commands and markup as text", "a.cpp", "/** {@code x \\endcode <T> & @y} \\sideeffect */\n",
     "/** <code>x \\\\endcode \\<T\\> \\& \\@y</code> \\par Side Effects: */\n"},
    {"{@code} over lines is a code block", "a.cpp", "/** {@code a{b}\n c} */\n", "/** @code a{b}\n c @endcode  */\n"},
    {"<pre>{@code}</pre> is one code block", "a.cpp", "/** <pre>{@code\n a}</pre> x */\n",
     "/** @code\n a @endcode  x */\n"},
    {"<pre>{@code} without </pre> keeps its <pre>", "a.cpp", "/** <pre>{@code\n a} x */\n",
     "/** <pre>@code\n a @endcode  x */\n"},
    {"code blocks convert markers, not aliases", "a.cpp",
     "/// \\code\n/// int x; \\sideeffect\n/// \\endcode\n/// after\n",
     "/** \\code\n *  int x; \\sideeffect\n *  \\endcode\n *  after */\n"},
    // a block left open ends with its comment; aliases after it are expanded again
    {"a block ends with its run", "a.cpp", "/// A \\code\n/// x \\sideeffect\nint y; /* \\sideeffect */\n",
     "/** A \\code\n *  x \\sideeffect */\nint y; /* \\par Side Effects: */\n"},
    {"a block ends with its line", "a.cpp", "/// \\verbatim \\sideeffect\nint y; /* \\sideeffect */\n",
     "/// \\verbatim \\sideeffect\nint y; /* \\par Side Effects: */\n"},
    {"*/ in a code block of a run", "a.cpp", "/// \\code\n/// int *p; /* c */\n/// \\endcode\n",
     "/** \\code\n *  int *p; /* c *<!---->/\n *  \\endcode */\n"},
    {"python: a block ends with its # comment", "a.py", "# \\code\n#  x\ny = 1 # \\sideeffect\n",
     "# \\code\n#  x\ny = 1 # \\par Side Effects:\n"},
    {"python: a block ends with its doc string", "a.py", "\"\"\"! \\code\n x\n\"\"\"\n# \\sideeffect\n",
     "\"\"\"! \\code\n x\n\"\"\"\n# \\par Side Effects:\n"},
    {"fortran: a block ends with its !> lines", "a.f90", "!> \\code\n!> x \\sideeffect\ny = 1 !! \\sideeffect\n",
     "!> \\code\n!> x \\sideeffect\ny = 1 !! \\par Side Effects:\n"},
    {"vhdl: a block ends with its --! lines", "a.vhd", "--! \\verbatim\nx <= 1; --! \\sideeffect\n",
     "--! \\verbatim\nx <= 1; --! \\par Side Effects:\n"},
    {"{@code} in a /// line", "a.cpp", "/// See {@code x}.\nint y;\n", "/// See <code>x</code>.\nint y;\n"},
    {"a plain // line opens nothing", "a.cpp", "// {@code x} \\code\nint y; /* \\sideeffect */\n",
     "// {@code x} \\code\nint y; /* \\par Side Effects: */\n"},
    {"backtick spans are literal", "a.cpp", "/** `\\sideeffect {@code x}` \\sideeffect */\n",
     "/** `\\sideeffect {@code x}` \\par Side Effects: */\n"},
    {"\\enddot ends only a dot block", "a.cpp", "/** \\dot a \\endcode b \\enddot \\sideeffect */\n",
     "/** \\dot a \\endcode b \\enddot \\par Side Effects: */\n"},
    {"verbatim keeps markers", "a.cpp", "/// \\verbatim\n/// raw \\sideeffect\n/// \\endverbatim\n/// z\n",
     "/** \\verbatim\n/// raw \\sideeffect\n/// \\endverbatim\n *  z */\n"},
    {"a formula end ends verbatim", "a.cpp", "/** \\verbatim a \\f$ \\sideeffect */\n",
     "/** \\verbatim a \\f$ \\par Side Effects: */\n"},
    {"formula blocks blank the markers", "a.cpp", "/// \\f[\n/// x^2 \\sideeffect\n/// \\f]\n/// z\n",
     "/** \\f[\n    x^2 \\sideeffect\n    \\f]\n *  z */\n"},
    {"formula blocks blank the //! markers too", "a.cpp", "//! \\f[\n//! x^2\n//! \\f]\n//! z\n",
     "/** \\f[\n    x^2\n    \\f]\n *  z */\n"},
    {"a formula over a member's run blanks its \"<\" too", "a.cpp",
     "int a; //!< s \\f$ a +\n       //!< b \\f$ c\n  ///< \\f[ <\n  ///< < d \\f]\n",
     "int a; /**< s \\f$ a +\n            b \\f$ c */\n  /**< \\f[ <\n       < d \\f] */\n"},
    {"a disabled section", "a.cpp", "/** \\cond X\n text\n \\endcond */\n", "/** */\n\n/** */\n"},
    {"an enabled section", "a.cpp", "/** \\cond B\n text\n \\endcond */\n", "/** \n text\n  */\n"},
    {"nested sections", "a.cpp", "/** \\cond X\n a\n \\cond B\n b\n \\endcond\n c\n \\endcond d */\n",
     "/** */\n\n\n\n\n\n/** d */\n"},
    {"\\endcond restores the outer state", "a.cpp", "/** \\cond B\n a\n \\cond X\n b\n \\endcond\n c\n \\endcond */\n",
     "/** \n a\n */\n\n/**\n c\n  */\n"},
    {"a skipped section spans code", "a.cpp", "/** \\cond X */\nint hidden;\n/** \\endcond */\nint shown;\n",
     "/** */\n\n/** */\nint shown;\n"},
    {"no expression: the character stays", "a.cpp", "/** \\cond */\nint x; // \\endcond\n", "/** */\n//\n"},
    {"a section in a converted block", "a.cpp", "/// a\n/// \\cond X\n/// b\n/// \\endcond\n/// c\n",
     "/** a\n *  */\n\n/**\n *  c */\n"},
    {"commands right after a continued marker", "a.cpp", "/// a\n///\\cond X\n/// b\n///\\endcond\n/// c\n",
     "/** a\n * */\n\n/**\n *  c */\n"},
    {"the rest of a \\cond line", "a.cpp", "/// a \\cond B: more\n/// b\n/// \\endcond\n",
     "/** a : more\n *  b\n *   */\n"},
    {"the rest of a disabled \\cond line", "a.cpp", "/// a \\cond X: more\n/// b\n/// \\endcond c\n/// d\n",
     "/** a */\n\n/** c\n *  d */\n"},
    {"MULTILINE_CPP_IS_BRIEF keeps the lines", "brief.cpp", "/// A\n/// \\sideeffect\n",
     "/// A\n/// \\par Side Effects:\n"},
    {"MULTILINE_CPP_IS_BRIEF: a block ends with its lines", "brief.cpp", "/// \\code\n/// x \\sideeffect\nint y; // \\sideeffect\n",
     "/// \\code\n/// x \\sideeffect\nint y; // \\par Side Effects:\n"},
    {"python # comments", "a.py", "# \\sideeffect\n#  more */\nx = 1 # c */ \\sideeffect\ny = 2\n",
     "# \\par Side Effects:\n#  more */\nx = 1 # c */ \\par Side Effects:\ny = 2\n"},
    {"python doc strings", "a.py", "\"\"\"! doc \\sideeffect\n more\n\"\"\"\nz = \"\\sideeffect\"\n",
     "\"\"\"! doc \\par Side Effects:\n more\n\"\"\"\nz = \"\\sideeffect\"\n"},
    {"python sections leave no delimiters", "a.py", "## \\cond X\n## hidden\n## \\endcond\nx = 1\n",
     "## \n\n\nx = 1\n"},
    {"markdown is one comment", "a.md", "Intro \\sideeffect\n\\cond X\nhidden\n\\endcond\nshown\n",
     "Intro \\par Side Effects:\n\n\n\nshown\n"},
    {"markdown \\endcond as the last word", "a.md", "a\n\\cond X\nb\n\\endcond", "a\n\n\n"},
    {"fortran free form", "a.f90", "!> \\sideeffect\n! plain \\sideeffect\nx = 1 !! \\sideeffect\n",
     "!> \\par Side Effects:\n! plain \\sideeffect\nx = 1 !! \\par Side Effects:\n"},
    {"fortran fixed form", "a.f", "C> \\sideeffect\nc plain \\sideeffect\n      x = 1 ! \\sideeffect\n",
     "C> \\par Side Effects:\nc plain \\sideeffect\n      x = 1 ! \\sideeffect\n"},
    {"vhdl --! comments", "a.vhd", "--! \\sideeffect\n--! more\nx <= '1'; -- it's\n",
     "--! \\par Side Effects:\n--! more\nx <= '1'; -- it's\n"},
};

// Converts every row under the same fixture state. The checks are non-fatal, so one run reports
// all rows that differ, and each message carries the row's description.
TEST_F(CommentCnvTest, Transformations)
{
  for (const CnvCase &c : kCases)
  {
    // Assigned for every row, not just set for "brief.cpp", so the option falls back to off for
    // the row that follows.
    Config_getBool("MULTILINE_CPP_IS_BRIEF") = std::string(c.file) == "brief.cpp";
    // Goes with each direct write to an option, as in enable(); keep the two together when a test
    // changes the configuration.
    Config::optionsChanged();
    // Both streams are captured around the conversion alone and read back before the first check.
    // GoogleTest reports failures on stdout, so a capture still open during the checks would
    // swallow them.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::string out = convert(c.input, c.file);
    std::string warnings = testing::internal::GetCapturedStderr();
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, c.expected) << c.what;
    // Checked apart from the expected text, so a row whose expectation itself gains or loses a
    // line fails here even though the output matches it.
    EXPECT_TRUE(sameLineCount(c.input, out)) << c.what;
    EXPECT_EQ(printed, "") << c.what;
    // Rows have to convert silently; an input that is meant to warn belongs in
    // UnbalancedSectionsWarn.
    EXPECT_EQ(warnings, "") << c.what;
  }
}

TEST_F(CommentCnvTest, UnbalancedSectionsWarn)
{
  const struct
  {
    const char *input;
    const char *warnings;
  } cases[] = {
      {"/** \\cond X\n */\nint x;\n",
       "a.cpp:1: Warning: Conditional section with label X does not have a corresponding \\endcond command "
       "within this file.\n"},
      {"// one\n/** \\cond\n \\cond B */\n",
       "a.cpp:3: Warning: Conditional section with label B does not have a corresponding \\endcond command "
       "within this file.\n"
       "a.cpp:2: Warning: Conditional section does not have a corresponding \\endcond command within this file.\n"},
      {"\n/** \\endcond */\n", "a.cpp:2: Warning: Found \\endcond command without matching \\cond\n"},
      {"/** \\cond A.B\n \\endcond */\n",
       "a.cpp:1: Warning: problem evaluating expression 'A.B': Syntax error in part '.B'\n"},
      {"/** \\cond (A",
       "a.cpp:1: Warning: problem evaluating expression '(A': Parenthesis ) missing\n"
       "a.cpp:1: Warning: comment started here is not closed before the end of the file\n"
       "a.cpp:1: Warning: Conditional section with label (A does not have a corresponding \\endcond command "
       "within this file.\n"},
      {"/// a\n/// \\cond X: b\n", "a.cpp:2: Warning: Conditional section with label X does not have a "
                                   "corresponding \\endcond command within this file.\n"},
      // a comment the file ends in is named at its opening line; closed ones are not
      {"int a;\n/** doc\nint b;\n",
       "a.cpp:2: Warning: comment started here is not closed before the end of the file\n"},
      {"/* one */\n/* two\n */ /* three", "a.cpp:3: Warning: comment started here is not closed before the end of the "
                                          "file\n"},
      {"/* a */ int x; // b /* c\n", ""},
  };
  for (const auto &c : cases)
  {
    // A new capture for each row keeps the warnings of one input out of the next comparison;
    // reading it back ends it, which has to happen before another can start.
    testing::internal::CaptureStderr();
    std::string out = convert(c.input, "a.cpp");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.warnings) << c.input;
    // The line count must hold here too, although some inputs stop inside a comment or a
    // condition.
    EXPECT_TRUE(sameLineCount(c.input, out));
  }
  // sections never span files
  testing::internal::CaptureStderr();
  // Leaves section X open at the end of its file. The returned text is of no interest; the two
  // calls share one capture so that the order of their warnings is checked as well.
  convert("/** \\cond X */\n", "a.cpp");
  // If X were still open from a.cpp, this `\endcond` would close it and the second warning would
  // not appear.
  convert("/** \\endcond */\n", "b.cpp");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "a.cpp:1: Warning: Conditional section with label X does not have a corresponding \\endcond command "
            "within this file.\n"
            "b.cpp:1: Warning: Found \\endcond command without matching \\cond\n");
}

// With the flag set, the result is also printed between two dashed lines, while the output buffer
// receives the same text as without it.
TEST_F(CommentCnvTest, DebugFlagPrintsTheResult)
{
  // The flag is set on the Debug class, not on the fixture, so it is cleared again before the
  // checks. Left on, it would put output into tests that require stdout to be empty.
  Debug::setFlag("commentcnv");
  testing::internal::CaptureStdout();
  std::string out = convert("/// a\n/// b\n");
  std::string printed = testing::internal::GetCapturedStdout();
  Debug::clearFlag("commentcnv");
  // The printed text is followed by a line end of its own; as the result already ends in one, an
  // empty line shows before the closing dashes.
  EXPECT_EQ(printed, "-------------\n/** a\n *  b */\n\n-------------\n");
  EXPECT_EQ(out, "/** a\n *  b */\n"); // the buffer itself is not terminated
}

// The converter adds to what the buffer already holds and does not start over at its beginning.
TEST_F(CommentCnvTest, AppendsToTheOutputBuffer)
{
  BufStr in(16);
  // The length is given by hand: two lines of six bytes each, line ends included.
  in.addArray("/// a\n/// b\n", 12);
  // Created with size 4, although 17 bytes end up in it: the two put in first and 15 from the
  // conversion. The buffer therefore has to grow while it is written.
  BufStr out(4);
  out.addArray("x\n", 2);
  convertCppComments(&in, &out, "a.cpp");
  EXPECT_EQ(std::string(out.data(), out.curPos()), "x\n/** a\n *  b */\n");
}

// Long lines and large inputs come through whole (the scanner's buffer
// grows; nothing is cut at a buffer boundary).
TEST_F(CommentCnvTest, LongInputsComeThroughWhole)
{
  // 1 << 20 is 1048576 characters, so each of the lines built from it is longer than a mebibyte.
  std::string line(1 << 20, 'x');
  // The alias sits behind the long text of the second line, which shows that commands are still
  // recognised after it; the third line is the same text as plain code.
  std::string text = "/// " + line + "\n/// " + line + " \\sideeffect\n" + line + "\n";
  std::string out = convert(text);
  EXPECT_EQ(out, "/** " + line + "\n *  " + line + " \\par Side Effects: */\n" + line + "\n");
  // The exclamation mark is also part of the `//!` marker. Without slashes, or after `// ` with a
  // blank, a long run of it is ordinary text and must come back unchanged.
  std::string bangs(1 << 20, '!');
  EXPECT_EQ(convert(bangs), bangs);
  EXPECT_EQ(convert("// " + bangs), "// " + bangs);
}

// Damaged sources: whatever the converter makes of them, it keeps every
// line and prints nothing.
TEST_F(CommentCnvTest, DamagedSourcesKeepTheirLines)
{
  // Added to the aliases from SetUp() because the seeds use them: `\x{a{b}c}` has nested braces in
  // its argument, and `\self` names itself in its own value.
  alias("x{1}", "[\\1]");
  alias("self", "a \\self b");
  // Sources dense with comment markers, literals and commands of one language each, so that a
  // small change is likely to leave something unclosed.
  const struct
  {
    const char *file;
    std::string text;
  } seeds[] = {
      {"f.cpp", "/// \\brief A \\sideeffect\n/// \\link{a,\n/// b}\n/// \\cond X\n/// hidden\n/// \\endcond\n"
                "int f(); ///< one\n/** \\code x \\endcode {@code a{b}} \\verbatim v \\endverbatim\n"
                " * \\f[ x \\f] \\x{a{b}c} \\self \\\\cond */\nchar *s = \"/* // \\\"\"; char c = '\\'';\n"
                "//! a\n//!< b\n//##Documentation r\n//## s\n/** \\cond (A\n \\endcond */\n"},
      {"f.cs", "s = @\"a \"\" \\\"; t = $@\"{x}\"; u = \"\"\"\n r \"\" \n\"\"\";\n/// a\n/// b\n"},
      {"f.java", "s = \"\"\"\n \\\"\"\" ' x\n \"\"\"; c = '\\'';\n/// a\n/// b\n"},
      {"r.cpp", "s = u8R\"d(\n)\" )d\"; n = 1'0; t = \"a \\\n b;\n/// a\n/// b\n"},
      {"f.py", "## \\cond X\n# a */ \\sideeffect\n\"\"\"! doc\n \\x{a}\n\"\"\"\nx = '#' # c\n"},
      {"f.md", "# T\n\\cond X\nhidden\n\\endcond\n\\link{a,\nb}\n*/ /// x\n/// y\n"},
      {"f.f", "C> a\nc b\n      x = 1 !! \\sideeffect\n* c\n"},
      {"f.vhd", "--! a\n--! b \\x{c}\nx <= '1'; -- it's\n"},
  };
  Mutator mutate(2024);
  // Characters taken from comment markers, commands, braces and quotes, plus the line end, which
  // matter more to the scanner than arbitrary ones.
  mutate.alphabet("/*!<#\\@{}\"'\n -cC&|()X");
  for (const auto &seed : seeds)
  {
    // Each seed is tried cut short, then in 300 copies altered with the chosen alphabet and 100
    // altered by a mutator for which no alphabet is set.
    std::vector<std::string> inputs = truncations(seed.text);
    for (const std::string &m : mutate.copies(seed.text, 300)) inputs.push_back(m);
    Mutator anyByte(7);
    for (const std::string &m : anyByte.copies(seed.text, 100)) inputs.push_back(m);
    // One capture spans all inputs of a seed. A line count failure inside the loop is therefore
    // reported into the captured stdout and shows up as the unexpected text in the last check.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    for (const std::string &input : inputs)
    {
      std::string out = convert(input, seed.file);
      EXPECT_TRUE(sameLineCount(input, out)) << seed.file;
    }
    // Read only to end the capture. Damaged input may well warn, so the text is not compared.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << seed.file;
  }
}

} // namespace
