// The highlighter of C-family source listings and code fragments: font
// classes, line numbers bound to the definitions they start, links to the
// documented symbols, and the references between members.
#ifndef CODE_CODE_H
#define CODE_CODE_H

#include <vector>

#include "qcstring.h"

class CodeOutputInterface;
class Definition;
class FileDef;
class MemberDef;

//! Writes `s` to `od`, numbering its lines from `startLine` (1 when -1) and
//! stopping after `endLine` (the end of the text when -1). Line numbers are
//! written only for a listing of a file (`fd` given) that asks for them.
//! `className` is the scope the text is seen from; `memberDef`, when given,
//! is the member whose body the text is; `searchCtx` owns the search words
//! (null: the file).
void parseCCode(CodeOutputInterface &od, const char *className, const QCString &s, bool exBlock, const char *exName,
                FileDef *fd, int startLine, int endLine, bool inlineFragment, MemberDef *memberDef,
                bool showLineNumbers, Definition *searchCtx);

//! Forgets what earlier texts taught the highlighter (local variables,
//! classes declared in the text, example anchor numbers).
void resetCCodeParserState();

//! The namespace names that "using namespace" gives in the code of `s`
//! (not in its comments, strings or preprocessor lines), in text order:
//! those the listing of a file with text `s` would find.
std::vector<QCString> usingNamespaceNames(const QCString &s);
//! False when the `n` bytes at `p` hold no "using" followed by blanks and
//! "namespace", in code or not: then usingNamespaceNames finds none there.
bool mayHoldUsingNamespace(const char *p, size_t n);

//! Releases the scanner's buffers, if it ever ran.
void codeFreeScanner();

#endif
