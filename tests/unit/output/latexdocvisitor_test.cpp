// The LaTeX rendering of documentation trees: symbols and styles as data,
// the filter's flags per context, section levels, links, index entries,
// structure nodes, tables with spans, code, includes and figures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "qcstring.h"
#include "qlist.h"
#include "config/config_test_util.h"
#include "testsupport/fakeparser.h"
#include "testsupport/tempdir.h"

// The trees are built by hand; the fields the parser would resolve (link
// targets, titles, texts of included files, the table grid) are set directly.
#define private public
// The redefinition covers docparser.h and whatever that header is the first to include. The
// standard and base headers are included above it, so their include guards keep them from being
// read again with altered keywords, and the #undef pair directly below restores normal access for
// the headers that follow.
#define protected public
#include "doc/docparser.h"
#undef private
#undef protected

#include "doc/cite.h"
#include "model/lumenta.h"
#include "model/parserintf.h"
#include "output/latexdocvisitor.h"
#include "output/latexgen.h"
#include "translator/language.h"
#include "util/util.h"

namespace
{

// Reads in binary mode so that line ends reach the comparisons exactly as they were written. A
// file that cannot be opened gives an empty string, the same as an empty file, so an expected ""
// does not prove that the file exists.
std::string readFile(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

// Returns the node under its own static type rather than as DocNode, so a caller can append it and
// go on to set its fields or fill its children without a cast.
template <class T>
T *add(QList<DocNode> &children, T *node)
{
  children.append(node);
  return node;
}

// The parent is a template parameter so that children() is called on the concrete node type. With
// word left 0 the paragraph stays empty. It is not marked as last: callers do that themselves,
// because a paragraph that is not last is followed by a blank line in the output.
template <class P>
DocPara *para(P *parent, const char *word = 0)
{
  DocPara *p = add(parent->children(), new DocPara(parent));
  if (word) add(p->children(), new DocWord(p, word));
  return p;
}

// Keeps the pairs in the order given, which lets a test put a misleading attribute in front of the
// one that should be found.
HtmlAttribList attribs(std::initializer_list<std::pair<const char *, const char *>> list)
{
  HtmlAttribList l;
  for (const auto &a : list)
  {
    HtmlAttrib att;
    att.name = a.first;
    att.value = a.second;
    l.append(&att);
  }
  return l;
}

//! A highlighter that writes its name and the code it gets.
class NamedParser : public FakeParser
{
public:
  explicit NamedParser(const char *name) : m_name(name) {}
  void parseCode(CodeOutputInterface &out, const char *, const QCString &input, bool, const char *, FileDef *, int, int,
                 bool, MemberDef *, bool, Definition *) override
  {
    // The name in front of the code shows in the rendered text which parser was chosen: "py:f()"
    // comes from the Python one and "c:f()" from the C one.
    out.codify(m_name + ":" + input);
  }

private:
  QCString m_name;
};

//! The generator, with its page stream reachable for the visitor.
class PageGenerator : public LatexGenerator
{
public:
  // The visitor writes to this stream directly while the highlighters write through the generator.
  // Both must end in the same stream, or text and code would not appear in document order.
  FTextStream &stream() { return t; }
};

// Options, the Lumenta statics and the visitor's kept state are global, so the fixture resets them
// before and after each test. Otherwise a changed option or an advanced graph number would carry
// over into the next one.
class LatexDocVisitorTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The fresh configuration has to come first, since the option values written below go into it.
    // The second optionsChanged() call comes after those writes so that they are announced before
    // a test renders anything.
    freshConfig();
    setTranslator("English");
    Config::optionsChanged();
    resetLatexDocVisitorState();
    resetUtilState();
    // Generated pages and graph files go to the temporary directory, which is where render() and
    // the graph test look for them.
    Config_getString("LATEX_OUTPUT") = dir.path().c_str();
    Config_getBool("PDF_HYPERLINKS") = true;
    Config_getBool("COMPACT_LATEX") = false;
    Config_getInt("TAB_SIZE") = 4;
    Config::optionsChanged();
    Lumenta::spaces = "    ";
    Lumenta::insideMainPage = false;
    Lumenta::parserManager = new ParserManager;
    // This parser is registered with the TRUE flag and serves as the fallback: a file without an
    // extension, such as "Makefile" in the include test, is rendered as "c:...".
    Lumenta::parserManager->registerParser("c", new NamedParser("c"), TRUE);
    Lumenta::parserManager->registerParser("python", new NamedParser("py"));
    // An extension reaches a parser in two steps: ".py" maps to the language "python", and that
    // maps to the parser which writes "py".
    Lumenta::parserManager->registerExtension(".py", "python");
  }
  void TearDown() override
  {
    delete Lumenta::parserManager;
    // The pointer is global and outlives the fixture, so it is cleared after the delete to keep it
    // from dangling until the next SetUp().
    Lumenta::parserManager = 0;
    Lumenta::insideMainPage = false;
    Config::optionsChanged();
    resetLatexDocVisitorState();
    resetUtilState();
    Config::deleteInstance();
  }
  // Writing the option alone is not enough, because the visitor code keeps values it has read. The
  // reset makes the next rendering read the option again; together with optionsChanged() it also
  // restarts the numbering of inline graphs, so a call in the middle of a test affects more than
  // the named option.
  void set(const char *option, bool value)
  {
    Config_getBool(option) = value;
    Config::optionsChanged();
    resetLatexDocVisitorState();
  }
  //! What a visitor writes for `n` on a page of its own.
  std::string render(DocNode *n, const char *langExt = "", bool insideTabbing = false)
  {
    // A new generator and visitor are made for each call, and the same page.tex is written each
    // time. State that survives from one call to the next therefore lives outside these objects.
    PageGenerator g;
    g.startFile("page", 0, 0);
    {
      // The inner block ends the visitor's life before the file is closed, as it holds references
      // to the generator and its stream.
      LatexDocVisitor v(g.stream(), g, langExt, insideTabbing);
      n->accept(&v);
    }
    g.endFile();
    // The page is read after endFile(), when the output is complete on disk. startFile() and
    // endFile() add nothing of their own here, so a node that writes nothing gives exactly "".
    return readFile(dir.file("page.tex"));
  }
  //! The text of one paragraph holding the nodes `fill` adds.
  std::string inPara(const std::function<void(DocPara *)> &fill, const char *langExt = "")
  {
    // The root lives on the stack until render() has returned, so the tree stays valid for the
    // whole visit. Its paragraph is marked as last, which keeps a trailing blank line out of the
    // expected strings. Both root and paragraph are built anew on each call, so `fill` may be run
    // again after an option change.
    DocRoot root(false, false);
    DocPara *p = para(&root);
    p->markLast();
    fill(p);
    return render(&root, langExt);
  }
  TempDir dir;
};

} // namespace

