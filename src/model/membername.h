// The run-wide sets of members that share one name, and the per-class view
// of its members by name (how each one is seen from that class).
#ifndef MODEL_MEMBERNAME_H
#define MODEL_MEMBERNAME_H

#include <cstdint>
#include <memory>
#include <vector>

#include "qcstring.h"
#include "qlist.h"
#include "base/sortdict.h"
#include "model/types.h"

class ClassDef;
class MemberDef;

// All members of one name (without scope). It owns its members.
class MemberName : public QList<MemberDef>
{
public:
  MemberName(const char *name);
  ~MemberName() override;
  const char *memberName() const { return name; }

private:
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
  QCString name;
};

// A member as seen from one class.
struct MemberInfo
{
  MemberInfo(MemberDef *md, Protection p, Specifier v, bool inh)
      : memberDef(md), prot(p), virt(v), inherited(inh), pathDot(false), ambigClass(0)
  {
  }
  MemberInfo() : MemberInfo(0, Public, Normal, false) {}

  //! The bases the member is reached through, each name followed by its
  //! separator ("B::A::"); empty for the class's own members.
  QCString scopePath() const;
  //! Makes the path `base` followed by `next`'s path; `dot` picks "."
  //! over "::" after the base's name.
  void setScopePath(ClassDef *base, bool dot, const MemberInfo *next)
  {
    pathBase = base;
    pathDot = dot;
    pathNext = next;
  }
  //! Takes over `mi`'s path.
  void copyScopePath(const MemberInfo *mi) { setScopePath(mi->pathBase, mi->pathDot, mi->pathNext); }

  MemberDef *memberDef; // not owned
  // Each class of a deep hierarchy holds a record per inherited member:
  // the small fields share one word, and the path is kept as a link to
  // the base's record (which lives as long as the base), spelt out only
  // where it is compared.
  Protection prot : 8;
  Specifier virt : 8;
  bool inherited : 1;

private:
  bool pathDot : 1;

public:
  QCString ambiguityResolutionScope;
  ClassDef *ambigClass; // not owned

private:
  ClassDef *pathBase = 0;         // not owned
  const MemberInfo *pathNext = 0; // not owned: the record in pathBase
};

// The records of one name, kept in place: most names of a class have one
// record, which lives inside the set; the others follow it. A record never
// moves while its set keeps it, since records of derived classes link to it.
class MemberNameInfo
{
public:
  //! `name` is kept in a run-wide table of names, shared by every set.
  explicit MemberNameInfo(const char *name);
  MemberNameInfo(const MemberNameInfo &) = delete;
  MemberNameInfo &operator=(const MemberNameInfo &) = delete;
  const char *memberName() const { return m_name; }

  //! Stores a copy of `mi` and returns the stored record.
  MemberInfo *append(const MemberInfo &mi);
  //! Forgets the record `mi` points to (a later record may take its place).
  void removeRef(const MemberInfo *mi);
  uint count() const { return m_first.memberDef == 0 ? 0 : 1 + (m_rest ? (uint)m_rest->size() : 0); }
  bool isEmpty() const { return m_first.memberDef == 0; }
  MemberInfo *getFirst() const { return at(0); }
  MemberInfo *at(uint i) const
  {
    if (i >= count()) return 0;
    return i == 0 ? const_cast<MemberInfo *>(&m_first) : m_rest->at(i - 1).get();
  }

private:
  const char *m_name;
  MemberInfo m_first; // no member: the set is empty
  std::unique_ptr<std::vector<std::unique_ptr<MemberInfo>>> m_rest;
};

class MemberNameIterator : public QListIterator<MemberDef>
{
public:
  MemberNameIterator(const MemberName &list) : QListIterator<MemberDef>(list) {}
};

class MemberNameInfoIterator
{
public:
  MemberNameInfoIterator(const MemberNameInfo &list) : m_list(list) {}
  MemberInfo *current() const { return m_list.at(m_index); }
  MemberInfo *toFirst()
  {
    m_index = 0;
    return current();
  }
  MemberInfo *operator++()
  {
    if (m_index < m_list.count()) m_index++;
    return current();
  }

private:
  const MemberNameInfo &m_list;
  uint m_index = 0;
};

// Member names, ordered ignoring an IGNORE_PREFIX prefix and case.
class MemberNameSDict : public SDict<MemberName>
{
public:
  MemberNameSDict(int size) : SDict<MemberName>(size) {}
  ~MemberNameSDict() override {}
  //! The order of compareItems, with each name's key found once.
  void sort();

private:
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

// The members of one class or group by name, in the order they were added
// (sort() orders them ignoring case). The sets live in blocks owned by the
// dictionary and are found through an open hash index, so a name costs a
// few words beside its set: deep hierarchies hold one per inherited member.
// Most classes have a few names, so the blocks start small and grow by
// doubling (or to the size reserve asked for); a set never moves.
class MemberNameInfoSDict
{
public:
  explicit MemberNameInfoSDict(int size = 17);
  ~MemberNameInfoSDict();
  MemberNameInfoSDict(const MemberNameInfoSDict &) = delete;
  MemberNameInfoSDict &operator=(const MemberNameInfoSDict &) = delete;

  //! The set of `name`, or null.
  MemberNameInfo *find(const char *name) const;
  MemberNameInfo *find(const QCString &name) const { return find(name.data()); }
  //! A new, empty set for `name`, which has none yet.
  MemberNameInfo *add(const char *name);
  //! The set of `name`, a new, empty one where it has none yet (then
  //! `made` is set): the name is looked up once for both.
  MemberNameInfo *findOrAdd(const char *name, bool &made);
  //! Makes room for `n` sets in all, so that they are added without
  //! growing the tables on the way.
  void reserve(size_t n);
  //! Forgets the set of `name`.
  bool remove(const char *name);
  bool remove(const QCString &name) { return remove(name.data()); }
  void sort();
  int count() const { return (int)m_list.size(); }
  MemberNameInfo *at(uint i) const { return i < m_list.size() ? m_list[i] : 0; }
  //! The sets are always owned; kept for the callers of a dictionary.
  void setAutoDelete(bool) {}

  class Iterator
  {
  public:
    Iterator(const MemberNameInfoSDict &dict) : m_dict(dict) {}
    MemberNameInfo *current() const { return m_dict.at(m_index); }
    MemberNameInfo *toFirst()
    {
      m_index = 0;
      return current();
    }
    MemberNameInfo *operator++()
    {
      if (m_index < m_dict.m_list.size()) m_index++;
      return current();
    }

  private:
    const MemberNameInfoSDict &m_dict;
    uint m_index = 0;
  };

private:
  void rebuildIndex(size_t slots);
  void heapSort();
  size_t slotOf(const char *name) const;
  MemberNameInfo *addInSlot(const char *name, size_t slot);

  struct Block
  {
    MemberNameInfo *sets; // raw storage for `capacity` sets, `used` made
    uint32_t used;
    uint32_t capacity;
  };
  std::vector<Block> m_store;
  size_t m_stored = 0; // sets made in all blocks
  std::vector<MemberNameInfo *> m_list;
  std::vector<uint32_t> m_index; // 0 is free, else a position in m_list plus 1
};

#endif
