// Private helpers shared by the files, namespaces and directories of the
// symbol model: options read once and kept for the run, sorted insertion
// that is cheap for input arriving in order, the folding of using
// relations and the section search of a scope's documentation.
#ifndef MODEL_SCOPESTATE_P_H
#define MODEL_SCOPESTATE_P_H

#include "base/sortdict.h"
#include "model/memberdef.h"
#include "model/namespacedef.h"
#include "model/symbolmap.h"
#include "model/types.h"

class Definition;

// Whether a file's or namespace's list of type `lt` is kept sorted: the
// declarations by SORT_BRIEF_DOCS, the documentation by SORT_MEMBER_DOCS.
bool scopeListNeedsSorting(MemberListType lt);

// The declaration and documentation lists that a file or namespace member
// of type `mt` goes to; false for a type that has none there.
bool scopeMemberListTypes(MemberType mt, MemberListType &decl, MemberListType &doc);

// Inserts `d` exactly where inSort would (before the first item not less
// than it), but tries the end first: the collectors mostly deliver items
// in order, and a plain inSort walks the whole list for each of them.
template <class List, class T>
void inSortFromEnd(List &list, const T *d)
{
  T *last = list.getLast();
  if (last == 0 || list.compareItems((QCollection::Item)last, (QCollection::Item)d) < 0)
    list.append(d);
  else
    list.inSort(d);
}

// Adds `d` to `dict` under its qualified name unless that name is there,
// making the dictionary on first use.
template <class Dict, class T>
void addUnlessPresent(Dict *&dict, T *d)
{
  if (dict == 0) dict = new Dict(17);
  if (dict->find(d->qualifiedName()) != 0) return;
  dict->append(d->qualifiedName(), d);
  noteScopeNestingChange();
}

// Appends the directives and declarations of the namespaces that `scope`
// uses to its own lists (which skip names already present). The walk runs
// over the growing directive list, so namespaces appended on the way are
// reached as well.
template <class Scope>
void addTransitiveUsing(Scope *scope, NamespaceSDict *usingDirList)
{
  NamespaceSDict::Iterator nli(*usingDirList);
  for (NamespaceDef *nd; (nd = nli.current()); ++nli)
  {
    if (NamespaceSDict *unl = nd->getUsedNamespaces())
    {
      NamespaceSDict::Iterator unli(*unl);
      for (NamespaceDef *und; (und = unli.current()); ++unli) scope->addUsingDirective(und);
    }
    if (SDict<Definition> *udl = nd->getUsedClasses())
    {
      SDict<Definition>::Iterator udli(*udl);
      for (Definition *ud; (ud = udli.current()); ++udli) scope->addUsingDeclaration(ud);
    }
  }
}

#endif
