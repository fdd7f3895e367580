// The index pages and the page frame that opens and closes every page.
#ifndef INDEX_INDEX_H
#define INDEX_INDEX_H

#include <map>
#include <vector>

#include "qcstring.h"
#include "output/layout.h"
#include "output/outputgen.h"
#include "index/memberindex.h"
#include "index/indextasks.h"

class OutputList;
struct LayoutNavEntry;
class Definition;
class ClassSDict;
class FTVHelp;
class PageDef;
class GroupDef;
class ClassDef;
class NamespaceDef;
class NamespaceSDict;

// The page frame, in the order a page writer calls it: startFile, its own
// quick-index rows (then endQuickIndices when it passed additionalIndices),
// startTitle, the title, endTitle, startContents and the content, then
// endFile (index pages) or endContents and endFileWithNavPath (entity pages).
void startFile(OutputList &ol, const char *name, const char *manName, const char *title, HighlightedItem hli = HLI_None,
               bool additionalIndices = FALSE, const char *altSidebarName = 0);
void endFile(OutputList &ol, bool skipNavIndex = FALSE, bool skipEndContents = FALSE,
             const QCString &navPath = QCString());
void endFileWithNavPath(Definition *d, OutputList &ol);
void startTitle(OutputList &ol, const char *fileName, Definition *def = 0);
void endTitle(OutputList &ol, const char *fileName, const char *name);

// The row of small tabs under the main tabs (letter and sub-index tabs).
void startQuickIndexList(OutputList &ol, bool letterTabs = FALSE);
void endQuickIndexList(OutputList &ol);
void startQuickIndexItem(OutputList &ol, const char *l, bool hl, bool compact, bool &first);
void endQuickIndexItem(OutputList &ol);

//! `s` with every blank as a non-breaking space; for tab titles.
QCString fixSpaces(const QCString &s);

//----------------------------------------------------------------------------
// Run-wide counters: 0 until countDataStructures runs; they decide which
// index pages and tabs exist.

extern int annotatedClasses;        // linkable project classes, no template instances
extern int annotatedClassesPrinted; // of those, the ones not embedded in an outer scope
extern int hierarchyClasses;        // roots of the class hierarchy
extern int documentedHtmlFiles;     // files with documentation or a source listing
extern int documentedFiles;         // files with documentation
extern int documentedPages;         // related pages that are documented pages
extern int indexedPages;            // related pages shown in the page index
extern int documentedGroups;
extern int documentedNamespaces;
extern int documentedDirs;

//! Fixes every counter above; the driver calls it once, after the symbol
//! model is complete. Also makes the HTML tab row read these counters.
void countDataStructures();
void countRelatedPages(int &docPages, int &indexPages);
//! The groups of this project (not from tag files); clears their visited flags.
int countGroups();
//! The directories with a page of their own; clears their visited flags.
int countDirs();
int countNamespaces();
//! Linkable project classes without template instances; `*cp` gets those
//! not embedded in their outer scope.
int countAnnotatedClasses(int *cp);
int countClassHierarchy();
int countClassesInTreeList(const ClassSDict &cl);
void countFiles(int &htmlFiles, int &files);

//! Test seam: all counters back to 0, the record of written index kinds
//! emptied and the member indexes made afresh.
void resetIndexState();

//----------------------------------------------------------------------------
// The index hierarchy

//! Opens one level of a nested index list: printed output nests at most six
//! lists deep, HTML and man get a plain list at every level.
void startIndexHierarchy(OutputList &ol, int level);
void endIndexHierarchy(OutputList &ol, int level);

//! Walks the navigation tabs of the layout and writes each index page once,
//! feeding the contents tree of the help index. The pages are written as
//! tasks that `run` is handed (none: here, in order).
void writeIndexHierarchy(OutputList &ol, const IndexTaskRunner &run = IndexTaskRunner());
//! Whether the walk of writeIndexHierarchy hands its runner the same runs
//! of tasks whenever it is taken once the member indices are filed: none of
//! the pieces it writes in place changes what it or the tasks read.
bool indexHierarchyBuildsAhead();
//! The runs of tasks writeIndexHierarchy would hand its runner, in order,
//! built now and not run; the pieces the walk writes in place are not
//! written.
std::vector<IndexTaskRun> indexHierarchyRuns(OutputList &ol);
void writeIndexHierarchyEntries(OutputList &ol, const QList<LayoutNavEntry> &entries,
                                const IndexTaskRunner &run = IndexTaskRunner());

