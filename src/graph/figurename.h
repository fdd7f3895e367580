// The base names of the figures that documentation text draws from graph and
// chart files (\dotfile, \mscfile and their inline forms).
#ifndef GRAPH_FIGURENAME_H
#define GRAPH_FIGURENAME_H

#include "qcstring.h"

//! The image base name of the graph file `fileName`: `prefix` + its last path
//! component cut at the first ".". The name is shared by every output
//! format for the whole run: the first file to claim a name keeps it, a
//! different file that would get the same name gets "_2", "_3", ... after it,
//! so two figures never write one picture.
QCString figureBaseName(const QCString &fileName, const char *prefix);

//! Test seam: forgets every name handed out.
void resetFigureNames();

#endif
