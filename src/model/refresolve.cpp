// Resolution of the references written in documentation: members by scope
// and name, scopes, reference texts and link targets.
#include "model/resolve.h"

#include <string.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "qfileinfo.h"
#include "qstring.h"
#include "base/debug.h"
#include "base/escape.h"
#include "base/substitute.h"
#include "config/options.h"
#include "config/message.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/section.h"
#include "translator/language.h"
#include "translator/translator.h"

namespace
{

// The largest inheritance depth the system assumes: no match.
const int maxInheritanceDepth = 100000;

bool isEmptyArgs(const char *args) { return args && qstrcmp(args, "()") == 0; }

// A new argument list for the text `args`, or null without one. The list
// is a function of the text alone and the same few texts ("()" from every
// listing) come again and again, so each is parsed once and copied.
ArgumentList *parseArgs(const char *args)
{
  if (args == 0) return 0;
  static std::unordered_map<std::string, std::unique_ptr<ArgumentList>> parsed;
  std::unique_ptr<ArgumentList> &known = parsed[args];
  if (!known)
  {
    known.reset(new ArgumentList);
    stringToArgumentList(args, known.get());
  }
  return known->deepCopy();
}

MemberName *findMemberName(MemberNameSDict *dict, const QCString &name)
{
  return dict && !name.isEmpty() ? dict->find(name) : 0;
}

NamespaceDef *findNamespace(const QCString &name) { return findNamespaceFor(name, namespaceLookupLanguage()); }

GroupDef *findGroup(const QCString &name)
{
  return Lumenta::groupSDict && !name.isEmpty() ? Lumenta::groupSDict->find(name) : 0;
}

FileDef *findInputFile(const char *name, bool &ambig)
{
  ambig = false;
  return Lumenta::inputNameDict ? findFileDef(Lumenta::inputNameDict, name, ambig) : 0;
}

// QCString::findRev("::", index): the last "::" starting at or before
// `index` (-1: anywhere), or -1. Scope names are cut at every step of every
// lookup, so the two characters are looked for directly.
int findRevScopeSep(const QCString &s, int index = -1)
{
  const char *d = s.data();
  if (d == 0) return -1;
  long len = (long)s.length();
  long start = len - 2;
  if (index >= 0)
  {
    if (index > len) return -1;
    if (index < start) start = index;
  }
  for (long i = start; i >= 0; i--)
  {
    if (d[i] == ':' && d[i + 1] == ':') return (int)i;
  }
  return -1;
}

// The candidate scope of the outward search: the scope name cut at
// `offset`, qualified by the member's own scope part.
QCString candidateScope(const QCString &scopeName, int offset, const QCString &mScope)
{
  QCString name = scopeName.left((uint)offset);
  if (mScope.isEmpty()) return name;
  if (name.isEmpty()) return mScope;
  name += "::";
  name += mScope;
  return name;
}

// The first member of `mn` in class `cd` that can be linked to, or null.
MemberDef *firstLinkableOf(MemberName *mn, ClassDef *cd)
{
  MemberNameIterator mmli(*mn);
  for (MemberDef *mmd; (mmd = mmli.current()); ++mmli)
  {
    if (mmd->getClassDef() == cd && mmd->isLinkable()) return mmd;
  }
  return 0;
}

// One step outward; -1 once the outermost (empty) scope was tried.
int outerOffset(const QCString &scopeName, int offset)
{
  if (offset == 0) return -1;
  int p = findRevScopeSep(scopeName, offset - 1);
  return p == -1 ? 0 : p;
}

// The full name of the enumeration that holds enum value `md`.
QCString enumScopeName(MemberDef *md)
{
  MemberDef *e = md->getEnumScope();
  if (e == 0) return QCString();
  Definition *outer = e->getOuterScope();
  if (outer == 0 || outer == Lumenta::globalScope) return e->name();
  return outer->name() + "::" + e->name();
}

// The nearest member of `mn` in class `fcd` or its bases whose arguments
// match, or null; `mcdOut` receives the member's class. Every member of the
// name is weighed.
MemberDef *findClassMemberInAll(MemberName *mn, ClassDef *fcd, const char *args, bool checkCV, ClassDef *&mcdOut)
{
  ArgumentList *argList = parseArgs(args);
  int mdist = maxInheritanceDepth;
  MemberDef *best = 0;
  MemberNameIterator mmli(*mn);
  for (MemberDef *mmd; (mmd = mmli.current()); ++mmli)
  {
    bool match = args == 0 || matchArguments2(mmd->getOuterScope(), mmd->getFileDef(), mmd->argumentList(), fcd,
                                              fcd->getFileDef(), argList, checkCV);
    ClassDef *mcd = mmd->getClassDef();
    if (!match || mcd == 0) continue;
    int m = minClassDistance(fcd, mcd);
    if (m != -1 && m < mdist && mcd->isLinkable()) // -1: bases in a cycle, no distance at all
    {
      mdist = m;
      best = mmd;
      mcdOut = mcd;
    }
  }
  delete argList;
  if (best == 0 && isEmptyArgs(args))
  {
    // no exact match, but with "()" any member of the nearest class will do
    for (mmli.toFirst(); MemberDef *mmd = mmli.current(); ++mmli)
    {
      ClassDef *mcd = mmd->getClassDef();
      if (mcd == 0) continue;
      int m = minClassDistance(fcd, mcd);
      if (m != -1 && m < mdist)
      {
        mdist = m;
        best = mmd;
        mcdOut = mcd;
      }
    }
  }
  return best;
}

// The class members of one name by the class they count for (a category's
// by the class it extends), each with its place in the name's list. Built
// while the model is frozen, for the span it stays so.
struct MemberClassIndex
{
  // One member of the name: the class it counts for, the length of its
  // argument list (-1: none; set in `byArity` only) and its place.
  struct Entry
  {
    const ClassDef *cls;
    int arity;
    int pos;
    MemberDef *md;
  };
  // Flat lists, a few bytes a member, looked up by halving: each page
  // worker inherits them, so they are made once for all names before the
  // workers fork. Sorted by class and place (`sorted` once so).
  std::vector<Entry> byClass;
  bool sorted = true;
  uint members = 0; // how many members of the name `byClass` holds
  // The place of the first member of the name whose list reads "(void)"
  // (-1: none), as of the argument edit count `voidEdits` and the name's
  // count of members `voidMembers`.
  int firstVoid = -1;
  unsigned long voidEdits = ~0UL;
  uint voidMembers = 0;
  // By argument text (with the const check as its first character):
  // whether matching it against some member of the name might change a
  // list, as of the argument edit count `editsSeen` and the count of
  // members `mayEditMembers`. A key starting with '\1' asks the same of a
  // "(void)" list and the members after a place.
  std::unordered_map<std::string, bool> mayEdit;
  unsigned long editsSeen = ~0UL;
  uint mayEditMembers = 0;
  // The empty lists of the members after place `emptyAfter`, in order, as
  // of the edit count `emptyEdits` and the count of members `emptyMembers`.
  std::vector<ArgumentList *> emptyLists;
  int emptyAfter = -2;
  unsigned long emptyEdits = ~0UL;
  uint emptyMembers = 0;
  // `byClass` sorted by class, the number of arguments of each member's
  // list and place, as of the edit count `arityEdits` and the count of
  // members `arityMembers`: a list matches only one of its own length, so a
  // lookup weighs only the overloads it can match.
  std::vector<Entry> byArity;
  unsigned long arityEdits = ~0UL;
  uint arityMembers = 0;

  void add(MemberDef *mmd, int pos);

