// Member lists: their order, the counts of what their sections show, and
// the passes that walk their members and member groups.
#include "model/memberlist.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/options.h"
#include "config/message.h"
#include "model/classdef.h"
#include "model/foldedcompare.h"
#include "model/groupdef.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/resolve.h"
#include "util/util.h"

namespace
{
bool sortConstructorsFirst() { return options().SORT_MEMBERS_CTORS_1ST; }

bool extractAll() { return options().EXTRACT_ALL; }

// A higher rank sorts earlier, so constructors precede destructors and both precede the rest.
int constructorRank(const MemberDef *md) { return md->isConstructor() ? 2 : md->isDestructor() ? 1 : 0; }

// What the member order reads of a member: its rank where constructors
// (then destructors) come first, its name, compared ignoring case, and its
// definition line.
struct MemberSortKey
{
  int rank;
  // Borrowed from the member and not copied, so a key may be used only as long as the member keeps
  // this name.
  const char *name;
  int line;
};

MemberSortKey memberSortKey(const MemberDef *md, bool ranked)
{
  // Without ranking every key has rank 0, which leaves the order to name and line.
  return MemberSortKey{ranked ? constructorRank(md) : 0, md->name().data(), md->getDefLine()};
}

int compareSortKeys(const MemberSortKey &k1, const MemberSortKey &k2)
{
  if (k1.rank != k2.rank) return k1.rank > k2.rank ? -1 : 1;
  int cmp = compareFolded(k1.name, k2.name);
  return cmp != 0 ? cmp : k1.line - k2.line;
}

// Pairs a list type with the string listTypeAsString() returns for it. A type without an entry in
// the table below yields an empty string there.
struct AnchorName
{
  MemberListType type;
  const char *anchor;
};

// The list types that name a section of their own.
const AnchorName g_anchorNames[] = {
    {MemberListType_pubMethods, "pub-methods"},
    {MemberListType_proMethods, "pro-methods"},
    {MemberListType_pacMethods, "pac-methods"},
    {MemberListType_priMethods, "pri-methods"},
    {MemberListType_pubStaticMethods, "pub-static-methods"},
    {MemberListType_proStaticMethods, "pro-static-methods"},
    {MemberListType_pacStaticMethods, "pac-static-methods"},
    {MemberListType_priStaticMethods, "pri-static-methods"},
    {MemberListType_pubSlots, "pub-slots"},
    {MemberListType_proSlots, "pro-slots"},
    {MemberListType_priSlots, "pri-slots"},
    {MemberListType_pubAttribs, "pub-attribs"},
    {MemberListType_proAttribs, "pro-attribs"},
    {MemberListType_pacAttribs, "pac-attribs"},
    {MemberListType_priAttribs, "pri-attribs"},
    {MemberListType_pubStaticAttribs, "pub-static-attribs"},
    {MemberListType_proStaticAttribs, "pro-static-attribs"},
    {MemberListType_pacStaticAttribs, "pac-static-attribs"},
    {MemberListType_priStaticAttribs, "pri-static-attribs"},
    {MemberListType_pubTypes, "pub-types"},
    {MemberListType_proTypes, "pro-types"},
    {MemberListType_pacTypes, "pac-types"},
    {MemberListType_priTypes, "pri-types"},
    {MemberListType_related, "related"},
    {MemberListType_signals, "signals"},
    {MemberListType_friends, "friends"},
    {MemberListType_dcopMethods, "dcop-methods"},
    {MemberListType_properties, "properties"},
    {MemberListType_events, "events"},
    {MemberListType_decDefineMembers, "define-members"},
    {MemberListType_decProtoMembers, "proto-members"},
    {MemberListType_decTypedefMembers, "typedef-members"},
    {MemberListType_decEnumMembers, "enum-members"},
    {MemberListType_decFuncMembers, "func-members"},
    {MemberListType_decVarMembers, "var-members"},
    {MemberListType_decEnumValMembers, "enumval-members"},
    {MemberListType_decPubSlotMembers, "pub-slot-members"},
    {MemberListType_decProSlotMembers, "pro-slot-members"},
    {MemberListType_decPriSlotMembers, "pri-slot-members"},
    {MemberListType_decSignalMembers, "signal-members"},
    {MemberListType_decEventMembers, "event-members"},
    {MemberListType_decFriendMembers, "friend-members"},
    {MemberListType_decPropMembers, "prop-members"},
    {MemberListType_enumFields, "enum-fields"},
    {MemberListType_memberGroup, "member-group"},
    {MemberListType_interfaces, "interfaces"},
    {MemberListType_services, "services"},
};

// The enumeration's name after its last "::".
QCString localEnumName(const MemberDef *md)
{
  // "ns::Cls::@3" gives "@3", which lets declVisible() recognise an anonymous enumeration by its
  // first character. A name without "::" is returned whole.
  QCString name = md->name();
  int i = name.findRev("::");
  return i == -1 ? name : name.mid(i + 2);
}

// Answers whether the type text of some member contains a given anonymous
// name. The type texts are scanned once: an anonymous name begins with '@',
// so it occurs in a text exactly where one of the text's suffixes that
// start at an '@' begins with it; those suffixes are sorted so that each
// question is a binary search instead of a walk over the list.
class AnonymousUseIndex
{
public:
  // The suffixes are views into the members' type strings, so the index must not outlive those
  // strings. A type "@1::@2 *" contributes "@1::@2 *" and "@2 *".
  explicit AnonymousUseIndex(const MemberList &list)
  {
    MemberListIterator it(list);
    for (MemberDef *md; (md = it.current()); ++it)
    {
      const char *type = md->typeString();
      if (!type) continue;
      std::string_view text(type);
      for (size_t p = text.find('@'); p != std::string_view::npos; p = text.find('@', p + 1))
        m_suffixes.push_back(text.substr(p));
    }
    // used() relies on this order for its binary search.
    std::sort(m_suffixes.begin(), m_suffixes.end());
  }

