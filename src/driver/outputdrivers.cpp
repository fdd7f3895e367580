#include "driver/outputdrivers.h"

#include <memory>

#include <sys/stat.h>
#include "code/code.h"

#include "config/message.h"
#include "config/options.h"
#include "driver/pageworkers.h"
#include "driver/runstate.h"
#include "index/index.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "output/mangen.h"
#include "output/outputlist.h"
#include "util/util.h"

OutputList *g_outputList = 0;
const char g_classDocsStep[] = "Generating class documentation...\n";

namespace
{

// A man page is named after what it documents, so that pages of one name
// (a file name in several folders, template specializations whose
// arguments differ only in punctuation) write one file: their tasks share
// it, so that the page one process writes last is the one kept.
void addManPageFile(std::vector<std::string> &files, const QCString &name)
{
  if (options().GENERATE_MAN) files.push_back("man/" + std::string(qTextOrEmpty(buildFileName(name))));
}

// With MAN_LINKS every member documented on a man page gets a link page
// named after its plain name, and of several members of one name the first
// written keeps it: the tasks that may write one link page share it too, so
// that the first is the one one process writes first.
void addManLinkFiles(std::vector<std::string> &files, const QList<MemberList> &lists)
{
  if (!options().GENERATE_MAN || !options().MAN_LINKS) return;
  auto add = [&files](const MemberDef *md) {
    QCString name = md->name();
    if (name.at(0) == '@') name = "__unnamed__"; // as the member's block names it
    files.push_back("man/" + std::string(qTextOrEmpty(manLinkPageName(name))));
  };
  QListIterator<MemberList> mli(lists);
  for (MemberList *ml; (ml = mli.current()); ++mli)
  {
    MemberListIterator mi(*ml);
    for (MemberDef *md; (md = mi.current()); ++mi)
    {
      add(md);
      if (MemberList *values = md->enumFieldList())
      {
        MemberListIterator vi(*values);
        for (MemberDef *fmd; (fmd = vi.current()); ++vi) add(fmd);
      }
    }
  }
}

// What a page listing these member lists weighs, known before it is
// written: the members it lists (a few pages list thousands).
double memberWeight(const QList<MemberList> &lists)
{
  double members = 0;
  QListIterator<MemberList> mli(lists);
  for (MemberList *ml; (ml = mli.current()); ++mli) members += ml->count();
  return members;
}

// What a source listing weighs: the size of the file it lists.
double sourceWeight(const FileDef *fd)
{
  struct stat st;
  if (stat(fd->absFilePath().data(), &st) != 0) return 0;
  return static_cast<double>(st.st_size);
}

template <class Fn>
void forEachInputFile(Fn visit)
{
  if (Lumenta::inputNameList == 0 || Lumenta::inputNameList->count() == 0) return;
  FileNameListIterator fnli(*Lumenta::inputNameList);
  for (FileName *fn; (fn = fnli.current()); ++fnli)
  {
    FileNameIterator fni(*fn);
    for (FileDef *fd; (fd = fni.current()); ++fni) visit(fd);
  }
}

bool shownOnItsOwn(const ClassDef *cd) { return !cd->isHidden() && !cd->isEmbeddedInOuterScope(); }

// A hidden class, or one shown inside its file's or group's page, still
// starts the walk: its inner classes have pages of their own.
bool startsPageWalk(const ClassDef *cd)
{
  Definition *outer = cd->getOuterScope();
  return outer == 0 || outer == Lumenta::globalScope;
}

void writeClassPage(ClassDef *cd)
{
  msg("Generating docs for compound %s...\n", qTextOrEmpty(cd->name()));
  cd->writeDocumentation(*g_outputList);
  cd->writeMemberList(*g_outputList);
}

// Inner classes get their pages even when the outer class has none.
void writeInnerClassPages(ClassDef *cd) { cd->writeDocumentationForInnerClasses(*g_outputList); }

void writeFileSource(FileDef *fd)
{
  QStrList filesInSameTu;
  fd->startParsing();
  if (fd->generateSourceFile())
  {
    msg("Generating code for file %s...\n", qTextOrEmpty(fd->docName()));
    fd->writeSource(*g_outputList, FALSE, filesInSameTu);
  }
  else if (!fd->isReference() && Lumenta::parseSourcesNeeded)
  {
    msg("Parsing code for file %s...\n", qTextOrEmpty(fd->docName()));
    fd->parseSource(FALSE, filesInSameTu);
  }
  fd->finishParsing();
}

//! The count of documented related pages, as the index counts them.
int documentedPageCount()
{
  int count = 0;
  if (Lumenta::pageSDict == 0) return 0;
  PageSDict::Iterator pdi(*Lumenta::pageSDict);
  for (PageDef *pd; (pd = pdi.current()); ++pdi)
    if (pd->documentedPage()) count++;
  return count;
}

} // namespace

bool classGetsPage(const ClassDef *cd) { return cd->isLinkableInProject() && cd->templateMaster() == 0; }

