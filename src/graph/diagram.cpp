/*
 * Draws a class with its bases above and its subclasses below, as a PNG with an HTML image map or
 * as an EPS and PDF figure for LaTeX. ClassDiagram builds two TreeDiagrams from the same root;
 * inserting a class adds a box to a DiagramRow and recurses into its relations. Rows must be
 * complete before computeLayout moves the boxes, and both roots are then shifted to one column.
 * Drawing starts by counting rows and measuring labels, after which drawBoxes and drawConnectors
 * serve both outputs through a bitmap switch. The PDF is made by replaying the drawing lines of
 * the EPS program.
 */
#include "graph/diagram.h"

#include <stdlib.h>
#include <string.h>
#include <algorithm>
#include <string>
#include "base/escape.h"
#include "base/ftextstream.h"
#include "base/portable.h"
#include "base/replacefile.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/indexintf.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/resolve.h"
#include "model/symutil.h"
#include "util/image.h"
#include "util/util.h"

namespace
{

// Positions are kept in hundredths of a column or row, so a parent can stand between two children
// in integers: above boxes at 0 and 100 it goes to 50.
const int gridWidth = 100;
const int gridHeight = 100;
// The first row with at least this many boxes is drawn as vertical stacks of siblings, and the
// rows beyond it are not drawn.
const uint maxTreeWidth = 8;
const uint labelHorSpacing = 10;
const uint labelVertSpacing = 32;
const uint labelHorMargin = 6;
const uint fontHeight = 12;

// The bits are the dash pattern of a line: all set for public, two on and two off for protected
// and package, every other one for private. protToString gives the matching styles for the figure.
uint protToMask(Protection p)
{
  switch (p)
  {
    case Public: return 0xffffffff;
    case Package:
    case Protected: return 0xcccccccc;
    case Private: return 0xaaaaaaaa;
  }
  return 0;
}

uchar protToColor(Protection p)
{
  switch (p)
  {
    case Public: return 6;
    case Package:
    case Protected: return 5;
    case Private: return 4;
  }
  return 0;
}

uint virtToMask(Specifier p)
{
  switch (p)
  {
    case Normal: return 0xffffffff;
    case Virtual: return 0xf0f0f0f0;
    default: return 0;
  }
}

//! The protection that styles a line shared by several items.
Protection getMinProtectionLevel(const std::vector<DiagramItem *> &items)
{
  // The least restrictive protection wins among public, protected and private: private, protected,
  // public gives public. An empty list counts as public.
  if (items.empty()) return Public;
  Protection result = items.front()->protection();
  for (size_t i = 1; i < items.size(); i++)
  {
    Protection p = items[i]->protection();
    if (p == result) continue;
    if (result == Protected && p == Public)
      result = Public;
    else if (result == Private)
      result = p;
  }
  return result;
}

void writeBitmapBox(DiagramItem *di, Image *image, int x, int y, int w, int h, bool firstRow, bool hasDocs,
                    bool children = FALSE)
{
  // The root's box, the boxes of documented classes and those of undocumented ones get different
  // fills; the border sets undocumented classes off in the same way.
  const uchar colFill = hasDocs ? (firstRow ? 0 : 2) : 7;
  const uchar colBorder = (firstRow || !hasDocs) ? 1 : 3;
  const uint mask = virtToMask(di->virtualness());
  image->fillRect(x + 1, y + 1, w - 2, h - 2, colFill, mask);
  image->drawRect(x, y, w, h, colBorder, mask);
  const QCString label = di->label();
  const uint l = Image::stringLength(label);
  // The unsigned subtraction cannot wrap, because the box width is the widest measured label plus
  // a margin on both sides.
  image->writeString(x + static_cast<int>((static_cast<uint>(w) - l) / 2),
                     y + static_cast<int>((static_cast<uint>(h) - fontHeight) / 2), label, 1);
  if (children)
  {
    // Five lines, 1 to 5 pixels long and flush right, form a small triangle in the lower right
    // corner. In a box 24 high they fill rows 18 to 22.
    for (int i = 0; i < 5; i++)
    {
      image->drawHorzLine(y + h - 6 + i, x + w - 2 - i, x + w - 2, firstRow ? 1 : 3, 0xffffffff);
    }
  }
}

void writeMapArea(FTextStream &t, ClassDef *cd, const QCString &relPath, int x, int y, int w, int h)
{
  // A class without a page of its own gets no area, so its box cannot be clicked.
  if (!cd->isLinkable()) return;
  const QCString ref = cd->getReference();
  t << "<area ";
  if (!ref.isEmpty())
  {
    t << externalLinkTarget() << externalRef(relPath, ref, FALSE);
  }
  const QCString anchor = cd->anchor();
  t << "href=\""
    << linkHref(externalRef(relPath, ref, TRUE), cd->getOutputFileBase(), anchor.isEmpty() ? 0 : anchor.data())
    << "\" ";
  const QCString tooltip = cd->briefDescriptionAsTooltip();
  // The tooltip text already has the characters that would end the
  // attribute written as character references.
  if (!tooltip.isEmpty()) t << "title=\"" << tooltip << "\" ";
  t << "alt=\"" << convertToXML(cd->displayName()) << "\" shape=\"rect\" coords=\"" << x << "," << y << "," << (x + w)
    << "," << (y + h) << "\"/>" << endl;
}

// The results are procedure names of the EPS program, and PdfFigure::drawLine compares against the
// same words, so a renamed style has to change in all three places.
const char *protToString(Protection p)
{
  switch (p)
  {
    case Public: return "solid";
    case Package:
    case Protected: return "dashed";
    case Private: return "dotted";
  }
  return "";
}

// Plain decimal notation without an exponent, which both PostScript and the strtod call in
// PdfFigure::drawLine can read.
QCString num(double v) { return QCString().sprintf("%f", v); }

//! A label inside a PostScript string: a backslash or an unbalanced
//! parenthesis (a template label may hold one) would end the program.
QCString psString(const QCString &s)
{
  QCString result;
  for (uint i = 0; i < s.length(); i++)
  {
    const char c = s.at(i);
    // A label "f(int)" becomes "f\(int\)". PdfFigure::drawLine undoes this escaping when it reads
    // the line back.
    if (c == '\\' || c == '(' || c == ')') result += '\\';
    result += c;
  }
  return result;
}

void writeVectorBox(FTextStream &t, DiagramItem *di, float x, float y, bool children = FALSE)
{
  if (di->virtualness() == Virtual) t << "dashed\n";
  t << " (" << psString(di->label()) << ") " << num(x) << " " << num(y) << " box\n";
  if (children) t << num(x) << " " << num(y) << " mark\n";
  // The dash style stays in force for whatever is drawn next, so it must be set back after a
  // virtual box.
  if (di->virtualness() == Virtual) t << "solid\n";
}

//! Grid positions of the boxes of one tree in the EPS figure, whose rows
//! count upward from the bottom.
struct VectorGeometry
{
  bool doBase;
  uint superRows;
  float col(const DiagramItem *d) const { return static_cast<float>(d->xPos()) / gridWidth; }
  float row(const DiagramItem *d) const
  {
    const float y = static_cast<float>(d->yPos()) / gridHeight;
    // The root lands on row superRows - 1 in both trees. With 3 super rows it stands on row 2, its
    // bases on row 3 and its subclasses on row 1.
    return doBase ? y + superRows - 1 : (superRows - 1) - y;
  }
};

//! Pixel positions of the boxes of one tree.
struct Geometry
{
  bool doBase;
  uint baseRows;
  uint superRows;
  uint cw;
  uint ch;

