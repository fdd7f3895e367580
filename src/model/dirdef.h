// The source directories of the symbol model: one DirDef per directory on
// the paths of the input files, linked into a tree, with the dependencies
// between directories that their files' includes cause and the relations
// that the directory graphs draw.
#ifndef MODEL_DIRDEF_H
#define MODEL_DIRDEF_H

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "qcstring.h"
#include "qdict.h"
#include "qlist.h"
#include "qstrlist.h"
#include "base/sortdict.h"
#include "model/definition.h"

class DirDef;
class FileDef;
class FileList;
class OutputList;
class UsedDir;

//! Directories ordered by shortName() ignoring case; it does not own them.
class DirList : public QList<DirDef>
{
public:
  DirList() {}
  ~DirList() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

class DirListIterator : public QListIterator<DirDef>
{
public:
  DirListIterator(const DirList &l) : QListIterator<DirDef>(l) {}
};

class DirDef : public Definition
{
public:
  //! `path` ends with "/".
  DirDef(const char *path);

  // ---- overridden operations of Definition, in slot order -------------
  ~DirDef() override;
  DefType definitionType() const override { return TypeDir; }
  QCString displayName(bool = TRUE) const override { return m_dispName; }
  //! "dir_" and the MD5 digest of the disk name.
  QCString getOutputFileBase() const override;
  QCString anchor() const override { return QCString(); }
  bool isLinkableInProject() const override;
  bool isLinkable() const override;

  // ---- further operations -------------------------------------------------
  const QCString &shortName() const { return m_shortName; }
  void addSubDir(DirDef *subdir);
  FileList *getFiles() const { return m_fileList; }
  void addFile(FileDef *fd);
  const DirList &subDirs() const { return m_subdirs; }
  int level() const { return m_level; }
  DirDef *parent() const { return m_parent; }
  int dirCount() const { return m_dirCount; }
  const QDict<UsedDir> *usedDirs() const { return m_usedDirs; }
  //! Whether this directory is a proper ancestor of `dir`.
  bool isParentOf(DirDef *dir) const;
  bool depGraphIsTrivial() const;
  //! The directory page, with the directory's tag-file compound.
  void writeDocumentation(OutputList &ol);
  void writeSubDirList(OutputList &ol);
  void writeFileList(OutputList &ol);
  void writeDetailedDescription(OutputList &ol, const QCString &title);
  //! Creates the directories on the path of a file; the deepest one, or null.
  static DirDef *mergeDirectoryInTree(const QCString &path);
  void setDiskName(const QCString &name) { m_diskName = name; }
  const QCString &diskName() const { return m_diskName; }
  //! The name of the directory's man page: its displayed path, unique
  //! among the directories (set when the tree is built).
  const QCString &manPageName() const { return m_manPageName; }
  void setManPageName(const QCString &name) { m_manPageName = name; }
  void setLevel();
  //! The directory registered under `path`, or a new one registered there.
  static DirDef *createNewDir(const char *path);
  //! Whether `path` is a prefix (ignoring case) of an entry of `l`.
  static bool matchPath(const QCString &path, const QStrList &l);
  //! Records that this directory uses `dir` because `srcFd` includes `dstFd`.
  void addUsesDependency(DirDef *dir, FileDef *srcFd, FileDef *dstFd, bool inherited);
  //! The dependencies caused by the directory's own files.
  void computeDependencies();

  //! Scratch mark for tree walks of other subsystems.
  bool visited;

private:
  DirDef(const DirDef &) = delete;
  DirDef &operator=(const DirDef &) = delete;

  DirList m_subdirs; // not owned
  QCString m_dispName;
  QCString m_shortName;
  QCString m_diskName;
  QCString m_manPageName;
  FileList *m_fileList; // owned; the files are not
  int m_dirCount;
  int m_level;
  DirDef *m_parent;           // not owned
  QDict<UsedDir> *m_usedDirs; // owned, with its entries
  // The entries of m_usedDirs by directory: a look-up per include and
  // ancestor must not digest the directory's name each time.
  std::unordered_map<const DirDef *, UsedDir *> m_usedDirIndex;
};

//! Directories by path (with its trailing "/"), ordered by shortName()
//! ignoring case.
class DirSDict : public SDict<DirDef>
{
public:
  DirSDict(int size = 17) : SDict<DirDef>(size) {}
  ~DirSDict() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

//! One include behind a directory dependency.
class FilePair
{
public:
  FilePair(FileDef *src, FileDef *dst) : m_src(src), m_dst(dst) {}
  const FileDef *source() const { return m_src; }
  const FileDef *destination() const { return m_dst; }

private:
  FileDef *m_src; // the including file; not owned
  FileDef *m_dst; // the included file; not owned
};

//! File pairs by the two files' output file bases, ordered by source then
//! destination name ignoring case.
class FilePairDict : public SDict<FilePair>
{
public:
  FilePairDict(int size) : SDict<FilePair>(size) {}
  ~FilePairDict() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

//! One dependency of a directory on another.
class UsedDir
{
public:
  UsedDir(DirDef *dir, bool inherited);
  virtual ~UsedDir();
  void addFileDep(FileDef *srcFd, FileDef *dstFd);
  //! Adds the pair unless it is there already; whether it was added.
  bool addFileDepOnce(FileDef *srcFd, FileDef *dstFd);
  //! The pair under `name`, or null.
  FilePair *findFilePair(const char *name);
  //! The pairs in their order; the first read after new pairs sorts them,
  //! so it must not race another read.
  const FilePairDict &filePairs() const;
  const DirDef *dir() const { return m_dir; }
  bool inherited() const { return m_inherited; }

private:
  UsedDir(const UsedDir &) = delete;
  UsedDir &operator=(const UsedDir &) = delete;
  void mergePendingPairs() const;

  typedef std::pair<const FileDef *, const FileDef *> FileDefPair;
  struct FileDefPairHash
  {
    size_t operator()(const FileDefPair &p) const
    {
      return std::hash<const void *>()(p.first) * 31 + std::hash<const void *>()(p.second);
    }
  };

  DirDef *m_dir; // the directory depended upon; not owned
  // A dependency of a directory high in a large tree gathers the pairs of
  // everything below it: they wait in m_pending (owned) and join the sorted
  // dictionary in one sort when it is read, instead of a sorted insert each.
  mutable FilePairDict m_filePairs; // owns its pairs
  mutable std::vector<FilePair *> m_pending;
  std::unordered_set<FileDefPair, FileDefPairHash> m_pairSet;
  bool m_inherited;
};

//! A dependency drawn in a directory graph; its name is also its output
//! file base. Kept in Lumenta::dirRelations, which owns it.
class DirRelation
{
public:
  DirRelation(const QCString &name, DirDef *src, UsedDir *dst) : m_name(name), m_src(src), m_dst(dst) {}
  DirDef *source() const { return m_src; }
  UsedDir *destination() const { return m_dst; }
  QCString getOutputFileBase() const { return m_name; }
  //! The page listing the file pairs (HTML only).
  void writeDocumentation(OutputList &ol);

private:
  QCString m_name;
  DirDef *m_src;  // not owned
  UsedDir *m_dst; // not owned
};

//! Creates the directories of the input files, links files and directories
//! into a tree and removes the common path prefix from the disk names.
void buildDirectories();
//! Removes the prefix that all directory paths share from their disk names.
void computeCommonDirPrefix();
//! Levels, then the dependencies of every directory.
void computeDirDependencies();
//! The page of every directory, in registry order. The relation pages
//! come with the relations' own page writer.
void generateDirDocs(OutputList &ol);

#endif
