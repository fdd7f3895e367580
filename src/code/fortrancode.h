// The highlighter of Fortran source listings and code fragments, in fixed
// and free form: font classes, line numbers bound to the definitions whose
// bodies hold them, the program units and the modules their USE statements
// make visible, links to the documented symbols and the references
// between members.
#ifndef CODE_FORTRANCODE_H
#define CODE_FORTRANCODE_H

#include "qcstring.h"

class CodeOutputInterface;
class Definition;
class FileDef;
class MemberDef;

//! Writes `s` to `od`, numbering its lines from `startLine` (1 when -1) up
//! to `endLine` (the end of the text when -1). `fd` is the file the text
//! belongs to (null: no line numbers, except for an example, which gets a
//! file of its own for the call); `inlineFragment` numbers the lines
//! without binding them to definitions; `searchCtx` owns the search words
//! (null: the file). The class name, the member and the line-number flag
//! are accepted and not used.
void parseFortranCode(CodeOutputInterface &od, const char *className, const QCString &s, bool exBlock,
                      const char *exName, FileDef *fd, int startLine, int endLine, bool inlineFragment,
                      MemberDef *memberDef, bool showLineNumbers, Definition *searchCtx);

//! Does nothing: each text starts with no open program unit, no module
//! used and no current module.
void resetFortranCodeParserState();

//! Releases the scanner's buffers, the open program units and the USE
//! entries left at the end of the run.
void fortrancodeFreeScanner();

#endif
