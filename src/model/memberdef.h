// One documented member of a scope: a macro, function, variable, typedef,
// enumeration or enumeration value, signal, slot, friend, DCOP method,
// property, event, or an interface or service reference. Most of its state
// lives in a private record; this header keeps to the interface.
#ifndef MODEL_MEMBERDEF_H
#define MODEL_MEMBERDEF_H

#include <unordered_set>
#include "qcstring.h"
#include "qlist.h"
#include "model/definition.h"
#include "model/entry.h"
#include "model/types.h"

class ArgumentList;
class ClassDef;
class ExampleSDict;
class FileDef;
class GroupDef;
class MemberDefImpl;
class MemberGroup;
class MemberList;
class NamespaceDef;
class OutputList;
class QStrList;

enum MemberType {
  MemberType_Define = 0,
  MemberType_Function = 1,
  MemberType_Variable = 2,
  MemberType_Typedef = 3,
  MemberType_Enumeration = 4,
  MemberType_EnumValue = 5,
  MemberType_Signal = 6,
  MemberType_Slot = 7,
  MemberType_Friend = 8,
  MemberType_DCOP = 9,
  MemberType_Property = 10,
  MemberType_Event = 11,
  MemberType_Interface = 12,
  MemberType_Service = 13
};

// How a member relates to the class it is documented with.
enum Relationship { Member = 0, Related = 1, Foreign = 2 };

//! Whether a member's type text declares a friend class, struct or union
//! (the friends HIDE_FRIEND_COMPOUNDS hides).
inline bool isFriendCompound(const char *type)
{
  return qstrcmp(type, "friend class") == 0 || qstrcmp(type, "friend struct") == 0 ||
         qstrcmp(type, "friend union") == 0;
}

class MemberDef : public Definition
{
public:
  MemberDef(const char *defFileName, int defLine, int defColumn, const char *type, const char *name, const char *args,
            const char *excp, Protection prot, Specifier virt, bool stat, Relationship related, MemberType t,
            const ArgumentList *tal, const ArgumentList *al);
  //! Marks the constructor that takes over its argument list.
  struct AdoptArguments
  {
  };
  //! The same, owning `al` from now on instead of a copy of it: for the
  //! list of a record that is freed once the member is made.
  MemberDef(const char *defFileName, int defLine, int defColumn, const char *type, const char *name, const char *args,
            const char *excp, Protection prot, Specifier virt, bool stat, Relationship related, MemberType t,
            const ArgumentList *tal, ArgumentList *al, AdoptArguments);

private:
  //! Which texts given to a constructor are their own normal forms already.
  struct NormalTexts
  {
    bool type;
    bool args;
  };
  //! The member made of the texts as the first constructor makes it,
  //! without a list; the type and argument texts are taken over.
  MemberDef(const char *defFileName, int defLine, int defColumn, QCString &&type, const char *name, QCString &&args,
            const char *excp, Protection prot, Specifier virt, bool stat, Relationship related, MemberType t,
            NormalTexts normal);

public:
  // ---- overridden operations of Definition, in slot order -------------
  ~MemberDef() override;
  DefType definitionType() const override { return TypeMember; }
  QCString displayName(bool includeScope = TRUE) const override;
  QCString qualifiedName() const override;
  QCString getOutputFileBase() const override;
  QCString anchor() const override;
  bool hasDocumentation() const override;
  bool isLinkableInProject() const override;
  bool isLinkable() const override;
  QCString getReference() const override;
  void setDocumentation(const char *d, const char *docFile, int docLine, bool stripWhiteSpace = TRUE) override;
  void shareDocumentation(const MemberDef *md);
  void setDocumentationOf(const Definition *src, bool stripWhiteSpace = TRUE);
  void setBriefDescription(const char *b, const char *briefFile, int briefLine) override;
  void setInbodyDocumentation(const char *d, const char *inbodyFile, int inbodyLine) override;
  void setHidden(bool b) override;

