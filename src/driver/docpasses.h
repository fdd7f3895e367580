// Building passes that keep derived information consistent after the
// model changed (cached lookups, section files) and that attach
// documentation to defines and directories.
#ifndef DRIVER_DOCPASSES_H
#define DRIVER_DOCPASSES_H

class EntryNav;

//! Drops cached lookups that resolved to a class and cached typedef values
//! that are templates.
void flushCachedTemplateRelations();
//! Drops cached failed lookups and the cached canonical argument types.
void flushUnresolvedRelations();
//! Lets every documented thing tell its sections which file they end up in.
void findSectionsInDocumentation();
//! Gives documented macros their documentation (and files tag-file macros).
void findDefineDocumentation(EntryNav *rootNav);
//! Gives the directories named by dir commands their documentation.
void findDirDocumentation(EntryNav *rootNav);

#endif
