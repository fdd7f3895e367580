#include "graph/diagram.h"

#include <algorithm>
#include "base/escape.h"
#include "base/ftextstream.h"
#include "config/config.h"
#include "doc/indexintf.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/resolve.h"
#include "model/symutil.h"
#include "util/image.h"
#include "util/util.h"

namespace
{

const int gridWidth = 100;
const int gridHeight = 100;
const uint maxTreeWidth = 8;
const uint labelHorSpacing = 10;
const uint labelVertSpacing = 32;
const uint labelHorMargin = 6;
const uint fontHeight = 12;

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

void clearVisitFlags()
{
  if (Lumenta::classSDict == 0) return;
  ClassSDict::Iterator cli(*Lumenta::classSDict);
  for (ClassDef *cd; (cd = cli.current()); ++cli) cd->visited = FALSE;
}

void writeBitmapBox(DiagramItem *di, Image *image, int x, int y, int w, int h, bool firstRow, bool hasDocs,
                    bool children = FALSE)
{
  const uchar colFill = hasDocs ? (firstRow ? 0 : 2) : 7;
  const uchar colBorder = (firstRow || !hasDocs) ? 1 : 3;
  const uint mask = virtToMask(di->virtualness());
  image->fillRect(x + 1, y + 1, w - 2, h - 2, colFill, mask);
  image->drawRect(x, y, w, h, colBorder, mask);
  const QCString label = di->label();
  const uint l = Image::stringLength(label);
  image->writeString(x + static_cast<int>((static_cast<uint>(w) - l) / 2),
                     y + static_cast<int>((static_cast<uint>(h) - fontHeight) / 2), label, 1);
  if (children)
  {
    for (int i = 0; i < 5; i++)
    {
      image->drawHorzLine(y + h - 6 + i, x + w - 2 - i, x + w - 2, firstRow ? 1 : 3, 0xffffffff);
    }
  }
}

void writeMapArea(FTextStream &t, ClassDef *cd, const QCString &relPath, int x, int y, int w, int h)
{
  if (!cd->isLinkable()) return;
  const QCString ref = cd->getReference();
  t << "<area ";
  if (!ref.isEmpty())
  {
    t << externalLinkTarget() << externalRef(relPath, ref, FALSE);
  }
  t << "href=\"";
  t << externalRef(relPath, ref, TRUE);
  t << cd->getOutputFileBase() << Lumenta::htmlFileExtension;
  if (!cd->anchor().isEmpty()) t << "#" << cd->anchor();
  t << "\" ";
  const QCString tooltip = cd->briefDescriptionAsTooltip();
  // The tooltip text already has the characters that would end the
  // attribute written as character references.
  if (!tooltip.isEmpty()) t << "title=\"" << tooltip << "\" ";
  t << "alt=\"" << convertToXML(cd->displayName()) << "\" shape=\"rect\" coords=\"" << x << "," << y << ","
    << (x + w) << "," << (y + h) << "\"/>" << endl;
}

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
    const uint rows = baseRows + superRows - 1;
    return rows * ch + (rows - 1) * labelVertSpacing;
  }
  uint left(const DiagramItem *d) const { return static_cast<uint>(d->xPos()) * (cw + labelHorSpacing) / gridWidth; }
  uint centre(const DiagramItem *d) const { return left(d) + cw / 2; }
  uint top(const DiagramItem *d) const
  {
    const uint y = static_cast<uint>(d->yPos());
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

DiagramItem::DiagramItem(DiagramItem *parent, int num, ClassDef *cd, Protection prot, Specifier virt,
                         const char *ts)
    : m_parent(parent), m_num(num), m_prot(prot), m_virt(virt), m_templSpec(ts), m_classDef(cd)
{
}

QCString DiagramItem::label() const
{
  QCString result;
  if (!m_templSpec.isEmpty())
  {
    QCString n = m_classDef->name();
    if (n.right(2) == "-p") n = n.left(n.length() - 2);
    result = insertTemplateSpecifierInScope(n, m_templSpec);
  }
  else
  {
    result = m_classDef->displayName();
  }
  if (Config_getBool("HIDE_SCOPE_NAMES")) result = stripScope(result);
  return result;
}

int DiagramItem::avgChildPos() const
{
  const size_t c = m_children.size();
  if (c == 0) return m_x;
  if (m_children.front()->isInList()) return m_children.front()->xPos();
  if (c & 1) return m_children[c / 2]->xPos();
  return (m_children[c / 2 - 1]->xPos() + m_children[c / 2]->xPos()) / 2;
}

//----------------------------------------------------------------------------

void DiagramRow::insertClass(DiagramItem *parent, ClassDef *cd, bool doBases, Protection prot, Specifier virt,
                             const char *ts)
{
  const int num = static_cast<int>(m_items.size());
  m_items.push_back(std::make_unique<DiagramItem>(parent, num, cd, prot, virt, ts));
  DiagramItem *di = m_items.back().get();
  if (parent) parent->addChild(di);
  di->move(num * gridWidth, static_cast<int>(m_level) * gridHeight);
  m_diagram->noteRowSize(this);

  BaseClassList *bcl = doBases ? cd->baseClasses() : cd->subClasses();
  if (bcl == 0) return;
  int count = 0;
  for (uint i = 0; i < bcl->count(); i++)
  {
    ClassDef *ccd = bcl->at(i)->classDef;
    if (ccd && ccd->isVisibleInHierarchy()) count++;
  }
  if (count == 0 || (prot == Private && doBases)) return;
  // A class met again on its own path (a cyclic model) keeps its box, but
  // following its relations again would never end.
  std::vector<const ClassDef *> &path = m_diagram->m_path;
  if (std::find(path.begin(), path.end(), cd) != path.end()) return;
  if (!m_diagram->wantsRow(m_level + 1)) return;
  DiagramRow *row = m_diagram->rowAt(m_level + 1);
  path.push_back(cd);
  for (uint i = 0; i < bcl->count(); i++)
  {
    BaseClassDef *bcd = bcl->at(i);
    ClassDef *ccd = bcd->classDef;
    if (ccd == 0 || !ccd->isVisibleInHierarchy()) continue;
    if (doBases)
      row->insertClass(di, ccd, true, bcd->prot, bcd->virt, bcd->templSpecifiers);
    else
      row->insertClass(di, ccd, false, bcd->prot, Normal, "");
  }
  path.pop_back();
}

//----------------------------------------------------------------------------

TreeDiagram::TreeDiagram(ClassDef *root, bool doBases)
{
  DiagramRow *row = rowAt(0);
  row->insertClass(0, root, doBases, Public, Normal, 0);
}

DiagramRow *TreeDiagram::rowAt(uint level)
{
  if (m_rows.size() == level) m_rows.push_back(std::make_unique<DiagramRow>(this, level));
  return m_rows[level].get();
}

bool TreeDiagram::wantsRow(uint level) const { return m_firstFullRow == ~0u || level <= m_firstFullRow + 1; }

void TreeDiagram::noteRowSize(const DiagramRow *row)
{
  if (row->count() >= maxTreeWidth && row->level() < m_firstFullRow) m_firstFullRow = row->level();
}

void TreeDiagram::moveChildren(DiagramItem *root, int dx)
{
  for (DiagramItem *di : root->children())
  {
    di->move(dx, 0);
    moveChildren(di, dx);
  }
}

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
    for (uint i = static_cast<uint>(children.front()->number()); i < row->count(); i++) row->at(i)->move(p - c, 0);
    moved = true;
  }
  else if (p < c)
  {
    DiagramRow *row = m_rows[static_cast<size_t>(r)].get();
    for (uint i = static_cast<uint>(root->number()); i < row->count(); i++) row->at(i)->move(c - p, 0);
    moved = true;
  }
  if (!moved)
  {
    for (DiagramItem *child : children)
    {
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
  if (listRow)
  {
    int delta = 0;
    DiagramItem *prevParent = 0;
    bool first = true;
    for (uint i = 0; i < listRow->count(); i++)
    {
      DiagramItem *di = listRow->at(i);
      if (di->parentItem() == prevParent && !first) delta -= gridWidth;
      first = di->parentItem() != prevParent;
      prevParent = di->parentItem();
      di->move(delta, 0);
      di->putInList();
    }
  }
  DiagramItem *root = m_rows.front()->at(0);
  while (layoutTree(root, 0))
  {
  }
  if (listRow)
  {
    uint i = 0;
    while (i < listRow->count())
    {
      DiagramItem *di = listRow->at(i);
      DiagramItem *parent = di->parentItem();
      if (parent && parent->children().size() > 1)
      {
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
  (void)bitmap;
  const Geometry g{doBase, baseRows, superRows, cellWidth, cellHeight};
  const int w = static_cast<int>(cellWidth), h = static_cast<int>(cellHeight);
  bool firstRow = doBase;
  auto draw = [&](DiagramItem *di, uint x, uint y, bool children) {
    writeBitmapBox(di, image, static_cast<int>(x), static_cast<int>(y), w, h, firstRow,
                   di->getClassDef()->isLinkable(), children);
    if (!firstRow && generateMap)
      writeMapArea(t, di->getClassDef(), relPath, static_cast<int>(x), static_cast<int>(y), w, h);
  };
  for (size_t r = doBase ? 0 : 1; r < m_rows.size(); r++)
  {
    const DiagramRow *row = m_rows[r].get();
    const bool isList = row->at(0)->isInList();
    if (!isList)
    {
      for (uint i = 0; i < row->count(); i++)
      {
        DiagramItem *di = row->at(i);
        draw(di, g.left(di), g.top(di), false);
      }
    }
    else
    {
      // Each group of siblings becomes a stack growing away from the root.
      const uint step = cellHeight + labelVertSpacing;
      DiagramItem *groupParent = 0;
      bool inGroup = false;
      uint x = 0, y = 0;
      for (uint k = 0; k < row->count(); k++)
      {
        DiagramItem *di = row->at(doBase ? row->count() - 1 - k : k);
        if (!inGroup || di->parentItem() != groupParent)
        {
          x = g.left(di);
          y = g.top(di);
          groupParent = di->parentItem();
          inGroup = true;
        }
        else
        {
          y = doBase ? y - step : y + step;
        }
        draw(di, x, y, !di->children().empty());
      }
    }
    firstRow = false;
    if (isList) break;
  }
}

void TreeDiagram::drawConnectors(FTextStream &, Image *image, bool doBase, bool bitmap, uint baseRows,
                                 uint superRows, uint cellWidth, uint cellHeight) const
{
  (void)bitmap;
  const Geometry g{doBase, baseRows, superRows, cellWidth, cellHeight};
  const uint half = labelVertSpacing / 2;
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
  // The line from an item towards the root.
  auto toRoot = [&](DiagramItem *d) {
    if (doBase)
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
        const Protection p = getMinProtectionLevel(children);
        if (doBase)
          vline(g.centre(d), g.top(d) - half, g.top(d) - 1, p, false);
        else
          vline(g.centre(d), g.below(d), g.below(d) + half - 1, p, true);
        DiagramItem *first = children.front(), *last = children.back();
        if (first != last && !first->isInList())
        {
          hline(doBase ? g.top(d) - half : g.below(d) + half, g.centre(first), g.centre(last), p, false);
        }
      }
      continue;
    }
    uint i = 0;
    while (i < row->count())
    {
      DiagramItem *d0 = row->at(i);
      DiagramItem *parent = d0->parentItem();
      std::vector<DiagramItem *> group;
      while (i < row->count() && row->at(i)->parentItem() == parent) group.push_back(row->at(i++));
      if (group.size() == 1)
      {
        toRoot(d0);
        continue;
      }
      const uint spine = g.centre(parent);
      const uint ys = doBase ? g.below(d0) : g.top(d0);
      uint y = doBase ? ys - cellHeight / 2 : ys + cellHeight / 2;
      const uint step = cellHeight + labelVertSpacing;
      uint lastY = y;
      for (size_t k = 0; k < group.size(); k++)
      {
        DiagramItem *e = group[doBase ? group.size() - 1 - k : k];
        hline(y, spine, spine + cellWidth / 2 + labelHorSpacing, e->protection(), doBase);
        lastY = y;
        y = doBase ? y - step : y + step;
      }
      const Protection p = getMinProtectionLevel(group);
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
  clearVisitFlags();
  m_base = std::make_unique<TreeDiagram>(root, true);
  m_base->computeLayout();
  clearVisitFlags();
  m_super = std::make_unique<TreeDiagram>(root, false);
  m_super->computeLayout();

  DiagramItem *baseRoot = m_base->row(0)->at(0);
  DiagramItem *superRoot = m_super->row(0)->at(0);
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
  const uint rows = baseRows + superRows - 1;
  uint lb, ls, xb, xs;
  m_base->computeExtremes(&lb, &xb);
  m_super->computeExtremes(&ls, &xs);
  const uint cellWidth = std::max(lb, ls) + 2 * labelHorMargin;
  const uint cellHeight = 24;
  const uint maxX = std::max(xb, xs);
  const uint imageWidth = (maxX + gridWidth) * cellWidth / gridWidth + maxX * labelHorSpacing / gridWidth;
  const uint imageHeight = rows * cellHeight + (rows - 1) * labelVertSpacing;

  auto image = std::make_unique<Image>(static_cast<int>(imageWidth), static_cast<int>(imageHeight));
  m_base->drawBoxes(t, image.get(), TRUE, TRUE, baseRows, superRows, cellWidth, cellHeight, relPath, generateMap);
  m_super->drawBoxes(t, image.get(), FALSE, TRUE, baseRows, superRows, cellWidth, cellHeight, relPath,
                     generateMap);
  m_base->drawConnectors(t, image.get(), TRUE, TRUE, baseRows, superRows, cellWidth, cellHeight);
  m_super->drawConnectors(t, image.get(), FALSE, TRUE, baseRows, superRows, cellWidth, cellHeight);
  return image;
}

void ClassDiagram::writeImage(FTextStream &t, const char *path, const char *relPath, const char *fileName,
                              bool generateMap) const
{
  std::unique_ptr<Image> image = drawPicture(t, relPath, generateMap);
  const QCString name = QCString(fileName) + ".png";
  image->save(QCString(path) + "/" + name);
  if (Lumenta::indexList) Lumenta::indexList->addImageFile(name);
  if (generateMap) t << "</map>" << endl;
}
