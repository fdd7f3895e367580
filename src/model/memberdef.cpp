// The member model: the private record, construction and copies, the
// relations a member keeps, its identity (name, anchor, output file), the
// linkability and visibility rules, and the documentation passes that
// reconcile declaration and definition twins.
#include "index/searchindexintf.h"
#include "model/memberdef.h"

#include <stdio.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "base/runcache.h"
#include "config/config.h"
#include "config/message.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/example.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/namespacedef.h"
#include "base/substitute.h"
#include "model/parserintf.h"
#include "output/outputlist.h"
#include "base/escape.h"
#include "index/indexintf.h"
#include "model/symutil.h"
#include "qregexp.h"
#include "translator/language.h"
#include "model/linkify.h"
#include "util/md5.h"
#include "model/resolve.h"
#include "model/symutil.h"
#include "util/util.h"

//----------------------------------------------------------------------------
// Options read once and kept for the run

namespace
{
int g_memberStateGeneration = 0;

// A value (one option or the options of one rule) read on first use.
template <class T>
using OptionCache = GenerationCached<T, &g_memberStateGeneration>;

bool isFriendCompoundType(const QCString &type)
{
    return type == "friend class" || type == "friend struct" || type == "friend union";
}

// The cached yes/no answers: 0 unknown, 1 no, 2 yes.
inline uchar cachedAnswer(bool b)
{
    return b ? 2 : 1;
}
} // namespace

void resetMemberDefState()
{
    g_memberStateGeneration++;
}

//----------------------------------------------------------------------------
// The private record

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
    bool livesInsideEnum = FALSE;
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
    Specifier virt = Normal;
    Protection prot = Public;
    QCString decl;
    QCString bitfields;
    QCString read;
    QCString write;
    QCString exception;
    QCString initializer;
    QCString extraTypeChars;
    QCString enumBaseType;
    int initLines = 0;
    uint64 memSpec = 0;
    MemberType mtype = MemberType_Define;
    int maxInitLines = 0;
    int userInitLines = -1;
    MemberDef *annMemb = 0;
    ArgumentList *defArgList = 0;      // owned
    ArgumentList *declArgList = 0;     // owned
    ArgumentList *tArgList = 0;        // owned
    ArgumentList *typeConstraints = 0; // owned
    MemberDef *templateMaster = 0;
    QList<ArgumentList> *defTmpArgLists = 0; // owned
    ClassDef *cachedAnonymousType = 0;
    SDict<MemberList> *classSectionSDict = 0; // owned; the lists are not
    MemberDef *groupAlias = 0;
    int grpId = -1;
    MemberGroup *memberGroup = 0;
    GroupDef *group = 0;
    Grouping::GroupPri_t grouppri = Grouping::GROUPING_LOWEST;
    QCString groupFileName;
    int groupStartLine = 0;
    MemberDef *groupMember = 0;
    bool isTypedefValCached = FALSE;
    ClassDef *cachedTypedefValue = 0;
    QCString cachedTypedefTemplSpec;
    QCString cachedResolvedType;
    MemberDef *docProvider = 0;
    QCString explicitOutputFileBase;
    bool implOnly = FALSE;
    bool hasDocumentedParams = FALSE;
    bool hasDocumentedReturnType = FALSE;
    bool isDMember = FALSE;
    Relationship related = Member;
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
    ClassDef *category = 0;
    MemberDef *categoryRelation = 0;
    uint tagDataWritten = 0;
};

MemberDefImpl::~MemberDefImpl()
{
    delete redefinedBy;
    delete exampleSDict;
    delete enumFields;
    delete defArgList;
    delete tArgList;
    delete typeConstraints;
    delete defTmpArgLists;
    delete classSectionSDict;
    delete declArgList;
}

void MemberDefImpl::dropOwned()
{
    redefinedBy = 0;
    exampleSDict = 0;
    enumFields = 0;
    defArgList = 0;
    tArgList = 0;
    typeConstraints = 0;
    defTmpArgLists = 0;
    classSectionSDict = 0;
    declArgList = 0;
}

void MemberDefImpl::init(Definition *d, const char *t, const char *a, const char *e, Protection p, Specifier v,
                         bool s, Relationship r, MemberType mt, const ArgumentList *tal, const ArgumentList *al)
{
    // The field initialisers give every other field its starting value.
    type = t;
    if (mt == MemberType_Typedef && type.left(8) == "typedef ")
        type = type.mid(8);
    type = removeRedundantWhiteSpace(type);
    args = removeRedundantWhiteSpace(QCString(a));
    if (type.isEmpty())
        decl = d->name() + args;
    else
        decl = type + " " + d->name() + args;

    virt = v;
    prot = p;
    related = r;
    stat = s;
    mtype = mt;
    exception = e;

    static OptionCache<int> maxInitLinesOpt;
    maxInitLines = maxInitLinesOpt.get([] { return (int)Config_getInt("MAX_INITIALIZER_LINES"); });

    tArgList = tal ? tal->deepCopy() : 0;
    defArgList = al ? al->deepCopy() : 0;
    if (!args.isEmpty())
    {
        declArgList = new ArgumentList;
        stringToArgumentList(args, declArgList, &extraTypeChars);
    }

    QCString fileName = d->getDefFileName();
    isDMember = fileName.right(2).lower() == ".d";
}

//----------------------------------------------------------------------------
// Construction and copies

int MemberDef::s_indentLevel = 0;

MemberDef::MemberDef(const char *df, int dl, int dc, const char *t, const char *na, const char *a, const char *e,
                     Protection p, Specifier v, bool s, Relationship r, MemberType mt, const ArgumentList *tal,
                     const ArgumentList *al)
    : Definition(df, dl, dc, removeRedundantWhiteSpace(QCString(na)), 0, 0, TRUE), visited(FALSE),
      m_impl(new MemberDefImpl), m_isLinkableCached(0), m_isConstructorCached(0), m_isDestructorCached(0)
{
    m_impl->init(this, t, a, e, p, v, s, r, mt, tal, al);
}

MemberDef::MemberDef(const MemberDef &md)
    : Definition(md), visited(FALSE), m_impl(new MemberDefImpl), m_isLinkableCached(0),
      m_isConstructorCached(0), m_isDestructorCached(0)
{
}

MemberDef::~MemberDef()
{
    delete m_impl;
}

MemberDef *MemberDef::deepCopy() const
{
    MemberDef *result = new MemberDef(*this);
    *result->m_impl = *m_impl;
    result->m_impl->dropOwned();
    MemberDefImpl *r = result->m_impl;

    if (m_impl->redefinedBy)
    {
        MemberListIterator it(*m_impl->redefinedBy);
        for (MemberDef *md; (md = it.current()); ++it)
            result->insertReimplementedBy(md);
    }
    if (m_impl->exampleSDict)
    {
        ExampleSDict::Iterator it(*m_impl->exampleSDict);
        for (Example *e; (e = it.current()); ++it)
            result->addExample(e->anchor, e->name, e->file);
    }
    if (m_impl->enumFields)
    {
        MemberListIterator it(*m_impl->enumFields);
        for (MemberDef *md; (md = it.current()); ++it)
            result->insertEnumField(md);
    }
    r->defArgList = m_impl->defArgList ? m_impl->defArgList->deepCopy() : 0;
    r->tArgList = m_impl->tArgList ? m_impl->tArgList->deepCopy() : 0;
    r->typeConstraints = m_impl->typeConstraints ? m_impl->typeConstraints->deepCopy() : 0;
    result->setDefinitionTemplateParameterLists(m_impl->defTmpArgLists);
    if (m_impl->classSectionSDict)
    {
        // The index knows the keys, the list the order: pair them up so the
        // copy holds the same keys in the same order.
        std::vector<std::pair<QCString, MemberList *>> entries;
        SDict<MemberList>::IteratorDict di(*m_impl->classSectionSDict);
        for (MemberList *ml; (ml = di.current()); ++di)
            entries.emplace_back(QCString(di.currentKey()), ml);
        r->classSectionSDict = new SDict<MemberList>(7);
        SDict<MemberList>::Iterator li(*m_impl->classSectionSDict);
        for (MemberList *ml; (ml = li.current()); ++li)
        {
            for (auto &e : entries)
            {
                if (e.second != ml)
                    continue;
                r->classSectionSDict->append(e.first, ml);
                e.second = 0;
                break;
            }
        }
    }
    r->declArgList = m_impl->declArgList ? m_impl->declArgList->deepCopy() : 0;
    return result;
}

void MemberDef::moveTo(Definition *scope)
{
    if (scope == 0)
        return;
    setOuterScope(scope);
    switch (scope->definitionType())
    {
    case TypeClass:
        m_impl->classDef = static_cast<ClassDef *>(scope);
        break;
    case TypeFile:
        m_impl->fileDef = static_cast<FileDef *>(scope);
        break;
    case TypeNamespace:
        m_impl->nspace = static_cast<NamespaceDef *>(scope);
        break;
    default:
        break;
    }
    m_isLinkableCached = 0;
    m_isConstructorCached = 0;
}

MemberDef *MemberDef::createTemplateInstanceMember(ArgumentList *formalArgs, ArgumentList *actualArgs) const
{
    ArgumentList *actualArgList = 0;
    if (m_impl->defArgList)
    {
        actualArgList = m_impl->defArgList->deepCopy();
        ArgumentListIterator ali(*actualArgList);
        for (Argument *arg; (arg = ali.current()); ++ali)
            arg->type = substituteTemplateArgumentsInString(arg->type, formalArgs, actualArgs);
        actualArgList->trailingReturnType =
            substituteTemplateArgumentsInString(actualArgList->trailingReturnType, formalArgs, actualArgs);
    }

    QCString methodName = name();
    if (methodName.left(9) == "operator ") // conversion operator
        methodName = substituteTemplateArgumentsInString(methodName, formalArgs, actualArgs);

    MemberDef *imd = new MemberDef(getDefFileName(), getDefLine(), getDefColumn(),
                                   substituteTemplateArgumentsInString(m_impl->type, formalArgs, actualArgs),
                                   methodName, substituteTemplateArgumentsInString(m_impl->args, formalArgs, actualArgs),
                                   m_impl->exception, m_impl->prot, m_impl->virt, m_impl->stat, m_impl->related,
                                   m_impl->mtype, 0, 0);
    imd->setArgumentList(actualArgList);
    imd->setDefinition(substituteTemplateArgumentsInString(m_impl->def, formalArgs, actualArgs));
    imd->setBodyDef(getBodyDef());
    imd->setBodySegment(getStartBodyLine(), getEndBodyLine());
    return imd;
}

//----------------------------------------------------------------------------
// Overridden setters of Definition: each may change what linkability reads

void MemberDef::setDocumentation(const char *d, const char *docFile, int docLine, bool stripWhiteSpace)
{
    Definition::setDocumentation(d, docFile, docLine, stripWhiteSpace);
    m_isLinkableCached = 0;
}

void MemberDef::setBriefDescription(const char *b, const char *briefFile, int briefLine)
{
    Definition::setBriefDescription(b, briefFile, briefLine);
    m_isLinkableCached = 0;
}

void MemberDef::setInbodyDocumentation(const char *d, const char *inbodyFile, int inbodyLine)
{
    Definition::setInbodyDocumentation(d, inbodyFile, inbodyLine);
    m_isLinkableCached = 0;
}

void MemberDef::setHidden(bool b)
{
    Definition::setHidden(b);
    m_isLinkableCached = 0;
}

//----------------------------------------------------------------------------
// Relations

void MemberDef::setReimplements(MemberDef *md)
{
    m_impl->redefines = md;
}

MemberDef *MemberDef::reimplements() const
{
    return m_impl->redefines;
}

void MemberDef::insertReimplementedBy(MemberDef *md)
{
    if (m_impl->templateMaster && m_impl->templateMaster != this)
        m_impl->templateMaster->insertReimplementedBy(md);
    if (m_impl->redefinedBy == 0)
        m_impl->redefinedBy = new MemberList(MemberListType_redefinedBy);
    if (m_impl->redefinedBy->findRef(md) == -1)
        m_impl->redefinedBy->inSort(md);
}

MemberList *MemberDef::reimplementedBy() const
{
    return m_impl->redefinedBy;
}

bool MemberDef::isReimplementedBy(ClassDef *cd) const
{
    if (cd == 0 || m_impl->redefinedBy == 0)
        return FALSE;
    MemberListIterator it(*m_impl->redefinedBy);
    for (MemberDef *md; (md = it.current()); ++it)
    {
        ClassDef *mcd = md->getClassDef();
        if (mcd && (cd == mcd || cd->isBaseClass(mcd, TRUE)))
            return TRUE;
    }
    return FALSE;
}

void MemberDef::insertEnumField(MemberDef *md)
{
    if (m_impl->enumFields == 0)
        m_impl->enumFields = new MemberList(MemberListType_enumFields);
    m_impl->enumFields->append(md);
}

MemberList *MemberDef::enumFieldList() const
{
    return m_impl->enumFields;
}

bool MemberDef::addExample(const char *anchor, const char *nameStr, const char *file)
{
    return addExampleTo(m_impl->exampleSDict, anchor, nameStr, file);
}

bool MemberDef::hasExamples() const
{
    return m_impl->exampleSDict && m_impl->exampleSDict->count() > 0;
}

ExampleSDict *MemberDef::getExamples() const
{
    return m_impl->exampleSDict;
}

static QCString sectionKey(const Definition *d)
{
    QCString key;
    key.sprintf("%p", (const void *)d);
    return key;
}

void MemberDef::setSectionList(Definition *d, MemberList *sl)
{
    if (m_impl->classSectionSDict == 0)
        m_impl->classSectionSDict = new SDict<MemberList>(7);
    m_impl->classSectionSDict->append(sectionKey(d), sl);
}

MemberList *MemberDef::getSectionList(Definition *d) const
{
    if (d == 0 || m_impl->classSectionSDict == 0)
        return 0;
    return m_impl->classSectionSDict->find(sectionKey(d));
}

void MemberDef::setMemberDefinition(MemberDef *md)
{
    m_impl->memDef = md;
}