  uint imageHeight() const
  {
    // The root belongs to both trees, hence the one row less.
    const uint rows = baseRows + superRows - 1;
    return rows * ch + (rows - 1) * labelVertSpacing;
  }
  // With boxes 60 wide, a position of 150 gives 150 * 70 / 100 = 105 pixels.
  uint left(const DiagramItem *d) const { return static_cast<uint>(d->xPos()) * (cw + labelHorSpacing) / gridWidth; }
  uint centre(const DiagramItem *d) const { return left(d) + cw / 2; }
  uint top(const DiagramItem *d) const
  {
    const uint y = static_cast<uint>(d->yPos());
    // Bases are measured up from the root and subclasses down from it, and both formulas put the
    // root at the same height. With 2 base rows, 3 super rows and boxes 24 high, the image is 192
    // high and the root's top is 192 - 72 - 64 = 56, equal to (2 - 1) * 56.
    if (doBase)
    {
      return imageHeight() - superRows * ch - (superRows - 1) * labelVertSpacing -
             y * (ch + labelVertSpacing) / gridHeight;
    }
    return (baseRows - 1) * (ch + labelVertSpacing) + y * (ch + labelVertSpacing) / gridHeight;
  }
  uint below(const DiagramItem *d) const { return top(d) + ch; }
};

} // namespace

//----------------------------------------------------------------------------

DiagramItem::DiagramItem(DiagramItem *parent, int num, ClassDef *cd, Protection prot, Specifier virt, const char *ts)
    : m_parent(parent), m_num(num), m_prot(prot), m_virt(virt), m_templSpec(ts), m_classDef(cd)
{
}

QCString DiagramItem::label() const
{
  QCString result;
  if (!m_templSpec.isEmpty())
  {
    QCString n = m_classDef->name();
    // The "-p" ending is part of the internal class name and must go before the template arguments
    // are inserted, or it would show in the label.
    if (n.right(2) == "-p") n = n.left(n.length() - 2);
    result = insertTemplateSpecifierInScope(n, m_templSpec);
  }
  else
  {
    result = m_classDef->displayName();
  }
  if (options().HIDE_SCOPE_NAMES) result = stripScope(result);
  return result;
}

int DiagramItem::avgChildPos() const
{
  const size_t c = m_children.size();
  if (c == 0) return m_x;
  // Stacked siblings share one spine under or over their parent, so the parent lines up with the
  // first of them and not with their middle.
  if (m_children.front()->isInList()) return m_children.front()->xPos();
  if (c & 1) return m_children[c / 2]->xPos();
  // An even number of children centres on the two middle ones: 0, 100, 200 and 300 give 150.
  return (m_children[c / 2 - 1]->xPos() + m_children[c / 2]->xPos()) / 2;
}

//----------------------------------------------------------------------------

void DiagramRow::insertClass(DiagramItem *parent, ClassDef *cd, bool doBases, Protection prot, Specifier virt,
                             const char *ts)
{
  // The number is the box's index in its row. layoutTree relies on it to shift a box together with
  // everything to its right.
  const int num = static_cast<int>(m_items.size());
  m_items.push_back(std::make_unique<DiagramItem>(parent, num, cd, prot, virt, ts));
  DiagramItem *di = m_items.back().get();
  if (parent) parent->addChild(di);
  // A first position, with the row packed from the left. computeLayout corrects the column later,
  // while the row position stays.
  di->move(num * gridWidth, static_cast<int>(m_level) * gridHeight);
  // Must come before the recursion, so that wantsRow below already knows whether this box filled
  // its row.
  m_diagram->noteRowSize(this);

  BaseClassList *bcl = doBases ? cd->baseClasses() : cd->subClasses();
  if (bcl == 0) return;
  int count = 0;
  for (uint i = 0; i < bcl->count(); i++)
  {
    ClassDef *ccd = bcl->at(i)->classDef;
    if (ccd && ccd->isVisibleInHierarchy()) count++;
  }
  // A base inherited privately keeps its box, but its own bases are not followed. Subclasses are
  // followed whatever their protection.
  if (count == 0 || (prot == Private && doBases)) return;
  // A class met again on its own path (a cyclic model) keeps its box, but
  // following its relations again would never end.
  std::vector<const ClassDef *> &path = m_diagram->m_path;
  if (std::find(path.begin(), path.end(), cd) != path.end()) return;
  if (!m_diagram->wantsRow(m_level + 1)) return;
  // A line of bases thousands deep would otherwise be drawn whole on every
  // page along it; the diagram stops where the graphs stop and marks the
  // box whose relations it leaves out.
  if (m_level >= m_diagram->m_maxLevel)
  {
    di->markAsTruncated();
    return;
  }
  // The children of one box are inserted here one after another, and deeper calls add to deeper
  // rows only. Siblings therefore stand side by side in their row, which the stacking and the
  // connectors depend on.
  DiagramRow *row = m_diagram->rowAt(m_level + 1);
  path.push_back(cd);
  for (uint i = 0; i < bcl->count(); i++)
  {
    BaseClassDef *bcd = bcl->at(i);
    ClassDef *ccd = bcd->classDef;
    if (ccd == 0 || !ccd->isVisibleInHierarchy()) continue;
    // A subclass keeps the protection of its inheritance but is entered as non-virtual and without
    // template arguments.
    if (doBases)
      row->insertClass(di, ccd, true, bcd->prot, bcd->virt, bcd->templSpecifiers);
    else
      row->insertClass(di, ccd, false, bcd->prot, Normal, "");
  }
  // Takes the class off again, so that the same class may be expanded once more along another
  // path, as in a diamond of bases.
  path.pop_back();
}

//----------------------------------------------------------------------------

TreeDiagram::TreeDiagram(ClassDef *root, bool doBases)
{
  // Bounded as the graphs are: by their depth (0 is no limit; the
  // consistency check makes it 1000) and by their node count, since a tree
  // deeper than that many levels has more boxes than a graph may draw. A
  // long line of bases then costs each page the same, not the whole line.
  const int maxDepth = options().MAX_DOT_GRAPH_DEPTH;
  if (maxDepth > 0) m_maxLevel = static_cast<uint>(maxDepth);
  const int maxNodes = options().DOT_GRAPH_MAX_NODES;
  // The smaller of the two limits counts: a depth of 1000 with at most 50 nodes stops at level 50.
  if (maxNodes > 0 && static_cast<uint>(maxNodes) < m_maxLevel) m_maxLevel = static_cast<uint>(maxNodes);
  DiagramRow *row = rowAt(0);
  // The root enters as public, since a private one would not have its bases followed.
  row->insertClass(0, root, doBases, Public, Normal, 0);
}

DiagramRow *TreeDiagram::rowAt(uint level)
{
  // Levels are opened one after another, so a missing row is always the next one and its index
  // equals its level. The rows are held by pointer, so a row in use stays valid while the vector
  // grows.
  if (m_rows.size() == level) m_rows.push_back(std::make_unique<DiagramRow>(this, level));
  return m_rows[level].get();
}

