// The page layout model, the layout file reader with its element
// vocabulary, and the built-in default layout.
#include "output/layout.h"

#include <iterator>
#include <vector>

#include "qdict.h"
#include "qfile.h"
#include "qstring.h"
#include "qtextstream.h"
#include "qxml.h"
#include "base/replacefile.h"
#include "base/resources.h"
#include "base/substitute.h"
#include "config/config.h"
#include "config/options.h"
#include "config/optioncache.h"
#include "config/message.h"
#include "base/version.h"
#include "model/lumenta.h"
#include "model/vhdlkinds.h"
#include "translator/language.h"
#include "translator/translator_en.h"

namespace
{

// Turns a null QCString into an empty text for the printf-style messages below, because a null
// pointer behind %s is undefined. The pointer still belongs to the string passed in: with a
// temporary, as in str(url.mid(5)), it holds only until the end of the full expression, so pass it
// straight on and do not store it.
const char *str(const QCString &s) { return s.data() ? s.data() : ""; }

// The translator of the output language; English before one is chosen, so
// that a layout read too early still gets titles.
Translator *tr()
{
  // Tested anew at each call, so titles asked for after theTranslator is set come from it, while
  // texts already stored in the layout keep the language they were made in.
  static TranslatorEnglish english;
  return theTranslator ? theTranslator : &english;
}

// Stays 0 until setLayoutLinkResolver() is called. computeUrl() tests it first, so an explicit
// link asked for before then is reported as unresolved instead of being called through a null
// pointer.
LayoutLinkResolver g_linkResolver = 0;

} // namespace

// Call this before resolveLayoutLinks(): that pass stores the address of each entry it reaches,
// and a resolver set afterwards does not change an address already stored.
void setLayoutLinkResolver(LayoutLinkResolver resolver) { g_linkResolver = resolver; }

//---------------------------------------------------------------------------
// Language-specific titles

QCString extractLanguageSpecificTitle(const QCString &input, SrcLangExt lang)
{
  // Picks the text for one language out of "default|lang=text|lang=text", where lang is the number
  // of the enum value. With "Types|8=Units|4=Records", a language numbered 8 gets "Units", 4 gets
  // "Records" and any other number gets "Types". A title without '|' is returned whole, so plain
  // titles need no special form.
  int s = input.find('|');
  if (s == -1) return input;
  s++;
  for (;;)
  {
    // Here s is the start of one alternative, e the bar that ends it (-1 for the last) and i the
    // next equals sign. In "A|b|8=C" the first round has s=2, e=3, i=5: the sign lies beyond the
    // bar, so "b" is passed over. The second round has s=4, e=-1, i=5 and compares "8".
    int e = input.find('|', s);
    int i = input.find('=', s);
    // An alternative without its own "=" cannot match.
    bool wellFormed = i != -1 && (e == -1 || i < e);
    if (wellFormed && input.mid(s, i - s).toInt() == (int)lang)
    {
      // The last alternative has no closing bar and runs to the end of the input; the others stop
      // just before theirs. An equals sign inside the text is kept, since only the first one after
      // the number separates.
      return e == -1 ? input.mid(i + 1) : input.mid(i + 1, e - i - 1);
    }
    // The alternatives are used up without a match, so the default in front of the first bar is
    // the answer.
    if (e == -1) return input.left(input.find('|'));
    s = e + 1;
  }
}

// Entries keep the title with its alternatives and reduce it at each call, so one entry can serve
// pages of different languages. A title attribute from the layout file passes through here as well
// and may therefore use the same notation.
QCString LayoutDocEntrySection::title(SrcLangExt lang) const { return extractLanguageSpecificTitle(m_title, lang); }

QCString LayoutDocEntryMemberDecl::title(SrcLangExt lang) const { return extractLanguageSpecificTitle(m_title, lang); }

QCString LayoutDocEntryMemberDecl::subtitle(SrcLangExt lang) const
{
  return extractLanguageSpecificTitle(m_subscript, lang);
}

QCString LayoutDocEntryMemberDef::title(SrcLangExt lang) const { return extractLanguageSpecificTitle(m_title, lang); }

//---------------------------------------------------------------------------
// Navigation entries

LayoutNavEntry::LayoutNavEntry(LayoutNavEntry *parent, Kind k, bool vs, const QCString &bf, const QCString &tl,
                               const QCString &intro, bool prepend)
    : m_parent(parent), m_kind(k), m_visible(vs), m_baseFile(bf), m_title(tl), m_intro(intro)
{
  // An entry owns the children in this list and deletes them with itself; borrowed ones are the
  // exception and are taken out first by dropBorrowed().
  m_children.setAutoDelete(TRUE);
  // The new entry enters itself in its parent's list, which then owns it. An entry with a parent
  // must therefore come from new, and the caller may ignore the pointer, as endNavIndex() does.
  if (parent)
  {
    if (prepend)
      parent->prependChild(this);
    else
      parent->addChild(this);
  }
}

// Makes the root of the tab tree, which has no parent and is not a tab itself. Its kind is only a
// filler: find() looks at children and never at the entry it is called on, so the root does not
// pass for a main page tab.
LayoutNavEntry::LayoutNavEntry() : m_parent(0), m_kind(MainPage), m_visible(true) { m_children.setAutoDelete(TRUE); }

// The borrowed children must leave the list before the members are destroyed, or the list would
// delete entries that another parent also deletes.
LayoutNavEntry::~LayoutNavEntry() { dropBorrowed(); }

// Lists an entry under a second parent without taking it over: its parent() stays the first one,
// which also deletes it. The second list records which children are not owned here.
void LayoutNavEntry::addBorrowedChild(LayoutNavEntry *e)
{
  m_children.append(e);
  m_borrowed.append(e);
}

void LayoutNavEntry::dropBorrowed()
{
  // Auto-deletion is off while the borrowed entries are removed, as removeRef() would otherwise
  // delete them, and is then restored for the owned ones. The removal compares addresses only, so
  // it works even when the owner has already deleted the entry.
  m_children.setAutoDelete(FALSE);
  QListIterator<LayoutNavEntry> it(m_borrowed);
  for (LayoutNavEntry *e; (e = it.current()); ++it) m_children.removeRef(e);
  m_children.setAutoDelete(TRUE);
  m_borrowed.clear();
}

void LayoutNavEntry::clear()
{
  // This must come before the clear() below, which deletes whatever is still in the list.
  dropBorrowed();
  m_children.clear();
  // Without this reset a root that was resolved once would make resolveUrls() return at once, and
  // the tabs of a newly read navigation index would not be visited.
  m_urlResolved = false;
}

// Searches the tree below this entry, not the entry itself. Descendants are looked at before the
// child that holds them, so of two matches on one branch the deeper one wins. With file 0 the kind
// alone decides; otherwise the base file must be equal too, which tells apart several tabs of one
// kind, such as user tabs. Returns 0 when nothing fits.
LayoutNavEntry *LayoutNavEntry::find(LayoutNavEntry::Kind kind, const char *file) const
{
  QListIterator<LayoutNavEntry> li(m_children);
  for (LayoutNavEntry *entry; (entry = li.current()); ++li)
  {
    LayoutNavEntry *result = entry->find(kind, file);
    if (result) return result;
    if (entry->kind() == kind && (file == 0 || entry->baseFile() == file)) return entry;
  }
  return 0;
}

// Before resolveUrls() has reached this entry the address is worked out at each call, and an
// explicit link that fails is then reported each time. Afterwards the stored address is returned.
QCString LayoutNavEntry::url() const { return m_urlResolved ? m_url : computeUrl(); }

void LayoutNavEntry::resolveUrls()
{
  if (m_urlResolved) return; // an entry listed under two parents
  // Address and flag are set before the children are visited. A second visit through a borrowed
  // listing then stops at the test above, and a failed link gives one message in this pass rather
  // than one per parent.
  m_url = computeUrl();
  m_urlResolved = true;
  QListIterator<LayoutNavEntry> li(m_children);
  for (LayoutNavEntry *entry; (entry = li.current()); ++li) entry->resolveUrls();
}

