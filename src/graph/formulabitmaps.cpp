// Formula images through latex, dvips and Ghostscript.
#include "graph/formulabitmaps.h"

#include <ctype.h>
#include <dirent.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string_view>

#include "qdir.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "qgstring.h"
#include "qstrlist.h"
#include "qthread.h"
#include "base/debug.h"
#include "base/ftextstream.h"
#include "base/portable.h"
#include "base/replacefile.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/formula.h"
#include "doc/indexintf.h"
#include "graph/workdir.h"
#include "model/lumenta.h"
#include "util/image.h"

namespace
{

bool readFile(const char *name, std::string &text)
{
  FILE *f = fopen(name, "rb");
  if (f == 0) return false;
  // Read in one piece where the size is known: the rasters run to megabytes.
  struct stat st;
  size_t size = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) ? (size_t)st.st_size : 0;
  text.resize(size);
  size_t n = size ? fread(&text[0], 1, size, f) : 0;
  text.resize(n);
  char buf[4096];
  for (size_t m; (m = fread(buf, 1, sizeof(buf), f)) > 0;) text.append(buf, m); // what grew meanwhile
  fclose(f);
  return true;
}

bool writeFile(const QCString &name, const QCString &text)
{
  ReplaceFile f(err);
  if (!f.open(name, "Could not open file %s for writing\n")) return false;
  if (!text.isEmpty()) f.file().writeBlock(text.data(), text.length());
  return f.commit();
}

int g_toolRunLimit = 0;

int toolRunLimit()
{
  if (g_toolRunLimit > 0) return g_toolRunLimit;
  int n = QThread::idealThreadCount();
  return n < 1 ? 1 : n;
}

int runTool(const char *command, const QCString &args)
{
  portable_sysTimerStart();
  int exitCode = portable_system(command, args, FALSE);
  portable_sysTimerStop();
  return exitCode;
}

//! An environment variable set to a value while this lives, and put back
//! as it was when it goes.
class ScopedVariable
{
public:
  ScopedVariable(const char *name, const char *value) : m_name(name)
  {
    const char *old = portable_getenv(name);
    m_had = old != 0;
    if (old) m_old = old;
    portable_setenv(name, value);
  }
  ~ScopedVariable()
  {
    if (m_had)
      portable_setenv(m_name, m_old);
    else
      portable_unsetenv(m_name);
  }
  ScopedVariable(const ScopedVariable &) = delete;
  ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
  const char *m_name;
  bool m_had = false;
  QCString m_old;
};

//! For the length of a LaTeX start: TeX reads and writes no file outside
//! its work folder (no absolute path, none through ".."), whatever the TeX
//! installation allows. A formula comes from the comments of whatever
//! project is documented: its \openout would reach any folder, and its
//! \input would put any file the reader can read into the published image.
//! Files TeX finds by its own search (classes, packages, fonts) are read
//! as ever.
class TexStaysInside
{
public:
  TexStaysInside() : m_in("openin_any", "p"), m_out("openout_any", "p") {}
  TexStaysInside(const TexStaysInside &) = delete;
  TexStaysInside &operator=(const TexStaysInside &) = delete;

private:
  ScopedVariable m_in;
  ScopedVariable m_out;
};

//! For the length of a dvips start: its file search takes the names it
//! looks for as they are written. Where a name is not in a folder of its
//! path, the search would otherwise list the folder for the name in
//! another case, and a dvips run on many pages looks for its headers in
//! the work folder for every page, each time listing all its files. What
//! dvips reads (the document, its headers and fonts) is named exactly.
class DvipsNamesExactly
{
public:
  DvipsNamesExactly() : m_exact("texmf_casefold_search", "0") {}
  DvipsNamesExactly(const DvipsNamesExactly &) = delete;
  DvipsNamesExactly &operator=(const DvipsNamesExactly &) = delete;

private:
  ScopedVariable m_exact;
};

//! LaTeX's arguments for `texFile`: an error ends the document instead of
//! waiting for an answer on whatever the standard input is, and a formula
//! runs no command (\write18), not even those the installation allows.
QCString latexArguments(const QCString &texFile) { return "-no-shell-escape -interaction=nonstopmode " + texFile; }

QCString latexCommand()
{
  QCString latexCmd = options().LATEX_CMD_NAME;
  return latexCmd.isEmpty() ? QCString("latex") : latexCmd;
}

//! A tool's status in words, a run the platform ended for taking too long
//! included.
QCString statusText(int status)
{
  if (status == PORTABLE_TIMED_OUT) return portable_statusText(status);
  QCString text;
  text.sprintf("exit status %d", status);
  return text;
}

QCString imageName(int id)
{
  QCString name;
  name.sprintf("form_%d.png", id);
  return name;
}

void removeFile(const QCString &name) { QFile::remove(QString::fromUtf8(name)); }

//! Gives a work file's space back but keeps its name until the folder
//! goes. A file removed while the pages are written frees its inode, and
//! where the file system passes over recently freed inodes for a while,
//! every page created after it in the same part of the disk pays for the
//! search; an emptied file is skipped at no cost.
void emptyFile(const QCString &name) { (void)truncate(name.data(), 0); }

//! The folder below the output folder where the tools run: TeX's and
//! dvips's file searches then list a handful of files instead of every
//! page of the output. Whatever is still in it goes with the guard, and
//! so do the work files in the output folder where no folder could be
//! made: a failed formula is reported by its place, not by its work files.
class ScratchDir
{
public:
  //! A folder of its own in the output folder `base` (an absolute path).
  explicit ScratchDir(const QCString &base) : m_base(base)
  {
    // Every file the output writes carries an extension; this name has none.
    QCString pattern = base + "/_formulas_XXXXXX";
    std::vector<char> name(pattern.data(), pattern.data() + pattern.length() + 1);
    if (mkdtemp(name.data())) m_name = name.data();
    // a stopped run removes it as a complete one does
    if (!m_name.isEmpty()) m_stopSlot = ReplaceFile::noteWorkFolder(m_name.data());
  }
  ~ScratchDir()
  {
    if (m_name.isEmpty())
    {
      for (const std::string &n : entries(m_base))
        if (isWorkFile(n)) ::unlink((m_base + "/" + n.c_str()).data());
      return;
    }
    std::error_code ec;
    std::filesystem::remove_all(m_name.data(), ec);
    ReplaceFile::forgetWorkFolder(m_stopSlot);
  }
  ScratchDir(const ScratchDir &) = delete;
  ScratchDir &operator=(const ScratchDir &) = delete;

  bool made() const { return !m_name.isEmpty(); }
  //! Where the tools work; the output folder itself when no folder
  //! could be made.
  QCString dir() const { return m_name.isEmpty() ? m_base : m_name; }
  QCString file(const QCString &name) const { return dir() + "/" + name; }
  //! Moves the work files an earlier run left in the output folder into
  //! this one, which takes them away with it.
  void moveIn() const
  {
    if (m_name.isEmpty()) return;
    for (const std::string &n : entries(m_base))
      if (isWorkFile(n)) rename((m_base + "/" + n.c_str()).data(), file(n.c_str()).data());
  }
  //! Whether the folder `base` holds work files an earlier run left.
  static bool holdsWorkFiles(const QCString &base)
  {
    // Asked again once the pages are in the folder: thousands of names,
    // read without keeping or sorting them.
    DIR *d = opendir(base.data());
    if (d == 0) return false;
    bool found = false;
    while (!found)
    {
      struct dirent *e = readdir(d);
      if (e == 0) break;
      found = isWorkFile(e->d_name);
    }
    closedir(d);
    return found;
  }

private:
  static std::vector<std::string> entries(const QCString &dir)
  {
    std::vector<std::string> names;
    DIR *d = opendir(dir.data());
    if (d == 0) return names;
    while (struct dirent *e = readdir(d))
      if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
  }
  //! _formulas.* and the pages' _form<N>.eps, .ps and .pnm, with the
  //! .tex, .dvi, .log and .aux of a formula typeset alone.
  static bool isWorkFile(std::string_view n)
  {
    if (n.compare(0, 10, "_formulas.") == 0) return true;
    if (n.compare(0, 5, "_form") != 0) return false;
    size_t i = 5;
    while (i < n.size() && isdigit((unsigned char)n[i])) i++;
    if (i == 5) return false;
    static const char *const exts[] = {".eps", ".ps", ".pnm", ".tex", ".dvi", ".log", ".aux"};
    for (const char *e : exts)
      if (n.compare(i, std::string::npos, e) == 0) return true;
    return false;
  }

  QCString m_base;
  QCString m_name;
  int m_stopSlot = -1;
};

bool imageExists(const QCString &outDir, int id)
{
  return QFileInfo(QString::fromUtf8(outDir + "/" + imageName(id))).exists();
}

//! A formula without an image: its id, its text and where it was met.
struct NewFormula
{
  int id;
  QCString text;
  QCString docFile;
  int docLine;
};

//! The lines of a formula document before its pages.
void writeDocumentStart(FTextStream &t)
{
  if (options().LATEX_BATCHMODE) t << "\\batchmode" << endl;
  t << "\\documentclass{article}" << endl;
  t << "\\usepackage{epsfig}" << endl;
  const QStrList &packages = options().EXTRA_PACKAGES;
  for (QListIterator<char> it(packages); const char *p = it.current(); ++it) t << "\\usepackage{" << p << "}\n";
  t << "\\pagestyle{empty}" << endl;
  t << "\\begin{document}" << endl;
}

void writeFormulaPage(FTextStream &t, const QCString &text) { t << text << endl << "\\pagebreak\n\n"; }

//! A formula document: `pages` are the texts, one page each.
QCString formulaDocument(const std::vector<QCString> &pages)
{
  QGString text;
  {
    FTextStream t(&text);
    writeDocumentStart(t);
    for (const QCString &p : pages) writeFormulaPage(t, p);
    t << "\\end{document}" << endl;
  }
  return text.data() ? QCString(text.data()) : QCString();
}

