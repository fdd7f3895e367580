// The XML reader's value classes, input source, handlers and the reader core:
// construction, features, the parse driver, character reading and errors.
#include "qxml.h"

#include "qbuffer.h"
#include "qfile.h"
#include "qglobal.h"
#include "qtextcodec.h"

namespace
{
const char *const kNamespaceXml = "http://www.w3.org/XML/1998/namespace";
const char *const kFeatureNamespaces = "http://xml.org/sax/features/namespaces";
const char *const kFeatureNamespacePrefixes = "http://xml.org/sax/features/namespace-prefixes";
const char *const kFeatureWhitespace = "http://lumenta.org/xml/features/report-whitespace-only-CharData";

// Stands in for null strings across this code, so that results which mean "empty" do not come out
// as null.
const QString &emptyText() { return qxmlEmptyString(); }

const QString &nonNull(const QString &s) { return s.isNull() ? emptyText() : s; }

// Asks the registered codec for MIB 106 first and falls back to QString's own conversion if there
// is none.
QString decodeUtf8(const char *bytes, int len)
{
  QTextCodec *utf8 = QTextCodec::codecForMib(106);
  if (utf8) return utf8->toUnicode(bytes, len);
  return QString::fromUtf8(bytes, len);
}

// Pairs up bytes in the given order; an odd byte at the end is dropped. QChar takes the low byte
// first, so 00 41 with msbFirst becomes QChar(0x41, 0x00), the letter A.
QString decodeUtf16(const uchar *bytes, int len, bool msbFirst)
{
  int n = len / 2;
  // Holds at least one element, so the vector is never empty even when there is nothing to decode.
  std::vector<QChar> chars(static_cast<size_t>(n > 0 ? n : 1));
  for (int i = 0; i < n; i++)
  {
    uchar a = bytes[2 * i], b = bytes[2 * i + 1];
    chars[static_cast<size_t>(i)] = msbFirst ? QChar(b, a) : QChar(a, b);
  }
  return n > 0 ? QString(chars.data(), static_cast<uint>(n)) : emptyText();
}
} // namespace

const QString &qxmlEmptyString()
{
  static const QChar none;
  static const QString s(&none, 0);
  return s;
}

// ---------------------------------------------------------------------------
// Namespace support

QXmlNamespaceSupport::QXmlNamespaceSupport() { reset(); }

// A null prefix is stored under the empty key, where uri() and processName() look up the default
// namespace.
void QXmlNamespaceSupport::setPrefix(const QString &pre, const QString &uri) { ns.insert(nonNull(pre), uri); }

// Returns the first match in the map's order. A default namespace has no prefix to report, so its
// empty key is skipped, and a URI bound only that way gives an empty result.
QString QXmlNamespaceSupport::prefix(const QString &uri) const
{
  for (QMap<QString, QString>::ConstIterator it = ns.begin(); it != ns.end(); ++it)
    if (*it == uri && !it.key().isEmpty()) return it.key();
  return emptyText();
}

// Returns a null string for an unbound prefix, which lets a caller tell it from a prefix bound to
// an empty URI.
QString QXmlNamespaceSupport::uri(const QString &prefix) const
{
  QMap<QString, QString>::ConstIterator it = ns.find(nonNull(prefix));
  return it == ns.end() ? QString() : *it;
}

// Splits at the first colon only: "a:b:c" gives the prefix "a" and the local name "b:c".
void QXmlNamespaceSupport::splitName(const QString &qname, QString &prefix, QString &localname) const
{
  int i = qname.find(QChar(':'));
  uint len = i < 0 ? qname.length() : static_cast<uint>(i);
  prefix = nonNull(qname.left(len));
  localname = len < qname.length() ? qname.mid(len + 1) : emptyText();
}