// Meant to run once the layout has been read and the link resolver set. The root is resolved along
// with its tabs, so a further call does nothing until the root is cleared; an entry added in
// between works out its address in url().
void resolveLayoutLinks() { LayoutDocManager::instance().rootNavEntry()->resolveUrls(); }

QCString LayoutNavEntry::computeUrl() const
{
  QCString url = m_baseFile.stripWhiteSpace();
  // Tabs of the built-in kinds name a generated page, so their base file gets the extension:
  // "annotated" becomes the page of that name. The same holds for a user group with a numbered
  // name from startNavEntry(), recognised by its first nine characters. User tabs and groups with
  // another url keep the text of the layout file, apart from the links handled next.
  if ((m_kind != User && m_kind != UserGroup) || (m_kind == UserGroup && url.left(9) == "usergroup"))
  {
    url += Lumenta::htmlFileExtension;
  }
  else if (url.left(5) == "@ref " || url.left(5) == "\\ref ")
  {
    // Both spellings are five characters long including the blank, so mid(5) leaves the target.
    // For "@ref intro" the resolver is asked for "intro"; if it answers with file "page" and
    // anchor "a1", the result is "page", the extension and "#a1". An empty anchor adds no "#".
    QCString fileBase, anchor;
    if (g_linkResolver && g_linkResolver(url.mid(5).stripWhiteSpace(), fileBase, anchor))
    {
      QCString resolved = fileBase + Lumenta::htmlFileExtension;
      if (!anchor.isEmpty()) resolved += "#" + anchor;
      return resolved;
    }
    msg("explicit link request to '%s' in layout file '%s' could not be resolved\n", str(url.mid(5)),
        str(options().LAYOUT_FILE));
  }
  return url;
}

//---------------------------------------------------------------------------
// The layout file reader

namespace
{

class LayoutParser;

// A registered start tag: the parser's handler with its fixed arguments.
class StartElementHandler
{
public:
  // Virtual because the parser's dictionary deletes the handlers through this base type, and one
  // kind of handler holds a title string that must be released.
  virtual ~StartElementHandler() {}
  virtual void operator()(const QXmlAttributes &attrib) = 0;
};

// For tags that need nothing beyond their attributes. The parser pointer is not owned: the parser
// holds the handlers in its own dictionary and so outlives them.
class StartElementHandlerPlain : public StartElementHandler
{
  typedef void (LayoutParser::*Handler)(const QXmlAttributes &attrib);

public:
  StartElementHandlerPlain(LayoutParser *parent, Handler h) : m_parent(parent), m_handler(h) {}
  void operator()(const QXmlAttributes &attrib) override { (m_parent->*m_handler)(attrib); }

private:
  LayoutParser *m_parent;
  Handler m_handler;
};

// Binds the entry kind at registration, so that one parser method serves the many elements that
// differ in nothing else.
class StartElementHandlerKind : public StartElementHandler
{
  typedef void (LayoutParser::*Handler)(LayoutDocEntry::Kind kind, const QXmlAttributes &attrib);

public:
  StartElementHandlerKind(LayoutParser *parent, LayoutDocEntry::Kind k, Handler h)
      : m_parent(parent), m_kind(k), m_handler(h)
  {
  }
  void operator()(const QXmlAttributes &attrib) override { (m_parent->*m_handler)(m_kind, attrib); }

private:
  LayoutParser *m_parent;
  LayoutDocEntry::Kind m_kind;
  Handler m_handler;
};

// Adds the default title to the bound arguments. It is a copy made when the tag is registered, and
// the parser method uses it when the element has no title of its own.
class StartElementHandlerSection : public StartElementHandler
{
  typedef void (LayoutParser::*Handler)(LayoutDocEntry::Kind kind, const QXmlAttributes &attrib, const QCString &title);

public:
  StartElementHandlerSection(LayoutParser *parent, LayoutDocEntry::Kind k, Handler h, const QCString &title)
      : m_parent(parent), m_kind(k), m_handler(h), m_title(title)
  {
  }
  void operator()(const QXmlAttributes &attrib) override { (m_parent->*m_handler)(m_kind, attrib, m_title); }

private:
  LayoutParser *m_parent;
  LayoutDocEntry::Kind m_kind;
  Handler m_handler;
  QCString m_title;
};

class StartElementHandlerMember : public StartElementHandler
{
  // One signature serves both the declaration and the documentation lists. startMemberDefEntry()
  // takes the subtitle only to fit it and does not use the value.
  typedef void (LayoutParser::*Handler)(const QXmlAttributes &attrib, MemberListType type, const QCString &title,
                                        const QCString &subtitle);

public:
  StartElementHandlerMember(LayoutParser *parent, Handler h, MemberListType type, const QCString &tl,
                            const QCString &ss)
      : m_parent(parent), m_handler(h), m_type(type), m_title(tl), m_subscript(ss)
  {
  }
  void operator()(const QXmlAttributes &attrib) override
  {
    (m_parent->*m_handler)(attrib, m_type, m_title, m_subscript);
  }

private:
  LayoutParser *m_parent;
  Handler m_handler;
  MemberListType m_type;
  QCString m_title;
  QCString m_subscript;
};

// End tags carry no attributes and need no fixed arguments, so a single concrete type is enough
// here and no virtual call is involved.
struct EndElementHandler
{
  typedef void (LayoutParser::*Handler)();
  EndElementHandler(LayoutParser *parent, Handler h) : m_parent(parent), m_handler(h) {}
  void operator()() { (m_parent->*m_handler)(); }

