// The members of one kind that one owner shows in one place (a class's
// public methods, a file's function declarations, the values of one
// enumeration, the members of one member group, ...), with the counts of
// what its sections show; and the ordered dictionary of members by name.
// The lists only refer to their members: every member is owned by the
// MemberName set that holds it.
#ifndef MODEL_MEMBERLIST_H
#define MODEL_MEMBERLIST_H

#include "qcstring.h"
#include "qlist.h"
#include "base/sortdict.h"
#include "model/definitionintf.h"
#include "model/types.h"

class ClassDef;
class Definition;
class FileDef;
class NamespaceDef;
class OutputList;
class GroupDef;
class MemberDef;
class MemberGroup;
class MemberGroupList;

class MemberList : public QList<MemberDef>
{
public:
  MemberList();
  MemberList(MemberListType lt);
  //! Deletes the member-group list object, not the groups in it.
  ~MemberList() override;

  MemberListType listType() const { return m_listType; }
  //! The anchor of the list's section; empty for types without one.
  QCString listTypeAsString() const;
  //! The anchor of the section of lists of type `lt`.
  static QCString listTypeAsString(MemberListType lt);

  void append(const MemberDef *md) { QList<MemberDef>::append(md); }
  //! The order of compareItems, with each member's rank and name read once.
  void sort();
  void inSort(const MemberDef *md) { QList<MemberDef>::inSort(md); }
  bool insert(uint index, const MemberDef *md) { return QList<MemberDef>::insert(index, md); }

  void setNeedsSorting(bool b) { m_needsSorting = b; }
  bool needsSorting() const { return m_needsSorting; }
  void setInGroup(bool inGroup) { m_inGroup = inGroup; }
  bool inGroup() const { return m_inGroup; }
  void setInFile(bool inFile) { m_inFile = inFile; }
  bool inFile() const { return m_inFile; }

  //! The counts of the declaration block; `num` is -1 until counted.
  struct DeclCounts
  {
    int var = 0, func = 0, enumeration = 0, enumValue = 0, type = 0, proto = 0, define = 0, friendCount = 0;
    int num = -1;
  };
  //! Counts once; later calls change nothing whatever they ask.
  void countDecMembers(bool countEnumValues = FALSE, GroupDef *gd = 0);
  void countDocMembers(bool countEnumValues = FALSE);
  int numDecMembers() const;
  int numDocMembers() const;
  int varCount() const;
  int funcCount() const;
  int enumCount() const;
  int enumValueCount() const;
  int typedefCount() const;
  int protoCount() const;
  int defineCount() const;
  int friendCount() const;
  //! Not cached: the answer depends on the class asking.
  int countInheritableMembers(ClassDef *inheritedFrom) const;
  //! Whether the declaration section would show anything.
  bool declVisible() const;

  void addMemberGroup(MemberGroup *mg);
  //! Null while the list has no member group.
  MemberGroupList *getMemberGroupList() const { return memberGroupList; }

  void addListReferences(Definition *def);
  void findSectionsInDocumentation();

  // ---- output (written by pages/memberlistwriter.cpp) ------------------
  //! The rows of the declaration block, without heading; nothing when no
  //! member is shown.
  void writePlainDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                              DefinitionIntf::DefType compoundType, ClassDef *inheritedFrom, const char *inheritId);
  //! The whole declaration block: heading, rows and member groups. A
  //! member group's own block passes its anchor, written in its heading.
  void writeDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd, const char *title,
                         const char *subtitle, DefinitionIntf::DefType compoundType, bool showEnumValues = FALSE,
                         bool showInline = FALSE, ClassDef *inheritedFrom = 0, const char *groupAnchor = 0);
  void writeDocumentation(OutputList &ol, const char *scopeName, Definition *container, const char *title,
                          bool showEnumValues = FALSE, bool showInline = FALSE);
  //! The compact documentation table of a simple struct's fields.
  void writeSimpleDocumentation(OutputList &ol, Definition *container);
  //! One page per member whose documentation block is written; values
  //! share their enumeration's page and get none.
  void writeDocumentationPage(OutputList &ol, const char *scopeName, Definition *container);

private:
  MemberList(const MemberList &) = delete;
  MemberList &operator=(const MemberList &) = delete;

  int compareItems(QCollection::Item item1, QCollection::Item item2) override;

  // The counts as this process made them: a page worker keeps its own
  // apart, as writing them into the list would copy the list's page.
  const DeclCounts &declCounts() const;
  const DeclCounts &countedDecl() const;
  int docCount() const;

  DeclCounts m_declCounts;
  int m_numDocMembers; // -1: not counted yet
  MemberGroupList *memberGroupList; // owned; its groups are not
  bool m_inGroup;
  bool m_inFile;
  MemberListType m_listType;
  bool m_needsSorting;
};

class MemberListIterator : public QListIterator<MemberDef>
{
public:
  MemberListIterator(const QList<MemberDef> &list) : QListIterator<MemberDef>(list) {}
  ~MemberListIterator() {}
};

//! Members by name (owners key it by local name), ordered by name ignoring
//! case, then by definition line; it does not own them.
class MemberSDict : public SDict<MemberDef>
{
public:
  MemberSDict(int size) : SDict<MemberDef>(size) {}
  ~MemberSDict() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

//! The declaration lists of files, namespaces and groups.
inline bool isDeclarationList(MemberListType lt) { return (lt & MemberListType_declarationLists) != 0; }

//! The documentation lists of files, namespaces and groups.
inline bool isDocumentationList(MemberListType lt) { return (lt & MemberListType_documentationLists) != 0; }

//! The list of type `lt` among an owner's `lists`; null when it has none.
MemberList *findMemberListOfType(const QList<MemberList> &lists, MemberListType lt);
//! The list of type `lt` among `lists`, appended empty when it is missing.
MemberList *obtainMemberListOfType(QList<MemberList> &lists, MemberListType lt);
//! Sorts the lists of `lists` that wait for it, once.
void sortPendingMemberLists(const QList<MemberList> &lists);

#endif
