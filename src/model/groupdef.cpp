// Groups: their contents, their typed member lists, the hooks the building
// passes call, and the grouping rules that place entities into groups.
#include "model/groupdef.h"

#include <unordered_set>
#include <vector>

#include "base/runcache.h"
#include "config/config.h"
#include "config/message.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/pageframe.h"
#include "model/scopepage.h"
#include "model/section.h"
#include "index/indexintf.h"
#include "model/symutil.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "model/resolve.h"
#include "util/util.h"

namespace
{
// Options read once and kept for the run; the test reset bumps the
// generation.
int g_groupStateGeneration = 0;

bool sortBriefDocs()
{
    static GenerationCached<bool, &g_groupStateGeneration> value;
    return value.get([] { return Config_getBool("SORT_BRIEF_DOCS"); });
}

bool sortMemberDocs()
{
    static GenerationCached<bool, &g_groupStateGeneration> value;
    return value.get([] { return Config_getBool("SORT_MEMBER_DOCS"); });
}

// Where a group lists a member of one type: its declaration list and its
// documentation list.
struct GroupListTypes
{
    MemberListType decl;
    MemberListType doc;
};

// False for the types groups do not list (DCOP methods, interfaces and
// services).
bool groupListTypes(const MemberDef *md, GroupListTypes &lt)
{
    switch (md->memberType())
    {
    case MemberType_Define:
        lt = {MemberListType_decDefineMembers, MemberListType_docDefineMembers};
        return TRUE;
    case MemberType_Function:
        lt = {MemberListType_decFuncMembers, MemberListType_docFuncMembers};
        return TRUE;
    case MemberType_Variable:
        lt = {MemberListType_decVarMembers, MemberListType_docVarMembers};
        return TRUE;
    case MemberType_Typedef:
        lt = {MemberListType_decTypedefMembers, MemberListType_docTypedefMembers};
        return TRUE;
    case MemberType_Enumeration:
        lt = {MemberListType_decEnumMembers, MemberListType_docEnumMembers};
        return TRUE;
    case MemberType_EnumValue:
        lt = {MemberListType_decEnumValMembers, MemberListType_docEnumValMembers};
        return TRUE;
    case MemberType_Signal:
        lt = {MemberListType_decSignalMembers, MemberListType_docSignalMembers};
        return TRUE;
    case MemberType_Slot:
        if (md->protection() == Public)
            lt = {MemberListType_decPubSlotMembers, MemberListType_docPubSlotMembers};
        else if (md->protection() == Protected)
            lt = {MemberListType_decProSlotMembers, MemberListType_docProSlotMembers};
        else
            lt = {MemberListType_decPriSlotMembers, MemberListType_docPriSlotMembers};
        return TRUE;
    case MemberType_Friend:
        lt = {MemberListType_decFriendMembers, MemberListType_docFriendMembers};
        return TRUE;
    case MemberType_Property:
        lt = {MemberListType_decPropMembers, MemberListType_docPropMembers};
        return TRUE;
    case MemberType_Event:
        lt = {MemberListType_decEventMembers, MemberListType_docEventMembers};
        return TRUE;
    default:
        return FALSE;
    }
}

bool sameScope(const MemberDef *md1, const MemberDef *md2)
{
    Definition *s1 = md1->getOuterScope();
    Definition *s2 = md2->getOuterScope();
    if (s1 == s2)
        return TRUE;
    // Declaration and definition may lie in different files.
    return s1 && s2 && s1->definitionType() == DefinitionIntf::TypeFile &&
           s2->definitionType() == DefinitionIntf::TypeFile;
}

bool sameTemplateArity(const MemberDef *md1, const MemberDef *md2)
{
    const ArgumentList *t1 = md1->templateArguments();
    const ArgumentList *t2 = md2->templateArguments();
    if (!t1 || !t2)
        return !t1 && !t2;
    return t1->count() == t2->count();
}

// Whether `md` is an overload the group holds already as `srcMd`.
bool repeatsMember(MemberDef *srcMd, MemberDef *md)
{
    return srcMd->isFunction() && md->isFunction() && sameTemplateArity(srcMd, md) && sameScope(srcMd, md) &&
           matchArguments2(srcMd->getOuterScope(), srcMd->getFileDef(), srcMd->argumentList(), md->getOuterScope(),
                           md->getFileDef(), md->argumentList(), TRUE);
}

// The groups named by the grouping records of `root` that exist, in order.
template <class Visit>
void forEachNamedGroup(Entry *root, Visit visit)
{
    if (!root->groups || !Lumenta::groupSDict)
        return;
    QListIterator<Grouping> gli(*root->groups);
    for (Grouping *g; (g = gli.current()); ++gli)
    {
        if (g->groupname.isEmpty())
            continue;
        GroupDef *gd = Lumenta::groupSDict->find(g->groupname);
        if (gd)
            visit(gd, g);
    }
}

// Whether `gd` lies in the sub-group tree below `root` (or is `root`). A
// group added below one of its own sub-groups would make that tree endless.
bool inSubGroupTree(const GroupDef *root, const GroupDef *gd)
{
    std::unordered_set<const GroupDef *> seen;
    std::vector<const GroupDef *> todo{root};
    while (!todo.empty())
    {
        const GroupDef *cur = todo.back();
        todo.pop_back();
        if (cur == gd)
            return TRUE;
        if (!seen.insert(cur).second)
            continue;
        GroupListIterator it(*cur->getSubGroups());
        for (GroupDef *sub; (sub = it.current()); ++it)
            todo.push_back(sub);
    }
    return FALSE;
}
} // namespace

