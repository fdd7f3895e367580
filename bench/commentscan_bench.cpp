// The comment-block scanner on texts that make a longest-match scanner
// rescan: long runs of blanks, of periods, of dotted or dashed words (an
// e-mail address could start anywhere in them), each at 1 MB and 4 MB in one
// benchmark (`ratio_4_to_1` is about 4 when the cost is linear, and
// `vs_copy_4MB` compares with copying the text byte by byte). And the
// opening of member groups: 1000 and 4000 groups with distinct headers in
// one compound (`ratio_4_to_1` about 4 when finding an existing group does
// not visit every earlier record). And one entry documented by many blocks
// (an argument's text each, as the Fortran reader hands them, or a run of
// "/**<" comments after one member, in one line or one a line, their texts
// with quotes and brackets): 250 and 1000 blocks, `ratio_4_to_1` about 4
// when each block costs its own text and not the text of every block
// before it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "comment/commentscan.h"
#include "config/config.h"
#include "model/entry.h"
#include "model/lumenta.h"
#include "model/membergroup.h"
#include "model/section.h"
#include "translator/language.h"
#include "bench_support.h"

namespace
{

std::string repeatTo(size_t bytes, const std::string &unit)
{
  std::string s;
  s.reserve(bytes + unit.size());
  while (s.size() < bytes) s += unit;
  return s;
}

struct Setup
{
  Setup()
  {
    Config::deleteInstance();
    Config::instance()->init();
    setTranslator("English");
    Lumenta::sectionDict = new SectionDict(257);
    Lumenta::sectionDict->setAutoDelete(TRUE);
    Lumenta::memGrpInfoDict.setAutoDelete(TRUE);
    Lumenta::markdownSupport = FALSE;
    groupEnterFile("bench.cpp", 1);
  }
  ~Setup()
  {
    groupLeaveFile("bench.cpp", 1);
    Lumenta::memGrpInfoDict.clear();
    delete Lumenta::sectionDict;
    Lumenta::sectionDict = 0;
    Config::deleteInstance();
  }
};

// Scans `text` as one block; adds the seconds of the scan and of the copy.
void timeOnce(const QCString &text, const std::string &raw, double &scanSeconds, double &copySeconds)
{
  Entry e;
  int lineNr = 1;
  int position = 0;
  bool needsEntry = false;
  Protection prot = Public;
  auto t0 = std::chrono::steady_clock::now();
  while (parseCommentBlock(0, &e, text, "bench.cpp", lineNr, false, false, false, prot, position, needsEntry))
  {
  }
  auto t1 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(copyBytes(raw));
  auto t2 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(e.doc.data());
  scanSeconds += secondsOf(t1 - t0);
  copySeconds += secondsOf(t2 - t1);
}

void longRunBench(benchmark::State &state, const char *unit)
{
  Setup setup;
  const std::string raw1 = repeatTo(1u << 20, unit);
  const std::string raw4 = repeatTo(4u << 20, unit);
  const QCString text1(raw1.c_str()), text4(raw4.c_str());
  double scan1 = 0, copy1 = 0, scan4 = 0, copy4 = 0;
  for (auto _ : state)
  {
    timeOnce(text1, raw1, scan1, copy1);
    timeOnce(text4, raw4, scan4, copy4);
  }
  double n = (double)state.iterations();
  state.counters["MB_per_s_4MB"] = scan4 > 0 ? n * 4 / scan4 : 0;
  state.counters["vs_copy_4MB"] = copy4 > 0 ? scan4 / copy4 : 0;
  state.counters["ratio_4_to_1"] = scan1 > 0 ? scan4 / scan1 : 0;
}

void BM_CommentScan_Blanks(benchmark::State &state) { longRunBench(state, " "); }
BENCHMARK(BM_CommentScan_Blanks)->Unit(benchmark::kMillisecond);

void BM_CommentScan_Periods(benchmark::State &state) { longRunBench(state, "."); }
BENCHMARK(BM_CommentScan_Periods)->Unit(benchmark::kMillisecond);

void BM_CommentScan_DottedWords(benchmark::State &state) { longRunBench(state, "a."); }
BENCHMARK(BM_CommentScan_DottedWords)->Unit(benchmark::kMillisecond);

void BM_CommentScan_DashedNumbers(benchmark::State &state) { longRunBench(state, "1-"); }
BENCHMARK(BM_CommentScan_DashedNumbers)->Unit(benchmark::kMillisecond);

// Opens and closes `count` member groups with distinct headers.
double openGroups(int count)
{
  groupEnterCompound("bench.cpp", 1, "C");
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < count; i++)
  {
    Entry e;
    QCString text;
    text.sprintf("\\name Header %d\n@{", i);
    int lineNr = 1;
    int position = 0;
    bool needsEntry = false;
    Protection prot = Public;
    while (parseCommentBlock(0, &e, text, "bench.cpp", lineNr, false, false, false, prot, position, needsEntry))
    {
    }
    Entry close;
    closeGroup(&close, "bench.cpp", 2, false);
  }
  auto t1 = std::chrono::steady_clock::now();
  groupLeaveCompound("bench.cpp", 3, "C");
  return secondsOf(t1 - t0);
}

