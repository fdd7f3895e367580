#include "qdir.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "qfile.h"
#include "qregexp.h"

namespace
{

// The patterns of a name filter: split at ';' when there is one, else at
// blanks; pieces are stripped and empty ones dropped.
QStringList splitNameFilter(const QString &nameFilter)
{
  QChar sep = nameFilter.find(';') != -1 ? QChar(';') : QChar(' ');
  QStringList pieces = QStringList::split(sep, nameFilter);
  QStringList patterns;
  for (QStringList::Iterator it = pieces.begin(); it != pieces.end(); ++it)
  {
    QString p = (*it).stripWhiteSpace();
    if (!p.isEmpty()) patterns.append(p);
  }
  return patterns;
}

std::vector<QRegExp> compilePatterns(const QStringList &filters)
{
  std::vector<QRegExp> rx;
  for (QStringList::ConstIterator it = filters.begin(); it != filters.end(); ++it)
    rx.push_back(QRegExp((*it).utf8(), FALSE, TRUE));
  return rx;
}

bool matchesAny(const std::vector<QRegExp> &patterns, const QString &fileName)
{
  QCString name = fileName.utf8();
  for (const QRegExp &rx : patterns)
    if (rx.match(name) != -1) return true;
  return false;
}

bool isDirectory(const QString &path)
{
  struct stat st;
  return stat(qTextOrEmpty(QFile::encodeName(path)), &st) == 0 && S_ISDIR(st.st_mode);
}

struct QDirSortItem
{
  QString filename_cache; // the sort key, once computed
  QFileInfo *item;
  int order; // the place the directory delivered it at
};

// Orders two entries under `sortSpec`; negative when a goes first.
int compareEntries(QDirSortItem &a, QDirSortItem &b, int sortSpec)
{
  if ((sortSpec & QDir::DirsFirst) && a.item->isDir() != b.item->isDir()) return a.item->isDir() ? -1 : 1;
  int r = 0;
  int sortBy = sortSpec & QDir::SortByMask;
  if (sortBy == QDir::Time)
    r = a.item->lastModified().secsTo(b.item->lastModified()); // the more recent first
  else if (sortBy == QDir::Size)
    r = static_cast<int>(b.item->size() > a.item->size()) - static_cast<int>(b.item->size() < a.item->size());
  if (r == 0 && sortBy != QDir::Unsorted)
  {
    for (QDirSortItem *s : {&a, &b})
    {
      if (s->filename_cache.isNull())
        s->filename_cache = (sortSpec & QDir::IgnoreCase) ? s->item->fileName().lower() : s->item->fileName();
    }
    r = a.filename_cache.compare(b.filename_cache);
  }
  if (r == 0) r = a.order - b.order;
  if (sortSpec & QDir::Reversed) r = -r;
  return r;
}

} // namespace

// ---- construction and settings -------------------------------------------

void QDir::init()
{
  fList = 0;
  fiList = 0;
  nameFilt = QString::fromLatin1("*");
  dirty = TRUE;
  allDirs = FALSE;
  filtS = All;
  sortS = SortSpec(Name | IgnoreCase);
}

QDir::QDir()
{
  init();
  dPath = QString::fromLatin1(".");
}

QDir::QDir(const QString &path, const QString &nameFilter, int sortSpec, int filterSpec)
{
  init();
  dPath = cleanDirPath(path);
  if (dPath.isEmpty()) dPath = QString::fromLatin1(".");
  nameFilt = nameFilter;
  if (nameFilt.isEmpty()) nameFilt = QString::fromLatin1("*");
  filtS = FilterSpec(filterSpec);
  sortS = SortSpec(sortSpec);
}

QDir::QDir(const QDir &d)
{
  init();
  dPath = d.dPath;
  nameFilt = d.nameFilt;
  allDirs = d.allDirs;
  filtS = d.filtS;
  sortS = d.sortS;
}

QDir::~QDir()
{
  delete fList;
  delete fiList;
}

