// The directory model: directories and their tree, built from the paths of
// the input files, the common path prefix, and the dependencies between
// directories that includes cause.
#include "model/dirdef.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "config/options.h"
#include "config/message.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/scopestate_p.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "qglobal.h"
#include "util/md5.h"
#include "util/util.h"

namespace
{

int g_dirCount = 0;

// The position of the last "/" of `s` at or before `pos`; -1 when there is
// none, and also when `pos` lies outside `s`.
int lastSlashAtOrBefore(const QCString &s, int pos)
{
  if (pos < 0 || pos >= (int)s.length()) return -1;
  for (int i = pos; i >= 0; i--)
  {
    if (s.at((uint)i) == '/') return i;
  }
  return -1;
}

QCString withoutTrailingSlash(const QCString &s) { return s.right(1) == "/" ? s.left(s.length() - 1) : s; }

QCString filePairKey(const FileDef *srcFd, const FileDef *dstFd)
{
  return srcFd->getOutputFileBase() + dstFd->getOutputFileBase();
}

// By source, then destination name, ignoring case.
int compareFilePairs(const FilePair *left, const FilePair *right)
{
  int orderHi = qstricmp(left->source()->name(), right->source()->name());
  if (orderHi != 0) return orderHi;
  return qstricmp(left->destination()->name(), right->destination()->name());
}

} // namespace

//----------------------------------------------------------------------------
// Directories

int DirList::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  return qstricmp(static_cast<DirDef *>(item1)->shortName(), static_cast<DirDef *>(item2)->shortName());
}

int DirSDict::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  return qstricmp(static_cast<DirDef *>(item1)->shortName(), static_cast<DirDef *>(item2)->shortName());
}

DirDef::DirDef(const char *path) : Definition(path, 1, 1, path), visited(FALSE)
{
  m_diskName = path;
  // the last component, without its "/"
  m_dispName = withoutTrailingSlash(m_diskName);
  int i = m_dispName.findRev('/');
  if (i != -1) m_dispName = m_dispName.mid((uint)i + 1);
  setLocalName(m_dispName);
  m_shortName = withoutTrailingSlash(options().FULL_PATH_NAMES ? stripFromPath(path) : m_dispName);
  m_fileList = new FileList;
  m_usedDirs = new QDict<UsedDir>(257);
  m_usedDirs->setAutoDelete(TRUE);
  m_dirCount = g_dirCount++;
  m_level = -1;
  m_parent = 0;
}

DirDef::~DirDef()
{
  delete m_fileList;
  delete m_usedDirs;
}

QCString DirDef::getOutputFileBase() const { return "dir_" + md5Hex(m_diskName); }

bool DirDef::isLinkableInProject() const { return !isReference(); }

bool DirDef::isLinkable() const { return isReference() || isLinkableInProject(); }

void DirDef::addSubDir(DirDef *subdir)
{
  inSortFromEnd(m_subdirs, subdir);
  subdir->setOuterScope(this); // a hidden parent hides it
  subdir->m_parent = this;
}

void DirDef::addFile(FileDef *fd)
{
  inSortFromEnd(*m_fileList, fd);
  fd->setDirDef(this);
}

bool DirDef::isParentOf(DirDef *dir) const
{
  for (DirDef *p = dir->parent(); p; p = p->parent())
  {
    if (p == this) return TRUE;
  }
  return FALSE;
}

bool DirDef::depGraphIsTrivial() const { return FALSE; }

void DirDef::setLevel()
{
  if (m_level != -1) return;
  if (m_parent)
  {
    m_parent->setLevel();
    m_level = m_parent->m_level + 1;
  }
  else
  {
    m_level = 0;
  }
}

DirDef *DirDef::createNewDir(const char *path)
{
  ASSERT(path != 0);
  if (path == 0) return 0;
  DirDef *dir = Lumenta::directories->find(path);
  if (dir == 0)
  {
    dir = new DirDef(path);
    Lumenta::directories->inSort(path, dir);
  }
  return dir;
}

bool DirDef::matchPath(const QCString &path, const QStrList &l)
{
  QListIterator<char> it(l);
  for (const char *s; (s = it.current()); ++it)
  {
    QCString prefix = QCString(s).left(path.length());
    if (qstricmp(prefix, path) == 0) return TRUE;
  }
  return FALSE;
}

