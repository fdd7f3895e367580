// The RTF rendering of documentation trees: escaping, symbols, links, the
// paragraph rules, lists and their numbering, tables, parameter sections,
// code blocks, include runs and pictures.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "qcstring.h"
#include "qgstring.h"
#include "qlist.h"
#include "config/config_test_util.h"
#include "config/message.h"
#include "testsupport/fakeparser.h"
#include "testsupport/tempdir.h"

// The trees are built by hand; the fields the parser would resolve are set
// directly.
#define private public
// The standard and support headers are included above, so their include guards keep them out of
// the two redefinitions. A standard header first read between here and the #undef lines would be
// parsed with its access keywords changed.
#define protected public
#include "doc/docparser.h"
#undef private
#undef protected

#include "model/lumenta.h"
#include "model/parserintf.h"
#include "graph/figurename.h"
#include "output/rtfdocvisitor.h"
#include "output/rtfgen.h"
#include "output/rtfstyle.h"
#include "translator/language.h"
#include "util/util.h"

namespace
{

// data() may be null for an empty QCString, and building a std::string from a null pointer is
// undefined, so null becomes "".
std::string str(const QCString &q) { return q.data() ? std::string(q.data()) : std::string(); }

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t count(const std::string &s, const std::string &what)
{
  size_t n = 0;
  for (size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) n++;
  return n;
}

// Returns the node with its own type rather than as DocNode, so a caller can set fields of the new
// node or hang children on it in the same expression.
template <class T>
T *add(QList<DocNode> &children, T *node)
{
  children.append(node);
  return node;
}

// P can be any node type that has children(). m_isLast is left as the constructor set it, so a
// test that needs the last paragraph marked does so itself. Without `word` the paragraph stays
// empty.
template <class P>
DocPara *para(P *parent, const char *word = 0)
{
  DocPara *p = add(parent->children(), new DocPara(parent));
  if (word) add(p->children(), new DocWord(p, word));
  return p;
}

//! A highlighter that writes the code it gets behind its name.
class TagParser : public FakeParser
{
public:
  // Keeps the pointer and not a copy, so `tag` must outlive the parser; the fixture passes string
  // literals.
  explicit TagParser(const char *tag) : m_tag(tag) {}
  void parseCode(CodeOutputInterface &out, const char *, const QCString &input, bool, const char *, FileDef *, int, int,
                 bool, MemberDef *, bool, Definition *) override
  {
    // The tag goes through codify() like the code, so it moves the column that tabs are measured
    // from. With a tab size of 4, "py:" and "a" fill columns 0 to 3, and the tab in "a\tb" then
    // becomes four blanks, not three.
    out.codify(m_tag);
    out.codify(input);
  }

private:
  const char *m_tag;
};

// Expected texts take the style from the table instead of repeating its control words. The style
// has to exist, as the result of find() is dereferenced directly.
std::string ref(const char *style) { return str(rtf_Style.find(style)->reference); }

// The visitor works on run-wide state: the configuration, the style table, the translator, the
// parser manager and the figure counters. Every test therefore gets it set up anew and taken down
// again.
class RtfDocVisitorTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    freshConfig();
    setTranslator("english");
    Config::optionsChanged();
    resetUtilState();
    // The style table is global, so it is emptied before the built-in styles are loaded.
    resetRtfStyleState();
    loadDefaultStyles(rtf_Style);
    // Tests expect exact picture names such as dot_inline_dotgraph_1.png and dot_flow.png, so
    // numbering and the name table must start afresh for each test.
    RTFDocVisitor::resetGraphCounters();
    resetFigureNames();
    // The Config_get macros give access to the stored option, which is assigned in place.
    // Config::optionsChanged() has to follow such assignments, here and in the tests that switch
    // an option midway.
    Config_getString("RTF_OUTPUT") = dir.path().c_str();
    Config_getBool("RTF_HYPERLINKS") = TRUE;
    Config_getInt("TAB_SIZE") = 4;
    Config::optionsChanged();
    // As many blanks as TAB_SIZE; the two values are set together.
    Lumenta::spaces = "    ";
    Lumenta::parserManager = new ParserManager;
    // TRUE makes this the fallback: code without a language of its own comes out behind "c:", as
    // the include operator test shows.
    Lumenta::parserManager->registerParser("c", new TagParser("c:"), TRUE);
    Lumenta::parserManager->registerParser("python", new TagParser("py:"));
    Lumenta::parserManager->registerExtension(".py", "python");
  }
  void TearDown() override
  {
    delete Lumenta::parserManager;
    // Cleared after the delete so that the global does not point to a destroyed manager. The
    // configuration goes last, after the resets that run while it still exists.
    Lumenta::parserManager = 0;
    Config::optionsChanged();
    resetRtfStyleState();
    resetUtilState();
    Config::deleteInstance();
  }

  //! What the tree `root` renders to; `fn` may look at the visitor after.
  static std::string render(DocNode *root, const char *langExt = "",
                            const std::function<void(RTFDocVisitor &)> &after = nullptr)
  {
    QGString buf;
    {
      // The inner block ends the stream's life before `buf` is read, so that text still held by
      // the stream has arrived. Destruction runs backwards, so the stream outlives the generator
      // and the visitor that refer to it.
      FTextStream s(&buf);
      RTFGenerator g;
      g.bindStream(s);
      RTFDocVisitor v(s, g, langExt);
      root->accept(&v);
      // Runs when the whole tree has been visited but the visitor is still alive, the one moment
      // at which its final indent level or hidden state can be read.
      if (after) after(v);
    }
    return buf.data() ? std::string(buf.data()) : std::string();
  }

  //! The rendering of one paragraph (the last of a single-line root)
  //! filled by `fill`.
  static std::string inPara(const std::function<void(DocPara *)> &fill)
  {
    // The second argument makes the root single-line, which keeps a closing \par out of the
    // result. The expected strings then hold what the paragraph's children wrote and nothing of
    // the frame.
    DocRoot root(false, true);
    DocPara *p = para(&root);
    p->m_isLast = true;
    fill(p);
    std::string s = render(&root);
    std::string head = "{" + ref("BodyText") + "\n";
    EXPECT_EQ(0u, s.find(head));
    // Cuts off the style opening in front and the root's closing brace behind: "{", style, line
    // end, "one}" gives "one".
    return s.substr(head.size(), s.size() - head.size() - 1);
  }

  ScratchDir dir;
};

} // namespace

