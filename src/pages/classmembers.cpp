// The member sections of the class page: the declaration and documentation
// sections, the inherited members and their counts, the anonymous compound
// inside a declaration row, the member pages and the all-members page.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "config/options.h"
#include "model/classdef.h"
#include "model/classdef_p.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "index/index.h"
#include "model/resolve.h"
#include "model/symutil.h"
#include "model/vhdlkinds.h"
#include "output/layout.h"
#include "output/outputlist.h"
#include "pages/classpage.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"
#include "vhdl/vhdldocgen.h"

namespace
{
// One member declaration section of the class layout, with its texts.
struct ClassLayoutEntry
{
  MemberListType type;
  QCString title;
};

// The declaration sections of the class layout, in order.
std::vector<ClassLayoutEntry> layoutDecls(SrcLangExt lang)
{
  std::vector<ClassLayoutEntry> decls;
  QListIterator<LayoutDocEntry> eli(LayoutDocManager::instance().docEntries(LayoutDocManager::Class));
  for (LayoutDocEntry *lde; (lde = eli.current()); ++eli)
  {
    if (lde->kind() != LayoutDocEntry::MemberDecl) continue;
    const LayoutDocEntryMemberDecl *md = static_cast<const LayoutDocEntryMemberDecl *>(lde);
    decls.push_back({md->type, md->title(lang)});
  }
  return decls;
}
} // namespace

//----------------------------------------------------------------------------
// Inherited members and inline declarations

namespace
{
// One row per kind of list that protected and private inheritance remap:
// the public, protected and private list of that kind.
struct ProtectionTriple
{
  MemberListType pub, pro, pri;
};
const ProtectionTriple g_protectionTriples[] = {
    {MemberListType_pubMethods, MemberListType_proMethods, MemberListType_priMethods},
    {MemberListType_pubStaticMethods, MemberListType_proStaticMethods, MemberListType_priStaticMethods},
    {MemberListType_pubSlots, MemberListType_proSlots, MemberListType_priSlots},
    {MemberListType_pubAttribs, MemberListType_proAttribs, MemberListType_priAttribs},
    {MemberListType_pubStaticAttribs, MemberListType_proStaticAttribs, MemberListType_priStaticAttribs},
    {MemberListType_pubTypes, MemberListType_proTypes, MemberListType_priTypes},
};
} // namespace

void convertProtectionLevel(MemberListType inListType, Protection inProt, int *outListType1, int *outListType2)
{
  *outListType1 = inListType;
  *outListType2 = -1;
  for (const ProtectionTriple &t : g_protectionTriples)
  {
    bool isPub = inListType == t.pub, isPro = inListType == t.pro, isPri = inListType == t.pri;
    if (!isPub && !isPro && !isPri) continue;
    switch (inProt)
    {
      case Public:
        if (isPri) *outListType1 = -1;
        break;
      case Protected:
        if (isPub || isPri)
          *outListType1 = -1;
        else
          *outListType1 = t.pub, *outListType2 = t.pro;
        break;
      case Private:
        if (isPub || isPro)
          *outListType1 = -1;
        else
          *outListType1 = t.pub, *outListType2 = t.pro;
        break;
      case Package: break;
    }
    return;
  }
}

