#include "model/symbolmap.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/sortdict.h"
#include "config/options.h"
#include "config/optioncache.h"
#include "model/definition.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/resolve.h"
#include "qglobal.h"
#include "qregexp.h"
#include "util/util.h"

namespace
{

// Position in SDict_primes of the bucket count the map is kept at once it
// outgrows it. Process-wide and only ever growing, so a map created later
// starts from where the previous one ended.
int g_symbolMapSizeIndex = 9;

// How many definitions are filed under a key with the "-p" of an
// Objective-C protocol: while there are none, no look-up of one is made.
size_t g_protocolSymbols = 0;

bool isProtocolKey(const char *key)
{
  size_t n = strlen(key);
  return n >= 2 && key[n - 2] == '-' && key[n - 1] == 'p';
}

// Plain forms -> keys and full names of the generic types so named.
std::map<std::string, std::vector<QCString>> g_plainGenericKeys;
std::map<std::string, std::vector<QCString>> g_plainGenericNames;

void fileUnder(std::map<std::string, std::vector<QCString>> &map, const QCString &name)
{
  int lt = name.find('<');
  if (lt <= 0) return;
  std::vector<QCString> &names = map[plainGenericForm(name).data()];
  for (const QCString &n : names)
  {
    if (n == name) return;
  }
  names.push_back(name);
}

const std::vector<QCString> *filedUnder(const std::map<std::string, std::vector<QCString>> &map, const QCString &plain)
{
  if (plain.isEmpty() || map.empty()) return 0;
  auto it = map.find(plain.data());
  return it == map.end() ? 0 : &it->second;
}

// Registration counter: a list appends, so its definitions stand in the
// order of their numbers.
uint g_symbolSeq = 0;

// Options read at the first use and kept while the configuration stays.
struct ExcludePattern
{
  QCString text;   // without the anchoring "^" and "$"
  bool forceStart; // began with "^"
  bool forceEnd;   // ended with "$"
  bool wildcard;   // contains "*"
  QRegExp re;      // the wildcard form, compiled once
};

std::vector<ExcludePattern> readExcludePatterns()
{
  std::vector<ExcludePattern> excludes;
  QListIterator<char> it(options().EXCLUDE_SYMBOLS);
  for (const char *entry; (entry = it.current()); ++it)
  {
    ExcludePattern p;
    p.text = entry;
    p.forceStart = p.text.length() > 0 && p.text.at(0) == '^';
    if (p.forceStart) p.text = p.text.mid(1);
    p.forceEnd = p.text.length() > 0 && p.text.at(p.text.length() - 1) == '$';
    if (p.forceEnd) p.text = p.text.left(p.text.length() - 1);
    if (p.text.isEmpty()) continue; // an anchor alone matches nothing
    p.wildcard = p.text.find('*') != -1;
    if (p.wildcard)
    {
      QCString rx;
      for (uint i = 0; i < p.text.length(); i++)
      {
        if (p.text.at(i) == '*')
          rx += ".*";
        else
          rx += p.text.at(i);
      }
      p.re = QRegExp(rx, TRUE);
    }
    excludes.push_back(p);
  }
  return excludes;
}

// EXCLUDE_SYMBOLS compiled once per configuration.
const std::vector<ExcludePattern> &excludePatterns()
{
  static OptionCached<std::vector<ExcludePattern>> patterns;
  return patterns.get(readExcludePatterns);
}

bool isList(const DefinitionIntf *di) { return di->definitionType() == DefinitionIntf::TypeSymbolList; }

// Whether the match of `p` at `i` with length `len` stands as a whole
// word of `name`: each end touches the end of the name, a wildcard, or a
// character that cannot continue an identifier (unless anchored).
bool isWordMatch(const ExcludePattern &p, const QCString &name, int i, int len)
{
  int sl = (int)name.length();
  bool startOk = i == 0 || (p.wildcard && p.text.at(0) == '*') || (!isId((uchar)name.at((uint)i - 1)) && !p.forceStart);
  bool endOk = i + len == sl || (p.wildcard && p.text.at(p.text.length() - 1) == '*') ||
               (!isId((uchar)name.at((uint)(i + len))) && !p.forceEnd);
  return startOk && endOk;
}

bool addToSymbolMap(const char *key, Definition *d)
{
  QDict<DefinitionIntf> *map = Lumenta::symbolMap;
  if (key == 0 || *key == '\0' || map == 0 || d == 0) return false;
  // most keys are new: the find and the insert share one hash of the key
  uint hash = (uint)map->hashKeyAscii(key);
  DefinitionIntf *di = (DefinitionIntf *)map->look_ascii_hashed(key, hash, 0, QGDict::op_find);
  if (di == 0)
  {
    map->look_ascii_hashed(key, hash, (QCollection::Item)d, QGDict::op_insert);
  }
  else if (isList(di))
  {
    static_cast<DefinitionList *>(di)->appendDefinition(d);
  }
  else
  {
    map->take(key);
    DefinitionList *dl = new DefinitionList;
    dl->appendDefinition(static_cast<Definition *>(di));
    dl->appendDefinition(d);
    map->insert(key, dl);
  }
  if (isProtocolKey(key)) g_protocolSymbols++;
  if (map->count() > SDict_primes[g_symbolMapSizeIndex])
  {
    g_symbolMapSizeIndex++;
    map->resize(SDict_primes[g_symbolMapSizeIndex]);
  }
  return true;
}

void removeFromSymbolMap(const char *key, Definition *d)
{
  QDict<DefinitionIntf> *map = Lumenta::symbolMap;
  if (key == 0 || *key == '\0' || map == 0 || d == 0) return;
  DefinitionIntf *di = map->find(key);
  if (di == 0) return;
  if (di == d)
  {
    map->take(key);
    if (isProtocolKey(key)) g_protocolSymbols--;
    return;
  }
  // Another single definition under the key is not ours to touch.
  if (!isList(di)) return;
  DefinitionList *dl = static_cast<DefinitionList *>(di);
  bool found = dl->removeDefinition(d);
  ASSERT(found);
  if (found && isProtocolKey(key)) g_protocolSymbols--;
  if (found && dl->isEmpty())
  {
    map->take(key);
    delete dl;
  }
}

} // namespace

