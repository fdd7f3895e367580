// Pages are independent once the model is frozen, but the program's strings
// and containers are not thread-safe. So the tasks of a step run in worker
// processes forked after the model is frozen: they share it copy-on-write,
// and the addresses of everything made before the fork mean the same in the
// parent. What a task adds to state the run shares goes into the worker's
// log instead, page by page, and the parent replays the logs in task order.
#include "driver/pageworkers.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <iterator>
#include <memory>
#include <queue>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <string>
#include <thread>

#include "qiodevice.h"
#include "base/debug.h"
#include "base/outputfailure.h"
#include "code/code.h"
#include "base/portable.h"
#include "base/replacefile.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "doc/indexintf.h"
#include "driver/termination.h"
#include "graph/figurename.h"
#include "model/searchindexintf.h"
#include "qcache.h"
#include "qdict.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/linkify.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/resolve.h"
#include "model/symutil.h"
#include "util/epstopdf.h"
#include "util/image.h"

// Where mimalloc serves the heap (the release program links it; the
// sanitizer builds bring allocators of their own), a worker gets a heap of
// its own; elsewhere the calls are absent.
#if __has_include(<mimalloc.h>)
#include <mimalloc.h>
#pragma weak mi_heap_new
#pragma weak mi_heap_set_default
#define PAGEWORKERS_MIMALLOC 1
#endif

