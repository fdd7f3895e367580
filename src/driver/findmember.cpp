#include "driver/findmember.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/debug.h"
#include "base/substitute.h"
#include "config/options.h"
#include "config/message.h"
#include "frontend/declinfo.h"
#include "driver/entrywalk.h"
#include "driver/memberfiling.h"
#include "driver/overloadindex.h"
#include "driver/functionpasses.h"
#include "driver/globalmember.h"
#include "driver/memberdocs.h"
#include "driver/parsephase.h"
#include "driver/runstate.h"
#include "driver/scopepasses.h"
#include "driver/variablepasses.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/linkify.h"
#include "model/resolve.h"
#include "model/symutil.h"
#include "util/util.h"

namespace
{

// The declaration of one entry, split and resolved.
struct Decl
{
  QCString funcDecl, scopeName, className, namespaceName, funcType, funcName, funcArgs, funcTempList, exceptions,
      funcSpec, tempScopeName;
  bool isRelated = FALSE, isMemberOf = FALSE, isFriend = FALSE, overloaded = FALSE, isFunc = FALSE;
};

bool strictProtoMatching() { return options().STRICT_PROTO_MATCHING; }

bool stripPrefix(QCString &s, const char *prefix)
{
  if (!startsWith(s, prefix)) return FALSE;
  s = s.mid(qstrlen(prefix));
  return TRUE;
}

void normaliseDeclaration(Entry *root, Decl &d)
{
  QCString &decl = d.funcDecl;
  for (bool stripped = TRUE; stripped;)
  {
    stripped = FALSE;
    if (stripPrefix(decl, "friend ")) stripped = d.isFriend = TRUE;
    if (stripPrefix(decl, "inline ")) stripped = TRUE, root->spec |= Entry::Inline;
    if (stripPrefix(decl, "explicit ")) stripped = TRUE, root->spec |= Entry::Explicit;
    if (stripPrefix(decl, "mutable ")) stripped = TRUE, root->spec |= Entry::Mutable;
    if (stripPrefix(decl, "virtual ")) stripped = TRUE;
  }
  for (int sep; (sep = decl.find(';')) != -1;)
    decl = (decl.left(sep) + decl.right(decl.length() - sep - 1)).stripWhiteSpace();
  if (!decl.isEmpty() && decl.at(0) != ' ') decl.prepend(" ");
  // each blank around a scope or after a tilde dropped; most declarations
  // hold none, and are not copied for it
  const char *const blanks[][2] = {{"~ ", "~"}, {":: ", "::"}, {" ::", "::"}};
  for (const auto &b : blanks)
  {
    if (decl.isEmpty() || decl.find(b[0]) != -1) decl = substitute(decl, b[0], b[1]);
  }
  decl = decl.stripWhiteSpace();
}

void splitDeclaration(Entry *root, Decl &d)
{
  if (d.isFriend && (stripPrefix(d.funcDecl, "class ") || stripPrefix(d.funcDecl, "struct ")))
  {
    d.funcName = d.funcDecl;
    return;
  }
  parseFuncDecl(d.funcDecl, root->lang == SrcLangExt_ObjC, d.scopeName, d.funcType, d.funcName, d.funcArgs,
                d.funcTempList, d.exceptions);
}

// False when the entry lies in an anonymous namespace.
bool resolveScope(EntryNav *nav, Entry *root, Decl &d)
{
  EntryNav *parent = nav->parent();
  if (!root->relates.isEmpty())
  {
    d.isRelated = TRUE;
    d.isMemberOf = root->relatesType == MemberOf;
    if (getClass(root->relates) == 0 && !d.scopeName.isEmpty())
      d.scopeName = mergeScopes(d.scopeName, root->relates);
    else
      d.scopeName = root->relates;
  }
  if (root->relates.isEmpty() && parent &&
      ((parent->section() & Entry::SCOPE_MASK) || parent->section() == Entry::OBJCIMPL_SEC) &&
      !parent->name().isEmpty())
  {
    QCString joined = parent->name() + "::" + d.scopeName;
    if (!d.scopeName.isEmpty() && (getClass(joined) || Lumenta::namespaceSDict->find(joined)))
      d.scopeName = joined;
    else
      d.scopeName = mergeScopes(parent->name(), d.scopeName);
  }
  else if (nav->fileDef() && nav->fileDef()->getUsedNamespaces())
  {
    NamespaceSDict::Iterator nli(*nav->fileDef()->getUsedNamespaces());
    for (NamespaceDef *nd; (nd = nli.current()); ++nli)
    {
      QCString joined = nd->name() + "::" + d.scopeName;
      if (Lumenta::namespaceSDict->find(joined))
      {
        d.scopeName = joined;
        break;
      }
    }
  }
  // A definition of a member of a partial specialisation names the class
  // in its own parameter names; look it up as the class is registered.
  d.scopeName = respellSpecialisedScopes(removeRedundantWhiteSpace(d.scopeName), root->tArgLists);
  d.scopeName = stripTemplateSpecifiersFromScope(d.scopeName, FALSE, &d.funcSpec);
  bool emptyFirstList = root->tArgLists && root->tArgLists->count() > 0 && root->tArgLists->getFirst()->count() == 0;
  if (!emptyFirstList) d.funcSpec.resize(0);
  extractNamespaceName(d.scopeName, d.className, d.namespaceName, TRUE);
  if (hasAnonymousScope(d.namespaceName)) return FALSE;
  if (!d.namespaceName.isEmpty())
  {
    if (d.className.isEmpty())
      d.scopeName = d.namespaceName;
    else if (!root->relates.isEmpty() || getClass(d.className) == 0)
      d.scopeName = d.namespaceName + "::" + d.className;
    else
      d.scopeName = d.className;
  }
  else
  {
    d.scopeName = d.className;
  }
  d.tempScopeName = d.scopeName;
  ClassDef *cd = getClass(d.scopeName);
  // The class's own list is the outermost; the cursor of the lists was
  // left on the last one when they were read.
  if (cd && root->tArgLists) root->tArgLists->first();
  if (cd)
    d.tempScopeName =
        d.funcSpec.isEmpty() ? cd->qualifiedNameWithTemplateParameters(root->tArgLists) : d.scopeName + d.funcSpec;
  return TRUE;
}

void rebuildDeclaration(Decl &d)
{
  QCString tail = d.isFunc ? d.funcTempList : d.funcArgs;
  QCString typePart = d.funcType.isEmpty() ? QCString() : d.funcType + " ";
  if (!d.scopeName.isEmpty() && !d.isRelated && !d.isFriend && !options().HIDE_SCOPE_NAMES)
    d.funcDecl = typePart + d.tempScopeName + "::" + d.funcName + tail;
  else
    d.funcDecl = typePart + d.funcName + tail;
}

QCString declWithArgs(Entry *root, const Decl &d)
{
  QCString s = d.funcDecl;
  if (d.isFunc) s += argListToString(root->argList, TRUE, TRUE);
  return s;
}

MemberType kindByMethodType(Entry *root)
{
  switch (root->mtype)
  {
    case Signal: return MemberType_Signal;
    case Slot: return MemberType_Slot;
    case DCOP: return MemberType_DCOP;
    default: return MemberType_Function;
  }
}

// The parts every created member shares; the caller adds the variant's.
MemberDef *createMember(EntryNav *nav, Entry *root, const Decl &d, ClassDef *cd, Protection prot, bool stat,
                        Relationship rel, MemberType mtype, const ArgumentList *tArgList, const ArgumentList *al,
                        const QCString &nameKey)
{
  MemberDef *md = new MemberDef(root->fileName, root->startLine, root->startColumn, d.funcType, d.funcName, d.funcArgs,
                                d.exceptions, prot, root->virt, stat, rel, mtype, tArgList, al);
  md->setTagInfo(nav->tagInfo());
  md->setLanguage(root->lang);
  md->setId(root->id);
  md->setMemberClass(cd);
  md->setDefinition(d.funcDecl);
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->setDocsForDefinition(!root->proto);
  md->setPrototype(root->proto);
  md->addSectionsToDefinition(root->anchors);
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setBodyDef(entryBodyFile(nav, root));
  md->setMemberSpecifiers(root->spec);
  md->setMemberGroupId(root->mGrpId);
  appendToMemberName(Lumenta::memberNameSDict, nameKey, md);
  cd->insertMember(md);
  md->setRefItems(root->sli);
  return md;
}

struct Candidate
{
  MemberDef *md;
  ClassDef *cd;
};

void warnNoMatchingClassMember(Entry *root, const Decl &d, const std::vector<Candidate> &candidates, int noMatchCount)
{
  QCString text = "no ";
  if (noMatchCount > 1) text += "uniquely ";
  text += "matching class member found for \n";
  if (root->tArgLists)
  {
    QListIterator<ArgumentList> ali(*root->tArgLists);
    for (ArgumentList *al; (al = ali.current()); ++ali) text += "  template " + tempArgListToString(al) + "\n";
  }
  text += "  " + declWithArgs(root, d) + "\n";
  if (!candidates.empty()) text += "Possible candidates:\n";
  for (const Candidate &c : candidates)
  {
    MemberDef *md = c.md;
    if (md->templateArguments()) text += "  'template " + tempArgListToString(md->templateArguments()) + "\n";
    text += "  ";
    if (qstrlen(md->typeString()) > 0) text += QCString(md->typeString()) + " ";
    QCString qScope = c.cd->qualifiedNameWithTemplateParameters();
    if (!qScope.isEmpty()) text += qScope + "::";
    text += md->name();
    text += md->argsString();
    if (noMatchCount > 1)
    {
      QCString at;
      at.sprintf("' at line %d of file ", md->getDefLine());
      text += at + md->getDefFileName();
    }
    text += "\n";
  }
  warn_simple(root->fileName, root->startLine, text);
}

// Joins the entry to `md`, a member template of a class whose parameters
// the entry names in its own words.
void joinDefinition(EntryNav *nav, Entry *root, const Decl &d, MemberDef *md)
{
  QList<ArgumentList> declTemplArgs;
  md->getClassDef()->getTemplateParameterLists(declTemplArgs);
  declTemplArgs.append(md->templateArguments());
  if (md->argumentList() && declTemplArgs.count() == root->tArgLists->count())
  {
    ArgumentList *argList = new ArgumentList;
    substituteTemplatesInArgList(declTemplArgs, *root->tArgLists, md->argumentList(), argList);
    md->setDefinitionTemplateParameterLists(root->tArgLists);
    md->setArgumentList(argList);
  }
  addMemberDocs(nav, md, d.funcDecl, 0, d.overloaded);
}

enum class Outcome { Done, LocalObjCMethod };

// A member whose weighing against a definition does more than compare its
// own argument list: a variable or typedef, one without a list, or one whose
// list is compared with its template parameters substituted.
bool weighedWhole(MemberDef *md)
{
  if (md->isVariable() || md->isTypedef() || md->argumentList() == 0 || md->templateArguments()) return true;
  ClassDef *cd = md->getClassDef();
  if (cd == 0) return true;
  QList<ArgumentList> lists;
  cd->getTemplateParameterLists(lists);
  return lists.count() > 0;
}

// The class members of a name filed by their argument lists while the
// member documentation is placed; a path that changes the members
// otherwise has the name's index checked against them at its next use.
int g_placingDepth = 0;
struct ClassOverloads
{
  std::unique_ptr<OverloadIndex> index;
  bool changed = false;
};
// A name's members of every class, and those of each class on their own:
// a declaration whose class is known at once is weighed against its own
// class's members alone (on a member of another class the weighing stops
// at once), and filing a name's members of every class cost more than the
// comparisons it saved.
struct NameOverloads
{
  ClassOverloads all;
  std::unordered_map<ClassDef *, ClassOverloads> byClass;
};
std::unordered_map<MemberName *, NameOverloads> g_classOverloads;

// The member's return type, in the definition's names for the template
// parameters when they were substituted.
QCString declaredType(MemberDef *md, const QList<ArgumentList> &declTemplArgs, Entry *root, bool substDone)
{
  if (!substDone) return md->typeString();
  return substituteTemplatesInString(declTemplArgs, *root->tArgLists, 0, md->typeString());
}

// `known`'s index brought up to `members` (a MemberName or a list of its
// members).
template <class Members>
OverloadIndex *syncedOverloads(ClassOverloads &known, const Members &members)
{
  if (!known.index) known.index.reset(new OverloadIndex(weighedWhole));
  if (known.changed)
    known.index->revise(members);
  else
    known.index->sync(members);
  known.changed = false;
  return known.index.get();
}

OverloadIndex *classOverloads(MemberName *mn)
{
  if (g_placingDepth == 0 || !OverloadIndex::pays(mn->count())) return 0;
  return syncedOverloads(g_classOverloads[mn].all, mn);
}

// The index of `own`, the members of `mn` in class `cd`.
OverloadIndex *ownOverloads(MemberName *mn, ClassDef *cd, const std::vector<MemberDef *> &own)
{
  if (g_placingDepth == 0 || !OverloadIndex::pays(own.size())) return 0;
  return syncedOverloads(g_classOverloads[mn].byClass[cd], own);
}

void markClassOverloadsChanged(MemberName *mn)
{
  auto known = g_classOverloads.find(mn);
  if (known == g_classOverloads.end()) return;
  known->second.all.changed = true;
  for (auto &part : known->second.byClass) part.second.changed = true;
}

// After members were weighed through one of the name's indexes (or none),
// the others learn of what the weighing changed at their next use.
void markOtherOverloadsChanged(MemberName *mn, ClassDef *weighedClass)
{
  auto known = g_classOverloads.find(mn);
  if (known == g_classOverloads.end()) return;
  if (weighedClass == 0)
  {
    for (auto &part : known->second.byClass) part.second.changed = true;
    return;
  }
  known->second.all.changed = true;
}

// Case 1a: an ordinary member of a known name.
Outcome matchClassMember(EntryNav *nav, Entry *root, Decl &d, MemberName *mn)
{
  int count = 0, noMatchCount = 0;
  // The class the declaration names is the same for every candidate.
  ClassDef *scopeClass = 0;
  if (mn->getFirst())
  {
    NamespaceDef *nd = d.namespaceName.isEmpty() ? 0 : getResolvedNamespace(d.namespaceName, root->lang);
    scopeClass = findClassDefinition(nav->fileDef(), nd, d.scopeName);
  }
  auto isOtherClass = [&](ClassDef *cd) {
    ClassDef *tcd = scopeClass;
    if (tcd == 0 && cd && stripAnonymousNamespaceScope(cd->name()) == d.scopeName) tcd = cd;
    return cd == 0 || tcd != cd;
  };
  std::vector<MemberDef *> typeOnlyDiffers;
  // the entry's side of the return type comparison, the same for every candidate
  EntryReturnType entryType(d.funcType, root->argList);
  // The debugging trace shows every renamed list: then every list is renamed.
  auto countsExclude = [&](MemberDef *md) {
    return !Debug::isFlagSet(Debug::FindMembers) && countsRuleOut(md, root, TRUE);
  };
  // Weighs `md`; true where the entry was placed as a partial
  // specialisation instead.
  auto weigh = [&](MemberDef *md) {
    ClassDef *cd = md->getClassDef();
    Debug::print(Debug::FindMembers, 0,
                 "3. member definition found, scope needed=`%s' scope=`%s' args=`%s' fileName=%s\n", d.scopeName.data(),
                 cd ? cd->name().data() : "<none>", md->argsString(), root->fileName.data());
    if (isOtherClass(cd))
    {
      if (cd) noMatchCount++;
      return false;
    }
    Debug::print(Debug::FindMembers, 0, "4. class definition %s found\n", cd->name().data());
    QList<ArgumentList> declTemplArgs;
    cd->getTemplateParameterLists(declTemplArgs);
    if (md->templateArguments()) declTemplArgs.append(md->templateArguments());
    ArgumentList *argList = md->argumentList();
    bool substDone = FALSE;
    bool renames = declTemplArgs.count() > 0 && root->tArgLists && declTemplArgs.count() == root->tArgLists->count() &&
                   md->argumentList();
    if (renames && countsExclude(md))
    {
      // the renamed list would fail on its counts alone and change nothing
      if (!d.funcTempList.isEmpty() && isSpecialization(declTemplArgs, *root->tArgLists))
      {
        root->protection = md->protection(); // a partial specialisation
        addMethodToClass(nav, cd, md->name(), d.isFriend);
        return true;
      }
      return false;
    }
    if (renames)
    {
      argList = new ArgumentList;
      substituteTemplatesInArgList(declTemplArgs, *root->tArgLists, md->argumentList(), argList);
      substDone = TRUE;
    }
    if (Debug::isFlagSet(Debug::FindMembers))
    {
      Debug::print(Debug::FindMembers, 0, "5. matching `%s'<=>`%s' className=%s namespaceName=%s\n",
                   argListToString(argList, TRUE, TRUE).data(), argListToString(root->argList, TRUE, TRUE).data(),
                   d.className.data(), d.namespaceName.data());
    }
    bool matching = md->isVariable() || md->isTypedef() ||
                    (md->argumentList() == 0 && (root->argList == 0 || root->argList->count() == 0)) ||
                    matchArguments2(cd, md->getFileDef(), argList, cd, nav->fileDef(), root->argList, TRUE);
    if (md->getLanguage() == SrcLangExt_ObjC && md->isVariable() && root->section == Entry::FUNCTION_SEC)
      matching = FALSE; // a method and an attribute of one name
    ArgumentList *mdTempl = md->templateArguments();
    if (mdTempl && root->tArgLists && root->tArgLists->getLast())
    {
      if (mdTempl->count() != root->tArgLists->getLast()->count() ||
          (substDone && !sameTemplateParameterKinds(declTemplArgs, *root->tArgLists)))
      {
        matching = FALSE;
      }
      else if (comparableReturnType(declaredType(md, declTemplArgs, root, substDone), argList) !=
               entryType.comparable())
      {
        // The type may be spelled otherwise at the definition (a typedef
        // of the class, the class's own name with its arguments): such a
        // member is the one meant when no other matches.
        if (matching) typeOnlyDiffers.push_back(md);
        matching = FALSE;
      }
    }
    Debug::print(Debug::FindMembers, 0, "6. match results of matchArguments2 = %d\n", matching);
    if (substDone)
    {
      if (matching)
      {
        md->setDefinitionTemplateParameterLists(root->tArgLists);
        md->setArgumentList(argList);
      }
      else
      {
        delete argList;
        if (!d.funcTempList.isEmpty() && isSpecialization(declTemplArgs, *root->tArgLists))
        {
          root->protection = md->protection(); // a partial specialisation
          addMethodToClass(nav, cd, md->name(), d.isFriend);
          return true;
        }
      }
    }
    if (matching)
    {
      addMemberDocs(nav, md, d.funcDecl, 0, d.overloaded);
      count++;
    }
    return false;
  };
  // Only the members an index offers are weighed: on the others the
  // comparison fails and changes nothing. True where the entry was placed
  // as a partial specialisation.
  auto weighOffered = [&](OverloadIndex *index) {
    for (long i = index->next(root->argList, 0); count == 0 && i != -1; i = index->next(root->argList, (size_t)i + 1))
    {
      bool placed = weigh(index->member((size_t)i));
      index->refile((size_t)i);
      if (placed) return true;
    }
    return false;
  };
  // as if each member had been weighed
  auto countOtherClasses = [&] {
    noMatchCount = 0;
    MemberNameIterator mni(*mn);
    for (MemberDef *md; (md = mni.current()); ++mni)
    {
      if (md->getClassDef() && isOtherClass(md->getClassDef())) noMatchCount++;
    }
  };
  OverloadIndex *index = 0;
  if (scopeClass || (index = classOverloads(mn)))
  {
    bool placed = false;
    if (scopeClass)
    {
      std::vector<MemberDef *> own;
      MemberNameIterator mni(*mn);
      for (MemberDef *md; (md = mni.current()); ++mni)
      {
        if (md->getClassDef() == scopeClass) own.push_back(md);
      }
      if (OverloadIndex *ownIndex = ownOverloads(mn, scopeClass, own))
        placed = weighOffered(ownIndex);
      else
        for (size_t k = 0; !placed && count == 0 && k < own.size(); k++) placed = weigh(own[k]);
    }
    else
    {
      placed = weighOffered(index);
    }
    markOtherOverloadsChanged(mn, scopeClass);
    if (placed)
    {
      markClassOverloadsChanged(mn);
      return Outcome::Done;
    }
    if (count == 0)
    {
      countOtherClasses();
      markClassOverloadsChanged(mn); // what follows may change any member
    }
  }
  else
  {
    MemberNameIterator mni(*mn);
    for (MemberDef *md; count == 0 && (md = mni.current()); ++mni)
    {
      if (weigh(md)) return Outcome::Done;
    }
  }
  if (count == 0 && typeOnlyDiffers.size() == 1)
  {
    joinDefinition(nav, root, d, typeOnlyDiffers.front());
    return Outcome::Done;
  }
  if (count > 0) return Outcome::Done;
  if (parentSection(nav) == Entry::OBJCIMPL_SEC) return Outcome::LocalObjCMethod;
  if (d.isFriend && d.funcType == "class") return Outcome::Done;

  std::vector<Candidate> candidates;
  MemberDef *exact = 0;
  QCString entryArgs = argListToString(root->argList, TRUE, FALSE);
  MemberNameIterator cmi(*mn);
  for (MemberDef *md; (md = cmi.current()); ++cmi)
  {
    ClassDef *ccd = md->getClassDef();
    if (ccd == 0 || !rightScopeMatch(ccd->name(), d.className)) continue;
    ArgumentList *mdTempl = md->templateArguments();
    if (root->tArgLists && root->tArgLists->getLast() && mdTempl &&
        root->tArgLists->getLast()->count() <= mdTempl->count())
    {
      addMethodToClass(nav, ccd, md->name(), d.isFriend);
      return Outcome::Done;
    }
    bool isExact = QCString(md->argsString()) == entryArgs;
    if (isExact) exact = md;
    Debug::print(Debug::FindMembers, 0, "7. new candidate className=%s scope=%s args=%s %s\n", d.className.data(),
                 ccd->name().data(), md->argsString(), isExact ? "exact match" : "no match");
    candidates.push_back({md, ccd});
  }
  if (!strictProtoMatching())
  {
    MemberDef *target = candidates.size() == 1 ? candidates.front().md : candidates.size() > 1 ? exact : 0;
    if (target)
    {
      addMemberDocs(nav, target, d.funcDecl, 0, d.overloaded);
      return Outcome::Done;
    }
  }
  warnNoMatchingClassMember(root, d, candidates, noMatchCount);
  return Outcome::Done;
}

// Case 1b: an explicit specialisation of a member.
void addSpecialisation(EntryNav *nav, Entry *root, const Decl &d, MemberName *mn)
{
  ClassDef *cd = getClass(d.scopeName);
  if (cd == 0) return;
  MemberDef *declMd = 0;
  MemberNameIterator mni(*mn);
  for (MemberDef *md; declMd == 0 && (md = mni.current()); ++mni)
  {
    if (md->getClassDef() == cd) declMd = md;
  }
  ArgumentList emptyList; // marks the specialisation
  MemberDef *md = createMember(nav, root, d, cd, declMd ? declMd->protection() : root->protection, root->stat, Member,
                               MemberType_Function, &emptyList, root->argList, d.funcName);
  md->setTemplateSpecialization(TRUE);
  md->setTypeConstraints(root->typeConstr);
}

// Case 1c: an overload block for a member of a unique class.
void addOverload(EntryNav *nav, Entry *root, Decl &d, MemberName *mn)
{
  MemberDef *first = mn->getFirst();
  ClassDef *cd = first ? first->getClassDef() : 0;
  if (cd == 0) return;
  MemberNameIterator mni(*mn);
  for (MemberDef *md; (md = mni.current()); ++mni)
  {
    if (md->getClassDef() == 0 || md->getClassDef()->name() != cd->name()) return;
  }
  ArgumentList *tArgList = getTemplateArgumentsFromName(cd->name() + "::" + d.funcName, root->tArgLists);
  MemberDef *md = createMember(nav, root, d, cd, root->protection, root->stat, Related, kindByMethodType(root),
                               tArgList, root->argList, d.funcName);
  md->setDocumentation(getOverloadDocs() + "<p>" + root->doc, root->docFile, root->docLine);
  md->setTypeConstraints(root->typeConstr);
  cd->insertUsedFile(root->fileName);
}

MemberDef *firstDefine(const QCString &name)
{
  MemberName *mn = Lumenta::functionNameSDict->find(name);
  if (mn == 0) return 0;
  MemberNameIterator mni(*mn);
  for (MemberDef *md; (md = mni.current()); ++mni)
  {
    if (md->isDefine()) return md;
  }
  return 0;
}

// The body of the matching global function, for a related block without one.
void takeBodyOfMatchingFunction(EntryNav *nav, Entry *root, ClassDef *cd, MemberDef *md, const QCString &name)
{
  MemberName *fmn = Lumenta::functionNameSDict->find(name);
  if (root->bodyLine == -1 && fmn)
  {
    MemberNameIterator mni(*fmn);
    for (MemberDef *rmd; (rmd = mni.current()); ++mni)
    {
      if (!matchArguments2(rmd->getOuterScope(), rmd->getFileDef(), rmd->argumentList(), cd, nav->fileDef(),
                           root->argList, TRUE))
        continue;
      md->setBodySegment(rmd->getStartBodyLine(), rmd->getEndBodyLine());
      md->setBodyDef(rmd->getBodyDef());
      return;
    }
    return;
  }
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setBodyDef(entryBodyFile(nav, root));
}

void warnUnplaced(Entry *root, const char *fmt, const QCString &text)
{
  warn(root->fileName, root->startLine, fmt, text.data());
}

// Case 2: a function or macro related to a class.
void addRelated(EntryNav *nav, Entry *root, Decl &d)
{
  Debug::print(Debug::FindMembers, 0, "2. related function\n  scopeName=%s className=%s\n", d.scopeName.data(),
               d.className.data());
  if (d.className.isEmpty()) d.className = root->relates;
  ClassDef *cd = getClass(d.scopeName);
  if (cd == 0)
  {
    warn_undoc(root->fileName, root->startLine, "class `%s' for related function `%s' is not documented.",
               d.className.data(), d.funcName.data());
    return;
  }
  MemberDef *mdDefine = firstDefine(d.funcName);
  bool newMember = TRUE;
  MemberName *mn = Lumenta::memberNameSDict->find(d.funcName);
  if (mn)
  {
    markClassOverloadsChanged(mn);
    MemberNameIterator mni(*mn);
    for (MemberDef *rmd; newMember && (rmd = mni.current()); ++mni)
    {
      Definition *outer = rmd->getOuterScope();
      if (outer && outer->name() == d.className &&
          matchArguments2(outer, rmd->getFileDef(), rmd->argumentList(), cd, nav->fileDef(), root->argList, TRUE))
      {
        addMemberDocs(nav, rmd, d.funcDecl, 0, d.overloaded);
        newMember = FALSE;
      }
    }
  }
  if (newMember)
  {
    MemberType mtype = mdDefine ? MemberType_Define : kindByMethodType(root);
    if (mdDefine)
    {
      mdDefine->setHidden(TRUE);
      d.funcType = "#define";
      d.funcArgs = mdDefine->argsString();
      d.funcDecl = d.funcType + " " + d.funcName;
    }
    ArgumentList *tArgList = root->tArgLists ? root->tArgLists->getLast() : 0;
    MemberDef *md =
        createMember(nav, root, d, cd, root->protection, root->stat && !d.isMemberOf, d.isMemberOf ? Foreign : Related,
                     mtype, tArgList, d.funcArgs.isEmpty() ? 0 : root->argList, d.funcName);
    if (mdDefine) md->setInitializer(mdDefine->initializer());
    md->setDefinitionTemplateParameterLists(root->tArgLists);
    md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
    takeBodyOfMatchingFunction(nav, root, cd, md, d.funcName);
    cd->insertUsedFile(root->fileName);
    if (root->relatesType == Duplicate) md->setRelatedAlso(cd);
    if (!mdDefine) addMemberToGroups(root, md);
  }
  if (root->relatesType == Duplicate &&
      !findGlobalMember(nav, d.namespaceName, d.funcType, d.funcName, d.funcTempList, d.funcArgs, d.funcDecl))
    warnUnplaced(root, "Cannot determine file/namespace for relatedalso function\n%s", declWithArgs(root, d));
}

// Case 3: a method of an Objective-C implementation block without a declaration.
void addLocalObjCMethod(EntryNav *nav, Entry *root, const Decl &d)
{
  ClassDef *cd = getClass(d.scopeName);
  if (!options().EXTRACT_LOCAL_METHODS || cd == 0) return;
  Debug::print(Debug::FindMembers, 0, "4. Local objective C method %s\n  scopeName=%s className=%s\n",
               root->name.data(), d.scopeName.data(), d.className.data());
  // Filed under the member's own name: a macro call in the instance-variable block parses with its
  // arguments in the name, and a second lookup of that name must find this member, not make another.
  MemberDef *md = createMember(nav, root, d, cd, root->protection, root->stat, Member, MemberType_Function, 0,
                               root->argList, d.funcName);
  md->makeImplementationDetail();
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  cd->insertUsedFile(root->fileName);
}

bool toGlobalMember(EntryNav *nav, const Decl &d)
{
  return findGlobalMember(nav, d.namespaceName, d.funcType, d.funcName, d.funcTempList, d.funcArgs, d.funcDecl);
}

void decide(EntryNav *nav, Entry *root, Decl &d)
{
  if (d.funcName.isEmpty())
  {
    warn(root->fileName, root->startLine, "member with no name found.");
    return;
  }
  Debug::print(Debug::FindMembers, 0, "1. funcName=`%s'\n", d.funcName.data());
  if (startsWith(d.funcName, "operator ")) d.funcName = substitute(d.funcName, d.className + "::", "");
  MemberName *mn = d.funcTempList.isEmpty() ? 0 : Lumenta::memberNameSDict->find(d.funcName + d.funcTempList);
  if (mn == 0) mn = Lumenta::memberNameSDict->find(d.funcName);
  bool objCImpl = parentSection(nav) == Entry::OBJCIMPL_SEC;
  if (mn && !d.isRelated)
  {
    Debug::print(Debug::FindMembers, 0, "2. member name exists (%d members with this name)\n", (int)mn->count());
    if (!d.className.isEmpty() && d.funcSpec.isEmpty())
    {
      if (matchClassMember(nav, root, d, mn) == Outcome::LocalObjCMethod) addLocalObjCMethod(nav, root, d);
    }
    else if (!d.className.isEmpty())
    {
      markClassOverloadsChanged(mn);
      addSpecialisation(nav, root, d, mn);
    }
    else if (d.overloaded)
    {
      markClassOverloadsChanged(mn);
      addOverload(nav, root, d, mn);
    }
    else if (!toGlobalMember(nav, d))
    {
      warnUnplaced(root, "Cannot determine class for function\n%s", declWithArgs(root, d));
    }
    return;
  }
  if (d.isRelated)
  {
    addRelated(nav, root, d);
    return;
  }
  if (objCImpl)
  {
    addLocalObjCMethod(nav, root, d);
    return;
  }
  if (toGlobalMember(nav, d)) return;
  if (d.className.isEmpty())
    warn(root->fileName, root->startLine, "class for member `%s' cannot be found.", d.funcName.data());
  else
    warn(root->fileName, root->startLine, "member `%s' of class `%s' cannot be found", d.funcName.data(),
         d.className.data());
}

void dispatch(EntryNav *nav, Entry *root, bool isFunc)
{
  const QCString &type = root->type;
  QCString tail = root->args + root->exception;
  switch (root->section)
  {
    case Entry::MEMBERDOC_SEC:
      findMember(nav, type.isEmpty() ? root->name + tail : type + " " + root->name + tail, FALSE, isFunc);
      return;
    case Entry::OVERLOADDOC_SEC: findMember(nav, root->name, TRUE, isFunc); return;
    case Entry::DEFINE_SEC:
      if (!root->relates.isEmpty()) findMember(nav, root->name + root->args, FALSE, !root->args.isEmpty());
      return;
    case Entry::VARIABLEDOC_SEC: findMember(nav, root->name, FALSE, FALSE); return;
    case Entry::EXPORTED_INTERFACE_SEC:
    case Entry::INCLUDED_SERVICE_SEC: findMember(nav, type + " " + root->name, FALSE, FALSE); return;
    default: break;
  }
  bool declaration = root->section == Entry::FUNCTION_SEC ||
                     (root->section == Entry::VARIABLE_SEC && !type.isEmpty() && !isCompoundKeyword(type));
  if (!declaration) return;
  if (isFriendCompound(type))
    findMember(nav, type + " " + root->name, FALSE, FALSE);
  else if (!type.isEmpty())
    findMember(nav, type + " " + root->inside + root->name + tail, FALSE, isFunc);
  else
    findMember(nav, root->inside + root->name + tail, FALSE, isFunc);
}

bool isDocumentationSection(int section)
{
  switch (section)
  {
    case Entry::MEMBERDOC_SEC:
    case Entry::OVERLOADDOC_SEC:
    case Entry::FUNCTION_SEC:
    case Entry::VARIABLE_SEC:
    case Entry::VARIABLEDOC_SEC:
    case Entry::DEFINE_SEC:
    case Entry::INCLUDED_SERVICE_SEC:
    case Entry::EXPORTED_INTERFACE_SEC: return TRUE;
    default: return FALSE;
  }
}

// Whether the record of `nav` would be read for nothing: its node shows that
// filterMemberDocumentation() looks for no member of it. Records kept in
// memory may have changed since a pass noted what they hold.
bool documentsNothing(const EntryNav *nav)
{
  if (!nav->freedOnRelease() || Debug::isFlagSet(Debug::FindMembers)) return false;
  if (nav->lang() == SrcLangExt_VHDL) return true;
  int section = nav->section();
  if (section == Entry::DEFINE_SEC) return nav->relates() == 0;
  if (section != Entry::VARIABLE_SEC) return false;
  return nav->lang() == SrcLangExt_Fortran || nav->type().isEmpty() || isCompoundKeyword(nav->type());
}

} // namespace

