// The event-driven, non-validating XML reader: input source, attribute
// lists, namespace scopes, handler interfaces and the reader itself.
#ifndef QXML_H
#define QXML_H

#include <vector>

#include "qmap.h"
#include "qstring.h"
#include "qstringlist.h"
#include "qvaluestack.h"

// The text stream's end marker is the same character; the reader reads it
// as the end of its input. Defined identically so either header may come first.
#ifndef QEOF
#define QEOF QChar((ushort)0xffff)
// A non-null empty string (the 8-bit constructors make "" a null string).
const QString &qxmlEmptyString();

#endif

// Turns XML text into calls on handler objects: parse() takes a QXmlInputSource, and productions
// such as parseDoctype() move through its text one character at a time. The productions hand a
// transition table and two callables to drive(), which steps the state until the action accepts or
// fails. They share the current character, three text buffers and the per-parse data in
// QXmlSimpleReaderPrivate. A handler refuses an event by returning false, and the text of its
// errorString() then becomes the error. QXmlDefaultHandler returns true from its event methods, so
// a client overrides just the ones it needs.
class QFile;
class QTextStream;
class QXmlSimpleReader;
class QXmlSimpleReaderPrivate;
class QXmlLocator;

class QXmlNamespaceSupport
{
public:
  QXmlNamespaceSupport();

  void setPrefix(const QString &pre, const QString &uri);
  QString prefix(const QString &uri) const;
  QString uri(const QString &prefix) const;
  void splitName(const QString &qname, QString &prefix, QString &localname) const;
  void processName(const QString &qname, bool isAttribute, QString &nsuri, QString &localname) const;
  QStringList prefixes() const;
  QStringList prefixes(const QString &uri) const;
  void pushContext();
  void popContext();
  void reset();

private:
  // Copy construction and assignment are private, so code outside the class cannot duplicate a set
  // of scopes by accident.
  QXmlNamespaceSupport(const QXmlNamespaceSupport &);
  QXmlNamespaceSupport &operator=(const QXmlNamespaceSupport &);

  QMap<QString, QString> ns;
  QValueStack<QMap<QString, QString>> nsStack;
};

// Four parallel lists describe the attributes: entry i of each list belongs to the same attribute.
// The class offers no public way to add one; the reader fills the lists as a friend and has to
// extend all four together, or the accessors would pair a name with another attribute's value.
class QXmlAttributes
{
public:
  QXmlAttributes() {}
  virtual ~QXmlAttributes() {}

  int index(const QString &qName) const;
  int index(const QString &uri, const QString &localPart) const;
  // Counts the value list alone, which stands for all four because they are kept at equal length.
  int length() const { return static_cast<int>(valueList.count()); }
  // The index must lie in 0 to length() - 1. The cast to uint turns a negative number into a very
  // large one, so a "not found" style -1 must be tested by the caller before it gets here.
  QString localName(int index) const { return localnameList[static_cast<uint>(index)]; }
  QString qName(int index) const { return qnameList[static_cast<uint>(index)]; }
  QString uri(int index) const { return uriList[static_cast<uint>(index)]; }
  QString type(int) const;
  QString type(const QString &) const;
  QString type(const QString &, const QString &) const;
  QString value(int index) const { return valueList[static_cast<uint>(index)]; }
  QString value(const QString &qName) const;
  QString value(const QString &uri, const QString &localName) const;

private:
  QStringList qnameList;
  QStringList uriList;
  QStringList localnameList;
  QStringList valueList;

  friend class QXmlSimpleReader;
};

class QXmlInputSource
{
public:
  QXmlInputSource();
  QXmlInputSource(QTextStream &stream);
  QXmlInputSource(QFile &file);
  virtual ~QXmlInputSource() {}

  // Returns a reference to the stored text, so it shows the new text after setData() and must not
  // be used once the source is gone.
  virtual const QString &data() const { return input; }
  virtual void setData(const QString &dat) { input = dat; }

private:
  void readInput(QByteArray &rawData);