// ---------------------------------------------------------------------------
// Inline content

TEST_F(RtfDocVisitorTest, TextIsEscapedWherePlainTextGoesIn)
{
  // `expected` is the content without the root's frame. In the "word" case both braces and the
  // backslash get a backslash in front, while the two UTF-8 bytes of the accented letter pass
  // unchanged; turning them into code page escapes is left to the merge.
  struct Case
  {
    const char *what;
    std::function<void(DocPara *)> fill;
    std::string expected;
  } cases[] = {
      {"word", [](DocPara *p) { add(p->children(), new DocWord(p, "a{b}\\c\xc3\xa9")); }, "a\\{b\\}\\\\c\xc3\xa9"},
      {"index entry", [](DocPara *p) { add(p->children(), new DocIndexEntry(p, 0, 0))->m_entry = "a}b"; },
       "{\\xe \\v a\\}b}\n"},
      {"formula", [](DocPara *p) { add(p->children(), new DocFormula(p, 1))->m_text = "$\\alpha{}$"; },
       "$\\\\alpha\\{\\}$"},
      {"URL", [](DocPara *p) { add(p->children(), new DocURL(p, "http://x/}", false)); },
       "{\\field {\\*\\fldinst { HYPERLINK \"http://x/\\}\" }{}}{\\fldrslt {\\cs37\\ul\\cf2 http://x/\\}}}}\n"},
      {"mail", [](DocPara *p) { add(p->children(), new DocURL(p, "a@b", true)); },
       "{\\field {\\*\\fldinst { HYPERLINK \"mailto:a@b\" }{}}{\\fldrslt {\\cs37\\ul\\cf2 a@b}}}\n"},
      {"href",
       [](DocPara *p) {
         // The visible text comes from the link's children, the address from the node itself.
         // Unlike the URL and mail cases, the field ends without a line end, so text can follow
         // directly.
         DocHRef *h = add(p->children(), new DocHRef(p, HtmlAttribList(), "http://x/?a{", ""));
         add(h->children(), new DocWord(h, "t"));
       },
       "{\\field {\\*\\fldinst { HYPERLINK \"http://x/?a\\{\" }{}}{\\fldrslt {\\cs37\\ul\\cf2 t}}}"},
      {"small like subscript",
       [](DocPara *p) {
         // Opening and closing a style are two sibling nodes that differ in the last flag; the
         // styled word stands between them, not below them.
         add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Small, true));
         add(p->children(), new DocWord(p, "s"));
         add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Small, false));
       },
       "{\\sub s} "},
      // preformatted lines end their paragraphs
      {"pre",
       [](DocPara *p) {
         // In preformatted text white space is kept: "\n  " becomes \par, a line end and two
         // blanks. The closing node ends the last line with \par before its brace.
         add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Preformatted, true));
         add(p->children(), new DocWord(p, "int a;"));
         add(p->children(), new DocWhiteSpace(p, "\n  "));
         add(p->children(), new DocWord(p, "int b;"));
         add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Preformatted, false));
       },
       "{\n\\par\n\\pard\\plain " + ref("CodeExample0") + "int a;\\par\n  int b;\\par}\n"},
  };
  for (const Case &c : cases) EXPECT_EQ(c.expected, inPara(c.fill)) << c.what;
}

