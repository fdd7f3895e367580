#include "model/lumenta.h"

#include <stdio.h>

#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/membergroup.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/reflist.h"
#include "model/parserintf.h"
#include "model/section.h"
#include "util/util.h"

struct LookupKeyNode
{
  unsigned long long key;
  std::shared_ptr<const LookupKeyNode> left, right;
};

namespace
{

using KeyTree = std::shared_ptr<const LookupKeyNode>;

// The keys are hashes already; the priority only has to be independent of
// their order, and fixed by the key so that equal sets have equal shapes.
unsigned long long keyPriority(unsigned long long key)
{
  key = (key ^ (key >> 31)) * 0x7fb5d329728ea185ULL;
  key = (key ^ (key >> 27)) * 0x81dadef4bc2dd44dULL;
  return key ^ (key >> 33);
}

KeyTree keyNode(unsigned long long key, KeyTree left, KeyTree right)
{
  return std::make_shared<const LookupKeyNode>(LookupKeyNode{key, std::move(left), std::move(right)});
}

// The keys of `t` below and above `key` (which is left out).
void splitKeys(const KeyTree &t, unsigned long long key, KeyTree &below, KeyTree &above)
{
  if (!t)
  {
    below.reset();
    above.reset();
  }
  else if (key < t->key)
  {
    KeyTree l;
    splitKeys(t->left, key, below, l);
    above = keyNode(t->key, l, t->right);
  }
  else if (key > t->key)
  {
    KeyTree r;
    splitKeys(t->right, key, r, above);
    below = keyNode(t->key, t->left, r);
  }
  else
  {
    below = t->left;
    above = t->right;
  }
}

// Unchanged subtrees are shared, a set joined with itself or a part of
// itself costs nothing.
KeyTree joinKeys(const KeyTree &a, const KeyTree &b)
{
  if (!a || a == b) return b;
  if (!b) return a;
  if (keyPriority(a->key) < keyPriority(b->key)) return joinKeys(b, a);
  KeyTree below, above;
  splitKeys(b, a->key, below, above);
  KeyTree l = joinKeys(a->left, below);
  KeyTree r = joinKeys(a->right, above);
  if (l == a->left && r == a->right) return a;
  return keyNode(a->key, l, r);
}

bool holdsKey(const LookupKeyNode *t, unsigned long long key)
{
  while (t && t->key != key) t = key < t->key ? t->left.get() : t->right.get();
  return t != nullptr;
}

} // namespace

void LookupKeySet::add(unsigned long long hash)
{
  bits[(hash >> 6) % WORDS] |= 1ULL << (hash & 63);
  bits[(hash >> 40) % WORDS] |= 1ULL << ((hash >> 32) & 63);
  if (!holdsKey(keys.get(), hash)) keys = joinKeys(keys, keyNode(hash, nullptr, nullptr));
}

bool LookupKeySet::mayHold(unsigned long long hash) const
{
  return (bits[(hash >> 6) % WORDS] & (1ULL << (hash & 63))) &&
         (bits[(hash >> 40) % WORDS] & (1ULL << ((hash >> 32) & 63))) && holdsKey(keys.get(), hash);
}

void LookupKeySet::merge(const LookupKeySet &o)
{
  for (int i = 0; i < WORDS; i++) bits[i] |= o.bits[i];
  keys = joinKeys(keys, o.keys);
}

ClassSDict *Lumenta::classSDict = 0;
ClassSDict *Lumenta::hiddenClasses = 0;
PageSDict *Lumenta::exampleSDict = 0;
PageSDict *Lumenta::pageSDict = 0;
PageDef *Lumenta::mainPage = 0;
bool Lumenta::insideMainPage = FALSE;
FileNameDict *Lumenta::includeNameDict = 0;
FileNameDict *Lumenta::exampleNameDict = 0;
QDict<void> Lumenta::inputPaths(1009);
FileNameDict *Lumenta::inputNameDict = 0;
FileNameList *Lumenta::inputNameList = 0;
FileNameDict *Lumenta::imageNameDict = 0;
FileNameDict *Lumenta::dotFileNameDict = 0;
FileNameDict *Lumenta::mscFileNameDict = 0;
MemberNameSDict *Lumenta::memberNameSDict = 0;
MemberNameSDict *Lumenta::functionNameSDict = 0;
FTextStream Lumenta::tagFile;
SectionDict *Lumenta::sectionDict = 0;
StringDict Lumenta::namespaceAliasDict(257);
GroupSDict *Lumenta::groupSDict = 0;
NamespaceSDict *Lumenta::namespaceSDict = 0;
FormulaList *Lumenta::formulaList = 0;
FormulaDict *Lumenta::formulaDict = 0;
FormulaDict *Lumenta::formulaNameDict = 0;
StringDict Lumenta::tagDestinationDict(257);
StringDict Lumenta::aliasDict(257);
QDict<void> Lumenta::expandAsDefinedDict(257);
NamespaceDef *Lumenta::globalScope = 0;
QCString &Lumenta::htmlFileExtension = g_htmlFileExtension;
bool Lumenta::parseSourcesNeeded = FALSE;
QTime Lumenta::runningTime;
SearchIndexIntf *Lumenta::searchIndex = 0;
QDict<DefinitionIntf> *Lumenta::symbolMap = 0;
QDict<Definition> *Lumenta::clangUsrMap = 0;
QCache<LookupInfo> *Lumenta::lookupCache = 0;
DirSDict *Lumenta::directories = 0;
ParserManager *Lumenta::parserManager = 0;
bool Lumenta::suppressDocWarnings = FALSE;
Store *Lumenta::symbolStorage = 0;
QCString Lumenta::objDBFileName;
QCString Lumenta::entryDBFileName;
CiteDict *Lumenta::citeDict = 0;
bool Lumenta::gatherDefines = TRUE;
IndexList *Lumenta::indexList = 0;
int Lumenta::subpageNestingLevel = 0;
QCString Lumenta::spaces;
bool Lumenta::generatingXmlOutput = FALSE;
bool Lumenta::markdownSupport = TRUE;
GenericsSDict *Lumenta::genericsDict = 0;
// Auto-delete is turned on for these by the start-up and the configuration.
QIntDict<MemberGroupInfo> Lumenta::memGrpInfoDict(1009);
SDict<DirRelation> Lumenta::dirRelations(257);
QDict<RefList> *Lumenta::xrefLists = new QDict<RefList>(17);

