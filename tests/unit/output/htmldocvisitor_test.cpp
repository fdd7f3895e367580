// The HTML rendering of documentation trees: the escapers of the HTML
// output as one table, the paragraph rules, inline content, include runs,
// inline graphs, and pages of every node kind checked for balanced markup.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "qcstring.h"
#include "qgstring.h"
#include "qlist.h"
#include "qstring.h"
#include "config/config_test_util.h"
#include "testsupport/fakeparser.h"

// The trees are built by hand; the fields the parser would resolve (link
// targets, titles, texts of included files) are set directly.
#define private public
// The standard and container headers come before these defines, so they are compiled with their
// normal access. Only headers first pulled in between here and the undefs get their private and
// protected members opened.
#define protected public
#include "doc/docparser.h"
#include "graph/dot.h"
#include "model/dirdef.h"
#undef private
#undef protected

#include "graph/diagram.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/parserintf.h"
#include "output/htmldocvisitor.h"
#include "output/htmlgen.h"
#include "translator/language.h"
#include "util/util.h"

namespace
{

// A null data() gives an empty string, because building a std::string from a null pointer is
// undefined.
std::string str(const QGString &g) { return g.data() ? std::string(g.data()) : std::string(); }

std::string str(const QCString &q) { return q.data() ? std::string(q.data()) : std::string(); }

// Returns the node with its concrete type, so a child can be built, linked in and filled in one
// expression. The constructor's parent and the list appended to are given separately and must
// belong to the same node, or the tree contradicts itself.
template <class T>
T *add(QList<DocNode> &children, T *node)
{
  children.append(node);
  return node;
}

// Works for any parent type that has children() and can be passed to the DocPara constructor.
// Without a word the paragraph stays empty for the caller to fill, which the cases with a leading
// block or leading white space need.
template <class P>
DocPara *para(P *parent, const char *word = 0)
{
  DocPara *p = add(parent->children(), new DocPara(parent));
  if (word) add(p->children(), new DocWord(p, word));
  return p;
}

// Keeps the order of the pairs, which is also the order in which the attributes are written.
HtmlAttribList attribs(std::initializer_list<std::pair<const char *, const char *>> list)
{
  HtmlAttribList l;
  for (const auto &a : list)
  {
    HtmlAttrib att;
    att.name = a.first;
    att.value = a.second;
    // The local att ends with each pass of the loop, so this works only as long as append keeps a
    // copy and not the address.
    l.append(&att);
  }
  return l;
}

//! A highlighter that writes the code it gets, so that fragments show.
class EchoParser : public FakeParser
{
public:
  // Ignores language, line range and definitions and sends the input through codify, so the code
  // arrives escaped but without any highlighting markup.
  void parseCode(CodeOutputInterface &out, const char *, const QCString &input, bool, const char *, FileDef *, int, int,
                 bool, MemberDef *, bool, Definition *) override
  {
    out.codify(input);
  }
};

//! What `fn` writes through a visitor bound to a string.
std::string visitorOut(const std::function<void(HtmlDocVisitor &, HtmlCodeGenerator &)> &fn,
                       bool insideParagraph = false)
{
  // The buffer is declared outside the inner block so that it outlives the stream bound to it. The
  // block ends the visitor, the code generator and the stream, in that order, before the text is
  // read; reading inside the block could miss output still held by the stream.
  QGString buf;
  {
    FTextStream t(&buf);
    HtmlCodeGenerator cg(t, "");
    HtmlDocVisitor v(t, cg, 0, 0, insideParagraph);
    fn(v, cg);
  }
  return str(buf);
}

// Starts at whatever node it is given, so a lone anchor, image or URL with a null parent can be
// rendered without a root around it. Each call makes a new visitor; whatever must carry on from
// one call to the next, such as graph numbers, cannot live in the visitor.
std::string render(DocNode *root, bool insideParagraph = false)
{
  return visitorOut([&](HtmlDocVisitor &v, HtmlCodeGenerator &) { root->accept(&v); }, insideParagraph);
}

// Configuration, translator, parser manager and the output counters are global, so they are set up
// again for each test. Without that, results would depend on which tests ran before: the inline
// graph test, for one, expects its numbers to start at 1.
class HtmlDocVisitorTest : public ::testing::Test
{
protected:
  // freshConfig has to come first, since the options below are written into the configuration it
  // provides.
  void SetUp() override
  {
    freshConfig();
    setTranslator("english");
    Config::optionsChanged();
    resetHtmlGenState();
    resetUtilState();
    resetHtmlDocVisitorState();
    Lumenta::htmlFileExtension = ".html";
    // Four blanks, the same width as the TAB_SIZE set next; change both together.
    Lumenta::spaces = "    ";
    // The config getters give references that are assigned in place, so nothing is notified of a
    // new value. That is why optionsChanged is called again after the assignments, here and in the
    // tests that change an option.
    Config_getInt("TAB_SIZE") = 4;
    // Sends generated files to the scratch directory, where the tests look for the graph sources
    // and for every.html.
    Config_getString("HTML_OUTPUT") = dir.path().c_str();
    Config::optionsChanged();
    // Made anew for each test and deleted in TearDown, which also clears the global pointer so
    // that it never dangles between tests.
    Lumenta::parserManager = new ParserManager;
    Lumenta::parserManager->registerParser("echo", new EchoParser, TRUE);
  }
  void TearDown() override
  {
    delete Lumenta::parserManager;
    Lumenta::parserManager = 0;
    Config::optionsChanged();
    DotManager::reset();
    resetHtmlGenState();
    resetUtilState();
    // Comes last, so that the optionsChanged call and the resets above still run with a
    // configuration in place.
    Config::deleteInstance();
  }
  // As a member it is created before SetUp and removed after TearDown, so its path is valid for
  // the whole test, and each test has its own directory.
  ScratchDir dir;
};

} // namespace