TEST_F(RtfDocVisitorTest, SymbolsAreUtf8LikeAllText)
{
  // `letter` is 0 for symbols that take none. Where no accented form is written, the row shows the
  // substitute: the plain letter for Uml with Y, "?" for Tilde with e. Greek letters become their
  // names with a blank behind, and Grkvarsigma shares "sigma ".
  struct Case
  {
    DocSymbol::SymType type;
    char letter;
    const char *expected;
  } cases[] = {
      {DocSymbol::Uml, 'Y', "Y"},         {DocSymbol::Uml, 'o', "\xc3\xb6"},
      {DocSymbol::Tilde, 'e', "?"},       {DocSymbol::Slash, 'O', "\xc3\x98"},
      {DocSymbol::Szlig, 0, "\xc3\x9f"},  {DocSymbol::Times, 0, "\xc3\x97"},
      {DocSymbol::BSlash, 0, "\\\\"},     {DocSymbol::Grkalpha, 0, "alpha "},
      {DocSymbol::Grkomega, 0, "omega "}, {DocSymbol::Grkvarsigma, 0, "sigma "},
      {DocSymbol::Nbsp, 0, "\\~ "},       {DocSymbol::Pipe, 0, "|"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.expected, inPara([&](DocPara *p) { add(p->children(), new DocSymbol(p, c.type, c.letter)); }))
        << c.type << c.letter;
  testing::internal::CaptureStderr();
  EXPECT_EQ("", inPara([](DocPara *p) { add(p->children(), new DocSymbol(p, DocSymbol::Unknown)); }));
  // Messages may still be pending, so they are flushed before the captured text is taken.
  flushMessages();
  EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("unknown symbol found"));
}

TEST_F(RtfDocVisitorTest, LinksTargetBookmarksOrBoldText)
{
  // The target passes through rtfFormatBmkStr(), the function that also names bookmarks, so the
  // test does not depend on the form of a bookmark name.
  auto link = [](const char *target) {
    return "{\\field {\\*\\fldinst { HYPERLINK  \\\\l \"" + str(rtfFormatBmkStr(target)) +
           "\" }{}}{\\fldrslt {\\cs37\\ul\\cf2 w}}}";
  };
  // Captures by value, since the returned function is called after word() has ended and its
  // parameters are gone.
  auto word = [](const char *r, const char *f, const char *a) {
    return [=](DocPara *p) { add(p->children(), new DocLinkedWord(p, "w", r, f, a, "")); };
  };
  // File and anchor are joined by an underscore that disappears with either part: "f" and "a" give
  // f_a, "f" alone gives f, "a" alone gives a.
  EXPECT_EQ(link("f_a"), inPara(word("", "f", "a")));
  EXPECT_EQ(link("f"), inPara(word("", "f", "")));
  EXPECT_EQ(link("a"), inPara(word("", "", "a")));
  EXPECT_EQ("{\\b w}", inPara(word("tag", "f", "a"))); // external
  Config_getBool("RTF_HYPERLINKS") = FALSE;
  Config::optionsChanged();
  EXPECT_EQ("{\\b w}", inPara(word("", "f", "a")));
}

