#include "driver/relationpasses.h"

#include "base/debug.h"
#include "config/options.h"
#include "config/message.h"
#include "driver/entrywalk.h"
#include "driver/functionpasses.h"
#include "driver/runstate.h"
#include "driver/scopepasses.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/linkify.h"
#include "model/resolve.h"
#include "model/symutil.h"
#include "util/util.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace
{

// Instances being made inside instances (the recursion of
// findTemplateInstanceRelation through the bases of each fresh instance).
int g_templateInstanceDepth = 0;

// A pass that would read a class record only for its bases skips one that
// an earlier pass found without any.
bool knownWithoutBases(const EntryNav *nav) { return nav->namesBases() == 0; }

const char *protText(Protection p) { return p == Private ? "private" : p == Protected ? "protected" : "public"; }

void resetVisited()
{
  ClassSDict::Iterator cli(*Lumenta::classSDict);
  for (ClassDef *cd; (cd = cli.current()); ++cli) cd->visited = FALSE;
}

// The class name of each class entry (without anonymous namespaces and the
// template specifiers of its scopes), which each pass over the entries asks
// for every entry; kept while the lists it was read against hold.
struct EntryClassName
{
  QCString name;
  bool known = false;
  bool readsClasses = false;
  ScopeListsStamp lists;
  ClassQueries asked;
};
std::unordered_map<const EntryNav *, EntryClassName> g_entryClassNames;

// The class list only grows: a name that asked it holds while the names it
// asked give the same answers.
bool stillHolds(EntryClassName &known, const ScopeListsStamp &lists)
{
  if (!known.known || !known.lists.sameNamespaces(lists)) return false;
  if (!known.readsClasses || known.lists.sameClasses(lists)) return true;
  if (known.lists.classes != lists.classes || known.lists.classCount > lists.classCount ||
      !known.asked.stillAnswered())
    return false;
  known.lists = lists;
  return true;
}

QCString classEntryName(EntryNav *nav)
{
  ScopeListsStamp lists = ScopeListsStamp::current();
  EntryClassName &known = g_entryClassNames[nav];
  if (stillHolds(known, lists)) return known.name;
  QCString outside = stripAnonymousNamespaceScope(nav->name());
  known.readsClasses = stripReadsClasses(outside);
  known.asked.clear();
  if (known.readsClasses)
  {
    ClassQueries::Recording recording(known.asked);
    known.name = stripTemplateSpecifiersFromScope(outside, TRUE);
  }
  else
  {
    known.name = stripTemplateSpecifiersFromScope(outside, TRUE);
  }
  known.lists = lists;
  known.known = true;
  return known.name;
}

template <class Fn>
void forEachClassEntry(Fn fn)
{
  QDictIterator<EntryNav> it(g_classEntries);
  for (EntryNav *nav; (nav = it.current()); ++it) fn(nav);
}

void link(ClassDef *user, ClassDef *used, const QCString &accessName, Protection prot)
{
  user->addUsedClass(used, accessName, prot);
  used->addUsedByClass(user, accessName, prot);
}

ClassDef *newHiddenClass(const QCString &name, ClassDef *like, bool isArtificial)
{
  ClassDef *cd = new ClassDef(like->getDefFileName(), like->getDefLine(), like->getDefColumn(), name, ClassDef::Class);
  cd->setUsedOnly(TRUE);
  cd->setLanguage(like->getLanguage());
  Lumenta::hiddenClasses->append(name, cd);
  if (isArtificial) cd->setArtificial(TRUE);
  return cd;
}

bool isTemplateParameterOf(ClassDef *cd, const QCString &name)
{
  ArgumentList *al = cd->templateArguments();
  if (al == 0) return FALSE;
  ArgumentListIterator ali(*al);
  for (Argument *a; (a = ali.current()); ++ali)
  {
    if (a->name == name) return TRUE;
  }
  return FALSE;
}

// One class name of a member's type; true when it named a class.
bool addUsedClassName(EntryNav *rootNav, Definition *context, ClassDef *masterCd, ClassDef *instanceCd, MemberDef *md,
                      QCString usedClassName, const QCString &templSpec, bool isArtificial, QDict<int> *templateNames)
{
  ClassDef *resolved = getResolvedClass(masterCd, masterCd->getFileDef(), usedClassName, 0, 0, FALSE, TRUE);
  if (resolved) usedClassName = resolved->name();
  int sp = usedClassName.find('<');
  if (sp == -1) sp = 0;
  int si = usedClassName.findRev("::", sp == 0 ? -1 : sp);
  if (si != -1) replaceNamespaceAliases(usedClassName, si);
  QCString usedName = removeRedundantWhiteSpace(usedClassName + templSpec);
  QDict<int> *names =
      templateNames ? templateNames : getTemplateArgumentsInName(masterCd->templateArguments(), usedName);
  BaseInfo bi(usedName, Public, Normal);
  findClassRelation(rootNav, context, instanceCd, &bi, names, TemplateInstances, isArtificial);
  if (names != templateNames) delete names;
  if (isTemplateParameterOf(masterCd, usedName))
  {
    Debug::print(Debug::Classes, 0, "    New used class `%s'\n", usedName.data());
    ClassDef *usedCd = Lumenta::hiddenClasses->find(usedName);
    if (usedCd == 0)
    {
      usedCd = newHiddenClass(usedName, masterCd, FALSE);
      usedCd->makeTemplateArgument();
    }
    if (isArtificial) usedCd->setArtificial(TRUE);
    Debug::print(Debug::Classes, 0, "      Adding used class `%s' (1)\n", usedCd->name().data());
    link(instanceCd, usedCd, md->name(), md->protection());
    return TRUE;
  }
  ClassDef *usedCd = findClassWithinClassContext(context, masterCd, usedName);
  if (usedCd == 0) return FALSE;
  Debug::print(Debug::Classes, 0, "    Adding used class `%s' (2)\n", usedCd->name().data());
  link(instanceCd, usedCd, md->name(), md->protection());
  return TRUE;
}

void addUsedClassesOfMember(EntryNav *rootNav, Definition *context, ClassDef *masterCd, ClassDef *instanceCd,
                            MemberDef *md, bool isArtificial, ArgumentList *actualArgs, QDict<int> *templateNames)
{
  ArgumentList *formalArgs = masterCd->templateArguments();
  QCString type = normalizeNonTemplateArgumentsInString(md->typeString(), masterCd, formalArgs);
  QCString typedefValue = resolveTypeDef(masterCd, type);
  if (!typedefValue.isEmpty()) type = typedefValue;
  if (actualArgs) type = substituteTemplateArgumentsInString(type, formalArgs, actualArgs);
  bool found = FALSE;
  int pos = 0;
  QCString usedClassName, templSpec;
  while (!found && extractClassNameFromType(type, pos, usedClassName, templSpec, rootNav->lang()) != -1)
    found = addUsedClassName(rootNav, context, masterCd, instanceCd, md, usedClassName, templSpec, isArtificial,
                             templateNames);
  if (found || type.isEmpty()) return;
  ClassDef *usedCd = Lumenta::hiddenClasses->find(type);
  if (usedCd == 0 && !options().HIDE_UNDOC_RELATIONS)
  {
    if (type.right(2) == "(*" || type.right(2) == "(^") type += md->argsString();
    Debug::print(Debug::Classes, 0, "  New undocumented used class `%s'\n", type.data());
    usedCd = newHiddenClass(type, masterCd, FALSE);
  }
  if (usedCd == 0) return;
  if (isArtificial) usedCd->setArtificial(TRUE);
  Debug::print(Debug::Classes, 0, "    Adding used class `%s' (3)\n", usedCd->name().data());
  link(instanceCd, usedCd, md->name(), md->protection());
}

// A C# class may derive from its generic namesake ("class Opts : Opts<object>"):
// the number of type arguments tells the two apart.
ClassDef *genericNamesake(EntryNav *rootNav, const ClassDef *cd, const QCString &baseClassName)
{
  if (rootNav->lang() != SrcLangExt_CSharp || baseClassName.find('<') == -1 || Lumenta::genericsDict == 0) return 0;
  ClassDef *generic = Lumenta::genericsDict->find(baseClassName);
  return generic != cd ? generic : 0;
}

// A base written "A" in class N::A names the class itself.
bool skipsRecursion(EntryNav *rootNav, const ClassDef *cd, const QCString &baseClassName, bool explicitGlobalScope)
{
  if (explicitGlobalScope || !isRecursiveBaseClass(rootNav->name(), baseClassName)) return FALSE;
  if (genericNamesake(rootNav, cd, baseClassName)) return FALSE;
  int sec = rootNav->section();
  bool idlMember =
      (sec == Entry::EXPORTED_INTERFACE_SEC || sec == Entry::INCLUDED_SERVICE_SEC) && rootNav->lang() == SrcLangExt_IDL;
  return !idlMember;
}

// The name of every class that is no instance, cut before each '<' in it:
// a template's name followed by '<' begins one of those names exactly when
// it is one of the cuts. The class list only grows while the relations are
// computed (an instance is its template's from the start), so the classes
// appended since the last use are added to the cuts.
struct SpecializationCuts
{
  const ClassSDict *dict = 0;
  int seen = 0;
  std::unordered_set<std::string> cuts;
};
SpecializationCuts g_specializationCuts;

const std::unordered_set<std::string> &specializationCuts()
{
  SpecializationCuts &sc = g_specializationCuts;
  const ClassSDict *dict = Lumenta::classSDict;
  if (sc.dict != dict || dict->count() < sc.seen) sc = SpecializationCuts{dict, 0, {}};
  for (; sc.seen < dict->count(); sc.seen++)
  {
    const ClassDef *scd = dict->at((uint)sc.seen);
    if (scd->templateMaster()) continue;
    const QCString &name = scd->name();
    for (int i = name.find('<'); i != -1; i = name.find('<', i + 1)) sc.cuts.emplace(name.data(), (size_t)i);
  }
  return sc.cuts;
}

// A base naming another instance of the class's own template, as in
// "template<unsigned N> struct tag : tag<N-1>", is a recursion that an
// explicit or partial specialisation of the template ends: no cycle.
bool recursionEndsInSpecialization(const ClassDef *cd, const QCString &baseClassName)
{
  if (baseClassName.find('<') == -1 || Lumenta::classSDict == 0) return FALSE;
  const ClassDef *templ = cd->templateMaster() ? cd->templateMaster() : cd; // an instance's bases are its template's
  const QCString &name = templ->name();
  std::string key = name.isEmpty() ? std::string() : std::string(name.data(), name.length());
  return specializationCuts().count(key) > 0;
}

// An instance is made for a name with template arguments, written in it or
// in its scope: the arguments a lookup gives of a name without them come
// from a typedef, whose instance is not made. (A namespace alias could
// make the lookups below mix the arguments of one answer with the typedef
// of another.) The search is traced in full when asked.
bool cannotNameInstance(const QCString &name, const QCString &scopeName)
{
  return name.find('<') == -1 && scopeName.find('<') == -1 && Lumenta::namespaceAliasDict.count() == 0 &&
         !Debug::isFlagSet(Debug::Classes);
}

bool sipSupport() { return options().SIP_SUPPORT; }

void linkBase(Entry *root, ClassDef *cd, ClassDef *baseClass, BaseInfo *bi, const QCString &biName, bool viaTypedef,
              const QCString &templSpec)
{
  QCString usedName = viaTypedef || cd->isCSharp() ? biName : QCString();
  Protection prot = sipSupport() ? Public : bi->prot;
  if (cd->isSubClass(baseClass))
  {
    warn(root->fileName, root->startLine,
         "Detected potential recursive class relation between class %s and base class %s!", cd->name().data(),
         baseClass->name().data());
    return;
  }
  cd->insertBaseClass(baseClass, usedName, prot, bi->virt, templSpec);
  baseClass->insertSubClass(cd, prot, bi->virt, templSpec);
  // A base with template arguments is an instance, which has no page: the
  // template's page lists the class as derived, as for a base without them
  // (an instance deriving from one is its own template's relation, and a
  // template deriving from its own instance is a recursion, no relation).
  ClassDef *templ = baseClass->templateMaster();
  if (templ && templ != cd && cd->templateMaster() == 0 && !cd->isSubClass(templ))
    templ->insertSubClass(cd, prot, bi->virt, templSpec);
}

ClassDef *undocumentedBase(EntryNav *rootNav, Entry *root, const QCString &baseClassName, bool isATemplateArgument,
                           bool isArtificial)
{
  ClassSDict *dict = isATemplateArgument ? Lumenta::hiddenClasses : Lumenta::classSDict;
  ClassDef *baseClass = dict->find(baseClassName);
  if (baseClass) return baseClass;
  baseClass = new ClassDef(root->fileName, root->startLine, root->startColumn, baseClassName, ClassDef::Class);
  dict->append(baseClassName, baseClass);
  if (isArtificial) baseClass->setArtificial(TRUE);
  baseClass->setLanguage(root->lang);
  if (!isATemplateArgument && baseClassName.find("::") != -1)
  {
    Definition *sd = findScopeFromQualifiedName(Lumenta::globalScope, baseClassName, rootNav->fileDef());
    if (sd == 0 || sd == Lumenta::globalScope) baseClass->setArtificial(TRUE);
  }
  return baseClass;
}

void linkUndocumentedBase(EntryNav *rootNav, Entry *root, ClassDef *cd, BaseInfo *bi, QCString biName,
                          const QCString &baseClassName, const QCString &templSpec, bool isATemplateArgument,
                          bool isArtificial)
{
  Debug::print(Debug::Classes, 0,
               "    New undocumented base class `%s' baseClassName=%s templSpec=%s isArtificial=%d\n", biName.data(),
               baseClassName.data(), templSpec.data(), isArtificial);
  ClassDef *baseClass = undocumentedBase(rootNav, root, baseClassName, isATemplateArgument, isArtificial);
  if (biName.right(2) == "-p") biName = "<" + biName.left(biName.length() - 2) + ">";
  cd->insertBaseClass(baseClass, biName, bi->prot, bi->virt, templSpec);
  baseClass->insertSubClass(cd, bi->prot, bi->virt, templSpec);
  baseClass->insertUsedFile(root->fileName);
  baseClass->setOuterScope(Lumenta::globalScope);
  if (baseClassName.right(2) == "-p") baseClass->setCompoundType(ClassDef::Protocol);
}

} // namespace