// ---------------------------------------------------------------------------
// Text and inline nodes

TEST_F(LatexDocVisitorTest, SymbolsAreWrittenFromTheirTable)
{
  // The letter matters for the accent kinds and is 0 for the rest. The cases include the
  // exceptions: an accented "i" uses the dotless \i under Uml and Acute but stays a plain "i"
  // under Tilde, and Slash with a letter that has no slashed form, here "l", falls back to the
  // letter itself.
  struct Case
  {
    DocSymbol::SymType type;
    char letter;
    const char *expected;
  } cases[] = {
      {DocSymbol::Less, 0, "$<$"},
      {DocSymbol::BSlash, 0, "\\textbackslash{}"},
      {DocSymbol::Uml, 'i', "\\\"{\\i}"},
      {DocSymbol::Uml, 'o', "\\\"{o}"},
      {DocSymbol::Acute, 'i', "\\'{\\i}"},
      {DocSymbol::Grave, 'e', "\\`{e}"},
      {DocSymbol::Circ, 'a', "\\^{a}"},
      {DocSymbol::Tilde, 'i', "\\~{i}"},
      {DocSymbol::Cedil, 'c', "\\c{c}"},
      {DocSymbol::Ring, 'A', "\\AA"},
      {DocSymbol::Slash, 'O', "{\\O}"},
      {DocSymbol::Slash, 'o', "{\\o}"},
      {DocSymbol::Slash, 'l', "l"},
      {DocSymbol::Ldquo, 0, "``"},
      {DocSymbol::GrkGamma, 0, "{$\\Gamma$}"},
      {DocSymbol::Grkphi, 0, "{$\\varphi$}"},
      {DocSymbol::Section, 0, "{$\\S$}"},
      {DocSymbol::RightFloor, 0, "{$\\rfloor$}"},
      {DocSymbol::Pipe, 0, "$|$"},
  };
  for (const Case &c : cases)
  {
    // A node without a parent is enough, since it is visited directly and not through a tree.
    DocSymbol s(0, c.type, c.letter);
    EXPECT_EQ(render(&s), c.expected) << (int)c.type;
  }
  // every kind but Unknown writes something
  for (int k = DocSymbol::BSlash; k <= DocSymbol::Pipe; k++)
  {
    // The walk relies on BSlash and Pipe bounding the enumerators. A kind added after Pipe is not
    // reached until the loop's end is moved. The letter 'a' is passed to every kind so that
    // accents have something to write.
    DocSymbol s(0, (DocSymbol::SymType)k, 'a');
    EXPECT_NE(render(&s), "") << k;
  }
  DocSymbol unknown(0, DocSymbol::Unknown);
  // Capturing has to start before the rendering, as the message is written during the visit. The
  // unknown symbol leaves the page empty and is reported on stderr alone.
  testing::internal::CaptureStderr();
  EXPECT_EQ(render(&unknown), "");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("unknown symbol found"), std::string::npos);
}

TEST_F(LatexDocVisitorTest, PreformattedTextChangesSymbolsWhiteSpaceAndTheFilter)
{
  // The same kinds of node appear outside and inside the preformatted part. Outside, the blanks
  // and tab "  \t" shrink to one space, "<" becomes "$<$" and "_" gets hyphenation points. Inside,
  // white space and "<" are kept as they are and "_" is escaped without such points, because a \-
  // could break a preformatted line.
  std::string out = inPara([](DocPara *p) {
    add(p->children(), new DocWord(p, "a"));
    add(p->children(), new DocWhiteSpace(p, "  \t"));
    add(p->children(), new DocSymbol(p, DocSymbol::Less));
    add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Preformatted, true));
    add(p->children(), new DocWord(p, "x_y{"));
    add(p->children(), new DocWhiteSpace(p, "  \t"));
    add(p->children(), new DocSymbol(p, DocSymbol::Less));
    // The word after the closing change checks that the filter returns to normal: "x_y" is written
    // with its hyphenation points again.
    add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Preformatted, false));
    add(p->children(), new DocWord(p, "x_y"));
  });
  EXPECT_EQ(out, "a $<$\n\\begin{LumePre}x\\_y\\{  \t<\\end{LumePre}\nx\\-\\_\\-y");
}

TEST_F(LatexDocVisitorTest, TabbingKeepsUnderscoresWithoutHyphenation)
{
  // In a LaTeX tabbing environment \- moves the left margin instead of marking a hyphenation
  // point, so it must not be written there. For "a_bC" the normal text has points around the
  // underscore and before the capital; the tabbing text has just the escaped underscore.
  DocWord w(0, "a_bC");
  EXPECT_EQ(render(&w, "", true), "a\\_bC");
  EXPECT_EQ(render(&w, "", false), "a\\-\\_\\-b\\-C");
}

TEST_F(LatexDocVisitorTest, StyleChangesOpenAndClose)
{
  // Bold, italic and code are closed by ending a brace group. Small uses a pair of size switches
  // instead, so its end must write \normalsize explicitly. Span has no LaTeX counterpart and
  // leaves the word bare.
  struct Case
  {
    DocStyleChange::Style style;
    const char *expected;
  } cases[] = {
      {DocStyleChange::Bold, "{\\bfseries w}"},
      {DocStyleChange::Italic, "{\\itshape w}"},
      {DocStyleChange::Code, "{\\ttfamily w}"},
      {DocStyleChange::Center, "\\begin{center}w\\end{center} "},
      {DocStyleChange::Small, "\n\\footnotesize w\n\\normalsize "},
      {DocStyleChange::Subscript, "$_{\\mbox{w}}$ "},
      {DocStyleChange::Superscript, "$^{\\mbox{w}}$ "},
      {DocStyleChange::Span, "w"},
  };
  for (const Case &c : cases)
  {
    // The lambda may capture the loop variable by reference because inPara() runs it before
    // returning.
    std::string out = inPara([&](DocPara *p) {
      add(p->children(), new DocStyleChange(p, 0, c.style, true));
      add(p->children(), new DocWord(p, "w"));
      add(p->children(), new DocStyleChange(p, 0, c.style, false));
    });
    EXPECT_EQ(out, c.expected) << (int)c.style;
  }
}

