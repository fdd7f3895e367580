// Message sequence charts, drawn by mscgen while the page is written.
#ifndef GRAPH_MSC_H
#define GRAPH_MSC_H

#include "qcstring.h"

class FTextStream;

enum MscOutputFormat { MSC_BITMAP = 0, MSC_EPS = 1 };

//! Runs mscgen on `inFile` for the image `outDir`/`outFile`.png (bitmap) or
//! .eps (with USE_PDFLATEX its PDF queued, see finishEpsToPdf).
void writeMscGraphFromFile(const char *inFile, const char *outDir, const char *outFile, MscOutputFormat format);
//! The HTML area lines of the chart's image map; empty when mscgen fails.
QCString getMscImageMapFromFile(const QCString &inFile, const QCString &outDir, const QCString &relPath,
                                const QCString &context);
//! The chart's image element and its map.
void writeMscImageMapFromFile(FTextStream &t, const QCString &inFile, const QCString &outDir, const QCString &relPath,
                              const QCString &baseName, const QCString &context);

#endif
