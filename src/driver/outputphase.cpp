#include "driver/outputphase.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <unordered_set>

#include "qdir.h"
#include "qfileinfo.h"
#include "qtextcodec.h"
#include "base/debug.h"
#include "base/ftextstream.h"
#include "base/outputfailure.h"
#include "base/portable.h"
#include "base/replacefile.h"
#include "base/substitute.h"
#include "config/config.h"
#include "config/options.h"
#include "config/outputformats.h"
#include "config/message.h"
#include "driver/configadjust.h"
#include "driver/grouppasses.h"
#include "driver/lumenta.h"
#include "driver/outputdrivers.h"
#include "driver/pageworkers.h"
#include "driver/runstate.h"
#include "driver/tagless.h"
#include "code/code.h"
#include "frontend/scanner.h"
#include "graph/formulabitmaps.h"
#include "graph/htags.h"
#include "util/epstopdf.h"
#include "util/image.h"
#include "index/helpprojects.h"
#include "index/index.h"
#include "index/memberindex.h"
#include "doc/indexintf.h"
#include "index/searchindex.h"
#include "index/ftvhelp.h"
#include "output/htmlgen.h"
#include "output/layout.h"
#include "output/xmlgen.h"
#include "output/docbookgen.h"
#include "output/mangen.h"
#include "output/perlmodgen.h"
#include "output/defgen.h"
#include "output/latexgen.h"
#include "output/rtfgen.h"
#include "model/definition.h"
#include "model/classdef.h"
#include "doc/formula.h"
#include "graph/dot.h"
#include "graph/logos.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/groupdef.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/store.h"
#include "model/symbolmap.h"
#include "output/outputlist.h"
#include "model/resolve.h"
#include "pages/classpage.h"
#include "util/util.h"

