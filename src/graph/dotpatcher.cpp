// Patching the written files once dot has run: image maps, SVG references
// and LaTeX figures replace the markers the pages carry.
#include "graph/dot.h"

#include <stdio.h>

#include <algorithm>
#include <string>

#include "qfile.h"
#include "qfileinfo.h"
#include "qgstring.h"
#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "base/resources.h"
#include "base/substitute.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "model/lumenta.h"
#include "model/symutil.h"
#include "util/util.h"

namespace
{

// Rewrites a written page, LaTeX file or SVG in memory and then puts the result in its place. The
// add methods queue a Map and return its position in m_maps, which is the number the markers in
// the file carry. run() walks the file line by line and hands the entry of each marker to the
// writer of its kind: writeSVGFigureLink, convertMapFile or writeVecGfxFigure. An .svg file is not
// searched for markers: its first entry applies to every line, and replaceRef resolves the links.
// Entries must therefore be added before run() is called.
QCString resourceText(const char *name)
{
  const Resource *res = findResource(name);
  return res ? QCString((const char *)res->data) : QCString();
}

//! The whole file `name`; false when it cannot be read.
bool readWholeFile(const QCString &name, std::string &text)
{
  QFile f(QString::fromUtf8(name));
  if (!f.open(IO_ReadOnly)) return false;
  text.clear();
  char buf[65536];
  int n;
  while ((n = f.readBlock(buf, sizeof(buf))) > 0) text.append(buf, (size_t)n);
  // readBlock gives 0 at the end of the file and a negative number on an error, so a file read
  // only in part counts as a failure.
  return n >= 0;
}

//! Calls `fn` with each line of `text`, its line end included.
template <class Fn>
void forEachLine(const std::string &text, Fn fn)
{
  size_t start = 0;
  while (start < text.size())
  {
    size_t end = text.find('\n', start);
    // The line end counts as part of the line, and a last line without one is still passed on:
    // "a\nb" gives "a\n" and then "b".
    size_t len = end == std::string::npos ? text.size() - start : end - start + 1;
    fn(QCString(text.substr(start, len).c_str()));
    start += len;
  }
}

bool writeText(const QCString &name, const QGString &text, const char *openFailure)
{
  ReplaceFile f(err);
  if (!f.open(name, openFailure)) return false;
  if (text.data() && text.length() > 0) f.file().writeBlock(text.data(), text.length());
  return f.commit();
}

} // namespace

// The list owns the copies that add() makes and deletes them with the patcher.
DotFilePatcher::DotFilePatcher(const char *patchFile) : m_patchFile(patchFile) { m_maps.setAutoDelete(TRUE); }

int DotFilePatcher::add(const Map &map)
{
  // Taken before the append, so ids start at 0 and equal the entry's list position, which run()
  // relies on when it calls at().
  int id = m_maps.count();
  m_maps.append(new Map(map));
  return id;
}

int DotFilePatcher::addMap(const QCString &mapFile, const QCString &relPath, bool urlOnly, const QCString &context,
                           const QCString &label)
{
  return add(Map{mapFile, relPath, urlOnly, context, label, FALSE, -1});
}

int DotFilePatcher::addFigure(const QCString &baseName, const QCString &figureName, bool heightCheck)
{
  // A figure reuses the fields of a map: mapFile holds the figure's path without its extension,
  // and label holds the name written into \includegraphics.
  return add(Map{figureName, QCString(), heightCheck, QCString(), baseName, FALSE, -1});
}

int DotFilePatcher::addSVGConversion(const QCString &relPath, bool urlOnly, const QCString &context, bool zoomable,
                                     int graphId)
{
  return add(Map{QCString(), relPath, urlOnly, context, QCString(), zoomable, graphId});
}

int DotFilePatcher::addSVGObject(const QCString &baseName, const QCString &absImgName, const QCString &relPath)
{
  // Here mapFile is the image that is read for its size, while label is the name that goes into
  // the frame's address.
  return add(Map{absImgName, relPath, FALSE, QCString(), baseName, FALSE, -1});
}