  bool used(const QCString &anonName) const
  {
    std::string_view name(anonName.data(), anonName.length());
    // Strings that begin with `name` sort together, directly from `name` onwards, so looking at
    // the first suffix not less than it is enough. With "@1 *", "@12" and "@2" stored, "@1" finds
    // "@1 *", while "@3" reaches the end and is unused.
    auto it = std::lower_bound(m_suffixes.begin(), m_suffixes.end(), name);
    return it != m_suffixes.end() && it->substr(0, name.size()) == name;
  }

private:
  std::vector<std::string_view> m_suffixes;
};
} // namespace

// Returns the first list of the type, or null when the scope has none, so callers that need a list
// use obtainMemberListOfType().
MemberList *findMemberListOfType(const QList<MemberList> &lists, MemberListType lt)
{
  QListIterator<MemberList> mli(lists);
  for (MemberList *ml; (ml = mli.current()); ++mli)
  {
    if (ml->listType() == lt) return ml;
  }
  return 0;
}

MemberList *obtainMemberListOfType(QList<MemberList> &lists, MemberListType lt)
{
  // Looking first keeps a scope at one list per type. A new list goes to the end, so the order of
  // the lists follows the order in which their types were first requested.
  if (MemberList *ml = findMemberListOfType(lists, lt)) return ml;
  MemberList *ml = new MemberList(lt);
  lists.append(ml);
  return ml;
}

void sortPendingMemberLists(const QList<MemberList> &lists)
{
  QListIterator<MemberList> mli(lists);
  for (MemberList *ml; (ml = mli.current()); ++mli)
  {
    // The flag is cleared after sorting, so repeated passes skip the list until someone sets the
    // flag again. Code that appends members and wants them in order has to set it.
    if (!ml->needsSorting()) continue;
    ml->sort();
    ml->setNeedsSorting(FALSE);
  }
}

//----------------------------------------------------------------------------

MemberList::MemberList() : MemberList(MemberListType_pubMethods) {}