// ---------------------------------------------------------------------------
// The escapers of the HTML output

TEST_F(HtmlDocVisitorTest, EscapingMatrix)
{
  using Escaper = std::function<std::string(const char *)>;
  // Turns a call on the visitor or the code generator into a plain string-to-string function. The
  // callback is captured by value because the returned lambda outlives this call; the inner lambda
  // may capture by reference since it runs before visitorOut returns.
  auto viaVisitor = [](std::function<void(HtmlDocVisitor &, HtmlCodeGenerator &, const char *)> f) {
    return [f](const char *in) { return visitorOut([&](HtmlDocVisitor &v, HtmlCodeGenerator &cg) { f(v, cg, in); }); };
  };
  // Escapes both kinds of quotes, the single one as &#39;. A backslash directly before an angle
  // bracket is dropped, while the one in \y stays.
  Escaper codify = viaVisitor([](HtmlDocVisitor &, HtmlCodeGenerator &cg, const char *in) { cg.codify(in); });
  // Unlike codify it leaves the single quote alone. In the runs case two backslashes before an
  // angle bracket become one, as just the second belongs to the bracket, and a backslash at the
  // very end is kept.
  Escaper docify = viaVisitor([](HtmlDocVisitor &, HtmlCodeGenerator &cg, const char *in) { cg.docify(in); });
  // For running text: both kinds of quotes pass through, as does UTF-8. The controls case shows
  // that bytes 0x01 and 0x1f are dropped, while tab, newline, carriage return and 0x7f survive.
  Escaper filter = viaVisitor([](HtmlDocVisitor &v, HtmlCodeGenerator &, const char *in) { v.filter(in); });
  // For values inside double quotes, so the ampersand and the double quote are escaped and angle
  // brackets are not.
  Escaper cdata =
      viaVisitor([](HtmlDocVisitor &v, HtmlCodeGenerator &, const char *in) { v.filterQuotedCdataAttr(in); });
  // The additional attribute with an empty value shows that such attributes are left out
  // altogether: the expected text starts with the blank before a.
  Escaper attribList = [](const char *in) {
    return str(htmlAttribsToString(attribs({{"empty", ""}, {"a", in}})).utf8());
  };
  // The input goes in as the tooltip. Its double quotes must become &quot;, or the first one would
  // end the title attribute.
  Escaper linkTooltip =
      viaVisitor([](HtmlDocVisitor &v, HtmlCodeGenerator &, const char *in) { v.startLink("", "f", "", "", in); });
  Escaper codeTooltip =
      viaVisitor([](HtmlDocVisitor &, HtmlCodeGenerator &cg, const char *in) { cg.writeCodeLink(0, "f", 0, "n", in); });
  // Decodes the input as UTF-8 first. The result is percent-encoded byte by byte with lower-case
  // digits, so one a-umlaut gives %c3%a4; letters, digits and the signs - . _ ~ stay as they are.
  Escaper indexAnchor = [](const char *in) { return str(convertIndexWordToAnchor(QString::fromUtf8(in))); };
  Escaper anchorId = [](const char *in) {
    DocAnchor a(0, in, true); // as <a name="..."> makes it
    return render(&a);
  };
  Escaper imgSrc = [](const char *in) {
    DocImage img(0, HtmlAttribList(), "", DocImage::Html, in);
    return render(&img);
  };
  // Two layers of escaping meet here: backslash and single quote are escaped for the script
  // string, then double quote and ampersand for the attribute that holds the script. The chunks
  // are counted before escaping: o'b is three characters although it is written with four.
  Escaper mailScript = [](const char *in) { return str(obfuscatedMailScript(in)); };
  // Decodes in a single pass, so &amp;lt; ends as &lt; and not as an angle bracket.
  Escaper sectionTitle = [](const char *in) { return str(decodeSectionTitle(in)); };

  struct Case
  {
    const char *name;
    Escaper escaper;
    const char *input;
    std::string expected;
  } cases[] = {
      {"codify", codify, "<a href='x'>\"&\\<\\y", "&lt;a href=&#39;x&#39;&gt;&quot;&amp;&lt;\\y"},
      {"docify", docify, "<b>'&\"\\>\\y -", "&lt;b&gt;'&amp;&quot;&gt;\\y -"},
      {"docify runs", docify, "plain text\\\\<x\\", "plain text\\&lt;x\\"},
      {"filter", filter, "<b>'&\"\xc3\xa4", "&lt;b&gt;'&amp;\"\xc3\xa4"},
      {"filter controls", filter, "\001a\tb\x1f<\nc\r&&\x7f", "a\tb&lt;\nc\r&amp;&amp;\x7f"},
      {"filterQuotedCdataAttr", cdata, "<b>'&\"", "<b>'&amp;&quot;"},
      {"htmlAttribsToString", attribList, "x\" onclick=\"y&'<", " a=\"x&quot; onclick=&quot;y&amp;&apos;&lt;\""},
      {"link tooltip", linkTooltip, "say \"hi\" <&",
       "<a class=\"el\" href=\"f.html\" title=\"say &quot;hi&quot; <&\">"},
      {"code link tooltip", codeTooltip, "a \"b\"",
       "<a class=\"code\" href=\"f.html\" title=\"a &quot;b&quot;\">n</a>"},
      {"index anchor", indexAnchor, "a b-._~Z9\xc3\xa4/", "a%20b-._~Z9%c3%a4%2f"},
      {"anchor id", anchorId, "x\" onclick=\"y", "<a class=\"anchor\" id=\"x&quot; onclick=&quot;y\"></a>"},
      {"img src", imgSrc, "http://x/a.png\" onerror=\"y&",
       "<div class=\"image\">\n<img src=\"http://x/a.png&quot; onerror=&quot;y&amp;\" />\n</div>\n"},
      {"mail script", mailScript, "o'b\\\"&c", "+'o\\'b'+'\\\\&quot;'+'&amp;c'"},
      {"section title", sectionTitle, "A &amp; B &lt;&amp;lt;&gt; &auml;&quot;&apos;", "A & B <&lt;> \xc3\xa4\"'"},
  };
  // Uses EXPECT, so one failing row does not hide the rows after it; the name tells which row it
  // was.
  for (const Case &c : cases) EXPECT_EQ(c.escaper(c.input), c.expected) << c.name;
}

