// Which class, typedef or member a name denotes as seen from a scope: the
// access distances, the lookup cache and the typedef resolvers.
#include "model/resolve.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <stdlib.h>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "qcache.h"
#include "qdict.h"
#include "base/debug.h"
#include "base/portable.h"
#include "config/options.h"
#include "config/message.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/definition.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/symbolmap.h"
#include "util/util_p.h"

namespace
{

// Typedefs whose resolution is in progress, by qualified name.
QDict<MemberDef> g_resolvedTypedefs(17);
// Namespaces already searched through their using directives during one
// distance computation with an explicit scope.
QDict<Definition> g_visitedNamespaces(17);

//----------------------------------------------------------------------------
// Lookups in progress
//
// A search that reaches a lookup of a key already being searched (or a
// typedef already being resolved, or a distance already being computed)
// takes that inner answer as "nothing", which ends the recursion. An
// answer so found holds only inside that search; one that met nothing in
// progress outside its own search is a function of the model and its key,
// and only such answers are cached, so that what the cache holds (or has
// dropped) never changes an answer.

struct LookupFrame
{
  QCString key;
  unsigned long long hash;
  bool typedefFrame;
  // The outermost frame whose being in progress the search met.
  int low;
  LookupKeySet through;
};
std::vector<LookupFrame> g_frames;
// The frames in progress by key hash, so that finding one costs the same
// however deep the search.
std::unordered_map<unsigned long long, std::vector<int>> g_framesByHash;
// Numbers the frames as they are pushed: a set made by a search records
// its frame's number.
unsigned long long g_framesPushed = 0;

unsigned long long keyHash(const char *s, uint len, bool typedefKey)
{
  unsigned long long h = typedefKey ? 0x9e3779b97f4a7c15ULL : 0xcbf29ce484222325ULL;
  for (uint i = 0; i < len; i++) h = (h ^ (unsigned char)s[i]) * 0x100000001b3ULL;
  return h ^ (h >> 29);
}

int currentFrame() { return (int)g_frames.size() - 1; }

// The search under way depends on frame `owner` being in progress.
void metInProgress(int owner)
{
  if (!g_frames.empty() && owner < g_frames.back().low) g_frames.back().low = owner;
}

// The frame of `key` in progress, or -1.
int frameInProgress(const QCString &key, unsigned long long hash, bool typedefKey)
{
  auto it = g_framesByHash.find(hash);
  if (it == g_framesByHash.end()) return -1;
  for (auto i = it->second.rbegin(); i != it->second.rend(); ++i)
  {
    const LookupFrame &f = g_frames[(size_t)*i];
    if (f.typedefFrame == typedefKey && f.key == key) return *i;
  }
  return -1;
}

void pushFrame(const QCString &key, unsigned long long hash, bool typedefKey)
{
  LookupFrame f;
  f.key = key;
  f.hash = hash;
  f.typedefFrame = typedefKey;
  f.low = (int)g_frames.size();
  f.through.add(hash);
  f.through.since = ++g_framesPushed;
  g_framesByHash[hash].push_back((int)g_frames.size());
  g_frames.push_back(std::move(f));
}

// Ends the top frame; true when its answer holds outside it.
bool popFrame(LookupKeySet &through)
{
  LookupFrame &f = g_frames.back();
  int self = currentFrame();
  bool pure = f.low >= self;
  through = std::move(f.through);
  int low = f.low;
  auto byHash = g_framesByHash.find(f.hash);
  byHash->second.pop_back();
  if (byHash->second.empty()) g_framesByHash.erase(byHash);
  g_frames.pop_back();
  if (!g_frames.empty())
  {
    metInProgress(low);
    g_frames.back().through.merge(through);
  }
  return pure;
}

// A cached answer used by the search under way.
void usedAnswer(const LookupKeySet &through)
{
  if (!g_frames.empty()) g_frames.back().through.merge(through);
}

// The typedefs resolved to a value without meeting anything in progress
// outside their resolution, and what those resolutions went through.
// A value kept in a member counts only while it has an entry here, so that
// dropping the entries drops the values without touching the members.
std::unordered_map<const MemberDef *, LookupKeySet> g_typedefThrough;

//----------------------------------------------------------------------------
// Guards against endless recursion of the distance computations

struct AccessElem
{
  Definition *scope;
  FileDef *fileScope;
  Definition *item;
  QCString expScope;
  int frame; // the lookup under way when pushed
};

class AccessStack
{
public:
  //! False when the stack is full: the call is then not recorded, and
  //! the caller must not pop.
  bool push(Definition *scope, FileDef *fileScope, Definition *item, const QCString &expScope = QCString())
  {
    if (m_index >= MAX_STACK_SIZE) return false;
    AccessElem &e = m_elements[m_index++];
    e.scope = scope;
    e.fileScope = fileScope;
    e.item = item;
    e.expScope = expScope;
    e.frame = currentFrame();
    return true;
  }
  void pop()
  {
    if (m_index > 0) m_elements[--m_index].expScope.resize(0);
  }
  bool empty() const { return m_index == 0; }
  bool find(Definition *scope, FileDef *fileScope, Definition *item, const QCString &expScope = QCString()) const
  {
    for (int i = 0; i < m_index; i++)
    {
      const AccessElem &e = m_elements[i];
      if (e.scope == scope && e.fileScope == fileScope && e.item == item && e.expScope == expScope)
      {
        metInProgress(e.frame);
        return true;
      }
    }
    return false;
  }

private:
  static const int MAX_STACK_SIZE = 1000;
  AccessElem m_elements[MAX_STACK_SIZE];
  int m_index = 0;
};

// Pops on every way out of the routine that pushed.
class AccessGuard
{
public:
  AccessGuard(AccessStack &s, bool pushed) : m_stack(s), m_pushed(pushed) {}
  ~AccessGuard()
  {
    if (m_pushed) m_stack.pop();
  }

private:
  AccessStack &m_stack;
  bool m_pushed;
};

AccessStack &accessStack()
{
  static AccessStack stack;
  return stack;
}

AccessStack &accessStackWithExpScope()
{
  static AccessStack stack;
  return stack;
}

// Whether an answer that went through `through` holds here: none of the
// lookups and typedefs in progress is among them. (A distance computation
// in progress is not asked: a cached answer is served inside one, as it
// always was.) A frame pushed before that search began was in progress all
// through it, and a search that met it would not have been kept: only the
// frames pushed since are asked.
bool holdsHere(const LookupKeySet &through)
{
  for (auto f = g_frames.rbegin(); f != g_frames.rend() && f->through.since > through.since; ++f)
    if (through.mayHold(f->hash)) return false;
  return true;
}

bool isClass(const Definition *d) { return d && d->definitionType() == DefinitionIntf::TypeClass; }
bool isNamespace(const Definition *d) { return d && d->definitionType() == DefinitionIntf::TypeNamespace; }
bool isFile(const Definition *d) { return d && d->definitionType() == DefinitionIntf::TypeFile; }
bool isMember(const Definition *d) { return d && d->definitionType() == DefinitionIntf::TypeMember; }

ClassDef *toClass(Definition *d) { return static_cast<ClassDef *>(d); }
NamespaceDef *toNamespace(Definition *d) { return static_cast<NamespaceDef *>(d); }

// Whether `base` is a base of class `derived` (template instances followed).
bool isBaseOf(Definition *base, Definition *derived)
{
  return isClass(base) && isClass(derived) && toClass(derived)->isBaseClass(toClass(base), TRUE);
}

// The distance one scope further out: -1 stays -1, anything else costs 2.
int outerDistance(int d) { return d == -1 ? -1 : d + 2; }

//----------------------------------------------------------------------------
// Candidates out of reach. An unqualified name is found from a scope only in
// that scope or an outer one, in a base class of one of those, in a namespace
// that a using directive brings in, or as the item a using declaration
// names. A common name has hundreds of same-named candidates, so their walk
// collects these places once and weighs only the candidates inside. The
// distance computation reports a cyclic base hierarchy, so where one is met
// every candidate is weighed as before and the report stays.

// Long lists only: for a few candidates the collection costs more than it saves.
const uint MIN_FILTERED_CANDIDATES = 8;

class ReachFilter
{
public:
  //! Filters nothing until `collect` is called.
  ReachFilter() = default;

  void collect(Definition *scope, FileDef *fileScope)
  {
    m_active = true;
    for (Definition *s = scope; s && m_active; s = s->getOuterScope())
    {
      if (std::find(m_scopes.begin(), m_scopes.end(), s) != m_scopes.end()) break; // a cyclic scope chain
      m_scopes.push_back(s);
      if (isClass(s)) collectBases(toClass(s));
      if (s == Lumenta::globalScope)
      {
        if (fileScope) addUsings(fileScope->getUsedNamespaces(), fileScope->getUsedClasses());
        break;
      }
      if (isNamespace(s)) addUsings(toNamespace(s)->getUsedNamespaces(), toNamespace(s)->getUsedClasses());
    }
    m_scopes.insert(m_scopes.end(), m_bases.begin(), m_bases.end());
    std::sort(m_scopes.begin(), m_scopes.end());
    std::sort(m_items.begin(), m_items.end());
  }

  //! The same for a name qualified by `path`: the places are those the
  //! path leads to from the scope and its outer scopes (and from the
  //! namespaces their using directives bring in), with their bases.
  void collectQualified(Definition *scope, FileDef *fileScope, const QCString &path)
  {
    m_active = true;
    std::set<std::pair<const Definition *, std::string>> followed;
    addPathTargets(scope, fileScope, path, followed);
    m_scopes.insert(m_scopes.end(), m_bases.begin(), m_bases.end());
    std::sort(m_scopes.begin(), m_scopes.end());
    std::sort(m_items.begin(), m_items.end());
  }

  //! False only when `item` is surely at no distance.
  bool mayReach(Definition *item) const
  {
    return !m_active || contains(m_scopes, item->getOuterScope()) || contains(m_items, item);
  }

  //! Whether the candidates within reach can be found by scope: false
  //! before `collect`, or when a cycle was met.
  bool active() const { return m_active; }

  //! The candidates of `list` that `mayReach`, in list order, found
  //! through the list's scope index instead of a walk of the whole list.
  void gather(DefinitionList &list, std::vector<Definition *> &out) const
  {
    out.clear();
    for (const Definition *s : m_scopes)
    {
      if (const std::vector<Definition *> *v = list.definitionsIn(s)) out.insert(out.end(), v->begin(), v->end());
    }
    for (Definition *d : m_items)
    {
      const std::vector<Definition *> *v = list.definitionsIn(d->getOuterScope());
      if (v && std::find(v->begin(), v->end(), d) != v->end()) out.push_back(d);
    }
    std::sort(out.begin(), out.end(), DefinitionList::inListOrder);
    out.erase(std::unique(out.begin(), out.end()), out.end());
  }

private:
  using Set = std::vector<Definition *>;
  static bool contains(const Set &s, const Definition *d) { return std::binary_search(s.begin(), s.end(), d); }

  // Records `cd` and every class above it; a cycle turns the filter off.
  void collectBases(ClassDef *cd)
  {
    if (const ClassesAbove *above = rememberedClassesAbove(cd))
    {
      if (above->cycle) m_active = false;
      m_bases.insert(above->classes.begin(), above->classes.end());
      return;
    }
    if (!addBaseClasses(cd, m_bases)) m_active = false;
  }