QDir &QDir::operator=(const QDir &d)
{
  if (this == &d) return *this;
  dPath = d.dPath;
  delete fList;
  fList = 0;
  delete fiList;
  fiList = 0;
  nameFilt = d.nameFilt;
  dirty = TRUE;
  allDirs = d.allDirs;
  filtS = d.filtS;
  sortS = d.sortS;
  return *this;
}

QDir &QDir::operator=(const QString &path)
{
  dPath = cleanDirPath(path);
  dirty = TRUE;
  return *this;
}

void QDir::setPath(const QString &path)
{
  dPath = cleanDirPath(path);
  if (dPath.isEmpty()) dPath = QString::fromLatin1(".");
  dirty = TRUE;
}

QString QDir::path() const { return dPath; }

void QDir::setNameFilter(const QString &nameFilter)
{
  nameFilt = nameFilter;
  if (nameFilt.isEmpty()) nameFilt = QString::fromLatin1("*");
  dirty = TRUE;
}

void QDir::setFilter(int filterSpec)
{
  if (filtS == static_cast<FilterSpec>(filterSpec)) return;
  filtS = static_cast<FilterSpec>(filterSpec);
  dirty = TRUE;
}

void QDir::setSorting(int sortSpec)
{
  if (sortS == static_cast<SortSpec>(sortSpec)) return;
  sortS = static_cast<SortSpec>(sortSpec);
  dirty = TRUE;
}

void QDir::setMatchAllDirs(bool enable)
{
  if (static_cast<bool>(allDirs) == enable) return;
  allDirs = enable;
  dirty = TRUE;
}

bool QDir::operator==(const QDir &d) const
{
  return dPath == d.dPath && nameFilt == d.nameFilt && allDirs == d.allDirs && filtS == d.filtS && sortS == d.sortS;
}

// ---- paths ----------------------------------------------------------------

QString QDir::absPath() const
{
  if (!isRelativePath(dPath)) return cleanDirPath(dPath);
  QString tmp = currentDirPath();
  if (tmp.isEmpty() || tmp.at(tmp.length() - 1) != '/') tmp += QChar('/');
  tmp += dPath;
  return cleanDirPath(tmp);
}

QString QDir::canonicalPath() const
{
  // realpath resolves the links without changing the working directory.
  char *resolved = realpath(qTextOrEmpty(QFile::encodeName(dPath)), 0);
  if (!resolved) return QString();
  QCString name(resolved);
  free(resolved);
  struct stat st;
  if (stat(name.data(), &st) != 0 || !S_ISDIR(st.st_mode)) return QString();
  return QFile::decodeName(name);
}

QString QDir::dirName() const
{
  int pos = dPath.findRev('/');
  return pos == -1 ? dPath : dPath.mid(static_cast<uint>(pos) + 1);
}

QString QDir::filePath(const QString &fileName, bool acceptAbsPath) const
{
  if (acceptAbsPath && !isRelativePath(fileName)) return fileName;
  QString tmp = dPath;
  if (tmp.isEmpty() || (tmp.at(tmp.length() - 1) != '/' && !fileName.isNull() && fileName.at(0) != '/'))
    tmp += QChar('/');
  tmp += fileName;
  return tmp;
}

QString QDir::absFilePath(const QString &fileName, bool acceptAbsPath) const
{
  if (acceptAbsPath && !isRelativePath(fileName)) return fileName;
  QString tmp = absPath();
  if (tmp.isEmpty() || (tmp.at(tmp.length() - 1) != '/' && !fileName.isNull() && fileName.at(0) != '/'))
    tmp += QChar('/');
  tmp += fileName;
  return tmp;
}

QString QDir::convertSeparators(const QString &pathName) { return pathName; }

bool QDir::isRelative() const { return isRelativePath(dPath); }

void QDir::convertToAbs() { dPath = absPath(); }

bool QDir::isRoot() const { return dPath == "/"; }

bool QDir::isRelativePath(const QString &path) { return path.isEmpty() || path.at(0) != '/'; }

