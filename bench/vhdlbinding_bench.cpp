// Binding VHDL instances to entities, and charting one long process.
//
// The design: 2,000 entities with an architecture each in a binary tree,
// 10,000 component instances (ten in each inner architecture, inside a
// generate block) and 1,000 `for label : comp use entity ...` clauses that
// bind one of them each; twice that design for the ratio. The figure to read is `vs_1x` (time / time of
// the single design), which stays near 2 when binding costs n log n; the
// same-run baseline `vs_baseline` is the time to sort the instance labels.
//
// The chart: a process of 5,000 and of 10,000 statements (assignments, ifs,
// loops) read again and written as a dot graph (dot itself is a stub that
// does nothing); `vs_5k` stays near 2 when charting is linear.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "empty_model.h"
#include "model/classdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/parserintf.h"
#include "qstrlist.h"
#include "util/util.h"
#include "vhdl/vhdlbinding.h"
#include "vhdl/vhdldocgen.h"
#include "vhdl/vhdlscanner.h"
#include "bench_support.h"

namespace
{

void freeVhdl() { vhdlFreeScanner(); }

// `scale` times the design: a binary tree of units, each inner unit's
// architecture instantiating its two children ten times in all (inside a
// generate block) and binding one instance by a `for ... use entity`
// clause.
std::string generateDesign(int scale, int &units)
{
  units = 2000 * scale;
  std::string text;
  for (int u = 0; u < units; u++) text += "entity e" + std::to_string(u) + " is end;\n";
  for (int a = 0; a < units; a++)
  {
    std::string n = std::to_string(a);
    text += "architecture rtl of e" + n + " is\n";
    bool inner = 2 * a + 2 < units;
    if (inner)
    {
      std::string target = std::to_string(2 * a + 1);
      text += "  for u0 : e" + target + " use entity work.e" + target + ";\n";
    }
    text += "begin\n  g : for i in 0 to 1 generate\n";
    for (int k = 0; inner && k < 10; k++)
    {
      std::string target = std::to_string(2 * a + 1 + k % 2);
      text += "    u" + std::to_string(k) + " : e" + target + " port map (a => b);\n";
    }
    text += "  end generate;\nend architecture;\n";
  }
  return text;
}

struct Design
{
  std::vector<ClassDef *> classes;
  ~Design()
  {
    for (ClassDef *cd : classes) delete cd;
  }
};

// Reads the design and makes its units; the binding is what is timed.
double bindOnce(int scale, double &baseline)
{
  int units = 0;
  std::string text = generateDesign(scale, units);
  Entry root;
  QStrList files;
  VHDLLanguageScanner scanner;
  scanner.parseInput("design.vhd", text.c_str(), &root, FALSE, files);
  Design d;
  for (int u = 0; u < units; u++)
  {
    for (std::string name : {"e" + std::to_string(u), "e" + std::to_string(u) + "::rtl"})
    {
      ClassDef *cd = new ClassDef("design.vhd", 1, 1, name.c_str(), ClassDef::Class);
      cd->setLanguage(SrcLangExt_VHDL);
      Lumenta::classSDict->append(name.c_str(), cd);
      d.classes.push_back(cd);
    }
  }
  VhdlDocGen::resetLookupIndexes();
  std::vector<std::string> labels;
  for (Entry *e : getVhdlInstList()) labels.push_back(std::string(e->exception.data()) + e->name.data());
  auto b0 = std::chrono::steady_clock::now();
  std::sort(labels.begin(), labels.end());
  benchmark::DoNotOptimize(labels.data());
  baseline = seconds(b0);
  // The binding reports every instance on standard error.
  fflush(stderr);
  int saved = dup(2);
  int null = open("/dev/null", O_WRONLY);
  if (null >= 0) dup2(null, 2);
  auto t0 = std::chrono::steady_clock::now();
  VhdlDocGen::computeVhdlComponentRelations();
  double s = seconds(t0);
  fflush(stderr);
  if (saved >= 0) dup2(saved, 2);
  if (saved >= 0) close(saved);
  if (null >= 0) close(null);
  Lumenta::classSDict->clear();
  VhdlDocGen::resetLookupIndexes();
  vhdlFreeScanner();
  return s;
}

double g_oneX = 0;

void BM_Binding(benchmark::State &state)
{
  EmptyModel model(freeVhdl);
  int scale = (int)state.range(0);
  double total = 0, base = 0;
  for (auto _ : state)
  {
    double b = 0;
    total += bindOnce(scale, b);
    base += b;
  }
  double n = (double)state.iterations();
  if (scale == 1) g_oneX = total / n;
  state.counters["vs_1x"] = g_oneX > 0 ? total / n / g_oneX : 0;
  state.counters["vs_baseline"] = base > 0 ? total / base : 0;
}
BENCHMARK(BM_Binding)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2);

std::string longProcess(int statements)
{
  std::string text = "p : process (clk)\n  variable v : integer;\nbegin\n";
  for (int i = 0; i < statements; i++)
  {
    switch (i % 4)
    {
      case 0: text += "  v := v + " + std::to_string(i) + ";\n"; break;
      case 1: text += "  if v > " + std::to_string(i) + " then v := 0; end if;\n"; break;
      case 2: text += "  for k in 0 to 3 loop exit when v = k; end loop;\n"; break;
      default: text += "  --# step " + std::to_string(i) + "\n  s <= v;\n"; break;
    }
  }
  return text + "end process;\n";
}

double g_fiveK = 0;

void BM_Chart(benchmark::State &state)
{
  EmptyModel model(freeVhdl);
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("lumenta_chart_bench_" + std::to_string(getpid()));
  fs::create_directories(dir / "html");
  fs::create_directories(dir / "bin");
  {
    std::ofstream stub(dir / "bin" / "dot");
    stub << "#!/bin/sh\nexit 0\n";
  }
  fs::permissions(dir / "bin" / "dot", fs::perms::owner_all);
  std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", ((dir / "bin").string() + ":" + oldPath).c_str(), 1);
  Config_getString("HTML_OUTPUT") = (dir / "html").string().c_str();
  Lumenta::parserManager = new ParserManager;
  Lumenta::parserManager->registerParser("vhdl", new VHDLLanguageScanner);
  // The languages by extension decide how a body's lines are read.
  initDefaultExtensionMapping();
  int statements = (int)state.range(0);
  std::string text = longProcess(statements);
  {
    std::ofstream out(dir / "p.vhd");
    out << text;
  }
  int lines = (int)std::count(text.begin(), text.end(), '\n') + 1;
  FileDef fd((dir.string() + "/").c_str(), "p.vhd");
  double total = 0;
  for (auto _ : state)
  {
    MemberDef md("p.vhd", 1, 1, "", "p", "", 0, Public, Normal, FALSE, Member, MemberType_Function, 0, 0);
    md.setBodySegment(1, lines);
    md.setBodyDef(&fd);
    auto t0 = std::chrono::steady_clock::now();
    VhdlDocGen::createFlowChart(&md);
    total += seconds(t0);
    VhdlDocGen::resetFlowCharts();
    if (!fs::exists(dir / "html" / "flow_design.dot")) state.SkipWithError("no chart written");
  }
  double n = (double)state.iterations();
  if (statements == 5000) g_fiveK = total / n;
  state.counters["vs_5k"] = g_fiveK > 0 ? total / n / g_fiveK : 0;
  delete Lumenta::parserManager;
  Lumenta::parserManager = 0;
  setenv("PATH", oldPath.c_str(), 1);
  fs::remove_all(dir);
}
BENCHMARK(BM_Chart)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
