/*
 * Reads a tag file, the XML index of another project, and turns it into entries below a root.
 * parseTagFile runs the SAX reader, whose callbacks look up a start and an end handler by element
 * name. Start handlers open a record or empty the text buffer, characters fills the buffer, and
 * end handlers store it in the open member or compound, with m_state telling which one that is.
 * Finished records are collected in lists by kind. After parsing, buildLists makes entries and
 * file definitions from them, and addIncludes, which looks up those definitions, links the files.
 */
#include "driver/tagreader.h"

#include <string>
#include <unordered_set>

#include "qfile.h"
#include "qfileinfo.h"
#include "base/escape.h"
#include "config/message.h"
#include "model/arguments.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/section.h"
#include "util/util.h"

namespace
{

QCString attr(const QXmlAttributes &attrib, const char *name) { return attrib.value(QString(name)).utf8(); }

Protection protectionOf(const QCString &prot)
{
  if (prot == "protected") return Protected;
  if (prot == "private") return Private;
  return Public;
}

// Turns a state into a mask bit so that one number can hold a set: state value 3 becomes 8. The
// state values must stay below the bit width of unsigned.
unsigned bitOf(TagFileParser::State s) { return 1u << s; }

const unsigned kClass = bitOf(TagFileParser::InClass);
const unsigned kFile = bitOf(TagFileParser::InFile);
const unsigned kNamespace = bitOf(TagFileParser::InNamespace);
const unsigned kGroup = bitOf(TagFileParser::InGroup);
const unsigned kDir = bitOf(TagFileParser::InDir);
const unsigned kPackage = bitOf(TagFileParser::InPackage);

// Maps the kind attribute of a compound to the state its contents are read in. classKind is read
// for InClass only; the other rows carry Class as filler.
struct CompoundKind
{
  const char *name;
  TagFileParser::State state;
  TagClassInfo::Kind classKind;
};

const CompoundKind g_compoundKinds[] = {
    {"class", TagFileParser::InClass, TagClassInfo::Class},
    {"struct", TagFileParser::InClass, TagClassInfo::Struct},
    {"union", TagFileParser::InClass, TagClassInfo::Union},
    {"interface", TagFileParser::InClass, TagClassInfo::Interface},
    {"exception", TagFileParser::InClass, TagClassInfo::Exception},
    {"protocol", TagFileParser::InClass, TagClassInfo::Protocol},
    {"category", TagFileParser::InClass, TagClassInfo::Category},
    // a Java or PHP enum is a class of its own
    {"enum", TagFileParser::InClass, TagClassInfo::Enum},
    {"file", TagFileParser::InFile, TagClassInfo::Class},
    {"namespace", TagFileParser::InNamespace, TagClassInfo::Class},
    {"group", TagFileParser::InGroup, TagClassInfo::Class},
    {"page", TagFileParser::InPage, TagClassInfo::Class},
    {"package", TagFileParser::InPackage, TagClassInfo::Class},
    {"dir", TagFileParser::InDir, TagClassInfo::Class},
};

// The bytes of the page names and anchors a generator writes: letters,
// digits, '_', '-', '.' and the bytes of multi-byte characters.
bool isNameByte(unsigned char c)
{
  return isId(c) || c == '-' || c == '.';
}

// A page of the other project relative to its destination: names of such
// bytes, in sub-folders separated by single slashes, none of them "." or
// "..". Such a name can neither leave the destination nor start a scheme,
// and it holds nothing that ends a quoted value or a script text.
bool isRelativePageName(const QCString &name)
{
  if (name.isEmpty()) return true; // links to the destination itself
  const char *p = name.data();
  for (;;)
  {
    // Each round takes one folder or file name. sub/a.html passes in two rounds; /a, a//b and a/
    // fail on an empty part, and a:b stops at the colon, which is neither end nor slash.
    const char *part = p;
    while (isNameByte((unsigned char)*p)) p++;
    size_t len = (size_t)(p - part);
    // The length limits the comparison, so one test covers both dot names: length 1 matches a
    // single dot and length 2 matches two, while .a, also of length 2, differs in its second byte
    // and passes.
    if (len == 0 || (len <= 2 && qstrncmp(part, "..", len) == 0)) return false;
    if (*p == 0) return true;
    if (*p++ != '/') return false;
  }
}

// Colons are allowed here in addition to the page name bytes. A null or empty label passes;
// addDocAnchors leaves such anchors out later.
bool isLinkLabel(const QCString &label)
{
  for (const char *p = label.data(); p && *p; p++)
  {
    if (!isNameByte((unsigned char)*p) && *p != ':') return false;
  }
  return true;
}

template <class T>
void discard(T *&record)
{
  delete record;
  record = 0;
}

// Hands the record to the list and clears the current pointer; otherwise the next
// discardOpenRecords would delete a record the list still holds.
template <class T>
void file(TagList<T> &list, T *&record)
{
  list.append(record);
  record = 0;
}

} // namespace

