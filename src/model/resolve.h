// Name resolution over the symbol model: which class, typedef, namespace or
// member a name denotes as seen from a scope in a file; argument-list
// matching and merging; template and scope strings that need the
// registries; and the resolution of references written in documentation.
//
// This header also brings in the other utilities of the model's layer
// (automatic linking, related pages and the shared model routines), so a
// model source needs one include for all of them.
#ifndef LUMENTA_MODEL_RESOLVE_H
#define LUMENTA_MODEL_RESOLVE_H

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <stdint.h>
#include <vector>

#include "qcstring.h"
#include "qlist.h"
#include "base/sortdict.h"
#include "model/types.h"
#include "model/linkify.h"
#include "model/symutil.h"
#include "util/util.h"

class Argument;
class ArgumentList;
class ClassDef;
class Definition;
class DefinitionIntf;
class FileDef;
class GroupDef;
class MemberDef;
class MemberName;
class NamespaceDef;
class NamespaceSDict;

//----------------------------------------------------------------------------
// Members and typedefs by name

//! The member `name` (possibly qualified) denotes as seen from `scope` in
//! `fileScope`, or null.
MemberDef *getMemberFromSymbol(Definition *scope, FileDef *fileScope, const char *name);
//! Whether `name` denotes a typedef member as seen from there.
bool checkIfTypedef(Definition *scope, FileDef *fileScope, const char *name);

//----------------------------------------------------------------------------
// Inline namespaces
//
// Name lookup in a namespace finds the members of the inline namespaces
// nested in it as if they stood in it (a library's versioned namespace).

//! Whether `scope` is `target`, or an inline namespace nested (through
//! inline namespaces only) in `target`.
bool isScopeThroughInline(const Definition *scope, const Definition *target);
//! The compound `name` directly inside `scope`, or else inside one of the
//! inline namespaces nested in it; null when there is none.
Definition *findInnerCompoundThroughInline(Definition *scope, const QCString &name);
//! The compound with the qualified name `name`, inline namespaces it leaves
//! out included; null when none.
Definition *findCompoundThroughInline(const QCString &name);

//----------------------------------------------------------------------------
// Symbol and class resolution
//
// Access distances: -1 not visible, 0 visible directly (own member, member
// of a base, imported by using), 1 a class nested in a base class, and +2
// for every step out to an enclosing scope.

//! Which class and namespace lists a name was read against, and their sizes:
//! a name stripped of anonymous namespaces and template specifiers, or split
//! for a lookup, reads nothing else that a building pass changes, and the
//! lists only grow, so it holds while the part it read keeps its size.
struct ScopeListsStamp
{
  const void *classes = 0;
  const void *namespaces = 0;
  int classCount = -1;
  int namespaceCount = -1;
  bool plainGenerics = false;
  //! The lists as they are now.
  static ScopeListsStamp current();
  //! The class list (and the Java generic names that its lookups follow).
  bool sameClasses(const ScopeListsStamp &o) const;
  bool sameNamespaces(const ScopeListsStamp &o) const;
};
//! Whether stripping the template specifiers of `name`'s scopes may ask the
//! class list (whether a specifier names a specialisation): only when a
//! scope follows a specifier.
bool stripReadsClasses(const QCString &name);
//! The names a computation asked the class list for (getClass), with the
//! answers: a result that reads the class list only so still holds after the
//! list grew when each of those names gives the same answer again.
class ClassQueries
{
public:
  //! Records the names asked while it lives (the recordings nest).
  class Recording
  {
  public:
    explicit Recording(ClassQueries &q);
    ~Recording();
    Recording(const Recording &) = delete;
    Recording &operator=(const Recording &) = delete;

  private:
    ClassQueries *m_outer;
  };
  void clear() { m_asked.clear(); }
  void note(const char *name, const ClassDef *answer) { m_asked.emplace_back(name, answer); }
  //! Whether every name recorded gives the answer it gave.
  bool stillAnswered() const;

private:
  std::vector<std::pair<QCString, const ClassDef *>> m_asked;
};

