// The include and included-by graphs of a file.
#include "graph/dot.h"

#include "qdict.h"
#include "base/ftextstream.h"
#include "config/options.h"
#include "model/filedef.h"
#include "util/util.h"

// Runs on from one graph to the next until resetNodeNumbers is called; the constructor does not
// reset it.
int DotInclDepGraph::m_curNodeNumber = 0;

namespace
{

} // namespace

void DotInclDepGraph::resetNodeNumbers() { m_curNodeNumber = 0; }

DotInclDepGraph::DotInclDepGraph(FileDef *fd, bool inverse) : m_startNode(0), m_usedNodes(0), m_inverse(inverse)
{
  m_diskName = fd->getFileBase();
  // The page of the file, as for the other nodes: the XML output exports
  // the root's link, and the bare disk name names no page.
  QCString tmp_url = fd->getReference() + "$" + fd->getOutputFileBase();
  m_startNode = new DotNode(m_curNodeNumber++, fd->docName(), "", tmp_url.data(), TRUE);
  m_startNode->setDistance(0);
  m_usedNodes = new QDict<DotNode>(1009);
  // Keyed by absolute path before the walk starts, so an include cycle that leads back to this
  // file finds its box.
  m_usedNodes->insert(fd->absFilePath(), m_startNode);
  buildGraph(m_startNode, fd, 1);

  int maxNodes = options().DOT_GRAPH_MAX_NODES;
  QList<DotNode> openNodeQueue;
  openNodeQueue.append(m_startNode);
  determineVisibleNodes(openNodeQueue, maxNodes);
  // The first walk may leave nodes in the queue. Truncation is worked out second because it
  // depends on which nodes became visible.
  openNodeQueue.clear();
  openNodeQueue.append(m_startNode);
  determineTruncatedNodes(openNodeQueue, FALSE);
}

DotInclDepGraph::~DotInclDepGraph()
{
  // Every node hangs below the start node, so the walk from there reaches them all; the dictionary
  // does not own them.
  deleteNodes(m_startNode);
  delete m_usedNodes;
}

// Depth first. A node is entered in the dictionary before its own includes are followed, so when
// a.h and b.h include each other, the second visit to a.h only adds an edge and stops.
void DotInclDepGraph::buildGraph(DotNode *n, FileDef *fd, int distance)
{
  QList<IncludeInfo> *includeFiles = m_inverse ? fd->includedByFileList() : fd->includeFileList();
  if (includeFiles == 0) return;
  QListIterator<IncludeInfo> ili(*includeFiles);
  for (IncludeInfo *ii; (ii = ili.current()); ++ili)
  {
    FileDef *bfd = ii->fileDef;
    QCString in = ii->includeName;
    // An include that was not resolved to a file counts as documented, so it is kept even with
    // HIDE_UNDOC_RELATIONS. It is keyed by its include name, and all files that include that name
    // share one box.
    bool doc = TRUE, src = FALSE;
    if (bfd)
    {
      in = bfd->absFilePath();
      doc = bfd->isLinkable() && !bfd->isHidden();
      src = bfd->generateSourceFile();
    }
    if (!doc && !src && options().HIDE_UNDOC_RELATIONS) continue;
    QCString url;
    if (bfd) url = bfd->getOutputFileBase();
    if (bfd && !doc && src) url = bfd->getSourceFileBase();
    DotNode *bn = m_usedNodes->find(in);
    if (bn)
    {
      n->addChild(bn, 0, 0, 0);
      bn->addParent(n);
      bn->setDistance(distance);
      continue;
    }
    QCString tmp_url;
    QCString tooltip;
    if (bfd)
    {
      if (doc || src) tmp_url = bfd->getReference() + "$" + url;
      tooltip = bfd->briefDescriptionAsTooltip();
    }
    bn = new DotNode(m_curNodeNumber++, ii->includeName, tooltip, tmp_url, FALSE);
    n->addChild(bn, 0, 0, 0);
    bn->addParent(n);
    m_usedNodes->insert(in, bn);
    bn->setDistance(distance);
    if (bfd) buildGraph(bn, bfd, distance + 1);
  }
}

void DotInclDepGraph::determineVisibleNodes(QList<DotNode> &queue, int &maxNodes)
{
  markVisibleBreadthFirst(queue, maxNodes, options().MAX_DOT_GRAPH_DEPTH);
}

bool DotInclDepGraph::isTrivial() const { return m_startNode->children() == 0; }

bool DotInclDepGraph::isTooBig() const
{
  // Counts direct children only: with a limit of 50, 50 direct includes are too many and 49 are
  // not, however deep the graph goes.
  int numNodes = m_startNode->children() ? (int)m_startNode->children()->count() : 0;
  return numNodes >= options().DOT_GRAPH_MAX_NODES;
}

QCString DotInclDepGraph::diskName() const { return m_diskName + (m_inverse ? "_dep_incl" : "_incl"); }

QCString DotInclDepGraph::writeGraph(FTextStream &t, GraphOutputFormat format, const char *path, const char *fileName,
                                     const char *relPath, bool generateImageMap, int graphId) const
{
  DotGraphKind kind;
  kind.base = convertNameToFile(diskName());
  kind.mapLabel = escapeCharsInString(m_startNode->label(), FALSE);
  // Both graphs of a file start from the same label; the suffix keeps their map names apart on one
  // page.
  if (m_inverse) kind.mapLabel += "dep";
  kind.type = DotNode::Dependency;
  kind.lrRank = FALSE;
  kind.renderParents = FALSE;
  kind.backArrows = m_inverse;
  return writeDotGraph(m_startNode, kind, t, format, path, fileName, relPath, generateImageMap, graphId);
}

void DotInclDepGraph::writeXML(FTextStream &t) const
{
  QDictIterator<DotNode> dni(*m_usedNodes);
  for (DotNode *node; (node = dni.current()); ++dni) node->writeXML(t, FALSE);
}