//----------------------------------------------------------------------------
// The index page writers, one per tab kind.

void writeIndex(OutputList &ol);
void writePageIndex(OutputList &ol);
void writeGroupIndex(OutputList &ol);
void writeNamespaceIndex(OutputList &ol);
void writeNamespaceMemberIndex(OutputList &ol);
void writeAnnotatedIndex(OutputList &ol);
//! With VHDL optimisation: the design overview (with SVG dot images) and
//! the first constraint file among the inputs as navigation entries below
//! `lne`; always false.
bool addVhdlNavEntries(LayoutNavEntry *lne);
void writeAlphabeticalIndex(OutputList &ol);
void writeHierarchicalIndex(OutputList &ol);
void writeGraphicalClassHierarchy(OutputList &ol);
void writeClassMemberIndex(OutputList &ol);
void writeFileIndex(OutputList &ol);
void writeFileMemberIndex(OutputList &ol);
void writeExampleIndex(OutputList &ol);
//! Enters `def` (a ClassDef or FileDef) into the help index and, below it,
//! its members and nested classes in the order its page shows them.
template <class T>
void addMembersToIndex(T *def, LayoutDocManager::LayoutPart part, const QCString &name, const QCString &anchor,
                       bool addToIndex = TRUE, bool preventSeparateIndex = FALSE);

//! FALSE without a main page, with an empty title or the title "notitle"
//! (any case).
bool mainPageHasTitle();
//! Whether the main page gets an item of its own in the help index: it has
//! a title, and that title is not just the project's name.
bool mainPageHasIndexItem();
//! One page and its sub-pages into the help index and, when given, `ftv`.
void writePages(PageDef *pd, FTVHelp *ftv);
//! The module tree: printed lists, the help index when `addToIndex`, and
//! `ftv` when given (then the HTML lists are left out).
void writeGroupHierarchy(OutputList &ol, FTVHelp *ftv, bool addToIndex);
void writeGroupTreeNode(OutputList &ol, GroupDef *gd, int level, FTVHelp *ftv, bool addToIndex);
bool classVisibleInIndex(ClassDef *cd);
//! Whether `nd` holds a listed namespace (or, with `includeClasses`, a
//! listed class) at any depth.
bool containsVisibleChild(NamespaceDef *nd, bool includeClasses);
//! Tree entries (and help-index entries when `addToIndex`) for classes;
//! `globalOnly` leaves out classes reached through their scope.
void writeClassTree(ClassSDict *clDict, FTVHelp *ftv, bool addToIndex, bool globalOnly);
void writeNamespaceTree(NamespaceSDict *nsDict, FTVHelp *ftv, bool rootOnly, bool showClasses, bool addToIndex);
//! The printed class list.
void writeAnnotatedClassList(OutputList &ol);
bool classHasVisibleChildren(ClassDef *cd);
//! The whole class hierarchy: printed lists, and `ftv` when given (then the
//! HTML lists are left out).
void writeClassHierarchy(OutputList &ol, FTVHelp *ftv, bool addToIndex);
//! The letter the indexes file a name under: the code point of its first
//! character, whole (a byte that starts no UTF-8 character stands for
//! itself); -1 for an empty name.
int indexLetter(const char *name);
//! A letter as text, in UTF-8.
QCString letterText(int letter);
//! The anchor label of a first letter: the letter itself for letters,
//! digits, "_" and characters beyond ASCII, else "0x" and two hex digits.
QCString letterToLabel(int letter);
//! The classes of the alphabetical index by upper-cased first letter (past
//! an ignored prefix), in letter order, each list in the order of a sorted
//! insertion.
std::map<int, std::vector<ClassDef *>> alphabeticalClassLists();
//! The letter table of the alphabetical class index.
void writeAlphabeticalClassList(OutputList &ol);
void writeUserGroupStubPage(OutputList &ol, LayoutNavEntry *lne);
//! The page explaining the graphs; HTML only, and only with HAVE_DOT.
void writeGraphInfo(OutputList &ol);
//! The legend text, with the marker for the SVG image when graphs are SVG.
QCString legendText();

#endif
