// Formula images through latex, dvips and Ghostscript.
#include "graph/formulabitmaps.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "qdir.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "qgstring.h"
#include "qstrlist.h"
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

//! Writes _formulas.tex with one page per formula without an image; the
//! ids of those formulas in `pages`. False when the file could not be made.
bool writeFormulaDocument(const FormulaList &list, std::vector<int> &pages)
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
  if (writeFile("_formulas.tex", text.data() ? QCString(text.data()) : QCString())) return true;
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

//! A page of white one point larger than the box, with the formula's
//! corner moved to the origin.
void writeWrapper(const QCString &base, int x1, int y1, int w, int h)
{
  QCString text;
  text.sprintf("1 1 1 setrgbcolor\nnewpath\n-1 -1 moveto\n%d -1 lineto\n%d %d lineto\n-1 %d lineto\nclosepath\nfill\n"
               "%d %d translate\n0 0 0 setrgbcolor\n(%s.eps) run\n",
               w + 2, w + 2, h + 2, h + 2, -x1, -y1, base.data());
  writeFile(base + ".ps", text);
}

enum PageResult
{
  PageDone,
  ToolFailed
};

PageResult generatePage(int pageNum, int pageIndex)
{
  msg("Generating image form_%d.png for formula\n", pageNum);
  QCString base;
  base.sprintf("_form%d", pageNum);
  QCString args;
  args.sprintf("-q -D 600 -E -n 1 -p %d -o %s.eps _formulas.dvi", pageIndex, base.data());
  if (runTool("dvips", args) != 0)
  {
    err("Problems running dvips. Check your installation!\n");
    return ToolFailed;
  }
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!readBoundingBox(base + ".eps", x1, y1, x2, y2)) err("Couldn't extract bounding box!\n");
  int w = x2 - x1, h = y2 - y1;
  writeWrapper(base, x1, y1, w, h);
  FormulaRaster r = formulaRaster(w, h, Config_getInt("FORMULA_FONTSIZE"));
  // Ghostscript's SAFER mode stays on; the wrapper may read its own page.
  args.sprintf("-q -g%dx%d -r%dx%dx -sDEVICE=ppmraw -sOutputFile=%s.pnm -dNOPAUSE -dBATCH --permit-file-read=%s.eps "
               "-- %s.ps",
               r.gx, r.gy, r.res, r.res, base.data(), base.data(), base.data());
  if (runTool(portable_ghostScriptCommand(), args) != 0)
  {
    err("Problem running ghostscript %s %s. Check your installation!\n", portable_ghostScriptCommand(), args.data());
    return ToolFailed;
  }
  std::string pnm;
  int width = 0, height = 0;
  std::vector<unsigned char> levels;
  if (readFile(base + ".pnm", pnm) && reduceFormulaRaster(pnm, width, height, levels) && width > 0 && height > 0)
  {
    Image img(width, height);
    for (int y = 0; y < height; y++)
      for (int x = 0; x < width; x++) img.setPixel(x, y, levels[(size_t)y * width + x]);
    img.save(imageName(pageNum), 1);
  }
  QFile::remove(QString::fromUtf8(base + ".eps"));
  QFile::remove(QString::fromUtf8(base + ".pnm"));
  QFile::remove(QString::fromUtf8(base + ".ps"));
  return PageDone;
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

void generateBitmaps(const FormulaList &list, const char *path)
{
  QDir d(QString::fromUtf8(path));
  if (!d.exists())
  {
    err("Output dir %s does not exist!\n", path);
    exit(1);
  }
  WorkingDirGuard guard(d.absPath().utf8());
  std::vector<int> pages;
  bool texWritten = writeFormulaDocument(list, pages);
  bool latexError = false;
  bool toolFailed = false;
  if (!pages.empty())
  {
    QCString latexCmd = Config_getString("LATEX_CMD_NAME");
    if (latexCmd.isEmpty()) latexCmd = "latex";
    if (runTool(latexCmd, "_formulas.tex") != 0)
    {
      err("Problems running latex. Check your installation or look for typos in _formulas.tex and check "
          "_formulas.log!\n");
      latexError = true;
    }
    int pageIndex = 1;
    for (int pageNum : pages)
    {
      if (generatePage(pageNum, pageIndex++) == ToolFailed)
      {
        toolFailed = true;
        break;
      }
    }
    if (!toolFailed)
    {
      QFile::remove("_formulas.dvi");
      if (!latexError) QFile::remove("_formulas.log");
      QFile::remove("_formulas.aux");
    }
  }
  if (texWritten && !latexError && !toolFailed) QFile::remove("_formulas.tex");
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
