// The member model: the private record, construction and copies, the
// relations a member keeps, its identity (name, anchor, output file), the
// linkability and visibility rules, and the documentation passes that
// reconcile declaration and definition twins.
#include "model/memberdef.h"
#include "model/memberdef_p.h"

#include <stdio.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "config/options.h"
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
#include "model/symutil.h"
#include "qregexp.h"
#include "translator/language.h"
#include "util/md5.h"
#include "model/resolve.h"
#include "util/util.h"

namespace
{
// The cached yes/no answers: 0 unknown, 1 no, 2 yes.
inline uchar cachedAnswer(bool b) { return b ? 2 : 1; }
} // namespace

//----------------------------------------------------------------------------
// The private record

const MemberDefRare MemberDefImpl::s_noRare;

// The rare record owns just these five lists and deletes them here. The other pointers kept in it,
// such as redefines, memDef, group or docProvider, are links to other definitions and are not
// deleted. A list that was never made is null, which delete accepts.
MemberDefRare::~MemberDefRare()
{
  delete redefinedBy;
  delete exampleSDict;
  delete typeConstraints;
  delete enumFields;
  delete defTmpArgLists;
}

// Deleting m_rare runs the destructor above, so the lists of the rare record go with it. The
// container pointers (classDef, fileDef, nspace) and templateMaster are plain links and stay
// untouched.
MemberDefImpl::~MemberDefImpl()
{
  delete m_rare;
  delete moreSectionLists;
  delete defArgList;
  delete tArgList;
  delete declArgList;
}

// Forgets the owned pointers without deleting them. It is meant for a record that has just been
// assigned from another one, as in deepCopy(), where the pointers still belong to the source;
// without it both destructors would delete the same lists. Called on a record that owns its lists,
// it would leak them.
void MemberDefImpl::dropOwned()
{
  m_rare = 0;
  moreSectionLists = 0;
  defArgList = 0;
  tArgList = 0;
  declArgList = 0;
}

// Fills a fresh record for the constructors. `tal` stays the caller's and is copied, while `al` is
// taken over and later deleted by the record. When `ownType` or `ownArgs` is given, `t` or `a`
// points into that text, so each test that reads them has to come before the move that empties it.
void MemberDefImpl::init(const char *defFile, const char *t, const char *a, const char *e, Protection p, Specifier v,
                         bool s, Relationship r, MemberType mt, const ArgumentList *tal, ArgumentList *al,
                         bool typeNormal, bool argsNormal, QCString *ownType, QCString *ownArgs)
{
  // The field initialisers give every other field its starting value.
  // A text made for this member (`ownType`, `ownArgs`: `t` and `a` read
  // into them) is taken over instead of copied.
  bool typedefWord = mt == MemberType_Typedef && t && qstrncmp(t, "typedef ", 8) == 0;
  // For a typedef the leading word is cut: "typedef int *" is kept as "int *". That text starts in
  // the middle of the given one, so it is copied even when `ownType` could be moved.
  if (ownType && !typedefWord)
    type = std::move(*ownType);
  else
    type = typedefWord ? t + 8 : t;
  // The promise that the type is normal covers the text as passed in, not what is left once the
  // "typedef " prefix is cut, so a cut text is squeezed again.
  if (typeNormal && !typedefWord)
    typeKnownNormal = TRUE;
  else
    removeRedundantWhiteSpaceIn(type);
  // A VHDL units body joins its lines with "#" and starts each secondary
  // unit with a blank ("unitsfs# ps=1000 fs#"): squeezing it would run
  // the lines together.
  // The definition file's language, looked up once when a test needs it.
  SrcLangExt defLang = SrcLangExt_Unknown;
  bool defLangKnown = false;
  // Shared by the three language tests below. It is reached only for an argument text starting
  // with "units" or "(", or when arguments came along with an argument list. The separate flag
  // tells that the lookup was made, so an unknown language is not looked up twice.
  auto fileLanguage = [&] {
    if (!defLangKnown) defLang = getLanguageFromFileName(QCString(defFile)), defLangKnown = true;
    return defLang;
  };
  bool vhdlUnits = qstrncmp(a, "units", 5) == 0 && fileLanguage() == SrcLangExt_VHDL;
  // A D-Bus argument text is made by its reader, one blank between the
  // direction, the signature and the name; squeezed as C it would lose the
  // blanks around signatures ending in "}" or starting with "(".
  bool dbusArgs = a && *a == '(' && fileLanguage() == SrcLangExt_XML;
  // After this move `a` must not be read any more, as it pointed into the text given away; from
  // here on the code works with `args`.
  if (ownArgs)
    args = std::move(*ownArgs);
  else
    args = a;
  // Texts of VHDL units and D-Bus arguments are kept as they came and are not marked as normal, so
  // argsAreNormal() will compare them when asked.
  if (argsNormal)
    argsKnownNormal = TRUE;
  else if (!vhdlUnits && !dbusArgs)
    removeRedundantWhiteSpaceIn(args);
  // As long as this is set, declaration() puts its text together from type, interface, name and
  // arguments. The first setter that changes the type, the arguments or the name ends that through
  // keepDeclaration().
  declDerived = TRUE;

  virt = v;
  prot = p;
  related = r;
  stat = s;
  mtype = mt;
  setRare(&MemberDefRare::exception, e);

  tArgList = tal ? tal->deepCopy() : 0;
  defArgList = al;
  // The declared arguments are not parsed here but on first use, by readDeclArguments(). An empty
  // argument text leaves nothing pending, and the declared list then stays null.
  declArgsPending = !args.isEmpty();
  // The Python and D-Bus front ends read the parameters themselves; their
  // argument texts (Python; D-Bus directions and signatures) are nothing
  // the C-family argument reader reads right.
  SrcLangExt fileLang = declArgsPending && al ? fileLanguage() : SrcLangExt_Unknown;
  if (fileLang == SrcLangExt_Python || fileLang == SrcLangExt_XML)
  {
    // Cancels the delayed parse and takes the front end's list for the declaration as well. It has
    // to be a copy, because the destructor deletes defArgList and declArgList separately.
    declArgsPending = FALSE;
    declArgList = al->deepCopy();
  }

  // a member of a D source, the name ending in ".d" in either case (read
  // in place: every member is made here)
  uint len = qstrlen(defFile);
  // "main.d" passes: its length is 6, character 4 is the dot and character 5 the "d". The flag
  // makes isConstructor() and isDestructor() look for "this" and "~this", ahead of any test of the
  // language.
  isDMember = len >= 2 && defFile[len - 2] == '.' && (defFile[len - 1] == 'd' || defFile[len - 1] == 'D');
}

// The options every member reads, the same for all and so not kept in each.
namespace
{
} // namespace

static int maxInitLinesOption() { return options().MAX_INITIALIZER_LINES; }

// Builds the text afresh on each call while it is still derived: type "int", interface "IShape.",
// name "area" and arguments "(int n)" give "int IShape.area(int n)". Without a type, as for a
// constructor, there is no leading blank.
QCString MemberDefImpl::declaration(const QCString &name) const
{
  if (!declDerived) return rare().decl;
  QCString n = rare().explicitInterface + name;
  return type.isEmpty() ? n + args : type + " " + n + args;
}

// Fixes the declaration as it reads now, so that later changes of type, arguments or name do not
// show in it. Setters call it before they change anything. A second call does nothing, so the text
// from before the first change is the one that lasts.
void MemberDefImpl::keepDeclaration(const QCString &name)
{
  if (!declDerived) return;
  // The text must be made before the flag is cleared: with the flag off, declaration() would
  // return the stored text, which is not set until the last line.
  QCString text = declaration(name);
  declDerived = FALSE;
  setRare(&MemberDefRare::decl, text);
}

// The member's own anchor, before anchor() adds enum and group prefixes. With no digest the stored
// text is given, which is what setTagInfo() puts there for a member from a tag file.
QCString MemberDefImpl::anchorText() const
{
  if (!hasAnchorDigest) return rare().anchorText;
  // Room for the letter "a", the 32 hex digits of an MD5 digest and the closing null: 1 + 32 + 1 =
  // 34. The 33 passed below is what remains after the letter.
  char text[34];
  text[0] = 'a';
  MD5SigToString(anchorDigest, text + 1, 33);
  return QCString(text);
}

// Only a yes is remembered. A type that is not normal is squeezed and compared again on each call.
// Setting a new type clears the flag.
bool MemberDefImpl::typeIsNormal()
{
  if (!typeKnownNormal) typeKnownNormal = removeRedundantWhiteSpace(type) == type;
  return typeKnownNormal;
}

bool MemberDefImpl::argsAreNormal()
{
  if (!argsKnownNormal) argsKnownNormal = removeRedundantWhiteSpace(args) == args;
  return argsKnownNormal;
}

// Does the parse that init() put off, at most once, and writes the result into the record. `args`
// must still hold the text the member was made with, which is why setArgsString() calls this
// before it replaces the text. When the model memory is shared, the accessors use
// ownDeclArguments() instead.
void MemberDefImpl::readDeclArguments()
{
  if (!declArgsPending) return;
  declArgsPending = FALSE;
  declArgList = new ArgumentList;
  QCString extra;
  stringToArgumentList(args, declArgList, &extra);
  setRare(&MemberDefRare::extraTypeChars, extra);
}

