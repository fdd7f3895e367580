// User-defined member groups: the members an author gathered in one comment
// block with an optional header and documentation. Every scope owns its
// groups through its MemberGroupSDict; each group owns its member list
// (which only refers to the members).
#ifndef MODEL_MEMBERGROUP_H
#define MODEL_MEMBERGROUP_H

#include <memory>
#include <vector>

#include "qcstring.h"
#include "qlist.h"
#include "base/sortdict.h"
#include "model/docblockplace.h"
#include "model/types.h"

class ClassDef;
class Definition;
class FileDef;
class GroupDef;
class MemberDef;
class MemberList;
class NamespaceDef;
class MemberGroupInfo;
class OutputList;
struct ListItemInfo;

class MemberGroup
{
public:
  MemberGroup(Definition *parent, int id, const char *header, const char *doc, const char *docFile);
  ~MemberGroup();

  QCString header() const { return grpHeader; }
  QCString documentation() const { return doc; }
  int groupId() const { return grpId; }
  MemberList *members() const { return memberList; }
  //! Whether every member so far came from the same declaration list.
  bool allMembersInSameSection() const { return inSameSection; }
  Definition *parent() const { return m_parent; }
  QCString docFile() const { return m_docFile; }
  //! The line of the group's documentation in docFile(), for messages.
  int docLine() const { return m_docLine; }
  void setDocLine(int line) { m_docLine = line; }
  //! Where each block of the documentation was written, when it joins the
  //! texts of several openings of the group; empty otherwise.
  const std::vector<DocBlockPlace> &docPlaces() const { return m_docPlaces; }

  void insertMember(MemberDef *md);
  void setAnchors();
  void setInGroup(bool b);
  //! Puts the group inside the declaration list of its first member.
  void addToDeclarationSection();
  //! Whether the page writes the group as a block of its own rather than
  //! inside the declaration list its members share.
  bool hasOwnSection(bool subGrouping) const { return !inSameSection || !subGrouping; }

  void countDecMembers(GroupDef *gd = 0);
  void countDocMembers();
  int countInheritableMembers(ClassDef *inheritedFrom) const;
  int countGroupedInheritedMembers(MemberListType lt);
  int varCount() const;
  int funcCount() const;
  int enumCount() const;
  int enumValueCount() const;
  int typedefCount() const;
  int protoCount() const;
  int defineCount() const;
  int friendCount() const;
  int numDecMembers() const;
  int numDocMembers() const;

  // ---- output, forwarded to the group's member list as a group page
  //      (written by pages/memberlistwriter.cpp)
  //! The group's block: its header (carrying the group anchor) as title,
  //! its documentation as subtitle.
  void writeDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                         bool showInline = false);
  void writePlainDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                              ClassDef *inheritedFrom, const char *inheritId);
  void writeDocumentation(OutputList &ol, const char *scopeName, Definition *container, bool showEnumValues,
                          bool showInline);
  void writeDocumentationPage(OutputList &ol, const char *scopeName, Definition *container);
  //! The rows of the members whose section in the parent has type `lt`.
  void addGroupedInheritedMembers(OutputList &ol, ClassDef *cd, MemberListType lt, ClassDef *inheritedFrom,
                                  const QCString &inheritId);

  void distributeMemberGroupDocumentation();
  //! "amgrp" and the MD5 digest of the header ("[NOHEADER]" when empty).
  QCString anchor() const;

  void addListReferences(Definition *def);
  void findSectionsInDocumentation();
  void setRefItems(const QList<ListItemInfo> *sli);
  QList<ListItemInfo> *xrefListItems() const { return m_xrefListItems; }

