// The VHDL page writers: the token formatter, prototypes, the declaration
// sections of a unit, the constraint-file reader and its declaration line,
// the navigation entries of constraint files and the design overview.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "config/config.h"
#include "doc/docparser.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "output/layout.h"
#include "output/recording_generator.h"
#include "testsupport/classdef_support.h"
#include "testsupport/fakeparser.h"
#include "testsupport/mutate.h"
#include "testsupport/tempdir.h"
#include "util/util.h"
#include "vhdl/vhdldocgen.h"

namespace
{

// A null QCString has a null data pointer, from which a std::string cannot be built, so null
// becomes the empty string here and the tests see no difference between the two.
std::string s(const QCString &q) { return q.data() ? q.data() : ""; }

// Fixture for the writer tests: a test builds units and members in the global model, calls a
// VhdlDocGen function with `ol`, and reads the result back from the call log of `html`. The log
// grows until clearLog(), so a test that makes several checks clears it between them.
class VhdlWriterTest : public ClassModelTest
{
protected:
  VhdlWriterTest() : ol(FALSE)
  {
    // The same generator is reached in two ways: the writers go through the output list, the tests
    // read the log through this plain pointer.
    html = new RecordingGenerator(OutputGenerator::Html, "html");
    ol.add(html);
  }
  void SetUp() override
  {
    ClassModelTest::SetUp();
    Lumenta::classSDict = new ClassSDict(1009);
    // The static state of VhdlDocGen outlives a single test. Without these resets the indexes, the
    // counters and the record of counterpart lines already written would carry over, and results
    // would depend on the order of the tests.
    VhdlDocGen::init();
    VhdlDocGen::resetLookupIndexes();
    VhdlDocGen::resetDeclarationState();
    VhdlDocGen::resetCounters();
  }
  void TearDown() override
  {
    drop(Lumenta::classSDict);
    VhdlDocGen::resetLookupIndexes();
    ClassModelTest::TearDown();
  }

  ClassDef *unit(const char *name, VhdlDocGen::DesignUnitKind kind)
  {
    ClassDef *cd = klass(name, ClassDef::Class, "d.vhd");
    // The kind of a design unit is kept in the protection of its class, hence the cast. An
    // architecture therefore counts as private, which matters to the extraction options.
    cd->setProtection((Protection)kind);
    cd->setLanguage(SrcLangExt_VHDL);
    // The name is the key, so an architecture has to be entered with its scope, as in "alu::rtl",
    // for the writers to match it with its entity "alu".
    Lumenta::classSDict->append(name, cd);
    return cd;
  }

  MemberDef *item(ClassDef *cd, MemberList &ml, const char *name, VhdlDocGen::VhdlKind kind,
                  const char *type = "std_logic", const char *args = "")
  {
    // The slots are those of a C++ variable but filled the VHDL way: for a port, `type` holds the
    // direction ("in") and `args` the data type; for a generic, `type` is empty and `args` holds
    // "natural := 8".
    MemberDef *md = member(cd, name, args, MemberType_Variable, Public, FALSE, Normal, type);
    md->setMemberSpecifiers(kind);
    md->setLanguage(SrcLangExt_VHDL);
    ml.append(md);
    return md;
  }

  // Files the members of `ml` under their names, as the building passes
  // do, and gives them what their pages show.
  void settle(MemberList &ml)
  {
    MemberListIterator mli(ml);
    for (MemberDef *md; (md = mli.current()); ++mli)
    {
      // Members of the same name share one MemberName: two "ieee" clauses give one dictionary
      // entry with two members.
      MemberName *mn = Lumenta::memberNameSDict->find(md->name());
      if (!mn)
      {
        mn = new MemberName(md->name());
        mn->setAutoDelete(FALSE); // the test owns the members
        Lumenta::memberNameSDict->append(md->name(), mn);
      }
      mn->append(md);
    }
    // This takes no list, so the members have to be in the global model before the call.
    VhdlDocGen::settleMembers();
  }

  // What the model holds of each member of `ml`.
  static std::vector<std::string> snapshot(MemberList &ml)
  {
    // One string per member, in list order. Comparing the vectors taken before and after a writer
    // ran shows whether it altered any of the six values joined here.
    std::vector<std::string> out;
    MemberListIterator mli(ml);
    for (MemberDef *md; (md = mli.current()); ++mli)
      out.push_back(s(md->name()) + "|" + s(md->typeString()) + "|" + s(md->argsString()) + "|" + s(md->definition()) +
                    "|" + s(md->declaration()) + "|" + std::to_string(md->getMemberSpecifiers()));
    return out;
  }

  // The texts of the docify calls, joined.
  std::string text() const
  {
    std::string out;
    // A recorded call reads docify("abc"): 8 characters before the text and 2 after it. Of its 13
    // characters, 13 - 10 = 3 are kept from index 8 on, which is abc.
    for (const std::string &l : html->calls("docify(\"")) out += l.substr(8, l.size() - 10);
    return out;
  }
  int count(const std::string &prefix) const { return (int)html->calls(prefix).size(); }

