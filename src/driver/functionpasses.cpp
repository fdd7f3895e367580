#include "driver/functionpasses.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qregexp.h"
#include "base/debug.h"
#include "base/substitute.h"
#include "config/options.h"
#include "config/message.h"
#include "driver/entrywalk.h"
#include "driver/globalmember.h"
#include "driver/memberfiling.h"
#include "driver/overloadindex.h"
#include "driver/parsephase.h"
#include "driver/runstate.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/resolve.h"
#include "util/util.h"

namespace
{

// The start of a function pointer declarator, such as "int (*".
const QRegExp &funcPtrStart()
{
  static const QRegExp re("([a-z_A-Z0-9: ]*[ &*]+[ ]*");
  return re;
}

// Where the declarator start matches in `type`, -1 when it does not or only
// inside template brackets (a map of function pointers is no pointer).
int funcPtrStartOutsideTemplate(const QCString &type, int *len)
{
  int l = 0;
  // the declarator opens with a '(': most types hold none
  if (type.find('(') == -1)
  {
    if (len) *len = l;
    return -1;
  }
  int i = funcPtrStart().match(maskSpecifierOperands(type), 0, &l);
  int ts = type.find('<'), te = type.findRev('>');
  if (i != -1 && ts != -1 && ts < te && ts < i && i < te) return -1;
  if (len) *len = l;
  return i;
}

template <class Fn>
void forEachMember(MemberNameSDict *dict, Fn fn)
{
  if (dict == 0) return;
  MemberNameSDict::Iterator mnli(*dict);
  for (MemberName *mn; (mn = mnli.current()); ++mnli) fn(mn);
}

template <class Fn>
void forEachInName(MemberName *mn, Fn fn)
{
  MemberNameIterator mni(*mn);
  for (MemberDef *md; (md = mni.current()); ++mni) fn(md);
}

// Whether `name` starts with `scope` and "::".
bool isInScope(const QCString &name, const QCString &scope)
{
  uint n = scope.length();
  if (name.length() < n + 2) return FALSE;
  const char *p = name.data();
  return (n == 0 || qstrncmp(p, scope.data(), n) == 0) && p[n] == ':' && p[n + 1] == ':';
}

// A qualified name outside a class: "::" outside the template brackets.
bool isQualifiedMember(const QCString &rname, int memIndex)
{
  if (memIndex == -1) return FALSE;
  int ts = rname.find('<'), te = rname.find('>');
  if (memIndex > 0 && (ts == -1 || te == -1)) return TRUE;
  return memIndex < ts || memIndex > te;
}

// A class entry that is no variable of function pointer type.
bool isMethodEntry(Entry *root, ClassDef *cd)
{
  const QCString &type = root->type;
  if (type.isEmpty()) return TRUE;
  if (funcPtrStartOutsideTemplate(type, 0) == -1) return TRUE;
  return root->args.find(")[") != -1 || type.find(")(") != -1 || type.find("operator") != -1 ||
         cd->getLanguage() != SrcLangExt_Cpp;
}

// The name of a parent that is none.
const QCString g_noParentName;

QCString namespaceScopeOf(EntryNav *nav, const QCString &scope)
{
  const QCString &parentName = nav->parent() ? nav->parent()->name() : g_noParentName;
  if (leftScopeMatch(parentName, scope)) return scope;
  QCString s = parentName;
  if (!scope.isEmpty()) s += "::" + scope;
  return s;
}

GroupDef *firstGroupOf(Entry *root)
{
  if (root->groups == 0 || root->groups->getFirst() == 0 || Lumenta::groupSDict == 0) return 0;
  return Lumenta::groupSDict->find(root->groups->getFirst()->groupname);
}

// A function member made of the record's texts. With `takeArguments` and
// a record freed once read, the member takes over the record's argument
// list instead of a copy of it, and the record has none left.
MemberDef *newFunctionMember(EntryNav *nav, Entry *root, const QCString &name, bool stat, Relationship related,
                             MemberType mtype, bool takeArguments)
{
  ArgumentList *tArgList = root->tArgLists ? root->tArgLists->getLast() : 0;
  if (!takeArguments || root->argList == 0 || !recordFreedAfterUse(nav))
    return new MemberDef(root->fileName, root->startLine, root->startColumn, root->type, name, root->args,
                         root->exception, root->protection, root->virt, stat, related, mtype, tArgList, root->argList);
  ArgumentList *own = root->argList;
  root->argList = 0;
  return new MemberDef(root->fileName, root->startLine, root->startColumn, root->type, name, root->args,
                       root->exception, root->protection, root->virt, stat, related, mtype, tArgList, own,
                       MemberDef::AdoptArguments());
}

// The namespace an entry's function is declared in, by key, as every
// overload weighed against the entry asks for it: looked up once.
class EntryNamespace
{
public:
  EntryNamespace(EntryNav *nav, Entry *root, const QCString &scope) : m_nav(nav), m_root(root), m_scope(scope) {}
  NamespaceDef *def() { return resolve().m_nd; }
  const QCString &key() { return resolve().m_key; }

private:
  EntryNamespace &resolve()
  {
    if (m_done) return *this;
    m_done = true;
    QCString fullScope = namespaceScopeOf(m_nav, m_scope);
    m_nd = fullScope.isEmpty() ? 0 : getResolvedNamespace(fullScope, m_root->lang);
    // by key: the namespaces of one name in two language families are two
    if (m_nd) m_key = m_nd->registryKey();
    return *this;
  }
  EntryNav *m_nav;
  Entry *m_root;
  const QCString &m_scope;
  bool m_done = false;
  NamespaceDef *m_nd = 0;
  QCString m_key;
};

bool isSameGlobalFunction(EntryNav *nav, Entry *root, EntryNamespace &ns, EntryReturnType &type, MemberDef *md)
{
  NamespaceDef *mnd = md->getNamespaceDef();
  NamespaceDef *rnd = ns.def();
  FileDef *mfd = md->getFileDef();
  std::unique_ptr<ArgumentList> renamed;
  ArgumentList *mdArgs = md->argumentList();
  if (countsRuleOut(md, root, FALSE)) return FALSE;
  if (!sameTemplateHead(md, root, type, renamed, mdArgs)) return FALSE;
  // Two static functions of two files are two functions.
  if (root->stat && md->isStatic() && root->fileName != md->getDefFileName()) return FALSE;
  Definition *dstScope = rnd ? (Definition *)rnd : (Definition *)Lumenta::globalScope;
  if (!matchArguments2(md->getOuterScope(), mfd, mdArgs, dstScope, nav->fileDef(), root->argList, FALSE))
    return FALSE;
  // the keys are made for the few whose lists match
  QCString nsName = mnd ? mnd->registryKey() : QCString();
  const QCString &rnsName = ns.key();
  if (mnd && rnd && nsName == rnsName) return TRUE;
  if (!mnd && !rnd && mfd && mfd->absFilePath() == root->fileName) return TRUE;
  GroupDef *gd = firstGroupOf(root);
  return gd && gd == md->getGroupDef() && nsName == rnsName;
}

// A member made from a definition stands where its body starts.
bool placedAtItsBody(MemberDef *md)
{
  FileDef *bfd = md->getBodyDef();
  return !md->isPrototype() && bfd && md->getDefLine() == md->getStartBodyLine() &&
         md->getDefFileName() == bfd->absFilePath();
}

void mergeIntoGlobalFunction(EntryNav *nav, Entry *root, MemberDef *md)
{
  // The implementation file was read before the header: the function is
  // placed at its declaration all the same.
  if (root->proto && placedAtItsBody(md)) md->setDefLocation(root->fileName, root->startLine, root->startColumn);
  mergeArguments(md->argumentList(), root->argList, !root->doc.isEmpty());
  if (md->documentation().isEmpty() && !root->doc.isEmpty())
  {
    ArgumentList *argList = new ArgumentList;
    stringToArgumentList(root->args, argList);
    if (root->proto)
      md->setDeclArgumentList(argList);
    else
      md->setArgumentList(argList);
  }
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->setDocsForDefinition(!root->proto);
  if (md->getStartBodyLine() == -1 && root->bodyLine != -1)
  {
    md->setBodySegment(root->bodyLine, root->endBodyLine);
    md->setBodyDef(entryBodyFile(nav, root));
  }
  if (md->briefDescription().isEmpty() && !root->brief.isEmpty()) md->setArgsString(root->args);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  md->addSectionsToDefinition(root->anchors);
  md->enableCallGraph(md->hasCallGraph() || root->callGraph);
  md->enableCallerGraph(md->hasCallerGraph() || root->callerGraph);
  bool entryGrouped = root->groups && root->groups->getFirst();
  if (md->getGroupDef() == 0 && entryGrouped)
    addMemberToGroups(root, md);
  else if (md->getGroupDef() && !entryGrouped && root->groups)
    root->groups->append(new Grouping(md->getGroupDef()->name(), md->getGroupPri()));
  if (md->isPrototype() && !root->proto) md->setPrototype(FALSE);
}

// The overloads of the global function names while the list of functions
// is built.
std::unordered_map<MemberName *, OverloadIndex> g_overloads;

// The existing global function this entry declares or defines, merged.
MemberDef *findExistingGlobalFunction(EntryNav *nav, Entry *root, const QCString &rname, const QCString &scope)
{
  MemberName *mn = Lumenta::functionNameSDict->find(rname);
  if (mn == 0) return 0;
  Debug::print(Debug::Functions, 0, "  --> function %s already found!\n", rname.data());
  EntryReturnType type(removeRedundantWhiteSpace(root->type), root->argList);
  EntryNamespace ns(nav, root, scope);
  if (!OverloadIndex::pays(mn->count()))
  {
    MemberNameIterator mni(*mn);
    for (MemberDef *md; (md = mni.current()); ++mni)
    {
      if (!isSameGlobalFunction(nav, root, ns, type, md)) continue;
      mergeIntoGlobalFunction(nav, root, md);
      return md;
    }
    return 0;
  }
  OverloadIndex &index = g_overloads[mn];
  index.sync(mn);
  for (long i = index.next(root->argList, 0); i != -1; i = index.next(root->argList, (size_t)i + 1))
  {
    MemberDef *md = index.member((size_t)i);
    bool same = isSameGlobalFunction(nav, root, ns, type, md);
    index.refile((size_t)i);
    if (!same) continue;
    mergeIntoGlobalFunction(nav, root, md);
    index.refile((size_t)i);
    return md;
  }
  return 0;
}

QCString scopePrefix(const QCString &scope, SrcLangExt lang)
{
  if (scope.isEmpty()) return scope;
  QCString sep = getLanguageSpecificSeparator(lang);
  QCString s = sep != "::" ? substitute(scope, "::", sep) : scope;
  return s + sep;
}

void addNewGlobalFunction(EntryNav *nav, Entry *root, const QCString &rname, const QCString &scope, bool nameNormal)
{
  Debug::print(Debug::Functions, 0, "  --> new function %s found!\n", rname.data());
  QCString name = nameNormal ? rname : removeRedundantWhiteSpace(rname, root->lang);
  bool withArgList = root->argList != 0;
  // the record is freed when the member list pass is done with it
  MemberDef *md = newFunctionMember(nav, root, name, root->stat, Member, MemberType_Function, true);
  md->setTagInfo(nav->tagInfo());
  md->setLanguage(root->lang);
  md->setId(root->id);
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->setPrototype(root->proto);
  md->setDocsForDefinition(!root->proto);
  md->setTypeConstraints(root->typeConstr);
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  FileDef *fd = nav->fileDef();
  md->setBodyDef(entryBodyFile(nav, root));
  md->addSectionsToDefinition(root->anchors);
  md->setMemberSpecifiers(root->spec);
  md->setMemberGroupId(root->mGrpId);
  EntryNav *parent = nav->parent();
  NamespaceDef *nd = 0;
  if (parent && parent->section() == Entry::NAMESPACE_SEC && !parent->name().isEmpty())
    nd = getResolvedNamespace(parent->name(), root->lang);
  QCString def = scopePrefix(scope, root->lang) + name;
  if (!root->type.isEmpty()) def = root->type + " " + def;
  if (!withArgList) def += root->args;
  Debug::print(Debug::Functions, 0, "  Global Function:\n    `%s' `%s'::`%s' `%s' proto=%d\n    def=`%s'\n",
               root->type.data(), parent ? parent->name().data() : "", rname.data(), root->args.data(), root->proto,
               def.data());
  md->setDefinition(std::move(def));
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  md->setRefItems(root->sli);
  if (nd && !nd->name().isEmpty() && nd->name().at(0) != '@')
  {
    md->setNamespace(nd);
    nd->insertMember(md);
  }
  if (fd)
  {
    md->setFileDef(fd);
    fd->insertMember(md);
  }
  appendToMemberName(Lumenta::functionNameSDict, md);
  addMemberToGroups(root, md);
  if (root->relatesType == Simple) nav->changeSection(Entry::EMPTY_SEC);
}

void addGlobalFunction(EntryNav *nav, Entry *root, const QCString &rname, const QCString &scope, bool nameNormal)
{
  MemberDef *md = findExistingGlobalFunction(nav, root, rname, scope);
  if (md == 0)
  {
    addNewGlobalFunction(nav, root, rname, scope, nameNormal);
    return;
  }
  // Declared in a header, defined in a source: listed in both files.
  if (nav->fileDef()) nav->fileDef()->insertMember(md);
  if (root->lang == SrcLangExt_Tcl)
  {
    // A Tcl proc defined again (in both branches of an `if`, or in another
    // file) is the same proc: what documents the second definition joins
    // the member where it has none, and the entry is not read again later
    // as a declaration of another language.
    if (md->documentation().isEmpty() && !root->doc.isEmpty())
      md->setDocumentation(root->doc, root->docFile, root->docLine);
    if (md->briefDescription().isEmpty() && !root->brief.isEmpty())
      md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
    nav->changeSection(Entry::EMPTY_SEC);
  }
}

// The scope the functions of one parent entry are read in, and its class:
// the same for each of them while no class is added, and the functions of
// a class come one after another.
struct ParentScope
{
  bool known = false;
  EntryNav *parent = 0;
  int classes = 0; // the number of classes it was read with
  bool anonymous = false;
  QCString scope;
  ClassDef *cd = 0;
};
ParentScope g_parentScope;

const ParentScope &parentScopeOf(EntryNav *parent, const QCString &parentName)
{
  ParentScope &ps = g_parentScope;
  int classes = Lumenta::classSDict ? Lumenta::classSDict->count() : 0;
  if (ps.known && ps.parent == parent && ps.classes == classes) return ps;
  ps.known = true;
  ps.parent = parent;
  ps.classes = classes;
  ps.anonymous = hasAnonymousScope(parentName);
  ps.scope = ps.anonymous ? QCString() : stripTemplateSpecifiersFromScope(parentName, FALSE);
  ps.cd = ps.anonymous ? 0 : getClass(ps.scope);
  return ps;
}

// Where a function entry goes, as its node tells: a method of the class
// it is read in, a global function (unless its record relates it to a
// class), or nowhere.
enum FunctionPlace
{
  ClassMethod,
  GlobalFunction,
  NotProcessed
};

// What the node of a function entry tells of it before its record is read:
// the name it is filed under, the scope it is read in and where it goes.
struct FunctionHead
{
  QCString rname;
  const ParentScope *ps = 0;
  FunctionPlace place = NotProcessed;
  // the node's name was in its normal form already, and is `rname` whole:
  // a text the normaliser gives back as it is comes back so again
  bool nameNormal = false;
};

// Fills `head` from the node of `nav`; false when buildFunction() would pass
// the entry over on that alone (a member defined outside its class, say),
// so that its record need not be read.
bool readFunctionHead(EntryNav *nav, FunctionHead &head)
{
  EntryNav *parent = nav->parent();
  const QCString &parentName = parent ? parent->name() : g_noParentName;
  int parentSec = parentSection(nav);
  // the record's name and language are the node's
  head.rname = removeRedundantWhiteSpace(nav->name(), nav->lang());
  if (head.rname.isEmpty()) return true; // reported at the record's place
  head.nameNormal = head.rname == nav->name();
  const ParentScope &ps = parentScopeOf(parent, parentName);
  head.ps = &ps;
  int memIndex = head.rname.findRev("::");
  if (ps.cd && isInScope(head.rname, ps.scope))
  {
    head.rname = head.rname.mid(ps.scope.length() + 2);
    head.nameNormal = false;
  }
  bool isMember = isQualifiedMember(head.rname, memIndex);
  // (the node's type is the record's)
  if (!parentName.isEmpty() && parentSec == Entry::CLASS_SEC && ps.cd)
    head.place = ClassMethod;
  else if (parentSec != Entry::CLASS_SEC && parentSec != Entry::OBJCIMPL_SEC && !isMember &&
           !startsWith(nav->type(), "extern ") && !startsWith(nav->type(), "typedef "))
    head.place = GlobalFunction;
  if (Debug::isFlagSet(Debug::Functions)) return true; // the trace prints every record
  return !ps.anonymous && head.place != NotProcessed;
}

void buildFunction(EntryNav *nav, Entry *root, FunctionHead &head)
{
  EntryNav *parent = nav->parent();
  const QCString &parentName = parent ? parent->name() : g_noParentName;
  Debug::print(Debug::Functions, 0,
               "FUNCTION_SEC:\n  `%s' `%s'::`%s' `%s' relates=`%s' relatesType=`%d' file=`%s' line=`%d' "
               "bodyLine=`%d' #tArgLists=%d mGrpId=%d spec=%lld proto=%d docFile=%s\n",
               root->type.data(), parentName.data(), root->name.data(), root->args.data(), root->relates.data(),
               root->relatesType, root->fileName.data(), root->startLine, root->bodyLine,
               root->tArgLists ? (int)root->tArgLists->count() : -1, root->mGrpId, (long long)root->spec, root->proto,
               root->docFile.data());
  bool isFriend = root->type.find("friend ") != -1;
  QCString &rname = head.rname;
  if (rname.isEmpty())
  {
    warn(root->fileName, root->startLine, "Illegal member name found.");
    return;
  }
  const ParentScope &ps = *head.ps;
  if (ps.anonymous) return;
  const QCString &scope = ps.scope; // stays while this entry is read
  ClassDef *cd = ps.cd;
  if (head.place == ClassMethod)
  {
    if (!isMethodEntry(root, cd)) return;
    Debug::print(Debug::Functions, 0, "  --> member %s of class %s!\n", rname.data(), cd->name().data());
    addMethodToClass(nav, cd, rname, isFriend, true, head.nameNormal);
    return;
  }
  if (head.place == GlobalFunction && (root->relates.isEmpty() || root->relatesType == Duplicate))
  {
    addGlobalFunction(nav, root, rname, scope, head.nameNormal);
    return;
  }
  Debug::print(Debug::Functions, 0, "  --> %s not processed!\n", rname.data());
}

MemberType methodKind(Entry *root, bool isFriend)
{
  if (isFriend) return MemberType_Friend;
  switch (root->mtype)
  {
    case Signal: return MemberType_Signal;
    case Slot: return MemberType_Slot;
    case DCOP: return MemberType_DCOP;
    default: return MemberType_Function;
  }
}

Relationship methodRelation(Entry *root)
{
  if (root->relates.isEmpty()) return Member;
  return root->relatesType == MemberOf ? Foreign : Related;
}

// The text of the type after a declarator start such as "int (*" moves
// to the end of the args.
void splitFunctionPointerType(Entry *root, ClassDef *cd)
{
  if (cd->getLanguage() != SrcLangExt_Cpp || root->type.isEmpty() || (root->spec & Entry::Alias)) return;
  int l = 0;
  int i = funcPtrStartOutsideTemplate(root->type, &l);
  if (i == -1) return;
  root->args += root->type.right(root->type.length() - i - l);
  root->type = root->type.left(i + l);
}

// `qualScope`: the class's scope as qualifiedScopeOf gives it with the
// separator of its language.
QCString methodDefinitionText(Entry *root, ClassDef *cd, const QCString &name, bool isFriend, bool withArgList,
                              const QCString &qualScope)
{
  SrcLangExt lang = cd->getLanguage();
  const char *scopeSeparator = lang == SrcLangExt_PHP ? "::" : languageSpecificSeparator(lang);
  if (!root->relates.isEmpty() || isFriend || options().HIDE_SCOPE_NAMES)
  {
    QCString def = root->type.isEmpty() ? name : root->type + " " + name;
    if (!withArgList) def += root->args;
    if (startsWith(def, "friend ")) def = def.mid(7);
    return def;
  }
  // Most members: the text is put together in one buffer, and is never
  // empty (it holds the separator).
  std::string text;
  auto add = [&](const QCString &part) { text.append(part.data() ? part.data() : "", part.length()); };
  text.reserve(root->type.length() + qualScope.length() + name.length() + root->args.length() + 8);
  if (!root->type.isEmpty())
  {
    add(root->type);
    text += ' ';
  }
  add(qualScope);
  text += scopeSeparator;
  add(name);
  if (!withArgList) add(root->args);
  size_t from = text.compare(0, 7, "friend ") == 0 ? 7 : 0;
  return QCString(text.data() + from, (uint)(text.size() - from));
}

// Calls `fn` for each global function and each class member of its name
// that `take` accepts, which nothing `fn` does may change: the members are
// picked once per name, not once per overload.
template <class Take, class Fn>
void forEachGlobalAndClassMember(Take take, Fn fn)
{
  forEachMember(Lumenta::functionNameSDict, [&](MemberName *fn_) {
    MemberName *mn = Lumenta::memberNameSDict ? Lumenta::memberNameSDict->find(fn_->memberName()) : 0;
    if (mn == 0) return;
    std::vector<MemberDef *> taken;
    forEachInName(mn, [&](MemberDef *mmd) {
      if (take(mmd)) taken.push_back(mmd);
    });
    if (taken.empty()) return;
    forEachInName(fn_, [&](MemberDef *fmd) {
      for (MemberDef *mmd : taken) fn(fmd, mmd);
    });
  });
}

void joinFriend(MemberDef *fmd, MemberDef *mmd)
{
  mergeArguments(mmd->argumentList(), fmd->argumentList());
  if (!fmd->documentation().isEmpty())
    mmd->setDocumentation(fmd->documentation(), fmd->docFile(), fmd->docLine());
  else if (!mmd->documentation().isEmpty())
    fmd->setDocumentation(mmd->documentation(), mmd->docFile(), mmd->docLine());
  if (mmd->briefDescription().isEmpty() && !fmd->briefDescription().isEmpty())
    mmd->setBriefDescription(fmd->briefDescription(), fmd->briefFile(), fmd->briefLine());
  else if (!mmd->briefDescription().isEmpty() && fmd->briefDescription().isEmpty())
    fmd->setBriefDescription(mmd->briefDescription(), mmd->briefFile(), mmd->briefLine());
  if (!fmd->inbodyDocumentation().isEmpty())
    mmd->setInbodyDocumentation(fmd->inbodyDocumentation(), fmd->inbodyFile(), fmd->inbodyLine());
  else if (!mmd->inbodyDocumentation().isEmpty())
    fmd->setInbodyDocumentation(mmd->inbodyDocumentation(), mmd->inbodyFile(), mmd->inbodyLine());
  if (mmd->getStartBodyLine() == -1 && fmd->getStartBodyLine() != -1)
  {
    mmd->setBodySegment(fmd->getStartBodyLine(), fmd->getEndBodyLine());
    mmd->setBodyDef(fmd->getBodyDef());
  }
  else if (mmd->getStartBodyLine() != -1 && fmd->getStartBodyLine() == -1)
  {
    fmd->setBodySegment(mmd->getStartBodyLine(), mmd->getEndBodyLine());
    fmd->setBodyDef(mmd->getBodyDef());
  }
  mmd->setDocsForDefinition(fmd->isDocsForDefinition());
  bool callGraph = mmd->hasCallGraph() || fmd->hasCallGraph();
  bool callerGraph = mmd->hasCallerGraph() || fmd->hasCallerGraph();
  mmd->enableCallGraph(callGraph);
  mmd->enableCallerGraph(callerGraph);
  fmd->enableCallGraph(callGraph);
  fmd->enableCallerGraph(callerGraph);
}

bool isDeclaration(MemberDef *md) { return md->isPrototype() || (md->isVariable() && md->isExternal()); }

bool isDefinition(MemberDef *md)
{
  return (md->isFunction() && !md->isStatic() && !md->isPrototype()) ||
         (md->isVariable() && !md->isExternal() && !md->isStatic());
}

// Adds every member of `from` through `add`, which skips the members the
// receiving dictionary holds already.
template <class Add>
void addAll(MemberSDict *from, Add add)
{
  if (from == 0) return;
  MemberSDict::Iterator mi(*from);
  for (MemberDef *md; (md = mi.current()); ++mi) add(md);
}

} // namespace

