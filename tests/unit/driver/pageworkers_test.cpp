// Pages written by worker processes: what the tasks add to the run's shared
// state reaches the parent in task order, comparing argument lists changes
// nothing a later page sees, a page that cannot be replayed is written by
// the parent with the pages after it, tasks that write one file share a
// worker, and a worker that dies fails the run.
#include "driver/pass_fixture.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "qbuffer.h"
#include "base/debug.h"
#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "base/portable.h"
#include "config/config.h"
#include "doc/indexintf.h"
#include "driver/pageworkers.h"
#include "graph/figurename.h"
#include "model/searchindexintf.h"
#include "model/arguments.h"
#include "model/filedef.h"
#include "model/namespacedef.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/lumenta.h"
#include "model/resolve.h"
#include "model/symutil.h"
#include "util/image.h"
#include "util/util.h"

namespace
{

// Everything the collectors are told, as one text.
std::string g_collected;

class CollectingIndex : public IndexIntf
{
public:
  void initialize() override {}
  void finalize() override {}
  void incContentsDepth() override { g_collected += "+"; }
  void decContentsDepth() override { g_collected += "-"; }
  void addContentsItem(bool isDir, const char *name, const char *, const char *file, const char *anchor, bool, bool,
                       Definition *def) override
  {
    g_collected += std::string("contents ") + (isDir ? "dir " : "") + name + " " + file + " " +
                   (anchor ? anchor : "(null)") + (def ? " def" : "") + "\n";
  }
  void addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor, const char *title) override
  {
    g_collected += std::string("item ") + (context ? context->name().data() : "-") + " " +
                   (md ? md->name().data() : "-") + " " + (sectionAnchor ? sectionAnchor : "(null)") + " " +
                   (title ? title : "(null)") + "\n";
  }
  void addIndexFile(const char *name) override { g_collected += std::string("file ") + name + "\n"; }
  void addImageFile(const char *name) override { g_collected += std::string("image ") + name + "\n"; }
  void addStyleSheetFile(const char *name) override { g_collected += std::string("sheet ") + name + "\n"; }
};

class CollectingSearch : public SearchIndexIntf
{
public:
  CollectingSearch() : SearchIndexIntf(Internal) {}
  void setCurrentDoc(Definition *ctx, const char *anchor, bool isSourceFile) override
  {
    g_collected +=
        std::string("doc ") + (ctx ? ctx->name().data() : "-") + " " + anchor + (isSourceFile ? " source" : "") + "\n";
  }
  void addWord(const char *word, bool hiPriority) override
  {
    g_collected += std::string("word ") + word + (hiPriority ? " high" : "") + "\n";
  }
  void write(const char *) override {}
};

class PageWorkersTest : public PassFixture
{
protected:
  void SetUp() override
  {
    PassFixture::SetUp();
    resetPageWorkerRun();
    g_collected.clear();
    setWarnOncePerPlace(true);
    Lumenta::indexList->addIndex(new CollectingIndex);
    Lumenta::searchIndex = new CollectingSearch;
    m_tag.open(IO_WriteOnly);
    Lumenta::tagFile.setDevice(&m_tag);
    setPageStep("Generating class documentation...\n");
    // every test of what workers record gets them, however few its tasks
    setPageWorkerSizing(false);
  }
  void TearDown() override
  {
    Lumenta::tagFile.unsetDevice();
    delete Lumenta::searchIndex;
    Lumenta::searchIndex = 0;
    portable_unsetenv("LUMENTA_JOBS");
    setPageWorkerSizing(true);
    setPageClock(nullptr);
    PassFixture::TearDown();
  }

  //! Standard output, standard error, the collectors and the tag file
  //! after running `tasks` with `jobs` workers.
  std::string runWith(const char *jobs, const PageTasks &tasks, const PageFiles &files = PageFiles(),
                      const PageWeights &weights = PageWeights())
  {
    portable_setenv("LUMENTA_JOBS", jobs);
    g_collected.clear();
    m_tag.close();
    m_tag.setBuffer(QByteArray());
    m_tag.open(IO_WriteOnly);
    setWarnOncePerPlace(true);
    testing::internal::CaptureStderr();
    std::string out = outputOf([&] { writePages(tasks, files, nullptr, weights); });
    std::string errText = testing::internal::GetCapturedStderr();
    QByteArray tag = m_tag.buffer();
    return "out:\n" + out + "err:\n" + errText + "collected:\n" + g_collected + "tag:\n" +
           std::string(tag.data() ? tag.data() : "", tag.size());
  }