MemberDef *MemberDef::memberDefinition() const
{
    return m_impl->memDef;
}

void MemberDef::setMemberDeclaration(MemberDef *md)
{
    m_impl->memDec = md;
}

MemberDef *MemberDef::memberDeclaration() const
{
    return m_impl->memDec;
}

void MemberDef::setTemplateMaster(MemberDef *md)
{
    m_impl->templateMaster = md;
    m_isLinkableCached = 0;
}

MemberDef *MemberDef::templateMaster() const
{
    return m_impl->templateMaster;
}

void MemberDef::setDefinitionTemplateParameterLists(QList<ArgumentList> *lists)
{
    if (lists == 0)
        return;
    delete m_impl->defTmpArgLists;
    m_impl->defTmpArgLists = copyArgumentLists(lists);
}

QList<ArgumentList> *MemberDef::definitionTemplateParameterLists() const
{
    return m_impl->defTmpArgLists;
}

void MemberDef::setArgumentList(ArgumentList *al)
{
    if (al == m_impl->defArgList)
        return;
    delete m_impl->defArgList;
    m_impl->defArgList = al;
    m_isLinkableCached = 0;
}

void MemberDef::setDeclArgumentList(ArgumentList *al)
{
    if (al == m_impl->declArgList)
        return;
    delete m_impl->declArgList;
    m_impl->declArgList = al;
}

void MemberDef::setTypeConstraints(ArgumentList *al)
{
    if (al == 0)
        return;
    ArgumentList *copy = new ArgumentList;
    ArgumentListIterator ali(*al);
    for (Argument *a; (a = ali.current()); ++ali)
        copy->append(new Argument(*a));
    delete m_impl->typeConstraints;
    m_impl->typeConstraints = copy;
}

ArgumentList *MemberDef::typeConstraints() const
{
    return m_impl->typeConstraints;
}

void MemberDef::setCategory(ClassDef *cd)
{
    m_impl->category = cd;
}

ClassDef *MemberDef::category() const
{
    return m_impl->category;
}

void MemberDef::setCategoryRelation(MemberDef *md)
{
    m_impl->categoryRelation = md;
}

MemberDef *MemberDef::categoryRelation() const
{
    return m_impl->categoryRelation;
}

void MemberDef::setInheritsDocsFrom(MemberDef *md)
{
    m_impl->docProvider = md;
}

MemberDef *MemberDef::inheritsDocsFrom() const
{
    return m_impl->docProvider;
}

void MemberDef::setGroupAlias(MemberDef *md)
{
    m_impl->groupAlias = md;
}

MemberDef *MemberDef::getGroupAlias() const
{
    return m_impl->groupAlias;
}

void MemberDef::setRelatedAlso(ClassDef *cd)
{
    m_impl->relatedAlso = cd;
}

ClassDef *MemberDef::relatedAlso() const
{
    return m_impl->relatedAlso;
}

void MemberDef::setAnonymousEnumType(MemberDef *md)
{
    m_impl->annEnumType = md;
}

MemberDef *MemberDef::getAnonymousEnumType() const
{
    return m_impl->annEnumType;
}

void MemberDef::setFromAnonymousMember(MemberDef *md)
{
    m_impl->annMemb = md;
}

MemberDef *MemberDef::fromAnonymousMember() const
{
    return m_impl->annMemb;
}

//----------------------------------------------------------------------------
// Scope setters

void MemberDef::setMemberClass(ClassDef *cd)
{
    m_impl->classDef = cd;
    m_isLinkableCached = 0;
    m_isConstructorCached = 0;
    if (cd)
        setOuterScope(cd);
}

// The namespace, the reference, the enumeration's documented values and
// the argument documentation are read by the linkability rule too, so their
// setters forget its answer as well.
void MemberDef::setNamespace(NamespaceDef *nd)
{
    m_impl->nspace = nd;
    m_isLinkableCached = 0;
    if (nd)
        setOuterScope(nd);
}

void MemberDef::setFileDef(FileDef *fd)
{
    m_impl->fileDef = fd;
    m_isLinkableCached = 0;
    m_isConstructorCached = 0;
    m_isDestructorCached = 0;
}

void MemberDef::setEnumClassScope(ClassDef *cd)
{
    m_impl->classDef = cd;
    m_isLinkableCached = 0;
    m_isConstructorCached = 0;
}

void MemberDef::setEnumScope(MemberDef *md, bool livesInside)
{
    m_impl->enumScope = md;
    m_impl->livesInsideEnum = livesInside;
    if (md && md->getGroupDef())
    {
        m_impl->group = md->m_impl->group;
        m_impl->grouppri = md->m_impl->grouppri;
        m_impl->groupFileName = md->m_impl->groupFileName;
        m_impl->groupStartLine = md->m_impl->groupStartLine;
        m_impl->groupHasDocs = md->m_impl->groupHasDocs;
        m_isLinkableCached = 0;
    }
}

void MemberDef::setGroupDef(GroupDef *gd, Grouping::GroupPri_t pri, const QCString &fileName, int startLine,
                            bool hasDocs, MemberDef *member)
{
    m_impl->group = gd;
    m_impl->grouppri = pri;
    m_impl->groupFileName = fileName;
    m_impl->groupStartLine = startLine;
    m_impl->groupHasDocs = hasDocs;
    m_impl->groupMember = member;
    m_isLinkableCached = 0;
}

void MemberDef::setMemberType(MemberType t)
{
    m_impl->mtype = t;
    m_isLinkableCached = 0;
}

void MemberDef::setProtection(Protection p)
{
    m_impl->prot = p;
    m_isLinkableCached = 0;
}

void MemberDef::makeRelated()
{
    m_impl->related = Related;
    m_isLinkableCached = 0;
}

void MemberDef::makeForeign()
{
    m_impl->related = Foreign;
    m_isLinkableCached = 0;
}

void MemberDef::setTagInfo(TagInfo *ti)
{
    if (ti == 0)
        return;
    m_impl->anc = ti->anchor;
    setReference(ti->tagName);
    m_impl->explicitOutputFileBase = stripExtension(ti->fileName);
    m_isLinkableCached = 0;
}

//----------------------------------------------------------------------------
// Plain accessors

ClassDef *MemberDef::getClassDef() const { return m_impl->classDef; }
FileDef *MemberDef::getFileDef() const { return m_impl->fileDef; }
NamespaceDef *MemberDef::getNamespaceDef() const { return m_impl->nspace; }
GroupDef *MemberDef::getGroupDef() const { return m_impl->group; }
MemberDef *MemberDef::getEnumScope() const { return m_impl->enumScope; }
bool MemberDef::livesInsideEnum() const { return m_impl->livesInsideEnum; }
MemberGroup *MemberDef::getMemberGroup() const { return m_impl->memberGroup; }
int MemberDef::getMemberGroupId() const { return m_impl->grpId; }
void MemberDef::setMemberGroup(MemberGroup *grp) { m_impl->memberGroup = grp; }
void MemberDef::setMemberGroupId(int id) { m_impl->grpId = id; }

Grouping::GroupPri_t MemberDef::getGroupPri() const { return m_impl->grouppri; }
const char *MemberDef::getGroupFileName() const { return m_impl->groupFileName; }
int MemberDef::getGroupStartLine() const { return m_impl->groupStartLine; }
bool MemberDef::getGroupHasDocs() const { return m_impl->groupHasDocs; }
MemberDef *MemberDef::getGroupMember() const { return m_impl->groupMember; }

const char *MemberDef::typeString() const { return m_impl->type; }
const char *MemberDef::argsString() const { return m_impl->args; }
const char *MemberDef::excpString() const { return m_impl->exception; }
const char *MemberDef::bitfieldString() const { return m_impl->bitfields; }
const QCString &MemberDef::initializer() const { return m_impl->initializer; }
int MemberDef::initializerLines() const { return m_impl->initLines; }
const char *MemberDef::definition() const { return m_impl->def; }
const char *MemberDef::declaration() const { return m_impl->decl; }
const char *MemberDef::extraTypeChars() const { return m_impl->extraTypeChars; }
const char *MemberDef::getReadAccessor() const { return m_impl->read; }
const char *MemberDef::getWriteAccessor() const { return m_impl->write; }
QCString MemberDef::enumBaseType() const { return m_impl->enumBaseType; }
const char *MemberDef::accessorType() const { return m_impl->accessorType; }
ClassDef *MemberDef::accessorClass() const { return m_impl->accessorClass; }
const char *MemberDef::explicitOutputFileBase() const { return m_impl->explicitOutputFileBase; }
void MemberDef::setType(const char *t) { m_impl->type = t; }
void MemberDef::setArgsString(const char *as) { m_impl->args = as; }
void MemberDef::setDefinition(const char *d) { m_impl->def = d; }
void MemberDef::setBitfields(const char *s) { m_impl->bitfields = s; }
void MemberDef::setReadAccessor(const char *r) { m_impl->read = r; }
void MemberDef::setWriteAccessor(const char *w) { m_impl->write = w; }
void MemberDef::setEnumBaseType(const QCString &type) { m_impl->enumBaseType = type; }

void MemberDef::setAccessorType(ClassDef *cd, const char *t)
{
    m_impl->accessorClass = cd;
    m_impl->accessorType = t;
}

MemberType MemberDef::memberType() const { return m_impl->mtype; }
Protection MemberDef::protection() const { return m_impl->prot; }
uint64 MemberDef::getMemberSpecifiers() const { return m_impl->memSpec; }
void MemberDef::setMemberSpecifiers(uint64 s) { m_impl->memSpec = s; }
void MemberDef::mergeMemberSpecifiers(uint64 s) { m_impl->memSpec |= s; }
Relationship MemberDef::relationship() const { return m_impl->related; }

ArgumentList *MemberDef::argumentList() const { return m_impl->defArgList; }
ArgumentList *MemberDef::declArgumentList() const { return m_impl->declArgList; }
ArgumentList *MemberDef::templateArguments() const { return m_impl->tArgList; }

bool MemberDef::isStatic() const { return m_impl->stat; }
bool MemberDef::isPrototype() const { return m_impl->proto; }
bool MemberDef::isExternal() const { return m_impl->explExt; }
bool MemberDef::isTemplateSpecialization() const { return m_impl->tspec; }
bool MemberDef::isImplementation() const { return m_impl->implOnly; }
bool MemberDef::hasDocumentedParams() const { return m_impl->hasDocumentedParams; }
bool MemberDef::hasDocumentedReturnType() const { return m_impl->hasDocumentedReturnType; }
bool MemberDef::hasDocumentedEnumValues() const { return m_impl->docEnumValues; }
bool MemberDef::isDocsForDefinition() const { return m_impl->docsForDefinition; }
bool MemberDef::fromAnonymousScope() const { return m_impl->annScope; }
bool MemberDef::anonymousDeclShown() const { return m_impl->annUsed; }
bool MemberDef::hasCallGraph() const { return m_impl->hasCallGraph; }
bool MemberDef::hasCallerGraph() const { return m_impl->hasCallerGraph; }
bool MemberDef::isDMember() const { return m_impl->isDMember; }
void MemberDef::setPrototype(bool p) { m_impl->proto = p; }
void MemberDef::setExplicitExternal(bool b) { m_impl->explExt = b; }
void MemberDef::setTemplateSpecialization(bool b) { m_impl->tspec = b; }
void MemberDef::makeImplementationDetail() { m_impl->implOnly = TRUE; }
void MemberDef::setHasDocumentedParams(bool b) { m_impl->hasDocumentedParams = b; }
void MemberDef::setHasDocumentedReturnType(bool b) { m_impl->hasDocumentedReturnType = b; }
void MemberDef::setDocumentedEnumValues(bool value)
{
    m_impl->docEnumValues = value;
    m_isLinkableCached = 0;
}
void MemberDef::setDocsForDefinition(bool b) { m_impl->docsForDefinition = b; }
void MemberDef::setFromAnonymousScope(bool b) { m_impl->annScope = b; }
void MemberDef::setAnonymousUsed() { m_impl->annUsed = TRUE; }

void MemberDef::enableCallGraph(bool e)
{
    m_impl->hasCallGraph = e;
    if (e)
        Lumenta::parseSourcesNeeded = TRUE;
}

void MemberDef::enableCallerGraph(bool e)
{
    m_impl->hasCallerGraph = e;
    if (e)
        Lumenta::parseSourcesNeeded = TRUE;
}

bool MemberDef::isTypedefValCached() const { return m_impl->isTypedefValCached; }
ClassDef *MemberDef::getCachedTypedefVal() const { return m_impl->cachedTypedefValue; }
QCString MemberDef::getCachedTypedefTemplSpec() const { return m_impl->cachedTypedefTemplSpec; }
QCString MemberDef::getCachedResolvedTypedef() const { return m_impl->cachedResolvedType; }

void MemberDef::cacheTypedefVal(ClassDef *val, const QCString &templSpec, const QCString &resolvedType)
{
    m_impl->isTypedefValCached = TRUE;
    m_impl->cachedTypedefValue = val;
    m_impl->cachedTypedefTemplSpec = templSpec;
    m_impl->cachedResolvedType = resolvedType;
}

void MemberDef::invalidateTypedefValCache()
{
    m_impl->isTypedefValCached = FALSE;
}

//----------------------------------------------------------------------------
// Kind predicates

bool MemberDef::isDefine() const { return m_impl->mtype == MemberType_Define; }
bool MemberDef::isFunction() const { return m_impl->mtype == MemberType_Function; }
bool MemberDef::isVariable() const { return m_impl->mtype == MemberType_Variable; }
bool MemberDef::isTypedef() const { return m_impl->mtype == MemberType_Typedef; }
bool MemberDef::isEnumerate() const { return m_impl->mtype == MemberType_Enumeration; }
bool MemberDef::isEnumValue() const { return m_impl->mtype == MemberType_EnumValue; }
bool MemberDef::isSignal() const { return m_impl->mtype == MemberType_Signal; }
bool MemberDef::isSlot() const { return m_impl->mtype == MemberType_Slot; }
bool MemberDef::isFriend() const { return m_impl->mtype == MemberType_Friend; }
bool MemberDef::isDCOP() const { return m_impl->mtype == MemberType_DCOP; }
bool MemberDef::isProperty() const { return m_impl->mtype == MemberType_Property; }
bool MemberDef::isEvent() const { return m_impl->mtype == MemberType_Event; }
bool MemberDef::isRelated() const { return m_impl->related == Related; }
bool MemberDef::isForeign() const { return m_impl->related == Foreign; }