  // Every place where a name qualified by `path` may be found from
  // `scope` or further out, in the order the distance computation tries.
  void addPathTargets(Definition *scope, FileDef *fileScope, const QCString &path,
                      std::set<std::pair<const Definition *, std::string>> &followed)
  {
    for (Definition *s = scope; s && m_active; s = s->getOuterScope())
    {
      if (!followed.emplace(s, std::string(path.data())).second) return;
      if (Definition *target = followPath(s, fileScope, path))
      {
        m_scopes.push_back(target);
        if (isClass(target)) collectBases(toClass(target));
        if (isNamespace(target))
        {
          NamespaceDef *nd = toNamespace(target);
          addUsings(0, nd->getUsedClasses());
          if (NamespaceSDict *nl = nd->getUsedNamespaces())
          {
            SDict<NamespaceDef>::Iterator it(*nl);
            for (NamespaceDef *und; (und = it.current()); ++it) addPathTargets(s, fileScope, und->name(), followed);
          }
        }
        if (s == Lumenta::globalScope) return;
        continue;
      }
      if (isNamespace(s)) addUsingTargets(toNamespace(s)->getUsedNamespaces(), fileScope, path);
      if (s == Lumenta::globalScope)
      {
        if (fileScope) addUsingTargets(fileScope->getUsedNamespaces(), fileScope, path);
        return;
      }
    }
  }

  // Where `path` leads from each namespace a using directive of `nl`
  // brings in, directly or through further using directives.
  void addUsingTargets(const NamespaceSDict *nl, FileDef *fileScope, const QCString &path)
  {
    std::unordered_set<const NamespaceDef *> searched;
    std::vector<const NamespaceSDict *> todo{nl};
    while (!todo.empty())
    {
      const NamespaceSDict *l = todo.back();
      todo.pop_back();
      if (l == 0) continue;
      SDict<NamespaceDef>::Iterator it(*l);
      for (NamespaceDef *und; (und = it.current()); ++it)
      {
        if (Definition *target = followPath(und, fileScope, path)) m_scopes.push_back(target);
        if (und->getUsedNamespaces() && searched.insert(und).second) todo.push_back(und->getUsedNamespaces());
      }
    }
  }

  void addUsings(const NamespaceSDict *nl, const SDict<Definition> *cl)
  {
    if (cl)
    {
      SDict<Definition>::Iterator it(*cl);
      for (Definition *d; (d = it.current()); ++it) m_items.push_back(d);
    }
    if (nl == 0) return;
    SDict<NamespaceDef>::Iterator it(*nl);
    for (NamespaceDef *nd; (nd = it.current()); ++it)
    {
      if (std::find(m_using.begin(), m_using.end(), nd) != m_using.end()) continue;
      m_using.push_back(nd);
      m_scopes.push_back(nd);
      addUsings(nd->getUsedNamespaces(), 0);
    }
  }

  bool m_active = false;
  Set m_scopes;
  Set m_items;
  Set m_using;
  std::unordered_set<ClassDef *> m_bases;
};

//----------------------------------------------------------------------------
// Using directives: a namespace reachable along several paths (a diamond of
// using directives) is searched once per query; the answer is the same as
// searching every path, since any reachable namespace is met either way.

bool accessibleViaUsingNamespaceRec(const NamespaceSDict *nl, FileDef *fileScope, Definition *item,
                                    const QCString &explicitScopePart,
                                    std::unordered_set<const NamespaceDef *> &searched)
{
  if (nl == 0) return false;
  Definition *itemScope = item->getOuterScope();
  SDict<NamespaceDef>::Iterator it(*nl);
  for (NamespaceDef *und; (und = it.current()); ++it)
  {
    Definition *sc = explicitScopePart.isEmpty() ? und : followPath(und, fileScope, explicitScopePart);
    if (sc && sc == itemScope) return true;
    NamespaceSDict *used = und->getUsedNamespaces();
    if (used && searched.insert(und).second)
    {
      if (accessibleViaUsingNamespaceRec(used, fileScope, item, explicitScopePart, searched)) return true;
    }
  }
  return false;
}

//----------------------------------------------------------------------------
// The lookup cache

// A typedef of a class template is read with the template arguments the
// name gives its scope (`templateArgs`, as stripped off it), so they are
// part of the key of every name that has them.
QCString lookupKey(Definition *scope, FileDef *fileScope, const QCString &name, const QCString &explicitScopePart,
                   const QCString &templateArgs)
{
  // built in place, in a buffer of its final size: every lookup builds one
  const QCString &scopeName = scope->name();
  bool withFile = fileHasUsing(fileScope);
  uint size = scopeName.length() + name.length() + explicitScopePart.length() + 2;
  if (!templateArgs.isEmpty()) size += templateArgs.length() + 1;
  if (withFile) size += fileScope->absFilePath().length() + 1;
  QCString key((int)size + 1, QCString::Unfilled());
  key += scopeName;
  key += '+';
  key += name;
  key += '+';
  key += explicitScopePart;
  if (!templateArgs.isEmpty())
  {
    key += '+';
    key += templateArgs;
  }
  if (withFile)
  {
    key += '+';
    key += fileScope->absFilePath();
  }
  return key;
}

//----------------------------------------------------------------------------
// Typedef substitutions along scope paths: every qualified name resolved
// walks its path fragments, and a common fragment name (a typedef repeated
// in hundreds of classes) is weighed against every typedef of that name, so
// with the model frozen the nearest typedef is remembered per scope, file
// and name. The answer is a function of the model alone: the distances it
// compares never reach back into this routine.
bool g_modelFrozen = false;
int g_frozenGeneration = 0;
std::unordered_map<ScopedNameKey, MemberDef *, ScopedNameKeyHash> g_substCache;

// `n` as a class lookup searches it: without the template specifiers of its
// scopes, the last of them stripped in `templateArgs`, and without the
// parameter lists of the Java generic types among them, so that a type
// nested in one is found under the scope its plain names give.
QCString strippedLookupName(const char *n, QCString &templateArgs)
{
  QCString name = stripTemplateSpecifiersFromScope(removeRedundantWhiteSpace(n), TRUE, &templateArgs);
  return stripJavaTypeParametersFromScope(name);
}

// A new list of the arguments of `templateArgs`, or null when it is empty.
ArgumentList *templateArgumentList(const QCString &templateArgs)
{
  if (templateArgs.isEmpty()) return 0;
  ArgumentList *al = new ArgumentList;
  stringToArgumentList(templateArgs, al);
  return al;
}

// The template arguments a class lookup of `n` reads typedefs with, or null.
ArgumentList *scopeTemplateArguments(const char *n)
{
  QCString templateArgs;
  strippedLookupName(n, templateArgs);
  return templateArgumentList(templateArgs);
}

// Takes the scope qualifier in front of the last name off `name` and
// returns it, namespace aliases replaced; empty for an unqualified name.
QCString splitExplicitScope(QCString &name)
{
  QCString explicitScopePart;
  int qualifierIndex = computeQualifiedIndex(name);
  if (qualifierIndex == -1) return explicitScopePart;
  explicitScopePart = name.left((uint)qualifierIndex);
  replaceNamespaceAliases(explicitScopePart, (int)explicitScopePart.length());
  name = name.mid((uint)qualifierIndex + 2);
  return explicitScopePart;
}

// A name as a class lookup searches it: the last name, the template
// arguments stripped off its scope and the explicit scope in front of it.
struct LookupForm
{
  QCString name;
  QCString templateArgs;
  QCString explicitScope;
};

// A remembered form is shared with the lookups that read it: one formed
// anew meanwhile (inside one of them) leaves theirs as it was.
struct LookupName
{
  std::shared_ptr<const LookupForm> form;
  bool readsClasses = false;
  ScopeListsStamp lists;
  ClassQueries asked;
};

void formLookupName(const char *n, LookupName &ln)
{
  ln.asked.clear();
  ln.readsClasses = stripReadsClasses(n);
  auto form = std::make_shared<LookupForm>();
  if (ln.readsClasses)
  {
    ClassQueries::Recording recording(ln.asked);
    form->name = strippedLookupName(n, form->templateArgs);
  }
  else
  {
    form->name = strippedLookupName(n, form->templateArgs);
  }
  form->explicitScope = splitExplicitScope(form->name);
  ln.form = std::move(form);
  ln.lists = ScopeListsStamp::current();
}

// The namespace aliases that splitting reads do not change within a pass.
// The class list only grows: a form that asked it holds while the names
// it asked give the same answers.
bool stillHolds(LookupName &ln)
{
  if (!ln.readsClasses) return true;
  ScopeListsStamp now = ScopeListsStamp::current();
  if (ln.lists.sameClasses(now)) return true;
  if (ln.lists.classes != now.classes || ln.lists.classCount > now.classCount ||
      ln.lists.plainGenerics != now.plainGenerics || !ln.asked.stillAnswered())
    return false;
  ln.lists = now;
  return true;
}

// While a building pass keeps them, the lookup forms of the names asked:
// the members and bases of many classes ask for the same names again and
// again. The namespace aliases and the options a form reads do not change
// within a pass, and the class list only grows, so a form holds while the
// class list keeps its size. The memory is bounded; past that it starts anew.
int g_lookupNameKeepers = 0;
const size_t k_maxLookupNames = 1 << 16;

// The forms by name; a name is looked up in place, and copied only when
// its form is first kept.
class LookupNames
{
public:
  std::unordered_map<std::string_view, LookupName>::iterator find(std::string_view name) { return m_forms.find(name); }
  std::unordered_map<std::string_view, LookupName>::iterator end() { return m_forms.end(); }
  std::unordered_map<std::string_view, LookupName>::iterator add(std::string_view name)
  {
    m_names.emplace_back(name);
    return m_forms.emplace(std::string_view(m_names.back()), LookupName()).first;
  }
  size_t size() const { return m_forms.size(); }
  void clear()
  {
    m_forms.clear();
    m_names.clear();
  }

private:
  std::deque<std::string> m_names; // the keys' texts, which stay where they are
  std::unordered_map<std::string_view, LookupName> m_forms;
};
LookupNames g_lookupNames;

const LookupName &rememberedLookupName(const char *n)
{
  std::string_view key(n ? n : "");
  auto it = g_lookupNames.find(key);
  if (it != g_lookupNames.end() && stillHolds(it->second)) return it->second;
  if (it == g_lookupNames.end())
  {
    if (g_lookupNames.size() >= k_maxLookupNames) g_lookupNames.clear();
    it = g_lookupNames.add(key);
  }
  formLookupName(n, it->second);
  return it->second;
}

// The lookup form of `n`, remembered while a pass keeps the forms. Out of
// line: typedef chains make the class lookup recurse a thousand deep, and
// its frame must not hold what working out the form takes.
// A remembered form is shared through `kept`, a form worked out anew is
// put in `own`.
// While the model is frozen nothing a form reads changes but the class
// list, which a kept form follows, and the namespace aliases, should a
// scanner still run: the forms are kept then as well, anew for each frozen
// model and each change of the aliases. The pages ask for the same names
// from class after class.
bool frozenFormsKept()
{
  static int keptGeneration = 0;
  static uint keptAliases = 0;
  int generation = frozenModelGeneration();
  if (generation == 0) return false;
  uint aliases = Lumenta::namespaceAliasDict.count();
  if (generation != keptGeneration || aliases != keptAliases)
  {
    g_lookupNames.clear();
    keptGeneration = generation;
    keptAliases = aliases;
  }
  return true;
}

[[gnu::noinline]] const LookupForm *lookupFormOf(const char *n, LookupForm &own,
                                                 std::shared_ptr<const LookupForm> &kept)
{
  if (g_lookupNameKeepers > 0 || frozenFormsKept())
  {
    kept = rememberedLookupName(n).form;
    return kept.get();
  }
  own.name = strippedLookupName(n, own.templateArgs);
  own.explicitScope = splitExplicitScope(own.name);
  return &own;
}

} // namespace

namespace
{
bool madeByPage(const ClassDef *cd) { return cd && cd->isMadeByPage(); }
} // namespace

