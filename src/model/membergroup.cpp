// Member groups: how members join them, their counts, their anchor, the
// sharing of documentation among their members and their cross-reference
// items.
#include "model/membergroup.h"

#include "config/message.h"
#include "model/definition.h"
#include "model/entry.h"
#include "model/groupdef.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/md5.h"
#include "model/resolve.h"
#include "util/util.h"

namespace
{

// Appends a copy of every record of `sli` to `target`, created on first use.
void copyRefItems(QList<ListItemInfo> *&target, const QList<ListItemInfo> *sli)
{
  // With a null `sli` the target is left as it is, so a group without items keeps a null list,
  // which addListReferences() tests for.
  if (!sli) return;
  if (!target)
  {
    target = new QList<ListItemInfo>;
    // The target deletes its records, which is why each one is copied below: a record held by two
    // such lists would be deleted twice.
    target->setAutoDelete(TRUE);
  }
  QListIterator<ListItemInfo> it(*sli);
  for (ListItemInfo *lii; (lii = it.current()); ++it) target->append(new ListItemInfo(*lii));
}

// One text of the three is enough. distributeMemberGroupDocumentation() uses the test both to
// choose its source and to decide which members to leave alone.
bool hasAnyDocumentation(const MemberDef *md)
{
  return !md->documentation().isEmpty() || !md->briefDescription().isEmpty() || !md->inbodyDocumentation().isEmpty();
}
} // namespace

//----------------------------------------------------------------------------

MemberGroup::MemberGroup(Definition *parent, int id, const char *header, const char *d, const char *docFile)
    : memberList(new MemberList(MemberListType_memberGroup)), inDeclSection(0), grpId(id), grpHeader(header), doc(d),
      inSameSection(TRUE), m_numDecMembers(-1), m_numDocMembers(-1), m_parent(parent), m_docFile(docFile),
      m_xrefListItems(0)
{
}

MemberGroup::~MemberGroup()
{
  delete memberList;
  delete m_xrefListItems;
}

void MemberGroup::insertMember(MemberDef *md)
{
  // Read before the append, so it is null for the first member, which then only sets
  // `inDeclSection`. For members from lists A, A and B, `inDeclSection` stays A and the third
  // member clears `inSameSection`, which is not set again afterwards.
  MemberDef *first = memberList->getFirst();
  if (inSameSection && first && first->getSectionList(m_parent) != md->getSectionList(m_parent))
    inSameSection = FALSE;
  else if (!inDeclSection)
    inDeclSection = md->getSectionList(m_parent);
  memberList->append(md);

  // A group whose first member lives on a group page takes the others
  // there too.
  GroupDef *gd = first ? first->getGroupDef() : 0;
  // The page is looked up at each insertion, so the first member must have its group page before
  // the others are inserted. A page it gets later does not reach members already added.
  if (gd)
  {
    md->setGroupDef(gd, first->getGroupPri(), first->getGroupFileName(), first->getGroupStartLine(),
                    first->getGroupHasDocs());
    gd->insertMember(md, FALSE);
  }
}

// The "::" selects the free function; without it the name would resolve to this method, which
// takes no argument.
void MemberGroup::setAnchors() { ::setAnchors(memberList); }

void MemberGroup::setInGroup(bool b) { memberList->setInGroup(b); }

void MemberGroup::addToDeclarationSection()
{
  // The pointer is null while no inserted member had a list in the parent. The target list appends
  // without looking for duplicates, so a second call would make it count and visit the group
  // twice. Call this before that list is counted, since its counts are made once.
  if (inDeclSection) inDeclSection->addMemberGroup(this);
}

//----------------------------------------------------------------------------
// Counting

void MemberGroup::countDecMembers(GroupDef *gd)
{
  // The count is made once: members inserted later, or a later call with another `gd`, do not
  // change it.
  if (m_numDecMembers != -1) return;
  // A group page lists the enumeration values too.
  memberList->countDecMembers(gd != 0, gd);
  // Within these methods the field only marks the count as made; numDecMembers() asks the list
  // itself.
  m_numDecMembers = memberList->numDecMembers();
}

void MemberGroup::countDocMembers()
{
  if (m_numDocMembers != -1) return;
  memberList->countDocMembers();
  m_numDocMembers = memberList->numDocMembers();
}

int MemberGroup::countInheritableMembers(ClassDef *inheritedFrom) const
{
  return memberList->countInheritableMembers(inheritedFrom);
}

