#include "driver/enumpasses.h"

#include <unordered_map>
#include <vector>

#include "base/substitute.h"
#include "config/options.h"
#include "config/message.h"
#include "driver/entrywalk.h"
#include "driver/memberfiling.h"
#include "driver/parsephase.h"
#include "driver/runstate.h"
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

// Where one enumeration entry belongs.
struct EnumPlace
{
  QCString name;
  QCString scope;
  ClassDef *cd = 0;
  NamespaceDef *nd = 0;
  bool isRelated = FALSE;
  bool isMemberOf = FALSE;
  bool isGlobal = TRUE;
  FileDef *fd = 0;
  MemberNameSDict *mnsd = 0;
};

bool isNamedNamespace(const NamespaceDef *nd) { return nd && !nd->name().isEmpty() && nd->name().at(0) != '@'; }

void splitLast(const QCString &full, QCString &scope, QCString &name)
{
  int i = full.findRev("::");
  if (i == -1)
  {
    scope = QCString();
    name = full;
  }
  else
  {
    scope = full.left(i);
    name = full.mid(i + 2);
  }
}

QCString namedScopeParent(EntryNav *nav)
{
  EntryNav *p = nav->parent();
  if (p && (p->section() & Entry::SCOPE_MASK) && !p->name().isEmpty()) return p->name();
  return QCString();
}

EnumPlace placeOf(EntryNav *nav, Entry *root)
{
  EnumPlace e;
  splitLast(root->name, e.scope, e.name);
  if (root->name.find("::") == -1) e.scope = namedScopeParent(nav);
  e.cd = getClass(e.scope);
  if (e.cd == 0) e.nd = getResolvedNamespace(e.scope, root->lang);
  if (!root->relates.isEmpty())
  {
    e.isRelated = TRUE;
    e.isMemberOf = root->relatesType == MemberOf;
    if (getClass(root->relates) == 0 && !e.scope.isEmpty())
      e.scope = mergeScopes(e.scope, root->relates);
    else
      e.scope = root->relates;
    e.cd = getClass(e.scope);
    if (e.cd == 0) e.nd = getResolvedNamespace(e.scope, root->lang); // else a namespace found first stays
  }
  if (e.cd && !e.name.isEmpty())
  {
    e.isGlobal = FALSE;
    e.mnsd = Lumenta::memberNameSDict;
  }
  else
  {
    e.mnsd = Lumenta::functionNameSDict;
    e.fd = isNamedNamespace(e.nd) ? 0 : nav->fileDef();
  }
  return e;
}

void placeEnumeration(EntryNav *nav, Entry *root, EnumPlace &e, MemberDef *md)
{
  QCString baseType = root->args.isEmpty() ? QCString() : " : " + root->args;
  bool unscoped = e.isRelated || options().HIDE_SCOPE_NAMES;
  bool defined = FALSE;
  if (isNamedNamespace(e.nd))
  {
    md->setDefinition(unscoped ? e.name + baseType : e.nd->name() + "::" + e.name + baseType);
    defined = TRUE;
    md->setNamespace(e.nd);
    e.nd->insertMember(md);
  }
  if (e.isGlobal)
  {
    if (!defined) md->setDefinition(e.name + baseType);
    if (e.fd == 0 && nav->parent()) e.fd = nav->parent()->fileDef();
    if (e.fd)
    {
      md->setFileDef(e.fd);
      e.fd->insertMember(md);
    }
  }
  else if (e.cd)
  {
    md->setDefinition(unscoped ? e.name + baseType : e.cd->name() + "::" + e.name + baseType);
    e.cd->insertMember(md);
    e.cd->insertUsedFile(root->fileName);
  }
}

