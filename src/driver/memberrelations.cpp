#include "driver/memberrelations.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "qdict.h"
#include "driver/runstate.h"
#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/linkify.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/reflist.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "model/resolve.h"
#include "model/symutil.h"
#include "util/util.h"

namespace
{

template <class Dict, class Fn>
void forEachIn(Dict *dict, Fn fn)
{
  if (dict == 0) return;
  typename Dict::Iterator it(*dict);
  for (; it.current(); ++it) fn(it.current());
}

template <class Fn>
void forEachClass(Fn fn)
{
  forEachIn(Lumenta::classSDict, fn);
}

template <class Fn>
void forEachNamespace(Fn fn)
{
  forEachIn(Lumenta::namespaceSDict, fn);
}

template <class Fn>
void forEachGroup(Fn fn)
{
  forEachIn(Lumenta::groupSDict, fn);
}

template <class Fn>
void forEachFile(Fn fn)
{
  if (Lumenta::inputNameList == 0) return;
  FileNameListIterator fnli(*Lumenta::inputNameList);
  for (FileName *fn_; (fn_ = fnli.current()); ++fnli)
  {
    FileNameIterator fni(*fn_);
    for (FileDef *fd; (fd = fni.current()); ++fni) fn(fd);
  }
}

template <class Fn>
void forEachMemberOf(MemberNameSDict *dict, Fn fn)
{
  forEachIn(dict, [&](MemberName *mn) {
    MemberNameIterator mni(*mn);
    for (MemberDef *md; (md = mni.current()); ++mni) fn(md, mn);
  });
}

// Whether `md` can override anything: a function or a property (C#'s
// "override string Name { get; }") of a class with bases.
bool mayOverride(MemberDef *md)
{
  ClassDef *mcd = md->getClassDef();
  return mcd && mcd->baseClasses() && (md->isFunction() || md->isProperty());
}

// What the pass asks of a member as a possible base, read once per member
// name instead of once per pair: all of it stays the same through the pass
// but the member's virtualness, which follows the chain of members it
// reimplements, made as the pass goes.
struct BaseCandidate
{
  MemberDef *md;
  ClassDef *cd;
  bool byName;      // Python has no overloads, nor have a Fortran type's bindings
  bool byKind;      // a member of an interface or protocol
  bool overridable; // the Java and PHP rule
  bool linkable;    // its class
};

// In Java and PHP every instance method that is neither private nor final
// can be overridden.
bool overridableByLanguage(MemberDef *bmd, SrcLangExt lang)
{
  if (lang != SrcLangExt_Java && lang != SrcLangExt_PHP) return FALSE;
  // a Java method keeps "final" in its type
  bool final = bmd->isFinal() || (lang == SrcLangExt_Java && containsWord(bmd->typeString(), "final"));
  return bmd->isFunction() && !bmd->isStatic() && bmd->protection() != Private && !final && !bmd->isConstructor();
}

BaseCandidate baseCandidate(MemberDef *bmd)
{
  BaseCandidate b{bmd, bmd->getClassDef(), false, false, false, false};
  if (b.cd == 0) return b;
  SrcLangExt lang = bmd->getLanguage();
  b.byName = lang == SrcLangExt_Python || lang == SrcLangExt_Fortran;
  b.byKind = b.cd->compoundType() == ClassDef::Interface || b.cd->compoundType() == ClassDef::Protocol;
  b.overridable = overridableByLanguage(bmd, lang);
  b.linkable = b.cd->isLinkable();
  return b;
}

// Whether a derived class can override base member `b`: a virtual member,
// one of an interface or protocol, or one the language lets override.
bool canBeReimplemented(const BaseCandidate &b)
{
  Specifier virt = b.md->virtualness();
  return virt == Virtual || virt == Pure || b.byKind || b.overridable;
}

// Whether base member `b` can be overridden by a member of another class
// at all, whatever that member: reading `b`'s virtualness walks the chain
// it reimplements, so the pass asks this again only after a chain changed.
bool isOpenBase(const BaseCandidate &b)
{
  // by name: a method of a derived class replaces the base's method of its
  // name, whatever its parameters
  return b.cd != 0 && b.linkable && (b.byName || canBeReimplemented(b));
}

// The bases of `bases` from `from` on that are open, in their order.
void collectOpenBases(const std::vector<BaseCandidate> &bases, size_t from, std::vector<size_t> &open)
{
  open.clear();
  for (size_t i = from; i < bases.size(); i++)
    if (isOpenBase(bases[i])) open.push_back(i);
}

// Whether `md`, of linkable class `mcd`, overrides open base `b`; the
// argument match last.
bool overrides(MemberDef *md, ClassDef *mcd, const BaseCandidate &b)
{
  if (md == b.md || b.cd == mcd) return FALSE;
  if (!mcd->isBaseClass(b.cd, TRUE)) return FALSE;
  if (b.byName) return TRUE;
  MemberDef *bmd = b.md;
  return matchArguments2(bmd->getOuterScope(), bmd->getFileDef(), bmd->argumentList(), md->getOuterScope(),
                         md->getFileDef(), md->argumentList(), TRUE);
}

MemberDef *documentedReimplemented(MemberDef *md)
{
  // A broken chain that loops back is walked once; the set costs nothing
  // for most members, which reimplement nothing.
  std::unordered_set<const MemberDef *> seen;
  for (MemberDef *bmd = md->reimplements(); bmd; bmd = bmd->reimplements())
  {
    if (!seen.insert(bmd).second) return 0;
    if (!bmd->documentation().isEmpty() || !bmd->briefDescription().isEmpty()) return bmd;
  }
  return 0;
}

// Whether a text is only the command to inherit ("<inheritdoc/>",
// "{@inheritDoc}", "\inheritdoc"): such a member is documented by its base.
bool onlyInheritsDocs(const QCString &text)
{
  static const char *const forms[] = {"<inheritdoc/>", "<inheritdoc>", "<inheritdoc></inheritdoc>", "{@inheritDoc}",
                                      "\\inheritdoc", "@inheritdoc"};
  // The text without its white space; one longer than every form is none
  // of them, and most texts are long.
  char compact[32];
  size_t n = 0;
  for (const char *p = text.data(); p && *p; p++)
  {
    if (isspace((unsigned char)*p)) continue;
    if (n + 1 == sizeof(compact)) return FALSE;
    compact[n++] = *p;
  }
  compact[n] = '\0';
  for (const char *form : forms)
    if (strcmp(compact, form) == 0) return TRUE;
  return FALSE;
}

bool isUndocumented(Definition *d)
{
  QCString doc = d->documentation(); // each text is read once
  if (!doc.isEmpty() && !onlyInheritsDocs(doc)) return false;
  QCString brief = d->briefDescription();
  return brief.isEmpty() || onlyInheritsDocs(brief);
}

// Gives `d` the brief and detailed texts of `from`, in place of its own.
void takeDocumentation(Definition *d, const Definition *from)
{
  d->clearDocumentation(); // a text that only inherits gives way to what it inherits
  d->setDocumentation(from->documentation(), from->docFile(), from->docLine());
  d->setBriefDescription(from->briefDescription(), from->briefFile(), from->briefLine());
}

bool isSourceReferenced(Definition *d)
{
  return d->getBodyDef() && d->isLinkableInProject() && d->getStartBodyLine() != -1;
}

} // namespace