TagFileParser::TagFileParser(const char *tagName)
    : m_startElementHandlers(17), m_endElementHandlers(17), m_tagName(tagName), m_inputFileName(tagName)
{
  // The handler objects are made with new in registerHandlers, and the dictionaries delete them
  // when cleared or destroyed.
  m_startElementHandlers.setAutoDelete(TRUE);
  m_endElementHandlers.setAutoDelete(TRUE);
}

// Parsing can stop in the middle of an element, which leaves an open compound, an open member and
// interrupted members behind; filed records are not touched here.
TagFileParser::~TagFileParser()
{
  discardOpenRecords();
  discard(m_curMember);
  for (TagMemberInfo *md : m_memberStack) delete md;
}

// At most one of these records is set, but all are cleared so that callers need not know the
// state. m_curIncludes is only reset, never deleted, because startIncludes has already put it in
// the include list of the open file.
void TagFileParser::discardOpenRecords()
{
  discard(m_curClass);
  discard(m_curFile);
  discard(m_curNamespace);
  discard(m_curPackage);
  discard(m_curGroup);
  discard(m_curPage);
  discard(m_curDir);
  m_curIncludes = 0;
}

void TagFileParser::setDocumentLocator(QXmlLocator *locator) { m_locator = locator; }

// One row ties an element to its two handlers. Elements with plain text content share
// startStringValue, which only empties the buffer; a new element needs a row here or both
// callbacks warn about it.
void TagFileParser::registerHandlers()
{
  struct Row
  {
    const char *name;
    StartElementHandler::Handler start;
    EndElementHandler::Handler end;
  };
  static const Row rows[] = {
      {"compound", &TagFileParser::startCompound, &TagFileParser::endCompound},
      {"member", &TagFileParser::startMember, &TagFileParser::endMember},
      {"name", &TagFileParser::startStringValue, &TagFileParser::endName},
      {"base", &TagFileParser::startBase, &TagFileParser::endBase},
      {"filename", &TagFileParser::startStringValue, &TagFileParser::endFilename},
      {"includes", &TagFileParser::startIncludes, &TagFileParser::endIncludes},
      {"path", &TagFileParser::startStringValue, &TagFileParser::endPath},
      {"anchorfile", &TagFileParser::startStringValue, &TagFileParser::endAnchorFile},
      {"anchor", &TagFileParser::startStringValue, &TagFileParser::endAnchor},
      {"clangid", &TagFileParser::startStringValue, &TagFileParser::endClangId},
      {"arglist", &TagFileParser::startStringValue, &TagFileParser::endArglist},
      {"title", &TagFileParser::startStringValue, &TagFileParser::endTitle},
      {"subgroup", &TagFileParser::startStringValue, &TagFileParser::endSubgroup},
      {"class", &TagFileParser::startStringValue, &TagFileParser::endClass},
      {"namespace", &TagFileParser::startStringValue, &TagFileParser::endNamespace},
      {"file", &TagFileParser::startStringValue, &TagFileParser::endFile},
      {"dir", &TagFileParser::startStringValue, &TagFileParser::endDir},
      {"page", &TagFileParser::startStringValue, &TagFileParser::endPage},
      {"docanchor", &TagFileParser::startDocAnchor, &TagFileParser::endDocAnchor},
      {"tagfile", &TagFileParser::startTagFile, &TagFileParser::endTagFile},
      {"templarg", &TagFileParser::startStringValue, &TagFileParser::endTemplateArg},
      {"type", &TagFileParser::startStringValue, &TagFileParser::endType},
  };
  m_startElementHandlers.clear();
  m_endElementHandlers.clear();
  for (const Row &r : rows)
  {
    m_startElementHandlers.insert(r.name, new StartElementHandler(this, r.start));
    m_endElementHandlers.insert(r.name, new EndElementHandler(this, r.end));
  }
}

// Puts the parser back to its starting state, freeing what an earlier parse left open. The lists
// of filed records are kept.
bool TagFileParser::startDocument()
{
  m_state = Invalid;
  m_stateStack.clear();
  discardOpenRecords();
  discard(m_curMember);
  for (TagMemberInfo *md : m_memberStack) delete md;
  m_memberStack.clear();
  registerHandlers();
  return TRUE;
}

bool TagFileParser::startElement(const QString &, const QString &, const QString &qName, const QXmlAttributes &attrib)
{
  QCString name = qName.utf8();
  StartElementHandler *handler = m_startElementHandlers[name];
  if (handler)
    (*handler)(attrib);
  else
    warnHere("Unknown tag `%s' found!\n", name.data());
  return TRUE;
}

bool TagFileParser::endElement(const QString &, const QString &, const QString &qName)
{
  QCString name = qName.utf8();
  EndElementHandler *handler = m_endElementHandlers[name];
  if (handler)
    (*handler)();
  else
    warnHere("Unknown tag `%s' found!\n", name.data());
  return TRUE;
}

