// Groups: their contents, their typed member lists, the hooks the building
// passes call, and the grouping rules that place entities into groups.
#include "model/groupdef.h"

#include <unordered_set>
#include <vector>

#include "config/options.h"
#include "config/message.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/section.h"
#include "model/symutil.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "model/resolve.h"
#include "util/util.h"

namespace
{

bool sortBriefDocs() { return options().SORT_BRIEF_DOCS; }

bool sortMemberDocs() { return options().SORT_MEMBER_DOCS; }

// Where a group lists a member of one type: its declaration list and its
// documentation list.
struct GroupListTypes
{
  MemberListType decl;
  MemberListType doc;
};

// False for the types groups do not list (DCOP methods, interfaces and
// services).
bool groupListTypes(const MemberDef *md, GroupListTypes &lt)
{
  switch (md->memberType())
  {
    case MemberType_Define: lt = {MemberListType_decDefineMembers, MemberListType_docDefineMembers}; return TRUE;
    case MemberType_Function: lt = {MemberListType_decFuncMembers, MemberListType_docFuncMembers}; return TRUE;
    case MemberType_Variable: lt = {MemberListType_decVarMembers, MemberListType_docVarMembers}; return TRUE;
    case MemberType_Typedef: lt = {MemberListType_decTypedefMembers, MemberListType_docTypedefMembers}; return TRUE;
    case MemberType_Enumeration: lt = {MemberListType_decEnumMembers, MemberListType_docEnumMembers}; return TRUE;
    case MemberType_EnumValue: lt = {MemberListType_decEnumValMembers, MemberListType_docEnumValMembers}; return TRUE;
    case MemberType_Signal: lt = {MemberListType_decSignalMembers, MemberListType_docSignalMembers}; return TRUE;
    // Slots are the one type split by protection. Whatever is neither public nor protected goes to
    // the private lists.
    case MemberType_Slot:
      if (md->protection() == Public)
        lt = {MemberListType_decPubSlotMembers, MemberListType_docPubSlotMembers};
      else if (md->protection() == Protected)
        lt = {MemberListType_decProSlotMembers, MemberListType_docProSlotMembers};
      else
        lt = {MemberListType_decPriSlotMembers, MemberListType_docPriSlotMembers};
      return TRUE;
    case MemberType_Friend: lt = {MemberListType_decFriendMembers, MemberListType_docFriendMembers}; return TRUE;
    case MemberType_Property: lt = {MemberListType_decPropMembers, MemberListType_docPropMembers}; return TRUE;
    case MemberType_Event: lt = {MemberListType_decEventMembers, MemberListType_docEventMembers}; return TRUE;
    default: return FALSE;
  }
}

bool sameScope(const MemberDef *md1, const MemberDef *md2)
{
  Definition *s1 = md1->getOuterScope();
  Definition *s2 = md2->getOuterScope();
  // Two members without an outer scope count as being in the same one, since both pointers are
  // null.
  if (s1 == s2) return TRUE;
  // Declaration and definition may lie in different files.
  return s1 && s2 && s1->definitionType() == DefinitionIntf::TypeFile &&
         s2->definitionType() == DefinitionIntf::TypeFile;
}

bool sameTemplateArity(const MemberDef *md1, const MemberDef *md2)
{
  const ArgumentList *t1 = md1->templateArguments();
  const ArgumentList *t2 = md2->templateArguments();
  // A template never matches a non-template, while two non-templates do. Only the number of
  // parameters is compared, so "template<class T>" matches "template<class U>".
  if (!t1 || !t2) return !t1 && !t2;
  return t1->count() == t2->count();
}

// Whether `md` is an overload the group holds already as `srcMd`.
bool repeatsMember(MemberDef *srcMd, MemberDef *md)
{
  // The names are not compared here: insertMember looks up candidates by name first. The cheap
  // tests come before the argument match, which has to resolve types in both scopes.
  return srcMd->isFunction() && md->isFunction() && sameTemplateArity(srcMd, md) && sameScope(srcMd, md) &&
         matchArguments2(srcMd->getOuterScope(), srcMd->getFileDef(), srcMd->argumentList(), md->getOuterScope(),
                         md->getFileDef(), md->argumentList(), TRUE);
}

// The groups named by the grouping records of `root` that exist, in order.
template <class Visit>
void forEachNamedGroup(Entry *root, Visit visit)
{
  // Names without a group are passed over silently. A group named by two records is visited twice,
  // so a visitor has to cope with repeats.
  if (!root->groups || !Lumenta::groupSDict) return;
  QListIterator<Grouping> gli(*root->groups);
  for (Grouping *g; (g = gli.current()); ++gli)
  {
    if (g->groupname.isEmpty()) continue;
    GroupDef *gd = Lumenta::groupSDict->find(g->groupname);
    if (gd) visit(gd, g);
  }
}

// Whether `gd` lies in the sub-group tree below `root` (or is `root`). A
// group added below one of its own sub-groups would make that tree endless.
bool inSubGroupTree(const GroupDef *root, const GroupDef *gd)
{
  // A group can be reached through several parents. The set makes sure its sub-groups are expanded
  // once, and ends the walk even if the groups form a cycle.
  std::unordered_set<const GroupDef *> seen;
  std::vector<const GroupDef *> todo{root};
  while (!todo.empty())
  {
    const GroupDef *cur = todo.back();
    todo.pop_back();
    if (cur == gd) return TRUE;
    if (!seen.insert(cur).second) continue;
    GroupListIterator it(*cur->getSubGroups());
    for (GroupDef *sub; (sub = it.current()); ++it) todo.push_back(sub);
  }
  return FALSE;
}
} // namespace

