// The page frame shared by every page of every kind.
#include "index/index.h"

#include <algorithm>
#include <ctype.h>
#include <map>
#include <unordered_map>
#include <vector>

#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "index/ftvhelp.h"
#include "doc/indexintf.h"
#include "graph/dot.h"
#include "index/indexpage.h"
#include "index/indextasks.h"
#include "model/classdef.h"
#include "model/definition.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "base/escape.h"
#include "base/substitute.h"
#include "model/section.h"
#include "output/htmlgen.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "output/outputlist.h"
#include "util/util.h"
#include "model/resolve.h"
#include "model/symutil.h"
#include "model/vhdlkinds.h"

namespace
{

// Closes the page's content div. It goes out only with GENERATE_TREEVIEW on, and from just one
// place per page: endFile writes it unless told to skip, and endFileWithNavPath writes it first
// and then makes endFile skip it, so the div is not closed twice.
const char *const docContentEnd = "</div><!-- doc-content -->\n";

} // namespace

// Opens the page and its row of tabs. `hli` picks the highlighted tab, and DISABLE_INDEX drops the
// tabs while the rest of the frame stays. With `additionalIndices` the quick-index block is left
// open: the caller adds its own rows and must then call endQuickIndices itself. `altSidebarName`
// makes the split bar use another page's name, for a page that has no navigation entry of its own.
void startFile(OutputList &ol, const char *name, const char *manName, const char *title, HighlightedItem hli,
               bool additionalIndices, const char *altSidebarName)
{
  bool disableIndex = options().DISABLE_INDEX;
  ol.startFile(name, manName, title);
  ol.startQuickIndices();
  if (!disableIndex) ol.writeQuickLinks(TRUE, hli, name);
  if (!additionalIndices) ol.endQuickIndices();
  ol.writeSplitBar(altSidebarName ? altSidebarName : name);
  ol.writeSearchInfo();
}

// Closes what startFile and startContents opened, then writes the footer. The two flags are for
// callers that closed parts already: `skipNavIndex` leaves out both the end of the contents and
// the content div, while `skipEndContents` leaves out just the former. The generator state is
// pushed around the HTML pieces so that ol.endFile() reaches the generators the caller had active.
void endFile(OutputList &ol, bool skipNavIndex, bool skipEndContents, const QCString &navPath)
{
  bool generateTreeView = options().GENERATE_TREEVIEW;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  if (!skipNavIndex)
  {
    if (!skipEndContents) ol.endContents();
    if (generateTreeView) ol.writeString(docContentEnd);
  }
  ol.writeFooter(navPath);
  ol.popGeneratorState();
  ol.endFile();
}

// With a tree view the content div is closed here, ahead of the footer, and `generateTreeView` is
// passed on as skipNavIndex so that endFile does not close it again. Without one, no div is
// written and the navigation path stays empty. The contents must have been ended by the caller in
// both cases, since skipEndContents is TRUE. `d` may be null, which gives an empty path.
void endFileWithNavPath(Definition *d, OutputList &ol)
{
  bool generateTreeView = options().GENERATE_TREEVIEW;
  QCString navPath;
  if (generateTreeView)
  {
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    ol.writeString(docContentEnd);
    ol.popGeneratorState();
    if (d) navPath = d->navigationPathAsString();
  }
  endFile(ol, generateTreeView, TRUE, navPath);
}

// Pushes a generator state that endTitle pops, so the two must be called as a pair. Whatever the
// caller writes between them is the title text, and it does not reach the man pages. The summary
// links come before the title head and need a definition; pages without one pass none.
void startTitle(OutputList &ol, const char *fileName, Definition *def)
{
  ol.startHeaderSection();
  if (def) def->writeSummaryLinks(ol);
  ol.startTitleHead(fileName);
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
}

// The state is popped before the title head is ended, so that endTitleHead and endHeaderSection
// reach the man generator as well, just as startHeaderSection and startTitleHead did.
void endTitle(OutputList &ol, const char *fileName, const char *name)
{
  ol.popGeneratorState();
  ol.endTitleHead(fileName, name);
  ol.endHeaderSection();
}

// Opens a div and a list, which endQuickIndexList closes in reverse order. The two variants differ
// in id and class: the letter tabs form the fourth navigation row, other tabs the third.
void startQuickIndexList(OutputList &ol, bool letterTabs)
{
  if (letterTabs)
    ol.writeString("  <div id=\"navrow4\" class=\"tabs3\">\n");
  else
    ol.writeString("  <div id=\"navrow3\" class=\"tabs2\">\n");
  ol.writeString("    <ul class=\"tablist\">\n");
}

void endQuickIndexList(OutputList &ol)
{
  ol.writeString("    </ul>\n");
  ol.writeString("  </div>\n");
}

// `l` is written into the href as it stands, so it has to be a finished link with any escaping
// already done. The item is left open inside its span for the caller's label, and
// endQuickIndexItem closes span, link and item. `first` is cleared on every call and not read
// here.
void startQuickIndexItem(OutputList &ol, const char *l, bool hl, bool, bool &first)
{
  first = FALSE;
  ol.writeString("      <li");
  if (hl) ol.writeString(" class=\"current\"");
  ol.writeString("><a ");
  ol.writeString("href=\"");
  ol.writeString(l);
  ol.writeString("\">");
  ol.writeString("<span>");
}

void endQuickIndexItem(OutputList &ol)
{
  ol.writeString("</span>");
  ol.writeString("</a>");
  ol.writeString("</li>\n");
}

// Replaces each space with a non-breaking space entity, so "a b" becomes "a&#160;b". The result is
// HTML and must be written raw: escaping it afterwards would show the entity as text. Other
// characters, markup included, pass through unchanged.
QCString fixSpaces(const QCString &s)
{
  QCString result;
  for (uint i = 0; i < s.length(); i++)
  {
    if (s.at(i) == ' ')
      result += "&#160;";
    else
      result += s.at(i);
  }
  return result;
}

//----------------------------------------------------------------------------
// Counting

int annotatedClasses = 0;
// The part of annotatedClasses that is not embedded in an outer scope's page. When it is zero,
// writeAnnotatedIndex restricts itself to HTML, because printed output would have no class to
// list.
int annotatedClassesPrinted = 0;
int hierarchyClasses = 0;
// Counts files with a documentation page or a source page, whereas documentedFiles counts those
// with documentation alone. It is therefore at least as large as documentedFiles, and it is the
// one that decides whether the Files tab gets a folder.
int documentedHtmlFiles = 0;
int documentedFiles = 0;
int documentedPages = 0;
// Pages visible in the index, counted separately from documentedPages because a page can satisfy
// one test and not the other. writePageIndex writes nothing when this is zero.
int indexedPages = 0;
int documentedGroups = 0;
int documentedNamespaces = 0;
int documentedDirs = 0;

namespace
{

// Which tab kinds have had their index handled; grows on demand and lives
// for the run, so a kind met twice in the layout writes its page once.
std::vector<bool> g_indexWritten;

// Answers the navigation's question of how many entries an index has. Most values are those left
// by the last countDataStructures, but the examples are counted at the time of the call. The three
// member cases yield 0 or 1 rather than a number of members, so a result must be compared with
// zero and not shown as a total.
int navCounter(NavCounter c)
{
  switch (c)
  {
    case NavIndexedPages: return indexedPages;
    case NavDocumentedGroups: return documentedGroups;
    case NavDocumentedNamespaces: return documentedNamespaces;
    case NavAnnotatedClasses: return annotatedClasses;
    case NavHierarchyClasses: return hierarchyClasses;
    case NavDocumentedHtmlFiles: return documentedHtmlFiles;
    case NavExamples: return Lumenta::exampleSDict ? (int)Lumenta::exampleSDict->count() : 0;
    // the tabs ask only whether an index lists anyone
    case NavDocumentedNamespaceMembers: return memberIndexHasEntries(NamespaceMemberIndex);
    case NavDocumentedClassMembers: return memberIndexHasEntries(ClassMemberIndex);
    case NavDocumentedFileMembers: return memberIndexHasEntries(FileMemberIndex);
  }
  return 0;
}

} // namespace

// Puts the counters, the record of written tab kinds and the member index state back to their
// start values. Clearing g_indexWritten matters as much as the counters: a kind still marked there
// would get no index page in the next walk.
void resetIndexState()
{
  annotatedClasses = annotatedClassesPrinted = hierarchyClasses = 0;
  documentedHtmlFiles = documentedFiles = documentedPages = indexedPages = 0;
  documentedGroups = documentedNamespaces = documentedDirs = 0;
  g_indexWritten.clear();
  resetMemberIndexState();
}

// Has to run before the index pages are written, because their writers return at once when their
// counter is zero. The hook is set last, so the navigation starts asking for counts when they are
// filled in.
void countDataStructures()
{
  annotatedClasses = countAnnotatedClasses(&annotatedClassesPrinted);
  hierarchyClasses = countClassHierarchy();
  countFiles(documentedHtmlFiles, documentedFiles);
  countRelatedPages(documentedPages, indexedPages);
  documentedGroups = countGroups();
  documentedNamespaces = countNamespaces();
  documentedDirs = countDirs();
  setNavCounterHook(navCounter);
}

// Each page is tested for both counts independently, so one page can raise both, either or none.
// Both outputs are zeroed first and stay zero when there is no page dictionary.
void countRelatedPages(int &docPages, int &indexPages)
{
  docPages = indexPages = 0;
  if (!Lumenta::pageSDict) return;
  PageSDict::Iterator pdi(*Lumenta::pageSDict);
  for (PageDef *pd; (pd = pdi.current()); ++pdi)
  {
    if (pd->visibleInIndex()) indexPages++;
    if (pd->documentedPage()) docPages++;
  }
}

// Besides counting, this clears the `visited` mark of each group it counts. Groups that come from
// a reference are neither counted nor reset.
int countGroups()
{
  int count = 0;
  if (!Lumenta::groupSDict) return count;
  GroupSDict::Iterator gli(*Lumenta::groupSDict);
  for (GroupDef *gd; (gd = gli.current()); ++gli)
  {
    if (!gd->isReference())
    {
      gd->visited = FALSE;
      count++;
    }
  }
  return count;
}

// Clears the `visited` mark of each counted directory along the way, as countGroups does for
// groups, so dropping the call would also drop that reset.
int countDirs()
{
  int count = 0;
  if (!Lumenta::directories) return count;
  SDict<DirDef>::Iterator dli(*Lumenta::directories);
  for (DirDef *dd; (dd = dli.current()); ++dli)
  {
    if (dd->isLinkableInProject())
    {
      dd->visited = FALSE;
      count++;
    }
  }
  return count;
}

int countNamespaces()
{
  int count = 0;
  if (!Lumenta::namespaceSDict) return count;
  NamespaceSDict::Iterator nli(*Lumenta::namespaceSDict);
  for (NamespaceDef *nd; (nd = nli.current()); ++nli)
  {
    if (nd->isLinkableInProject()) count++;
  }
  return count;
}

// Template instances are left out, since their template master stands for them. `cp` is written in
// every case and must not be null. With ten linkable classes of which three are embedded in their
// outer scope's page, the result is 10 and *cp is 7.
int countAnnotatedClasses(int *cp)
{
  int count = 0;
  int countPrinted = 0;
  if (Lumenta::classSDict)
  {
    ClassSDict::Iterator cli(*Lumenta::classSDict);
    for (ClassDef *cd; (cd = cli.current()); ++cli)
    {
      if (cd->isLinkableInProject() && cd->templateMaster() == 0)
      {
        if (!cd->isEmbeddedInOuterScope()) countPrinted++;
        count++;
      }
    }
  }
  *cp = countPrinted;
  return count;
}

