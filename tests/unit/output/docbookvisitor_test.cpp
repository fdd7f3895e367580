// The DocBook rendering of documentation trees: inline content and its
// symbol and style tables, block structure, include runs, tables and
// parameter sections, references, pictures and their files, the faults of
// unescaped text, and a fuzz run whose every result must be well-formed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "qgstring.h"
#include "qxml.h"
#include "base/ftextstream.h"
#include "config/config_test_util.h"
#include "config/message.h"
#include "testsupport/fakeparser.h"

// The trees are built by hand; the fields the parser would resolve (link
// targets, titles, texts of included files) are set directly.
#define private public
// Headers already included above are skipped by their include guards when they come up again, so
// these defines open only docparser.h and what it is the first to pull in. A header that must keep
// its real access specifiers has to be included before this point.
#define protected public
#include "doc/docparser.h"
#undef private
#undef protected

#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/parserintf.h"
#include "output/docbookgen.h"
#include "output/docbookvisitor.h"
#include "graph/figurename.h"
#include "output/outputgen.h"
#include "translator/language.h"
#include "util/util.h"

namespace
{

// data() can be null for a string that was not written to, and building a std::string from null is
// undefined. Null is mapped to "", so a render that writes nothing compares equal to "".
std::string str(const QGString &g) { return g.data() ? std::string(g.data()) : std::string(); }

// Returns the node under its concrete type rather than as DocNode, so a caller can append a new
// node and then set its fields or hang children on it.
template <class T>
T *add(QList<DocNode> &children, T *node)
{
  children.append(node);
  return node;
}

// Appends a paragraph to any node that has children(). With no word the paragraph stays empty, and
// the caller fills it through the returned pointer.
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
  // The "[file]" mark is written only when a FileDef is passed, which lets the Includes test tell
  // an include with lines from a plain one. The input goes to codify() unsplit, so expected
  // strings show the code generator's own escaping.
  void parseCode(CodeOutputInterface &out, const char *, const QCString &input, bool, const char *, FileDef *fd, int,
                 int, bool, MemberDef *, bool, Definition *) override
  {
    if (fd) out.codify("[file]");
    out.codify(input);
  }
};

// A file that cannot be opened gives an empty string, not an error, so a missing file shows up as
// a failed comparison in the caller.
std::string readFile(const std::string &name)
{
  std::ifstream in(name);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The text must have a single root element, so callers wrap a fragment in an r element before
// passing it. The handler does nothing by itself; the verdict is the return value of parse().
bool wellFormed(const std::string &xml)
{
  QXmlSimpleReader reader;
  QXmlDefaultHandler handler;
  reader.setContentHandler(&handler);
  reader.setErrorHandler(&handler);
  QXmlInputSource src;
  src.setData(QString::fromUtf8(xml.data(), (int)xml.size()));
  return reader.parse(src);
}

class DocbookVisitorTest : public ::testing::Test
{
protected:
  // The order matters here: the config must exist before options are set, and optionsChanged()
  // runs again after TAB_SIZE and DOCBOOK_OUTPUT are written. A test that changes another option
  // later has to call it once more, as the inline graph test does.
  void SetUp() override
  {
    Config::deleteInstance();
    Config::instance()->init();
    setTranslator("english");
    Config::optionsChanged();
    initWarningFormat();
    resetUtilState();
    // Picture numbers live outside the visitor and go on from one visitor to the next. Without
    // these resets a name such as inline_dotgraph_1.png would depend on which tests ran earlier in
    // the process.
    resetDocbookDocVisitorState();
    resetFigureNames();
    Config_getInt("TAB_SIZE") = 4;
    Config_getString("DOCBOOK_OUTPUT") = dir.path().c_str();
    Config::optionsChanged();
    Lumenta::parserManager = new ParserManager;
    // The tests do not ask for this parser by name. The "[file]" mark expected for d/a.c in the
    // Includes test shows that ordinary source names reach it.
    Lumenta::parserManager->registerParser("echo", new EchoParser, TRUE);
  }
  // The global pointers are set to null after the delete because SetUp() creates only the parser
  // manager. imageNameDict is filled by a single test, and a stale pointer would be deleted a
  // second time after the next one. The config instance goes last, after the calls that may still
  // read options.
  void TearDown() override
  {
    delete Lumenta::parserManager;
    Lumenta::parserManager = 0;
    delete Lumenta::imageNameDict;
    Lumenta::imageNameDict = 0;
    Config::optionsChanged();
    resetDocbookDocVisitorState();
    resetFigureNames();
    resetUtilState();
    resetWarningState();
    Config::deleteInstance();
  }

  //! What the visitor writes for `root`; `check` sees the visitor after
  //! the walk.
  std::string render(DocNode *root, const std::function<void(DocbookDocVisitor &)> &check = {})
  {
    // A new visitor is made for each call, so flags such as preformatted or hidden cannot leak
    // from one render into the next. Only state kept outside the visitor, such as the picture
    // numbers, carries over.
    QGString buf;
    {
      // The inner scope destroys the visitor, the code generator and the stream before buf is
      // read. The check must run inside it, while the visitor still exists.
      FTextStream t(&buf);
      DocbookCodeGenerator cg(t);
      DocbookDocVisitor v(t, cg);
      root->accept(&v);
      if (check) check(v);
    }
    return str(buf);
  }

  // Takes the whole path from documentation text through the parser to DocBook, where render()
  // starts from a finished tree. Differences in blanks between the two kinds of test can therefore
  // come from the parser.
  std::string docBlock(const char *text)
  {
    QGString buf;
    {
      FTextStream t(&buf);
      writeDocbookDocBlock(t, "f.h", 1, 0, 0, text);
    }
    return str(buf);
  }

  // gtest builds a new fixture object for each test, so each one gets its own output directory. As
  // a member it exists before SetUp() puts its path into DOCBOOK_OUTPUT, and it outlives
  // TearDown().
  ScratchDir dir;
};

} // namespace

