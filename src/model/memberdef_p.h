// The private record of a member. Only the member model and the page
// layer's member writers include this header.
#ifndef MODEL_MEMBERDEF_P_H
#define MODEL_MEMBERDEF_P_H

#include <utility>
#include <vector>

#include "qcstring.h"
#include "qlist.h"
#include "base/sortdict.h"
#include "model/memberdef.h"

//! The fields few members set, apart from the record so that the record of
//! a plain member stays small: a member has one once any of them is set.
//! The plain part is copied as it is; see MemberDefRare for the owned one.
struct MemberDefRarePlain
{
  QCString accessorType;
  QCString bitfields;
  QCString read;
  QCString write;
  QCString exception;
  QCString extraTypeChars;
  QCString enumBaseType;
  QCString cachedTypedefTemplSpec;
  QCString cachedResolvedType;
  QCString explicitOutputFileBase;
  QCString groupFileName;
  QCString decl;       // the declaration text once it is spelt out
  QCString anchorText; // an anchor given as text (from a tag file)
  QCString explicitInterface; // C#: "I." of "void I.F()"
  MemberDef *enumScope = 0;
  ClassDef *accessorClass = 0;
  ClassDef *relatedAlso = 0;
  MemberDef *groupAlias = 0;
  MemberDef *docProvider = 0;
  MemberDef *annEnumType = 0;
  MemberDef *annMemb = 0;
  ClassDef *cachedAnonymousType = 0;
  MemberDef *groupMember = 0;
  ClassDef *category = 0;
  MemberDef *categoryRelation = 0;
  MemberDef *memDef = 0;
  MemberDef *memDec = 0;
  ClassDef *cachedTypedefValue = 0;
  MemberDef *redefines = 0;
  MemberGroup *memberGroup = 0;
  GroupDef *group = 0;
  int anchorSalt = 0; // > 0 once the plain anchor was taken by another member of the page
  int initLines = 0;
  int userInitLines = -1;
  int grpId = -1;
  Grouping::GroupPri_t grouppri = Grouping::GROUPING_LOWEST;
  int groupStartLine = 0;
};

//! The rare fields with the containers the record owns: a copy starts
//! without those (the member's deep copy rebuilds them from the original).
struct MemberDefRare : MemberDefRarePlain
{
  MemberDefRare() = default;
  MemberDefRare(const MemberDefRare &o) : MemberDefRarePlain(o) {}
  MemberDefRare &operator=(const MemberDefRare &) = delete;
  ~MemberDefRare();

  MemberList *redefinedBy = 0;             // owned
  ExampleSDict *exampleSDict = 0;          // owned
  ArgumentList *typeConstraints = 0;       // owned
  MemberList *enumFields = 0;              // owned
  QList<ArgumentList> *defTmpArgLists = 0; // owned
};

class MemberDefImpl
{
public:
  MemberDefImpl()
      : virt(Normal), prot(Public), mtype(MemberType_Define), related(Member), livesInsideEnum(FALSE),
        isTypedefValCached(FALSE), implOnly(FALSE), hasDocumentedParams(FALSE), hasDocumentedReturnType(FALSE),
        isDMember(FALSE), stat(FALSE), proto(FALSE), docEnumValues(FALSE), annScope(FALSE), annUsed(FALSE),
        hasCallGraph(FALSE), hasCallerGraph(FALSE), explExt(FALSE), tspec(FALSE), groupHasDocs(FALSE),
        docsForDefinition(TRUE), declDerived(FALSE), declArgsPending(FALSE), hasAnchorDigest(FALSE), tagDataWritten(0),
        typeKnownNormal(FALSE), argsKnownNormal(FALSE)
  {
  }
  // Plain copies of every field: deepCopy takes these and then rebuilds
  // the owned containers.
  MemberDefImpl(const MemberDefImpl &) = default;
  MemberDefImpl &operator=(const MemberDefImpl &) = default;
  ~MemberDefImpl();

  // `defFile` is the definition file the member was made with; `al` is
  // the member's own argument list from now on.
  // `typeNormal` and `argsNormal` tell that `t` and `a` are their own
  // normal forms already.
  void init(const char *defFile, const char *t, const char *a, const char *e, Protection p, Specifier v, bool s,
            Relationship r, MemberType mt, const ArgumentList *tal, ArgumentList *al, bool typeNormal = false,
            bool argsNormal = false, QCString *ownType = 0, QCString *ownArgs = 0);
  // Forgets the owned pointers without deleting them (they belong to
  // the record this one was copied from).
  void dropOwned();

