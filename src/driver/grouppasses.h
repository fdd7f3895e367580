// The building passes for groups, file documentation and related pages,
// and the main page's record in the tag file.
#ifndef DRIVER_GROUPPASSES_H
#define DRIVER_GROUPPASSES_H

class EntryNav;
class PageDef;
struct PassState;

//! Makes and documents the groups: input blocks before tag-file blocks,
//! defining blocks before adding ones.
void buildGroupList(EntryNav *rootNav);
//! Makes groups subgroups of the groups they name.
void organizeSubGroups(EntryNav *rootNav);
void warnUnknownGroups(EntryNav *rootNav);
//! Attaches file documentation blocks to their input files.
void buildFileList(EntryNav *rootNav);
//! Places each group in the class or namespace it was written in.
void findGroupScope(EntryNav *rootNav);
//! Makes or extends the page of the loaded page entry of `rootNav`.
void addRelatedPage(EntryNav *rootNav);
//! Places `pd` in the scope of the node's parent, when there is one.
void addPageToContext(PageDef *pd, EntryNav *rootNav);
//! The rows of the pass table.
void groupListStep(PassState &state);
void fileListStep(PassState &state);
void groupScopeStep(PassState &state);

//! The main page's compound in the tag file being written.
void writeMainPageTagFileData();

#endif