namespace
{

// Which classes the hierarchy shows, as ClassDef::isVisibleInHierarchy
// answers. That call walks all derived classes each time, quadratic over a
// long chain of bases; within one index pass linkability and the hidden
// flags do not change, so the answers are kept, and whether a class leads to
// a class of this project is settled for every class of one walk at once.
class HierarchyVisibility
{
public:
  // The answer for a class is worked out once and then looked up. With ALLEXTERNALS set the walk
  // over the derived classes is skipped altogether, and the hierarchy filters alone decide.
  bool visible(ClassDef *cd)
  {
    auto it = m_visible.find(cd);
    if (it != m_visible.end()) return it->second;
    bool v = (options().ALLEXTERNALS || leadsToProjectClass(cd)) && cd->passesHierarchyFilters();
    m_visible.emplace(cd, v);
    return v;
  }

private:
  // TRUE when `start` or a class reached through derived classes and their
  // template instances belongs to this project.
  bool leadsToProjectClass(ClassDef *start)
  {
    // An answer already in m_leads is final: it was stored after everything reachable from that
    // class had been explored, so no later walk can change it.
    auto known = m_leads.find(start);
    if (known != m_leads.end()) return known->second;
    // Collects every class the walk reaches that has no answer yet, with
    // the reverse edges among them; the answers then spread backwards from
    // the classes that settle it.
    std::vector<ClassDef *> nodes{start};
    // Maps a class to its position in `nodes`. `reachedFrom` and `leads` use the same positions,
    // so the three vectors must grow together, as `visit` makes them do.
    std::unordered_map<ClassDef *, size_t> index{{start, 0}};
    std::vector<std::vector<size_t>> reachedFrom(1);
    std::vector<char> leads(1, 0);
    // Records that `to` was reached from node `from`. A class settled by an earlier walk is not
    // entered again; its answer is taken over directly. Otherwise the edge is stored in reverse,
    // at the target, even when the class is already a node, because a class reached along two
    // paths has to pass its answer back along both.
    auto visit = [&](size_t from, ClassDef *to) {
      auto k = m_leads.find(to);
      if (k != m_leads.end())
      {
        if (k->second) leads[from] = 1;
        return;
      }
      auto ins = index.emplace(to, nodes.size());
      if (ins.second)
      {
        nodes.push_back(to);
        reachedFrom.emplace_back();
        leads.push_back(0);
      }
      reachedFrom[ins.first->second].push_back(from);
    };
    std::vector<ClassDef *> children;
    // Breadth-first walk over a list that grows while it is read, hence the index instead of an
    // iterator, which push_back could invalidate. A class enters `nodes` once, so the loop ends
    // even if the inheritance data contains a cycle.
    for (size_t i = 0; i < nodes.size(); i++)
    {
      ClassDef *cd = nodes[i];
      if (cd->isProjectClassInHierarchy()) leads[i] = 1;
      children.clear();
      cd->appendHierarchyChildren(children);
      for (ClassDef *d : children) visit(i, d);
    }
    // Spreads the answer from settled classes back to those that reach them. For a chain A, B, C
    // of successively derived classes with just C in the project, `work` starts with C, then B is
    // marked and queued, then A. A class is queued only when its mark changes from 0 to 1, so
    // cycles end here too.
    std::vector<size_t> work;
    for (size_t i = 0; i < nodes.size(); i++)
      if (leads[i]) work.push_back(i);
    while (!work.empty())
    {
      size_t i = work.back();
      work.pop_back();
      for (size_t from : reachedFrom[i])
        if (!leads[from])
        {
          leads[from] = 1;
          work.push_back(from);
        }
    }
    // Stores the answer for every node and not just for `start`. This is what keeps a long chain
    // cheap: asking about each class in turn costs one walk and then lookups.
    for (size_t i = 0; i < nodes.size(); i++) m_leads.emplace(nodes[i], leads[i] != 0);
    return leads[0] != 0;
  }

  std::unordered_map<ClassDef *, bool> m_visible;
  std::unordered_map<ClassDef *, bool> m_leads;
};

// The answers of the pass under way; none outside one.
HierarchyVisibility *g_visibility = 0;

// Keeps the answers for the duration of one pass over the hierarchy.
class VisibilityPass
{
public:
  // The outermost pass creates the answers and the same pass deletes them. A pass opened inside
  // another, as when countClassHierarchy calls countClassesInTreeList, finds them present, shares
  // them and leaves them alone at its end. The answers must not outlive the pass, as they hold
  // only while linkability and hidden flags stay unchanged.
  VisibilityPass() : m_owner(g_visibility == 0)
  {
    if (m_owner) g_visibility = new HierarchyVisibility;
  }
  ~VisibilityPass()
  {
    if (m_owner)
    {
      delete g_visibility;
      g_visibility = 0;
    }
  }

private:
  bool m_owner;
};

// Works with or without a pass: outside one it asks the class directly, which gives the same
// answer at the cost of a walk per call.
bool visibleInHierarchy(ClassDef *cd) { return g_visibility ? g_visibility->visible(cd) : cd->isVisibleInHierarchy(); }

// A null list counts as having no base, and entries without a class are skipped. A class for which
// this is false while it is itself visible becomes a root of the hierarchy.
bool hasVisibleBase(BaseClassList *bcl)
{
  if (bcl == 0) return false;
  BaseClassListIterator bcli(*bcl);
  for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
    if (bcd->classDef && visibleInHierarchy(bcd->classDef)) return true;
  return false;
}

} // namespace

// Counts the roots of the hierarchy and not its classes: visible, without a visible base, and with
// a list of derived classes. A base with two derived classes adds one. A visible class with
// neither bases nor derived classes adds nothing, so a project of unrelated classes gets no
// hierarchy page.
int countClassesInTreeList(const ClassSDict &cl)
{
  VisibilityPass pass;
  int count = 0;
  ClassSDict::Iterator cli(cl);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
  {
    if (!hasVisibleBase(cd->baseClasses()) && visibleInHierarchy(cd) && cd->subClasses()) count++;
  }
  return count;
}

// The pass is opened around both lists, so that answers found for the ordinary classes serve the
// hidden ones too. Each list is initialized before it is counted, and a null list is passed over.
int countClassHierarchy()
{
  VisibilityPass pass;
  int count = 0;
  for (ClassSDict *cl : {Lumenta::classSDict, Lumenta::hiddenClasses})
  {
    if (!cl) continue;
    initClassHierarchy(cl);
    count += countClassesInTreeList(*cl);
  }
  return count;
}

// A file with visible source but no visible documentation raises htmlFiles alone. `src` is set to
// false anew for each file before fileVisibleInIndex may change it, so nothing carries over from
// the file before. Both counts are zero when there is no input list.
void countFiles(int &htmlFiles, int &files)
{
  htmlFiles = files = 0;
  if (!Lumenta::inputNameList) return;
  FileNameListIterator fnli(*Lumenta::inputNameList);
  for (FileName *fn; (fn = fnli.current()); ++fnli)
  {
    FileListIterator fni(*fn);
    for (FileDef *fd; (fd = fni.current()); ++fni)
    {
      bool src = false;
      bool doc = fileVisibleInIndex(fd, src);
      if (doc || src) htmlFiles++;
      if (doc) files++;
    }
  }
}

//----------------------------------------------------------------------------
// The index hierarchy

namespace
{

// One level of a nested index list, opened or closed.
void indexHierarchyLevel(OutputList &ol, int level, bool open)
{
  // Writes the level in two steps, because the generators need different calls: index lists for
  // LaTeX and RTF, item lists for HTML and man pages. LaTeX and RTF lists stop nesting at level 6,
  // so deeper entries appear in the list of level 5. Opening and closing use the same test on
  // `level`, so both calls must be given the same value to stay balanced.
  ol.pushGeneratorState();
  ol.disableAllBut(OutputTypes{OutputGenerator::Latex, OutputGenerator::RTF});
  if (level < 6)
  {
    if (open)
      ol.startIndexList();
    else
      ol.endIndexList();
  }
  ol.enableAll();
  ol.disableAllBut(OutputTypes{OutputGenerator::Html, OutputGenerator::Man});
  if (open)
    ol.startItemList();
  else
    ol.endItemList();
  ol.popGeneratorState();
}

// The walk over the tabs: each index it writes is a task, handed to the
// runner in one batch, so that their pages can be written side by side.
// A writer that changes what the walk or a later index reads (the order of
// the groups, the layout's tabs) runs here, after the tasks before it.
class IndexWalk
{
public:
  IndexWalk(OutputList &ol, const IndexTaskRunner &run) : ol(ol), m_run(run) {}
  // A walk that only collects its runs of tasks into `runs`: the parent's
  // own pieces between them are not run.
  IndexWalk(OutputList &ol, std::vector<IndexTaskRun> &runs)
      : ol(ol), m_run([&runs](const IndexTasks &tasks, const IndexTaskFiles &, const IndexTaskWeights &weights) {
          runs.push_back({tasks, weights});
        }),
        m_collecting(true)
  {
  }
  // Hands over the last batch. Tasks queued since the previous flush are passed on only when the
  // walk goes out of scope, so callers must let it be destroyed before relying on the pages.
  ~IndexWalk() { flush(); }

  // A task of `weight`, in the measure of indexWeight.
  void task(std::function<void()> fn, double weight = 0)
  {
    m_tasks.push_back(std::move(fn));
    m_weights.push_back(weight);
  }
  // Runs `fn` at once in the walking thread of control, after handing over everything queued
  // before it, which keeps the output in tab order. A collecting walk still flushes, so its runs
  // are split at the same places, but does not call `fn`.
  void here(const std::function<void()> &fn)
  {
    flush();
    if (!m_collecting) fn();
  }
  // A writer announced by `message`, as a task unless `inPlace`.
  void writer(const char *message, void (*write)(OutputList &), bool inPlace = false, double weight = 0)
  {
    // The task captures the output list itself and not the walk. Collected tasks are returned by
    // indexHierarchyRuns after its walk is gone, so capturing `this` would leave them with a
    // dangling pointer. `message` is kept as a bare pointer too and has to outlive the task; the
    // callers pass string literals.
    OutputList &out = ol;
    auto fn = [message, write, &out] {
      msg("%s", message);
      write(out);
    };
    if (inPlace)
      here(fn);
    else
      task(fn, weight);
  }
  // For the adders of many tasks, which give each its weight.
  IndexTasks &tasks() { return m_tasks; }
  // Runs parallel to tasks(): entry i is the weight of task i. Whoever appends to one directly
  // must append to the other.
  IndexTaskWeights &weights() { return m_weights; }
  void flush()
  {
    // The queues are swapped into locals first, so the walk is empty again before any task runs
    // and the same tasks cannot be handed over twice.
    IndexTasks tasks;
    tasks.swap(m_tasks);
    IndexTaskWeights weights;
    weights.swap(m_weights);
    // No weights at all say nothing.
    if (std::none_of(weights.begin(), weights.end(), [](double w) { return w > 0; })) weights.clear();
    runIndexTasks(m_run, tasks, IndexTaskFiles(), weights);
  }