void resetGroupDefState()
{
    g_groupStateGeneration++;
}

//----------------------------------------------------------------------------
// Construction

GroupDef::GroupDef(const char *df, int dl, const char *na, const char *t, const char *refFileName)
    : Definition(df, dl, 1, na), visited(FALSE), titleSet(FALSE), fileList(new FileList),
      classSDict(new ClassSDict(17)), namespaceSDict(new NamespaceSDict(17)), groupList(new GroupList),
      pageDict(new PageSDict(17)), exampleDict(new PageSDict(17)), dirList(new DirList), allMemberList(0),
      allMemberNameInfoSDict(new MemberNameInfoSDict(17)), groupScope(0), memberGroupSDict(0)
{
    allMemberNameInfoSDict->setAutoDelete(TRUE);
    if (refFileName)
        fileName = stripExtension(refFileName);
    else
        fileName = QCString("group_") + na;
    setGroupTitle(t);
    memberGroupSDict = new MemberGroupSDict(17);
    memberGroupSDict->setAutoDelete(TRUE);
    allMemberList = new MemberList(MemberListType_allMembersList);
}

GroupDef::~GroupDef()
{
    delete fileList;
    delete classSDict;
    delete groupList;
    delete namespaceSDict;
    delete pageDict;
    delete exampleDict;
    delete allMemberList;
    delete allMemberNameInfoSDict;
    delete memberGroupSDict;
    delete dirList;
    m_memberLists.clear();
}

void GroupDef::setGroupTitle(const char *t)
{
    if (t && *t)
    {
        title = t;
        titleSet = TRUE;
        return;
    }
    title = name();
    if (!title.isEmpty())
        title.at(0) = (char)toupper((unsigned char)title.at(0));
    titleSet = FALSE;
}

QCString GroupDef::getOutputFileBase() const
{
    if (isReference())
        return fileName;
    return convertNameToFile(fileName);
}

bool GroupDef::isLinkableInProject() const
{
    return !isReference() && isLinkable();
}

bool GroupDef::isLinkable() const
{
    return hasUserDocumentation();
}

void GroupDef::updateLanguage(const Definition *d)
{
    if (getLanguage() == SrcLangExt_Unknown && d->getLanguage() != SrcLangExt_Unknown)
        setLanguage(d->getLanguage());
}

//----------------------------------------------------------------------------
// Contents