// ---------------------------------------------------------------------------
// Paragraph rules

TEST_F(HtmlDocVisitorTest, ParagraphTagsDependOnTheirContext)
{
  // build fills the root it is given and returns the node to render. The root belongs to the loop
  // below, so a builder must not keep it.
  struct Case
  {
    const char *name;
    std::function<DocNode *(DocRoot *)> build;
    std::string expected;
    bool insideParagraph = false; // the page wrote "<p>" before the text and closes it after
  } cases[] = {
      {"single-line root",
       [](DocRoot *r) {
         // Set by hand after construction; it takes away the p tags that the multi-line root in
         // the next case gets.
         r->m_singleLine = true;
         para(r, "A");
         return r;
       },
       "A"},
      {"multi-line root",
       [](DocRoot *r) {
         para(r, "A");
         para(r, "B");
         return r;
       },
       "<p>A</p>\n<p>B</p>\n"},
      {"item with one paragraph",
       [](DocRoot *r) {
         DocPara *p = para(r);
         // A paragraph that is alone in its item gets no p tags; compare the next case, where
         // several paragraphs need them.
         DocHtmlList *l = add(p->children(), new DocHtmlList(p, HtmlAttribList(), DocHtmlList::Ordered));
         para(add(l->children(), new DocHtmlListItem(l, HtmlAttribList(), 1)), "A");
         return r;
       },
       "<ol>\n<li>\nA</li>\n</ol>\n"},
      {"item with three paragraphs",
       [](DocRoot *r) {
         DocPara *p = para(r);
         DocHtmlList *l = add(p->children(), new DocHtmlList(p, HtmlAttribList(), DocHtmlList::Unordered));
         DocHtmlListItem *li = add(l->children(), new DocHtmlListItem(l, HtmlAttribList(), 1));
         // The position decides the class: the first paragraph gets startli, the last endli, and
         // the one between them a plain p tag.
         para(li, "A"), para(li, "B"), para(li, "C");
         return r;
       },
       "<ul>\n<li>\n<p class=\"startli\">A</p>\n<p>B</p>\n<p class=\"endli\">C</p>\n</li>\n</ul>\n"},
      {"description data and cell",
       [](DocRoot *r) {
         DocPara *p = para(r);
         DocHtmlDescList *dl = add(p->children(), new DocHtmlDescList(p, HtmlAttribList()));
         DocHtmlDescData *dd = add(dl->children(), new DocHtmlDescData(dl));
         // With two paragraphs there is no plain one in the middle: A is the first and B the last.
         // The cell below follows the same rule, with td in the class names in place of dd.
         para(dd, "A"), para(dd, "B");
         DocHtmlTable *t = add(p->children(), new DocHtmlTable(p, HtmlAttribList()));
         DocHtmlRow *row = add(t->children(), new DocHtmlRow(t, HtmlAttribList()));
         DocHtmlCell *cell = add(row->children(), new DocHtmlCell(row, HtmlAttribList(), false));
         para(cell, "C"), para(cell, "D");
         return r;
       },
       "<dl>\n<dd><p class=\"startdd\">A</p>\n<p class=\"enddd\">B</p>\n</dd>\n</dl>\n"
       "<table class=\"lumtable\">\n<tr>\n<td><p class=\"starttd\">C</p>\n<p class=\"endtd\">D</p>\n</td></tr>\n"
       "</table>\n"},
      {"text around a block",
       [](DocRoot *r) {
         DocPara *p = para(r, "A");
         add(p->children(), new DocWhiteSpace(p, " "));
         // A ruler may not stand inside a p element, so the paragraph is closed before it and
         // opened again for B. The blank after A is written before the closing tag.
         add(p->children(), new DocHorRuler(p));
         add(p->children(), new DocWord(p, "B"));
         return r;
       },
       "<p>A </p>\n<hr/>\n<p>B</p>\n"},
      {"block first",
       [](DocRoot *r) {
         DocPara *p = para(r);
         // White space alone does not open a paragraph. The blank is written bare, the list
         // follows, and the first p tag appears at B.
         add(p->children(), new DocWhiteSpace(p, " "));
         add(p->children(), new DocSimpleList(p));
         add(p->children(), new DocWord(p, "B"));
         return r;
       },
       " <ul>\n</ul>\n<p>B</p>\n"},
      {"parameter description",
       [](DocRoot *r) {
         DocPara *p = para(r);
         DocParamSect *ps = add(p->children(), new DocParamSect(p, DocParamSect::Param));
         DocParamList *pl = add(ps->children(), new DocParamList(ps, DocParamSect::Param, DocParamSect::In));
         // Names and descriptions have lists of their own, apart from children(). The two names
         // share one cell, joined by a comma.
         pl->m_params.append(new DocWord(pl, "x"));
         pl->m_params.append(new DocWord(pl, "y"));
         DocPara *d1 = new DocPara(pl), *d2 = new DocPara(pl);
         d1->children().append(new DocWord(d1, "A"));
         d2->children().append(new DocWord(d2, "B"));
         // Descriptions in the table cell get no p tags however many there are, so A and B come
         // out as AB.
         pl->m_paragraphs.append(d1);
         pl->m_paragraphs.append(d2);
         // Needed for the cell with [in]; the direction given to the list is shown in a column
         // that this flag of the section switches on.
         ps->m_hasInOutSpecifier = true;
         return r;
       },
       "<dl class=\"params\"><dt>Parameters</dt><dd>\n  <table class=\"params\">\n"
       "    <tr><td class=\"paramdir\">[in]</td><td class=\"paramname\">x,y</td><td>AB</td></tr>\n"
       "  </table>\n  </dd>\n</dl>\n"},
      // an inherited text: its paragraphs stand in the paragraph that copied them
      {"paragraphs inside a paragraph",
       [](DocRoot *r) {
         DocPara *p = para(r, "A");
         add(p->children(), new DocWhiteSpace(p, " "));
         // A nested paragraph ends the outer one, so B is not a p inside a p. The next one holds
         // nothing but a ruler and gets no tags of its own, and C opens the outer paragraph again.
         para(p, "B");
         DocPara *q = para(p);
         add(q->children(), new DocHorRuler(q));
         add(p->children(), new DocWord(p, "C"));
         return r;
       },
       "<p>A </p>\n<p>B</p>\n<hr/>\n<p>C</p>\n"},
      {"blocks of a single-line text in the page's paragraph",
       [](DocRoot *r) {
         r->m_singleLine = true;
         DocPara *p = para(r);
         // The ruler comes first, so the p that the page has already opened must be closed at
         // once. B then gets a paragraph of its own, and after the last ruler a new p is opened
         // for the closing tag the page still writes.
         add(p->children(), new DocHorRuler(p));
         add(p->children(), new DocWord(p, "B"));
         add(p->children(), new DocHorRuler(p));
         return r;
       },
       "</p>\n<hr/>\n<p>B</p>\n<hr/>\n<p>", true},
      {"a single-line text in the page's paragraph, without a block",
       [](DocRoot *r) {
         r->m_singleLine = true;
         // With no block there is nothing to interrupt, so the page's own p tags are enough and
         // the text comes out bare.
         para(r, "A");
         return r;
       },
       "A", true},
  };
  for (const Case &c : cases)
  {
    // Each case needs an empty root, because the builders append to it and may change its
    // m_singleLine.
    DocRoot root(false, false);
    EXPECT_EQ(render(c.build(&root), c.insideParagraph), c.expected) << c.name;
  }
}