//----------------------------------------------------------------------------
// Construction and copies

int MemberDef::s_indentLevel = 0;

// The name as the model keeps it; only a name the normaliser would change
// asks for the language of its file.
[[gnu::always_inline]] static inline QCString memberName(const char *df, const char *na)
{
  QCString name(na);
  removeRedundantWhiteSpaceIn(name);
  // A null or empty name, or one that squeezing leaves alone, returns here without a language
  // lookup. A Tcl name that squeezing would change falls through and is kept exactly as written,
  // blanks included.
  if (na == 0 || *na == '\0' || name == na || getLanguageFromFileName(QCString(df)) != SrcLangExt_Tcl) return name;
  return QCString(na);
}

// Both lists stay the caller's: `al` is copied here and `tal` in init(). The three cached answers
// start at 0, meaning not worked out yet.
MemberDef::MemberDef(const char *df, int dl, int dc, const char *t, const char *na, const char *a, const char *e,
                     Protection p, Specifier v, bool s, Relationship r, MemberType mt, const ArgumentList *tal,
                     const ArgumentList *al)
    : Definition(df, dl, dc, memberName(df, na), 0, 0, TRUE), m_impl(new MemberDefImpl), m_isLinkableCached(0),
      m_isConstructorCached(0), m_isDestructorCached(0), visited(FALSE)
{
  m_impl->init(df, t, a, e, p, v, s, r, mt, tal, al ? al->deepCopy() : 0);
}

// Each text is passed twice, as characters to read and as a string to move from, so the caller's
// `t` and `a` may be empty afterwards. `normal` is a promise that a text needs no squeezing. No
// argument lists are taken; a caller that has one adds it with setArgumentList().
MemberDef::MemberDef(const char *df, int dl, int dc, QCString &&t, const char *na, QCString &&a, const char *e,
                     Protection p, Specifier v, bool s, Relationship r, MemberType mt, NormalTexts normal)
    : Definition(df, dl, dc, memberName(df, na), 0, 0, TRUE), m_impl(new MemberDefImpl), m_isLinkableCached(0),
      m_isConstructorCached(0), m_isDestructorCached(0), visited(FALSE)
{
  m_impl->init(df, t.data(), a.data(), e, p, v, s, r, mt, 0, 0, normal.type, normal.args, &t, &a);
}

// The list taken over reads as a copy of it would: no canonical type kept
// by the matching, the cursor on its last argument.
static ArgumentList *asOwnCopy(ArgumentList *al)
{
  ArgumentListIterator ali(*al);
  for (Argument *a; (a = ali.current()); ++ali) a->canType.resize(0);
  // Called for its effect on the list's own cursor; the argument it returns is not needed.
  al->last();
  return al;
}

// Takes `al` over instead of copying it: the member deletes the list, and the caller must not
// delete or keep using it. `tal` is still copied.
MemberDef::MemberDef(const char *df, int dl, int dc, const char *t, const char *na, const char *a, const char *e,
                     Protection p, Specifier v, bool s, Relationship r, MemberType mt, const ArgumentList *tal,
                     ArgumentList *al, AdoptArguments)
    : Definition(df, dl, dc, memberName(df, na), 0, 0, TRUE), m_impl(new MemberDefImpl), m_isLinkableCached(0),
      m_isConstructorCached(0), m_isDestructorCached(0), visited(FALSE)
{
  m_impl->init(df, t, a, e, p, v, s, r, mt, tal, al ? asOwnCopy(al) : 0);
}

// Copies the Definition part only and starts with an empty record and no cached answers. It is a
// building step of deepCopy(), which fills the record afterwards; used alone it would give a
// member without type, arguments or relations.
MemberDef::MemberDef(const MemberDef &md)
    : Definition(md), m_impl(new MemberDefImpl), m_isLinkableCached(0), m_isConstructorCached(0),
      m_isDestructorCached(0), visited(FALSE)
{
}

namespace
{
// the declared arguments a page worker reads from the argument text, kept
// apart, as writing them into the member would copy the member's page
struct DeclArguments
{
  // Null until the text has been parsed, and so the mark by which ownDeclArguments() tells a new
  // entry from a finished one.
  std::unique_ptr<ArgumentList> list;
  QCString extraTypeChars;
};
// Keyed by the address of the record. An entry must go when its record is deleted, or another
// record made later at the same address would be given the wrong arguments.
std::unordered_map<const MemberDefImpl *, DeclArguments> g_ownDeclArguments;

// Parses the argument text on the first request for a record and gives the kept result afterwards.
// The reference stays good while other entries are added, since an unordered_map does not move its
// elements on rehashing; it ends when the member is deleted.
const DeclArguments &ownDeclArguments(const MemberDefImpl *impl)
{
  DeclArguments &own = g_ownDeclArguments[impl];
  if (!own.list)
  {
    own.list.reset(new ArgumentList);
    stringToArgumentList(impl->args, own.list.get(), &own.extraTypeChars);
  }
  return own;
}
} // namespace

MemberDef::~MemberDef()
{
  // Done before the record is deleted, while its address is still a valid key. The side table is
  // filled only while the model memory is shared, so otherwise there is nothing to erase.
  if (modelMemoryShared() && !g_ownDeclArguments.empty()) g_ownDeclArguments.erase(m_impl);
  delete m_impl;
}

// Makes an independent member in steps: the Definition part, then the whole record by assignment,
// then fresh copies of whatever the record owns. Lists of members are new lists, but they point to
// the same MemberDef objects as the source. The cached answers are not carried over.
MemberDef *MemberDef::deepCopy() const
{
  MemberDef *result = new MemberDef(*this);
  *result->m_impl = *m_impl;
  // Must come directly after the assignment. Until then the copy holds the source's pointers, and
  // the setters used below would add to, or delete, the source's lists.
  result->m_impl->dropOwned();
  MemberDefImpl *r = result->m_impl;
  r->copyRare(*m_impl);

  if (m_impl->rare().redefinedBy)
  {
    MemberListIterator it(*m_impl->rare().redefinedBy);
    // The copy already has the source's templateMaster, so this call also offers each member to
    // that master; the duplicate check in insertReimplementedBy() keeps one that is there already
    // from being listed twice.
    for (MemberDef *md; (md = it.current()); ++it) result->insertReimplementedBy(md);
  }
  if (m_impl->rare().exampleSDict)
  {
    ExampleSDict::Iterator it(*m_impl->rare().exampleSDict);
    for (Example *e; (e = it.current()); ++it) result->addExample(e->anchor, e->name, e->file);
  }
  // The fields are appended in list order, so the copied enumeration shows its values in the same
  // sequence.
  if (m_impl->rare().enumFields)
  {
    MemberListIterator it(*m_impl->rare().enumFields);
    for (MemberDef *md; (md = it.current()); ++it) result->insertEnumField(md);
  }
  // The pairs are copied but the containers and lists they name are shared. The first pair needs
  // no step of its own, since it came over with the assignment of the record.
  if (m_impl->moreSectionLists)
    r->moreSectionLists = new std::vector<std::pair<const Definition *, MemberList *>>(*m_impl->moreSectionLists);
  r->defArgList = m_impl->defArgList ? m_impl->defArgList->deepCopy() : 0;
  r->tArgList = m_impl->tArgList ? m_impl->tArgList->deepCopy() : 0;
  if (m_impl->rare().typeConstraints) r->ensureRare().typeConstraints = m_impl->rare().typeConstraints->deepCopy();
  // A null list is ignored by the setter, so no test is needed here, unlike for the type
  // constraints above.
  result->setDefinitionTemplateParameterLists(m_impl->rare().defTmpArgLists);
  // If the source has not parsed its declared arguments yet, this is null and the pending flag
  // came over with the record, so the copy parses its own text when first asked.
  r->declArgList = m_impl->declArgList ? m_impl->declArgList->deepCopy() : 0;
  return result;
}

// Puts the member under another scope. Only the pointer matching the kind of the new scope is
// changed: a member moved from a file into a class gets classDef and keeps its fileDef. A scope of
// another kind changes the outer scope alone.
void MemberDef::moveTo(Definition *scope)
{
  if (scope == 0) return;
  setOuterScope(scope);
  switch (scope->definitionType())
  {
    case TypeClass: m_impl->classDef = static_cast<ClassDef *>(scope); break;
    case TypeFile: m_impl->fileDef = static_cast<FileDef *>(scope); break;
    case TypeNamespace: m_impl->nspace = static_cast<NamespaceDef *>(scope); break;
    default: break;
  }
  // Linkability depends on the container and the constructor test on the class name, so both are
  // worked out again. isDestructor() reads neither, and its answer stays.
  m_isLinkableCached = 0;
  m_isConstructorCached = 0;
}