void filterMemberDocumentation(EntryNav *rootNav)
{
  Entry *root = rootNav->entry();
  Debug::print(Debug::FindMembers, 0,
               "findMemberDocumentation(): root->type=`%s' root->inside=`%s' root->name=`%s' root->args=`%s' "
               "section=%x root->spec=%lld root->mGrpId=%d\n",
               root->type.data(), root->inside.data(), root->name.data(), root->args.data(), root->section,
               (long long)root->spec, root->mGrpId);
  // VHDL members take their documentation when they are built; their texts
  // (a mode or a keyword, the name, a subtype) are no C declarations, and
  // matching them again only warned that symbols that are there were not.
  if (root->lang == SrcLangExt_VHDL) return;
  // A Fortran variable left here was declared again (one module read from
  // two files) and joined to the first declaration when the variables were
  // built; its type text ("logical, dimension(n)") is no C declaration.
  if (root->lang == SrcLangExt_Fortran && root->section == Entry::VARIABLE_SEC) return;
  if (root->relatesType == Duplicate && !root->relates.isEmpty())
  {
    // Matched once as a plain member or function, then as related.
    QCString saved = root->relates;
    root->relates.resize(0);
    filterMemberDocumentation(rootNav);
    root->relates = saved;
  }
  bool isFunc = TRUE;
  int l = 0;
  int i = findFunctionPtr(root->type, root->lang, &l);
  if (i != -1)
  {
    root->args.prepend(root->type.right(root->type.length() - i - l));
    root->type = root->type.left(i + l);
    isFunc = FALSE;
  }
  else if (startsWith(root->type, "typedef ") && root->args.find('(') != -1)
  {
    isFunc = FALSE;
  }
  dispatch(rootNav, root, isFunc);
}

