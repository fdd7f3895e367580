// The XML code writer's escaping of code text on a listing of 10 MB (tabs, markup
// characters, UTF-8 letters) against writing the same bytes raw to the same
// kind of stream in the same iteration. "ratio" is its time over the
// raw write's; it stays flat from 1 to 10 MB when it is linear.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "qgstring.h"
#include "base/ftextstream.h"
#include "config/config.h"
#include "output/xmlgen.h"
#include "bench_support.h"

namespace
{

std::string makeListing(size_t size)
{
  static const char *const lines[] = {
      "\tif (a < b && c > d) {\n",
      "\t\treturn \"caf\xc3\xa9\";\t// it's done\n",
      "    x = y\t+ z;\n",
      "}\n",
  };
  std::string text;
  text.reserve(size + 64);
  for (size_t i = 0; text.size() < size; i++) text += lines[i % 4];
  return text;
}

void BM_XmlCodeString(benchmark::State &state)
{
  Config::instance()->init();
  Config::optionsChanged();
  std::string text = makeListing((size_t)state.range(0));
  double escaped = 0;
  double raw = 0;
  for (auto _ : state)
  {
    QGString out;
    auto t0 = std::chrono::steady_clock::now();
    {
      FTextStream t(&out);
      int col = 0;
      writeXMLCodeString(t, text.c_str(), col);
    }
    escaped += seconds(t0);
    QGString plain;
    auto t1 = std::chrono::steady_clock::now();
    {
      FTextStream t(&plain);
      t << text.c_str();
    }
    raw += seconds(t1);
    benchmark::DoNotOptimize(out.length() + plain.length());
  }
  state.counters["ratio"] = raw > 0 ? escaped / raw : 0;
  state.counters["MB_per_second"] = escaped > 0 ? (double)text.size() * (double)state.iterations() / escaped / 1e6 : 0;
}

BENCHMARK(BM_XmlCodeString)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