  QString input;
};

// A plain value describing one problem. It reaches the client as an argument of the
// QXmlErrorHandler methods.
class QXmlParseException
{
public:
  QXmlParseException(const QString &name = QString(""), int c = -1, int l = -1, const QString &p = QString(""),
                     const QString &s = QString(""))
      : msg(name), column(c), line(l), pub(p), sys(s)
  {
  }

  int columnNumber() const { return column; }
  int lineNumber() const { return line; }
  QString publicId() const { return pub; }
  QString systemId() const { return sys; }
  QString message() const { return msg; }

private:
  QString msg;
  int column;
  int line;
  QString pub;
  QString sys;
};

// Gives a content handler the position in the text while events arrive. It holds a plain pointer
// to the reader and asks it at each call, so it must not be used after the reader is destroyed.
class QXmlLocator
{
public:
  QXmlLocator(QXmlSimpleReader *parent) : reader(parent) {}
  int columnNumber();
  int lineNumber();

private:
  QXmlSimpleReader *reader;
};

// Receives the document's structure. A false result from an event method is a refusal: the reader
// calls contentRefused(), which takes its text from errorString() of this same object, so a
// handler should have that text ready before it returns false.
class QXmlContentHandler
{
public:
  virtual ~QXmlContentHandler() {}
  virtual void setDocumentLocator(QXmlLocator *locator) = 0;
  virtual bool startDocument() = 0;
  virtual bool endDocument() = 0;
  virtual bool startPrefixMapping(const QString &prefix, const QString &uri) = 0;
  virtual bool endPrefixMapping(const QString &prefix) = 0;
  virtual bool startElement(const QString &namespaceURI, const QString &localName, const QString &qName,
                            const QXmlAttributes &atts) = 0;
  virtual bool endElement(const QString &namespaceURI, const QString &localName, const QString &qName) = 0;
  virtual bool characters(const QString &ch) = 0;
  virtual bool ignorableWhitespace(const QString &ch) = 0;
  virtual bool processingInstruction(const QString &target, const QString &data) = 0;
  virtual bool skippedEntity(const QString &name) = 0;
  virtual QString errorString() = 0;
};

class QXmlErrorHandler
{
public:
  virtual ~QXmlErrorHandler() {}
  virtual bool warning(const QXmlParseException &exception) = 0;
  virtual bool error(const QXmlParseException &exception) = 0;
  virtual bool fatalError(const QXmlParseException &exception) = 0;
  virtual QString errorString() = 0;
};

// Called from parseNotationDecl() and parseEntityDecl(). For a notation given only as PUBLIC "p",
// systemId arrives as a null string, because parseExternalID() clears both identifiers first and
// then sets just the public one.
class QXmlDTDHandler
{
public:
  virtual ~QXmlDTDHandler() {}
  virtual bool notationDecl(const QString &name, const QString &publicId, const QString &systemId) = 0;
  virtual bool unparsedEntityDecl(const QString &name, const QString &publicId, const QString &systemId,
                                  const QString &notationName) = 0;
  virtual QString errorString() = 0;
};

class QXmlEntityResolver
{
public:
  virtual ~QXmlEntityResolver() {}
  // The result comes back through ret, a reference to the caller's pointer, while the bool says
  // whether the resolver accepts the request at all. An implementation should set ret on every
  // path.
  virtual bool resolveEntity(const QString &publicId, const QString &systemId, QXmlInputSource *&ret) = 0;
  virtual QString errorString() = 0;
};

class QXmlLexicalHandler
{
public:
  virtual ~QXmlLexicalHandler() {}
  // parseDoctype() calls this right after it has read the document type name, and endDTD() when it
  // reaches the closing '>'.
  virtual bool startDTD(const QString &name, const QString &publicId, const QString &systemId) = 0;
  virtual bool endDTD() = 0;
  virtual bool startCDATA() = 0;
  virtual bool endCDATA() = 0;
  virtual bool comment(const QString &ch) = 0;
  virtual QString errorString() = 0;
};

