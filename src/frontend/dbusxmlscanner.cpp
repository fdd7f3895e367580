// Reads a D-Bus interface description with the XML reader: one handler per
// file receives the reader's events and builds the entries in a stack of
// "::" scopes; XML comments marked "*" or "!" document them. Where the
// reader stops at a slip, the reading goes on after it (Resumption).
#include "frontend/dbusxmlscanner.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/substitute.h"
#include "comment/commentscan.h"
#include "config/message.h"
#include "model/arguments.h"
#include "model/entry.h"
#include "output/outputgen.h"
#include "qfile.h"
#include "qmap.h"
#include "qxml.h"

const QString &dbusExtensionUri()
{
  static const QString uri("https://lumenta.org/dtd/lumenta_dbusxml.dtd");
  return uri;
}

namespace
{

// One documentation comment waiting for the entry it documents.
struct CommentData
{
  CommentData(const QCString &file, int l, const QCString &commentText)
      : isJavaStyle(false), isQtStyle(false), shouldIgnore(true), associateWithPrevious(false), line(l), fileName(file)
  {
    uint len = commentText.length();
    if (len > 0)
    {
      isJavaStyle = commentText.at(0) == '*';
      isQtStyle = commentText.at(0) == '!';
      shouldIgnore = !isJavaStyle && !isQtStyle;
      associateWithPrevious = len > 1 && commentText.at(1) == '<';
    }
    uint skip = associateWithPrevious ? 2 : 1;
    text = len > skip ? commentText.mid(skip) : QCString("");
  }

  QCString text;
  bool isJavaStyle;
  bool isQtStyle;
  bool shouldIgnore;
  bool associateWithPrevious;
  int line;
  QCString fileName;
};

// Reads one complete D-Bus type at `p` of a signature and returns the
// position after it, or -1 when there is none: a basic code, a variant, an
// array of a complete type, a dictionary entry (inside an array only) of a
// basic key and a complete value, or a struct of one or more complete types.
int completeTypeEnd(const QCString &sig, int p, int depth)
{
  static const char basic[] = "ybnqiuxdtsogh";
  auto isBasic = [](char c) { return c != '\0' && strchr(basic, c) != 0; };
  int len = (int)sig.length();
  // The format allows 32 levels of arrays and 32 of structs.
  if (p >= len || depth > 64) return -1;
  char c = sig.at((uint)p);
  if (isBasic(c) || c == 'v') return p + 1;
  if (c == 'a')
  {
    if (p + 1 < len && sig.at((uint)p + 1) == '{')
    {
      if (p + 2 >= len || !isBasic(sig.at((uint)p + 2))) return -1;
      int q = completeTypeEnd(sig, p + 3, depth + 1);
      return q >= 0 && q < len && sig.at((uint)q) == '}' ? q + 1 : -1;
    }
    return completeTypeEnd(sig, p + 1, depth + 1);
  }
  if (c == '(')
  {
    int q = p + 1;
    do
    {
      q = completeTypeEnd(sig, q, depth + 1);
      if (q < 0) return -1;
    } while (q < len && sig.at((uint)q) != ')');
    return q < len ? q + 1 : -1;
  }
  return -1;
}

// Whether a "type" text is one complete D-Bus type, as an argument, a
// property or a struct member holds.
bool isValidSignature(const QCString &type)
{
  return type.length() <= 255 && completeTypeEnd(type, 0, 0) == (int)type.length();
}

// The argument text of a method or signal as its pages show it:
// direction, signature and name of each argument.
QCString argumentText(const ArgumentList *al)
{
  QCString text = "(";
  if (al)
  {
    ArgumentListIterator ali(*al);
    for (Argument *a; (a = ali.current()); ++ali)
    {
      if (text.length() > 1) text += ", ";
      QCString one = a->attrib;
      if (!a->type.isEmpty()) one += (one.isEmpty() ? "" : " ") + a->type;
      one += (one.isEmpty() ? "" : " ") + a->name;
      text += one;
    }
  }
  return text + ")";
}

// The elements the reader knows, and which of them may hold each: an
// element found where it cannot stand, with an open element further out that
// can hold it, ends the elements in between, whose end tags are taken to be
// lost; after a slip the reading goes on at such an element.
enum ElementKind {
  KindOther,
  KindNode,
  KindInterface,
  KindMethod,
  KindSignal,
  KindArg,
  KindProperty,
  KindNamespace,
  KindStruct,
  KindMember,
  KindEnum,
  KindValue
};
constexpr unsigned kindBit(ElementKind k) { return 1u << k; }
constexpr unsigned typeHolders =
    kindBit(KindNode) | kindBit(KindInterface) | kindBit(KindNamespace) | kindBit(KindStruct);
struct ElementRule
{
  const char *name;
  bool extension;
  ElementKind kind;
  unsigned holders; // 0: stands anywhere, or only as the root
};
const ElementRule g_elementRules[] = {
    {"node", false, KindNode, 0},
    {"interface", false, KindInterface, kindBit(KindNode) | kindBit(KindNamespace)},
    {"method", false, KindMethod, kindBit(KindInterface)},
    {"signal", false, KindSignal, kindBit(KindInterface)},
    {"arg", false, KindArg, kindBit(KindMethod) | kindBit(KindSignal)},
    {"property", false, KindProperty, kindBit(KindInterface)},
    {"namespace", true, KindNamespace, kindBit(KindNode) | kindBit(KindNamespace)},
    {"struct", true, KindStruct, typeHolders},
    {"member", true, KindMember, kindBit(KindStruct)},
    {"enum", true, KindEnum, typeHolders},
    {"flagset", true, KindEnum, typeHolders},
    {"value", true, KindValue, kindBit(KindEnum)},
};

unsigned holdersOf(ElementKind kind)
{
  for (const ElementRule &r : g_elementRules)
    if (r.kind == kind) return r.holders;
  return 0;
}

// Where the reader stands in the file's text, for the handler's look at a
// tag's place on its line.
class TextPlace
{
public:
  virtual ~TextPlace() {}
  // The column in its file line of `column` on the first line of the text
  // the reader reads, which starts with what the handler has seen already.
  virtual int firstLineColumn(int column) = 0;
  // The indentation of the start tag whose end stands at file line `line`
  // and column `column`, or -1 when the tag does not start its line.
  virtual int tagIndent(int line, int column) = 0;
};

class DBusXMLHandler : public QXmlDefaultHandler
{
public:
  DBusXMLHandler(ParserInterface *parser, QXmlSimpleReader *reader, const char *fileName, Entry *root)
      : m_parser(parser), m_locator(reader), m_nodeSeen(false), m_currentEntry(0), m_currentInterface(0),
        m_currentMethod(0), m_currentArgument(0), m_currentProperty(0), m_currentEnum(0), m_fileName(fileName),
        m_scopeCount(0), m_codegenLine(0), m_codegenNameLine(0), m_docComments(false), m_docElementLine(0)
  {
    openScopes(root);
  }

  // Entries and arguments made but never linked (after an error, or asked
  // for in the middle of a comment) belong to nobody else.
  ~DBusXMLHandler() override
  {
    std::vector<Entry *> unlinked;
    for (Entry *e : m_made)
      if (e->parent() == 0) unlinked.push_back(e);
    for (Entry *e : unlinked) delete e;
    delete m_currentArgument;
  }