  OutputList &ol;

private:
  const IndexTaskRunner m_run;
  // Set just by the constructor that gathers runs. It is what keeps here() from executing its
  // function.
  const bool m_collecting = false;
  IndexTasks m_tasks;
  IndexTaskWeights m_weights;
};

// What the list pages weigh, in member-index entries (the measure of the
// member pages): a row of a class or file list draws its tree cell and
// renders its brief; a file's row also enters its members in the help
// index. All but the member counts are rough, which is all the pacing
// needs: the heavy pages go out early.
const double k_classListRowWeight = 5;
// Less than half the weight of a class list row. For 100 annotated classes the alphabetical index
// weighs 200, against 500 for the class list, while 100 files give a file list of 1600.
const double k_classIndexEntryWeight = 2;
const double k_fileListRowWeight = 16;

double classListWeight() { return k_classListRowWeight * annotatedClasses; }

// A help-index folder titled after the tab; the caller closes it.
void addFolderItem(LayoutNavEntry *lne)
{
  // Adds the item and goes one level down, so entries that follow become its children. The item
  // has no file, as the tab is only a folder. Each call needs a matching decContentsDepth, which
  // writeIndexEntries queues after the tab's children.
  Lumenta::indexList->addContentsItem(TRUE, lne->title(), 0, 0, 0, FALSE, FALSE, 0);
  Lumenta::indexList->incContentsDepth();
}

// A user link's target as the help index wants it: relative links carry
// "!", absolute ones "^".
QCString userTabUrl(LayoutNavEntry *lne, bool &isRelative)
{
  // correctURL is given "!" as its prefix, so a leading "!" in the result tells that the link was
  // taken as relative. HtmlHelp::addContentsItem later reads the same first character to choose
  // between a local topic and an external address.
  QCString url = correctURL(lne->url(), "!");
  isRelative = url.at(0) == '!';
  if (!isRelative) url.prepend("^");
  return url;
}

void addUserLinkItem(LayoutNavEntry *lne, const QCString &url, bool isRelative)
{
  // A tab defined through a reference command, in either spelling, counts as part of the project
  // even when its final address is absolute, so it enters the navigation index in the same way as
  // a relative link.
  QCString base = lne->baseFile();
  bool isRef = base.left(4) == "@ref" || base.left(4) == "\\ref";
  Lumenta::indexList->addContentsItem(TRUE, lne->title(), 0, url, 0, FALSE, isRef || isRelative, 0);
}

// A Namespaces, Classes or Files tab writes its list page only when the tab
// tree holds another tab of its kind; normally the list page comes from the
// NamespaceList, ClassList or FileList child.
bool otherTabOfKind(LayoutNavEntry *lne)
{
  // The answer is true only when find() gives back a different entry of this kind. If it gives
  // back `lne` itself, or there is no root, the tab writes no list page.
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  LayoutNavEntry *found = root ? root->find(lne->kind()) : 0;
  return found && found != lne;
}

// A tab that stands for a folder and possibly its list page.
bool writeFolderTab(IndexWalk &w, LayoutNavEntry *lne, int count, const char *message, void (*writer)(OutputList &),
                    bool inPlace = false, double weight = 0)
{
  // An empty or hidden tab gets no folder, but its list page does not depend on that. The folder
  // item is queued before the page's writer, so that what the writer adds to the help index lands
  // inside the folder. The result tells writeIndexEntries whether there is a level to close.
  bool folder = count > 0 && lne->visible();
  if (folder) w.task([lne] { addFolderItem(lne); });
  if (otherTabOfKind(lne)) w.writer(message, writer, inPlace, weight);
  return folder;
}

// With VHDL the class list adds entries below its tab, which the walk
// visits next: it is written before the walk goes on.
bool classListInPlace() { return options().OPTIMIZE_OUTPUT_VHDL; }

// A member index: its pages are tasks of their own.
void writeMemberIndexTab(IndexWalk &w, const char *message,
                         void (*addTasks)(OutputList &, IndexTasks &, IndexTaskWeights &))
{
  // The message is a task of its own at the head of the page tasks, so it is printed when the work
  // begins and not when the walk queues it. The adder receives both queues and fills them in step.
  w.task([message] { msg("%s", message); });
  addTasks(w.ol, w.tasks(), w.weights());
}

// Both pages form one task, so the graphical page follows the textual one in the same output list.
// The graphical one needs HAVE_DOT as well as GRAPHICAL_HIERARCHY.
void writeClassHierarchyIndexes(OutputList &ol)
{
  writeHierarchicalIndex(ol);
  if (options().HAVE_DOT && options().GRAPHICAL_HIERARCHY)
  {
    msg("Generating graphical class hierarchy...\n");
    writeGraphicalClassHierarchy(ol);
  }
}

// Acts on one tab whose kind was not handled yet; true when it opened a
// help-index folder that must be closed after its children.
bool writeIndexOfKind(IndexWalk &w, LayoutNavEntry *lne)
{
  OutputList &ol = w.ol;
  // Only four kinds can open a folder and so return true: Namespaces, Classes, Files and
  // UserGroup. The rest fall through to the false at the end, including those that an option such
  // as SHOW_FILES switches off.
  switch (lne->kind())
  {
    case LayoutNavEntry::MainPage:
      // The main page's text is written here, as the related pages' are.
      w.writer("Generating index page...\n", writeIndex, true);
      break;
    case LayoutNavEntry::Pages: w.writer("Generating page index...\n", writePageIndex); break;
    case LayoutNavEntry::Modules:
      // With SORT_GROUP_NAMES it sorts the groups, which later output reads
      // in that order; otherwise it changes nothing and is a task.
      w.writer("Generating module index...\n", writeGroupIndex, options().SORT_GROUP_NAMES);
      break;
    case LayoutNavEntry::Namespaces:
      if (options().SHOW_NAMESPACES)
        return writeFolderTab(w, lne, documentedNamespaces, "Generating namespace index...\n", writeNamespaceIndex);
      break;
    case LayoutNavEntry::NamespaceList:
      if (options().SHOW_NAMESPACES) w.writer("Generating namespace index...\n", writeNamespaceIndex);
      break;
    case LayoutNavEntry::NamespaceMembers:
      writeMemberIndexTab(w, "Generating namespace member index...\n", addNamespaceMemberIndexTasks);
      break;
    case LayoutNavEntry::Classes:
      return writeFolderTab(w, lne, annotatedClasses, "Generating annotated compound index...\n", writeAnnotatedIndex,
                            classListInPlace(), classListWeight());
    case LayoutNavEntry::ClassList:
      w.writer("Generating annotated compound index...\n", writeAnnotatedIndex, classListInPlace(), classListWeight());
      break;
    case LayoutNavEntry::ClassIndex:
      w.writer("Generating alphabetical compound index...\n", writeAlphabeticalIndex, false,
               k_classIndexEntryWeight * annotatedClasses);
      break;
    case LayoutNavEntry::ClassHierarchy:
      // a row per class and base it is listed under: some as many as the list
      w.writer("Generating hierarchical class index...\n", writeClassHierarchyIndexes, false, classListWeight());
      break;
    case LayoutNavEntry::ClassMembers:
      writeMemberIndexTab(w, "Generating member index...\n", addClassMemberIndexTasks);
      break;
    case LayoutNavEntry::Files:
      if (options().SHOW_FILES)
        return writeFolderTab(w, lne, documentedHtmlFiles, "Generating file index...\n", writeFileIndex, false,
                              k_fileListRowWeight * documentedHtmlFiles);
      break;
    case LayoutNavEntry::FileList:
      if (options().SHOW_FILES)
        w.writer("Generating file index...\n", writeFileIndex, false, k_fileListRowWeight * documentedHtmlFiles);
      break;
    case LayoutNavEntry::FileGlobals:
      writeMemberIndexTab(w, "Generating file member index...\n", addFileMemberIndexTasks);
      break;
    case LayoutNavEntry::Examples: w.writer("Generating example index...\n", writeExampleIndex); break;
    case LayoutNavEntry::User:
      w.task([lne] {
        bool isRelative = false;
        QCString url = userTabUrl(lne, isRelative);
        addUserLinkItem(lne, url, isRelative);
      });
      break;
    case LayoutNavEntry::UserGroup:
    {
      // Visibility is read once, so the level opened inside the task and the closing queued by the
      // walk rest on the same value. If they disagreed, the rest of the help index would sit at
      // the wrong depth.
      bool folder = lne->visible();
      w.task([lne, folder, &ol] {
        if (folder)
        {
          // A group whose address is "[none]" arrives as "![none]" and becomes a folder without a
          // link. Any other address gives a folder that is itself a link. In both cases the depth
          // goes up by one for the group's children.
          bool isRelative = false;
          QCString url = userTabUrl(lne, isRelative);
          if (url == "![none]")
            Lumenta::indexList->addContentsItem(TRUE, lne->title(), 0, 0, 0, FALSE, FALSE, 0);
          else
            addUserLinkItem(lne, url, isRelative);
          Lumenta::indexList->incContentsDepth();
        }
        // Written whether or not the group is visible, since the call stands outside the folder
        // test.
        writeUserGroupStubPage(ol, lne);
      });
      return folder;
    }
  }
  return false;
}

void writeIndexEntries(IndexWalk &w, const QList<LayoutNavEntry> &entries)
{
  QListIterator<LayoutNavEntry> eli(entries);
  for (LayoutNavEntry *lne; (lne = eli.current()); ++eli)
  {
    size_t kind = (size_t)lne->kind();
    // Kinds are used directly as positions in the vector, so it is extended before the first
    // access to a new one. New places start as false.
    if (kind >= g_indexWritten.size()) g_indexWritten.resize(kind + 1, false);
    bool needsClosing = false;
    if (!g_indexWritten[kind])
    {
      needsClosing = writeIndexOfKind(w, lne);
      // The two user kinds are not marked, because each such tab has its own title and target. Two
      // user links therefore both get an entry, while a second ClassList tab gets nothing more.
      if (lne->kind() != LayoutNavEntry::User && lne->kind() != LayoutNavEntry::UserGroup) g_indexWritten[kind] = true;
    }
    // The children are walked even when the tab itself was skipped as a repeat or is hidden, so an
    // index nested below it is still written.
    writeIndexEntries(w, lne->children());
    // Queued as a task and not called here: the folder was opened by a queued task, and closing it
    // straight away would come before its children's entries have been added.
    if (needsClosing) w.task([] { Lumenta::indexList->decContentsDepth(); });
  }
}

} // namespace

void startIndexHierarchy(OutputList &ol, int level) { indexHierarchyLevel(ol, level, true); }

void endIndexHierarchy(OutputList &ol, int level) { indexHierarchyLevel(ol, level, false); }

void writeIndexHierarchy(OutputList &ol, const IndexTaskRunner &run)
{
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  if (root) writeIndexHierarchyEntries(ol, root->children(), run);
}

bool indexHierarchyBuildsAhead()
{
  // Sorting the groups and the VHDL class list change what the walk and
  // the later pages read, in place; the main page is the parent's own.
  return !options().SORT_GROUP_NAMES && !classListInPlace();
}

std::vector<IndexTaskRun> indexHierarchyRuns(OutputList &ol)
{
  // Performs the same walk as the real one but only records the batches of tasks. The collecting
  // walk sits in an inner block so that its destructor has flushed the last batch into `runs`
  // before they are returned. The tasks keep references to `ol` and pointers to layout entries,
  // which must stay alive until they have run.
  std::vector<IndexTaskRun> runs;
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  if (!root) return runs;
  // the walk of the run proper finds every kind still to be written
  std::vector<bool> written = g_indexWritten;
  {
    IndexWalk w(ol, runs);
    writeIndexEntries(w, root->children());
  }
  // The collecting walk marks kinds as written although no page exists yet. Without putting the
  // old marks back, the real walk would skip every one of those tabs.
  g_indexWritten = written;
  return runs;
}

void writeIndexHierarchyEntries(OutputList &ol, const QList<LayoutNavEntry> &entries, const IndexTaskRunner &run)
{
  // The walk's destructor at the end of this function hands the final batch to `run`, so no task
  // remains queued in the walk on return.
  IndexWalk w(ol, run);
  writeIndexEntries(w, entries);
}

//----------------------------------------------------------------------------
// Related pages and examples

LayoutNavEntry *navEntry(LayoutNavEntry::Kind kind)
{
  // Gives null when there is no navigation tree or no tab of this kind. The three helpers below
  // accept that null, so page writers need no test of their own.
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  return root ? root->find(kind) : 0;
}

// A page whose tab is absent from the layout counts as visible; only a tab that is present and
// hidden keeps the page out of the help index.
bool entryVisible(LayoutNavEntry *lne) { return lne == 0 || lne->visible(); }

QCString entryTitle(LayoutNavEntry *lne, const QCString &fallback) { return lne ? lne->title() : fallback; }

QCString entryIntro(LayoutNavEntry *lne, const QCString &fallback) { return lne ? lne->intro() : fallback; }

// Does the common opening of a list page: frame, title, start of the contents. It leaves the
// contents open, and the caller finishes the page with endFile. The title is parsed as text, so
// commands in a layout title take effect.
void startIndexPage(OutputList &ol, const char *file, const QCString &title, HighlightedItem hli)
{
  startFile(ol, file, 0, title, hli);
  startTitle(ol, 0);
  ol.parseText(title);
  endTitle(ol, 0, 0);
  ol.startContents();
}

void writeIntroText(OutputList &ol, const QCString &intro)
{
  ol.startTextBlock(FALSE);
  ol.parseText(intro);
  ol.endTextBlock(FALSE);
}

// A main page titled "notitle", in any mixture of cases, counts as having no title, the same as
// one with an empty title.
bool mainPageHasTitle()
{
  PageDef *mp = Lumenta::mainPage;
  return mp && !mp->title().isEmpty() && mp->title().lower() != "notitle";
}

// The main page gets an item of its own only when its title adds something to the project name.
// With the project name "Demo", the title "DEMO" gives false, because the comparison ignores case,
// while "Demo Manual" gives true. An empty project name gives false as well.
bool mainPageHasIndexItem()
{
  QCString projectName = options().PROJECT_NAME;
  return Lumenta::mainPage && !projectName.isEmpty() && mainPageHasTitle() &&
         qstricmp(Lumenta::mainPage->title(), projectName) != 0;
}