void noteClassEntryBases(EntryNav *nav, const Entry *root)
{
  nav->noteNamesBases(root->extends && !root->extends->isEmpty());
}

bool isClassSection(EntryNav *rootNav)
{
  if (rootNav->name().isEmpty()) return FALSE;
  if (rootNav->section() & Entry::COMPOUND_MASK) return TRUE;
  if (!(rootNav->section() & Entry::COMPOUNDDOC_MASK)) return FALSE;
  if (rootNav->namesBases() != -1) return rootNav->namesBases() == 1;
  // Only a record with bases is read again by the class passes: one without
  // is not kept loaded for them.
  bool wasLoaded = rootNav->entry() != 0;
  if (!wasLoaded) loadEntryOrExit(rootNav);
  const Entry *root = rootNav->entry();
  bool hasBases = root->extends && root->extends->count() > 0;
  if (wasLoaded) return hasBases;
  KeptEntries *kept = KeptEntries::current();
  if (hasBases && kept)
    kept->keep(rootNav);
  else
    rootNav->releaseEntry();
  return hasBases;
}

void findClassEntries(EntryNav *rootNav)
{
  g_entryClassNames.clear();
  walkEntries(rootNav, [](EntryNav *nav) {
    if (isClassSection(nav)) g_classEntries.insert(nav->name(), nav);
  });
}