//! While one lives (a building pass makes one), class lookups keep the form
//! in which they search each name asked: the members and bases of many
//! classes ask for the same names. Nothing else that the form reads may
//! change meanwhile but the class list, which may grow.
class LookupNameMemory
{
public:
  LookupNameMemory();
  ~LookupNameMemory();
  LookupNameMemory(const LookupNameMemory &) = delete;
  LookupNameMemory &operator=(const LookupNameMemory &) = delete;
};

//! The class (or, through `pTypeDef`, the typedef or enumeration) that `n`
//! denotes as seen from `scope` in `fileScope`; null when none is visible,
//! or when the class found is not linkable and neither `mayBeUnlinkable`
//! nor (for a hidden class) `mayBeHidden` allows it.
ClassDef *getResolvedClass(Definition *scope, FileDef *fileScope, const char *n, MemberDef **pTypeDef = 0,
                           QCString *pTemplSpec = 0, bool mayBeUnlinkable = false, bool mayBeHidden = false,
                           QCString *pResolvedType = 0);
//! getResolvedClass(scope, fileScope, n, pTypeDef, 0, true, true) for a
//! caller that remembers its lookups while the model is frozen. With `key`
//! empty the lookup is made and `key` set to the lookup-cache key it used
//! (left empty when it needed none: no class, typedef or enumeration has the
//! name). With the key of an earlier lookup of the same scope, file and
//! name, the cache is asked under it as the lookup would ask, and only a
//! miss searches.
ClassDef *getResolvedClassByKey(Definition *scope, FileDef *fileScope, const char *n, MemberDef **pTypeDef,
                                QCString &key);
//! Whether a class lookup may find anything among the definitions `di` (an
//! entry of the symbol map) holds: a class, a typedef or an enumeration is
//! among them. A lookup of a name whose entry has none finds nothing from
//! any scope, without asking the lookup cache.
bool namesTypeLike(DefinitionIntf *di);
// Whether a class look-up of `name`, registered as `di` (or null), has anything to weigh.
bool classNameTypeLike(const QCString &name, DefinitionIntf *di);
//! Whether a class lookup of `n` surely finds nothing from any scope: no
//! class, typedef or enumeration has the name's last fragment. False when
//! it cannot tell cheaply.
bool classLookupSurelyMisses(const char *n);
//! The scope whose class lookup of the plain name `n` provably finds what
//! the lookup from `scope` finds: the namespace around a class that, with
//! its outer classes and their bases, holds nothing of the name; else
//! `scope` itself.
Definition *classLookupSharedScope(Definition *scope, const char *n);
//! Whether a class lookup is being made (getResolvedClassByKey then leaves
//! `key` as it was).
bool classLookupInProgress();
//! With `-d lookup`, whether the answers callers remember while the model
//! is frozen are checked with checkRememberedClass.
bool checkingRememberedLookups();
//! With `-d lookup`: stops the run unless `cd` (and `td`, when
//! `withTypedef`), remembered for getResolvedClassByKey(scope, fileScope,
//! n, ...), are what the lookup finds with an empty cache (the cache itself
//! is left as it was).
void checkRememberedClass(Definition *scope, FileDef *fileScope, const char *n, ClassDef *cd, MemberDef *td,
                          bool withTypedef = true);
//! getResolvedClass without the linkability filter, through the lookup
//! cache (Lumenta::lookupCache). The cache keeps only answers found without
//! meeting a lookup in progress outside their own search, and serves them
//! only where none of the lookups they went through is in progress: so an
//! answer is the same whether the cache holds it or not.
ClassDef *getResolvedClassRec(Definition *scope, FileDef *fileScope, const char *n, MemberDef **pTypeDef,
                              QCString *pTemplSpec, QCString *pResolvedType);
struct LookupInfo;
//! Stores `info` in the lookup cache under `key`, replacing the fields of
//! an entry that is still there. An answer naming a class a page made, or
//! a typedef of one, is not kept: it is that page's own, and a later page
//! served it would show what the pages before it made.
void storeLookup(const QCString &key, const LookupInfo &info);
//! Weighs candidate `d` and makes it the best one when it is nearer.
void getResolvedSymbol(Definition *scope, FileDef *fileScope, Definition *d, const QCString &explicitScopePart,
                       ArgumentList *actTemplParams, int &minDistance, ClassDef *&bestMatch, MemberDef *&bestTypedef,
                       QCString &bestTemplSpec, QCString &bestResolvedType);
