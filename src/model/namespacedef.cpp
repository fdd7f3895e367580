// The namespace model: construction, contents, using relations, look-ups,
// names, linkability and the per-namespace steps of the building passes;
// and the orderings of the namespace containers.
#include "model/namespacedef.h"

#include <memory>
#include <vector>

#include "base/substitute.h"
#include "config/options.h"
#include "config/message.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/scopestate_p.h"
#include "base/escape.h"
#include "model/symbolmap.h"
#include "model/symutil.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "model/resolve.h"
#include "util/util.h"

namespace
{

} // namespace

//----------------------------------------------------------------------------
// Construction

NamespaceDef::NamespaceDef(const char *df, int dl, int dc, const char *name, const char *lref, const char *fName,
                           const char *type, bool isPublished)
    : Definition(df, dl, dc, name), visited(FALSE), usingDirList(0), usingDeclList(0), m_allMembersDict(0),
      m_subGrouping(FALSE), m_type(NAMESPACE), m_isPublished(isPublished), m_filesInOrder(TRUE),
      m_filesSortPending(FALSE)
{
  // an empty tag-file name would give no page name at all
  if (fName && *fName)
    fileName = stripExtension(fName);
  else
    fileName = QCString("namespace") + name;
  // A namespace may hold any number of classes, each looked up by name.
  classSDict = new ClassSDict(17);
  classSDict->setIndexGrows(TRUE);
  namespaceSDict = new NamespaceSDict(17);
  m_innerCompounds = new SDict<Definition>(17);
  m_innerCompounds->setIndexGrows(TRUE);
  memberGroupSDict = new MemberGroupSDict(17);
  // Of the containers made here, the member groups and the member lists are the ones told to
  // delete their elements. The class, namespace and inner compound dictionaries just refer to
  // definitions, so deleting one of those in the destructor leaves its entries alone.
  memberGroupSDict->setAutoDelete(TRUE);
  m_memberLists.setAutoDelete(TRUE);
  setReference(lref);
  m_subGrouping = options().SUBGROUPING;
  QCString kind = type;
  // Any other word, or no type at all, leaves the kind at the NAMESPACE set in the initializer
  // list.
  if (kind == "module")
    m_type = MODULE;
  else if (kind == "constants")
    m_type = CONSTANT_GROUP;
}

namespace
{
// The number of living namespaces marked inline. It lets anyInline answer without walking the
// namespaces, and it stays right because setInline is the one place that changes it.
int g_inlineNamespaces = 0;
}

void NamespaceDef::setInline(bool b)
{
  // The count moves just when the flag really flips, so marking a namespace inline twice adds 1,
  // not 2.
  if (b != m_isInline)
  {
    g_inlineNamespaces += b ? 1 : -1;
    noteScopeNestingChange();
  }
  m_isInline = b;
}

bool NamespaceDef::anyInline() { return g_inlineNamespaces > 0; }

NamespaceDef::~NamespaceDef()
{
  noteScopeNestingChange(); // a path may lead through it
  // Takes an inline namespace out of the count before it goes; otherwise anyInline would still
  // answer true with none left.
  setInline(false);
  delete classSDict;
  delete namespaceSDict;
  delete m_innerCompounds;
  delete usingDirList;
  delete usingDeclList;
  delete memberGroupSDict;
  delete m_allMembersDict;
}

//----------------------------------------------------------------------------
// Contents

void NamespaceDef::insertUsedFile(const char *f)
{
  // The set turns away a name met before, so each file is listed once however many times it is
  // reported.
  if (f == 0 || !m_fileSet.insert(f).second) return;
  if (options().SORT_MEMBER_DOCS)
  {
    // Inserting in order into a list in order gives all names in order:
    // the sort waits until the list is read, so that many files cost
    // n log n rather than a walk of the list for each.
    if (m_filesInOrder)
    {
      files.append(f);
      m_filesSortPending = TRUE;
    }
    else
    {
      // The list already holds names appended out of order while sorting was off. A full sort
      // would move those too, so just the new name is placed.
      files.inSort(f);
    }
    return;
  }
  // While a sort is pending, the last element is the one appended last and need not be the
  // greatest. Sorting first makes the comparison below meaningful, and keeps the later sort from
  // moving names appended from here on.
  settleUsedFiles();
  const char *last = files.getLast();
  // For example, "b.h" followed by "a.h" clears the flag. Nothing here sets it again, so from then
  // on insertUsedFile does not ask for a sort of the whole list.
  if (last && qstrcompare(last, f) > 0) m_filesInOrder = FALSE;
  files.append(f);
}