void findInheritedTemplateInstances()
{
  LookupNameMemory names;
  resetVisited();
  forEachClassEntry([](EntryNav *nav) {
    QCString name = classEntryName(nav);
    Debug::print(Debug::Classes, 0, "  Inheritance: Class %s : \n", name.data());
    ClassDef *cd = getClass(name);
    if (cd == 0) return;
    if (knownWithoutBases(nav))
    {
      cd->visited = TRUE; // as the search for its bases marks it
      return;
    }
    withEntry(nav, [&](EntryNav *n, Entry *) { findBaseClassesForClass(n, cd, cd, cd, TemplateInstances, FALSE); });
  });
}

namespace
{
// Whether any member's type can name a class the class uses.
bool hasTypedMember(ClassDef *cd)
{
  MemberNameInfoSDict *dict = cd->memberNameInfoSDict();
  if (dict == 0) return false;
  MemberNameInfoSDict::Iterator mnii(*dict);
  for (MemberNameInfo *mni; (mni = mnii.current()); ++mnii)
  {
    MemberNameInfoIterator mii(*mni);
    for (MemberInfo *mi; (mi = mii.current()); ++mii)
    {
      if (mi->memberDef->isVariable() || mi->memberDef->isObjCProperty()) return true;
    }
  }
  return false;
}
} // namespace