// An unprefixed element takes the default namespace, while an unprefixed attribute belongs to
// none, as XML namespaces require. With a prefix that is not bound, nsuri comes back null.
void QXmlNamespaceSupport::processName(const QString &qname, bool isAttribute, QString &nsuri, QString &localname) const
{
  int i = qname.find(QChar(':'));
  if (i >= 0)
  {
    nsuri = uri(qname.left(static_cast<uint>(i)));
    localname = nonNull(qname.mid(static_cast<uint>(i) + 1));
    return;
  }
  localname = qname;
  nsuri = isAttribute ? emptyText() : uri(emptyText());
}

QStringList QXmlNamespaceSupport::prefixes() const
{
  QStringList list;
  for (QMap<QString, QString>::ConstIterator it = ns.begin(); it != ns.end(); ++it)
    if (!it.key().isEmpty()) list.append(it.key());
  return list;
}

QStringList QXmlNamespaceSupport::prefixes(const QString &uri) const
{
  QStringList list;
  for (QMap<QString, QString>::ConstIterator it = ns.begin(); it != ns.end(); ++it)
    if (*it == uri && !it.key().isEmpty()) list.append(it.key());
  return list;
}

// Saves the whole set of bindings, so that prefixes declared for an element vanish again at the
// matching popContext.
void QXmlNamespaceSupport::pushContext() { nsStack.push(ns); }

void QXmlNamespaceSupport::popContext()
{
  // A pop without a matching push leaves the current bindings as they are.
  if (!nsStack.isEmpty()) ns = nsStack.pop();
}

void QXmlNamespaceSupport::reset()
{
  nsStack.clear();
  ns.clear();
  // The xml prefix is bound without any declaration, so it has to be put back after each clear.
  ns.insert(QString::fromLatin1("xml"), QString::fromLatin1(kNamespaceXml));
}

// ---------------------------------------------------------------------------
// Attributes

int QXmlAttributes::index(const QString &qName) const { return qnameList.findIndex(qName); }

// Walks the URI and local name lists in step and tests only the first for its end, so both must
// have one entry per attribute, in the same order.
int QXmlAttributes::index(const QString &uri, const QString &localPart) const
{
  QStringList::ConstIterator u = uriList.begin();
  QStringList::ConstIterator l = localnameList.begin();
  for (int i = 0; u != uriList.end(); ++u, ++l, ++i)
    if (*u == uri && *l == localPart) return i;
  return -1;
}

// All three overloads report CDATA, whatever attribute is asked for, even one that does not exist.
QString QXmlAttributes::type(int) const { return QString::fromLatin1("CDATA"); }
QString QXmlAttributes::type(const QString &) const { return QString::fromLatin1("CDATA"); }
QString QXmlAttributes::type(const QString &, const QString &) const { return QString::fromLatin1("CDATA"); }

QString QXmlAttributes::value(const QString &qName) const
{
  int i = index(qName);
  // Null means that the attribute is absent.
  return i < 0 ? QString() : value(i);
}

QString QXmlAttributes::value(const QString &uri, const QString &localName) const
{
  int i = index(uri, localName);
  return i < 0 ? QString() : value(i);
}

// ---------------------------------------------------------------------------
// Input source

QXmlInputSource::QXmlInputSource() : input(emptyText()) {}

QXmlInputSource::QXmlInputSource(QFile &file) : input(emptyText())
{
  // If the file cannot be opened, the source simply stays empty; no error is passed on.
  if (!file.open(IO_ReadOnly)) return;
  QByteArray raw = file.readAll();
  readInput(raw);
  file.close();
}