//! Writes _formulas.tex into `dir` with one page per formula without an
//! image in `outDir`; those formulas in `pages`, none when the file could
//! not be made.
void writeFormulaDocument(const FormulaList &list, const QCString &outDir, const ScratchDir &dir,
                          std::vector<NewFormula> &pages)
{
  std::vector<QCString> texts;
  QListIterator<Formula> fli(list);
  for (Formula *f; (f = fli.current()); ++fli)
  {
    if (imageExists(outDir, f->getId())) continue;
    pages.push_back({f->getId(), f->getFormulaText(), f->docFile(), f->docLine()});
    texts.push_back(f->getFormulaText());
  }
  if (!writeFile(dir.file("_formulas.tex"), formulaDocument(texts))) pages.clear();
}

//! Whether LaTeX's run on the document `job`.tex gave one page per formula.
//! A formula LaTeX stops on loses the ones after it; one that ends the
//! document early, or makes a page more or none, gives the formulas after
//! it no image or another formula's. Where the log says no page count the
//! status alone decides.
bool typesetWhole(const ScratchDir &dir, const QCString &job, int latexStatus, size_t pages)
{
  if (latexStatus != 0) return false;
  std::string log;
  if (!readFile(dir.file(job + ".log"), log)) return true;
  if (log.find("\nNo pages of output.") != std::string::npos) return false;
  std::string written = "\nOutput written on " + std::string(job.data()) + ".dvi (";
  size_t i = log.find(written);
  int count = 0;
  if (i == std::string::npos || sscanf(log.c_str() + i + written.size(), "%d", &count) != 1) return true;
  return count >= 0 && (size_t)count == pages;
}

//! The first line of each of the pages `texts` in their document, and the
//! line after the last page.
std::vector<int> pageLines(const std::vector<QCString> &texts)
{
  QCString start = formulaDocument({});
  int line = start.contains('\n'); // the first after the lines before "\end{document}"
  std::vector<int> lines;
  for (const QCString &t : texts)
  {
    lines.push_back(line);
    line += t.contains('\n') + 3; // the text, "\pagebreak" and an empty line
  }
  lines.push_back(line);
  return lines;
}

//! The number of TeX's "l.<n>" line at `at` (the line end before it) into
//! `n`; false when no number follows.
bool texLineNumber(const std::string &log, size_t at, int &n)
{
  n = 0;
  return isdigit((unsigned char)log[at + 3]) && sscanf(log.c_str() + at + 3, "%d", &n) == 1;
}

//! The pages (0 for the first of `texts`) on whose lines the log of their
//! document `job` says TeX stopped, in order.
std::vector<size_t> pagesStoppedOn(const ScratchDir &dir, const QCString &job, const std::vector<QCString> &texts)
{
  std::vector<size_t> pages;
  std::string log;
  if (!readFile(dir.file(job + ".log"), log)) return pages;
  std::vector<int> lines = pageLines(texts);
  for (size_t at = log.find("\nl."); at != std::string::npos; at = log.find("\nl.", at + 1))
  {
    int n = 0;
    if (!texLineNumber(log, at, n)) continue;
    size_t i = std::upper_bound(lines.begin(), lines.end(), n) - lines.begin();
    if (i == 0 || i >= lines.size()) continue;
    pages.push_back(i - 1);
  }
  std::sort(pages.begin(), pages.end());
  pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
  return pages;
}

//! The box of the first %%BoundingBox line of `text`; false without one.
//! Where `text` is only the file's start, also false when reading the box
//! reached its end.
bool boundingBoxIn(const std::string &text, bool whole, int &x1, int &y1, int &x2, int &y2)
{
  size_t i = text.find("%%BoundingBox:");
  int used = 0;
  if (i == std::string::npos ||
      sscanf(text.c_str() + i, "%%%%BoundingBox:%d %d %d %d%n", &x1, &y1, &x2, &y2, &used) != 4)
    return false;
  return whole || i + used < text.size();
}

bool readBoundingBox(const QCString &epsName, int &x1, int &y1, int &x2, int &y2)
{
  // dvips puts the box among the first lines of a page of tens of kilobytes
  std::string head(4096, '\0');
  FILE *f = fopen(epsName.data(), "rb");
  if (f == 0) return false;
  head.resize(fread(&head[0], 1, head.size(), f));
  fclose(f);
  if (boundingBoxIn(head, false, x1, y1, x2, y2)) return true;
  std::string text;
  return readFile(epsName, text) && boundingBoxIn(text, true, x1, y1, x2, y2);
}

// What writing a page's files reported, said when the page's turn comes.
std::vector<QCString> *g_heldErrors = 0;

void holdError(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  char buf[4096];
  vsnprintf(buf, sizeof(buf), fmt, args);
  va_end(args);
  if (g_heldErrors) g_heldErrors->push_back(buf);
}

//! Writes `text` to `fileName`, what went wrong added to `errors`.
bool writeHeld(const QCString &fileName, const QCString &text, std::vector<QCString> &errors)
{
  g_heldErrors = &errors;
  ReplaceFile f(holdError);
  bool ok = f.open(fileName, "Could not open file %s for writing\n");
  if (ok)
  {
    f.file().writeBlock(text.data(), text.length());
    ok = f.commit();
  }
  g_heldErrors = 0;
  return ok;
}

//! A page of white one point larger than the box, with the formula's
//! corner moved to the origin, drawing the cut `eps`.
QCString wrapperText(const QCString &eps, int x1, int y1, int w, int h)
{
  QCString text;
  text.sprintf("1 1 1 setrgbcolor\nnewpath\n-1 -1 moveto\n%d -1 lineto\n%d %d lineto\n-1 %d lineto\nclosepath\nfill\n"
               "%d %d translate\n0 0 0 setrgbcolor\n(%s) run\n",
               w + 2, w + 2, h + 2, h + 2, -x1, -y1, eps.data());
  return text;
}

//! A message said while an image was written ahead of its page's turn.
struct HeldMessage
{
  bool toWarnFile;
  std::string onceKey;
  std::string text;
};

std::vector<HeldMessage> *g_heldMessages = 0;

void holdMessage(bool toWarnFile, const std::string &onceKey, const char *text, size_t len)
{
  if (g_heldMessages) g_heldMessages->push_back({toWarnFile, onceKey, std::string(text, len)});
}

//! One page on its way through dvips and Ghostscript, after LaTeX when the
//! formula is typeset alone. Pages run several at a time, but everything
//! they say and every image is written when the page's turn comes, in page
//! order, as if they had run one by one.
struct PageRun
{
  enum Step {
    Waiting,     //!< LaTeX runs on a document of this and other formulas
    Queued,      //!< its first tool is still to start
    Typesetting, //!< LaTeX runs on the formula alone
    Cutting,     //!< dvips runs on this page alone
    CutBatched,  //!< dvips runs on this page and the ones after it
    Cut,         //!< waits for Ghostscript
    Rendering,   //!< Ghostscript runs on this page alone
    Batched,     //!< Ghostscript runs on this page and others
    Finished
  };
  NewFormula formula;
  int pageNum = 0;
  int pageIndex = 0;
  QCString base;
  QCString dvi;           //!< the DVI file the page is cut from
  //! The page's cut and raster in the tools' folder: base.eps and
  //! base.pnm, or the files a run of dvips or Ghostscript on several pages
  //! gave them (taken as they are: a rename there would wait on the folder
  //! beside the tools that still write in it).
  QCString eps, pnm;
  int boxX1 = 0, boxY1 = 0, boxW = 0, boxH = 0; //!< the cut's bounding box
  bool wrapperWritten = false;                  //!< base.ps, for Ghostscript on the page alone
  bool alone = false;     //!< typeset in a document of its own
  bool cutAlone = false;  //!< not with other pages in one dvips run
  bool unstarted = false; //!< a tool could not be started: the pages after it wait in vain
  int cutRun = -1;        //!< the dvips run on several pages that cut it, if one did
  Step step = Queued;
  pid_t pid = -1;
  long long deadline = 0; //!< when the running tool is ended if it still runs
  int latexStatus = 0;
  int dvipsStatus = 0;
  int gsStatus = 0;
  bool noBox = false;
  QCString gsArgs;
  std::vector<QCString> gsWords; //!< the page's own Ghostscript command
  FormulaRaster raster = {0, 0, 0};
  bool renderAlone = false; //!< not with other pages in one Ghostscript run
  std::vector<QCString> errors;
  int outFd = -1, errFd = -1;     //!< where the running tool's output is caught
  std::string dvipsOut, dvipsErr; //!< what dvips said, kept for the page's turn
  std::string gsOut, gsErr;
  //! The raster was reduced before the page's turn and its files are gone:
  //! `levels` hold the image when `reducedOk`.
  bool rasterIn = false; //!< Ghostscript gave the page its raster
  bool reduced = false;
  bool reducedOk = false;
  int width = 0, height = 0;
  std::vector<unsigned char> levels;
  //! The image's file, made from `levels` as they were reduced (empty
  //! where it could not be made then: the turn makes it).
  std::string png;
  //! The image's file was written before the page's turn (writeImageAhead):
  //! whether that succeeded, and what writing it said, for the turn.
  bool writtenAhead = false;
  bool writtenOk = false;
  std::vector<HeldMessage> writeSaid;
  //! What LaTeX said of the formula, read from a document of several
  //! formulas where it reads as the formula's own run would say it; empty
  //! when the formula's own run says it (latexError).
  QCString latexSaid;
};

//! Reads back what the running tool wrote into `out` and `err`.
void keepToolOutput(int &outFd, int &errFd, std::string &out, std::string &err)
{
  if (outFd != -1) portable_readCapture(outFd, out);
  if (errFd != -1) portable_readCapture(errFd, err);
  outFd = errFd = -1;
}

void keepToolOutput(PageRun &p, std::string &out, std::string &err) { keepToolOutput(p.outFd, p.errFd, out, err); }

//! Starts `argv` in `dir` with its output caught in `outFd` and `errFd`;
//! -1, with the status, when it did not start.
pid_t startCaught(const char *const *argv, const QCString &dir, int &outFd, int &errFd, int &status, int inFd = -1)
{
  outFd = portable_openCapture();
  errFd = portable_openCapture();
  pid_t pid = -1;
  status = -1;
  if (outFd != -1 && errFd != -1) pid = portable_startProcessReading(argv, dir.data(), inFd, outFd, errFd, &status);
  if (pid != -1) return pid;
  std::string ignored;
  keepToolOutput(outFd, errFd, ignored, ignored);
  return -1;
}

