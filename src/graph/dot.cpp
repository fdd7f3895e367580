// Graph nodes and edges as dot text, the graph files and their signatures,
// and the protocol by which a graph reaches its page.
#include "graph/dot.h"

#include <stdlib.h>
#include <string.h>

#include <vector>

#include "qdir.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "qgstring.h"
#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "base/escape.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/indexintf.h"
#include "graph/figurename.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/md5.h"
#include "util/util.h"

namespace
{

// Turns a graph of DotNode objects into dot text and decides, from a hash of that text and the
// files on disk, whether dot must run again. Visibility and truncation are marked first; the write
// walks then follow child or parent links from a root and stop at invisible nodes. writeDotGraph
// saves the text, queues a run if one is needed, and puts the finished figure or a numbered
// placeholder into the page. Written flags and the renumbering table are shared between graph
// texts, so texts are made one at a time. Dot files named by documentation text are run at once
// instead.
struct EdgeProperties
{
  // Indexed by an edge's m_color, which must be 0 to 5; writeArrow uses the value as an index
  // directly.
  const char *const *edgeColorMap;
  // Also indexed by m_color. A null entry means that no arrow attribute is written, which leaves
  // the shape to dot's default.
  const char *const *arrowStyleMap;
  // Indexed by an edge's m_style, which must be 0 or 1.
  const char *const *edgeStyleMap;
};

// The order of the colours is shared with the relation names in edgeRelation: index 0 is public
// inheritance, 3 is usage, 5 a template instance. A new kind of edge needs an entry at the same
// index in each of these tables.
const char *const normalEdgeColorMap[] = {"midnightblue", "darkgreen", "firebrick4", "darkorchid3", "grey75", "orange"};
const char *const normalArrowStyleMap[] = {0, 0, 0, 0, 0, 0};
const char *const normalEdgeStyleMap[] = {"solid", "dashed"};
const char *const umlEdgeColorMap[] = {"midnightblue", "darkgreen", "firebrick4", "grey25", "grey75", "orange"};
// The "odiamond" entry is more than a shape: writeArrow compares against this exact text to move
// the symbol to the other end of the edge.
const char *const umlArrowStyleMap[] = {"onormal", "onormal", "onormal", "odiamond", 0, 0};
const char *const umlEdgeStyleMap[] = {"solid", "solid"};

const EdgeProperties normalEdgeProps = {normalEdgeColorMap, normalArrowStyleMap, normalEdgeStyleMap};
const EdgeProperties umlEdgeProps = {umlEdgeColorMap, umlArrowStyleMap, umlEdgeStyleMap};

// The renumbering of node identifiers per graph text: the cells hold the new
// number, 0 while a node has none. Only the cells named in the current graph
// are cleared again, so a reset costs what the graph named.
std::vector<int> s_newNumber;
// The old numbers that got a new one in the current graph, each entered once. resetReNumbering
// walks this list rather than the whole table.
std::vector<int> s_touched;
int s_max_newNumber = 0;

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

// The dot name of a node.
QCString dotNodeName(int number, bool reNumber)
{
  // Boxes and arrows both take their names from here and must pass the same reNumber, or an arrow
  // would name a node that has no box.
  QCString name = "Node";
  name += QCString().sprintf("%d", reNumberNode(number, reNumber));
  return name;
}

} // namespace

//---------------------------------------------------------------------------
// Text pieces

QCString convertLabel(const QCString &l)
{
  // Copies the label with the characters escaped that are special in a record label, and folds
  // long labels with "\l", dot's break for a left-aligned line. The fold width adapts to the lines
  // already made, so that later lines come out about as long as earlier ones.
  QCString result;
  if (l.isEmpty()) return result;
  const char *p = l.data();
  int foldLen = 17;
  // Counts characters of the source text since the last break, so an escape such as "\\<" counts
  // as one.
  int sinceLast = 0;
  int charsLeft = (int)l.length();
  char pc = 0;
  QGString buf;
  FTextStream t(&buf);
  for (; *p; p++)
  {
    char c = *p;
    char next = p[1];
    const char *replacement = 0;
    switch (c)
    {
      case '\\': replacement = "\\\\"; break;
      case '\n': replacement = "\\n"; break;
      case '<': replacement = "\\<"; break;
      case '>': replacement = "\\>"; break;
      case '|': replacement = "\\|"; break;
      case '{': replacement = "\\{"; break;
      case '}': replacement = "\\}"; break;
      case '"': replacement = "\\\""; break;
      default: break;
    }
    char single[2] = {c, 0};
    const char *rep = replacement ? replacement : single;
    // Keeps "::" in one piece: no break goes before its second colon, and the test on `next`
    // further down allows none after its first.
    bool bothColons = pc == ':' && c == ':';
    if (c == '\n')
    {
      t << rep;
      // A line end in the label itself moves the width by a quarter towards the length of that
      // line: after 5 characters, 17 becomes (51 + 5 + 2) / 4 = 14.
      foldLen = (3 * foldLen + sinceLast + 2) / 4;
      sinceLast = 1;
    }
    else if (!bothColons && charsLeft > foldLen / 3 && sinceLast > foldLen && strchr("\\_/<({[: =-+@%#~?$", c))
    {
      t << "\\l" << rep;
      foldLen = (foldLen + sinceLast + 1) / 2;
      sinceLast = 1;
    }
    else if (charsLeft > 1 + foldLen / 4 && sinceLast > foldLen + foldLen / 3 && !isUpper(c) && isUpper(next))
    {
      t << rep << "\\l";
      foldLen = (foldLen + sinceLast + 1) / 2;
      sinceLast = 0;
    }
    else if (charsLeft > foldLen / 3 && sinceLast > foldLen && strchr(">]),:;|", c) && !(c == ':' && next == ':'))
    {
      t << rep << "\\l";
      foldLen = (foldLen + sinceLast + 1) / 2;
      sinceLast = 0;
    }
    else
    {
      t << rep;
      sinceLast++;
    }
    charsLeft--;
    pc = c;
  }
  // The stream lets go of the buffer before the text is read from it.
  t.unsetDevice();
  // Without any output the buffer's data may be null, so an empty string stands in.
  return QCString(buf.data() ? buf.data() : "");
}