//! The access distance of `item` from `scope` in `fileScope`.
int isAccessibleFrom(Definition *scope, FileDef *fileScope, Definition *item);
//! The same for an item named with the explicit scope `explicitScopePart`.
int isAccessibleFromWithExpScope(Definition *scope, FileDef *fileScope, Definition *item,
                                 const QCString &explicitScopePart);
//! The scope reached from `start` along the fragments of `path`, or null.
Definition *followPath(Definition *start, FileDef *fileScope, const QCString &path);
//! The first used class of `cl` whose local name is `localName`, or null.
Definition *endOfPathIsUsedClass(SDict<Definition> *cl, const QCString &localName);
bool accessibleViaUsingClass(const SDict<Definition> *cl, FileDef *fileScope, Definition *item,
                             const QCString &explicitScopePart = "");
bool accessibleViaUsingNamespace(const NamespaceSDict *nl, FileDef *fileScope, Definition *item,
                                 const QCString &explicitScopePart = "");
//! With `-d lookup`: reports that the lookup of `name` from `scope` found
//! `byIndex` through the scope index but `byWalk` weighing every candidate,
//! and stops the run.
[[noreturn]] void reportLookupMismatch(const char *what, const QCString &name, const Definition *scope,
                                       const FileDef *fileScope, const QCString &byIndex, const QCString &byWalk);
//! Adds `cd` and every class above it to `seen` (a class found there was
//! walked before, with its bases); false when the bases run in a cycle.
bool addBaseClasses(ClassDef *cd, std::unordered_set<ClassDef *> &seen);
//! What addBaseClasses finds from `cd` alone: the classes (in address
//! order) and whether their bases run in a cycle.
struct ClassesAbove
{
  bool cycle = false;
  std::vector<ClassDef *> classes;
};
//! The classes above `cd`, remembered while the model is frozen; null
//! before, and for a class a page made.
const ClassesAbove *rememberedClassesAbove(ClassDef *cd);
//! The class typedef `md` stands for as seen from `fileScope`, or null; the
//! value is kept in the member, or per file where the file's using
//! directives may change it.
ClassDef *newResolveTypedef(FileDef *fileScope, MemberDef *md, MemberDef **pMemType = 0, QCString *pTemplSpec = 0,
                            QCString *pResolvedType = 0, ArgumentList *actTemplParams = 0);
