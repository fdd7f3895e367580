// The main page (index.html), the driver file of the printed manual with
// its chapter sequence, the main page's own chapter, and the stub page of
// a user-defined tab group.
#include "index/index.h"

#include "config/options.h"
#include "doc/indexintf.h"
#include "model/lumenta.h"
#include "model/vhdlkinds.h"
#include "model/pagedef.h"
#include "output/layout.h"
#include "output/outputlist.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"

namespace
{

// Options the manual's wording keeps for the whole run.
struct RunOptions
{
  // Fortran and VHDL replace some chapter titles below; where both are tested, Fortran is tested
  // first and so wins.
  bool fortran;
  bool vhdl;
  // An empty name makes the title page and the main page heading fall back to other wording.
  QCString projectName;
};

// Read at the start of the one writeIndex call of a run.
RunOptions g_opts;

const RunOptions &runOptions() { return g_opts; }

// Picks the title of a class index by output language. For Fortran and VHDL the `plain` member
// pointer is ignored, so the hierarchy chapter and the compound chapter then carry the same title.
QCString classIndexTitle(QCString (Translator::*plain)())
{
  if (runOptions().fortran) return theTranslator->trCompoundIndexFortran();
  if (runOptions().vhdl) return VhdlKinds::trDesignUnitIndex();
  return (theTranslator->*plain)();
}

// One manual chapter heading: its section marker around its title.
struct Chapter
{
  // The same marker opens and closes the heading, so the generators can tell which chapter it
  // belongs to.
  IndexSections section;
  // Asked while the driver file is being written, when the counts of documented items must already
  // be final.
  bool (*wanted)();
  // A function rather than a string, because these tables are set up before main() runs, when
  // neither the translator nor the run's options can be relied on. It is called only for a chapter
  // that is wanted.
  QCString (*title)();
};

// These tests read global counts, so they hold no state of their own and can be stored as plain
// function pointers in the tables.
bool haveGroups() { return documentedGroups > 0; }
bool haveNamespaces() { return documentedNamespaces > 0; }
// The namespace list is not written without SHOW_NAMESPACES; a manual
// chapter for it would include a file that is not there.
bool haveNamespaceIndex() { return haveNamespaces() && options().SHOW_NAMESPACES; }
bool haveHierarchy() { return hierarchyClasses > 0; }
bool haveClasses() { return annotatedClassesPrinted > 0; }
bool haveFiles() { return documentedFiles > 0; }
// The dictionary may be null, so it is tested before it is counted.
bool haveExamples() { return Lumenta::exampleSDict && Lumenta::exampleSDict->count() > 0; }

// The order of the rows is the order of the chapters in the manual. The lambdas must stay without
// captures, or they no longer convert to the function pointers in `Chapter`.
const Chapter g_indexChapters[] = {
    {isModuleIndex, haveGroups, [] { return theTranslator->trModuleIndex(); }},
    {isNamespaceIndex, haveNamespaceIndex,
     [] { return runOptions().fortran ? theTranslator->trModulesIndex() : theTranslator->trNamespaceIndex(); }},
    {isClassHierarchyIndex, haveHierarchy, [] { return classIndexTitle(&Translator::trHierarchicalIndex); }},
    {isCompoundIndex, haveClasses, [] { return classIndexTitle(&Translator::trCompoundIndex); }},
    {isFileIndex, haveFiles, [] { return theTranslator->trFileIndex(); }},
};

// The namespace row tests haveNamespaces and not haveNamespaceIndex: with SHOW_NAMESPACES off the
// manual loses the namespace index chapter but keeps the documentation chapter.
const Chapter g_documentationChapters[] = {
    {isModuleDocumentation, haveGroups, [] { return theTranslator->trModuleDocumentation(); }},
    {isNamespaceDocumentation, haveNamespaces,
     [] {
       return runOptions().fortran ? theTranslator->trModuleDocumentation() : theTranslator->trNamespaceDocumentation();
     }},
    {isClassDocumentation, haveClasses,
     [] {
       return runOptions().fortran ? theTranslator->trTypeDocumentation() : theTranslator->trClassDocumentation();
     }},
    {isFileDocumentation, haveFiles, [] { return theTranslator->trFileDocumentation(); }},
    {isExampleDocumentation, haveExamples, [] { return theTranslator->trExampleDocumentation(); }},
};

// The title goes through parseText between the two markers; the start and end calls must name the
// same section.
void writeChapterHeading(OutputList &ol, IndexSections section, const QCString &title)
{
  ol.startIndexSection(section);
  ol.parseText(title);
  ol.endIndexSection(section);
}

// The array length is deduced from the table, so a row added to either table is picked up without
// a count to keep in step.
template <size_t N>
void writeChapters(OutputList &ol, const Chapter (&chapters)[N])
{
  for (const Chapter &c : chapters)
    if (c.wanted()) writeChapterHeading(ol, c.section, c.title());
}

// Where the main page's texts are reported from.
struct SourcePos
{
  QCString file;
  int line;
};

// Without a main page the texts are reported against "[generated]" at line -1, so callers can pass
// the position on without a test of their own.
SourcePos mainPagePos()
{
  PageDef *mp = Lumenta::mainPage;
  if (mp) return {mp->docFile(), mp->docLine()};
  return {"[generated]", -1};
}

// A page title wins, then the project name, else there is no heading at all. A title of "notitle",
// in any case, enters the first branch and therefore also suppresses the project name heading.
void writeMainPageHeading(OutputList &ol, const SourcePos &pos, const QCString &projPrefix)
{
  PageDef *mp = Lumenta::mainPage;
  bool heading = false;
  if (mp && !mp->title().isEmpty())
  {
    // "notitle" asks for a page without a heading.
    if (mp->title().lower() != "notitle")
    {
      ol.startHeaderSection();
      ol.startTitleHead(0);
      ol.generateDoc(pos.file, pos.line, mp, 0, mp->title(), TRUE, FALSE, 0, TRUE, FALSE);
      heading = true;
    }
  }
  else if (!runOptions().projectName.isEmpty())
  {
    // `projPrefix` already ends in a blank, so the translated word can follow it directly.
    ol.startHeaderSection();
    ol.startTitleHead(0);
    ol.parseText(projPrefix + theTranslator->trDocumentation());
    heading = true;
  }
  // The end calls below may only run when one of the branches above has opened the section and the
  // title head.
  if (!heading) return;
  ol.endTitleHead(0, 0);
  ol.endHeaderSection();
}

// Writes index.html with only the HTML generator on, and leaves HTML switched off on return.
// writeManualDriver does not depend on that state, as it enables everything before making its own
// choice.
void writeHtmlMainPage(OutputList &ol, const SourcePos &pos, const QCString &projPrefix)
{
  PageDef *mp = Lumenta::mainPage;
  ol.disableAllBut(OutputGenerator::Html);
  QCString title = mainPageHasTitle() ? filterTitle(mp->title()) : theTranslator->trMainPage();
  ol.startFile("index", 0, title);
  if (mp)
  {
    bool hasSubPages = mp->hasSubPages();
    // The help-index item is a folder only when there are subpages to put under it.
    if (mainPageHasIndexItem())
      Lumenta::indexList->addContentsItem(hasSubPages, title, 0, "index", 0, hasSubPages, TRUE, 0);
    // Sections count here as well: a main page without subpages is still handed to writePages when
    // it has sections.
    if (hasSubPages || mp->hasSections()) writePages(mp, 0);
  }
  ol.startQuickIndices();
  if (!options().DISABLE_INDEX) ol.writeQuickLinks(TRUE, HLI_Main, 0);
  ol.endQuickIndices();
  ol.writeSplitBar("index");
  ol.writeSearchInfo();
  writeMainPageHeading(ol, pos, projPrefix);
  ol.startContents();
  // Without an index the tabs still reach the reader, inside the page.
  if (options().DISABLE_INDEX && mp == 0) ol.writeQuickLinks(FALSE, HLI_Main, 0);
  if (mp)
  {
    // The flag covers both the table of contents and the documentation, and must be cleared again
    // before other pages are written.
    Lumenta::insideMainPage = TRUE;
    if (mp->showToc() && mp->hasSections()) mp->writeToc(ol);
    ol.startTextBlock(FALSE);
    ol.generateDoc(pos.file, pos.line, mp, 0, mp->documentation(), TRUE, FALSE, 0, FALSE, FALSE);
    ol.endTextBlock(FALSE);
    Lumenta::insideMainPage = FALSE;
  }
  endFile(ol);
  ol.disable(OutputGenerator::Html);
}

void writeTitlePage(OutputList &ol, const SourcePos &pos, const QCString &projPrefix)
{
  // The section is opened before LaTeX may be switched off, so the LaTeX file gets this marker
  // even when the user supplies a header.
  ol.startIndexSection(isTitlePageStart);
  // A user's own LaTeX header brings its own title page.
  if (!options().LATEX_HEADER.isEmpty()) ol.disable(OutputGenerator::Latex);
  // An empty prefix means that no project name is set; the translated general manual title then
  // stands in for it.
  ol.parseText(projPrefix.isEmpty() ? theTranslator->trReferenceManual() : projPrefix);
  QCString number = options().PROJECT_NUMBER;
  if (!number.isEmpty())
  {
    ol.startProjectNumber();
    ol.generateDoc(pos.file, pos.line, 0, 0, number, FALSE, FALSE, 0, FALSE, FALSE);
    ol.endProjectNumber();
  }
  ol.endIndexSection(isTitlePageStart);
  writeChapterHeading(ol, isTitlePageAuthor, theTranslator->trGeneratedBy());
  // Undoes the disable above. It needs no condition, since the driver runs with LaTeX on anyway.
  ol.enable(OutputGenerator::Latex);
}

// Pages at the top of the page tree (or right under the main page) are
// chapters; deeper ones are sections inside their parent's chapter.
bool pageIsChapter(PageDef *pd)
{
  // A page that belongs to a group or comes in as a reference is no chapter, whatever its place in
  // the tree.
  return pd->getGroupDef() == 0 && !pd->isReference() &&
         (!pd->hasParentPage() || pd->getOuterScope() == Lumenta::mainPage);
}

void writePageChapters(OutputList &ol)
{
  // The dictionary may be null, and then there are no page chapters.
  if (Lumenta::pageSDict == 0) return;
  // Only when there is no main page can a page chapter be the first one, as the driver has
  // otherwise written the main page's chapter already.
  bool first = Lumenta::mainPage == 0;
  PageSDict::Iterator pdi(*Lumenta::pageSDict);
  for (PageDef *pd; (pd = pdi.current()); ++pdi)
  {
    if (!pageIsChapter(pd)) continue;
    // The LaTeX manual has its bibliography of its own.
    bool isCitationList = pd->name() == "citelist";
    if (isCitationList)
    {
      // This push stays open until the end of the loop body, so the heading, anchor and link of
      // the citation list all miss the LaTeX file. The push for RTF below nests inside it and is
      // popped first.
      ol.pushGeneratorState();
      ol.disable(OutputGenerator::Latex);
    }
    // An untitled page is headed by its name.
    QCString title = pd->title().isEmpty() ? QCString(pd->name()) : pd->title();
    writeChapterHeading(ol, isPageDocumentation, title);
    ol.pushGeneratorState();
    // RTF gets a second heading with its own section marker; the other generators must not see it.
    ol.disableAllBut(OutputGenerator::RTF);
    writeChapterHeading(ol, isPageDocumentation2, title);
    ol.popGeneratorState();
    ol.writeAnchor(0, pd->name());
    ol.writePageLink(pd->getOutputFileBase(), first);
    // Cleared only here, after a page was really written: pages skipped above do not use up the
    // "first" mark.
    first = FALSE;
    if (isCitationList) ol.popGeneratorState();
  }
}

// Writes the file "refman" for LaTeX and RTF together. The chapters come in reading order: title
// page, main page, other pages, index lists, then documentation.
void writeManualDriver(OutputList &ol, const SourcePos &pos, const QCString &projPrefix)
{
  ol.enableAll();
  ol.disableAllBut(OutputTypes{OutputGenerator::Latex, OutputGenerator::RTF});
  ol.startFile("refman", 0, 0);
  writeTitlePage(ol, pos, projPrefix);
  ol.lastIndexPage();
  if (Lumenta::mainPage)
    writeChapterHeading(ol, isMainPage, mainPageHasTitle() ? Lumenta::mainPage->title() : theTranslator->trMainPage());
  if (documentedPages > 0) writePageChapters(ol);
  // Although the option is named for LaTeX, both generators are on here, so RTF loses the index
  // chapters too.
  if (!options().LATEX_HIDE_INDICES) writeChapters(ol, g_indexChapters);
  writeChapters(ol, g_documentationChapters);
  ol.endIndexSection(isEndIndex);
  endFile(ol);
}

// The main page's own chapter; only LaTeX and RTF are on at this point.
void writeMainPageChapter(OutputList &ol)
{
  PageDef *mp = Lumenta::mainPage;
  if (mp == 0) return;
  // Set before the file is started and cleared after it is ended, so everything generated for this
  // chapter sees the flag.
  Lumenta::insideMainPage = TRUE;
  ol.disable(OutputGenerator::Man);
  startFile(ol, mp->name(), 0, mp->title(), HLI_None, FALSE, 0);
  ol.startContents();
  ol.startTextBlock(FALSE);
  ol.generateDoc(mp->docFile(), mp->docLine(), mp, 0, mp->documentation(), FALSE, FALSE, 0, FALSE, FALSE);
  ol.endTextBlock(FALSE);
  endFile(ol);
  // Man is switched on whatever its state was before; the pop at the end of writeIndex follows
  // directly.
  ol.enable(OutputGenerator::Man);
  Lumenta::insideMainPage = FALSE;
}

} // namespace

