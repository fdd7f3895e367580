// Pages: their names and links, the page tree and where a page is listed.
#include "model/pagedef.h"

#include "base/escape.h"
#include "config/config.h"
#include "index/indexintf.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/membergroup.h"
#include "model/namespacedef.h"
#include "model/pageframe.h"
#include "model/reflist.h"
#include "model/section.h"
#include "output/outputlist.h"
#include "util/util.h"

namespace
{
// EXTERNAL_PAGES, read once and kept for the run: -1 not read yet.
int g_externalPages = -1;

// GENERATE_TREEVIEW, read once by the page writer: -1 not read yet.
int g_treeView = -1;

bool readOnce(int &cache, const char *option)
{
    if (cache == -1)
        cache = Config_getBool(option) ? 1 : 0;
    return cache == 1;
}

bool externalPages()
{
    return readOnce(g_externalPages, "EXTERNAL_PAGES");
}

// The heading level of a sub-page inside its parent's printed document.
SectionInfo::SectionType subPageSectionType(int parentLevel)
{
    switch (parentLevel)
    {
    case 0: return SectionInfo::Page;
    case 1: return SectionInfo::Section;
    case 2: return SectionInfo::Subsection;
    case 3: return SectionInfo::Subsubsection;
    default: return SectionInfo::Paragraph;
    }
}

// The generated list pages (citations, cross-reference lists) are rebuilt
// by every project and so are not offered to others through the tag file.
bool isGeneratedListPage(const QCString &name)
{
    if (name == "citelist")
        return TRUE;
    if (Lumenta::xrefLists == 0)
        return FALSE;
    QDictIterator<RefList> it(*Lumenta::xrefLists);
    for (RefList *rl; (rl = it.current()); ++it)
    {
        if (rl->listName() == name)
            return TRUE;
    }
    return FALSE;
}
} // namespace

void resetPageDefState()
{
    g_externalPages = -1;
    g_treeView = -1;
}

PageDef::PageDef(const char *f, int l, const char *n, const char *d, const char *t)
    : Definition(f, l, 1, n), m_title(t), m_subPageDict(new PageSDict(7)), m_pageScope(0), m_nestingLevel(0),
      m_showToc(FALSE)
{
    setDocumentation(d, f, l);
}

PageDef::~PageDef()
{
    delete m_subPageDict;
}

QCString PageDef::displayName(bool) const
{
    return !m_title.isEmpty() ? m_title : name();
}

QCString PageDef::getOutputFileBase() const
{
    GroupDef *gd = getGroupDef();
    return gd ? gd->getOutputFileBase() : m_fileName;
}

bool PageDef::isLinkableInProject() const
{
    return !isReference();
}

bool PageDef::isLinkable() const
{
    return isLinkableInProject() || isReference();
}

void PageDef::addInnerCompound(Definition *def)
{
    if (!def || def->definitionType() != TypePage)
        return;
    PageDef *pd = static_cast<PageDef *>(def);
    // A page below itself would make the page tree, and every walk of it,
    // endless.
    for (Definition *d = this; d && d->definitionType() == TypePage; d = d->getOuterScope())
    {
        if (d == pd)
            return;
    }
    m_subPageDict->append(pd->name(), pd);
    pd->setOuterScope(this);
    pd->setNestingLevel(this == Lumenta::mainPage ? m_nestingLevel : m_nestingLevel + 1);
}

void PageDef::setNestingLevel(int l)
{
    m_nestingLevel = l;
    // The pages below follow, so that a page added under a parent after
    // its own sub-pages still tells their depth right.
    PageSDict::Iterator it(*m_subPageDict);
    for (PageDef *pd; (pd = it.current()); ++it)
    {
        if (pd->getOuterScope() == this)
            pd->setNestingLevel(this == Lumenta::mainPage ? l : l + 1);
    }
}

GroupDef *PageDef::getGroupDef() const
{
    GroupList *groups = partOfGroups();
    return groups ? groups->getFirst() : 0;
}

bool PageDef::hasSubPages() const
{
    return m_subPageDict->count() > 0;
}

bool PageDef::hasParentPage() const
{
    Definition *outer = getOuterScope();
    return outer && outer->definitionType() == TypePage;
}

bool PageDef::visibleInIndex() const
{
    return !getGroupDef() && (!isReference() || externalPages());
}

bool PageDef::documentedPage() const
{
    return !getGroupDef() && !isReference();
}

void PageDef::findSectionsInDocumentation()
{
    docFindSections(documentation(), this, 0, docFile());
}