void generateExampleDocs()
{
  if (Lumenta::exampleSDict == 0) return;
  OutputList &ol = *g_outputList;
  // Examples have no man pages.
  ol.disable(OutputGenerator::Man);
  PageSDict::Iterator pdi(*Lumenta::exampleSDict);
  for (PageDef *pd; (pd = pdi.current()); ++pdi)
  {
    msg("Generating docs for example %s...\n", qTextOrEmpty(pd->name()));
    resetCCodeParserState();
    QCString n = pd->getOutputFileBase();
    startFile(ol, n, n, pd->name());
    startTitle(ol, n);
    ol.docify(pd->name());
    endTitle(ol, n, 0);
    ol.startContents();
    // The include command brings in the example file itself.
    ol.generateDoc(pd->docFile(), pd->docLine(), pd, 0, pd->documentation() + "\n\n\\include " + pd->name(), TRUE, TRUE,
                   pd->name());
    endFile(ol);
  }
  ol.enable(OutputGenerator::Man);
}

namespace
{
PageStep fileSourcePages()
{
  PageStep step;
  forEachInputFile([&step](FileDef *fd) {
    step.tasks.push_back([fd] { writeFileSource(fd); });
    step.weights.push_back(sourceWeight(fd));
  });
  // The highlighter's buffers fit the largest file listed; the fragments
  // of the pages that follow need far less.
  step.after = codeFreeScanner;
  return step;
}

PageStep fileDocPages()
{
  // The index's count of documented HTML file pages gates this step once
  // the index counts them.
  PageStep step;
  forEachInputFile([&step](FileDef *fd) {
    if (!fd->isLinkableInProject()) return;
    step.tasks.push_back([fd] {
      msg("Generating docs for file %s...\n", qTextOrEmpty(fd->docName()));
      fd->writeDocumentation(*g_outputList);
    });
    step.files.emplace_back();
    addManPageFile(step.files.back(), fd->name());
    addManLinkFiles(step.files.back(), fd->getMemberLists());
    step.weights.push_back(memberWeight(fd->getMemberLists()));
  });
  return step;
}

PageStep pageDocPages()
{
  PageStep step;
  if (documentedPageCount() == 0) return step;
  PageSDict::Iterator pdi(*Lumenta::pageSDict);
  for (PageDef *pd; (pd = pdi.current()); ++pdi)
  {
    // a page of a group is written on the group's page
    if (pd->getGroupDef() || pd->isReference()) continue;
    step.tasks.push_back([pd] {
      msg("Generating docs for page %s...\n", qTextOrEmpty(pd->name()));
      Lumenta::insideMainPage = TRUE;
      pd->writeDocumentation(*g_outputList);
      Lumenta::insideMainPage = FALSE;
    });
    step.files.push_back({qTextOrEmpty(pd->getOutputFileBase())});
    addManPageFile(step.files.back(), escapeCharsInString(pd->name(), TRUE, TRUE));
  }
  return step;
}

void sortSubGroupsAsPagesDid()
{
  GroupSDict::Iterator gli(*Lumenta::groupSDict);
  for (GroupDef *gd; (gd = gli.current()); ++gli) gd->sortSubGroupsAsPageDid();
}

PageStep groupDocPages()
{
  PageStep step;
  if (Lumenta::groupSDict == 0) return step;
  GroupSDict::Iterator gli(*Lumenta::groupSDict);
  for (GroupDef *gd; (gd = gli.current()); ++gli)
  {
    if (gd->isReference()) continue;
    step.tasks.push_back([gd] { gd->writeDocumentation(*g_outputList); });
    step.files.push_back({qTextOrEmpty(gd->getOutputFileBase())});
    addManPageFile(step.files.back(), gd->name());
    addManLinkFiles(step.files.back(), gd->getMemberLists());
  }
  step.after = sortSubGroupsAsPagesDid;
  return step;
}

// The pages of the steps built ahead (buildPagedStepsAhead), kept until
// forgetPagedSteps.
std::unique_ptr<PageStep> g_builtAhead[PagedStepCount];

// The pages of step `k`: those built ahead, else built now into `now`.
const PageStep &pagesOf(PagedStep k, PageStep (*build)(), PageStep &now)
{
  if (g_builtAhead[k]) return *g_builtAhead[k];
  now = build();
  return now;
}

// Writes the pages of step `k`.
void writePagedStep(PagedStep k, PageStep (*build)())
{
  PageStep now;
  writePageStep(pagesOf(k, build, now));
}
} // namespace

void generateFileSources() { writePagedStep(FileSourcePages, fileSourcePages); }

void generateFileDocs() { writePagedStep(FileDocPages, fileDocPages); }

void generatePageDocs() { writePagedStep(PageDocPages, pageDocPages); }

void generateGroupDocs() { writePagedStep(GroupDocPages, groupDocPages); }