void buildFunctionList(EntryNav *rootNav)
{
  g_overloads.clear();
  g_parentScope = ParentScope();
  QualifiedScopeMemo scopes;
  walkEntries(rootNav, [](EntryNav *nav) {
    if (nav->section() != Entry::FUNCTION_SEC) return;
    FunctionHead head;
    if (readFunctionHead(nav, head)) withEntry(nav, [&](EntryNav *n, Entry *root) { buildFunction(n, root, head); });
  });
  g_overloads.clear(); // the lists change in the later passes
  g_parentScope = ParentScope();
}

void addMethodToClass(EntryNav *rootNav, ClassDef *cd, const QCString &rname, bool isFriend, bool takeArguments,
                      bool nameNormal)
{
  Entry *root = rootNav->entry();
  FileDef *fd = rootNav->fileDef();
  splitFunctionPointerType(root, cd);
  QCString iface = takeExplicitInterface(root);
  QCString name = nameNormal ? rname : removeRedundantWhiteSpace(rname, root->lang);
  if (startsWith(name, "::")) name = name.mid(2);
  MemberType mtype = methodKind(root, isFriend);
  // The constructor of a template class is named after the class alone.
  int templateArgs = templateArgumentStart(name);
  if ((fd == 0 || fd->getLanguage() == SrcLangExt_Cpp) && !startsWith(name, "operator ") && templateArgs != -1 &&
      name.find('>') != -1)
    name = name.left(templateArgs);
  bool withArgList = root->argList != 0;
  MemberDef *md = newFunctionMember(rootNav, root, name, root->stat && root->relatesType != MemberOf,
                                    methodRelation(root), mtype, takeArguments);
  md->setTagInfo(rootNav->tagInfo());
  md->setMemberClass(cd);
  md->setExplicitInterface(iface);
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setDocsForDefinition(!root->proto);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setMemberSpecifiers(root->spec);
  md->setMemberGroupId(root->mGrpId);
  md->setTypeConstraints(root->typeConstr);
  md->setLanguage(root->lang);
  md->setId(root->id);
  md->setBodyDef(entryBodyFile(rootNav, root));
  md->setFileDef(fd);
  md->addSectionsToDefinition(root->anchors);
  QCString madeScope;
  const QCString &qualScope = qualifiedScopeOf(cd, languageSpecificSeparator(cd->getLanguage()), madeScope);
  QCString ifaceName;
  const QCString &qualName = iface.isEmpty() ? name : (ifaceName = iface + name);
  md->setDefinition(methodDefinitionText(root, cd, qualName, isFriend, withArgList, qualScope));
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  Debug::print(Debug::Functions, 0, "  Func Member:\n    `%s' `%s'::`%s' `%s' proto=%d\n    def=`%s'\n",
               root->type.data(), qualScope.data(), rname.data(), root->args.data(), root->proto, md->definition());
  appendToMemberName(Lumenta::memberNameSDict, md);
  cd->insertMember(md);
  cd->insertUsedFile(root->fileName);
  addMemberToGroups(root, md);
  rootNav->changeSection(Entry::EMPTY_SEC);
  md->setRefItems(root->sli);
}