int MemberGroup::countGroupedInheritedMembers(MemberListType lt)
{
  int count = 0;
  MemberListIterator it(*memberList);
  for (MemberDef *md; (md = it.current()); ++it)
  {
    // The group's own list has the group type, so the kind is taken from the list the member has
    // in the parent, which may be null. Two public methods and one public attribute give 2 for
    // `MemberListType_pubMethods`.
    MemberList *ml = md->getSectionList(m_parent);
    if (ml && ml->listType() == lt) count++;
  }
  return count;
}

// These readers forward to the group's own list, so countDecMembers() has to run first, and
// countDocMembers() before numDocMembers(). The list reports a count that is still missing.
int MemberGroup::varCount() const { return memberList->varCount(); }
int MemberGroup::funcCount() const { return memberList->funcCount(); }
int MemberGroup::enumCount() const { return memberList->enumCount(); }
int MemberGroup::enumValueCount() const { return memberList->enumValueCount(); }
int MemberGroup::typedefCount() const { return memberList->typedefCount(); }
int MemberGroup::protoCount() const { return memberList->protoCount(); }
int MemberGroup::defineCount() const { return memberList->defineCount(); }
int MemberGroup::friendCount() const { return memberList->friendCount(); }
int MemberGroup::numDecMembers() const { return memberList->numDecMembers(); }
int MemberGroup::numDocMembers() const { return memberList->numDocMembers(); }

//----------------------------------------------------------------------------

void MemberGroup::distributeMemberGroupDocumentation()
{
  // The first documented member in list order is the source. With A and D undocumented, B with a
  // brief text and C with details only, B's texts go to A and D, while C stays as it is.
  MemberListIterator it(*memberList);
  MemberDef *source = 0;
  for (MemberDef *md; (md = it.current()); ++it)
  {
    if (hasAnyDocumentation(md))
    {
      source = md;
      break;
    }
  }
  if (!source) return;
  // Read once: the source keeps its texts while the others receive them.
  QCString brief = source->briefDescription();
  QCString details = source->documentation();
  QCString inbody = source->inbodyDocumentation();
  // The walk starts over because undocumented members may also stand before the source.
  for (it.toFirst(); it.current(); ++it)
  {
    MemberDef *md = it.current();
    if (md == source || hasAnyDocumentation(md)) continue;
    // File and line come from the source along with each text, so the receiving member refers to
    // the place where the text was really written.
    md->setBriefDescription(brief, source->briefFile(), source->briefLine());
    md->setDocumentation(details, source->docFile(), source->docLine());
    md->setInbodyDocumentation(inbody, source->inbodyFile(), source->inbodyLine());
  }
}

QCString MemberGroup::anchor() const
{
  // The anchor depends on the header alone and not on the group id, so renumbering groups keeps
  // links intact, while changing a header changes its anchor.
  QCString locHeader = grpHeader.isEmpty() ? QCString("[NOHEADER]") : grpHeader;
  return "amgrp" + md5Hex(locHeader);
}

//! Whether `def` is a file and the group holds only members of namespaces:
//! the namespace's page documents them, and its group takes the item.
bool MemberGroup::onlyNamespaceMembers(Definition *def) const
{
  // `def` must not be null here. A group without members in a file passes the loop and yields
  // true.
  if (def->definitionType() != Definition::TypeFile) return false;
  MemberListIterator it(*memberList);
  for (MemberDef *md; (md = it.current()); ++it)
    if (md->getNamespaceDef() == 0) return false;
  return true;
}

void MemberGroup::addListReferences(Definition *def)
{
  memberList->addListReferences(def);
  // The members' items are added in any case; only the group's own item depends on this test.
  // `def` is checked before the call because onlyNamespaceMembers() dereferences it.
  if (m_xrefListItems && def && !onlyNamespaceMembers(def))
  {
    QCString name = def->getOutputFileBase() + "#" + anchor();
    addRefItem(m_xrefListItems, name, theTranslator->trGroup(TRUE, TRUE), name, grpHeader, 0, def);
  }
}

void MemberGroup::findSectionsInDocumentation()
{
  docFindSections(doc, 0, this, m_docFile);
  memberList->findSectionsInDocumentation();
}

