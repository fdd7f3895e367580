// Registration of definitions in the global symbol map
// (`Lumenta::symbolMap`) under their local names, and its disposal at the
// end of the run.
#ifndef SYMBOLMAP_H
#define SYMBOLMAP_H

class DefinitionIntf;

// Registers `d` under `key`. A key already holding one definition then
// holds a DefinitionList of both; a list is appended to. Returns false, and
// registers nothing, when `key` is empty or there is no map.
bool addToSymbolMap(const char *key, DefinitionIntf *d);

// Unregisters `d` from under `key`. A list left empty is dropped with its
// key; a list left with one definition stays a list. Does nothing when the
// key is empty, absent, or the map has already been destroyed.
void removeFromSymbolMap(const char *key, DefinitionIntf *d);

// Deletes every DefinitionList left in the symbol map and the map itself,
// and nulls the pointer, so that a definition deleted afterwards has nothing
// to unregister from. A second call does nothing.
void destroySymbolMap();

#endif