bool MemberDef::isFunctionPtr() const
{
    return m_impl->mtype == MemberType_Variable && m_impl->args.find(")(") != -1;
}

bool MemberDef::isObjCMethod() const
{
    return m_impl->classDef && m_impl->classDef->isObjectiveC() && isFunction();
}

bool MemberDef::isObjCProperty() const
{
    return m_impl->classDef && m_impl->classDef->isObjectiveC() && isProperty();
}

bool MemberDef::showInCallGraph() const
{
    return isFunction() || isSlot() || isConstructor() || isDestructor() || isObjCMethod();
}

#define MEMBER_SPEC_TEST(op, flag)                                                                           \
    bool MemberDef::op() const { return (m_impl->memSpec & Entry::flag) != 0; }
MEMBER_SPEC_TEST(isInline, Inline)
MEMBER_SPEC_TEST(isExplicit, Explicit)
MEMBER_SPEC_TEST(isMutable, Mutable)
MEMBER_SPEC_TEST(isSettable, Settable)
MEMBER_SPEC_TEST(isGettable, Gettable)
MEMBER_SPEC_TEST(isReadable, Readable)
MEMBER_SPEC_TEST(isWritable, Writable)
MEMBER_SPEC_TEST(isFinal, Final)
MEMBER_SPEC_TEST(isAbstract, Abstract)
MEMBER_SPEC_TEST(isAddable, Addable)
MEMBER_SPEC_TEST(isRemovable, Removable)
MEMBER_SPEC_TEST(isRaisable, Raisable)
MEMBER_SPEC_TEST(isOverride, Override)
MEMBER_SPEC_TEST(isNew, New)
MEMBER_SPEC_TEST(isSealed, Sealed)
MEMBER_SPEC_TEST(isInitonly, Initonly)
MEMBER_SPEC_TEST(isOptional, Optional)
MEMBER_SPEC_TEST(isRequired, Required)
MEMBER_SPEC_TEST(isNonAtomic, NonAtomic)
MEMBER_SPEC_TEST(isCopy, Copy)
MEMBER_SPEC_TEST(isRetain, Retain)
MEMBER_SPEC_TEST(isAssign, Assign)
MEMBER_SPEC_TEST(isStrong, Strong)
MEMBER_SPEC_TEST(isWeak, Weak)
MEMBER_SPEC_TEST(isUnretained, Unretained)
MEMBER_SPEC_TEST(isAlias, Alias)
MEMBER_SPEC_TEST(isDefault, Default)
MEMBER_SPEC_TEST(isDelete, Delete)
MEMBER_SPEC_TEST(isNoExcept, NoExcept)
MEMBER_SPEC_TEST(isAttribute, Attribute)
MEMBER_SPEC_TEST(isUNOProperty, Property)
MEMBER_SPEC_TEST(isReadonly, Readonly)
MEMBER_SPEC_TEST(isBound, Bound)
MEMBER_SPEC_TEST(isConstrained, Constrained)
MEMBER_SPEC_TEST(isTransient, Transient)
MEMBER_SPEC_TEST(isMaybeVoid, MaybeVoid)
MEMBER_SPEC_TEST(isMaybeDefault, MaybeDefault)
MEMBER_SPEC_TEST(isMaybeAmbiguous, MaybeAmbiguous)
MEMBER_SPEC_TEST(isPublished, Published)
#undef MEMBER_SPEC_TEST

//----------------------------------------------------------------------------
// Names

QCString MemberDef::displayName(bool) const
{
    return name();
}

QCString MemberDef::qualifiedName() const
{
    if (isObjCMethod())
    {
        QCString qm = isStatic() ? "+[" : "-[";
        qm += m_impl->classDef->name();
        qm += " ";
        qm += name();
        qm += "]";
        return qm;
    }
    return Definition::qualifiedName();
}

QCString MemberDef::objCMethodName(bool localLink, bool showStatic) const
{
    QCString qm;
    if (showStatic)
        qm = isStatic() ? "+ " : "- ";
    qm += name();
    if (!localLink && m_impl->classDef)
    {
        qm += " (";
        qm += m_impl->classDef->name();
        qm += ")";
    }
    return qm;
}

QCString MemberDef::getScopeString() const
{
    if (m_impl->classDef)
        return m_impl->classDef->displayName();
    if (m_impl->nspace)
        return m_impl->nspace->displayName();
    return QCString();
}

QCString MemberDef::memberTypeName() const
{
    static const char *const kindWords[] = {"macro definition", "function", "variable", "typedef", "enumeration",
                                            "enumvalue",        "signal",   "slot",     "friend",  "dcop",
                                            "property",         "event",    "interface", "service"};
    int t = (int)m_impl->mtype;
    if (t < 0 || t >= (int)(sizeof(kindWords) / sizeof(kindWords[0])))
        return "unknown";
    return kindWords[t];
}

ClassDef *MemberDef::getClassDefOfAnonymousType() const
{
    if (m_impl->cachedAnonymousType)
        return m_impl->cachedAnonymousType;

    QCString cname;
    if (m_impl->classDef)
        cname = m_impl->classDef->name();
    else if (m_impl->nspace)
        cname = m_impl->nspace->name();
    QCString ltype = m_impl->type;
    if (ltype.left(7) == "friend ")
        ltype = ltype.mid(7);

    static const QRegExp anonymous("@[0-9]+");
    int l;
    int i = anonymous.match(ltype, 0, &l);
    if (i == -1)
        return 0;

    // Widen the match to the whole scoped name around it.
    auto inName = [&ltype](int p) {
        char c = ltype.at((uint)p);
        return isId((uchar)c) || c == ':' || c == '@';
    };
    int il = i - 1;
    int ir = i + l;
    while (il >= 0 && inName(il))
        il--;
    if (il > 0)
        il++;
    else if (il < 0)
        il = 0;
    while (ir < (int)ltype.length() && inName(ir))
        ir++;
    QCString annName = ltype.mid((uint)il, (uint)(ir - il));

    ClassDef *annoClassDef = 0;
    if (!cname.isEmpty() && annName.left(cname.length() + 2) != cname + "::")
        annoClassDef = getClass(stripAnonymousNamespaceScope(cname + "::" + annName));
    if (annoClassDef == 0)
        annoClassDef = getClass(stripAnonymousNamespaceScope(annName));
    m_impl->cachedAnonymousType = annoClassDef;
    return annoClassDef;
}

//----------------------------------------------------------------------------
// Constructors, destructors and virtualness

bool MemberDef::isConstructor() const
{
    if (m_isConstructorCached != 0)
        return m_isConstructorCached == 2;
    bool result = FALSE;
    ClassDef *cd = m_impl->classDef;
    if (cd)
    {
        SrcLangExt lang = getLanguage();
        const QCString &n = name();
        if (m_impl->isDMember)
            result = n == "this";
        else if (lang == SrcLangExt_PHP)
            result = n == "__construct";
        else if (n == "__init__" && lang == SrcLangExt_Python)
            result = TRUE;
        else if (lang == SrcLangExt_Tcl)
            result = n == "constructor";
        else
        {
            QCString locName = cd->localName();
            int i = locName.find('<');
            if (i != -1)
                locName = locName.left((uint)i);
            result = n == locName;
        }
    }
    m_isConstructorCached = cachedAnswer(result);
    return result;
}

bool MemberDef::isDestructor() const
{
    if (m_isDestructorCached != 0)
        return m_isDestructorCached == 2;
    bool result;
    SrcLangExt lang = getLanguage();
    const QCString &n = name();
    if (m_impl->isDMember)
        result = n == "~this";
    else if (lang == SrcLangExt_PHP)
        result = n == "__destruct";
    else if (lang == SrcLangExt_Tcl)
        result = n == "destructor";
    else if (n == "__del__" && lang == SrcLangExt_Python)
        result = TRUE;
    else
        result = (n.find('~') != -1 || n.find('!') != -1) && n.find("operator") == -1;
    m_isDestructorCached = cachedAnswer(result);
    return result;
}

// One step up the reimplementation chain suffices: the member above answers
// for the rest of the chain, and the depth limit ends a cycle.
Specifier MemberDef::virtualness(int count) const
{
    if (count > 25)
    {
        warn(getDefFileName(), getDefLine(), "Internal inconsistency: recursion detected in overload relation for member %s!",
             name().data());
        return Normal;
    }
    Specifier v = m_impl->virt;
    MemberDef *rmd = reimplements();
    if (v == Normal && rmd)
        v = rmd->virtualness(count + 1) == Normal ? Normal : Virtual;
    return v;
}

//----------------------------------------------------------------------------
// Anchors, output files and references

void MemberDef::setAnchor()
{
    QCString memAnchor = name();
    if (!m_impl->args.isEmpty())
        memAnchor += m_impl->args;
    memAnchor = m_impl->def + memAnchor;
    if (m_impl->tArgList)
    {
        char buf[20];
        snprintf(buf, 20, "%d:", (int)m_impl->tArgList->count());
        buf[19] = '\0';
        memAnchor = QCString(buf) + memAnchor;
    }
    m_impl->anc = "a" + md5Hex(memAnchor);
}

QCString MemberDef::anchor() const
{
    if (m_impl->groupAlias && m_impl->groupAlias != this)
        return m_impl->groupAlias->anchor();
    if (m_impl->templateMaster && m_impl->templateMaster != this)
        return m_impl->templateMaster->anchor();
    QCString result = m_impl->anc;
    if (m_impl->enumScope && m_impl->enumScope != this)
        result = m_impl->enumScope->anchor() + result;
    if (m_impl->group)
    {
        if (m_impl->groupMember && m_impl->groupMember != this)
            result = m_impl->groupMember->anchor();
        else if (getReference().isEmpty())
            result = "g" + result;
    }
    return result;
}

QCString MemberDef::getOutputFileBase() const
{
    if (!m_impl->explicitOutputFileBase.isEmpty())
        return m_impl->explicitOutputFileBase;
    if (m_impl->templateMaster && m_impl->templateMaster != this)
        return m_impl->templateMaster->getOutputFileBase();

    QCString baseName;
    if (m_impl->group)
        baseName = m_impl->group->getOutputFileBase();
    else if (m_impl->classDef)
        baseName = m_impl->classDef->getOutputFileBase();
    else if (m_impl->nspace)
        baseName = m_impl->nspace->getOutputFileBase();
    else if (m_impl->fileDef)
        baseName = m_impl->fileDef->getOutputFileBase();
    else
    {
        warn(getDefFileName(), getDefLine(), "Internal inconsistency: member %s does not belong to any container!",
             name().data());
        return "dummy";
    }

    static OptionCache<bool> separateMemberPagesOpt;
    if (separateMemberPagesOpt.get([] { return Config_getBool("SEPARATE_MEMBER_PAGES"); }))
    {
        if (m_impl->enumScope)
            baseName += "_" + m_impl->enumScope->anchor();
        else
            baseName += "_" + anchor();
    }
    return baseName;
}

QCString MemberDef::getReference() const
{
    QCString ref = Definition::getReference();
    if (!ref.isEmpty())
        return ref;
    if (m_impl->templateMaster && m_impl->templateMaster != this)
        return m_impl->templateMaster->getReference();
    if (m_impl->group)
        return m_impl->group->getReference();
    if (m_impl->classDef)
        return m_impl->classDef->getReference();
    if (m_impl->nspace)
        return m_impl->nspace->getReference();
    if (m_impl->fileDef)
        return m_impl->fileDef->getReference();
    return QCString();
}

//----------------------------------------------------------------------------
// Linkability

bool MemberDef::isLinkableInProject() const
{
    if (m_isLinkableCached != 0)
        return m_isLinkableCached == 2;

    bool result = TRUE;
    static OptionCache<bool> extractStaticOpt;
    bool extractStatic = extractStaticOpt.get([] { return Config_getBool("EXTRACT_STATIC"); });
    const MemberDefImpl *d = m_impl;
    if (isHidden())
        result = FALSE;
    else if (d->templateMaster && d->templateMaster != this)
        result = d->templateMaster->isLinkableInProject();
    else if (name().isEmpty() || name().at(0) == '@')
        result = FALSE; // anonymous
    else if (!hasDocumentation() && !isReference())
        result = FALSE;
    else if (d->group && !d->group->isLinkableInProject())
        result = FALSE;
    else if (!d->group && d->classDef && !d->classDef->isLinkableInProject())
        result = FALSE;
    else if (!d->group && d->nspace && d->related == Member && !d->nspace->isLinkableInProject())
        result = FALSE;
    else if (!d->group && !d->nspace && d->related == Member && !d->classDef && d->fileDef &&
             !d->fileDef->isLinkableInProject())
        result = FALSE;
    else if (!protectionLevelVisible(d->prot) && d->mtype != MemberType_Friend)
        result = FALSE;
    else if (d->stat && d->classDef == 0 && !extractStatic)
        result = FALSE;

    m_isLinkableCached = cachedAnswer(result);
    return result;
}

bool MemberDef::isLinkable() const
{
    if (m_impl->templateMaster && m_impl->templateMaster != this)
        return m_impl->templateMaster->isLinkable();
    return isLinkableInProject() || isReference();
}

bool MemberDef::hasDocumentation() const
{
    return Definition::hasDocumentation() || (m_impl->mtype == MemberType_Enumeration && m_impl->docEnumValues) ||
           (m_impl->defArgList && m_impl->defArgList->hasDocumentation());
}

bool MemberDef::isFriendClass() const
{
    return isFriend() && isFriendCompoundType(m_impl->type);
}

