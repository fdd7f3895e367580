// The C-family scanner on two inputs: every file of the Eigen headers
// (/usr/include/eigen3, Debian package libeigen3-dev) and a generated
// header of nested namespaces holding classes with inline member bodies,
// at 5, 10 and 20 MB. Each is compared in the same run against a baseline
// that reads the same bytes counting lines and braces. The figures to read:
// `vs_baseline` (scan time / baseline time), the two MB/s rates, and for the
// generated header `vs_5MB` (time / time of the 5 MB header), which stays
// near the size ratio (2 and 4) when the scan is linear. A third input, a
// 5 MB header made mostly of documentation comments, measures the comment
// path the same way.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/config.h"
#include "frontend/scanner.h"
#include "model/entry.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "qstrlist.h"
#include "util/util.h"
#include "bench_support.h"
#include "source_tree.h"

namespace
{

typedef BenchSource Source;

void initConfig()
{
  Config::deleteInstance();
  Config::instance()->init();
  Config_getBool("QUIET") = TRUE;
  Config_getBool("WARNINGS") = FALSE;
  initDefaultExtensionMapping();
}

size_t entriesBelow(const Entry *e)
{
  size_t n = 0;
  if (!e->children()) return n;
  QListIterator<Entry> it(*e->children());
  for (const Entry *c; (c = it.current()); ++it) n += 1 + entriesBelow(c);
  return n;
}

// Parses every source as its own file; returns the seconds taken and adds
// the entries made to `entries`.
double scanAll(const std::vector<Source> &sources, size_t &entries)
{
  CLanguageScanner scanner;
  QStrList files;
  double seconds = 0;
  for (const Source &s : sources)
  {
    std::unique_ptr<Entry> root(new Entry);
    auto t0 = std::chrono::steady_clock::now();
    scanner.parseInput(s.path.c_str(), s.text.c_str(), root.get(), FALSE, files);
    auto t1 = std::chrono::steady_clock::now();
    seconds += secondsOf(t1 - t0);
    entries += entriesBelow(root.get());
  }
  return seconds;
}

// The baseline: the same bytes read once, counting lines and braces.
double countAll(const std::vector<Source> &sources, size_t &lines)
{
  size_t braces = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (const Source &s : sources)
  {
    for (char c : s.text)
    {
      if (c == '\n')
        lines++;
      else if (c == '{' || c == '}')
        braces++;
    }
  }
  auto t1 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(braces);
  return secondsOf(t1 - t0);
}

// Nested namespaces, each class with documented inline members, strings
// and comments holding braces, until the text reaches `bytes`.
std::string generateHeader(size_t bytes)
{
  std::string text;
  text.reserve(bytes + 4096);
  int i = 0;
  while (text.size() < bytes)
  {
    std::string n = std::to_string(i++);
    text += "namespace outer" + n + " {\nnamespace inner {\n";
    for (int k = 0; k < 8 && text.size() < bytes + 2048; k++)
    {
      std::string c = "C" + n + "_" + std::to_string(k);
      text += "/** A class. */\ntemplate<class T> class " + c + " : public Base<T, int>, private Other {\n";
      text += "public:\n  " + c + "() : m_a(0), m_b{1} { init(\"{\", '}'); }\n";
      text += "  /** Returns a. */\n  int a(int x /**< in */, const char *s = \"}\") const { return m_a + x; }\n";
      text += "  virtual void f() = 0;\n  struct Nested { int v; double w; } m_n;\n";
      text += "private:\n  int m_a; // } not a brace\n  int m_b; /* { nor this */\n};\n";
    }
    text += "} // inner\n} // outer\n";
  }
  return text;
}

// Documentation comments of every form around small declarations: block
// comments with @code spans, runs of line comments and member markers.
std::string generateCommentHeavyHeader(size_t bytes)
{
  std::string text;
  text.reserve(bytes + 4096);
  int i = 0;
  while (text.size() < bytes)
  {
    std::string n = std::to_string(i++);
    text += "/**\n * @brief Class " + n +
            ".\n *\n * Details with @c code and a block:\n * @code\n"
            " * int x = f(" +
            n + "); // { not a brace }\n * @endcode\n */\n";
    text += "class D" + n +
            " {\n  /// The first member.\n  /// More about it.\n  int a; ///< trailing\n"
            "  int b; //!< another\n  /*! A function.\n      @param x the input */\n  void f(int x);\n};\n";
  }
  return text;
}

std::string tempDirectory()
{
  char tmpl[] = "/tmp/lumenta_scanner_bench_XXXXXX";
  const char *d = mkdtemp(tmpl);
  return d ? d : "/tmp";
}

// The front end opens each file by name, so the generated text is written.
Source writeSource(const std::string &dir, const std::string &name, const std::string &text)
{
  std::string path = dir + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return {name, path, text};
}

void report(benchmark::State &state, size_t bytes, double scanSeconds, double baseSeconds, size_t entries)
{
  double mb = (double)bytes / (1 << 20);
  double n = (double)state.iterations();
  state.counters["input_MB"] = mb;
  state.counters["entries"] = (double)entries / n;
  state.counters["vs_baseline"] = baseSeconds > 0 ? scanSeconds / baseSeconds : 0;
  state.counters["scan_MB_per_s"] = scanSeconds > 0 ? mb * n / scanSeconds : 0;
  state.counters["baseline_MB_per_s"] = baseSeconds > 0 ? mb * n / baseSeconds : 0;
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)bytes);
}