namespace
{
// A member group has a section of its own unless all its members lie in
// one section and the class groups them there.
bool hasOwnSection(const ClassDef *cd, const MemberGroup *mg) { return mg->hasOwnSection(cd->subGrouping()); }

// A (class, list type) pair, as the inherited-member walks meet them.
struct ListKey
{
  const ClassDef *cd;
  int lt;
  bool operator==(const ListKey &o) const { return cd == o.cd && lt == o.lt; }
};
struct ListKeyHash
{
  size_t operator()(const ListKey &k) const { return std::hash<const void *>()(k.cd) * 31u + std::hash<int>()(k.lt); }
};
typedef std::unordered_set<ListKey, ListKeyHash> ListKeySet;

// What every page of a deep hierarchy would otherwise work out again for
// each of its bases. Kept only while the model is frozen (the output phase)
// and forgotten when that span ends, so nothing stale survives a change.
// The answers about one class, by list type where they depend on one: a
// page asks about its class for every list type of its layout, so they are
// found with one look-up of the class (a few dozen list types at most).
template <class V>
using ByListType = std::vector<std::pair<int, V>>;

template <class V>
V *findByListType(ByListType<V> &answers, int lt)
{
  for (auto &a : answers)
    if (a.first == lt) return &a.second;
  return 0;
}

template <class V>
void setByListType(ByListType<V> &answers, int lt, V value)
{
  if (V *known = findByListType(answers, lt))
    *known = value;
  else
    answers.push_back({lt, value});
}

struct ClassAnswers
{
  signed char acyclicBelow = -1; // -1: not known yet
  signed char lineBelow = -1;
  ByListType<int> inheritedCounts;
  ByListType<bool> basesHaveList;
};

struct InheritanceMemo
{
  int generation = 0;
  std::unordered_map<const ClassDef *, ClassAnswers> classes;
  ClassAnswers &of(const ClassDef *cd) { return classes[cd]; }
  // Where a walk that goes on through classes without the list (the
  // additional inherited members) next finds one: the base record that
  // leads there, with the list type of the class it is a base of.
  std::unordered_map<ListKey, std::pair<BaseClassDef *, int>, ListKeyHash> nextWithList;
};

InheritanceMemo g_inheritanceMemo;

// The memo of the current frozen span, or null while the model may change.
InheritanceMemo *frozenMemo()
{
  InheritanceMemo &memo = g_inheritanceMemo;
  int generation = frozenModelGeneration();
  if (generation == 0) return 0;
  if (memo.generation != generation)
  {
    memo.classes.clear();
    memo.nextWithList.clear();
    memo.generation = generation;
  }
  return &memo;
}

} // namespace

void forgetInheritedMemberMemo()
{
  // Swapped out, not cleared: a cleared table keeps its buckets.
  std::unordered_map<const ClassDef *, ClassAnswers>().swap(g_inheritanceMemo.classes);
  std::unordered_map<ListKey, std::pair<BaseClassDef *, int>, ListKeyHash>().swap(g_inheritanceMemo.nextWithList);
}

