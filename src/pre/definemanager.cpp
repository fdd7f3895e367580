#include "pre/definemanager.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

//----------------------------------------------------------------------------

DefineDict::DefineDict(int buckets, bool owning) : m_buckets(buckets > 0 ? (uint)buckets : 1), m_owning(owning) {}

DefineDict::~DefineDict() { clear(); }

namespace
{

size_t nameHash(const char *name, size_t len) { return std::hash<std::string_view>()(std::string_view(name, len)); }

} // namespace

// The slot holding `name` (or `known`, which bears that name), else the
// free slot where it would go.
size_t DefineDict::slotOf(const char *name, size_t len, size_t hash, const Define *known) const
{
  const size_t mask = m_slots.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask)
  {
    const Slot &s = m_slots[i];
    if (s.def == 0) return i;
    if (s.hash != hash) continue;
    if (s.def == known) return i;
    if (s.name.size() == len && memcmp(s.name.data(), name, len) == 0) return i;
  }
}

Define *DefineDict::find(const char *name, size_t len) const
{
  if (m_count == 0) return 0;
  return m_slots[slotOf(name, len, nameHash(name, len), 0)].def;
}

Define *DefineDict::find(const char *name) const
{
  if (name == 0) return 0;
  return find(name, strlen(name));
}

Define *DefineDict::find(const std::string &name) const { return find(name.data(), name.size()); }

void DefineDict::release(Define *def)
{
  if (!m_owning) return;
  if (def->pinned)
    m_retired.emplace_back(def);
  else
    delete def;
}

void DefineDict::grow()
{
  std::vector<Slot> old;
  old.swap(m_slots);
  m_slots.resize(old.empty() ? 64 : old.size() * 2);
  for (Slot &s : old)
  {
    if (s.def) m_slots[slotOf(s.name.data(), s.name.size(), s.hash, s.def)] = std::move(s);
  }
}

size_t DefineDict::hashOf(const Define *def)
{
  const QCString &name = def->name;
  return name.data() ? nameHash(name.data(), name.length()) : nameHash("", 0);
}

void DefineDict::replace(Define *def) { replace(def, hashOf(def)); }

void DefineDict::replace(Define *def, size_t hash, bool standIn)
{
  const QCString &defName = def->name;
  const char *name = defName.data() ? defName.data() : "";
  const size_t len = defName.data() ? defName.length() : 0;
  if ((m_count + 1) * 4 > m_slots.size() * 3) grow();
  Slot &s = m_slots[slotOf(name, len, hash, def)];
  if (s.def == def && !s.standIn) return;
  if (s.def == 0)
  {
    s.name.assign(name, len);
    s.hash = hash;
    m_count++;
  }
  else
  {
    if (s.def != def) release(s.def);
    m_losses++;
  }
  s.def = def;
  s.standIn = standIn;
  s.added = ++m_added;
  m_orderedCurrent = FALSE;
}

void DefineDict::remove(const char *name)
{
  if (name == 0 || m_count == 0) return;
  const size_t len = strlen(name);
  size_t i = slotOf(name, len, nameHash(name, len), 0);
  if (m_slots[i].def == 0) return;
  release(m_slots[i].def);
  m_count--;
  m_losses++;
  m_orderedCurrent = FALSE;
  // the entries after it in its run move up where their probe would find
  // them, so that no look-up stops at the hole
  const size_t mask = m_slots.size() - 1;
  for (size_t j = (i + 1) & mask; m_slots[j].def; j = (j + 1) & mask)
  {
    const size_t home = m_slots[j].hash & mask;
    const bool between = i <= j ? (i < home && home <= j) : (i < home || home <= j);
    if (between) continue;
    m_slots[i] = std::move(m_slots[j]);
    i = j;
  }
  m_slots[i].def = 0;
}

void DefineDict::clear()
{
  // the slots stay for the next file's table; an empty one (the visible
  // table is cleared as each file ends and as the next begins) has none to
  // free
  if (m_count > 0)
  {
    for (Slot &s : m_slots)
    {
      if (s.def) release(s.def);
      s.def = 0;
    }
  }
  m_count = 0;
  m_losses++;
  m_ordered.clear();
  m_orderedHashes.clear();
  m_orderedCurrent = TRUE;
}