bool MemberDef::isDocumentedFriendClass() const
{
    if (!isFriendClass())
        return FALSE;
    QCString baseName = name();
    int i = baseName.find('<');
    if (i != -1)
        baseName = baseName.left((uint)i);
    ClassDef *fcd = getClass(baseName);
    return fcd && fcd->isLinkable();
}

bool MemberDef::visibleMemberGroup(bool hideNoHeader) const
{
    return m_impl->memberGroup != 0 && (!hideNoHeader || m_impl->memberGroup->header() != "[NOHEADER]");
}

//----------------------------------------------------------------------------
// Initializers

void MemberDef::setInitializer(const char *initializer)
{
    QCString init = initializer;
    int p = (int)init.length() - 1;
    while (p >= 0)
    {
        char c = init.at((uint)p);
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f')
            break;
        p--;
    }
    m_impl->initializer = init.left((uint)(p + 1));
    m_impl->initLines = m_impl->initializer.contains('\n');
}

void MemberDef::setMaxInitLines(int lines)
{
    if (lines != -1)
        m_impl->userInitLines = lines;
}

bool MemberDef::hasOneLineInitializer() const
{
    const MemberDefImpl *d = m_impl;
    return !d->initializer.isEmpty() && d->initLines == 0 &&
           ((d->maxInitLines > 0 && d->userInitLines == -1) || d->userInitLines > 0);
}

bool MemberDef::hasMultiLineInitializer() const
{
    const MemberDefImpl *d = m_impl;
    return d->initLines > 0 &&
           ((d->initLines < d->maxInitLines && d->userInitLines == -1) || d->initLines < d->userInitLines);
}

//----------------------------------------------------------------------------
// Visibility in declaration lists and documentation blocks

namespace
{
struct SectionOptions
{
    bool extractAll;
    bool extractStatic;
    bool hideUndocMembers;
    bool briefMemberDesc;
    bool repeatBrief;
    bool hideFriendCompounds;
    bool alwaysDetailedSec;
    bool separateMemberPages;
    bool inlineSimpleStructs;
};

const SectionOptions &sectionOptions()
{
    static OptionCache<SectionOptions> cache;
    return cache.get([] {
        SectionOptions o;
        o.extractAll = Config_getBool("EXTRACT_ALL");
        o.extractStatic = Config_getBool("EXTRACT_STATIC");
        o.hideUndocMembers = Config_getBool("HIDE_UNDOC_MEMBERS");
        o.briefMemberDesc = Config_getBool("BRIEF_MEMBER_DESC");
        o.repeatBrief = Config_getBool("REPEAT_BRIEF");
        o.hideFriendCompounds = Config_getBool("HIDE_FRIEND_COMPOUNDS");
        o.alwaysDetailedSec = Config_getBool("ALWAYS_DETAILED_SEC");
        o.separateMemberPages = Config_getBool("SEPARATE_MEMBER_PAGES");
        o.inlineSimpleStructs = Config_getBool("INLINE_SIMPLE_STRUCTS");
        return o;
    });
}
} // namespace

bool MemberDef::isBriefSectionVisible() const
{
    const SectionOptions &o = sectionOptions();
    const MemberDefImpl *d = m_impl;

    MemberGroupInfo *info = d->grpId != -1 ? Lumenta::memGrpInfoDict.find(d->grpId) : 0;
    bool hasDocs = hasDocumentation() || (info && !(info->doc.isEmpty() && info->header.isEmpty()));

    bool visibleIfStatic = !(d->classDef == 0 && d->stat && !o.extractStatic);
    bool visibleIfDocumented = !o.hideUndocMembers || hasDocs || isDocumentedFriendClass();
    bool visibleIfEnabled = !(o.hideUndocMembers && documentation().isEmpty() && !o.briefMemberDesc && !o.repeatBrief);
    bool visibleIfPrivate = protectionLevelVisible(d->prot) || d->mtype == MemberType_Friend;

    // Default constructors and destructors without documentation add nothing.
    bool trivialArgs = d->defArgList && (d->defArgList->isEmpty() || d->defArgList->getFirst()->type == "void");
    bool visibleIfNotDefaultCDTor = !((isConstructor() || isDestructor()) && trivialArgs) || hasDocs;

    bool visibleIfFriendCompound = !(o.hideFriendCompounds && isFriend() && isFriendCompoundType(d->type));

    return visibleIfStatic && visibleIfDocumented && visibleIfEnabled && visibleIfPrivate &&
           visibleIfNotDefaultCDTor && visibleIfFriendCompound && !d->annScope && !isHidden();
}

bool MemberDef::isDetailedSectionLinkable() const
{
    const SectionOptions &o = sectionOptions();
    const MemberDefImpl *d = m_impl;

    bool docFilter = o.extractAll || !documentation().isEmpty() || !inbodyDocumentation().isEmpty() ||
                     (d->mtype == MemberType_Enumeration && d->docEnumValues) ||
                     (d->mtype == MemberType_EnumValue && !briefDescription().isEmpty()) ||
                     (!briefDescription().isEmpty() && o.alwaysDetailedSec && (o.repeatBrief || !o.briefMemberDesc)) ||
                     (hasMultiLineInitializer() && !o.hideUndocMembers) ||
                     (d->defArgList && d->defArgList->hasDocumentation()) ||
                     (d->memSpec & (Entry::Attribute | Entry::Property)) != 0;

    bool staticFilter = d->classDef != 0 || !d->stat || o.extractStatic;
    bool privateFilter = protectionLevelVisible(d->prot) || d->mtype == MemberType_Friend;
    bool friendCompoundFilter = !(o.hideFriendCompounds && isFriend() && isFriendCompoundType(d->type));

    return docFilter && staticFilter && privateFilter && friendCompoundFilter && !isHidden();
}

bool MemberDef::isDetailedSectionVisible(bool inGroup, bool inFile) const
{
    const SectionOptions &o = sectionOptions();
    const MemberDefImpl *d = m_impl;

    bool groupFilter = d->group == 0 || inGroup || o.separateMemberPages;
    bool fileFilter = d->nspace == 0 || !inFile;
    bool simpleFilter = !o.hideUndocMembers && o.inlineSimpleStructs && d->classDef && d->classDef->isSimple();

    bool visible = isDetailedSectionLinkable() && groupFilter && fileFilter && !isReference();
    return visible || simpleFilter;
}

//----------------------------------------------------------------------------
// Documentation passes

void transferArgumentDocumentation(ArgumentList *decAl, ArgumentList *defAl)
{
    if (decAl == 0 || defAl == 0)
        return;
    ArgumentListIterator decAli(*decAl);
    ArgumentListIterator defAli(*defAl);
    for (Argument *decA, *defA; (decA = decAli.current()) && (defA = defAli.current()); ++decAli, ++defAli)
    {
        if (decA->docs.isEmpty() && !defA->docs.isEmpty())
            decA->docs = defA->docs;
        else if (defA->docs.isEmpty() && !decA->docs.isEmpty())
            defA->docs = decA->docs;
    }
}

// A fresh argument list parsed from `argsText`, carrying the parameter
// documentation of `documented`.
static ArgumentList *reparsedArgumentList(const char *argsText, ArgumentList *documented)
{
    ArgumentList *al = new ArgumentList;
    stringToArgumentList(argsText, al);
    transferArgumentDocumentation(documented, al);
    return al;
}

void combineDeclarationAndDefinition(MemberDef *mdec, MemberDef *mdef)
{
    if (mdec == 0 || mdef == 0 || mdec == mdef)
        return;
    bool sameKind = (mdef->isFunction() && !mdef->isStatic() && !mdef->isPrototype()) ||
                    (mdef->isVariable() && !mdef->isExternal() && !mdef->isStatic());
    if (!sameKind)
        return;

    ArgumentList *mdefAl = mdef->argumentList();
    ArgumentList *mdecAl = mdec->argumentList();
    if (!matchArguments2(mdef->getOuterScope(), mdef->getFileDef(), mdefAl, mdec->getOuterScope(),
                         mdec->getFileDef(), mdecAl, TRUE))
        return;

    transferArgumentDocumentation(mdecAl, mdefAl);

    if (!mdec->briefDescription().isEmpty())
        mdef->setBriefDescription(mdec->briefDescription(), mdec->briefFile(), mdec->briefLine());
    else if (!mdef->briefDescription().isEmpty())
        mdec->setBriefDescription(mdef->briefDescription(), mdef->briefFile(), mdef->briefLine());

    // The argument lists replaced here are not touched afterwards.
    if (mdef->documentation().isEmpty() && !mdec->documentation().isEmpty())
    {
        mdef->setDocumentation(mdec->documentation(), mdec->docFile(), mdec->docLine(), TRUE);
        mdef->setDocsForDefinition(mdec->isDocsForDefinition());
        if (mdecAl)
            mdef->setDeclArgumentList(reparsedArgumentList(mdec->argsString(), mdecAl));
    }
    else if (!mdef->documentation().isEmpty())
    {
        mdec->setDocumentation(mdef->documentation(), mdef->docFile(), mdef->docLine(), TRUE);
        mdec->setDocsForDefinition(mdef->isDocsForDefinition());
        if (mdefAl)
            mdec->setArgumentList(reparsedArgumentList(mdef->argsString(), mdefAl));
    }

    if (mdef->inbodyDocumentation().isEmpty() && !mdec->inbodyDocumentation().isEmpty())
        mdef->setInbodyDocumentation(mdec->inbodyDocumentation(), mdec->inbodyFile(), mdec->inbodyLine());
    else if (!mdef->inbodyDocumentation().isEmpty())
        mdec->setInbodyDocumentation(mdef->inbodyDocumentation(), mdef->inbodyFile(), mdef->inbodyLine());

    if (mdec->getStartBodyLine() != -1 && mdef->getStartBodyLine() == -1)
    {
        mdef->setBodySegment(mdec->getStartBodyLine(), mdec->getEndBodyLine());
        mdef->setBodyDef(mdec->getBodyDef());
    }
    else if (mdef->getStartBodyLine() != -1 && mdec->getStartBodyLine() == -1)
    {
        mdec->setBodySegment(mdef->getStartBodyLine(), mdef->getEndBodyLine());
        mdec->setBodyDef(mdef->getBodyDef());
    }

    uint64 decSpec = mdec->getMemberSpecifiers();
    mdec->mergeMemberSpecifiers(mdef->getMemberSpecifiers());
    mdef->mergeMemberSpecifiers(decSpec);

    if (mdec->getGroupDef() == 0 && mdef->getGroupDef() != 0)
        mdec->setGroupDef(mdef->getGroupDef(), mdef->getGroupPri(), mdef->docFile(), mdef->docLine(),
                          mdef->hasDocumentation(), mdef);
    else if (mdef->getGroupDef() == 0 && mdec->getGroupDef() != 0)
        mdef->setGroupDef(mdec->getGroupDef(), mdec->getGroupPri(), mdec->docFile(), mdec->docLine(),
                          mdec->hasDocumentation(), mdec);

    mdec->mergeRefItems(mdef);
    mdef->mergeRefItems(mdec);

    mdef->setMemberDeclaration(mdec);
    mdec->setMemberDefinition(mdef);

    bool callGraph = mdec->hasCallGraph() || mdef->hasCallGraph();
    bool callerGraph = mdec->hasCallerGraph() || mdef->hasCallerGraph();
    mdef->enableCallGraph(callGraph);
    mdec->enableCallGraph(callGraph);
    mdef->enableCallerGraph(callerGraph);
    mdec->enableCallerGraph(callerGraph);
}

static void copyNames(ArgumentList *dst, ArgumentList *src)
{
    if (dst == 0 || src == 0)
        return;
    ArgumentListIterator dstAli(*dst);
    ArgumentListIterator srcAli(*src);
    for (Argument *a, *b; (a = dstAli.current()) && (b = srcAli.current()); ++dstAli, ++srcAli)
        a->name = b->name;
}

void MemberDef::copyArgumentNames(MemberDef *bmd)
{
    if (bmd == 0)
        return;
    copyNames(m_impl->defArgList, bmd->argumentList());
    copyNames(m_impl->declArgList, bmd->declArgumentList());
}

static void invalidateCanTypes(ArgumentList *al)
{
    if (al == 0)
        return;
    ArgumentListIterator ali(*al);
    for (Argument *a; (a = ali.current()); ++ali)
        a->canType.resize(0);
}

void MemberDef::invalidateCachedArgumentTypes()
{
    invalidateCanTypes(m_impl->defArgList);
    invalidateCanTypes(m_impl->declArgList);
}

void MemberDef::addListReference(Definition *)
{
    visited = TRUE;
    if (!isLinkableInProject())
        return;

    static OptionCache<bool> optimizeForCOpt;
    bool optimizeForC = optimizeForCOpt.get([] { return Config_getBool("OPTIMIZE_OUTPUT_FOR_C"); });
    SrcLangExt lang = getLanguage();
    QCString memLabel;
    if (optimizeForC)
        memLabel = theTranslator->trGlobal(TRUE, TRUE);
    else if (lang == SrcLangExt_Fortran)
        memLabel = theTranslator->trSubprogram(TRUE, TRUE);
    else
        memLabel = theTranslator->trMember(TRUE, TRUE);

    QCString memName = name();
    Definition *pd = getOuterScope();
    QCString pdName;
    if (pd)
        pdName = pd->definitionType() == TypeClass ? static_cast<ClassDef *>(pd)->displayName() : pd->name();
    QCString memArgs;
    if (!isRelated())
    {
        if (isObjCMethod())
        {
            memName = "[" + (pd ? pd->name() : QCString()) + " " + name() + "]";
        }
        else
        {
            if (pd && pd != (Definition *)Lumenta::globalScope)
                memName = pdName + getLanguageSpecificSeparator(lang, TRUE) + memName;
            memArgs = argsString();
        }
    }
    QList<ListItemInfo> *xrefItems = xrefListItems();
    if (xrefItems)
    {
        addRefItem(xrefItems, qualifiedName() + argsString(), memLabel, getOutputFileBase() + "#" + anchor(),
                   memName, memArgs, this);
    }
}