  LayoutParser *m_parent;
  Handler m_handler;
};

//---------------------------------------------------------------------------
// The element vocabulary of the five page parts, as data.

// How an element adds to its part.
enum EntryClass {
  Simple,       // LayoutDocEntrySimple, attribute visible
  Section,      // LayoutDocEntrySection, attributes visible and title
  Declarations, // LayoutDocEntryMemberDecl, attributes title and subtitle
  Documentation // LayoutDocEntryMemberDef, attribute title
};

// A function rather than a finished text: the element table is set up before main() runs, when
// neither the options nor the output language are known. The functions are called later, in
// LayoutParser::init().
typedef QCString (*TitleFunc)();

struct ElementRow
{
  // The parser's scope followed by the tag name. The signals tag met while the scope is
  // "class/memberdecl/" is looked up as "class/memberdecl/signals", so this text must match what
  // the container handlers put into the scope.
  const char *path;
  EntryClass entryClass;
  // An int because it holds a value of one of two enums; entryClass decides which one init() casts
  // it back to. The compiler does not check the pairing, so a list type in a Simple or Section row
  // would be taken for an unrelated entry kind.
  int kindOrType; // LayoutDocEntry::Kind, or MemberListType for member lists
  TitleFunc title;
  TitleFunc subtitle;
};

// A default title with alternatives: "default|lang=text|lang=text".
QCString alt(const QCString &def, SrcLangExt l1, const QCString &t1)
{
  // Writes the notation that extractLanguageSpecificTitle() reads. The text in t1 must not contain
  // '|', since the reader ends an alternative there; an equals sign inside it does no harm.
  QCString result = def;
  result += "|";
  result += QCString().setNum((int)l1);
  result += "=";
  result += t1;
  return result;
}
QCString alt(const QCString &def, SrcLangExt l1, const QCString &t1, SrcLangExt l2, const QCString &t2)
{
  // The inner call appends first, so the alternatives stand in argument order. The reader goes
  // from left to right and returns at the first match, so a language given twice gets its earlier
  // text.
  return alt(alt(def, l1, t1), l2, t2);
}
QCString alt(const QCString &def, SrcLangExt l1, const QCString &t1, SrcLangExt l2, const QCString &t2, SrcLangExt l3,
             const QCString &t3)
{
  return alt(alt(alt(def, l1, t1), l2, t2), l3, t3);
}
QCString alt(const QCString &def, SrcLangExt l1, const QCString &t1, SrcLangExt l2, const QCString &t2, SrcLangExt l3,
             const QCString &t3, SrcLangExt l4, const QCString &t4)
{
  return alt(alt(alt(alt(def, l1, t1), l2, t2), l3, t3), l4, t4);
}

// Both macros make a lambda without captures, which converts to the plain function pointer of
// TitleFunc. The translator is asked when the lambda is called, not when the table is set up. TR
// takes the name of a translator method without arguments, TITLE any expression.
#define TR(op) []() -> QCString { return tr()->op(); }
#define TITLE(expr) []() -> QCString { return expr; }

// A named function because the nested class lists of class, namespace, file and group pages share
// this title, as the functions below are also shared between rows.
QCString classesTitle()
{
  return alt(tr()->trCompounds(), SrcLangExt_VHDL, VhdlKinds::trVhdlType(2, false), SrcLangExt_Fortran,
             tr()->trDataTypes());
}
QCString inlineClassesTitle()
{
  return alt(tr()->trClassDocumentation(), SrcLangExt_Fortran, tr()->trTypeDocumentation());
}
QCString declFunctionsTitle()
{
  return alt(tr()->trFunctions(), SrcLangExt_Fortran, tr()->trSubprograms(), SrcLangExt_VHDL,
             VhdlKinds::trFunctionAndProc());
}
QCString docFunctionsTitle()
{
  return alt(tr()->trFunctionDocumentation(), SrcLangExt_Fortran, tr()->trSubprogramDocumentation());
}

// The parser registers one start handler per row, so a new element needs a row here and no further
// parser code, as long as one of the four entry classes suits it. Order does not matter for
// reading: the entries of a page follow the order of tags in the layout file.
const ElementRow g_elements[] = {
    // Class pages.
    {"class/briefdescription", Simple, LayoutDocEntry::BriefDesc, 0, 0},
    {"class/detaileddescription", Section, LayoutDocEntry::DetailedDesc, TR(trDetailedDescription), 0},
    {"class/authorsection", Simple, LayoutDocEntry::AuthorSection, 0, 0},
    {"class/includes", Simple, LayoutDocEntry::ClassIncludes, 0, 0},
    {"class/inheritancegraph", Simple, LayoutDocEntry::ClassInheritanceGraph, 0, 0},
    {"class/collaborationgraph", Simple, LayoutDocEntry::ClassCollaborationGraph, 0, 0},
    {"class/allmemberslink", Simple, LayoutDocEntry::ClassAllMembersLink, 0, 0},
    {"class/usedfiles", Simple, LayoutDocEntry::ClassUsedFiles, 0, 0},
    {"class/memberdecl/membergroups", Simple, LayoutDocEntry::MemberGroups, 0, 0},
    {"class/memberdecl/nestedclasses", Section, LayoutDocEntry::ClassNestedClasses, classesTitle, 0},
    {"class/memberdecl/services", Declarations, MemberListType_services, TR(trServices), 0},
    {"class/memberdecl/interfaces", Declarations, MemberListType_interfaces, TR(trInterfaces), 0},
    {"class/memberdecl/publictypes", Declarations, MemberListType_pubTypes, TR(trPublicTypes), 0},
    {"class/memberdecl/publicslots", Declarations, MemberListType_pubSlots, TR(trPublicSlots), 0},
    {"class/memberdecl/signals", Declarations, MemberListType_signals, TR(trSignals), 0},
    {"class/memberdecl/publicmethods", Declarations, MemberListType_pubMethods,
     TITLE(alt(tr()->trPublicMembers(), SrcLangExt_ObjC, tr()->trInstanceMethods())), 0},
    {"class/memberdecl/publicstaticmethods", Declarations, MemberListType_pubStaticMethods,
     TITLE(alt(tr()->trStaticPublicMembers(), SrcLangExt_ObjC, tr()->trClassMethods())), 0},
    {"class/memberdecl/publicattributes", Declarations, MemberListType_pubAttribs, TR(trPublicAttribs), 0},
    {"class/memberdecl/publicstaticattributes", Declarations, MemberListType_pubStaticAttribs,
     TR(trStaticPublicAttribs), 0},
    {"class/memberdecl/protectedtypes", Declarations, MemberListType_proTypes, TR(trProtectedTypes), 0},
    {"class/memberdecl/protectedslots", Declarations, MemberListType_proSlots, TR(trProtectedSlots), 0},
    {"class/memberdecl/protectedmethods", Declarations, MemberListType_proMethods, TR(trProtectedMembers), 0},
    {"class/memberdecl/protectedstaticmethods", Declarations, MemberListType_proStaticMethods,
     TR(trStaticProtectedMembers), 0},
    {"class/memberdecl/protectedattributes", Declarations, MemberListType_proAttribs, TR(trProtectedAttribs), 0},
    {"class/memberdecl/protectedstaticattributes", Declarations, MemberListType_proStaticAttribs,
     TR(trStaticProtectedAttribs), 0},
    {"class/memberdecl/packagetypes", Declarations, MemberListType_pacTypes, TR(trPackageTypes), 0},
    {"class/memberdecl/packagemethods", Declarations, MemberListType_pacMethods, TR(trPackageMembers), 0},
    {"class/memberdecl/packagestaticmethods", Declarations, MemberListType_pacStaticMethods, TR(trStaticPackageMembers),
     0},
    {"class/memberdecl/packageattributes", Declarations, MemberListType_pacAttribs, TR(trPackageAttribs), 0},
    {"class/memberdecl/packagestaticattributes", Declarations, MemberListType_pacStaticAttribs,
     TR(trStaticPackageAttribs), 0},
    {"class/memberdecl/properties", Declarations, MemberListType_properties, TR(trProperties), 0},
    {"class/memberdecl/events", Declarations, MemberListType_events, TR(trEvents), 0},
    {"class/memberdecl/privatetypes", Declarations, MemberListType_priTypes, TR(trPrivateTypes), 0},
    {"class/memberdecl/privateslots", Declarations, MemberListType_priSlots, TR(trPrivateSlots), 0},
    {"class/memberdecl/privatemethods", Declarations, MemberListType_priMethods, TR(trPrivateMembers), 0},
    {"class/memberdecl/privatestaticmethods", Declarations, MemberListType_priStaticMethods, TR(trStaticPrivateMembers),
     0},
    {"class/memberdecl/privateattributes", Declarations, MemberListType_priAttribs, TR(trPrivateAttribs), 0},
    {"class/memberdecl/privatestaticattributes", Declarations, MemberListType_priStaticAttribs,
     TR(trStaticPrivateAttribs), 0},
    {"class/memberdecl/friends", Declarations, MemberListType_friends, TR(trFriends), 0},
    {"class/memberdecl/related", Declarations, MemberListType_related, TR(trRelatedFunctions), TR(trRelatedSubscript)},
    {"class/memberdef/inlineclasses", Section, LayoutDocEntry::ClassInlineClasses, inlineClassesTitle, 0},
    {"class/memberdef/typedefs", Documentation, MemberListType_typedefMembers, TR(trMemberTypedefDocumentation), 0},
    {"class/memberdef/enums", Documentation, MemberListType_enumMembers, TR(trMemberEnumerationDocumentation), 0},
    {"class/memberdef/services", Documentation, MemberListType_serviceMembers, TR(trInterfaces), 0},
    {"class/memberdef/interfaces", Documentation, MemberListType_interfaceMembers, TR(trInterfaces), 0},
    {"class/memberdef/constructors", Documentation, MemberListType_constructors, TR(trConstructorDocumentation), 0},
    {"class/memberdef/functions", Documentation, MemberListType_functionMembers,
     TITLE(alt(tr()->trMemberFunctionDocumentation(), SrcLangExt_ObjC, tr()->trMethodDocumentation(),
               SrcLangExt_Fortran, tr()->trMemberFunctionDocumentationFortran())),
     0},
    {"class/memberdef/related", Documentation, MemberListType_relatedMembers, TR(trRelatedFunctionDocumentation), 0},
    {"class/memberdef/variables", Documentation, MemberListType_variableMembers, TR(trMemberDataDocumentation), 0},
    {"class/memberdef/properties", Documentation, MemberListType_propertyMembers, TR(trPropertyDocumentation), 0},
    {"class/memberdef/events", Documentation, MemberListType_eventMembers, TR(trEventDocumentation), 0},

    // Namespace pages.
    {"namespace/briefdescription", Simple, LayoutDocEntry::BriefDesc, 0, 0},
    {"namespace/detaileddescription", Section, LayoutDocEntry::DetailedDesc, TR(trDetailedDescription), 0},
    {"namespace/authorsection", Simple, LayoutDocEntry::AuthorSection, 0, 0},
    {"namespace/memberdecl/nestednamespaces", Section, LayoutDocEntry::NamespaceNestedNamespaces,
     TITLE(alt(tr()->trNamespaces(), SrcLangExt_Java, tr()->trPackages(), SrcLangExt_VHDL, tr()->trPackages(),
               SrcLangExt_IDL, tr()->trModules(), SrcLangExt_Fortran, tr()->trModules())),
     0},
    {"namespace/memberdecl/constantgroups", Section, LayoutDocEntry::NamespaceNestedConstantGroups,
     TR(trConstantGroups), 0},
    {"namespace/memberdecl/classes", Section, LayoutDocEntry::NamespaceClasses, classesTitle, 0},
    {"namespace/memberdecl/membergroups", Simple, LayoutDocEntry::MemberGroups, 0, 0},
    {"namespace/memberdecl/typedefs", Declarations, MemberListType_decTypedefMembers, TR(trTypedefs), 0},
    {"namespace/memberdecl/enums", Declarations, MemberListType_decEnumMembers, TR(trEnumerations), 0},
    {"namespace/memberdecl/functions", Declarations, MemberListType_decFuncMembers, declFunctionsTitle, 0},
    {"namespace/memberdecl/variables", Declarations, MemberListType_decVarMembers, TR(trVariables), 0},
    {"namespace/memberdef/inlineclasses", Section, LayoutDocEntry::NamespaceInlineClasses, inlineClassesTitle, 0},
    {"namespace/memberdef/typedefs", Documentation, MemberListType_docTypedefMembers, TR(trTypedefDocumentation), 0},
    {"namespace/memberdef/enums", Documentation, MemberListType_docEnumMembers, TR(trEnumerationTypeDocumentation), 0},
    {"namespace/memberdef/functions", Documentation, MemberListType_docFuncMembers, docFunctionsTitle, 0},
    {"namespace/memberdef/variables", Documentation, MemberListType_docVarMembers, TR(trVariableDocumentation), 0},

    // File pages.
    {"file/briefdescription", Simple, LayoutDocEntry::BriefDesc, 0, 0},
    {"file/detaileddescription", Section, LayoutDocEntry::DetailedDesc, TR(trDetailedDescription), 0},
    {"file/authorsection", Simple, LayoutDocEntry::AuthorSection, 0, 0},
    {"file/includes", Simple, LayoutDocEntry::FileIncludes, 0, 0},
    {"file/includegraph", Simple, LayoutDocEntry::FileIncludeGraph, 0, 0},
    {"file/includedbygraph", Simple, LayoutDocEntry::FileIncludedByGraph, 0, 0},
    {"file/sourcelink", Simple, LayoutDocEntry::FileSourceLink, 0, 0},
    {"file/memberdecl/membergroups", Simple, LayoutDocEntry::MemberGroups, 0, 0},
    {"file/memberdecl/classes", Section, LayoutDocEntry::FileClasses, classesTitle, 0},
    {"file/memberdecl/namespaces", Section, LayoutDocEntry::FileNamespaces,
     TITLE(alt(tr()->trNamespaces(), SrcLangExt_Java, tr()->trPackages(), SrcLangExt_IDL, tr()->trModules(),
               SrcLangExt_Fortran, tr()->trModules())),
     0},
    {"file/memberdecl/constantgroups", Section, LayoutDocEntry::FileConstantGroups, TR(trConstantGroups), 0},
    {"file/memberdecl/defines", Declarations, MemberListType_decDefineMembers, TR(trDefines), 0},
    {"file/memberdecl/typedefs", Declarations, MemberListType_decTypedefMembers, TR(trTypedefs), 0},
    {"file/memberdecl/enums", Declarations, MemberListType_decEnumMembers, TR(trEnumerations), 0},
    {"file/memberdecl/functions", Declarations, MemberListType_decFuncMembers, declFunctionsTitle, 0},
    {"file/memberdecl/variables", Declarations, MemberListType_decVarMembers, TR(trVariables), 0},
    {"file/memberdef/inlineclasses", Section, LayoutDocEntry::FileInlineClasses, inlineClassesTitle, 0},
    {"file/memberdef/defines", Documentation, MemberListType_docDefineMembers, TR(trDefineDocumentation), 0},
    {"file/memberdef/typedefs", Documentation, MemberListType_docTypedefMembers, TR(trTypedefDocumentation), 0},
    {"file/memberdef/enums", Documentation, MemberListType_docEnumMembers, TR(trEnumerationTypeDocumentation), 0},
    {"file/memberdef/functions", Documentation, MemberListType_docFuncMembers, docFunctionsTitle, 0},
    {"file/memberdef/variables", Documentation, MemberListType_docVarMembers, TR(trVariableDocumentation), 0},

    // Group pages.
    {"group/briefdescription", Simple, LayoutDocEntry::BriefDesc, 0, 0},
    {"group/detaileddescription", Section, LayoutDocEntry::DetailedDesc, TR(trDetailedDescription), 0},
    {"group/authorsection", Simple, LayoutDocEntry::AuthorSection, 0, 0},
    {"group/groupgraph", Simple, LayoutDocEntry::GroupGraph, 0, 0},
    {"group/memberdecl/membergroups", Simple, LayoutDocEntry::MemberGroups, 0, 0},
    {"group/memberdecl/classes", Section, LayoutDocEntry::GroupClasses, classesTitle, 0},
    {"group/memberdecl/namespaces", Section, LayoutDocEntry::GroupNamespaces,
     TITLE(alt(tr()->trNamespaces(), SrcLangExt_Java, tr()->trPackages(), SrcLangExt_Fortran, tr()->trModules())), 0},
    {"group/memberdecl/dirs", Section, LayoutDocEntry::GroupDirs, TR(trDirectories), 0},
    {"group/memberdecl/nestedgroups", Section, LayoutDocEntry::GroupNestedGroups, TR(trModules), 0},
    {"group/memberdecl/files", Section, LayoutDocEntry::GroupFiles, TITLE(tr()->trFile(true, false)), 0},
    {"group/memberdecl/defines", Declarations, MemberListType_decDefineMembers, TR(trDefines), 0},
    {"group/memberdecl/typedefs", Declarations, MemberListType_decTypedefMembers, TR(trTypedefs), 0},
    {"group/memberdecl/enums", Declarations, MemberListType_decEnumMembers, TR(trEnumerations), 0},
    {"group/memberdecl/enumvalues", Declarations, MemberListType_decEnumValMembers, TR(trEnumerationValues), 0},
    {"group/memberdecl/functions", Declarations, MemberListType_decFuncMembers, declFunctionsTitle, 0},
    {"group/memberdecl/variables", Declarations, MemberListType_decVarMembers, TR(trVariables), 0},
    {"group/memberdecl/signals", Declarations, MemberListType_decSignalMembers, TR(trSignals), 0},
    {"group/memberdecl/publicslots", Declarations, MemberListType_decPubSlotMembers, TR(trPublicSlots), 0},
    {"group/memberdecl/protectedslots", Declarations, MemberListType_decProSlotMembers, TR(trProtectedSlots), 0},
    {"group/memberdecl/privateslots", Declarations, MemberListType_decPriSlotMembers, TR(trPrivateSlots), 0},
    {"group/memberdecl/events", Declarations, MemberListType_decEventMembers, TR(trEvents), 0},
    {"group/memberdecl/properties", Declarations, MemberListType_decPropMembers, TR(trProperties), 0},
    {"group/memberdecl/friends", Declarations, MemberListType_decFriendMembers, TR(trFriends), 0},
    {"group/memberdef/pagedocs", Simple, LayoutDocEntry::GroupPageDocs, 0, 0},
    {"group/memberdef/inlineclasses", Section, LayoutDocEntry::GroupInlineClasses, inlineClassesTitle, 0},
    {"group/memberdef/defines", Documentation, MemberListType_docDefineMembers, TR(trDefineDocumentation), 0},
    {"group/memberdef/typedefs", Documentation, MemberListType_docTypedefMembers, TR(trTypedefDocumentation), 0},
    {"group/memberdef/enums", Documentation, MemberListType_docEnumMembers, TR(trEnumerationTypeDocumentation), 0},
    {"group/memberdef/enumvalues", Documentation, MemberListType_docEnumValMembers, TR(trEnumerationValueDocumentation),
     0},
    {"group/memberdef/functions", Documentation, MemberListType_docFuncMembers, docFunctionsTitle, 0},
    {"group/memberdef/variables", Documentation, MemberListType_docVarMembers, TR(trVariableDocumentation), 0},
    {"group/memberdef/signals", Documentation, MemberListType_docSignalMembers, TR(trSignals), 0},
    {"group/memberdef/publicslots", Documentation, MemberListType_docPubSlotMembers, TR(trPublicSlots), 0},
    {"group/memberdef/protectedslots", Documentation, MemberListType_docProSlotMembers, TR(trProtectedSlots), 0},
    {"group/memberdef/privateslots", Documentation, MemberListType_docPriSlotMembers, TR(trPrivateSlots), 0},
    {"group/memberdef/events", Documentation, MemberListType_docEventMembers, TR(trEvents), 0},
    {"group/memberdef/properties", Documentation, MemberListType_docPropMembers, TR(trProperties), 0},
    {"group/memberdef/friends", Documentation, MemberListType_docFriendMembers, TR(trFriends), 0},

    // Directory pages.
    {"directory/briefdescription", Simple, LayoutDocEntry::BriefDesc, 0, 0},
    {"directory/detaileddescription", Section, LayoutDocEntry::DetailedDesc, TR(trDetailedDescription), 0},
    {"directory/directorygraph", Simple, LayoutDocEntry::DirGraph, 0, 0},
    {"directory/memberdecl/dirs", Simple, LayoutDocEntry::DirSubDirs, 0, 0},
    {"directory/memberdecl/files", Simple, LayoutDocEntry::DirFiles, 0, 0},
};

#undef TR
#undef TITLE

// The navigation tab types with their defaults.
struct NavEntryMap
{
  // Compared with the type attribute of a tab; 0 marks the row that ends the table.
  const char *typeStr;
  LayoutNavEntry::Kind kind;
  QCString mainName;
  // The title of a nested tab, if it is not empty; a tab directly below the root takes mainName. A
  // title attribute overrides both.
  QCString subName;
  QCString intro;
  QCString baseFile;
};

std::vector<NavEntryMap> buildNavEntryRows()
{
  bool javaOpt = options().OPTIMIZE_OUTPUT_JAVA;
  bool fortranOpt = options().OPTIMIZE_FOR_FORTRAN;
  bool vhdlOpt = options().OPTIMIZE_OUTPUT_VHDL;
  // Chooses the page behind the hierarchy tab: "inherits" when both options are on, "hierarchy" in
  // every other case.
  bool hasGraphicalHierarchy = options().HAVE_DOT && options().GRAPHICAL_HIERARCHY;
  bool extractAll = options().EXTRACT_ALL;
  Translator *t = tr();
  // Java and VHDL output share the package wording of the namespace tabs, and it is tested before
  // the Fortran wording there. The class texts further down test Fortran first and VHDL second.
  bool javaOrVhdl = javaOpt || vhdlOpt;

  QCString nsMain = javaOrVhdl ? t->trPackages() : fortranOpt ? t->trModules() : t->trNamespaces();
  QCString nsList = javaOrVhdl ? t->trPackages() : fortranOpt ? t->trModulesList() : t->trNamespaceList();
  QCString nsIntro = javaOrVhdl   ? t->trPackageListDescription()
                     : fortranOpt ? t->trModulesListDescription(extractAll)
                                  : t->trNamespaceListDescription(extractAll);
  QCString clsIntro = fortranOpt ? t->trCompoundListDescriptionFortran()
                      : vhdlOpt  ? VhdlKinds::trDesignUnitListDescription()
                                 : t->trCompoundListDescription();
  QCString clsList = fortranOpt ? t->trCompoundListFortran()
                     : vhdlOpt  ? VhdlKinds::trDesignUnitList()
                                : t->trCompoundList();
  // A local array, because the texts depend on options and translator; the return copies it into
  // the vector. The closing row with a null type must stay last and be copied too, since the
  // search in startNavEntry() has no other end.
  const NavEntryMap rows[] = {
      {"mainpage", LayoutNavEntry::MainPage, t->trMainPage(), QCString(), QCString(), "index"},
      {"pages", LayoutNavEntry::Pages, t->trRelatedPages(), QCString(), t->trRelatedPagesDescription(), "pages"},
      {"modules", LayoutNavEntry::Modules, t->trModules(), QCString(), t->trModulesDescription(), "modules"},
      {"namespaces", LayoutNavEntry::Namespaces, nsMain, nsList, nsIntro, "namespaces"},
      {"namespacelist", LayoutNavEntry::NamespaceList, nsList, QCString(), nsIntro, "namespaces"},
      {"namespacemembers", LayoutNavEntry::NamespaceMembers,
       javaOrVhdl   ? t->trPackageMembers()
       : fortranOpt ? t->trModulesMembers()
                    : t->trNamespaceMembers(),
       QCString(), fortranOpt ? t->trModulesMemberDescription(extractAll) : t->trNamespaceMemberDescription(extractAll),
       "namespacemembers"},
      {"classindex", LayoutNavEntry::ClassIndex,
       fortranOpt ? t->trDataTypes()
       : vhdlOpt  ? VhdlKinds::trDesignUnits()
                  : t->trCompoundIndex(),
       QCString(), QCString(), "classes"},
      {"classes", LayoutNavEntry::Classes,
       fortranOpt ? t->trCompoundListFortran()
       : vhdlOpt  ? VhdlKinds::trDesignUnitList()
                  : t->trClasses(),
       t->trCompoundList(), clsIntro, "annotated"},
      {"classlist", LayoutNavEntry::ClassList, clsList, QCString(), clsIntro, "annotated"},
      {"hierarchy", LayoutNavEntry::ClassHierarchy,
       vhdlOpt ? VhdlKinds::trDesignUnitHierarchy() : t->trClassHierarchy(), QCString(),
       t->trClassHierarchyDescription(), hasGraphicalHierarchy ? "inherits" : "hierarchy"},
      {"classmembers", LayoutNavEntry::ClassMembers,
       fortranOpt ? t->trCompoundMembersFortran()
       : vhdlOpt  ? VhdlKinds::trDesignUnitMembers()
                  : t->trCompoundMembers(),
       QCString(),
       fortranOpt ? t->trCompoundMembersDescriptionFortran(extractAll) : t->trCompoundMembersDescription(extractAll),
       "functions"},
      {"files", LayoutNavEntry::Files, t->trFile(true, false), t->trFileList(), t->trFileListDescription(extractAll),
       "files"},
      {"filelist", LayoutNavEntry::FileList, t->trFileList(), QCString(), t->trFileListDescription(extractAll),
       "files"},
      {"globals", LayoutNavEntry::FileGlobals, t->trFileMembers(), QCString(), t->trFileMembersDescription(extractAll),
       "globals"},
      {"examples", LayoutNavEntry::Examples, t->trExamples(), QCString(), t->trExamplesDescription(), "examples"},
      {"user", LayoutNavEntry::User, QCString(), QCString(), QCString(), "user"},
      {"usergroup", LayoutNavEntry::UserGroup, QCString(), QCString(), QCString(), "usergroup"},
      {0, LayoutNavEntry::MainPage, QCString(), QCString(), QCString(), QCString()},
  };
  return std::vector<NavEntryMap>(std::begin(rows), std::end(rows));
}

// Built from the options and the translator at the first tab of the run.
const NavEntryMap *navEntryRows()
{
  static OptionCached<std::vector<NavEntryMap>> table;
  // Hands out the address of the first row without a length. Callers walk on until typeStr is 0.
  return table.get(buildNavEntryRows).data();
}

// The `visible` attribute: "no" and "0" hide, "$OPTION" follows a boolean
// option, anything else shows.
bool elemIsVisible(const QXmlAttributes &attrib, bool defVal = TRUE)
{
  // A missing attribute and an empty one look alike here and both give the default.
  QCString visible = attrib.value("visible").utf8();
  if (visible.isEmpty()) return defVal;
  // A lone "$" names no option, so it skips the lookup and counts as an ordinary value, which
  // shows the element.
  if (visible.at(0) == '$' && visible.length() > 1)
  {
    // For "$HAVE_DOT" the option HAVE_DOT is looked up and, being boolean, its current value is
    // the answer. A name that is not an option is reported, and the tests at the end then decide,
    // which shows the element.
    QCString id = visible.mid(1);
    ConfigOption *opt = Config::instance()->get(id);
    if (opt)
    {
      if (opt->kind() == ConfigOption::O_Bool) return *static_cast<ConfigBool *>(opt)->valueRef();
    }
    else
    {
      err("found unsupported value %s for visible attribute in layout file\n", visible.data());
    }
  }
  return visible != "no" && visible != "0";
}

// An attribute as UTF-8, or the default when it is missing or empty.
QCString attrOr(const QXmlAttributes &attrib, const char *name, const QCString &def)
{
  QCString value = attrib.value(name).utf8();
  return value.isEmpty() ? def : value;
}

// Turns the events of the XML reader into calls of registered handlers. Each tag is looked up by
// scope plus name; container tags change the scope, the current part or the current tab, and entry
// tags add to whatever is current at that moment. The object is shared by the documents read in a
// run, one after the other.
class LayoutParser : public QXmlDefaultHandler
{
public:
  static LayoutParser &instance()
  {
    static LayoutParser theInstance;
    return theInstance;
  }

