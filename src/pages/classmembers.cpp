// The member sections of the class page: the declaration and documentation
// sections, the inherited members and their counts, the anonymous compound
// inside a declaration row, the member pages and the all-members page.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "config/config.h"
#include "model/classdef.h"
#include "model/classdef_p.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "index/index.h"
#include "model/symutil.h"
#include "output/layout.h"
#include "output/outputlist.h"
#include "pages/classpage.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"

namespace
{
// One member declaration section of the class layout, with its texts.
struct ClassLayoutEntry
{
    MemberListType type;
    QCString title;
};

// The declaration sections of the class layout, in order.
std::vector<ClassLayoutEntry> layoutDecls(SrcLangExt lang)
{
    std::vector<ClassLayoutEntry> decls;
    QListIterator<LayoutDocEntry> eli(LayoutDocManager::instance().docEntries(LayoutDocManager::Class));
    for (LayoutDocEntry *lde; (lde = eli.current()); ++eli)
    {
        if (lde->kind() != LayoutDocEntry::MemberDecl)
            continue;
        const LayoutDocEntryMemberDecl *md = static_cast<const LayoutDocEntryMemberDecl *>(lde);
        decls.push_back({md->type, md->title(lang)});
    }
    return decls;
}
} // namespace

//----------------------------------------------------------------------------
// Inherited members and inline declarations

namespace
{
// One row per kind of list that protected and private inheritance remap:
// the public, protected and private list of that kind.
struct ProtectionTriple
{
    MemberListType pub, pro, pri;
};
const ProtectionTriple g_protectionTriples[] = {
    {MemberListType_pubMethods, MemberListType_proMethods, MemberListType_priMethods},
    {MemberListType_pubStaticMethods, MemberListType_proStaticMethods, MemberListType_priStaticMethods},
    {MemberListType_pubSlots, MemberListType_proSlots, MemberListType_priSlots},
    {MemberListType_pubAttribs, MemberListType_proAttribs, MemberListType_priAttribs},
    {MemberListType_pubStaticAttribs, MemberListType_proStaticAttribs, MemberListType_priStaticAttribs},
    {MemberListType_pubTypes, MemberListType_proTypes, MemberListType_priTypes},
};
} // namespace

void convertProtectionLevel(MemberListType inListType, Protection inProt, int *outListType1, int *outListType2)
{
    *outListType1 = inListType;
    *outListType2 = -1;
    for (const ProtectionTriple &t : g_protectionTriples)
    {
        bool isPub = inListType == t.pub, isPro = inListType == t.pro, isPri = inListType == t.pri;
        if (!isPub && !isPro && !isPri)
            continue;
        switch (inProt)
        {
        case Public:
            if (isPri)
                *outListType1 = -1;
            break;
        case Protected:
            if (isPub || isPri)
                *outListType1 = -1;
            else
                *outListType1 = t.pub, *outListType2 = t.pro;
            break;
        case Private:
            if (isPub || isPro)
                *outListType1 = -1;
            else
                *outListType1 = t.pub, *outListType2 = t.pro;
            break;
        case Package:
            break;
        }
        return;
    }
}

namespace
{
// A member group has a section of its own unless all its members lie in
// one section and the class groups them there.
bool hasOwnSection(const ClassDef *cd, const MemberGroup *mg)
{
    return mg->hasOwnSection(cd->subGrouping());
}

typedef std::unordered_map<const ClassDef *, std::vector<int>> VisitedLists;

int countInheritedRecursive(ClassDef *cd, MemberListType lt, VisitedLists &visited);

// What base `icd` gives to list `lt` of `cd`, counted once per (base, list
// type) in one count.
int baseShare(ClassDef *icd, MemberListType lt, ClassDef *cd, VisitedLists &visited)
{
    std::vector<int> &seen = visited[icd];
    if (std::find(seen.begin(), seen.end(), (int)lt) != seen.end())
        return 0;
    seen.push_back((int)lt);
    int count = icd->getMemberList(lt) ? icd->countMembersIncludingGrouped(lt, cd, TRUE) : 0;
    return count + countInheritedRecursive(icd, lt, visited);
}

int countInheritedRecursive(ClassDef *cd, MemberListType lt, VisitedLists &visited)
{
    MemberList *ml = cd->getMemberList(lt);
    if ((ml && ml->countInheritableMembers(cd) > 0) || cd->baseClasses() == 0)
        return 0;
    int count = 0;
    BaseClassListIterator it(*cd->baseClasses());
    for (BaseClassDef *ibcd; (ibcd = it.current()); ++it)
    {
        if (ibcd->classDef == 0)
            continue;
        int out[2];
        convertProtectionLevel(lt, ibcd->prot, &out[0], &out[1]);
        for (int o : out)
            if (o != -1)
                count += baseShare(ibcd->classDef, (MemberListType)o, cd, visited);
    }
    return count;
}
} // namespace