TEST_F(HtmlDocVisitorTest, SimpleSectionSeparatorsLeaveParagraphsUntagged)
{
  DocRoot root(false, false);
  DocPara *p = para(&root);
  DocSimpleSect *ss = add(p->children(), new DocSimpleSect(p, DocSimpleSect::Note));
  para(ss, "A");
  // The separator ends one dd and starts another. The paragraphs on its two sides each stand alone
  // in their part, so neither gets p tags or a start or end class.
  add(ss->children(), new DocSimpleSectSep(ss));
  para(ss, "B");
  // The class is read from the node, so this test pins the paragraph markup and not the spelling
  // of the section type.
  std::string cls = "section " + str(ss->typeString());
  EXPECT_EQ(render(&root), "<dl class=\"" + cls + "\"><dt>Note</dt><dd>A</dd>\n<dd>\nB</dd></dl>\n");

  DocRoot root2(false, false);
  DocPara *p2 = para(&root2);
  DocSimpleSect *ss2 = add(p2->children(), new DocSimpleSect(p2, DocSimpleSect::Warning));
  // Without separators the three paragraphs share one dd and are tagged by position, as in the
  // list item with three paragraphs.
  para(ss2, "A"), para(ss2, "B"), para(ss2, "C");
  EXPECT_EQ(render(&root2), "<dl class=\"" + ("section " + str(ss2->typeString())) +
                                "\"><dt>Warning</dt><dd><p class=\"startdd\">A</p>\n<p>B</p>\n"
                                "<p class=\"enddd\">C</p>\n</dd></dl>\n");
}

// ---------------------------------------------------------------------------
// Inline content

TEST_F(HtmlDocVisitorTest, MailAddressesAreCutAtCharacterBoundaries)
{
  DocURL mail(0, "user.name@example.org", true);
  // The script is cut into chunks of three and two characters in turn: use, r., nam, e@ and so on.
  // The visible text is cut after five and four in turn, giving user. then name then @exam then
  // ple. then org, with a hidden span at each cut.
  EXPECT_EQ(render(&mail),
            "<a href=\"#\" onclick=\"location.href='mai'+'lto:'+'use'+'r.'+'nam'+'e@'+'exa'+'mp'+'le.'+'or'+'g'; "
            "return false;\">user.<span style=\"display: none;\">.nosp@m.</span>name"
            "<span style=\"display: none;\">.nosp@m.</span>@exam<span style=\"display: none;\">.nosp@m.</span>"
            "ple.<span style=\"display: none;\">.nosp@m.</span>org</a>");

  // Two-byte letters: each chunk holds whole characters.
  DocURL utf8(0, "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4\xc3\xb6\xc3\xbc@x", true);
  // Counting bytes would split a letter, as each umlaut takes two. Counted in characters the
  // script has chunks of 3, 2 and 3, and the visible text is cut after the fifth character.
  EXPECT_EQ(render(&utf8),
            "<a href=\"#\" onclick=\"location.href='mai'+'lto:'+'\xc3\xa4\xc3\xb6\xc3\xbc'+'\xc3\xa4\xc3\xb6'+"
            "'\xc3\xbc@x'; return false;\">\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4\xc3\xb6<span style=\"display: none;\">"
            ".nosp@m.</span>\xc3\xbc@x</a>");

  // A link whose target starts with mailto: is treated like a mail address: the prefix is taken
  // off and the rest is written as script. The quote in the name must be escaped, or it would end
  // the script string.
  DocHRef href(0, HtmlAttribList(), "mailto:o'brien@example.org", "");
  std::string out = render(&href);
  // Compares just the script up to its return. If that marker were absent, find would give npos,
  // the whole output would be compared and the test would fail.
  EXPECT_EQ(out.substr(0, out.find("; return")), "<a href=\"#\" onclick=\"location.href='mai'+'lto:'+'o\\'b'+'ri'+"
                                                 "'en@'+'ex'+'amp'+'le'+'.or'+'g'");
}