void makeEnumeration(EntryNav *nav, Entry *root)
{
  EnumPlace e = placeOf(nav, root);
  if (e.name.isEmpty()) return;
  Relationship rel = e.isMemberOf ? Foreign : e.isRelated ? Related : Member;
  MemberDef *md = new MemberDef(root->fileName, root->startLine, root->startColumn, 0, e.name, 0, 0, root->protection,
                                Normal, FALSE, rel, MemberType_Enumeration, 0, 0);
  md->setTagInfo(nav->tagInfo());
  md->setLanguage(root->lang);
  md->setId(root->id);
  if (!e.isGlobal)
    md->setMemberClass(e.cd);
  else
    md->setFileDef(e.fd);
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setBodyDef(entryBodyFile(nav, root));
  md->setMemberSpecifiers(root->spec);
  md->setEnumBaseType(root->args);
  md->addSectionsToDefinition(root->anchors);
  md->setMemberGroupId(root->mGrpId);
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  md->setRefItems(root->sli);
  placeEnumeration(nav, root, e, md);
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setDocsForDefinition(!root->proto);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  appendToMemberName(e.mnsd, e.name, md);
  addMemberToGroups(root, md);
}

bool keepsValuesInside(EntryNav *nav, Entry *root)
{
  SrcLangExt lang = nav->lang();
  return lang == SrcLangExt_CSharp || lang == SrcLangExt_Java || lang == SrcLangExt_XML || (root->spec & Entry::Strong);
}

void addValueInside(EntryNav *nav, MemberDef *md, EntryNav *valueNav, MemberNameSDict *mnsd)
{
  withEntry(valueNav, [&](EntryNav *vn, Entry *e) {
    if (substitute(md->qualifiedName(), "::", ".") != substitute(nav->name(), "::", ".")) return;
    // A value is as visible as its enumeration: a private scoped enumeration
    // must not give public values that link to a block never written.
    MemberDef *fmd = new MemberDef(e->fileName, e->startLine, e->startColumn, e->type, e->name, e->args, 0,
                                   md->protection(), Normal, e->stat, Member, MemberType_EnumValue, 0, 0);
    if (md->getClassDef())
      fmd->setMemberClass(md->getClassDef());
    else if (md->getNamespaceDef())
      fmd->setNamespace(md->getNamespaceDef());
    else if (md->getFileDef())
      fmd->setFileDef(md->getFileDef());
    fmd->setOuterScope(md->getOuterScope());
    fmd->setTagInfo(vn->tagInfo());
    fmd->setLanguage(e->lang);
    fmd->setId(e->id);
    fmd->setDocumentation(e->doc, e->docFile, e->docLine);
    fmd->setBriefDescription(e->brief, e->briefFile, e->briefLine);
    fmd->addSectionsToDefinition(e->anchors);
    fmd->setInitializer(e->initializer);
    fmd->setMaxInitLines(e->initLines);
    fmd->setMemberGroupId(e->mGrpId);
    fmd->setExplicitExternal(e->explicitExternal);
    fmd->setRefItems(e->sli);
    fmd->setAnchor();
    md->insertEnumField(fmd);
    fmd->setEnumScope(md, TRUE);
    appendToMemberName(mnsd, e->name, fmd);
  });
}

// A value is one member however many enumerators name it (enumerations in
// both branches of a conditional that is not read may list one name, and the
// variable pass makes one member of every such name in a file): it joins the
// first enumeration that lists it, once. Listed again, its anchor would be
// written twice on a page, and a link to it could land on another
// enumeration's row.
bool attach(MemberDef *md, MemberDef *fmd)
{
  if (fmd->getEnumScope()) return false;
  md->insertEnumField(fmd);
  fmd->setEnumScope(md);
  return true;
}

// The enumeration values of a name by their outer scope, in the name's
// order, while the values pass runs: a value name that the enumerations of
// many classes share (a `Flags` in every traits class) is then not walked
// whole for each of them. A value changes its scope only as it is attached,
// and an attached value is never attached again, so the record holds while
// the name's list does; where that changed it is built anew.
struct EnumValuesOfName
{
  uint count = 0;
  MemberDef *last = 0;
  std::unordered_map<const Definition *, std::vector<MemberDef *>> byScope;
};
std::unordered_map<const MemberName *, EnumValuesOfName> g_enumValuesOfName;

