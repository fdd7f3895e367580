// Parsing one very large comment into a tree, as documentation and as plain
// text, against a plain byte scan of the same text. The counter to read is
// `vs_scan` (parse time / scan time): it stays flat from 1 MB to 5 MB when the
// parser is linear in the length of the text.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "config/config.h"
#include "doc/docparser.h"
#include "bench_support.h"

namespace
{

std::string comment(size_t bytes)
{
  static const char *const block =
      "Computes the \\b weighted sum of A::values(int) const; see http://example.org/doc.\n"
      "The <em>result</em> is cached &copy; in m_cache <br> and \\n kept \\\\ escaped.\n"
      "\n"
      "\\note a note \\warning a warning \\param x the value \\return nothing\n"
      "\\code\n"
      "int x = f(a, b) * 2;\n"
      "\\endcode\n"
      "\n";
  std::string text;
  text.reserve(bytes + 1024);
  while (text.size() < bytes) text += block;
  return text;
}

size_t scanBytes(const std::string &text)
{
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  benchmark::DoNotOptimize(lines);
  return lines;
}

size_t parseDoc(const std::string &text)
{
  DocRoot *root = validatingParseDoc("bench.txt", 1, 0, 0, text.c_str(), FALSE, FALSE);
  size_t n = root->children().count();
  delete root;
  return n;
}

size_t parseText(const std::string &text)
{
  DocText *t = validatingParseText(text.c_str());
  size_t n = t->children().count();
  delete t;
  return n;
}

void run(benchmark::State &state, size_t (*parse)(const std::string &))
{
  const std::string text = comment((size_t)state.range(0) << 20);
  Config::deleteInstance();
  Config::instance()->init();
  Config_getBool("WARNINGS") = false; // warnings would only measure the terminal
  double parseSeconds = 0;
  double scanSeconds = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(parse(text));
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

void BM_DocParser_Doc(benchmark::State &state) { run(state, parseDoc); }
BENCHMARK(BM_DocParser_Doc)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_DocParser_Text(benchmark::State &state) { run(state, parseText); }
BENCHMARK(BM_DocParser_Text)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