// The reader may deliver one text in several pieces, so the text is appended; start handlers empty
// the buffer.
bool TagFileParser::characters(const QString &ch)
{
  m_curString += ch.utf8();
  return TRUE;
}

// Without a locator the line is -1. A null argument becomes an empty text, as a null pointer must
// not reach %s.
void TagFileParser::warnHere(const char *fmt, const char *arg)
{
  warn(m_inputFileName, m_locator ? m_locator->lineNumber() : -1, fmt, arg ? arg : "");
}

void TagFileParser::warnUnexpected(const char *tag) { warnHere("Unexpected tag `%s' found\n", tag); }

void TagFileParser::startStringValue(const QXmlAttributes &) { m_curString = ""; }

//---------------------------------------------------------------------------
// Compounds and members

void TagFileParser::startCompound(const QXmlAttributes &attrib)
{
  m_curString = "";
  QCString kind = attr(attrib, "kind");
  QCString isObjC = attr(attrib, "objc");
  // Only one compound is open at a time; one left open by a compound nested
  // in it could never be filed.
  discardOpenRecords();
  m_compoundRefused = false;
  const CompoundKind *found = 0;
  for (const CompoundKind &k : g_compoundKinds)
  {
    if (kind == k.name) found = &k;
  }
  if (found == 0)
  {
    warnHere("Unknown compound attribute `%s' found!\n", kind.data());
    // Values that follow find no open compound, and members are dropped in endMember, until a
    // compound of a known kind starts.
    m_state = Invalid;
    return;
  }
  m_state = found->state;
  switch (m_state)
  {
    case InClass:
      m_curClass = new TagClassInfo;
      m_curClass->kind = found->classKind;
      m_curClass->isObjC = isObjC == "yes";
      break;
    case InFile: m_curFile = new TagFileInfo; break;
    case InNamespace: m_curNamespace = new TagNamespaceInfo; break;
    case InGroup: m_curGroup = new TagGroupInfo; break;
    case InPage: m_curPage = new TagPageInfo; break;
    case InPackage: m_curPackage = new TagPackageInfo; break;
    case InDir: m_curDir = new TagDirInfo; break;
    default: break;
  }
}

void TagFileParser::endCompound()
{
  // A refused compound is dropped here and not when its filename was read, so that the elements
  // after the filename still had a record to go to.
  if (m_compoundRefused && m_state != Invalid && m_state != InMember)
  {
    discardOpenRecords();
    m_compoundRefused = false;
    m_state = Invalid;
    return;
  }
  switch (m_state)
  {
    case InClass:
      if (m_curClass) file(m_tagFileClasses, m_curClass);
      break;
    case InFile:
      if (m_curFile) file(m_tagFileFiles, m_curFile);
      break;
    case InNamespace:
      if (m_curNamespace) file(m_tagFileNamespaces, m_curNamespace);
      break;
    case InGroup:
      if (m_curGroup) file(m_tagFileGroups, m_curGroup);
      break;
    case InPage:
      if (m_curPage) file(m_tagFilePages, m_curPage);
      break;
    case InPackage:
      if (m_curPackage) file(m_tagFilePackages, m_curPackage);
      break;
    case InDir:
      if (m_curDir) file(m_tagFileDirs, m_curDir);
      break;
    // Reached after an unknown kind, or when a nested compound has already closed the state.
    default: warnHere("tag `%s' was not expected!\n", "compound"); return;
  }
  discardOpenRecords();
  m_state = Invalid;
}

// Members can nest: the open one is parked on a stack, and endMember takes it back. The state is
// pushed each time, a member only when one was open.
void TagFileParser::startMember(const QXmlAttributes &attrib)
{
  if (m_curMember) m_memberStack.push_back(m_curMember);
  m_curMember = new TagMemberInfo;
  // Kept for endMember, which reports a missing name after the locator has moved on.
  m_curMember->line = m_locator ? m_locator->lineNumber() : -1;
  m_curMember->kind = attr(attrib, "kind");
  m_curMember->prot = protectionOf(attr(attrib, "protection"));
  QCString virt = attr(attrib, "virtualness");
  if (virt == "virtual")
    m_curMember->virt = Virtual;
  else if (virt == "pure")
    m_curMember->virt = Pure;
  m_curMember->isStatic = attr(attrib, "static") == "yes";
  m_stateStack.push_back(m_state);
  m_state = InMember;
}

// Pages, directories and members have no member list here, so a member inside them gets null and
// is dropped by endMember.
TagList<TagMemberInfo> *TagFileParser::currentMemberList()
{
  switch (m_state)
  {
    case InClass: return m_curClass ? &m_curClass->members : 0;
    case InFile: return m_curFile ? &m_curFile->members : 0;
    case InNamespace: return m_curNamespace ? &m_curNamespace->members : 0;
    case InGroup: return m_curGroup ? &m_curGroup->members : 0;
    case InPackage: return m_curPackage ? &m_curPackage->members : 0;
    default: return 0;
  }
}