// Makes the member as it reads in one instance of a class template, replacing the formal
// parameters by the actual arguments in type, arguments, trailing return type and definition: with
// T given as int, "const T &" becomes "const int &". The link back to the template member is not
// set here.
MemberDef *MemberDef::createTemplateInstanceMember(ArgumentList *formalArgs, ArgumentList *actualArgs) const
{
  ArgumentList *actualArgList = 0;
  if (m_impl->defArgList)
  {
    actualArgList = m_impl->defArgList->deepCopy();
    // the types are read from this member's own list, whose texts every
    // instance reads where they stand
    ArgumentListIterator ali(*actualArgList);
    // Both iterators advance together. The first list is a copy of the second, so they have the
    // same length and own.current() is not null while the loop runs.
    ArgumentListIterator own(*m_impl->defArgList);
    for (Argument *arg; (arg = ali.current()); ++ali, ++own)
      arg->type = substituteTemplateArgumentsInString(own.current()->type, formalArgs, actualArgs);
    actualArgList->trailingReturnType =
        substituteTemplateArgumentsInString(m_impl->defArgList->trailingReturnType, formalArgs, actualArgs);
  }

  const QCString &ownName = name();
  // The blank is part of the test: "operator T" is a conversion and becomes "operator int", while
  // "operator==" does not match and keeps its name without a substitution.
  bool conversion = qstrncmp(ownName.data(), "operator ", 9) == 0; // its name names a type
  QCString conversionName = conversion ? substituteTemplateArgumentsInString(ownName, formalArgs, actualArgs) : QCString();
  // Points into one of two strings, so conversionName has to live until the constructor call below
  // has read it.
  const char *methodName = conversion ? conversionName.data() : ownName.data();

  // Type and arguments are compared with the member's own texts before they are moved into the new
  // member. Equal texts pass on what is known about this member's; a changed text is promised
  // nothing and gets squeezed by init().
  QCString type = substituteTemplateArgumentsInString(m_impl->type, formalArgs, actualArgs);
  QCString args = substituteTemplateArgumentsInString(m_impl->args, formalArgs, actualArgs);
  // A text that names no template parameter is the template member's for
  // every instance: normal as that one is, told once.
  NormalTexts normal{type == m_impl->type && m_impl->typeIsNormal(), args == m_impl->args && m_impl->argsAreNormal()};
  MemberDef *imd = new MemberDef(getDefFileName(), getDefLine(), getDefColumn(), std::move(type), methodName,
                                 std::move(args), m_impl->rare().exception, m_impl->prot, m_impl->virt, m_impl->stat,
                                 m_impl->related, m_impl->mtype, normal);
  // Hands the list over to the new member, which deletes it. Null is fine here: a member without
  // an argument list yields an instance without one.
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
  // Documentation is one of the conditions of isLinkableInProject(), so a kept answer could be
  // stale after each of the documentation setters in this section.
  m_isLinkableCached = 0;
}

void MemberDef::setDocumentationOf(const Definition *src, bool stripWhiteSpace)
{
  Definition::setDocumentationOf(src, stripWhiteSpace);
  m_isLinkableCached = 0;
}

void MemberDef::shareDocumentation(const MemberDef *md)
{
  Definition::shareDocumentation(md);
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
  // A hidden member is never linkable in the project; this is the first condition tested there.
  m_isLinkableCached = 0;
}

//----------------------------------------------------------------------------
// Relations

void MemberDef::setReimplements(MemberDef *md) { m_impl->setRare(&MemberDefRare::redefines, md); }

MemberDef *MemberDef::reimplements() const { return m_impl->rare().redefines; }

// Records that `md` overrides this member. A member made from a template passes it on to its
// template master first, so the master knows the overriders of its instances too. The list is made
// on first use, kept sorted and free of duplicates.
void MemberDef::insertReimplementedBy(MemberDef *md)
{
  if (m_impl->templateMaster && m_impl->templateMaster != this) m_impl->templateMaster->insertReimplementedBy(md);
  MemberDefRare &rare = m_impl->ensureRare();
  if (rare.redefinedBy == 0) rare.redefinedBy = new MemberList(MemberListType_redefinedBy);
  if (rare.redefinedBy->findRef(md) == -1) rare.redefinedBy->inSort(md);
}

MemberList *MemberDef::reimplementedBy() const { return m_impl->rare().redefinedBy; }

// Says yes for the class of an overriding member and also for classes derived from it. If B::f
// overrides A::f and C derives from B, A::f counts as reimplemented by C even though C declares no
// f.
bool MemberDef::isReimplementedBy(ClassDef *cd) const
{
  if (cd == 0 || m_impl->rare().redefinedBy == 0) return FALSE;
  MemberListIterator it(*m_impl->rare().redefinedBy);
  for (MemberDef *md; (md = it.current()); ++it)
  {
    ClassDef *mcd = md->getClassDef();
    if (mcd && (cd == mcd || cd->isBaseClass(mcd, TRUE))) return TRUE;
  }
  return FALSE;
}

// Appends without sorting or checking for duplicates, so the order of the calls is the order of
// the enumeration's values.
void MemberDef::insertEnumField(MemberDef *md)
{
  MemberDefRare &rare = m_impl->ensureRare();
  if (rare.enumFields == 0) rare.enumFields = new MemberList(MemberListType_enumFields);
  rare.enumFields->append(md);
}

MemberList *MemberDef::enumFieldList() const { return m_impl->rare().enumFields; }

bool MemberDef::addExample(const char *anchor, const char *nameStr, const char *file)
{
  return addExampleTo(m_impl->ensureRare().exampleSDict, anchor, nameStr, file);
}

bool MemberDef::hasExamples() const { return m_impl->rare().exampleSDict && m_impl->rare().exampleSDict->count() > 0; }

ExampleSDict *MemberDef::getExamples() const { return m_impl->rare().exampleSDict; }

void MemberDef::setSectionList(Definition *d, MemberList *sl)
{
  // The first container is kept in the record itself, and the vector is only made when a second
  // one comes. A free slot is told by its null container, so `d` should not be null: such a pair
  // would be overwritten by the next call.
  if (m_impl->firstSectionList.first == 0)
  {
    m_impl->firstSectionList = {d, sl};
    return;
  }
  if (m_impl->moreSectionLists == 0)
    m_impl->moreSectionLists = new std::vector<std::pair<const Definition *, MemberList *>>;
  m_impl->moreSectionLists->emplace_back(d, sl);
}

MemberList *MemberDef::getSectionList(Definition *d) const
{
  if (d == 0) return 0;
  // A container listed twice answers with its newest list.
  if (const auto *lists = m_impl->moreSectionLists)
  {
    for (auto it = lists->rbegin(); it != lists->rend(); ++it)
    {
      if (it->first == d) return it->second;
    }
  }
  // The pair inside the record is the oldest entry, so it is asked last, after the vector has been
  // searched from its newest end.
  return m_impl->firstSectionList.first == d ? m_impl->firstSectionList.second : 0;
}

void MemberDef::setMemberDefinition(MemberDef *md) { m_impl->setRare(&MemberDefRare::memDef, md); }

MemberDef *MemberDef::memberDefinition() const { return m_impl->rare().memDef; }

void MemberDef::setMemberDeclaration(MemberDef *md) { m_impl->setRare(&MemberDefRare::memDec, md); }

MemberDef *MemberDef::memberDeclaration() const { return m_impl->rare().memDec; }

// From here on the anchor, output file, reference and linkability of this member are taken from
// `md`. Each of those methods tests for a master equal to the member itself, which would otherwise
// recurse without end.
void MemberDef::setTemplateMaster(MemberDef *md)
{
  m_impl->templateMaster = md;
  m_isLinkableCached = 0;
}

MemberDef *MemberDef::templateMaster() const { return m_impl->templateMaster; }

// Keeps a copy; the caller's lists stay its own. A null argument means no change, not removal.
void MemberDef::setDefinitionTemplateParameterLists(QList<ArgumentList> *lists)
{
  if (lists == 0) return;
  // Copied before the old lists are deleted, so passing the member's own lists back in does no
  // harm.
  QList<ArgumentList> *copy = copyArgumentLists(lists);
  // With nothing to store and nothing stored, the rare record is not created just to hold a null.
  if (copy == 0 && m_impl->rare().defTmpArgLists == 0) return;
  MemberDefRare &rare = m_impl->ensureRare();
  delete rare.defTmpArgLists;
  rare.defTmpArgLists = copy;
}

QList<ArgumentList> *MemberDef::definitionTemplateParameterLists() const { return m_impl->rare().defTmpArgLists; }

// Takes ownership and deletes the previous list, so pointers got earlier from argumentList() end
// here. Setting the same list again returns at once, as it would otherwise be deleted and then
// kept. Documented arguments count as documentation, hence the cleared answer.
void MemberDef::setArgumentList(ArgumentList *al)
{
  if (al == m_impl->defArgList) return;
  delete m_impl->defArgList;
  m_impl->defArgList = al;
  m_isLinkableCached = 0;
}

// Also takes ownership. A pending parse has to happen first: done later, it would replace the list
// given here with one read from the argument text.
void MemberDef::setDeclArgumentList(ArgumentList *al)
{
  m_impl->readDeclArguments(); // the extra type characters stay the constructor's
  if (al == m_impl->declArgList) return;
  delete m_impl->declArgList;
  m_impl->declArgList = al;
}

// Copies the arguments one by one and leaves the caller's list alone. What the list itself
// carries, such as the trailing return type, is not copied. The copy is complete before the old
// list is deleted, so the member's own list may be passed in.
void MemberDef::setTypeConstraints(ArgumentList *al)
{
  if (al == 0) return;
  ArgumentList *copy = new ArgumentList;
  ArgumentListIterator ali(*al);
  for (Argument *a; (a = ali.current()); ++ali) copy->append(new Argument(*a));
  MemberDefRare &rare = m_impl->ensureRare();
  delete rare.typeConstraints;
  rare.typeConstraints = copy;
}

