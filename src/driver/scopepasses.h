// Finding and building the enclosing scope of a qualified name, and the
// template parameter list that belongs to the last component of a name.
#ifndef DRIVER_SCOPEPASSES_H
#define DRIVER_SCOPEPASSES_H

#include "qcstring.h"
#include "qlist.h"
#include "model/types.h"

class ArgumentList;
class Definition;
class FileDef;

//! The scope that contains the last component of `n`, searched from
//! `startScope` (the global scope when null), then through the namespaces
//! `fileScope` uses and the classes named by using declarations; null when
//! none is reachable. A namespace of the language family of `lang` comes
//! before one of another family of the same name.
Definition *findScopeFromQualifiedName(Definition *startScope, const QCString &n, FileDef *fileScope,
                                       SrcLangExt lang = SrcLangExt_Unknown);

//! The scope named by the first `level` components of `name`; a component
//! that is neither a namespace nor a class becomes a placeholder namespace
//! of language `lang` defined in "[generated]". Every step is linked to its
//! outer scope. With `scopeLang` known, the namespaces are those of its
//! language family, made where only another family has one.
Definition *buildScopeFromQualifiedName(const QCString name, int level, SrcLangExt lang,
                                        SrcLangExt scopeLang = SrcLangExt_Unknown);

//! Makes `d` an inner compound of `scope` and `scope` its outer scope. A
//! scope that is `d` itself or lies inside it (a name that resolves to its
//! own definition) is replaced by the global scope, so that the scopes stay
//! a tree that every walk can finish.
void placeInScope(Definition *scope, Definition *d);

//! The list of `tArgLists` (outermost first) that belongs to the last
//! component of `name`: each template class among the scopes before it
//! takes one list. Null when there are no lists or they ran out.
ArgumentList *getTemplateArgumentsFromName(const QCString &name, const QList<ArgumentList> *tArgLists);

#endif