  // Fills both dictionaries and is called once, from the LayoutDocManager constructor. It must not
  // call LayoutDocManager::instance() itself, since that object is still being constructed and
  // entering its static initialisation again is undefined. The handlers may, because they run only
  // when a document is read.
  void init()
  {
    m_sHandler.setAutoDelete(TRUE);
    m_eHandler.setAutoDelete(TRUE);
    m_part = -1;
    m_rootNav = 0;

    // The handlers of the outermost element do nothing, yet the tag must be registered or it would
    // be reported as unexpected. They leave the scope empty, which is why the parts below are
    // registered without a prefix.
    addStart("lumentalayout", new StartElementHandlerPlain(this, &LayoutParser::startLayout));
    addEnd("lumentalayout", &LayoutParser::endLayout);
    addStart("navindex", new StartElementHandlerPlain(this, &LayoutParser::startNavIndex));
    addEnd("navindex", &LayoutParser::endNavIndex);
    // Tabs may be nested to any depth: opening one does not extend the scope, so a tab inside a
    // tab is still found under this same key.
    addStart("navindex/tab", new StartElementHandlerPlain(this, &LayoutParser::startNavEntry));
    addEnd("navindex/tab", &LayoutParser::endNavEntry);

    const struct
    {
      const char *name;
      void (LayoutParser::*start)(const QXmlAttributes &);
      void (LayoutParser::*end)();
      // False for directory pages, where a memberdef tag finds no handler and is reported as
      // unexpected.
      bool hasMemberDef;
    } parts[] = {
        {"class", &LayoutParser::startClass, &LayoutParser::endPart, true},
        {"namespace", &LayoutParser::startNamespace, &LayoutParser::endPart, true},
        {"file", &LayoutParser::startFile, &LayoutParser::endPart, true},
        {"group", &LayoutParser::startGroup, &LayoutParser::endPart, true},
        {"directory", &LayoutParser::startDirectory, &LayoutParser::endPart, false},
    };
    for (const auto &p : parts)
    {
      QCString name = p.name;
      addStart(name, new StartElementHandlerPlain(this, p.start));
      addEnd(name, p.end);
      addStart(name + "/memberdecl", new StartElementHandlerPlain(this, &LayoutParser::startMemberDecl));
      addEnd(name + "/memberdecl", &LayoutParser::endMemberDecl);
      if (p.hasMemberDef)
      {
        addStart(name + "/memberdef", new StartElementHandlerPlain(this, &LayoutParser::startMemberDef));
        addEnd(name + "/memberdef", &LayoutParser::endMemberDef);
      }
    }

    for (const ElementRow &row : g_elements)
    {
      // The default titles are fixed here, at the first use of the manager. The output language
      // has to be chosen before that, or the English fallback of tr() ends up in the handlers for
      // the whole run.
      QCString title = row.title ? row.title() : QCString();
      switch (row.entryClass)
      {
        case Simple:
          addStart(row.path, new StartElementHandlerKind(this, (LayoutDocEntry::Kind)row.kindOrType,
                                                         &LayoutParser::startSimpleEntry));
          break;
        case Section:
          addStart(row.path, new StartElementHandlerSection(this, (LayoutDocEntry::Kind)row.kindOrType,
                                                            &LayoutParser::startSectionEntry, title));
          break;
        case Declarations:
          addStart(row.path, new StartElementHandlerMember(this, &LayoutParser::startMemberDeclEntry,
                                                           (MemberListType)row.kindOrType, title,
                                                           row.subtitle ? row.subtitle() : QCString()));
          break;
        case Documentation:
          addStart(row.path, new StartElementHandlerMember(this, &LayoutParser::startMemberDefEntry,
                                                           (MemberListType)row.kindOrType, title, QCString()));
          break;
      }
    }
  }

