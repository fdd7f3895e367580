// The inheritance and collaboration graphs of a class.
#include "graph/dot.h"

#include <algorithm>
#include <vector>

#include "qdict.h"
#include "base/ftextstream.h"
#include "config/options.h"
#include "model/classdef.h"
#include "model/resolve.h"
#include "util/util.h"

// Builds the graph by mutual recursion: buildGraph lists the relations of a class, and addClass
// turns each into an edge and, for a name not met before, into a node whose relations are walked
// next. An inheritance graph makes this walk twice, towards the bases and towards the derived
// classes, while a collaboration graph makes it once, towards bases and used classes. Both walks
// share m_usedNodes, so a name reached twice is one node. The constructor then marks what fits the
// configured limits and picks the orientation, which writeGraph passes on.
int DotClassGraph::m_curNodeNumber = 0;

namespace
{

// Empty for a class that is hidden or not linkable. Unlike a member's URL, this one carries a "#"
// just when there is an anchor.
QCString classUrl(ClassDef *cd)
{
  if (!cd->isLinkable() || cd->isHidden()) return QCString();
  QCString url = cd->getReference() + "$" + cd->getOutputFileBase();
  if (!cd->anchor().isEmpty()) url += "#" + cd->anchor();
  return url;
}

// The names through which a class reaches a used class: ten at most, one a
// line, and a last line "..." once ten were taken.
QCString usageLabel(QDict<void> *accessors)
{
  QCString label;
  if (accessors == 0) return label;
  QDictIterator<void> it(*accessors);
  int count = 0;
  for (; it.current() && count < 10; ++it, ++count)
  {
    if (count > 0) label += '\n';
    label += it.currentKey();
  }
  if (count == 10) label += "\n...";
  return label;
}

// Adds the width of `n`'s label to its level in `widths`.
void accountWidth(std::vector<int> &widths, DotNode *n)
{
  // The root, at distance 0, belongs to no level. Level d is kept at index d - 1: a label of 12
  // characters at distance 2 adds 12 to widths[1].
  int d = n->distance();
  if (d <= 0) return;
  if ((int)widths.size() < d) widths.resize((size_t)d, 0);
  widths[(size_t)d - 1] += (int)n->label().length();
}

} // namespace

void DotClassGraph::resetNodeNumbers() { m_curNodeNumber = 0; }

DotClassGraph::DotClassGraph(ClassDef *cd, DotNode::GraphType t)
    : m_startNode(0), m_usedNodes(0), m_graphType(t), m_lrRank(FALSE)
{
  QCString className = cd->displayName();
  m_startNode = new DotNode(m_curNodeNumber++, className, cd->briefDescriptionAsTooltip(), classUrl(cd), TRUE, cd);
  m_startNode->setDistance(0);
  m_usedNodes = new QDict<DotNode>(1009);
  m_usedNodes->insert(className, m_startNode);

  buildGraph(cd, m_startNode, TRUE, 1);
  if (t == DotNode::Inheritance) buildGraph(cd, m_startNode, FALSE, 1);

  m_lrRank = determineVisibleNodes(m_startNode, options().DOT_GRAPH_MAX_NODES, t == DotNode::Inheritance);
  QList<DotNode> openNodeQueue;
  openNodeQueue.append(m_startNode);
  determineTruncatedNodes(openNodeQueue, t == DotNode::Inheritance);

  m_diskName = cd->getFileBase();
}

DotClassGraph::~DotClassGraph()
{
  deleteNodes(m_startNode);
  delete m_usedNodes;
}