namespace
{

// The formats chosen, read once when the generators are set up.
bool g_html = false;
bool g_latex = false;
bool g_man = false;
bool g_rtf = false;

// The tag file being written, from its header to its last line.
ReplaceFile *g_tagFileWriter = 0;

bool always() { return true; }

// What the parent moves on while it waits for the page workers: the
// formula tools, and the member index entries, which only the index pages
// after the pages of the pool read.
bool g_formulaToolsMoving = false;
bool g_memberFilingMoving = false;
// The formula rasters that came in are reduced once the pages' workers
// leave this process time to spare; before, every step is on the way to
// the first page, and the tools are only kept going.
bool g_reducingRasters = false;
// The navigation tree's files are the last written before the formula
// images: meanwhile the images are written too, and their step only says so.
bool g_writingFormulaImages = false;
// The navigation tree's folder is listed beside the pages, while it holds
// few files and no worker waits for this process, not when the tree's
// walk, alone, comes to it.
bool g_listingNavTreeFolder = false;
// Members filed at a time: a share keeps a worker waiting for the parent
// no more than a fraction of a millisecond.
const size_t k_membersFiledAtATime = 512;
// A parent that calls back within this time of the last share is busy
// (writing pages of its own, or reading the logs of workers that are done
// one after another), not waiting: the next share waits. One that only
// waits for the pace of the pages files the next share at once: paced, it
// would go round reading the clock for the whole of the filing.
const std::chrono::microseconds k_timeBetweenShares(1000);
std::chrono::steady_clock::time_point g_lastShare;
// For `-d workers`: when the member index began to be filed beside the pages.
std::chrono::steady_clock::time_point g_poolOpened;

void fileShareOfMembers()
{
  auto now = std::chrono::steady_clock::now();
  if (!waitingForPagePace() && now - g_lastShare < k_timeBetweenShares) return;
  g_memberFilingMoving = fileSomeMembersInIndex(k_membersFiledAtATime);
  g_lastShare = std::chrono::steady_clock::now();
  if (!g_memberFilingMoving)
    Debug::print(Debug::Workers, 0, "member index: filed while the pages were written (%.3f s after the pool opened)\n",
                 std::chrono::duration<double>(g_lastShare - g_poolOpened).count());
}

bool moveFormulaTools()
{
  if (g_writingFormulaImages) return advanceFormulaImages(*Lumenta::formulaList, options().HTML_OUTPUT);
  return g_reducingRasters ? advanceFormulaBitmaps() : advanceFormulaTools();
}

// Between the first pages of a step, which all its workers wait for, the
// tools are left as they are: taking in a run that ended (reading its
// pages' cuts or rasters, writing the next run's driver and starting it)
// would hold back every worker of the step, where the tools can wait for
// them to start. They are moved on once the workers are started.
bool moveFormulaToolsIdle()
{
  if (writingPagesBeforeWorkers()) return true;
  return moveFormulaTools();
}

IdleWork moveIdleWork()
{
  if (g_listingNavTreeFolder && !writingPagesBeforeWorkers())
  {
    g_listingNavTreeFolder = false;
    listNavTreeFolder();
  }
  bool more = g_formulaToolsMoving && moveFormulaToolsIdle();
  if (g_memberFilingMoving) fileShareOfMembers();
  if (g_memberFilingMoving) return IdleWork::Moving;
  if (!more) return IdleWork::Done;
  return formulaToolsOnlyWaited() && !g_listingNavTreeFolder ? IdleWork::Waiting : IdleWork::Moving;
}

void updateIdleWork()
{
  setPageIdleWork(g_formulaToolsMoving || g_memberFilingMoving || g_listingNavTreeFolder ? moveIdleWork : nullptr);
}

// The index steps hand their files to the page workers as page tasks.
void writeIndexTasks(const IndexTasks &tasks, const IndexTaskFiles &files, const IndexTaskWeights &weights)
{
  writePages(tasks, files, nullptr, weights);
}

bool htmlOn() { return g_html; }

bool rtfOn() { return g_rtf; }

bool tagFileWanted() { return !options().GENERATE_TAGFILE.isEmpty(); }

bool htmlSearch() { return g_html && options().SEARCHENGINE; }

bool serverSearch() { return htmlSearch() && options().SERVER_BASED_SEARCH; }

bool noHtags() { return !options().USE_HTAGS; }

bool useHtags() { return options().USE_HTAGS; }

bool legendWanted() { return options().GENERATE_LEGEND; }

bool formulaBitmapsWanted()
{
  return Lumenta::formulaList != 0 && !Lumenta::formulaList->isEmpty() && g_html && !options().USE_MATHJAX;
}

bool anyGenerator() { return g_outputList->count() > 0; }

// Walking the pages costs most of a run (declarations linked, member
// documentation read); it is done only when something takes what it
// makes: a page format, the tag file, a format written from the model, or
// the warnings about undocumented members the walk reports.
bool pagesWanted()
{
  if (anyGenerator() || tagFileWanted()) return true;
  for (size_t i = 0; i < k_outputFormatCount; i++)
  {
    if (!k_outputFormats[i].pageFormat && formatEnabled(options(), k_outputFormats[i])) return true;
  }
  return options().WARN_IF_UNDOCUMENTED && !options().EXTRACT_ALL;
}

// A step that walks pages: announced as always, empty when no one wants
// the pages.
template <void (*Step)()>
void pageStep()
{
  if (pagesWanted()) Step();
}

bool xmlWanted() { return options().GENERATE_XML; }

bool docbookWanted() { return options().GENERATE_DOCBOOK; }

bool defWanted() { return options().GENERATE_AUTOGEN_DEF; }

bool perlModWanted() { return options().GENERATE_PERLMOD; }

bool dotWanted() { return options().HAVE_DOT; }

bool dotCleanup() { return options().DOT_CLEANUP; }

bool helpCompilerWanted() { return g_html && options().GENERATE_HTMLHELP && !options().HHC_LOCATION.isEmpty(); }

bool qhelpWanted() { return g_html && options().GENERATE_QHP && !options().QHG_LOCATION.isEmpty(); }

//---------------------------------------------------------------------------
// The steps

void setUpSearchIndexer() { initSearchIndexer(); }

void createOutputList()
{
  g_html = options().GENERATE_HTML;
  g_latex = options().GENERATE_LATEX;
  g_man = options().GENERATE_MAN;
  g_rtf = options().GENERATE_RTF;
  delete g_outputList;
  g_outputList = new OutputList(TRUE);
}

void setUpHtml()
{
  g_outputList->add(new HtmlGenerator);
  HtmlGenerator::init();
  if (Lumenta::indexList)
  {
    registerHelpIndexSinks(Lumenta::indexList);
    Lumenta::indexList->initialize();
  }
  HtmlGenerator::writeTabData();
  copyStyleSheet();
  copyLogo();
  copyExtraFiles("HTML_EXTRA_FILES", options().HTML_EXTRA_FILES, options().HTML_OUTPUT);
  FTVHelp::generateTreeViewImages();
}

void setUpLatex()
{
  g_outputList->add(new LatexGenerator);
  LatexGenerator::init();
  copyExtraFiles("LATEX_EXTRA_FILES", options().LATEX_EXTRA_FILES, options().LATEX_OUTPUT);
}

void setUpManAndRtf()
{
  if (g_man)
  {
    g_outputList->add(new ManGenerator);
    ManGenerator::init();
  }
  if (g_rtf)
  {
    g_outputList->add(new RTFGenerator);
    RTFGenerator::init();
  }
}

bool htagsInUse() { return Htags::useHtags; }

void runHtags()
{
  Htags::useHtags = TRUE;
  setFileDefHtagsHooks(htagsInUse, Htags::path2URL);
  QCString htmlDir = options().HTML_OUTPUT;
  // The run goes on either way.
  if (!Htags::execute(htmlDir))
  {
    err("USE_HTAGS is YES but htags(1) failed. \n");
    noteMissingOutput(MissingSourcePages);
  }
  if (!Htags::loadFilemap(htmlDir)) err("htags(1) ended normally but failed to load the filemap. \n");
}

void openTagFile()
{
  QCString name = options().GENERATE_TAGFILE;
  g_tagFileWriter = new ReplaceFile(err);
  if (!g_tagFileWriter->open(name, "cannot open tag file %s for writing\n"))
  {
    delete g_tagFileWriter;
    g_tagFileWriter = 0;
    cleanUpLumenta();
    outputFileFailed();
  }
  Lumenta::tagFile.setDevice(&g_tagFileWriter->file());
  Lumenta::tagFile << "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n";
  Lumenta::tagFile << "<tagfile>\n";
}

void closeTagFile()
{
  if (g_tagFileWriter == 0) return;
  Lumenta::tagFile << "</tagfile>\n";
  Lumenta::tagFile.unsetDevice();
  bool written = g_tagFileWriter->commit();
  delete g_tagFileWriter;
  g_tagFileWriter = 0;
  // A tag file cut short would mislead every project that reads it.
  if (!written) outputFileFailed();
}

//! Calls `fn` with the output directory of each enabled format of
//! `formats`, in their order.
template <class Fn>
void forFontDirectories(Fn fn)
{
  for (size_t i = 0; i < k_outputFormatCount; i++)
  {
    const OutputFormat &f = k_outputFormats[i];
    if (f.drawsGraphs && formatEnabled(options(), f)) fn(options().*f.outputDir);
  }
}

void writeDotFonts()
{
  forFontDirectories([](const QCString &dir) { writeLumFont(dir); });
}

// After the dot jobs, which still need the font.
void removeDotFonts()
{
  forFontDirectories([](const QCString &dir) { removeLumFont(dir); });
}

void writeStyleSheets() { g_outputList->writeStyleInfo(0); }

void openPagedStepPool(const PageStep *first);

// Where no page is written here between the search results and the
// pool's pages (no example page, whose listings the workers forked for
// the results would not have seen), the results are the pool's first
// step: their workers go on to the pages, rather than ending while the
// pool forks others.
bool searchResultsGoToPool()
{
  if (!pagesWanted() || !pagesMayGoToWorkers()) return false;
  return Lumenta::exampleSDict == 0 || Lumenta::exampleSDict->count() == 0;
}

PageStep g_searchResultsStep;
// Whether the pool was opened for the search results, before its own step.
bool g_poolOpenedForSearch = false;
// Whether the file sources' pages are held with the search results (their
// workers go on to them rather than waiting at the results' end): kept
// until the file sources' step replays them.
bool g_fileSourcesHeld = false;

// The file sources' pages, built before the pool, written by the search
// results' workers and replayed in their own step. Their weights are bytes
// of source, the results' symbols: the average listing is made to weigh
// what the average results page does, and the pool paces the listings on
// their own.
void holdFileSourcesWithSearchResults()
{
  const PageStep *sources = pagedStepBuilt(FileSourcePages);
  PageStep &results = g_searchResultsStep;
  if (sources == nullptr || sources->tasks.empty() || results.tasks.empty()) return;
  if (!results.files.empty() || !sources->files.empty()) return;
  size_t own = results.tasks.size(), held = sources->tasks.size();
  bool weighed = results.weights.size() == own && sources->weights.size() == held;
  double ownWeight = 0, heldWeight = 0;
  if (weighed)
  {
    for (double w : results.weights) ownWeight += w;
    for (double w : sources->weights) heldWeight += w;
  }
  double scale = weighed && heldWeight > 0 ? (ownWeight / own) / (heldWeight / held) : 0;
  PageWeights scaled;
  if (scale > 0)
    for (double w : sources->weights) scaled.push_back(w * scale);
  appendHeldPages(results, sources->tasks, scaled);
  results.heldPagesPay = true;
  g_fileSourcesHeld = true;
}

// The file sources' step: the pages held with the search results replayed
// where the model has not gained since, else written as always.
void writeFileSources()
{
  bool held = g_fileSourcesHeld;
  g_fileSourcesHeld = false;
  const PageStep *sources = pagedStepBuilt(FileSourcePages);
  bool replayed = held && sources && replayHeldPages(0, sources->tasks.size());
  g_searchResultsStep = PageStep();
  if (replayed)
    afterPageStep(*sources);
  else
    generateFileSources();
}

void writeSearchResultsInPool(const IndexTasks &tasks, const IndexTaskFiles &files, const IndexTaskWeights &weights)
{
  g_searchResultsStep.tasks = tasks;
  g_searchResultsStep.files = files;
  g_searchResultsStep.weights = weights;
  openPagedStepPool(&g_searchResultsStep);
  g_poolOpenedForSearch = true;
  writePageStep(g_searchResultsStep);
  // (the held pages are replayed from its tasks)
  if (!g_fileSourcesHeld) g_searchResultsStep = PageStep();
}

void writeSearchIndices()
{
  QCString searchDirName = options().HTML_OUTPUT + "/search";
  ReplaceFile::DirectoryResult made = ReplaceFile::makeDirectory(searchDirName, err);
  if (made != ReplaceFile::DirectoryReady)
  {
    if (made == ReplaceFile::DirectoryNotMade)
      err("Could not create search results directory '%s' $PWD='%s'\n", searchDirName.data(),
          QDir::currentDirPath().utf8().data());
    outputFileFailed();
  }
  HtmlGenerator::writeSearchData(searchDirName);
  if (options().SERVER_BASED_SEARCH) return;
  if (searchResultsGoToPool())
  {
    writeJavascriptSearchIndex(writeSearchResultsInPool);
    return;
  }
  setPageStepAsksNoAnswers(true);
  writeJavascriptSearchIndex(writeIndexTasks);
  setPageStepAsksNoAnswers(false);
}

// The index pages, built before the pool's first fork where the walk that
// hands them out hands out the same then (indexHierarchyBuildsAhead): the
// pool's workers write them after the namespaces, each run of the walk as
// a step of its own. Empty where the pool does not take them.
std::vector<std::unique_ptr<PageStep>> g_indexStepsAhead;
// The runs of the walk handed out so far.
size_t g_indexRunsTaken = 0;
// Where the runs built before the pool are held with the namespace (or
// class) pages: each run's pages among the held ones, [first, second).
// Empty where the runs are steps of the pool of their own.
std::vector<std::pair<size_t, size_t>> g_indexRunsHeld;

// Whether `step` holds what the walk now hands out; where it does not (the
// walk went otherwise than when it was built), the run is written as always.
bool sameRun(const PageStep &step, const IndexTasks &tasks, const IndexTaskFiles &files,
             const IndexTaskWeights &weights)
{
  return files.empty() && step.tasks.size() == tasks.size() && step.weights == weights;
}

void writeIndexHierarchyRun(const IndexTasks &tasks, const IndexTaskFiles &files, const IndexTaskWeights &weights)
{
  size_t k = g_indexRunsTaken++;
  if (k < g_indexStepsAhead.size())
  {
    if (!sameRun(*g_indexStepsAhead[k], tasks, files, weights))
      Debug::print(Debug::Workers, 0, "index pages: run %d is not the one built before the pool\n",
                   static_cast<int>(k));
    else if (k >= g_indexRunsHeld.size())
    {
      writePageStep(*g_indexStepsAhead[k]);
      return;
    }
    else if (replayHeldPages(g_indexRunsHeld[k].first, g_indexRunsHeld[k].second))
      return;
    else
      Debug::print(Debug::Workers, 0, "index pages: run %d written anew, the model having gained since\n",
                   static_cast<int>(k));
  }
  writePages(tasks, files, nullptr, weights);
}

// The index pages go to the pool where its walk allows: the member indices
// are filed first, the pages of which it lists.
void buildIndexStepsAhead(std::vector<const PageStep *> &steps)
{
  if (!anyGenerator() || !indexHierarchyBuildsAhead()) return;
  auto start = std::chrono::steady_clock::now();
  finishMemberIndexFiling();
  g_memberFilingMoving = false;
  updateIdleWork();
  auto filed = std::chrono::steady_clock::now();
  for (IndexTaskRun &r : indexHierarchyRuns(*g_outputList))
  {
    std::unique_ptr<PageStep> step(new PageStep);
    step->tasks = std::move(r.tasks);
    step->weights = std::move(r.weights);
    g_indexStepsAhead.push_back(std::move(step));
  }
  // The workers of the last pages before them (the namespace pages, else
  // the classes') go on to the index pages as they end, rather than
  // waiting for the last of them: the index pages are written with those,
  // and replayed in their own place.
  PagedStep with = pagedStepBuilt(NamespaceDocPages) && !pagedStepBuilt(NamespaceDocPages)->tasks.empty()
                       ? NamespaceDocPages
                       : ClassDocPages;
  size_t heldFrom = static_cast<size_t>(-1);
  for (const std::unique_ptr<PageStep> &step : g_indexStepsAhead)
  {
    size_t at = holdWithPagedStep(with, step->tasks, step->weights);
    if (at == static_cast<size_t>(-1)) break;
    if (heldFrom == static_cast<size_t>(-1)) heldFrom = at;
    g_indexRunsHeld.push_back({at - heldFrom, at - heldFrom + step->tasks.size()});
  }
  if (g_indexRunsHeld.empty())
    for (const std::unique_ptr<PageStep> &step : g_indexStepsAhead) steps.push_back(step.get());
  Debug::print(Debug::Workers, 0,
               "index pages: member index filed (%.3f s), %d runs built before the pool (%.3f s)%s\n",
               std::chrono::duration<double>(filed - start).count(), static_cast<int>(g_indexStepsAhead.size()),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - filed).count(),
               g_indexRunsHeld.empty()     ? ""
               : with == NamespaceDocPages ? ", written with the namespace pages"
                                           : ", written with the class pages");
}

