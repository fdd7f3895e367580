// Where the blocks of a joined documentation text were written: the model
// keeps them with the text, the documentation tokenizer reads them to name
// each block's own file and line in its messages.
#ifndef MODEL_DOCBLOCKPLACE_H
#define MODEL_DOCBLOCKPLACE_H

#include "qcstring.h"

//! Where one block of a joined documentation text was written: the
//! block starts `textLine` lines into the text. `file` is a name kept for
//! the whole run (null for none).
struct DocBlockPlace
{
  int textLine;
  const char *file;
  int line;
};

//! The lines a documentation text spans as the tokenizer counts them: its
//! line ends and the markers that stand for lines taken out of it.
//! (A byte search, not a comparison at every byte.)
int docTextLines(const QCString &doc);

//! The lines that the bytes of `s` from `from` to `to` add to those before
//! them, a marker counted where it ends: a text joined from many blocks is
//! counted on from where the count at the last join stopped.
int docTextLines(const char *s, uint from, uint to);

//! `doc` without those markers, for an output that writes the text as it
//! stands rather than through the documentation parser.
QCString withoutLineMarkers(const QCString &doc);

//! `name` kept once for the run, as a place's `file`; null for none.
const char *sharedFileName(const char *name);

#endif
