// The preprocessor's macro store: for every file met during the run the
// macros it defines and the files it includes, and the table of macros
// visible in the file being preprocessed now. A header read once at file
// scope makes its macros visible in every later includer through it.
#ifndef PRE_DEFINEMANAGER_H
#define PRE_DEFINEMANAGER_H

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/define.h"
#include "qdict.h"

// Macros by name. The index answers the look-ups, so that a file with tens
// of thousands of macros does not walk long bucket chains for every name it
// reads; the order of the records is that of a dictionary of `buckets`
// buckets filled the same way (what the debug dump shows), worked out only
// when it is asked for, since the visible table is refilled at every
// include and its order is seldom read. Names are unique.
class DefineDict
{
public:
  DefineDict(int buckets, bool owning);
  DefineDict(const DefineDict &) = delete;
  DefineDict &operator=(const DefineDict &) = delete;
  ~DefineDict();

  Define *find(const char *name) const;
  Define *find(const std::string &name) const;
  //! Adds `def`, first dropping (and, when owning, deleting) any entry of
  //! the same name.
  void replace(Define *def);
  //! The same, with `hash` the hashOf(def) worked out before. A stand-in
  //! counts as another record than `def` when `def` itself is added later:
  //! it takes the place of a copy.
  void replace(Define *def, size_t hash, bool standIn = false);
  static size_t hashOf(const Define *def);
  //! Takes the entry of that name out; when owning it is deleted.
  void remove(const char *name);
  void clear();
  uint count() const { return (uint)m_count; }
  //! How often a record left the table (taken out, replaced by another,
  //! or cleared away): while it stays the same, every record added since
  //! it last changed is still there.
  unsigned long losses() const { return m_losses; }
  //! The records in the dictionary's iteration order: by bucket, and in a
  //! bucket the one added last first.
  const std::vector<Define *> &ordered() const;
  //! The hashOf() of each record of ordered().
  const std::vector<size_t> &orderedHashes() const;

private:
  // An open table probed in line: a name's look-up hashes its bytes where
  // they are, and a record that is there already is known by its address.
  struct Slot
  {
    Define *def = 0; // null: a free slot
    bool standIn = false;
    unsigned long long added = 0; // when it was last added
    size_t hash = 0;
    std::string name; // the index's own copy
  };
  size_t slotOf(const char *name, size_t len, size_t hash, const Define *known) const;
  Define *find(const char *name, size_t len) const;
  void grow();
  void release(Define *def);

  uint m_buckets;
  bool m_owning;
  std::vector<Slot> m_slots; // a power of two of them, or none
  // pinned records this owning table let go of: others still point to them
  std::vector<std::unique_ptr<Define>> m_retired;
  size_t m_count = 0;
  unsigned long long m_added = 0;
  unsigned long m_losses = 0;
  mutable std::vector<Define *> m_ordered;
  mutable std::vector<size_t> m_orderedHashes;
  mutable bool m_orderedCurrent = true;
};

class DefineManager
{
public:
  class DefinesPerFile;

  //! The macros one replay made visible, in order, and the tree of the
  //! files it visited: a file's part of the replay is that of its subtree.
  struct Collected
  {
    std::vector<Define *> defines;
    std::vector<size_t> hashes; // DefineDict::hashOf of each
    std::vector<size_t> parent; // per visited file, the one it was reached from
    std::vector<char> changed;  // a file of its subtree changed since
    //! Per visited file, in the order of `defines`, where its own macros lie.
    struct Part
    {
      DefinesPerFile *file;
      size_t begin, end;
    };
    std::vector<Part> parts;
  };

  class DefinesPerFile
  {
  public:
    DefinesPerFile();
    DefinesPerFile(const DefinesPerFile &) = delete;
    DefinesPerFile &operator=(const DefinesPerFile &) = delete;
    virtual ~DefinesPerFile();

    //! Stores `def` (taking it over), replacing and deleting a record of
    //! the same name.
    void addDefine(Define *def);
    void addInclude(const char *fileName);

    struct IncludeLink
    {
      const char *name; // the include table's own key
      DefinesPerFile *record;
    };

  private:
    friend class DefineManager;
    //! Marks every replay list that read this file as out of date.
    void changed();

