// The file model: construction, names and output names, the file version,
// the contents (member lists, classes, namespaces, member groups), the
// source-line map, the include and using relations, and the file-name
// sets with their disk names.
#include "model/filedef.h"

#include <memory>
#include <vector>

#include "base/portable.h"
#include "config/options.h"
#include "base/debug.h"
#include "config/message.h"
#include "model/classdef.h"
#include "model/entry.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/namespacedef.h"
#include "model/dirdef.h"
#include "model/parserintf.h"
#include "base/escape.h"
#include "model/symutil.h"
#include "model/scopestate_p.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "model/resolve.h"
#include "util/util.h"

namespace
{

// The file lookup of the utilities reads the registries through this.
std::vector<FileNameEntry> filesRegisteredAs(const FileNameDict *fnDict, const char *fileName)
{
  std::vector<FileNameEntry> result;
  FileName *fn = fnDict ? fnDict->find(fileName) : 0;
  if (fn == 0) return result;
  FileNameIterator fni(*fn);
  for (FileDef *fd; (fd = fni.current()); ++fni)
  {
    result.push_back(FileNameEntry{fd, fd->getPath(), fd->absFilePath()});
  }
  return result;
}

// "$version" of a warning: the version of the input file it names.
QCString versionOfInputFile(const char *fileName)
{
  if (Lumenta::inputNameDict == 0) return QCString();
  bool ambig;
  FileDef *fd = findFileDef(Lumenta::inputNameDict, fileName, ambig);
  return fd ? fd->getVersion() : QCString();
}

void connectFileRegistries()
{
  setFileNameDictLookup(filesRegisteredAs);
  setWarnFileVersionHook(versionOfInputFile);
}

// Records one include relation under its key; the first one recorded for
// a key stays.
void addIncludeRelation(QDict<IncludeInfo> *&dict, QList<IncludeInfo> *&list, FileDef *fd, const char *incName,
                        bool local, bool imported, bool indirect)
{
  QCString key = fd ? fd->absFilePath() : QCString(incName);
  if (key.isEmpty()) return;
  if (dict && dict->find(key)) return;
  if (dict == 0)
  {
    dict = new QDict<IncludeInfo>(61);
    list = new QList<IncludeInfo>;
    list->setAutoDelete(TRUE);
  }
  IncludeInfo *ii = new IncludeInfo;
  ii->fileDef = fd;
  ii->includeName = incName;
  ii->local = local;
  ii->imported = imported;
  ii->indirect = indirect;
  list->append(ii);
  dict->insert(key, ii);
}

// Puts the entries of `src` missing from `dst` at the front of `dst`, in
// their order in `src`; the ones already present keep their place.
template <class T, class Dict>
void prependMissing(Dict *src, Dict *&dst)
{
  if (src == 0) return;
  typename Dict::Iterator it(*src);
  for (it.toLast(); T *d = it.current(); --it)
  {
    if (dst == 0) dst = new Dict(17);
    if (dst->find(d->qualifiedName()) == 0) dst->prepend(d->qualifiedName(), d);
  }
}

} // namespace

bool scopeListNeedsSorting(MemberListType lt)
{
  const Options &o = options();
  return (isDeclarationList(lt) && o.SORT_BRIEF_DOCS) || (isDocumentationList(lt) && o.SORT_MEMBER_DOCS);
}

bool scopeMemberListTypes(MemberType mt, MemberListType &decl, MemberListType &doc)
{
  switch (mt)
  {
    // Kinds that belong in a class reach a file or namespace only from input
    // whose braces closed the class too early: they are listed with their
    // nearest kind rather than lost.
    case MemberType_Variable:
    case MemberType_Property:
    case MemberType_Event:
      decl = MemberListType_decVarMembers;
      doc = MemberListType_docVarMembers;
      return TRUE;
    case MemberType_Function:
    case MemberType_Signal:
    case MemberType_Slot:
    case MemberType_DCOP:
    case MemberType_Friend:
      decl = MemberListType_decFuncMembers;
      doc = MemberListType_docFuncMembers;
      return TRUE;
    case MemberType_Typedef:
      decl = MemberListType_decTypedefMembers;
      doc = MemberListType_docTypedefMembers;
      return TRUE;
    case MemberType_Enumeration:
      decl = MemberListType_decEnumMembers;
      doc = MemberListType_docEnumMembers;
      return TRUE;
    case MemberType_Define:
      decl = MemberListType_decDefineMembers;
      doc = MemberListType_docDefineMembers;
      return TRUE;
    default: return FALSE;
  }
}

