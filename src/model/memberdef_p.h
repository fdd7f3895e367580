// The private record of a member and the cache of the options it reads
// once per run. Only the member model and the page layer's member writers
// include this header.
#ifndef MODEL_MEMBERDEF_P_H
#define MODEL_MEMBERDEF_P_H

#include <utility>
#include <vector>

#include "qcstring.h"
#include "qlist.h"
#include "base/runcache.h"
#include "base/sortdict.h"
#include "model/memberdef.h"

//! Bumped by resetMemberDefState, so every cached option is read again.
extern int g_memberStateGeneration;

//! A value (one option or the options of one rule) read on first use.
template <class T>
using OptionCache = GenerationCached<T, &g_memberStateGeneration>;

class MemberDefImpl
{
public:
    MemberDefImpl() = default;
    // Plain copies of every field: deepCopy takes these and then rebuilds
    // the owned containers.
    MemberDefImpl(const MemberDefImpl &) = default;
    MemberDefImpl &operator=(const MemberDefImpl &) = default;
    ~MemberDefImpl();

    void init(Definition *def, const char *t, const char *a, const char *e, Protection p, Specifier v, bool s,
              Relationship r, MemberType mt, const ArgumentList *tal, const ArgumentList *al);
    // Forgets the owned pointers without deleting them (they belong to
    // the record this one was copied from).
    void dropOwned();

    ClassDef *classDef = 0;
    FileDef *fileDef = 0;
    NamespaceDef *nspace = 0;
    MemberDef *enumScope = 0;
    MemberDef *annEnumType = 0;
    MemberList *enumFields = 0; // owned
    MemberDef *redefines = 0;
    MemberList *redefinedBy = 0; // owned
    MemberDef *memDef = 0;
    MemberDef *memDec = 0;
    ClassDef *relatedAlso = 0;
    ExampleSDict *exampleSDict = 0; // owned
    QCString type;
    QCString accessorType;
    ClassDef *accessorClass = 0;
    QCString args;
    QCString def;
    QCString anc;
    int anchorSalt = 0; // > 0 once the plain anchor was taken by another member of the page
    QCString decl;
    QCString bitfields;
    QCString read;
    QCString write;
    QCString exception;
    QCString initializer;
    QCString extraTypeChars;
    QCString enumBaseType;
    uint64 memSpec = 0;
    MemberDef *annMemb = 0;
    ArgumentList *defArgList = 0;      // owned
    ArgumentList *declArgList = 0;     // owned
    ArgumentList *tArgList = 0;        // owned
    ArgumentList *typeConstraints = 0; // owned
    MemberDef *templateMaster = 0;
    QList<ArgumentList> *defTmpArgLists = 0; // owned
    ClassDef *cachedAnonymousType = 0;
    // (container, its declaration list of this member), newest last;
    // most members have one, so no dictionary.
    std::vector<std::pair<const Definition *, MemberList *>> sectionLists;
    MemberDef *groupAlias = 0;
    MemberGroup *memberGroup = 0;
    GroupDef *group = 0;
    QCString groupFileName;
    MemberDef *groupMember = 0;
    ClassDef *cachedTypedefValue = 0;
    QCString cachedTypedefTemplSpec;
    QCString cachedResolvedType;
    MemberDef *docProvider = 0;
    QCString explicitOutputFileBase;
    ClassDef *category = 0;
    MemberDef *categoryRelation = 0;
    // The 4-byte and 1-byte fields last, so the record has no padding holes.
    Specifier virt = Normal;
    Protection prot = Public;
    int initLines = 0;
    MemberType mtype = MemberType_Define;
    int maxInitLines = 0;
    int userInitLines = -1;
    int grpId = -1;
    Grouping::GroupPri_t grouppri = Grouping::GROUPING_LOWEST;
    int groupStartLine = 0;
    Relationship related = Member;
    uint tagDataWritten = 0;
    bool livesInsideEnum = FALSE;
    bool isTypedefValCached = FALSE;
    bool implOnly = FALSE;
    bool hasDocumentedParams = FALSE;
    bool hasDocumentedReturnType = FALSE;
    bool isDMember = FALSE;
    bool stat = FALSE;
    bool proto = FALSE;
    bool docEnumValues = FALSE;
    bool annScope = FALSE;
    bool annUsed = FALSE;
    bool hasCallGraph = FALSE;
    bool hasCallerGraph = FALSE;
    bool explExt = FALSE;
    bool tspec = FALSE;
    bool groupHasDocs = FALSE;
    bool docsForDefinition = TRUE;
};

#endif
