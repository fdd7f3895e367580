// Dictionaries, ordered dictionaries and sorted insertion against their
// standard-library counterparts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/sortdict.h"
#include "qdict.h"
#include "qlist.h"

namespace
{

// The same count feeds the key table, the inserts and the item rates, so dictionary and baseline
// results compare per item.
const int kItems = 100000;

// The dictionaries and lists here hold pointers to payloads that live in static storage, so no
// benchmark turns on deletion of items.
struct Payload
{
  int value;
};

// Built on the first call and shared afterwards. The benchmarks call it before their timing loop,
// so formatting the keys is not measured.
const std::vector<std::string> &names()
{
  static std::vector<std::string> n;
  if (n.empty())
  {
    char buf[32];
    for (int i = 0; i < kItems; i++)
    {
      // 7919 shares no factor with 100,000, so the remainders visit each number once in scattered
      // order: i = 1 gives 7919, i = 13 gives 102947 % 100000 = 2947. All keys are therefore
      // distinct. The largest product, 99,999 * 7919, is about 792 million and fits an int; a much
      // larger kItems would overflow it.
      snprintf(buf, sizeof(buf), "Namespace::symbol_%d", (i * 7919) % kItems);
      n.push_back(buf);
    }
  }
  return n;
}

// Every key maps to this one object, which keeps allocation of values out of the measurements.
Payload g_payload = {1};

// Argument: the bucket count of the dictionary.
void BM_QDict_InsertFind(benchmark::State &state)
{
  const std::vector<std::string> &keys = names();
  for (auto _ : state)
  {
    // A new dictionary per iteration puts construction, filling and destruction inside the
    // measured time.
    QDict<Payload> d((int)state.range(0));
    for (const std::string &k : keys) d.insert(k.c_str(), &g_payload);
    long hits = 0;
    for (const std::string &k : keys) hits += d.find(k.c_str()) != nullptr;
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
// With an even spread, 100,000 names average about 99 per bucket for 1009 buckets, 2 for 50177 and
// fewer than one for 131072.
BENCHMARK(BM_QDict_InsertFind)->Arg(1009)->Arg(50177)->Arg(131072);

void BM_UnorderedMap_InsertFind(benchmark::State &state)
{
  const std::vector<std::string> &keys = names();
  for (auto _ : state)
  {
    // No reserve here, so the rehashing done while the map grows is part of the result.
    std::unordered_map<std::string, Payload *> d;
    for (const std::string &k : keys) d.emplace(k, &g_payload);
    long hits = 0;
    for (const std::string &k : keys) hits += d.find(k) != d.end();
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_UnorderedMap_InsertFind);

void BM_QDict_Find(benchmark::State &state)
{
  const std::vector<std::string> &keys = names();
  // Filled once before the loop, so only lookups are timed, all of them for keys that are present.
  QDict<Payload> d((int)state.range(0));
  for (const std::string &k : keys) d.insert(k.c_str(), &g_payload);
  for (auto _ : state)
  {
    long hits = 0;
    for (const std::string &k : keys) hits += d.find(k.c_str()) != nullptr;
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_QDict_Find)->Arg(1009)->Arg(50177)->Arg(131072);

void BM_UnorderedMap_Find(benchmark::State &state)
{
  const std::vector<std::string> &keys = names();
  std::unordered_map<std::string, Payload *> d;
  for (const std::string &k : keys) d.emplace(k, &g_payload);
  for (auto _ : state)
  {
    long hits = 0;
    for (const std::string &k : keys) hits += d.find(k) != d.end();
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_UnorderedMap_Find);

void BM_SDict_AppendFind(benchmark::State &state)
{
  const std::vector<std::string> &keys = names();
  for (auto _ : state)
  {
    SDict<Payload> d(kItems);
    for (const std::string &k : keys) d.append(k.c_str(), &g_payload);
    long hits = 0;
    for (const std::string &k : keys) hits += d.find(k.c_str()) != nullptr;
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_SDict_AppendFind);

// Baseline: an insertion-ordered vector beside a hash index.
void BM_VectorAndMap_AppendFind(benchmark::State &state)
{
  const std::vector<std::string> &keys = names();
  for (auto _ : state)
  {
    std::vector<Payload *> list;
    std::unordered_map<std::string, Payload *> index;
    for (const std::string &k : keys)
    {
      // Both containers must be filled in step: the vector keeps insertion order, the map answers
      // the lookups below.
      list.push_back(&g_payload);
      index.emplace(k, &g_payload);
    }
    long hits = 0;
    for (const std::string &k : keys) hits += index.find(k) != index.end();
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_VectorAndMap_AppendFind);

const int kSorted = 10000;

class PayloadList : public QList<Payload>
{
  // Negative puts a first, zero means equal. The subtraction cannot overflow because sortInput()
  // only produces values from 0 to 999.
  int compareItems(Item a, Item b) override { return ((Payload *)a)->value - ((Payload *)b)->value; }
};

std::vector<Payload> &sortInput()
{
  // The lists store addresses of these elements, so the vector must not grow once it has been
  // filled.
  static std::vector<Payload> v;
  if (v.empty())
  {
    // Each value from 0 to 999 occurs ten times, so ties are exercised too: i = 1 and i = 1001
    // both give 919.
    for (int i = 0; i < kSorted; i++) v.push_back(Payload{(i * 7919) % 1000});
  }
  return v;
}

void BM_QList_InSort(benchmark::State &state)
{
  std::vector<Payload> &in = sortInput();
  for (auto _ : state)
  {
    PayloadList l;
    for (Payload &p : in) l.inSort(&p);
    benchmark::DoNotOptimize(l.getFirst());
  }
  state.SetItemsProcessed(state.iterations() * kSorted);
}
BENCHMARK(BM_QList_InSort);

// Baseline: sorted insertion into a vector, before the first item not less.
void BM_Vector_SortedInsert(benchmark::State &state)
{
  std::vector<Payload> &in = sortInput();
  for (auto _ : state)
  {
    std::vector<Payload *> v;
    for (Payload &p : in)
    {
      // The search takes logarithmic time, but the insert shifts the tail. The first three values
      // 0, 919, 838 end as 0, 838, 919, and a later 919 goes before the earlier one.
      auto pos = std::lower_bound(v.begin(), v.end(), &p, [](Payload *a, Payload *b) { return a->value < b->value; });
      v.insert(pos, &p);
    }
    benchmark::DoNotOptimize(v.data());
  }
  state.SetItemsProcessed(state.iterations() * kSorted);
}
BENCHMARK(BM_Vector_SortedInsert);

void BM_QList_Sort(benchmark::State &state)
{
  std::vector<Payload> &in = sortInput();
  for (auto _ : state)
  {
    // Sorting changes the list in place, so each iteration needs a fresh unsorted one. Filling it
    // is kept off the clock.
    state.PauseTiming();
    PayloadList l;
    for (Payload &p : in) l.append(&p);
    state.ResumeTiming();
    l.sort();
    benchmark::DoNotOptimize(l.getFirst());
  }
  state.SetItemsProcessed(state.iterations() * kSorted);
}
BENCHMARK(BM_QList_Sort);

} // namespace