TEST_F(LatexDocVisitorTest, LinksFollowTheHyperlinkSwitch)
{
  // A lambda builds the three links afresh for each setting. The first has a directory and an
  // anchor, the second no anchor, the third a tag file.
  auto links = [&] {
    return inPara([](DocPara *p) {
      add(p->children(), new DocLinkedWord(p, "w", "", "dir/classA", "a1", ""));
      add(p->children(), new DocLinkedWord(p, "v", "", "classB", "", ""));
      add(p->children(), new DocLinkedWord(p, "ext", "tagfile", "classC", "c", ""));
    });
  };
  // The target is the file name without its directory, joined to the anchor with "_": "dir/classA"
  // and "a1" give classA_a1, and without an anchor "classB" stands alone. A word from a tag file
  // has no target in this document, so it is written in bold under both settings.
  EXPECT_EQ(links(), "\\hyperlink{classA_a1}{w}\\hyperlink{classB}{v}{\\bf ext}");
  set("PDF_HYPERLINKS", false);
  // references name the labels, which carry the file-name part only
  EXPECT_EQ(links(), "\\lumeref{w}{p.}{classA_a1}\\lumeref{v}{p.}{classB}{\\bf ext}");
}

TEST_F(LatexDocVisitorTest, UrlTargetsKeepTheirArgumentsWhole)
{
  // Target and visible text are escaped differently. In the target "%", "#" and "&" get a
  // backslash and nothing else is added, as a hyphenation point would become part of the address.
  // The visible text runs through the normal filter, which turns "http:" into "http\-:". A mail
  // address gets "mailto:" in its target but not in its text.
  std::string out = inPara([](DocPara *p) {
    add(p->children(), new DocURL(p, "http://x/a%20b#c", false));
    add(p->children(), new DocURL(p, "me@x.org", true));
    DocHRef *h = add(p->children(), new DocHRef(p, HtmlAttribList(), "http://y/?a=%41&b#z", ""));
    add(h->children(), new DocWord(h, "y"));
  });
  EXPECT_EQ(out, "\\href{http://x/a\\%20b\\#c}{\\tt http\\-://x/a\\%20b\\#c}"
                 "\\href{mailto:me@x.org}{\\tt me@x.\\-org}"
                 "\\href{http://y/?a=\\%41\\&b\\#z}{\\tt y}");
  set("PDF_HYPERLINKS", false);
  // Without hyperlinks the target is dropped altogether and the typewriter text is all that
  // remains.
  out = inPara([](DocPara *p) { add(p->children(), new DocURL(p, "me@x.org", true)); });
  EXPECT_EQ(out, "{\\tt me@x.\\-org}");
}

TEST_F(LatexDocVisitorTest, AnchorsFormulasAndCitations)
{
  std::string out = inPara([](DocPara *p) {
    DocAnchor *a = add(p->children(), new DocAnchor(p, "anc", true));
    // The file is what makes an anchor a link target: with it, both a label and a \hypertarget
    // named page_anc are written. The anchor "loose" has no file, so it gets a label with an empty
    // file part, _loose, and no target.
    a->m_file = "sub/page";
    add(p->children(), new DocAnchor(p, "loose", true));
    DocFormula *f = add(p->children(), new DocFormula(p, 1));
    // Formula text is already LaTeX and must bypass the filter; escaping its "_" or "<" would
    // change the formula.
    f->m_text = "$x_1<y$";
    DocCite *resolved = add(p->children(), new DocCite(p, "xyz", ""));
    resolved->m_file = "citelist";
    // The prefix belongs to the anchor and not to the citation key, so it has to be cut off again:
    // \cite gets "xyz".
    resolved->m_anchor = QCString(CiteConsts::anchorPrefix) + "xyz";
    DocCite *open = add(p->children(), new DocCite(p, "xyz", ""));
    // An empty file marks the citation as unresolved. Its text is then shown in bold brackets and,
    // unlike a citation key, passes through the filter.
    open->m_file = "", open->m_text = "x_z";
  });
  EXPECT_EQ(out, "\\label{page_anc}%\n\\hypertarget{page_anc}{}%\n\\label{_loose}%\n$x_1<y$\\cite{xyz}"
                 "{\\bfseries [x\\-\\_\\-z]}");
}

TEST_F(LatexDocVisitorTest, IndexEntriesAreMakeindexSafe)
{
  // Each entry is written twice, as sort key and as shown text with "@" between them. The
  // characters "!", "|", "@" and the double quote are operators to makeindex and are taken
  // literally when a double quote precedes them. So "a@b" becomes a"@b on both sides, leaving the
  // "@" between key and text as the single active one.
  struct Case
  {
    const char *entry;
    const char *expected;
  } cases[] = {
      {"a!b|c", "\\index{a\"!b\\texttt{\"|}c@{a\"!b\\texttt{\"|}c}}"},
      {"a%b", "\\index{a\\%b@{a\\%b}}"},
      // "@" and the quote are makeindex's in the key too
      {"a@b", "\\index{a\"@b@{a\"@b}}"},
      {"say \"hi\"", "\\index{say \"\"hi\"\"@{say \"\"hi\"\"}}"},
      // an unpaired brace would unbalance the argument
      {"f{", "\\index{f\\textbraceleft{}@{f\\textbraceleft{}}}"},
      {"x[]}", "\\index{x[]\\textbraceright{}@{x[]\\textbraceright{}}}"},
  };
  for (const Case &c : cases)
  {
    // The entry text is set directly; neither a parent nor a scope is needed to render it.
    DocIndexEntry ie(0, 0, 0);
    ie.m_entry = c.entry;
    EXPECT_EQ(render(&ie), c.expected) << c.entry;
  }
}

