// The page of a page: its title, its text, the sections of its sub-pages
// and its tag-file compound.
#include "model/pagedef.h"

#include "base/escape.h"
#include "config/options.h"
#include "index/index.h"
#include "doc/indexintf.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/membergroup.h"
#include "model/namespacedef.h"
#include "model/reflist.h"
#include "model/section.h"
#include "output/outputlist.h"
#include "util/util.h"

namespace
{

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
  if (name == "citelist") return TRUE;
  if (Lumenta::xrefLists == 0) return FALSE;
  QDictIterator<RefList> it(*Lumenta::xrefLists);
  for (RefList *rl; (rl = it.current()); ++it)
  {
    if (rl->listName() == name) return TRUE;
  }
  return FALSE;
}

} // namespace

void PageDef::writeDocumentation(OutputList &ol)
{
  bool generateTreeView = options().GENERATE_TREEVIEW;
  QCString pageName = escapeCharsInString(name(), FALSE, TRUE);
  QCString manPageName = escapeCharsInString(name(), TRUE, TRUE);
  QCString fileBase = getOutputFileBase();
  Definition *outer = getOuterScope();
  bool outerNavPath = outer && outer != static_cast<Definition *>(Lumenta::globalScope) && !options().DISABLE_INDEX;

  ol.pushGeneratorState();
  if (m_nestingLevel > 0)
  {
    // A sub-page is a section of its parent in the printed formats.
    ol.disableAllBut(OutputTypes{OutputGenerator::Html, OutputGenerator::Man});
  }

  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Man);
  startFile(ol, fileBase, manPageName, m_title, HLI_Pages, !generateTreeView);
  ol.popGeneratorState();
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  startFile(ol, fileBase, pageName, m_title, HLI_Pages, !generateTreeView);
  ol.popGeneratorState();

  if (!generateTreeView)
  {
    if (outerNavPath) outer->writeNavigationPath(ol);
    ol.endQuickIndices();
  }

  writeTitles(ol, manPageName);
  if (m_showToc && hasSections()) writeToc(ol);
  writePageDocumentation(ol);

  if (generateTreeView && outerNavPath)
  {
    ol.endContents();
    endFileWithNavPath(outer, ol);
  }
  else
  {
    endFile(ol);
  }
  ol.popGeneratorState();

  if (!options().GENERATE_TAGFILE.isEmpty() && !isGeneratedListPage(name())) writeTagFileCompound();
  if (Lumenta::indexList) Lumenta::indexList->addIndexItem(this, 0, 0, filterTitle(m_title));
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
  ol.disableAllBut(OutputGenerator::Html);
  if (!m_title.isEmpty() && !name().isEmpty() && si)
  {
    startTitle(ol, getOutputFileBase(), this);
    ol.generateDoc(docFile(), docLine(), this, 0, si->title, TRUE, FALSE, 0, TRUE, FALSE);
    endTitle(ol, getOutputFileBase(), name());
  }
  ol.startContents();
  ol.popGeneratorState();
}

void PageDef::writePageDocumentation(OutputList &ol)
{
  bool markdownWas = Lumenta::markdownSupport;
  if (getLanguage() == SrcLangExt_Markdown) Lumenta::markdownSupport = TRUE;
  ol.startTextBlock(FALSE);
  ol.generateDoc(docFile(), docLine(), this, 0, documentation() + inbodyDocumentation(), TRUE, FALSE, 0, FALSE, FALSE);
  ol.endTextBlock(FALSE);
  Lumenta::markdownSupport = markdownWas;
  if (hasSubPages()) writeSubPageSections(ol);
}

void PageDef::writeSubPageSections(OutputList &ol)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputTypes{OutputGenerator::Latex, OutputGenerator::RTF});
  // Without printed output nothing below would be written, and each page
  // of a chain of sub-pages would walk all of the chain below it.
  if (!ol.isEnabled(OutputGenerator::Latex) && !ol.isEnabled(OutputGenerator::RTF))
  {
    ol.popGeneratorState();
    return;
  }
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
