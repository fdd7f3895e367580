// The VHDL highlighter of source listings, member bodies and code
// fragments: reserved words and standard types in their font classes,
// numbers and string literals in their own, design units, members and
// subprograms as links, line numbers bound to the members whose bodies
// hold them. Constraint files (".ucf", ".qsf") go through it too.
#ifndef VHDL_VHDLCODE_H
#define VHDL_VHDLCODE_H

#include "qcstring.h"

class CodeOutputInterface;
class Definition;
class FileDef;
class MemberDef;

//! Writes `s` to `od`, numbering its lines from `startLine` (1 when -1) up
//! to `endLine` (the end of the text when -1). `fd` is the file the text
//! belongs to (null: a file named `exName` for the call); `inlineFragment`
//! numbers the lines without binding them to definitions; with `memberDef`
//! the text is that member's body, starting with a line feed, and words
//! link into its design unit; `searchCtx` owns the search words (null: the
//! file). The class name, the example flag and the line-number flag are
//! accepted and not used.
void parseVhdlCode(CodeOutputInterface &od, const char *className, const QCString &s, bool exBlock, const char *exName,
                   FileDef *fd, int startLine, int endLine, bool inlineFragment, MemberDef *memberDef,
                   bool showLineNumbers, Definition *searchCtx);

//! Empties the dictionary of a process's local names.
void resetVhdlCodeParserState();

//! Releases the scanner's buffers once it has run.
void codeFreeVhdlScanner();

#endif