// The reference is to the namespace's own list. A file inserted afterwards may be appended with
// its sort still pending, so ask again after inserting rather than keep the reference.
const QStrList &NamespaceDef::getUsedFiles()
{
  settleUsedFiles();
  return files;
}

void NamespaceDef::settleUsedFiles()
{
  if (!m_filesSortPending) return;
  files.sort();
  m_filesSortPending = FALSE;
}

// The first class of a name stays and a later one of the same name is ignored. The key is the full
// name, unlike the local name that addInnerCompound uses for look-ups.
void NamespaceDef::insertClass(ClassDef *cd)
{
  if (classSDict->find(cd->name())) return;
  if (options().SORT_BRIEF_DOCS)
    classSDict->inSort(cd->name(), cd);
  else
    classSDict->append(cd->name(), cd);
}

void NamespaceDef::insertNamespace(NamespaceDef *nd)
{
  // The registry key tells apart namespaces of one name in different language families, so both
  // can be held here; the bare name would drop the second.
  QCString key = nd->registryKey();
  if (namespaceSDict->find(key)) return;
  if (options().SORT_MEMBER_DOCS)
    namespaceSDict->inSort(key, nd);
  else
    namespaceSDict->append(key, nd);
}

void NamespaceDef::addInnerCompound(Definition *d)
{
  // Scope paths may now resolve differently, so whatever depends on the nesting has to be told, as
  // in setInline and the destructor.
  noteScopeNestingChange();
  if (d->definitionType() == TypeNamespace)
  {
    NamespaceDef *nd = static_cast<NamespaceDef *>(d);
    m_innerCompounds->append(nd->localKey(), d);
    insertNamespace(nd);
    return;
  }
  m_innerCompounds->append(d->localName(), d);
  if (d->definitionType() == TypeClass) insertClass(static_cast<ClassDef *>(d));
}

void NamespaceDef::insertMember(MemberDef *md)
{
  if (md->isHidden()) return;
  // This comes before the sorting by kind below, so enumeration values are found by
  // getMemberByName too, although they get no section of their own here.
  createMemberList(MemberListType_allMembersList)->append(md);
  if (m_allMembersDict == 0) m_allMembersDict = new MemberSDict(17);
  m_allMembersDict->append(md->localName(), md);
  // an enumeration value is shown through its enumeration
  MemberListType decl, doc;
  if (scopeMemberListTypes(md->memberType(), decl, doc))
  {
    addMemberToList(decl, md);
    addMemberToList(doc, md);
    return;
  }
  if (md->memberType() == MemberType_EnumValue) return;
  // The member has already entered the all-members list and dictionary, so it can still be found
  // by name; it is just missing from the sections.
  err("NamespaceDef::insertMembers(): member `%s' with class scope `%s' inserted in namespace scope `%s'!\n",
      md->name().data(), md->getClassDef() ? md->getClassDef()->name().data() : "", name().data());
}

MemberList *NamespaceDef::createMemberList(MemberListType lt)
{
  m_memberLists.setAutoDelete(TRUE);
  return obtainMemberListOfType(m_memberLists, lt);
}

void NamespaceDef::addMemberToList(MemberListType lt, MemberDef *md)
{
  MemberList *ml = createMemberList(lt);
  // Appending keeps the order of arrival; the flag leaves the sorting to sortMemberLists, which
  // does it once for the whole list.
  ml->setNeedsSorting(scopeListNeedsSorting(lt));
  ml->append(md);
  // A member goes into a declaration list and a documentation list; the declaration list is the
  // one recorded as its section in this namespace.
  if (isDeclarationList(ml->listType())) md->setSectionList(this, ml);
}

// Unlike createMemberList this makes nothing, so callers must expect null for a type that has had
// no member yet.
MemberList *NamespaceDef::getMemberList(MemberListType lt) const { return findMemberListOfType(m_memberLists, lt); }

