// The class and member passes on a generated parse result: 5,000 classes
// (times the scale argument) spread over nested namespaces, each with one
// member, plus a chain of 200 classes each deriving from the one before and
// overriding a virtual `get`. Every pass is timed on its own; the counters
// to compare are one pass's seconds at scale 1 and 2, which stay near a
// ratio of 2 while the pass is linear in the number of classes.
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "config/config.h"
#include "config/message.h"
#include "driver/classpasses.h"
#include "driver/functionpasses.h"
#include "driver/lumenta.h"
#include "driver/memberrelations.h"
#include "driver/namespacepasses.h"
#include "driver/relationpasses.h"
#include "driver/runstate.h"
#include "model/arguments.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/filestorage.h"
#include "model/lumenta.h"

namespace
{

// Builds an entry tree in memory, writes it to a temporary storage file, reopens that file for
// reading and times each entry of a fixed pass table over the result. The passes work on global
// model state, so each iteration sets that state up afresh, runs the table once in order and takes
// it down again. Seconds add up per table slot and end as one averaged counter per pass.
const int k_classesPerScale = 5000;
const int k_chainLength = 200;

// Stores the name as given, so callers qualify it themselves. The file name has to agree with the
// FileDef the benchmark makes from "/bench/" and "a.h".
Entry *child(Entry *parent, int section, const std::string &name)
{
  Entry *e = new Entry;
  e->section = section;
  e->name = name.c_str();
  e->fileName = "/bench/a.h";
  e->startLine = 1;
  e->lang = SrcLangExt_Cpp;
  parent->addSubEntry(e);
  return e;
}

void addMethod(Entry *cls, const char *name, Specifier virt)
{
  Entry *f = child(cls, Entry::FUNCTION_SEC, name);
  f->type = "int";
  f->args = "()";
  if (f->argList == 0) f->argList = new ArgumentList;
  f->virt = virt;
  f->proto = TRUE;
}

// Ten outer namespaces of ten inner ones each, the classes spread over them.
Entry *generatedFile(int classes)
{
  Entry *file = new Entry;
  std::vector<Entry *> inner;
  for (int o = 0; o < 10; o++)
  {
    Entry *outer = child(file, Entry::NAMESPACE_SEC, "o" + std::to_string(o));
    for (int i = 0; i < 10; i++)
      inner.push_back(child(outer, Entry::NAMESPACE_SEC, "o" + std::to_string(o) + "::i" + std::to_string(i)));
  }
  for (int c = 0; c < classes; c++)
  {
    // `inner` holds o0::i0 to o9::i9 in order, so class 123 takes slot 23 and becomes
    // o2::i3::C123; 5,000 classes put 50 in each namespace.
    Entry *ns = inner[c % inner.size()];
    Entry *cls = child(ns, Entry::CLASS_SEC, std::string(ns->name.data()) + "::C" + std::to_string(c));
    cls->brief = "A class.";
    addMethod(cls, "value", Normal);
  }
  // The chain keeps its length at every scale: 5,200 classes at scale 1 and 10,200 at scale 2, so
  // linear cost gives slightly less than 2.
  for (int c = 0; c < k_chainLength; c++)
  {
    Entry *cls = child(file, Entry::CLASS_SEC, "Chain" + std::to_string(c));
    cls->brief = "A link.";
    if (c > 0) cls->extends->append(new BaseInfo(("Chain" + std::to_string(c - 1)).c_str(), Public, Normal));
    addMethod(cls, "get", Virtual);
  }
  return file;
}

struct TimedPass
{
  const char *counter;
  void (*run)(EntryNav *rootNav);
};

// Run from top to bottom on one shared model, so moving an entry changes what the later passes
// find and what their counters measure.
const TimedPass k_passes[] = {
    {"s_namespaces", [](EntryNav *n) { buildNamespaceList(n); }},
    {"s_classes", [](EntryNav *n) { buildClassList(n); }},
    {"s_nesting", [](EntryNav *) { resolveClassNestingRelations(); }},
    {"s_members", [](EntryNav *n) { buildFunctionList(n); }},
    {"s_relations",
     [](EntryNav *n) {
       findClassEntries(n);
       findInheritedTemplateInstances();
       computeClassRelations();
       // The list is global; emptying it here, within the timed span, keeps entries from reaching
       // the next iteration.
       g_classEntries.clear();
     }},
    {"s_member_relations", [](EntryNav *) { computeMemberRelations(); }},
    {"s_full_member_lists", [](EntryNav *) { buildCompleteMemberLists(); }},
};

void BM_DriverPasses(benchmark::State &state)
{
  const int classes = k_classesPerScale * (int)state.range(0);
  Config::deleteInstance();
  Config::instance()->init();
  char path[] = "/tmp/lumenta_bench_XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0)
  {
    state.SkipWithError("no temporary file");
    return;
  }
  close(fd);
  std::vector<double> seconds(sizeof(k_passes) / sizeof(k_passes[0]), 0.0);
  for (auto _ : state)
  {
    initLumenta();
    createFileNameDicts();
    Lumenta::lookupCache = Lumenta::createLookupCache(0);
    FileStorage storage(path);
    storage.open(IO_WriteOnly);
    Entry *root = new Entry;
    EntryNav *rootNav = new EntryNav(0, root);
    rootNav->setEntry(root);
    Entry *file = generatedFile(classes);
    FileDef *fdef = new FileDef("/bench/", "a.h");
    // Has to run while the storage is open for writing and before the entry tree is deleted.
    file->createNavigationIndex(rootNav, &storage, fdef);
    delete file;
    storage.close();
    storage.open(IO_ReadOnly);
    g_storage = &storage;
    for (size_t i = 0; i < seconds.size(); i++)
    {
      auto t0 = std::chrono::steady_clock::now();
      k_passes[i].run(rootNav);
      seconds[i] += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // `storage` is local to the iteration, so the global pointer must not outlive it.
    g_storage = 0;
    delete rootNav;
    delete Lumenta::lookupCache;
    Lumenta::lookupCache = 0;
    cleanUpLumenta();
    // The navigation tree was given this pointer, so it is freed after that tree and the model.
    delete fdef;
  }
  unlink(path);
  for (size_t i = 0; i < seconds.size(); i++)
    state.counters[k_passes[i].counter] = seconds[i] / (double)state.iterations();
  Config::deleteInstance();
}
// The reported time includes building and removing the model; only the counters isolate the
// passes.
BENCHMARK(BM_DriverPasses)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