void findFriends()
{
  auto isFriendOrRelated = [](MemberDef *mmd) { return mmd->isFriend() || (mmd->isRelated() && mmd->isFunction()); };
  forEachGlobalAndClassMember(isFriendOrRelated, [](MemberDef *fmd, MemberDef *mmd) {
    if (!matchArguments2(mmd->getOuterScope(), mmd->getFileDef(), mmd->argumentList(), fmd->getOuterScope(),
                         fmd->getFileDef(), fmd->argumentList(), TRUE))
      return;
    joinFriend(fmd, mmd);
  });
}

void transferFunctionDocumentation()
{
  forEachMember(Lumenta::functionNameSDict, [](MemberName *mn) {
    // Only a definition takes a declaration's documentation, and what is
    // transferred makes no member another kind.
    std::vector<MemberDef *> decls, defs;
    forEachInName(mn, [&](MemberDef *md) {
      if (isDeclaration(md)) decls.push_back(md);
      if (isDefinition(md)) defs.push_back(md);
    });
    if (decls.empty() || defs.empty()) return;
    if (!OverloadIndex::pays(defs.size()))
    {
      for (MemberDef *mdec : decls)
      {
        for (MemberDef *mdef : defs) combineDeclarationAndDefinition(mdec, mdef);
      }
      return;
    }
    OverloadIndex index;
    for (MemberDef *mdef : defs) index.append(mdef);
    for (MemberDef *mdec : decls)
    {
      for (long i = index.next(mdec->argumentList(), 0); i != -1; i = index.next(mdec->argumentList(), (size_t)i + 1))
      {
        combineDeclarationAndDefinition(mdec, index.member((size_t)i));
        index.refile((size_t)i);
      }
    }
  });
}