// ---------------------------------------------------------------------------
// Inline content

TEST_F(DocbookVisitorTest, Symbols)
{
  struct Case
  {
    DocSymbol::SymType type;
    char letter;
    const char *expected;
  } cases[] = {
      {DocSymbol::BSlash, 0, "\\"},
      {DocSymbol::Amp, 0, "&amp;"},
      {DocSymbol::Quot, 0, "&quot;"},
      {DocSymbol::Copy, 0, "&#x00A9;"},
      {DocSymbol::Tm, 0, "&#8482;"},
      {DocSymbol::Uml, 'o', "&#168;"},
      {DocSymbol::Uml, 'u', "&#168;"},
      {DocSymbol::Grave, 'e', "&#192;"},
      {DocSymbol::Ring, 'a', "&#197;"},
      {DocSymbol::Slash, 'o', "&#216;"},
      {DocSymbol::Nbsp, 0, "&#160;"},
      {DocSymbol::Grkvarsigma, 0, "&#962;"},
      {DocSymbol::Section, 0, "&#167;"},
      {DocSymbol::DoublePrime, 0, "&#8243;"},
      {DocSymbol::RightFloor, 0, "&#8971;"},
      {DocSymbol::Pipe, 0, "|"},
  };
  for (const auto &c : cases)
  {
    DocSymbol s(0, c.type, c.letter);
    EXPECT_EQ(render(&s), c.expected) << c.type;
  }
  // Every symbol of the documentation language has a text, and none is a
  // named entity that XML would not know.
  for (int i = 1; i <= (int)DocSymbol::Pipe; i++)
  {
    // The loop runs over the numeric values from 1 up to Pipe, so a symbol numbered after Pipe
    // would not be covered. No letter is passed, so accented types are rendered with the
    // constructor's default.
    DocSymbol s(0, (DocSymbol::SymType)i);
    std::string out = render(&s);
    EXPECT_FALSE(out.empty()) << i;
    // A symbol may come out as bare text, which is no document by itself; the r element supplies
    // the root the reader needs.
    EXPECT_TRUE(wellFormed("<r>" + out + "</r>")) << i << " " << out;
  }
  // Capturing has to start before the render that warns. GetCapturedStderr() also ends the
  // capture, and gtest allows only one at a time, so each start needs its matching call before the
  // next start.
  testing::internal::CaptureStderr();
  DocSymbol unknown(0, DocSymbol::Unknown);
  EXPECT_EQ(render(&unknown), "");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("unknown symbol found"), std::string::npos);
}

