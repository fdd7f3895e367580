// The Python front end and highlighter on every .py file of the Python 3.11
// library (/usr/lib/python3.11, Debian package libpython3.11-stdlib), each
// compared in the same run against a baseline that reads the same bytes
// counting lines; and the front end on generated modules of classes and
// functions nested 50, 100 and 200 deep, against a module of the same
// classes side by side. The figures to read: `vs_baseline` (time / counting
// time), the MB/s rates, and for the nested modules `per_byte_vs_flat` (the
// time per input byte against the flat module's), which stays below the
// depth when every body is copied once per nesting level around it and no
// more.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "code/pycode.h"
#include "config/config.h"
#include "frontend/pyscanner.h"
#include "model/classdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/symbolmap.h"
#include "output/outputgen.h"
#include "qfileinfo.h"
#include "qstrlist.h"
#include "translator/language.h"
#include "util/util.h"
#include "bench_support.h"
#include "empty_model.h"
#include "source_tree.h"

namespace
{

typedef BenchSource Source;

void freePythonScanners()
{
  pycodeFreeScanner();
  pyscanFreeScanner();
}

std::vector<Source> pythonLibrary()
{
  std::vector<Source> all, py;
  if (QFileInfo("/usr/lib/python3.11").isDir()) readSourceTree("/usr/lib/python3.11", all);
  for (Source &s : all)
  {
    if (s.name.size() > 3 && s.name.compare(s.name.size() - 3, 3, ".py") == 0) py.push_back(std::move(s));
  }
  return py;
}

double scanAll(const std::vector<Source> &sources)
{
  PythonLanguageScanner scanner;
  QStrList files;
  double total = 0;
  for (const Source &s : sources)
  {
    std::unique_ptr<Entry> root(new Entry);
    auto t0 = std::chrono::steady_clock::now();
    scanner.parseInput(s.path.c_str(), s.text.c_str(), root.get(), FALSE, files);
    total += seconds(t0);
  }
  return total;
}

double highlightAll(const std::vector<Source> &sources)
{
  DevNullCodeDocInterface out;
  double total = 0;
  for (const Source &s : sources)
  {
    FileDef fd("/bench/", s.name.c_str());
    QCString text(s.text.c_str());
    auto t0 = std::chrono::steady_clock::now();
    resetPythonCodeParserState();
    parsePythonCode(out, 0, text, FALSE, 0, &fd, -1, -1, FALSE, 0, TRUE, 0);
    total += seconds(t0);
  }
  return total;
}

void report(benchmark::State &state, size_t bytes, double secs, double baseSeconds, const char *rate)
{
  double mb = (double)bytes / (1 << 20);
  double n = (double)state.iterations();
  state.counters["input_MB"] = mb;
  state.counters["vs_baseline"] = baseSeconds > 0 ? secs / baseSeconds : 0;
  state.counters[rate] = secs > 0 ? mb * n / secs : 0;
  state.counters["baseline_MB_per_s"] = baseSeconds > 0 ? mb * n / baseSeconds : 0;
}

bool needLibrary(benchmark::State &state, const std::vector<Source> &sources)
{
  if (!sources.empty()) return true;
  state.SkipWithError("/usr/lib/python3.11 is missing: install the Debian package libpython3.11-stdlib");
  for (auto _ : state)
  {
  }
  return false;
}

void BM_ScanPythonLibrary(benchmark::State &state)
{
  std::vector<Source> sources = pythonLibrary();
  if (!needLibrary(state, sources)) return;
  EmptyModel model(freePythonScanners);
  double secs = 0, baseSeconds = 0;
  for (auto _ : state)
  {
    secs += scanAll(sources);
    baseSeconds += countLinesOf(sources);
  }
  report(state, bytesOf(sources), secs, baseSeconds, "scan_MB_per_s");
  state.counters["files"] = (double)sources.size();
}
BENCHMARK(BM_ScanPythonLibrary)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_HighlightPythonLibrary(benchmark::State &state)
{
  std::vector<Source> sources = pythonLibrary();
  if (!needLibrary(state, sources)) return;
  EmptyModel model(freePythonScanners);
  double secs = 0, baseSeconds = 0;
  for (auto _ : state)
  {
    secs += highlightAll(sources);
    baseSeconds += countLinesOf(sources);
  }
  report(state, bytesOf(sources), secs, baseSeconds, "highlight_MB_per_s");
  state.counters["files"] = (double)sources.size();
}
BENCHMARK(BM_HighlightPythonLibrary)->Unit(benchmark::kMillisecond)->Iterations(2);

// `count` classes, each with a documented method and a variable; nested
// `depth` deep (each class inside the one before), else side by side.
std::string generateModule(int count, int depth)
{
  std::string text;
  for (int i = 0; i < count; i++)
  {
    int level = depth > 0 ? i % depth : 0;
    std::string in((size_t)level * 4, ' ');
    std::string n = std::to_string(i);
    text += in + "class C" + n + "(object):\n" + in + "    \"\"\"Class " + n + ".\"\"\"\n";
    text += in + "    x" + n + " = " + n + "\n";
    text += in + "    def m" + n + "(self, a, b=f(1, 2)):\n" + in + "        ## Method.\n";
    text += in + "        self.v" + n + " = [a, b]\n" + in + "        return a + b\n";
  }
  return text;
}

// Writes `text` to a file of its own, as the front end opens its input.
struct TempFile
{
  explicit TempFile(const std::string &text)
  {
    char tmpl[] = "/tmp/lumenta-pybench-XXXXXX";
    int fd = mkstemp(tmpl);
    path = tmpl;
    if (fd >= 0)
    {
      (void)!write(fd, text.data(), text.size());
      close(fd);
    }
  }
  ~TempFile() { unlink(path.c_str()); }
  std::string path;
};

// Argument: the nesting depth; 2,000 classes either way.
void BM_ScanNestedModule(benchmark::State &state)
{
  int depth = (int)state.range(0);
  std::string nestedText = generateModule(2000, depth), flatText = generateModule(2000, 0);
  TempFile nestedFile(nestedText), flatFile(flatText);
  std::vector<Source> nested = {{"nested.py", nestedFile.path, nestedText}};
  std::vector<Source> flat = {{"flat.py", flatFile.path, flatText}};
  EmptyModel model(freePythonScanners);
  double secs = 0, flatSeconds = 0, baseSeconds = 0;
  for (auto _ : state)
  {
    flatSeconds += scanAll(flat);
    secs += scanAll(nested);
    baseSeconds += countLinesOf(nested);
  }
  report(state, bytesOf(nested), secs, baseSeconds, "scan_MB_per_s");
  double perByte = secs / (double)bytesOf(nested), flatPerByte = flatSeconds / (double)bytesOf(flat);
  state.counters["per_byte_vs_flat"] = flatPerByte > 0 ? perByte / flatPerByte : 0;
}
BENCHMARK(BM_ScanNestedModule)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
