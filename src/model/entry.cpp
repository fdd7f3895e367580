#include "model/entry.h"

#include <cctype>
#include <cstring>
#include <string>
#include <utility>

#include "config/message.h"
#include "model/filestorage.h"
#include "model/marshal.h"

const char *Grouping::getGroupPriName(GroupPri_t p)
{
  switch (p)
  {
    case GROUPING_AUTO_WEAK: return "@weakgroup";
    case GROUPING_AUTO_ADD: return "@addtogroup";
    case GROUPING_AUTO_DEF: return "@defgroup";
    case GROUPING_INGROUP: return "@ingroup";
  }
  return "???";
}

static uint64 nextSerial()
{
  static uint64 last = 0;
  return ++last;
}

template <class T>
static QList<T> *newList(bool autoDelete)
{
  QList<T> *l = new QList<T>;
  l->setAutoDelete(autoDelete);
  return l;
}

// The copy of one list item; argument lists copy their arguments too.
template <class T>
static T *cloneOf(const T &item)
{
  return new T(item);
}

static ArgumentList *cloneOf(const ArgumentList &al) { return al.deepCopy(); }

// A list holding a copy of every item of `src` (an empty list for null).
template <class T>
static QList<T> *copyList(const QList<T> *src)
{
  QList<T> *l = newList<T>(TRUE);
  if (src)
  {
    QListIterator<T> it(*src);
    for (T *item; (item = it.current()); ++it) l->append(cloneOf(*item));
  }
  return l;
}

// A scanned entry's section records belong to the section dictionary, and
// the scanners keep appending dictionary records to a copy of it, so such a
// copy must share them, never own them. Only a list read back from the store
// owns its records; its copy owns copies.
static QList<SectionInfo> *copyAnchors(const QList<SectionInfo> *src)
{
  if (src && src->autoDelete()) return copyList(src);
  QList<SectionInfo> *l = newList<SectionInfo>(FALSE);
  if (src)
  {
    QListIterator<SectionInfo> it(*src);
    for (SectionInfo *si; (si = it.current()); ++it) l->append(si);
  }
  return l;
}

template <class T>
static void clearList(QList<T> *l)
{
  if (l) l->clear();
}

Entry::Entry()
    : tagInfo(0), argList(new ArgumentList), tArgLists(0), typeConstr(0), extends(newList<BaseInfo>(TRUE)),
      groups(newList<Grouping>(TRUE)), anchors(newList<SectionInfo>(FALSE)), sli(0), m_parent(0),
      m_sublist(newList<Entry>(TRUE)), m_serial(nextSerial())
{
  reset();
}

Entry::Entry(ForRecord)
    : tagInfo(0), argList(0), tArgLists(0), typeConstr(0), extends(0), groups(0), anchors(0), sli(0), m_parent(0),
      m_sublist(0), m_serial(nextSerial())
{
  // its texts are null and its lists unmade already; a record read back
  // is given no children, so their list waits for the first
  resetValues();
}

Entry::Entry(const Entry &e)
    : section(e.section), type(e.type), name(e.name), tagInfo(e.tagInfo ? new TagInfo(*e.tagInfo) : 0),
      protection(e.protection), mtype(e.mtype), spec(e.spec), initLines(e.initLines), stat(e.stat),
      explicitExternal(e.explicitExternal), proto(e.proto), subGrouping(e.subGrouping), callGraph(e.callGraph),
      callerGraph(e.callerGraph), virt(e.virt), args(e.args), bitfields(e.bitfields),
      argList(e.argList ? e.argList->deepCopy() : new ArgumentList), tArgLists(e.tArgLists ? copyList(e.tArgLists) : 0),
      program(e.program), initializer(e.initializer), includeFile(e.includeFile), includeName(e.includeName),
      doc(e.doc), docLine(e.docLine), docFile(e.docFile), brief(e.brief), briefLine(e.briefLine),
      briefFile(e.briefFile), inbodyDocs(e.inbodyDocs), inbodyLine(e.inbodyLine), inbodyFile(e.inbodyFile),
      relates(e.relates), relatesType(e.relatesType), read(e.read), write(e.write), inside(e.inside),
      exception(e.exception), typeConstr(e.typeConstr ? e.typeConstr->deepCopy() : 0), bodyLine(e.bodyLine),
      endBodyLine(e.endBodyLine), mGrpId(e.mGrpId), extends(copyList(e.extends)), groups(copyList(e.groups)),
      anchors(copyAnchors(e.anchors)), fileName(e.fileName), startLine(e.startLine), startColumn(e.startColumn),
      sli(e.sli ? copyList(e.sli) : 0), lang(e.lang), hidden(e.hidden), artificial(e.artificial),
      groupDocType(e.groupDocType), id(e.id), m_parent(e.m_parent), m_sublist(newList<Entry>(TRUE)),
      m_serial(nextSerial())
{
  EntryListIterator eli(*e.children());
  for (Entry *cur; (cur = eli.current()); ++eli) addSubEntry(new Entry(*cur));
}

