// Formula images through latex, dvips and Ghostscript.
#include "graph/formulabitmaps.h"

#include <ctype.h>
#include <dirent.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "qdir.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "qgstring.h"
#include "qstrlist.h"
#include "qthread.h"
#include "base/ftextstream.h"
#include "base/portable.h"
#include "base/replacefile.h"
#include "config/config.h"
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
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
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

QCString imageName(int id)
{
  QCString name;
  name.sprintf("form_%d.png", id);
  return name;
}

void removeFile(const QCString &name)
{
  QFile::remove(QString::fromUtf8(name));
}

//! The folder below the output folder where the tools run: TeX's and
//! dvips's file searches then list a handful of files instead of every
//! page of the output. Whatever is still in it goes with the guard.
class ScratchDir
{
  public:
    ScratchDir()
    {
      // Every file the output writes carries an extension; this name has none.
      char name[] = "_formulas_XXXXXX";
      if (mkdtemp(name)) m_name = name;
    }
    ~ScratchDir()
    {
      if (m_name.isEmpty()) return;
      std::error_code ec;
      std::filesystem::remove_all(m_name.data(), ec);
    }
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    //! Where the tools work; the output folder itself when no folder
    //! could be made.
    QCString dir() const { return m_name.isEmpty() ? QCString(".") : m_name; }
    QCString file(const QCString &name) const { return dir() + "/" + name; }
    //! Moves the work files an earlier run left in the output folder into
    //! this one: the tools read them (LaTeX its .aux) and the work replaces
    //! or removes them as it did when it ran in the output folder.
    void moveIn() const
    {
      if (m_name.isEmpty()) return;
      for (const std::string &n : entries("."))
        if (isWorkFile(n)) rename(n.c_str(), file(n.c_str()).data());
    }
    //! Moves what the work left into the output folder, where the tools
    //! would have left it had they run there.
    void moveBack() const
    {
      if (m_name.isEmpty()) return;
      for (const std::string &n : entries(m_name.data())) rename(file(n.c_str()).data(), n.c_str());
    }

  private:
    static std::vector<std::string> entries(const char *dir)
    {
      std::vector<std::string> names;
      DIR *d = opendir(dir);
      if (d == 0) return names;
      while (struct dirent *e = readdir(d))
        if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
      closedir(d);
      std::sort(names.begin(), names.end());
      return names;
    }
    //! _formulas.* and the pages' _form<N>.eps, .ps and .pnm.
    static bool isWorkFile(const std::string &n)
    {
      if (n.compare(0, 10, "_formulas.") == 0) return true;
      if (n.compare(0, 5, "_form") != 0) return false;
      size_t i = 5;
      while (i < n.size() && isdigit((unsigned char)n[i])) i++;
      if (i == 5) return false;
      std::string ext = n.substr(i);
      return ext == ".eps" || ext == ".ps" || ext == ".pnm";
    }

    QCString m_name;
};

//! Writes _formulas.tex into `dir` with one page per formula without an
//! image; the ids of those formulas in `pages`. False when the file could
//! not be made.
bool writeFormulaDocument(const FormulaList &list, const ScratchDir &dir, std::vector<int> &pages)
{
  QGString text;
  {
    FTextStream t(&text);
    if (Config_getBool("LATEX_BATCHMODE")) t << "\\batchmode" << endl;
    t << "\\documentclass{article}" << endl;
    t << "\\usepackage{epsfig}" << endl;
    QStrList &packages = Config_getList("EXTRA_PACKAGES");
    for (const char *p = packages.first(); p; p = packages.next()) t << "\\usepackage{" << p << "}\n";
    t << "\\pagestyle{empty}" << endl;
    t << "\\begin{document}" << endl;
    QListIterator<Formula> fli(list);
    for (Formula *f; (f = fli.current()); ++fli)
    {
      QCString name = imageName(f->getId());
      if (!QFileInfo(QString::fromUtf8(name)).exists())
      {
        t << f->getFormulaText() << endl << "\\pagebreak\n\n";
        pages.push_back(f->getId());
      }
      if (Lumenta::indexList) Lumenta::indexList->addImageFile(name);
    }
    t << "\\end{document}" << endl;
  }
  if (writeFile(dir.file("_formulas.tex"), text.data() ? QCString(text.data()) : QCString())) return true;
  pages.clear();
  return false;
}