// One row beyond the first full one is still collected, because a stacked box shows a mark when it
// has children. The test for ~0u is needed: adding 1 to it would give 0 and refuse the rows below
// the root.
bool TreeDiagram::wantsRow(uint level) const { return m_firstFullRow == ~0u || level <= m_firstFullRow + 1; }

void TreeDiagram::noteRowSize(const DiagramRow *row)
{
  // Keeps the level nearest the root, although the depth-first insertion may fill a deeper row
  // first.
  if (row->count() >= maxTreeWidth && row->level() < m_firstFullRow) m_firstFullRow = row->level();
}

// Shifts everything below `root` but not `root` itself, so callers that want the whole tree moved
// must move that box separately.
void TreeDiagram::moveChildren(DiagramItem *root, int dx)
{
  for (DiagramItem *di : root->children())
  {
    di->move(dx, 0);
    moveChildren(di, dx);
  }
}

// Makes at most one correction per call and reports it. Boxes move to the right only and take the
// rest of their row along, so neighbours do not come to overlap.
bool TreeDiagram::layoutTree(DiagramItem *root, int r)
{
  const std::vector<DiagramItem *> &children = root->children();
  if (children.empty()) return false;
  bool moved = false;
  const int p = root->xPos();
  const int c = root->avgChildPos();
  if (p > c)
  {
    DiagramRow *row = m_rows[static_cast<size_t>(r) + 1].get();
    // The parent is too far right: its children follow, with every box after them. Descendants
    // further down are left behind here and put right by later calls.
    for (uint i = static_cast<uint>(children.front()->number()); i < row->count(); i++) row->at(i)->move(p - c, 0);
    moved = true;
  }
  else if (p < c)
  {
    DiagramRow *row = m_rows[static_cast<size_t>(r)].get();
    // The children's centre is further right: with children at 0, 100 and 200, a parent at 0 moves
    // by 100, along with the boxes after it.
    for (uint i = static_cast<uint>(root->number()); i < row->count(); i++) row->at(i)->move(c - p, 0);
    moved = true;
  }
  if (!moved)
  {
    for (DiagramItem *child : children)
    {
      // The row of stacks is the last one drawn, so its boxes are not aligned with their own
      // children.
      if (child->isInList()) break;
      if (layoutTree(child, r + 1))
      {
        moved = true;
        break;
      }
    }
  }
  return moved;
}

void TreeDiagram::computeLayout()
{
  DiagramRow *listRow = 0;
  for (auto &row : m_rows)
  {
    if (row->count() >= maxTreeWidth)
    {
      listRow = row.get();
      break;
    }
  }
  // Folds a wide row into two columns for each group of siblings: the first box stays in the
  // parent's column, the others share the next one.
  if (listRow)
  {
    int delta = 0;
    DiagramItem *prevParent = 0;
    bool first = true;
    for (uint i = 0; i < listRow->count(); i++)
    {
      DiagramItem *di = listRow->at(i);
      // The second sibling still takes a new column, and the step back starts with the third. Five
      // children of one parent and three of another go from 0 to 700 to 0, 100, 100, 100, 100 and
      // 200, 300, 300.
      if (di->parentItem() == prevParent && !first) delta -= gridWidth;
      first = di->parentItem() != prevParent;
      prevParent = di->parentItem();
      di->move(delta, 0);
      di->putInList();
    }
  }
  DiagramItem *root = m_rows.front()->at(0);
  // One shift can disturb a parent that was centred before, so the tree is gone through from the
  // root until a pass changes nothing.
  while (layoutTree(root, 0))
  {
  }
  // Has to wait until the layout is settled, because the parents were aligned with the first box
  // of each group.
  if (listRow)
  {
    uint i = 0;
    while (i < listRow->count())
    {
      DiagramItem *di = listRow->at(i);
      DiagramItem *parent = di->parentItem();
      if (parent && parent->children().size() > 1)
      {
        // Brings the first sibling over its stack, so the whole group shares one column and the
        // parent's column is free for the connecting line. An only child stays straight in line
        // with its parent.
        di->move(gridWidth, 0);
        while (i < listRow->count() && listRow->at(i)->parentItem() == parent) i++;
      }
      else
      {
        i++;
      }
    }
  }
}

// Counts the rows as drawn: a row of stacks is as high as its longest group. Two plain rows
// followed by groups of 5 and 3 give 7.
uint TreeDiagram::computeRows() const
{
  uint count = 0;
  const DiagramRow *listRow = 0;
  for (const auto &row : m_rows)
  {
    if (row->at(0)->isInList())
    {
      listRow = row.get();
      break;
    }
    count++;
  }
  if (listRow)
  {
    uint maxRun = 0, run = 0;
    DiagramItem *prev = 0;
    for (uint i = 0; i < listRow->count(); i++)
    {
      DiagramItem *parent = listRow->at(i)->parentItem();
      run = (i > 0 && parent == prev) ? run + 1 : 1;
      prev = parent;
      maxRun = std::max(maxRun, run);
    }
    count += maxRun;
  }
  return count;
}

void TreeDiagram::computeExtremes(uint *maxLabelLen, uint *maxXPos) const
{
  uint ml = 0, mx = 0;
  bool done = false;
  for (size_t r = 0; r < m_rows.size() && !done; r++)
  {
    const DiagramRow *row = m_rows[r].get();
    for (uint i = 0; i < row->count(); i++)
    {
      DiagramItem *di = row->at(i);
      // The row of stacks is still measured to its end, but nothing behind it, as those boxes are
      // not drawn. Either result pointer may be null.
      if (di->isInList()) done = true;
      if (maxXPos) mx = std::max(mx, static_cast<uint>(di->xPos()));
      if (maxLabelLen) ml = std::max(ml, Image::stringLength(di->label()));
    }
  }
  if (maxLabelLen) *maxLabelLen = ml;
  if (maxXPos) *maxXPos = mx;
}