// Names and briefs may hold any byte: a backslash is doubled so that dot
// reads no escape of its own in them (and none can swallow the closing
// quote), and a line end becomes dot's.
QCString escapeDotString(const QCString &s)
{
  QCString result;
  for (const char *p = s.data() ? s.data() : ""; *p; p++)
  {
    switch (*p)
    {
      case '"': result += "\\\""; break;
      case '\\': result += "\\\\"; break;
      case '\n': result += "\\n"; break;
      // Dropped, so that a line ending in "\r\n" gives a single break.
      case '\r': break;
      default: result += *p;
    }
  }
  return result;
}

QCString escapeTooltip(const QCString &tooltip) { return escapeDotString(tooltip); }

QCString stripProtectionPrefix(const QCString &s)
{
  // Takes off at most one character, so "~~Name" would keep its second tilde.
  if (!s.isEmpty() && (s[0] == '-' || s[0] == '+' || s[0] == '~' || s[0] == '#')) return s.mid(1);
  return s;
}

// Writes one line per member that belongs to `scope` itself and whose name is not in `skipNames`,
// then does the same for the member groups inside the list. The field limit applies to each list
// on its own, since each recursive call counts afresh.
void writeBoxMemberList(FTextStream &t, char prot, MemberList *ml, ClassDef *scope, bool isStatic,
                        const QDict<void> *skipNames)
{
  if (ml == 0) return;
  auto shown = [&](MemberDef *mma) {
    return mma->getClassDef() == scope && (skipNames == 0 || skipNames->find(mma->name()) == 0);
  };
  // Counted in a pass of its own, because the decision to cut the list and the number left over
  // are both needed before the list has been walked to its end.
  int totalCount = 0;
  MemberListIterator mlia(*ml);
  for (MemberDef *mma; (mma = mlia.current()); ++mlia)
  {
    if (shown(mma)) totalCount++;
  }
  int count = 0;
  int limit = options().UML_LIMIT_NUM_FIELDS;
  MemberListIterator mli(*ml);
  for (MemberDef *mma; (mma = mli.current()); ++mli)
  {
    if (!shown(mma)) continue;
    // A list is cut only when it is more than half as long again as the limit, so a short
    // remainder is shown in full. With a limit of 10, 15 members are all listed, while 16 give 10
    // lines and a line for the other 6. A limit of 0 turns cutting off.
    if (limit > 0 && totalCount > limit * 3 / 2 && count >= limit)
    {
      t << theTranslator->trAndMore(QCString().sprintf("%d", totalCount - count)) << "\\l";
      break;
    }
    t << prot << " " << convertLabel(mma->name());
    // Parentheses mark what can be called; Objective-C methods go without them.
    if (!mma->isObjCMethod() && (mma->isFunction() || mma->isSlot() || mma->isSignal())) t << "()";
    t << "\\l";
    count++;
  }
  if (ml->getMemberGroupList())
  {
    MemberGroupListIterator mgli(*ml->getMemberGroupList());
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
    {
      if (mg->members()) writeBoxMemberList(t, prot, mg->members(), scope, isStatic, skipNames);
    }
  }
}

//---------------------------------------------------------------------------
// Nodes

int DotNodeList::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  // Ignores case, so labels that differ only in case compare as equal.
  return qstricmp(((DotNode *)item1)->label(), ((DotNode *)item2)->label());
}

// The subgraph id of -1 means not yet coloured, which colorConnectedNodes tests for. The distance
// starts high because setDistance can only lower it; a node that was never given one therefore
// fails the depth test of markVisibleBreadthFirst for limits below 1000.
DotNode::DotNode(int n, const char *lab, const char *tip, const char *url, bool isRoot, ClassDef *cd)
    : m_subgraphId(-1), m_number(n), m_label(lab), m_tooltip(tip), m_url(url), m_parents(0), m_children(0),
      m_edgeInfo(0), m_deleted(FALSE), m_written(FALSE), m_hasDoc(FALSE), m_isRoot(isRoot), m_classDef(cd),
      m_visible(FALSE), m_truncated(Unknown), m_distance(1000)
{
}

// Frees the lists and, through auto-delete, the edge data, but not the neighbouring nodes: nodes
// are shared between many lists and are freed by deleteNodes.
DotNode::~DotNode()
{
  delete m_children;
  delete m_parents;
  delete m_edgeInfo;
}

// Sets this side of the link only; `n` learns of its parent through addParent, which the upward
// walks depend on. Node and edge data are appended together, so that the same index in both lists
// describes one edge, as write and edgeFrom expect.
void DotNode::addChild(DotNode *n, int edgeColor, int edgeStyle, const char *edgeLab, const char *edgeURL,
                       int edgeLabCol)
{
  if (m_children == 0)
  {
    m_children = new QList<DotNode>;
    m_edgeInfo = new QList<EdgeInfo>;
    // The edge data belongs to this node, unlike the children, whose list keeps auto-delete off.
    m_edgeInfo->setAutoDelete(TRUE);
  }
  m_children->append(n);
  m_edgeInfo->append(new EdgeInfo(edgeColor, edgeStyle, edgeLab, edgeURL, edgeLabCol));
}

void DotNode::addParent(DotNode *n)
{
  if (m_parents == 0) m_parents = new QList<DotNode>;
  m_parents->append(n);
}

void DotNode::removeChild(DotNode *n)
{
  if (m_children) m_children->remove(n);
}

void DotNode::removeParent(DotNode *n)
{
  if (m_parents) m_parents->remove(n);
}

void DotNode::setDistance(int distance)
{
  // Keeps the shortest way found: after 3 and then 2, a later 5 changes nothing.
  if (distance < m_distance) m_distance = distance;
}