namespace
{

// A depth-first visit of one class in a walk through bases with an
// explicit stack: its bases wait in the walk's shared buffer from `next` to
// `end`, above those of the classes below it on the stack.
struct BaseVisit
{
  ClassDef *cd;
  MemberListType lt;
  size_t begin, next, end;
  bool flag;
};

void pushBaseVisit(std::vector<BaseVisit> &path, std::vector<BaseClassDef *> &buf, ClassDef *cd, MemberListType lt,
                   bool flag)
{
  size_t begin = buf.size();
  if (cd->baseClasses())
  {
    BaseClassListIterator it(*cd->baseClasses());
    for (BaseClassDef *b; (b = it.current()); ++it) buf.push_back(b);
  }
  path.push_back({cd, lt, begin, begin, buf.size(), flag});
}

// Whether no class reachable from `start` through its bases lies on a
// cycle of bases. Every class met is remembered, so each is looked at once
// in a frozen span.
bool isAcyclicBelow(InheritanceMemo &memo, ClassDef *start)
{
  signed char known = memo.of(start).acyclicBelow;
  if (known != -1) return known;
  std::unordered_set<const ClassDef *> onPath;
  std::vector<BaseVisit> path;
  std::vector<BaseClassDef *> buf;
  pushBaseVisit(path, buf, start, MemberListType_pubMethods, true);
  onPath.insert(start);
  while (!path.empty())
  {
    BaseVisit &v = path.back();
    if (v.next < v.end)
    {
      ClassDef *bcd = buf[v.next++]->classDef;
      if (bcd == 0) continue;
      if (onPath.count(bcd))
      {
        v.flag = false;
        continue;
      }
      signed char below = memo.of(bcd).acyclicBelow;
      if (below != -1)
      {
        v.flag = v.flag && below;
        continue;
      }
      onPath.insert(bcd);
      pushBaseVisit(path, buf, bcd, MemberListType_pubMethods, true);
      continue;
    }
    BaseVisit done = v;
    path.pop_back();
    buf.resize(done.begin);
    onPath.erase(done.cd);
    memo.of(done.cd).acyclicBelow = done.flag;
    if (!path.empty()) path.back().flag = path.back().flag && done.flag;
  }
  return memo.of(start).acyclicBelow == 1;
}

// Whether the classes below `start` form one line: each has a single base
// (a known class) or none, and none comes back. Remembered for every class
// of the line.
bool isLineBelow(InheritanceMemo &memo, ClassDef *start)
{
  std::vector<ClassDef *> line;
  std::unordered_set<const ClassDef *> seen;
  bool result;
  for (ClassDef *cd = start;;)
  {
    signed char known = memo.of(cd).lineBelow;
    if (known != -1)
    {
      result = known;
      break;
    }
    if (!seen.insert(cd).second)
    {
      result = false;
      break;
    }
    line.push_back(cd);
    BaseClassList *bases = cd->baseClasses();
    if (bases == 0 || bases->count() == 0)
    {
      result = true;
      break;
    }
    ClassDef *next = bases->count() == 1 ? bases->getFirst()->classDef : 0;
    if (next == 0)
    {
      result = false;
      break;
    }
    cd = next;
  }
  for (ClassDef *cd : line) memo.of(cd).lineBelow = result;
  return result;
}

// A class that writes nothing for list `lt` and counts none of it, whoever
// inherits: no such list and no member groups.
bool hasNoneOf(ClassDef *cd, MemberListType lt) { return cd->getMemberList(lt) == 0 && cd->getMemberGroupSDict() == 0; }

// In a line (isLineBelow), from (cd, lt) on: the base record whose class is
// the first one with something of the list, with the list type of the
// class it is a base of; a null record when the line ends first (no base,
// or a protection that hides the list). Remembered for every pair passed.
std::pair<BaseClassDef *, int> nextWithList(InheritanceMemo &memo, ClassDef *cd, MemberListType lt)
{
  std::vector<ListKey> passed;
  std::pair<BaseClassDef *, int> result(0, 0);
  for (;;)
  {
    auto known = memo.nextWithList.find({cd, (int)lt});
    if (known != memo.nextWithList.end())
    {
      result = known->second;
      break;
    }
    passed.push_back({cd, (int)lt});
    BaseClassList *bases = cd->baseClasses();
    BaseClassDef *bcd = bases ? bases->getFirst() : 0;
    if (bcd == 0) break;
    int lt1, lt2;
    convertProtectionLevel(lt, bcd->prot, &lt1, &lt2);
    if (lt1 == -1 || !hasNoneOf(bcd->classDef, (MemberListType)lt1))
    {
      result = {bcd, (int)lt};
      break;
    }
    cd = bcd->classDef;
    lt = (MemberListType)lt1;
  }
  for (const ListKey &k : passed) memo.nextWithList[k] = result;
  return result;
}

// One step of the inherited count: base `icd` gives list `lt` to `derived`.
struct CountStep
{
  ClassDef *icd;
  MemberListType lt;
  ClassDef *derived;
};

// The steps from (cd, lt) in the order the count takes them: none when cd
// has members of the list itself or no bases.
void countSteps(ClassDef *cd, MemberListType lt, std::vector<CountStep> &steps)
{
  steps.clear();
  MemberList *ml = cd->getMemberList(lt);
  if ((ml && ml->countInheritableMembers(cd) > 0) || cd->baseClasses() == 0) return;
  BaseClassListIterator it(*cd->baseClasses());
  for (BaseClassDef *ibcd; (ibcd = it.current()); ++it)
  {
    if (ibcd->classDef == 0) continue;
    int out[2];
    convertProtectionLevel(lt, ibcd->prot, &out[0], &out[1]);
    for (int o : out)
      if (o != -1) steps.push_back({ibcd->classDef, (MemberListType)o, cd});
  }
}

// What one step adds by itself, without what lies beyond it.
int stepShare(const CountStep &s)
{
  return s.icd->getMemberList(s.lt) ? s.icd->countMembersIncludingGrouped(s.lt, s.derived, TRUE) : 0;
}

// The count from (start, lt), each (class, list type) pair taken once, depth
// first in base order; an explicit stack, as hierarchies may be thousands of
// levels deep.
int countInheritedWalk(ClassDef *start, MemberListType lt)
{
  ListKeySet visited;
  std::vector<CountStep> pending, steps;
  auto pushSteps = [&](ClassDef *cd, MemberListType t) {
    countSteps(cd, t, steps);
    pending.insert(pending.end(), steps.rbegin(), steps.rend());
  };
  pushSteps(start, lt);
  int count = 0;
  while (!pending.empty())
  {
    CountStep s = pending.back();
    pending.pop_back();
    if (!visited.insert({s.icd, (int)s.lt}).second) continue;
    count += stepShare(s);
    pushSteps(s.icd, s.lt);
  }
  return count;
}

// The count with what the frozen model allows remembering: along a line of
// single steps the count of a pair is its step's share plus the count of
// the next pair (in a hierarchy without cycles no pair comes back), so
// every pair of the line is counted once in the span; where the line forks
// the whole walk runs once and is remembered.
int countInherited(ClassDef *start, MemberListType lt)
{
  InheritanceMemo *memo = frozenMemo();
  if (memo == 0 || !isAcyclicBelow(*memo, start)) return countInheritedWalk(start, lt);
  std::vector<std::pair<ListKey, int>> line; // each pair with its step's share
  std::vector<CountStep> steps;
  ClassDef *cd = start;
  MemberListType cur = lt;
  int tail;
  for (;;)
  {
    if (int *known = findByListType(memo->of(cd).inheritedCounts, (int)cur))
    {
      tail = *known;
      break;
    }
    countSteps(cd, cur, steps);
    if (steps.size() != 1)
    {
      tail = steps.empty() ? 0 : countInheritedWalk(cd, cur);
      setByListType(memo->of(cd).inheritedCounts, (int)cur, tail);
      break;
    }
    line.push_back({{cd, (int)cur}, stepShare(steps[0])});
    cd = steps[0].icd;
    cur = steps[0].lt;
  }
  for (auto it = line.rbegin(); it != line.rend(); ++it)
  {
    tail += it->second;
    setByListType(memo->of(it->first.cd).inheritedCounts, it->first.lt, tail);
  }
  return tail;
}

// Whether some class reachable from `start` through its bases (the list
// type following each base's protection as the inherited sections do) has
// a list of that type: if none has, the inherited sections for `lt` write
// nothing. Only answered (and remembered) in a frozen model without cycles;
// elsewhere the answer is yes, and the sections are walked.
bool basesMayHaveList(ClassDef *start, MemberListType lt)
{
  InheritanceMemo *memo = frozenMemo();
  if (memo == 0 || !isAcyclicBelow(*memo, start)) return true;
  if (bool *known = findByListType(memo->of(start).basesHaveList, (int)lt)) return *known;
  std::vector<BaseVisit> path;
  std::vector<BaseClassDef *> buf;
  pushBaseVisit(path, buf, start, lt, false);
  while (!path.empty())
  {
    BaseVisit &v = path.back();
    if (!v.flag && v.next < v.end)
    {
      BaseClassDef *bcd = buf[v.next++];
      int lt1, lt2;
      convertProtectionLevel(v.lt, bcd->prot, &lt1, &lt2);
      if (bcd->classDef == 0 || lt1 == -1) continue;
      if (bcd->classDef->getMemberList((MemberListType)lt1))
      {
        v.flag = true;
        continue;
      }
      if (bool *known = findByListType(memo->of(bcd->classDef).basesHaveList, lt1))
      {
        v.flag = *known;
        continue;
      }
      pushBaseVisit(path, buf, bcd->classDef, (MemberListType)lt1, false);
      continue;
    }
    BaseVisit done = v;
    path.pop_back();
    buf.resize(done.begin);
    setByListType(memo->of(done.cd).basesHaveList, (int)done.lt, done.flag);
    if (!path.empty()) path.back().flag = path.back().flag || done.flag;
  }
  bool *answer = findByListType(memo->of(start).basesHaveList, (int)lt);
  return answer && *answer;
}
} // namespace

