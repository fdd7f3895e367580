// Input collection: the include, example, image, dot, msc and input files
// of a run, found from the configured paths, patterns and exclusions.
#ifndef DRIVER_INPUTFILES_H
#define DRIVER_INPUTFILES_H

#include <vector>

#include "qcstring.h"
#include "qdict.h"
#include "qstrlist.h"

class FileName;
class FileNameDict;
class FileNameList;
class QFileInfo;

//! Runs the seven collection steps, each announced and timed.
void searchInputFiles();
//! True when a source that INPUT names exists and can be read; when none
//! does (a run from the wrong folder, say) there is nothing to document.
bool anyInputSourceExists();

//! Collects the file or directory `s` into whichever of `fnList`, `fnDict`,
//! `resultList` and `resultDict` are given. `exclDict` holds absolute paths
//! to skip, `patList` the patterns a file found in a directory must match,
//! `exclPatList` the patterns that exclude a file or directory found in a
//! directory, `killDict` the absolute paths already collected. Any pointer
//! may be null.
void readFileOrDirectory(const char *s, FileNameList *fnList, FileNameDict *fnDict, QDict<void> *exclDict,
                         const QStrList *patList, const QStrList *exclPatList, QStrList *resultList,
                         QDict<void> *resultDict, bool recursive, bool errorIfNotExist = TRUE,
                         QDict<void> *killDict = 0);
//! The same for the directory `fi`.
void readDir(QFileInfo *fi, FileNameList *fnList, FileNameDict *fnDict, QDict<void> *exclDict, const QStrList *patList,
             const QStrList *exclPatList, QStrList *resultList, QDict<void> *resultDict, bool errorIfNotExist,
             bool recursive, QDict<void> *killDict);
//! Puts `added` into the sorted `list` in the order that inserting each in
//! turn with `inSort` would give, in n log n.
void insertInSortedOrder(FileNameList *list, const std::vector<FileName *> &added);
//! `path` with every symbolic link in it replaced by its target, cleaned;
//! empty when the links form a loop.
QCString resolveSymlink(QCString path);

#endif
