// A group (a module of the documentation): the files, classes, namespaces,
// directories, pages, sub-groups and members that the grouping commands
// assign to it; and the rules that decide, by priority, which group a
// member ends up in.
#ifndef MODEL_GROUPDEF_H
#define MODEL_GROUPDEF_H

#include "qcstring.h"
#include "qlist.h"
#include "base/sortdict.h"
#include "model/definition.h"
#include "model/types.h"

class ClassDef;
class ClassSDict;
class DirDef;
class DirList;
class Entry;
class FileDef;
class FileList;
class MemberDef;
class MemberGroupSDict;
class MemberList;
class MemberNameInfoSDict;
class NamespaceDef;
class NamespaceSDict;
class OutputList;
class PageDef;
class PageSDict;

class GroupDef : public Definition
{
public:
  //! `t` is the title (may be null or empty), `refFileName` the output
  //! file name a tag file gives for an external group (null otherwise).
  GroupDef(const char *df, int dl, const char *na, const char *t, const char *refFileName = 0);

  // ---- overridden operations of Definition, in slot order -------------
  ~GroupDef() override;
  DefType definitionType() const override { return TypeGroup; }
  QCString displayName(bool = TRUE) const override { return titleSet ? title : name(); }
  QCString getOutputFileBase() const override;
  QCString anchor() const override { return QCString(); }
  bool isLinkableInProject() const override;
  bool isLinkable() const override;

  // ---- title --------------------------------------------------------------
  void setGroupTitle(const char *t);
  QCString groupTitle() const { return title; }
  bool hasGroupTitle() const { return titleSet; }

  // ---- contents -------------------------------------------------------------
  void addFile(const FileDef *def);
  bool addClass(const ClassDef *def);
  bool addNamespace(const NamespaceDef *def);
  void addGroup(const GroupDef *def);
  void addPage(PageDef *def);
  void addDir(const DirDef *dd);
  //! True when the member now belongs to the group.
  bool insertMember(MemberDef *md, bool docOnly = FALSE);
  void removeMember(MemberDef *md);
  bool containsGroup(const GroupDef *def);
  bool isASubGroup() const;
  //! Files, classes, namespaces, sub-groups, members, pages and examples.
  int countMembers() const;

  // ---- hooks of the building passes -------------------------------------------
  void computeAnchors();
  void addMembersToMemberGroup();
  void distributeMemberGroupDocumentation();
  void findSectionsInDocumentation();
  void addListReferences();
  void sortMemberLists();
  void sortSubGroups();

  // ---- member lists -------------------------------------------------------------
  //! The list of type `lt`, created when missing.
  MemberList *createMemberList(MemberListType lt);
  void addMemberToList(MemberListType lt, MemberDef *md);
  MemberList *getMemberList(MemberListType lt) const;
  void removeMemberFromList(MemberListType lt, MemberDef *md);

  // ---- readers --------------------------------------------------------------------
  QList<MemberList> &getMemberLists() { return m_memberLists; }
  const QList<MemberList> &getMemberLists() const { return m_memberLists; }
  MemberGroupSDict *getMemberGroupSDict() const { return memberGroupSDict; }
  FileList *getFiles() const { return fileList; }
  ClassSDict *getClasses() const { return classSDict; }
  NamespaceSDict *getNamespaces() const { return namespaceSDict; }
  GroupList *getSubGroups() const { return groupList; }
  PageSDict *getPages() const { return pageDict; }
  DirList *getDirs() const { return dirList; }
  PageSDict *getExamples() const { return exampleDict; }
  MemberList *getAllMemberList() const { return allMemberList; }
  MemberNameInfoSDict *getAllMemberNameInfoSDict() const { return allMemberNameInfoSDict; }

  void setGroupScope(Definition *d) { groupScope = d; }
  Definition *getGroupScope() const { return groupScope; }

  //! Takes the language of `d` while the group's own is unknown.
  void updateLanguage(const Definition *d);

  // ---- pages -----------------------------------------------------------------
  //! The group page, with the group's tag-file compound.
  void writeDocumentation(OutputList &ol);
  //! One page per documentation list (SEPARATE_MEMBER_PAGES).
  void writeMemberPages(OutputList &ol);
  void writeSummaryLinks(OutputList &ol) override;
  void writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const override;
  //! Whether some sub-group is visible: the nested-groups section and
  //! its summary link both follow it.
  bool hasVisibleSubGroups() const;

  // Sections of the page, one per layout entry.
  void writeDetailedDescription(OutputList &ol, const QCString &title);
  void writeFiles(OutputList &ol, const QCString &title);
  void writeNestedGroups(OutputList &ol, const QCString &title);
  //! With SORT_GROUP_NAMES the page sorts the sub-groups for its list of
  //! them, and later steps read them in that order: where another process
  //! wrote the page, this sorts them here as the page did.
  void sortSubGroupsAsPageDid();
  void writeDirs(OutputList &ol, const QCString &title);
  void writePageDocumentation(OutputList &ol);
  //! Every member group of the group as a block of its own.
  void writeMemberGroups(OutputList &ol);
  void writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title);
  void writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title);
  void startMemberDocumentation(OutputList &ol);
  void endMemberDocumentation(OutputList &ol);

  //! Traversal mark of the index pages.
  bool visited;

private:
  GroupDef(const GroupDef &) = delete;
  GroupDef &operator=(const GroupDef &) = delete;

  QCString title;
  bool titleSet;
  QCString fileName;
  mutable QCString m_outputFileBase; // made on first use, see getOutputFileBase
  FileList *fileList;                          // owned; the files are not
  ClassSDict *classSDict;                      // owned; the classes are not
  NamespaceSDict *namespaceSDict;              // owned; the namespaces are not
  GroupList *groupList;                        // owned; the groups are not
  PageSDict *pageDict;                         // owned; the pages are not
  PageSDict *exampleDict;                      // owned; the pages are not
  DirList *dirList;                            // owned; the directories are not
  MemberList *allMemberList;                   // owned; the members are not
  MemberNameInfoSDict *allMemberNameInfoSDict; // owned, with its records
  Definition *groupScope;                      // not owned
  QList<MemberList> m_memberLists;             // owns its lists
  MemberGroupSDict *memberGroupSDict;          // owned, with its groups
  int m_subGroupSortsOfPage = 0;               // done in this process
};

//! Groups ordered by title, byte by byte; it does not own them.
class GroupList : public QList<GroupDef>
{
public:
  GroupList() {}
  ~GroupList() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

class GroupListIterator : public QListIterator<GroupDef>
{
public:
  GroupListIterator(const GroupList &l) : QListIterator<GroupDef>(l) {}
  ~GroupListIterator() {}
};

//! Groups by name, ordered by title byte by byte.
class GroupSDict : public SDict<GroupDef>
{
public:
  GroupSDict(int size) : SDict<GroupDef>(size) {}
  ~GroupSDict() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

// The grouping functions: each walks the grouping records of `root` and
// puts the entity into the groups they name (the member into one group, by
// priority).
void addClassToGroups(Entry *root, ClassDef *cd);
void addNamespaceToGroups(Entry *root, NamespaceDef *nd);
void addGroupToGroups(Entry *root, GroupDef *subGroup);
void addMemberToGroups(Entry *root, MemberDef *md);
void addDirToGroups(Entry *root, DirDef *dd);

#endif
