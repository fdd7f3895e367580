/*
 * Implements the class model of a documentation run: each ClassDef keeps its relations, member
 * lists, template data and output names in one private record, m_impl. Members enter through
 * insertMember(), which files them in lists and in a dictionary by name; mergeMembers() then adds
 * what the bases pass on, so it needs the bases and members to be in place. Sorting the derived
 * classes and making the members of page-made instances wait until a getter asks. Display names
 * and output file bases are cached only while the model is frozen.
 */
#include "model/classdef.h"
#include "model/classdef_p.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/substitute.h"
#include "config/options.h"
#include "base/debug.h"
#include "config/message.h"
#include "model/arguments.h"
#include "model/entry.h"
#include "model/example.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/foldedcompare.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "translator/language.h"
#include "model/resolve.h"
#include "model/symbolmap.h"
#include "model/vhdlkinds.h"
#include "util/util.h"

//----------------------------------------------------------------------------
// The private record

ClassDefImpl::~ClassDefImpl()
{
  delete incInfo;
  delete inherits;
  delete inheritedBy;
  delete allMemberNameInfoSDict;
  delete tempArgs;
  delete typeConstraints;
  delete exampleSDict;
  delete innerClasses;
  delete usesImplClassDict;
  delete usedByImplClassDict;
  delete usesIntfClassDict;
  delete templateInstances;
  delete variableInstances;
  // variableInstances is a mere index without auto-delete, so deleting it leaves the instances
  // alone. Clearing madeInstances is the step that lets go of them.
  madeInstances.clear();
  delete templBaseClassNames;
  delete memberGroupSDict;
  delete taggedInnerClasses;
}

//----------------------------------------------------------------------------
// Construction

ClassDef::ClassDef(const char *defFileName, int defLine, int defColumn, const char *nm, CompoundType ct,
                   const char *lref, const char *fName, bool isSymbol, bool isJavaEnum)
    : Definition(defFileName, defLine, defColumn, removeRedundantWhiteSpace(nm), 0, 0, isSymbol)
{
  visited = FALSE;
  setReference(lref);
  m_impl = new ClassDefImpl;
  m_impl->memberLists.setAutoDelete(TRUE);
  // compType and isJavaEnum must be set before the file name is worked out below, because
  // compoundTypeString() reads both. A struct Color gets "structColor", while the same name given
  // as a Java enum of type Class gets "enumColor".
  m_impl->compType = ct;
  m_impl->isJavaEnum = isJavaEnum;
  const Options &o = options();
  m_impl->subGrouping = o.SUBGROUPING;
  // Starts as the option and is only ever cleared by the code here: a base, a derived class or a
  // member that is no plain public data or type ends it for good.
  m_impl->isSimple = o.INLINE_SIMPLE_STRUCTS;
  SrcLangExt lang = getLanguageFromFileName(defFileName);
  // A Fortran module's compound word is "module": its page takes the
  // word its member list page and its title use.
  if (lang == SrcLangExt_Fortran) setLanguage(lang);
  // A given name just loses its extension; no compound word is put in front of it. The name is
  // fixed here, so a later setCompoundType() does not change it.
  if (fName)
    m_impl->fileName = stripExtension(fName);
  else
    m_impl->fileName = compoundTypeString() + name();
  m_impl->isLocal =
      (lang == SrcLangExt_Cpp || lang == SrcLangExt_ObjC) && guessSection(defFileName) == Entry::SOURCE_SEC;
  // Tested on the name as passed in: a C# class "List<T>" is generic, a plain "List" is not.
  m_impl->isGeneric = lang == SrcLangExt_CSharp && QCString(nm).find('<') != -1;
}

namespace
{
// The templates whose variable instances the current page may find.
std::vector<ClassDef *> g_templatesWithInstances;
// the output file bases a worker works out (see modelMemoryShared)
OwnTexts<ClassDef> g_ownFileBases;
} // namespace

ClassDef::~ClassDef()
{
  // The kept texts are looked up by the address of the class. Without this a class created later
  // at the same address could be given the file base of this one.
  g_ownFileBases.forget(this);
  noteScopeNestingChange(); // a path may lead through it
  // A template is in g_templatesWithInstances exactly while its variableInstances has entries:
  // getVariableInstance() adds it before the first insertion, and forgetVariableInstances()
  // empties both sides. The search therefore finds it, which erase() with a single iterator
  // requires.
  if (m_impl->variableInstances && !m_impl->variableInstances->isEmpty())
    g_templatesWithInstances.erase(std::find(g_templatesWithInstances.begin(), g_templatesWithInstances.end(), this));
  delete m_impl;
}

//----------------------------------------------------------------------------
// Simple accessors and setters

ClassDef::CompoundType ClassDef::compoundType() const { return m_impl->compType; }
Protection ClassDef::protection() const { return m_impl->prot; }
BaseClassList *ClassDef::baseClasses() const { return m_impl->inherits; }
ClassDef *ClassDef::documentedBaseClass() const
{
  if (m_impl->inherits == 0) return 0;
  QListIterator<BaseClassDef> it(*m_impl->inherits);
  for (BaseClassDef *bcd; (bcd = it.current()); ++it)
  {
    ClassDef *base = bcd->classDef;
    if (!base->briefDescription().isEmpty() || !base->documentation().isEmpty()) return base;
  }
  return 0;
}
BaseClassList *ClassDef::subClasses() const
{
  // insertSubClass() appends without sorting, so the order is put right here, before a caller can
  // see the list. Code in this file that walks the derived classes goes through this getter and
  // not through inheritedBy.
  flushSubClasses();
  return m_impl->inheritedBy;
}
MemberNameInfoSDict *ClassDef::memberNameInfoSDict() const
{
  // For an instance made by a page this first creates every member still outstanding. The result
  // may still be 0, as the dictionary is created with the first recorded member.
  makeAllPendingMembers();
  return m_impl->allMemberNameInfoSDict;
}
ArgumentList *ClassDef::templateArguments() const { return m_impl->tempArgs; }
ArgumentList *ClassDef::typeConstraints() const { return m_impl->typeConstraints; }
NamespaceDef *ClassDef::getNamespaceDef() const { return m_impl->nspace; }
FileDef *ClassDef::getFileDef() const { return m_impl->fileDef; }
QDict<ClassDef> *ClassDef::getTemplateInstances() const { return m_impl->templateInstances; }
ClassDef *ClassDef::templateMaster() const { return m_impl->templateMaster; }
bool ClassDef::isMadeByPage() const { return m_impl->madeByPage; }
void ClassDef::setMadeByPage() { m_impl->madeByPage = true; }
// Tests that there is a list, not that it has entries: an empty template argument list still makes
// the class a template.
bool ClassDef::isTemplate() const { return m_impl->tempArgs != 0; }
IncludeInfo *ClassDef::includeInfo() const { return m_impl->incInfo; }
UsesClassDict *ClassDef::usedImplementationClasses() const { return m_impl->usesImplClassDict; }
UsesClassDict *ClassDef::usedByImplementationClasses() const { return m_impl->usedByImplClassDict; }
UsesClassDict *ClassDef::usedInterfaceClasses() const { return m_impl->usesIntfClassDict; }
bool ClassDef::isTemplateArgument() const { return m_impl->isTemplArg; }
ClassDef *ClassDef::categoryOf() const { return m_impl->categoryOf; }
QList<MemberList> &ClassDef::getMemberLists() const
{
  makeAllPendingMembers();
  return m_impl->memberLists;
}
MemberGroupSDict *ClassDef::getMemberGroupSDict() const { return m_impl->memberGroupSDict; }
ClassSDict *ClassDef::getClassSDict() const { return m_impl->innerClasses; }
bool ClassDef::isLocal() const { return m_impl->isLocal; }
bool ClassDef::isUsedOnly() const { return m_impl->usedOnly; }
bool ClassDef::isSimple() const
{
  // Making a member may clear isSimple, so the flag has no final value while members are
  // outstanding.
  makeAllPendingMembers();
  return m_impl->isSimple;
}
MemberDef *ClassDef::isSmartPointer() const
{
  // Only the members of this one name are needed, which spares a page-made instance the cost of
  // making the others. Inserting the operator is what sets arrowOperator.
  makePendingMembers("operator->");
  return m_impl->arrowOperator;
}
ClassList *ClassDef::taggedInnerClasses() const { return m_impl->taggedInnerClasses; }
ClassDef *ClassDef::tagLessReference() const { return m_impl->tagLessRef; }
bool ClassDef::isJavaEnum() const { return m_impl->isJavaEnum; }
bool ClassDef::isGeneric() const { return m_impl->isGeneric; }
QDict<int> *ClassDef::getTemplateBaseClassNames() const { return m_impl->templBaseClassNames; }
const QStrList &ClassDef::getFiles() const { return m_impl->files; }
ExampleSDict *ClassDef::exampleList() const { return m_impl->exampleSDict; }
bool ClassDef::subGrouping() const { return m_impl->subGrouping; }
bool ClassDef::isStatic() const { return m_impl->isStatic; }
uint64 ClassDef::getClassSpecifier() const { return m_impl->spec; }
const SDict<QCString> &ClassDef::vhdlSummaryTitles() const
{
  // An empty dictionary shared by the classes without titles, so that the getter can return a
  // reference and callers can iterate without a null test.
  static const SDict<QCString> s_none(1);
  return m_impl->vhdlSummaryTitles ? *m_impl->vhdlSummaryTitles : s_none;
}

void ClassDef::setNamespace(NamespaceDef *nd) { m_impl->nspace = nd; }
void ClassDef::setFileDef(FileDef *fd) { m_impl->fileDef = fd; }
void ClassDef::setSubGrouping(bool enabled) { m_impl->subGrouping = enabled; }
void ClassDef::setProtection(Protection p) { m_impl->prot = p; }
void ClassDef::setIsStatic(bool b) { m_impl->isStatic = b; }
void ClassDef::setCompoundType(CompoundType t) { m_impl->compType = t; }
void ClassDef::setTemplateMaster(ClassDef *tm) { m_impl->templateMaster = tm; }
void ClassDef::makeTemplateArgument(bool b) { m_impl->isTemplArg = b; }
void ClassDef::setCategoryOf(ClassDef *cd) { m_impl->categoryOf = cd; }
void ClassDef::setUsedOnly(bool b) { m_impl->usedOnly = b; }
void ClassDef::setTagLessReference(ClassDef *cd) { m_impl->tagLessRef = cd; }
void ClassDef::setClassSpecifier(uint64 spec) { m_impl->spec = spec; }

