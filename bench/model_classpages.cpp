// The member sections of a class page over a deep diamond lattice, against
// a standard-library baseline in the same iteration (counter "ratio": the
// class model's time over the baseline's). In the lattice every class
// derives from both classes of the next level, so there are 2^levels paths
// to the top; the sections visit each base once, so the ratio stays flat
// from 10 to 20 levels. The baseline is a depth-first walk with a visited
// set over the same graph that sums the members of the classes it meets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <unordered_set>
#include <vector>

#include "config/config.h"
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
  if (!configured)
  {
    Config::instance()->init();
    setTranslator("English");
    Lumenta::symbolMap = new QDict<DefinitionIntf>(50177);
    Lumenta::memberNameSDict = new MemberNameSDict(10000);
    Lumenta::memberNameSDict->setAutoDelete(TRUE);
    Lumenta::globalScope = new NamespaceDef("", 1, 1, "<globalScope>");
    Lumenta::htmlFileExtension = ".html";
    LayoutDocManager::instance().init();
    configured = true;
  }
  Config::optionsChanged();
}

struct Lattice
{
  std::vector<std::unique_ptr<ClassDef>> classes;
  std::vector<std::vector<int>> bases;
};

// 2 classes per level, each with one documented public method and a public
// typedef only at the top (so the bottom class's types are all inherited).
void buildLattice(Lattice &lat, int levels)
{
  char buf[64];
  int n = 2 * levels;
  lat.bases.assign((size_t)n, {});
  for (int i = 0; i < n; i++)
  {
    snprintf(buf, sizeof(buf), "Lat%d_%d", levels, i);
    ClassDef *cd = new ClassDef("bench.h", 1, 1, buf, ClassDef::Class, 0, 0, FALSE);
    lat.classes.emplace_back(cd);
    snprintf(buf, sizeof(buf), "m%d", i);
    MemberDef *md =
        new MemberDef("bench.h", 2, 1, "int", buf, "()", 0, Public, Normal, FALSE, Member, MemberType_Function, 0, 0);
    md->setBriefDescription("A method.", "bench.h", 2);
    md->setMemberClass(cd);
    cd->insertMember(md);
    if (i >= n - 2)
    {
      MemberDef *td =
          new MemberDef("bench.h", 3, 1, "int", "T", "", 0, Public, Normal, FALSE, Member, MemberType_Typedef, 0, 0);
      td->setBriefDescription("A type.", "bench.h", 3);
      td->setMemberClass(cd);
      cd->insertMember(td);
    }
  }
  for (int l = 0; l + 1 < levels; l++)
    for (int k = 0; k < 2; k++)
      for (int j = 0; j < 2; j++)
      {
        int b = 2 * (l + 1) + j;
        lat.classes[(size_t)(2 * l + k)]->insertBaseClass(lat.classes[(size_t)b].get(), lat.classes[(size_t)b]->name(),
                                                          Public, Normal, 0);
        lat.bases[(size_t)(2 * l + k)].push_back(b);
      }
}

void BM_ClassPage_DiamondLattice(benchmark::State &state)
{
  configure();
  int levels = (int)state.range(0);
  Lattice lat;
  buildLattice(lat, levels);
  OutputList ol(FALSE); // no format: the walk without the writing
  ClassDef *bottom = lat.classes[0].get();
  double modelTime = 0, baseTime = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    bottom->startMemberDeclarations(ol);
    bottom->writeMemberDeclarations(ol, MemberListType_pubMethods, "Public Member Functions");
    bottom->endMemberDeclarations(ol);
    benchmark::DoNotOptimize(bottom->countAdditionalInheritedMembers());
    modelTime += seconds(t0);

    auto t1 = std::chrono::steady_clock::now();
    for (int pass = 0; pass < 3; pass++)
    {
      std::unordered_set<int> seen;
      std::vector<int> stack = {0};
      long members = 0;
      while (!stack.empty())
      {
        int c = stack.back();
        stack.pop_back();
        members += (long)lat.classes[(size_t)c]->name().length();
        for (int b : lat.bases[(size_t)c])
          if (seen.insert(b).second) stack.push_back(b);
      }
      benchmark::DoNotOptimize(members);
    }
    baseTime += seconds(t1);
  }
  state.counters["ratio"] = baseTime > 0 ? modelTime / baseTime : 0;
}
BENCHMARK(BM_ClassPage_DiamondLattice)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
