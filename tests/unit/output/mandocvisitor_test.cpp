// The man rendering of documentation trees: list heads and their indents,
// simple and parameter sections, symbols and scripts, verbatim and code
// blocks, and include-operator runs written through the man generator.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "qcstring.h"
#include "qgstring.h"
#include "qlist.h"
#include "config/config_test_util.h"
#include "testsupport/fakeparser.h"

// The trees are built by hand; the fields the parser would resolve are set
// directly.
#define private public
// The headers included above are already expanded with normal access; docparser.h and what it
// newly includes see both words as public. The macros are dropped right after, and the tests can
// then set members such as m_title, m_params and m_text.
#define protected public
#include "doc/docparser.h"
#undef private
#undef protected

#include "model/lumenta.h"
#include "model/parserintf.h"
#include "output/mandocvisitor.h"
#include "output/mangen.h"
#include "translator/language.h"
#include "util/util.h"

namespace
{

// Returns the node with its own type, not as DocNode, so that a tree can be built in nested calls
// and its members reached afterwards.
template <class T>
T *add(QList<DocNode> &children, T *node)
{
  children.append(node);
  return node;
}

// Passing the parent to a node's constructor does not put it into the child list, so both are done
// here. Without a word the paragraph starts empty.
template <class P>
DocPara *para(P *parent, const char *word = 0)
{
  DocPara *p = add(parent->children(), new DocPara(parent));
  if (word) add(p->children(), new DocWord(p, word));
  return p;
}

//! A highlighter that writes the code it gets, so that fragments show.
class EchoParser : public FakeParser
{
public:
  void parseCode(CodeOutputInterface &out, const char *, const QCString &input, bool, const char *, FileDef *, int, int,
                 bool, MemberDef *, bool, Definition *) override
  {
    out.codify(input);
  }
};

//! A code writer that escapes code into the visitor's stream.
class StreamCode : public DevNullCodeDocInterface
{
public:
  explicit StreamCode(FTextStream &t) : m_t(t) {}
  // m_state belongs to the writer, so the escaping state carries on from one fragment to the next
  // instead of starting anew with each call.
  void codify(const char *s) override { writeManEscaped(m_t, s, ManText::Code, m_state); }

private:
  FTextStream &m_t;
  ManTextState m_state;
};

std::string render(DocNode *root, bool *hiddenAfter = 0, bool inArgument = false)
{
  // The inner block destroys the visitor, the code writer and the stream before buf is read, in
  // that order, as the later ones hold references to the earlier. An untouched buffer may be null
  // and gives "".
  QGString buf;
  {
    FTextStream t(&buf);
    StreamCode code(t);
    ManDocVisitor v(t, code, inArgument);
    root->accept(&v);
    // Checked for each tree rendered: whatever lists and sections were entered, the indent must be
    // back at 0.
    EXPECT_EQ(0, v.indent());
    if (hiddenAfter) *hiddenAfter = v.hidden();
  }
  return buf.data() ? std::string(buf.data()) : std::string();
}

class ManDocVisitorTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    freshConfig();
    setTranslator("english");
    // Pages written by the man generator go to the scratch directory, where SkipUntilRunIsOneBlock
    // reads them back. The parser manager is created anew per test and removed in TearDown.
    Config_getString("MAN_OUTPUT") = dir.path().c_str();
    Config_getInt("TAB_SIZE") = 4;
    Config::optionsChanged();
    Lumenta::spaces = "    ";
    Lumenta::parserManager = new ParserManager;
    Lumenta::parserManager->registerParser("echo", new EchoParser, TRUE);
  }
  void TearDown() override
  {
    delete Lumenta::parserManager;
    // Cleared so that no pointer to the deleted manager stays behind for code that runs before the
    // next SetUp.
    Lumenta::parserManager = 0;
    Config::deleteInstance();
  }
  ScratchDir dir;
};

// Sets the flag that the parser would set on the final paragraph of a parent, and returns the
// paragraph so that the call can wrap para() in an expression.
DocPara *lastPara(DocPara *p)
{
  p->markLast();
  return p;
}

} // namespace