ArgumentList *MemberDef::typeConstraints() const { return m_impl->rare().typeConstraints; }

void MemberDef::setCategory(ClassDef *cd) { m_impl->setRare(&MemberDefRare::category, cd); }

ClassDef *MemberDef::category() const { return m_impl->rare().category; }

void MemberDef::setCategoryRelation(MemberDef *md) { m_impl->setRare(&MemberDefRare::categoryRelation, md); }

MemberDef *MemberDef::categoryRelation() const { return m_impl->rare().categoryRelation; }

void MemberDef::setInheritsDocsFrom(MemberDef *md) { m_impl->setRare(&MemberDefRare::docProvider, md); }

MemberDef *MemberDef::inheritsDocsFrom() const { return m_impl->rare().docProvider; }

void MemberDef::setGroupAlias(MemberDef *md) { m_impl->setRare(&MemberDefRare::groupAlias, md); }

MemberDef *MemberDef::getGroupAlias() const { return m_impl->rare().groupAlias; }

void MemberDef::setRelatedAlso(ClassDef *cd) { m_impl->setRare(&MemberDefRare::relatedAlso, cd); }

ClassDef *MemberDef::relatedAlso() const { return m_impl->rare().relatedAlso; }

void MemberDef::setAnonymousEnumType(MemberDef *md) { m_impl->setRare(&MemberDefRare::annEnumType, md); }

MemberDef *MemberDef::getAnonymousEnumType() const { return m_impl->rare().annEnumType; }

void MemberDef::setFromAnonymousMember(MemberDef *md) { m_impl->setRare(&MemberDefRare::annMemb, md); }

MemberDef *MemberDef::fromAnonymousMember() const { return m_impl->rare().annMemb; }

//----------------------------------------------------------------------------
// Scope setters

void MemberDef::setMemberClass(ClassDef *cd)
{
  // Besides linkability, the constructor test depends on the class, since it compares the member's
  // name with the class name.
  m_impl->classDef = cd;
  m_isLinkableCached = 0;
  m_isConstructorCached = 0;
  // A null class clears the pointer but leaves the outer scope as it was.
  if (cd) setOuterScope(cd);
}

// The namespace, the reference, the enumeration's documented values and
// the argument documentation are read by the linkability rule too, so their
// setters forget its answer as well.
void MemberDef::setNamespace(NamespaceDef *nd)
{
  m_impl->nspace = nd;
  m_isLinkableCached = 0;
  if (nd) setOuterScope(nd);
}

// Unlike the setters for class and namespace, this one does not change the outer scope.
void MemberDef::setFileDef(FileDef *fd)
{
  m_impl->fileDef = fd;
  m_isLinkableCached = 0;
  m_isConstructorCached = 0;
  m_isDestructorCached = 0;
}

// Sets the class as setMemberClass() does but leaves the outer scope alone.
void MemberDef::setEnumClassScope(ClassDef *cd)
{
  m_impl->classDef = cd;
  m_isLinkableCached = 0;
  m_isConstructorCached = 0;
}

// Ties an enum value to its enumeration and lets it join the enumeration's group. The group is
// read now, so the enumeration must have its own group before this call; if it has none, the
// value's group data stays as it is.
void MemberDef::setEnumScope(MemberDef *md, bool livesInside)
{
  m_impl->setRare(&MemberDefRare::enumScope, md);
  m_impl->livesInsideEnum = livesInside;
  if (md && md->getGroupDef())
  {
    const MemberDefRare &from = md->m_impl->rare();
    m_impl->setRare(&MemberDefRare::group, from.group);
    m_impl->setRare(&MemberDefRare::grouppri, from.grouppri);
    m_impl->setRare(&MemberDefRare::groupFileName, from.groupFileName);
    m_impl->setRare(&MemberDefRare::groupStartLine, from.groupStartLine);
    m_impl->groupHasDocs = md->m_impl->groupHasDocs;
    m_isLinkableCached = 0;
  }
}

// `member` may be the twin that already stands in the group. anchor() then gives that twin's
// anchor for this member, so both lead to the same place; with null the member keeps an anchor of
// its own.
void MemberDef::setGroupDef(GroupDef *gd, Grouping::GroupPri_t pri, const QCString &fileName, int startLine,
                            bool hasDocs, MemberDef *member)
{
  m_impl->setRare(&MemberDefRare::group, gd);
  m_impl->setRare(&MemberDefRare::grouppri, pri);
  m_impl->setRare(&MemberDefRare::groupFileName, fileName);
  m_impl->setRare(&MemberDefRare::groupStartLine, startLine);
  m_impl->groupHasDocs = hasDocs;
  m_impl->setRare(&MemberDefRare::groupMember, member);
  m_isLinkableCached = 0;
}

// The kind matters to linkability in two ways: friends are exempt from the protection test, and an
// enumeration can count as documented through its values.
void MemberDef::setMemberType(MemberType t)
{
  m_impl->mtype = t;
  m_isLinkableCached = 0;
  noteKindChange();
}

void MemberDef::setProtection(Protection p)
{
  m_impl->prot = p;
  m_isLinkableCached = 0;
}

// With a relationship other than Member, the namespace and file no longer decide whether the
// member can be linked; the class and group still do. makeForeign() has the same effect.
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

// Turns the member into one described by a tag file: its anchor, file and reference come from
// there. The digest flag is cleared so that anchorText() gives the stored anchor. A later
// setAnchor() would put the computed one back.
void MemberDef::setTagInfo(TagInfo *ti)
{
  if (ti == 0) return;
  m_impl->hasAnchorDigest = FALSE;
  m_impl->setRare(&MemberDefRare::anchorText, ti->anchor);
  setReference(ti->tagName);
  // Output file names are kept without their extension, so "classA.html" is stored as "classA". A
  // name set here wins over the container's in getOutputFileBase().
  m_impl->setRare(&MemberDefRare::explicitOutputFileBase, stripExtension(ti->fileName));
  m_isLinkableCached = 0;
}

//----------------------------------------------------------------------------
// Plain accessors

ClassDef *MemberDef::getClassDef() const { return m_impl->classDef; }
FileDef *MemberDef::getFileDef() const { return m_impl->fileDef; }
NamespaceDef *MemberDef::getNamespaceDef() const { return m_impl->nspace; }
GroupDef *MemberDef::getGroupDef() const { return m_impl->rare().group; }
MemberDef *MemberDef::getEnumScope() const { return m_impl->rare().enumScope; }
bool MemberDef::livesInsideEnum() const { return m_impl->livesInsideEnum; }
MemberGroup *MemberDef::getMemberGroup() const { return m_impl->rare().memberGroup; }
int MemberDef::getMemberGroupId() const { return m_impl->rare().grpId; }
void MemberDef::setMemberGroup(MemberGroup *grp) { m_impl->setRare(&MemberDefRare::memberGroup, grp); }
void MemberDef::setMemberGroupId(int id) { m_impl->setRare(&MemberDefRare::grpId, id); }

Grouping::GroupPri_t MemberDef::getGroupPri() const { return m_impl->rare().grouppri; }
const char *MemberDef::getGroupFileName() const { return m_impl->rare().groupFileName; }
int MemberDef::getGroupStartLine() const { return m_impl->rare().groupStartLine; }
bool MemberDef::getGroupHasDocs() const { return m_impl->groupHasDocs; }
MemberDef *MemberDef::getGroupMember() const { return m_impl->rare().groupMember; }

// The accessors returning const char * give pointers to the member's own text, not copies. Do not
// hold one across a call that sets the same text.
const char *MemberDef::typeString() const { return m_impl->type; }
const char *MemberDef::argsString() const { return m_impl->args; }
const char *MemberDef::excpString() const { return m_impl->rare().exception; }
const char *MemberDef::bitfieldString() const { return m_impl->rare().bitfields; }
const QCString &MemberDef::initializer() const { return m_impl->initializer; }
int MemberDef::initializerLines() const { return m_impl->rare().initLines; }
const char *MemberDef::definition() const { return m_impl->def; }
QCString MemberDef::declaration() const { return m_impl->declaration(name()); }
const char *MemberDef::extraTypeChars() const
{
  // While the model memory is shared, a parse that is still pending goes to the side table, so
  // asking for it does not write to the record. A parse done earlier is simply read from the
  // record.
  if (m_impl->declArgsPending && modelMemoryShared()) return ownDeclArguments(m_impl).extraTypeChars;
  m_impl->readDeclArguments();
  return m_impl->rare().extraTypeChars;
}
const char *MemberDef::getReadAccessor() const { return m_impl->rare().read; }
const char *MemberDef::getWriteAccessor() const { return m_impl->rare().write; }
QCString MemberDef::enumBaseType() const { return m_impl->rare().enumBaseType; }
const char *MemberDef::accessorType() const { return m_impl->rare().accessorType; }
ClassDef *MemberDef::accessorClass() const { return m_impl->rare().accessorClass; }
const char *MemberDef::explicitOutputFileBase() const { return m_impl->rare().explicitOutputFileBase; }
const QCString &MemberDef::explicitInterface() const { return m_impl->rare().explicitInterface; }
void MemberDef::setType(const char *t)
{
  // Kept first, so declaration() goes on showing the type the member was declared with.
  m_impl->keepDeclaration(name());
  m_impl->type = t;
  m_impl->typeKnownNormal = FALSE;
}

