// The Tcl front end: parsing and highlighting tcl8.6's library scripts
// (/usr/share/tcltk/tcl8.6/*.tcl, Debian package libtcl8.6, read 20 times)
// and generated scripts of nested namespaces and procedures of 5, 10 and
// 20 MB, each against a baseline that counts the lines of the same bytes in
// the same run. The figures to read: `vs_baseline` (time / counting time),
// the MB/s rates, and for the generated scripts `vs_5MB` (time / time of
// the 5 MB script), which stays near the size ratio (2 and 4) when the
// scanner is linear. BM_MemberTable: the first link of a run builds the
// table of 100,000 documented members; `table_vs_map` compares that cost
// with filling a hash map with the same names.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/config.h"
#include "frontend/tclscanner.h"
#include "model/entry.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "output/outputgen.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "translator/language.h"
#include "bench_support.h"

namespace
{

struct Script
{
  std::string path; // a file with the text: the front end opens it
  std::string text;
};

struct BenchModel
{
  BenchModel()
  {
    Config::deleteInstance();
    Config::instance()->init();
    Config_getBool("QUIET") = TRUE;
    Config_getBool("WARNINGS") = FALSE;
    setTranslator("English");
    Lumenta::memberNameSDict = new MemberNameSDict(10000);
    Lumenta::memberNameSDict->setAutoDelete(TRUE);
    Lumenta::functionNameSDict = new MemberNameSDict(10000);
    Lumenta::functionNameSDict->setAutoDelete(TRUE);
    tclResetCodeState();
  }
  ~BenchModel()
  {
    tclResetCodeState();
    delete Lumenta::functionNameSDict;
    Lumenta::functionNameSDict = 0;
    delete Lumenta::memberNameSDict;
    Lumenta::memberNameSDict = 0;
    Config::deleteInstance();
  }
};

double parseAll(const std::vector<Script> &scripts)
{
  TclLanguageScanner scanner;
  QStrList files;
  double total = 0;
  for (const Script &s : scripts)
  {
    Entry root;
    auto t0 = std::chrono::steady_clock::now();
    scanner.parseInput(s.path.c_str(), s.text.c_str(), &root, FALSE, files);
    total += seconds(t0);
  }
  return total;
}

double highlightAll(const std::vector<Script> &scripts)
{
  TclLanguageScanner scanner;
  DevNullCodeDocInterface out;
  double total = 0;
  for (const Script &s : scripts)
  {
    QCString text(s.text.c_str());
    auto t0 = std::chrono::steady_clock::now();
    scanner.parseCode(out, 0, text, FALSE, 0, 0, -1, -1, FALSE, 0, TRUE, 0);
    total += seconds(t0);
  }
  return total;
}

size_t bytesOf(const std::vector<Script> &scripts)
{
  size_t n = 0;
  for (const Script &s : scripts) n += s.text.size();
  return n;
}

std::string scratchFile(const std::string &name, const std::string &text)
{
  std::string path = (std::filesystem::temp_directory_path() / ("lumenta_tcl_bench_" + name)).string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The scanner's messages (a few library commands look malformed to it)
// stay out of the benchmark's report.
struct QuietStdout
{
  QuietStdout()
  {
    fflush(stdout);
    saved = dup(1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(null);
  }
  ~QuietStdout()
  {
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
  }
  int saved;
};

// Namespaces holding documented procedures, classes and control
// structures, three levels deep, until the text reaches `bytes`.
std::string generateScript(size_t bytes)
{
  std::string text;
  text.reserve(bytes + 4096);
  for (int i = 0; text.size() < bytes; i++)
  {
    std::string n = std::to_string(i);
    text += "## Namespace n" + n + ".\nnamespace eval n" + n + " {\n";
    text += "    ## Adds.\n    # Details.\n    proc p" + n + " {x {y 2}} {\n";
    text += "\tset z [expr {$x + $y}]\n";
    text += "\tif {$z > 1} {\n\t    return [p" + n + " $z]\n\t} else {\n\t    return \"$y\"\n\t}\n    }\n";
    text += "    namespace eval inner {\n\tproc q {args} { foreach a $args { puts $a } } ;#< Prints.\n    }\n";
    text += "    itcl::class C" + n + " {\n\tinherit B\n\tmethod m {} { return 1 }\n\tvariable v\n    }\n}\n";
  }
  return text;
}

void report(benchmark::State &state, size_t bytes, double parseSeconds, double codeSeconds, double baseSeconds)
{
  double mb = (double)bytes / (1 << 20);
  double n = (double)state.iterations();
  state.counters["input_MB"] = mb;
  state.counters["parse_vs_baseline"] = baseSeconds > 0 ? parseSeconds / baseSeconds : 0;
  state.counters["highlight_vs_baseline"] = baseSeconds > 0 ? codeSeconds / baseSeconds : 0;
  state.counters["parse_MB_per_s"] = parseSeconds > 0 ? mb * n / parseSeconds : 0;
  state.counters["highlight_MB_per_s"] = codeSeconds > 0 ? mb * n / codeSeconds : 0;
  state.counters["baseline_MB_per_s"] = baseSeconds > 0 ? mb * n / baseSeconds : 0;
}

void BM_TclLibrary(benchmark::State &state)
{
  std::vector<Script> scripts;
  QDir d("/usr/share/tcltk/tcl8.6");
  const QFileInfoList *list = d.exists() ? d.entryInfoList("*.tcl", QDir::Files, QDir::Name) : 0;
  if (list)
  {
    QFileInfoListIterator it(*list);
    for (QFileInfo *fi; (fi = it.current()); ++it)
    {
      std::string path = fi->absFilePath().utf8().data();
      std::ifstream in(path, std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (int k = 0; k < 20; k++) scripts.push_back({path, text});
    }
  }
  if (scripts.empty())
  {
    state.SkipWithError("/usr/share/tcltk/tcl8.6 has no scripts: install the Debian package libtcl8.6");
    for (auto _ : state)
    {
    }
    return;
  }
  BenchModel model;
  QuietStdout quiet;
  double parseSeconds = 0, codeSeconds = 0, baseSeconds = 0;
  for (auto _ : state)
  {
    parseSeconds += parseAll(scripts);
    codeSeconds += highlightAll(scripts);
    baseSeconds += countLinesOf(scripts);
  }
  report(state, bytesOf(scripts), parseSeconds, codeSeconds, baseSeconds);
  state.counters["files"] = (double)scripts.size() / 20;
}
BENCHMARK(BM_TclLibrary)->Unit(benchmark::kMillisecond)->Iterations(1);

// Argument: the script's size in MB; the 5 MB script is scanned in the
// same run as the reference for `vs_5MB`.
void BM_TclGeneratedScript(benchmark::State &state)
{
  std::string bigText = generateScript((size_t)state.range(0) << 20);
  std::string smallText = generateScript(5u << 20);
  std::vector<Script> big = {{scratchFile("big.tcl", bigText), bigText}};
  std::vector<Script> small = {{scratchFile("small.tcl", smallText), smallText}};
  BenchModel model;
  double parseSeconds = 0, codeSeconds = 0, baseSeconds = 0, smallSeconds = 0;
  for (auto _ : state)
  {
    smallSeconds += parseAll(small) + highlightAll(small);
    parseSeconds += parseAll(big);
    codeSeconds += highlightAll(big);
    baseSeconds += countLinesOf(big);
  }
  report(state, bytesOf(big), parseSeconds, codeSeconds, baseSeconds);
  state.counters["vs_5MB"] = smallSeconds > 0 ? (parseSeconds + codeSeconds) / smallSeconds : 0;
  std::remove(big[0].path.c_str());
  std::remove(small[0].path.c_str());
}
BENCHMARK(BM_TclGeneratedScript)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

// The member table is built at the first link of the run: with 100,000
// members, what that listing costs more than a later one of the same small
// script, against filling a hash map with the same names in the same run.
void BM_MemberTable(benchmark::State &state)
{
  BenchModel model;
  std::vector<std::string> names;
  for (int i = 0; i < 100000; i++)
  {
    QCString name = "p" + QCString().setNum(i);
    MemberDef *md =
        new MemberDef("a.tcl", 1, 1, "", name, "", 0, Public, Normal, FALSE, Member, MemberType_Function, 0, 0);
    MemberName *mn = new MemberName(name);
    mn->append(md);
    Lumenta::functionNameSDict->append(name, mn);
    names.push_back(name.data());
  }
  std::string text = "p1 x\np2 [p3]\nproc f {} { p4 }\n";
  std::vector<Script> scripts = {{"", text}};
  double first = 0, later = 0, baseline = 0;
  for (auto _ : state)
  {
    tclResetCodeState();
    first += highlightAll(scripts);
    later += highlightAll(scripts);
    auto t0 = std::chrono::steady_clock::now();
    std::unordered_map<std::string, void *> map;
    for (const std::string &n : names) map[n] = (void *)&n;
    benchmark::DoNotOptimize(map.size());
    baseline += seconds(t0);
  }
  state.counters["table_vs_map"] = baseline > 0 ? (first - later) / baseline : 0;
  state.counters["first_vs_later"] = later > 0 ? first / later : 0;
  state.counters["members"] = (double)names.size();
}
BENCHMARK(BM_MemberTable)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