void GroupDef::addFile(const FileDef *def)
{
    if (def->isHidden())
        return;
    updateLanguage(def);
    if (sortBriefDocs())
        fileList->inSort(def);
    else
        fileList->append(def);
}

bool GroupDef::addClass(const ClassDef *cd)
{
    if (cd->isHidden())
        return FALSE;
    updateLanguage(cd);
    QCString qn = cd->qualifiedName();
    if (classSDict->find(qn))
        return FALSE;
    if (sortBriefDocs())
    {
        classSDict->inSort(qn, cd);
        return TRUE;
    }
    // Nested classes follow their parent in order of insertion.
    int i = qn.findRev("::");
    if (i == -1)
        i = qn.find('.');
    if (i != -1)
    {
        QCString scope = qn.left(i);
        ClassDef *scopeCd = classSDict->find(scope);
        if (scopeCd)
        {
            int j = 0;
            ClassSDict::Iterator it(*classSDict);
            for (; it.current() && it.current() != scopeCd; ++it)
                j++;
            for (; it.current() && it.current()->qualifiedName().left(i) == scope; ++it)
                j++;
            if (classSDict->insertAt(j, qn, cd))
                return TRUE;
        }
    }
    classSDict->append(qn, cd);
    return TRUE;
}

bool GroupDef::addNamespace(const NamespaceDef *def)
{
    if (def->isHidden())
        return FALSE;
    updateLanguage(def);
    if (namespaceSDict->find(def->name()))
        return FALSE;
    if (sortBriefDocs())
        namespaceSDict->inSort(def->name(), def);
    else
        namespaceSDict->append(def->name(), def);
    return TRUE;
}

void GroupDef::addGroup(const GroupDef *def)
{
    groupList->append(def);
}

void GroupDef::addPage(PageDef *def)
{
    if (def->isHidden())
        return;
    pageDict->append(def->name(), def);
    def->makePartOfGroup(this);
}

void GroupDef::addDir(const DirDef *def)
{
    if (def->isHidden())
        return;
    if (Config_getBool("SORT_BRIEF_DOCS"))
        dirList->inSort(def);
    else
        dirList->append(def);
}

bool GroupDef::containsGroup(const GroupDef *def)
{
    return this == def || groupList->find(def) != -1;
}

bool GroupDef::isASubGroup() const
{
    GroupList *groups = partOfGroups();
    return groups && groups->count() != 0;
}

int GroupDef::countMembers() const
{
    return (int)fileList->count() + classSDict->count() + namespaceSDict->count() + (int)groupList->count() +
           (int)allMemberList->count() + pageDict->count() + exampleDict->count();
}

//----------------------------------------------------------------------------
// Members

bool GroupDef::insertMember(MemberDef *md, bool docOnly)
{
    if (md->isHidden())
        return FALSE;
    updateLanguage(md);
    MemberNameInfo *mni = allMemberNameInfoSDict->find(md->name());
    if (mni)
    {
        MemberNameInfoIterator it(*mni);
        for (MemberInfo *mi; (mi = it.current()); ++it)
        {
            MemberDef *srcMd = mi->memberDef;
            if (srcMd == md)
                return FALSE;
            if (!repeatsMember(srcMd, md))
                continue;
            // The repeated overload points at the member the group lists.
            if (srcMd->getGroupAlias() == 0)
                md->setGroupAlias(srcMd);
            else if (md != srcMd->getGroupAlias())
                md->setGroupAlias(srcMd->getGroupAlias());
            return FALSE;
        }
        mni->append(new MemberInfo(md, md->protection(), md->virtualness(), FALSE));
    }
    else
    {
        mni = new MemberNameInfo(md->name());
        mni->append(new MemberInfo(md, md->protection(), md->virtualness(), FALSE));
        allMemberNameInfoSDict->append(mni->memberName(), mni);
    }
    allMemberList->append(md);

    GroupListTypes lt;
    if (!groupListTypes(md, lt))
    {
        ClassDef *cd = md->getClassDef();
        err("GroupDef::insertMembers(): member `%s' (typeid=%d) with scope `%s' inserted in group scope `%s'!\n",
            md->name().data(), md->memberType(), cd ? cd->name().data() : "", name().data());
        return TRUE;
    }
    if (!docOnly)
        addMemberToList(lt.decl, md);
    addMemberToList(lt.doc, md);
    return TRUE;
}