// Collects this node and all nodes linked to it, upwards and downwards, without freeing any yet.
// The walk is still iterating over the lists of these nodes, so freeing must wait until it has
// come back to deleteNodes.
void DotNode::deleteNode(DotNodeList &deletedList)
{
  if (m_deleted) return;
  // Set before the recursion, so that cycles end and no node enters the list twice, which would
  // free it twice.
  m_deleted = TRUE;
  if (m_parents)
  {
    QListIterator<DotNode> dnlip(*m_parents);
    for (DotNode *pn; (pn = dnlip.current()); ++dnlip) pn->deleteNode(deletedList);
  }
  if (m_children)
  {
    QListIterator<DotNode> dnlic(*m_children);
    for (DotNode *cn; (cn = dnlic.current()); ++dnlic) cn->deleteNode(deletedList);
  }
  deletedList.append(this);
}

// Frees the whole connected graph around `node`, not just what lies below it. Every pointer into
// that graph is invalid afterwards.
void deleteNodes(DotNode *node)
{
  // Kept for the run, as the walks that fill it are.
  static DotNodeList deletedNodes;
  deletedNodes.setAutoDelete(TRUE);
  node->deleteNode(deletedNodes);
  deletedNodes.clear();
}

void DotNode::writeBox(FTextStream &t, GraphType gt, GraphOutputFormat, bool hasNonReachableChildren, bool reNumber)
{
  const Options &o = options();
  // The border colour tells the reader what the node offers: grey without a link, red when
  // relations were left out of the picture, black otherwise.
  const char *labCol = m_url.isEmpty() ? "grey75" : (hasNonReachableChildren ? "red" : "black");
  t << "  " << dotNodeName(m_number, reNumber) << " [label=\"";
  if (m_classDef && o.UML_LOOK && (gt == Inheritance || gt == Collaboration))
  {
    // Names that already appear on the edges to the children. These members are left out of the
    // attribute list and the member groups, so that a relation is not shown twice.
    QDict<void> arrowNames(17);
    if (m_edgeInfo)
    {
      QListIterator<EdgeInfo> li(*m_edgeInfo);
      for (EdgeInfo *ei; (ei = li.current()); ++li)
      {
        if (ei->m_label.isEmpty()) continue;
        QCString label = ei->m_label;
        int start = 0;
        for (;;)
        {
          int end = label.find('\n', start);
          QCString line = end == -1 ? label.mid(start) : label.mid(start, end - start);
          // A label holds one name per line: "+first\n-second" enters "first" and "second", bare
          // as mma->name() gives them. The stored pointer is never followed; it just has to be
          // non-null, since find returns 0 for a missing key.
          arrowNames.insert(stripProtectionPrefix(line), (void *)0x8);
          if (end == -1) break;
          start = end + 1;
        }
      }
    }
    // The braces and bars are written raw because they form the record: name, attributes and
    // operations, stacked in the default rank direction. Those inside names are escaped by
    // convertLabel.
    t << "{" << convertLabel(m_label) << "\\n|";
    struct ListRow
    {
      MemberListType type;
      char prot;
      bool isStatic;
      bool privateOnly;
    };
    // The order of the rows is the order in the box. Rows with privateOnly set are skipped unless
    // EXTRACT_PRIVATE is on.
    static const ListRow attributes[] = {
        {MemberListType_pubAttribs, '+', FALSE, FALSE},      {MemberListType_pubStaticAttribs, '+', TRUE, FALSE},
        {MemberListType_properties, '+', FALSE, FALSE},      {MemberListType_pacAttribs, '~', FALSE, FALSE},
        {MemberListType_pacStaticAttribs, '~', TRUE, FALSE}, {MemberListType_proAttribs, '#', FALSE, FALSE},
        {MemberListType_proStaticAttribs, '#', TRUE, FALSE}, {MemberListType_priAttribs, '-', FALSE, TRUE},
        {MemberListType_priStaticAttribs, '-', TRUE, TRUE},
    };
    static const ListRow operations[] = {
        {MemberListType_pubMethods, '+', FALSE, FALSE},      {MemberListType_pubStaticMethods, '+', TRUE, FALSE},
        {MemberListType_pubSlots, '+', FALSE, FALSE},        {MemberListType_pacMethods, '~', FALSE, FALSE},
        {MemberListType_pacStaticMethods, '~', TRUE, FALSE}, {MemberListType_proMethods, '#', FALSE, FALSE},
        {MemberListType_proStaticMethods, '#', TRUE, FALSE}, {MemberListType_proSlots, '#', FALSE, FALSE},
        {MemberListType_priMethods, '-', FALSE, TRUE},       {MemberListType_priStaticMethods, '-', TRUE, TRUE},
        {MemberListType_priSlots, '-', FALSE, TRUE},
    };
    for (const ListRow &r : attributes)
    {
      if (r.privateOnly && !o.EXTRACT_PRIVATE) continue;
      writeBoxMemberList(t, r.prot, m_classDef->getMemberList(r.type), m_classDef, r.isStatic, &arrowNames);
    }
    t << "|";
    for (const ListRow &r : operations)
    {
      if (r.privateOnly && !o.EXTRACT_PRIVATE) continue;
      writeBoxMemberList(t, r.prot, m_classDef->getMemberList(r.type), m_classDef, r.isStatic);
    }
    if (m_classDef->getLanguage() != SrcLangExt_Fortran && m_classDef->getMemberGroupSDict())
    {
      MemberGroupSDict::Iterator mgdi(*m_classDef->getMemberGroupSDict());
      for (MemberGroup *mg; (mg = mgdi.current()); ++mgdi)
      {
        if (mg->members()) writeBoxMemberList(t, '*', mg->members(), m_classDef, FALSE, &arrowNames);
      }
    }
    t << "}";
  }
  else
  {
    t << convertLabel(m_label);
  }
  t << "\",height=0.2,width=0.4";
  if (m_isRoot)
  {
    // The root is drawn filled and gets no URL or tooltip.
    t << ",color=\"black\", fillcolor=\"grey75\", style=\"filled\" fontcolor=\"black\"";
  }
  else
  {
    if (!o.DOT_TRANSPARENT)
      t << ",color=\"" << labCol << "\", fillcolor=\"white\", style=\"filled\"";
    else
      t << ",color=\"" << labCol << "\"";
    if (!m_url.isEmpty())
    {
      // The file extension belongs before the anchor, so the URL is split at its last '#':
      // "page#part" becomes "page", the extension, then "#part".
      int anchorPos = m_url.findRev('#');
      QCString url = anchorPos == -1 ? m_url + Lumenta::htmlFileExtension
                                     : m_url.left(anchorPos) + Lumenta::htmlFileExtension + m_url.mid(anchorPos);
      t << ",URL=\"" << escapeDotString(url) << "\"";
    }
    // A linked node without a brief is shown its name: dot would take the
    // folded label, line-break escapes and all.
    const QCString &tip = m_tooltip.isEmpty() && !m_url.isEmpty() ? m_label : m_tooltip;
    if (!tip.isEmpty()) t << ",tooltip=\"" << escapeTooltip(tip) << "\"";
  }
  t << "];\n";
}

