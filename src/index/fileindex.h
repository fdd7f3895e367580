// The file index: the printed list of the input files grouped by path, and
// the HTML tree of the directories with their files.
#ifndef INDEX_FILEINDEX_H
#define INDEX_FILEINDEX_H

#include <vector>

#include "qcstring.h"

class DirDef;
class FileDef;
class FTVHelp;
class OutputList;

//! Whether the directory, one of its files or one of its sub-directories is
//! shown in the file index.
bool dirHasVisibleChildren(DirDef *dd);
//! One directory with its sub-directories and files: a nested list on `ol`,
//! entries of `ftv` when given, and help-index entries when `addToIndex`.
void writeDirTreeNode(OutputList &ol, DirDef *dd, int level, FTVHelp *ftv, bool addToIndex);
//! The top-level directories and, into `ftv` only, the files outside any
//! directory (all files, flat, without FULL_PATH_NAMES).
void writeDirHierarchy(OutputList &ol, FTVHelp *ftv, bool addToIndex);

//! The files of one path, in the order the printed file list shows them.
struct FileIndexGroup
{
  QCString path;
  std::vector<FileDef *> files;
};

//! The groups of the printed file list: with FULL_PATH_NAMES the files by
//! path ("[external]" for none), paths and the files of a path each in the
//! order of a sorted insertion ignoring case; without it the file-name sets
//! of the input as they are.
std::vector<FileIndexGroup> fileIndexGroups();

#endif