void findMemberDocumentation(EntryNav *rootNav)
{
  // the indexes of the class members hold for this walk only
  if (g_placingDepth++ == 0) g_classOverloads.clear();
  if (isDocumentationSection(rootNav->section()) && !documentsNothing(rootNav))
    withEntry(rootNav, [](EntryNav *n, Entry *) { filterMemberDocumentation(n); });
  if (rootNav->children())
  {
    EntryNavListIterator eli(*rootNav->children());
    for (EntryNav *child; (child = eli.current()); ++eli)
    {
      if (child->section() != Entry::ENUM_SEC) findMemberDocumentation(child);
    }
  }
  if (--g_placingDepth == 0) g_classOverloads.clear();
}

void findObjCMethodDefinitions(EntryNav *rootNav)
{
  if (rootNav->children() == 0) return;
  EntryNavListIterator eli(*rootNav->children());
  for (EntryNav *objCImplNav; (objCImplNav = eli.current()); ++eli)
  {
    if (objCImplNav->section() != Entry::OBJCIMPL_SEC || objCImplNav->children() == 0) continue;
    EntryNavListIterator mli(*objCImplNav->children());
    for (EntryNav *methodNav; (methodNav = mli.current()); ++mli)
    {
      if (methodNav->section() != Entry::FUNCTION_SEC) continue;
      withEntry(methodNav, [&](EntryNav *n, Entry *root) {
        findMember(n, root->type + " " + objCImplNav->name() + "::" + root->name + root->args, FALSE, TRUE);
      });
    }
  }
}