  // ---- copies and instances --------------------------------------------
  // An independent copy; it shares the enumeration values and the
  // reimplementing members, which it does not own.
  MemberDef *deepCopy() const;
  void moveTo(Definition *scope);
  // A new member for one instance of a template; the caller owns it.
  MemberDef *createTemplateInstanceMember(ArgumentList *formalArgs, ArgumentList *actualArgs) const;

  // ---- relations --------------------------------------------------------
  void setReimplements(MemberDef *md);
  MemberDef *reimplements() const;
  void insertReimplementedBy(MemberDef *md);
  MemberList *reimplementedBy() const;
  bool isReimplementedBy(ClassDef *cd) const;
  void insertEnumField(MemberDef *md);
  MemberList *enumFieldList() const;
  bool addExample(const char *anchor, const char *name, const char *file);
  bool hasExamples() const;
  ExampleSDict *getExamples() const;
  void setSectionList(Definition *d, MemberList *sl);
  MemberList *getSectionList(Definition *d) const;
  void setMemberDefinition(MemberDef *md);
  MemberDef *memberDefinition() const;
  void setMemberDeclaration(MemberDef *md);
  MemberDef *memberDeclaration() const;
  void setTemplateMaster(MemberDef *md);
  MemberDef *templateMaster() const;
  void setDefinitionTemplateParameterLists(QList<ArgumentList> *lists);
  QList<ArgumentList> *definitionTemplateParameterLists() const;
  // Both take ownership of `al`.
  void setArgumentList(ArgumentList *al);
  void setDeclArgumentList(ArgumentList *al);
  void setTypeConstraints(ArgumentList *al);
  ArgumentList *typeConstraints() const;
  void setCategory(ClassDef *cd);
  ClassDef *category() const;
  void setCategoryRelation(MemberDef *md);
  MemberDef *categoryRelation() const;
  void setInheritsDocsFrom(MemberDef *md);
  MemberDef *inheritsDocsFrom() const;
  void setGroupAlias(MemberDef *md);
  MemberDef *getGroupAlias() const;
  void setRelatedAlso(ClassDef *cd);
  ClassDef *relatedAlso() const;
  void setAnonymousEnumType(MemberDef *md);
  MemberDef *getAnonymousEnumType() const;
  void setFromAnonymousMember(MemberDef *md);
  MemberDef *fromAnonymousMember() const;

  // ---- scope setters: they keep the linkability caches honest ---------
  void setMemberClass(ClassDef *cd);
  void setNamespace(NamespaceDef *nd);
  void setFileDef(FileDef *fd);
  void setEnumClassScope(ClassDef *cd);
  void setEnumScope(MemberDef *md, bool livesInside = FALSE);
  void setGroupDef(GroupDef *gd, Grouping::GroupPri_t pri, const QCString &fileName, int startLine, bool hasDocs,
                   MemberDef *member = 0);
  void setMemberType(MemberType t);
  void setProtection(Protection p);
  void makeRelated();
  void makeForeign();
  void setTagInfo(TagInfo *ti);

  // ---- scope ------------------------------------------------------------
  ClassDef *getClassDef() const;
  FileDef *getFileDef() const;
  NamespaceDef *getNamespaceDef() const;
  GroupDef *getGroupDef() const;
  MemberDef *getEnumScope() const;
  bool livesInsideEnum() const;
  MemberGroup *getMemberGroup() const;
  int getMemberGroupId() const;
  void setMemberGroup(MemberGroup *grp);
  void setMemberGroupId(int id);

  // ---- grouping ---------------------------------------------------------
  Grouping::GroupPri_t getGroupPri() const;
  const char *getGroupFileName() const;
  int getGroupStartLine() const;
  bool getGroupHasDocs() const;
  MemberDef *getGroupMember() const;

