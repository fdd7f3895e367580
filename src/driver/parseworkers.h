// Scanning the C-family, Fortran, Python and Tcl input files in several
// worker processes.
#ifndef DRIVER_PARSEWORKERS_H
#define DRIVER_PARSEWORKERS_H

#include <stddef.h>

#include <string>

class Entry;
class EntryNav;

//! Parses every input file as parseFiles does in one process, with the
//! comment conversion and scan of the C-family, Fortran, Python and Tcl
//! files done in worker processes (pageWorkerCount() of them): the output
//! and the messages are those of one process. The parent reads or
//! preprocesses the files in input order (the preprocessor's state carries
//! from file to file) and hands each to the workers as soon as it is done;
//! a worker scans it and logs its entries, its messages and what it adds to
//! the registries the run shares. Between preprocessing one file and the
//! next, the parent adds the files whose records are there, in input order,
//! renumbering the anonymous scopes, Fortran enumerations, formulas and
//! cross-reference items the worker could not number; it scans itself a
//! file whose changes it cannot replay, and parses every file of another
//! front end in its turn.
//! False, having done nothing, when one process is as good (one worker,
//! too few files, debug output that would interleave).
//! A worker that dies or cannot log ends the run with a message.
bool parseFilesInWorkers(Entry *root, EntryNav *rootNav);

//! Whether one more worker would end the scans sooner by more than a
//! scan's time (what its fork and start cost the parent, about): `waiting`
//! files are ready and untaken, `toPreprocess` are still to come, `workers`
//! scan them at `scanSeconds` a file, and the parent preprocesses at
//! `preprocessSeconds` a file. The scans end no sooner than the last file
//! is preprocessed and scanned. With no pace known yet (a zero
//! `scanSeconds`) it would.
bool anotherScanWorkerPays(size_t waiting, size_t toPreprocess, size_t workers, double scanSeconds,
                           double preprocessSeconds);

//! Renumbers, in `text`, what a worker numbered from its bases, each the
//! mark k_provisionalMark and ten digits, to the numbers one process gives:
//! an anonymous scope `k_anonymousBase` + i (i < `anonUsed`) becomes
//! `anonStart` + i, a Fortran enumeration `k_fortranEnumBase` + i
//! (i < `enumUsed`) `enumStart` + i, the namespace number `k_namespaceBase` becomes
//! `namespaceNumber`, a formula `k_formulaBase` + i (i < `formulaCount`) the
//! id `formulaIds[i]`, and a cross-reference item `k_xrefBase` + i the id
//! `xrefIds[i]` (`k_xrefAnchorBase` + i, in an item's anchor, that id in six
//! digits). Text without the mark is the user's and stays. False, leaving
//! `out` alone, when nothing changes.
struct ScanRenumbering
{
  int anonStart = 0;
  int anonUsed = 0;
  int enumStart = 0;
  int enumUsed = 0;
  int namespaceNumber = 0;
  bool namespaceUsed = false;
  const int *formulaIds = nullptr;
  size_t formulaCount = 0;
  const int *xrefIds = nullptr;
  size_t xrefCount = 0;
  const int *memberGroupIds = nullptr;
  size_t memberGroupCount = 0;
};
bool renumberScanText(const ScanRenumbering &r, const char *text, size_t len, std::string &out);

#endif