// A citation not found leaves the paragraph state as the line break set
// it, so the paragraph after it starts without a second break.
TEST_F(RtfDocVisitorTest, UnresolvedCitationKeepsTheParagraphState)
{
  DocRoot root(false, false);
  DocPara *p = para(&root);
  add(p->children(), new DocLineBreak(p));
  // Only the text is set, so the citation has no target and is written in bold. It is still
  // escaped: "k{" becomes "k\{".
  add(p->children(), new DocCite(p, "k", ""))->m_text = "k{";
  para(&root, "next")->m_isLast = true;
  EXPECT_EQ("{" + ref("BodyText") + "\n\\par{\\b k\\{}next\\par\n}", render(&root));
}

// ---------------------------------------------------------------------------
// Paragraphs, lists, sections and tables

TEST_F(RtfDocVisitorTest, ParagraphsBreakOnlyBetweenParagraphs)
{
  DocRoot root(false, false);
  para(&root, "one");
  para(&root, "two")->m_isLast = true;
  EXPECT_EQ("{" + ref("BodyText") + "\none\\par\ntwo\\par\n}", render(&root));
  // The single-line root is the contrast: its last paragraph ends in the bare "one}", where the
  // multi-line root above writes \par before the brace.
  DocRoot single(false, true);
  para(&single, "one")->m_isLast = true;
  EXPECT_EQ("{" + ref("BodyText") + "\none}", render(&single));
}

TEST_F(RtfDocVisitorTest, NestedListsKeepTheOuterNumbering)
{
  DocRoot root(false, true);
  DocPara *p = para(&root);
  p->m_isLast = true;
  DocAutoList *outer = add(p->children(), new DocAutoList(p, 0, true, 0));
  for (int i = 0; i < 3; i++)
  {
    DocAutoListItem *item = add(outer->children(), new DocAutoListItem(outer, 0, i + 1));
    DocPara *ip = para(item, "x");
    // Only the second outer item holds the inner list, so the outer count has to survive an inner
    // run that numbers 1 and 2 at the next depth.
    if (i == 1)
    {
      DocAutoList *inner = add(ip->children(), new DocAutoList(ip, 0, true, 1));
      for (int j = 0; j < 2; j++) para(add(inner->children(), new DocAutoListItem(inner, 0, j + 1)), "y");
    }
  }
  // a simple list after it is bulleted
  DocSimpleList *sl = add(p->children(), new DocSimpleList(p));
  // This list is at depth 0, where the numbered list just ended. Expecting ListBullet0 checks that
  // the enumeration flag of that depth does not carry over.
  add(sl->children(), new DocSimpleListItem(sl));
  std::string s = render(&root);
  EXPECT_NE(std::string::npos, s.find("\\pard\\plain " + ref("ListEnum0") + "\n3.\\tab x"));
  EXPECT_NE(std::string::npos, s.find("\\pard\\plain " + ref("ListEnum1") + "\n2.\\tab y"));
  // The inner list stops at 2, so the single "3." belongs to the third outer item.
  EXPECT_EQ(1u, count(s, "\n3.\\tab "));
  EXPECT_NE(std::string::npos, s.find("\\par\\pard\\plain " + ref("ListBullet0") + "\n"));
}

TEST_F(RtfDocVisitorTest, DeepListsStayAtTheDeepestDepth)
{
  DocRoot root(false, true);
  DocNode *parent = &root;
  DocPara *p = para(&root);
  std::vector<int> depths;
  // Eleven nested lists meet ten list styles, numbered 0 to 9. Levels 0 to 8 use their own style
  // once each; the tenth and the eleventh level share ListBullet9, hence the count of 2 below.
  for (int i = 0; i < 11; i++)
  {
    DocHtmlList *l = add(p->children(), new DocHtmlList(p, HtmlAttribList(), DocHtmlList::Unordered));
    DocHtmlListItem *item = add(l->children(), new DocHtmlListItem(l, HtmlAttribList(), 1));
    p = para(item, "x");
    parent = item;
  }
  (void)parent;
  // Starts at a value the visitor should not report, so a callback that did not run would fail the
  // check for 0 as well.
  int depth = -1;
  std::string s = render(&root, "", [&](RTFDocVisitor &v) { depth = v.indentLevel(); });
  EXPECT_EQ(0, depth);
  EXPECT_EQ(2u, count(s, ref("ListBullet9")));
  EXPECT_EQ(1u, count(s, ref("ListBullet8")));
  EXPECT_EQ(1u, count(s, ref("ListBullet0")));
}

