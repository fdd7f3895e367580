// The file index page ("files"): a two-column list of path, file and brief
// for the printed formats, and for HTML an inline tree of the directories
// with their files; the tree walk also feeds the help index.
#include "index/fileindex.h"

#include <string>
#include <unordered_map>

#include "config/options.h"
#include "config/message.h"
#include "base/escape.h"
#include "index/ftvhelp.h"
#include "index/index.h"
#include "doc/indexintf.h"
#include "index/indexpage.h"
#include "model/definition.h"
#include "model/dirdef.h"
#include "model/namespacedef.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "output/layout.h"
#include "output/outputlist.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "model/symutil.h"
#include "util/util.h"

namespace
{

// A directory nested deeper than this contains itself through its relations.
const int maxDirNestingLevel = 20;

// How a file shows in the index: `doc` linked to its page, `src` with a
// source listing.
struct FileVisibility
{
  bool doc;
  bool src;
  bool shown() const { return doc || src; }
};

FileVisibility visibility(FileDef *fd)
{
  FileVisibility v = {false, false};
  v.doc = fileVisibleInIndex(fd, v.src);
  return v;
}

// A file with only a source listing is shown unlinked.
void fileLink(FileDef *fd, FileVisibility v, QCString &ref, QCString &base)
{
  ref = v.doc ? fd->getReference() : QCString();
  base = v.doc ? fd->getOutputFileBase() : QCString();
}

void addFileToTree(FTVHelp *ftv, FileDef *fd, FileVisibility v)
{
  QCString ref, base;
  fileLink(fd, v, ref, base);
  ftv->addContentsItem(FALSE, fd->displayName(), ref, base, 0, FALSE, FALSE, fd);
}

// A documented file enters the help index with its members; one with only a
// source listing points to that listing.
void addFileToIndex(FileDef *fd, FileVisibility v)
{
  if (v.doc)
    addMembersToIndex(fd, LayoutDocManager::File, fd->displayName(), QCString(), TRUE);
  else if (v.src)
    Lumenta::indexList->addContentsItem(FALSE, convertToHtml(fd->name(), TRUE), 0, fd->getSourceFileBase(), 0, FALSE,
                                        TRUE, fd);
}

// Looks at most as deep below `dd` as the tree is ever written, which also
// keeps a directory that contains itself from recursing without end.
bool dirHasVisibleChildren(DirDef *dd, int level)
{
  if (level > maxDirNestingLevel) return FALSE;
  if (dd->hasDocumentation()) return TRUE;
  if (FileList *files = dd->getFiles())
  {
    FileListIterator fli(*files);
    for (FileDef *fd; (fd = fli.current()); ++fli)
      if (visibility(fd).shown()) return TRUE;
  }
  DirListIterator dli(dd->subDirs());
  for (DirDef *sub; (sub = dli.current()); ++dli)
    if (dirHasVisibleChildren(sub, level + 1)) return TRUE;
  return FALSE;
}

// The shown files of a directory: a nested list and tree leaves, then, as a
// second pass, their help-index entries.
void writeDirFiles(OutputList &ol, DirDef *dd, int level, FTVHelp *ftv, bool addToIndex)
{
  FileList *files = dd->getFiles();
  if (!files) return;
  int fileCount = 0;
  FileListIterator fli(*files);
  FileDef *fd;
  for (; (fd = fli.current()); ++fli)
    if (visibility(fd).shown()) fileCount++;
  if (fileCount == 0) return;

  startIndexHierarchy(ol, level + 1);
  for (fli.toFirst(); (fd = fli.current()); ++fli)
  {
    FileVisibility v = visibility(fd);
    if (!v.shown()) continue;
    QCString ref, base;
    fileLink(fd, v, ref, base);
    ol.startIndexListItem();
    ol.startIndexItem(ref, base);
    ol.parseText(fd->displayName());
    ol.endIndexItem(ref, base);
    ol.endIndexListItem();
    if (ftv) addFileToTree(ftv, fd, v);
  }
  endIndexHierarchy(ol, level + 1);

  if (!addToIndex) return;
  for (fli.toFirst(); (fd = fli.current()); ++fli) addFileToIndex(fd, visibility(fd));
}

// The printed list's row of one file.
void writeFileListRow(OutputList &ol, FileDef *fd, bool fullPathNames)
{
  bool doc = fd->isLinkableInProject();
  bool src = fd->generateSourceFile();
  if (fd->isDocumentationFile() || !(doc || src) || fd->isReference()) return;
  ol.startIndexKey();
  ol.docify(fullPathNames ? stripFromPath(fd->getPath()) : QCString());
  if (doc)
  {
    ol.writeObjectLink(0, fd->getOutputFileBase(), 0, fd->name());
  }
  else
  {
    ol.startBold();
    ol.docify(fd->name());
    ol.endBold();
  }
  if (src) fd->writeCodeLinkMark(ol);
  ol.endIndexKey();
  writeIndexBrief(ol, fd);
}

void writePrintedFileList(OutputList &ol)
{
  bool fullPathNames = options().FULL_PATH_NAMES;
  ol.startIndexList();
  for (const FileIndexGroup &group : fileIndexGroups())
    for (FileDef *fd : group.files) writeFileListRow(ol, fd, fullPathNames);
  ol.endIndexList();
}

} // namespace

bool dirHasVisibleChildren(DirDef *dd) { return dirHasVisibleChildren(dd, 0); }