// The order matters: the declaration is fixed and the pending arguments are parsed while the old
// text is still there, and only then is it replaced. So the declared argument list describes the
// original text, not the one set here.
void MemberDef::setArgsString(const char *as)
{
  m_impl->keepDeclaration(name());
  m_impl->readDeclArguments();
  m_impl->args = as;
  m_impl->argsKnownNormal = FALSE;
}

void MemberDef::setName(const char *n)
{
  // name() must still be the old one here, since the fixed declaration is built from it.
  m_impl->keepDeclaration(name());
  Definition::setName(n);
}

void MemberDef::setDefinition(const char *d) { m_impl->def = d; }
void MemberDef::setDefinition(QCString &&d) { m_impl->def = std::move(d); }
void MemberDef::setBitfields(const char *s) { m_impl->setRare(&MemberDefRare::bitfields, s); }
void MemberDef::setReadAccessor(const char *r) { m_impl->setRare(&MemberDefRare::read, r); }
void MemberDef::setWriteAccessor(const char *w) { m_impl->setRare(&MemberDefRare::write, w); }
void MemberDef::setEnumBaseType(const QCString &type) { m_impl->setRare(&MemberDefRare::enumBaseType, type); }
// Does not fix the declaration first: as long as that is still derived, the interface set here
// appears in it, in front of the name.
void MemberDef::setExplicitInterface(const QCString &iface)
{
  m_impl->setRare(&MemberDefRare::explicitInterface, iface);
}

void MemberDef::setAccessorType(ClassDef *cd, const char *t)
{
  m_impl->setRare(&MemberDefRare::accessorClass, cd);
  m_impl->setRare(&MemberDefRare::accessorType, t);
}

MemberType MemberDef::memberType() const { return m_impl->mtype; }
Protection MemberDef::protection() const { return m_impl->prot; }
uint64 MemberDef::getMemberSpecifiers() const { return m_impl->memSpec; }
void MemberDef::setMemberSpecifiers(uint64 s) { m_impl->memSpec = s; }
// Adds bits and clears none, where setMemberSpecifiers() replaces the whole set.
void MemberDef::mergeMemberSpecifiers(uint64 s) { m_impl->memSpec |= s; }
Relationship MemberDef::relationship() const { return m_impl->related; }

ArgumentList *MemberDef::argumentList() const { return m_impl->defArgList; }
ArgumentList *MemberDef::declArgumentList() const
{
  // As in extraTypeChars(), a pending list is served from the side table while memory is shared.
  // Either way the list stays owned here; the caller must not delete it.
  if (m_impl->declArgsPending && modelMemoryShared()) return ownDeclArguments(m_impl).list.get();
  m_impl->readDeclArguments();
  return m_impl->declArgList;
}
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

namespace
{
// One hook for all members, null for none.
MemberDef::TagDataHook g_tagDataHook = 0;
}

// The bits are set before the hook runs, so the hook already sees the member as marked. It is
// called on each marking, even when the bits were set before.
void MemberDef::setTagDataWritten(uint typeMask)
{
  m_impl->tagDataWritten |= typeMask;
  if (g_tagDataHook) g_tagDataHook(this, typeMask, TagDataMarked);
}

// True if at least one of the asked bits is set, not only when all are.
bool MemberDef::isTagDataWritten(uint typeMask) const { return (m_impl->tagDataWritten & typeMask) != 0; }

void MemberDef::setTagDataHook(TagDataHook hook) { g_tagDataHook = hook; }

// Passes an event to the hook without changing the member's own marks.
void MemberDef::tellTagData(uint typeMask, TagDataEvent event)
{
  if (g_tagDataHook) g_tagDataHook(this, typeMask, event);
}

// A wanted graph needs the sources parsed, so it switches that on for the whole run. Turning the
// graph off leaves the switch alone, as another member may need it.
void MemberDef::enableCallGraph(bool e)
{
  m_impl->hasCallGraph = e;
  if (e) Lumenta::parseSourcesNeeded = TRUE;
}

void MemberDef::enableCallerGraph(bool e)
{
  m_impl->hasCallerGraph = e;
  if (e) Lumenta::parseSourcesNeeded = TRUE;
}

bool MemberDef::isTypedefValCached() const { return m_impl->isTypedefValCached; }
ClassDef *MemberDef::getCachedTypedefVal() const { return m_impl->rare().cachedTypedefValue; }
QCString MemberDef::getCachedTypedefTemplSpec() const { return m_impl->rare().cachedTypedefTemplSpec; }
QCString MemberDef::getCachedResolvedTypedef() const { return m_impl->rare().cachedResolvedType; }

// The flag is what says that an answer is kept. `val` may be null, so a typedef that names no
// class is a valid cached result too.
void MemberDef::cacheTypedefVal(ClassDef *val, const QCString &templSpec, const QCString &resolvedType)
{
  m_impl->isTypedefValCached = TRUE;
  m_impl->setRare(&MemberDefRare::cachedTypedefValue, val);
  m_impl->setRare(&MemberDefRare::cachedTypedefTemplSpec, templSpec);
  m_impl->setRare(&MemberDefRare::cachedResolvedType, resolvedType);
}

// Clears the flag only; the old values remain readable. Ask isTypedefValCached() before using the
// getters above.
void MemberDef::invalidateTypedefValCache() { m_impl->isTypedefValCached = FALSE; }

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

// For "int (*handler)(int)" the part behind the name, ")(int)", is the argument text, and the ")("
// in it marks the variable as a function pointer.
bool MemberDef::isFunctionPtr() const { return m_impl->mtype == MemberType_Variable && m_impl->args.find(")(") != -1; }

bool MemberDef::isObjCMethod() const { return m_impl->classDef && m_impl->classDef->isObjectiveC() && isFunction(); }

bool MemberDef::isObjCProperty() const { return m_impl->classDef && m_impl->classDef->isObjectiveC() && isProperty(); }

bool MemberDef::showInCallGraph() const
{
  return isFunction() || isSlot() || isConstructor() || isDestructor() || isObjCMethod();
}

// Makes one predicate per line, each testing a single Entry bit in memSpec. Mind the pair
// isUNOProperty() and isProperty(): the first tests the Property bit, the second the kind of the
// member.
#define MEMBER_SPEC_TEST(op, flag)                                                                                     \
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

QCString MemberDef::displayName(bool) const { return name(); }

// An Objective-C method is written in that language's own way, "-[Shape draw]" for an instance
// method and "+[Shape make]" for a static one. isObjCMethod() has already made sure there is a
// class.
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

// With both parts shown this gives "- draw (Shape)". For a local link the class is left out, as is
// the whole bracket when the member has no class.
QCString MemberDef::objCMethodName(bool localLink, bool showStatic) const
{
  QCString qm;
  if (showStatic) qm = isStatic() ? "+ " : "- ";
  qm += name();
  if (!localLink && m_impl->classDef)
  {
    qm += " (";
    qm += m_impl->classDef->name();
    qm += ")";
  }
  return qm;
}

// The class goes before the namespace when both are set. A member with neither gives a null
// string.
QCString MemberDef::getScopeString() const
{
  if (m_impl->classDef) return m_impl->classDef->displayName();
  if (m_impl->nspace) return m_impl->nspace->displayName();
  return QCString();
}

QCString MemberDef::memberTypeName() const
{
  // Indexed by the numeric value of MemberType, so the words must stay in the order of that
  // enumeration. A kind added without a word here falls out of range and gives "unknown" below.
  static const char *const kindWords[] = {"macro definition", "function", "variable",  "typedef", "enumeration",
                                          "enumvalue",        "signal",   "slot",      "friend",  "dcop",
                                          "property",         "event",    "interface", "service"};
  int t = (int)m_impl->mtype;
  if (t < 0 || t >= (int)(sizeof(kindWords) / sizeof(kindWords[0]))) return "unknown";
  return kindWords[t];
}

