// The navigation tree: collects the contents items into a tree of nodes and
// writes it either as the directory table of an index page or as the data
// files and scripts of the side-panel tree of the whole output.
#ifndef INDEX_FTVHELP_H
#define INDEX_FTVHELP_H

#include <functional>
#include <vector>

#include "doc/indexintf.h"
#include "index/indextasks.h"
#include "qcstring.h"
#include "qlist.h"

class FTextStream;

struct FTVNode;

//! One page of the side-panel tree's index: its URL (with anchor) in the
//! pieces the tree already keeps, and the node whose path of child indices
//! is written beside it (none for the pages above the tree).
struct NavIndexEntry
{
  const char *base;   // shared
  const char *ext;    // shared; null when the base is the whole URL
  const char *anchor; // null when none
  const FTVNode *node;
};

//! One item of the tree. A tree holds an item per listed member, so the
//! texts many items share (the output file of their page, the tag file
//! they come from) are kept once for the run, its own two texts share one
//! buffer, and a leaf has no child list.
struct FTVNode
{
  FTVNode(bool dir, const char *r, const char *f, const char *a, const char *n, bool sepIndex, bool navIndex,
          Definition *df);
  ~FTVNode();
  FTVNode(const FTVNode &) = delete;
  FTVNode &operator=(const FTVNode &) = delete;

  int computeTreeDepth(int level) const;
  int numNodesAtLevel(int level, int maxLevel) const;

  //! The children, in order; empty for a leaf.
  const QList<FTVNode> &children() const;
  //! Appends a child, which the node then owns.
  void addChild(FTVNode *child);

  //! The anchor in the page; empty when none.
  const char *anchor() const { return m_texts ? m_texts : ""; }
  //! The title shown.
  const char *name() const { return m_texts ? m_texts + qstrlen(m_texts) + 1 : ""; }

  const char *ref;  // shared; null when local
  const char *file; // shared; null when the item links nowhere
  FTVNode *parent;
  Definition *def;
  int index;
  bool isLast;
  bool isDir;
  bool separateIndex;
  bool addToNavIndex;

private:
  char *m_texts;              // "anchor\0name\0", or null when both are empty
  QList<FTVNode> *m_children; // owned, made with the first child
};

typedef std::vector<NavIndexEntry> NavIndexEntryList;

class FTVHelp : public IndexIntf
{
public:
  explicit FTVHelp(bool TLI);
  ~FTVHelp() override;

  void initialize() override {}
  void finalize() override;
  void incContentsDepth() override;
  void decContentsDepth() override;
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file, const char *anchor,
                       bool separateIndex, bool addToNavIndex, Definition *def) override;
  void addIndexItem(Definition *, MemberDef *, const char *, const char *) override {}
  void addIndexFile(const char *) override {}
  void addImageFile(const char *) override {}
  void addStyleSheetFile(const char *) override {}

  //! Receives the directory table piece by piece, a row at a time.
  typedef std::function<void(const char *)> TreeSink;
  //! The directory table of all collected nodes, for an index page. A
  //! deep tree writes an indent image per ancestor on every row, so the
  //! table is handed on row by row rather than kept whole.
  void generateTreeViewInline(const TreeSink &out);
  void generateTreeViewInline(FTextStream &t);
  //! Writes the tree images into HTML_OUTPUT.
  static void generateTreeViewImages();
  //! The side-panel files: images, navtree.js with its index files, resize.js, navtree.css.
  void generateTreeView();
  void generateTreeViewScripts();

  //! The root nodes collected so far.
  const QList<FTVNode> &rootNodes() const { return m_indentNodes[0]; }

  static QCString node2URL(const FTVNode *n, bool overruleFile = FALSE, bool srcLink = FALSE);

private:
  //! Levels 0 .. MAX_INDENT-1 have a node list; deeper items stay at the last.
  int storageLevel() const { return indentLevel(m_indent); }
  void generateTree(const TreeSink &out, const QList<FTVNode> &nl, int level, int maxLevel, int &index);
  void generateLink(FTextStream &t, FTVNode *n);
  void generateBriefDoc(FTextStream &t, Definition *def);

  QList<FTVNode> *m_indentNodes;
  int m_indent;
  bool m_topLevelIndex;

  FTVHelp(const FTVHelp &);
  FTVHelp &operator=(const FTVHelp &);
};

//! Renders a definition's brief description (parsed as a single line linked
//! from an index) into a table cell; `relPath` leads from the definition's
//! page to the output root. A test seam: the default parses the brief and
//! writes it through the HTML documentation visitor. Null restores that.
typedef void (*FTVBriefRenderer)(FTextStream &t, Definition *def, const QCString &brief, const QCString &relPath);
void setFTVBriefRenderer(FTVBriefRenderer renderer);

//----------------------------------------------------------------------------
// The side-panel tree's data files (also used by the tests)

QCString generateIndentLabel(const FTVNode *n, int level);
QCString pathToNode(const FTVNode *leaf, const FTVNode *n);
bool dupOfParent(const FTVNode *n);
QCString convertFileId2Var(const QCString &fileId);
//! Writes navtree.js and its index files for the given root nodes.
void generateJSNavTree(const QList<FTVNode> &nodeList);
//! Runs the writes of the children's files of the tree, one task a file
//! (the driver's page workers); empty, the walk writes them itself.
void setNavTreeFileRunner(const IndexTaskRunner &run);
//! Lists the output folder of the children's files ahead of the walk, for
//! a process that waits anyway: what stands there that is not a regular
//! file was there before the pages, which write regular files only.
void listNavTreeFolder();

#endif
