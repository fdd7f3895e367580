// Private helpers shared by the files, namespaces and directories of the
// symbol model: options read once and kept for the run, sorted insertion
// that is cheap for input arriving in order, the folding of using
// relations and the section search of a scope's documentation.
#ifndef MODEL_SCOPESTATE_P_H
#define MODEL_SCOPESTATE_P_H

#include "base/sortdict.h"
#include "model/namespacedef.h"

class Definition;

// Bumped by resetFileDefState(); a cached value compares its own copy with
// it and reads its option afresh when they differ.
extern int g_scopeStateGeneration;

// A value (one option) read on first use and kept for the run.
template <class T>
class ScopeOptionCache
{
public:
    template <class Read>
    const T &get(Read read)
    {
        if (m_gen != g_scopeStateGeneration)
        {
            m_value = read();
            m_gen = g_scopeStateGeneration;
        }
        return m_value;
    }

private:
    T m_value = T();
    int m_gen = -1;
};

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
            for (NamespaceDef *und; (und = unli.current()); ++unli)
                scope->addUsingDirective(und);
        }
        if (SDict<Definition> *udl = nd->getUsedClasses())
        {
            SDict<Definition>::Iterator udli(*udl);
            for (Definition *ud; (ud = udli.current()); ++udli)
                scope->addUsingDeclaration(ud);
        }
    }
}

#endif