TEST_F(RtfDocVisitorTest, SectionsAndSimpleSections)
{
  DocRoot root(false, false);
  // A section of level 5 is expected with Heading4 and \tcl4. Its title is written twice, as the
  // heading and as the hidden contents entry, and is escaped in both places.
  DocSection *sec = add(root.children(), new DocSection(&root, 5, "s"));
  sec->m_title = "T{}", sec->m_file = "f", sec->m_anchor = "s";
  DocPara *p = para(sec);
  p->m_isLast = true;
  DocSimpleSect *ret = add(p->children(), new DocSimpleSect(p, DocSimpleSect::Return));
  para(ret, "r")->m_isLast = true;
  DocSimpleSect *user = add(p->children(), new DocSimpleSect(p, DocSimpleSect::User));
  // A User section keeps its title in m_title, apart from its children, so it is attached by hand.
  // The Return section needs none: "Returns:" comes from the translator chosen in SetUp().
  user->m_title = new DocTitle(user);
  user->m_title->children().append(new DocWord(user->m_title, "Custom"));
  para(user, "u")->m_isLast = true;
  std::string s = render(&root);
  EXPECT_NE(std::string::npos,
            s.find("{{\\pard\\plain " + ref("Heading4") + "\nT\\{\\}\n\\par}\n{\\tc\\tcl4 \\v T\\{\\}}\n"));
  EXPECT_NE(std::string::npos,
            s.find("{{" + ref("Heading5") + "\nReturns:\\par}\\pard\\plain " + ref("DescContinue1") + "r\\par\n}"));
  EXPECT_NE(std::string::npos,
            s.find("{{" + ref("Heading5") + "\nCustom\\par\n}\\pard\\plain " + ref("DescContinue1") + "u\\par\n}"));
}

TEST_F(RtfDocVisitorTest, TableRowsAndParameterColumns)
{
  DocRoot root(false, true);
  DocPara *p = para(&root);
  DocHtmlTable *table = add(p->children(), new DocHtmlTable(p, HtmlAttribList()));
  for (int r = 0; r < 2; r++)
  {
    DocHtmlRow *row = add(table->children(), new DocHtmlRow(table, HtmlAttribList()));
    // Only the very first cell is marked as a heading, yet all seven cells of its row are expected
    // to be shaded: the first cell decides for the row.
    for (int c = 0; c < 7; c++) add(row->children(), new DocHtmlCell(row, HtmlAttribList(), r == 0 && c == 0));
  }
  DocParamSect *ps = add(p->children(), new DocParamSect(p, DocParamSect::Param));
  // Both specifier columns are switched on, which gives the parameter table four columns:
  // direction, type, name and description.
  ps->m_hasInOutSpecifier = ps->m_hasTypeSpecifier = true;
  DocParamList *pl = add(ps->children(), new DocParamList(ps, DocParamSect::Param, DocParamSect::Unspecified));
  pl->m_params.append(new DocWord(pl, "x"));
  pl->m_paramTypes.append(new DocWord(pl, "int"));
  pl->m_paramTypes.append(new DocWord(pl, "long"));
  std::string s = render(&root);
  std::string edges;
  // Each edge is the text between "\cellx", six characters long, and the end of its line. A
  // column's width is rounded down before it is multiplied: 8748 / 7 is 1249, so the seventh edge
  // is 8743. The parameter edges are 14, 35, 55 and 100 percent of 8748, rounded down.
  for (size_t i = s.find("\\cellx"); i != std::string::npos; i = s.find("\\cellx", i + 1))
    edges += s.substr(i + 6, s.find('\n', i) - i - 6) + " ";
  EXPECT_EQ("1249 2498 3747 4996 6245 7494 8743 1249 2498 3747 4996 6245 7494 8743 1224 3061 4811 8748 ", edges);
  EXPECT_EQ(7u, count(s, "\\clcbpat16"));
  // The unspecified direction and the missing description still write empty cells; otherwise the
  // row would have fewer cells than edges.
  EXPECT_NE(std::string::npos, s.find("{\\cell }{int | long\\cell }{{\\i x} \\cell }{\\cell }\n{\\row }\n"));
}

