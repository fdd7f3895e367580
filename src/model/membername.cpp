// Orders of the member-name sets and of the per-class member views.
#include "model/membername.h"

#include <algorithm>
#include <deque>
#include <new>
#include <string>
#include <string_view>
#include <unordered_set>

#include "model/classdef.h"
#include "model/filedef.h"
#include "model/foldedcompare.h"
#include "model/memberdef.h"
#include "util/util.h"

// Members of one name sort by their class, else by their file; members
// with neither in common are equal, so a stable sort keeps their order.
static int compareMembersByScope(const MemberDef *m1, const MemberDef *m2)
{
  ClassDef *c1 = m1->getClassDef();
  ClassDef *c2 = m2->getClassDef();
  if (c1 && c2) return qstrcmp(c1->name(), c2->name());
  FileDef *f1 = m1->getFileDef();
  FileDef *f2 = m2->getFileDef();
  if (f1 && f2) return qstrcmp(f1->name(), f2->name());
  return 0;
}

MemberName::MemberName(const char *n) : name(n) { setAutoDelete(TRUE); }

MemberName::~MemberName() {}

// A name as the index sorts it: past an ignored prefix; an empty name
// sorts as no name at all.
static const char *sortKey(const char *name) { return name && *name ? name + getPrefixIndex(name) : 0; }

int MemberName::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  return compareMembersByScope((const MemberDef *)item1, (const MemberDef *)item2);
}

// Every set of a name points at one copy of the name, kept for the run:
// the sets of a deep hierarchy repeat the same names in every class.
static const char *sharedName(const char *name)
{
  // looked up in place: a name met before costs no copy of it
  static std::deque<std::string> names;
  static std::unordered_set<std::string_view> known;
  std::string_view key(name ? name : "");
  auto it = known.find(key);
  if (it != known.end()) return it->data();
  names.emplace_back(key);
  known.insert(std::string_view(names.back()));
  return names.back().c_str();
}

MemberNameInfo::MemberNameInfo(const char *n) : m_name(sharedName(n)) {}

MemberInfo *MemberNameInfo::append(const MemberInfo &mi)
{
  if (isEmpty())
  {
    m_first = mi;
    return &m_first;
  }
  if (!m_rest) m_rest.reset(new std::vector<std::unique_ptr<MemberInfo>>());
  m_rest->emplace_back(new MemberInfo(mi));
  return m_rest->back().get();
}

void MemberNameInfo::removeRef(const MemberInfo *mi)
{
  if (mi == 0 || isEmpty()) return;
  if (mi == &m_first)
  {
    if (m_rest && !m_rest->empty())
    {
      m_first = *m_rest->front();
      m_rest->erase(m_rest->begin());
    }
    else
      m_first = MemberInfo();
    return;
  }
  if (!m_rest) return;
  for (auto it = m_rest->begin(); it != m_rest->end(); ++it)
  {
    if (it->get() == mi)
    {
      m_rest->erase(it);
      return;
    }
  }
}

QCString MemberInfo::scopePath() const
{
  QCString path;
  for (const MemberInfo *mi = this; mi && mi->pathBase; mi = mi->pathNext)
  {
    path += mi->pathBase->name();
    path += mi->pathDot ? "." : "::";
  }
  return path;
}

int MemberNameSDict::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  return compareFolded(sortKey(((const MemberName *)item1)->memberName()),
                       sortKey(((const MemberName *)item2)->memberName()));
}

void MemberNameSDict::sort()
{
  if (count() < 2) return;
  sortByKey<const char *>([](const MemberName *mn) { return sortKey(mn->memberName()); },
                         [](const char *a, const char *b) { return compareFolded(a, b); });
}

// The size a dictionary was made for is no limit: the tables grow as sets
// are added.
MemberNameInfoSDict::MemberNameInfoSDict(int) {}

MemberNameInfoSDict::~MemberNameInfoSDict()
{
  for (Block &b : m_store)
  {
    for (uint32_t i = 0; i < b.used; i++) b.sets[i].~MemberNameInfo();
    ::operator delete(b.sets);
  }
}

static size_t nameHash(const char *name)
{
  size_t h = 5381;
  for (const unsigned char *p = (const unsigned char *)name; p && *p; p++) h = h * 33 + *p;
  return h;
}

// The slot holding `name`, or the free slot where it would go.
size_t MemberNameInfoSDict::slotOf(const char *name) const
{
  size_t mask = m_index.size() - 1;
  for (size_t i = nameHash(name) & mask;; i = (i + 1) & mask)
  {
    uint32_t e = m_index[i];
    if (e == 0 || qstrcmp(m_list[e - 1]->memberName(), name) == 0) return i;
  }
}