  DBusXMLHandler(const DBusXMLHandler &) = delete;
  DBusXMLHandler &operator=(const DBusXMLHandler &) = delete;

  // The file entry, below the root, current until the first element's.
  void makeFileEntry()
  {
    Entry *e = createEntry();
    e->reset();
    e->name = m_fileName;
    e->section = Entry::SOURCE_SEC;
    openScopes(e);
    closeScopes();
  }

  bool startElement(const QString &namespaceURI, const QString &localName, const QString &qName,
                    const QXmlAttributes &attributes) override;
  bool endElement(const QString &namespaceURI, const QString &localName, const QString &qName) override;
  // What the end of an open element of `kind` does, at file line `line`.
  bool endOf(ElementKind kind, Entry *own, int line);
  bool characters(const QString &) override { return true; }
  QString errorString() override { return m_errorString; }
  bool comment(const QString &text) override;

  bool startPrefixMapping(const QString &prefix, const QString &uri) override;

  // The reader's own stop: its first (innermost) message and place. A stop
  // the handler asked for comes back here too and is told apart by the
  // handler's error text or its wish to read the element again.
  bool fatalError(const QXmlParseException &exception) override
  {
    if (m_errorString.isEmpty() && !m_stopSeen)
    {
      m_stopSeen = true;
      m_stopLine = exception.lineNumber();
      m_stopColumn = exception.columnNumber();
      m_stopMessage = exception.message();
    }
    return true;
  }

  // --- what the reading that goes on after a slip asks of the handler ---

  // One reading of a part of the file: its first line is line
  // `lineOffset` + 1 of the file, and it starts with the start tags of the
  // elements open here, which the handler has seen already.
  void startPart(int lineOffset)
  {
    m_lineOffset = lineOffset;
    m_replay = m_elementStack.size();
    m_stopSeen = false;
    m_restartAsked = false;
  }
  // Those start tags, the first with every namespace declared so far.
  QString openTags() const;
  bool stopSeen() const { return m_stopSeen; }
  int stopLine() const { return m_stopLine; }
  int stopColumn() const { return m_stopColumn; }
  const QString &stopMessage() const { return m_stopMessage; }
  bool handlerError() const { return !m_errorString.isEmpty(); }
  // The element that stopped the reading stands where it cannot and an
  // outer element can hold it: it is read again after the elements
  // between have ended.
  bool restartAsked() const { return m_restartAsked; }
  size_t restartKeep() const { return m_restartKeep; }
  // How many open elements stay when the reading goes on at the start tag
  // (or end tag, when `closing`) `qName`; -1 when it is no place to go on.
  // With `renamed`, an end tag may also close an open element of its kind
  // that is written otherwise (a root read as a node), which `renamed` says.
  int keepFor(const QString &qName, bool closing, bool *renamed = 0) const;
  // Whether going on at that tag with nothing open needs a root node.
  bool needsRoot(const QString &qName, bool closing) const
  {
    return !closing && m_elementStack.empty() && kindOfName(qName) != KindNode;
  }
  // Ends the open elements beyond the first `keep` at file line `line`;
  // `warnUnclosed` names the outermost of them in a warning. With `rootFor`
  // (the tag to go on at) and nothing open, a root node is taken to stand
  // there.
  void endOpenElements(size_t keep, int line, bool warnUnclosed, const QString *rootFor = 0);
  bool nothingOpen() const { return m_elementStack.empty(); }
  void setPlace(TextPlace *place) { m_place = place; }
  // A comment the reader could not read, as it ends at file line `endLine`.
  void takeComment(const QString &text, int endLine)
  {
    m_lineOverride = endLine;
    comment(text);
    m_lineOverride = 0;
  }
  void warnAt(int line, const QCString &text) const { warn(m_fileName, line, "%s", text.data()); }

  // The one warning that tells why the reading stopped, if it stopped
  // early, and the end of what was open; what was read before it stays.
  void reportStop(bool inputEmpty, bool restBlank)
  {
    if (!m_errorString.isEmpty())
    {
      report(lineNumber(), m_errorString);
      return;
    }
    if (!m_stopSeen || inputEmpty) return;
    int line = m_stopLine + m_lineOffset;
    const ElementData *open = m_elementStack.empty() || m_elementStack.back().implied ? 0 : &m_elementStack.back();
    if (restBlank && open)
      warnAt(line, "<" + open->element + "> at line " + QCString().setNum(open->line) +
                       " is not closed before the end of the file.");
    else if (!restBlank)
      report(line, m_stopMessage);
    endOpenElements(0, line, false);
  }

  // A file documented only in the gdbus-codegen form would give empty
  // pages without a word: one warning says why and what to write.
  void reportCodegenComments()
  {
    if (m_codegenLine > 0 && !m_docComments)
      reportUnreadForm(m_codegenLine, "comments of the form <!-- Name: text --> and @arg: text");
    // these are documentation whatever else the file holds
    if (m_docElementLine > 0) reportUnreadForm(m_docElementLine, "<doc:doc> elements");
  }

private:
  struct ElementData
  {
    QCString element;
    Entry *entry; // a member's or value's entry, linked at the element's end
    QString uri;
    QString localName;
    QString qName;
    int line;
    ElementKind kind;
    bool implied; // a root node the file lacks, or whose start tag it repeats
    int column;   // where its start tag ends on `line`, 0: nowhere
  };
  struct StructData
  {
    QCString type;
    Entry *entry;
  };
  struct ScopeData
  {
    Entry *scope;
    int count;
  };

  void reportUnreadForm(int line, const char *form) const
  {
    warn(m_fileName, line,
         "%s are not read; write <!--* text --> before an element (or <!--*< text --> after it) to document it.",
         form);
  }

  void report(int line, const QString &text) const
  {
    QCString t = text.utf8();
    const char *stop = t.right(1) == "." ? " " : ". ";
    warn(m_fileName, line, "%s%sThe rest of the file is not read.", t.isEmpty() ? "" : t.data(), stop);
  }

  int lineNumber() { return m_lineOverride > 0 ? m_lineOverride : m_locator.lineNumber() + m_lineOffset; }

  // The first error stops the reading; later ones keep its text.
  bool error(const char *text)
  {
    if (m_errorString.isEmpty()) m_errorString = QString::fromUtf8(text);
    return false;
  }
  // Attribute values go in as text, never as the format.
  void warning(const QCString &text) { warn_doc_error(m_fileName, lineNumber(), "%s", text.data()); }
  // An element that opens nothing is passed over with all it holds, so
  // that one odd element costs itself and the reading goes on after it;
  // the comment that waits for it documents nothing else.
  bool passOver(const QCString &text)
  {
    warning(text);
    return skipElement();
  }
  // An element where it cannot stand: always reported, then passed over.
  bool refuse(const char *text)
  {
    warn(m_fileName, lineNumber(), "%s The element and what it holds are not read.", text);
    return skipElement();
  }
  bool skipElement()
  {
    m_skipDepth = m_elementStack.size();
    m_currentComment.reset();
    return true;
  }

