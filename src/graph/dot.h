// The dot graphs the system builds itself: their nodes and edges, the dot
// text and its signature, the dot runs queued while pages are written, the
// worker threads that run them and the patching of the written pages.
#ifndef GRAPH_DOT_H
#define GRAPH_DOT_H

#include "qcstring.h"
#include "qdict.h"
#include "qlist.h"
#include "qmutex.h"
#include "qqueue.h"
#include "qstrlist.h"
#include "qthread.h"
#include "qwaitcondition.h"
#include "base/sortdict.h"

class ClassDef;
class ClassSDict;
class FileDef;
class Definition;
class DirDef;
class GroupDef;
class FTextStream;
class MemberDef;
class MemberList;

enum GraphOutputFormat { BITMAP, EPS };

//---------------------------------------------------------------------------
// Nodes and edges

class EdgeInfo
{
public:
  enum Colors { Blue = 0, Green = 1, Red = 2, Purple = 3, Grey = 4, Orange = 5 };
  enum Styles { Solid = 0, Dashed = 1 };
  EdgeInfo(int color, int style, const char *label, const char *url, int labColor)
      : m_color(color), m_style(style), m_label(label), m_url(url), m_labColor(labColor < 0 ? color : labColor)
  {
  }
  int m_color;
  int m_style;
  QCString m_label;
  QCString m_url;
  int m_labColor;
};

class DotNode;

//! Sorted by label, without case.
class DotNodeList : public QList<DotNode>
{
public:
  DotNodeList() {}
  ~DotNodeList() {}

protected:
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

//! Marks the nodes of `queue` visible breadth first, each one's children
//! queued behind it, until `maxNodes` are marked; nodes deeper than
//! `maxDepth` stay hidden.
void markVisibleBreadthFirst(QList<DotNode> &queue, int &maxNodes, int maxDepth);

class DotNode
{
public:
  enum GraphType { Dependency, Inheritance, Collaboration, Hierarchy, CallGraph };
  enum TruncState { Unknown, Truncated, Untruncated };
  DotNode(int n, const char *lab, const char *tip, const char *url, bool rootNode = FALSE, ClassDef *cd = 0);
  ~DotNode();
  void addChild(DotNode *n, int edgeColor = EdgeInfo::Purple, int edgeStyle = EdgeInfo::Solid, const char *edgeLab = 0,
                const char *edgeURL = 0, int edgeLabCol = -1);
  void addParent(DotNode *n);
  void deleteNode(DotNodeList &deletedList);
  void removeChild(DotNode *n);
  void removeParent(DotNode *n);
  void write(FTextStream &t, GraphType gt, GraphOutputFormat format, bool topDown, bool toChildren, bool backArrows,
             bool reNumber);
  void writeBox(FTextStream &t, GraphType gt, GraphOutputFormat format, bool hasNonReachableChildren, bool reNumber);
  void writeArrow(FTextStream &t, GraphType gt, GraphOutputFormat format, DotNode *cn, EdgeInfo *ei, bool topDown,
                  bool pointBack, bool reNumber);
  void setDistance(int distance);
  //! The node as an XML element; `isClassGraph` picks the relation names
  //! of class graphs, else every edge is an include.
  void writeXML(FTextStream &t, bool isClassGraph) const;
  //! The node as an AutoGen definition block.
  void writeDEF(FTextStream &t) const;
  const DotNode *findDocNode() const;
  void clearWriteFlag();
  void colorConnectedNodes(int curColor);

