// The built-in class diagram: the base classes of a class in rows above it,
// its derived classes in rows below, drawn without any outside tool as a
// PNG picture with an HTML image map or as an EPS figure (and, for pdflatex,
// the same figure as PDF).
#ifndef LUMENTA_GRAPH_DIAGRAM_H
#define LUMENTA_GRAPH_DIAGRAM_H

#include <memory>
#include <vector>
#include "qcstring.h"
#include "model/types.h"

class ClassDef;
class FTextStream;
class Image;
class TreeDiagram;

//! One class box; `children` point into the next row and are not owned.
class DiagramItem
{
public:
  DiagramItem(DiagramItem *parent, int num, ClassDef *cd, Protection prot, Specifier virt, const char *ts);
  QCString label() const;
  //! The x a parent wants to stand at, above the middle of its children.
  int avgChildPos() const;
  void addChild(DiagramItem *di) { m_children.push_back(di); }
  void move(int dx, int dy)
  {
    m_x += dx;
    m_y += dy;
  }
  int xPos() const { return m_x; }
  int yPos() const { return m_y; }
  int number() const { return m_num; }
  DiagramItem *parentItem() const { return m_parent; }
  const std::vector<DiagramItem *> &children() const { return m_children; }
  Protection protection() const { return m_prot; }
  Specifier virtualness() const { return m_virt; }
  ClassDef *getClassDef() const { return m_classDef; }
  bool isInList() const { return m_inList; }
  void putInList() { m_inList = true; }
  //! Whether the depth limit left out the relations of this class.
  bool isTruncated() const { return m_truncated; }
  void markAsTruncated() { m_truncated = true; }

private:
  std::vector<DiagramItem *> m_children;
  DiagramItem *m_parent;
  int m_x = 0;
  int m_y = 0;
  int m_num;
  Protection m_prot;
  Specifier m_virt;
  QCString m_templSpec;
  bool m_inList = false;
  bool m_truncated = false;
  ClassDef *m_classDef;
};

//! One row of boxes; owns its items.
class DiagramRow
{
public:
  DiagramRow(TreeDiagram *d, uint l) : m_diagram(d), m_level(l) {}
  //! Adds `cd` and, depth first, the classes related to it.
  void insertClass(DiagramItem *parent, ClassDef *cd, bool doBases, Protection prot, Specifier virt, const char *ts);
  uint level() const { return m_level; }
  uint count() const { return static_cast<uint>(m_items.size()); }
  DiagramItem *at(uint i) const { return m_items[i].get(); }

private:
  TreeDiagram *m_diagram;
  uint m_level;
  std::vector<std::unique_ptr<DiagramItem>> m_items;
};

//! The rows of one direction, row i at level i; owns its rows.
class TreeDiagram
{
public:
  TreeDiagram(ClassDef *root, bool doBases);
  void computeLayout();
  uint computeRows() const;
  void computeExtremes(uint *maxLabelLen, uint *maxXPos) const;
  void moveChildren(DiagramItem *root, int dx);
  bool layoutTree(DiagramItem *root, int r);
  void drawBoxes(FTextStream &t, Image *image, bool doBase, bool bitmap, uint baseRows, uint superRows, uint cellWidth,
                 uint cellHeight, const QCString &relPath, bool generateMap) const;
  void drawConnectors(FTextStream &t, Image *image, bool doBase, bool bitmap, uint baseRows, uint superRows,
                      uint cellWidth, uint cellHeight) const;
  uint count() const { return static_cast<uint>(m_rows.size()); }
  DiagramRow *row(uint i) const { return m_rows[i].get(); }

private:
  friend class DiagramRow;
  //! The row of `level`, appended when the tree has only `level` rows.
  DiagramRow *rowAt(uint level);
  //! Whether a class reached at `level` needs its relations: rows more than
  //! one beyond the first row of maxTreeWidth items are never counted,
  //! measured or drawn, and the one right after it only gives child marks.
  bool wantsRow(uint level) const;
  void noteRowSize(const DiagramRow *row);

  std::vector<std::unique_ptr<DiagramRow>> m_rows;
  //! Classes on the path from the root to the class being inserted.
  std::vector<const ClassDef *> m_path;
  uint m_firstFullRow = ~0u;
  //! The deepest row, as far as the graphs reach (MAX_DOT_GRAPH_DEPTH).
  uint m_maxLevel = ~0u;
};

class ClassDiagram
{
public:
  explicit ClassDiagram(ClassDef *root);
  ~ClassDiagram();
  ClassDiagram(const ClassDiagram &) = delete;
  ClassDiagram &operator=(const ClassDiagram &) = delete;
  //! Queues `fileName`.png in `path` (see writeQueuedImages); with
  //! `generateMap` the area lines and the map's closing tag go to `t`.
  void writeImage(FTextStream &t, const char *path, const char *relPath, const char *fileName,
                  bool generateMap = true) const;
  //! Writes the LaTeX figure text to `t` and `fileName`.eps into `path`;
  //! with USE_PDFLATEX `fileName`.pdf too, drawn as the EPS program draws.
  void writeFigure(FTextStream &t, const char *path, const char *fileName) const;
  //! The picture in memory; with `generateMap` the area lines go to `t`.
  std::unique_ptr<Image> drawPicture(FTextStream &t, const char *relPath, bool generateMap) const;
  const TreeDiagram &baseTree() const { return *m_base; }
  const TreeDiagram &superTree() const { return *m_super; }

private:
  std::unique_ptr<TreeDiagram> m_base;
  std::unique_ptr<TreeDiagram> m_super;
};

#endif