TEST_F(LatexDocVisitorTest, LineBreaksEndParagraphsOnlyWherePermitted)
{
  DocRoot root(false, false);
  DocPara *p = para(&root);
  p->markLast();
  // Directly in a paragraph a line break may end it, so \par and a blank line are written. The
  // breaks below stand inside the argument of \item, of a heading or of \caption, where a
  // paragraph end can stop LaTeX; there \newline is used.
  add(p->children(), new DocLineBreak(p));
  DocHtmlDescList *dl = add(p->children(), new DocHtmlDescList(p, HtmlAttribList()));
  // The break is placed between two words so that the expected "[a\newline b]" shows the label
  // continuing after it within the same brackets.
  DocHtmlDescTitle *dt = add(dl->children(), new DocHtmlDescTitle(dl, HtmlAttribList()));
  add(dt->children(), new DocWord(dt, "a"));
  add(dt->children(), new DocLineBreak(dt));
  add(dt->children(), new DocWord(dt, "b"));
  DocHtmlHeader *h = add(p->children(), new DocHtmlHeader(p, HtmlAttribList(), 2));
  add(h->children(), new DocLineBreak(h));
  DocImage *img = add(p->children(), new DocImage(p, HtmlAttribList(), "pic.png", DocImage::Latex));
  add(img->children(), new DocLineBreak(img));
  std::string out = render(&root);
  EXPECT_EQ(out, "\\par\n\n\\begin{LumeDescription}\n\\item[a\\newline\nb]\n\\end{LumeDescription}"
                 "\\subsubsection*{\\newline\n}"
                 "\n\\begin{LumeImage}\n\\includegraphics{pic.png}\n\\caption{\\newline\n}\n\\end{LumeImage}\n");
}

TEST_F(LatexDocVisitorTest, ItemLabelsBoxTheirBrackets)
{
  Config_getBool("PDF_HYPERLINKS") = false; // the brackets are boxed by the label alone
  Config::optionsChanged();
  std::string out = inPara([](DocPara *p) {
    // The words before, in and after the title all carry brackets, so the result shows that boxing
    // is switched on for the title and off again for the body. In LaTeX a bare "]" inside an
    // optional argument would end that argument early, which the \mbox prevents.
    add(p->children(), new DocWord(p, "[x]"));
    DocSimpleSect *ss = add(p->children(), new DocSimpleSect(p, DocSimpleSect::User));
    ss->m_title = new DocTitle(ss);
    ss->m_title->children().append(new DocWord(ss->m_title, "[y]"));
    DocPara *body = para(ss, "[z]");
    body->markLast();
  });
  EXPECT_EQ(out, "[x]\\begin{LumeParagraph}{\\mbox{[}y\\mbox{]}}\n[z]\n\\end{LumeParagraph}\n");
  // a heading without its title node is still closed
  out = inPara([](DocPara *p) { para(add(p->children(), new DocSimpleSect(p, DocSimpleSect::Rcs)), "r")->markLast(); });
  // With no title node the heading's opening and closing must still pair up, which leaves an empty
  // argument {} in front of the body.
  EXPECT_EQ(out, "\\begin{LumeParagraph}{}\nr\n\\end{LumeParagraph}\n");
}

// ---------------------------------------------------------------------------
// Structure nodes

TEST_F(LatexDocVisitorTest, SectionNamesShiftWithCompactAndMainPage)
{
  // Compact output moves a level one step down and the main page one step up, so with both set
  // level 1 is back at "subsection". The scale ends at "subparagraph": level 4 in compact mode and
  // level 6 stay there instead of running past the last name.
  struct Case
  {
    bool compact;
    bool mainPage;
    int level;
    const char *expected;
  } cases[] = {
      {false, false, 1, "subsection"},   {true, false, 1, "subsubsection"}, {false, true, 1, "section"},
      {true, true, 1, "subsection"},     {false, false, 4, "subparagraph"}, {true, false, 4, "subparagraph"},
      {false, false, 6, "subparagraph"},
  };
  for (const Case &c : cases)
  {
    set("COMPACT_LATEX", c.compact);
    // Set after set(), as the main-page flag is a plain static and not an option. The name is
    // asked for once both are in place.
    Lumenta::insideMainPage = c.mainPage;
    EXPECT_STREQ(getSectionName(c.level), c.expected) << c.level << c.compact << c.mainPage;
  }
  // read once per run: without a reset the option's change is not seen
  set("COMPACT_LATEX", false);
  Lumenta::insideMainPage = false;
  EXPECT_STREQ(getSectionName(1), "subsection");
  // Writes the option without set(), so nothing tells the visitor code to read it again. The value
  // kept from the call before still counts, and the answer remains "subsection" instead of
  // "subsubsection".
  Config_getBool("COMPACT_LATEX") = true;
  EXPECT_STREQ(getSectionName(1), "subsection");

  // Drops the kept value and puts the option back to false before anything is rendered, so that
  // the level 1 section below comes out as \subsection.
  Config::optionsChanged();
  resetLatexDocVisitorState();
  Config_getBool("COMPACT_LATEX") = false;
  Config::optionsChanged();
  DocRoot root(false, false);
  DocSection *sec = add(root.children(), new DocSection(&root, 1, "s1"));
  // The title is HTML text: the entity is decoded to "&" first and then escaped for LaTeX as "\&".
  sec->m_title = "A &amp; B";
  sec->m_anchor = "s1";
  // The directory is left out of the label, giving page_s1. The links and references are built in
  // the same way, which is what lets them match.
  sec->m_file = "dir/page";
  // An HTML heading uses the same level names as a section but the starred form, and gets neither
  // a label nor a target.
  DocHtmlHeader *h1 = add(root.children(), new DocHtmlHeader(&root, HtmlAttribList(), 1));
  add(h1->children(), new DocWord(h1, "H"));
  EXPECT_EQ(render(&root), "\\hypertarget{page_s1}{}\\subsection{A \\& B}\\label{page_s1}\n\\subsection*{H}");
}

TEST_F(LatexDocVisitorTest, ListsAndParagraphEnds)
{
  std::string out = inPara([](DocPara *p) {
    DocAutoList *al = add(p->children(), new DocAutoList(p, 0, true, 1));
    DocAutoListItem *ali = add(al->children(), new DocAutoListItem(al, 0, 1));
    // This paragraph is not the last of its item, so a blank line separates it from "two". The
    // latter is marked as last and runs straight on to the end of the list.
    para(ali, "one");
    para(ali, "two")->markLast();
    DocHtmlList *hl = add(p->children(), new DocHtmlList(p, HtmlAttribList(), DocHtmlList::Unordered));
    para(add(hl->children(), new DocHtmlListItem(hl, HtmlAttribList(), 1)), "u")->markLast();
    DocSimpleList *sl = add(p->children(), new DocSimpleList(p));
    // A simple list item brings its own single paragraph, so the word is added to that one instead
    // of a paragraph made by para().
    DocSimpleListItem *sli = new DocSimpleListItem(sl);
    sli->paragraph()->children().append(new DocWord(sli->paragraph(), "s"));
    sli->paragraph()->markLast();
    sl->children().append(sli);
    DocHtmlBlockQuote *bq = add(p->children(), new DocHtmlBlockQuote(p, HtmlAttribList()));
    para(bq, "q")->markLast();
  });
  EXPECT_EQ(out, "\n\\begin{LumeEnumerate}\n\\item one\n\ntwo\n\\end{LumeEnumerate}"
                 "\n\\begin{LumeItemize}\n\\item u\n\\end{LumeItemize}"
                 "\\begin{LumeItemize}\n\\item s\\end{LumeItemize}\n"
                 "\\begin{quotation}\nq\\end{quotation}\n");
}

