// Member lists: their order, the counts of what their sections show, and
// the passes that walk their members and member groups.
#include "model/memberlist.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/runcache.h"
#include "base/substitute.h"
#include "config/config.h"
#include "config/message.h"
#include "model/classdef.h"
#include "model/groupdef.h"
#include "model/memberdef.h"
#include "model/lumenta.h"
#include "model/membergroup.h"
#include "index/index.h"
#include "output/outputlist.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"

namespace
{
// Options read once and kept for the run; the test reset bumps the
// generation.
int g_memberListStateGeneration = 0;

bool sortConstructorsFirst()
{
    static GenerationCached<bool, &g_memberListStateGeneration> value;
    return value.get([] { return Config_getBool("SORT_MEMBERS_CTORS_1ST"); });
}

bool extractAll()
{
    static GenerationCached<bool, &g_memberListStateGeneration> value;
    return value.get([] { return Config_getBool("EXTRACT_ALL"); });
}

// Names compared ignoring case, then definition lines.
int compareByNameAndLine(const MemberDef *c1, const MemberDef *c2)
{
    int cmp = qstricmp(c1->name(), c2->name());
    return cmp != 0 ? cmp : c1->getDefLine() - c2->getDefLine();
}

int constructorRank(const MemberDef *md)
{
    return md->isConstructor() ? 2 : md->isDestructor() ? 1 : 0;
}

struct AnchorName
{
    MemberListType type;
    const char *anchor;
};

// The list types that name a section of their own.
const AnchorName g_anchorNames[] = {
    {MemberListType_pubMethods, "pub-methods"},
    {MemberListType_proMethods, "pro-methods"},
    {MemberListType_pacMethods, "pac-methods"},
    {MemberListType_priMethods, "pri-methods"},
    {MemberListType_pubStaticMethods, "pub-static-methods"},
    {MemberListType_proStaticMethods, "pro-static-methods"},
    {MemberListType_pacStaticMethods, "pac-static-methods"},
    {MemberListType_priStaticMethods, "pri-static-methods"},
    {MemberListType_pubSlots, "pub-slots"},
    {MemberListType_proSlots, "pro-slots"},
    {MemberListType_priSlots, "pri-slots"},
    {MemberListType_pubAttribs, "pub-attribs"},
    {MemberListType_proAttribs, "pro-attribs"},
    {MemberListType_pacAttribs, "pac-attribs"},
    {MemberListType_priAttribs, "pri-attribs"},
    {MemberListType_pubStaticAttribs, "pub-static-attribs"},
    {MemberListType_proStaticAttribs, "pro-static-attribs"},
    {MemberListType_pacStaticAttribs, "pac-static-attribs"},
    {MemberListType_priStaticAttribs, "pri-static-attribs"},
    {MemberListType_pubTypes, "pub-types"},
    {MemberListType_proTypes, "pro-types"},
    {MemberListType_pacTypes, "pac-types"},
    {MemberListType_priTypes, "pri-types"},
    {MemberListType_related, "related"},
    {MemberListType_signals, "signals"},
    {MemberListType_friends, "friends"},
    {MemberListType_dcopMethods, "dcop-methods"},
    {MemberListType_properties, "properties"},
    {MemberListType_events, "events"},
    {MemberListType_decDefineMembers, "define-members"},
    {MemberListType_decProtoMembers, "proto-members"},
    {MemberListType_decTypedefMembers, "typedef-members"},
    {MemberListType_decEnumMembers, "enum-members"},
    {MemberListType_decFuncMembers, "func-members"},
    {MemberListType_decVarMembers, "var-members"},
    {MemberListType_decEnumValMembers, "enumval-members"},
    {MemberListType_decPubSlotMembers, "pub-slot-members"},
    {MemberListType_decProSlotMembers, "pro-slot-members"},
    {MemberListType_decPriSlotMembers, "pri-slot-members"},
    {MemberListType_decSignalMembers, "signal-members"},
    {MemberListType_decEventMembers, "event-members"},
    {MemberListType_decFriendMembers, "friend-members"},
    {MemberListType_decPropMembers, "prop-members"},
    {MemberListType_enumFields, "enum-fields"},
    {MemberListType_memberGroup, "member-group"},
    {MemberListType_interfaces, "interfaces"},
    {MemberListType_services, "services"},
};

// The enumeration's name after its last "::".
QCString localEnumName(const MemberDef *md)
{
    QCString name = md->name();
    int i = name.findRev("::");
    return i == -1 ? name : name.mid(i + 2);
}

// Answers whether the type text of some member contains a given anonymous
// name. The type texts are scanned once: an anonymous name begins with '@',
// so it occurs in a text exactly where one of the text's suffixes that
// start at an '@' begins with it; those suffixes are sorted so that each
// question is a binary search instead of a walk over the list.
class AnonymousUseIndex
{
public:
    explicit AnonymousUseIndex(const MemberList &list)
    {
        MemberListIterator it(list);
        for (MemberDef *md; (md = it.current()); ++it)
        {
            const char *type = md->typeString();
            if (!type)
                continue;
            std::string_view text(type);
            for (size_t p = text.find('@'); p != std::string_view::npos; p = text.find('@', p + 1))
                m_suffixes.push_back(text.substr(p));
        }
        std::sort(m_suffixes.begin(), m_suffixes.end());
    }