int ClassDef::countMembersIncludingGrouped(MemberListType lt, ClassDef *inheritedFrom, bool additional)
{
  int count = 0;
  MemberList *ml = getMemberList(lt);
  if (ml) count = ml->countInheritableMembers(inheritedFrom);
  if (m_impl->memberGroupSDict)
  {
    MemberGroupSDict::Iterator mgli(*m_impl->memberGroupSDict);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
      if (hasOwnSection(this, mg) == additional) count += mg->countGroupedInheritedMembers(lt);
  }
  return count;
}

int ClassDef::countInheritedDecMembers(MemberListType lt) { return countInherited(this, lt); }

void ClassDef::addGroupedInheritedMembers(OutputList &ol, MemberListType lt, ClassDef *inheritedFrom,
                                          const QCString &inheritId)
{
  if (m_impl->memberGroupSDict == 0) return;
  MemberGroupSDict::Iterator mgli(*m_impl->memberGroupSDict);
  for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
    if (hasOwnSection(this, mg)) mg->addGroupedInheritedMembers(ol, this, lt, inheritedFrom, inheritId);
}

void ClassDef::writeDeclaration(OutputList &ol, MemberDef *md, bool inGroup, ClassDef *inheritedFrom,
                                const char *inheritId)
{
  ol.docify(compoundTypeString());
  QCString cn = name();
  int ri = cn.findRev("::");
  if (ri != -1) cn = cn.right(cn.length() - ri - 2);
  if (!cn.isEmpty() && cn.at(0) != '@' && md)
  {
    if (cn.right(2) == "-p") cn = cn.left(cn.length() - 2);
    ol.docify(" ");
    if (isLinkable())
      ol.writeObjectLink(0, 0, md->anchor(), cn);
    else
    {
      ol.startBold();
      ol.docify(cn);
      ol.endBold();
    }
  }
  ol.docify(" {");
  ol.endMemberItem();
  if (m_impl->memberGroupSDict)
  {
    MemberGroupSDict::Iterator mgli(*m_impl->memberGroupSDict);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
    {
      mg->setInGroup(inGroup);
      mg->writePlainDeclarations(ol, this, 0, 0, 0, inheritedFrom, inheritId);
    }
  }
  for (const ClassLayoutEntry &d : layoutDecls(getLanguage()))
    writePlainMemberDeclaration(ol, d.type, inGroup, inheritedFrom, inheritId);
}