TEST_F(HtmlDocVisitorTest, UrlsStylesSymbolsAndWhiteSpace)
{
  // With true as second argument the root renders as a single line, so the expected text has no p
  // tags around it.
  DocRoot root(false, true);
  DocPara *p = para(&root);
  add(p->children(), new DocURL(p, "http://x/?a=1&b=2", false));
  add(p->children(), new DocWhiteSpace(p, "\t  "));
  // A named variable is needed because its address is handed to the node.
  HtmlAttribList boldAttribs = attribs({{"class", "a\"b"}});
  add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Bold, true, &boldAttribs));
  // The symbol and its letter are joined into one reference, here &ouml;. Of the three that
  // follow, the non-breaking space becomes numeric, the quote a plain character and the sigma a
  // named reference.
  add(p->children(), new DocSymbol(p, DocSymbol::Uml, 'o'));
  add(p->children(), new DocSymbol(p, DocSymbol::Nbsp));
  add(p->children(), new DocSymbol(p, DocSymbol::Quot));
  add(p->children(), new DocSymbol(p, DocSymbol::Grkvarsigma));
  add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Bold, false));
  add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Preformatted, true));
  // The same tab and two blanks as above the bold text: outside they shrink to one blank, between
  // the preformatted switches they are kept as they are.
  add(p->children(), new DocWhiteSpace(p, "\t  "));
  add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Preformatted, false));
  EXPECT_EQ(render(&root), "<a href=\"http://x/?a=1&b=2\">http://x/?a=1&amp;b=2</a> <b class=\"a&quot;b\">&ouml;"
                           "&#160;\"&sigmaf;</b><pre>\t  </pre>");
}

TEST_F(HtmlDocVisitorTest, LinksAndSectionHeadings)
{
  // The external destination is relative, so the link's own path goes in front: ../ plus ../ext
  // plus a slash gives ../../ext/. The same prefix appears after the tag name in the lumenta
  // attribute. Without a tag, as in the second call, just ../ is used.
  Lumenta::tagDestinationDict.insert("ext.tag", new QCString("../ext"));
  EXPECT_EQ(visitorOut([](HtmlDocVisitor &v, HtmlCodeGenerator &) { v.startLink("ext.tag", "cls", "../", "a1"); }),
            "<a class=\"elRef\" lumenta=\"ext.tag:../../ext/\" href=\"../../ext/cls.html#a1\">");
  EXPECT_EQ(visitorOut([](HtmlDocVisitor &v, HtmlCodeGenerator &) { v.startLink("", "cls", "../", "a1"); }),
            "<a class=\"el\" href=\"../cls.html#a1\">");
  // The dictionary is global and does not delete its values by default here, so deletion is
  // switched on just for clear to free the string inserted above, then off again for later users.
  Lumenta::tagDestinationDict.setAutoDelete(TRUE);
  Lumenta::tagDestinationDict.clear();
  Lumenta::tagDestinationDict.setAutoDelete(FALSE);

  // The title's references are decoded once and escaped once.
  DocRoot root(false, false);
  DocSection *sec = add(root.children(), new DocSection(&root, 1, "s1"));
  sec->m_title = "A &amp; B &auml;";
  sec->m_anchor = "s1";
  EXPECT_EQ(render(&root), "<h1><a class=\"anchor\" id=\"s1\"></a>\nA &amp; B \xc3\xa4</h1>\n");
}

// ---------------------------------------------------------------------------
// Includes and inline graphs

TEST_F(HtmlDocVisitorTest, IncludeOperatorRunIsOneFragment)
{
  DocRoot root(false, true);
  DocPara *p = para(&root);
  // Sets text and run flags by hand. Exactly one operator of a run should be first and one last,
  // as these open and close the fragment.
  auto op = [&](DocIncOperator::Type t, const char *text, bool first, bool last) {
    DocIncOperator *o = add(p->children(), new DocIncOperator(p, t, "", "", false, ""));
    o->m_text = text;
    o->markFirst(first);
    o->markLast(last);
  };
  op(DocIncOperator::Line, "a<b", true, false);
  // Lies between two operators of the run, so it is left out, like the white space further down.
  // The word after the last operator is shown again.
  add(p->children(), new DocWord(p, "hidden"));
  // A skip moves past text without showing it, so its text must not reach the fragment although it
  // is part of the run.
  op(DocIncOperator::Skip, "never", false, false);
  add(p->children(), new DocWhiteSpace(p, " "));
  op(DocIncOperator::Until, "c", false, true);
  add(p->children(), new DocWord(p, "shown"));
  // The shown pieces a<b and c are joined inside one div, and the angle bracket is escaped on the
  // way.
  EXPECT_EQ(render(&root), "<div class=\"fragment\">a&lt;bc</div><!-- fragment -->shown");
}

