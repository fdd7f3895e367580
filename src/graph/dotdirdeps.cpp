// The dependency graph of a directory: its parent's box, its sub-directories,
// the directories it uses at its own level or its ancestors', and one edge per
// dependency linking to the page of its file pairs.
#include "graph/dot.h"

#include "qdir.h"
#include "qgstring.h"
#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/indexintf.h"
#include "model/dirdef.h"
#include "model/lumenta.h"
#include "util/md5.h"
#include "util/util.h"

namespace
{

// A name or link inside a quoted dot value: a quote or a trailing
// backslash in it would end the value early.
QCString quoted(const QCString &name) { return escapeDotString(name); }

// Whether `a` and `x` sit at the same level: the same parent, or both at
// the top.
bool sameParent(DirDef *a, DirDef *x) { return a->parent() == x->parent(); }

// The box is named after the output file base, the name the edges are written with, so dot
// attaches them to it.
void writeUsedDirNode(FTextStream &t, DirDef *x, const QCString &ext)
{
  t << "  " << x->getOutputFileBase() << " [shape=box label=\"" << quoted(x->shortName()) << "\"";
  // A red border tells the reader that the directory has sub-directories which this graph does not
  // open.
  if (x->subDirs().count() > 0)
  {
    if (!options().DOT_TRANSPARENT) t << " fillcolor=\"white\" style=\"filled\"";
    t << " color=\"red\"";
  }
  t << " URL=\"" << quoted(x->getOutputFileBase() + ext) << "\"];\n";
}

} // namespace

