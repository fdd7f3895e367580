/*
 * Starts macro records, copies them in part and tells which count as documented.
 */
#include "model/define.h"

#include "config/options.h"

Define::Define()
    : fileDef(0), lineNr(1), columnNr(1), nargs(-1), undef(FALSE), varArgs(FALSE), isPredefined(FALSE),
      nonRecursive(FALSE), pinned(FALSE)
{
}

// The copy starts unpinned even when `d` is pinned.
Define::Define(const Define &d)
    : name(d.name), definition(d.definition), fileName(d.fileName), fileDef(0), lineNr(d.lineNr), columnNr(d.columnNr),
      nargs(d.nargs), undef(d.undef), varArgs(d.varArgs), isPredefined(d.isPredefined), nonRecursive(d.nonRecursive),
      pinned(FALSE)
{
}

// An empty definition gives false even under EXTRACT_ALL; `brief` is not consulted.
bool Define::hasDocumentation() { return !definition.isEmpty() && (!doc.isEmpty() || options().EXTRACT_ALL); }
