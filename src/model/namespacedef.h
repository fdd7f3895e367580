// A namespace of the symbol model, and what other languages treat as one (a
// Java or C# package, a Fortran or IDL module, an IDL constant group), with
// its classes, nested namespaces, members, member groups and using
// relations; and the containers of namespaces.
#ifndef MODEL_NAMESPACEDEF_H
#define MODEL_NAMESPACEDEF_H

#include <string>
#include <unordered_set>

#include "qcstring.h"
#include "qlist.h"
#include "qstrlist.h"
#include "base/sortdict.h"
#include "model/definition.h"
#include "model/types.h"

class ClassDef;
class ClassSDict;
class MemberDef;
class MemberGroup;
class MemberGroupSDict;
class MemberList;
class MemberSDict;
class NamespaceSDict;
class OutputList;

class NamespaceDef : public Definition
{
public:
  enum NamespaceType { NAMESPACE = 0, MODULE = 1, CONSTANT_GROUP = 2 };

  //! `ref` is the tag file the namespace comes from (null for the
  //! project's own), `refFile` its output file name in that tag file,
  //! `type` the kind word ("module", "constants", else a namespace).
  NamespaceDef(const char *defFileName, int defLine, int defColumn, const char *name, const char *ref = 0,
               const char *refFile = 0, const char *type = 0, bool isPublished = FALSE);

  // ---- overridden operations of Definition, in slot order -------------
  ~NamespaceDef() override;
  DefType definitionType() const override { return TypeNamespace; }
  QCString displayName(bool includeScope = TRUE) const override;
  QCString getOutputFileBase() const override;
  QCString anchor() const override { return QCString(); }
  bool isLinkableInProject() const override;
  bool isLinkable() const override;
  Definition *findInnerCompound(const char *name) override;
  void addInnerCompound(Definition *d) override;

  // ---- kind ---------------------------------------------------------------
  bool isConstantGroup() const { return m_type == CONSTANT_GROUP; }
  bool isModule() const { return m_type == MODULE; }
  bool isPublished() const { return m_isPublished; }
  //! An inline namespace: name lookup in the enclosing namespace finds its
  //! members as if they stood there.
  bool isInline() const { return m_isInline; }
  void setInline(bool b);
  //! Whether any inline namespace exists, so that a lookup that fails
  //! need not search for one.
  static bool anyInline();
  bool subGrouping() const { return m_subGrouping; }

  // ---- contents -----------------------------------------------------------
  void insertUsedFile(const char *fileName);
  //! The names of the files that use the namespace: sorted with
  //! SORT_MEMBER_DOCS, else in the order they were recorded.
  const QStrList &getUsedFiles();
  void insertClass(ClassDef *cd);
  void insertNamespace(NamespaceDef *nd);
  void insertMember(MemberDef *md);

  // ---- using relations ------------------------------------------------------
  void addUsingDirective(NamespaceDef *nd);
  //! The using-directive dictionary, or null.
  NamespaceSDict *getUsedNamespaces() const { return usingDirList; }
  void addUsingDeclaration(Definition *d);
  //! The using-declaration dictionary, or null.
  SDict<Definition> *getUsedClasses() const { return usingDeclList; }
  void combineUsingRelations();

  // ---- look-ups and readers -------------------------------------------------
  MemberDef *getMemberByName(const QCString &name) const;
  MemberList *getMemberList(MemberListType lt) const;
  QList<MemberList> &getMemberLists() { return m_memberLists; }
  const QList<MemberList> &getMemberLists() const { return m_memberLists; }
  MemberGroupSDict *getMemberGroupSDict() const { return memberGroupSDict; }
  ClassSDict *getClassSDict() const { return classSDict; }
  NamespaceSDict *getNamespaceSDict() const { return namespaceSDict; }

  // ---- member lists -----------------------------------------------------------
  MemberList *createMemberList(MemberListType lt);
  void addMemberToList(MemberListType lt, MemberDef *md);
  void sortMemberLists();

  // ---- passes over the content -------------------------------------------------
  void computeAnchors();
  void addMembersToMemberGroup();
  void distributeMemberGroupDocumentation();
  void findSectionsInDocumentation();
  void addListReferences();
  //! Documented members plus classes.
  int countMembers();

  //! The name after its last "::".
  QCString localName() const;

  // ---- the language family it is a scope of -----------------------------------
  //! The language of the source that made it a scope; unknown while only
  //! documentation has named it. Namespaces of one name and of different
  //! language families are different scopes, each with its own page.
  SrcLangExt scopeLanguage() const { return m_scopeLang; }
  void setScopeLanguage(SrcLangExt lang) { m_scopeLang = lang; }
  //! Whether a definition written in `lang` belongs in this namespace.
  bool isScopeFor(SrcLangExt lang) const { return sameLanguageFamily(m_scopeLang, lang); }
  //! Its key in the namespace registry and in its outer scope: the name, or
  //! where a namespace of another family holds the name, the name with a
  //! suffix no source can write.
  QCString registryKey() const { return name() + m_keySuffix; }
  QCString localKey() const { return localName() + m_keySuffix; }
  //! Gives the namespace the suffix of `lang`'s family, in its keys and in
  //! its page name.
  void setFamilyKey(SrcLangExt lang);