TEST_F(DocbookVisitorTest, LeavesAndStyles)
{
  using Build = std::function<DocNode *(DocPara *)>;
  // Gives a builder that switches a style on, adds the word x and switches the style off again.
  // The style is captured by value because the builder is called after this lambda has returned.
  auto style = [](DocStyleChange::Style s) {
    return [s](DocPara *p) -> DocNode * {
      add(p->children(), new DocStyleChange(p, 0, s, true));
      add(p->children(), new DocWord(p, "x"));
      return add(p->children(), new DocStyleChange(p, 0, s, false));
    };
  };
  struct Case
  {
    const char *name;
    // The loop ignores the returned node; a builder counts only through what it adds to the
    // paragraph it is given.
    Build build;
    // Holds just what lies between the para tags, which the loop adds around it. Small, span and
    // div expect a bare x: these styles have no DocBook counterpart in the output, but their
    // content must survive.
    const char *expected;
  } cases[] = {
      {"word", [](DocPara *p) { return add(p->children(), new DocWord(p, "a<b&c")); }, "a&lt;b&amp;c"},
      {"linked word",
       [](DocPara *p) { return add(p->children(), new DocLinkedWord(p, "MyClass", "t.tag", "classMyClass", "", "")); },
       "<link linkend=\"classMyClass\">MyClass</link>"},
      {"linked member",
       [](DocPara *p) { return add(p->children(), new DocLinkedWord(p, "m", "", "classMyClass", "a1b2", "")); },
       "<link linkend=\"classMyClass_1a1b2\">m</link>"},
      {"white space", [](DocPara *p) { return add(p->children(), new DocWhiteSpace(p, "   \t")); }, " "},
      {"url", [](DocPara *p) { return add(p->children(), new DocURL(p, "http://x/?a=1&b=2", false)); },
       "<link xlink:href=\"http://x/?a=1&amp;b=2\">http://x/?a=1&amp;b=2</link>"},
      {"mail", [](DocPara *p) { return add(p->children(), new DocURL(p, "a@b.c", true)); },
       "<link xlink:href=\"mailto:a@b.c\">a@b.c</link>"},
      {"line break", [](DocPara *p) { return add(p->children(), new DocLineBreak(p)); },
       "\n<literallayout>\n</literallayout>\n"},
      {"ruler", [](DocPara *p) { return add(p->children(), new DocHorRuler(p)); },
       "<informaltable frame='bottom'><tgroup cols='1'><colspec align='center'/><tbody><row><entry align='center'>\n"
       "</entry></row></tbody></tgroup></informaltable>\n"},
      {"bold", style(DocStyleChange::Bold), "<emphasis role=\"bold\">x</emphasis>"},
      {"code", style(DocStyleChange::Code), "<computeroutput>x</computeroutput>"},
      {"subscript", style(DocStyleChange::Subscript), "<subscript>x</subscript>"},
      {"small", style(DocStyleChange::Small), "x"},
      {"span", style(DocStyleChange::Span), "x"},
      {"div", style(DocStyleChange::Div), "x"},
      {"pre keeps white space",
       [](DocPara *p) {
         // The blanks inside the preformatted part come out as they are, two spaces and a tab. The
         // two blanks after its end shrink to one, which shows that the flag was cleared again.
         add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Preformatted, true));
         add(p->children(), new DocWhiteSpace(p, "  \t"));
         add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Preformatted, false));
         return add(p->children(), new DocWhiteSpace(p, "  "));
       },
       "<literallayout>  \t</literallayout> "},
      {"anchor without name",
       [](DocPara *p) {
         // With an empty name the id is still the file followed by "_1", giving page1_1. A word
         // link or reference with an empty anchor uses the bare file name instead.
         DocAnchor *a = add(p->children(), new DocAnchor(p, "", true));
         a->m_file = "page1";
         return a;
       },
       "<anchor xml:id=\"page1_1\"/>"},
      {"formula",
       [](DocPara *p) {
         DocFormula *f = add(p->children(), new DocFormula(p, 1));
         // This text begins with a dollar sign and gives an inlineequation, while the bracketed
         // text of the next case gives an informalequation. In both the formula text is escaped,
         // and the form_ name does not appear in the output.
         f->m_name = "form_1", f->m_text = "$x<y$";
         return f;
       },
       "<inlineequation><mathphrase>$x&lt;y$</mathphrase></inlineequation>"},
      {"display formula",
       [](DocPara *p) {
         DocFormula *f = add(p->children(), new DocFormula(p, 2));
         f->m_name = "form_2", f->m_text = "\\[x\\]";
         return f;
       },
       "<informalequation><mathphrase>\\[x\\]</mathphrase></informalequation>"},
      {"index entry",
       [](DocPara *p) {
         DocIndexEntry *ie = add(p->children(), new DocIndexEntry(p, 0, 0));
         ie->m_entry = "a&b";
         return ie;
       },
       "<indexterm><primary>a&amp;b</primary></indexterm>\n"},
      {"separator", [](DocPara *p) { return add(p->children(), new DocSimpleSectSep(p)); }, ""},
      {"cite without file",
       [](DocPara *p) {
         DocCite *c = add(p->children(), new DocCite(p, "k", ""));
         c->m_text = "[k&1]";
         return c;
       },
       "[k&amp;1]"},
      {"cite",
       [](DocPara *p) {
         DocCite *c = add(p->children(), new DocCite(p, "k", ""));
         // With a file and an anchor set, the text becomes a link to citelist_1CITEREF_k. The case
         // before leaves both unset and gets only its escaped text.
         c->m_text = "[1]", c->m_file = "citelist", c->m_anchor = "CITEREF_k";
         return c;
       },
       "<link linkend=\"citelist_1CITEREF_k\">[1]</link>"},
  };
  for (const Case &c : cases)
  {
    // A fresh root and paragraph per case keep the cases apart. The root itself writes nothing, so
    // the line breaks and para tags in the expected string all come from the paragraph.
    DocRoot root(false, false);
    DocPara *p = add(root.children(), new DocPara(&root));
    c.build(p);
    EXPECT_EQ(render(&root), std::string("\n<para>") + c.expected + "</para>\n") << c.name;
  }
}

// ---------------------------------------------------------------------------
// Parsed texts: paragraphs, lists, simple sections, sections

TEST_F(DocbookVisitorTest, ParsedTexts)
{
  // The cases also fix how neighbouring blocks combine. A blank text gives no paragraph at all,
  // two notes in a row share one list entry with two paragraphs, and two \par blocks with
  // different titles get a list each.
  struct Case
  {
    const char *in;
    // Raw text is handled in three ways: docbookonly content passes through unescaped, verbatim
    // content is escaped, and xmlonly or htmlonly content is dropped. A code block goes through
    // the echo parser and the code generator, which writes a blank as &#32;.
    const char *expected;
  } cases[] = {
      // The parser keeps the blank that ends the text's last line.
      {"Hello", "\n<para>Hello </para>\n"},
      {"  \n ", ""},
      {"A\n\nB", "\n<para>A</para>\n\n<para>B </para>\n"},
      // titled blocks are one-entry lists: a paragraph holds no formalpara
      {"\\return x", "\n<para><variablelist><varlistentry><term>Returns:</term><listitem>\n\n<para>x </para>\n"
                     "</listitem></varlistentry></variablelist>\n</para>\n"},
      {"\\note a\n\\note b",
       "\n<para><variablelist><varlistentry><term>Note:</term><listitem>\n\n<para>a </para>\n\n<para>b </para>\n"
       "</listitem></varlistentry></variablelist>\n</para>\n"},
      {"\\par U\na\n\\par V\nb",
       "\n<para><variablelist><varlistentry><term>U</term><listitem>\n<para>a </para>\n"
       "</listitem></varlistentry></variablelist>\n<variablelist><varlistentry><term>V</term><listitem>\n"
       "<para>b </para>\n</listitem></varlistentry></variablelist>\n</para>\n"},
      {"\\author a", "\n<para><variablelist><varlistentry><term>Author:</term><listitem>\n\n<para>a </para>\n"
                     "</listitem></varlistentry></variablelist>\n</para>\n"},
      {"\\authors a", "\n<para><variablelist><varlistentry><term>Authors:</term><listitem>\n\n<para>a </para>\n"
                      "</listitem></varlistentry></variablelist>\n</para>\n"},
      {"- a\n- b",
       "\n<para><itemizedlist>\n<listitem>\n<para>a</para>\n</listitem><listitem>\n<para>b </para>\n</listitem></itemizedlist>\n</para>\n"},
      {"-# a", "\n<para><orderedlist>\n<listitem>\n<para>a </para>\n</listitem></orderedlist>\n</para>\n"},
      {"<dl><dt>t</dt><dd>d</dd></dl>",
       "\n<para><variablelist>\n<varlistentry><term>t</term>\n<listitem>\n<para>d</para>\n</listitem></varlistentry>\n"
       "</variablelist>\n</para>\n"},
      {"<ul><li>i</li></ul>",
       "\n<para><itemizedlist>\n<listitem>\n\n<para>i</para>\n</listitem>\n</itemizedlist>\n</para>\n"},
      {"<h2>H&amp;</h2>", "\n<para><bridgehead>H&amp;</bridgehead>\n</para>\n"},
      {"<a href=\"x?a=1&b=2\" >t</a>", "\n<para><link xlink:href=\"x?a=1&amp;b=2\">t</link> </para>\n"},
      {"<a href='x\"y'>t</a>", "\n<para><link xlink:href=\"x&quot;y\">t</link> </para>\n"},
      {"\\verbatim a<b \\endverbatim",
       "\n<para><programlisting> a&lt;b </programlisting> </para>\n"},
      {"\\code\nint a;\n\\endcode", "\n<para><programlisting>int&#32;a;\n</programlisting> </para>\n"},
      {"\\docbookonly<emphasis>raw</emphasis>\\enddocbookonly", "\n<para><emphasis>raw</emphasis> </para>\n"},
      {"\\xmlonly<x/>\\endxmlonly\\htmlonly<b>\\endhtmlonly", "\n<para> </para>\n"},
      {"\\internal in", "\n<para>in </para>\n"},
  };
  for (const auto &c : cases) EXPECT_EQ(docBlock(c.in), c.expected) << c.in;
}