// The pool ends after its last step: the namespaces', or the index pages'
// where it took them or held them with the namespaces'.
void endPagedStepPool()
{
  closePagePool();
  forgetHeldPages();
  g_fileSourcesHeld = false;
  g_searchResultsStep = PageStep();
  forgetPagedSteps();
  g_indexStepsAhead.clear();
  g_indexRunsHeld.clear();
}

// The page steps from the file sources to the namespaces change nothing of
// the model that the pages of the next ones read, but for what the pool
// sends its workers: their pages are built before the first of them, and
// one pool of workers writes them all.
void openPagedStepPool(const PageStep *first)
{
  g_reducingRasters = true;
  g_listingNavTreeFolder = g_html && options().GENERATE_TREEVIEW;
  g_poolOpened = std::chrono::steady_clock::now();
  // (no share filed: whether any is left)
  g_memberFilingMoving = fileSomeMembersInIndex(0);
  updateIdleWork();
  if (!pagesWanted() || !pagesMayGoToWorkers()) return;
  bool wanted[PagedStepCount];
  for (bool &w : wanted) w = true;
  wanted[FileSourcePages] = noHtags();
  buildPagedStepsAhead(wanted);
  if (first == &g_searchResultsStep) holdFileSourcesWithSearchResults();
  std::vector<const PageStep *> steps;
  if (first) steps.push_back(first);
  for (int k = 0; k < PagedStepCount; k++)
    if (const PageStep *step = pagedStepBuilt(static_cast<PagedStep>(k))) steps.push_back(step);
  buildIndexStepsAhead(steps);
  openPagePool(steps);
}