void createTemplateInstanceMembers()
{
  forEachClass([](ClassDef *cd) {
    QDict<ClassDef> *instances = cd->getTemplateInstances();
    if (instances == 0) return;
    TemplateFormalWords formalWords(cd->templateArguments()); // alike for every instance
    QDictIterator<ClassDef> qdi(*instances);
    for (ClassDef *tcd; (tcd = qdi.current()); ++qdi) tcd->addMembersToTemplateInstance(cd, qdi.currentKey());
  });
}

void mergeCategories()
{
  forEachClass([](ClassDef *cd) {
    int i = cd->name().find('(');
    if (i == -1) return;
    ClassDef *baseClass = getClass(cd->name().left(i));
    if (baseClass) baseClass->mergeCategory(cd);
  });
}

void computeMemberRelations()
{
  forEachIn(Lumenta::memberNameSDict, [](MemberName *mn) {
    std::vector<BaseCandidate> bases; // made for the first member that may override
    // Most members of a common name can be overridden by none (not
    // virtual), so each member walks only the open ones; which are open
    // changes only where a member gets the one it reimplements.
    std::vector<size_t> open;
    bool openKnown = false;
    MemberNameIterator mdi(*mn);
    for (MemberDef *md; (md = mdi.current()); ++mdi)
    {
      if (!mayOverride(md)) continue; // saves the walk over every pair
      if (bases.empty())
      {
        MemberNameIterator bmdi(*mn);
        for (MemberDef *bmd; (bmd = bmdi.current()); ++bmdi) bases.push_back(baseCandidate(bmd));
      }
      ClassDef *mcd = md->getClassDef();
      if (!mcd->isLinkable()) continue;
      if (!openKnown) collectOpenBases(bases, 0, open);
      openKnown = true;
      for (size_t k = 0; k < open.size(); k++)
      {
        size_t i = open[k];
        if (!overrides(md, mcd, bases[i])) continue;
        MemberDef *bmd = bases[i].md;
        MemberDef *current = md->reimplements();
        bool nearer =
            current == 0 || minClassDistance(mcd, bmd->getClassDef()) < minClassDistance(mcd, current->getClassDef());
        if (nearer) md->setReimplements(bmd); // the nearest base wins
        bmd->insertReimplementedBy(md);
        if (!nearer) continue;
        // md's chain changed, and with it what reads it: the rest of this
        // walk and every later one look again
        collectOpenBases(bases, i + 1, open);
        k = size_t(-1);
        openKnown = false;
      }
    }
  });
}