void NamespaceDef::sortMemberLists() { sortPendingMemberLists(m_memberLists); }

//----------------------------------------------------------------------------
// Using relations

void NamespaceDef::addUsingDirective(NamespaceDef *nd) { addUnlessPresent(usingDirList, nd); }

void NamespaceDef::addUsingDeclaration(Definition *d) { addUnlessPresent(usingDeclList, d); }

void NamespaceDef::combineUsingRelations()
{
  // The mark is not cleared here, so each namespace is combined once. Directives added after that
  // are not followed by a later call.
  if (visited) return;
  // The used namespaces combine their own relations first. The walk keeps
  // its own stack, so a long chain of directives cannot exhaust the call
  // stack; the marks end it on cycles.
  struct Frame
  {
    NamespaceDef *nd;
    // Held by pointer, so the iterator stays where it is when the growing stack moves its frames.
    std::unique_ptr<NamespaceSDict::Iterator> it;
  };
  std::vector<Frame> stack;
  auto enter = [&stack](NamespaceDef *nd) {
    nd->visited = TRUE;
    NamespaceSDict::Iterator *it = nd->usingDirList ? new NamespaceSDict::Iterator(*nd->usingDirList) : 0;
    stack.push_back(Frame{nd, std::unique_ptr<NamespaceSDict::Iterator>(it)});
  };
  enter(this);
  while (!stack.empty())
  {
    Frame &top = stack.back();
    if (top.it && top.it->current())
    {
      NamespaceDef *used = top.it->current();
      // The step must come before enter: pushing a frame may reallocate the stack and leave `top`
      // dangling. The loop then fetches the top frame afresh.
      ++(*top.it);
      if (!used->visited) enter(used);
      continue;
    }
    // The pointer is copied out because popping destroys the frame, and with it the iterator over
    // the dictionary handed on below. If one namespace uses a second and that uses a third, they
    // are popped third, second, first, so each finds the relations of those it uses already
    // combined. On a cycle, a namespace still on the stack is skipped and is used as it stands.
    NamespaceDef *nd = top.nd;
    stack.pop_back();
    if (nd->usingDirList) addTransitiveUsing(nd, nd->usingDirList);
  }
}

//----------------------------------------------------------------------------
// Look-ups and names

Definition *NamespaceDef::findInnerCompound(const char *n)
{
  if (n == 0) return 0;
  // The namespace's own contents hide what using directives bring in, and those come before single
  // using declarations.
  Definition *d = m_innerCompounds->find(n);
  if (d == 0 && usingDirList) d = usingDirList->find(n);
  if (d == 0 && usingDeclList) d = usingDeclList->find(n);
  return d;
}

MemberDef *NamespaceDef::getMemberByName(const QCString &n) const
{
  if (m_allMembersDict == 0 || n.isEmpty()) return 0;
  return m_allMembersDict->find(n);
}

int NamespaceDef::countMembers()
{
  MemberList *allMemberList = getMemberList(MemberListType_allMembersList);
  int count = 0;
  if (allMemberList)
  {
    // The list's count is -1 until it has been made, so this call must come before numDocMembers.
    allMemberList->countDocMembers();
    count = allMemberList->numDocMembers();
  }
  // Classes count whether documented or not; nested namespaces are left out.
  return count + classSDict->count();
}

QCString NamespaceDef::localName() const
{
  QCString result = name();
  // For "a::b::c" the last separator is at 4, so the result starts at 6 and is "c". A name without
  // a separator is returned whole.
  int i = result.findRev("::");
  if (i != -1) result = result.mid((uint)i + 2);
  return result;
}

QCString NamespaceDef::displayName(bool includeScope) const
{
  QCString result = includeScope ? name() : localName();
  QCString sep = getLanguageSpecificSeparator(getLanguage());
  if (sep != "::") result = substitute(result, "::", sep);
  return result;
}

QCString NamespaceDef::getOutputFileBase() const
{
  // The page name from a tag file is used as it was given, without the escaping below.
  if (isReference()) return fileName;
  // Kept once made: every page and link of a deeply nested namespace asks
  // for it, and escaping (or hashing) the long name each time is quadratic.
  if (m_outputFileBase.isEmpty()) m_outputFileBase = convertNameToFile(fileName);
  return m_outputFileBase;
}