TEST_F(DocbookVisitorTest, Sections)
{
  DocRoot root(false, false);
  DocSection *s = add(root.children(), new DocSection(&root, 1, "intro"));
  // The fields stand in for what the parser would resolve. File and anchor join with "_1" into the
  // id page1_1intro, and the title is escaped on output.
  s->m_file = "page1", s->m_anchor = "intro", s->m_title = "Intro & <more>";
  DocSection *sub = add(s->children(), new DocSection(s, 2, ""));
  // No anchor is set here, so the id is the file name alone. The subsection must be closed before
  // its parent, which the expected string checks by its two end tags in a row.
  sub->m_file = "page1", sub->m_title = "Sub";
  para(sub, "t");
  EXPECT_EQ(render(&root), "<section xml:id=\"page1_1intro\">\n<title>Intro &amp; &lt;more&gt;</title>\n"
                           "<section xml:id=\"page1\">\n<title>Sub</title>\n\n<para>t</para>\n</section>\n"
                           "</section>\n");
}

// ---------------------------------------------------------------------------
// Include runs and suppression

TEST_F(DocbookVisitorTest, IncludeRuns)
{
  // Builds a run of include operators followed by the word "after" and renders it. With suppressed
  // set, the run hangs below an HTML image, whose content DocBook output leaves out.
  auto run = [&](std::initializer_list<std::pair<DocIncOperator::Type, const char *>> ops, bool suppressed) {
    DocRoot root(false, false);
    DocPara *p = para(&root);
    DocImage *img = 0;
    QList<DocNode> *into = &p->children();
    DocNode *parent = p;
    if (suppressed)
    {
      img = add(p->children(), new DocImage(p, HtmlAttribList(), "x.png", DocImage::Html));
      into = &img->children();
      parent = img;
    }
    size_t i = 0, n = ops.size();
    for (const auto &op : ops)
    {
      DocIncOperator *o = add(*into, new DocIncOperator(parent, op.first, "", "", false, ""));
      o->m_text = op.second;
      // The first operator opens the programlisting and the last one closes it, whatever their
      // types. In a run of one operator both marks fall on the same node.
      o->markFirst(i == 0);
      o->markLast(i == n - 1);
      // The blank between two operators must not reach the output. In the first run below,
      // "a<b\n", a blank, the skipped text, a blank and "c\n" come out as "a&lt;b\nc\n" with
      // nothing in between.
      if (i + 1 < n) add(*into, new DocWhiteSpace(parent, " "));
      i++;
    }
    // This word shows that output is switched on again after the run. If the run left the visitor
    // hidden, "after" would be missing from the result.
    add(p->children(), new DocWord(p, "after"));
    // Both values start out as ones the expectations below reject, so the test also fails if the
    // check is not called.
    bool hiddenAfter = true;
    uint depth = 99;
    std::string out = render(&root, [&](DocbookDocVisitor &v) {
      hiddenAfter = v.hidden();
      depth = v.enabledDepth();
    });
    EXPECT_FALSE(hiddenAfter);
    EXPECT_EQ(depth, 0u);
    return out;
  };
  EXPECT_EQ(
      run({{DocIncOperator::Line, "a<b\n"}, {DocIncOperator::Skip, "never"}, {DocIncOperator::Until, "c\n"}}, false),
      "\n<para><programlisting>a&lt;b\nc\n</programlisting>after</para>\n");
  // A skip operator writes no text, but as the first of a run it still has to open the listing for
  // the operators after it. When it is the only one, as in the next case, the listing is opened
  // and closed empty.
  EXPECT_EQ(run({{DocIncOperator::Skip, "never"}, {DocIncOperator::Until, "u"}}, false),
            "\n<para><programlisting>u</programlisting>after</para>\n");
  EXPECT_EQ(run({{DocIncOperator::Skip, "never"}}, false), "\n<para><programlisting></programlisting>after</para>\n");
  // Inside the hidden image neither the text nor the programlisting tags may appear, and the end
  // of the run must not switch output on before the image ends.
  EXPECT_EQ(run({{DocIncOperator::Line, "l"}, {DocIncOperator::Until, "u"}}, true), "\n<para>after</para>\n");
}

