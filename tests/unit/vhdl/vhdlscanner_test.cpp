// The VHDL tokenizer and front end: token numbers and lexical forms, the
// recorded keyword lines, documentation comments and code blocks as they
// reach the entry tree, the state that must not pass from one file to the
// next, and the library clauses FORCE_LOCAL_INCLUDES drops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/vhdlscanner_support.h"
#include "testsupport/mutate.h"
#include "vhdl/vhdldocgen.h"
#include "vhdl/vhdltokens.h"

namespace
{

// Runs short VHDL texts through the tokenizer or the whole front end and compares the outcome with
// token numbers or a printed entry tree spelled out in the test. tokens() serves the first kind:
// it returns the numbers in text order and also leaves behind the keyword lines that
// getParsedLine() reads, so a lookup speaks of the latest call. vscan() serves the second, with a
// file name whose extension decides the reader and a list of extra fields to print. Tests about
// what survives between files keep one VHDLLanguageScanner and call parseVhdl() on it repeatedly.
// A few build Entry objects by hand and call a single function on them.
std::vector<int> tokens(const std::string &text) { return vhdlTokenize(text.c_str()); }

TEST_F(VhdlScannerTest, EveryReservedWordAndDelimiterHasItsNumber)
{
  struct Row
  {
    const char *text;
    int number;
  };
  // The two token tables are macros that apply their argument to each entry. ROW keeps the text
  // and the number and drops the name, so a token added to a table is tested here without an edit.
  const Row rows[] = {
#define ROW(text, name, number) {text, number},
      VHDL_RESERVED_WORDS(ROW) VHDL_DELIMITERS(ROW)
#undef ROW
  };
  int words = 0;
  for (const Row &r : rows)
  {
    // Comparing with a one-element vector also proves that the text is not split: a delimiter such
    // as "**" read as two tokens would fail on the length.
    EXPECT_EQ(std::vector<int>{r.number}, tokens(r.text)) << r.text;
    // Reserved words must give the same number in capitals. Delimiters have no case and simply run
    // twice.
    std::string upper = QCString(r.text).upper().data();
    EXPECT_EQ(std::vector<int>{r.number}, tokens(upper)) << upper;
    // Only reserved words start with a letter, so delimiters stay out of the count. The cast is
    // needed because isalpha() is undefined for negative char values.
    if (isalpha((unsigned char)r.text[0])) words++;
  }
  // The loop can only test what the table holds, so a word lost from the table would go unnoticed
  // there. The fixed count catches it, and has to be changed along with the table.
  EXPECT_EQ(115, words);
}

TEST_F(VhdlScannerTest, LexicalForms)
{
  struct Row
  {
    const char *text;
    // Token numbers in text order; an empty list means the text yields no token at all.
    std::vector<int> expected;
  };
  // A tick is the hard case. In "t'('0')" the first one follows a name, so it stands alone (401),
  // the parenthesis is 402, and only '0' is a character literal (259). Standing by itself, "'('"
  // is a literal too. Numbers stop where their form breaks: "1.E" has no digit after the point and
  // falls into 258, 411 and the name E. A doubled underscore likewise splits "a__b" into two
  // names.
  const Row rows[] = {
      {"ENTITY", {286}},
      {"a__b", {262, 262}},
      {"abc_", {262}},
      {"a_b1", {262}},
      {"16:FF:", {258}},
      {"16#F_F#E2", {258}},
      {"1.E", {258, 411, 262}},
      {"1_000.5e-3", {258}},
      {"t'('0')", {262, 401, 402, 259, 403}},
      {"clk'event", {262, 401, 262}},
      {"'('", {259}},
      {"\"a\"\"b\" %x%", {261, 261}},
      {"X\"0F_a\" 8UX\"F\"", {260, 260}},
      {"`protect begin", {417}},
      {"\\entity\\ \\a\\\\b\\", {262, 262}},
      // Quotes and percent signs are ordinary characters of an extended name.
      {"\\a\"b\\ \\c%d\\ \\\"\\ x", {262, 262, 262, 262}},
      {"abcdefghijklmnopqrst abcdefghijklmnopqrstu", {262, 262}},
      {"?/= ?>= ** => <> /=", {382, 377, 400, 408, 409, 387}},
      {"a -- entity\nb", {262, 262}},
      {"a /* entity */ b", {262, 262}},
      {"\r\x01\xff\"#!$~_", {}},
  };
  for (const Row &r : rows) EXPECT_EQ(r.expected, tokens(r.text)) << r.text;
}

TEST_F(VhdlScannerTest, KeywordLinesAfterEnd)
{
  tokens("entity e is\nend entity;\nprocess begin\nend\nprocess;\nsignal");
  EXPECT_EQ(2, getParsedLine(t_ENTITY));  // design units move after "end"
  EXPECT_EQ(3, getParsedLine(t_PROCESS)); // others keep their line
  EXPECT_EQ(6, getParsedLine(t_SIGNAL));
  // An "end" statement without a keyword does not hide the next one.
  tokens("function \"xor\" return t is\nbegin\nend \"xor\";\ntype a is range 0 to 1;\nend;\nsignal");
  EXPECT_EQ(4, getParsedLine(t_TYPE));
  EXPECT_EQ(6, getParsedLine(t_SIGNAL));
  tokens("signal");
  EXPECT_EQ(0, getParsedLine(t_ENTITY)); // a new file starts with none
  // Numbers outside the recorded range answer 0, the same as a keyword that was not seen.
  EXPECT_EQ(0, getParsedLine(-1));
  EXPECT_EQ(0, getParsedLine(600));
}

TEST_F(VhdlScannerTest, LongTokensAndUnclosedCommentsEndQuietly)
{
  // The literal holds 1048576 digits and must still arrive as one token.
  std::string rom = "constant rom : bit_vector := X\"" + std::string(1 << 20, 'F') + "\";\n";
  std::vector<int> t = tokens(rom);
  // The seven are constant, rom, the colon, bit_vector, the assignment sign, the literal and the
  // semicolon, which puts the literal at index 5. The check is fatal so that a shorter vector is
  // not indexed below.
  ASSERT_EQ(7u, t.size());
  EXPECT_EQ(260, t[5]);
  EXPECT_EQ(std::vector<int>({262}), tokens("-- " + std::string(1 << 20, 'c') + "\nx"));
  // Capturing starts here and lasts to the end of the test, so output from any of the calls in
  // between makes the last expectation fail.
  testing::internal::CaptureStdout();
  // A "/*" that nothing closes is read as "/" and "*", and the text on.
  EXPECT_EQ(std::vector<int>({262, 395, 396, 262, 262, 286, 396, 262}), tokens("a /* never closed\n entity * x"));
  // One closed by its own "*/" is a comment, to the end of the text too.
  EXPECT_EQ(std::vector<int>({262, 262}), tokens("a /* shut */ b"));
  // One whose only "*/" is a later comment's: that comment stays one.
  EXPECT_EQ(std::vector<int>({262, 395, 396, 262}), tokens("a /* b\n /* */"));
  // The next file starts outside the comment.
  EXPECT_EQ(std::vector<int>({286}), tokens("entity"));
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

TEST_F(VhdlScannerTest, CommentBlocksReachTheEntries)
{
  struct Row
  {
    const char *text;
    // The expected print of the entry tree, one line for each entry. An empty string means that
    // nothing was filed, as for a plain comment without the "!".
    const char *tree;
  };
  const Row rows[] = {
      // Three lines are one detailed block.
      {"--! \\class A\n  --! first\n--! second\nentity e is end;\n",
       "CLASSDOC name=\"A\" type=\"\" args=\"\" brief=\"\" doc=\"   first\n second \"\n"
       "CLASS name=\"e\" type=\"\" args=\"\" brief=\"\" doc=\"\"\n"},
      // One line, and a "/*!" comment, are brief texts.
      {"library x; --! \\class B\n", "CLASSDOC name=\"B\" type=\"\" args=\"\" brief=\"\" doc=\"\"\n"
                                     "VARIABLE name=\"x\" type=\"_library_\" args=\"x\" brief=\"\" doc=\"\"\n"},
      {"/*! \\class C\n * the c */\n", "CLASSDOC name=\"C\" type=\"\" args=\"\" brief=\"\n  the c  \" doc=\"\"\n"},
      {"/* \\class D */\n", ""},
      // A prototype names a documentation-only entry.
      {"--! \\var sig_a\n", "VARIABLEDOC name=\"sig_a \" type=\"\" args=\"\" brief=\"\" doc=\"\"\n"},
  };
  for (const Row &r : rows) EXPECT_EQ(r.tree, vscan("a.vhd", r.text, {"brief", "doc"})) << r.text;
}

TEST_F(VhdlScannerTest, CodeBlocksShowTheirOwnText)
{
  // Both blocks open with the same line; an "\endcode" with none open
  // files nothing.
  std::string text = "--! \\code blk\nlibrary a;\n--! \\endcode\n\n"
                     "--! \\code blk\nlibrary b;\n--! \\endcode\n\n"
                     "--! \\endcode\n";
  EXPECT_EQ("VARIABLE name=\"blk\" type=\"misc\" args=\"\" doc=\"\nlibrary a;\n\" spec=0x1a body=2-2\n"
            "VARIABLE name=\"blk\" type=\"misc\" args=\"\" doc=\"\nlibrary b;\n\" spec=0x1a body=6-6\n"
            "VARIABLE name=\"a\" type=\"_library_\" args=\"a\" doc=\"\" spec=0x1 body=2--1\n"
            "VARIABLE name=\"b\" type=\"_library_\" args=\"b\" doc=\"\" spec=0x1 body=6--1\n",
            vscan("c.vhd", text, {"doc", "spec", "body"}));
}

// A code block inside a design unit is filed in that unit; outside every
// unit, in the file.
TEST_F(VhdlScannerTest, CodeBlocksBelongToTheirUnit)
{
  struct Row
  {
    // The two-space indent in the tree is what proves ownership: c1 to c3 sit below their unit,
    // while c4 comes after the unit's "end;" and stands at the left margin. The type differs as
    // well, being empty within a unit and "misc" in the file.
    const char *unit, *text, *tree;
  } rows[] = {
      {"entity", "entity e is\n--! \\code c1\nconstant k : bit := '0';\n--! \\endcode\nend;\n",
       "CLASS name=\"e\" type=\"\" args=\"\"\n  VARIABLE name=\"k\" type=\"bit%%:='0'\" args=\"\"\n"
       "  VARIABLE name=\"c1\" type=\"\" args=\"\"\n"},
      {"architecture", "architecture a of e is\n--! \\code c2\nsignal s : bit;\n--! \\endcode\nbegin end;\n",
       "CLASS name=\"e::a\" type=\"\" args=\"\"\n  VARIABLE name=\"s\" type=\"bit%%\" args=\"\"\n"
       "  VARIABLE name=\"c2\" type=\"\" args=\"\"\n"},
      {"package body", "package body p is\n--! \\code c3\nconstant k : bit := '1';\n--! \\endcode\nend;\n",
       "CLASS name=\"_p\" type=\"\" args=\"\"\n  VARIABLE name=\"k\" type=\"bit%%:='1'\" args=\"\"\n"
       "  VARIABLE name=\"c3\" type=\"\" args=\"\"\n"},
      {"after a unit", "entity e is end;\n--! \\code c4\nlibrary x;\n--! \\endcode\n",
       "CLASS name=\"e\" type=\"\" args=\"\"\nVARIABLE name=\"c4\" type=\"misc\" args=\"\"\n"
       "VARIABLE name=\"x\" type=\"_library_\" args=\"x\"\n"},
  };
  for (const Row &r : rows) EXPECT_EQ(r.tree, vscan("c.vhd", r.text, {})) << r.unit;
}

// A "\code" that no later "--!" comment's "\endcode" can end, before
// another comment opens a block, opens no block: its comment keeps its
// text for the entry it documents, and the comments after it are untouched.
TEST_F(VhdlScannerTest, AnUnclosedCodeBlockKeepsItsCommentsText)
{
  struct Row
  {
    // In the expected trees an unclosed "\code" shows up as "@code @endcode" in the doc of the
    // entry that follows, with the text before it kept as brief or doc. A port's trailing comment
    // differs: its "\code" stays in the brief as written. In the rows that have a later block,
    // that block must hold only its own line, which shows that the earlier "\code" did not swallow
    // the code in between.
    const char *what, *text, *tree;
  } rows[] = {
      {"one line", "package p is\n--! the sig \\code\nsignal s : bit;\n--! kept\nsignal t : bit;\nend;\n",
       "CLASS name=\"p\" type=\"\" args=\"\" brief=\"\" doc=\"\"\n"
       "  VARIABLE name=\"s\" type=\"bit%%\" args=\"\" brief=\" the sig\" doc=\"@code @endcode \"\n"
       "  VARIABLE name=\"t\" type=\"bit%%\" args=\"\" brief=\" kept \" doc=\"\"\n"},
      {"a run", "package p is\n--! first\n--! second \\code\nsignal s : bit;\nend;\n",
       "CLASS name=\"p\" type=\"\" args=\"\" brief=\"\" doc=\"\"\n"
       "  VARIABLE name=\"s\" type=\"bit%%\" args=\"\" brief=\"\" doc=\"first\n second@code @endcode \"\n"},
      {"after the last end", "--! \\code c1\nlibrary a;\n--! \\endcode\n\n--! the lib \\code\nlibrary b;\n",
       "VARIABLE name=\"c1\" type=\"misc\" args=\"\" brief=\"\" doc=\"\nlibrary a;\n\"\n"
       "VARIABLE name=\"a\" type=\"_library_\" args=\"a\" brief=\"\" doc=\"\"\n"
       "VARIABLE name=\"b\" type=\"_library_\" args=\"b\" brief=\" the lib\" doc=\"@code @endcode \"\n"},
      {"an end outside a comment", "package p is\n--! the sig \\code\nsignal s : bit; -- \\endcode\nend;\n",
       "CLASS name=\"p\" type=\"\" args=\"\" brief=\"\" doc=\"\"\n"
       "  VARIABLE name=\"s\" type=\"bit%%\" args=\"\" brief=\" the sig\" doc=\"@code @endcode \"\n"},
      // blocks do not nest: the "\endcode" ends the block opened last
      {"before a later block", "package p is\n--! the sig \\code\nsignal s : bit;\n--! the run\n--! of t \\code\n"
       "signal t : bit;\n--! \\code blk\nsignal u : bit;\n--! \\endcode\nend;\n",
       "CLASS name=\"p\" type=\"\" args=\"\" brief=\"\" doc=\"\"\n"
       "  VARIABLE name=\"s\" type=\"bit%%\" args=\"\" brief=\" the sig\" doc=\"@code @endcode \"\n"
       "  VARIABLE name=\"t\" type=\"bit%%\" args=\"\" brief=\"\" doc=\"the run\n of t@code @endcode \"\n"
       "  VARIABLE name=\"u\" type=\"bit%%\" args=\"\" brief=\"\" doc=\"\"\n"
       "  VARIABLE name=\"blk\" type=\"\" args=\"\" brief=\"\" doc=\"\nsignal u : bit;\n\"\n"},
      {"a port's", "entity e is\nport (a : in bit; --! the input \\code\n  b : out bit);\n--! \\code blk\n"
       "constant k : bit := '0';\n--! \\endcode\nend;\n",
       "CLASS name=\"e\" type=\"\" args=\"\" brief=\"\" doc=\"\"\n"
       "  VARIABLE name=\"a\" type=\"in\" args=\"bit%\" brief=\" the input \\code\" doc=\"\"\n"
       "  VARIABLE name=\"b\" type=\"out\" args=\"bit%\" brief=\"\" doc=\"\"\n"
       "  VARIABLE name=\"k\" type=\"bit%%:='0'\" args=\"\" brief=\"\" doc=\"\"\n"
       "  VARIABLE name=\"blk\" type=\"\" args=\"\" brief=\"\" doc=\"\nconstant k : bit := '0';\n\"\n"},
  };
  for (const Row &r : rows) EXPECT_EQ(r.tree, vscan("u.vhd", r.text, {"brief", "doc"})) << r.what;
}

TEST_F(VhdlScannerTest, NothingOfOneFilePassesToTheNext)
{
  TempDir dir;
  // One scanner reads both files, so anything it still holds after the first would surface in the
  // second.
  VHDLLanguageScanner scanner;
  // A documented working entry, a held-back block, a code block left open.
  // (An "\endcode" inside a comment run ends no block.)
  std::string first = "--! plain\n\n--! \\class Leak\n\n--! \\code open\nsignal s : bit;\n--! a\n--! \\endcode\n";
  // The returned tree is dropped at once, so the first file's entries are already gone when the
  // second is parsed.
  parseVhdl(scanner, dir.write("a.vhd", first), first);
  // The lone "\endcode" is the probe: were the block named "open" still pending, it would be
  // closed here and filed in this file's tree.
  std::string second = "--! \\class B\n\n--! \\endcode\n";
  std::unique_ptr<Entry> root = parseVhdl(scanner, dir.write("b.vhd", second), second);
  std::string out;
  scanner_support::printTree(root.get(), {}, "", 0, out);
  // A single entry is expected; "Leak" or "open" beside it, or "plain" as its text, would be a
  // leftover.
  EXPECT_EQ("CLASSDOC name=\"B\" type=\"\" args=\"\"\n", out);
}

TEST_F(VhdlScannerTest, TrailingCommentsGoToTheEntriesOfTheirLine)
{
  Entry root;
  Entry *a = new Entry, *b = new Entry, *c = new Entry;
  a->bodyLine = 5;
  b->bodyLine = 5;
  c->bodyLine = 4;
  root.addSubEntry(a);
  a->addSubEntry(b);
  root.addSubEntry(c);
  QCString text = "--! the width";
  EXPECT_TRUE(vhdlCheckMultiComment(&root, text, 5));
  EXPECT_EQ(" the width", std::string(a->brief.data()));
  EXPECT_EQ(" the width", std::string(b->brief.data()));
  EXPECT_EQ(5, b->briefLine);
  EXPECT_TRUE(c->brief.isEmpty());
  QCString other = "x";
  EXPECT_FALSE(vhdlCheckMultiComment(&root, other, 6));
}

TEST_F(VhdlScannerTest, ForceLocalIncludesDropsTheStandardLibraries)
{
  // The mixed case and the clauses with and without a selected name check that the library is
  // recognised by its first part, whatever its case.
  const char *clauses[] = {"IEEE", "ieee.std_logic_1164.all", "Std.textio.all", "work.pkg.all"};
  for (const char *c : clauses) EXPECT_TRUE(addLibUseClause(c)) << c;
  vhdlFreeScanner();
  // Config_getBool() yields a reference, so the option can be assigned; optionsChanged() follows
  // before the option is relied on.
  Config_getBool("FORCE_LOCAL_INCLUDES") = TRUE;
  Config::optionsChanged();
  // Runs parallel to clauses: with the option on, only "work.pkg.all" is still accepted.
  const bool kept[] = {false, false, false, true};
  for (int i = 0; i < 4; i++) EXPECT_EQ(kept[i], addLibUseClause(clauses[i])) << clauses[i];
}

TEST_F(VhdlScannerTest, ClausesGoToTheNextDesignUnit)
{
  // Sets just what the mapping is tested on: a name to recognise in the output, the starting line
  // and the kind.
  auto entry = [](const char *name, int line, uint64 kind) {
    Entry *e = new Entry;
    e->name = name;
    e->startLine = line;
    e->spec = kind;
    return e;
  };
  Config_getBool("FORCE_LOCAL_INCLUDES") = TRUE;
  Config::optionsChanged();
  Entry root;
  root.addSubEntry(entry("doc", 3, 0));
  root.addSubEntry(entry("alu", 5, VhdlDocGen::ENTITY));
  root.addSubEntry(entry("rtl", 9, VhdlDocGen::ARCHITECTURE));
  vhdlMapLibPackage(&root, {entry("IEEE", 1, VhdlDocGen::LIBRARY), entry("work.a", 2, VhdlDocGen::USE),
                            entry("work.b", 5, VhdlDocGen::USE), entry("work.c", 12, VhdlDocGen::USE)});
  std::string out;
  scanner_support::printTree(&root, {}, "", 0, out);
  EXPECT_EQ("EMPTY name=\"doc\" type=\"\" args=\"\"\n"
            "EMPTY name=\"alu\" type=\"\" args=\"\"\n"
            "  EMPTY name=\"work.a\" type=\"\" args=\"\"\n"
            "EMPTY name=\"rtl\" type=\"\" args=\"\"\n"
            "  EMPTY name=\"work.b\" type=\"\" args=\"\"\n"
            "EMPTY name=\"work.c\" type=\"\" args=\"\"\n",
            out);
}

TEST_F(VhdlScannerTest, ConstraintFilesAreNotTokenized)
{
  VHDLLanguageScanner scanner;
  const struct
  {
    const char *ext;
    // Expected answer of needsPreprocessing(). The extension is compared with its case, so ".UCF"
    // counts as VHDL, unlike ".ucf".
    bool pre;
  } rows[] = {{".vhd", true}, {".vhdl", true}, {".ucf", false}, {".qsf", false}, {".UCF", true}};
  for (const auto &r : rows) EXPECT_EQ(r.pre, scanner.needsPreprocessing(r.ext)) << r.ext;
  const char *text = "--! \\class K\nNET clk LOC = P1; # if x\n";
  // the constraint reader files every line; the comment is no comment
  VhdlDocGen::resetCounters();
  // The number at the end of each name is a running counter. It starts at 0 after the reset and is
  // not restarted between scans, so the ".qsf" scan below goes on with 2 and 3, and the order of
  // the two calls matters.
  EXPECT_EQ("VARIABLE name=\"\\class_0\" type=\"ucf_const\" args=\"K\"\n"
            "VARIABLE name=\"clk_1\" type=\"ucf_const\" args=\"LOC = P1 # if x\"\n",
            vscan("pins.ucf", text));
  // The same text is split differently here: the first word of the line becomes the name and the
  // rest the args, where the ".ucf" reader had skipped "--!" and "NET".
  EXPECT_EQ("VARIABLE name=\"--!_2\" type=\"ucf_const\" args=\"\\class K\"\n"
            "VARIABLE name=\"NET_3\" type=\"ucf_const\" args=\"clk LOC = P1 # if x\"\n",
            vscan("pins.qsf", text));
  // In capitals the extension leads to the VHDL front end, so this time the comment is read as
  // documentation.
  EXPECT_EQ("CLASSDOC name=\"K\" type=\"\" args=\"\"\n", vscan("pins.UCF", text));
}

// Cut-short and damaged texts: the tokens end, nothing reaches standard
// output, and every filed entry hangs under its parent.
class VhdlScannerFuzz : public VhdlScannerTest
{
protected:
  // Walks the tree depth first and compares each child's parent pointer with the entry that lists
  // it. The input is passed along only to be shown on failure. A fatal assertion leaves just the
  // current level of the recursion, so callers have to ask HasFatalFailure().
  static void checkShape(const Entry *e, const std::string &input)
  {
    if (!e->children()) return;
    QListIterator<Entry> it(*e->children());
    for (const Entry *c; (c = it.current()); ++it)
    {
      ASSERT_EQ(c->parent(), e) << input;
      checkShape(c, input);
    }
  }
  // Parses one text with the caller's scanner. Reading the captured output also ends the capture,
  // so each call leaves standard output restored even when the comparison fails. The assertions
  // return from this method only, not from the test.
  void checkInput(VHDLLanguageScanner &scanner, const std::string &path, const std::string &text)
  {
    testing::internal::CaptureStdout();
    std::unique_ptr<Entry> root = parseVhdl(scanner, path, text);
    ASSERT_EQ("", testing::internal::GetCapturedStdout()) << text;
    checkShape(root.get(), text);
  }
};

// Packs many forms into one text so that cuts and changes land in varied places: line and block
// comments, a trailing port comment, a code block, based numbers with "#" and with ":", bit
// strings, a qualified expression and a tool directive.
const char *const kSeed = "--! \\file f.vhd\nlibrary ieee; use ieee.std_logic_1164.all;\n"
                          "--! \\class top\n--! An entity.\nentity top is\n  port (clk : in std_logic; --! the clock\n"
                          "        q : out bit_vector(7 downto 0));\nend entity;\n/*! block\n * text */\n"
                          "architecture rtl of top is\n  constant c : integer := 16#FF# + 2:1_0:;\n"
                          "  --! \\code blk\n  signal s : bit := '0';\n  --! \\endcode\nbegin\n"
                          "  q <= X\"A5\" when t'('1') = \"01\" else (others => '0'); `tool x\nend rtl;\n";

TEST_F(VhdlScannerFuzz, TruncatedAndMutatedTexts)
{
  TempDir dir;
  std::string path = dir.write("f.vhd", "");
  // Shared by all the inputs, so whatever a damaged text leaves open is carried into the next
  // parse and has to be harmless there.
  VHDLLanguageScanner scanner;
  for (const std::string &t : truncations(kSeed, 3))
  {
    checkInput(scanner, path, t);
    // Stops at the first bad input; without this the loop would go on after a fatal failure inside
    // checkInput().
    if (HasFatalFailure()) return;
  }
  Mutator syntax(23);
  // These are mostly the characters that open, close or escape comments, literals and extended
  // names, plus white space and a few letters and digits, so changes tend to hit the tokenizer's
  // state switches. The second mutator is given no such set.
  syntax.alphabet("-!/*\\'\"#:%`()\n\t eE0aZ_");
  Mutator anyByte(2323);
  for (const std::string &t : syntax.copies(kSeed, 150))
  {
    checkInput(scanner, path, t);
    if (HasFatalFailure()) return;
  }
  for (const std::string &t : anyByte.copies(kSeed, 50))
  {
    checkInput(scanner, path, t);
    if (HasFatalFailure()) return;
  }
}

} // namespace
