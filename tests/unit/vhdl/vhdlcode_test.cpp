// The VHDL highlighter: how it opens, numbers and closes lines, the font
// classes of its tokens, the design units, members and subprograms it
// links, the instantiations and use clauses, what one text leaves for the
// next, and damaged texts.
#include "vhdl/vhdlcode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/code_log.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "output/recording_generator.h"
#include "testsupport/mutate.h"
#include "testsupport/resolve_support.h"
#include "vhdl/vhdldocgen.h"

namespace
{

struct Case
{
  const char *what;
  const char *text;
  const char *expected;
};

} // namespace

// The highlighter carries state from one call to the next, which the fixture drops at the end of a
// test but not between two calls of run(). Tests build a small model with unit() and item(),
// highlight a text with run() and compare the compact form, using link() for the targets.
class VhdlCodeTest : public ResolveModelTest
{
protected:
  void SetUp() override
  {
    ResolveModelTest::SetUp();
    VhdlDocGen::init();
    VhdlDocGen::resetLookupIndexes();
    // Comments are kept by default here, so a text can come back complete; the test on stripping
    // turns the option on for itself.
    setOption("STRIP_CODE_COMMENTS", false);
    // Architectures and package bodies are kept as private and
    // protected classes, as the VHDL settings make them visible.
    setOption("EXTRACT_PRIVATE", true);
    setOption("EXTRACT_PACKAGE", true);
  }
  void TearDown() override
  {
    // Drops the unit, component or unfinished head that the last text may have left, before the
    // model behind it is torn down.
    codeFreeVhdlScanner();
    VhdlDocGen::resetLookupIndexes();
    ResolveModelTest::TearDown();
  }

  // Without a file, a line range or a member, the text is highlighted on its own with lines
  // counted from 1. A member makes its unit the one whose names link. The return value is the
  // compact form; the single generator calls stay in log until the next run.
  std::string run(const std::string &text, FileDef *fd = 0, int startLine = -1, int endLine = -1, MemberDef *md = 0,
                  bool inlineFragment = false)
  {
    RecordingGenerator gen(OutputGenerator::Html, "html");
    parseVhdlCode(gen, 0, QCString(text.data(), (uint)text.size()), FALSE, 0, fd, startLine, endLine, inlineFragment,
                  md, TRUE, 0);
    log = gen.log;
    return compact(gen.log);
  }

  // The lines of a text without a file: numbered, never linked.
  std::string plain(const std::string &text) { return run(text); }

  // The kind of a design unit is kept in the protection field, hence the cast. With an outer unit
  // the name becomes qualified: "rtl" inside alu is called "alu::rtl".
  ClassDef *unit(const char *name, VhdlDocGen::DesignUnitKind kind, Definition *outer = 0)
  {
    ClassDef *cd = cls(name, outer, "d.vhd");
    cd->setProtection((Protection)kind);
    cd->setLanguage(SrcLangExt_VHDL);
    return cd;
  }

  // A documented member of design unit `cd`: a port, signal, ... or, for
  // FUNCTION and PROCEDURE, a subprogram.
  MemberDef *item(ClassDef *cd, const char *name, VhdlDocGen::VhdlKind kind)
  {
    // Subprograms need an argument string and the function type; the other kinds are stored as
    // variables without arguments.
    bool sub = kind == VhdlDocGen::FUNCTION || kind == VhdlDocGen::PROCEDURE;
    MemberDef *md = mem(cd, name, sub ? "()" : "", sub ? MemberType_Function : MemberType_Variable, "std_logic");
    md->setMemberSpecifiers(kind);
    // link() reads this anchor to build the expected target, so a member has to have it before any
    // expectation is put together.
    md->setAnchor();
    cd->insertMember(md);
    return md;
  }

  // Builds the compact form of a link to `d`, such as "[clk@file#anchor]". A unit has no anchor of
  // its own, in which case the "#" is left out as well.
  static std::string link(const Definition *d, const char *text = 0)
  {
    std::string anchor = d->anchor().data() ? d->anchor().data() : "";
    return "[" + std::string(text ? text : d->name().data()) + "@" + d->getOutputFileBase().data() +
           (anchor.empty() ? "" : "#" + anchor) + "]";
  }