// Whether cleaning would give `path` back as it is: no segment is empty,
// "." or "..", and no '/' closes it but that of the root. Most paths met are
// of this kind, and taking them apart costs a string per segment.
static bool isCleanPath(const QString &path)
{
  const QChar *u = path.unicode();
  const uint l = path.length();
  if (l == 1 && u[0] == '/') return true;
  uint segStart = u[0] == '/' ? 1 : 0;
  for (uint i = segStart; i <= l; i++)
  {
    if (i < l && !(u[i] == '/')) continue;
    const uint n = i - segStart;
    if (n == 0) return false;
    if (u[segStart] == '.' && (n == 1 || (n == 2 && u[segStart + 1] == '.'))) return false;
    segStart = i + 1;
  }
  return true;
}

QString QDir::cleanDirPath(const QString &path)
{
  if (path.isEmpty() || isCleanPath(path)) return path;
  const bool relative = path.at(0) != '/';
  const QChar *u = path.unicode();

  // From the end towards the start, so that ".." knows what it removes; the
  // segments kept are places in `path`. A relative path reads as if a '/'
  // stood before it.
  std::vector<std::pair<int, int>> kept; // start, length
  int levels = 0;
  const int floor = relative ? -1 : 0;
  for (int end = static_cast<int>(path.length()); end > floor;)
  {
    int start = end - 1;
    while (start >= 0 && !(u[start] == '/')) start--;
    const int len = end - start - 1;
    const bool dot = len >= 1 && u[start + 1] == '.';
    end = start;
    if (dot && len == 2 && u[start + 2] == '.')
      levels++;
    else if (len == 0 || (dot && len == 1))
      ;
    else if (levels > 0)
      levels--;
    else
      kept.emplace_back(start + 1, len);
  }

  // a relative path keeps the ".." that climb above it; the root has none
  std::vector<QChar> out;
  out.reserve(path.length() + 3 * static_cast<size_t>(relative ? levels : 0) + 1);
  if (relative)
    for (int i = 0; i < levels; i++) out.insert(out.end(), {QChar('/'), QChar('.'), QChar('.')});
  for (auto it = kept.rbegin(); it != kept.rend(); ++it)
  {
    out.push_back(QChar('/'));
    out.insert(out.end(), u + it->first, u + it->first + it->second);
  }
  if (relative)
    return out.empty() ? QString::fromLatin1(".") : QString(out.data() + 1, static_cast<uint>(out.size() - 1));
  return out.empty() ? QString::fromLatin1("/") : QString(out.data(), static_cast<uint>(out.size()));
}

QString QDir::currentDirPath()
{
  struct stat st;
  if (stat(".", &st) != 0)
  {
    qWarning("QDir::currentDirPath: stat(\".\") failed");
    return QString();
  }
  // Sized by the C library: deep working directories work too.
  char *cwd = getcwd(0, 0);
  if (!cwd)
  {
    qWarning("QDir::currentDirPath: getcwd() failed");
    return QString();
  }
  QCString name(cwd);
  free(cwd);
  return QFile::decodeName(name);
}

QString QDir::homeDirPath()
{
  const char *home = getenv("HOME");
  if (!home || !*home) return rootDirPath();
  return QFile::decodeName(QCString(home));
}

QString QDir::rootDirPath() { return QString::fromLatin1("/"); }

QDir QDir::current() { return QDir(currentDirPath()); }

QDir QDir::home() { return QDir(homeDirPath()); }

QDir QDir::root() { return QDir(rootDirPath()); }

bool QDir::setCurrent(const QString &path) { return chdir(qTextOrEmpty(QFile::encodeName(path))) == 0; }

const QFileInfoList *QDir::drives()
{
  static QFileInfoList *knownDrives = []() {
    static QFileInfoList list;
    list.setAutoDelete(TRUE);
    list.append(new QFileInfo(rootDirPath()));
    return &list;
  }();
  return knownDrives;
}

// ---- moving ---------------------------------------------------------------

