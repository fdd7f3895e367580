// The Fortran highlighter: the lines it writes and how it numbers them, the
// source form it sees, the font classes of its tokens, the program units
// and USE statements that decide what links, and the references recorded.
#include "code/fortrancode.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "model/memberdef.h"
#include "model/membername.h"
#include "model/searchindexintf.h"
#include "model/symutil.h"
#include "code/code_log.h"
#include "output/recording_generator.h"
#include "testsupport/mutate.h"
#include "testsupport/resolve_support.h"

namespace
{

struct Case
{
  const char *what;
  const char *text;
  const char *expected;
};

std::string lower(std::string s)
{
  for (char &c : s) c = (char)tolower((unsigned char)c);
  return s;
}

} // namespace

class FortranCodeTest : public ResolveModelTest
{
protected:
  void SetUp() override
  {
    ResolveModelTest::SetUp();
    setOption("STRIP_CODE_COMMENTS", false);
    s_references = &references;
    setDocCrossReferenceHook([](MemberDef *src, MemberDef *dst) { s_references->push_back({src, dst}); });
  }
  void TearDown() override
  {
    setDocCrossReferenceHook(0);
    // The open units and the USE entries refer to nothing of the model,
    // but must not reach the next test.
    fortrancodeFreeScanner();
    ResolveModelTest::TearDown();
  }

  std::string run(const std::string &text, FileDef *fd = 0, int startLine = -1, int endLine = -1, bool exBlock = FALSE,
                  bool inlineFragment = FALSE)
  {
    RecordingGenerator gen(OutputGenerator::Html, "html");
    parseFortranCode(gen, 0, QCString(text.data(), (uint)text.size()), exBlock, exBlock ? "ex.f90" : 0, fd, startLine,
                     endLine, inlineFragment, 0, TRUE, 0);
    log = gen.log;
    return compact(gen.log);
  }

  // A documented member `name` of `scope` declared in `fd`.
  MemberDef *member(Definition *scope, const char *name, FileDef *fd, MemberType t = MemberType_Function)
  {
    MemberDef *md = mem(scope, name, "()", t, "integer", fd);
    md->setAnchor();
    if (scope->definitionType() == DefinitionIntf::TypeClass) static_cast<ClassDef *>(scope)->insertMember(md);
    return md;
  }

  static std::string link(MemberDef *md)
  {
    return "[" + std::string(md->name().data()) + "@" + md->getOutputFileBase().data() + "#" + md->anchor().data() +
           "]";
  }

  std::vector<std::string> log;
  std::vector<std::pair<MemberDef *, MemberDef *>> references;
  static std::vector<std::pair<MemberDef *, MemberDef *>> *s_references;
};

std::vector<std::pair<MemberDef *, MemberDef *>> *FortranCodeTest::s_references = 0;

TEST_F(FortranCodeTest, LinesAreNumberedFromTheirFirstLineToTheLastAskedFor)
{
  FileDef *fd = file("a.f90");
  EXPECT_EQ(run("", fd), "");
  EXPECT_TRUE(log.empty());
  // The last line has no line end and is closed all the same.
  EXPECT_EQ(run("x\n\ny", fd), "1 |x$\n2 |$\n3 |y$\n");
  EXPECT_EQ(run("a\nb\nc\nd\ne\n", fd, 10, 12), "10 |a$\n11 |b$\n12 |c$\n");
  // The last line asked for may lack its line end.
  EXPECT_EQ(run("a\nb", fd, 3, 4), "3 |a$\n4 |b$\n");
  // Without a file there are no numbers.
  EXPECT_EQ(run("a\nb\n"), "|a$\n|b$\n");
}

TEST_F(FortranCodeTest, AnExampleWithoutAFileIsNumberedForTheCall)
{
  RecordingSearchIndex index;
  Lumenta::searchIndex = &index;
  EXPECT_EQ(run("x\ny\n", 0, -1, -1, TRUE), "1 |x$\n2 |y$\n");
  Lumenta::searchIndex = 0;
  ASSERT_FALSE(index.calls.empty());
  EXPECT_EQ(index.calls[0], "doc l00001 source");
  // A free fragment gives the index no document of its own.
  index.calls.clear();
  Lumenta::searchIndex = &index;
  run("x\n");
  Lumenta::searchIndex = 0;
  EXPECT_EQ(index.calls, std::vector<std::string>{"word x"});
}

