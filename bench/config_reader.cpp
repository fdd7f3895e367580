// Reading a configuration whose one value is very long, unquoted and
// quoted, against a plain std::string pass over the same bytes. The figure
// to read is the counter `vs_scan` (reader time / scan time): it stays flat
// from 1 MB to 4 MB when the reader is linear in the length of a value.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "config/config.h"
#include "bench_support.h"

namespace
{

// "PROJECT_NAME = <bytes>\n", the value `bytes` long, optionally quoted.
std::string longValueConfig(size_t bytes, bool quoted)
{
  std::string cfg = "PROJECT_NAME = ";
  if (quoted) cfg += '"';
  for (size_t i = 0; i < bytes; i++) cfg += (char)('a' + i % 26);
  if (quoted) cfg += '"';
  cfg += '\n';
  return cfg;
}

// The baseline: find the value after the "=" and copy its bytes, dropping
// blanks and quotes, one character at a time.
size_t scanValue(const std::string &cfg)
{
  std::string value;
  size_t p = cfg.find('=');
  for (p = p == std::string::npos ? cfg.size() : p + 1; p < cfg.size() && cfg[p] != '\n'; p++)
  {
    char c = cfg[p];
    if (c != ' ' && c != '\t' && c != '"') value += c;
  }
  benchmark::DoNotOptimize(value.data());
  return value.size();
}

void readLongValue(benchmark::State &state, bool quoted)
{
  const size_t bytes = (size_t)state.range(0) << 20;
  const std::string cfg = longValueConfig(bytes, quoted);
  Config::deleteInstance();
  Config::instance()->init();
  double readSeconds = 0;
  double scanSeconds = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    Config::instance()->parseString("bench.cfg", cfg.c_str());
    auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(scanValue(cfg));
    auto t2 = std::chrono::steady_clock::now();
    readSeconds += secondsOf(t1 - t0);
    scanSeconds += secondsOf(t2 - t1);
  }
  // the reader must have kept every byte, or the figure means nothing
  const QCString &value = *static_cast<ConfigString *>(Config::instance()->get("PROJECT_NAME"))->valueRef();
  if (value.length() < bytes) state.SkipWithError("value was not read whole");
  state.counters["vs_scan"] = scanSeconds > 0 ? readSeconds / scanSeconds : 0;
  state.counters["read_ns_per_byte"] = readSeconds * 1e9 / ((double)bytes * (double)state.iterations());
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)cfg.size());
  Config::deleteInstance();
}

void BM_ConfigRead_UnquotedValue(benchmark::State &state) { readLongValue(state, false); }
BENCHMARK(BM_ConfigRead_UnquotedValue)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_ConfigRead_QuotedValue(benchmark::State &state) { readLongValue(state, true); }
BENCHMARK(BM_ConfigRead_QuotedValue)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