//----------------------------------------------------------------------------
// Member sections of the class page

void ClassDef::startMemberDeclarations(OutputList &ol) { ol.startMemberSections(); }

void ClassDef::endMemberDeclarations(OutputList &ol)
{
  if (!options().INLINE_INHERITED_MEMB && countAdditionalInheritedMembers() > 0)
  {
    ol.startMemberHeader("inherited");
    ol.parseText(theTranslator->trAdditionalInheritedMembers());
    ol.endMemberHeader();
    writeAdditionalInheritedMembers(ol);
  }
  ol.endMemberSections();
}

void ClassDef::startMemberDocumentation(OutputList &ol)
{
  if (options().SEPARATE_MEMBER_PAGES)
  {
    ol.disable(OutputGenerator::Html);
    Lumenta::suppressDocWarnings = TRUE;
  }
}

void ClassDef::endMemberDocumentation(OutputList &ol)
{
  if (options().SEPARATE_MEMBER_PAGES)
  {
    ol.enable(OutputGenerator::Html);
    Lumenta::suppressDocWarnings = FALSE;
  }
}

namespace
{
// The lists `lt` and `lt2` of `cd` themselves, as a section of its own page
// or as an inherited one of `inheritedFrom`'s.
void writeOwnDeclarations(OutputList &ol, ClassDef *cd, MemberListType lt, const QCString &title, const char *subTitle,
                          bool showInline, ClassDef *inheritedFrom, int lt2)
{
  MemberList *ml = cd->getMemberList(lt);
  if (ml == 0) return;
  ml->writeDeclarations(ol, cd, 0, 0, 0, title, subTitle, DefinitionIntf::TypeClass, FALSE, showInline, inheritedFrom);
  MemberList *ml2 = lt2 != -1 ? cd->getMemberList((MemberListType)lt2) : 0;
  if (ml2) ml2->writeDeclarations(ol, cd, 0, 0, 0, 0, 0, DefinitionIntf::TypeClass, FALSE, showInline, inheritedFrom);
}
} // namespace

void ClassDef::writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title, const char *subTitle,
                                       bool showInline, ClassDef *inheritedFrom, int lt2, bool invert,
                                       ClassVisitSet *visitedClasses)
{
  if (getLanguage() == SrcLangExt_VHDL)
  {
    if (MemberList *ml = getMemberList(lt)) VhdlDocGen::writeVhdlDeclarations(ml, ol, 0, this, 0, 0);
    return;
  }
  writeOwnDeclarations(ol, this, lt, title, subTitle, showInline, inheritedFrom, lt2);
  if (!options().INLINE_INHERITED_MEMB)
  {
    ClassVisitSet fresh;
    writeInheritedMemberDeclarations(ol, lt, title, inheritedFrom ? inheritedFrom : this, invert,
                                     visitedClasses ? visitedClasses : &fresh);
  }
}