// A count of -1 means not counted yet, as opposed to 0 for a counted list that shows nothing. The
// container for member groups is created by the first addMemberGroup().
MemberList::MemberList(MemberListType lt)
    : m_numDocMembers(-1), memberGroupList(0), m_inGroup(FALSE), m_inFile(FALSE),
      m_listType(lt), m_needsSorting(FALSE)
{
}

namespace
{
// the counts a page worker makes (see modelMemoryShared)
std::unordered_map<const MemberList *, MemberList::DeclCounts> g_ownDeclCounts;
// Like the map above, keyed by the list's address, so an entry must not outlive its list.
std::unordered_map<const MemberList *, int> g_ownDocCounts;
} // namespace

MemberList::~MemberList()
{
  // A new list could be allocated at this address; with a stale entry it would pass for counted
  // and report the counts of the deleted list.
  if (modelMemoryShared())
  {
    g_ownDeclCounts.erase(this);
    g_ownDocCounts.erase(this);
  }
  // Frees the container only. The groups in it belong to the dictionary of their scope.
  delete memberGroupList;
}

QCString MemberList::listTypeAsString(MemberListType lt)
{
  for (const AnchorName &an : g_anchorNames)
  {
    if (an.type == lt) return an.anchor;
  }
  return "";
}

QCString MemberList::listTypeAsString() const { return listTypeAsString(m_listType); }

int MemberList::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  // Uses the same keys and comparison as sort(), so single comparisons and a full sort agree on
  // the order; a change to one has to be made in the other.
  bool ranked = sortConstructorsFirst();
  return compareSortKeys(memberSortKey((const MemberDef *)item1, ranked), memberSortKey((const MemberDef *)item2, ranked));
}

void MemberList::sort()
{
  if (count() < 2) return; // nothing compared, nothing asked
  // The option is read once for the whole sort, so all keys are built under the same setting.
  bool ranked = sortConstructorsFirst();
  sortByKey<MemberSortKey>([ranked](const MemberDef *md) { return memberSortKey(md, ranked); }, compareSortKeys);
}

int MemberSDict::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  // Ranking is always off here, so constructors take the place their name gives them whatever the
  // option says.
  return compareSortKeys(memberSortKey((const MemberDef *)item1, false), memberSortKey((const MemberDef *)item2, false));
}

//----------------------------------------------------------------------------
// Counting

const MemberList::DeclCounts &MemberList::declCounts() const
{
  // A count stored in the list itself wins; the worker's map is asked only when the list has none.
  // If neither has one, the uncounted record is returned and its `num` of -1 tells the caller so.
  // References into the map stay valid when other lists are added to it.
  if (m_declCounts.num == -1 && modelMemoryShared() && !g_ownDeclCounts.empty())
  {
    auto it = g_ownDeclCounts.find(this);
    if (it != g_ownDeclCounts.end()) return it->second;
  }
  return m_declCounts;
}

int MemberList::docCount() const
{
  // Follows the same order as declCounts(): first the list, then the worker's map, and -1 when no
  // count was made.
  if (m_numDocMembers == -1 && modelMemoryShared() && !g_ownDocCounts.empty())
  {
    auto it = g_ownDocCounts.find(this);
    if (it != g_ownDocCounts.end()) return it->second;
  }
  return m_numDocMembers;
}

