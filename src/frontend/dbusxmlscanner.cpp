// Reads a D-Bus interface description with the XML reader: one handler per
// file receives the reader's events and builds the entries in a stack of
// "::" scopes; XML comments marked "*" or "!" document them.
#include "frontend/dbusxmlscanner.h"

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

class DBusXMLHandler : public QXmlDefaultHandler
{
public:
  DBusXMLHandler(ParserInterface *parser, QXmlSimpleReader *reader, const char *fileName, Entry *root)
      : m_parser(parser), m_locator(reader), m_nodeSeen(false), m_currentEntry(0), m_currentInterface(0),
        m_currentMethod(0), m_currentArgument(0), m_currentProperty(0), m_currentEnum(0), m_fileName(fileName),
        m_scopeCount(0), m_fatalLine(0), m_fatalSeen(false), m_codegenLine(0), m_codegenNameLine(0),
        m_docComments(false), m_docElementLine(0)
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
  bool characters(const QString &) override { return true; }
  QString errorString() override { return m_errorString; }
  bool comment(const QString &text) override;

  // The reader's own stop: its first (innermost) message and line. A stop
  // the handler asked for comes back here too and is told apart by the
  // handler's error text.
  bool fatalError(const QXmlParseException &exception) override
  {
    if (m_errorString.isEmpty() && !m_fatalSeen)
    {
      m_fatalSeen = true;
      m_fatalLine = exception.lineNumber();
      m_fatalMessage = exception.message();
    }
    return true;
  }

  // The one warning that tells why the reading stopped, if it stopped
  // early; what was read before it stays.
  void reportError(bool inputEmpty)
  {
    if (!m_errorString.isEmpty())
      report(lineNumber(), m_errorString);
    else if (m_fatalSeen && !inputEmpty)
      report(m_fatalLine, m_fatalMessage);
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

  int lineNumber() { return m_locator.lineNumber(); }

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
  static bool isExtensionElement(const QString &uri, const QString &localName, const char *name)
  {
    return uri == dbusExtensionUri() && isName(localName, name);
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
  int m_fatalLine;
  bool m_fatalSeen;
  QString m_fatalMessage;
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
bool DBusXMLHandler::startNode(const QXmlAttributes &)
{
  if (m_nodeSeen) return refuse("Node inside a node.");
  m_nodeSeen = true;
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
  m_elementStack.push_back(ElementData{qName.utf8(), 0});
  // A plain comment named after the element it stands before is the
  // gdbus-codegen form; a licence header or a note is not.
  if (!m_codegenName.isEmpty() && m_codegenLine == 0 && m_codegenName == value(attributes, "name"))
    m_codegenLine = m_codegenNameLine;
  m_codegenName.resize(0);
  if (m_docElementLine == 0 && isDocElement(namespaceURI, qName)) m_docElementLine = lineNumber();
  if (m_skipDepth > 0) return true;
  auto dbus = [&](const char *name) { return isDBusElement(namespaceURI, localName, qName, name); };
  auto ext = [&](const char *name) { return isExtensionElement(namespaceURI, localName, name); };
  if (dbus("node")) return startNode(attributes);
  if (dbus("interface")) return startInterface(attributes);
  if (dbus("method") || dbus("signal")) return startMethod(attributes, dbus("signal"));
  if (dbus("arg")) return startArgument(attributes);
  if (dbus("property")) return startProperty(attributes);
  if (ext("namespace")) return startNamespace(attributes);
  if (ext("struct")) return startStruct(attributes);
  if (ext("member")) return startMember(attributes);
  if (ext("enum") || ext("flagset")) return startEnum(attributes);
  if (ext("value")) return startValue(attributes);
  return true;
}

bool DBusXMLHandler::endElement(const QString &namespaceURI, const QString &localName, const QString &qName)
{
  QCString name = qName.utf8();
  if (m_elementStack.empty() || m_elementStack.back().element != name)
  {
    QCString open = m_elementStack.empty() ? QCString("") : m_elementStack.back().element;
    warning("Malformed XML: Unexpected closing element found. " + open);
    return true;
  }
  Entry *own = m_elementStack.back().entry;
  size_t depth = m_elementStack.size();
  m_elementStack.pop_back();
  if (m_skipDepth > 0)
  {
    if (depth == m_skipDepth) m_skipDepth = 0;
    return true;
  }
  auto dbus = [&](const char *n) { return isDBusElement(namespaceURI, localName, qName, n); };
  auto ext = [&](const char *n) { return isExtensionElement(namespaceURI, localName, n); };
  int line = lineNumber();
  if (dbus("interface"))
  {
    if (!m_currentInterface) return error("end of interface found without start.");
    m_currentInterface->endBodyLine = line;
    closeScopes();
    m_currentInterface = 0;
  }
  else if (dbus("method") || dbus("signal"))
  {
    if (!m_currentMethod) return error("end of method found without start.");
    if (!m_currentInterface) return error("end of method found outside interface.");
    m_currentMethod->endBodyLine = line;
    m_currentMethod->args = argumentText(m_currentMethod->argList);
    m_currentInterface->addSubEntry(m_currentMethod);
    m_currentMethod = 0;
  }
  else if (dbus("property"))
  {
    if (!m_currentProperty) return error("end of property found without start.");
    if (!m_currentInterface) return error("end of property found outside interface.");
    m_currentProperty->endBodyLine = line;
    m_currentInterface->addSubEntry(m_currentProperty);
    m_currentProperty = 0;
  }
  else if (dbus("arg"))
  {
    if (!m_currentMethod) return error("end of arg found outside method.");
    if (m_currentArgument) m_currentMethod->argList->append(m_currentArgument);
    m_currentArgument = 0;
  }
  else if (ext("namespace"))
  {
    if (m_namespaceStack.empty()) return error("end of namespace without start.");
    m_namespaceStack.back()->endBodyLine = line;
    m_namespaceStack.pop_back();
    closeScopes();
  }
  else if (ext("struct"))
  {
    if (m_structStack.empty()) return error("end of struct without start.");
    StructData &data = m_structStack.back();
    data.entry->endBodyLine = line;
    addNamedType("(" + data.type + ")");
    closeScopes();
    m_structStack.pop_back();
  }
  else if (ext("member"))
  {
    if (m_structStack.empty()) return error("end of member outside struct.");
    if (own) m_structStack.back().entry->addSubEntry(own);
  }
  else if (ext("enum") || ext("flagset"))
  {
    if (!m_currentEnum) return error("end of enum without start.");
    m_currentEnum->endBodyLine = line;
    closeScopes();
    m_currentEnum = 0;
  }
  else if (ext("value"))
  {
    if (!own) return error("end of value without start");
    // An enumeration nested in the value has closed the one it began in.
    if (!m_currentEnum) return error("Value found outside an enum.");
    own->endBodyLine = line;
    m_currentEnum->addSubEntry(own);
  }
  return true;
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
  reader.parse(source);
  handler.reportError(isEmptyInput(source.data()));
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