void writeDirTreeNode(OutputList &ol, DirDef *dd, int level, FTVHelp *ftv, bool addToIndex)
{
  if (level > maxDirNestingLevel)
  {
    warn(dd->getDefFileName(), dd->getDefLine(),
         "maximum nesting level exceeded for directory %s: check for possible recursive directory relation!\n",
         dd->name().data());
    return;
  }
  if (!dirHasVisibleChildren(dd)) return;
  bool hasFiles = dd->getFiles() && !dd->getFiles()->isEmpty();
  bool isDir = dd->subDirs().count() > 0 || hasFiles;
  if (addToIndex)
  {
    // The tree nests each folder in its parent: it is named as the
    // breadcrumb names it, never by a path from outside the project.
    Lumenta::indexList->addContentsItem(isDir, dd->displayName(), dd->getReference(), dd->getOutputFileBase(), 0, TRUE,
                                        TRUE, 0);
    Lumenta::indexList->incContentsDepth();
  }
  if (ftv)
  {
    ftv->addContentsItem(isDir, dd->shortName(), dd->getReference(), dd->getOutputFileBase(), 0, FALSE, TRUE, dd);
    ftv->incContentsDepth();
  }
  ol.startIndexListItem();
  ol.startIndexItem(dd->getReference(), dd->getOutputFileBase());
  ol.parseText(dd->shortName());
  ol.endIndexItem(dd->getReference(), dd->getOutputFileBase());
  if (dd->isReference())
  {
    ol.startTypewriter();
    ol.docify(" [external]");
    ol.endTypewriter();
  }
  if (dd->subDirs().count() > 0)
  {
    startIndexHierarchy(ol, level + 1);
    DirListIterator dli(dd->subDirs());
    for (DirDef *sub; (sub = dli.current()); ++dli) writeDirTreeNode(ol, sub, level + 1, ftv, addToIndex);
    endIndexHierarchy(ol, level + 1);
  }
  writeDirFiles(ol, dd, level, ftv, addToIndex);
  ol.endIndexListItem();
  if (addToIndex) Lumenta::indexList->decContentsDepth();
  if (ftv) ftv->decContentsDepth();
}

void writeDirHierarchy(OutputList &ol, FTVHelp *ftv, bool addToIndex)
{
  // The HTML page shows the inline tree instead of the lists.
  if (ftv)
  {
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Html);
  }
  startIndexHierarchy(ol, 0);
  bool fullPathNames = options().FULL_PATH_NAMES;
  if (fullPathNames && Lumenta::directories)
  {
    SDict<DirDef>::Iterator dli(*Lumenta::directories);
    for (DirDef *dd; (dd = dli.current()); ++dli)
      if (dd->getOuterScope() == (Definition *)Lumenta::globalScope) writeDirTreeNode(ol, dd, 0, ftv, addToIndex);
  }
  if (ftv && Lumenta::inputNameList)
  {
    FileNameListIterator fnli(*Lumenta::inputNameList);
    for (FileName *fn; (fn = fnli.current()); ++fnli)
    {
      FileNameIterator fni(*fn);
      for (FileDef *fd; (fd = fni.current()); ++fni)
      {
        if (fullPathNames && fd->getDirDef()) continue;
        FileVisibility v = visibility(fd);
        if (v.shown()) addFileToTree(ftv, fd, v);
        if (addToIndex) addFileToIndex(fd, v);
      }
    }
  }
  endIndexHierarchy(ol, 0);
  if (ftv) ol.popGeneratorState();
}

std::vector<FileIndexGroup> fileIndexGroups()
{
  std::vector<FileIndexGroup> groups;
  if (!Lumenta::inputNameList) return groups;
  bool fullPathNames = options().FULL_PATH_NAMES;
  // Paths are told apart with case, though they sort without it.
  std::unordered_map<std::string, size_t> groupOfPath;
  FileNameListIterator fnli(*Lumenta::inputNameList);
  for (FileName *fn; (fn = fnli.current()); ++fnli)
  {
    if (!fullPathNames) groups.push_back({QCString(), {}});
    FileNameIterator fni(*fn);
    for (FileDef *fd; (fd = fni.current()); ++fni)
    {
      if (!fullPathNames)
      {
        groups.back().files.push_back(fd);
        continue;
      }
      QCString path = fd->getPath().isEmpty() ? QCString("[external]") : fd->getPath();
      auto found = groupOfPath.emplace(std::string(path.data(), path.length()), groups.size());
      if (found.second) groups.push_back({path, {}});
      groups[found.first->second].files.push_back(fd);
    }
  }
  if (!fullPathNames) return groups;
  for (FileIndexGroup &group : groups) sortAsInserted(group.files, [](FileDef *fd) { return fd->name(); });
  sortAsInserted(groups, [](const FileIndexGroup &group) { return group.path; });
  return groups;
}

void writeFileIndex(OutputList &ol)
{
  if (documentedHtmlFiles == 0) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  // Only source listings: there is nothing to print.
  if (documentedFiles == 0) ol.disableAllBut(OutputGenerator::Html);
  LayoutNavEntry *lne = listEntry(LayoutNavEntry::FileList, LayoutNavEntry::Files);
  QCString title = entryTitle(lne, theTranslator->trFileList());
  bool addToIndex = entryVisible(lne);
  startIndexPage(ol, "files", title, HLI_Files);
  writeIntroText(ol, entryIntro(lne, theTranslator->trFileListDescription(options().EXTRACT_ALL)));

  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  Lumenta::indexList->disable();
  writePrintedFileList(ol);
  Lumenta::indexList->enable();
  ol.popGeneratorState();

  writeListTree(ol, title, "files", addToIndex,
                [&ol, addToIndex](FTVHelp *ftv) { writeDirHierarchy(ol, ftv, addToIndex); });
  endFile(ol);
  ol.popGeneratorState();
}