//! Whether `fileScope` has using directives or declarations, the only way
//! a file changes what a name denotes.
bool fileHasUsing(FileDef *fileScope);
//! While `frozen`, the symbol model no longer changes (the output phase),
//! so typedef substitution and automatic linking may remember their
//! answers; each call forgets them.
void setModelFrozen(bool frozen);
//! How many different keys the lookup cache was asked for and did not
//! hold, in this process and in those whose keys were added: the same
//! whichever process asked what, unlike the cache's own counts.
size_t lookupKeysMissed();
//! With `on`, the keys first missed from now on are also kept for
//! takeNewLookupKeysMissed (a worker logs them for its parent).
void keepNewLookupKeysMissed(bool on);
//! The keys (as hashes) first missed since the last call, then forgotten.
std::vector<uint64_t> takeNewLookupKeysMissed();
//! Adds keys another process missed (hashes of takeNewLookupKeysMissed).
void addLookupKeysMissed(const std::vector<uint64_t> &keys);
//! Forgets every answer kept while the model is frozen (the lookup cache,
//! typedef values, typedef substitutions), as if nothing had been asked
//! yet: `-d lookup` computes remembered answers again from there.
void forgetFrozenAnswers();
//! 0 while the model may change; else a number of its own for every span
//! in which it is frozen, so memories of answers can tell they are stale.
int frozenModelGeneration();
//! In a worker process the model's memory is its parent's, shared until
//! written: a text the worker works out for an object of the model is then
//! kept in memory of the worker's own (OwnTexts), not in the object, whose
//! page a write would copy. The page workers set it.
void setModelMemoryShared(bool shared);
extern bool g_modelMemoryShared;
inline bool modelMemoryShared() { return g_modelMemoryShared; }
//! Texts of objects of the model worked out while the model is frozen,
//! each for the generation it was worked out in.
template <class T>
class OwnTexts
{
public:
  const QCString *find(const T *object, int generation)
  {
    if (generation != m_generation)
    {
      m_texts.clear();
      m_generation = generation;
    }
    auto it = m_texts.find(object);
    return it == m_texts.end() ? nullptr : &it->second;
  }
  void keep(const T *object, const QCString &text) { m_texts[object] = text; }
  // An object taken down: another may come to its address. Only a worker
  // keeps texts.
  void forget(const T *object)
  {
    if (modelMemoryShared() && !m_texts.empty()) m_texts.erase(object);
  }

private:
  int m_generation = 0;
  std::unordered_map<const T *, QCString> m_texts;
};
//! The key under which a frozen-model memory keeps an answer about a name
//! seen from a scope: the file counts only when it imports anything.
struct ScopedNameKey
{
  const Definition *scope;
  const FileDef *fileScope;
  std::string name;
  bool operator==(const ScopedNameKey &o) const
  {
    return scope == o.scope && fileScope == o.fileScope && name == o.name;
  }
};
struct ScopedNameKeyHash
{
  size_t operator()(const ScopedNameKey &k) const
  {
    size_t h = std::hash<std::string>()(k.name);
    h ^= std::hash<const void *>()(k.scope) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= std::hash<const void *>()(k.fileScope) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
  }
};
//! Ends a key's name with the lookup language, whole: its flags lie past
//! the first byte.
inline void appendKeyLanguage(std::string &name, SrcLangExt lang)
{
  name.append(reinterpret_cast<const char *>(&lang), sizeof(lang));
}
//! The value of the nearest typedef `name` seen from `scope`, or `name`.
QCString substTypedef(Definition *scope, FileDef *fileScope, const QCString &name, MemberDef **pTypeDef = 0);
//! The value of typedef `qualifiedName` seen from `context` outward, or "".
QCString resolveTypeDef(Definition *context, const QCString &qualifiedName, Definition **typedefContext = 0);
//! The namespace `name` denotes, following namespace aliases; written in
//! `lang`, the namespace of its language family comes first.
NamespaceDef *getResolvedNamespace(const char *name, SrcLangExt lang = SrcLangExt_Unknown);
//! The class registered under exactly `n`, or null.
ClassDef *getClass(const char *n);
//! As getClass, and a Java generic type named without its parameter list
//! ("acme::Box" for "acme::Box< T >", "acme::Box< T >::Entry" for
//! "acme::Box< T >::Entry< K >") when only one has that name.
ClassDef *getClassOrGeneric(const QCString &n);
//! Files a Java generic class for getClassOrGeneric and, by its local
//! plain name, for the symbol lookups; a class nested in a generic one is
//! keyed in the symbol map by its local name.
void addJavaGenericClass(ClassDef *cd);

//----------------------------------------------------------------------------
// Argument-list matching and merging

//! Whether the two lists denote the same signature. The lists are changed
//! on the way: an empty list matched against "(void)" gains a "void"
//! argument, a name that is really the last word of a type moves into the
//! type, and every argument caches its canonical type in `canType`. While
//! the lists are frozen they are left as they are: the name moves in a copy
//! for that comparison, and the canonical types are remembered apart, for
//! the scope, file and texts they were computed from.
bool matchArguments2(Definition *srcScope, FileDef *srcFileScope, ArgumentList *srcAl, Definition *dstScope,
                     FileDef *dstFileScope, ArgumentList *dstAl, bool checkCV);