int ClassDef::countMembersIncludingGrouped(MemberListType lt, ClassDef *inheritedFrom, bool additional)
{
    int count = 0;
    MemberList *ml = getMemberList(lt);
    if (ml)
        count = ml->countInheritableMembers(inheritedFrom);
    if (m_impl->memberGroupSDict)
    {
        MemberGroupSDict::Iterator mgli(*m_impl->memberGroupSDict);
        for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
            if (hasOwnSection(this, mg) == additional)
                count += mg->countGroupedInheritedMembers(lt);
    }
    return count;
}

int ClassDef::countInheritedDecMembers(MemberListType lt)
{
    VisitedLists visited;
    return countInheritedRecursive(this, lt, visited);
}

void ClassDef::addGroupedInheritedMembers(OutputList &ol, MemberListType lt, ClassDef *inheritedFrom,
                                          const QCString &inheritId)
{
    if (m_impl->memberGroupSDict == 0)
        return;
    MemberGroupSDict::Iterator mgli(*m_impl->memberGroupSDict);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
        if (hasOwnSection(this, mg))
            mg->addGroupedInheritedMembers(ol, this, lt, inheritedFrom, inheritId);
}

void ClassDef::writeDeclaration(OutputList &ol, MemberDef *md, bool inGroup, ClassDef *inheritedFrom,
                                const char *inheritId)
{
    ol.docify(compoundTypeString());
    QCString cn = name();
    int ri = cn.findRev("::");
    if (ri != -1)
        cn = cn.right(cn.length() - ri - 2);
    if (!cn.isEmpty() && cn.at(0) != '@' && md)
    {
        if (cn.right(2) == "-p")
            cn = cn.left(cn.length() - 2);
        ol.docify(" ");
        if (isLinkable())
            ol.writeObjectLink(0, 0, md->anchor(), cn);
        else
        {
            ol.startBold();
            ol.docify(cn);
            ol.endBold();
        }
    }
    ol.docify(" {");
    ol.endMemberItem();
    if (m_impl->memberGroupSDict)
    {
        MemberGroupSDict::Iterator mgli(*m_impl->memberGroupSDict);
        for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
        {
            mg->setInGroup(inGroup);
            mg->writePlainDeclarations(ol, this, 0, 0, 0, inheritedFrom, inheritId);
        }
    }
    for (const ClassLayoutEntry &d : layoutDecls(getLanguage()))
        writePlainMemberDeclaration(ol, d.type, inGroup, inheritedFrom, inheritId);
}

//----------------------------------------------------------------------------
// Member sections of the class page

void ClassDef::startMemberDeclarations(OutputList &ol)
{
    ol.startMemberSections();
}

void ClassDef::endMemberDeclarations(OutputList &ol)
{
    if (!classOptions().inlineInheritedMemb && countAdditionalInheritedMembers() > 0)
    {
        ol.startMemberHeader("inherited");
        ol.parseText(theTranslator->trAdditionalInheritedMembers());
        ol.endMemberHeader();
        writeAdditionalInheritedMembers(ol);
    }
    ol.endMemberSections();
}

void ClassDef::startMemberDocumentation(OutputList &ol)
{
    if (classOptions().separateMemberPages)
    {
        ol.disable(OutputGenerator::Html);
        Lumenta::suppressDocWarnings = TRUE;
    }
}