  static bool byClassOrder(const Entry &a, const Entry &b)
  {
    return std::less<const ClassDef *>()(a.cls, b.cls) || (a.cls == b.cls && a.pos < b.pos);
  }
  static bool byArityOrder(const Entry &a, const Entry &b)
  {
    if (a.cls != b.cls) return std::less<const ClassDef *>()(a.cls, b.cls);
    return a.arity != b.arity ? a.arity < b.arity : a.pos < b.pos;
  }
  // The members of class `cd` in `byClass`, in the name's order.
  std::pair<const Entry *, const Entry *> ofClass(const ClassDef *cd) const
  {
    Entry probe{cd, 0, std::numeric_limits<int>::min(), 0};
    auto first = std::lower_bound(byClass.begin(), byClass.end(), probe, byClassOrder);
    auto last = first;
    while (last != byClass.end() && last->cls == cd) ++last;
    return {byClass.data() + (first - byClass.begin()), byClass.data() + (last - byClass.begin())};
  }
  // The members of class `cd` with lists of `arity` arguments, in the name's order.
  std::pair<const Entry *, const Entry *> ofArity(const ClassDef *cd, int arity) const
  {
    Entry probe{cd, arity, std::numeric_limits<int>::min(), 0};
    auto first = std::lower_bound(byArity.begin(), byArity.end(), probe, byArityOrder);
    auto last = first;
    while (last != byArity.end() && last->cls == cd && last->arity == arity) ++last;
    return {byArity.data() + (first - byArity.begin()), byArity.data() + (last - byArity.begin())};
  }
};

// The answer for `key` in the memory of `ix`, computed by `compute` when it
// is not known as of the current argument edit count.
template <class Compute>
bool rememberedMayEdit(MemberName *mn, MemberClassIndex &ix, std::string key, Compute compute)
{
  if (ix.editsSeen != argumentEditCount() || ix.mayEditMembers != mn->count())
  {
    ix.mayEdit.clear();
    ix.editsSeen = argumentEditCount();
    ix.mayEditMembers = mn->count();
  }
  auto known = ix.mayEdit.find(key);
  if (known != ix.mayEdit.end()) return known->second;
  bool may = compute();
  ix.mayEdit.emplace(std::move(key), may);
  return may;
}

// Whether matching `argList` (from the text `args`) against the members of
// the name in order might change a text: then each member must see the
// list as the members before it left it.
bool nameMayEditArguments(MemberName *mn, MemberClassIndex &ix, const char *args, ArgumentList *argList, bool checkCV)
{
  return rememberedMayEdit(mn, ix, (checkCV ? "1" : "0") + std::string(args), [&] {
    MemberNameIterator mmli(*mn);
    for (MemberDef *mmd; (mmd = mmli.current()); ++mmli)
    {
      if (matchMayEditArguments(mmd->argumentList(), argList, checkCV)) return true;
    }
    return false;
  });
}

// Whether matching the "(void)" list `voidAl` against the members after
// place `from` might change a text other than an empty list gaining "void".
bool voidMayEditAfter(MemberName *mn, MemberClassIndex &ix, int from, const ArgumentList *voidAl, bool checkCV)
{
  std::string key = "\1" + std::to_string(from);
  if (checkCV)
  {
    key += voidAl->constSpecifier ? 'c' : '-';
    key += voidAl->volatileSpecifier ? 'v' : '-';
  }
  return rememberedMayEdit(mn, ix, std::move(key), [&] {
    int pos = 0;
    MemberNameIterator mmli(*mn);
    for (MemberDef *mmd; (mmd = mmli.current()); ++mmli, pos++)
    {
      const ArgumentList *al = mmd->argumentList();
      if (pos <= from || al == 0 || al->count() == 0) continue;
      if (matchMayEditArguments(al, voidAl, checkCV)) return true;
    }
    return false;
  });
}

// The place of the first member of the name whose list reads "(void)", or -1.
int nameFirstVoidList(MemberName *mn, MemberClassIndex &ix)
{
  if (ix.voidEdits == argumentEditCount() && ix.voidMembers == mn->count()) return ix.firstVoid;
  ix.firstVoid = -1;
  int pos = 0;
  MemberNameIterator mmli(*mn);
  for (MemberDef *mmd; (mmd = mmli.current()); ++mmli, pos++)
  {
    if (isVoidList(mmd->argumentList()))
    {
      ix.firstVoid = pos;
      break;
    }
  }
  ix.voidEdits = argumentEditCount();
  ix.voidMembers = mn->count();
  return ix.firstVoid;
}
// Puts `it` on member `place` of `mn`, counted from the end: the members
// not seen yet are the few last ones.
void skipTo(MemberNameIterator &it, const MemberName &mn, uint place)
{
  if (place == 0) return;
  it.toLast();
  for (uint i = mn.count(); i > place + 1; i--) --it;
}

// Lists of the members of one name, kept for as long as the model stays
// frozen: `Lists` takes each member with its place in the name's list
// (add) and counts the members it has seen. Template instances made while
// pages are written append members to the name: those are added on the
// next use.
template <class Lists>
class NameIndex
{
public:
  Lists &of(MemberName *mn, int generation)
  {
    if (generation != m_generation)
    {
      m_lists.clear();
      m_generation = generation;
    }
    Lists &lists = m_lists[mn];
    if (lists.members == mn->count()) return lists;
    int pos = (int)lists.members;
    MemberNameIterator mmli(*mn);
    skipTo(mmli, *mn, lists.members);
    for (MemberDef *mmd; (mmd = mmli.current()); ++mmli, pos++) lists.add(mmd, pos);
    lists.members = mn->count();
    return lists;
  }

private:
  int m_generation = 0;
  std::unordered_map<const MemberName *, Lists> m_lists;
};

void MemberClassIndex::add(MemberDef *mmd, int pos)
{
  const ClassDef *mcd = mmd->getClassDef();
  if (mcd == 0) return;
  if (mcd->categoryOf()) mcd = mcd->categoryOf();
  if (!byClass.empty() && !byClassOrder(byClass.back(), Entry{mcd, 0, pos, mmd})) sorted = false;
  byClass.push_back(Entry{mcd, 0, pos, mmd});
}

NameIndex<MemberClassIndex> g_memberIndex;

MemberClassIndex &memberClassIndex(MemberName *mn, int generation)
{
  MemberClassIndex &ix = g_memberIndex.of(mn, generation);
  if (!ix.sorted)
  {
    std::sort(ix.byClass.begin(), ix.byClass.end(), MemberClassIndex::byClassOrder);
    ix.sorted = true;
  }
  return ix;
}

// `ix.byArity`, rebuilt when a list or the name changed since.
void updateArityIndex(MemberClassIndex &ix)
{
  if (ix.arityEdits == argumentEditCount() && ix.arityMembers == ix.members) return;
  ix.byArity = ix.byClass;
  for (MemberClassIndex::Entry &entry : ix.byArity)
  {
    const ArgumentList *al = entry.md->argumentList();
    entry.arity = al ? (int)al->count() : -1;
  }
  std::sort(ix.byArity.begin(), ix.byArity.end(), MemberClassIndex::byArityOrder);
  ix.arityEdits = argumentEditCount();
  ix.arityMembers = ix.members;
}

const int k_neverVoid = std::numeric_limits<int>::max();

// The empty lists of the members of `mn` after place `from`, in order.
const std::vector<ArgumentList *> &emptyListsAfter(MemberName *mn, MemberClassIndex &ix, int from)
{
  if (ix.emptyAfter == from && ix.emptyEdits == argumentEditCount() && ix.emptyMembers == mn->count())
    return ix.emptyLists;
  ix.emptyLists.clear();
  int pos = 0;
  MemberNameIterator mmli(*mn);
  for (MemberDef *mmd; (mmd = mmli.current()); ++mmli, pos++)
  {
    ArgumentList *al = mmd->argumentList();
    if (pos > from && al && al->count() == 0) ix.emptyLists.push_back(al);
  }
  ix.emptyAfter = from;
  ix.emptyEdits = argumentEditCount();
  ix.emptyMembers = mn->count();
  return ix.emptyLists;
}

// What the plan of a lookup of "()" without the const check asks of the
// name (the source listings look each member up so): its first "(void)"
// list, whether matching "(void)" after it might change a text, and the
// empty lists after it.
void rememberEmptyListPlan(MemberName *mn, MemberClassIndex &ix)
{
  int voidAt = nameFirstVoidList(mn, ix);
  if (voidAt == -1) return;
  ArgumentList voidAl;
  Argument *a = new Argument;
  a->type = "void";
  voidAl.append(a);
  if (!voidMayEditAfter(mn, ix, voidAt, &voidAl, false)) emptyListsAfter(mn, ix, voidAt);
}

// What the walk of all would do to the lists, known before anyone is
// weighed. Matching in order, the list looked up reads "(void)" from the
// member at `voidAt` on (-1: from the start; k_neverVoid: never): an empty
// list looked up gains "void" at the first "(void)" member, and from then
// on every member with an empty list gains "void" too (`gaining`) and
// matches. Nothing else changes a text, or `usable` is false. While the
// argument lists are frozen the members in `gaining` match all the same,
// but their lists stay empty.
struct AbovePlan
{
  bool usable = false;
  std::vector<ClassDef *> above;
  int voidAt = k_neverVoid;
  std::vector<ArgumentList *> gaining;
};

// The plan for looking up `args` (parsed into `argList`) among the members
// of `mn` in `fcd` and the classes above it; unusable where that cannot be
// known (the model may still change, matching may change a text, or the
// bases run in a cycle, which the walk of all reports).
AbovePlan planClassMemberAbove(MemberName *mn, ClassDef *fcd, const char *args, ArgumentList *argList, bool checkCV)
{
  AbovePlan plan;
  int generation = frozenModelGeneration();
  if (generation == 0) return plan;
  if (const ClassesAbove *above = rememberedClassesAbove(fcd))
  {
    if (above->cycle) return plan;
    plan.above = above->classes;
  }
  else
  {
    std::unordered_set<ClassDef *> seen;
    if (!addBaseClasses(fcd, seen)) return plan;
    plan.above.assign(seen.begin(), seen.end());
  }
  MemberClassIndex &ix = memberClassIndex(mn, generation);
  if (argList && argList->count() == 0)
  {
    plan.voidAt = nameFirstVoidList(mn, ix);
    if (plan.voidAt == -1) plan.voidAt = k_neverVoid;
  }
  else if (isVoidList(argList))
  {
    plan.voidAt = -1;
  }
  else if (argList && nameMayEditArguments(mn, ix, args, argList, checkCV))
  {
    return plan;
  }
  if (plan.voidAt != k_neverVoid)
  {
    ArgumentList voidAl;
    voidAl.constSpecifier = argList->constSpecifier;
    voidAl.volatileSpecifier = argList->volatileSpecifier;
    Argument *a = new Argument;
    a->type = "void";
    voidAl.append(a);
    if (voidMayEditAfter(mn, ix, plan.voidAt, &voidAl, checkCV)) return plan;
    plan.gaining = emptyListsAfter(mn, ix, plan.voidAt);
  }
  plan.usable = true;
  return plan;
}

// findClassMemberInAll weighing only the members of `fcd` and the classes
// above it, as `plan` allows: a member of any other class is at no
// distance. Each member weighed still caches its canonical types; the
// lists the walk would make "(void)" are made so here.
MemberDef *findClassMemberAbove(MemberName *mn, ClassDef *fcd, const char *args, ArgumentList *argList, bool checkCV,
                                const AbovePlan &plan, ClassDef *&mcdOut)
{
  MemberClassIndex &ix = memberClassIndex(mn, frozenModelGeneration());
  updateArityIndex(ix);
  std::unordered_set<const ArgumentList *> gaining(plan.gaining.begin(), plan.gaining.end());
  // The members of the classes above, in the name's order, that the list
  // can match: those of its own length; an empty list reads "(void)" from
  // place `voidAt` on, and then matches the lists of one argument and the
  // empty ones, which a "(void)" list matches from the start. Any other is
  // refused by its length alone, with nothing weighed or changed.
  std::vector<std::pair<int, MemberDef *>> near;
  auto take = [&](std::pair<const MemberClassIndex::Entry *, const MemberClassIndex::Entry *> list, int from) {
    for (const MemberClassIndex::Entry *entry = list.first; entry != list.second; ++entry)
      if (entry->pos >= from) near.emplace_back(entry->pos, entry->md);
  };
  // The nearest class first, then the earliest member: the order in which
  // a walk of the members keeps the first of the least distance.
  auto nearestFirst = [&](bool linkableOnly, int mdist, ClassDef *&mcdBest) {
    std::pair<int, int> bestKey(mdist, 0);
    MemberDef *found = 0;
    for (ClassDef *cd : plan.above)
    {
      auto members = ix.ofClass(cd);
      for (const MemberClassIndex::Entry *entry = members.first; entry != members.second; ++entry)
      {
        ClassDef *mcd = entry->md->getClassDef();
        if (linkableOnly && !mcd->isLinkable()) continue;
        // one distance for the class: a category's is its class's
        std::pair<int, int> key(minClassDistance(fcd, mcd), entry->pos);
        if (key.first < mdist && (found == 0 || key < bestKey))
        {
          bestKey = key;
          found = entry->md;
          mcdBest = mcd;
        }
        break;
      }
    }
    return found;
  };
  for (ClassDef *cd : plan.above)
  {
    if (argList == 0) break;
    int length = (int)argList->count();
    take(ix.ofArity(cd, length), std::numeric_limits<int>::min());
    if (plan.voidAt != k_neverVoid && length <= 1)
    {
      // the other side of "(void)": one argument for an empty list, the
      // empty lists (which gain "void") for "(void)"
      take(ix.ofArity(cd, 1 - length), plan.voidAt);
    }
  }
  std::sort(near.begin(), near.end());
  int mdist = maxInheritanceDepth;
  MemberDef *best = 0;
  if (argList == 0)
  {
    // without a list every member matches
    best = nearestFirst(true, mdist, mcdOut);
    if (best) mdist = minClassDistance(fcd, mcdOut);
  }
  for (const auto &entry : near)
  {
    MemberDef *mmd = entry.second;
    if (argList)
    {
      if (entry.first >= plan.voidAt && argList->count() == 0)
      {
        // as the walk's list does at the first "(void)" member; it is ours
        Argument *a = new Argument;
        a->type = "void";
        argList->append(a);
      }
      bool match = entry.first == plan.voidAt || gaining.count(mmd->argumentList()) != 0 ||
                   matchArguments2(mmd->getOuterScope(), mmd->getFileDef(), mmd->argumentList(), fcd, fcd->getFileDef(),
                                   argList, checkCV);
      if (!match) continue;
    }
    ClassDef *mcd = mmd->getClassDef();
    int m = minClassDistance(fcd, mcd);
    if (m < mdist && mcd->isLinkable())
    {
      mdist = m;
      best = mmd;
      mcdOut = mcd;
    }
  }
  for (ArgumentList *al : plan.gaining)
  {
    if (al->count() == 0) appendVoidArgument(al);
  }
  // as in the walk of all: with "()" any member of the nearest class
  if (best == 0 && isEmptyArgs(args)) best = nearestFirst(false, mdist, mcdOut);
  return best;
}

MemberDef *findClassMember(MemberName *mn, ClassDef *fcd, const char *args, bool checkCV, ClassDef *&mcdOut)
{
  ArgumentList *argList = parseArgs(args);
  AbovePlan plan = planClassMemberAbove(mn, fcd, args, argList, checkCV);
  if (!plan.usable)
  {
    delete argList;
    return findClassMemberInAll(mn, fcd, args, checkCV, mcdOut);
  }
  if (Debug::isFlagSet(Debug::Lookup))
  {
    // the walk first: it makes the lists "(void)" the plan names, and no other
    std::vector<ArgumentList *> wasEmpty;
    for (MemberNameIterator mmli(*mn); MemberDef *mmd = mmli.current(); ++mmli)
    {
      ArgumentList *al = mmd->argumentList();
      if (al && al->count() == 0) wasEmpty.push_back(al);
    }
    ClassDef *allClass = 0;
    unsigned long editsBefore = argumentEditCount();
    MemberDef *all = findClassMemberInAll(mn, fcd, args, checkCV, allClass);
    // besides those, only its own list may gain "void"; frozen lists gain nothing
    bool frozen = argumentListsFrozen();
    unsigned long ownEdits = !frozen && plan.voidAt >= 0 && plan.voidAt != k_neverVoid ? 1 : 0;
    std::vector<ArgumentList *> grown;
    for (ArgumentList *al : wasEmpty)
    {
      if (al->count() != 0) grown.push_back(al);
    }
    ClassDef *aboveClass = 0;
    MemberDef *above = findClassMemberAbove(mn, fcd, args, argList, checkCV, plan, aboveClass);
    delete argList;
    if (all != above || allClass != aboveClass || grown != (frozen ? std::vector<ArgumentList *>() : plan.gaining) ||
        argumentEditCount() - editsBefore != grown.size() + ownEdits)
    {
      reportLookupMismatch("member", mn->memberName(), fcd, fcd->getFileDef(),
                           above ? above->qualifiedName() : QCString("nothing"),
                           all ? all->qualifiedName() : QCString("nothing"));
    }
    if (all) mcdOut = allClass;
    return all;
  }
  ClassDef *aboveClass = 0;
  MemberDef *above = findClassMemberAbove(mn, fcd, args, argList, checkCV, plan, aboveClass);
  delete argList;
  if (above) mcdOut = aboveClass;
  return above;
}

// The related and foreign members of one name, in the name's order: a
// related function is looked for by its name alone, and few of a name's
// members are related. Kept while the model is frozen; the members
// template instances append to the name are added on the next use.
struct RelatedMembers
{
  uint members = 0;
  std::vector<MemberDef *> related;
  void add(MemberDef *mmd, int)
  {
    if (mmd->isRelated() || mmd->isForeign()) related.push_back(mmd);
  }
};
NameIndex<RelatedMembers> g_relatedMembers;

const std::vector<MemberDef *> &relatedMembers(MemberName *mn, int generation)
{
  return g_relatedMembers.of(mn, generation).related;
}

// The linkable enum values of one name by the full name of their
// enumeration, the first of each: a scoped name is looked up through an
// enumeration at every use, and a name like "Flags" has a value in
// hundreds of enumerations.
struct EnumValues
{
  uint members = 0;
  std::unordered_map<std::string, MemberDef *> byEnum;
  void add(MemberDef *mmd, int)
  {
    if (mmd->isEnumValue() && mmd->isLinkable()) byEnum.emplace(qTextOrEmpty(enumScopeName(mmd)), mmd);
  }
  MemberDef *find(const QCString &enumName) const
  {
    auto it = byEnum.find(qTextOrEmpty(enumName));
    return it == byEnum.end() ? 0 : it->second;
  }
};
NameIndex<EnumValues> g_enumValues;

// A value of an enumeration named through it ("error::eof" for a value of
// "net::error" from within "net"): the enumeration is looked for from the
// scope outward, as a class is. Null when no linkable value is met.
MemberDef *enumValueInScope(const QCString &scopeName, const QCString &mScope, const QCString &mName)
{
  if (mScope.isEmpty()) return 0;
  int generation = frozenModelGeneration();
  std::vector<EnumValues> unfrozen;
  std::vector<const EnumValues *> values;
  for (MemberName *mn : {findMemberName(Lumenta::memberNameSDict, mName),
                         findMemberName(Lumenta::functionNameSDict, mName)})
  {
    if (mn == 0) continue;
    if (generation)
    {
      const EnumValues &known = g_enumValues.of(mn, generation);
      if (!known.byEnum.empty()) values.push_back(&known);
      continue;
    }
    unfrozen.emplace_back();
    MemberNameIterator mmli(*mn);
    for (MemberDef *mmd; (mmd = mmli.current()); ++mmli) unfrozen.back().add(mmd, 0);
  }
  for (const EnumValues &v : unfrozen)
    if (!v.byEnum.empty()) values.push_back(&v);
  if (values.empty()) return 0;
  for (int offset = (int)scopeName.length(); offset >= 0; offset = outerOffset(scopeName, offset))
  {
    QCString enumName = candidateScope(scopeName, offset, mScope);
    for (const EnumValues *v : values)
    {
      if (MemberDef *mmd = v->find(enumName)) return mmd;
    }
  }
  return 0;
}

// The class getDefs searches in for `className`: what getResolvedClass
// from the global scope finds, when linkable. Links ask for the same few
// scopes over and over, so with the model frozen the lookup's answer is
// remembered per name: it is a function of the frozen model and the name,
// whatever the lookup cache holds, so only the first call looks it up. A
// name no class, typedef or enumeration had is looked up again once the
// symbol map has more names: template instances are still made while pages
// are written.
struct ScopeLookup
{
  QCString key;     // empty: no class, typedef or enumeration had the name
  uint names = 0;   // the symbol map's count then
  ClassDef *cd = 0; // before the linkability filter, once `key` is set
};
int g_scopeMemoGeneration = 0;
std::unordered_map<std::string, ScopeLookup> g_scopeMemo;

ClassDef *scopeClass(const QCString &className)
{
  if (className.isEmpty()) return 0;
  static bool vhdl = false;
  static int vhdlGeneration = -1;
  int generation = frozenModelGeneration();
  if (generation != 0 && vhdlGeneration != generation)
  {
    vhdl = options().OPTIMIZE_OUTPUT_VHDL;
    vhdlGeneration = generation;
  }
  if (generation == 0 || vhdl || classLookupInProgress() || Lumenta::symbolMap == 0)
    return getResolvedClass(Lumenta::globalScope, 0, className);
  if (generation != g_scopeMemoGeneration)
  {
    g_scopeMemo.clear();
    g_scopeMemoGeneration = generation;
  }
  ScopeLookup &r = g_scopeMemo[std::string(className.data(), className.length())];
  uint names = Lumenta::symbolMap->count();
  ClassDef *cd = 0;
  if (!r.key.isEmpty())
  {
    cd = r.cd;
    if (checkingRememberedLookups()) checkRememberedClass(Lumenta::globalScope, 0, className, cd, 0, false);
  }
  else if (r.names != names || names == 0)
  {
    cd = getResolvedClassByKey(Lumenta::globalScope, 0, className, 0, r.key);
    r.cd = cd;
    r.names = names;
  }
  return cd && cd->isLinkable() ? cd : 0;
}

// The namespaces that the candidate scopes of `scopeName` with `mScope`
// name (candidateScope, from the longest), with their offsets; every other
// candidate names none. A listing looks each word up in the scope it stands
// in, which using directives make as long as the file, and one scope
// differs from the one before it by its tail only: the prefix hashes and
// the answers of the shared front are kept, and only the new tail is
// hashed and looked up.
struct NamespaceScopes
{
  int generation = 0;
  uint namespaces = 0;
  bool valid = false;
  SrcLangFamily family = SrcLangFamily_Any; // of the lookup language
  QCString scopeName;
  QCString mScope;
  std::vector<uint64_t> prefix;                    // prefix[k]: hash of the first k characters
  std::vector<std::pair<int, NamespaceDef *>> ascending; // by offset, from the innermost
  std::vector<std::pair<int, NamespaceDef *>> found;     // by offset, from the longest
};

const std::vector<std::pair<int, NamespaceDef *>> *namespaceScopes(const QCString &scopeName, const QCString &mScope)
{
  // a few member scopes in turn (a word alone, then "A::b") keep their own state
  static NamespaceScopes g_states[4];
  static uint g_next = 0;
  const std::unordered_set<uint64_t> *names = namespaceNameHashes();
  if (names == 0) return 0;
  int generation = frozenModelGeneration();
  uint namespaces = Lumenta::namespaceSDict ? Lumenta::namespaceSDict->count() : 0;
  SrcLangFamily family = srcLangFamily(namespaceLookupLanguage());
  NamespaceScopes *st = 0;
  for (NamespaceScopes &candidate : g_states)
  {
    if (candidate.valid && candidate.mScope == mScope && candidate.family == family) st = &candidate;
  }
  if (st && (st->generation != generation || st->namespaces != namespaces)) st->valid = false;
  if (st == 0)
  {
    st = &g_states[g_next];
    g_next = (g_next + 1) % (sizeof(g_states) / sizeof(g_states[0]));
    st->valid = false;
  }
  const char *text = scopeName.data();
  uint length = scopeName.length();
  // the characters shared with the scope answered before
  uint common = 0;
  if (st->valid)
  {
    const char *old = st->scopeName.data();
    uint oldLength = st->scopeName.length();
    uint limit = length < oldLength ? length : oldLength;
    while (common < limit && text[common] == old[common]) common++;
    if (common == length && length == oldLength) return &st->found;
  }
  else
  {
    st->ascending.clear();
  }
  // an offset inside the shared front stays a candidate, with its answer,
  // when both characters of its separator are shared; the empty prefix
  // depends on the member scope alone
  size_t keep = 0;
  while (keep < st->ascending.size() &&
         (st->ascending[keep].first == 0 || (uint)st->ascending[keep].first + 2 <= common))
  {
    keep++;
  }
  st->ascending.resize(keep);
  bool emptyDone = st->valid; // offset 0 was weighed for this member scope
  st->prefix.resize(length + 1);
  st->prefix[0] = 0;
  for (uint k = common; k < length; k++) st->prefix[k + 1] = extendNameHash(st->prefix[k], text[k]);
  auto weigh = [&](int scopeOffset) {
    uint64_t h = st->prefix[(size_t)scopeOffset];
    if (!mScope.isEmpty())
    {
      if (scopeOffset == 0)
        h = nameHash(mScope.data());
      else
      {
        h = extendNameHash(extendNameHash(h, ':'), ':');
        for (const char *c = mScope.data(); *c; c++) h = extendNameHash(h, *c);
      }
    }
    if (names->count(h) == 0) return;
    if (NamespaceDef *fnd = findNamespace(candidateScope(scopeName, scopeOffset, mScope)))
      st->ascending.emplace_back(scopeOffset, fnd);
  };
  if (!emptyDone) weigh(0);
  uint from = common >= 2 ? common - 1 : 1;
  for (uint k = from; k + 1 < length; k++)
  {
    if (text[k] == ':' && text[k + 1] == ':') weigh((int)k);
  }
  if (length > 0) weigh((int)length);
  st->found.assign(st->ascending.rbegin(), st->ascending.rend());
  st->generation = generation;
  st->namespaces = namespaces;
  st->scopeName = scopeName;
  st->mScope = mScope;
  st->family = family;
  st->valid = true;
  return &st->found;
}

} // namespace