    bool used(const QCString &anonName) const
    {
        std::string_view name(anonName.data(), anonName.length());
        auto it = std::lower_bound(m_suffixes.begin(), m_suffixes.end(), name);
        return it != m_suffixes.end() && it->substr(0, name.size()) == name;
    }

private:
    std::vector<std::string_view> m_suffixes;
};
} // namespace

void resetMemberListState()
{
    g_memberListStateGeneration++;
}

MemberList *findMemberListOfType(const QList<MemberList> &lists, MemberListType lt)
{
    QListIterator<MemberList> mli(lists);
    for (MemberList *ml; (ml = mli.current()); ++mli)
    {
        if (ml->listType() == lt) return ml;
    }
    return 0;
}

MemberList *obtainMemberListOfType(QList<MemberList> &lists, MemberListType lt)
{
    if (MemberList *ml = findMemberListOfType(lists, lt)) return ml;
    MemberList *ml = new MemberList(lt);
    lists.append(ml);
    return ml;
}

void sortPendingMemberLists(const QList<MemberList> &lists)
{
    QListIterator<MemberList> mli(lists);
    for (MemberList *ml; (ml = mli.current()); ++mli)
    {
        if (!ml->needsSorting()) continue;
        ml->sort();
        ml->setNeedsSorting(FALSE);
    }
}

//----------------------------------------------------------------------------

MemberList::MemberList() : MemberList(MemberListType_pubMethods)
{
}

MemberList::MemberList(MemberListType lt)
    : m_varCnt(0), m_funcCnt(0), m_enumCnt(0), m_enumValCnt(0), m_typeCnt(0), m_protoCnt(0), m_defCnt(0),
      m_friendCnt(0), m_numDecMembers(-1), m_numDocMembers(-1), memberGroupList(0), m_inGroup(FALSE),
      m_inFile(FALSE), m_listType(lt), m_needsSorting(FALSE)
{
}

MemberList::~MemberList()
{
    delete memberGroupList;
}

QCString MemberList::listTypeAsString(MemberListType lt)
{
    for (const AnchorName &an : g_anchorNames)
    {
        if (an.type == lt)
            return an.anchor;
    }
    return "";
}

QCString MemberList::listTypeAsString() const
{
    return listTypeAsString(m_listType);
}

int MemberList::compareItems(QCollection::Item item1, QCollection::Item item2)
{
    const MemberDef *c1 = (const MemberDef *)item1;
    const MemberDef *c2 = (const MemberDef *)item2;
    if (sortConstructorsFirst())
    {
        int ord1 = constructorRank(c1);
        int ord2 = constructorRank(c2);
        if (ord1 > ord2)
            return -1;
        if (ord2 > ord1)
            return 1;
    }
    return compareByNameAndLine(c1, c2);
}

int MemberSDict::compareItems(QCollection::Item item1, QCollection::Item item2)
{
    return compareByNameAndLine((const MemberDef *)item1, (const MemberDef *)item2);
}

//----------------------------------------------------------------------------
// Counting

