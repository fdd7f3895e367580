// Variables and typedefs: members of classes, namespaces and files made from
// variable entries, function-pointer declarations and C++ variables written
// with constructor arguments.
#ifndef DRIVER_VARIABLEPASSES_H
#define DRIVER_VARIABLEPASSES_H

#include "qcstring.h"
#include "model/memberdef.h"

class ClassDef;
class EntryNav;
class MemberDef;

void buildTypedefList(EntryNav *rootNav);
void buildVarList(EntryNav *rootNav);
//! One variable, typedef or function-pointer entry; `isFuncPtr` is the
//! position of the function-pointer part of the type when known.
void addVariable(EntryNav *rootNav, int isFuncPtr = -1);
//! Position of a function-pointer declarator in `type`, or -1; the match
//! length goes to `pLength`.
int findFunctionPtr(const QCString &type, int lang, int *pLength = 0);
//! Whether a function entry is really a variable with constructor arguments.
bool isVarWithConstructor(EntryNav *rootNav);
//! The new or merged member of `cd` (the entry of `rootNav` loaded).
MemberDef *addVariableToClass(EntryNav *rootNav, ClassDef *cd, MemberType mtype, const QCString &name,
                              bool fromAnnScope, MemberDef *fromAnnMemb, Protection prot, Relationship related);
//! The new or merged member of a file or namespace, or null.
MemberDef *addVariableToFile(EntryNav *rootNav, MemberType mtype, const QCString &scope, const QCString &name,
                             bool fromAnnScope, MemberDef *fromAnnMemb);

//! Members of UNO IDL services and singletons for their exported
//! interfaces and included services.
void buildInterfaceAndServiceList(EntryNav *rootNav);
void addInterfaceOrServiceToServiceOrSingleton(EntryNav *rootNav, ClassDef *cd, const QCString &rname);

#endif
