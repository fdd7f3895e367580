// The collaboration graph of a group: its parents and sub-groups, and the
// other groups that share its members, classes, namespaces, files, pages
// and directories.
#include "graph/dot.h"

#include "qdir.h"
#include "qgstring.h"
#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/indexintf.h"
#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberlist.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "util/md5.h"
#include "util/util.h"

namespace
{

// Indexed by EdgeType in Edge::write: order and length have to follow that enum, so a new kind of
// edge needs a colour here at the matching place.
const char *const linkTypeColor[] = {"darkorchid3", "orange", "blueviolet",  "darkgreen",
                                     "firebrick4",  "grey75", "midnightblue"};

// The page of a definition, its anchor after "#" when it has one, or always
// when `alwaysAnchor` (a member's "#" stays even without one).
QCString pageUrl(Definition *d, bool alwaysAnchor)
{
  QCString url = d->getReference() + "$" + d->getOutputFileBase() + Lumenta::htmlFileExtension;
  if (alwaysAnchor || !d->anchor().isEmpty()) url += "#" + d->anchor();
  return url;
}

} // namespace

DotGroupCollaboration::DotGroupCollaboration(GroupDef *gd) : m_rootNode(0), m_curNodeId(0), m_usedNodes(0)
{
  m_usedNodes = new QDict<DotNode>(1009);
  QCString tmp_url = gd->getReference() + "$" + gd->getOutputFileBase();
  m_rootNode = new DotNode(m_curNodeId++, gd->groupTitle(), "", tmp_url, TRUE);
  m_rootNode->markAsVisible();
  // Entered before buildGraph runs, so that addCollaborationMember can recognise this group among
  // those of a member and leave it out.
  m_usedNodes->insert(gd->name(), m_rootNode);
  m_edges.setAutoDelete(TRUE);
  m_diskName = gd->getOutputFileBase();
  buildGraph(gd);
}

DotGroupCollaboration::~DotGroupCollaboration()
{
  // The group nodes are not linked to each other: each is deleted on its own.
  QDictIterator<DotNode> it(*m_usedNodes);
  for (DotNode *n; (n = it.current()); ++it) delete n;
  // The dictionary now holds dead pointers but, without auto-delete, does not touch them. m_edges
  // is destroyed after this body, so an Edge must not use its nodes while it is being destroyed.
  delete m_usedNodes;
}

// Finds the box by group name or makes it on first use, so a group that is a sub-group and also
// shares members has one box with several edges.
DotNode *DotGroupCollaboration::groupNode(GroupDef *gd)
{
  DotNode *n = m_usedNodes->find(gd->name());
  if (n) return n;
  QCString tmp_url = gd->getReference() + "$" + gd->getOutputFileBase();
  n = new DotNode(m_curNodeId++, gd->groupTitle(), gd->briefDescriptionAsTooltip(), tmp_url);
  n->markAsVisible();
  m_usedNodes->insert(gd->name(), n);
  return n;
}

// Adds the hierarchy first, then the shared contents kind by kind. Boxes are numbered as they are
// first met, so this order shows up in the dot text and its signature; changing it makes the
// graphs be redrawn.
void DotGroupCollaboration::buildGraph(GroupDef *gd)
{
  if (gd->partOfGroups())
  {
    GroupListIterator gli(*gd->partOfGroups());
    // A hierarchy edge starts at the upper group: here the parent, for the sub-groups this group
    // itself. Edge::write relies on that for its arrow. The empty label adds no link.
    for (GroupDef *d; (d = gli.current()); ++gli) addEdge(groupNode(d), m_rootNode, thierarchy, QCString(), QCString());
  }
  if (gd->getSubGroups() && gd->getSubGroups()->count())
  {
    GroupListIterator gli(*gd->getSubGroups());
    for (GroupDef *d; (d = gli.current()); ++gli) addEdge(m_rootNode, groupNode(d), thierarchy, QCString(), QCString());
  }
  addMemberList(gd->getAllMemberList());
  if (gd->getClasses() && gd->getClasses()->count())
  {
    ClassSDict::Iterator it(*gd->getClasses());
    for (ClassDef *cd; (cd = it.current()); ++it) addCollaborationMember(cd, pageUrl(cd, FALSE), tclass);
  }
  if (gd->getNamespaces() && gd->getNamespaces()->count())
  {
    NamespaceSDict::Iterator it(*gd->getNamespaces());
    for (NamespaceDef *nd; (nd = it.current()); ++it)
      addCollaborationMember(nd, nd->getReference() + "$" + nd->getOutputFileBase() + Lumenta::htmlFileExtension,
                             tnamespace);
  }
  if (gd->getFiles() && gd->getFiles()->count())
  {
    FileListIterator it(*gd->getFiles());
    for (FileDef *fd; (fd = it.current()); ++it)
      addCollaborationMember(fd, fd->getReference() + "$" + fd->getOutputFileBase() + Lumenta::htmlFileExtension,
                             tfile);
  }
  if (gd->getPages() && gd->getPages()->count())
  {
    PageSDict::Iterator it(*gd->getPages());
    for (PageDef *pd; (pd = it.current()); ++it)
      addCollaborationMember(pd, pd->getReference() + "$" + pd->getOutputFileBase() + Lumenta::htmlFileExtension,
                             tpages);
  }
  if (gd->getDirs() && gd->getDirs()->count())
  {
    DirListIterator it(*gd->getDirs());
    for (DirDef *dd; (dd = it.current()); ++it)
      addCollaborationMember(dd, dd->getReference() + "$" + dd->getOutputFileBase() + Lumenta::htmlFileExtension, tdir);
  }
}