TEST_F(FortranCodeTest, LinesAreBoundToTheDefinitionsWhoseBodiesHoldThem)
{
  FileDef *fd = file("a.f90");
  NamespaceDef *m = ns("m");
  MemberDef *f = member(m, "f", fd);
  ClassDef *hidden = cls("hidden");
  hidden->setHidden(TRUE);
  fd->addSourceRef(1, m, 0);
  fd->addSourceRef(2, m, f);
  fd->addSourceRef(3, hidden, 0);
  std::string memberLine = "2@" + std::string(f->getOutputFileBase().data()) + "#" + f->anchor().data() + " ";
  // Line 4 lies in no body; line 3 in one neither a member nor linkable.
  EXPECT_EQ(run("a\nb\nc\nd\n", fd),
            "1@" + std::string(m->getOutputFileBase().data()) + "# |a$\n" + memberLine + "|b$\n|c$\n4 |d$\n");
  // An included fragment numbers its lines plainly.
  EXPECT_EQ(run("a\nb\n", fd, -1, -1, FALSE, TRUE), "1 |a$\n2 |b$\n");
}

TEST_F(FortranCodeTest, TheFirstStatementDecidesTheSourceForm)
{
  // The "call" line is a comment line in fixed form only.
  static const struct
  {
    const char *text;
    bool fixed;
  } cases[] = {
      {"C comment\n", true}, {"      PROGRAM P\n", true},    {"PROGRAM P\n", false},
      {"   !\n", false},     {"!\n      PROGRAM P\n", true}, {"  10 CONTINUE\n", false},
  };
  for (const auto &c : cases)
  {
    std::string out = run(std::string(c.text) + "call x\n");
    EXPECT_EQ(out.find("|<comment>call x</>$") != std::string::npos, c.fixed) << c.text << out;
  }
}

TEST_F(FortranCodeTest, TokensInTheirClasses)
{
  static const Case cases[] = {
      {"CALL is a keyword, the name after it a use", "x\nCALL foo(x)\n", "|x$\n|<keyword>CALL</> foo(x)$\n"},
      {"declared names as written", "INTEGER INFO, LDA, LDB\n", "|<keywordtype>INTEGER</> INFO, LDA, LDB$\n"},
      {"a called name as written", "x\n      CALL DGETRF( M, N )\n", "|x$\n|      <keyword>CALL</> DGETRF( M, N )$\n"},
      {"the blanks before the arguments stay", "x\ncall foo (x)\n", "|x$\n|<keyword>call</> foo (x)$\n"},
      {"a keyword followed by blanks and a parenthesis", "if (x) then\n",
       "|<keywordflow>if</> (x) <keywordflow>then</>$\n"},
      {"statement keywords in free form", "x\nContains\nClose (1)\nCommon /b/ x\n",
       "|x$\n|<keyword>Contains</>$\n|<keyword>Close</> (1)$\n|<keyword>Common</> /b/ x$\n"},
      {"END DO and ENDIF", "end do\nENDIF\n", "|<keywordflow>end do</>$\n|<keywordflow>ENDIF</>$\n"},
      {"END SUBROUTINE with a name", "end subroutine Foo\n", "|<keyword>end subroutine </>Foo$\n"},
      {"END then a comma is a name", "end, x\n", "|end, x$\n"},
      {"REAL then a tab is a name", "REAL\tx\n", "|REAL\tx$\n"},
      {"a declaration", "integer(kind=4), intent(in) :: a, b\n",
       "|<keywordtype>integer(kind=4)</>, <keywordtype>intent(in)</> :: a, b$\n"},
      {"a comment and a string", "s = 'abc' ! note\n", "|s = <stringliteral>'abc'</> <comment>! note</>$\n"},
      {"a double quote does not close a single-quoted string", "s = 'a\"b'\n", "|s = <stringliteral>'a\"b'</>$\n"},
      // A backslash escapes nothing, so the strings after one that ends in
      // it, on its line and the next, are still strings and nothing else.
      {"a backslash before the closing quote", "   case(\"\\\"); s = \"\\\\\"\nt = 'a'\n",
       "|   <keywordflow>case</>(<stringliteral>\"\\\"</>); s = <stringliteral>\"\\\\\"</>$\n"
       "|t = <stringliteral>'a'</>$\n"},
      {"a doubled quote after a backslash", "e = \"b\\\"\"\"\nt = 'a'\n",
       "|e = <stringliteral>\"b\\\"</><stringliteral>\"\"</>$\n|t = <stringliteral>'a'</>$\n"},
      {"a string over a line end", "s = 'a\nb'\n",
       "|s = <stringliteral>'a</>$\n|<stringliteral></><stringliteral>b'</>$\n"},
      {"an operator inside a string stays in it", "s = 'a .eq. b'\n", "|s = <stringliteral>'a .eq. b'</>$\n"},
      {"dots around TRUE are single characters", "x = .TRUE. .and. y\n", "|x = .TRUE. .and. y$\n"},
      {"a preprocessor line", "#ifdef X\nx\n", "|<preprocessor>#ifdef X</>$\n|<preprocessor></>x$\n"},
      {"a component is not linked", "a%Val = 1\n", "|a%Val = 1$\n"},
      {"a USE line end leaves both states once", "use m, only: a, b\nx\n",
       "|<keywordtype>use </>m<keywordtype>, only</>: a, b$\n|x$\n"},
      {"a function head with a type", "real function f(x)\n", "|<keyword>real </><keyword>function </>f(x)$\n"},
      {"a declaration ends with the line its comment takes", "real :: v !< d\nif (v) x\n",
       "|<keywordtype>real</> :: v<comment> !< d</>$\n|<comment></><keywordflow>if</> (v) x$\n"},
      {"a documentation block keeps a comment inside it", "x !>a ! b\ny\n",
       "|x<comment> !>a ! b</>$\n|<comment></>y$\n"},
  };
  for (const Case &c : cases)
  {
    fortrancodeFreeScanner();
    EXPECT_EQ(run(c.text), c.expected) << c.what;
  }
}

