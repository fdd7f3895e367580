// Growing an 8-bit string one character at a time, against std::string.
#include <benchmark/benchmark.h>

#include <string>

#include "qcstring.h"
#include "qgstring.h"

namespace
{

// 1,048,576 appends per iteration, one byte each, so the byte rate is also the append rate.
const int kBytes = 1 << 20;

// Cycles through 'a' to 'z' (i = 27 gives 'b') and never yields a zero byte, which would end a C
// string early.
inline char byteAt(int i) { return (char)('a' + i % 26); }

void BM_QCString_AppendChar(benchmark::State &state)
{
  for (auto _ : state)
  {
    // Starting empty and without a reserve, the string has to grow on the way, and that growth is
    // what gets measured.
    QCString s;
    for (int i = 0; i < kBytes; i++) s += byteAt(i);
    benchmark::DoNotOptimize(s.data());
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_QCString_AppendChar);

void BM_QGString_AppendChar(benchmark::State &state)
{
  for (auto _ : state)
  {
    QGString s;
    for (int i = 0; i < kBytes; i++) s += byteAt(i);
    benchmark::DoNotOptimize(s.data());
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_QGString_AppendChar);

void BM_StdString_AppendChar(benchmark::State &state)
{
  for (auto _ : state)
  {
    std::string s;
    for (int i = 0; i < kBytes; i++) s += byteAt(i);
    benchmark::DoNotOptimize(s.data());
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_StdString_AppendChar);

} // namespace