TEST_F(ManDocVisitorTest, NestedListsTakeTheirIndent)
{
  // An auto list inside an auto list: no .PD 0, and .PP without a line start.
  {
    DocRoot root(false, false);
    DocPara *p = lastPara(para(&root));
    DocAutoList *outer = add(p->children(), new DocAutoList(p, 0, false, 1));
    DocAutoListItem *oi = add(outer->children(), new DocAutoListItem(outer, 0, 1));
    DocPara *op = lastPara(para(oi, "a"));
    DocAutoList *inner = add(op->children(), new DocAutoList(op, 2, false, 2));
    DocAutoListItem *ii = add(inner->children(), new DocAutoListItem(inner, 2, 1));
    lastPara(para(ii, "b"));
    // The inner list sits two columns further in: its bullet is preceded by two blanks and its
    // indent is 2 + 2 = 4.
    EXPECT_EQ("\n.IP \"\\(bu\" 2\na\n.IP \"  \\(bu\" 4\nb\n.PP\n\n.PP\n", render(&root));
  }
  // An HTML list inside an HTML list, and a numbered one of three items;
  // the compact spacing ends with the outermost list.
  {
    DocRoot root(false, false);
    DocPara *p = lastPara(para(&root));
    DocHtmlList *outer = add(p->children(), new DocHtmlList(p, HtmlAttribList(), DocHtmlList::Unordered));
    DocHtmlListItem *oi = add(outer->children(), new DocHtmlListItem(outer, HtmlAttribList(), 1));
    DocPara *op = lastPara(para(oi, "a"));
    DocHtmlList *inner = add(op->children(), new DocHtmlList(op, HtmlAttribList(), DocHtmlList::Unordered));
    lastPara(para(add(inner->children(), new DocHtmlListItem(inner, HtmlAttribList(), 1)), "b"));
    DocHtmlList *ol = add(p->children(), new DocHtmlList(p, HtmlAttribList(), DocHtmlList::Ordered));
    for (int i = 1; i <= 3; i++) lastPara(para(add(ol->children(), new DocHtmlListItem(ol, HtmlAttribList(), i)), "n"));
    // Both bullet lists write ".PD 0", but a single ".PD" follows, after the outer one; ending the
    // compact spacing at the inner list would spread out the remaining outer items. The numbered
    // list opens and closes its own, and needs indent 4 even at the top level, for "1." is wider
    // than a bullet.
    EXPECT_EQ("\n.PD 0\n.IP \"\\(bu\" 2\na\n.PD 0\n.IP \"  \\(bu\" 4\nb\n.PP\n\n.PD\n.PP\n"
              ".PD 0\n.IP \"1.\" 4\nn\n.IP \"2.\" 4\nn\n.IP \"3.\" 4\nn\n.PD\n.PP\n",
              render(&root));
  }
}

TEST_F(ManDocVisitorTest, SimpleAndParameterSections)
{
  DocRoot root(false, false);
  DocPara *p = lastPara(para(&root, "Text"));
  DocSimpleSect *user = add(p->children(), new DocSimpleSect(p, DocSimpleSect::User));
  user->m_title = new DocTitle(user);
  add(user->m_title->children(), new DocWord(user->m_title, "Usage"));
  lastPara(para(user, "run"));
  DocSimpleSect *see = add(p->children(), new DocSimpleSect(p, DocSimpleSect::See));
  lastPara(para(see, "other"));
  DocParamSect *ps = add(p->children(), new DocParamSect(p, DocParamSect::Param));
  DocParamList *pl = add(ps->children(), new DocParamList(ps, DocParamSect::Param, DocParamSect::In));
  // Parameter names and their description live in lists of their own and not among the children,
  // so add() is not used for them. The names come out joined by commas: "x" and "y" give "x,y".
  pl->m_params.append(new DocWord(pl, "x"));
  pl->m_params.append(new DocWord(pl, "y"));
  DocPara *d = new DocPara(pl);
  d->children().append(new DocWord(d, "coords"));
  d->markLast();
  pl->m_paragraphs.append(d);
  EXPECT_EQ("Text\n.PP\n\\fBUsage\\fP\n.RS 4\nrun\n.RE\n.PP\n"
            "\\fBSee Also:\\fP\n.RS 4\nother\n.RE\n.PP\n"
            "\\fBParameters:\\fP\n.RS 4\n\\fIx,y\\fP coords\n.RE\n.PP\n",
            render(&root));
}

TEST_F(ManDocVisitorTest, SymbolsScriptsAndFormulas)
{
  // A case holds a function and not a node, because a node needs its parent paragraph, which is
  // created inside the loop.
  struct Case
  {
    std::function<DocNode *(DocPara *)> make;
    const char *out;
  };
  auto sym = [](DocSymbol::SymType t, char letter = '\0') {
    // Captures by value: the type and letter are parameters of the outer lambda and are gone by
    // the time the returned one is called.
    return [=](DocPara *p) { return new DocSymbol(p, t, letter); };
  };
  const Case cases[] = {
      {sym(DocSymbol::Uml, 'u'), "\\(:u"},
      {sym(DocSymbol::Acute, 'e'), "\\('e"},
      {sym(DocSymbol::Grave, 'a'), "\\(`a"},
      {sym(DocSymbol::Circ, 'o'), "\\(^o"},
      {sym(DocSymbol::Tilde, 'n'), "\\(~n"},
      {sym(DocSymbol::Cedil, 'c'), "\\(,c"},
      {sym(DocSymbol::Ring, 'a'), "\\(oa"},
      {sym(DocSymbol::Slash, 'o'), "\\(/o"},
      {sym(DocSymbol::Szlig), "\\(ss"},
      {sym(DocSymbol::Uml, 'x'), "x"}, // no such character: the bare letter
      {sym(DocSymbol::BSlash), "\\e"},
      {sym(DocSymbol::Apos), "\\&'"},
      {sym(DocSymbol::Grkalpha), ""},
      {[](DocPara *p) {
         DocFormula *f = new DocFormula(p, 1);
         // The text holds the two characters roff would act on: the backslash comes out as "\e",
         // and the dot gets a "\&" in front.
         f->m_text = "$\\frac{a}{b}.$";
         return f;
       },
       "$\\efrac{a}{b}\\&.$"},
  };
  for (const Case &c : cases)
  {
    // A new tree and visitor per case, so that no line state carries over to the next symbol.
    DocRoot root(false, false);
    DocPara *p = lastPara(para(&root));
    add(p->children(), c.make(p));
    EXPECT_EQ(c.out, render(&root));
  }
  DocRoot root(false, false);
  DocPara *p = lastPara(para(&root, "x"));
  add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Superscript, true));
  add(p->children(), new DocWord(p, "2"));
  add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Superscript, false));
  add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Subscript, true));
  add(p->children(), new DocWord(p, "i"));
  add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Subscript, false));
  add(p->children(), new DocLineBreak(p));
  add(p->children(), new DocWhiteSpace(p, " ")); // would indent the line
  add(p->children(), new DocWord(p, "y"));
  EXPECT_EQ("x\\u2\\d\\di\\u\n.br\ny", render(&root));
}

