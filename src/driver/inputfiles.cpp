#include "driver/inputfiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "qdir.h"
#include "qfileinfo.h"
#include "base/portable.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "driver/runstate.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "util/util.h"

namespace
{

void *const k_marker = (void *)0x8;

// The kernel gives up after this many links in one path; a link that points
// into its own subtree would otherwise grow the path for ever.
const int k_maxLinkSteps = 40;

QCString utf8(const QString &s) { return s.utf8(); }

// Also true for a dangling link or one that ends in a loop, which the file
// information reports as missing.
bool isLink(const QCString &path)
{
  struct stat st;
  return lstat(path.data(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool excludeSymlinks() { return options().EXCLUDE_SYMLINKS; }

// The name tables start at a size for a usual project; one folder of tens
// of thousands of files would make their chains long. None of them is walked
// in order, so growing one changes no output.
template <class T>
void growIfCrowded(QDict<T> *dict)
{
  if (dict != 0 && dict->count() > 2 * dict->size()) dict->resize(4 * dict->size() + 1);
}

bool contains(const QDict<void> *dict, const QCString &key)
{
  return dict != 0 && !key.isEmpty() && dict->find(key) != 0;
}

void remember(QDict<void> *dict, const QCString &key)
{
  if (dict != 0 && !key.isEmpty() && dict->find(key) == 0)
  {
    dict->insert(key, k_marker);
    growIfCrowded(dict);
  }
}

// The file-name sets that a walk creates, in the order of their creation;
// they reach the sorted list in one step at the end (insertInSortedOrder),
// since inserting each into the sorted list walks it and costs the count
// squared.
std::vector<FileName *> *g_newFileNames = 0;

// Holds the sets that the walks below it create, and puts them into their
// list when it ends; an inner one leaves the work to the outermost.
class NewFileNames
{
public:
  explicit NewFileNames(FileNameList *list) : m_list(list), m_outer(g_newFileNames == 0)
  {
    if (m_outer) g_newFileNames = &m_names;
  }
  ~NewFileNames()
  {
    if (!m_outer) return;
    g_newFileNames = 0;
    if (m_list) insertInSortedOrder(m_list, m_names);
  }
  NewFileNames(const NewFileNames &) = delete;
  NewFileNames &operator=(const NewFileNames &) = delete;

private:
  FileNameList *m_list;
  bool m_outer;
  std::vector<FileName *> m_names;
};

void collectFile(const QFileInfo &fi, FileNameList *fnList, FileNameDict *fnDict, QStrList *resultList,
                 QDict<void> *resultDict)
{
  QCString name = utf8(fi.fileName());
  QCString path = utf8(fi.absFilePath());
  if (fnDict)
  {
    FileDef *fd = new FileDef(utf8(fi.dirPath(TRUE)) + "/", name);
    if (fnDict == Lumenta::inputNameDict) g_inputFileDefs[std::string(path.data(), path.length())] = fd;
    FileName *fn = fnDict->find(name);
    if (fn)
    {
      fn->append(fd);
    }
    else
    {
      fn = new FileName(path, name);
      fn->append(fd);
      if (fnList)
      {
        if (g_newFileNames)
          g_newFileNames->push_back(fn);
        else
          fnList->inSort(fn);
      }
      fnDict->insert(name, fn);
      growIfCrowded(fnDict);
    }
  }
  if (resultList) resultList->append(path);
  if (resultDict) remember(resultDict, path);
}

QCString withoutTrailingSeparator(const char *s)
{
  QCString name = s;
  int l = (int)name.length();
  if (l > 0 && (name.at((uint)l - 1) == '/' || name.at((uint)l - 1) == '\\')) name = name.left((uint)l - 1);
  return name;
}

void warnUnreadable(const char *name)
{
  warn_uncond("source %s is not a readable file or directory... skipping.\n", name);
}

// Each step walks its own lists: a linked directory that an earlier step
// walked (an include directory that is also an input directory) must not
// be skipped as a loop by the next one.
void beginStep(const char *announcement)
{
  g_s.begin(announcement);
  g_pathsVisited.clear();
}

// One configuration list collected into one file-name registry, announced
// and timed as one step.
void collectList(const char *announcement, const QStrList &paths, FileNameDict *fnDict, const QStrList *patList,
                 const QStrList *exclPatList, bool recursive)
{
  beginStep(announcement);
  for (QListIterator<char> it(paths); const char *s = it.current(); ++it)
  {
    readFileOrDirectory(s, 0, fnDict, 0, patList, exclPatList, 0, 0, recursive);
  }
  g_s.end();
}

const QStrList *nonEmpty(const QStrList &l) { return l.isEmpty() ? 0 : &l; }

// The Markdown reader compares the value with each file's name alone, so a
// path (as INPUT names files) would leave the main page empty without a word.
void warnUnmatchedMainPageFile()
{
  const QCString &mainPageFile = options().USE_MDFILE_AS_MAINPAGE;
  if (mainPageFile.isEmpty()) return;
  for (const char *s = g_inputFiles.first(); s; s = g_inputFiles.next())
  {
    const char *slash = strrchr(s, '/');
    if (mainPageFile == (slash ? slash + 1 : s)) return;
  }
  warn_uncond("USE_MDFILE_AS_MAINPAGE = %s in configuration file %s names no input file; "
              "give the file name alone (such as README.md) of a Markdown file that INPUT reads\n",
              mainPageFile.data(), g_configFileName.data());
}

} // namespace

void searchInputFiles()
{
  const QStrList &exclPatterns = options().EXCLUDE_PATTERNS;
  const QStrList &filePatterns = options().FILE_PATTERNS;
  bool recursive = options().RECURSIVE;

  beginStep("Searching for include files...\n");
  const QStrList &includePathList = options().INCLUDE_PATH;
  for (QListIterator<char> it(includePathList); const char *s = it.current(); ++it)
  {
    const QStrList &includePatterns = options().INCLUDE_FILE_PATTERNS;
    const QStrList &pl = includePatterns.count() == 0 ? filePatterns : includePatterns;
    readFileOrDirectory(s, 0, Lumenta::includeNameDict, 0, &pl, &exclPatterns, 0, 0, recursive);
  }
  g_s.end();

  collectList("Searching for example files...\n", options().EXAMPLE_PATH, Lumenta::exampleNameDict,
              &options().EXAMPLE_PATTERNS, 0, options().EXAMPLE_RECURSIVE);
  collectList("Searching for images...\n", options().IMAGE_PATH, Lumenta::imageNameDict, 0, 0, recursive);
  collectList("Searching for dot files...\n", options().DOTFILE_DIRS, Lumenta::dotFileNameDict, 0, 0, recursive);
  collectList("Searching for msc files...\n", options().MSCFILE_DIRS, Lumenta::mscFileNameDict, 0, 0, recursive);

  beginStep("Searching for files to exclude\n");
  QDict<void> excludeNameDict(1009);
  const QStrList &excludeList = options().EXCLUDE;
  for (QListIterator<char> it(excludeList); const char *s = it.current(); ++it)
  {
    readFileOrDirectory(s, 0, 0, 0, nonEmpty(filePatterns), 0, 0, &excludeNameDict, recursive, FALSE);
  }
  g_s.end();

  beginStep("Searching for files to process...\n");
  QDict<void> killDict(10007);
  const QStrList &inputList = options().INPUT;
  bool searchedDirectory = false;
  {
    NewFileNames newNames(Lumenta::inputNameList);
    for (QListIterator<char> it(inputList); const char *s = it.current(); ++it)
    {
      QCString path = withoutTrailingSeparator(s);
      if (path.isEmpty()) continue;
      searchedDirectory = searchedDirectory || QFileInfo(QString::fromUtf8(path.data())).isDir();
      readFileOrDirectory(path, Lumenta::inputNameList, Lumenta::inputNameDict, &excludeNameDict,
                          nonEmpty(filePatterns), &exclPatterns, &g_inputFiles, 0, recursive, TRUE, &killDict);
    }
  }
  // Sources of a language the default patterns leave out would otherwise
  // give an empty site without a word.
  if (searchedDirectory && g_inputFiles.isEmpty())
  {
    warn_uncond("no file in the directories of INPUT matches FILE_PATTERNS of configuration file %s; "
                "add the patterns of the sources (such as *.d or *.js) to FILE_PATTERNS\n",
                g_configFileName.data());
  }
  warnUnmatchedMainPageFile();
  g_s.end();
}

bool anyInputSourceExists()
{
  for (QListIterator<char> it(options().INPUT); const char *s = it.current(); ++it)
  {
    QCString path = withoutTrailingSeparator(s);
    if (path.isEmpty()) continue;
    QFileInfo fi(QString::fromUtf8(path.data()));
    if (fi.exists() && fi.isReadable()) return true;
  }
  return false;
}

void readFileOrDirectory(const char *s, FileNameList *fnList, FileNameDict *fnDict, QDict<void> *exclDict,
                         const QStrList *patList, const QStrList *exclPatList, QStrList *resultList,
                         QDict<void> *resultDict, bool recursive, bool errorIfNotExist, QDict<void> *killDict)
{
  if (s == 0) return;
  NewFileNames newNames(fnList);
  QCString name = withoutTrailingSeparator(s);
  QFileInfo fi(QString::fromUtf8(name.data()));
  QCString absPath = utf8(fi.absFilePath());
  if (contains(exclDict, absPath)) return;
  if (!fi.exists() || !fi.isReadable())
  {
    if (errorIfNotExist) warnUnreadable(s);
    return;
  }
  if (excludeSymlinks() && fi.isSymLink()) return;
  if (!fi.isFile() && !fi.isDir())
  {
    // a pipe or a device: reading it would block or never end
    warn_uncond("source %s is not a regular file or directory... skipping.\n", s);
    return;
  }
  if (fi.isFile() && portable_isSizelessFile(name))
  {
    // a file of /proc: its size says nothing of its text
    warn_uncond("source %s is a special file that tells no size... skipping.\n", s);
    return;
  }
  if (fi.isFile())
  {
    // A file named directly is taken whatever the patterns say.
    if (contains(killDict, absPath)) return;
    collectFile(fi, fnList, fnDict, resultList, resultDict);
    remember(killDict, absPath);
  }
  else if (fi.isDir())
  {
    readDir(&fi, fnList, fnDict, exclDict, patList, exclPatList, resultList, resultDict, errorIfNotExist, recursive,
            killDict);
  }
}

void readDir(QFileInfo *fi, FileNameList *fnList, FileNameDict *fnDict, QDict<void> *exclDict, const QStrList *patList,
             const QStrList *exclPatList, QStrList *resultList, QDict<void> *resultDict, bool errorIfNotExist,
             bool recursive, QDict<void> *killDict)
{
  NewFileNames newNames(fnList);
  QCString dirName = utf8(fi->absFilePath());
  if (fi->isSymLink())
  {
    dirName = resolveSymlink(dirName);
    if (dirName.isEmpty()) return; // a link loop
    if (g_pathsVisited.find(dirName)) return;
    g_pathsVisited.insert(dirName, k_marker);
  }
  QDir dir(QString::fromUtf8(dirName.data()));
  dir.setFilter(QDir::Files | QDir::Dirs | QDir::Hidden);
  msg("Searching for files in directory %s\n", utf8(fi->absFilePath()).data());
  const QFileInfoList *list = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
  if (list == 0) return;
  bool noLinks = excludeSymlinks();
  QFileInfoListIterator it(*list);
  for (QFileInfo *cfi; (cfi = it.current()); ++it)
  {
    QCString absPath = utf8(cfi->absFilePath());
    if (contains(exclDict, absPath)) continue;
    // a file that can be read exists: one question per entry
    if (!cfi->isReadable())
    {
      if (errorIfNotExist) warnUnreadable(absPath);
      continue;
    }
    bool linkAllowed = !noLinks || !cfi->isSymLink();
    if (cfi->isFile() && linkAllowed && (patList == 0 || patternMatch(*cfi, patList)) &&
        !patternMatch(*cfi, exclPatList) && !contains(killDict, absPath))
    {
      collectFile(*cfi, fnList, fnDict, resultList, resultDict);
      remember(killDict, absPath);
    }
    else if (recursive && cfi->isDir() && linkAllowed && !patternMatch(*cfi, exclPatList) &&
             cfi->fileName().at(0) != '.')
    {
      // Hidden directories (and "." and "..") are never entered.
      QFileInfo sub(QString::fromUtf8(absPath.data()));
      readDir(&sub, fnList, fnDict, exclDict, patList, exclPatList, resultList, resultDict, errorIfNotExist, recursive,
              killDict);
    }
  }
}

void insertInSortedOrder(FileNameList *list, const std::vector<FileName *> &added)
{
  if (added.empty()) return;
  // Inserting one by one puts each set before the first that does not
  // compare lower, so sets that compare equal end in reverse order of
  // arrival, after none of those already there: a stable sort of the new
  // sets reversed, followed by the old ones, gives that order.
  std::vector<FileName *> all(added.rbegin(), added.rend());
  all.reserve(added.size() + list->count());
  while (list->count() > 0) all.push_back(list->takeFirst());
  std::stable_sort(all.begin(), all.end(), [list](FileName *a, FileName *b) { return list->compareItems(a, b) < 0; });
  for (FileName *fn : all) list->append(fn);
}

QCString resolveSymlink(QCString path)
{
  int sepPos = 0;
  int oldPos = 0;
  int linkSteps = 0;
  QDict<void> nonSymlinks(257);
  QDict<void> known(257);
  QCString result = path;
  QCString oldPrefix = "/";
  do
  {
    sepPos = result.find('/', sepPos + 1);
    QCString prefix = sepPos == -1 ? result : result.left((uint)sepPos);
    if (prefix.isEmpty() || nonSymlinks.find(prefix) != 0) continue;
    QFileInfo fi(QString::fromUtf8(prefix.data()));
    if (!isLink(prefix))
    {
      nonSymlinks.insert(prefix, k_marker);
      oldPrefix = prefix;
      oldPos = sepPos;
      continue;
    }
    QCString target = utf8(fi.readLink());
    bool isRelative = QFileInfo(QString::fromUtf8(target.data())).isRelative();
    if (isRelative) target = utf8(QDir::cleanDirPath(QString::fromUtf8((oldPrefix + "/" + target).data())));
    if (sepPos != -1)
    {
      if (fi.isDir() && !target.isEmpty() && target.at(target.length() - 1) != '/') target += '/';
      target += result.mid((uint)sepPos);
    }
    result = utf8(QDir::cleanDirPath(QString::fromUtf8(target.data())));
    if (known.find(result) != 0 || ++linkSteps > k_maxLinkSteps) return QCString(); // a loop
    known.insert(result, k_marker);
    if (isRelative)
    {
      sepPos = oldPos;
    }
    else
    {
      sepPos = 0;
      oldPrefix = "/";
    }
  } while (sepPos != -1);
  return utf8(QDir::cleanDirPath(QString::fromUtf8(result.data())));
}