struct EnumValueIndexScope
{
  EnumValueIndexScope() { g_enumValuesOfName.clear(); }
  ~EnumValueIndexScope() { g_enumValuesOfName.clear(); }
};

const std::vector<MemberDef *> &enumValuesOfName(MemberName *mn, const Definition *scope)
{
  EnumValuesOfName &ix = g_enumValuesOfName[mn];
  if (ix.count == 0 || ix.count != mn->count() || ix.last != mn->getLast())
  {
    ix = EnumValuesOfName();
    MemberNameIterator mni(*mn);
    for (MemberDef *md; (md = mni.current()); ++mni)
    {
      if (md->isEnumValue()) ix.byScope[md->getOuterScope()].push_back(md);
    }
    ix.count = mn->count();
    ix.last = mn->getLast();
  }
  static const std::vector<MemberDef *> none;
  auto found = ix.byScope.find(scope);
  return found != ix.byScope.end() ? found->second : none;
}

void attachClassicValues(const EnumPlace &e, MemberDef *md, EntryNav *valueNav)
{
  MemberNameSDict *dict = e.isRelated ? Lumenta::functionNameSDict : e.mnsd;
  MemberName *fmn = dict->find(valueNav->name());
  if (fmn == 0) return;
  for (MemberDef *fmd : enumValuesOfName(fmn, md->getOuterScope()))
  {
    if (isNamedNamespace(e.nd))
    {
      if (fmd->getNamespaceDef() == e.nd) attach(md, fmd);
    }
    else if (e.isGlobal)
    {
      if (fmd->getFileDef() == e.fd) attach(md, fmd);
    }
    else if (e.isRelated && e.cd)
    {
      if (!attach(md, fmd)) continue;
      fmd->setEnumClassScope(e.cd);
      fmd->setOuterScope(e.cd);
      fmd->makeRelated();
      e.cd->insertMember(fmd);
    }
    else if (fmd->getClassDef() == e.cd)
    {
      attach(md, fmd);
    }
  }
}

// Whether the enumeration `md` was made from the entry `root`.
bool madeFrom(MemberDef *md, Entry *root)
{
  return md->isEnumerate() && md->getDefLine() == root->startLine && md->getDefColumn() == root->startColumn &&
         md->getDefFileName() == root->fileName;
}

void addValues(EntryNav *nav, Entry *root)
{
  EnumPlace e = placeOf(nav, root);
  MemberName *mn = e.name.isEmpty() ? 0 : e.mnsd->find(e.name);
  if (mn == 0 || nav->children() == 0) return;
  bool inside = keepsValuesInside(nav, root);
  // One name may gather enumerations of several files or of both branches
  // of a conditional: an entry's values go to the enumeration made from it,
  // and to every one of the name only when none was.
  MemberNameIterator mni(*mn);
  bool own = FALSE;
  for (MemberDef *md; (md = mni.current()) && !own; ++mni) own = madeFrom(md, root);
  for (mni.toFirst(); mni.current(); ++mni)
  {
    MemberDef *md = mni.current();
    if (!md->isEnumerate() || (own && !madeFrom(md, root))) continue;
    EntryNavListIterator eli(*nav->children());
    for (EntryNav *valueNav; (valueNav = eli.current()); ++eli)
    {
      if (inside)
        addValueInside(nav, md, valueNav, e.mnsd);
      else
        attachClassicValues(e, md, valueNav);
    }
  }
}

// Calls `fn(nav)` for each enumeration node, not looking inside them.
template <class Fn>
void walkUntilEnums(EntryNav *nav, Fn fn)
{
  if (nav->section() == Entry::ENUM_SEC)
  {
    fn(nav);
    return;
  }
  if (nav->children() == 0) return;
  EntryNavListIterator eli(*nav->children());
  for (EntryNav *child; (child = eli.current()); ++eli) walkUntilEnums(child, fn);
}