// A dictionary puts each entry at the head of its bucket's chain: filled
// anew in the order the entries were last added, it iterates as one that
// had the whole history would.
const std::vector<Define *> &DefineDict::ordered() const
{
  if (m_orderedCurrent) return m_ordered;
  std::vector<const Slot *> byAge;
  byAge.reserve(m_count);
  for (const Slot &slot : m_slots)
  {
    if (slot.def) byAge.push_back(&slot);
  }
  std::sort(byAge.begin(), byAge.end(), [](const Slot *a, const Slot *b) { return a->added < b->added; });
  QDict<Slot> dict(m_buckets);
  for (const Slot *slot : byAge) dict.insert(slot->name.c_str(), const_cast<Slot *>(slot));
  m_ordered.clear();
  m_orderedHashes.clear();
  m_ordered.reserve(byAge.size());
  m_orderedHashes.reserve(byAge.size());
  for (QDictIterator<Slot> it(dict); it.current(); ++it)
  {
    m_ordered.push_back(it.current()->def);
    m_orderedHashes.push_back(it.current()->hash);
  }
  m_orderedCurrent = TRUE;
  return m_ordered;
}

const std::vector<size_t> &DefineDict::orderedHashes() const
{
  ordered();
  return m_orderedHashes;
}

//----------------------------------------------------------------------------

DefineManager::DefinesPerFile::DefinesPerFile() : m_defines(257, TRUE), m_includedFiles(17) {}

DefineManager::DefinesPerFile::~DefinesPerFile() {}

void DefineManager::DefinesPerFile::addDefine(Define *def)
{
  m_defines.replace(def);
  changed();
}

void DefineManager::DefinesPerFile::addInclude(const char *fileName)
{
  // the value only marks presence
  m_includedFiles.insert(fileName, (void *)0x8);
  m_includeLinksCurrent = FALSE;
  changed();
}

void DefineManager::DefinesPerFile::changed()
{
  m_version++;
  // the files it was reached through are out of date with it; a file
  // already marked had its own path marked too
  for (auto &read : m_readBy)
  {
    Collected &c = *read.first;
    for (size_t k = read.second; k != SIZE_MAX && !c.changed[k]; k = c.parent[k]) c.changed[k] = 1;
  }
  m_readBy.clear();
}

//----------------------------------------------------------------------------

DefineManager *DefineManager::theInstance = 0;

DefineManager::DefineManager() : m_contextDefines(1009, FALSE) {}

DefineManager::~DefineManager()
{
  // the visible table points into the records: empty it before they go
  m_contextDefines.clear();
}

DefineManager &DefineManager::instance()
{
  if (theInstance == 0) theInstance = new DefineManager;
  return *theInstance;
}

void DefineManager::deleteInstance()
{
  delete theInstance;
  theInstance = 0;
}

DefineManager::DefinesPerFile *DefineManager::findRecord(const char *fileName) const
{
  auto it = m_fileMap.find(std::string_view(fileName));
  return it != m_fileMap.end() ? it->second.get() : 0;
}

DefineManager::DefinesPerFile *DefineManager::recordFor(const char *fileName)
{
  DefinesPerFile *dpf = findRecord(fileName);
  if (dpf == 0)
  {
    dpf = new DefinesPerFile;
    dpf->m_name = fileName;
    m_fileMap.emplace(std::string_view(dpf->m_name), std::unique_ptr<DefinesPerFile>(dpf));
  }
  return dpf;
}

void DefineManager::startContext(const char *fileName)
{
  m_contextDefines.clear();
  m_contextFile = fileName ? fileName : "";
  if (fileName == 0) return;
  m_contextsStarted.insert(m_contextFile);
  recordFor(fileName);
}

void DefineManager::endContext() { m_contextDefines.clear(); }

void DefineManager::keepIncluderContext(const char *fileName)
{
  if (fileName == 0 || m_contextsStarted.count(fileName) || m_includerContexts.count(fileName)) return;
  std::vector<Define *> &kept = m_includerContexts[fileName];
  const std::vector<Define *> &visibleNow = m_contextDefines.ordered();
  kept.reserve(visibleNow.size());
  for (Define *def : visibleNow)
  {
    if (def->undef) continue;
    def->pinned = TRUE;
    kept.push_back(def);
  }
}

void DefineManager::addIncluderContext()
{
  auto kept = m_includerContexts.find(m_contextFile);
  if (kept == m_includerContexts.end()) return;
  // each stands in for a copy of the record, which the file's own replays
  // would replace
  for (Define *def : kept->second) m_contextDefines.replace(def, DefineDict::hashOf(def), true);
  m_includerContexts.erase(kept);
}