TEST_F(ManDocVisitorTest, VerbatimBlocksAreEscapedManOnlyIsNot)
{
  DocRoot root(false, false);
  DocPara *p = lastPara(para(&root, "Build:"));
  // Holds what roff would misread: a dot at the start of a line, which would make it a request,
  // quotes, and a backslash. The first two get a "\&" in front and the backslash becomes "\e".
  add(p->children(), new DocVerbatim(p, "", "./configure\n'x' \\n", DocVerbatim::Verbatim, false, ""));
  add(p->children(), new DocVerbatim(p, "", ".B raw\n", DocVerbatim::ManOnly, false, ""));
  add(p->children(), new DocVerbatim(p, "", "'a'", DocVerbatim::Code, false, ""));
  EXPECT_EQ("Build:\n.PP\n.nf\n\\&./configure\n\\&'x\\&' \\en\n.fi\n.PP\n.B raw\n"
            ".PP\n.nf\n\\&'a\\&'\n.fi\n.PP\n",
            render(&root));
}

// The run goes through the man generator, as on a page: the text between
// the operators is hidden and the hide stack is balanced afterwards.
TEST_F(ManDocVisitorTest, SkipUntilRunIsOneBlock)
{
  DocRoot root(false, false);
  DocPara *p = lastPara(para(&root));
  // Sets the text and the first and last marks by hand. The marks must frame the run, one first
  // and one last, since the block is opened and closed by them.
  auto op = [&](DocIncOperator::Type t, const char *text, bool first, bool last) {
    DocIncOperator *o = add(p->children(), new DocIncOperator(p, t, "", "", false, ""));
    o->m_text = text;
    o->markFirst(first);
    o->markLast(last);
  };
  op(DocIncOperator::Skip, "never", true, false);
  add(p->children(), new DocWord(p, "hidden"));
  op(DocIncOperator::Until, "int f();\n", false, false);
  op(DocIncOperator::Line, "int g();", false, true);
  add(p->children(), new DocWord(p, "shown"));

  ManGenerator::init();
  {
    ManGenerator g;
    g.startFile("p", "p", "t");
    g.writeDoc(&root, 0, 0);
    g.endFile();
  }
  std::ifstream in(dir.path() + "/man3/p.3");
  std::stringstream ss;
  ss << in.rdbuf();
  // One ".nf" and ".fi" pair encloses both lines, although they come from two operators and "int
  // g();" has no newline of its own. Neither the skipped "never" nor the word between the
  // operators appears.
  EXPECT_EQ("\n.PP\n.nf\nint f();\nint g();\n.fi\n.PP\nshown\n", ss.str());

  // Starts as true so that the false expected below has to come from the visitor.
  bool hidden = true;
  render(&root, &hidden);
  EXPECT_FALSE(hidden);
}

// A text inside a quoted request argument (a brief in a declaration row, a
// header's title) must not end the line: the rest would be a line of text
// with a stray quote.
TEST_F(ManDocVisitorTest, TextInsideRequestArgumentsKeepsTheLine)
{
  DocRoot brief(false, false);
  DocPara *p = lastPara(para(&brief, "one\ntwo"));
  add(p->children(), new DocLineBreak(p));
  add(p->children(), new DocWord(p, "three"));
  // As an argument, the newline in the word and the line break both become a blank. The same tree
  // rendered as body text keeps them, which shows that the flag and not the tree decides.
  EXPECT_EQ("one two three", render(&brief, 0, true));
  EXPECT_EQ("one\ntwo\n.br\nthree", render(&brief));

  DocRoot root(false, false);
  DocPara *rp = lastPara(para(&root));
  DocHtmlHeader *h = add(rp->children(), new DocHtmlHeader(rp, HtmlAttribList(), 2));
  add(h->children(), new DocWord(h, "Head"));
  add(h->children(), new DocLineBreak(h));
  add(h->children(), new DocWord(h, "line"));
  // This break stands after the header, outside the quoted title, and must give ".br" again: the
  // header's argument mode may not last beyond its closing quote.
  add(rp->children(), new DocLineBreak(rp));
  EXPECT_EQ("\n.SS \"Head line\"\n\n.br\n", render(&root));
}