// The bases' sections, depth first in base order: below a class the walk
// goes on when it has members of the list (with `invert`: when it has
// none), and a class met twice is shown once. An explicit stack, as a
// hierarchy may be thousands of levels deep; every level writes in the same
// state (HTML only), so one narrowing serves the whole walk.
void ClassDef::writeInheritedMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title,
                                                ClassDef *inheritedFrom, bool invert, ClassVisitSet *visitedClasses)
{
  // Nothing to write when no base down the line has such a list.
  if (visitedClasses->empty() && !basesMayHaveList(this, lt)) return;
  struct Pending
  {
    BaseClassDef *base;
    MemberListType lt; // the list type of the class it is a base of
  };
  std::vector<Pending> pending;
  // Through a line of bases the additional members' walk passes the
  // classes without the list at once: they write nothing, and with one
  // base each no other path can meet them.
  InheritanceMemo *memo = invert && visitedClasses->empty() ? frozenMemo() : 0;
  if (memo && !isLineBelow(*memo, this)) memo = 0;
  auto pushBases = [&](ClassDef *cd, MemberListType t) {
    int count = cd->countMembersIncludingGrouped(t, inheritedFrom, FALSE);
    BaseClassList *bases = cd->baseClasses();
    if ((count > 0) == invert || bases == 0) return;
    if (memo)
    {
      std::pair<BaseClassDef *, int> next = nextWithList(*memo, cd, t);
      if (next.first) pending.push_back({next.first, (MemberListType)next.second});
      return;
    }
    size_t first = pending.size();
    BaseClassListIterator it(*bases);
    for (BaseClassDef *ibcd; (ibcd = it.current()); ++it) pending.push_back({ibcd, t});
    std::reverse(pending.begin() + first, pending.end());
  };
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  pushBases(this, lt);
  while (!pending.empty())
  {
    Pending p = pending.back();
    pending.pop_back();
    ClassDef *icd = p.base->classDef;
    if (icd == 0) continue;
    int lt1, lt2;
    convertProtectionLevel(p.lt, p.base->prot, &lt1, &lt2);
    if (!visitedClasses->insert(icd).second) continue;
    if (lt1 == -1) continue;
    writeOwnDeclarations(ol, icd, (MemberListType)lt1, title, 0, invert, inheritedFrom, lt2);
    if (!options().INLINE_INHERITED_MEMB) pushBases(icd, (MemberListType)lt1);
  }
  ol.popGeneratorState();
}

void ClassDef::writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title, bool showInline)
{
  MemberList *ml = getMemberList(lt);
  if (ml) ml->writeDocumentation(ol, displayName(), this, title, FALSE, showInline);
}

void ClassDef::writePlainMemberDeclaration(OutputList &ol, MemberListType lt, bool inGroup, ClassDef *inheritedFrom,
                                           const char *inheritId)
{
  MemberList *ml = getMemberList(lt);
  if (ml == 0) return;
  ml->setInGroup(inGroup);
  ml->writePlainDeclarations(ol, this, 0, 0, 0, TypeClass, inheritedFrom, inheritId);
}

int ClassDef::countAdditionalInheritedMembers()
{
  int total = 0;
  for (const ClassLayoutEntry &d : layoutDecls(getLanguage()))
    if (d.type != MemberListType_friends) total += countInheritedDecMembers(d.type);
  return total;
}

void ClassDef::writeAdditionalInheritedMembers(OutputList &ol)
{
  for (const ClassLayoutEntry &d : layoutDecls(getLanguage()))
  {
    MemberList *ml = getMemberList(d.type);
    if (ml) ml->countDecMembers();
    if (ml == 0 || ml->numDecMembers() == 0)
    {
      ClassVisitSet visited;
      writeInheritedMemberDeclarations(ol, d.type, d.title, this, TRUE, &visited);
    }
  }
}

void ClassDef::writeMemberPages(OutputList &ol)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  QListIterator<MemberList> mli(m_impl->memberLists);
  for (MemberList *ml; (ml = mli.current()); ++mli)
    if (ml->listType() & MemberListType_detailedLists) ml->writeDocumentationPage(ol, displayName(), this);
  ol.popGeneratorState();
}

//----------------------------------------------------------------------------
// The all-members page

