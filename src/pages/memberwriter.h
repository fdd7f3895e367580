// The member writers' helpers that other writers and the tests reach; the
// writers themselves are members of MemberDef (model/memberdef.h).
#ifndef PAGES_MEMBERWRITER_H
#define PAGES_MEMBERWRITER_H

#include "qcstring.h"

class ArgumentList;
class ClassDef;
class Definition;
class FileDef;
class GroupDef;
class MemberDef;
class NamespaceDef;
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
//! The container of a declaration row: the first one given.
Definition *firstContainer(ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd);
//! Opens the anchor of `md` in its declaration row on the page of
//! `container` when the member has no detailed block to hold it; TRUE
//! when it did, and the caller ends it after the row.
bool startAnchorInRow(OutputList &ol, MemberDef *md, Definition *container);
//! `s` with the template arguments `t` after each bare use of class `n`.
QCString addTemplateNames(const QCString &s, const QCString &n, const QCString &t);

#endif
