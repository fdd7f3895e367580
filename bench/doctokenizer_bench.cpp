// Tokenizing one very large comment in both of its modes -- the paragraph
// tokens the parser reads, and the section finder -- against a plain byte
// scan of the same text. The figures to read are the counters `vs_scan`
// (tokenizer time / scan time) and MB/s; `vs_scan` stays flat from 1 MB to
// 5 MB when the tokenizer is linear in the length of the text.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "config/config.h"
#include "doc/doctokenizer.h"
#include "bench_support.h"

namespace
{

// Paragraphs of the usual mix: words, linked names, commands, tags, lists,
// a code block and blank lines.
std::string comment(size_t bytes)
{
  static const char *const block =
      "Computes the \\b weighted sum of A::values(int) const; see http://example.org/doc.\n"
      "The <em>result</em> is cached &copy; in Foo<T>::m_cache, see \\ref Foo::bar \"bar\".\n"
      "\n"
      "- first item with 1.0 and a-b.c\n"
      "  -# nested item\n"
      "\n"
      "\\code\n"
      "int x = f(a, b) * 2; // a line of code\n"
      "\\endcode\n"
      "\\section s1 A section\n"
      "\\param[in] x the value\n"
      "\n";
  std::string text;
  text.reserve(bytes + 1024);
  while (text.size() < bytes) text += block;
  return text;
}

// Comparisons and an unclosed quote but no ">": every "<n" might start a
// tag, and must not send the scanner to the end of the text each time.
std::string comparisons(size_t bytes)
{
  std::string text;
  text.reserve(bytes + 64);
  while (text.size() < bytes) text += "loops while i<n and j<m, it's done\n";
  return text;
}

// The baseline: one pass classifying every byte as the cheapest scanner
// would, counting words and lines.
size_t scanBytes(const std::string &text)
{
  size_t words = 0;
  bool inWord = false;
  for (char c : text)
  {
    bool blank = c == ' ' || c == '\t' || c == '\n';
    words += (!blank && !inWord);
    inWord = !blank;
  }
  benchmark::DoNotOptimize(words);
  return words;
}

// Reads every token as the parser would, entering the code block state.
size_t tokenize(const std::string &text)
{
  TokenInfo token;
  g_token = &token;
  doctokenizerYYinit(text.c_str(), "bench.txt");
  size_t tokens = 0;
  for (int tok; (tok = doctokenizerYYlex()) != 0; tokens++)
  {
    if (tok == TK_COMMAND && token.name == "code")
    {
      doctokenizerYYsetStateCode();
      doctokenizerYYlex();
      doctokenizerYYsetStatePara();
    }
  }
  doctokenizerYYcleanup();
  g_token = 0;
  return tokens;
}

size_t findSections(const std::string &text)
{
  doctokenizerYYFindSections(text.c_str(), 0, 0, "bench.txt");
  doctokenizerYYcleanup();
  return 1;
}

void run(benchmark::State &state, size_t (*mode)(const std::string &), std::string (*make)(size_t) = comment)
{
  const std::string text = make((size_t)state.range(0) << 20);
  Config::deleteInstance();
  Config::instance()->init();
  // the sections have no entity to belong to here; their warnings would
  // only measure the terminal
  Config_getBool("WARNINGS") = false;
  double lexSeconds = 0;
  double scanSeconds = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(mode(text));
    auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(scanBytes(text));
    auto t2 = std::chrono::steady_clock::now();
    lexSeconds += secondsOf(t1 - t0);
    scanSeconds += secondsOf(t2 - t1);
  }
  state.counters["vs_scan"] = scanSeconds > 0 ? lexSeconds / scanSeconds : 0;
  state.counters["MB/s"] = lexSeconds > 0 ? (double)text.size() * (double)state.iterations() / lexSeconds / 1e6 : 0;
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
  Config::deleteInstance();
}

void BM_DocTokenizer_Paragraphs(benchmark::State &state) { run(state, tokenize); }
BENCHMARK(BM_DocTokenizer_Paragraphs)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_DocTokenizer_FindSections(benchmark::State &state) { run(state, findSections); }
BENCHMARK(BM_DocTokenizer_FindSections)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_DocTokenizer_Comparisons(benchmark::State &state) { run(state, tokenize, comparisons); }
BENCHMARK(BM_DocTokenizer_Comparisons)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
