// The LaTeX generator's codify on a listing of 1 and 10 MB (tabs, blanks,
// LaTeX characters, UTF-8 letters, one long run without blanks per line),
// written into a page file, against writing the same bytes raw into a page
// file in the same iteration. "ratio" is codify's time over the raw
// write's; it stays flat from 1 to 10 MB when codify is linear.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <string>

#include "config/config.h"
#include "model/lumenta.h"
#include "output/latexgen.h"
#include "bench_support.h"

namespace
{

std::string makeListing(size_t size)
{
  static const char *const lines[] = {
      "\tif (a < b && c_d > e) {\n",
      "\t\treturn \"caf\xc3\xa9\";\t// 50% {done}\n",
      "    x = y\t+ z;\n",
      "}\n",
  };
  std::string longRun(150, 'w');
  longRun += '\n';
  std::string text;
  text.reserve(size + 256);
  for (size_t i = 0; text.size() < size; i++) text += (i % 5 == 4) ? longRun.c_str() : lines[i % 4];
  return text;
}

void BM_LatexCodify(benchmark::State &state)
{
  char tmpl[] = "/tmp/latex_bench_XXXXXX";
  const char *dir = mkdtemp(tmpl);
  if (dir == 0)
  {
    state.SkipWithError("no scratch directory");
    return;
  }
  Config::instance()->init();
  Config_getString("LATEX_OUTPUT") = dir;
  Config::optionsChanged();
  Lumenta::spaces = "        ";
  std::string text = makeListing((size_t)state.range(0));
  double codify = 0;
  double raw = 0;
  for (auto _ : state)
  {
    LatexGenerator g;
    auto t0 = std::chrono::steady_clock::now();
    g.startFile("listing", 0, 0);
    g.codify(text.c_str());
    g.endFile();
    codify += seconds(t0);
    auto t1 = std::chrono::steady_clock::now();
    g.startFile("raw", 0, 0);
    g.writeString(text.c_str());
    g.endFile();
    raw += seconds(t1);
  }
  state.counters["ratio"] = raw > 0 ? codify / raw : 0;
  state.counters["MB_per_second"] = codify > 0 ? (double)text.size() * (double)state.iterations() / codify / 1e6 : 0;
  std::string rm = std::string("rm -rf ") + dir;
  if (system(rm.c_str()) != 0) state.SkipWithError("scratch directory left behind");
}

BENCHMARK(BM_LatexCodify)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
