// The namespace model: construction, contents, using relations, look-ups,
// names, linkability and the per-namespace steps of the building passes;
// and the orderings of the namespace containers.
#include "model/namespacedef.h"

#include <memory>
#include <vector>

#include "base/substitute.h"
#include "config/config.h"
#include "config/message.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/scopestate_p.h"
#include "base/escape.h"
#include "output/outputlist.h"
#include "index/indexintf.h"
#include "model/pageframe.h"
#include "model/scopepage.h"
#include "model/symutil.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "model/resolve.h"
#include "util/util.h"

namespace
{

} // namespace

//----------------------------------------------------------------------------
// Construction

NamespaceDef::NamespaceDef(const char *df, int dl, int dc, const char *name, const char *lref, const char *fName,
                           const char *type, bool isPublished)
    : Definition(df, dl, dc, name), visited(FALSE), usingDirList(0), usingDeclList(0), m_allMembersDict(0),
      m_subGrouping(FALSE), m_type(NAMESPACE), m_isPublished(isPublished), m_filesInOrder(TRUE),
      m_filesSortPending(FALSE)
{
    // an empty tag-file name would give no page name at all
    if (fName && *fName)
        fileName = stripExtension(fName);
    else
        fileName = QCString("namespace") + name;
    // A namespace may hold any number of classes, each looked up by name.
    classSDict = new ClassSDict(17);
    classSDict->setIndexGrows(TRUE);
    namespaceSDict = new NamespaceSDict(17);
    m_innerCompounds = new SDict<Definition>(17);
    m_innerCompounds->setIndexGrows(TRUE);
    memberGroupSDict = new MemberGroupSDict(17);
    memberGroupSDict->setAutoDelete(TRUE);
    m_memberLists.setAutoDelete(TRUE);
    setReference(lref);
    m_subGrouping = Config_getBool("SUBGROUPING");
    QCString kind = type;
    if (kind == "module")
        m_type = MODULE;
    else if (kind == "constants")
        m_type = CONSTANT_GROUP;
}

NamespaceDef::~NamespaceDef()
{
    delete classSDict;
    delete namespaceSDict;
    delete m_innerCompounds;
    delete usingDirList;
    delete usingDeclList;
    delete memberGroupSDict;
    delete m_allMembersDict;
}

//----------------------------------------------------------------------------
// Contents

void NamespaceDef::insertUsedFile(const char *f)
{
    if (f == 0 || !m_fileSet.insert(f).second) return;
    if (Config_getBool("SORT_MEMBER_DOCS"))
    {
        // Inserting in order into a list in order gives all names in order:
        // the sort waits until the list is read, so that many files cost
        // n log n rather than a walk of the list for each.
        if (m_filesInOrder)
        {
            files.append(f);
            m_filesSortPending = TRUE;
        }
        else
        {
            files.inSort(f);
        }
        return;
    }
    settleUsedFiles();
    const char *last = files.getLast();
    if (last && qstrcompare(last, f) > 0) m_filesInOrder = FALSE;
    files.append(f);
}

const QStrList &NamespaceDef::getUsedFiles()
{
    settleUsedFiles();
    return files;
}

void NamespaceDef::settleUsedFiles()
{
    if (!m_filesSortPending) return;
    files.sort();
    m_filesSortPending = FALSE;
}

void NamespaceDef::insertClass(ClassDef *cd)
{
    if (classSDict->find(cd->name())) return;
    if (Config_getBool("SORT_BRIEF_DOCS"))
        classSDict->inSort(cd->name(), cd);
    else
        classSDict->append(cd->name(), cd);
}

void NamespaceDef::insertNamespace(NamespaceDef *nd)
{
    if (namespaceSDict->find(nd->name())) return;
    if (Config_getBool("SORT_MEMBER_DOCS"))
        namespaceSDict->inSort(nd->name(), nd);
    else
        namespaceSDict->append(nd->name(), nd);
}

void NamespaceDef::addInnerCompound(Definition *d)
{
    m_innerCompounds->append(d->localName(), d);
    if (d->definitionType() == TypeNamespace)
        insertNamespace(static_cast<NamespaceDef *>(d));
    else if (d->definitionType() == TypeClass)
        insertClass(static_cast<ClassDef *>(d));
}

