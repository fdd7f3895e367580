// The highlighter of C-family source listings and code fragments. For now
// it writes the text plainly, line by line with its line numbers; symbol
// links, font classes and the references between members come with the
// full highlighter.
#ifndef CODE_CODE_H
#define CODE_CODE_H

#include "qcstring.h"

class CodeOutputInterface;
class Definition;
class FileDef;
class MemberDef;

//! Writes `s` to `od`, numbering its lines from `startLine` (1 when -1) and
//! stopping after `endLine` (the end of the text when -1). Line numbers are
//! written only for a listing of a file (`fd` given) that asks for them.
void parseCCode(CodeOutputInterface &od, const char *className, const QCString &s, bool exBlock,
                const char *exName, FileDef *fd, int startLine, int endLine, bool inlineFragment,
                MemberDef *memberDef, bool showLineNumbers, Definition *searchCtx);

//! Forgets what earlier texts taught the highlighter; the plain writer
//! keeps nothing.
void resetCCodeParserState();

#endif