  QCString label() const { return m_label; }
  int number() const { return m_number; }
  bool isVisible() const { return m_visible; }
  bool isTruncated() const { return m_truncated == Truncated; }
  TruncState truncState() const { return m_truncated; }
  int distance() const { return m_distance; }
  int subgraphId() const { return m_subgraphId; }
  void setSubgraphId(int id) { m_subgraphId = id; }
  void markAsVisible(bool b = TRUE) { m_visible = b; }
  void markAsTruncated(bool b = TRUE) { m_truncated = b ? Truncated : Untruncated; }
  QList<DotNode> *children() const { return m_children; }
  QList<DotNode> *parents() const { return m_parents; }
  QList<EdgeInfo> *edgeInfo() const { return m_edgeInfo; }
  QCString url() const { return m_url; }
  QCString tooltip() const { return m_tooltip; }
  bool isRoot() const { return m_isRoot; }
  ClassDef *classDef() const { return m_classDef; }

private:
  //! The edge record `parent` holds for its edge to this node.
  EdgeInfo *edgeFrom(DotNode *parent) const;

  int m_subgraphId;
  int m_number;
  QCString m_label;
  QCString m_tooltip;
  QCString m_url;
  QList<DotNode> *m_parents;
  QList<DotNode> *m_children;
  QList<EdgeInfo> *m_edgeInfo;
  bool m_deleted;
  bool m_written;
  mutable bool m_hasDoc;
  bool m_isRoot;
  ClassDef *m_classDef;
  bool m_visible;
  TruncState m_truncated;
  int m_distance;
};

//! Marks each visible node taken from `queue` (and the visible nodes below
//! it) truncated when a child, or with `includeParents` a parent, is not
//! drawn; empties the queue.
void determineTruncatedNodes(QList<DotNode> &queue, bool includeParents);

//! Deletes `node` and every node reachable from it.
void deleteNodes(DotNode *node);
QCString convertLabel(const QCString &l);
//! A text as the value of a quoted dot attribute: backslashes and quotes
//! escaped, line ends as dot's own.
QCString escapeDotString(const QCString &s);
QCString escapeTooltip(const QCString &tooltip);
void writeBoxMemberList(FTextStream &t, char prot, MemberList *ml, ClassDef *scope, bool isStatic = FALSE,
                        const QDict<void> *skipNames = 0);
QCString stripProtectionPrefix(const QCString &s);

//---------------------------------------------------------------------------
// Graph files and signatures

QCString getDotFontName();
int getDotFontSize();
void writeGraphHeader(FTextStream &t, const QCString &title);
void writeGraphFooter(FTextStream &t);
//! Whether `baseName`.md5 holds other than `md5` (or nothing readable), so
//! the graph must be drawn again. The file is not touched: a new signature is
//! stored only once its run succeeded (writeMd5Signature).
bool checkMd5Signature(const QCString &baseName, const QCString &md5);
//! Stores the 32 characters of `md5` as `baseName`.md5; false, reported,
//! when the file cannot be written.
bool writeMd5Signature(const QCString &baseName, const QCString &md5);
bool checkDeliverables(const QCString &file1, const QCString &file2 = QCString());
void removeDotGraph(const QCString &dotName);
void resetReNumbering();
int reNumberNode(int number, bool doReNumbering);

//---------------------------------------------------------------------------
// The dot runner

class DotRunner
{
public:
  struct CleanupItem
  {
    QCString path;
    QCString file;
  };
  //! Reads the options the run needs: the run itself reads none, as it may
  //! run on a worker thread.
  DotRunner(const QCString &file, const QCString &path, bool checkResult = FALSE,
            const QCString &imageName = QCString());
  void addJob(const char *format, const char *output);
  void preventCleanUp() { m_cleanUp = FALSE; }
  //! Runs dot and reports a failure at once.
  bool run();
  //! Runs dot and keeps a failure's message for reportFailure().
  bool execute();
  //! Reports a failed run and counts its graph as missing, once for every
  //! run of one .dot file into one folder.
  void reportFailure() const;
  //! The signature stored for the graph once its run succeeded.
  void setSignature(const QCString &baseName, const QCString &md5)
  {
    m_md5BaseName = baseName;
    m_md5 = md5;
  }
  //! Takes over the jobs of `other` (the same .dot file) whose outputs are
  //! not produced yet.
  void mergeJobs(const DotRunner &other);
  bool succeeded() const { return m_succeeded; }
  QCString file() const { return m_file; }
  QCString md5BaseName() const { return m_md5BaseName; }
  QCString md5() const { return m_md5; }
  const QList<QCString> &jobs() const { return m_jobs; }
  CleanupItem cleanup() const { return m_cleanupItem; }

private:
  QList<QCString> m_jobs;
  QStrList m_outputs;
  QCString m_file;
  QCString m_path;
  bool m_checkResult;
  QCString m_imageName;
  bool m_cleanUp;
  CleanupItem m_cleanupItem;
  QCString m_dotExe;
  bool m_multiTargets;
  QCString m_imageFormat;
  QCString m_md5BaseName;
  QCString m_md5;
  bool m_succeeded;
  int m_failedStatus;
  QCString m_failedArgs;
};

//! Verifies a PNG image that dot made, when `imageFormat` is png.
void checkDotResult(const QCString &imgName, const QCString &imageFormat);
void checkDotResult(const QCString &imgName);
void setDotFontPath(const char *path);
void unsetDotFontPath();

//---------------------------------------------------------------------------
// Patching the written files

class DotFilePatcher
{
public:
  DotFilePatcher(const char *patchFile);
  QCString file() const { return m_patchFile; }
  int addMap(const QCString &mapFile, const QCString &relPath, bool urlOnly, const QCString &context,
             const QCString &label);
  int addFigure(const QCString &baseName, const QCString &figureName, bool heightCheck);
  int addSVGConversion(const QCString &relPath, bool urlOnly, const QCString &context, bool zoomable, int graphId);
  int addSVGObject(const QCString &baseName, const QCString &figureName, const QCString &relPath);
  bool run();

private:
  struct Map
  {
    QCString mapFile;
    QCString relPath;
    bool urlOnly;
    QCString context;
    QCString label;
    bool zoomable;
    int graphId;
  };
  int add(const Map &map);
  bool patchSvg(const QCString &text, QCString &out, bool &interactive);
  QCString m_patchFile;
  QList<Map> m_maps;
};

//! Copies the areas of a map file; `idPrefix` + "_" goes before each id.
bool convertMapFile(FTextStream &t, const char *mapName, const QCString relPath, bool urlOnly = FALSE,
                    const QCString &context = QCString(), const QCString &idPrefix = QCString());
QCString replaceRef(const QCString &buf, const QCString relPath, bool urlOnly, const QCString &context,
                    const QCString &target = QCString());
bool insertMapFile(FTextStream &out, const QCString &mapFile, const QCString &relPath, const QCString &mapLabel);
bool writeSVGFigureLink(FTextStream &out, const QCString &relPath, const QCString &baseName,
                        const QCString &absImgName);
bool readSVGSize(const QCString &fileName, int *width, int *height);
void writeSVGNotSupported(FTextStream &out);
bool writeVecGfxFigure(FTextStream &out, const QCString &baseName, const QCString &figureName);
bool readBoundingBox(const char *fileName, int *width, int *height, bool isEps);

//---------------------------------------------------------------------------
// The manager and its workers

class DotRunnerQueue
{
public:
  void enqueue(DotRunner *runner);
  DotRunner *dequeue();
  uint count();

private:
  QWaitCondition m_bufferNotEmpty;
  QQueue<DotRunner> m_queue;
  QMutex m_mutex;
};

class DotWorkerThread : public QThread
{
public:
  DotWorkerThread(int id, DotRunnerQueue *queue);
  ~DotWorkerThread() override;
  void run() override;
  void cleanup();

private:
  int m_id;
  DotRunnerQueue *m_queue;
  QList<DotRunner::CleanupItem> m_cleanupItems;
};

class DotManager
{
public:
  static DotManager *instance();
  //! Test seam: drops the manager and what it holds; the next instance()
  //! reads the options again.
  static void reset();
  //! Test seam: the processor count the worker number is derived from
  //! (null: the platform's).
  static void setProcessorCountHook(int (*count)());
  //! Takes `run`; one for a .dot file already queued is merged into it.
  void addRun(DotRunner *run);
  int addMap(const QCString &file, const QCString &mapFile, const QCString &relPath, bool urlOnly,
             const QCString &context, const QCString &label);
  int addFigure(const QCString &file, const QCString &baseName, const QCString &figureName, bool heightCheck);
  int addSVGConversion(const QCString &file, const QCString &relPath, bool urlOnly, const QCString &context,
                       bool zoomable, int graphId);
  int addSVGObject(const QCString &file, const QCString &baseName, const QCString &figureName, const QCString &relPath);
  bool run();
  uint runCount() const { return m_dotRuns.count(); }
  uint workerCount() const { return m_workers.count(); }
  virtual ~DotManager();

private:
  DotManager();
  DotFilePatcher *patcherFor(const QCString &file);
  void runSingleThreaded();
  void runOnWorkers();
  void storeSignatures();
  QList<DotRunner> m_dotRuns;
  QDict<DotRunner> m_runsByFile;
  SDict<DotFilePatcher> m_dotMaps;
  DotRunnerQueue *m_queue;
  QList<DotWorkerThread> m_workers;
  static DotManager *m_theInstance;
};

//! The dot worker count for DOT_NUM_THREADS `option` on a machine with
//! `processors` processors (0 or less: unknown); 1 means no worker.
int dotWorkerCount(int option, int processors);

//---------------------------------------------------------------------------
// The graph writing protocol shared by the graph kinds

//! What one graph kind passes to the protocol.
struct DotGraphKind
{
  QCString base;     //!< file base name of the graph (no directory, no extension)
  QCString mapLabel; //!< name and id of the HTML image map
  DotNode::GraphType type;
  bool lrRank;
  bool renderParents;
  bool backArrows;
  QCString altText;
};

//! USE_PDFLATEX, read once per run.
bool dotUsePdfLatex();
QCString computeMd5Signature(DotNode *root, DotNode::GraphType gt, GraphOutputFormat format, bool lrRank,
                             bool renderParents, bool backArrows, const QCString &title, QCString &graphStr);
//! Writes the .dot file; true when its signature differs from the stored
//! one. The new signature is returned in `md5` for the run to store.
bool updateDotGraph(DotNode *root, DotNode::GraphType gt, const QCString &absBaseName, GraphOutputFormat format,
                    bool lrRank, bool renderParents, bool backArrows, const QCString &title, QCString &md5);
//! Writes the .dot file of a graph, queues its dot run when its image must
//! be made again, and writes its page fragment into `out`; the graph's base
//! name.
QCString writeDotGraph(DotNode *root, const DotGraphKind &kind, FTextStream &out, GraphOutputFormat format,
                       const QCString &path, const QCString &fileName, const QCString &relPath, bool generateImageMap,
                       int graphId);

//---------------------------------------------------------------------------
// The graph kinds

//! Writes the legend's example graph into `path` and queues its run when
//! its image is missing or out of date.
void generateGraphLegend(const char *path);

//! The inheritance or collaboration graph of a class, built whole when made.
class DotClassGraph
{
public:
  DotClassGraph(ClassDef *cd, DotNode::GraphType t);
  ~DotClassGraph();
  DotClassGraph(const DotClassGraph &) = delete;
  DotClassGraph &operator=(const DotClassGraph &) = delete;
  bool isTrivial() const;
  bool isTooBig() const;
  QCString diskName() const;
  //! `topDown` is ignored: the graph keeps its own direction.
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path, const char *fileName,
                      const char *relPath, bool topDown = TRUE, bool generateImageMap = TRUE, int graphId = -1) const;
  //! Every node, drawn or not, as XML elements, then as AutoGen blocks.
  void writeXML(FTextStream &t) const;
  void writeDEF(FTextStream &t) const;
  DotNode *root() const { return m_startNode; }
  DotNode *findNode(const char *key) const { return m_usedNodes->find(key); }
  bool lrRank() const { return m_lrRank; }
  //! Test seam: the node count starts afresh.
  static void resetNodeNumbers();

private:
  void buildGraph(ClassDef *cd, DotNode *n, bool base, int distance);
  bool determineVisibleNodes(DotNode *rootNode, int maxNodes, bool includeParents);
  void addClass(ClassDef *cd, DotNode *n, int prot, const char *label, const char *usedName, const char *templSpec,
                bool base, int distance);