TEST_F(FortranCodeTest, FixedFormColumns)
{
  static const Case cases[] = {
      {"a C line is one comment", "C     Close (1)\n      x = 1\n", "|<comment>C     Close (1)</>$\n|      x = 1$\n"},
      {"CONTINUE in column 1 is a comment", "      x\nCONTINUE\n", "|      x$\n|<comment>CONTINUE</>$\n"},
      {"CONTINUE in column 7", "      x\n   10 CONTINUE\n", "|      x$\n|   10 <keywordflow>CONTINUE</>$\n"},
      {"a mark in column 6 is a character", "      x\n     !y\n     #z\n     'w\n",
       "|      x$\n|     !y$\n|     #z$\n|     'w$\n"},
      {"Contains, Close, Common are comments", "      x\nContains\nClose\nCommon x\n",
       "|      x$\n|<comment>Contains</>$\n|<comment>Close</>$\n|<comment>Common x</>$\n"},
  };
  for (const Case &c : cases)
  {
    fortrancodeFreeScanner();
    EXPECT_EQ(run(c.text), c.expected) << c.what;
  }
}

TEST_F(FortranCodeTest, DocumentationBlocksAreWrittenOrStrippedWithTheirLines)
{
  FileDef *fd = file("a.f90");
  std::string text = "x = 1\n  !> one\n  !! two\n  !! three\ny = 2\n";
  EXPECT_EQ(run(text, fd), "1 |x = 1<comment></>$\n2 |<comment>  !> one</>$\n3 |<comment>  !! two</>$\n"
                           "4 |<comment>  !! three</>$\n5 |<comment></>y = 2$\n");
  setOption("STRIP_CODE_COMMENTS", true);
  EXPECT_EQ(run(text, fd), "1 |x = 1$\n5 |y = 2$\n");
}

TEST_F(FortranCodeTest, TheTextEndingInACommentOrStringKeepsIt)
{
  static const Case cases[] = {
      {"a documentation comment", "x = 1 !> note", "|x = 1<comment> !> note</>$\n"},
      {"an open string", "s = 'abc", "|s = <stringliteral>'abc</>$\n"},
      {"a plain comment", "x ! c", "|x <comment>! c</>$\n"},
  };
  for (const Case &c : cases)
  {
    fortrancodeFreeScanner();
    EXPECT_EQ(run(c.text), c.expected) << c.what;
    // Nothing of it comes back in the next text.
    EXPECT_EQ(run("y\n"), "|y$\n") << c.what;
  }
  setOption("STRIP_CODE_COMMENTS", true);
  fortrancodeFreeScanner();
  EXPECT_EQ(run("x = 1 !> note"), "|x = 1$\n");
}

