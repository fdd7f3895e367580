// Matching documentation blocks and out-of-class definitions to the members
// they describe, creating members where no declaration exists.
#ifndef DRIVER_FINDMEMBER_H
#define DRIVER_FINDMEMBER_H

#include "qcstring.h"

class EntryNav;

void findMemberDocumentation(EntryNav *rootNav);
void filterMemberDocumentation(EntryNav *rootNav);
void findObjCMethodDefinitions(EntryNav *rootNav);
void findMember(EntryNav *rootNav, QCString funcDecl, bool overloaded, bool isFunc);

#endif
