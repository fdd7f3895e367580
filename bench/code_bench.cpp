// The C-family highlighter on every file of the Eigen headers
// (/usr/include/eigen3, Debian package libeigen3-dev), on generated C++
// sources of 5, 10 and 20 MB, on generated Objective-C sources of nested
// messages of 5 and 10 MB and on one message of 25,000 to 100,000 words,
// written into a code output that discards everything. Each is compared in
// the same run against a baseline that reads the same bytes counting lines.
// The figures to read: `vs_baseline` (highlighting time / counting time),
// the MB/s rates, and for the generated sources `vs_5MB` (time / time of the
// 5 MB source) or `vs_25k` (time / time of 25,000 words), which stay near
// the size ratio (2 and 4) when highlighting is linear.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "code/code.h"
#include "config/config.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/symbolmap.h"
#include "output/outputgen.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "translator/language.h"
#include "util/util.h"
#include "bench_support.h"
#include "empty_model.h"
#include "source_tree.h"

namespace
{

typedef BenchSource Source;

// A generated source: its name and text (it has no path).
Source source(const char *name, std::string text)
{
  Source s;
  s.name = name;
  s.text = std::move(text);
  return s;
}

void freeCodeScanners()
{
  codeFreeScanner();
  resetCCodeParserState();
}

// Highlights every source as a numbered listing of its own file.
double highlightAll(const std::vector<Source> &sources)
{
  DevNullCodeDocInterface out;
  double total = 0;
  for (const Source &s : sources)
  {
    FileDef fd("/bench/", s.name.c_str());
    QCString text(s.text.c_str());
    auto t0 = std::chrono::steady_clock::now();
    resetCCodeParserState();
    parseCCode(out, 0, text, FALSE, 0, &fd, -1, -1, FALSE, 0, TRUE, 0);
    total += seconds(t0);
  }
  return total;
}

// Functions with bodies, strings, comments of every kind and directives,
// until the text reaches `bytes`.
std::string generateSource(size_t bytes)
{
  std::string text;
  text.reserve(bytes + 4096);
  text += "#include <vector>\n#include \"local.h\"\n";
  for (int i = 0; text.size() < bytes; i++)
  {
    std::string n = std::to_string(i);
    text += "/** Function " + n + ".\n * Details.\n */\nint f" + n + "(int x, const char *s)\n{\n";
    text += "  // a line comment\n  std::vector<int> v; /* a block */\n";
    text += "  if (x > 0x1F) return g(x, \"text " + n + "\\n\", 'c');\n";
    text += "  for (int k = 0; k < x; k++) v.push_back(k);\n#ifdef DEBUG\n  trace(\"f" + n + "\");\n#endif\n";
    text += "  return (int)v.size();\n}\n";
  }
  return text;
}

void report(benchmark::State &state, size_t bytes, double seconds, double baseSeconds)
{
  double mb = (double)bytes / (1 << 20);
  double n = (double)state.iterations();
  state.counters["input_MB"] = mb;
  state.counters["vs_baseline"] = baseSeconds > 0 ? seconds / baseSeconds : 0;
  state.counters["highlight_MB_per_s"] = seconds > 0 ? mb * n / seconds : 0;
  state.counters["baseline_MB_per_s"] = baseSeconds > 0 ? mb * n / baseSeconds : 0;
}

void BM_HighlightEigenHeaders(benchmark::State &state)
{
  std::vector<Source> sources;
  if (QFileInfo("/usr/include/eigen3").isDir()) readSourceTree("/usr/include/eigen3", sources);
  if (sources.empty())
  {
    state.SkipWithError("/usr/include/eigen3 is missing: install the Debian package libeigen3-dev");
    for (auto _ : state)
    {
    }
    return;
  }
  EmptyModel model(freeCodeScanners);
  double secs = 0, baseSeconds = 0;
  for (auto _ : state)
  {
    secs += highlightAll(sources);
    baseSeconds += countLinesOf(sources);
  }
  report(state, bytesOf(sources), secs, baseSeconds);
  state.counters["files"] = (double)sources.size();
}
BENCHMARK(BM_HighlightEigenHeaders)->Unit(benchmark::kMillisecond)->Iterations(2);

// Argument: the source's size in MB; the 5 MB source is highlighted in the
// same run as the reference for `vs_5MB`.
void BM_HighlightGeneratedSource(benchmark::State &state)
{
  std::vector<Source> big = {source("big.cpp", generateSource((size_t)state.range(0) << 20))};
  std::vector<Source> small = {source("small.cpp", generateSource(5u << 20))};
  EmptyModel model(freeCodeScanners);
  double secs = 0, baseSeconds = 0, smallSeconds = 0;
  for (auto _ : state)
  {
    smallSeconds += highlightAll(small);
    secs += highlightAll(big);
    baseSeconds += countLinesOf(big);
  }
  report(state, bytesOf(big), secs, baseSeconds);
  state.counters["vs_5MB"] = smallSeconds > 0 ? secs / smallSeconds : 0;
}
BENCHMARK(BM_HighlightGeneratedSource)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

// Objective-C methods whose bodies are messages nested three and four
// deep, with strings holding "$" and comments inside, until the text
// reaches `bytes`.
std::string generateObjCSource(size_t bytes)
{
  std::string text;
  text.reserve(bytes + 4096);
  text += "#import <Foundation/Foundation.h>\n";
  for (int i = 0; text.size() < bytes; i++)
  {
    std::string n = std::to_string(i);
    text += "@implementation C" + n + "\n- (id)run" + n + ":(int)x with:(id)y\n{\n";
    text += "  id v = [[[Foo alloc] initWith:[bar value:x] and:@\"s$" + n + "\"] autorelease];\n";
    text += "  [self doThis:[v length] /* why */ withThat:[[[y next] prev] at:(x + 1)]];\n";
    text += "  return [super run" + n + ":x with:[NSArray arrayWithObjects:v, y, nil]];\n}\n@end\n";
  }
  return text;
}

// Argument: the source's size in MB, against the 5 MB source of the same run.
void BM_HighlightGeneratedObjC(benchmark::State &state)
{
  std::vector<Source> big = {source("big.m", generateObjCSource((size_t)state.range(0) << 20))};
  std::vector<Source> small = {source("small.m", generateObjCSource(5u << 20))};
  EmptyModel model(freeCodeScanners);
  double secs = 0, baseSeconds = 0, smallSeconds = 0;
  for (auto _ : state)
  {
    smallSeconds += highlightAll(small);
    secs += highlightAll(big);
    baseSeconds += countLinesOf(big);
  }
  report(state, bytesOf(big), secs, baseSeconds);
  state.counters["vs_5MB"] = smallSeconds > 0 ? secs / smallSeconds : 0;
}
BENCHMARK(BM_HighlightGeneratedObjC)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

// One message of `words` words (selector parts and their arguments, ten a
// line), collected whole and replayed at its "]".
std::string generateLongMessage(int words)
{
  std::string text = "[obj";
  for (int i = 0; i < words / 2; i++)
  {
    std::string n = std::to_string(i);
    text += (i % 10 == 0 ? "\n  a" : " a") + n + ":w" + n;
  }
  return text + "];\n";
}

// Argument: the number of words, against 25,000 words in the same run;
// `vs_25k` stays near the word ratio (2 and 4) when the replay is linear.
void BM_HighlightLongMessage(benchmark::State &state)
{
  std::vector<Source> big = {source("long.m", generateLongMessage((int)state.range(0)))};
  std::vector<Source> small = {source("short.m", generateLongMessage(25000))};
  EmptyModel model(freeCodeScanners);
  double secs = 0, baseSeconds = 0, smallSeconds = 0;
  for (auto _ : state)
  {
    smallSeconds += highlightAll(small);
    secs += highlightAll(big);
    baseSeconds += countLinesOf(big);
  }
  report(state, bytesOf(big), secs, baseSeconds);
  state.counters["vs_25k"] = smallSeconds > 0 ? secs / smallSeconds : 0;
}
BENCHMARK(BM_HighlightLongMessage)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
