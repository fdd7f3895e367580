// Highlighting of Tcl code by the Tcl front end: line numbers and line
// starts, font classes, links to documented procedures and the references
// they record.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "config/config.h"
#include "config/message.h"
#include "frontend/tclscanner.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/memberlist.h"
#include "output/recording_generator.h"
#include "testsupport/resolve_support.h"

namespace
{

// The text inside the quotes of argument `n` (0-based) of a logged call,
// "null" for a null argument.
std::string arg(const std::string &line, int n)
{
  size_t p = line.find('(') + 1;
  for (int i = 0;; i++)
  {
    std::string v;
    if (line[p] == '"')
    {
      size_t e = line.find("\", ", p + 1);
      if (e == std::string::npos) e = line.rfind('"');
      v = line.substr(p + 1, e - p - 1);
      p = e + 3;
    }
    else
    {
      size_t e = line.find_first_of(",)", p);
      v = line.substr(p, e - p);
      p = e + 2;
    }
    if (i == n) return v;
  }
}

// The log in a compact form: "7 " a line number, "|" a line start, "$" and
// a newline a line end, "<c>" "</>" a font class, "[t@f#a:tip]" a link.
std::string compact(const std::vector<std::string> &log)
{
  std::string out;
  for (const std::string &l : log)
  {
    if (l.rfind("codify(", 0) == 0)
      out += arg(l, 0) == "null" ? "" : arg(l, 0);
    else if (l.rfind("writeLineNumber(", 0) == 0)
      out += arg(l, 3) + " ";
    else if (l.rfind("startCodeLine(", 0) == 0)
      out += "|";
    else if (l == "endCodeLine()")
      out += "$\n";
    else if (l.rfind("startFontClass(", 0) == 0)
      out += "<" + arg(l, 0) + ">";
    else if (l == "endFontClass()")
      out += "</>";
    else if (l.rfind("writeCodeLink(", 0) == 0)
      out += "[" + arg(l, 3) + "@" + arg(l, 1) + "#" + arg(l, 2) + ":" + arg(l, 4) + "]";
    else
      out += "{" + l + "}";
  }
  return out;
}

// Empty font spans that the terminators leave are not of interest here.
std::string withoutEmptySpans(std::string s)
{
  for (const char *cls : {"<comment></>", "<keyword></>"})
    for (size_t p; (p = s.find(cls)) != std::string::npos;) s.erase(p, strlen(cls));
  return s;
}

class TclCodeTest : public ResolveModelTest
{
protected:
  void SetUp() override
  {
    ResolveModelTest::SetUp();
    tclResetCodeState();
  }
  void TearDown() override
  {
    tclResetCodeState();
    ResolveModelTest::TearDown();
  }

  std::string run(const char *text, int startLine = -1, bool numbers = true, bool example = false, MemberDef *md = 0,
                  FileDef *fd = 0)
  {
    RecordingGenerator gen(OutputGenerator::Html, "html");
    TclLanguageScanner scanner;
    scanner.parseCode(gen, 0, text, example, 0, fd, startLine, -1, FALSE, md, numbers, 0);
    log = gen.log;
    return compact(gen.log);
  }

  // A documented Tcl procedure `name` of `scope`.
  MemberDef *proc(Definition *scope, const char *name)
  {
    if (m_file == 0) m_file = file("a.tcl");
    MemberDef *md = mem(scope, name, "", MemberType_Function, "", m_file);
    md->setLanguage(SrcLangExt_Tcl);
    if (scope == Lumenta::globalScope)
      m_file->insertMember(md);
    else
      static_cast<NamespaceDef *>(scope)->insertMember(md);
    md->setAnchor();
    return md;
  }

  static bool referencedBy(MemberDef *dst, MemberDef *src)
  {
    if (dst->getReferencedByMembers() == 0) return false;
    MemberSDict::Iterator it(*dst->getReferencedByMembers());
    for (MemberDef *m; (m = it.current()); ++it)
      if (m == src) return true;
    return false;
  }

  // The text of the last listing, one newline per line end; every line
  // numbered in order, its number before its start.
  std::string listed()
  {
    std::string out;
    int expectLine = 1;
    bool open = false;
    for (const std::string &l : log)
    {
      if (l.rfind("writeLineNumber(", 0) == 0)
      {
        EXPECT_FALSE(open);
        EXPECT_EQ(arg(l, 3), std::to_string(expectLine++));
      }
      else if (l.rfind("startCodeLine(", 0) == 0)
        open = true;
      else if (l == "endCodeLine()")
      {
        EXPECT_TRUE(open);
        open = false;
        out += "\n";
      }
      else if (l.rfind("codify(", 0) == 0)
        out += arg(l, 0);
      else if (l.rfind("writeCodeLink(", 0) == 0)
        out += arg(l, 3);
    }
    return out;
  }
  static std::string whole(std::string text)
  {
    if (text.empty() || text.back() != '\n') text += "\n";
    return text;
  }