void buildCompleteMemberLists()
{
  // Merging changes only the classes' member name tables, nothing that name
  // resolution reads, so the argument matching on the way may remember its
  // typedef substitutions.
  setModelFrozen(true);
  {
    // nor the types that argument texts name: the base members' argument
    // types, compared again in each class that inherits them, are
    // remembered by their texts
    MatchingPass canonicalTypes;
    // Leaf classes merge recursively from their bases down.
    forEachClass([](ClassDef *cd) {
      if (cd->subClasses() == 0 && cd->baseClasses()) cd->mergeMembers();
    });
  }
  setModelFrozen(false);
  forEachClass([](ClassDef *cd) {
    if (cd->memberNameInfoSDict()) cd->memberNameInfoSDict()->sort();
  });
}

void addMembersToMemberGroup()
{
  forEachClass([](ClassDef *cd) { cd->addMembersToMemberGroup(); });
  forEachFile([](FileDef *fd) { fd->addMembersToMemberGroup(); });
  forEachNamespace([](NamespaceDef *nd) { nd->addMembersToMemberGroup(); });
  forEachGroup([](GroupDef *gd) { gd->addMembersToMemberGroup(); });
}

void distributeMemberGroupDocumentation()
{
  forEachClass([](ClassDef *cd) { cd->distributeMemberGroupDocumentation(); });
  forEachFile([](FileDef *fd) { fd->distributeMemberGroupDocumentation(); });
  forEachNamespace([](NamespaceDef *nd) { nd->distributeMemberGroupDocumentation(); });
  forEachGroup([](GroupDef *gd) { gd->distributeMemberGroupDocumentation(); });
}

void inheritDocumentation()
{
  forEachMemberOf(Lumenta::memberNameSDict, [](MemberDef *md, MemberName *) {
    if (!isUndocumented(md)) return;
    MemberDef *bmd = documentedReimplemented(md);
    if (bmd == 0) return;
    md->setInheritsDocsFrom(bmd);
    takeDocumentation(md, bmd);
    md->setDocsForDefinition(bmd->isDocsForDefinition());
    // A Python method overrides by name alone, whatever its parameters, so
    // the base's names would replace its own.
    if (md->getLanguage() != SrcLangExt_Python) md->copyArgumentNames(bmd);
    md->setInbodyDocumentation(bmd->inbodyDocumentation(), bmd->inbodyFile(), bmd->inbodyLine());
  });
  // A class whose whole comment is "<inheritdoc/>" is documented by its base.
  forEachClass([](ClassDef *cd) {
    bool commented = !cd->documentation().isEmpty() || !cd->briefDescription().isEmpty();
    ClassDef *base = commented && isUndocumented(cd) ? cd->documentedBaseClass() : 0;
    if (base) takeDocumentation(cd, base);
  });
}