void TreeDiagram::drawBoxes(FTextStream &t, Image *image, bool doBase, bool bitmap, uint baseRows, uint superRows,
                            uint cellWidth, uint cellHeight, const QCString &relPath, bool generateMap) const
{
  const Geometry g{doBase, baseRows, superRows, cellWidth, cellHeight};
  const VectorGeometry v{doBase, superRows};
  const int w = static_cast<int>(cellWidth), h = static_cast<int>(cellHeight);
  // True for the root's box alone. It selects the root's colours and keeps the class's own box out
  // of the image map.
  bool firstRow = doBase;
  // Pixel boxes stand at (x, y) in pixels, vector boxes at (col, row).
  struct Pos
  {
    uint x, y;
    float col, row;
  };
  auto draw = [&](DiagramItem *di, const Pos &p, bool children) {
    if (!bitmap)
    {
      writeVectorBox(t, di, p.col, p.row, children);
      return;
    }
    writeBitmapBox(di, image, static_cast<int>(p.x), static_cast<int>(p.y), w, h, firstRow,
                   di->getClassDef()->isLinkable(), children);
    if (!firstRow && generateMap)
      writeMapArea(t, di->getClassDef(), relPath, static_cast<int>(p.x), static_cast<int>(p.y), w, h);
  };
  auto posOf = [&](DiagramItem *di) {
    return bitmap ? Pos{g.left(di), g.top(di), 0, 0} : Pos{0, 0, v.col(di), v.row(di)};
  };
  // The root is drawn with the base tree, so the other tree starts at row 1.
  for (size_t r = doBase ? 0 : 1; r < m_rows.size(); r++)
  {
    const DiagramRow *row = m_rows[r].get();
    const bool isList = row->at(0)->isInList();
    if (!isList)
    {
      for (uint i = 0; i < row->count(); i++)
      {
        DiagramItem *di = row->at(i);
        draw(di, posOf(di), di->isTruncated());
      }
    }
    else
    {
      // Each group of siblings becomes a stack growing away from the root.
      const uint step = cellHeight + labelVertSpacing;
      DiagramItem *groupParent = 0;
      bool inGroup = false;
      Pos p{0, 0, 0, 0};
      for (uint k = 0; k < row->count(); k++)
      {
        // A stack of bases grows upward from its last sibling and one of subclasses downward from
        // its first, so both read from top to bottom in the order of the row.
        DiagramItem *di = row->at(doBase ? row->count() - 1 - k : k);
        if (!inGroup || di->parentItem() != groupParent)
        {
          p = posOf(di);
          groupParent = di->parentItem();
          inGroup = true;
        }
        else if (doBase)
        {
          p.y -= step;
          p.row += 1;
        }
        else
        {
          p.y += step;
          p.row -= 1;
        }
        // Children of a stacked box are not drawn, so the mark tells the reader that more classes
        // follow.
        draw(di, p, !di->children().empty() || di->isTruncated());
      }
    }
    firstRow = false;
    if (isList) break;
  }
}

void TreeDiagram::drawConnectors(FTextStream &t, Image *image, bool doBase, bool bitmap, uint baseRows, uint superRows,
                                 uint cellWidth, uint cellHeight) const
{
  const Geometry g{doBase, baseRows, superRows, cellWidth, cellHeight};
  const VectorGeometry v{doBase, superRows};
  const double sr = superRows;
  const uint half = labelVertSpacing / 2;
  // Arrowheads always point up, to the base class. In the base tree they therefore sit at the
  // child's end of a connector, in the subclass tree at the parent's end.
  auto vline = [&](uint x, uint ys, uint ye, Protection p, bool arrow) {
    if (arrow)
      image->drawVertArrow(static_cast<int>(x), static_cast<int>(ys), static_cast<int>(ye), protToColor(p),
                           protToMask(p));
    else
      image->drawVertLine(static_cast<int>(x), static_cast<int>(ys), static_cast<int>(ye), protToColor(p),
                          protToMask(p));
  };
  auto hline = [&](uint y, uint xs, uint xe, Protection p, bool arrow) {
    if (arrow)
      image->drawHorzArrow(static_cast<int>(y), static_cast<int>(xs), static_cast<int>(xe), protToColor(p),
                           protToMask(p));
    else
      image->drawHorzLine(static_cast<int>(y), static_cast<int>(xs), static_cast<int>(xe), protToColor(p),
                          protToMask(p));
  };
  // One EPS connector: its style line, then the drawing line.
  auto vector = [&](Protection p, const QCString &line) { t << protToString(p) << "\n" << line << "\n"; };
  auto dy = [](const DiagramItem *d) { return static_cast<double>(d->yPos()) / gridHeight; };
  // The line from an item towards the root.
  auto toRoot = [&](DiagramItem *d) {
    // The "in" procedure draws the 20 units below a row's bottom. For a subclass the line must
    // rise from the box's top, so the row is raised by 0.75: 0.75 * 80 = 60, the box height of 40
    // plus half a gap.
    if (!bitmap)
    {
      if (doBase)
        vector(d->protection(), "1 " + num(v.col(d)) + " " + num(v.row(d)) + " in");
      else
        vector(d->protection(), "0 " + num(v.col(d)) + " " + num(sr - 0.25 - dy(d)) + " in");
    }
    else if (doBase)
      vline(g.centre(d), g.below(d), g.below(d) + half, d->protection(), true);
    else
      vline(g.centre(d), g.top(d) - half, g.top(d), d->protection(), false);
  };
  for (size_t r = 0; r < m_rows.size(); r++)
  {
    const DiagramRow *row = m_rows[r].get();
    if (!row->at(0)->isInList())
    {
      for (uint i = 0; i < row->count(); i++)
      {
        DiagramItem *d = row->at(i);
        if (d->parentItem()) toRoot(d);
        const std::vector<DiagramItem *> &children = d->children();
        if (children.empty()) continue;
        // The stretch next to the parent and the crossbar are shared by all children, so they take
        // one common style. The part at each child shows that child's own protection.
        const Protection p = getMinProtectionLevel(children);
        DiagramItem *first = children.front(), *last = children.back();
        // An only child stands in its parent's column, so the two vertical halves meet without a
        // crossbar. Stacked children are connected by the second part of this method.
        const bool bus = first != last && !first->isInList();
        if (!bitmap)
        {
          // "out" draws upward from a box's top. Lowering the row by 0.75 for the subclass tree
          // moves the line into the gap under the parent, with the arrow tip at its bottom edge.
          if (doBase)
            vector(p, "0 " + num(v.col(d)) + " " + num(v.row(d)) + " out");
          else
            vector(p, "1 " + num(v.col(d)) + " " + num(sr - 1.75 - dy(d)) + " out");
          if (bus)
          {
            // "conn" draws 20 units below the given row. Bases pass their own row and subclasses
            // the row above theirs, which puts the bar in the middle of the gap in both cases.
            const double busRow = doBase ? dy(first) + sr - 1 : sr - dy(first);
            vector(p, num(v.col(first)) + " " + num(v.col(last)) + " " + num(busRow) + " conn");
          }
          continue;
        }
        if (doBase)
          vline(g.centre(d), g.top(d) - half, g.top(d) - 1, p, false);
        else
          vline(g.centre(d), g.below(d), g.below(d) + half - 1, p, true);
        if (bus) hline(doBase ? g.top(d) - half : g.below(d) + half, g.centre(first), g.centre(last), p, false);
      }
      continue;
    }
    uint i = 0;
    while (i < row->count())
    {
      DiagramItem *d0 = row->at(i);
      // A row of stacks is never the root's row, so each box here has a parent.
      DiagramItem *parent = d0->parentItem();
      std::vector<DiagramItem *> group;
      while (i < row->count() && row->at(i)->parentItem() == parent) group.push_back(row->at(i++));
      if (group.size() == 1)
      {
        toRoot(d0);
        continue;
      }
      const Protection p = getMinProtectionLevel(group);
      if (!bitmap)
      {
        // The spine starts in the middle of the gap between the parent and the stack, where the
        // parent's own line ends.
        const double start = doBase ? v.row(d0) : sr - dy(d0);
        double yLast = start;
        for (size_t k = 0; k < group.size(); k++)
        {
          DiagramItem *e = group[doBase ? group.size() - 1 - k : k];
          // "hedge" draws 20 units below its row, so a half row more reaches the middle of the
          // box: (2 + 0.5) * 80 - 20 = 180, for a box from 160 to 200.
          yLast = doBase ? v.row(d0) + 0.5 + k : sr - 0.5 - dy(d0) - k;
          vector(e->protection(), QCString(doBase ? "1 " : "0 ") + num(v.col(parent)) + " " + num(yLast) + " hedge");
        }
        vector(p, num(v.col(parent)) + " " + num(start) + " " + num(yLast) + " vedge");
        continue;
      }
      // The stack stands one column right of the parent, so the spine runs down the free column at
      // the parent's centre.
      const uint spine = g.centre(parent);
      const uint ys = doBase ? g.below(d0) : g.top(d0);
      uint y = doBase ? ys - cellHeight / 2 : ys + cellHeight / 2;
      const uint step = cellHeight + labelVertSpacing;
      uint lastY = y;
      for (size_t k = 0; k < group.size(); k++)
      {
        DiagramItem *e = group[doBase ? group.size() - 1 - k : k];
        // Half a box plus the column gap leads from the spine to the left edge of the stacked box.
        hline(y, spine, spine + cellWidth / 2 + labelHorSpacing, e->protection(), doBase);
        // Remembers the last branch drawn, since y has moved on to the next step when the loop
        // ends.
        lastY = y;
        y = doBase ? y - step : y + step;
      }
      if (doBase)
        vline(spine, lastY, ys + half, p, false);
      else
        vline(spine, ys - half, lastY, p, false);
    }
    break;
  }
}