  // The generator calls of the last run in their order, for checks that the compact form is too
  // coarse for.
  std::vector<std::string> log;
};

TEST_F(VhdlCodeTest, LinesAreOpenedNumberedAndClosed)
{
  // A line feed closes its line but does not open the next one; that takes a further character. So
  // "a\n" gives one line and "\n\n" gives two, not three.
  const Case cases[] = {
      {"empty", "", ""},
      {"last line without line feed", "a\nb", "1 |<vhdlchar>a</>$\n2 |<vhdlchar>b</>$\n"},
      {"no empty line after the last line feed", "a\n", "1 |<vhdlchar>a</>$\n"},
      {"an empty line", "\n\n", "1 |$\n2 |$\n"},
  };
  for (const Case &c : cases) EXPECT_EQ(plain(c.text), c.expected) << c.what;
  EXPECT_TRUE(run("").empty());
  // From a given first line up to a given last line.
  EXPECT_EQ(run("a\nb\n", file("a.vhd"), 7, 8), "7 |<vhdlchar>a</>$\n8 |<vhdlchar>b</>$\n");
}

TEST_F(VhdlCodeTest, AMemberBodyStartsAfterItsFirstLineFeed)
{
  ClassDef *alu = unit("alu", VhdlDocGen::ENTITY_UNIT);
  MemberDef *clk = item(alu, "clk", VhdlDocGen::PORT);
  MemberDef *body = item(alu, "p", VhdlDocGen::PROCESS);
  // No line before the first line feed; the next is numbered as given,
  // and the member's unit is the one whose members link.
  EXPECT_EQ(run("\nx <= clk;\n", file("a.vhd"), 12, 12, body, true),
            "12 |<vhdlchar>x</> <vhdlchar><=</> <vhdlchar>" + link(clk) + "</>;$\n");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].rfind("writeLineNumber(", 0), 0u) << log[0];
}

TEST_F(VhdlCodeTest, CommentsAreShownOrStrippedWithTheirLines)
{
  const std::string text = "a;\n--! doc\n  -- note\nb;\n";
  EXPECT_EQ(plain(text), "1 |<vhdlchar>a</>;$\n2 |<keyword>--! doc</>$\n3 |<keyword>  -- note</>$\n"
                         "4 |<vhdlchar>b</>;$\n");
  setOption("STRIP_CODE_COMMENTS", true);
  // The documentation line is missing; the lines after it keep their
  // numbers; an ordinary comment stays.
  EXPECT_EQ(plain(text), "1 |<vhdlchar>a</>;$\n3 |<keyword>  -- note</>$\n4 |<vhdlchar>b</>;$\n");
  EXPECT_EQ(plain("--! first\nb;\n"), "1 |$\n2 |<vhdlchar>b</>;$\n");
}

TEST_F(VhdlCodeTest, ACommentIsOneSpan)
{
  // The words and numbers inside, such as "for", "in" or 2020, get no class of their own. The
  // blanks before the dashes belong to the span, both after a declaration and at the start of a
  // line.
  const Case cases[] = {
      {"numbers and reserved words on a line of its own", "-- (c) 2020 - 2026 All rights for us.\n",
       "1 |<keyword>-- (c) 2020 - 2026 All rights for us.</>$\n"},
      {"after a declaration", "signal s : bit; -- access to register when set\n",
       "1 |<vhdlkeyword>signal</> <vhdlchar>s</> <vhdlchar>:</> <comment>bit</>;"
       "<keyword> -- access to register when set</>$\n"},
      {"on the next line", "a;\n  -- in 2 loops\n", "1 |<vhdlchar>a</>;$\n2 |<keyword>  -- in 2 loops</>$\n"},
  };
  for (const Case &c : cases) EXPECT_EQ(plain(c.text), c.expected) << c.what;
}

