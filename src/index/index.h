// The index pages and the page frame that opens and closes every page.
#ifndef INDEX_INDEX_H
#define INDEX_INDEX_H

#include "qcstring.h"
#include "output/layout.h"
#include "output/outputgen.h"

class OutputList;
class Definition;
class ClassSDict;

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

//! Test seam: forgets the options the page frame read on first use.
void resetPageFrameOptionCache();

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

//! Test seam: all counters back to 0 and the record of written index kinds
//! emptied.
void resetIndexState();

//----------------------------------------------------------------------------
// The index hierarchy

//! Opens one level of a nested index list: printed output nests at most six
//! lists deep, HTML and man get a plain list at every level.
void startIndexHierarchy(OutputList &ol, int level);
void endIndexHierarchy(OutputList &ol, int level);

//! Walks the navigation tabs of the layout and writes each index page once,
//! feeding the contents tree of the help index.
void writeIndexHierarchy(OutputList &ol);
void writeIndexHierarchyEntries(OutputList &ol, const QList<LayoutNavEntry> &entries);

//----------------------------------------------------------------------------
// The index page writers, one per tab kind.

void writeIndex(OutputList &ol);
void writePageIndex(OutputList &ol);
void writeGroupIndex(OutputList &ol);
void writeNamespaceIndex(OutputList &ol);
void writeNamespaceMemberIndex(OutputList &ol);
void writeAnnotatedIndex(OutputList &ol);
void writeAlphabeticalIndex(OutputList &ol);
void writeHierarchicalIndex(OutputList &ol);
void writeGraphicalClassHierarchy(OutputList &ol);
void writeClassMemberIndex(OutputList &ol);
void writeFileIndex(OutputList &ol);
void writeFileMemberIndex(OutputList &ol);
void writeExampleIndex(OutputList &ol);
void writeUserGroupStubPage(OutputList &ol, LayoutNavEntry *lne);
void writeGraphInfo(OutputList &ol);

#endif