//----------------------------------------------------------------------------
// Derived flags

bool ClassDef::isAbstract() const
{
  // A pure virtual member sets the flag when it is inserted, so outstanding members have to exist
  // before the flag is read. The specifier makes a class abstract even without such a member.
  makeAllPendingMembers();
  return m_impl->isAbstract || (m_impl->spec & Entry::Abstract);
}
bool ClassDef::isFinal() const { return m_impl->spec & Entry::Final; }
bool ClassDef::isSealed() const { return m_impl->spec & Entry::Sealed; }
bool ClassDef::isPublished() const { return m_impl->spec & Entry::Published; }
bool ClassDef::isObjectiveC() const { return getLanguage() == SrcLangExt_ObjC; }
bool ClassDef::isCSharp() const { return getLanguage() == SrcLangExt_CSharp; }

bool ClassDef::isExtension() const
{
  // An extension is a name whose first pair of parentheses holds nothing but white space. For
  // "Foo( )" b is 3 and e is 5, so the text between is one blank and the answer is yes; "Foo(Bar)"
  // yields "Bar" and is no extension.
  const QCString &n = name();
  int b = n.find('(');
  int e = n.find(')');
  return b != -1 && e != -1 && b < e && n.mid(b + 1, e - b - 1).stripWhiteSpace().isEmpty();
}

QCString ClassDef::compoundTypeString() const
{
  // The words end up in file names as well as in titles: the constructor and
  // getMemberListFileName() put them before the class name. Changing a word therefore moves pages
  // and breaks links to them.
  if (getLanguage() == SrcLangExt_Fortran)
  {
    switch (m_impl->compType)
    {
      case Class: return "module";
      case Struct: return "type";
      case Union: return "union";
      case Interface: return "interface";
      case Protocol: return "protocol";
      case Category: return "category";
      case Exception: return "exception";
      default: return "unknown";
    }
  }
  switch (m_impl->compType)
  {
    case Class: return isJavaEnum() ? "enum" : "class";
    case Struct: return "struct";
    case Union: return "union";
    // An Objective-C interface is what other languages call a class, and it takes that word here
    // and in its file name.
    case Interface: return isObjectiveC() ? "class" : "interface";
    case Protocol: return "protocol";
    case Category: return "category";
    case Exception: return "exception";
    case Service: return "service";
    case Singleton: return "singleton";
    default: return "unknown";
  }
}

//----------------------------------------------------------------------------
// Relation builders

int BaseClassList::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  const ClassDef *c1 = ((const BaseClassDef *)item1)->classDef;
  const ClassDef *c2 = ((const BaseClassDef *)item2)->classDef;
  // This makes the comparison unfit for a general sort: with names A and B, a relation without a
  // class equals both although A comes before B. flushSubClasses() avoids std::stable_sort in that
  // case.
  if (c1 == 0 || c2 == 0) return 0;
  return qstricmp(c1->name(), c2->name());
}

void ClassDef::insertBaseClass(ClassDef *cd, const char *n, Protection p, Specifier s, const char *t)
{
  if (!m_impl->inherits) m_impl->inherits = new BaseClassList;
  // Bases keep the order in which they are inserted, unlike derived classes, which are sorted by
  // name. mergeMembers() takes them over in this order.
  m_impl->inherits->append(new BaseClassDef(cd, n, p, s, t));
  m_impl->isSimple = FALSE;
}

void ClassDef::insertSubClass(ClassDef *cd, Protection p, Specifier s, const char *t)
{
  if (!m_impl->inheritedBy) m_impl->inheritedBy = new BaseClassList;
  // A relation without a class is equal to every other one; only placing
  // the relations one by one keeps where such a relation lands.
  if (cd == 0) m_impl->subOrdered = false;
  // Appending leaves the new relation in the unsorted tail that flushSubClasses() recognises by
  // subSorted. Sorting here would cost a walk through the list for each class derived from a
  // popular base.
  m_impl->inheritedBy->append(new BaseClassDef(cd, 0, p, s, t));
  m_impl->isSimple = FALSE;
}

void ClassDef::flushSubClasses() const
{
  BaseClassList *list = m_impl->inheritedBy;
  // The first subSorted entries are in their final order and the rest are pending, so equal counts
  // mean that there is nothing to do. This relies on additions going to the end of the list.
  if (!list || m_impl->subSorted == list->count()) return;
  std::vector<BaseClassDef *> sorted;
  std::vector<BaseClassDef *> pending;
  sorted.reserve(list->count());
  uint i = 0;
  for (BaseClassDef *bcd = list->first(); bcd; bcd = list->next(), i++)
    (i < m_impl->subSorted ? sorted : pending).push_back(bcd);
  bool autoDelete = list->autoDelete();
  // The vectors still point to the relations, so clear() may drop the list's nodes but must not
  // delete the objects. The old setting is put back at once, as the list owns them again after the
  // refill.
  list->setAutoDelete(FALSE);
  list->clear();
  list->setAutoDelete(autoDelete);
  if (m_impl->subOrdered)
  {
    // A sorted insertion puts a relation before the equal ones already
    // there; a stable sort of the newest-first pending relations ahead
    // of the sorted ones gives the same order.
    std::vector<BaseClassDef *> all(pending.rbegin(), pending.rend());
    all.insert(all.end(), sorted.begin(), sorted.end());
    // With sorted relations A1, C and pending ones B, A2 the input is A2, B, A1, C. The stable
    // sort gives A2, A1, B, C, with the newer A2 ahead of its equal A1, just as inserting B and
    // then A2 in sorted order would.
    std::stable_sort(all.begin(), all.end(),
                     [list](BaseClassDef *a, BaseClassDef *b) { return list->compareItems(a, b) < 0; });
    for (BaseClassDef *bcd : all) list->append(bcd);
  }
  else
  {
    // The entries placed earlier keep their positions even where these no longer follow the names.
    // The pending ones are then inserted one at a time in the order they arrived.
    for (BaseClassDef *bcd : sorted) list->append(bcd);
    for (BaseClassDef *bcd : pending) list->inSort(bcd);
  }
  m_impl->subSorted = list->count();
}

UsesClassDef::UsesClassDef(ClassDef *cd) : classDef(cd), accessors(new QDict<void>(17)), containment(TRUE) {}

UsesClassDef::~UsesClassDef() { delete accessors; }

void UsesClassDef::addAccessor(const char *s)
{
  // The dictionary serves as a set of names. Its value is not read as a pointer; it just has to
  // differ from 0, since 0 from find() means that the name is absent.
  if (accessors->find(s) == 0) accessors->insert(s, (void *)8);
}

void ClassDef::addUsage(UsesClassDict *&dict, ClassDef *cd, const char *accessName, Protection prot)
{
  const Options &o = options();
  // Checked before the dictionary is created, so a class whose usages are all private and not
  // extracted keeps a null dictionary instead of an empty one.
  if (prot == Private && !o.EXTRACT_PRIVATE) return;
  if (!dict) dict = new UsesClassDict;
  // One entry per used class, found by its name: a class used through two members gets a single
  // relation with two accessors.
  UsesClassDef *ucd = dict->find(cd->name());
  if (!ucd)
  {
    ucd = new UsesClassDef(cd);
    dict->insert(cd->name(), ucd);
  }
  QCString acc = accessName;
  // The sign becomes part of the accessor text and so of its key. A private member m_list is
  // stored as "-m_list" with UML look and as "m_list" without it.
  if (o.UML_LOOK)
  {
    switch (prot)
    {
      case Public: acc.prepend("+"); break;
      case Private: acc.prepend("-"); break;
      case Protected: acc.prepend("#"); break;
      case Package: acc.prepend("~"); break;
    }
  }
  ucd->addAccessor(acc);
}

void ClassDef::addUsedClass(ClassDef *cd, const char *accessName, Protection prot)
{
  addUsage(m_impl->usesImplClassDict, cd, accessName, prot);
}

void ClassDef::addUsedByClass(ClassDef *cd, const char *accessName, Protection prot)
{
  addUsage(m_impl->usedByImplClassDict, cd, accessName, prot);
}

void ClassDef::insertUsedFile(const char *f)
{
  // A file already known ends the call here, so the instances are not told again either. Only
  // instances that exist at the time of the call receive the file.
  if (m_impl->files.find(f) != -1) return;
  m_impl->files.append(f);
  if (m_impl->templateInstances)
  {
    QDictIterator<ClassDef> qdi(*m_impl->templateInstances);
    for (ClassDef *cd; (cd = qdi.current()); ++qdi) cd->insertUsedFile(f);
  }
}

void ClassDef::clearIncludeFile()
{
  delete m_impl->incInfo;
  m_impl->incInfo = 0;
}

void ClassDef::setIncludeFile(FileDef *fd, const char *includeName, bool local, bool force)
{
  if (!m_impl->incInfo) m_impl->incInfo = new IncludeInfo;
  IncludeInfo *ii = m_impl->incInfo;
  bool hasName = includeName && includeName[0];
  // Once both a name and a file are known, this block no longer applies and later calls change
  // nothing, unless they are forced.
  if ((hasName && ii->includeName.isEmpty()) || (fd != 0 && ii->fileDef == 0))
  {
    ii->fileDef = fd;
    ii->includeName = includeName;
    ii->local = local;
  }
  // A forced name replaces the name and the local flag but leaves the file definition as it is.
  // Without a name, force has no effect.
  if (force && hasName)
  {
    ii->includeName = includeName;
    ii->local = local;
  }
}

bool ClassDef::addExample(const char *anchor, const char *nameStr, const char *file)
{
  return addExampleTo(m_impl->exampleSDict, anchor, nameStr, file);
}

