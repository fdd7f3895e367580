// The plain C-family listing writer.
#include "code/code.h"

#include "output/outputgen.h"

void parseCCode(CodeOutputInterface &od, const char *, const QCString &s, bool, const char *, FileDef *fd,
                int startLine, int endLine, bool, MemberDef *, bool showLineNumbers, Definition *)
{
    if (s.isEmpty()) return;
    const bool numbered = fd != 0 && showLineNumbers;
    const char *p = s.data();
    const char *end = p + s.length();
    for (int line = startLine == -1 ? 1 : startLine; p < end && (endLine == -1 || line <= endLine); line++)
    {
        const char *eol = p;
        while (eol < end && *eol != '\n') eol++;
        if (numbered) od.writeLineNumber(0, 0, 0, line);
        od.startCodeLine(numbered);
        if (eol > p) od.codify(QCString(p, (uint)(eol - p)));
        od.endCodeLine();
        p = eol < end ? eol + 1 : end;
    }
}

void resetCCodeParserState()
{
}