  std::vector<std::string> log;
  FileDef *m_file = 0;
};

TEST_F(TclCodeTest, LinesAreNumberedNumberFirst)
{
  EXPECT_EQ(withoutEmptySpans(run("a\nb\nc\n", 5)), "5 |a$\n6 |b$\n7 |c$\n");
  EXPECT_EQ(withoutEmptySpans(run("a\nb", -3)), "1 |a$\n2 |b$\n");
  EXPECT_EQ(withoutEmptySpans(run("a\nb", 1, false)), "|a$\n|b$\n");
  EXPECT_EQ(run(""), "");
  // An example is plain text framed like any fragment.
  EXPECT_EQ(run("proc f {} {}\nset x", 1, true, true), "1 |proc f {} {}$\n2 |set x$\n");
}

TEST_F(TclCodeTest, FontsCloseAtEveryLineEnd)
{
  EXPECT_EQ(withoutEmptySpans(run("## a\n# b\nproc f {} {}\n")),
            "1 |<comment>## a</>$\n2 |<comment># b</>$\n3 |<keyword>proc</> f {} {}$\n");
  // A trailing comment runs over the line end.
  EXPECT_EQ(withoutEmptySpans(run("proc f {} {} ;#< a\\\n  b\nx\n")),
            "1 |<keyword>proc</> f {} {}<comment> ;#< a\\</>$\n2 |<comment>  b</>$\n3 |x$\n");
}

TEST_F(TclCodeTest, KeywordsAndDeclaringCommands)
{
  EXPECT_EQ(withoutEmptySpans(run("set x [llength $l]\nwhile 1 {foo}\nitcl::class A {}\nnamespace eval n {}")),
            "1 |<keyword>set</> x [<keyword>llength</> $l]$\n"
            "2 |<keyword>while</> 1 {foo}$\n"
            "3 |<keyword>itcl::class</> A {}$\n"
            "4 |<keyword>namespace</> <keyword>eval</> n {}$\n");
}

TEST_F(TclCodeTest, CommandsLinkToDocumentedProcedures)
{
  NamespaceDef *n = ns("n");
  MemberDef *nc = proc(n, "c");
  MemberDef *c = proc(Lumenta::globalScope, "c");
  std::string out = withoutEmptySpans(run("namespace eval n {\n  c\n  ::c\n}\nc\nd [c 1]\n"));
  std::string ncLink = "[c@" + std::string(nc->getOutputFileBase().data()) + "#" + nc->anchor().data() + ":n::c]";
  std::string cLink = "[c@" + std::string(c->getOutputFileBase().data()) + "#" + c->anchor().data() + ":c]";
  std::string gcLink = "[::c@" + std::string(c->getOutputFileBase().data()) + "#" + c->anchor().data() + ":c]";
  EXPECT_EQ(out, "1 |<keyword>namespace</> <keyword>eval</> n {$\n2 |  " + ncLink + "$\n3 |  " + gcLink +
                     "$\n4 |}$\n5 |" + cLink + "$\n6 |d [" + cLink + " 1]$\n");
}

TEST_F(TclCodeTest, DocumentedSetIsLinkedAndLastOfSameNameWins)
{
  EXPECT_NE(run("set x 1").find("<keyword>set</>"), std::string::npos);
  tclResetCodeState();
  proc(Lumenta::globalScope, "set");
  MemberDef *second = proc(Lumenta::globalScope, "set");
  EXPECT_EQ(withoutEmptySpans(run("set x 1")), "1 |[set@" + std::string(second->getOutputFileBase().data()) + "#" +
                                                   second->anchor().data() + ":set] x 1$\n");
  // The function registry comes after the member registry.
  tclResetCodeState();
  MemberDef *method = mem(cls("K"), "m", "", MemberType_Function);
  method->setAnchor();
  MemberDef *function = proc(ns("K"), "m");
  ASSERT_EQ(method->qualifiedName(), function->qualifiedName());
  ASSERT_NE(method->getOutputFileBase(), function->getOutputFileBase());
  EXPECT_NE(run("K::m").find("@" + std::string(function->getOutputFileBase().data()) + "#"), std::string::npos)
      << run("K::m");
}

TEST_F(TclCodeTest, CallsAreRecordedAsReferences)
{
  Config_getBool("REFERENCED_BY_RELATION") = TRUE;
  Config_getBool("REFERENCES_RELATION") = TRUE;
  Config::optionsChanged();
  MemberDef *b = proc(Lumenta::globalScope, "b");
  MemberDef *caller = proc(Lumenta::globalScope, "caller");
  run("b 1", -1, true, false, caller);
  EXPECT_TRUE(referencedBy(b, caller));
  // A whole file: the body of a procedure is found by its first line.
  MemberDef *other = proc(Lumenta::globalScope, "other");
  FileDef *fd = file("a.tcl");
  fd->addSourceRef(2, other, other);
  tclResetCodeState();
  run("b 0\nproc other {} {\n  b 2\n}\nb 3\n", -1, true, false, 0, fd);
  EXPECT_TRUE(referencedBy(b, other));
  EXPECT_EQ(b->getReferencedByMembers()->count(), 2u);
}

TEST_F(TclCodeTest, ErrorsOfAListingNameTheListedFile)
{
  FileDef *fd = file("deep.tcl");
  std::string text = "set x " + std::string(2000, '[');
  initWarningFormat();
  testing::internal::CaptureStderr();
  run(text.c_str(), -1, true, false, 0, fd);
  std::string printed = testing::internal::GetCapturedStderr();
  resetWarningState();
  EXPECT_NE(printed.find("/src/deep.tcl:1: Warning: more than 1024 nested delimiters\n"), std::string::npos)
      << printed;
}

// Random and cut scripts: every line is written once, numbered in order,
// and the listing holds the text exactly.
TEST_F(TclCodeTest, FuzzedScriptsAreListedWhole)
{
  const std::string seed = "## Doc.\nnamespace eval a {\n  proc b {x {y 2}} {\n    if {$x} {set y [b 1]} else {"
                           "return \"$y\"}\n  } ;#< Brief.\n}\nitcl::class A {\n  private method m {} {}\n"
                           "  variable v\n  #\\code\n  m 1\n  #\\endcode\n}\nforeach x $l { puts {*}$x }\n"
                           "for {set i 0} {$i} {incr i} {x}\nwhile 1 {y} ;#< z\noo::define A x y\n";
  std::mt19937 rng(47);
  const char alphabet[] = "{}[]\"\\;#<\n \t$ab*:";
  for (int i = 0; i < 400; i++)
  {
    std::string text = seed.substr(0, 1 + rng() % (seed.size() - 1));
    int mutations = (int)(rng() % 6);
    for (int m = 0; m < mutations; m++) text[rng() % text.size()] = alphabet[rng() % (sizeof(alphabet) - 1)];
    testing::internal::CaptureStdout();
    run(text.c_str());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(listed(), whole(text)) << text;
  }
}

// Texts whose every character a listing must keep: a command without body,
// a braced word run into text, trailing comments that end their script,
// blanks before the end, and slips that are mended to read a body.
TEST_F(TclCodeTest, ListingKeepsEveryCharacter)
{
  for (const char *text : {"proc a {x}", "proc a {x}\n", "puts {a b}c\n", "proc g {} {} ;#< Does g.",
                           "namespace eval a {\n  proc h {} {} ;#< x\n}\n", "x   ", "if {$a} {b} else {c} ;#< d\n",
                           "namespace evl a {\n  proc h {} {}\n}\n", "FOO namespace eval a {\n  proc h {} {}\n}\n",
                           "namespace eval */a ){\n  proc h {} {}\n}\n", "namespace \"eval a {\n  proc h {} {}\n}\n",
                           "namespace eval {a {\n  proc h {} {}\n}\n", "namespace eval > a {\n  proc h {} {}\n}\n",
                           "namespace eval \"a {\n  proc h {} { return \"x\" }\n}\n",
                           "namespace eval a {\"\n  proc h {} { return \"x\" }\n}\n",
                           "proc o {}{ {\n  proc i {} {}\n}\n", "namespace evl {\n  proc h {} {}\n}\n",
                           "namespace eval a {\n  \"variable v\n  proc h {} {}\n}\n", "namespace eval a {}\n  proc h {} {}\n}\n",
                           "oo::class create C {\n  method m} {} {\n    x\n  }\n  method n {} {}\n}\n"})
  {
    run(text);
    EXPECT_EQ(listed(), whole(text)) << text;
  }
}

} // namespace