// Writes the edge between this node and `cn`, where `ei` must be the data of that edge. With
// topDown `cn` is named first, which makes dot rank it first; pointBack then turns the drawn arrow
// round without changing that ranking.
void DotNode::writeArrow(FTextStream &t, GraphType gt, GraphOutputFormat format, DotNode *cn, EdgeInfo *ei,
                         bool topDown, bool pointBack, bool reNumber)
{
  const Options &o = options();
  const EdgeProperties *eProps = o.UML_LOOK ? &umlEdgeProps : &normalEdgeProps;
  QCString first = dotNodeName(topDown ? cn->number() : m_number, reNumber);
  QCString second = dotNodeName(topDown ? m_number : cn->number(), reNumber);
  t << "  " << first << " -> " << second << " [";
  const char *arrowStyle = eProps->arrowStyleMap[ei->m_color];
  // The diamond sits at the opposite end from the other arrow shapes. With pointBack, "onormal"
  // gives dir="back" and an arrowtail, whereas "odiamond" keeps the forward direction and becomes
  // an arrowhead.
  bool umlUseArrow = arrowStyle && qstrcmp(arrowStyle, "odiamond") == 0;
  if (pointBack && !umlUseArrow) t << "dir=\"back\",";
  t << "color=\"" << eProps->edgeColorMap[ei->m_color] << "\",fontsize=\"" << getDotFontSize() << "\",";
  t << "style=\"" << eProps->edgeStyleMap[ei->m_style] << "\"";
  if (!ei->m_label.isEmpty()) t << ",label=\" " << convertLabel(ei->m_label) << "\" ";
  if (o.UML_LOOK && arrowStyle && (gt == Inheritance || gt == Collaboration))
  {
    bool rev = pointBack;
    if (umlUseArrow) rev = !rev;
    if (rev)
      t << ",arrowtail=\"" << arrowStyle << "\"";
    else
      t << ",arrowhead=\"" << arrowStyle << "\"";
  }
  if (format == BITMAP) t << ",fontname=\"" << getDotFontName() << "\"";
  t << "];\n";
}

EdgeInfo *DotNode::edgeFrom(DotNode *parent) const
{
  if (parent->m_children == 0) return 0;
  // Compares pointers, not labels, and finds the first entry if the node was added more than once.
  int index = parent->m_children->findRef(this);
  return index == -1 ? 0 : parent->m_edgeInfo->at(index);
}

// Writes the box, then the edges and neighbours in one direction, depth first. An invisible node
// ends the walk there, so visible nodes behind it appear only if another path reaches them.
void DotNode::write(FTextStream &t, GraphType gt, GraphOutputFormat format, bool topDown, bool toChildren,
                    bool backArrows, bool reNumber)
{
  if (m_written || !m_visible) return;
  writeBox(t, gt, format, m_truncated == Truncated, reNumber);
  // Must be set before the recursion, or a cycle would never end.
  m_written = TRUE;
  if (toChildren)
  {
    if (m_children == 0) return;
    QListIterator<DotNode> dnli(*m_children);
    // Runs in step with the children, so both iterators must advance on each round.
    QListIterator<EdgeInfo> dnli2(*m_edgeInfo);
    for (DotNode *cn; (cn = dnli.current()); ++dnli, ++dnli2)
    {
      // The arrow is written even when the child already has its box, so second edges to a node
      // and edges that close a cycle are not lost.
      if (cn->isVisible()) writeArrow(t, gt, format, cn, dnli2.current(), topDown, backArrows, reNumber);
      cn->write(t, gt, format, topDown, toChildren, backArrows, reNumber);
    }
  }
  else
  {
    if (m_parents == 0) return;
    QListIterator<DotNode> dnli(*m_parents);
    for (DotNode *pn; (pn = dnli.current()); ++dnli)
    {
      // The edge data is stored with the parent, so going upwards it has to be looked up there.
      EdgeInfo *ei = edgeFrom(pn);
      if (pn->isVisible() && ei) writeArrow(t, gt, format, pn, ei, FALSE, backArrows, reNumber);
      pn->write(t, gt, format, TRUE, FALSE, backArrows, reNumber);
    }
  }
}

// Has to run before a graph is written again, since write returns at once on a node whose flag is
// set. It goes on only to neighbours with the flag still set; clearing its own first makes cycles
// end.
void DotNode::clearWriteFlag()
{
  m_written = FALSE;
  if (m_parents)
  {
    QListIterator<DotNode> dnlip(*m_parents);
    for (DotNode *pn; (pn = dnlip.current()); ++dnlip)
    {
      if (pn->m_written) pn->clearWriteFlag();
    }
  }
  if (m_children)
  {
    QListIterator<DotNode> dnlic(*m_children);
    for (DotNode *cn; (cn = dnlic.current()); ++dnlic)
    {
      if (cn->m_written) cn->clearWriteFlag();
    }
  }
}

