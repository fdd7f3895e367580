#include "driver/configadjust.h"

#include <algorithm>

#include <string.h>

#include "qdict.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "comment/commentcnv.h"
#include "config/options.h"
#include "config/message.h"
#include "driver/lumenta.h"
#include "driver/pageworkers.h"
#include "model/lumenta.h"
#include "model/resolve.h"
#include "pre/pre.h"
#include "translator/language.h"
#include "util/util.h"

namespace
{

void addIncludeSearchDirs()
{
  const QStrList &includePath = options().INCLUDE_PATH;
  for (QListIterator<char> it(includePath); const char *s = it.current(); ++it)
  {
    QFileInfo fi(QString::fromUtf8(s));
    addSearchDir(fi.absFilePath().utf8());
  }
}

bool anySourceReferenceOption()
{
  return options().CALL_GRAPH || options().CALLER_GRAPH || options().REFERENCES_RELATION ||
         options().REFERENCED_BY_RELATION;
}

void addExtensionMappings()
{
  const QStrList &extMaps = options().EXTENSION_MAPPING;
  for (QListIterator<char> it(extMaps); const char *mapping = it.current(); ++it)
  {
    QCString mapStr = mapping;
    int i = mapStr.find('=');
    if (i == -1) continue;
    QCString ext = mapStr.left((uint)i).stripWhiteSpace().lower();
    QCString language = mapStr.mid((uint)i + 1).stripWhiteSpace().lower();
    if (!updateLanguageMapping(ext, language))
    {
      err("Failed to map file extension '%s' to unsupported language '%s'.\n"
          "Check the EXTENSION_MAPPING setting in the config file.\n",
          ext.data(), language.data());
    }
    else
    {
      msg("Adding custom extension mapping: .%s will be treated as language %s\n", ext.data(), language.data());
    }
  }
}

void addExpandAsDefined()
{
  const QStrList &expandAsDefinedList = options().EXPAND_AS_DEFINED;
  for (QListIterator<char> it(expandAsDefinedList); const char *s = it.current(); ++it)
  {
    if (Lumenta::expandAsDefinedDict[s] == 0) Lumenta::expandAsDefinedDict.insert(s, (void *)666);
  }
}

// The commands that begin with a backslash and "n" and must survive the
// escaping, with the number of characters that identify each.
const struct
{
  const char *cmd;
  uint len;
} k_nCommands[] = {{"\\note", 5}, {"\\name", 5}, {"\\namespace", 10}, {"\\nosubgrouping", 14}};

bool startsNCommand(const char *p)
{
  for (const auto &c : k_nCommands)
  {
    if (qstrncmp(p, c.cmd, c.len) == 0) return TRUE;
  }
  return FALSE;
}

QCString escapeAlias(const QCString &value)
{
  QCString result;
  const char *p = value.data();
  if (p == 0) return value;
  const char *start = p;
  const char *q;
  while ((q = strstr(p, "\\n")) != 0)
  {
    result += QCString(p, (uint)(q - p));
    result += startsNCommand(q) ? "\\n" : "\\_linebr ";
    p = q + 2;
  }
  if (p == start) return value;
  result += p;
  return result;
}

AliasIndex aliasIndex()
{
  AliasIndex index;
  index.reserve(Lumenta::aliasDict.count());
  QDictIterator<QCString> adi(Lumenta::aliasDict);
  for (QCString *s; (s = adi.current()); ++adi) index[adi.currentKey()] = s;
  return index;
}

// The values are replaced in the table's order, each expansion seeing the
// values replaced before it. A flat alias keeps its value: its expansion
// is made where it is used.
void expandAliases(const AliasIndex &index)
{
  QDictIterator<QCString> adi(Lumenta::aliasDict);
  int order = 0;
  for (QCString *s; (s = adi.current()); ++adi, order++)
  {
    if (isFlatAlias(adi.currentKey())) continue;
    *s = expandAlias(adi.currentKey(), *s, &index, order);
  }
}

} // namespace

void adjustConfiguration()
{
  createFileNameDicts();
  selectOutputLanguage(options().OUTPUT_LANGUAGE);
  addIncludeSearchDirs();
  Lumenta::htmlFileExtension = options().HTML_FILE_EXTENSION;
  if (Lumenta::xrefLists) Lumenta::xrefLists->setAutoDelete(TRUE);
  Lumenta::parseSourcesNeeded = anySourceReferenceOption();
  Lumenta::markdownSupport = options().MARKDOWN_SUPPORT;
  addExtensionMappings();
  addExpandAsDefined();
  readAliases();
  QCString spaces;
  for (int i = 0; i < options().TAB_SIZE; i++) spaces += ' ';
  Lumenta::spaces = spaces;
}

void readAliases()
{
  Lumenta::aliasDict.setAutoDelete(TRUE);
  clearFlatAliases();
  // The table's own lookups walk a bucket chain that grows with the table.
  AliasIndex index = aliasIndex();
  const QStrList &aliasList = options().ALIASES;
  for (QListIterator<char> it(aliasList); const char *s = it.current(); ++it)
  {
    QCString alias = s;
    int i = alias.find('=');
    if (i <= 0) continue;
    QCString name = alias.left((uint)i).stripWhiteSpace();
    QCString value = alias.right(alias.length() - (uint)i - 1);
    if (name.isEmpty()) continue;
    QCString *&dn = index[name.data()];
    if (dn == 0)
    {
      dn = new QCString(value);
      Lumenta::aliasDict.insert(name, dn);
    }
    else
      *dn = value;
  }
  prepareFlatAliases(index);
  expandAliases(index);
  escapeAliases();
  updateFlatAliases(index);
}

void expandAliases() { expandAliases(aliasIndex()); }

void escapeAliases()
{
  QDictIterator<QCString> adi(Lumenta::aliasDict);
  for (QCString *s; (s = adi.current()); ++adi)
  {
    *s = escapeAlias(*s);
  }
}

int computeIdealCacheParam(unsigned v)
{
  int r = 0;
  while (v != 0)
  {
    v >>= 1;
    r++;
  }
  // r = number of significant bits; the cache holds 65536 << param entries
  r -= 16;
  if (r < 0) r = 0;
  if (r > 9) r = 9;
  return r;
}

void printLookupCacheReport()
{
  QCache<LookupInfo> *cache = Lumenta::lookupCache;
  if (cache == 0) return;
  // The table size is the cost limit: the bucket index only grows towards it.
  // Pages written in worker processes count in the workers' caches.
  int64_t used = cache->count();
  int64_t hits = 0, misses = 0;
  pageWorkerCacheCounts(hits, misses);
  hits += cache->hits();
  misses += cache->misses();
  msg("lookup cache used %d/%d hits=%d misses=%d\n", (int)used, cache->maxCost(), (int)hits, (int)misses);
  // Every process has a cache of its own, and what it misses depends on
  // what it asked before: the advice follows the keys missed at all,
  // which are the same however many processes wrote the pages.
  int cacheParam = computeIdealCacheParam((unsigned)(lookupKeysMissed() * 2 / 3));
  if (cacheParam > options().LOOKUP_CACHE_SIZE)
  {
    msg("Note: based on cache misses the ideal setting for LOOKUP_CACHE_SIZE is %d at the cost of higher memory usage.\n",
        cacheParam);
  }
}