    std::string m_name;
    DefineDict m_defines; // owns the records
    QDict<void> m_includedFiles;
    // The included files in the dictionary's order, each with its record
    // once it has one: the replays walk these links instead of looking
    // every name up again. Records are never deleted before the manager.
    std::vector<IncludeLink> m_includeLinks;
    bool m_includeLinksCurrent = TRUE;
    unsigned long m_visitMark = 0; // the replay that reached it last
    size_t m_visitIndex = 0;       // its place in that replay's tree
    // What an include of this file replays: a stretch of a list gathered
    // by some replay, kept while none of the files it came from changed.
    std::shared_ptr<Collected> m_collected;
    size_t m_node = 0;
    size_t m_definesBegin = 0, m_definesEnd = 0;
    size_t m_partsBegin = 0, m_partsEnd = 0;
    // Changes with every macro or include the file gains.
    unsigned long m_version = 0;
    // The visible table's losses() and this file's version when its own
    // macros were last made visible: while both hold, they are all there.
    unsigned long m_visibleAtLosses = ~0UL;
    unsigned long m_visibleVersion = 0;
    bool m_collectedMissing = FALSE; // a name without a record was met
    unsigned long m_collectedRecords = 0;
    // The replays that read this file since it last changed, and where.
    std::vector<std::pair<std::shared_ptr<Collected>, size_t>> m_readBy;
  };

  static DefineManager &instance();
  //! Deletes the instance and with it every macro record.
  static void deleteInstance();

  DefineManager(const DefineManager &) = delete;
  DefineManager &operator=(const DefineManager &) = delete;
  virtual ~DefineManager();

  void startContext(const char *fileName);
  void endContext();
  //! Makes visible the macros of the files `fileName` includes, each file
  //! once and its includes first (include cycles end), then its own.
  void addFileToContext(const char *fileName);
  //! Makes `def` visible and stores it under `fileName`, which owns it
  //! from then on. With a null name nothing happens and `def` is deleted.
  void addDefine(const char *fileName, Define *def);
  //! Ends the visible definition of `name` (unless it is a PREDEFINED
  //! `NAME:=value`): `fileName` keeps a record that stands for the
  //! undefinition, so that an include of it replays the #undef too.
  void undefine(const char *fileName, const char *name);
  void addInclude(const char *fromFileName, const char *toFileName);
  //! Keeps the macros visible now for `fileName`, which the file being read
  //! includes and which has not been read on its own yet: read later, it
  //! sees them as at this include (the first include counts). The records
  //! are shared, not copied: none changes once stored, and a pinned one
  //! its file replaces stays until the manager goes.
  void keepIncluderContext(const char *fileName);
  //! Makes visible the macros kept for the file of the current context.
  void addIncluderContext();
  //! Whether some file read so far defines an object-like macro `name`.
  bool isObjectMacroName(const QCString &name);
  //! Calls `visit` for the files that `fileName` includes, directly or
  //! through others; the files below one are visited only when `visit`
  //! returned true for it, which it does once per file at most (the names
  //! are the include tables' own keys, kept as long as the manager).
  void forEachInclude(const char *fileName, const std::function<bool(const char *)> &visit) const;
  //! The visible macro of that name; null when there is none or an
  //! #undef ended it.
  Define *isDefined(const char *name) const { return visible(m_contextDefines.find(name)); }
  Define *isDefined(const std::string &name) const { return visible(m_contextDefines.find(name)); }
  //! The visible table, the records of undefinitions included.
  const DefineDict &defineContext() const { return m_contextDefines; }
  //! Test seam: how many entries the remembered replays may hold in all.
  void setCollectedLimit(size_t entries) { m_collectedLimit = entries; }

private:
  DefineManager();
  static Define *visible(Define *def) { return def && !def->undef ? def : 0; }
  DefinesPerFile *findRecord(const char *fileName) const;
  DefinesPerFile *recordFor(const char *fileName);
  //! The includes of `dpf`, those with a record found now.
  std::vector<DefinesPerFile::IncludeLink> &includeLinks(const DefinesPerFile *dpf) const;
  bool collectedIsCurrent(const DefinesPerFile *dpf) const;
  void collect(DefinesPerFile *root);
  //! Drops every remembered replay but those gathered into `keep`.
  void forgetCollected(const Collected *keep);

  static DefineManager *theInstance;
  // by file name; each key is its record's own copy of the name
  std::unordered_map<std::string_view, std::unique_ptr<DefinesPerFile>> m_fileMap;
  std::string m_contextFile;
  std::unordered_set<std::string> m_contextsStarted; // the files read on their own
  // per file included before it was read on its own, the macros its first
  // includer saw there (pinned records)
  std::unordered_map<std::string, std::vector<Define *>> m_includerContexts;
  std::unordered_set<std::string> m_objectMacroNames; // built on demand
  bool m_objectMacroNamesCurrent = FALSE;
  DefineDict m_contextDefines; // points to records, owns none
  unsigned long m_replays = 0;
  size_t m_collectedLimit = 1 << 22;
  size_t m_collectedTotal = 0; // entries gathered since the lists were last dropped
};

#endif