bool ClassDef::hasExamples() const { return m_impl->exampleSDict && m_impl->exampleSDict->count() > 0; }

// A new list owning copies of the arguments of `al`.
static ArgumentList *copyArguments(const ArgumentList *al)
{
  // Only the arguments are taken over. The const, volatile and pure flags and the trailing return
  // type, which ArgumentList::deepCopy() copies, stay at their defaults.
  ArgumentList *copy = new ArgumentList;
  ArgumentListIterator ali(*al);
  for (Argument *a; (a = ali.current()); ++ali) copy->append(new Argument(*a));
  return copy;
}

// The copy is made before the old list goes, so a class may be given its
// own list back.
static void replaceArguments(ArgumentList *&dst, ArgumentList *al)
{
  // A null list means "no change": these setters cannot take the arguments away from a class
  // again.
  if (!al) return;
  ArgumentList *copy = copyArguments(al);
  delete dst;
  dst = copy;
}

void ClassDef::setTemplateArguments(ArgumentList *al) { replaceArguments(m_impl->tempArgs, al); }

void ClassDef::setTypeConstraints(ArgumentList *al) { replaceArguments(m_impl->typeConstraints, al); }

void ClassDef::setTemplateBaseClassNames(QDict<int> *templateNames)
{
  if (!templateNames) return;
  if (!m_impl->templBaseClassNames)
  {
    m_impl->templBaseClassNames = new QDict<int>(17);
    // The dictionary owns its numbers, which is why each one is copied below instead of sharing
    // the pointer with the caller's dictionary.
    m_impl->templBaseClassNames->setAutoDelete(TRUE);
  }
  QDictIterator<int> qdi(*templateNames);
  for (int *n; (n = qdi.current()); ++qdi)
  {
    // Names from several calls add up, and the first number given for a name is kept.
    if (m_impl->templBaseClassNames->find(qdi.currentKey()) == 0)
      m_impl->templBaseClassNames->insert(qdi.currentKey(), new int(*n));
  }
}

void ClassDef::addInnerCompound(Definition *d)
{
  // The definition type is tested before the cast below; a null pointer or another kind of
  // definition is ignored.
  if (!d || d->definitionType() != TypeClass) return;
  if (!m_impl->innerClasses) m_impl->innerClasses = new ClassSDict(17);
  // The key is the local name, the same text that findInnerCompound() expects: "Inner", not
  // "Outer::Inner".
  m_impl->innerClasses->inSort(d->localName(), (ClassDef *)d);
  noteScopeNestingChange();
}

Definition *ClassDef::findInnerCompound(const char *name)
{
  if (!name || !m_impl->innerClasses) return 0;
  return m_impl->innerClasses->find(name);
}

void ClassDef::addTaggedInnerClass(ClassDef *cd)
{
  if (!m_impl->taggedInnerClasses) m_impl->taggedInnerClasses = new ClassList;
  m_impl->taggedInnerClasses->append(cd);
}

//----------------------------------------------------------------------------
// Member insertion and member lists

void ClassDef::insertMember(MemberDef *md) { internalInsertMember(md, md->protection(), TRUE); }

// The declaration list of `md` by kind and protection; `keepsSimple` tells
// whether the class can still be shown inline as a plain record.
static MemberListType declarationListType(MemberDef *md, Protection prot, bool &keepsSimple)
{
  // The default for every early return. Only public variables that are no function pointers and
  // public types set it to true further down, so any function, friend or signal ends the inline
  // form.
  keepsSimple = false;
  // Being related goes before being a friend and before the kind. A related member of a hidden
  // protection level falls through and is filed like an ordinary one.
  if (md->isRelated() && protectionLevelVisible(prot)) return MemberListType_related;
  if (md->isFriend()) return MemberListType_friends;
  switch (md->memberType())
  {
    case MemberType_Service: return MemberListType_services;
    case MemberType_Interface: return MemberListType_interfaces;
    case MemberType_Signal: return MemberListType_signals;
    case MemberType_DCOP: return MemberListType_dcopMethods;
    case MemberType_Property: return MemberListType_properties;
    case MemberType_Event: return MemberListType_events;
    case MemberType_Slot:
      // There is no package list for slots; they share the protected one.
      switch (prot)
      {
        case Public: return MemberListType_pubSlots;
        case Protected:
        case Package: return MemberListType_proSlots;
        case Private: return MemberListType_priSlots;
      }
      break;
    default: break;
  }
  // Public, protected, package and private variants of one section.
  static const MemberListType staticAttribs[] = {MemberListType_pubStaticAttribs, MemberListType_proStaticAttribs,
                                                 MemberListType_priStaticAttribs, MemberListType_pacStaticAttribs};
  static const MemberListType staticMethods[] = {MemberListType_pubStaticMethods, MemberListType_proStaticMethods,
                                                 MemberListType_priStaticMethods, MemberListType_pacStaticMethods};
  static const MemberListType attribs[] = {MemberListType_pubAttribs, MemberListType_proAttribs,
                                           MemberListType_priAttribs, MemberListType_pacAttribs};
  static const MemberListType types[] = {MemberListType_pubTypes, MemberListType_proTypes, MemberListType_priTypes,
                                         MemberListType_pacTypes};
  static const MemberListType methods[] = {MemberListType_pubMethods, MemberListType_proMethods,
                                           MemberListType_priMethods, MemberListType_pacMethods};
  // The protection indexes the tables directly, so its values have to be numbered in the order
  // public, protected, private, package. A further protection level needs an entry in each table.
  int p = (int)prot;
  if (md->isStatic()) return md->isVariable() ? staticAttribs[p] : staticMethods[p];
  if (md->isVariable())
  {
    keepsSimple = prot == Public && !md->isFunctionPtr();
    return attribs[p];
  }
  if (md->isTypedef() || md->isEnumerate() || md->isEnumValue())
  {
    // A function pointer type cannot be shown as a simple line: "void (*)(int)" contains ")(" and
    // so costs the class its inline form, while a public "unsigned int" does not.
    keepsSimple = prot == Public && QCString(md->typeString()).find(")(") == -1;
    return types[p];
  }
  return methods[p];
}

void ClassDef::internalInsertMember(MemberDef *md, Protection prot, bool addToAllList)
{
  // A hidden member is dropped before anything is recorded, so it appears neither in a list nor
  // among all members, and it does not make the class abstract.
  if (md->isHidden()) return;
  if (getLanguage() == SrcLangExt_VHDL)
  {
    // One summary link per kind of member, in the order first met.
    QCString title = VhdlKinds::trVhdlType(md->getMemberSpecifiers(), FALSE);
    std::unique_ptr<SDict<QCString>> &titles = m_impl->vhdlSummaryTitles;
    if (!titles)
    {
      titles.reset(new SDict<QCString>(17));
      titles->setAutoDelete(TRUE);
    }
    if (!titles->find(title)) titles->append(title, new QCString(title));
  }

  bool keepsSimple = false;
  // The protection comes from the caller and not from the member, since an inherited member may be
  // less accessible here than in its own class. The list is chosen by that value.
  addMemberToList(declarationListType(md, prot, keepsSimple), md, TRUE);
  if (!keepsSimple) m_impl->isSimple = FALSE;

  // From here on the member goes to a second, detailed list. The declaration list above takes it
  // at any protection level, whereas ordinary members and slots reach the detailed lists only when
  // their level is shown.
  bool visible = protectionLevelVisible(prot);
  if ((md->isRelated() && visible) || md->isFriend())
    addMemberToList(MemberListType_relatedMembers, md, FALSE);
  else
  {
    switch (md->memberType())
    {
      case MemberType_Service: addMemberToList(MemberListType_serviceMembers, md, FALSE); break;
      case MemberType_Interface: addMemberToList(MemberListType_interfaceMembers, md, FALSE); break;
      case MemberType_Signal:
      case MemberType_DCOP: addMemberToList(MemberListType_functionMembers, md, FALSE); break;
      case MemberType_Property: addMemberToList(MemberListType_propertyMembers, md, FALSE); break;
      case MemberType_Event: addMemberToList(MemberListType_eventMembers, md, FALSE); break;
      case MemberType_Slot:
        if (visible) addMemberToList(MemberListType_functionMembers, md, FALSE);
        break;
      default:
        if (!visible) break;
        switch (md->memberType())
        {
          case MemberType_Function:
            // These are appended without addMemberToList(), so SORT_MEMBER_DOCS does not mark this
            // list for sorting and the member's section list is left alone.
            if (md->isConstructor() || md->isDestructor())
              createMemberList(MemberListType_constructors)->append(md);
            else
              addMemberToList(MemberListType_functionMembers, md, FALSE);
            break;
          case MemberType_Variable: addMemberToList(MemberListType_variableMembers, md, FALSE); break;
          case MemberType_Typedef: addMemberToList(MemberListType_typedefMembers, md, FALSE); break;
          case MemberType_Enumeration: addMemberToList(MemberListType_enumMembers, md, FALSE); break;
          case MemberType_EnumValue: addMemberToList(MemberListType_enumValMembers, md, FALSE); break;
          default: err("Unexpected member type %d found!\n", md->memberType());
        }
    }
  }

  if (md->virtualness() == Pure) m_impl->isAbstract = TRUE;
  if (md->name() == "operator->") m_impl->arrowOperator = md;

  // Merging passes FALSE because it appends a record of its own, with the scope path and the
  // inherited flag. Adding one here too would list the member twice.
  if (!addToAllList) return;
  // The option keeps friend compounds out of the dictionary of all members only; the lists above
  // have already taken them.
  if (options().HIDE_FRIEND_COMPOUNDS && md->isFriend() &&
      (qstrcmp(md->typeString(), "friend class") == 0 || qstrcmp(md->typeString(), "friend struct") == 0 ||
       qstrcmp(md->typeString(), "friend union") == 0))
    return;
  if (!m_impl->allMemberNameInfoSDict) m_impl->allMemberNameInfoSDict = new MemberNameInfoSDict(17);
  bool made;
  MemberNameInfo *mni = m_impl->allMemberNameInfoSDict->findOrAdd(md->name(), made);
  mni->append(MemberInfo(md, prot, md->virtualness(), FALSE));
}

