// Class relations at scale, each against a standard-library baseline in the
// same iteration (the counter "ratio" is the class model's time over the
// baseline's; it stays flat as N grows when both grow alike):
// - N derived classes of one base, inserted and then read in sorted order,
//   against a stable sort of the same names ignoring case;
// - a base-class query through a lattice of N levels in which every class
//   derives from both classes of the next level (2^N paths), against a
//   depth-first walk with a visited set over the same graph.
#include <benchmark/benchmark.h>

#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "config/config.h"
#include "config/message.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "bench_support.h"

namespace
{

void configure()
{
  static bool configured = false;
  if (!configured)
  {
    Config::instance()->init();
    configured = true;
  }
  Config::optionsChanged();
}

std::vector<std::unique_ptr<ClassDef>> makeClasses(int n, const char *prefix)
{
  std::vector<std::unique_ptr<ClassDef>> classes;
  char buf[64];
  for (int i = 0; i < n; i++)
  {
    // Names out of order, with case variants.
    snprintf(buf, sizeof(buf), "%s%c%d", prefix, (i % 2) ? 'd' : 'D', (int)(((long)i * 7919) % n));
    classes.emplace_back(new ClassDef("bench.h", 1, 1, buf, ClassDef::Class, 0, 0, FALSE));
  }
  return classes;
}

void BM_ClassDef_InsertSubClasses(benchmark::State &state)
{
  configure();
  int n = (int)state.range(0);
  std::vector<std::unique_ptr<ClassDef>> derived = makeClasses(n, "Derived");
  double modelTime = 0, baseTime = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    {
      ClassDef base("bench.h", 1, 1, "Base", ClassDef::Class, 0, 0, FALSE);
      for (auto &cd : derived) base.insertSubClass(cd.get(), Public, Normal, 0);
      benchmark::DoNotOptimize(base.subClasses()->getFirst());
    }
    modelTime += seconds(t0);

    auto t1 = std::chrono::steady_clock::now();
    {
      std::vector<const char *> names;
      for (auto &cd : derived) names.push_back(cd->name().data());
      std::stable_sort(names.begin(), names.end(), [](const char *a, const char *b) { return strcasecmp(a, b) < 0; });
      benchmark::DoNotOptimize(names.front());
    }
    baseTime += seconds(t1);
  }
  state.counters["ratio"] = baseTime > 0 ? modelTime / baseTime : 0;
}
BENCHMARK(BM_ClassDef_InsertSubClasses)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_ClassDef_BaseClassLattice(benchmark::State &state)
{
  configure();
  int levels = (int)state.range(0);
  std::vector<std::unique_ptr<ClassDef>> cls = makeClasses(2 * levels + 1, "L");
  ClassDef *unrelated = cls.back().get();
  std::vector<std::vector<int>> bases((size_t)(2 * levels));
  for (int l = 0; l + 1 < levels; l++)
  {
    for (int k = 0; k < 2; k++)
    {
      for (int j = 0; j < 2; j++)
      {
        int b = 2 * (l + 1) + j;
        cls[2 * l + k]->insertBaseClass(cls[b].get(), cls[b]->name(), Public, Normal, 0);
        bases[2 * l + k].push_back(b);
      }
    }
  }
  double modelTime = 0, baseTime = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(cls[0]->isBaseClass(unrelated, TRUE));
    modelTime += seconds(t0);

    auto t1 = std::chrono::steady_clock::now();
    std::unordered_set<int> seen;
    std::vector<int> stack = {0};
    bool found = false;
    while (!stack.empty())
    {
      int c = stack.back();
      stack.pop_back();
      for (int b : bases[(size_t)c])
      {
        found = found || b == 2 * levels;
        if (seen.insert(b).second) stack.push_back(b);
      }
    }
    benchmark::DoNotOptimize(found);
    baseTime += seconds(t1);
  }
  state.counters["ratio"] = baseTime > 0 ? modelTime / baseTime : 0;
}
// Beyond 256 levels the relation test gives up with a message by design.
BENCHMARK(BM_ClassDef_BaseClassLattice)->Arg(32)->Arg(64)->Arg(128)->Arg(250);

} // namespace
