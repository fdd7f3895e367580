// The Python highlighter: the lines it writes, the font classes of its
// tokens, the blocks it follows by indentation, the links it makes and the
// references it records.
#include "code/pycode.h"

#include <gtest/gtest.h>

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

struct PyCodeCase
{
  const char *what;
  const char *text;
  const char *expected;
};

} // namespace

class PyCodeTest : public ResolveModelTest
{
protected:
  void SetUp() override
  {
    ResolveModelTest::SetUp();
    resetPythonCodeParserState();
    s_references = &references;
    setDocCrossReferenceHook([](MemberDef *src, MemberDef *dst) { s_references->push_back({src, dst}); });
  }
  void TearDown() override
  {
    setDocCrossReferenceHook(0);
    resetPythonCodeParserState();
    // The classes the code declared refer to the model's classes.
    pycodeFreeScanner();
    ResolveModelTest::TearDown();
  }

  std::string run(const std::string &text, FileDef *fd = 0, int startLine = -1, int endLine = -1)
  {
    RecordingGenerator gen(OutputGenerator::Html, "html");
    parsePythonCode(gen, 0, text.c_str(), FALSE, 0, fd, startLine, endLine, FALSE, 0, TRUE, 0);
    log = gen.log;
    return compact(gen.log);
  }

  // A documented member `name` of `scope` with its anchor.
  MemberDef *member(Definition *scope, const char *name)
  {
    MemberDef *md = mem(scope, name);
    md->setAnchor();
    if (scope->definitionType() == DefinitionIntf::TypeClass) static_cast<ClassDef *>(scope)->insertMember(md);
    return md;
  }

  std::vector<std::string> log;
  // The references recorded, source and target, in order.
  std::vector<std::pair<MemberDef *, MemberDef *>> references;
  static std::vector<std::pair<MemberDef *, MemberDef *>> *s_references;
};

std::vector<std::pair<MemberDef *, MemberDef *>> *PyCodeTest::s_references = 0;

TEST_F(PyCodeTest, TokensInTheirClasses)
{
  static const PyCodeCase cases[] = {
      {"a function header and its body", "def f(x, y):\n    return x\n",
       "1 |<keyword>def </>f(x, y):$\n2 |    <keywordflow>return</> x$\n"},
      {"print called and print as a statement", "print(x)\nprint x\n", "1 |print(x)$\n2 |<keywordflow>print</> x$\n"},
      {"keywords, flow words and None", "import a as b\nif x is None: pass\n",
       "1 |<keyword>import</> a <keyword>as</> b$\n"
       "2 |<keywordflow>if</> x <keywordflow>is</> <keywordtype>None</>: <keywordflow>pass</>$\n"},
      {"a word inside a longer name", "define = classes\n", "1 |define = classes$\n"},
      {"comments at column 0 and indented", "# a\nx = 1  # b\n", "1 |<comment># a</>$\n2 |x = 1  <comment># b</>$\n"},
      {"the b prefix is a name", "x = b'y' + u\"z\"\n", "1 |x = b<stringliteral>'y'</> + <stringliteral>u\"z\"</>$\n"},
      {"a hash in a string is string text", "s = '#x'\n", "1 |s = <stringliteral>'#x'</>$\n"},
      {"a triple-quoted string over lines", "s = \"\"\"a '''\nb\"\"\" + c\n",
       "1 |s = <stringliteral>\"\"\"a '''</>$\n2 |<stringliteral>b\"\"\"</> + c$\n"},
      {"quotes inside a triple-quoted string", "s = '''it's \"q\"'''\nx\n",
       "1 |s = <stringliteral>'''it's \"q\"'''</>$\n2 |x$\n"},
      {"a quote before a prefix letter in a triple-quoted string", "s = '''mode 'r'\nor 'w' if so'''\nx\n",
       "1 |s = <stringliteral>'''mode 'r'</>$\n2 |<stringliteral>or 'w' if so'''</>$\n3 |x$\n"},
      {"an unclosed string ends at the line end", "s = 'a\nif x\n",
       "1 |s = <stringliteral>'a</>$\n2 |<keywordflow>if</> x$\n"},
      {"a decorator", "@staticmethod\ndef f():\n    pass\n",
       "1 |@staticmethod$\n2 |<keyword>def </>f():$\n3 |    <keywordflow>pass</>$\n"},
      {"a call in a default value", "def f(x=g(1)):\n    pass\n",
       "1 |<keyword>def </>f(x=g(1)):$\n2 |    <keywordflow>pass</>$\n"},
      {"a class with bases", "class C(a.B, D):\n    pass\n",
       "1 |<keyword>class </>C(a.B, D):$\n2 |    <keywordflow>pass</>$\n"},
  };
  for (const PyCodeCase &c : cases)
  {
    resetPythonCodeParserState();
    EXPECT_EQ(run(c.text), c.expected) << c.what;
  }
}