void MemberDef::findSectionsInDocumentation()
{
    docFindSections(documentation(), this, 0, docFile());
}

void MemberDef::warnIfUndocumented() const
{
    if (m_impl->memberGroup)
        return;

    const char *ownerKind;
    Definition *owner;
    if (m_impl->classDef)
        ownerKind = "class", owner = m_impl->classDef;
    else if (m_impl->nspace)
        ownerKind = "namespace", owner = m_impl->nspace;
    else if (m_impl->group)
        ownerKind = "group", owner = m_impl->group;
    else
        ownerKind = "file", owner = m_impl->fileDef;

    static OptionCache<bool> extractAllOpt;
    bool extractAll = extractAllOpt.get([] { return Config_getBool("EXTRACT_ALL"); });
    if (!hasUserDocumentation() && !extractAll && !isFriendClass() && name().find('@') == -1 && owner &&
        owner->name().find('@') == -1 && protectionLevelVisible(m_impl->prot) && !isReference())
    {
        warn_undoc(getDefFileName(), getDefLine(), "Member %s%s (%s) of %s %s is not documented.", name().data(),
                   m_impl->args.isEmpty() ? "" : m_impl->args.data(), memberTypeName().data(), ownerKind,
                   owner->name().data());
    }
}

//----------------------------------------------------------------------------
// Output: declaration rows, links, enumeration rows, documentation blocks
// and tag-file elements

namespace
{
// The options the writers read on every call, read once per run.
struct WriterOptions
{
    bool briefMemberDesc;
    bool repeatBrief;
    bool hideScopeNames;
    bool inlineInfo;
    bool extractPrivate;
    bool extractStatic;
    bool extractAll;
    bool warnIfUndoc;
    bool warnNoParamDoc;
    int enumValuesPerLine;
    bool generateTagFile;
};

const WriterOptions &writerOptions()
{
    static OptionCache<WriterOptions> cache;
    return cache.get([] {
        WriterOptions o;
        o.briefMemberDesc = Config_getBool("BRIEF_MEMBER_DESC");
        o.repeatBrief = Config_getBool("REPEAT_BRIEF");
        o.hideScopeNames = Config_getBool("HIDE_SCOPE_NAMES");
        o.inlineInfo = Config_getBool("INLINE_INFO");
        o.extractPrivate = Config_getBool("EXTRACT_PRIVATE");
        o.extractStatic = Config_getBool("EXTRACT_STATIC");
        o.extractAll = Config_getBool("EXTRACT_ALL");
        o.warnIfUndoc = Config_getBool("WARN_IF_UNDOCUMENTED");
        o.warnNoParamDoc = Config_getBool("WARN_NO_PARAMDOC");
        o.enumValuesPerLine = Config_getInt("ENUM_VALUES_PER_LINE");
        o.generateTagFile = !Config_getString("GENERATE_TAGFILE").isEmpty();
        return o;
    });
}

const QRegExp &anonymousMarker()
{
    static const QRegExp re("@[0-9]+");
    return re;
}

// Writes `text` linked, with the row's container as scope and the member's
// body file as file scope.
void linkify(OutputList &ol, Definition *scope, FileDef *fileScope, MemberDef *self, const QCString &text,
             bool autoBreak = FALSE, bool keepSpaces = FALSE, int indent = 0)
{
    linkifyText(TextGeneratorOLImpl(ol), scope, fileScope, self, text, autoBreak, TRUE, keepSpaces, indent);
}

// Narrowing helpers: each pushes, narrows, calls, and pops.
template <class F>
void htmlOnly(OutputList &ol, F f)
{
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    f();
    ol.popGeneratorState();
}

template <class F>
void allBut(OutputList &ol, std::initializer_list<OutputGenerator::OutputType> off, F f)
{
    ol.pushGeneratorState();
    for (OutputGenerator::OutputType t : off)
        ol.disable(t);
    f();
    ol.popGeneratorState();
}

const char *const g_tagKindWords[] = {"define", "function", "variable", "typedef", "enumeration",
                                      "enumvalue", "signal", "slot", "friend", "dcop", "property",
                                      "event", "interface", "service"};

// The container of a row: the first one given.
Definition *firstContainer(ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd)
{
    if (cd)
        return (Definition *)cd;
    if (nd)
        return (Definition *)nd;
    if (fd)
        return (Definition *)fd;
    return (Definition *)gd;
}
} // namespace

void MemberDef::_writeTagElement(const QCString &anchorFile, bool asEnumValue)
{
    FTextStream &t = Lumenta::tagFile;
    t << "    <member kind=\"" << g_tagKindWords[asEnumValue ? MemberType_EnumValue : m_impl->mtype] << "\"";
    if (!asEnumValue)
    {
        if (m_impl->prot == Protected)
            t << " protection=\"protected\"";
        else if (m_impl->prot == Package)
            t << " protection=\"package\"";
        else if (m_impl->prot == Private)
            t << " protection=\"private\"";
        if (m_impl->virt == Virtual)
            t << " virtualness=\"virtual\"";
        else if (m_impl->virt == Pure)
            t << " virtualness=\"pure\"";
        if (m_impl->stat)
            t << " static=\"yes\"";
    }
    t << ">" << endl;
    if (!asEnumValue)
        t << "      <type>" << convertToXML(typeString()) << "</type>" << endl;
    t << "      <name>" << convertToXML(name()) << "</name>" << endl;
    t << "      <anchorfile>" << convertToXML(anchorFile + Lumenta::htmlFileExtension) << "</anchorfile>" << endl;
    t << "      <anchor>" << convertToXML(anchor()) << "</anchor>" << endl;
    if (!id().isEmpty())
        t << "      <clangid>" << convertToXML(id()) << "</clangid>" << endl;
    t << "      <arglist>" << convertToXML(argsString()) << "</arglist>" << endl;
    if (!asEnumValue)
        writeDocAnchorsToTagFile();
    t << "    </member>" << endl;
}

// The member's names as search words, under its own anchor.
void MemberDef::_addToSearchIndex()
{
    SearchIndexIntf *si = Lumenta::searchIndex;
    if (si == 0 || !isLinkableInProject())
        return;
    si->setCurrentDoc(this, anchor(), FALSE);
    QCString ln = localName(), qn = qualifiedName();
    si->addWord(ln, TRUE);
    if (ln == qn)
        return;
    si->addWord(qn, TRUE);
    if (getClassDef())
        si->addWord(getClassDef()->displayName(), TRUE);
    else if (getNamespaceDef())
        si->addWord(getNamespaceDef()->displayName(), TRUE);
}

void MemberDef::_writeTagData(DefinitionIntf::DefType compoundType)
{
    uint typeMask = 1u << (uint)compoundType;
    if (m_impl->tagDataWritten & typeMask)
        return;
    bool tagOn = writerOptions().generateTagFile;
    if (tagOn && isLinkableInProject())
    {
        _writeTagElement(getOutputFileBase(), FALSE);
        _addToSearchIndex();
    }
    if (isEnumerate() && m_impl->enumFields)
    {
        MemberListIterator it(*m_impl->enumFields);
        for (MemberDef *fmd; (fmd = it.current()); ++it)
        {
            if (fmd->isReference() || !tagOn)
                continue;
            fmd->_writeTagElement(getOutputFileBase(), TRUE);
            fmd->m_impl->tagDataWritten |= typeMask;
            fmd->_addToSearchIndex();
        }
    }
    m_impl->tagDataWritten |= typeMask;
}

void MemberDef::writeLink(OutputList &ol, ClassDef *, NamespaceDef *, FileDef *fd, GroupDef *gd, bool onlyText)
{
    SrcLangExt lang = getLanguage();
    QCString sep = getLanguageSpecificSeparator(lang, TRUE);
    QCString n = name();
    if (!writerOptions().hideScopeNames)
    {
        if (m_impl->enumScope && m_impl->livesInsideEnum)
            n.prepend(m_impl->enumScope->displayName() + sep);
        if (m_impl->classDef && gd && !isRelated())
            n.prepend(m_impl->classDef->displayName() + sep);
        else if (m_impl->nspace && (gd || fd))
            n.prepend(m_impl->nspace->displayName() + sep);
    }
    if (isObjCMethod())
        ol.docify(isStatic() ? "+ " : "- ");
    if (!onlyText && isLinkable())
    {
        if (isEnumValue() && getGroupDef() == 0 && getEnumScope() && getEnumScope()->getGroupDef())
        {
            GroupDef *enumGd = getEnumScope()->getGroupDef();
            ol.writeObjectLink(enumGd->getReference(), enumGd->getOutputFileBase(), anchor(), n);
        }
        else
        {
            ol.writeObjectLink(getReference(), getOutputFileBase(), anchor(), n);
        }
    }
    else
    {
        ol.startBold();
        ol.docify(n);
        ol.endBold();
    }
}

void MemberDef::writeEnumDeclaration(OutputList &typeDecl, ClassDef *cd, NamespaceDef *nd, FileDef *fd,
                                     GroupDef *gd, DefinitionIntf::DefType compoundType)
{
    int numVisibleEnumValues = 0;
    if (m_impl->enumFields)
    {
        MemberListIterator it(*m_impl->enumFields);
        for (MemberDef *fmd; (fmd = it.current()); ++it)
            if (fmd->isBriefSectionVisible())
                numVisibleEnumValues++;
    }
    if (numVisibleEnumValues == 0 && !isBriefSectionVisible())
        return;

    QCString n = name();
    int i = n.findRev("::");
    if (i != -1)
        n = n.right(n.length() - i - 2);
    if (n[0] != '@')
    {
        if (isLinkableInProject() || hasDocumentedEnumValues())
        {
            _writeTagData(compoundType);
            writeLink(typeDecl, cd, nd, fd, gd);
        }
        else
        {
            typeDecl.startBold();
            typeDecl.docify(n);
            typeDecl.endBold();
        }
        typeDecl.writeChar(' ');
    }
    if (!m_impl->enumBaseType.isEmpty())
    {
        typeDecl.writeChar(':');
        typeDecl.writeChar(' ');
        typeDecl.docify(m_impl->enumBaseType);
        typeDecl.writeChar(' ');
    }

    int perLine = writerOptions().enumValuesPerLine;
    if (numVisibleEnumValues == 0 || perLine <= 0)
        return;
    bool wrap = numVisibleEnumValues > perLine;
    typeDecl.docify("{ ");
    int written = 0;
    bool first = TRUE;
    MemberListIterator it(*m_impl->enumFields);
    for (MemberDef *fmd; (fmd = it.current()); ++it)
    {
        if (!fmd->isBriefSectionVisible())
            continue;
        if (!first)
            typeDecl.writeString(", ");
        first = FALSE;
        if (wrap && written % perLine == 0)
        {
            typeDecl.pushGeneratorState();
            typeDecl.disable(OutputGenerator::Man);
            typeDecl.disable(OutputGenerator::RTF);
            typeDecl.lineBreak(0);
            typeDecl.disable(OutputGenerator::Latex);
            typeDecl.writeString("&#160;&#160;");
            typeDecl.popGeneratorState();
        }
        if (fmd->hasDocumentation())
        {
            fmd->_writeTagData(compoundType);
            fmd->writeLink(typeDecl, cd, nd, fd, gd);
        }
        else
        {
            typeDecl.startBold();
            typeDecl.docify(fmd->name());
            typeDecl.endBold();
        }
        if (fmd->hasOneLineInitializer())
        {
            typeDecl.writeString(" ");
            typeDecl.parseText(fmd->initializer());
        }
        allBut(typeDecl, {OutputGenerator::Man}, [&] { typeDecl.writeString("\n"); });
        written++;
    }
    if (wrap)
        htmlOnly(typeDecl, [&] { typeDecl.lineBreak(0); });
    typeDecl.docify(" }");
}

