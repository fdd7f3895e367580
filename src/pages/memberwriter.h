// The member writers' helpers that other writers and the tests reach; the
// writers themselves are members of MemberDef (model/memberdef.h).
#ifndef PAGES_MEMBERWRITER_H
#define PAGES_MEMBERWRITER_H

#include "qcstring.h"

class ArgumentList;
class ClassDef;
class MemberDef;
class OutputList;

//! A field type as the inline field table shows it: no scopes, no
//! anonymous parts.
QCString simplifyTypeForTable(const QCString &s);
// The parameter direction ("[in]", "[out]", "[in,out]") that begins a
// parameter's documentation; it is removed from `docs`. Empty when none.
QCString extractDirection(QCString &docs);
//! The parameter list after a member's name in its documentation header;
//! TRUE when one was written.
bool writeDefArgumentList(OutputList &ol, ClassDef *cd, const QCString &scopeName, MemberDef *md);
void writeExceptionList(OutputList &ol, ClassDef *cd, MemberDef *md);
void writeTemplatePrefix(OutputList &ol, ArgumentList *al);
//! `s` with the template arguments `t` after each bare use of class `n`.
QCString addTemplateNames(const QCString &s, const QCString &n, const QCString &t);

#endif