  //! The declaration text as the constructor made it from type, name and
  //! arguments; `name` is the member's name.
  QCString declaration(const QCString &name) const;
  //! Spells out the declaration text before type, name or arguments
  //! change (most members never change them and keep none).
  void keepDeclaration(const QCString &name);
  //! Reads the declared arguments from the argument text the member was
  //! made with, on first use: most members' lists are never asked for.
  void readDeclArguments();
  //! The member's own anchor text (null while it has none).
  QCString anchorText() const;
  //! Whether the type and the argument text are their own normal forms:
  //! once found, known until the text is set again.
  bool typeIsNormal();
  bool argsAreNormal();

  //! The rare fields; all unset while none was given.
  const MemberDefRare &rare() const { return m_rare ? *m_rare : s_noRare; }
  //! Sets one rare field; an unset value on a member without them
  //! creates nothing.
  template <class T, class V, class R>
  void setRare(T R::*field, const V &value)
  {
    T v(value);
    if (m_rare == 0 && isUnset(v, s_noRare.*field)) return;
    ensureRare().*field = v;
  }
  //! The rare fields, made on first use.
  MemberDefRare &ensureRare()
  {
    if (m_rare == 0) m_rare = new MemberDefRare;
    return *m_rare;
  }
  //! A copy of the rare fields of `other` (after a plain copy of the
  //! record, which shares them), without the owned containers.
  void copyRare(const MemberDefImpl &other) { m_rare = other.m_rare ? new MemberDefRare(*other.m_rare) : 0; }

  ClassDef *classDef = 0;
  FileDef *fileDef = 0;
  NamespaceDef *nspace = 0;
  QCString type;
  QCString args;
  QCString def;
  // The anchor most members have, "a" and the hex digits of this digest,
  // kept as the 16 bytes (see hasAnchorDigest).
  unsigned char anchorDigest[16] = {};
  QCString initializer;
  uint64 memSpec = 0;
  ArgumentList *defArgList = 0;  // owned
  ArgumentList *declArgList = 0; // owned
  ArgumentList *tArgList = 0;    // owned
  MemberDef *templateMaster = 0;
  // (container, its declaration list of this member): most members have
  // one, kept here; the later ones follow in moreSectionLists, newest last.
  std::pair<const Definition *, MemberList *> firstSectionList{0, 0};
  std::vector<std::pair<const Definition *, MemberList *>> *moreSectionLists = 0; // owned
  // The kinds and flags packed in bit fields
  // (their starting values are set by the constructor).
  Specifier virt : 8;
  Protection prot : 8;
  MemberType mtype : 8;
  Relationship related : 8;
  bool livesInsideEnum : 1;
  bool isTypedefValCached : 1;
  bool implOnly : 1;
  bool hasDocumentedParams : 1;
  bool hasDocumentedReturnType : 1;
  bool isDMember : 1;
  bool stat : 1;
  bool proto : 1;
  bool docEnumValues : 1;
  bool annScope : 1;
  bool annUsed : 1;
  bool hasCallGraph : 1;
  bool hasCallerGraph : 1;
  bool explExt : 1;
  bool tspec : 1;
  bool groupHasDocs : 1;
  bool docsForDefinition : 1;
  // The declaration text is type, name and arguments as given to the
  // constructor (else it is kept among the rare fields).
  bool declDerived : 1;
  // declArgList and the extra type characters are still to be read from args.
  bool declArgsPending : 1;
  // The anchor is anchorDigest's, else the rare anchorText.
  bool hasAnchorDigest : 1;
  // One bit per kind of container (1 << DefType) whose tag entry was written.
  uint tagDataWritten : 9;
  // Type and args are known to be their own normal forms.
  bool typeKnownNormal : 1;
  bool argsKnownNormal : 1;

private:
  // A null text is unset; an empty one is kept.
  static bool isUnset(const QCString &s, const QCString &) { return s.isNull(); }
  template <class T>
  static bool isUnset(const T &v, const T &unset)
  {
    return v == unset;
  }
  static const MemberDefRare s_noRare;
  MemberDefRare *m_rare = 0; // owned
};

#endif
