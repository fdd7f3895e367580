// The index pages and the page frame that opens and closes every page.
#ifndef INDEX_INDEX_H
#define INDEX_INDEX_H

#include "qcstring.h"
#include "output/outputgen.h"

class OutputList;
class Definition;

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

#endif
