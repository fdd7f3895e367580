// The comment converter on one very long line and on a large file, against
// a plain byte copy of the same text into a BufStr. The figure to read is
// the counter `vs_copy` (converter time / copy time): it stays flat as the
// input grows (1 MB to 4 MB per line, 1 MB to 10 MB per file) when the
// converter is linear.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "base/bufstr.h"
#include "comment/commentcnv.h"
#include "config/config.h"
#include "model/lumenta.h"
#include "bench_support.h"

namespace
{

// One line of `bytes` ordinary text inside a converted "///" run, then a
// code line of the same length with the characters that open rules.
std::string longLines(size_t bytes)
{
  std::string doc, code;
  for (size_t i = 0; i < bytes; i++) doc += (char)('a' + i % 26);
  const std::string mix = "a!b/c*d'e'f\"g\"h-i#j\\k@l{m} ";
  for (size_t i = 0; code.size() < bytes; i++) code += mix[i % mix.size()];
  return "/// " + doc + "\n/// " + doc + "\n" + code + "\n";
}

// A typical source file repeated to `bytes`.
std::string largeFile(size_t bytes)
{
  const std::string unit = "/// \\brief Adds two values.\n"
                           "/// \\param a first \\sideeffect\n"
                           "/// \\code\n"
                           "/// int c = add(1, 2);\n"
                           "/// \\endcode\n"
                           "int add(int a, int b); ///< the sum\n"
                           "/** \\cond INTERNAL\n"
                           " * hidden {@code x{y}}\n"
                           " * \\endcond \\link{a,b} */\n"
                           "const char *s = \"/* not a comment */\"; // trailing \\sideeffect\n"
                           "char c = '\\''; int d = a / b * c;\n";
  std::string text;
  text.reserve(bytes + unit.size());
  while (text.size() < bytes) text += unit;
  return text;
}

// The baseline: the text copied byte by byte, counting its lines.
size_t copyBytes(const std::string &text, BufStr &out)
{
  size_t lines = 0;
  for (char c : text)
  {
    out.addChar(c);
    lines += c == '\n';
  }
  return lines;
}

void convert(benchmark::State &state, const std::string &text)
{
  Config::deleteInstance();
  Config::instance()->init();
  Config::optionsChanged();
  Lumenta::aliasDict.setAutoDelete(TRUE);
  Lumenta::aliasDict.clear();
  Lumenta::aliasDict.insert("sideeffect", new QCString("\\par Side Effects:"));
  Lumenta::aliasDict.insert("link{2}", new QCString("\\ref \\1 \\2"));
  double convertSeconds = 0;
  double copySeconds = 0;
  size_t outLength = 0;
  for (auto _ : state)
  {
    BufStr in((int)text.size() + 1);
    in.addArray(text.data(), (int)text.size());
    BufStr out((int)text.size() + 1024);
    auto t0 = std::chrono::steady_clock::now();
    convertCppComments(&in, &out, "bench.cpp");
    auto t1 = std::chrono::steady_clock::now();
    BufStr copy((int)text.size() + 1024);
    benchmark::DoNotOptimize(copyBytes(text, copy));
    auto t2 = std::chrono::steady_clock::now();
    convertSeconds += secondsOf(t1 - t0);
    copySeconds += secondsOf(t2 - t1);
    outLength = out.curPos();
  }
  // a converter that dropped text would look fast
  if (outLength < text.size() / 2) state.SkipWithError("output lost text");
  state.counters["vs_copy"] = copySeconds > 0 ? convertSeconds / copySeconds : 0;
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
  Lumenta::aliasDict.clear();
  Config::deleteInstance();
}

void BM_CommentCnv_LongLine(benchmark::State &state) { convert(state, longLines((size_t)state.range(0) << 20)); }
BENCHMARK(BM_CommentCnv_LongLine)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_CommentCnv_LargeFile(benchmark::State &state) { convert(state, largeFile((size_t)state.range(0) << 20)); }
BENCHMARK(BM_CommentCnv_LargeFile)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