// Finds the class behind a type written with an anonymous marker such as "@3". It cuts the scoped
// name around the marker out of the type, looks it up inside the member's own scope and then on
// its own, and keeps a class once found.
ClassDef *MemberDef::getClassDefOfAnonymousType() const
{
  if (m_impl->rare().cachedAnonymousType) return m_impl->rare().cachedAnonymousType;

  QCString cname;
  if (m_impl->classDef)
    cname = m_impl->classDef->name();
  else if (m_impl->nspace)
    cname = m_impl->nspace->name();
  QCString ltype = m_impl->type;
  if (ltype.left(7) == "friend ") ltype = ltype.mid(7);

  static const QRegExp anonymous("@[0-9]+");
  QCString masked;
  int l;
  // The match is made on the masked text, but its position is used on `ltype`, so masking must not
  // change the length of the text.
  int i = anonymous.match(maskLiterals(ltype, masked), 0, &l); // not a "@" in a literal
  if (i == -1) return 0;

  // Widen the match to the whole scoped name around it.
  auto inName = [&ltype](int p) {
    char c = ltype.at((uint)p);
    return isId((uchar)c) || c == ':' || c == '@';
  };
  // For "struct A::@1 *" the marker is at 10 with length 2. Going left from 9 stops at the blank
  // at 6, so the name starts at 7; going right from 12 stops at once, which gives "A::@1". A name
  // at the very start runs to -1 and is set back to 0.
  int il = i - 1;
  int ir = i + l;
  while (il >= 0 && inName(il)) il--;
  if (il > 0)
    il++;
  else if (il < 0)
    il = 0;
  while (ir < (int)ltype.length() && inName(ir)) ir++;
  QCString annName = ltype.mid((uint)il, (uint)(ir - il));

  ClassDef *annoClassDef = 0;
  // With scope "A" the name "@1" is looked up as "A::@1". A name that already starts with "A::"
  // skips this, as the scope would appear twice.
  if (!cname.isEmpty() && annName.left(cname.length() + 2) != cname + "::")
    annoClassDef = getClass(stripAnonymousNamespaceScope(cname + "::" + annName));
  if (annoClassDef == 0) annoClassDef = getClass(stripAnonymousNamespaceScope(annName));
  // No class is no answer to keep (it is looked up again): writing it would
  // only copy the record's page in a worker.
  if (annoClassDef) m_impl->setRare(&MemberDefRare::cachedAnonymousType, annoClassDef);
  return annoClassDef;
}

//----------------------------------------------------------------------------
// Constructors, destructors and virtualness

bool MemberDef::isConstructor() const
{
  // 0 means not worked out, so only 1 and 2 count as answers. The setters for class and file reset
  // this to 0, as does moveTo().
  if (m_isConstructorCached != 0) return m_isConstructorCached == 2;
  bool result = FALSE;
  ClassDef *cd = m_impl->classDef;
  if (cd)
  {
    SrcLangExt lang = getLanguage();
    const QCString &n = name();
    // The D test goes by the file name and comes before all language tests. In the languages with
    // a fixed constructor name the class name plays no part.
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
      // the class's own name up to its template arguments, read in place
      const QCString &locName = cd->localNameText();
      // For a class called "Vec<T>" the bracket is at 3, so the member's name must be exactly the
      // three characters "Vec"; "Vector" fails on its length. Without a bracket the whole class
      // name is compared.
      int i = locName.find('<');
      if (i > 0)
        result = !n.isNull() && n.length() == (uint)i && qstrncmp(n.data(), locName.data(), (uint)i) == 0;
      else
        result = n == (i == 0 ? locName.left(0) : locName);
    }
  }
  m_isConstructorCached = cachedAnswer(result);
  return result;
}

// Works without a class, by the name alone. In the general case a "~" marks a destructor and a "!"
// a finalizer as in C++/CLI, and names containing "operator" are ruled out, so that "operator~"
// and "operator!=" are not taken for one.
bool MemberDef::isDestructor() const
{
  if (m_isDestructorCached != 0) return m_isDestructorCached == 2;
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
  // The count grows by one with each step up. A chain longer than this is taken for a cycle,
  // reported, and answered as not virtual.
  if (count > 25)
  {
    warn(getDefFileName(), getDefLine(),
         "Internal inconsistency: recursion detected in overload relation for member %s!", name().data());
    return Normal;
  }
  Specifier v = m_impl->virt;
  MemberDef *rmd = reimplements();
  // A member with a specifier of its own keeps it. One without inherits plain Virtual, even when
  // the member above is pure: overriding a pure method does not make the override pure.
  if (v == Normal && rmd) v = rmd->virtualness(count + 1) == Normal ? Normal : Virtual;
  return v;
}

//----------------------------------------------------------------------------
// Anchors, output files and references

// Every member's anchor digest reads its text from one buffer, put together
// in place.
static void appendText(std::string &text, const QCString &piece)
{
  // The test keeps an empty string, whose data may be null, away from append().
  if (!piece.isEmpty()) text.append(piece.data(), piece.length());
}

// Reads the definition, name and arguments as they stand now, so they must be set before. Later
// changes to them do not alter the anchor until this runs again.
void MemberDef::setAnchor()
{
  // "count:" of a template, the definition, the name, the arguments, and
  // "#salt" of a member that had to move on
  std::string text;
  // room for all of it at once: the definition alone outgrows a first buffer
  text.reserve((size_t)m_impl->def.length() + name().length() + m_impl->args.length() + 24);
  if (m_impl->tArgList)
  {
    text += std::to_string((int)m_impl->tArgList->count());
    text += ':';
  }
  appendText(text, m_impl->def);
  appendText(text, name());
  appendText(text, m_impl->args);
  // Salt 0 adds nothing, so only a member that had to move on gets a text different from the plain
  // one.
  if (m_impl->rare().anchorSalt > 0)
  {
    text += '#';
    text += std::to_string(m_impl->rare().anchorSalt);
  }
  MD5Buffer((const unsigned char *)text.data(), (unsigned int)text.size(), m_impl->anchorDigest);
  m_impl->hasAnchorDigest = TRUE;
}

void MemberDef::disambiguateAnchor(int atLeast)
{
  // The salt always grows, so the text behind the digest changes on each call. From 0 with atLeast
  // 3 it becomes 3; a further call with atLeast 1 gives 4.
  m_impl->setRare(&MemberDefRare::anchorSalt, std::max(m_impl->rare().anchorSalt + 1, atLeast));
  setAnchor();
}

int MemberDef::anchorSalt() const { return m_impl->rare().anchorSalt; }

// Spelt out on each call, not kept: the digest's hex digits cost less
// than looking up a kept text, which a page worker would have to keep in a
// table of its own (written into the record, it would copy the record's
// page).
QCString MemberDef::anchor() const
{
  // A group alias or a template master answers in place of this member, prefixes included, so
  // everything that refers to the same documentation gets the same anchor.
  if (m_impl->rare().groupAlias && m_impl->rare().groupAlias != this) return m_impl->rare().groupAlias->anchor();
  if (m_impl->templateMaster && m_impl->templateMaster != this) return m_impl->templateMaster->anchor();
  QCString result = m_impl->anchorText();
  MemberDef *enumScope = m_impl->rare().enumScope;
  // An enum value's anchor is the enumeration's followed by its own, for two plain ones twice 33
  // characters.
  if (enumScope && enumScope != this) result = enumScope->anchor() + result;
  // A member standing in for a grouped twin drops all that was built so far and takes the twin's
  // anchor. Otherwise "g" marks the anchor on the group page, except for a member with a
  // reference, whose anchor was made elsewhere and must stay as it is.
  if (m_impl->rare().group)
  {
    if (m_impl->rare().groupMember && m_impl->rare().groupMember != this)
      result = m_impl->rare().groupMember->anchor();
    else if (getReference().isEmpty())
      result = "g" + result;
  }
  return result;
}

QCString MemberDef::getOutputFileBase() const
{
  // A file named by a tag file wins over everything else, the template master included.
  if (!m_impl->rare().explicitOutputFileBase.isEmpty()) return m_impl->rare().explicitOutputFileBase;
  if (m_impl->templateMaster && m_impl->templateMaster != this) return m_impl->templateMaster->getOutputFileBase();

  QCString baseName;
  // The group comes first: a grouped member is documented on the group's page, whatever class,
  // namespace or file it belongs to.
  if (m_impl->rare().group)
    baseName = m_impl->rare().group->getOutputFileBase();
  else if (m_impl->classDef)
    baseName = m_impl->classDef->getOutputFileBase();
  else if (m_impl->nspace)
    baseName = m_impl->nspace->getOutputFileBase();
  else if (m_impl->fileDef)
    baseName = m_impl->fileDef->getOutputFileBase();
  else
  {
    // Callers still get a usable name, so the run goes on after the warning.
    warn(getDefFileName(), getDefLine(), "Internal inconsistency: member %s does not belong to any container!",
         name().data());
    return "dummy";
  }

  if (options().SEPARATE_MEMBER_PAGES)
  {
    // Enum values have no page of their own. They use the enumeration's anchor here and so lead to
    // its page.
    if (m_impl->rare().enumScope)
      baseName += "_" + m_impl->rare().enumScope->anchor();
    else
      baseName += "_" + anchor();
  }
  return baseName;
}

QCString MemberDef::getReference() const
{
  // The member's own reference wins, then the template master's. After that the containers are
  // asked in the same order as for the output file, so file and reference belong to the same
  // owner.
  QCString ref = Definition::getReference();
  if (!ref.isEmpty()) return ref;
  if (m_impl->templateMaster && m_impl->templateMaster != this) return m_impl->templateMaster->getReference();
  if (m_impl->rare().group) return m_impl->rare().group->getReference();
  if (m_impl->classDef) return m_impl->classDef->getReference();
  if (m_impl->nspace) return m_impl->nspace->getReference();
  if (m_impl->fileDef) return m_impl->fileDef->getReference();
  return QCString();
}

//----------------------------------------------------------------------------
// Linkability