void prepareClassMemberLookups(MemberName *mn)
{
  int generation = frozenModelGeneration();
  if (generation == 0 || mn == 0) return;
  // a name of no class member (a global function's) is never searched by class
  bool classMember = false;
  MemberNameIterator mmli(*mn);
  for (MemberDef *mmd; !classMember && (mmd = mmli.current()); ++mmli) classMember = mmd->getClassDef() != 0;
  if (!classMember) return;
  MemberClassIndex &ix = memberClassIndex(mn, generation);
  ix.byClass.shrink_to_fit();
  updateArityIndex(ix);
  // worked out once here rather than by every worker whose listings meet
  // the name, each walking all its members
  rememberEmptyListPlan(mn, ix);
}

//----------------------------------------------------------------------------
// Members by scope and name

bool getDefs(const QCString &scName, const QCString &memberName, const char *args, MemberDef *&md, ClassDef *&cd,
             FileDef *&fd, NamespaceDef *&nd, GroupDef *&gd, bool forceEmptyScope, FileDef *currentFile, bool checkCV,
             const char *forceTagFile)
{
  fd = 0;
  md = 0;
  cd = 0;
  nd = 0;
  gd = 0;
  if (memberName.isEmpty()) return false;

  QCString mName = memberName;
  QCString mScope;
  int im;
  if (memberName.left(9) != "operator " && // conversion operators stay whole
      (im = findRevScopeSep(memberName)) != -1 && im < (int)memberName.length() - 2)
  {
    mScope = memberName.left((uint)im);
    mName = memberName.mid((uint)im + 2);
  }
  // most words of a listing name no member at all
  MemberName *mn = findMemberName(Lumenta::memberNameSDict, mName);
  MemberName *fn = mn ? 0 : findMemberName(Lumenta::functionNameSDict, mName);
  if (mn == 0 && fn == 0) return false;

  QCString scopeName = substitute(scName, "\\", "::"); // PHP namespaces

  // a scope that the member name repeats at its front: "A::B" and "B::f"
  int is;
  int pm = 0;
  while ((is = findRevScopeSep(scopeName)) != -1 && (im = memberName.find("::", pm)) != -1 &&
         scopeName.mid((uint)is + 2) == memberName.mid((uint)pm, (uint)(im - pm)))
  {
    scopeName = scopeName.left((uint)is);
    pm = im + 2;
  }

  if (mScope == scopeName) scopeName.resize(0);

  // class members
  if ((!forceEmptyScope || scopeName.isEmpty()) && mn && !(scopeName.isEmpty() && mScope.isEmpty()))
  {
    for (int scopeOffset = (int)scopeName.length(); scopeOffset >= 0; scopeOffset = outerOffset(scopeName, scopeOffset))
    {
      QCString className = candidateScope(scopeName, scopeOffset, mScope);
      ClassDef *fcd = scopeClass(className);
      if (fcd == 0 || !fcd->isLinkable()) continue;
      ClassDef *mcd = 0;
      MemberDef *mmd = findClassMember(mn, fcd, args, checkCV, mcd);
      if (mmd == 0) continue;
      // a name alone means the first overload there is to link to
      if (!mmd->isLinkable() && args == 0) mmd = firstLinkableOf(mn, mcd);
      if (mmd == 0 || !mmd->isLinkable()) return false; // found, but not something to link to
      md = mmd;
      cd = mcd;
      gd = md->getGroupDef();
      if (gd) cd = 0;
      return true;
    }
  }

  // related functions
  if (mn && scopeName.isEmpty() && mScope.isEmpty())
  {
    ArgumentList *argList = parseArgs(args);
    MemberDef *taken = 0;
    MemberDef *fuzzy = 0;
    auto weigh = [&](MemberDef *mmd) {
      if (!mmd->isLinkable() || (!mmd->isRelated() && !mmd->isForeign()) || !mmd->getClassDef()) return;
      if (args == 0)
      {
        taken = mmd;
      }
      else if (matchArguments2(mmd->getOuterScope(), mmd->getFileDef(), mmd->argumentList(), Lumenta::globalScope,
                               mmd->getFileDef(), argList, checkCV))
      {
        taken = mmd;
      }
      else if (fuzzy == 0 && isEmptyArgs(args))
      {
        fuzzy = mmd;
      }
    };
    if (int generation = frozenModelGeneration())
    {
      // by place: weighing may make instances that add to the list
      const std::vector<MemberDef *> &related = relatedMembers(mn, generation);
      for (size_t i = 0; i < related.size() && taken == 0; i++) weigh(related[i]);
    }
    else
    {
      MemberNameIterator mmli(*mn);
      for (MemberDef *mmd; (mmd = mmli.current()) && taken == 0; ++mmli) weigh(mmd);
    }
    delete argList;
    if (taken == 0) taken = fuzzy;
    if (taken)
    {
      md = taken;
      cd = taken->getClassDef();
      return true;
    }
  }

  if (MemberDef *value = enumValueInScope(scopeName, mScope, mName))
  {
    md = value;
    cd = value->getClassDef();
    nd = cd ? 0 : value->getNamespaceDef();
    fd = cd || nd ? 0 : value->getFileDef();
    gd = value->getGroupDef();
    if (gd && gd->isLinkable())
      cd = 0, nd = 0, fd = 0;
    else
      gd = 0;
    return true;
  }

  // namespace members (nothing above ran without a class member of the name)
  mn = fn ? fn : findMemberName(Lumenta::functionNameSDict, mName);
  if (mn == 0) return false;
  std::vector<std::pair<int, NamespaceDef *>> candidates;
  if (const std::vector<std::pair<int, NamespaceDef *>> *known = namespaceScopes(scopeName, mScope))
  {
    candidates = *known;
  }
  else
  {
    for (int scopeOffset = (int)scopeName.length(); scopeOffset >= 0; scopeOffset = outerOffset(scopeName, scopeOffset))
    {
      if (NamespaceDef *fnd = findNamespace(candidateScope(scopeName, scopeOffset, mScope)))
        candidates.emplace_back(scopeOffset, fnd);
    }
  }
  for (const auto &candidate : candidates)
  {
    NamespaceDef *fnd = candidate.second;
    if (!fnd->isLinkable()) continue;
    MemberDef *found = 0;
    MemberNameIterator mmli(*mn);
    for (MemberDef *mmd; (mmd = mmli.current()) && found == 0; ++mmli)
    {
      if (!isScopeThroughInline(mmd->getNamespaceDef(), fnd)) continue;
      bool match = args == 0 || isEmptyArgs(args);
      if (!match)
      {
        ArgumentList *argList = parseArgs(args);
        match = matchArguments2(mmd->getOuterScope(), mmd->getFileDef(), mmd->argumentList(), fnd, mmd->getFileDef(),
                                argList, checkCV);
        delete argList;
      }
      if (match) found = mmd;
    }
    if (found == 0) continue;
    if (!found->isLinkable()) return false;
    md = found;
    nd = fnd;
    gd = md->getGroupDef();
    if (gd && gd->isLinkable())
      nd = 0;
    else
      gd = 0;
    return true;
  }

  // file and group members
  md = fileOrGroupMember(mn, args, currentFile, checkCV, forceTagFile);
  if (md == 0) return false;
  fd = md->getFileDef();
  gd = md->getGroupDef();
  if (gd && gd->isLinkable())
    fd = 0;
  else
    gd = 0;
  return true;
}

