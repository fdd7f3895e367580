// The global symbol map (`Lumenta::symbolMap`): definitions by local name,
// registered by Definition::addToMap and unregistered by
// Definition::removeFromMap, both defined here; and the EXCLUDE_SYMBOLS
// test. A key held by one definition maps to it directly, a key shared by
// several to a DefinitionList of them in registration order; a list left
// with one definition stays a list, an empty one goes with its key.
#ifndef SYMBOLMAP_H
#define SYMBOLMAP_H

#include <vector>

#include "qcstring.h"

class Definition;
class DefinitionIntf;

//! The key a name is registered under: the text after the last "::" that
//! stands before the first "<" (the whole name with OPTIMIZE_OUTPUT_VHDL).
QCString symbolMapKey(const char *name);

//! Java generic types keep their parameter list in their name and key
//! ("acme::Box< T >", "Box< T >"); a use by the plain name finds them
//! through the names and keys filed here under the plain forms ("acme::Box",
//! "Box"), in filing order. Forgotten with the symbol map.
void addPlainGenericName(const QCString &fullName, const QCString &key);
const std::vector<QCString> *plainGenericKeys(const QCString &plainKey);
const std::vector<QCString> *plainGenericNames(const QCString &plainFullName);
//! Whether any type was filed so: without Java generic types the lookups by
//! plain name have nothing to find and are skipped.
bool anyPlainGenericNames();
//! `name` without any of its parameter lists ("Map::Entry" for
//! "Map< K, V >::Entry< K, V >").
QCString plainGenericForm(const QCString &name);

//! Whether a typedef is filed under `key`: a path through a scope named
//! `key` reads no typedef then.
bool symbolKeyNamesTypedef(const char *key);

//! Counts the changes to what a path of scope names reaches by nesting
//! alone: a compound nested in a scope, a using directive or declaration, a
//! namespace made inline or not, a class, namespace or file deleted. What a
//! path walked so reaches holds while the count stays.
void noteScopeNestingChange();
unsigned long scopeNestingGeneration();

//! What the symbol map files under `name` + "-p" (an Objective-C protocol),
//! or null; asks the map only when some protocol is filed.
DefinitionIntf *findProtocolSymbol(const QCString &name);

//! Deletes every DefinitionList left in the symbol map, the map itself and
//! the clang identifier map, and nulls both pointers, so that a definition
//! deleted afterwards has nothing to unregister from. A second call does
//! nothing.
void destroySymbolMap();

//! Whether `name` matches an entry of EXCLUDE_SYMBOLS (read and compiled
//! once).
bool matchExcludedSymbols(const char *name);

#endif