bool NamespaceDef::isLinkableInProject() const
{
  const QCString &n = name();
  int i = n.findRev("::");
  uint local = i == -1 ? 0 : (uint)i + 2;
  // The compared text is 20 characters long, hence the length given to mid. A match returns before
  // the tests for documentation, references and hiding, so none of them applies to such a
  // namespace.
  if (options().EXTRACT_ANON_NSPACES && n.mid(local, 20) == "anonymous_namespace{")
  {
    return TRUE;
  }
  // The bound check covers an empty name, where there is no character to look at.
  bool anonymous = local < n.length() && n.at(local) == '@';
  // A Tcl namespace is made by "namespace eval" or a qualified proc name and
  // seldom documented itself: its page is where its documented procs are.
  bool implicit = getLanguage() == SrcLangExt_CSharp || getLanguage() == SrcLangExt_Tcl;
  return !n.isEmpty() && !anonymous && (hasDocumentation() || implicit) && !isReference() && !isHidden() &&
         !isArtificial();
}

bool NamespaceDef::isLinkable() const { return isLinkableInProject() || isReference(); }

//----------------------------------------------------------------------------
// Passes over the content

void NamespaceDef::computeAnchors()
{
  if (MemberList *allMemberList = getMemberList(MemberListType_allMembersList))
  {
    setAnchors(allMemberList);
    PageAnchors taken;
    makeAnchorsUnique(allMemberList, taken);
  }
}

void NamespaceDef::addMembersToMemberGroup()
{
  addListsToMemberGroups(m_memberLists, isDeclarationList, m_subGrouping, &memberGroupSDict, this);
}

void NamespaceDef::distributeMemberGroupDocumentation()
{
  MemberGroupSDict::Iterator mgli(*memberGroupSDict);
  for (MemberGroup *mg; (mg = mgli.current()); ++mgli) mg->distributeMemberGroupDocumentation();
}

void NamespaceDef::findSectionsInDocumentation()
{
  docFindSections(documentation(), this, 0, docFile());
  // insertMember puts a member into one declaration and one documentation list. Passing one kind
  // of the pair avoids visiting it twice; addListReferences does the same with the documentation
  // lists.
  findSectionsInGroupsAndLists(memberGroupSDict, m_memberLists, isDeclarationList);
}

void NamespaceDef::addListReferences()
{
  QCString prefix = getLanguage() == SrcLangExt_Fortran ? theTranslator->trModule(TRUE, TRUE)
                                                        : theTranslator->trNamespace(TRUE, TRUE);
  addRefItem(xrefListItems(), qualifiedName(), prefix, getOutputFileBase(), displayName(), 0, this);
  addListReferencesOfGroupsAndLists(memberGroupSDict, m_memberLists, isDocumentationList, this);
}

//----------------------------------------------------------------------------
// Scopes of one name in several language families

namespace
{

// The language that namespace look-ups are made for. NamespaceLookupLanguage sets it for its own
// lifetime; it is unknown while no such object lives.
SrcLangExt g_lookupLanguage = SrcLangExt_Unknown;

QCString familySuffix(SrcLangExt lang) { return QCString("-") + srcLangFamilyWord(srcLangFamily(lang)); }

QCString familyKey(const QCString &name, SrcLangExt lang) { return name + familySuffix(lang); }

} // namespace

// Call this at most once, and before the namespace is registered: the file name grows by the
// suffix at each call, and the registry key depends on it.
void NamespaceDef::setFamilyKey(SrcLangExt lang)
{
  QCString suffix = familySuffix(lang);
  m_keySuffix = suffix;
  if (isReference()) return; // a tag file names the page
  fileName += suffix;
  // Emptying the kept page name makes getOutputFileBase derive it again from the longer file name.
  m_outputFileBase.resize(0);
}