TEST_F(DocbookVisitorTest, UnbalancedPopWarnsAndKeepsTheFlag)
{
  DocIncOperator op(0, DocIncOperator::Line, "", "", false, "");
  op.m_text = "x";
  // Last without first means that the end of the run pops a state that was not pushed. The visitor
  // reports the assertion and carries on: the depth stays at 0, and both the text and the end tag
  // are written.
  op.markFirst(false);
  op.markLast(true);
  testing::internal::CaptureStderr();
  std::string out = render(&op, [](DocbookDocVisitor &v) { EXPECT_EQ(v.enabledDepth(), 0u); });
  std::string errs = testing::internal::GetCapturedStderr();
  EXPECT_NE(errs.find("ASSERT: \"v!=0\""), std::string::npos) << errs;
  EXPECT_EQ(out, "x</programlisting>");
}

TEST_F(DocbookVisitorTest, Includes)
{
  struct Case
  {
    DocInclude::Type type;
    const char *file;
    const char *expected;
  } cases[] = {
      {DocInclude::Include, "main.py", "<programlisting>int&#32;a;\n//[m]\nb\n//[m]\n</programlisting>"},
      {DocInclude::IncWithLines, "d/a.c", "<programlisting>[file]int&#32;a;\n//[m]\nb\n//[m]\n</programlisting>"},
      {DocInclude::Snippet, "a.c", "<programlisting>b\n</programlisting>"},
      {DocInclude::VerbInclude, "a.c", "<verbatim>int a;\n//[m]\nb\n//[m]\n</verbatim>"},
      {DocInclude::DontInclude, "a.c", ""},
      {DocInclude::HtmlInclude, "a.html", ""},
  };
  for (const auto &c : cases)
  {
    // m_text is set by hand, so none of these files needs to exist. The last argument is the
    // marker for the snippet case, which keeps only the lines between the two marker lines: of the
    // four lines below, just "b" is left.
    DocInclude inc(0, c.file, "", c.type, false, "", "[m]");
    inc.m_text = "int a;\n//[m]\nb\n//[m]\n";
    EXPECT_EQ(render(&inc), c.expected) << c.type;
  }
}

// ---------------------------------------------------------------------------
// Tables and parameter sections

TEST_F(DocbookVisitorTest, Tables)
{
  DocHtmlTable table(0, HtmlAttribList());
  // A table without rows still writes its full frame. The column count comes straight from this
  // field, and a missing caption gives an empty title element.
  table.m_numCols = 3;
  EXPECT_EQ(render(&table), "<table frame=\"all\">\n    <title></title>\n"
                            "    <tgroup cols=\"3\" align=\"left\" colsep=\"1\" rowsep=\"1\">\n    <tbody>\n"
                            "    </tbody>\n    </tgroup>\n</table>\n");
  // The first row has one cell and the second has two, so the expected column count of 2 is that
  // of the widest row. The header cell becomes an ordinary entry in the body.
  std::string out = docBlock("<table><caption>Cap</caption><tr><th>h</th></tr><tr><td>c</td><td>d</td></tr></table>");
  EXPECT_NE(out.find("<tgroup cols=\"2\""), std::string::npos) << out;
  // the caption is the table's title, not a row of its body
  EXPECT_NE(out.find("<table frame=\"all\">\n    <title>Cap</title>\n"), std::string::npos) << out;
  EXPECT_NE(out.find("<row>\n<entry>\n<para>h</para>\n</entry></row>\n<row>\n<entry>\n<para>c</para>\n</entry>"
                     "<entry>\n<para>d</para>\n</entry></row>\n    </tbody>\n"),
            std::string::npos)
      << out;
}

TEST_F(DocbookVisitorTest, ParameterSections)
{
  // The expected table head with its exact indentation. Only the title differs between the kinds
  // of section, so the tests below pass just that.
  auto head = [](const char *title) {
    return std::string("\n                    <table frame=\"all\">\n                        <title>") +
           title +
           "</title>\n                        <tgroup cols=\"2\" align=\"left\" colsep=\"1\" rowsep=\"1\">\n"
           "                        <tbody>\n";
  };
  const std::string tail = "                        </tbody>\n                        </tgroup>\n"
                           "                    </table>\n                ";
  // Whatever these calls print is captured and thrown away. The capture must end before the one
  // for the unknown section starts further down.
  testing::internal::CaptureStderr();
  std::string out = docBlock("\\param a,b text");
  EXPECT_EQ(out, "\n<para>" + head("Parameters") +
                     "                            <row>\n"
                     "                                <entry>a, b</entry>\n                                <entry>\n"
                     "<para>text </para>\n</entry>\n                            </row>\n" +
                     tail + "</para>\n");
  EXPECT_NE(docBlock("\\retval 0 ok").find(head("Parameters")), std::string::npos);
  EXPECT_NE(docBlock("\\exception E bad").find(head("Exceptions")), std::string::npos);
  EXPECT_NE(docBlock("\\tparam T type").find(head("Template Parameters")), std::string::npos);
  testing::internal::GetCapturedStderr();

  DocParamSect sect(0, DocParamSect::Param);
  // This parameter list gets no names. Its row must still hold an empty first entry, or the
  // description would slide into the name column.
  DocParamList *nameless =
      add(sect.children(), new DocParamList(&sect, DocParamSect::Param, DocParamSect::Unspecified));
  // The description belongs in m_paragraphs, a list of its own, so it is built by hand here
  // instead of through para(), which appends to children().
  DocPara *d = new DocPara(nameless);
  d->children().append(new DocWord(d, "d"));
  nameless->m_paragraphs.append(d);
  EXPECT_NE(render(&sect).find("                            <row>\n                                <entry></entry>\n"
                               "                                <entry>\n<para>d</para>\n</entry>\n"),
            std::string::npos);
  // A section of no known type writes neither its start nor its end.
  DocParamSect unknown(0, DocParamSect::Unknown);
  testing::internal::CaptureStderr();
  EXPECT_EQ(render(&unknown), "");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ASSERT: \"0\""), std::string::npos);
}

