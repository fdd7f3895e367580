// Walking the navigation tree of the parse result, as every building pass
// does: a node before its children, the children in order.
#ifndef DRIVER_ENTRYWALK_H
#define DRIVER_ENTRYWALK_H

#include <vector>

#include "driver/runstate.h"
#include "model/entry.h"

//! Calls `fn(nav)` for `nav` and then for each of its descendants.
template <class Fn>
void walkEntries(EntryNav *nav, Fn fn)
{
  if (nav == 0) return;
  fn(nav);
  if (nav->children())
  {
    EntryNavListIterator eli(*nav->children());
    for (EntryNav *child; (child = eli.current()); ++eli) walkEntries(child, fn);
  }
}

//! While one lives, withEntry() reads a record only when it is not loaded
//! yet and leaves it loaded; the records it read are freed when it ends.
//! For passes in turn that read the same records and change none of them:
//! each record is read once instead of once per pass.
class KeptEntries
{
public:
  KeptEntries() : m_outer(s_current) { s_current = this; }
  ~KeptEntries()
  {
    for (EntryNav *nav : m_loaded) nav->releaseEntry();
    s_current = m_outer;
  }
  KeptEntries(const KeptEntries &) = delete;
  KeptEntries &operator=(const KeptEntries &) = delete;
  //! The innermost one alive, or null.
  static KeptEntries *current() { return s_current; }
  //! Loads the record of `nav` unless it is loaded already.
  void load(EntryNav *nav)
  {
    if (nav->entry()) return;
    loadEntryOrExit(nav);
    m_loaded.push_back(nav);
  }
  //! Takes over the record of `nav`, loaded by the caller, to free it at the end.
  void keep(EntryNav *nav) { m_loaded.push_back(nav); }

private:
  KeptEntries *m_outer;
  std::vector<EntryNav *> m_loaded;
  static inline KeptEntries *s_current = nullptr;
};

//! Runs `fn(nav, entry)` with the full record of `nav` loaded, and frees the
//! record afterwards (records made in memory stay), unless records are kept.
template <class Fn>
void withEntry(EntryNav *nav, Fn fn)
{
  if (KeptEntries *kept = KeptEntries::current())
  {
    kept->load(nav);
    fn(nav, nav->entry());
    return;
  }
  loadEntryOrExit(nav);
  fn(nav, nav->entry());
  nav->releaseEntry();
}

//! Whether the loaded record of `nav` is freed once the pass is done with
//! it, and read by no later pass before: then a member made from it may
//! take over what it owns instead of copying it.
inline bool recordFreedAfterUse(const EntryNav *nav)
{
  return KeptEntries::current() == 0 && nav->freedOnRelease();
}

//! The section of the parent node, 0 at the root.
inline int parentSection(const EntryNav *nav) { return nav->parent() ? nav->parent()->section() : 0; }

#endif
