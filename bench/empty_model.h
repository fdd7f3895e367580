// An empty symbol model for the scanner and highlighter benchmarks: nothing
// to link, every lookup made and missed.
#ifndef BENCH_EMPTY_MODEL_H
#define BENCH_EMPTY_MODEL_H

#include "config/config.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/symbolmap.h"
#include "translator/language.h"

// Sets up the configuration and the global symbol registries for as long as the object lives, then
// releases them in reverse order and sets the pointers the destructor deletes directly to null.
// Because that state is global, only one instance may exist at a time. The callback is called
// without a check, so it must not be null.
struct EmptyModel
{
  // `freeScanners` releases what the measured scanners keep between texts.
  explicit EmptyModel(void (*freeScanners)()) : m_freeScanners(freeScanners)
  {
    Config::deleteInstance();
    Config::instance()->init();
    Config_getBool("QUIET") = TRUE;
    Config_getBool("WARNINGS") = FALSE;
    setTranslator("English");
    Lumenta::symbolMap = new QDict<DefinitionIntf>(50177);
    Lumenta::memberNameSDict = new MemberNameSDict(10000);
    Lumenta::functionNameSDict = new MemberNameSDict(10000);
    Lumenta::classSDict = new ClassSDict(1009);
    Lumenta::namespaceSDict = new NamespaceSDict(257);
    Lumenta::globalScope = new NamespaceDef("", 1, 1, "<globalScope>");
    Lumenta::lookupCache = Lumenta::createLookupCache(0);
  }
  ~EmptyModel()
  {
    // Runs first, while the registries and the configuration still exist for whatever the scanners
    // release.
    m_freeScanners();
    delete Lumenta::lookupCache;
    Lumenta::lookupCache = 0;
    delete Lumenta::globalScope;
    Lumenta::globalScope = 0;
    delete Lumenta::namespaceSDict;
    Lumenta::namespaceSDict = 0;
    delete Lumenta::classSDict;
    Lumenta::classSDict = 0;
    delete Lumenta::functionNameSDict;
    Lumenta::functionNameSDict = 0;
    delete Lumenta::memberNameSDict;
    Lumenta::memberNameSDict = 0;
    // Created before the global scope and released after it, so the map outlasts that definition.
    destroySymbolMap();
    Config::deleteInstance();
  }
  // A copy's destructor would release the same globals a second time.
  EmptyModel(const EmptyModel &) = delete;
  EmptyModel &operator=(const EmptyModel &) = delete;

private:
  void (*m_freeScanners)();
};

#endif