  // ---- pages -----------------------------------------------------------------
  //! The documentation page, with the namespace's tag-file compound.
  void writeDocumentation(OutputList &ol);
  //! One page per documentation list (SEPARATE_MEMBER_PAGES).
  void writeMemberPages(OutputList &ol);
  void writeSummaryLinks(OutputList &ol) override;
  void writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const override;
  //! The title of the page, by language.
  QCString title() const;

  // Sections of the page, one per layout entry.
  void writeDetailedDescription(OutputList &ol, const QCString &title);
  //! The member groups that are not shown inside a declaration list.
  void writeMemberGroups(OutputList &ol);
  void writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title);
  void writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title);
  void startMemberDocumentation(OutputList &ol);
  void endMemberDocumentation(OutputList &ol);
  //! The "published" label of a published IDL constant group (HTML).
  void addNamespaceAttributes(OutputList &ol);

  //! Marks the namespace as done while using relations are combined.
  bool visited;

private:
  NamespaceDef(const NamespaceDef &) = delete;
  NamespaceDef &operator=(const NamespaceDef &) = delete;

  QCString fileName;
  mutable QCString m_outputFileBase; // made on first use, see getOutputFileBase
  QStrList files;
  NamespaceSDict *usingDirList;        // owned; the namespaces are not
  SDict<Definition> *usingDeclList;    // owned; the definitions are not
  SDict<Definition> *m_innerCompounds; // owned; the definitions are not
  MemberSDict *m_allMembersDict;       // owned; the members are not
  QList<MemberList> m_memberLists;     // owns its lists
  MemberGroupSDict *memberGroupSDict;  // owned, with its groups
  ClassSDict *classSDict;              // owned; the classes are not
  NamespaceSDict *namespaceSDict;      // owned; the namespaces are not
  bool m_subGrouping;
  NamespaceType m_type;
  bool m_isPublished;
  bool m_isInline = false;
  SrcLangExt m_scopeLang = SrcLangExt_Unknown;
  QCString m_keySuffix;
  // Sorts `files` when names were appended for a sort still to come.
  void settleUsedFiles();

  // The names in `files`, so that a name used again is found at once.
  std::unordered_set<std::string> m_fileSet;
  // `files` is in order (once a pending sort is done), and names were
  // appended to it that wait for that sort.
  bool m_filesInOrder;
  bool m_filesSortPending;
};

//! The namespace `name` in which a definition written in `lang` belongs:
//! one of its language family, or one only documentation has named so
//! far; null when there is none.
NamespaceDef *findNamespaceOfFamily(const QCString &name, SrcLangExt lang);
//! The namespace `name` as a text written in `lang` means it: the one of
//! its family first, else the first of that name.
NamespaceDef *findNamespaceFor(const QCString &name, SrcLangExt lang);
//! The scope `local` directly inside `outer` as seen from `lang`: a
//! namespace of the family of `lang` first, else what the name finds.
Definition *findInnerScopeFor(Definition *outer, const QCString &local, SrcLangExt lang);
//! The language of the text whose names are being resolved (unknown for a
//! text of no language, such as a page): the namespace of a name that
//! several language families have is that of the text's family.
SrcLangExt namespaceLookupLanguage();
//! Sets the lookup language for the life of the object.
class NamespaceLookupLanguage
{
public:
  explicit NamespaceLookupLanguage(SrcLangExt lang);
  ~NamespaceLookupLanguage();
  NamespaceLookupLanguage(const NamespaceLookupLanguage &) = delete;
  NamespaceLookupLanguage &operator=(const NamespaceLookupLanguage &) = delete;

private:
  SrcLangExt m_saved;
};
//! Adds `nd`, a new scope of `lang`, to the namespace registry: under its
//! name, or when a namespace of another family holds the name, under its
//! family's key.
void registerNamespace(NamespaceDef *nd, SrcLangExt lang);

//! Namespaces by name, ordered by name ignoring case; it does not own them
//! unless its owner turns auto-delete on.
class NamespaceSDict : public SDict<NamespaceDef>
{
public:
  NamespaceSDict(int size = 17) : SDict<NamespaceDef>(size) {}
  ~NamespaceSDict() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
  //! The "namespaces" declaration block of the linkable namespaces: IDL
  //! ones only when their being a constant group matches
  //! `isConstantGroup`, others only outside constant-group blocks.
  void writeDeclaration(OutputList &ol, const char *title, bool isConstantGroup = FALSE, bool localName = FALSE);
  //! Whether some namespace is linkable.
  bool declVisible() const;
};

//! A plain list of namespaces, ordered by name ignoring case.
class NamespaceList : public QList<NamespaceDef>
{
public:
  NamespaceList() {}
  ~NamespaceList() override {}
  int compareItems(QCollection::Item item1, QCollection::Item item2) override;
};

class NamespaceListIterator : public QListIterator<NamespaceDef>
{
public:
  NamespaceListIterator(const NamespaceList &l) : QListIterator<NamespaceDef>(l) {}
};

#endif
