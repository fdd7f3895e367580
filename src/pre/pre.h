// The C preprocessor: include search, macro definitions and expansion,
// conditional sections, and comments passed through untouched. Every input
// line gives one output line, so the front ends report the right lines.
#ifndef PRE_PRE_H
#define PRE_PRE_H

#include <memory>

#include "qcstring.h"

class BufStr;

void initPreprocessor();
//! Adds `dir` to the include search when it is an existing directory.
void addSearchDir(const char *dir);
//! Appends the preprocessed text of `input` (the content of `fileName` as
//! readInputFile delivered it) to `output`. Not re-entrant.
void preprocessFile(const char *fileName, BufStr &input, BufStr &output);
//! The text readInputFile gave for `fileName` (named as it was read) when
//! an earlier file included it; null when none is kept. Taken once: the
//! file's own reading preprocesses it instead of reading the file again.
std::unique_ptr<BufStr> takeIncludedText(const char *fileName);
void preFreeScanner();
void cleanUpPreprocessor();

//! Test seam: forgets the headers already read at file scope.
void resetPreprocessorState();
//! Test seam: whether text the rules would only copy or pass over is read
//! in runs (the default); off, every token goes through the rules.
void readPlainTextInRuns(bool on);

#endif