void GroupDef::removeMember(MemberDef *md)
{
    MemberNameInfo *mni = allMemberNameInfoSDict->find(md->name());
    if (!mni)
        return;
    MemberNameInfoIterator it(*mni);
    for (MemberInfo *mi; (mi = it.current()); ++it)
    {
        if (mi->memberDef == md)
        {
            mni->removeRef(mi);
            break;
        }
    }
    if (mni->isEmpty())
        allMemberNameInfoSDict->remove(md->name());

    allMemberList->removeRef(md);
    GroupListTypes lt;
    if (!groupListTypes(md, lt))
    {
        err("GroupDef::removeMember(): unexpected member remove in file!\n");
        return;
    }
    removeMemberFromList(lt.decl, md);
    removeMemberFromList(lt.doc, md);
}

MemberList *GroupDef::createMemberList(MemberListType lt)
{
    m_memberLists.setAutoDelete(TRUE);
    MemberList *ml = getMemberList(lt);
    if (ml)
        return ml;
    ml = new MemberList(lt);
    m_memberLists.append(ml);
    ml->setInGroup(TRUE);
    return ml;
}

void GroupDef::addMemberToList(MemberListType lt, MemberDef *md)
{
    MemberList *ml = createMemberList(lt);
    ml->setNeedsSorting((isDeclarationList(lt) && sortBriefDocs()) || (isDocumentationList(lt) && sortMemberDocs()));
    ml->append(md);
    // Member groups of the group find their declaration list through it.
    if (isDeclarationList(lt))
        md->setSectionList(this, ml);
}

MemberList *GroupDef::getMemberList(MemberListType lt) const
{
    return findMemberListOfType(m_memberLists, lt);
}

void GroupDef::removeMemberFromList(MemberListType lt, MemberDef *md)
{
    MemberList *ml = getMemberList(lt);
    if (ml)
        ml->removeRef(md);
}

void GroupDef::sortMemberLists()
{
    sortPendingMemberLists(m_memberLists);
}

//----------------------------------------------------------------------------
// Hooks of the building passes

void GroupDef::computeAnchors()
{
    setAnchors(allMemberList);
}

void GroupDef::addMembersToMemberGroup()
{
    addListsToMemberGroups(m_memberLists, isDeclarationList, FALSE, &memberGroupSDict, this);
    MemberGroupSDict::Iterator mgli(*memberGroupSDict);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
        mg->setInGroup(TRUE);
}

void GroupDef::distributeMemberGroupDocumentation()
{
    MemberGroupSDict::Iterator mgli(*memberGroupSDict);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
        mg->distributeMemberGroupDocumentation();
}

void GroupDef::findSectionsInDocumentation()
{
    docFindSections(documentation(), this, 0, docFile());
    findSectionsInGroupsAndLists(memberGroupSDict, m_memberLists, isDeclarationList);
}

void GroupDef::addListReferences()
{
    QCString base = getOutputFileBase();
    addRefItem(xrefListItems(), base, theTranslator->trGroup(TRUE, TRUE), base, name(), 0, this);
    addListReferencesOfGroupsAndLists(memberGroupSDict, m_memberLists, isDocumentationList, this);
}

void GroupDef::sortSubGroups()
{
    groupList->sort();
}

//----------------------------------------------------------------------------
// Orders

int GroupList::compareItems(QCollection::Item item1, QCollection::Item item2)
{
    return qstrcmp(((const GroupDef *)item1)->groupTitle(), ((const GroupDef *)item2)->groupTitle());
}