// ---------------------------------------------------------------------------
// Links and references

TEST_F(DocbookVisitorTest, References)
{
  struct Case
  {
    const char *name;
    const char *file;
    // The link target is the file, "_1" and the anchor: classX and a1b2 give classX_1a1b2. An
    // empty anchor leaves the file name alone, and an empty file gives no link, only the text.
    const char *anchor;
    const char *text; // own link text, or null
    const char *expected;
  } cases[] = {
      {"member", "classX", "a1b2", 0, "<link linkend=\"classX_1a1b2\">X&lt;T&gt;::f</link>"},
      {"page", "page2", "", 0, "<link linkend=\"page2\">X&lt;T&gt;::f</link>"},
      {"own text", "classX", "a1", "mine", "<link linkend=\"classX_1a1\">mine</link>"},
      {"unresolved", "", "", 0, "X&lt;T&gt;::f"},
  };
  for (const Case &c : cases)
  {
    DocRef ref(0, "", "");
    // m_text is the fallback for a reference without children. In the "own text" case the child
    // word takes its place and this title does not appear.
    ref.m_file = c.file, ref.m_anchor = c.anchor, ref.m_text = "X<T>::f";
    if (c.text) add(ref.children(), new DocWord(&ref, c.text));
    EXPECT_EQ(render(&ref), c.expected) << c.name;
  }
  DocRef sub(0, "", "");
  // For a subpage the anchor is left out of the target. File and anchor are both "child" here, and
  // the link goes to child, not to child_1child.
  sub.m_file = "child", sub.m_anchor = "child", sub.m_text = "Child", sub.m_isSubPage = true;
  EXPECT_EQ(render(&sub), "<link linkend=\"child\">Child</link>");
  DocInternalRef iref(0, "");
  iref.m_file = "f", iref.m_anchor = "";
  add(iref.children(), new DocWord(&iref, "w"));
  // An internal reference is followed by a blank that the other kinds of link do not write.
  EXPECT_EQ(render(&iref), "<link linkend=\"f\">w</link> ");
  DocLink lnk(0, "");
  lnk.m_file = "classA", lnk.m_anchor = "a";
  add(lnk.children(), new DocWord(&lnk, "t"));
  EXPECT_EQ(render(&lnk), "<link linkend=\"classA_1a\">t</link>");
  lnk.m_file = "";
  EXPECT_EQ(render(&lnk), "t"); // an empty target would name no id

  DocSecRefList list(0);
  // The second item has no anchor, and its target is pg_1, the same form an anchor without a name
  // gets. The link texts are empty because the items have no children.
  for (const char *a : {"s1", ""})
  {
    DocSecRefItem *item = add(list.children(), new DocSecRefItem(&list, ""));
    item->m_file = "pg", item->m_anchor = a;
  }
  EXPECT_EQ(render(&list), "<itemizedlist>\n<listitem><para><link linkend=\"pg_1s1\"></link></para></listitem>\n"
                           "<listitem><para><link linkend=\"pg_1\"></link></para></listitem>\n</itemizedlist>\n");
  DocSecRefList empty(0);
  EXPECT_EQ(render(&empty), ""); // no items, no list

  DocXRefItem x(0, 1, "todo");
  x.m_file = "todo", x.m_anchor = "_todo000001", x.m_title = "To&do";
  para(&x, "t");
  EXPECT_EQ(render(&x), "<variablelist><varlistentry><term><link linkend=\"todo_1_todo000001\">To&amp;do</link></term>"
                        "<listitem>\n<para>t</para>\n</listitem></varlistentry></variablelist>\n");
}

// ---------------------------------------------------------------------------
// Pictures