// Links `cd` to `n` and, if its name is new to the graph, carries on with its own relations one
// level further out. `base` fixes the side: TRUE hangs the class below `n` as a child, FALSE puts
// it above as a parent, and the recursion keeps that direction.
void DotClassGraph::addClass(ClassDef *cd, DotNode *n, int prot, const char *label, const char *usedName,
                             const char *templSpec, bool base, int distance)
{
  // Leaving out a class also cuts the path through it: if A derives from B and B from C, dropping
  // B keeps C out unless another path leads there.
  if (options().HIDE_UNDOC_CLASSES && !cd->isLinkable()) return;

  int edgeStyle = (label || prot == EdgeInfo::Orange) ? EdgeInfo::Dashed : EdgeInfo::Solid;
  // This name, not the ClassDef, identifies the node. One template reached with two different
  // argument lists therefore gives two nodes.
  QCString className;
  if (usedName)
    className = usedName;
  else if (templSpec)
    className = insertTemplateSpecifierInScope(cd->name(), templSpec);
  else
    className = cd->displayName();

  DotNode *bn = m_usedNodes->find(className);
  bool isNew = bn == 0;
  if (isNew)
  {
    QCString displayName = className;
    // Shortens the label alone. The key stays className, so A::X and B::X remain two nodes
    // although both read X.
    if (options().HIDE_SCOPE_NAMES) displayName = stripScope(displayName);
    bn = new DotNode(m_curNodeNumber++, displayName, cd->briefDescriptionAsTooltip(), classUrl(cd), FALSE, cd);
  }
  if (base)
  {
    n->addChild(bn, prot, edgeStyle, label);
    bn->addParent(n);
  }
  else
  {
    bn->addChild(n, prot, edgeStyle, label);
    n->addParent(bn);
  }
  bn->setDistance(distance);
  if (!isNew) return;
  // Registered before its relations are walked, so that classes using each other find the existing
  // node and the recursion ends.
  m_usedNodes->insert(className, bn);
  buildGraph(cd, bn, base, distance + 1);
}

void DotClassGraph::buildGraph(ClassDef *cd, DotNode *n, bool base, int distance)
{
  BaseClassList *bcl = base ? cd->baseClasses() : cd->subClasses();
  if (bcl)
  {
    BaseClassListIterator bcli(*bcl);
    for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
    {
      // Empty strings are turned into null because addClass tests the pointers: an empty but
      // non-null usedName would be taken as the name of the class.
      addClass(bcd->classDef, n, bcd->prot, 0, bcd->usedName.isEmpty() ? 0 : bcd->usedName.data(),
               bcd->templSpecifiers.isEmpty() ? 0 : bcd->templSpecifiers.data(), base, distance);
    }
  }
  if (m_graphType == DotNode::Collaboration && cd->usedImplementationClasses())
  {
    UsesClassDictIterator ucdi(*cd->usedImplementationClasses());
    for (UsesClassDef *ucd; (ucd = ucdi.current()); ++ucdi)
    {
      // Kept in a local variable because addClass receives a pointer into its buffer. Without
      // accessor names the label goes in as null, and the edge is drawn solid.
      QCString label = usageLabel(ucd->accessors);
      addClass(ucd->classDef, n, EdgeInfo::Purple, label.isEmpty() ? 0 : label.data(), 0,
               ucd->templSpecifiers.isEmpty() ? 0 : ucd->templSpecifiers.data(), base, distance);
    }
  }
  if (!options().TEMPLATE_RELATIONS) return;
  if (base)
  {
    ClassDef *master = cd->templateMaster();
    if (master == 0 || master->getTemplateInstances() == 0) return;
    QDictIterator<ClassDef> cli(*master->getTemplateInstances());
    for (ClassDef *templInstance; (templInstance = cli.current()); ++cli)
    {
      // The master's instances are searched for `cd` itself, because the key it is filed under
      // serves as the label of the edge.
      if (templInstance == cd) addClass(master, n, EdgeInfo::Orange, cli.currentKey(), 0, 0, TRUE, distance);
    }
  }
  else if (cd->getTemplateInstances())
  {
    QDictIterator<ClassDef> cli(*cd->getTemplateInstances());
    for (ClassDef *templInstance; (templInstance = cli.current()); ++cli)
      addClass(templInstance, n, EdgeInfo::Orange, cli.currentKey(), 0, 0, FALSE, distance);
  }
}

