// The call and caller graphs of a function.
#include "graph/dot.h"

#include "qdict.h"
#include "base/ftextstream.h"
#include "config/options.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/resolve.h"
#include "util/util.h"

// Follows the references of one member, or its referrers when m_inverse is set, and makes one node
// per distinct member key. The constructor does the whole job in a fixed order: root node,
// recursive buildGraph, then the visibility and truncation marks on the finished graph. The
// methods that query or write the graph just read that result. m_usedNodes finds a node by key
// during the walk, while m_startNode is the root from which the graph is written and deleted. Node
// numbers come from a static counter, so they run on from one graph to the next until
// resetNodeNumbers.
int DotCallGraph::m_curNodeNumber = 0;

namespace
{

// The "#" stays even without an anchor, so the key is also the node's URL.
QCString memberKey(MemberDef *md) { return md->getReference() + "$" + md->getOutputFileBase() + "#" + md->anchor(); }

// A member that no page documents (a private one the configuration hides, an
// undocumented one) is drawn without a link: its anchor exists nowhere.
QCString memberUrl(MemberDef *md, const QCString &key) { return md->isLinkable() ? key : QCString(); }

} // namespace

void DotCallGraph::resetNodeNumbers() { m_curNodeNumber = 0; }

QCString DotCallGraph::nodeLabel(MemberDef *md, bool isRoot) const
{
  QCString name = md->qualifiedName();
  // With HIDE_SCOPE_NAMES the scope is dropped for the root and for members of the root's own
  // scope. Others keep theirs, so a foreign member of the same name can still be told apart.
  if (options().HIDE_SCOPE_NAMES && (isRoot || md->getOuterScope() == m_scope)) name = md->name();
  return linkToText(md->getLanguage(), name, FALSE);
}

DotCallGraph::DotCallGraph(MemberDef *md, bool inverse) : m_startNode(0), m_usedNodes(0), m_inverse(inverse)
{
  m_diskName = md->getOutputFileBase() + "_" + md->anchor();
  // Must be set before buildGraph, since nodeLabel compares the scope of each member it meets with
  // this one.
  m_scope = md->getOuterScope();
  QCString key = memberKey(md);
  m_startNode = new DotNode(m_curNodeNumber++, nodeLabel(md, TRUE), "", memberUrl(md, key), TRUE);
  m_startNode->setDistance(0);
  m_usedNodes = new QDict<DotNode>(1009);
  // The root is registered before the walk, so a function that calls itself gets an edge back to
  // this node and not a second node.
  m_usedNodes->insert(key, m_startNode);
  buildGraph(m_startNode, md, 1);

  int maxNodes = options().DOT_GRAPH_MAX_NODES;
  QList<DotNode> openNodeQueue;
  openNodeQueue.append(m_startNode);
  determineVisibleNodes(openNodeQueue, maxNodes);
  // Refilled with the root alone, so the second walk starts there whatever the first one left in
  // the queue.
  openNodeQueue.clear();
  openNodeQueue.append(m_startNode);
  determineTruncatedNodes(openNodeQueue, FALSE);
}

DotCallGraph::~DotCallGraph()
{
  deleteNodes(m_startNode);
  delete m_usedNodes;
}

void DotCallGraph::buildGraph(DotNode *n, MemberDef *md, int distance)
{
  MemberSDict *refs = m_inverse ? md->getReferencedByMembers() : md->getReferencesMembers();
  if (refs == 0) return;
  MemberSDict::Iterator mri(*refs);
  for (MemberDef *rmd; (rmd = mri.current()); ++mri)
  {
    if (!rmd->showInCallGraph()) continue;
    QCString key = memberKey(rmd);
    DotNode *bn = m_usedNodes->find(key);
    // A member met before gets just another edge. Its own references are not walked again, which
    // is what ends the recursion on a cycle.
    if (bn)
    {
      n->addChild(bn, 0, 0, 0);
      bn->addParent(n);
      bn->setDistance(distance);
      continue;
    }
    bn = new DotNode(m_curNodeNumber++, nodeLabel(rmd, FALSE), rmd->briefDescriptionAsTooltip(), memberUrl(rmd, key),
                     FALSE);
    n->addChild(bn, 0, 0, 0);
    bn->addParent(n);
    bn->setDistance(distance);
    // Has to precede the recursive call: if f calls g and g calls f, the inner walk must find both
    // nodes here.
    m_usedNodes->insert(key, bn);
    buildGraph(bn, rmd, distance + 1);
  }
}

void DotCallGraph::determineVisibleNodes(QList<DotNode> &queue, int &maxNodes)
{
  markVisibleBreadthFirst(queue, maxNodes, options().MAX_DOT_GRAPH_DEPTH);
}

bool DotCallGraph::isTrivial() const { return m_startNode->children() == 0; }

bool DotCallGraph::isTooBig() const
{
  // Counts the direct neighbours, not the whole graph or the root: with a limit of 50, 49 children
  // still pass and 50 are too many.
  int numNodes = m_startNode->children() ? (int)m_startNode->children()->count() : 0;
  return numNodes >= options().DOT_GRAPH_MAX_NODES;
}

QCString DotCallGraph::diskName() const { return m_diskName + (m_inverse ? "_icgraph" : "_cgraph"); }

QCString DotCallGraph::writeGraph(FTextStream &t, GraphOutputFormat format, const char *path, const char *fileName,
                                  const char *relPath, bool generateImageMap, int graphId) const
{
  DotGraphKind kind;
  kind.base = diskName();
  kind.mapLabel = kind.base;
  kind.type = DotNode::CallGraph;
  kind.lrRank = TRUE;
  kind.renderParents = FALSE;
  // Callers are stored as children of the member they call, against the direction of the call, so
  // the inverse graph asks for reversed arrows.
  kind.backArrows = m_inverse;
  return writeDotGraph(m_startNode, kind, t, format, path, fileName, relPath, generateImageMap, graphId);
}
