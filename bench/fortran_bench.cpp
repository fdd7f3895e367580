// The Fortran front end on generated sources: free- and fixed-form files of
// 5, 10 and 20 MB, and one line of many ";"-separated statements. Each is
// compared in the same run against a baseline that reads the same bytes
// counting lines. The figures to read: `vs_baseline` (scan time / baseline
// time), the two MB/s rates, and `vs_5MB` (time / time of the 5 MB file of
// the same form, or of the 1 MB line), which stays near the size ratio when
// the scan is linear.
//
// The highlighter runs on the same free- and fixed-form texts and on one
// line of 100,000 to 400,000 keywords, writing into a code output that
// discards everything, with an empty model (every lookup made and missed):
// `vs_baseline`, `highlight_MB_per_s` and `vs_5MB` (or `vs_100k`, against
// the line of 100,000 keywords, about 1 MB) read as above.
//
// `fortran_bench --tree DIR MB` writes a tree of about MB megabytes of
// free- and fixed-form files into DIR and exits; bench/fortran_tree.sh
// documents such trees through the program.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "code/fortrancode.h"
#include "config/config.h"
#include "frontend/fortranscanner.h"
#include "model/entry.h"
#include "qstrlist.h"
#include "model/filedef.h"
#include "output/outputgen.h"
#include "bench_support.h"
#include "empty_model.h"

