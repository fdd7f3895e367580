// The common base of every documented entity of the symbol model: name and
// origin, enclosing scope, documentation texts, body location, groups,
// cross-reference items, sections and source references.
#ifndef MODEL_DEFINITION_H
#define MODEL_DEFINITION_H

#include <atomic>
#include <memory>
#include <vector>

#include "qcstring.h"
#include "qlist.h"
#include "model/definitionintf.h"
#include "model/docblockplace.h"
#include "model/types.h"

class DefinitionImpl;
class FileDef;
class GroupDef;
class GroupList;
class MemberDef;
class MemberSDict;
class OutputList;
class QLNode;
struct ListItemInfo;
struct SectionInfo;

//! A documentation text and where it was found.
struct DocInfo
{
  QCString doc;
  int line;
  // Definitions sharing this record (a template's member and its
  // instances' copies); a change gives the changed one its own.
  int users = 1;
  const char *file; // shared by every text of the file; null for none
  // One entry per block once several are joined, so that a message about
  // an earlier block names its own file and line.
  std::vector<DocBlockPlace> places;
};

//! The brief description, with its plain-text rendering cached.
struct BriefInfo
{
  QCString doc;
  QCString tooltip;
  int line;
  const char *file;         // shared by every text of the file; null for none
  bool tooltipMade = false; // an empty text is made once too
};

//! Where the body of a definition lies in the sources.
struct BodyInfo
{
  BodyInfo() : startLine(-1), endLine(-1), fileDef(0) {}
  int startLine;
  int endLine;
  FileDef *fileDef; // not owned
};

class Definition : public DefinitionIntf
{
public:
  //! `b` (brief) and `d` (details) may be null. A symbol registers itself
  //! in the symbol map under the local part of `name`.
  Definition(const char *df, int dl, int dc, const char *name, const char *b = 0, const char *d = 0,
             bool isSymbol = TRUE);
  //! Used when members are copied: the copy gets its own records and
  //! containers holding the same items, and registers itself again.
  Definition(const Definition &d);
  ~Definition() override;

  // Virtual operations, in slot order (definitionType() comes from
  // DefinitionIntf).
  virtual QCString displayName(bool includeScope = TRUE) const = 0;
  virtual QCString qualifiedName() const;
  virtual QCString getOutputFileBase() const = 0;
  virtual QCString anchor() const = 0;
  //! Kinds with source listings override it.
  virtual QCString getSourceFileBase() const;
  virtual bool hasDocumentation() const;
  virtual bool hasUserDocumentation() const;
  virtual bool isLinkableInProject() const = 0;
  virtual bool isLinkable() const = 0;
  virtual bool isVisibleInProject() const;
  virtual bool isVisible() const;
  virtual QCString getReference() const;
  virtual bool isReference() const;
  virtual Definition *findInnerCompound(const char *name);
  virtual Definition *getOuterScope() const;
  virtual void setDocumentation(const char *d, const char *docFile, int docLine, bool stripWhiteSpace = TRUE);
  //! What setDocumentation(src's text, file and line) gives, sharing
  //! src's record where the text stays as it is.
  void shareDocumentation(const Definition *src);
  //! setDocumentation(src's text, file and line), keeping where each
  //! block of src's text was written.
  void setDocumentationOf(const Definition *src, bool stripWhiteSpace = TRUE);
  virtual void setBriefDescription(const char *b, const char *briefFile, int briefLine);
  //! Makes `b` the brief; a brief already there leads the details, as
  //! when it is given after `b`.
  void replaceBriefDescription(const char *b, const char *briefFile, int briefLine);
  //! Forgets the brief and the details, for texts given anew.
  void clearDocumentation();
  virtual void setInbodyDocumentation(const char *d, const char *inbodyFile, int inbodyLine);
  virtual void addInnerCompound(Definition *d);
  virtual void setOuterScope(Definition *d);
  //! Once hidden, always hidden.
  virtual void setHidden(bool b);
  virtual void writeQuickMemberLinks(OutputList &, MemberDef *) const {}
  virtual void writeSummaryLinks(OutputList &) {}