TEST_F(VhdlCodeTest, TokensInTheirClasses)
{
  // Several rules depend on position or content. A string of binary digits is classed as logic,
  // other strings as keyword. Head words such as entity take the blank after them into their span,
  // and a begin at line start takes its indentation; inside a line it is an ordinary reserved
  // word. When a head word ends its line, its class is closed there and opened again on the next,
  // where it covers the indentation before the name.
  const Case cases[] = {
      {"reserved word and type", "signal s : std_logic;",
       "1 |<vhdlkeyword>signal</> <vhdlchar>s</> <vhdlchar>:</> <comment>std_logic</>;$\n"},
      {"numbers, one token each", "x := 1.5e-3 + 16#FF# + 1abc;",
       "1 |<vhdlchar>x</> <vhdlchar>:=</> <vhdllogic>1.5e-3</> <vhdlchar>+</> "
       "<vhdllogic>16#FF#</> <vhdlchar>+</> <vhdllogic>1abc</>;$\n"},
      {"string literals", "a <= \"0101\" & \"abc\";",
       "1 |<vhdlchar>a</> <vhdlchar><=</> <vhdllogic>\"0101\"</> <vhdlchar>&</> <keyword>\"abc\"</>;$\n"},
      {"flow words", "if x then else",
       "1 |<vhdlkeyword>if</> <vhdlchar>x</> <vhdlkeyword>then</> "
       "<vhdlkeyword>else</>$\n"},
      {"a word that is no reserved word", "clk'event", "1 |<vhdlchar>clk</><vhdlchar>'</><vhdlchar>event</>$\n"},
      {"hash", "#", "1 |<keyword>#</>$\n"},
      {"entity and package heads", "entity e is\npackage p is",
       "1 |<keywordflow>entity </>e <vhdlkeyword>is</>$\n2 |<keywordflow>package </>p <vhdlkeyword>is</>$\n"},
      {"a head word last on its line keeps its class on the next", "entity\n  e is",
       "1 |<keywordflow>entity</>$\n2 |<keywordflow>  </>e <vhdlkeyword>is</>$\n"},
      {"begin and use at line start", "  begin\nuse ieee.std_logic_1164.all;",
       "1 |<vhdlkeyword>  begin</>$\n2 |<vhdlkeyword>use </>ieee.std_logic_1164.<vhdlkeyword>all</>;$\n"},
      {"a use clause of two parts", "use work.all;", "1 |<vhdlkeyword>use </><keywordflow>work.all</>;$\n"},
      {"begin inside a line is a plain reserved word", "x begin", "1 |<vhdlchar>x</> <vhdlkeyword>begin</>$\n"},
      {"a longer word at line start is no begin", "beginning", "1 |<vhdlchar>beginning</>$\n"},
      {"a type in the first column is a word", "type t", "1 |<vhdlkeyword>type</> <vhdlchar>t</>$\n"},
      {"constraint lines go word by word", "NET \"clk\" LOC = P12;\nset_location x 1",
       "1 |NET <keyword>\"clk\"</> LOC = P12;$\n2 |set_location x <vhdllogic>1</>$\n"},
      {"a constraint word alone is a word", "NET", "1 |<vhdlchar>NET</>$\n"},
  };
  for (const Case &c : cases) EXPECT_EQ(plain(c.text), c.expected) << c.what;
}

TEST_F(VhdlCodeTest, UnitsMembersAndSubprogramsLink)
{
  ClassDef *alu = unit("alu", VhdlDocGen::ENTITY_UNIT);
  ClassDef *rtl = unit("rtl", VhdlDocGen::ARCHITECTURE_UNIT, alu);
  ClassDef *pkg = unit("util_pkg", VhdlDocGen::PACKAGE_UNIT);
  MemberDef *clk = item(alu, "clk", VhdlDocGen::PORT);
  MemberDef *r = item(rtl, "r", VhdlDocGen::SIGNAL);
  MemberDef *f = item(pkg, "f", VhdlDocGen::FUNCTION);
  ASSERT_EQ(std::string(rtl->name().data()), "alu::rtl");
  const std::string text = "entity alu is\n"
                           "architecture rtl of alu is\n"
                           "  r <= clk;\n"
                           "use work.util_pkg.all;\n"
                           "package body util_pkg is\n"
                           "  function f(a : integer) return integer is\n";
  // The targets come from link(), as file names and anchors are set by the model and not by the
  // test.
  EXPECT_EQ(plain(text), "1 |<keywordflow>entity </>" + link(alu) +
                             " <vhdlkeyword>is</>$\n"
                             "2 |<vhdlkeyword>architecture</> rtl <vhdlkeyword>of</> " +
                             link(alu) +
                             " is$\n"
                             "3 |  <vhdlchar>" +
                             link(r) + "</> <vhdlchar><=</> <vhdlchar>" + link(clk) +
                             "</>;$\n"
                             "4 |<vhdlkeyword>use </>work." +
                             link(pkg) +
                             ".<vhdlkeyword>all</>;$\n"
                             "5 |<vhdlkeyword>package</> <vhdlkeyword>body</> " +
                             link(pkg) +
                             " <vhdlkeyword>is</>$\n"
                             // The subprogram's name, not the "f" of "function", links.
                             "6 |  <vhdlkeyword>function</> " +
                             link(f) +
                             "(a : <comment>integer</>) "
                             "<vhdlkeyword>return</> <comment>integer</> <vhdlkeyword>is</>$\n");
}