  // ---- texts (null for an empty text) -----------------------------------
  const char *typeString() const;
  const char *argsString() const;
  const char *excpString() const;
  const char *bitfieldString() const;
  const QCString &initializer() const;
  int initializerLines() const;
  const char *definition() const;
  QCString declaration() const;
  const char *extraTypeChars() const;
  const char *getReadAccessor() const;
  const char *getWriteAccessor() const;
  QCString enumBaseType() const;
  const char *accessorType() const;
  ClassDef *accessorClass() const;
  const char *explicitOutputFileBase() const;
  //! C#: the interface an explicit implementation names before its own
  //! name, with its dot ("I." of "void I.F()"); empty for other members.
  const QCString &explicitInterface() const;
  void setType(const char *t);
  void setArgsString(const char *as);
  //! Renames the member; its declaration text keeps the old name.
  void setName(const char *name);
  void setDefinition(const char *d);
  void setDefinition(QCString &&d); // a text made for it is taken, not copied
  void setBitfields(const char *s);
  void setReadAccessor(const char *r);
  void setWriteAccessor(const char *w);
  void setEnumBaseType(const QCString &type);
  void setExplicitInterface(const QCString &iface);
  void setAccessorType(ClassDef *cd, const char *t);

  // ---- kind -------------------------------------------------------------
  MemberType memberType() const;
  Protection protection() const;
  uint64 getMemberSpecifiers() const;
  void setMemberSpecifiers(uint64 s);
  void mergeMemberSpecifiers(uint64 s);
  Relationship relationship() const;

  // ---- argument lists ---------------------------------------------------
  ArgumentList *argumentList() const;
  ArgumentList *declArgumentList() const;
  ArgumentList *templateArguments() const;

  // ---- flags ------------------------------------------------------------
  bool isStatic() const;
  bool isPrototype() const;
  bool isExternal() const;
  bool isTemplateSpecialization() const;
  bool isImplementation() const;
  bool hasDocumentedParams() const;
  bool hasDocumentedReturnType() const;
  bool hasDocumentedEnumValues() const;
  bool isDocsForDefinition() const;
  bool fromAnonymousScope() const;
  bool anonymousDeclShown() const;
  bool hasCallGraph() const;
  bool hasCallerGraph() const;
  bool isDMember() const;
  void setPrototype(bool p);
  void setExplicitExternal(bool b);
  void setTemplateSpecialization(bool b);
  void makeImplementationDetail();
  void setHasDocumentedParams(bool b);
  void setHasDocumentedReturnType(bool b);
  void setDocumentedEnumValues(bool value);
  void setDocsForDefinition(bool b);
  void setFromAnonymousScope(bool b);
  void setAnonymousUsed();
  //! The tag-file element has been written for pages of the compound
  //! types in `typeMask` (one bit per type).
  void setTagDataWritten(uint typeMask);
  bool isTagDataWritten(uint typeMask) const;
  //! Told where the tag-file text and search words of one member's
  //! element for `typeMask` begin and end, and of every mark set in
  //! between: pages written in worker processes log them as one block,
  //! and the parent keeps the first block of each member and type.
  enum TagDataEvent { TagDataBegins, TagDataMarked, TagDataEnds };
  typedef void (*TagDataHook)(MemberDef *md, uint typeMask, TagDataEvent event);
  static void setTagDataHook(TagDataHook hook);
  // A requested graph needs the references that source parsing records.
  void enableCallGraph(bool e);
  void enableCallerGraph(bool e);

  // ---- typedef cache ----------------------------------------------------
  // The value as seen from a file without using directives.
  bool isTypedefValCached() const;
  ClassDef *getCachedTypedefVal() const;
  QCString getCachedTypedefTemplSpec() const;
  QCString getCachedResolvedTypedef() const;
  void cacheTypedefVal(ClassDef *val, const QCString &templSpec, const QCString &resolvedType);
  void invalidateTypedefValCache();