TEST_F(PyCodeTest, EveryLineIsWrittenOnceWithItsNumber)
{
  FileDef *fd = file("a.py");
  EXPECT_EQ(run("x\n\ny", fd), "1 |x$\n2 |$\n3 |y$\n");
  EXPECT_EQ(run("a\nb\nc\n", fd, 5, 6), "5 |a$\n6 |b$\n");
  EXPECT_EQ(run("", fd), "");
}

// The class C (its body from line 1) has the method m; lines inside the
// class's blocks see C as the current definition, so "self.m" links to m.
class PyCodeBlocksTest : public PyCodeTest
{
protected:
  void SetUp() override
  {
    PyCodeTest::SetUp();
    fd = file("a.py");
    c = cls("C");
    m = member(c, "m");
    fd->addSourceRef(1, c, 0);
  }
  // The compact form of line `n` (1-based) of `out`.
  static std::string line(const std::string &out, int n)
  {
    size_t p = 0;
    for (int i = 1; i < n && p != std::string::npos; i++) p = out.find('\n', p) + 1;
    return p == std::string::npos ? "" : out.substr(p, out.find('\n', p) - p);
  }
  FileDef *fd = 0;
  ClassDef *c = 0;
  MemberDef *m = 0;
};

TEST_F(PyCodeBlocksTest, IndentationOpensAndClosesBlocks)
{
  std::string link = "[m@classC#" + std::string(m->anchor().data()) + "]";
  static const struct
  {
    const char *what;
    const char *text;
    int line;
    bool linked;
  } cases[] = {
      {"inside the method", "class C:\n    def g(self):\n        self.m()\n", 3, true},
      {"after the dedent to column 0", "class C:\n    def g(self):\n        pass\nx = 1\nself.m()\n", 5, false},
      {"a comment at column 0 keeps the block", "class C:\n    def g(self):\n        pass\n# c\n        self.m()\n", 5,
       true},
      {"a comment indented less closes it", "class C:\n    def g(self):\n        pass\n  # c\n        self.m()\n", 5,
       false},
      {"a lone # at column 0 closes it", "class C:\n    def g(self):\n        pass\n#\n        self.m()\n", 5, false},
      {"a decorator keeps the blocks", "class C:\n    @d\n    def g(self):\n        self.m\n", 4, true},
      {"an if opens no block", "class C:\n    if x:\n        self.m()\n", 3, true},
  };
  for (const auto &k : cases)
  {
    resetPythonCodeParserState();
    std::string l = line(run(k.text, fd), k.line);
    EXPECT_EQ(l.find(link) != std::string::npos, k.linked) << k.what << ": " << l;
  }
}

TEST_F(PyCodeBlocksTest, SelfInALinkableMethodLinksAndRecordsAReference)
{
  // Line 2 starts the method g, filed as the model files members: its
  // class is the current definition and g the current member.
  MemberDef *g = member(c, "g");
  fd->addSourceRef(2, c, g);
  ClassDef *other = cls("O");
  MemberDef *om = member(other, "m");
  std::string out = run("class C:\n    def g(self):\n        self.m()\n", fd);
  EXPECT_NE(line(out, 3).find("self.[m@classC#" + std::string(m->anchor().data()) + "]()"), std::string::npos) << out;
  // The candidates are tried in the order they were made; C's m, the
  // first, is linked and ends the search.
  std::vector<std::pair<MemberDef *, MemberDef *>> want = {{g, m}};
  EXPECT_EQ(references, want);
  references.clear();
  // Seen from O, C's m is tried first and not linked; O's own is.
  fd->addSourceRef(5, other, 0);
  out = run("x\n\n\n\nclass O:\n    def h(self):\n        self.m\n", fd);
  EXPECT_NE(line(out, 7).find("self.[m@classO#" + std::string(om->anchor().data()) + "]"), std::string::npos) << out;
}