// Gives the nodes linked to this one, directly or through others, the same subgraph id and makes
// them visible. The start node is not handled itself unless a neighbour leads back to it, so an
// isolated node stays unchanged.
void DotNode::colorConnectedNodes(int curColor)
{
  for (QList<DotNode> *list : {m_children, m_parents})
  {
    if (list == 0) continue;
    QListIterator<DotNode> it(*list);
    for (DotNode *n; (n = it.current()); ++it)
    {
      if (n->m_subgraphId != -1) continue;
      n->m_subgraphId = curColor;
      n->markAsVisible();
      n->colorConnectedNodes(curColor);
    }
  }
}

// Depth-first search for a node with a URL, beginning with this one and trying parents before
// children; 0 if none is found. Here m_hasDoc serves as the visited mark that keeps the search out
// of cycles.
const DotNode *DotNode::findDocNode() const
{
  if (!m_url.isEmpty()) return this;
  for (QList<DotNode> *list : {m_parents, m_children})
  {
    if (list == 0) continue;
    QListIterator<DotNode> it(*list);
    for (DotNode *n; (n = it.current()); ++it)
    {
      if (n->m_hasDoc) continue;
      n->m_hasDoc = TRUE;
      const DotNode *result = n->findDocNode();
      if (result) return result;
    }
  }
  return 0;
}

//---------------------------------------------------------------------------
// Graph files and signatures

QCString getDotFontName()
{
  const QCString &name = options().DOT_FONTNAME;
  return name.isEmpty() ? QCString("Helvetica") : name;
}

int getDotFontSize()
{
  int size = options().DOT_FONTSIZE;
  return size < 4 ? 4 : size;
}

// What is written here is part of the hashed text, so a change of title, font or background makes
// the graph count as changed.
void writeGraphHeader(FTextStream &t, const QCString &title)
{
  const Options &o = options();
  t << "digraph ";
  if (title.isEmpty())
    t << "\"Dot Graph\"";
  else
    t << "\"" << escapeDotString(convertToXML(title)) << "\"";
  t << "\n{\n";
  // A comment to dot, but it alters the signature, so switching the option causes existing graphs
  // to be drawn again.
  if (o.INTERACTIVE_SVG) t << " // INTERACTIVE_SVG=YES\n";
  if (options().DOT_TRANSPARENT) t << "  bgcolor=\"transparent\";\n";
  t << "  edge [fontname=\"" << getDotFontName() << "\",fontsize=\"" << getDotFontSize() << "\",labelfontname=\""
    << getDotFontName() << "\",labelfontsize=\"" << getDotFontSize() << "\"];\n";
  t << "  node [fontname=\"" << getDotFontName() << "\",fontsize=\"" << getDotFontSize() << "\",shape=record];\n";
}

void writeGraphFooter(FTextStream &t) { t << "}\n"; }

// True means that the graph must be redrawn: the signature differs, or its file is missing or
// shorter than the 32 hex digits of an MD5 sum.
bool checkMd5Signature(const QCString &baseName, const QCString &md5)
{
  QFile f(QString::fromUtf8(baseName + ".md5"));
  if (!f.open(IO_ReadOnly)) return TRUE;
  // 32 digits and the terminator needed for the comparison as a string.
  char md5stored[33];
  int bytesRead = f.readBlock(md5stored, 32);
  md5stored[32] = '\0';
  return !(bytesRead == 32 && md5 == md5stored);
}

bool writeMd5Signature(const QCString &baseName, const QCString &md5)
{
  ReplaceFile f(err);
  if (!f.open(baseName + ".md5", "Could not open file %s for writing\n")) return false;
  f.file().writeBlock(md5.data(), md5.length());
  return f.commit();
}

// True when each named file exists and has content. An empty name asks for nothing, and an empty
// file counts as missing.
bool checkDeliverables(const QCString &file1, const QCString &file2)
{
  for (const QCString *name : {&file1, &file2})
  {
    if (name->isEmpty()) continue;
    QFileInfo fi(QString::fromUtf8(*name));
    if (!fi.exists() || fi.size() <= 0) return FALSE;
  }
  return TRUE;
}

void removeDotGraph(const QCString &dotName)
{
  if (!options().DOT_CLEANUP) return;
  QDir d;
  d.remove(QString::fromUtf8(dotName));
}

void resetReNumbering()
{
  // Clears just the cells in use; the table keeps its size for the next graph.
  for (int number : s_touched) s_newNumber[number] = 0;
  s_touched.clear();
  s_max_newNumber = 0;
}

// Numbers nodes by the order in which a graph text first names them: nodes 57 and 12, met in that
// order, become 1 and 2. The text, and so its signature, then does not depend on the numbers the
// nodes were created with.
int reNumberNode(int number, bool doReNumbering)
{
  if (!doReNumbering || number < 0) return number;
  size_t n = s_newNumber.size();
  if ((size_t)number >= n)
  {
    size_t newSize = n * 3 / 2 + 5;
    // Growing by half may not reach far enough: with an empty table and number 40, the first size
    // is 5, so 40 * 3 / 2 + 5 = 65 cells are made instead.
    if ((size_t)number >= newSize) newSize = (size_t)number * 3 / 2 + 5;
    s_newNumber.resize(newSize, 0);
  }
  if (s_newNumber[number] == 0)
  {
    // Incremented first, so that numbers start at 1 and 0 keeps its meaning of no number.
    s_newNumber[number] = ++s_max_newNumber;
    s_touched.push_back(number);
  }
  return s_newNumber[number];
}

//---------------------------------------------------------------------------
// The graph writing protocol