bool readBoundingBox(const QCString &epsName, int &x1, int &y1, int &x2, int &y2)
{
  std::string text;
  if (!readFile(epsName, text)) return false;
  size_t i = text.find("%%BoundingBox:");
  return i != std::string::npos && sscanf(text.c_str() + i, "%%%%BoundingBox:%d %d %d %d", &x1, &y1, &x2, &y2) == 4;
}

// What a page's wrapper writing reported, said when the page's turn comes.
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

//! A page of white one point larger than the box, with the formula's
//! corner moved to the origin; what went wrong is added to `errors`.
void writeWrapper(const QCString &fileName, const QCString &base, int x1, int y1, int w, int h,
                  std::vector<QCString> &errors)
{
  QCString text;
  text.sprintf("1 1 1 setrgbcolor\nnewpath\n-1 -1 moveto\n%d -1 lineto\n%d %d lineto\n-1 %d lineto\nclosepath\nfill\n"
               "%d %d translate\n0 0 0 setrgbcolor\n(%s.eps) run\n",
               w + 2, w + 2, h + 2, h + 2, -x1, -y1, base.data());
  g_heldErrors = &errors;
  ReplaceFile f(holdError);
  if (f.open(fileName, "Could not open file %s for writing\n"))
  {
    f.file().writeBlock(text.data(), text.length());
    f.commit();
  }
  g_heldErrors = 0;
}

//! One page on its way through dvips and Ghostscript. Pages run several
//! at a time, but everything they say and every image is written when the
//! page's turn comes, in page order, as if they had run one by one.
struct PageRun
{
  enum Step
  {
    Cutting,   //!< dvips runs
    Rendering, //!< Ghostscript runs
    Finished
  };
  int pageNum = 0;
  int pageIndex = 0;
  QCString base;
  Step step = Cutting;
  pid_t pid = -1;
  int dvipsStatus = 0;
  int gsStatus = 0;
  bool noBox = false;
  QCString gsArgs;
  std::vector<QCString> errors;
  int outFd = -1, errFd = -1;       //!< where the running tool's output is caught
  std::string dvipsOut, dvipsErr; //!< what dvips said, kept for the page's turn
  std::string gsOut, gsErr;
};

//! Reads back what the running tool wrote into `out` and `err`.
void keepToolOutput(PageRun &p, std::string &out, std::string &err)
{
  if (p.outFd != -1) portable_readCapture(p.outFd, out);
  if (p.errFd != -1) portable_readCapture(p.errFd, err);
  p.outFd = p.errFd = -1;
}

//! Starts `words` in the scratch folder with its output caught for the
//! page's turn; false, with the status, when it did not start.
bool startTool(PageRun &p, const ScratchDir &dir, const std::vector<QCString> &words, int &status)
{
  std::vector<const char *> argv;
  for (const QCString &w : words) argv.push_back(w.data());
  argv.push_back(0);
  p.outFd = portable_openCapture();
  p.errFd = portable_openCapture();
  p.pid = -1;
  status = -1;
  if (p.outFd != -1 && p.errFd != -1)
    p.pid = portable_startProcess(argv.data(), dir.dir().data(), p.outFd, p.errFd, &status);
  if (p.pid != -1) return true;
  std::string ignored;
  keepToolOutput(p, ignored, ignored);
  return false;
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
  std::vector<QCString> words = {"dvips", "-q", "-D", "600", "-E", "-n", "1", "-p", page, "-o", p.base + ".eps",
                                 "_formulas.dvi"};
  p.step = PageRun::Cutting;
  if (!startTool(p, dir, words, p.dvipsStatus)) p.step = PageRun::Finished;
}