// Whether the all-members dictionary `dict` already records `md` itself.
static bool recordsMember(MemberNameInfoSDict *dict, MemberDef *md)
{
  MemberNameInfo *mni = dict ? dict->find(md->name()) : 0;
  if (!mni) return false;
  MemberNameInfoIterator mnii(*mni);
  for (MemberInfo *mi; (mi = mnii.current()); ++mnii)
  {
    // Compares the definitions themselves, as overloads share one entry under their name.
    if (mi->memberDef == md) return true;
  }
  return false;
}

void ClassDef::reclassifyMember(MemberDef *md, MemberType t)
{
  // The new kind has to be set before the member is inserted again, since the kind selects the
  // lists. Removing the member first keeps it from staying in the lists of its old kind.
  md->setMemberType(t);
  removeMemberFromLists(md);
  // Only the lists change with the kind: a second record would list the
  // member twice among all members.
  internalInsertMember(md, md->protection(), !recordsMember(m_impl->allMemberNameInfoSDict, md));
}

void ClassDef::removeMemberFromLists(MemberDef *md)
{
  QListIterator<MemberList> mli(m_impl->memberLists);
  // Goes through every list because a member usually sits in two, one for its declaration and one
  // for its details.
  for (MemberList *ml; (ml = mli.current()); ++mli) ml->removeRef(md);
}

void ClassDef::addMemberToList(MemberListType lt, MemberDef *md, bool isBrief)
{
  const Options &o = options();
  MemberList *ml = createMemberList(lt);
  ml->setNeedsSorting((isBrief && o.SORT_BRIEF_DOCS) || (!isBrief && o.SORT_MEMBER_DOCS));
  ml->append(md);
  // The section list is the declaration list. Without this test the detailed list, which is filled
  // second, would replace it.
  if ((ml->listType() & MemberListType_detailedLists) == 0) md->setSectionList(this, ml);
}

MemberList *ClassDef::createMemberList(MemberListType lt) { return obtainMemberListOfType(m_impl->memberLists, lt); }

MemberList *ClassDef::getMemberList(MemberListType lt) const
{
  makeAllPendingMembers();
  return findMemberListOfType(m_impl->memberLists, lt);
}

void ClassDef::sortMemberLists() { sortPendingMemberLists(m_impl->memberLists); }

// A class's lists are declarations unless they are detailed lists.
static bool isClassDeclarationList(MemberListType lt) { return (lt & MemberListType_detailedLists) == 0; }

static bool isClassDetailedList(MemberListType lt) { return !isClassDeclarationList(lt); }

void ClassDef::addMembersToMemberGroup()
{
  addListsToMemberGroups(m_impl->memberLists, isClassDeclarationList, m_impl->subGrouping, &m_impl->memberGroupSDict,
                         this);
}

void ClassDef::computeAnchors()
{
  QListIterator<MemberList> mli(m_impl->memberLists);
  for (MemberList *ml; (ml = mli.current()); ++mli)
  {
    // The same members are also in the detailed lists, so walking the declaration lists reaches
    // each of them without doing the work twice.
    if (isClassDeclarationList(ml->listType())) setAnchors(ml);
  }
  if (m_impl->memberGroupSDict)
  {
    MemberGroupSDict::Iterator mgli(*m_impl->memberGroupSDict);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli) mg->setAnchors();
  }
  // One set serves all lists and groups, as their members share a page. It is filled in a second
  // round, after each member has its own anchor, so clashes across lists show up; lists come first
  // and so have the first claim.
  PageAnchors taken;
  for (mli.toFirst(); mli.current(); ++mli)
  {
    if (isClassDeclarationList(mli.current()->listType())) makeAnchorsUnique(mli.current(), taken);
  }
  if (m_impl->memberGroupSDict)
  {
    MemberGroupSDict::Iterator mgli(*m_impl->memberGroupSDict);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli) makeAnchorsUnique(mg->members(), taken);
  }
}

void ClassDef::distributeMemberGroupDocumentation()
{
  if (!m_impl->memberGroupSDict) return;
  MemberGroupSDict::Iterator mgli(*m_impl->memberGroupSDict);
  for (MemberGroup *mg; (mg = mgli.current()); ++mgli) mg->distributeMemberGroupDocumentation();
}

void ClassDef::findSectionsInDocumentation()
{
  docFindSections(documentation(), this, 0, docFile());
  findSectionsInGroupsAndLists(m_impl->memberGroupSDict, m_impl->memberLists, isClassDeclarationList);
}

void ClassDef::addListReferences()
{
  if (!isLinkableInProject()) return;
  // the key is made even so: its text is kept, once, before the page
  // workers share the model
  QCString key = qualifiedName();
  if (mayAddRefItems(xrefListItems())) // most classes have no marks
  {
    QCString title =
        getLanguage() == SrcLangExt_Fortran ? theTranslator->trType(TRUE, TRUE) : theTranslator->trClass(TRUE, TRUE);
    addRefItem(xrefListItems(), key, title, getOutputFileBase(), displayName(), 0, this);
  }
  // The detailed lists are used here, so an ordinary member whose protection level is not shown
  // adds nothing to the reference lists.
  addListReferencesOfGroupsAndLists(m_impl->memberGroupSDict, m_impl->memberLists, isClassDetailedList, this);
}

void ClassDef::setGroupDefForAllMembers(GroupDef *gd, Grouping::GroupPri_t pri, const QCString &fileName, int startLine,
                                        bool hasDocs)
{
  // The class joins the group even when it has no members, hence before the test below.
  gd->addClass(this);
  if (!m_impl->allMemberNameInfoSDict) return;
  // After mergeMembers() this dictionary holds inherited members too, and a call made then would
  // hand those to the group as well.
  MemberNameInfoSDict::Iterator mnili(*m_impl->allMemberNameInfoSDict);
  for (MemberNameInfo *mni; (mni = mnili.current()); ++mnili)
  {
    MemberNameInfoIterator mnii(*mni);
    for (MemberInfo *mi; (mi = mnii.current()); ++mnii)
    {
      MemberDef *md = mi->memberDef;
      md->setGroupDef(gd, pri, fileName, startLine, hasDocs);
      gd->insertMember(md, TRUE);
      ClassDef *innerClass = md->getClassDefOfAnonymousType();
      // The members of an unnamed struct or union follow the member that has it as its type, to
      // any depth of nesting.
      if (innerClass) innerClass->setGroupDefForAllMembers(gd, pri, fileName, startLine, hasDocs);
    }
  }
}

MemberDef *ClassDef::getMemberByName(const QCString &name) const
{
  makePendingMembers(name);
  if (!m_impl->allMemberNameInfoSDict) return 0;
  MemberNameInfo *mni = m_impl->allMemberNameInfoSDict->find(name);
  if (!mni) return 0;
  // The nearest class wins: a member declared here has a smaller distance than one of the same
  // name in a base. A class at a distance of 100000 or more is not considered.
  int mdist = 100000;
  MemberDef *xmd = 0;
  MemberNameInfoIterator mnii(*mni);
  for (MemberInfo *mi; (mi = mnii.current()); ++mnii)
  {
    ClassDef *mcd = mi->memberDef->getClassDef();
    if (!mcd) continue;
    int m = minClassDistance(this, mcd);
    // The comparison is strict, so of two members at the same distance the one recorded first is
    // returned. Members of classes without a link are passed over, even when they are nearer.
    if (m < mdist && mcd->isLinkable())
    {
      mdist = m;
      xmd = mi->memberDef;
    }
  }
  return xmd;
}

bool ClassDef::isAccessibleMember(MemberDef *md) { return md->getClassDef() && isBaseClass(md->getClassDef(), TRUE); }

//----------------------------------------------------------------------------
// Inheritance, merged members and class relations

// "operator=", constructors and destructors are never shown inline in a
// derived class.
static bool isStandardFunc(MemberDef *md)
{
  return md->name() == "operator=" || md->isConstructor() || md->isDestructor();
}

// Puts the first scope of `mi`'s path in front of its resolution scope,
// unless it is already there.
static void prependFirstScope(MemberInfo *mi, const QCString &sep)
{
  QCString path = mi->scopePath();
  // With the separator "::" and the path "B::A::", the first scope is "B::". A resolution scope
  // "A::" then becomes "B::A::", while one that already starts with "B::" stays as it is.
  QCString scope = path.left(path.find(sep) + sep.length());
  if (scope != mi->ambiguityResolutionScope.left(scope.length())) mi->ambiguityResolutionScope.prepend(scope);
}

// The virtualness of a member reached through `bcd`.
static Specifier inheritedVirtualness(Specifier virt, const BaseClassDef *bcd)
{
  // The member's own virtualness counts first; a normal member takes over that of the inheritance.
  // mergeBaseMembers() relies on this to see that a member reached twice through virtual bases is
  // one and the same.
  return virt == Normal && bcd->virt != Normal ? bcd->virt : virt;
}

namespace
{

// A class whose bases are being merged into it: the bases in their order,
// the next one to take, and whether that one is being merged itself.
struct MergeFrame
{
  ClassDef *cd;
  // A copy of the pointers, so the walk does not depend on an iterator into the class's own list
  // while frames move.
  std::vector<BaseClassDef *> bases;
  size_t next = 0;
  // Each base is visited twice: the first visit sets this and enters the base, the second finds
  // the base merged, clears this and takes its members over.
  bool baseEntered = false;
};

} // namespace