Entry::~Entry()
{
  delete m_sublist;
  delete argList;
  delete tArgLists;
  delete extends;
  delete groups;
  delete anchors;
  delete typeConstr;
  delete sli;
  delete tagInfo;
}

void Entry::addSubEntry(Entry *current)
{
  current->setParent(this);
  if (m_sublist == 0) m_sublist = newList<Entry>(TRUE);
  m_sublist->append(current);
}

const QList<Entry> *Entry::children() const
{
  static const QList<Entry> none;
  return m_sublist ? m_sublist : &none;
}

Entry *Entry::removeSubEntry(Entry *e)
{
  if (m_sublist == 0) return 0;
  int i = m_sublist->findRef(e);
  return i != -1 ? m_sublist->take((uint)i) : 0;
}

void Entry::resetValues()
{
  docLine = -1;
  relatesType = Simple;
  briefLine = -1;
  inbodyLine = -1;
  initLines = -1;
  startLine = 1;
  startColumn = 1;
  bodyLine = -1;
  endBodyLine = -1;
  mGrpId = -1;
  callGraph = FALSE;
  callerGraph = FALSE;
  section = EMPTY_SEC;
  mtype = Method;
  virt = Normal;
  stat = FALSE;
  proto = FALSE;
  explicitExternal = FALSE;
  spec = 0;
  lang = SrcLangExt_Unknown;
  hidden = FALSE;
  artificial = FALSE;
  subGrouping = TRUE;
  protection = Public;
  groupDocType = GROUPDOC_NORMAL;
}

void Entry::reset()
{
  resetKeepingSerial();
  m_serial = nextSerial();
}

void Entry::resetKeepingSerial()
{
  name.resize(0);
  type.resize(0);
  args.resize(0);
  bitfields.resize(0);
  exception.resize(0);
  program.resize(0);
  includeFile.resize(0);
  includeName.resize(0);
  doc.resize(0);
  docFile.resize(0);
  relates.resize(0);
  brief.resize(0);
  briefFile.resize(0);
  inbodyDocs.resize(0);
  inbodyFile.resize(0);
  inside.resize(0);
  fileName.resize(0);
  initializer.resize(0);
  id.resize(0);
  resetValues();
  // Entries read back from the store may hold null lists.
  clearList(m_sublist);
  clearList(extends);
  clearList(groups);
  clearList(anchors);
  clearList(argList);
  delete tagInfo;
  tagInfo = 0;
  delete tArgLists;
  tArgLists = 0;
  delete sli;
  sli = 0;
  delete typeConstr;
  typeConstr = 0;
}

void Entry::addSpecialListItem(const char *listName, int itemId)
{
  if (sli == 0) sli = newList<ListItemInfo>(TRUE);
  ListItemInfo *ili = new ListItemInfo;
  ili->type = listName;
  ili->itemId = itemId;
  sli->append(ili);
}

Grouping::GroupPri_t Entry::groupingPri() const
{
  if (section != GROUPDOC_SEC) return Grouping::GROUPING_LOWEST;
  switch (groupDocType)
  {
    case GROUPDOC_NORMAL: return Grouping::GROUPING_AUTO_DEF;
    case GROUPDOC_ADD: return Grouping::GROUPING_AUTO_ADD;
    case GROUPDOC_WEAK: return Grouping::GROUPING_AUTO_WEAK;
  }
  return Grouping::GROUPING_LOWEST;
}

const char *Entry::groupDocCmd() const
{
  switch (groupDocType)
  {
    case GROUPDOC_NORMAL: return "\\defgroup";
    case GROUPDOC_ADD: return "\\addtogroup";
    case GROUPDOC_WEAK: return "\\weakgroup";
  }
  return "unknown group command";
}

bool Entry::namesGroupByCommand() const
{
  if (groups == 0) return false;
  QListIterator<Grouping> gli(*groups);
  for (Grouping *g; (g = gli.current()); ++gli)
  {
    if (g->lineNr > 0 && !g->groupname.isEmpty()) return true;
  }
  return false;
}

void Entry::createSubtreeIndex(EntryNav *nav, FileStorage *storage, FileDef *fd)
{
  EntryNav *current = new EntryNav(nav, this);
  nav->addChild(current);
  current->setFileDef(fd);
  current->saveEntry(this, storage);
  createNavigationIndex(current, storage, fd);
}

void Entry::createNavigationIndex(EntryNav *rootNav, FileStorage *storage, FileDef *fd)
{
  if (m_sublist)
  {
    EntryListIterator eli(*m_sublist);
    for (Entry *childNode; (childNode = eli.current()); ++eli) childNode->createSubtreeIndex(rootNav, storage, fd);
    m_sublist->clear();
  }
}

//------------------------------------------------------------------

EntryNav::EntryNav(EntryNav *parent, Entry *e)
    : m_parent(parent), m_subList(0), m_section(e->section), m_type(e->type), m_name(e->name),
      m_tagInfo(e->tagInfo ? new TagInfo(*e->tagInfo) : 0), m_fileDef(0), m_lang(e->lang), m_info(0), m_offset(-1),
      m_noLoad(FALSE), m_namesGroup(e->namesGroupByCommand())
{
}