// The text is read as UTF-8, or as UTF-16 after its byte-order mark. An XML
// declaration that names an encoding has the whole text decoded again with
// that codec - unless a byte-order mark already decided the encoding. The
// first five characters and the declaration are read one by one, so past the
// end the end marker is appended, as a text stream delivers it.
void QXmlInputSource::readInput(QByteArray &rawData)
{
  const uchar *bytes = reinterpret_cast<const uchar *>(rawData.data());
  // Missing data counts as length 0, so the tests below never read through a null pointer.
  int len = bytes ? static_cast<int>(rawData.size()) : 0;
  bool bomFound = false;
  QString text;
  if (len >= 2 && bytes[0] == 0xfe && bytes[1] == 0xff)
  {
    bomFound = true;
    text = decodeUtf16(bytes + 2, len - 2, true);
  }
  else if (len >= 2 && bytes[0] == 0xff && bytes[1] == 0xfe)
  {
    bomFound = true;
    text = decodeUtf16(bytes + 2, len - 2, false);
  }
  else if (len >= 3 && bytes[0] == 0xef && bytes[1] == 0xbb && bytes[2] == 0xbf)
  {
    bomFound = true;
    text = decodeUtf8(reinterpret_cast<const char *>(bytes) + 3, len - 3);
  }
  else
  {
    text = decodeUtf8(reinterpret_cast<const char *>(bytes), len);
  }

  uint textLen = text.length(), i = 0;
  std::vector<QChar> head;
  // Reads past the end do not fail but put an end marker into head. The four characters of "<a/>"
  // therefore become five in the input, the last being QEOF.
  auto readChar = [&]() {
    QChar ch = i < textLen ? text.unicode()[i++] : QEOF;
    head.push_back(ch);
    return ch;
  };
  for (int k = 0; k < 5; k++) readChar();
  static const char xmlDecl[] = "<?xml";
  bool isDecl = true;
  for (int k = 0; k < 5; k++) isDecl = isDecl && head[static_cast<size_t>(k)] == xmlDecl[k];
  if (isDecl)
  {
    for (;;)
    {
      QChar ch = readChar();
      // The end marker also stops the loop, so a declaration that is never closed cannot make it
      // run on.
      if (ch == '>' || ch == QEOF) break;
    }
  }
  input = QString(head.data(), static_cast<uint>(head.size()));

  if (isDecl && !bomFound)
  {
    int p = input.find(QString::fromLatin1("encoding"));
    if (p >= 0)
    {
      // Looks for the first quote after the word "encoding" and then for the next quote of either
      // kind. In encoding="latin1" q stops at the opening quote and e at the closing one, which
      // leaves latin1 as the name.
      uint n = input.length(), q = static_cast<uint>(p) + 1;
      while (q < n && input.at(q) != '"' && input.at(q) != '\'') q++;
      uint e = q + 1;
      while (e < n && input.at(e) != '"' && input.at(e) != '\'') e++;
      if (q < n && e < n)
      {
        QCString encName = input.mid(q + 1, e - q - 1).utf8();
        QTextCodec *codec = QTextCodec::codecForName(encName.data(), 0);
        const char *chars = reinterpret_cast<const char *>(bytes);
        // Starts over from the raw bytes, because the first decoding may have garbled characters
        // outside ASCII. This replaces the text in head as well. A name without a codec is read as
        // Latin-1.
        input = codec ? codec->toUnicode(chars, len) : QString::fromLatin1(chars, len);
        if (input.isNull()) input = emptyText();
        return;
      }
    }
  }
  // Adds what the character-wise reading left over; if it already reached the end, nothing remains
  // to be added.
  if (i < textLen) input += text.mid(i);
}

// ---------------------------------------------------------------------------
// Locator and default handler

int QXmlLocator::columnNumber() { return reader->columnNr == -1 ? -1 : reader->columnNr + 1; }

int QXmlLocator::lineNumber() { return reader->lineNr == -1 ? -1 : reader->lineNr + 1; }

QString QXmlDefaultHandler::errorString() { return QString::fromLatin1("error triggered by consumer"); }

// ---------------------------------------------------------------------------
// Reader core

