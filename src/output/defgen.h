// The AutoGen definitions output: classes and files with their members as
// one def/lumenta.def. It writes its own file and is not an OutputList
// generator.
#ifndef LUMENTA_OUTPUT_DEFGEN_H
#define LUMENTA_OUTPUT_DEFGEN_H

class FTextStream;
class QCString;

//! Writes a value in single quotes, with a backslash before every `\` and
//! `'`, as AutoGen reads it back.
void writeDEFString(FTextStream &t, const char *s);

//! The end marker of a here-document holding `text`: "_EnD_oF_dEf_TeXt_",
//! made longer while a line of the text starts with it, since autogen ends
//! the document at such a line.
QCString defHereDocMarker(const QCString &text);

//! Writes def/lumenta.def under OUTPUT_DIRECTORY.
void generateDEF();

#endif