// Goes back to the state before the member, then files it in the compound of that state. A member
// nested in another member returns to InMember, for which there is no list: it is dropped with a
// warning and the outer one continues.
void TagFileParser::endMember()
{
  if (m_stateStack.empty()) return; // only after a start
  m_state = m_stateStack.back();
  m_stateStack.pop_back();
  TagList<TagMemberInfo> *list = currentMemberList();
  if (m_curMember && m_curMember->refused)
    discard(m_curMember);
  else if (list && m_curMember && m_curMember->name.stripWhiteSpace().isEmpty())
  {
    // no pass could place it: reported here, where the tag file holds it
    warn(m_inputFileName, m_curMember->line, "Illegal member name found.\n");
    discard(m_curMember);
  }
  else if (list && m_curMember)
    file(*list, m_curMember);
  else
  {
    warnUnexpected("member");
    discard(m_curMember);
  }
  // The member this one interrupted is the current one again.
  if (!m_memberStack.empty())
  {
    m_curMember = m_memberStack.back();
    m_memberStack.pop_back();
  }
}

//---------------------------------------------------------------------------
// Value elements

namespace
{

template <class T, class Fn>
bool applyTo(T *record, Fn fn)
{
  if (record == 0) return false;
  fn(*record);
  return true;
}

} // namespace

// Runs fn on the open compound and tells whether there was one. Every branch is compiled with the
// same callback, so a field used in it must exist in all seven record types. InMember gives false,
// and callers handle members themselves.
template <class Fn>
bool TagFileParser::withOpenCompound(Fn fn)
{
  switch (m_state)
  {
    case InClass: return applyTo(m_curClass, fn);
    case InFile: return applyTo(m_curFile, fn);
    case InNamespace: return applyTo(m_curNamespace, fn);
    case InGroup: return applyTo(m_curGroup, fn);
    case InPage: return applyTo(m_curPage, fn);
    case InPackage: return applyTo(m_curPackage, fn);
    case InDir: return applyTo(m_curDir, fn);
    default: return false;
  }
}

void TagFileParser::endName()
{
  if (m_state == InMember && m_curMember)
    m_curMember->name = m_curString;
  else if (!withOpenCompound([this](auto &record) { record.name = m_curString; }))
    warnUnexpected("name");
}

// The value is stored even when refused; m_compoundRefused makes endCompound drop the whole
// compound, with its members.
void TagFileParser::endFilename()
{
  if (!withOpenCompound([this](auto &record) { record.filename = m_curString; }))
    warnUnexpected("filename");
  else if (!acceptPageName(m_curString, "compound"))
    m_compoundRefused = true;
}

void TagFileParser::endPath()
{
  if (m_state == InFile && m_curFile)
    m_curFile->path = m_curString;
  else if (m_state == InDir && m_curDir)
    m_curDir->path = m_curString;
  else
    warnUnexpected("path");
}

void TagFileParser::endTitle()
{
  if (m_state == InGroup && m_curGroup)
    m_curGroup->title = m_curString;
  else if (m_state == InPage && m_curPage)
    m_curPage->title = m_curString;
  else
    warnUnexpected("title");
}

void TagFileParser::endType()
{
  if (m_state == InMember && m_curMember)
    m_curMember->type = m_curString;
  else
    warnUnexpected("type");
}

void TagFileParser::endArglist()
{
  if (m_state == InMember && m_curMember)
    m_curMember->arglist = m_curString;
  else
    warnUnexpected("arglist");
}

// A bad page name marks the member instead of deleting it, so that later elements of the member
// still find a record; endMember then drops it.
void TagFileParser::endAnchorFile()
{
  if (m_state == InMember && m_curMember)
  {
    m_curMember->anchorFile = m_curString;
    if (!acceptPageName(m_curString, "member")) m_curMember->refused = true;
  }
  else
    warnUnexpected("anchorfile");
}

void TagFileParser::endAnchor()
{
  if (m_state == InMember && m_curMember)
  {
    m_curMember->anchor = m_curString;
    if (!acceptLabel(m_curString, "member")) m_curMember->refused = true;
  }
  else
    warnUnexpected("anchor");
}

void TagFileParser::endClangId()
{
  if (m_state == InMember && m_curMember)
    m_curMember->clangId = m_curString;
  else if (m_state == InClass && m_curClass)
    m_curClass->clangId = m_curString;
  else if (m_state == InNamespace && m_curNamespace)
    m_curNamespace->clangId = m_curString;
  else
    warnUnexpected("clangid");
}

