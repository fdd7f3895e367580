// Class relations: base and derived classes, template instances, usage
// links from member variable types, and placeholders for unresolved names.
#ifndef DRIVER_RELATIONPASSES_H
#define DRIVER_RELATIONPASSES_H

#include "qcstring.h"
#include "qdict.h"

class ArgumentList;
class ClassDef;
class Definition;
class Entry;
class EntryNav;
struct BaseInfo;

enum FindBaseClassRelation_Mode { TemplateInstances = 0, DocumentedOnly = 1, Undocumented = 2 };

//! Instances whose bases make ever longer instances (A<T> : B<A<T> > and
//! B<T> : A<B<T> >) stop at this nesting depth.
const int k_maxTemplateInstanceDepth = 30;

//! Notes whether the record of class entry `nav` names bases, so that the
//! relation passes need not read it again only to find none.
void noteClassEntryBases(EntryNav *nav, const Entry *root);
bool isClassSection(EntryNav *rootNav);
void findClassEntries(EntryNav *rootNav);
void findInheritedTemplateInstances();
void findUsedTemplateInstances();
void computeTemplateClassRelations();
void computeClassRelations();
void findBaseClassesForClass(EntryNav *rootNav, Definition *context, ClassDef *masterCd, ClassDef *instanceCd,
                             FindBaseClassRelation_Mode mode, bool isArtificial, ArgumentList *actualArgs = 0,
                             QDict<int> *templateNames = 0);
void findUsedClassesForClass(EntryNav *rootNav, Definition *context, ClassDef *masterCd, ClassDef *instanceCd,
                             bool isArtificial, ArgumentList *actualArgs = 0, QDict<int> *templateNames = 0);
bool findClassRelation(EntryNav *rootNav, Definition *context, ClassDef *cd, BaseInfo *bi, QDict<int> *templateNames,
                       FindBaseClassRelation_Mode mode, bool isArtificial);
bool findTemplateInstanceRelation(Entry *root, Definition *context, ClassDef *templateClass, const QCString &templSpec,
                                  QDict<int> *templateNames, bool isArtificial);
bool isRecursiveBaseClass(const QCString &scope, const QCString &name);
//! Position just after the ">" that closes the "<" before `startPos`, or -1.
int findEndOfTemplate(const QCString &s, int startPos);

//! Test only: the depth of template instances being made starts at 0.
void resetRelationPassState();

#endif
