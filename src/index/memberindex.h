// The alphabetical member indexes of classes, files and namespaces: the
// tables filled before any output, and the HTML pages written from them.
#ifndef INDEX_MEMBERINDEX_H
#define INDEX_MEMBERINDEX_H

#include <map>

#include "qcstring.h"
#include "qlist.h"
#include "model/definitionintf.h"
#include "index/indextasks.h"

class OutputList;
class MemberDef;

enum ClassMemberHighlight {
  CMHL_All = 0,
  CMHL_Functions,
  CMHL_Variables,
  CMHL_Typedefs,
  CMHL_Enums,
  CMHL_EnumValues,
  CMHL_Properties,
  CMHL_Events,
  CMHL_Related,
  CMHL_Total = CMHL_Related + 1
};

enum FileMemberHighlight {
  FMHL_All = 0,
  FMHL_Functions,
  FMHL_Variables,
  FMHL_Typedefs,
  FMHL_Enums,
  FMHL_EnumValues,
  FMHL_Defines,
  FMHL_Total = FMHL_Defines + 1
};

enum NamespaceMemberHighlight {
  NMHL_All = 0,
  NMHL_Functions,
  NMHL_Variables,
  NMHL_Typedefs,
  NMHL_Enums,
  NMHL_EnumValues,
  NMHL_Total = NMHL_EnumValues + 1
};

//! The members of one filter that share a first letter; it does not own
//! them and sorts them by name, ignoring case.
class MemberIndexList : public QList<MemberDef>
{
public:
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

//! The members of one filter by first letter (a code point), in letter
//! order.
typedef std::map<int, MemberIndexList> MemberIndexLetters;

//! Member-index name order: ignoring case (A-Z only), then byte by byte;
//! null before any text. Only the sign of the result counts.
int compareMemberIndexNames(const char *s1, const char *s2);

//! One filter of a member index: its page's base name and its tab text.
struct CmhlInfo
{
  const char *fname;
  QCString title;
};
typedef CmhlInfo FmhlInfo;
typedef CmhlInfo NmhlInfo;

extern int documentedClassMembers[CMHL_Total];
extern int documentedFileMembers[FMHL_Total];
extern int documentedNamespaceMembers[NMHL_Total];

//! Every counter of the index to 0 and every letter list emptied.
void initClassMemberIndices();
void initFileMemberIndices();
void initNamespaceMemberIndices();

void addClassMemberNameToIndex(MemberDef *md);
void addFileMemberNameToIndex(MemberDef *md);
void addNamespaceMemberNameToIndex(MemberDef *md);

//! The building pass: the tables reset, then every class member and every
//! member outside a class entered into the index of its kind.
void addMembersToIndex();

//! The same pass in shares: every page's tabs ask only whether an index
//! lists anyone, and the entries wait for the index pages. The start
//! resets the tables and works out the first; each share files about
//! `budget` members more, false once all are; the finish files the rest.
void startMemberIndexFiling();
bool fileSomeMembersInIndex(size_t budget);
void finishMemberIndexFiling();

enum MemberIndexKind { ClassMemberIndex, FileMemberIndex, NamespaceMemberIndex };

//! Whether the index of `kind` lists any member, while its members are
//! filed too.
bool memberIndexHasEntries(MemberIndexKind kind);

//! The letter a member is filed under: the first character after an
//! ignored prefix, whole (indexLetter), ASCII lower-cased; -1 for an empty
//! name.
int memberIndexLetter(const MemberDef *md);

const CmhlInfo *getCmhlInfo(int hl);
const FmhlInfo *getFmhlInfo(int hl);
const NmhlInfo *getNmhlInfo(int hl);

//! The row of letter tabs for the letters of `charUsed` that have members
//! (printable ones); `page` is the letter of the page written (-1: one page).
void writeQuickMemberIndex(OutputList &ol, const MemberIndexLetters &charUsed, int page, QCString fullName,
                           bool multiPage);
//! The entries of letter `page` (all letters when -1) of `memberLists`,
//! each linking the scopes of kind `type` that declare the name.
void writeMemberList(OutputList &ol, bool useSections, int page, MemberIndexLetters &memberLists,
                     DefinitionIntf::DefType type);

void writeClassLinkForMember(OutputList &ol, MemberDef *md, const char *separator, QCString &prevClassName);
void writeFileLinkForMember(OutputList &ol, MemberDef *md, const char *separator, QCString &prevFileName);
void writeNamespaceLinkForMember(OutputList &ol, MemberDef *md, const char *separator, QCString &prevNamespaceName);

void writeClassMemberIndexFiltered(OutputList &ol, ClassMemberHighlight hl);
void writeFileMemberIndexFiltered(OutputList &ol, FileMemberHighlight hl);
void writeNamespaceMemberIndexFiltered(OutputList &ol, NamespaceMemberHighlight hl);

//! The pages of a member index as tasks, with their help-index items, in
//! the order the writer above writes them; per task its weight, the
//! entries its page lists.
void addClassMemberIndexTasks(OutputList &ol, IndexTasks &tasks, IndexTaskWeights &weights);
void addFileMemberIndexTasks(OutputList &ol, IndexTasks &tasks, IndexTaskWeights &weights);
void addNamespaceMemberIndexTasks(OutputList &ol, IndexTasks &tasks, IndexTaskWeights &weights);

//! Test seam: the tables emptied.
void resetMemberIndexState();

#endif