//! Whether matchArguments2 of the two lists (both given) fails at once,
//! before it reads or changes an argument: as many arguments on neither
//! side, and no "void" to gain, or other qualifiers where `checkCV`. A
//! renaming of the lists' template parameters keeps the answer.
bool argumentCountsExclude(const ArgumentList *srcAl, const ArgumentList *dstAl, bool checkCV);
//! Freezes the argument lists while the pages are written (each call
//! forgets the canonical types remembered), so that what a page prints or
//! links does not depend on the comparisons of the pages before it.
void setArgumentListsFrozen(bool frozen);
bool argumentListsFrozen();
//! While one lives, matchArguments2 remembers the canonical types it
//! computes, for the scope, file and texts they were computed from: for
//! the passes that match declarations with definitions, which add no type.
class MatchingPass
{
public:
  MatchingPass();
  ~MatchingPass();
  MatchingPass(const MatchingPass &) = delete;
  MatchingPass &operator=(const MatchingPass &) = delete;
};
//! Whether matching the two lists might change their texts (a "void"
//! gained, a name moved into a type), judged from the texts alone and
//! erring towards yes; the canonical types it caches do not count.
bool matchMayEditArguments(const ArgumentList *srcAl, const ArgumentList *dstAl, bool checkCV);
//! Gives the empty list `al` its "void" argument, as matching it against
//! "(void)" does; nothing while the lists are frozen.
void appendVoidArgument(ArgumentList *al);
//! Counts the changes to argument lists other than cached canonical types
//! (a list gaining "void", a name moved or split off its type), so that a
//! memory of which lists read "(void)" can tell it is stale; a change made
//! outside the matching routines is counted with `countArgumentEdit`.
unsigned long argumentEditCount();
void countArgumentEdit();
//! Makes a declaration's and a definition's arguments agree on names,
//! default values and documentation.
void mergeArguments(ArgumentList *srcAl, ArgumentList *dstAl, bool forceNameOverwrite = false);
//! Inheritance steps from `cd` up to `bcd`: 0 for the class itself, 100000
//! when `bcd` is no base, -1 for a recursive hierarchy.
int minClassDistance(const ClassDef *cd, const ClassDef *bcd, int level = 0);

//----------------------------------------------------------------------------
// Scope and template strings that consult the registries

//! A hash of a text extended by one character: every prefix of a name is
//! hashed in one pass over it. `nameHash` hashes a whole text so.
uint64_t extendNameHash(uint64_t h, char c);
uint64_t nameHash(const char *s);
//! The hashes of every namespace and namespace alias name while the model
//! is frozen (null before): a prefix whose hash is not there names neither.
const std::unordered_set<uint64_t> *namespaceNameHashes();

//! Splits a scope name into its namespace part and its class part.
void extractNamespaceName(const QCString &scopeName, QCString &className, QCString &namespaceName,
                          bool allowEmptyClass = false);
//! `fullName` without the template specifiers of its scopes (of its parent
//! scopes only with `parentOnly`) that name no registered class.
QCString stripTemplateSpecifiersFromScope(const QCString &fullName, bool parentOnly = true,
                                          QCString *pLastScopeStripped = 0);
//! `fullName` without the parameter lists of its parent scopes that are
//! Java generic types ("p::J::Builder" for "p::J< T >::Builder"): a Java
//! type has no specialisations, its list is its own.
QCString stripJavaTypeParametersFromScope(const QCString &fullName);
// `scope` with each template specifier that names a partial specialisation
// in the parameter names of one of `tArgLists` (an out-of-class definition
// may name them otherwise than the class does) spelled as that class is
// registered; other specifiers are left as written.
QCString respellSpecialisedScopes(const QCString &scope, const QList<ArgumentList> *tArgLists);
//! Puts `templ` after the scope part of `scope` that is a template class.
QCString insertTemplateSpecifierInScope(const QCString &scope, const QCString &templ);
//! The identifiers of the template arguments in `name` that are no formal
//! argument replaced by the class they name from `context`.
QCString normalizeNonTemplateArgumentsInString(const QCString &name, Definition *context,
                                               const ArgumentList *formalArgs);