//----------------------------------------------------------------------------
// Construction and names

FileDef::FileDef(const char *p, const char *nm, const char *lref, const char *dn)
    : Definition(QCString(p) + nm, 1, 1, nm), visited(FALSE), m_includeDict(0), m_includeList(0), m_includedByDict(0),
      m_includedByList(0), m_usingDirList(0), m_usingDeclList(0), m_isSource(FALSE), m_package(0), m_dir(0),
      m_memberGroupSDict(0), m_namespaceSDict(0), m_classSDict(0), m_subGrouping(FALSE)
{
  connectFileRegistries();
  m_path = p;
  m_filePath = m_path + nm;
  m_fileName = nm;
  m_diskName = (dn && *dn) ? QCString(dn) : QCString(nm);
  setReference(lref);
  m_memberLists.setAutoDelete(TRUE);
  m_isSource = guessSection(nm) == Entry::SOURCE_SEC;
  m_docname = nm;
  if (options().FULL_PATH_NAMES) m_docname.prepend(stripFromPath(m_path));
  setLanguage(getLanguageFromFileName(name()));
  acquireFileVersion();
  m_subGrouping = options().SUBGROUPING;
}

namespace
{
// the output file bases a worker works out (see modelMemoryShared)
OwnTexts<FileDef> g_ownFileBases;
} // namespace

FileDef::~FileDef()
{
  g_ownFileBases.forget(this);
  noteScopeNestingChange(); // a path may start in it
  delete m_classSDict;
  delete m_namespaceSDict;
  delete m_includeDict;
  delete m_includeList;
  delete m_includedByDict;
  delete m_includedByList;
  delete m_usingDirList;
  delete m_usingDeclList;
  delete m_memberGroupSDict;
}

const QCString &FileDef::name() const { return options().FULL_PATH_NAMES ? m_fileName : Definition::name(); }

QCString FileDef::getOutputFileBase() const
{
  // The disk name and the reference are fixed while the model is frozen.
  int generation = frozenModelGeneration();
  if (generation == 0) return convertNameToFile(m_diskName);
  if (m_outputFileBaseGeneration != generation && modelMemoryShared())
  {
    if (const QCString *text = g_ownFileBases.find(this, generation)) return *text;
    QCString base = convertNameToFile(m_diskName);
    g_ownFileBases.keep(this, base);
    return base;
  }
  if (m_outputFileBaseGeneration != generation)
  {
    m_outputFileBase = convertNameToFile(m_diskName);
    m_outputFileBaseGeneration = generation;
  }
  return m_outputFileBase;
}

namespace
{
bool (*g_useHtags)() = 0;
QCString (*g_htagsPath2URL)(const QCString &) = 0;
} // namespace

void setFileDefHtagsHooks(bool (*useHtags)(), QCString (*path2URL)(const QCString &path))
{
  g_useHtags = useHtags;
  g_htagsPath2URL = path2URL;
}

QCString FileDef::getSourceFileBase() const
{
  if (g_useHtags && g_htagsPath2URL && g_useHtags()) return g_htagsPath2URL(m_filePath);
  return getOutputFileBase() + "_source";
}

QCString FileDef::includeName() const { return getSourceFileBase(); }

bool FileDef::isDocumentationFile() const
{
  // compared in place: every page that may link a file's source asks
  const QCString &n = name();
  auto endsWith = [&n](const char *ext, uint l) {
    return n.length() >= l && qstrncmp(n.data() + n.length() - l, ext, l) == 0;
  };
  return endsWith(".doc", 4) || endsWith(".txt", 4) || endsWith(".lum", 4) || endsWith(".md", 3) ||
         endsWith(".markdown", 9);
}

bool FileDef::generateSourceFile() const
{
  bool browse = options().SOURCE_BROWSER;
  bool verbatim = options().VERBATIM_HEADERS;
  return !isReference() && (browse || (verbatim && guessSection(name()) == Entry::HEADER_SEC)) &&
         !isDocumentationFile();
}