bool MemberDef::isLinkableInProject() const
{
  // The kept answer is cleared by this member's own setters. A change in a container's linkability
  // does not reach it, so ask only once the containers are settled.
  if (m_isLinkableCached != 0) return m_isLinkableCached == 2;

  bool result = TRUE;
  bool extractStatic = options().EXTRACT_STATIC;
  const MemberDefImpl *d = m_impl;
  // The first condition that applies decides. A template instance takes its master's answer before
  // its own name and documentation are looked at. A grouped member is judged by its group, and the
  // class, namespace and file are then skipped. Friends pass whatever their protection, and a
  // static member outside a class needs EXTRACT_STATIC.
  if (isHidden())
    result = FALSE;
  else if (d->templateMaster && d->templateMaster != this)
    result = d->templateMaster->isLinkableInProject();
  else if (name().isEmpty() || name().at(0) == '@')
    result = FALSE; // anonymous
  else if (!hasDocumentation() && !isReference())
    result = FALSE;
  else if (d->rare().group && !d->rare().group->isLinkableInProject())
    result = FALSE;
  else if (!d->rare().group && d->classDef && !d->classDef->isLinkableInProject())
    result = FALSE;
  else if (!d->rare().group && d->nspace && d->related == Member && !d->nspace->isLinkableInProject())
    result = FALSE;
  else if (!d->rare().group && !d->nspace && d->related == Member && !d->classDef && d->fileDef &&
           !d->fileDef->isLinkableInProject())
    result = FALSE;
  else if (!protectionLevelVisible(d->prot) && d->mtype != MemberType_Friend)
    result = FALSE;
  else if (d->stat && d->classDef == 0 && !extractStatic)
    result = FALSE;

  m_isLinkableCached = cachedAnswer(result);
  return result;
}

// Wider than isLinkableInProject(): a member described by a tag file can be linked even when this
// project does not document it.
bool MemberDef::isLinkable() const
{
  if (m_impl->templateMaster && m_impl->templateMaster != this) return m_impl->templateMaster->isLinkable();
  return isLinkableInProject() || isReference();
}

// Widens the base test: an enumeration with documented values and a member with documented
// arguments count as documented even without a text of their own.
bool MemberDef::hasDocumentation() const
{
  return Definition::hasDocumentation() || (m_impl->mtype == MemberType_Enumeration && m_impl->docEnumValues) ||
         (m_impl->defArgList && m_impl->defArgList->hasDocumentation());
}

bool MemberDef::isFriendClass() const { return isFriend() && isFriendCompound(m_impl->type); }

bool MemberDef::isDocumentedFriendClass() const
{
  if (!isFriendClass()) return FALSE;
  QCString baseName = name();
  // Classes are looked up without template arguments, so a friend "Vec<int>" is searched as "Vec".
  int i = baseName.find('<');
  if (i != -1) baseName = baseName.left((uint)i);
  ClassDef *fcd = getClass(baseName);
  return fcd && fcd->isLinkable();
}

bool MemberDef::visibleMemberGroup(bool hideNoHeader) const
{
  // A group without a header still counts, unless the caller asks to leave those out.
  return m_impl->rare().memberGroup != 0 && (!hideNoHeader || m_impl->rare().memberGroup->header() != "[NOHEADER]");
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
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') break;
    p--;
  }
  // Cuts trailing white space only; leading blanks stay. An empty or all-blank text ends the loop
  // with p at -1, which leaves nothing.
  m_impl->initializer = init.left((uint)(p + 1));
  // Counts line breaks, not lines: a one-line initializer has 0. It is counted after the trimming,
  // so a break at the very end does not make it multi-line.
  m_impl->setRare(&MemberDefRare::initLines, m_impl->initializer.contains('\n'));
}

void MemberDef::setMaxInitLines(int lines)
{
  // -1 stands for "no limit set by the user", so it is ignored and an earlier limit stays in
  // force.
  if (lines != -1) m_impl->setRare(&MemberDefRare::userInitLines, lines);
}

bool MemberDef::hasOneLineInitializer() const
{
  const MemberDefImpl *d = m_impl;
  // The user's limit, when set, replaces the global option: a limit of 0 hides the initializer
  // even if the option would show it.
  return !d->initializer.isEmpty() && d->rare().initLines == 0 &&
         ((maxInitLinesOption() > 0 && d->rare().userInitLines == -1) || d->rare().userInitLines > 0);
}

bool MemberDef::hasMultiLineInitializer() const
{
  const MemberDefImpl *d = m_impl;
  // Since breaks are counted, a limit of 5 admits up to 4 of them, that is five lines. With no
  // user limit the second comparison is against -1 and fails, so the option alone decides.
  return d->rare().initLines > 0 && ((d->rare().initLines < maxInitLinesOption() && d->rare().userInitLines == -1) ||
                                     d->rare().initLines < d->rare().userInitLines);
}

//----------------------------------------------------------------------------
// Visibility in declaration lists and documentation blocks

bool MemberDef::isBriefSectionVisible() const
{
  const Options &o = options();
  const MemberDefImpl *d = m_impl;

  // Group id -1 means no member group. A text given to the member group counts as documentation
  // for each member in it.
  MemberGroupInfo *info = d->rare().grpId != -1 ? Lumenta::memGrpInfoDict.find(d->rare().grpId) : 0;
  bool hasDocs = hasDocumentation() || (info && info->hasText());

  bool visibleIfStatic = !(d->classDef == 0 && d->stat && !o.EXTRACT_STATIC);
  bool visibleIfDocumented = !o.HIDE_UNDOC_MEMBERS || hasDocs || isDocumentedFriendClass();
  // Hides a member that has at most a brief text when briefs are shown neither in the lists nor in
  // the details, since its entry would then lead to nothing.
  bool visibleIfEnabled =
      !(o.HIDE_UNDOC_MEMBERS && documentation().isEmpty() && !o.BRIEF_MEMBER_DESC && !o.REPEAT_BRIEF);
  bool visibleIfPrivate = protectionLevelVisible(d->prot) || d->mtype == MemberType_Friend;

  // Default constructors and destructors without documentation add nothing.
  bool trivialArgs = d->defArgList && (d->defArgList->isEmpty() || d->defArgList->getFirst()->type == "void");
  // An undocumented "Shape()" or "Shape(void)" is left out of the list, while "Shape(int)" stays.
  // A member without an argument list is not taken for a default one.
  bool visibleIfNotDefaultCDTor = !((isConstructor() || isDestructor()) && trivialArgs) || hasDocs;

  bool visibleIfFriendCompound = !(o.HIDE_FRIEND_COMPOUNDS && isFriend() && isFriendCompound(d->type));

  return visibleIfStatic && visibleIfDocumented && visibleIfEnabled && visibleIfPrivate && visibleIfNotDefaultCDTor &&
         visibleIfFriendCompound && !d->annScope && !isHidden();
}

bool MemberDef::isDetailedSectionLinkable() const
{
  const Options &o = options();
  const MemberDefImpl *d = m_impl;

  // One reason is enough. A brief text suffices alone for an enum value; for other kinds it needs
  // ALWAYS_DETAILED_SEC and must either be repeated or not be shown in the member lists.
  bool docFilter =
      o.EXTRACT_ALL || !documentation().isEmpty() || !inbodyDocumentation().isEmpty() ||
      (d->mtype == MemberType_Enumeration && d->docEnumValues) ||
      (d->mtype == MemberType_EnumValue && !briefDescription().isEmpty()) ||
      (!briefDescription().isEmpty() && o.ALWAYS_DETAILED_SEC && (o.REPEAT_BRIEF || !o.BRIEF_MEMBER_DESC)) ||
      (hasMultiLineInitializer() && !o.HIDE_UNDOC_MEMBERS) || (d->defArgList && d->defArgList->hasDocumentation()) ||
      (d->memSpec & (Entry::Attribute | Entry::Property)) != 0;

  // Static members of a class always pass; EXTRACT_STATIC matters only outside classes.
  bool staticFilter = d->classDef != 0 || !d->stat || o.EXTRACT_STATIC;
  bool privateFilter = protectionLevelVisible(d->prot) || d->mtype == MemberType_Friend;
  bool friendCompoundFilter = !(o.HIDE_FRIEND_COMPOUNDS && isFriend() && isFriendCompound(d->type));

  return docFilter && staticFilter && privateFilter && friendCompoundFilter && !isHidden();
}

bool MemberDef::isDetailedSectionVisible(bool inGroup, bool inFile) const
{
  const Options &o = options();
  const MemberDefImpl *d = m_impl;

  // A grouped member has its details on the group page, so elsewhere it is skipped, unless each
  // member has a page of its own. In the same way a namespace member is not detailed again on the
  // file page.
  bool groupFilter = d->rare().group == 0 || inGroup || o.SEPARATE_MEMBER_PAGES;
  bool fileFilter = d->nspace == 0 || !inFile;
  bool simpleFilter = !o.HIDE_UNDOC_MEMBERS && o.INLINE_SIMPLE_STRUCTS && d->classDef && d->classDef->isSimple();

  bool visible = isDetailedSectionLinkable() && groupFilter && fileFilter && !isReference();
  // Members of a simple struct that is shown inline are visible whatever the other filters say.
  return visible || simpleFilter;
}

//----------------------------------------------------------------------------
// Documentation passes

void transferArgumentDocumentation(ArgumentList *decAl, ArgumentList *defAl)
{
  // Fills gaps in both directions, argument by argument in order of position, not by name. Where
  // both sides have a text each keeps its own.
  if (decAl == 0 || defAl == 0) return;
  ArgumentListIterator decAli(*decAl);
  ArgumentListIterator defAli(*defAl);
  // Stops with the shorter list, so surplus arguments on either side keep what they have.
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
  // The names come from `argsText` and the documentation from the other list, matched by position.
  // The caller owns the result; both uses below hand it straight to a member.
  ArgumentList *al = new ArgumentList;
  stringToArgumentList(argsText, al);
  transferArgumentDocumentation(documented, al);
  return al;
}