  DotNode *m_startNode;
  QDict<DotNode> *m_usedNodes;
  DotNode::GraphType m_graphType;
  QCString m_diskName;
  bool m_lrRank;
  static int m_curNodeNumber;
};

//! The inheritance forest of the documented classes, one graph per group
//! of connected classes.
class DotGfxHierarchyTable
{
public:
  DotGfxHierarchyTable();
  ~DotGfxHierarchyTable();
  DotGfxHierarchyTable(const DotGfxHierarchyTable &) = delete;
  DotGfxHierarchyTable &operator=(const DotGfxHierarchyTable &) = delete;
  void writeGraph(FTextStream &t, const char *path, const char *fileName) const;
  const DotNodeList &subgraphs() const { return *m_rootSubgraphs; }

private:
  void addHierarchy(DotNode *n, ClassDef *cd, bool hideSuper);
  void addClassList(ClassSDict *cl);

  QList<DotNode> *m_rootNodes;
  QDict<DotNode> *m_usedNodes;
  DotNodeList *m_rootSubgraphs;
  static int m_curNodeNumber;
};

//! The include graph of a file, or with `inverse` its included-by graph.
class DotInclDepGraph
{
public:
  DotInclDepGraph(FileDef *fd, bool inverse);
  ~DotInclDepGraph();
  DotInclDepGraph(const DotInclDepGraph &) = delete;
  DotInclDepGraph &operator=(const DotInclDepGraph &) = delete;
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path, const char *fileName,
                      const char *relPath, bool generateImageMap = TRUE, int graphId = -1) const;
  bool isTrivial() const;
  bool isTooBig() const;
  QCString diskName() const;
  //! Every node, drawn or not, as XML elements.
  void writeXML(FTextStream &t) const;
  DotNode *root() const { return m_startNode; }
  DotNode *findNode(const char *key) const { return m_usedNodes->find(key); }
  //! Test seam: the node count starts afresh.
  static void resetNodeNumbers();