//! Starts `words` in the scratch folder with its output caught, its time
//! limit counted from now; false, with the status, when it did not start.
//! With `inFd` the program reads that file, else nothing.
template <class Run>
bool startWords(Run &r, const ScratchDir &dir, const std::vector<QCString> &words, int &status, int inFd = -1)
{
  std::vector<const char *> argv;
  for (const QCString &w : words) argv.push_back(w.data());
  argv.push_back(0);
  r.pid = startCaught(argv.data(), dir.dir(), r.outFd, r.errFd, status, inFd);
  r.deadline = portable_toolDeadline();
  return r.pid != -1;
}

//! Waits for a run whose work is not wanted, its output unseen.
template <class Run>
void endUnseen(Run &r)
{
  int status = 0;
  portable_processEnded(r.pid, true, &status, r.deadline);
  std::string ignored;
  keepToolOutput(r.outFd, r.errFd, ignored, ignored);
}

//! Starts `words` in the scratch folder with its output caught for the
//! page's turn; false, with the status, when it did not start.
bool startTool(PageRun &p, const ScratchDir &dir, const std::vector<QCString> &words, int &status)
{
  startWords(p, dir, words, status);
  p.unstarted = p.pid == -1;
  return p.pid != -1;
}

//! Starts LaTeX on the user's command line, as the platform's command
//! runner would run it, with its output caught.
pid_t startLatex(const QCString &texFile, const QCString &dir, int &outFd, int &errFd, int &status)
{
  QCString line = portable_commandLine(latexCommand(), latexArguments(texFile));
  const char *argv[] = {"/bin/sh", "-c", line.data(), 0};
  TexStaysInside inside;
  return startCaught(argv, dir, outFd, errFd, status);
}

//! The formula alone in a document of its own: what LaTeX stops on there
//! is this formula's fault only.
void startTypesetting(PageRun &p, const ScratchDir &dir)
{
  p.step = PageRun::Typesetting;
  p.latexStatus = -1;
  if (!writeHeld(dir.file(p.base + ".tex"), formulaDocument({p.formula.text}), p.errors))
  {
    p.unstarted = true;
    p.step = PageRun::Finished;
    return;
  }
  p.pid = startLatex(p.base + ".tex", dir.dir(), p.outFd, p.errFd, p.latexStatus);
  p.deadline = portable_toolDeadline();
  p.unstarted = p.pid == -1;
  if (p.unstarted) p.step = PageRun::Finished;
}

QCString joined(const std::vector<QCString> &words, size_t from)
{
  QCString text;
  for (size_t i = from; i < words.size(); i++) text += (i > from ? " " : "") + words[i];
  return text;
}

void startCutting(PageRun &p, const ScratchDir &dir)
{
  QCString page;
  page.sprintf("%d", p.pageIndex);
  std::vector<QCString> words = {"dvips", "-q", "-R2", "-D", "600", "-E", "-n", "1", "-p", page, "-o", p.base + ".eps", p.dvi};
  p.eps = p.base + ".eps";
  p.step = PageRun::Cutting;
  DvipsNamesExactly exact;
  if (!startTool(p, dir, words, p.dvipsStatus)) p.step = PageRun::Finished;
}

//! Reads one text line of the raster's header; false at its end.
bool headerLine(const std::string &pnm, size_t &pos, std::string &line)
{
  if (pos >= pnm.size()) return false;
  size_t e = pnm.find('\n', pos);
  if (e == std::string::npos) return false;
  line = pnm.substr(pos, e - pos);
  pos = e + 1;
  return true;
}

//! After dvips: the page's box and its Ghostscript command. A page
//! without a box, or whose files said something, is rendered alone.
void prepareRendering(PageRun &p, const ScratchDir &dir, int fontSize)
{
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  p.noBox = !readBoundingBox(dir.file(p.eps), x1, y1, x2, y2);
  p.boxX1 = x1;
  p.boxY1 = y1;
  p.boxW = x2 - x1;
  p.boxH = y2 - y1;
  p.raster = formulaRaster(p.boxW, p.boxH, fontSize);
  QCString size, res;
  size.sprintf("-g%dx%d", p.raster.gx, p.raster.gy);
  res.sprintf("-r%dx%dx", p.raster.res, p.raster.res);
  // Ghostscript's SAFER mode stays on; the wrapper may read its own page.
  p.gsWords = {portable_ghostScriptCommand(),
               "-q",
               size,
               res,
               "-sDEVICE=ppmraw",
               "-sOutputFile=" + p.base + ".pnm",
               "-dNOPAUSE",
               "-dBATCH",
               "--permit-file-read=" + p.base + ".eps",
               "--",
               p.base + ".ps"};
  p.gsArgs = joined(p.gsWords, 1);
  p.renderAlone = p.noBox || !p.errors.empty();
  p.step = PageRun::Cut;
}

//! Ghostscript on the page alone, as its own command line says: the cut
//! under the page's name, drawn by the wrapper base.ps; what writing the
//! wrapper said is said in the page's turn.
void startRendering(PageRun &p, const ScratchDir &dir)
{
  p.step = PageRun::Rendering;
  QCString eps = p.base + ".eps";
  if (p.eps != eps && rename(dir.file(p.eps).data(), dir.file(eps).data()) == 0) p.eps = eps;
  writeHeld(dir.file(p.base + ".ps"), wrapperText(eps, p.boxX1, p.boxY1, p.boxW, p.boxH), p.errors);
  p.wrapperWritten = true;
  p.pnm = p.base + ".pnm";
  if (!startTool(p, dir, p.gsWords, p.gsStatus)) p.step = PageRun::Finished;
}

//! Whether `file` is a raw raster of `w` x `h`, as Ghostscript writes it.
bool rasterOfSize(const QCString &file, int w, int h)
{
  char head[128] = {0};
  FILE *f = fopen(file.data(), "rb");
  if (f == 0) return false;
  size_t n = fread(head, 1, sizeof(head) - 1, f);
  fclose(f);
  std::string text(head, n), line;
  size_t pos = 0;
  if (!headerLine(text, pos, line) || line != "P6") return false;
  do
  {
    if (!headerLine(text, pos, line)) return false;
  } while (!line.empty() && line[0] == '#');
  int x = 0, y = 0;
  return sscanf(line.c_str(), "%d %d", &x, &y) == 2 && x == w && y == h;
}

//! Prints what a tool wrote to `stream`.
void replayOutput(const std::string &text, FILE *stream)
{
  if (text.empty()) return;
  fflush(nullptr);
  fwrite(text.data(), 1, text.size(), stream);
  fflush(stream);
}

void replayTool(const std::string &out, const std::string &err)
{
  replayOutput(out, stdout);
  replayOutput(err, stderr);
}

//! Hands `f` the page's own files: its cut, wrapper and raster, and
//! LaTeX's files where it was typeset alone.
template <class Each>
void forEachPageFile(const PageRun &p, const ScratchDir &dir, Each f)
{
  static const char *const typeset[] = {".tex", ".dvi", ".log", ".aux"};
  for (const QCString &name : {p.eps, p.pnm})
    if (!name.isEmpty()) f(dir.file(name));
  if (p.wrapperWritten) f(dir.file(p.base + ".ps"));
  if (!p.alone) return;
  for (const char *s : typeset) f(dir.file(p.base + s));
}

//! Empties the files of a page that is done: nothing reads them again,
//! and their names go with the folder. A page reduced early has emptied
//! them already.
void emptyPageFiles(const PageRun &p, const ScratchDir &dir)
{
  if (!p.reduced) forEachPageFile(p, dir, emptyFile);
}

//! Removes the files of a page that is dropped, emptied or not: a page set
//! up again takes the same names, and must not find the old ones.
void removePageFiles(const PageRun &p, const ScratchDir &dir) { forEachPageFile(p, dir, removeFile); }

//! Says that the page's formula gets no image, and where it was met.
void reportNoImage(const PageRun &p, const QCString &why)
{
  const NewFormula &f = p.formula;
  QCString place;
  if (!f.docFile.isEmpty()) place = f.docFile + ":" + QCString().setNum(f.docLine) + ": ";
  err("%sno image %s for the formula %s: %s\n", qTextOrEmpty(place), imageName(f.id).data(), qTextOrEmpty(f.text),
      qTextOrEmpty(why));
}

//! reportNoImage for a tool that failed on the formula (`kind`): the image
//! counts as missing.
void reportToolFailed(const PageRun &p, const QCString &why, MissingOutputKind kind)
{
  reportNoImage(p, why);
  noteMissingOutput(kind);
}

//! The log's line from `at` to its end, without the blanks around it.
QCString logLine(const std::string &log, size_t at)
{
  size_t e = log.find('\n', at);
  return QCString(log.substr(at, e == std::string::npos ? std::string::npos : e - at).c_str()).stripWhiteSpace();
}

//! Where the error of the log at `i` (its "!" line) was met: the offset of
//! TeX's "l.<n>" line after it and n, or npos when it shows none before
//! the next error.
size_t errorLine(const std::string &log, size_t i, int &n)
{
  size_t at = log.find("\nl.", i);
  size_t next = log.find("\n!", i);
  n = 0;
  if (at == std::string::npos || at >= next) return std::string::npos;
  if (!texLineNumber(log, at, n)) return std::string::npos;
  return at;
}

//! The report of the error whose "!" line starts at `i`: its text and the
//! text it stopped at (TeX's "l.<n>" line without the number).
QCString errorSaid(const std::string &log, size_t i)
{
  QCString text = "LaTeX says " + logLine(log, i);
  size_t at = log.find("\nl.", i);
  size_t next = log.find("\n!", i);
  if (at != std::string::npos && at < next)
  {
    at += 3;
    while (at < log.size() && isdigit((unsigned char)log[at])) at++;
    QCString where = logLine(log, at);
    if (!where.isEmpty()) text += " (at " + where + ")";
  }
  return text;
}

//! LaTeX's first error in the log of a formula typeset alone, with the text
//! it stopped at (TeX's "l.<n>" line, whose number is the work file's), or
//! its status when the log names none.
QCString latexError(const PageRun &p, const ScratchDir &dir)
{
  std::string log;
  if (!readFile(dir.file(p.base + ".log"), log)) return "LaTeX " + statusText(p.latexStatus);
  size_t i = log.compare(0, 1, "!") == 0 ? 0 : log.find("\n!");
  if (i == std::string::npos) return "LaTeX " + statusText(p.latexStatus);
  if (log[i] == '\n') i++;
  return errorSaid(log, i);
}