void findUsedTemplateInstances()
{
  LookupNameMemory names;
  resetVisited();
  forEachClassEntry([](EntryNav *nav) {
    QCString name = classEntryName(nav);
    Debug::print(Debug::Classes, 0, "  Usage: Class %s : \n", name.data());
    ClassDef *cd = getClass(name);
    if (cd == 0) return;
    // Nothing to find: the entry is not read back for it.
    if (!hasTypedMember(cd))
    {
      cd->visited = TRUE;
      return;
    }
    withEntry(nav, [&](EntryNav *n, Entry *) { findUsedClassesForClass(n, cd, cd, cd, TRUE); });
  });
}

namespace
{
bool namedBefore(const QList<BaseInfo> &bases, const BaseInfo *base)
{
  QListIterator<BaseInfo> it(bases);
  for (const BaseInfo *bi; (bi = it.current()) && bi != base; ++it)
  {
    if (bi->name == base->name) return true;
  }
  return false;
}
} // namespace

void findBaseClassesForClass(EntryNav *rootNav, Definition *context, ClassDef *masterCd, ClassDef *instanceCd,
                             FindBaseClassRelation_Mode mode, bool isArtificial, ArgumentList *actualArgs,
                             QDict<int> *templateNames)
{
  Entry *root = rootNav->entry();
  masterCd->visited = TRUE;
  noteClassEntryBases(rootNav, root);
  ArgumentList *formalArgs = masterCd->templateArguments();
  if (root->extends == 0) return;
  QListIterator<BaseInfo> bii(*root->extends);
  for (BaseInfo *bi; (bi = bii.current()); ++bii)
  {
    // A base named both in the code and in the comment (JSDoc's @extends)
    // is one relation.
    if (namedBefore(*root->extends, bi)) continue;
    QDict<int> *names = templateNames ? templateNames : getTemplateArgumentsInName(formalArgs, bi->name);
    BaseInfo tbi(bi->name, bi->prot, bi->virt);
    if (actualArgs) tbi.name = substituteTemplateArgumentsInString(bi->name, formalArgs, actualArgs);
    if (mode == DocumentedOnly)
    {
      if (!findClassRelation(rootNav, context, instanceCd, &tbi, names, DocumentedOnly, isArtificial))
        findClassRelation(rootNav, context, instanceCd, &tbi, names, Undocumented,
                          options().HIDE_UNDOC_RELATIONS ? TRUE : isArtificial);
    }
    else if (mode == TemplateInstances)
    {
      findClassRelation(rootNav, context, instanceCd, &tbi, names, TemplateInstances, isArtificial);
    }
    if (names != templateNames) delete names;
  }
}