private:
  void buildGraph(DotNode *n, FileDef *fd, int distance);
  void determineVisibleNodes(QList<DotNode> &queue, int &maxNodes);

  DotNode *m_startNode;
  QDict<DotNode> *m_usedNodes;
  QCString m_diskName;
  bool m_inverse;
  static int m_curNodeNumber;
};

//! The call graph of a function, or with `inverse` its caller graph; the
//! references are followed to any depth when built, the limits apply when
//! the nodes to draw are chosen.
class DotCallGraph
{
public:
  DotCallGraph(MemberDef *md, bool inverse);
  ~DotCallGraph();
  DotCallGraph(const DotCallGraph &) = delete;
  DotCallGraph &operator=(const DotCallGraph &) = delete;
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path, const char *fileName,
                      const char *relPath, bool generateImageMap = TRUE, int graphId = -1) const;
  bool isTrivial() const;
  bool isTooBig() const;
  QCString diskName() const;
  DotNode *root() const { return m_startNode; }
  DotNode *findNode(const char *key) const { return m_usedNodes->find(key); }
  //! Test seam: the node count starts afresh.
  static void resetNodeNumbers();

private:
  QCString nodeLabel(MemberDef *md, bool isRoot) const;
  void buildGraph(DotNode *n, MemberDef *md, int distance);
  void determineVisibleNodes(QList<DotNode> &queue, int &maxNodes);

  DotNode *m_startNode;
  QDict<DotNode> *m_usedNodes;
  bool m_inverse;
  QCString m_diskName;
  Definition *m_scope;
  static int m_curNodeNumber;
};