// The pool's own step: open already where the search results opened it.
void openPagedStepPool()
{
  if (!g_poolOpenedForSearch) openPagedStepPool(nullptr);
  g_poolOpenedForSearch = false;
}

void closePagedStepPool()
{
  if (g_indexStepsAhead.empty()) endPagedStepPool();
  // the index pages come next
  bool filingLeft = g_memberFilingMoving;
  g_memberFilingMoving = false;
  auto start = std::chrono::steady_clock::now();
  finishMemberIndexFiling();
  if (filingLeft)
    Debug::print(Debug::Workers, 0, "member index: the rest filed after the pool (%.3f s)\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  updateIdleWork();
}

void writeGraphInfoPage() { writeGraphInfo(*g_outputList); }

void generateDirDocs() { ::generateDirDocs(*g_outputList); }

// The formula tools run beside the pages; their step says what they said.
void startFormulaBitmaps()
{
  ::startFormulaBitmaps(*Lumenta::formulaList, options().HTML_OUTPUT);
  // Each tool run that ends during the pages starts the next one at once.
  g_formulaToolsMoving = true;
  g_reducingRasters = false;
  updateIdleWork();
}

// The images are listed where the help indices list them among the
// others; they are made after the index pages and the navigation tree,
// whose workers leave this process the time to move the tools on.
void registerFormulaImages() { ::registerFormulaImages(*Lumenta::formulaList); }

void generateFormulaBitmaps()
{
  g_formulaToolsMoving = false;
  updateIdleWork();
  generateBitmaps(*Lumenta::formulaList, options().HTML_OUTPUT);
}

void writeIndexHierarchy()
{
  // The step prints no progress of its own; a failing worker names it so.
  setPageStep("index pages");
  g_indexRunsTaken = 0;
  ::writeIndexHierarchy(*g_outputList, g_indexStepsAhead.empty() ? IndexTaskRunner(writeIndexTasks)
                                                                 : IndexTaskRunner(writeIndexHierarchyRun));
  if (!g_indexStepsAhead.empty()) endPagedStepPool();
}

// The side-panel tree writes a file for the children of every class and
// file page: thousands on a large project, written by the page workers.
void finalizeIndexLists()
{
  // (not listed yet: the walk lists it)
  g_listingNavTreeFolder = false;
  updateIdleWork();
  if (Lumenta::indexList == 0) return;
  g_writingFormulaImages = g_formulaToolsMoving;
  setNavTreeFileRunner(writeIndexTasks);
  Lumenta::indexList->finalize();
  setNavTreeFileRunner(IndexTaskRunner());
  g_writingFormulaImages = false;
}

void generateXmlOutput()
{
  Lumenta::generatingXmlOutput = TRUE;
  generateXML();
  Lumenta::generatingXmlOutput = FALSE;
}

void generateDocbookOutput()
{
  // Classes shown inside their container keep files of their own here, as
  // in the XML output, so that no file is written twice under one name.
  Lumenta::generatingXmlOutput = TRUE;
  generateDocbook();
  Lumenta::generatingXmlOutput = FALSE;
}

void generateDefOutput() { generateDEF(); }

void generatePerlModOutput() { generatePerlMod(); }

void writeServerSearchIndex()
{
  if (Lumenta::searchIndex == 0) return;
  if (Lumenta::searchIndex->kind() == SearchIndexIntf::Internal)
  {
    HtmlGenerator::writeSearchPage();
    Lumenta::searchIndex->write(options().HTML_OUTPUT + "/search/search.idx");
    return;
  }
  HtmlGenerator::writeExternalSearchPage();
  QCString dataFile = options().SEARCHDATA_FILE;
  if (dataFile.isEmpty()) dataFile = "searchdata.xml";
  if (!portable_isAbsolutePath(dataFile)) dataFile = options().OUTPUT_DIRECTORY + "/" + dataFile;
  Lumenta::searchIndex->write(dataFile);
}

void combineRtfOutput()
{
  // A manual that could not be joined is no finished output.
  if (RTFGenerator::preProcessFileInplace(options().RTF_OUTPUT, "refman.rtf")) return;
  err("An error occurred during post-processing the RTF files!\n");
  ReplaceFile::markFailed();
}

void runDot() { DotManager::instance()->run(); }

// The help compilers report their own failures; the run goes on, without
// the file they were to make.
void runHtmlHelpCompilerStep()
{
  if (!runHtmlHelpCompiler()) noteMissingOutput(MissingHtmlHelp);
}

void runQHelpGeneratorStep()
{
  if (!runQHelpGenerator()) noteMissingOutput(MissingQtHelp);
}

//---------------------------------------------------------------------------
// The end of the run

void printRunReport()
{
  if (Debug::isFlagSet(Debug::Time))
  {
    msg("Total elapsed time: %.3f seconds\n(of which %.3f seconds waiting for external tools to finish)\n",
        ((double)Lumenta::runningTime.elapsed()) / 1000.0, portable_getSysElapsedTime());
    g_s.print();
  }
  else
  {
    msg("finished...\n");
  }
}

void removeSymbolStore()
{
  if (Lumenta::symbolStorage == 0) return;
  Lumenta::symbolStorage->close();
  removeStoreFile(Lumenta::objDBFileName);
}

//! A text as an SQL string literal.
QCString sqlString(const QCString &s) { return "'" + substitute(s, "'", "''") + "'"; }

//! Copies `fileName` into the directory of `outputOption`; false when it
//! does not exist.
bool copyIntoOutput(const QCString &fileName, const QCString &outputDir, bool registerImage)
{
  QFileInfo fi(QString::fromUtf8(fileName));
  if (!fi.exists()) return false;
  QCString name = fi.fileName().utf8();
  if (registerImage && Lumenta::indexList) Lumenta::indexList->addImageFile(name);
  copyFile(fileName, outputDir + "/" + name);
  return true;
}

void copyStyleSheetOption(const char *option)
{
  QCString &sheet = Config_getString(option);
  if (sheet.isEmpty() || copyIntoOutput(sheet, options().HTML_OUTPUT, false)) return;
  err("Style sheet '%s' specified by %s does not exist!\n", sheet.data(), option);
  sheet.resize(0); // the pages fall back to the built-in style sheet
  Config::optionsChanged();
}

} // namespace