  // Entry handlers.
  void startSimpleEntry(LayoutDocEntry::Kind k, const QXmlAttributes &attrib)
  {
    // A hidden entry is not added at all, so the page writers need no visibility test for it. The
    // test of m_part keeps -1 from being used as an index into the lists of the parts.
    if (m_part != -1 && elemIsVisible(attrib))
      LayoutDocManager::instance().addEntry((LayoutDocManager::LayoutPart)m_part, new LayoutDocEntrySimple(k));
  }
  void startSectionEntry(LayoutDocEntry::Kind k, const QXmlAttributes &attrib, const QCString &title)
  {
    // A title from the file replaces the default along with its alternatives. A plain
    // title="Details" therefore applies to every language unless the user writes alternatives too.
    QCString userTitle = attrOr(attrib, "title", title);
    if (m_part != -1 && elemIsVisible(attrib))
      LayoutDocManager::instance().addEntry((LayoutDocManager::LayoutPart)m_part,
                                            new LayoutDocEntrySection(k, userTitle));
  }
  void startMemberDeclEntry(const QXmlAttributes &attrib, MemberListType type, const QCString &title,
                            const QCString &subscript)
  {
    QCString userTitle = attrOr(attrib, "title", title);
    QCString userSubscript = attrOr(attrib, "subtitle", subscript);
    if (m_part != -1)
      LayoutDocManager::instance().addEntry((LayoutDocManager::LayoutPart)m_part,
                                            new LayoutDocEntryMemberDecl(type, userTitle, userSubscript));
  }
  void startMemberDefEntry(const QXmlAttributes &attrib, MemberListType type, const QCString &title, const QCString &)
  {
    QCString userTitle = attrOr(attrib, "title", title);
    if (m_part != -1)
      LayoutDocManager::instance().addEntry((LayoutDocManager::LayoutPart)m_part,
                                            new LayoutDocEntryMemberDef(type, userTitle));
  }