// Each class merges every base after the base merged its own bases, in the
// order a recursion over the bases would take; the walk keeps its own stack
// because a hierarchy may be thousands of levels deep.
void ClassDef::mergeMembers()
{
  std::vector<MergeFrame> stack;
  auto enter = [&stack](ClassDef *cd) {
    // The mark is set on entry and not on completion. A base shared by several classes is thus
    // merged once, and a cycle of bases ends: a class met again while it is still on the stack is
    // taken with the members it has so far.
    if (cd->m_impl->membersMerged) return;
    cd->m_impl->membersMerged = TRUE;
    // A class without bases is complete at once and gets no frame.
    if (!cd->m_impl->inherits) return;
    stack.push_back(MergeFrame{cd, {}});
    BaseClassListIterator bcli(*cd->m_impl->inherits);
    for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli) stack.back().bases.push_back(bcd);
  };
  bool inlineInheritedMembers = options().INLINE_INHERITED_MEMB;
  enter(this);
  while (!stack.empty())
  {
    MergeFrame &f = stack.back();
    if (f.next == f.bases.size())
    {
      stack.pop_back();
      continue;
    }
    BaseClassDef *bcd = f.bases[f.next];
    if (!bcd->classDef)
    {
      ++f.next;
      continue;
    }
    if (!f.baseEntered)
    {
      f.baseEntered = true;
      // For C derived from B and B from A, this enters B and then A. A has no bases, so its
      // members go into B next, B's frame ends, and C then receives B's members with A's among
      // them.
      enter(bcd->classDef); // may move `f`
      continue;
    }
    f.baseEntered = false;
    ++f.next;
    // Both fields of the frame are already advanced, so the next round goes on with the following
    // base.
    f.cd->mergeBaseMembers(bcd, inlineInheritedMembers);
  }
}

void ClassDef::mergeBaseMembers(BaseClassDef *bcd, bool inlineInheritedMembers)
{
  ClassDef *bClass = bcd->classDef;
  MemberNameInfoSDict *srcMnd = bClass->memberNameInfoSDict();
  if (!srcMnd || srcMnd->count() == 0) return;
  QCString sep = getLanguageSpecificSeparator(getLanguage(), TRUE);
  bool sepIsDot = sep == ".";
  // The prefix a record of the base gets here: for a base "B" and the separator "::" it is "B::".
  QCString basePrefix = bClass->name() + sep;

  if (!m_impl->allMemberNameInfoSDict) m_impl->allMemberNameInfoSDict = new MemberNameInfoSDict(17);
  MemberNameInfoSDict *dstMnd = m_impl->allMemberNameInfoSDict;
  // A deep hierarchy takes over every name of the base: room for them at once.
  dstMnd->reserve((size_t)dstMnd->count() + (size_t)srcMnd->count());
  MemberNameInfoSDict::Iterator srcMnili(*srcMnd);
  for (MemberNameInfo *srcMni; (srcMni = srcMnili.current()); ++srcMnili)
  {
    bool made;
    // `made` separates the two cases: a name known here may clash with the base's records and is
    // compared one by one, while a new name takes them over directly.
    MemberNameInfo *dstMni = dstMnd->findOrAdd(srcMni->memberName(), made);
    if (!made)
    {
      MemberNameInfoIterator srcMnii(*srcMni);
      for (MemberInfo *srcMi; (srcMi = srcMnii.current()); ++srcMnii)
      {
        MemberDef *srcMd = srcMi->memberDef;
        ClassDef *srcCd = srcMd->getClassDef();
        // found means that the base's member needs no record here, ambiguous that two members can
        // be told apart only by their scope, hidden that a member of this name in a more derived
        // class covers the base's.
        bool found = FALSE, ambiguous = FALSE, hidden = FALSE;
        MemberNameInfoIterator dstMnii(*dstMni);
        for (MemberInfo *dstMi; !found && (dstMi = dstMnii.current()); ++dstMnii)
        {
          MemberDef *dstMd = dstMi->memberDef;
          if (srcMd != dstMd)
          {
            ClassDef *dstCd = dstMd->getClassDef();
            // The known member belongs to the same class or to one derived from the source's
            // class, so it may override the source. Matching arguments make it a replacement, and
            // the base's member is left out.
            if (srcCd == dstCd || (dstCd && dstCd->isBaseClass(srcCd, TRUE)))
            {
              // Python has no overloads: the derived class's
              // method of the name replaces the base's.
              found = srcMd->getLanguage() == SrcLangExt_Python ||
                      matchArguments2(srcMd->getOuterScope(), srcMd->getFileDef(), srcMd->argumentList(),
                                      dstMd->getOuterScope(), dstMd->getFileDef(), dstMd->argumentList(), TRUE);
              // The name is the same but the arguments differ. With f(int) in the base and
              // f(double) here, the base's function stays in the list but can be called only with
              // its scope.
              hidden = hidden || !found;
            }
            else
            {
              // The two classes are unrelated, so neither member covers the other, and both get a
              // scope in front to tell them apart.
              prependFirstScope(dstMi, sep);
              ambiguous = TRUE;
            }
          }
          else if ((srcMi->virt != Normal && dstMi->virt != Normal) ||
                   basePrefix + srcMi->scopePath() == dstMi->scopePath() ||
                   (dstMd->getClassDef() && dstMd->getClassDef()->compoundType() == Interface))
          {
            // One definition reached by two ways counts once if both ways are virtual, if the path
            // is the same, or if it belongs to an interface. A second record would show the same
            // member twice.
            found = TRUE;
          }
          else
          {
            // Reached again through ordinary inheritance, the member exists twice in an object of
            // this class, so both records stay and each needs its scope.
            prependFirstScope(dstMi, sep);
            ambiguous = TRUE;
          }
        }
        if (found || srcMd->protection() == Private || srcMd->isFriend()) continue;

        Protection prot = srcMd->protection();
        // Protected inheritance lowers public members to protected and leaves protected ones
        // alone; private inheritance makes everything private.
        if ((bcd->prot == Protected && prot == Public) || bcd->prot == Private) prot = bcd->prot;
        // Only the display in the lists is skipped for constructors, destructors and assignment;
        // the record below is made for them too. The lists are filled with FALSE because that
        // record follows here.
        if (inlineInheritedMembers && !isStandardFunc(srcMd)) internalInsertMember(srcMd, prot, FALSE);
        MemberInfo *newMi = dstMni->append(MemberInfo(srcMd, prot, inheritedVirtualness(srcMi->virt, bcd), TRUE));
        // The path is extended from the source's record, so the record's scopes lead from this
        // class through the direct base down to the declaring class.
        newMi->setScopePath(bClass, sepIsDot, srcMi);
        if (ambiguous && basePrefix != srcMi->ambiguityResolutionScope.left(basePrefix.length()))
          newMi->ambiguityResolutionScope = basePrefix + srcMi->ambiguityResolutionScope;
        if (hidden)
        {
          // If the member was already hidden further up, the class noted there is kept. The scope
          // is then set anew from that class, which overrides what the ambiguity case above may
          // have written.
          newMi->ambigClass = srcMi->ambigClass ? srcMi->ambigClass : bClass;
          newMi->ambiguityResolutionScope = newMi->ambigClass->name() + sep;
        }
      }
    }
    else
    {
      // No member of this name was known, so nothing can hide it or clash with it here. What was
      // found about ambiguity while the base was merged is taken over unchanged.
      MemberNameInfo *newMni = dstMni;
      MemberNameInfoIterator mnii(*srcMni);
      for (MemberInfo *mi; (mi = mnii.current()); ++mnii)
      {
        // Friendship is not inherited, and members that are private in the base, by declaration or
        // through private inheritance, are out of reach for this class.
        if (mi->memberDef->isFriend() || mi->prot == Private) continue;
        Protection prot = mi->prot;
        if (bcd->prot == Protected)
        {
          if (prot == Public) prot = Protected;
        }
        else if (bcd->prot == Private)
          prot = Private;
        if (inlineInheritedMembers && !isStandardFunc(mi->memberDef)) internalInsertMember(mi->memberDef, prot, FALSE);
        MemberInfo *newMi = newMni->append(MemberInfo(mi->memberDef, prot, inheritedVirtualness(mi->virt, bcd), TRUE));
        newMi->setScopePath(bClass, sepIsDot, mi);
        newMi->ambigClass = mi->ambigClass;
        newMi->ambiguityResolutionScope = mi->ambiguityResolutionScope;
      }
    }
  }
}

void ClassDef::mergeCategory(ClassDef *category)
{
  // A class is no category of its own; taking over its own bases would
  // never end.
  if (!category || category == this) return;
  // A category that counts as local comes from a source file, so its methods are treated as
  // implementation details.
  bool makePrivate = category->isLocal();
  bool isExtension = category->isExtension();
  if (makePrivate && !options().EXTRACT_LOCAL_METHODS)
  {
    // A class extension in a source file is the class's implementation
    // detail, not an entity of its own: it is shown through the class, when
    // local methods are.
    if (isExtension) category->setArtificial(TRUE);
    return;
  }
  category->setCategoryOf(this);
  if (isExtension)
  {
    category->setArtificial(TRUE);
    if (category->baseClasses())
    {
      BaseClassListIterator bcli(*category->baseClasses());
      for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
      {
        // An extension has no page of its own, so its bases have to be shown as bases of the class
        // it extends.
        insertBaseClass(bcd->classDef, bcd->usedName, bcd->prot, bcd->virt, bcd->templSpecifiers);
        // The base class now counts this class as derived, in place
        // of the extension.
        BaseClassList *scl = bcd->classDef ? bcd->classDef->subClasses() : 0;
        if (!scl) continue;
        BaseClassListIterator scli(*scl);
        for (BaseClassDef *scd; (scd = scli.current()); ++scli)
        {
          if (scd->classDef == category)
          {
            scd->classDef = this;
            // The relation now bears the name of this class but stays at the place of the
            // extension, so the sorted part no longer follows the names. A full sort would move
            // it; with the flag off, later relations are inserted one by one instead.
            bcd->classDef->m_impl->subOrdered = false;
          }
        }
      }
    }
  }

  MemberNameInfoSDict *srcMnd = category->memberNameInfoSDict();
  MemberNameInfoSDict *dstMnd = m_impl->allMemberNameInfoSDict;
  if (!srcMnd || !dstMnd) return;
  MemberNameInfoSDict::Iterator srcMnili(*srcMnd);
  for (MemberNameInfo *srcMni; (srcMni = srcMnili.current()); ++srcMnili)
  {
    MemberNameInfo *dstMni = dstMnd->find(srcMni->memberName());
    if (dstMni)
    {
      // The class already has this name, so the two members are treated as one method declared in
      // two places. Their information is combined and they are linked in both directions, with no
      // new record.
      MemberInfo *srcMi = srcMni->getFirst();
      MemberInfo *dstMi = dstMni->getFirst();
      if (srcMi && dstMi)
      {
        combineDeclarationAndDefinition(srcMi->memberDef, dstMi->memberDef);
        dstMi->memberDef->setCategory(category);
        dstMi->memberDef->setCategoryRelation(srcMi->memberDef);
        srcMi->memberDef->setCategoryRelation(dstMi->memberDef);
      }
      continue;
    }
    // The copies belong to the run-wide member names; without that
    // registry nothing could own them.
    if (!Lumenta::memberNameSDict) continue;
    MemberNameInfo *newMni = dstMnd->add(srcMni->memberName());
    MemberNameInfoIterator mnii(*srcMni);
    for (MemberInfo *mi; (mi = mnii.current()); ++mnii)
    {
      // The category keeps its own member and the class gets a copy. The category relations set
      // below link the two, so each leads to the other.
      MemberDef *newMd = mi->memberDef->deepCopy();
      newMd->moveTo(this);
      // an extension is the class itself: its members are not scoped "A()::"
      if (isExtension) newMd->setDefinition(substitute(newMd->definition(), category->name() + "::", name() + "::"));
      MemberInfo *newMi = newMni->append(MemberInfo(newMd, mi->prot, mi->virt, mi->inherited));
      newMi->copyScopePath(mi);
      newMi->ambigClass = mi->ambigClass;
      newMi->ambiguityResolutionScope = mi->ambiguityResolutionScope;
      MemberName *mn = Lumenta::memberNameSDict->find(newMd->name());
      if (!mn)
      {
        mn = new MemberName(newMd->name());
        Lumenta::memberNameSDict->append(newMd->name(), mn);
      }
      mn->append(newMd);
      newMd->setCategory(category);
      newMd->setCategoryRelation(mi->memberDef);
      mi->memberDef->setCategoryRelation(newMd);
      if (makePrivate || isExtension) newMd->makeImplementationDetail();
      // The record with the category's protection, virtualness and path was appended above, so
      // this call just fills the lists.
      internalInsertMember(newMd, mi->prot, FALSE);
    }
  }
}