// Enters a page and, by recursion, its sub-pages into the help index and, when `ftv` is not null,
// into the inline tree. A hidden Pages tab stops it for the whole subtree. The page's own
// visibility affects just its own entry: the sections and sub-pages of an invisible page are still
// visited.
void writePages(PageDef *pd, FTVHelp *ftv)
{
  LayoutNavEntry *lne = navEntry(LayoutNavEntry::Pages);
  if (lne && !lne->visible()) return;
  bool hasSubPages = pd->hasSubPages();
  bool hasSections = pd->hasSections();
  bool isMainPage = pd == Lumenta::mainPage;
  if (pd->visibleInIndex())
  {
    QCString text = pd->title().isEmpty() ? QCString(pd->name()) : pd->title();
    if (ftv)
      ftv->addContentsItem(hasSubPages, text, pd->getReference(), pd->getOutputFileBase(), 0, hasSubPages, TRUE, pd);
    if (!isMainPage)
      Lumenta::indexList->addContentsItem(hasSubPages, text, pd->getReference(), pd->getOutputFileBase(), 0,
                                          hasSubPages, TRUE, 0);
  }
  // The tree and the help index open their levels under different conditions, since the tree shows
  // pages only and the index also shows sections. Each condition is kept in a variable so that the
  // closing calls at the end match the opening ones.
  bool treeLevel = ftv && hasSubPages;
  // The main page's sub-pages hang under its item only when it has one;
  // otherwise they enter at the top level.
  bool indexLevel = (hasSections || hasSubPages) && (!isMainPage || mainPageHasIndexItem());
  if (treeLevel) ftv->incContentsDepth();
  if (indexLevel) Lumenta::indexList->incContentsDepth();
  if (hasSections) pd->addSectionsToIndex();
  if (PageSDict *subPages = pd->getSubPages())
  {
    PageSDict::Iterator spi(*subPages);
    for (PageDef *sp; (sp = spi.current()); ++spi) writePages(sp, ftv);
  }
  if (treeLevel) ftv->decContentsDepth();
  if (indexLevel) Lumenta::indexList->decContentsDepth();
}

// A page whose outer scope is another page is skipped by the loop, because writePages reaches it
// through its parent; listing it here too would show it twice. The tree is collected completely in
// `ftv` first and then written into the page in one go.
void writePageIndex(OutputList &ol)
{
  if (indexedPages == 0) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  LayoutNavEntry *lne = navEntry(LayoutNavEntry::Pages);
  QCString title = entryTitle(lne, theTranslator->trRelatedPages());
  startIndexPage(ol, "pages", title, HLI_Pages);
  writeIntroText(ol, entryIntro(lne, theTranslator->trRelatedPagesDescription()));
  FTVHelp *ftv = new FTVHelp(FALSE);
  if (Lumenta::pageSDict)
  {
    PageSDict::Iterator pdi(*Lumenta::pageSDict);
    for (PageDef *pd; (pd = pdi.current()); ++pdi)
    {
      Definition *outer = pd->getOuterScope();
      if (outer == 0 || outer->definitionType() != Definition::TypePage) writePages(pd, ftv);
    }
  }
  ftv->generateTreeViewInline([&ol](const char *s) { ol.writeString(s); });
  delete ftv;
  endFile(ol);
  ol.popGeneratorState();
}

void writeExampleIndex(OutputList &ol)
{
  // Reads the dictionary itself and not a counter, so this page does not depend on
  // countDataStructures having run.
  if (!Lumenta::exampleSDict || Lumenta::exampleSDict->count() == 0) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  LayoutNavEntry *lne = navEntry(LayoutNavEntry::Examples);
  QCString title = entryTitle(lne, theTranslator->trExamples());
  bool addToIndex = entryVisible(lne);
  startIndexPage(ol, "examples", title, HLI_Examples);
  if (addToIndex)
  {
    // The examples hang below this item, so the level opened here is closed after the loop under
    // the same `addToIndex` test.
    Lumenta::indexList->addContentsItem(TRUE, title, 0, "examples", 0, TRUE, TRUE, 0);
    Lumenta::indexList->incContentsDepth();
  }
  writeIntroText(ol, entryIntro(lne, theTranslator->trExamplesDescription()));
  ol.startItemList();
  PageSDict::Iterator pdi(*Lumenta::exampleSDict);
  for (PageDef *pd; (pd = pdi.current()); ++pdi)
  {
    ol.startItemListItem();
    QCString n = pd->getOutputFileBase();
    // An untitled example is shown and indexed under its name as it is.
    bool titled = !pd->title().isEmpty();
    QCString shown = titled ? pd->title() : QCString(pd->name());
    ol.writeObjectLink(0, n, 0, shown);
    if (addToIndex)
      Lumenta::indexList->addContentsItem(FALSE, titled ? filterTitle(shown) : shown, pd->getReference(), n, 0, FALSE,
                                          TRUE, 0);
    ol.endItemListItem();
    ol.writeString("\n");
  }
  ol.endItemList();
  if (addToIndex) Lumenta::indexList->decContentsDepth();
  endFile(ol);
  ol.popGeneratorState();
}

//----------------------------------------------------------------------------
// The graph legend

QCString legendText()
{
  // The legend text comes from the translator and may contain any HTML. Only with the svg image
  // format is it changed, and then only if both center tags are found; a translation without them
  // is used as it is.
  QCString legendDocs = theTranslator->trLegendDocs();
  if (options().DOT_IMAGE_FORMAT != "svg") return legendDocs;
  // The tags stay and what lies between them is replaced. "<center>" has 8 characters, so left(s +
  // 8) ends just behind it, and mid(e) begins with the closing tag. For "a<center>b</center>c", s
  // is 1 and e is 10: the text keeps "a<center>" and "</center>c" and loses the "b".
  int s = legendDocs.find("<center>");
  int e = legendDocs.find("</center>");
  if (s == -1 || e == -1) return legendDocs;
  // The dot output patcher later puts the SVG image where the marker is.
  return legendDocs.left(s + 8) + "[!-- SVG 0 --]\n" + legendDocs.mid(e);
}

void writeGraphInfo(OutputList &ol)
{
  if (!options().HAVE_DOT || !options().GENERATE_HTML) return;
  generateGraphLegend(options().HTML_OUTPUT);
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  QCString title = theTranslator->trLegendTitle();
  startIndexPage(ol, "graph_legend", title, HLI_None);
  // The legend's code fragment explains itself through its comments.
  // The code reader takes the option from the record, so the change goes
  // through the configuration and the record follows it, for this page only.
  bool &stripCommentsOption = Config_getBool("STRIP_CODE_COMMENTS");
  // stripCommentsOption is a reference to the option itself, so the old value must be saved before
  // it is overwritten and written back afterwards. Each change is followed by optionsChanged(),
  // since otherwise the record would still hold the earlier value. Any early return added between
  // the two would leave comment stripping off for the pages that follow.
  bool oldStripCommentsState = stripCommentsOption;
  stripCommentsOption = FALSE;
  Config::optionsChanged();
  // A temporary file definition that serves as the context of the legend's text. It belongs to
  // this function and must live until generateDoc has returned.
  FileDef *fd = new FileDef("", "graph_legend");
  ol.generateDoc("graph_legend", 1, fd, 0, legendText(), FALSE, FALSE);
  delete fd;
  stripCommentsOption = oldStripCommentsState;
  Config::optionsChanged();
  endFile(ol);
  ol.popGeneratorState();
}

//----------------------------------------------------------------------------
// Members of a class or file in the help index

namespace
{

// An entry for `md` as shown on the page of `scope`: an inherited member
// points into the scope's page.
template <class T>
void addMemberItem(T *scope, MemberDef *md, bool isDir, bool addToIndex)
{
  // An inherited member points into the derived class's page, which repeats
  // it; a file's page repeats nothing, so its members (namespace and group
  // members among them) point to where they are documented.
  bool own = md->getOuterScope() == scope || scope->definitionType() == Definition::TypeFile;
  // One that cannot be linked to (of an undocumented namespace, say) has no
  // page and no block of its own: the entry leads to the scope's page.
  bool linkable = md->isLinkable();
  own = own && linkable;
  // Page and reference are taken from the same side, so that the two belong together. For a member
  // f of A that is repeated on the page of the derived class B, the file is B's page and the
  // anchor is f's.
  QCString ref = own ? md->getReference() : scope->getReference();
  QCString file = own ? md->getOutputFileBase() : scope->getOutputFileBase();
  Lumenta::indexList->addContentsItem(isDir, md->name(), ref, file, linkable ? md->anchor() : QCString(), FALSE,
                                      addToIndex, 0);
}

// Enters one member list of `def`. An enumeration with a value list becomes a folder with its
// values as children; the values are entered without the visibility tests that the enumeration
// itself has to pass.
template <class T>
void addMemberListToIndex(T *def, MemberList *ml, bool addToIndex)
{
  if (!ml) return;
  MemberListIterator mli(*ml);
  for (MemberDef *md; (md = mli.current()); ++mli)
  {
    MemberList *enumList = md->enumFieldList();
    // Both parts are needed: a member must be an enumeration and also have a value list, since the
    // list is dereferenced further down whenever this is true.
    bool isDir = enumList != 0 && md->isEnumerate();
    bool isAnonymous = hasAnonymousScope(md->name());
    // A member the page neither lists nor documents (an undocumented
    // trivial destructor, say) has no anchor there to link to.
    bool onPage = md->isBriefSectionVisible() ||
                  md->isDetailedSectionVisible(FALSE, def->definitionType() == Definition::TypeFile);
    if (!isAnonymous && onPage && (!options().HIDE_UNDOC_MEMBERS || md->hasDocumentation()) &&
        (!md->isStatic() || options().EXTRACT_STATIC))
      addMemberItem(def, md, isDir, addToIndex);
    if (!isDir) continue;
    // The values of an anonymous enumeration sit among the members.
    if (!isAnonymous) Lumenta::indexList->incContentsDepth();
    MemberListIterator emli(*enumList);
    for (MemberDef *emd; (emd = emli.current()); ++emli) addMemberItem(def, emd, FALSE, addToIndex);
    if (!isAnonymous) Lumenta::indexList->decContentsDepth();
  }
}

int countLinkableClasses(ClassSDict *cl)
{
  int count = 0;
  if (!cl) return count;
  ClassSDict::Iterator cli(*cl);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
    if (cd->isLinkable()) count++;
  return count;
}

} // namespace

// Enters a class or file with its members, in the order of the layout's sections for `part`, and
// calls itself for the classes inside. `anchor` is for definitions that sit on another's page.
// `preventSeparateIndex` is inherited by everything nested below, so once it is set no inner class
// can ask for an index of its own.
template <class T>
void addMembersToIndex(T *def, LayoutDocManager::LayoutPart part, const QCString &name, const QCString &anchor,
                       bool addToIndex, bool preventSeparateIndex)
{
  ClassSDict *classes = def->getClassSDict();
  int numClasses = countLinkableClasses(classes);
  bool hasMembers = !def->getMemberLists().isEmpty() || def->getMemberGroupSDict() != 0;
  Lumenta::indexList->addContentsItem(hasMembers, name, def->getReference(), def->getOutputFileBase(), anchor,
                                      hasMembers && !preventSeparateIndex, addToIndex, def);
  // Returning before the depth is raised keeps an entry without content a plain leaf.
  if (!hasMembers && numClasses == 0) return;
  Lumenta::indexList->incContentsDepth();
  // True when `def` is itself a class, so that the classes met below are nested ones. It is
  // combined with `addToIndex`, with the effect that classes listed under a file are entered
  // without the navigation flag, while those nested in a class pass it on.
  bool isNestedClass = def->definitionType() == Definition::TypeClass;
  QListIterator<LayoutDocEntry> eli(LayoutDocManager::instance().docEntries(part));
  for (LayoutDocEntry *lde; (lde = eli.current()); ++eli)
  {
    LayoutDocEntry::Kind kind = lde->kind();
    if (kind == LayoutDocEntry::MemberDef)
    {
      LayoutDocEntryMemberDef *lmd = static_cast<LayoutDocEntryMemberDef *>(lde);
      addMemberListToIndex(def, def->getMemberList(lmd->type), addToIndex);
    }
    else if ((kind == LayoutDocEntry::NamespaceClasses || kind == LayoutDocEntry::FileClasses ||
              kind == LayoutDocEntry::ClassNestedClasses) &&
             classes)
    {
      ClassSDict::Iterator cli(*classes);
      for (ClassDef *cd; (cd = cli.current()); ++cli)
      {
        // A class that belongs to a group is left out here; writeGroupSections enters it under its
        // group. One embedded in its outer scope's page has no page of its own, so a separate
        // index is ruled out for it.
        if (cd->isLinkable() && cd->partOfGroups() == 0)
          addMembersToIndex(cd, LayoutDocManager::Class, cd->displayName(FALSE), cd->anchor(),
                            addToIndex && isNestedClass, preventSeparateIndex || cd->isEmbeddedInOuterScope());
      }
    }
  }
  Lumenta::indexList->decContentsDepth();
}