QCString symbolMapKey(const char *name)
{
  QCString symbolName = name;
  if (symbolName.isEmpty() || options().OPTIMIZE_OUTPUT_VHDL) return symbolName;
  int index = computeQualifiedIndex(symbolName);
  if (index != -1) symbolName = symbolName.mid((uint)index + 2);
  return symbolName;
}

void Definition::addToMap(const char *name, Definition *d)
{
  if (d == 0) return;
  // A name without "::" is its own key: it is looked up as it stands.
  if (name && strchr(name, ':') == 0)
  {
    if (addToSymbolMap(name, d)) d->m_symbolName = name;
    return;
  }
  QCString key = symbolMapKey(name);
  if (addToSymbolMap(key, d)) d->m_symbolName = key;
}

void Definition::removeFromMap(Definition *d)
{
  if (d == 0 || d->m_symbolName.isEmpty()) return;
  removeFromSymbolMap(d->m_symbolName, d);
}

void Definition::rekeySymbol(const QCString &key)
{
  if (m_symbolName.isEmpty() || key == m_symbolName) return;
  removeFromMap(this);
  m_symbolName.resize(0);
  if (addToSymbolMap(key, this)) m_symbolName = key;
}

void Definition::leaveSymbolMap()
{
  QCString key = m_symbolName;
  removeFromMap(this);
  m_symbolName.resize(0);
  m_isSymbol = FALSE;
  // A name left with one definition holds it alone again, as it did
  // before this one came.
  QDict<DefinitionIntf> *map = Lumenta::symbolMap;
  DefinitionIntf *di = key.isEmpty() || map == 0 ? 0 : map->find(key);
  if (di == 0 || !isList(di) || static_cast<DefinitionList *>(di)->count() != 1) return;
  DefinitionList *dl = static_cast<DefinitionList *>(di);
  Definition *only = dl->getFirst();
  map->take(key);
  delete dl;
  map->insert(key, only);
}