void ClassDef::endMemberDocumentation(OutputList &ol)
{
    if (classOptions().separateMemberPages)
    {
        ol.enable(OutputGenerator::Html);
        Lumenta::suppressDocWarnings = FALSE;
    }
}

void ClassDef::writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title,
                                       const char *subTitle, bool showInline, ClassDef *inheritedFrom, int lt2,
                                       bool invert, ClassVisitSet *visitedClasses)
{
    MemberList *ml = getMemberList(lt);
    if (ml)
    {
        // VHDL declarations belong to the VHDL support, which this build
        // does not have; its lists are written like any other.
        ml->writeDeclarations(ol, this, 0, 0, 0, title, subTitle, TypeClass, FALSE, showInline, inheritedFrom);
        MemberList *ml2 = lt2 != -1 ? getMemberList((MemberListType)lt2) : 0;
        if (ml2)
            ml2->writeDeclarations(ol, this, 0, 0, 0, 0, 0, TypeClass, FALSE, showInline, inheritedFrom);
    }
    if (!classOptions().inlineInheritedMemb)
    {
        ClassVisitSet fresh;
        writeInheritedMemberDeclarations(ol, lt, title, inheritedFrom ? inheritedFrom : this, invert,
                                         visitedClasses ? visitedClasses : &fresh);
    }
}

void ClassDef::writeInheritedMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title,
                                                ClassDef *inheritedFrom, bool invert,
                                                ClassVisitSet *visitedClasses)
{
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    int count = countMembersIncludingGrouped(lt, inheritedFrom, FALSE);
    if ((count > 0) != invert && m_impl->inherits)
    {
        BaseClassListIterator it(*m_impl->inherits);
        for (BaseClassDef *ibcd; (ibcd = it.current()); ++it)
        {
            ClassDef *icd = ibcd->classDef;
            if (icd == 0)
                continue;
            int lt1, lt2;
            convertProtectionLevel(lt, ibcd->prot, &lt1, &lt2);
            // A class met twice through multiple or virtual inheritance is
            // shown once.
            if (!visitedClasses->insert(icd).second)
                continue;
            if (lt1 != -1)
                icd->writeMemberDeclarations(ol, (MemberListType)lt1, title, 0, invert, inheritedFrom, lt2, invert,
                                             visitedClasses);
        }
    }
    ol.popGeneratorState();
}

void ClassDef::writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title, bool showInline)
{
    MemberList *ml = getMemberList(lt);
    if (ml)
        ml->writeDocumentation(ol, displayName(), this, title, FALSE, showInline);
}

void ClassDef::writePlainMemberDeclaration(OutputList &ol, MemberListType lt, bool inGroup,
                                           ClassDef *inheritedFrom, const char *inheritId)
{
    MemberList *ml = getMemberList(lt);
    if (ml == 0)
        return;
    ml->setInGroup(inGroup);
    ml->writePlainDeclarations(ol, this, 0, 0, 0, TypeClass, inheritedFrom, inheritId);
}

int ClassDef::countAdditionalInheritedMembers()
{
    int total = 0;
    for (const ClassLayoutEntry &d : layoutDecls(getLanguage()))
        if (d.type != MemberListType_friends)
            total += countInheritedDecMembers(d.type);
    return total;
}

void ClassDef::writeAdditionalInheritedMembers(OutputList &ol)
{
    for (const ClassLayoutEntry &d : layoutDecls(getLanguage()))
    {
        MemberList *ml = getMemberList(d.type);
        if (ml)
            ml->countDecMembers();
        if (ml == 0 || ml->numDecMembers() == 0)
        {
            ClassVisitSet visited;
            writeInheritedMemberDeclarations(ol, d.type, d.title, this, TRUE, &visited);
        }
    }
}

void ClassDef::writeMemberPages(OutputList &ol)
{
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    QListIterator<MemberList> mli(m_impl->memberLists);
    for (MemberList *ml; (ml = mli.current()); ++mli)
        if (ml->listType() & MemberListType_detailedLists)
            ml->writeDocumentationPage(ol, displayName(), this);
    ol.popGeneratorState();
}