//! What the log of a document of formulas that LaTeX stopped on, `texts`,
//! says of each: the report of the first error on the page's lines, where
//! it is what the formula typeset alone would say, else empty (the formula
//! is then typeset alone). It is not where the log shows a page that could
//! leave TeX changed for the next (an error met outside every page, or
//! with no line shown, a group or environment still open at the end, a
//! run that ended early), and not for an error naming a line number or
//! whose text TeX shortened (its length follows the line number's).
std::vector<QCString> trustedErrors(const ScratchDir &dir, const QCString &job, const std::vector<QCString> &texts)
{
  std::vector<QCString> said(texts.size());
  std::string log;
  if (!readFile(dir.file(job + ".log"), log)) return said;
  static const char *const spoilers[] = {"Emergency stop", "That makes 100 errors", "Runaway ",   "\\end occurred",
                                         "cannot \\read",  "job aborted",           "Fatal error"};
  for (const char *sp : spoilers)
    if (log.find(sp) != std::string::npos) return said;
  const std::vector<int> lines = pageLines(texts);
  std::vector<QCString> first(texts.size());
  std::vector<bool> met(texts.size(), false);
  for (size_t i = log.compare(0, 1, "!") == 0 ? 0 : log.find("\n!"); i != std::string::npos; i = log.find("\n!", i + 1))
  {
    if (log[i] == '\n') i++;
    int n = 0;
    if (errorLine(log, i, n) == std::string::npos) return said;
    size_t page = std::upper_bound(lines.begin(), lines.end(), n) - lines.begin();
    if (page == 0 || page >= lines.size()) return said;
    page--;
    if (met[page]) continue;
    met[page] = true;
    const QCString text = logLine(log, i);
    const QCString report = errorSaid(log, i);
    const bool shortened = report.contains(" (at ...") > 0;
    if (text.find("line") == -1 && !shortened) first[page] = report;
  }
  return first;
}

//! A page whose raster came in keeps the image's levels instead of its
//! files, where reducing the raster says nothing: the pages that wait for
//! their turn then hold no files. Anything else is left to the turn.
void reduceEarly(PageRun &p, const ScratchDir &dir)
{
  p.rasterIn = false; // tried once: what is not reduced now is left to the turn
  std::string pnm, line;
  size_t pos = 0;
  if (p.pnm.isEmpty() || !readFile(dir.file(p.pnm), pnm)) return;
  if (!headerLine(pnm, pos, line) || line.compare(0, 2, "P6") != 0) return;
  p.reducedOk = reduceFormulaRaster(pnm, p.width, p.height, p.levels) && p.width > 0 && p.height > 0;
  emptyPageFiles(p, dir);
  p.reduced = true;
  // Encoded now too: the turns then only write the files.
  if (!p.reducedOk) return;
  Image img(p.width, p.height);
  memcpy(img.getData(), p.levels.data(), p.levels.size());
  p.png = img.encoded(1);
}

//! Writes the page's image of `levels` (`width` x `height`), or the file made
//! of them when they were reduced early.
bool saveImage(const PageRun &p, int width, int height, const std::vector<unsigned char> &levels)
{
  if (!p.png.empty()) return Image::saveEncoded(imageName(p.pageNum), p.png);
  Image img(width, height);
  memcpy(img.getData(), levels.data(), levels.size());
  return img.save(imageName(p.pageNum), 1);
}

//! The page's turn: its messages and its image, as a run of the tools one
//! after the other would have given them. A page whose formula fails is
//! reported and the pages after it go on; false only when a tool could
//! not be started at all, which the pages after it would meet too: then
//! `failed` is the tool's kind of missing image.
bool finishPage(const PageRun &p, const ScratchDir &dir, MissingOutputKind &failed)
{
  msg("Generating image form_%d.png for formula\n", p.pageNum);
  if (p.alone && p.latexStatus != 0)
  {
    for (const QCString &e : p.errors) err("%s", e.data());
    failed = MissingFormulaLatex;
    reportToolFailed(p, p.latexSaid.isEmpty() ? latexError(p, dir) : p.latexSaid, failed);
    emptyPageFiles(p, dir);
    return !p.unstarted;
  }
  replayTool(p.dvipsOut, p.dvipsErr);
  if (p.dvipsStatus != 0)
  {
    err("Problems running dvips. Check your installation!\n");
    failed = MissingFormulaDvips;
    reportToolFailed(p, "dvips " + statusText(p.dvipsStatus), failed);
    emptyPageFiles(p, dir);
    return !p.unstarted;
  }
  if (p.noBox) err("Couldn't extract bounding box!\n");
  for (const QCString &e : p.errors) err("%s", e.data());
  replayTool(p.gsOut, p.gsErr);
  if (p.gsStatus != 0)
  {
    err("Problem running ghostscript %s %s. Check your installation!\n", portable_ghostScriptCommand(),
        p.gsArgs.data());
    failed = MissingFormulaGhostscript;
    reportToolFailed(p, "ghostscript " + statusText(p.gsStatus), failed);
    emptyPageFiles(p, dir);
    return !p.unstarted;
  }
  std::string pnm;
  int width = p.width, height = p.height;
  std::vector<unsigned char> levels = p.levels;
  const char *why = p.noBox ? "dvips gave no bounding box" : "ghostscript gave no raster";
  bool reduced = p.reduced ? p.reducedOk
                           : !p.pnm.isEmpty() && readFile(dir.file(p.pnm), pnm) &&
                                 reduceFormulaRaster(pnm, width, height, levels) && width > 0 && height > 0;
  if (!reduced)
  {
    reportToolFailed(p, why, p.noBox ? MissingFormulaDvips : MissingFormulaGhostscript);
    emptyPageFiles(p, dir);
    return true;
  }
  // An image that could not be written is counted as such, by its file.
  bool saved = p.writtenAhead ? p.writtenOk : saveImage(p, width, height, levels);
  for (const HeldMessage &m : p.writeSaid)
    printCapturedMessage(m.toWarnFile, m.onceKey, m.text.data(), m.text.size());
  if (!saved) reportNoImage(p, "the image could not be written");
  emptyPageFiles(p, dir);
  return true;
}

//! A stretch of the formulas typeset in a document of their own, after a
//! larger document holding them did not give every formula its page.
struct PartRun
{
  std::vector<size_t> pages; //!< the pages it holds, in order
  //! Its formulas are those LaTeX stopped on: what it says of each page
  //! may stand for the page's own run (see trustedErrors).
  bool stoppedOn = false;
  QCString job;            //!< its files' name without the extension
  bool running = false;
  pid_t pid = -1;
  long long deadline = 0;
  int status = 0;
  int outFd = -1, errFd = -1;
};

//! A tool run on several pages: its process and what it said.
struct SharedRun
{
  QCString job; //!< the name its files share, without numbers or extension
  pid_t pid = -1;
  long long deadline = 0;
  int status = 0;
  int outFd = -1, errFd = -1;
};

//! One dvips run on pages that follow each other in one DVI file, a file
//! for each: the same EPS pages as their own runs, for one start.
struct CutRun : SharedRun
{
  std::vector<size_t> pages; //!< the pages it cuts, in order
  int number = 0;            //!< its job is _formulas.c<number>
};

//! One Ghostscript run on several pages, each wrapper behind the page size
//! its own run would have been given: the same rasters for one start.
struct RenderRun : SharedRun
{
  std::vector<size_t> pages;
  bool driverFile = false; //!< the wrappers were read from job.ps, not from the run's input
};

//! A Ghostscript run started beside a dvips run on several pages, which
//! reads the wrappers of that run's pages from its input once they are
//! cut: its start is made while dvips runs, not after it.
struct WaitingRender : SharedRun
{
  int cut = 0;    //!< the dvips run's number
  int input = -1; //!< this process's end of the run's input
};

// Some tenths of a millisecond of work each.
const size_t k_rastersReducedAtATime = 4;