const char *QXmlSimpleReader::msgText(Msg m)
{
  // Indexed by Msg, so the texts must follow the order of the enum. The assertion below catches a
  // wrong number of entries but not two that are swapped.
  static const char *const texts[] = {
      "no error occured",
      "unexpected end of file",
      "unexpected character",
      "letter is expected",
      "tag mismatch",
      "error while parsing prolog",
      "error while parsing main element",
      "error while parsing misc",
      "error while parsing element",
      "error while parsing content",
      "error while parsing name",
      "error while parsing attribute",
      "error while parsing attribute value declaration",
      "error while parsing reference",
      "error while parsing processing instruction",
      "error while parsing comment",
      "expected the header for a cdata section",
      "invalid name for processing instruction",
      "version expected while reading the XML declaration",
      "EDecl or SDDecl expected while reading the XML declaration",
      "SDDecl expected while reading the XML declaration",
      "wrong value for standalone declaration",
      "unparsed entity reference in wrong context",
      "external parsed general entity reference not allowed in attribute value",
      "error while parsing document type definition",
      "error while parsing attribute list declaration",
      "error while parsing attribute type declaration",
      "error while parsing element declaration",
      "error while parsing entity declaration",
      "error while parsing notation declaration",
      "error while parsing choice or seq",
      "error while parsing external id",
      "error while parsing entity value declaration",
      "error while parsing Nmtoken",
      "entity expansion limit exceeded",
      "elements nested too deeply",
      "",
  };
  static_assert(sizeof(texts) / sizeof(texts[0]) == MsgNone + 1, "one text per message");
  return texts[m];
}

// Builds the string only when the characters have changed since the last call. The reference is to
// the cached value, which a later rebuild overwrites, so copy it to keep the text.
const QString &QXmlSimpleReader::TextBuffer::get()
{
  if (dirty)
  {
    value = chars.empty() ? emptyText() : QString(chars.data(), static_cast<uint>(chars.size()));
    dirty = false;
  }
  return value;
}

QXmlSimpleReader::QXmlSimpleReader()
    : contentHnd(0), errorHnd(0), dtdHnd(0), entityRes(0), lexicalHnd(0), declHnd(0), c(), lineNr(-1), columnNr(-1),
      pos(0), xmlLength(0), d(new QXmlSimpleReaderPrivate)
{
  // The locator keeps a pointer to this reader and reads its position counters directly, so it
  // must not outlive the reader.
  d->locator = new QXmlLocator(this);
}

QXmlSimpleReader::~QXmlSimpleReader()
{
  // The locator is reached through d and has to go first. The handlers are not deleted here; they
  // stay with whoever installed them.
  delete d->locator;
  delete d;
}

// A result of false is ambiguous, as it stands both for a feature that is off and for an unknown
// name; ok tells the two apart.
bool QXmlSimpleReader::feature(const QString &name, bool *ok) const
{
  if (ok) *ok = true;
  if (name == kFeatureNamespaces) return d->featureNamespaces;
  if (name == kFeatureNamespacePrefixes) return d->featureNamespacePrefixes;
  if (name == kFeatureWhitespace) return d->featureWhitespaceCharData;
  qWarning("Unknown feature %s", name.latin1());
  if (ok) *ok = false;
  return false;
}

void QXmlSimpleReader::setFeature(const QString &name, bool value)
{
  if (name == kFeatureNamespaces)
    d->featureNamespaces = value;
  else if (name == kFeatureNamespacePrefixes)
    d->featureNamespacePrefixes = value;
  else if (name == kFeatureWhitespace)
    d->featureWhitespaceCharData = value;
  else
    qWarning("Unknown feature %s", name.latin1());
}

bool QXmlSimpleReader::hasFeature(const QString &name) const
{
  return name == kFeatureNamespaces || name == kFeatureNamespacePrefixes || name == kFeatureWhitespace;
}

// No properties are supported: the lookup fails for every name, and setProperty ignores what it is
// given.
void *QXmlSimpleReader::property(const QString &, bool *ok) const
{
  if (ok) *ok = false;
  return 0;
}

void QXmlSimpleReader::setProperty(const QString &, void *) {}