//----------------------------------------------------------------------------
// Construction

GroupDef::GroupDef(const char *df, int dl, const char *na, const char *t, const char *refFileName)
    : Definition(df, dl, 1, na), visited(FALSE), titleSet(FALSE), fileList(new FileList),
      classSDict(new ClassSDict(17)), namespaceSDict(new NamespaceSDict(17)), groupList(new GroupList),
      pageDict(new PageSDict(17)), exampleDict(new PageSDict(17)), dirList(new DirList), allMemberList(0),
      allMemberNameInfoSDict(new MemberNameInfoSDict(17)), groupScope(0), memberGroupSDict(0)
{
  allMemberNameInfoSDict->setAutoDelete(TRUE);
  // A group read from elsewhere keeps the file name given for it, less the extension. Otherwise a
  // group named "io" gets "group_io".
  if (refFileName)
    fileName = stripExtension(refFileName);
  else
    fileName = QCString("group_") + na;
  setGroupTitle(t);
  memberGroupSDict = new MemberGroupSDict(17);
  memberGroupSDict->setAutoDelete(TRUE);
  allMemberList = new MemberList(MemberListType_allMembersList);
}

GroupDef::~GroupDef()
{
  delete fileList;
  delete classSDict;
  delete groupList;
  delete namespaceSDict;
  delete pageDict;
  delete exampleDict;
  delete allMemberList;
  delete allMemberNameInfoSDict;
  delete memberGroupSDict;
  delete dirList;
  // The typed lists are owned through the auto-delete flag that createMemberList sets, so clearing
  // the container frees them.
  m_memberLists.clear();
}

void GroupDef::setGroupTitle(const char *t)
{
  // A null or empty title falls back to the group's name with its first letter in upper case, so
  // "io" becomes "Io". titleSet keeps a given title apart from such a derived one.
  if (t && *t)
  {
    title = t;
    titleSet = TRUE;
    return;
  }
  title = name();
  if (!title.isEmpty()) title.at(0) = (char)toupper((unsigned char)title.at(0));
  titleSet = FALSE;
}

