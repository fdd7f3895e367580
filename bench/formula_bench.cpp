// Formula images for 1,000 and 2,000 new formulas through stand-in latex,
// dvips and Ghostscript scripts (the real tools would measure TeX, not us),
// then the same formulas again with their images in place. The baseline,
// in the same run, is starting the stand-in dvips and Ghostscript once per
// formula with the same arguments: counter "ratio" (images over baseline)
// stays flat from 1,000 to 2,000 when the cost is linear in new formulas;
// "latex_runs" is 1 for the first pass, "rerun_latex_runs" 0 and
// "rerun_ratio" small for the second, which typesets nothing.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/portable.h"
#include "config/config.h"
#include "doc/formula.h"
#include "graph/formulabitmaps.h"
#include "bench_support.h"

namespace
{

struct Tools
{
  std::string dir;
  std::string runs; // one line per latex run
};

void writeTool(const std::string &file, const std::string &body)
{
  std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
  chmod(file.c_str(), 0755);
}

//! Stand-ins made of shell built-ins: latex leaves a DVI, dvips a page
//! with a bounding box, Ghostscript a white 8 x 8 raster.
const Tools &tools()
{
  static Tools t;
  if (!t.dir.empty()) return t;
  t.dir = (std::filesystem::temp_directory_path() / "lumenta_formula_bench").string();
  std::filesystem::remove_all(t.dir);
  std::filesystem::create_directories(t.dir + "/bin");
  t.runs = t.dir + "/latex.runs";
  writeTool(t.dir + "/bin/latex", "echo run >> '" + t.runs + "'\n: > _formulas.dvi");
  writeTool(t.dir + "/bin/dvips", "printf '%%!PS\\n%%%%BoundingBox: 0 0 20 10\\n' > \"${10}\"");
  std::string white;
  for (int i = 0; i < 8 * 8 * 3; i++) white += "\\377";
  writeTool(t.dir + "/bin/gs", "printf 'P6\\n8 8\\n255\\n" + white + "' > \"${5#-sOutputFile=}\"");
  const char *path = getenv("PATH");
  setenv("PATH", (t.dir + "/bin:" + (path ? path : "")).c_str(), 1);
  Config::instance()->init();
  Config_getBool("QUIET") = TRUE;
  Config_getString("LATEX_CMD_NAME") = (t.dir + "/bin/latex").c_str();
  return t;
}

int latexRuns(const Tools &t)
{
  std::ifstream in(t.runs);
  int n = 0;
  for (std::string line; std::getline(in, line);) n++;
  return n;
}

//! Starting the stand-ins as the images do, without the work between.
double baseline(int n, const std::string &outDir)
{
  std::string cwd = std::filesystem::current_path().string();
  std::filesystem::current_path(outDir);
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < n; i++)
  {
    std::string base = "_base" + std::to_string(i);
    portable_system("dvips", ("-q -D 600 -E -n 1 -p 1 -o " + base + ".eps _formulas.dvi").c_str(), FALSE);
    portable_system("gs",
                    ("-q -g108x56 -r384x384x -sDEVICE=ppmraw -sOutputFile=" + base +
                     ".pnm -dNOPAUSE -dBATCH --permit-file-read=" + base + ".eps -- " + base + ".ps")
                        .c_str(),
                    FALSE);
  }
  double s = seconds(t0);
  std::filesystem::current_path(cwd);
  return s;
}

void BM_FormulaImages(benchmark::State &state)
{
  const Tools &t = tools();
  const int n = (int)state.range(0);
  double images = 0, rerun = 0, base = 0;
  int runs = 0, rerunRuns = 0;
  for (auto _ : state)
  {
    std::string out = t.dir + "/html" + std::to_string(n);
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    std::filesystem::remove(t.runs);
    FormulaList list;
    list.setAutoDelete(TRUE);
    for (int i = 0; i < n; i++) list.append(new Formula(("$x_{" + std::to_string(i) + "}^2$").c_str()));
    auto t0 = std::chrono::steady_clock::now();
    generateBitmaps(list, out.c_str());
    images = seconds(t0);
    runs = latexRuns(t);
    t0 = std::chrono::steady_clock::now();
    generateBitmaps(list, out.c_str());
    rerun = seconds(t0);
    rerunRuns = latexRuns(t) - runs;
    base = baseline(n, out);
  }
  state.counters["formulas"] = n;
  state.counters["latex_runs"] = runs;
  state.counters["rerun_latex_runs"] = rerunRuns;
  state.counters["ratio"] = base > 0 ? images / base : 0;
  state.counters["rerun_ratio"] = base > 0 ? rerun / base : 0;
}

} // namespace

BENCHMARK(BM_FormulaImages)->Arg(1000)->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