//----------------------------------------------------------------------------

ClassDiagram::ClassDiagram(ClassDef *root)
{
  // The trees find cycles by their own path; the classes' visit marks
  // belong to the hierarchy walks, which clear them first.
  m_base = std::make_unique<TreeDiagram>(root, true);
  // Each tree has to be laid out by itself before the two root positions can be compared.
  m_base->computeLayout();
  m_super = std::make_unique<TreeDiagram>(root, false);
  m_super->computeLayout();

  DiagramItem *baseRoot = m_base->row(0)->at(0);
  DiagramItem *superRoot = m_super->row(0)->at(0);
  // Both trees contain the root, and it must stand in one column for the halves to join. The tree
  // whose root is further left is moved right, so no position becomes negative.
  const int xb = baseRoot->xPos(), xs = superRoot->xPos();
  if (xb > xs)
  {
    superRoot->move(xb - xs, 0);
    m_super->moveChildren(superRoot, xb - xs);
  }
  else if (xb < xs)
  {
    baseRoot->move(xs - xb, 0);
    m_base->moveChildren(baseRoot, xs - xb);
  }
}

ClassDiagram::~ClassDiagram() = default;

std::unique_ptr<Image> ClassDiagram::drawPicture(FTextStream &t, const char *relPath, bool generateMap) const
{
  const uint baseRows = m_base->computeRows();
  const uint superRows = m_super->computeRows();
  // The root's row is counted by both trees but drawn once.
  const uint rows = baseRows + superRows - 1;
  uint lb, ls, xb, xs;
  m_base->computeExtremes(&lb, &xb);
  m_super->computeExtremes(&ls, &xs);
  const uint cellWidth = std::max(lb, ls) + 2 * labelHorMargin;
  const uint cellHeight = 24;
  const uint maxX = std::max(xb, xs);
  // With boxes 60 wide and a last position of 200, this gives 300 * 60 / 100 + 200 * 10 / 100 =
  // 200: three boxes and two gaps.
  const uint imageWidth = (maxX + gridWidth) * cellWidth / gridWidth + maxX * labelHorSpacing / gridWidth;
  const uint imageHeight = rows * cellHeight + (rows - 1) * labelVertSpacing;

  auto image = std::make_unique<Image>(static_cast<int>(imageWidth), static_cast<int>(imageHeight));
  // The base tree goes first and draws the root. All drawing calls share the same row counts and
  // cell size, which makes the two halves fit together.
  m_base->drawBoxes(t, image.get(), TRUE, TRUE, baseRows, superRows, cellWidth, cellHeight, relPath, generateMap);
  m_super->drawBoxes(t, image.get(), FALSE, TRUE, baseRows, superRows, cellWidth, cellHeight, relPath, generateMap);
  m_base->drawConnectors(t, image.get(), TRUE, TRUE, baseRows, superRows, cellWidth, cellHeight);
  m_super->drawConnectors(t, image.get(), FALSE, TRUE, baseRows, superRows, cellWidth, cellHeight);
  return image;
}

void ClassDiagram::writeImage(FTextStream &t, const char *path, const char *relPath, const char *fileName,
                              bool generateMap) const
{
  // The map areas are written to `t` while the boxes are drawn, so they stand in the page before
  // the closing map tag below.
  std::unique_ptr<Image> image = drawPicture(t, relPath, generateMap);
  const QCString name = QCString(fileName) + ".png";
  // Encoding takes most of a diagram's time: it runs beside the rest of the
  // page. The image is not drawn on again, so its pixels go to the queue.
  std::move(*image).saveQueued(QCString(path) + "/" + name);
  if (Lumenta::indexList) Lumenta::indexList->addImageFile(name);
  if (generateMap) t << "</map>" << endl;
}