//! The collaboration graph of a group: one box per group, edges to its
//! parents and sub-groups, and to the groups sharing its entities, labelled
//! with their names.
class DotGroupCollaboration
{
public:
  enum EdgeType { tmember = 0, tclass, tnamespace, tfile, tpages, tdir, thierarchy };
  struct Link
  {
    Link(const QCString &lab, const QCString &u) : label(lab), url(u) {}
    QCString label;
    QCString url;
  };
  struct Edge
  {
    Edge(DotNode *start, DotNode *end, EdgeType type) : pNStart(start), pNEnd(end), eType(type)
    {
      links.setAutoDelete(TRUE);
    }
    void write(FTextStream &t) const;
    DotNode *pNStart;
    DotNode *pNEnd;
    EdgeType eType;
    QList<Link> links;
  };

  DotGroupCollaboration(GroupDef *gd);
  ~DotGroupCollaboration();
  DotGroupCollaboration(const DotGroupCollaboration &) = delete;
  DotGroupCollaboration &operator=(const DotGroupCollaboration &) = delete;
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path, const char *fileName,
                      const char *relPath, bool writeImageMap = TRUE, int graphId = -1) const;
  bool isTrivial() const;
  //! The dot text `writeGraph` draws.
  QCString dotText(GraphOutputFormat format) const;
  DotNode *root() const { return m_rootNode; }
  DotNode *findNode(const char *groupName) const { return m_usedNodes->find(groupName); }
  const QList<Edge> &edges() const { return m_edges; }