QCString computeMd5Signature(DotNode *root, DotNode::GraphType gt, GraphOutputFormat format, bool lrRank,
                             bool renderParents, bool backArrows, const QCString &title, QCString &graphStr)
{
  // Builds the complete dot text in memory and returns its hash; `graphStr` receives the text
  // itself. Hashing exactly what goes into the file means that whatever changes the text also
  // changes the signature.
  QGString buf;
  {
    FTextStream md5stream(&buf);
    writeGraphHeader(md5stream, title);
    if (lrRank) md5stream << "  rankdir=\"LR\";\n";
    root->clearWriteFlag();
    // In call and dependency graphs the edges run from a node to its children; in the other kinds
    // the child is named first.
    root->write(md5stream, gt, format, gt != DotNode::CallGraph && gt != DotNode::Dependency, TRUE, backArrows, TRUE);
    // The walk above covers children only. Each parent of the root follows here, with its own
    // ancestors.
    if (renderParents && root->parents())
    {
      QListIterator<DotNode> dnli(*root->parents());
      for (DotNode *pn; (pn = dnli.current()); ++dnli)
      {
        if (pn->isVisible() && pn->children())
        {
          int index = pn->children()->findRef(root);
          // Written from the root, because pn->write below goes upwards and draws only the edges
          // from `pn` to its own parents.
          if (index != -1)
            root->writeArrow(md5stream, gt, format, pn, pn->edgeInfo()->at(index), FALSE, backArrows, TRUE);
        }
        pn->write(md5stream, gt, format, TRUE, FALSE, backArrows, TRUE);
      }
    }
    writeGraphFooter(md5stream);
  }
  QCString text = buf.data() ? buf.data() : "";
  QCString sigStr = md5Hex(text);
  // Without this the next graph would go on counting from here, and its signature would depend on
  // the graphs written before it.
  resetReNumbering();
  graphStr = text;
  return sigStr;
}

namespace
{

void writeDotFile(const QCString &name, const QCString &text)
{
  ReplaceFile f(err);
  if (!f.open(name, "Could not open file %s for writing\n")) return;
  removeGraphSourceAtStop(name);
  if (!text.isEmpty()) f.file().writeBlock(text.data(), text.length());
  f.commit();
}

QCString absolutePath(const QCString &path)
{
  QDir d(QString::fromUtf8(path));
  return d.absPath().utf8();
}

} // namespace

bool dotUsePdfLatex() { return options().USE_PDFLATEX; }

// Saves the dot text in any case and reports whether it differs from the signature on disk. That
// signature is left alone here: storing the new one already would make the old picture look
// current before dot has run.
bool updateDotGraph(DotNode *root, DotNode::GraphType gt, const QCString &absBaseName, GraphOutputFormat format,
                    bool lrRank, bool renderParents, bool backArrows, const QCString &title, QCString &md5)
{
  QCString theGraph;
  md5 = computeMd5Signature(root, gt, format, lrRank, renderParents, backArrows, title, theGraph);
  writeDotFile(absBaseName + ".dot", theGraph);
  return checkMd5Signature(absBaseName, md5);
}

QCString writeDotGraph(DotNode *root, const DotGraphKind &kind, FTextStream &out, GraphOutputFormat format,
                       const QCString &path, const QCString &fileName, const QCString &relPath, bool generateImageMap,
                       int graphId)
{
  QDir d(QString::fromUtf8(path));
  if (!d.exists())
  {
    err("Output dir %s does not exist!\n", path.data());
    outputFileFailed();
  }
  bool usePdfLatex = dotUsePdfLatex();
  QCString imgExt = options().DOT_IMAGE_FORMAT;
  QCString absPath = absolutePath(path);
  QCString absBaseName = absPath + "/" + kind.base;
  QCString absDotName = absBaseName + ".dot";
  QCString absMapName = absBaseName + ".map";
  QCString absPdfName = absBaseName + ".pdf";
  QCString absEpsName = absBaseName + ".eps";
  QCString absImgName = absBaseName + "." + imgExt;

  QCString md5;
  bool changed = updateDotGraph(root, kind.type, absBaseName, format, kind.lrRank, kind.renderParents, kind.backArrows,
                                root->label(), md5);
  // The one file this format needs, which must be present for a run to be skipped.
  QCString deliverable = format == BITMAP ? absImgName : usePdfLatex ? absPdfName : absEpsName;
  QCString map = format == BITMAP && generateImageMap ? absMapName : QCString();
  // A matching signature is not enough: if the picture or its map was deleted, the graph is drawn
  // again.
  bool regenerate = changed || !checkDeliverables(deliverable, map);
  if (regenerate)
  {
    DotRunner *dotRun;
    if (format == BITMAP)
    {
      dotRun = new DotRunner(absDotName, absPath, TRUE, absImgName);
      dotRun->addJob(imgExt, absImgName);
      if (generateImageMap) dotRun->addJob("cmapx", absMapName);
    }
    else
    {
      dotRun = new DotRunner(absDotName, absPath, FALSE);
      if (usePdfLatex)
        dotRun->addJob("pdf", absPdfName);
      else
        dotRun->addJob("ps", absEpsName);
    }
    // The signature travels with the run, since it describes a picture that does not exist yet.
    dotRun->setSignature(absBaseName, md5);
    DotManager::instance()->addRun(dotRun);
  }
  if (Lumenta::indexList) Lumenta::indexList->addImageFile(kind.base + "." + imgExt);

  if (format == BITMAP && generateImageMap && imgExt == "svg")
  {
    out << "<div class=\"center\">";
    // The order of the test matters: when a run is queued, the file on disk may still be the old
    // one, so it is not read. The page gets a numbered comment instead, under the id DotManager
    // returned. The same placeholder is used if the file cannot be used now.
    if (regenerate || !writeSVGFigureLink(out, relPath, kind.base, absImgName))
    {
      if (regenerate) DotManager::instance()->addSVGConversion(absImgName, relPath, FALSE, QCString(), TRUE, graphId);
      int mapId = DotManager::instance()->addSVGObject(fileName, kind.base, absImgName, relPath);
      out << "<!-- SVG " << mapId << " -->\n";
    }
    out << "</div>\n";
  }
  else if (format == BITMAP && generateImageMap)
  {
    out << "<div class=\"center\"><img src=\"" << relPath << kind.base << "." << imgExt << "\" border=\"0\" usemap=\"#"
        << kind.mapLabel << "\" alt=\"" << kind.altText << "\"/>";
    out << "</div>\n";
    // As with SVG, a map due to be redrawn is not read, and a placeholder takes its place.
    if (regenerate || !insertMapFile(out, absMapName, relPath, kind.mapLabel))
    {
      int mapId = DotManager::instance()->addMap(fileName, absMapName, relPath, FALSE, QCString(), kind.mapLabel);
      out << "<!-- MAP " << mapId << " -->\n";
    }
  }
  else if (format == EPS)
  {
    if (regenerate || !writeVecGfxFigure(out, kind.base, absBaseName))
    {
      int figId = DotManager::instance()->addFigure(fileName, kind.base, absBaseName, FALSE);
      out << "\n% FIG " << figId << "\n";
    }
  }
  // updateDotGraph has written the dot file even though nothing needs drawing. No run will deal
  // with it, so it is removed here if DOT_CLEANUP asks for that.
  if (!regenerate) removeDotGraph(absDotName);
  return kind.base;
}