namespace
{
template <class T>
void clearRegistry(T *registry)
{
  if (registry) registry->clear();
}

template <class T>
void printStatistics(const char *name, const T *dict)
{
  fprintf(stderr, "--- %s stats ----\n", name);
  if (dict) dict->statistics();
}
} // namespace

void Lumenta::clearAll()
{
  // The driver's input file list is emptied first, once it lives here.
  clearRegistry(classSDict);
  clearRegistry(namespaceSDict);
  clearRegistry(pageSDict);
  clearRegistry(exampleSDict);
  clearRegistry(inputNameList);
  // formulaList joins here.
  clearRegistry(sectionDict);
  clearRegistry(inputNameDict);
  clearRegistry(includeNameDict);
  clearRegistry(exampleNameDict);
  clearRegistry(imageNameDict);
  clearRegistry(dotFileNameDict);
  clearRegistry(mscFileNameDict);
  // formulaDict and formulaNameDict join here.
  tagDestinationDict.clear();
  // citeDict is destroyed here once citations exist.
  delete mainPage;
  mainPage = 0;
}

void Lumenta::statistics()
{
  printStatistics("inputNameDict", inputNameDict);
  printStatistics("includeNameDict", includeNameDict);
  printStatistics("exampleNameDict", exampleNameDict);
  printStatistics("imageNameDict", imageNameDict);
  printStatistics("dotFileNameDict", dotFileNameDict);
  printStatistics("mscFileNameDict", mscFileNameDict);
  printStatistics("aliasDict", &aliasDict);
  printStatistics("namespaceAliasDict", &namespaceAliasDict);
  // formulaDict and formulaNameDict join here.
  printStatistics("tagDestinationDict", &tagDestinationDict);
  // The driver's g_compoundKeywordDict joins here.
  printStatistics("expandAsDefinedDict", &expandAsDefinedDict);
  printStatistics("memGrpInfoDict", &memGrpInfoDict);
}

QCache<LookupInfo> *Lumenta::createLookupCache(int lookupCacheSize)
{
  if (lookupCacheSize < 0) lookupCacheSize = 0;
  if (lookupCacheSize > 9) lookupCacheSize = 9;
  int cacheSize = 65536 << lookupCacheSize;
  // A prime bucket count: the key hash keeps little more than the last
  // characters in its low bits, and the keys of one name share their end,
  // so a power-of-two index would put them all in a few chains. The
  // cache's iteration follows its recency list, never the buckets.
  int buckets =
      (int)SDict_primes[SDict_sizeIndex(cacheSize < LOOKUP_CACHE_MAX_BUCKETS ? cacheSize : LOOKUP_CACHE_MAX_BUCKETS)];
  QCache<LookupInfo> *cache = new QCache<LookupInfo>(cacheSize, buckets);
  cache->setAutoDelete(TRUE);
  return cache;
}

namespace
{

// The language map of the utilities registers extensions with whichever
// parser manager is current. Installed before main: any program that can
// set Lumenta::parserManager links this file, and with it the hook.
bool registerWithParserManager(const char *extension, const char *parserName)
{
  return Lumenta::parserManager != 0 && Lumenta::parserManager->registerExtension(extension, parserName);
}

struct ExtensionRegistrarInstaller
{
  ExtensionRegistrarInstaller() { setExtensionRegistrar(registerWithParserManager); }
} g_extensionRegistrarInstaller;

} // namespace