int GroupSDict::compareItems(QCollection::Item item1, QCollection::Item item2)
{
    return qstrcmp(((const GroupDef *)item1)->groupTitle(), ((const GroupDef *)item2)->groupTitle());
}

//----------------------------------------------------------------------------
// The grouping rules

void addClassToGroups(Entry *root, ClassDef *cd)
{
    forEachNamedGroup(root, [cd](GroupDef *gd, Grouping *) {
        if (gd->addClass(cd))
            cd->makePartOfGroup(gd);
    });
}

void addNamespaceToGroups(Entry *root, NamespaceDef *nd)
{
    forEachNamedGroup(root, [nd](GroupDef *gd, Grouping *) {
        if (gd->addNamespace(nd))
            nd->makePartOfGroup(gd);
    });
}

void addDirToGroups(Entry *root, DirDef *dd)
{
    forEachNamedGroup(root, [dd](GroupDef *gd, Grouping *) {
        gd->addDir(dd);
        dd->makePartOfGroup(gd);
    });
}

void addGroupToGroups(Entry *root, GroupDef *subGroup)
{
    forEachNamedGroup(root, [root, subGroup](GroupDef *gd, Grouping *) {
        if (gd == subGroup || inSubGroupTree(subGroup, gd))
        {
            // Within its own sub-group tree the group would contain itself.
            warn(root->fileName, root->startLine, "Trying to add group %s to itself!", subGroup->name().data());
            return;
        }
        if (gd->containsGroup(subGroup))
            return;
        gd->addGroup(subGroup);
        subGroup->makePartOfGroup(gd);
    });
}

void addMemberToGroups(Entry *root, MemberDef *md)
{
    Grouping::GroupPri_t pri = Grouping::GROUPING_LOWEST;
    GroupDef *fgd = 0;
    forEachNamedGroup(root, [&](GroupDef *gd, Grouping *g) {
        if (g->pri < pri)
            return;
        if (fgd && gd != fgd && g->pri == pri)
        {
            warn(root->fileName, root->startLine,
                 "Member %s found in multiple %s groups! The member will be put in group %s, and not in group %s",
                 md->name().data(), Grouping::getGroupPriName(pri), gd->name().data(), fgd->name().data());
        }
        fgd = gd;
        pri = g->pri;
    });
    if (!fgd)
        return;

    bool hasDoc = !root->doc.isEmpty();
    GroupDef *mgd = md->getGroupDef();
    if (mgd == fgd)
        return;
    if (mgd)
    {
        bool moveit = FALSE;
        if (md->getGroupPri() < pri)
            moveit = TRUE;
        else if (md->getGroupPri() == pri && hasDoc && !md->getGroupHasDocs())
            moveit = TRUE;
        else if (md->getGroupPri() == pri && hasDoc && md->getGroupHasDocs())
        {
            warn(md->getGroupFileName(), md->getGroupStartLine(),
                 "Member documentation for %s found several times in %s groups!\n"
                 "%s:%d: The member will remain in group %s, and won't be put into group %s",
                 md->name().data(), Grouping::getGroupPriName(pri), root->fileName.data(), root->startLine,
                 mgd->name().data(), fgd->name().data());
        }
        if (!moveit)
            return;
        mgd->removeMember(md);
    }
    if (!fgd->insertMember(md))
        return;
    md->setGroupDef(fgd, pri, root->fileName, root->startLine, hasDoc);
    ClassDef *cd = md->getClassDefOfAnonymousType();
    if (cd)
        cd->setGroupDefForAllMembers(fgd, pri, root->fileName, root->startLine, hasDoc);
}

//----------------------------------------------------------------------------
// The group page and its tag-file compound