  // Container handlers.
  void startLayout(const QXmlAttributes &) {}
  void endLayout() {}

  void startNavIndex(const QXmlAttributes &)
  {
    m_scope = "navindex/";
    m_tabMade.clear();
    // Clearing the root drops the tabs of the document read before, so a navindex in the user's
    // file replaces the built-in one instead of adding to it. A file without this element leaves
    // the built-in tabs in place.
    m_rootNav = LayoutDocManager::instance().rootNavEntry();
    if (m_rootNav) m_rootNav->clear();
  }
  void endNavIndex()
  {
    m_scope = "";
    // The tabs are closed by now and m_rootNav is back at the root. The search covers nested tabs,
    // so a main page tab at any depth prevents a second one.
    if (m_rootNav && !m_rootNav->find(LayoutNavEntry::MainPage))
    {
      // No main page tab given: it becomes the last top-level tab.
      new LayoutNavEntry(m_rootNav, LayoutNavEntry::MainPage, TRUE, "index", tr()->trMainPage(), "");
    }
  }

  void startNavEntry(const QXmlAttributes &attrib)
  {
    QCString type = attrib.value("type").utf8();
    const NavEntryMap *row = navEntryRows();
    while (row->typeStr && type != row->typeStr) row++;
    if (row->typeStr == 0)
    {
      if (type.isEmpty())
        err("an entry tag within a navindex has no type attribute! Check your layout file!\n");
      else
        err("the type '%s' is not supported for the entry tag within a navindex! Check your layout file!\n",
            type.data());
      // A rejected tab still gets its mark, since its end tag will arrive and take one off.
      // Without it that end tag would consume the mark of the enclosing tab and move up one level
      // too many.
      m_tabMade.push_back(false);
      return;
    }
    QCString baseFile = row->baseFile;
    QCString title = attrib.value("title").utf8();
    bool isVisible = elemIsVisible(attrib);
    if (title.isEmpty())
    {
      title = row->mainName;
      // Any current entry other than the root means that this tab is nested. The "files" type, for
      // instance, takes the files title at the top level and the file list title below another
      // tab.
      if (m_rootNav != LayoutDocManager::instance().rootNavEntry() && !row->subName.isEmpty()) title = row->subName;
    }
    QCString intro = attrOr(attrib, "intro", row->intro);
    QCString link = attrib.value("url").utf8();
    // The url attribute counts only for user tabs and user groups; the other types keep the base
    // file of their row. A user tab without it falls back to "user".
    if (row->kind == LayoutNavEntry::User && !link.isEmpty())
    {
      baseFile = link;
    }
    else if (row->kind == LayoutNavEntry::UserGroup)
    {
      if (!link.isEmpty())
        baseFile = link;
      else
        baseFile = QCString("usergroup") + QCString().setNum(m_userGroupCount++);
    }
    // The main page tab is always shown.
    m_tabMade.push_back(true);
    // The new entry hangs itself under the current one and then becomes current, so the tabs that
    // follow are its children until endNavEntry() goes back to the parent.
    m_rootNav = new LayoutNavEntry(m_rootNav, row->kind, row->kind == LayoutNavEntry::MainPage ? TRUE : isVisible,
                                   baseFile, title, intro);
  }
  void endNavEntry()
  {
    // Only a tab that made an entry moves back up, so the tabs inside a
    // rejected one belong to its parent and the tree stays well formed.
    if (m_tabMade.empty()) return;
    // Say a good tab A holds a rejected tab X, and X holds a good tab B. The marks grow to true,
    // false, true, and B hangs under A. Closing B moves up to A, closing X moves nowhere and
    // closing A moves up to the root.
    bool made = m_tabMade.back();
    m_tabMade.pop_back();
    if (made && m_rootNav) m_rootNav = m_rootNav->parent();
  }

