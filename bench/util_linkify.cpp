// Automatic linking of a long declaration text over a model of 50,000
// members and classes, against writing the same words unlinked (the same
// word scan, no resolution) in the same iteration. "words_per_second" is
// the linking rate; "ratio" is linking time over the baseline's and stays
// flat as the text grows when linking is linear in the text.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "qregexp.h"
#include "config/config.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/symbolmap.h"
#include "model/linkify.h"
#include "util/util.h"
#include "bench_support.h"

namespace
{

// Counts what it is given, so nothing is optimised away.
class CountingSink : public TextGeneratorIntf
{
public:
  void writeString(const char *s, bool) const override { bytes += s ? qstrlen(s) : 0; }
  void writeBreak(int) const override { bytes++; }
  void writeLink(const char *, const char *, const char *, const char *text) const override
  {
    bytes += qstrlen(text);
    links++;
  }
  mutable size_t bytes = 0;
  mutable size_t links = 0;
};

// 25,000 documented classes and 25,000 documented functions of one
// namespace, registered as the building passes would.
class BenchModel
{
public:
  BenchModel()
  {
    Config::instance()->init();
    resetUtilState();
    Lumenta::symbolMap = new QDict<DefinitionIntf>(50177);
    Lumenta::memberNameSDict = new MemberNameSDict(10000);
    Lumenta::memberNameSDict->setAutoDelete(TRUE);
    Lumenta::functionNameSDict = new MemberNameSDict(10000);
    Lumenta::functionNameSDict->setAutoDelete(TRUE);
    Lumenta::classSDict = new ClassSDict(1009);
    Lumenta::namespaceSDict = new NamespaceSDict(257);
    Lumenta::lookupCache = Lumenta::createLookupCache(0);
    Lumenta::globalScope = new NamespaceDef("", 1, 1, "<globalScope>");
    m_ns = new NamespaceDef("bench.h", 1, 1, "lib");
    m_ns->setBriefDescription("A namespace.", "bench.h", 1);
    Lumenta::globalScope->addInnerCompound(m_ns);
    Lumenta::namespaceSDict->append("lib", m_ns);
    char buf[64];
    for (int i = 0; i < 25000; i++)
    {
      snprintf(buf, sizeof(buf), "Class%d", i);
      ClassDef *cd = new ClassDef("bench.h", 1, 1, buf, ClassDef::Class);
      cd->setBriefDescription("A class.", "bench.h", 1);
      Lumenta::globalScope->addInnerCompound(cd);
      Lumenta::classSDict->append(buf, cd);
      m_classes.emplace_back(cd);

      snprintf(buf, sizeof(buf), "function%d", i);
      MemberDef *md = new MemberDef("bench.h", 2, 1, "void", buf, "()", 0, Public, Normal, FALSE, Member,
                                    MemberType_Function, 0, 0);
      md->setBriefDescription("A function.", "bench.h", 2);
      md->setNamespace(m_ns);
      MemberName *mn = new MemberName(buf);
      mn->append(md);
      Lumenta::functionNameSDict->append(buf, mn);
    }
  }
  ~BenchModel()
  {
    delete Lumenta::memberNameSDict;
    delete Lumenta::functionNameSDict;
    m_classes.clear();
    delete Lumenta::classSDict;
    delete Lumenta::namespaceSDict;
    delete Lumenta::lookupCache;
    delete m_ns;
    delete Lumenta::globalScope;
    destroySymbolMap();
    Lumenta::memberNameSDict = Lumenta::functionNameSDict = 0;
    Lumenta::classSDict = 0;
    Lumenta::namespaceSDict = 0;
    Lumenta::lookupCache = 0;
    Lumenta::globalScope = 0;
  }
  NamespaceDef *ns() const { return m_ns; }

private:
  NamespaceDef *m_ns;
  std::vector<std::unique_ptr<ClassDef>> m_classes;
};

// A declaration-like text of about `bytes` bytes: class names, function
// names, keywords and punctuation, with every name used many times.
std::string makeText(size_t bytes)
{
  std::string text;
  text.reserve(bytes + 64);
  char buf[64];
  unsigned seed = 12345;
  while (text.size() < bytes)
  {
    seed = seed * 1103515245u + 12345u;
    unsigned r = (seed >> 8) % 50000;
    switch (seed % 4)
    {
      case 0: snprintf(buf, sizeof(buf), "const Class%u &a%u, ", r % 25000, r % 7); break;
      case 1: snprintf(buf, sizeof(buf), "function%u(int) ", r % 25000); break;
      case 2: snprintf(buf, sizeof(buf), "unsigned long x%u; ", r % 5); break;
      default: snprintf(buf, sizeof(buf), "std::vector<Class%u> *v, ", r % 25000); break;
    }
    text += buf;
  }
  return text;
}

// The same word scan as linkifyText, every word written unlinked.
void writeUnlinked(const TextGeneratorIntf &out, const char *text)
{
  static const QRegExp regExp("[a-z_A-Z\\x80-\\xFF][~!a-z_A-Z0-9$\\\\.:\\x80-\\xFF]*");
  QCString txt = text;
  int len = 0;
  int index = 0;
  int i;
  while ((i = regExp.match(txt, index, &len)) != -1)
  {
    out.writeString(txt.mid((uint)index, (uint)(i - index)), false);
    out.writeString(txt.mid((uint)i, (uint)len), false);
    index = i + len;
  }
  out.writeString(txt.mid((uint)index), false);
}

void BM_LinkifyText(benchmark::State &state)
{
  BenchModel model;
  std::string text = makeText((size_t)state.range(0));
  size_t words = 0;
  {
    CountingSink count;
    writeUnlinked(count, text.c_str());
    static const QRegExp word("[a-z_A-Z][~!a-z_A-Z0-9$\\\\.:]*");
    QCString t = text.c_str();
    int len = 0;
    for (int p = 0, i; (i = word.match(t, p, &len)) != -1; p = i + len) words++;
  }
  double linked = 0;
  double plain = 0;
  size_t links = 0;
  for (auto _ : state)
  {
    Lumenta::lookupCache->clear(); // every iteration resolves afresh
    auto t0 = std::chrono::steady_clock::now();
    CountingSink sink;
    linkifyText(sink, model.ns(), 0, 0, text.c_str());
    linked += seconds(t0);
    links = sink.links;
    auto t1 = std::chrono::steady_clock::now();
    CountingSink baseline;
    writeUnlinked(baseline, text.c_str());
    plain += seconds(t1);
    benchmark::DoNotOptimize(sink.bytes + baseline.bytes);
  }
  state.counters["words_per_second"] = linked > 0 ? (double)words * (double)state.iterations() / linked : 0;
  state.counters["ratio"] = plain > 0 ? linked / plain : 0;
  state.counters["links"] = (double)links;
}

BENCHMARK(BM_LinkifyText)->Arg(1 << 18)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