TEST_F(LatexDocVisitorTest, DescriptionListsTellRefListsByTheExactClass)
{
  // The id is "reflist" in both rounds and must not count. The class decides, compared with case:
  // "RefList" gives an ordinary description list.
  for (const char *cls : {"reflist", "RefList"})
  {
    std::string out = inPara([&](DocPara *p) {
      DocHtmlDescList *dl = add(p->children(), new DocHtmlDescList(p, attribs({{"id", "reflist"}, {"class", cls}})));
      // The empty title is needed because a list without children writes nothing at all. It yields
      // the bare \item[] seen in both results.
      add(dl->children(), new DocHtmlDescTitle(dl, HtmlAttribList()));
    });
    EXPECT_EQ(out, std::string(cls) == "reflist" ? "\n\\begin{LumeRefList}\n\\item[]\n\\end{LumeRefList}"
                                                 : "\n\\begin{LumeDescription}\n\\item[]\n\\end{LumeDescription}");
  }
}

// An environment without an item stops LaTeX: an empty list writes none.
TEST_F(LatexDocVisitorTest, EmptyListsWriteNoEnvironment)
{
  std::string out = inPara([&](DocPara *p) {
    add(p->children(), new DocHtmlDescList(p, HtmlAttribList()));
    // For an empty section list the surrounding size switches and the multicols environment
    // disappear too, not just the inner list.
    add(p->children(), new DocSecRefList(p));
  });
  EXPECT_EQ(out, "");
}

TEST_F(LatexDocVisitorTest, ReferencesWithAndWithoutText)
{
  std::string out = inPara([](DocPara *p) {
    // Four ways a reference finds its text and target: this one has no children and shows its own
    // m_text, filtered, linked to page2_s. The next has a child, so "own" is shown and m_text is
    // ignored. A sub-page uses its file name alone, "sub" and not "sub_sub". The last has neither
    // file nor anchor and is plain text.
    DocRef *titled = add(p->children(), new DocRef(p, "t", ""));
    titled->m_file = "page2", titled->m_anchor = "s", titled->m_text = "Title_2";
    DocRef *texted = add(p->children(), new DocRef(p, "t", ""));
    texted->m_file = "page2", texted->m_text = "Unused";
    add(texted->children(), new DocWord(texted, "own"));
    DocRef *sub = add(p->children(), new DocRef(p, "t", ""));
    sub->m_isSubPage = true, sub->m_file = "sub", sub->m_anchor = "sub", sub->m_text = "Sub";
    DocRef *loose = add(p->children(), new DocRef(p, "t", ""));
    loose->m_text = "Loose";
    // An internal reference takes its text from its children, and its target joins file and anchor
    // as usual: f_x.
    DocInternalRef *iref = add(p->children(), new DocInternalRef(p, "x"));
    iref->m_file = "f", iref->m_anchor = "x";
    add(iref->children(), new DocWord(iref, "ir"));
  });
  EXPECT_EQ(out, "\\hyperlink{page2_s}{Title\\-\\_\\-2}\\hyperlink{page2}{own}\\hyperlink{sub}{Sub}Loose"
                 "\\hyperlink{f_x}{ir}");
  // a sub-page is labelled by its name alone, without a leading "_"
  set("PDF_HYPERLINKS", false);
  out = inPara([](DocPara *p) {
    DocRef *sub = add(p->children(), new DocRef(p, "t", ""));
    sub->m_isSubPage = true, sub->m_file = "sub", sub->m_anchor = "sub", sub->m_text = "Sub";
  });
  EXPECT_EQ(out, "\\lumeref{Sub}{p.}{sub}");
}

TEST_F(LatexDocVisitorTest, SectionReferenceItemsNameTheStrippedLabel)
{
  std::string out = inPara([](DocPara *p) {
    DocSecRefList *srl = add(p->children(), new DocSecRefList(p));
    DocSecRefItem *sri = add(srl->children(), new DocSecRefItem(srl, "s"));
    // Both directories are stripped, so \ref names page_s, the form in which a section on that
    // page writes its label.
    sri->m_file = "d1/d2/page", sri->m_anchor = "s";
    add(sri->children(), new DocWord(sri, "sec"));
  });
  EXPECT_EQ(out, "\\footnotesize\n\\begin{multicols}{2}\n\\begin{LumeCompactList}\n"
                 "\\item \\contentsline{section}{sec}{\\ref{page_s}}{}\n"
                 "\\end{LumeCompactList}\n\\end{multicols}\n\\normalsize\n");
}

TEST_F(LatexDocVisitorTest, ParameterSectionsAsTableRows)
{
  std::string out = inPara([](DocPara *p) {
    DocParamSect *ps = add(p->children(), new DocParamSect(p, DocParamSect::Param));
    // The flag belongs to the whole section: it adds the option [1] and a leading direction column
    // to each row. A row without a direction, like that of "y", must still write its "&" or its
    // cells would move one column to the left.
    ps->m_hasInOutSpecifier = true;
    DocParamList *x = add(ps->children(), new DocParamList(ps, DocParamSect::Param, DocParamSect::InOut));
    x->m_params.append(new DocWord(x, "x"));
    DocPara *d = new DocPara(x);
    d->children().append(new DocWord(d, "the x"));
    d->markLast();
    x->m_paragraphs.append(d);
    // This list has two names and no description. The names are joined with a comma in one cell,
    // the brackets of "[z]" are boxed, and the row is still closed with an empty description cell.
    DocParamList *y = add(ps->children(), new DocParamList(ps, DocParamSect::Param, DocParamSect::Unspecified));
    y->m_params.append(new DocWord(y, "y"));
    y->m_params.append(new DocWord(y, "[z]"));
    DocParamSect *rv = add(p->children(), new DocParamSect(p, DocParamSect::RetVal));
    // The type column is the counterpart for types. Several types share one cell, separated by " |
    // ", and each may be a link of its own.
    rv->m_hasTypeSpecifier = true;
    DocParamList *r = add(rv->children(), new DocParamList(rv, DocParamSect::RetVal, DocParamSect::Unspecified));
    r->m_params.append(new DocWord(r, "0"));
    r->m_paramTypes.append(new DocWord(r, "int"));
    r->m_paramTypes.append(new DocLinkedWord(r, "T", "", "classT", "", ""));
  });
  EXPECT_EQ(out, "\n\\begin{LumeParams}[1]{Parameters}\n"
                 "\\mbox{\\tt in,out}  & {\\em x} & the x\\\\\n\\hline\n"
                 " & {\\em y,\\mbox{[}z\\mbox{]}} & \\\\\n\\hline\n"
                 "\\end{LumeParams}\n"
                 "\n\\begin{LumeRetVals}{Return values}\n"
                 "int | \\hyperlink{classT}{T} & {\\em 0} & \\\\\n\\hline\n"
                 "\\end{LumeRetVals}\n");
}

