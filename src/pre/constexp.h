// The evaluator of the constant expressions of #if and #elif, after macro
// expansion: its own small scanner (ce_lex.l) and parser (ce_parse.y).
#ifndef PRE_CONSTEXP_H
#define PRE_CONSTEXP_H

#include "qcstring.h"

//! Whether the expression `s` is non-zero. A text that is no expression, or
//! one that divides by zero, is reported as a warning at fileName:lineNr
//! and counts as false. `zeroNames` lists (", " between them) the names
//! that were replaced by 0 in `s`, for that warning. `parsed`, when given,
//! tells whether the value came without a warning.
bool parseCppExpression(const char *fileName, int lineNr, const QCString &s, const QCString &zeroNames = QCString(),
                        bool *parsed = nullptr);

//! Whether `s` reads as an expression as it stands; nothing is reported.
bool isCppExpression(const QCString &s);

// Shared by the scanner and the parser of the evaluator only.
class CPPValue;
extern QCString g_strToken;         // text of the last literal
extern CPPValue g_resultValue;      // value of the last parsed expression
extern QCString g_constExpFileName; // position for the warnings
extern int g_constExpLineNr;
extern const char *g_inputString; // the text being scanned
extern int g_inputPosition;

int cppExpYYlex();
int cppExpYYparse();
void cppExpYYerror(const char *s);
void cppExpYYrestartScanner();
void cppExpYYfreeScanner();

#endif
