// Fields of untagged struct, union or class types get classes of their own,
// named after the field (C.s), so that the structure is documented there.
#ifndef DRIVER_TAGLESS_H
#define DRIVER_TAGLESS_H

#include "qcstring.h"

class ClassDef;
struct PassState;

void findTagLessClasses();
void findTagLessClasses(ClassDef *cd);
void processTagLessClasses(ClassDef *rootCd, ClassDef *cd, ClassDef *tagParentCd, const QCString &prefix);
ClassDef *createTagLessInstance(ClassDef *rootCd, ClassDef *templ, const QCString &fieldName);

//! Frees the members copied into instance classes; no member list owns
//! them. Called once the classes are gone.
void freeTagLessMembers();

//! The row of the pass table.
void tagLessClassesStep(PassState &state);

#endif