namespace
{

void initConfig()
{
  Config::deleteInstance();
  Config::instance()->init();
  Config_getBool("QUIET") = TRUE;
  Config_getBool("WARNINGS") = FALSE;
}

size_t entriesBelow(const Entry *e)
{
  size_t n = 0;
  if (!e->children()) return n;
  QListIterator<Entry> it(*e->children());
  for (const Entry *c; (c = it.current()); ++it) n += 1 + entriesBelow(c);
  return n;
}

// Modules of documented variables, a type with bindings, a generic
// interface and subprograms with continued heads, until `bytes`. Each
// module's names are its own, as in a real tree.
std::string generateFree(size_t bytes, const std::string &prefix = "mod")
{
  std::string text;
  text.reserve(bytes + 4096);
  for (int i = 0; text.size() < bytes; i++)
  {
    std::string n = prefix + std::to_string(i);
    text += "!> Module " + n + ".\nmodule " + n +
            "\n  use base, only: a, b\n  implicit none\n  private\n"
            "  public :: area_" +
            n + ", swap_" + n + "\n  integer, parameter :: n_" + n + " = 10, k_" + n +
            "(2) = (/ 1, 2 /) !< sizes\n  interface swap_" + n + "\n    module procedure swapi_" + n + ", swapr_" + n +
            "\n  end interface swap_" + n + "\n  type, public :: shape_" + n + "\n    real :: r_" + n +
            " = 1.0 !< radius\n  contains\n    procedure, nopass :: ar_" + n + " => area_" + n + "\n  end type shape_" +
            n + "\ncontains\n";
    for (int k = 0; k < 6; k++)
    {
      std::string f = "f" + std::to_string(k) + "_" + n;
      text += "  !> Computes " + f + ".\n  !! Second line.\n  real function " + f +
              "(x, &\n      & y) result(z)\n"
              "    real, intent(in) :: x !< the first\n    real, intent(inout) :: y !< [in,out] the second\n"
              "    z = x * y; y = z + 'a;b' // \"!\" ! comment\n  end function " +
              f + "\n";
    }
    text += "  real function area_" + n + "(r)\n    real, intent(in) :: r\n    area_" + n +
            " = r * r\n"
            "  end function\n  subroutine swapi_" +
            n +
            "(a, b)\n    integer, intent(inout) :: a, b\n  end subroutine\n"
            "  subroutine swapr_" +
            n + "(a, b)\n    real, intent(inout) :: a, b\n  end subroutine\nend module " + n + "\n";
  }
  return text;
}

// Fixed-form subroutines with comment lines and continuation marks.
std::string generateFixed(size_t bytes, const std::string &prefix = "SUB")
{
  std::string text;
  text.reserve(bytes + 4096);
  for (int i = 0; text.size() < bytes; i++)
  {
    std::string n = std::to_string(i);
    text += "C     Subroutine " + n + "\n      SUBROUTINE " + prefix + n +
            "(A, B,\n     1   C, D)\n"
            "      INTEGER A, B,\n     1   C ! note\n      REAL D\n* a comment\n      A = B + C\n"
            "      DO 10 I = 1, 10\n         D = D + I\n   10 CONTINUE\n      END\n";
  }
  return text;
}

// One line of `count` statements in a program.
std::string generateStatementLine(size_t count)
{
  std::string text = "program p\n";
  for (size_t i = 0; i < count; i++) text += (i ? "; x" : "x") + std::to_string(i % 100) + " = " + std::to_string(i);
  text += "\nend program\n";
  return text;
}

struct Scan
{
  std::string path;
  std::string text;
};

Scan writeScan(const std::string &dir, const std::string &name, const std::string &text)
{
  std::string path = dir + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return {path, text};
}

double scanOnce(const Scan &s, size_t &entries)
{
  FortranLanguageScanner scanner;
  QStrList files;
  std::unique_ptr<Entry> root(new Entry);
  auto t0 = std::chrono::steady_clock::now();
  scanner.parseInput(s.path.c_str(), s.text.c_str(), root.get(), FALSE, files);
  double t = seconds(t0);
  entries += entriesBelow(root.get());
  return t;
}

double countLines(const std::string &text)
{
  auto t0 = std::chrono::steady_clock::now();
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  benchmark::DoNotOptimize(lines);
  return seconds(t0);
}

std::string tempDirectory()
{
  char tmpl[] = "/tmp/lumenta_fortran_bench_XXXXXX";
  const char *d = mkdtemp(tmpl);
  return d ? d : "/tmp";
}

// `generate(big)` against `generate(small)` and the line count of the big
// text; `sizeOf` names the size in MB for the counters.
template <class Gen>
void runScan(benchmark::State &state, Gen generate, size_t big, size_t small, const char *ext)
{
  std::string dir = tempDirectory();
  Scan b = writeScan(dir, std::string("big") + ext, generate(big));
  Scan s = writeScan(dir, std::string("small") + ext, generate(small));
  initConfig();
  double scanSeconds = 0, smallSeconds = 0, baseSeconds = 0;
  size_t entries = 0, smallEntries = 0;
  for (auto _ : state)
  {
    smallSeconds += scanOnce(s, smallEntries);
    scanSeconds += scanOnce(b, entries);
    baseSeconds += countLines(b.text);
  }
  if (entries == 0) state.SkipWithError("no entries: the scan found nothing");
  double mb = (double)b.text.size() / (1 << 20);
  double n = (double)state.iterations();
  state.counters["input_MB"] = mb;
  state.counters["entries"] = (double)entries / n;
  state.counters["vs_baseline"] = baseSeconds > 0 ? scanSeconds / baseSeconds : 0;
  state.counters["scan_MB_per_s"] = scanSeconds > 0 ? mb * n / scanSeconds : 0;
  state.counters["baseline_MB_per_s"] = baseSeconds > 0 ? mb * n / baseSeconds : 0;
  state.counters["vs_5MB"] = smallSeconds > 0 ? scanSeconds / smallSeconds : 0;
  std::remove(b.path.c_str());
  std::remove(s.path.c_str());
  rmdir(dir.c_str());
  Config::deleteInstance();
}

// Argument: the file's size in MB; the 5 MB file is the reference.
void BM_FreeForm(benchmark::State &state)
{
  runScan(
      state, [](size_t b) { return generateFree(b); }, (size_t)state.range(0) << 20, 5u << 20, ".f90");
}
BENCHMARK(BM_FreeForm)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FixedForm(benchmark::State &state)
{
  runScan(
      state, [](size_t b) { return generateFixed(b); }, (size_t)state.range(0) << 20, 5u << 20, ".f");
}
BENCHMARK(BM_FixedForm)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

// Argument: thousands of statements on the line; 100,000 (about 1 MB) is
// the reference, so `vs_5MB` reads "against the 1 MB line" here.
void BM_StatementLine(benchmark::State &state)
{
  runScan(state, generateStatementLine, (size_t)state.range(0) * 1000, 100000, ".f90");
}
BENCHMARK(BM_StatementLine)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1);

