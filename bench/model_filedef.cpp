// Filling files and namespaces: members inserted into one file (each
// inserted twice, as the building passes may), and the files that use one
// namespace, against a standard-library set doing the same duplicate tests.
// The counter "ratio" is the model's time over the baseline's, measured in
// the same iteration; it stays flat as N grows when both scale alike.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "config/config.h"
#include "model/definition.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/namespacedef.h"
#include "model/symbolmap.h"
#include "bench_support.h"

namespace
{

void setUpModel()
{
  static bool configured = false;
  if (!configured)
  {
    Config::instance()->init();
    Config_getBool("SORT_MEMBER_DOCS") = TRUE;
    configured = true;
  }
  Config::optionsChanged();
  if (Lumenta::symbolMap == 0) Lumenta::symbolMap = new QDict<DefinitionIntf>(50177);
}

// Argument: N, the number of members of the file.
void BM_FileDef_InsertMember(benchmark::State &state)
{
  setUpModel();
  int n = (int)state.range(0);
  std::vector<std::unique_ptr<MemberDef>> members;
  for (int i = 0; i < n; i++)
  {
    std::string name = "function_" + std::to_string(i);
    members.emplace_back(new MemberDef("bench.h", i + 1, 1, "int", name.c_str(), "()", 0, Public, Normal, FALSE, Member,
                                       i % 2 ? MemberType_Function : MemberType_Variable, 0, 0));
  }
  double modelTime = 0, baseTime = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    {
      FileDef fd("/bench/", "bench.h");
      for (int pass = 0; pass < 2; pass++)
        for (auto &md : members) fd.insertMember(md.get());
      benchmark::DoNotOptimize(fd.getMemberLists().count());
    }
    modelTime += seconds(t0);

    auto t1 = std::chrono::steady_clock::now();
    {
      std::unordered_set<const MemberDef *> seen;
      std::vector<const MemberDef *> all, byKind[2];
      for (int pass = 0; pass < 2; pass++)
        for (auto &md : members)
        {
          if (!seen.insert(md.get()).second) continue;
          all.push_back(md.get());
          byKind[md->memberType() == MemberType_Function].push_back(md.get());
        }
      benchmark::DoNotOptimize(all.size());
    }
    baseTime += seconds(t1);
  }
  state.counters["ratio"] = baseTime > 0 ? modelTime / baseTime : 0;
  state.counters["us_per_member"] = modelTime * 1e6 / ((double)state.iterations() * n);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FileDef_InsertMember)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Arguments: N, the number of files using the namespace (each recorded
// twice), and whether they arrive shuffled rather than in input order.
void BM_NamespaceDef_InsertUsedFile(benchmark::State &state)
{
  setUpModel();
  int n = (int)state.range(0);
  std::vector<std::string> files;
  for (int i = 0; i < n; i++)
  {
    char buf[64];
    snprintf(buf, sizeof(buf), "/project/src/module%03d/file%06d.cpp", i % 211, i);
    files.push_back(buf);
  }
  std::sort(files.begin(), files.end());
  if (state.range(1)) std::shuffle(files.begin(), files.end(), std::mt19937(42));
  double modelTime = 0, baseTime = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    {
      NamespaceDef nd("bench.h", 1, 1, "Bench");
      for (int pass = 0; pass < 2; pass++)
        for (const std::string &f : files) nd.insertUsedFile(f.c_str());
      benchmark::DoNotOptimize(nd.getUsedFiles().count());
    }
    modelTime += seconds(t0);

    auto t1 = std::chrono::steady_clock::now();
    {
      std::set<std::string> used;
      for (int pass = 0; pass < 2; pass++)
        for (const std::string &f : files) used.insert(f);
      benchmark::DoNotOptimize(used.size());
    }
    baseTime += seconds(t1);
  }
  state.counters["ratio"] = baseTime > 0 ? modelTime / baseTime : 0;
  state.counters["ms_total"] = modelTime * 1e3 / (double)state.iterations();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_NamespaceDef_InsertUsedFile)
    ->Args({2000, 0})
    ->Args({20000, 0})
    ->Args({2000, 1})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