namespace
{

// Whether `md` is listed where getDefs may take it: in a linkable file or
// group (or a tag file), outside namespaces, linkable.
bool isPlacedGlobal(MemberDef *md)
{
  FileDef *fd = md->getFileDef();
  GroupDef *gd = md->getGroupDef();
  bool placed = (gd && gd->isLinkable()) || (fd && fd->isLinkable()) || md->isReference();
  return placed && md->getNamespaceDef() == 0 && md->isLinkable();
}

bool isFiled(MemberDef *md)
{
  GroupDef *gd = md->getGroupDef();
  FileDef *fd = md->getFileDef();
  return (gd && gd->isLinkable()) || (fd && fd->isLinkable());
}

// The members of one name that isPlacedGlobal takes, and the first with a
// linkable file or group, in the name's order: a name of thousands of
// overloads in an undocumented file has none, and every use of the name
// would walk them all. Kept while the model is frozen, as the related
// members are.
struct PlacedMembers
{
  uint members = 0;
  std::vector<MemberDef *> placed;
  MemberDef *firstFiled = 0;
  void add(MemberDef *mmd, int)
  {
    if (isPlacedGlobal(mmd)) placed.push_back(mmd);
    if (firstFiled == 0 && isFiled(mmd)) firstFiled = mmd;
  }
};
NameIndex<PlacedMembers> g_placedMembers;

const PlacedMembers &placedMembers(MemberName *mn, int generation) { return g_placedMembers.of(mn, generation); }

// Whether findMembersWithSpecificName takes `md`.
bool hasSpecificName(MemberDef *md, const char *args, bool checkStatics, FileDef *currentFile, bool checkCV,
                     const char *forceTagFile)
{
  if (!isPlacedGlobal(md)) return false;
  FileDef *fd = md->getFileDef();
  // a static member or macro of another file loses against this file's
  if (checkStatics && currentFile && (md->isStatic() || md->isDefine()) && fd != currentFile) return false;
  if (forceTagFile && md->getReference() != forceTagFile) return false;
  if (args == 0 || md->isDefine() || isEmptyArgs(args)) return true;
  ArgumentList *argList = parseArgs(args);
  bool match = matchArguments2(md->getOuterScope(), fd, md->argumentList(), Lumenta::globalScope, fd, argList, checkCV);
  delete argList;
  return match;
}

// The last of `members` (from `mn`, or the placed ones of a frozen model)
// hasSpecificName takes, and whether it took another one before it
// (`several`, asked for only when not null).
// By index: matching may make template instances, which add to the lists.
MemberDef *lastWithSpecificName(const std::vector<MemberDef *> &members, const char *args, bool checkStatics,
                                FileDef *currentFile, bool checkCV, const char *forceTagFile, bool *several)
{
  MemberDef *last = 0;
  for (size_t i = members.size(); i-- > 0;)
  {
    MemberDef *md = members[i];
    if (!hasSpecificName(md, args, checkStatics, currentFile, checkCV, forceTagFile)) continue;
    if (last)
    {
      *several = true;
      return last;
    }
    last = md;
    if (several == 0) return last;
  }
  if (several) *several = false;
  return last;
}

} // namespace

