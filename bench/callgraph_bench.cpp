// Call graphs follow references to any depth: on a chain of functions each
// calling the next, the graph of the chain's head holds every function.
// Its cost against a plain walk of the same reference lists, on chains of
// 2,500 and 5,000 functions: a ratio that stays flat means the building is
// linear in the reachable members.
#include <benchmark/benchmark.h>

#include <stdio.h>

#include <memory>
#include <vector>

#include "config/config.h"
#include "graph/dot.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "translator/language.h"

namespace
{

struct Chain
{
  std::unique_ptr<ClassDef> cls;
  std::vector<std::unique_ptr<MemberDef>> members;
  explicit Chain(int length)
  {
    cls.reset(new ClassDef("bench.h", 1, 1, "Chain", ClassDef::Class, 0, 0, FALSE));
    char buf[32];
    for (int i = 0; i < length; i++)
    {
      snprintf(buf, sizeof(buf), "f%d", i);
      MemberDef *md = new MemberDef("bench.h", i + 2, 1, "void", buf, "()", 0, Public, Normal, FALSE, Member,
                                    MemberType_Function, 0, 0);
      md->setMemberClass(cls.get());
      md->setAnchor();
      members.emplace_back(md);
    }
    for (int i = 0; i + 1 < length; i++)
    {
      members[(size_t)i]->addSourceReferences(members[(size_t)i + 1].get());
      members[(size_t)i + 1]->addSourceReferencedBy(members[(size_t)i].get());
    }
  }
};

void configure()
{
  static bool done = false;
  if (done) return;
  done = true;
  Config::instance()->init();
  Config_getBool("QUIET") = TRUE;
  Config_getInt("MAX_DOT_GRAPH_DEPTH") = 1000;
  setTranslator("English");
  Lumenta::htmlFileExtension = ".html";
}

// The baseline: the members the graph reaches, found by walking the lists.
int walkChain(MemberDef *md)
{
  int n = 0;
  while (md)
  {
    n++;
    MemberSDict *refs = md->getReferencesMembers();
    md = 0;
    if (refs)
    {
      MemberSDict::Iterator it(*refs);
      md = it.current();
    }
  }
  return n;
}

void BM_CallGraph_Chain(benchmark::State &state)
{
  configure();
  Chain chain((int)state.range(0));
  for (auto _ : state)
  {
    Config::optionsChanged();
    DotCallGraph::resetNodeNumbers();
    DotCallGraph graph(chain.members[0].get(), FALSE);
    benchmark::DoNotOptimize(graph.root());
  }
}

void BM_CallGraph_ChainBaseline(benchmark::State &state)
{
  configure();
  Chain chain((int)state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(walkChain(chain.members[0].get()));
}

BENCHMARK(BM_CallGraph_Chain)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallGraph_ChainBaseline)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