// In a port map the two sides are looked up in different units: din, left of the arrow, in the
// instantiated fifo, and s, right of it, in the surrounding architecture. A name without a member,
// such as q, stays plain.
TEST_F(VhdlCodeTest, InstantiationsLinkTheirUnitAndItsFormals)
{
  ClassDef *fifo = unit("fifo", VhdlDocGen::ENTITY_UNIT);
  MemberDef *din = item(fifo, "din", VhdlDocGen::PORT);
  ClassDef *top = unit("top", VhdlDocGen::ENTITY_UNIT);
  ClassDef *rtl = unit("rtl", VhdlDocGen::ARCHITECTURE_UNIT, top);
  MemberDef *s = item(rtl, "s", VhdlDocGen::SIGNAL);
  // Without this head there would be no current unit, and the actual s could not link.
  const std::string head = "architecture rtl of top is\n";
  // Inside the port map the quotes of "01" stay outside the font span, unlike those of a string in
  // an ordinary statement.
  EXPECT_EQ(plain(head + "u1 : entity work.fifo port map (din => s, q => \"01\");\n"),
            "1 |<vhdlkeyword>architecture</> rtl <vhdlkeyword>of</> " + link(top) +
                " is$\n"
                "2 |u1 : <vhdlkeyword>entity</> work." +
                link(fifo) + " <vhdlkeyword>port</> <vhdlkeyword>map</> (" + link(din) + " => " + link(s) +
                ", q => \"<vhdllogic>01</>\"<vhdlchar>)</>;$\n");
  // A component instantiation: the second word is the unit.
  EXPECT_EQ(plain(head + "u2 : fifo\n  port map (din => s);\n"),
            "1 |<vhdlkeyword>architecture</> rtl <vhdlkeyword>of</> " + link(top) +
                " is$\n"
                "2 |u2 : " +
                link(fifo) + "$\n3 |  <vhdlkeyword>port</> <vhdlkeyword>map</> (" + link(din) + " => " + link(s) +
                "<vhdlchar>)</>;$\n");
}

TEST_F(VhdlCodeTest, ComponentsAndProcesses)
{
  ClassDef *fifo = unit("fifo", VhdlDocGen::ENTITY_UNIT);
  MemberDef *din = item(fifo, "din", VhdlDocGen::PORT);
  // The component takes its port links from the entity of the same name; no architecture is needed
  // for that.
  EXPECT_EQ(plain("component fifo\n  port (din : in bit);\nend component;\n"),
            "1 |<vhdlkeyword>component</> " + link(fifo) +
                "$\n"
                "2 |  <vhdlkeyword>port</> (" +
                link(din) +
                " : <vhdlkeyword>in</> <comment>bit</>);$\n"
                "3 |<vhdlkeyword>end</> <vhdlkeyword>component</>;$\n");
  // A labelled process head is collected and written whole; one without
  // a label is plain words.
  EXPECT_EQ(plain("p1 : process (clk)\nprocess (clk)\n"),
            "1 |p1 : <vhdlkeyword>process</> (clk)$\n"
            "2 |<vhdlkeyword>process</> <vhdlchar>(</><vhdlchar>clk</><vhdlchar>)</>$\n");
}