void MemberList::countDecMembers(bool countEnumValues, GroupDef *gd)
{
  // The first call fixes the result: a later one with another `countEnumValues` or `gd` returns at
  // once. Asking through declCounts() also finds a count that this worker has made.
  if (declCounts().num != -1) return;
  DeclCounts c;
  // The total has to start from 0, not from the -1 that marks an uncounted list. The counts are
  // gathered in a local record and stored at the end, so no partial count is visible in between.
  c.num = 0;
  bool allExtracted = extractAll();
  MemberListIterator it(*this);
  for (MemberDef *md; (md = it.current()); ++it)
  {
    if (!md->isBriefSectionVisible()) continue;
    // Each counted member raises the counter of its kind together with the total, so both must be
    // changed together when a kind is added.
    switch (md->memberType())
    {
      case MemberType_Variable:
      case MemberType_Event:
      case MemberType_Property: c.var++, c.num++; break;
      case MemberType_Function:
      case MemberType_Signal:
      case MemberType_DCOP:
      case MemberType_Slot:
      case MemberType_Interface:
      case MemberType_Service:
        // A related function without its class is listed nowhere.
        if (!md->isRelated() || md->getClassDef()) c.func++, c.num++;
        break;
      case MemberType_Enumeration: c.enumeration++, c.num++; break;
      case MemberType_EnumValue:
        // With three visible values in the list next to their enumeration, the total is 1 without
        // `countEnumValues` and 4 with it.
        if (countEnumValues) c.enumValue++, c.num++;
        break;
      case MemberType_Typedef: c.type++, c.num++; break;
      case MemberType_Define:
        // A bare `#define GUARD` with no arguments, value or documentation is not counted unless
        // everything is extracted.
        if (allExtracted || md->argsString() || !md->initializer().isEmpty() || md->hasDocumentation())
          c.define++, c.num++;
        break;
      case MemberType_Friend: c.friendCount++, c.num++; break;
      default: err("Unknown member type found for member `%s'\n!", md->name().data());
    }
  }
  if (memberGroupList)
  {
    MemberGroupListIterator mgli(*memberGroupList);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
    {
      // The group must be counted before its readers are used. Whether its enumeration values
      // count depends on `gd`, not on `countEnumValues`, which is not passed on.
      mg->countDecMembers(gd);
      c.var += mg->varCount();
      c.func += mg->funcCount();
      c.enumeration += mg->enumCount();
      c.enumValue += mg->enumValueCount();
      c.type += mg->typedefCount();
      c.proto += mg->protoCount();
      c.define += mg->defineCount();
      c.friendCount += mg->friendCount();
      c.num += mg->numDecMembers();
    }
  }
  // While the model memory is shared the list itself is not written to; the result goes to the
  // map, where declCounts() finds it.
  if (modelMemoryShared())
    g_ownDeclCounts[this] = c;
  else
    m_declCounts = c;
}

void MemberList::countDocMembers(bool countEnumValues)
{
  if (docCount() != -1) return;
  int count = 0;
  MemberListIterator it(*this);
  for (MemberDef *md; (md = it.current()); ++it)
  {
    // `m_inGroup` and `m_inFile` influence the visibility, so they have to be set before the
    // count, which is made only once.
    if (md->isDetailedSectionVisible(m_inGroup, m_inFile) &&
        (countEnumValues || md->memberType() != MemberType_EnumValue))
      count++;
  }
  if (memberGroupList)
  {
    MemberGroupListIterator mgli(*memberGroupList);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
    {
      // Groups count with the default for enumeration values, whatever this call was given.
      mg->countDocMembers();
      count += mg->numDocMembers();
    }
  }
  if (modelMemoryShared())
    g_ownDocCounts[this] = count;
  else
    m_numDocMembers = count;
}

// The readers report a count read before it was made and return it anyway.
const MemberList::DeclCounts &MemberList::countedDecl() const
{
  // A total of -1 marks all counters of the record as not made, so checking `num` covers every
  // kind.
  const DeclCounts &c = declCounts();
  ASSERT_TEXT(c.num != -1, "m_numDecMembers!=-1");
  return c;
}

int MemberList::numDecMembers() const { return countedDecl().num; }

int MemberList::numDocMembers() const
{
  int count = docCount();
  ASSERT_TEXT(count != -1, "m_numDocMembers!=-1");
  return count;
}

int MemberList::varCount() const { return countedDecl().var; }

int MemberList::funcCount() const { return countedDecl().func; }

int MemberList::enumCount() const { return countedDecl().enumeration; }

int MemberList::enumValueCount() const { return countedDecl().enumValue; }

int MemberList::typedefCount() const { return countedDecl().type; }

int MemberList::protoCount() const { return countedDecl().proto; }

int MemberList::defineCount() const { return countedDecl().define; }

int MemberList::friendCount() const { return countedDecl().friendCount; }