// The template is defined in this source file, so other translation units can use only the
// instantiations named here. Calling it with a further type needs another line like these, or the
// program will not link.
template void addMembersToIndex<ClassDef>(ClassDef *, LayoutDocManager::LayoutPart, const QCString &, const QCString &,
                                          bool, bool);
template void addMembersToIndex<FileDef>(FileDef *, LayoutDocManager::LayoutPart, const QCString &, const QCString &,
                                         bool, bool);

//----------------------------------------------------------------------------
// The module index

namespace
{

// Levels 0 to 20 are written; a group met at level 21 gives the warning and is dropped with its
// subtree. This is what ends the recursion when groups contain each other.
const int maxGroupNestingLevel = 20;

// Counts what would appear below the group apart from its sub-groups. Only member lists with a
// documentation bit in their type are added up. The result is used just as a test for being above
// zero, to decide whether the group is a folder.
int countGroupSubItems(GroupDef *gd)
{
  int count = 0;
  QListIterator<MemberList> mli(gd->getMemberLists());
  for (MemberList *ml; (ml = mli.current()); ++mli)
    if (ml->listType() & MemberListType_documentationLists) count += ml->count();
  count += gd->getNamespaces() ? gd->getNamespaces()->count() : 0;
  count += gd->getClasses() ? gd->getClasses()->count() : 0;
  count += gd->getFiles() ? gd->getFiles()->count() : 0;
  count += gd->getDirs() ? gd->getDirs()->count() : 0;
  count += gd->getPages() ? gd->getPages()->count() : 0;
  return count;
}

void addIndexLeaf(const QCString &name, Definition *d, bool addToNavIndex)
{
  Lumenta::indexList->addContentsItem(FALSE, name, d->getReference(), d->getOutputFileBase(), 0, FALSE, addToNavIndex,
                                      0);
}

void addGroupMembersToIndex(GroupDef *gd, MemberListType type)
{
  MemberList *ml = gd->getMemberList(type);
  if (!ml) return;
  MemberListIterator mi(*ml);
  for (MemberDef *md; (md = mi.current()); ++mi)
  {
    MemberList *enumList = md->enumFieldList();
    bool isEnumWithValues = md->isEnumerate() && enumList != 0;
    if (md->isVisible() && !hasAnonymousScope(md->name()))
      Lumenta::indexList->addContentsItem(isEnumWithValues, md->name(), md->getReference(), md->getOutputFileBase(),
                                          md->anchor(), FALSE, TRUE, 0);
    if (!isEnumWithValues) continue;
    Lumenta::indexList->incContentsDepth();
    MemberListIterator emli(*enumList);
    for (MemberDef *emd; (emd = emli.current()); ++emli)
    {
      if (emd->isVisible())
        Lumenta::indexList->addContentsItem(FALSE, emd->name(), emd->getReference(), emd->getOutputFileBase(),
                                            emd->anchor(), FALSE, TRUE, 0);
    }
    Lumenta::indexList->decContentsDepth();
  }
}

// A page of a group points into the group's page, at the page's label.
void addGroupPagesToIndex(GroupDef *gd)
{
  if (!gd->getPages()) return;
  PageSDict::Iterator pli(*gd->getPages());
  for (PageDef *pd; (pd = pli.current()); ++pli)
  {
    // Looks for a section with the page's name to use its label as the anchor. A page without a
    // name or without such a section gets a null anchor, and its entry then leads to the top of
    // the group's page.
    SectionInfo *si = 0;
    if (!pd->name().isEmpty() && Lumenta::sectionDict) si = Lumenta::sectionDict->find(pd->name());
    bool hasSubPages = pd->hasSubPages();
    bool hasSections = pd->hasSections();
    bool nested = hasSubPages || hasSections;
    Lumenta::indexList->addContentsItem(nested, convertToHtml(pd->title(), TRUE), gd->getReference(),
                                        gd->getOutputFileBase(), si ? si->label.data() : 0, nested, TRUE, 0);
    if (!nested) continue;
    Lumenta::indexList->incContentsDepth();
    if (hasSections) pd->addSectionsToIndex();
    writePages(pd, 0);
    Lumenta::indexList->decContentsDepth();
  }
}

// Calls `fn` for each visible entry in dictionary order and does nothing for a null dictionary. It
// lets writeGroupSections pass the group's collections without testing whether they exist.
template <class Dict, class Fn>
void forEachVisible(Dict *dict, Fn fn)
{
  if (!dict) return;
  typename Dict::Iterator it(*dict);
  for (auto *d = it.current(); d; ++it, d = it.current())
    if (d->isVisible()) fn(d);
}

// The same for pointer lists. The element type is deduced from what getFirst() returns; decltype
// does not evaluate the call, so it makes no difference that this happens for an empty list.
template <class List, class Fn>
void forEachVisibleInList(List *list, Fn fn)
{
  if (!list) return;
  QListIterator<typename std::remove_pointer<decltype(list->getFirst())>::type> it(*list);
  for (auto *d = it.current(); d; ++it, d = it.current())
    if (d->isVisible()) fn(d);
}

// Calls writeGroupTreeNode one level down, which comes back here through writeGroupSections. With
// SORT_GROUP_NAMES the sub-groups are sorted in place, a lasting change to the group, and that is
// why the walk over the tabs does not run this index as a task in that case.
void writeGroupSubGroups(OutputList &ol, GroupDef *gd, int level, FTVHelp *ftv, bool addToIndex)
{
  if (!gd->getSubGroups() || gd->getSubGroups()->count() == 0) return;
  startIndexHierarchy(ol, level + 1);
  if (options().SORT_GROUP_NAMES) gd->sortSubGroups();
  GroupListIterator gli(*gd->getSubGroups());
  for (GroupDef *sub; (sub = gli.current()); ++gli) writeGroupTreeNode(ol, sub, level + 1, ftv, addToIndex);
  endIndexHierarchy(ol, level + 1);
}

// Follows the order of the group layout. Nested groups are handled whether or not the help index
// is wanted, because they produce page output and tree nodes; the other sections concern the help
// index alone and are skipped without it.
void writeGroupSections(OutputList &ol, GroupDef *gd, int level, FTVHelp *ftv, bool addToIndex)
{
  QListIterator<LayoutDocEntry> eli(LayoutDocManager::instance().docEntries(LayoutDocManager::Group));
  for (LayoutDocEntry *lde; (lde = eli.current()); ++eli)
  {
    LayoutDocEntry::Kind kind = lde->kind();
    if (kind == LayoutDocEntry::GroupNestedGroups)
    {
      writeGroupSubGroups(ol, gd, level, ftv, addToIndex);
      continue;
    }
    if (!addToIndex) continue;
    switch (kind)
    {
      case LayoutDocEntry::MemberDef:
        addGroupMembersToIndex(gd, static_cast<LayoutDocEntryMemberDef *>(lde)->type);
        break;
      case LayoutDocEntry::GroupClasses:
        forEachVisible(gd->getClasses(), [](ClassDef *cd) {
          addMembersToIndex(cd, LayoutDocManager::Class, cd->displayName(FALSE), cd->anchor(), TRUE, TRUE);
        });
        break;
      case LayoutDocEntry::GroupNamespaces:
        forEachVisible(gd->getNamespaces(), [](NamespaceDef *nd) { addIndexLeaf(nd->localName(), nd, FALSE); });
        break;
      case LayoutDocEntry::GroupFiles:
        forEachVisibleInList(gd->getFiles(), [](FileDef *fd) { addIndexLeaf(fd->displayName(TRUE), fd, FALSE); });
        break;
      case LayoutDocEntry::GroupDirs:
        forEachVisibleInList(gd->getDirs(), [](DirDef *dd) { addIndexLeaf(dd->shortName(), dd, FALSE); });
        break;
      case LayoutDocEntry::GroupPageDocs: addGroupPagesToIndex(gd); break;
      default: break;
    }
  }
}

} // namespace

// Writes one group to up to three places: the page lists, the inline tree and the help index. The
// levels opened for the latter two stay open while writeGroupSections fills in the content, and
// are closed under the same conditions. The list item is also ended only after the sections, so
// sub-groups nest inside it.
void writeGroupTreeNode(OutputList &ol, GroupDef *gd, int level, FTVHelp *ftv, bool addToIndex)
{
  if (level > maxGroupNestingLevel)
  {
    warn(gd->getDefFileName(), gd->getDefLine(),
         "maximum nesting level exceeded for group %s: check for possible recursive group relation!\n",
         gd->name().data());
    return;
  }
  // A sub-group met at level 0 is skipped because its parent will write it at a deeper level;
  // otherwise it would appear twice. Groups from a reference need EXTERNAL_GROUPS.
  if ((gd->isASubGroup() && level == 0) || !gd->isVisible() || (gd->isReference() && !options().EXTERNAL_GROUPS))
    return;
  bool hasSubGroups = gd->getSubGroups() && gd->getSubGroups()->count() > 0;
  bool hasSubPages = gd->getPages() && gd->getPages()->count() > 0;
  // The help index lists members, classes and pages below the group, so any of them makes it a
  // folder there. The inline tree shows groups only, which is why `ftv` is given hasSubGroups
  // instead.
  bool isDir = hasSubGroups || hasSubPages || countGroupSubItems(gd) > 0;
  QCString ref = gd->getReference();
  QCString file = gd->getOutputFileBase();
  if (addToIndex)
  {
    Lumenta::indexList->addContentsItem(isDir, gd->groupTitle(), ref, file, 0, isDir, TRUE, 0);
    Lumenta::indexList->incContentsDepth();
  }
  if (ftv)
  {
    ftv->addContentsItem(hasSubGroups, gd->groupTitle(), ref, file, 0, FALSE, FALSE, gd);
    ftv->incContentsDepth();
  }
  ol.startIndexListItem();
  ol.startIndexItem(ref, file);
  ol.parseText(gd->groupTitle());
  ol.endIndexItem(ref, file);
  if (gd->isReference())
  {
    ol.startTypewriter();
    ol.docify(" [external]");
    ol.endTypewriter();
  }
  writeGroupSections(ol, gd, level, ftv, addToIndex);
  ol.endIndexListItem();
  if (addToIndex) Lumenta::indexList->decContentsDepth();
  if (ftv) ftv->decContentsDepth();
}

void writeGroupHierarchy(OutputList &ol, FTVHelp *ftv, bool addToIndex)
{
  // The HTML page shows the inline tree instead of the lists.
  if (ftv)
  {
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Html);
  }
  // The outermost list is opened even if no group passes the filters in writeGroupTreeNode.
  // Sub-groups in the dictionary are offered at level 0 as well and are turned away there.
  startIndexHierarchy(ol, 0);
  if (Lumenta::groupSDict)
  {
    if (options().SORT_GROUP_NAMES) Lumenta::groupSDict->sort();
    GroupSDict::Iterator gli(*Lumenta::groupSDict);
    for (GroupDef *gd; (gd = gli.current()); ++gli) writeGroupTreeNode(ol, gd, 0, ftv, addToIndex);
  }
  endIndexHierarchy(ol, 0);
  if (ftv) ol.popGeneratorState();
}

void writeGroupIndex(OutputList &ol)
{
  if (documentedGroups == 0) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  LayoutNavEntry *lne = navEntry(LayoutNavEntry::Modules);
  QCString title = entryTitle(lne, theTranslator->trModules());
  bool addToIndex = entryVisible(lne);
  startIndexPage(ol, "modules", title, HLI_Modules);
  writeIntroText(ol, entryIntro(lne, theTranslator->trModulesDescription()));

  // First of two passes over the groups: the lists for the printed formats. HTML is off, and the
  // help index is disabled so that it receives its entries from the second pass only.
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  Lumenta::indexList->disable();
  writeGroupHierarchy(ol, 0, FALSE);
  Lumenta::indexList->enable();
  ol.popGeneratorState();

  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  if (addToIndex)
  {
    Lumenta::indexList->addContentsItem(TRUE, title, 0, "modules", 0, TRUE, TRUE, 0);
    Lumenta::indexList->incContentsDepth();
  }
  // The second pass fills this tree and the help index together. The tree is written out after the
  // pass, once every group has been added, and is not needed beyond that.
  FTVHelp *ftv = new FTVHelp(FALSE);
  writeGroupHierarchy(ol, ftv, addToIndex);
  ol.disableAllBut(OutputGenerator::Html);
  ftv->generateTreeViewInline([&ol](const char *s) { ol.writeString(s); });
  delete ftv;
  if (addToIndex) Lumenta::indexList->decContentsDepth();
  ol.popGeneratorState();

  endFile(ol);
  ol.popGeneratorState();
}

