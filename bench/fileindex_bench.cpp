// The orders of the file index (files grouped by path, sorted within one
// directory) and of the alphabetical class index (classes by letter, sorted
// within each), against a plain std::sort of the same names with the same
// case-insensitive comparison, in the same iteration. Counter "ratio": the
// index's time over the baseline's; it stays flat as N grows when the index
// scales as n log n too (a one-by-one sorted insertion would grow with N).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "config/config.h"
#include "index/fileindex.h"
#include "index/index.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/namespacedef.h"
#include "bench_support.h"

namespace
{

void configure()
{
  static bool configured = false;
  if (configured) return;
  Config::instance()->init();
  Lumenta::symbolMap = new QDict<DefinitionIntf>(50177);
  Lumenta::globalScope = new NamespaceDef("", 1, 1, "<globalScope>");
  Lumenta::htmlFileExtension = ".html";
  configured = true;
}

// Names in random order; every tenth repeats the one before it with its
// first letter in the other case.
std::vector<std::string> benchNames(int n, const char *prefix)
{
  std::mt19937 rng(42);
  std::vector<std::string> names;
  char buf[64];
  for (int i = 0; i < n; i++)
  {
    snprintf(buf, sizeof(buf), "%s%08x", prefix, (unsigned)rng());
    std::string s = buf;
    if (i % 10 == 9)
    {
      s = names.back();
      s[0] = (char)(s[0] ^ 0x20);
    }
    names.push_back(s);
  }
  return names;
}

double plainSort(const std::vector<QCString> &names)
{
  auto t0 = std::chrono::steady_clock::now();
  std::vector<QCString> copy = names;
  std::sort(copy.begin(), copy.end(),
            [](const QCString &a, const QCString &b) { return qstricmp(a.data(), b.data()) < 0; });
  benchmark::DoNotOptimize(copy.data());
  return seconds(t0);
}

void report(benchmark::State &state, double indexTime, double baseTime)
{
  state.counters["ratio"] = baseTime > 0 ? indexTime / baseTime : 0;
  state.counters["index_ms"] = 1000 * indexTime / (double)state.iterations();
  state.counters["sort_ms"] = 1000 * baseTime / (double)state.iterations();
}

// Argument: N, the number of files, all in one directory.
void BM_FileIndex_OneDirectory(benchmark::State &state)
{
  configure();
  Config::optionsChanged();
  int n = (int)state.range(0);
  Lumenta::inputNameList = new FileNameList;
  Lumenta::inputNameList->setAutoDelete(TRUE);
  std::vector<QCString> names;
  for (const std::string &name : benchNames(n, "file_"))
  {
    std::string fileName = name + ".h";
    FileName *fn = new FileName(("/bench/" + fileName).c_str(), fileName.c_str());
    fn->append(new FileDef("/bench/", fileName.c_str()));
    Lumenta::inputNameList->append(fn);
    names.push_back(fileName.c_str());
  }
  double indexTime = 0, baseTime = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    std::vector<FileIndexGroup> groups = fileIndexGroups();
    benchmark::DoNotOptimize(groups.data());
    indexTime += seconds(t0);
    baseTime += plainSort(names);
  }
  report(state, indexTime, baseTime);
  delete Lumenta::inputNameList;
  Lumenta::inputNameList = 0;
}

// Argument: N, the number of classes.
void BM_ClassIndex_Alphabetical(benchmark::State &state)
{
  configure();
  Config::optionsChanged();
  int n = (int)state.range(0);
  Lumenta::classSDict = new ClassSDict(50177);
  Lumenta::classSDict->setAutoDelete(TRUE);
  std::vector<QCString> names;
  for (const std::string &name : benchNames(n, "Class"))
  {
    ClassDef *cd = new ClassDef("bench.h", 1, 1, name.c_str(), ClassDef::Class, 0, 0, FALSE);
    cd->setBriefDescription("A class.", "bench.h", 1);
    Lumenta::classSDict->append(name.c_str(), cd);
    names.push_back(name.c_str());
  }
  double indexTime = 0, baseTime = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    std::map<int, std::vector<ClassDef *>> lists = alphabeticalClassLists();
    benchmark::DoNotOptimize(lists.size());
    indexTime += seconds(t0);
    baseTime += plainSort(names);
  }
  report(state, indexTime, baseTime);
  delete Lumenta::classSDict;
  Lumenta::classSDict = 0;
}

} // namespace

BENCHMARK(BM_FileIndex_OneDirectory)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassIndex_Alphabetical)->Arg(12500)->Arg(50000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
