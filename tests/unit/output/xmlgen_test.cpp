// The XML output's listings, documentation markup and member elements:
// the code writer's line states, the visitor's node and symbol tables,
// include runs, images, member attributes and ids, and a fuzz run whose
// every result must be well-formed XML.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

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
#include "testsupport/memberdef_support.h"

// With both keywords defined as public, docparser.h is read with all its members open, so the
// tests below can set fields such as m_file, m_anchor and m_isFirst without running the parser.
// Headers already read above are not affected, but one that docparser.h is the first to include is
// opened too. The undefs follow at once so that the model and output headers are read with their
// normal access.
#define private public
#define protected public
#include "doc/docparser.h"
#undef private
#undef protected

#include "model/entry.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberlist.h"
#include "model/parserintf.h"
#include "output/xmldocvisitor.h"
#include "output/xmlgen.h"

namespace
{

// Building a std::string from a null pointer is undefined, so a string without data becomes the
// empty string.
std::string str(const QGString &g) { return g.data() ? std::string(g.data()) : std::string(); }

//! What `fn` writes into a string stream.
std::string written(const std::function<void(FTextStream &)> &fn)
{
  // The buffer is declared before the stream that points to it and so outlives it. The inner block
  // ends the stream before the buffer is read, which leaves nothing pending in the stream at that
  // point.
  QGString buf;
  {
    FTextStream t(&buf);
    fn(t);
  }
  return str(buf);
}

//! A highlighter that writes its input as numbered plain lines, as the
//! plain writer does through the binary.
class LineParser : public FakeParser
{
public:
  void parseCode(CodeOutputInterface &out, const char *, const QCString &input, bool, const char *, FileDef *, int, int,
                 bool, MemberDef *, bool, Definition *) override
  {
    QCString text = input;
    int n = 1, p = 0, i;
    // The search runs first, so i is set whichever half of the condition holds. The second half
    // admits a last line without a newline: for "a" the search gives -1 while p is still 0, below
    // the length of 1.
    while ((i = text.find('\n', p)) != -1 || p < (int)text.length())
    {
      int end = i == -1 ? (int)text.length() : i;
      out.writeLineNumber(0, 0, 0, n++);
      out.startCodeLine(TRUE);
      out.codify(text.mid((uint)p, (uint)(end - p)));
      out.endCodeLine();
      // After a last line without a newline i is -1, and without this break p would go back to 0
      // and the text would be written again without end.
      if (i == -1) break;
      p = i + 1;
    }
  }
};

// The default handler does nothing with the content, so the result rests on the reader's own
// syntax checks; no schema is consulted. A document needs exactly one root element, so a caller
// with a fragment has to wrap it first.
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

//! Invalid UTF-8 is the reader's business, not the markup's: every byte
//! above ASCII stands for a letter.
std::string asciiOnly(const std::string &s)
{
  std::string out;
  // The cast matters where char is signed: a byte such as 0xc3 would be negative there and pass as
  // ASCII. The replacement is byte for byte, so a two-byte letter becomes "xx".
  for (char c : s) out += (unsigned char)c < 0x80 ? c : 'x';
  return out;
}

// Fixture for tests that need options, an output directory and a code parser. Its helpers each
// drive one entry point of the XML output and hand back the text written, so a test compares plain
// strings.
class XmlGenTest : public MemberModelTest
{
protected:
  // The base class sets up first. The options are announced as changed once more after the
  // assignments, because a value already read can stay in force without that call, as the end of
  // CodeStringColumnsAndEscapes shows for TAB_SIZE.
  void SetUp() override
  {
    MemberModelTest::SetUp();
    Config::optionsChanged();
    Config_getInt("TAB_SIZE") = 4;
    Config_getString("XML_OUTPUT") = dir.path().c_str();
    Config::optionsChanged();
    Lumenta::parserManager = new ParserManager;
    Lumenta::parserManager->registerParser("lines", new LineParser, TRUE);
  }
  // The globals are set to 0 after deletion so that the next test in this process does not meet a
  // dangling pointer. The fixture never creates sectionDict itself; deleting it is harmless when
  // it is still null. The base class goes last, mirroring the order in SetUp.
  void TearDown() override
  {
    delete Lumenta::parserManager;
    Lumenta::parserManager = 0;
    delete Lumenta::sectionDict;
    Lumenta::sectionDict = 0;
    Config::optionsChanged();
    MemberModelTest::TearDown();
  }

  // Renders one node tree and returns the text. The tree is only visited, so nodes on the stack
  // work as well as allocated ones, and a caller who allocated the root still has to delete it.
  std::string render(DocNode *root)
  {
    return written([&](FTextStream &t) {
      // The visitor is given both the stream and the generator, which writes to the same stream,
      // so markup and listing text come out in the order of the calls. Being declared later, the
      // visitor is destroyed before the generator.
      XMLCodeGenerator cg(t);
      XmlDocVisitor v(t, cg);
      root->accept(&v);
    });
  }

  std::string docBlock(const char *text)
  {
    return written([&](FTextStream &t) { writeXMLDocBlock(t, "f.h", 1, 0, 0, text); });
  }

  //! A member of class A with anchor a1, as a tag file gives it.
  MemberDef *tagged(const char *name, const char *args = "", MemberType t = MemberType_Function,
                    const char *type = "int", const char *anchor = "a1")
  {
    MemberDef *md = member(name, args, t, type);
    TagInfo ti;
    // File name and anchor together form the id that the tests look for: classA and a1 give
    // classA_1a1. Members made with the default anchor share that id, so a test that needs two
    // distinct ids passes its own anchor.
    ti.fileName = "classA";
    ti.anchor = anchor;
    md->setTagInfo(&ti);
    return md;
  }

