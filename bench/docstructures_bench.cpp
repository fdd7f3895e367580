// Two structures against a plain byte scan of the same text; the counter
// to read is `vs_scan` (parse time / scan time):
// - the grid of a large HTML table in which every cell spans two rows: it
//   stays flat from 1,000 to 10,000 rows when the grid is computed in time
//   linear in the number of cells;
// - a text of words that may be links, documented in a registered input
//   file: it stays flat from 10,000 to 100,000 words when each word costs
//   the same, whatever the file lookups.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "config/config.h"
#include "doc/docparser.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/symbolmap.h"
#include "bench_support.h"

namespace
{

std::string table(int rows)
{
  std::string text = "<table>\n";
  for (int r = 0; r < rows; r++)
  {
    text += "<tr><td rowspan=\"2\">a</td><td rowspan=\"2\">b</td><td>c</td></tr>\n";
  }
  return text + "</table>\n";
}

size_t scanBytes(const std::string &text)
{
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  benchmark::DoNotOptimize(lines);
  return lines;
}

std::string linkedWords(int words)
{
  std::string text;
  for (int i = 0; i < words; i++) text += (i % 10 == 9) ? "Nothing::here\n" : "Nothing::here ";
  return text;
}

void run(benchmark::State &state, const std::string &text, const char *fileName)
{
  Config::deleteInstance();
  Config::instance()->init();
  Config_getBool("WARNINGS") = false;
  double parseSeconds = 0;
  double scanSeconds = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    DocRoot *root = validatingParseDoc(fileName, 1, 0, 0, text.c_str(), FALSE, FALSE);
    benchmark::DoNotOptimize(root);
    delete root;
    auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(scanBytes(text));
    auto t2 = std::chrono::steady_clock::now();
    parseSeconds += secondsOf(t1 - t0);
    scanSeconds += secondsOf(t2 - t1);
  }
  state.counters["vs_scan"] = scanSeconds > 0 ? parseSeconds / scanSeconds : 0;
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
  Config::deleteInstance();
}

void BM_RowSpanTable(benchmark::State &state) { run(state, table((int)state.range(0)), "bench.txt"); }
BENCHMARK(BM_RowSpanTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LinkedWords(benchmark::State &state)
{
  // The registries the name lookups read, empty but for the input file.
  Lumenta::symbolMap = new QDict<DefinitionIntf>(1009);
  Lumenta::classSDict = new ClassSDict(17);
  Lumenta::inputNameDict = new FileNameDict(17);
  FileName *fn = new FileName("/src/bench.h", "bench.h");
  fn->setAutoDelete(TRUE);
  fn->append(new FileDef("/src/", "bench.h"));
  Lumenta::inputNameDict->insert("bench.h", fn);
  run(state, linkedWords((int)state.range(0)), "/src/bench.h");
  delete Lumenta::inputNameDict;
  Lumenta::inputNameDict = 0;
  delete fn;
  delete Lumenta::classSDict;
  Lumenta::classSDict = 0;
  delete Lumenta::symbolMap;
  Lumenta::symbolMap = 0;
}
BENCHMARK(BM_LinkedWords)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
