// An input file of the symbol model (a source or header file, a
// documentation-only file, or a file known from a tag file) with its
// contents, its include and using relations and its source-line map; and
// the file-name registries: the sets of same-named files, their sorted list
// and their dictionary by name.
#ifndef MODEL_FILEDEF_H
#define MODEL_FILEDEF_H

#include <unordered_map>
#include <unordered_set>

#include "qcstring.h"
#include "qdict.h"
#include "qintdict.h"
#include "qlist.h"
#include "qstrlist.h"
#include "base/sortdict.h"
#include "model/definition.h"
#include "model/types.h"

class ClassDef;
class ClassSDict;
class DirDef;
class MemberDef;
class MemberGroupSDict;
class MemberList;
class NamespaceDef;
class NamespaceSDict;
class OutputList;
class PackageDef;

//! One include relation of a file: the file it includes, or the file that
//! includes it.
struct IncludeInfo
{
  FileDef *fileDef = 0;  //!< the other file when it is an input file; not owned
  QCString includeName;  //!< the name as written in the statement
  bool local = FALSE;    //!< written in quotes rather than angle brackets
  bool imported = FALSE; //!< an import statement rather than an include
  bool indirect = FALSE; //!< recorded but not listed on the file page
};

class FileDef : public Definition
{
public:
  //! `p` is the directory (the input collection passes it absolute and
  //! ending in "/"), `n` the file name, `ref` the tag file of an external
  //! file and `dn` the disk name (the file name when null or empty).
  FileDef(const char *p, const char *n, const char *ref = 0, const char *dn = 0);

  // ---- overridden operations of Definition, in slot order -------------
  ~FileDef() override;
  DefType definitionType() const override { return TypeFile; }
  QCString displayName(bool = TRUE) const override { return name(); }
  QCString getOutputFileBase() const override;
  QCString anchor() const override { return QCString(); }
  QCString getSourceFileBase() const override;
  bool isLinkableInProject() const override;
  bool isLinkable() const override;

  // ---- names --------------------------------------------------------------
  //! The plain file name with FULL_PATH_NAMES, else the (possibly
  //! disambiguated) definition name.
  const QCString &name() const;
  const QCString &fileName() const { return m_fileName; }
  const QCString &docName() const { return m_docname; }
  const QCString &getPath() const { return m_path; }
  const QCString &absFilePath() const { return m_filePath; }
  const QCString &getFileBase() const { return m_diskName; }
  //! Set by the disk-name pass; output file names follow it.
  void setDiskName(const QCString &name) { m_diskName = name; }
  const QCString &getVersion() const { return m_fileVersion; }
  bool isSource() const { return m_isSource; }
  //! The link target of include lists: the same as getSourceFileBase().
  QCString includeName() const;
  bool isDocumentationFile() const;
  bool generateSourceFile() const;

  // ---- relations and contents, as they stand (null when never made) --------
  QList<IncludeInfo> *includeFileList() const { return m_includeList; }
  QList<IncludeInfo> *includedByFileList() const { return m_includedByList; }
  NamespaceSDict *getUsedNamespaces() const { return m_usingDirList; }
  SDict<Definition> *getUsedClasses() const { return m_usingDeclList; }
  QList<MemberList> &getMemberLists() { return m_memberLists; }
  const QList<MemberList> &getMemberLists() const { return m_memberLists; }
  MemberGroupSDict *getMemberGroupSDict() const { return m_memberGroupSDict; }
  NamespaceSDict *getNamespaceSDict() const { return m_namespaceSDict; }
  ClassSDict *getClassSDict() const { return m_classSDict; }
  DirDef *getDirDef() const { return m_dir; }
  void setDirDef(DirDef *dir) { m_dir = dir; }
  PackageDef *packageDef() const { return m_package; }
  void setPackageDef(PackageDef *pkg) { m_package = pkg; }

  //! Fills the version through FILE_VERSION_FILTER; run by the constructor.
  void acquireFileVersion();

  // ---- contents and the source-line map ----------------------------------------
  void insertMember(MemberDef *md);
  void insertClass(ClassDef *cd);
  void insertNamespace(NamespaceDef *nd);
  MemberList *createMemberList(MemberListType lt);
  void addMemberToList(MemberListType lt, MemberDef *md);
  MemberList *getMemberList(MemberListType lt) const;
  void addMembersToMemberGroup();
  void distributeMemberGroupDocumentation();
  void findSectionsInDocumentation();
  void addListReferences();
  void sortMemberLists();
  void computeAnchors();
  //! Records that the body of `d` (and of the member `md`, may be null)
  //! starts at `line`.
  void addSourceRef(int line, Definition *d, MemberDef *md);
  Definition *getSourceDefinition(int lineNr) const;
  MemberDef *getSourceMember(int lineNr) const;

  // ---- include and using relations ------------------------------------------
  void addIncludeDependency(FileDef *fd, const char *incName, bool local, bool imported, bool indirect);
  void addIncludedByDependency(FileDef *fd, const char *incName, bool local, bool imported);
  bool isIncluded(const QCString &name) const;
  //! Appends the absolute paths of every file reachable through includes.
  void getAllIncludeFilesRecursively(QStrList &incFiles) const;
  void addUsingDirective(NamespaceDef *nd);
  void addUsingDeclaration(Definition *d);
  void addIncludedUsingDirectives();
  void combineUsingRelations();

