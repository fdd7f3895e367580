// The preprocessor on a generated header of about 5 MB with 50,000 macros
// (calls nested in arguments, #if/#elif/#else chains, documentation and
// plain comments), and on its first half, against copying the same bytes
// in the same run. The figures to read: `full_vs_half` (time of the whole
// header / time of its half) stays near 2 when the preprocessor is linear,
// and `vs_copy` (preprocessing time / copy time) with the two MB/s rates.
// The second row does the same for a header of the kind most libraries
// ship: documentation comments and code lines, no macros to expand.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "base/bufstr.h"
#include "config/config.h"
#include "pre/pre.h"
#include "bench_support.h"

namespace
{

// One block per macro, about 100 bytes: a documented function-like macro
// that calls the two helpers, a conditional chain testing it, and a use
// with nested calls.
std::string generateHeader(int macros)
{
  std::string text = "#ifndef BENCH_H\n#define BENCH_H\n#define ADD(a, b) ((a) + (b))\n#define MUL(a, b) ((a) * (b))\n";
  for (int i = 0; i < macros; i++)
  {
    std::string n = std::to_string(i);
    if (i % 4 == 0) text += "/** M" + n + " */\n";
    text += "#define M" + n + "(x) ADD(MUL(x, 2), " + n + ")\n";
    text += "#if " + n + " % 3\nint v" + n + " = M" + n + "(ADD(1, 2)); // c\n";
    text += "#else\n\"M" + n + "\"\n#endif\n";
  }
  text += "#endif\n";
  return text;
}

// One block per class, about 400 bytes: a documentation comment of a few
// lines, then the class with inline members, strings and line comments.
std::string generatePlainHeader(int classes)
{
  std::string text = "#ifndef PLAIN_H\n#define PLAIN_H\n";
  for (int i = 0; i < classes; i++)
  {
    std::string n = std::to_string(i);
    text += "/** \\brief The class number " + n + " of the header.\n"
            " *\n"
            " * It holds a value and a name, and adds two numbers for its callers;\n"
            " * see the members below for the details of each.\n"
            " */\n";
    text += "class Plain" + n + " : public Base<Plain" + n + ">\n{\npublic:\n";
    text += "  int value" + n + "(int a, int b) const { return a + b * " + n + "; } // the sum\n";
    text += "  const char *name() const { return \"plain " + n + "\"; }\n";
    text += "  /// the count of uses\n  long count = 0;\n};\n\n";
  }
  text += "#endif\n";
  return text;
}

// A fresh macro store each time, so that every run starts alike.
double preprocess(const char *name, const std::string &text, size_t &outBytes)
{
  cleanUpPreprocessor();
  initPreprocessor();
  BufStr in((int)text.size() + 1);
  in.addArray(text.data(), (int)text.size());
  BufStr out((int)text.size() + 4096);
  auto t0 = std::chrono::steady_clock::now();
  preprocessFile(name, in, out);
  auto t1 = std::chrono::steady_clock::now();
  outBytes = out.curPos();
  return secondsOf(t1 - t0);
}

// The baseline: every byte copied into a buffer of the same kind.
double copyBytes(const std::string &text)
{
  BufStr out((int)text.size() + 4096);
  auto t0 = std::chrono::steady_clock::now();
  for (char c : text) out.addChar(c);
  benchmark::DoNotOptimize(out.data());
  auto t1 = std::chrono::steady_clock::now();
  return secondsOf(t1 - t0);
}

// Preprocesses the whole text and its half (`half` of the generator's
// count) in each iteration, against a copy of the whole, and reports the
// figures above.
void runHeaderBench(benchmark::State &state, std::string (*generate)(int), int count, bool expand)
{
  const std::string full = generate(count);
  const std::string half = generate(count / 2);
  Config::deleteInstance();
  Config::instance()->init();
  Config_getBool("MACRO_EXPANSION") = expand;
  double fullSeconds = 0, halfSeconds = 0, copySeconds = 0;
  size_t outBytes = 0;
  for (auto _ : state)
  {
    halfSeconds += preprocess("/bench/half.h", half, outBytes);
    fullSeconds += preprocess("/bench/full.h", full, outBytes);
    copySeconds += copyBytes(full);
  }
  // every line must have come through, or the figures mean nothing
  if (outBytes < full.size() / 4) state.SkipWithError("output too short");
  double mb = (double)full.size() / (1 << 20);
  double n = (double)state.iterations();
  state.counters["input_MB"] = mb;
  state.counters["full_vs_half"] = halfSeconds > 0 ? fullSeconds / halfSeconds : 0;
  state.counters["vs_copy"] = copySeconds > 0 ? fullSeconds / copySeconds : 0;
  state.counters["pre_MB_per_s"] = fullSeconds > 0 ? mb * n / fullSeconds : 0;
  state.counters["copy_MB_per_s"] = copySeconds > 0 ? mb * n / copySeconds : 0;
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)full.size());
  preFreeScanner();
  cleanUpPreprocessor();
  Config::deleteInstance();
}

void BM_PreprocessHeader(benchmark::State &state)
{
  const int macros = 50000;
  runHeaderBench(state, generateHeader, macros, TRUE);
  state.counters["macros"] = macros;
}
BENCHMARK(BM_PreprocessHeader)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PreprocessPlainHeader(benchmark::State &state) { runHeaderBench(state, generatePlainHeader, 12000, FALSE); }
BENCHMARK(BM_PreprocessPlainHeader)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