// Marks nodes visible breadth first, so the nearest ones use up the budget before farther ones.
// Children and parents have a queue each and take turns, which keeps a class with many bases from
// crowding out its derived classes. Returns whether the graph should run from left to right.
bool DotClassGraph::determineVisibleNodes(DotNode *rootNode, int maxNodes, bool includeParents)
{
  QList<DotNode> childQueue;
  QList<DotNode> parentQueue;
  std::vector<int> childTreeWidth;
  std::vector<int> parentTreeWidth;
  childQueue.append(rootNode);
  if (includeParents) parentQueue.append(rootNode);
  // The root sits in both queues and the child half has already made it visible. This flag lets
  // the parent half take it once more, as its parents would otherwise never be queued. The root
  // thus costs two of maxNodes.
  bool firstNode = TRUE;
  int maxDistance = options().MAX_DOT_GRAPH_DEPTH;
  while ((childQueue.count() > 0 || parentQueue.count() > 0) && maxNodes > 0)
  {
    if (childQueue.count() > 0)
    {
      DotNode *n = childQueue.take(0);
      if (!n->isVisible() && n->distance() <= maxDistance)
      {
        accountWidth(childTreeWidth, n);
        n->markAsVisible();
        maxNodes--;
        // Neighbours are queued just for a node marked here, so a path stops at the depth limit
        // and at nodes already visible.
        if (n->children())
        {
          QListIterator<DotNode> dnli(*n->children());
          for (DotNode *dn; (dn = dnli.current()); ++dnli) childQueue.append(dn);
        }
      }
    }
    if (includeParents && parentQueue.count() > 0)
    {
      DotNode *n = parentQueue.take(0);
      if ((!n->isVisible() || firstNode) && n->distance() <= maxDistance)
      {
        firstNode = FALSE;
        accountWidth(parentTreeWidth, n);
        n->markAsVisible();
        maxNodes--;
        if (n->parents())
        {
          QListIterator<DotNode> dnli(*n->parents());
          for (DotNode *dn; (dn = dnli.current()); ++dnli) parentQueue.append(dn);
        }
      }
    }
  }
  if (options().UML_LOOK) return FALSE;
  int maxHeight = (int)std::max(childTreeWidth.size(), parentTreeWidth.size());
  int maxWidth = 0;
  for (int w : childTreeWidth) maxWidth = std::max(maxWidth, w);
  for (int w : parentTreeWidth) maxWidth = std::max(maxWidth, w);
  // A wide and shallow graph is turned on its side. Three bases with labels of 30 characters make
  // one level of width 90, above 80, and a height of 1, below 12, so the result is TRUE.
  return maxWidth > 80 && maxHeight < 12;
}

bool DotClassGraph::isTrivial() const
{
  if (m_graphType == DotNode::Inheritance) return m_startNode->children() == 0 && m_startNode->parents() == 0;
  // With UML_LOOK a collaboration graph counts as worth drawing even when the class stands alone.
  return !options().UML_LOOK && m_startNode->children() == 0;
}

bool DotClassGraph::isTooBig() const
{
  int numNodes = m_startNode->children() ? (int)m_startNode->children()->count() : 0;
  // Derived classes are parents of the root and count as well: 30 bases and 25 derived classes
  // make 55, too many for a limit of 50.
  if (m_graphType == DotNode::Inheritance && m_startNode->parents()) numNodes += (int)m_startNode->parents()->count();
  return numNodes >= options().DOT_GRAPH_MAX_NODES;
}

QCString DotClassGraph::diskName() const
{
  return m_diskName + (m_graphType == DotNode::Collaboration ? "_coll_graph" : "_inherit_graph");
}

QCString DotClassGraph::writeGraph(FTextStream &t, GraphOutputFormat format, const char *path, const char *fileName,
                                   const char *relPath, bool, bool generateImageMap, int graphId) const
{
  bool coll = m_graphType == DotNode::Collaboration;
  DotGraphKind kind;
  kind.base = convertNameToFile(diskName());
  kind.mapLabel = escapeCharsInString(m_startNode->label(), FALSE) + "_" +
                  escapeCharsInString(coll ? "coll_map" : "inherit_map", FALSE);
  kind.type = m_graphType;
  kind.lrRank = m_lrRank;
  // Derived classes hang on the parent side, which only the inheritance walk fills on purpose; a
  // collaboration graph is written from the children alone.
  kind.renderParents = !coll;
  kind.backArrows = TRUE;
  kind.altText = coll ? "Collaboration graph" : "Inheritance graph";
  return writeDotGraph(m_startNode, kind, t, format, path, fileName, relPath, generateImageMap, graphId);
}

void DotClassGraph::writeXML(FTextStream &t) const
{
  // Iterates over the dictionary and not from the root, so nodes that missed the visibility limits
  // are visited too.
  QDictIterator<DotNode> dni(*m_usedNodes);
  for (DotNode *node; (node = dni.current()); ++dni) node->writeXML(t, TRUE);
}

void DotClassGraph::writeDEF(FTextStream &t) const
{
  QDictIterator<DotNode> dni(*m_usedNodes);
  for (DotNode *node; (node = dni.current()); ++dni) node->writeDEF(t);
}