void findUsedClassesForClass(EntryNav *rootNav, Definition *context, ClassDef *masterCd, ClassDef *instanceCd,
                             bool isArtificial, ArgumentList *actualArgs, QDict<int> *templateNames)
{
  masterCd->visited = TRUE;
  MemberNameInfoSDict *dict = masterCd->memberNameInfoSDict();
  if (dict == 0) return;
  MemberNameInfoSDict::Iterator mnii(*dict);
  for (MemberNameInfo *mni; (mni = mnii.current()); ++mnii)
  {
    MemberNameInfoIterator mii(*mni);
    for (MemberInfo *mi; (mi = mii.current()); ++mii)
    {
      MemberDef *md = mi->memberDef;
      if (md->isVariable() || md->isObjCProperty())
        addUsedClassesOfMember(rootNav, context, masterCd, instanceCd, md, isArtificial, actualArgs, templateNames);
    }
  }
}

bool findClassRelation(EntryNav *rootNav, Definition *context, ClassDef *cd, BaseInfo *bi, QDict<int> *templateNames,
                       FindBaseClassRelation_Mode mode, bool isArtificial)
{
  Entry *root = rootNav->entry();
  QCString biName = bi->name;
  bool explicitGlobalScope = FALSE;
  if (biName.left(2) == "::")
  {
    biName = biName.mid(2);
    explicitGlobalScope = TRUE;
  }
  QCString scopeName = rootNav->parent() ? rootNav->parent()->name() : QCString();
  if (mode == TemplateInstances && cannotNameInstance(biName, explicitGlobalScope ? QCString() : scopeName))
    return FALSE;
  int scopeOffset = explicitGlobalScope ? 0 : (int)scopeName.length();
  bool mayBeUnlinkable = mode == Undocumented;
  bool recursionTold = FALSE; // one warning for the base, whatever scope prefix names it
  for (;;)
  {
    QCString baseClassName = scopeOffset > 0 ? scopeName.left(scopeOffset) + "::" + biName : biName;
    Definition *scope = explicitGlobalScope ? (Definition *)Lumenta::globalScope : context;
    MemberDef *baseClassTypeDef = 0;
    QCString templSpec;
    ClassDef *baseClass =
        getResolvedClass(scope, cd->getFileDef(), baseClassName, &baseClassTypeDef, &templSpec, mayBeUnlinkable, TRUE);
    if (skipsRecursion(rootNav, cd, baseClassName, explicitGlobalScope))
    {
      if (mode != TemplateInstances && !recursionTold && !recursionEndsInSpecialization(cd, baseClassName))
        warn(root->fileName, root->startLine,
             "Detected potential recursive class relation between class %s and base class %s!\n", root->name.data(),
             baseClassName.data());
      recursionTold = TRUE;
    }
    else
    {
      Debug::print(Debug::Classes, 0, "    class relation %s inherited/used by %s found (%s and %s) templSpec='%s'\n",
                   baseClassName.data(), root->name.data(), protText(bi->prot),
                   bi->virt == Normal ? "normal" : "virtual", templSpec.data());
      int i = baseClassName.find('<');
      int si = baseClassName.findRev("::", i == -1 ? -1 : i);
      if (si == -1) si = 0;
      // Whether the name, the class and its typedef are still what a lookup
      // above gave for that name: asking the same again gives the same. (The
      // arguments it gives are taken only with a class that one did not find.)
      bool asLastAsked = true;
      if (i != -1 && root->lang == SrcLangExt_CSharp && (baseClass == 0 || baseClass == cd))
      {
        baseClass = genericNamesake(rootNav, cd, baseClassName);
        asLastAsked = false;
      }
      else if (baseClass == 0 && i != -1)
      {
        int e = findEndOfTemplate(baseClassName, i + 1);
        if (e != -1)
        {
          templSpec = removeRedundantWhiteSpace(baseClassName.mid(i, e - i));
          baseClassName = baseClassName.left(i) + baseClassName.right(baseClassName.length() - e);
          baseClass =
              getResolvedClass(scope, cd->getFileDef(), baseClassName, &baseClassTypeDef, 0, mayBeUnlinkable, TRUE);
        }
      }
      else if (baseClass && !templSpec.isEmpty())
      {
        ClassDef *instance = getClass(baseClass->name() + templSpec); // made earlier
        if (instance)
        {
          baseClass = instance;
          templSpec.resize(0);
          asLastAsked = false;
        }
      }
      bool found = baseClass != 0 && (baseClass != cd || mode == TemplateInstances);
      if (!found)
      {
        // Without namespace aliases to replace, the name is the one just
        // asked, and so is the answer.
        bool renamed = si > 0 && Lumenta::namespaceAliasDict.count() > 0;
        if (asLastAsked && !renamed)
        {
          found = baseClass != 0 && baseClass != cd;
        }
        else
        {
          QCString tmpTemplSpec;
          replaceNamespaceAliases(baseClassName, si);
          baseClass = getResolvedClass(scope, cd->getFileDef(), baseClassName, &baseClassTypeDef, &tmpTemplSpec,
                                       mayBeUnlinkable, TRUE);
          found = baseClass != 0 && baseClass != cd;
          if (found) templSpec = tmpTemplSpec;
        }
      }
      if (!found)
      {
        baseClass = findClassWithinClassContext(context, cd, baseClassName);
        found = baseClass != 0 && baseClass != cd;
      }
      if (!found)
      {
        QCString *aliasName = Lumenta::namespaceAliasDict.find(baseClassName);
        baseClass = aliasName ? getClass(*aliasName) : 0;
        found = baseClass != 0 && baseClass != cd;
      }
      // A base named without the protocol suffix is a class: the Objective-C
      // protocol of that name, which the lookups offer when no class has it,
      // is not it ("@interface Shape : NSObject <Drawable>" with only the
      // protocol NSObject known).
      if (found && baseClassName.right(2) != "-p" && baseClass->name().right(2) == "-p") found = FALSE;
      bool isATemplateArgument = templateNames != 0 && templateNames->find(biName) != 0;
      if (found)
      {
        Debug::print(Debug::Classes, 0, "    Documented base class `%s' templSpec=%s\n", biName.data(),
                     templSpec.data());
        if (mode == TemplateInstances)
        {
          if (!templSpec.isEmpty() && baseClassTypeDef == 0)
            findTemplateInstanceRelation(root, context, baseClass, templSpec, templateNames, isArtificial);
        }
        else
        {
          linkBase(root, cd, baseClass, bi, biName, baseClassTypeDef != 0, templSpec);
        }
        return TRUE;
      }
      if (mode == Undocumented && (scopeOffset == 0 || isATemplateArgument))
      {
        linkUndocumentedBase(rootNav, root, cd, bi, biName, baseClassName, templSpec, isATemplateArgument,
                             isArtificial);
        return TRUE;
      }
      Debug::print(Debug::Classes, 0, "    Base class `%s' not found\n", biName.data());
    }
    if (scopeOffset == 0) return FALSE;
    scopeOffset = scopeName.findRev("::", scopeOffset - 1);
    if (scopeOffset == -1) scopeOffset = 0;
  }
}