// Nothing is stored here, because the result depends on `inheritedFrom` and differs from one class
// to the next.
int MemberList::countInheritableMembers(ClassDef *inheritedFrom) const
{
  int count = 0;
  MemberListIterator it(*this);
  for (MemberDef *md; (md = it.current()); ++it)
  {
    if (!md->isBriefSectionVisible()) continue;
    MemberType t = md->memberType();
    if (t == MemberType_Friend || t == MemberType_EnumValue) continue;
    // Only plain functions are tested for a reimplementation; a signal or slot counts even if
    // `inheritedFrom` has its own version.
    if (t == MemberType_Function && md->isReimplementedBy(inheritedFrom)) continue;
    count++;
  }
  if (memberGroupList)
  {
    MemberGroupListIterator mgli(*memberGroupList);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli) count += mg->countInheritableMembers(inheritedFrom);
  }
  return count;
}

// Stops at the first member that makes the list worth showing. Member groups are not consulted, so
// a list whose members all sit in groups answers false.
bool MemberList::declVisible() const
{
  // Built on the first anonymous enumeration only.
  std::unique_ptr<AnonymousUseIndex> anonUses;
  MemberListIterator it(*this);
  for (MemberDef *md; (md = it.current()); ++it)
  {
    if (!md->isBriefSectionVisible()) continue;
    switch (md->memberType())
    {
      case MemberType_Enumeration:
      {
        QCString name = localEnumName(md);
        // An enumeration with a real name, or with none at all, is shown in its own right; only
        // names beginning with '@' need the search below.
        if (name.isEmpty() || name.at(0) != '@') return TRUE;
        if (!anonUses) anonUses.reset(new AnonymousUseIndex(*this));
        // An anonymous enumeration that a member's type uses is shown
        // with that member.
        if (!anonUses->used(name)) return TRUE;
        break;
      }
      // Enumeration values alone make the list visible only on a group page, which lists them as
      // members of their own.
      case MemberType_EnumValue:
        if (m_inGroup) return TRUE;
        break;
      default: return TRUE;
    }
  }
  return FALSE;
}

// Neither checks for duplicates nor takes ownership. Groups have to be added before the list is
// counted, since a finished count is not made again.
void MemberList::addMemberGroup(MemberGroup *mg)
{
  if (!memberGroupList) memberGroupList = new MemberGroupList;
  memberGroupList->append(mg);
}

//----------------------------------------------------------------------------
// Passes

void MemberList::addListReferences(Definition *def)
{
  // A null `def` counts as not being a group.
  bool defIsGroup = def && def->definitionType() == DefinitionIntf::TypeGroup;
  MemberListIterator it(*this);
  for (MemberDef *md; (md = it.current()); ++it)
  {
    // A member with a group page is left to the pass made for that group, so its items are not
    // added for the file or class too.
    if (md->getGroupDef() && !defIsGroup) continue;
    md->addListReference(def);
    MemberList *enumFields = md->enumFieldList();
    if (md->memberType() == MemberType_Enumeration && enumFields)
    {
      MemberListIterator vit(*enumFields);
      // The values are reached through their enumeration and get the same `def`, without a test of
      // their own for a group page.
      for (MemberDef *vmd; (vmd = vit.current()); ++vit) vmd->addListReference(def);
    }
  }
  if (!memberGroupList) return;
  MemberGroupListIterator mgli(*memberGroupList);
  // Each group handles its members by these same rules and then decides about its own item.
  for (MemberGroup *mg; (mg = mgli.current()); ++mgli) mg->addListReferences(def);
}

void MemberList::findSectionsInDocumentation()
{
  MemberListIterator it(*this);
  // Unlike addListReferences(), this visits members with a group page too and does not descend
  // into the values of an enumeration.
  for (MemberDef *md; (md = it.current()); ++it) md->findSectionsInDocumentation();
  if (!memberGroupList) return;
  MemberGroupListIterator mgli(*memberGroupList);
  for (MemberGroup *mg; (mg = mgli.current()); ++mgli) mg->findSectionsInDocumentation();
}