  // `count` pages of `page` written with `jobs` workers: what runWith gives,
  // and the workers that wrote them (not this process).
  std::pair<std::string, std::set<pid_t>> runCountingWorkers(const char *jobs, int count,
                                                             const std::function<void(int)> &page)
  {
    pid_t *writer = static_cast<pid_t *>(
        mmap(nullptr, count * sizeof(pid_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (writer == MAP_FAILED)
    {
      ADD_FAILURE() << "no memory to share with the workers";
      return {};
    }
    PageTasks tasks;
    for (int i = 0; i < count; i++)
      tasks.push_back([=] {
        writer[i] = getpid();
        page(i);
      });
    std::string out = runWith(jobs, tasks);
    std::set<pid_t> workers(writer, writer + count);
    workers.erase(getpid());
    munmap(writer, count * sizeof(pid_t));
    return {out, workers};
  }

  QBuffer m_tag;
};

MemberDef *member(const char *name, const char *args)
{
  ArgumentList al;
  stringToArgumentList(args, &al);
  MemberDef *md =
      new MemberDef("/p/a.h", 1, 1, "int", name, args, 0, Public, Normal, FALSE, Member, MemberType_Function, 0, &al);
  MemberName *mn = Lumenta::memberNameSDict->find(name);
  if (mn == 0) Lumenta::memberNameSDict->append(name, mn = new MemberName(name));
  mn->append(md);
  return md;
}

TEST_F(PageWorkersTest, WhatTasksAddToSharedStateArrivesInTaskOrder)
{
  MemberDef *md = member("f", "(int x)");
  PageTasks tasks;
  for (int i = 0; i < 7; i++)
  {
    tasks.push_back([i, md] {
      msg("Generating docs for page %d...\n", i);
      // the same located warning from several pages is printed once
      warn("/p/a.h", 3, "the same on every page");
      warn("/p/a.h", 10 + i, "page %d", i);
      err("error of page %d\n", i);
      Lumenta::tagFile << "  <compound>" << i << "</compound>\n";
      Lumenta::indexList->incContentsDepth();
      Lumenta::indexList->addContentsItem(i % 2 == 0, "name", 0, "file", i == 3 ? 0 : "anchor", FALSE, TRUE,
                                          i == 2 ? md : 0);
      Lumenta::indexList->addIndexItem(md, i == 1 ? 0 : md, 0, "title");
      Lumenta::indexList->addIndexFile("page.html");
      Lumenta::indexList->decContentsDepth();
      Lumenta::searchIndex->setCurrentDoc(md, "a1", i == 4);
      Lumenta::searchIndex->addWord("word", i == 5);
    });
  }
  std::string one = runWith("1", tasks);
  EXPECT_NE(one.find("err:\n/p/a.h:3: Warning: the same on every page\n/p/a.h:10: Warning: page 0\n"),
            std::string::npos)
      << one;
  for (const char *jobs : {"2", "3", "7", "16"}) EXPECT_EQ(runWith(jobs, tasks), one) << "jobs " << jobs;
}

// What makes a page that cannot be replayed elsewhere: a figure named from
// text the comment scanner never saw takes its name from the process that
// draws it, so the parent writes that page and the pages after it itself.
void drawUnscannedFigure() { noteFigureDrawn(); }

// The parts a page's tools did not make reach the parent's count, a named
// part once, whatever the number of workers; a page the parent writes
// again (here one drawing a figure) is not counted twice.
TEST_F(PageWorkersTest, MissingPartsAreCountedAsOneProcessCountsThem)
{
  PageTasks tasks;
  for (int i = 0; i < 7; i++)
  {
    tasks.push_back([i] {
      noteMissingOutput(MissingGraph, ("graph" + std::to_string(i % 3)).c_str());
      noteMissingOutput(MissingFormulaLatex);
      if (i == 4) drawUnscannedFigure();
    });
  }
  for (const char *jobs : {"1", "2", "3", "7"})
  {
    resetMissingOutput();
    runWith(jobs, tasks);
    EXPECT_EQ(missingOutputSummary(),
              "10 parts of the output are missing: 3 graphs (dot failed), 7 formulas (latex failed)")
        << "jobs " << jobs;
  }
  resetMissingOutput();
}

// The list of f empty, the argument of g typed "unsigned" and named "int".
void resetLists(MemberDef *f, MemberDef *g)
{
  f->argumentList()->clear();
  Argument *a = g->argumentList()->getFirst();
  a->type = "unsigned";
  a->name = "int";
  a->canType.resize(0);
}

// While the pages are written, comparing argument lists on a page leaves
// them as they stand for every page after it, in whatever worker.
TEST_F(PageWorkersTest, ComparingListsChangesNothing)
{
  MemberDef *f = member("f", "()");
  MemberDef *fVoid = member("f", "(void)");
  MemberDef *g = member("g", "(unsigned x)");
  PageTasks tasks;
  tasks.push_back([] { msg("first\n"); });
  tasks.push_back([=] {
    EXPECT_TRUE(matchArguments2(Lumenta::globalScope, 0, f->argumentList(), Lumenta::globalScope, 0,
                                fVoid->argumentList(), TRUE));
    ArgumentList other;
    Argument *a = new Argument;
    a->type = "unsigned int";
    other.append(a);
    EXPECT_TRUE(matchArguments2(Lumenta::globalScope, 0, g->argumentList(), Lumenta::globalScope, 0, &other, TRUE));
  });
  for (int i = 2; i < 6; i++)
  {
    tasks.push_back([=] {
      Argument *a = g->argumentList()->getFirst();
      msg("page %d: f has %d arguments, g's is '%s' named '%s'\n", i, (int)f->argumentList()->count(),
          qTextOrEmpty(a->type), qTextOrEmpty(a->name));
    });
  }
  setArgumentListsFrozen(true);
  resetLists(f, g);
  std::string one = runWith("1", tasks);
  EXPECT_NE(one.find("page 5: f has 0 arguments, g's is 'unsigned' named 'int'"), std::string::npos) << one;
  for (const char *jobs : {"2", "3", "6"})
  {
    resetLists(f, g);
    EXPECT_EQ(runWith(jobs, tasks), one) << "jobs " << jobs;
    EXPECT_EQ(f->argumentList()->count(), 0u);
  }
  setArgumentListsFrozen(false);
}

// Without the lines `-d workers` adds about the rounds.
std::string withoutRounds(const std::string &text)
{
  std::istringstream in(text);
  std::string line, kept;
  while (std::getline(in, line))
    if (line.compare(0, 6, "step \"") != 0 && line.compare(0, 2, "  ") != 0) kept += line + "\n";
  return kept;
}

// Many tasks are handed out in runs of neighbouring ones: the workers
// write every task once (none is left to the parent), its messages arrive
// in task order, and tasks that write a file in common (here far apart,
// across the runs) leave it as the last of them does in one process,
// however the runs fall to the workers.
TEST_F(PageWorkersTest, ManyTasksInRunsEachRunOnceInTaskOrder)
{
  const int count = 300;
  std::string dir = testing::TempDir();
  auto fileOf = [dir](int i) {
    return dir + "/pageworkers_run_" + std::to_string(i % 3 == 0 ? i % 40 : 100 + i) + ".html";
  };
  PageTasks tasks;
  PageFiles files;
  for (int i = 0; i < count; i++)
  {
    std::string path = fileOf(i);
    tasks.push_back([i, path] {
      if (i % 17 == 0) usleep(2000); // uneven pages, so that the runs shrink unevenly
      msg("Generating docs for page %d...\n", i);
      std::ofstream(path) << "task " << i;
    });
    files.push_back({path.substr(dir.size())});
  }
  auto contents = [&] {
    std::string all;
    for (int i = 0; i < count; i++)
    {
      std::ifstream in(fileOf(i));
      all += std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) + "\n";
    }
    return all;
  };
  std::string one = runWith("1", tasks, files);
  std::string written = contents();
  EXPECT_NE(written.find("task 282\n"), std::string::npos); // the last of the tasks writing file 2
  EXPECT_EQ(written.find("task 42\n"), std::string::npos);
  Debug::setFlag("workers");
  for (const char *jobs : {"3", "8"})
  {
    std::string many = runWith(jobs, tasks, files);
    EXPECT_EQ(withoutRounds(many), one) << "jobs " << jobs;
    EXPECT_NE(many.find("round 1: 300 of 300 pages settled ("), std::string::npos) << many;
    EXPECT_EQ(contents(), written) << "jobs " << jobs;
  }
  Debug::clearFlag("workers");
  for (int i = 0; i < count; i++) unlink(fileOf(i).c_str());
}

// A unit known to weigh far more than the rest is handed out early, alone,
// wherever it stands among the tasks, so that it cannot start last; its
// tasks still run in task order in one worker (here the heavy task shares
// a file with a later one), the messages arrive in task order and the
// file ends as the last of its tasks leaves it, as in one process. The
// light pages before it go out in the first workers' runs, each a share
// of the light pages' weight: a share of all the weight, the heavy unit's
// too, would hand them all to the first worker.
TEST_F(PageWorkersTest, AHeavyUnitIsHandedOutEarly)
{
  const int count = 40, heavy = 30, sharing = 36;
  // the order the tasks started in, then the process that wrote each,
  // shared with the workers
  size_t bytes = (count + 1) * sizeof(int) + count * sizeof(pid_t);
  void *shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  int *started = static_cast<int *>(shared);
  pid_t *writer = reinterpret_cast<pid_t *>(started + count + 1);
  std::string path = testing::TempDir() + "/pageworkers_heavy.html";
  PageTasks tasks;
  PageFiles files;
  PageWeights weights;
  for (int i = 0; i < count; i++)
  {
    tasks.push_back([=] {
      started[i] = __atomic_fetch_add(&started[count], 1, __ATOMIC_SEQ_CST);
      writer[i] = getpid();
      // The first runs' pages last long enough for the next workers'
      // forks, which the sanitizers stretch past ten milliseconds in a
      // process that has run many tests: a worker started after the first
      // one's run would find that worker holding the second run too.
      usleep(i == heavy ? 100 * 1000 : i == sharing ? 0 : i < 8 ? 25 * 1000 : 5000);
      msg("Generating docs for page %d...\n", i);
      if (i == heavy || i == sharing) std::ofstream(path) << "task " << i;
    });
    files.push_back({i == heavy || i == sharing ? "heavy" : "page" + std::to_string(i)});
    weights.push_back(i == heavy ? 100 : 1);
  }
  auto contents = [&] {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  std::string one = runWith("1", tasks, files, weights);
  EXPECT_EQ(contents(), "task 36");
  // jobs, and the light pages the first two runs hold (a quarter of a
  // worker's share of the light pages' weight each)
  for (auto jobsAndPages : {std::make_pair(2, 8), std::make_pair(4, 4)})
  {
    int jobs = jobsAndPages.first;
    SCOPED_TRACE(jobs);
    started[count] = 0;
    EXPECT_EQ(runWith(std::to_string(jobs).c_str(), tasks, files, weights), one);
    // after the first runs of the first workers, long before its place
    // (those runs were handed out first, so their first pages have
    // started; their second ones may start after it on a busy machine)
    EXPECT_LT(started[heavy], count / 3);
    EXPECT_GE(started[heavy], 2);
    EXPECT_GT(started[sharing], started[heavy]);
    EXPECT_EQ(contents(), "task 36");
    std::set<pid_t> writers(writer, writer + jobsAndPages.second);
    EXPECT_EQ(writers.size(), 2u);
  }
  unlink(path.c_str());
  munmap(shared, bytes);
}

// Where the weights are known, a run is a share of the weight left, not of
// the pages: the heavy pages at the start of a step (as the largest
// classes come first) go to several workers at once, where a run of as
// many pages as the light ones get would hold them all in one worker.
TEST_F(PageWorkersTest, ARunIsAShareOfTheWeightLeft)
{
  const int count = 64, heavy = 3;
  int *started = static_cast<int *>(
      mmap(nullptr, (count + 1) * sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(started, MAP_FAILED);
  PageTasks tasks;
  PageWeights weights;
  for (int i = 0; i < count; i++)
  {
    tasks.push_back([=] {
      started[i] = __atomic_fetch_add(&started[count], 1, __ATOMIC_SEQ_CST);
      usleep(i < heavy ? 60 * 1000 : 1000);
      msg("Generating docs for page %d...\n", i);
    });
    // not heavy enough to be handed out alone
    weights.push_back(i < heavy ? 50 : 1);
  }
  std::string one = runWith("1", tasks, PageFiles(), weights);
  started[count] = 0;
  EXPECT_EQ(runWith("2", tasks, PageFiles(), weights), one);
  // the second heavy page is begun beside the first, not after it
  EXPECT_LT(started[1], 2);
  munmap(started, (count + 1) * sizeof(int));
}

// A worker that finds no run left to take takes over the later half of
// the run another worker holds behind a slow page, until none is left;
// the pages still arrive in task order.
TEST_F(PageWorkersTest, AnIdleWorkerTakesOverTheRestOfARunHeldBehindASlowPage)
{
  const int count = 64;
  // the process that wrote each task, shared with the workers
  pid_t *writer = static_cast<pid_t *>(
      mmap(nullptr, count * sizeof(pid_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(writer, MAP_FAILED);
  PageTasks tasks;
  for (int i = 0; i < count; i++)
    tasks.push_back([=] {
      writer[i] = getpid();
      if (i == 0) usleep(300 * 1000);
      msg("Generating docs for page %d...\n", i);
    });
  std::string one = runWith("1", tasks);
  EXPECT_EQ(runWith("2", tasks), one);
  EXPECT_NE(writer[0], getpid());
  // the slow page's run held the first eighth of the tasks
  int takenOver = 0;
  for (int i = 1; i < count / 8; i++)
    if (writer[i] != writer[0]) takenOver++;
  EXPECT_GE(takenOver, count / 8 - 2);
  munmap(writer, count * sizeof(pid_t));
}

// A heavy page that ends the run, written first by its worker, ends it as
// in one process: the pages before it in task order are all written (by
// the parent where its worker had taken them), none after it.
TEST_F(PageWorkersTest, AHeavyPageThatEndsTheRunEndsItInTaskOrder)
{
  PageTasks tasks;
  PageWeights weights;
  const int count = 30, heavy = 20;
  for (int i = 0; i < count; i++)
  {
    tasks.push_back([=] {
      usleep(1000);
      err("page %d\n", i);
      if (i == heavy) exit(3);
    });
    weights.push_back(i == heavy ? 100 : 1);
  }
  portable_setenv("LUMENTA_JOBS", "3");
  std::string before;
  for (int i = 0; i <= heavy; i++) before += "Error: page " + std::to_string(i) + "\n";
  EXPECT_EXIT(writePages(tasks, PageFiles(), nullptr, weights), ::testing::ExitedWithCode(3), before + "$");
}

// A documented member with an anchor, the tag file lists it.
MemberDef *tagged(const char *name, MemberType type, const char *args = "")
{
  MemberDef *md = new MemberDef("/p/a.h", 1, 1, "int", name, args, 0, Public, Normal, FALSE, Member, type, 0, 0);
  MemberName *mn = Lumenta::memberNameSDict->find(name);
  if (mn == 0) Lumenta::memberNameSDict->append(name, mn = new MemberName(name));
  mn->append(md);
  md->setDocumentation("Docs.", "/p/a.h", 1);
  md->setAnchor();
  return md;
}

// Members listed on several pages: their tag-file elements and search words
// go with the first page that lists them for each kind of page, among the
// text the pages write around them, however the pages are shared out. An
// enumeration writes its values with it, also a value written on its own
// before. The marks do not keep the pages from settling in the first round.
TEST_F(PageWorkersTest, TagElementsGoWithTheFirstPageListingThem)
{
  Config_getString("GENERATE_TAGFILE") = "out.tag";
  Config::optionsChanged();
  const DefinitionIntf::DefType C = DefinitionIntf::TypeClass, F = DefinitionIntf::TypeFile;
  // f, g, the enumeration E and its values V0 and V1, made anew for each run
  MemberDef *m[5];
  auto fresh = [&m] {
    m[0] = tagged("f", MemberType_Function, "(int)");
    m[1] = tagged("g", MemberType_Function, "()");
    m[2] = tagged("E", MemberType_Enumeration);
    for (int i = 0; i < 2; i++)
    {
      m[3 + i] = tagged(i == 0 ? "V0" : "V1", MemberType_EnumValue);
      m[3 + i]->setEnumScope(m[2]);
      m[2]->insertEnumField(m[3 + i]);
    }
  };
  typedef std::vector<std::pair<int, DefinitionIntf::DefType>> Listing;
  const std::vector<Listing> listed = {
      {}, {{0, C}, {3, C}}, {{2, C}}, {{1, C}, {0, C}}, {{4, C}, {0, F}}, {{0, C}, {1, F}}, {{2, C}, {0, F}}};
  PageTasks tasks;
  for (size_t i = 0; i < listed.size(); i++)
    tasks.push_back([i, &listed, &m] {
      Lumenta::tagFile << "  <compound>" << static_cast<int>(i) << "\n";
      Lumenta::searchIndex->addWord("before", FALSE);
      for (const auto &l : listed[i]) m[l.first]->_writeTagData(l.second);
      Lumenta::searchIndex->addWord("after", FALSE);
      Lumenta::tagFile << "  </compound>\n";
    });
  fresh();
  std::string one = runWith("1", tasks);
  auto count = [](const std::string &text, const std::string &what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
  };
  // f for classes and files, V0 alone and with E, V1 with E only
  EXPECT_EQ(count(one, "<name>f</name>"), 2u) << one;
  EXPECT_EQ(count(one, "<name>V0</name>"), 2u) << one;
  EXPECT_EQ(count(one, "<name>V1</name>"), 1u) << one;
  EXPECT_EQ(count(one, "<name>E</name>"), 1u) << one;
  Debug::setFlag("workers");
  for (const char *jobs : {"2", "3", "7"})
  {
    fresh();
    std::string many = runWith(jobs, tasks);
    // the tag file last, apart: its lines are indented as the rounds' are
    size_t tag = many.find("\ntag:\n");
    ASSERT_NE(tag, std::string::npos);
    EXPECT_EQ(withoutRounds(many.substr(0, tag)) + many.substr(tag + 1), one) << "jobs " << jobs;
    EXPECT_NE(many.find("round 1: 7 of 7 pages settled"), std::string::npos) << many;
    // the parent's members carry the marks, for the pages it writes later
    EXPECT_TRUE(m[0]->isTagDataWritten(1u << F));
    EXPECT_TRUE(m[4]->isTagDataWritten(1u << C));
    EXPECT_FALSE(m[4]->isTagDataWritten(1u << F));
  }
  Debug::clearFlag("workers");
}

// Without a tag file the marks would guard nothing: none is set.
TEST_F(PageWorkersTest, NoTagFileNoTagMarks)
{
  MemberDef *f = tagged("f", MemberType_Function, "(int)");
  f->_writeTagData(DefinitionIntf::TypeClass);
  EXPECT_FALSE(f->isTagDataWritten(1u << DefinitionIntf::TypeClass));
}

// The lookup cache's hits and misses the run reports: the parent's and
// those the workers counted for the pages they wrote.
std::pair<int64_t, int64_t> reportedCacheCounts()
{
  int64_t hits = 0, misses = 0;
  pageWorkerCacheCounts(hits, misses);
  return {hits + Lumenta::lookupCache->hits(), misses + Lumenta::lookupCache->misses()};
}

// Each process keeps its own lookup cache; the figures are the sum of each
// page's own, counted once for the page that stays, whether a worker or the
// parent wrote it (page 3 cannot be replayed: the parent writes it and the
// pages after it).
TEST_F(PageWorkersTest, TheLookupCacheFiguresAddUpThePagesOwn)
{
  Debug::setFlag("workers");
  PageTasks tasks;
  for (int i = 0; i < 8; i++)
    tasks.push_back([=] {
      std::string key = "k" + std::to_string(i);
      // a miss before the store
      storeLookup(key.c_str(), LookupInfo(0, 0, "v"));
      if (i == 3) drawUnscannedFigure();
      Lumenta::lookupCache->find(key.c_str()); // a hit
      Lumenta::lookupCache->find("absent");    // a miss
    });
  for (const char *jobs : {"1", "4"})
  {
    delete Lumenta::lookupCache;
    Lumenta::lookupCache = new QCache<LookupInfo>(64, 7);
    Lumenta::lookupCache->setAutoDelete(TRUE);
    std::pair<int64_t, int64_t> before = reportedCacheCounts();
    std::string text = runWith(jobs, tasks);
    std::pair<int64_t, int64_t> after = reportedCacheCounts();
    EXPECT_EQ(after.first - before.first, 8) << "jobs " << jobs << "\n" << text;
    EXPECT_EQ(after.second - before.second, 16) << "jobs " << jobs << "\n" << text;
    if (std::string(jobs) == "4")
    {
      EXPECT_NE(text.find("round 1: 3 of 8 pages settled (not replayable)"), std::string::npos) << text;
    }
  }
  Debug::clearFlag("workers");
}

TEST_F(PageWorkersTest, TasksThatWriteOneFileLeaveItAsTheLastOfThemWrites)
{
  // Two classes of one name share a page; the later task's page stays, as
  // in one process, even when the earlier one takes longer.
  std::string path = testing::TempDir() + "/pageworkers_same_page.html";
  PageTasks tasks;
  tasks.push_back([path] {
    usleep(300 * 1000);
    std::ofstream(path) << "first";
  });
  tasks.push_back([path] { std::ofstream(path) << "second"; });
  PageFiles files{{"same_page", "first_inner"}, {"second_inner", "same_page"}};
  runWith("2", tasks, files);
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "second");
  unlink(path.c_str());
}

// Where another process holds the lock for naming files, a worker's pages
// wait unnamed; they have their names when the step ends, and what naming
// one meets is reported and fails the run as in one process.
TEST_F(PageWorkersTest, PagesWaitingForTheirNamesHaveThemWhenTheStepEnds)
{
  std::string dir = testing::TempDir() + "/pageworkers_waiting";
  auto page = [dir](int i) { return dir + "/page" + std::to_string(i) + ".html"; };
  PageTasks tasks;
  for (int i = 0; i < 6; i++)
    tasks.push_back([page, i] {
      ReplaceFile f(err);
      f.letLinkWait();
      if (!f.open(page(i).c_str(), "Could not open file %s for writing\n")) return;
      f.file().writeBlock(("page " + std::to_string(i)).c_str(), 6);
      f.commit();
      // taken while the page waits for its name
      if (i == 2) symlink("missing", page(i).c_str());
    });
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  ReplaceFile::resetFailures();
  ReplaceFile::shareLinkLock();
  ReplaceFile::setLinkLockTaken(true);
  std::string output = runWith("2", tasks);
  ReplaceFile::setLinkLockTaken(false);
  EXPECT_EQ("out:\nerr:\nError: Cannot write " + page(2) + ": it is a symbolic link\ncollected:\ntag:\n", output);
  EXPECT_TRUE(ReplaceFile::anyFailed());
  EXPECT_TRUE(std::filesystem::is_symlink(page(2)));
  for (int i = 0; i < 6; i++)
  {
    if (i == 2) continue;
    EXPECT_EQ("page " + std::to_string(i), TempDir::read(page(i)));
  }
  ReplaceFile::resetFailures();
  std::filesystem::remove_all(dir);
}

// A page's file named after the page is done (later in the worker, or as
// its pages end) reports what naming it meets with that page, however the
// page is settled: replayed from the worker's log (a later page of the
// worker is written again) or written again itself; the run fails, and
// reports it where one process does.
TEST_F(PageWorkersTest, WhatNamingAWaitingFileReportsGoesWithItsPage)
{
  std::string dir = testing::TempDir() + "/pageworkers_naming";
  auto page = [dir](int i) { return dir + "/page" + std::to_string(i) + ".html"; };
  struct Case
  {
    const char *name;
    int figurePage; // written again from here on
    int endingPage; // ends the run
  } cases[] = {
      {"the failing page replayed", 6, -1},
      {"the failing page written again", 0, -1},
      {"a later page ends the run", -1, 6},
  };
  auto fresh = [dir] {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ReplaceFile::resetFailures();
  };
  ReplaceFile::shareLinkLock();
  for (const Case &c : cases)
  {
    PageTasks tasks;
    for (int i = 0; i < 8; i++)
      tasks.push_back([page, i, c] {
        err("writing page %d\n", i);
        // what a first writing of the page left
        unlink(page(i).c_str());
        ReplaceFile f(err);
        f.letLinkWait();
        if (!f.open(page(i).c_str(), "Could not open file %s for writing\n")) return;
        f.file().writeBlock(("page " + std::to_string(i)).c_str(), 6);
        // taken while the page is written
        if (i == 1) symlink("missing", page(i).c_str());
        f.commit();
        if (i == c.figurePage) drawUnscannedFigure();
        if (i == c.endingPage) exit(3);
      });
    const std::string failure = "Error: Cannot write " + page(1) + ": it is a symbolic link\n";
    if (c.endingPage >= 0)
    {
      std::string before;
      for (int i = 0; i <= c.endingPage; i++)
        before += "Error: writing page " + std::to_string(i) + "\n" + (i == 1 ? failure : "");
      for (const char *jobs : {"1", "2", "3"})
      {
        fresh();
        portable_setenv("LUMENTA_JOBS", jobs);
        ReplaceFile::setLinkLockTaken(true);
        EXPECT_EXIT(writePages(tasks), ::testing::ExitedWithCode(3), before + "$") << c.name << ", jobs " << jobs;
        ReplaceFile::setLinkLockTaken(false);
      }
      continue;
    }
    fresh();
    std::string one = runWith("1", tasks);
    EXPECT_TRUE(ReplaceFile::anyFailed()) << c.name;
    EXPECT_NE(std::string::npos, one.find(failure)) << one;
    for (const char *jobs : {"2", "3"})
    {
      fresh();
      ReplaceFile::setLinkLockTaken(true);
      std::string many = runWith(jobs, tasks);
      ReplaceFile::setLinkLockTaken(false);
      EXPECT_EQ(one, many) << c.name << ", jobs " << jobs;
      EXPECT_TRUE(ReplaceFile::anyFailed()) << c.name << ", jobs " << jobs;
      EXPECT_TRUE(std::filesystem::is_symlink(page(1))) << c.name << ", jobs " << jobs;
    }
  }
  ReplaceFile::resetFailures();
  std::filesystem::remove_all(dir);
}

// The pages' diagrams are queued; a worker writes its pages' images with
// them and inherits none, so none is written twice.
TEST_F(PageWorkersTest, QueuedImagesAreWrittenWithTheirPagesAndNeverInherited)
{
  std::string dir = testing::TempDir() + "/pageworkers_images";
  mkdir(dir.c_str(), 0755);
  auto picture = [](int i) {
    auto img = std::make_unique<Image>(30 + i, 12);
    img->drawRect(0, 0, 30 + i, 12, 1, 0xffffffff);
    img->writeString(2, 1, "C", 1);
    return img;
  };
  auto name = [dir](int i) { return dir + "/page" + std::to_string(i) + ".png"; };
  std::string before = dir + "/before.png", missing = dir + "/no/such.png";
  PageTasks tasks;
  for (int i = 0; i < 5; i++)
    tasks.push_back([=] {
      struct stat st;
      err("page %d: %d queued, the step's first image %s\n", i, static_cast<int>(queuedImageCount()),
          stat(before.c_str(), &st) == 0 ? "written" : "missing");
      picture(i)->saveQueued(name(i).c_str());
      if (i == 2) picture(i)->saveQueued(missing.c_str());
    });
  for (const char *jobs : {"1", "3"})
  {
    SCOPED_TRACE(jobs);
    for (int i = -1; i < 5; i++) unlink(i < 0 ? before.c_str() : name(i).c_str());
    picture(9)->saveQueued(before.c_str());
    std::string out = runWith(jobs, tasks);
    // The step's end writes what one process left queued.
    testing::internal::CaptureStderr();
    writeQueuedImages();
    out += testing::internal::GetCapturedStderr();
    EXPECT_EQ(queuedImageCount(), 0u);
    const std::string failure = "could not write to file " + missing + "\n";
    size_t at = out.find(failure);
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.find(failure, at + 1), std::string::npos) << "reported twice: " << out;
    if (std::string(jobs) != "1")
    {
      for (int i = 0; i < 5; i++)
        EXPECT_NE(out.find("page " + std::to_string(i) + ": 0 queued, the step's first image written\n"),
                  std::string::npos)
            << out;
      // in the order of the pages, after the page that queued it
      EXPECT_LT(out.find("page 2:"), at);
      EXPECT_GT(out.find("page 3:"), at);
    }
    for (int i = 0; i < 5; i++)
    {
      std::string direct = dir + "/direct.png";
      ASSERT_TRUE(picture(i)->save(direct.c_str()));
      std::ifstream a(name(i)), b(direct);
      std::stringstream sa, sb;
      sa << a.rdbuf();
      sb << b.rdbuf();
      EXPECT_FALSE(sa.str().empty()) << name(i);
      EXPECT_EQ(sa.str(), sb.str()) << name(i);
    }
  }
}

// A step books its tasks' time under the steps they belong to: what a task
// took in a worker must reach the parent.
TEST_F(PageWorkersTest, TheSecondsOfEachTaskArriveFromWhereItRan)
{
  PageTasks tasks;
  for (int i = 0; i < 4; i++)
    tasks.push_back([i] {
      if (i % 2 == 1) usleep(60 * 1000);
    });
  for (const char *jobs : {"1", "2"})
  {
    portable_setenv("LUMENTA_JOBS", jobs);
    std::vector<double> seconds;
    writePages(tasks, PageFiles(), &seconds);
    ASSERT_EQ(seconds.size(), tasks.size()) << "jobs " << jobs;
    EXPECT_GE(seconds[1], 0.05) << "jobs " << jobs;
    EXPECT_GE(seconds[3], 0.05) << "jobs " << jobs;
  }
}

TEST_F(PageWorkersTest, AWorkerThatDiesFailsTheRunNamingTheStep)
{
  PageTasks tasks;
  for (int i = 0; i < 4; i++)
    tasks.push_back([i] {
      if (i == 2) raise(SIGKILL);
    });
  portable_setenv("LUMENTA_JOBS", "2");
  EXPECT_EXIT(writePages(tasks), ::testing::ExitedWithCode(1),
              "Error: a worker process writing the pages of step \"Generating class documentation\" was killed by "
              "signal 9");
}

// A worker whose log is whole is left to end while its pages are
// replayed; it is reaped by a later step, so that a run of many steps
// leaves no ended workers behind.
TEST_F(PageWorkersTest, WorkersLeftToEndAreReapedByALaterStep)
{
  const int count = 6;
  pid_t *writer =
      static_cast<pid_t *>(mmap(nullptr, count * sizeof(pid_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(writer, MAP_FAILED);
  PageTasks tasks;
  for (int i = 0; i < count; i++)
    tasks.push_back([i, writer] {
      writer[i] = getpid();
      usleep(20 * 1000);
    });
  std::string first = runWith("3", tasks);
  std::set<pid_t> workers(writer, writer + count);
  workers.erase(getpid());
  ASSERT_FALSE(workers.empty()) << first;
  usleep(300 * 1000);
  runWith("3", PageTasks(4, [] {}));
  for (pid_t pid : workers) EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1) << "worker " << pid << " not reaped";
  munmap(writer, count * sizeof(pid_t));
}

int g_afterSteps = 0;

// One pool of workers writes the pages of several steps: forked once (for
// the first), its workers see what the model gained between the steps as
// the parent did, also from pages the parent wrote itself (the references
// pages recorded, in page order: of two overloads of one name the first
// recorded is listed; each step's `after`), so the last step reads as in
// one process.
TEST_F(PageWorkersTest, APoolForkedOnceWritesSeveralStepsAsOneProcessDoes)
{
  Config_getBool("REFERENCED_BY_RELATION") = TRUE;
  Config::optionsChanged();
  const int count = 8;
  pid_t *writer = static_cast<pid_t *>(
      mmap(nullptr, 2 * count * sizeof(pid_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(writer, MAP_FAILED);
  // `jobs` for the pool and its first and last steps, `referringJobs` for
  // the step whose pages record the references
  int runs = 0;
  auto run = [&](const char *jobs, const char *referringJobs) {
    MemberDef *callee = member(("callee" + std::to_string(runs++)).c_str(), "()");
    MemberDef *byInt = member("f", "(int)"), *byChar = member("f", "(char)");
    PageStep first, referring, last;
    for (int i = 0; i < count; i++)
    {
      first.tasks.push_back([=] {
        writer[i] = getpid();
        usleep(2000);
      });
      referring.tasks.push_back([=] {
        usleep(2000);
        if (i == 5) addDocCrossReference(byChar, callee);
        if (i == 6) addDocCrossReference(byInt, callee);
      });
      last.tasks.push_back([=] {
        writer[count + i] = getpid();
        usleep(2000);
        std::string refs;
        if (MemberSDict *by = callee->getReferencedByMembers())
        {
          MemberSDict::Iterator it(*by);
          for (MemberDef *md; (md = it.current()); ++it) refs += md->name() + md->argsString() + " ";
        }
        err("page %d: %safter %d\n", i, refs.c_str(), g_afterSteps);
      });
    }
    referring.after = [] { g_afterSteps++; };
    g_afterSteps = 0;
    portable_setenv("LUMENTA_JOBS", jobs);
    testing::internal::CaptureStderr();
    openPagePool({&first, &referring, &last});
    writePageStep(first);
    portable_setenv("LUMENTA_JOBS", referringJobs);
    writePageStep(referring);
    portable_setenv("LUMENTA_JOBS", jobs);
    writePageStep(last);
    closePagePool();
    return testing::internal::GetCapturedStderr();
  };
  std::string one = run("1", "1");
  EXPECT_NE(one.find("Error: page 0: f(char) after 1\n"), std::string::npos) << one;
  for (const char *referringJobs : {"3", "1"})
  {
    EXPECT_EQ(run("3", referringJobs), one) << "references recorded with " << referringJobs;
    std::set<pid_t> firstWriters(writer, writer + count), lastWriters(writer + count, writer + 2 * count);
    EXPECT_EQ(firstWriters.count(getpid()), 0u);
    EXPECT_EQ(lastWriters.count(getpid()), 0u);
    // A worker that started late may have found no page of the first step
    // left; so what shows one pool is that the two steps together were
    // written by no more processes than the pool holds.
    std::set<pid_t> writers(firstWriters);
    writers.insert(lastWriters.begin(), lastWriters.end());
    EXPECT_LE(writers.size(), 3u) << "the last step's pages are written by the workers forked for the first";
  }
  munmap(writer, 2 * count * sizeof(pid_t));
}

// Pages of a later step written by the pool's workers with an earlier one
// are replayed in their own place, what this process wrote meanwhile
// between them, as one process writes them; where the model the workers
// read gained a reference since they were handed the step, they are not,
// and the caller writes them anew.
TEST_F(PageWorkersTest, PagesHeldForALaterPlaceAreReplayedThere)
{
  Config_getBool("REFERENCED_BY_RELATION") = TRUE;
  Config::optionsChanged();
  const int count = 6;
  pid_t *writer = static_cast<pid_t *>(
      mmap(nullptr, count * sizeof(pid_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(writer, MAP_FAILED);
  MemberDef *caller = member("caller", "()"), *callee = member("callee", "()");
  // whether the held pages were replayed, and what the run said
  auto run = [&](const char *jobs, bool gain) {
    PageStep step;
    PageTasks held;
    for (int i = 0; i < count; i++)
    {
      step.tasks.push_back([=] {
        usleep(1000);
        err("page %d\n", i);
      });
      held.push_back([=] {
        writer[i] = getpid();
        usleep(1000);
        err("held %d\n", i);
      });
    }
    step.heldFrom = step.tasks.size();
    step.tasks.insert(step.tasks.end(), held.begin(), held.end());
    portable_setenv("LUMENTA_JOBS", jobs);
    testing::internal::CaptureStderr();
    openPagePool({&step});
    writePageStep(step);
    err("between\n");
    if (gain) addDocCrossReference(caller, callee);
    bool replayed = replayHeldPages(0, 3);
    if (!replayed)
      for (int i = 0; i < 3; i++) held[i]();
    err("meanwhile\n");
    if (!replayHeldPages(3, count))
      for (int i = 3; i < count; i++) held[i]();
    closePagePool();
    forgetHeldPages();
    return std::make_pair(replayed, testing::internal::GetCapturedStderr());
  };
  auto one = run("1", false);
  EXPECT_FALSE(one.first);
  EXPECT_NE(one.second.find("page 5\nError: between\nError: held 0"), std::string::npos) << one.second;
  auto three = run("3", false);
  EXPECT_TRUE(three.first);
  EXPECT_EQ(three.second, one.second);
  EXPECT_EQ(std::set<pid_t>(writer, writer + count).count(getpid()), 0u) << "held pages written here";
  auto gained = run("3", true);
  EXPECT_FALSE(gained.first);
  EXPECT_EQ(gained.second, one.second);
  munmap(writer, count * sizeof(pid_t));
}

// A step of the pool is handed out as a step of its own workers: the tasks
// that write one file to one worker, a heavy unit early; every page once,
// as in one process. Its units are enough for every worker of the pool to
// take a few: no page is written here first while they wait.
TEST_F(PageWorkersTest, AStepOfThePoolIsHandedOutAsAStepOfItsOwn)
{
  setPageWorkerSizing(true);
  const int count = 16;
  pid_t *writer =
      static_cast<pid_t *>(mmap(nullptr, count * sizeof(pid_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(writer, MAP_FAILED);
  auto run = [&](const char *jobs) {
    PageStep warm, step;
    warm.tasks.assign(count, [] { usleep(5000); });
    for (int i = 0; i < count; i++)
    {
      step.tasks.push_back([=] {
        writer[i] = getpid();
        usleep(5000);
        msg("page %d\n", i);
      });
      step.files.push_back({"page" + std::to_string(i == 9 ? 3 : i)});
      step.weights.push_back(i == 12 ? 100 : 1);
    }
    portable_setenv("LUMENTA_JOBS", jobs);
    std::string out = outputOf([&] {
      openPagePool({&warm, &step});
      setPageStep("Generating warm pages...\n");
      writePageStep(warm);
      setPageStep("Generating handed pages...\n");
      writePageStep(step);
      closePagePool();
    });
    resetPageWorkerRun();
    return out;
  };
  std::string one = run("1");
  EXPECT_EQ(run("4"), one);
  for (int i = 0; i < count; i++) EXPECT_NE(writer[i], getpid()) << "page " << i;
  EXPECT_EQ(writer[3], writer[9]) << "the pages of one file go to one worker";
  munmap(writer, count * sizeof(pid_t));
}

TEST_F(PageWorkersTest, AWorkerOfThePoolThatDiesFailsTheRunNamingItsStep)
{
  PageStep first, second;
  first.tasks.assign(4, [] {});
  for (int i = 0; i < 4; i++)
    second.tasks.push_back([i] {
      if (i == 2) raise(SIGKILL);
    });
  portable_setenv("LUMENTA_JOBS", "2");
  EXPECT_EXIT(
      {
        openPagePool({&first, &second});
        writePageStep(first);
        setPageStep("Generating namespace index...\n");
        writePageStep(second);
      },
      ::testing::ExitedWithCode(1),
      "Error: a worker process writing the pages of step \"Generating namespace index\" was killed by signal 9");
}

TEST_F(PageWorkersTest, TheNumberOfWorkersComesFromTheEnvironment)
{
  portable_setenv("LUMENTA_JOBS", "3");
  EXPECT_EQ(pageWorkerCount(), 3);
  portable_setenv("LUMENTA_JOBS", "1");
  EXPECT_EQ(pageWorkerCount(), 1);
  portable_unsetenv("LUMENTA_JOBS");
  EXPECT_EQ(pageWorkerCount(), 1);
  portable_setenv("LUMENTA_JOBS", "many");
  std::string warnings = warningsOf([] { EXPECT_EQ(pageWorkerCount(), 1); });
  EXPECT_NE(warnings.find("LUMENTA_JOBS=many is not a number of workers"), std::string::npos) << warnings;
  // the program's default (the processors) when the variable is unset;
  // LUMENTA_JOBS=1, or a value that is no number, keeps one process
  setDefaultPageWorkerCount(6);
  EXPECT_EQ(pageWorkerCount(), 1);
  portable_unsetenv("LUMENTA_JOBS");
  EXPECT_EQ(pageWorkerCount(), 6);
  portable_setenv("LUMENTA_JOBS", "1");
  EXPECT_EQ(pageWorkerCount(), 1);
  setDefaultPageWorkerCount(1);
}

// A step is written by as many workers as its work is worth: by its count
// of tasks the first time, by what they took where it ran before; one that
// is worth no worker is written here, and reads as it does with workers.
// Pages of a file each are written here first while their pace says the
// step is too light for a worker.
TEST_F(PageWorkersTest, AStepIsWrittenByTheWorkersItsWorkIsWorth)
{
  setPageWorkerSizing(true);
  const int most = 16;
  // per task: whether it ran in a worker (shared with them)
  int *inWorker =
      static_cast<int *>(mmap(nullptr, most * sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(inWorker, MAP_FAILED);
  pid_t parent = getpid();
  struct Case
  {
    const char *step;
    int tasks;
    int sleepMs;
    bool firstInWorkers, againInWorkers;
    int tasksAFile;
  } cases[] = {
      {"Generating few light pages...\n", 3, 0, false, false, 2},
      {"Generating few heavy pages...\n", 3, 30, false, true, 2},
      {"Generating many light pages...\n", most, 0, true, false, 2},
      {"Generating many light pages of a file each...\n", most, 0, false, false, 1},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.step);
    setPageStep(c.step);
    PageTasks tasks;
    PageFiles files;
    for (int i = 0; i < c.tasks; i++)
    {
      tasks.push_back([=] {
        inWorker[i] = getpid() != parent;
        if (c.sleepMs) usleep(c.sleepMs * 1000);
        msg("page %d\n", i);
        Lumenta::tagFile << "<page/>\n";
      });
      // two tasks that write one file go to one worker
      files.push_back({"page" + std::to_string(i / c.tasksAFile)});
    }
    auto where = [&] {
      std::string w;
      for (int i = 0; i < c.tasks; i++) w += inWorker[i] ? 'w' : 'p';
      return w;
    };
    std::string first = runWith("4", tasks, files);
    EXPECT_EQ(where(), std::string(c.tasks, c.firstInWorkers ? 'w' : 'p'));
    std::string again = runWith("4", tasks, files);
    EXPECT_EQ(where(), std::string(c.tasks, c.againInWorkers ? 'w' : 'p'));
    std::string one = runWith("1", tasks, files);
    EXPECT_EQ(first, one);
    EXPECT_EQ(again, one);
    EXPECT_NE(one.find("page " + std::to_string(c.tasks - 1) + "\n"), std::string::npos) << one;
  }
  // a step that writes one light page, then many heavy ones under the same
  // name: what the light page took says nothing of the others, and the
  // first heavy one, written here, shows that the rest is worth workers
  setPageStep("Generating index pages...\n");
  runWith("4", PageTasks{[] { msg("title page\n"); }});
  PageTasks heavy;
  for (int i = 0; i < most; i++)
    heavy.push_back([=] {
      inWorker[i] = getpid() != parent;
      usleep(5000);
      msg("page %d\n", i);
    });
  std::string four = runWith("4", heavy);
  for (int i = 0; i < most; i++) EXPECT_EQ(inWorker[i] != 0, i > 0) << "page " << i;
  EXPECT_EQ(four, runWith("1", heavy));
  munmap(inWorker, most * sizeof(int));
}

// What the pages and forks of the sizing tests seem to take, on a clock of
// each process's own that their tasks move, and that each reading in the
// test's own process moves by g_readSeconds (a fork, timed between two
// readings, seems to take that): the pace the sizing sees is then the same
// however busy the machine.
double g_pageSeconds = 0, g_readSeconds = 0;
pid_t g_clockReader = 0;
double pageSeconds()
{
  if (getpid() == g_clockReader) g_pageSeconds += g_readSeconds;
  return g_pageSeconds;
}
void usePageSeconds(double readSeconds)
{
  g_pageSeconds = 0;
  g_readSeconds = readSeconds;
  g_clockReader = getpid();
  setPageClock(pageSeconds);
}

// A step forks a worker only while the pages left, at the pace the running
// workers write them, save more time than the worker costs: pages that
// take long each get every worker allowed (however few pages are done when
// the last is forked, and however light the pages before them), pages
// worth a few workers' shares in all get fewer, and pages too light for
// any worker get none; each reads as one process writes it. The first
// page a process writes pays for its start, which is not the pace of the
// pages left. A first page light among heavy ones by weight, where each
// page's fixed cost is most of it (search results: a letter of 3 entries
// before letters of 76), promises far more than the step holds: its pages
// are timed longer here before any worker is forked. So are pages written
// here first that stop at a file of several pages (the navigation tree's).
TEST_F(PageWorkersTest, AWorkerIsForkedOnlyWhileItPaysForItself)
{
  setPageWorkerSizing(true);
  // a fork seems to take nothing
  usePageSeconds(0);
  const int most = 100, jobs = 8;
  // per task: the process that wrote it (shared with the workers)
  pid_t *writer =
      static_cast<pid_t *>(mmap(nullptr, most * sizeof(pid_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(writer, MAP_FAILED);
  struct Case
  {
    const char *step;
    int tasks;
    double seconds; // what each page seems to take
    int sleepMs;    // what it takes, so that pages are left while the workers are forked
    int lightFirst; // pages that take nothing before the others
    size_t fewest, most; // workers
    double starting = 0; // what the first page of each process seems to take beside
    bool weighed = false; // the first page weighs 3, the others 76
    int sharedFrom = 0;   // the pages from here on go two to a file (0: none)
  } cases[] = {
      {"Generating slow pages...\n", 4 * jobs, 0.15, 150, 0, jobs, jobs},
      {"Generating light then slow pages...\n", 8 * jobs, 0.1, 100, 4 * jobs, jobs, jobs},
      // a tenth of a second in all: the shares of more than a few workers
      // are too little for one
      {"Generating pages worth a few workers...\n", most, 0.001, 1, 0, 1, jobs / 2},
      {"Generating quick pages...\n", most, 0.0001, 0, 0, 0, 0},
      // the workers started before the pace is known, and no more
      {"Generating quick pages of slow starters...\n", most, 0.0003, 1, 0, 1, 3, 0.05},
      {"Generating light weighed pages...\n", most, 0.00005, 0, 0, 0, 0, 0, true},
      {"Generating light pages, then files of two...\n", most, 0.00005, 0, 0, 0, 0, 0, false, 40},
      {"Generating weighed pages worth a few workers...\n", most, 0.001, 1, 0, 1, jobs / 2, 0, true},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.step);
    setPageStep(c.step);
    PageTasks tasks;
    PageFiles files;
    PageWeights weights;
    for (int i = 0; i < c.tasks; i++)
    {
      if (c.sharedFrom) files.push_back({"page" + std::to_string(i < c.sharedFrom ? i : (c.sharedFrom + i) / 2)});
      if (c.weighed) weights.push_back(i == 0 ? 3 : 76);
      tasks.push_back([=] {
        static pid_t started = 0;
        if (started != getpid()) g_pageSeconds += c.starting;
        started = getpid();
        writer[i] = getpid();
        if (i < c.lightFirst) return;
        g_pageSeconds += c.seconds;
        if (c.sleepMs) usleep(c.sleepMs * 1000);
        msg("page %d\n", i);
      });
    }
    std::string many = runWith(std::to_string(jobs).c_str(), tasks, files, weights);
    std::set<pid_t> workers(writer, writer + c.tasks);
    workers.erase(getpid());
    EXPECT_GE(workers.size(), c.fewest);
    EXPECT_LE(workers.size(), c.most);
    if (c.most < static_cast<size_t>(jobs))
    {
      EXPECT_EQ(many, runWith("1", tasks, files, weights));
    }
  }
  setPageClock(nullptr);
  munmap(writer, most * sizeof(pid_t));
}

// The workers of the pool that the pace of a step pays for start together
// once it is known: each one started asks for one more page done before
// the pace counts again, and a step whose pages are all slow would take
// its workers on one slow page at a time, the last ones late.
TEST_F(PageWorkersTest, TheWorkersOfThePoolThePacePaysForStartTogether)
{
  setPageWorkerSizing(true);
  // a fork seems to take nothing
  usePageSeconds(0);
  const int count = 32, jobs = 8;
  pid_t *writer =
      static_cast<pid_t *>(mmap(nullptr, count * sizeof(pid_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(writer, MAP_FAILED);
  PageStep warm, slow;
  for (int i = 0; i < count; i++)
  {
    warm.tasks.push_back([] {
      g_pageSeconds += 0.15;
      usleep(20000);
    });
    slow.tasks.push_back([=] {
      writer[i] = getpid();
      g_pageSeconds += 0.15;
      usleep(30000);
      msg("page %d\n", i);
    });
  }
  portable_setenv("LUMENTA_JOBS", std::to_string(jobs).c_str());
  std::string many = outputOf([&] {
    openPagePool({&warm, &slow});
    setPageStep("Generating warm pages...\n");
    writePageStep(warm);
    setPageStep("Generating slow pages...\n");
    writePageStep(slow);
    closePagePool();
  });
  resetPageWorkerRun();
  // The first page is written here; the first workers' two pages each
  // show the pace, and the rest of the pool starts with their third.
  std::set<pid_t> early(writer + 1, writer + 15);
  EXPECT_EQ(early.count(getpid()), 0u);
  EXPECT_EQ(early.size(), static_cast<size_t>(jobs));
  EXPECT_NE(many.find("page 31\n"), std::string::npos);
  setPageClock(nullptr);
  munmap(writer, count * sizeof(pid_t));
}

// A pool whose steps hold pages plenty for all of its workers starts them
// all on a step with pages for each, without waiting for the pace: each
// serves the later steps too. Pages this quick are worth no worker by
// their pace (AWorkerIsForkedOnlyWhileItPaysForItself); a pool of fewer
// pages still asks it.
TEST_F(PageWorkersTest, APoolOfManyPagesStartsAllItsWorkers)
{
  setPageWorkerSizing(true);
  usePageSeconds(0);
  const int jobs = 4, many = 100 * jobs;
  pid_t *writer = static_cast<pid_t *>(
      mmap(nullptr, many * sizeof(pid_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(writer, MAP_FAILED);
  for (int count : {many, many / 2})
  {
    SCOPED_TRACE(count);
    PageStep step;
    for (int i = 0; i < count; i++)
    {
      writer[i] = getpid();
      step.tasks.push_back([=] {
        writer[i] = getpid();
        g_pageSeconds += 0.0001;
        // (pages left while the workers are forked)
        usleep(200);
        msg("page %d\n", i);
      });
    }
    auto pooled = [&](const char *j) {
      // (a step timed before is sized by its time then)
      resetPageWorkerRun();
      portable_setenv("LUMENTA_JOBS", j);
      return outputOf([&] {
        openPagePool({&step});
        setPageStep("Generating quick pages...\n");
        writePageStep(step);
        closePagePool();
      });
    };
    std::string one = pooled("1");
    std::string all = pooled(std::to_string(jobs).c_str());
    EXPECT_EQ(all, one);
    std::set<pid_t> workers(writer, writer + count);
    workers.erase(getpid());
    if (count == many)
      EXPECT_EQ(workers.size(), static_cast<size_t>(jobs));
    else
      EXPECT_EQ(workers.size(), 0u);
  }
  setPageClock(nullptr);
  munmap(writer, many * sizeof(pid_t));
}

// Where the step's weights are known the pace of its pages is that of a
// unit of weight: heavy pages handed out first do not promise the work of
// as many heavy ones for the light pages left, which would get a worker
// they are not worth. Without the weights the same pages get it.
TEST_F(PageWorkersTest, TheWeightsOfThePagesLeftSayWhetherAWorkerPays)
{
  setPageWorkerSizing(true);
  setPageStep("Generating weighed pages...\n");
  // a fork seems to take nothing
  usePageSeconds(0);
  const int heavy = 10, light = 20, jobs = 4;
  const int count = heavy + light;
  pid_t *writer =
      static_cast<pid_t *>(mmap(nullptr, count * sizeof(pid_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(writer, MAP_FAILED);
  PageTasks tasks;
  PageWeights weights;
  for (int i = 0; i < count; i++)
  {
    bool isHeavy = i < heavy;
    tasks.push_back([=] {
      writer[i] = getpid();
      g_pageSeconds += isHeavy ? 0.006 : 0.00001;
      // heavy pages are left while the parent weighs the next fork
      if (isHeavy) usleep(20000);
      msg("page %d\n", i);
    });
    weights.push_back(isHeavy ? 40 : 0);
  }
  struct Case
  {
    bool weighed;
    size_t workers;
  } cases[] = {{false, jobs}, {true, 3}};
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.weighed ? "weighed" : "not weighed");
    std::string many = runWith(std::to_string(jobs).c_str(), tasks, PageFiles(), c.weighed ? weights : PageWeights());
    std::set<pid_t> workers(writer, writer + count);
    workers.erase(getpid());
    EXPECT_EQ(workers.size(), c.workers);
    EXPECT_EQ(many, runWith("1", tasks));
  }
  // a heavy unit, written by a worker of its own while the light pages
  // are shared, is no work another worker would take a part of
  setPageStep("Generating light pages and a heavy one...\n");
  PageTasks withHeavy;
  PageWeights heavyWeights;
  for (int i = 0; i < count; i++)
  {
    bool isHeavy = i == 5;
    withHeavy.push_back([=] {
      writer[i] = getpid();
      g_pageSeconds += isHeavy ? 0.05 : 0.001;
      usleep(isHeavy ? 150000 : 5000);
      msg("page %d\n", i);
    });
    heavyWeights.push_back(isHeavy ? 2000 : 0);
  }
  std::string many = runWith(std::to_string(jobs).c_str(), withHeavy, PageFiles(), heavyWeights);
  std::set<pid_t> workers(writer, writer + count);
  workers.erase(getpid());
  EXPECT_EQ(workers.size(), 3u);
  EXPECT_EQ(many, runWith("1", withHeavy));
  setPageClock(nullptr);
  munmap(writer, count * sizeof(pid_t));
}

// Held pages of another kind that pay for workers too (heldPagesPay) get
// the workers their own pace pays for (most of the 8), whatever their weights next to the
// step's own pages; otherwise the step's light pages decide, and the held
// ones go to the few workers started before the pace is known. Either way
// they are replayed in their place as one process writes them.
TEST_F(PageWorkersTest, HeldPagesThatPayGetTheWorkersTheirPacePays)
{
  setPageWorkerSizing(true);
  // a fork seems to take nothing
  usePageSeconds(0);
  const int own = 8, held = 32, jobs = 8;
  pid_t *writer = static_cast<pid_t *>(
      mmap(nullptr, (own + held) * sizeof(pid_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(writer, MAP_FAILED);
  struct Run
  {
    bool replayed;
    std::string out;
    size_t workers;
  };
  auto run = [&](const char *j, bool pay, bool figureFirst = false) {
    PageStep step;
    PageTasks heldTasks;
    for (int i = 0; i < own; i++)
    {
      step.tasks.push_back([=] {
        writer[i] = getpid();
        g_pageSeconds += 0.00001;
        // a figure's name is this process's: the page is written here again
        if (i == 0 && figureFirst) msg("page 0 draws %s\n", figureBaseName("/d/flow.dot", "dot_", "html").data());
        msg("page %d\n", i);
      });
      // symbols, say, where the held pages weigh bytes
      step.weights.push_back(500);
    }
    for (int i = 0; i < held; i++)
      heldTasks.push_back([=] {
        writer[own + i] = getpid();
        g_pageSeconds += 0.05;
        // left long enough that a loaded machine still forks while pages remain
        usleep(40000);
        msg("held %d\n", i);
      });
    step.heldFrom = step.tasks.size();
    step.heldPagesPay = pay;
    step.tasks.insert(step.tasks.end(), heldTasks.begin(), heldTasks.end());
    step.weights.resize(step.tasks.size(), 1);
    for (int i = 0; i < own + held; i++) writer[i] = getpid();
    // (a step timed before is sized by its time then)
    resetPageWorkerRun();
    portable_setenv("LUMENTA_JOBS", j);
    Run r;
    r.out = outputOf([&] {
      openPagePool({&step});
      writePageStep(step);
      msg("between\n");
      r.replayed = replayHeldPages(0, held);
      if (!r.replayed)
        for (const std::function<void()> &t : heldTasks) t();
      closePagePool();
      forgetHeldPages();
    });
    std::set<pid_t> workers(writer, writer + own + held);
    workers.erase(getpid());
    r.workers = workers.size();
    return r;
  };
  Run one = run("1", false);
  EXPECT_FALSE(one.replayed);
  ASSERT_NE(one.out.find("page 7\nbetween\nheld 0\n"), std::string::npos) << one.out;
  Run paying = run(std::to_string(jobs).c_str(), true);
  EXPECT_TRUE(paying.replayed);
  EXPECT_EQ(paying.out, one.out);
  EXPECT_GE(paying.workers, 5u);
  Run taken = run(std::to_string(jobs).c_str(), false);
  EXPECT_TRUE(taken.replayed);
  EXPECT_EQ(taken.out, one.out);
  EXPECT_LE(taken.workers, 3u);
  // the step's own pages written here from the first: the held ones are
  // left to be written as always, not here one after another
  resetFigureNames();
  Run oneDrawing = run("1", true, true);
  resetFigureNames();
  Run drawing = run(std::to_string(jobs).c_str(), true, true);
  EXPECT_FALSE(drawing.replayed);
  EXPECT_EQ(drawing.out, oneDrawing.out);
  setPageClock(nullptr);
  munmap(writer, (own + held) * sizeof(pid_t));
}

// A first page heavy for the step is left to the workers where it lists
// many entries; one that lists few is written here, and the light pages
// after it as well while their pace says they are worth no worker. Either
// way the step reads as one process writes it.
TEST_F(PageWorkersTest, AHeavyFirstPageOfFewEntriesIsWrittenHere)
{
  setPageWorkerSizing(true);
  usePageSeconds(0);
  const int count = 15;
  pid_t parent = getpid();
  int *inWorker =
      static_cast<int *>(mmap(nullptr, count * sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(inWorker, MAP_FAILED);
  PageTasks tasks;
  for (int i = 0; i < count; i++)
    tasks.push_back([=] {
      inWorker[i] = getpid() != parent;
      g_pageSeconds += 0.0001;
      msg("page %d\n", i);
    });
  // each a step of its own: what one took says nothing of the other
  struct Case
  {
    const char *step;
    double firstWeight;
    bool firstInWorker;
  } cases[] = {{"Generating a few small classes...\n", 18, false},
               {"Generating a large class and a few small ones...\n", 1000, true}};
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.step);
    setPageStep(c.step);
    PageWeights weights(count, 0.0);
    weights[0] = c.firstWeight;
    weights[3] = 6;
    std::string four = runWith("4", tasks, PageFiles(), weights);
    EXPECT_EQ(inWorker[0] != 0, c.firstInWorker);
    if (!c.firstInWorker)
    {
      for (int i = 0; i < count; i++) EXPECT_EQ(inWorker[i], 0) << "page " << i;
    }
    EXPECT_EQ(four, runWith("1", tasks));
  }
  setPageClock(nullptr);
  munmap(inWorker, count * sizeof(int));
}

// A fork is weighed by the processor time it takes, not by its wall time:
// this process often waits for a processor once the fork is done (the
// child, or a worker, running first), and the running workers do not wait
// with it. Forks whose wall time seems to be 50 ms but that take no
// processor time get the step every worker its pages pay for; timed by the
// wall clock, the same forks get no more than the few started before the
// pace is known.
double noForkTime() { return 0; }
TEST_F(PageWorkersTest, AForkIsWeighedByTheProcessorTimeItTakes)
{
  setPageWorkerSizing(true);
  const int tasksCount = 32, jobs = 8;
  auto page = [](int i) {
    // 1.6 s of pages in all, a twentieth each
    g_pageSeconds += 0.05;
    usleep(20000);
    msg("page %d\n", i);
  };
  struct Case
  {
    const char *step;
    double (*forkClock)();
    size_t fewest, most;
  } cases[] = {
      {"Generating pages, forks on the processor clock...\n", noForkTime, jobs - 1, jobs},
      {"Generating pages, forks on the wall clock...\n", pageSeconds, 1, 3},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.step);
    setPageStep(c.step);
    usePageSeconds(0.05);
    setPageForkClock(c.forkClock);
    std::set<pid_t> workers = runCountingWorkers(std::to_string(jobs).c_str(), tasksCount, page).second;
    EXPECT_GE(workers.size(), c.fewest);
    EXPECT_LE(workers.size(), c.most);
  }
  setPageClock(nullptr);
}

// Pages each far lighter than a fork show their pace once enough of them
// are done to have taken as long as a worker costs: a step of thousands of
// them, worth many forks in all, gets more workers than the few started
// before its pace is known, and reads as one process writes it.
TEST_F(PageWorkersTest, TinyPagesShowTheirPaceOverAsManyAsAWorkerCosts)
{
  setPageWorkerSizing(true);
  setPageStep("Generating tiny pages...\n");
  // a fork seems to take a millisecond
  usePageSeconds(0.001);
  const int tasksCount = 8000, jobs = 8;
  pid_t parent = getpid();
  auto page = [=](int i) {
    // a fortieth of a fork each, two hundred forks in all; in a worker
    // it takes a while too, so that pages are left while workers are forked
    g_pageSeconds += 0.001 / 40;
    if (getpid() != parent) usleep(50);
    if (i % 400 == 0) msg("page %d\n", i);
  };
  auto many = runCountingWorkers(std::to_string(jobs).c_str(), tasksCount, page);
  EXPECT_GT(many.second.size(), 3u);
  EXPECT_EQ(many.first, runCountingWorkers("1", tasksCount, page).first);
  setPageClock(nullptr);
}

// A worker of the open pool forked before costs only its hand-out: a step
// of a few milliseconds in all, which a step of its own writes here rather
// than fork for it, goes to the pool's workers after its first page; one
// far lighter than that is still written here. Either way it reads as one
// process writes it. (The steps have too few units for every worker of the
// pool to take some, so their pace is timed first.)
TEST_F(PageWorkersTest, ALightStepOfThePoolGoesToItsWorkers)
{
  setPageWorkerSizing(true);
  usePageSeconds(0);
  const int count = 6;
  pid_t parent = getpid();
  int *inWorker =
      static_cast<int *>(mmap(nullptr, count * sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(inWorker, MAP_FAILED);
  struct Case
  {
    const char *step;
    bool inPool;
    double pageSeconds;
    bool restInWorkers;
  } cases[] = {
      {"Generating light pages of the pool...\n", true, 0.002, true},
      {"Generating light pages of a step of their own...\n", false, 0.002, false},
      {"Generating tiny pages of the pool...\n", true, 0.0002, false},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.step);
    auto run = [&](const char *jobs) {
      PageStep warm, light;
      // heavy enough for forks, and left while they are made
      warm.tasks.assign(16, [] {
        g_pageSeconds += 0.01;
        usleep(5000);
      });
      for (int i = 0; i < count; i++)
        light.tasks.push_back([=, &c] {
          inWorker[i] = getpid() != parent;
          g_pageSeconds += c.pageSeconds;
          msg("page %d\n", i);
        });
      portable_setenv("LUMENTA_JOBS", jobs);
      std::string out = outputOf([&] {
        openPagePool({&warm, &light});
        setPageStep("Generating warm pages...\n");
        writePageStep(warm);
        if (!c.inPool) closePagePool();
        setPageStep(c.step);
        writePageStep(light);
        closePagePool();
      });
      resetPageWorkerRun();
      return out;
    };
    std::string one = run("1");
    std::string four = run("4");
    EXPECT_EQ(four, one);
    EXPECT_EQ(inWorker[0], 0) << "the first page is written here";
    int inWorkers = 0;
    for (int i = 1; i < count; i++) inWorkers += inWorker[i];
    EXPECT_EQ(inWorkers, c.restInWorkers ? count - 1 : 0);
  }
  setPageClock(nullptr);
  munmap(inWorker, count * sizeof(int));
}

// Figures named on pages that different workers would write, from text the
// comment scanner never saw: the names are those one process gives.
TEST_F(PageWorkersTest, FigureNamesDoNotDependOnTheWorkers)
{
  PageTasks tasks;
  for (int i = 0; i < 6; i++)
    tasks.push_back([i] {
      QCString file;
      file.sprintf("/d%d/flow.dot", i % 3);
      msg("page %d draws %s\n", i, figureBaseName(file, "dot_", "html").data());
    });
  resetFigureNames();
  std::string four = runWith("4", tasks);
  resetFigureNames();
  std::string one = runWith("1", tasks);
  EXPECT_EQ(four, one);
  EXPECT_NE(one.find("page 4 draws dot_flow_2\npage 5 draws dot_flow_3\n"), std::string::npos) << one;
}

} // namespace