bool DotFilePatcher::run()
{
  bool isSVGFile = m_patchFile.length() >= 4 && m_patchFile.right(4) == ".svg";
  // Null when no entry was added; the SVG is then copied line by line as it is.
  Map *svgMap = isSVGFile ? m_maps.getFirst() : 0;
  bool interactiveSVG = isSVGFile && svgMap && options().INTERACTIVE_SVG && svgMap->zoomable;
  std::string text;
  if (!readWholeFile(m_patchFile, text))
  {
    err("problem opening file %s for patching!\n", m_patchFile.data());
    return FALSE;
  }
  QGString outText;
  FTextStream t(&outText);
  bool insideHeader = FALSE;
  bool replacedHeader = FALSE;
  bool foundSize = FALSE;
  int width = 0, height = 0;
  forEachLine(text, [&](const QCString &line) {
    if (isSVGFile)
    {
      if (svgMap == 0)
      {
        t << line;
        return;
      }
      if (interactiveSVG)
      {
        if (line.find("<svg") != -1 && !replacedHeader)
        {
          // Only a drawing wider than 500pt or higher than 450pt gets the viewer: 500 x 450 stays
          // plain, 501 x 100 does not. When the size cannot be parsed, the comparison is skipped
          // and the file stays plain too.
          foundSize = sscanf(line.data(), "<svg width=\"%dpt\" height=\"%dpt\"", &width, &height) == 2 &&
                      (width > 500 || height > 450);
          // From here until the title line nothing is copied, because the viewer's own header
          // takes the place of dot's opening lines.
          insideHeader = foundSize;
        }
        else if (insideHeader && !replacedHeader && line.find("<title>") != -1)
        {
          // readSVGSize looks for this comment at the start of a line and takes the height from
          // it. It has to come before the svg elements so that it is met first.
          t << "<!--zoomable " << height << " -->\n";
          t << resourceText("svg/viewer_header.svg");
          t << "var viewWidth = " << width << ";\n";
          t << "var viewHeight = " << height << ";\n";
          if (svgMap->graphId >= 0) t << "var sectionId = 'dynsection-" << svgMap->graphId << "';\n";
          t << "</script>\n";
          t << "<script xlink:href=\"" << svgMap->relPath << "svgpan.js\"/>\n";
          t << "<svg id=\"graph\" class=\"graph\">\n";
          t << "<g id=\"viewport\">\n";
          // Cleared before the copy step below, so the title line itself still reaches the output,
          // after the new header.
          insideHeader = FALSE;
          replacedHeader = TRUE;
        }
      }
      // The target "_top" makes a link replace the whole page, not just the frame that
      // writeSVGFigureLink puts the image in.
      if (!insideHeader) t << replaceRef(line, svgMap->relPath, svgMap->urlOnly, svgMap->context, "_top");
      return;
    }
    int i;
    if ((i = line.find("<!-- SVG")) != -1 || (i = line.find("[!-- SVG")) != -1)
    {
      t << line.left(i);
      int mapId = -1;
      // Starting one character later skips the "<" or "[", so one format reads both spellings of
      // the marker.
      int n = sscanf(line.data() + i + 1, "!-- SVG %d", &mapId);
      // The id comes from the file's text, so it is checked against the list before at() is
      // called. On a bad id the marker stays in the output and an error is reported.
      if (n == 1 && mapId >= 0 && mapId < (int)m_maps.count())
      {
        Map *map = m_maps.at(mapId);
        if (!writeSVGFigureLink(t, map->relPath, map->label, map->mapFile))
          err("Problem extracting size from SVG file %s\n", map->mapFile.data());
        // find gives -1 for the ending that is absent, so the larger value is the one present.
        // Both endings are three characters long, hence the step of 3 below.
        int e = std::max(line.find("--]"), line.find("-->"));
        if (e != -1) t << line.mid(e + 3);
      }
      else
      {
        err("Found invalid SVG id in file %s!\n", m_patchFile.data());
        t << line.mid(i);
      }
    }
    else if ((i = line.find("<!-- MAP")) != -1)
    {
      t << line.left(i);
      int mapId = -1;
      int n = sscanf(line.data() + i, "<!-- MAP %d", &mapId);
      if (n == 1 && mapId >= 0 && mapId < (int)m_maps.count())
      {
        Map *map = m_maps.at(mapId);
        t << "<map name=\"" << map->label << "\" id=\"" << map->label << "\">\n";
        convertMapFile(t, map->mapFile, map->relPath, map->urlOnly, map->context, map->label);
        t << "</map>\n";
      }
      else
      {
        err("Found invalid MAP id in file %s!\n", m_patchFile.data());
        t << line.mid(i);
      }
    }
    else if ((i = line.find("% FIG")) != -1)
    {
      int mapId = -1;
      // The offset of 2 skips the percent sign and the blank. With a valid id the whole line gives
      // way to the figure, not just the marker.
      int n = sscanf(line.data() + i + 2, "FIG %d", &mapId);
      if (n == 1 && mapId >= 0 && mapId < (int)m_maps.count())
      {
        Map *map = m_maps.at(mapId);
        writeVecGfxFigure(t, map->label, map->mapFile);
      }
      else
      {
        err("Found invalid bounding FIG id in file %s!\n", m_patchFile.data());
        t << line;
      }
    }
    else
    {
      t << line;
    }
  });
  QCString orgName;
  if (replacedHeader)
  {
    // Drops the four characters of ".svg": "graph.svg" gives "graph_org.svg".
    orgName = m_patchFile.left(m_patchFile.length() - 4) + "_org.svg";
    t << substitute(resourceText("svg/viewer_footer.svg"), "$orgname", stripPath(orgName));
  }
  t.unsetDevice();
  if (!writeText(m_patchFile, outText, "problem opening file %s for patching!\n")) return FALSE;
  if (replacedHeader)
  {
    // The plain image the viewer's button opens.
    QGString orgText;
    FTextStream o(&orgText);
    // Starts again from the text read at the beginning, which is still unpatched, so this copy
    // gets resolved links but no viewer header or footer.
    forEachLine(text, [&](const QCString &line) {
      o << replaceRef(line, svgMap->relPath, svgMap->urlOnly, svgMap->context, "_top");
    });
    o.unsetDevice();
    if (!writeText(orgName, orgText, "problem opening file %s for writing!\n")) return FALSE;
  }
  return TRUE;
}