DirDef *DirDef::mergeDirectoryInTree(const QCString &path)
{
  DirDef *dir = 0;
  int p = 0, i;
  while ((i = path.find('/', p)) != -1)
  {
    QCString part = path.left((uint)i + 1);
    if (!matchPath(part, options().STRIP_FROM_PATH) && part != "/" && part != "//")
    {
      dir = createNewDir(part);
    }
    p = i + 1;
  }
  return dir;
}

//----------------------------------------------------------------------------
// Dependencies

FilePair *UsedDir::findFilePair(const char *name)
{
  QCString n = name;
  if (n.isEmpty()) return 0;
  mergePendingPairs();
  return m_filePairs.find(n);
}

UsedDir::UsedDir(DirDef *dir, bool inherited) : m_dir(dir), m_filePairs(7), m_inherited(inherited)
{
  m_filePairs.setAutoDelete(TRUE);
  m_filePairs.setIndexGrows(TRUE);
}

UsedDir::~UsedDir()
{
  for (FilePair *fp : m_pending) delete fp;
}

void UsedDir::addFileDep(FileDef *srcFd, FileDef *dstFd)
{
  m_pairSet.insert(FileDefPair(srcFd, dstFd));
  m_pending.push_back(new FilePair(srcFd, dstFd));
}

bool UsedDir::addFileDepOnce(FileDef *srcFd, FileDef *dstFd)
{
  if (m_pairSet.count(FileDefPair(srcFd, dstFd))) return FALSE;
  addFileDep(srcFd, dstFd);
  return TRUE;
}

const FilePairDict &UsedDir::filePairs() const
{
  mergePendingPairs();
  return m_filePairs;
}

// The order one sorted insert after the other gives: by the pair order, and
// of equal pairs the later one first. The waiting pairs are all later than
// the sorted ones, so latest first they go before them into a stable sort.
void UsedDir::mergePendingPairs() const
{
  if (m_pending.empty()) return;
  std::vector<FilePair *> all(m_pending.rbegin(), m_pending.rend());
  m_pending.clear();
  FilePairDict::Iterator it(m_filePairs);
  for (FilePair *fp; (fp = it.current()); ++it) all.push_back(fp);
  std::stable_sort(all.begin(), all.end(),
                   [](const FilePair *a, const FilePair *b) { return compareFilePairs(a, b) < 0; });
  m_filePairs.setAutoDelete(FALSE);
  m_filePairs.clear();
  m_filePairs.setAutoDelete(TRUE);
  for (FilePair *fp : all) m_filePairs.append(filePairKey(fp->source(), fp->destination()), fp);
}

int FilePairDict::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  return compareFilePairs(static_cast<FilePair *>(item1), static_cast<FilePair *>(item2));
}

void DirDef::addUsesDependency(DirDef *dir, FileDef *srcFd, FileDef *dstFd, bool inherited)
{
  if (this == dir) return; // no self-dependencies
  auto it = m_usedDirIndex.find(dir);
  if (it == m_usedDirIndex.end())
  {
    UsedDir *usedDir = new UsedDir(dir, inherited);
    usedDir->addFileDep(srcFd, dstFd);
    m_usedDirs->insert(dir->getOutputFileBase(), usedDir);
    m_usedDirIndex.emplace(dir, usedDir);
  }
  else if (!it->second->addFileDepOnce(srcFd, dstFd))
  {
    return; // known already, and so are its consequences
  }
  if (dir->parent()) addUsesDependency(dir->parent(), srcFd, dstFd, inherited);
  if (parent()) parent()->addUsesDependency(dir, srcFd, dstFd, TRUE);
}

void DirDef::computeDependencies()
{
  FileListIterator fli(*m_fileList);
  for (FileDef *fd; (fd = fli.current()); ++fli)
  {
    QList<IncludeInfo> *ifl = fd->includeFileList();
    if (ifl == 0) continue;
    QListIterator<IncludeInfo> ifli(*ifl);
    for (IncludeInfo *ii; (ii = ifli.current()); ++ifli)
    {
      FileDef *incFd = ii->fileDef;
      if (incFd && incFd->isLinkable() && incFd->getDirDef())
      {
        addUsesDependency(incFd->getDirDef(), fd, incFd, FALSE);
      }
    }
  }
}

//----------------------------------------------------------------------------
// The tree