TEST_F(HtmlDocVisitorTest, InlineDotGraphsAreNumberedOverTheRun)
{
  // Keeps the graph sources on disk; the checks after the loop read them.
  Config_getBool("DOT_CLEANUP") = false;
  Config::optionsChanged();
  // Each pass has its own tree and, through render, its own visitor. The number still has to go on
  // from 1 to 2, or the second graph would overwrite the files of the first.
  for (int page = 0; page < 2; page++)
  {
    DocRoot root(false, false);
    DocPara *p = para(&root, "A");
    add(p->children(), new DocVerbatim(p, "", "digraph G {}", DocVerbatim::Dot, false, ""));
    // each page's graph is drawn under its own number
    std::string name = "dot_inline_dotgraph_" + std::to_string(page + 1);
    std::string html = render(&root);
    // The image markup is compared only where dot is installed. Rendering happens before this
    // test, so the source files are written and checked in either case.
    if (system("command -v dot >/dev/null 2>&1") == 0)
    {
      EXPECT_EQ(html, "<p>A</p>\n<div align=\"center\">\n<img src=\"" + name + ".png\" alt=\"" + name +
                          ".png\" border=\"0\" usemap=\"#" + name + ".map\"/>\n<map name=\"" + name + ".map\" id=\"" +
                          name + ".map\"></map>\n</div>\n");
    }
  }
  // Reads the source written for the second page, to see that it has its own file with the
  // unchanged graph text.
  std::ifstream second(dir.path() + "/inline_dotgraph_2.dot");
  std::ostringstream o;
  o << second.rdbuf();
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/inline_dotgraph_1.dot"));
  EXPECT_EQ(o.str(), "digraph G {}");

  Config_getBool("DOT_CLEANUP") = true;
  Config::optionsChanged();
  // With clean-up on, the source file must be gone once rendering is over. Being a lone node it
  // needs no tree around it.
  DocVerbatim msc(0, "", "a,b;", DocVerbatim::Msc, false, "");
  render(&msc);
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/inline_mscgraph_1.msc"));
}

// ---------------------------------------------------------------------------
// Whole pages