bool FileDef::isLinkableInProject() const { return hasDocumentation() && !isReference() && options().SHOW_FILES; }

bool FileDef::isLinkable() const { return isLinkableInProject() || isReference(); }

void FileDef::acquireFileVersion()
{
  QCString vercmd = options().FILE_VERSION_FILTER;
  if (vercmd.isEmpty() || m_filePath.isEmpty() || m_filePath == "generated") return;
  msg("Version of %s : ", m_filePath.data());
  // the path goes to the shell quoted, so no file name runs as a command
  QCString cmdLine;
  FILE *f = openFilter(vercmd, m_filePath, cmdLine);
  // A version the filter was to give and did not is a missing part of the
  // output (it shows on the pages and in $version); a filter that ran and
  // printed nothing simply has no version for the file.
  if (f == 0)
  {
    noteMissingOutput(MissingFileVersion, m_filePath.data());
    err("could not execute %s\n", vercmd.data());
    return;
  }
  const int bufSize = 1024;
  char buf[bufSize + 1];
  size_t numRead = fread(buf, 1, bufSize, f);
  int status = portable_closeFilter(f);
  // A filter stopped at the time limit has said nothing worth keeping.
  if (status == PORTABLE_TIMED_OUT || status == PORTABLE_NOT_RUN)
  {
    noteMissingOutput(MissingFileVersion, m_filePath.data());
    err("filter `%s' for the version of file %s was %s\n", cmdLine.data(), m_filePath.data(),
        portable_statusText(status).data());
    numRead = 0;
  }
  if (numRead > 0)
  {
    buf[numRead] = '\0';
    m_fileVersion = QCString(buf).stripWhiteSpace();
    if (!m_fileVersion.isEmpty())
    {
      msg("%s\n", m_fileVersion.data());
      return;
    }
  }
  msg("no version available\n");
}

//----------------------------------------------------------------------------
// Contents

void FileDef::insertMember(MemberDef *md)
{
  if (md->isHidden()) return;
  if (m_allMembersSet.count(md)) return;
  createMemberList(MemberListType_allMembersList)->append(md);
  m_allMembersSet.insert(md);
  // an enumeration value is shown through its enumeration
  MemberType mt = md->memberType();
  MemberListType decl, doc;
  if (scopeMemberListTypes(mt, decl, doc))
  {
    addMemberToList(decl, md);
    addMemberToList(doc, md);
    return;
  }
  if (mt == MemberType_EnumValue) return;
  err("FileDef::insertMembers(): member `%s' with class scope `%s' inserted in file scope `%s'!\n", md->name().data(),
      md->getClassDef() ? md->getClassDef()->name().data() : "<global>", name().data());
}

void FileDef::insertClass(ClassDef *cd)
{
  if (cd->isHidden()) return;
  if (m_classSDict == 0) m_classSDict = new ClassSDict(17);
  if (options().SORT_BRIEF_DOCS)
    m_classSDict->inSort(cd->name(), cd);
  else
    m_classSDict->append(cd->name(), cd);
}

void FileDef::insertNamespace(NamespaceDef *nd)
{
  if (nd->isHidden() || nd->name().isEmpty()) return;
  if (m_namespaceSDict && m_namespaceSDict->find(nd->name())) return;
  if (m_namespaceSDict == 0) m_namespaceSDict = new NamespaceSDict(17);
  if (options().SORT_BRIEF_DOCS)
    m_namespaceSDict->inSort(nd->name(), nd);
  else
    m_namespaceSDict->append(nd->name(), nd);
}

MemberList *FileDef::createMemberList(MemberListType lt)
{
  m_memberLists.setAutoDelete(TRUE);
  return obtainMemberListOfType(m_memberLists, lt);
}

void FileDef::addMemberToList(MemberListType lt, MemberDef *md)
{
  MemberList *ml = createMemberList(lt);
  ml->setNeedsSorting(scopeListNeedsSorting(lt));
  ml->append(md);
  if (isDocumentationList(lt)) ml->setInFile(TRUE);
  if (isDeclarationList(ml->listType())) md->setSectionList(this, ml);
}

MemberList *FileDef::getMemberList(MemberListType lt) const { return findMemberListOfType(m_memberLists, lt); }