QCString GroupDef::getOutputFileBase() const
{
  // The page of an external group is written elsewhere, so its name is returned unconverted.
  if (isReference()) return fileName;
  // Kept once made: every link into the group and every index row asks for
  // it, and the name it is made from never changes.
  if (m_outputFileBase.isEmpty()) m_outputFileBase = convertNameToFile(fileName);
  return m_outputFileBase;
}

bool GroupDef::isLinkableInProject() const { return !isReference() && isLinkable(); }

// External groups can be linkable too; isLinkableInProject is the test that excludes them.
bool GroupDef::isLinkable() const { return hasUserDocumentation(); }

void GroupDef::updateLanguage(const Definition *d)
{
  // The first content with a known language decides the group's language; later contents do not
  // change it.
  if (getLanguage() == SrcLangExt_Unknown && d->getLanguage() != SrcLangExt_Unknown) setLanguage(d->getLanguage());
}

//----------------------------------------------------------------------------
// Contents

void GroupDef::addFile(const FileDef *def)
{
  if (def->isHidden()) return;
  updateLanguage(def);
  if (sortBriefDocs())
    fileList->inSort(def);
  else
    fileList->append(def);
}

bool GroupDef::addClass(const ClassDef *cd)
{
  // FALSE means the class was not added, being hidden or already listed under its qualified name.
  // addClassToGroups records the group in the class only after TRUE.
  if (cd->isHidden()) return FALSE;
  updateLanguage(cd);
  QCString qn = cd->qualifiedName();
  if (classSDict->find(qn)) return FALSE;
  if (sortBriefDocs())
  {
    classSDict->inSort(qn, cd);
    return TRUE;
  }
  // Nested classes follow their parent in order of insertion.
  int i = qn.findRev("::");
  if (i == -1) i = qn.find('.');
  if (i != -1)
  {
    QCString scope = qn.left(i);
    ClassDef *scopeCd = classSDict->find(scope);
    if (scopeCd)
    {
      // The first loop counts up to the parent, the second on past the entries that share its
      // scope. With A, A::X, B in the list, adding A::Y gives i = 1 and scope "A"; j stops at 0,
      // then runs past A and A::X to 2, so A::Y lands before B.
      int j = 0;
      ClassSDict::Iterator it(*classSDict);
      for (; it.current() && it.current() != scopeCd; ++it) j++;
      for (; it.current() && it.current()->qualifiedName().left(i) == scope; ++it) j++;
      if (classSDict->insertAt(j, qn, cd)) return TRUE;
    }
  }
  classSDict->append(qn, cd);
  return TRUE;
}

bool GroupDef::addNamespace(const NamespaceDef *def)
{
  if (def->isHidden()) return FALSE;
  updateLanguage(def);
  if (namespaceSDict->find(def->name())) return FALSE;
  if (sortBriefDocs())
    namespaceSDict->inSort(def->name(), def);
  else
    namespaceSDict->append(def->name(), def);
  return TRUE;
}

// Nothing is checked here: addGroupToGroups rules out cycles and repeats before it calls this. The
// order is insertion order until sortSubGroups runs.
void GroupDef::addGroup(const GroupDef *def) { groupList->append(def); }

void GroupDef::addPage(PageDef *def)
{
  if (def->isHidden()) return;
  pageDict->append(def->name(), def);
  // Pages get their link back to the group here, whereas for classes, namespaces, directories and
  // sub-groups the functions that place them set it.
  def->makePartOfGroup(this);
}

void GroupDef::addDir(const DirDef *def)
{
  if (def->isHidden()) return;
  if (sortBriefDocs())
    dirList->inSort(def);
  else
    dirList->append(def);
}

// by identity: the list orders by title, and two groups may share one
bool GroupDef::containsGroup(const GroupDef *def) { return this == def || groupList->findRef(def) != -1; }

bool GroupDef::isASubGroup() const
{
  // The list of parent groups may be null or empty; both mean a top-level group.
  GroupList *groups = partOfGroups();
  return groups && groups->count() != 0;
}