namespace
{

// The shapes of the EPS figure; every position is a grid column and row,
// scaled to the bounding box by the main section.
const char *const epsProcedures[] = {
    "/max % a b -> the larger of the two",
    "{",
    "  2 copy lt {exch} if pop",
    "} def",
    "",
    "/xoffset % centres the columns horizontally",
    "{",
    "  scalefactor boxwidth cols mul distx cols 1 sub mul add sub 2 div",
    "  0 max",
    "} def",
    "",
    "/cw % (text) -> widens boxwidth to the text",
    "{",
    "  stringwidth pop",
    "  dup boxwidth gt {/boxwidth exch def} {pop} ifelse",
    "} def",
    "",
    "/box % (text) col row",
    "{",
    "  gsave",
    "  2 setlinewidth",
    "  newpath",
    "  exch xspacing mul xoffset add",
    "  exch yspacing mul",
    "  2 copy moveto",
    "  boxwidth 0 rlineto",
    "  0 boxheight rlineto",
    "  boxwidth neg 0 rlineto",
    "  closepath stroke",
    "  moveto",
    "  dup stringwidth pop neg boxwidth add 2 div",
    "  boxheight fontheight 2 div sub 2 div",
    "  rmoveto show",
    "  grestore",
    "} def",
    "",
    "/mark % col row",
    "{",
    "  newpath",
    "  exch xspacing mul xoffset add boxwidth add",
    "  exch yspacing mul",
    "  moveto",
    "  0 boxheight 4 div rlineto",
    "  boxheight neg 4 div boxheight neg 4 div rlineto",
    "  closepath",
    "  eofill",
    "} def",
    "",
    "/arrow % x y: the tip",
    "{",
    "  newpath",
    "  moveto",
    "  3 -8 rlineto",
    "  -6 0 rlineto",
    "  closepath",
    "  fill",
    "} def",
    "",
    "/out % flag col row: up from the box's top",
    "{",
    "  newpath",
    "  exch xspacing mul xoffset add boxwidth 2 div add",
    "  exch yspacing mul boxheight add",
    "  2 copy moveto",
    "  0 disty 2 div rlineto stroke",
    "  disty 2 div add",
    "  3 -1 roll 1 eq {arrow} {pop pop} ifelse",
    "} def",
    "",
    "/in % flag col row: up to the box's bottom",
    "{",
    "  newpath",
    "  exch xspacing mul xoffset add boxwidth 2 div add",
    "  exch yspacing mul disty 2 div sub",
    "  2 copy moveto",
    "  0 disty 2 div rlineto stroke",
    "  disty 2 div add",
    "  3 -1 roll 1 eq {arrow} {pop pop} ifelse",
    "} def",
    "",
    "/hedge % flag col row: right from the middle of the box's height",
    "{",
    "  newpath",
    "  exch xspacing mul xoffset add boxwidth 2 div add",
    "  exch yspacing mul boxheight 2 div sub",
    "  2 copy moveto",
    "  boxwidth 2 div distx add 0 rlineto stroke",
    "  exch boxwidth 2 div distx add add exch",
    "  3 -1 roll 1 eq",
    "  {newpath moveto -8 3 rlineto 0 -6 rlineto 8 3 rlineto closepath fill}",
    "  {pop pop} ifelse",
    "} def",
    "",
    "/vedge % col rowStart rowEnd",
    "{",
    "  newpath",
    "  yspacing mul boxheight 2 div sub",
    "  exch yspacing mul boxheight 2 div sub",
    "  3 -1 roll xspacing mul xoffset add boxwidth 2 div add",
    "  exch 1 index exch moveto",
    "  exch lineto stroke",
    "} def",
    "",
    "/conn % colStart colEnd row",
    "{",
    "  newpath",
    "  yspacing mul disty 2 div sub",
    "  3 1 roll",
    "  1 index sub xspacing mul",
    "  3 1 roll",
    "  xspacing mul xoffset add boxwidth 2 div add",
    "  exch moveto",
    "  0 rlineto stroke",
    "} def",
    "",
};

//! The labels of the rows computeExtremes measures, from `firstRow` on:
//! the ones that widen the boxes.
void collectLabels(std::vector<QCString> &labels, const TreeDiagram &tree, uint firstRow)
{
  // Stops after the row of stacks, as computeExtremes does. Callers start the second tree at row
  // 1, because the root's label came with the first.
  bool done = false;
  for (uint r = firstRow; r < tree.count() && !done; r++)
  {
    const DiagramRow *row = tree.row(r);
    for (uint i = 0; i < row->count(); i++)
    {
      DiagramItem *di = row->at(i);
      if (di->isInList()) done = true;
      labels.push_back(di->label());
    }
  }
}

// The advance widths of Times-Roman (the label font of the figure), in
// thousandths of the font size, by the font's standard encoding: the PDF
// form places the labels as the PostScript program measures them.
const short timesRomanWidths[256] = {
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0,   0,    0,    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   250,  333, 408,  500,  500, 833, 778, 333, 333, 333, 500, 564,
    250, 333, 250, 278, 500, 500, 500, 500, 500, 500, 500,  500, 500,  500,  278, 278, 564, 564, 564, 444, 921, 722,
    667, 667, 722, 611, 556, 722, 722, 333, 389, 722, 611,  889, 722,  722,  556, 722, 667, 556, 611, 722, 722, 944,
    722, 722, 611, 333, 278, 333, 469, 500, 333, 444, 500,  444, 500,  444,  333, 500, 500, 278, 278, 500, 278, 778,
    500, 500, 500, 500, 333, 389, 278, 500, 500, 722, 500,  500, 444,  480,  200, 480, 541, 0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0,   0,    0,    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   333, 500, 500, 167,  500, 500,  500,  500, 180, 444, 500, 333, 333, 556, 556,
    0,   500, 500, 500, 250, 0,   453, 350, 333, 444, 444,  500, 1000, 1000, 0,   444, 0,   333, 333, 333, 333, 333,
    333, 333, 333, 0,   333, 333, 0,   333, 333, 333, 1000, 0,   0,    0,    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   889, 0,   276, 0,   0,   0,    0,   611,  722,  889, 310, 0,   0,   0,   0,   0,   667,
    0,   0,   0,   278, 0,   0,   278, 500, 722, 500, 0,    0,   0,    0,
};

// The sizes the EPS program's variables fix.
const double epsBoxHeight = 40, epsFontHeight = 24, epsMarginWidth = 10, epsDistX = 20, epsDistY = 40;

double labelWidth(const QCString &label)
{
  long units = 0;
  // The cast keeps the index in range for bytes above 127, which may be negative as plain char. A
  // sum of 2500 units gives 2500 * 24 / 1000 = 60.
  for (uint i = 0; i < label.length(); i++) units += timesRomanWidths[static_cast<uchar>(label.at(i))];
  return units * epsFontHeight / 1000.0;
}

//! A number in a PDF file, with `decimals` places at most.
QCString pdfNum(double v, int decimals = 3)
{
  QCString s;
  // Needs at least one decimal, since the removal of zeros below relies on the point to stop it:
  // 12.500 becomes "12.5" and 3.000 becomes "3".
  s.sprintf("%.*f", decimals, v);
  // Trailing zeros only make the file longer.
  int n = static_cast<int>(s.length());
  while (n > 0 && s.at(static_cast<uint>(n - 1)) == '0') n--;
  if (n > 0 && s.at(static_cast<uint>(n - 1)) == '.') n--;
  s.truncate(static_cast<uint>(n));
  // A tiny negative value is rounded to "-0.000" and would be left as "-0".
  return s == "-0" || s.isEmpty() ? QCString("0") : s;
}

//! A label as a PDF literal string: the bytes stay the font's codes, the
//! ones PDF's string syntax gives a meaning written in octal.
QCString pdfString(const QCString &s)
{
  QCString result = "(";
  for (uint i = 0; i < s.length(); i++)
  {
    const uchar c = static_cast<uchar>(s.at(i));
    // An octal code has three digits here, so a digit that follows in the label is not read as
    // part of it.
    if (c == '\\' || c == '(' || c == ')')
    {
      result += '\\';
      result += static_cast<char>(c);
    }
    else if (c < 32 || c >= 127)
      result += QCString().sprintf("\\%03o", c);
    else
      result += static_cast<char>(c);
  }
  return result + ")";
}

//! The PDF drawing of the figure's box and connector lines: each line of
//! the EPS program's classes and relations sections becomes the path its
//! procedure draws, measured and scaled as the program does it.
class PdfFigure
{
public:
  PdfFigure(const std::vector<QCString> &labels, uint rows, uint cols, float boundAspect)
  {
    // Repeats the measuring of the EPS main section. Its sizes are constants here and text there,
    // so a change must be made in both for the two figures to agree.
    double widest = 0;
    for (const QCString &l : labels) widest = std::max(widest, labelWidth(l));
    m_boxWidth = widest + 2 * epsMarginWidth;
    m_xSpacing = m_boxWidth + epsDistX;
    m_ySpacing = epsBoxHeight + epsDistY;
    const double gridWidth = m_boxWidth * cols + epsDistX * (cols - 1.0);
    const double gridHeight = epsBoxHeight * rows + epsDistY * (rows - 1.0);
    // With boxes 80 wide, 3 columns and 2 rows, the grid is 280 by 120. An aspect of 2 gives
    // max(280, 240) = 280 and no offset; an aspect of 3 gives 360, and the columns are centred
    // with an offset of 40.
    m_scale = std::max(gridWidth, gridHeight * boundAspect);
    m_xOffset = std::max(0.0, (m_scale - gridWidth) / 2);
  }
  //! Units of the grid drawing across the figure's 500-point width.
  double scaleFactor() const { return m_scale; }
  //! Draws one line of the EPS program's box and connector sections.
  void drawLine(const char *line)
  {
    // A line holds an optional label in parentheses, then numbers, then the operator. A line with
    // an unknown operator or a wrong count of numbers draws nothing.
    std::vector<double> a;
    const char *p = line;
    QCString label;
    while (*p == ' ') p++;
    if (*p == '(')
    {
      for (p++; *p && *p != ')'; p++)
      {
        // Drops the backslash and takes the next character as it is, so an escaped ")" does not
        // end the label.
        if (*p == '\\' && p[1]) p++;
        label += *p;
      }
      if (*p) p++;
    }
    for (;;)
    {
      char *end = nullptr;
      const double v = strtod(p, &end);
      // strtod leaves `end` at the start when no number follows, which is where the operator's
      // name begins.
      if (end == p) break;
      a.push_back(v);
      p = end;
    }
    while (*p == ' ') p++;
    // The dash styles are set outside the q and Q of a box, so they last until the next style
    // line, as they do in the EPS program.
    const QCString op(p);
    if (op == "solid")
      m_out << "[] 0 d\n";
    else if (op == "dashed")
      m_out << "[5] 0 d\n";
    else if (op == "dotted")
      m_out << "[1 4] 0 d\n";
    else if (op == "box" && a.size() == 2)
      box(label, a[0], a[1]);
    else if (op == "mark" && a.size() == 2)
      mark(a[0], a[1]);
    else if (op == "in" && a.size() == 3)
      in(a[0] != 0, a[1], a[2]);
    else if (op == "out" && a.size() == 3)
      out(a[0] != 0, a[1], a[2]);
    else if (op == "hedge" && a.size() == 3)
      hedge(a[0] != 0, a[1], a[2]);
    else if (op == "vedge" && a.size() == 3)
      line2(centre(a[0]), a[1] * m_ySpacing - epsBoxHeight / 2, centre(a[0]), a[2] * m_ySpacing - epsBoxHeight / 2);
    else if (op == "conn" && a.size() == 3)
      line2(centre(a[0]), a[2] * m_ySpacing - epsDistY / 2, centre(a[0]) + m_xSpacing * (a[1] - a[0]),
            a[2] * m_ySpacing - epsDistY / 2);
  }
  //! The drawing, in the figure's grid units.
  const std::string &content() const { return m_out.s; }

private:
  // A small string stream, so the drawing can be chained with << and collected in memory; the PDF
  // needs its length before it is written.
  struct Text
  {
    std::string s;
    Text &operator<<(const char *t)
    {
      s += t;
      return *this;
    }
    Text &operator<<(const QCString &t)
    {
      s.append(t.data() ? t.data() : "", t.length());
      return *this;
    }
  };

