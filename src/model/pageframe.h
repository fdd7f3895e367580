// The page frame (opening and closing of a page file, its title block) as
// the symbol model's page writers reach it. The frame itself belongs to a
// higher layer, which installs it; until then a page gets no frame calls.
#ifndef MODEL_PAGEFRAME_H
#define MODEL_PAGEFRAME_H

#include "qcstring.h"
#include "output/outputgen.h"

class Definition;
class OutputList;

struct PageFrameHooks
{
    void (*startFile)(OutputList &ol, const char *name, const char *manName, const char *title,
                      HighlightedItem hli, bool additionalIndices, const char *altSidebarName);
    void (*endFile)(OutputList &ol, bool skipNavIndex, bool skipEndContents, const QCString &navPath);
    void (*endFileWithNavPath)(Definition *d, OutputList &ol);
    void (*startTitle)(OutputList &ol, const char *fileName, Definition *def);
    void (*endTitle)(OutputList &ol, const char *fileName, const char *name);
};

//! Installs the frame (all members set) or, with null, removes it.
void setPageFrameHooks(const PageFrameHooks *hooks);

// The frame operations; each does nothing while no frame is installed.
void frameStartFile(OutputList &ol, const char *name, const char *manName, const char *title,
                    HighlightedItem hli = HLI_None, bool additionalIndices = FALSE, const char *altSidebarName = 0);
void frameEndFile(OutputList &ol, bool skipNavIndex = FALSE, bool skipEndContents = FALSE,
                  const QCString &navPath = QCString());
void frameEndFileWithNavPath(Definition *d, OutputList &ol);
void frameStartTitle(OutputList &ol, const char *fileName, Definition *def = 0);
void frameEndTitle(OutputList &ol, const char *fileName, const char *name);

#endif