void computeCommonDirPrefix()
{
  DirSDict *dirs = Lumenta::directories;
  if (dirs == 0 || dirs->count() == 0) return;
  DirSDict::Iterator sdi(*dirs);
  QCString first = sdi.toFirst()->name();
  QCString path;
  int i = lastSlashAtOrBefore(first, (int)first.length() - 2);
  if (i != -1) path = first.left((uint)i + 1);
  bool done = path.isEmpty();
  while (!done)
  {
    int l = (int)path.length();
    int count = 0;
    DirDef *dir;
    for (sdi.toFirst(); (dir = sdi.current()); ++sdi)
    {
      const QCString &dirName = dir->name();
      if (dirName.length() > path.length())
      {
        if (qstrncmp(dirName, path, (uint)l) == 0)
        {
          count++;
          continue;
        }
        int j = lastSlashAtOrBefore(path, l - 2);
        if (j == -1) // no common prefix: visit the rest against none
        {
          path = "";
          done = TRUE;
          count++;
          continue;
        }
        path = path.left((uint)j + 1);
        break;
      }
      // a directory not longer than the prefix starts a new candidate
      int j = lastSlashAtOrBefore(dirName, l - 2);
      if (j == -1)
      {
        path = "";
        done = TRUE;
        break;
      }
      path = dirName.left((uint)j + 1);
      break;
    }
    if (count == dirs->count()) done = TRUE;
  }
  DirDef *dir;
  for (sdi.toFirst(); (dir = sdi.current()); ++sdi)
  {
    dir->setDiskName(dir->name().right(dir->name().length() - path.length()));
  }
}

namespace
{

std::string key(const QCString &s) { return s.isEmpty() ? std::string() : std::string(s.data()); }

// Man pages are named by the path a reader sees, not by the absolute path
// of the machine that built them. Where the displayed path is empty or
// shared (several STRIP_FROM_PATH entries), the path below the common
// prefix, unique among the directories, serves; a number ends a name that
// is still taken.
void assignManPageNames()
{
  std::map<std::string, int> shown;
  DirSDict::Iterator sdi(*Lumenta::directories);
  DirDef *dir;
  for (sdi.toFirst(); (dir = sdi.current()); ++sdi) shown[key(stripFromPath(dir->name()))]++;
  std::set<std::string> taken;
  for (sdi.toFirst(); (dir = sdi.current()); ++sdi)
  {
    QCString name = stripFromPath(dir->name());
    if (name.isEmpty() || shown[key(name)] > 1) name = dir->diskName().isEmpty() ? dir->displayName() : dir->diskName();
    QCString unique = name;
    for (int n = 2; !taken.insert(key(unique)).second; n++) unique = name + QCString().setNum(n);
    dir->setManPageName(unique);
  }
}

} // namespace

void buildDirectories()
{
  if (Lumenta::inputNameList)
  {
    FileNameListIterator fnli(*Lumenta::inputNameList);
    for (FileName *fn; (fn = fnli.current()); ++fnli)
    {
      FileNameIterator fni(*fn);
      for (FileDef *fd; (fd = fni.current()); ++fni)
      {
        if (!fd->getReference().isEmpty() || fd->isDocumentationFile()) continue;
        DirDef *dir = Lumenta::directories->find(fd->getPath());
        if (dir == 0) dir = DirDef::mergeDirectoryInTree(fd->getPath());
        if (dir) dir->addFile(fd);
      }
    }
  }
  DirSDict::Iterator sdi(*Lumenta::directories);
  for (DirDef *dir; (dir = sdi.current()); ++sdi)
  {
    const QCString &name = dir->name();
    int i = lastSlashAtOrBefore(name, (int)name.length() - 2);
    if (i <= 0) continue;
    DirDef *parent = Lumenta::directories->find(name.left((uint)i + 1));
    if (parent) parent->addSubDir(dir);
  }
  computeCommonDirPrefix();
  assignManPageNames();
}

void computeDirDependencies()
{
  DirSDict::Iterator sdi(*Lumenta::directories);
  DirDef *dir;
  for (sdi.toFirst(); (dir = sdi.current()); ++sdi) dir->setLevel();
  // Only the directory graphs show the dependencies, and dot draws them.
  if (!options().HAVE_DOT) return;
  for (sdi.toFirst(); (dir = sdi.current()); ++sdi) dir->computeDependencies();
  // Reading the pairs sorts them: done here, before pages read them on
  // several threads.
  for (sdi.toFirst(); (dir = sdi.current()); ++sdi)
  {
    QDictIterator<UsedDir> udi(*dir->usedDirs());
    for (UsedDir *ud; (ud = udi.current()); ++udi) ud->filePairs();
  }
}