// Module m of a.f90 has the variable a, which knows its file by its body
// only, and the procedure b; the global subroutine myfunc lives in the
// same file.
class FortranCodeLinksTest : public FortranCodeTest
{
protected:
  void SetUp() override
  {
    FortranCodeTest::SetUp();
    fd = file("a.f90");
    m = cls("m", 0, "a.f90");
    m->setLanguage(SrcLangExt_Fortran);
    a = member(m, "a", 0, MemberType_Variable);
    a->setBodyDef(fd);
    b = member(m, "b", fd);
    myfunc = member(Lumenta::globalScope, "myfunc", fd);
    myfunc->setBodyDef(fd);
  }
  FileDef *fd = 0;
  ClassDef *m = 0;
  MemberDef *a = 0;
  MemberDef *b = 0;
  MemberDef *myfunc = 0;
};

TEST_F(FortranCodeLinksTest, UseStatementsDecideWhatLinks)
{
  std::string la = link(a), lb = link(b);
  static const struct
  {
    const char *what;
    const char *text;
    bool aLinks, bLinks;
  } cases[] = {
      {"no USE", "x = a + b\n", false, false},
      {"USE with ONLY", "subroutine s\nuse m, only: a\nx = a + b\n", true, false},
      {"USE without ONLY", "subroutine s\nuse m\nx = a + b\n", true, true},
      {"after the unit's END", "subroutine s\nuse m\nend subroutine s\nx = a + b\n", false, false},
      {"a USE outside any unit stays", "use m\nend subroutine s\nx = a + b\n", true, true},
      {"inside the module", "module m\nx = a + b\n", true, true},
      {"after the module's END", "module m\nend module m\nx = a + b\n", false, false},
      {"after a type with attributes", "module q\nuse m\ntype, abstract :: t\nend type t\nx = a + b\n", true, true},
  };
  for (const auto &c : cases)
  {
    fortrancodeFreeScanner();
    std::string out = run(c.text);
    std::string last = out.substr(out.rfind('|'));
    EXPECT_EQ(last.find(la) != std::string::npos, c.aLinks) << c.what << ": " << out;
    EXPECT_EQ(last.find(lb) != std::string::npos, c.bLinks) << c.what << ": " << out;
  }
}

// A text sees only its own units: a USE an earlier text left open (its
// unit ended by a bare END) links nothing in the next one.
TEST_F(FortranCodeLinksTest, EachTextStartsWithNoUnitOpen)
{
  std::string la = link(a);
  fortrancodeFreeScanner();
  std::string first = run("subroutine s\nuse m\nx = a\nend\n");
  EXPECT_NE(first.find(la), std::string::npos) << first;
  std::string second = run("x = a\n");
  EXPECT_EQ(second.find(la), std::string::npos) << second;
  run("module q\nuse m\n");
  std::string after = run("x = a\n");
  EXPECT_EQ(after.find(la), std::string::npos) << after;
}

TEST_F(FortranCodeLinksTest, NamesAreWrittenAsInTheFileAndLocalsHideProcedures)
{
  std::string target = link(myfunc).substr(link(myfunc).find('@'));
  EXPECT_EQ(run("x\nCALL MyFunc (x)\n"), "|x$\n|<keyword>CALL</> [MyFunc" + target + " (x)$\n");
  EXPECT_EQ(run(" call NoSuch(x)\n"), "| <keyword>call</> NoSuch(x)$\n");
  // The declaration lies in the body of a variable: its names are local
  // to the open unit, whatever their case, and never linked there.
  MemberDef *v = member(m, "v", fd, MemberType_Variable);
  fd->addSourceRef(2, m, v);
  fd->addSourceRef(4, m, v);
  fortrancodeFreeScanner();
  std::string out = run("module m\ninteger :: MYFUNC\nsubroutine t\ninteger :: myfunc\ncall myfunc()\n"
                        "end subroutine t\ncall myfunc()\nend module m\ncall myfunc()\n",
                        fd);
  // Hidden in both units, then in the module alone, then linked.
  const std::string lastCall = "9 |<keyword>call</> ";
  EXPECT_EQ(out.find(link(myfunc)), out.rfind(lastCall) + lastCall.size()) << out;
  EXPECT_NE(out.find("|<keywordtype>integer</> :: MYFUNC"), std::string::npos) << out;
}

