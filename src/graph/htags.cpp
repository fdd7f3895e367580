// Running htags and reading the map of the pages it wrote.
#include "graph/htags.h"

#include <stdio.h>

#include "qdict.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "qstrlist.h"
#include "base/portable.h"
#include "config/options.h"
#include "config/message.h"
#include "graph/workdir.h"

bool Htags::useHtags = false;

namespace
{

// Set by execute and cleared by reset. While it is empty, path2URL looks a path up unshortened.
QCString g_inputDir; // absolute
QDict<QCString> *g_symbolDict = 0;

// Made on first use, so the map can be filled or asked in any order, also after reset has deleted
// it. It owns its strings: replacing or deleting an entry frees the old one.
QDict<QCString> &symbolDict()
{
  if (g_symbolDict == 0)
  {
    g_symbolDict = new QDict<QCString>(10007);
    g_symbolDict->setAutoDelete(TRUE);
  }
  return *g_symbolDict;
}

} // namespace

bool Htags::execute(const QCString &htmldir)
{
  const QStrList &inputSource = options().INPUT;
  bool quiet = options().QUIET;
  bool warnings = options().WARNINGS;
  QCString projectName = options().PROJECT_NAME;
  QCString projectNumber = options().PROJECT_NUMBER;

  QCString dir;
  if (inputSource.isEmpty())
  {
    dir = QDir::currentDirPath().utf8();
  }
  else if (inputSource.count() == 1)
  {
    dir = inputSource.getFirst();
    if (!QFileInfo(QString::fromUtf8(dir)).isDir())
      err("Cannot find directory %s. Check the value of the INPUT tag in the configuration file.\n", dir.data());
  }
  else
  {
    err("If you use USE_HTAGS then INPUT should specific a single directory. \n");
    return FALSE;
  }
  // Made absolute before the guard below changes the working directory; path2URL later compares
  // source paths with it.
  g_inputDir = QDir(QString::fromUtf8(dir)).absPath().utf8();

  QCString args = "-g -s -a -n";
  if (!quiet) args += " -v";
  if (warnings) args += " -w";
  if (!projectName.isEmpty())
  {
    // With both options set the title reads like "Tool-1.2"; a number without a name gives no
    // title.
    QCString title = projectName;
    if (!projectNumber.isEmpty()) title += "-" + projectNumber;
    args += " -t " + portable_shellQuote(title);
  }
  args += " " + portable_shellQuote(htmldir);

  WorkingDirGuard guard(g_inputDir);
  portable_sysTimerStart();
  int exitCode = portable_system("htags", args, FALSE);
  portable_sysTimerStop();
  // The caller says that htags failed; a run that had to be stopped says why.
  if (exitCode == PORTABLE_TIMED_OUT)
    err("htags on %s was %s\n", g_inputDir.data(), portable_statusText(exitCode).data());
  return exitCode == 0;
}

bool Htags::loadFilemap(const QCString &htmlDir)
{
  QCString fileMapName = htmlDir + "/HTML/FILEMAP";
  QFileInfo fi(QString::fromUtf8(fileMapName));
  if (!fi.exists() || !fi.isReadable()) return FALSE;
  FILE *f = portable_fopen(fileMapName, "r");
  if (f == 0)
  {
    err("file %s cannot be opened\n", fileMapName.data());
    return FALSE;
  }
  char buf[8192];
  while (fgets(buf, sizeof(buf), f))
  {
    // A line is a key, a tab and a page: "src/a.c", tab, "S/12.html" is stored as "src/a.c" with
    // "S/12", since the value is cut at its last dot. Lines without a tab are passed over, and a
    // repeated key keeps its last page.
    QCString line = buf;
    int sep = line.find('\t');
    if (sep == -1) continue;
    QCString key = line.left(sep).stripWhiteSpace();
    QCString value = line.mid(sep + 1).stripWhiteSpace();
    int ext = value.findRev('.');
    if (ext != -1) value = value.left(ext);
    symbolDict().replace(key, new QCString(value));
  }
  fclose(f);
  return TRUE;
}

QCString Htags::path2URL(const QCString &path)
{
  QCString symName = path;
  // Only a path below the input directory loses it: another may otherwise
  // land on the page of a file whose relative name it happens to end in.
  QCString prefix = g_inputDir + "/";
  // With the input directory "/p", "/p/src/a.c" is looked up as "src/a.c". The slash in the prefix
  // keeps "/p2/a.c" from matching, and such a path is looked up whole.
  if (!g_inputDir.isEmpty() && path.length() > prefix.length() && path.left(prefix.length()) == prefix)
    symName = path.mid(prefix.length());
  QCString *url = symName.isEmpty() ? 0 : symbolDict().find(symName);
  return url ? "HTML/" + *url : QCString();
}

void Htags::reset()
{
  useHtags = false;
  g_inputDir = QCString();
  delete g_symbolDict;
  g_symbolDict = 0;
}