// "self." and "cls." name members of the class and its bases only: a member
// of the same name in an unrelated class is neither linked nor referenced.
TEST_F(PyCodeBlocksTest, SelfAndClsReferToTheClassAndItsBasesOnly)
{
  ClassDef *other = cls("O");
  MemberDef *om = member(other, "m");
  MemberDef *h = member(other, "h");
  ClassDef *derived = cls("D");
  derived->insertBaseClass(c, "C", Public, Normal);
  MemberDef *k = member(derived, "k");
  static const struct
  {
    const char *what;
    const char *text;
  } cases[] = {
      {"self", "x\n\n\n\nclass O:\n    def h(self):\n        self.m = 1\n"},
      {"cls", "x\n\n\n\nclass O:\n    def h(cls):\n        cls.m()\n"},
  };
  for (const auto &t : cases)
  {
    resetPythonCodeParserState();
    references.clear();
    fd->addSourceRef(5, other, 0);
    fd->addSourceRef(6, other, h);
    std::string out = run(t.text, fd);
    EXPECT_NE(line(out, 7).find("[m@classO#" + std::string(om->anchor().data()) + "]"), std::string::npos)
        << t.what << ": " << out;
    std::vector<std::pair<MemberDef *, MemberDef *>> want = {{h, om}};
    EXPECT_EQ(references, want) << t.what;
  }
  // A base's member is reached from the derived class.
  resetPythonCodeParserState();
  references.clear();
  fd->addSourceRef(9, derived, 0);
  fd->addSourceRef(10, derived, k);
  std::string out = run("x\n\n\n\n\n\n\n\nclass D(C):\n    def k(self):\n        self.m\n", fd);
  EXPECT_NE(line(out, 11).find("[m@classC#" + std::string(m->anchor().data()) + "]"), std::string::npos) << out;
  std::vector<std::pair<MemberDef *, MemberDef *>> want = {{k, m}};
  EXPECT_EQ(references, want);
}

TEST_F(PyCodeBlocksTest, CallsLinkAndRecordReferences)
{
  MemberDef *f = member(Lumenta::globalScope, "f");
  FileDef *decl = file("a.h");
  f->setBodyDef(decl);
  f->setFileDef(decl);
  decl->insertMember(f);
  MemberDef *g = member(c, "g");
  fd->addSourceRef(2, c, g);
  std::string out = run("class C:\n    def g(self):\n        f(1)\n", fd);
  EXPECT_NE(line(out, 2).find("[g@classC#"), std::string::npos) << out;
  EXPECT_NE(line(out, 3).find("[f@"), std::string::npos) << out;
  std::vector<std::pair<MemberDef *, MemberDef *>> want = {{g, f}};
  EXPECT_EQ(references, want);
}

// A bare name reaches the members of modules of its own package, and of
// another package only where the text imports from it.
TEST_F(PyCodeTest, BareNamesStayInTheirPackageUnlessImported)
{
  NamespaceDef *pa = ns("pa");
  NamespaceDef *here = ns("mod", pa);
  NamespaceDef *util = ns("util", pa);
  NamespaceDef *compat = ns("compat", ns("pb"));
  FileDef *fd = file("mod.py");
  fd->insertNamespace(here);
  for (auto scopeAndName : {std::make_pair(util, "helper"), std::make_pair(compat, "str")})
  {
    MemberDef *md = member(scopeAndName.first, scopeAndName.second);
    md->setOuterScope(scopeAndName.first);
    md->setFileDef(fd);
    md->setBodyDef(fd);
    scopeAndName.first->insertMember(md);
  }
  static const struct
  {
    const char *what;
    const char *text;
    bool helperLinked;
    bool strLinked;
  } cases[] = {
      {"own package only", "helper(x)\nstr(x)\n", true, false},
      {"imported from the other package", "from pb.compat import str\nhelper(x)\nstr(x)\n", true, true},
      {"the other package imported whole", "import pb\nhelper(x)\nstr(x)\n", true, true},
  };
  for (const auto &c : cases)
  {
    resetPythonCodeParserState();
    std::string out = run(c.text, fd);
    EXPECT_EQ(out.find("[helper@") != std::string::npos, c.helperLinked) << c.what << ": " << out;
    EXPECT_EQ(out.find("[str@") != std::string::npos, c.strLinked) << c.what << ": " << out;
  }
  // What one text imports is not imported by the next.
  resetPythonCodeParserState();
  run("import pb\n", fd);
  EXPECT_EQ(run("str(x)\n", fd).find("[str@"), std::string::npos);
}