const OutputStep g_outputSteps[] = {
    {nullptr, setUpSearchIndexer, always},
    {nullptr, createOutputList, always},
    {nullptr, resolveLayoutLinks, always},
    {nullptr, setUpHtml, htmlOn},
    {nullptr, setUpLatex, [] { return g_latex; }},
    {nullptr, setUpManAndRtf, always},
    {nullptr, runHtags, useHtags},
    {nullptr, openTagFile, tagFileWanted},
    {nullptr, writeDotFonts, always},
    {nullptr, startFormulaBitmaps, formulaBitmapsWanted},
    {"Generating style sheet...\n", writeStyleSheets, always},
    {"Generating search indices...\n", writeSearchIndices, htmlSearch},
    {"Generating example documentation...\n", pageStep<generateExampleDocs>, always},
    {nullptr, openPagedStepPool, always},
    {"Generating file sources...\n", pageStep<writeFileSources>, noHtags},
    {"Generating file documentation...\n", pageStep<generateFileDocs>, always},
    {"Generating page documentation...\n", pageStep<generatePageDocs>, always},
    {"Generating group documentation...\n", pageStep<generateGroupDocs>, always},
    {g_classDocsStep, pageStep<generateClassDocs>, always},
    {"Generating namespace index...\n", pageStep<generateNamespaceDocs>, always},
    {nullptr, closePagedStepPool, always},
    {nullptr, forgetInheritedMemberMemo, always},
    {"Generating graph info page...\n", pageStep<writeGraphInfoPage>, legendWanted},
    {"Generating directory documentation...\n", pageStep<generateDirDocs>, always},
    {nullptr, registerFormulaImages, formulaBitmapsWanted},
    {nullptr, writeMainPageTagFileData, always},
    {nullptr, writeIndexHierarchy, anyGenerator},
    {"finalizing index lists...\n", finalizeIndexLists, always},
    {"Generating bitmaps for formulas in HTML...\n", generateFormulaBitmaps, formulaBitmapsWanted},
    {nullptr, closeTagFile, tagFileWanted},
    {"Generating XML output...\n", generateXmlOutput, xmlWanted},
    {"Generating Docbook output...\n", generateDocbookOutput, docbookWanted},
    {"Generating AutoGen DEF output...\n", generateDefOutput, defWanted},
    {"Generating Perl module output...\n", generatePerlModOutput, perlModWanted},
    {"Generating search index\n", writeServerSearchIndex, serverSearch},
    {"Combining RTF output...\n", combineRtfOutput, rtfOn},
    {"Running dot...\n", runDot, dotWanted},
    {nullptr, removeDotFonts, dotCleanup},
    {"Running html help compiler...\n", runHtmlHelpCompilerStep, helpCompilerWanted},
    {"Running qhelpgenerator...\n", runQHelpGeneratorStep, qhelpWanted},
    {nullptr, nullptr, nullptr},
};