TEST_F(DocbookVisitorTest, ImagesAreCopiedWhole)
{
  std::filesystem::create_directories(dir.path() + "/src/diagrams");
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file. Its content is therefore on disk before the visitor copies it.
  std::ofstream(dir.path() + "/src/diagrams/flow.eps") << "EPS";
  std::ofstream(dir.path() + "/kept.png") << "KEPT";
  Lumenta::imageNameDict = new FileNameDict(7);
  for (const std::string &f : {dir.path() + "/src/diagrams/flow.eps", dir.path() + "/kept.png"})
  {
    QCString path = f.c_str();
    // Everything after the last slash is the name, and the part up to and including the slash is
    // the directory passed to FileDef. For a path ending in /src/diagrams/flow.eps the name is
    // flow.eps.
    QCString name = path.mid((uint)path.findRev('/') + 1);
    FileName *fn = new FileName(path, name);
    fn->append(new FileDef(path.left((uint)path.findRev('/') + 1), name));
    Lumenta::imageNameDict->insert(name, fn);
  }
  // With auto-delete on, the dictionary owns the FileName objects and frees them when TearDown()
  // deletes it.
  Lumenta::imageNameDict->setAutoDelete(TRUE);

  // The caption word sits inside the image and "next" follows it. A picture of another output
  // format must lose its caption with it, while "next" has to stay.
  auto image = [&](DocImage::Type t, const char *name, const char *w, const char *h) {
    DocRoot root(false, false);
    DocPara *p = para(&root);
    DocImage *img = add(p->children(), new DocImage(p, HtmlAttribList(), name, t));
    img->m_width = w, img->m_height = h;
    add(img->children(), new DocWord(img, "Flow"));
    add(p->children(), new DocWord(p, "next"));
    return render(&root);
  };
  // Width and height are both given, but only the width is written. The file is found by its path
  // below the source directory and copied into the output directory under its bare name.
  EXPECT_EQ(image(DocImage::Latex, "diagrams/flow.eps", "5cm", "2cm"),
            "\n<para>\n    <figure>\n        <title>Flow</title>\n    <mediaobject>\n        <imageobject>\n"
            "            <imagedata width=\"5cm\" align=\"center\" fileref=\"flow.eps\"></imagedata>\n"
            "        </imageobject>\n    </mediaobject>\n    </figure>\nnext</para>\n");
  EXPECT_EQ(readFile(dir.path() + "/flow.eps"), "EPS");
  // Backslashes count as path separators too, so the lookup finds kept.png. With an empty width
  // the height is written as depth, escaped for the attribute.
  std::string out = image(DocImage::Latex, "dir\\sub\\kept.png", "", "3&4");
  EXPECT_NE(out.find("<imagedata depth=\"3&amp;4\" align=\"center\" fileref=\"kept.png\">"), std::string::npos) << out;
  // The registered image that stands in the output directory is kept whole.
  EXPECT_EQ(readFile(dir.path() + "/kept.png"), "KEPT");
  EXPECT_EQ(image(DocImage::Html, "flow.eps", "", ""), "\n<para>next</para>\n");
  EXPECT_EQ(image(DocImage::Rtf, "flow.eps", "", ""), "\n<para>next</para>\n");
}

TEST_F(DocbookVisitorTest, GraphFilesGetOnePictureEach)
{
  // Only the path is used to choose the picture name, so these graph files do not have to exist.
  auto dotFile = [&](const char *file, const char *width, bool caption) {
    DocDotFile df(0, "", "");
    df.m_file = file, df.m_width = width;
    if (caption) add(df.children(), new DocWord(&df, "Cap"));
    return render(&df);
  };
  // The base name ends at the first dot, so graph.small.dot becomes dot_graph.png.
  EXPECT_EQ(dotFile("/a/b/graph.small.dot", "", false),
            "    <figure>\n        <title></title>\n        <mediaobject>\n            <imageobject>\n"
            "                <imagedata align=\"center\" fileref=\"dot_graph.png\"></imagedata>\n"
            "            </imageobject>\n\n        </mediaobject>\n    </figure>\n");
  // Another file of that base name, from another directory or with another
  // middle part, never shares the picture; the first keeps its name.
  EXPECT_NE(dotFile("/c/graph.dot", "1&2", true)
                .find("<imagedata width=\"1&amp;2\" align=\"center\" "
                      "fileref=\"dot_graph_2.png\"></imagedata>\n"
                      "            </imageobject>\n        <caption><para>\nCap\n"
                      "        </para></caption>\n"),
            std::string::npos);
  // The path is new but the base name is again graph, so it gets the next number, 3. Numbers
  // follow the order of first use, so moving these calls changes the expected names.
  EXPECT_NE(dotFile("/a/b/graph.big.dot", "", false).find("fileref=\"dot_graph_3.png\""), std::string::npos);
  // A path seen before gets the name it was given the first time, without using up a new number.
  EXPECT_NE(dotFile("/a/b/graph.small.dot", "", false).find("fileref=\"dot_graph.png\""), std::string::npos);
  DocMscFile mf(0, "", "");
  mf.m_file = "/x/chart.msc";
  EXPECT_NE(render(&mf).find("fileref=\"msc_chart.png\""), std::string::npos);
}

TEST_F(DocbookVisitorTest, InlineGraphsAreNumberedOverTheRun)
{
  // The graph texts are kept to be read here; by default they go.
  Config_getBool("DOT_CLEANUP") = false;
  // Changing an option takes effect for code that caches option values only after this call.
  Config::optionsChanged();
  auto verbatim = [&](DocVerbatim::Type t, const char *text) {
    DocVerbatim v(0, "", text, t, false, "");
    return render(&v);
  };
  // Dot and msc graphs are counted separately: the msc graph below is number 1 although a dot
  // graph came first, and the second dot graph is number 2. render() makes a new visitor for each,
  // so the count spans visitors.
  std::string first = verbatim(DocVerbatim::Dot, "digraph G {}");
  EXPECT_EQ(first, "    <figure>\n        <title></title>\n        <mediaobject>\n            <imageobject>\n"
                   "                <imagedata align=\"center\" fileref=\"inline_dotgraph_1.png\"></imagedata>\n"
                   "            </imageobject>\n       </mediaobject>\n    </figure>\n");
  EXPECT_NE(verbatim(DocVerbatim::Msc, "a,b;").find("inline_mscgraph_1.png"), std::string::npos);
  EXPECT_NE(verbatim(DocVerbatim::Dot, "digraph H {}").find("inline_dotgraph_2.png"), std::string::npos);
  EXPECT_EQ(readFile(dir.path() + "/inline_dotgraph_1.dot"), "digraph G {}");
  EXPECT_EQ(readFile(dir.path() + "/inline_dotgraph_2.dot"), "digraph H {}");
  // The msc text is wrapped in "msc {" and "}" when it is written to its file, while dot text is
  // written unchanged.
  EXPECT_EQ(readFile(dir.path() + "/inline_mscgraph_1.msc"), "msc {a,b;}");

  // A graph file that cannot be written is reported; the figure stays.
  mkdir((dir.path() + "/inline_dotgraph_3.dot").c_str(), 0755);
  testing::internal::CaptureStderr();
  EXPECT_NE(verbatim(DocVerbatim::Dot, "x").find("inline_dotgraph_3.png"), std::string::npos);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Could not open file " + dir.path() +
                                                        "/inline_dotgraph_3.dot for writing"),
            std::string::npos);
}