void TagFileParser::endTemplateArg()
{
  if (m_state != InClass || m_curClass == 0)
  {
    warnUnexpected("templarg");
    return;
  }
  // Made at the first templarg, so for buildLists a null list means the class is no template.
  if (m_curClass->templateArguments == 0) m_curClass->templateArguments = new TagList<QCString>;
  m_curClass->templateArguments->append(new QCString(m_curString));
}

// The attributes are known at the start and the name only at the end, so the base is appended with
// an empty name and endBase fills in the last one.
void TagFileParser::startBase(const QXmlAttributes &attrib)
{
  m_curString = "";
  if (m_state != InClass || m_curClass == 0)
  {
    warnUnexpected("base");
    return;
  }
  Specifier virt = attr(attrib, "virtualness") == "virtual" ? Virtual : Normal;
  if (m_curClass->bases == 0) m_curClass->bases = new TagList<BaseInfo>;
  m_curClass->bases->append(new BaseInfo("", protectionOf(attr(attrib, "protection")), virt));
}

void TagFileParser::endBase()
{
  if (m_state == InClass && m_curClass && m_curClass->bases && m_curClass->bases->getLast())
    m_curClass->bases->getLast()->name = m_curString;
  else
    warnUnexpected("base");
}

// The record joins the file's list at once, and m_curIncludes remains a borrowed pointer through
// which endIncludes adds the text. Outside a file it stays null, so endIncludes stores nothing and
// the warning comes once.
void TagFileParser::startIncludes(const QXmlAttributes &attrib)
{
  m_curString = "";
  m_curIncludes = 0;
  if (m_state != InFile || m_curFile == 0)
  {
    warnUnexpected("includes");
    return;
  }
  m_curIncludes = new TagIncludeInfo;
  m_curIncludes->id = attr(attrib, "id");
  m_curIncludes->name = attr(attrib, "name");
  m_curIncludes->isLocal = attr(attrib, "local") == "yes";
  m_curIncludes->isImported = attr(attrib, "imported") == "yes";
  m_curIncludes->line = m_locator ? m_locator->lineNumber() : -1;
  m_curFile->includes.append(m_curIncludes);
}

void TagFileParser::endIncludes()
{
  if (m_curIncludes) m_curIncludes->text = m_curString;
  m_curIncludes = 0;
}

// The label is the element's text, so file and title wait in fields of the parser until
// endDocAnchor has it.
void TagFileParser::startDocAnchor(const QXmlAttributes &attrib)
{
  m_fileName = attr(attrib, "file");
  m_title = attr(attrib, "title");
  m_curString = "";
}

TagAnchorInfoList *TagFileParser::currentAnchorList()
{
  if (m_state == InMember) return m_curMember ? &m_curMember->docAnchors : 0;
  TagAnchorInfoList *list = 0;
  withOpenCompound([&list](auto &record) { list = &record.docAnchors; });
  return list;
}

void TagFileParser::endDocAnchor()
{
  TagAnchorInfoList *list = currentAnchorList();
  if (list == 0)
  {
    warnUnexpected("docanchor");
    return;
  }
  // Either refusal drops this anchor alone; the record around it stays.
  if (!acceptPageName(m_fileName, "anchor") || !acceptLabel(m_curString, "anchor")) return;
  // Only pages keep the anchors' titles.
  list->append(new TagAnchorInfo(m_curString, m_fileName, m_state == InPage ? m_title : QCString("")));
}

void TagFileParser::acceptIn(const char *tag, unsigned states)
{
  if ((bitOf(m_state) & states) == 0) warnUnexpected(tag);
}

// The pages and anchors of a tag file end up in links, in the names of the
// navigation tree's scripts and in script texts of the pages; a value that
// could leave the other project's destination or end the text it stands in
// comes from no generator, and the record holding it is not used.
bool TagFileParser::acceptPageName(const QCString &name, const char *what)
{
  if (isRelativePageName(name)) return true;
  warn(m_inputFileName, m_locator ? m_locator->lineNumber() : -1,
       "file name `%s' is not a relative page name; the %s is skipped\n", name.data(), what);
  return false;
}

bool TagFileParser::acceptLabel(const QCString &label, const char *what)
{
  if (isLinkLabel(label)) return true;
  warn(m_inputFileName, m_locator ? m_locator->lineNumber() : -1,
       "anchor `%s' is not a link label; the %s is skipped\n", label.data(), what);
  return false;
}

void TagFileParser::endClass()
{
  acceptIn("class", kClass | kFile | kNamespace | kGroup | kPackage);
  // Only files keep the names; javaClassNames later uses them to tell which classes are Java.
  // White space is cut so that the layout of the XML does not become part of a name.
  if (m_state == InFile && m_curFile) m_curFile->classes.push_back(m_curString.stripWhiteSpace());
}

void TagFileParser::endNamespace() { acceptIn("namespace", kNamespace | kFile | kGroup); }

void TagFileParser::endFile() { acceptIn("file", kGroup | kDir); }