namespace
{
// With `absent`, the cache was asked for `key` before the search that
// found `info` and held nothing: a search never stores its own key, so it
// holds nothing still, and is not asked again.
// `hash` is the cache's for `key`.
void storeLookupAnswer(const QCString &key, uint hash, const LookupInfo &info, bool absent)
{
  QCache<LookupInfo> *cache = Lumenta::lookupCache;
  if (cache == 0) return;
  if (madeByPage(info.classDef) || (info.typeDef && madeByPage(info.typeDef->getClassDef()))) return;
  if (LookupInfo *pi = absent ? 0 : cache->findHashed(key, hash))
  {
    *pi = info;
    return;
  }
  LookupInfo *ni = new LookupInfo(info);
  if (!cache->insertHashed(key, hash, ni)) delete ni;
}
} // namespace

// A cache that refuses the entry simply does not keep it.
void storeLookup(const QCString &key, const LookupInfo &info)
{
  if (Lumenta::lookupCache) storeLookupAnswer(key, Lumenta::lookupCache->hashOf(key), info, false);
}

//----------------------------------------------------------------------------
// Checking lookups

void reportLookupMismatch(const char *what, const QCString &name, const Definition *scope, const FileDef *fileScope,
                          const QCString &byIndex, const QCString &byWalk)
{
  QCString scopeName = scope == 0 || scope == Lumenta::globalScope ? QCString("<global>") : scope->qualifiedName();
  err("%s: lookup of %s '%s' in scope '%s' differs: by scope %s, by walk of all %s\n",
      fileScope ? fileScope->absFilePath().data() : "<no file>", what, name.data(), scopeName.data(), byIndex.data(),
      byWalk.data());
  exit(1);
}

//----------------------------------------------------------------------------
// Base classes

bool addBaseClasses(ClassDef *cd, std::unordered_set<ClassDef *> &seen)
{
  // The walk keeps its own stack: a hierarchy may be thousands deep.
  struct Frame
  {
    ClassDef *cd;
    BaseClassListIterator it;
  };
  std::vector<Frame> stack;
  std::unordered_set<ClassDef *> onPath;
  bool cycle = false;
  auto enter = [&](ClassDef *c) {
    if (!seen.insert(c).second)
    {
      cycle = cycle || onPath.count(c) > 0;
      return;
    }
    BaseClassList *bcl = c->baseClasses();
    if (bcl == 0) return;
    onPath.insert(c);
    stack.push_back(Frame{c, BaseClassListIterator(*bcl)});
  };
  enter(cd);
  while (!stack.empty() && !cycle)
  {
    Frame &f = stack.back();
    BaseClassDef *bcd = f.it.current();
    if (bcd == 0)
    {
      onPath.erase(f.cd);
      stack.pop_back();
      continue;
    }
    ++f.it;
    if (bcd->classDef) enter(bcd->classDef); // may move `f`
  }
  return !cycle;
}

namespace
{
// The classes above each class, as addBaseClasses finds them on an empty
// set, for the frozen model's generation. A class a page made is left out:
// a later page's class may come to its address.
struct ClassesAboveMemo
{
  int generation = 0;
  std::unordered_map<const ClassDef *, ClassesAbove> above;
  // Classes with more above them than kept: each class of a long chain
  // keeping its own list would cost memory as the chain's square.
  std::unordered_set<const ClassDef *> tooMany;
};
const size_t k_classesAboveKept = 1024;
ClassesAboveMemo g_classesAbove;
} // namespace

const ClassesAbove *rememberedClassesAbove(ClassDef *cd)
{
  int generation = frozenModelGeneration();
  if (generation == 0 || cd == 0 || cd->isMadeByPage()) return 0;
  if (g_classesAbove.generation != generation)
  {
    g_classesAbove.above.clear();
    g_classesAbove.tooMany.clear();
    g_classesAbove.generation = generation;
  }
  auto it = g_classesAbove.above.find(cd);
  if (it != g_classesAbove.above.end()) return &it->second;
  if (g_classesAbove.tooMany.count(cd)) return 0;
  std::unordered_set<ClassDef *> seen;
  ClassesAbove found;
  found.cycle = !addBaseClasses(cd, seen);
  for (ClassDef *c : seen)
  {
    if (c->isMadeByPage()) return 0;
  }
  if (seen.size() > k_classesAboveKept)
  {
    g_classesAbove.tooMany.insert(cd);
    return 0;
  }
  found.classes.assign(seen.begin(), seen.end());
  std::sort(found.classes.begin(), found.classes.end());
  return &g_classesAbove.above.emplace(cd, std::move(found)).first->second;
}

//----------------------------------------------------------------------------
// Members and typedefs by name

MemberDef *getMemberFromSymbol(Definition *scope, FileDef *fileScope, const char *n)
{
  if (scope == 0 || (!isClass(scope) && !isNamespace(scope))) scope = Lumenta::globalScope;
  QCString name = n;
  if (name.isEmpty() || Lumenta::symbolMap == 0) return 0;

  QCString explicitScopePart = splitExplicitScope(name);
  if (name.isEmpty()) return 0;

  DefinitionIntf *di = Lumenta::symbolMap->find(name);
  if (di == 0) return 0;

  if (di->definitionType() == DefinitionIntf::TypeSymbolList)
  {
    int minDistance = 10000;
    MemberDef *bestMatch = 0;
    DefinitionListIterator dli(*static_cast<DefinitionList *>(di));
    for (Definition *d; (d = dli.current()); ++dli)
    {
      if (!isMember(d)) continue;
      g_visitedNamespaces.clear();
      int distance = isAccessibleFromWithExpScope(scope, fileScope, d, explicitScopePart);
      if (distance != -1 && distance < minDistance)
      {
        minDistance = distance;
        bestMatch = static_cast<MemberDef *>(d);
      }
    }
    return bestMatch;
  }
  Definition *d = static_cast<Definition *>(di);
  if (!isMember(d)) return 0;
  g_visitedNamespaces.clear();
  int distance = isAccessibleFromWithExpScope(scope, fileScope, d, explicitScopePart);
  return distance != -1 && distance < 10000 ? static_cast<MemberDef *>(d) : 0;
}

bool checkIfTypedef(Definition *scope, FileDef *fileScope, const char *n)
{
  MemberDef *md = getMemberFromSymbol(scope, fileScope, n);
  return md && md->isTypedef();
}

//----------------------------------------------------------------------------
// Class resolution

namespace
{
// getResolvedSymbol with candidates out of `reach` left unweighed.
void weighCandidate(Definition *scope, FileDef *fileScope, Definition *d, const QCString &explicitScopePart,
                    ArgumentList *actTemplParams, int &minDistance, ClassDef *&bestMatch, MemberDef *&bestTypedef,
                    QCString &bestTemplSpec, QCString &bestResolvedType, const ReachFilter &reach);
} // namespace

namespace
{

// The best candidate so far of a class lookup.
struct ClassLookup
{
  int minDistance = 10000;
  ClassDef *classDef = 0;
  MemberDef *typeDef = 0;
  QCString templSpec;
  QCString resolvedType;
  bool operator==(const ClassLookup &o) const
  {
    return minDistance == o.minDistance && classDef == o.classDef && typeDef == o.typeDef && templSpec == o.templSpec &&
           resolvedType == o.resolvedType;
  }
};

QCString describe(const Definition *d) { return d ? d->qualifiedName() : QCString("nothing"); }

QCString describe(const ClassLookup &l)
{
  QCString text = l.classDef ? QCString("class ") + describe(l.classDef) : QCString("no class");
  if (l.typeDef) text += QCString(" through ") + describe(l.typeDef);
  if (!l.resolvedType.isEmpty()) text += QCString(" as '") + l.resolvedType + "'";
  if (!l.templSpec.isEmpty()) text += QCString(" with '") + l.templSpec + "'";
  return text;
}

// With `-d lookup` every lookup that finds its candidates by scope also
// walks them all, and the first different answer stops the run.
bool shadowLookup() { return Debug::isFlagSet(Debug::Lookup); }

bool isTypeLike(Definition *d)
{
  if (isClass(d)) return true;
  if (!isMember(d)) return false;
  MemberDef *md = static_cast<MemberDef *>(d);
  return md->isTypedef() || md->isEnumerate();
}

} // namespace

// A long list asks the index it keeps for the lookups by scope.
bool namesTypeLike(DefinitionIntf *di)
{
  if (di->definitionType() != DefinitionIntf::TypeSymbolList) return isTypeLike(static_cast<Definition *>(di));
  DefinitionList &candidates = *static_cast<DefinitionList *>(di);
  if (candidates.count() >= MIN_FILTERED_CANDIDATES) return candidates.lastTypeLike() != 0;
  DefinitionListIterator dli(candidates);
  for (Definition *d; (d = dli.current()); ++dli)
  {
    if (isTypeLike(d)) return true;
  }
  return false;
}

// Whether a class look-up of `name` (its symbols `di`, or null) has
// anything to weigh: a type-like symbol of the name or a generic class of
// that plain name.
bool classNameTypeLike(const QCString &name, DefinitionIntf *di)
{
  if (di && namesTypeLike(di)) return true;
  return plainGenericKeys(name) != 0;
}

// A plain name seen from a class is found as from the namespace around the
// class (and the classes around it) where none of those classes nor their
// bases holds a class, typedef or enumeration of the name: each
// candidate's distance is then the namespace's plus the same two a step
// out, so the same one wins, and a tie between a class's own typedef and
// an inherited one (distance 0) cannot arise. A hierarchy in a cycle is
// left to the lookup, which reports it.
Definition *classLookupSharedScope(Definition *scope, const char *n)
{
  if (!isClass(scope) || n == 0 || *n == 0 || Lumenta::symbolMap == 0) return scope;
  if (*n >= '0' && *n <= '9') return scope;
  for (const char *c = n; *c; c++)
  {
    uchar ch = (uchar)*c;
    bool identifier = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
    if (!identifier) return scope;
  }
  QCString name(n);
  DefinitionIntf *di = Lumenta::symbolMap->find(name);
  if (di == 0 || !namesTypeLike(di) || plainGenericKeys(name) != 0) return scope;
  // the classes that hold a class, typedef or enumeration of the name, as
  // of the frozen model's generation and the count of the name's symbols
  struct Holders
  {
    int generation = 0;
    uint symbols = 0;
    std::unordered_set<const Definition *> classes;
  };
  static std::unordered_map<const DefinitionIntf *, Holders> holdersOf;
  static int holdersGeneration = 0;
  int generation = frozenModelGeneration();
  if (generation != holdersGeneration)
  {
    holdersOf.clear();
    holdersGeneration = generation;
  }
  bool list = di->definitionType() == DefinitionIntf::TypeSymbolList;
  uint symbols = list ? static_cast<DefinitionList *>(di)->count() : 1;
  Holders &holders = holdersOf[di];
  if (generation == 0 || holders.generation != generation || holders.symbols != symbols)
  {
    holders.classes.clear();
    auto take = [&](DefinitionIntf *c) {
      if (c->definitionType() != DefinitionIntf::TypeClass && c->definitionType() != DefinitionIntf::TypeMember) return;
      Definition *d = static_cast<Definition *>(c);
      if (isMember(d) && !static_cast<MemberDef *>(d)->isTypedef() && !static_cast<MemberDef *>(d)->isEnumerate())
        return;
      Definition *held = d->getOuterScope();
      if (isClass(held)) holders.classes.insert(held);
    };
    if (list)
    {
      DefinitionListIterator dli(*static_cast<DefinitionList *>(di));
      for (Definition *d; (d = dli.current()); ++dli) take(d);
    }
    else
    {
      take(di);
    }
    holders.generation = generation;
    holders.symbols = symbols;
  }
  // the classes out to the namespace, and their bases
  auto holds = [&holders](ClassDef *cd) { return holders.classes.count(cd) != 0; };
  std::unordered_set<ClassDef *> near; // of classes whose answer is not remembered
  Definition *outer = scope;
  for (; isClass(outer); outer = outer->getOuterScope())
  {
    if (outer->getLanguage() == SrcLangExt_Java) return scope;
    if (const ClassesAbove *above = rememberedClassesAbove(toClass(outer)))
    {
      if (above->cycle) return scope;
      if (!holders.classes.empty() && std::any_of(above->classes.begin(), above->classes.end(), holds)) return scope;
      continue;
    }
    if (!addBaseClasses(toClass(outer), near)) return scope;
  }
  if (!isNamespace(outer)) return scope;
  if (!holders.classes.empty() && std::any_of(near.begin(), near.end(), holds)) return scope;
  return outer;
}