TEST_F(LatexDocVisitorTest, SimpleSectionsAndCrossReferenceItems)
{
  std::string out = inPara([](DocPara *p) {
    DocSimpleSect *see = add(p->children(), new DocSimpleSect(p, DocSimpleSect::See));
    para(see, "a");
    para(see, "b")->markLast();
    DocXRefItem *todo = add(p->children(), new DocXRefItem(p, 1, "todo"));
    todo->m_file = "dir/todo", todo->m_anchor = "_todo1", todo->m_title = "Todo";
    para(todo, "fix")->markLast();
    DocXRefItem *at = add(p->children(), new DocXRefItem(p, 2, "todo"));
    // The file name "@" stands for an item without a page to link to: the title is written in bold
    // instead. It has no paragraph either, so the environment ends right after the label.
    at->m_file = "@", at->m_anchor = "_todo2", at->m_title = "Todo";
  });
  EXPECT_EQ(out, "\\begin{LumeSeeAlso}{See Also}\na\n\nb\n\\end{LumeSeeAlso}\n"
                 "\\begin{LumeRefDesc}{Todo}\n\\item[\\hyperlink{todo__todo1}{Todo}]fix\\end{LumeRefDesc}\n"
                 "\\begin{LumeRefDesc}{Todo}\n\\item[{\\bf Todo}]\\end{LumeRefDesc}\n");
}

// ---------------------------------------------------------------------------
// Tables

namespace
{
//! A table of rows given as cell lists; a cell is "text" with optional
//! attributes, a heading when its text starts with "!".
struct CellSpec
{
  // A leading "!" is cut off before the text is used, so an ordinary cell cannot begin with one.
  // The pointer must not be 0, as its first character is always read.
  const char *text;
  HtmlAttribList attribs;
};

DocHtmlTable *buildTable(DocPara *p, const std::vector<std::vector<CellSpec>> &rows, const char *caption = 0)
{
  DocHtmlTable *t = add(p->children(), new DocHtmlTable(p, HtmlAttribList()));
  for (const auto &cells : rows)
  {
    DocHtmlRow *row = add(t->children(), new DocHtmlRow(t, HtmlAttribList()));
    for (const CellSpec &c : cells)
    {
      bool heading = c.text[0] == '!';
      DocHtmlCell *cell = add(row->children(), new DocHtmlCell(row, c.attribs, heading));
      para(cell, heading ? c.text + 1 : c.text)->markLast();
    }
    // The last cell of a row must be marked, since the "&" separator is left out after it. A row
    // without cells has no last one, hence the check.
    if (!row->children().isEmpty()) ((DocHtmlCell *)row->children().getLast())->markLast();
  }
  if (caption)
  {
    // The caption hangs on a field of its own and is not a child of the table, so it does not
    // count as a row.
    t->m_caption = new DocHtmlCaption(t, HtmlAttribList());
    t->m_caption->children().append(new DocWord(t->m_caption, caption));
  }
  // The grid is computed once all cells and their span attributes are in place. It settles the
  // number of columns and where each cell starts, so cells added later would not be part of it.
  t->computeTableGrid();
  return t;
}
} // namespace

TEST_F(LatexDocVisitorTest, TablesWithSpansHeadingsAndCaptions)
{
  // A spanned cell must not be crossed by a rule. With a rowspan of 2 in the first column the rule
  // after row one is \cline{2-2}, and row two starts with an empty cell, "&C". In the last column
  // the rule is \cline{1-1}, and the covered place is filled by an empty \multicolumn{1}{c|}{},
  // whose "|" draws the right border.
  struct Case
  {
    const char *name;
    // A row lists the cells that start in it. The place covered by a rowspan from above is not
    // repeated, so the second row of those cases has one entry although the table has two columns.
    std::vector<std::vector<CellSpec>> rows;
    // A caption wraps the table in a table environment, because \caption needs a float; with 0 the
    // bare TabularC is written.
    const char *caption;
    // In the colspan case the merged cell gets a computed width: the line width less the column
    // padding and rules, times 3/4, for three of four equal columns.
    std::string expected;
  } cases[] = {
      {"2x2 with a heading row",
       {{{"!A", {}}, {"!B", {}}}, {{"C", {}}, {"D", {}}}},
       0,
       "\\begin{TabularC}{2}\n\\hline\n\\rowcolor{lightgray}{\\bf A}&{\\bf B}\\\\\\cline{1-2}\n"
       "C&D\\\\\\cline{1-2}\n\\end{TabularC}\n"},
      {"rowspan 2 in the first column",
       {{{"A", attribs({{"rowspan", "2"}})}, {"B", {}}}, {{"C", {}}}},
       0,
       "\\begin{TabularC}{2}\n\\hline\n\\multirow{2}{\\linewidth}{A}&B\\\\\\cline{2-2}\n"
       "&C\\\\\\cline{1-2}\n\\end{TabularC}\n"},
      {"rowspan 2 in the last column",
       {{{"A", {}}, {"B", attribs({{"rowspan", "2"}})}}, {{"C", {}}}},
       0,
       "\\begin{TabularC}{2}\n\\hline\nA&\\multirow{2}{\\linewidth}{B}\\\\\\cline{1-1}\n"
       "C&\\multicolumn{1}{c|}{}\\\\\\cline{1-2}\n\\end{TabularC}\n"},
      {"colspan 3 of 4, aligned heading",
       {{{"!A", attribs({{"colspan", "3"}})}, {"!B", attribs({{"align", "right"}})}},
        {{"a", {}}, {"b", {}}, {"c", {}}, {"d", {}}}},
       0,
       "\\begin{TabularC}{4}\n\\hline\n\\rowcolor{lightgray}"
       "\\multicolumn{3}{|p{(\\linewidth-\\tabcolsep*4-\\arrayrulewidth*2)*3/4}|}{\\cellcolor{lightgray}{\\bf A}}&"
       "\\PBS\\raggedleft {\\bf B}\\\\\\cline{1-4}\na&b&c&d\\\\\\cline{1-4}\n\\end{TabularC}\n"},
      {"captioned",
       {{{"A", {}}}},
       "cap",
       "\\begin{table}[h]\\begin{TabularC}{1}\n\\hline\nA\\\\\\cline{1-1}\n"
       "\\end{TabularC}\n\\centering\n\\caption{cap}\n\\end{table}\n"},
      // no columns: TabularC cannot take 0, so no table is written
      {"without rows", {}, "cap", "cap"},
  };
  for (const Case &c : cases)
  {
    DocRoot root(false, false);
    DocPara *p = para(&root);
    p->markLast();
    buildTable(p, c.rows, c.caption);
    EXPECT_EQ(render(&root), c.expected) << c.name;
  }
}