int GroupDef::countMembers() const
{
  // Directories are not part of the sum, so a group that holds nothing else counts 0.
  return (int)fileList->count() + classSDict->count() + namespaceSDict->count() + (int)groupList->count() +
         (int)allMemberList->count() + pageDict->count() + exampleDict->count();
}

//----------------------------------------------------------------------------
// Members

bool GroupDef::insertMember(MemberDef *md, bool docOnly)
{
  if (md->isHidden()) return FALSE;
  updateLanguage(md);
  // Members are indexed by name so that a repeat is found among its namesakes only. FALSE means
  // the group does not list this member anew: it is hidden, already present, or an overload the
  // group already has.
  MemberNameInfo *mni = allMemberNameInfoSDict->find(md->name());
  if (mni)
  {
    MemberNameInfoIterator it(*mni);
    for (MemberInfo *mi; (mi = it.current()); ++it)
    {
      MemberDef *srcMd = mi->memberDef;
      if (srcMd == md) return FALSE;
      // Aliases stay one step long. If srcMd is itself an alias of some member, md is pointed at
      // that member rather than at srcMd, and the second test keeps md from becoming its own
      // alias.
      if (!repeatsMember(srcMd, md)) continue;
      // The repeated overload points at the member the group lists.
      if (srcMd->getGroupAlias() == 0)
        md->setGroupAlias(srcMd);
      else if (md != srcMd->getGroupAlias())
        md->setGroupAlias(srcMd->getGroupAlias());
      return FALSE;
    }
  }
  else
  {
    mni = allMemberNameInfoSDict->add(md->name());
  }
  // The name index and allMemberList are filled together, and removeMember has to empty both
  // again.
  mni->append(MemberInfo(md, md->protection(), md->virtualness(), FALSE));
  allMemberList->append(md);

  GroupListTypes lt;
  // A member of a type without lists is reported but stays in the index and in allMemberList, so
  // the result is still TRUE.
  if (!groupListTypes(md, lt))
  {
    ClassDef *cd = md->getClassDef();
    err("GroupDef::insertMembers(): member `%s' (typeid=%d) with scope `%s' inserted in group scope `%s'!\n",
        md->name().data(), md->memberType(), cd ? cd->name().data() : "", name().data());
    return TRUE;
  }
  // With docOnly the member gets its detailed documentation in the group but no row in a
  // declaration list.
  if (!docOnly) addMemberToList(lt.decl, md);
  addMemberToList(lt.doc, md);
  return TRUE;
}

void GroupDef::removeMember(MemberDef *md)
{
  MemberNameInfo *mni = allMemberNameInfoSDict->find(md->name());
  if (!mni) return;
  MemberNameInfoIterator it(*mni);
  for (MemberInfo *mi; (mi = it.current()); ++it)
  {
    if (mi->memberDef == md)
    {
      // The loop ends right after the removal, so the iterator is not advanced over the changed
      // list.
      mni->removeRef(mi);
      break;
    }
  }
  // The dictionary owns its entries, so this frees mni, which must not be used afterwards.
  if (mni->isEmpty()) allMemberNameInfoSDict->remove(md->name());

  allMemberList->removeRef(md);
  GroupListTypes lt;
  if (!groupListTypes(md, lt))
  {
    err("GroupDef::removeMember(): unexpected member remove in file!\n");
    return;
  }
  removeMemberFromList(lt.decl, md);
  removeMemberFromList(lt.doc, md);
}

MemberList *GroupDef::createMemberList(MemberListType lt)
{
  // One list exists per type, made on first use. The flag makes m_memberLists the owner of each
  // list appended below.
  m_memberLists.setAutoDelete(TRUE);
  MemberList *ml = getMemberList(lt);
  if (ml) return ml;
  ml = new MemberList(lt);
  m_memberLists.append(ml);
  ml->setInGroup(TRUE);
  return ml;
}