TEST_F(PyCodeTest, DottedPaths)
{
  ns("sub", ns("pkg"));
  ClassDef *k = cls("K");
  MemberDef *km = member(k, "run");
  std::string out = run("pkg.sub\nK.run(1)\nK.run\n");
  EXPECT_NE(out.find("1 |[pkg.sub@namespacepkg_1_1sub]"), std::string::npos) << out;
  EXPECT_NE(out.find("2 |[K.run@classK#" + std::string(km->anchor().data()) + "](1)"), std::string::npos) << out;
  EXPECT_NE(out.find("3 |K.run$"), std::string::npos) << out;
}

TEST_F(PyCodeTest, WordsGoToTheSearchIndex)
{
  RecordingSearchIndex index;
  Lumenta::searchIndex = &index;
  run("a.b\nf(x)\n");
  Lumenta::searchIndex = 0;
  std::vector<std::string> want = {"doc l00001 source", "word a.b", "word f"};
  EXPECT_EQ(index.calls, want);
}

TEST_F(PyCodeTest, ClassesDeclaredInCodeAreKeptForTheRun)
{
  // Registered again in a later text, and freed with the scanner: the
  // leak checker of the test run sees none of them.
  run("class A:\n    pass\nclass B(A):\n    pass\n");
  resetPythonCodeParserState();
  run("class A(B):\n    pass\n");
  pycodeFreeScanner();
  run("class A:\n    pass\n");
}

TEST_F(PyCodeTest, LongTokensAreRead)
{
  std::string big(600000, 'x');
  std::string out = run("s = '" + big + "'\ny = 1\n");
  EXPECT_NE(out.find("<stringliteral>'" + big + "'</>$\n2 |y = 1$\n"), std::string::npos);
}

// Damaged and cut-short texts: the scan ends, and every line of the text is
// opened once, in order, and closed.
TEST_F(PyCodeTest, DamagedTextsWriteEveryLineOnce)
{
  FileDef *fd = file("a.py");
  const std::string seed = "class K(b.B, C):\n    '''Doc \"x\"\n    '''\n    @d\n    def s(a, b=f(1), *c): # c\n"
                           "        self.v = u'q\\'' + r\"\"\"t\n\"\"\"\n\tif a: return None\n#\n  # x\n"
                           "def g(x=[1, 2]): pass\nprint(y)\nprint y\n";
  Mutator mutate(11);
  std::vector<std::string> texts = truncations(seed, 2);
  for (const std::string &m : mutate.copies(seed, 300)) texts.push_back(m);
  // Random texts made of the characters the rules care about.
  Rng rng(11);
  for (int k = 0; k < 100; k++)
  {
    std::string r;
    for (uint32_t n = rng.below(300); n > 0; n--)
      r += rng.from("def class self.import from ():=,#'\"\\\n\t@_ab01[]{}!*");
    texts.push_back(r);
  }
  for (const std::string &t : texts)
  {
    resetPythonCodeParserState();
    run(t, fd);
    int lines = 0;
    for (char ch : t) lines += ch == '\n';
    if (!t.empty() && t.back() != '\n') lines++;
    int next = 1, open = 0;
    for (const std::string &l : log)
    {
      if (l.rfind("writeLineNumber(", 0) == 0)
      {
        ASSERT_EQ(l.substr(l.rfind(", ") + 2), std::to_string(next) + ")") << t;
        next++;
      }
      if (l.rfind("startCodeLine(", 0) == 0)
      {
        ASSERT_EQ(open++, 0) << t;
      }
      if (l == "endCodeLine()")
      {
        ASSERT_EQ(--open, 0) << t;
      }
    }
    ASSERT_EQ(open, 0) << t;
    ASSERT_EQ(next - 1, lines) << t;
  }
}

TEST_F(PyCodeBlocksTest, AResetForgetsTheScopeOfTheLastText)
{
  // Pages are written in an order that depends on the number of
  // processes: a listing must not look names up in the scope the listing
  // before it ended in.
  run("class C:\n    pass\n", fd);
  resetPythonCodeParserState();
  EXPECT_EQ(run("m()\n"), "1 |m()$\n");
}