//! The pages on their way through the tools, several at a time.
class PageWindow
{
public:
  //! The pages of _formulas.dvi when LaTeX gave it a page per formula
  //! (`whole`); otherwise they come from smaller documents, down to each
  //! formula alone, split after LaTeX's run `latexStatus` on the whole.
  void setUp(const std::vector<NewFormula> &pages, bool whole, int latexStatus, const ScratchDir &dir)
  {
    m_runs.assign(pages.size(), PageRun());
    m_parts.clear();
    m_started = m_finished = m_busy = 0;
    m_stopAt = pages.size();
    for (size_t i = 0; i < pages.size(); i++)
    {
      PageRun &p = m_runs[i];
      p.formula = pages[i];
      p.pageNum = pages[i].id;
      p.base.sprintf("_form%d", pages[i].id);
      fromDocument(p, "_formulas", (int)i + 1);
    }
    m_fontSize = options().FORMULA_FONTSIZE;
    m_limit = (size_t)toolRunLimit();
    m_batch = batchSize(pages.size(), m_limit);
    std::vector<size_t> all(pages.size());
    for (size_t i = 0; i < all.size(); i++) all[i] = i;
    if (!whole) split(all, "_formulas", latexStatus, latexStatus == PORTABLE_TIMED_OUT, dir);
  }
  //! Moves the pages on without their turn coming: nothing is said or
  //! written but the tools' own files. With `reduce` the rasters that came
  //! in are reduced too (see reduceEarly), a few a call; otherwise they
  //! wait for a call with time to spare. True while a tool still runs or,
  //! with `reduce`, a raster waits.
  bool advance(const ScratchDir &dir, bool reduce)
  {
    // A few at a time: a caller with time to spare now may be wanted again
    // soon (to start a page worker); the rest wait for the next call. They
    // go first, so that the room they free starts whole batches now.
    bool reduced = reduce && reduceWaiting(dir, k_rastersReducedAtATime);
    size_t busy = m_busy, started = m_started;
    startMore(dir);
    bool ended = poll(dir);
    if (ended) startMore(dir);
    m_onlyWaited = m_busy > 0 && !reduced && !ended && m_busy == busy && m_started == started;
    return m_busy > 0 || (reduce && rastersWaiting());
  }
  //! Whether the last advance found nothing to do but wait for the tools
  //! that run: no tool had ended, none was started, no raster reduced.
  bool onlyWaited() const { return m_onlyWaited; }
  //! Writes the images of the pages whose turn will say nothing but that
  //! they are made, no more than `left` of them; what the writing says is
  //! held for the turn. The working folder is the output folder. True
  //! while such a page waits.
  bool writeAhead(size_t left)
  {
    bool waiting = false;
    for (size_t i = m_finished; i < m_started; i++)
    {
      PageRun &p = m_runs[i];
      // Past a page still under way or one whose tool did not start, the
      // turn may never come (the step ends at a tool that cannot start).
      if (p.step != PageRun::Finished || p.unstarted) break;
      if (p.writtenAhead || !turnSaysNothing(p)) continue;
      m_onlyWaited = false;
      if (left == 0)
      {
        waiting = true;
        break;
      }
      writeImageAhead(p);
      m_wroteAhead = true;
      left--;
    }
    return waiting;
  }
  //! Whether an image was written before its turn.
  bool wroteAhead() const { return m_wroteAhead; }
  //! Whether a raster that came in is not reduced yet.
  bool rastersWaiting() const
  {
    for (size_t i = m_finished; i < m_started; i++)
      if (m_runs[i].rasterIn && !m_runs[i].reduced) return true;
    return false;
  }
  //! Runs the pages to their end and finishes them in order. False when a
  //! tool could not be started: the pages after it are dropped.
  bool finish(const ScratchDir &dir)
  {
    bool failed = false;
    MissingOutputKind kind = MissingFormulaLatex;
    while (m_finished < m_runs.size() && !failed)
    {
      startMore(dir);
      while (m_finished < m_started && m_runs[m_finished].step == PageRun::Finished && !failed)
        failed = !finishPage(m_runs[m_finished++], dir, kind);
      if (failed || m_finished == m_runs.size()) break;
      if (!poll(dir)) portable_sleep(1);
      reduceWaiting(dir);
    }
    // The formulas dropped lack their images as the one before them does.
    if (failed)
      for (size_t i = m_finished; i < m_runs.size(); i++) noteMissingOutput(kind);
    drop(dir);
    return !failed;
  }
  //! The pages started and not finished end unseen, their files removed,
  //! and so do the documents still typeset.
  void drop(const ScratchDir &dir)
  {
    for (size_t i = m_finished; i < m_started; i++)
    {
      int status = 0;
      if (ownsTool(m_runs[i])) portable_processEnded(m_runs[i].pid, true, &status, m_runs[i].deadline);
      std::string ignored;
      keepToolOutput(m_runs[i], ignored, ignored);
      removePageFiles(m_runs[i], dir);
    }
    m_finished = m_started;
    for (PartRun &part : m_parts)
      if (part.running) endUnseen(part);
    m_parts.clear();
    for (RenderRun &r : m_renders) endUnseen(r);
    m_renders.clear();
    for (WaitingRender &w : m_waiting)
    {
      shutdown(w.input, SHUT_WR);
      close(w.input);
      endUnseen(w);
    }
    m_waiting.clear();
    for (WaitingRender &w : m_closing) endUnseen(w);
    m_closing.clear();
    for (CutRun &c : m_cuts) endUnseen(c);
    m_cuts.clear();
  }

private:
  //! A page finished by its tools that said nothing, whose image is made
  //! already: its turn only writes the file (see finishPage).
  static bool turnSaysNothing(const PageRun &p)
  {
    return p.step == PageRun::Finished && !(p.alone && p.latexStatus != 0) && p.dvipsStatus == 0 &&
           p.gsStatus == 0 && !p.noBox && p.errors.empty() && p.dvipsOut.empty() && p.dvipsErr.empty() &&
           p.gsOut.empty() && p.gsErr.empty() && p.reduced && p.reducedOk && !p.png.empty();
  }
  static void writeImageAhead(PageRun &p)
  {
    g_heldMessages = &p.writeSaid;
    setMessageCaptureHook(holdMessage);
    p.writtenOk = saveImage(p, p.width, p.height, p.levels);
    setMessageCaptureHook(nullptr);
    g_heldMessages = 0;
    p.writtenAhead = true;
  }
  //! The rasters that came in, reduced before their pages' turn, no more
  //! than `left` of them; whether any was.
  bool reduceWaiting(const ScratchDir &dir, size_t left = ~size_t(0))
  {
    bool any = false;
    for (size_t i = m_finished; i < m_started && left > 0; i++)
      if (m_runs[i].rasterIn && !m_runs[i].reduced)
      {
        reduceEarly(m_runs[i], dir);
        left--;
        any = true;
      }
    return any;
  }
  static bool ownsTool(const PageRun &p)
  {
    return p.step == PageRun::Typesetting || p.step == PageRun::Cutting || p.step == PageRun::Rendering;
  }
  //! The pages after dvips go to Ghostscript: several in one run once
  //! enough of them wait or no more are being cut, alone where they must.
  void renderCutPages(const ScratchDir &dir)
  {
    handWaiting();
    std::vector<size_t> batch;
    bool moreComing = false;
    for (size_t i = m_finished; i < std::min(m_started, m_stopAt) && m_busy < m_limit; i++)
    {
      PageRun &p = m_runs[i];
      moreComing = moreComing || p.step == PageRun::Cutting || p.step == PageRun::CutBatched;
      if (p.step != PageRun::Cut) continue;
      if (!p.renderAlone)
      {
        if (batch.size() < m_batch) batch.push_back(i);
        continue;
      }
      startRendering(p, dir);
      if (p.step == PageRun::Rendering)
        m_busy++;
      else
        stopAt(i);
    }
    if (batch.empty() || m_busy >= m_limit || (batch.size() < m_batch && moreComing)) return;
    if (batch.size() == 1 || !startBatch(batch, dir))
    {
      for (size_t i : batch) m_runs[i].renderAlone = true;
      renderCutPages(dir);
    }
  }
  //! What Ghostscript reads for the pages `batch`: each page's wrapper,
  //! around its cut as dvips named it, behind the page size its own run is
  //! given. No file of the page is made or renamed for the run.
  QCString batchDriver(const std::vector<size_t> &batch) const
  {
    QCString driver;
    for (size_t i : batch)
    {
      const PageRun &p = m_runs[i];
      QCString page;
      page.sprintf("<< /PageSize [%.6f %.6f] >> setpagedevice\n", p.raster.gx * 72.0 / p.raster.res,
                   p.raster.gy * 72.0 / p.raster.res);
      driver += page + wrapperText(p.eps, p.boxX1, p.boxY1, p.boxW, p.boxH);
    }
    return driver;
  }
  //! The words of a Ghostscript run on several pages of `dpi`, job `job`,
  //! but for the files it may read and the file it reads.
  static std::vector<QCString> batchWords(const QCString &job, int dpi)
  {
    QCString res;
    res.sprintf("-r%dx%dx", dpi, dpi);
    return {portable_ghostScriptCommand(),     "-q",        res,      "-sDEVICE=ppmraw",
            "-sOutputFile=" + job + ".%d.pnm", "-dNOPAUSE", "-dBATCH"};
  }
  //! Starts one Ghostscript run on the pages `batch`; false when it did
  //! not start.
  bool startBatch(const std::vector<size_t> &batch, const ScratchDir &dir)
  {
    RenderRun r;
    r.pages = batch;
    r.job.sprintf("_formulas.r%d", m_renderCount++);
    const FormulaRaster &first = m_runs[batch[0]].raster;
    std::vector<QCString> words = batchWords(r.job, first.res);
    for (size_t i : batch) words.push_back("--permit-file-read=" + m_runs[i].eps);
    words.push_back("--");
    words.push_back(r.job + ".ps");
    std::vector<QCString> errors;
    r.driverFile = true;
    if (!writeHeld(dir.file(r.job + ".ps"), batchDriver(batch), errors)) return false;
    if (!startWords(r, dir, words, r.status)) return false;
    for (size_t i : batch) m_runs[i].step = PageRun::Batched;
    m_renders.push_back(r);
    m_busy++;
    return true;
  }
  //! Starts one dvips run on the pages from the first not started that
  //! follow each other in one DVI file, over the formulas between them
  //! whose failure is known already; false when there are not two such
  //! pages or the run did not start (they are then cut alone).
  bool startCutBatch(const ScratchDir &dir)
  {
    const PageRun &first = m_runs[m_started];
    size_t room = window() - holdingFiles();
    if (room > m_batch) room = m_batch;
    CutRun c;
    size_t end = m_started, past = m_started;
    for (; end < m_runs.size() && c.pages.size() < room; end++)
    {
      const PageRun &p = m_runs[end];
      if (p.step == PageRun::Finished && end > m_started) continue;
      if (p.alone || p.cutAlone || p.step != PageRun::Queued || p.dvi != first.dvi ||
          p.pageIndex != first.pageIndex + (int)c.pages.size())
        break;
      c.pages.push_back(end);
      past = end + 1;
    }
    if (c.pages.size() < 2) return false;
    c.number = m_cutCount++;
    c.job.sprintf("_formulas.c%d", c.number);
    QCString page, count;
    page.sprintf("%d", first.pageIndex);
    count.sprintf("%d", (int)c.pages.size());
    // -i -S 1 writes each page to a file of its own: job.001, job.002, ...
    std::vector<QCString> words = {"dvips", "-q", "-R2", "-D", "600", "-E", "-i", "-S", "1",
                                   "-p",    page, "-n", count, "-o", c.job + ".cut", first.dvi};
    bool started;
    {
      DvipsNamesExactly exact;
      started = startWords(c, dir, words, c.status);
    }
    if (!started)
    {
      for (size_t i : c.pages) m_runs[i].cutAlone = true;
      return false;
    }
    for (size_t i : c.pages) m_runs[i].step = PageRun::CutBatched;
    m_cuts.push_back(c);
    m_started = past;
    m_busy++;
    waitForCut(c, dir);
    return true;
  }
  //! Starts Ghostscript for the pages of the dvips run `c`, to read their
  //! wrappers once they are cut, where a tool more may run now: it holds
  //! its place among the tools until it ends. Nothing is lost where it
  //! does not start: the pages then get a run of their own.
  void waitForCut(const CutRun &c, const ScratchDir &dir)
  {
    int ends[2];
    if (m_busy >= m_limit || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    WaitingRender w;
    w.cut = c.number;
    w.input = ends[0];
    w.job.sprintf("_formulas.r%d", m_renderCount++);
    // The pages may read the cuts of this dvips run only.
    std::vector<QCString> words = batchWords(w.job, formulaRaster(0, 0, m_fontSize).res);
    words.push_back("--permit-file-read=" + c.job + ".*");
    // "-_" reads the input as a file, in blocks; "-" would take it a byte
    // a call.
    words.push_back("-_");
    bool started = startWords(w, dir, words, w.status, ends[1]);
    close(ends[1]);
    if (!started)
    {
      close(ends[0]);
      return;
    }
    m_waiting.push_back(w);
    m_busy++;
  }
  //! Hands each waiting run whose dvips run ended the pages it cut, where
  //! they all go to Ghostscript together; otherwise its input is ended
  //! with nothing read, and the pages get a run of their own.
  void handWaiting()
  {
    for (size_t k = 0; k < m_waiting.size();)
    {
      WaitingRender w = m_waiting[k];
      bool cutting = false;
      for (const CutRun &c : m_cuts) cutting = cutting || c.number == w.cut;
      if (cutting)
      {
        k++;
        continue;
      }
      m_waiting.erase(m_waiting.begin() + k);
      std::vector<size_t> pages;
      bool usable = true;
      for (size_t i = m_finished; i < m_started; i++)
      {
        const PageRun &p = m_runs[i];
        if (p.cutRun != w.cut) continue;
        if (p.step != PageRun::Cut || p.renderAlone || i >= m_stopAt) usable = false;
        pages.push_back(i);
      }
      QCString driver = usable && !pages.empty() ? batchDriver(pages) : QCString();
      bool handed = !driver.isEmpty() && portable_sendAll(w.input, driver.data(), driver.length());
      shutdown(w.input, SHUT_WR);
      close(w.input);
      w.input = -1;
      if (!handed)
      {
        m_closing.push_back(w);
        continue;
      }
      // it renders them as a run started on them would
      RenderRun r;
      static_cast<SharedRun &>(r) = w;
      r.pages = pages;
      r.deadline = portable_toolDeadline();
      for (size_t i : pages) m_runs[i].step = PageRun::Batched;
      m_renders.push_back(r);
    }
  }
  //! A cut that ended silently with every page's file gives the pages
  //! their EPS; otherwise each page is cut alone, so that what is said of
  //! a page is what its own run says.
  void cutEnded(const CutRun &c, const std::string &out, const std::string &err, const ScratchDir &dir)
  {
    auto pageName = [&](size_t k) {
      QCString name;
      name.sprintf("%s.%03d", c.job.data(), (int)k + 1);
      return name;
    };
    bool whole = c.status == 0 && out.empty() && err.empty();
    for (size_t k = 0; k < c.pages.size() && whole; k++)
      whole = QFileInfo(QString::fromUtf8(dir.file(pageName(k)))).exists();
    for (size_t k = 0; k < c.pages.size(); k++)
    {
      PageRun &p = m_runs[c.pages[k]];
      if (whole)
      {
        p.eps = pageName(k);
        p.cutRun = c.number;
        p.dvipsStatus = 0;
        prepareRendering(p, dir, m_fontSize);
        continue;
      }
      removeFile(dir.file(pageName(k)));
      p.cutAlone = true;
      p.step = PageRun::Queued;
    }
  }
  //! A batch that ended silently with every raster of its size gives the
  //! pages their rasters; otherwise each page is rendered alone, so that
  //! what is said of a page is what its own run says.
  void batchEnded(const RenderRun &r, const std::string &out, const std::string &err, const ScratchDir &dir)
  {
    bool whole = r.status == 0 && out.empty() && err.empty();
    for (size_t j = 0; j < r.pages.size() && whole; j++)
    {
      const PageRun &p = m_runs[r.pages[j]];
      QCString raster;
      raster.sprintf("%s.%d.pnm", r.job.data(), (int)j + 1);
      whole = rasterOfSize(dir.file(raster), p.raster.gx, p.raster.gy);
    }
    for (size_t j = 0; j < r.pages.size(); j++)
    {
      PageRun &p = m_runs[r.pages[j]];
      QCString raster;
      raster.sprintf("%s.%d.pnm", r.job.data(), (int)j + 1);
      if (whole)
      {
        p.pnm = raster;
        p.gsStatus = 0;
        p.step = PageRun::Finished;
        p.rasterIn = true;
        continue;
      }
      removeFile(dir.file(raster));
      p.renderAlone = true;
      p.step = PageRun::Cut;
    }
    if (r.driverFile) removeFile(dir.file(r.job + ".ps"));
  }
  //! The page is cut from page `index` of `job`.dvi.
  static void fromDocument(PageRun &p, const QCString &job, int index)
  {
    p.pageIndex = index;
    p.dvi = job + ".dvi";
    p.alone = false;
    p.step = PageRun::Queued;
  }
  //! The texts of `pages`.
  std::vector<QCString> texts(const std::vector<size_t> &pages) const
  {
    std::vector<QCString> t;
    for (size_t i : pages) t.push_back(m_runs[i].formula.text);
    return t;
  }
  //! `pages`, one document `job` where LaTeX did not give every formula
  //! its page, go to smaller documents: the formulas TeX stopped on
  //! together, and the others together, or halves where the log names
  //! none; one formula goes alone. What is said about a formula is what
  //! its run alone says, as if every formula had been typeset so. A
  //! document that could not be typeset, or that LaTeX did not finish in
  //! time, gives way to each formula alone: another such run on part of it
  //! would cost the time limit once more for every split: then `eachAlone`.
  //! `status` is LaTeX's on `job`.
  void split(const std::vector<size_t> &pages, const QCString &job, int status, bool eachAlone, const ScratchDir &dir)
  {
    std::vector<std::vector<size_t>> parts;
    std::vector<bool> stoppedOn;
    if (eachAlone)
    {
      for (size_t i : pages) parts.push_back({i});
    }
    else
    {
      std::vector<size_t> stopped, rest;
      const std::vector<size_t> at = pagesStoppedOn(dir, job, texts(pages));
      for (size_t k = 0; k < pages.size(); k++)
        (std::binary_search(at.begin(), at.end(), k) ? stopped : rest).push_back(pages[k]);
      if (!stopped.empty() && !rest.empty())
      {
        // The formulas not stopped on first: theirs are the images.
        parts = {rest, stopped};
        stoppedOn = {false, true};
      }
      else if (!stopped.empty())
      {
        // Stopped on every page: the document is one of formulas stopped on.
        takeStoppedOn(pages, job, status, dir);
        return;
      }
      else
      {
        size_t mid = (pages.size() + 1) / 2;
        parts.push_back(std::vector<size_t>(pages.begin(), pages.begin() + mid));
        if (mid < pages.size()) parts.push_back(std::vector<size_t>(pages.begin() + mid, pages.end()));
      }
    }
    for (size_t k = 0; k < parts.size(); k++)
    {
      if (parts[k].size() == 1)
      {
        aloneAgain(m_runs[parts[k][0]]);
        continue;
      }
      PartRun part;
      part.pages = parts[k];
      part.stoppedOn = k < stoppedOn.size() && stoppedOn[k];
      part.job.sprintf("_formulas.%d", m_partCount++);
      for (size_t i : part.pages) m_runs[i].step = PageRun::Waiting;
      m_parts.push_back(part);
    }
  }
  //! The formula of `p` goes to a document of its own.
  static void aloneAgain(PageRun &p)
  {
    p.alone = true;
    p.pageIndex = 1;
    p.dvi = p.base + ".dvi";
    p.step = PageRun::Queued;
  }
  //! Starts LaTeX on the part's own document; false, with the part's
  //! pages given to their own documents, when it could not be started.
  bool startPart(PartRun &part, const ScratchDir &dir)
  {
    std::vector<QCString> errors;
    part.status = -1;
    if (writeHeld(dir.file(part.job + ".tex"), formulaDocument(texts(part.pages)), errors))
      part.pid = startLatex(part.job + ".tex", dir.dir(), part.outFd, part.errFd, part.status);
    part.deadline = portable_toolDeadline();
    part.running = part.pid != -1;
    // The formulas alone meet whatever stopped it, and say so in their turn.
    if (!part.running) split(part.pages, part.job, part.status, true, dir);
    return part.running;
  }
  //! What LaTeX made of the part: its pages, or smaller documents. Of a
  //! document of formulas it stopped on, each gets what the log says of it
  //! where that is what its run alone would say; the others go alone.
  void partEnded(size_t i, const ScratchDir &dir)
  {
    PartRun part = m_parts[i];
    m_parts.erase(m_parts.begin() + i);
    if (typesetWhole(dir, part.job, part.status, part.pages.size()))
    {
      for (size_t j = 0; j < part.pages.size(); j++) fromDocument(m_runs[part.pages[j]], part.job, (int)j + 1);
      return;
    }
    if (part.stoppedOn)
      takeStoppedOn(part.pages, part.job, part.status, dir);
    else
      split(part.pages, part.job, part.status, part.status == PORTABLE_TIMED_OUT, dir);
  }
  //! `pages`, the formulas of document `job` that LaTeX (ending with
  //! `status`) stopped on: each gets what the log says of it where that is
  //! what its run alone would say; the others go alone.
  void takeStoppedOn(const std::vector<size_t> &pages, const QCString &job, int status, const ScratchDir &dir)
  {
    std::vector<QCString> said;
    if (status != PORTABLE_TIMED_OUT && status != 0) said = trustedErrors(dir, job, texts(pages));
    for (size_t j = 0; j < pages.size(); j++)
    {
      PageRun &p = m_runs[pages[j]];
      aloneAgain(p);
      if (j >= said.size() || said[j].isEmpty()) continue;
      p.latexSaid = said[j];
      p.latexStatus = status;
      p.step = PageRun::Finished;
    }
  }
  void startMore(const ScratchDir &dir)
  {
    // The documents first, in the formulas' order: the pages wait for them.
    for (size_t i = 0; i < m_parts.size() && m_busy < m_limit;)
    {
      if (m_parts[i].running || m_parts[i].pages.front() >= m_stopAt)
        i++;
      else if (startPart(m_parts[i], dir))
        m_busy++, i++;
      else
        m_parts.erase(m_parts.begin() + i);
    }
    renderCutPages(dir);
    // The pages a shared dvips run gave back are cut alone.
    for (size_t i = m_finished; i < std::min(m_started, m_stopAt) && m_busy < m_limit; i++)
      if (m_runs[i].step == PageRun::Queued) startPage(i, dir);
    // A slow page holds back the pages behind it: the window is bounded,
    // so that the pages that wait for their turn with their files stay few.
    while (m_busy < m_limit && holdingFiles() < window() && m_started < m_stopAt &&
           m_runs[m_started].step != PageRun::Waiting)
    {
      // A formula whose failure a shared document told needs no tool.
      if (m_runs[m_started].step == PageRun::Finished)
        m_started++;
      else if (!startCutBatch(dir))
        startPage(m_started++, dir);
    }
  }
  //! The first tool of page `i`.
  void startPage(size_t i, const ScratchDir &dir)
  {
    PageRun &p = m_runs[i];
    if (p.alone)
      startTypesetting(p, dir);
    else
      startCutting(p, dir);
    if (p.step != PageRun::Finished)
      m_busy++;
    else
      stopAt(i);
  }
  //! A tool of page `i` could not be started, nor would it for the pages
  //! behind it: those never get their turn. The pages before it still do,
  //! and go on through their tools.
  void stopAt(size_t i) { m_stopAt = std::min(m_stopAt, i); }
  //! Pages in one dvips or Ghostscript run for `pages` pages and `limit`
  //! tools at a time: each start of dvips and above all of Ghostscript
  //! costs more than several pages in it, so the pages go to as few runs
  //! as keep up to four of them busy at once, of 16 to 64 pages each.
  static size_t batchSize(size_t pages, size_t limit)
  {
    size_t runs = std::min<size_t>(limit, 4);
    return std::min(kMaxBatch, std::max(kMinBatch, (pages + runs - 1) / runs));
  }
  //! Pages at most between their first tool and their raster: four full
  //! runs, or more with many processors.
  size_t window() const { return std::max(4 * m_limit, 4 * kMaxBatch); }
  size_t holdingFiles() const
  {
    size_t n = 0;
    for (size_t i = m_finished; i < m_started; i++)
      if (!m_runs[i].reduced) n++;
    return n;
  }
  //! Takes the runs on several pages that ended out of `runs`, each to
  //! `ended` with what it said; true when any did.
  template <class Run, class Ended>
  bool takeEnded(std::vector<Run> &runs, Ended ended)
  {
    bool moved = false;
    for (size_t i = 0; i < runs.size();)
    {
      Run &r = runs[i];
      if (!portable_processEnded(r.pid, false, &r.status, r.deadline))
      {
        i++;
        continue;
      }
      std::string out, err;
      keepToolOutput(r.outFd, r.errFd, out, err);
      Run done = r;
      runs.erase(runs.begin() + i);
      m_busy--;
      moved = true;
      ended(done, out, err);
    }
    return moved;
  }
  //! Takes every document and page whose tool ended one step on; true
  //! when any did.
  bool poll(const ScratchDir &dir)
  {
    bool moved = false;
    for (size_t i = 0; i < m_parts.size();)
    {
      PartRun &part = m_parts[i];
      if (!part.running || !portable_processEnded(part.pid, false, &part.status, part.deadline))
      {
        i++;
        continue;
      }
      // As for a formula alone, LaTeX's output on a part is not said.
      std::string ignored;
      keepToolOutput(part.outFd, part.errFd, ignored, ignored);
      part.running = false;
      m_busy--;
      moved = true;
      partEnded(i, dir);
    }
    // the waiting runs whose pages went elsewhere end unseen
    if (takeEnded(m_closing, [](const WaitingRender &, const std::string &, const std::string &) {})) moved = true;
    if (takeEnded(m_renders, [&](const RenderRun &r, const std::string &out, const std::string &err) {
          batchEnded(r, out, err, dir);
        }))
      moved = true;
    if (takeEnded(m_cuts,
                  [&](const CutRun &c, const std::string &out, const std::string &err) { cutEnded(c, out, err, dir); }))
      moved = true;
    for (size_t i = m_finished; i < m_started; i++)
    {
      PageRun &p = m_runs[i];
      if (!ownsTool(p)) continue;
      int status = 0;
      if (!portable_processEnded(p.pid, false, &status, p.deadline)) continue;
      moved = true;
      if (p.step == PageRun::Typesetting)
      {
        // What LaTeX says about a formula alone is its log's first error.
        std::string ignored;
        keepToolOutput(p, ignored, ignored);
        p.latexStatus = status;
        if (status == 0)
          startCutting(p, dir);
        else
          p.step = PageRun::Finished;
      }
      else if (p.step == PageRun::Cutting)
      {
        keepToolOutput(p, p.dvipsOut, p.dvipsErr);
        p.dvipsStatus = status;
        if (status == 0)
        {
          // Ghostscript's turn comes in renderCutPages: the page holds no tool meanwhile.
          prepareRendering(p, dir, m_fontSize);
          m_busy--;
          continue;
        }
        p.step = PageRun::Finished;
      }
      else
      {
        keepToolOutput(p, p.gsOut, p.gsErr);
        p.gsStatus = status;
        p.step = PageRun::Finished;
        p.rasterIn = status == 0;
      }
      if (p.step == PageRun::Finished)
      {
        m_busy--;
        if (p.unstarted) stopAt(i);
      }
    }
    return moved;
  }

  std::vector<PageRun> m_runs;
  std::vector<PartRun> m_parts; //!< the documents typeset or to typeset
  int m_partCount = 0;
  std::vector<RenderRun> m_renders; //!< the Ghostscript runs on several pages
  int m_renderCount = 0;
  std::vector<WaitingRender> m_waiting; //!< Ghostscript runs waiting for the pages of a dvips run
  std::vector<WaitingRender> m_closing; //!< those whose pages went elsewhere, ending
  std::vector<CutRun> m_cuts; //!< the dvips runs on several pages
  int m_cutCount = 0;
  static constexpr size_t kMinBatch = 16, kMaxBatch = 64;
  size_t m_batch = kMinBatch; //!< pages at most in one dvips or Ghostscript run
  size_t m_started = 0, m_finished = 0, m_busy = 0;
  int m_fontSize = 0;
  size_t m_limit = 1;
  size_t m_stopAt = 0; //!< the first page whose tool could not start; past the last when none
  bool m_wroteAhead = false;
  bool m_onlyWaited = false;
};

//! The formula work of one call: the tools' folder, the pages to make and
//! how far the tools are with them.
struct FormulaWork
{
  explicit FormulaWork(const QCString &dir) : outDir(dir), scratch(dir) {}
  //! Waits for what still runs.
  void settle()
  {
    latexEnded(true);
    window.drop(scratch);
  }
  //! Whether LaTeX started ahead has ended, waiting for it when `block`;
  //! its status and output are then kept.
  bool latexEnded(bool block)
  {
    if (latexPid == -1) return true;
    if (!portable_processEnded(latexPid, block, &latexStatus, latexDeadline)) return false;
    latexPid = -1;
    keepToolOutput(latexOutFd, latexErrFd, latexOut, latexErr);
    whole = typesetWhole(scratch, "_formulas", latexStatus, pages.size());
    return true;
  }
  //! Whether the pages can move on ahead of the step: once LaTeX's run on
  //! the whole document has ended, from its pages, or from the smaller
  //! documents that take its place when it did not give every formula its
  //! page. A LaTeX that did not get to read the document is left to the
  //! step, which says so.
  bool pagesUnderWay()
  {
    if (!latexEnded(false)) return false;
    if (whole || recovering) return true;
    if (!QFileInfo(QString::fromUtf8(scratch.file("_formulas.log"))).exists()) return false;
    window.drop(scratch);
    window.setUp(pages, false, latexStatus, scratch);
    recovering = true;
    return true;
  }

