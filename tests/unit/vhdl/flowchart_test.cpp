// Flow charts: the nodes the grammar records for a body read again, the
// edges the queries choose, the writer's texts, the start caption, the image
// name, and what a chart request does with bodies that cannot be read, cut
// bodies and same-named members of two files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/config.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "testsupport/classdef_support.h"
#include "testsupport/tempdir.h"
#include "vhdl/flowchart.h"
#include "vhdl/vhdlbinding.h"
#include "vhdl/vhdldocgen.h"
#include "vhdl/vhdlscanner.h"

namespace
{

// A file that cannot be opened gives an empty string, which the tests read as "no chart was
// written".
std::string readFile(const std::string &path)
{
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Builds members whose bodies are real files in a temporary directory, has
// VhdlDocGen::createFlowChart draw them, and reads back flow_design.dot. The process environment,
// the configuration and the VHDL scanner state are shared, so SetUp and TearDown both have to put
// them in order.
class FlowChartTest : public ClassModelTest
{
protected:
  void SetUp() override
  {
    ClassModelTest::SetUp();
    Config_getBool("QUIET") = TRUE;
    Config::optionsChanged();
    // The parsers of the base fixture go first, because the global pointer is overwritten on the
    // next line.
    destroyParsers();
    Lumenta::parserManager = new ParserManager;
    Lumenta::parserManager->registerParser("vhdl", new VHDLLanguageScanner);
    Lumenta::parserManager->registerExtension(".vhd", "vhdl");
    m_html = m_dir.path() + "/html";
    mkdir(m_html.c_str(), 0755);
    Config_getString("HTML_OUTPUT") = m_html.c_str();
    Config::optionsChanged();
    // A dot that accepts everything, so no test depends on Graphviz.
    m_dir.write("bin/dot", "#!/bin/sh\nexit 0\n");
    // The script must be executable to be found as a command through PATH.
    chmod((m_dir.path() + "/bin/dot").c_str(), 0755);
    // getenv returns null when PATH is unset, and a std::string must not be built from null.
    const char *path = getenv("PATH");
    m_oldPath = path ? path : "";
    // The script's directory goes in front so that it hides an installed dot, while other commands
    // are still found.
    setenv("PATH", (m_dir.path() + "/bin:" + m_oldPath).c_str(), 1);
    vhdlFreeScanner();
    vhdlFreeBindings();
  }
  void TearDown() override
  {
    setenv("PATH", m_oldPath.c_str(), 1);
    // Scanner state and bindings are dropped before the base fixture takes down the model.
    vhdlFreeScanner();
    vhdlFreeBindings();
    ClassModelTest::TearDown();
  }

  // A member named `name` whose body is the whole of `text`, in file `file`.
  MemberDef *bodyMember(const std::string &file, const char *name, const std::string &text)
  {
    // The body is read again from disk when the chart is made, so the file has to exist before
    // then.
    m_dir.write(file, text);
    FileDef *fd = own(new FileDef((m_dir.path() + "/").c_str(), file.c_str()));
    MemberDef *md = own(
        new MemberDef(file.c_str(), 1, 1, "", name, "", 0, Public, Normal, FALSE, Member, MemberType_Function, 0, 0));
    // One more than the number of newlines, so the segment reaches the end of the text whether or
    // not it closes with a newline. "a\nb" gives 2 and "a\nb\n" gives 3.
    int lines = 1;
    for (char c : text) lines += c == '\n';
    md->setBodySegment(1, lines);
    md->setBodyDef(fd);
    return md;
  }

  // The dot text of the chart of a process holding `statements`.
  std::string chart(const std::string &statements, const std::string &decls = "")
  {
    std::string text = "p : process (a)\n" + decls + "begin\n" + statements + "end process;\n";
    MemberDef *md = bodyMember("p" + std::to_string(m_count++) + ".vhd", "p", text);
    // Charts share one output name. Without the removal, a chart that was not written would show
    // up as the text of the previous one.
    std::remove((m_html + "/flow_design.dot").c_str());
    VhdlDocGen::createFlowChart(md);
    // Drawing must use up the recorded nodes, or they would appear in the next chart.
    EXPECT_TRUE(FlowChart::flowList.empty());
    return readFile(m_html + "/flow_design.dot");
  }

  TempDir m_dir;
  std::string m_html;
  std::string m_oldPath;
  // Numbers the source files, so several charts in one test come from p0.vhd, p1.vhd and so on,
  // and none overwrites another's source.
  int m_count = 0;
};

// Moves on by one character after each hit, so overlapping occurrences count too: "aa" occurs
// twice in "aaa".
size_t countOf(const std::string &s, const std::string &what)
{
  size_t n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) n++;
  return n;
}

// Whether Graphviz's dot, when installed, reads the chart last written.
bool dotAccepts(const std::string &file)
{
  // Without an installed dot there is nothing to check, and the answer is true so that the test
  // still passes.
  if (access("/usr/bin/dot", X_OK) != 0) return true;
  // The full path avoids the script the fixture put on PATH, which would accept any input.
  std::string cmd = "/usr/bin/dot -Tsvg '" + file + "' -o /dev/null 2>/dev/null";
  return system(cmd.c_str()) == 0;
}

// The attribute line and the link line are searched as one text, so a test fails if the right link
// carries the wrong colour or label.
std::string edge(const char *colour, const char *label, const std::string &link)
{
  return std::string("edge [color=\"") + colour + "\",label=\"" + label + "\"]\n" + link + "\n";
}
std::string yes(const std::string &link) { return edge("red", "yes", link); }
std::string no(const std::string &link) { return edge("black", "no", link); }
std::string plain(const std::string &link) { return edge("green", "", link); }

// Node numbers follow the order of recording: the begin mark is node 0,
// the start and end nodes come last.
TEST_F(FlowChartTest, EdgesOfBranchesLoopsAndChoices)
{
  // Texts in present must occur in the chart and those in absent must not; what names the case in
  // a failure message.
  struct Case
  {
    const char *what;
    std::string statements;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  // In the first case node 0 is the begin mark, 1 the if, 2 and 4 the two assignments, 3 the else
  // and 5 the end if, then 6 the start and 7 the end. The else and end if keep their numbers but
  // are not drawn, so both branches lead straight to node 7. A change to what is recorded shifts
  // the numbers in these expectations.
  const Case cases[] = {
      {"if with else",
       "if c then x := 1; else x := 2; end if;\n",
       {plain("node6->node1:n"), yes("node1:s->node2"), no("node1:s->node4"), plain("node2->node7"),
        plain("node4->node7")},
       {"node3[", "node3 [", "node5[", "node5 ["}},
      {"case with others",
       "case s is when a => x := 1; when b => x := 2; when others => null; end case;\n",
       {yes("node2:s->node3"), no("node2:s->node4:n"), yes("node4:s->node5"), no("node4:s->node6:n"),
        plain("node6:s->node7"), plain("node3->node8"), "node8 [shape=ellipse ,label=\"end case\"]\n"},
       {"label=\"yes\"]\nnode6:s", "label=\"no\"]\nnode6:s"}},
      {"while loop",
       "while c loop x := 1; end loop; y := 2;\n",
       {yes("node1:s->node2"), no("node1:s->node4"), plain("node3->node1:n"),
        "node3 [shape=ellipse ,label=\"end loop\"]\n"},
       {}},
      {"exit in a loop's body", "for i in 0 to 3 loop exit; end loop; y := 2;\n", {yes("node2->node4")}, {}},
      {"exit before a nested loop",
       "for i in 0 to 3 loop if c then exit; for j in 0 to 1 loop x := 1; end loop; end if; end loop; y := 2;\n",
       {yes("node3->node9")},
       {}},
      {"exit inside an if of a loop",
       "for i in 0 to 3 loop if c then exit; end if; end loop; y := 2;\n",
       {yes("node3->node6"), "exit  </TD>"},
       {}},
      {"next to a labelled loop",
       "l1 : for i in 0 to 3 loop next l1 when c; x := 1; end loop l1;\n",
       {no("node2->node3"), yes("node2->node1:n"), "label=\"end loopl1\""},
       {}},
      {"empty then-branch", "if c then else x := 1; end if;\n", {"> empty  </TD>", yes("node1:s->node7")}, {}},
      {"labelled if",
       "chk : if c then x := 1; end if; y := 2;\n",
       {yes("node1:s->node2"), no("node1:s->node4"), plain("node2->node4")},
       {}},
      {"return", "if c then return; end if;\n", {plain("node2->node5")}, {}},
  };
  for (const Case &c : cases)
  {
    std::string dot = chart(c.statements);
    for (const std::string &s : c.present)
      EXPECT_NE(std::string::npos, dot.find(s)) << c.what << ": " << s << "\n" << dot;
    for (const std::string &s : c.absent)
      EXPECT_EQ(std::string::npos, dot.find(s)) << c.what << ": " << s << "\n" << dot;
  }
}

TEST_F(FlowChartTest, TextsCommentsAndGraphFrame)
{
  std::string dot = chart("a := 1; --# trailing\nwait;\n--# own line\nc := 3;\nd <= a after 1 ns;\n",
                          "variable v : integer;\n--# in the declarations\n");
  // The header must stand at the very start. The closing text is four characters long, so its last
  // occurrence has to begin at size - 4, with nothing after it.
  EXPECT_EQ(0u, dot.find(" digraph G { \nrankdir=TB \nconcentrate=true\nstylesheet=\"lumenta.css\"\n")) << dot;
  EXPECT_EQ(dot.size() - 4, dot.rfind(" } \n"));
  // Statements in a row are one box.
  EXPECT_NE(std::string::npos, dot.find("> c:=3<BR ALIGN=\"LEFT\"/>d &lt;=aafter 1 ns </TD>")) << dot;
  EXPECT_NE(std::string::npos, dot.find("BGCOLOR=\"lightyellow\" > variable: v:integer  ")) << dot;
  EXPECT_NE(std::string::npos, dot.find("BGCOLOR=\"white\"> p:process( a) </TD>")) << dot;
  EXPECT_NE(std::string::npos, dot.find("BGCOLOR=\"white\"> end process  </TD>")) << dot;
  // Comment nodes: 0 in the declarations goes to the start box (9), 4
  // trailing to the statement before it (3), 6 on its own line to the
  // box after it (7).
  auto commentEdge = [](int from, int to) {
    return plain("node" + std::to_string(from) + "->node" + std::to_string(to));
  };
  EXPECT_NE(std::string::npos, dot.find(commentEdge(0, 9))) << dot;
  EXPECT_NE(std::string::npos, dot.find(commentEdge(4, 3))) << dot;
  EXPECT_NE(std::string::npos, dot.find(commentEdge(6, 7))) << dot;
  EXPECT_NE(std::string::npos, dot.find("BGCOLOR=\"khaki\" >  trailing </TD>")) << dot;
  EXPECT_NE(std::string::npos, dot.find("> wait  </TD>")) << dot;
}

// Labels that would end a quoted dot string early, and quotes in conditions.
TEST_F(FlowChartTest, QuotedLabelsStayInsideTheirQuotes)
{
  // The source holds the VHDL extended identifier \outer\. In the chart each backslash is doubled,
  // since a single one before the closing quote would escape it, and the quotes around a become
  // &quot;.
  std::string dot = chart("\\outer\\ : for i in 0 to 1 loop exit \\outer\\ when s = \"a\"; end loop \\outer\\;\n");
  EXPECT_NE(std::string::npos, dot.find("[shape=ellipse ,label=\"end loop\\\\outer\\\\\"]\n")) << dot;
  EXPECT_NE(std::string::npos, dot.find("label=\" exit  \\\\outer\\\\:when s = &quot;a&quot;\"]")) << dot;
  EXPECT_TRUE(dotAccepts(m_html + "/flow_design.dot")) << dot;
}

TEST_F(FlowChartTest, StartCaptionOfAFunction)
{
  std::string text = "function f(a : integer; b : bit) return integer is\nbegin\nreturn a;\nend function;\n";
  MemberDef *md = bodyMember("f.vhd", "f", text);
  VhdlDocGen::createFlowChart(md);
  std::string dot = readFile(m_html + "/flow_design.dot");
  // Parameter lines are indented to stand under the opening of the list: 11 characters for
  // ":function( ", one for the name f and one more make 13 blanks.
  std::string indent(std::string(":function( ").size() + 1 + 1, ' ');
  // Neither parameter states a mode in the source, yet both are shown with "in".
  EXPECT_NE(std::string::npos, dot.find("> f:function( <BR ALIGN=\"LEFT\"/>" + indent +
                                        " a  in  integer ,<BR ALIGN=\"LEFT\"/>" + indent + " b  in  bit "))
      << dot;
  EXPECT_NE(std::string::npos, dot.find("end function  </TD>")) << dot;
  EXPECT_EQ("f_0", std::string(FlowChart::convertNameToFileName().data()));
}

// A subprogram declared inside the charted one is no part of its chart.
TEST_F(FlowChartTest, NestedSubprogramsStayOutOfTheChart)
{
  std::string text = "procedure outer(x : in integer) is\n procedure inner is begin inside := 1; end procedure;\n"
                     "begin\n outside := 2;\nend procedure;\n";
  MemberDef *md = bodyMember("n.vhd", "outer", text);
  VhdlDocGen::createFlowChart(md);
  std::string dot = readFile(m_html + "/flow_design.dot");
  EXPECT_NE(std::string::npos, dot.find("outside:=2")) << dot;
  EXPECT_NE(std::string::npos, dot.find("outer:procedure (")) << dot;
  EXPECT_EQ(std::string::npos, dot.find("inside")) << dot;
  // The inner procedure has an end of its own, so a second hit would mean its nodes got into the
  // chart.
  EXPECT_EQ(1u, countOf(dot, "end procedure"));
  // The first reading gives the outer body its end, which the chart needs.
  Entry root;
  QStrList files;
  VHDLLanguageScanner scanner;
  // Parses the same text directly, without a chart, to look at the entry the scanner makes.
  scanner.parseInput((m_dir.path() + "/n.vhd").c_str(), text.c_str(), &root, FALSE, files);
  // An ASSERT, because the lines below dereference the first child.
  ASSERT_TRUE(root.children() && root.children()->getFirst());
  const Entry *outer = root.children()->getFirst();
  EXPECT_EQ("outer", std::string(outer->name.data()));
  EXPECT_EQ(5, outer->endBodyLine);
}

TEST_F(FlowChartTest, ImageNames)
{
  MemberDef *a = bodyMember("a.vhd", "a b.c", "p : process begin end process;\n");
  MemberDef *b = bodyMember("b.vhd", "x[1]_y", "p : process begin end process;\n");
  VhdlDocGen::createFlowChart(a);
  // The blank and the dot become '_', a Z goes in front, and the member's number is added at the
  // end. The brackets in the second name stay as they are.
  EXPECT_EQ("Za_b_c_0", std::string(FlowChart::convertNameToFileName().data()));
  VhdlDocGen::createFlowChart(b);
  EXPECT_EQ("x[1]_y_1", std::string(FlowChart::convertNameToFileName().data()));
  // Drawing the first member again must give its old number 0, not a new one, so that its image
  // keeps one name.
  VhdlDocGen::createFlowChart(a);
  EXPECT_EQ("Za_b_c_0", std::string(FlowChart::convertNameToFileName().data()));
  // With no current member there is no name to convert, and the result is empty.
  VhdlDocGen::setFlowMember(0);
  EXPECT_TRUE(FlowChart::convertNameToFileName().isEmpty());
}

TEST_F(FlowChartTest, NumberingRestartsForEachChart)
{
  std::string first = chart("if c then x := 1; end if;\n");
  std::string second = chart("if c then x := 1; end if;\n");
  // The two sources are different files, but node numbers are part of the dot text, so the charts
  // are equal only if counting starts again at 0.
  EXPECT_EQ(first, second);
}

// Two files each with a process p on line 1 have a chart each.
TEST_F(FlowChartTest, SameNamedMembersOfTwoFilesHaveTheirOwnCharts)
{
  MemberDef *a = bodyMember("a.vhd", "p", "p : process begin first := 1; end process;\n");
  MemberDef *b = bodyMember("b.vhd", "p", "p : process begin second := 1; end process;\n");
  VhdlDocGen::createFlowChart(a);
  VhdlDocGen::createFlowChart(b);
  // The name and the line are the same in both files, so only the number separates the images: the
  // second member gets 1.
  EXPECT_EQ("p_1", std::string(FlowChart::convertNameToFileName().data()));
  EXPECT_NE(std::string::npos, readFile(m_html + "/flow_design.dot").find("second:=1"));
}

// A chart that cannot be written leaves no nodes for the next one.
TEST_F(FlowChartTest, AFailedChartLeavesNothingBehind)
{
  MemberDef *a = bodyMember("a.vhd", "p", "p : process begin first := 1; end process;\n");
  MemberDef *b = bodyMember("b.vhd", "q", "q : process begin second := 1; end process;\n");
  // This directory is not created, so the dot file cannot be opened there. The nodes were recorded
  // by then and still have to be dropped.
  Config_getString("HTML_OUTPUT") = (m_dir.path() + "/missing").c_str();
  Config::optionsChanged();
  VhdlDocGen::createFlowChart(a);
  EXPECT_TRUE(FlowChart::flowList.empty());
  Config_getString("HTML_OUTPUT") = m_html.c_str();
  Config::optionsChanged();
  VhdlDocGen::createFlowChart(b);
  std::string dot = readFile(m_html + "/flow_design.dot");
  EXPECT_EQ(std::string::npos, dot.find("first")) << dot;
  EXPECT_NE(std::string::npos, dot.find("second:=1")) << dot;
}

TEST_F(FlowChartTest, NoFlowMemberRecordsNothing)
{
  // Recording depends on a current member: without one, adding a node and leaving a level must
  // both do nothing.
  VhdlDocGen::setFlowMember(0);
  FlowChart::addFlowChart(FlowChart::FLOW_TEXT, "x;", 0);
  FlowChart::moveToPrevLevel();
  EXPECT_TRUE(FlowChart::flowList.empty());
}

TEST(FlowChartAlignText, WrapsLongConditions)
{
  struct Case
  {
    std::string in;
    std::string out;
  };
  std::string words;
  while (words.size() < 250) words += "ab ";
  // The loop stops at 252 characters, the first multiple of three that reaches 250, and this trims
  // the text to exactly 250.
  words.resize(250);
  // The long text is first shortened to 199 characters plus " ...", 203 in all, and only then
  // wrapped.
  std::string cut = words.substr(0, 199) + " ...";
  std::string wrapped;
  std::string rest = cut;
  // Breaks at the last blank or '|' up to position 80, and that character starts the next piece.
  // The 203 characters split into 80, 78 and 45, joined by a backslash and an n, not by a real
  // newline.
  while (rest.size() > 80)
  {
    size_t j = rest.find_last_of(" |", 80);
    wrapped += rest.substr(0, j) + "\\n";
    rest = rest.substr(j);
  }
  wrapped += rest;
  // 80 characters pass unchanged. With 81 the dots are added, but there is no blank early enough
  // to break at, so the line stays whole.
  const Case cases[] = {
      {std::string(80, 'x'), std::string(80, 'x')},
      {std::string(81, 'x'), std::string(81, 'x') + " ..."},
      {words, wrapped},
  };
  for (const Case &c : cases)
  {
    QCString q = c.in.c_str();
    alignText(q);
    EXPECT_EQ(c.out, std::string(q.data())) << c.in;
  }
}

// Bodies cut after every statement: no chart, or one whose every node and
// edge is well formed, and never a node left over.
TEST_F(FlowChartTest, CutBodies)
{
  const std::string body =
      "p : process (a)\n variable v : integer;\nbegin\n if a then v := 1; elsif b then v := 2; else null; end if;\n"
      " case v is when 1 => x <= 1; when others => null; end case;\n"
      " l : for i in 0 to 3 loop next l when i = 1; exit; end loop l;\n"
      " while v > 0 loop v := v - 1; end loop;\n loop exit when v = 0; end loop;\nend process;\n";
  // Each cut lies just after a semicolon, so the texts run from the lone declaration, which has no
  // begin yet, up to the closing "end process;".
  std::vector<size_t> cuts;
  for (size_t i = 0; i < body.size(); i++)
    if (body[i] == ';') cuts.push_back(i + 1);
  for (size_t cut : cuts)
  {
    std::string text = body.substr(0, cut);
    MemberDef *md = bodyMember("cut" + std::to_string(cut) + ".vhd", "p", text);
    // Otherwise the chart of the previous cut would be read when this one gives none.
    std::remove((m_html + "/flow_design.dot").c_str());
    VhdlDocGen::createFlowChart(md);
    EXPECT_TRUE(FlowChart::flowList.empty()) << cut;
    std::string dot = readFile(m_html + "/flow_design.dot");
    // A cut body may give no chart at all; the checks on its form apply only when one was written.
    if (dot.empty()) continue;
    EXPECT_EQ(0u, dot.find(" digraph G { ")) << cut;
    EXPECT_EQ(dot.size() - 4, dot.rfind(" } \n")) << cut;
    EXPECT_TRUE(dotAccepts(m_html + "/flow_design.dot")) << cut << "\n" << dot;
  }
  // The whole body makes a chart.
  EXPECT_FALSE(chart("null;\n").empty());
}

} // namespace