bool QDir::cd(const QString &dirName, bool acceptAbsPath)
{
  if (dirName.isEmpty() || dirName == ".") return true;
  QString old = dPath;
  if (acceptAbsPath && !isRelativePath(dirName))
  {
    dPath = cleanDirPath(dirName);
  }
  else
  {
    if (!isRoot()) dPath += QChar('/');
    dPath += dirName;
    if (dirName.find('/') != -1 || old == "." || dirName == "..") dPath = cleanDirPath(dPath);
  }
  if (!exists())
  {
    dPath = old;
    return false;
  }
  dirty = TRUE;
  return true;
}

bool QDir::cdUp() { return cd(QString::fromLatin1(".."), TRUE); }

bool QDir::exists() const { return isDirectory(dPath); }

bool QDir::isReadable() const { return access(qTextOrEmpty(QFile::encodeName(dPath)), R_OK | X_OK) == 0; }

// ---- listing --------------------------------------------------------------

uint QDir::count() const { return entryList().count(); }

QString QDir::operator[](int index) const
{
  QStringList names = entryList();
  if (index < 0 || static_cast<uint>(index) >= names.count()) return QString();
  return names[static_cast<uint>(index)];
}

QStrList QDir::encodedEntryList(int filterSpec, int sortSpec) const
{
  QStrList r;
  QStringList names = entryList(filterSpec, sortSpec);
  for (QStringList::Iterator it = names.begin(); it != names.end(); ++it) r.append(QFile::encodeName(*it).data());
  return r;
}

QStrList QDir::encodedEntryList(const QString &nameFilter, int filterSpec, int sortSpec) const
{
  QStrList r;
  QStringList names = entryList(nameFilter, filterSpec, sortSpec);
  for (QStringList::Iterator it = names.begin(); it != names.end(); ++it) r.append(QFile::encodeName(*it).data());
  return r;
}

QStringList QDir::entryList(int filterSpec, int sortSpec) const
{
  if (!dirty && filterSpec == DefaultFilter && sortSpec == DefaultSort && fList) return *fList;
  return entryList(nameFilt, filterSpec, sortSpec);
}

QStringList QDir::entryList(const QString &nameFilter, int filterSpec, int sortSpec) const
{
  if (filterSpec == DefaultFilter) filterSpec = filtS;
  if (sortSpec == DefaultSort) sortSpec = sortS;
  QDir *that = const_cast<QDir *>(this);
  if (that->readDirEntries(nameFilter, filterSpec, sortSpec)) return *fList;
  return QStringList();
}

const QFileInfoList *QDir::entryInfoList(int filterSpec, int sortSpec) const
{
  if (!dirty && filterSpec == DefaultFilter && sortSpec == DefaultSort && fiList) return fiList;
  return entryInfoList(nameFilt, filterSpec, sortSpec);
}

const QFileInfoList *QDir::entryInfoList(const QString &nameFilter, int filterSpec, int sortSpec) const
{
  if (filterSpec == DefaultFilter) filterSpec = filtS;
  if (sortSpec == DefaultSort) sortSpec = sortS;
  QDir *that = const_cast<QDir *>(this);
  if (that->readDirEntries(nameFilter, filterSpec, sortSpec)) return fiList;
  return 0;
}

bool QDir::match(const QStringList &filters, const QString &fileName)
{
  return matchesAny(compilePatterns(filters), fileName);
}

bool QDir::match(const QString &filter, const QString &fileName) { return match(splitNameFilter(filter), fileName); }

