/*
 * Forwards each frame call of the page writers, arguments unchanged, to the matching function of a
 * single installed hook table.
 */
#include "model/pageframe.h"

namespace
{
// Not owned: only the pointer is kept, so the table must outlive its installation.
const PageFrameHooks *g_frame = 0;
}

void setPageFrameHooks(const PageFrameHooks *hooks)
{
    g_frame = hooks;
}

void frameStartFile(OutputList &ol, const char *name, const char *manName, const char *title, HighlightedItem hli,
                    bool additionalIndices, const char *altSidebarName)
{
    // Only the table is tested for null, not the hook, so an installed table needs every member
    // set.
    if (g_frame) g_frame->startFile(ol, name, manName, title, hli, additionalIndices, altSidebarName);
}

void frameEndFile(OutputList &ol, bool skipNavIndex, bool skipEndContents, const QCString &navPath)
{
    if (g_frame) g_frame->endFile(ol, skipNavIndex, skipEndContents, navPath);
}

void frameEndFileWithNavPath(Definition *d, OutputList &ol)
{
    if (g_frame) g_frame->endFileWithNavPath(d, ol);
}

void frameStartTitle(OutputList &ol, const char *fileName, Definition *def)
{
    if (g_frame) g_frame->startTitle(ol, fileName, def);
}

void frameEndTitle(OutputList &ol, const char *fileName, const char *name)
{
    if (g_frame) g_frame->endTitle(ol, fileName, name);
}