  // Collects the two outputs of one call: the member definition is returned, and the lines for the
  // index go to the optional string. The second argument is the compound the member is written
  // for, which can change the id in the definition, as EnumValuesAndGroupedIds shows for a group.
  std::string memberXml(MemberDef *md, Definition *def, std::string *index = 0)
  {
    QGString ibuf;
    std::string out;
    {
      FTextStream ti(&ibuf);
      out = written([&](FTextStream &t) { generateXMLForMember(md, ti, t, def); });
    }
    // The string is replaced even when no index line was written, so a caller may reuse one
    // variable and never sees lines of an earlier call.
    if (index) *index = ibuf.data() ? std::string(ibuf.data()) : std::string();
    return out;
  }

  ScratchDir dir;
};

} // namespace

// ---------------------------------------------------------------------------
// Listings

TEST_F(XmlGenTest, CodeLines)
{
  // Each case is a sequence of calls on a new generator together with the complete text they must
  // produce.
  struct Case
  {
    const char *name;
    std::function<void(XMLCodeGenerator &)> calls;
    const char *expected;
  } cases[] = {
      {"no line number",
       [](XMLCodeGenerator &g) {
         // The codeline element opens with the line, the highlight element only with the first
         // text; lines without text further down have no highlight at all.
         g.startCodeLine(TRUE);
         g.codify("x");
         g.endCodeLine();
       },
       "<codeline><highlight class=\"normal\">x</highlight></codeline>\n"},
      {"member line, tab at column 0",
       [](XMLCodeGenerator &g) {
         // With a tab size of 4 the tab at column 0 becomes four sp elements, and the blank after
         // int becomes one more. The file and the anchor are joined by "_1" into the refid, and
         // the anchor makes the kind "member".
         g.writeLineNumber(0, "classA", "a1", 7);
         g.startCodeLine(TRUE);
         g.codify("\tint x;");
         g.endCodeLine();
       },
       "<codeline lineno=\"7\" refid=\"classA_1a1\" refkind=\"member\"><highlight class=\"normal\">"
       "<sp/><sp/><sp/><sp/>int<sp/>x;</highlight></codeline>\n"},
      {"plain numbered line",
       [](XMLCodeGenerator &g) {
         // Without a file there is no refid or refkind, only the number.
         g.writeLineNumber(0, 0, 0, 7);
         g.startCodeLine(TRUE);
         g.codify("a");
         g.endCodeLine();
       },
       "<codeline lineno=\"7\"><highlight class=\"normal\">a</highlight></codeline>\n"},
      {"compound line from a tag file",
       [](XMLCodeGenerator &g) {
         // A file without an anchor refers to a whole compound. The first argument ends up in the
         // external attribute, where its ampersand has to be escaped.
         g.writeLineNumber("t&.tag", "classB", 0, 2);
         g.startCodeLine(TRUE);
         g.endCodeLine();
       },
       "<codeline lineno=\"2\" refid=\"classB\" refkind=\"compound\" external=\"t&amp;.tag\"></codeline>\n"},
      {"number applies to one line only",
       [](XMLCodeGenerator &g) {
         // The number and reference are used up by the first line; the second one starts without
         // attributes because nothing was announced for it.
         g.writeLineNumber(0, "f", "a", 1);
         g.startCodeLine(TRUE);
         g.endCodeLine();
         g.startCodeLine(TRUE);
         g.endCodeLine();
       },
       "<codeline lineno=\"1\" refid=\"f_1a\" refkind=\"member\"></codeline>\n<codeline></codeline>\n"},
      {"tab after three characters",
       [](XMLCodeGenerator &g) {
         // Three characters leave the column at 3, so the tab needs 4 - 3 = 1 blank to reach the
         // next stop.
         g.startCodeLine(TRUE);
         g.codify("abc\td");
         g.endCodeLine();
       },
       "<codeline><highlight class=\"normal\">abc<sp/>d</highlight></codeline>\n"},
      {"font class then normal text",
       [](XMLCodeGenerator &g) {
         // Highlight elements do not nest: a font class first closes the normal run that is open,
         // and text after the class ends starts a new normal run.
         g.startCodeLine(TRUE);
         g.codify("a");
         g.startFontClass("comment");
         g.codify("//c");
         g.endFontClass();
         g.codify("b");
         g.endCodeLine();
       },
       "<codeline><highlight class=\"normal\">a</highlight><highlight class=\"comment\">//c</highlight>"
       "<highlight class=\"normal\">b</highlight></codeline>\n"},
      {"line all one class",
       [](XMLCodeGenerator &g) {
         // When the class starts before any text, no empty normal run is written in front of it.
         g.startCodeLine(TRUE);
         g.startFontClass("comment");
         g.codify("/**/");
         g.endFontClass();
         g.endCodeLine();
       },
       "<codeline><highlight class=\"comment\">/**/</highlight></codeline>\n"},
      {"link and anchor",
       [](XMLCodeGenerator &g) {
         // An anchor or a link counts as content, so the normal highlight is opened before the
         // anchor element. A null tooltip or a null external file leaves its attribute out, and
         // the text and the tooltip are both escaped.
         g.startCodeLine(TRUE);
         g.startCodeAnchor("l1");
         g.writeCodeLink(0, "classA", "a1", "a<b", "t&t");
         g.endCodeAnchor();
         g.writeCodeLink("x.tag", "classB", 0, "B", 0);
         g.endCodeLine();
       },
       "<codeline><highlight class=\"normal\"><anchor id=\"l1\"><ref refid=\"classA_1a1\" kindref=\"member\" "
       "tooltip=\"t&amp;t\">a&lt;b</ref></anchor><ref refid=\"classB\" kindref=\"compound\" external=\"x.tag\">B"
       "</ref></highlight></codeline>\n"},
      {"text outside a line opens nothing",
       [](XMLCodeGenerator &g) {
         // Without startCodeLine the text goes out bare, and finish has nothing to close.
         g.codify("x");
         g.finish();
       },
       "x"},
      {"finish closes an open line",
       [](XMLCodeGenerator &g) {
         // Finish ends the highlight and the line, newline included. The second call must add
         // nothing, since the line is no longer open.
         g.startCodeLine(TRUE);
         g.codify("x");
         g.finish();
         g.finish();
       },
       "<codeline><highlight class=\"normal\">x</highlight></codeline>\n"},
  };
  // A new generator for every case keeps the line state of one case out of the next.
  for (const Case &c : cases)
  {
    std::string out = written([&](FTextStream &t) {
      XMLCodeGenerator g(t);
      c.calls(g);
    });
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

TEST_F(XmlGenTest, CodeStringColumnsAndEscapes)
{
  struct Case
  {
    const char *in;
    const char *out;
    // The column reached when counting from 0. An escaped character counts as one however long its
    // entity is, while control characters, carriage returns and newlines count as nothing. In the
    // second row the letter moves the column to 1 and the tab adds three blanks to reach 4.
    int col;
  } cases[] = {
      {"<>&'\" ", "&lt;&gt;&amp;&apos;&quot;<sp/>", 6},
      {"\xc3\xa4\t", "\xc3\xa4<sp/><sp/><sp/>", 4}, // a two-byte letter is one column
      {"a\fb\x01\x1f", "ab", 2},                    // control characters would make the file ill-formed
      {"a\r\n", "a\r\n", 1},
      {"\xe2\x82", "\xe2\x82", 1},            // a sequence cut by the end stops there
      {"\xe2<\xc3&", "\xe2&lt;\xc3&amp;", 4}, // a broken sequence never swallows markup
  };
  for (const auto &c : cases)
  {
    // The column is passed in and updated by the call, so it has to start at 0 again for each row.
    int col = 0;
    std::string out = written([&](FTextStream &t) { writeXMLCodeString(t, c.in, col); });
    EXPECT_EQ(out, c.out) << c.in;
    EXPECT_EQ(col, c.col) << c.in;
  }
  // A link counts its bytes, so the tab after it moves by what remains.
  std::string out = written([&](FTextStream &t) {
    // The two-byte letter inside the link moves the column by 2, and the tab then writes 4 - 2 = 2
    // blanks. The same letter as plain text gave three above.
    XMLCodeGenerator g(t);
    g.startCodeLine(TRUE);
    g.writeCodeLink(0, "f", 0, "\xc3\xa4", 0);
    g.codify("\t");
    g.endCodeLine();
  });
  EXPECT_NE(out.find("</ref><sp/><sp/></highlight>"), std::string::npos) << out;
  // TAB_SIZE is read at the first tab and kept for the run.
  Config_getInt("TAB_SIZE") = 2;
  // This check depends on its place at the end: the tabs written above have already fixed the
  // width at 4, so the new value of 2 has no effect and four blanks are still expected.
  int col = 0;
  EXPECT_EQ(written([&](FTextStream &t) { writeXMLCodeString(t, "\t", col); }), "<sp/><sp/><sp/><sp/>");
}

// ---------------------------------------------------------------------------
// Documentation markup

TEST_F(XmlGenTest, ParsedTexts)
{
  struct Case
  {
    // Text and attribute values are escaped, but the content of xmlonly passes through untouched,
    // so its entity must not be escaped a second time. Every row that yields a paragraph has a
    // blank before its first closing para tag, and text of nothing but white space yields no
    // paragraph.
    const char *in;
    const char *expected;
  } cases[] = {
      {"&Auml;", "<para><umlaut char=\"A\"/> </para>"},
      {"<a href=\"x?a&b\">t</a>", "<para><ulink url=\"x?a&amp;b\">t</ulink> </para>"},
      {"\\note A", "<para><simplesect kind=\"note\"><para>A </para></simplesect>\n</para>"},
      {"a<b &c", "<para>a&lt;b &amp;c </para>"},
      {"x\n   y", "<para>x y </para>"},
      {"\\xmlonly<x a='&amp;'/>\\endxmlonly", "<para><x a='&amp;'/> </para>"},
      {"<a name=\"n&m\"></a>", "<para><anchor id=\"_1n&amp;m\"/> </para>"},
      {"  \n ", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(docBlock(c.in), c.expected) << c.in;
}

TEST_F(XmlGenTest, Symbols)
{
  struct Case
  {
    DocSymbol::SymType type;
    // Only symbols that carry a char attribute need the letter, here the cedilla; the other rows
    // pass 0. The element names need not follow the enumerator names: Grkvarsigma is written as
    // sigmaf and DoublePrime as Prime with a capital.
    char letter;
    const char *expected;
  } cases[] = {
      {DocSymbol::Amp, 0, "&amp;"},
      {DocSymbol::BSlash, 0, "\\"},
      {DocSymbol::Pipe, 0, "|"},
      {DocSymbol::Copy, 0, "<copy/>"},
      {DocSymbol::Nbsp, 0, "<nonbreakablespace/>"},
      {DocSymbol::Cedil, 'c', "<cedil char=\"c\"/>"},
      {DocSymbol::Grkalpha, 0, "<alpha/>"},
      {DocSymbol::Grkvarsigma, 0, "<sigmaf/>"},
      {DocSymbol::DoublePrime, 0, "<Prime/>"},
      {DocSymbol::RightFloor, 0, "<rfloor/>"},
  };
  for (const auto &c : cases)
  {
    DocSymbol s(0, c.type, c.letter);
    EXPECT_EQ(render(&s), c.expected) << c.type;
  }
  // The warning format is set up before the unknown symbol is rendered, so that a message about it
  // has a format to use. The symbol itself must leave no trace in the output.
  initWarningFormat();
  DocSymbol unknown(0, DocSymbol::Unknown);
  EXPECT_EQ(render(&unknown), "");
}

TEST_F(XmlGenTest, NodeKinds)
{
  // Adds a paragraph with a single word to the given list. The parent and the owner of the list
  // have to be the same node, because the lambda takes them separately and does not compare them.
  auto para = [](DocNode *parent, QList<DocNode> &children, const char *word) {
    DocPara *p = new DocPara(parent);
    p->children().append(new DocWord(p, word));
    children.append(p);
    return p;
  };
  struct Case
  {
    const char *name;
    // The nodes are built by a function and not in the table itself, so each tree comes into being
    // only when its case runs and can be deleted right after it.
    std::function<DocNode *()> make;
    const char *expected;
  } cases[] = {
      {"section level 2 without anchor",
       [&]() {
         // Without an anchor the id is the file name alone, with no "_1" behind it. The level
         // becomes part of the element name, sect2 here.
         DocSection *s = new DocSection(0, 2, "s");
         s->m_file = "page";
         s->m_title = "T<";
         return (DocNode *)s;
       },
       "<sect2 id=\"page\">\n<title>T&lt;</title>\n</sect2>\n"},
      {"section level 5",
       [&]() {
         DocSection *s = new DocSection(0, 5, "s");
         s->m_file = "p";
         s->m_anchor = "s";
         return (DocNode *)s;
       },
       "<sect5 id=\"p_1s\">\n<title></title>\n</sect5>\n"},
      {"anchor with empty name",
       [&]() {
         // Unlike the section above, an anchor element keeps the separator even when its name is
         // empty, which gives "f_1".
         DocAnchor *a = new DocAnchor(0, "", true);
         a->m_file = "f";
         return (DocNode *)a;
       },
       "<anchor id=\"f_1\"/>"},
      {"linked word to a class", [&]() { return (DocNode *)new DocLinkedWord(0, "A", "", "classA", "", ""); },
       "<ref refid=\"classA\" kindref=\"compound\">A</ref>"},
      {"linked word from a tag file",
       [&]() { return (DocNode *)new DocLinkedWord(0, "f", "x.tag", "classA", "a1", "tip"); },
       "<ref refid=\"classA_1a1\" kindref=\"member\" external=\"x.tag\">f</ref>"},
      {"link to the main page names its file",
       [&]() { return (DocNode *)new DocLinkedWord(0, "Main", "", "index", "", ""); },
       "<ref refid=\"indexpage\" kindref=\"compound\">Main</ref>"},
      {"url mail", [&]() { return (DocNode *)new DocURL(0, "a@b&c", true); },
       "<ulink url=\"mailto:a@b&amp;c\">a@b&amp;c</ulink>"},
      {"line break", [&]() { return (DocNode *)new DocLineBreak(0); }, "<linebreak/>\n"},
      {"table with caption and heading cell",
       [&]() {
         // The tree is linked by hand: every node gets its parent in the constructor and must also
         // be appended to that parent's children. The column count is assigned as well. The
         // caption hangs on its own pointer and not among the children, and is written after the
         // last row.
         DocHtmlTable *t = new DocHtmlTable(0, HtmlAttribList());
         DocHtmlRow *r = new DocHtmlRow(t, HtmlAttribList());
         t->children().append(r);
         DocHtmlCell *c = new DocHtmlCell(r, HtmlAttribList(), TRUE);
         r->children().append(c);
         para(c, c->children(), "h");
         t->m_numCols = 1;
         t->m_caption = new DocHtmlCaption(t, HtmlAttribList());
         para(t->m_caption, t->m_caption->children(), "cap");
         return (DocNode *)t;
       },
       "<table rows=\"1\" cols=\"1\"><row>\n<entry thead=\"yes\"><para>h</para></entry></row>\n"
       "<caption><para>cap</para></caption>\n</table>\n"},
      {"unknown simple section", [&]() { return (DocNode *)new DocSimpleSect(0, DocSimpleSect::Unknown); },
       "<simplesect kind=\"\"></simplesect>\n"},
      {"xref item",
       [&]() {
         DocXRefItem *x = new DocXRefItem(0, 1, "todo");
         x->m_file = "todo";
         x->m_anchor = "_todo1";
         x->m_title = "Todo";
         return (DocNode *)x;
       },
       "<xrefsect id=\"todo_1_todo1\"><xreftitle>Todo</xreftitle><xrefdescription></xrefdescription></xrefsect>"},
      {"ref without file writes its title",
       [&]() {
         // With no file there is no target to refer to, so only the title remains, still escaped.
         DocRef *r = new DocRef(0, "nothing", "");
         r->m_text = "T&";
         return (DocNode *)r;
       },
       "T&amp;"},
      {"ref to a sub-page is a compound ref",
       [&]() {
         // The anchor is set here but must not show up: for a sub-page the reference goes to the
         // file as a whole.
         DocRef *r = new DocRef(0, "nothing", "");
         r->m_file = "sub";
         r->m_anchor = "x";
         r->m_isSubPage = true;
         r->m_text = "Sub";
         return (DocNode *)r;
       },
       "<ref refid=\"sub\" kindref=\"compound\">Sub</ref>"},
      {"href", [&]() { return (DocNode *)new DocHRef(0, HtmlAttribList(), "u?a&b", ""); },
       "<ulink url=\"u?a&amp;b\"></ulink>"},
      {"preformatted white space",
       [&]() {
         // The same white space appears twice. Between the two style changes it is kept character
         // for character; after the second one it shrinks to a single blank, so the visitor has to
         // leave the preformatted state again.
         DocPara *p = new DocPara(0);
         p->children().append(new DocStyleChange(p, 0, DocStyleChange::Preformatted, TRUE));
         p->children().append(new DocWhiteSpace(p, "  \n "));
         p->children().append(new DocStyleChange(p, 0, DocStyleChange::Preformatted, FALSE));
         p->children().append(new DocWhiteSpace(p, "  \n "));
         return (DocNode *)p;
       },
       "<para><preformatted>  \n </preformatted> </para>"},
      {"index entry",
       [&]() {
         DocIndexEntry *e = new DocIndexEntry(0, 0, 0);
         e->m_entry = "a<";
         return (DocNode *)e;
       },
       "<indexentry><primaryie>a&lt;</primaryie><secondaryie></secondaryie></indexentry>"},
      {"formula",
       [&]() {
         // The formula's number is used as the id without any prefix, and its source is escaped
         // like other text.
         DocFormula *f = new DocFormula(0, 0);
         f->m_id = 3;
         f->m_text = "$a<b$";
         return (DocNode *)f;
       },
       "<formula id=\"3\">$a&lt;b$</formula>"},
  };
  for (const Case &c : cases)
  {
    // The case hands over ownership of the tree, so it is deleted here once its text has been
    // compared.
    DocNode *n = c.make();
    EXPECT_EQ(render(n), c.expected) << c.name;
    delete n;
  }
}

TEST_F(XmlGenTest, ParameterItemsRepeatTypesBeforeEachName)
{
  DocParamSect sect(0, DocParamSect::Param);
  DocParamList *pl = new DocParamList(&sect, DocParamSect::Param, DocParamSect::In);
  sect.children().append(pl);
  // Types and names are separate lists of the same item. Two types and two names give four type
  // elements, because both types are written again before the second name.
  pl->m_paramTypes.append(new DocWord(pl, "int"));
  pl->m_paramTypes.append(new DocWord(pl, "long"));
  pl->m_params.append(new DocWord(pl, "a"));
  pl->m_params.append(new DocWord(pl, "b"));
  EXPECT_EQ(render(&sect), "<parameterlist kind=\"param\"><parameteritem>\n<parameternamelist>\n"
                           "<parametertype>int</parametertype>\n<parametertype>long</parametertype>\n"
                           "<parametername direction=\"in\">a</parametername>\n"
                           "<parametertype>int</parametertype>\n<parametertype>long</parametertype>\n"
                           "<parametername direction=\"in\">b</parametername>\n"
                           "</parameternamelist>\n<parameterdescription>\n</parameterdescription>\n"
                           "</parameteritem>\n</parameterlist>\n");
  // An unspecified direction leaves the attribute out instead of writing an empty one. The list is
  // rendered without a section around it, so only the name element is looked for.
  DocParamList plain(0, DocParamSect::Param, DocParamSect::Unspecified);
  plain.m_params.append(new DocWord(&plain, "x"));
  EXPECT_NE(render(&plain).find("<parametername>x</parametername>"), std::string::npos);
}

TEST_F(XmlGenTest, IncludeRuns)
{
  // Builds a paragraph of include operators and returns its text along with the state the visitor
  // is left in. The number beside each operator is a pair of bits: 1 marks the first of a run, 2
  // the last, 3 both and 0 one in between.
  auto run = [&](std::initializer_list<std::pair<DocIncOperator::Type, int>> ops, std::string *out) {
    DocPara p(0);
    for (const auto &o : ops)
    {
      DocIncOperator *op = new DocIncOperator(&p, o.first, "", "", FALSE, "");
      op->m_text = "L\n";
      op->m_isFirst = (o.second & 1) != 0;
      op->m_isLast = (o.second & 2) != 0;
      p.children().append(op);
      // White space stands between two operators of a run, as it would in parsed text. The
      // expected listing below has none of it, so the visitor must drop it while a run is open.
      if (!op->m_isLast) p.children().append(new DocWhiteSpace(&p, " "));
    }
    // Both start values differ from the results expected below, so a lambda that never filled them
    // in could not pass unnoticed.
    uint depth = 99;
    bool hidden = true;
    *out = written([&](FTextStream &t) {
      XMLCodeGenerator cg(t);
      XmlDocVisitor v(t, cg);
      p.accept(&v);
      // The state has to be read here, while the visitor still exists; only the copies leave the
      // lambda.
      depth = v.enabledDepth();
      hidden = v.hidden();
    });
    return std::make_pair(depth, hidden);
  };
  std::string out;
  // The skip operator writes no line, while line and until write theirs into one shared listing.
  // Each text is parsed by a call of its own, hence the number 1 twice.
  auto st = run({{DocIncOperator::Skip, 1}, {DocIncOperator::Line, 0}, {DocIncOperator::Until, 2}}, &out);
  EXPECT_EQ(out, "<para><programlisting><codeline lineno=\"1\"><highlight class=\"normal\">L</highlight>"
                 "</codeline>\n<codeline lineno=\"1\"><highlight class=\"normal\">L</highlight></codeline>\n"
                 "</programlisting></para>");
  // A depth of 0 and a visible state show that whatever the run put aside was restored when it
  // ended.
  EXPECT_EQ(st.first, 0u);
  EXPECT_FALSE(st.second);
  // A single operator can be first and last at once. Although nothing is shown, the listing
  // element is opened and closed.
  run({{DocIncOperator::Skip, 3}}, &out);
  EXPECT_EQ(out, "<para><programlisting></programlisting></para>");
  // A run that was never marked first: one warning, the visitor stays usable.
  testing::internal::CaptureStderr();
  // Only the bit for last is set, so the run ends without having begun. The text written is not
  // compared; what counts is the message on the error stream and a depth still at 0.
  st = run({{DocIncOperator::Line, 2}}, &out);
  std::string errs = testing::internal::GetCapturedStderr();
  EXPECT_NE(errs.find("ASSERT: \"v!=0\""), std::string::npos) << errs;
  EXPECT_EQ(st.first, 0u);
}

// The image copied is the one the lookup found among the IMAGE_PATH files,
// whatever the working directory holds; a name that was not found is an
// external image, and no file it names is read.
TEST_F(XmlGenTest, ImagesAreCopiedFromWhereTheLookupFoundThem)
{
  // The output directory is moved one level down, so files placed directly in the scratch
  // directory lie outside both the image sources and the output.
  std::string src = dir.path() + "/src", out = dir.path() + "/xml";
  mkdir(src.c_str(), 0755);
  mkdir(out.c_str(), 0755);
  Config_getString("XML_OUTPUT") = out.c_str();
  Config::optionsChanged();
  Lumenta::imageNameDict = new FileNameDict(7);
  Lumenta::imageNameDict->setAutoDelete(TRUE);
  // Enters a file as the lookup would know it, split at the last slash: for "/t/src/pic.png" the
  // name is "pic.png" and the directory "/t/src/", with its slash kept.
  auto registerImage = [](const std::string &path) {
    QCString p = path.c_str();
    QCString name = p.mid((uint)p.findRev('/') + 1);
    FileName *fn = new FileName(p, name);
    fn->append(new FileDef(p.left((uint)p.findRev('/') + 1), name));
    Lumenta::imageNameDict->insert(name, fn);
  };
  // Rendering has a side effect here: besides returning the element it may copy the file. When
  // both sizes are given only the width is written; the height appears when the width is empty.
  auto image = [&](const char *name, const char *width, const char *height) {
    DocImage img(0, HtmlAttribList(), name, DocImage::Html);
    img.m_width = width;
    img.m_height = height;
    return render(&img);
  };
  // A file that cannot be opened reads as an empty string, so comparing with a non-empty text also
  // shows that the file exists.
  auto contents = [](const std::string &path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  // The temporary stream is destroyed at the end of the statement, which closes the file before
  // anything reads it.
  std::ofstream(src + "/pic.png") << "PNG";
  registerImage(src + "/pic.png");
  // The parser leaves the base name of a found image; the working
  // directory does not hold it.
  EXPECT_EQ(image("pic.png", "10", "20"), "<image type=\"html\" name=\"pic.png\" width=\"10\"></image>\n");
  EXPECT_EQ(contents(out + "/pic.png"), "PNG");

  // An external image, even one that exists, is named and not copied.
  std::ofstream(dir.path() + "/secret.png") << "SECRET";
  EXPECT_EQ(image((dir.path() + "/secret.png").c_str(), "", "5"),
            "<image type=\"html\" name=\"secret.png\" height=\"5\"></image>\n");
  EXPECT_FALSE(std::ifstream(out + "/secret.png").good());
  // A backslash separates directories too, so only "p&q.png" is left of the name, with the
  // ampersand escaped.
  EXPECT_EQ(image("dir\\p&q.png", "", "5"), "<image type=\"html\" name=\"p&amp;q.png\" height=\"5\"></image>\n");

  // The registered image that already stands in the output directory keeps its bytes.
  std::ofstream(out + "/self.png") << "SELF";
  // Source and target are the same file in this case. A copy that opened the target for writing
  // first would empty it before reading a byte.
  registerImage(out + "/self.png");
  image("self.png", "", "");
  EXPECT_EQ(contents(out + "/self.png"), "SELF");

  // A symbolic link at the target is not written through.
  std::ofstream(src + "/other.png") << "NEW";
  registerImage(src + "/other.png");
  std::ofstream(dir.path() + "/victim") << "KEEP";
  // The link leads from the output directory to a file outside it. If it could not be created, the
  // check below would hold without testing anything, so the test stops here in that case.
  ASSERT_EQ(symlink((dir.path() + "/victim").c_str(), (out + "/other.png").c_str()), 0);
  image("other.png", "", "");
  EXPECT_EQ(contents(dir.path() + "/victim"), "KEEP");

  // The dictionary was made by this test and the fixture does not know of it, so it is deleted and
  // cleared here.
  delete Lumenta::imageNameDict;
  Lumenta::imageNameDict = 0;
}

// ---------------------------------------------------------------------------
// Members

TEST_F(XmlGenTest, StripQualifiers)
{
  // Qualifiers are removed from the front and repeatedly, as "static virtual int" shows. A leading
  // const stays, and so does volatile behind the type, whereas volatile in front is dropped with
  // static.
  struct Case
  {
    const char *in, *out;
  } cases[] = {{"static virtual int", "int"},
               {"virtual", ""},
               {"const int", "const int"},
               {"int volatile", "int volatile"},
               {"volatile static x", "x"}};
  for (const auto &c : cases)
  {
    // The function changes its argument in place, so it works on a copy and the input stays
    // available for the failure message.
    QCString s = c.in;
    stripQualifiers(s);
    EXPECT_EQ(str(s), c.out) << c.in;
  }
}

TEST_F(XmlGenTest, PlainMethodAttributesAndIndexLine)
{
  MemberDef *md = tagged("f");
  std::string index;
  std::string out = memberXml(md, md, &index);
  EXPECT_EQ(index, "    <member refid=\"classA_1a1\" kind=\"function\"><name>f</name></member>\n");
  // The first line holds the whole opening tag, so this comparison fixes both the set of
  // attributes and their order.
  EXPECT_EQ(out.substr(0, out.find('\n')),
            "      <memberdef kind=\"function\" id=\"classA_1a1\" prot=\"public\" static=\"no\" const=\"no\" "
            "explicit=\"no\" inline=\"no\" virt=\"non-virtual\">");
  EXPECT_NE(out.find("        <type>int</type>\n        <definition></definition>\n"), std::string::npos) << out;
  EXPECT_NE(out.find("        <briefdescription>\n        </briefdescription>\n"), std::string::npos);
  // The tag information names only classA and the anchor, so the file and position seen here come
  // from the member itself.
  EXPECT_NE(out.find("<location file=\"a.cpp\" line=\"10\" column=\"1\"/>"), std::string::npos) << out;
  EXPECT_TRUE(wellFormed(out));
}

TEST_F(XmlGenTest, AttributesPerKind)
{
  struct Case
  {
    MemberType type;
    uint64 spec;
    // The end of the opening tag, up to its closing bracket, so a further attribute after these
    // would fail too. The property row sets two accessor bits at once and expects only "copy".
    const char *attrs;
  } cases[] = {
      {MemberType_Variable, Entry::Mutable, " mutable=\"yes\">"},
      {MemberType_Property, Entry::Copy | Entry::Retain,
       " readable=\"no\" writable=\"no\" gettable=\"no\" settable=\"no\" accessor=\"copy\">"},
      {MemberType_Event, 0, " add=\"no\" remove=\"no\" raise=\"no\">"},
      {MemberType_Typedef, 0, " static=\"no\">"},
  };
  for (const auto &c : cases)
  {
    MemberDef *md = tagged("m", "", c.type);
    md->setMemberSpecifiers(c.spec);
    std::string out = memberXml(md, md);
    std::string first = out.substr(0, out.find('\n'));
    // Compares as many characters from the end of the line as the expected text has. The line must
    // be at least that long, otherwise the start position wraps around and substr throws.
    EXPECT_EQ(first.substr(first.size() - strlen(c.attrs)), c.attrs) << c.type;
  }
}

TEST_F(XmlGenTest, InitializerLimitAndBitfield)
{
  // The two lengths lie on either side of the limit: 1999 characters are still written, 2000 are
  // left out altogether and not shortened.
  for (int len : {1999, 2000})
  {
    MemberDef *md = tagged("v", "", MemberType_Variable);
    md->setInitializer(std::string((size_t)len, 'x').c_str());
    EXPECT_EQ(memberXml(md, md).find("<initializer>") != std::string::npos, len < 2000) << len;
  }
  MemberDef *bf = tagged("b", "", MemberType_Variable);
  // The colon in front belongs to the source syntax and is dropped; the rest is escaped.
  bf->setBitfields(":3&");
  EXPECT_NE(memberXml(bf, bf).find("        <bitfield>3&amp;</bitfield>\n"), std::string::npos);
}

// An alias template keeps its parameters; a plain typedef has none to write.
TEST_F(XmlGenTest, TemplateParametersOfAliasTemplates)
{
  // The list stays the property of the test: the member is given a plain pointer, and the list is
  // deleted when the test ends.
  std::unique_ptr<ArgumentList> tal(args("<typename T, typename A>"));
  MemberDef *alias = own(new MemberDef("a.cpp", 3, 1, "std::vector< T, A >", "vec", "", 0, Public, Normal, FALSE,
                                       Member, MemberType_Typedef, tal.get(), 0));
  TagInfo ti;
  ti.fileName = "classA";
  ti.anchor = "a2";
  alias->setTagInfo(&ti);
  EXPECT_NE(memberXml(alias, alias)
                .find("        <templateparamlist>\n"
                      "          <param>\n            <type>typename T</type>\n          </param>\n"
                      "          <param>\n            <type>typename A</type>\n          </param>\n"
                      "        </templateparamlist>\n"),
            std::string::npos)
      << memberXml(alias, alias);
  MemberDef *plain = tagged("t", "", MemberType_Typedef);
  EXPECT_EQ(memberXml(plain, plain).find("templateparamlist"), std::string::npos);
}

TEST_F(XmlGenTest, ParametersWalkDeclarationAndDefinitionInStep)
{
  // Declaration and definition are paired by position. Both call the first argument a, so only the
  // declared name is written. The second has no declared name, so the defined one and its
  // documentation appear. The third exists only in the declaration, which must not stop the walk
  // when the definition runs out.
  MemberDef *md = tagged("f", "(int a, int b)");
  md->setDeclArgumentList(args("(int a, int, int c)"));
  ArgumentList *def = args("(int a, int named)");
  def->at(1)->docs = "doc";
  md->setArgumentList(def);
  std::string out = memberXml(md, md);
  EXPECT_NE(
      out.find("        <param>\n          <type>int</type>\n          <declname>a</declname>\n        </param>\n"
               "        <param>\n          <type>int</type>\n          <defname>named</defname>\n"
               "          <briefdescription><para>doc </para></briefdescription>\n        </param>\n"
               "        <param>\n          <type>int</type>\n          <declname>c</declname>\n        </param>\n"),
      std::string::npos)
      << out;
  // An argument list that exists but is empty stands for a macro with empty parentheses and gives
  // one empty param element. The macro below has no list and gives none.
  MemberDef *def0 = tagged("D", "()", MemberType_Define);
  def0->setArgumentList(new ArgumentList);
  EXPECT_NE(memberXml(def0, def0).find("        <param></param>\n"), std::string::npos);
  MemberDef *def1 = tagged("E", "", MemberType_Define);
  EXPECT_EQ(memberXml(def1, def1).find("<param"), std::string::npos);
}

TEST_F(XmlGenTest, EnumValuesAndGroupedIds)
{
  MemberDef *e = tagged("E", "", MemberType_Enumeration, "", "a1");
  MemberDef *v = tagged("V", "", MemberType_EnumValue, "", "a2");
  v->setInitializer("= 1");
  // This ties the value to the enumeration. From here on the value is written as part of it, with
  // its own id, and its index line follows that of the enumeration.
  e->insertEnumField(v);
  std::string index;
  std::string out = memberXml(e, e, &index);
  EXPECT_EQ(index, "    <member refid=\"classA_1a1\" kind=\"enum\"><name>E</name></member>\n"
                   "    <member refid=\"classA_1a2\" kind=\"enumvalue\"><name>V</name></member>\n");
  EXPECT_NE(out.find("        <enumvalue id=\"classA_1a2\" prot=\"public\">\n          <name>V</name>\n"
                     "          <initializer>= 1</initializer>\n"),
            std::string::npos)
      << out;
  // Asked for directly, an enumeration value writes neither a definition nor an index line.
  EXPECT_EQ(memberXml(v, v, &index), "");
  EXPECT_EQ(index, "");

  GroupDef *gd = own(new GroupDef("g.h", 1, "grp", "Group"));
  MemberDef *gm = tagged("g");
  gm->setGroupDef(gd, Grouping::GROUPING_INGROUP, "g.h", 1, FALSE);
  out = memberXml(gm, gd, &index);
  std::string groupId = str(gd->getOutputFileBase() + "_1" + gm->anchor());
  std::string ownId = str(gm->getOutputFileBase() + "_1" + gm->anchor());
  // The two ids must differ, or the checks after this could not tell which of them was written.
  ASSERT_NE(groupId, ownId);
  // Written for its group, the definition takes the group's file as the base of its id, while the
  // index line still refers to the member under its own id.
  EXPECT_NE(out.find("<memberdef kind=\"function\" id=\"" + groupId + "\""), std::string::npos) << out;
  EXPECT_NE(index.find("refid=\"" + ownId + "\""), std::string::npos) << index;
  // In any other compound the member keeps its own id.
  EXPECT_NE(memberXml(gm, gm).find("id=\"" + ownId + "\""), std::string::npos);
}

TEST_F(XmlGenTest, SectionsOnlyHoldWrittenMembers)
{
  MemberList ml(MemberListType_pubMethods);
  // The list holds only this value at first, and a value writes nothing by itself, so the whole
  // section has to vanish, header included. The function is appended after that check.
  MemberDef *v = tagged("V", "", MemberType_EnumValue);
  ml.append(v);
  MemberDef *f = tagged("f");
  auto section = [&](const char *kind) {
    return written([&](FTextStream &t) {
      QGString ibuf;
      FTextStream ti(&ibuf);
      generateXMLSection(f, ti, t, &ml, kind, "H&", 0);
    });
  };
  EXPECT_EQ(section("public-func"), "");
  ml.append(f);
  std::string out = section("public-func");
  // Only the part in front of the first member is compared; the header text is escaped.
  EXPECT_EQ(out.substr(0, out.find("<memberdef")),
            "      <sectiondef kind=\"public-func\">\n      <header>H&amp;</header>\n      ");
  EXPECT_EQ(std::string(xmlSectionKind(MemberListType_priTypes)), "private-type");
  EXPECT_EQ(std::string(xmlSectionKind(MemberListType_decSignalMembers)), "signal");
  // A list without a section kind gives a null pointer. The comparison is therefore made on the
  // pointer, as a string could not be built from it.
  EXPECT_EQ(xmlSectionKind(MemberListType_decEnumValMembers), nullptr);
}

// ---------------------------------------------------------------------------
// Every result is well-formed

TEST_F(XmlGenTest, FuzzedTextsAndSourcesGiveWellFormedXml)
{
  // Opening and closing parts are mostly separate pieces, so random sequences leave elements open,
  // close them twice or nest them wrongly. Others bring bare markup characters, a control
  // character and a cut UTF-8 sequence.
  static const char *const pieces[] = {
      "word ",
      "<b>",
      "</b>",
      "\\note ",
      "\\param x ",
      "&amp;",
      "&Auml;",
      "<a href=\"q&r\">",
      "</a>",
      "\\code\nint\tx;\f\n\\endcode\n",
      "\n\n",
      "<table><tr><td>",
      "</td></tr></table>",
      "\\li ",
      "- ",
      "<",
      ">",
      "&",
      "\"",
      "'",
      "\x01",
      "\xc3\xa4",
      "\xe2",
      "\\verbatim <&> \\endverbatim ",
      "\\f$a<b\\f$",
      "<pre> a  b </pre>",
      "\\section s T&\n",
      "<img src=\"x&y.png\">",
      "\\anchor a&b ",
      "`c<`",
      "@",
  };
  // The fixed seed makes every run try the same texts, so a failure can be repeated. The remainder
  // is taken directly from the generator, whose sequence the standard fixes, unlike that of the
  // library's distributions. Adding a piece changes the sequence.
  std::mt19937 rng(7);
  int checked = 0;
  for (int round = 0; round < 200; round++)
  {
    std::string text;
    int n = 1 + (int)(rng() % 12);
    for (int i = 0; i < n; i++) text += pieces[rng() % (sizeof(pieces) / sizeof(pieces[0]))];
    // Broken input can produce many warnings. They are captured and thrown away, and the capture
    // is ended again within the same round, before the next one begins.
    testing::internal::CaptureStderr();
    std::string doc = docBlock(text.c_str());
    testing::internal::GetCapturedStderr();
    // The extra root element is needed because a documentation block may consist of several
    // elements or none.
    EXPECT_TRUE(wellFormed("<r>" + asciiOnly(doc) + "</r>")) << text << "\n=> " << doc;
    std::string bytes;
    // The values run from 1 to 255. Zero is left out because the text is passed as a C string and
    // would end there.
    for (int i = 0; i < n * 4; i++) bytes += (char)(1 + rng() % 255);
    std::string code = written([&](FTextStream &t) {
      XMLCodeGenerator g(t);
      g.startCodeLine(TRUE);
      g.codify(bytes.c_str());
      // The line was opened but not ended, so finish has to supply the closing tags; without them
      // the result could not be well-formed.
      g.finish();
    });
    EXPECT_TRUE(wellFormed("<r>" + asciiOnly(code) + "</r>")) << code;
    checked++;
  }
  EXPECT_EQ(checked, 200);
}