TEST_F(VhdlCodeTest, SubprogramHeadsKeepTheirOrder)
{
  // A comment line inside a head is written in its place, and a head or
  // list the text ends in is written all the same.
  const Case cases[] = {
      {"comment inside a head", "function f (a : bit;\n  -- c\n  b : bit) return bit;\n",
       "1 |<vhdlkeyword>function</> f (a : <comment>bit</>;$\n2 |  -- c$\n"
       "3 |  b : <comment>bit</>) <vhdlkeyword>return</> <comment>bit</>;$\n"},
      {"the text ends inside a head", "procedure p (a : in",
       "1 |<vhdlkeyword>procedure</> p (a : <vhdlkeyword>in</>$\n"},
      {"the text ends inside a sensitivity list", "p : process (a,\n b",
       "1 |p : <vhdlkeyword>process</> (a,$\n2 | b$\n"},
  };
  for (const Case &c : cases) EXPECT_EQ(plain(c.text), c.expected) << c.what;
}

TEST_F(VhdlCodeTest, OneTextLeavesNoUnitForTheNext)
{
  ClassDef *alu = unit("alu", VhdlDocGen::ENTITY_UNIT);
  ClassDef *rtl = unit("rtl", VhdlDocGen::ARCHITECTURE_UNIT, alu);
  item(rtl, "r", VhdlDocGen::SIGNAL);
  ClassDef *fifo = unit("fifo", VhdlDocGen::ENTITY_UNIT);
  item(fifo, "din", VhdlDocGen::PORT);
  ClassDef *pkg = unit("p", VhdlDocGen::PACKAGE_UNIT);
  item(pkg, "g", VhdlDocGen::FUNCTION);
  // Each text breaks off or ends while one kind of unit or head is still current, as the note
  // beside it says.
  const char *const ends[] = {
      "architecture rtl of alu is\n",       // the current unit
      "component fifo\n  port (",           // the component
      "u1 : entity work.fifo port map (\n", // the instantiated unit
      "package body p is\n",                // the package body
      "p1 : process\n",                     // a process head
  };
  for (const char *end : ends)
  {
    // The result is of no interest; the call is made for the state it leaves behind.
    run(end);
    // The next text names no unit: nothing of it links.
    EXPECT_EQ(plain("r <= din;\nfunction g (a : bit) return bit;\n"),
              "1 |<vhdlchar>r</> <vhdlchar><=</> <vhdlchar>din</>;$\n"
              "2 |<vhdlkeyword>function</> g (a : <comment>bit</>) <vhdlkeyword>return</> "
              "<comment>bit</>;$\n")
        << end;
  }
  // A member body still links into its unit.
  MemberDef *body = item(rtl, "q", VhdlDocGen::PROCESS);
  run("architecture rtl of alu is\n");
  EXPECT_NE(run("\nr;\n", file("a.vhd"), 3, 3, body).find("[r@"), std::string::npos);
}

TEST_F(VhdlCodeTest, NumbersAndSubprogramNames)
{
  struct Row
  {
    const char *text;
    bool number;
  };
  // A number has to be one token: the blank in "1 ns" and the "!" in "1a!" rule them out, while
  // "1?Z" passes. The empty text is no number.
  const Row rows[] = {{"16#FF#", true}, {"1.0E3", true}, {"7", true},   {"1 ns", false},
                      {"x1", false},    {"", false},     {"1?Z", true}, {"1a!", false}};
  for (const Row &r : rows) EXPECT_EQ(VhdlDocGen::isNumber(r.text), r.number) << r.text;
  struct Proto
  {
    const char *text;
    const char *name, *ret;
  };
  // The name is taken only after the word function or procedure, so "f(a)" yields nothing. The
  // return type is found in either letter case and stays empty for a procedure or for a head
  // without one.
  const Proto protos[] = {
      {"function f (a : integer) return integer;", "f", "integer"},
      {"procedure p(a : bit)", "p", ""},
      {"f(a)", "", ""},
      {"  function  g ", "g", ""},
      {"function h (x : bit) RETURN bit", "h", "bit"},
  };
  for (const Proto &p : protos)
  {
    QList<Argument> al;
    QCString name, ret;
    VhdlDocGen::parseFuncProto(p.text, al, name, ret);
    // Name and type may still be null when nothing was found, so both are turned into "" before
    // the comparison.
    EXPECT_EQ(std::string(name.data() ? name.data() : ""), p.name) << p.text;
    EXPECT_EQ(std::string(ret.data() ? ret.data() : ""), p.ret) << p.text;
    // The argument list is passed in empty and must come back empty, even for a head that has
    // arguments.
    EXPECT_TRUE(al.isEmpty());
  }
}