namespace
{

const char *g_baseRecursionMsg = "Possible recursive class relation while inside %s and looking for base class %s\n";
const char *g_derivedRecursionMsg =
    "Possible recursive class relation while inside %s and looking for derived class %s\n";

// Whether `sought` is reached from `start` through base classes (`up`) or
// derived classes. The walk is depth first, in the order of the lists, with
// its own stack, so no depth of hierarchy is too deep. A class on the current
// path closes a cycle (reported once per query); a class already left did not
// lead to the sought one, else the query had ended.
bool reachesRelated(ClassDef *start, ClassDef *sought, bool up, bool followInstances, const char *cycleMsg)
{
  // A class without an entry has not been entered. OnPath lasts as long as its frame is on the
  // stack, and Done means that everything behind it was searched without success.
  enum State { OnPath, Done };
  struct Frame
  {
    ClassDef *cd;
    BaseClassListIterator it;
  };
  std::unordered_map<const ClassDef *, State> state;
  std::vector<Frame> stack;
  bool reported = false;
  auto enter = [&](ClassDef *cd) {
    BaseClassList *related = up ? cd->baseClasses() : cd->subClasses();
    // A class without relations is not marked either; meeting it again costs no more than this
    // test.
    if (!related) return;
    state[cd] = OnPath;
    stack.push_back(Frame{cd, BaseClassListIterator(*related)});
  };
  enter(start);
  while (!stack.empty())
  {
    Frame &f = stack.back();
    BaseClassDef *rel = f.it.current();
    if (!rel)
    {
      state[f.cd] = Done;
      stack.pop_back();
      continue;
    }
    // Advanced before a new class is entered: that may move the frames, and on return the walk has
    // to go on with the next relation instead of repeating this one.
    ++f.it;
    ClassDef *ccd = rel->classDef;
    if (!ccd) continue;
    // An instance is replaced by its template before it is compared or marked. For a class derived
    // from Base<int>, the question for Base is thus answered with yes, unless the caller wants
    // instances kept apart.
    if (up && !followInstances && ccd->templateMaster()) ccd = ccd->templateMaster();
    // The starting class itself is not compared, so a class is not its own base unless a cycle
    // leads back to it. The test comes before the look at the states, so that such a cycle can
    // still give the answer.
    if (ccd == sought) return TRUE;
    auto it = state.find(ccd);
    if (it == state.end())
    {
      enter(ccd); // may move `f`
    }
    else if (it->second == OnPath && !reported)
    {
      reported = true;
      err(cycleMsg, qTextOrEmpty(f.cd->name()), sought ? qTextOrEmpty(sought->name()) : "");
    }
  }
  return FALSE;
}

} // namespace

bool ClassDef::isBaseClass(ClassDef *bcd, bool followInstances)
{
  return reachesRelated(this, bcd, true, followInstances, g_baseRecursionMsg);
}

// Instances are replaced by their template on the way up only, so the second false has no effect
// here.
bool ClassDef::isSubClass(ClassDef *cd) { return reachesRelated(this, cd, false, false, g_derivedRecursionMsg); }

// The answer does not depend on the way a class is reached, so each class is
// asked once per query, in any order; a cycle of derived relations ends.
bool ClassDef::hasNonReferenceSuperClass()
{
  // Against its name the search runs downwards: it starts with this class and goes on to the
  // derived classes and their instances, until one of them belongs to the project.
  std::unordered_set<const ClassDef *> seen;
  std::vector<ClassDef *> todo{this};
  while (!todo.empty())
  {
    ClassDef *cd = todo.back();
    todo.pop_back();
    // Classes may be queued more than once; the set lets the first one through and drops the
    // others, which also ends cycles.
    if (!seen.insert(cd).second) continue;
    if (cd->isProjectClassInHierarchy()) return TRUE;
    cd->appendHierarchyChildren(todo);
  }
  return FALSE;
}

bool ClassDef::isProjectClassInHierarchy() { return !isReference() && isLinkableInProject() && !isHidden(); }

void ClassDef::appendHierarchyChildren(std::vector<ClassDef *> &out)
{
  BaseClassList *derived = subClasses();
  if (!derived) return;
  BaseClassListIterator bcli(*derived);
  for (BaseClassDef *bclass; (bclass = bcli.current()); ++bcli)
  {
    ClassDef *dcd = bclass->classDef;
    if (!dcd) continue;
    out.push_back(dcd);
    // Instances can have derived classes of their own that the template does not list, so they are
    // queued beside the derived class.
    QDict<ClassDef> *instances = dcd->getTemplateInstances();
    if (!instances) continue;
    QDictIterator<ClassDef> tidi(*instances);
    for (ClassDef *ti; (ti = tidi.current()); ++tidi) out.push_back(ti);
  }
}

//----------------------------------------------------------------------------
// Templates, instances and qualified names

ClassDef *ClassDef::insertTemplateInstance(const QCString &fileName, int startLine, int startColumn,
                                           const QCString &templSpec, bool &freshInstance)
{
  freshInstance = FALSE;
  if (!m_impl->templateInstances) m_impl->templateInstances = new QDict<ClassDef>(17);
  // The key is the argument text exactly as given, so "<int,char>" and "<int, char>" are two
  // entries, although white space is reduced in the class name.
  ClassDef *templateClass = m_impl->templateInstances->find(qTextOrEmpty(templSpec));
  if (templateClass) return templateClass;
  Debug::print(Debug::Classes, 0, "      New template instance class `%s'`%s'\n", qTextOrEmpty(name()),
               qTextOrEmpty(templSpec));
  // The local name is enough, as the instance gets the outer scope of the template below.
  QCString tcname = removeRedundantWhiteSpace(localName() + templSpec);
  templateClass = new ClassDef(fileName, startLine, startColumn, tcname, ClassDef::Class);
  templateClass->setTemplateMaster(this);
  templateClass->setOuterScope(getOuterScope());
  templateClass->setHidden(isHidden());
  m_impl->templateInstances->insert(qTextOrEmpty(templSpec), templateClass);
  // Tells the caller that the instance is new and still empty: members are not added here.
  freshInstance = TRUE;
  return templateClass;
}

void ClassDef::forgetVariableInstances()
{
  for (ClassDef *master : g_templatesWithInstances)
    if (master->m_impl->variableInstances) master->m_impl->variableInstances->clear();
  g_templatesWithInstances.clear();
}

ClassDef *ClassDef::getVariableInstance(const char *templSpec)
{
  QCString spec = templSpec;
  if (!m_impl->variableInstances) m_impl->variableInstances = new QDict<ClassDef>(17);
  ClassDef *templateClass = m_impl->variableInstances->find(qTextOrEmpty(spec));
  if (templateClass) return templateClass;
  Debug::print(Debug::Classes, 0, "      New template variable instance class `%s'`%s'\n", qTextOrEmpty(name()),
               qTextOrEmpty(spec));
  // The full name is used here, because no outer scope is set for this instance. The last argument
  // of the constructor below keeps it from being registered as a symbol.
  QCString tcname = removeRedundantWhiteSpace(name() + spec);
  templateClass = new ClassDef("<code>", 1, 1, tcname, ClassDef::Class, 0, 0, FALSE);
  // Made while pages are written: no lookup by name may find its members,
  // or what a later page shows would depend on which pages came before.
  // Its members are made by name as they are asked for.
  if (memberNameInfoSDict() && Lumenta::memberNameSDict)
  {
    // Kept arguments are the sign that members are still to be made. They are set only if the
    // template has a member dictionary, which lets makePendingMembers() use that dictionary
    // without a test.
    templateClass->m_impl->pendingActualArguments.reset(new ArgumentList);
    stringToArgumentList(spec, templateClass->m_impl->pendingActualArguments.get());
  }
  templateClass->setTemplateMaster(this);
  templateClass->setMadeByPage();
  // Ownership goes to the template here, while variableInstances below merely finds the instance
  // again.
  m_impl->madeInstances.emplace_back(templateClass);
  // Must be tested before the insertion, so that the template enters the list once, with its first
  // instance.
  if (m_impl->variableInstances->isEmpty()) g_templatesWithInstances.push_back(this);
  m_impl->variableInstances->insert(qTextOrEmpty(spec), templateClass);
  return templateClass;
}

