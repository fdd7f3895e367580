/*
 * Checks the XML reader together with its namespace table, attribute list and input source.
 * Recorder takes all handler roles and writes each callback as one line into a single log, which
 * the tests compare as errors or as events. parseText feeds it text, while fromBytes sends raw
 * bytes through the decoding of the input source. The last tests check that self-referring, very
 * deep, very large and randomly damaged documents still come to an end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "qbuffer.h"
#include "qfile.h"
#include "qtextstream.h"
#include "qtools/utf16units.h"
#include "qxml.h"
#include "testsupport/mutate.h"
#include "testsupport/tempdir.h"
#include "warncapture.h"

namespace
{
// This feature is on by default; with it off, text made up of whitespace alone is not reported.
const char *const kWhitespaceFeature = "http://lumenta.org/xml/features/report-whitespace-only-CharData";

// A string as UTF-8, a null string as "~" so that null and empty differ.
std::string txt(const QString &s) { return s.isNull() ? "~" : std::string(s.utf8().data() ? s.utf8().data() : ""); }

// Logs every event as one line; fatal errors with their 1-based position.
class Recorder : public QXmlDefaultHandler
{
public:
  // One log for all handler roles, so the order between, say, a comment and a start tag can be
  // checked too.
  std::vector<std::string> log;
  // Set before startDocument by setDocumentLocator. It must be set before startElement runs with
  // withPositions on.
  QXmlLocator *locator = 0;
  bool withPositions = false; // log the locator's position at start tags
  int refuseStartElement = 0; // refuse the n-th start tag (1-based)
  bool refuseStartDocument = false;
  bool refuseSkipped = false;
  // Start tags seen so far, compared with refuseStartElement. It is not reset between parses, so a
  // Recorder serves one document.
  int starts = 0;

  // Picks the lines that begin with "fatalError", in the order they came: the innermost level
  // first, the outermost last.
  std::vector<std::string> errors() const
  {
    std::vector<std::string> v;
    for (const std::string &l : log)
      if (l.rfind("fatalError", 0) == 0) v.push_back(l);
    return v;
  }
  // Drops the errors and the three lines that frame a document, so that expected lists hold just
  // what the document itself causes. Tests that care about the frame read log directly.
  std::vector<std::string> events() const
  {
    std::vector<std::string> v;
    for (const std::string &l : log)
      if (l.rfind("fatalError", 0) != 0 && l != "locator" && l != "startDocument" && l != "endDocument") v.push_back(l);
    return v;
  }

  void setDocumentLocator(QXmlLocator *l) override
  {
    locator = l;
    log.push_back("locator");
  }
  bool startDocument() override
  {
    // Logged before the answer is given, so a refused event still shows in the log. skippedEntity
    // and startElement do the same.
    log.push_back("startDocument");
    return !refuseStartDocument;
  }
  bool endDocument() override
  {
    log.push_back("endDocument");
    return true;
  }
  bool startPrefixMapping(const QString &p, const QString &u) override
  {
    log.push_back("startPrefixMapping(" + txt(p) + "|" + txt(u) + ")");
    return true;
  }
  bool endPrefixMapping(const QString &p) override
  {
    log.push_back("endPrefixMapping(" + txt(p) + ")");
    return true;
  }
  bool startElement(const QString &u, const QString &l, const QString &q, const QXmlAttributes &a) override
  {
    // The order is namespace uri, local name, name as written. With <p:e xmlns:p='u'> this gives
    // startElement(u|e|p:e); an element without a namespace has "~" as its uri.
    std::string s = "startElement(" + txt(u) + "|" + txt(l) + "|" + txt(q) + ")";
    // Each attribute adds its written name, then uri and local name in brackets, then the value:
    // p:x='1' with p bound to u becomes " p:x[u|x]=1".
    for (int i = 0; i < a.length(); i++)
      s += " " + txt(a.qName(i)) + "[" + txt(a.uri(i)) + "|" + txt(a.localName(i)) + "]=" + txt(a.value(i));
    // Asks the locator during the callback, as it follows the reader and would give a later
    // position afterwards.
    if (withPositions)
      s += " @" + std::to_string(locator->lineNumber()) + ":" + std::to_string(locator->columnNumber());
    log.push_back(s);
    // Counts first and then compares: with refuseStartElement 2 the first tag gives 1 and is
    // accepted, the second gives 2 and is refused. The default 0 never matches, since the count is
    // at least 1 here.
    return ++starts != refuseStartElement;
  }
  bool endElement(const QString &u, const QString &l, const QString &q) override
  {
    log.push_back("endElement(" + txt(u) + "|" + txt(l) + "|" + txt(q) + ")");
    return true;
  }
  bool characters(const QString &ch) override
  {
    log.push_back("characters(" + txt(ch) + ")");
    return true;
  }
  bool processingInstruction(const QString &t, const QString &d) override
  {
    log.push_back("pi(" + txt(t) + "|" + txt(d) + ")");
    return true;
  }
  bool skippedEntity(const QString &n) override
  {
    log.push_back("skippedEntity(" + txt(n) + ")");
    return !refuseSkipped;
  }
  // The reader takes this text as the message of the first error when a callback has returned
  // false.
  QString errorString() override { return QString::fromLatin1("refused by test"); }
  bool fatalError(const QXmlParseException &e) override
  {
    log.push_back("fatalError(" + txt(e.message()) + "@" + std::to_string(e.lineNumber()) + ":" +
                  std::to_string(e.columnNumber()) + ")");
    // Accepting the error does not rescue the parse: the enclosing levels still report theirs and
    // parse() returns false.
    return true;
  }
  bool notationDecl(const QString &n, const QString &p, const QString &s) override
  {
    // A missing public or system id is null and logged as "~": a notation with just a public id
    // gives notationDecl(gif|image/gif|~).
    log.push_back("notationDecl(" + txt(n) + "|" + txt(p) + "|" + txt(s) + ")");
    return true;
  }
  bool unparsedEntityDecl(const QString &n, const QString &p, const QString &s, const QString &nn) override
  {
    log.push_back("unparsedEntityDecl(" + txt(n) + "|" + txt(p) + "|" + txt(s) + "|" + txt(nn) + ")");
    return true;
  }
  bool startDTD(const QString &n, const QString &p, const QString &s) override
  {
    log.push_back("startDTD(" + txt(n) + "|" + txt(p) + "|" + txt(s) + ")");
    return true;
  }
  bool endDTD() override
  {
    log.push_back("endDTD");
    return true;
  }
  bool startCDATA() override
  {
    log.push_back("startCDATA");
    return true;
  }
  bool endCDATA() override
  {
    log.push_back("endCDATA");
    return true;
  }
  bool comment(const QString &ch) override
  {
    log.push_back("comment(" + txt(ch) + ")");
    return true;
  }
  bool attributeDecl(const QString &e, const QString &a, const QString &t, const QString &d, const QString &v) override
  {
    // The expected logs hold the element and attribute names followed by three empty fields, as in
    // attributeDecl(a|b|||), whatever type or default the document declares.
    log.push_back("attributeDecl(" + txt(e) + "|" + txt(a) + "|" + txt(t) + "|" + txt(d) + "|" + txt(v) + ")");
    return true;
  }
  // General and parameter entities both arrive here; the name of a parameter entity starts with a
  // percent sign, which keeps p and %p apart.
  bool internalEntityDecl(const QString &n, const QString &v) override
  {
    log.push_back("internalEntityDecl(" + txt(n) + "|" + txt(v) + ")");
    return true;
  }
  bool externalEntityDecl(const QString &n, const QString &p, const QString &s) override
  {
    log.push_back("externalEntityDecl(" + txt(n) + "|" + txt(p) + "|" + txt(s) + ")");
    return true;
  }
};

// The reader is given plain pointers, so the Recorder has to outlive the parse. A reader used
// again needs a new call with the next Recorder before it parses.
void install(QXmlSimpleReader &r, Recorder &h)
{
  r.setContentHandler(&h);
  r.setErrorHandler(&h);
  r.setLexicalHandler(&h);
  r.setDeclHandler(&h);
  r.setDTDHandler(&h);
}

// Parses with a fresh reader unless one is passed in. Passing one lets a test switch features
// beforehand or see what an earlier document left behind.
bool parseText(const std::string &doc, Recorder &h, QXmlSimpleReader *reader = 0)
{
  QXmlSimpleReader own;
  QXmlSimpleReader &r = reader ? *reader : own;
  install(r, h);
  QXmlInputSource src;
  // The length is passed along with the bytes, so the text need not end at a zero byte.
  src.setData(QString::fromUtf8(doc.data(), static_cast<int>(doc.size())));
  return r.parse(src);
}

QString fromBytes(const std::string &bytes)
{
  QByteArray raw;
  // Makes a deep copy, so the buffer does not depend on the caller's string.
  raw.duplicate(bytes.data(), static_cast<uint>(bytes.size()));
  QBuffer buf(raw);
  buf.open(IO_ReadOnly);
  QTextStream ts(&buf);
  // The source reads and decodes the stream here, so the buffer must be open by now. The text is
  // returned as a string of its own and the local stream and buffer can go.
  QXmlInputSource src(ts);
  return src.data();
}

// Turns the expected text into a list of 16-bit units. Comparing units instead of printed text
// keeps marks such as 0xffff visible when a case fails.
std::vector<ushort> units(const std::u16string &s) { return std::vector<ushort>(s.begin(), s.end()); }
} // namespace

// One fatalError per production level, innermost first, all at one position.
TEST(QXmlReaderTest, ErrorsAreReportedPerLevelWithPosition)
{
  // Columns count from 1 and name the character at which the reader gave up. In "<a b>" the fifth
  // character is ">" where an equals sign was due, so each level reports 1:5. The end of the text
  // takes no column of its own: "<a>" fails at 1:3 and an empty document at 1:0.
  struct Case
  {
    const char *doc;
    // The list is compared whole, so a missing or an additional level fails the case. A bad
    // attribute in the root element gives three lines; one in a child gives five, as the child
    // element and the content around it report too. The same message can come twice in a row when
    // two levels share their wording, as with the prolog.
    std::vector<std::string> errors;
  } cases[] = {
      {"", {"fatalError(unexpected end of file@1:0)", "fatalError(error while parsing prolog@1:0)"}},
      {"<a b>",
       {"fatalError(unexpected character@1:5)", "fatalError(error while parsing attribute@1:5)",
        "fatalError(error while parsing main element@1:5)"}},
      {"<r><a b></a></r>",
       {"fatalError(unexpected character@1:8)", "fatalError(error while parsing attribute@1:8)",
        "fatalError(error while parsing element@1:8)", "fatalError(error while parsing content@1:8)",
        "fatalError(error while parsing main element@1:8)"}},
      // CR and LF each count a line.
      {"<a/>\r\nx", {"fatalError(unexpected character@3:1)", "fatalError(error while parsing misc@3:1)"}},
      {"<a></b>", {"fatalError(tag mismatch@1:7)", "fatalError(error while parsing main element@1:7)"}},
      {"<a>", {"fatalError(unexpected end of file@1:3)", "fatalError(error while parsing main element@1:3)"}},
      {"<abc",
       {"fatalError(unexpected end of file@1:4)", "fatalError(error while parsing name@1:4)",
        "fatalError(error while parsing main element@1:4)"}},
      {" <?xml version='1.0'?><a/>",
       {"fatalError(invalid name for processing instruction@1:7)", "fatalError(error while parsing prolog@1:7)",
        "fatalError(error while parsing prolog@1:7)"}},
      {"<?XmL version='1.0'?><a/>",
       {"fatalError(invalid name for processing instruction@1:6)", "fatalError(error while parsing prolog@1:6)",
        "fatalError(error while parsing prolog@1:6)"}},
      {"<?xml encoding='x'?><a/>",
       {"fatalError(version expected while reading the XML declaration@1:19)",
        "fatalError(error while parsing prolog@1:19)", "fatalError(error while parsing prolog@1:19)"}},
      {"<?xml version='1.0' standalone='Yes'?><a/>",
       {"fatalError(wrong value for standalone declaration@1:37)", "fatalError(error while parsing prolog@1:37)",
        "fatalError(error while parsing prolog@1:37)"}},
      {"<?xml version='1.0' standalone='no' encoding='x'?><a/>",
       {"fatalError(unexpected character@1:37)", "fatalError(error while parsing prolog@1:37)",
        "fatalError(error while parsing prolog@1:37)"}},
      {"<a/><!DOCTYPE a>",
       {"fatalError(error while parsing comment@1:7)", "fatalError(error while parsing comment@1:7)",
        "fatalError(error while parsing misc@1:7)"}},
      {"<!-- a -- b --><a/>",
       {"fatalError(error while parsing comment@1:10)", "fatalError(error while parsing prolog@1:10)",
        "fatalError(error while parsing prolog@1:10)"}},
      {"<a>]]></a>",
       {"fatalError(error while parsing content@1:6)", "fatalError(error while parsing content@1:6)",
        "fatalError(error while parsing main element@1:6)"}},
      {"<a><![CDATX[x]]></a>",
       {"fatalError(unexpected character@1:11)", "fatalError(expected the header for a cdata section@1:11)",
        "fatalError(error while parsing content@1:11)", "fatalError(error while parsing main element@1:11)"}},
      {"<a x='<'/>",
       {"fatalError(unexpected character@1:7)", "fatalError(error while parsing attribute value declaration@1:7)",
        "fatalError(error while parsing attribute@1:7)", "fatalError(error while parsing main element@1:7)"}},
      {"<a>&#X41;</a>",
       {"fatalError(error while parsing reference@1:6)", "fatalError(error while parsing reference@1:6)",
        "fatalError(error while parsing content@1:6)", "fatalError(error while parsing main element@1:6)"}},
      {"<a>&;</a>",
       {"fatalError(error while parsing reference@1:5)", "fatalError(error while parsing reference@1:5)",
        "fatalError(error while parsing content@1:5)", "fatalError(error while parsing main element@1:5)"}},
      {"<a>& </a>",
       {"fatalError(letter is expected@1:5)", "fatalError(error while parsing reference@1:5)",
        "fatalError(error while parsing reference@1:5)", "fatalError(error while parsing content@1:5)",
        "fatalError(error while parsing main element@1:5)"}},
      {"<!DOCTYPE a PUBLIC 'p'><a/>",
       {"fatalError(unexpected character@1:23)", "fatalError(error while parsing document type definition@1:23)",
        "fatalError(error while parsing prolog@1:23)", "fatalError(error while parsing prolog@1:23)"}},
      {"<!DOCTYPE[]><a/>",
       {"fatalError(error while parsing document type definition@1:10)", "fatalError(error while parsing prolog@1:10)",
        "fatalError(error while parsing prolog@1:10)"}},
      {"<!DOCTYPE a [<!X>]><a/>",
       {"fatalError(letter is expected@1:16)", "fatalError(error while parsing document type definition@1:16)",
        "fatalError(error while parsing prolog@1:16)", "fatalError(error while parsing prolog@1:16)"}},
      {"<!DOCTYPE a [<!ENTITY e 'x",
       {"fatalError(unexpected end of file@1:26)", "fatalError(error while parsing entity value declaration@1:26)",
        "fatalError(error while parsing entity declaration@1:26)",
        "fatalError(error while parsing document type definition@1:26)", "fatalError(error while parsing prolog@1:26)",
        "fatalError(error while parsing prolog@1:26)"}},
      {"<!DOCTYPE a [<!ELEMENT a (#PCDATA|b)>]><a/>",
       {"fatalError(unexpected character@1:37)", "fatalError(error while parsing element declaration@1:37)",
        "fatalError(error while parsing document type definition@1:37)", "fatalError(error while parsing prolog@1:37)",
        "fatalError(error while parsing prolog@1:37)"}},
      {"<!DOCTYPE a [<!ATTLIST a b CDATA #FIXED>]><a/>",
       {"fatalError(letter is expected@1:40)", "fatalError(error while parsing attribute list declaration@1:40)",
        "fatalError(error while parsing document type definition@1:40)", "fatalError(error while parsing prolog@1:40)",
        "fatalError(error while parsing prolog@1:40)"}},
      {"<!DOCTYPE a [<!ATTLIST a b ENTITIEZ #IMPLIED>]><a/>",
       {"fatalError(unexpected character@1:35)", "fatalError(unexpected character@1:35)",
        "fatalError(error while parsing attribute type declaration@1:35)",
        "fatalError(error while parsing attribute list declaration@1:35)",
        "fatalError(error while parsing document type definition@1:35)", "fatalError(error while parsing prolog@1:35)",
        "fatalError(error while parsing prolog@1:35)"}},
      {"<!DOCTYPE a [<!ENTITY %p 'x'>]><a/>",
       {"fatalError(letter is expected@1:24)", "fatalError(error while parsing entity declaration@1:24)",
        "fatalError(error while parsing document type definition@1:24)", "fatalError(error while parsing prolog@1:24)",
        "fatalError(error while parsing prolog@1:24)"}},
      {"<!DOCTYPE a [<!ENTITY e SYSTEM 'i' NDATA g>]><a x='&e;'/>",
       {"fatalError(unparsed entity reference in wrong context@1:54)", "fatalError(error while parsing reference@1:54)",
        "fatalError(error while parsing attribute value declaration@1:54)",
        "fatalError(error while parsing attribute@1:54)", "fatalError(error while parsing main element@1:54)"}},
      {"<!DOCTYPE a [<!ENTITY e SYSTEM 'e.xml'>]><a x='&e;'/>",
       {"fatalError(external parsed general entity reference not allowed in attribute value@1:50)",
        "fatalError(error while parsing reference@1:50)",
        "fatalError(error while parsing attribute value declaration@1:50)",
        "fatalError(error while parsing attribute@1:50)", "fatalError(error while parsing main element@1:50)"}},
  };
  // A reference is judged at its semicolon: in <a x='&e;'/> after the 41 characters of the
  // document type, the ampersand is character 48 and the error for the external entity stands at
  // 50.
  for (const Case &c : cases)
  {
    Recorder h;
    EXPECT_FALSE(parseText(c.doc, h)) << c.doc;
    EXPECT_EQ(h.errors(), c.errors) << c.doc;
  }
}

TEST(QXmlReaderTest, EventsInOrder)
{
  // Character references in an entity value are resolved when it is declared, general references
  // when it is used. So the value v&#65;&amp; is logged as vA&amp; and arrives in the content as
  // "vA&". Quotes brought in by a parameter entity are stored as &quot; and come out as plain
  // quotes in the content.
  struct Case
  {
    const char *doc;
    // Inside a line "~" is null and nothing between two bars is empty. An unprefixed attribute has
    // an empty uri, as in y[|y]=2, while an element outside any namespace has a null one.
    std::vector<std::string> events;
  } cases[] = {
      {"<a/>", {"startElement(~|a|a)", "endElement(~|a|a)"}},
      {"<a>x<b>y</b>z</a>",
       {"startElement(~|a|a)", "characters(x)", "startElement(~|b|b)", "characters(y)", "endElement(~|b|b)",
        "characters(z)", "endElement(~|a|a)"}},
      // Namespace declarations are announced, not listed among the attributes.
      {"<p:e xmlns:p='u' p:x='1' y='2'><p:f/></p:e>",
       {"startPrefixMapping(p|u)", "startElement(u|e|p:e) p:x[u|x]=1 y[|y]=2", "startElement(u|f|p:f)",
        "endElement(u|f|p:f)", "endElement(u|e|p:e)", "endPrefixMapping(p)"}},
      {"<e xmlns='u' a='1'><f/></e>",
       {"startPrefixMapping(|u)", "startElement(u|e|e) a[|a]=1", "startElement(u|f|f)", "endElement(u|f|f)",
        "endElement(u|e|e)"}},
      // References join the text around them into one call.
      {"<a>x&#65;&#x41;&#x0041;&lt;y&gt;&amp;&apos;&quot;</a>",
       {"startElement(~|a|a)", "characters(xAAA<y>&'\")", "endElement(~|a|a)"}},
      // Characters beyond 16 bits arrive whole (as a surrogate pair).
      {"<a>&#x1F600;&#128512;</a>",
       {"startElement(~|a|a)", "characters(\xF0\x9F\x98\x80\xF0\x9F\x98\x80)", "endElement(~|a|a)"}},
      {"<a>\n  <b/>\n</a>",
       {"startElement(~|a|a)", "characters(\n  )", "startElement(~|b|b)", "endElement(~|b|b)", "characters(\n)",
        "endElement(~|a|a)"}},
      {"<?xml version='1.0' encoding='UTF-8' standalone='yes'?><a/>",
       {"pi(xml|version = '1.0' encoding = 'UTF-8' standalone = 'yes')", "startElement(~|a|a)", "endElement(~|a|a)"}},
      {"<?pi   a?b?"
       "?><!-- a-b --><a/><!--c-->",
       {"pi(pi|a?b?)", "comment( a-b )", "startElement(~|a|a)", "endElement(~|a|a)", "comment(c)"}},
      {"<a><![CDATA[a]b]]><![CDATA[a]]b]]><![CDATA[x]]]><![CDATA[]]></a>",
       {"startElement(~|a|a)", "startCDATA", "characters(a]b)", "endCDATA", "startCDATA", "characters(a]]b)",
        "endCDATA", "startCDATA", "characters(x])", "endCDATA", "startCDATA", "characters()", "endCDATA",
        "endElement(~|a|a)"}},
      {"<a x = \"'&quot;\" y='\"'/>", {"startElement(~|a|a) x[|x]='\" y[|y]=\"", "endElement(~|a|a)"}},
      {"<!DOCTYPE a PUBLIC 'pub' \"sys\"><a/>",
       {"startDTD(a|~|~)", "endDTD", "startElement(~|a|a)", "endElement(~|a|a)"}},
      {"<!DOCTYPE a [<!ATTLIST a b CDATA #IMPLIED c (x|y) 'x' d ID #FIXED 'v' e IDREFS #REQUIRED "
       "f NOTATION (p|q) #IMPLIED g NMTOKENS #IMPLIED>]><a/>",
       {"startDTD(a|~|~)", "attributeDecl(a|b|||)", "attributeDecl(a|c|||)", "attributeDecl(a|d|||)",
        "attributeDecl(a|e|||)", "attributeDecl(a|f|||)", "attributeDecl(a|g|||)", "endDTD", "startElement(~|a|a)",
        "endElement(~|a|a)"}},
      {"<!DOCTYPE a [<!ELEMENT a EMPTY><!ELEMENT b ANY><!ELEMENT c (#PCDATA)><!ELEMENT d (#PCDATA)*>"
       "<!ELEMENT e (#PCDATA|b|c)*><!ELEMENT f ((b|c)+,d?)*><?p d?><!--k-->]><a/>",
       {"startDTD(a|~|~)", "pi(p|d)", "comment(k)", "endDTD", "startElement(~|a|a)", "endElement(~|a|a)"}},
      {"<!DOCTYPE a [<!ENTITY e 'x<b/>y'>]><a>&e;</a>",
       {"startDTD(a|~|~)", "internalEntityDecl(e|x<b/>y)", "endDTD", "startElement(~|a|a)", "characters(x)",
        "startElement(~|b|b)", "endElement(~|b|b)", "characters(y)", "endElement(~|a|a)"}},
      {"<!DOCTYPE a [<!ENTITY q '\"'>]><a x=\"&q;\">&u;</a>",
       {"startDTD(a|~|~)", "internalEntityDecl(q|\")", "endDTD", "startElement(~|a|a) x[|x]=\"", "skippedEntity(u)",
        "endElement(~|a|a)"}},
      {"<!DOCTYPE a [<!ENTITY e SYSTEM 'e.xml'><!ENTITY f PUBLIC 'pub' 'f.xml'>"
       "<!ENTITY g SYSTEM 'img.gif' NDATA gif><!NOTATION gif PUBLIC 'image/gif'><!NOTATION n>]><a>&e;</a>",
       {"startDTD(a|~|~)", "externalEntityDecl(e|~|e.xml)", "externalEntityDecl(f|pub|f.xml)",
        "unparsedEntityDecl(g|~|img.gif|gif)", "notationDecl(gif|image/gif|~)", "endDTD", "startElement(~|a|a)",
        "skippedEntity(e)", "endElement(~|a|a)"}},
      // Parameter entities: read in place in the subset, quotes kept inside
      // entity values, undeclared ones skipped, redeclarations ignored.
      {"<!DOCTYPE a [<!ENTITY % p '<!ENTITY e \"v&#65;&amp;\">'><!ENTITY % p 'no'>%p;%q;"
       "<!ENTITY % r 'say \"hi\"'><!ENTITY f \"%r;\"><!ENTITY p 'general'>]><a>&e;|&f;</a>",
       {"startDTD(a|~|~)", "internalEntityDecl(%p|<!ENTITY e \"vA&amp;\">)", "internalEntityDecl(e|vA&amp;)",
        "skippedEntity(%q)", "internalEntityDecl(%r|say \"hi\")", "internalEntityDecl(f|say &quot;hi&quot;)", "endDTD",
        "startElement(~|a|a)", "characters(vA&|say \"hi\")", "endElement(~|a|a)"}},
  };
  for (const Case &c : cases)
  {
    Recorder h;
    EXPECT_TRUE(parseText(c.doc, h)) << c.doc;
    EXPECT_EQ(h.events(), c.events) << c.doc;
    // Checked apart, because events() leaves the errors out. The message looks at the first error
    // just when there is one.
    EXPECT_TRUE(h.errors().empty()) << c.doc << ": " << (h.errors().empty() ? "" : h.errors()[0]);
  }
}

TEST(QXmlReaderTest, DocumentEventsAndLocator)
{
  Recorder h;
  h.withPositions = true;
  ASSERT_TRUE(parseText("<a>\n <b/></a>", h));
  // Compares the full log, which also fixes the frame: the locator comes before startDocument, and
  // endDocument is last.
  EXPECT_EQ(h.log, (std::vector<std::string>{"locator", "startDocument", "startElement(~|a|a) @1:3", "characters(\n )",
                                             "startElement(~|b|b) @2:4", "endElement(~|b|b)", "endElement(~|a|a)",
                                             "endDocument"}));
}

TEST(QXmlReaderTest, RefusedEventsStopTheParse)
{
  {
    Recorder h;
    // The second start tag is <b/>. Its slash is character 6 of the line, which gives the 1:6
    // below.
    h.refuseStartElement = 2;
    EXPECT_FALSE(parseText("<a><b/></a>", h));
    std::vector<std::string> e = h.errors();
    // Stops the test here when nothing was reported, as front() and back() need at least one
    // element.
    ASSERT_FALSE(e.empty());
    // The handler's own text comes first, then the usual chain of levels up to the main element.
    EXPECT_EQ(e.front(), "fatalError(refused by test@1:6)");
    EXPECT_EQ(e.back(), "fatalError(error while parsing main element@1:6)");
  }
  {
    Recorder h;
    h.refuseStartDocument = true;
    EXPECT_FALSE(parseText("<a/>", h));
    // A refusal this early yields one line, with no chain of levels behind it. The position is 1:1
    // because the first character has already been read.
    EXPECT_EQ(h.errors(), (std::vector<std::string>{"fatalError(refused by test@1:1)"}));
  }
  {
    Recorder h;
    h.refuseSkipped = true;
    EXPECT_FALSE(parseText("<a>&u;</a>", h));
    ASSERT_FALSE(h.errors().empty());
    // The skipped entity is reported once its semicolon, character 6, has been read.
    EXPECT_EQ(h.errors().front(), "fatalError(refused by test@1:6)");
  }
  // The default handler accepts everything.
  QXmlDefaultHandler def;
  QXmlSimpleReader r;
  r.setContentHandler(&def);
  r.setErrorHandler(&def);
  QXmlInputSource src;
  src.setData(QString::fromLatin1("<!DOCTYPE a [<!ENTITY e 'x'>]><a b='1'>&e;&u;</a>"));
  EXPECT_TRUE(r.parse(src));
  // The text a handler gives when it refuses without an errorString of its own.
  EXPECT_EQ(txt(def.errorString()), "error triggered by consumer");
  // resolveEntity takes this pointer by reference. The default accepts the call and sets the
  // pointer to null; src itself is left alone.
  QXmlInputSource *res = &src;
  EXPECT_TRUE(def.resolveEntity(QString(), QString(), res));
  EXPECT_EQ(res, nullptr);
}

TEST(QXmlReaderTest, FeaturesAndWhitespace)
{
  QXmlSimpleReader r;
  bool ok = false;
  EXPECT_TRUE(r.feature(QString::fromLatin1("http://xml.org/sax/features/namespaces"), &ok));
  EXPECT_TRUE(ok);
  EXPECT_FALSE(r.feature(QString::fromLatin1("http://xml.org/sax/features/namespace-prefixes")));
  EXPECT_TRUE(r.feature(QString::fromLatin1(kWhitespaceFeature)));
  {
    WarnCapture w;
    // A false result alone does not tell a feature that is off from an unknown one; ok does. It
    // was true from the call above, so this also shows that it is written on failure.
    EXPECT_FALSE(r.feature(QString::fromLatin1("x:y"), &ok));
    EXPECT_FALSE(ok);
    // hasFeature asks without a warning, so the single message below comes from feature().
    EXPECT_FALSE(r.hasFeature(QString::fromLatin1("x:y")));
    EXPECT_EQ(WarnCapture::messages(), (std::vector<std::string>{"Unknown feature x:y"}));
  }

  r.setFeature(QString::fromLatin1(kWhitespaceFeature), false);
  Recorder h;
  // The line break and blanks before <b/> are dropped, while " t " keeps its outer blanks, because
  // that run is not whitespace alone.
  EXPECT_TRUE(parseText("<a>\n  <b/> t </a>", h, &r));
  EXPECT_EQ(h.events(), (std::vector<std::string>{"startElement(~|a|a)", "startElement(~|b|b)", "endElement(~|b|b)",
                                                  "characters( t )", "endElement(~|a|a)"}));

  // Without namespace processing every attribute is listed as written.
  QXmlSimpleReader plain;
  // With namespaces off there is no prefix mapping event, xmlns:p is an ordinary attribute, and
  // uri and local name arrive empty, not null.
  plain.setFeature(QString::fromLatin1("http://xml.org/sax/features/namespaces"), false);
  Recorder h2;
  EXPECT_TRUE(parseText("<p:e xmlns:p='u' a='1'/>", h2, &plain));
  EXPECT_EQ(h2.events(), (std::vector<std::string>{"startElement(||p:e) xmlns:p[|]=u a[|]=1", "endElement(||p:e)"}));
}

TEST(QXmlReaderTest, ReaderIsReusableAfterAFailure)
{
  QXmlSimpleReader r;
  Recorder bad;
  // Ends with two elements open and p bound to u, so there is state of each kind that could leak
  // into the next parse.
  EXPECT_FALSE(parseText("<a xmlns:p='u'><b>", bad, &r));
  Recorder good;
  // An undeclared prefix is no error here: the uri is null and the local name is still split off
  // as "a".
  EXPECT_TRUE(parseText("<p:a/>", good, &r));
  // The failed document's binding of p is gone.
  EXPECT_EQ(good.events(), (std::vector<std::string>{"startElement(~|a|p:a)", "endElement(~|a|p:a)"}));
  // A parse that stopped on a line end does not shift the next one's lines.
  Recorder atLineEnd;
  EXPECT_FALSE(parseText("<!-\n", atLineEnd, &r));
  EXPECT_EQ(atLineEnd.errors().front(), "fatalError(error while parsing comment@1:4)");
  Recorder next;
  EXPECT_FALSE(parseText("x", next, &r));
  // A line step left over from the parse before would make this 2:1.
  EXPECT_EQ(next.errors().front(), "fatalError(error while parsing element@1:1)");
}

// Entities that refer to themselves, directly or through parameter
// entities, and deep nesting end in a fatal error instead of a hang or a
// stack overflow.
TEST(QXmlReaderTest, ExpansionAndNestingAreBounded)
{
  // Cut off before the position, which is not part of the check; the comparison below is by
  // prefix.
  const std::string limit = "fatalError(entity expansion limit exceeded";
  // The first two cases loop directly and through a second entity. In the third, &#37; is a
  // percent sign, so p gets the text "%p;" as its value and refers to itself when it is used. The
  // last one has no loop but grows eightfold per level: e0 has 16 characters, so e7 would have 16
  // * 8^7 = 33554432.
  struct Case
  {
    std::string doc;
    std::string firstError;
  } cases[] = {
      {"<!DOCTYPE a [<!ENTITY e '&e;'>]><a>&e;</a>", limit},
      {"<!DOCTYPE a [<!ENTITY e '&f;'><!ENTITY f '&e;'>]><a x='&e;'/>", limit},
      {"<!DOCTYPE a [<!ENTITY % p '&#37;p;'>%p;]><a/>", limit},
      {"<!DOCTYPE a [<!ENTITY e0 'xxxxxxxxxxxxxxxx'><!ENTITY e1 '&e0;&e0;&e0;&e0;&e0;&e0;&e0;&e0;'>"
       "<!ENTITY e2 '&e1;&e1;&e1;&e1;&e1;&e1;&e1;&e1;'><!ENTITY e3 '&e2;&e2;&e2;&e2;&e2;&e2;&e2;&e2;'>"
       "<!ENTITY e4 '&e3;&e3;&e3;&e3;&e3;&e3;&e3;&e3;'><!ENTITY e5 '&e4;&e4;&e4;&e4;&e4;&e4;&e4;&e4;'>"
       "<!ENTITY e6 '&e5;&e5;&e5;&e5;&e5;&e5;&e5;&e5;'><!ENTITY e7 '&e6;&e6;&e6;&e6;&e6;&e6;&e6;&e6;'>]>"
       "<a>&e7;</a>",
       limit},
  };
  for (const Case &c : cases)
  {
    Recorder h;
    EXPECT_FALSE(parseText(c.doc, h)) << c.doc;
    // Needed before front() below, which must not be called on an empty list.
    ASSERT_FALSE(h.errors().empty()) << c.doc;
    EXPECT_EQ(h.errors().front().rfind(c.firstError, 0), 0u) << h.errors().front();
  }

  // Builds properly closed elements, so depth is the one thing that can fail: 2 gives
  // <a><a></a></a>.
  auto nested = [](int depth) {
    std::string s;
    for (int i = 0; i < depth; i++) s += "<a>";
    for (int i = 0; i < depth; i++) s += "</a>";
    return s;
  };
  Recorder ok;
  // The limit itself is still allowed; an element at exactly this depth parses.
  EXPECT_TRUE(parseText(nested(QXmlSimpleReader::maxNestingDepth), ok));
  Recorder deep;
  EXPECT_FALSE(parseText(nested(100000), deep));
  ASSERT_FALSE(deep.errors().empty());
  EXPECT_EQ(deep.errors().front().rfind("fatalError(elements nested too deeply", 0), 0u);
  // Groups in a content model nest as well. 5000 brackets must run into the same kind of limit and
  // give the same message as elements do.
  std::string groups = "<!DOCTYPE a [<!ELEMENT a " + std::string(5000, '(') + "b" + std::string(5000, ')') + ">]><a/>";
  Recorder g;
  EXPECT_FALSE(parseText(groups, g));
  ASSERT_FALSE(g.errors().empty());
  EXPECT_EQ(g.errors().front().rfind("fatalError(elements nested too deeply", 0), 0u);
}

// Pending entity text is read by index: a large entity costs linear time.
TEST(QXmlReaderTest, LargeEntityExpandsInOneRun)
{
  // 1048576 characters, referred to twice, so the content grows to 2097152.
  const size_t n = 1 << 20;
  std::string doc = "<!DOCTYPE a [<!ENTITY big '" + std::string(n, 'x') + "'>]><a>&big;&big;</a>";
  Recorder h;
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(parseText(doc, h));
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::vector<std::string> ev = h.events();
  // The six are startDTD, internalEntityDecl, endDTD, startElement, characters and endElement,
  // which puts the text at index 4. Handing the text over in pieces would change the count.
  ASSERT_EQ(ev.size(), 6u);
  // 12 characters for the wording around the text plus both copies: 2097164.
  EXPECT_EQ(ev[4].size(), std::string("characters()").size() + 2 * n);
  // A loose bound that leaves room for slow machines; time growing with the square of the size is
  // what it guards against.
  EXPECT_LT(secs, 20.0);
}

TEST(QXmlReaderTest, CharacterClasses)
{
  struct Probe : QXmlSimpleReader
  {
  } r;
  for (char ch : std::string(".-_:aZ9")) EXPECT_TRUE(r.is_NameChar(QChar(ch))) << ch;
  EXPECT_FALSE(r.is_NameChar(QChar(' ')));
  // A digit or a full stop may stand inside a name, as the loop above shows, but not at its start.
  EXPECT_FALSE(r.is_NameBeginning(QChar('9')));
  EXPECT_FALSE(r.is_NameBeginning(QChar('.')));
  EXPECT_TRUE(r.is_NameBeginning(QChar('_')));
  EXPECT_TRUE(r.is_S(QChar('\r')));
  // The low byte of 0x0120 is 0x20, the blank. A test that looked at one byte alone would take
  // this letter for whitespace.
  EXPECT_FALSE(r.is_S(QChar(static_cast<ushort>(0x0120))));
}

TEST(QXmlReaderTest, LongNamesComeBackWhole)
{
  // Used for the element and for its attribute, and expected back in full both as the written name
  // and as the local name.
  std::string longName(300, 'n');
  Recorder h;
  ASSERT_TRUE(parseText("<" + longName + " " + longName + "='v'/>", h));
  EXPECT_EQ(h.events().front(),
            "startElement(~|" + longName + "|" + longName + ") " + longName + "[|" + longName + "]=v");
}

TEST(QXmlNamespaceSupportTest, ScopesAndNames)
{
  QXmlNamespaceSupport ns;
  // A new table already knows the prefix xml and nothing else, hence the count of 1.
  EXPECT_EQ(txt(ns.uri(QString::fromLatin1("xml"))), "http://www.w3.org/XML/1998/namespace");
  EXPECT_EQ(ns.prefixes().count(), 1u);
  EXPECT_TRUE(ns.uri(QString::fromLatin1("p")).isNull());
  ns.popContext(); // on an empty stack: nothing happens
  EXPECT_EQ(ns.prefixes().count(), 1u);

  // A null prefix sets the default namespace.
  ns.setPrefix(QString(), QString::fromLatin1("u"));
  QString uri, local;
  // With false the name is an element's and takes the default namespace u.
  ns.processName(QString::fromLatin1("e"), false, uri, local);
  EXPECT_EQ(txt(uri) + "|" + txt(local), "u|e");
  // With true it is an attribute's, and an unprefixed attribute does not take the default: its uri
  // is empty. The undeclared prefix z below gives a null uri instead.
  ns.processName(QString::fromLatin1("a"), true, uri, local);
  EXPECT_EQ(txt(uri) + "|" + txt(local), "|a");
  ns.processName(QString::fromLatin1("z:a"), true, uri, local);
  EXPECT_EQ(txt(uri) + "|" + txt(local), "~|a");

  ns.setPrefix(QString::fromLatin1("keep"), QString::fromLatin1("k"));
  // Saves the bindings made so far. What is set from here on, including the second value for p,
  // goes away with popContext, while "keep" was bound before and survives.
  ns.pushContext();
  ns.setPrefix(QString::fromLatin1("p"), QString::fromLatin1("u1"));
  ns.setPrefix(QString::fromLatin1("p"), QString::fromLatin1("u2"));
  EXPECT_EQ(txt(ns.uri(QString::fromLatin1("p"))), "u2");
  ns.popContext();
  EXPECT_TRUE(ns.uri(QString::fromLatin1("p")).isNull());
  EXPECT_EQ(txt(ns.uri(QString::fromLatin1("keep"))), "k");

  EXPECT_EQ(txt(ns.prefix(QString::fromLatin1("u"))), ""); // only the default namespace
  ns.setPrefix(QString::fromLatin1("b"), QString::fromLatin1("u"));
  ns.setPrefix(QString::fromLatin1("a"), QString::fromLatin1("u"));
  // Three bindings now lead to u: the default, b and a. The answer is "a" although b was bound
  // first.
  EXPECT_EQ(txt(ns.prefix(QString::fromLatin1("u"))), "a");
  // The default namespace is not listed, so this gives 2 and not 3.
  EXPECT_EQ(ns.prefixes(QString::fromLatin1("u")).count(), 2u);

  struct Split
  {
    // The name is cut at its first colon, so a:b:c leaves "b:c" as the local part. Without a colon
    // the whole name lands in the prefix and the local part is empty.
    const char *qname, *prefix, *local;
  } splits[] = {{"xmlns:p", "xmlns", "p"}, {"p", "p", ""}, {"a:b:c", "a", "b:c"}};
  for (const Split &s : splits)
  {
    QString p, l;
    ns.splitName(QString::fromLatin1(s.qname), p, l);
    EXPECT_EQ(txt(p) + "|" + txt(l), std::string(s.prefix) + "|" + s.local) << s.qname;
  }
}

TEST(QXmlAttributesTest, LookupByNameAndPosition)
{
  struct Grab : QXmlDefaultHandler
  {
    QXmlAttributes atts;
    bool startElement(const QString &, const QString &, const QString &, const QXmlAttributes &a) override
    {
      // Copied during the callback, since the reference is the reader's and need not be valid
      // after it.
      atts = a;
      return true;
    }
  } h;
  QXmlSimpleReader r;
  r.setContentHandler(&h);
  QXmlInputSource src;
  src.setData(QString::fromLatin1("<e xmlns:b='u' a='1' b:c='2' d=''/>"));
  ASSERT_TRUE(r.parse(src));
  const QXmlAttributes &a = h.atts;
  // The declaration of b is not an attribute here, so a, b:c and d have the indexes 0, 1 and 2.
  EXPECT_EQ(a.length(), 3);
  EXPECT_EQ(a.index(QString::fromLatin1("b:c")), 1);
  // Looking up by uri and local name finds the same entry as the written name b:c.
  EXPECT_EQ(a.index(QString::fromLatin1("u"), QString::fromLatin1("c")), 1);
  EXPECT_EQ(txt(a.value(QString::fromLatin1("a"))), "1");
  EXPECT_EQ(txt(a.value(QString::fromLatin1("u"), QString::fromLatin1("c"))), "2");
  EXPECT_EQ(txt(a.value(QString::fromLatin1("d"))), ""); // present but empty: not null
  EXPECT_TRUE(a.value(QString::fromLatin1("z")).isNull());
  EXPECT_EQ(a.index(QString::fromLatin1("z")), -1);
  // The type is "CDATA" even for a name that is not there, so it cannot serve to test whether an
  // attribute exists; index() or a null value can.
  EXPECT_EQ(txt(a.type(QString::fromLatin1("z"))), "CDATA");
}

TEST(QXmlInputSourceTest, DecodesBytes)
{
  // End mark that stays in the text of very short input. Texts below five characters are filled up
  // to five with it: "abc" has two marks, empty input five and <a/> in UTF-16 one. An XML
  // declaration that never closes ends in one mark as well.
  const char16_t eof = 0xffff;
  struct Case
  {
    // A std::string, as the UTF-16 cases contain zero bytes. They pass their length, 10, which is
    // the byte-order mark and four characters of two bytes each.
    std::string bytes;
    // The letter U+00E9 is the single byte E9 in ISO-8859-1 and the pair C3 A9 in UTF-8. Both
    // spellings must come out as the same one unit, which shows that the right decoder was chosen.
    std::u16string text;
  } cases[] = {
      {"abc", {u'a', u'b', u'c', eof, eof}},
      {"", {eof, eof, eof, eof, eof}},
      {"<?xml version='1.0'?><a>\xC3\xA9</a>", u"<?xml version='1.0'?><a>\u00e9</a>"},
      {"<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9</a>",
       u"<?xml version='1.0' encoding='ISO-8859-1'?><a>\u00e9</a>"},
      {"<?xml version='1.0' encoding = \"ISO-8859-1\"?>\xE9", u"<?xml version='1.0' encoding = \"ISO-8859-1\"?>\u00e9"},
      // No closing quote: the name is dropped and the text read as UTF-8.
      {"<?xml version='1.0' encoding='ISO-8859-1?>\xC3\xA9", u"<?xml version='1.0' encoding='ISO-8859-1?>\u00e9"},
      {"<?xml \xC3\xA9", {u'<', u'?', u'x', u'm', u'l', u' ', u'\u00e9', eof}},
      {std::string("\xFF\xFE<\0a\0/\0>\0", 10), {u'<', u'a', u'/', u'>', eof}},
      {std::string("\xFE\xFF\0<\0a\0/\0>", 10), {u'<', u'a', u'/', u'>', eof}},
      // A UTF-8 byte-order mark is dropped and decides the encoding.
      {"\xEF\xBB\xBF<a/>\xC3\xA9", u"<a/>\u00e9"},
      {"\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?>\xC3\xA9",
       u"<?xml version='1.0' encoding='ISO-8859-1'?>\u00e9"},
  };
  for (const Case &c : cases) EXPECT_EQ(units(fromBytes(c.bytes)), units(c.text)) << c.bytes;

  QFile missing(QString::fromLatin1("/nonexistent/dir/x.xml"));
  // A file that cannot be opened gives an empty text, and the source can still be filled by
  // setData.
  QXmlInputSource none(missing);
  EXPECT_TRUE(none.data().isEmpty());
  none.setData(QString::fromLatin1("&lt;"));
  // setData keeps the text as it is; references are resolved by the reader, not here.
  EXPECT_EQ(txt(none.data()), "&lt;");
}

TEST(QXmlInputSourceTest, FileWithByteOrderMarkParses)
{
  TempDir dir;
  // The mark says UTF-8 and the declaration ISO-8859-1. The mark has to win: read as ISO-8859-1,
  // the bytes C3 A9 would become two characters. The declaration parses here because the mark is
  // gone; anything in front of it, even a blank, is an error.
  std::string path = dir.write("bom.xml", "\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?>\n<a>\xC3\xA9</a>");
  QFile f(QString::fromLatin1(path.c_str()));
  QXmlInputSource src(f);
  Recorder h;
  QXmlSimpleReader r;
  install(r, h);
  ASSERT_TRUE(r.parse(src)) << (h.errors().empty() ? "" : h.errors()[0]);
  EXPECT_EQ(h.events(), (std::vector<std::string>{"pi(xml|version = '1.0' encoding = 'ISO-8859-1')",
                                                  "startElement(~|a|a)", "characters(\u00e9)", "endElement(~|a|a)"}));
  // A leading U+FEFF in text set directly is dropped as well, and takes no column.
  QXmlInputSource direct;
  // The element is left open on purpose so that the error shows a column: 1:3 means that the mark
  // was not counted, otherwise it would be 1:4.
  direct.setData(QString(QChar(static_cast<ushort>(0xfeff))) + QString::fromLatin1("<a>"));
  Recorder h2;
  QXmlSimpleReader r2;
  install(r2, h2);
  EXPECT_FALSE(r2.parse(direct));
  EXPECT_EQ(h2.errors().front(), "fatalError(unexpected end of file@1:3)");
}

// Truncated and mutated documents: the reader always returns, and a failed
// parse always reports at least one error.
TEST(QXmlReaderTest, FuzzedDocumentsAlwaysReturn)
{
  // The first seed covers namespaces, references, a CDATA section and the XML declaration, the
  // second the declarations of a document type and both kinds of entities.
  const std::vector<std::string> seeds = {
      "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n<!-- c --><?pi d?>"
      "<p:a xmlns:p='u' xmlns='v' x='1' p:y=\"&lt;&#65;&#x42;\"><b>t&amp;<![CDATA[ <x> ]]></b><c/></p:a>\n",
      "<!DOCTYPE a PUBLIC 'p' 's' [<!ELEMENT a ((b|c)+,d?)*><!ATTLIST a b CDATA #IMPLIED c (x|y) 'x' "
      "d NOTATION (p|q) #FIXED 'p'><!ENTITY e 'x<b/>y&#65;'><!ENTITY % p '<!ENTITY f \"v\">'>%p;"
      "<!ENTITY u SYSTEM 'u.gif' NDATA gif><!NOTATION gif SYSTEM 'g'>]><a>&e;&f;</a>",
  };
  // Mostly characters that mean something in markup, and letters from its keywords, so that edits
  // often hit the syntax. The bytes at the end can form a letter in UTF-8, a byte-order mark or
  // invalid input.
  const std::string alphabet = "<>/?!-[]&#;%'\"=:x \r\nDOCTYPENTITY\xC3\xA9\xFF\xFE";
  QXmlSimpleReader r; // one reader for all: every parse starts afresh
  auto check = [&r](const std::string &doc) {
    Recorder h;
    bool ok = parseText(doc, h, &r);
    bool ended = !h.log.empty() && h.log.back() == "endDocument";
    // Success needs endDocument as the last event and no error; failure needs at least one error.
    // A parse that returns true after an error, or false without one, fails the check.
    EXPECT_TRUE(ok ? ended && h.errors().empty() : !h.errors().empty()) << doc;
    // The same bytes through the decoding of the input source.
    QXmlInputSource src;
    // The decoded text may differ from the one above, so this pass may end either way; a failure
    // still has to report an error.
    src.setData(fromBytes(doc));
    Recorder hb;
    // A Recorder of its own, so errors from the first pass cannot stand in for missing ones here.
    install(r, hb);
    EXPECT_TRUE(r.parse(src) || !hb.errors().empty()) << doc;
  };
  // The start value is fixed, so the documents are the same on each run and a failure can be
  // repeated.
  Mutator mutate(12345);
  mutate.alphabet(alphabet).maxEdits(4);
  for (const std::string &seed : seeds)
  {
    // The seed cut short at different places, which makes the text end in the middle of tags,
    // names and declarations.
    for (const std::string &cut : truncations(seed)) check(cut);
    check(seed);
    // 400 damaged copies for each of the two seeds, 800 in all, each parsed twice by check.
    for (const std::string &doc : mutate.copies(seed, 400)) check(doc);
  }
}