// Hears about declarations in the DTD. Parameter entities are told apart from general ones by a
// leading '%' in the name, so "%a" and "a" are different entities. A repeated declaration of a
// name is not reported, since the first one binds it.
class QXmlDeclHandler
{
public:
  virtual ~QXmlDeclHandler() {}
  // parseAttlistDecl() passes the element and attribute names only; type, valueDefault and value
  // arrive as empty strings.
  virtual bool attributeDecl(const QString &eName, const QString &aName, const QString &type,
                             const QString &valueDefault, const QString &value) = 0;
  virtual bool internalEntityDecl(const QString &name, const QString &value) = 0;
  virtual bool externalEntityDecl(const QString &name, const QString &publicId, const QString &systemId) = 0;
  virtual QString errorString() = 0;
};

// Joins the six handler interfaces so that one object can be set for all of them. Each interface
// declares its own errorString() with the same signature, and the single override here serves all
// six.
class QXmlDefaultHandler : public QXmlContentHandler,
                           public QXmlErrorHandler,
                           public QXmlDTDHandler,
                           public QXmlEntityResolver,
                           public QXmlLexicalHandler,
                           public QXmlDeclHandler
{
public:
  QXmlDefaultHandler() {}
  ~QXmlDefaultHandler() override {}

  void setDocumentLocator(QXmlLocator *) override {}
  bool startDocument() override { return true; }
  bool endDocument() override { return true; }
  bool startPrefixMapping(const QString &, const QString &) override { return true; }
  bool endPrefixMapping(const QString &) override { return true; }
  bool startElement(const QString &, const QString &, const QString &, const QXmlAttributes &) override { return true; }
  bool endElement(const QString &, const QString &, const QString &) override { return true; }
  bool characters(const QString &) override { return true; }
  bool ignorableWhitespace(const QString &) override { return true; }
  bool processingInstruction(const QString &, const QString &) override { return true; }
  bool skippedEntity(const QString &) override { return true; }
  QString errorString() override;

  bool warning(const QXmlParseException &) override { return true; }
  bool error(const QXmlParseException &) override { return true; }
  bool fatalError(const QXmlParseException &) override { return true; }

  bool notationDecl(const QString &, const QString &, const QString &) override { return true; }
  bool unparsedEntityDecl(const QString &, const QString &, const QString &, const QString &) override { return true; }

  bool resolveEntity(const QString &, const QString &, QXmlInputSource *&ret) override
  {
    // The pointer is cleared explicitly, so a caller that passed an uninitialised one reads null,
    // meaning no source was supplied.
    ret = 0;
    return true;
  }

  bool startDTD(const QString &, const QString &, const QString &) override { return true; }
  bool endDTD() override { return true; }
  bool startCDATA() override { return true; }
  bool endCDATA() override { return true; }
  bool comment(const QString &) override { return true; }

  bool attributeDecl(const QString &, const QString &, const QString &, const QString &, const QString &) override
  {
    return true;
  }
  bool internalEntityDecl(const QString &, const QString &) override { return true; }
  bool externalEntityDecl(const QString &, const QString &, const QString &) override { return true; }
};