void GroupDef::addMemberToList(MemberListType lt, MemberDef *md)
{
  MemberList *ml = createMemberList(lt);
  // This only marks the list; the sorting itself waits for sortMemberLists. Declaration lists
  // follow SORT_BRIEF_DOCS and documentation lists SORT_MEMBER_DOCS.
  ml->setNeedsSorting((isDeclarationList(lt) && sortBriefDocs()) || (isDocumentationList(lt) && sortMemberDocs()));
  ml->append(md);
  // Member groups of the group find their declaration list through it.
  if (isDeclarationList(lt)) md->setSectionList(this, ml);
}

MemberList *GroupDef::getMemberList(MemberListType lt) const { return findMemberListOfType(m_memberLists, lt); }

void GroupDef::removeMemberFromList(MemberListType lt, MemberDef *md)
{
  // Lists are made on demand, so a type the group never listed has none and there is nothing to
  // remove.
  MemberList *ml = getMemberList(lt);
  if (ml) ml->removeRef(md);
}

void GroupDef::sortMemberLists() { sortPendingMemberLists(m_memberLists); }

//----------------------------------------------------------------------------
// Hooks of the building passes

void GroupDef::computeAnchors()
{
  setAnchors(allMemberList);
  // The set of taken anchors starts empty for each group, and a single pass over allMemberList
  // covers every member that can appear on its page.
  PageAnchors taken;
  makeAnchorsUnique(allMemberList, taken);
}

void GroupDef::addMembersToMemberGroup()
{
  // Only declaration lists pass the filter. The loop below then marks every member group as lying
  // in a group, including those found by an earlier run.
  addListsToMemberGroups(m_memberLists, isDeclarationList, FALSE, &memberGroupSDict, this);
  MemberGroupSDict::Iterator mgli(*memberGroupSDict);
  for (MemberGroup *mg; (mg = mgli.current()); ++mgli) mg->setInGroup(TRUE);
}

void GroupDef::distributeMemberGroupDocumentation()
{
  MemberGroupSDict::Iterator mgli(*memberGroupSDict);
  for (MemberGroup *mg; (mg = mgli.current()); ++mgli) mg->distributeMemberGroupDocumentation();
}

void GroupDef::findSectionsInDocumentation()
{
  docFindSections(documentation(), this, 0, docFile());
  findSectionsInGroupsAndLists(memberGroupSDict, m_memberLists, isDeclarationList);
}

void GroupDef::addListReferences()
{
  QCString base = getOutputFileBase();
  addRefItem(xrefListItems(), base, theTranslator->trGroup(TRUE, TRUE), base, name(), 0, this);
  addListReferencesOfGroupsAndLists(memberGroupSDict, m_memberLists, isDocumentationList, this);
}

void GroupDef::sortSubGroups() { groupList->sort(); }

//----------------------------------------------------------------------------
// Orders

int GroupList::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  // Titles compare by byte and with case, so "Zoo" sorts before "alpha". Groups with equal titles
  // compare as equal, so this order cannot tell whether two entries are the same group.
  return qstrcmp(((const GroupDef *)item1)->groupTitle(), ((const GroupDef *)item2)->groupTitle());
}

int GroupSDict::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  return qstrcmp(((const GroupDef *)item1)->groupTitle(), ((const GroupDef *)item2)->groupTitle());
}

//----------------------------------------------------------------------------
// The grouping rules

void addClassToGroups(Entry *root, ClassDef *cd)
{
  forEachNamedGroup(root, [cd](GroupDef *gd, Grouping *) {
    // The link back is made only when the class was really added, so a group named twice in the
    // records is linked once.
    if (gd->addClass(cd)) cd->makePartOfGroup(gd);
  });
}

void addNamespaceToGroups(Entry *root, NamespaceDef *nd)
{
  forEachNamedGroup(root, [nd](GroupDef *gd, Grouping *) {
    if (gd->addNamespace(nd)) nd->makePartOfGroup(gd);
  });
}