  // Whether `s` is the ASCII name `name`; every element is tested against
  // several, so no string is made of the name.
  static bool isName(const QString &s, const char *name)
  {
    uint n = qstrlen(name);
    if (s.length() != n) return false;
    for (uint i = 0; i < n; i++)
      if (s.at(i).unicode() != (uchar)name[i]) return false;
    return true;
  }
  static bool isDBusElement(const QString &uri, const QString &localName, const QString &qName, const char *name)
  {
    return uri.isEmpty() && isName(qName, name) && (localName.isEmpty() || isName(localName, name));
  }
  // An element of the documentation DTD that freedesktop's interface files
  // use (<doc:doc>, <doc:para>, ...), by its namespace or its usual prefix.
  static bool isDocElement(const QString &uri, const QString &qName)
  {
    return uri == "http://www.freedesktop.org/dbus/1.0/doc.dtd" || qName.startsWith("doc:");
  }

  static ElementKind kindOf(const QString &uri, const QString &localName, const QString &qName)
  {
    bool dbus = uri.isEmpty();
    if (!dbus && uri != dbusExtensionUri()) return KindOther;
    for (const ElementRule &r : g_elementRules)
      if (r.extension != dbus && (dbus ? isDBusElement(uri, localName, qName, r.name) : isName(localName, r.name)))
        return r.kind;
    return KindOther;
  }
  // The kind of a name as the text writes it, its prefix resolved with the
  // namespaces declared so far.
  ElementKind kindOfName(const QString &qName) const
  {
    int colon = qName.find(QChar(':'));
    QString prefix = colon < 0 ? QString("") : qName.left((uint)colon);
    QString uri("");
    for (const auto &p : m_prefixes)
      if (p.first == prefix) uri = p.second;
    return kindOf(uri, colon < 0 ? qName : qName.mid((uint)colon + 1), qName);
  }
  // The innermost open element that can hold `kind`, -1: none.
  int holderOf(ElementKind kind) const
  {
    unsigned holders = holdersOf(kind);
    for (size_t i = m_elementStack.size(); i-- > 0;)
      if (holders & kindBit(m_elementStack[i].kind)) return (int)i;
    return -1;
  }
  // The open elements that stay when `kind` cannot stand in the innermost
  // but an outer one can hold it; -1 when it stands where it is, or nowhere.
  // Only an element that starts its line no deeper than the outermost of
  // those it would end is taken to follow a lost end tag; one written
  // deeper stands inside them, where it is passed over. A file that lacks
  // its root node has its elements read as if one held them.
  int keepBefore(ElementKind kind, int line, int column) const
  {
    unsigned holders = holdersOf(kind);
    if (holders == 0) return -1;
    if (m_elementStack.empty()) return !m_nodeSeen && (holders & kindBit(KindNode)) ? 0 : -1;
    if (holders & kindBit(m_elementStack.back().kind)) return -1;
    int holder = holderOf(kind);
    if (holder < 0 || !m_place) return -1;
    const ElementData &ended = m_elementStack[(size_t)holder + 1];
    int indent = m_place->tagIndent(line, column);
    int endedIndent = m_place->tagIndent(ended.line, ended.column);
    return indent >= 0 && endedIndent >= 0 && indent <= endedIndent ? holder + 1 : -1;
  }
  // A root element that is no node but holds what only a node holds is the
  // root node misspelt.
  void adoptMisspeltRoot(ElementKind kind)
  {
    if (m_nodeSeen || m_elementStack.empty() || m_elementStack[0].kind != KindOther) return;
    if (!(holdersOf(kind) & kindBit(KindNode)) || holderOf(kind) >= 0) return;
    ElementData &root = m_elementStack[0];
    root.kind = KindNode;
    m_nodeSeen = true;
    warnAt(root.line, "<" + root.element + "> is read as the root node.");
  }
  void closeTop()
  {
    ElementData top = m_elementStack.back();
    endElement(top.uri, top.localName, top.qName);
  }

  int indexOf(const QXmlAttributes &attributes, const char *name) const
  {
    int i = attributes.index(QString(name));
    if (i < 0 || attributes.type(i) != "CDATA" || attributes.value(i).isEmpty()) return -1;
    return i;
  }
  bool has(const QXmlAttributes &attributes, const char *name) const { return indexOf(attributes, name) >= 0; }
  QCString value(const QXmlAttributes &attributes, const char *name) const
  {
    int i = indexOf(attributes, name);
    return i < 0 ? QCString() : attributes.value(i).utf8();
  }
  bool hasType(const QXmlAttributes &attributes) const
  {
    return has(attributes, "type") || has(attributes, "named-type");
  }

  Entry *createEntry();
  Entry *newEntry();
  Entry *openNamespace(const QCString &name);
  void openScopes(Entry *object);
  void closeScopes();
  QCString getCurrentScope(const QCString &type) const;
  QCString getType(const QXmlAttributes &attributes);
  QCString getDBusType(const QCString &type) const;
  void addNamedType(const QCString &type);
  void handleComment();

  bool startNode(const QXmlAttributes &attributes);
  bool startInterface(const QXmlAttributes &attributes);
  bool startMethod(const QXmlAttributes &attributes, bool isSignal);
  bool startArgument(const QXmlAttributes &attributes);
  bool startProperty(const QXmlAttributes &attributes);
  bool startNamespace(const QXmlAttributes &attributes);
  bool startStruct(const QXmlAttributes &attributes);
  bool startMember(const QXmlAttributes &attributes);
  bool startEnum(const QXmlAttributes &attributes);
  bool startValue(const QXmlAttributes &attributes);