void findMember(EntryNav *rootNav, QCString funcDecl, bool overloaded, bool isFunc)
{
  Entry *root = rootNav->entry();
  Debug::print(Debug::FindMembers, 0,
               "findMember(root=%p,funcDecl=`%s',related=`%s',overload=%d,isFunc=%d mGrpId=%d tArgList=%p (#=%d) "
               "spec=%lld lang=%x\n",
               (void *)root, funcDecl.data(), root->relates.data(), overloaded, isFunc, root->mGrpId,
               (void *)root->tArgLists, root->tArgLists ? (int)root->tArgLists->count() : 0, (long long)root->spec,
               root->lang);
  Decl d;
  d.funcDecl = std::move(funcDecl);
  d.overloaded = overloaded;
  d.isFunc = isFunc;
  normaliseDeclaration(root, d);
  splitDeclaration(root, d);
  if (!resolveScope(rootNav, root, d)) return;
  rebuildDeclaration(d);
  if (d.funcType == "template class" && !d.funcTempList.isEmpty()) return; // an explicit instantiation
  Debug::print(Debug::FindMembers, 0,
               "findMember() Parse results:\n  namespaceName=`%s'\n  className=`%s`\n  funcType=`%s'\n  "
               "funcSpec=`%s'\n  funcName=`%s'\n  funcArgs=`%s'\n  funcTempList=`%s'\n  funcDecl=`%s'\n  "
               "related=`%s'\n  exceptions=`%s'\n  isRelated=%d\n  isMemberOf=%d\n  isFriend=%d\n  isFunc=%d\n\n",
               d.namespaceName.data(), d.className.data(), d.funcType.data(), d.funcSpec.data(), d.funcName.data(),
               d.funcArgs.data(), d.funcTempList.data(), d.funcDecl.data(), root->relates.data(), d.exceptions.data(),
               d.isRelated, d.isMemberOf, d.isFriend, d.isFunc);
  decide(rootNav, root, d);
}
