// The run-wide registries and settings, shared by every subsystem. The
// class has static members only; the registries are created at start-up,
// filled by the building passes and destroyed at the end of the run.
#ifndef MODEL_LUMENTA_H
#define MODEL_LUMENTA_H

#include <cstdlib>
#include <cstring>
#include <memory>

#include "qcache.h"
#include "qcstring.h"
#include "qdatetime.h"
#include "qdict.h"
#include "qintdict.h"
#include "base/ftextstream.h"
#include "base/sortdict.h"
#include "base/textpair.h"

class ClassDef;
class ClassSDict;
class CiteDict;
class Definition;
class DefinitionIntf;
class DirRelation;
class DirSDict;
class FileNameDict;
class FileNameList;
class FormulaDict;
class FormulaList;
class GenericsSDict;
class GroupSDict;
class IndexList;
class MemberDef;
class MemberGroupInfo;
class MemberNameSDict;
class NamespaceDef;
class NamespaceSDict;
class PageDef;
class PageSDict;
class ParserManager;
class RefList;
class SearchIndexIntf;
class SectionDict;
class Store;

// Case-sensitive dictionary of texts (aliases, namespace aliases, tag-file
// destinations).
class StringDict : public QDict<QCString>
{
public:
  StringDict(uint size = 17) : QDict<QCString>((int)size) {}
  ~StringDict() override {}
};

// A set of lookup keys, by their hashes. A small Bloom filter answers most
// questions at once; the exact keys decide what it claims, so that a set
// of any size still tells its keys apart (a filled filter alone would
// claim every key and refuse every cached answer inside a deep search).
// The keys are an immutable treap shared between the sets made from one
// another: a search's set is the union of the sets of the searches under
// it, so a chain of n searches keeps n log n nodes, not n * n keys.
struct LookupKeyNode;
struct LookupKeySet
{
  static const int WORDS = 4;
  unsigned long long bits[WORDS] = {};
  std::shared_ptr<const LookupKeyNode> keys;
  // The number of the search that made the set, in the order searches begin.
  unsigned long long since = 0;
  void add(unsigned long long hash);
  bool mayHold(unsigned long long hash) const;
  void merge(const LookupKeySet &o);
};

// A resolved type name, cached by the name resolution. The cache holds tens
// of thousands of these to the end of the run and most have no texts, so
// both texts share one buffer, made only when either is non-empty.
struct LookupInfo
{
  LookupInfo(ClassDef *cd = 0, MemberDef *td = 0, const QCString &ts = QCString(), const QCString &rt = QCString())
      : classDef(cd), typeDef(td)
  {
    setTexts(ts.data(), ts.length(), rt.data(), rt.length());
  }
  LookupInfo(const LookupInfo &o) : classDef(o.classDef), typeDef(o.typeDef), through(o.through) { copyTexts(o); }
  LookupInfo &operator=(const LookupInfo &o)
  {
    if (this == &o) return *this;
    classDef = o.classDef;
    typeDef = o.typeDef;
    through = o.through;
    copyTexts(o);
    return *this;
  }
  ~LookupInfo() { free(m_texts); }

  //! The template arguments of the answer; null when none.
  QCString templSpec() const { return m_texts ? QCString(m_texts) : QCString(); }
  //! The type a typedef resolved to; null when none.
  QCString resolvedType() const { return m_texts ? QCString(m_texts + qstrlen(m_texts) + 1) : QCString(); }

  ClassDef *classDef; // not owned
  MemberDef *typeDef; // not owned
  // The keys and typedefs the search for it went through: the answer
  // holds wherever none of them is in progress.
  LookupKeySet through;

private:
  void setTexts(const char *ts, uint nts, const char *rt, uint nrt) { m_texts = joinTextPair(ts, nts, rt, nrt); }
  void copyTexts(const LookupInfo &o)
  {
    char *old = m_texts;
    if (o.m_texts)
    {
      uint nts = qstrlen(o.m_texts);
      const char *rt = o.m_texts + nts + 1;
      setTexts(o.m_texts, nts, rt, qstrlen(rt));
    }
    else
      m_texts = 0;
    free(old);
  }
  // "templSpec\0resolvedType\0", or null when both are empty
  char *m_texts = 0;
};

class Lumenta
{
public:
  static ClassSDict *classSDict;
  static ClassSDict *hiddenClasses;
  static PageSDict *exampleSDict;
  static PageSDict *pageSDict;
  static PageDef *mainPage;
  static bool insideMainPage;
  static FileNameDict *includeNameDict;
  static FileNameDict *exampleNameDict;
  static QDict<void> inputPaths;
  static FileNameDict *inputNameDict;
  static FileNameList *inputNameList;
  static FileNameDict *imageNameDict;
  static FileNameDict *dotFileNameDict;
  static FileNameDict *mscFileNameDict;
  static MemberNameSDict *memberNameSDict;
  static MemberNameSDict *functionNameSDict;
  static FTextStream tagFile;
  static SectionDict *sectionDict;
  static StringDict namespaceAliasDict;
  static GroupSDict *groupSDict;
  static NamespaceSDict *namespaceSDict;
  static FormulaList *formulaList;
  static FormulaDict *formulaDict;
  static FormulaDict *formulaNameDict;
  static StringDict tagDestinationDict;
  static StringDict aliasDict;
  static QIntDict<MemberGroupInfo> memGrpInfoDict;
  static QDict<void> expandAsDefinedDict;
  static NamespaceDef *globalScope;
  static QDict<RefList> *xrefLists;
  // The utilities own the storage (g_htmlFileExtension).
  static QCString &htmlFileExtension;
  static bool parseSourcesNeeded;
  static QTime runningTime;
  static SearchIndexIntf *searchIndex;
  // Null once destroyed at the end of output: a definition deleted after
  // that has nothing to unregister from.
  static QDict<DefinitionIntf> *symbolMap;
  static QDict<Definition> *clangUsrMap;
  static QCache<LookupInfo> *lookupCache;
  static DirSDict *directories;
  static SDict<DirRelation> dirRelations;
  static ParserManager *parserManager;
  static bool suppressDocWarnings;
  static Store *symbolStorage;
  static QCString objDBFileName;
  static QCString entryDBFileName;
  static CiteDict *citeDict;
  static bool gatherDefines;
  static IndexList *indexList;
  static int subpageNestingLevel;
  static QCString spaces;
  static bool generatingXmlOutput;
  static bool markdownSupport;
  static GenericsSDict *genericsDict;

  //! Empties the registries of classes, namespaces, pages, file names
  //! and sections (deleting what they own) and destroys the main page.
  static void clearAll();
  //! The bucket statistics of the plain dictionaries, on standard error.
  static void statistics();

  // A new cache of type look-ups for the option LOOKUP_CACHE_SIZE
  // (clamped to 0..9): room for 65536 << n entries. The bucket count is
  // the first prime not below that room, taken only up to
  // LOOKUP_CACHE_MAX_BUCKETS, so a large limit does not allocate its
  // whole index up front.
  static QCache<LookupInfo> *createLookupCache(int lookupCacheSize);
};

const int LOOKUP_CACHE_MAX_BUCKETS = 1 << 20;

#endif