TEST_F(RtfDocVisitorTest, CrossReferenceItems)
{
  auto item = [](const char *file) {
    return [=](DocPara *p) {
      DocXRefItem *x = add(p->children(), new DocXRefItem(p, 1, "todo"));
      x->m_file = file, x->m_anchor = "_todo1", x->m_title = "Todo";
    };
  };
  EXPECT_NE(std::string::npos,
            inPara(item("todo")).find("HYPERLINK  \\\\l \"" + str(rtfFormatBmkStr("todo__todo1")) + "\""));
  std::string anon = inPara(item("@"));
  EXPECT_EQ(std::string::npos, anon.find("HYPERLINK"));
  EXPECT_NE(std::string::npos, anon.find("\nTodo:\\par}"));
}

// ---------------------------------------------------------------------------
// Code, includes and pictures

TEST_F(RtfDocVisitorTest, CodeBlocksUseTheirLanguage)
{
  DocRoot root(false, true);
  DocPara *p = para(&root);
  // This block names no language, so the extension handed to render() decides and the Python
  // parser gets it. The next one carries ".c", which wins over the page's.
  add(p->children(), new DocVerbatim(p, "", "a\tb", DocVerbatim::Code, false, ""));
  add(p->children(), new DocVerbatim(p, "", "x", DocVerbatim::Code, false, "", ".c"));
  add(p->children(), new DocVerbatim(p, "", "v{\n}", DocVerbatim::Verbatim, false, ""));
  add(p->children(), new DocVerbatim(p, "", "{\\b raw}", DocVerbatim::RtfOnly, false, ""));
  add(p->children(), new DocVerbatim(p, "", "<b>", DocVerbatim::HtmlOnly, false, ""));
  std::string s = render(&root, ".py");
  std::string open = "{\n\\par\n\\pard\\plain " + ref("CodeExample0");
  EXPECT_NE(std::string::npos, s.find(open + "py:a    b}\n")) << s;
  EXPECT_NE(std::string::npos, s.find(open + "c:x}\n"));
  EXPECT_NE(std::string::npos, s.find(open + "v\\{\\par\n\\}}\n"));
  EXPECT_NE(std::string::npos, s.find("{\\b raw}"));
  EXPECT_EQ(std::string::npos, s.find("<b>"));
}

TEST_F(RtfDocVisitorTest, IncludeOperatorRunIsOneBlock)
{
  DocRoot root(false, true);
  DocPara *p = para(&root);
  p->m_isLast = true;
  // The first operator of a run opens the code block and the last one closes it. Content between
  // them is hidden, so "hidden" and the blank are dropped; Skip moves on without writing its text.
  // What remains is "c:u" from Until and "c:l" from Line, each from its own parser call.
  auto op = [&](DocIncOperator::Type t, const char *text, bool first, bool last) {
    DocIncOperator *o = add(p->children(), new DocIncOperator(p, t, "", "", false, ""));
    o->m_text = text;
    o->markFirst(first);
    o->markLast(last);
  };
  op(DocIncOperator::Skip, "never", true, false);
  add(p->children(), new DocWord(p, "hidden"));
  op(DocIncOperator::Until, "u", false, false);
  add(p->children(), new DocWhiteSpace(p, " "));
  op(DocIncOperator::Line, "l", false, true);
  add(p->children(), new DocWord(p, "shown"));
  bool hidden = true;
  std::string s = render(&root, "", [&](RTFDocVisitor &v) { hidden = v.hidden(); });
  EXPECT_EQ("{" + ref("BodyText") + "\n{\n\\par\n\\pard\\plain " + ref("CodeExample0") + "c:uc:l\\par}\nshown}", s);
  EXPECT_FALSE(hidden);
}

TEST_F(RtfDocVisitorTest, SnippetAfterAParagraphEndAndImages)
{
  std::string s = inPara([](DocPara *p) {
    // The line break has already ended the paragraph, so the code block must open with \pard
    // directly, without the \par it has elsewhere. Of the included text only "body", between the
    // two [x] lines, is shown.
    add(p->children(), new DocLineBreak(p));
    DocInclude *inc = add(p->children(), new DocInclude(p, "a.py", "", DocInclude::Snippet, false, "", "[x]"));
    inc->m_text = "0\n[x]\nbody\n[x]\n9\n";
    // Only the image meant for RTF is written. Neither caption may appear, as the search for
    // "caption" covers both words.
    DocImage *html = add(p->children(), new DocImage(p, HtmlAttribList(), "h.png", DocImage::Html));
    add(html->children(), new DocWord(html, "htmlcaption"));
    DocImage *rtf = add(p->children(), new DocImage(p, HtmlAttribList(), "r.png", DocImage::Rtf));
    add(rtf->children(), new DocWord(rtf, "rtfcaption"));
  });
  EXPECT_EQ(0u, s.find("\\par{\n\\pard\\plain " + ref("CodeExample0") + "py:body\\par\n\n}")) << s;
  EXPECT_EQ(std::string::npos, s.find("caption"));
  EXPECT_EQ(std::string::npos, s.find("h.png"));
  EXPECT_NE(std::string::npos, s.find("INCLUDEPICTURE \"r.png\" \\\\d \\\\*MERGEFORMAT"));
}