void MemberDef::writeDeclaration(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                                 bool inGroup, DefinitionIntf::DefType compoundType, ClassDef *inheritedFrom,
                                 const char *inheritId)
{
    // Values show inside their enumeration's row except on group pages.
    if (isEnumValue() && !inGroup)
        return;
    const WriterOptions &opt = writerOptions();
    Definition *d = firstContainer(cd, nd, fd, gd);
    if (d == 0)
        return;
    _writeTagData(compoundType);

    QCString cname = d->name();
    QCString cdname = d->displayName();
    QCString cfname = getOutputFileBase();
    SrcLangExt lang = getLanguage();
    FileDef *bodyFile = getBodyDef();
    MemberDef *annMemb = m_impl->annMemb;
    ArgumentList *tArgs = m_impl->tArgList;

    ClassDef *annoClassDef = getClassDefOfAnonymousType();
    bool isAnonymous = annoClassDef || annMemb || m_impl->annEnumType;
    ol.startMemberDeclaration();
    ol.startMemberItem(anchor(), isAnonymous ? 1 : (tArgs ? 3 : 0), inheritId);

    // Without a detailed block the anchor lives in the row.
    bool detailsVisible = isDetailedSectionLinkable();
    bool anchorInRow = !detailsVisible && !annMemb;
    if (anchorInRow)
    {
        QCString lumeName = name();
        if (!cname.isEmpty())
            lumeName.prepend(cdname + getLanguageSpecificSeparator(lang));
        ol.startLumeAnchor(cfname, cname, anchor(), lumeName, argsString());
        allBut(ol, {OutputGenerator::Man, OutputGenerator::Latex}, [&] { ol.docify("\n"); });
    }
    if (annoClassDef || annMemb)
        for (int j = 0; j < s_indentLevel; j++)
            ol.writeNonBreakableSpace(3);

    if (tArgs && lang == SrcLangExt_Cpp)
    {
        if (!isAnonymous)
            ol.startMemberTemplateParams();
        writeTemplatePrefix(ol, tArgs);
        if (!isAnonymous)
            ol.endMemberTemplateParams(anchor(), inheritId);
    }

    // The type, with an anonymous scope in it written out or shortened.
    QCString ltype = m_impl->type;
    if (isTypedef())
        ltype.prepend("typedef ");
    if (isAlias())
        ltype = "using";
    if (ltype.left(7) == "friend ")
        ltype = ltype.right(ltype.length() - 7);
    bool endAnonScopeNeeded = FALSE;
    int l;
    int i = anonymousMarker().match(ltype, 0, &l);
    if (i != -1 && annoClassDef)
    {
        ol.startAnonTypeScope(s_indentLevel++);
        annoClassDef->writeDeclaration(ol, annMemb, inGroup, inheritedFrom, inheritId);
        ol.startMemberItem(anchor(), 2, inheritId);
        for (int j = 0; j < s_indentLevel - 1; j++)
            ol.writeNonBreakableSpace(3);
        QCString varName = ltype.right(ltype.length() - i - l).stripWhiteSpace();
        ol.docify("}");
        if (varName.isEmpty() && (name().isEmpty() || name().at(0) == '@'))
            ol.docify(";");
        endAnonScopeNeeded = TRUE;
    }
    else if (i != -1 && m_impl->annEnumType)
    {
        linkify(ol, d, bodyFile, this, ltype.left(i), TRUE);
        m_impl->annEnumType->writeEnumDeclaration(ol, cd, nd, fd, gd, compoundType);
        linkify(ol, d, m_impl->fileDef, this, ltype.right(ltype.length() - i - l), TRUE);
    }
    else if (i != -1)
    {
        ltype = ltype.left(i) + " { ... } " + removeAnonymousScopes(ltype.right(ltype.length() - i - l));
        linkify(ol, d, bodyFile, this, ltype, TRUE);
    }
    else if (ltype == "@")
    {
        ltype.resize(0);
    }
    else
    {
        if (isObjCMethod())
            ltype = "(" + ltype + ")";
        linkify(ol, d, bodyFile, this, ltype, TRUE);
    }
    if (!ltype.isEmpty())
        allBut(ol, {OutputGenerator::Html}, [&] { ol.docify(" "); });
    if (annMemb)
        htmlOnly(ol, [&] { ol.writeNonBreakableSpace(3); });
    else
        ol.insertMemberAlign(tArgs != 0);

    // The name, as a link when its documentation may be shown.
    if (!name().isEmpty() && name().at(0) != '@')
    {
        bool hiddenByProtection = m_impl->prot == Private && !opt.extractPrivate && !isFriend();
        bool hiddenAsStatic = isStatic() && m_impl->classDef == 0 && !opt.extractStatic;
        if ((isLinkable() || hasDocumentation()) && !hiddenByProtection && !hiddenAsStatic)
        {
            if (annMemb)
            {
                annMemb->writeLink(ol, annMemb->getClassDef(), annMemb->getNamespaceDef(),
                                   annMemb->getFileDef(), annMemb->getGroupDef());
                annMemb->setAnonymousUsed();
                setAnonymousUsed();
            }
            else
            {
                ClassDef *rcd = cd;
                if (isReference() && m_impl->classDef)
                    rcd = m_impl->classDef;
                writeLink(ol, rcd, nd, fd, gd);
            }
        }
        else if (isDocumentedFriendClass())
        {
            writeLink(ol, getClass(name()), 0, 0, 0);
        }
        else
        {
            if (annMemb)
            {
                annMemb->setAnonymousUsed();
                setAnonymousUsed();
            }
            writeLink(ol, cd, nd, fd, gd, TRUE);
        }
    }
    if (!(isEnumerate() && name().at(0) == '@') && Lumenta::indexList)
        Lumenta::indexList->addIndexItem(d, this, 0, 0);

    if (argsString() && !isObjCMethod())
    {
        if (!isDefine())
            ol.writeString(" ");
        linkify(ol, d, bodyFile, this, argsString(), annMemb != 0, FALSE, s_indentLevel);
    }
    if (excpString())
    {
        ol.writeString(" ");
        ol.docify(excpString());
    }
    if (!m_impl->bitfields.isEmpty())
    {
        linkify(ol, d, bodyFile, this, m_impl->bitfields.simplifyWhiteSpace());
    }
    else if (hasOneLineInitializer())
    {
        if (isDefine())
        {
            ol.writeNonBreakableSpace(3);
            linkify(ol, d, bodyFile, this, m_impl->initializer);
        }
        else
        {
            ol.writeString(" ");
            linkify(ol, d, bodyFile, this, m_impl->initializer.simplifyWhiteSpace());
        }
    }
    else if (isAlias())
    {
        ol.writeString(" = ");
        linkify(ol, d, bodyFile, this, m_impl->type);
    }

    // Markers.
    auto writeMarkers = [&](std::initializer_list<std::pair<bool, const char *>> words) {
        ol.writeLatexSpacing();
        QCString s = " [";
        const char *sep = "";
        for (const auto &w : words)
            if (w.first)
                s += sep, s += w.second, sep = ", ";
        s += "]";
        ol.docify(s);
    };
    if ((isObjCMethod() || isObjCProperty()) && isImplementation())
    {
        ol.startTypewriter();
        ol.docify(" [implementation]");
        ol.endTypewriter();
    }
    if (isProperty() && (isSettable() || isGettable()))
    {
        ol.startTypewriter();
        writeMarkers({{isGettable(), "get"}, {isSettable(), "set"}});
        ol.endTypewriter();
    }
    if (isEvent() && (isAddable() || isRemovable() || isRaisable()))
    {
        ol.startTypewriter();
        writeMarkers({{isAddable(), "add"}, {isRemovable(), "remove"}, {isRaisable(), "raise"}});
        ol.endTypewriter();
    }

    if (anchorInRow)
        ol.endLumeAnchor(cfname, anchor());
    ol.endMemberItem();
    if (endAnonScopeNeeded)
        ol.endAnonTypeScope(--s_indentLevel);

    // The brief description with its link to the detailed block.
    if (!briefDescription().isEmpty() && opt.briefMemberDesc)
    {
        Definition *scope = getOuterScope() ? getOuterScope() : d;
        ol.startMemberDescription(anchor(), inheritId);
        ol.generateDoc(briefFile(), briefLine(), scope, this, briefDescription(), TRUE, FALSE, 0, TRUE, FALSE);
        if (detailsVisible)
        {
            htmlOnly(ol, [&] {
                ol.docify(" ");
                bool forward = getGroupDef() != 0 && !inGroup;
                ol.startTextLink(forward ? cfname.data() : 0, anchor());
                ol.parseText(theTranslator->trMore());
                ol.endTextLink();
            });
        }
        ol.pushGeneratorState();
        ol.disableAllBut(OutputGenerator::RTF);
        ol.startParagraph();
        ol.endParagraph();
        ol.popGeneratorState();
        ol.endMemberDescription();
    }
    ol.endMemberDeclaration(anchor(), inheritId);
    warnIfUndocumented();
}

//----------------------------------------------------------------------------
// Labels of the documentation block header

namespace
{
typedef bool (MemberDef::*MemberFlag)() const;
struct LabelRule
{
    MemberFlag test;
    const char *word;
};

// The specifier words, in the order the header shows them.
const LabelRule g_specifierLabels[] = {
    {&MemberDef::isExplicit, "explicit"},  {&MemberDef::isMutable, "mutable"},
    {&MemberDef::isStatic, "static"},      {&MemberDef::isGettable, "get"},
    {&MemberDef::isSettable, "set"},       {&MemberDef::isAddable, "add"},
};
const LabelRule g_eventLabels[] = {
    {&MemberDef::isRaisable, "raise"},    {&MemberDef::isReadable, "read"},  {&MemberDef::isWritable, "write"},
    {&MemberDef::isFinal, "final"},       {&MemberDef::isAbstract, "abstract"},
    {&MemberDef::isOverride, "override"}, {&MemberDef::isInitonly, "initonly"},
    {&MemberDef::isSealed, "sealed"},     {&MemberDef::isNew, "new"},
    {&MemberDef::isOptional, "optional"}, {&MemberDef::isRequired, "required"},
};
// The first that applies.
const LabelRule g_ownershipLabels[] = {
    {&MemberDef::isAssign, "assign"}, {&MemberDef::isCopy, "copy"},   {&MemberDef::isRetain, "retain"},
    {&MemberDef::isWeak, "weak"},     {&MemberDef::isStrong, "strong"}, {&MemberDef::isUnretained, "unsafe_unretained"},
};
const LabelRule g_idlLabels[] = {
    {&MemberDef::isSignal, "signal"},     {&MemberDef::isSlot, "slot"},
    {&MemberDef::isDefault, "default"},   {&MemberDef::isDelete, "delete"},
    {&MemberDef::isNoExcept, "noexcept"}, {&MemberDef::isAttribute, "attribute"},
    {&MemberDef::isUNOProperty, "property"}, {&MemberDef::isReadonly, "readonly"},
    {&MemberDef::isBound, "bound"},
};
const LabelRule g_idlLabelsTail[] = {
    {&MemberDef::isConstrained, "constrained"},       {&MemberDef::isTransient, "transient"},
    {&MemberDef::isMaybeVoid, "maybevoid"},           {&MemberDef::isMaybeDefault, "maybedefault"},
    {&MemberDef::isMaybeAmbiguous, "maybeambiguous"}, {&MemberDef::isPublished, "published"},
};

template <size_t N>
void appendLabels(QStrList &sl, const MemberDef *md, const LabelRule (&rules)[N])
{
    for (const LabelRule &r : rules)
        if ((md->*r.test)())
            sl.append(r.word);
}
} // namespace

void MemberDef::_getLabels(QStrList &sl, Definition *container) const
{
    bool inlineInfo = writerOptions().inlineInfo;
    Specifier lvirt = virtualness();
    bool inherited = m_impl->classDef && container && container->definitionType() == TypeClass &&
                     container != (Definition *)m_impl->classDef;
    bool plainObjC = isObjCMethod() && !isOptional() && !isRequired();
    bool plain = plainObjC ||
                 (m_impl->prot == Public && lvirt == Normal && !isFriend() && !isRelated() &&
                  !(isInline() && inlineInfo) && !isSignal() && !isSlot() && !isStatic() && !inherited &&
                  (m_impl->memSpec & ~Entry::Inline) == 0);
    if (plain)
    {
        if (isObjCMethod() && isImplementation())
            sl.append("implementation");
        return;
    }
    if (getLanguage() == SrcLangExt_VHDL)
        return; // the VHDL support names its own kinds
    if (isFriend())
        sl.append("friend");
    else if (isRelated())
        sl.append("related");
    else
    {
        if (inlineInfo && isInline())
            sl.append("inline");
        appendLabels(sl, this, g_specifierLabels);
        if (isRemovable() && !isUNOProperty())
            sl.append("remove");
        appendLabels(sl, this, g_eventLabels);
        if (isNonAtomic())
            sl.append("nonatomic");
        else if (isObjCProperty())
            sl.append("atomic");
        for (const LabelRule &r : g_ownershipLabels)
            if ((this->*r.test)())
            {
                sl.append(r.word);
                break;
            }
        if (!isObjCMethod())
        {
            static const char *const protWords[] = {0, "protected", "private", "package"};
            if (protWords[m_impl->prot])
                sl.append(protWords[m_impl->prot]);
            if (lvirt == Virtual)
                sl.append("virtual");
            else if (lvirt == Pure)
                sl.append("pure virtual");
            appendLabels(sl, this, g_idlLabels);
            if (isUNOProperty() && isRemovable())
                sl.append("removable");
            appendLabels(sl, this, g_idlLabelsTail);
        }
        if (isObjCProperty() && isImplementation())
            sl.append("implementation");
    }
    if (inherited && !isRelated())
        sl.append("inherited");
}

QCString extractDirection(QCString &docs)
{
    static const QRegExp re("\\[[^\\]]+\\]");
    int l = 0;
    if (re.match(docs, 0, &l) != 0)
        return QCString();
    QCString lower = docs.lower();
    int inPos = lower.find("in", 1);
    int outPos = lower.find("out", 1);
    bool input = inPos != -1 && inPos < l;
    bool output = outPos != -1 && outPos < l;
    if (!input && !output)
        return QCString();
    docs = docs.mid((uint)l);
    return input && output ? "[in,out]" : input ? "[in]" : "[out]";
}

//----------------------------------------------------------------------------
// Signature writers

void writeTemplatePrefix(OutputList &ol, ArgumentList *al)
{
    ol.docify("template<");
    ArgumentListIterator it(*al);
    for (Argument *a; (a = it.current());)
    {
        ol.docify(a->type);
        ol.docify(" ");
        ol.docify(a->name);
        if (a->defval.length() != 0)
        {
            ol.docify(" = ");
            ol.docify(a->defval);
        }
        ++it;
        if (it.current())
            ol.docify(", ");
    }
    ol.docify("> ");
}

QCString addTemplateNames(const QCString &s, const QCString &n, const QCString &t)
{
    QCString result;
    QCString clRealName = n;
    int p = clRealName.find('<');
    if (p != -1)
        clRealName = clRealName.left(p);
    int i = clRealName.findRev("::");
    if (i != -1)
        clRealName = clRealName.right(clRealName.length() - i - 2);
    if (clRealName.isEmpty())
        return s;
    int pos = 0;
    int len = (int)clRealName.length();
    while ((i = s.find(clRealName, pos)) != -1)
    {
        result += s.mid(pos, i - pos);
        uint end = (uint)(i + len);
        char c = end < s.length() ? s.at(end) : '\0';
        if (c == '\0' || (c != '<' && !isId((uchar)c)))
            result += clRealName + t;
        else
            result += clRealName;
        pos = i + len;
    }
    result += s.right(s.length() - pos);
    return result;
}