bool QDir::readDirEntries(const QString &nameFilter, int filterSpec, int sortSpec)
{
  if (!fList) fList = new QStringList;
  fList->clear();
  if (!fiList)
  {
    fiList = new QFileInfoList;
    fiList->setAutoDelete(TRUE);
  }
  fiList->clear();

  std::vector<QRegExp> patterns = compilePatterns(splitNameFilter(nameFilter));

  QCString encoded = QFile::encodeName(dPath);
  DIR *dir = opendir(qTextOrEmpty(encoded));
  if (!dir)
  {
    qWarning("QDir::readDirEntries: Cannot read the directory: %s", qTextOrEmpty(encoded));
    return false;
  }

  const bool doDirs = (filterSpec & Dirs) != 0;
  const bool doFiles = (filterSpec & Files) != 0;
  const bool noSymLinks = (filterSpec & NoSymLinks) != 0;
  const bool doReadable = (filterSpec & Readable) != 0;
  const bool doWritable = (filterSpec & Writable) != 0;
  const bool doExecable = (filterSpec & Executable) != 0;
  const bool doHidden = (filterSpec & Hidden) != 0;

  std::vector<QFileInfo *> found;
  struct dirent *file;
  while ((file = readdir(dir)) != 0)
  {
    QString fn = QFile::decodeName(QCString(file->d_name));
    if (QFile::encodeName(fn) != file->d_name)
    {
      // A name the file-name encoding cannot hold names no file once
      // decoded: said, rather than left out without a word.
      qWarning("Warning: the name of %s/%s is not in the encoding of file names; the entry is skipped",
               qTextOrEmpty(encoded), file->d_name);
      continue;
    }
    QFileInfo fi(*this, fn);
    if (!matchesAny(patterns, fn) && !(allDirs && fi.isDir())) continue;
    if (!((doDirs && fi.isDir()) || (doFiles && fi.isFile()))) continue;
    if (noSymLinks && fi.isSymLink()) continue;
    if ((doReadable && !fi.isReadable()) || (doWritable && !fi.isWritable()) || (doExecable && !fi.isExecutable()))
      continue;
    if (!doHidden && fn.at(0) == '.' && fn != "." && fn != "..") continue;
    found.push_back(new QFileInfo(fi));
  }
  if (closedir(dir) != 0) qWarning("QDir::readDirEntries: Cannot close the directory: %s", dPath.local8Bit().data());

  // The sort keys are computed once per entry; the delivery order decides
  // last, so the result does not depend on the sorting algorithm.
  std::vector<QDirSortItem> items(found.size());
  for (size_t i = 0; i < found.size(); i++)
  {
    items[i].item = found[i];
    items[i].order = static_cast<int>(i);
  }
  std::sort(items.begin(), items.end(),
            [sortSpec](QDirSortItem &a, QDirSortItem &b) { return compareEntries(a, b, sortSpec) < 0; });
  for (QDirSortItem &it : items)
  {
    fiList->append(it.item);
    fList->append(it.item->fileName());
  }

  dirty = !(filterSpec == static_cast<int>(filtS) && sortSpec == static_cast<int>(sortS) && nameFilter == nameFilt);
  return true;
}

// ---- changing the file system ---------------------------------------------

bool QDir::mkdir(const QString &dirName, bool acceptAbsPath) const
{
  return ::mkdir(qTextOrEmpty(QFile::encodeName(filePath(dirName, acceptAbsPath))), 0777) == 0;
}

bool QDir::rmdir(const QString &dirName, bool acceptAbsPath) const
{
  return ::rmdir(qTextOrEmpty(QFile::encodeName(filePath(dirName, acceptAbsPath)))) == 0;
}

bool QDir::remove(const QString &fileName, bool acceptAbsPath)
{
  if (fileName.isEmpty())
  {
    qWarning("QDir::remove: Empty or null file name");
    return false;
  }
  return QFile::remove(filePath(fileName, acceptAbsPath));
}

bool QDir::rename(const QString &name, const QString &newName, bool acceptAbsPaths)
{
  if (name.isEmpty() || newName.isEmpty())
  {
    qWarning("QDir::rename: Empty or null file name(s)");
    return false;
  }
  QCString from = QFile::encodeName(filePath(name, acceptAbsPaths));
  QCString to = QFile::encodeName(filePath(newName, acceptAbsPaths));
  return ::rename(qTextOrEmpty(from), qTextOrEmpty(to)) == 0;
}

bool QDir::exists(const QString &name, bool acceptAbsPath)
{
  if (name.isEmpty())
  {
    qWarning("QDir::exists: Empty or null file name");
    return false;
  }
  return QFile::exists(filePath(name, acceptAbsPath));
}