void runOutputSteps()
{
  for (const OutputStep *step = g_outputSteps; step->run; step++)
  {
    if (!step->condition()) continue;
    if (step->text) g_s.begin(step->text);
    setPageStep(step->text);
    step->run();
    // What a step queued is on disk before the next step reads or lists it.
    writeQueuedImages();
    finishEpsToPdf();
    if (step->text) g_s.end();
    moveFormulaTools();
  }
}

int runExitStatus(bool fileNotWritten, int partsMissing)
{
  if (fileNotWritten) return 1;
  return partsMissing > 0 ? 2 : 0;
}

bool freeModelAtExit()
{
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
  // Debug, sanitizer and leak-check builds free everything, so that a leak
  // shows.
  return true;
#else
  return false;
#endif
}

namespace
{
// The status main returns, once the run has got there; -1 before.
int g_endStatus = -1;

void endWithoutTeardown()
{
  // An exit on the way (a fault, the symbol dump) ends as ever.
  if (g_endStatus < 0) return;
  // The handlers registered since main began have run: the output is
  // whole, the workers are waited for and the temporaries are gone. The
  // file-level tables left would only be freed page by page.
  fflush(nullptr);
  _exit(g_endStatus);
}
} // namespace

void endRunWithoutTeardown()
{
  if (!freeModelAtExit()) atexit(endWithoutTeardown);
}

int endRun(int status)
{
  g_endStatus = status;
  return status;
}

