// Tag files: the XML lists of another project's documented compounds and
// members, read into plain records and then turned into external entries.
#ifndef DRIVER_TAGREADER_H
#define DRIVER_TAGREADER_H

#include <vector>

#include "qcstring.h"
#include "qdict.h"
#include "qlist.h"
#include "qxml.h"
#include "model/entry.h"
#include "model/types.h"

struct TagAnchorInfo
{
  TagAnchorInfo(const QCString &l, const QCString &f, const QCString &t) : label(l), fileName(f), title(t) {}
  QCString label;
  QCString fileName;
  QCString title;
};

class TagAnchorInfoList : public QList<TagAnchorInfo>
{
public:
  TagAnchorInfoList() { setAutoDelete(TRUE); }
};

struct TagMemberInfo
{
  QCString type;
  QCString name;
  QCString anchorFile;
  QCString anchor;
  QCString arglist;
  QCString kind;
  QCString clangId;
  TagAnchorInfoList docAnchors;
  Protection prot = Public;
  Specifier virt = Normal;
  bool isStatic = false;
  bool refused = false; // a value that cannot be linked safely; warned already
  int line = 0; // where the element starts, for the warning when it has no name
};

struct TagIncludeInfo
{
  QCString id;
  QCString name;
  QCString text;
  bool isLocal = false;
  bool isImported = false;
  int line = 0; // where the element stands, for the warning when it names no file
};

//! An owning list of records in document order.
template <class T>
class TagList : public QList<T>
{
public:
  TagList() { this->setAutoDelete(TRUE); }
};

struct TagClassInfo
{
  enum Kind { Class, Struct, Union, Interface, Exception, Protocol, Category, Enum };
  ~TagClassInfo()
  {
    delete bases;
    delete templateArguments;
  }
  QCString name;
  QCString filename;
  QCString clangId;
  TagAnchorInfoList docAnchors;
  TagList<BaseInfo> *bases = 0;
  TagList<TagMemberInfo> members;
  TagList<QCString> *templateArguments = 0;
  Kind kind = Class;
  bool isObjC = false;
};

struct TagFileInfo
{
  QCString name;
  QCString path;
  QCString filename;
  TagAnchorInfoList docAnchors;
  TagList<TagMemberInfo> members;
  TagList<TagIncludeInfo> includes;
  std::vector<QCString> classes; // the full names of the classes it lists
};

struct TagNamespaceInfo
{
  QCString name;
  QCString filename;
  QCString clangId;
  TagAnchorInfoList docAnchors;
  TagList<TagMemberInfo> members;
};

struct TagGroupInfo
{
  QCString name;
  QCString title;
  QCString filename;
  TagAnchorInfoList docAnchors;
  TagList<TagMemberInfo> members;
};

struct TagPageInfo
{
  QCString name;
  QCString title;
  QCString filename;
  TagAnchorInfoList docAnchors;
};

struct TagPackageInfo
{
  QCString name;
  QCString filename;
  TagAnchorInfoList docAnchors;
  TagList<TagMemberInfo> members;
};

struct TagDirInfo
{
  QCString name;
  QCString filename;
  QCString path;
  TagAnchorInfoList docAnchors;
};

//! Reads one tag file into records, one per compound.
class TagFileParser : public QXmlDefaultHandler
{
public:
  enum State { Invalid, InClass, InFile, InNamespace, InGroup, InPage, InMember, InPackage, InDir };

  struct StartElementHandler
  {
    typedef void (TagFileParser::*Handler)(const QXmlAttributes &attrib);
    StartElementHandler(TagFileParser *parent, Handler h) : m_parent(parent), m_handler(h) {}
    void operator()(const QXmlAttributes &attrib) { (m_parent->*m_handler)(attrib); }
    TagFileParser *m_parent;
    Handler m_handler;
  };

  struct EndElementHandler
  {
    typedef void (TagFileParser::*Handler)();
    EndElementHandler(TagFileParser *parent, Handler h) : m_parent(parent), m_handler(h) {}
    void operator()() { (m_parent->*m_handler)(); }
    TagFileParser *m_parent;
    Handler m_handler;
  };

  explicit TagFileParser(const char *tagName);
  ~TagFileParser() override;
  TagFileParser(const TagFileParser &) = delete;
  TagFileParser &operator=(const TagFileParser &) = delete;

  void setDocumentLocator(QXmlLocator *locator) override;
  bool startDocument() override;
  bool startElement(const QString &namespaceURI, const QString &localName, const QString &qName,
                    const QXmlAttributes &attrib) override;
  bool endElement(const QString &namespaceURI, const QString &localName, const QString &qName) override;
  bool characters(const QString &ch) override;