class QXmlReader
{
public:
  virtual ~QXmlReader() {}
  // The ok pointer is optional, with null meaning the caller does not want to know. Default
  // arguments follow the static type of the call, so an override must repeat the same default, as
  // QXmlSimpleReader does.
  virtual bool feature(const QString &name, bool *ok = 0) const = 0;
  virtual void setFeature(const QString &name, bool value) = 0;
  virtual bool hasFeature(const QString &name) const = 0;
  virtual void *property(const QString &name, bool *ok = 0) const = 0;
  virtual void setProperty(const QString &name, void *value) = 0;
  virtual bool hasProperty(const QString &name) const = 0;
  virtual void setEntityResolver(QXmlEntityResolver *handler) = 0;
  virtual QXmlEntityResolver *entityResolver() const = 0;
  virtual void setDTDHandler(QXmlDTDHandler *handler) = 0;
  virtual QXmlDTDHandler *DTDHandler() const = 0;
  virtual void setContentHandler(QXmlContentHandler *handler) = 0;
  virtual QXmlContentHandler *contentHandler() const = 0;
  virtual void setErrorHandler(QXmlErrorHandler *handler) = 0;
  virtual QXmlErrorHandler *errorHandler() const = 0;
  virtual void setLexicalHandler(QXmlLexicalHandler *handler) = 0;
  virtual QXmlLexicalHandler *lexicalHandler() const = 0;
  virtual void setDeclHandler(QXmlDeclHandler *handler) = 0;
  virtual QXmlDeclHandler *declHandler() const = 0;
  virtual bool parse(const QXmlInputSource &input) = 0;
};

class QXmlSimpleReader : public QXmlReader
{
public:
  QXmlSimpleReader();
  ~QXmlSimpleReader() override;

  bool feature(const QString &name, bool *ok = 0) const override;
  void setFeature(const QString &name, bool value) override;
  bool hasFeature(const QString &name) const override;
  void *property(const QString &name, bool *ok = 0) const override;
  void setProperty(const QString &name, void *value) override;
  bool hasProperty(const QString &name) const override;

  // The setters just store the pointer. The declaration productions test a handler for null before
  // each call, so an unset handler means its events are dropped and parsing goes on.
  void setEntityResolver(QXmlEntityResolver *handler) override { entityRes = handler; }
  QXmlEntityResolver *entityResolver() const override { return entityRes; }
  void setDTDHandler(QXmlDTDHandler *handler) override { dtdHnd = handler; }
  QXmlDTDHandler *DTDHandler() const override { return dtdHnd; }
  void setContentHandler(QXmlContentHandler *handler) override { contentHnd = handler; }
  QXmlContentHandler *contentHandler() const override { return contentHnd; }
  void setErrorHandler(QXmlErrorHandler *handler) override { errorHnd = handler; }
  QXmlErrorHandler *errorHandler() const override { return errorHnd; }
  void setLexicalHandler(QXmlLexicalHandler *handler) override { lexicalHnd = handler; }
  QXmlLexicalHandler *lexicalHandler() const override { return lexicalHnd; }
  void setDeclHandler(QXmlDeclHandler *handler) override { declHnd = handler; }
  QXmlDeclHandler *declHandler() const override { return declHnd; }

  bool parse(const QXmlInputSource &input) override;

  // Deepest element (and content-model group) nesting accepted, and the
  // expansion budget of one parse: every entity expansion, general or
  // parameter, costs its length plus a fixed charge, so that neither a few
  // huge nor very many small expansions pass. Both keep hostile input from
  // exhausting the stack, the memory or the time.
  static constexpr int maxNestingDepth = 1000;
  // 8388608 in all. The L suffix makes the multiplication run in long, the type of the running
  // total it is compared with.
  static constexpr long maxExpansionCost = 8L * 1024 * 1024;
  // Charged even for an empty replacement text. A text of 1000 characters costs 1064, and 131072
  // empty expansions use up the whole budget, so a loop of tiny entities is bounded as well.
  static constexpr long expansionCharge = 64;

private:
  QXmlSimpleReader(const QXmlSimpleReader &);
  QXmlSimpleReader &operator=(const QXmlSimpleReader &);

public:
  virtual bool is_S(const QChar &) const;
  virtual bool is_Letter(const QChar &) const;
  virtual bool is_NameBeginning(const QChar &) const;
  virtual bool is_Digit(const QChar &) const;
  virtual bool is_CombiningChar(const QChar &) const;
  virtual bool is_Extender(const QChar &) const;
  virtual bool is_NameChar(const QChar &) const;

