// The highlighter of Python source listings and code fragments: font
// classes, line numbers bound to the definitions they start, links to the
// documented symbols, and the references between members.
#ifndef CODE_PYCODE_H
#define CODE_PYCODE_H

#include "qcstring.h"

class CodeOutputInterface;
class Definition;
class FileDef;
class MemberDef;

//! Writes `s` to `od`, numbering its lines from `startLine` (1 when -1) up
//! to `endLine` (the end of the text when -1). `fd` is the file the text
//! belongs to (null: a free fragment, numbered plainly); `searchCtx` owns
//! the search words (null: the file). The class name, the fragment flag,
//! the member and the line-number flag are accepted and not used.
void parsePythonCode(CodeOutputInterface &od, const char *className, const QCString &s, bool exBlock,
                     const char *exName, FileDef *fd, int startLine, int endLine, bool inlineFragment,
                     MemberDef *memberDef, bool showLineNumbers, Definition *searchCtx);

//! Forgets the open blocks, the current definition and its scope; the next
//! text starts at the top level. Classes declared in earlier texts are kept.
void resetPythonCodeParserState();

//! Releases the scanner's buffers and the classes declared in the code.
void pycodeFreeScanner();

#endif
