// Message sequence charts: mscgen makes the image and an ismap file whose
// rectangles become HTML areas.
#include "graph/msc.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "qfile.h"
#include "qfileinfo.h"
#include "qgstring.h"
#include "base/escape.h"
#include "base/ftextstream.h"
#include "base/portable.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "doc/indexintf.h"
#include "graph/figurename.h"
#include "graph/workdir.h"
#include "model/lumenta.h"
#include "model/symutil.h"
#include "util/epstopdf.h"
#include "util/util.h"

namespace
{

QCString mscgenProgram() { return options().MSCGEN_PATH + "mscgen" + portable_commandExtension(); }

//! Runs mscgen in the folder `outDir`; a failure is reported naming the
//! chart and counts it as missing there, once for its image and its map.
bool runMscgen(const QCString &args, const QCString &chart, const QCString &outDir)
{
  portable_sysTimerStart();
  int exitCode = portable_system(mscgenProgram(), args, FALSE);
  portable_sysTimerStop();
  if (exitCode == 0) return true;
  err("Problems running mscgen on the chart %s: %s\n", chart.data(), portable_statusText(exitCode).data());
  noteMissingOutput(MissingChart, (QCString(outDir) + "\n" + chart).data());
  return false;
}

//! The chart file as an absolute path: the runs below change directory.
QCString absoluteChart(const QCString &inFile) { return QFileInfo(QString::fromUtf8(inFile)).absFilePath().utf8(); }

QCString areaLink(const char *url, const char *target, const QCString &relPath, const QCString &context)
{
  if (target == 0) return convertToXML(url);
  DocRef *df = new DocRef(0, target, context);
  QCString link = linkHref(externalRef(relPath, df->ref(), TRUE), df->file().isEmpty() ? 0 : df->file().data(),
                           df->anchor().isEmpty() ? 0 : df->anchor().data());
  delete df;
  return link;
}

//! mscgen's ismap text as HTML areas.
bool convertMapFile(FTextStream &t, const char *mapName, const QCString &relPath, const QCString &context)
{
  FILE *f = portable_fopen(mapName, "r");
  if (f == 0)
  {
    err("failed to open map file %s for inclusion in the docs!\n"
        "If you installed Graphviz/dot after a previous failing run, \n"
        "try deleting the output directory and rerun lumenta.\n",
        mapName);
    return FALSE;
  }
  const int maxLineLen = 1024;
  char buf[maxLineLen];
  char url[maxLineLen];
  char ref[maxLineLen];
  while (fgets(buf, maxLineLen, f))
  {
    int len = (int)strlen(buf);
    if (len == 0) break;
    // Only a line end goes: the last line may have none.
    if (buf[len - 1] == '\n') buf[len - 1] = '\0';
    if (strncmp(buf, "rect", 4) != 0) continue;
    int x1, y1, x2, y2;
    const char *target = 0;
    url[0] = '\0';
    if (sscanf(buf, "rect %1023s %d,%d %d,%d", url, &x1, &y1, &x2, &y2) != 5)
    {
      if (strcmp(url, "\\ref") != 0 || sscanf(buf, "rect %*s %1023s %d,%d %d,%d", ref, &x1, &y1, &x2, &y2) != 5)
        continue;
      target = ref;
    }
    else if (strcmp(url, "\\ref") == 0)
    {
      continue; // a reference without a target
    }
    if (y2 < y1) std::swap(y1, y2);
    if (x2 < x1) std::swap(x1, x2);
    t << "<area href=\"" << areaLink(url, target, relPath, context) << "\" shape=\"rect\" coords=\"" << x1 << "," << y1
      << "," << x2 << "," << y2 << "\" alt=\"\"/>" << endl;
  }
  fclose(f);
  return TRUE;
}

} // namespace

void writeMscGraphFromFile(const char *inFile, const char *outDir, const char *outFile, MscOutputFormat format)
{
  noteFigureDrawn();
  QCString chart = absoluteChart(inFile);
  WorkingDirGuard guard(outDir);
  const char *ext = format == MSC_BITMAP ? ".png" : ".eps";
  QCString image = QCString(outFile) + ext;
  QCString args = format == MSC_BITMAP ? "-T png" : "-T eps";
  args += " -i " + portable_shellQuote(chart) + " -o " + portable_shellQuote(image);
  if (!runMscgen(args, inFile, outDir)) return;
  if (format == MSC_BITMAP && Lumenta::indexList) Lumenta::indexList->addImageFile(image);
  // Queued in the output folder, where it would run now.
  if (format == MSC_EPS && options().USE_PDFLATEX) queueEpsToPdf(QCString(outFile));
}

QCString getMscImageMapFromFile(const QCString &inFile, const QCString &outDir, const QCString &relPath,
                                const QCString &context)
{
  QCString chart = absoluteChart(inFile);
  // The map goes into the output directory: the user's tree may be read-only
  // and may hold a file of that name.
  QCString mapFile = QFileInfo(QString::fromUtf8(chart)).fileName().utf8() + ".map";
  WorkingDirGuard guard(outDir);
  QCString args = "-T ismap -i " + portable_shellQuote(chart) + " -o " + portable_shellQuote(mapFile);
  if (!runMscgen(args, inFile, outDir)) return QCString();
  QGString result;
  {
    FTextStream t(&result);
    convertMapFile(t, mapFile, relPath, context);
  }
  QFile::remove(QString::fromUtf8(mapFile));
  return result.data() ? QCString(result.data()) : QCString();
}

void writeMscImageMapFromFile(FTextStream &t, const QCString &inFile, const QCString &outDir, const QCString &relPath,
                              const QCString &baseName, const QCString &context)
{
  QCString xmlBaseName = convertToXML(baseName);
  QCString mapName = xmlBaseName + ".map";
  t << "<img src=\"" << relPath << xmlBaseName << ".png\" alt=\"" << xmlBaseName << "\" border=\"0\" usemap=\"#"
    << mapName << "\"/>" << endl;
  QCString areas = getMscImageMapFromFile(inFile, outDir, relPath, context);
  t << "<map name=\"" << mapName << "\" id=\"" << mapName << "\">" << areas << "</map>" << endl;
}