// Makes the two twins agree: each gets what the other has and it lacks, and they are linked to
// each other. Nothing is changed unless the definition is of the right kind and the arguments
// match.
void combineDeclarationAndDefinition(MemberDef *mdec, MemberDef *mdef)
{
  if (mdec == 0 || mdef == 0 || mdec == mdef) return;
  // Only the definition side is tested. A static or prototype function, and a static or extern
  // variable, is not the one definition that a declaration elsewhere could refer to.
  bool sameKind = (mdef->isFunction() && !mdef->isStatic() && !mdef->isPrototype()) ||
                  (mdef->isVariable() && !mdef->isExternal() && !mdef->isStatic());
  if (!sameKind) return;

  ArgumentList *mdefAl = mdef->argumentList();
  ArgumentList *mdecAl = mdec->argumentList();
  if (!matchArguments2(mdef->getOuterScope(), mdef->getFileDef(), mdefAl, mdec->getOuterScope(), mdec->getFileDef(),
                       mdecAl, TRUE))
    return;

  // Must run before the argument lists are replaced further down, while both pointers are still
  // valid; the rebuilt lists then take over the completed documentation.
  transferArgumentDocumentation(mdecAl, mdefAl);

  // For the brief text the declaration wins when both have one. For the detailed and in-body texts
  // below it is the other way round.
  if (!mdec->briefDescription().isEmpty())
    mdef->setBriefDescription(mdec->briefDescription(), mdec->briefFile(), mdec->briefLine());
  else if (!mdef->briefDescription().isEmpty())
    mdec->setBriefDescription(mdef->briefDescription(), mdef->briefFile(), mdef->briefLine());

  // The argument lists replaced here are not touched afterwards.
  if (mdef->documentation().isEmpty() && !mdec->documentation().isEmpty())
  {
    mdef->setDocumentationOf(mdec);
    mdef->setDocsForDefinition(mdec->isDocsForDefinition());
    // The adopted text speaks of the declaration's parameter names, so the definition's declared
    // list is read again from the declaration's arguments.
    if (mdecAl) mdef->setDeclArgumentList(reparsedArgumentList(mdec->argsString(), mdecAl));
  }
  else if (!mdef->documentation().isEmpty())
  {
    // Reached also when both are documented: the definition's text then replaces the
    // declaration's, and the declaration takes over the definition's parameter names to go with
    // it.
    mdec->setDocumentationOf(mdef);
    mdec->setDocsForDefinition(mdef->isDocsForDefinition());
    if (mdefAl) mdec->setArgumentList(reparsedArgumentList(mdef->argsString(), mdefAl));
  }

  if (mdef->inbodyDocumentation().isEmpty() && !mdec->inbodyDocumentation().isEmpty())
    mdef->setInbodyDocumentation(mdec->inbodyDocumentation(), mdec->inbodyFile(), mdec->inbodyLine());
  else if (!mdef->inbodyDocumentation().isEmpty())
    mdec->setInbodyDocumentation(mdef->inbodyDocumentation(), mdef->inbodyFile(), mdef->inbodyLine());

  // -1 means no known body. A body is only given to the twin that has none; two known bodies are
  // left as they are.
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

  // Both end with the union of the two sets: 0x1 and 0x4 give 0x5 on either side.
  uint64 decSpec = mdec->getMemberSpecifiers();
  mdec->mergeMemberSpecifiers(mdef->getMemberSpecifiers());
  mdef->mergeMemberSpecifiers(decSpec);

  // The twin outside any group joins the other's. Passing the grouped twin as the last argument
  // makes anchor() of the newcomer give that twin's anchor. If both are grouped already, nothing
  // is changed.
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

  // A graph asked for on either twin is enabled on both.
  bool callGraph = mdec->hasCallGraph() || mdef->hasCallGraph();
  bool callerGraph = mdec->hasCallerGraph() || mdef->hasCallerGraph();
  mdef->enableCallGraph(callGraph);
  mdec->enableCallGraph(callGraph);
  mdef->enableCallerGraph(callerGraph);
  mdec->enableCallerGraph(callerGraph);
}

// Copies names by position and leaves types and documentation alone. Surplus arguments of the
// longer list are not touched.
static void copyNames(ArgumentList *dst, ArgumentList *src)
{
  if (dst == 0 || src == 0) return;
  ArgumentListIterator dstAli(*dst);
  ArgumentListIterator srcAli(*src);
  for (Argument *a, *b; (a = dstAli.current()) && (b = srcAli.current()); ++dstAli, ++srcAli) a->name = b->name;
}

void MemberDef::copyArgumentNames(MemberDef *bmd)
{
  if (bmd == 0) return;
  copyNames(m_impl->defArgList, bmd->argumentList());
  // Goes through declArgumentList() rather than the field, so a list that is still waiting to be
  // parsed gets its names as well.
  copyNames(declArgumentList(), bmd->declArgumentList());
}

void MemberDef::addListReference(Definition *)
{
  // Set before the early returns, so a member that cannot be linked or is on no list counts as
  // visited too.
  visited = TRUE;
  if (!isLinkableInProject()) return;
  // Most members are on no list: their labels and names are not worked out.
  QList<ListItemInfo> *xrefItems = xrefListItems();
  if (!xrefItems) return;

  bool optimizeForC = options().OPTIMIZE_OUTPUT_FOR_C;
  SrcLangExt lang = getLanguage();
  QCString memLabel;
  // The option for C output goes before the language of the member.
  if (optimizeForC)
    memLabel = theTranslator->trGlobal(TRUE, TRUE);
  else if (lang == SrcLangExt_Fortran)
    memLabel = theTranslator->trSubprogram(TRUE, TRUE);
  else
    memLabel = theTranslator->trMember(TRUE, TRUE);

  QCString memName = name();
  Definition *pd = getOuterScope();
  QCString pdName;
  if (pd) pdName = pd->definitionType() == TypeClass ? static_cast<ClassDef *>(pd)->displayName() : pd->name();
  QCString memArgs;
  // A related member is listed by its bare name, with neither scope nor arguments.
  if (!isRelated())
  {
    if (isObjCMethod())
    {
      memName = "[" + (pd ? pd->name() : QCString()) + " " + name() + "]";
    }
    else
    {
      // Members of the global scope get no prefix; others are joined with the separator of their
      // language, as in "A::f" for C++.
      if (pd && pd != (Definition *)Lumenta::globalScope)
        memName = pdName + getLanguageSpecificSeparator(lang, TRUE) + memName;
      memArgs = argsString();
    }
  }
  addRefItem(xrefItems, qualifiedName() + argsString(), memLabel, getOutputFileBase() + "#" + anchor(), memName,
             memArgs, this);
}

void MemberDef::findSectionsInDocumentation()
{
  // Most members have no text of their own, and naming its file costs more
  // than looking at it.
  QCString doc = documentation();
  if (doc.isEmpty()) return;
  // a class lists its members alone, unless they are grouped
  bool listedAgain = SectionSearchMemo::listedAgain(this);
  // Only a search that found nothing is remembered. A member whose text does hold sections is
  // searched again each time.
  if (listedAgain && SectionSearchMemo::kept().count(this)) return;
  bool found = docFindSections(doc, this, 0, docFile());
  if (listedAgain && !found) SectionSearchMemo::kept().insert(this);
}

void MemberDef::warnIfUndocumented() const
{
  // Members of a member group are left out of this check altogether.
  if (m_impl->rare().memberGroup) return;

  const char *ownerKind;
  Definition *owner;
  // The owner is only named in the warning. Here the class and namespace go before the group,
  // unlike in getOutputFileBase(). For a member with no container at all the owner is null, which
  // the condition below tests before using it.
  if (m_impl->classDef)
    ownerKind = "class", owner = m_impl->classDef;
  else if (m_impl->nspace)
    ownerKind = "namespace", owner = m_impl->nspace;
  else if (m_impl->rare().group)
    ownerKind = "group", owner = m_impl->rare().group;
  else
    ownerKind = "file", owner = m_impl->fileDef;

  bool extractAll = options().EXTRACT_ALL;
  // Nothing is reported when everything is extracted anyway, for friend classes, for anonymous
  // scopes, for members too private to be shown, or for those documented in another project.
  if (!hasUserDocumentation() && !extractAll && !isFriendClass() && !nameHasAnonymousScope() && owner &&
      !owner->nameHasAnonymousScope() && protectionLevelVisible(m_impl->prot) && !isReference())
  {
    // A Tcl argument text is a list of words with no parentheses: glued to
    // the name it would read as another name, and Tcl has no overloads it
    // could tell apart.
    bool showArgs = !m_impl->args.isEmpty() && getLanguage() != SrcLangExt_Tcl;
    warn_undoc(getDefFileName(), getDefLine(), "Member %s%s (%s) of %s %s is not documented.", name().data(),
               showArgs ? m_impl->args.data() : "", memberTypeName().data(), ownerKind, owner->name().data());
  }
}
