// Collecting the words of one very large document for the external search
// data, against appending the same words to a std::string in the same
// iteration (the counter "ratio" is the collector's time over the
// baseline's; it stays flat from 1 MB to 20 MB when the collector's growth
// is linear like the baseline's).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "config/config.h"
#include "index/searchindex.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "bench_support.h"

namespace
{

void BM_SearchExternal_LargeDocument(benchmark::State &state)
{
  static bool configured = false;
  if (!configured)
  {
    Config::instance()->init();
    Lumenta::htmlFileExtension = ".html";
    configured = true;
  }
  long bytes = (long)state.range(0) << 20;
  const char *word = "collected";
  long words = bytes / 10;
  ClassDef doc("bench.h", 1, 1, "Doc", ClassDef::Class, 0, 0, FALSE);
  double indexTime = 0, baseTime = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    {
      SearchIndexExternal se;
      se.setCurrentDoc(&doc, 0, FALSE);
      for (long i = 0; i < words; i++) se.addWord(word, FALSE);
    }
    indexTime += seconds(t0);

    auto t1 = std::chrono::steady_clock::now();
    {
      std::string s;
      for (long i = 0; i < words; i++)
      {
        if (!s.empty()) s += ' ';
        s += word;
      }
      benchmark::DoNotOptimize(s.data());
    }
    baseTime += seconds(t1);
  }
  state.counters["ratio"] = baseTime > 0 ? indexTime / baseTime : 0;
}
BENCHMARK(BM_SearchExternal_LargeDocument)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
