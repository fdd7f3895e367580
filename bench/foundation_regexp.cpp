// Regular-expression matching over a 10 MB text, against a plain
// std::string search for the same thing in the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "qcstring.h"
#include "qregexp.h"

namespace
{

const size_t kTextBytes = 10u << 20;

// Words with many candidate starts ('n', 'w') but the sought text only at the end.
const std::string &benchText()
{
  static std::string text;
  if (text.empty())
  {
    const char *words = "lorem ipsum when nine words wander now 12345 ";
    while (text.size() < kTextBytes) text += words;
    text += "needle42";
  }
  return text;
}

// A pattern that begins with a literal: skip to each 'n', try it there.
void BM_QRegExp_LiteralPrefix(benchmark::State &state)
{
  QCString text(benchText().c_str());
  QRegExp rx("needle[0-9]+");
  for (auto _ : state)
  {
    int len = 0;
    benchmark::DoNotOptimize(rx.match(text, 0, &len));
  }
  state.SetBytesProcessed(state.iterations() * text.length());
}
BENCHMARK(BM_QRegExp_LiteralPrefix)->Unit(benchmark::kMillisecond);

void BM_StdString_FindLiteral(benchmark::State &state)
{
  const std::string &text = benchText();
  for (auto _ : state) benchmark::DoNotOptimize(text.find("needle4"));
  state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_StdString_FindLiteral)->Unit(benchmark::kMillisecond);

// '.*' followed by a byte that never occurs: every 'w' starts a run to the
// end of the text, which must not make the search quadratic.
void BM_QRegExp_DotStarNoMatch(benchmark::State &state)
{
  QCString text(benchText().c_str());
  QRegExp rx("w.*#");
  for (auto _ : state) benchmark::DoNotOptimize(rx.match(text));
  state.SetBytesProcessed(state.iterations() * text.length());
}
BENCHMARK(BM_QRegExp_DotStarNoMatch)->Unit(benchmark::kMillisecond);

// A class repeated over the whole text, then matched to the end.
void BM_QRegExp_ClassRunMatch(benchmark::State &state)
{
  QCString text(benchText().c_str());
  QRegExp rx("^l[^#]*2$");
  for (auto _ : state)
  {
    int len = 0;
    benchmark::DoNotOptimize(rx.match(text, 0, &len));
  }
  state.SetBytesProcessed(state.iterations() * text.length());
}
BENCHMARK(BM_QRegExp_ClassRunMatch)->Unit(benchmark::kMillisecond);

void BM_StdString_FindByte(benchmark::State &state)
{
  const std::string &text = benchText();
  for (auto _ : state) benchmark::DoNotOptimize(text.find('#'));
  state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_StdString_FindByte)->Unit(benchmark::kMillisecond);

} // namespace
