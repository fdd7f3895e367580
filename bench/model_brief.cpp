// A brief description made of one long word, 1 MB and 4 MB, set through
// Definition::setBriefDescription, against a plain pass over the same
// bytes in the same run. The word starts with a capital, so the full stop
// rule looks at its last character. The figure to read is `vs_scan`
// (setting time / scan time): it stays flat from 1 MB to 4 MB when setting
// a brief is linear in its length.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "config/config.h"
#include "model/definition.h"
#include "model/lumenta.h"
#include "model/namespacedef.h"
#include "bench_support.h"

namespace
{

std::string longWord(size_t bytes)
{
  std::string w = "A";
  w.reserve(bytes);
  for (size_t i = 1; i < bytes; i++) w += (char)('a' + i % 26);
  return w;
}

void BM_Definition_LongBriefWord(benchmark::State &state)
{
  Config::deleteInstance();
  Config::instance()->init();
  Config::optionsChanged();
  if (Lumenta::symbolMap == 0) Lumenta::symbolMap = new QDict<DefinitionIntf>(257);
  const std::string word = longWord((size_t)state.range(0) << 20);
  double setSeconds = 0, scanSeconds = 0;
  size_t kept = 0;
  for (auto _ : state)
  {
    NamespaceDef nd("bench.h", 1, 1, "ns");
    auto t0 = std::chrono::steady_clock::now();
    nd.setBriefDescription(word.c_str(), "bench.h", 1);
    auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(copyBytes(word));
    auto t2 = std::chrono::steady_clock::now();
    kept = nd.briefDescription().length();
    setSeconds += secondsOf(t1 - t0);
    scanSeconds += secondsOf(t2 - t1);
  }
  // the word and its full stop must be there, or the figure means nothing
  if (kept != word.size() + 1) state.SkipWithError("brief was not kept whole");
  state.counters["vs_scan"] = scanSeconds > 0 ? setSeconds / scanSeconds : 0;
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)word.size());
  Config::deleteInstance();
}
BENCHMARK(BM_Definition_LongBriefWord)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
