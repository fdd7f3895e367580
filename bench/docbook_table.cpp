// A documentation text holding one HTML table of 1,000 and of 10,000 rows,
// parsed and written as DocBook, against a text of the same words as lines
// of one paragraph, parsed and written in the same iteration. "ratio" is
// the table's time over the paragraph's; it stays flat from 1,000 to 10,000
// rows when the table costs no more than linear time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "qgstring.h"
#include "base/ftextstream.h"
#include "config/config.h"
#include "output/docbookgen.h"
#include "translator/language.h"
#include "bench_support.h"

namespace
{

std::string makeTable(int rows)
{
  std::string text = "<table><caption>Rows</caption>\n<tr><th>key</th><th>value</th><th>note</th></tr>\n";
  for (int i = 0; i < rows; i++)
    text += "<tr><td>k" + std::to_string(i) + "</td><td>a &amp; b</td><td><b>x</b> y</td></tr>\n";
  return text + "</table>\n";
}

std::string makeParagraph(int rows)
{
  std::string text = "Rows key value note\n";
  for (int i = 0; i < rows; i++) text += "k" + std::to_string(i) + " a &amp; b <b>x</b> y\n";
  return text;
}

double render(const std::string &text, size_t &bytes)
{
  QGString out;
  auto t0 = std::chrono::steady_clock::now();
  {
    FTextStream t(&out);
    writeDocbookDocBlock(t, "table.h", 1, 0, 0, text.c_str());
  }
  double s = seconds(t0);
  bytes += out.length();
  return s;
}

void BM_DocbookTable(benchmark::State &state)
{
  Config::instance()->init();
  setTranslator("english");
  std::string table = makeTable((int)state.range(0));
  std::string paragraph = makeParagraph((int)state.range(0));
  double tableTime = 0;
  double paragraphTime = 0;
  size_t bytes = 0;
  for (auto _ : state)
  {
    tableTime += render(table, bytes);
    paragraphTime += render(paragraph, bytes);
  }
  benchmark::DoNotOptimize(bytes);
  state.counters["ratio"] = paragraphTime > 0 ? tableTime / paragraphTime : 0;
}

BENCHMARK(BM_DocbookTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