  // Where a reference was met, which decides how its text is inserted. parsePEReference() pads the
  // text with spaces for InDTD and escapes its quotes for InEntityValue.
  enum EntityRecognitionContext { InContent, InAttributeValue, InEntityValue, InDTD };

  // Every text the reader reports; the texts themselves are one table.
  enum Msg {
    MsgNoError,
    MsgEof,
    MsgUnexpectedChar,
    MsgLetterExpected,
    MsgTagMismatch,
    MsgProlog,
    MsgMainElement,
    MsgMisc,
    MsgElement,
    MsgContent,
    MsgName,
    MsgAttribute,
    MsgAttValueDecl,
    MsgReference,
    MsgPI,
    MsgComment,
    MsgCDataHeader,
    MsgPIName,
    MsgVersion,
    MsgEDeclOrSDDecl,
    MsgSDDecl,
    MsgStandalone,
    MsgUnparsedRef,
    MsgExternalInAttr,
    MsgDocType,
    MsgAttlistDecl,
    MsgAttTypeDecl,
    MsgElementDecl,
    MsgEntityDecl,
    MsgNotationDecl,
    MsgChoiceSeq,
    MsgExternalId,
    MsgEntityValueDecl,
    MsgNmtoken,
    MsgExpansionLimit,
    MsgNestingLimit,
    MsgNone // no text of its own: the callee's text stands
  };
  static const char *msgText(Msg m);

private:
  // Keeps the nesting count right on every way out of a production.
  struct DepthGuard
  {
    // A reference to the shared counter, so the guard must be a named local of the production. An
    // unnamed temporary would be destroyed at the end of its own statement and undo the count at
    // once.
    int &depth;
    explicit DepthGuard(int &dep) : depth(dep) { ++depth; }
    ~DepthGuard() { --depth; }
  };
  // The text with its quotes written as references, so that it cannot end
  // the literal it is read into.
  static QString escapeQuotes(const QString &text);
  static bool equalsAscii(const QString &s, const char *ascii);

  // A growable text buffer; the text is built once per change.
  struct TextBuffer
  {
    // Characters are gathered here, and value holds the string made from them. Each change to
    // chars has to set dirty, or get() could hand out a text that lacks the latest characters.
    std::vector<QChar> chars;
    QString value;
    bool dirty = false;
    void clear()
    {
      chars.clear();
      // Clearing is a change too: without the flag the previous text would still look current.
      dirty = true;
    }
    void add(QChar ch)
    {
      chars.push_back(ch);
      dirty = true;
    }
    // The result is a reference, so a caller that needs the text after the buffer has been
    // refilled must copy it, as parseAttlistDecl() does with the element name.
    const QString &get();
  };
  // Entity replacement text still to be read, innermost on top.
  struct PendingText
  {
    QString text;
    uint pos;
  };

  QXmlContentHandler *contentHnd;
  QXmlErrorHandler *errorHnd;
  QXmlDTDHandler *dtdHnd;
  QXmlEntityResolver *entityRes;
  QXmlLexicalHandler *lexicalHnd;
  QXmlDeclHandler *declHnd;

  // The one character of lookahead. Productions decide on it without consuming it and call next()
  // to move on; the value 0xffff stands for the end of the input.
  QChar c;
  int lineNr;
  int columnNr;
  uint pos;
  TextBuffer nameBuf;
  // Kept apart from nameBuf so that a name read in the middle of a declaration does not overwrite
  // the name being declared. parseEntityDecl() depends on this: name() is still the entity's name
  // after its value, with any %references; in it, or its notation name has been read.
  TextBuffer refBuf;
  TextBuffer stringBuf;
  QString xml;
  uint xmlLength;
  std::vector<PendingText> xmlRef;
  QValueStack<QString> tags;
  QXmlSimpleReaderPrivate *d;