void TagFileParser::endPage() { acceptIn("page", kGroup); }

void TagFileParser::endDir() { acceptIn("dir", kDir); }

void TagFileParser::endSubgroup() { acceptIn("subgroup", kGroup); }

//---------------------------------------------------------------------------
// Entries

void TagFileParser::addDocAnchors(Entry *e, const TagAnchorInfoList &anchors)
{
  QListIterator<TagAnchorInfo> it(anchors);
  for (TagAnchorInfo *ta; (ta = it.current()); ++it)
  {
    if (ta->label.isEmpty()) continue; // nothing could refer to it
    // Labels are unique over all sections known so far, not just those of this tag file; the first
    // one stays and a later one is skipped with a warning.
    if (Lumenta::sectionDict->find(ta->label))
    {
      warnHere("Duplicate anchor %s found\n", ta->label.data());
      continue;
    }
    SectionInfo *si = new SectionInfo(ta->fileName, ta->label, ta->title, SectionInfo::Anchor, 0, m_tagName);
    Lumenta::sectionDict->append(ta->label, si);
    e->anchors->append(si);
  }
}

// Common start of the compound entries. The entry is linked to root before the caller fills in
// section and name, so those fields are set on an entry already in the tree.
Entry *TagFileParser::newCompoundEntry(Entry *root, const TagAnchorInfoList &anchors, const QCString &fileName)
{
  Entry *e = new Entry;
  addDocAnchors(e, anchors);
  e->tagInfo = new TagInfo{m_tagName, fileName, QCString()};
  root->addSubEntry(e);
  return e;
}

namespace
{

// How a member's kind attribute becomes an entry section and a method type; a kind without a row
// leaves both as the entry had them.
struct MemberKind
{
  const char *kind;
  int section;
  MethodTypes mtype;
};

const MemberKind g_memberKinds[] = {
    {"define", Entry::DEFINE_SEC, Method},       {"enumvalue", Entry::VARIABLE_SEC, Method},
    {"property", Entry::VARIABLE_SEC, Property}, {"event", Entry::VARIABLE_SEC, Event},
    {"variable", Entry::VARIABLE_SEC, Method},   {"typedef", Entry::VARIABLE_SEC, Method},
    {"enumeration", Entry::ENUM_SEC, Method},    {"function", Entry::FUNCTION_SEC, Method},
    {"signal", Entry::FUNCTION_SEC, Signal},     {"prototype", Entry::FUNCTION_SEC, Method},
    {"friend", Entry::FUNCTION_SEC, Method},     {"dcop", Entry::FUNCTION_SEC, DCOP},
    {"slot", Entry::FUNCTION_SEC, Slot},
};

// Must run after the type is set, since it edits it: a typedef with type int becomes typedef int,
// and a friend with type class becomes friend class. For a define the type is replaced.
void applyMemberKind(Entry *me, const QCString &kind)
{
  for (const MemberKind &k : g_memberKinds)
  {
    if (kind != k.kind) continue;
    me->section = k.section;
    me->mtype = k.mtype;
    if (kind == "define")
      me->type = "#define";
    else if (kind == "typedef")
      me->type.prepend("typedef ");
    else if (kind == "friend")
      me->type.prepend("friend ");
    return;
  }
}

uint64 classSpecifier(TagClassInfo::Kind kind)
{
  switch (kind)
  {
    case TagClassInfo::Struct: return Entry::Struct;
    case TagClassInfo::Union: return Entry::Union;
    case TagClassInfo::Interface: return Entry::Interface;
    case TagClassInfo::Exception: return Entry::Exception;
    case TagClassInfo::Protocol: return Entry::Protocol;
    case TagClassInfo::Category: return Entry::Category;
    case TagClassInfo::Enum: return Entry::Enum;
    default: return 0;
  }
}

// With tag file x.tag, path /p/src/ and name src/a.h this gives x.tag:/p/src/a.h. Folders in the
// name are cut because the path already has them, and no slash is added, so the path must end in
// one.
QCString tagFileName(const QCString &tagName, const TagFileInfo &tfi)
{
  int slash = tfi.name.findRev('/');
  QCString base = slash == -1 ? tfi.name : tfi.name.mid((uint)slash + 1);
  return tagName + ":" + tfi.path + base;
}

// Files with the same name from different folders share one FileName, which addIncludes walks to
// find the right one. A new one goes into both the sorted list and the dictionary.
void registerFileDef(FileDef *fd, const QCString &fullName, const QCString &name)
{
  FileName *mn = Lumenta::inputNameDict->find(name);
  if (mn == 0)
  {
    mn = new FileName(fullName, name);
    Lumenta::inputNameList->inSort(mn);
    Lumenta::inputNameDict->insert(name, mn);
  }
  mn->append(fd);
}

// The classes that a Java source file of the tag file lists: the tag file
// names no language, and a Java class is named and matched as Java (a
// generic one by its plain name, a method by its erased parameters).
std::unordered_set<std::string> javaClassNames(const TagList<TagFileInfo> &files)
{
  std::unordered_set<std::string> names;
  QListIterator<TagFileInfo> fit(files);
  for (TagFileInfo *tfi; (tfi = fit.current()); ++fit)
  {
    if (getLanguageFromFileName(tfi->name) != SrcLangExt_Java) continue;
    for (const QCString &name : tfi->classes) names.insert(qTextOrEmpty(name));
  }
  return names;
}

} // namespace