private:
  bool onlyNamespaceMembers(Definition *def) const;
  MemberGroup(const MemberGroup &) = delete;
  MemberGroup &operator=(const MemberGroup &) = delete;

  MemberList *memberList;    // owned; the members are not
  MemberList *inDeclSection; // not owned
  int grpId;
  QCString grpHeader;
  QCString doc;
  bool inSameSection;
  int m_numDecMembers;  // -1: not counted yet
  int m_numDocMembers;  // -1: not counted yet
  Definition *m_parent; // not owned
  QCString m_docFile;
  int m_docLine = -1;
  std::vector<DocBlockPlace> m_docPlaces;
  QList<ListItemInfo> *m_xrefListItems; // owned, with its records

  friend MemberGroup *newMemberGroup(Definition *parent, int id, const MemberGroupInfo &info);
};

//! The group `id` of scope `parent`, made from what the comment scanner
//! learnt of it: the header of its last opening and the texts of all its
//! openings, in the order opened.
MemberGroup *newMemberGroup(Definition *parent, int id, const MemberGroupInfo &info);

//! Member groups in order of addition; it does not own them.
class MemberGroupList : public QList<MemberGroup>
{
public:
  MemberGroupList() {}
  ~MemberGroupList() override {}
};

class MemberGroupListIterator : public QListIterator<MemberGroup>
{
public:
  MemberGroupListIterator(const MemberGroupList &l) : QListIterator<MemberGroup>(l) {}
  ~MemberGroupListIterator() {}
};

//! The member groups of one scope by group id, ordered by ascending id. The
//! scope sets auto-delete, so the dictionary owns its groups.
class MemberGroupSDict : public SIntDict<MemberGroup>
{
public:
  MemberGroupSDict(int size = 17) : SIntDict<MemberGroup>(size) {}
  ~MemberGroupSDict() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

//! Writes, in group-id order, the block of every group of `groups` (null
//! for none) that `hasOwnSection(subGrouping)`; with `skipNoHeader`, a
//! group headed "[NOHEADER]" is left out. The scope is the one of `cd`,
//! `nd`, `fd` or `gd` that is given. Written by pages/memberlistwriter.cpp.
void writeMemberGroupBlocks(OutputList &ol, MemberGroupSDict *groups, bool subGrouping, bool skipNoHeader, ClassDef *cd,
                            NamespaceDef *nd, FileDef *fd, GroupDef *gd, bool showInline = false);

//! Picks the member lists of a scope that a pass visits, by list type.
typedef bool (*MemberListFilter)(MemberListType lt);

//! Finds the sections in the documentation of the groups in `groups` (null
//! for none) and of the lists in `lists` that `pick` accepts.
void findSectionsInGroupsAndLists(MemberGroupSDict *groups, const QList<MemberList> &lists, MemberListFilter pick);
//! Adds the cross-reference items of the groups in `groups` (null for none)
//! and of the lists in `lists` that `pick` accepts, on behalf of `scope`.
void addListReferencesOfGroupsAndLists(MemberGroupSDict *groups, const QList<MemberList> &lists, MemberListFilter pick,
                                       Definition *scope);

//! What the comment scanner learnt about one member-group id; kept in
//! Lumenta::memGrpInfoDict.
class MemberGroupInfo
{
public:
  MemberGroupInfo() : m_sli(0) {}
  ~MemberGroupInfo();
  MemberGroupInfo(const MemberGroupInfo &) = delete;
  MemberGroupInfo &operator=(const MemberGroupInfo &) = delete;
  void setRefItems(const QList<ListItemInfo> *sli);
  //! The opening made last, whose text a scan is still reading.
  MemberGroupInfo *latest() { return reopenings.empty() ? this : reopenings.back().get(); }
  //! Whether some opening has a header or a text.
  bool hasText() const;

  QCString header;
  QCString doc;
  QCString docFile;
  int docLine = -1; // where the documentation starts in docFile
  QCString compoundName;
  QList<ListItemInfo> *m_sli; // owned, with its records
  //! The group opened again under its id (its header in the same scope,
  //! in the same file or a later one), in the order opened: each opening
  //! keeps the text and the items written with it.
  std::vector<std::unique_ptr<MemberGroupInfo>> reopenings;
};

#endif