namespace
{
// The pages a class task may write, the class's and its inner classes'
// (two classes can share a page name: one class documented in two
// places), and the members they list.
void addClassTask(PageTasks &tasks, PageFiles &files, PageWeights &weights, ClassDef *cd)
{
  tasks.push_back([cd] {
    if (classGetsPage(cd) && shownOnItsOwn(cd)) writeClassPage(cd);
    writeInnerClassPages(cd);
  });
  files.emplace_back();
  weights.push_back(0);
  std::vector<const ClassDef *> todo{cd};
  while (!todo.empty())
  {
    const ClassDef *c = todo.back();
    todo.pop_back();
    files.back().push_back(qTextOrEmpty(c->getOutputFileBase()));
    addManPageFile(files.back(), c->name());
    addManLinkFiles(files.back(), c->getMemberLists());
    weights.back() += memberWeight(c->getMemberLists());
    // and the members it inherits, which its page lists by name
    if (MemberNameInfoSDict *all = c->memberNameInfoSDict()) weights.back() += all->count();
    if (ClassSDict *inner = c->getClassSDict())
    {
      ClassSDict::Iterator cli(*inner);
      for (ClassDef *icd; (icd = cli.current()); ++cli) todo.push_back(icd);
    }
  }
}

// A task per class that starts a page walk (those of global scope): its
// page and its inner classes'.
void addClassTasks(PageTasks &tasks, PageFiles &files, PageWeights &weights, ClassSDict &classes)
{
  ClassSDict::Iterator cli(classes);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
    if (startsPageWalk(cd)) addClassTask(tasks, files, weights, cd);
}
} // namespace

namespace
{
PageStep classDocPages()
{
  PageStep step;
  if (Lumenta::classSDict) addClassTasks(step.tasks, step.files, step.weights, *Lumenta::classSDict);
  if (Lumenta::hiddenClasses) addClassTasks(step.tasks, step.files, step.weights, *Lumenta::hiddenClasses);
  return step;
}

// Per task of the namespace step: whether it writes a class's pages.
std::vector<bool> g_namespaceClassTasks;

PageStep namespaceDocPages()
{
  PageStep step;
  g_namespaceClassTasks.clear();
  if (Lumenta::namespaceSDict == 0) return step;
  PageTasks &tasks = step.tasks;
  PageFiles &files = step.files;
  PageWeights &weights = step.weights;
  std::vector<bool> &classTask = g_namespaceClassTasks;
  NamespaceSDict::Iterator nli(*Lumenta::namespaceSDict);
  for (NamespaceDef *nd; (nd = nli.current()); ++nli)
  {
    if (nd->isLinkableInProject())
    {
      tasks.push_back([nd] {
        msg("Generating docs for namespace %s\n", qTextOrEmpty(nd->name()));
        nd->writeDocumentation(*g_outputList);
      });
      files.push_back({qTextOrEmpty(nd->getOutputFileBase())});
      addManPageFile(files.back(), nd->name());
      addManLinkFiles(files.back(), nd->getMemberLists());
      weights.push_back(memberWeight(nd->getMemberLists()));
      classTask.push_back(false);
    }
    ClassSDict *classes = nd->getClassSDict();
    if (classes == 0) continue;
    ClassSDict::Iterator cli(*classes);
    for (ClassDef *cd; (cd = cli.current()); ++cli)
    {
      addClassTask(tasks, files, weights, cd);
      classTask.push_back(true);
    }
  }
  return step;
}
} // namespace

void generateClassDocs() { writePagedStep(ClassDocPages, classDocPages); }

void generateNamespaceDocs()
{
  if (Lumenta::namespaceSDict == 0) return;
  PageStep now;
  const PageStep &step = pagesOf(NamespaceDocPages, namespaceDocPages, now);
  const std::vector<bool> classTask = g_namespaceClassTasks;
  QTime stepTime;
  stepTime.start();
  std::vector<double> seconds;
  writePageStep(step, &seconds);
  // Class pages written in this step are timed under their own step: their
  // share of the tasks' time, of the step's wall time (workers run the tasks
  // side by side, and the parent's work for them counts too).
  double classSeconds = 0, allSeconds = 0;
  for (size_t i = 0; i < seconds.size(); i++)
  {
    allSeconds += seconds[i];
    if (i < classTask.size() && classTask[i]) classSeconds += seconds[i];
  }
  double wall = ((double)stepTime.elapsed()) / 1000.0;
  if (allSeconds > 0) classSeconds *= wall / allSeconds;
  g_s.moveToStep(g_classDocsStep, classSeconds);
}

void buildPagedStepsAhead(const bool wanted[PagedStepCount])
{
  static PageStep (*const build[PagedStepCount])() = {fileSourcePages, fileDocPages, pageDocPages,
                                                      groupDocPages,   classDocPages, namespaceDocPages};
  for (int k = 0; k < PagedStepCount; k++)
    if (wanted[k]) g_builtAhead[k].reset(new PageStep(build[k]()));
}

const PageStep *pagedStepBuilt(PagedStep k) { return g_builtAhead[k].get(); }

size_t holdWithPagedStep(PagedStep k, const PageTasks &tasks, const PageWeights &weights)
{
  PageStep *step = g_builtAhead[k].get();
  if (step == nullptr || step->tasks.empty()) return static_cast<size_t>(-1);
  return appendHeldPages(*step, tasks, weights);
}

void forgetPagedSteps()
{
  for (std::unique_ptr<PageStep> &step : g_builtAhead) step.reset();
}
