// The output stream every writer uses: text, numbers and single characters
// into a file and into a string, against the C library and std::string.
#include <benchmark/benchmark.h>
#include <stdio.h>

#include <string>

#include "base/ftextstream.h"
#include "qfile.h"
#include "qgstring.h"

namespace
{

const int kItems = 100000;

// One output item as the page writers produce them: markup, a number, a line feed.
void BM_FTextStream_File(benchmark::State &state)
{
  for (auto _ : state)
  {
    FILE *fh = tmpfile();
    {
      FTextStream t(fh);
      for (int i = 0; i < kItems; i++) t << "<td class=\"x\">" << i << '\n';
    }
    fclose(fh);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_FTextStream_File);

void BM_Stdio_File(benchmark::State &state)
{
  for (auto _ : state)
  {
    FILE *fh = tmpfile();
    for (int i = 0; i < kItems; i++)
    {
      fputs("<td class=\"x\">", fh);
      fprintf(fh, "%d", i);
      fputc('\n', fh);
    }
    fclose(fh);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_Stdio_File);

void BM_FTextStream_QGString(benchmark::State &state)
{
  for (auto _ : state)
  {
    QGString s;
    FTextStream t(&s);
    for (int i = 0; i < kItems; i++) t << "<td class=\"x\">" << i << '\n';
    benchmark::DoNotOptimize(s.data());
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_FTextStream_QGString);

void BM_StdString_Append(benchmark::State &state)
{
  for (auto _ : state)
  {
    std::string s;
    for (int i = 0; i < kItems; i++)
    {
      s += "<td class=\"x\">";
      s += std::to_string(i);
      s += '\n';
    }
    benchmark::DoNotOptimize(s.data());
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_StdString_Append);

} // namespace