void writeIndex(OutputList &ol)
{
  // Must come first: the prefix below and the chapter titles read `g_opts` through runOptions().
  g_opts = {options().OPTIMIZE_FOR_FORTRAN, options().OPTIMIZE_OUTPUT_VHDL, options().PROJECT_NAME};
  ol.pushGeneratorState();
  // The blank is part of the prefix: "Foo" becomes "Foo ", ready to be joined to a word. No name
  // gives an empty string and not a lone blank, which writeTitlePage relies on when it tests
  // isEmpty().
  QCString projPrefix = runOptions().projectName.isEmpty() ? QCString() : runOptions().projectName + " ";
  SourcePos pos = mainPagePos();
  writeHtmlMainPage(ol, pos, projPrefix);
  // The order matters, because this call leaves just LaTeX and RTF enabled, which is the state
  // writeMainPageChapter expects.
  writeManualDriver(ol, pos, projPrefix);
  writeMainPageChapter(ol);
  ol.popGeneratorState();
}

void writeUserGroupStubPage(OutputList &ol, LayoutNavEntry *lne)
{
  // Compares the first nine characters, the length of "usergroup". A base file "usergroup3" gets a
  // page, while a tab leading to anything else gets none.
  if (lne->baseFile().left(9) != "usergroup") return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  startFile(ol, lne->baseFile(), 0, lne->title(), HLI_UserGroup);
  startTitle(ol, 0);
  ol.parseText(lne->title());
  endTitle(ol, 0, 0);
  ol.startContents();
  bool anyVisible = false;
  QListIterator<LayoutNavEntry> it(lne->children());
  // A first pass over the children, so that no empty list is written when none of them is visible.
  for (LayoutNavEntry *child; (child = it.current()); ++it) anyVisible |= child->visible();
  if (anyVisible)
  {
    ol.writeString("<ul>\n");
    // The iterator stands at the end after the first pass and has to be rewound.
    for (it.toFirst(); it.current(); ++it)
    {
      LayoutNavEntry *child = it.current();
      if (!child->visible()) continue;
      ol.writeString("<li><a href=\"");
      ol.writeString(child->url());
      ol.writeString("\"><span>");
      // The title passes through fixSpaces, while the URL above is written just as the layout
      // gives it.
      ol.writeString(fixSpaces(child->title()));
      ol.writeString("</span></a></li>\n");
    }
    ol.writeString("</ul>\n");
  }
  endFile(ol);
  ol.popGeneratorState();
}