  //! Appends the entries of all records below `root`.
  void buildLists(Entry *root);
  //! Records the include relations between the files of this tag file.
  void addIncludes();

  const TagList<TagClassInfo> &classes() const { return m_tagFileClasses; }
  const TagList<TagFileInfo> &files() const { return m_tagFileFiles; }
  const TagList<TagNamespaceInfo> &namespaces() const { return m_tagFileNamespaces; }
  const TagList<TagGroupInfo> &groups() const { return m_tagFileGroups; }
  const TagList<TagPageInfo> &pages() const { return m_tagFilePages; }
  const TagList<TagPackageInfo> &packages() const { return m_tagFilePackages; }
  const TagList<TagDirInfo> &dirs() const { return m_tagFileDirs; }

private:
  void registerHandlers();
  void warnHere(const char *fmt, const char *arg);
  void warnUnexpected(const char *tag);
  void discardOpenRecords();
  //! Calls `fn` with the record of the open compound; false when none is open.
  template <class Fn>
  bool withOpenCompound(Fn fn);
  TagAnchorInfoList *currentAnchorList();
  TagList<TagMemberInfo> *currentMemberList();

  void startCompound(const QXmlAttributes &attrib);
  void endCompound();
  void startMember(const QXmlAttributes &attrib);
  void endMember();
  void startBase(const QXmlAttributes &attrib);
  void endBase();
  void startIncludes(const QXmlAttributes &attrib);
  void endIncludes();
  void startDocAnchor(const QXmlAttributes &attrib);
  void endDocAnchor();
  void startStringValue(const QXmlAttributes &);
  void endTagFile() {}
  void startTagFile(const QXmlAttributes &) {}
  void endName();
  void endFilename();
  void endPath();
  void endTitle();
  void endType();
  void endArglist();
  void endAnchorFile();
  void endAnchor();
  void endClangId();
  void endTemplateArg();
  void endClass();
  void endNamespace();
  void endFile();
  void endPage();
  void endDir();
  void endSubgroup();
  void acceptIn(const char *tag, unsigned states);
  bool acceptPageName(const QCString &name, const char *what);
  bool acceptLabel(const QCString &label, const char *what);

  void buildMemberList(Entry *ce, const TagList<TagMemberInfo> &members);
  void addDocAnchors(Entry *e, const TagAnchorInfoList &anchors);
  Entry *newCompoundEntry(Entry *root, const TagAnchorInfoList &anchors, const QCString &fileName);

  TagList<TagClassInfo> m_tagFileClasses;
  TagList<TagFileInfo> m_tagFileFiles;
  TagList<TagNamespaceInfo> m_tagFileNamespaces;
  TagList<TagGroupInfo> m_tagFileGroups;
  TagList<TagPageInfo> m_tagFilePages;
  TagList<TagPackageInfo> m_tagFilePackages;
  TagList<TagDirInfo> m_tagFileDirs;
  QDict<StartElementHandler> m_startElementHandlers;
  QDict<EndElementHandler> m_endElementHandlers;
  TagClassInfo *m_curClass = 0;
  TagFileInfo *m_curFile = 0;
  TagNamespaceInfo *m_curNamespace = 0;
  TagPackageInfo *m_curPackage = 0;
  TagGroupInfo *m_curGroup = 0;
  TagPageInfo *m_curPage = 0;
  TagDirInfo *m_curDir = 0;
  TagMemberInfo *m_curMember = 0;
  TagIncludeInfo *m_curIncludes = 0; // belongs to m_curFile's list
  // The members a nested member interrupted, innermost last; they are
  // filled again and filed once the nested one has been dropped.
  std::vector<TagMemberInfo *> m_memberStack;
  QCString m_curString;
  QCString m_tagName;
  QCString m_fileName;
  QCString m_title;
  State m_state = Invalid;
  bool m_compoundRefused = false; // the open compound is dropped at its end
  std::vector<State> m_stateStack;
  QXmlLocator *m_locator = 0;
  QCString m_inputFileName;
};

class TagFileErrorHandler : public QXmlErrorHandler
{
public:
  bool warning(const QXmlParseException &) override { return FALSE; }
  bool error(const QXmlParseException &) override { return FALSE; }
  bool fatalError(const QXmlParseException &exception) override;
  QString errorString() override { return QString(""); }
};

//! Reads the tag file `fullPathName` and appends its entries below `root`;
//! its files become FileDefs at once. A missing file does nothing.
void parseTagFile(Entry *root, const char *fullPathName);

#endif