bool QXmlSimpleReader::hasProperty(const QString &) const { return false; }

bool QXmlSimpleReader::parse(const QXmlInputSource &input)
{
  init(input);
  bool ok = parseDocument();
  if (!ok)
  {
    // A failure inside the grammar that went through fail() has already been reported, so the
    // error handler can hear twice: first the exact cause, then the general text set by
    // parseDocument.
    reportParseError();
    // A failed parse can stop inside open elements, whereas a successful one has already been
    // checked to end with an empty stack.
    tags.clear();
  }
  // The document text and pending entity text are not needed any more.
  xmlRef.clear();
  // Only the text is released. The position counters and errorText stay, so they still describe
  // where and why a parse ended.
  xml = QString();
  return ok;
}

// The document from start to end; on failure errorText holds the text that
// parse reports last.
bool QXmlSimpleReader::parseDocument()
{
  if (contentHnd)
  {
    // The locator is handed over before startDocument, so the handler can ask for positions from
    // its first event on.
    contentHnd->setDocumentLocator(d->locator);
    if (!contentHnd->startDocument())
    {
      d->errorText = contentHnd->errorString();
      return false;
    }
  }
  if (!parseProlog())
  {
    d->errorText = msgText(MsgProlog);
    return false;
  }
  if (!parseElement())
  {
    d->errorText = msgText(MsgMainElement);
    return false;
  }
  while (!atEnd())
  {
    if (!parseMisc())
    {
      d->errorText = msgText(MsgMisc);
      return false;
    }
  }
  // Names left on the stack at the end of input belong to elements that were never closed.
  if (!tags.isEmpty())
  {
    d->errorText = msgText(MsgEof);
    return false;
  }
  if (contentHnd && !contentHnd->endDocument())
  {
    d->errorText = contentHnd->errorString();
    return false;
  }
  return true;
}

void QXmlSimpleReader::init(const QXmlInputSource &i)
{
  xml = i.data();
  xmlLength = xml.length();
  xmlRef.clear();
  d->externalParameterEntities.clear();
  d->internalParameterEntities.clear();
  d->externalEntities.clear();
  d->internalEntities.clear();
  tags.clear();
  d->doctypeName = emptyText();
  d->declVersion = emptyText();
  d->declEncoding = emptyText();
  d->declStandalone = QXmlSimpleReaderPrivate::StandaloneUnknown;
  // A failed parse leaves its element contexts behind; start clean.
  d->namespaces.reset();
  d->declaredPrefixes.clear();
  d->depth = 0;
  d->expanded = 0;
  lineNr = 0;
  // The call to next() below raises this to 0 for the first character, which is reported as column
  // 1. A skipped byte-order mark is not counted.
  columnNr = -1;
  // A leading byte-order mark is no part of the document.
  pos = (xmlLength > 0 && xml.unicode()[0].unicode() == 0xfeff) ? 1 : 0;
  c = QChar();
  next();
  d->errorText = msgText(MsgNoError);
}

// Delivers pending replacement text before the document, newest first. With "ab" pushed and "x"
// left in the document, the calls give a, b and x. Characters from replacement text do not move
// the line and column, so positions refer to the document itself.
void QXmlSimpleReader::next()
{
  while (!xmlRef.empty())
  {
    PendingText &top = xmlRef.back();
    if (top.pos < top.text.length())
    {
      c = top.text.unicode()[top.pos++];
      return;
    }
    xmlRef.pop_back();
  }
  // A line is counted when its newline is left behind, not when it is read, so an error at the
  // newline is still reported on the line it ends.
  if (c == '\n' || c == '\r')
  {
    lineNr++;
    columnNr = -1;
  }
  if (pos >= xmlLength)
  {
    c = QEOF;
    return;
  }
  c = xml.unicode()[pos];
  columnNr++;
  pos++;
}