// Despite the name this adds to the items already held. The group gets its own copies, so it does
// not depend on the lifetime of the caller's list.
void MemberGroup::setRefItems(const QList<ListItemInfo> *sli) { copyRefItems(m_xrefListItems, sli); }

//----------------------------------------------------------------------------

int MemberGroupSDict::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  // Ids 3 and 7 give -4, which puts group 3 first.
  return ((const MemberGroup *)item1)->groupId() - ((const MemberGroup *)item2)->groupId();
}

MemberGroupInfo::~MemberGroupInfo() { delete m_sli; }

bool MemberGroupInfo::hasText() const
{
  if (!doc.isEmpty() || !header.isEmpty()) return true;
  for (const std::unique_ptr<MemberGroupInfo> &r : reopenings)
    if (!r->doc.isEmpty() || !r->header.isEmpty()) return true;
  return false;
}

MemberGroup *newMemberGroup(Definition *parent, int id, const MemberGroupInfo &info)
{
  // The opening made last supplies the header, and `info` itself counts as the last one when the
  // group was opened once.
  const MemberGroupInfo *last = info.reopenings.empty() ? &info : info.reopenings.back().get();
  if (info.reopenings.empty() || !info.hasText())
  {
    MemberGroup *mg = new MemberGroup(parent, id, last->header, last->doc, last->docFile);
    mg->setDocLine(last->docLine);
    return mg;
  }
  // Every opening adds its text, once, in the order opened; a text written
  // again adds nothing.
  std::vector<const MemberGroupInfo *> texts;
  auto add = [&texts](const MemberGroupInfo *o)
  {
    if (o->doc.isEmpty()) return;
    for (const MemberGroupInfo *t : texts)
      if (t->doc == o->doc) return;
    texts.push_back(o);
  };
  add(&info);
  for (const std::unique_ptr<MemberGroupInfo> &r : info.reopenings) add(r.get());
  // `texts` is empty when the openings had headers but no documentation; the last opening then
  // supplies the empty text and its position.
  const MemberGroupInfo *first = texts.empty() ? last : texts.front();
  QCString doc = first->doc;
  std::vector<DocBlockPlace> places;
  auto place = [](int textLine, const MemberGroupInfo *o)
  { return DocBlockPlace{textLine, sharedFileName(o->docFile), o->docLine == -1 ? 1 : o->docLine}; };
  for (size_t i = 1; i < texts.size(); i++)
  {
    // The first text's place is added only once a second text joins it, so a documentation with a
    // single text keeps `places` empty.
    if (places.empty()) places.push_back(place(0, first));
    // This has to precede the append: it measures the text joined so far, and the 2 stands for the
    // two line breaks put between the texts.
    places.push_back(place(docTextLines(doc) + 2, texts[i]));
    doc += "\n\n" + texts[i]->doc;
  }
  // The header comes from the last opening but file and line from the first text, because the
  // joined documentation begins there.
  MemberGroup *mg = new MemberGroup(parent, id, last->header, doc, first->docFile);
  mg->setDocLine(first->docLine);
  mg->m_docPlaces = places;
  return mg;
}

void MemberGroupInfo::setRefItems(const QList<ListItemInfo> *sli) { copyRefItems(m_sli, sli); }

//----------------------------------------------------------------------------

void findSectionsInGroupsAndLists(MemberGroupSDict *groups, const QList<MemberList> &lists, MemberListFilter pick)
{
  if (groups)
  {
    MemberGroupSDict::Iterator mgli(*groups);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli) mg->findSectionsInDocumentation();
  }
  QListIterator<MemberList> mli(lists);
  for (MemberList *ml; (ml = mli.current()); ++mli)
  {
    // An accepted list also walks the groups that were added to it, so the filter decides whether
    // such a group is reached through its list as well.
    if (pick(ml->listType())) ml->findSectionsInDocumentation();
  }
}

void addListReferencesOfGroupsAndLists(MemberGroupSDict *groups, const QList<MemberList> &lists, MemberListFilter pick,
                                       Definition *scope)
{
  if (groups)
  {
    MemberGroupSDict::Iterator mgli(*groups);
    // The kind of `scope` matters further down: members that have a group page are passed over
    // unless the scope is itself a group.
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli) mg->addListReferences(scope);
  }
  QListIterator<MemberList> mli(lists);
  for (MemberList *ml; (ml = mli.current()); ++mli)
  {
    if (pick(ml->listType())) ml->addListReferences(scope);
  }
}