// The last member that qualifies, from the file first; with "()" a single
// one, else the first member with a linkable file or group, else the last
// that qualifies. Overloads of one name come by the thousand, and a name
// is looked up at every use: the members are walked only as far as the
// choice needs, from whichever end it is made at.
MemberDef *fileOrGroupMember(MemberName *mn, const char *args, FileDef *currentFile, bool checkCV,
                             const char *forceTagFile)
{
  bool anyWillDo = isEmptyArgs(args);
  bool several = false;
  bool *count = anyWillDo ? &several : 0;
  MemberDef *firstFiled = 0;
  MemberDef *last = 0;
  auto pick = [&](const std::vector<MemberDef *> &members) {
    last = lastWithSpecificName(members, args, TRUE, currentFile, checkCV, forceTagFile, count);
    if (last == 0) last = lastWithSpecificName(members, args, FALSE, currentFile, checkCV, forceTagFile, count);
  };
  if (int generation = frozenModelGeneration())
  {
    const PlacedMembers &r = placedMembers(mn, generation);
    pick(r.placed);
    firstFiled = r.firstFiled;
  }
  else
  {
    std::vector<MemberDef *> all;
    MemberNameIterator mli(*mn);
    for (MemberDef *md; (md = mli.current()); ++mli) all.push_back(md);
    pick(all);
    for (MemberDef *md : all)
      if (isFiled(md) && (firstFiled = md)) break;
  }
  if (!anyWillDo || (last && !several)) return last;
  return firstFiled ? firstFiled : last;
}

