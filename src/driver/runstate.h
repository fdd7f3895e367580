// The driver's run-wide state, shared by its phases and building passes.
#ifndef DRIVER_RUNSTATE_H
#define DRIVER_RUNSTATE_H

#include <string>
#include <unordered_map>

#include "qcstring.h"
#include "qdict.h"
#include "qstrlist.h"
#include "driver/statistics.h"

class EntryNav;
class FileDef;
class FileStorage;

//! Timing records of the announced passes and output steps.
extern Statistics g_s;
//! Set as the very last step of the output; the exit handler then does nothing.
extern bool g_successfulRun;
//! Set by -m.
extern bool g_dumpSymbolMap;
//! The configuration file read, as named on the command line ("-" for standard input).
extern QCString g_configFileName;
//! Absolute paths of the input files in collection order: the parse order.
extern QStrList g_inputFiles;
//! The definition made for each input file when it was collected, by the
//! absolute path g_inputFiles holds: the parse never reads a name again to
//! find its file (a name may hold any byte a separator could be taken for).
extern std::unordered_map<std::string, FileDef *> g_inputFileDefs;
//! Real paths of linked directories already walked in the current collection
//! step (the link-loop guard).
extern QDict<void> g_pathsVisited;
//! Whether `type` is only a compound keyword ("class", "template struct", ...).
bool isCompoundKeyword(const QCString &type);
//! Class entries collected by the building passes.
extern QDict<EntryNav> g_classEntries;
//! Names of using declarations collected by the building passes.
extern QDict<FileDef> g_usingDeclarations;
//! The entry store while the parse tree lives in it.
extern FileStorage *g_storage;

//! Reads the record of `nav` from the entry store; a store that cannot be
//! read ends the run (status 1), since every later pass would see a
//! truncated parse tree.
void loadEntryOrExit(EntryNav *nav);
//! Closes the entry store; a failed close (a full disk) ends the run.
void closeEntryStoreOrExit(FileStorage *storage);
//! Removes a temporary store file by its absolute name; an empty name (a
//! store not named yet) removes nothing.
void removeStoreFile(const QCString &name);

#endif
