// Path stripping, file patterns and file lookup.
#include "util/util.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/options.h"
#include "qcache.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "qregexp.h"
#include "util/util_p.h"

QCString stripFromPath(const QCString &path, const QStrList &l)
{
  // the longest matching prefix wins
  uint length = 0;
  QListIterator<char> it(l);
  for (const char *s; (s = it.current()) != 0; ++it)
  {
    uint pl = (uint)qstrlen(s);
    if (pl > length && path.length() >= pl && qstricmp(path.left(pl), s) == 0) length = pl;
  }
  if (length == 0) return path;
  return path.right(path.length() - length);
}

QCString stripFromPath(const QCString &path) { return stripFromPath(path, options().STRIP_FROM_PATH); }

QCString stripFromIncludePath(const QCString &path) { return stripFromPath(path, options().STRIP_FROM_INC_PATH); }

namespace
{

// The patterns of each list asked about, compiled as a match first needs
// them: the same lists (the file patterns, the exclusions) are asked about
// for every file and every include, in turn, and compiling costs more than
// matching. A list whose entries differ from the kept ones in any byte is
// taken afresh.
struct CompiledPatterns
{
  std::vector<std::string> entries;
  std::vector<std::unique_ptr<QRegExp>> expressions; // per entry, once compiled
};

CompiledPatterns &compiledPatterns(const QStrList &patList)
{
  static thread_local std::unordered_map<const QStrList *, CompiledPatterns> kept;
  CompiledPatterns &c = kept[&patList];
  bool same = c.entries.size() == patList.count();
  QListIterator<char> it(patList);
  for (size_t k = 0; same && it.current(); ++it, ++k) same = c.entries[k] == it.current();
  if (same) return c;
  c.entries.clear();
  for (it.toFirst(); const char *entry = it.current(); ++it) c.entries.emplace_back(entry);
  c.expressions.clear();
  c.expressions.resize(c.entries.size());
  return c;
}

const QRegExp &expressionOf(CompiledPatterns &c, size_t k)
{
  if (!c.expressions[k])
  {
    QCString pattern = c.entries[k].c_str();
    int i = pattern.find('=');
    if (i != -1) pattern = pattern.left((uint)i); // the filter command takes no part
    c.expressions[k].reset(new QRegExp(pattern, TRUE, TRUE));
  }
  return *c.expressions[k];
}

} // namespace

bool patternMatch(const QCString &fileName, const QCString &filePath, const QCString &absFilePath,
                  const QStrList *patList)
{
  if (patList == 0) return FALSE;
  CompiledPatterns &c = compiledPatterns(*patList);
  for (size_t k = 0; k < c.entries.size(); k++)
  {
    if (c.entries[k].empty()) continue;
    const QRegExp &re = expressionOf(c, k);
    if (re.match(fileName) != -1 || re.match(filePath) != -1 || re.match(absFilePath) != -1) return TRUE;
  }
  return FALSE;
}

bool patternMatch(const QFileInfo &fi, const QStrList *patList)
{
  if (patList == 0 || patList->isEmpty()) return FALSE;
  return patternMatch(fi.fileName().utf8(), fi.filePath().utf8(), fi.absFilePath().utf8(), patList);
}

//----------------------------------------------------------------------------
// File lookup

namespace
{

struct FindFileCacheElem
{
  FindFileCacheElem(FileDef *fd, bool ambig) : fileDef(fd), isAmbig(ambig) {}
  FileDef *fileDef;
  bool isAmbig;
};

FileNameDictLookup g_fileNameDictLookup = 0;

std::vector<FileNameEntry> filesNamed(const FileNameDict *fnDict, const QCString &name)
{
  if (fnDict == 0 || g_fileNameDictLookup == 0) return std::vector<FileNameEntry>();
  return g_fileNameDictLookup(fnDict, name);
}

// Splits at the last "/" or backslash into the path part (with the
// separator) and the file name.
void splitFileName(const QCString &name, QCString &path, QCString &fileName)
{
  int slashPos = std::max(name.findRev('/'), name.findRev('\\'));
  if (slashPos != -1)
  {
    path = name.left((uint)slashPos + 1);
    fileName = name.right(name.length() - (uint)slashPos - 1);
  }
  else
  {
    path = "";
    fileName = name;
  }
}

bool endsWith(const QCString &s, const QCString &tail)
{
  return s.length() >= tail.length() && s.right(tail.length()) == tail;
}

// Whether a file in `dir` is one that the path part `path` names, when
// several files share the name. A path that the include prefixes strip to
// nothing names the prefix directory itself, so only the files right in it
// match, not every file of the name (the file `include/event.h` would else
// be taken for `include/event2/event.h`).
bool pathPartMatches(const QCString &dir, const QCString &path, const QCString &pathStripped)
{
  if (path.isEmpty() || endsWith(dir, path)) return true;
  QCString dirStripped = stripFromIncludePath(dir);
  if (pathStripped.isEmpty()) return dirStripped.isEmpty();
  return endsWith(dirStripped, pathStripped);
}

} // namespace

void setFileNameDictLookup(FileNameDictLookup fn) { g_fileNameDictLookup = fn; }

FileDef *findFileDef(const FileNameDict *fnDict, const char *n, bool &ambig)
{
  // as many buckets as entries: every include looks a name up twice, and
  // with few buckets each look-up would walk thousands of cached names
  static QCache<FindFileCacheElem> g_findFileDefCache(5000, 5003);
  static RunState state;
  if (state.isStale())
  {
    g_findFileDefCache.setAutoDelete(TRUE);
    g_findFileDefCache.clear();
  }
  ambig = FALSE;
  if (n == 0) return 0;

  QCString key;
  key.sprintf("%p:", (const void *)fnDict);
  key += n;
  FindFileCacheElem *cachedResult = g_findFileDefCache.find(key);
  if (cachedResult)
  {
    ambig = cachedResult->isAmbig;
    return cachedResult->fileDef;
  }

  QCString name = QDir::cleanDirPath(QString(n)).utf8();
  QCString path, fileName;
  splitFileName(name, path, fileName);
  if (fileName.isEmpty()) return 0;

  FileDef *result = 0;
  std::vector<FileNameEntry> files = filesNamed(fnDict, fileName);
  if (files.size() == 1)
  {
    const FileNameEntry &f = files.front();
    if (path.isEmpty() || endsWith(f.dirPath, path)) result = f.fileDef;
  }
  else if (files.size() > 1)
  {
    int count = 0;
    QCString pathStripped = stripFromIncludePath(path);
    for (const FileNameEntry &f : files)
    {
      if (pathPartMatches(f.dirPath, path, pathStripped))
      {
        count++;
        result = f.fileDef;
      }
    }
    ambig = count > 1;
  }
  g_findFileDefCache.insert(key, new FindFileCacheElem(result, ambig));
  return result;
}

QCString showFileDefMatches(const FileNameDict *fnDict, const char *n)
{
  QCString result;
  QCString path, fileName;
  splitFileName(n, path, fileName);
  for (const FileNameEntry &f : filesNamed(fnDict, fileName))
  {
    if (path.isEmpty() || endsWith(f.dirPath, path))
    {
      result += "   " + f.absFilePath + "\n";
    }
  }
  return result;
}