void DotGroupCollaboration::addMemberList(MemberList *ml)
{
  if (ml == 0 || ml->count() == 0) return;
  MemberListIterator it(*ml);
  for (MemberDef *md; (md = it.current()); ++it) addCollaborationMember(md, pageUrl(md, TRUE), tmember);
}

// Keeps one edge per start, end and type and collects the labels on it. Three classes and one file
// shared with the same group give two edges, one with three links and one with a single link. The
// direction counts, and the search is linear.
DotGroupCollaboration::Edge *DotGroupCollaboration::addEdge(DotNode *start, DotNode *end, EdgeType type,
                                                            const QCString &label, const QCString &url)
{
  Edge *e = 0;
  QListIterator<Edge> it(m_edges);
  for (Edge *c; (c = it.current()); ++it)
  {
    if (c->pNStart == start && c->pNEnd == end && c->eType == type)
    {
      e = c;
      break;
    }
  }
  if (e == 0)
  {
    e = new Edge(start, end, type);
    m_edges.append(e);
  }
  if (!label.isEmpty()) e->links.append(new Link(label, url));
  return e;
}

// Joins this group to every other group the definition belongs to. A class in this group and in H
// adds its qualified name to the edge to H; a class only in this group adds nothing.
void DotGroupCollaboration::addCollaborationMember(Definition *def, const QCString &url, EdgeType type)
{
  if (def->partOfGroups() == 0) return;
  GroupListIterator gli(*def->partOfGroups());
  for (GroupDef *d; (d = gli.current()); ++gli)
  {
    DotNode *n = m_usedNodes->find(d->name());
    // A null n means a group not met yet; it passes this test and gets its box from groupNode.
    if (n == m_rootNode) continue;
    addEdge(m_rootNode, n ? n : groupNode(d), type, def->qualifiedName(), url);
  }
}

// The dictionary holds this group from the constructor on, so only a second entry means there is
// something to draw.
bool DotGroupCollaboration::isTrivial() const { return m_usedNodes->count() < 2; }

void DotGroupCollaboration::writeGraphHeader(FTextStream &t, const QCString &title) const
{
  t << "digraph ";
  if (title.isEmpty())
    t << "\"Dot Graph\"";
  else
    t << "\"" << escapeDotString(convertToXML(title)) << "\"";
  t << "\n{\n";
  if (options().DOT_TRANSPARENT) t << "  bgcolor=\"transparent\";\n";
  QCString fontName = getDotFontName();
  int fontSize = getDotFontSize();
  t << "  edge [fontname=\"" << fontName << "\",fontsize=\"" << fontSize << "\",labelfontname=\"" << fontName
    << "\",labelfontsize=\"" << fontSize << "\"];\n";
  t << "  node [fontname=\"" << fontName << "\",fontsize=\"" << fontSize << "\",shape=record];\n";
  t << "  rankdir=LR;\n";
}

void DotGroupCollaboration::Edge::write(FTextStream &t) const
{
  // Keeps the label of a busy edge short: with 12 links the first ten names are written, then a
  // line of dots.
  const int maxLabels = 10;
  t << "  Node" << pNStart->number() << "->Node" << pNEnd->number() << " [shape=plaintext";
  if (links.count() > 0)
  {
    t << ", label=\"";
    int count = 0;
    QListIterator<Link> it(links);
    for (Link *l; (l = it.current()) && count < maxLabels; ++it, ++count)
    {
      // Puts a backslash and an n into the dot text, which dot shows as a line break inside the
      // label.
      if (count > 0) t << "\\n";
      t << convertLabel(l->label);
    }
    if (count == maxLabels) t << "\\n...";
    t << "\"";
  }
  t << ", color=\"" << linkTypeColor[eType] << "\", ";
  // The back direction puts the arrowhead at the start node, so it points to the upper group.
  // Shared contents have no direction and get a dashed line without arrowheads.
  if (eType == thierarchy)
    t << "dir=\"back\", style=\"solid\"";
  else
    t << "dir=\"none\", style=\"dashed\"";
  t << "];\n";
}