  ParserInterface *m_parser;
  QXmlLocator m_locator;
  bool m_nodeSeen; // the root node has started; interfaces may follow
  QCString m_rootName;
  std::vector<ElementData> m_elementStack;
  Entry *m_currentEntry;
  Entry *m_currentInterface;
  Entry *m_currentMethod;
  Argument *m_currentArgument;
  Entry *m_currentProperty;
  Entry *m_currentEnum;
  std::vector<Entry *> m_namespaceStack;
  std::vector<StructData> m_structStack;
  std::vector<ScopeData> m_scopeStack;
  QCString m_fileName;
  std::unique_ptr<CommentData> m_currentComment;
  int m_scopeCount;
  QString m_errorString;
  QMap<QCString, QCString> m_namedTypeMap;
  std::vector<Entry *> m_made; // every entry made, for the clean-up of the unlinked ones
  bool m_stopSeen = false;
  int m_stopLine = 0; // in the part being read
  int m_stopColumn = 0;
  QString m_stopMessage;
  int m_lineOffset = 0;   // file lines before the part being read
  int m_lineOverride = 0; // the file line while no reader runs, 0: none
  size_t m_replay = 0;    // start tags of the part the handler has seen
  bool m_restartAsked = false;
  size_t m_restartKeep = 0;
  TextPlace *m_place = 0;
  // prefix and namespace of each declaration seen
  std::vector<std::pair<QString, QString>> m_prefixes;
  size_t m_skipDepth = 0; // the depth of the element passed over, 0: none
  int m_codegenLine;      // the first comment in the gdbus-codegen form, 0: none
  QCString m_codegenName; // the name the last plain comment starts with
  int m_codegenNameLine;
  bool m_docComments; // whether any comment documents something
  int m_docElementLine; // the first element of freedesktop's doc DTD, 0: none
};

// An entry with the front end's defaults; not linked.
Entry *DBusXMLHandler::newEntry()
{
  Entry *e = new Entry;
  m_made.push_back(e);
  e->protection = Public;
  e->virt = Normal;
  e->stat = FALSE;
  e->lang = SrcLangExt_XML;
  e->spec = 0;
  e->fileName = m_fileName;
  e->startLine = lineNumber();
  e->bodyLine = lineNumber();
  e->callGraph = FALSE;
  e->callerGraph = FALSE;
  initGroupInfo(e);
  m_currentEntry = e;
  return e;
}

Entry *DBusXMLHandler::createEntry()
{
  Entry *e = newEntry();
  handleComment();
  return e;
}

QCString DBusXMLHandler::getCurrentScope(const QCString &type) const
{
  QCString scope;
  if (!m_scopeStack.empty()) scope = m_scopeStack.back().scope->name + "::";
  if (!type.isEmpty())
    scope += type;
  else if (scope.length() >= 2)
    scope = scope.left(scope.length() - 2);
  return scope;
}

// `scope::name`, or `name` alone at the root.
static QCString scoped(const QCString &scope, const QCString &name)
{
  return scope.isEmpty() ? name : scope + "::" + name;
}

Entry *DBusXMLHandler::openNamespace(const QCString &name)
{
  Entry *e = createEntry();
  e->name = scoped(getCurrentScope(QCString()), name);
  e->section = Entry::NAMESPACE_SEC;
  e->type = "namespace";
  return e;
}

void DBusXMLHandler::openScopes(Entry *object)
{
  // A copy: the namespaces made below change nothing of it, but the
  // object's name is replaced at the end.
  QCString name = object->name;
  int pos = 0;
  int sep;
  while ((sep = name.find("::", pos)) >= 0)
  {
    Entry *ns = openNamespace(name.mid((uint)pos, (uint)(sep - pos)));
    if (!m_scopeStack.empty()) m_scopeStack.back().scope->addSubEntry(ns);
    m_scopeStack.push_back(ScopeData{ns, m_scopeCount});
    pos = sep + 2;
  }
  object->name = scoped(getCurrentScope(QCString()), name.mid((uint)pos));
  if (!m_scopeStack.empty()) m_scopeStack.back().scope->addSubEntry(object);
  m_scopeStack.push_back(ScopeData{object, m_scopeCount});
  m_scopeCount++;
}

void DBusXMLHandler::closeScopes()
{
  int group = m_scopeStack.back().count;
  if (group == 0) return;
  while (!m_scopeStack.empty() && m_scopeStack.back().count == group) m_scopeStack.pop_back();
}

QCString DBusXMLHandler::getType(const QXmlAttributes &attributes)
{
  QCString type = value(attributes, "type");
  if (has(attributes, "named-type"))
  {
    QCString named = value(attributes, "named-type");
    // Relative names are looked up in the innermost scope only.
    QCString key = named.left(2) == "::" ? named.mid(2) : getCurrentScope(named);
    QMap<QCString, QCString>::ConstIterator it = m_namedTypeMap.find(key);
    if (it != m_namedTypeMap.end())
    {
      if (!type.isEmpty() && type != *it)
        warning("Type \"" + type + "\" does not match up with previous definition of named type \"" + key +
                "\" (which was \"" + *it + "\".");
      return key;
    }
    warning("Undefined named type \"" + key + "\" used.");
  }
  if (!type.isEmpty())
  {
    // Kept as written either way: the reader of the page can still see
    // what the file says.
    if (!isValidSignature(type)) warning("Invalid D-Bus type signature \"" + type + "\" found.");
    return type;
  }
  return QCString("");
}

QCString DBusXMLHandler::getDBusType(const QCString &type) const
{
  QCString key = type.find("::") < 0 ? getCurrentScope(type) : type;
  QMap<QCString, QCString>::ConstIterator it = m_namedTypeMap.find(key);
  return it != m_namedTypeMap.end() ? *it : type;
}

void DBusXMLHandler::addNamedType(const QCString &type)
{
  QCString key = getCurrentScope(QCString());
  if (m_namedTypeMap.contains(key))
    warning("Named type \"" + key + "\" is already defined.");
  else
    m_namedTypeMap.insert(key, type);
}

// The comment's text in UTF-8, each NUL a blank as every other reader
// makes it: as it stands it would end the text there.
static QCString commentUtf8(const QString &text)
{
  if (text.find(QChar::null) == -1) return text.utf8();
  std::vector<QChar> chars(text.unicode(), text.unicode() + text.length());
  for (QChar &c : chars)
    if (c.isNull()) c = QChar(' ');
  return QString(chars.data(), (uint)chars.size()).utf8();
}

// The name a plain comment starts with when it is in the gdbus-codegen
// form ("org.example.Player:", "Play:"), else empty.
static QCString codegenName(const QCString &text)
{
  const char *p = text.data();
  if (p == 0) return QCString();
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') p++;
  const char *name = p;
  while (isalnum((unsigned char)*p) || *p == '_' || *p == '.' || *p == '-') p++;
  if (p == name || *p != ':' || (p[1] != ' ' && p[1] != '\n' && p[1] != '\r' && p[1] != '\t' && p[1] != '\0'))
    return QCString();
  return QCString(name, (uint)(p - name));
}

bool DBusXMLHandler::comment(const QString &text)
{
  if (m_skipDepth > 0) return true;
  if (m_currentComment) handleComment();
  QCString raw = commentUtf8(text);
  // The reader stands at the comment's end: its warnings name its start.
  int startLine = lineNumber() - raw.contains('\n');
  m_currentComment.reset(new CommentData(m_fileName, startLine, raw));
  if (m_currentComment->shouldIgnore)
  {
    m_codegenName = codegenName(raw);
    m_codegenNameLine = startLine;
    m_currentComment.reset();
  }
  else
  {
    m_docComments = true;
    if (m_currentComment->associateWithPrevious) handleComment();
  }
  return true;
}

void DBusXMLHandler::handleComment()
{
  if (!m_currentComment || !m_currentEntry) return;
  // Taken out first, so that the entries the block asks for do not get
  // it a second time.
  std::unique_ptr<CommentData> comment(std::move(m_currentComment));
  QCString text = comment->text;
  m_currentEntry->docFile = comment->fileName;
  m_currentEntry->docLine = comment->line;
  int position = 0;
  bool needsEntry = FALSE;
  Protection protection = Public;
  int lineNr = comment->line;
  while (parseCommentBlock(m_parser, m_currentEntry, text, m_fileName, lineNr, FALSE, comment->isJavaStyle, FALSE,
                           protection, position, needsEntry))
  {
    if (needsEntry) newEntry();
  }
  if (needsEntry) newEntry();
}

// The root node may go without a name, as interface files commonly have it;
// what it is called does not show in the entries.
bool DBusXMLHandler::startNode(const QXmlAttributes &attributes)
{
  QCString name = value(attributes, "name");
  if (m_nodeSeen)
  {
    // the root's start tag written twice: one node
    if (m_elementStack.size() == 2 && m_elementStack[0].kind == KindNode && name == m_rootName)
    {
      warnAt(lineNumber(), "The root node's start tag is written twice; it is read as one node.");
      // so that the end tag it lacks is not told again at the end
      m_elementStack[0].implied = true;
      return true;
    }
    return refuse("Node inside a node.");
  }
  m_nodeSeen = true;
  m_rootName = name;
  return true;
}

bool DBusXMLHandler::startInterface(const QXmlAttributes &attributes)
{
  if (!m_nodeSeen) return refuse("Interface without a node.");
  if (m_currentInterface) return refuse("Interface within another interface.");
  if (!has(attributes, "name")) return passOver("Interface without a name found.");
  Entry *e = createEntry();
  m_currentInterface = e;
  e->section = Entry::CLASS_SEC;
  e->spec |= Entry::Interface;
  e->type = "Interface";
  e->name = substitute(value(attributes, "name"), ".", "::");
  openScopes(e);
  return true;
}

bool DBusXMLHandler::startMethod(const QXmlAttributes &attributes, bool isSignal)
{
  if (!m_currentInterface) return refuse("Method or signal found outside a interface.");
  if (m_currentMethod) return refuse("Method or signal found inside another method or signal.");
  if (m_currentProperty) return refuse("Methor or signal found inside a property.");
  if (!m_structStack.empty()) return refuse("Method or signal found inside a struct.");
  if (m_currentEnum) return refuse("Methor or signal found inside a enum.");
  if (!has(attributes, "name")) return passOver("Method or signal without a name found.");
  Entry *e = createEntry();
  m_currentMethod = e;
  e->section = Entry::FUNCTION_SEC;
  e->name = value(attributes, "name");
  e->mtype = isSignal ? Signal : Method;
  e->type = "void";
  return true;
}

bool DBusXMLHandler::startArgument(const QXmlAttributes &attributes)
{
  if (!m_currentMethod) return refuse("Argument found outside a method or signal.");
  if (m_currentArgument) return refuse("Argument found inside another argument.");
  if (!has(attributes, "name")) return passOver("Argument without a name found.");
  if (!hasType(attributes)) return passOver("Argument without a type found.");
  // As the introspection format has it: a method's arguments go in
  // unless marked "out", and a signal's arguments go out (interface
  // files mark them so).
  bool inSignal = m_currentMethod->mtype == Signal;
  QCString direction = value(attributes, "direction");
  if (!direction.isEmpty() && direction != "in" && direction != "out") return refuse("Invalid direction found.");
  Argument *a = new Argument;
  m_currentArgument = a;
  a->type = getType(attributes);
  a->name = value(attributes, "name");
  // A comment just before the argument is its own text, not its method's.
  if (m_currentComment)
  {
    a->docs = m_currentComment->text.stripWhiteSpace();
    m_currentComment.reset();
  }
  a->attrib = !direction.isEmpty() ? direction : QCString(inSignal ? "out" : "in");
  return true;
}

bool DBusXMLHandler::startProperty(const QXmlAttributes &attributes)
{
  if (m_currentMethod) return refuse("Property found inside a method or signal.");
  if (!m_currentInterface) return refuse("Property found outside an interface.");
  if (m_currentProperty) return refuse("Property found inside another property.");
  if (!m_structStack.empty()) return refuse("Property found inside a struct.");
  if (m_currentEnum) return refuse("Property found inside a enum.");
  if (!has(attributes, "name")) return passOver("Anonymous property found.");
  if (!hasType(attributes)) return passOver("Property without a type found.");
  if (!has(attributes, "access")) return passOver("Property without a access attribute found.");
  QCString access = value(attributes, "access");
  bool readable = access == "read" || access == "readwrite";
  bool writable = access == "write" || access == "readwrite";
  if (!readable && !writable) return passOver("Property with invalid access attribute \"" + access + "\" found.");
  Entry *e = createEntry();
  m_currentProperty = e;
  // A property is read and written, never called: a variable of the
  // property kind.
  e->section = Entry::VARIABLE_SEC;
  if (readable) e->spec |= Entry::Readable;
  if (writable) e->spec |= Entry::Writable;
  e->name = value(attributes, "name");
  e->mtype = Property;
  e->type = getType(attributes);
  return true;
}

bool DBusXMLHandler::startNamespace(const QXmlAttributes &attributes)
{
  if (!m_nodeSeen) return refuse("Namespace found outside a node.");
  if (m_currentInterface) return refuse("Namespace found inside an interface.");
  if (!has(attributes, "name")) return passOver("Anonymous namespace found.");
  Entry *e = createEntry();
  e->section = Entry::NAMESPACE_SEC;
  e->type = "namespace";
  e->name = value(attributes, "name");
  m_namespaceStack.push_back(e);
  openScopes(e);
  return true;
}

bool DBusXMLHandler::startStruct(const QXmlAttributes &attributes)
{
  if (m_currentMethod) return refuse("Struct found inside a method or signal.");
  if (m_currentProperty) return refuse("Struct found inside a property.");
  if (m_currentEnum) return refuse("Struct found inside an enum.");
  if (!has(attributes, "name")) return passOver("Anonymous struct found.");
  Entry *e = createEntry();
  e->section = Entry::CLASS_SEC;
  e->spec = Entry::Struct;
  e->name = value(attributes, "name");
  openScopes(e);
  e->type = e->name + " struct";
  m_structStack.push_back(StructData{QCString(""), e});
  return true;
}

bool DBusXMLHandler::startMember(const QXmlAttributes &attributes)
{
  if (m_structStack.empty()) return refuse("Member found outside of struct.");
  if (!has(attributes, "name")) return passOver("Anonymous member found.");
  if (!hasType(attributes)) return passOver("Member without a type found.");
  Entry *e = createEntry();
  e->section = Entry::VARIABLE_SEC;
  e->name = value(attributes, "name");
  e->type = getType(attributes);
  m_structStack.back().type += getDBusType(e->type);
  m_elementStack.back().entry = e;
  return true;
}

bool DBusXMLHandler::startEnum(const QXmlAttributes &attributes)
{
  if (m_currentMethod) return refuse("Enum found inside a method or signal.");
  if (m_currentProperty) return refuse("Enum found inside a property.");
  if (!has(attributes, "name")) return passOver("Anonymous enum found.");
  QCString type = has(attributes, "type") ? value(attributes, "type") : QCString("u");
  if (type != "y" && type != "q" && type != "u" && type != "t") warning("Invalid enum type \"" + type + "\" found.");
  Entry *e = createEntry();
  m_currentEnum = e;
  e->section = Entry::ENUM_SEC;
  e->name = value(attributes, "name");
  openScopes(e);
  e->type = e->name + " enum";
  addNamedType(type);
  return true;
}

bool DBusXMLHandler::startValue(const QXmlAttributes &attributes)
{
  if (!m_currentEnum) return refuse("Value found outside an enum.");
  if (!has(attributes, "name")) return passOver("Anonymous value found.");
  Entry *e = createEntry();
  e->section = Entry::VARIABLE_SEC;
  e->name = value(attributes, "name");
  e->type = m_currentEnum->name;
  if (has(attributes, "value")) e->initializer = value(attributes, "value");
  m_elementStack.back().entry = e;
  return true;
}

bool DBusXMLHandler::startElement(const QString &namespaceURI, const QString &localName, const QString &qName,
                                  const QXmlAttributes &attributes)
{
  // The open elements a part starts with were seen before.
  if (m_replay > 0)
  {
    m_replay--;
    return true;
  }
  ElementKind kind = kindOf(namespaceURI, localName, qName);
  int column = m_locator.columnNumber();
  if (m_locator.lineNumber() == 1 && m_place) column = m_place->firstLineColumn(column);
  adoptMisspeltRoot(kind);
  int keep = keepBefore(kind, lineNumber(), column);
  if (keep >= 0)
  {
    m_restartAsked = true;
    m_restartKeep = (size_t)keep;
    return false;
  }
  m_elementStack.push_back(
      ElementData{qName.utf8(), 0, namespaceURI, localName, qName, lineNumber(), kind, false, column});
  // A plain comment named after the element it stands before is the
  // gdbus-codegen form; a licence header or a note is not.
  if (!m_codegenName.isEmpty() && m_codegenLine == 0 && m_codegenName == value(attributes, "name"))
    m_codegenLine = m_codegenNameLine;
  m_codegenName.resize(0);
  if (m_docElementLine == 0 && isDocElement(namespaceURI, qName)) m_docElementLine = lineNumber();
  if (m_skipDepth > 0) return true;
  switch (kind)
  {
    case KindNode: return startNode(attributes);
    case KindInterface: return startInterface(attributes);
    case KindMethod:
    case KindSignal: return startMethod(attributes, kind == KindSignal);
    case KindArg: return startArgument(attributes);
    case KindProperty: return startProperty(attributes);
    case KindNamespace: return startNamespace(attributes);
    case KindStruct: return startStruct(attributes);
    case KindMember: return startMember(attributes);
    case KindEnum: return startEnum(attributes);
    case KindValue: return startValue(attributes);
    case KindOther: break;
  }
  return true;
}

bool DBusXMLHandler::endElement(const QString &, const QString &, const QString &qName)
{
  QCString name = qName.utf8();
  if (m_elementStack.empty() || m_elementStack.back().element != name)
  {
    QCString open = m_elementStack.empty() ? QCString("") : m_elementStack.back().element;
    warning("Malformed XML: Unexpected closing element found. " + open);
    return true;
  }
  Entry *own = m_elementStack.back().entry;
  ElementKind kind = m_elementStack.back().kind;
  size_t depth = m_elementStack.size();
  m_elementStack.pop_back();
  if (m_skipDepth > 0)
  {
    if (depth == m_skipDepth) m_skipDepth = 0;
    return true;
  }
  return endOf(kind, own, lineNumber());
}

bool DBusXMLHandler::endOf(ElementKind kind, Entry *own, int line)
{
  if (kind == KindInterface)
  {
    if (!m_currentInterface) return error("end of interface found without start.");
    m_currentInterface->endBodyLine = line;
    closeScopes();
    m_currentInterface = 0;
  }
  else if (kind == KindMethod || kind == KindSignal)
  {
    if (!m_currentMethod) return error("end of method found without start.");
    if (!m_currentInterface) return error("end of method found outside interface.");
    m_currentMethod->endBodyLine = line;
    m_currentMethod->args = argumentText(m_currentMethod->argList);
    m_currentInterface->addSubEntry(m_currentMethod);
    m_currentMethod = 0;
  }
  else if (kind == KindProperty)
  {
    if (!m_currentProperty) return error("end of property found without start.");
    if (!m_currentInterface) return error("end of property found outside interface.");
    m_currentProperty->endBodyLine = line;
    m_currentInterface->addSubEntry(m_currentProperty);
    m_currentProperty = 0;
  }
  else if (kind == KindArg)
  {
    if (!m_currentMethod) return error("end of arg found outside method.");
    if (m_currentArgument) m_currentMethod->argList->append(m_currentArgument);
    m_currentArgument = 0;
  }
  else if (kind == KindNamespace)
  {
    if (m_namespaceStack.empty()) return error("end of namespace without start.");
    m_namespaceStack.back()->endBodyLine = line;
    m_namespaceStack.pop_back();
    closeScopes();
  }
  else if (kind == KindStruct)
  {
    if (m_structStack.empty()) return error("end of struct without start.");
    StructData &data = m_structStack.back();
    data.entry->endBodyLine = line;
    addNamedType("(" + data.type + ")");
    closeScopes();
    m_structStack.pop_back();
  }
  else if (kind == KindMember)
  {
    if (m_structStack.empty()) return error("end of member outside struct.");
    if (own) m_structStack.back().entry->addSubEntry(own);
  }
  else if (kind == KindEnum)
  {
    if (!m_currentEnum) return error("end of enum without start.");
    m_currentEnum->endBodyLine = line;
    closeScopes();
    m_currentEnum = 0;
  }
  else if (kind == KindValue)
  {
    if (!own) return error("end of value without start");
    // An enumeration nested in the value has closed the one it began in.
    if (!m_currentEnum) return error("Value found outside an enum.");
    own->endBodyLine = line;
    m_currentEnum->addSubEntry(own);
  }
  return true;
}

bool DBusXMLHandler::startPrefixMapping(const QString &prefix, const QString &uri)
{
  for (auto &p : m_prefixes)
    if (p.first == prefix)
    {
      p.second = uri;
      return true;
    }
  m_prefixes.emplace_back(prefix, uri);
  return true;
}

// A namespace written into an attribute value.
static QString attributeText(const QString &text)
{
  QString out;
  for (uint i = 0; i < text.length(); i++)
  {
    QChar c = text.at(i);
    out += c == '"' ? QString("&quot;") : c == '&' ? QString("&amp;") : c == '<' ? QString("&lt;") : QString(c);
  }
  return out;
}

QString DBusXMLHandler::openTags() const
{
  QString tags;
  for (size_t i = 0; i < m_elementStack.size(); i++)
  {
    tags += "<" + m_elementStack[i].qName;
    for (const auto &p : m_prefixes)
      if (i == 0)
        tags += " xmlns" + (p.first.isEmpty() ? QString("") : ":" + p.first) + "=\"" + attributeText(p.second) + "\"";
    tags += ">";
  }
  return tags;
}

int DBusXMLHandler::keepFor(const QString &qName, bool closing, bool *renamed) const
{
  ElementKind kind = kindOfName(qName);
  if (closing)
  {
    for (size_t i = m_elementStack.size(); i-- > 0;)
      if (m_elementStack[i].qName == qName) return (int)i + 1;
    for (size_t i = m_elementStack.size(); renamed && kind != KindOther && i-- > 0;)
      if (m_elementStack[i].kind == kind)
      {
        *renamed = true;
        return (int)i + 1;
      }
    return -1;
  }
  if (kind == KindOther) return -1;
  if (kind == KindNode) return m_elementStack.empty() ? 0 : -1;
  int holder = holderOf(kind);
  if (holder >= 0) return holder + 1;
  // a root node lost with its start tag
  return m_elementStack.empty() && (holdersOf(kind) & kindBit(KindNode)) ? 0 : -1;
}

void DBusXMLHandler::endOpenElements(size_t keep, int line, bool warnUnclosed, const QString *rootFor)
{
  if (warnUnclosed && m_elementStack.size() > keep)
  {
    const ElementData &open = m_elementStack[keep];
    warnAt(line, "<" + open.element + "> at line " + QCString().setNum(open.line) +
                     " is not closed; it is taken to end here.");
  }
  m_lineOverride = line;
  while (m_elementStack.size() > keep && m_errorString.isEmpty()) closeTop();
  m_lineOverride = 0;
  if (rootFor && m_elementStack.empty())
  {
    warnAt(line, "<" + rootFor->utf8() + "> stands outside a node; it is read as if one held it.");
    m_elementStack.push_back(
        ElementData{QCString("node"), 0, QString(""), QString("node"), QString("node"), line, KindNode, true, 0});
    m_nodeSeen = true;
  }
}

// A text with nothing but white space (or no text at all) is an empty file,
// which the reader refuses but nobody needs to hear about.
bool isEmptyInput(const QString &text)
{
  for (uint i = 0; i < text.length(); i++)
  {
    ushort c = text.unicode()[i].unicode();
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != 0xfeff && c != 0xffff) return false;
  }
  return true;
}

