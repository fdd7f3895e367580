// Escaping of text for XML, HTML and JavaScript, and named character
// entities made UTF-8. They read no option, so the configuration's XML
// dump uses them as well as the output formats.
#ifndef LUMENTA_BASE_ESCAPE_H
#define LUMENTA_BASE_ESCAPE_H

#include <string>

#include "qcstring.h"

//! An ASCII letter or digit, "_", or any byte of a multi-byte character.
inline bool isId(int c)
{
  return c == '_' || c >= 128 || c < 0 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

//! A control character that neither XML nor HTML text may hold: every C0
//! character but tab, line feed and carriage return. The escapers drop it.
inline bool isForbiddenControl(char c) { return (unsigned char)c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

QCString convertToXML(const char *s);
//! Text and attribute values of HTML: the markup characters as entities,
//! forbidden control characters dropped.
QCString convertToHtml(const char *s, bool keepEntities = TRUE);
//! The text of a "..." literal of a script: quotes, backslashes and control
//! characters escaped, named entities made UTF-8.
QCString convertToJSString(const char *s);
//! The text of a '...' or "..." literal of a script with nothing else changed:
//! both quotes, backslashes and control characters escaped.
QCString convertToJSLiteral(const char *s);
//! convertToJSLiteral(s) appended to `out`, for texts put together from
//! many pieces.
void appendJSLiteral(std::string &out, const char *s);
//! convertToJSLiteral(convertToXML(s)) appended to `out`: markup text in a
//! script literal, in one pass.
void appendXMLAsJSLiteral(std::string &out, const char *s);
//! convertToJSString(s) appended to `out`.
void appendJSString(std::string &out, const char *s);
QCString convertCharEntitiesToUTF8(const QCString &s);

#endif
