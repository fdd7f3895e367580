// The built-in class diagram of the class at the bottom of a lattice of N
// levels in which every class derives from both classes of the next level
// (2^N paths), at 20 and 40 levels, against the same diagram of a plain
// chain of N bases (counter "ratio": lattice time over chain time; it stays
// flat as N grows when only the drawn rows are built).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "config/config.h"
#include "model/classdef.h"
#include "graph/diagram.h"
#include "bench_support.h"

namespace
{

std::vector<std::unique_ptr<ClassDef>> lattice(int levels, int perLevel)
{
  std::vector<std::unique_ptr<ClassDef>> cls;
  char buf[32];
  for (int i = 0; i < levels * perLevel + 1; i++)
  {
    snprintf(buf, sizeof(buf), "C%d", i);
    cls.emplace_back(new ClassDef("bench.h", 1, 1, buf, ClassDef::Class, 0, 0, FALSE));
  }
  // Class 0 is the root; level l holds classes 1 + l * perLevel ...
  auto link = [&](ClassDef *d, ClassDef *b) {
    d->insertBaseClass(b, b->name(), Public, Normal, 0);
    b->insertSubClass(d, Public, Normal, 0);
  };
  for (int j = 0; j < perLevel; j++) link(cls[0].get(), cls[1 + j].get());
  for (int l = 0; l + 1 < levels; l++)
    for (int k = 0; k < perLevel; k++)
      for (int j = 0; j < perLevel; j++) link(cls[1 + l * perLevel + k].get(), cls[1 + (l + 1) * perLevel + j].get());
  return cls;
}

void BM_ClassDiagram_Lattice(benchmark::State &state)
{
  static bool configured = false;
  if (!configured)
  {
    Config::instance()->init();
    configured = true;
  }
  const int levels = (int)state.range(0);
  std::vector<std::unique_ptr<ClassDef>> wide = lattice(levels, 2);
  std::vector<std::unique_ptr<ClassDef>> chain = lattice(levels, 1);
  double latticeTime = 0, chainTime = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    {
      ClassDiagram d(wide[0].get());
      benchmark::DoNotOptimize(d.baseTree().computeRows());
    }
    latticeTime += seconds(t0);
    auto t1 = std::chrono::steady_clock::now();
    {
      ClassDiagram d(chain[0].get());
      benchmark::DoNotOptimize(d.baseTree().computeRows());
    }
    chainTime += seconds(t1);
  }
  state.counters["ratio"] = chainTime > 0 ? latticeTime / chainTime : 0;
}
BENCHMARK(BM_ClassDiagram_Lattice)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
