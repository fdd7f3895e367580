// Namespaces and the using relations: the namespace list, using directives
// and declarations of files and namespaces, members that a using
// declaration brings into a class, and the directives files inherit from
// the files they include.
#ifndef DRIVER_NAMESPACEPASSES_H
#define DRIVER_NAMESPACEPASSES_H

#include "qcstring.h"

class EntryNav;
class NamespaceDef;
class NamespaceSDict;

void buildNamespaceList(EntryNav *rootNav);
void findUsingDirectives(EntryNav *rootNav);
//! Fills g_usingDeclarations with the classes named outside classes.
void buildListOfUsingDecls(EntryNav *rootNav);
void findUsingDeclarations(EntryNav *rootNav);
void findUsingDeclImports(EntryNav *rootNav);
//! The first namespace `name` denotes inside one of the namespaces of
//! `unl`, in order; null when none.
NamespaceDef *findUsedNamespace(NamespaceSDict *unl, const QCString &name);
void findIncludedUsingDirectives();
//! Frees the members that using declarations copied into classes.
void freeImportedMembers();

#endif