namespace
{
using GroupAction = LayoutAction<GroupDef>;

bool sortGroupNames()
{
    static GenerationCached<bool, &g_groupStateGeneration> value;
    return value.get([] { return Config_getBool("SORT_GROUP_NAMES"); });
}

bool separateMemberPages()
{
    static GenerationCached<bool, &g_groupStateGeneration> value;
    return value.get([] { return Config_getBool("SEPARATE_MEMBER_PAGES"); });
}

void groupMemberDecl(GroupDef &gd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
    const LayoutDocEntryMemberDecl &lmd = static_cast<const LayoutDocEntryMemberDecl &>(e);
    gd.writeMemberDeclarations(ol, lmd.type, lmd.title(lang));
}

void groupMemberDef(GroupDef &gd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
    const LayoutDocEntryMemberDef &lmd = static_cast<const LayoutDocEntryMemberDef &>(e);
    gd.writeMemberDocumentation(ol, lmd.type, lmd.title(lang));
}

bool memberOfGroup(const MemberDef *md, const Definition *scope)
{
    return md->getGroupDef() == scope;
}

// One item of the file, sub-group and directory lists: its row, its tag
// line and its brief (located at the group's brief).
void writeCompoundItem(OutputList &ol, GroupDef &gd, Definition *item, const QCString &linkText,
                       void (*kindWord)(OutputList &ol), const char *tagName, const QCString &tagValue)
{
    ol.startMemberDeclaration();
    ol.startMemberItem(item->getOutputFileBase(), 0, 0);
    if (kindWord) kindWord(ol);
    ol.insertMemberAlign(FALSE);
    ol.writeObjectLink(item->getReference(), item->getOutputFileBase(), 0, linkText);
    if (tagFileWanted()) writeTagElement(tagName, tagValue);
    ol.endMemberItem();
    if (!item->briefDescription().isEmpty() && briefMemberDescOption())
    {
        ol.startMemberDescription(item->getOutputFileBase(), 0);
        ol.generateDoc(gd.briefFile(), gd.briefLine(), item, 0, item->briefDescription(), FALSE, FALSE, 0, TRUE);
        ol.endMemberDescription();
    }
    ol.endMemberDeclaration(0, 0);
}

void startCompoundList(OutputList &ol, const char *anchor, const QCString &title)
{
    ol.startMemberHeader(anchor);
    ol.parseText(title);
    ol.endMemberHeader();
    ol.startMemberList();
}

// The sections of a group page by layout entry. The group graph waits for
// the graph builder.
const GroupAction g_groupActions[] = {
    {LayoutDocEntry::MemberGroups,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { gd.writeMemberGroups(ol); }},
    {LayoutDocEntry::MemberDeclStart,
     [](GroupDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { ol.startMemberSections(); }},
    {LayoutDocEntry::MemberDeclEnd,
     [](GroupDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { ol.endMemberSections(); }},
    {LayoutDocEntry::MemberDecl, groupMemberDecl},
    {LayoutDocEntry::MemberDefStart,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { gd.startMemberDocumentation(ol); }},
    {LayoutDocEntry::MemberDefEnd,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { gd.endMemberDocumentation(ol); }},
    {LayoutDocEntry::MemberDef, groupMemberDef},
    {LayoutDocEntry::BriefDesc,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { writeScopeBriefDescription(ol, &gd); }},
    {LayoutDocEntry::DetailedDesc,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
         gd.writeDetailedDescription(ol, sectionTitle(e, lang));
     }},
    {LayoutDocEntry::AuthorSection,
     [](GroupDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { writeScopeAuthorSection(ol); }},
    {LayoutDocEntry::GroupClasses,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
         if (gd.getClasses()) gd.getClasses()->writeDeclaration(ol, 0, sectionTitle(e, lang), FALSE);
     }},
    {LayoutDocEntry::GroupInlineClasses,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) {
         if (gd.getClasses()) gd.getClasses()->writeDocumentation(ol);
     }},
    {LayoutDocEntry::GroupNamespaces,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
         if (gd.getNamespaces()) gd.getNamespaces()->writeDeclaration(ol, sectionTitle(e, lang), FALSE, FALSE);
     }},
    {LayoutDocEntry::GroupDirs,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
         gd.writeDirs(ol, sectionTitle(e, lang));
     }},
    {LayoutDocEntry::GroupNestedGroups,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
         gd.writeNestedGroups(ol, sectionTitle(e, lang));
     }},
    {LayoutDocEntry::GroupFiles,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
         gd.writeFiles(ol, sectionTitle(e, lang));
     }},
    {LayoutDocEntry::GroupGraph, writesNothing<GroupDef>},
    {LayoutDocEntry::GroupPageDocs,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { gd.writePageDocumentation(ol); }},
};
} // namespace