// Only a name of plain identifiers and separators is judged here: the
// look-up reads such a name as it stands, so its last fragment is the one
// searched, found without copying or hashing the scope in front of it.
bool classLookupSurelyMisses(const char *n)
{
  if (n == 0 || *n == 0 || Lumenta::symbolMap == 0) return false;
  const char *last = n;
  const char *c = n;
  for (; *c; c++)
  {
    uchar ch = (uchar)*c;
    if (ch == ':')
    {
      if (c[1] != ':') return false;
      c++;
      last = c + 1;
      continue;
    }
    bool identifier = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
    if (!identifier) return false;
  }
  if (*last == 0 || (*last >= '0' && *last <= '9')) return false;
  QCString name(last);
  DefinitionIntf *di = Lumenta::symbolMap->find(name);
  if (di == 0) di = findProtocolSymbol(name);
  return !classNameTypeLike(name, di);
}

namespace
{

void weighAll(Definition *scope, FileDef *fileScope, const DefinitionList &candidates,
              const QCString &explicitScopePart, ArgumentList *actTemplParams, ClassLookup &best,
              const ReachFilter &reach)
{
  DefinitionListIterator dli(candidates);
  for (Definition *d; (d = dli.current()); ++dli)
  {
    weighCandidate(scope, fileScope, d, explicitScopePart, actTemplParams, best.minDistance, best.classDef,
                   best.typeDef, best.templSpec, best.resolvedType, reach);
  }
}

// The same answer as weighAll, weighing only the candidates within reach.
// The walk of all clears the namespaces visited at every type-like
// candidate and then computes its distance (for a qualified name, where it
// filters nothing), so that is left after the last one.
void weighByScope(Definition *scope, FileDef *fileScope, DefinitionList &candidates, const QCString &explicitScopePart,
                  ArgumentList *actTemplParams, ClassLookup &best, const ReachFilter &reach)
{
  std::vector<Definition *> near;
  reach.gather(candidates, near);
  for (Definition *d : near)
  {
    weighCandidate(scope, fileScope, d, explicitScopePart, actTemplParams, best.minDistance, best.classDef,
                   best.typeDef, best.templSpec, best.resolvedType, reach);
  }
  Definition *last = candidates.lastTypeLike();
  if (last && !std::binary_search(near.begin(), near.end(), last, DefinitionList::inListOrder))
  {
    g_visitedNamespaces.clear();
    if (!explicitScopePart.isEmpty()) isAccessibleFromWithExpScope(scope, fileScope, last, explicitScopePart);
  }
}

} // namespace

//----------------------------------------------------------------------------
// Class lookups a caller remembers by their cache key

namespace
{
// For the outermost getResolvedClassRec of getResolvedClassByKey only: where
// the key goes, and whether the cache was asked under it already.
QCString *g_keyOut = 0;
bool g_cacheAsked = false;
} // namespace

namespace
{
// The keys the lookup cache missed, by a 64-bit hash: their number is the
// same whichever processes asked (a key a process finds was missed by it
// or by the process it was forked from), so the cache's advice follows it.
std::unordered_set<uint64_t> g_keysMissed;
// While new keys are kept (in a worker), the keys it was forked with are
// only read and the new ones go here: an insertion into the inherited set
// writes to its buckets and nodes, each first write copying a page the
// parent shares, and a set that grows rehashes and rewrites them all.
std::unordered_set<uint64_t> g_keysMissedSinceKept;
std::vector<uint64_t> g_newKeysMissed;
bool g_keepNewKeysMissed = false;

// `hash` is the key's as the lookups in progress are found by it.
void noteKeyMissed(unsigned long long hash)
{
  uint64_t h = hash;
  if (g_keepNewKeysMissed)
  {
    if (g_keysMissed.count(h) == 0 && g_keysMissedSinceKept.insert(h).second) g_newKeysMissed.push_back(h);
    return;
  }
  if (g_keysMissedSinceKept.count(h) == 0) g_keysMissed.insert(h);
}
} // namespace

size_t lookupKeysMissed() { return g_keysMissed.size() + g_keysMissedSinceKept.size(); }

void keepNewLookupKeysMissed(bool on)
{
  g_keepNewKeysMissed = on;
  g_newKeysMissed.clear();
}

std::vector<uint64_t> takeNewLookupKeysMissed()
{
  std::vector<uint64_t> keys;
  keys.swap(g_newKeysMissed);
  return keys;
}

void addLookupKeysMissed(const std::vector<uint64_t> &keys)
{
  for (uint64_t k : keys)
    if (g_keysMissedSinceKept.count(k) == 0) g_keysMissed.insert(k);
}

ClassDef *getResolvedClassByKey(Definition *scope, FileDef *fileScope, const char *n, MemberDef **pTypeDef,
                                QCString &key)
{
  // Inside another lookup a cached answer may not hold here: the search
  // below asks the cache itself, under that rule, and gives the key back.
  if (!key.isEmpty() && Lumenta::lookupCache && g_frames.empty())
  {
    // asked as getResolvedClassRec asks under the key it builds
    g_resolvedTypedefs.clear();
    LookupInfo *pval = Lumenta::lookupCache->find(key);
    if (pval && holdsHere(pval->through))
    {
      usedAnswer(pval->through);
      if (pTypeDef) *pTypeDef = pval->typeDef;
      return pval->classDef;
    }
    if (!pval) noteKeyMissed(keyHash(key.data(), key.length(), false));
    g_cacheAsked = true;
  }
  key.resize(0);
  g_keyOut = &key;
  ClassDef *cd = getResolvedClass(scope, fileScope, n, pTypeDef, 0, true, true);
  g_keyOut = 0;
  g_cacheAsked = false;
  return cd;
}

bool classLookupInProgress() { return !g_frames.empty(); }

bool checkingRememberedLookups() { return shadowLookup(); }

void checkRememberedClass(Definition *scope, FileDef *fileScope, const char *n, ClassDef *cd, MemberDef *td,
                          bool withTypedef)
{
  // without the cache every lookup below searches again
  QCache<LookupInfo> *cache = Lumenta::lookupCache;
  Lumenta::lookupCache = 0;
  MemberDef *foundTd = 0;
  ClassDef *found = getResolvedClass(scope, fileScope, n, &foundTd, 0, true, true);
  Lumenta::lookupCache = cache;
  if (!withTypedef) foundTd = td = 0;
  if (found != cd || foundTd != td)
  {
    ClassLookup remembered;
    remembered.classDef = cd;
    remembered.typeDef = td;
    ClassLookup searched;
    searched.classDef = found;
    searched.typeDef = foundTd;
    QCString scopeName = scope == 0 || scope == Lumenta::globalScope ? QCString("<global>") : scope->qualifiedName();
    err("%s: lookup of class '%s' in scope '%s' differs: remembered %s, searched anew %s\n",
        fileScope ? fileScope->absFilePath().data() : "<no file>", n, scopeName.data(), describe(remembered).data(),
        describe(searched).data());
    exit(1);
  }
}

ScopeListsStamp ScopeListsStamp::current()
{
  ScopeListsStamp s;
  s.classes = Lumenta::classSDict;
  s.classCount = Lumenta::classSDict ? Lumenta::classSDict->count() : -1;
  s.namespaces = Lumenta::namespaceSDict;
  s.namespaceCount = Lumenta::namespaceSDict ? Lumenta::namespaceSDict->count() : -1;
  s.plainGenerics = anyPlainGenericNames();
  return s;
}

bool ScopeListsStamp::sameClasses(const ScopeListsStamp &o) const
{
  return classes == o.classes && classCount == o.classCount && plainGenerics == o.plainGenerics;
}

bool ScopeListsStamp::sameNamespaces(const ScopeListsStamp &o) const
{
  return namespaces == o.namespaces && namespaceCount == o.namespaceCount;
}

bool stripReadsClasses(const QCString &name)
{
  // A ':' after the first '<' stands for any scope after a specifier, as
  // the text before white space is normalised may write it.
  int lt = name.find('<');
  return lt != -1 && name.find(':', lt) != -1;
}

LookupNameMemory::LookupNameMemory()
{
  if (g_lookupNameKeepers++ == 0) g_lookupNames.clear();
}

LookupNameMemory::~LookupNameMemory()
{
  if (--g_lookupNameKeepers == 0) g_lookupNames.clear();
}

ClassDef *getResolvedClass(Definition *scope, FileDef *fileScope, const char *n, MemberDef **pTypeDef,
                           QCString *pTemplSpec, bool mayBeUnlinkable, bool mayBeHidden, QCString *pResolvedType)
{
  bool vhdl = options().OPTIMIZE_OUTPUT_VHDL;
  g_resolvedTypedefs.clear();
  if (scope == 0 || (!isClass(scope) && !isNamespace(scope)) ||
      (scope->getLanguage() == SrcLangExt_Java && QCString(n).find("::") != -1))
  {
    scope = Lumenta::globalScope;
  }
  ClassDef *result = vhdl ? getClass(n) : getResolvedClassRec(scope, fileScope, n, pTypeDef, pTemplSpec, pResolvedType);
  if (result && !mayBeUnlinkable && !result->isLinkable())
  {
    if (!mayBeHidden || !result->isHidden()) result = 0; // hidden or artificial classes only on request
  }
  return result;
}