void transferRelatedFunctionDocumentation()
{
  auto isRelatedOrForeign = [](MemberDef *rmd) { return rmd->isRelated() || rmd->isForeign(); };
  forEachGlobalAndClassMember(isRelatedOrForeign, [](MemberDef *md, MemberDef *rmd) {
    if (!matchArguments2(md->getOuterScope(), md->getFileDef(), md->argumentList(), rmd->getOuterScope(),
                         rmd->getFileDef(), rmd->argumentList(), TRUE))
      return;
    if (rmd->relatedAlso())
      md->setRelatedAlso(rmd->relatedAlso());
    else if (rmd->isForeign())
      md->makeForeign();
    else
      md->makeRelated();
  });
}

void transferFunctionReferences()
{
  forEachMember(Lumenta::functionNameSDict, [](MemberName *mn) {
    MemberDef *mdec = 0, *mdef = 0;
    forEachInName(mn, [&](MemberDef *md) {
      if (isDeclaration(md)) mdec = md;
      if (isDefinition(md)) mdef = md;
    });
    if (mdec == 0 || mdef == 0) return;
    if (!matchArguments2(mdef->getOuterScope(), mdef->getFileDef(), mdef->argumentList(), mdec->getOuterScope(),
                         mdec->getFileDef(), mdec->argumentList(), TRUE))
      return;
    addAll(mdef->getReferencesMembers(), [&](MemberDef *md) { mdec->addSourceReferences(md); });
    addAll(mdec->getReferencesMembers(), [&](MemberDef *md) { mdef->addSourceReferences(md); });
    addAll(mdef->getReferencedByMembers(), [&](MemberDef *md) { mdec->addSourceReferencedBy(md); });
    addAll(mdec->getReferencedByMembers(), [&](MemberDef *md) { mdef->addSourceReferencedBy(md); });
  });
}