void BM_CommentScan_MemberGroups(benchmark::State &state)
{
  Setup setup;
  double t1 = 0, t4 = 0;
  for (auto _ : state)
  {
    Lumenta::memGrpInfoDict.clear();
    t1 += openGroups(1000);
    Lumenta::memGrpInfoDict.clear();
    t4 += openGroups(4000);
  }
  state.counters["ratio_4_to_1"] = t1 > 0 ? t4 / t1 : 0;
}
BENCHMARK(BM_CommentScan_MemberGroups)->Unit(benchmark::kMillisecond);

enum class Blocks
{
  Arguments, // each block an argument's text, a paragraph of its own
  InALine,   // each going on in the line of the text before
  Quoted,    // the same with quotes and brackets in the texts
  OneALine   // each on the line after the text before, with quotes and brackets
};

// Hands `count` blocks to one entry, with Markdown on as by default.
double documentByBlocks(int count, Blocks form)
{
  bool inLine = form != Blocks::Arguments;
  Entry e;
  Protection prot = Public;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i <= count; i++)
  {
    QCString text;
    if (i == 0)
      text = "The routine's *brief*.";
    else if (form == Blocks::InALine)
      text.sprintf("line %d of the **member**, see <b>notes</b> and `a%d`", i, i);
    else if (inLine)
      text.sprintf("block %d of the \"member\", see [notes] and *a%d*", i, i);
    else
      text.sprintf("\n\n\n@param [in] a%d  argument %d of the **routine**, see <b>notes</b> and `a%d`", i, i, i);
    int lineNr = form == Blocks::OneALine ? i + 1 : inLine ? 1 : 2 * i + 1;
    int position = 0;
    bool needsEntry = false;
    while (parseCommentBlock(0, &e, text, "bench.f90", lineNr, true, false, false, prot, position, needsEntry))
    {
    }
  }
  auto t1 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(e.doc.data());
  return secondsOf(t1 - t0);
}

void manyBlocksBench(benchmark::State &state, Blocks form)
{
  Setup setup;
  Lumenta::markdownSupport = TRUE;
  double t1 = 0, t4 = 0;
  for (auto _ : state)
  {
    t1 += documentByBlocks(250, form);
    t4 += documentByBlocks(1000, form);
  }
  state.counters["ratio_4_to_1"] = t1 > 0 ? t4 / t1 : 0;
}

void BM_CommentScan_ManyBlocks(benchmark::State &state) { manyBlocksBench(state, Blocks::Arguments); }
BENCHMARK(BM_CommentScan_ManyBlocks)->Unit(benchmark::kMillisecond);

void BM_CommentScan_ManyBlocksInALine(benchmark::State &state) { manyBlocksBench(state, Blocks::InALine); }
BENCHMARK(BM_CommentScan_ManyBlocksInALine)->Unit(benchmark::kMillisecond);

void BM_CommentScan_ManyQuotedBlocksInALine(benchmark::State &state) { manyBlocksBench(state, Blocks::Quoted); }
BENCHMARK(BM_CommentScan_ManyQuotedBlocksInALine)->Unit(benchmark::kMillisecond);

void BM_CommentScan_ManyQuotedBlocksOneALine(benchmark::State &state) { manyBlocksBench(state, Blocks::OneALine); }
BENCHMARK(BM_CommentScan_ManyQuotedBlocksOneALine)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