// Reads a file that may hold slips. When the reader stops, the reading goes
// on at the next tag that starts a line and can stand among the elements
// open there, or at the tag that stopped it when only elements left open
// stood in its way; the start tags of the elements that stay open are
// written in front of the rest of the text, so what was read stays and the
// slip costs the element it is in.
class Resumption : public TextPlace
{
public:
  Resumption(const QString &text, DBusXMLHandler &handler, QXmlSimpleReader &reader)
      : m_text(text), m_u(text.unicode()), m_n(text.length()), m_handler(handler), m_reader(reader)
  {
    m_handler.setPlace(this);
  }
  ~Resumption() override { m_handler.setPlace(0); }
  void run();
  int firstLineColumn(int column) override;
  int tagIndent(int line, int column) override;

private:
  // Each part copies the rest of the text: a bound on their number keeps
  // a file that is slips throughout from costing its length squared.
  static constexpr int maxParts = 1000;

  bool parsePart(uint start);
  bool goOn(uint &next);
  bool resumeAtRestart(uint stop, uint &next);
  bool resumeAtCloser(uint stop, uint &next);
  bool inComment(uint stop, uint &commentStart) const;
  bool resumeInComment(uint commentStart, uint stop, uint &next);
  bool resumeAtTag(uint from, uint &next);
  uint withCommentsBefore(uint at, uint limit) const;
  void deliverComment(uint from, uint to);
  uint stopOffset();
  const std::vector<uint> &lineStarts();
  uint lineStart(int line);
  int lineAt(uint offset);
  bool atLineStart(uint offset) const;
  bool startsWith(uint offset, const char *s) const;
  int find(const char *s, uint from) const;
  int findBack(const char *s, uint last) const;
  bool tagAt(uint offset, QString &name, bool &closing) const;
  bool stoppedWith(QXmlSimpleReader::Msg msg) const
  {
    return m_handler.stopMessage() == QString(QXmlSimpleReader::msgText(msg));
  }