void FileDef::addMembersToMemberGroup()
{
  addListsToMemberGroups(m_memberLists, isDeclarationList, m_subGrouping, &m_memberGroupSDict, this);
  if (m_memberGroupSDict) m_memberGroupSDict->setAutoDelete(TRUE); // the file owns its groups
}

void FileDef::distributeMemberGroupDocumentation()
{
  if (m_memberGroupSDict == 0) return;
  MemberGroupSDict::Iterator mgli(*m_memberGroupSDict);
  for (MemberGroup *mg; (mg = mgli.current()); ++mgli) mg->distributeMemberGroupDocumentation();
}

void FileDef::computeAnchors()
{
  if (MemberList *ml = getMemberList(MemberListType_allMembersList))
  {
    setAnchors(ml);
    PageAnchors taken;
    makeAnchorsUnique(ml, taken);
  }
}

void FileDef::findSectionsInDocumentation()
{
  docFindSections(documentation(), this, 0, docFile());
  findSectionsInGroupsAndLists(m_memberGroupSDict, m_memberLists, isDeclarationList);
}

void FileDef::addListReferences()
{
  addRefItem(xrefListItems(), getOutputFileBase(), theTranslator->trFile(TRUE, TRUE), getOutputFileBase(), name(), 0,
             this);
  addListReferencesOfGroupsAndLists(m_memberGroupSDict, m_memberLists, isDocumentationList, this);
}

void FileDef::sortMemberLists() { sortPendingMemberLists(m_memberLists); }

void FileDef::addSourceRef(int line, Definition *d, MemberDef *md)
{
  if (d == 0) return;
  SourceRef &ref = m_sourceRefs.try_emplace(line, SourceRef{0, 0}).first->second;
  ref.def = d;
  if (md) ref.md = md;
}

Definition *FileDef::getSourceDefinition(int lineNr) const
{
  auto it = m_sourceRefs.find(lineNr);
  return it == m_sourceRefs.end() ? 0 : it->second.def;
}

MemberDef *FileDef::getSourceMember(int lineNr) const
{
  auto it = m_sourceRefs.find(lineNr);
  return it == m_sourceRefs.end() ? 0 : it->second.md;
}

//----------------------------------------------------------------------------
// Include and using relations

void FileDef::addIncludeDependency(FileDef *fd, const char *incName, bool local, bool imported, bool indirect)
{
  addIncludeRelation(m_includeDict, m_includeList, fd, incName, local, imported, indirect);
}

void FileDef::addIncludedByDependency(FileDef *fd, const char *incName, bool local, bool imported)
{
  addIncludeRelation(m_includedByDict, m_includedByList, fd, incName, local, imported, FALSE);
}

bool FileDef::isIncluded(const QCString &name) const
{
  if (name.isEmpty()) return FALSE;
  return m_includeDict != 0 && m_includeDict->find(name) != 0;
}

void FileDef::getAllIncludeFilesRecursively(QStrList &incFiles) const
{
  // Depth first, each file's relations in order; an explicit stack keeps
  // long include chains from exhausting the call stack.
  QDict<void> visitedFiles(257);
  std::vector<std::unique_ptr<QListIterator<IncludeInfo>>> stack;
  if (m_includeList) stack.emplace_back(new QListIterator<IncludeInfo>(*m_includeList));
  while (!stack.empty())
  {
    QListIterator<IncludeInfo> &it = *stack.back();
    IncludeInfo *ii = it.current();
    if (ii == 0)
    {
      stack.pop_back();
      continue;
    }
    ++it;
    FileDef *fd = ii->fileDef;
    if (fd == 0 || fd->isReference() || visitedFiles.find(fd->absFilePath())) continue;
    incFiles.append(fd->absFilePath());
    visitedFiles.insert(fd->absFilePath(), (void *)0x8);
    if (fd->m_includeList) stack.emplace_back(new QListIterator<IncludeInfo>(*fd->m_includeList));
  }
}

void FileDef::addUsingDirective(NamespaceDef *nd) { addUnlessPresent(m_usingDirList, nd); }

void FileDef::addUsingDeclaration(Definition *d) { addUnlessPresent(m_usingDeclList, d); }

