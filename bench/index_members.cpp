// The class member index over 50,000 and 200,000 documented members: the
// filing of every member and the writing of all filter pages (into an
// output list without formats), against a baseline in the same iteration
// (counter "ratio": the index's time over the baseline's). The baseline
// sorts the same names case-insensitively with std::sort, so the ratio
// stays flat from 50,000 to 200,000 while the index is n log n.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "config/config.h"
#include "index/index.h"
#include "doc/indexintf.h"
#include "index/memberindex.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "output/layout.h"
#include "output/outputlist.h"
#include "translator/language.h"
#include "bench_support.h"

namespace
{

void configure()
{
  static bool configured = false;
  if (configured) return;
  Config::instance()->init();
  setTranslator("English");
  Lumenta::symbolMap = new QDict<DefinitionIntf>(50177);
  Lumenta::memberNameSDict = new MemberNameSDict(10000);
  Lumenta::globalScope = new NamespaceDef("", 1, 1, "<globalScope>");
  Lumenta::htmlFileExtension = ".html";
  Lumenta::indexList = new IndexList;
  LayoutDocManager::instance().init();
  configured = true;
}

struct Model
{
  std::vector<std::unique_ptr<ClassDef>> classes;
  std::vector<std::unique_ptr<MemberDef>> members;
};

// 100 members per class; the names start with letters spread over a-z and
// repeat across classes, as overloads and common names do.
void buildModel(Model &m, int count)
{
  char buf[64];
  ClassDef *cd = 0;
  for (int i = 0; i < count; i++)
  {
    if (i % 100 == 0)
    {
      snprintf(buf, sizeof(buf), "Bench%d", i / 100);
      cd = new ClassDef("bench.h", 1, 1, buf, ClassDef::Class, 0, 0, FALSE);
      cd->setBriefDescription("A class.", "bench.h", 1);
      m.classes.emplace_back(cd);
    }
    unsigned h = (unsigned)i * 2654435761u;
    snprintf(buf, sizeof(buf), "%c%u", 'a' + (char)(h % 26), (h >> 8) % 50000);
    MemberDef *md = new MemberDef("bench.h", 2, 1, "int", buf, "()", 0, Public, Normal, FALSE, Member,
                                  i % 3 ? MemberType_Function : MemberType_Variable, 0, 0);
    md->setBriefDescription("A member.", "bench.h", 2);
    md->setMemberClass(cd);
    m.members.emplace_back(md);
  }
}

void BM_ClassMemberIndex(benchmark::State &state)
{
  configure();
  Model m;
  buildModel(m, (int)state.range(0));
  OutputList ol(FALSE);
  double indexTime = 0, baseTime = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    resetMemberIndexState();
    for (auto &md : m.members) addClassMemberNameToIndex(md.get());
    writeClassMemberIndex(ol);
    indexTime += seconds(t0);

    auto t1 = std::chrono::steady_clock::now();
    std::vector<const char *> names;
    names.reserve(m.members.size());
    for (auto &md : m.members) names.push_back(md->name().data());
    std::sort(names.begin(), names.end(), [](const char *a, const char *b) { return qstricmp(a, b) < 0; });
    benchmark::DoNotOptimize(names.data());
    baseTime += seconds(t1);
  }
  if (documentedClassMembers[CMHL_All] != state.range(0)) state.SkipWithError("members not indexed");
  state.counters["ratio"] = baseTime > 0 ? indexTime / baseTime : 0;
  resetMemberIndexState();
}
BENCHMARK(BM_ClassMemberIndex)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