  const QString &m_text;
  const QChar *m_u;
  uint m_n;
  DBusXMLHandler &m_handler;
  QXmlSimpleReader &m_reader;
  uint m_start = 0;        // where the part being read starts in the text
  uint m_prefixLength = 0; // the length of the start tags written before it
  bool m_reported = false;        // the end is told already
  uint m_partLineStart = 0;       // where the line of the part's start starts
  std::vector<uint> m_lineStarts; // made when first asked for
};

void Resumption::run()
{
  uint start = 0;
  for (int part = 1; parsePart(start); part++)
  {
    uint next = 0;
    if (part >= maxParts || !goOn(next))
    {
      if (!m_reported) m_handler.reportStop(isEmptyInput(m_text), stoppedWith(QXmlSimpleReader::MsgEof));
      return;
    }
    start = next;
  }
}

// Reads the text from `start` on; true when the reader stopped early.
bool Resumption::parsePart(uint start)
{
  m_start = start;
  m_partLineStart = start;
  while (m_partLineStart > 0 && m_u[m_partLineStart - 1] != '\n' && m_u[m_partLineStart - 1] != '\r') m_partLineStart--;
  QString tags = m_handler.openTags();
  m_prefixLength = tags.length();
  m_handler.startPart(lineAt(start) - 1);
  QXmlInputSource part;
  part.setData(start == 0 && tags.isEmpty() ? m_text : tags + m_text.mid(start));
  return !m_reader.parse(part);
}