void DefineManager::addFileToContext(const char *fileName)
{
  if (fileName == 0) return;
  DefinesPerFile *dpf = findRecord(fileName);
  if (dpf == 0)
  {
    recordFor(fileName);
    return;
  }
  if (!collectedIsCurrent(dpf)) collect(dpf);
  const Collected &collected = *dpf->m_collected;
  for (size_t k = dpf->m_partsBegin; k < dpf->m_partsEnd; k++)
  {
    // A file whose macros were made visible and none lost since would only
    // put each record where it is: the headers of one input include the
    // same few headers through each other over and over.
    const Collected::Part &part = collected.parts[k];
    DefinesPerFile *file = part.file;
    if (file->m_visibleAtLosses == m_contextDefines.losses() && file->m_visibleVersion == file->m_version) continue;
    for (size_t i = part.begin; i < part.end; i++) m_contextDefines.replace(collected.defines[i], collected.hashes[i]);
    file->m_visibleAtLosses = m_contextDefines.losses();
    file->m_visibleVersion = file->m_version;
  }
}

std::vector<DefineManager::DefinesPerFile::IncludeLink> &DefineManager::includeLinks(const DefinesPerFile *dpf) const
{
  DefinesPerFile *self = const_cast<DefinesPerFile *>(dpf);
  std::vector<DefinesPerFile::IncludeLink> &links = self->m_includeLinks;
  if (!dpf->m_includeLinksCurrent)
  {
    links.clear();
    for (QDictIterator<void> it(dpf->m_includedFiles); it.current(); ++it) links.push_back({it.currentKey(), 0});
    self->m_includeLinksCurrent = TRUE;
  }
  for (DefinesPerFile::IncludeLink &link : links)
  {
    if (link.record == 0) link.record = findRecord(link.name);
  }
  return links;
}

bool DefineManager::collectedIsCurrent(const DefinesPerFile *dpf) const
{
  if (!dpf->m_collected || dpf->m_collected->changed[dpf->m_node]) return FALSE;
  return !dpf->m_collectedMissing || dpf->m_collectedRecords == m_fileMap.size();
}

namespace
{

struct ReplayFrame
{
  DefineManager::DefinesPerFile *dpf;
  const std::vector<DefineManager::DefinesPerFile::IncludeLink> *includes;
  size_t pending; // the first include not yet followed
  size_t node;    // its visit index
  size_t definesBegin;
  size_t partsBegin;
  size_t firstSkipped; // the lowest visit index of a file skipped below it
  bool missing;
};

} // namespace

// Lists in replay order the macros an include of `root` makes visible: the
// included files depth first, each before the file that includes it, every
// file once (the root counts as visited, so an include cycle back to it
// does not replay it twice). A stack instead of recursion, since a chain
// of headers can be as long as the input.
//
// A file met on the way whose part of the walk skipped no file visited
// before it replays on its own exactly that part: it keeps it too, so that
// in a chain of headers each included by the one before, every later
// include finds its list ready.
void DefineManager::collect(DefinesPerFile *root)
{
  std::shared_ptr<Collected> collected = std::make_shared<Collected>();
  std::vector<Define *> &defines = collected->defines;
  const unsigned long mark = ++m_replays;
  std::vector<ReplayFrame> stack;
  auto visit = [&](DefinesPerFile *dpf) {
    size_t node = collected->parent.size();
    collected->parent.push_back(stack.empty() ? SIZE_MAX : stack.back().node);
    collected->changed.push_back(0);
    dpf->m_visitMark = mark;
    dpf->m_visitIndex = node;
    dpf->m_readBy.emplace_back(collected, node);
    stack.push_back(ReplayFrame{dpf, &includeLinks(dpf), 0, node, defines.size(), collected->parts.size(), node, FALSE});
  };
  visit(root);
  while (!stack.empty())
  {
    ReplayFrame &f = stack.back();
    if (f.pending < f.includes->size())
    {
      DefinesPerFile *dpf = (*f.includes)[f.pending++].record;
      if (dpf == 0)
      {
        f.missing = TRUE; // a record made later would change the answer
        continue;
      }
      if (dpf->m_visitMark == mark)
      {
        f.firstSkipped = std::min(f.firstSkipped, dpf->m_visitIndex);
        continue;
      }
      visit(dpf);
      continue;
    }
    DefinesPerFile *done = f.dpf;
    const std::vector<Define *> &own = done->m_defines.ordered();
    const std::vector<size_t> &ownHashes = done->m_defines.orderedHashes();
    collected->parts.push_back(Collected::Part{done, defines.size(), defines.size() + own.size()});
    defines.insert(defines.end(), own.begin(), own.end());
    collected->hashes.insert(collected->hashes.end(), ownHashes.begin(), ownHashes.end());
    if (f.firstSkipped >= f.node)
    {
      done->m_collected = collected;
      done->m_node = f.node;
      done->m_definesBegin = f.definesBegin;
      done->m_definesEnd = defines.size();
      done->m_partsBegin = f.partsBegin;
      done->m_partsEnd = collected->parts.size();
      done->m_collectedMissing = f.missing;
      done->m_collectedRecords = m_fileMap.size();
    }
    size_t firstSkipped = f.firstSkipped;
    bool missing = f.missing;
    stack.pop_back();
    if (!stack.empty())
    {
      stack.back().firstSkipped = std::min(stack.back().firstSkipped, firstSkipped);
      stack.back().missing = stack.back().missing || missing;
    }
  }

  // Every list stays while a file keeps a stretch of it or may still mark
  // it: past the limit the older ones are dropped, and gathered again as
  // includes need them.
  const size_t size = defines.size() + collected->parent.size();
  m_collectedTotal += size;
  if (m_collectedTotal > m_collectedLimit)
  {
    forgetCollected(collected.get());
    m_collectedTotal = size;
  }
}