void MemberList::countDecMembers(bool countEnumValues, GroupDef *gd)
{
    if (m_numDecMembers != -1)
        return;
    m_varCnt = m_funcCnt = m_enumCnt = m_enumValCnt = 0;
    m_typeCnt = m_protoCnt = m_defCnt = m_friendCnt = 0;
    m_numDecMembers = 0;
    bool allExtracted = extractAll();
    MemberListIterator it(*this);
    for (MemberDef *md; (md = it.current()); ++it)
    {
        if (!md->isBriefSectionVisible())
            continue;
        switch (md->memberType())
        {
        case MemberType_Variable:
        case MemberType_Event:
        case MemberType_Property:
            m_varCnt++, m_numDecMembers++;
            break;
        case MemberType_Function:
        case MemberType_Signal:
        case MemberType_DCOP:
        case MemberType_Slot:
        case MemberType_Interface:
        case MemberType_Service:
            // A related function without its class is listed nowhere.
            if (!md->isRelated() || md->getClassDef())
                m_funcCnt++, m_numDecMembers++;
            break;
        case MemberType_Enumeration:
            m_enumCnt++, m_numDecMembers++;
            break;
        case MemberType_EnumValue:
            if (countEnumValues)
                m_enumValCnt++, m_numDecMembers++;
            break;
        case MemberType_Typedef:
            m_typeCnt++, m_numDecMembers++;
            break;
        case MemberType_Define:
            if (allExtracted || md->argsString() || !md->initializer().isEmpty() || md->hasDocumentation())
                m_defCnt++, m_numDecMembers++;
            break;
        case MemberType_Friend:
            m_friendCnt++, m_numDecMembers++;
            break;
        default:
            err("Unknown member type found for member `%s'\n!", md->name().data());
        }
    }
    if (!memberGroupList)
        return;
    MemberGroupListIterator mgli(*memberGroupList);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
    {
        mg->countDecMembers(gd);
        m_varCnt += mg->varCount();
        m_funcCnt += mg->funcCount();
        m_enumCnt += mg->enumCount();
        m_enumValCnt += mg->enumValueCount();
        m_typeCnt += mg->typedefCount();
        m_protoCnt += mg->protoCount();
        m_defCnt += mg->defineCount();
        m_friendCnt += mg->friendCount();
        m_numDecMembers += mg->numDecMembers();
    }
}

void MemberList::countDocMembers(bool countEnumValues)
{
    if (m_numDocMembers != -1)
        return;
    m_numDocMembers = 0;
    MemberListIterator it(*this);
    for (MemberDef *md; (md = it.current()); ++it)
    {
        if (md->isDetailedSectionVisible(m_inGroup, m_inFile) &&
            (countEnumValues || md->memberType() != MemberType_EnumValue))
            m_numDocMembers++;
    }
    if (!memberGroupList)
        return;
    MemberGroupListIterator mgli(*memberGroupList);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
    {
        mg->countDocMembers();
        m_numDocMembers += mg->numDocMembers();
    }
}

// The readers report a count read before it was made and return it anyway.
int MemberList::numDecMembers() const
{
    ASSERT(m_numDecMembers!=-1);
    return m_numDecMembers;
}

int MemberList::numDocMembers() const
{
    ASSERT(m_numDocMembers!=-1);
    return m_numDocMembers;
}

int MemberList::varCount() const
{
    ASSERT(m_numDecMembers!=-1);
    return m_varCnt;
}

int MemberList::funcCount() const
{
    ASSERT(m_numDecMembers!=-1);
    return m_funcCnt;
}

int MemberList::enumCount() const
{
    ASSERT(m_numDecMembers!=-1);
    return m_enumCnt;
}

int MemberList::enumValueCount() const
{
    ASSERT(m_numDecMembers!=-1);
    return m_enumValCnt;
}

int MemberList::typedefCount() const
{
    ASSERT(m_numDecMembers!=-1);
    return m_typeCnt;
}

int MemberList::protoCount() const
{
    ASSERT(m_numDecMembers!=-1);
    return m_protoCnt;
}

int MemberList::defineCount() const
{
    ASSERT(m_numDecMembers!=-1);
    return m_defCnt;
}

int MemberList::friendCount() const
{
    ASSERT(m_numDecMembers!=-1);
    return m_friendCnt;
}

int MemberList::countInheritableMembers(ClassDef *inheritedFrom) const
{
    int count = 0;
    MemberListIterator it(*this);
    for (MemberDef *md; (md = it.current()); ++it)
    {
        if (!md->isBriefSectionVisible())
            continue;
        MemberType t = md->memberType();
        if (t == MemberType_Friend || t == MemberType_EnumValue)
            continue;
        if (t == MemberType_Function && md->isReimplementedBy(inheritedFrom))
            continue;
        count++;
    }
    if (memberGroupList)
    {
        MemberGroupListIterator mgli(*memberGroupList);
        for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
            count += mg->countInheritableMembers(inheritedFrom);
    }
    return count;
}