//---------------------------------------------------------------------------

QCString replaceRef(const QCString &buf, const QCString relPath, bool urlOnly, const QCString &context,
                    const QCString &target)
{
  QCString href = "href";
  bool isXLink = FALSE;
  int len = 6;
  int indexS = buf.find("href=\""), indexE;
  if (indexS > 5 && buf.find("xlink:href=\"") != -1)
  {
    // Moves back over "xlink:" so that the prefix is replaced with the rest. The length becomes
    // 12, that of the whole opening up to and including the quote, and the link again starts at
    // indexS + len.
    indexS -= 6;
    len += 6;
    href.prepend("xlink:");
    isXLink = TRUE;
  }
  // A line without a link, or whose link has no closing quote, is returned unchanged. Only the
  // first link of a line is handled.
  if (indexS < 0 || (indexE = buf.find('"', indexS + len)) == -1) return buf;
  QCString link = buf.mid(indexS + len, indexE - indexS - len);
  QCString result;
  if (urlOnly)
  {
    // Both spellings are five characters long, which is why the target starts at offset 5. Any
    // other link is kept as it stands.
    if (link.left(5) == "\\ref " || link.left(5) == "@ref ")
    {
      QCString target = link.mid(5).stripWhiteSpace();
      DocRef *df = target.isEmpty() ? 0 : new DocRef(0, target, context);
      result += href + "=\"";
      if (df)
      {
        result += linkHref(externalRef(relPath, df->ref(), TRUE), df->file().isEmpty() ? 0 : df->file().data(),
                           df->anchor().isEmpty() ? 0 : df->anchor().data());
      }
      delete df;
      result += "\"";
    }
    else
    {
      result = href + "=\"" + link + "\"";
    }
  }
  else
  {
    // The part before the "$" names the external reference and the part after it is the page:
    // "tag$a.html" gives "tag" and "a.html". With nothing before the "$", no external link target
    // is added.
    int marker = link.find('$');
    if (marker != -1)
    {
      QCString ref = link.left(marker);
      QCString url = link.mid(marker + 1);
      if (!ref.isEmpty()) result = externalLinkTarget() + externalRef(relPath, ref, FALSE);
      // dot wrote the page part escaped already
      result += href + "=\"";
      // Only the prefix is escaped. Escaping the page part again would turn "&amp;" into
      // "&amp;amp;".
      result += convertToXML(externalRef(relPath, ref, TRUE));
      result += url + "\"";
    }
    else
    {
      result = href + "=\"" + link + "\"";
    }
  }
  (void)isXLink;
  if (!target.isEmpty()) result += " target=\"" + target + "\"";
  QCString leftPart = buf.left(indexS);
  QCString rightPart = buf.mid(indexE + 1);
  return leftPart + result + rightPart;
}