void findMembersWithSpecificName(MemberName *mn, const char *args, bool checkStatics, FileDef *currentFile,
                                 bool checkCV, const char *forceTagFile, QList<MemberDef> &members)
{
  if (mn == 0) return;
  MemberNameIterator mli(*mn);
  for (MemberDef *md; (md = mli.current()); ++mli)
  {
    if (hasSpecificName(md, args, checkStatics, currentFile, checkCV, forceTagFile)) members.append(md);
  }
}

//----------------------------------------------------------------------------
// Scopes and references

bool getScopeDefs(const char *docScope, const char *scope, ClassDef *&cd, NamespaceDef *&nd)
{
  cd = 0;
  nd = 0;
  QCString scopeName = scope;
  if (scopeName.isEmpty()) return false;
  bool explicitGlobalScope = false;
  if (scopeName.left(2) == "::")
  {
    scopeName = scopeName.mid(2);
    explicitGlobalScope = true;
  }
  QCString docScopeName = docScope;
  for (int scopeOffset = explicitGlobalScope ? 0 : (int)docScopeName.length(); scopeOffset >= 0;
       scopeOffset = outerOffset(docScopeName, scopeOffset))
  {
    QCString fullName = scopeName;
    if (scopeOffset > 0) fullName.prepend(docScopeName.left((uint)scopeOffset) + "::");
    if (((cd = getClassOrGeneric(fullName)) || (cd = getClass(fullName + "-p"))) && cd->isLinkable()) return true;
    if ((nd = findNamespace(fullName)) && nd->isLinkable()) return true;
    // a name that leaves out an inline namespace
    cd = 0;
    nd = 0;
    if (Definition *d = fullName.find("::") != -1 ? findCompoundThroughInline(fullName) : 0)
    {
      if (d->definitionType() == DefinitionIntf::TypeClass && d->isLinkable())
      {
        cd = static_cast<ClassDef *>(d);
        return true;
      }
      if (d->definitionType() == DefinitionIntf::TypeNamespace && d->isLinkable())
      {
        nd = static_cast<NamespaceDef *>(d);
        return true;
      }
    }
  }
  return false;
}