QCString plainGenericForm(const QCString &name)
{
  // every parameter list goes: a type nested in a generic one
  // ("Map< K, V >::Entry< K, V >") is "Map::Entry", not "Map"
  QCString plain;
  int depth = 0;
  for (const char *c = name.data(); c && *c; c++)
  {
    if (*c == '<')
    {
      if (depth++ == 0) plain = plain.stripWhiteSpace();
    }
    else if (*c == '>')
      depth = depth > 0 ? depth - 1 : 0;
    else if (depth == 0)
      plain += *c;
  }
  return plain.stripWhiteSpace();
}

void addPlainGenericName(const QCString &fullName, const QCString &key)
{
  fileUnder(g_plainGenericNames, fullName);
  fileUnder(g_plainGenericKeys, key);
}

const std::vector<QCString> *plainGenericKeys(const QCString &plainKey)
{
  return filedUnder(g_plainGenericKeys, plainKey);
}

const std::vector<QCString> *plainGenericNames(const QCString &plainFullName)
{
  return filedUnder(g_plainGenericNames, plainFullName);
}

bool anyPlainGenericNames() { return !g_plainGenericNames.empty(); }

DefinitionIntf *findProtocolSymbol(const QCString &name)
{
  if (g_protocolSymbols == 0 || Lumenta::symbolMap == 0) return 0;
  return Lumenta::symbolMap->find(name + "-p");
}

void destroySymbolMap()
{
  g_protocolSymbols = 0;
  g_plainGenericKeys.clear();
  g_plainGenericNames.clear();
  QDict<DefinitionIntf> *map = Lumenta::symbolMap;
  Lumenta::symbolMap = 0;
  delete Lumenta::clangUsrMap;
  Lumenta::clangUsrMap = 0;
  if (map == 0) return;
  {
    QDictIterator<DefinitionIntf> it(*map);
    DefinitionIntf *di;
    for (; (di = it.current()); ++it)
    {
      if (isList(di)) delete static_cast<DefinitionList *>(di);
    }
  }
  delete map;
}

bool matchExcludedSymbols(const char *name)
{
  const std::vector<ExcludePattern> &excludes = excludePatterns();
  if (excludes.empty() || name == 0) return false;
  QCString symName = name;
  for (const ExcludePattern &p : excludes)
  {
    int i, len;
    if (p.wildcard)
    {
      i = p.re.match(symName, 0, &len);
    }
    else
    {
      i = symName.find(p.text);
      len = (int)p.text.length();
    }
    if (i != -1 && isWordMatch(p, symName, i, len)) return true;
  }
  return false;
}

//----------------------------------------------------------------------------
// DefinitionList

int DefinitionList::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  return qstricmp(static_cast<Definition *>(item1)->name(), static_cast<Definition *>(item2)->name());
}

// The definitions of one list by outer scope, for lookups that know the
// few scopes a name can be found in.
// Whether `d` can name a type: a class, a typedef or an enumeration.
static bool isTypeLikeDefinition(const Definition *d)
{
  if (d->definitionType() == DefinitionIntf::TypeClass) return true;
  if (d->definitionType() != DefinitionIntf::TypeMember) return false;
  const MemberDef *md = static_cast<const MemberDef *>(d);
  return md->isTypedef() || md->isEnumerate();
}

static bool isTypedefDefinition(const Definition *d)
{
  return d->definitionType() == DefinitionIntf::TypeMember && static_cast<const MemberDef *>(d)->isTypedef();
}