//! The position of the first identifier ([a-zA-Z_], then digits too; bytes
//! from 0x80 on are none of these) at or after `from`, its length in `len`;
//! -1 if none.
int findIdentifier(const QCString &s, int from, int *len);
//! `name` with formal template parameters replaced by the actual ones (or
//! the formal defaults).
QCString substituteTemplateArgumentsInString(const QCString &name, ArgumentList *formalArgs, ArgumentList *actualArgs);
//! While it lives, substituting in a string with `formalArgs` remembers
//! which words of each text name a formal, for the next text that is the
//! same: the members of a template are substituted alike for each of its
//! instances. The formals must stay as they are meanwhile.
struct FormalWords;
class TemplateFormalWords
{
public:
  explicit TemplateFormalWords(ArgumentList *formalArgs);
  ~TemplateFormalWords();
  TemplateFormalWords(const TemplateFormalWords &) = delete;
  TemplateFormalWords &operator=(const TemplateFormalWords &) = delete;

private:
  FormalWords *m_words;
  FormalWords *m_outer;
};
//! While it lives, substituting with `formalArgs` and `actualArgs` makes
//! the default value of each formal that the actual list leaves out once:
//! every member of one instance reads the same defaults. Neither list may
//! change meanwhile.
class InstanceDefaults
{
public:
  InstanceDefaults(ArgumentList *formalArgs, ArgumentList *actualArgs);
  ~InstanceDefaults();
  InstanceDefaults(const InstanceDefaults &) = delete;
  InstanceDefaults &operator=(const InstanceDefaults &) = delete;
  struct Made
  {
    ArgumentList *formals;
    ArgumentList *actuals;
    std::vector<std::pair<const Argument *, QCString>> defaults;
  };

private:
  Made m_made;
  Made *m_outer;
};
//! Gives every unnamed "class X" or "typename X" formal argument its name,
//! as substituting in a string does to the formals it passes.
void splitUnnamedFormals(ArgumentList *formalArgs);
//! A new list, owning deep copies of the lists of `srcLists`.
QList<ArgumentList> *copyArgumentLists(const QList<ArgumentList> *srcLists);
//! Replaces a namespace alias among the first `i` characters of `scope`.
void replaceNamespaceAliases(QCString &scope, int i);

//----------------------------------------------------------------------------
// Reference resolution

//! Finds member `memberName` (with argument text `args`, or null) seen from
//! scope `scName`; on success `md` is set and one of `cd`, `nd`, `fd`, `gd`
//! tells its context.
bool getDefs(const QCString &scName, const QCString &memberName, const char *args, MemberDef *&md, ClassDef *&cd,
             FileDef *&fd, NamespaceDef *&nd, GroupDef *&gd, bool forceEmptyScope = false, FileDef *currentFile = 0,
             bool checkCV = false, const char *forceTagFile = 0);
//! Builds, while the model is frozen, the index of the members of `mn` by
//! class that getDefs reads: built before the page workers fork, they find
//! it instead of each building its own.
void prepareClassMemberLookups(MemberName *mn);
//! The file or group member of `mn` that getDefs takes for `args`, or null.
MemberDef *fileOrGroupMember(MemberName *mn, const char *args, FileDef *currentFile, bool checkCV,
                             const char *forceTagFile);
//! Appends the global members of `mn` that qualify to `members`.
void findMembersWithSpecificName(MemberName *mn, const char *args, bool checkStatics, FileDef *currentFile,
                                 bool checkCV, const char *forceTagFile, QList<MemberDef> &members);
//! A linkable class, protocol or namespace `scope` seen from `docScope`.
bool getScopeDefs(const char *docScope, const char *scope, ClassDef *&cd, NamespaceDef *&nd);
//! Resolves reference `name` ("#", "::" or "." separated, arguments
//! optional) seen from `scName`.
bool resolveRef(const char *scName, const char *name, bool inSeeBlock, Definition **resContext, MemberDef **resMember,
                bool lookForSpecialization = true, FileDef *currentFile = 0, bool checkScope = false);
//! The text shown for a link target.
QCString linkToText(SrcLangExt lang, const char *link, bool isFileName);
//! Resolves the target of an explicit link (page, section, anchor, example,
//! group, file, class, namespace, directory or member), with the imports of
//! `currentFile` where given.
bool resolveLink(const char *scName, const char *lr, bool inSeeBlock, Definition **resContext, QCString &resAnchor,
                 FileDef *currentFile = 0);

#endif