void sortMemberLists()
{
  forEachClass([](ClassDef *cd) { cd->sortMemberLists(); });
  forEachNamespace([](NamespaceDef *nd) { nd->sortMemberLists(); });
  forEachFile([](FileDef *fd) { fd->sortMemberLists(); });
  forEachGroup([](GroupDef *gd) { gd->sortMemberLists(); });
}

void combineUsingRelations()
{
  forEachFile([](FileDef *fd) { fd->visited = FALSE; });
  forEachFile([](FileDef *fd) { fd->combineUsingRelations(); });
  forEachNamespace([](NamespaceDef *nd) { nd->visited = FALSE; });
  forEachNamespace([](NamespaceDef *nd) { nd->combineUsingRelations(); });
}

void computeMemberReferences()
{
  AnchorRound anchors;
  forEachClass([](ClassDef *cd) { cd->computeAnchors(); });
  forEachFile([](FileDef *fd) { fd->computeAnchors(); });
  forEachNamespace([](NamespaceDef *nd) { nd->computeAnchors(); });
  forEachGroup([](GroupDef *gd) { gd->computeAnchors(); });
}

void addSourceReferences()
{
  auto addScope = [](Definition *d) {
    if (isSourceReferenced(d)) d->getBodyDef()->addSourceRef(d->getStartBodyLine(), d, 0);
  };
  forEachClass(addScope);
  forEachNamespace(addScope);
  // Whether a file gets a listing is asked once per file, not per member.
  std::unordered_map<const FileDef *, bool> listed;
  auto addMember = [&listed](MemberDef *md, MemberName *) {
    if (!isSourceReferenced(md)) return;
    FileDef *fd = md->getBodyDef();
    auto it = listed.find(fd);
    if (it == listed.end()) it = listed.emplace(fd, fd->generateSourceFile()).first;
    if (it->second || Lumenta::parseSourcesNeeded) fd->addSourceRef(md->getStartBodyLine(), md->getOuterScope(), md);
  };
  forEachMemberOf(Lumenta::memberNameSDict, addMember);
  forEachMemberOf(Lumenta::functionNameSDict, addMember);
}

void addListReferences()
{
  auto unvisit = [](MemberDef *md, MemberName *) { md->visited = FALSE; };
  forEachMemberOf(Lumenta::memberNameSDict, unvisit);
  forEachMemberOf(Lumenta::functionNameSDict, unvisit);
  forEachClass([](ClassDef *cd) { cd->addListReferences(); });
  forEachFile([](FileDef *fd) { fd->addListReferences(); });
  forEachNamespace([](NamespaceDef *nd) { nd->addListReferences(); });
  forEachGroup([](GroupDef *gd) { gd->addListReferences(); });
  forEachIn(Lumenta::pageSDict, [](PageDef *pd) {
    QCString key = pd->getGroupDef() ? pd->getGroupDef()->getOutputFileBase() : pd->getOutputFileBase();
    addRefItem(pd->xrefListItems(), key, theTranslator->trPage(TRUE, TRUE), key, pd->title(), 0, pd);
  });
  forEachIn(Lumenta::directories, [](DirDef *dd) {
    addRefItem(dd->xrefListItems(), dd->getOutputFileBase(), theTranslator->trDir(TRUE, TRUE), dd->getOutputFileBase(),
               dd->displayName(), 0, dd);
  });
}

void generateXRefPages()
{
  if (Lumenta::xrefLists == 0) return;
  QDictIterator<RefList> di(*Lumenta::xrefLists);
  for (RefList *rl; (rl = di.current()); ++di) rl->generatePage();
}