ClassDef *getResolvedClassRec(Definition *scope, FileDef *fileScope, const char *n, MemberDef **pTypeDef,
                              QCString *pTemplSpec, QCString *pResolvedType)
{
  QCString *keyOut = g_keyOut;
  bool cacheAsked = g_cacheAsked;
  g_keyOut = 0;
  g_cacheAsked = false;
  if (scope == 0) scope = Lumenta::globalScope;
  if (scope == 0 || Lumenta::symbolMap == 0) return 0;
  LookupForm ownForm;
  std::shared_ptr<const LookupForm> keptForm;
  const LookupForm &form = *lookupFormOf(n, ownForm, keptForm);
  const QCString &name = form.name;
  const QCString &strippedTemplateParams = form.templateArgs;
  const QCString &explicitScopePart = form.explicitScope;
  ArgumentList *actTemplParams = templateArgumentList(strippedTemplateParams);

  DefinitionIntf *di = name.isEmpty() ? 0 : Lumenta::symbolMap->find(name);
  if (di == 0 && !name.isEmpty()) di = findProtocolSymbol(name); // an Objective-C protocol
  // Only members of other kinds may have the name (a Java constructor has
  // its generic class's plain name): the class is then found by that name.
  // Java generic types of the plain name are weighed beside the other types
  // of that name: "Builder" may be a "Builder< T >" nested nearer.
  bool membersOnly = di && !namesTypeLike(di);
  const std::vector<QCString> *genericKeys = plainGenericKeys(name);
  if (di == 0 && genericKeys == 0)
  {
    delete actTemplParams;
    return 0;
  }
  if (membersOnly && genericKeys) di = 0;

  if (di && !namesTypeLike(di))
  {
    // Only members of other kinds have the name: the search would weigh
    // none of them (nor meet anything in progress), from any scope, so
    // it finds nothing and is neither asked of the cache nor kept there.
    ClassLookup none;
    if (pTypeDef) *pTypeDef = none.typeDef;
    if (pTemplSpec) *pTemplSpec = none.templSpec;
    if (pResolvedType) *pResolvedType = none.resolvedType;
    delete actTemplParams;
    return none.classDef;
  }

  QCString key = lookupKey(scope, fileScope, name, explicitScopePart, strippedTemplateParams);
  if (keyOut) *keyOut = key;
  unsigned long long hash = keyHash(key.data(), key.length(), false);
  int inProgress = frameInProgress(key, hash, false);
  if (inProgress >= 0)
  {
    // A lookup of the same key reached during its own search yields
    // nothing, which ends the recursion.
    metInProgress(inProgress);
    if (pTemplSpec) pTemplSpec->resize(0);
    if (pTypeDef) *pTypeDef = 0;
    if (pResolvedType) pResolvedType->resize(0);
    delete actTemplParams;
    return 0;
  }
  bool absent = false; // asked and not held
  uint cacheHash = Lumenta::lookupCache ? Lumenta::lookupCache->hashOf(key) : 0;
  if (Lumenta::lookupCache)
  {
    LookupInfo *pval = cacheAsked ? 0 : Lumenta::lookupCache->findHashed(key, cacheHash);
    absent = !pval && !cacheAsked;
    if (absent) noteKeyMissed(hash);
    if (pval && holdsHere(pval->through))
    {
      usedAnswer(pval->through);
      if (pTemplSpec) *pTemplSpec = pval->templSpec();
      if (pTypeDef) *pTypeDef = pval->typeDef;
      if (pResolvedType) *pResolvedType = pval->resolvedType();
      delete actTemplParams;
      return pval->classDef;
    }
  }
  pushFrame(key, hash, false);
  // A search that misses leaves the namespaces that a distance
  // computation further up has visited as it found them, as a hit does.
  std::vector<std::pair<QCString, Definition *>> visited;
  for (QDictIterator<Definition> vi(g_visitedNamespaces); vi.current(); ++vi)
    visited.emplace_back(vi.currentKey(), vi.current());

  ClassLookup best;
  auto weighFound = [&](DefinitionIntf *found) {
    if (found->definitionType() == DefinitionIntf::TypeSymbolList)
    {
      DefinitionList &candidates = *static_cast<DefinitionList *>(found);
      ReachFilter reach;
      if (candidates.count() >= MIN_FILTERED_CANDIDATES)
      {
        if (explicitScopePart.isEmpty())
          reach.collect(scope, fileScope);
        else
          reach.collectQualified(scope, fileScope, explicitScopePart);
      }
      if (!reach.active())
      {
        weighAll(scope, fileScope, candidates, explicitScopePart, actTemplParams, best, reach);
      }
      else if (!shadowLookup())
      {
        weighByScope(scope, fileScope, candidates, explicitScopePart, actTemplParams, best, reach);
      }
      else
      {
        // every candidate weighed, none left out by reach
        ClassLookup byScope = best;
        weighByScope(scope, fileScope, candidates, explicitScopePart, actTemplParams, byScope, reach);
        weighAll(scope, fileScope, candidates, explicitScopePart, actTemplParams, best, ReachFilter());
        if (!(byScope == best))
        {
          reportLookupMismatch("class", name, scope, fileScope, describe(byScope), describe(best));
        }
      }
    }
    else
    {
      getResolvedSymbol(scope, fileScope, static_cast<Definition *>(found), explicitScopePart, actTemplParams,
                        best.minDistance, best.classDef, best.typeDef, best.templSpec, best.resolvedType);
    }
  };
  if (di) weighFound(di);
  // a Java generic type named by its plain name
  for (size_t i = 0; genericKeys && i < genericKeys->size(); i++)
  {
    if (DefinitionIntf *found = Lumenta::symbolMap->find((*genericKeys)[i])) weighFound(found);
  }
  ClassDef *bestMatch = best.classDef;
  MemberDef *bestTypedef = best.typeDef;
  const QCString &bestTemplSpec = best.templSpec;
  const QCString &bestResolvedType = best.resolvedType;
  delete actTemplParams;

  if (pTypeDef) *pTypeDef = bestTypedef;
  if (pTemplSpec) *pTemplSpec = bestTemplSpec;
  if (pResolvedType) *pResolvedType = bestResolvedType;

  g_visitedNamespaces.clear();
  for (const auto &v : visited) g_visitedNamespaces.insert(v.first, v.second);
  LookupInfo info(bestMatch, bestTypedef, bestTemplSpec, bestResolvedType);
  if (popFrame(info.through)) storeLookupAnswer(key, cacheHash, info, absent);
  return bestMatch;
}

void getResolvedSymbol(Definition *scope, FileDef *fileScope, Definition *d, const QCString &explicitScopePart,
                       ArgumentList *actTemplParams, int &minDistance, ClassDef *&bestMatch, MemberDef *&bestTypedef,
                       QCString &bestTemplSpec, QCString &bestResolvedType)
{
  weighCandidate(scope, fileScope, d, explicitScopePart, actTemplParams, minDistance, bestMatch, bestTypedef,
                 bestTemplSpec, bestResolvedType, ReachFilter());
}

namespace
{

void weighCandidate(Definition *scope, FileDef *fileScope, Definition *d, const QCString &explicitScopePart,
                    ArgumentList *actTemplParams, int &minDistance, ClassDef *&bestMatch, MemberDef *&bestTypedef,
                    QCString &bestTemplSpec, QCString &bestResolvedType, const ReachFilter &reach)
{
  bool isTypedefOrEnum = false;
  if (isMember(d))
  {
    MemberDef *md = static_cast<MemberDef *>(d);
    isTypedefOrEnum = md->isTypedef() || md->isEnumerate();
  }
  if (!isClass(d) && !isTypedefOrEnum) return;

  // Cleared even for a candidate out of reach: a distance computation
  // further up the stack sees this set.
  g_visitedNamespaces.clear();
  if (!reach.mayReach(d)) return;
  int distance = isAccessibleFromWithExpScope(scope, fileScope, d, explicitScopePart);
  if (distance == -1) return;

  if (isClass(d))
  {
    ClassDef *cd = toClass(d);
    if (cd->isTemplateArgument()) return;
    bool take = distance < minDistance;
    if (!take && distance == minDistance && fileScope && bestMatch && fileScope->getUsedNamespaces())
    {
      // Seen from a file with using directives, a class of a used
      // namespace hides a global class of the same name.
      Definition *outer = cd->getOuterScope();
      take = isNamespace(outer) && outer != Lumenta::globalScope && bestMatch->getOuterScope() == Lumenta::globalScope;
    }
    if (take)
    {
      minDistance = distance;
      bestMatch = cd;
      bestTypedef = 0;
      bestTemplSpec.resize(0);
      bestResolvedType = cd->qualifiedName();
    }
    return;
  }

  MemberDef *md = static_cast<MemberDef *>(d);
  // A class's own member hides a same-named member of its bases, which
  // the distance does not tell apart (both are 0): whichever is met first.
  bool hidesInherited = distance == 0 && minDistance == 0 && isClass(scope) && md->getOuterScope() == scope &&
                        bestTypedef && bestTypedef->getOuterScope() != scope;
  if (distance >= minDistance && !hidesInherited) return;
  if (md->isTypedef())
  {
    // typedefs of functions and arrays carry an argument text
    QCString args = md->argsString();
    if (!args.isEmpty()) return;
    minDistance = distance;
    MemberDef *enumType = 0;
    QCString spec;
    QCString type;
    ClassDef *cd = newResolveTypedef(fileScope, md, &enumType, &spec, &type, actTemplParams);
    if (cd)
    {
      bestMatch = cd;
      bestTypedef = md;
      bestTemplSpec = spec;
      bestResolvedType = type;
    }
    else if (enumType)
    {
      bestMatch = 0;
      bestTypedef = enumType;
      bestTemplSpec.resize(0);
      bestResolvedType = enumType->qualifiedName();
    }
    else if (md->isReference())
    {
      bestMatch = 0;
      bestTypedef = md;
      bestTemplSpec = spec;
      bestResolvedType = type;
    }
    else
    {
      bestMatch = 0;
      bestTypedef = md;
      bestTemplSpec.resize(0);
      bestResolvedType.resize(0);
    }
    return;
  }
  // an enumeration
  minDistance = distance;
  bestMatch = 0;
  bestTypedef = md;
  bestTemplSpec.resize(0);
  bestResolvedType = md->qualifiedName();
}

} // namespace

//----------------------------------------------------------------------------
// Access distances

bool isScopeThroughInline(const Definition *scope, const Definition *target)
{
  while (scope && scope != target && isNamespace(scope) && static_cast<const NamespaceDef *>(scope)->isInline())
  {
    scope = scope->getOuterScope();
  }
  return scope != 0 && scope == target;
}

Definition *findInnerCompoundThroughInline(Definition *scope, const QCString &name)
{
  if (scope == 0 || name.isEmpty()) return 0;
  if (Definition *d = scope->findInnerCompound(name)) return d;
  if (!isNamespace(scope) || !NamespaceDef::anyInline()) return 0;
  // breadth first: the nearest inline namespace holding the name wins
  std::vector<NamespaceDef *> level{toNamespace(scope)};
  std::unordered_set<const NamespaceDef *> seen{toNamespace(scope)};
  while (!level.empty())
  {
    std::vector<NamespaceDef *> next;
    for (NamespaceDef *nd : level)
    {
      NamespaceSDict *inner = nd->getNamespaceSDict();
      if (inner == 0) continue;
      SDict<NamespaceDef>::Iterator it(*inner);
      for (NamespaceDef *ind; (ind = it.current()); ++it)
      {
        if (!ind->isInline() || !seen.insert(ind).second) continue;
        if (Definition *d = ind->findInnerCompound(name)) return d;
        next.push_back(ind);
      }
    }
    level.swap(next);
  }
  return 0;
}

Definition *findCompoundThroughInline(const QCString &name)
{
  if (!NamespaceDef::anyInline()) return 0;
  Definition *current = Lumenta::globalScope;
  int l;
  int is;
  int ps = 0;
  while (current && (is = getScopeFragment(name, ps, &l)) != -1)
  {
    current = findInnerCompoundThroughInline(current, name.mid((uint)is, (uint)l));
    ps = is + l;
  }
  return current == Lumenta::globalScope ? 0 : current;
}

int isAccessibleFrom(Definition *scope, FileDef *fileScope, Definition *item)
{
  if (scope == 0 || item == 0) return -1;
  AccessStack &stack = accessStack();
  if (stack.find(scope, fileScope, item)) return -1;
  AccessGuard guard(stack, stack.push(scope, fileScope, item));

  Definition *itemScope = item->getOuterScope();
  bool memberAccessibleFromScope = isMember(item) && isClass(itemScope) && isBaseOf(itemScope, scope);
  bool nestedClassInsideBaseClass = isClass(item) && isClass(itemScope) && isBaseOf(itemScope, scope);

  if (isScopeThroughInline(itemScope, scope) || memberAccessibleFromScope) return 0;
  if (nestedClassInsideBaseClass) return 1; // a nested class of the scope itself is nearer
  if (scope == Lumenta::globalScope)
  {
    if (fileScope && (accessibleViaUsingClass(fileScope->getUsedClasses(), fileScope, item) ||
                      accessibleViaUsingNamespace(fileScope->getUsedNamespaces(), fileScope, item)))
    {
      return 0;
    }
    return -1;
  }
  if (isNamespace(scope))
  {
    NamespaceDef *nscope = toNamespace(scope);
    if (accessibleViaUsingClass(nscope->getUsedClasses(), fileScope, item) ||
        accessibleViaUsingNamespace(nscope->getUsedNamespaces(), fileScope, item))
    {
      return 0;
    }
  }
  Definition *outer = scope->getOuterScope();
  return outer ? outerDistance(isAccessibleFrom(outer, fileScope, item)) : -1;
}