namespace
{
// Emphasis for the formats that show parameter names that way.
void emphasisOutsideManAndLatex(OutputList &ol, bool latexOn, bool start)
{
    ol.disable(OutputGenerator::Man);
    ol.disable(OutputGenerator::Latex);
    if (start)
        ol.startEmphasis();
    else
        ol.endEmphasis();
    ol.enable(OutputGenerator::Man);
    if (latexOn)
        ol.enable(OutputGenerator::Latex);
}

QCString classTemplateText(ClassDef *cd)
{
    if (cd == 0)
        return QCString();
    QCString n = cd->name();
    int lt = n.find('<');
    int gt = n.findRev('>');
    if (lt != -1 && gt > lt)
        return n.mid(lt, gt - lt + 1);
    if (cd->templateArguments())
        return tempArgListToString(cd->templateArguments());
    return QCString();
}

bool writeTclArgumentList(OutputList &ol, ArgumentList *al)
{
    if (al->count() == 0)
        return FALSE;
    ol.endMemberDocName();
    ol.startParameterList(FALSE);
    ol.startParameterType(TRUE, 0);
    ol.endParameterType();
    ol.startParameterName(FALSE);
    ArgumentListIterator it(*al);
    for (Argument *a; (a = it.current()); ++it)
    {
        if (a->defval.isEmpty())
            ol.docify(a->name + " ");
        else
            ol.docify("?" + a->name + "? ");
    }
    ol.endParameterName(TRUE, FALSE, FALSE);
    return TRUE;
}
} // namespace

bool writeDefArgumentList(OutputList &ol, ClassDef *cd, const QCString &, MemberDef *md)
{
    ArgumentList *defArgList = md->isDocsForDefinition() ? md->argumentList() : md->declArgumentList();
    if (defArgList == 0 || md->isProperty())
        return FALSE;
    bool isDefine = md->isDefine();
    bool isObjC = md->isObjCMethod();
    if (!isDefine)
        ol.docify(" ");
    if (md->getLanguage() == SrcLangExt_Tcl)
        return writeTclArgumentList(ol, defArgList);

    bool latexOn = ol.isEnabled(OutputGenerator::Latex);
    ol.pushGeneratorState();
    ol.endMemberDocName();
    ol.startParameterList(!isObjC);
    ol.enableAll();
    ol.disable(OutputGenerator::Html);
    ol.disable(OutputGenerator::Latex);
    if (!isObjC)
        ol.docify("(");
    ol.endMemberDocName();
    ol.popGeneratorState();

    QCString cName = classTemplateText(cd);
    FileDef *bodyFile = md->getBodyDef();
    bool oneArg = defArgList->count() < 2;
    bool first = TRUE;
    bool paramTypeStarted = FALSE;
    ArgumentListIterator it(*defArgList);
    for (Argument *a; (a = it.current());)
    {
        if (isDefine || first)
        {
            ol.startParameterType(first, 0);
            paramTypeStarted = TRUE;
            if (isDefine)
            {
                ol.endParameterType();
                ol.startParameterName(TRUE);
            }
        }
        if (!a->attrib.isEmpty() && !isObjC)
            ol.docify(a->attrib + " ");
        QCString n = a->type;
        if (isObjC)
            n = "(" + n + ")";
        if (a->type != "...")
        {
            if (!cName.isEmpty())
                n = addTemplateNames(n, cd->name(), cName);
            linkify(ol, cd, bodyFile, md, n);
        }
        if (!isDefine)
        {
            if (paramTypeStarted)
            {
                ol.endParameterType();
                paramTypeStarted = FALSE;
            }
            ol.startParameterName(oneArg);
        }
        if (!a->name.isEmpty() || a->type == "...")
        {
            emphasisOutsideManAndLatex(ol, latexOn, TRUE);
            ol.docify(a->name.isEmpty() ? a->type : a->name);
            emphasisOutsideManAndLatex(ol, latexOn, FALSE);
        }
        if (!a->array.isEmpty())
            ol.docify(a->array);
        if (!a->defval.isEmpty())
        {
            QCString dv = a->defval;
            if (!cName.isEmpty())
                dv = addTemplateNames(dv, cd->name(), cName);
            ol.docify(" = ");
            ol.startTypewriter();
            linkify(ol, cd, bodyFile, md, dv, FALSE, TRUE);
            ol.endTypewriter();
        }
        ++it;
        Argument *next = it.current();
        if (next)
        {
            if (!isObjC)
                ol.docify(", ");
            if (isDefine)
            {
                ol.endParameterName(FALSE, FALSE, TRUE);
            }
            else
            {
                QCString key;
                if (isObjC && next->attrib.length() >= 2)
                {
                    key = next->attrib.mid(1, next->attrib.length() - 2);
                    if (key != ",")
                        key += ":";
                }
                ol.endParameterName(FALSE, FALSE, !isObjC);
                if (paramTypeStarted)
                    ol.endParameterType();
                ol.startParameterType(FALSE, key);
                paramTypeStarted = TRUE;
            }
        }
        first = FALSE;
    }
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Html);
    ol.disable(OutputGenerator::Latex);
    if (!isObjC)
        ol.docify(")");
    ol.enableAll();
    if (defArgList->count() == 0)
        ol.startParameterName(oneArg);
    ol.endParameterName(TRUE, oneArg, !isObjC);
    ol.popGeneratorState();
    if (md->extraTypeChars())
        ol.docify(md->extraTypeChars());
    if (defArgList->constSpecifier)
        ol.docify(" const");
    if (defArgList->volatileSpecifier)
        ol.docify(" volatile");
    if (!defArgList->trailingReturnType.isEmpty())
        linkify(ol, cd, bodyFile, md, defArgList->trailingReturnType);
    return TRUE;
}

namespace
{
void writeExceptionListImpl(OutputList &ol, ClassDef *cd, MemberDef *md, const QCString &exception)
{
    FileDef *bodyFile = md->getBodyDef();
    int index = exception.find('(');
    if (index == -1)
    {
        warn(md->getDefFileName(), md->getDefLine(), "missing ( in exception list on member %s",
             md->name().data());
        ol.docify(" ");
        linkify(ol, cd, bodyFile, md, exception);
        return;
    }
    ol.exceptionEntry(exception.left(index), FALSE);
    ++index;
    int comma;
    while ((comma = exception.find(',', index)) != -1)
    {
        linkify(ol, cd, bodyFile, md, exception.mid(index, comma - index + 1));
        ol.exceptionEntry(0, FALSE);
        index = comma + 1;
    }
    int close = exception.find(')', index);
    if (close != -1)
    {
        linkify(ol, cd, bodyFile, md, removeRedundantWhiteSpace(exception.mid(index, close - index)));
        ol.exceptionEntry(0, TRUE);
    }
    else
    {
        warn(md->getDefFileName(), md->getDefLine(), "missing ) in exception list on member %s",
             md->name().data());
    }
}
} // namespace

void writeExceptionList(OutputList &ol, ClassDef *cd, MemberDef *md)
{
    QCString exception = QCString(md->excpString()).stripWhiteSpace();
    if (exception.left(1) != "{")
    {
        writeExceptionListImpl(ol, cd, md, exception);
        return;
    }
    // An attribute's separate get and set parts: "{get raises(...); set raises(...);}".
    int index = 1;
    int semi;
    while ((semi = exception.find(';', index)) != -1)
    {
        writeExceptionListImpl(ol, cd, md, exception.mid(index, semi - index));
        index = semi + 1;
    }
}

//----------------------------------------------------------------------------
// Documentation block

void MemberDef::writeDocumentation(MemberList *ml, OutputList &ol, const char *scName, Definition *container,
                                   bool inGroup, bool showEnumValues, bool showInline)
{
    bool inFile = container && container->definitionType() == TypeFile;
    if (!isDetailedSectionVisible(inGroup, inFile))
        return;
    if (isEnumValue() && !showEnumValues)
        return;

    SrcLangExt lang = getLanguage();
    QCString sep = getLanguageSpecificSeparator(lang, TRUE);
    QCString scopeName = scName;
    QCString memAnchor = anchor();
    QCString ciname = container->name();
    if (container->definitionType() == TypeGroup)
    {
        if (m_impl->classDef)
            scopeName = m_impl->classDef->displayName();
        else if (m_impl->nspace)
            scopeName = m_impl->nspace->displayName();
        else if (m_impl->fileDef)
            scopeName = m_impl->fileDef->displayName();
        ciname = ((GroupDef *)container)->groupTitle();
    }
    else if (inFile && m_impl->nspace)
    {
        memAnchor.prepend("file_");
    }
    QCString cname = container->name();
    QCString cfname = getOutputFileBase();
    QCString ldef = definition();
    QCString title = name();
    if (isEnumerate())
    {
        if (name().at(0) == '@')
        {
            ldef = title = "anonymous enum";
            if (!m_impl->enumBaseType.isEmpty())
                ldef += " : " + m_impl->enumBaseType;
        }
        else
        {
            ldef.prepend("enum ");
        }
    }
    else if (isEnumValue() && ldef.at(0) == '@')
    {
        ldef = ldef.mid(2);
    }

    ol.pushGeneratorState();
    QStrList sl;
    _getLabels(sl, container);
    _writeDocHeader(ml, ol, container, ldef, cfname, cname, ciname, title, memAnchor, sep, scopeName, showInline,
                    sl);
    _writeDocBody(ol, container, scopeName, cfname, ciname, cname);
    ol.endIndent();
    ol.popGeneratorState();

    const WriterOptions &opt = writerOptions();
    if (!opt.extractAll && opt.warnIfUndoc && opt.warnNoParamDoc && !Lumenta::suppressDocWarnings)
    {
        if (!hasDocumentedParams())
            warn_doc_error(docFile(), docLine(), "parameters of member %s are not (all) documented",
                           qualifiedName().data());
        if (!hasDocumentedReturnType() && isFunction() && hasDocumentation())
            warn_doc_error(docFile(), docLine(), "return type of member %s is not documented",
                           qualifiedName().data());
    }
}

namespace
{
// The definition text of an Objective-C method as its signature.
QCString objCMethodSignature(QCString ldef, bool isStatic)
{
    int dc = ldef.find("::");
    if (dc != -1)
    {
        int blank = ldef.findRev(' ', dc);
        if (blank != -1)
            ldef = ldef.left(blank + 1) + ldef.mid(dc + 2);
    }
    int colon = ldef.find(':');
    if (colon != -1)
        ldef = ldef.left(colon + 1);
    int e = (int)ldef.length();
    int p = e - 1;
    while (p >= 0 && (isId((uchar)ldef.at(p)) || ldef.at(p) == ':'))
        p--;
    while (p >= 0 && isspace((uchar)ldef.at(p)))
        p--;
    if (p > 0)
        ldef = "(" + ldef.left(p + 1) + ")" + ldef.mid(p + 1);
    return (isStatic ? "+ " : "- ") + ldef;
}

void writeLabelsTo(OutputList &ol, const QStrList &sl)
{
    ol.startLabels();
    QListIterator<char> it(sl);
    for (const char *s; (s = it.current());)
    {
        ++it;
        ol.writeLabel(s, it.current() == 0);
    }
    ol.endLabels();
}
} // namespace

void MemberDef::_writeDocHeader(MemberList *ml, OutputList &ol, Definition *container, const QCString &ldef,
                                const QCString &cfname, const QCString &cname, const QCString &ciname,
                                const QCString &title, const QCString &memAnchor, const QCString &sep,
                                const QCString &scopeName, bool showInline, const QStrList &sl)
{
    QCString lumeName = name();
    if (!scopeName.isEmpty())
        lumeName.prepend(scopeName + sep);
    FileDef *bodyFile = getBodyDef();
    bool hasParameterList = FALSE;
    bool labelsTable = FALSE;
    int l;
    int i = anonymousMarker().match(ldef, 0, &l);
    if ((isVariable() || isTypedef()) && i != -1)
    {
        ol.startLumeAnchor(cfname, cname, memAnchor, lumeName, argsString());
        ol.startMemberDoc(ciname, name(), memAnchor, name(), showInline);
        MemberDef *enumMd = 0;
        QCString marker = ldef.mid(i, l);
        if (ml)
        {
            MemberListIterator it(*ml);
            for (MemberDef *vmd; (vmd = it.current()) && enumMd == 0; ++it)
                if (vmd->isEnumerate() && vmd->name() == marker)
                    enumMd = vmd;
        }
        if (enumMd)
        {
            linkify(ol, container, bodyFile, this, ldef.left(i));
            enumMd->writeEnumDeclaration(ol, m_impl->classDef, m_impl->nspace, m_impl->fileDef, m_impl->group,
                                         TypeMember);
            linkify(ol, container, bodyFile, this, ldef.right(ldef.length() - i - l));
        }
        else
        {
            int ei = i + l;
            int ni;
            int p = i + l;
            while ((ni = anonymousMarker().match(ldef, p, &l)) != -1)
                ei = ni + l, p = ni + l;
            int si = ldef.find(' ');
            if (si == -1)
                si = 0;
            ol.startMemberDocName(isObjCMethod());
            ol.docify(ldef.left(si));
            ol.docify(" { ... } ");
            ni = ldef.find("::", si);
            if (ni != -1 && ni >= ei)
                ei = ni + 2;
            linkify(ol, container, bodyFile, this, ldef.right(ldef.length() - ei));
        }
    }
    else
    {
        ol.startLumeAnchor(cfname, cname, memAnchor, lumeName, argsString());
        ol.startMemberDoc(ciname, name(), memAnchor, title, showInline);
        if (!writerOptions().hideScopeNames && getLanguage() == SrcLangExt_Cpp)
        {
            QList<ArgumentList> lists;
            if (m_impl->defTmpArgLists)
                lists = *m_impl->defTmpArgLists;
            else if (m_impl->classDef && m_impl->classDef->name().find('<') == -1)
            {
                m_impl->classDef->getTemplateParameterLists(lists);
                if (m_impl->tArgList)
                    lists.append(m_impl->tArgList);
            }
            else if (m_impl->tArgList)
                lists.append(m_impl->tArgList);
            QListIterator<ArgumentList> it(lists);
            for (ArgumentList *tal; (tal = it.current()); ++it)
            {
                if (tal->count() == 0)
                    continue;
                ol.startMemberDocPrefixItem();
                writeTemplatePrefix(ol, tal);
                ol.endMemberDocPrefixItem();
            }
        }
        if (sl.count() > 0)
        {
            labelsTable = TRUE;
            htmlOnly(ol, [&] {
                ol.writeString("<table class=\"mlabels\">\n");
                ol.writeString("  <tr>\n");
                ol.writeString("  <td class=\"mlabels-left\">\n");
            });
        }
        ol.startMemberDocName(isObjCMethod());
        QCString def = ldef;
        if (m_impl->classDef && m_impl->classDef->isObjectiveC())
            def = objCMethodSignature(def, isStatic());
        linkify(ol, container, bodyFile, this, substitute(def, "::", sep));
        hasParameterList = writeDefArgumentList(ol, m_impl->classDef, scopeName, this);
        if (hasOneLineInitializer())
        {
            if (isDefine())
            {
                ol.writeNonBreakableSpace(3);
                linkify(ol, container, bodyFile, this, m_impl->initializer);
            }
            else
            {
                ol.docify(" ");
                linkify(ol, container, bodyFile, this, m_impl->initializer.simplifyWhiteSpace());
            }
        }
        if (excpString())
        {
            writeExceptionList(ol, m_impl->classDef, this);
            hasParameterList = TRUE;
        }
    }

    if (sl.count() > 0)
        allBut(ol, {OutputGenerator::Html}, [&] { writeLabelsTo(ol, sl); });
    if (hasParameterList)
    {
        ol.endParameterList();
        ol.endMemberDoc(TRUE);
    }
    else
    {
        ol.endMemberDocName();
        ol.endMemberDoc(FALSE);
    }
    htmlOnly(ol, [&] {
        if (labelsTable)
        {
            ol.writeString("  </td>\n");
            ol.writeString("  <td class=\"mlabels-right\">\n");
            writeLabelsTo(ol, sl);
            ol.writeString("  </td>\n");
            ol.writeString("  </tr>\n");
            ol.writeString("</table>\n");
        }
        ol.writeString("</div>");
    });
    ol.endLumeAnchor(cfname, memAnchor);
    ol.startIndent();
}