TEST_F(DocbookVisitorTest, SuppressedOutputWritesAndDrawsNothing)
{
  DocRoot root(false, false);
  DocPara *p = para(&root);
  // DocBook output leaves out an HTML image with everything below it. The nodes added to it would
  // each write something on their own, so this tests that hiding reaches all the way down.
  DocImage *img = add(p->children(), new DocImage(p, HtmlAttribList(), "x.png", DocImage::Html));
  add(img->children(), new DocVerbatim(img, "", "digraph {}", DocVerbatim::Dot, false, ""));
  // A LaTeX image is normally shown, but here it is nested in a hidden one. Its start and end must
  // keep the outer hidden state, or the dot file after it would be written.
  DocImage *latex = add(img->children(), new DocImage(img, HtmlAttribList(), "y.png", DocImage::Latex));
  add(latex->children(), new DocWord(latex, "cap"));
  DocDotFile *df = add(img->children(), new DocDotFile(img, "", ""));
  df->m_file = "/g.dot";
  // Preformatted mode is switched on inside the hidden part and not switched off. It must have no
  // effect: the two blanks that follow outside are expected to shrink to one.
  add(img->children(), new DocStyleChange(img, 0, DocStyleChange::Preformatted, true));
  add(p->children(), new DocWhiteSpace(p, "  "));
  EXPECT_EQ(render(&root, [](DocbookDocVisitor &v) { EXPECT_EQ(v.enabledDepth(), 0u); }), "\n<para> </para>\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/inline_dotgraph_1.dot"));
}

// ---------------------------------------------------------------------------
// Every result is well-formed

TEST_F(DocbookVisitorTest, FuzzedTextsGiveWellFormedXml)
{
  // The pieces are meant to be joined in any order, so start and end tags often come without their
  // partner. Among them are control characters that XML 1.0 does not allow and a two-byte UTF-8
  // letter.
  static const char *const pieces[] = {
      "word ",
      "<b>",
      "</b>",
      "\\note ",
      "\\param x ",
      "\\param a,b ",
      "\\retval r ",
      "&amp;",
      "&Auml;",
      "&copy;",
      "<a href=\"q&r\">",
      "<a href='q\"r'>",
      "</a>",
      "\\code\nint\tx;\f\n\\endcode\n",
      "\n\n",
      "<table><tr><td>",
      "</td></tr></table>",
      "<caption>c</caption>",
      "\\li ",
      "- ",
      "-# ",
      "<",
      ">",
      "&",
      "\"",
      "'",
      "\x01",
      "\xc3\xa4",
      "\\verbatim <&> \\endverbatim ",
      "\\f$a<b\\f$",
      "<pre> a  b </pre>",
      "\\section s T&\n",
      "\\subsection t U\n",
      "<img src=\"x&y.png\">",
      "\\anchor a&b ",
      "\\ref a&b ",
      "`c<`",
      "@",
      "\\image latex p&q.eps \"C&\" width=1&2\n",
      "\\image html h.png\n",
      "<h3>H</h3>",
      "<dl><dt>t",
      "</dt><dd>d</dd></dl>",
      "<hr>",
      "<br>",
      "\\par T&\n",
      "\\return ",
      "\\sa ",
      "\\dot\na->b\n\\enddot\n",
      "\\msc\na,b;\n\\endmsc\n",
      "<blockquote>",
      "</blockquote>",
      "http://x.org/?a&b ",
      "m@x.org ",
  };
  // The seed is fixed and the C++ standard defines the output of mt19937. Taking remainders
  // instead of using the library's distributions, whose results may differ between
  // implementations, keeps a failing text reproducible.
  std::mt19937 rng(11);
  int checked = 0;
  for (int round = 0; round < 300; round++)
  {
    std::string text;
    // Gives 1 to 14 pieces. No piece is empty, so the text has at least one character.
    int n = 1 + (int)(rng() % 14);
    for (int i = 0; i < n; i++) text += pieces[rng() % (sizeof(pieces) / sizeof(pieces[0]))];
    // In every third round one byte is replaced by a value from 0 to 127. A zero ends the text
    // early through c_str(), and a hit on one half of the two-byte letter leaves a lone byte that
    // is not valid UTF-8.
    if (round % 3 == 2 && !text.empty()) text[rng() % text.size()] = (char)(rng() % 128); // a mutation
    // Random markup may cause warnings in any round. They are dropped, as only the document counts
    // here.
    testing::internal::CaptureStderr();
    std::string doc = docBlock(text.c_str());
    testing::internal::GetCapturedStderr();
    // Links in the output use the xlink prefix without declaring it, so the wrapping element has
    // to bind it for the namespace-aware reader.
    EXPECT_TRUE(wellFormed("<r xmlns:xlink=\"http://www.w3.org/1999/xlink\">" + doc + "</r>"))
        << text << "\n=> " << doc;
    checked++;
  }
  EXPECT_EQ(checked, 300);
}