namespace
{

//! A documentation tree holding every kind of node.
void buildEveryKind(DocRoot &root)
{
  // The first paragraph mixes inline nodes, then blocks from the centre switch on, so the visitor
  // has to close and reopen the paragraph in many places.
  DocPara *p = para(&root, "Intro");
  add(p->children(), new DocWhiteSpace(p, " "));
  add(p->children(), new DocLinkedWord(p, "w", "", "classA", "a1", "tip \"q\""));
  add(p->children(), new DocSymbol(p, DocSymbol::Copy));
  add(p->children(), new DocURL(p, "http://x", false));
  add(p->children(), new DocURL(p, "a@b.c", true));
  add(p->children(), new DocLineBreak(p));
  add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Italic, true));
  add(p->children(), new DocWord(p, "it"));
  add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Italic, false));
  add(p->children(), new DocAnchor(p, "anc", false));
  DocFormula *f = add(p->children(), new DocFormula(p, 1));
  // One formula in each notation: the first in dollar signs for use within a line, the second in
  // the brackets of a displayed formula.
  f->m_name = "form_1", f->m_text = "$x<y$";
  DocFormula *fd = add(p->children(), new DocFormula(p, 2));
  fd->m_name = "form_2", fd->m_text = "\\[x\\]";
  DocIndexEntry *ie = add(p->children(), new DocIndexEntry(p, 0, 0));
  ie->m_entry = "idx";
  DocCite *cite = add(p->children(), new DocCite(p, "k", ""));
  cite->m_text = "k";
  add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Center, true));
  add(p->children(), new DocWord(p, "c"));
  add(p->children(), new DocStyleChange(p, 0, DocStyleChange::Center, false));
  add(p->children(), new DocHorRuler(p));
  add(p->children(), new DocVerbatim(p, "", "int a;", DocVerbatim::Code, false, ""));
  add(p->children(), new DocVerbatim(p, "", "<v>", DocVerbatim::Verbatim, false, ""));
  add(p->children(), new DocVerbatim(p, "", "\\x", DocVerbatim::LatexOnly, false, ""));
  DocInclude *inc = add(p->children(), new DocInclude(p, "a.cpp", "", DocInclude::IncWithLines, false, "", ""));
  inc->m_text = "int x;\n";

  DocPara *p2 = para(&root, "Lists");
  DocAutoList *al = add(p2->children(), new DocAutoList(p2, 0, true, 1));
  DocAutoListItem *ali = add(al->children(), new DocAutoListItem(al, 0, 1));
  // Two paragraphs here, three in the HTML list and one in the description data, so items with and
  // without p tags both occur on the page.
  para(ali, "one"), para(ali, "two");
  DocSimpleList *sl = add(p2->children(), new DocSimpleList(p2));
  DocSimpleListItem *sli = new DocSimpleListItem(sl);
  // This item holds one ready-made paragraph instead of a child list, so the word goes into
  // paragraph() and the para helper is not used.
  sli->paragraph()->children().append(new DocWord(sli->paragraph(), "s"));
  sl->children().append(sli);
  DocHtmlList *hl = add(p2->children(), new DocHtmlList(p2, attribs({{"type", "a"}}), DocHtmlList::Ordered));
  DocHtmlListItem *hli = add(hl->children(), new DocHtmlListItem(hl, HtmlAttribList(), 1));
  para(hli, "a"), para(hli, "b"), para(hli, "c");
  DocHtmlDescList *dl = add(p2->children(), new DocHtmlDescList(p2, HtmlAttribList()));
  DocHtmlDescTitle *dt = add(dl->children(), new DocHtmlDescTitle(dl, HtmlAttribList()));
  add(dt->children(), new DocWord(dt, "term"));
  para(add(dl->children(), new DocHtmlDescData(dl)), "data");
  DocHtmlTable *t = add(p2->children(), new DocHtmlTable(p2, attribs({{"border", "1"}})));
  DocHtmlCaption *cap = new DocHtmlCaption(t, HtmlAttribList());
  add(cap->children(), new DocWord(cap, "cap"));
  // The caption hangs on the table's own field and is not one of its children, hence no add() for
  // it.
  t->m_caption = cap;
  DocHtmlRow *row = add(t->children(), new DocHtmlRow(t, HtmlAttribList()));
  para(add(row->children(), new DocHtmlCell(row, HtmlAttribList(), true)), "h");
  DocHtmlCell *cell = add(row->children(), new DocHtmlCell(row, HtmlAttribList(), false));
  para(cell, "x"), para(cell, "y");
  DocHtmlBlockQuote *bq = add(p2->children(), new DocHtmlBlockQuote(p2, HtmlAttribList()));
  para(bq, "quoted");
  // Text after a block, so the interrupted paragraph must be opened again and closed at the end.
  add(p2->children(), new DocWord(p2, "after"));

  DocPara *p3 = para(&root, "Links");
  DocLink *lnk = add(p3->children(), new DocLink(p3, "t"));
  lnk->m_file = "classA", lnk->m_anchor = "a2";
  add(lnk->children(), new DocWord(lnk, "lt"));
  DocRef *ref = add(p3->children(), new DocRef(p3, "t", ""));
  // The text holds angle brackets, which would upset the tag balance if they reached the page
  // unescaped.
  ref->m_file = "page2", ref->m_text = "Page <2>";
  // Has no file, so there is nothing to link to and just the text is given.
  DocRef *unresolved = add(p3->children(), new DocRef(p3, "u", ""));
  unresolved->m_text = "U";
  DocInternalRef *iref = add(p3->children(), new DocInternalRef(p3, "x"));
  iref->m_file = "f", iref->m_anchor = "x";
  add(iref->children(), new DocWord(iref, "ir"));
  DocHRef *href = add(p3->children(), new DocHRef(p3, attribs({{"target", "_x"}}), "rel/page.html", "../"));
  add(href->children(), new DocWord(href, "h"));
  DocHtmlHeader *hh = add(p3->children(), new DocHtmlHeader(p3, HtmlAttribList(), 3));
  add(hh->children(), new DocWord(hh, "Head"));
  DocImage *img = add(p3->children(), new DocImage(p3, HtmlAttribList(), "dir\\pic.png", DocImage::Html));
  add(img->children(), new DocWord(img, "caption"));
  // An image for another output format, with a paragraph below it: its tags have to stay balanced
  // as well.
  DocImage *latexImg = add(p3->children(), new DocImage(p3, HtmlAttribList(), "pic.eps", DocImage::Latex));
  para(latexImg, "hidden");
  DocDotFile *dot = add(p3->children(), new DocDotFile(p3, "g.dot", ""));
  add(dot->children(), new DocWord(dot, "dotcap"));
  add(p3->children(), new DocMscFile(p3, "g.msc", ""));
  add(p3->children(), new DocVhdlFlow(p3));
  DocSecRefList *srl = add(p3->children(), new DocSecRefList(p3));
  DocSecRefItem *sri = add(srl->children(), new DocSecRefItem(srl, "s"));
  sri->m_file = "page", sri->m_anchor = "s";
  add(sri->children(), new DocWord(sri, "sec"));
  DocXRefItem *xr = add(p3->children(), new DocXRefItem(p3, 1, "todo"));
  xr->m_file = "todo", xr->m_anchor = "_todo1", xr->m_title = "Todo";
  para(xr, "fix"), para(xr, "it");
  DocParamSect *ps = add(p3->children(), new DocParamSect(p3, DocParamSect::RetVal));
  // Switches on the types of the return values; the list below gives two of them, one plain and
  // one linked word.
  ps->m_hasTypeSpecifier = true;
  DocParamList *pl = add(ps->children(), new DocParamList(ps, DocParamSect::RetVal, DocParamSect::Unspecified));
  pl->m_params.append(new DocWord(pl, "0"));
  pl->m_paramTypes.append(new DocWord(pl, "int"));
  pl->m_paramTypes.append(new DocLinkedWord(pl, "T", "", "classT", "", ""));
  DocPara *pd = new DocPara(pl);
  pd->children().append(new DocWord(pd, "ok"));
  pl->m_paragraphs.append(pd);
  DocSimpleSect *ss = add(p3->children(), new DocSimpleSect(p3, DocSimpleSect::User));
  // The title is a node of its own with children, set through m_title and not added to the
  // section's children.
  ss->m_title = new DocTitle(ss);
  ss->m_title->children().append(new DocWord(ss->m_title, "Custom"));
  para(ss, "u1");
  add(ss->children(), new DocSimpleSectSep(ss));
  para(ss, "u2");
  DocInternal *in = add(p3->children(), new DocInternal(p3));
  para(in, "internal");
  add(p3->children(), new DocCopy(p3, "x", true, true));

  DocSection *sec = add(root.children(), new DocSection(&root, 1, "s1"));
  sec->m_title = "A &amp; B";
  sec->m_anchor = "s1";
  para(sec, "body");
  // Nested in the first section, so a heading and its text are also tried below another section.
  DocSection *sub = add(sec->children(), new DocSection(sec, 2, "s2"));
  sub->m_title = "Sub", sub->m_anchor = "s2";
  para(sub, "subbody");
}

} // namespace