void BM_ScanEigenHeaders(benchmark::State &state)
{
  const char *root = "/usr/include/eigen3";
  std::vector<Source> sources;
  if (QFileInfo(root).isDir()) readSourceTree(root, sources);
  if (sources.empty())
  {
    state.SkipWithError("/usr/include/eigen3 is missing: install the Debian package libeigen3-dev");
    for (auto _ : state)
    {
    }
    return;
  }
  initConfig();
  double scanSeconds = 0, baseSeconds = 0;
  size_t entries = 0, lines = 0;
  for (auto _ : state)
  {
    scanSeconds += scanAll(sources, entries);
    baseSeconds += countAll(sources, lines);
  }
  if (entries == 0) state.SkipWithError("no entries: the scan found nothing");
  report(state, bytesOf(sources), scanSeconds, baseSeconds, entries);
  state.counters["files"] = (double)sources.size();
  scanFreeScanner();
  Config::deleteInstance();
}
BENCHMARK(BM_ScanEigenHeaders)->Unit(benchmark::kMillisecond)->Iterations(2);

// Argument: the header's size in MB. The 5 MB header is scanned in the same
// run as the reference for `vs_5MB`.
void BM_ScanGeneratedHeader(benchmark::State &state)
{
  const size_t mb = (size_t)state.range(0);
  std::string dir = tempDirectory();
  std::vector<Source> big = {writeSource(dir, "big.h", generateHeader(mb << 20))};
  std::vector<Source> small = {writeSource(dir, "small.h", generateHeader(5u << 20))};
  initConfig();
  double scanSeconds = 0, baseSeconds = 0, smallSeconds = 0;
  size_t entries = 0, smallEntries = 0, lines = 0;
  for (auto _ : state)
  {
    smallSeconds += scanAll(small, smallEntries);
    scanSeconds += scanAll(big, entries);
    baseSeconds += countAll(big, lines);
  }
  if (entries == 0) state.SkipWithError("no entries: the scan found nothing");
  report(state, bytesOf(big), scanSeconds, baseSeconds, entries);
  state.counters["vs_5MB"] = smallSeconds > 0 ? scanSeconds / smallSeconds : 0;
  std::remove(big[0].path.c_str());
  std::remove(small[0].path.c_str());
  rmdir(dir.c_str());
  scanFreeScanner();
  Config::deleteInstance();
}
BENCHMARK(BM_ScanGeneratedHeader)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

// A 5 MB header whose text is mostly documentation comments, which go
// through the comment-block scanner.
void BM_ScanCommentHeavyHeader(benchmark::State &state)
{
  std::string dir = tempDirectory();
  std::vector<Source> sources = {writeSource(dir, "doc.h", generateCommentHeavyHeader(5u << 20))};
  initConfig();
  double scanSeconds = 0, baseSeconds = 0;
  size_t entries = 0, lines = 0;
  for (auto _ : state)
  {
    scanSeconds += scanAll(sources, entries);
    baseSeconds += countAll(sources, lines);
  }
  if (entries == 0) state.SkipWithError("no entries: the scan found nothing");
  report(state, bytesOf(sources), scanSeconds, baseSeconds, entries);
  std::remove(sources[0].path.c_str());
  rmdir(dir.c_str());
  scanFreeScanner();
  Config::deleteInstance();
}
BENCHMARK(BM_ScanCommentHeavyHeader)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
