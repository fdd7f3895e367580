// Character entities ("&copy;", "&auml;") of documentation text. The
// decoding itself is DocSymbol::decodeSymbol; these give the way back.
#ifndef DOC_HTMLENTITY_H
#define DOC_HTMLENTITY_H

#include "doc/docparser.h"

//! The entity that decodes to `kind` (the first one for kinds with two),
//! or null for kinds no fixed entity gives.
const char *symbolEntity(DocSymbol::SymType kind);

//! The ending ("uml;") of an accent kind, or null for other kinds.
const char *accentEnding(DocSymbol::SymType kind);

#endif