// Reads the file name, language, section and name of ce, so the caller sets those it needs before
// the call. Members of a group also get a grouping with the group's name.
void TagFileParser::buildMemberList(Entry *ce, const TagList<TagMemberInfo> &members)
{
  QListIterator<TagMemberInfo> it(members);
  for (TagMemberInfo *tmi; (tmi = it.current()); ++it)
  {
    Entry *me = new Entry;
    me->type = tmi->type;
    me->name = tmi->name;
    me->args = tmi->arglist;
    if (!me->args.isEmpty())
    {
      // The entry comes with an argument list of its own, which is replaced by a parsed one; an
      // empty arglist leaves it as it is.
      delete me->argList;
      me->argList = new ArgumentList;
      stringToArgumentList(me->args, me->argList);
    }
    me->protection = tmi->prot;
    me->virt = tmi->virt;
    me->stat = tmi->isStatic;
    me->fileName = ce->fileName;
    me->lang = ce->lang;
    me->id = tmi->clangId;
    if (ce->section == Entry::GROUPDOC_SEC) me->groups->append(new Grouping(ce->name, Grouping::GROUPING_INGROUP));
    addDocAnchors(me, tmi->docAnchors);
    me->tagInfo = new TagInfo{m_tagName, tmi->anchorFile, tmi->anchor};
    applyMemberKind(me, tmi->kind);
    ce->addSubEntry(me);
  }
}

// Turns the records into entries once parsing is finished. The Java names are gathered before the
// classes, because whether a class is Java is known only from the file records, which may come
// later in the tag file.
void TagFileParser::buildLists(Entry *root)
{
  std::unordered_set<std::string> javaClasses = javaClassNames(m_tagFileFiles);
  QListIterator<TagClassInfo> cit(m_tagFileClasses);
  for (TagClassInfo *tci; (tci = cit.current()); ++cit)
  {
    Entry *ce = newCompoundEntry(root, tci->docAnchors, tci->filename);
    ce->section = Entry::CLASS_SEC;
    ce->spec = classSpecifier(tci->kind);
    ce->name = tci->name;
    // A protocol Foo becomes Foo-p, which keeps it apart from a class Foo; the Java test below
    // uses the plain name.
    if (tci->kind == TagClassInfo::Protocol) ce->name += "-p";
    ce->id = tci->clangId;
    ce->lang = tci->isObjC                                          ? SrcLangExt_ObjC
               : javaClasses.count(qTextOrEmpty(tci->name)) != 0 ? SrcLangExt_Java
                                                                 : SrcLangExt_Unknown;
    // The record's list of bases is handed over whole: the entry's own list is deleted and the
    // record's pointer cleared, so that one owner remains.
    if (tci->bases)
    {
      delete ce->extends;
      ce->extends = tci->bases;
      tci->bases = 0;
    }
    if (tci->templateArguments)
    {
      // The record gives only the parameter names, so each gets the type class. All go in a single
      // list, in file order.
      ArgumentList *al = new ArgumentList;
      QListIterator<QCString> ait(*tci->templateArguments);
      for (QCString *s; (s = ait.current()); ++ait)
      {
        Argument *a = new Argument;
        a->type = "class";
        a->name = *s;
        al->append(a);
      }
      ce->tArgLists = new QList<ArgumentList>;
      ce->tArgLists->setAutoDelete(TRUE);
      ce->tArgLists->append(al);
    }
    buildMemberList(ce, tci->members);
  }

  QListIterator<TagFileInfo> fit(m_tagFileFiles);
  for (TagFileInfo *tfi; (tfi = fit.current()); ++fit)
  {
    Entry *fe = newCompoundEntry(root, tfi->docAnchors, tfi->filename);
    fe->section = guessSection(tfi->name);
    fe->name = tfi->name;
    fe->fileName = tagFileName(m_tagName, *tfi);
    // a file with no name can be neither found nor linked; its members stay
    if (!tfi->name.isEmpty())
    {
      // The first argument has to be built exactly as path is in addIncludes, which compares that
      // text with getPath.
      FileDef *fd = new FileDef(m_tagName + ":" + tfi->path, tfi->name, m_tagName, tfi->filename);
      registerFileDef(fd, fe->fileName, tfi->name);
    }
    buildMemberList(fe, tfi->members);
  }

  QListIterator<TagNamespaceInfo> nit(m_tagFileNamespaces);
  for (TagNamespaceInfo *tni; (tni = nit.current()); ++nit)
  {
    Entry *ne = newCompoundEntry(root, tni->docAnchors, tni->filename);
    ne->section = Entry::NAMESPACE_SEC;
    ne->name = tni->name;
    ne->id = tni->clangId;
    buildMemberList(ne, tni->members);
  }

  QListIterator<TagPackageInfo> pit(m_tagFilePackages);
  for (TagPackageInfo *tpi; (tpi = pit.current()); ++pit)
  {
    Entry *pe = newCompoundEntry(root, tpi->docAnchors, tpi->filename);
    pe->section = Entry::PACKAGE_SEC;
    pe->name = tpi->name;
    buildMemberList(pe, tpi->members);
  }

  QListIterator<TagGroupInfo> git(m_tagFileGroups);
  for (TagGroupInfo *tgi; (tgi = git.current()); ++git)
  {
    Entry *ge = newCompoundEntry(root, tgi->docAnchors, tgi->filename);
    ge->section = Entry::GROUPDOC_SEC;
    ge->name = tgi->name;
    ge->type = tgi->title;
    buildMemberList(ge, tgi->members);
  }

  QListIterator<TagPageInfo> pgit(m_tagFilePages);
  for (TagPageInfo *tpi; (tpi = pgit.current()); ++pgit)
  {
    Entry *pe = newCompoundEntry(root, tpi->docAnchors, tpi->filename);
    pe->section = Entry::PAGEDOC_SEC;
    pe->name = tpi->name;
    pe->args = tpi->title;
  }
}