//----------------------------------------------------------------------------
// The namespace list and the class list

namespace
{

// VHDL design units keep their kind in the protection field.
const Protection VhdlEntity = (Protection)VhdlKinds::ENTITY_UNIT;
// These constants are casts of the VHDL unit kinds, so that they can be compared with
// protection(). Such a comparison makes sense only after isVhdl() has been checked, since for
// other languages the field holds a real protection level.
const Protection VhdlPackageBody = (Protection)VhdlKinds::PACKAGE_BODY_UNIT;
const Protection VhdlArchitecture = (Protection)VhdlKinds::ARCHITECTURE_UNIT;
const Protection VhdlPackage = (Protection)VhdlKinds::PACKAGE_UNIT;

bool isVhdl(const Definition *d) { return d->getLanguage() == SrcLangExt_VHDL; }

bool isVhdlPackageOrBody(ClassDef *cd)
{
  return isVhdl(cd) && (cd->protection() == VhdlPackage || cd->protection() == VhdlPackageBody);
}

// The same test as in countAnnotatedClasses, without the distinction for embedded classes. If one
// of them changes, a page could be announced by its counter and then turn out empty.
bool listedClass(ClassDef *cd) { return cd->isLinkableInProject() && cd->templateMaster() == 0; }

int countListedClasses(ClassSDict *cl)
{
  int count = 0;
  if (!cl) return count;
  ClassSDict::Iterator cli(*cl);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
    if (listedClass(cd)) count++;
  return count;
}

// A VHDL namespace's page is named like a class page.
QCString namespaceFile(NamespaceDef *nd)
{
  // Swaps the prefix and keeps the rest: "namespaceieee" becomes "classieee", as mid() drops the 9
  // characters of "namespace". The list and the tree both take the name from here, so their links
  // agree.
  QCString file = nd->getOutputFileBase();
  if (isVhdl(nd)) file = "class" + file.mid(qstrlen("namespace"));
  return file;
}

} // namespace

// The value is started and ended even without a brief description, with hasBrief telling the
// generators so. Leaving out the pair would break the key and value structure of the list.
void writeIndexBrief(OutputList &ol, Definition *d)
{
  bool hasBrief = !d->briefDescription().isEmpty();
  ol.startIndexValue(hasBrief);
  if (hasBrief)
    ol.generateDoc(d->briefFile(), d->briefLine(), d, 0, d->briefDescription(TRUE), FALSE, FALSE, 0, TRUE, TRUE);
  ol.endIndexValue(d->getOutputFileBase(), hasBrief);
}

// Prefers the tab of the list itself and falls back to the folder tab, so a layout with only the
// folder still supplies the title, the introduction and the visibility. The result is null if it
// has neither.
LayoutNavEntry *listEntry(LayoutNavEntry::Kind listKind, LayoutNavEntry::Kind folderKind)
{
  LayoutNavEntry *lne = navEntry(listKind);
  return lne ? lne : navEntry(folderKind);
}

// ALLEXTERNALS widens the test from classes of this project to any that can be linked to.
bool classVisibleInIndex(ClassDef *cd)
{
  return (options().ALLEXTERNALS && cd->isLinkable()) || cd->isLinkableInProject();
}

namespace
{

// The answers of containsVisibleChild within one walk of the namespace
// tree: the walk asks at every level, and each question went down to the
// bottom of a namespace chain again.
typedef std::unordered_map<const NamespaceDef *, bool> VisibleChildMemo;

// True when a namespace would show something below it: a linkable named namespace, one that in
// turn has such content, or, if classes are included, a listed class. The memo is keyed by the
// namespace alone, so one memo must be used with a single value of `includeClasses`; mixing both
// would return answers to the other question.
bool containsVisibleChild(NamespaceDef *nd, bool includeClasses, VisibleChildMemo &memo)
{
  auto known = memo.find(nd);
  if (known != memo.end()) return known->second;
  bool result = false;
  if (NamespaceSDict *nested = nd->getNamespaceSDict())
  {
    NamespaceSDict::Iterator nli(*nested);
    for (NamespaceDef *cnd; !result && (cnd = nli.current()); ++nli)
    {
      result = (cnd->isLinkable() && !hasAnonymousScope(cnd->localName())) ||
               containsVisibleChild(cnd, includeClasses, memo);
    }
  }
  if (!result) result = includeClasses && countListedClasses(nd->getClassSDict()) > 0;
  // Negative answers are stored as well. They are the costly ones, since they take a search of the
  // whole subtree.
  memo[nd] = result;
  return result;
}

} // namespace

// For a single question from outside a walk. Its memo lasts for this call, so repeated calls
// search again.
bool containsVisibleChild(NamespaceDef *nd, bool includeClasses)
{
  VisibleChildMemo memo;
  return containsVisibleChild(nd, includeClasses, memo);
}

// Adds classes to the inline tree and, with `addToIndex`, their members to the help index.
// `globalOnly` is set for the outermost call, which sees a dictionary of all classes, nested ones
// included. The recursion clears it, because there each class has an outer scope and would be
// filtered out.
void writeClassTree(ClassSDict *clDict, FTVHelp *ftv, bool addToIndex, bool globalOnly)
{
  if (!clDict) return;
  ClassSDict::Iterator cli(*clDict);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
  {
    if (isVhdl(cd))
    {
      // A package body is reached through its package's page.
      if (cd->protection() == VhdlPackageBody) continue;
      // This changes the class itself and not just its label in the tree, so the new name stays in
      // place for whatever reads className() afterwards.
      if (cd->protection() == VhdlArchitecture) cd->setClassName(cd->name());
    }
    Definition *outer = cd->getOuterScope();
    // Scoped classes are reached through their scope.
    if (globalOnly && outer && outer != Lumenta::globalScope) continue;
    // Decides whether the class becomes a folder and whether the recursion is entered at all.
    // Using the one value for both keeps folders and opened levels in agreement.
    int count = countListedClasses(cd->getClassSDict());
    if (!classVisibleInIndex(cd) || cd->templateMaster() != 0) continue;
    ftv->addContentsItem(count > 0, cd->displayName(FALSE), cd->getReference(), cd->getOutputFileBase(), cd->anchor(),
                         FALSE, TRUE, cd);
    // A nested class enters the help index with its outer class's members.
    if (addToIndex && (!outer || outer->definitionType() != Definition::TypeClass))
      addMembersToIndex(cd, LayoutDocManager::Class, cd->displayName(FALSE), cd->anchor(), cd->partOfGroups() == 0);
    if (count > 0)
    {
      ftv->incContentsDepth();
      writeClassTree(cd->getClassSDict(), ftv, addToIndex, FALSE);
      ftv->decContentsDepth();
    }
  }
}

namespace
{

// Recursive part of the namespace tree. `rootOnly` applies to the first level, where the
// dictionary holds nested namespaces too, and is off below it. The one memo is handed down through
// all levels, together with an unchanging `showClasses`.
void writeNamespaceTree(NamespaceSDict *nsDict, FTVHelp *ftv, bool rootOnly, bool showClasses, bool addToIndex,
                        VisibleChildMemo &memo)
{
  if (!nsDict) return;
  NamespaceSDict::Iterator nli(*nsDict);
  for (NamespaceDef *nd; (nd = nli.current()); ++nli)
  {
    if (hasAnonymousScope(nd->localName())) continue;
    if (rootOnly && nd->getOuterScope() != Lumenta::globalScope) continue;
    bool hasChildren = containsVisibleChild(nd, showClasses, memo);
    bool isLinkable = nd->isLinkableInProject();
    QCString ref, file;
    if (isLinkable)
    {
      ref = nd->getReference();
      file = namespaceFile(nd);
    }
    // A namespace that cannot be linked to but has visible content stays as a folder without a
    // link, since `ref` and `file` are empty. With neither link nor content it is dropped.
    if (!isLinkable && !hasChildren) continue;
    ftv->addContentsItem(hasChildren, nd->localName(), ref, file, 0, FALSE, TRUE, nd);
    if (addToIndex)
      Lumenta::indexList->addContentsItem(hasChildren, nd->localName(), ref, file, 0, hasChildren && !file.isEmpty(),
                                          addToIndex, 0);
    if (!hasChildren) continue;
    if (addToIndex) Lumenta::indexList->incContentsDepth();
    ftv->incContentsDepth();
    writeNamespaceTree(nd->getNamespaceSDict(), ftv, FALSE, showClasses, addToIndex, memo);
    if (showClasses) writeClassTree(nd->getClassSDict(), ftv, addToIndex, FALSE);
    ftv->decContentsDepth();
    if (addToIndex) Lumenta::indexList->decContentsDepth();
  }
}

} // namespace

void writeNamespaceTree(NamespaceSDict *nsDict, FTVHelp *ftv, bool rootOnly, bool showClasses, bool addToIndex)
{
  VisibleChildMemo memo;
  writeNamespaceTree(nsDict, ftv, rootOnly, showClasses, addToIndex, memo);
}

void writeNamespaceIndex(OutputList &ol)
{
  if (documentedNamespaces == 0) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  LayoutNavEntry *lne = listEntry(LayoutNavEntry::NamespaceList, LayoutNavEntry::Namespaces);
  QCString title = entryTitle(lne, theTranslator->trNamespaceList());
  bool addToIndex = entryVisible(lne);
  startIndexPage(ol, "namespaces", title, HLI_Namespaces);
  writeIntroText(ol, entryIntro(lne, theTranslator->trNamespaceListDescription(options().EXTRACT_ALL)));

  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  // The list is opened by the first linkable namespace and not before, and is closed only if it
  // was opened. This way no generator receives an empty list.
  bool first = true;
  if (Lumenta::namespaceSDict)
  {
    NamespaceSDict::Iterator nli(*Lumenta::namespaceSDict);
    for (NamespaceDef *nd; (nd = nli.current()); ++nli)
    {
      if (!nd->isLinkableInProject()) continue;
      if (first) ol.startIndexList();
      first = false;
      ol.startIndexKey();
      ol.writeObjectLink(0, namespaceFile(nd), 0, nd->displayName());
      ol.endIndexKey();
      writeIndexBrief(ol, nd);
    }
  }
  if (!first) ol.endIndexList();
  ol.popGeneratorState();

  writeListTree(ol, title, "namespaces", addToIndex, [addToIndex](FTVHelp *ftv) {
    writeNamespaceTree(Lumenta::namespaceSDict, ftv, TRUE, FALSE, addToIndex);
  });
  endFile(ol);
  ol.popGeneratorState();
}

void writeAnnotatedClassList(OutputList &ol)
{
  // Printed output lists no VHDL package: a design of packages alone would
  // give LaTeX an empty list, which it refuses.
  bool printed = false;
  // Looks ahead for a class that printed output would list and stops at the first. The answer is
  // needed before startIndexList, because whether the printed formats take part has to be settled
  // for the opening and the closing of the list alike.
  if (Lumenta::classSDict)
  {
    ClassSDict::Iterator cli(*Lumenta::classSDict);
    for (ClassDef *cd; (cd = cli.current()) && !printed; ++cli)
      printed = !isVhdlPackageOrBody(cd) && !cd->isEmbeddedInOuterScope() && listedClass(cd);
  }
  ol.pushGeneratorState();
  if (!printed) ol.disableAllBut(OutputTypes{OutputGenerator::Html, OutputGenerator::Man});
  ol.startIndexList();
  if (Lumenta::classSDict)
  {
    ClassSDict::Iterator cli(*Lumenta::classSDict);
    for (ClassDef *cd; (cd = cli.current()); ++cli)
    {
      if (isVhdlPackageOrBody(cd)) continue;
      ol.pushGeneratorState();
      // Documented inside its outer scope's chapter in printed output.
      if (cd->isEmbeddedInOuterScope()) ol.disableAllBut(OutputTypes{OutputGenerator::Html, OutputGenerator::Man});
      if (listedClass(cd))
      {
        ol.startIndexKey();
        if (isVhdl(cd))
        {
          // The unit's kind comes first.
          ol.docify(VhdlKinds::getProtectionName(cd->protection()));
          ol.writeString(" ");
        }
        ol.writeObjectLink(0, cd->getOutputFileBase(), cd->anchor(), cd->displayName());
        ol.endIndexKey();
        writeIndexBrief(ol, cd);
      }
      ol.popGeneratorState();
    }
  }
  ol.endIndexList();
  ol.popGeneratorState();
}

