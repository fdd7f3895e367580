// The overloads of one name filed by what their argument lists can match,
// so that matching a list against them in their order compares it only with
// the few that may match it.
#ifndef DRIVER_OVERLOADINDEX_H
#define DRIVER_OVERLOADINDEX_H

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class ArgumentList;
class MemberDef;
class MemberName;

//! Overloads in their order, for loops that match a list against each of
//! them with `matchArguments2` (the overload's list first) and act on the
//! matches. Comparing two lists can edit both (a "void" gained, a name moved
//! into its type, canonical types cached), and later comparisons see those
//! edits, so the loop still visits the overloads in order and tells the
//! index after each comparison; it skips only the overloads on which the
//! comparison would fail and change nothing: another number of arguments,
//! or an argument whose cached canonical type differs from the list's
//! while no name before it or at it can move into the other's type.
class OverloadIndex
{
public:
  //! Whether a name with this many overloads is worth an index: below it,
  //! comparing with each costs less.
  static bool pays(size_t overloads) { return overloads >= 8; }
  //! `whole` picks the overloads whose visit does more than the comparison
  //! of their own list: they are offered to every list.
  explicit OverloadIndex(std::function<bool(MemberDef *)> whole = nullptr) : m_isWhole(std::move(whole)) {}
  //! Files `md` after the overloads known.
  void append(MemberDef *md);
  //! Takes in the members appended to `mn` since the last call, or all of
  //! them again where `mn` changed otherwise.
  void sync(MemberName *mn);
  //! As `sync`, where the members of `mn` may also have changed in place:
  //! each overload whose filing no longer reads as it would be filed now
  //! is filed anew, and a list whose members are not the ones known, in
  //! their order, is filed anew whole.
  void revise(MemberName *mn);
  //! `sync` and `revise` for a list of members kept by the caller (a part
  //! of a name's members, in their order).
  void sync(const std::vector<MemberDef *> &members);
  void revise(const std::vector<MemberDef *> &members);
  size_t size() const { return m_members.size(); }
  MemberDef *member(size_t i) const { return m_members[i]; }
  //! The first overload from place `from` on that matching `al` against
  //! may accept or edit, or -1.
  long next(const ArgumentList *al, size_t from);
  //! After overload `i` was compared or merged with a list: files it as its
  //! list now reads. A counted edit of any list (a "void" gained, a name
  //! moved) makes the next lookup file anew every overload whose list
  //! changed.
  void refile(size_t i);

private:
  typedef std::set<size_t> Places;
  struct Node
  {
    Places here;  // cached canonical types end at this node
    Places below; // here or at a node below
  };
  struct Filing
  {
    std::vector<int> path; // nodes from the root of its length on
    std::vector<std::string> movable;
    std::string text; // the list as filed
    bool isVoid = false;
    bool whole = false;
  };

  int root(int count);
  int child(int node, const std::string &canType);
  void file(size_t i);
  void unfile(size_t i);
  bool filedAsNow(size_t i) const;
  void refileChanged();

  std::vector<MemberDef *> m_members;
  std::vector<Filing> m_filings;
  // A trie of the cached canonical types of the arguments, from the first
  // on, one root per number of arguments (-1: no list).
  std::vector<Node> m_nodes;
  std::map<int, int> m_roots;
  std::map<std::pair<int, std::string>, int> m_children;
  // By length, place and text: the names of arguments, and each end of an
  // argument's type that follows a blank (what a name must read to move).
  std::unordered_map<std::string, Places> m_movable;
  Places m_voidLists; // lists that read "(void)"
  Places m_whole;     // offered to every list
  std::function<bool(MemberDef *)> m_isWhole;
  unsigned long m_editsSeen = 0;
  std::string m_key; // where the keys of m_movable are made
};

#endif