void PageDef::writeDocumentation(OutputList &ol)
{
    bool generateTreeView = readOnce(g_treeView, "GENERATE_TREEVIEW");
    QCString pageName = escapeCharsInString(name(), FALSE, TRUE);
    QCString manPageName = escapeCharsInString(name(), TRUE, TRUE);
    QCString fileBase = getOutputFileBase();
    Definition *outer = getOuterScope();
    bool outerNavPath = outer && outer != static_cast<Definition *>(Lumenta::globalScope) && !Config_getBool("DISABLE_INDEX");

    ol.pushGeneratorState();
    if (m_nestingLevel > 0)
    {
        // A sub-page is a section of its parent in the printed formats.
        ol.disableAll();
        ol.enable(OutputGenerator::Man);
        ol.enable(OutputGenerator::Html);
    }

    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Man);
    frameStartFile(ol, fileBase, manPageName, m_title, HLI_Pages, !generateTreeView);
    ol.popGeneratorState();
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Man);
    frameStartFile(ol, fileBase, pageName, m_title, HLI_Pages, !generateTreeView);
    ol.popGeneratorState();

    if (!generateTreeView)
    {
        if (outerNavPath)
            outer->writeNavigationPath(ol);
        ol.endQuickIndices();
    }

    writeTitles(ol, manPageName);
    if (m_showToc && hasSections())
        writeToc(ol);
    writePageDocumentation(ol);

    if (generateTreeView && outerNavPath)
    {
        ol.endContents();
        frameEndFileWithNavPath(outer, ol);
    }
    else
    {
        frameEndFile(ol);
    }
    ol.popGeneratorState();

    if (!Config_getString("GENERATE_TAGFILE").isEmpty() && !isGeneratedListPage(name()))
        writeTagFileCompound();
    if (Lumenta::indexList)
        Lumenta::indexList->addIndexItem(this, 0, 0, filterTitle(m_title));
}

// The man page's title and section, then the title block of the other
// formats that show one (HTML) and the start of the contents.
void PageDef::writeTitles(OutputList &ol, const QCString &manPageName)
{
    SectionInfo *si = Lumenta::sectionDict ? Lumenta::sectionDict->find(name()) : 0;
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Man);
    ol.startTitleHead(manPageName);
    ol.endTitleHead(manPageName, manPageName);
    if (si)
    {
        ol.generateDoc(docFile(), docLine(), this, 0, si->title, TRUE, FALSE, 0, TRUE, FALSE);
        ol.endSection(si->label, si->type);
    }
    ol.popGeneratorState();

    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Latex);
    ol.disable(OutputGenerator::RTF);
    ol.disable(OutputGenerator::Man);
    if (!m_title.isEmpty() && !name().isEmpty() && si)
    {
        frameStartTitle(ol, getOutputFileBase(), this);
        ol.generateDoc(docFile(), docLine(), this, 0, si->title, TRUE, FALSE, 0, TRUE, FALSE);
        frameEndTitle(ol, getOutputFileBase(), name());
    }
    ol.startContents();
    ol.popGeneratorState();
}

void PageDef::writePageDocumentation(OutputList &ol)
{
    bool markdownWas = Lumenta::markdownSupport;
    if (getLanguage() == SrcLangExt_Markdown)
        Lumenta::markdownSupport = TRUE;
    ol.startTextBlock(FALSE);
    ol.generateDoc(docFile(), docLine(), this, 0, documentation() + inbodyDocumentation(), TRUE, FALSE, 0, FALSE,
                   FALSE);
    ol.endTextBlock(FALSE);
    Lumenta::markdownSupport = markdownWas;
    if (hasSubPages())
        writeSubPageSections(ol);
}

void PageDef::writeSubPageSections(OutputList &ol)
{
    ol.pushGeneratorState();
    ol.disableAll();
    ol.enable(OutputGenerator::Latex);
    ol.enable(OutputGenerator::RTF);
    SectionInfo::SectionType type = subPageSectionType(m_nestingLevel);
    PageSDict::Iterator it(*m_subPageDict);
    for (PageDef *sub; (sub = it.current()); ++it)
    {
        QCString heading = sub->title().isEmpty() ? QCString(sub->name()) : sub->title();
        ol.startSection(sub->name(), heading, type);
        ol.parseText(heading);
        ol.endSection(sub->name(), type);
        Lumenta::subpageNestingLevel++;
        sub->writePageDocumentation(ol);
        Lumenta::subpageNestingLevel--;
    }
    ol.popGeneratorState();
}

// Name and file base are escaped like the title: page labels come from the
// input, and one character of markup would break the whole tag file.
void PageDef::writeTagFileCompound()
{
    FTextStream &t = Lumenta::tagFile;
    t << "  <compound kind=\"page\">" << endl;
    t << "    <name>" << convertToXML(name()) << "</name>" << endl;
    t << "    <title>" << convertToXML(m_title) << "</title>" << endl;
    t << "    <filename>" << convertToXML(getOutputFileBase()) << "</filename>" << endl;
    writeDocAnchorsToTagFile();
    t << "  </compound>" << endl;
}

int PageSDict::compareItems(QCollection::Item item1, QCollection::Item item2)
{
    return qstricmp(((const PageDef *)item1)->name(), ((const PageDef *)item2)->name());
}
