// The LaTeX documentation visitor on a large HTML table in which every row
// opens row spans, against a byte scan of the rendered text in the same
// iteration. "vs_scan" is the rendering time over the scan's; it stays flat
// from 1,000 to 10,000 rows when the rows cost the same whatever the spans
// before them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "qgstring.h"
#include "base/ftextstream.h"
#include "config/config.h"
#include "doc/docparser.h"
#include "output/latexdocvisitor.h"
#include "output/latexgen.h"
#include "bench_support.h"

namespace
{

std::string table(int rows)
{
  std::string text = "<table>\n";
  for (int r = 0; r < rows; r++)
  {
    text += "<tr><td rowspan=\"2\">a</td><td colspan=\"2\" rowspan=\"3\">b</td><td>c</td></tr>\n";
  }
  return text + "</table>\n";
}

size_t scanBytes(const char *text)
{
  size_t lines = 0;
  for (const char *p = text; p && *p; p++) lines += *p == '\n';
  benchmark::DoNotOptimize(lines);
  return lines;
}

void BM_LatexRowSpanTable(benchmark::State &state)
{
  Config::deleteInstance();
  Config::instance()->init();
  Config_getBool("WARNINGS") = false;
  std::string text = table((int)state.range(0));
  DocRoot *root = validatingParseDoc("bench.txt", 1, 0, 0, text.c_str(), FALSE, FALSE);
  LatexGenerator gen; // the code output; a table writes no code
  double renderSeconds = 0;
  double scanSeconds = 0;
  size_t bytes = 0;
  for (auto _ : state)
  {
    QGString out;
    auto t0 = std::chrono::steady_clock::now();
    {
      FTextStream t(&out);
      LatexDocVisitor v(t, gen, "", false);
      root->accept(&v);
    }
    auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(scanBytes(out.data()));
    auto t2 = std::chrono::steady_clock::now();
    renderSeconds += secondsOf(t1 - t0);
    scanSeconds += secondsOf(t2 - t1);
    bytes += out.length();
  }
  state.counters["vs_scan"] = scanSeconds > 0 ? renderSeconds / scanSeconds : 0;
  state.SetBytesProcessed((int64_t)bytes);
  delete root;
  Config::deleteInstance();
}
BENCHMARK(BM_LatexRowSpanTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