// The strict look-up: when the plain name belongs to another family and this one has no entry of
// its own, the result is null. findNamespaceFor returns the other family's namespace in that case.
NamespaceDef *findNamespaceOfFamily(const QCString &name, SrcLangExt lang)
{
  if (Lumenta::namespaceSDict == 0 || name.isEmpty()) return 0;
  NamespaceDef *nd = Lumenta::namespaceSDict->find(name);
  if (nd == 0 || nd->isScopeFor(lang)) return nd;
  return Lumenta::namespaceSDict->find(familyKey(name, lang));
}

NamespaceDef *findNamespaceFor(const QCString &name, SrcLangExt lang)
{
  if (Lumenta::namespaceSDict == 0 || name.isEmpty()) return 0;
  NamespaceDef *nd = Lumenta::namespaceSDict->find(name);
  if (nd == 0 || nd->isScopeFor(lang)) return nd;
  NamespaceDef *own = Lumenta::namespaceSDict->find(familyKey(name, lang));
  return own ? own : nd;
}

Definition *findInnerScopeFor(Definition *outer, const QCString &local, SrcLangExt lang)
{
  Definition *d = outer->findInnerCompound(local);
  // Classes and other compounds are returned whatever their language; just namespaces are told
  // apart by family.
  if (d == 0 || d->definitionType() != Definition::TypeNamespace) return d;
  if (static_cast<NamespaceDef *>(d)->isScopeFor(lang)) return d;
  Definition *own = outer->findInnerCompound(familyKey(local, lang));
  return own ? own : d;
}

SrcLangExt namespaceLookupLanguage() { return g_lookupLanguage; }

NamespaceLookupLanguage::NamespaceLookupLanguage(SrcLangExt lang) : m_saved(g_lookupLanguage)
{
  // The previous language was saved first, so these objects can be nested; each must end before
  // the one made earlier, or the wrong language is restored.
  g_lookupLanguage = lang;
}

NamespaceLookupLanguage::~NamespaceLookupLanguage() { g_lookupLanguage = m_saved; }

void registerNamespace(NamespaceDef *nd, SrcLangExt lang)
{
  nd->setScopeLanguage(lang);
  // The first namespace of a name keeps the plain key and a later one gets the suffix, which must
  // be set before registryKey is read below. A second one of the same family would end up with a
  // key already in use, so callers should look for it beforehand.
  if (Lumenta::namespaceSDict->find(nd->name())) nd->setFamilyKey(lang);
  Lumenta::namespaceSDict->inSortFromEnd(nd->registryKey(), nd);
}

//----------------------------------------------------------------------------
// Containers

int NamespaceSDict::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  const NamespaceDef *nd1 = static_cast<NamespaceDef *>(item1), *nd2 = static_cast<NamespaceDef *>(item2);
  // Names that differ just in case compare equal. Identical names fall through to their keys,
  // where the plain "util" sorts before a suffixed "util-..." because it is a prefix of it.
  int c = qstricmp(nd1->name(), nd2->name());
  // one name in two language families: the first one made comes first
  if (c == 0 && nd1->name() == nd2->name()) c = qstrcmp(nd1->registryKey(), nd2->registryKey());
  return c;
}

int NamespaceList::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  return qstricmp(static_cast<NamespaceDef *>(item1)->name(), static_cast<NamespaceDef *>(item2)->name());
}

bool NamespaceSDict::declVisible() const
{
  SDict<NamespaceDef>::Iterator ni(*this);
  // Namespaces from tag files count as well, since isLinkable accepts references. An empty
  // dictionary shows nothing.
  for (NamespaceDef *nd; (nd = ni.current()); ++ni)
    if (nd->isLinkable()) return TRUE;
  return FALSE;
}

QCString NamespaceDef::title() const
{
  QCString dn = displayName();
  switch (getLanguage())
  {
    case SrcLangExt_Java:
    case SrcLangExt_CSharp: return theTranslator->trPackage(dn);
    case SrcLangExt_Fortran: return theTranslator->trModuleReference(dn);
    case SrcLangExt_IDL:
      // Among these languages IDL alone looks at the kind the namespace was constructed with; the
      // others choose their wording by language.
      return isConstantGroup() ? theTranslator->trConstantGroupReference(dn) : theTranslator->trModuleReference(dn);
    default: return theTranslator->trNamespaceReference(dn);
  }
}
