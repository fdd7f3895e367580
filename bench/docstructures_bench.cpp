// Building the grid of a large HTML table in which every cell spans two
// rows, against a plain byte scan of the same text. The counter to read is
// `vs_scan` (parse time / scan time): it stays flat from 1,000 to 10,000
// rows when the grid is computed in time linear in the number of cells.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "config/config.h"
#include "doc/docparser.h"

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

double secondsOf(std::chrono::steady_clock::duration d)
{
  return std::chrono::duration<double>(d).count();
}

void BM_RowSpanTable(benchmark::State &state)
{
  const std::string text = table((int)state.range(0));
  Config::deleteInstance();
  Config::instance()->init();
  Config_getBool("WARNINGS") = false;
  double parseSeconds = 0;
  double scanSeconds = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    DocRoot *root = validatingParseDoc("bench.txt", 1, 0, 0, text.c_str(), FALSE, FALSE);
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
BENCHMARK(BM_RowSpanTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