  void startClass(const QXmlAttributes &) { startPart(LayoutDocManager::Class, "class/"); }
  void startNamespace(const QXmlAttributes &) { startPart(LayoutDocManager::Namespace, "namespace/"); }
  void startFile(const QXmlAttributes &) { startPart(LayoutDocManager::File, "file/"); }
  void startGroup(const QXmlAttributes &) { startPart(LayoutDocManager::Group, "group/"); }
  void startDirectory(const QXmlAttributes &) { startPart(LayoutDocManager::Directory, "directory/"); }
  // Shared by the five page parts. With m_part back at -1, the entry handlers add nothing until
  // the next part opens.
  void endPart()
  {
    m_scope = "";
    m_part = -1;
  }

  void startMemberDecl(const QXmlAttributes &) { startMembers("memberdecl/", LayoutDocEntry::MemberDeclStart); }
  void endMemberDecl() { endMembers("memberdecl/", LayoutDocEntry::MemberDeclEnd); }
  void startMemberDef(const QXmlAttributes &) { startMembers("memberdef/", LayoutDocEntry::MemberDefStart); }
  void endMemberDef() { endMembers("memberdef/", LayoutDocEntry::MemberDefEnd); }

  // Content handler operations used by the reader.
  // A document cut off by an error leaves its scope behind; each document
  // starts at the top level so the next one is read correctly.
  bool startDocument() override
  {
    m_scope = "";
    m_part = -1;
    m_rootNav = 0;
    m_tabMade.clear();
    return TRUE;
  }
  bool startElement(const QString &, const QString &, const QString &name, const QXmlAttributes &attrib) override
  {
    QCString elemName = name.utf8();
    // A tag without a handler is reported and skipped, and TRUE lets the reader go on, so one
    // unknown element does not cost the user the rest of the layout.
    StartElementHandler *handler = m_sHandler[m_scope + elemName];
    if (handler)
      (*handler)(attrib);
    else
      err("Unexpected start tag `%s' found in scope='%s'!\n", str(elemName), str(m_scope));
    return TRUE;
  }
  bool endElement(const QString &, const QString &, const QString &name) override
  {
    QCString elemName = name.utf8();
    QCString scopeEnd = elemName + "/";
    QCString key;
    // Container tags have put their own name into the scope, so their end tag must not be appended
    // to it again. With scope "class/memberdecl/", the end of memberdecl gives the key
    // "class/memberdecl"; with scope "navindex/", the end of tab gives "navindex/tab".
    if (!m_scope.isEmpty() && m_scope.right(scopeEnd.length()) == scopeEnd)
      key = m_scope.left(m_scope.length() - 1); // closes the current scope
    else
      key = m_scope + elemName;
    EndElementHandler *handler = m_eHandler[key];
    // Finding no handler is the normal case here: entry elements such as briefdescription do their
    // work at the start tag and register nothing for the end.
    if (handler) (*handler)();
    return TRUE;
  }

private:
  // The numbers are the bucket counts of the hash tables, not limits on the number of tags.
  LayoutParser() : m_sHandler(163), m_eHandler(17), m_part(-1), m_rootNav(0) {}
  ~LayoutParser() override {}

  void addStart(const char *path, StartElementHandler *h) { m_sHandler.insert(path, h); }
  void addEnd(const char *path, EndElementHandler::Handler h)
  {
    m_eHandler.insert(path, new EndElementHandler(this, h));
  }

  void startPart(LayoutDocManager::LayoutPart part, const char *scope)
  {
    // The part is emptied before its first entry, so a part named in the user's file replaces the
    // built-in one whole, while a part the file leaves out keeps its built-in entries.
    LayoutDocManager::instance().clear(part);
    m_scope = scope;
    m_part = (int)part;
  }
  void startMembers(const char *container, LayoutDocEntry::Kind startKind)
  {
    // The entries of a part form one flat list. A start and an end marker enclose the member
    // elements in it, which is how a reader of the list sees where the block begins and ends.
    m_scope += container;
    if (m_part != -1)
      LayoutDocManager::instance().addEntry((LayoutDocManager::LayoutPart)m_part, new LayoutDocEntrySimple(startKind));
  }
  void endMembers(const char *container, LayoutDocEntry::Kind endKind)
  {
    // Cuts the container off again: in "class/memberdecl/" it is found at 6, which leaves
    // "class/". If it is not in the scope there is no open block, and no end marker is added.
    int i = m_scope.findRev(container);
    if (i == -1) return;
    m_scope = m_scope.left(i);
    if (m_part != -1)
      LayoutDocManager::instance().addEntry((LayoutDocManager::LayoutPart)m_part, new LayoutDocEntrySimple(endKind));
  }