//---------------------------------------------------------------------------
// The nodes as data, for the XML and AutoGen outputs

namespace
{

const char *edgeRelation(int color, bool isClassGraph)
{
  static const char *const names[] = {"public-inheritance", "protected-inheritance", "private-inheritance", "usage", 0,
                                      "template-instance"};
  if (!isClassGraph) return "include";
  // Index 4 has no name and gives an empty string, as do values outside the table.
  return color >= 0 && color < 6 && names[color] ? names[color] : "";
}

// Splits a node's URL into the reference before its first "$" and the link
// id after it; false when it has no "$".
bool splitUrl(const QCString &url, QCString &ref, QCString &id)
{
  // "lib$classA" gives "lib" and "classA"; "$classA" gives an empty reference, for which the
  // writers leave out the external attribute.
  int dollar = url.isEmpty() ? -1 : url.find('$');
  if (dollar == -1) return false;
  ref = url.left((uint)dollar);
  id = url.mid((uint)dollar + 1);
  return true;
}

// A value between single quotes of an AutoGen definition, read back as
// written: a backslash and a quote are escaped.
QCString defQuoted(const QCString &s)
{
  QCString result;
  for (const char *p = s.data() ? s.data() : ""; *p; p++)
  {
    // "it's" becomes "it\'s", so the quote does not end the value.
    if (*p == '\\' || *p == '\'') result += '\\';
    result += *p;
  }
  return result;
}

} // namespace

void DotNode::writeXML(FTextStream &t, bool isClassGraph) const
{
  // Uses m_number unchanged, here and for the child nodes, so that each refid matches the id under
  // which that node is written.
  t << "      <node id=\"" << m_number << "\">\n";
  t << "        <label>" << convertToXML(m_label) << "</label>\n";
  QCString ref, id;
  if (splitUrl(m_url, ref, id))
  {
    t << "        <link refid=\"" << convertToXML(id) << "\"";
    if (!ref.isEmpty()) t << " external=\"" << convertToXML(ref) << "\"";
    t << "/>\n";
  }
  if (m_children)
  {
    QListIterator<DotNode> nli(*m_children);
    QListIterator<EdgeInfo> eli(*m_edgeInfo);
    for (DotNode *childNode; (childNode = nli.current()); ++nli, ++eli)
    {
      EdgeInfo *edgeInfo = eli.current();
      t << "        <childnode refid=\"" << childNode->m_number << "\" relation=\""
        << edgeRelation(edgeInfo->m_color, isClassGraph) << "\">\n";
      if (!edgeInfo->m_label.isEmpty())
      {
        const QCString &label = edgeInfo->m_label;
        int p = 0, ni;
        // One element per line of the label: "a\nb" gives two. The part after the last line end is
        // written below the loop, so a label of one line never enters it.
        while ((ni = label.find('\n', p)) != -1)
        {
          t << "          <edgelabel>" << convertToXML(label.mid((uint)p, (uint)(ni - p))) << "</edgelabel>\n";
          p = ni + 1;
        }
        t << "          <edgelabel>" << convertToXML(label.right(label.length() - (uint)p)) << "</edgelabel>\n";
      }
      t << "        </childnode>\n";
    }
  }
  t << "      </node>\n";
}

void DotNode::writeDEF(FTextStream &t) const
{
  const char *nodePrefix = "        node-";
  t << "      node = {\n";
  t << nodePrefix << "id    = " << m_number << ";\n";
  t << nodePrefix << "label = '" << defQuoted(m_label) << "';\n";
  QCString ref, id;
  if (splitUrl(m_url, ref, id))
  {
    t << nodePrefix << "link = {\n"
      << "  " << nodePrefix << "link-id = '" << defQuoted(id) << "';\n";
    if (!ref.isEmpty()) t << "  " << nodePrefix << "link-external = '" << defQuoted(ref) << "';\n";
    t << "        };\n";
  }
  if (m_children)
  {
    QListIterator<DotNode> nli(*m_children);
    QListIterator<EdgeInfo> eli(*m_edgeInfo);
    for (DotNode *childNode; (childNode = nli.current()); ++nli, ++eli)
    {
      EdgeInfo *edgeInfo = eli.current();
      t << "        node-child = {\n";
      t << "          child-id = '" << childNode->m_number << "';\n";
      // Always asks for the class names, so "include" cannot appear in this output.
      t << "          relation = " << edgeRelation(edgeInfo->m_color, TRUE) << ";\n";
      // Quoted, not a here-document: the class record places these nodes
      // inside a here-document of its own, which the same end marker on a
      // line of the label would close early.
      if (!edgeInfo->m_label.isEmpty()) t << "          edgelabel = '" << defQuoted(edgeInfo->m_label) << "';\n";
      t << "        }; /* node-child */\n";
    }
  }
  t << "      }; /* node */\n";
}