void NamespaceDef::insertMember(MemberDef *md)
{
    if (md->isHidden()) return;
    createMemberList(MemberListType_allMembersList)->append(md);
    if (m_allMembersDict == 0) m_allMembersDict = new MemberSDict(17);
    m_allMembersDict->append(md->localName(), md);
    // an enumeration value is shown through its enumeration
    MemberListType decl, doc;
    if (scopeMemberListTypes(md->memberType(), decl, doc))
    {
        addMemberToList(decl, md);
        addMemberToList(doc, md);
        return;
    }
    if (md->memberType() == MemberType_EnumValue) return;
    err("NamespaceDef::insertMembers(): member `%s' with class scope `%s' inserted in namespace scope `%s'!\n",
        md->name().data(), md->getClassDef() ? md->getClassDef()->name().data() : "", name().data());
}

MemberList *NamespaceDef::createMemberList(MemberListType lt)
{
    m_memberLists.setAutoDelete(TRUE);
    return obtainMemberListOfType(m_memberLists, lt);
}

void NamespaceDef::addMemberToList(MemberListType lt, MemberDef *md)
{
    MemberList *ml = createMemberList(lt);
    ml->setNeedsSorting(scopeListNeedsSorting(lt));
    ml->append(md);
    if (isDeclarationList(ml->listType())) md->setSectionList(this, ml);
}

MemberList *NamespaceDef::getMemberList(MemberListType lt) const
{
    return findMemberListOfType(m_memberLists, lt);
}

void NamespaceDef::sortMemberLists()
{
    sortPendingMemberLists(m_memberLists);
}

//----------------------------------------------------------------------------
// Using relations

void NamespaceDef::addUsingDirective(NamespaceDef *nd)
{
    addUnlessPresent(usingDirList, nd);
}

void NamespaceDef::addUsingDeclaration(Definition *d)
{
    addUnlessPresent(usingDeclList, d);
}

void NamespaceDef::combineUsingRelations()
{
    if (visited) return;
    // The used namespaces combine their own relations first. The walk keeps
    // its own stack, so a long chain of directives cannot exhaust the call
    // stack; the marks end it on cycles.
    struct Frame
    {
        NamespaceDef *nd;
        std::unique_ptr<NamespaceSDict::Iterator> it;
    };
    std::vector<Frame> stack;
    auto enter = [&stack](NamespaceDef *nd) {
        nd->visited = TRUE;
        NamespaceSDict::Iterator *it = nd->usingDirList ? new NamespaceSDict::Iterator(*nd->usingDirList) : 0;
        stack.push_back(Frame{nd, std::unique_ptr<NamespaceSDict::Iterator>(it)});
    };
    enter(this);
    while (!stack.empty())
    {
        Frame &top = stack.back();
        if (top.it && top.it->current())
        {
            NamespaceDef *used = top.it->current();
            ++(*top.it);
            if (!used->visited) enter(used);
            continue;
        }
        NamespaceDef *nd = top.nd;
        stack.pop_back();
        if (nd->usingDirList) addTransitiveUsing(nd, nd->usingDirList);
    }
}

//----------------------------------------------------------------------------
// Look-ups and names

Definition *NamespaceDef::findInnerCompound(const char *n)
{
    if (n == 0) return 0;
    Definition *d = m_innerCompounds->find(n);
    if (d == 0 && usingDirList) d = usingDirList->find(n);
    if (d == 0 && usingDeclList) d = usingDeclList->find(n);
    return d;
}

MemberDef *NamespaceDef::getMemberByName(const QCString &n) const
{
    if (m_allMembersDict == 0 || n.isEmpty()) return 0;
    return m_allMembersDict->find(n);
}

int NamespaceDef::countMembers()
{
    MemberList *allMemberList = getMemberList(MemberListType_allMembersList);
    int count = 0;
    if (allMemberList)
    {
        allMemberList->countDocMembers();
        count = allMemberList->numDocMembers();
    }
    return count + classSDict->count();
}

QCString NamespaceDef::localName() const
{
    QCString result = name();
    int i = result.findRev("::");
    if (i != -1) result = result.mid((uint)i + 2);
    return result;
}

QCString NamespaceDef::displayName(bool includeScope) const
{
    QCString result = includeScope ? name() : localName();
    QCString sep = getLanguageSpecificSeparator(getLanguage());
    if (sep != "::") result = substitute(result, "::", sep);
    return result;
}

QCString NamespaceDef::getOutputFileBase() const
{
    if (isReference()) return fileName;
    return convertNameToFile(fileName);
}

bool NamespaceDef::isLinkableInProject() const
{
    static ScopeOptionCache<bool> extractAnonNamespaces;
    const QCString &n = name();
    int i = n.findRev("::");
    uint local = i == -1 ? 0 : (uint)i + 2;
    if (extractAnonNamespaces.get([] { return Config_getBool("EXTRACT_ANON_NSPACES"); }) &&
        n.mid(local, 20) == "anonymous_namespace{")
    {
        return TRUE;
    }
    bool anonymous = local < n.length() && n.at(local) == '@';
    return !n.isEmpty() && !anonymous && (hasDocumentation() || getLanguage() == SrcLangExt_CSharp) &&
           !isReference() && !isHidden() && !isArtificial();
}