  // Grid columns and rows become drawing units here, with the origin at the lower left as in
  // PostScript.
  double x(double col) const { return col * m_xSpacing + m_xOffset; }
  double centre(double col) const { return x(col) + m_boxWidth / 2; }
  double y(double row) const { return row * m_ySpacing; }
  QCString pt(double px, double py) const { return pdfNum(px) + " " + pdfNum(py); }
  void line2(double x1, double y1, double x2, double y2) { m_out << pt(x1, y1) << " m " << pt(x2, y2) << " l S\n"; }
  void arrow(double tx, double ty)
  {
    // The tip is at the given point, with the base 8 units below it and 6 wide.
    m_out << pt(tx, ty) << " m " << pt(tx + 3, ty - 8) << " l " << pt(tx - 3, ty - 8) << " l h f\n";
  }
  void box(const QCString &label, double col, double row)
  {
    // Saving and restoring the graphics state confines the line width of 2 to the box's border.
    m_out << "q 2 w " << pt(x(col), y(row)) << " " << pdfNum(m_boxWidth) << " " << pdfNum(epsBoxHeight) << " re S\n";
    const double tx = x(col) + (m_boxWidth - labelWidth(label)) / 2;
    // Half the font size stands for the height of the letters: (40 - 12) / 2 puts the baseline 14
    // units above the box's bottom.
    const double ty = y(row) + (epsBoxHeight - epsFontHeight / 2) / 2;
    m_out << "BT /F1 " << pdfNum(epsFontHeight) << " Tf " << pt(tx, ty) << " Td " << pdfString(label) << " Tj ET Q\n";
  }
  void mark(double col, double row)
  {
    const double rx = x(col) + m_boxWidth, by = y(row), q = epsBoxHeight / 4;
    // Fills the lower right corner as the "mark" procedure does, with legs of 10 units.
    m_out << pt(rx, by) << " m " << pt(rx, by + q) << " l " << pt(rx - q, by) << " l h f*\n";
  }
  void out(bool withArrow, double col, double row)
  {
    const double top = y(row) + epsBoxHeight;
    line2(centre(col), top, centre(col), top + epsDistY / 2);
    if (withArrow) arrow(centre(col), top + epsDistY / 2);
  }
  void in(bool withArrow, double col, double row)
  {
    line2(centre(col), y(row) - epsDistY / 2, centre(col), y(row));
    if (withArrow) arrow(centre(col), y(row));
  }
  void hedge(bool withArrow, double col, double row)
  {
    const double hy = y(row) - epsBoxHeight / 2, end = centre(col) + m_boxWidth / 2 + epsDistX;
    line2(centre(col), hy, end, hy);
    if (withArrow) m_out << pt(end, hy) << " m " << pt(end - 8, hy + 3) << " l " << pt(end - 8, hy - 3) << " l h f\n";
  }

  double m_boxWidth = 0, m_xSpacing = 0, m_ySpacing = 0, m_scale = 1, m_xOffset = 0;
  Text m_out;
};

//! Writes `base`.pdf: one page of the EPS figure's bounding box (in
//! hundredths of a point, as epstopdf sizes it) holding
//! `figure`'s drawing scaled to its 500-point width, the labels in the
//! standard Times-Roman, as the EPS program draws them. pdflatex takes it
//! as the figure; no converter runs for it.
void writePdfFigure(const QCString &base, const PdfFigure &figure, double height)
{
  // One factor serves both directions. The EPS program reaches the same: its boundaspect scaling
  // is cancelled by boundy, which is boundx divided by boundaspect.
  const double s = 500.0 / figure.scaleFactor();
  const std::string content =
      "q " + std::string(pdfNum(s).data()) + " 0 0 " + pdfNum(s).data() + " 0 0 cm\n" + figure.content() + "Q\n";
  // An object's number is its place in this list plus one, and the references such as "4 0 R" are
  // written out by hand, so the order must not change.
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      std::string("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 500 ") + pdfNum(height, 2).data() +
          "] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
      "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Times-Roman >>",
  };
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); i++)
  {
    // Taken before the object is appended, because the cross-reference table needs the byte at
    // which the object starts.
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  // The format requires entries of exactly 20 bytes, which is why a blank precedes the newline.
  for (size_t o : offsets) pdf += QCString().sprintf("%010lu 00000 n \n", static_cast<unsigned long>(o)).data();
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  ReplaceFile f(err);
  if (!f.open(base + ".pdf", "Could not open file %s for writing\n")) return;
  f.file().writeBlock(pdf.data(), pdf.size());
  f.commit();
}

} // namespace

