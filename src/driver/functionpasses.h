// Function members: methods, signals, slots, friends and global functions,
// the joining of declarations with definitions, and two lookups that the
// class relations use.
#ifndef DRIVER_FUNCTIONPASSES_H
#define DRIVER_FUNCTIONPASSES_H

#include "qcstring.h"
#include "qdict.h"

class ArgumentList;
class ClassDef;
class Definition;
class EntryNav;

void buildFunctionList(EntryNav *rootNav);
//! Makes one member of `cd` from the loaded entry of `rootNav`; with
//! `takeArguments` the member takes over the entry's argument list where
//! the record is freed afterwards, the caller reading it no more. With
//! `nameNormal` the caller knows `rname` to be in its normal form.
void addMethodToClass(EntryNav *rootNav, ClassDef *cd, const QCString &rname, bool isFriend,
                      bool takeArguments = false, bool nameNormal = false);
void findFriends();
void transferFunctionDocumentation();
void transferRelatedFunctionDocumentation();
void transferFunctionReferences();
//! Template parameter name to its position, for the parameters that occur
//! as words of `name`; the caller owns the result (which owns its values).
QDict<int> *getTemplateArgumentsInName(ArgumentList *templateArguments, const QCString &name);
//! The class `name` denotes when used inside `cd` (and `context`), or null.
ClassDef *findClassWithinClassContext(Definition *context, ClassDef *cd, const QCString &name);

#endif