bool NamespaceDef::isLinkable() const
{
    return isLinkableInProject() || isReference();
}

//----------------------------------------------------------------------------
// Passes over the content

void NamespaceDef::computeAnchors()
{
    if (MemberList *allMemberList = getMemberList(MemberListType_allMembersList)) setAnchors(allMemberList);
}

void NamespaceDef::addMembersToMemberGroup()
{
    addListsToMemberGroups(m_memberLists, isDeclarationList, m_subGrouping, &memberGroupSDict, this);
}

void NamespaceDef::distributeMemberGroupDocumentation()
{
    MemberGroupSDict::Iterator mgli(*memberGroupSDict);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli) mg->distributeMemberGroupDocumentation();
}

void NamespaceDef::findSectionsInDocumentation()
{
    docFindSections(documentation(), this, 0, docFile());
    findSectionsInGroupsAndLists(memberGroupSDict, m_memberLists, isDeclarationList);
}

void NamespaceDef::addListReferences()
{
    QCString prefix = getLanguage() == SrcLangExt_Fortran ? theTranslator->trModule(TRUE, TRUE)
                                                          : theTranslator->trNamespace(TRUE, TRUE);
    addRefItem(xrefListItems(), qualifiedName(), prefix, getOutputFileBase(), displayName(), 0, this);
    addListReferencesOfGroupsAndLists(memberGroupSDict, m_memberLists, isDocumentationList, this);
}

//----------------------------------------------------------------------------
// Containers

int NamespaceSDict::compareItems(QCollection::Item item1, QCollection::Item item2)
{
    return qstricmp(static_cast<NamespaceDef *>(item1)->name(), static_cast<NamespaceDef *>(item2)->name());
}

int NamespaceList::compareItems(QCollection::Item item1, QCollection::Item item2)
{
    return qstricmp(static_cast<NamespaceDef *>(item1)->name(), static_cast<NamespaceDef *>(item2)->name());
}

//----------------------------------------------------------------------------
// The declaration block of nested namespaces

namespace
{
ScopeOptionCache<bool> g_nsVhdl;

bool nsOption(ScopeOptionCache<bool> &cache, const char *name)
{
    return cache.get([name] { return Config::instance()->getBool(__FILE__, __LINE__, name); });
}

// Whether `nd` belongs in a block that lists constant groups or not.
bool belongsInBlock(const NamespaceDef *nd, bool isConstantGroup)
{
    if (nd->getLanguage() == SrcLangExt_IDL) return nd->isConstantGroup() == isConstantGroup;
    return !isConstantGroup;
}

// The kind word before a namespace's name in a declaration block.
QCString namespaceKeyword(const NamespaceDef *nd)
{
    switch (nd->getLanguage())
    {
    case SrcLangExt_Java:
    case SrcLangExt_CSharp:
        return "package ";
    case SrcLangExt_Fortran:
        return "module ";
    case SrcLangExt_IDL:
        if (nd->isModule()) return "module ";
        if (nd->isConstantGroup()) return "constants";
        err("Internal inconsistency: namespace in IDL not module or cg\n");
        return QCString();
    default:
        return QCString();
    }
}
} // namespace

bool NamespaceSDict::declVisible() const
{
    SDict<NamespaceDef>::Iterator ni(*this);
    for (NamespaceDef *nd; (nd = ni.current()); ++ni)
        if (nd->isLinkable()) return TRUE;
    return FALSE;
}