void ClassDiagram::writeFigure(FTextStream &output, const char *path, const char *fileName) const
{
  const uint baseRows = m_base->computeRows();
  const uint superRows = m_super->computeRows();
  const uint rows = baseRows + superRows - 1;
  uint lb, ls, xb, xs;
  m_base->computeExtremes(&lb, &xb);
  m_super->computeExtremes(&ls, &xs);
  // Rounds a half column up: a last position of 150 gives 349 / 100 = 3 columns, and 100 gives 299
  // / 100 = 2.
  const uint cols = (std::max(xb, xs) + 2 * gridWidth - 1) / gridWidth;
  // Estimates that fix the shape of the bounding box only. The programs measure the labels
  // themselves and scale the drawing to fit.
  const uint estHeight = rows * 40;
  const uint estWidth = cols * (20 + std::max(lb, ls));

  const float pageWidth = 14.0f;
  // One centimetre per row, 12 at most, and less when the figure would exceed 14 in width: 2 rows
  // estimated at 80 by 800 would be 20 wide, so the height shrinks to 1.4.
  float realHeight = static_cast<float>(std::min(rows, 12u));
  const float realWidth = realHeight * estWidth / estHeight;
  if (realWidth > pageWidth) realHeight *= pageWidth / realWidth;

  output << "\\begin{figure}[H]\n\\begin{center}\n\\leavevmode\n";
  // The name has no extension, so LaTeX finds the EPS and pdflatex the PDF.
  output << "\\includegraphics[height=" << num(realHeight) << "cm]{" << fileName << "}" << endl;
  output << "\\end{center}\n\\end{figure}\n";

  const QCString epsBase = QCString(path) + "/" + fileName;
  ReplaceFile f(err);
  if (!f.open(epsBase + ".eps", "Could not open file %s for writing\n")) outputFileFailed();
  FTextStream t(&f.file());

  t << "%!PS-Adobe-2.0 EPSF-2.0\n";
  t << "%%Title: ClassName\n";
  t << "%%Creator: Lumenta\n";
  t << "%%CreationDate: Time\n";
  t << "%%For: \n";
  t << "%Magnification: 1.00\n";
  t << "%%Orientation: Portrait\n";
  // 500 points wide, with the height following from the estimated shape. The PDF page is given the
  // same size below.
  t << "%%BoundingBox: 0 0 500 " << num(estHeight * 500.0 / estWidth) << "\n";
  t << "%%Pages: 0\n";
  t << "%%BeginSetup\n";
  t << "%%EndSetup\n";
  t << "%%EndComments\n";
  t << "\n";
  t << "% ----- variables -----\n";
  t << "\n";
  t << "/boxwidth 0 def\n";
  t << "/boxheight 40 def\n";
  t << "/fontheight 24 def\n";
  t << "/marginwidth 10 def\n";
  t << "/distx 20 def\n";
  t << "/disty 40 def\n";
  t << "/boundaspect " << num(static_cast<float>(estWidth) / estHeight)
    << " def  % aspect ratio of the BoundingBox (width/height)\n";
  t << "/boundx 500 def\n";
  t << "/boundy boundx boundaspect div def\n";
  t << "/xspacing 0 def\n";
  t << "/yspacing 0 def\n";
  t << "/rows " << rows << " def\n";
  t << "/cols " << cols << " def\n";
  t << "/scalefactor 0 def\n";
  t << "/boxfont /Times-Roman findfont fontheight scalefont def\n";
  t << "\n";
  t << "% ----- procedures -----\n";
  t << "\n";
  t << "/dotted { [1 4] 0 setdash } def\n";
  t << "/dashed { [5] 0 setdash } def\n";
  t << "/solid  { [] 0 setdash } def\n";
  t << "\n";
  for (const char *line : epsProcedures) t << line << "\n";
  t << "% ----- main ------\n";
  t << "\n";
  t << "boxfont setfont\n";
  t << "1 boundaspect scale\n";
  std::vector<QCString> labels;
  // The labels are collected once and used twice: for the "cw" lines that widen the boxes and for
  // PdfFigure, so both measure the same set.
  collectLabels(labels, *m_base, 0);
  collectLabels(labels, *m_super, 1);
  for (const QCString &l : labels) t << "(" << psString(l) << ") cw\n";
  t << "/boxwidth boxwidth marginwidth 2 mul add def\n";
  t << "/xspacing boxwidth distx add def\n";
  t << "/yspacing boxheight disty add def\n";
  t << "/scalefactor \n";
  t << "  boxwidth cols mul distx cols 1 sub mul add\n";
  t << "  boxheight rows mul disty rows 1 sub mul add boundaspect mul \n";
  t << "  max def\n";
  // Must follow the "cw" lines and the definitions built on them, as the scale depends on the
  // final box width.
  t << "boundx scalefactor div boundy scalefactor div scale\n";
  // The box and connector lines serve the PDF form too.
  QGString body;
  {
    // The stream ends with this block, before `body` is read.
    FTextStream b(&body);
    b << "\n% ----- classes -----\n\n";
    // With the bitmap switch off, no image is touched and the cell sizes are not used, so 0 is
    // passed for them. The drawing order matches that of drawPicture.
    m_base->drawBoxes(b, 0, TRUE, FALSE, baseRows, superRows, 0, 0, QCString(), false);
    m_super->drawBoxes(b, 0, FALSE, FALSE, baseRows, superRows, 0, 0, QCString(), false);
    b << "\n% ----- relations -----\n\n";
    m_base->drawConnectors(b, 0, TRUE, FALSE, baseRows, superRows, 0, 0);
    m_super->drawConnectors(b, 0, FALSE, FALSE, baseRows, superRows, 0, 0);
  }
  if (body.data()) t << body.data();
  // The stream lets go of the file before the commit, which ends the writing.
  t.unsetDevice();
  if (!f.commit()) return;

  // pdflatex takes the figure as PDF: written here, as the EPS program
  // would draw it, rather than by a converter run per figure.
  if (!options().USE_PDFLATEX) return;
  const float boundAspect = static_cast<float>(estWidth) / estHeight;
  PdfFigure pdf(labels, rows, cols, boundAspect);
  const char *text = body.data() ? body.data() : "";
  for (const char *line = text; *line;)
  {
    const char *end = strchr(line, '\n');
    const std::string one(line, end ? static_cast<size_t>(end - line) : strlen(line));
    // Section headings begin with "%" and are skipped. What remains are the box, style and
    // connector lines that drawLine understands.
    if (!one.empty() && one[0] != '%') pdf.drawLine(one.c_str());
    line = end ? end + 1 : line + one.size();
  }
  // Placed beside the EPS under the same base name, so the one \includegraphics line serves both.
  writePdfFigure(epsBase, pdf, estHeight * 500.0 / estWidth);
}