  QCString outDir;
  ScratchDir scratch;
  std::vector<NewFormula> pages;
  PageWindow window;
  //! LaTeX gave _formulas.dvi a page for every formula: the pages are cut
  //! from it; otherwise each formula is typeset alone.
  bool whole = false;
  //! The window holds the smaller documents split from _formulas.tex.
  bool recovering = false;
  //! Asked once the images may be written ahead: whether the work still
  //! fitted then (see advanceFormulaImages).
  bool askedAhead = false;
  bool fitsAhead = false;
  // Work started before its step: LaTeX runs with its output caught.
  pid_t latexPid = -1;
  long long latexDeadline = 0;
  int latexStatus = 0;
  int latexOutFd = -1, latexErrFd = -1;
  std::string latexOut, latexErr;
  //! The formulas as they were when the work started, and whether each had
  //! an image: the work is used only for the same list and images.
  struct Seen
  {
    int id;
    QCString text;
    bool hadImage;
  };
  std::vector<Seen> seen;
  pid_t owner = getpid();
};

FormulaWork *g_earlyWork = 0;

//! Whether the work started early is still the work `list` needs in
//! `outDir`.
bool stillFits(const FormulaWork &w, const FormulaList &list, const QCString &outDir)
{
  if (w.outDir != outDir || list.count() != w.seen.size()) return false;
  size_t i = 0;
  QListIterator<Formula> fli(list);
  for (Formula *f; (f = fli.current()); ++fli, i++)
  {
    const FormulaWork::Seen &s = w.seen[i];
    if (f->getId() != s.id || f->getFormulaText() != s.text || imageExists(outDir, s.id) != s.hadImage) return false;
  }
  return !ScratchDir::holdsWorkFiles(outDir);
}

QCString repositoryLine(int id, const QCString &formula)
{
  QCString line;
  line.sprintf("\\form#%d:", id);
  return line + formula + "\n";
}

void dropEarlyWork()
{
  FormulaWork *w = g_earlyWork;
  // A process forked from this one leaves the tools to their parent.
  if (w == 0 || w->owner != getpid()) return;
  g_earlyWork = 0;
  w->settle();
  // A run ended before the formula step: the images written ahead belong
  // to the ids of this run, which the repository keeps for the next one.
  if (w->window.wroteAhead())
  {
    QCString text;
    for (const FormulaWork::Seen &s : w->seen) text += repositoryLine(s.id, s.text);
    WorkingDirGuard guard(w->outDir);
    writeFile("formula.repository", text);
  }
  delete w;
}

//! The work started early for `list` in `outDir` when it still fits; what
//! does not fit is dropped with its folder, as if it had never run.
FormulaWork *takeEarlyWork(const FormulaList &list, const QCString &outDir)
{
  FormulaWork *w = g_earlyWork;
  if (w == 0 || w->owner != getpid()) return 0;
  // Nothing has changed the images since it was asked ahead.
  if ((w->askedAhead && w->fitsAhead && w->outDir == outDir) || stillFits(*w, list, outDir))
  {
    g_earlyWork = 0;
    return w;
  }
  dropEarlyWork();
  return 0;
}

void writeRepository(const FormulaList &list)
{
  QCString text;
  QListIterator<Formula> fli(list);
  for (Formula *f; (f = fli.current()); ++fli) text += repositoryLine(f->getId(), f->getFormulaText());
  writeFile("formula.repository", text);
}

} // namespace