namespace
{
typedef bool (MemberDef::*MemberTest)() const;
struct ListLabel
{
  MemberTest test;
  const char *word;
};
// The words after the protection and virtualness, in order.
const ListLabel g_listLabelsTail[] = {
    {&MemberDef::isStatic, "static"},
    {&MemberDef::isSignal, "signal"},
    {&MemberDef::isSlot, "slot"},
    {&MemberDef::isOptional, "optional"},
    {&MemberDef::isAttribute, "attribute"},
    {&MemberDef::isUNOProperty, "property"},
    {&MemberDef::isReadonly, "readonly"},
    {&MemberDef::isBound, "bound"},
    {&MemberDef::isRemovable, "removable"},
    {&MemberDef::isConstrained, "constrained"},
    {&MemberDef::isTransient, "transient"},
    {&MemberDef::isMaybeVoid, "maybevoid"},
    {&MemberDef::isMaybeDefault, "maybedefault"},
    {&MemberDef::isMaybeAmbiguous, "maybeambiguous"},
};

// The kind words after a member's name in a row.
void writeMemberKindSuffix(OutputList &ol, MemberDef *md, bool withFriendParts)
{
  if (md->isFunction() || md->isSignal() || md->isSlot() || (withFriendParts && md->isFriend() && md->argsString()))
    ol.docify(md->argsString());
  else if (md->isEnumerate())
    ol.parseText(" " + theTranslator->trEnumName());
  else if (md->isEnumValue())
    ol.parseText(" " + theTranslator->trEnumValue());
  else if (md->isTypedef())
    ol.docify(" typedef");
  else if (withFriendParts && md->isFriend() && qstrcmp(md->typeString(), "friend class") == 0)
    ol.docify(" class");
}

std::vector<QCString> allMembersLabels(const ClassDef *cd, const MemberInfo *mi, bool inlineInfo)
{
  MemberDef *md = mi->memberDef;
  Protection prot = mi->prot;
  Specifier virt = md->virtualness();
  bool objc = cd->isObjectiveC();
  bool idl = cd->getLanguage() == SrcLangExt_IDL;
  std::vector<QCString> sl;
  bool any = prot != Public || (virt != Normal && !objc) || md->isFriend() || md->isRelated() || md->isExplicit() ||
             md->isMutable() || (md->isInline() && inlineInfo) || md->isSignal() || md->isSlot() ||
             (idl && (md->isOptional() || md->isAttribute() || md->isUNOProperty())) || md->isStatic() ||
             md->getLanguage() == SrcLangExt_VHDL;
  if (!any) return sl;
  if (md->getLanguage() == SrcLangExt_VHDL) return {VhdlKinds::trVhdlType(md->getMemberSpecifiers(), TRUE)};
  if (md->isFriend()) return {"friend"};
  if (md->isRelated()) return {"related"};
  if (inlineInfo && md->isInline()) sl.push_back("inline");
  if (md->isExplicit()) sl.push_back("explicit");
  if (md->isMutable()) sl.push_back("mutable");
  static const char *const protWords[] = {0, "protected", "private", "package"};
  if (protWords[prot]) sl.push_back(protWords[prot]);
  if (virt == Virtual && !objc)
    sl.push_back("virtual");
  else if (virt == Pure)
    sl.push_back("pure virtual");
  for (const ListLabel &l : g_listLabelsTail)
    if ((md->*l.test)()) sl.push_back(l.word);
  return sl;
}

void writeClassLink(OutputList &ol, ClassDef *cd, const QCString &name)
{
  ol.writeObjectLink(cd->getReference(), cd->getOutputFileBase(), cd->anchor(), name);
}

// The link texts of the few classes whose members one all-members page
// lists, worked out once per class instead of once per row: writing the
// page changes no name or file name.
class ClassLinkTexts
{
public:
  struct Texts
  {
    QCString displayName, reference, fileBase, anchor;
  };
  const Texts &of(ClassDef *cd)
  {
    auto it = m_texts.find(cd);
    if (it == m_texts.end())
      it = m_texts.emplace(cd, Texts{cd->displayName(), cd->getReference(), cd->getOutputFileBase(), cd->anchor()})
               .first;
    return it->second;
  }
  void writeLink(OutputList &ol, ClassDef *cd, const QCString &name)
  {
    const Texts &t = of(cd);
    ol.writeObjectLink(t.reference, t.fileBase, t.anchor, name);
  }

private:
  std::unordered_map<const ClassDef *, Texts> m_texts;
};
} // namespace