bool convertMapFile(FTextStream &t, const char *mapName, const QCString relPath, bool urlOnly, const QCString &context,
                    const QCString &idPrefix)
{
  std::string text;
  if (!readWholeFile(mapName, text))
  {
    err("problems opening map file %s for inclusion in the docs!\n"
        "If you installed Graphviz/dot after a previous failing run, \n"
        "try deleting the output directory and rerun lumenta.\n",
        mapName);
    return FALSE;
  }
  forEachLine(text, [&](const QCString &line) {
    QCString buf = line;
    if (buf.length() > 0 && buf.at(buf.length() - 1) == '\n') buf = buf.left(buf.length() - 1);
    // Keeps the area elements only, since the callers write the surrounding map element under
    // their own name.
    if (buf.left(5) != "<area") return;
    // dot numbers the areas of every map alike: the map's name keeps the
    // ids of two graphs on one page apart.
    int idPos = idPrefix.isEmpty() ? -1 : buf.find(" id=\"");
    // The offset 5 is the length of the searched text, blank and quote included. With the prefix
    // "g", id="node1" becomes id="g_node1".
    if (idPos != -1) buf = buf.left(idPos + 5) + idPrefix + "_" + buf.mid(idPos + 5);
    t << replaceRef(buf, relPath, urlOnly, context);
  });
  return TRUE;
}

bool insertMapFile(FTextStream &out, const QCString &mapFile, const QCString &relPath, const QCString &mapLabel)
{
  QFileInfo fi(QString::fromUtf8(mapFile));
  // A missing or empty map file gives FALSE. A file without any area gives TRUE, but no map
  // element is written for it.
  if (!fi.exists() || fi.size() <= 0) return FALSE;
  QGString tmpstr;
  {
    // The areas go to a string first, because whether the map element is needed is known only once
    // they are converted. The block ends the stream before the string is read.
    FTextStream tmpout(&tmpstr);
    convertMapFile(tmpout, mapFile, relPath, FALSE, QCString(), mapLabel);
  }
  if (tmpstr.data() && tmpstr.length() > 0)
  {
    out << "<map name=\"" << mapLabel << "\" id=\"" << mapLabel << "\">\n";
    out << tmpstr.data();
    out << "</map>\n";
  }
  return TRUE;
}

// A width of -1 tells the caller that the image carries the zoom viewer; otherwise both values are
// dot's size in points. The first line that matches either form ends the search.
bool readSVGSize(const QCString &fileName, int *width, int *height)
{
  FILE *f = fopen(fileName.data() ? fileName.data() : "", "r");
  if (f == 0) return FALSE;
  bool found = FALSE;
  char buf[4096];
  while (!found && fgets(buf, sizeof(buf) - 1, f))
  {
    if (qstrncmp(buf, "<!--zoomable ", 13) == 0)
    {
      *width = -1;
      *height = -1;
      sscanf(buf, "<!--zoomable %d", height);
      found = TRUE;
    }
    else if (sscanf(buf, "<svg width=\"%dpt\" height=\"%dpt\"", width, height) == 2)
    {
      found = TRUE;
    }
  }
  fclose(f);
  return found;
}