void QXmlSimpleReader::eat_ws()
{
  while (!atEnd() && is_S(c)) next();
}

// Puts entity replacement text in front of what is still to be read. Every
// expansion, general or parameter, draws on one budget per parse, so that
// entities that refer to themselves or multiply end in an error.
bool QXmlSimpleReader::pushReplacement(const QString &text)
{
  // The fixed charge on top of the length makes even an empty replacement cost something, so
  // endless references to empty entities also reach the limit. The sum starts at 0 for each parse.
  d->expanded += static_cast<long>(text.length()) + expansionCharge;
  if (d->expanded > maxExpansionCost)
  {
    // Only stores the text; reporting is left to the caller, and fail(MsgNone) does that without
    // overwriting it.
    d->errorText = msgText(MsgExpansionLimit);
    return false;
  }
  while (!xmlRef.empty() && xmlRef.back().pos >= xmlRef.back().text.length()) xmlRef.pop_back();
  // The current character c is not touched, so the replacement starts to be read with the
  // following next(). Used-up texts were dropped just before, which keeps the stack from growing
  // when an entity ends in a reference to another.
  if (!text.isEmpty()) xmlRef.push_back(PendingText{text, 0});
  return true;
}

// Always returns false, so a parsing method can report and leave with one return statement.
// MsgNone keeps the text already in errorText.
bool QXmlSimpleReader::fail(Msg m)
{
  if (m != MsgNone) d->errorText = msgText(m);
  reportParseError();
  return false;
}

bool QXmlSimpleReader::failWith(const QString &text)
{
  d->errorText = text;
  reportParseError();
  return false;
}

// Turns the counters from base 0 to base 1. Without an error handler nothing is sent, and the text
// can only be found in errorText.
void QXmlSimpleReader::reportParseError()
{
  if (errorHnd)
    errorHnd->fatalError(QXmlParseException(d->errorText, columnNr + 1, lineNr + 1, emptyText(), emptyText()));
}

bool QXmlSimpleReader::equalsAscii(const QString &s, const char *ascii)
{
  const QChar *u = s.unicode();
  uint n = s.length(), i = 0;
  for (; i < n && ascii[i]; i++)
    if (u[i] != ascii[i]) return false;
  // Both must end together: "xml" against "xmlns" stops with ASCII characters left over, and
  // "xmlns" against "xml" with string characters left over; neither counts as equal.
  return i == n && !ascii[i];
}

// Expects c to be the first character of s and leaves it on the one after s. After a failure the
// matching part has been consumed and cannot be read again, so call this only once the input is
// known to need s.
bool QXmlSimpleReader::parseString(const char *s)
{
  for (const char *p = s; *p; p++)
  {
    if (atEnd()) return fail(MsgEof);
    if (c != *p) return fail(MsgUnexpectedChar);
    next();
  }
  return true;
}

// Exactly the four characters that XML counts as white space; other Unicode spaces are ordinary
// characters here.
bool QXmlSimpleReader::is_S(const QChar &ch) const { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }

bool QXmlSimpleReader::is_Letter(const QChar &ch) const { return ch.isLetter(); }

bool QXmlSimpleReader::is_NameBeginning(const QChar &ch) const { return ch == '_' || ch == ':' || ch.isLetter(); }

bool QXmlSimpleReader::is_Digit(const QChar &ch) const { return ch.isDigit(); }

bool QXmlSimpleReader::is_CombiningChar(const QChar &) const { return false; }

bool QXmlSimpleReader::is_Extender(const QChar &) const { return false; }

// Wider than is_NameBeginning: digits, '.' and '-' may continue a name but not start it, so "a-1"
// is a name and "1-a" is not.
bool QXmlSimpleReader::is_NameChar(const QChar &ch) const
{
  return ch == '.' || ch == '-' || ch == '_' || ch == ':' || is_Letter(ch) || is_Digit(ch) || is_CombiningChar(ch) ||
         is_Extender(ch);
}