void DefineManager::forgetCollected(const Collected *keep)
{
  for (auto &file : m_fileMap)
  {
    DefinesPerFile *dpf = file.second.get();
    if (dpf->m_collected.get() != keep) dpf->m_collected.reset();
    auto &readBy = dpf->m_readBy;
    readBy.erase(std::remove_if(
                     readBy.begin(), readBy.end(),
                     [keep](const std::pair<std::shared_ptr<Collected>, size_t> &r) { return r.first.get() != keep; }),
                 readBy.end());
  }
}

void DefineManager::addDefine(const char *fileName, Define *def)
{
  if (def == 0) return;
  if (fileName == 0)
  {
    // nobody would own it
    delete def;
    return;
  }
  // removing the visible entry first keeps it from pointing at a record
  // that the file's own replacement deletes
  m_contextDefines.replace(def);
  recordFor(fileName)->addDefine(def);
  m_objectMacroNamesCurrent = FALSE;
}

bool DefineManager::isObjectMacroName(const QCString &name)
{
  if (!m_objectMacroNamesCurrent)
  {
    m_objectMacroNames.clear();
    for (const auto &file : m_fileMap)
    {
      for (const Define *def : file.second->m_defines.ordered())
      {
        if (!def->undef && def->nargs == -1) m_objectMacroNames.insert(def->name.data() ? def->name.data() : "");
      }
    }
    m_objectMacroNamesCurrent = TRUE;
  }
  return !name.isEmpty() && m_objectMacroNames.count(name.data()) != 0;
}

void DefineManager::addInclude(const char *fromFileName, const char *toFileName)
{
  if (fromFileName == 0 || toFileName == 0) return;
  recordFor(fromFileName)->addInclude(toFileName);
}

void DefineManager::forEachInclude(const char *fileName, const std::function<bool(const char *)> &visit) const
{
  if (fileName == 0) return;
  // a stack instead of recursion: a chain of headers can be as long as the input
  std::vector<const DefinesPerFile *> stack;
  if (const DefinesPerFile *dpf = findRecord(fileName)) stack.push_back(dpf);
  while (!stack.empty())
  {
    const DefinesPerFile *dpf = stack.back();
    stack.pop_back();
    for (const DefinesPerFile::IncludeLink &link : includeLinks(dpf))
    {
      if (!visit(link.name)) continue;
      if (link.record) stack.push_back(link.record);
    }
  }
}

void DefineManager::undefine(const char *fileName, const char *name)
{
  const Define *def = isDefined(name);
  if (def == 0 || def->nonRecursive || fileName == 0) return;
  Define *undef = new Define;
  undef->name = name;
  undef->fileName = fileName;
  undef->undef = TRUE;
  addDefine(fileName, undef);
}