namespace
{

// A Java or C# parameter type as a reference names it: without type
// arguments and blanks, "..." read as "[]", dots for scope separators, and
// without the modifiers a reference leaves out ("final"; C#'s "this" of an
// extension method and "params").
QCString erasedJavaType(const QCString &type)
{
  QCString plain;
  int depth = 0;
  for (const char *c = type.data(); c && *c; c++)
  {
    if (*c == '<')
      depth++;
    else if (*c == '>')
      depth = depth > 0 ? depth - 1 : 0;
    else if (depth == 0 && *c != ' ' && *c != '\t')
      plain += *c;
  }
  plain = substitute(substitute(plain, "::", "."), "...", "[]");
  QCString written = type.stripWhiteSpace();
  for (const char *modifier : {"final ", "this ", "params "})
  {
    uint len = qstrlen(modifier);
    if (written.left(len) == modifier) return plain.mid(len - 1);
  }
  return plain;
}

// Whether erased types `a` and `b` name the same type, one of them perhaps
// by its simple name ("List" and "java.util.List").
bool sameErasedType(const QCString &a, const QCString &b)
{
  if (a == b) return true;
  if (a.isEmpty() || b.isEmpty()) return false;
  const QCString &longer = a.length() > b.length() ? a : b;
  const QCString &shorter = a.length() > b.length() ? b : a;
  return longer.right(shorter.length() + 1) == "." + shorter;
}

// The type parameters that `text` declares in its angle brackets at depth
// 0 ("p::A< K extends Number, V >", "<E extends Comparable<E>> void"),
// each with the type it erases to: its first bound, else "Object".
void addJavaTypeParameters(const QCString &text, std::vector<std::pair<QCString, QCString>> &params)
{
  for (const QCString &decl : typeParameterDeclarations(text))
  {
    int blank = decl.find(' ');
    QCString name = blank == -1 ? decl : decl.left((uint)blank);
    if (name.isEmpty() || !isId((uchar)name.at(0))) continue;
    QCString bound = "Object";
    int ext = decl.find(" extends ");
    if (ext != -1)
    {
      bound = decl.mid((uint)ext + 9);
      int amp = bound.find('&');
      if (amp != -1) bound = bound.left((uint)amp);
      bound = erasedJavaType(bound);
    }
    params.emplace_back(name, bound);
  }
}

// A parameter type of `md` erased as a reference names it: a type
// parameter of the method or of its classes becomes its bound.
QCString erasedParameterType(const QCString &type, const std::vector<std::pair<QCString, QCString>> &params)
{
  QCString plain = erasedJavaType(type);
  QCString dims;
  while (plain.right(2) == "[]")
  {
    dims += "[]";
    plain = plain.left(plain.length() - 2);
  }
  for (const auto &p : params)
  {
    if (p.first == plain) return p.second + dims;
  }
  return plain + dims;
}

// The type an argument of a reference's list names: the parser may have
// taken a lone type word for the name.
QCString referenceArgType(const Argument *a)
{
  return (a->type.isEmpty() ? a->name : a->type) + a->array;
}

// Java names a method by the erased types of its parameters: "m(Class)"
// for "<T> void m(Class<T> c)", "n(java.util.List)" for
// "n(List<String> l)"; C# leaves out some modifiers ("Underscore(string)"
// for "Underscore(this string s)"). The member of `nameStr` in the class
// found for it whose parameters match `argsStr` so, or null.
MemberDef *erasedJavaMethod(const QCString &scopeStr, const QCString &nameStr, const QCString &argsStr,
                            bool explicitScope, FileDef *currentFile)
{
  MemberDef *md = 0;
  ClassDef *cd = 0;
  FileDef *fd = 0;
  NamespaceDef *nd = 0;
  GroupDef *gd = 0;
  if (!getDefs(scopeStr, nameStr, 0, md, cd, fd, nd, gd, explicitScope, currentFile, TRUE) || md == 0) return 0;
  ClassDef *mcd = md->getClassDef();
  MemberName *mn = findMemberName(Lumenta::memberNameSDict, md->name());
  bool java = md->getLanguage() == SrcLangExt_Java;
  if (mcd == 0 || mn == 0 || (!java && md->getLanguage() != SrcLangExt_CSharp)) return 0;
  ArgumentList *wanted = parseArgs(argsStr);
  MemberDef *found = 0;
  MemberNameIterator mmli(*mn);
  for (MemberDef *mmd; (mmd = mmli.current()) && found == 0; ++mmli)
  {
    ArgumentList *al = mmd->argumentList();
    if (mmd->getClassDef() != mcd || !mmd->isLinkable() || al == 0 || wanted == 0 || al->count() != wanted->count())
      continue;
    // a C# reference names a type parameter as it is (erasure is Java's)
    std::vector<std::pair<QCString, QCString>> params;
    QCString type = mmd->typeString();
    if (java && startsWithJavaTypeParameters(type)) addJavaTypeParameters(type, params);
    for (Definition *owner = mcd; java && owner && owner->definitionType() == Definition::TypeClass;
         owner = owner->getOuterScope())
    {
      addJavaTypeParameters(owner->localName(), params);
    }
    bool same = true;
    ArgumentListIterator ali(*al);
    ArgumentListIterator wli(*wanted);
    for (Argument *a, *w; same && (a = ali.current()) && (w = wli.current()); ++ali, ++wli)
      same = sameErasedType(erasedParameterType(a->type + a->array, params), erasedJavaType(referenceArgType(w)));
    if (same) found = mmd;
  }
  delete wanted;
  return found;
}

// The class that an import of the file or of an enclosing namespace of
// `scName` brings in under the simple name `name`, or null.
Definition *importedClass(const char *scName, FileDef *currentFile, const QCString &name)
{
  auto inList = [&](SDict<Definition> *cl) -> Definition * {
    if (cl == 0) return 0;
    SDict<Definition>::Iterator it(*cl);
    for (Definition *d; (d = it.current()); ++it)
    {
      // a generic class by its plain name: "Box" for "Box< T >"
      QCString local = d->localName();
      int lt = local.find('<');
      if ((lt == -1 ? local : local.left((uint)lt).stripWhiteSpace()) == name) return d;
    }
    return 0;
  };
  // "import p.*;" brings in every class of the package
  auto inPackages = [&](NamespaceSDict *nl) -> Definition * {
    if (nl == 0) return 0;
    NamespaceSDict::Iterator it(*nl);
    for (NamespaceDef *und; (und = it.current()); ++it)
    {
      if (ClassDef *cd = getClassOrGeneric(und->name() + "::" + name)) return cd;
    }
    return 0;
  };
  if (currentFile)
  {
    if (Definition *d = inList(currentFile->getUsedClasses())) return d;
    if (Definition *d = inPackages(currentFile->getUsedNamespaces())) return d;
  }
  QCString scope = scName;
  for (int offset = (int)scope.length(); offset >= 0; offset = outerOffset(scope, offset))
  {
    NamespaceDef *nd = findNamespace(scope.left((uint)offset));
    if (Definition *d = nd ? inList(nd->getUsedClasses()) : 0) return d;
    if (Definition *d = nd ? inPackages(nd->getUsedNamespaces()) : 0) return d;
  }
  return 0;
}

bool resolveRefAsWritten(const char *scName, const char *name, bool inSeeBlock, Definition **resContext,
                         MemberDef **resMember, bool lookForSpecialization, FileDef *currentFile, bool checkScope);
bool resolveRefThroughImport(const char *scName, const char *name, bool inSeeBlock, Definition **resContext,
                             MemberDef **resMember, bool lookForSpecialization, FileDef *currentFile, bool checkScope);

// A Java class inherits the nested types and members of its bases: a
// reference from it that names one ("Feature" for Gen.Feature in a subclass
// of Gen) is looked up in each base, nearest first, and kept only when what
// it finds is declared in that base.
bool resolveRefInBases(const char *scName, const char *name, bool inSeeBlock, Definition **resContext,
                       MemberDef **resMember, bool lookForSpecialization, FileDef *currentFile, bool checkScope)
{
  ClassDef *cd = scName && *scName ? getClassOrGeneric(scName) : 0;
  if (cd == 0 || cd->getLanguage() != SrcLangExt_Java || cd->baseClasses() == 0) return false;
  std::vector<ClassDef *> todo{cd};
  std::unordered_set<ClassDef *> seen{cd};
  for (size_t i = 0; i < todo.size(); i++)
  {
    BaseClassList *bcl = todo[i]->baseClasses();
    if (bcl == 0) continue;
    BaseClassListIterator bcli(*bcl);
    for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
    {
      ClassDef *base = bcd->classDef;
      if (base == 0 || !seen.insert(base).second) continue;
      todo.push_back(base);
      if (resolveRefAsWritten(base->name(), name, inSeeBlock, resContext, resMember, lookForSpecialization,
                              currentFile, checkScope) &&
          *resContext && isWithin((*resContext)->getOuterScope(), base))
      {
        return true;
      }
      *resContext = 0;
      *resMember = 0;
    }
  }
  return false;
}

} // namespace

// A Java reference may name a class by the simple name an import brings in
// ("Tok" and "Tok#get" after "import q.Tok;"): tried as written first, then
// with the imported class's full name, then in the bases of the scope.
bool resolveRef(const char *scName, const char *name, bool inSeeBlock, Definition **resContext, MemberDef **resMember,
                bool lookForSpecialization, FileDef *currentFile, bool checkScope)
{
  if (resolveRefAsWritten(scName, name, inSeeBlock, resContext, resMember, lookForSpecialization, currentFile,
                          checkScope) ||
      resolveRefThroughImport(scName, name, inSeeBlock, resContext, resMember, lookForSpecialization, currentFile,
                              checkScope))
  {
    return true;
  }
  return resolveRefInBases(scName, name, inSeeBlock, resContext, resMember, lookForSpecialization, currentFile,
                           checkScope);
}