int isAccessibleFromWithExpScope(Definition *scope, FileDef *fileScope, Definition *item,
                                 const QCString &explicitScopePart)
{
  if (explicitScopePart.isEmpty()) return isAccessibleFrom(scope, fileScope, item);
  if (scope == 0 || item == 0) return -1;
  AccessStack &stack = accessStackWithExpScope();
  if (stack.find(scope, fileScope, item, explicitScopePart)) return -1;
  AccessGuard guard(stack, stack.push(scope, fileScope, item, explicitScopePart));

  Definition *itemScope = item->getOuterScope();
  Definition *newScope = followPath(scope, fileScope, explicitScopePart);
  if (newScope)
  {
    if (isScopeThroughInline(itemScope, newScope)) return 0;
    if (isClass(itemScope) && isBaseOf(itemScope, newScope)) return 1;
    if (isNamespace(newScope))
    {
      NamespaceDef *nscope = toNamespace(newScope);
      if (!g_visitedNamespaces.find(nscope->name())) g_visitedNamespaces.insert(nscope->name(), nscope);
      if (accessibleViaUsingClass(nscope->getUsedClasses(), fileScope, item)) return 0;
      if (NamespaceSDict *nl = nscope->getUsedNamespaces())
      {
        SDict<NamespaceDef>::Iterator it(*nl);
        for (NamespaceDef *nd; (nd = it.current()); ++it)
        {
          if (g_visitedNamespaces.find(nd->name())) continue;
          if (isAccessibleFromWithExpScope(scope, fileScope, item, nd->name()) != -1) return 0;
        }
      }
    }
    int i = -1;
    if (scope != Lumenta::globalScope && scope->getOuterScope())
    {
      i = isAccessibleFromWithExpScope(scope->getOuterScope(), fileScope, item, explicitScopePart);
    }
    return outerDistance(i);
  }
  if (isNamespace(scope) &&
      accessibleViaUsingNamespace(toNamespace(scope)->getUsedNamespaces(), fileScope, item, explicitScopePart))
  {
    return 0;
  }
  if (scope == Lumenta::globalScope)
  {
    return fileScope && accessibleViaUsingNamespace(fileScope->getUsedNamespaces(), fileScope, item, explicitScopePart)
               ? 0
               : -1;
  }
  Definition *outer = scope->getOuterScope();
  return outer ? outerDistance(isAccessibleFromWithExpScope(outer, fileScope, item, explicitScopePart)) : -1;
}

namespace
{

// The Java generic type that `scope` holds under the plain name `local`
// ("J" for "p::J< T >" in "p"), when it holds one of that name only.
Definition *innerGenericByPlainName(Definition *scope, const QCString &local)
{
  if (scope == 0 || !anyPlainGenericNames() || local.find('<') != -1 || (!isNamespace(scope) && !isClass(scope)))
    return 0;
  QCString plain = scope == Lumenta::globalScope ? local : plainGenericForm(scope->name()) + "::" + local;
  const std::vector<QCString> *names = plainGenericNames(plain);
  if (names == 0 || names->size() != 1) return 0;
  ClassDef *cd = getClass(names->front());
  return cd && cd->getOuterScope() == scope ? cd : 0;
}

} // namespace

namespace
{

// Where a scope name stands in a path.
struct PathFragment
{
  uint pos;
  uint len;
};

// Whether a typedef is filed under `path`'s fragment `f`.
bool fragmentNamesTypedef(const char *path, PathFragment f)
{
  std::string key(path + f.pos, f.len);
  return symbolKeyNamesTypedef(key.c_str());
}

// followPath's walk. `fragments`, when given, gets the scope names walked
// through, and `readsTypedef` tells whether a typedef is filed under any of
// them (the walk then depends on what that typedef names).
Definition *walkPath(Definition *start, FileDef *fileScope, const QCString &path, std::vector<PathFragment> *fragments,
                     bool &readsTypedef)
{
  Definition *current = start;
  int l;
  int is;
  int ps = 0;
  while (current && (is = getScopeFragment(path, ps, &l)) != -1)
  {
    QCString qualScopePart = path.mid((uint)is, (uint)l);
    if (fragments)
    {
      fragments->push_back(PathFragment{(uint)is, (uint)l});
      readsTypedef = readsTypedef || symbolKeyNamesTypedef(qualScopePart);
    }
    MemberDef *typeDef = 0;
    QCString subst = substTypedef(current, fileScope, qualScopePart, &typeDef);
    if (typeDef)
    {
      readsTypedef = true;
      if (ClassDef *type = newResolveTypedef(fileScope, typeDef)) return type;
      qualScopePart = subst;
    }
    Definition *next = findInnerCompoundThroughInline(current, qualScopePart);
    if (next == 0) next = innerGenericByPlainName(current, qualScopePart);
    if (next == 0)
    {
      if (isNamespace(current))
      {
        next = endOfPathIsUsedClass(toNamespace(current)->getUsedClasses(), qualScopePart);
      }
      else if (isFile(current))
      {
        next = endOfPathIsUsedClass(static_cast<FileDef *>(current)->getUsedClasses(), qualScopePart);
      }
      if (next == 0) return 0;
    }
    current = next;
    ps = is + l;
  }
  return current;
}

// The scope paths walked: the distance computations follow the same path
// from the same scope again and again. A walk through scopes under whose
// names no typedef is filed reads only the nesting of the scopes and their
// using relations (the file does not count), so its answer holds while
// those stay as they were and still no typedef is filed under the names.
// Java generic types are found by plain names as well: no walk is kept
// while there are any. Only walks from a class, a namespace or a file are
// kept, whose deletion the count sees.
struct WalkedPath
{
  const Definition *start = 0;
  std::string path;
  std::vector<PathFragment> fragments;
  Definition *target = 0;
};
std::unordered_map<uint64_t, WalkedPath> g_walkedPaths;
unsigned long g_walkedPathsGeneration = 0;
// The walks since the count last changed: the first is not kept, so that a
// pass that nests scopes between its walks neither makes nor drops any.
unsigned long g_walksSinceChange = 0;
const size_t k_maxWalkedPaths = 1 << 16;

uint64_t walkedPathKey(const Definition *start, const QCString &path)
{
  uint64_t h = nameHash(path.data());
  return h ^ ((uint64_t)(uintptr_t)start * 0x9e3779b97f4a7c15ULL);
}

bool stillWalksSo(const WalkedPath &w, const Definition *start, const QCString &path)
{
  if (w.start != start || w.path.size() != path.length() || w.path.compare(0, w.path.size(), path.data()) != 0)
    return false;
  for (PathFragment f : w.fragments)
    if (fragmentNamesTypedef(w.path.c_str(), f)) return false;
  return true;
}

} // namespace

Definition *followPath(Definition *start, FileDef *fileScope, const QCString &path)
{
  bool readsTypedef = false;
  bool kept = isClass(start) || isNamespace(start) || isFile(start);
  if (!kept || path.isEmpty() || anyPlainGenericNames()) return walkPath(start, fileScope, path, 0, readsTypedef);
  unsigned long generation = scopeNestingGeneration();
  if (generation != g_walkedPathsGeneration || g_walkedPaths.size() >= k_maxWalkedPaths)
  {
    // (clearing writes every bucket, so an empty memory is left as it is)
    if (!g_walkedPaths.empty()) g_walkedPaths.clear();
    g_walkedPathsGeneration = generation;
    g_walksSinceChange = 0;
  }
  uint64_t key = walkedPathKey(start, path);
  auto it = g_walkedPaths.find(key);
  if (it != g_walkedPaths.end() && stillWalksSo(it->second, start, path)) return it->second.target;
  if (g_walksSinceChange++ == 0) return walkPath(start, fileScope, path, 0, readsTypedef);
  WalkedPath walked;
  Definition *target = walkPath(start, fileScope, path, &walked.fragments, readsTypedef);
  if (readsTypedef || generation != scopeNestingGeneration()) return target;
  walked.start = start;
  walked.path.assign(path.data(), path.length());
  walked.target = target;
  g_walkedPaths[key] = std::move(walked);
  return target;
}

Definition *endOfPathIsUsedClass(SDict<Definition> *cl, const QCString &localName)
{
  if (cl == 0) return 0;
  SDict<Definition>::Iterator it(*cl);
  for (Definition *d; (d = it.current()); ++it)
  {
    if (d->localName() == localName) return d;
  }
  return 0;
}

bool accessibleViaUsingClass(const SDict<Definition> *cl, FileDef *fileScope, Definition *item,
                             const QCString &explicitScopePart)
{
  if (cl == 0) return false;
  SDict<Definition>::Iterator it(*cl);
  for (Definition *ucd; (ucd = it.current()); ++it)
  {
    Definition *sc = explicitScopePart.isEmpty() ? ucd : followPath(ucd, fileScope, explicitScopePart);
    if (sc && sc == item) return true;
  }
  return false;
}

bool accessibleViaUsingNamespace(const NamespaceSDict *nl, FileDef *fileScope, Definition *item,
                                 const QCString &explicitScopePart)
{
  if (nl == 0 || item == 0) return false;
  std::unordered_set<const NamespaceDef *> searched;
  return accessibleViaUsingNamespaceRec(nl, fileScope, item, explicitScopePart, searched);
}

//----------------------------------------------------------------------------
// Typedefs