FormulaRaster formulaRaster(int w, int h, int fontSize)
{
  int zoomFactor = fontSize < 8 || fontSize > 50 ? 10 : fontSize;
  double scaleFactor = 16.0 / 3.0 * zoomFactor / 10.0;
  FormulaRaster r;
  r.gx = (((int)(w * scaleFactor)) + 3) & ~1;
  r.gy = (((int)(h * scaleFactor)) + 3) & ~1;
  r.res = (int)(scaleFactor * 72.0);
  return r;
}

bool reduceFormulaRaster(const std::string &pnm, int &width, int &height, std::vector<unsigned char> &levels)
{
  width = height = 0;
  levels.clear();
  size_t pos = 0;
  std::string line;
  if (!headerLine(pnm, pos, line) || line.compare(0, 2, "P6") != 0)
  {
    err("ghostscript produced an illegal image format!");
    return false;
  }
  do
  {
    if (!headerLine(pnm, pos, line)) return false;
  } while (!line.empty() && line[0] == '#');
  int imageX = 0, imageY = 0;
  if (sscanf(line.c_str(), "%d %d", &imageX, &imageY) != 2 || imageX < 0 || imageY < 0) return false;
  if (!headerLine(pnm, pos, line)) return false; // the maximum value
  if (imageX == 0 || imageY == 0) return false;
  size_t pixels = (size_t)imageX * (size_t)imageY;
  if (pixels / (size_t)imageY != (size_t)imageX || pnm.size() - pos < pixels * 3) return false; // short raster
  width = imageX / 4;
  height = imageY / 4;
  levels.assign((size_t)width * height, 0);
  // Each level sums the filter (a black pixel weighs 8, its right and lower
  // neighbours 2, the one diagonally below 1) over its 4 x 4 pixels. For
  // one row of a block that is 8 times its black pixels and twice those of
  // the four pixels one to the left, plus twice and once the same counts of
  // the row above: two counts per block and row, and no pixel outside the
  // image's blocks is read.
  std::vector<int> own(width), shifted(width), ownAbove(width, 0), shiftedAbove(width, 0), sums(width, 0);
  for (int y = 0; y < 4 * height; y++)
  {
    const unsigned char *px = (const unsigned char *)pnm.data() + pos + (size_t)y * imageX * 3;
    int left = 0; // the pixel left of the block
    for (int x = 0; x < width; x++, px += 12)
    {
      int b0 = px[0] == 0, b1 = px[3] == 0, b2 = px[6] == 0, b3 = px[9] == 0;
      own[x] = b0 + b1 + b2 + b3;
      shifted[x] = left + b0 + b1 + b2;
      left = b3;
      sums[x] += shiftedAbove[x] + 2 * ownAbove[x] + 2 * shifted[x] + 8 * own[x];
    }
    own.swap(ownAbove);
    shifted.swap(shiftedAbove);
    if (y % 4 != 3) continue;
    unsigned char *out = levels.data() + (size_t)(y / 4) * width;
    for (int x = 0; x < width; x++) out[x] = (unsigned char)std::min(15, (15 * sums[x]) / 160);
    std::fill(sums.begin(), sums.end(), 0);
  }
  return true;
}

