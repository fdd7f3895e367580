// Shared routines of the symbol model: related pages and cross-reference
// items, class hierarchy marks, file visibility, source cross-references
// and member groups.
#ifndef LUMENTA_MODEL_SYMUTIL_H
#define LUMENTA_MODEL_SYMUTIL_H

#include "qcstring.h"
#include "qlist.h"
#include "model/types.h"

class ArgumentList;
class BaseClassList;
class ClassSDict;
class Definition;
class FileDef;
class GroupDef;
class MemberDef;
class MemberGroupSDict;
class MemberList;
class PageDef;
struct ListItemInfo;
struct SectionInfo;
struct TagInfo;

//! The path to the documentation of tag file `ref` (`href`), or the
//! attribute naming it ('lumenta="ref:path" ', XML-escaped).
QCString externalRef(const QCString &relPath, const QCString &ref, bool href);
//! Whether members of protection `prot` are documented at all.
bool protectionLevelVisible(Protection prot);
//! The standard documentation of an overloaded member.
QCString getOverloadDocs();

//----------------------------------------------------------------------------
// Related pages and cross-reference items

//! Creates (or, without `tagInfo`, updates) the related page `name` and
//! registers it with its section; the section list is not used.
PageDef *addRelatedPage(const char *name, const QCString &ptitle, const QCString &doc, QList<SectionInfo> *anchors,
                        const char *fileName, int startLine, const QList<ListItemInfo> *sli, GroupDef *gd = 0,
                        TagInfo *tagInfo = 0, SrcLangExt lang = SrcLangExt_Unknown);
//! Files the entity `key` under the cross-reference lists of its marks;
//! `owner`, the entity, is the scope its items' texts are read in.
void addRefItem(const QList<ListItemInfo> *sli, const char *key, const char *prefix, const char *name,
                const char *title, const char *args, Definition *owner = 0);
//! Whether addRefItem may file anything for `sli`, so that a caller can
//! skip putting its texts together. With SHORT_NAMES a file name is
//! numbered when first asked for, so then the texts are always made.
bool mayAddRefItems(const QList<ListItemInfo> *sli);
//! Clears the `visited` marks before a hierarchy walk.
void initClassHierarchy(ClassSDict *cl);
void initBaseClassHierarchy(BaseClassList *bcl);
//! Whether a class of `bcl` is visible in the class hierarchy.
bool hasVisibleRoot(BaseClassList *bcl);

//----------------------------------------------------------------------------
// Miscellaneous shared routines

//! Whether `fd` is listed in the file index; `genSourceFile` tells whether
//! its source page is written.
bool fileVisibleInIndex(FileDef *fd, bool &genSourceFile);
//! Records that the code of `src` refers to `dst`; a member of a variable
//! instance stands for the template's member it was made from.
void addDocCrossReference(MemberDef *src, MemberDef *dst);
//! Whether line `lineNr` of the body file of `d` comes after the end of its
//! body; false when the end is not known.
bool isAfterBody(const Definition *d, int lineNr);
//! Whether addDocCrossReference(src, dst) records anything on the members
//! (the options or their graphs ask for the lists it adds to).
bool docCrossReferenceKept(MemberDef *src, MemberDef *dst);
//! Told of every reference addDocCrossReference records: listings written
//! in worker processes log them so that the parent's pages list them too.
//! Without `recordHere` the reference is only told, not recorded (a worker
//! that gets the model's references in the order its parent records them).
typedef void (*DocCrossReferenceHook)(MemberDef *src, MemberDef *dst);
void setDocCrossReferenceHook(DocCrossReferenceHook hook, bool recordHere = true);
//! Moves the members of `ml` that belong to a user member group into that
//! group of `context` (created in `*ppMemberGroupSDict` when needed).
void addMembersToMemberGroup(MemberList *ml, MemberGroupSDict **ppMemberGroupSDict, Definition *context);
//! The same for each list of `lists` that `pick` accepts; then, with
//! `subGrouping`, each group whose members share one section is shown
//! inside that section. Leaves the groups in id order.
void addListsToMemberGroups(const QList<MemberList> &lists, bool (*pick)(MemberListType lt), bool subGrouping,
                            MemberGroupSDict **ppMemberGroupSDict, Definition *context);

#endif