bool findTemplateInstanceRelation(Entry *root, Definition *context, ClassDef *templateClass, const QCString &templSpec,
                                  QDict<int> *templateNames, bool isArtificial)
{
  Debug::print(Debug::Classes, 0, "    derived from template %s with parameters %s\n", templateClass->name().data(),
               templSpec.data());
  if (templSpec == tempArgListToString(templateClass->templateArguments())) return TRUE;
  // A Java or C# generic class carries its parameter list in its name: a use
  // with other arguments names the class itself, not an instance (whose
  // name would repeat the list, "Iter< E >< K >").
  if (templateClass->name().right(1) == ">") return TRUE;
  if (g_templateInstanceDepth >= k_maxTemplateInstanceDepth)
  {
    warn(root->fileName, root->startLine,
         "Template instances of %s nest more than %d levels deep; instance %s%s and those below it are not made.",
         templateClass->name().data(), k_maxTemplateInstanceDepth, templateClass->name().data(), templSpec.data());
    return TRUE;
  }
  bool freshInstance = FALSE;
  ClassDef *instance = templateClass->insertTemplateInstance(root->fileName, root->startLine, root->startColumn,
                                                             templSpec, freshInstance);
  if (isArtificial) instance->setArtificial(TRUE);
  instance->setLanguage(root->lang);
  if (!freshInstance)
  {
    Debug::print(Debug::Classes, 0, "      instance already exists!\n");
    return TRUE;
  }
  Debug::print(Debug::Classes, 0, "      found fresh instance '%s'!\n", instance->name().data());
  Lumenta::classSDict->append(instance->name(), instance);
  instance->setTemplateBaseClassNames(templateNames);
  EntryNav *templateRootNav = g_classEntries.find(templateClass->name());
  if (templateRootNav == 0)
  {
    Debug::print(Debug::Classes, 0, "        no template root entry found!\n");
    return TRUE;
  }
  KeptEntries *kept = KeptEntries::current();
  if (kept) kept->load(templateRootNav);
  bool unloadNeeded = templateRootNav->entry() == 0;
  if (unloadNeeded) loadEntryOrExit(templateRootNav);
  Debug::print(Debug::Classes, 0, "        template root found %s templSpec=%s!\n", templateRootNav->name().data(),
               templSpec.data());
  ArgumentList templArgs;
  stringToArgumentList(templSpec, &templArgs);
  g_templateInstanceDepth++;
  findBaseClassesForClass(templateRootNav, context, templateClass, instance, TemplateInstances, isArtificial,
                          &templArgs, templateNames);
  findUsedClassesForClass(templateRootNav, context, templateClass, instance, isArtificial, &templArgs, templateNames);
  g_templateInstanceDepth--;
  if (unloadNeeded) templateRootNav->releaseEntry();
  return TRUE;
}