// Random, damaged and cut texts, one call after another with the state the
// last left: every line is opened and closed once, never more lines than
// the text has, and the text comes back whole.
TEST_F(VhdlCodeTest, DamagedTextsAreWrittenWhole)
{
  // The sample goes through libraries, units, components, instantiations, processes, subprograms
  // and constraint lines, so cuts and changes can strike in the middle of any of them.
  const std::string sample =
      "library ieee;\nuse ieee.std_logic_1164.all;\n--! doc\nentity e is\n  port (a : in bit);\nend e;\n"
      "architecture rtl of e is\n  component c\n    generic (n : natural := 2);\n    port (x : in bit);\n"
      "  end component;\n  type t is range 0 to 3;\nbegin\n  u1 : entity work.c(rtl) port map (x => a,\n"
      "    y => \"01\");\n  p1 : process (a)\n    subtype s is t;\n  begin\n    if a = '1' then\n"
      "    end  if;\n  end process;\nend rtl;\npackage body k is\n  function \"and\" (l : bit) return bit is\n"
      "  begin\n  end function f;\nend;\nNET \"clk\" LOC = P12; # pin\nset_false_path x\n";
  std::vector<std::string> texts = truncations(sample, 5);
  Mutator mutate(66);
  // The characters are mostly those that open, close or part tokens, which makes a broken string,
  // comment or bracket likely.
  mutate.alphabet("\"'()-:;,.=> \t\n#!_aenbdpfx01");
  for (int i = 0; i < 200; i++) texts.push_back(mutate(sample));
  Rng rng(23);
  for (int i = 0; i < 80; i++)
  {
    std::string t;
    // The length is drawn once, when the loop starts, and n then counts down to zero; an empty
    // text is possible.
    for (uint32_t n = rng.below(300); n > 0; n--) t += rng.from("\"'()-:;,.=<> \t\n#!_abcdefnoprstu019");
    texts.push_back(t);
  }
  FileDef *fd = file("a.vhd");
  for (const std::string &t : texts)
  {
    if (t.find('\0') != std::string::npos) continue;
    run(t, fd);
    std::string written;
    // open and fonts are depths that rise and fall with the calls, whereas lines only grows.
    int open = 0, lines = 0, fonts = 0;
    for (const std::string &l : log)
    {
      if (l.rfind("startCodeLine(", 0) == 0) open++, lines++;
      if (l == "endCodeLine()") open--, written += "\n";
      if (l.rfind("startFontClass(", 0) == 0) fonts++;
      if (l == "endFontClass()") fonts--;
      // The depths are checked after every call and not just at the end, since a close ahead of
      // its open would cancel out in the totals.
      ASSERT_GE(open, 0) << t;
      ASSERT_LE(open, 1) << t;
      ASSERT_GE(fonts, 0) << t;
      // No unit is registered in this test, so any link would point to something that is not in
      // the model.
      ASSERT_NE(l.rfind("writeCodeLink(", 0), 0u) << t;
      // The prefix codify(" has 8 characters and the closing quote and bracket have 2, hence the
      // 10. For codify("ab"), 12 characters long, this takes 2 characters from position 8, which
      // is ab.
      if (l.rfind("codify(\"", 0) == 0) written += l.substr(8, l.size() - 10);
    }
    ASSERT_EQ(open, 0) << t;
    ASSERT_EQ(fonts, 0) << t;
    // The last line is closed even without a line feed, so "a\nb" is expected back as "a\nb\n";
    // the empty text opens no line and stays empty.
    std::string want = t.empty() || t.back() == '\n' ? t : t + "\n";
    int wantLines = 0;
    for (char c : want) wantLines += c == '\n';
    // Fewer lines than line feeds are accepted here, but the comparison that follows still asks
    // for every character, line feeds included.
    EXPECT_LE(lines, wantLines) << t;
    // This can hold for documentation comments too because SetUp() turned STRIP_CODE_COMMENTS off.
    EXPECT_EQ(written, want) << t;
  }
}