namespace
{
// The classes of both dictionaries, the room of a set of them.
size_t classCount()
{
  size_t n = 0;
  for (ClassSDict *dict : {Lumenta::classSDict, Lumenta::hiddenClasses})
    if (dict) n += dict->count();
  return n;
}

// Substituting into a class template splits its unnamed formals ("class
// X" names X), and its page prints them as they stand: they are all split
// now, also those of the hidden classes and the instances a lookup may
// substitute into, so that no page changes a list of the model.
void splitFormalsOf(ClassDef *cd, std::unordered_set<ClassDef *> &seen)
{
  if (!seen.insert(cd).second) return;
  if (cd->templateArguments()) splitUnnamedFormals(cd->templateArguments());
  if (QDict<ClassDef> *instances = cd->getTemplateInstances())
  {
    QDictIterator<ClassDef> ii(*instances);
    for (ClassDef *icd; (icd = ii.current()); ++ii) splitFormalsOf(icd, seen);
  }
}

void splitClassFormals()
{
  std::unordered_set<ClassDef *> seen;
  seen.reserve(classCount());
  for (ClassSDict *dict : {Lumenta::classSDict, Lumenta::hiddenClasses})
  {
    if (dict == nullptr) continue;
    ClassSDict::Iterator cli(*dict);
    for (ClassDef *cd; (cd = cli.current()); ++cli) splitFormalsOf(cd, seen);
  }
}

// Whether the text a listing reads of the file `path` may hold a using
// directive. Where that text is the file's bytes but for line ends and the
// bytes that are not UTF-8 (no filter, UTF-8 input), the bytes tell, read
// into `bytes`; most files hold none, and their text is not made.
bool listingMayHoldUsingDirective(const QCString &path, bool filter, std::string &bytes)
{
  const QCString &encoding = options().INPUT_ENCODING;
  if (!encoding.isEmpty() && qstricmp(encoding, "UTF-8") != 0) return true;
  if (filter && !getFileFilter(path, TRUE).isEmpty()) return true;
  int fd = open(path.data(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return true; // the text is read as ever, and what fails said
  struct stat st;
  bool whole = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (whole)
  {
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < bytes.size())
    {
      ssize_t r = read(fd, &bytes[got], bytes.size() - got);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      got += static_cast<size_t>(r);
    }
    // a file that shrank meanwhile is read as ever
    whole = got == bytes.size();
    bytes.resize(got);
  }
  close(fd);
  // (the text turns NUL bytes into blanks, which may part the two words)
  return !whole || memchr(bytes.data(), '\0', bytes.size()) != nullptr ||
         mayHoldUsingNamespace(bytes.data(), bytes.size());
}

// A listing reads the "using namespace" of a function body as its file's,
// where the building passes saw only those at file level. The files get
// them now, before any page is written, so that every page of a file sees
// the same whichever page is written first, and in whichever process.
void addListingUsingDirectives()
{
  if (!noHtags() || Lumenta::inputNameList == 0 || Lumenta::namespaceSDict == 0 || Lumenta::parserManager == 0) return;
  bool filter = options().FILTER_SOURCE_FILES;
  std::string bytes; // one buffer for every file
  FileNameListIterator fnli(*Lumenta::inputNameList);
  for (FileName *fn; (fn = fnli.current()); ++fnli)
  {
    FileNameIterator fni(*fn);
    for (FileDef *fd; (fd = fni.current()); ++fni)
    {
      // the files the source step lists or parses, in the C-family highlighter
      if (!fd->generateSourceFile() && (fd->isReference() || !Lumenta::parseSourcesNeeded)) continue;
      if (dynamic_cast<CLanguageScanner *>(Lumenta::parserManager->getParser(fd->getDefFileExtension())) == 0) continue;
      if (!listingMayHoldUsingDirective(fd->absFilePath(), filter, bytes)) continue;
      for (const QCString &name : usingNamespaceNames(fileToString(fd->absFilePath(), filter, TRUE)))
        if (NamespaceDef *nd = Lumenta::namespaceSDict->find(name)) fd->addUsingDirective(nd);
    }
  }
}

// A definition's tooltip is the plain text of its brief, kept once made.
// Every definition of the model gets it now, before any page is written:
// a page that made it would keep it for the pages after it, and what
// making it says would be said on whichever page asked first.
void tooltipOfClass(ClassDef *cd, std::unordered_set<ClassDef *> &seen)
{
  if (!seen.insert(cd).second) return;
  cd->briefDescriptionAsTooltip();
  QListIterator<MemberList> mli(cd->getMemberLists());
  for (MemberList *ml; (ml = mli.current()); ++mli)
  {
    MemberListIterator mi(*ml);
    for (MemberDef *md; (md = mi.current()); ++mi) md->briefDescriptionAsTooltip();
  }
  if (QDict<ClassDef> *instances = cd->getTemplateInstances())
  {
    QDictIterator<ClassDef> ii(*instances);
    for (ClassDef *icd; (icd = ii.current()); ++ii) tooltipOfClass(icd, seen);
  }
}

template <class Dict>
void tooltipsOf(Dict *dict)
{
  if (dict == 0) return;
  typename Dict::Iterator it(*dict);
  for (Definition *d; (d = it.current()); ++it) d->briefDescriptionAsTooltip();
}

void computeTooltips()
{
  std::unordered_set<ClassDef *> seen;
  seen.reserve(classCount());
  for (ClassSDict *dict : {Lumenta::classSDict, Lumenta::hiddenClasses})
  {
    if (dict == 0) continue;
    ClassSDict::Iterator cli(*dict);
    for (ClassDef *cd; (cd = cli.current()); ++cli) tooltipOfClass(cd, seen);
  }
  for (MemberNameSDict *dict : {Lumenta::memberNameSDict, Lumenta::functionNameSDict})
  {
    if (dict == 0) continue;
    MemberNameSDict::Iterator mnli(*dict);
    for (MemberName *mn; (mn = mnli.current()); ++mnli)
    {
      MemberNameIterator mni(*mn);
      for (MemberDef *md; (md = mni.current()); ++mni) md->briefDescriptionAsTooltip();
    }
  }
  tooltipsOf(Lumenta::namespaceSDict);
  if (Lumenta::inputNameList)
  {
    FileNameListIterator fnli(*Lumenta::inputNameList);
    for (FileName *fn; (fn = fnli.current()); ++fnli)
    {
      FileNameIterator fni(*fn);
      for (FileDef *fd; (fd = fni.current()); ++fni) fd->briefDescriptionAsTooltip();
    }
  }
  tooltipsOf(Lumenta::groupSDict);
  tooltipsOf(Lumenta::pageSDict);
  tooltipsOf(Lumenta::exampleSDict);
  tooltipsOf(Lumenta::directories);
}
// Every page that links into a group asks for its file name: made now, the
// page workers share it instead of each making its own. Short names are
// numbered in the order they are first asked for, so they stay lazy.
void makeGroupFileBases()
{
  if (Lumenta::groupSDict == 0 || options().SHORT_NAMES) return;
  GroupSDict::Iterator gli(*Lumenta::groupSDict);
  for (GroupDef *gd; (gd = gli.current()); ++gli) gd->getOutputFileBase();
}
} // namespace

void generateOutput()
{
  if (g_dumpSymbolMap)
  {
    // The exit handler prints "Exiting..." and removes the stores.
    exit(dumpSymbolMap() ? 0 : 1);
  }
  splitClassFormals();
  addListingUsingDirectives();
  // The building passes are over: name resolution may remember answers.
  setModelFrozen(true);
  setArgumentListsFrozen(true);
  computeTooltips();
  makeGroupFileBases();
  runOutputSteps();
  setArgumentListsFrozen(false);
  setModelFrozen(false);

  printLookupCacheReport();
  printRunReport();

  if (!freeModelAtExit())
  {
    // Everything is written and the stores are gone; the process ends
    // next, and the system takes the model back faster than freeing it.
    removeSymbolStore();
    delete g_outputList;
    g_outputList = 0;
    g_successfulRun = TRUE;
    return;
  }
  cleanUpLumenta();
  freeTagLessMembers();
  finializeSearchIndexer();
  removeSymbolStore();
  delete g_outputList;
  g_outputList = 0;
  Config::deleteInstance();
  QTextCodec::deleteAllCodecs();
  destroySymbolMap();
  delete Lumenta::symbolStorage;
  Lumenta::symbolStorage = 0;
  delete Lumenta::lookupCache;
  Lumenta::lookupCache = 0;
  g_successfulRun = TRUE;
}

void copyStyleSheet()
{
  copyStyleSheetOption("HTML_STYLESHEET");
  copyStyleSheetOption("HTML_EXTRA_STYLESHEET");
}

void copyLogo()
{
  QCString &logo = Config_getString("PROJECT_LOGO");
  if (logo.isEmpty() || copyIntoOutput(logo, options().HTML_OUTPUT, true)) return;
  err("Project logo '%s' specified by PROJECT_LOGO does not exist!\n", logo.data());
  logo.resize(0);
  Config::optionsChanged();
}

void copyExtraFiles(const char *filesOption, const QStrList &files, const QCString &outputDir)
{
  for (QListIterator<char> it(files); const char *s = it.current(); ++it)
  {
    QCString fileName = s;
    if (fileName.isEmpty() || copyIntoOutput(fileName, outputDir, true)) continue;
    err("Extra file '%s' specified in %s does not exist!\n", fileName.data(), filesOption);
  }
}

void dumpSymbol(FTextStream &t, Definition *d)
{
  QCString symbolId = d->getOutputFileBase() + Lumenta::htmlFileExtension;
  if (d->definitionType() == Definition::TypeMember) symbolId += ":" + static_cast<MemberDef *>(d)->anchor();
  QCString scopeId;
  Definition *outer = d->getOuterScope();
  if (outer && outer != Lumenta::globalScope) scopeId = outer->getOutputFileBase() + Lumenta::htmlFileExtension;
  QCString line;
  line.setNum(d->getDefLine());
  t << "REPLACE INTO symbols (symbol_id,scope_id,name,file,line) VALUES(" << sqlString(symbolId) << ","
    << sqlString(scopeId) << "," << sqlString(d->name()) << "," << sqlString(d->getDefFileName()) << ","
    << sqlString(line) << ");\n";
}

bool dumpSymbolMap()
{
  ReplaceFile f(err);
  if (!f.open("symbols.sql", "Cannot open file %s for writing\n")) return false;
  {
    FTextStream t(&f.file());
    if (Lumenta::symbolMap)
    {
      QDictIterator<DefinitionIntf> di(*Lumenta::symbolMap);
      for (DefinitionIntf *intf; (intf = di.current()); ++di)
      {
        if (intf->definitionType() == DefinitionIntf::TypeSymbolList)
        {
          DefinitionListIterator dli(*static_cast<DefinitionList *>(intf));
          for (Definition *d; (d = dli.current()); ++dli) dumpSymbol(t, d);
        }
        else if (intf != Lumenta::globalScope)
        {
          dumpSymbol(t, static_cast<Definition *>(intf));
        }
      }
    }
  }
  return f.commit();
}
