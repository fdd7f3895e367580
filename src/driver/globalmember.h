// Documentation for file and namespace members, the class a definition's
// scope names, and the renaming of template parameters between a class
// declaration and an out-of-class member definition.
#ifndef DRIVER_GLOBALMEMBER_H
#define DRIVER_GLOBALMEMBER_H

#include "qcstring.h"
#include "qlist.h"

class ArgumentList;
class ClassDef;
class EntryNav;
class FileDef;
class NamespaceDef;

//! Gives the loaded entry of `rootNav` to the file or namespace member
//! `name` it documents; false only for a name that cannot be a file member
//! (empty or qualified). `args` is not used.
bool findGlobalMember(EntryNav *rootNav, const QCString &namespaceName, const char *type, const char *name,
                      const char *tempArg, const char *args, const char *decl);
ClassDef *findClassDefinition(FileDef *fd, NamespaceDef *nd, const char *scopeName);
//! Whether the destination lists are a specialisation of the source lists.
bool isSpecialization(const QList<ArgumentList> &srcTempArgLists, const QList<ArgumentList> &dstTempArgLists);
//! `src` with the source template parameter names replaced by the
//! destination's (or by `funcTempArgList`'s types).
QCString substituteTemplatesInString(const QList<ArgumentList> &srcTempArgLists,
                                     const QList<ArgumentList> &dstTempArgLists, ArgumentList *funcTempArgList,
                                     const QCString &src);
void substituteTemplatesInArgList(const QList<ArgumentList> &srcTempArgLists,
                                  const QList<ArgumentList> &dstTempArgLists, ArgumentList *src, ArgumentList *dst,
                                  ArgumentList *funcTempArgs = 0);

#endif