  QDict<StartElementHandler> m_sHandler;
  QDict<EndElementHandler> m_eHandler;
  // Path of the open containers with a slash at the end, such as "class/memberdecl/", and empty at
  // the top level. Handler keys are made by appending a tag name, so the slash must always be
  // there.
  QCString m_scope;
  // A LayoutDocManager::LayoutPart, or -1 outside the page parts.
  int m_part;
  // The entry that the next tab is added to: the root of the tree at first, then the innermost tab
  // that was accepted and is still open. The tree owns it; this pointer only moves along.
  LayoutNavEntry *m_rootNav;
  std::vector<bool> m_tabMade; // per open tab: whether it made an entry
  static int m_userGroupCount;
};

int LayoutParser::m_userGroupCount = 0;

class LayoutErrorHandler : public QXmlErrorHandler
{
public:
  // The name comes in as UTF-8 and is turned back into UTF-8 for the messages, so non-ASCII file
  // names print unchanged.
  explicit LayoutErrorHandler(const char *fn) : fileName(QString::fromUtf8(fn)) {}
  bool warning(const QXmlParseException &exception) override
  {
    warn_uncond("at line %d column %d of %s: %s\n", exception.lineNumber(), exception.columnNumber(),
                str(fileName.utf8()), str(exception.message().utf8()));
    return FALSE;
  }
  bool error(const QXmlParseException &exception) override
  {
    err("at line %d column %d of %s: %s\n", exception.lineNumber(), exception.columnNumber(), str(fileName.utf8()),
        str(exception.message().utf8()));
    return FALSE;
  }
  // One fault arrives once per level of the grammar, innermost first: the
  // first tells the user what is wrong, the rest repeat it.
  bool fatalError(const QXmlParseException &exception) override
  {
    if (!m_fatal)
    {
      m_fatal = true;
      m_line = exception.lineNumber();
      m_column = exception.columnNumber();
      m_message = exception.message().utf8();
    }
    return FALSE;
  }
  QString errorString() override { return QString(""); }

  // Line, column and message have a meaning only when this is true; until a fault arrives they
  // hold their initial values.
  bool fatal() const { return m_fatal; }
  int line() const { return m_line; }
  int column() const { return m_column; }
  const QCString &message() const { return m_message; }

private:
  QString fileName;
  bool m_fatal = false;
  int m_line = 0;
  int m_column = 0;
  QCString m_message;
};

// Reads one document into the model; false, with the handler holding the
// first fault, when it is not well-formed.
bool parseLayout(const QXmlInputSource &source, LayoutErrorHandler &errorHandler)
{
  QXmlSimpleReader reader;
  // The reader works with the shared parser object, whose handlers write directly into the layout
  // model. By the time a fault is found, the entries in front of it have already been added;
  // undoing that is left to the caller.
  reader.setContentHandler(&LayoutParser::instance());
  reader.setErrorHandler(&errorHandler);
  return reader.parse(source) && !errorHandler.fatal();
}

const char *builtinLayout()
{
  // Both users of this text read it as a C string, so the resource data must end with a zero byte.
  // A resource that is not found gives an empty text instead of a null pointer.
  const Resource *res = findResource("layout_default.xml");
  return res ? reinterpret_cast<const char *>(res->data) : "";
}

} // namespace

//---------------------------------------------------------------------------
// The manager

struct LayoutDocManager::Private
{
  // One list per page part, indexed by LayoutPart. The lists own their entries.
  QList<LayoutDocEntry> docEntries[LayoutDocManager::NrParts];
  LayoutNavEntry rootNav;
};

LayoutDocManager::LayoutDocManager() : d(new Private)
{
  // The lists must delete their entries before anything is added, because clear() is what frees
  // the built-in layout when the user's file replaces a part.
  for (int i = 0; i < LayoutDocManager::NrParts; i++) d->docEntries[i].setAutoDelete(TRUE);
  LayoutParser::instance().init();
}

LayoutDocManager::~LayoutDocManager() { delete d; }

LayoutDocManager &LayoutDocManager::instance()
{
  static LayoutDocManager theInstance;
  return theInstance;
}

const QList<LayoutDocEntry> &LayoutDocManager::docEntries(LayoutDocManager::LayoutPart part) const
{
  // The caller gets the live list, not a copy. Reading another layout deletes the entries of the
  // parts it names, so do not keep pointers or iterators across a parse.
  return d->docEntries[(int)part];
}

LayoutNavEntry *LayoutDocManager::rootNavEntry() const { return &d->rootNav; }

// Takes over the entry, which is deleted when the part is cleared or the manager is destroyed.
void LayoutDocManager::addEntry(LayoutDocManager::LayoutPart p, LayoutDocEntry *e) { d->docEntries[(int)p].append(e); }

void LayoutDocManager::clear(LayoutDocManager::LayoutPart p) { d->docEntries[(int)p].clear(); }

// Reads the built-in layout into the model. It can be called again, as parse() does after a fault:
// each part and the navigation index are emptied when their start tag arrives, so nothing is added
// twice.
void LayoutDocManager::init()
{
  QXmlInputSource source;
  source.setData(QString(builtinLayout()));
  LayoutErrorHandler errorHandler("layout_default.xml");
  if (!parseLayout(source, errorHandler))
    err("fatal: at line %d column %d of layout_default.xml: %s\n", errorHandler.line(), errorHandler.column(),
        str(errorHandler.message()));
}

// Lays a user's layout over the one already in the model and returns false if the document is
// refused. The model is usable in both cases, so a caller that needs no further reaction may
// ignore the result.
bool LayoutDocManager::parse(QTextStream &t, const char *fileName)
{
  QXmlInputSource source(t);
  LayoutErrorHandler errorHandler(fileName);
  if (parseLayout(source, errorHandler)) return true;
  // What was read before the fault would give pages half of each layout,
  // and sections the formats do not agree on: the file is refused whole.
  warn_uncond("at line %d column %d of %s: %s; the layout file is ignored and the built-in layout is used\n",
              errorHandler.line(), errorHandler.column(), fileName, str(errorHandler.message()));
  // Reading the built-in layout again replaces what the refused file left behind. The reset in
  // startDocument() matters here, because the parser may have stopped deep inside a part.
  init();
  return false;
}

//---------------------------------------------------------------------------
// The built-in layout written out, and the driver's reading step

bool writeDefaultLayoutFile(const char *fileName)
{
  ReplaceFile f(err);
  if (!f.open(fileName, "Failed to open file %s for writing!\n")) return false;
  // The resource carries a placeholder for the program version, which is filled in only in the
  // written copy; init() parses the text with the placeholder in it.
  QCString text = substitute(builtinLayout(), "$lumentaversion", versionString);
  f.file().writeBlock(text.data(), text.length());
  // The result is known only here, so a caller must test it even when opening succeeded.
  return f.commit();
}

void loadPageLayout()
{
  // The built-in layout always goes in first. It is what remains when no file can be opened, and
  // it supplies the parts that the user's file does not mention.
  LayoutDocManager::instance().init();
  // A reference, so the default name assigned below is stored in the option itself and not just in
  // a local copy.
  QCString &layoutFileName = Config_getString("LAYOUT_FILE");
  bool defaultLayoutUsed = FALSE;
  if (layoutFileName.isEmpty())
  {
    layoutFileName = "LumentaLayout.xml";
    // Remembers that the user named no file. The default file is optional, so its absence goes
    // unmentioned, while a file the user asked for and that cannot be opened gives a warning.
    defaultLayoutUsed = TRUE;
  }
  QFile layoutFile(layoutFileName);
  if (layoutFile.open(IO_ReadOnly))
  {
    msg("Parsing layout file %s...\n", layoutFileName.data());
    // The reader takes the raw bytes and decodes them itself (UTF-8 unless
    // the document says otherwise), so non-ASCII titles survive.
    QTextStream t(&layoutFile);
    // The result is not needed: after a refused file parse() has given its warning and put the
    // built-in layout back.
    LayoutDocManager::instance().parse(t, layoutFileName);
  }
  else if (!defaultLayoutUsed)
  {
    warn_uncond("failed to open layout file '%s' for reading!\n", layoutFileName.data());
  }
}
