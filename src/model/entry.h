// The parse tree: one Entry per declaration, documentation block, page,
// group, file or macro that a front end finds, and the navigation shadow
// (EntryNav) that stays in memory while the entries live in the entry store.
#ifndef MODEL_ENTRY_H
#define MODEL_ENTRY_H

#include "qcstring.h"
#include "qgstring.h"
#include "qlist.h"
#include "model/arguments.h"
#include "model/section.h"
#include "model/types.h"

class EntryNav;
class FileDef;
class FileStorage;

// Origin of an entity read from a tag file.
struct TagInfo
{
  QCString tagName;
  QCString fileName;
  QCString anchor;
};

// A base class as written in a declaration.
struct BaseInfo
{
  BaseInfo(const char *n, Protection p, Specifier v) : name(n), prot(p), virt(v) {}
  QCString name;
  Protection prot;
  Specifier virt;
};

// Membership of an entry in a group.
struct Grouping
{
  enum GroupPri_t {
    GROUPING_LOWEST = 0,
    GROUPING_AUTO_WEAK = 0,
    GROUPING_AUTO_ADD = 1,
    GROUPING_AUTO_DEF = 2,
    GROUPING_AUTO_HIGHEST = 2,
    GROUPING_INGROUP = 3,
    GROUPING_HIGHEST = 3
  };
  static const char *getGroupPriName(GroupPri_t p);

  Grouping(const char *gn, GroupPri_t p, int line = 0) : groupname(gn), pri(p), lineNr(line) {}
  Grouping(const Grouping &g) = default;

  QCString groupname;
  GroupPri_t pri;
  int lineNr; // of the command that named the group, 0 when none did
};

// One cross-reference item (a to-do, bug, ... entry) attached to an entry
// or a definition.
struct ListItemInfo
{
  QCString type;
  int itemId;
};

class Entry
{
public:
  enum Sections {
    // Compound kinds are single bits, so masks can test several at once.
    CLASS_SEC = 0x00000001,
    NAMESPACE_SEC = 0x00000010,
    COMPOUND_MASK = CLASS_SEC,
    SCOPE_MASK = COMPOUND_MASK | NAMESPACE_SEC,

    CLASSDOC_SEC = 0x00000800,
    STRUCTDOC_SEC = 0x00001000,
    UNIONDOC_SEC = 0x00002000,
    EXCEPTIONDOC_SEC = 0x00004000,
    NAMESPACEDOC_SEC = 0x00008000,
    INTERFACEDOC_SEC = 0x00010000,
    PROTOCOLDOC_SEC = 0x00020000,
    CATEGORYDOC_SEC = 0x00040000,
    SERVICEDOC_SEC = 0x00080000,
    SINGLETONDOC_SEC = 0x00100000,
    // Not NAMESPACEDOC_SEC.
    COMPOUNDDOC_MASK = 0x001F7800,

    SOURCE_SEC = 0x00400000,
    HEADER_SEC = 0x00800000,
    FILE_MASK = SOURCE_SEC | HEADER_SEC,

    // All other kinds are numbers above the bits, compared for equality.
    ENUMDOC_SEC = 0x01000000,
    ENUM_SEC = 0x02000000,
    EMPTY_SEC = 0x03000000,
    PAGEDOC_SEC = 0x04000000,
    VARIABLE_SEC = 0x05000000,
    FUNCTION_SEC = 0x06000000,
    TYPEDEF_SEC = 0x07000000,
    MEMBERDOC_SEC = 0x08000000,
    OVERLOADDOC_SEC = 0x09000000,
    EXAMPLE_SEC = 0x0a000000,
    VARIABLEDOC_SEC = 0x0b000000,
    FILEDOC_SEC = 0x0c000000,
    DEFINEDOC_SEC = 0x0d000000,
    INCLUDE_SEC = 0x0e000000,
    DEFINE_SEC = 0x0f000000,
    GROUPDOC_SEC = 0x10000000,
    USINGDIR_SEC = 0x11000000,
    MAINPAGEDOC_SEC = 0x12000000,
    MEMBERGRP_SEC = 0x13000000,
    USINGDECL_SEC = 0x14000000,
    PACKAGE_SEC = 0x15000000,
    PACKAGEDOC_SEC = 0x16000000,
    OBJCIMPL_SEC = 0x17000000,
    DIRDOC_SEC = 0x18000000,
    EXPORTED_INTERFACE_SEC = 0x19000000,
    INCLUDED_SERVICE_SEC = 0x1A000000
  };