void FileDef::addIncludedUsingDirectives()
{
  if (visited) return;
  // Included files are completed before they are copied; the walk keeps
  // its own stack, so a long include chain cannot exhaust the call stack.
  struct Frame
  {
    FileDef *fd;
    std::unique_ptr<QListIterator<IncludeInfo>> it;
  };
  std::vector<Frame> stack;
  auto enter = [&stack](FileDef *fd) {
    fd->visited = TRUE;
    QListIterator<IncludeInfo> *it = fd->m_includeList ? new QListIterator<IncludeInfo>(*fd->m_includeList) : 0;
    stack.push_back(Frame{fd, std::unique_ptr<QListIterator<IncludeInfo>>(it)});
  };
  enter(this);
  while (!stack.empty())
  {
    Frame &top = stack.back();
    if (top.it && top.it->current())
    {
      IncludeInfo *ii = top.it->current();
      ++(*top.it);
      if (ii->fileDef && !ii->fileDef->visited) enter(ii->fileDef);
      continue;
    }
    FileDef *fd = top.fd;
    stack.pop_back();
    if (fd->m_includeList == 0) continue;
    // from the last included file to the first, so the first one's
    // directives end up in front
    QListIterator<IncludeInfo> iii(*fd->m_includeList);
    for (iii.toLast(); IncludeInfo *ii = iii.current(); --iii)
    {
      FileDef *incFd = ii->fileDef;
      if (incFd == 0 || incFd == fd) continue;
      prependMissing<NamespaceDef>(incFd->m_usingDirList, fd->m_usingDirList);
      prependMissing<Definition>(incFd->m_usingDeclList, fd->m_usingDeclList);
    }
  }
}

void FileDef::combineUsingRelations()
{
  if (visited) return;
  visited = TRUE;
  if (m_usingDirList == 0) return;
  NamespaceSDict::Iterator nli(*m_usingDirList);
  for (NamespaceDef *nd; (nd = nli.current()); ++nli) nd->combineUsingRelations();
  addTransitiveUsing(this, m_usingDirList);
}

//----------------------------------------------------------------------------
// File lists and file-name sets

int FileList::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  return qstricmp(static_cast<FileDef *>(item1)->name(), static_cast<FileDef *>(item2)->name());
}

FileName::FileName(const char *fn, const char *n) : name(n), fName(fn) { setAutoDelete(TRUE); }

FileName::~FileName() {}

void FileName::generateDiskNames()
{
  // references (tag-file files) keep their names in every case
  std::vector<FileDef *> files;
  FileNameIterator fni(*this);
  for (FileDef *fd; (fd = fni.current()); ++fni)
  {
    if (!fd->isReference()) files.push_back(fd);
  }
  if (files.empty()) return;
  if (files.size() == 1)
  {
    files.front()->setDiskName(name);
    return;
  }
  // j ends as the last "/" of the first path before the first position
  // at which any path ends or differs from it
  const QCString &first = files.front()->getPath();
  uint j = 0;
  for (uint i = 0;; i++)
  {
    bool firstEnds = i >= first.length();
    char c = firstEnds ? '\0' : first.at(i);
    if (!firstEnds && c == '/') j = i;
    bool differs = firstEnds;
    for (size_t k = 1; k < files.size() && !differs; k++)
    {
      const QCString &path = files[k]->getPath();
      differs = i >= path.length() || path.at(i) != c;
    }
    if (differs) break;
  }
  for (FileDef *fd : files)
  {
    const QCString &path = fd->getPath();
    QCString prefix = path.right(path.length() - j - 1);
    fd->setName(prefix + name);
    fd->setDiskName(prefix + name);
  }
}

int FileNameList::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  FileName *f1 = static_cast<FileName *>(item1);
  FileName *f2 = static_cast<FileName *>(item2);
  if (options().FULL_PATH_NAMES) return qstricmp(f1->fullName(), f2->fullName());
  return qstricmp(f1->fileName(), f2->fileName());
}

void FileNameList::generateDiskNames()
{
  FileNameListIterator it(*this);
  for (FileName *fn; (fn = it.current()); ++it) fn->generateDiskNames();
}

FileNameDict::FileNameDict(uint size) : QDict<FileName>((int)size, getCaseSenseNames()) { connectFileRegistries(); }

bool getCaseSenseNames() { return options().CASE_SENSE_NAMES; }