bool Resumption::goOn(uint &next)
{
  if (m_handler.handlerError() || !m_handler.stopSeen()) return false;
  uint stop = stopOffset();
  if (m_handler.restartAsked() && resumeAtRestart(stop, next)) return true;
  if (stoppedWith(QXmlSimpleReader::MsgTagMismatch) && resumeAtCloser(stop, next)) return true;
  uint commentStart = 0;
  if (inComment(stop, commentStart)) return resumeInComment(commentStart, stop, next);
  int stopLine = lineAt(stop);
  if (!resumeAtTag(stop, next)) return false;
  QCString text = m_handler.stopMessage().utf8();
  if (!text.isEmpty()) text += ". ";
  m_handler.warnAt(stopLine, text + "Reading goes on at line " + QCString().setNum(lineAt(next)) + ".");
  return true;
}

// The element that stopped the reading is read again once the elements
// left open before it have ended.
bool Resumption::resumeAtRestart(uint stop, uint &next)
{
  int lt = findBack("<", stop);
  QString name;
  bool closing = false;
  // Read again where the part starts, the element stands then where it can.
  if (lt < (int)m_start || !tagAt((uint)lt, name, closing)) return false;
  bool root = m_handler.nothingOpen();
  m_handler.endOpenElements(m_handler.restartKeep(), lineAt((uint)lt), true, root ? &name : 0);
  next = (uint)lt;
  return true;
}

// An end tag that does not match the innermost open element but an outer
// one: the elements between have lost theirs.
bool Resumption::resumeAtCloser(uint stop, uint &next)
{
  int lt = findBack("</", stop);
  QString name;
  bool closing = false;
  if (lt <= (int)m_start || !tagAt((uint)lt, name, closing)) return false;
  bool renamed = false;
  int keep = m_handler.keepFor(name, true, &renamed);
  if (keep < 0) return false;
  m_handler.endOpenElements((size_t)keep, lineAt((uint)lt), true);
  next = (uint)lt;
  if (!renamed) return true;
  // The reader would not take that end tag for the element: it ends here.
  int gt = find(">", (uint)lt);
  m_handler.endOpenElements((size_t)keep - 1, lineAt((uint)lt), false);
  next = gt < 0 ? m_n : (uint)gt + 1;
  return true;
}

// Whether the reader stopped in a comment that began before the stop: the
// comments of the part are followed from its start, since a comment's text
// may hold "<!--" itself.
bool Resumption::inComment(uint stop, uint &commentStart) const
{
  for (int s = find("<!--", m_start); s >= 0 && (uint)s < stop; s = find("<!--", (uint)s + 4))
  {
    int e = find("-->", (uint)s + 4);
    if (e < 0 || (uint)e + 3 > stop)
    {
      commentStart = (uint)s;
      return true;
    }
    s = e - 1; // the next comment starts after this one's end
  }
  return false;
}

// A comment the reader refused: one that holds "--" is read on to its
// "-->"; one left open ends before the first tag that starts a line in it.
bool Resumption::resumeInComment(uint commentStart, uint stop, uint &next)
{
  uint body = commentStart + 4;
  int e = find("-->", body);
  uint end = e < 0 ? m_n : (uint)e;
  int startLine = lineAt(commentStart);
  for (uint q = body; q < end; q++)
  {
    QString name;
    bool closing = false;
    if (m_u[q] != '<' || !atLineStart(q) || !tagAt(q, name, closing)) continue;
    uint cut = q;
    while (cut > body && m_u[cut - 1] != '\n' && m_u[cut - 1] != '\r') cut--;
    deliverComment(body, cut);
    m_handler.warnAt(startLine,
                     "A comment is not closed; it is taken to end before line " + QCString().setNum(lineAt(q)) + ".");
    return resumeAtTag(q, next);
  }
  deliverComment(body, end);
  if (e < 0)
  {
    m_handler.warnAt(startLine, "A comment is not closed before the end of the file.");
    m_handler.endOpenElements(0, lineAt(m_n), false);
    m_reported = true;
    return false;
  }
  m_handler.warnAt(lineAt(stop),
                   "A comment holds '--'; it is read on to its end at line " + QCString().setNum(lineAt(end)) + ".");
  next = end + 3;
  return true;
}