private:
  void buildGraph(GroupDef *gd);
  DotNode *groupNode(GroupDef *gd);
  void addMemberList(MemberList *ml);
  Edge *addEdge(DotNode *start, DotNode *end, EdgeType type, const QCString &label, const QCString &url);
  void addCollaborationMember(Definition *def, const QCString &url, EdgeType type);
  void writeGraphHeader(FTextStream &t, const QCString &title) const;

  DotNode *m_rootNode;
  int m_curNodeId;
  QDict<DotNode> *m_usedNodes;
  QCString m_diskName;
  QList<Edge> m_edges;
};

//! The dependency graph of a directory; its text is made anew on every
//! write, registering the relations its edges link to.
class DotDirDeps
{
public:
  DotDirDeps(DirDef *dir) : m_dir(dir) {}
  bool isTrivial() const;
  QCString writeGraph(FTextStream &out, GraphOutputFormat format, const char *path, const char *fileName,
                      const char *relPath, bool generateImageMap = TRUE, int graphId = -1) const;

private:
  DirDef *m_dir;
};

//! The dot text of the dependency graph of `dd`.
void writeDotDirDepGraph(FTextStream &t, DirDef *dd);
//---------------------------------------------------------------------------
// Dot files drawn where documentation text names them

//! Runs dot on `inFile` at once (never queued, no signature kept, the file
//! never removed) for the image `outDir`/`outFile`.<ext>: the bitmap format
//! makes DOT_IMAGE_FORMAT, EPS makes a PDF with USE_PDFLATEX, else an EPS.
void writeDotGraphFromFile(const char *inFile, const char *outDir, const char *outFile, GraphOutputFormat format);
//! Runs dot on `inFile` at once for its image map and writes the image
//! element and its areas into `t` (for SVG, the figure link; the SVG file
//! is patched at once).
void writeDotImageMapFromFile(FTextStream &t, const QCString &inFile, const QCString &outDir, const QCString &relPath,
                              const QCString &baseName, const QCString &context, int graphId = -1);

#endif