void MemberDef::_writeDocBody(OutputList &ol, Definition *container, const QCString &scopeName,
                              const QCString &cfname, const QCString &ciname, const QCString &cname)
{
    const WriterOptions &opt = writerOptions();
    Definition *ctx = getOuterScope() ? getOuterScope() : container;
    if (hasMultiLineInitializer())
    {
        ol.startBold();
        ol.parseText(isDefine() ? theTranslator->trDefineValue() : theTranslator->trInitialValue());
        ol.endBold();
        ParserInterface *pIntf = Lumenta::parserManager ? Lumenta::parserManager->getParser(getDefFileExtension())
                                                        : 0;
        if (pIntf)
        {
            pIntf->resetCodeParserState();
            ol.startCodeFragment();
            pIntf->parseCode(ol, scopeName, m_impl->initializer, FALSE, 0, getFileDef(), -1, -1, TRUE, this,
                             FALSE, this);
            ol.endCodeFragment();
        }
    }
    const MemberDef *src = m_impl->templateMaster ? m_impl->templateMaster : this;
    QCString brief = src->briefDescription();
    QCString detailed = src->documentation();
    ArgumentList *docArgList = src->m_impl->defArgList;
    if (!brief.isEmpty() && (opt.repeatBrief || !opt.briefMemberDesc))
    {
        ol.startParagraph();
        ol.generateDoc(briefFile(), briefLine(), ctx, this, brief, FALSE, FALSE, 0, TRUE, FALSE);
        ol.endParagraph();
    }
    if (!detailed.isEmpty() || !inbodyDocumentation().isEmpty())
    {
        ol.generateDoc(docFile(), docLine(), ctx, this, detailed + "\n", TRUE, FALSE);
        if (!inbodyDocumentation().isEmpty())
            ol.generateDoc(inbodyFile(), inbodyLine(), ctx, this, inbodyDocumentation() + "\n", TRUE, FALSE);
    }
    if (docArgList && docArgList->hasDocumentation())
    {
        QCString paramDocs;
        ArgumentListIterator it(*docArgList);
        for (Argument *a; (a = it.current()); ++it)
        {
            if (!a->hasDocumentation())
                continue;
            QCString docs = a->docs;
            QCString direction = extractDirection(docs);
            paramDocs += "@param" + direction + " " + a->name + " " + docs;
        }
        ol.generateDoc(docFile(), docLine(), ctx, this, paramDocs, TRUE, FALSE);
    }
    _writeEnumValues(ol, container, cfname, ciname, cname);
    _writeReimplements(ol);
    _writeReimplementedBy(ol);
    _writeCategoryRelation(ol);
    _writeExamples(ol);
    _writeTypeConstraints(ol);
    writeSourceDef(ol, cname);
    writeSourceRefs(ol, cname);
    writeSourceReffedBy(ol, cname);
    writeInlineCode(ol, cname);
    // Call and caller graphs need the graph subsystem; without one they
    // write nothing.
}

//----------------------------------------------------------------------------
// Documentation sections

void MemberDef::_writeEnumValues(OutputList &ol, Definition *container, const QCString &cfname,
                                 const QCString &ciname, const QCString &cname)
{
    if (!isEnumerate() || m_impl->enumFields == 0)
        return;
    bool first = TRUE;
    Definition *ctx = getOuterScope() ? getOuterScope() : container;
    MemberListIterator it(*m_impl->enumFields);
    for (MemberDef *fmd; (fmd = it.current()); ++it)
    {
        if (!fmd->isLinkable())
            continue;
        if (first)
            ol.startDescTable(theTranslator->trEnumerationValues());
        first = FALSE;
        ol.addIndexItem(fmd->name(), ciname);
        ol.addIndexItem(ciname, fmd->name());
        if (Lumenta::indexList)
            Lumenta::indexList->addIndexItem(container, fmd, 0, 0);
        ol.startDescTableTitle();
        ol.startLumeAnchor(cfname, cname, fmd->anchor(), fmd->name(), fmd->argsString());
        ol.docify(fmd->name());
        ol.disableAllBut(OutputGenerator::Man);
        ol.writeString(" ");
        ol.enableAll();
        ol.endLumeAnchor(cfname, fmd->anchor());
        ol.endDescTableTitle();
        ol.startDescTableData();
        ol.generateDoc(fmd->briefFile(), fmd->briefLine(), ctx, fmd, fmd->briefDescription(), TRUE, FALSE);
        ol.generateDoc(fmd->docFile(), fmd->docLine(), ctx, fmd, fmd->documentation() + "\n", TRUE, FALSE);
        ol.endDescTableData();
    }
    if (!first)
        ol.endDescTable();
}

namespace
{
void writePageRefIfLinkable(OutputList &ol, Definition *d)
{
    if (d->isLinkableInProject())
        writePageRef(ol, d->getOutputFileBase(), d->anchor());
}

void writeMemberLink(OutputList &ol, MemberDef *md, ClassDef *cd)
{
    ol.writeObjectLink(md->getReference(), md->getOutputFileBase(), md->anchor(), cd->displayName());
    writePageRefIfLinkable(ol, md);
}
} // namespace

void MemberDef::_writeReimplements(OutputList &ol)
{
    MemberDef *bmd = m_impl->redefines;
    ClassDef *bcd = bmd ? bmd->getClassDef() : 0;
    if (bcd == 0 || !bcd->isLinkable())
        return;
    ol.startParagraph();
    bool implemented = bmd->virtualness() == Pure || bcd->compoundType() == ClassDef::Interface;
    QCString text = implemented ? theTranslator->trImplementedFromList(1) : theTranslator->trReimplementedFromList(1);
    int markerPos = text.find("@0");
    if (markerPos == -1)
    {
        err("translation error: no marker in trReimplementsFromList()\n");
        ol.endParagraph();
        return;
    }
    ol.parseText(text.left(markerPos));
    if (bmd->isLinkable())
    {
        writeMemberLink(ol, bmd, bcd);
    }
    else
    {
        ol.writeObjectLink(bcd->getReference(), bcd->getOutputFileBase(), 0, bcd->displayName());
        writePageRefIfLinkable(ol, bcd);
    }
    ol.parseText(text.mid(markerPos + 2));
    ol.endParagraph();
}

void MemberDef::_writeReimplementedBy(OutputList &ol)
{
    MemberList *bml = m_impl->redefinedBy;
    if (bml == 0)
        return;
    // The linkable entries, up to the first one without a class.
    std::vector<MemberDef *> linkable;
    MemberListIterator it(*bml);
    for (MemberDef *bmd; (bmd = it.current()) && bmd->getClassDef(); ++it)
        if (bmd->isLinkable() && bmd->getClassDef()->isLinkable())
            linkable.push_back(bmd);
    int count = (int)linkable.size();
    if (count == 0)
        return;
    ol.startParagraph();
    bool implemented = m_impl->virt == Pure ||
                       (m_impl->classDef && m_impl->classDef->compoundType() == ClassDef::Interface);
    QCString text = implemented ? theTranslator->trImplementedInList(count) : theTranslator->trReimplementedInList(count);
    static const QRegExp marker("@[0-9]+");
    int index = 0;
    int newIndex;
    int matchLen;
    while ((newIndex = marker.match(text, index, &matchLen)) != -1)
    {
        ol.parseText(text.mid(index, newIndex - index));
        bool ok;
        int entryIndex = text.mid(newIndex + 1, matchLen - 1).toInt(&ok);
        // Marker 0 names the last entry.
        if (ok && entryIndex >= 0 && entryIndex < count)
        {
            MemberDef *bmd = linkable[count - 1 - entryIndex];
            writeMemberLink(ol, bmd, bmd->getClassDef());
        }
        index = newIndex + matchLen;
    }
    ol.parseText(text.mid(index));
    ol.endParagraph();
}

void MemberDef::_writeCategoryRelation(OutputList &ol)
{
    MemberDef *rel = m_impl->categoryRelation;
    if (m_impl->classDef == 0 || rel == 0 || !rel->isLinkable())
        return;
    QCString text;
    QCString name;
    ClassDef *target = 0;
    if (m_impl->category)
    {
        text = theTranslator->trProvidedByCategory();
        target = m_impl->category;
    }
    else if (m_impl->classDef->categoryOf())
    {
        text = theTranslator->trExtendsClass();
        target = m_impl->classDef->categoryOf();
    }
    if (target)
        name = target->displayName();
    int i = text.find("@1");
    if (i == -1 || name.isEmpty())
        return;
    ol.startParagraph();
    ol.parseText(text.left(i));
    ol.writeObjectLink(target->getReference(), target->getOutputFileBase(), rel->anchor(), name);
    ol.parseText(text.mid(i + 2));
    ol.endParagraph();
}

void MemberDef::_writeExamples(OutputList &ol)
{
    if (!hasExamples())
        return;
    ol.startSimpleSect(OutputGenerator::Examples, 0, 0, theTranslator->trExamples() + ": ");
    ol.startDescForItem();
    writeExample(ol, m_impl->exampleSDict);
    ol.endDescForItem();
    ol.endSimpleSect();
}

void MemberDef::_writeTypeConstraints(OutputList &ol)
{
    if (m_impl->typeConstraints)
        writeTypeConstraints(ol, this, m_impl->typeConstraints);
}

//----------------------------------------------------------------------------
// Inline field table of simple structs

QCString simplifyTypeForTable(const QCString &s)
{
    QCString ts = removeAnonymousScopes(s);
    if (ts.right(2) == "::")
        ts = ts.left(ts.length() - 2);
    static const QRegExp re("[A-Z_a-z0-9]+::");
    int i, l;
    while ((i = re.match(ts, 0, &l)) != -1)
        ts = ts.left(i) + ts.mid(i + l);
    i = ts.findRev('.');
    if (i != -1)
        ts = ts.left(i);
    i = ts.findRev('.');
    if (i != -1)
        ts = ts.right(ts.length() - i - 1);
    return ts;
}

void MemberDef::writeMemberDocSimple(OutputList &ol, Definition *container)
{
    const WriterOptions &opt = writerOptions();
    Definition *scope = getOuterScope();
    QCString lumeName = name();
    if (lumeName.at(0) == '@')
        lumeName = "__unnamed__";
    QCString memAnchor = anchor();
    QCString cfname = getOutputFileBase();
    QCString cname = scope ? scope->name() : QCString();
    FileDef *bodyFile = getBodyDef();

    ol.startInlineMemberType();
    ol.startLumeAnchor(cfname, cname, memAnchor, lumeName, argsString());
    QCString ts = m_impl->accessorType.isEmpty() ? m_impl->type : m_impl->accessorType;
    if (isTypedef())
        ts.prepend("typedef ");
    ts = simplifyTypeForTable(ts);
    ClassDef *cd = m_impl->accessorClass;
    if (cd)
    {
        for (const char *prefix : {"struct ", "union ", "class "})
        {
            if (ts.left(qstrlen(prefix)) == prefix)
            {
                ol.writeString(prefix);
                ts = ts.mid(qstrlen(prefix));
            }
        }
        ol.writeObjectLink(cd->getReference(), cd->getOutputFileBase(), cd->anchor(), ts);
    }
    else
    {
        linkify(ol, scope, bodyFile, this, ts, TRUE);
    }
    ol.endLumeAnchor(cfname, memAnchor);
    ol.endInlineMemberType();

    ol.startInlineMemberName();
    ol.docify(lumeName);
    if (isVariable() && argsString() && !isObjCMethod())
        linkify(ol, getOuterScope(), bodyFile, this, argsString());
    if (!m_impl->bitfields.isEmpty())
        linkify(ol, getOuterScope(), bodyFile, this, m_impl->bitfields.simplifyWhiteSpace());
    ol.endInlineMemberName();

    ol.startInlineMemberDoc();
    Definition *ctx = scope ? scope : container;
    if (!briefDescription().isEmpty() && (opt.repeatBrief || !opt.briefMemberDesc))
        ol.generateDoc(briefFile(), briefLine(), ctx, this, briefDescription(), FALSE, FALSE, 0, TRUE, FALSE);
    if (!documentation().isEmpty())
        ol.generateDoc(docFile(), docLine(), ctx, this, documentation() + "\n", FALSE, FALSE);
    ol.endInlineMemberDoc();
}