// The prepass alone on a 5 and a 20 MB fixed-form text: its output grows
// geometrically, so the larger costs about four times the smaller.
void BM_Prepass(benchmark::State &state)
{
  std::string text = generateFixed((size_t)state.range(0) << 20);
  std::string small = generateFixed(5u << 20);
  double big = 0, ref = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(fortranPrepassFixedForm(small.c_str()).length());
    ref += seconds(t0);
    t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(fortranPrepassFixedForm(text.c_str()).length());
    big += seconds(t0);
  }
  state.counters["vs_5MB"] = ref > 0 ? big / ref : 0;
  state.counters["MB_per_s"] = big > 0 ? (double)text.size() / (1 << 20) * state.iterations() / big : 0;
}
BENCHMARK(BM_Prepass)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

double highlightOnce(const std::string &text, const char *name)
{
  DevNullCodeDocInterface out;
  FileDef fd("/bench/", name);
  QCString s(text.data(), (uint)text.size());
  auto t0 = std::chrono::steady_clock::now();
  parseFortranCode(out, 0, s, FALSE, 0, &fd, -1, -1, FALSE, 0, TRUE, 0);
  return seconds(t0);
}

// Highlighting `generate(big)` against `generate(small)` and the line count
// of the big text.
template <class Gen>
void runHighlight(benchmark::State &state, Gen generate, size_t big, size_t small, const char *ref)
{
  std::string b = generate(big), sm = generate(small);
  EmptyModel model(fortrancodeFreeScanner);
  double seconds = 0, smallSeconds = 0, baseSeconds = 0;
  for (auto _ : state)
  {
    smallSeconds += highlightOnce(sm, "small.f90");
    seconds += highlightOnce(b, "big.f90");
    baseSeconds += countLines(b);
  }
  double mb = (double)b.size() / (1 << 20);
  double n = (double)state.iterations();
  state.counters["input_MB"] = mb;
  state.counters["vs_baseline"] = baseSeconds > 0 ? seconds / baseSeconds : 0;
  state.counters["highlight_MB_per_s"] = seconds > 0 ? mb * n / seconds : 0;
  state.counters["baseline_MB_per_s"] = baseSeconds > 0 ? mb * n / baseSeconds : 0;
  state.counters[ref] = smallSeconds > 0 ? seconds / smallSeconds : 0;
}

void BM_HighlightFreeForm(benchmark::State &state)
{
  runHighlight(
      state, [](size_t b) { return generateFree(b); }, (size_t)state.range(0) << 20, 5u << 20, "vs_5MB");
}
BENCHMARK(BM_HighlightFreeForm)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HighlightFixedForm(benchmark::State &state)
{
  runHighlight(
      state, [](size_t b) { return generateFixed(b); }, (size_t)state.range(0) << 20, 5u << 20, "vs_5MB");
}
BENCHMARK(BM_HighlightFixedForm)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

// One line of `count` statement and flow keywords, each followed by a
// blank: about 1 MB for 100,000.
std::string generateKeywordLine(size_t count)
{
  static const char *const words[] = {"continue ",  "elsewhere ", "deallocate ",
                                      "allocated ", "inquire ",   "associated "};
  std::string text = "x = 1\n";
  for (size_t i = 0; i < count; i++) text += words[i % 6];
  text += "\n";
  return text;
}

// Argument: thousands of keywords on the line; 100,000 is the reference.
void BM_HighlightKeywordLine(benchmark::State &state)
{
  runHighlight(state, generateKeywordLine, (size_t)state.range(0) * 1000, 100000, "vs_100k");
}
BENCHMARK(BM_HighlightKeywordLine)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1);

// Writes about `mb` MB of sources into `dir`: free-form and fixed-form
// files of about 1 MB each.
int writeTree(const char *dir, size_t mb)
{
  if (mkdir(dir, 0755) != 0 && access(dir, W_OK) != 0)
  {
    fprintf(stderr, "fortran_bench: cannot create %s\n", dir);
    return 1;
  }
  for (size_t i = 0; i < mb; i++)
  {
    bool fixed = i % 4 == 3;
    std::string name = std::string(dir) + "/file" + std::to_string(i) + (fixed ? ".f" : ".f90");
    // Names are made unique per file.
    std::string tag = std::to_string(i) + "_";
    std::string text = fixed ? generateFixed(1u << 20, "SUB" + tag) : generateFree(1u << 20, "mod" + tag);
    std::ofstream out(name, std::ios::binary);
    out << text;
    if (!out)
    {
      fprintf(stderr, "fortran_bench: cannot write %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}

} // namespace

int main(int argc, char **argv)
{
  if (argc == 4 && strcmp(argv[1], "--tree") == 0) return writeTree(argv[2], (size_t)atol(argv[3]));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
