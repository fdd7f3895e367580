// Settings derived from the checked configuration, the alias table and the
// sizing advice of the lookup cache.
#ifndef DRIVER_CONFIGADJUST_H
#define DRIVER_CONFIGADJUST_H

//! Output language, include path, extension mappings, macros expanded as
//! defined, aliases and the run-wide settings of the registries.
void adjustConfiguration();
//! Builds Lumenta::aliasDict from ALIASES (the last definition of a name
//! wins), expanded and escaped.
void readAliases();
//! Replaces every alias value by its expansion, in table order.
void expandAliases();
//! Turns each backslash-n of an alias value into a line-break command,
//! except where it begins \note, \name, \namespace or \nosubgrouping.
void escapeAliases();
//! The LOOKUP_CACHE_SIZE (0..9) a count of cache misses suggests.
int computeIdealCacheParam(unsigned v);
//! The cache statistics and, when a bigger cache would have helped, the
//! advice; at the end of the run.
void printLookupCacheReport();

#endif
