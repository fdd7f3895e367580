// The base names of the figures that documentation text draws from graph and
// chart files (\dotfile, \mscfile and their inline forms).
#ifndef GRAPH_FIGURENAME_H
#define GRAPH_FIGURENAME_H

#include "qcstring.h"

//! The image base name of the graph file `fileName` in the output folder
//! `outputDir`: `prefix` + its last path component cut at the first ".".
//! Each output folder names its own figures for the whole run: the first
//! file to claim a name there keeps it, a different file that would get the
//! same name gets "_2", "_3", ... after it, so two figures never write one
//! picture.
QCString figureBaseName(const QCString &fileName, const char *prefix, const QCString &outputDir);

//! Test seam: forgets every name handed out.
void resetFigureNames();

//! The figures this process has named or drawn so far. The table and the
//! inline graphs' numbers are this process's: pages that draw figures are
//! written in one process, so their names do not depend on a split into
//! worker processes.
unsigned long figuresDrawn();
void noteFigureDrawn();

//! Set when a documentation block draws a figure (\dot, \msc, \dotfile,
//! \mscfile), before any page is written.
void noteDocumentationFigure();
bool documentationHasFigures();

#endif