void startRendering(PageRun &p, const ScratchDir &dir, int fontSize)
{
  if (p.dvipsStatus != 0)
  {
    p.step = PageRun::Finished;
    return;
  }
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  p.noBox = !readBoundingBox(dir.file(p.base + ".eps"), x1, y1, x2, y2);
  int w = x2 - x1, h = y2 - y1;
  writeWrapper(dir.file(p.base + ".ps"), p.base, x1, y1, w, h, p.errors);
  FormulaRaster r = formulaRaster(w, h, fontSize);
  QCString size, res;
  size.sprintf("-g%dx%d", r.gx, r.gy);
  res.sprintf("-r%dx%dx", r.res, r.res);
  // Ghostscript's SAFER mode stays on; the wrapper may read its own page.
  std::vector<QCString> words = {portable_ghostScriptCommand(),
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
  p.gsArgs = joined(words, 1);
  p.step = PageRun::Rendering;
  if (!startTool(p, dir, words, p.gsStatus)) p.step = PageRun::Finished;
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

void removePageFiles(const PageRun &p, const ScratchDir &dir)
{
  static const char *const suffixes[] = {".eps", ".pnm", ".ps"};
  for (const char *s : suffixes) removeFile(dir.file(p.base + s));
}

//! The page's turn: its messages and its image, as a run of the tools one
//! after the other would have given them. False when a tool failed.
bool finishPage(const PageRun &p, const ScratchDir &dir)
{
  msg("Generating image form_%d.png for formula\n", p.pageNum);
  replayTool(p.dvipsOut, p.dvipsErr);
  if (p.dvipsStatus != 0)
  {
    err("Problems running dvips. Check your installation!\n");
    return false;
  }
  if (p.noBox) err("Couldn't extract bounding box!\n");
  for (const QCString &e : p.errors) err("%s", e.data());
  replayTool(p.gsOut, p.gsErr);
  if (p.gsStatus != 0)
  {
    err("Problem running ghostscript %s %s. Check your installation!\n", portable_ghostScriptCommand(),
        p.gsArgs.data());
    return false;
  }
  std::string pnm;
  int width = 0, height = 0;
  std::vector<unsigned char> levels;
  if (readFile(dir.file(p.base + ".pnm"), pnm) && reduceFormulaRaster(pnm, width, height, levels) && width > 0 &&
      height > 0)
  {
    Image img(width, height);
    memcpy(img.getData(), levels.data(), levels.size());
    img.save(imageName(p.pageNum), 1);
  }
  removePageFiles(p, dir);
  return true;
}

//! Cuts and renders the pages several at a time and finishes them in
//! order. False when a tool failed: the pages after it are dropped with
//! their files, the failed page's files stay.
bool generatePages(const std::vector<int> &pages, const ScratchDir &dir)
{
  std::vector<PageRun> runs(pages.size());
  for (size_t i = 0; i < pages.size(); i++)
  {
    runs[i].pageNum = pages[i];
    runs[i].pageIndex = (int)i + 1;
    runs[i].base.sprintf("_form%d", pages[i]);
  }
  const int fontSize = Config_getInt("FORMULA_FONTSIZE");
  const size_t limit = (size_t)toolRunLimit();
  size_t started = 0, finished = 0, busy = 0;
  bool failed = false;
  portable_sysTimerStart();
  while (finished < runs.size() && !failed)
  {
    // A slow page holds back the pages behind it: the window is bounded,
    // so that the pages waiting for their turn stay few.
    for (; busy < limit && started - finished < 4 * limit && started < runs.size(); started++)
    {
      startCutting(runs[started], dir);
      if (runs[started].step != PageRun::Finished) busy++;
    }
    while (finished < started && runs[finished].step == PageRun::Finished && !failed)
      failed = !finishPage(runs[finished++], dir);
    if (failed || finished == runs.size()) break;
    bool moved = false;
    for (size_t i = finished; i < started; i++)
    {
      PageRun &p = runs[i];
      if (p.step == PageRun::Finished) continue;
      int status = 0;
      if (!portable_processEnded(p.pid, false, &status)) continue;
      moved = true;
      if (p.step == PageRun::Cutting)
      {
        keepToolOutput(p, p.dvipsOut, p.dvipsErr);
        p.dvipsStatus = status;
        startRendering(p, dir, fontSize);
      }
      else
      {
        keepToolOutput(p, p.gsOut, p.gsErr);
        p.gsStatus = status;
        p.step = PageRun::Finished;
      }
      if (p.step == PageRun::Finished) busy--;
    }
    if (!moved) portable_sleep(1);
  }
  // After a failure the pages started behind it end unseen.
  for (size_t i = finished; i < started; i++)
  {
    int status = 0;
    if (runs[i].step != PageRun::Finished) portable_processEnded(runs[i].pid, true, &status);
    std::string ignored;
    keepToolOutput(runs[i], ignored, ignored);
    removePageFiles(runs[i], dir);
  }
  portable_sysTimerStop();
  return !failed;
}

void writeRepository(const FormulaList &list)
{
  QCString text;
  QListIterator<Formula> fli(list);
  for (Formula *f; (f = fli.current()); ++fli)
  {
    QCString line;
    line.sprintf("\\form#%d:", f->getId());
    text += line + f->getFormulaText() + "\n";
  }
  writeFile("formula.repository", text);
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
  std::vector<unsigned char> src(pixels);
  for (size_t i = 0; i < pixels; i++) src[i] = pnm[pos + i * 3] == 0 ? 1 : 0;
  auto at = [&](int x, int y) -> int { return x < 0 || y < 0 ? 0 : src[(size_t)y * imageX + x]; };
  std::vector<unsigned char> filtered(pixels);
  for (int y = 0; y < imageY; y++)
    for (int x = 0; x < imageX; x++)
      filtered[(size_t)y * imageX + x] = at(x - 1, y - 1) + 2 * at(x, y - 1) + 2 * at(x - 1, y) + 8 * at(x, y);
  width = imageX / 4;
  height = imageY / 4;
  levels.assign((size_t)width * height, 0);
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++)
    {
      int c = 0;
      for (int j = 0; j < 4; j++)
        for (int i = 0; i < 4; i++) c += filtered[(size_t)(4 * y + j) * imageX + 4 * x + i];
      levels[(size_t)y * width + x] = (unsigned char)std::min(15, (15 * c) / 160);
    }
  return true;
}

void setFormulaToolRunLimit(int n)
{
  g_toolRunLimit = n;
}

void generateBitmaps(const FormulaList &list, const char *path)
{
  QDir d(QString::fromUtf8(path));
  if (!d.exists())
  {
    err("Output dir %s does not exist!\n", path);
    exit(1);
  }
  WorkingDirGuard guard(d.absPath().utf8());
  {
    ScratchDir scratch;
    scratch.moveIn();
    std::vector<int> pages;
    bool texWritten = writeFormulaDocument(list, scratch, pages);
    bool latexError = false;
    bool toolFailed = false;
    if (!pages.empty())
    {
      QCString latexCmd = Config_getString("LATEX_CMD_NAME");
      if (latexCmd.isEmpty()) latexCmd = "latex";
      int latexStatus = 0;
      {
        WorkingDirGuard inScratch(scratch.dir());
        latexStatus = runTool(latexCmd, "_formulas.tex");
      }
      if (latexStatus != 0)
      {
        err("Problems running latex. Check your installation or look for typos in _formulas.tex and check "
            "_formulas.log!\n");
        latexError = true;
      }
      toolFailed = !generatePages(pages, scratch);
      if (!toolFailed)
      {
        removeFile(scratch.file("_formulas.dvi"));
        if (!latexError) removeFile(scratch.file("_formulas.log"));
        removeFile(scratch.file("_formulas.aux"));
      }
    }
    if (texWritten && !latexError && !toolFailed) removeFile(scratch.file("_formulas.tex"));
    scratch.moveBack();
  }
  // Written after a failing tool too: the images made before it belong to
  // the ids listed here, not to whatever formulas the next run numbers so.
  writeRepository(list);
}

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