bool MemberList::declVisible() const
{
    // Built on the first anonymous enumeration only.
    std::unique_ptr<AnonymousUseIndex> anonUses;
    MemberListIterator it(*this);
    for (MemberDef *md; (md = it.current()); ++it)
    {
        if (!md->isBriefSectionVisible())
            continue;
        switch (md->memberType())
        {
        case MemberType_Enumeration:
        {
            QCString name = localEnumName(md);
            if (name.isEmpty() || name.at(0) != '@')
                return TRUE;
            if (!anonUses)
                anonUses.reset(new AnonymousUseIndex(*this));
            // An anonymous enumeration that a member's type uses is shown
            // with that member.
            if (!anonUses->used(name))
                return TRUE;
            break;
        }
        case MemberType_EnumValue:
            if (m_inGroup)
                return TRUE;
            break;
        default:
            return TRUE;
        }
    }
    return FALSE;
}

void MemberList::addMemberGroup(MemberGroup *mg)
{
    if (!memberGroupList)
        memberGroupList = new MemberGroupList;
    memberGroupList->append(mg);
}

//----------------------------------------------------------------------------
// Passes

void MemberList::addListReferences(Definition *def)
{
    bool defIsGroup = def && def->definitionType() == DefinitionIntf::TypeGroup;
    MemberListIterator it(*this);
    for (MemberDef *md; (md = it.current()); ++it)
    {
        if (md->getGroupDef() && !defIsGroup)
            continue;
        md->addListReference(def);
        MemberList *enumFields = md->enumFieldList();
        if (md->memberType() == MemberType_Enumeration && enumFields)
        {
            MemberListIterator vit(*enumFields);
            for (MemberDef *vmd; (vmd = vit.current()); ++vit)
                vmd->addListReference(def);
        }
    }
    if (!memberGroupList)
        return;
    MemberGroupListIterator mgli(*memberGroupList);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
        mg->addListReferences(def);
}

void MemberList::findSectionsInDocumentation()
{
    MemberListIterator it(*this);
    for (MemberDef *md; (md = it.current()); ++it)
        md->findSectionsInDocumentation();
    if (!memberGroupList)
        return;
    MemberGroupListIterator mgli(*memberGroupList);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
        mg->findSectionsInDocumentation();
}

//----------------------------------------------------------------------------
// Output


namespace
{
bool generateTreeView()
{
    static GenerationCached<bool, &g_memberListStateGeneration> value;
    return value.get([] { return Config_getBool("GENERATE_TREEVIEW"); });
}

bool briefMemberDesc()
{
    static GenerationCached<bool, &g_memberListStateGeneration> value;
    return value.get([] { return Config_getBool("BRIEF_MEMBER_DESC"); });
}

// The context of documentation texts: the first given of cd, nd, gd, fd.
Definition *textContext(ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd)
{
    if (cd)
        return (Definition *)cd;
    if (nd)
        return (Definition *)nd;
    if (gd)
        return (Definition *)gd;
    return (Definition *)fd;
}

bool groupHasHeader(const MemberGroup *mg)
{
    return !mg->header().isEmpty() && mg->header() != "[NOHEADER]";
}
} // namespace