void documentEnum(EntryNav *nav, Entry *root, MemberDef *md, bool inClass)
{
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setDocsForDefinition(!root->proto);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  bool parentNamed = nav->parent() && !nav->parent()->name().isEmpty();
  if (!inClass || md->inbodyDocumentation().isEmpty() || parentNamed)
    md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  if (!inClass || (root->mGrpId != -1 && md->getMemberGroupId() == -1)) md->setMemberGroupId(root->mGrpId);
  md->addSectionsToDefinition(root->anchors);
  if (inClass) md->setRefItems(root->sli);
  if (md->getGroupDef() == 0 && root->groups && root->groups->getFirst()) addMemberToGroups(root, md);
}

MemberDef *firstEnumeration(MemberNameSDict *dict, const QCString &name, ClassDef *cd)
{
  MemberName *mn = dict ? dict->find(name) : 0;
  if (mn == 0) return 0;
  MemberNameIterator mni(*mn);
  for (MemberDef *md; (md = mni.current()); ++mni)
  {
    if (!md->isEnumerate()) continue;
    if (cd == 0) return md;
    if (md->getClassDef() && md->getClassDef()->name() == cd->name()) return md;
  }
  return 0;
}

void documentEnumFromBlock(EntryNav *nav, Entry *root)
{
  QCString scope, name;
  splitLast(root->name, scope, name);
  QCString parentName = namedScopeParent(nav);
  if (!parentName.isEmpty()) scope = scope.isEmpty() ? parentName : parentName + "::" + scope;
  if (name.isEmpty()) return;
  ClassDef *cd = getClass(scope);
  MemberDef *md = firstEnumeration(cd ? Lumenta::memberNameSDict : Lumenta::functionNameSDict, name, cd);
  if (md)
    documentEnum(nav, root, md, cd != 0);
  else
    warn(root->fileName, root->startLine, "Documentation for undefined enum `%s' found.", name.data());
}

void findDEV(MemberNameSDict *mnsd)
{
  if (mnsd == 0) return;
  MemberNameSDict::Iterator mnli(*mnsd);
  for (MemberName *mn; (mn = mnli.current()); ++mnli)
  {
    MemberNameIterator mni(*mn);
    for (MemberDef *md; (md = mni.current()); ++mni)
    {
      if (!md->isEnumerate() || md->enumFieldList() == 0) continue;
      MemberListIterator fmli(*md->enumFieldList());
      int documented = 0;
      for (MemberDef *fmd; (fmd = fmli.current()); ++fmli)
      {
        if (fmd->isLinkableInProject()) documented++;
      }
      if (documented > 0) md->setDocumentedEnumValues(TRUE);
    }
  }
}

} // namespace

// The records stay loaded for their values, added many passes later from
// the same records, which neither pass changes: each is read once. A pass
// in between that reads one reads it afresh, and frees it.
void findEnums(EntryNav *rootNav)
{
  walkUntilEnums(rootNav, [](EntryNav *nav) {
    loadEntryOrExit(nav);
    makeEnumeration(nav, nav->entry());
  });
}

void addEnumValuesToEnums(EntryNav *rootNav)
{
  EnumValueIndexScope indexed;
  walkUntilEnums(rootNav, [](EntryNav *nav) {
    if (nav->entry() == 0) loadEntryOrExit(nav);
    addValues(nav, nav->entry());
    nav->releaseEntry();
  });
}

void findEnumDocumentation(EntryNav *rootNav)
{
  walkEntries(rootNav, [](EntryNav *nav) {
    if (nav->section() != Entry::ENUMDOC_SEC || nav->name().isEmpty() || nav->name().at(0) == '@') return;
    withEntry(nav, documentEnumFromBlock);
  });
}

void findDocumentedEnumValues()
{
  findDEV(Lumenta::memberNameSDict);
  findDEV(Lumenta::functionNameSDict);
}
