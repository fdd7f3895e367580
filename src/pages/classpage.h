// The class page writers' helpers that other writers and the tests reach;
// the writers themselves are members of ClassDef (model/classdef.h).
#ifndef PAGES_CLASSPAGE_H
#define PAGES_CLASSPAGE_H

#include "qcstring.h"
#include "model/classdef.h"
#include "model/types.h"

class Definition;
class OutputList;

//! The template heading of a class's detailed description ("template<...>"
//! lines, then the kind and the name).
void writeTemplateSpec(OutputList &ol, Definition *d, const QCString &type);
//! " [protected, virtual]" after a derived class reached that way.
void writeInheritanceSpecifier(OutputList &ol, BaseClassDef *bcd);

//! The lists of a base class whose members belong in list `inListType` of a
//! class derived with protection `inProt`; -1 for none.
void convertProtectionLevel(MemberListType inListType, Protection inProt, int *outListType1, int *outListType2);

//! Frees what the class pages remembered about inherited members; a later
//! page works it out again.
void forgetInheritedMemberMemo();

#endif