  void init(const QXmlInputSource &i);
  bool parseDocument();
  bool atEnd() const { return c.unicode() == 0xffff; }
  void next();
  void eat_ws();
  // When this returns false, parsePEReference() stops with MsgNone, which leaves the error text
  // set here in place.
  bool pushReplacement(const QString &text);

  bool fail(Msg m);
  bool failWith(const QString &text);
  // This and the three helpers after it dereference their handler, so they may be called only
  // after that handler was found non-null and has returned false.
  bool contentRefused() { return failWith(contentHnd->errorString()); }
  bool lexicalRefused() { return failWith(lexicalHnd->errorString()); }
  bool dtdRefused() { return failWith(dtdHnd->errorString()); }
  bool declRefused() { return failWith(declHnd->errorString()); }
  void reportParseError();

  void stringClear() { stringBuf.clear(); }
  void stringAddC() { stringBuf.add(c); }
  void stringAddC(const QChar &ch) { stringBuf.add(ch); }
  const QString &string() { return stringBuf.get(); }
  void nameClear() { nameBuf.clear(); }
  void nameAddC() { nameBuf.add(c); }
  const QString &name() { return nameBuf.get(); }
  void refClear() { refBuf.clear(); }
  void refAddC() { refBuf.add(c); }
  const QString &ref() { return refBuf.get(); }

  // What a state's action tells the loop that drives a production.
  enum Step {
    StepOn,     // read on
    StepAccept, // the production is complete
    StepStop,   // failed; the error is reported already
    StepFailed  // a sub-production failed: report the state's text
  };
  // Use this for a sub-production's result: failure becomes StepFailed, and drive() then reports
  // the text that failMsg holds for the state.
  static Step need(bool ok) { return ok ? StepOn : StepFailed; }
  // Use this where the error has been reported already: failure becomes StepStop, and drive()
  // returns without a second report.
  static Step onIf(bool ok) { return ok ? StepOn : StepStop; }
  static Step acceptIf(bool ok) { return ok ? StepAccept : StepStop; }
  // Reports m itself. Productions that pass a null failMsg to drive() must fail this way, because
  // StepFailed would read from that null table.
  Step stop(Msg m) { return onIf(fail(m)); }
  // The input class of the current character: `first` plus its place in
  // `chars`, or `unknown` when it is none of them.
  int inputOf(const char *chars, int first, int unknown) const
  {
    // The input constants must be consecutive and in the same order as the characters. With ";%",
    // first 0 and unknown 2, a '%' gives 1 and a letter gives 2. Adding a character means adding a
    // constant and a table column at the same place.
    for (int k = 0; chars[k]; k++)
      if (c == chars[k]) return first + k;
    return unknown;
  }
  // Every production is a state machine started in state 0: classify the
  // current character, take the transition (a negative state fails with
  // `errMsg`) and run the new state's action. `failMsg` holds per state
  // the text reported when its sub-production fails.
  template <class Table, class Classify, class Act>
  bool drive(const Table &table, const Msg *failMsg, Msg errMsg, Classify classify, Act act);

  bool parseProlog();
  bool parseElement();
  bool reportStartElement();
  bool parseElementEmptyTag();
  bool parseElementETagBegin2();
  bool parseElementAttribute();
  bool popNamespaceContext();
  bool parseMisc();
  bool parseContent();
  bool parsePI(bool xmldecl = false);
  bool parseDoctype();
  bool parseComment();
  // With useRef the name goes to refBuf and is read with ref(); otherwise it goes to nameBuf and
  // is read with name().
  bool parseName(bool useRef = false);
  bool parseNmtoken();
  bool parseAttribute();
  bool parseReference(bool &charDataRead, EntityRecognitionContext context);
  bool processReference(bool &charDataRead, EntityRecognitionContext context);
  bool parseExternalID(bool allowPublicID = false);
  bool parsePEReference(EntityRecognitionContext context);
  bool parseMarkupdecl();
  bool parseAttlistDecl();
  bool parseAttType();
  bool parseAttValue();
  bool parseElementDecl();
  bool parseNotationDecl();
  bool parseChoiceSeq();
  bool parseEntityDecl();
  bool parseEntityValue();
  bool parseString(const char *s);
  bool entityExist(const QString &) const;