TEST_F(FortranCodeLinksTest, AUseInAMemberBodyIsRecordedAsAReference)
{
  MemberDef *caller = member(Lumenta::globalScope, "caller", fd);
  fd->addSourceRef(1, caller, caller);
  fd->addSourceRef(2, caller, caller);
  run("subroutine caller()\n  call myfunc()\n", fd);
  std::vector<std::pair<MemberDef *, MemberDef *>> want = {{caller, myfunc}};
  EXPECT_EQ(references, want);
  // The name in the head is no use: caller's own name records nothing,
  // nor does a line outside any member.
  references.clear();
  run("x\ncall myfunc()\n");
  EXPECT_TRUE(references.empty());
}

TEST_F(FortranCodeTest, TypesLinkAsWrittenInTheModuleOrInAUsedModule)
{
  ClassDef *t = cls("m::point");
  std::string lt = "[point@" + std::string(t->getOutputFileBase().data()) + "]";
  EXPECT_EQ(run("type(point) :: p\n").find(lt), std::string::npos);
  // Found whatever its case, shown as written.
  EXPECT_NE(run("use m\ntype(Point) :: p\n").find("[Point@" + std::string(t->getOutputFileBase().data()) + "]"),
            std::string::npos);
  fortrancodeFreeScanner();
  EXPECT_NE(run("module m\ntype(point) :: p\n").find(lt), std::string::npos);
}

TEST_F(FortranCodeTest, AVeryLongTokenIsScannedWhole)
{
  std::string body(1 << 20, 'x');
  std::string out = run("s = '" + body + "'\n! " + body + "\n");
  EXPECT_EQ(out, "|s = <stringliteral>'" + body + "'</>$\n|<comment>! " + body + "</>$\n");
}

// Random, damaged and cut texts, one call after another with the state the
// last left: every line is opened and closed once, and the text comes back
// whole (names in lower case).
TEST_F(FortranCodeTest, DamagedTextsAreWrittenWhole)
{
  const std::string sample =
      "!> A module.\nmodule m\n  use n, only: a, &\n    b\n  integer, dimension(3) :: v !< values\n"
      "contains\n  pure real(8) function f(x) result(r)\n    r = 'it''s' // \"q\\\"\" ! c\n"
      "  end function f\n  subroutine s\n    type(t) :: y\n    call f (y%z)\n#if X\n"
      "  end subroutine s\nend module m\nC fixed\n      DO 10 I = 1, N\n   10 CONTINUE\n";
  std::vector<std::string> texts = truncations(sample, 7);
  Mutator mutate(46);
  mutate.alphabet("!<>'\"&()%#*cC \t\n.:,;xend");
  for (int i = 0; i < 150; i++) texts.push_back(mutate(sample));
  Rng rng(7);
  for (int i = 0; i < 50; i++)
  {
    std::string t;
    for (uint32_t n = rng.below(200); n > 0; n--) t += rng.from("!<>'\"&()%#cC \t\n.:,abe=dnou");
    texts.push_back(t);
  }
  FileDef *fd = file("a.f");
  for (const std::string &t : texts)
  {
    if (t.find('\0') != std::string::npos) continue;
    run(t, fd);
    std::string written;
    int open = 0, lines = 0;
    for (const std::string &l : log)
    {
      if (l.rfind("startCodeLine(", 0) == 0) open++, lines++;
      if (l == "endCodeLine()") open--, written += "\n";
      ASSERT_GE(open, 0) << t;
      ASSERT_LE(open, 1) << t;
      // The model holds nothing to link to.
      ASSERT_NE(l.rfind("writeCodeLink(", 0), 0u) << t;
      if (l.rfind("codify(\"", 0) == 0) written += l.substr(8, l.size() - 10);
    }
    ASSERT_EQ(open, 0) << t;
    std::string want = t.empty() || t.back() == '\n' ? t : t + "\n";
    int wantLines = 0;
    for (char c : want) wantLines += c == '\n';
    EXPECT_EQ(lines, wantLines) << t;
    EXPECT_EQ(lower(written), lower(want)) << t;
  }
}