namespace
{

const char *g_stepText = "";
IdleWork (*g_idleWork)() = nullptr;
// Set while this process writes the first pages of a step whose workers
// start after them.
bool g_writingFirstPages = false;
// Set while it moves the idle work on as it waits for the pace of a step's
// pages (anotherWorkerPays).
bool g_waitingForPace = false;
// Seconds each task took where it last ran, when the caller asked: shared
// with the workers, so the parent reads what they measured.
double *g_taskSeconds = nullptr;

double steadyClock() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// What the pace of the pages is measured by.
double (*g_pageClock)() = steadyClock;

// The processor time this thread has spent.
double threadClock()
{
  struct timespec t;
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return steadyClock();
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What a fork is timed by: the processor time this process spends in it.
// Its wall time is often several times that (on Eigen's headers 1.5 against
// 4 to 10 ms), this process waiting for a processor once the fork is done
// (the child, or a worker, running first), which the running workers do not
// wait for; weighed at its wall time, a worker forked while the workers run
// seemed to cost four times what it does, and the steps got half the
// workers they pay for.
double (*g_forkClock)() = threadClock;

// With `writeImages`, the page's images are encoded and written with it,
// and counted in its seconds: a diagram page's pace is mostly theirs.
void runTask(const PageTasks &tasks, size_t i, bool writeImages = false)
{
  double start = g_pageClock();
  // Each page makes the variable instances it uses, and its code fragments
  // learn only what the page's own fragments declare, whatever came before
  // and whichever process writes it.
  ClassDef::forgetVariableInstances();
  resetCCodeParserState();
  tasks[i]();
  ClassDef::forgetVariableInstances();
  resetCCodeParserState();
  if (writeImages) writeQueuedImages();
  if (g_taskSeconds) g_taskSeconds[i] = g_pageClock() - start;
}

// Page records of a worker's log.
enum Record : char {
  MessageRecord = 'M',
  TagTextRecord = 'T',
  IncDepthRecord = '+',
  DecDepthRecord = '-',
  ContentsRecord = 'C',
  IndexItemRecord = 'I',
  IndexFileRecord = 'F',
  ImageFileRecord = 'G',
  StyleSheetRecord = 'S',
  SearchDocRecord = 'D',
  SearchWordRecord = 'W',
  NotReplayableRecord = 'N',
  WriteFailedRecord = 'E',
  TagDataRecord = 'X',
  TagMarkRecord = 'K',
  CrossReferenceRecord = 'Y',
  CacheCountsRecord = 'H',
  EpsToPdfRecord = 'P',
  MissingOutputRecord = 'O'
};

// Stands in the log where a page's index would: what follows is the
// worker's failure flag, and the log is complete.
const uint64_t k_endOfLog = ~uint64_t(0);
const uint64_t k_nullText = ~uint64_t(0);
// Stands in the log after the page that ended the run; its exit status follows.
const uint64_t k_endedRun = ~uint64_t(1);
// The status a worker logs for a page whose output file could not be
// written; no exit status, so that it cannot be mistaken for one.
const int k_outputFailedStatus = 1000;

// Set while the answers are stored as the parent waits for the workers of
// a step: what the pages would otherwise work out themselves is stored
// then too, in time the parent would spend waiting, and no longer once
// the answers must be complete before the next fork.
bool g_storingMeanwhile = false;

void storeMemberAnswers(MemberDef *md)
{
  // Answers a member stores on first use are stored now, before the fork:
  // a worker storing one copies the record's page.
  md->isConstructor();
  md->isDestructor();
  if (!g_storingMeanwhile) return;
  // Every link to the member asks whether it is linkable, on the pages,
  // the index pages and the search results alike.
  md->isLinkable();
  // A typedef's value is looked up by its qualified name.
  if (md->isTypedef()) md->qualifiedName();
}

// The names every link to a class asks for (its display names, its page's
// name): a worker working one out copies the page that keeps it, and the
// workers of each later step work it out again. The parent works them out
// while it waits for the workers of the first steps, a few classes at a
// time, and the workers forked after find them.
std::vector<ClassDef *> g_classNamesLeft;

// False once no class is left.
bool storeSomeClassNames()
{
  for (int n = 0; n < 32 && !g_classNamesLeft.empty(); n++)
  {
    ClassDef *cd = g_classNamesLeft.back();
    g_classNamesLeft.pop_back();
    cd->displayName(true);
    cd->displayName(false);
    cd->getOutputFileBase();
  }
  return !g_classNamesLeft.empty();
}

// Of a class, its members and its template instances.
void storeClassAnswers(ClassDef *cd, std::unordered_set<ClassDef *> &seen)
{
  if (!seen.insert(cd).second) return;
  g_classNamesLeft.push_back(cd);
  QListIterator<MemberList> mli(cd->getMemberLists());
  for (MemberList *ml; (ml = mli.current()); ++mli)
  {
    MemberListIterator mi(*ml);
    for (MemberDef *md; (md = mi.current()); ++mi) storeMemberAnswers(md);
  }
  if (QDict<ClassDef> *instances = cd->getTemplateInstances())
  {
    QDictIterator<ClassDef> ii(*instances);
    for (ClassDef *icd; (icd = ii.current()); ++ii) storeClassAnswers(icd, seen);
  }
}

// A long list of symbols of one name builds the index of their scopes on
// the first lookup that asks: built here, once, rather than by every worker
// that meets the name (asking whether the name is type-like builds it).
// Then the answers of the classes and of the members are stored. Once a
// run: what later steps could add is stored by the worker that asks. It
// is moved on a few items at a time where the parent stores it while the
// workers of a step write pages that ask none of it (setPageStepAsksNoAnswers).
class AnswerStore
{
public:
  // Stores about `budget` items more; false once all is stored.
  bool storeSome(size_t budget)
  {
    double start = g_pageClock();
    size_t given = budget;
    Phase phase = m_phase;
    QDict<DefinitionIntf> *symbols[] = {Lumenta::symbolMap};
    ClassSDict *classes[] = {Lumenta::classSDict, Lumenta::hiddenClasses};
    MemberNameSDict *names[] = {Lumenta::memberNameSDict, Lumenta::functionNameSDict};
    if (m_phase == ScopeIndices && visitSome(symbols, m_symbols, budget, [](DefinitionIntf *di) { namesTypeLike(di); }))
      nextPhase(Classes, budget);
    if (m_phase == Classes && visitSome(classes, m_classes, budget, [this](ClassDef *cd) { storeClassAnswers(cd, m_seen); }))
      nextPhase(Members, budget);
    if (m_phase == Members && visitSome(names, m_names, budget, [](MemberName *mn) {
          prepareClassMemberLookups(mn);
          MemberNameIterator mi(*mn);
          for (MemberDef *md; (md = mi.current()); ++mi) storeMemberAnswers(md);
        }))
      nextPhase(Done, budget);
    if (m_phase == phase)
    {
      m_phaseSeconds += g_pageClock() - start;
      m_phaseItems += given - budget;
    }
    else
      m_phaseDone += m_budgetAtSwitch - budget;
    return m_phase != Done;
  }

  // The seconds of storing left, at least: the items of the phase under
  // way at its pace so far (the later phases are not counted; until the
  // phase has shown its pace, none). A worker started while this holds
  // the parent up saves the step nothing.
  double secondsLeft() const
  {
    if (m_phaseItems < k_itemsThatShowThePace) return 0;
    size_t items = phaseItems();
    size_t done = m_phaseDone + m_phaseItems;
    if (items <= done) return 0;
    return m_phaseSeconds * static_cast<double>(items - done) / static_cast<double>(m_phaseItems);
  }

private:
  enum Phase { ScopeIndices, Classes, Members, Done };

  // Visits the items of `dicts` in order, from where the last call of the
  // phase stopped, no more than `budget` of them; true once all are.
  template <class Iterator, class Dict, size_t N, class Visit>
  bool visitSome(Dict *(&dicts)[N], std::unique_ptr<Iterator> &it, size_t &budget, Visit visit)
  {
    for (; m_dict < N && budget > 0; m_dict++)
    {
      if (dicts[m_dict] == nullptr) continue;
      if (!it) it.reset(new Iterator(*dicts[m_dict]));
      for (auto *item = it->current(); budget > 0 && item; item = (++*it, it->current()), budget--) visit(item);
      if (it->current()) return false;
      it.reset();
    }
    return m_dict >= N;
  }

  void nextPhase(Phase p, size_t budget)
  {
    m_phase = p;
    m_dict = 0;
    m_budgetAtSwitch = budget;
    m_phaseSeconds = 0;
    m_phaseItems = 0;
    m_phaseDone = 0;
  }

  // The items of the phase under way, in all its dictionaries.
  size_t phaseItems() const
  {
    size_t n = 0;
    if (m_phase == ScopeIndices)
      n = Lumenta::symbolMap ? Lumenta::symbolMap->count() : 0;
    else if (m_phase == Classes)
      n = (Lumenta::classSDict ? Lumenta::classSDict->count() : 0) +
          (Lumenta::hiddenClasses ? Lumenta::hiddenClasses->count() : 0);
    else if (m_phase == Members)
      n = (Lumenta::memberNameSDict ? Lumenta::memberNameSDict->count() : 0) +
          (Lumenta::functionNameSDict ? Lumenta::functionNameSDict->count() : 0);
    return n;
  }

  static const size_t k_itemsThatShowThePace = 64;

  Phase m_phase = ScopeIndices;
  size_t m_dict = 0; // of the phase's dictionaries
  std::unique_ptr<QDictIterator<DefinitionIntf>> m_symbols;
  std::unique_ptr<ClassSDict::Iterator> m_classes;
  std::unique_ptr<MemberNameSDict::Iterator> m_names;
  std::unordered_set<ClassDef *> m_seen;
  // of the phase under way: the seconds and items of the calls spent in it
  // alone (a call that moved to the next phase is not timed), and the
  // items visited in calls that were not timed
  double m_phaseSeconds = 0;
  size_t m_phaseItems = 0;
  size_t m_phaseDone = 0;
  size_t m_budgetAtSwitch = 0;
};

bool g_answersStored = false;
// The store under way while a step's workers write its pages.
std::unique_ptr<AnswerStore> g_answerStore;
// The next steps' pages ask none of the answers.
bool g_stepAsksNoAnswers = false;

void storeMemberAnswers()
{
  if (g_answersStored) return;
  if (!g_answerStore) g_answerStore.reset(new AnswerStore);
  g_answerStore->storeSome(~size_t(0));
  g_answerStore.reset();
  g_answersStored = true;
}

// Starts storing the answers while the workers write the step's pages,
// where the pages ask none of them; false when they are to be stored now.
bool storeAnswersMeanwhile()
{
  if (g_answersStored || !g_stepAsksNoAnswers) return false;
  if (!g_answerStore) g_answerStore.reset(new AnswerStore);
  return true;
}

// Moves on the answers stored meanwhile; false once none is left.
bool storeSomeMemberAnswers()
{
  if (!g_answerStore) return false;
  g_storingMeanwhile = true;
  bool left = g_answerStore->storeSome(128);
  g_storingMeanwhile = false;
  if (left) return true;
  storeMemberAnswers();
  return false;
}

// A lookup's answer does not depend on what the lookup cache holds (an
// answer that could is not kept, nor one naming what a page made), so the
// cache's state is not part of what a page sees: a worker keeps its own,
// and only the page's hits and misses are logged, added to the parent's
// figures for the pages written for good.
// The words linking remembers are computed once in a process, and what
// they come to does not depend on who computes them (`-d lookup` checks
// it), so each worker computes what its pages need. Computing one says
// nothing a later computation would not: the faults of the model a lookup
// meets are reported once per run, located or not.

// The lookup cache's hits and misses of the pages written in workers.
int64_t g_workerHits = 0, g_workerMisses = 0;

// Workers whose logs are whole and that are still being taken down (their
// memory unmapped, which takes a while): reaped later, the step's pages
// meanwhile replayed. The run does not end before them.
std::vector<pid_t> g_exitingWorkers;

// The worker each task ran in: tasks that write the same file run in the
// same one, in task order, so that the file ends as one process leaves it.
std::vector<size_t> g_owner;

// The tasks of a step are handed out as they are asked for, so that a
// worker whose pages are light takes more of them: a run of units at a
// time (takeUnits), in the order of their first tasks. A unit is a task,
// or the tasks that write a file in common. Each worker writes its tasks
// in task order.
std::vector<std::vector<size_t>> g_units;
// Shared with the workers of the step: the next unit to hand out, then
// the worker each task was handed to (k_noOwner: to none).
std::atomic<size_t> *g_handOut = nullptr;
const size_t k_noOwner = ~size_t(0);

// The workers the step may have, for the size of the runs handed out.
size_t g_stepJobs = 1;

// The pages before it were written here first (writeFirstPagesHere), at
// the pace of this process, which says nothing of the workers' pace.
size_t g_firstTask = 0;

// Forks take far less than a worker's first pages: this many are started
// before the pace of the pages is known, the rest once it shows they pay.
const size_t k_workersBeforeThePace = 3;

// Where the step's weights are known, per unit of the hand-out order the
// weight of the units before it (a task weighing nothing still costs
// one), and their total last; empty where they are not.
std::vector<double> g_weightBefore;

// The heavy units, [g_heavyFrom, g_heavyEnd) of the hand-out order, each a
// run of its own, heaviest first: those whose known weight is over
// half a worker's share of the step. In their place among the others
// one of them could start last and hold the step's end long after the
// other workers are done. They come after the first runs of the workers
// started before the pace is known, whose pages show it.
size_t g_heavyFrom = 0, g_heavyEnd = 0;
// Their weight, which no run before them shares.
double g_heavyWeight = 0;
// Per task: whether it is of a heavy unit (its time says nothing of the
// pace of the others).
std::vector<bool> g_heavyTask;
const double k_heavyShareOfAWorker = 0.5;
// The step's weights, one a task, or null where they are not known.
const PageWeights *g_taskWeights = nullptr;

double unitWeight(const std::vector<size_t> &unit, const PageWeights &weights)
{
  double sum = 0;
  for (size_t t : unit) sum += 1 + weights[t];
  return sum;
}

// The units from `first` on whose weight stays within a share of the
// weight left to share: the heavy units each go to a worker of their own,
// so the runs before them share only the light ones'. At least one.
size_t unitsInAShare(size_t first)
{
  const std::vector<double> &before = g_weightBefore;
  double left = before.back() - before[first] - (first < g_heavyFrom ? g_heavyWeight : 0);
  double share = left / static_cast<double>(4 * g_stepJobs);
  // the first unit past the share
  auto past = std::upper_bound(before.begin() + static_cast<std::ptrdiff_t>(first) + 1, before.end(), before[first] + share);
  return std::max<size_t>(1, static_cast<size_t>(past - before.begin()) - 1 - first);
}

// The size of a run of units that starts at `first`: a share of those
// left, so that a worker writes neighbouring pages, which look up much
// the same names (their answers are remembered in the process), and the
// shares shrink towards single units as the step ends, keeping the
// workers evenly loaded. The share is of the weight left where it is
// known: a run of as many units as the others, of the heaviest pages of
// the step, would keep its worker at them while the others run out of
// pages, the last of them begun when the rest are done.
size_t runLength(size_t first)
{
  size_t units = g_units.size();
  size_t left = first < units ? units - first : 0;
  if (left == 0 || g_weightBefore.size() != units + 1) return std::max<size_t>(1, left / (4 * g_stepJobs));
  return unitsInAShare(first);
}

// Finds the heavy units and orders the units for the hand-out, the heavy
// ones after the first runs of the light ones, as runLength will hand
// those out: planned with the light units alone, whose weights before
// each are the same once the heavy ones are placed after them.
void handOutHeavyUnitsEarly(const PageWeights &weights, size_t taskCount)
{
  g_weightBefore.clear();
  g_heavyFrom = g_heavyEnd = 0;
  g_heavyWeight = 0;
  g_heavyTask.assign(taskCount, false);
  g_taskWeights = weights.size() == taskCount ? &weights : nullptr;
  if (!g_taskWeights) return;
  std::vector<double> weightOf(g_units.size());
  double total = 0;
  for (size_t u = 0; u < g_units.size(); u++) total += weightOf[u] = unitWeight(g_units[u], weights);
  double heavy = total / static_cast<double>(g_stepJobs) * k_heavyShareOfAWorker;
  std::vector<size_t> heavyUnits, lightUnits;
  for (size_t u = 0; u < g_units.size(); u++) (weightOf[u] > heavy ? heavyUnits : lightUnits).push_back(u);
  std::stable_sort(heavyUnits.begin(), heavyUnits.end(), [&](size_t a, size_t b) { return weightOf[a] > weightOf[b]; });
  g_weightBefore.reserve(g_units.size() + 1);
  g_weightBefore.push_back(0);
  for (size_t u : lightUnits) g_weightBefore.push_back(g_weightBefore.back() + weightOf[u]);
  if (heavyUnits.empty()) return;
  // the first runs, of the light units
  size_t from = 0;
  for (size_t k = 0; k < k_workersBeforeThePace && from < lightUnits.size(); k++) from += unitsInAShare(from);
  std::vector<size_t> order(lightUnits.begin(), lightUnits.begin() + static_cast<std::ptrdiff_t>(from));
  order.insert(order.end(), heavyUnits.begin(), heavyUnits.end());
  order.insert(order.end(), lightUnits.begin() + static_cast<std::ptrdiff_t>(from), lightUnits.end());
  std::vector<std::vector<size_t>> units;
  units.reserve(order.size());
  for (size_t u : order) units.push_back(std::move(g_units[u]));
  g_units.swap(units);
  g_weightBefore.resize(from + 1);
  for (size_t k = from; k < order.size(); k++) g_weightBefore.push_back(g_weightBefore.back() + weightOf[order[k]]);
  g_heavyFrom = from;
  g_heavyEnd = from + heavyUnits.size();
  for (size_t u = g_heavyFrom; u < g_heavyEnd; u++)
  {
    g_heavyWeight += weightOf[order[u]];
    for (size_t t : g_units[u]) g_heavyTask[t] = true;
  }
}

// Takes the next run of units, [first, end) (runLength), none of which
// goes past the heavy units, each of those a run of its own; `first` is
// past the units when none is left.
size_t takeUnits(size_t &end)
{
  size_t first = g_handOut[0].load();
  for (;;)
  {
    if (first >= g_units.size()) return first;
    size_t n = 1;
    if (first < g_heavyFrom)
      n = std::min(runLength(first), g_heavyFrom - first);
    else if (first >= g_heavyEnd)
      n = runLength(first);
    if (g_handOut[0].compare_exchange_weak(first, first + n))
    {
      end = first + n;
      return first;
    }
  }
}
void setOwner(size_t task, size_t worker) { g_handOut[1 + task].store(worker); }

// Shared with the workers of the step: per worker, the units of the run it
// took that it has not begun, [first, end), in one word (first in the high
// half). A worker that finds no unit left to hand out takes the later half
// of the longest run another one holds: the runs keep a worker on
// neighbouring pages, and one taken late with heavy pages in it would keep
// its worker at work long after the others are done.
std::atomic<uint64_t> *g_runs = nullptr;
size_t g_runCount = 0;

uint64_t packRun(uint64_t first, uint64_t end) { return first << 32 | end; }
size_t runFirst(uint64_t run) { return static_cast<size_t>(run >> 32); }
size_t runEnd(uint64_t run) { return static_cast<size_t>(run & 0xffffffffu); }
size_t unitsLeftIn(uint64_t run) { return runEnd(run) > runFirst(run) ? runEnd(run) - runFirst(run) : 0; }

// The unit this worker's run begins next, if any is left in it.
bool peekRun(size_t worker, size_t &unit)
{
  uint64_t run = g_runs[worker].load();
  unit = runFirst(run);
  return unitsLeftIn(run) > 0;
}

// Begins the next unit of this worker's run; false when none is left.
bool nextOfRun(size_t worker, size_t &unit)
{
  uint64_t run = g_runs[worker].load();
  while (unitsLeftIn(run) > 0)
  {
    if (g_runs[worker].compare_exchange_weak(run, packRun(runFirst(run) + 1, runEnd(run))))
    {
      unit = runFirst(run);
      return true;
    }
  }
  return false;
}

// Makes the later half of the longest run another worker holds this
// worker's run; false when no other worker holds a unit it has not begun.
bool takeOverHalfARun(size_t worker)
{
  for (;;)
  {
    size_t victim = worker, most = 0;
    uint64_t seen = 0;
    for (size_t k = 0; k < g_runCount; k++)
    {
      uint64_t run = g_runs[k].load();
      if (k == worker || unitsLeftIn(run) <= most) continue;
      victim = k;
      most = unitsLeftIn(run);
      seen = run;
    }
    if (victim == worker) return false;
    size_t middle = runFirst(seen) + most / 2;
    if (g_runs[victim].compare_exchange_strong(seen, packRun(runFirst(seen), middle)))
    {
      g_runs[worker].store(packRun(middle, runEnd(seen)));
      return true;
    }
  }
}

// Begins a unit for this worker: the next of its run, else of the next
// run handed out, else of the half of a run it takes over; false when no
// unit is left to begin.
bool takeUnit(size_t worker, size_t &unit)
{
  for (;;)
  {
    if (nextOfRun(worker, unit)) return true;
    size_t end = 0;
    size_t first = takeUnits(end);
    if (first < g_units.size())
    {
      g_runs[worker].store(packRun(first + 1, end));
      unit = first;
      return true;
    }
    if (!takeOverHalfARun(worker)) return false;
  }
}

// Set in a worker when the page did something that cannot be replayed
// elsewhere (a value naming an object the page made): the parent then
// writes that page and the ones after it itself.
// Its bits say why, for `-d workers` (the names in unreplayableReasons).
enum NotReplayable : unsigned { FigureNotReplayable = 1 };
unsigned g_notReplayable = 0;

// The records of the page being written.
std::string g_page;

void putNumber(std::string &s, uint64_t v);
void putPointer(std::string &s, const void *p);
void putBytes(std::string &s, const char *p, size_t n);
void putFlag(std::string &s, bool b);

//---------------------------------------------------------------------------
// Writing records (in a worker)

// Its tag-file text: one stream of its own, so one record at the end.
std::string g_tagText;

void putNumber(std::string &s, uint64_t v) { s.append(reinterpret_cast<const char *>(&v), sizeof(v)); }

void putFlag(std::string &s, bool b) { s += b ? '\1' : '\0'; }

void putBytes(std::string &s, const char *p, size_t n)
{
  putNumber(s, n);
  s.append(p, n);
}

// A text that may be null.
void putText(std::string &s, const char *p)
{
  if (p == nullptr)
    putNumber(s, k_nullText);
  else
    putBytes(s, p, strlen(p));
}

void putPointer(std::string &s, const void *p) { putNumber(s, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }

// A figure's PDF copy is made by the parent, which queues it where the page
// is replayed: the failures are reported in the order of one process.
void captureEpsToPdf(const QCString &dir, const QCString &base)
{
  g_page += EpsToPdfRecord;
  putText(g_page, dir.data());
  putText(g_page, base.data());
}

void captureMessage(bool toWarnFile, const std::string &onceKey, const char *text, size_t len)
{
  g_page += MessageRecord;
  putFlag(g_page, toWarnFile);
  putBytes(g_page, onceKey.data(), onceKey.size());
  putBytes(g_page, text, len);
}

// A member's tag-file element and search words for one compound type: a
// block of the page's records of its own, with the tag text written so far
// before it. The parent keeps the first block of each member and type, in
// page order, as one process writes the first only; so the mark guards
// nothing that makes a page differ between processes.
size_t g_tagBlock = std::string::npos; // where the open block's length goes

void flushTagText()
{
  if (g_tagText.empty()) return;
  g_page += TagTextRecord;
  putBytes(g_page, g_tagText.data(), g_tagText.size());
  g_tagText.clear();
}

void endTagBlock()
{
  if (g_tagBlock == std::string::npos) return;
  flushTagText();
  uint64_t length = g_page.size() - g_tagBlock - sizeof(uint64_t);
  memcpy(&g_page[g_tagBlock], &length, sizeof(length));
  g_tagBlock = std::string::npos;
}

void captureTagData(MemberDef *md, uint typeMask, MemberDef::TagDataEvent event)
{
  if (event == MemberDef::TagDataEnds)
  {
    endTagBlock();
    return;
  }
  if (event == MemberDef::TagDataMarked)
  {
    g_page += TagMarkRecord;
    putPointer(g_page, md);
    putNumber(g_page, typeMask);
    return;
  }
  endTagBlock();
  flushTagText();
  g_page += TagDataRecord;
  putPointer(g_page, md);
  putNumber(g_page, typeMask);
  g_tagBlock = g_page.size();
  putNumber(g_page, 0);
}

void captureCrossReference(MemberDef *src, MemberDef *dst)
{
  g_page += CrossReferenceRecord;
  putPointer(g_page, src);
  putPointer(g_page, dst);
}

// The tag file's device in a worker.
class TagTextDevice : public QIODevice
{
public:
  bool open(int) override { return true; }
  void close() override {}
  void flush() override {}
  uint size() const override { return 0; }
  int readBlock(char *, uint) override { return -1; }
  int writeBlock(const char *data, uint len) override
  {
    g_tagText.append(data, len);
    return static_cast<int>(len);
  }
  int getch() override { return -1; }
  int putch(int ch) override
  {
    g_tagText += static_cast<char>(ch);
    return ch;
  }
  int ungetch(int) override { return -1; }
};

// The only help-index sink of a worker.
class IndexRecorder : public IndexIntf
{
public:
  void initialize() override {}
  void finalize() override {}
  void incContentsDepth() override { g_page += IncDepthRecord; }
  void decContentsDepth() override { g_page += DecDepthRecord; }
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file, const char *anchor,
                       bool separateIndex, bool addToNavIndex, Definition *def) override
  {
    g_page += ContentsRecord;
    putFlag(g_page, isDir);
    putText(g_page, name);
    putText(g_page, ref);
    putText(g_page, file);
    putText(g_page, anchor);
    putFlag(g_page, separateIndex);
    putFlag(g_page, addToNavIndex);
    putPointer(g_page, def);
  }
  void addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor, const char *title) override
  {
    g_page += IndexItemRecord;
    putPointer(g_page, context);
    putPointer(g_page, md);
    putText(g_page, sectionAnchor);
    putText(g_page, title);
  }
  void addIndexFile(const char *name) override { fileRecord(IndexFileRecord, name); }
  void addImageFile(const char *name) override { fileRecord(ImageFileRecord, name); }
  void addStyleSheetFile(const char *name) override { fileRecord(StyleSheetRecord, name); }

private:
  void fileRecord(Record r, const char *name)
  {
    g_page += r;
    putText(g_page, name);
  }
};

// The search word collector of a worker.
class SearchRecorder : public SearchIndexIntf
{
public:
  explicit SearchRecorder(Kind k) : SearchIndexIntf(k) {}
  void setCurrentDoc(Definition *ctx, const char *anchor, bool isSourceFile) override
  {
    g_page += SearchDocRecord;
    putPointer(g_page, ctx);
    putText(g_page, anchor);
    putFlag(g_page, isSourceFile);
  }
  void addWord(const char *word, bool hiPriority) override
  {
    g_page += SearchWordRecord;
    putText(g_page, word);
    putFlag(g_page, hiPriority);
  }
  void write(const char *) override {}
};

// Points every collector of shared state at the log.
void captureSharedState()
{
  setMessageCaptureHook(captureMessage);
  MemberDef::setTagDataHook(captureTagData);
  setDocCrossReferenceHook(captureCrossReference);
  setEpsToPdfHook(captureEpsToPdf);
  if (Lumenta::tagFile.device()) Lumenta::tagFile.setDevice(new TagTextDevice);
  if (Lumenta::indexList)
  {
    bool enabled = Lumenta::indexList->isEnabled();
    Lumenta::indexList = new IndexList;
    Lumenta::indexList->addIndex(new IndexRecorder);
    if (!enabled) Lumenta::indexList->disable();
  }
  if (Lumenta::searchIndex) Lumenta::searchIndex = new SearchRecorder(Lumenta::searchIndex->kind());
}

bool writeAll(FILE *log, const std::string &s) { return fwrite(s.data(), 1, s.size(), log) == s.size(); }

// The body of a worker process; never returns. The exit handlers are the
// parent's (they would print and remove the run's stores), so it leaves
// through _exit.
// The page a worker is writing, and its log, for a page that ends the run.
uint64_t g_workerPage = 0;
FILE *g_workerLog = nullptr;

// The pages written whose files still wait for their names (see
// ReplaceFile::setLinksMayWait), in the order written: what naming a file
// reports goes to the records of the page that wrote it, and a page is
// logged once all its files are named, so that a failure is replayed, or
// met again, with that page.
struct HeldPage
{
  uint64_t page;
  std::string records;
};
std::deque<HeldPage> g_heldPages;
std::string g_spareRecords; // the room of a page logged, for the next
// Whether the page g_workerPage is being written (its records in g_page).
bool g_pageUnderWay = false;
// Whether a failure was counted before the page under way began, or
// belongs to another page: the page's own is marked at its end.
bool g_failedBeforePage = false;
// Where the records of the page being named went, while they stand in g_page.
std::string *g_namedRecords = nullptr;

std::string *heldRecordsOf(uint64_t page)
{
  for (HeldPage &h : g_heldPages)
    if (h.page == page) return &h.records;
  return nullptr;
}

void linkReport(uint64_t page, bool enter, bool named)
{
  if (g_pageUnderWay && page == g_workerPage)
  {
    if (!enter && !named) g_page += WriteFailedRecord;
    return;
  }
  if (enter)
  {
    g_namedRecords = heldRecordsOf(page);
    if (g_namedRecords) g_page.swap(*g_namedRecords);
    return;
  }
  if (!g_namedRecords) return;
  if (!named)
  {
    g_page += WriteFailedRecord;
    g_failedBeforePage = true;
  }
  g_page.swap(*g_namedRecords);
  g_namedRecords = nullptr;
}

bool logPage(FILE *log, uint64_t page, const std::string &records)
{
  std::string head;
  putNumber(head, page);
  putNumber(head, records.size());
  return writeAll(log, head) && writeAll(log, records);
}

// Logs the held pages, in order, up to the first with a file still waiting.
bool logNamedPages(FILE *log)
{
  bool logged = true;
  bool waiting = ReplaceFile::linksWaiting();
  while (!g_heldPages.empty() && !(waiting && ReplaceFile::linksWaitingFor(g_heldPages.front().page)))
  {
    logged = logPage(log, g_heldPages.front().page, g_heldPages.front().records) && logged;
    g_spareRecords.swap(g_heldPages.front().records);
    g_heldPages.pop_front();
  }
  return logged;
}

// Names the files still waiting and logs the held pages; before a worker
// says its pages are written.
bool logHeldPages(FILE *log)
{
  ReplaceFile::linkWaitingFiles();
  return logNamedPages(log);
}

// A page that ends the run (a writer that calls exit, or one that cannot
// write an output file): its records so far and the status go to the
// log, and the parent ends the run there, as one process would.
void pageEndsRun(int status, void *)
{
  if (g_workerLog == nullptr) return;
  writeQueuedImages();
  endTagBlock();
  // The pages before this one are written whole, as in one process.
  bool heldLogged = logHeldPages(g_workerLog);
  std::string end;
  putNumber(end, k_endedRun);
  putNumber(end, static_cast<uint64_t>(status));
  bool logged = heldLogged && logPage(g_workerLog, g_workerPage, g_page) && writeAll(g_workerLog, end) &&
                fflush(g_workerLog) == 0;
  _exit(logged ? 0 : k_workerLogFailedStatus);
}

// An output file of the page could not be written: the worker's
// temporaries go, and the parent ends the run after the page's messages.
void pageOutputFailed()
{
  // The pages before this one get their names first, as in one process;
  // once the run is stopping no file is given a temporary name.
  ReplaceFile::linkWaitingFiles();
  ReplaceFile::removeTemporariesNow();
  pageEndsRun(k_outputFailedStatus, nullptr);
  _exit(1);
}

// A worker's allocations would fill the holes of the parent's heap pages,
// each first write to such a page copying it; a heap of its own takes
// fresh pages instead, filled by the kernel without a copy.
void freshHeap()
{
#ifdef PR_SET_THP_DISABLE
  // A worker's fresh pages are touched a few kilobytes at a time; in huge
  // pages (where the system gives them unasked) each first touch would
  // zero 2 MB.
  prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
#endif
#ifdef PAGEWORKERS_MIMALLOC
  if (mi_heap_new && mi_heap_set_default)
  {
    if (mi_heap_t *heap = mi_heap_new()) mi_heap_set_default(heap);
  }
#endif
}

// What a worker sets up before its first page. A worker of the pool gets
// the references the model gains in the order the parent records them, its
// own pages' among them, so it only logs those of its pages.
void startWorker(FILE *log, bool pooled)
{
  freshHeap();
  setModelMemoryShared(true);
  g_exitingWorkers.clear(); // the parent's
  // The workers of a step keep the processors busy: an encoder thread per
  // image would only take its processor from another worker, at the cost
  // of starting the thread and of the raster crossing to its core.
  encodeQueuedImagesOnThreads(false);
  leaveInheritedWords();
  // The answers the parent kept are read where they are; this worker's
  // own go to memory of its own.
  if (Lumenta::lookupCache) Lumenta::lookupCache->keepNewEntriesApart(1024);
  g_workerLog = log;
  ReplaceFile::setLinksMayWait(true);
  ReplaceFile::setLinkReportHook(linkReport);
  on_exit(pageEndsRun, nullptr);
  setOutputFailureAction(pageOutputFailed);
  captureSharedState();
  if (pooled) setDocCrossReferenceHook(captureCrossReference, false);
}

// Writes the pages this worker takes of the step's, each logged, then the
// end of the log; false when the log could not be written.
bool writeWorkerPages(const PageTasks &tasks, size_t worker, FILE *log)
{
  bool logged = true;
  // the later tasks of the units this worker began, smallest first
  std::priority_queue<size_t, std::vector<size_t>, std::greater<size_t>> later;
  // The next run is taken only once this one and the later tasks are
  // written, so that no run waits behind a heavy page.
  while (logged)
  {
    size_t i, unit = 0;
    bool runLeft = peekRun(worker, unit);
    if (!later.empty() && (!runLeft || later.top() < g_units[unit][0]))
    {
      i = later.top();
      later.pop();
    }
    else if (takeUnit(worker, unit))
    {
      const std::vector<size_t> &tasksOfUnit = g_units[unit];
      i = tasksOfUnit[0];
      for (size_t t = 1; t < tasksOfUnit.size(); t++) later.push(tasksOfUnit[t]);
      for (size_t t : tasksOfUnit) setOwner(t, worker);
    }
    else if (!later.empty())
    {
      // the rest of the run was taken over meanwhile
      i = later.top();
      later.pop();
    }
    else
      break;
    g_page.clear();
    g_tagText.clear();
    g_tagBlock = std::string::npos;
    g_notReplayable = 0;
    g_failedBeforePage = ReplaceFile::anyFailed();
    size_t missingBefore = missingOutputNotes().size();
    g_workerPage = i;
    g_pageUnderWay = true;
    ReplaceFile::setLinkTag(i);
    unsigned long figures = figuresDrawn();
    QCache<LookupInfo> *cache = Lumenta::lookupCache;
    int64_t hits = cache ? cache->hits() : 0, misses = cache ? cache->misses() : 0;
    keepNewLookupKeysMissed(true);
    // The page's images are written, and their failures logged, with it.
    runTask(tasks, i, true);
    // A figure's name comes from this process's naming table, which other
    // processes do not share (documentation the comment scanner did not
    // see, such as an included text): the parent writes this page again.
    if (figuresDrawn() != figures) g_notReplayable |= FigureNotReplayable;
    if (cache)
    {
      g_page += CacheCountsRecord;
      putNumber(g_page, static_cast<uint64_t>(cache->hits() - hits));
      putNumber(g_page, static_cast<uint64_t>(cache->misses() - misses));
      const std::vector<uint64_t> keys = takeNewLookupKeysMissed();
      putNumber(g_page, keys.size());
      for (uint64_t k : keys) putNumber(g_page, k);
    }
    if (g_notReplayable)
    {
      g_page += NotReplayableRecord;
      g_page += static_cast<char>(g_notReplayable);
    }
    if (ReplaceFile::anyFailed() && !g_failedBeforePage) g_page += WriteFailedRecord;
    endTagBlock();
    flushTagText();
    // The parts a tool did not make, counted where the whole run is (after
    // the tag block, which a later page's block may replace).
    const std::vector<MissingOutputNote> &missing = missingOutputNotes();
    for (size_t n = missingBefore; n < missing.size(); n++)
    {
      g_page += MissingOutputRecord;
      g_page += static_cast<char>(missing[n].kind);
      putBytes(g_page, missing[n].part.data(), missing[n].part.size());
    }
    g_pageUnderWay = false;
    g_heldPages.push_back(HeldPage{i, std::string()});
    g_heldPages.back().records.swap(g_page);
    g_page.swap(g_spareRecords);
    logged = logNamedPages(log);
  }
  logged = logHeldPages(log) && logged;
  std::string end;
  putNumber(end, k_endOfLog);
  return logged && writeAll(log, end) && fflush(log) == 0;
}

// `doneFd` (-1 for none) takes a byte once the log is whole: the parent
// reads it then, while this process is still being taken down.
void runWorker(const PageTasks &tasks, size_t worker, FILE *log, int doneFd)
{
  startWorker(log, false);
  bool logged = writeWorkerPages(tasks, worker, log);
  g_workerLog = nullptr;
  if (logged && doneFd >= 0)
  {
    const char done = 1;
    while (write(doneFd, &done, 1) < 0 && errno == EINTR)
      ;
  }
  _exit(logged ? 0 : k_workerLogFailedStatus);
}

//---------------------------------------------------------------------------
// Reading records (in the parent)

class LogReader
{
public:
  LogReader(const char *p, size_t n) : m_p(p), m_end(p + n) {}
  bool ok() const { return m_ok; }
  bool atEnd() const { return m_p == m_end; }
  size_t left() const { return static_cast<size_t>(m_end - m_p); }
  uint64_t number()
  {
    uint64_t v = 0;
    if (!take(sizeof(v))) return 0;
    memcpy(&v, m_p - sizeof(v), sizeof(v));
    return v;
  }
  bool flag() { return take(1) && m_p[-1] != '\0'; }
  // Passes over a text that may be null.
  void skipBytes()
  {
    uint64_t n = number();
    if (n != k_nullText) take(n);
  }
  uint64_t peekNumber() const
  {
    uint64_t v = 0;
    if (m_ok && static_cast<size_t>(m_end - m_p) >= sizeof(v)) memcpy(&v, m_p, sizeof(v));
    return v;
  }
  char record() { return take(1) ? m_p[-1] : '\0'; }
  // Bytes into `s`; false for a null text.
  bool bytes(std::string &s)
  {
    uint64_t n = number();
    s.clear();
    if (n == k_nullText || !take(n)) return false;
    s.assign(m_p - n, n);
    return true;
  }
  template <class T>
  T *pointer()
  {
    return reinterpret_cast<T *>(static_cast<uintptr_t>(number()));
  }
  const char *rest() const { return m_p; }
  LogReader sub(uint64_t n)
  {
    if (!take(n)) return LogReader(m_end, 0);
    return LogReader(m_p - n, n);
  }

private:
  bool take(uint64_t n)
  {
    if (!m_ok || static_cast<uint64_t>(m_end - m_p) < n)
    {
      m_ok = false;
      return false;
    }
    m_p += n;
    return true;
  }
  const char *m_p;
  const char *m_end;
  bool m_ok = true;
};

// A text that may be null, kept while a record is replayed.
struct Text
{
  std::string s;
  bool present = false;
  void read(LogReader &r) { present = r.bytes(s); }
  const char *c() const { return present ? s.c_str() : nullptr; }
};

// Passes over one record, its kind read; false for an unknown kind.
bool skipRecord(LogReader &r, char kind)
{
  switch (kind)
  {
    case MessageRecord:
      r.flag();
      r.skipBytes();
      r.skipBytes();
      return true;
    case TagTextRecord:
    case IndexFileRecord:
    case ImageFileRecord:
    case StyleSheetRecord: r.skipBytes(); return true;
    case EpsToPdfRecord:
      r.skipBytes();
      r.skipBytes();
      return true;
    case IncDepthRecord:
    case DecDepthRecord: return true;
    case ContentsRecord:
      r.flag();
      for (int i = 0; i < 4; i++) r.skipBytes();
      r.flag();
      r.flag();
      r.number();
      return true;
    case IndexItemRecord:
      r.number();
      r.number();
      r.skipBytes();
      r.skipBytes();
      return true;
    case SearchDocRecord:
      r.number();
      r.skipBytes();
      r.flag();
      return true;
    case SearchWordRecord:
      r.skipBytes();
      r.flag();
      return true;
    case CrossReferenceRecord:
    case TagMarkRecord:
      r.number();
      r.number();
      return true;
    case TagDataRecord:
      r.number();
      r.number();
      r.sub(r.number());
      return true;
    default: return false;
  }
}

// What the log says of one page.
struct PageLog
{
  // the page's records, in its worker's log (kept until the step is replayed)
  const char *records = nullptr;
  size_t size = 0;
  bool replayable = true;
  unsigned whyNot = 0; // the bits of g_notReplayable
  bool endedRun = false;
  int status = 0; // of the run it ended
};

// Reads the records of page `page`: with `replay`, does what they record;
// whether the page can be replayed goes to `log` either way. False when
// the records are cut short.
bool readPage(LogReader r, uint64_t page, bool replay, PageLog &log)
{
  Text a, b, c, d;
  while (r.ok() && !r.atEnd())
  {
    char kind = r.record();
    if (kind == NotReplayableRecord)
    {
      log.replayable = false;
      log.whyNot = static_cast<unsigned char>(r.record());
      continue;
    }
    if (kind == WriteFailedRecord)
    {
      if (replay) ReplaceFile::markFailed();
      continue;
    }
    if (kind == MissingOutputRecord)
    {
      char missing = r.record();
      std::string part;
      r.bytes(part);
      if (replay && r.ok()) noteMissingOutput(static_cast<MissingOutputKind>(missing), part.c_str());
      continue;
    }
    if (kind == CacheCountsRecord)
    {
      int64_t hits = static_cast<int64_t>(r.number()), misses = static_cast<int64_t>(r.number());
      std::vector<uint64_t> keys(static_cast<size_t>(std::min<uint64_t>(r.number(), r.left() / sizeof(uint64_t))));
      for (uint64_t &k : keys) k = r.number();
      if (replay && r.ok())
      {
        g_workerHits += hits;
        g_workerMisses += misses;
        addLookupKeysMissed(keys);
      }
      continue;
    }
    if (!replay)
    {
      if (!skipRecord(r, kind)) return false;
      continue;
    }
    switch (kind)
    {
      case MessageRecord:
      {
        bool toWarnFile = r.flag();
        a.read(r);
        b.read(r);
        if (r.ok()) printCapturedMessage(toWarnFile, a.s, b.s.data(), b.s.size());
        break;
      }
      case TagTextRecord:
        a.read(r);
        if (r.ok()) Lumenta::tagFile << a.s.c_str();
        break;
      case IncDepthRecord: Lumenta::indexList->incContentsDepth(); break;
      case DecDepthRecord: Lumenta::indexList->decContentsDepth(); break;
      case ContentsRecord:
      {
        bool isDir = r.flag();
        a.read(r);
        b.read(r);
        c.read(r);
        d.read(r);
        bool separateIndex = r.flag();
        bool addToNavIndex = r.flag();
        Definition *def = r.pointer<Definition>();
        if (r.ok())
          Lumenta::indexList->addContentsItem(isDir, a.c(), b.c(), c.c(), d.c(), separateIndex, addToNavIndex, def);
        break;
      }
      case IndexItemRecord:
      {
        Definition *context = r.pointer<Definition>();
        MemberDef *md = r.pointer<MemberDef>();
        a.read(r);
        b.read(r);
        if (r.ok()) Lumenta::indexList->addIndexItem(context, md, a.c(), b.c());
        break;
      }
      case IndexFileRecord:
      case ImageFileRecord:
      case StyleSheetRecord:
        a.read(r);
        if (!r.ok()) break;
        if (kind == IndexFileRecord) Lumenta::indexList->addIndexFile(a.c());
        if (kind == ImageFileRecord) Lumenta::indexList->addImageFile(a.c());
        if (kind == StyleSheetRecord) Lumenta::indexList->addStyleSheetFile(a.c());
        break;
      case EpsToPdfRecord:
        a.read(r);
        b.read(r);
        if (r.ok()) queueEpsToPdfIn(QCString(a.s.c_str()), QCString(b.s.c_str()));
        break;
      case SearchDocRecord:
      {
        Definition *ctx = r.pointer<Definition>();
        a.read(r);
        bool isSourceFile = r.flag();
        if (r.ok()) Lumenta::searchIndex->setCurrentDoc(ctx, a.c(), isSourceFile);
        break;
      }
      case SearchWordRecord:
      {
        a.read(r);
        bool hiPriority = r.flag();
        if (r.ok()) Lumenta::searchIndex->addWord(a.c(), hiPriority);
        break;
      }
      case CrossReferenceRecord:
      {
        MemberDef *src = r.pointer<MemberDef>();
        MemberDef *dst = r.pointer<MemberDef>();
        if (r.ok()) addDocCrossReference(src, dst);
        break;
      }
      case TagDataRecord:
      {
        // A later page's block of a member and type written before is not.
        MemberDef *md = r.pointer<MemberDef>();
        uint mask = static_cast<uint>(r.number());
        LogReader block = r.sub(r.number());
        if (!r.ok()) break;
        if (md->isTagDataWritten(mask)) break;
        md->setTagDataWritten(mask);
        PageLog inner;
        if (!readPage(block, page, true, inner)) return false;
        break;
      }
      case TagMarkRecord:
      {
        MemberDef *md = r.pointer<MemberDef>();
        uint mask = static_cast<uint>(r.number());
        if (r.ok()) md->setTagDataWritten(mask);
        break;
      }
      default: return false;
    }
  }
  return r.ok();
}

//---------------------------------------------------------------------------
// The pool: workers forked once for the pages of several steps

using PageUnits = std::vector<std::vector<size_t>>;
PageUnits unitsOfTasks(size_t taskCount, const PageFiles &files);

// A step of the pool, with the memory its workers share with the parent
// (mapped before the first fork, so that every worker of the pool sees it).
struct PoolStep
{
  const PageStep *step = nullptr;
  double *seconds = nullptr; // one a task
  std::atomic<uint64_t> *runs = nullptr; // one a worker the pool may have
  std::atomic<size_t> *handOut = nullptr; // the next unit, then the owners
  // per worker handed the step: the seconds from the parent's command to
  // the worker's first unit (below zero until it says)
  double *handOutSeconds = nullptr;
  // The step's units, made once in the parent before the pool's first
  // fork: grouping a step's tasks by their files hashes every file name,
  // which each worker would do again for every step it is handed.
  PageUnits units;
  bool unitsMade = false;
};

struct PoolWorker
{
  pid_t pid = -1;
  int command = -1; // where the worker is handed its steps
  int done = -1; // where it says where its log of a step ends
  FILE *log = nullptr; // all its steps' logs, one after the other
  uint64_t logRead = 0; // where its next step's log begins
  size_t synced = 0; // the journal entries it has
};

// What the model gains after the pool's first fork, in the order it gains
// it, for the workers forked before.
enum JournalKind : uint64_t { JournalReference = 1, JournalAfterStep = 2 };
struct JournalEntry
{
  uint64_t kind;
  uint64_t a, b;
};

struct Pool
{
  bool open = false;
  std::vector<PoolStep> steps;
  void *shared = nullptr;
  size_t sharedBytes = 0;
  size_t jobs = 0;
  std::vector<PoolWorker> workers;
  std::vector<JournalEntry> journal;
  double forkSeconds = 0; // the last fork's
  // What handing a step to a worker forked before costs it (the command,
  // the model's gains it replays, the units it makes of the step), as the
  // last step measured it; below zero until one did.
  double handOutSeconds = -1;
};
Pool g_pool;

// The step of the pool writePageStep is writing (k_noOwner: none).
size_t g_poolStep = k_noOwner;
// The first of the held pages of the step writePageStep is writing
// (PageStep::heldFrom).
size_t g_heldFrom = k_noOwner;
// The held pages pay for workers as the step's own do (PageStep::heldPagesPay).
bool g_heldPagesPay = false;

size_t poolIndexOf(const PageStep *step)
{
  if (!g_pool.open) return k_noOwner;
  for (size_t s = 0; s < g_pool.steps.size(); s++)
    if (g_pool.steps[s].step == step) return s;
  return k_noOwner;
}

// In the parent: every reference the model gains goes to the journal too,
// once a worker is forked (those forked later have the references made).
void journalReference(MemberDef *src, MemberDef *dst)
{
  if (g_pool.workers.empty() || !docCrossReferenceKept(src, dst)) return;
  g_pool.journal.push_back({JournalReference, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(src)),
                            static_cast<uint64_t>(reinterpret_cast<uintptr_t>(dst))});
}

