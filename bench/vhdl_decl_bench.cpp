// The VHDL declaration writer on a package of 10,000 and 20,000 constants
// whose types name the type of the constant before them, so that every
// line looks its words up among the package's members. The baseline in the
// same iteration escapes the same type texts for HTML. The figures to read:
// `vs_baseline` (writer time / escaping time) and `vs_half` (time / time of
// the package half the size), which stays near 2 (at most 2.2) when the
// writer is linear.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/escape.h"
#include "config/config.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "output/outputlist.h"
#include "translator/language.h"
#include "vhdl/vhdldocgen.h"
#include "bench_support.h"

namespace
{

struct Package
{
  std::unique_ptr<ClassDef> cd;
  std::vector<QCString> types;
};

void configure()
{
  static bool configured = false;
  if (configured) return;
  Config::instance()->init();
  Config_getBool("QUIET") = TRUE;
  Config_getBool("WARNINGS") = FALSE;
  setTranslator("English");
  Lumenta::symbolMap = new QDict<DefinitionIntf>(50177);
  Lumenta::memberNameSDict = new MemberNameSDict(10000);
  Lumenta::memberNameSDict->setAutoDelete(TRUE);
  Lumenta::classSDict = new ClassSDict(1009);
  Lumenta::globalScope = new NamespaceDef("", 1, 1, "<globalScope>");
  Lumenta::htmlFileExtension = ".html";
  VhdlDocGen::init();
  configured = true;
}

std::unique_ptr<Package> makePackage(int n)
{
  configure();
  auto p = std::make_unique<Package>();
  char name[64], type[128];
  snprintf(name, sizeof(name), "pkg%d", n);
  p->cd.reset(new ClassDef("bench.vhd", 1, 1, name, ClassDef::Class, 0, 0, FALSE));
  p->cd->setProtection((Protection)VhdlDocGen::PACKAGE_UNIT);
  p->cd->setLanguage(SrcLangExt_VHDL);
  Lumenta::classSDict->append(name, p->cd.get());
  for (int i = 0; i < n; i++)
  {
    snprintf(name, sizeof(name), "c%d", i);
    snprintf(type, sizeof(type), "t%d(7%%downto%%0)%%:=%%c%d", i > 0 ? i - 1 : 0, i > 0 ? i - 1 : 0);
    MemberDef *md = new MemberDef("bench.vhd", i + 2, 1, type, name, "", 0, Public, Normal, FALSE, Member,
                                  MemberType_Variable, 0, 0);
    md->setMemberSpecifiers(VhdlDocGen::CONSTANT);
    md->setLanguage(SrcLangExt_VHDL);
    md->setMemberClass(p->cd.get());
    md->setBriefDescription("A constant.", "bench.vhd", i + 2);
    p->cd->insertMember(md);
    p->types.push_back(type);
  }
  VhdlDocGen::resetLookupIndexes();
  return p;
}

double writeOnce(Package &p)
{
  OutputList ol(FALSE);
  MemberList *ml = p.cd->getMemberList(MemberListType_variableMembers);
  auto t0 = std::chrono::steady_clock::now();
  VhdlDocGen::resetDeclarationState();
  VhdlDocGen::writeVhdlDeclarations(ml, ol, 0, p.cd.get(), 0, 0);
  return seconds(t0);
}

double escapeOnce(const Package &p)
{
  auto t0 = std::chrono::steady_clock::now();
  size_t n = 0;
  for (const QCString &t : p.types) n += convertToHtml(t).length();
  benchmark::DoNotOptimize(n);
  return seconds(t0);
}

void BM_Constants(benchmark::State &state)
{
  int n = (int)state.range(0);
  static double halfSeconds = 0;
  std::unique_ptr<Package> p = makePackage(n);
  double total = 0, base = 0;
  int iters = 0;
  for (auto _ : state)
  {
    double w = writeOnce(*p);
    double b = escapeOnce(*p);
    state.SetIterationTime(w);
    total += w;
    base += b;
    iters++;
  }
  double per = total / iters;
  state.counters["vs_baseline"] = base > 0 ? total / base : 0;
  if (n == 10000) halfSeconds = per;
  if (n == 20000 && halfSeconds > 0) state.counters["vs_half"] = per / halfSeconds;
  Lumenta::classSDict->remove(p->cd->name());
}

} // namespace

BENCHMARK(BM_Constants)->Arg(10000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