  // Specifier bits of `spec`: 0 to 14 for compounds, 23 to 63 for members.
  static constexpr uint64 Template = (1ULL << 0);
  static constexpr uint64 Generic = (1ULL << 1);
  static constexpr uint64 Ref = (1ULL << 2);
  static constexpr uint64 Value = (1ULL << 3);
  static constexpr uint64 Interface = (1ULL << 4);
  static constexpr uint64 Struct = (1ULL << 5);
  static constexpr uint64 Union = (1ULL << 6);
  static constexpr uint64 Exception = (1ULL << 7);
  static constexpr uint64 Protocol = (1ULL << 8);
  static constexpr uint64 Category = (1ULL << 9);
  static constexpr uint64 SealedClass = (1ULL << 10);
  static constexpr uint64 AbstractClass = (1ULL << 11);
  static constexpr uint64 Enum = (1ULL << 12);
  static constexpr uint64 Service = (1ULL << 13);
  static constexpr uint64 Singleton = (1ULL << 14);

  // An instance variable of an Objective-C @implementation's own block:
  // a member of the class, though its entry is a child of the block.
  static constexpr uint64 Ivar = (1ULL << 23);
  static constexpr uint64 Inline = (1ULL << 24);
  static constexpr uint64 Explicit = (1ULL << 25);
  static constexpr uint64 Mutable = (1ULL << 26);
  static constexpr uint64 Settable = (1ULL << 27);
  static constexpr uint64 Gettable = (1ULL << 28);
  static constexpr uint64 Readable = (1ULL << 29);
  static constexpr uint64 Writable = (1ULL << 30);
  static constexpr uint64 Final = (1ULL << 31);
  static constexpr uint64 Abstract = (1ULL << 32);
  static constexpr uint64 Addable = (1ULL << 33);
  static constexpr uint64 Removable = (1ULL << 34);
  static constexpr uint64 Raisable = (1ULL << 35);
  static constexpr uint64 Override = (1ULL << 36);
  static constexpr uint64 New = (1ULL << 37);
  static constexpr uint64 Sealed = (1ULL << 38);
  static constexpr uint64 Initonly = (1ULL << 39);
  static constexpr uint64 Optional = (1ULL << 40);
  static constexpr uint64 Required = (1ULL << 41);
  static constexpr uint64 NonAtomic = (1ULL << 42);
  static constexpr uint64 Copy = (1ULL << 43);
  static constexpr uint64 Retain = (1ULL << 44);
  static constexpr uint64 Assign = (1ULL << 45);
  static constexpr uint64 Strong = (1ULL << 46);
  static constexpr uint64 Weak = (1ULL << 47);
  static constexpr uint64 Unretained = (1ULL << 48);
  static constexpr uint64 Alias = (1ULL << 49);
  static constexpr uint64 ConstExp = (1ULL << 50);
  static constexpr uint64 Default = (1ULL << 51);
  static constexpr uint64 Delete = (1ULL << 52);
  static constexpr uint64 NoExcept = (1ULL << 53);
  static constexpr uint64 Attribute = (1ULL << 54);
  static constexpr uint64 Property = (1ULL << 55);
  static constexpr uint64 Readonly = (1ULL << 56);
  static constexpr uint64 Bound = (1ULL << 57);
  static constexpr uint64 Constrained = (1ULL << 58);
  static constexpr uint64 Transient = (1ULL << 59);
  static constexpr uint64 MaybeVoid = (1ULL << 60);
  static constexpr uint64 MaybeDefault = (1ULL << 61);
  static constexpr uint64 MaybeAmbiguous = (1ULL << 62);
  static constexpr uint64 Published = (1ULL << 63);

  enum GroupDocType { GROUPDOC_NORMAL = 0, GROUPDOC_ADD = 1, GROUPDOC_WEAK = 2 };

  Entry();
  // An entry whose lists a stored record is about to give: it makes
  // none of its own (only the list of children).
  struct ForRecord
  {
  };
  explicit Entry(ForRecord);
  Entry(const Entry &);
  Entry &operator=(const Entry &) = delete;
  ~Entry();

  void addSubEntry(Entry *e);
  // Takes `e` out of the child list (not deleted); null when not a child.
  Entry *removeSubEntry(Entry *e);
  // Clears the entry for another declaration: a new serial with it, since
  // the texts it gets next are not the texts it had.
  void reset();
  // The same, for a declaration that goes on with the comment read before
  // it: the texts put back stay known by the serial.
  void resetKeepingSerial();
  void addSpecialListItem(const char *listName, int index);

  void setParent(Entry *parent) { m_parent = parent; }
  Entry *parent() const { return m_parent; }
  const QList<Entry> *children() const;

  Grouping::GroupPri_t groupingPri() const;
  const char *groupDocCmd() const;

  void createNavigationIndex(EntryNav *rootNav, FileStorage *storage, FileDef *fd);
  void createSubtreeIndex(EntryNav *nav, FileStorage *storage, FileDef *fd);
  // Whether a command of the entry's comment names a group (\ingroup):
  // those are checked once every group is known.
  bool namesGroupByCommand() const;
  // A number no other entry of this run has had (a copy gets its own): what
  // remembers an entry by it cannot mistake another made at its address.
  uint64 serial() const { return m_serial; }