void GroupDef::writeDocumentation(OutputList &ol)
{
    QCString base = getOutputFileBase();
    ol.pushGeneratorState();
    frameStartFile(ol, base, name(), title, HLI_None, FALSE, 0);
    ol.startHeaderSection();
    writeSummaryLinks(ol);
    ol.startTitleHead(base);
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Man);
    ol.parseText(title);
    ol.popGeneratorState();
    addGroupListToTitle(ol, this);
    ol.endTitleHead(base, title);
    ol.endHeaderSection();
    ol.startContents();

    addTitleWordsToSearchIndex(this, title);
    if (Lumenta::indexList) Lumenta::indexList->addIndexItem(this, 0, 0, title);
    bool tag = tagFileWanted();
    if (tag)
    {
        Lumenta::tagFile << "  <compound kind=\"group\">" << endl;
        writeTagElement("name", name());
        writeTagElement("title", title);
        writeTagElement("filename", base, Lumenta::htmlFileExtension);
    }

    walkPageLayout(*this, ol, LayoutDocManager::Group, g_groupActions, "Group");

    frameEndFile(ol);
    ol.popGeneratorState();
    // closes the compound, then writes the class elements queued meanwhile
    if (tag) endTagFileCompound(this);
    if (separateMemberPages())
    {
        allMemberList->sort();
        writeMemberPages(ol);
    }
}

void GroupDef::writeDetailedDescription(OutputList &ol, const QCString &sectionTitleText)
{
    bool repeatBrief = repeatBriefOption();
    if (!((!briefDescription().isEmpty() && repeatBrief) || !documentation().isEmpty() ||
          !inbodyDocumentation().isEmpty()))
        return;
    // a group that holds nothing but pages shows their texts without a
    // heading of its own
    if ((pageDict ? (int)pageDict->count() : 0) != countMembers()) writeDetailsHeading(ol, sectionTitleText);
    writeScopeDetailedText(ol, this);
    if (!inbodyDocumentation().isEmpty())
        ol.generateDoc(inbodyFile(), inbodyLine(), this, 0, inbodyDocumentation() + "\n", TRUE, FALSE);
}

void GroupDef::writeFiles(OutputList &ol, const QCString &sectionTitleText)
{
    if (fileList == 0 || fileList->isEmpty()) return;
    startCompoundList(ol, "files", sectionTitleText);
    QListIterator<FileDef> it(*fileList);
    for (FileDef *fd; (fd = it.current()); ++it)
    {
        writeCompoundItem(
            ol, *this, fd, fd->name(), [](OutputList &o) { o.docify(theTranslator->trFile(FALSE, TRUE) + " "); },
            "file", fd->name());
    }
    ol.endMemberList();
}

bool GroupDef::hasVisibleSubGroups() const
{
    if (groupList == 0) return FALSE;
    GroupListIterator it(*groupList);
    for (GroupDef *gd; (gd = it.current()); ++it)
        if (gd->isVisible()) return TRUE;
    return FALSE;
}

void GroupDef::writeNestedGroups(OutputList &ol, const QCString &sectionTitleText)
{
    if (!hasVisibleSubGroups()) return;
    if (sortGroupNames()) groupList->sort();
    startCompoundList(ol, "groups", sectionTitleText);
    GroupListIterator it(*groupList);
    for (GroupDef *gd; (gd = it.current()); ++it)
    {
        if (!gd->isVisible()) continue;
        writeCompoundItem(ol, *this, gd, gd->groupTitle(), 0, "subgroup", gd->name());
    }
    ol.endMemberList();
}