QCString DotGroupCollaboration::dotText(GraphOutputFormat format) const
{
  QGString theGraph;
  {
    FTextStream md5stream(&theGraph);
    writeGraphHeader(md5stream, m_rootNode->label());
    QDictIterator<DotNode> dni(*m_usedNodes);
    // The text can be asked for once per output format. Flags left from an earlier call would make
    // boxes drop out of the later text.
    for (DotNode *n; (n = dni.current()); ++dni) n->clearWriteFlag();
    for (dni.toFirst(); dni.current(); ++dni)
      dni.current()->write(md5stream, DotNode::Inheritance, format, TRUE, FALSE, FALSE, FALSE);
    QListIterator<Edge> eli(m_edges);
    // The nodes are not linked to each other, so their own output holds no connections and the
    // edges have to be written here.
    for (Edge *e; (e = eli.current()); ++eli) e->write(md5stream);
    writeGraphFooter(md5stream);
  }
  resetReNumbering();
  return theGraph.data() ? QCString(theGraph.data()) : QCString();
}

// Compares the signature of the dot text with the stored one, queues a dot run if needed, then
// writes the finished figure or a marker for it to t. Returns the base name, also when the dot
// file could not be written.
QCString DotGroupCollaboration::writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                                           const char *fileName, const char *relPath, bool writeImageMap,
                                           int graphId) const
{
  QDir d(QString::fromUtf8(path));
  if (!d.exists())
  {
    err("Output dir %s does not exist!\n", path);
    outputFileFailed();
  }
  bool usePdfLatex = dotUsePdfLatex();
  QCString text = dotText(format);
  QCString md5 = md5Hex(text);

  QCString imgExt = options().DOT_IMAGE_FORMAT;
  QCString baseName = m_diskName;
  QCString imgName = baseName + "." + imgExt;
  QCString absPath = d.absPath().utf8();
  QCString absBaseName = absPath + "/" + baseName;
  QCString absDotName = absBaseName + ".dot";
  QCString absImgName = absBaseName + "." + imgExt;
  QCString absMapName = absBaseName + ".map";
  QCString absPdfName = absBaseName + ".pdf";
  QCString absEpsName = absBaseName + ".eps";
  // What has to exist depends on the format: image and map for BITMAP, one PDF or EPS file
  // otherwise.
  bool regenerate = checkMd5Signature(absBaseName, md5) ||
                    (format == BITMAP ? !checkDeliverables(absImgName, absMapName)
                                      : !checkDeliverables(usePdfLatex ? absPdfName : absEpsName));
  if (regenerate)
  {
    // A dot text that cannot be written is reported and not drawn.
    ReplaceFile f(err);
    if (f.open(absDotName, "Could not open file %s for writing\n"))
    {
      removeGraphSourceAtStop(absDotName);
      if (!text.isEmpty()) f.file().writeBlock(text.data(), text.length());
      if (f.commit())
      {
        DotRunner *dotRun = new DotRunner(absDotName, absPath, FALSE);
        if (format == BITMAP)
        {
          dotRun->addJob(imgExt, absImgName);
          if (writeImageMap) dotRun->addJob("cmapx", absMapName);
        }
        else
        {
          dotRun->addJob(usePdfLatex ? "pdf" : "ps", usePdfLatex ? absPdfName : absEpsName);
        }
        dotRun->setSignature(absBaseName, md5);
        DotManager::instance()->addRun(dotRun);
      }
    }
  }
  if (Lumenta::indexList) Lumenta::indexList->addImageFile(imgName);

  if (format == BITMAP && writeImageMap)
  {
    // Used in the img tag and again as the name of the map; the two have to agree for the areas to
    // work.
    QCString mapLabel = escapeCharsInString(baseName, FALSE);
    t << "<center><table><tr><td>";
    if (imgExt == "svg")
    {
      t << "<div class=\"center\">";
      // The order of the test matters: when a redraw is due, an image left from before is not
      // inserted.
      if (regenerate || !writeSVGFigureLink(t, relPath, baseName, absImgName))
      {
        if (regenerate) DotManager::instance()->addSVGConversion(absImgName, relPath, FALSE, QCString(), TRUE, graphId);
        int mapId = DotManager::instance()->addSVGObject(fileName, baseName, absImgName, relPath);
        t << "<!-- SVG " << mapId << " -->\n";
      }
      t << "</div>\n";
    }
    else
    {
      t << "<img src=\"" << relPath << imgName << "\" border=\"0\" alt=\"\" usemap=\"#" << mapLabel << "\"/>\n";
      if (regenerate || !insertMapFile(t, absMapName, relPath, mapLabel))
      {
        int mapId = DotManager::instance()->addMap(fileName, absMapName, relPath, FALSE, QCString(), mapLabel);
        t << "<!-- MAP " << mapId << " -->\n";
      }
    }
    t << "</td></tr></table></center>\n";
  }
  else if (format == EPS)
  {
    if (regenerate || !writeVecGfxFigure(t, baseName, absBaseName))
    {
      int figId = DotManager::instance()->addFigure(fileName, baseName, absBaseName, FALSE);
      // The marker is a LaTeX comment on a line of its own, so the percent sign hides no other
      // text.
      t << "\n% FIG " << figId << "\n";
    }
  }
  // Not done after a redraw was decided, since the queued run still has to read the dot file.
  if (!regenerate) removeDotGraph(absDotName);
  return baseName;
}