  int section;
  QCString type;
  QCString name;
  TagInfo *tagInfo;
  Protection protection;
  MethodTypes mtype;
  uint64 spec;
  int initLines;
  bool stat;
  bool explicitExternal;
  bool proto;
  bool subGrouping;
  bool callGraph;
  bool callerGraph;
  Specifier virt;
  QCString args;
  QCString bitfields;
  ArgumentList *argList;
  QList<ArgumentList> *tArgLists;
  QGString program;
  QGString initializer;
  QCString includeFile;
  QCString includeName;
  QCString doc;
  int docLine;
  QCString docFile;
  QCString brief;
  int briefLine;
  QCString briefFile;
  QCString inbodyDocs;
  int inbodyLine;
  QCString inbodyFile;
  QCString relates;
  RelatesType relatesType;
  QCString read;
  QCString write;
  QCString inside;
  QCString exception;
  ArgumentList *typeConstr;
  int bodyLine;
  int endBodyLine;
  int mGrpId;
  QList<BaseInfo> *extends;
  QList<Grouping> *groups;
  QList<SectionInfo> *anchors; // the records belong to the section dictionary
  QCString fileName;
  int startLine;
  int startColumn;
  QList<ListItemInfo> *sli;
  SrcLangExt lang;
  bool hidden;
  bool artificial;
  GroupDocType groupDocType;
  QCString id;

private:
  // The numbers, flags and kinds of a new entry.
  void resetValues();

  Entry *m_parent;
  QList<Entry> *m_sublist;
  uint64 m_serial;
};

// The in-memory shadow of an entry whose record lives in the entry store.
class EntryNav
{
public:
  EntryNav(EntryNav *parent, Entry *e);
  // A node of a record marshaled elsewhere (a worker process): the
  // section, type, name and language the record holds; no tag origin.
  EntryNav(EntryNav *parent, int section, QCString type, QCString name, SrcLangExt lang, bool namesGroup);
  EntryNav(const EntryNav &) = delete;
  EntryNav &operator=(const EntryNav &) = delete;
  ~EntryNav();

  void addChild(EntryNav *);
  // False when the record could not be written completely.
  bool saveEntry(Entry *e, FileStorage *storage);
  // Writes a record marshaled elsewhere as the node's record.
  bool saveRecord(const char *record, size_t length, FileStorage *storage);
  // The node's record is one the store reads at `offset` already (of a
  // segment it was given).
  void setRecordOffset(long long offset) { m_offset = offset; }
  // Reads a fresh copy of the record (replacing one still loaded); false
  // when the node was never saved or the record cannot be read.
  bool loadEntry(FileStorage *storage);
  void releaseEntry();
  void changeSection(int section) { m_section = section; }
  void setEntry(Entry *e);
  void setFileDef(FileDef *fd) { m_fileDef = fd; }

  Entry *entry() const { return m_info; }
  //! Whether releaseEntry() frees the loaded record (a record made in
  //! memory stays).
  bool freedOnRelease() const { return !m_noLoad; }
  int section() const { return m_section; }
  SrcLangExt lang() const { return m_lang; }
  const QCString &type() const { return m_type; }
  const QCString &name() const { return m_name; }
  TagInfo *tagInfo() const { return m_tagInfo; }
  const QList<EntryNav> *children() const { return m_subList; }
  EntryNav *parent() const { return m_parent; }
  FileDef *fileDef() const { return m_fileDef; }
  // Entry::namesGroupByCommand of the record, known without loading it.
  bool namesGroupByCommand() const { return m_namesGroup; }
  // Whether the record names bases, once a pass that read it noted so: its
  // base list never changes after parsing. -1 while unknown.
  void noteNamesBases(bool names) { m_namesBases = names ? 1 : 0; }
  int namesBases() const { return m_namesBases; }
  // Whether the record names a class it relates to (Entry::relates), once
  // a pass that read it noted so; -1 while unknown.
  void noteRelates(bool relates) { m_relates = relates ? 1 : 0; }
  int relates() const { return m_relates; }

private:
  EntryNav *m_parent;
  QList<EntryNav> *m_subList;
  int m_section;
  QCString m_type;
  QCString m_name;
  TagInfo *m_tagInfo;
  FileDef *m_fileDef;
  SrcLangExt m_lang;
  Entry *m_info;
  long long m_offset;
  bool m_noLoad;
  bool m_namesGroup;
  signed char m_namesBases = -1;
  signed char m_relates = -1;
};

//! Entry::SOURCE_SEC, Entry::HEADER_SEC or 0, from the name's extension.
//! It sits with the parse tree because its answers are the tree's section
//! kinds.
int guessSection(const char *name);

typedef QListIterator<Entry> EntryListIterator;
typedef QListIterator<EntryNav> EntryNavListIterator;

#endif
