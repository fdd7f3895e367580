// One naming table for the figures of every format's documentation visitor.
#include "graph/figurename.h"

#include <map>
#include <set>
#include <string>

#include "qfileinfo.h"

namespace
{

// Hands out image names and keeps them in one process-wide table, next to a counter and a flag
// about figures. figureBaseName looks a file up by folder, prefix and absolute path and returns
// the name it got before; otherwise it claims a free one, recording it in both containers so that
// later calls see it.
struct FigureNames
{
  // output folder + "\n" + prefix + "\n" + absolute file -> name
  std::map<std::string, std::string> byFile;
  std::set<std::string> taken; // output folder + "\n" + name
};

FigureNames &figureNames()
{
  static FigureNames names;
  return names;
}

unsigned long g_figuresDrawn = 0;
bool g_documentationHasFigures = false;

QCString plainBaseName(const QCString &fileName)
{
  QCString base = fileName;
  int i = base.findRev('/');
  if (i != -1) base = base.right(base.length() - i - 1);
  int dot = base.find('.');
  if (dot != -1) base = base.left(dot);
  return base;
}

} // namespace

QCString figureBaseName(const QCString &fileName, const char *prefix, const QCString &outputDir)
{
  // Counts every request, including one that returns a name given out earlier.
  noteFigureDrawn();
  FigureNames &names = figureNames();
  QFileInfo fi(QString::fromUtf8(fileName));
  QCString absFile = fi.absFilePath().utf8();
  std::string folder = std::string(outputDir.data() ? outputDir.data() : "") + "\n";
  std::string key = folder + prefix + "\n" + (absFile.data() ? absFile.data() : "");
  auto it = names.byFile.find(key);
  if (it != names.byFile.end()) return QCString(it->second.c_str());
  std::string stem = std::string(prefix) + (plainBaseName(fileName).data() ? plainBaseName(fileName).data() : "");
  std::string name = stem;
  // Suffixed names are checked too. With the prefix "dot_", a/x.dot gets "dot_x" and b/x.dot gets
  // "dot_x_2".
  for (int n = 2; names.taken.count(folder + name); n++) name = stem + "_" + std::to_string(n);
  names.taken.insert(folder + name);
  names.byFile[key] = name;
  return QCString(name.c_str());
}

void resetFigureNames()
{
  // Clears the names and the flag; the count of figures drawn runs on.
  figureNames() = FigureNames();
  g_documentationHasFigures = false;
}

unsigned long figuresDrawn() { return g_figuresDrawn; }
void noteFigureDrawn() { g_figuresDrawn++; }
void noteDocumentationFigure() { g_documentationHasFigures = true; }
bool documentationHasFigures() { return g_documentationHasFigures; }