namespace
{
bool startsWord(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

bool inWord(char c) { return startsWord(c) || (c >= '0' && c <= '9') || c == ':'; }

// The words of `name` as "[a-z_A-Z][a-z_A-Z0-9:]*" finds them, left to right.
std::vector<QCString> wordsOf(const QCString &name)
{
  std::vector<QCString> words;
  const char *s = name.data();
  if (s == 0) return words;
  while (*s)
  {
    if (!startsWord(*s))
    {
      s++;
      continue;
    }
    const char *e = s + 1;
    while (*e && inWord(*e)) e++;
    words.emplace_back(s, (uint)(e - s));
    s = e;
  }
  return words;
}
} // namespace

QDict<int> *getTemplateArgumentsInName(ArgumentList *templateArguments, const QCString &name)
{
  QDict<int> *templateNames = new QDict<int>(17);
  templateNames->setAutoDelete(TRUE);
  if (templateArguments == 0) return templateNames;
  // The name is split once, not once per template argument.
  std::vector<QCString> words = wordsOf(name);
  int count = 0;
  ArgumentListIterator ali(*templateArguments);
  for (Argument *arg; (arg = ali.current()); ++ali, count++)
  {
    if (arg->name.isEmpty() || templateNames->find(arg->name)) continue;
    for (const QCString &w : words)
    {
      if (w == arg->name)
      {
        templateNames->insert(w, new int(count));
        break;
      }
    }
  }
  return templateNames;
}

ClassDef *findClassWithinClassContext(Definition *context, ClassDef *cd, const QCString &name)
{
  ClassDef *result = 0;
  if (context && context != cd) result = getResolvedClass(context, 0, name, 0, 0, TRUE, TRUE);
  if (result == 0) result = getResolvedClass(cd, cd->getFileDef(), name, 0, 0, TRUE, TRUE);
  if (result == 0) result = getClass(name);
  if (result == 0 && cd->getLanguage() == SrcLangExt_CSharp && name.find('<') != -1 && Lumenta::genericsDict)
    result = Lumenta::genericsDict->find(name);
  return result;
}
