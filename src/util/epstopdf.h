// The PDF copies of the EPS figures the LaTeX output writes for pdflatex:
// epstopdf runs for each in the background, several at once, while the
// pages are written, and the output step waits for them at its end.
#ifndef UTIL_EPSTOPDF_H
#define UTIL_EPSTOPDF_H

#include <stddef.h>

#include "qcstring.h"

//! Queues the conversion of `base`.eps into `base`.pdf, run by epstopdf in
//! the folder that is current now, as a run at once would be. The runs start
//! at once while fewer than the parallel limit run, else as earlier ones
//! end; two of one file never run at the same time.
void queueEpsToPdf(const QCString &base);

//! Waits for every queued conversion, then reports each one that failed in
//! the order they were queued, whichever ended first; false when one
//! failed. A run that outlasts the tool time limit is stopped and reported
//! as such. The program's exit runs it too.
bool finishEpsToPdf();

//! The conversions queued and not yet waited for.
size_t queuedEpsToPdfCount();

//! How many conversions may run at once: DOT_NUM_THREADS when it is above
//! one (at most 32), one for 1, else one for each of `processors` (0 or
//! less: unknown, one).
int epsToPdfLimit(int option, int processors);

//! Hands every conversion queued from now on to `hook` instead (with the
//! folder and `base`), or runs them again for null: a worker process that
//! writes pages leaves them to the parent.
void setEpsToPdfHook(void (*hook)(const QCString &dir, const QCString &base));

//! Queues a conversion a worker handed over, to run in `dir`.
void queueEpsToPdfIn(const QCString &dir, const QCString &base);

#endif
