// Registering definitions in the symbol map and tearing them down again,
// against inserting and erasing the same keys in a std::unordered_map. The
// counter "ratio" is the symbol map's time over the baseline's, measured in
// the same iteration; it stays flat as N grows when both are linear. With
// shared keys the baseline holds only the distinct keys, so there the ratio
// is the price of the lists under them, and "ns_per_def" staying flat as N
// grows shows that unregistering never searches a list.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/config.h"
#include "model/definition.h"
#include "model/lumenta.h"
#include "model/symbolmap.h"
#include "bench_support.h"

namespace
{

class BenchDefinition : public Definition
{
public:
  explicit BenchDefinition(const char *name) : Definition("bench.cpp", 1, 1, name, 0, 0, FALSE) {}
  DefType definitionType() const override { return TypeClass; }
  QCString displayName(bool) const override { return name(); }
  QCString getOutputFileBase() const override { return QCString(); }
  QCString anchor() const override { return QCString(); }
  bool isLinkableInProject() const override { return FALSE; }
  bool isLinkable() const override { return FALSE; }
};

// N qualified names; with `distinctKeys` 0 every local name differs,
// otherwise the local names cycle through that many keys, so each key is
// shared by N / distinctKeys definitions.
std::vector<std::string> makeNames(int n, int distinctKeys)
{
  std::vector<std::string> names;
  names.reserve((size_t)n);
  char buf[64];
  for (int i = 0; i < n; i++)
  {
    int local = distinctKeys > 0 ? i % distinctKeys : (int)(((long)i * 7919) % n);
    snprintf(buf, sizeof(buf), "ns%d::Scope%d::symbol_%d", i % 97, i % 13, local);
    names.push_back(buf);
  }
  return names;
}

// Arguments: N, the number of distinct keys (0: all distinct), and whether
// the teardown runs newest first (the worst order for a list search).
void BM_SymbolMap_RegisterTeardown(benchmark::State &state)
{
  static bool configured = false;
  if (!configured)
  {
    Config::instance()->init();
    configured = true;
  }
  Config::optionsChanged();
  int n = (int)state.range(0);
  std::vector<std::string> names = makeNames(n, (int)state.range(1));
  bool newestFirst = state.range(2) != 0;
  std::vector<std::unique_ptr<BenchDefinition>> defs;
  std::vector<std::string> keys;
  for (const std::string &name : names)
  {
    defs.emplace_back(new BenchDefinition(name.c_str()));
    keys.push_back(symbolMapKey(name.c_str()).data());
  }

  double mapTime = 0, baseTime = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    Lumenta::symbolMap = new QDict<DefinitionIntf>(50177);
    for (size_t i = 0; i < defs.size(); i++) Definition::addToMap(names[i].c_str(), defs[i].get());
    for (size_t k = 0; k < defs.size(); k++)
      Definition::removeFromMap(defs[newestFirst ? defs.size() - 1 - k : k].get());
    benchmark::DoNotOptimize(Lumenta::symbolMap->count());
    destroySymbolMap();
    mapTime += seconds(t0);

    auto t1 = std::chrono::steady_clock::now();
    {
      std::unordered_map<std::string, Definition *> base;
      for (size_t i = 0; i < defs.size(); i++) base.emplace(keys[i], defs[i].get());
      for (size_t k = 0; k < defs.size(); k++) base.erase(keys[newestFirst ? defs.size() - 1 - k : k]);
      benchmark::DoNotOptimize(base.size());
    }
    baseTime += seconds(t1);
  }
  state.counters["ratio"] = baseTime > 0 ? mapTime / baseTime : 0;
  state.counters["ns_per_def"] = mapTime * 1e9 / ((double)state.iterations() * n);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SymbolMap_RegisterTeardown)
    ->Args({20000, 0, 0})
    ->Args({200000, 0, 0})
    ->Args({200000, 0, 1})
    ->Args({20000, 10, 1})
    ->Args({200000, 10, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