// The shared figures of the step point at the pool's memory for step `s`.
void usePoolStep(size_t s, size_t jobs)
{
  const PoolStep &p = g_pool.steps[s];
  g_taskSeconds = p.seconds;
  g_runs = p.runs;
  g_runCount = jobs;
  g_handOut = p.handOut;
  g_stepJobs = jobs;
}

bool readAll(int fd, void *p, size_t n)
{
  char *c = static_cast<char *>(p);
  while (n > 0)
  {
    ssize_t r = read(fd, c, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    c += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

// In a worker of the pool: what the model gained since its last step, as
// the parent's gained it.
void catchUp(const std::vector<JournalEntry> &journal)
{
  setDocCrossReferenceHook(nullptr);
  for (const JournalEntry &e : journal)
  {
    if (e.kind == JournalReference)
      addDocCrossReference(reinterpret_cast<MemberDef *>(static_cast<uintptr_t>(e.a)),
                           reinterpret_cast<MemberDef *>(static_cast<uintptr_t>(e.b)));
    else if (e.kind == JournalAfterStep && e.a < g_pool.steps.size() && g_pool.steps[e.a].step->after)
      g_pool.steps[e.a].step->after();
  }
  setDocCrossReferenceHook(captureCrossReference, false);
}

// The units of pool step `s`, made on first use: in the parent before the
// pool's first fork.
PageUnits &poolStepUnits(size_t s)
{
  PoolStep &p = g_pool.steps[s];
  if (!p.unitsMade)
  {
    p.units = unitsOfTasks(p.step->tasks.size(), p.step->files);
    p.unitsMade = true;
  }
  return p.units;
}

// In a worker of the pool: the step's units as the parent made them, the
// first `first` pages written there.
void takePoolStep(size_t s, size_t first, size_t jobs)
{
  const PageStep &step = *g_pool.steps[s].step;
  usePoolStep(s, jobs);
  // a worker is handed each step once: its copy of the units is its own
  g_units = std::move(poolStepUnits(s));
  g_pool.steps[s].unitsMade = false;
  g_units.erase(g_units.begin(), g_units.begin() + static_cast<std::ptrdiff_t>(std::min(first, g_units.size())));
  g_firstTask = first;
  handOutHeavyUnitsEarly(step.weights, step.tasks.size());
}

// The body of a worker of the pool: the steps it is handed, until the pool
// is closed. Each step's log is followed by where it ends, on `done`.
void runPoolWorker(size_t worker, FILE *log, int command, int done)
{
  startWorker(log, true);
  for (;;)
  {
    uint64_t head[5];
    double ready = g_pageClock();
    if (!readAll(command, head, sizeof(head))) _exit(0);
    std::vector<JournalEntry> journal(static_cast<size_t>(head[3]));
    if (!journal.empty() && !readAll(command, journal.data(), journal.size() * sizeof(JournalEntry))) _exit(0);
    catchUp(journal);
    size_t s = static_cast<size_t>(head[0]);
    if (s >= g_pool.steps.size()) _exit(k_workerLogFailedStatus);
    takePoolStep(s, static_cast<size_t>(head[1]), static_cast<size_t>(head[2]));
    // from the command, or from when this worker was ready for it where it
    // was sent before (a fresh worker's first): what is measured is the
    // hand-out, not the start of the process
    double sent;
    memcpy(&sent, &head[4], sizeof(sent));
    if (worker < g_pool.jobs)
      g_pool.steps[s].handOutSeconds[worker] = std::max(0.0, g_pageClock() - std::max(sent, ready));
    if (!writeWorkerPages(g_pool.steps[s].step->tasks, worker, log)) _exit(k_workerLogFailedStatus);
    off_t end = ftello(log);
    uint64_t at = end < 0 ? 0 : static_cast<uint64_t>(end);
    ssize_t n;
    do
      n = write(done, &at, sizeof(at));
    while (n < 0 && errno == EINTR);
    if (end < 0 || n != static_cast<ssize_t>(sizeof(at))) _exit(k_workerLogFailedStatus);
    // After the pool's last step no command comes: ending now, the worker
    // is taken down on its own processor while the parent replays the
    // pages, not woken for it when the parent closes the pool.
    if (s + 1 == g_pool.steps.size()) _exit(0);
  }
}

// Forks the next worker of the pool; false when it could not be started.
bool forkPoolWorker()
{
  PoolWorker w;
  w.log = portable_scratchFile();
  int command[2] = {-1, -1}, done[2] = {-1, -1};
  bool ready = w.log && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, command) == 0;
  ready = ready && pipe2(done, O_CLOEXEC) == 0;
  // The workers of the pool are forked once: what the parent would work
  // out for the workers of later steps is worked out now.
  if (ready && g_pool.workers.empty())
  {
    auto start = std::chrono::steady_clock::now();
    while (storeSomeClassNames())
      ;
    auto stored = std::chrono::steady_clock::now();
    for (size_t s = 0; s < g_pool.steps.size(); s++) poolStepUnits(s);
    Debug::print(Debug::Workers, 0, "  class names stored before the pool (%.3f s), the steps' units made (%.3f s)\n",
                 std::chrono::duration<double>(stored - start).count(),
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - stored).count());
  }
  double before = g_forkClock();
  if (ready) w.pid = forkWorker();
  if (w.pid == 0)
  {
    close(command[0]);
    close(done[0]);
    // the other workers' ends are the parent's
    for (const PoolWorker &o : g_pool.workers)
    {
      close(o.command);
      close(o.done);
      close(fileno(o.log));
    }
    runPoolWorker(g_pool.workers.size(), w.log, command[1], done[1]);
  }
  g_pool.forkSeconds = g_forkClock() - before;
  for (int fd : {command[1], done[1]})
    if (fd >= 0) close(fd);
  if (w.pid <= 0)
  {
    for (int fd : {command[0], done[0]})
      if (fd >= 0) close(fd);
    if (w.log) fclose(w.log);
    return false;
  }
  w.command = command[0];
  w.done = done[0];
  // it has what the model has gained so far
  w.synced = g_pool.journal.size();
  g_pool.workers.push_back(w);
  return true;
}

// Hands worker `k` of the pool the step being written (forked first where
// the pool has fewer); false when it could not be started.
bool startPoolWorker(size_t k)
{
  while (g_pool.workers.size() <= k)
    if (!forkPoolWorker()) return false;
  PoolWorker &w = g_pool.workers[k];
  std::string c;
  putNumber(c, g_poolStep);
  putNumber(c, g_firstTask);
  putNumber(c, g_stepJobs);
  putNumber(c, g_pool.journal.size() - w.synced);
  double sent = g_pageClock();
  uint64_t sentBits;
  memcpy(&sentBits, &sent, sizeof(sentBits));
  putNumber(c, sentBits);
  c.append(reinterpret_cast<const char *>(g_pool.journal.data() + w.synced),
           (g_pool.journal.size() - w.synced) * sizeof(JournalEntry));
  w.synced = g_pool.journal.size();
  // A worker that is gone is found so where it is waited for.
  portable_sendAll(w.command, c.data(), c.size());
  return true;
}

// The log of a pool worker from where its step began to `end` (or to the
// end of the file: the worker ended the run); false when it cannot be read.
bool readPoolLog(PoolWorker &w, const uint64_t *end, std::string &text)
{
  int fd = fileno(w.log);
  uint64_t to = 0;
  if (end)
    to = *end;
  else
  {
    struct stat st;
    if (fstat(fd, &st) != 0) return false;
    to = static_cast<uint64_t>(st.st_size);
  }
  if (to < w.logRead) return false;
  text.resize(static_cast<size_t>(to - w.logRead));
  size_t got = 0;
  while (got < text.size())
  {
    ssize_t r = pread(fd, &text[got], text.size() - got, static_cast<off_t>(w.logRead + got));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    got += static_cast<size_t>(r);
  }
  w.logRead = to;
  return true;
}

// Lets the pool's workers end: with `block`, waits for them (the run is
// ending), else leaves them to be reaped later.
void endPool(bool block);

void endPoolAtExit() { endPool(true); }

struct Worker
{
  pid_t pid = -1;
  FILE *log = nullptr;
  int done = -1; // where the worker says its log is whole (-1: no such pipe)
  std::string text; // the whole log, once the worker has ended
  std::string failure; // why the worker failed, empty when it did not
  size_t pooled = k_noOwner; // its index in the pool, if of the pool
};

bool readWholeLog(Worker &w)
{
  if (fflush(w.log) != 0 || fseek(w.log, 0, SEEK_END) != 0) return false;
  long size = ftell(w.log);
  if (size < 0 || fseek(w.log, 0, SEEK_SET) != 0) return false;
  w.text.resize(static_cast<size_t>(size));
  if (size > 0 && fread(&w.text[0], 1, w.text.size(), w.log) != w.text.size()) return false;
  return true;
}

// What the parent moves on while it waits for its workers: the idle work
// it was given, and the class names for the workers of later steps.
struct WaitingWork
{
  bool given = g_idleWork != nullptr;
  // whether the given work's last call found it only waiting for its programs
  bool givenWaits = false;
  // whether some of it is to be done at once (the given work is moved on
  // every few milliseconds)
  bool busy() const { return g_answerStore || !g_classNamesLeft.empty(); }
  bool any() const { return given || busy(); }
  // whether all that is left only waits for programs to end
  bool onlyWaits() const { return givenWaits && !busy(); }
  // false once none has anything left to do
  bool move()
  {
    if (given)
    {
      IdleWork left = g_idleWork();
      given = left != IdleWork::Done;
      givenWaits = left == IdleWork::Waiting;
    }
    if (!storeSomeMemberAnswers()) storeSomeClassNames();
    return any();
  }
};

// Waits for the process `pid`, moving the idle work on meanwhile.
pid_t waitMovingIdleWork(pid_t pid, int &status)
{
  WaitingWork work;
  bool moving = work.any();
  for (;;)
  {
    if (moving) moving = work.move();
    pid_t r = waitpid(pid, &status, moving ? WNOHANG : 0);
    if (r < 0 && errno == EINTR) continue;
    if (r == 0)
    {
      if (!work.busy()) usleep(2000);
      continue;
    }
    workerReaped(pid); // reaped, or gone: its id must not be signalled again
    return r;
  }
}

// Reaps the workers of g_exitingWorkers that have ended; with `block`,
// waits for all of them.
void reapExitingWorkers(bool block)
{
  size_t kept = 0;
  for (pid_t pid : g_exitingWorkers)
  {
    int status = 0;
    pid_t r;
    do
      r = waitpid(pid, &status, block ? 0 : WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r == 0)
      g_exitingWorkers[kept++] = pid;
    else
      workerReaped(pid);
  }
  g_exitingWorkers.resize(kept);
}

void reapAllExitingWorkers() { reapExitingWorkers(true); }

void leaveToEnd(pid_t pid)
{
  static bool reapedAtExit = false;
  if (!reapedAtExit) atexit(reapAllExitingWorkers);
  reapedAtExit = true;
  g_exitingWorkers.push_back(pid);
}

// Waits until the worker says its log is whole (`size` bytes into `said`),
// moving the idle work on meanwhile; false when it ended without saying so
// (it is to be waited for).
bool waitForWholeLog(Worker &w, void *said, size_t size)
{
  WaitingWork work;
  bool moving = work.any();
  for (;;)
  {
    if (moving) moving = work.move();
    struct pollfd p = {w.done, POLLIN, 0};
    // the given work alone is moved on every few milliseconds
    int ready = poll(&p, 1, !moving ? -1 : work.busy() ? 0 : 2);
    if (ready < 0 && errno != EINTR) return false;
    if (ready <= 0) continue;
    return readAll(w.done, said, size);
  }
}

// A worker of the pool says where its log of the step ends, and goes on to
// wait for its next step.
void waitForPoolWorker(Worker &w)
{
  PoolWorker &p = g_pool.workers[w.pooled];
  uint64_t end = 0;
  if (waitForWholeLog(w, &end, sizeof(end)))
  {
    if (!readPoolLog(p, &end, w.text)) w.failure = "left a log that cannot be read";
    return;
  }
  int status = 0;
  pid_t r = waitMovingIdleWork(w.pid, status);
  p.pid = -1;
  char why[64];
  if (!describeWorkerEnd(r, status, why, sizeof(why)) && !readPoolLog(p, nullptr, w.text))
    snprintf(why, sizeof(why), "left a log that cannot be read");
  w.failure = why;
}

void waitForWorker(Worker &w)
{
  if (w.pooled != k_noOwner)
  {
    waitForPoolWorker(w);
    return;
  }
  int status = 0;
  if (w.done >= 0)
  {
    char done = 0;
    bool whole = waitForWholeLog(w, &done, 1);
    close(w.done);
    w.done = -1;
    if (whole)
    {
      leaveToEnd(w.pid);
      if (!readWholeLog(w)) w.failure = "left a log that cannot be read";
      return;
    }
  }
  pid_t r = waitMovingIdleWork(w.pid, status);
  char why[64];
  if (!describeWorkerEnd(r, status, why, sizeof(why)) && !readWholeLog(w))
    snprintf(why, sizeof(why), "left a log that cannot be read");
  w.failure = why;
}

// The step's name without its trailing dots and line end.
std::string stepName()
{
  std::string s = g_stepText;
  while (!s.empty() && (s.back() == '\n' || s.back() == '.')) s.pop_back();
  return s;
}

void failStep(size_t worker, const std::string &why)
{
  err("a worker process writing the pages of step \"%s\" %s (worker %d)\n", stepName().c_str(), why.c_str(),
      static_cast<int>(worker) + 1);
  exit(1);
}

void runInParent(const PageTasks &tasks, size_t from, size_t end)
{
  bool moving = g_idleWork != nullptr;
  for (size_t i = from; i < end; i++)
  {
    runTask(tasks, i);
    if (moving) moving = g_idleWork() != IdleWork::Done;
  }
}

void closeLogs(std::vector<Worker> &workers)
{
  for (Worker &w : workers)
    if (w.log) fclose(w.log);
}

bool g_sizing = true;

// LUMENTA_WORKERS_EVERY_STEP set: every step with units for two workers is
// written by workers, however light (so that tests of small projects
// compare what workers write with one process).
bool sizingOn() { return g_sizing && portable_getenv("LUMENTA_WORKERS_EVERY_STEP") == nullptr; }

// A reading of g_pageClock.
typedef double TimePoint;

double secondsSince(TimePoint t, TimePoint now) { return now - t; }

// What a worker costs, in forks of it: besides the fork here, it copies
// each page of the model it writes to and fills pages of its own as it
// starts (on Eigen's headers several forks' worth of processor time; the
// step's wall time pays only for the fork, so the worker is weighed at two).
const double k_workerCostInForks = 2;
// That processor time beside its pages is paid whatever the wall time
// gains, so a worker is forked only for work of some sixteen forks, and
// at least this much: on light steps the workers' processor time stays
// close to what one process spends.
const double k_workerWorkInForks = 16;
const double k_secondsOfWorkForAWorker = 0.02;
// A worker of the open pool forked before the step costs only its
// hand-out: the wall time from the command to its first unit (on Eigen's
// headers a tenth of a millisecond on a quiet machine, against a
// millisecond or more for a fork), and, beside its pages, the processor
// time of its set-up and of the parent's reading its log, far less. Its
// first pages of a step are slower than the others' (what they look up is
// not yet remembered in it: some 2 ms of processor time more on Eigen's
// file pages), so its share must be a few times that, however long the
// hand-out waits for a processor on a busy machine.
const double k_secondsOfWorkForAPoolWorker = 0.005;

// What one more worker costs the step: the wall time it takes to start
// (`start`), and the least share of the work it must get for what it
// costs beside its pages (`leastShare`).
struct WorkerCost
{
  double start;
  double leastShare;
};

WorkerCost forkedWorkerCost(double forkSeconds)
{
  return {k_workerCostInForks * forkSeconds, std::max(k_workerWorkInForks * forkSeconds, k_secondsOfWorkForAWorker)};
}

WorkerCost pooledWorkerCost() { return {g_pool.handOutSeconds, k_secondsOfWorkForAPoolWorker}; }

// Whether worker `k` of the step is one the open pool forked before and
// whose hand-out is known.
bool handedOutOnly(size_t k)
{
  return g_poolStep != k_noOwner && k < g_pool.workers.size() && g_pool.handOutSeconds >= 0;
}
// The seconds of work the tasks not yet done hold, at the pace of the
// last ones done (tasks are handed out in order, so the pace follows pages
// that grow heavier or lighter along the step), where the workers share
// the tasks' times; false while too little is known: a worker's first page
// also pays for what it fills as it starts, so some pages beyond one per
// running worker must be done. The last pages count until they took as
// long as a worker costs, however many that takes: a window of a few
// pages far lighter than a fork never showed the pace of a step of
// thousands. The heavy units' pages say nothing of the others' pace.
// Where the step's weights are known the pace is that of a unit of weight
// (a page weighing nothing still costs one): pages handed out heaviest
// first, as the search results of the larger indices come before the
// smaller ones, would otherwise promise far more work than is left. The
// heavy units are handed out early, each to a worker of its own, so the
// weight of those left is not work another worker would share.
bool workLeftByTaskTimes(size_t running, double cost, double &workLeft)
{
  const size_t window = std::max<size_t>(2 * running, 8);
  const volatile double *taskSeconds = g_taskSeconds;
  const PageWeights *weights = g_taskWeights;
  // each worker's first task, which pays for what the worker fills as it
  // starts: not the pace of the others
  std::vector<size_t> firstOf;
  size_t workersSeen = 0;
  for (size_t i = g_firstTask; i < g_owner.size() && workersSeen < running; i++)
  {
    size_t o = g_handOut[1 + i].load();
    if (o == k_noOwner) continue;
    if (o >= firstOf.size()) firstOf.resize(o + 1, k_noOwner);
    if (firstOf[o] == k_noOwner)
    {
      firstOf[o] = i;
      workersSeen++;
    }
  }
  // the pace of the tasks [lo, hi), and the weight left of those below
  // `leftBelow`
  struct Pace
  {
    size_t done = 0, recent = 0;
    double seconds = 0, recentWeight = 0, weightLeft = 0;
    bool known(double cost) const { return recent > 0 && seconds >= cost; }
    double perWeight() const { return seconds / recentWeight; }
  };
  auto paceOf = [&](size_t lo, size_t hi, size_t leftBelow) {
    Pace p;
    for (size_t i = hi; i-- > lo;)
    {
      double t = taskSeconds[i];
      double w = weights ? 1 + (*weights)[i] : 1;
      if (t <= 0)
      {
        if (!g_heavyTask[i] && i < leftBelow) p.weightLeft += w;
        continue;
      }
      p.done++;
      size_t o = g_handOut[1 + i].load();
      bool first = o < firstOf.size() && firstOf[o] == i;
      if ((p.recent >= window && p.seconds >= cost) || g_heavyTask[i] || first) continue;
      p.recent++;
      p.recentWeight += w;
      p.seconds += t;
    }
    return p;
  };
  const size_t end = g_owner.size();
  if (!g_heldPagesPay || g_heldFrom >= end)
  {
    // the held pages are taken by the workers the step's own pages pay for
    Pace p = paceOf(g_firstTask, end, g_heldFrom);
    if (p.done <= running || !p.known(cost)) return false;
    workLeft = p.weightLeft * p.perWeight();
    return true;
  }
  // Held pages of another kind pay for workers too, at a pace of their
  // own once some are done (their weights are not the step's units).
  Pace own = paceOf(g_firstTask, g_heldFrom, g_heldFrom), held = paceOf(g_heldFrom, end, end);
  if (own.done + held.done <= running || (!own.known(cost) && !held.known(cost))) return false;
  double ownPace = own.known(cost) ? own.perWeight() : held.perWeight();
  double heldPace = held.known(cost) ? held.perWeight() : ownPace;
  workLeft = own.weightLeft * ownPace + held.weightLeft * heldPace;
  return true;
}

// The same from the running workers' time since their forks, over the
// units they finished (the first units of a step may be far lighter than
// the rest, so the pace counts once they have worked as long as a worker
// costs).
bool workLeftByWorkerTimes(const std::vector<TimePoint> &starts, size_t taken, double cost, double &workLeft)
{
  TimePoint now = g_pageClock();
  double busy = 0;
  for (TimePoint t : starts) busy += secondsSince(t, now);
  // each running worker is at work on one of the units taken
  size_t held = starts.size();
  size_t finished = taken > held ? taken - held : 0;
  if (finished == 0 || busy < cost) return false;
  workLeft = static_cast<double>(g_units.size() - taken) * busy / static_cast<double>(finished);
  return true;
}

enum WorkerVerdict { WorkerPays, WorkerWaits, WorkerNotWanted };

// Whether a worker beside `running` ones saves the step more time than
// it costs to start and gets work enough for what it costs beside, of
// `workLeft`. The step ends no sooner than the parent's own work left
// (`parentLeft`): the workers ending before it saves nothing.
bool workerPays(double workLeft, double parentLeft, size_t running, const WorkerCost &worker)
{
  return anotherWorkerSavesMoreThan(workLeft, parentLeft, running, worker.start) &&
         workLeft / static_cast<double>(running + 1) > worker.leastShare;
}

// The seconds of the parent's own work under way beside the step's
// workers, at least (the answers it stores meanwhile).
double parentWorkLeft() { return g_answerStore ? g_answerStore->secondsLeft() : 0; }

// Whether one more worker beside the `starts.size()` running ones saves
// the step more time than it costs to start and gets work enough for what
// it costs beside: the work left, shared by one more. Until the pace is
// known the first few are started; where one does not pay yet, the pace
// may still show heavier pages later, until every unit is taken. `more`
// gets how many workers the pace pays for beside the running ones (one
// while it is not known): each worker started raises the pages that must
// be done before the pace counts again, and a step whose first pages are
// heavy would take its workers on one such page at a time.
WorkerVerdict anotherWorker(const std::vector<TimePoint> &starts, const WorkerCost &worker, size_t &more)
{
  more = 1;
  size_t units = g_units.size();
  size_t taken = std::min(g_handOut[0].load(), units);
  if (taken >= units) return WorkerNotWanted; // the pages were cheaper than a fork
  double cost = worker.start;
  double workLeft = 0;
  bool known = g_taskSeconds ? workLeftByTaskTimes(starts.size(), cost, workLeft)
                             : workLeftByWorkerTimes(starts, taken, cost, workLeft);
  if (!known) return starts.size() < k_workersBeforeThePace ? WorkerPays : WorkerWaits;
  double parentLeft = parentWorkLeft();
  if (!workerPays(workLeft, parentLeft, starts.size(), worker)) return WorkerWaits;
  while (starts.size() + more < units - taken && workerPays(workLeft, parentLeft, starts.size() + more, worker)) more++;
  return WorkerPays;
}

// What a hand-out took the step's workers of the pool (each wrote it
// before its first unit): the mean of those forked before the step, which
// later steps are handed as they were; where all were forked for it, of
// those, until a step measures the others.
void measureHandOut(const std::vector<bool> &forkedForIt)
{
  const volatile double *seconds = g_pool.steps[g_poolStep].handOutSeconds;
  double sum[2] = {0, 0};
  size_t count[2] = {0, 0};
  for (size_t k = 0; k < forkedForIt.size() && k < g_pool.jobs; k++)
  {
    double t = seconds[k];
    if (t < 0) continue; // a worker that ended before it said
    sum[forkedForIt[k]] += t;
    count[forkedForIt[k]]++;
  }
  if (count[0] > 0)
    g_pool.handOutSeconds = sum[0] / static_cast<double>(count[0]);
  else if (count[1] > 0 && g_pool.handOutSeconds < 0)
    g_pool.handOutSeconds = sum[1] / static_cast<double>(count[1]);
  Debug::print(Debug::Workers, 0, "  a hand-out to a worker of the pool takes %.6f s\n", g_pool.handOutSeconds);
}

// Whether a worker of `workers` has ended (it is left to be waited for).
bool anyWorkerEnded(const std::vector<Worker> &workers, size_t running)
{
  for (size_t k = 0; k < running; k++)
  {
    siginfo_t info;
    info.si_pid = 0;
    if (waitid(P_PID, static_cast<id_t>(workers[k].pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0)
      return true;
  }
  return false;
}

// How often anotherWorkerPays weighs another worker again and asks whether
// a worker has ended: moving the idle work on, it goes round in
// microseconds, while the pace (read from every task of the step) moves as
// pages end, some each millisecond, and asking each time cost the parent a
// system call per running worker a round. With no idle work left it
// sleeps until the next check: a step of a few milliseconds (most of a
// small project's) wants its next worker as soon as the pace shows it pays.
const std::chrono::microseconds k_paceAskedEvery(100);

// Waits while another worker would not pay yet; false when none is
// wanted (or a worker has ended: the step is not going as planned).
// `more` as anotherWorker gives it.
bool anotherWorkerPays(const std::vector<Worker> &workers, const std::vector<TimePoint> &starts, double forkSeconds,
                       size_t &more)
{
  WaitingWork work;
  bool moving = work.any();
  WorkerCost cost = handedOutOnly(starts.size()) ? pooledWorkerCost() : forkedWorkerCost(forkSeconds);
  auto asked = std::chrono::steady_clock::now() - k_paceAskedEvery;
  for (;;)
  {
    auto now = std::chrono::steady_clock::now();
    if (now - asked >= k_paceAskedEvery)
    {
      asked = now;
      WorkerVerdict v = anotherWorker(starts, cost, more);
      if (v != WorkerWaits) return v == WorkerPays;
      if (anyWorkerEnded(workers, starts.size())) return false;
    }
    if (moving)
    {
      g_waitingForPace = true;
      moving = work.move();
      g_waitingForPace = false;
    }
    // Asked again at once, idle work that only waits for its programs would
    // keep this process going round: a system call per program a round.
    if (!moving || work.onlyWaits()) std::this_thread::sleep_until(asked + k_paceAskedEvery);
  }
}

bool plentyForThePool();

// Starts the workers of the step and waits for them; false when a
// process could not be started (the ones started are waited for). No
// worker is started that would not pay for its fork (anotherWorkerPays).
// `workers` keeps the ones started.
bool runRound(std::vector<Worker> &workers, const PageTasks &tasks)
{
  size_t n = workers.size();
  reapExitingWorkers(false);
  g_handOut[0].store(0);
  for (size_t i = 0; i < tasks.size(); i++) setOwner(i, k_noOwner);
  for (size_t k = 0; k < g_runCount; k++) g_runs[k].store(0);
  auto forkStart = std::chrono::steady_clock::now();
  std::vector<TimePoint> starts;
  double forkSeconds = 0;
  size_t forks = 0;
  // of the pool's workers handed the step, whether each was forked for it
  std::vector<bool> forkedForIt;
  bool started = true;
  // Workers of the pool the pace has paid for, started without asking
  // again: forked already, they start as fast as they are told.
  size_t paidFor = 0;
  // A pool step with pages plenty for every worker of the pool starts
  // them all at once (workersWorthForking bounds them by its units): each
  // serves the pool's later steps too, and waiting for the pace, which
  // weighs only this step's pages, held the step to a few workers.
  bool askThePace = sizingOn() && !plentyForThePool();
  for (size_t k = 0; k < n && started; k++)
  {
    size_t more = 0;
    if (paidFor > 0)
      paidFor--;
    else if (k > 0 && askThePace)
    {
      if (!anotherWorkerPays(workers, starts, forkSeconds, more))
      {
        workers.resize(k);
        n = k;
        break;
      }
      if (g_poolStep != k_noOwner && k < g_pool.workers.size()) paidFor = std::min(more, g_pool.workers.size() - k) - 1;
    }
    Worker &w = workers[k];
    if (g_poolStep != k_noOwner)
    {
      size_t forked = g_pool.workers.size();
      started = startPoolWorker(k);
      if (started)
      {
        w.pooled = k;
        w.pid = g_pool.workers[k].pid;
        w.done = g_pool.workers[k].done;
      }
      starts.push_back(g_pageClock());
      // A worker forked for the step is weighed at what its fork took; the
      // others at the last fork's where no hand-out is known yet.
      forkSeconds = g_pool.forkSeconds;
      forkedForIt.push_back(forked != g_pool.workers.size());
      forks += g_pool.workers.size() - forked;
      continue;
    }
    w.log = portable_scratchFile();
    // Without the pipe the worker is waited for until it has ended.
    int done[2] = {-1, -1};
    if (w.log && pipe2(done, O_CLOEXEC) != 0) done[0] = done[1] = -1;
    double forkStart = g_forkClock();
    if (w.log) w.pid = forkWorker();
    if (w.pid == 0)
    {
      if (done[0] >= 0) close(done[0]);
      runWorker(tasks, k, w.log, done[1]);
    }
    double forkEnd = g_forkClock();
    if (done[1] >= 0) close(done[1]);
    w.done = done[0];
    if (w.pid <= 0 && w.done >= 0)
    {
      close(w.done);
      w.done = -1;
    }
    started = w.pid > 0;
    forks += started ? 1 : 0;
    starts.push_back(g_pageClock());
    forkSeconds = forkEnd - forkStart;
  }
  Debug::print(Debug::Workers, 0, "  started %d workers, %d forked (%.3f s)\n", static_cast<int>(n),
               static_cast<int>(forks),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - forkStart).count());
  for (size_t k = 0; k < n; k++)
    if (workers[k].pid > 0) waitForWorker(workers[k]);
  Debug::print(Debug::Workers, 0, "  workers done (%.3f s)\n",
               std::chrono::duration<double>(std::chrono::steady_clock::now() - forkStart).count());
  for (size_t i = 0; i < tasks.size(); i++) g_owner[i] = g_handOut[1 + i].load();
  if (g_poolStep != k_noOwner) measureHandOut(forkedForIt);
  if (!started) return false;
  for (size_t k = 0; k < n; k++)
    if (!workers[k].failure.empty()) failStep(k, workers[k].failure);
  return true;
}

// Reads worker `k`'s log into `pages`: its pages in the order it wrote
// them, which need not be theirs (a heavy unit goes first). Whether it
// ended the run with a page; the pages it took after that one are not
// written.
bool readWorkerLog(size_t k, const Worker &w, std::vector<PageLog> &pages, std::vector<bool> &logged)
{
  LogReader r(w.text.data(), w.text.size());
  for (;;)
  {
    uint64_t index = r.number();
    if (r.ok() && index == k_endOfLog)
    {
      if (!r.atEnd()) failStep(k, "left a log that cannot be read");
      return false;
    }
    uint64_t size = r.number();
    LogReader records = r.sub(size);
    if (!r.ok() || index >= pages.size() || g_owner[index] != k || logged[index])
      failStep(k, "left a log that cannot be read");
    PageLog &page = pages[index];
    page.records = records.rest();
    page.size = records.left();
    if (!readPage(records, index, false, page) || !r.ok()) failStep(k, "left a log that cannot be read");
    logged[index] = true;
    if (r.peekNumber() == k_endedRun)
    {
      r.number();
      page.endedRun = true;
      page.status = static_cast<int>(r.number());
      return true;
    }
  }
}

// Reads the logs of the pages from `first` on into `pages`, in task order
// (those before were written here). A page no worker wrote (the run ended
// before it) cannot be replayed.
void readLogs(std::vector<Worker> &workers, std::vector<PageLog> &pages, size_t first)
{
  size_t n = workers.size();
  for (PageLog &page : pages) page = PageLog();
  std::vector<bool> logged(pages.size(), false), ended(n, false);
  for (size_t k = 0; k < n; k++) ended[k] = readWorkerLog(k, workers[k], pages, logged);
  for (size_t i = first; i < pages.size(); i++)
  {
    if (logged[i]) continue;
    size_t k = g_owner[i];
    if (k != k_noOwner && !ended[k]) failStep(k, "left a log that cannot be read");
    pages[i].replayable = false;
  }
}

// Does what the pages [from, end) recorded, in page order.
void replayPages(const std::vector<PageLog> &pages, size_t from, size_t end)
{
  for (size_t i = from; i < end; i++)
  {
    PageLog scratch;
    if (!readPage(LogReader(pages[i].records, pages[i].size), i, true, scratch))
      failStep(g_owner[i], "left a log that cannot be read");
  }
}

// For `-d workers`: why the pages that cannot be replayed could not, each
// reason with the number of pages it holds for.
std::string unreplayableReasons(const std::vector<PageLog> &pages)
{
  static const char *const whyNot[] = {"figure"};
  std::string reasons;
  for (int bit = 0; bit < 1; bit++)
  {
    int count = 0;
    for (const PageLog &page : pages)
      if (page.whyNot & (1u << bit)) count++;
    if (count) reasons += std::string(reasons.empty() ? "" : ", ") + whyNot[bit] + " " + std::to_string(count);
  }
  return reasons.empty() ? reasons : "  not replayable for: " + reasons + "\n";
}

// Tasks that write a file in common make one unit, handed to one worker.
PageUnits unitsOfTasks(size_t taskCount, const PageFiles &files)
{
  std::vector<size_t> group(taskCount);
  for (size_t i = 0; i < taskCount; i++) group[i] = i;
  auto root = [&group](size_t i) {
    while (group[i] != i) i = group[i] = group[group[i]];
    return i;
  };
  std::unordered_map<std::string, size_t> writer;
  for (size_t i = 0; i < taskCount && i < files.size(); i++)
    for (const std::string &f : files[i])
    {
      auto it = writer.emplace(f, i);
      if (it.second) continue;
      size_t a = root(i), b = root(it.first->second);
      if (a != b) group[a > b ? a : b] = a > b ? b : a;
    }
  std::vector<size_t> unitOf(taskCount, k_noOwner);
  PageUnits units;
  for (size_t i = 0; i < taskCount; i++)
  {
    size_t r = root(i);
    if (unitOf[r] == k_noOwner)
    {
      unitOf[r] = units.size();
      units.emplace_back();
    }
    units[unitOf[r]].push_back(i);
  }
  return units;
}

} // namespace

void setPageIdleWork(IdleWork (*work)()) { g_idleWork = work; }

bool writingPagesBeforeWorkers() { return g_writingFirstPages; }

bool waitingForPagePace() { return g_waitingForPace; }

void setPageStepAsksNoAnswers(bool on) { g_stepAsksNoAnswers = on; }

void setPageStep(const char *text) { g_stepText = text ? text : ""; }

namespace
{
int g_defaultWorkers = 1;

// The workers LUMENTA_JOBS asks for: 0 when it is unset, -1 when it is no
// number.
int jobsFromEnvironment()
{
  const char *jobs = portable_getenv("LUMENTA_JOBS");
  if (jobs == nullptr || *jobs == '\0') return 0;
  char *end = nullptr;
  long n = strtol(jobs, &end, 10);
  if (*end != '\0' || n < 1) return -1;
  return n > 1024 ? 1024 : static_cast<int>(n);
}

} // namespace

void setDefaultPageWorkerCount(int n)
{
  // The parent's heap stays in ordinary pages. In huge pages a fork copies
  // fewer page table entries, but each fresh huge page is zeroed 2 MB at a
  // time while the model grows in this process alone; where the machine
  // is virtual and backs such a page anew, that takes milliseconds a page,
  // more than the forks save.
  g_defaultWorkers = n < 1 ? 1 : n > 1024 ? 1024 : n;
}

void setPageWorkerSizing(bool on) { g_sizing = on; }

void setPageClock(double (*seconds)())
{
  g_pageClock = seconds ? seconds : steadyClock;
  g_forkClock = seconds ? seconds : threadClock;
}

void setPageForkClock(double (*seconds)()) { g_forkClock = seconds ? seconds : threadClock; }

namespace
{
// The warning about a LUMENTA_JOBS that is no number is given once a run.
bool g_jobsWarned = false;
} // namespace

int pageWorkerCount()
{
  int n = jobsFromEnvironment();
  if (n > 0) return n;
  if (n == 0) return g_defaultWorkers;
  if (!g_jobsWarned)
    warn_uncond("LUMENTA_JOBS=%s is not a number of workers; the pages are written in one process\n",
                portable_getenv("LUMENTA_JOBS"));
  g_jobsWarned = true;
  return 1;
}

namespace
{

// For `-d workers`: the seconds the busiest worker spent on its pages of
// the step, and the mean.
std::string workerLoads(size_t n, size_t from, size_t to)
{
  if (g_taskSeconds == nullptr || !Debug::isFlagSet(Debug::Workers)) return std::string();
  std::vector<double> busy(n, 0.0);
  for (size_t i = from; i < to; i++)
    if (g_owner[i] < n) busy[g_owner[i]] += g_taskSeconds[i];
  double total = 0, most = 0;
  for (double b : busy)
  {
    total += b;
    most = std::max(most, b);
  }
  char text[96];
  snprintf(text, sizeof(text), "; pages: busiest worker %.3f s, mean %.3f s", most, total / static_cast<double>(n));
  return text;
}

// What the tasks of a step took when it last ran in this process. It
// speaks only for a run of as many tasks: one step name may cover pages of
// different kinds (the index pages are written in several runs, the first
// a single light page), and a light run's pace, scaled to a heavy run's
// tasks, would hold that one to a worker or two.
struct StepCost
{
  double seconds = 0;
  size_t tasks = 0;
};
std::unordered_map<std::string, StepCost> g_stepCosts;

// A worker is worth its fork (a few milliseconds of the parent's, and the
// pages it copies as it starts) for this much work: seconds of the tasks
// where the same step was timed before, else tasks. One of the open pool,
// forked before, is worth its hand-out for less.
const double k_secondsWorthAWorker = 0.01;
const size_t k_unitsWorthAWorker = 4;
const size_t k_unitsWorthAPoolWorker = 2;

// The pages of all of the pool's steps for each of its workers, at least,
// where the workers are started without the pace: a pool of fewer pages
// (a project of a few hundred files) pays for fewer workers than it has.
const size_t k_poolPagesWorthAWorker = 100;

// Whether the pages of a step of the pool are plenty for every worker of
// the pool: its own pages, and its held ones where they pay for workers
// (held pages that do not are left to the workers the step's own pages
// pay for), in a pool whose steps hold pages plenty for all of them.
bool plentyForThePool()
{
  if (g_poolStep == k_noOwner) return false;
  size_t end = g_owner.size();
  size_t paying = g_heldFrom < end && !g_heldPagesPay ? g_heldFrom : end;
  size_t pages = paying > g_firstTask ? paying - g_firstTask : 0;
  if (pages < k_unitsWorthAPoolWorker * g_pool.jobs) return false;
  size_t poolPages = 0;
  for (const PoolStep &step : g_pool.steps) poolPages += step.step->tasks.size();
  return poolPages >= k_poolPagesWorthAWorker * g_pool.jobs;
}

// The workers the step's work is worth, at most `jobs`: one or none means
// this process writes the pages.
size_t workersWorthForking(size_t jobs, size_t taskCount)
{
  size_t worth = g_units.size();
  if (sizingOn())
  {
    bool pooled = handedOutOnly(0);
    auto it = g_stepCosts.find(g_stepText);
    if (it != g_stepCosts.end() && it->second.tasks == taskCount && it->second.seconds > 0)
      worth = std::min(worth, static_cast<size_t>(it->second.seconds / (pooled ? pooledWorkerCost().leastShare
                                                                               : k_secondsWorthAWorker)));
    else
      worth /= pooled ? k_unitsWorthAPoolWorker : k_unitsWorthAWorker;
  }
  return std::min(jobs, worth);
}

// A first page that lists no more entries than this is written here even
// where it is heavy for the step: it holds the workers back no longer than
// a light first page does, and a step of a few such pages (a handful of
// small classes) is cheaper written here than the forks of its workers.
const double k_fewEntriesOfAPage = 64;

// The time of the pages written here first that says their pace, unless
// their count alone promises this many of a worker's least share.
const double k_paceTimedHere = 0.003;
const double k_sharesClearlyLeft = 4;
// Where a unit of several pages stops the pages written here first, so
// many of them, for at least this long, say the pace of the rest.
const size_t k_pagesThatShowThePace = 32;
const double k_paceOfManyPages = 0.001;

// A step whose work is less than a worker must get (as anotherWorker
// asks: a forked one, or one of the open pool) is written here: its
// workers would cost more than they save. Its first pages are written
// here, in task order, while their pace says that the work left is less
// (before workers are forked, for 3 ms at least unless their count says
// far more); they are the pages one process writes first, and the
// workers write the rest. A first page heavy for `jobs` workers (see
// handOutHeavyUnitsEarly) and of many entries is left to them: here it
// would hold them all back while it is written. Only the tasks before
// `end` are the step's own; those after it are held for a later place.
size_t writeFirstPagesHere(const PageTasks &tasks, const PageWeights &weights, size_t jobs, size_t end)
{
  const bool weighed = weights.size() == tasks.size();
  double totalWeight = 0;
  if (weighed)
    for (size_t i = 0; i < end; i++) totalWeight += weights[i];
  if (weighed && weights[0] > k_fewEntriesOfAPage &&
      weights[0] > totalWeight / static_cast<double>(jobs) * k_heavyShareOfAWorker)
    return 0;
  bool moving = g_idleWork != nullptr;
  const bool pooled = handedOutOnly(0);
  const double leastWork = pooled ? pooledWorkerCost().leastShare : k_secondsOfWorkForAWorker;
  double seconds = 0, weightDone = 0;
  size_t done = 0;
  // by count, and by weight where known: either may say the pages left
  // are heavier than those done
  auto leftByCount = [&] { return seconds * static_cast<double>(end - done) / static_cast<double>(done); };
  auto workLeft = [&] {
    double left = leftByCount();
    if (weighed && weightDone > 0) left = std::max(left, seconds * (totalWeight - weightDone) / weightDone);
    return left;
  };
  auto writeHere = [&](size_t i) {
    TimePoint start = g_pageClock();
    runTask(tasks, i);
    seconds += secondsSince(start, g_pageClock());
    if (weighed) weightDone += weights[i];
    g_writingFirstPages = true;
    if (moving) moving = g_idleWork() != IdleWork::Done;
    g_writingFirstPages = false;
  };
  // only units of one task each, in task order: the tasks of a unit are
  // written by one process
  while (done < end && done < g_units.size() && g_units[done].size() == 1 && g_units[done][0] == done)
  {
    if (done > 0)
    {
      // A few pages under a millisecond say little of the pace, least of
      // all by weight, where a page's fixed cost can be most of it: on
      // glm's search results the first page, of 3 entries in 7672,
      // promised 0.16 s, and the step's 129 pages take 9 ms here. Unless
      // their count alone promises several shares of a worker, more are
      // timed before workers are forked for the rest (the pool's cost
      // little more than their hand-out).
      if (workLeft() >= leastWork &&
          (pooled || seconds >= k_paceTimedHere || leftByCount() >= k_sharesClearlyLeft * leastWork))
        break;
    }
    writeHere(done);
    done++;
  }
  // Pages timed long enough that say the rest is less than a forked
  // worker's share: the rest is written here too, in task order, units of
  // several tasks among them (on glm's navigation tree the first 106 of
  // its 506 files, then three workers for 7 ms of work).
  if (!pooled && end == tasks.size() && done >= k_pagesThatShowThePace && done < end &&
      seconds >= k_paceOfManyPages && workLeft() < leastWork)
  {
    for (; done < end; done++) writeHere(done);
    g_units.clear();
    return done;
  }
  g_units.erase(g_units.begin(), g_units.begin() + static_cast<std::ptrdiff_t>(done));
  return done;
}

// A step of the open pool whose units are enough for every worker the
// pool may hold to take a few is worth its workers before any of its pages
// is timed: its first pages, written here, would only keep them waiting.
bool worthThePoolUntimed() { return handedOutOnly(0) && g_units.size() >= k_unitsWorthAPoolWorker * g_pool.jobs; }

void rememberStepCost(const double *seconds, size_t taskCount)
{
  StepCost cost;
  cost.tasks = taskCount;
  for (size_t i = 0; i < taskCount; i++) cost.seconds += seconds[i];
  g_stepCosts[g_stepText] = cost;
}

} // namespace

bool anotherWorkerSavesMoreThan(double workLeft, double parentLeft, size_t running, double start)
{
  double k = static_cast<double>(running);
  return workLeft / k - std::max(workLeft / (k + 1), parentLeft) > start;
}

void resetPageWorkerRun()
{
  g_stepCosts.clear();
  g_jobsWarned = false;
  g_answerStore.reset();
  g_answersStored = false;
  g_classNamesLeft.clear();
  g_workerHits = g_workerMisses = 0;
}

void pageWorkerCacheCounts(int64_t &hits, int64_t &misses)
{
  hits = g_workerHits;
  misses = g_workerMisses;
}

namespace
{

// Pages of a later step written by the pool's workers with an earlier
// one, replayed in their own place (replayHeldPages).
struct LaterPage
{
  // their records: the log of the worker that wrote it, where in it
  size_t log = 0, at = 0, size = 0;
  bool settled = false; // a worker wrote it, and it can be replayed
};
struct LaterPages
{
  const PageTasks *tasks = nullptr; // of the step that held them; null: none held
  size_t from = 0;                  // the step's first held task
  std::vector<LaterPage> pages;
  std::vector<std::string> logs; // the workers' logs of the step that held them
  // the model's gains the workers had been sent when they were handed
  // the step
  size_t journalSize = 0;
  // past a page written here, the later ones are too
  bool writingHere = false;
};
LaterPages g_held;

// The step's tasks from `from` on are held: until the workers have written
// them, each is to be written here in its place.
void holdPages(size_t from, const PageTasks &tasks)
{
  if (from >= tasks.size()) return;
  g_held = LaterPages();
  g_held.tasks = &tasks;
  g_held.from = from;
  g_held.pages.assign(tasks.size() - from, LaterPage());
  g_held.journalSize = g_pool.journal.size();
}

// Keeps the logs of the step's workers for the held pages they wrote, up
// to the first they did not.
void keepHeldPages(const std::vector<PageLog> &pages, std::vector<Worker> &workers)
{
  if (!g_held.tasks || g_poolStep == k_noOwner) return;
  for (size_t i = g_held.from; i < pages.size(); i++)
  {
    const PageLog &p = pages[i];
    size_t k = g_owner[i];
    if (!p.replayable || p.endedRun || p.records == nullptr || k >= workers.size()) break;
    LaterPage &h = g_held.pages[i - g_held.from];
    h.log = k;
    h.at = static_cast<size_t>(p.records - workers[k].text.data());
    h.size = p.size;
    h.settled = true;
  }
  // where in each log, not the text's address: the logs move
  for (Worker &w : workers) g_held.logs.push_back(std::move(w.text));
}
} // namespace

bool replayHeldPages(size_t from, size_t end)
{
  if (!g_held.tasks || end > g_held.pages.size() || from > end) return false;
  // what the workers gained since would have reached the pages written in
  // their place
  if (!g_pool.open || g_pool.journal.size() != g_held.journalSize) return false;
  double *seconds = g_taskSeconds;
  g_taskSeconds = nullptr;
  for (size_t i = from; i < end; i++)
  {
    const LaterPage &h = g_held.pages[i];
    if (!h.settled) g_held.writingHere = true;
    if (g_held.writingHere)
    {
      runTask(*g_held.tasks, g_held.from + i);
      continue;
    }
    PageLog scratch;
    if (!readPage(LogReader(g_held.logs[h.log].data() + h.at, h.size), g_held.from + i, true, scratch))
      failStep(h.log, "left a log that cannot be read");
  }
  g_taskSeconds = seconds;
  return true;
}

void forgetHeldPages() { g_held = LaterPages(); }

static void writeTaskPages(const PageTasks &tasks, const PageFiles &files, const PageWeights &weights);

void writePages(const PageTasks &tasks, const PageFiles &files, std::vector<double> *seconds, const PageWeights &weights)
{
  if (seconds) seconds->assign(tasks.size(), 0.0);
  if (tasks.empty()) return;
  // The seconds are shared with the workers: the parent reads what they
  // measured.
  size_t bytes = tasks.size() * sizeof(double);
  void *shared = MAP_FAILED;
  if (g_poolStep != k_noOwner)
  {
    shared = g_pool.steps[g_poolStep].seconds;
    memset(shared, 0, bytes);
    for (size_t k = 0; k < g_pool.jobs; k++) g_pool.steps[g_poolStep].handOutSeconds[k] = -1;
  }
  else
    shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  // Without shared memory the tasks still run, untimed.
  g_taskSeconds = shared == MAP_FAILED ? nullptr : static_cast<double *>(shared);
  writeTaskPages(tasks, files, weights);
  if (g_taskSeconds)
  {
    rememberStepCost(g_taskSeconds, tasks.size());
    if (seconds) seconds->assign(g_taskSeconds, g_taskSeconds + tasks.size());
    if (g_poolStep == k_noOwner) munmap(shared, bytes);
  }
  g_taskSeconds = nullptr;
}

// Whether every page is written in this process, however many workers
// the run may have.
static bool pagesWrittenHere()
{
  // Graphs queue their dot runs, register the patches of their pages and
  // number their nodes in this process's dot manager: pages that may carry
  // graphs are written here.
  if (options().HAVE_DOT) return true;
  // RTF bookmark names and inline graph numbers are counted run-wide in
  // this process; pages written elsewhere would link to other names.
  if (options().GENERATE_RTF) return true;
  // Figure names and inline graph numbers are this process's too: each
  // worker would hand out its own, and two figures would write one picture.
  if (documentationHasFigures()) return true;
  // Short file names are numbered in the order the pages first ask for
  // them: a worker would number those its pages ask for on its own, and two
  // pages would be written under one name.
  return options().SHORT_NAMES;
}

static void writeTaskPages(const PageTasks &tasks, const PageFiles &files, const PageWeights &weights)
{
  // the pages written now, before the held ones
  size_t hereEnd = std::min(g_heldFrom, tasks.size());
  holdPages(hereEnd, tasks);
  size_t n = static_cast<size_t>(pageWorkerCount());
  if (pagesWrittenHere()) n = 1;
  if (n <= 1)
  {
    runInParent(tasks, 0, hereEnd);
    return;
  }
  if (g_poolStep != k_noOwner)
    g_units = poolStepUnits(g_poolStep);
  else
    g_units = unitsOfTasks(tasks.size(), files);
  n = workersWorthForking(n, tasks.size());
  // the pool's memory has room for the workers counted when it was opened
  if (g_poolStep != k_noOwner) n = std::min(n, g_pool.jobs);
  if (n <= 1)
  {
    Debug::print(Debug::Workers, 0, "step \"%s\": %d pages written here, too few for a worker\n", stepName().c_str(),
                 static_cast<int>(hereEnd));
    g_units.clear();
    runInParent(tasks, 0, hereEnd);
    // held pages that would pay for workers of their own get them in their step
    if (g_heldPagesPay) forgetHeldPages();
    return;
  }
  auto hereStart = std::chrono::steady_clock::now();
  // (held pages are not written here before their place; where they pay
  // for workers of their own, the step's pages alone may be too few)
  bool ownAlone = hereEnd == tasks.size() || g_heldPagesPay;
  size_t first =
      sizingOn() && !worthThePoolUntimed() && ownAlone ? writeFirstPagesHere(tasks, weights, n, hereEnd) : 0;
  if (first > 0)
    Debug::print(Debug::Workers, 0, "step \"%s\": %d of %d pages written here first%s (%.3f s)\n", stepName().c_str(),
                 static_cast<int>(first), static_cast<int>(hereEnd),
                 first == hereEnd ? ", too little work for workers" : "",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - hereStart).count());
  if (ownAlone && first == hereEnd)
  {
    g_units.clear();
    if (hereEnd < tasks.size()) forgetHeldPages();
    return;
  }
  g_firstTask = first;
  auto setUpStart = std::chrono::steady_clock::now();
  if (!storeAnswersMeanwhile()) storeMemberAnswers();
  Debug::print(Debug::Workers, 0, "step \"%s\": member answers stored (%.3f s)\n", stepName().c_str(),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - setUpStart).count());
  // Nothing buffered may be written twice, by the parent and a worker (the
  // line above neither).
  writeQueuedImages();
  flushMessages();
  if (Lumenta::tagFile.device()) Lumenta::tagFile.device()->flush();
  ReplaceFile::shareLinkLock();
  g_owner.assign(tasks.size(), k_noOwner);
  // the workers' runs, then the hand-out and the owners
  size_t runsBytes = n * sizeof(std::atomic<uint64_t>);
  size_t handOutBytes = runsBytes + (tasks.size() + 1) * sizeof(std::atomic<size_t>);
  void *handOut = nullptr;
  if (g_poolStep != k_noOwner)
    usePoolStep(g_poolStep, n);
  else
  {
    handOut = mmap(nullptr, handOutBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (handOut == MAP_FAILED)
    {
      g_units.clear();
      g_firstTask = 0;
      storeMemberAnswers();
      runInParent(tasks, first, hereEnd);
      return;
    }
    g_runs = static_cast<std::atomic<uint64_t> *>(handOut);
    g_runCount = n;
    g_handOut = reinterpret_cast<std::atomic<size_t> *>(static_cast<char *>(handOut) + runsBytes);
    g_stepJobs = n;
  }
  handOutHeavyUnitsEarly(weights, tasks.size());
  // Every page is a function of the frozen model: the workers write them
  // all once, and the pages up to the first that cannot be replayed here
  // are replayed in page order. The parent writes that one and the rest.
  std::vector<PageLog> pages(tasks.size());
  size_t good = first;
  // Their logs hold the pages' records until the pages are replayed.
  std::vector<Worker> workers(n);
  {
    auto start = std::chrono::steady_clock::now();
    bool ran = runRound(workers, tasks);
    // what is left of the answers stored meanwhile
    storeMemberAnswers();
    // No processes to spare: every page here.
    if (ran) readLogs(workers, pages, first);
    closeLogs(workers);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    while (ran && good < hereEnd && pages[good].replayable && !pages[good].endedRun) good++;
    if (good < hereEnd && pages[good].endedRun)
    {
      // That page ended the run as it would in one process.
      replayPages(pages, first, good + 1);
      flushMessages();
      if (pages[good].status == k_outputFailedStatus) outputFileFailed();
      exit(pages[good].status);
    }
    if (ran)
    {
      std::string held = hereEnd < pages.size()
                             ? ", " + std::to_string(pages.size() - hereEnd) + " held for their place"
                             : std::string();
      Debug::print(Debug::Workers, 0, "step \"%s\" round 1: %d of %d pages settled%s%s (%.3f s%s)\n",
                   stepName().c_str(), static_cast<int>(good), static_cast<int>(hereEnd),
                   good < hereEnd ? " (not replayable)" : "", held.c_str(), seconds,
                   workerLoads(workers.size(), 0, pages.size()).c_str());
      std::string why = good < hereEnd ? unreplayableReasons(pages) : std::string();
      if (!why.empty()) Debug::print(Debug::Workers, 0, "%s", why.c_str());
    }
  }
  if (handOut) munmap(handOut, handOutBytes);
  g_taskWeights = nullptr;
  g_handOut = nullptr;
  g_runs = nullptr;
  g_runCount = 0;
  g_units.clear();
  g_heavyFrom = g_heavyEnd = 0;
  g_heavyWeight = 0;
  g_firstTask = 0;
  auto replayStart = std::chrono::steady_clock::now();
  replayPages(pages, first, good);
  // (their logs move: after the pages replayed from them)
  if (good == hereEnd && hereEnd < pages.size())
    keepHeldPages(pages, workers);
  else if (g_heldPagesPay && hereEnd < pages.size())
    forgetHeldPages(); // their step writes them as always, with its own workers
  Debug::print(Debug::Workers, 0, "step \"%s\": %d pages replayed (%.3f s)\n", stepName().c_str(),
               static_cast<int>(good - first),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - replayStart).count());
  reapExitingWorkers(false);
  runInParent(tasks, good, hereEnd);
}