//----------------------------------------------------------------------------
// The all-members page

namespace
{
typedef bool (MemberDef::*MemberTest)() const;
struct ListLabel
{
    MemberTest test;
    const char *word;
};
// The words after the protection and virtualness, in order.
const ListLabel g_listLabelsTail[] = {
    {&MemberDef::isStatic, "static"},           {&MemberDef::isSignal, "signal"},
    {&MemberDef::isSlot, "slot"},               {&MemberDef::isOptional, "optional"},
    {&MemberDef::isAttribute, "attribute"},     {&MemberDef::isUNOProperty, "property"},
    {&MemberDef::isReadonly, "readonly"},       {&MemberDef::isBound, "bound"},
    {&MemberDef::isRemovable, "removable"},     {&MemberDef::isConstrained, "constrained"},
    {&MemberDef::isTransient, "transient"},     {&MemberDef::isMaybeVoid, "maybevoid"},
    {&MemberDef::isMaybeDefault, "maybedefault"}, {&MemberDef::isMaybeAmbiguous, "maybeambiguous"},
};

// The kind words after a member's name in a row.
void writeMemberKindSuffix(OutputList &ol, MemberDef *md, bool withFriendParts)
{
    if (md->isFunction() || md->isSignal() || md->isSlot() || (withFriendParts && md->isFriend() && md->argsString()))
        ol.docify(md->argsString());
    else if (md->isEnumerate())
        ol.parseText(" " + theTranslator->trEnumName());
    else if (md->isEnumValue())
        ol.parseText(" " + theTranslator->trEnumValue());
    else if (md->isTypedef())
        ol.docify(" typedef");
    else if (withFriendParts && md->isFriend() && qstrcmp(md->typeString(), "friend class") == 0)
        ol.docify(" class");
}

std::vector<const char *> allMembersLabels(const ClassDef *cd, const MemberInfo *mi, bool inlineInfo)
{
    MemberDef *md = mi->memberDef;
    Protection prot = mi->prot;
    Specifier virt = md->virtualness();
    bool objc = cd->isObjectiveC();
    bool idl = cd->getLanguage() == SrcLangExt_IDL;
    std::vector<const char *> sl;
    bool any = prot != Public || (virt != Normal && !objc) || md->isFriend() || md->isRelated() ||
               md->isExplicit() || md->isMutable() || (md->isInline() && inlineInfo) || md->isSignal() ||
               md->isSlot() || (idl && (md->isOptional() || md->isAttribute() || md->isUNOProperty())) ||
               md->isStatic() || md->getLanguage() == SrcLangExt_VHDL;
    if (!any || md->getLanguage() == SrcLangExt_VHDL)
        return sl; // VHDL kind names belong to the VHDL support
    if (md->isFriend())
        return {"friend"};
    if (md->isRelated())
        return {"related"};
    if (inlineInfo && md->isInline())
        sl.push_back("inline");
    if (md->isExplicit())
        sl.push_back("explicit");
    if (md->isMutable())
        sl.push_back("mutable");
    static const char *const protWords[] = {0, "protected", "private", "package"};
    if (protWords[prot])
        sl.push_back(protWords[prot]);
    if (virt == Virtual && !objc)
        sl.push_back("virtual");
    else if (virt == Pure)
        sl.push_back("pure virtual");
    for (const ListLabel &l : g_listLabelsTail)
        if ((md->*l.test)())
            sl.push_back(l.word);
    return sl;
}

void writeClassLink(OutputList &ol, ClassDef *cd, const QCString &name)
{
    ol.writeObjectLink(cd->getReference(), cd->getOutputFileBase(), cd->anchor(), name);
}
} // namespace