namespace
{

bool resolveRefThroughImport(const char *scName, const char *name, bool inSeeBlock, Definition **resContext,
                             MemberDef **resMember, bool lookForSpecialization, FileDef *currentFile, bool checkScope)
{
  QCString written = name;
  int end = 0;
  while (end < (int)written.length() && (isId((uchar)written.at((uint)end)))) end++;
  if (end == 0 || (end == (int)written.length() && !inSeeBlock && isLowerCase(written))) return false;
  Definition *imported = importedClass(scName, currentFile, written.left((uint)end));
  if (imported == 0 || imported->getLanguage() != SrcLangExt_Java) return false;
  QCString qualified = stripTemplateSpecifiersFromScope(imported->name(), FALSE) + written.mid((uint)end);
  return resolveRefAsWritten(scName, qualified, inSeeBlock, resContext, resMember, lookForSpecialization, currentFile,
                             checkScope);
}

bool resolveRefAsWritten(const char *scName, const char *name, bool inSeeBlock, Definition **resContext,
                         MemberDef **resMember, bool lookForSpecialization, FileDef *currentFile, bool checkScope)
{
  QCString tsName = name;
  // most words hold neither separator, and are copied as they stand
  QCString fullName = tsName.find('#') == -1 ? tsName : substitute(tsName, "#", "::");
  if (fullName.find('.') != -1 && fullName.find("anonymous_namespace{") == -1 && fullName.find('<') == -1)
  {
    fullName = substitute(fullName, ".", "::");
  }
  fullName = removeRedundantWhiteSpace(fullName);

  // positions in bytes: the text goes in as one character per byte; a name
  // without '(' has no parameter list, and most words of a text have none
  int bracePos = fullName.find('(') == -1 ? -1 : findParameterList(QString::fromLatin1(fullName.data()));
  int endNamePos = bracePos != -1 ? bracePos : (int)fullName.length();
  int scopePos = fullName.findRev("::", endNamePos);
  bool explicitScope = fullName.left(2) == "::" && (scopePos > 2 || tsName.left(2) == "::" || scName == 0);

  *resContext = 0;
  *resMember = 0;

  QCString scopeStr = scName;
  if (bracePos == -1)
  {
    // a lower-case word is not linked automatically outside see blocks
    if (!inSeeBlock && scopePos == -1 && isLowerCase(tsName)) return false;
    ClassDef *cd = 0;
    NamespaceDef *nd = 0;
    // an explicit link may name the scope it is written in ("{@link p.A}"
    // in A's own comment); a word of the text does not link to it
    if ((inSeeBlock || scopeStr != fullName) && getScopeDefs(scName, fullName, cd, nd))
    {
      // the class is kept even when only the namespace was linkable
      *resContext = cd && cd->isLinkable() ? (Definition *)cd : (Definition *)nd;
      return true;
    }
    if (scopeStr == fullName || (!inSeeBlock && scopePos == -1)) return false;
  }

  QCString nameStr = fullName.left((uint)endNamePos);
  if (explicitScope) nameStr = nameStr.mid(2);
  QCString argsStr;
  if (bracePos != -1) argsStr = fullName.mid((uint)bracePos);

  int templPos = nameStr.find('<');
  bool tryUnspecializedVersion = false;
  if (templPos != -1 && nameStr.find("operator") == -1)
  {
    int endTemplPos = nameStr.findRev('>');
    if (endTemplPos != -1)
    {
      if (!lookForSpecialization)
        nameStr = nameStr.left((uint)templPos) + nameStr.mid((uint)endTemplPos + 1);
      else
        tryUnspecializedVersion = true;
    }
  }

  MemberDef *md = 0;
  ClassDef *cd = 0;
  FileDef *fd = 0;
  NamespaceDef *nd = 0;
  GroupDef *gd = 0;
  if (getDefs(scopeStr, nameStr, argsStr.isEmpty() ? 0 : argsStr.data(), md, cd, fd, nd, gd, explicitScope, currentFile,
              TRUE))
  {
    if (checkScope && md && md->getOuterScope() == Lumenta::globalScope &&
        (!scopeStr.isEmpty() || nameStr.find("::") > 0))
    {
      // a global member while the reference named a scope
      return false;
    }
    if (md)
    {
      *resMember = md;
      *resContext = md;
    }
    else if (cd)
      *resContext = cd;
    else if (nd)
      *resContext = nd;
    else if (fd)
      *resContext = fd;
    else if (gd)
      *resContext = gd;
    else
      return false;
    return true;
  }
  if (!argsStr.isEmpty())
  {
    if (MemberDef *erased = erasedJavaMethod(scopeStr, nameStr, argsStr, explicitScope, currentFile))
    {
      *resMember = erased;
      *resContext = erased;
      return true;
    }
  }
  if (inSeeBlock && (gd = findGroup(nameStr)))
  {
    *resContext = gd;
    return true;
  }
  if (tsName.find('.') != -1)
  {
    bool ambig;
    fd = findInputFile(tsName, ambig);
    if (fd && !ambig)
    {
      *resContext = fd;
      return true;
    }
  }
  if (tryUnspecializedVersion)
  {
    return resolveRefAsWritten(scName, name, inSeeBlock, resContext, resMember, FALSE, 0, checkScope);
  }
  return false;
}

} // namespace

QCString linkToText(SrcLangExt lang, const char *link, bool isFileName)
{
  QCString result = link;
  if (result.isEmpty()) return result;
  // most words of a text hold no separator, and stand as they are
  if (strpbrk(result.data(), "#.:") == 0) return result;
  result = substitute(result, "#", "::");
  if (!isFileName && result.find('<') == -1) result = substitute(result, ".", "::");
  if (result.left(2) == "::") result = result.mid(2);
  QCString sep = getLanguageSpecificSeparator(lang);
  if (sep != "::") result = substitute(result, "::", sep);
  return result;
}

bool resolveLink(const char *scName, const char *lr, bool, Definition **resContext, QCString &resAnchor,
                 FileDef *currentFile)
{
  *resContext = 0;
  QCString linkRef = lr;
  if (linkRef.isEmpty()) return false;

  if (PageDef *pd = Lumenta::pageSDict ? Lumenta::pageSDict->find(linkRef) : 0)
  {
    if (GroupDef *pgd = pd->getGroupDef())
    {
      SectionInfo *si = Lumenta::sectionDict && !pd->name().isEmpty() ? Lumenta::sectionDict->find(pd->name()) : 0;
      *resContext = pgd;
      if (si) resAnchor = si->label;
    }
    else
    {
      *resContext = pd;
    }
    return true;
  }
  if (SectionInfo *si = Lumenta::sectionDict ? Lumenta::sectionDict->find(linkRef) : 0)
  {
    *resContext = si->definition;
    resAnchor = si->label;
    return true;
  }
  if (PageDef *pd = Lumenta::exampleSDict ? Lumenta::exampleSDict->find(linkRef) : 0)
  {
    *resContext = pd;
    return true;
  }
  if (GroupDef *gd = findGroup(linkRef))
  {
    *resContext = gd;
    return true;
  }
  bool ambig;
  FileDef *fd = findInputFile(linkRef, ambig);
  if (fd && fd->isLinkable())
  {
    *resContext = fd;
    return true;
  }
  ClassDef *cd = getClassOrGeneric(linkRef);
  if (cd == 0) cd = getClass(linkRef + "-p");
  if (cd)
  {
    *resContext = cd;
    resAnchor = cd->anchor();
    return true;
  }
  if (NamespaceDef *nd = findNamespace(linkRef))
  {
    *resContext = nd;
    return true;
  }
  if (Lumenta::directories)
  {
    QCString path = QFileInfo(QString(linkRef)).absFilePath().utf8() + "/";
    DirDef *dir = Lumenta::directories->find(path);
    if (dir && dir->isLinkable())
    {
      *resContext = dir;
      return true;
    }
  }
  MemberDef *md = 0;
  bool res = resolveRef(scName, lr, TRUE, resContext, &md, TRUE, currentFile);
  if (md) resAnchor = md->anchor();
  return res;
}