void MemberList::writePlainDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                                        DefinitionIntf::DefType compoundType, ClassDef *inheritedFrom,
                                        const char *inheritId)
{
    countDecMembers();
    if (numDecMembers() == 0)
        return;
    ol.pushGeneratorState();
    bool first = TRUE;
    auto openList = [&] {
        if (first)
            ol.startMemberList();
        first = FALSE;
    };
    MemberListIterator it(*this);
    for (MemberDef *md; (md = it.current()); ++it)
    {
        if ((inheritedFrom && md->isReimplementedBy(inheritedFrom)) || !md->isBriefSectionVisible())
            continue;
        switch (md->memberType())
        {
        case MemberType_Enumeration: {
            QCString name = md->name();
            int i = name.findRev("::");
            if (i != -1)
                name = name.right(name.length() - i - 2);
            int users = 0;
            if (name.at(0) == '@')
            {
                MemberListIterator vit(*this);
                for (MemberDef *vmd; (vmd = vit.current()); ++vit)
                {
                    QCString vtype = vmd->typeString();
                    if (vtype.find(name) != -1)
                    {
                        vmd->setAnonymousEnumType(md);
                        users++;
                    }
                }
            }
            if (users == 0)
            {
                openList();
                ol.startMemberDeclaration();
                ol.startMemberItem(md->anchor(), 0, inheritId);
                ol.writeString("enum ");
                ol.insertMemberAlign(FALSE);
                md->writeEnumDeclaration(ol, cd, nd, fd, gd, compoundType);
                ol.endMemberItem();
                if (!md->briefDescription().isEmpty() && briefMemberDesc())
                {
                    ol.startMemberDescription(md->anchor(), inheritId);
                    ol.generateDoc(md->briefFile(), md->briefLine(), (Definition *)cd, md, md->briefDescription(),
                                   TRUE, FALSE, 0, TRUE, FALSE);
                    if (md->isDetailedSectionLinkable())
                    {
                        ol.pushGeneratorState();
                        ol.disableAllBut(OutputGenerator::Html);
                        ol.docify(" ");
                        ol.startTextLink(md->getOutputFileBase(), md->anchor());
                        ol.parseText(theTranslator->trMore());
                        ol.endTextLink();
                        ol.popGeneratorState();
                    }
                    ol.endMemberDescription();
                }
                ol.endMemberDeclaration(md->anchor(), inheritId);
            }
            md->warnIfUndocumented();
            break;
        }
        case MemberType_Friend:
            if (inheritedFrom == 0)
            {
                openList();
                md->writeDeclaration(ol, cd, nd, fd, gd, m_inGroup, compoundType, 0, inheritId);
                break;
            }
            // an inherited friend is shown like a value
            [[fallthrough]];
        case MemberType_EnumValue:
            if (m_inGroup)
            {
                openList();
                md->writeDeclaration(ol, cd, nd, fd, gd, m_inGroup, compoundType, inheritedFrom, inheritId);
            }
            break;
        default:
            openList();
            md->writeDeclaration(ol, cd, nd, fd, gd, m_inGroup, compoundType, inheritedFrom, inheritId);
            break;
        }
    }
    // Members of an anonymous compound whose declaration was not shown.
    if (cd)
    {
        MemberListIterator ait(*this);
        for (MemberDef *md; (md = ait.current()); ++ait)
        {
            if (!md->fromAnonymousScope() || md->anonymousDeclShown())
                continue;
            md->setFromAnonymousScope(FALSE);
            if (md->isBriefSectionVisible())
            {
                openList();
                md->writeDeclaration(ol, cd, nd, fd, gd, m_inGroup, compoundType);
            }
            md->setFromAnonymousScope(TRUE);
        }
    }
    if (!first)
        ol.endMemberList();
    ol.popGeneratorState();
}

void MemberList::writeDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                                   const char *title, const char *subtitle, DefinitionIntf::DefType compoundType,
                                   bool, bool showInline, ClassDef *inheritedFrom)
{
    static GenerationCached<bool, &g_memberListStateGeneration> vhdlOpt;
    bool optimizeVhdl = vhdlOpt.get([] { return Config_getBool("OPTIMIZE_OUTPUT_VHDL"); });
    QCString inheritId;
    countDecMembers(FALSE, gd);
    int num = numDecMembers();
    Definition *ctx = textContext(cd, nd, fd, gd);
    if (inheritedFrom)
    {
        if (cd && !optimizeVhdl && cd->countMembersIncludingGrouped(m_listType, inheritedFrom, TRUE) > 0)
        {
            ol.pushGeneratorState();
            ol.disableAllBut(OutputGenerator::Html);
            inheritId = substitute(listTypeAsString(), "-", "_") + "_" + stripPath(cd->getOutputFileBase());
            if (title)
                ol.writeInheritedSectionTitle(inheritId, cd->getReference(), cd->getOutputFileBase(), cd->anchor(),
                                              title, cd->displayName());
            ol.popGeneratorState();
        }
    }
    else if (num > 0)
    {
        if (title)
        {
            if (showInline)
            {
                ol.startInlineHeader();
                ol.parseText(title);
                ol.endInlineHeader();
            }
            else
            {
                ol.startMemberHeader(listTypeAsString());
                ol.parseText(title);
                ol.endMemberHeader();
            }
        }
        if (subtitle && !QCString(subtitle).stripWhiteSpace().isEmpty())
        {
            ol.startMemberSubtitle();
            ol.generateDoc("[generated]", -1, ctx, 0, subtitle, FALSE, FALSE, 0, FALSE, FALSE);
            ol.endMemberSubtitle();
        }
    }
    if (num > 0)
    {
        // VHDL declarations are written by the VHDL support, which is not
        // part of this build; its lists are written like any other.
        (void)optimizeVhdl;
        writePlainDeclarations(ol, cd, nd, fd, gd, compoundType, inheritedFrom, inheritId);
        if (memberGroupList)
        {
            MemberGroupListIterator mgli(*memberGroupList);
            for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
            {
                bool hasHeader = groupHasHeader(mg);
                if (inheritId.isEmpty())
                {
                    ol.startMemberGroupHeader(hasHeader);
                    if (hasHeader)
                        ol.parseText(mg->header());
                    ol.endMemberGroupHeader();
                    if (!mg->documentation().isEmpty())
                    {
                        ol.startMemberGroupDocs();
                        // messages about the text name the file and line it came from
                        bool located = !mg->docFile().isEmpty();
                        ol.generateDoc(located ? mg->docFile().data() : "[generated]", located ? mg->docLine() : -1,
                                       ctx, 0, mg->documentation() + "\n", FALSE, FALSE);
                        ol.endMemberGroupDocs();
                    }
                    ol.startMemberGroup();
                }
                mg->writePlainDeclarations(ol, cd, nd, fd, gd, inheritedFrom, inheritId);
                if (inheritId.isEmpty())
                    ol.endMemberGroup(hasHeader);
            }
        }
    }
    if (inheritedFrom && cd)
        cd->addGroupedInheritedMembers(ol, m_listType, inheritedFrom, inheritId);
}