TEST_F(LatexDocVisitorTest, CellsBreakLinesAndHiddenTablesWriteNothing)
{
  DocRoot root(false, false);
  DocPara *p = para(&root);
  p->markLast();
  DocHtmlTable *t = buildTable(p, {{{"!A", {}}}});
  // Walks from the table to its first row, the first cell and that cell's paragraph. The casts are
  // needed because the child lists hold plain DocNode pointers.
  DocPara *cellPara = (DocPara *)((DocHtmlCell *)((DocHtmlRow *)t->children().getFirst())->children().getFirst())
                          ->children()
                          .getFirst();
  // Adding to a paragraph after the grid was computed is fine, as the grid concerns cells and
  // spans and not their content. The break becomes \newline inside the bold group of the heading.
  add(cellPara->children(), new DocLineBreak(cellPara));
  EXPECT_EQ(render(&root), "\\begin{TabularC}{1}\n\\hline\n\\rowcolor{lightgray}{\\bf A\\newline\n}\\\\\\cline{1-1}\n"
                           "\\end{TabularC}\n");

  // inside an include run output is hidden: the table writes nothing
  DocRoot hidden(false, false);
  DocPara *hp = para(&hidden);
  hp->markLast();
  DocIncOperator *first = add(hp->children(), new DocIncOperator(hp, DocIncOperator::Skip, "", "", false, ""));
  // Marking the operator as first opens the run and hides output until the operator marked as last
  // has been reached.
  first->markFirst();
  // The table uses a heading, a rowspan and a caption, so that each of the places where table code
  // writes is exercised while hidden. A single "&", rule or \multirow leaking out would end up in
  // the middle of the code.
  buildTable(hp, {{{"!A", {}}, {"B", attribs({{"rowspan", "2"}})}}, {{"C", {}}}}, "cap");
  DocIncOperator *last = add(hp->children(), new DocIncOperator(hp, DocIncOperator::Until, "", "", false, ""));
  last->m_text = "x;";
  last->markLast();
  EXPECT_EQ(render(&hidden), "\n\\begin{LumeCodeInclude}\nc:x;\n\\end{LumeCodeInclude}\n");
}

// ---------------------------------------------------------------------------
// Code, includes and figures

TEST_F(LatexDocVisitorTest, CodeBlocksPickTheirHighlighter)
{
  // Two things can choose the parser: the language given with the block and the extension handed
  // to the visitor. The second is used when the first is empty, so "" with ".py" gives "py", while
  // ".cpp" with ".py" gives "c".
  auto code = [&](const char *lang, const char *langExt) {
    return inPara(
        [&](DocPara *p) { add(p->children(), new DocVerbatim(p, "", "f()", DocVerbatim::Code, false, "", lang)); },
        langExt);
  };
  EXPECT_EQ(code("", ".py"), "\n\\begin{LumeCode}\npy:f()\\end{LumeCode}\n");
  EXPECT_EQ(code(".cpp", ".py"), "\n\\begin{LumeCode}\nc:f()\\end{LumeCode}\n");
  // Verbatim text is written unescaped inside its environment, and LaTeX-only text is written raw
  // with none around it. HTML-only text has no place in this output and leaves no trace.
  std::string out = inPara([](DocPara *p) {
    add(p->children(), new DocVerbatim(p, "", "a_{b}\\c", DocVerbatim::Verbatim, false, ""));
    add(p->children(), new DocVerbatim(p, "", "\\raw{}", DocVerbatim::LatexOnly, false, ""));
    add(p->children(), new DocVerbatim(p, "", "<b>", DocVerbatim::HtmlOnly, false, ""));
  });
  EXPECT_EQ(out, "\\begin{LumeVerb}a_{b}\\c\\end{LumeVerb}\n\\raw{}");
}