  bool reportCharData(bool charDataRead);
  bool reportPI();
  bool reportComment();

  friend class QXmlLocator;
};

// The reader's state that lives for one parse at a time.
class QXmlSimpleReaderPrivate
{
public:
  // Has no notation, unlike ExternEntity: parameter entities are always parsed, so NDATA cannot
  // follow their identifiers.
  struct ExternParameterEntity
  {
    QString publicId;
    QString systemId;
  };
  struct ExternEntity
  {
    QString publicId;
    QString systemId;
    // Set only for entities declared with NDATA; it stays a null string for an external parsed
    // entity.
    QString notation;
  };
  enum Standalone { StandaloneYes, StandaloneNo, StandaloneUnknown };

  // The keys of the parameter entity maps carry no '%'. That sign is added only to the names given
  // to handlers.
  QMap<QString, ExternParameterEntity> externalParameterEntities;
  QMap<QString, QString> internalParameterEntities;
  QMap<QString, ExternEntity> externalEntities;
  QMap<QString, QString> internalEntities;
  QString doctypeName;
  QString declVersion;
  QString declEncoding;
  Standalone declStandalone = StandaloneUnknown;
  // Written by parseExternalID(), which clears both identifiers at its start. A declaration must
  // use or copy them before the next external identifier is read.
  QString externalPublicId;
  QString externalSystemId;
  // Copied out of nameBuf, because the attribute names that follow in the same declaration are
  // read into that buffer.
  QString attlistElementName;
  QString attlistAttributeName;
  bool featureNamespaces = true;
  bool featureNamespacePrefixes = false;
  bool featureWhitespaceCharData = true;
  QXmlAttributes attributes;
  QXmlLocator *locator = 0;
  QXmlNamespaceSupport namespaces;
  QString errorText;

  // Scratch of the element production: set right before each use.
  QString uri;
  QString lname;
  QString prefix;
  bool t = false;
  // Open elements and content-model groups, and what entity expansion has
  // inserted so far in this parse.
  int depth = 0;
  // Compared against maxExpansionCost, so it must start from zero for each parse.
  long expanded = 0;
  // Per open element: whether it declared a namespace prefix; an element
  // that declared none cannot end a prefix mapping.
  std::vector<bool> declaredPrefixes;
};

// The table needs a row for each state that can return StepOn, and a column for each value
// classify() can give. Nothing checks either index. The final state has no row: its action returns
// StepAccept before another lookup. In parseDoctype(), for example, Done is 12 and the rows run
// from 0 to 11.
template <class Table, class Classify, class Act>
bool QXmlSimpleReader::drive(const Table &table, const Msg *failMsg, Msg errMsg, Classify classify, Act act)
{
  // Signed, because the tables mark a forbidden input with -1.
  signed char state = 0;
  for (;;)
  {
    // Tested before each transition but not after an accepting action, so a production whose last
    // character is also the last of the input still succeeds, while one cut off halfway reports
    // MsgEof.
    if (atEnd()) return fail(MsgEof);
    state = table[state][classify()];
    if (state < 0) return fail(errMsg);
    switch (act(state))
    {
      case StepOn: break;
      case StepAccept: return true;
      case StepStop: return false;
      // The state here is the one just entered, so failMsg is indexed by the state whose action
      // failed, not by the one it came from.
      case StepFailed: return fail(failMsg[state]);
    }
  }
}

// A non-null empty string (the 8-bit constructors make "" a null string).
const QString &qxmlEmptyString();

#endif