// Stops at the first entity. Its answer decides whether the design overview gets a navigation
// entry.
bool hasVhdlEntity()
{
  if (!Lumenta::classSDict) return false;
  ClassSDict::Iterator cli(*Lumenta::classSDict);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
    if (isVhdl(cd) && cd->protection() == VhdlEntity) return true;
  return false;
}

// A new entry below `lne` (which owns it), listed also by lne's parent.
void addVhdlNavEntry(LayoutNavEntry *lne, const QCString &file, const QCString &title)
{
  LayoutNavEntry *kid = new LayoutNavEntry(lne, LayoutNavEntry::MainPage, TRUE, file, title, "");
  if (lne->parent()) lne->parent()->addBorrowedChild(kid);
}

// Extends the layout while the index is being written, which is the reason the class list is
// written in place for VHDL. Only the first definition of each file name is looked at, and the
// search ends with the first constraints file, so at most one "Constraints" entry is added. The
// match is for ".ucf" or ".qsf" anywhere in the name.
bool addVhdlNavEntries(LayoutNavEntry *lne)
{
  if (!lne) return false;
  // the overview page is written only for a design with an entity
  if (options().HAVE_DOT && options().DOT_IMAGE_FORMAT == "svg" && hasVhdlEntity())
    addVhdlNavEntry(lne, "vhdl_design_overview", theTranslator->trDesignOverview());
  if (!Lumenta::inputNameList) return false;
  FileNameListIterator fnli(*Lumenta::inputNameList);
  for (FileName *fn; (fn = fnli.current()); ++fnli)
  {
    FileDef *fd = fn->getFirst();
    if (!fd) continue;
    QCString name = fd->name();
    if (name.contains(".ucf") || name.contains(".qsf"))
    {
      addVhdlNavEntry(lne, convertNameToFile(name, false, false), "Constraints");
      break;
    }
  }
  return false;
}

// Besides the page, this fills the class part of the help index. The printed list is written first
// with the help index disabled, and the tree then adds namespaces with their classes, followed by
// the classes outside any scope. With globalOnly set in that last call, a class inside a namespace
// is not entered a second time.
void writeAnnotatedIndex(OutputList &ol)
{
  if (annotatedClasses == 0) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  if (annotatedClassesPrinted == 0) ol.disableAllBut(OutputGenerator::Html);
  LayoutNavEntry *lne = listEntry(LayoutNavEntry::ClassList, LayoutNavEntry::Classes);
  QCString title = entryTitle(lne, theTranslator->trCompoundList());
  bool addToIndex = entryVisible(lne);
  if (options().OPTIMIZE_OUTPUT_VHDL) addVhdlNavEntries(lne);
  startIndexPage(ol, "annotated", title, HLI_Annotated);
  writeIntroText(ol, entryIntro(lne, theTranslator->trCompoundListDescription()));

  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  Lumenta::indexList->disable();
  writeAnnotatedClassList(ol);
  Lumenta::indexList->enable();
  ol.popGeneratorState();

  writeListTree(ol, title, "annotated", addToIndex, [addToIndex](FTVHelp *ftv) {
    writeNamespaceTree(Lumenta::namespaceSDict, ftv, TRUE, TRUE, addToIndex);
    writeClassTree(Lumenta::classSDict, ftv, addToIndex, TRUE);
  });
  endFile(ol);
  ol.popGeneratorState();
}

//----------------------------------------------------------------------------
// The class hierarchy

namespace
{

bool isVhdlEntity(ClassDef *cd) { return cd->protection() == VhdlEntity; }

// A VHDL entity's tree follows its base-class list.
BaseClassList *hierarchyChildren(ClassDef *cd) { return isVhdl(cd) ? cd->baseClasses() : cd->subClasses(); }

// The mirror image of hierarchyChildren. The two must swap together: if only one did, a VHDL
// entity would be judged a root by one direction and expanded in the other.
BaseClassList *hierarchyParents(ClassDef *cd) { return isVhdl(cd) ? cd->subClasses() : cd->baseClasses(); }

// One entry of the hierarchy, without its subtree. `plainText` is what an
// unlinkable class shows, `treeLabel` the label of a linkable one in `ftv`.
void writeHierarchyEntry(OutputList &ol, ClassDef *cd, bool hasChildren, const QCString &plainText,
                         const QCString &treeLabel, bool indexLinkable, FTVHelp *ftv, bool addToIndex)
{
  // Opens the list item and leaves it open, so that the caller can nest the subtree inside before
  // calling endIndexListItem. `indexLinkable` holds back the help-index entry of a linkable class
  // only; an unlinkable one is entered whenever `addToIndex` is set.
  ol.startIndexListItem();
  if (cd->isLinkable())
  {
    ol.startIndexItem(cd->getReference(), cd->getOutputFileBase());
    ol.parseText(cd->displayName());
    ol.endIndexItem(cd->getReference(), cd->getOutputFileBase());
    if (cd->isReference())
    {
      ol.startTypewriter();
      ol.docify(" [external]");
      ol.endTypewriter();
    }
    if (addToIndex && indexLinkable)
      Lumenta::indexList->addContentsItem(hasChildren, cd->displayName(), cd->getReference(), cd->getOutputFileBase(),
                                          cd->anchor(), FALSE, FALSE, 0);
    if (ftv)
      ftv->addContentsItem(hasChildren, treeLabel, cd->getReference(), cd->getOutputFileBase(), cd->anchor(), FALSE,
                           FALSE, cd);
  }
  else
  {
    ol.startIndexItem(0, 0);
    ol.parseText(plainText);
    ol.endIndexItem(0, 0);
    if (addToIndex) Lumenta::indexList->addContentsItem(hasChildren, cd->displayName(), 0, 0, 0, FALSE, FALSE, 0);
    if (ftv) ftv->addContentsItem(hasChildren, cd->displayName(), 0, 0, 0, FALSE, FALSE, cd);
  }
}

// Writes one level of derived classes and recurses. The level is opened in the page, the help
// index and the tree when the first class qualifies, and closed only in that case, so a list whose
// classes are all filtered out leaves no empty level behind.
void writeDerivedClassTree(OutputList &ol, BaseClassList *bcl, bool hideSuper, int level, FTVHelp *ftv, bool addToIndex)
{
  if (!bcl) return;
  bool started = false;
  BaseClassListIterator bcli(*bcl);
  for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
  {
    ClassDef *cd = bcd->classDef;
    if (isVhdl(cd) && !isVhdlEntity(cd)) continue;
    if (!visibleInHierarchy(cd) || !hasVisibleBase(hierarchyParents(cd))) continue;
    if (!started)
    {
      startIndexHierarchy(ol, level);
      if (addToIndex) Lumenta::indexList->incContentsDepth();
      if (ftv) ftv->incContentsDepth();
      started = true;
    }
    // A class met again through another parent is a leaf there.
    bool hasChildren = !cd->visited && !hideSuper && classHasVisibleChildren(cd);
    // For VHDL the label comes from the relation, through usedName, and not from the class, so the
    // same entity can carry a different label under each parent.
    QCString label = isVhdl(cd) ? bcd->usedName : cd->displayName();
    writeHierarchyEntry(ol, cd, hasChildren, cd->name(), label, TRUE, ftv, addToIndex);
    if (hasChildren)
    {
      // The mark is set before descending, so a class that comes up again below itself becomes a
      // leaf and the recursion ends. If D derives from both B and C and has a derived class E,
      // then E is shown under the first D; the D below the other base has no children.
      bool wasVisited = cd->visited;
      cd->visited = TRUE;
      writeDerivedClassTree(ol, hierarchyChildren(cd), wasVisited, level + 1, ftv, addToIndex);
    }
    ol.endIndexListItem();
  }
  if (started)
  {
    endIndexHierarchy(ol, level);
    if (addToIndex) Lumenta::indexList->decContentsDepth();
    if (ftv) ftv->decContentsDepth();
  }
}

// Writes the roots of one class list. `started` is shared between the calls for the ordinary and
// the hidden classes, so both end up in a single list at level 0, which writeClassHierarchy closes
// after the second call.
void writeClassTreeForList(OutputList &ol, ClassSDict *cl, bool &started, FTVHelp *ftv, bool addToIndex)
{
  if (!cl) return;
  ClassSDict::Iterator cli(*cl);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
  {
    if (isVhdl(cd) && !isVhdlEntity(cd)) continue;
    if (hasVisibleBase(hierarchyParents(cd)) || !visibleInHierarchy(cd)) continue;
    if (!started)
    {
      startIndexHierarchy(ol, 0);
      if (addToIndex) Lumenta::indexList->incContentsDepth();
      started = true;
    }
    bool hasChildren = !cd->visited && classHasVisibleChildren(cd);
    writeHierarchyEntry(ol, cd, hasChildren, cd->displayName(), cd->displayName(), !isVhdl(cd), ftv, addToIndex);
    if (hasChildren)
    {
      // The subtree starts at level 1, as the root's own list is level 0. Marking the root after
      // the descent is enough: it has no visible base, so no walk below it leads back to it.
      writeDerivedClassTree(ol, hierarchyChildren(cd), cd->visited, 1, ftv, addToIndex);
      cd->visited = TRUE;
    }
    ol.endIndexListItem();
  }
}

} // namespace

// Looks in the direction hierarchyChildren gives, so for a VHDL class it examines the base list.
// One visible entry is enough for the class to be a folder.
bool classHasVisibleChildren(ClassDef *cd)
{
  BaseClassList *bcl = hierarchyChildren(cd);
  if (!bcl) return FALSE;
  BaseClassListIterator bcli(*bcl);
  for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
    if (visibleInHierarchy(bcd->classDef)) return TRUE;
  return FALSE;
}

// The walks read and set `visited` marks and can cross from one list into the other, so both lists
// are initialized before either is walked. With a tree given, HTML is turned off, because the page
// shows the tree in place of the lists. The pass covers both walks and shares their visibility
// answers.
void writeClassHierarchy(OutputList &ol, FTVHelp *ftv, bool addToIndex)
{
  VisibilityPass pass;
  if (Lumenta::classSDict) initClassHierarchy(Lumenta::classSDict);
  if (Lumenta::hiddenClasses) initClassHierarchy(Lumenta::hiddenClasses);
  if (ftv)
  {
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Html);
  }
  bool started = false;
  writeClassTreeForList(ol, Lumenta::classSDict, started, ftv, addToIndex);
  writeClassTreeForList(ol, Lumenta::hiddenClasses, started, ftv, addToIndex);
  if (started)
  {
    endIndexHierarchy(ol, 0);
    if (addToIndex) Lumenta::indexList->decContentsDepth();
  }
  if (ftv) ol.popGeneratorState();
}

// Runs the hierarchy twice: once without a tree for the printed formats, then with one for HTML.
// The link to the graphical page appears only under the same two options that make
// writeClassHierarchyIndexes write that page, so it does not lead nowhere.
void writeHierarchicalIndex(OutputList &ol)
{
  if (hierarchyClasses == 0) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  LayoutNavEntry *lne = navEntry(LayoutNavEntry::ClassHierarchy);
  QCString title = entryTitle(lne, theTranslator->trClassHierarchy());
  bool addToIndex = entryVisible(lne);
  startIndexPage(ol, "hierarchy", title, HLI_Hierarchy);
  ol.startTextBlock(FALSE);
  if (options().HAVE_DOT && options().GRAPHICAL_HIERARCHY)
  {
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    ol.startParagraph();
    ol.startTextLink("inherits", 0);
    ol.parseText(theTranslator->trGotoGraphicalHierarchy());
    ol.endTextLink();
    ol.endParagraph();
    ol.popGeneratorState();
  }
  ol.parseText(entryIntro(lne, theTranslator->trClassHierarchyDescription()));
  ol.endTextBlock(FALSE);

  // `addToIndex` is passed along unchanged here, and it is the disabled help index that keeps this
  // pass from adding the classes a second time.
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  Lumenta::indexList->disable();
  writeClassHierarchy(ol, 0, addToIndex);
  Lumenta::indexList->enable();
  ol.popGeneratorState();

  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  // No level is opened here for the children. writeClassTreeForList does so when it meets the
  // first root, and writeClassHierarchy closes it.
  if (addToIndex) Lumenta::indexList->addContentsItem(TRUE, title, 0, "hierarchy", 0, TRUE, TRUE, 0);
  FTVHelp *ftv = new FTVHelp(FALSE);
  writeClassHierarchy(ol, ftv, addToIndex);
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ftv->generateTreeViewInline([&ol](const char *s) { ol.writeString(s); });
  ol.popGeneratorState();
  delete ftv;
  ol.popGeneratorState();

  endFile(ol);
  ol.popGeneratorState();
}