void ClassDef::writeMemberList(OutputList &ol)
{
    const ClassOptions &o = classOptions();
    if (m_impl->allMemberNameInfoSDict == 0 || o.optimizeForC)
        return;
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    QCString memListFile = getMemberListFileName();
    startFile(ol, memListFile, memListFile, theTranslator->trMemberList(), HLI_ClassVisible, !o.treeView,
                   getOutputFileBase());
    if (!o.treeView)
    {
        if (getOuterScope() != Lumenta::globalScope)
            writeNavigationPath(ol);
        ol.endQuickIndices();
    }
    startTitle(ol, 0);
    ol.parseText(displayName() + " " + theTranslator->trMemberList());
    endTitle(ol, 0, 0);
    ol.startContents();
    ol.startParagraph();
    ol.parseText(theTranslator->trThisIsTheListOfAllMembers());
    writeClassLink(ol, this, displayName());
    ol.parseText(theTranslator->trIncludingInheritedMembers());
    ol.endParagraph();
    ol.writeString("<table class=\"directory\">\n");

    bool objc = isObjectiveC();
    int row = 0;
    MemberNameInfoSDict::Iterator mnii(*m_impl->allMemberNameInfoSDict);
    for (MemberNameInfo *mni; (mni = mnii.current()); ++mnii)
    {
        MemberNameInfoIterator mii(*mni);
        for (MemberInfo *mi; (mi = mii.current()); ++mii)
        {
            MemberDef *md = mi->memberDef;
            ClassDef *cd = md->getClassDef();
            if (cd == 0 || md->name().isEmpty() || md->name().at(0) == '@')
                continue;
            bool objcMethod = md->isObjCMethod();
            const char *objcCell = objcMethod ? (md->isStatic() ? "+&#160;</td><td" : "-&#160;</td><td") : "</td><td";
            if (cd->isLinkable() && md->isLinkable())
            {
                ol.writeString("  <tr");
                if (row++ % 2 == 0)
                    ol.writeString(" class=\"even\"");
                ol.writeString("><td class=\"entry\">");
                if (objc)
                    ol.writeString(objcMethod ? QCString(objcCell) + ">" : QCString("</td><td class=\"entry\">"));
                if (objcMethod)
                {
                    ol.writeObjectLink(md->getReference(), md->getOutputFileBase(), md->anchor(), md->name());
                }
                else
                {
                    ol.writeObjectLink(md->getReference(), md->getOutputFileBase(), md->anchor(),
                                       mi->ambiguityResolutionScope + md->name());
                    writeMemberKindSuffix(ol, md, TRUE);
                }
                ol.writeString("</td>");
            }
            else if (!o.hideUndocMembers && (protectionLevelVisible(md->protection()) || md->isFriend()))
            {
                ol.writeString("  <tr bgcolor=\"#f0f0f0\"");
                if (row++ % 2 == 0)
                    ol.writeString(" class=\"even\"");
                ol.writeString("><td class=\"entry\">");
                if (objc)
                    ol.writeString(QCString(objcCell) + " class=\"entry\">");
                ol.startBold();
                ol.docify(md->name());
                ol.endBold();
                if (!objcMethod)
                    writeMemberKindSuffix(ol, md, FALSE);
                ol.writeString(" (");
                ol.parseText(theTranslator->trDefinedIn() + " ");
                if (cd->isLinkable())
                {
                    writeClassLink(ol, cd, cd->displayName());
                }
                else
                {
                    ol.startBold();
                    ol.docify(cd->displayName());
                    ol.endBold();
                }
                ol.writeString(")");
                ol.writeString("</td>");
            }
            else
            {
                continue;
            }
            ol.writeString("<td class=\"entry\">");
            writeClassLink(ol, cd, md->category() ? md->category()->displayName() : cd->displayName());
            ol.writeString("</td>");
            ol.writeString("<td class=\"entry\">");
            std::vector<const char *> labels = allMembersLabels(this, mi, o.inlineInfo);
            if (!labels.empty())
            {
                ol.writeString("<span class=\"mlabel\">");
                for (size_t i = 0; i < labels.size(); i++)
                {
                    if (i > 0)
                        ol.writeString("</span><span class=\"mlabel\">");
                    ol.docify(labels[i]);
                }
                ol.writeString("</span>");
            }
            ol.writeString("</td>");
            ol.writeString("</tr>\n");
        }
    }
    ol.writeString("</table>");
    endFile(ol, FALSE, FALSE, QCString());
    ol.popGeneratorState();
}
