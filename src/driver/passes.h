// The building passes that turn the parse tree into the symbol model, as a
// table of announced steps run in a fixed order.
#ifndef DRIVER_PASSES_H
#define DRIVER_PASSES_H

#include "config/options.h"

class EntryNav;

class KeptEntries;
class LookupNameMemory;

//! What the passes share: the navigation tree, until it is freed half way,
//! and the class records the class relation passes read in turn.
struct PassState
{
  EntryNav *rootNav;
  KeptEntries *classEntries;
  // The lookup forms of the names the class passes ask, kept from the
  // inheritance relations to the class relations.
  LookupNameMemory *classPassNames;
};

//! One row of the pass table. A row without text runs silently; an untimed
//! row prints its text but keeps no record; a row without a function
//! belongs to a pass not built yet and is announced all the same.
struct BuildStep
{
  const char *text;
  void (*run)(PassState &state);
  bool Options::*condition; //!< a boolean option, or null
  bool timed;
};

//! The rows in order, ended by a row with neither text nor function.
extern const BuildStep g_buildSteps[];

//! Runs the building passes; deletes the navigation tree (and `rootNav`)
//! and the entry store after the passes that read them.
void runBuildingPasses(EntryNav *rootNav);

#endif