TEST_F(RtfDocVisitorTest, InlineGraphsAreNumberedOverTheRun)
{
  // With cleanup on, the .dot source read back below would not be kept.
  Config_getBool("DOT_CLEANUP") = FALSE;
  Config_getEnum("DOT_IMAGE_FORMAT") = "png";
  Config::optionsChanged();
  std::string all;
  // Each round uses a new visitor, so the numbers 1 and 2 show that the counter belongs to the run
  // and not to the visitor.
  for (int page = 0; page < 2; page++)
    all += inPara(
        [](DocPara *p) { add(p->children(), new DocVerbatim(p, "", "digraph G {}", DocVerbatim::Dot, false, "")); });
  EXPECT_NE(std::string::npos, all.find("INCLUDEPICTURE \"dot_inline_dotgraph_1.png\""));
  EXPECT_NE(std::string::npos, all.find("INCLUDEPICTURE \"dot_inline_dotgraph_2.png\""));
  std::ifstream in(dir.path() + "/inline_dotgraph_1.dot");
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ("digraph G {}", ss.str());
}

// Dot and msc files are drawn into the RTF directory under the names of the
// run-wide table: two files of one name get two pictures.
TEST_F(RtfDocVisitorTest, FigureFilesAreDrawn)
{
  if (system("command -v dot >/dev/null 2>&1 && command -v mscgen >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "graphviz (dot) or mscgen is not installed";
  Config_getEnum("DOT_IMAGE_FORMAT") = "png";
  Config::optionsChanged();
  TempDir src;
  mkdir(src.file("a").c_str(), 0755);
  mkdir(src.file("b").c_str(), 0755);
  // The name is cut at its first dot, so "flow.v1.dot" and "flow.dot" both reduce to "flow". The
  // second file therefore gets "flow_2", while drawing the first file again reuses its name.
  std::string a = src.write("a/flow.v1.dot", "digraph G { a -> b; }\n");
  std::string b = src.write("b/flow.dot", "digraph G { c -> d -> e; }\n");
  std::string chart = src.write("a/talk.msc", "msc { c,d; c->d [label=\"hi\"]; }\n");
  std::string s = inPara([&](DocPara *p) {
    add(p->children(), new DocDotFile(p, a.c_str(), ""))->m_file = a.c_str();
    add(p->children(), new DocDotFile(p, b.c_str(), ""))->m_file = b.c_str();
    add(p->children(), new DocDotFile(p, a.c_str(), ""))->m_file = a.c_str(); // the same file again
    add(p->children(), new DocMscFile(p, chart.c_str(), ""))->m_file = chart.c_str();
    // The inline chart has just the body, without the "msc { }" that the file spells out; it still
    // has to give a picture that mscgen can draw.
    add(p->children(), new DocVerbatim(p, "", "a,b; a->b;", DocVerbatim::Msc, false, ""));
  });
  EXPECT_EQ(2u, count(s, "INCLUDEPICTURE \"dot_flow.png\""));
  EXPECT_EQ(1u, count(s, "INCLUDEPICTURE \"dot_flow_2.png\""));
  EXPECT_EQ(1u, count(s, "INCLUDEPICTURE \"msc_talk.png\""));
  EXPECT_EQ(1u, count(s, "INCLUDEPICTURE \"msc_inline_mscgraph_1.png\""));
  for (const char *png : {"dot_flow.png", "dot_flow_2.png", "msc_talk.png", "msc_inline_mscgraph_1.png"})
  {
    std::ifstream in(dir.path() + "/" + png, std::ios::binary);
    // A PNG file starts with the byte 0x89 followed by "PNG", so the comparison skips one byte.
    // The zeros make a file that is absent or too short fail it.
    char magic[4] = {0};
    in.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG") << png;
  }
}
