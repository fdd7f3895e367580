// The VHDL grammar and the entries its actions file: design units and
// their members with the texts they store, the recovery points and what a
// broken file keeps, the state that must not pass from one file to the
// next, deep nesting, and damaged input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/vhdlscanner_support.h"
#include "model/arguments.h"
#include "testsupport/mutate.h"
#include "vhdl/vhdldocgen.h"

int vhdlGrammarTokenMismatches();

namespace
{

class VhdlParserTest : public VhdlScannerTest
{
protected:
  void SetUp() override
  {
    VhdlScannerTest::SetUp();
    VhdlDocGen::resetCounters();
  }
};

// Every entry below `e` (not `e` itself), depth first.
void collect(const Entry *e, std::vector<const Entry *> &out)
{
  if (!e->children()) return;
  QListIterator<Entry> it(*e->children());
  for (const Entry *c; (c = it.current()); ++it)
  {
    out.push_back(c);
    collect(c, out);
  }
}

std::string argNames(const Entry *e)
{
  std::string s;
  QListIterator<Argument> it(*e->argList);
  for (const Argument *a; (a = it.current()); ++it)
  {
    s += std::string(a->name.data() ? a->name.data() : "") + "|" + (a->type.data() ? a->type.data() : "") + "|" +
         (a->defval.data() ? a->defval.data() : "") + ";";
  }
  return s;
}

TEST_F(VhdlParserTest, GrammarTokensHaveTheTokenizersNumbers) { EXPECT_EQ(0, vhdlGrammarTokenMismatches()); }

// Construct, then the printed entries with their kinds and stored texts.
TEST_F(VhdlParserTest, DeclarationsAndTheirTexts)
{
  struct Row
  {
    const char *text;
    const char *tree;
  };
  const Row rows[] = {
      {"entity e is port (d : in std_logic_vector(7 downto 0); q : out bit); end;",
       "CLASS name=\"e\" type=\"\" args=\"\" spec=0x2 prot=Public\n"
       "  VARIABLE name=\"d\" type=\"in\" args=\"std_logic_vector%(%7%%%downto%%%0%)\" spec=0x11 prot=Public\n"
       "  VARIABLE name=\"q\" type=\"out\" args=\"bit%\" spec=0x11 prot=Public\n"},
      {"entity e is generic (n : natural := 4); end entity e;",
       "CLASS name=\"e\" type=\"\" args=\"\" spec=0x2 prot=Public\n"
       "  VARIABLE name=\"n\" type=\"\" args=\"natural%:=4\" spec=0x13 prot=Public\n"},
      {"architecture rtl of alu is signal a, b : std_logic; begin end rtl;",
       "CLASS name=\"alu::rtl\" type=\"\" args=\"\" spec=0x4 prot=Private\n"
       "  VARIABLE name=\"a\" type=\"std_logic%%\" args=\"\" spec=0x7 prot=Public\n"
       "  VARIABLE name=\"b\" type=\"std_logic%%\" args=\"\" spec=0x7 prot=Public\n"},
      {"package p is constant c : bit := a xnor b; end package p;",
       "CLASS name=\"p\" type=\"\" args=\"\" spec=0x5 prot=Package\n"
       "  VARIABLE name=\"c\" type=\"bit%%:=a%xnor%b\" args=\"\" spec=0x9 prot=Public\n"},
      {"package body p is end;", "CLASS name=\"_p\" type=\"\" args=\"\" spec=0x3 prot=Protected\n"},
      {"package p is type r is record a : bit; b : integer; end record; end;",
       "CLASS name=\"p\" type=\"\" args=\"\" spec=0x5 prot=Package\n"
       "  VARIABLE name=\"r\" type=\"%is%a:bit%#%%b:integer%#\" args=\"recorda:bit%#%%b:integer%#\" spec=0xa "
       "prot=Public\n"},
      {"package p is type s is (idle, run, stop); subtype w is integer range 0 to 7; "
       "type t is range 0 to 10 units fs; ps = 1000 fs; end units; end;",
       "CLASS name=\"p\" type=\"\" args=\"\" spec=0x5 prot=Package\n"
       "  VARIABLE name=\"s\" type=\"%is%(%idle%%,run%,stop%)\" args=\"\" spec=0xa prot=Public\n"
       "  VARIABLE name=\"w\" type=\"integer%range%0%%%to%%%7\" args=\"\" spec=0xb prot=Public\n"
       "  VARIABLE name=\"t\" type=\"%is%range%0%%%to%%%10\" args=\"unitsfs# ps=1000 fs#\" spec=0xa "
       "prot=Public\n"},
      {"architecture a of e is constant k : boolean := x /= y; begin end;",
       "CLASS name=\"e::a\" type=\"\" args=\"\" spec=0x4 prot=Private\n"
       "  VARIABLE name=\"k\" type=\"boolean%%:=x%!=%y\" args=\"\" spec=0x9 prot=Public\n"},
      {"architecture a of e is component c is port (x : in bit); end component; "
       "attribute keep : boolean; alias al : bit is s(0); begin end;",
       "CLASS name=\"e::a\" type=\"\" args=\"\" spec=0x4 prot=Private\n"
       "  VARIABLE name=\"c\" type=\"\" args=\"\" spec=0x8 prot=Public\n"
       "  VARIABLE name=\"keep\" type=\"boolean\" args=\"\" spec=0x6 prot=Public\n"
       "  VARIABLE name=\"al\" type=\"bit%%is%s%(%0%)\" args=\"\" spec=0x19 prot=Public\n"},
      // An entity closed with "end component"; its generic without a type.
      {"entity e is generic (type t); end component;",
       "CLASS name=\"e\" type=\"\" args=\"\" spec=0x2 prot=Public\n"
       "  VARIABLE name=\"t\" type=\"\" args=\"type\" spec=0x13 prot=Public\n"},
      // A package's generic with a type is a generic of the package.
      {"package p is generic (w : natural); shared variable sv : integer; file f : text open read_mode is \"x\"; "
       "attribute att of s : signal is 1; group g is (signal, constant <>); package pi is new work.q; end;",
       "CLASS name=\"p\" type=\"\" args=\"\" spec=0x5 prot=Package\n"
       "  VARIABLE name=\"w\" type=\"\" args=\"natural%\" spec=0x13 prot=Public\n"
       "  VARIABLE name=\"sv\" type=\"integer%%\" args=\"\" spec=0x17 prot=Public\n"
       "  VARIABLE name=\"f\" type=\"text%open%read_mode%is%\"x\"\" args=\"\" spec=0x16 prot=Public\n"
       "  VARIABLE name=\"att\" type=\"s%:signal%is%1\" args=\"\" spec=0x6 prot=Public\n"
       "  VARIABLE name=\"g\" type=\"\" args=\"signal,constant<>\" spec=0x15 prot=Public\n"
       "  VARIABLE name=\"pi\" type=\"%is%new%work.q\" args=\"package\" spec=0x14 prot=Public\n"},
      {"configuration c of e is for rtl end for; end configuration;",
       "VARIABLE name=\"c\" type=\"e\" args=\"configuration\" spec=0x18 prot=Public\n"},
      // A name holding a double quote leaves the rest of the file as it is.
      {"entity \\a\"b\\ is\nend entity;\n--! second\nentity top is\nend entity;\n",
       "CLASS name=\"\\a\"b\\\" type=\"\" args=\"\" spec=0x2 prot=Public\n"
       "CLASS name=\"top\" type=\"\" args=\"\" spec=0x2 prot=Public\n"},
      // Names are not case-sensitive: a unit's architecture and body are
      // filed under the spelling met first.
      {"entity EdgE is end;\narchitecture Rtl of edge is begin end;\narchitecture b of EDGE is begin end;",
       "CLASS name=\"EdgE\" type=\"\" args=\"\" spec=0x2 prot=Public\n"
       "CLASS name=\"EdgE::Rtl\" type=\"\" args=\"\" spec=0x4 prot=Private\n"
       "CLASS name=\"EdgE::b\" type=\"\" args=\"\" spec=0x4 prot=Private\n"},
      {"package Util_Pkg is end;\npackage body util_pkg is end;",
       "CLASS name=\"Util_Pkg\" type=\"\" args=\"\" spec=0x5 prot=Package\n"
       "CLASS name=\"_Util_Pkg\" type=\"\" args=\"\" spec=0x3 prot=Protected\n"},
      // Literals with characters beyond ASCII, and operator functions
      // after them.
      {"package p is constant n : string := \"Copyright \xc2\xa9 2008\"; constant e : character := '\xc3\xa9'; "
       "function \"*\" (l, r : u) return u; end;",
       "CLASS name=\"p\" type=\"\" args=\"\" spec=0x5 prot=Package\n"
       "  VARIABLE name=\"n\" type=\"string%%:=\"Copyright%\xc2\xa9%2008\"\" args=\"\" spec=0x9 prot=Public\n"
       "  VARIABLE name=\"e\" type=\"character%%:='\xc3\xa9'\" args=\"\" spec=0x9 prot=Public\n"
       "  FUNCTION name=\"\"*\"\" type=\"u\" args=\"l,r\" spec=0xc prot=Public\n"},
      // An element resolution before the type mark.
      {"package p is subtype s is (resolved) uu; subtype t is (resolved) uu(7 downto 0); end;",
       "CLASS name=\"p\" type=\"\" args=\"\" spec=0x5 prot=Package\n"
       "  VARIABLE name=\"s\" type=\"(%resolved%)%uu%\" args=\"\" spec=0xb prot=Public\n"
       "  VARIABLE name=\"t\" type=\"(%resolved%)%uu%(%7%%%downto%%%0%)\" args=\"\" spec=0xb prot=Public\n"},
      // A package instantiated as a design unit is a package.
      {"--! Fixed.\npackage fp is new ieee.fixed_generic_pkg generic map (g => 3);\npackage q is end;",
       "CLASS name=\"fp\" type=\"\" args=\"\" spec=0x5 prot=Package\n"
       "  VARIABLE name=\"fp\" type=\"%is%new%ieee.fixed_generic_pkg\" args=\"package\" spec=0x14 prot=Public\n"
       "CLASS name=\"q\" type=\"\" args=\"\" spec=0x5 prot=Package\n"},
      // A block's port clause with its map: kind 0.
      {"architecture a of e is begin b : block port (p : in bit); port map (p => s); begin end block; end;",
       "CLASS name=\"e::a\" type=\"\" args=\"\" spec=0x4 prot=Private\n"
       "  VARIABLE name=\"p\" type=\"in\" args=\"bit%\" spec=0x0 prot=Public\n"},
  };
  for (const Row &r : rows) EXPECT_EQ(r.tree, vscan("a.vhd", r.text, {"spec", "prot"})) << r.text;
}

TEST_F(VhdlParserTest, SubprogramsAndProcesses)
{
  const char *text = "package body p is\n"
                     "  function f(x, y : integer) return integer is\n"
                     "    constant inner : integer := 1;\n"
                     "  begin\n"
                     "    return x;\n"
                     "  end function;\n"
                     "  procedure q(signal s : out bit);\n"
                     "  impure function g generic (n : natural) return bit;\n"
                     "end;\n"
                     "architecture a of e is begin\n"
                     "  process (a, b) begin null; end process;\n"
                     "  lbl : process (all) is begin wait; end process lbl;\n"
                     "end;\n";
  EXPECT_EQ("CLASS name=\"_p\" type=\"\" args=\"\" spec=0x3 nargs=0\n"
            "  FUNCTION name=\"f\" type=\"integer\" args=\"x,y\" spec=0xc nargs=2\n"
            "  FUNCTION name=\"q\" type=\"\" args=\"s\" spec=0xe nargs=1\n"
            "  FUNCTION name=\"g\" type=\"bit\" args=\"n\" spec=0xc nargs=1\n"
            "CLASS name=\"e::a\" type=\"\" args=\"\" spec=0x4 nargs=0\n"
            "  FUNCTION name=\"PROCESS_0\" type=\"\" args=\"a,b\" spec=0x10 nargs=2\n"
            "  FUNCTION name=\"lbl\" type=\"\" args=\"all\" spec=0x10 nargs=1\n",
            vscan("s.vhd", text, {"spec", "nargs"}));

  TempDir dir;
  VHDLLanguageScanner scanner;
  std::unique_ptr<Entry> root = parseVhdl(scanner, dir.write("s.vhd", text), text);
  std::vector<const Entry *> all;
  collect(root.get(), all);
  ASSERT_EQ(7u, all.size());
  EXPECT_EQ("x| integer |;y| integer |;", argNames(all[1]));
  EXPECT_EQ("s|out bit |signal;", argNames(all[2]));
  EXPECT_EQ("n| natural |gen!;", argNames(all[3]));
  EXPECT_EQ("impure", std::string(all[3]->exception.data()));
  EXPECT_EQ(2, all[1]->bodyLine);
  EXPECT_EQ(6, all[1]->endBodyLine);
  EXPECT_EQ("a|b",
            std::string(all[5]->argList->getFirst()->name.data()) + "|" + all[5]->argList->getLast()->name.data());
}

// A parameter keeps its object class; only a generic is marked "gen!".
TEST_F(VhdlParserTest, ParametersKeepTheirObjectClass)
{
  struct Row
  {
    const char *text, *args;
  } rows[] = {
      {"package p is procedure d (signal s : out std_logic; constant n : in integer); end;",
       "s|out std_logic |signal;n|in integer |constant;"},
      {"package p is procedure d (variable v : inout bit; file f : text; x : bit); end;",
       "v|inout bit |variable;f| text |file;x| bit |;"},
      {"package p is function f generic (constant w : natural) (signal a : bit) return bit; end;",
       "w| natural |gen!constant;a| bit |signal;"},
  };
  for (const Row &r : rows)
  {
    TempDir dir;
    VHDLLanguageScanner scanner;
    std::unique_ptr<Entry> root = parseVhdl(scanner, dir.write("p.vhd", r.text), r.text);
    std::vector<const Entry *> all;
    collect(root.get(), all);
    ASSERT_FALSE(all.empty()) << r.text;
    EXPECT_EQ(r.args, argNames(all.back())) << r.text;
  }
}

// An interface function in a function's generic list neither renames the
// function nor records its own parameters.
TEST_F(VhdlParserTest, InterfaceSubprogramInAGenericList)
{
  EXPECT_EQ("CLASS name=\"p\" type=\"\" args=\"\" nargs=0\n"
            "  FUNCTION name=\"f\" type=\"bit\" args=\"v\" nargs=1\n",
            vscan("g.vhd",
                  "package p is function f generic (function g (x : bit) return bit) (v : bit) return bit; end;",
                  {"nargs"}));
}

// A file of one process or one subprogram body, as flow charts re-read.
TEST_F(VhdlParserTest, AFileOfOneBody)
{
  EXPECT_EQ("FUNCTION name=\"p\" type=\"\" args=\"clk\" spec=0x10\n",
            vscan("p.vhd", "p : process (clk) begin if clk = '1' then x <= y; end if; end process;", {"spec"}));
  EXPECT_EQ("FUNCTION name=\"f\" type=\"bit\" args=\"v\" spec=0xc\n",
            vscan("f.vhd", "function f(v : bit) return bit is begin return not v; end;", {"spec"}));
}

// The comment right after a package's head documents the item after it,
// not the package, whatever the item and whether the package has its own.
TEST_F(VhdlParserTest, FirstItemOfAPackageKeepsItsComment)
{
  struct Row
  {
    const char *text;
    const char *tree;
  };
  const Row rows[] = {
      {"--! The package.\npackage p is\n  --! F.\n  pure function f(a : integer) return integer;\nend;\n",
       "CLASS name=\"p\" type=\"\" args=\"\" brief=\" The package. \"\n"
       "  FUNCTION name=\"f\" type=\"integer\" args=\"a\" brief=\" F. \"\n"},
      {"package p is\n  --! C.\n  constant c : bit := '0';\nend;\n",
       "CLASS name=\"p\" type=\"\" args=\"\" brief=\"\"\n"
       "  VARIABLE name=\"c\" type=\"bit%%:='0'\" args=\"\" brief=\" C. \"\n"},
      {"--! The instance.\npackage q is new work.g;\n--! The next.\nentity e is end;\n",
       "CLASS name=\"q\" type=\"\" args=\"\" brief=\" The instance. \"\n"
       "  VARIABLE name=\"q\" type=\"%is%new%work.g\" args=\"package\" brief=\"\"\n"
       "CLASS name=\"e\" type=\"\" args=\"\" brief=\" The next. \"\n"},
  };
  for (const Row &r : rows) EXPECT_EQ(r.tree, vscan("d.vhd", r.text, {"brief"})) << r.text;
}

TEST_F(VhdlParserTest, ClausesAndComments)
{
  // A use clause inside an entity goes to the unit after it.
  const char *text = "library ieee, work;\n"
                     "entity e is\n"
                     "  use ieee.std_logic_1164.all;\n"
                     "end;\n"
                     "architecture a of e is\n"
                     "  signal a, b : bit; --! both\n"
                     "begin end;\n";
  EXPECT_EQ("CLASS name=\"e\" type=\"\" args=\"\" brief=\"\"\n"
            "  VARIABLE name=\"ieee\" type=\"_library_\" args=\"ieee,work\" brief=\"\"\n"
            "  VARIABLE name=\"work\" type=\"_library_\" args=\"ieee,work\" brief=\"\"\n"
            "CLASS name=\"e::a\" type=\"\" args=\"\" brief=\"\"\n"
            "  VARIABLE name=\"a\" type=\"bit%%\" args=\"\" brief=\" both\"\n"
            "  VARIABLE name=\"b\" type=\"bit%%\" args=\"\" brief=\" both\"\n"
            "  VARIABLE name=\"ieee.std_logic_1164.all\" type=\"_use_\" args=\"ieee.std_logic_1164.all\" "
            "brief=\"\"\n",
            vscan("c.vhd", text, {"brief"}));
  Config_getBool("SHOW_INCLUDE_FILES") = FALSE;
  Config::optionsChanged();
  EXPECT_EQ("CLASS name=\"e\" type=\"\" args=\"\"\nCLASS name=\"e::a\" type=\"\" args=\"\"\n"
            "  VARIABLE name=\"a\" type=\"bit%%\" args=\"\"\n  VARIABLE name=\"b\" type=\"bit%%\" args=\"\"\n",
            vscan("c.vhd", text));
  Config_getBool("SHOW_INCLUDE_FILES") = TRUE;
  Config::optionsChanged();
}

// What stays after an error at each recovery point.
TEST_F(VhdlParserTest, RecoveryKeepsWhatCameBefore)
{
  struct Row
  {
    const char *text;
    const char *tree;
  };
  const Row rows[] = {
      // Inside an architecture: to its end; the next unit is whole.
      {"architecture a of e is signal s : bit; signal ; begin end; entity f is end;",
       "CLASS name=\"e::a\" type=\"\" args=\"\"\n  VARIABLE name=\"s\" type=\"bit%%\" args=\"\"\n"
       "CLASS name=\"f\" type=\"\" args=\"\"\n"},
      // An entity's generic clause.
      {"entity e is generic (a : ); port (p : in bit); end;",
       "CLASS name=\"e\" type=\"\" args=\"\"\n  VARIABLE name=\"p\" type=\"in\" args=\"bit%\"\n"},
      {"entity e is generic a; port (p : in bit); end;",
       "CLASS name=\"e\" type=\"\" args=\"\"\n  VARIABLE name=\"p\" type=\"in\" args=\"bit%\"\n"},
      // A type and a subtype declaration whose definitions cannot be read
      // keep their names.
      {"package p is type t is 3; subtype u is ; constant c : bit; end;",
       "CLASS name=\"p\" type=\"\" args=\"\"\n"
       "  VARIABLE name=\"t\" type=\"\" args=\"\"\n  VARIABLE name=\"u\" type=\"\" args=\"\"\n"
       "  VARIABLE name=\"c\" type=\"bit%%\" args=\"\"\n"},
      // A labelled if ends at the end of the process.
      {"architecture a of e is begin p : process begin l : if x then end if; end process; "
       "signal_after : process begin end process; end;",
       "CLASS name=\"e::a\" type=\"\" args=\"\"\n  FUNCTION name=\"p\" type=\"\" args=\"\"\n"
       "  FUNCTION name=\"signal_after\" type=\"\" args=\"\"\n"},
      // A block with a port clause but no map is an error in the architecture.
      {"architecture a of e is signal s : bit; begin b : block port (p : in bit); begin end block; end; "
       "entity f is end;",
       "CLASS name=\"e::a\" type=\"\" args=\"\"\n  VARIABLE name=\"s\" type=\"bit%%\" args=\"\"\n"
       "  VARIABLE name=\"p\" type=\"in\" args=\"bit%\"\nCLASS name=\"f\" type=\"\" args=\"\"\n"},
      // A case statement.
      {"architecture a of e is begin process begin case x is when => null; end case; end process; end;",
       "CLASS name=\"e::a\" type=\"\" args=\"\"\n  FUNCTION name=\"PROCESS_0\" type=\"\" args=\"\"\n"},
      // A port with a stray colon keeps its name and type.
      {"entity e is port (a : in bit; b : : bit); end; entity f is end;",
       "CLASS name=\"e\" type=\"\" args=\"\"\n  VARIABLE name=\"a\" type=\"in\" args=\"bit%\"\n"
       "  VARIABLE name=\"b\" type=\"\" args=\"bit\"\n"
       "CLASS name=\"f\" type=\"\" args=\"\"\n"},
      {"entity e is 1 end; entity f is end;",
       "CLASS name=\"e\" type=\"\" args=\"\"\nCLASS name=\"f\" type=\"\" args=\"\"\n"},
      {"package body p is 1; end; entity f is end;",
       "CLASS name=\"_p\" type=\"\" args=\"\"\nCLASS name=\"f\" type=\"\" args=\"\"\n"},
      {"package p is type pt is protected 1 2; end protected; function fi is new 1 2; "
       "group g is (signal, 1 ; ) constant c : bit; end;",
       "CLASS name=\"p\" type=\"\" args=\"\"\n"
       "  VARIABLE name=\"pt\" type=\"%is%protected\" args=\"protected\"\n  VARIABLE name=\"c\" type=\"bit%%\" args=\"\"\n"},
      // a stray token in the head costs the line: the package is kept, as
      // where only its instantiated name cannot be read
      {"package 1 q is new ; entity f is end;",
       "CLASS name=\"q\" type=\"\" args=\"\"\nCLASS name=\"f\" type=\"\" args=\"\"\n"},
      {"configuration c of e is for 1 end for; end; entity f is end;",
       "VARIABLE name=\"c\" type=\"e\" args=\"configuration\"\nCLASS name=\"f\" type=\"\" args=\"\"\n"},
      {"architecture a of e is begin s <= ; g : case x generate 1; end generate; p : process begin end process; end;",
       "CLASS name=\"e::a\" type=\"\" args=\"\"\n  FUNCTION name=\"p\" type=\"\" args=\"\"\n"},
      // A broken function inside a process costs that function: the process
      // and those after it are whole.
      {"architecture a of e is begin p : process function f return bit is begin return 1 +; end; begin wait; "
       "end process; q : process begin wait; end process; end; entity g is end;",
       "CLASS name=\"e::a\" type=\"\" args=\"\"\n  FUNCTION name=\"p\" type=\"\" args=\"\"\n"
       "  FUNCTION name=\"q\" type=\"\" args=\"\"\nCLASS name=\"g\" type=\"\" args=\"\"\n"},
      // A function head with a misspelt "return": the body is skipped, nothing of
      // it reaches the declarations after it.
      {"package body p is function f(v : bit) retrun bit is begin end; constant c : bit; end;",
       "CLASS name=\"_p\" type=\"\" args=\"\"\n  VARIABLE name=\"c\" type=\"bit%%\" args=\"\"\n"},
  };
  for (const Row &r : rows) EXPECT_EQ(r.tree, vscan("r.vhd", r.text)) << r.text;
}

// A file cut off inside a function leaves nothing of its state to the next
// file; a misspelt first function in a second file writes into nothing of
// the first (whose entries are freed by then).
TEST_F(VhdlParserTest, NothingPassesToTheNextFile)
{
  const std::string second = "package q is constant k : bit := '0'; type t is (a, b); signal s : bit; end;";
  const std::string alone = vscan("b.vhd", second);
  ASSERT_NE(std::string::npos, alone.find("name=\"k\""));
  TempDir dir;
  VHDLLanguageScanner scanner;
  {
    std::string cut = "package body p is function f(x : integer) return integer is begin ";
    std::unique_ptr<Entry> first = parseVhdl(scanner, dir.write("a.vhd", cut), cut);
  }
  std::string text = dir.write("b.vhd", second);
  std::unique_ptr<Entry> root = parseVhdl(scanner, text, second);
  std::string out;
  scanner_support::printTree(root.get(), {}, dir.path() + "/", 0, out);
  EXPECT_EQ(alone, out);

  {
    std::string body = "package body p is function g return bit is begin ";
    std::unique_ptr<Entry> first = parseVhdl(scanner, dir.write("c.vhd", body), body);
  }
  std::string broken = "package body r is function f(v : bit) retrun bit is begin end; end;";
  std::unique_ptr<Entry> again = parseVhdl(scanner, dir.write("d.vhd", broken), broken);
  EXPECT_NE(nullptr, again->children());
}

// Units of one name in different files are different units: each file's
// unit gets a name of its own, and a body or architecture the name of its
// own primary unit, whichever file is read first.
TEST_F(VhdlParserTest, LikeNamedUnitsOfOtherFilesAreKeptApart)
{
  struct File
  {
    const char *path;
    const char *text;
  };
  struct Row
  {
    std::vector<File> files;
    const char *names; // the design units of every file, in order
  };
  const Row rows[] = {
      // one library per standard, each body read before its package
      {{{"v87/p-body.vhd", "package body P is end;"},
        {"v87/p.vhd", "package P is end;"},
        {"v93/p-body.vhd", "package body p is end;"},
        {"v93/p.vhd", "package p is end;"},
        {"v08/p-body.vhd", "package body p is end;"},
        {"v08/p.vhd", "package p is end;"}},
       "_P P _P-2 P-2 _P-3 P-3"},
      // a package and its body in folders of their own are one unit
      {{{"pkg/p.vhd", "package p is end;"}, {"body/p_body.vhd", "package body p is end;"}}, "p _p"},
      {{{"body/p_body.vhd", "package body p is end;"}, {"pkg/p.vhd", "package p is end;"}}, "_p p"},
      // an entity with its architectures in other files and folders
      {{{"rtl/e.vhd", "entity e is end;"},
        {"rtl/e_rtl.vhd", "architecture rtl of e is begin end;"},
        {"sim/e_sim.vhd", "architecture sim of E is begin end;"},
        {"alt/e_rtl.vhd", "architecture rtl of e is begin end;"}},
       "e e::rtl e::sim e::rtl"},
      // two entities of one name, each with its architecture in its file
      {{{"a/e.vhd", "entity e is end; architecture rtl of e is begin end;"},
        {"a/e2.vhd", "entity e is end; architecture rtl of e is begin end;"}},
       "e e::rtl e-2 e-2::rtl"},
      // a file naming one unit twice keeps one name
      {{{"a/e.vhd", "entity e is end; entity e is end;"}, {"a/f.vhd", "entity f is end;"}}, "e e f"},
  };
  for (const Row &r : rows)
  {
    vhdlFreeScanner();
    TempDir dir;
    VHDLLanguageScanner scanner;
    std::string names;
    for (const File &f : r.files)
    {
      std::unique_ptr<Entry> root = parseVhdl(scanner, dir.write(f.path, f.text), f.text);
      std::vector<const Entry *> all;
      collect(root.get(), all);
      for (const Entry *e : all)
        if (e->section == Entry::CLASS_SEC) names += (names.empty() ? "" : " ") + std::string(e->name.data());
    }
    EXPECT_EQ(r.names, names) << r.files.front().path << " " << r.files.front().text;
  }
}

TEST_F(VhdlParserTest, DeepNestingIsReadUpToTheBound)
{
  std::string deep(200, '(');
  std::string text =
      "package p is constant c : integer := " + deep + "1" + std::string(200, ')') + "; constant later : bit; end;";
  std::string tree = vscan("d.vhd", text);
  EXPECT_NE(std::string::npos, tree.find("name=\"later\"")) << tree;

  std::string tooDeep = "package p is constant c : bit; constant d : integer := " + std::string(20000, '(') + "1;";
  tree = vscan("d.vhd", tooDeep);
  EXPECT_NE(std::string::npos, tree.find("name=\"c\"")) << tree;
}

TEST_F(VhdlParserTest, DamagedInputFilesOnlyVhdlEntries)
{
  const std::string text = "library ieee; use ieee.std_logic_1164.all;\n"
                           "entity e is generic (n : natural := 2); port (a, b : in bit; q : out bit); end e;\n"
                           "architecture rtl of e is\n"
                           "  type r is record x : bit; end record;\n"
                           "  signal s : bit_vector(n - 1 downto 0) := (others => '0');\n"
                           "  function f(v : bit) return bit is begin return not v; end;\n"
                           "begin\n"
                           "  p : process (a, b) begin\n"
                           "    if a = '1' then q <= b after 1 ns; elsif b = '0' then q <= '0'; else null; end if;\n"
                           "    case a is when '0' => null; when others => null; end case;\n"
                           "    for i in 0 to 3 loop exit when b = '1'; end loop;\n"
                           "  end process;\n"
                           "  u : entity work.e port map (a => a, b => b, q => open);\n"
                           "  g : for i in 0 to 1 generate s(i) <= a; end generate;\n"
                           "end architecture;\n";
  const std::string after = "entity z is port (p : in bit); end;";
  const std::string alone = vscan("z.vhd", after);
  std::vector<std::string> inputs = truncations(text, 7);
  Mutator mutate(64);
  for (int i = 0; i < 200; i++) inputs.push_back(mutate(text));
  TempDir dir;
  VHDLLanguageScanner scanner;
  std::string afterPath = dir.write("z.vhd", after);
  for (const std::string &in : inputs)
  {
    {
      std::unique_ptr<Entry> root = parseVhdl(scanner, dir.write("m.vhd", in), in);
      std::vector<const Entry *> all;
      collect(root.get(), all);
      for (const Entry *e : all)
      {
        EXPECT_EQ(SrcLangExt_VHDL, e->lang) << in;
        EXPECT_LE(e->spec, 27u) << in;
      }
    }
    std::unique_ptr<Entry> root = parseVhdl(scanner, afterPath, after);
    std::string out;
    VhdlDocGen::resetCounters();
    scanner_support::printTree(root.get(), {}, dir.path() + "/", 0, out);
    EXPECT_EQ(alone, out) << in;
  }
}

} // namespace