TEST_F(HtmlDocVisitorTest, PagesOfEveryNodeKindAreBalanced)
{
  // Set before the generator is created and used, so the whole page is written with the option on.
  Config_getBool("HTML_DYNAMIC_SECTIONS") = true;
  Config::optionsChanged();
  HtmlGenerator gen;
  gen.startFile("every", 0, "Every");
  // The test writes the outer html and body tags itself and closes them just before endFile, so
  // the checkers get a complete document.
  gen.writeString("<html><body>\n");
  gen.startMemberSections();
  gen.startMemberHeader("pub-methods");
  gen.writeString("Methods");
  gen.endMemberHeader();
  // Anchor and inherit id have to be the same in the calls up to endMemberDeclaration, as they all
  // belong to one member row.
  gen.startMemberItem("a1", 3, "inh");
  gen.endMemberTemplateParams("a1", "inh");
  gen.writeString("void");
  gen.insertMemberAlign(true);
  gen.writeObjectLink(0, "classA", "a1", "f");
  gen.endMemberItem();
  gen.startMemberDescription("a1", "inh");
  gen.endMemberDescription();
  gen.endMemberDeclaration("a1", "inh");
  gen.endMemberSections();
  gen.startMemberDoc("A", "f", "a1", "f", false);
  // Written by hand around the generator's calls, as the caller of the generator would do. This
  // table and its first cell stay open across endMemberDoc, until the strings further down close
  // them.
  gen.writeString("<table class=\"mlabels\">\n<tr>\n<td class=\"mlabels-left\">\n");
  gen.startMemberDocName(false);
  gen.writeString("void f");
  gen.endMemberDocName();
  gen.startParameterList(true);
  gen.startParameterType(true, 0);
  gen.writeString("int");
  gen.endParameterType();
  gen.startParameterName(false);
  gen.writeString("x");
  gen.endParameterName(false, false, false);
  // A second parameter with empty type and name; its endParameterName has the first argument true,
  // marking the end of the list.
  gen.startParameterType(false, "");
  gen.endParameterType();
  gen.startParameterName(false);
  gen.endParameterName(true, false, true);
  gen.endParameterList();
  gen.endMemberDoc(true);
  gen.writeString("</td>\n<td class=\"mlabels-right\">\n");
  gen.startLabels();
  gen.writeLabel("static", true);
  gen.endLabels();
  // The last closing div has no partner in the strings written here. It belongs to a div opened by
  // the calls above, so leaving it out would unbalance the page.
  gen.writeString("</td>\n</tr>\n</table>\n</div>\n");
  gen.startIndent();
  gen.startConstraintList("Constraints");
  gen.startConstraintParam();
  gen.endConstraintParam();
  gen.startConstraintType();
  gen.endConstraintType();
  gen.startConstraintDocs();
  gen.endConstraintDocs();
  gen.endConstraintList();
  gen.endIndent();
  DirDef dd("src/");
  DotDirDeps deps(&dd);
  gen.startDirDepGraph();
  gen.endDirDepGraph(deps);
  gen.startClassDiagram();
  {
    // Declared before the diagram that points to it, so it is also destroyed after it.
    ClassDef a("a.h", 1, 1, "A", ClassDef::Class);
    ClassDiagram diagram(&a);
    gen.endClassDiagram(diagram, "classA", "A");
  }
  gen.startTextBlock(false);
  DocRoot root(false, false);
  buildEveryKind(root);
  gen.writeDoc(&root, 0, 0);
  gen.endTextBlock(false);
  gen.writeString("</body></html>\n");
  // Must come before the checks: they read the page from disk in other processes, so it has to be
  // completely written by then.
  gen.endFile();

  std::string file = dir.path() + "/every.html";
  std::string script = std::string(LUMENTA_SOURCE_DIR) + "/tests/unit/output/html_balance.py";
  // Quotes guard against blanks in the paths. Errors go to the same pipe, so the report also shows
  // why Python itself could not run.
  std::string cmd = "python3 '" + script + "' '" + file + "' 2>&1";
  FILE *pipe = popen(cmd.c_str(), "r");
  // Asserts, because reading from a null pipe would crash. The loop then reads to the end before
  // pclose, so the script is never stuck on a full pipe.
  ASSERT_NE(pipe, nullptr);
  std::string report;
  char buf[512];
  while (fgets(buf, sizeof(buf), pipe)) report += buf;
  // This is the wait status, zero only if the script ended normally with code 0. A missing python3
  // gives a non-zero status too, so the test fails instead of passing unnoticed.
  int rc = pclose(pipe);
  EXPECT_EQ(rc, 0) << report;

  if (system("command -v xmllint >/dev/null 2>&1") != 0)
  {
    // Leaves the test here. Failures already recorded by the balance check still count.
    GTEST_SKIP() << "xmllint not installed: the libxml2 check of the page is skipped";
  }
  // Keeps just the complaints about unbalanced tags; others from the parser are ignored. The
  // status of this command is that of grep, which is non-zero when nothing matches, so the text is
  // compared below and the status is not looked at.
  std::string lint = "xmllint --html --noout '" + file +
                     "' 2>&1 | grep -Ei 'unclosed|mismatch|Unexpected end tag|opening and ending tag' ";
  FILE *lp = popen(lint.c_str(), "r");
  ASSERT_NE(lp, nullptr);
  std::string lintReport;
  while (fgets(buf, sizeof(buf), lp)) lintReport += buf;
  pclose(lp);
  EXPECT_EQ(lintReport, "");
}