void computeTemplateClassRelations()
{
  LookupNameMemory names;
  bool trace = Debug::isFlagSet(Debug::Classes);
  forEachClassEntry([trace](EntryNav *nav) {
    // Only the bases of a template are related for its instances.
    if (!trace && knownWithoutBases(nav)) return;
    withEntry(nav, [](EntryNav *n, Entry *root) {
      // the record read back is named as its node, whose class name the
      // other passes over the entries kept
      QCString name = root->name == n->name()
                          ? classEntryName(n)
                          : stripTemplateSpecifiersFromScope(stripAnonymousNamespaceScope(root->name));
      ClassDef *cd = getClass(name);
      QDict<ClassDef> *instances = cd ? cd->getTemplateInstances() : 0;
      if (instances == 0) return;
      Debug::print(Debug::Classes, 0, "  Template class %s : \n", cd->name().data());
      QDictIterator<ClassDef> tdi(*instances);
      for (ClassDef *tcd; (tcd = tdi.current()); ++tdi)
      {
        Debug::print(Debug::Classes, 0, "    Template instance %s : \n", tcd->name().data());
        ArgumentList templArgs;
        stringToArgumentList(tdi.currentKey(), &templArgs);
        ArgumentList *tl = cd->templateArguments();
        if (root->extends == 0 || tl == 0) continue;
        QListIterator<BaseInfo> bii(*root->extends);
        for (BaseInfo *bi; (bi = bii.current()); ++bii)
        {
          QDict<int> *baseClassNames = tcd->getTemplateBaseClassNames();
          QDict<int> *templateNames = getTemplateArgumentsInName(tl, bi->name);
          QDict<int> actualTemplateNames(17);
          actualTemplateNames.setAutoDelete(TRUE);
          QDictIterator<int> qdi(*templateNames);
          for (; qdi.current(); ++qdi)
          {
            int templIndex = *qdi.current();
            Argument *actArg = templIndex < (int)templArgs.count() ? templArgs.at(templIndex) : 0;
            if (actArg && baseClassNames && baseClassNames->find(actArg->type) &&
                actualTemplateNames.find(actArg->type) == 0)
              actualTemplateNames.insert(actArg->type, new int(templIndex));
          }
          delete templateNames;
          BaseInfo tbi(substituteTemplateArgumentsInString(bi->name, tl, &templArgs), bi->prot, bi->virt);
          if (!findClassRelation(n, cd, tcd, &tbi, &actualTemplateNames, DocumentedOnly, FALSE))
            findClassRelation(n, cd, tcd, &tbi, &actualTemplateNames, Undocumented, TRUE);
        }
      }
    });
  });
}