void NamespaceSDict::writeDeclaration(OutputList &ol, const char *title, bool isConstantGroup, bool localName)
{
    if (count() == 0 || nsOption(g_nsVhdl, "OPTIMIZE_OUTPUT_VHDL")) return;
    bool found = FALSE;
    SDict<NamespaceDef>::Iterator ni(*this);
    for (NamespaceDef *nd; (nd = ni.current()); ++ni)
    {
        if (!nd->isLinkable() || !belongsInBlock(nd, isConstantGroup)) continue;
        if (nd->getLanguage() != SrcLangExt_IDL && nd->isConstantGroup())
            err("Internal inconsistency: constant group but not IDL?\n");
        found = TRUE;
    }
    if (!found) return;

    bool tag = !Config_getString("GENERATE_TAGFILE").isEmpty();
    bool briefMemberDesc = briefMemberDescOption();
    ol.startMemberHeader("namespaces");
    ol.parseText(title);
    ol.endMemberHeader();
    ol.startMemberList();
    for (ni.toFirst(); NamespaceDef *nd = ni.current(); ++ni)
    {
        if (!nd->isLinkable() || !belongsInBlock(nd, isConstantGroup)) continue;
        ol.startMemberDeclaration();
        ol.startMemberItem(nd->getOutputFileBase(), 0, 0);
        QCString keyword = namespaceKeyword(nd);
        if (!keyword.isEmpty()) ol.docify(keyword);
        ol.insertMemberAlign(FALSE);
        ol.writeObjectLink(nd->getReference(), nd->getOutputFileBase(), 0,
                           localName ? nd->localName() : nd->displayName());
        if (tag && nd->isLinkableInProject())
            Lumenta::tagFile << "    <namespace>" << convertToXML(nd->name()) << "</namespace>" << endl;
        ol.endMemberItem();
        if (!nd->briefDescription().isEmpty() && briefMemberDesc)
        {
            ol.startMemberDescription(nd->getOutputFileBase(), 0);
            ol.generateDoc(nd->briefFile(), nd->briefLine(), nd, 0, nd->briefDescription(), FALSE, FALSE, 0, TRUE);
            ol.endMemberDescription();
        }
        ol.endMemberDeclaration(0, 0);
    }
    ol.endMemberList();
}

//----------------------------------------------------------------------------
// The namespace page and its tag-file compound