TEST_F(LatexDocVisitorTest, IncludesAndIncludeRuns)
{
  std::string out = inPara([](DocPara *p) {
    DocInclude *inc = add(p->children(), new DocInclude(p, "dir/a.py", "", DocInclude::Include, false, "", ""));
    inc->m_text = "i";
    // The highlighter follows the file's extension. This name has none, so the default parser gets
    // the text.
    DocInclude *plain = add(p->children(), new DocInclude(p, "Makefile", "", DocInclude::Include, false, "", ""));
    plain->m_text = "m";
    DocInclude *snip = add(p->children(), new DocInclude(p, "s.c", "", DocInclude::Snippet, false, "", "[x]"));
    // The field holds the text of the whole file. Just the lines between the two markers are
    // passed on, without the marker lines themselves, which leaves "b" and its line end.
    snip->m_text = "a\n//! [x]\nb\n//! [x]\nc\n";
    DocInclude *verb = add(p->children(), new DocInclude(p, "v.txt", "", DocInclude::VerbInclude, false, "", ""));
    verb->m_text = "a_{b}";
    DocInclude *lines = add(p->children(), new DocInclude(p, "d/l.c", "", DocInclude::IncWithLines, false, "", ""));
    lines->m_text = "l";
    // Writes nothing itself.
    add(p->children(), new DocInclude(p, "x.c", "", DocInclude::DontInclude, false, "", ""));
    // a \skip then an \until: one environment with the \until's lines only
    DocIncOperator *skip = add(p->children(), new DocIncOperator(p, DocIncOperator::Skip, "", "", false, ""));
    skip->m_text = "skipped";
    skip->markFirst();
    // The run is still open here, so this word is hidden along with the skipped text. The word
    // "after" shows that normal output resumes once the run is closed.
    add(p->children(), new DocWord(p, "between"));
    DocIncOperator *until = add(p->children(), new DocIncOperator(p, DocIncOperator::Until, "", "", false, ""));
    until->m_text = "kept";
    until->markLast();
    add(p->children(), new DocWord(p, "after"));
  });
  EXPECT_EQ(out, "\n\\begin{LumeCodeInclude}\npy:i\\end{LumeCodeInclude}\n"
                 "\n\\begin{LumeCodeInclude}\nc:m\\end{LumeCodeInclude}\n"
                 "\n\\begin{LumeCodeInclude}\nc:b\n\\end{LumeCodeInclude}\n"
                 "\n\\begin{LumeVerbInclude}\na_{b}\\end{LumeVerbInclude}\n"
                 "\n\\begin{LumeCodeInclude}\nc:l\\end{LumeCodeInclude}\n"
                 "\n\\begin{LumeCodeInclude}\nc:kept\n\\end{LumeCodeInclude}\nafter");
}

TEST_F(LatexDocVisitorTest, ImagesOfOtherFormatsHideTheirCaption)
{
  std::string out = inPara([](DocPara *p) {
    DocImage *html = add(p->children(), new DocImage(p, HtmlAttribList(), "pic.png", DocImage::Html));
    // The caption is a child of the image, so hiding has to cover the whole subtree and end with
    // it. The word "shown" that follows checks the second part.
    add(html->children(), new DocWord(html, "hidden"));
    add(p->children(), new DocWord(p, "shown"));
    DocImage *eps = add(p->children(), new DocImage(p, HtmlAttribList(), "pic.eps", DocImage::Latex));
    // With both sizes given the width wins and the height is dropped; the next image shows the
    // height being used when it stands alone.
    eps->m_width = "3cm", eps->m_height = "1cm";
    // The suffix is compared with case: "pic.eps" loses its extension, "pic.EPS" keeps it.
    DocImage *upper = add(p->children(), new DocImage(p, HtmlAttribList(), "pic.EPS", DocImage::Latex));
    upper->m_height = "1cm";
  });
  EXPECT_EQ(out, "shown\n\\begin{LumeImageNoCaption}\n  \\mbox{\\includegraphics[width=3cm]{pic}}\n"
                 "\\end{LumeImageNoCaption}\n"
                 "\n\\begin{LumeImageNoCaption}\n  \\mbox{\\includegraphics[height=1cm]{pic.EPS}}\n"
                 "\\end{LumeImageNoCaption}\n");
}

TEST_F(LatexDocVisitorTest, InlineGraphsAreNumberedOverTheRun)
{
  // With cleanup off the written .dot files stay on disk, so that their content can be checked
  // further down.
  Config_getBool("DOT_CLEANUP") = false;
  Config::optionsChanged();
  std::string figures;
  // Each round renders with a new generator and visitor, and still the second graph gets number 2.
  // The counter therefore belongs to the run and not to the visitor; otherwise the second graph
  // would overwrite the files of the first.
  for (int i = 0; i < 2; i++)
  {
    figures += inPara([](DocPara *p) {
      add(p->children(), new DocVerbatim(p, "", "digraph { a -> b }", DocVerbatim::Dot, false, ""));
    });
  }
  EXPECT_EQ(figures, "\\begin{center}\n\n\\begin{LumeImageNoCaption}\n  \\mbox{\\includegraphics[width=\\textwidth,"
                     "height=\\textheight/2,keepaspectratio=true]{dot_inline_dotgraph_1}}\n"
                     "\\end{LumeImageNoCaption}\n\\end{center}\n"
                     "\\begin{center}\n\n\\begin{LumeImageNoCaption}\n  \\mbox{\\includegraphics[width=\\textwidth,"
                     "height=\\textheight/2,keepaspectratio=true]{dot_inline_dotgraph_2}}\n"
                     "\\end{LumeImageNoCaption}\n\\end{center}\n");
  EXPECT_EQ(readFile(dir.file("inline_dotgraph_1.dot")), "digraph { a -> b }");
  EXPECT_TRUE(std::filesystem::exists(dir.file("inline_dotgraph_2.dot")));

  // With cleanup on, the source file of the message chart must be gone after the rendering, as
  // checked below.
  Config_getBool("DOT_CLEANUP") = true;
  Config::optionsChanged();
  std::string msc = inPara([](DocPara *p) {
    // Message charts are counted apart from dot graphs: this one gets number 1 although two dot
    // graphs came before it.
    add(p->children(), new DocVerbatim(p, "", "a,b;", DocVerbatim::Msc, false, ""));
    DocDotFile *df = add(p->children(), new DocDotFile(p, "graphs/flow.small.dot", ""));
    // The output name drops the directory and everything from the first dot on, so
    // "graphs/flow.small.dot" becomes dot_flow and not dot_flow.small.
    df->m_file = "graphs/flow.small.dot";
    add(df->children(), new DocWord(df, "cap"));
  });
  EXPECT_EQ(msc, "\\begin{center}\n\n\\begin{LumeImageNoCaption}  \\mbox{\\includegraphics{inline_mscgraph_1}}\n"
                 "\\end{LumeImageNoCaption}\n\\end{center}\n"
                 "\n\\begin{LumeImage}\n\\includegraphics[width=\\textwidth,height=\\textheight/2,"
                 "keepaspectratio=true]{dot_flow}\n\\caption{cap}\n\\end{LumeImage}\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("inline_mscgraph_1.msc")));

  // After the reset the numbering starts over: the next dot graph is number 1 again, where without
  // it the number would be 3.
  Config::optionsChanged();
  resetLatexDocVisitorState();
  std::string again =
      inPara([](DocPara *p) { add(p->children(), new DocVerbatim(p, "", "digraph {}", DocVerbatim::Dot, false, "")); });
  EXPECT_NE(again.find("{dot_inline_dotgraph_1}"), std::string::npos);
}