EntryNav::EntryNav(EntryNav *parent, int section, QCString type, QCString name, SrcLangExt lang, bool namesGroup)
    : m_parent(parent), m_subList(0), m_section(section), m_type(std::move(type)), m_name(std::move(name)), m_tagInfo(0),
      m_fileDef(0), m_lang(lang), m_info(0), m_offset(-1), m_noLoad(FALSE), m_namesGroup(namesGroup)
{
}

EntryNav::~EntryNav()
{
  delete m_subList;
  delete m_info;
  delete m_tagInfo;
}

void EntryNav::addChild(EntryNav *e)
{
  if (m_subList == 0)
  {
    m_subList = new QList<EntryNav>;
    m_subList->setAutoDelete(TRUE);
  }
  m_subList->append(e);
}

namespace
{

// The bytes of one record, collected so that the file gets them in one
// write: a record is some sixty numbers and strings, and the buffered
// stream's call per value cost more than the values themselves.
class RecordBuffer : public StorageIntf
{
public:
  int read(char *, uint) override { return -1; }
  int write(const char *buf, uint size) override
  {
    m_bytes.append(buf, size);
    return (int)size;
  }
  std::string m_bytes;
};

} // namespace

bool EntryNav::saveEntry(Entry *e, FileStorage *storage)
{
  m_offset = storage->pos();
  if (storage->failed()) return FALSE;
  static RecordBuffer record;
  record.m_bytes.clear();
  marshalEntry(&record, e);
  const uint length = (uint)record.m_bytes.size();
  if (storage->write(record.m_bytes.data(), length) != (int)length) storage->setFailed();
  // a record holding a long body keeps no large buffer alive after it
  if (record.m_bytes.capacity() > 65536) std::string().swap(record.m_bytes);
  return !storage->failed();
}

bool EntryNav::saveRecord(const char *record, size_t length, FileStorage *storage)
{
  m_offset = storage->pos();
  storage->write(record, (uint)length);
  return !storage->failed();
}

bool EntryNav::loadEntry(FileStorage *storage)
{
  if (m_noLoad) return TRUE;
  if (m_offset == -1) return FALSE;
  // A failed seek leaves an entry that is still loaded in place.
  if (!storage->seek(m_offset)) return FALSE;
  delete m_info;
  m_info = 0;
  storage->clearFailed(); // an earlier bad record says nothing about this one
  m_info = unmarshalEntry(storage);
  if (m_info == 0)
  {
    err("Failed to read the entry record at offset %lld of temporary storage file %s\n", m_offset,
        storage->name().data());
    return FALSE;
  }
  // The node may have been changed since the entry was saved (seldom:
  // the copy is made only then).
  if (m_info->name != m_name) m_info->name = m_name;
  if (m_info->type != m_type) m_info->type = m_type;
  m_info->section = m_section;
  return TRUE;
}

void EntryNav::releaseEntry()
{
  if (!m_noLoad)
  {
    delete m_info;
    m_info = 0;
  }
}

void EntryNav::setEntry(Entry *e)
{
  if (e == m_info)
  {
    m_noLoad = TRUE;
    return;
  }
  delete m_info;
  m_info = e;
  m_noLoad = TRUE;
  m_namesGroup = e->namesGroupByCommand();
}

int guessSection(const char *name)
{
  struct Ext
  {
    const char *text;
    uint length;
  };
  static const Ext sourceExt[] = {{".c", 2},    {".cc", 3},  {".cxx", 4}, {".cpp", 4}, {".c++", 4},
                                  {".java", 5}, {".m", 2},   {".mm", 3},  {".ii", 3},  {".ixx", 4},
                                  {".ipp", 4},  {".i++", 4}, {".inl", 4}, {".xml", 4}};
  static const Ext headerExt[] = {{".h", 2},   {".hh", 3},  {".hxx", 4}, {".hpp", 4},
                                  {".h++", 4}, {".idl", 4}, {".ddl", 4}, {".pidl", 5}};
  // Only the end of the name can match, so it alone is lowered (a class or
  // member asks with its whole path); no extension is longer than that end.
  const uint maxExt = 8;
  uint len = (uint)qstrlen(name);
  uint tl = len < maxExt ? len : maxExt;
  char n[maxExt + 1];
  for (uint i = 0; i < tl; i++) n[i] = (char)tolower((uchar)name[len - tl + i]);
  n[tl] = '\0';
  // every extension starts with '.': a name without one near its end has none
  if (memchr(n, '.', tl) == 0) return 0;
  auto endsWith = [&n, tl](const Ext &ext) {
    return tl >= ext.length && memcmp(n + tl - ext.length, ext.text, ext.length) == 0;
  };
  for (const Ext &ext : sourceExt)
  {
    if (endsWith(ext)) return Entry::SOURCE_SEC;
  }
  for (const Ext &ext : headerExt)
  {
    if (endsWith(ext)) return Entry::HEADER_SEC;
  }
  return 0;
}