namespace
{
using NamespaceAction = LayoutAction<NamespaceDef>;

ScopeOptionCache<bool> g_nsTreeView, g_nsSeparatePages;

void nsMemberDecl(NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
    const LayoutDocEntryMemberDecl &lmd = static_cast<const LayoutDocEntryMemberDecl &>(e);
    nd.writeMemberDeclarations(ol, lmd.type, lmd.title(lang));
}

void nsMemberDef(NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
    const LayoutDocEntryMemberDef &lmd = static_cast<const LayoutDocEntryMemberDef &>(e);
    nd.writeMemberDocumentation(ol, lmd.type, lmd.title(lang));
}

void nsNested(NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang, bool constantGroups)
{
    if (nd.getNamespaceSDict())
        nd.getNamespaceSDict()->writeDeclaration(ol, sectionTitle(e, lang), constantGroups, TRUE);
}

bool memberOfNamespace(const MemberDef *md, const Definition *scope)
{
    return md->getNamespaceDef() == scope;
}

// The sections of a namespace page by layout entry.
const NamespaceAction g_nsActions[] = {
    {LayoutDocEntry::BriefDesc,
     [](NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { writeScopeBriefDescription(ol, &nd); }},
    {LayoutDocEntry::MemberDeclStart,
     [](NamespaceDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { ol.startMemberSections(); }},
    {LayoutDocEntry::NamespaceClasses,
     [](NamespaceDef &d, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
         if (d.getClassSDict()) d.getClassSDict()->writeDeclaration(ol, 0, sectionTitle(e, lang), TRUE);
     }},
    {LayoutDocEntry::NamespaceNestedNamespaces,
     [](NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
         nsNested(nd, ol, e, lang, FALSE);
     }},
    {LayoutDocEntry::NamespaceNestedConstantGroups,
     [](NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
         nsNested(nd, ol, e, lang, TRUE);
     }},
    {LayoutDocEntry::MemberGroups,
     [](NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { nd.writeMemberGroups(ol); }},
    {LayoutDocEntry::MemberDecl, nsMemberDecl},
    {LayoutDocEntry::MemberDeclEnd,
     [](NamespaceDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { ol.endMemberSections(); }},
    {LayoutDocEntry::DetailedDesc,
     [](NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
         nd.writeDetailedDescription(ol, sectionTitle(e, lang));
     }},
    {LayoutDocEntry::MemberDefStart,
     [](NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { nd.startMemberDocumentation(ol); }},
    {LayoutDocEntry::NamespaceInlineClasses,
     [](NamespaceDef &d, OutputList &ol, const LayoutDocEntry &, SrcLangExt) {
         if (d.getClassSDict()) d.getClassSDict()->writeDocumentation(ol, &d);
     }},
    {LayoutDocEntry::MemberDef, nsMemberDef},
    {LayoutDocEntry::MemberDefEnd,
     [](NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { nd.endMemberDocumentation(ol); }},
    {LayoutDocEntry::AuthorSection,
     [](NamespaceDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { writeScopeAuthorSection(ol); }},
};
} // namespace

QCString NamespaceDef::title() const
{
    QCString dn = displayName();
    switch (getLanguage())
    {
    case SrcLangExt_Java:
    case SrcLangExt_CSharp:
        return theTranslator->trPackage(dn);
    case SrcLangExt_Fortran:
        return theTranslator->trModuleReference(dn);
    case SrcLangExt_IDL:
        return isConstantGroup() ? theTranslator->trConstantGroupReference(dn) : theTranslator->trModuleReference(dn);
    default:
        return theTranslator->trNamespaceReference(dn);
    }
}

void NamespaceDef::writeDocumentation(OutputList &ol)
{
    bool treeView = nsOption(g_nsTreeView, "GENERATE_TREEVIEW");
    QCString pageTitle = title();
    QCString base = getOutputFileBase();
    frameStartFile(ol, base, name(), pageTitle, HLI_NamespaceVisible, !treeView);
    if (!treeView)
    {
        if (getOuterScope() != Lumenta::globalScope) writeNavigationPath(ol);
        ol.endQuickIndices();
    }
    frameStartTitle(ol, base, this);
    ol.parseText(pageTitle);
    addGroupListToTitle(ol, this);
    addNamespaceAttributes(ol);
    frameEndTitle(ol, base, displayName());
    ol.startContents();
    addPageToSearchIndex(this);

    bool tag = tagFileWanted();
    if (tag)
    {
        Lumenta::tagFile << "  <compound kind=\"namespace\">" << endl;
        writeTagElement("name", name());
        writeTagElement("filename", base, Lumenta::htmlFileExtension);
        if (!id().isEmpty()) writeTagElement("clangid", id());
    }
    if (Lumenta::indexList) Lumenta::indexList->addIndexItem(this, 0, 0, 0);

    walkPageLayout(*this, ol, LayoutDocManager::Namespace, g_nsActions, "Namespace");

    ol.endContents();
    frameEndFileWithNavPath(this, ol);
    // closes the compound, then writes the class elements queued meanwhile
    if (tag) endTagFileCompound(this);
    if (nsOption(g_nsSeparatePages, "SEPARATE_MEMBER_PAGES"))
    {
        if (MemberList *ml = getMemberList(MemberListType_allMembersList)) ml->sort();
        writeMemberPages(ol);
    }
}

void NamespaceDef::writeDetailedDescription(OutputList &ol, const QCString &title)
{
    if (!((!briefDescription().isEmpty() && repeatBriefOption()) || !documentation().isEmpty())) return;
    writeDetailsHeading(ol, title);
    ol.startTextBlock(FALSE);
    writeScopeDetailedText(ol, this);
    ol.endTextBlock(FALSE);
}

void NamespaceDef::writeMemberGroups(OutputList &ol)
{
    writeMemberGroupBlocks(ol, memberGroupSDict, m_subGrouping, TRUE, 0, this, 0, 0);
}

void NamespaceDef::writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title)
{
    if (MemberList *ml = getMemberList(lt)) ml->writeDeclarations(ol, 0, this, 0, 0, title, 0, definitionType());
}

void NamespaceDef::writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title)
{
    if (MemberList *ml = getMemberList(lt)) ml->writeDocumentation(ol, displayName(), this, title);
}

void NamespaceDef::startMemberDocumentation(OutputList &ol)
{
    startScopeMemberDocumentation(ol, nsOption(g_nsSeparatePages, "SEPARATE_MEMBER_PAGES"));
}

void NamespaceDef::endMemberDocumentation(OutputList &ol)
{
    endScopeMemberDocumentation(ol, nsOption(g_nsSeparatePages, "SEPARATE_MEMBER_PAGES"));
}

void NamespaceDef::addNamespaceAttributes(OutputList &ol)
{
    if (getLanguage() != SrcLangExt_IDL || !isConstantGroup() || !m_isPublished) return;
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    ol.startLabels();
    ol.writeLabel("published", FALSE);
    ol.endLabels();
    ol.popGeneratorState();
}

void NamespaceDef::writeSummaryLinks(OutputList &ol)
{
    writeScopeSummaryLinks(
        ol, LayoutDocManager::Namespace, getLanguage(),
        {{LayoutDocEntry::NamespaceClasses, "nested-classes", classSDict && classSDict->declVisible()},
         {LayoutDocEntry::NamespaceNestedNamespaces, "namespaces", namespaceSDict && namespaceSDict->declVisible()}},
        [this](MemberListType lt) { return getMemberList(lt); });
}

void NamespaceDef::writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const
{
    writeScopeQuickMemberLinks(ol, getMemberList(MemberListType_allMembersList), currentMd, memberOfNamespace, this);
}

void NamespaceDef::writeMemberPages(OutputList &ol)
{
    writeScopeMemberPages(ol, m_memberLists, displayName(), this);
}