// Besides writing the text, this registers the relation behind each edge in Lumenta::dirRelations.
// writeGraph therefore runs it even when the picture on disk can be kept.
void writeDotDirDepGraph(FTextStream &t, DirDef *dd)
{
  QCString fontName = getDotFontName();
  int fontSize = getDotFontSize();
  QCString ext = Lumenta::htmlFileExtension;
  t << "digraph \"" << quoted(dd->displayName()) << "\" {\n";
  if (options().DOT_TRANSPARENT) t << "  bgcolor=transparent;\n";
  t << "  compound=true\n";
  t << "  node [ fontsize=\"" << fontSize << "\", fontname=\"" << fontName << "\"];\n";
  t << "  edge [ labelfontsize=\"" << fontSize << "\", labelfontname=\"" << fontName << "\"];\n";

  // The drawn directories, in the order they are met.
  SDict<DirDef> dirsInGraph(257);
  // Collects what gets a box: the directory, its sub-directories and the used directories below.
  // The edge loop at the end draws nothing towards a directory that is not in here.
  dirsInGraph.append(dd->getOutputFileBase(), dd);
  if (dd->parent())
  {
    DirDef *p = dd->parent();
    // The "cluster" prefix is what makes dot draw a subgraph as a box. This one stays open until
    // the directory itself has been written inside it.
    t << "  subgraph cluster" << p->getOutputFileBase() << " {\n";
    t << "    graph [ bgcolor=\"#ddddee\", pencolor=\"black\", label=\"" << quoted(p->shortName()) << "\" fontname=\""
      << fontName << "\", fontsize=\"" << fontSize << "\", URL=\"" << quoted(p->getOutputFileBase() + ext) << "\"]\n";
  }
  if (dd->subDirs().count() > 0)
  {
    t << "  subgraph cluster" << dd->getOutputFileBase() << " {\n";
    t << "    graph [ bgcolor=\"#eeeeff\", pencolor=\"black\", label=\"\" URL=\""
      << quoted(dd->getOutputFileBase() + ext) << "\"];\n";
    // Edges in dot join nodes, not clusters, so the directory needs a node of its own inside its
    // box. It also shows the name, which is why the cluster's label is empty.
    t << "    " << dd->getOutputFileBase() << " [shape=plaintext label=\"" << quoted(dd->shortName()) << "\"];\n";
    DirListIterator sdi(dd->subDirs());
    for (DirDef *sdir; (sdir = sdi.current()); ++sdi)
    {
      t << "    " << sdir->getOutputFileBase() << " [shape=box label=\"" << quoted(sdir->shortName()) << "\"";
      t << (sdir->subDirs().count() > 0 ? " color=\"red\"" : " color=\"black\"");
      t << " fillcolor=\"white\" style=\"filled\"";
      t << " URL=\"" << quoted(sdir->getOutputFileBase() + ext) << "\"";
      t << "];\n";
      dirsInGraph.append(sdir->getOutputFileBase(), sdir);
    }
    t << "  }\n";
  }
  else
  {
    t << "  " << dd->getOutputFileBase() << " [shape=box, label=\"" << quoted(dd->shortName())
      << "\", style=\"filled\", fillcolor=\"#eeeeff\", pencolor=\"black\", URL=\""
      << quoted(dd->getOutputFileBase() + ext) << "\"];\n";
  }
  // Closes the parent's box if one was opened; the used directories that follow are written
  // outside it.
  if (dd->parent()) t << "  }\n";

  // The used directories at the level of the directory or of an ancestor.
  QDictIterator<UsedDir> udi(*dd->usedDirs());
  for (UsedDir *udir; (udir = udi.current()); ++udi)
  {
    DirDef *usedDir = const_cast<DirDef *>(udir->dir());
    // Climbs from the directory towards the top until a level matches that of the used one. For
    // a/b/c using a/d, the first step compares parents a/b and a, the second finds a on both sides
    // and draws a/d. A use of a/d/e matches no level and gets no box. An ancestor of the directory
    // is passed over, as its box would enclose the directory.
    for (DirDef *dir = dd; dir; dir = dir->parent())
    {
      if (dir != usedDir && sameParent(dir, usedDir) && !usedDir->isParentOf(dd))
      {
        writeUsedDirNode(t, usedDir, ext);
        if (dirsInGraph.find(usedDir->getOutputFileBase()) == 0)
          dirsInGraph.append(usedDir->getOutputFileBase(), usedDir);
        break;
      }
    }
  }

  // The edges between the drawn directories; the dependencies the drawn
  // directory inherits from its own sub-directories are shown by those.
  SDict<DirDef>::Iterator di(dirsInGraph);
  for (DirDef *dir; (dir = di.current()); ++di)
  {
    QDictIterator<UsedDir> ui(*dir->usedDirs());
    for (UsedDir *udir; (udir = ui.current()); ++ui)
    {
      DirDef *usedDir = const_cast<DirDef *>(udir->dir());
      // A dependency on an own ancestor gets no edge. The lookup in dirsInGraph is needed because
      // dot makes up a bare node for any name an edge mentions without a declaration.
      if ((dir != dd || !udir->inherited()) && (usedDir != dd || !udir->inherited()) && !usedDir->isParentOf(dir) &&
          dirsInGraph.find(usedDir->getOutputFileBase()))
      {
        QCString relationName;
        // The name depends on the direction: directories 3 and 12 give dir_000003_000012, and the
        // opposite dependency gives dir_000012_000003.
        relationName.sprintf("dir_%06d_%06d", dir->dirCount(), usedDir->dirCount());
        // The same pair can turn up in the graphs of several directories, so the relation is
        // created at the first meeting alone.
        if (Lumenta::dirRelations.find(relationName) == 0)
          Lumenta::dirRelations.append(relationName, new DirRelation(relationName, dir, udir));
        // The number at the arrow head is the count of file pairs behind the dependency, and it
        // links to the page of that relation.
        int nrefs = udir->filePairs().count();
        t << "  " << dir->getOutputFileBase() << "->" << usedDir->getOutputFileBase();
        t << " [headlabel=\"" << nrefs << "\", labeldistance=1.5";
        t << " headhref=\"" << quoted(relationName + ext) << "\"];\n";
      }
    }
  }
  t << "}\n";
}

bool DotDirDeps::isTrivial() const { return m_dir->depGraphIsTrivial(); }