  // Names
  const QCString &name() const { return m_name; }
  // Whether the name holds an anonymous scope: asked for every element of
  // every navigation path, so worked out once per name.
  bool nameHasAnonymousScope() const;
  //! Replaces the name; the local name and the symbol-map key stay.
  void setName(const char *name);
  QCString localName() const;
  void setLocalName(const QCString name);
  QCString symbolName() const { return m_symbolName; }
  QCString getDefFileName() const;
  QCString getDefFileExtension() const;
  int getDefLine() const { return m_defLine; }
  int getDefColumn() const { return m_defColumn; }
  //! Moves the definition to where it is defined, once a mere declaration
  //! of it was read first.
  void setDefLocation(const char *df, int dl, int dc);

  // Documentation
  QCString documentation() const;
  int docLine() const;
  QCString docFile() const;
  //! The blocks of a joined detailed text, in text order; empty for one block.
  const std::vector<DocBlockPlace> &docBlockPlaces() const;
  QCString briefDescription(bool abbr = FALSE) const;
  int briefLine() const;
  QCString briefFile() const;
  //! The brief as plain text, computed on first use and kept (also when
  //! empty). The output phase computes it for every definition of the
  //! model before the first page, so that no page computes one for the
  //! pages after it. The text stays where it is kept: callers copy it.
  const QCString &briefDescriptionAsTooltip() const;
  QCString inbodyDocumentation() const;
  int inbodyLine() const;
  QCString inbodyFile() const;
  //! Where a warning about the documentation points: the details, else
  //! the brief, else the in-body text, else the definition itself; never
  //! the "<name>" that docFile() gives a definition without details.
  void documentationPlace(QCString &file, int &line) const;

  // External reference
  void setReference(const char *r);
  QCString convertNameToFile(const char *name, bool allowDots = FALSE) const;

  // Flags
  bool isHidden() const;
  bool isArtificial() const;
  void setArtificial(bool b);

  // Groups
  GroupList *partOfGroups() const;
  void makePartOfGroup(GroupDef *gd);

  // Cross-reference items
  void setRefItems(const QList<ListItemInfo> *sli);
  void mergeRefItems(Definition *d);
  QList<ListItemInfo> *xrefListItems() const;
  //! The item id of the first entry of list `listName`, or -1.
  int getXRefListId(const char *listName) const;

  // Body
  void setBodySegment(int bls, int ble);
  void setBodyDef(FileDef *fd);
  int getStartBodyLine() const;
  int getEndBodyLine() const;
  FileDef *getBodyDef() const;

  // Language and identifier
  SrcLangExt getLanguage() const;
  void setLanguage(SrcLangExt lang);
  QCString id() const;
  void setId(const char *name);

  // Sections, anchors and table of contents
  void addSectionsToDefinition(QList<SectionInfo> *anchorList);
  bool hasSections() const;
  void addSectionsToIndex();
  void writeDocAnchorsToTagFile();
  void writeToc(OutputList &ol);

  // Source references and inline code
  void addSourceReferencedBy(MemberDef *md);
  void addSourceReferences(MemberDef *md);
  //! The members referring to this one, and those it refers to, by name,
  //! line and scope (null for none).
  MemberSDict *getReferencedByMembers() const;
  MemberSDict *getReferencesMembers() const;
  void writeSourceDef(OutputList &ol, const char *scopeName);
  void writeInlineCode(OutputList &ol, const char *scopeName);
  void writeSourceReffedBy(OutputList &ol, const char *scopeName);
  void writeSourceRefs(OutputList &ol, const char *scopeName);

  // Navigation path
  //! The chain of enclosing scopes as HTML list items.
  QCString navigationPathAsString() const;
  void writeNavigationPath(OutputList &ol) const;
  //! The chain as plain text, "/" before each linkable part.
  QCString pathFragment() const;

  // The symbol map
  static void addToMap(const char *name, Definition *d);
  static void removeFromMap(Definition *d);
  //! Registers this definition under `key` instead of the key its name gave.
  void rekeySymbol(const QCString &key);
  //! Takes this definition out of the symbol map for good: no lookup by
  //! name finds it any more.
  void leaveSymbolMap();

  // The local name, which is often the name itself (see DefinitionImpl).
  const QCString &localNameText() const;

private:
  friend class DefinitionList;

  Definition &operator=(const Definition &);

