#include "driver/scopepasses.h"

#include "driver/runstate.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/namespacedef.h"
#include "model/resolve.h"
#include "util/util.h"

namespace
{

// A scope reached through a namespace the file uses; null when none is.
Definition *findThroughUsedNamespaces(FileDef *fileScope, const QCString &n, SrcLangExt lang)
{
  NamespaceSDict::Iterator nli(*fileScope->getUsedNamespaces());
  for (NamespaceDef *nd; (nd = nli.current()); ++nli)
  {
    Definition *found = findScopeFromQualifiedName(nd, n, fileScope, lang);
    if (found) return found;
  }
  return 0;
}

// A scope built from the class a using declaration names, when that class
// ends in `fragment`; `rest` is the name after the fragment ("::..." or "").
Definition *findThroughUsingDeclarations(const QCString &fragment, const QCString &rest, SrcLangExt lang)
{
  QDictIterator<FileDef> udi(g_usingDeclarations);
  for (; udi.current(); ++udi)
  {
    QCString key = udi.currentKey();
    if (!rightScopeMatch(key, fragment)) continue;
    QCString fqn = key + rest;
    Definition *scope = buildScopeFromQualifiedName(fqn, fqn.contains("::"), lang);
    if (scope) return scope;
  }
  return 0;
}

Definition *innerScopeFor(const QCString &fullScope, SrcLangExt lang, SrcLangExt scopeLang)
{
  NamespaceDef *nd = findNamespaceOfFamily(fullScope, scopeLang);
  if (nd) return nd;
  ClassDef *cd = getClass(fullScope);
  if (cd) return cd;
  nd = new NamespaceDef("[generated]", 1, 1, fullScope);
  nd->setLanguage(lang);
  registerNamespace(nd, scopeLang);
  return nd;
}

} // namespace

void placeInScope(Definition *scope, Definition *d)
{
  if (scope == 0 || isWithin(scope, d)) scope = Lumenta::globalScope;
  scope->addInnerCompound(d);
  d->setOuterScope(scope);
}

Definition *findScopeFromQualifiedName(Definition *startScope, const QCString &n, FileDef *fileScope, SrcLangExt lang)
{
  Definition *start = startScope ? startScope : Lumenta::globalScope;
  Definition *result = start;
  QCString scopeName = stripTemplateSpecifiersFromScope(n, FALSE);
  int l1 = 0;
  int i1 = getScopeFragment(scopeName, 0, &l1);
  if (i1 == -1) return result;
  int p = i1 + l1, l2 = 0, i2;
  // The last fragment is the name itself and is never looked up.
  while ((i2 = getScopeFragment(scopeName, p, &l2)) != -1)
  {
    QCString fragment = scopeName.mid(i1, l1);
    Definition *searched = result;
    result = findInnerScopeFor(searched, fragment, lang);
    if (result == 0)
    {
      if (searched == Lumenta::globalScope && fileScope && fileScope->getUsedNamespaces())
        result = findThroughUsedNamespaces(fileScope, n, lang);
      if (result)
      {
        // A class A::I reached through a used namespace N is N::A::I.
        if (rightScopeMatch(result->name(), scopeName.left(i2 + l2))) return result;
      }
      else
      {
        return findThroughUsingDeclarations(fragment, scopeName.mid(p), start->getLanguage());
      }
    }
    i1 = i2;
    l1 = l2;
    p = i2 + l2;
  }
  return result;
}

Definition *buildScopeFromQualifiedName(const QCString name, int level, SrcLangExt lang, SrcLangExt scopeLang)
{
  Definition *prevScope = Lumenta::globalScope;
  QCString fullScope;
  int p = 0, l = 0;
  for (int i = 0; i < level; i++)
  {
    int idx = getScopeFragment(name, p, &l);
    if (idx == -1 || l == 0) break;
    if (!fullScope.isEmpty()) fullScope += "::";
    fullScope += name.mid(idx, l);
    Definition *innerScope = innerScopeFor(fullScope, lang, scopeLang);
    // a fragment naming a scope the chain already passed (or the chain's
    // own start) stays where it is
    if (!isWithin(prevScope, innerScope))
    {
      prevScope->addInnerCompound(innerScope);
      innerScope->setOuterScope(prevScope);
    }
    prevScope = innerScope;
    p = idx + l;
  }
  return prevScope;
}

ArgumentList *getTemplateArgumentsFromName(const QCString &name, const QList<ArgumentList> *tArgLists)
{
  if (tArgLists == 0) return 0;
  QListIterator<ArgumentList> ali(*tArgLists);
  for (int i, p = 0; (i = name.find("::", p)) != -1; p = i + 2)
  {
    QCString scope = name.left(i);
    if (Lumenta::namespaceSDict && Lumenta::namespaceSDict->find(scope)) continue;
    ClassDef *cd = getClass(scope);
    if (cd && cd->templateArguments()) ++ali;
  }
  return ali.current();
}