namespace
{
bool mayBeWarnedUndocumented(ClassDef *cd, const QCString &bName)
{
  return !cd->hasDocumentation() && !cd->isReference() && cd->memberNameInfoSDict() != 0 &&
         cd->memberNameInfoSDict()->count() != 0 && bName.right(2) != "::";
}

// The relations of one class entry; a Java class's outer classes come
// first, since its bases may name the nested types they inherit.
void relateClassEntry(EntryNav *nav, std::unordered_set<EntryNav *> &done)
{
  if (!done.insert(nav).second) return;
  QCString bName = classEntryName(nav);
  ClassDef *cd = getClass(bName);
  Definition *outer = cd ? cd->getOuterScope() : 0;
  if (cd && cd->getLanguage() == SrcLangExt_Java && outer && outer->definitionType() == Definition::TypeClass)
  {
    if (EntryNav *outerNav = g_classEntries.find(outer->name())) relateClassEntry(outerNav, done);
  }
  // The record is read for the class's bases and for the warning about an
  // undocumented class; when neither can come of it, it is not read.
  if (cd == 0 || (knownWithoutBases(nav) && !mayBeWarnedUndocumented(cd, bName)))
  {
    Debug::print(Debug::Classes, 0, "  Relations: Class %s : \n", bName.data());
    if (cd) cd->visited = TRUE; // as the search for its bases marks it
    return;
  }
  withEntry(nav, [cd, &bName](EntryNav *n, Entry *root) {
    Debug::print(Debug::Classes, 0, "  Relations: Class %s : \n", bName.data());
    findBaseClassesForClass(n, cd, cd, cd, DocumentedOnly, FALSE);
    if (!mayBeWarnedUndocumented(cd, bName)) return;
    if (!root->name.isEmpty() && !hasAnonymousScope(root->name) &&
        (guessSection(root->fileName) == Entry::HEADER_SEC || options().EXTRACT_LOCAL_CLASSES) &&
        protectionLevelVisible(root->protection) && !options().HIDE_UNDOC_CLASSES)
      warn_undoc(root->fileName, root->startLine, "Compound %s is not documented.", root->name.data());
  });
}
} // namespace

void computeClassRelations()
{
  LookupNameMemory names;
  resetVisited();
  std::unordered_set<EntryNav *> done;
  forEachClassEntry([&done](EntryNav *nav) { relateClassEntry(nav, done); });
  g_entryClassNames.clear(); // the last pass over the class entries
}

bool isRecursiveBaseClass(const QCString &scope, const QCString &name)
{
  QCString n = name;
  int index = n.find('<');
  if (index != -1) n = n.left(index);
  return rightScopeMatch(scope, n);
}

int findEndOfTemplate(const QCString &s, int startPos)
{
  int l = (int)s.length();
  int count = 1, round = 0;
  bool insideString = FALSE, insideChar = FALSE;
  char pc = 0;
  for (int i = startPos; i < l; i++)
  {
    char c = s.at(i);
    if (!insideString && !insideChar)
    {
      if (c == '<' || c == '>')
      {
        if (i + 1 < l && (s.at(i + 1) == c || s.at(i + 1) == '='))
        {
          i++; // a shift or a comparison: "<=" and ">=" are one token
        }
        else if (round == 0)
        {
          count += c == '<' ? 1 : -1;
          if (count == 0) return i + 1;
        }
      }
      else if (c == '(')
      {
        round++;
      }
      else if (c == ')')
      {
        round--;
      }
    }
    if (c == '"' && !insideChar)
      insideString = insideString ? pc == '\\' : TRUE;
    else if (c == '\'' && !insideString)
      insideChar = insideChar ? pc == '\\' : TRUE;
    pc = c;
  }
  return -1;
}

void resetRelationPassState()
{
  g_templateInstanceDepth = 0;
  g_entryClassNames.clear();
  g_specializationCuts = SpecializationCuts();
}