// The next tag after `from` that starts a line, outside comments, and can
// stand among the elements open (some of which it may end); the comments
// right before it come with it.
bool Resumption::resumeAtTag(uint from, uint &next)
{
  for (uint q = from; q < m_n; q++)
  {
    if (m_u[q] != '<') continue;
    if (startsWith(q, "<!--"))
    {
      int e = find("-->", q + 4);
      if (e < 0) return false;
      q = (uint)e + 2;
      continue;
    }
    QString name;
    bool closing = false;
    // a tag right where the reader stopped follows a stray '<'
    if (q <= m_start || !(q == from || atLineStart(q)) || !tagAt(q, name, closing)) continue;
    int keep = m_handler.keepFor(name, closing);
    if (keep < 0) continue;
    uint at = withCommentsBefore(q, from);
    bool root = m_handler.needsRoot(name, closing);
    m_handler.endOpenElements((size_t)keep, lineAt(at), false, root ? &name : 0);
    next = at;
    return true;
  }
  return false;
}

uint Resumption::withCommentsBefore(uint at, uint limit) const
{
  for (;;)
  {
    uint p = at;
    while (p > limit && (m_u[p - 1] == ' ' || m_u[p - 1] == '\t' || m_u[p - 1] == '\n' || m_u[p - 1] == '\r')) p--;
    if (p < limit + 7 || !startsWith(p - 3, "-->")) return at;
    int s = findBack("<!--", p - 7);
    if (s < (int)limit || s <= (int)m_start || !atLineStart((uint)s) || find("-->", (uint)s + 4) != (int)p - 3)
      return at;
    at = (uint)s;
  }
}

void Resumption::deliverComment(uint from, uint to) { m_handler.takeComment(m_text.mid(from, to - from), lineAt(to)); }

// Where file line `line` starts (the end of the text past the last line),
// lines counted as the reader counts them: each line feed and each carriage
// return ends one.
const std::vector<uint> &Resumption::lineStarts()
{
  if (m_lineStarts.empty())
  {
    m_lineStarts.push_back(0);
    for (uint i = 0; i < m_n; i++)
      if (m_u[i] == '\n' || m_u[i] == '\r') m_lineStarts.push_back(i + 1);
  }
  return m_lineStarts;
}

uint Resumption::lineStart(int line)
{
  const std::vector<uint> &starts = lineStarts();
  return line >= 1 && (size_t)line <= starts.size() ? starts[(size_t)line - 1] : m_n;
}

int Resumption::firstLineColumn(int column) { return (int)(m_start - m_partLineStart) + column - (int)m_prefixLength; }

// Where the reader stopped: its line counts from the part's start, and its
// first line begins with the start tags written in front of the part.
uint Resumption::stopOffset()
{
  int line = m_handler.stopLine(), column = m_handler.stopColumn();
  if (line <= 1) column = firstLineColumn(column);
  int offset = (int)lineStart(line + lineAt(m_start) - 1) + column - 1;
  return offset < (int)m_start ? m_start : std::min(m_n > 0 ? m_n - 1 : 0, (uint)offset);
}

int Resumption::tagIndent(int line, int column)
{
  if (column < 1 || m_n == 0) return -1;
  uint at = std::min(m_n - 1, lineStart(line) + (uint)column - 1);
  while (at > 0 && m_u[at] != '<') at--;
  if (m_u[at] != '<' || !atLineStart(at)) return -1;
  int indent = 0;
  for (uint i = at; i > 0 && (m_u[i - 1] == ' ' || m_u[i - 1] == '\t'); i--) indent++;
  return indent;
}

// The file line of `offset`, counted as the reader counts: each line feed
// and each carriage return ends a line.
int Resumption::lineAt(uint offset)
{
  // a clean file is read in one part from its start: no table for it
  if (offset == 0) return 1;
  const std::vector<uint> &starts = lineStarts();
  return (int)(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin());
}

bool Resumption::atLineStart(uint offset) const
{
  while (offset > 0 && (m_u[offset - 1] == ' ' || m_u[offset - 1] == '\t')) offset--;
  return offset == 0 || m_u[offset - 1] == '\n' || m_u[offset - 1] == '\r';
}

bool Resumption::startsWith(uint offset, const char *s) const
{
  for (uint i = 0; s[i]; i++)
    if (offset + i >= m_n || m_u[offset + i] != s[i]) return false;
  return true;
}

int Resumption::find(const char *s, uint from) const
{
  for (uint i = from; i < m_n; i++)
    if (m_u[i] == s[0] && startsWith(i, s)) return (int)i;
  return -1;
}

// The last match of `s` that starts at or before `last`, within the part.
int Resumption::findBack(const char *s, uint last) const
{
  for (uint i = std::min(last + 1, m_n); i-- > m_start;)
    if (m_u[i] == s[0] && startsWith(i, s)) return (int)i;
  return -1;
}

// A start or end tag's name at `offset`.
bool Resumption::tagAt(uint offset, QString &name, bool &closing) const
{
  uint i = offset + 1;
  closing = i < m_n && m_u[i] == '/';
  if (closing) i++;
  uint first = i;
  if (i >= m_n || !(m_u[i].isLetter() || m_u[i] == '_' || m_u[i] == ':')) return false;
  while (i < m_n && (m_u[i].isLetterOrNumber() || m_u[i] == '_' || m_u[i] == ':' || m_u[i] == '.' || m_u[i] == '-'))
    i++;
  name = QString(m_u + first, i - first);
  return true;
}

} // namespace

void DBusXMLScanner::parseInput(const char *fileName, const char *, Entry *root, bool, QStrList &)
{
  QFile file(QString::fromUtf8(fileName));
  QXmlInputSource source(file);
  QXmlSimpleReader reader;
  DBusXMLHandler handler(this, &reader, fileName, root);
  reader.setContentHandler(&handler);
  reader.setErrorHandler(&handler);
  reader.setLexicalHandler(&handler);
  groupEnterFile(fileName, 1);
  handler.makeFileEntry();
  Resumption(source.data(), handler, reader).run();
  handler.reportCodegenComments();
  groupLeaveFile(fileName, 1);
}

void DBusXMLScanner::parseCode(CodeOutputInterface &codeOutIntf, const char *, const QCString &input, bool,
                               const char *, FileDef *, int startLine, int endLine, bool, MemberDef *,
                               bool showLineNumbers, Definition *)
{
  int line = startLine > 0 ? startLine : 1;
  const char *p = input.data();
  if (p == 0) return;
  while (*p && (endLine <= 0 || line <= endLine))
  {
    const char *nl = strchr(p, '\n');
    size_t len = nl ? (size_t)(nl - p) : strlen(p);
    if (showLineNumbers) codeOutIntf.writeLineNumber(0, 0, 0, line);
    codeOutIntf.startCodeLine(showLineNumbers);
    codeOutIntf.codify(std::string(p, len).c_str());
    codeOutIntf.endCodeLine();
    line++;
    if (nl == 0) break;
    p = nl + 1;
  }
}