//----------------------------------------------------------------------------
// The graphical class hierarchy

void writeGraphicalClassHierarchy(OutputList &ol)
{
  if (hierarchyClasses == 0) return;
  ol.disableAllBut(OutputGenerator::Html);
  LayoutNavEntry *lne = navEntry(LayoutNavEntry::ClassHierarchy);
  QCString title = entryTitle(lne, theTranslator->trClassHierarchy());
  // The page borrows the sidebar name "hierarchy", because "inherits" is just another view of that
  // page and the navigation holds the textual one.
  startFile(ol, "inherits", 0, title, HLI_Hierarchy, FALSE, "hierarchy");
  startTitle(ol, 0);
  ol.parseText(title);
  endTitle(ol, 0, 0);
  ol.startContents();
  ol.startTextBlock(FALSE);
  ol.startParagraph();
  ol.startTextLink("hierarchy", 0);
  ol.parseText(theTranslator->trGotoTextualHierarchy());
  ol.endTextLink();
  ol.endParagraph();
  ol.endTextBlock(FALSE);
  DotGfxHierarchyTable g;
  ol.writeGraphicalHierarchy(g);
  endFile(ol);
  ol.enableAll();
}

//----------------------------------------------------------------------------
// The alphabetical class index

int indexLetter(const char *name)
{
  // Null and empty names give -1, a value no character can have, so they are filed apart from the
  // real letters.
  if (name == 0 || *name == 0) return -1;
  const unsigned char *p = (const unsigned char *)name;
  unsigned cp = 0;
  // When the bytes are not valid UTF-8 the first byte itself serves as the letter, so a badly
  // encoded name is still filed somewhere. For a name that begins with the bytes C3 89 the result
  // is the code point 201 and not the byte 195.
  if (decodeUtf8(p, qstrlen(name), cp) == 0) return *p;
  return (int)cp;
}

QCString letterText(int letter)
{
  std::string s;
  appendUtf8(s, (unsigned)letter);
  return s.c_str();
}

QCString letterToLabel(int letter)
{
  // Letters, digits, the underscore and everything from 128 up stand for themselves; the rest are
  // written in hexadecimal, so '~' gives "0x7e" and -1 gives "0xff". The check for 0 comes before
  // isalnum, which must not be called with an arbitrary negative value.
  if (letter == '_' || letter >= 128 || (letter >= 0 && isalnum(letter))) return letterText(letter);
  return QCString().sprintf("0x%02x", letter & 0xff);
}

namespace
{

// The position where sorting and filing start: past an ignored prefix.
const char *sortKey(ClassDef *cd, QCString &name)
{
  // The returned pointer leads into `name`, which is why the caller supplies the string: it has to
  // stay alive and unchanged for as long as the key is used.
  name = cd->className();
  return name.data() + getPrefixIndex(name);
}

// Only ASCII letters are folded to upper case, so "node" and "Node" share a heading, while
// accented letters keep one per case. The range test also keeps the argument within what toupper
// accepts.
int firstLetter(ClassDef *cd)
{
  QCString name;
  int letter = indexLetter(sortKey(cd, name));
  return letter >= 0 && letter < 128 ? toupper(letter) : letter;
}

// Selects a subset of the classes counted in annotatedClasses, as VHDL units other than entities
// are left out. The column layout relies on the list being no longer than that count.
bool inAlphabeticalIndex(ClassDef *cd)
{
  return cd->isLinkableInProject() && cd->templateMaster() == 0 && (!isVhdl(cd) || isVhdlEntity(cd));
}

// One table row's worth of a column. A letter heading takes two of these, the first with the
// letter and the second without, because its table cell spans two rows.
struct AlphaCell
{
  int letter; // a header's letter; 0 otherwise
  ClassDef *cd;         // null for a header and its continuation
  bool header;
};

void writeAlphaClassCell(OutputList &ol, ClassDef *cd)
{
  ol.writeString("<td valign=\"top\">");
  QCString cname, namesp;
  // Splits "a::b::C" so that the cell reads "C (a::b)", with the class and the namespace linked
  // separately. A class outside any namespace shows its name alone.
  extractNamespaceName(cd->name(), cname, namesp);
  QCString nsDispName = namesp;
  QCString sep = getLanguageSpecificSeparator(cd->getLanguage());
  if (sep != "::")
  {
    // Only what is displayed gets the language's own separator. `namesp` keeps the "::" form,
    // since the lookup of the namespace below uses it.
    nsDispName = substitute(namesp, "::", sep);
    cname = substitute(cname, "::", sep);
  }
  ol.writeObjectLink(cd->getReference(), cd->getOutputFileBase(), cd->anchor(), cname);
  if (!namesp.isEmpty())
  {
    ol.docify(" (");
    // The namespace may be unknown or have no page; its name is then written as plain text inside
    // the parentheses.
    NamespaceDef *nd = getResolvedNamespace(namesp);
    if (nd && nd->isLinkable())
      ol.writeObjectLink(nd->getReference(), nd->getOutputFileBase(), 0, nsDispName);
    else
      ol.docify(nsDispName);
    ol.docify(")");
  }
  ol.writeNonBreakableSpace(3);
  ol.writeString("</td>");
}

void writeAlphaHeaderCell(OutputList &ol, int letter)
{
  // The anchor must use the same label as the links in the letter bar, which also call
  // letterToLabel. Using letterText here would break the links for letters such as '~'.
  QCString s = letterToLabel(letter);
  ol.writeString("<td rowspan=\"2\" valign=\"bottom\">");
  ol.writeString("<a name=\"letter_" + s + "\"></a>");
  ol.writeString("<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td><div class=\"ah\">&#160;&#160;" + s +
                 "&#160;&#160;</div></td></tr></table>\n");
  ol.writeString("</td>");
}

} // namespace

// The map orders the headings by code point. An entry comes into being only when a class is added
// to it, so no list is empty, and writeAlphabeticalClassList can take list[0] without a check.
// Each list is then sorted by the name behind its ignored prefix, the same part that chose the
// letter.
std::map<int, std::vector<ClassDef *>> alphabeticalClassLists()
{
  std::map<int, std::vector<ClassDef *>> byLetter;
  if (Lumenta::classSDict)
  {
    ClassSDict::Iterator cli(*Lumenta::classSDict);
    for (ClassDef *cd; (cd = cli.current()); ++cli)
      if (inAlphabeticalIndex(cd)) byLetter[firstLetter(cd)].push_back(cd);
  }
  for (auto &entry : byLetter)
    sortAsInserted(entry.second, [](ClassDef *cd) {
      QCString name;
      return QCString(sortKey(cd, name));
    });
  return byLetter;
}

void writeAlphabeticalClassList(OutputList &ol)
{
  std::map<int, std::vector<ClassDef *>> byLetter = alphabeticalClassLists();
  QCString alphaLinks = "<div class=\"qindex\">";
  int headerItems = 0;
  for (const auto &entry : byLetter)
  {
    if (headerItems) alphaLinks += "&#160;|&#160;";
    headerItems++;
    // The target uses the label and the visible text the character itself, so '~' is shown as such
    // and links to "letter_0x7e". The finished bar is written twice, above and below the table.
    alphaLinks += "<a class=\"qindex\" href=\"#letter_" + letterToLabel(entry.first) + "\">";
    alphaLinks += letterText(entry.first);
    alphaLinks += "</a>";
  }
  alphaLinks += "</div>\n";
  ol.writeString(alphaLinks);

  // At least one column, whatever the option says, as the number is a divisor just below.
  int columns = std::max(1, options().COLS_IN_ALPHA_INDEX);
  // Each heading takes two cells on top of one per class. The division rounds up: 3 letters and 20
  // classes make 26 cells, and in 5 columns that gives (26 + 4) / 5 = 6 rows.
  int totalItems = headerItems * 2 + annotatedClasses;
  int rows = (totalItems + columns - 1) / columns;

  // Fill the columns; a header and its first class are never split.
  std::vector<std::vector<AlphaCell>> table(1);
  // `row` is the number of cells in the current column and `maxRows` the largest such number so
  // far. For letters with 4 and 2 classes in 2 columns there are 10 cells and 5 rows: the first
  // letter's heading and three classes fill column one, and its fourth class, the second heading
  // and two classes fill column two.
  int row = 0, col = 0, maxRows = 0;
  auto nextPlace = [&]() {
    maxRows = std::max(maxRows, row);
    if (row >= rows && col < columns)
    {
      col++;
      table.emplace_back();
      row = 0;
    }
  };
  for (const auto &entry : byLetter)
  {
    const std::vector<ClassDef *> &list = entry.second;
    // The heading, its continuation and the first class are added together, and nextPlace is asked
    // only afterwards. A column may therefore run up to two cells over `rows`, but a heading does
    // not end up at its foot without a class.
    table.back().push_back({entry.first, 0, true});
    table.back().push_back({0, 0, true});
    table.back().push_back({0, list[0], false});
    row += 3;
    nextPlace();
    for (size_t i = 1; i < list.size(); i++)
    {
      table.back().push_back({0, list[i], false});
      row++;
      nextPlace();
    }
  }

  ol.writeString("<table style=\"margin: 10px; white-space: nowrap;\" align=\"center\" width=\"95%\" border=\"0\" "
                 "cellspacing=\"0\" cellpadding=\"0\">\n");
  // One read position per column. Cells are stored by column, but HTML wants them by row, so each
  // row takes the next cell from every column.
  std::vector<size_t> cursor(table.size(), 0);
  // Filling the last column opens one more, which stays empty: each column takes at least `rows`
  // cells before the next is opened, and `rows` times `columns` covers all cells. Cutting the
  // count back to `columns` thus drops no class.
  int usedColumns = std::min((int)table.size(), columns);
  for (int i = 0; i <= maxRows; i++)
  {
    ol.writeString("<tr>");
    for (int j = 0; j < usedColumns; j++)
    {
      // A column that has run out still needs an empty cell, or the cells of the columns to its
      // right would move left.
      if (cursor[j] >= table[j].size())
      {
        ol.writeString("<td></td>");
        continue;
      }
      const AlphaCell &cell = table[j][cursor[j]++];
      // The continuation of a heading matches neither branch and writes nothing, because the
      // heading's cell from the row above still covers that place. An empty cell here would push
      // the rest of the row to the right.
      if (cell.header && cell.letter)
        writeAlphaHeaderCell(ol, cell.letter);
      else if (cell.cd)
        writeAlphaClassCell(ol, cell.cd);
    }
    ol.writeString("</tr>\n");
  }
  ol.writeString("</table>\n");
  ol.writeString(alphaLinks);
}

// An HTML page only, with a single leaf in the help index and not a folder, since the classes
// themselves are entered by the class list. It has no introduction, so the letter bar follows the
// title directly.
void writeAlphabeticalIndex(OutputList &ol)
{
  if (annotatedClasses == 0) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  LayoutNavEntry *lne = navEntry(LayoutNavEntry::ClassIndex);
  QCString title = entryTitle(lne, theTranslator->trCompoundIndex());
  bool addToIndex = entryVisible(lne);
  startFile(ol, "classes", 0, title, HLI_Classes);
  startTitle(ol, 0);
  ol.parseText(title);
  endTitle(ol, 0, 0);
  if (addToIndex) Lumenta::indexList->addContentsItem(FALSE, title, 0, "classes", 0, FALSE, TRUE, 0);
  ol.startContents();
  writeAlphabeticalClassList(ol);
  endFile(ol);
  ol.popGeneratorState();
}