  OutputList ol;
  RecordingGenerator *html;
};

TEST_F(VhdlWriterTest, FormatStringKeepsLiteralsAndDelimitersWhole)
{
  struct Row
  {
    // `out` is compared with the joined docify texts, so a row fixes the blanks and the words that
    // are dropped, but not where one token ends and the next begins.
    const char *in, *out;
  } rows[] = {
      {"x := 0", "x := 0"},
      {"std_logic_vector(31 downto 0) := x\"709d1ab3\"", "std_logic_vector(31 downto 0) := x\"709d1ab3\""},
      // The blanks the declaration's text puts around its pieces.
      {"std_logic_vector ( 31 downto 0 ) :=x\"709d1ab3\"", "std_logic_vector(31 downto 0) := x\"709d1ab3\""},
      {"t :=( others =>'0' )", "t := (others => '0')"},
      {"is ( IDLE , RUN , STOP )", "(IDLE, RUN, STOP)"},
      {"(others => '0')", "(others => '0')"},
      {"a <= b /= c >= d ** 2", "a <= b /= c >= d ** 2"},
      {"clk'event and t'('1')", "clk'event and t'('1')"},
      {"\"a\"\"b\" & 12ux\"0f\"", "\"a\"\"b\" & 12ux\"0f\""},
      {"16#FF# + 1.5e-3", "16#FF# + 1.5e-3"},
      {"\\a\"b\\", "\\a\"b\\"},
      {": is natural", "is natural"},        // only the colon goes
      {"isr_t", "isr_t"},                    // a name beginning with "is" stays
      {"of  range\t0 to 3", "range 0 to 3"}, // white space as one blank
      {"", ""},
  };
  for (const Row &r : rows)
  {
    html->clearLog();
    VhdlDocGen::formatString(r.in, ol, 0);
    EXPECT_EQ(r.out, text()) << r.in;
    // The bold span frames the empty row too, so the log has at least these two calls and front()
    // and back() have something to return.
    EXPECT_EQ("startBold()", html->log.front()) << r.in;
    EXPECT_EQ("endBold()", html->log.back()) << r.in;
  }
  // A literal is one font span.
  html->clearLog();
  // The base prefix x and the quotes belong to the literal: prefix, digits and quotes make one
  // span and '0' makes the second.
  VhdlDocGen::formatString("x\"709d1ab3\" '0'", ol, 0);
  EXPECT_EQ(2, count("startFontClass(\"keyword\")"));
  // A character beyond ASCII is never cut: in a character literal, in a
  // string and on its own.
  html->clearLog();
  // The bytes are UTF-8 sequences of two and three bytes. Three spans are expected for the two
  // character literals and the string; the last character stands outside a literal and gets no
  // "keyword" span.
  VhdlDocGen::formatString("is ('\xc3\xa9', '\xef\xbf\xbd', \"\xc2\xa9\") \xc3\xa9", ol, 0);
  EXPECT_EQ("('\xc3\xa9', '\xef\xbf\xbd', \"\xc2\xa9\") \xc3\xa9", text());
  EXPECT_EQ(3, count("startFontClass(\"keyword\")"));
  // The pattern is a recorded argument consisting of the lead byte EF alone, which would appear if
  // the three-byte character were written byte by byte.
  for (const std::string &call : html->log)
    EXPECT_EQ(std::string::npos, call.find("\"\xef\"")) << "a cut character: " << call;
}

TEST_F(VhdlWriterTest, WordsGetTheirFontClasses)
{
  VhdlDocGen::writeFormatString("std_logic_vector(7 downto 0) \"ab\"", ol, 0);
  auto fonts = html->calls("startFontClass(");
  // Whole recorded calls are compared, so a "vhdlkeyword" span does not pass for a "keyword" one.
  auto has = [&](const char *c) {
    return std::find(fonts.begin(), fonts.end(), std::string("startFontClass(\"") + c + "\")") != fonts.end();
  };
  EXPECT_TRUE(has("comment"));     // a standard type
  EXPECT_TRUE(has("vhdldigit"));   // 7 and 0
  EXPECT_TRUE(has("vhdlkeyword")); // downto
  EXPECT_TRUE(has("keyword"));     // the string literal
  EXPECT_NE(std::string::npos, text().find("\"ab\""));
}

TEST_F(VhdlWriterTest, IsNumberCoversTheWholeWord)
{
  // Base marks, an exponent and underscores are part of a number. Starting with digits is not
  // enough: "10 ns" fails because of what follows them, and the empty string is no number either.
  struct Row
  {
    const char *in;
    bool num;
  } rows[] = {{"16#FF#", true}, {"1.0E3", true}, {"7", true},  {"10 ns", false},
              {"x7", false},    {"", false},     {"0_1", true}};
  for (const Row &r : rows) EXPECT_EQ(r.num, VhdlDocGen::isNumber(r.in)) << r.in;
}

TEST_F(VhdlWriterTest, FunctionPrototypeBreaksLinesFromThreeArguments)
{
  // Two and three arguments lie on either side of the point where the layout changes.
  for (int n : {2, 3})
  {
    ArgumentList al;
    for (int i = 0; i < n; i++)
    {
      Argument *a = new Argument;
      a->name = QCString("a") + QCString().setNum(i);
      a->type = "natural";
      // Only the first argument has the "gen!" mark in its default value; the word "generic"
      // looked for below comes from it.
      a->defval = i == 0 ? "gen!constant" : "";
      al.append(a);
    }
    html->clearLog();
    VhdlDocGen::writeFunctionProto(ol, &al, 0);
    std::string t = text();
    // Three arguments give 3 + 1 = 4 line breaks, while two give none and are separated by " , "
    // on a single line.
    EXPECT_EQ(n > 2 ? n + 1 : 0, count("lineBreak(")) << n;
    EXPECT_EQ(n < 3, t.find(" , ") != std::string::npos) << t;
    EXPECT_NE(std::string::npos, t.find("generic")) << t;
  }
  html->clearLog();
  // A null list leaves no trace in the output, not even an empty pair of parentheses; compare the
  // empty list in ArgumentListsAsOneLine.
  VhdlDocGen::writeFunctionProto(ol, 0, 0);
  EXPECT_TRUE(html->log.empty());
}

TEST_F(VhdlWriterTest, ArgumentListsAsOneLine)
{
  ArgumentList al;
  for (const char *n : {"a", "b"})
  {
    Argument *a = new Argument;
    a->name = n;
    a->type = "bit";
    // For a VHDL argument `defval` carries the object class and `attrib` the mode. That is why
    // "signal" comes out before the name and "in" after the colon.
    a->defval = "signal";
    a->attrib = "in";
    al.append(a);
  }
  // The flag selects the short form, name and type only; without it class and mode are added, so
  // "a:bit" becomes "signal a :in bit".
  EXPECT_EQ("a:bit, b:bit", s(VhdlDocGen::convertArgumentListToString(&al, true)));
  EXPECT_EQ("signal a :in bit, signal b :in bit", s(VhdlDocGen::convertArgumentListToString(&al, false)));
  // a procedure's class word takes the class of the bare word
  VhdlDocGen::writeProcedureProto(ol, &al, 0);
  // An ASSERT, since front() of an empty vector below would be undefined.
  ASSERT_FALSE(html->calls("startFontClass(").empty());
  EXPECT_EQ("startFontClass(\"" + s(*VhdlDocGen::findKeyWord("signal")) + "\")",
            html->calls("startFontClass(").front());
  EXPECT_NE(std::string::npos, text().find("signal a: ")) << text();
  ArgumentList none;
  html->clearLog();
  // The return value and the output are separate matters: an empty list returns FALSE and still
  // writes its parentheses.
  EXPECT_FALSE(VhdlDocGen::writeFuncProcDocu(0, ol, &none));
  EXPECT_EQ(" ( ) ", text());
}

TEST_F(VhdlWriterTest, ParseFuncProtoFindsNameAndReturnType)
{
  QList<Argument> al;
  QCString name, ret;
  VhdlDocGen::parseFuncProto("function inc(x : natural) return natural;", al, name, ret);
  EXPECT_EQ("inc", s(name));
  EXPECT_EQ("natural", s(ret));
  // Cleared so that the next check cannot pass or fail on the "inc" left from the first call. A
  // text without the word "function" yields no name.
  name = ret = "";
  VhdlDocGen::parseFuncProto("inc(x)", al, name, ret);
  EXPECT_EQ("", s(name));
  // With the last argument true the keyword is not needed: the name is what stands before the
  // parenthesis, and the return type is set to the word "function" instead of the trailing "b".
  VhdlDocGen::parseFuncProto("f (a) b", al, name, ret, true);
  EXPECT_EQ("f", s(name));
  EXPECT_EQ("function", s(ret));
}

TEST_F(VhdlWriterTest, SectionsComeInTheirFixedOrderOncePerKind)
{
  ClassDef *alu = unit("alu", VhdlDocGen::ENTITY_UNIT);
  MemberList ml(MemberListType_variableMembers);
  // The items are entered out of page order, so the order of the headings below can only come from
  // the writer.
  item(alu, ml, "s1", VhdlDocGen::SIGNAL);
  // the front end keeps the blanks of a type as "%"
  item(alu, ml, "d", VhdlDocGen::PORT, "in", "std_logic_vector(7%downto%0)");
  item(alu, ml, "w", VhdlDocGen::GENERIC, "", "natural := 8");
  item(alu, ml, "ieee", VhdlDocGen::LIBRARY, "library");
  item(alu, ml, "ieee", VhdlDocGen::LIBRARY, "library");
  item(alu, ml, "ieee.std_logic_1164.all", VhdlDocGen::USE, "use");
  item(alu, ml, "ieee.std_logic_1164.all", VhdlDocGen::USE, "use");
  item(alu, ml, "blob", VhdlDocGen::SIGNAL, "MISC");
  settle(ml);
  // the misc text moved its kind, the blanks are back
  EXPECT_EQ((uint64)VhdlDocGen::MISCELLANEOUS, ml.at(7)->getMemberSpecifiers());
  EXPECT_EQ("std_logic_vector(7 downto 0)", s(ml.at(1)->argsString()));
  // Taken after settle(), which is allowed to change the members; from here on the writer must
  // leave them as they are.
  std::vector<std::string> model = snapshot(ml);
  VhdlDocGen::writeVhdlDeclarations(&ml, ol, 0, alu, 0, 0);
  std::vector<std::string> heads = html->calls("startMemberHeader(");
  std::vector<std::string> want = {"startMemberHeader(\"Libraries\")", "startMemberHeader(\"Use Clauses\")",
                                   "startMemberHeader(\"Generics\")",  "startMemberHeader(\"Ports\")",
                                   "startMemberHeader(\"Signals\")",   "startMemberHeader(\"Miscellaneous\")"};
  EXPECT_EQ(want, heads);
  // one library line, two use-clause lines
  int items = count("startMemberItem(");
  // In page order: one library line for the two equal "ieee" clauses, two use clauses that are not
  // merged, then one generic, one port, one signal and one miscellaneous item.
  EXPECT_EQ(1 + 2 + 1 + 1 + 1 + 1, items);
  EXPECT_NE(std::string::npos, text().find("7 downto 0")) << text();
  EXPECT_EQ(model, snapshot(ml)) << "writing the page changed the model";

  html->clearLog();
  // The declaration state is not reset between the two calls, so the second one knows that the
  // unit has had its counterpart line.
  VhdlDocGen::writeVhdlDeclarations(&ml, ol, 0, alu, 0, 0);
  EXPECT_EQ(0, count("lineBreak(")) << "the counterpart line is written once per unit";
  EXPECT_EQ(model, snapshot(ml));
}

TEST_F(VhdlWriterTest, CounterpartLinesFollowTheScopedArchitectureNames)
{
  // architectures are private: as OPTIMIZE_OUTPUT_VHDL has it, they are extracted
  setOption("EXTRACT_PRIVATE", true);
  ClassDef *alu = unit("alu", VhdlDocGen::ENTITY_UNIT);
  ClassDef *rtl = unit("alu::rtl", VhdlDocGen::ARCHITECTURE_UNIT);
  ClassDef *beh = unit("alu::beh", VhdlDocGen::ARCHITECTURE_UNIT);
  VhdlDocGen::writeInlineClassLink(alu, ol);
  auto links = html->calls("writeObjectLink(");
  ASSERT_EQ(2u, links.size());
  // "beh" is linked first although "rtl" was entered in the dictionary before it.
  EXPECT_NE(std::string::npos, links[0].find(s(beh->getOutputFileBase()))) << links[0];
  EXPECT_NE(std::string::npos, links[1].find(s(rtl->getOutputFileBase()))) << links[1];
  EXPECT_NE(std::string::npos, text().find("Architecture >> ")) << text();
  EXPECT_NE(std::string::npos, text().find("  rtl")) << "two architectures name themselves";
  html->clearLog();
  VhdlDocGen::writeInlineClassLink(rtl, ol);
  links = html->calls("writeObjectLink(");
  ASSERT_EQ(1u, links.size());
  EXPECT_NE(std::string::npos, links[0].find(s(alu->getOutputFileBase()))) << links[0];
  // The link leads to the entity's page, but its text names the architecture, with a dot in place
  // of the "::" of the model.
  EXPECT_NE(std::string::npos, links[0].find("alu.rtl")) << links[0];
  // A like-named entity of another file links its own architecture under
  // its own name.
  ClassDef *alu2 = unit("alu-2", VhdlDocGen::ENTITY_UNIT);
  ClassDef *rtl2 = unit("alu-2::rtl", VhdlDocGen::ARCHITECTURE_UNIT);
  html->clearLog();
  VhdlDocGen::writeInlineClassLink(alu2, ol);
  // Exactly one link: the architectures of the first "alu" must not turn up here, even though both
  // entities are shown under the same name. The "-2" serves to tell them apart in the model and is
  // cut from the link text.
  links = html->calls("writeObjectLink(");
  ASSERT_EQ(1u, links.size());
  EXPECT_NE(std::string::npos, links[0].find(s(rtl2->getOutputFileBase()))) << links[0];
  EXPECT_NE(std::string::npos, links[0].find(", \"alu\")")) << links[0];
}

// Keeps the text it is asked to list.
class ListingProbe : public FakeParser
{
public:
  // Points to a string of the test, as the parser itself is handed to the parser manager. Each
  // call overwrites it, so it holds the latest listing only.
  std::string *code;
  explicit ListingProbe(std::string *c) : code(c) {}
  void parseCode(CodeOutputInterface &, const char *, const QCString &input, bool, const char *, FileDef *, int, int,
                 bool, MemberDef *, bool, Definition *) override
  {
    *code = s(input);
  }
};

TEST_F(VhdlWriterTest, CodeBlockOfADeclarationKeepsFourLines)
{
  std::string code;
  Lumenta::parserManager->registerParser("probe", new ListingProbe(&code));
  // The units of this fixture are defined in "d.vhd", so their code is listed through the probe.
  Lumenta::parserManager->registerExtension(".vhd", "probe");
  ClassDef *p = unit("p", VhdlDocGen::PACKAGE_UNIT);
  MemberList ml(MemberListType_variableMembers);
  MemberDef *md = item(p, ml, "blk", VhdlDocGen::MISCELLANEOUS, "misc");
  // The documentation of a miscellaneous member is its source text. Six lines are more than a
  // declaration section shows.
  md->setDocumentation("l1\nl2\nl3\nl4\nl5\nl6\n", "d.vhd", 3);
  VhdlDocGen::writeVhdlDeclarations(&ml, ol, 0, p, 0, 0);
  // The listing starts with a line feed, then has the first four lines, then the dotted line that
  // stands for the rest.
  EXPECT_EQ("\nl1\nl2\nl3\nl4\n    ....    ", code);
  // with a name the whole text is listed, with its references
  QCString cname = "p";
  VhdlDocGen::writeSource(md, ol, cname);
  // Position 0 means the listing begins with all six lines; whatever follows them is left open.
  EXPECT_EQ(0u, code.find("\nl1\nl2\nl3\nl4\nl5\nl6")) << code;
}

TEST_F(VhdlWriterTest, ConstraintLineCutsTheSuffixAndEscapesItsHead)
{
  setOption("OPTIMIZE_OUTPUT_VHDL", true);
  ClassDef *pins = unit("pins", VhdlDocGen::ENTITY_UNIT);
  MemberList ml(MemberListType_variableMembers);
  MemberDef *pin = item(pins, ml, "pin_3", VhdlDocGen::CONSTRAINT, "ucf_const", "LOC = P12");
  MemberDef *grp = item(pins, ml, "\"tg\"_4", VhdlDocGen::CONSTRAINT, "ucf_const", " \"addr<*>\" # bus");
  // The underscore in front is part of the name: cutting at it would leave nothing.
  MemberDef *under = item(pins, ml, "_x", VhdlDocGen::CONSTRAINT, "ucf_const", "LOC = P1");
  // Only the last part may go, and only once. If the cut were made each time a page is written,
  // "clk_in_5" would be "clk_in" on the first page and "clk" on the second, which is what the two
  // rounds below look for.
  MemberDef *deep = item(pins, ml, "clk_in_5", VhdlDocGen::CONSTRAINT, "ucf_const", "LOC = P2");
  // a "%" of a constraint file is its own
  MemberDef *duty = item(pins, ml, "TS_clk_6", VhdlDocGen::CONSTRAINT, "ucf_const", "PERIOD 20 ns HIGH 50%");
  settle(ml);
  EXPECT_EQ("pin", s(pin->name()));
  EXPECT_EQ("\"tg\"", s(grp->name()));
  EXPECT_EQ("_x", s(under->name()));
  EXPECT_EQ("PERIOD 20 ns HIGH 50%", s(duty->argsString()));
  // The names are already cut at this point, so both pages are compared with the settled state.
  std::vector<std::string> model = snapshot(ml);
  // each page that lists them shows the same names
  for (int page = 0; page < 2; page++)
  {
    html->clearLog();
    VhdlDocGen::writeVhdlDeclarations(&ml, ol, 0, pins, 0, 0);
    EXPECT_EQ(model, snapshot(ml)) << "page " << page;
    EXPECT_EQ("clk_in", s(deep->name())) << "page " << page;
    EXPECT_NE(std::string::npos, text().find("50%")) << text();
  }
  // writeString() passes its text through as it is, while docify() leaves the escaping to the
  // generator. The quotes and angle brackets of the group constraint therefore have to arrive
  // through docify().
  EXPECT_TRUE(html->calls("writeString(").empty()) << "constraint text went out unescaped";
  EXPECT_NE(std::string::npos, text().find("\"addr<*>\"")) << text();
}

//----------------------------------------------------------------------------
// The constraint-file reader

struct Constraint
{
  std::string name, args, brief;
  int line;
};

std::vector<Constraint> readUCF(const std::string &text, bool altera = false)
{
  // The counters feed the suffix of the names, so each reading starts from the same state.
  VhdlDocGen::resetCounters();
  Entry root;
  VhdlDocGen::parseUCF(text.c_str(), &root, "pins.ucf", altera);
  std::vector<Constraint> out;
  // A text without constraints may leave the root with no child list at all.
  if (!root.children()) return out;
  QListIterator<Entry> it(*root.children());
  for (Entry *e; (e = it.current()); ++it)
  {
    // These two checks run for each entry of each caller, the mutated files included.
    EXPECT_EQ((uint64)VhdlDocGen::CONSTRAINT, e->spec);
    EXPECT_EQ("ucf_const", s(e->type));
    std::string n = s(e->name);
    // The reader appends an underscore and a suffix to each name. Cutting at the last underscore
    // keeps those of the name itself: "TS_clk" plus suffix gives "TS_clk" again.
    out.push_back({n.substr(0, n.rfind('_')), s(e->args), s(e->brief), e->bodyLine});
  }
  return out;
}

TEST(VhdlConstraintTest, LinesBecomeConstraints)
{
  auto c = readUCF(
      "# pins\n//NET x LOC = P1;\n\nNET \"clk\" LOC = P12;\nCONFIG VCCAUX=3.3;\nTIMESPEC TS_clk = PERIOD 10;\nNET\n");
  ASSERT_EQ(3u, c.size());
  EXPECT_EQ("\"clk\"", c[0].name);
  EXPECT_EQ("LOC = P12", c[0].args);
  EXPECT_EQ(4, c[0].line);
  EXPECT_EQ("VCCAUX", c[1].name);
  EXPECT_EQ("3.3", c[1].args);
  EXPECT_EQ("TS_clk", c[2].name);
  // The text after "=" is kept as written, with its leading blank; "CONFIG VCCAUX=3.3" has no
  // blank there and gives "3.3".
  EXPECT_EQ(" PERIOD 10", c[2].args);
}

TEST(VhdlConstraintTest, BriefTextSpansCommentLines)
{
  auto c = readUCF("#! first\n# plain\n//#! second\nNET a LOC = P1;\nNET b LOC = P2;\n#! dropped\n");
  ASSERT_EQ(2u, c.size());
  // Each "#!" line adds its text and a backslash followed by "n", two characters rather than a
  // line feed. The plain comment in between neither adds to the text nor ends it.
  EXPECT_EQ(" first\\n second\\n", c[0].brief);
  // The first constraint uses up the collected text, so the next one starts with none. Text after
  // the last constraint has nothing to attach to.
  EXPECT_EQ("", c[1].brief);
}

TEST(VhdlConstraintTest, AlteraLinesAndUnnamedConstraints)
{
  auto c =
      readUCF("set_location_assignment PIN_A1 -to clk\nset_instance_assignment -name IO_STANDARD \"3.3-V\" -to clk\n"
              "-name X 1\n",
              true);
  ASSERT_EQ(3u, c.size());
  EXPECT_EQ("PIN_A1", c[0].name);
  EXPECT_EQ("-to clk", c[0].args);
  // The "-name" switch is skipped after a command word, but on the third line, where no command
  // precedes it, it becomes the name itself.
  EXPECT_EQ("IO_STANDARD", c[1].name);
  EXPECT_EQ("\"3.3-V\" -to clk", c[1].args);
  EXPECT_EQ("-name", c[2].name);
  // a ".ucf" value without a name is named by its first word; a ".qsf"
  // one has no such word
  auto u = readUCF("NET =x\n");
  ASSERT_EQ(1u, u.size());
  EXPECT_EQ("NET", u[0].name);
  u = readUCF("=x\n", true);
  ASSERT_EQ(1u, u.size());
  // Only the beginning is compared, as the rest of a made-up name is not fixed.
  EXPECT_EQ(0u, u[0].name.find("dummy")) << u[0].name;
}

TEST(VhdlConstraintTest, TheLastLineCountsWithoutALineFeed)
{
  auto c = readUCF("NET a LOC = P1;\nNET b LOC = P2;");
  ASSERT_EQ(2u, c.size());
  // The number also shows that the end of the text closes a line just as a line feed does.
  EXPECT_EQ(2, c[1].line);
}

TEST(VhdlConstraintTest, MutatedFilesGiveAtMostOneConstraintPerLine)
{
  const std::string seed = "#! pin\nNET \"clk\" LOC = P12;\n// c\nTIMEGRP \"tg\" = \"a<*>\"; # bus\nCONFIG V=3;\n";
  auto check = [](const std::string &t, bool altera) {
    // Starts at 1 for a last line without a line feed; the count is an upper bound, since comments
    // and blank lines give no constraint.
    size_t lines = 1;
    for (char ch : t) lines += ch == '\n';
    auto c = readUCF(t, altera);
    EXPECT_LE(c.size(), lines);
    for (const Constraint &k : c) EXPECT_FALSE(k.name.empty());
  };
  // Cuts the seed short, which leaves for instance a string, a comment or a command unfinished at
  // the end of the text.
  for (const std::string &t : truncations(seed)) check(t, false);
  Mutator m(7);
  // These characters make up comment marks, strings, separators and switches, so a mutation is
  // likely to change how a line is split.
  m.alphabet("NET#!/=; \n\"-name");
  for (const std::string &t : m.copies(seed, 300))
  {
    // Each copy is read in both modes, so the ".qsf" reader also has to cope with lines of the
    // other format.
    check(t, false);
    check(t, true);
  }
}

//----------------------------------------------------------------------------
// Navigation entries

class VhdlNavTest : public VhdlWriterTest
{
protected:
  // Registers a file below "/src/" in the global input list, where findConstraintFile() looks for
  // constraint files by their names.
  void addInput(const char *name)
  {
    FileDef *fd = new FileDef("/src/", name); // owned by its name set
    FileName *fn = new FileName(fd->absFilePath(), name);
    fn->append(fd);
    Lumenta::inputNameList->append(fn);
  }
  void SetUp() override
  {
    VhdlWriterTest::SetUp();
    Lumenta::inputNameList = new FileNameList;
    // The list deletes its FileName objects and each of these its FileDef, so addInput() keeps no
    // pointer for the teardown.
    Lumenta::inputNameList->setAutoDelete(TRUE);
  }
  void TearDown() override
  {
    drop(Lumenta::inputNameList);
    VhdlWriterTest::TearDown();
  }
  // The direct children as "title=file", in list order, so that one comparison covers which
  // entries exist, where they lead and how they are sorted.
  static std::vector<std::string> titles(const LayoutNavEntry &e)
  {
    std::vector<std::string> out;
    QListIterator<LayoutNavEntry> it(e.children());
    for (LayoutNavEntry *c; (c = it.current()); ++it) out.push_back(s(c->title()) + "=" + s(c->baseFile()));
    return out;
  }
};

TEST_F(VhdlNavTest, ConstraintAndOverviewEntries)
{
  addInput("a.vhd");
  // Two constraint files are entered, but the tests expect one "Constraints" entry, leading to
  // this one.
  addInput("pins.ucf");
  addInput("more.qsf");
  {
    // without an entity no overview page is written, so none is linked
    Config_getBool("HAVE_DOT") = TRUE;
    Config_getEnum("DOT_IMAGE_FORMAT") = "svg";
    // Announces the values changed above; each change of the configuration in these tests ends
    // with this call before the code that reads it runs.
    Config::optionsChanged();
    LayoutNavEntry top;
    LayoutNavEntry *classes = new LayoutNavEntry(&top, LayoutNavEntry::ClassList, true, "annotated", "C", "");
    VhdlDocGen::findConstraintFile(classes);
    EXPECT_EQ(std::vector<std::string>{"Constraints=pins_8ucf"}, titles(*classes));
  }
  unit("alu", VhdlDocGen::ENTITY_UNIT);
  // The overview needs svg images: with png its entry is missing even though dot is on and an
  // entity exists.
  for (const char *fmt : {"png", "svg"})
  {
    Config_getBool("HAVE_DOT") = TRUE;
    Config_getEnum("DOT_IMAGE_FORMAT") = fmt;
    Config::optionsChanged();
    // the parent lists the entries too and is destroyed first: each is
    // deleted once, by the list entry
    LayoutNavEntry *top = new LayoutNavEntry;
    LayoutNavEntry *classes = new LayoutNavEntry(top, LayoutNavEntry::ClassList, true, "annotated", "C", "");
    // FALSE is returned although entries were added, so the result does not tell whether a
    // constraint file was found.
    EXPECT_FALSE(VhdlDocGen::findConstraintFile(classes));
    std::vector<std::string> want;
    if (std::string(fmt) == "svg") want.push_back("Design Overview=vhdl_design_overview");
    want.push_back("Constraints=pins_8ucf");
    EXPECT_EQ(want, titles(*classes)) << fmt;
    // In the parent the new entries follow the class list entry as its siblings, besides being its
    // children.
    want.insert(want.begin(), "C=annotated");
    EXPECT_EQ(want, titles(*top)) << fmt;
    delete top;
  }
  // A null entry is accepted and gives the same result.
  EXPECT_FALSE(VhdlDocGen::findConstraintFile(0));
}

//----------------------------------------------------------------------------
// The design overview

TEST_F(VhdlWriterTest, OverviewRowsColoursAndQuotedNames)
{
  auto entity = [&](const char *name, const char *brief) {
    ClassDef *cd = own(new ClassDef("d.vhd", 1, 1, name, ClassDef::Class));
    cd->setBriefDescription(brief, "d.vhd", 1);
    cd->setLanguage(SrcLangExt_VHDL);
    Lumenta::classSDict->append(name, cd);
    return cd;
  };
  ClassDef *e = entity("edge", "a < b & c");
  ClassDef *n = entity("node", "");
  unit("bare", VhdlDocGen::ENTITY_UNIT); // no ports: not drawn
  // The overview reads the ports from the class, so insertMember() is needed here; the member
  // lists used by item() would not reach it.
  auto port = [&](ClassDef *cd, const char *name, const char *dir, const char *brief) {
    MemberDef *md = member(cd, name, "std_logic", MemberType_Variable, Public, FALSE, Normal, dir);
    md->setMemberSpecifiers(VhdlDocGen::PORT);
    md->setBriefDescription(brief, "d.vhd", 2);
    cd->insertMember(md);
  };
  port(e, "x", "in", "");
  port(e, "y", "in", "The y.");
  port(e, "z", "out", "");
  port(n, "b", "inout", "Both ways.");
  port(n, "c", "inout", "");
  // The relation between an entity and a unit it refers to is a base class link; the overview
  // draws it as an arrow from "edge" to "node".
  e->insertBaseClass(n, "node", Public, Normal);
  installDocParser();
  std::string t = s(VhdlDocGen::overviewText());
  // The hook is global, so it is taken out right after the one call that needs it and before the
  // checks.
  setCommentAsTextHook(0);
  EXPECT_EQ(0u, t.find(" digraph G { \nrankdir=LR \n")) << t;
  // "edge" and "node" are keywords of the dot language and would not be read as names without the
  // quotes.
  EXPECT_NE(std::string::npos, t.find("\"edge\" [ shape=none")) << "names are dot strings";
  EXPECT_NE(std::string::npos, t.find("\"edge\":\"edge\"->\"node\":\"node\"")) << t;
  EXPECT_EQ(std::string::npos, t.find("\"bare\""));
  // edge: two rows, the second with an empty light-grey cell
  EXPECT_NE(std::string::npos, t.find("PORT=\"x\" BGCOLOR=\"lightgrey\">x</TD>\n<TD ALIGN=\"LEFT\" href")) << t;
  // Inputs stand on the left and outputs on the right. With inputs x and y but the single output
  // z, the second row has no partner for y and gets the blank filler cell.
  EXPECT_NE(std::string::npos,
            t.find("PORT=\"y\" BGCOLOR=\"azure\">y</TD>\n<TD ALIGN=\"LEFT\" BGCOLOR=\"lightgrey\"> \n"))
      << t;
  // The colour shows direction and documentation: an inout port is orange with a brief and pink
  // without, an input azure or light grey.
  EXPECT_NE(std::string::npos, t.find("PORT=\"b\" BGCOLOR=\"orange\"")) << t;
  EXPECT_NE(std::string::npos, t.find("PORT=\"c\" BGCOLOR=\"pink\"")) << t;
  EXPECT_NE(std::string::npos, t.find("a &lt; b &amp; c <BR ALIGN=\"LEFT\"/>")) << t;
  // The first term is 1 if the word occurs, the second is 1 if its last place differs from its
  // first. None gives 0, one gives 1 + 0 = 1, several give 2.
  EXPECT_EQ(1, (int)(t.find("lightcyan") != std::string::npos) + (int)(t.rfind("lightcyan") != t.find("lightcyan")))
      << "one note: the entity without a brief has none";
}

TEST_F(VhdlWriterTest, OverviewPathsAreQuotedForTheShell)
{
  TempDir dir;
  // Within double quotes a shell would still expand the $(...) part, and the blank would split an
  // unquoted path in two.
  std::string out = dir.file("html $(touch pwned)");
  mkdir(out.c_str(), 0755);
  Config_getString("HTML_OUTPUT") = out.c_str();
  Config::optionsChanged();
  ClassDef *e = unit("alu", VhdlDocGen::ENTITY_UNIT);
  MemberDef *md = member(e, "a", "bit", MemberType_Variable, Public, FALSE, Normal, "in");
  // The entity needs a port, since one without ports is not drawn.
  md->setMemberSpecifiers(VhdlDocGen::PORT);
  e->insertMember(md);
  ::testing::internal::CaptureStderr();
  VhdlDocGen::writeOverview();
  ::testing::internal::GetCapturedStderr();
  struct stat st;
  // The path is relative because the command would create its file in the working directory of the
  // test.
  EXPECT_NE(0, stat("pwned", &st)) << "a command in HTML_OUTPUT ran";
  // The dot file in the oddly named directory shows that the overview was really written there;
  // otherwise the check above would also hold if nothing had happened.
  EXPECT_EQ(0, stat((out + "/vhdl_design.dot").c_str(), &st));
}

} // namespace