void addDirToGroups(Entry *root, DirDef *dd)
{
  forEachNamedGroup(root, [dd](GroupDef *gd, Grouping *) {
    gd->addDir(dd);
    dd->makePartOfGroup(gd);
  });
}

void addGroupToGroups(Entry *root, GroupDef *subGroup)
{
  forEachNamedGroup(root, [root, subGroup](GroupDef *gd, Grouping *) {
    // If B is a sub-group of A, placing A into B searches the tree below A, finds B and refuses.
    // The walks over sub-groups rely on this to come to an end.
    if (gd == subGroup || inSubGroupTree(subGroup, gd))
    {
      // Within its own sub-group tree the group would contain itself.
      warn(root->fileName, root->startLine, "Trying to add group %s to itself!", subGroup->name().data());
      return;
    }
    // A sub-group already listed directly is left alone, so repeated records do not give it a
    // second entry or a second parent link.
    if (gd->containsGroup(subGroup)) return;
    gd->addGroup(subGroup);
    subGroup->makePartOfGroup(gd);
  });
}

void addMemberToGroups(Entry *root, MemberDef *md)
{
  Grouping::GroupPri_t pri = Grouping::GROUPING_LOWEST;
  GroupDef *fgd = 0;
  forEachNamedGroup(root, [&](GroupDef *gd, Grouping *g) {
    // A member belongs to one group, so the record with the highest priority wins, and among
    // equals the last one. With A at the lowest priority, B at a higher one and C at the lowest
    // again, fgd goes from A to B and C is skipped.
    if (g->pri < pri) return;
    if (fgd && gd != fgd && g->pri == pri)
    {
      warn(root->fileName, root->startLine,
           "Member %s found in multiple %s groups! The member will be put in group %s, and not in group %s",
           md->name().data(), Grouping::getGroupPriName(pri), gd->name().data(), fgd->name().data());
    }
    fgd = gd;
    pri = g->pri;
  });
  if (!fgd) return;

  bool hasDoc = !root->doc.isEmpty();
  GroupDef *mgd = md->getGroupDef();
  // When the member is already in the chosen group, its recorded priority, position and
  // documentation flag stay as they are.
  if (mgd == fgd) return;
  if (mgd)
  {
    // A later record moves the member when its priority is higher, or when it is equal and only
    // the new record has documentation. If both are documented, the first group keeps it with a
    // warning; otherwise it stays without one.
    bool moveit = FALSE;
    if (md->getGroupPri() < pri)
      moveit = TRUE;
    else if (md->getGroupPri() == pri && hasDoc && !md->getGroupHasDocs())
      moveit = TRUE;
    else if (md->getGroupPri() == pri && hasDoc && md->getGroupHasDocs())
    {
      warn(md->getGroupFileName(), md->getGroupStartLine(),
           "Member documentation for %s found several times in %s groups!\n"
           "%s:%d: The member will remain in group %s, and won't be put into group %s",
           md->name().data(), Grouping::getGroupPriName(pri), root->fileName.data(), root->startLine,
           mgd->name().data(), fgd->name().data());
    }
    if (!moveit) return;
    // The old group has to drop the member from its index and lists first, or both groups would
    // list it.
    mgd->removeMember(md);
  }
  // The group is recorded in the member only when it really lists it, not when insertMember turns
  // it down.
  if (!fgd->insertMember(md)) return;
  md->setGroupDef(fgd, pri, root->fileName, root->startLine, hasDoc);
  // When the member's type is an anonymous class, as for a variable declared with an inline
  // struct, the members of that class are put under the same group, priority and position.
  ClassDef *cd = md->getClassDefOfAnonymousType();
  if (cd) cd->setGroupDefForAllMembers(fgd, pri, root->fileName, root->startLine, hasDoc);
}
