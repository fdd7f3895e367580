/*
 * Defines the shared statics of the argument texts and the list-wide work on arguments: the test
 * for documentation, the deep copy and the hand-over to the marshalling functions.
 */
#include "model/arguments.h"

#include "model/marshal.h"

const QCString SparseText::s_null;
const QCString CanonicalTypeText::s_null;
unsigned CanonicalTypeText::s_generation = 0;

bool ArgumentList::hasDocumentation() const
{
  ArgumentListIterator ali(*this);
  for (Argument *a; (a = ali.current()); ++ali)
  {
    if (a->hasDocumentation()) return TRUE;
  }
  return FALSE;
}

ArgumentList *ArgumentList::deepCopy() const
{
  ArgumentList *argList = new ArgumentList;
  ArgumentListIterator ali(*this);
  // Argument's copy constructor leaves canType unset, so the copies start unmatched. The list's
  // own fields follow one by one; a new one needs its line too.
  for (Argument *a; (a = ali.current()); ++ali) argList->append(new Argument(*a));
  argList->constSpecifier = constSpecifier;
  argList->volatileSpecifier = volatileSpecifier;
  argList->pureSpecifier = pureSpecifier;
  argList->trailingReturnType = trailingReturnType;
  return argList;
}

ArgumentList *ArgumentList::unmarshal(StorageIntf *s) { return unmarshalArgumentList(s); }

void ArgumentList::marshal(StorageIntf *s, ArgumentList *argList) { marshalArgumentList(s, argList); }