void ClassDef::prepareVariableInstance(const char *templSpec)
{
  // Makes no instance: if one is kept already, or if the template has no members or no template
  // arguments, nothing has to be prepared.
  if (m_impl->variableInstances && m_impl->variableInstances->find(qTextOrEmpty(templSpec))) return;
  MemberNameInfoSDict *names = memberNameInfoSDict();
  if (!names || names->count() == 0 || !Lumenta::memberNameSDict || !templateArguments()) return;
  splitUnnamedFormals(templateArguments());
}

void ClassDef::addMembersToTemplateInstance(ClassDef *cd, const char *templSpec, bool findableByName)
{
  // The instance members belong to the run-wide member names and the
  // symbol map, unless only the instance itself may lead to them.
  if (!cd || cd == this || !cd->memberNameInfoSDict() || !Lumenta::memberNameSDict) return;
  // Making a member reads the actual arguments and never changes them, so
  // they are parsed once for all members.
  ArgumentList actualArguments;
  // `this` is the instance and `cd` its template; the text, such as "<int,char>", becomes the list
  // of actual arguments that stand in for the formal ones of `cd`.
  stringToArgumentList(templSpec, &actualArguments);
  InstanceDefaults defaults(cd->templateArguments(), &actualArguments);
  // The instance gets about as many names as the template has: room for
  // them is made once the first member made the dictionary.
  MemberNameInfoSDict *names = cd->memberNameInfoSDict();
  bool reserved = false;
  MemberNameInfoSDict::Iterator mnili(*names);
  for (MemberNameInfo *mni; (mni = mnili.current()); ++mnili)
  {
    // Read again in each round, as the pointer is 0 until the first member has been inserted.
    MemberNameInfoSDict *own = m_impl->allMemberNameInfoSDict;
    if (!reserved && own)
    {
      own->reserve((size_t)own->count() + (size_t)names->count());
      reserved = true;
    }
    addTemplateInstanceMembers(cd, *mni, &actualArguments, findableByName);
  }
}

void ClassDef::addTemplateInstanceMembers(ClassDef *cd, MemberNameInfo &mni, ArgumentList *actualArguments,
                                          bool findableByName)
{
  MemberName *mn = 0; // the set of the last member added by name, `named`
  const MemberDef *named = 0;
  MemberNameInfoIterator mnii(mni);
  for (MemberInfo *mi; (mi = mnii.current()); ++mnii)
  {
    MemberDef *md = mi->memberDef;
    MemberDef *imd = md->createTemplateInstanceMember(cd->templateArguments(), actualArguments);
    if (!findableByName) imd->leaveSymbolMap();
    imd->setMemberClass(this);
    imd->setTemplateMaster(md);
    imd->shareDocumentation(md);
    // The file of a text is only read when there is a text.
    QCString brief = md->briefDescription();
    imd->setBriefDescription(brief, brief.isEmpty() ? QCString() : md->briefFile(), md->briefLine());
    QCString inbody = md->inbodyDocumentation();
    imd->setInbodyDocumentation(inbody, inbody.isNull() ? QCString() : md->inbodyFile(), md->inbodyLine());
    // The specifiers have to be in place before insertMember() below, which reads them to find the
    // summary title of a VHDL member.
    imd->setMemberSpecifiers(md->getMemberSpecifiers());
    imd->setMemberGroupId(md->getMemberGroupId());
    insertMember(imd);
    if (!findableByName)
    {
      // A member that cannot be found by name is in no run-wide set, so the instance itself holds
      // it. The others are appended to the set for their name below.
      m_impl->ownMembers.emplace_back(imd);
      continue;
    }
    // the members of one set share their name (but for a conversion
    // operator, named by the type it gives)
    if (!mn || imd->name() != named->name())
    {
      mn = Lumenta::memberNameSDict->find(imd->name());
      if (!mn)
      {
        mn = new MemberName(imd->name());
        Lumenta::memberNameSDict->append(imd->name(), mn);
      }
    }
    mn->append(imd);
    named = imd;
  }
}

void ClassDef::makePendingMembers(const QCString &name) const
{
  ArgumentList *actualArguments = m_impl->pendingActualArguments.get();
  if (actualArguments == 0 || name.isEmpty()) return;
  // The name is marked before the template is asked, so a name the template does not have is
  // looked up only once, and a member is not made twice.
  if (!m_impl->namesMade.insert(std::string(name.data(), name.length())).second) return;
  ClassDef *master = m_impl->templateMaster;
  MemberNameInfo *mni = master->memberNameInfoSDict()->find(name);
  // Getters are const although the members come into being on demand; what a caller can observe is
  // the same as if they had been there from the start. The false keeps them out of lookups by
  // name.
  if (mni) const_cast<ClassDef *>(this)->addTemplateInstanceMembers(master, *mni, actualArguments, false);
}

void ClassDef::makeAllPendingMembers() const
{
  if (!m_impl->pendingActualArguments) return;
  // whoever reads the lists as a whole gets every member; the names asked
  // for before come first
  MemberNameInfoSDict::Iterator mnili(*m_impl->templateMaster->memberNameInfoSDict());
  for (MemberNameInfo *mni; (mni = mnili.current()); ++mnili) makePendingMembers(mni->memberName());
  // This has to come after the loop, because makePendingMembers() does nothing without the
  // arguments. Later calls then return at the first test, so the set of names is no longer needed.
  m_impl->pendingActualArguments.reset();
  m_impl->namesMade.clear();
}

void ClassDef::getTemplateParameterLists(QList<ArgumentList> &lists) const
{
  Definition *d = getOuterScope();
  // The enclosing class goes first, so the lists run from the outside in. This is the order in
  // which qualifiedNameWithTemplateParameters() uses them up.
  if (d && d->definitionType() == TypeClass) ((ClassDef *)d)->getTemplateParameterLists(lists);
  if (m_impl->tempArgs) lists.append(m_impl->tempArgs);
}

QCString ClassDef::qualifiedNameWithTemplateParameters(QList<ArgumentList> *actualParams) const
{
  // The enclosing classes are written before this one and move the position in actualParams
  // forward. With two lists given for Outer and its member Inner, Outer takes the first and Inner
  // the second.
  QCString scName;
  Definition *d = getOuterScope();
  if (d)
  {
    if (d->definitionType() == TypeClass)
      scName = ((ClassDef *)d)->qualifiedNameWithTemplateParameters(actualParams);
    else if (!options().HIDE_SCOPE_NAMES)
      scName = d->qualifiedName();
  }
  if (!scName.isEmpty()) scName += getLanguageSpecificSeparator(getLanguage());
  scName += className();
  if (m_impl->tempArgs)
  {
    // An explicit specialisation carries its arguments in its name.
    bool isSpecialization = localName().find('<') != -1;
    // Starts at the list's current item, so the caller has to set the position first. Without a
    // list, or when the lists have run out, the formal parameters are written instead.
    ArgumentList *al = actualParams ? actualParams->current() : 0;
    if (!isSpecialization) scName += tempArgListToString(al ? al : m_impl->tempArgs);
    // A specialisation uses up its list as well, although it does not print it; otherwise the
    // classes inside it would get the wrong arguments.
    if (al) actualParams->next();
  }
  return scName;
}

const QCString &ClassDef::className() const { return m_impl->className.isEmpty() ? localNameText() : m_impl->className; }

void ClassDef::setClassName(const char *name) { m_impl->className = name; }

//----------------------------------------------------------------------------
// Output names, anchors and linkability

QCString ClassDef::displayName(bool includeScope) const
{
  // Diagrams, titles and links ask for it again and again; with the model
  // frozen nothing it reads changes, except in a class a page made.
  int generation = frozenModelGeneration();
  if (generation == 0 || m_impl->madeByPage) return computeDisplayName(includeScope);
  // The forms with and without scope are cached apart, each with its own generation, so a text
  // from an earlier freeze is not returned.
  int i = includeScope ? 1 : 0;
  if (m_impl->displayNameGeneration[i] != generation)
  {
    m_impl->displayName[i] = computeDisplayName(includeScope);
    m_impl->displayNameGeneration[i] = generation;
  }
  return m_impl->displayName[i];
}

QCString ClassDef::computeDisplayName(bool includeScope) const
{
  SrcLangExt lang = getLanguage();
  if (lang == SrcLangExt_VHDL) return VhdlKinds::getClassName(this);
  QCString n;
  if (includeScope)
    n = qualifiedNameWithTemplateParameters();
  else
    n = className();
  QCString sep = getLanguageSpecificSeparator(lang);
  // Names are held with "::" in the model. For a language whose separator is ".", "a::B" is shown
  // as "a.B".
  if (sep != "::") n = substitute(n, "::", sep);
  // A protocol is stored with the ending "-p" and shown in angle brackets: "Foo-p" has five
  // characters, the first three are kept, and the result is "<Foo>".
  if (m_impl->compType == ClassDef::Protocol && n.right(2) == "-p") n = "<" + n.left(n.length() - 2) + ">";
  return n;
}

// Whether the page of the class's container can take the class: a
// linkable enclosing scope, or its linkable file for a class at file level.
static bool containerLinkable(const ClassDef *cd)
{
  Definition *container = cd->getOuterScope();
  if (!container) return false;
  if (container == Lumenta::globalScope && cd->getFileDef() && cd->getFileDef()->isLinkableInProject()) return true;
  return container->isLinkableInProject();
}

static QCString firstGroupFileBase(const ClassDef *cd) { return cd->partOfGroups()->getFirst()->getOutputFileBase(); }