  // ---- pages (defined by the page writers in src/pages/) ---------------------
  //! The documentation page, with the file's tag-file compound.
  void writeDocumentation(OutputList &ol);
  //! One page per documentation list (SEPARATE_MEMBER_PAGES).
  void writeMemberPages(OutputList &ol);
  void writeSummaryLinks(OutputList &ol) override;
  void writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const override;
  //! The source listing page; the arguments follow the driver's calling
  //! convention and change nothing.
  void writeSource(OutputList &ol, bool sameTu, QStrList &filesInSameTu);
  //! The " [code]" link to the source listing that file lists put after a
  //! file's name (HTML only).
  void writeCodeLinkMark(OutputList &ol) const;
  //! Runs the listing into a sink that keeps nothing, for the references
  //! the highlighter records.
  void parseSource(bool sameTu, QStrList &filesInSameTu);
  void startParsing() {}
  void finishParsing() {}

  // Sections of the page, one per layout entry.
  void writeBriefDescription(OutputList &ol);
  void writeDetailedDescription(OutputList &ol, const QCString &title);
  void writeIncludeFiles(OutputList &ol);
  void writeIncludeGraph(OutputList &ol);
  void writeIncludedByGraph(OutputList &ol);
  void writeSourceLink(OutputList &ol);
  //! The member groups that are not shown inside a declaration list.
  void writeMemberGroups(OutputList &ol);
  void writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title);
  void writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title);
  void startMemberDocumentation(OutputList &ol);
  void endMemberDocumentation(OutputList &ol);

  //! Walk mark of the building passes.
  bool visited;

private:
  FileDef(const FileDef &) = delete;
  FileDef &operator=(const FileDef &) = delete;

  QDict<IncludeInfo> *m_includeDict;    // shares its records with m_includeList
  QList<IncludeInfo> *m_includeList;    // owns its records
  QDict<IncludeInfo> *m_includedByDict; // shares its records with m_includedByList
  QList<IncludeInfo> *m_includedByList; // owns its records
  NamespaceSDict *m_usingDirList;       // owned; the namespaces are not
  SDict<Definition> *m_usingDeclList;   // owned; the definitions are not
  QCString m_path;
  QCString m_filePath;
  QCString m_diskName;
  // getOutputFileBase while the model is frozen, and its generation (0:
  // none kept): every link to the file or one of its members asks for it.
  mutable QCString m_outputFileBase;
  mutable int m_outputFileBaseGeneration = 0;
  QCString m_fileName;
  QCString m_docname;
  // What starts on a line of the body: the definition and member recorded
  // last for it (the member may stay from an earlier record). One entry a
  // line, looked up for every line of a listing.
  struct SourceRef
  {
    Definition *def;
    MemberDef *md;
  };
  std::unordered_map<int, SourceRef> m_sourceRefs; // the definitions are not owned
  bool m_isSource;
  QCString m_fileVersion;
  PackageDef *m_package;                // not owned
  DirDef *m_dir;                        // not owned
  QList<MemberList> m_memberLists;      // owns its lists
  MemberGroupSDict *m_memberGroupSDict; // owned, with its groups
  NamespaceSDict *m_namespaceSDict;     // owned; the namespaces are not
  ClassSDict *m_classSDict;             // owned; the classes are not
  bool m_subGrouping;
  // The members of the all-members list, so a member inserted again is
  // found without walking the list.
  std::unordered_set<const MemberDef *> m_allMembersSet;
};

//! A list of files, ordered by name() ignoring case; it does not own them.
class FileList : public QList<FileDef>
{
public:
  FileList() {}
  ~FileList() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

class FileListIterator : public QListIterator<FileDef>
{
public:
  FileListIterator(const FileList &list) : QListIterator<FileDef>(list) {}
};

//! The input files that share one file name; it owns them.
class FileName : public FileList
{
public:
  //! `fn` is the full path of the first file found, `n` the shared name.
  FileName(const char *fn, const char *n);
  ~FileName() override;
  const QCString &fileName() const { return name; }
  const QCString &fullName() const { return fName; }
  //! Gives every input file of the set a disk name unique within it.
  void generateDiskNames();

private:
  QCString name;
  QCString fName;
};

class FileNameIterator : public QListIterator<FileDef>
{
public:
  FileNameIterator(const FileName &fname) : QListIterator<FileDef>(fname) {}
};

//! File-name sets, ordered by full path (FULL_PATH_NAMES) or name, ignoring
//! case.
class FileNameList : public QList<FileName>
{
public:
  FileNameList() {}
  ~FileNameList() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
  void generateDiskNames();
};

class FileNameListIterator : public QListIterator<FileName>
{
public:
  FileNameListIterator(const FileNameList &fnlist) : QListIterator<FileName>(fnlist) {}
};

//! File-name sets by name; keys compare with case exactly when
//! CASE_SENSE_NAMES is set. Constructing one also connects the file lookup
//! of the utilities and the warnings' "$version" to the registries.
class FileNameDict : public QDict<FileName>
{
public:
  FileNameDict(uint size);
  ~FileNameDict() override {}
};

class FileNameDictIterator : public QDictIterator<FileName>
{
public:
  FileNameDictIterator(const FileNameDict &d) : QDictIterator<FileName>(d) {}
};

//! CASE_SENSE_NAMES, read on the first call and kept for the run.
bool getCaseSenseNames();

//! With USE_HTAGS the source pages are htags' own: the graph layer's bridge
//! tells whether it is in use and the page of a source path.
void setFileDefHtagsHooks(bool (*useHtags)(), QCString (*path2URL)(const QCString &path));

#endif