// Runs after buildLists, when the named files of the tag file are registered, so an include may
// name a file that stands later in it.
void TagFileParser::addIncludes()
{
  QListIterator<TagFileInfo> fit(m_tagFileFiles);
  for (TagFileInfo *tfi; (tfi = fit.current()); ++fit)
  {
    FileName *fn = tfi->name.isEmpty() ? 0 : Lumenta::inputNameDict->find(tfi->name);
    if (fn == 0) continue;
    QCString path = m_tagName + ":" + tfi->path;
    FileNameIterator fni(*fn);
    for (FileDef *fd; (fd = fni.current()); ++fni)
    {
      // The name alone may also find files of other projects or folders; the path with the tag
      // name in front picks the one of this record.
      if (fd->getPath() != path) continue;
      QListIterator<TagIncludeInfo> iit(tfi->includes);
      for (TagIncludeInfo *ii; (ii = iit.current()); ++iit)
      {
        FileName *ifn = ii->name.isEmpty() ? 0 : Lumenta::inputNameDict->find(ii->name);
        if (ifn == 0)
        {
          warn(m_inputFileName, ii->line, "include of `%s' names no file of the tag file; it is skipped\n",
               ii->name.data() ? ii->name.data() : "");
          continue;
        }
        FileNameIterator ifni(*ifn);
        for (FileDef *ifd; (ifd = ifni.current()); ++ifni)
        {
          // Several files can share the included name; the id, compared with the output file name,
          // picks the one meant.
          if (ifd->getOutputFileBase() == ii->id)
            fd->addIncludeDependency(ifd, ii->text, ii->isLocal, ii->isImported, FALSE);
        }
      }
    }
  }
}

// Returning FALSE tells the reader to stop. The text is guarded, as an empty one may be a null
// pointer.
bool TagFileErrorHandler::fatalError(const QXmlParseException &exception)
{
  QCString text = exception.message().utf8();
  err("Fatal error at line %d column %d: %s\n", exception.lineNumber(), exception.columnNumber(),
      text.isEmpty() ? "" : text.data());
  return FALSE;
}

// A file that does not exist is passed over without a message. Compounds filed before a fatal
// error still become entries, as the result of parse is not looked at.
void parseTagFile(Entry *root, const char *fullName)
{
  QFileInfo fi(fullName);
  if (!fi.exists()) return;
  TagFileParser handler(fullName);
  TagFileErrorHandler errorHandler;
  QFile xmlFile(fullName);
  QXmlInputSource source(xmlFile);
  // A NUL character is no XML; the names it stands in would be cut at it
  // without a word, so the file is refused as a configuration file is.
  const QString &text = source.data();
  int nul = text.find(QChar(0));
  if (nul != -1)
  {
    int line = 1;
    for (int i = 0; i < nul; i++)
    {
      if (text.unicode()[i] == '\n') line++;
    }
    err("NUL character at line %d, file %s\n", line, fullName);
    return;
  }
  QXmlSimpleReader reader;
  reader.setContentHandler(&handler);
  reader.setErrorHandler(&errorHandler);
  reader.parse(source);
  // The locator still names the last line read for the warnings below.
  handler.buildLists(root);
  handler.addIncludes();
}