  // ---- kind predicates --------------------------------------------------
  bool isDefine() const;
  bool isFunction() const;
  bool isVariable() const;
  bool isTypedef() const;
  bool isEnumerate() const;
  bool isEnumValue() const;
  bool isSignal() const;
  bool isSlot() const;
  bool isFriend() const;
  bool isDCOP() const;
  bool isProperty() const;
  bool isEvent() const;
  bool isRelated() const;
  bool isForeign() const;
  bool isFunctionPtr() const;
  bool isObjCMethod() const;
  bool isObjCProperty() const;
  bool showInCallGraph() const;

  // ---- specifier flags --------------------------------------------------
  bool isInline() const;
  bool isExplicit() const;
  bool isMutable() const;
  bool isSettable() const;
  bool isGettable() const;
  bool isReadable() const;
  bool isWritable() const;
  bool isFinal() const;
  bool isAbstract() const;
  bool isAddable() const;
  bool isRemovable() const;
  bool isRaisable() const;
  bool isOverride() const;
  bool isNew() const;
  bool isSealed() const;
  bool isInitonly() const;
  bool isOptional() const;
  bool isRequired() const;
  bool isNonAtomic() const;
  bool isCopy() const;
  bool isRetain() const;
  bool isAssign() const;
  bool isStrong() const;
  bool isWeak() const;
  bool isUnretained() const;
  bool isAlias() const;
  bool isDefault() const;
  bool isDelete() const;
  bool isNoExcept() const;
  bool isAttribute() const;
  bool isUNOProperty() const;
  bool isReadonly() const;
  bool isBound() const;
  bool isConstrained() const;
  bool isTransient() const;
  bool isMaybeVoid() const;
  bool isMaybeDefault() const;
  bool isMaybeAmbiguous() const;
  bool isPublished() const;

  // ---- identity, linkability and visibility -----------------------------
  QCString objCMethodName(bool localLink, bool showStatic) const;
  QCString getScopeString() const;
  QCString memberTypeName() const;
  // The anonymous class or struct named in the type ("@" and digits), or
  // null; a found class is kept.
  ClassDef *getClassDefOfAnonymousType() const;
  bool isConstructor() const;
  bool isDestructor() const;
  Specifier virtualness(int count = 0) const;
  void setAnchor();
  //! Moves the anchor on to the next one of its own, for a member whose
  //! anchor another member of the same page already has; to the one of
  //! salt `atLeast` where that is further, when the ones before it are
  //! known to be taken.
  void disambiguateAnchor(int atLeast = 0);
  //! How often the anchor was moved on.
  int anchorSalt() const;
  bool isFriendClass() const;
  bool isDocumentedFriendClass() const;
  bool visibleMemberGroup(bool hideNoHeader) const;
  bool isBriefSectionVisible() const;
  bool isDetailedSectionLinkable() const;
  bool isDetailedSectionVisible(bool inGroup, bool inFile) const;
  void setInitializer(const char *initializer);
  void setMaxInitLines(int lines);
  bool hasOneLineInitializer() const;
  bool hasMultiLineInitializer() const;

  // ---- documentation passes ---------------------------------------------
  void copyArgumentNames(MemberDef *bmd);
  void addListReference(Definition *d);
  void findSectionsInDocumentation();
  void warnIfUndocumented() const;

  // ---- output (written by pages/memberwriter.cpp) ------------------------
  //! The member's row in a declaration list of the page of `cd`, `nd`,
  //! `fd` or `gd` (the first given is the page's container).
  void writeDeclaration(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd, bool inGroup,
                        DefinitionIntf::DefType compoundType, ClassDef *inheritedFrom = 0, const char *inheritId = 0);
  //! The member's name, as a link when it can be one.
  void writeLink(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd, bool onlyText = FALSE);
  //! An enumeration as its name followed by its values in braces.
  void writeEnumDeclaration(OutputList &typeDecl, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                            DefinitionIntf::DefType compoundType);
  //! The member's documentation block on the page of `container`.
  void writeDocumentation(MemberList *ml, OutputList &ol, const char *scName, Definition *container, bool inGroup,
                          bool showEnumValues = FALSE, bool showInline = FALSE);
  //! The member as one row of the inline field table of a simple struct.
  void writeMemberDocSimple(OutputList &ol, Definition *container);
  //! Appends the label words of the member's block header to `sl`.
  void _getLabels(QStrList &sl, Definition *container) const;
  //! The member's tag-file element for a container of kind
  //! `compoundType`; written once per kind.
  void _writeTagData(DefinitionIntf::DefType compoundType);
  void _addToSearchIndex();

