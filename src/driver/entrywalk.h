// Walking the navigation tree of the parse result, as every building pass
// does: a node before its children, the children in order.
#ifndef DRIVER_ENTRYWALK_H
#define DRIVER_ENTRYWALK_H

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

//! Runs `fn(nav, entry)` with the full record of `nav` loaded, and frees the
//! record afterwards (records made in memory stay).
template <class Fn>
void withEntry(EntryNav *nav, Fn fn)
{
  loadEntryOrExit(nav);
  fn(nav, nav->entry());
  nav->releaseEntry();
}

//! The section of the parent node, 0 at the root.
inline int parentSection(const EntryNav *nav) { return nav->parent() ? nav->parent()->section() : 0; }

#endif