bool describeWorkerEnd(pid_t r, int status, char *why, size_t size)
{
  if (r < 0)
    snprintf(why, size, "could not be waited for");
  else if (WIFSIGNALED(status))
    snprintf(why, size, "was killed by signal %d", WTERMSIG(status));
  else if (WIFEXITED(status) && WEXITSTATUS(status) == k_workerOutOfMemoryStatus)
    snprintf(why, size, "ran out of memory");
  else if (WIFEXITED(status) && WEXITSTATUS(status) == k_workerLogFailedStatus)
    snprintf(why, size, "could not write its log");
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    snprintf(why, size, "ended with status %d", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  else
  {
    why[0] = '\0';
    return false;
  }
  return true;
}

bool pagesMayGoToWorkers()
{
  int jobs = jobsFromEnvironment();
  if (jobs == 0) jobs = g_defaultWorkers;
  return jobs > 1 && !pagesWrittenHere();
}

size_t appendHeldPages(PageStep &step, const PageTasks &tasks, const PageWeights &weights)
{
  size_t at = step.tasks.size();
  if (step.heldFrom > at) step.heldFrom = at;
  step.tasks.insert(step.tasks.end(), tasks.begin(), tasks.end());
  if (!step.files.empty()) step.files.resize(step.tasks.size());
  if (!step.weights.empty())
  {
    if (weights.size() == tasks.size())
      step.weights.insert(step.weights.end(), weights.begin(), weights.end());
    else
      step.weights.resize(step.tasks.size(), 0.0);
  }
  return at;
}

void writePageStep(const PageStep &step, std::vector<double> *seconds)
{
  g_poolStep = poolIndexOf(&step);
  g_heldFrom = step.heldFrom;
  g_heldPagesPay = step.heldPagesPay;
  writePages(step.tasks, step.files, seconds, step.weights);
  g_heldFrom = k_noOwner;
  g_heldPagesPay = false;
  g_poolStep = k_noOwner;
  afterPageStep(step);
}

void afterPageStep(const PageStep &step)
{
  if (!step.after) return;
  size_t s = poolIndexOf(&step);
  step.after();
  if (s != k_noOwner && !g_pool.workers.empty()) g_pool.journal.push_back({JournalAfterStep, s, 0});
}

void openPagePool(const std::vector<const PageStep *> &steps)
{
  closePagePool();
  if (steps.empty() || !pagesMayGoToWorkers()) return;
  int jobs = jobsFromEnvironment();
  size_t n = static_cast<size_t>(jobs == 0 ? g_defaultWorkers : jobs), bytes = 0;
  for (const PageStep *step : steps)
    bytes += step->tasks.size() * sizeof(double) + n * sizeof(std::atomic<uint64_t>) +
             (step->tasks.size() + 1) * sizeof(std::atomic<size_t>) + n * sizeof(double);
  void *shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return;
  char *at = static_cast<char *>(shared);
  for (const PageStep *step : steps)
  {
    PoolStep p;
    p.step = step;
    p.seconds = reinterpret_cast<double *>(at);
    at += step->tasks.size() * sizeof(double);
    p.runs = reinterpret_cast<std::atomic<uint64_t> *>(at);
    at += n * sizeof(std::atomic<uint64_t>);
    p.handOut = reinterpret_cast<std::atomic<size_t> *>(at);
    at += (step->tasks.size() + 1) * sizeof(std::atomic<size_t>);
    p.handOutSeconds = reinterpret_cast<double *>(at);
    at += n * sizeof(double);
    g_pool.steps.push_back(p);
  }
  g_pool.shared = shared;
  g_pool.sharedBytes = bytes;
  g_pool.jobs = n;
  g_pool.open = true;
  setDocCrossReferenceHook(journalReference);
  static bool endedAtExit = false;
  if (!endedAtExit) atexit(endPoolAtExit);
  endedAtExit = true;
}

void closePagePool() { endPool(false); }

namespace
{
void endPool(bool block)
{
  if (!g_pool.open) return;
  Debug::print(Debug::Workers, 0, "page pool: %d workers, %d entries of the model's gains sent after their forks\n",
               static_cast<int>(g_pool.workers.size()), static_cast<int>(g_pool.journal.size()));
  for (PoolWorker &w : g_pool.workers)
  {
    // the end of its commands ends the worker
    close(w.command);
    close(w.done);
    fclose(w.log);
    if (w.pid <= 0) continue;
    if (!block)
    {
      leaveToEnd(w.pid);
      continue;
    }
    int status = 0;
    while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR)
      ;
    workerReaped(w.pid);
  }
  munmap(g_pool.shared, g_pool.sharedBytes);
  g_pool = Pool();
  setDocCrossReferenceHook(nullptr);
}
} // namespace