  // Nesting depth of anonymous compounds while declarations are written.
  static int s_indentLevel;

private:
  void tellTagData(uint typeMask, TagDataEvent event);
  // Copies the Definition part only; deepCopy fills the rest.
  MemberDef(const MemberDef &md);
  MemberDef &operator=(const MemberDef &) = delete;

  void _writeEnumValues(OutputList &ol, Definition *container, const QCString &cfname, const QCString &ciname,
                        const QCString &cname);
  void _writeReimplements(OutputList &ol);
  void _writeReimplementedBy(OutputList &ol);
  void _writeCategoryRelation(OutputList &ol);
  void _writeExamples(OutputList &ol);
  void _writeTypeConstraints(OutputList &ol);
  void _writeCallGraph(OutputList &ol);
  void _writeCallerGraph(OutputList &ol);
  void _writeTagElement(const QCString &anchorFile, bool asEnumValue);
  void _writeDocHeader(MemberList *ml, OutputList &ol, Definition *container, const QCString &ldef,
                       const QCString &cfname, const QCString &cname, const QCString &ciname, const QCString &title,
                       const QCString &memAnchor, const QCString &sep, const QCString &scopeName, bool showInline,
                       const QStrList &sl);
  void _writeDocBody(OutputList &ol, Definition *container, const QCString &scopeName, const QCString &cfname,
                     const QCString &ciname, const QCString &cname);

  MemberDefImpl *m_impl;
  // 0 unknown, 1 no, 2 yes.
  mutable uchar m_isLinkableCached;
  mutable uchar m_isConstructorCached;
  mutable uchar m_isDestructorCached;

public:
  // Set by the building passes on the members they have handled (last,
  // beside the small fields, so the object has no padding hole).
  bool visited;
};

// Joins a function's declaration and definition twins: each gets the
// documentation, body, specifiers and grouping only the other had.
void combineDeclarationAndDefinition(MemberDef *mdec, MemberDef *mdef);
// Fills missing parameter documentation on either side, up to the shorter list.
void transferArgumentDocumentation(ArgumentList *decAl, ArgumentList *defAl);

//! While one lives, a pass meets a member that a class does not list alone
//! (one outside a class, or grouped: its file, its namespace and its groups
//! each list it) as often as it is listed, and keeps here the members whose
//! first meeting settled what the later ones would do again. Each pass is
//! its own `Pass` type, with a set of its own.
template <class Pass> class ListedAgainMemo
{
public:
  ListedAgainMemo() { s_rounds++; }
  ~ListedAgainMemo()
  {
    if (--s_rounds == 0) s_kept.clear();
  }
  ListedAgainMemo(const ListedAgainMemo &) = delete;
  ListedAgainMemo &operator=(const ListedAgainMemo &) = delete;
  //! Whether a memo lives and `md` is listed by more than one scope.
  static bool listedAgain(const MemberDef *md)
  {
    return s_rounds > 0 && (md->getClassDef() == 0 || md->getGroupDef() != 0);
  }
  static std::unordered_set<const MemberDef *> &kept() { return s_kept; }

private:
  static inline int s_rounds = 0;
  static inline std::unordered_set<const MemberDef *> s_kept;
};

//! While one lives, a member whose text was searched for sections and named
//! none (nor drew a warning) is not searched again.
using SectionSearchMemo = ListedAgainMemo<struct SectionSearchPass>;

#endif