void ClassDef::writeMemberList(OutputList &ol)
{
  const Options &o = options();
  if (m_impl->allMemberNameInfoSDict == 0 || o.OPTIMIZE_OUTPUT_FOR_C) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  QCString memListFile = getMemberListFileName();
  startFile(ol, memListFile, memListFile, theTranslator->trMemberList(), HLI_ClassVisible, !o.GENERATE_TREEVIEW,
            getOutputFileBase());
  if (!o.GENERATE_TREEVIEW)
  {
    if (getOuterScope() != Lumenta::globalScope) writeNavigationPath(ol);
    ol.endQuickIndices();
  }
  startTitle(ol, 0);
  ol.parseText(displayName() + " " + theTranslator->trMemberList());
  endTitle(ol, 0, 0);
  ol.startContents();
  ol.startParagraph();
  ol.parseText(theTranslator->trThisIsTheListOfAllMembers());
  writeClassLink(ol, this, displayName());
  ol.parseText(theTranslator->trIncludingInheritedMembers());
  ol.endParagraph();
  ol.writeString("<table class=\"directory\">\n");

  bool objc = isObjectiveC();
  int row = 0;
  ClassLinkTexts classTexts;
  MemberNameInfoSDict::Iterator mnii(*m_impl->allMemberNameInfoSDict);
  for (MemberNameInfo *mni; (mni = mnii.current()); ++mnii)
  {
    MemberNameInfoIterator mii(*mni);
    for (MemberInfo *mi; (mi = mii.current()); ++mii)
    {
      MemberDef *md = mi->memberDef;
      ClassDef *cd = md->getClassDef();
      if (cd == 0 || md->name().isEmpty() || md->name().at(0) == '@') continue;
      bool objcMethod = md->isObjCMethod();
      const char *objcCell = objcMethod ? (md->isStatic() ? "+&#160;</td><td" : "-&#160;</td><td") : "</td><td";
      if (cd->isLinkable() && md->isLinkable())
      {
        ol.writeString("  <tr");
        if (row++ % 2 == 0) ol.writeString(" class=\"even\"");
        ol.writeString("><td class=\"entry\">");
        if (objc) ol.writeString(objcMethod ? QCString(objcCell) + ">" : QCString("</td><td class=\"entry\">"));
        if (objcMethod)
        {
          ol.writeObjectLink(md->getReference(), md->getOutputFileBase(), md->anchor(), md->name());
        }
        else
        {
          ol.writeObjectLink(md->getReference(), md->getOutputFileBase(), md->anchor(),
                             mi->ambiguityResolutionScope + md->name());
          writeMemberKindSuffix(ol, md, TRUE);
        }
        ol.writeString("</td>");
      }
      else if (!o.HIDE_UNDOC_MEMBERS && (protectionLevelVisible(md->protection()) || md->isFriend()))
      {
        ol.writeString("  <tr bgcolor=\"#f0f0f0\"");
        if (row++ % 2 == 0) ol.writeString(" class=\"even\"");
        ol.writeString("><td class=\"entry\">");
        if (objc) ol.writeString(QCString(objcCell) + " class=\"entry\">");
        ol.startBold();
        ol.docify(md->name());
        ol.endBold();
        if (!objcMethod) writeMemberKindSuffix(ol, md, FALSE);
        ol.writeString(" (");
        ol.parseText(theTranslator->trDefinedIn() + " ");
        if (cd->isLinkable())
        {
          classTexts.writeLink(ol, cd, classTexts.of(cd).displayName);
        }
        else
        {
          ol.startBold();
          ol.docify(classTexts.of(cd).displayName);
          ol.endBold();
        }
        ol.writeString(")");
        ol.writeString("</td>");
      }
      else
      {
        continue;
      }
      ol.writeString("<td class=\"entry\">");
      QCString owner = md->category() ? md->category()->displayName() : classTexts.of(cd).displayName;
      // an undocumented or hidden base has no page to link to
      if (cd->isLinkable())
      {
        classTexts.writeLink(ol, cd, owner);
      }
      else
      {
        ol.startBold();
        ol.docify(owner);
        ol.endBold();
      }
      ol.writeString("</td>");
      ol.writeString("<td class=\"entry\">");
      std::vector<QCString> labels = allMembersLabels(this, mi, o.INLINE_INFO);
      if (!labels.empty())
      {
        ol.writeString("<span class=\"mlabel\">");
        for (size_t i = 0; i < labels.size(); i++)
        {
          if (i > 0) ol.writeString("</span><span class=\"mlabel\">");
          ol.docify(labels[i]);
        }
        ol.writeString("</span>");
      }
      ol.writeString("</td>");
      ol.writeString("</tr>\n");
    }
  }
  ol.writeString("</table>");
  endFile(ol, FALSE, FALSE, QCString());
  ol.popGeneratorState();
}