  // This definition's own element of a navigation path.
  void appendNavigationElement(QCString &result) const;
  // The qualified name put together from the outer scope's.
  QCString scopedQualifiedName() const;
  // The setters as the constructor may call them (not virtually).
  void setDocumentationAt(const char *d, const char *docFile, int docLine, bool stripWhiteSpace, bool atTop,
                          const std::vector<DocBlockPlace> *blocks = 0);
  void setBriefDescriptionAt(const char *b, const char *briefFile, int briefLine);
  void writeSourceRefList(OutputList &ol, const char *scopeName, const QCString &text, MemberSDict *members);

  DefinitionImpl *m_impl; // owned
  QCString m_name;
  mutable std::atomic<signed char> m_anonymousScope{-1}; // -1: not worked out yet
  bool m_isSymbol;
  // Order of registration within the list under its key (see DefinitionList).
  uint m_symbolSeq = 0;
  QCString m_symbolName;
  int m_defLine;
  int m_defColumn;
  // The node that holds this definition in the list under its key, so
  // that unregistering does not search the list. Kept by DefinitionList.
  QLNode *m_symbolNode;
  // Tells the list under its key that the outer scope was `from`.
  void noteScopeChange(const Definition *from);

protected:
  // Tells the list under its key that the kind changed (a member became
  // a typedef, say).
  void noteKindChange();
};

//! Whether `scope` is `d` or one of the scopes inside it.
bool isWithin(const Definition *scope, const Definition *d);

//! Whether any definition of the run was given the language VHDL: without
//! one, the passes that settle VHDL's members need not look at any.
bool vhdlDefinitionsMade();

//! The definitions that share one symbol-map key, in registration order;
//! it never owns them. Sorting orders them by name, ignoring case.
class DefinitionList : public QList<Definition>, public DefinitionIntf
{
public:
  struct ScopeIndex;
  ~DefinitionList() override;
  DefType definitionType() const override { return TypeSymbolList; }
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;

  //! Appends `d` and remembers where it stands.
  void appendDefinition(Definition *d);
  //! Takes `d` out through its remembered node (after a sort the nodes are
  //! looked up once again); false when it is not in the list.
  bool removeDefinition(Definition *d);
  //! Forgets the positions of the definitions (the list is going away).
  void forgetPositions();
  //! Sorts by name; the scope index then follows the new order.
  void sort();

  //! The definitions of the list whose outer scope is `scope`, in list
  //! order, or null when there are none. The index behind it is built at
  //! the first call and then kept up to date as definitions are appended,
  //! removed or moved to another scope.
  const std::vector<Definition *> *definitionsIn(const Definition *scope);
  //! `d`, a definition of this list, has left scope `from`.
  void scopeChanged(Definition *d, const Definition *from);
  //! The last definition of the list that is a class, a typedef or an
  //! enumeration, or null; kept by the same index.
  Definition *lastTypeLike();
  //! Whether a typedef is among the definitions.
  bool anyTypedef();
  //! A definition of this list changed its kind.
  void kindChanged();
  //! Whether `a` stands before `b` in the list they share.
  static bool inListOrder(const Definition *a, const Definition *b) { return a->m_symbolSeq < b->m_symbolSeq; }

private:
  void reindex();
  std::unique_ptr<ScopeIndex> builtScopeIndex() const;
  // The index this process reads: a page worker builds one of its own
  // where the list has none, as writing it into the list would copy the
  // list's page; a change of the list drops it.
  struct ScopeIndex &scopeIndex();
  void forgetOwnScopeIndex();
  std::unique_ptr<ScopeIndex> m_scopeIndex;
};

class DefinitionListIterator : public QListIterator<Definition>
{
public:
  DefinitionListIterator(const DefinitionList &l) : QListIterator<Definition>(l) {}
  ~DefinitionListIterator() {}
};

//! Registers the sections and anchors of a documentation text with `d` (or
//! the member group `mg`). The documentation parser installs the routine;
//! until it exists nothing is registered.
class MemberGroup;
//! The routine tells whether the text named a label or drew a warning.
typedef bool (*DocFindSectionsHook)(const char *input, Definition *d, MemberGroup *mg, const char *fileName);
void setDocFindSectionsHook(DocFindSectionsHook hook);
//! Calls the installed routine, if any: false where it did nothing.
bool docFindSections(const char *input, Definition *d, MemberGroup *mg, const char *fileName);

//! Appends the body found between the lines to `result`, moving both lines
//! to where it really starts and ends; false when no body was found.
bool readCodeFragment(const char *fileName, int &startLine, int &endLine, QCString &result);

#endif