// Makes nodes visible level by level, so that when the limit is tight the nodes nearest the start
// win. With maxNodes at 3 and a root with four children, the root and its first two children are
// shown. Distances must have been set before. `maxNodes` is counted down for the caller, and
// entries not reached remain in the queue.
void markVisibleBreadthFirst(QList<DotNode> &queue, int &maxNodes, int maxDepth)
{
  while (queue.count() > 0 && maxNodes > 0)
  {
    DotNode *n = queue.take(0);
    // A node may be queued by several parents; it uses up the limit once and is expanded once.
    if (n->isVisible() || n->distance() > maxDepth) continue;
    n->markAsVisible();
    maxNodes--;
    if (n->children())
    {
      QListIterator<DotNode> dnli(*n->children());
      for (DotNode *dn; (dn = dnli.current()); ++dnli) queue.append(dn);
    }
  }
}

// Needs final visibility, so it must run after the nodes have been marked visible. A node is
// truncated if at least one of its children, or parents where included, is hidden; write then
// gives its box the red border.
void determineTruncatedNodes(QList<DotNode> &queue, bool includeParents)
{
  while (queue.count() > 0)
  {
    DotNode *n = queue.take(0);
    // Nodes already judged are skipped, which ends cycles and repeated entries.
    if (!n->isVisible() || n->truncState() != DotNode::Unknown) continue;
    bool truncated = FALSE;
    for (QList<DotNode> *list : {n->children(), includeParents ? n->parents() : (QList<DotNode> *)0})
    {
      if (list == 0) continue;
      QListIterator<DotNode> li(*list);
      for (DotNode *dn; (dn = li.current()); ++li)
      {
        if (dn->isVisible())
          queue.append(dn);
        else
          truncated = TRUE;
      }
    }
    n->markAsTruncated(truncated);
  }
}

//---------------------------------------------------------------------------
// Dot files drawn where documentation text names them

namespace
{

//! The absolute path of `outDir`; ends the run when it does not exist.
QCString existingOutputDir(const char *outDir)
{
  // Checked before the path is made absolute, since absPath does not need the directory to exist.
  QDir d(QString::fromUtf8(outDir));
  if (!d.exists())
  {
    err("Output dir %s does not exist!\n", outDir);
    outputFileFailed();
  }
  return absolutePath(outDir);
}

} // namespace

void writeDotGraphFromFile(const char *inFile, const char *outDir, const char *outFile, GraphOutputFormat format)
{
  noteFigureDrawn();
  QCString absOutDir = existingOutputDir(outDir);
  QCString imgExt = options().DOT_IMAGE_FORMAT;
  QCString imgName = QCString(outFile) + "." + imgExt;
  QCString absImgName = absOutDir + "/" + imgName;
  QCString absOutFile = absOutDir + "/" + outFile;

  DotRunner dotRun(inFile, absOutDir, FALSE, absImgName);
  if (format == BITMAP)
    dotRun.addJob(imgExt, absImgName);
  else if (options().USE_PDFLATEX)
    dotRun.addJob("pdf", absOutFile + ".pdf");
  else
    dotRun.addJob("ps", absOutFile + ".eps");
  // The file is the user's: DOT_CLEANUP must not remove it.
  dotRun.preventCleanUp();
  // run works at once rather than through the DotManager queue, so the result is known here; after
  // a failure the picture is not entered in the index.
  if (!dotRun.run()) return;
  if (format == BITMAP) checkDotResult(absImgName, imgExt);
  if (Lumenta::indexList) Lumenta::indexList->addImageFile(imgName);
}

// Makes the image map and writes the HTML that shows the figure. No job here draws the picture:
// the page refers to it by `baseName`, so it has to be produced under that name in `outDir`.
void writeDotImageMapFromFile(FTextStream &t, const QCString &inFile, const QCString &outDir, const QCString &relPath,
                              const QCString &baseName, const QCString &context, int graphId)
{
  QCString absOutDir = existingOutputDir(outDir);
  QCString mapName = baseName + ".map";
  QCString imgExt = options().DOT_IMAGE_FORMAT;
  QCString imgName = baseName + "." + imgExt;
  QCString absMapName = absOutDir + "/" + mapName;

  DotRunner dotRun(inFile, absOutDir, FALSE);
  dotRun.addJob("cmapx", absMapName);
  dotRun.preventCleanUp();
  if (!dotRun.run()) return;

  if (imgExt == "svg")
  {
    QCString svgName = outDir + "/" + baseName + ".svg";
    // An SVG carries its own links, so this branch patches them inside the picture and needs no
    // map element in the page.
    writeSVGFigureLink(t, relPath, baseName, svgName);
    DotFilePatcher patcher(svgName);
    patcher.addSVGConversion(relPath, TRUE, context, TRUE, graphId);
    patcher.run();
  }
  else
  {
    // Both names end up in HTML attributes, so they are escaped once and used in all places;
    // usemap must match the name of the map element.
    QCString xmlImgName = convertToXML(imgName), xmlMapName = convertToXML(mapName);
    t << "<img src=\"" << relPath << xmlImgName << "\" alt=\"" << xmlImgName << "\" border=\"0\" usemap=\"#"
      << xmlMapName << "\"/>" << endl;
    t << "<map name=\"" << xmlMapName << "\" id=\"" << xmlMapName << "\">";
    // Every figure's areas are numbered alike: its name keeps two figures
    // of one page apart.
    convertMapFile(t, absMapName, relPath, TRUE, context, convertToXML(baseName));
    t << "</map>" << endl;
  }
  // The map was an intermediate file: its areas now stand in the page, or were not needed for SVG.
  QDir().remove(QString::fromUtf8(absMapName));
}