namespace
{
// Scope indexes in being: while there are none, a definition moving to
// another scope has no list to tell.
size_t g_scopeIndexes = 0;

// The definition appended last and its list: a member is put in its class
// right after it is made, and need not look its key up again for that.
const Definition *g_lastAppended = 0;
DefinitionList *g_lastAppendedTo = 0;

void forgetLastAppended()
{
  g_lastAppended = 0;
  g_lastAppendedTo = 0;
}
} // namespace

struct DefinitionList::ScopeIndex
{
  ScopeIndex() { g_scopeIndexes++; }
  ~ScopeIndex() { g_scopeIndexes--; }
  ScopeIndex(const ScopeIndex &) = delete;
  ScopeIndex &operator=(const ScopeIndex &) = delete;
  std::unordered_map<const Definition *, std::vector<Definition *>> byScope;
  // the type-like definitions, in list order, and those appended after
  // them that are not yet classified (a definition is appended while it
  // is still being constructed, when its kind cannot be asked)
  std::vector<Definition *> typeLike;
  std::vector<Definition *> unclassified;
  std::vector<Definition *> typedefs; // among typeLike

  void add(Definition *d)
  {
    byScope[d->getOuterScope()].push_back(d);
    unclassified.push_back(d);
  }
  void classify()
  {
    for (Definition *d : unclassified)
    {
      if (!isTypeLikeDefinition(d)) continue;
      typeLike.push_back(d);
      if (isTypedefDefinition(d)) typedefs.push_back(d);
    }
    unclassified.clear();
  }
  Definition *lastTypeLike()
  {
    classify();
    return typeLike.empty() ? 0 : typeLike.back();
  }
  bool anyTypedef()
  {
    classify();
    return !typedefs.empty();
  }
  //! `d` leaves the list.
  void forget(Definition *d)
  {
    for (std::vector<Definition *> *v : {&typeLike, &unclassified, &typedefs})
    {
      auto pos = std::find(v->begin(), v->end(), d);
      if (pos != v->end()) v->erase(pos);
    }
  }
  //! False when `d` is not where its scope says.
  bool remove(Definition *d, const Definition *scope)
  {
    auto it = byScope.find(scope);
    if (it == byScope.end()) return false;
    std::vector<Definition *> &v = it->second;
    auto pos = std::find(v.begin(), v.end(), d);
    if (pos == v.end()) return false;
    v.erase(pos);
    if (v.empty()) byScope.erase(it);
    return true;
  }
};

namespace
{
// the scope indexes a page worker builds (see modelMemoryShared)
std::unordered_map<const DefinitionList *, std::unique_ptr<DefinitionList::ScopeIndex>> g_ownScopeIndexes;
} // namespace

void DefinitionList::forgetOwnScopeIndex()
{
  if (modelMemoryShared() && !g_ownScopeIndexes.empty()) g_ownScopeIndexes.erase(this);
}

DefinitionList::ScopeIndex &DefinitionList::scopeIndex()
{
  if (m_scopeIndex) return *m_scopeIndex;
  if (!modelMemoryShared())
  {
    m_scopeIndex = builtScopeIndex();
    return *m_scopeIndex;
  }
  std::unique_ptr<ScopeIndex> &own = g_ownScopeIndexes[this];
  if (!own) own = builtScopeIndex();
  return *own;
}

DefinitionList::~DefinitionList()
{
  forgetOwnScopeIndex();
  if (g_lastAppendedTo == this) forgetLastAppended();
  forgetPositions();
}

void DefinitionList::appendDefinition(Definition *d)
{
  append(d);
  g_lastAppended = d;
  g_lastAppendedTo = this;
  d->m_symbolNode = currentNode();
  d->m_symbolSeq = ++g_symbolSeq;
  if (m_scopeIndex) m_scopeIndex->add(d);
  forgetOwnScopeIndex();
}

// A sort moves the definitions between the nodes; the nodes themselves
// stay until their definition is removed.
void DefinitionList::reindex()
{
  for (Definition *d = first(); d; d = next()) d->m_symbolNode = currentNode();
}