void MemberList::writeDocumentation(OutputList &ol, const char *scopeName, Definition *container,
                                    const char *title, bool showEnumValues, bool showInline)
{
    countDocMembers(showEnumValues);
    if (numDocMembers() == 0)
        return;
    if (title)
    {
        ol.pushGeneratorState();
        ol.disable(OutputGenerator::Html);
        ol.writeRuler();
        ol.popGeneratorState();
        int level = showInline ? 2 : 0;
        ol.startGroupHeader(level);
        ol.parseText(title);
        ol.endGroupHeader(level);
    }
    ol.startMemberDocList();
    MemberListIterator it(*this);
    for (MemberDef *md; (md = it.current()); ++it)
        md->writeDocumentation(this, ol, scopeName, container, m_inGroup, showEnumValues, showInline);
    if (memberGroupList)
    {
        MemberGroupListIterator mgli(*memberGroupList);
        for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
            mg->writeDocumentation(ol, scopeName, container, showEnumValues, showInline);
    }
    ol.endMemberDocList();
}

void MemberList::writeSimpleDocumentation(OutputList &ol, Definition *container)
{
    countDocMembers(FALSE);
    if (numDocMembers() == 0)
        return;
    ol.startMemberDocSimple();
    MemberListIterator it(*this);
    for (MemberDef *md; (md = it.current()); ++it)
        md->writeMemberDocSimple(ol, container);
    ol.endMemberDocSimple();
}

void MemberList::writeDocumentationPage(OutputList &ol, const char *scopeName, Definition *container)
{
    bool treeView = generateTreeView();
    bool inFile = container->definitionType() == DefinitionIntf::TypeFile;
    // Values live on their enumeration's page; a member whose block is not
    // written gets no page; and no page file is opened twice (its second
    // opening would overwrite the first).
    std::set<std::string> written;
    MemberListIterator it(*this);
    for (MemberDef *md; (md = it.current()); ++it)
    {
        if (md->isEnumValue() || !md->isDetailedSectionVisible(m_inGroup, inFile))
            continue;
        QCString file = md->getOutputFileBase();
        if (!written.insert(std::string(file.data() ? file.data() : "")).second)
            continue;
        startFile(ol, file, md->name(), md->qualifiedName(), HLI_None, !treeView, container->getOutputFileBase());
        if (!treeView)
        {
            container->writeNavigationPath(ol);
            ol.endQuickIndices();
        }
        ol.startContents();
        if (treeView)
        {
            md->writeDocumentation(this, ol, scopeName, container, m_inGroup);
            ol.endContents();
            endFileWithNavPath(container, ol);
        }
        else
        {
            ol.writeString("<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">\n"
                           "  <tr>\n"
                           "   <td valign=\"top\">\n");
            container->writeQuickMemberLinks(ol, md);
            ol.writeString("   </td>\n");
            ol.writeString("   <td valign=\"top\" class=\"mempage\">\n");
            md->writeDocumentation(this, ol, scopeName, container, m_inGroup);
            ol.writeString("    </td>\n");
            ol.writeString("  </tr>\n");
            ol.writeString("</table>\n");
            endFile(ol);
        }
    }
    if (memberGroupList)
    {
        MemberGroupListIterator mgli(*memberGroupList);
        for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
            mg->writeDocumentationPage(ol, scopeName, container);
    }
}