void setFormulaToolRunLimit(int n) { g_toolRunLimit = n; }

void registerFormulaImages(const FormulaList &list)
{
  if (Lumenta::indexList == 0) return;
  QListIterator<Formula> fli(list);
  for (Formula *f; (f = fli.current()); ++fli) Lumenta::indexList->addImageFile(imageName(f->getId()));
}

void generateBitmaps(const FormulaList &list, const char *path)
{
  QDir d(QString::fromUtf8(path));
  if (!d.exists())
  {
    err("Output dir %s does not exist!\n", path);
    outputFileFailed();
  }
  QCString outDir = d.absPath().utf8();
  WorkingDirGuard guard(outDir);
  {
    std::unique_ptr<FormulaWork> work(takeEarlyWork(list, outDir));
    bool early = work != nullptr;
    if (!early)
    {
      work.reset(new FormulaWork(outDir));
      work->scratch.moveIn();
    }
    if (!early) writeFormulaDocument(list, outDir, work->scratch, work->pages);
    const ScratchDir &scratch = work->scratch;
    if (!work->pages.empty())
    {
      if (early)
      {
        portable_sysTimerStart();
        work->latexEnded(true);
        portable_sysTimerStop();
        replayTool(work->latexOut, work->latexErr);
      }
      else
      {
        WorkingDirGuard inScratch(scratch.dir());
        TexStaysInside inside;
        work->latexStatus = runTool(latexCommand(), latexArguments("_formulas.tex"));
        work->whole = typesetWhole(scratch, "_formulas", work->latexStatus, work->pages.size());
      }
      if (work->latexStatus != 0 && !QFileInfo(QString::fromUtf8(scratch.file("_formulas.log"))).exists())
      {
        // LaTeX did not get to read the document: it would not for any
        // formula alone either.
        err("Problems running latex. Check your installation or look for typos in _formulas.tex and check "
            "_formulas.log!\n");
        for (size_t i = 0; i < work->pages.size(); i++) noteMissingOutput(MissingFormulaLatex);
      }
      else
      {
        // A formula that spoils the whole document must not cost the others
        // their images: then each is typeset alone.
        if (!early || (!work->whole && !work->recovering))
        {
          work->window.drop(scratch);
          work->window.setUp(work->pages, work->whole, work->latexStatus, scratch);
        }
        portable_sysTimerStart();
        work->window.finish(scratch);
        portable_sysTimerStop();
      }
    }
  }
  // Written after a failed formula too: the images made belong to the ids
  // listed here, not to whatever formulas the next run numbers so.
  writeRepository(list);
}

void startFormulaBitmaps(const FormulaList &list, const char *path)
{
  if (g_earlyWork || list.isEmpty()) return;
  // A run that echoes the commands it starts shows them in their step.
  if (Debug::isFlagSet(Debug::ExtCmd)) return;
  QDir d(QString::fromUtf8(path));
  if (!d.exists()) return;
  QCString outDir = d.absPath().utf8();
  // Work files of an earlier run are read by the tools and replaced: they
  // are left to the step.
  if (ScratchDir::holdsWorkFiles(outDir)) return;
  std::unique_ptr<FormulaWork> work(new FormulaWork(outDir));
  if (!work->scratch.made()) return;
  QListIterator<Formula> fli(list);
  for (Formula *f; (f = fli.current()); ++fli)
    work->seen.push_back({f->getId(), f->getFormulaText(), imageExists(outDir, f->getId())});
  writeFormulaDocument(list, outDir, work->scratch, work->pages);
  if (work->pages.empty()) return;
  work->latexPid =
      startLatex("_formulas.tex", work->scratch.dir(), work->latexOutFd, work->latexErrFd, work->latexStatus);
  if (work->latexPid == -1) return;
  work->latexDeadline = portable_toolDeadline();
  work->window.setUp(work->pages, true, 0, work->scratch);
  static bool atExit = false;
  if (!atExit) atExit = atexit(dropEarlyWork) == 0;
  g_earlyWork = work.release();
}

namespace
{
// Whether the last advanceEarlyWork only found that it waits for its tools.
bool g_toolsOnlyWaited = false;

bool advanceEarlyWork(bool reduce)
{
  FormulaWork *w = g_earlyWork;
  g_toolsOnlyWaited = false;
  if (w == 0 || w->owner != getpid()) return false;
  // While LaTeX still runs on the whole document there is more to come.
  if (!w->pagesUnderWay())
  {
    g_toolsOnlyWaited = w->latexPid != -1;
    return w->latexPid != -1;
  }
  bool more = w->window.advance(w->scratch, reduce);
  g_toolsOnlyWaited = w->window.onlyWaited();
  return more;
}
} // namespace

bool advanceFormulaBitmaps() { return advanceEarlyWork(true); }

// Some tens of microseconds each.
const size_t k_imagesWrittenAtATime = 8;

bool advanceFormulaImages(const FormulaList &list, const char *path)
{
  FormulaWork *w = g_earlyWork;
  if (w == 0 || w->owner != getpid()) return false;
  if (!w->askedAhead)
  {
    w->askedAhead = true;
    QDir d(QString::fromUtf8(path));
    w->fitsAhead = d.exists() && stillFits(*w, list, d.absPath().utf8());
  }
  bool more = advanceEarlyWork(true);
  if (!w->fitsAhead || !w->pagesUnderWay()) return more;
  WorkingDirGuard guard(w->outDir);
  bool waiting = w->window.writeAhead(k_imagesWrittenAtATime);
  g_toolsOnlyWaited = g_toolsOnlyWaited && w->window.onlyWaited();
  return waiting || more;
}

bool advanceFormulaTools() { return advanceEarlyWork(false); }

bool formulaToolsOnlyWaited() { return g_toolsOnlyWaited; }

void readFormulaRepository(const QCString &dir)
{
  std::string text;
  if (!readFile(dir + "/formula.repository", text)) return;
  msg("Reading formula repository...\n");
  if (Lumenta::formulaList == 0) return;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
  {
    size_t colon = line.find(':');
    if (colon == std::string::npos)
    {
      warn_uncond("formula.repository is corrupted!\n");
      break;
    }
    QCString name = line.substr(0, colon).c_str();
    Formula *f = new Formula(line.substr(colon + 1).c_str());
    Lumenta::formulaList->append(f);
    if (Lumenta::formulaDict) Lumenta::formulaDict->insert(f->getFormulaText(), f);
    if (Lumenta::formulaNameDict) Lumenta::formulaNameDict->insert(name, f);
  }
}