QCString DotDirDeps::writeGraph(FTextStream &out, GraphOutputFormat format, const char *path, const char *fileName,
                                const char *relPath, bool generateImageMap, int graphId) const
{
  QDir d(QString::fromUtf8(path));
  if (!d.exists())
  {
    err("Output dir %s does not exist!\n", path);
    outputFileFailed();
  }
  bool usePdfLatex = dotUsePdfLatex();
  QCString baseName = m_dir->getOutputFileBase() + "_dep";
  QCString mapName = escapeCharsInString(baseName, FALSE);
  QCString imgExt = options().DOT_IMAGE_FORMAT;
  QCString absPath = d.absPath().utf8();
  QCString absBaseName = absPath + "/" + baseName;
  QCString absDotName = absBaseName + ".dot";
  QCString absMapName = absBaseName + ".map";
  QCString absPdfName = absBaseName + ".pdf";
  QCString absEpsName = absBaseName + ".eps";
  QCString absImgName = absBaseName + "." + imgExt;

  QGString theGraph;
  {
    FTextStream md5stream(&theGraph);
    writeDotDirDepGraph(md5stream, m_dir);
  }
  // The string may hold no data at all, so null is replaced before the text is hashed and written.
  QCString text = theGraph.data() ? theGraph.data() : "";
  QCString md5 = md5Hex(text);
  QCString deliverable = format == BITMAP ? absImgName : usePdfLatex ? absPdfName : absEpsName;
  // An empty name stands for no map: one is needed just for a bitmap that was asked to have it.
  QCString map = format == BITMAP && generateImageMap ? absMapName : QCString();
  // The picture is made again if the signature check calls for it or if an expected file fails the
  // second check, so an unchanged graph with its files in place costs no run of dot.
  bool regenerate = checkMd5Signature(absBaseName, md5) || !checkDeliverables(deliverable, map);
  if (regenerate)
  {
    // Reported in the graph's own words; the run below then reports its
    // failure too.
    ReplaceFile f(ReplaceFile::silent);
    bool written = f.open(absDotName, "%s");
    if (written) removeGraphSourceAtStop(absDotName);
    if (written && !text.isEmpty()) f.file().writeBlock(text.data(), text.length());
    if (!written || !f.commit()) err("Cannot create file %s.dot for writing!\n", baseName.data());
    DotRunner *dotRun;
    if (format == BITMAP)
    {
      dotRun = new DotRunner(absDotName, absPath, TRUE, absImgName);
      dotRun->addJob(imgExt, absImgName);
      // The map is a second job of the same run, so picture and map come from one graph source and
      // their coordinates agree.
      if (generateImageMap) dotRun->addJob("cmapx", absMapName);
    }
    else
    {
      dotRun = new DotRunner(absDotName, absPath, FALSE);
      dotRun->addJob(usePdfLatex ? "pdf" : "ps", usePdfLatex ? absPdfName : absEpsName);
    }
    // The signature travels with the run, and both it and the jobs are set before the run is
    // queued. The picture may not exist yet when the code below goes on, hence the numbered
    // markers there.
    dotRun->setSignature(absBaseName, md5);
    DotManager::instance()->addRun(dotRun);
  }
  if (Lumenta::indexList) Lumenta::indexList->addImageFile(baseName + "." + imgExt);

  if (format == BITMAP && generateImageMap)
  {
    if (imgExt == "svg")
    {
      out << "<div class=\"center\">";
      // The order of the test matters: when a new picture is due, the old file must not be read
      // for its figure link. A marker is written then, and also when an existing picture yields no
      // link.
      if (regenerate || !writeSVGFigureLink(out, relPath, baseName, absImgName))
      {
        // Needed for a picture about to be made; one that is kept gets no new conversion.
        if (regenerate) DotManager::instance()->addSVGConversion(absImgName, relPath, FALSE, QCString(), TRUE, graphId);
        int mapId = DotManager::instance()->addSVGObject(fileName, baseName, absImgName, relPath);
        out << "<!-- SVG " << mapId << " -->\n";
      }
      out << "</div>\n";
    }
    else
    {
      // The image tag can be written at once, since it needs just names. The map's contents come
      // from a file dot has yet to write, so they may be left to a marker; mapName ties the two
      // together.
      out << "<div class=\"center\"><img src=\"" << relPath << baseName << "." << imgExt << "\" border=\"0\" usemap=\"#"
          << mapName << "\" alt=\"" << convertToXML(m_dir->displayName()) << "\"/></div>\n";
      if (regenerate || !insertMapFile(out, absMapName, relPath, mapName))
      {
        int mapId = DotManager::instance()->addMap(fileName, absMapName, relPath, TRUE, QCString(), mapName);
        out << "<!-- MAP " << mapId << " -->\n";
      }
    }
  }
  else if (format == EPS)
  {
    // Same scheme for LaTeX: the figure is written directly from a kept picture, or else a marker
    // is left, here as a LaTeX comment line.
    if (regenerate || !writeVecGfxFigure(out, baseName, absBaseName))
    {
      int figId = DotManager::instance()->addFigure(fileName, baseName, absBaseName, FALSE);
      out << "\n% FIG " << figId << "\n";
    }
  }
  // No run was queued for this graph, so its source file is dealt with here.
  if (!regenerate) removeDotGraph(absDotName);
  // The caller gets the bare name, without directory or extension.
  return baseName;
}