void MemberNameInfoSDict::rebuildIndex(size_t slots)
{
  m_index.assign(slots, 0);
  for (size_t i = 0; i < m_list.size(); i++) m_index[slotOf(m_list[i]->memberName())] = (uint32_t)(i + 1);
}

MemberNameInfo *MemberNameInfoSDict::find(const char *name) const
{
  if (m_index.empty() || name == 0) return 0;
  uint32_t e = m_index[slotOf(name)];
  return e ? m_list[e - 1] : 0;
}

// The index size for `n` sets: a power of two, at most half full, so that
// a probe ends soon.
static size_t indexSlotsFor(size_t n)
{
  size_t slots = 8;
  while (n * 2 > slots) slots *= 2;
  return slots;
}

void MemberNameInfoSDict::reserve(size_t n)
{
  if (n <= m_list.size()) return;
  m_list.reserve(n);
  if (indexSlotsFor(n) > m_index.size()) rebuildIndex(indexSlotsFor(n));
}

MemberNameInfo *MemberNameInfoSDict::add(const char *name) { return addInSlot(name, SIZE_MAX); }

MemberNameInfo *MemberNameInfoSDict::findOrAdd(const char *name, bool &made)
{
  made = false;
  if (m_index.empty() || name == 0)
  {
    if (MemberNameInfo *mni = find(name)) return mni;
    made = true;
    return add(name);
  }
  size_t slot = slotOf(name);
  if (uint32_t e = m_index[slot]) return m_list[e - 1];
  made = true;
  return addInSlot(name, slot);
}

// `slot`: the free slot of `name` in the index as it stands, or SIZE_MAX
// where it is still to be found.
MemberNameInfo *MemberNameInfoSDict::addInSlot(const char *name, size_t slot)
{
  if (m_store.empty() || m_store.back().used == m_store.back().capacity)
  {
    // the rest of what reserve asked for, else as many as there are
    size_t reserved = m_list.capacity() - m_list.size();
    size_t capacity = std::max(reserved, std::max<size_t>(4, m_stored));
    void *raw = ::operator new(capacity * sizeof(MemberNameInfo));
    m_store.push_back(Block{static_cast<MemberNameInfo *>(raw), 0, (uint32_t)capacity});
  }
  Block &b = m_store.back();
  MemberNameInfo *mni = new (b.sets + b.used) MemberNameInfo(name);
  b.used++;
  m_stored++;
  m_list.push_back(mni);
  if (m_list.size() * 2 > m_index.size())
    rebuildIndex(indexSlotsFor(m_list.size()));
  else
    m_index[slot != SIZE_MAX ? slot : slotOf(mni->memberName())] = (uint32_t)m_list.size();
  return mni;
}

bool MemberNameInfoSDict::remove(const char *name)
{
  MemberNameInfo *mni = find(name);
  if (!mni) return false;
  // Rare (a member leaving a group): the set stays in its block.
  m_list.erase(std::find(m_list.begin(), m_list.end(), mni));
  rebuildIndex(m_index.size());
  return true;
}

static int compareInfoNames(const MemberNameInfo *a, const MemberNameInfo *b)
{
  return compareFolded(a->memberName(), b->memberName());
}

// The lists' heap sort, step for step: names equal but for case keep the
// order it gives them, which the pages show.
void MemberNameInfoSDict::heapSort()
{
  size_t in = 0, out = 0;
  qListHeapSort<MemberNameInfo *>(
      (int)m_list.size(), [this, &in] { return m_list[in++]; }, [this, &out](MemberNameInfo *mni) { m_list[out++] = mni; },
      compareInfoNames);
  rebuildIndex(m_index.size());
}

// Names that differ even without case have one order whatever sorts them,
// and their index keeps its slots, only renumbered; the heap sort stands
// for a class with names equal but for case.
void MemberNameInfoSDict::sort()
{
  size_t n = m_list.size();
  if (n < 2) return;
  std::vector<uint32_t> order(n);
  for (size_t i = 0; i < n; i++) order[i] = (uint32_t)i;
  std::sort(order.begin(), order.end(),
            [this](uint32_t a, uint32_t b) { return compareInfoNames(m_list[a], m_list[b]) < 0; });
  for (size_t k = 1; k < n; k++)
  {
    if (compareInfoNames(m_list[order[k - 1]], m_list[order[k]]) == 0)
    {
      heapSort();
      return;
    }
  }
  std::vector<uint32_t> place(n); // position plus 1, as the index holds them
  std::vector<MemberNameInfo *> sorted(n);
  for (size_t k = 0; k < n; k++)
  {
    place[order[k]] = (uint32_t)(k + 1);
    sorted[k] = m_list[order[k]];
  }
  m_list.swap(sorted);
  for (uint32_t &e : m_index)
    if (e) e = place[e - 1];
}