void GroupDef::writeDirs(OutputList &ol, const QCString &sectionTitleText)
{
    if (dirList == 0 || dirList->isEmpty()) return;
    startCompoundList(ol, "dirs", sectionTitleText);
    DirListIterator it(*dirList);
    for (DirDef *dd; (dd = it.current()); ++it)
    {
        writeCompoundItem(ol, *this, dd, dd->shortName(),
                          [](OutputList &o) { o.parseText(theTranslator->trDir(FALSE, TRUE)); }, "dir",
                          dd->displayName(TRUE));
    }
    ol.endMemberList();
}

void GroupDef::writePageDocumentation(OutputList &ol)
{
    if (pageDict == 0) return;
    bool tag = tagFileWanted();
    PageSDict::Iterator pdi(*pageDict);
    for (PageDef *pd; (pd = pdi.current()); ++pdi)
    {
        if (pd->isReference()) continue;
        if (tag) writeTagElement("page", pd->getOutputFileBase());
        SectionInfo *si = 0;
        if (!pd->title().isEmpty() && !pd->name().isEmpty() && Lumenta::sectionDict)
            si = Lumenta::sectionDict->find(pd->name());
        if (si)
        {
            ol.startSection(si->label, si->title, SectionInfo::Subsection);
            ol.docify(si->title);
            ol.endSection(si->label, SectionInfo::Subsection);
        }
        ol.startTextBlock(FALSE);
        ol.generateDoc(pd->docFile(), pd->docLine(), pd, 0, pd->documentation() + pd->inbodyDocumentation(), TRUE,
                       FALSE, 0, TRUE, FALSE);
        ol.endTextBlock(FALSE);
    }
}

void GroupDef::writeMemberGroups(OutputList &ol)
{
    // a group never places its member groups inside its declaration lists
    writeMemberGroupBlocks(ol, memberGroupSDict, FALSE, FALSE, 0, 0, 0, this);
}

void GroupDef::writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &sectionTitleText)
{
    if (MemberList *ml = getMemberList(lt))
        ml->writeDeclarations(ol, 0, 0, 0, this, sectionTitleText, 0, definitionType());
}

void GroupDef::writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &sectionTitleText)
{
    if (MemberList *ml = getMemberList(lt)) ml->writeDocumentation(ol, name(), this, sectionTitleText);
}

void GroupDef::startMemberDocumentation(OutputList &ol)
{
    if (!separateMemberPages()) return;
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Html);
    Lumenta::suppressDocWarnings = TRUE;
}

void GroupDef::endMemberDocumentation(OutputList &ol)
{
    if (!separateMemberPages()) return;
    ol.popGeneratorState();
    Lumenta::suppressDocWarnings = FALSE;
}

void GroupDef::writeSummaryLinks(OutputList &ol)
{
    // the sub-group link follows the section, which lists visible
    // sub-groups only, so the link never points at a missing anchor
    writeScopeSummaryLinks(ol, LayoutDocManager::Group, getLanguage(),
                           {{LayoutDocEntry::GroupClasses, "nested-classes", classSDict && classSDict->declVisible()},
                            {LayoutDocEntry::GroupNamespaces, "namespaces",
                             namespaceSDict && namespaceSDict->declVisible()},
                            {LayoutDocEntry::GroupFiles, "files", fileList && !fileList->isEmpty()},
                            {LayoutDocEntry::GroupNestedGroups, "groups", hasVisibleSubGroups()},
                            {LayoutDocEntry::GroupDirs, "dirs", dirList && !dirList->isEmpty()}},
                           [this](MemberListType lt) { return getMemberList(lt); });
}

void GroupDef::writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const
{
    writeScopeQuickMemberLinks(ol, allMemberList, currentMd, memberOfGroup, this);
}

void GroupDef::writeMemberPages(OutputList &ol)
{
    writeScopeMemberPages(ol, m_memberLists, name(), this);
}