QCString ClassDef::getOutputFileBase() const
{
  // Every link to the class or its members asks for this; with the model
  // frozen nothing it reads changes, except whether XML is being written.
  int generation = frozenModelGeneration();
  if (generation == 0) return computeOutputFileBase();
  // The XML flag is part of the key, because the same class has its own file in XML but may be
  // placed on the page of its container otherwise.
  bool known =
      m_impl->outputFileBaseGeneration == generation && m_impl->outputFileBaseForXml == Lumenta::generatingXmlOutput;
  // While the model's memory is shared, the text goes to the worker's own store and not into the
  // record. That store is not told about the XML flag, so texts for XML must not go there.
  if (!known && modelMemoryShared() && !Lumenta::generatingXmlOutput)
  {
    if (const QCString *text = g_ownFileBases.find(this, generation)) return *text;
    QCString base = computeOutputFileBase();
    g_ownFileBases.keep(this, base);
    return base;
  }
  if (!known)
  {
    m_impl->outputFileBase = computeOutputFileBase();
    m_impl->outputFileBaseGeneration = generation;
    m_impl->outputFileBaseForXml = Lumenta::generatingXmlOutput;
  }
  return m_impl->outputFileBase;
}

QCString ClassDef::computeOutputFileBase() const
{
  const Options &o = options();
  // XML output gives each class a file, so the rules that put a class on another page are skipped.
  if (!Lumenta::generatingXmlOutput)
  {
    if (o.INLINE_GROUPED_CLASSES && partOfGroups() && partOfGroups()->getFirst()) return firstGroupFileBase(this);
    if (o.INLINE_SIMPLE_STRUCTS && m_impl->isSimple)
    {
      // A simple class goes to its first group, then to its file if it stands at file level, then
      // to its outer scope. If none of these can take it, it gets its own page below.
      if (partOfGroups() && partOfGroups()->getFirst()) return firstGroupFileBase(this);
      Definition *outer = getOuterScope();
      if (outer)
      {
        if (outer == Lumenta::globalScope && m_impl->fileDef && m_impl->fileDef->isLinkableInProject())
          return m_impl->fileDef->getOutputFileBase();
        if (outer->isLinkableInProject()) return outer->getOutputFileBase();
      }
    }
  }
  // An instance has no page of its own and leads to that of its template, which applies the rules
  // above to itself.
  if (m_impl->templateMaster) return m_impl->templateMaster->getOutputFileBase();
  // For a class from elsewhere the name was settled where its page was written, so it is used as
  // it is instead of being converted again.
  if (isReference()) return m_impl->fileName;
  return convertNameToFile(m_impl->fileName);
}

QCString ClassDef::getInstanceOutputFileBase() const
{
  // Unlike getOutputFileBase(), this ignores the template and the container and gives the name
  // that belongs to the instance itself.
  return isReference() ? m_impl->fileName : convertNameToFile(m_impl->fileName);
}

QCString ClassDef::getFileBase() const
{
  return m_impl->templateMaster ? m_impl->templateMaster->getFileBase() : m_impl->fileName;
}

QCString ClassDef::getSourceFileBase() const
{
  if (m_impl->templateMaster) return m_impl->templateMaster->getSourceFileBase();
  return convertNameToFile(m_impl->fileName) + "_source";
}

QCString ClassDef::getMemberListFileName() const
{
  // Built from the present compound type and not from the stored file name: a class Foo gives
  // "classFoo-members" before the conversion.
  return convertNameToFile(compoundTypeString() + name() + "-members");
}

bool ClassDef::isEmbeddedInOuterScope() const
{
  const Options &o = options();
  bool inGroup = partOfGroups() != 0;
  // These conditions decide whether there is an anchor, and computeOutputFileBase() decides the
  // page it is on. The two have to be changed together, or links would point to an anchor on the
  // wrong page.
  return (o.INLINE_GROUPED_CLASSES && inGroup) ||
         (o.INLINE_SIMPLE_STRUCTS && m_impl->isSimple && (containerLinkable(this) || inGroup));
}

QCString ClassDef::anchor() const
{
  // A class on its own page needs no anchor. The null string tells callers that the page itself is
  // the target.
  if (!isEmbeddedInOuterScope() || Lumenta::generatingXmlOutput) return QCString();
  if (m_impl->templateMaster) return m_impl->templateMaster->getOutputFileBase();
  if (isReference()) return m_impl->fileName;
  return convertNameToFile(m_impl->fileName);
}

bool ClassDef::hasDocumentation() const { return Definition::hasDocumentation(); }

QCString ClassDef::getReference() const
{
  return m_impl->templateMaster ? m_impl->templateMaster->getReference() : Definition::getReference();
}

bool ClassDef::isReference() const
{
  return m_impl->templateMaster ? m_impl->templateMaster->isReference() : Definition::isReference();
}

// Only in C and C++ does "static" make a class local to its file; a static
// class of C# or Java is an ordinary part of the API.
bool ClassDef::hiddenAsFileLocal() const
{
  SrcLangExt lang = getLanguage();
  return m_impl->isStatic && !options().EXTRACT_STATIC && lang != SrcLangExt_CSharp && lang != SrcLangExt_Java;
}

bool ClassDef::isLinkableInProject() const
{
  // The template decides for its instances, so a link to an instance is made exactly when one to
  // the template would be.
  if (m_impl->templateMaster) return m_impl->templateMaster->isLinkableInProject();
  const Options &o = options();
  return !name().isEmpty() && !isArtificial() && !isHidden() && !nameHasAnonymousScope() &&
         protectionLevelVisible(m_impl->prot) && (!m_impl->isLocal || o.EXTRACT_LOCAL_CLASSES) &&
         (hasDocumentation() || !o.HIDE_UNDOC_CLASSES) && !hiddenAsFileLocal() && !isReference();
}

bool ClassDef::isLinkable() const
{
  if (m_impl->templateMaster) return m_impl->templateMaster->isLinkable();
  // References are excluded by the first test and come in through the second; such a class can be
  // linked but gets no page in this project.
  return isLinkableInProject() || isReference();
}

bool ClassDef::isVisibleInHierarchy()
{
  // The walk through the derived classes is the costly part and is skipped when external classes
  // are to be shown anyway.
  return (options().ALLEXTERNALS || hasNonReferenceSuperClass()) && passesHierarchyFilters();
}

bool ClassDef::passesHierarchyFilters()
{
  const Options &o = options();
  // An instance without documentation of its own passes if its template is documented, and a
  // reference passes even when undocumented classes are hidden.
  return !nameHasAnonymousScope() && protectionLevelVisible(m_impl->prot) &&
         (hasDocumentation() || !o.HIDE_UNDOC_CLASSES ||
          (m_impl->templateMaster && m_impl->templateMaster->hasDocumentation()) || isReference()) &&
         !hiddenAsFileLocal();
}

//----------------------------------------------------------------------------
// Class lists and dictionaries

// The name the class lists sort by.
static const char *sortName(const ClassDef *cd, bool byScope)
{
  return byScope ? cd->name() : cd->className();
}

// The order of all class lists: by full name or by class name, ignoring
// case. The names of a namespace's classes share long prefixes, which the
// folded compare walks without a library call per byte.
static int compItems(const ClassDef *c1, const ClassDef *c2)
{
  bool byScope = options().SORT_BY_SCOPE_NAME;
  return compareFolded(sortName(c1, byScope), sortName(c2, byScope));
}

int ClassList::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  return compItems((const ClassDef *)item1, (const ClassDef *)item2);
}

int ClassSDict::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  return compItems((const ClassDef *)item1, (const ClassDef *)item2);
}

void ClassSDict::sort()
{
  if (count() < 2) return;
  bool byScope = options().SORT_BY_SCOPE_NAME;
  // The keys are pointers into the texts of the classes, so no name may change while the sort
  // runs. The option is read once instead of at each comparison.
  sortByKey<const char *>([byScope](const ClassDef *cd) { return sortName(cd, byScope); },
                          [](const char *a, const char *b) { return compareFolded(a, b); });
}

bool ClassSDict::declVisible(const ClassDef::CompoundType *filter) const
{
  const Options &o = options();
  if (count() == 0) return FALSE;
  Iterator cli(*this);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
  {
    // The same classes writeDeclaration skips, or a summary link would
    // point at a section that is not written.
    if (hasAnonymousScope(cd->name()) || cd->isExtension()) continue;
    if (cd->protection() == Private && !o.EXTRACT_PRIVATE) continue;
    if (filter && cd->compoundType() != *filter) continue;
    // A class that cannot be linked still counts if undocumented classes are shown, but a local
    // one then needs EXTRACT_LOCAL_CLASSES too. One such class settles the answer.
    if (cd->isLinkable() || (!o.HIDE_UNDOC_CLASSES && (!cd->isLocal() || o.EXTRACT_LOCAL_CLASSES))) return TRUE;
  }
  return FALSE;
}

void GenericsSDict::insert(const QCString &key, ClassDef *cd)
{
  // Generics are kept by base name and then by number of arguments. "Map<K,V>" goes under "Map"
  // with the number 2, so "Map<K>" can stand beside it with 1; a key without "<" is ignored.
  int i = key.find('<');
  if (i == -1) return;
  ArgumentList al;
  stringToArgumentList(key.mid(i), &al);
  int c = (int)al.count();
  if (c == 0) return;
  QCString baseName = key.left(i);
  GenericsCollection *collection = m_dict.find(qTextOrEmpty(baseName));
  if (!collection)
  {
    collection = new GenericsCollection;
    m_dict.append(qTextOrEmpty(baseName), collection);
  }
  // The first class for a name and number stays; a later one with the same pair is dropped.
  if (collection->find(c) == 0) collection->insert(c, cd);
}

ClassDef *GenericsSDict::find(const QCString &key)
{
  int i = key.find('<');
  if (i == -1)
  {
    GenericsCollection *collection = m_dict.find(qTextOrEmpty(key));
    // A bare name is resolved only if it is unambiguous: with both one and two arguments on record
    // for it, the result is 0.
    if (collection && collection->count() == 1)
    {
      QIntDictIterator<ClassDef> it(*collection);
      return it.current();
    }
    return 0;
  }
  GenericsCollection *collection = m_dict.find(qTextOrEmpty(key.left(i)));
  if (!collection) return 0;
  ArgumentList al;
  stringToArgumentList(key.mid(i), &al);
  // Only the number of arguments matters, not their texts, so "Map<int,char>" finds the class that
  // was inserted as "Map<K,V>".
  return collection->find((long)al.count());
}