namespace
{

// A typedef's value as a resolution found it, with what that went through.
struct TypedefValue
{
  ClassDef *value = 0;
  MemberDef *memType = 0; // the enumeration a value without a class names
  QCString templSpec;
  QCString resolvedType;
  LookupKeySet through;
};

struct TypedefFileKey
{
  const MemberDef *md;
  const FileDef *fileScope;
  bool operator==(const TypedefFileKey &o) const { return md == o.md && fileScope == o.fileScope; }
};
struct TypedefFileKeyHash
{
  size_t operator()(const TypedefFileKey &k) const
  {
    size_t h = std::hash<const void *>()(k.md);
    return h ^ (std::hash<const void *>()(k.fileScope) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
  }
};

// A file's using directives can change what a typedef's value names, so the
// value kept in the member is the one seen from a file without them (as the
// lookup cache's key leaves such a file out), and the values seen from a
// file with them are kept per file while the model is frozen. Either way
// the value kept is the one a resolution by the caller itself would find,
// whoever asked first.
std::unordered_map<TypedefFileKey, TypedefValue, TypedefFileKeyHash> g_fileTypedefValues;

// A typedef of a class template read with the arguments of a use: its text
// with them put in, seen from a file (as above).
struct SubstitutedTypedefKey
{
  const MemberDef *md;
  const FileDef *fileScope;
  QCString text;
  bool operator==(const SubstitutedTypedefKey &o) const
  {
    return md == o.md && fileScope == o.fileScope && text == o.text;
  }
};
struct SubstitutedTypedefKeyHash
{
  size_t operator()(const SubstitutedTypedefKey &k) const
  {
    size_t h = TypedefFileKeyHash()(TypedefFileKey{k.md, k.fileScope});
    return h ^ (std::hash<std::string_view>()(std::string_view(k.text.data() ? k.text.data() : "", k.text.length())) +
                0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
  }
};
struct SubstitutedTypedefValue
{
  TypedefValue value;
  // how many typedefs deep its resolution went
  uint depth = 0;
};
// Uses of a template's typedef with the same arguments come again and again
// on the pages. While the model is frozen, a value whose resolution met
// nothing in progress outside it is kept with what it went through, and
// serves where none of that is in progress. Only resolutions begun outside
// any distance computation are kept or served: one in progress may be met.
std::unordered_map<SubstitutedTypedefKey, SubstitutedTypedefValue, SubstitutedTypedefKeyHash> g_substitutedTypedefValues;

// Above zero while a shadow check resolves a typedef again: it neither
// reads nor keeps values.
int g_typedefShadow = 0;

const FileDef *typedefFileKey(FileDef *fileScope) { return fileHasUsing(fileScope) ? fileScope : 0; }

// The value kept for `md` as seen from `fileKey`, if any, and what its
// resolution went through.
bool keptTypedefValue(MemberDef *md, const FileDef *fileKey, TypedefValue &kept, const LookupKeySet *&through)
{
  if (fileKey == 0 && md->isTypedefValCached())
  {
    auto ti = g_typedefThrough.find(md);
    if (ti != g_typedefThrough.end())
    {
      through = &ti->second;
      kept.value = md->getCachedTypedefVal();
      kept.templSpec = md->getCachedTypedefTemplSpec();
      kept.resolvedType = md->getCachedResolvedTypedef();
      return true;
    }
  }
  auto fi = g_fileTypedefValues.find(TypedefFileKey{md, fileKey});
  if (fi == g_fileTypedefValues.end()) return false;
  kept = fi->second;
  through = &fi->second.through;
  return true;
}

// A value without a class is kept beside the member (the member's own
// cache holds classes only, not the enumeration); values seen from a file
// with using directives only while the model is frozen.
void keepTypedefValue(MemberDef *md, const FileDef *fileKey, ClassDef *value, MemberDef *memType,
                      const QCString &templSpec, const QCString &resolvedType, const LookupKeySet &through)
{
  // A worker keeps the value beside the member as well, in memory of its
  // own, as the member would keep it (no enumeration with a class):
  // written into the member, it would copy the member's page.
  if (fileKey == 0 && value && modelMemoryShared()) memType = 0;
  else if (fileKey == 0 && value)
  {
    g_typedefThrough[md] = through;
    md->cacheTypedefVal(value, templSpec, resolvedType);
    return;
  }
  if (!g_modelFrozen && fileKey != 0) return;
  TypedefValue &v = g_fileTypedefValues[TypedefFileKey{md, fileKey}];
  v.value = value;
  v.memType = memType;
  v.templSpec = templSpec;
  v.resolvedType = resolvedType;
  v.through = through;
}

QCString describe(const ClassDef *value, const QCString &templSpec, const QCString &resolvedType)
{
  QCString text = value ? QCString("class ") + value->qualifiedName() : QCString("no class");
  if (!resolvedType.isEmpty()) text += QCString(" as '") + resolvedType + "'";
  if (!templSpec.isEmpty()) text += QCString(" with '") + templSpec + "'";
  return text;
}

ClassDef *resolveTypedefValue(FileDef *fileScope, MemberDef *md, MemberDef **pMemType, QCString *pTemplSpec,
                              QCString *pResolvedType, ArgumentList *actTemplParams, bool substituted, bool &pure,
                              const QCString *substitutedText = 0, LookupKeySet *throughOut = 0, uint *depth = 0);

// With `-d lookup` a kept value is checked against resolving the typedef
// again from the caller's file, and the first difference stops the run.
void checkKeptTypedefValue(FileDef *fileScope, MemberDef *md, const TypedefValue &kept)
{
  QCString templSpec, resolvedType;
  bool pure = false;
  g_typedefShadow++;
  ClassDef *value = resolveTypedefValue(fileScope, md, 0, &templSpec, &resolvedType, 0, false, pure);
  g_typedefShadow--;
  if (!pure || (value == kept.value && templSpec == kept.templSpec && resolvedType == kept.resolvedType)) return;
  err("%s: typedef '%s' kept as %s, resolved from this file as %s\n",
      fileScope ? fileScope->absFilePath().data() : "<no file>", md->qualifiedName().data(),
      describe(kept.value, kept.templSpec, kept.resolvedType).data(), describe(value, templSpec, resolvedType).data());
  exit(1);
}

// Typedefs resolved inside one another beyond this depth would run out of
// stack: the one at the limit resolves to nothing. Said once per chain: not
// again for a typedef met at the limit before, nor while one such is in
// progress (the other paths into a chain reach the limit at its neighbours).
const uint k_maxTypedefNesting = 1000;
std::unordered_set<const MemberDef *> g_typedefsTooDeep;

// The most typedefs in progress at once since the outermost resolution
// under way began, and how often a chain met the limit.
uint g_typedefDepthPeak = 0;
unsigned long g_typedefNestingHits = 0;

// A template instance a listing made for a variable: forgotten after its
// page, so no typedef value may keep it.
bool madeForAListing(const ClassDef *value) { return value && value->getDefFileName() == "<code>"; }

bool typedefNestingExceeded(MemberDef *md)
{
  if (g_resolvedTypedefs.count() < k_maxTypedefNesting) return false;
  g_typedefNestingHits++;
  bool named = !g_typedefsTooDeep.insert(md).second;
  for (QDictIterator<MemberDef> it(g_resolvedTypedefs); it.current() && !named; ++it)
    named = g_typedefsTooDeep.count(it.current()) > 0;
  if (!named)
  {
    warn(md->getDefFileName(), md->getDefLine(),
         "typedef '%s' lies more than %u typedefs deep in a chain of typedefs; its type is not resolved further",
         md->qualifiedName().data(), k_maxTypedefNesting);
  }
  return true;
}

ClassDef *resolveTypedefValue(FileDef *fileScope, MemberDef *md, MemberDef **pMemType, QCString *pTemplSpec,
                              QCString *pResolvedType, ArgumentList *actTemplParams, bool substituted, bool &pure,
                              const QCString *substitutedText, LookupKeySet *throughOut, uint *depth)
{
  ClassDef *typeClass = md->getClassDef();
  QCString qname = md->qualifiedName();
  unsigned long long hash = keyHash(qname.data(), qname.length(), true);
  if (g_resolvedTypedefs.find(qname))
  {
    // a typedef leading back to itself
    metInProgress(frameInProgress(qname, hash, true));
    pure = false;
    return 0;
  }
  // The typedefs above stay their own: marking them as having met
  // something in progress would keep none of them, and every one would be
  // resolved again from each level.
  if (typedefNestingExceeded(md))
  {
    pure = false;
    return 0;
  }
  uint startCount = g_resolvedTypedefs.count();
  uint outerPeak = g_typedefDepthPeak;
  g_resolvedTypedefs.insert(qname, md);
  g_typedefDepthPeak = g_resolvedTypedefs.count();
  pushFrame(qname, hash, true);

  QCString typedefValue = md->typeString();
  if (substitutedText)
  {
    typedefValue = *substitutedText;
  }
  else if (substituted)
  {
    typedefValue = substituteTemplateArgumentsInString(typedefValue, typeClass->templateArguments(), actTemplParams);
  }
  QCString type = typedefValue;
  int tl = (int)type.length();
  int ip = tl - 1;
  while (ip >= 0 && (type.at((uint)ip) == '*' || type.at((uint)ip) == '&' || type.at((uint)ip) == ' ')) ip--;
  type = type.left((uint)(ip + 1));
  type.stripPrefix("const ");
  type.stripPrefix("struct ");
  type.stripPrefix("union ");
  int sp = 0;
  int ntl = (int)type.length();
  while (sp < ntl && type.at((uint)sp) == ' ') sp++;

  Definition *outer = md->getOuterScope();
  MemberDef *memTypeDef = 0;
  ClassDef *result = getResolvedClassRec(outer, fileScope, type, &memTypeDef, 0, pResolvedType);
  if (memTypeDef && memTypeDef->isTypedef())
  {
    // read with the arguments the lookup of `type` read it with
    std::unique_ptr<ArgumentList> typeArgs(scopeTemplateArguments(type));
    result = newResolveTypedef(fileScope, memTypeDef, pMemType, pTemplSpec, 0, typeArgs.get());
  }
  else
  {
    if (memTypeDef && memTypeDef->isEnumerate() && pMemType) *pMemType = memTypeDef;
    if (result == 0)
    {
      int si = type.find('<');
      if (type.find("::") == -1)
      {
        if (si != -1)
        {
          if (pTemplSpec) *pTemplSpec = type.mid((uint)si);
          result = getResolvedClassRec(outer, fileScope, type.left((uint)si), 0, 0, pResolvedType);
        }
      }
      else
      {
        int iLast = type.findRev("::");
        int ti = type.find('<', iLast);
        QCString lookup = type;
        if (ti != -1)
        {
          if (pTemplSpec) *pTemplSpec = type.mid((uint)ti);
          lookup = type.left((uint)ti);
        }
        result =
            getResolvedClassRec(outer, fileScope, stripTemplateSpecifiersFromScope(lookup, FALSE), 0, 0, pResolvedType);
      }
    }
  }

  if (pResolvedType)
  {
    if (result)
    {
      *pResolvedType = result->qualifiedName();
      if (sp > 0) pResolvedType->prepend(typedefValue.left((uint)sp));
      if (ip < tl - 1) *pResolvedType += typedefValue.mid((uint)(ip + 1));
    }
    else
    {
      *pResolvedType = typedefValue;
    }
  }
  LookupKeySet through;
  pure = popFrame(through);
  g_resolvedTypedefs.remove(qname);
  if (depth) *depth = g_typedefDepthPeak - startCount;
  g_typedefDepthPeak = std::max(outerPeak, g_typedefDepthPeak);
  // Only a value found without meeting anything in progress outside this
  // resolution is the typedef's own.
  if (pure && !substituted && !madeForAListing(result) && g_typedefShadow == 0)
  {
    keepTypedefValue(md, typedefFileKey(fileScope), result, pMemType ? *pMemType : 0, *pTemplSpec, *pResolvedType,
                     through);
  }
  if (throughOut) *throughOut = std::move(through);
  return result;
}

// Whether a value read with a use's template arguments may be kept or
// served here: the model frozen, and no distance computation in progress.
bool substitutedValuesApply()
{
  return g_modelFrozen && g_typedefShadow == 0 && !shadowLookup() && accessStack().empty() &&
         accessStackWithExpScope().empty() && g_visitedNamespaces.count() == 0;
}

// The value of `md` read with a use's arguments, kept by its text. Apart
// from the plain path, so that typedefs resolved inside one another, as
// deep as they may go, take no more stack a level for it.
[[gnu::noinline]] ClassDef *resolveSubstitutedTypedef(FileDef *fileScope, MemberDef *md, MemberDef **pMemType,
                                                      QCString *pTemplSpec, QCString *pResolvedType,
                                                      ArgumentList *actTemplParams)
{
  ClassDef *typeClass = md->getClassDef();
  SubstitutedTypedefKey key{md, typedefFileKey(fileScope),
                            substituteTemplateArgumentsInString(md->typeString(), typeClass->templateArguments(),
                                                                actTemplParams)};
  auto si = g_substitutedTypedefValues.find(key);
  if (si != g_substitutedTypedefValues.end() && holdsHere(si->second.value.through) &&
      g_resolvedTypedefs.count() + si->second.depth <= k_maxTypedefNesting)
  {
    const TypedefValue &v = si->second.value;
    // the chain served counts in the depth of a resolution around it
    g_typedefDepthPeak = std::max(g_typedefDepthPeak, g_resolvedTypedefs.count() + si->second.depth);
    usedAnswer(v.through);
    *pTemplSpec = v.templSpec;
    *pResolvedType = v.resolvedType;
    if (v.memType && pMemType) *pMemType = v.memType;
    return v.value;
  }
  bool pure = false;
  MemberDef *memType = 0;
  LookupKeySet through;
  uint depth = 0;
  unsigned long nestingHits = g_typedefNestingHits;
  ClassDef *value = resolveTypedefValue(fileScope, md, &memType, pTemplSpec, pResolvedType, actTemplParams, true,
                                        pure, &key.text, &through, &depth);
  if (memType && pMemType) *pMemType = memType;
  if (pure && nestingHits == g_typedefNestingHits && g_visitedNamespaces.count() == 0 && !madeForAListing(value))
  {
    SubstitutedTypedefValue &kept = g_substitutedTypedefValues[key];
    kept.value.value = value;
    kept.value.memType = memType;
    kept.value.templSpec = *pTemplSpec;
    kept.value.resolvedType = *pResolvedType;
    kept.value.through = std::move(through);
    kept.depth = depth;
  }
  return value;
}

} // namespace

ClassDef *newResolveTypedef(FileDef *fileScope, MemberDef *md, MemberDef **pMemType, QCString *pTemplSpec,
                            QCString *pResolvedType, ArgumentList *actTemplParams)
{
  if (md == 0) return 0;
  ClassDef *typeClass = md->getClassDef();
  // The value read with template arguments is this use's only, not the
  // typedef's: it is neither taken from nor kept in the member.
  bool substituted = typeClass && typeClass->templateArguments() && actTemplParams && actTemplParams->count() > 0;
  // The value is remembered with its specifier and resolved type, so they
  // are worked out for a caller that asks for the class only as well: the
  // next caller gets them whoever came first.
  QCString ownTemplSpec;
  QCString ownResolvedType;
  if (pTemplSpec == 0) pTemplSpec = &ownTemplSpec;
  if (pResolvedType == 0) pResolvedType = &ownResolvedType;
  TypedefValue kept;
  const LookupKeySet *through = 0;
  if (!substituted && g_typedefShadow == 0 && keptTypedefValue(md, typedefFileKey(fileScope), kept, through) &&
      holdsHere(*through))
  {
    usedAnswer(*through);
    if (shadowLookup()) checkKeptTypedefValue(fileScope, md, kept);
    *pTemplSpec = std::move(kept.templSpec);
    *pResolvedType = std::move(kept.resolvedType);
    if (kept.memType && pMemType) *pMemType = kept.memType;
    return kept.value;
  }
  // A caller's specifier is left as it was where the value has none: only
  // values resolved without one are kept and served.
  if (substituted && pTemplSpec->isEmpty() && substitutedValuesApply())
    return resolveSubstitutedTypedef(fileScope, md, pMemType, pTemplSpec, pResolvedType, actTemplParams);
  bool pure = false;
  // the enumeration is reported only when found, as the caller may have set one
  MemberDef *memType = 0;
  ClassDef *value =
      resolveTypedefValue(fileScope, md, &memType, pTemplSpec, pResolvedType, actTemplParams, substituted, pure);
  if (memType && pMemType) *pMemType = memType;
  return value;
}

bool fileHasUsing(FileDef *fileScope)
{
  return fileScope && ((fileScope->getUsedNamespaces() && fileScope->getUsedNamespaces()->count() > 0) ||
                       (fileScope->getUsedClasses() && fileScope->getUsedClasses()->count() > 0));
}

void setModelFrozen(bool frozen)
{
  // Tests shrink the cache once the model is frozen, to show that what it
  // drops changes no answer.
  const char *testRoom = portable_getenv("LUMENTA_TEST_LOOKUP_CACHE_ROOM");
  if (frozen && testRoom && atoi(testRoom) > 0 && Lumenta::lookupCache)
    Lumenta::lookupCache->setMaxCost(atoi(testRoom));
  if (frozen)
  {
    // Answers kept while the model was still being built may predate a
    // base class or member that was added later: the frozen model's
    // answers are found on the model as it now stands.
    if (Lumenta::lookupCache) Lumenta::lookupCache->clear();
    g_typedefThrough.clear();
  }
  g_modelFrozen = frozen;
  g_frozenGeneration++;
  g_substCache.clear();
  g_fileTypedefValues.clear();
  g_substitutedTypedefValues.clear();
}

void forgetFrozenAnswers()
{
  if (Lumenta::lookupCache) Lumenta::lookupCache->clear();
  g_typedefThrough.clear();
  g_substCache.clear();
  g_fileTypedefValues.clear();
  g_substitutedTypedefValues.clear();
}

int frozenModelGeneration() { return g_modelFrozen ? g_frozenGeneration : 0; }

bool g_modelMemoryShared = false;

void setModelMemoryShared(bool shared) { g_modelMemoryShared = shared; }

namespace
{

// The typedef `name` denotes nearest to `scope`, or null.
MemberDef *findNearestTypedef(Definition *scope, FileDef *fileScope, const QCString &name)
{
  DefinitionIntf *di = Lumenta::symbolMap->find(name);
  if (di == 0) return 0;

  MemberDef *bestMatch = 0;
  ReachFilter reach;
  auto consider = [&](Definition *d, int &minDist, bool filtered = true) {
    if (!isMember(d) || !static_cast<MemberDef *>(d)->isTypedef() || (filtered && !reach.mayReach(d))) return;
    int distance = isAccessibleFromWithExpScope(scope, fileScope, d, QCString());
    if (distance != -1 && distance < minDist)
    {
      minDist = distance;
      bestMatch = static_cast<MemberDef *>(d);
    }
  };
  int minDist = 10000;
  if (di->definitionType() != DefinitionIntf::TypeSymbolList)
  {
    consider(static_cast<Definition *>(di), minDist);
    return bestMatch;
  }
  DefinitionList &candidates = *static_cast<DefinitionList *>(di);
  if (candidates.count() >= MIN_FILTERED_CANDIDATES) reach.collect(scope, fileScope);
  auto walkAll = [&](bool filtered) {
    DefinitionListIterator dli(candidates);
    for (Definition *d; (d = dli.current()); ++dli) consider(d, minDist, filtered);
  };
  if (!reach.active())
  {
    walkAll(true);
    return bestMatch;
  }
  std::vector<Definition *> near;
  reach.gather(candidates, near);
  for (Definition *d : near) consider(d, minDist);
  if (shadowLookup())
  {
    MemberDef *byScope = bestMatch;
    int byScopeDist = minDist;
    bestMatch = 0;
    minDist = 10000;
    walkAll(false);
    if (byScope != bestMatch || byScopeDist != minDist)
      reportLookupMismatch("typedef", name, scope, fileScope, describe(byScope), describe(bestMatch));
  }
  return bestMatch;
}

} // namespace

QCString substTypedef(Definition *scope, FileDef *fileScope, const QCString &name, MemberDef **pTypeDef)
{
  if (name.isEmpty() || Lumenta::symbolMap == 0) return name;
  MemberDef *bestMatch = 0;
  if (g_modelFrozen)
  {
    ScopedNameKey key{scope, fileHasUsing(fileScope) ? fileScope : 0, std::string(name.data())};
    auto it = g_substCache.find(key);
    if (it == g_substCache.end())
      it = g_substCache.emplace(std::move(key), findNearestTypedef(scope, fileScope, name)).first;
    bestMatch = it->second;
  }
  else
  {
    bestMatch = findNearestTypedef(scope, fileScope, name);
  }
  if (bestMatch == 0) return name;
  if (pTypeDef) *pTypeDef = bestMatch;
  return bestMatch->typeString();
}

namespace
{

// The typedef of `mn` nearest to `scope`, the first of equally near ones; 0
// when none can be reached from there.
MemberDef *nearestTypedefMember(Definition *scope, MemberName &mn, const ReachFilter &reach)
{
  MemberDef *md = 0;
  int minDist = -1;
  MemberNameIterator mni(mn);
  for (MemberDef *tmd; (tmd = mni.current()); ++mni)
  {
    if (!tmd->isTypedef() || !reach.mayReach(tmd)) continue;
    int dist = isAccessibleFrom(scope, 0, tmd);
    if (dist != -1 && (md == 0 || dist < minDist))
    {
      md = tmd;
      minDist = dist;
    }
  }
  return md;
}

} // namespace

QCString resolveTypeDef(Definition *context, const QCString &qualifiedName, Definition **typedefContext)
{
  if (qualifiedName.isEmpty()) return QCString();
  if (typedefContext) *typedefContext = context;

  QCString scopeName;
  QCString resName = qualifiedName;
  int i = qualifiedName.findRev("::");
  if (i != -1)
  {
    resName = qualifiedName.mid((uint)i + 2);
    if (resName.isEmpty()) return QCString();
    scopeName = qualifiedName.left((uint)i);
  }

  MemberDef *md = 0;
  for (Definition *mContext = context; mContext && md == 0; mContext = mContext->getOuterScope())
  {
    Definition *resScope = mContext;
    if (!scopeName.isEmpty())
    {
      int is;
      int l;
      int ps = 0;
      while (resScope && (is = getScopeFragment(scopeName, ps, &l)) != -1)
      {
        QCString fragment = scopeName.mid((uint)is, (uint)l);
        QCString tmp = resolveTypeDef(resScope, fragment);
        if (!tmp.isEmpty()) fragment = tmp;
        resScope = resScope->findInnerCompound(fragment);
        ps = is + l;
      }
    }
    if (resScope == 0) continue;
    MemberNameSDict *dict = isClass(resScope) ? Lumenta::memberNameSDict : Lumenta::functionNameSDict;
    MemberName *mn = dict ? dict->find(resName) : 0;
    if (mn == 0) continue;
    // A common typedef name (`Scalar`, `Index`) is declared in hundreds
    // of classes: weigh only those within reach of the scope.
    ReachFilter reach;
    if (mn->count() >= MIN_FILTERED_CANDIDATES) reach.collect(resScope, 0);
    md = nearestTypedefMember(resScope, *mn, reach);
    if (reach.active() && shadowLookup())
    {
      MemberDef *byWalk = nearestTypedefMember(resScope, *mn, ReachFilter());
      if (byWalk != md) reportLookupMismatch("typedef", resName, resScope, 0, describe(md), describe(byWalk));
    }
  }
  if (md == 0) return QCString();

  if (typedefContext) *typedefContext = md->getOuterScope();
  QCString result = md->typeString();
  QCString args = md->argsString();
  if (args.find(")(") != -1 || args.find('[') != -1) result += args; // function pointer or array
  return result;
}

NamespaceDef *getResolvedNamespace(const char *name, SrcLangExt lang)
{
  if (name == 0 || name[0] == '\0') return 0;
  QCString *subst = Lumenta::namespaceAliasDict[name];
  if (subst == 0) return findNamespaceFor(name, lang);
  int count = 0;
  QCString *newSubst;
  while (count < 10 && (newSubst = Lumenta::namespaceAliasDict[*subst]))
  {
    subst = newSubst;
    count++;
  }
  if (count == 10) warn_uncond_once("possible recursive namespace alias detected for %s!\n", name);
  return findNamespaceFor(*subst, lang);
}

namespace
{
ClassQueries *g_classQueries = 0;
} // namespace

ClassQueries::Recording::Recording(ClassQueries &q) : m_outer(g_classQueries) { g_classQueries = &q; }

ClassQueries::Recording::~Recording() { g_classQueries = m_outer; }

bool ClassQueries::stillAnswered() const
{
  // asking again is no query of a recording under way
  ClassQueries *recording = g_classQueries;
  g_classQueries = 0;
  bool same = std::all_of(m_asked.begin(), m_asked.end(), [](const auto &q) { return getClass(q.first) == q.second; });
  g_classQueries = recording;
  return same;
}

ClassDef *getClass(const char *n)
{
  if (n == 0 || n[0] == '\0' || Lumenta::classSDict == 0) return 0;
  ClassDef *cd = Lumenta::classSDict->find(n);
  if (g_classQueries) g_classQueries->note(n, cd);
  return cd;
}

void addJavaGenericClass(ClassDef *cd)
{
  // A type nested in a generic one is keyed by its own name ("Builder" for
  // "p::J< T >::Builder", not "J< T >::Builder"), as a lookup that reads
  // the outer type's parameter list off its scope asks for it.
  if (cd->symbolName().find("::") != -1) cd->rekeySymbol(cd->localName());
  if (cd->name().find('<') > 0) addPlainGenericName(cd->name(), cd->symbolName());
}

ClassDef *getClassOrGeneric(const QCString &n)
{
  ClassDef *cd = getClass(n);
  // a list written for the type itself is taken as written; the lists of
  // its scopes go ("p::J< T >::Inner::Deep" of a comment inside J)
  if (cd || !anyPlainGenericNames() || stripScope(n).find('<') != -1) return cd;
  const std::vector<QCString> *names = plainGenericNames(plainGenericForm(n));
  return names && names->size() == 1 ? getClass(names->front()) : 0;
}