void writeSVGNotSupported(FTextStream &out)
{
  out << "<p><b>This browser is not able to show SVG: try Firefox, Chrome, Safari, or Opera instead.</b></p>";
}

bool writeSVGFigureLink(FTextStream &out, const QCString &relPath, const QCString &baseName, const QCString &absImgName)
{
  int width = 600, height = 600;
  if (!readSVGSize(absImgName, &width, &height)) return FALSE;
  if (width == -1)
  {
    // Leaves room for the viewer within 300 to 600: a height of 60 gives 300, 61 gives 361, and
    // 400 is cut from 700 to 600.
    if (height <= 60)
      height = 300;
    else
      height += 300;
    if (height > 600) height = 600;
    out << "<div class=\"zoom\">";
    out << "<iframe scrolling=\"no\" frameborder=\"0\" src=\"" << relPath << baseName
        << ".svg\" width=\"100%\" height=\"" << height << "\">";
  }
  else
  {
    out << "<iframe scrolling=\"no\" frameborder=\"0\" src=\"" << relPath << baseName << ".svg\" width=\""
        << ((width * 96 + 48) / 72) << "\" height=\"" << ((height * 96 + 48) / 72) << "\">";
  }
  writeSVGNotSupported(out);
  out << "</iframe>";
  if (width == -1) out << "</div>";
  return TRUE;
}

bool readBoundingBox(const char *fileName, int *width, int *height, bool isEps)
{
  // An EPS file states its box in a comment line and a PDF in its MediaBox entry; the four numbers
  // follow directly after either text.
  const char *bb = isEps ? "%%PageBoundingBox:" : "/MediaBox [";
  int bblen = (int)strlen(bb);
  FILE *f = fopen(fileName ? fileName : "", "rb");
  if (f == 0) return FALSE;
  char buf[1024];
  while (fgets(buf, sizeof(buf) - 1, f))
  {
    const char *p = strstr(buf, bb);
    if (p == 0) continue;
    int x1, y1, x2, y2;
    // Closed before the numbers are parsed, so both returns below leave no file open.
    fclose(f);
    if (sscanf(p + bblen, "%d %d %d %d", &x1, &y1, &x2, &y2) != 4) return FALSE;
    // The box need not start at the origin: dot puts a margin before it.
    *width = x2 - x1;
    *height = y2 - y1;
    return TRUE;
  }
  fclose(f);
  err("Failed to extract bounding box from generated diagram file %s\n", fileName);
  return FALSE;
}

bool writeVecGfxFigure(FTextStream &out, const QCString &baseName, const QCString &figureName)
{
  int width = 400, height = 550;
  if (options().USE_PDFLATEX)
  {
    // The size is read before anything is written, so a figure without a readable box leaves no
    // half-finished LaTeX behind.
    if (!readBoundingBox(figureName + ".pdf", &width, &height, FALSE)) return FALSE;
  }
  else
  {
    if (!readBoundingBox(figureName + ".eps", &width, &height, TRUE)) return FALSE;
  }
  out << "\\nopagebreak\n"
         "\\begin{figure}[H]\n"
         "\\begin{center}\n"
         "\\leavevmode\n";
  if (width > 350 || height > 550)
  {
    // Compares width / height with 350 / 550 without dividing, to find the side that binds. 700 x
    // 550 is limited by its width, and 400 x 800 by its height, which brings its width to 275pt.
    // Only one side is given, so the proportions stay.
    if (width * 550 > height * 350)
      out << "\\includegraphics[width=" << 350 << "pt]";
    else
      out << "\\includegraphics[height=" << 550 << "pt]";
  }
  else
  {
    out << "\\includegraphics[width=" << width << "pt]";
  }
  out << "{" << baseName
      << "}\n"
         "\\end{center}\n"
         "\\end{figure}\n";
  return TRUE;
}