bool DefinitionList::removeDefinition(Definition *d)
{
  QLNode *n = d->m_symbolNode;
  if (n == 0 || n->getData() != d)
  {
    reindex();
    n = d->m_symbolNode;
    if (n == 0 || n->getData() != d) return false;
  }
  d->m_symbolNode = 0;
  if (g_lastAppended == d) forgetLastAppended();
  // an index that lost track is built again when next asked
  forgetOwnScopeIndex();
  if (m_scopeIndex) m_scopeIndex->forget(d);
  if (m_scopeIndex && !m_scopeIndex->remove(d, d->getOuterScope())) m_scopeIndex.reset();
  return removeNode(n);
}

void DefinitionList::forgetPositions()
{
  for (Definition *d = first(); d; d = next()) d->m_symbolNode = 0;
}

void DefinitionList::sort()
{
  QList<Definition>::sort();
  for (Definition *d = first(); d; d = next()) d->m_symbolSeq = ++g_symbolSeq;
  m_scopeIndex.reset();
  forgetOwnScopeIndex();
}

std::unique_ptr<DefinitionList::ScopeIndex> DefinitionList::builtScopeIndex() const
{
  std::unique_ptr<ScopeIndex> index(new ScopeIndex);
  QListIterator<Definition> it(*this);
  for (Definition *d; (d = it.current()); ++it) index->add(d);
  return index;
}

const std::vector<Definition *> *DefinitionList::definitionsIn(const Definition *scope)
{
  ScopeIndex &index = scopeIndex();
  auto it = index.byScope.find(scope);
  return it == index.byScope.end() ? 0 : &it->second;
}

Definition *DefinitionList::lastTypeLike()
{
  return scopeIndex().lastTypeLike();
}

bool DefinitionList::anyTypedef()
{
  return scopeIndex().anyTypedef();
}

void DefinitionList::kindChanged()
{
  m_scopeIndex.reset();
  forgetOwnScopeIndex();
}

bool symbolKeyNamesTypedef(const char *key)
{
  QDict<DefinitionIntf> *map = Lumenta::symbolMap;
  DefinitionIntf *di = key && *key && map ? map->find(key) : 0;
  if (di == 0) return false;
  if (isList(di)) return static_cast<DefinitionList *>(di)->anyTypedef();
  return isTypedefDefinition(static_cast<Definition *>(di));
}

namespace
{
unsigned long g_scopeNestingGeneration = 0;
}

void noteScopeNestingChange() { g_scopeNestingGeneration++; }

unsigned long scopeNestingGeneration() { return g_scopeNestingGeneration; }

void DefinitionList::scopeChanged(Definition *d, const Definition *from)
{
  forgetOwnScopeIndex();
  if (!m_scopeIndex) return;
  if (m_scopeIndex->remove(d, from))
  {
    // keep list order within the new scope
    std::vector<Definition *> &v = m_scopeIndex->byScope[d->getOuterScope()];
    v.insert(std::upper_bound(v.begin(), v.end(), d, inListOrder), d);
  }
  else
  {
    m_scopeIndex.reset();
  }
}

void Definition::noteScopeChange(const Definition *from)
{
  if (m_symbolNode == 0 || Lumenta::symbolMap == 0 || g_scopeIndexes == 0) return;
  if (this == g_lastAppended)
  {
    g_lastAppendedTo->scopeChanged(this, from);
    return;
  }
  DefinitionIntf *di = Lumenta::symbolMap->find(m_symbolName);
  if (di && isList(di)) static_cast<DefinitionList *>(di)->scopeChanged(this, from);
}

void Definition::noteKindChange()
{
  if (m_symbolNode == 0 || Lumenta::symbolMap == 0) return;
  DefinitionIntf *di = Lumenta::symbolMap->find(m_symbolName);
  if (di && isList(di)) static_cast<DefinitionList *>(di)->kindChanged();
}
