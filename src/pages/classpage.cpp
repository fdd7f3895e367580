// The class page: its layout dispatch, descriptions, include statement,
// inheritance lists, used files and summary links; the class inside another
// page; the class lists of other pages; and the class's tag-file elements.
#include "pages/classpage.h"
#include "pages/linkwriter.h"

#include <algorithm>
#include <vector>

#include "base/escape.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/indexintf.h"
#include "graph/diagram.h"
#include "graph/dot.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/classdef_p.h"
#include "model/example.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/linkify.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "index/index.h"
#include "model/resolve.h"
#include "pages/scopepage.h"
#include "model/symutil.h"
#include "model/vhdlkinds.h"
#include "output/layout.h"
#include "output/outputlist.h"
#include "qregexp.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"

//----------------------------------------------------------------------------
// Class lists of other pages

void ClassSDict::writeDeclaration(OutputList &ol, const ClassDef::CompoundType *filter, const char *header,
                                  bool localNames)
{
  // The found flag is shared by reference with writeDeclarationLink. The first class that really
  // prints a row opens the heading and the list there and sets the flag. Classes skipped here, or
  // declined by the callee, leave it false, so an empty selection gives neither a heading nor an
  // unmatched endMemberList.
  const Options &o = options();
  bool found = false;
  Iterator cli(*this);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
  {
    // These tests come before the filter, so extensions and names with an anonymous scope are
    // dropped whatever type is asked for. A null filter accepts every compound type.
    if (hasAnonymousScope(cd->name()) || cd->isExtension()) continue;
    if (cd->protection() == Private && !o.EXTRACT_PRIVATE) continue;
    if (filter && cd->compoundType() != *filter) continue;
    cd->writeDeclarationLink(ol, found, header, localNames);
  }
  if (found) ol.endMemberList();
}

// Prints the inline form of the classes that are embedded in their outer scope. Of container only
// null or non-null matters: with a container, a class that belongs to a group is passed over; with
// null, grouped classes are printed too. writeInlineClasses passes the outer class.
void ClassSDict::writeDocumentation(OutputList &ol, Definition *container)
{
  const Options &o = options();
  // One of the two options is enough to go on; with both off nothing is printed, even if the
  // dictionary holds classes.
  if ((!o.INLINE_GROUPED_CLASSES && !o.INLINE_SIMPLE_STRUCTS) || count() == 0) return;
  bool found = false;
  Iterator cli(*this);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
  {
    if (hasAnonymousScope(cd->name()) || !cd->isLinkableInProject() || !cd->isEmbeddedInOuterScope()) continue;
    if (container && cd->partOfGroups() && !cd->partOfGroups()->isEmpty()) continue;
    // The ruler and heading wait for the first class that passes the tests, so a dictionary with
    // no match leaves no trace on the page.
    if (!found)
    {
      ol.writeRuler();
      ol.startGroupHeader(0);
      ol.parseText(o.OPTIMIZE_FOR_FORTRAN ? theTranslator->trTypeDocumentation()
                                          : theTranslator->trClassDocumentation());
      ol.endGroupHeader(0);
      found = true;
    }
    cd->writeInlineDocumentation(ol);
  }
}

//----------------------------------------------------------------------------
// Tag file

namespace
{
// Classes shown inside another page, waiting for the open element to close.
std::vector<ClassDef *> g_queuedTagElements;

// An empty GENERATE_TAGFILE means no tag output. The tag functions below test this before they
// write to Lumenta::tagFile or queue a class.
bool tagFileOn() { return !options().GENERATE_TAGFILE.isEmpty(); }
} // namespace

// Opens the compound element and writes the lines that identify the class, but does not close it.
// endTagFileCompound writes the closing tag, so whatever goes to the tag file between the two
// calls lands inside this class's element.
void ClassDef::writeTagFileMarker()
{
  if (!tagFileOn()) return;
  FTextStream &t = Lumenta::tagFile;
  t << "  <compound kind=\"" << compoundTypeString() << "\"";
  if (isObjectiveC()) t << " objc=\"yes\"";
  t << ">" << endl;
  t << "    <name>" << convertToXML(name()) << "</name>" << endl;
  t << "    <filename>" << convertToXML(getOutputFileBase()) << Lumenta::htmlFileExtension << "</filename>" << endl;
  // Anchor and clangid are optional: when empty, the line is left out instead of written as an
  // empty element.
  if (!anchor().isEmpty()) t << "    <anchor>" << convertToXML(anchor()) << "</anchor>" << endl;
  if (!id().isEmpty()) t << "    <clangid>" << convertToXML(id()) << "</clangid>" << endl;
  // Only argument names are recorded. An argument with type int, name N and default 4 gives one
  // line holding N.
  if (m_impl->tempArgs)
  {
    ArgumentListIterator ali(*m_impl->tempArgs);
    for (Argument *a; (a = ali.current()); ++ali)
      t << "    <templarg>" << convertToXML(a->name) << "</templarg>" << endl;
  }
}

void ClassDef::writeTagFileBaseLines()
{
  if (!tagFileOn() || m_impl->inherits == 0) return;
  FTextStream &t = Lumenta::tagFile;
  BaseClassListIterator it(*m_impl->inherits);
  for (BaseClassDef *ibcd; (ibcd = it.current()); ++it)
  {
    ClassDef *cd = ibcd->classDef;
    // A base without a ClassDef, or one that cannot be linked to, gets no line, so the tag file
    // may list fewer bases than the page does.
    if (cd == 0 || !cd->isLinkable()) continue;
    t << "    <base";
    // Public and non-virtual count as the defaults and are left unsaid. A protected virtual base
    // gets both attributes, a plain public base gets neither.
    if (ibcd->prot == Protected)
      t << " protection=\"protected\"";
    else if (ibcd->prot == Private)
      t << " protection=\"private\"";
    if (ibcd->virt == Virtual) t << " virtualness=\"virtual\"";
    t << ">" << convertToXML(cd->name()) << "</base>" << endl;
  }
}

// Names this class inside the element of the page that lists it. It opens no element itself, so
// the element of the listing page has to be open when writeDeclarationLink calls it.
void ClassDef::writeTagFileClassLine()
{
  if (!tagFileOn() || isReference()) return;
  Lumenta::tagFile << "    <class kind=\"" << compoundTypeString() << "\">" << convertToXML(name()) << "</class>"
                   << endl;
}

// Remembers the class until the next endTagFileCompound. The queue holds bare pointers and owns
// nothing, so the ClassDef must stay alive until then. The search keeps a class to one entry even
// if it is shown twice before the open element closes.
void ClassDef::queueTagFileElement()
{
  if (tagFileOn() &&
      std::find(g_queuedTagElements.begin(), g_queuedTagElements.end(), this) == g_queuedTagElements.end())
    g_queuedTagElements.push_back(this);
}

// Ends the element of the page just finished, then writes each queued class as a complete element.
// The anchors of d go out before the closing tag because they belong inside its element. Call it
// once for each element that was opened.
void endTagFileCompound(Definition *d)
{
  if (!tagFileOn()) return;
  d->writeDocAnchorsToTagFile();
  Lumenta::tagFile << "  </compound>" << endl;
  // Written after the one that was open, never inside it.
  std::vector<ClassDef *> queued;
  // The swap empties the shared queue before the loop starts. A class queued while the loop runs
  // would wait for the next call and cannot disturb the iteration.
  queued.swap(g_queuedTagElements);
  for (ClassDef *cd : queued)
  {
    cd->writeTagFileMarker();
    cd->writeDocAnchorsToTagFile();
    Lumenta::tagFile << "  </compound>" << endl;
  }
}

//----------------------------------------------------------------------------
// The class page

namespace
{
using ClassAction = LayoutAction<ClassDef>;

// What the walk passes on besides the entry: whether the class has examples.
thread_local bool g_pageHasExamples = false;

// The act functions adapt members of ClassDef to the one signature that the action tables take.
// FALSE asks for the page form of the groups; inlMemberGroups passes TRUE for the inline form.
void actMemberGroups(ClassDef &cd, OutputList &ol, const LayoutDocEntry &, SrcLangExt)
{
  cd.writeMemberGroups(ol, FALSE);
}
void actDeclStart(ClassDef &cd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { cd.startMemberDeclarations(ol); }
void actDeclEnd(ClassDef &cd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { cd.endMemberDeclarations(ol); }
void actMemberDecl(ClassDef &cd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
  // The cast relies on the table: this function is registered for MemberDecl entries only, and
  // those have to be LayoutDocEntryMemberDecl objects. Registered under another kind, it would
  // read fields the entry does not have. The same holds for the MemberDef functions.
  const LayoutDocEntryMemberDecl &lmd = static_cast<const LayoutDocEntryMemberDecl &>(e);
  cd.writeMemberDeclarations(ol, lmd.type, lmd.title(lang), lmd.subtitle(lang));
}
void actDefStart(ClassDef &cd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { cd.startMemberDocumentation(ol); }
void actDefEnd(ClassDef &cd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { cd.endMemberDocumentation(ol); }
void actMemberDef(ClassDef &cd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
  const LayoutDocEntryMemberDef &lmd = static_cast<const LayoutDocEntryMemberDef &>(e);
  cd.writeMemberDocumentation(ol, lmd.type, lmd.title(lang));
}
void actBrief(ClassDef &cd, OutputList &ol, const LayoutDocEntry &, SrcLangExt)
{
  // The action signature has no room for the example flag, so it comes from the thread-local that
  // writeDocumentationContents sets around the walk.
  cd.writeBriefDescription(ol, g_pageHasExamples);
}
void actDetailed(ClassDef &cd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
  // The empty last argument is the anchor. It makes writeDetailedDescription use the common
  // details heading instead of writing anchors and a heading of its own.
  cd.writeDetailedDescription(ol, " " + cd.compoundTypeString(), g_pageHasExamples, sectionTitle(e, lang), QCString());
}
void actAuthor(ClassDef &cd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { cd.writeAuthorSection(ol); }
void actIncludes(ClassDef &cd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { cd.writeIncludeFiles(ol); }
void actInheritance(ClassDef &cd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { cd.writeInheritanceGraph(ol); }
void actNested(ClassDef &cd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
  cd.writeNestedClasses(ol, sectionTitle(e, lang));
}
// Stands for an entry that is known to the table but prints nothing in that form. The inline
// tables use it for the sections that belong only on a full page.
void actNothing(ClassDef &, OutputList &, const LayoutDocEntry &, SrcLangExt) {}

// The sections of a class page by layout entry. The all-members link is
// one of the summary links.
const ClassAction g_classActions[] = {
    {LayoutDocEntry::MemberGroups, actMemberGroups},
    {LayoutDocEntry::MemberDeclStart, actDeclStart},
    {LayoutDocEntry::MemberDeclEnd, actDeclEnd},
    {LayoutDocEntry::MemberDecl, actMemberDecl},
    {LayoutDocEntry::MemberDefStart, actDefStart},
    {LayoutDocEntry::MemberDefEnd, actDefEnd},
    {LayoutDocEntry::MemberDef, actMemberDef},
    {LayoutDocEntry::BriefDesc, actBrief},
    {LayoutDocEntry::DetailedDesc, actDetailed},
    {LayoutDocEntry::AuthorSection, actAuthor},
    {LayoutDocEntry::ClassIncludes, actIncludes},
    // nested classes shown inside this page have no page of their own
    {LayoutDocEntry::ClassInlineClasses,
     [](ClassDef &cd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { cd.writeInlineClasses(ol); }},
    {LayoutDocEntry::ClassInheritanceGraph, actInheritance},
    {LayoutDocEntry::ClassNestedClasses, actNested},
    {LayoutDocEntry::ClassCollaborationGraph,
     [](ClassDef &cd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { cd.writeCollaborationGraph(ol); }},
    {LayoutDocEntry::ClassAllMembersLink, actNothing},
    {LayoutDocEntry::ClassUsedFiles,
     [](ClassDef &cd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { cd.showUsedFiles(ol); }},
};

// The first match wins, so the order matters: language comes before kind. A Fortran type gets the
// Fortran wording even if a later test would also fit, and the general wording is reached only
// when no special case applies.
QCString classPageTitle(const ClassDef *cd)
{
  QCString name = cd->displayName();
  bool isTemplate = cd->templateArguments() != 0;
  if (cd->getLanguage() == SrcLangExt_Fortran)
    return theTranslator->trCompoundReferenceFortran(name, cd->compoundType(), isTemplate);
  if (cd->getLanguage() == SrcLangExt_VHDL) return VhdlKinds::getClassTitle(cd) + " Reference";
  if (cd->isJavaEnum()) return theTranslator->trEnumReference(name);
  if (cd->compoundType() == ClassDef::Service) return theTranslator->trServiceReference(name);
  if (cd->compoundType() == ClassDef::Singleton) return theTranslator->trSingletonReference(name);
  ClassDef::CompoundType ct = cd->compoundType();
  // An Objective-C interface is worded as a class. Only the local copy changes; the compound type
  // of the class stays as it was.
  if (ct == ClassDef::Interface && cd->isObjectiveC()) ct = ClassDef::Class;
  return theTranslator->trCompoundReference(name, ct, isTemplate);
}

// Walks the markers "@0", "@1", ... of an inherits text: the text between
// through parseText, each marker through `entry`.
template <class F>
void writeMarkerList(OutputList &ol, const QCString &text, F entry)
{
  // For the text "@0 and @1." the loop prints an empty piece, calls entry(0), prints " and ", and
  // calls entry(1); the call after the loop prints the final ".". The order of names follows the
  // markers in the text, not the order of the list.
  static const QRegExp marker("@[0-9]+");
  int index = 0, newIndex, matchLen;
  while ((newIndex = marker.match(text, index, &matchLen)) != -1)
  {
    ol.parseText(text.mid(index, newIndex - index));
    bool ok;
    // The text after the "@" is converted, so "@12" gives 12. If the conversion fails, entry
    // receives -1, which both callers turn into a null base before any lookup.
    int entryIndex = text.mid(newIndex + 1, matchLen - 1).toInt(&ok);
    entry(ok ? entryIndex : -1);
    index = newIndex + matchLen;
  }
  ol.parseText(text.right(text.length() - index));
}

// Recursion visits the outer scope first, so specs and name are both filled from the outside in.
// For a class template B inside a class template A in namespace N, the name starts with N, then A
// with its arguments, then B with its own, and specs holds A's list before B's.
void collectTemplateSpec(Definition *d, QList<ArgumentList> &specs, QCString &name)
{
  // The first scope that is not a class ends the recursion and adds its whole qualified name in
  // one step, so scopes further out are not visited.
  if (d->definitionType() != DefinitionIntf::TypeClass)
  {
    name += d->qualifiedName();
    return;
  }
  if (d->getOuterScope()) collectTemplateSpec(d->getOuterScope(), specs, name);
  ClassDef *cd = (ClassDef *)d;
  if (!name.isEmpty()) name += "::";
  QCString clName = d->localName();
  // A trailing "-p" is kept out of the printed name: "Shape-p" becomes "Shape".
  if (clName.right(2) == "-p") clName = clName.left(clName.length() - 2);
  name += clName;
  if (cd->templateArguments())
  {
    specs.append(cd->templateArguments());
    // A name that already contains "<", as a specialization's does, keeps its own arguments;
    // otherwise the parameters are appended. The list goes into specs either way, so its template
    // line is still printed.
    if (clName.find('<') == -1) name += tempArgListToString(cd->templateArguments());
  }
}
} // namespace

// Writes the class's own page: file start, title, contents, file end. The separate member pages
// come last, because they use the same output list and this file has to be finished first.
void ClassDef::writeDocumentation(OutputList &ol)
{
  QCString pageTitle = classPageTitle(this);
  QCString base = getOutputFileBase();
  bool treeView = options().GENERATE_TREEVIEW;
  startFile(ol, base, name(), pageTitle, HLI_ClassVisible, !treeView);
  // startFile got the same condition as its last argument, so the two belong together: without a
  // tree view the quick indices are still open here and are ended after the optional navigation
  // path. Change both or neither.
  if (!treeView)
  {
    if (getOuterScope() != Lumenta::globalScope) writeNavigationPath(ol);
    ol.endQuickIndices();
  }
  startTitle(ol, base, this);
  ol.parseText(pageTitle);
  addClassAttributes(ol);
  addGroupListToTitle(ol, this);
  endTitle(ol, base, displayName());
  writeDocumentationContents(ol, pageTitle);
  endFileWithNavPath(this, ol);
  if (options().SEPARATE_MEMBER_PAGES) writeMemberPages(ol);
}

// Frames the layout walk. The tag element is opened before it and closed after it, because
// sections such as the inheritance lists and nested classes write their tag lines as they are
// printed.
void ClassDef::writeDocumentationContents(OutputList &ol, const QCString &)
{
  ol.startContents();
  writeTagFileMarker();
  if (Lumenta::indexList) Lumenta::indexList->addIndexItem(this, 0, 0, 0);
  addPageToSearchIndex(this);
  // The old value is saved and put back, not just cleared, so a walk started during another one on
  // the same thread leaves the outer flag intact. The flag must be set before walkPageLayout, as
  // actBrief and actDetailed read it.
  bool previous = g_pageHasExamples;
  g_pageHasExamples = hasExamples();
  walkPageLayout(*this, ol, LayoutDocManager::Class, g_classActions, "Class");
  g_pageHasExamples = previous;
  // Besides closing this class's element, this writes the elements of nested classes that
  // writeInlineClasses queued during the walk.
  if (tagFileOn()) endTagFileCompound(this);
  ol.endContents();
}

void ClassDef::addClassAttributes(OutputList &ol)
{
  QStrList sl;
  if (isFinal()) sl.append("final");
  if (isSealed()) sl.append("sealed");
  if (isAbstract()) sl.append("abstract");
  if (getLanguage() == SrcLangExt_IDL && isPublished()) sl.append("published");
  // With no label to show, the method returns before startLabels, so no empty label block appears.
  if (sl.count() == 0) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.startLabels();
  QListIterator<char> it(sl);
  // The iterator moves on before the label is written, so that it.current() tells whether s is the
  // last one. With final and abstract, writeLabel gets false for the first and true for the
  // second.
  for (const char *s; (s = it.current());)
  {
    ++it;
    ol.writeLabel(s, it.current() == 0);
  }
  ol.endLabels();
  ol.popGeneratorState();
}

void ClassDef::writeBriefDescription(OutputList &ol, bool exampleFlag)
{
  const Options &o = options();
  if (!briefDescription().isEmpty() && o.BRIEF_MEMBER_DESC)
  {
    ol.startParagraph();
    ol.generateDoc(briefFile(), briefLine(), this, 0, briefDescription(), TRUE, FALSE, 0, TRUE, FALSE);
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::RTF);
    ol.writeString(" \n");
    ol.popGeneratorState();
    // The brief is known to be non-empty here, so each of these conditions also makes
    // writeDetailedDescription print its section. Keep the two tests in step, or the link may lead
    // to a section that is not there.
    if (o.REPEAT_BRIEF || !documentation().isEmpty() || exampleFlag) writeMoreLink(ol, anchor());
    ol.endParagraph();
  }
  ol.writeSynopsis();
}

// Writes the link in up to two passes, HTML first and then the printed formats. With an empty
// anchor, HTML links to "details" and the method stops; with a given anchor, LaTeX and RTF get a
// link too, if their hyperlink options are on.
void ClassDef::writeMoreLink(OutputList &ol, const QCString &anchor)
{
  const Options &o = options();
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.docify(" ");
  ol.startTextLink(getOutputFileBase(), anchor.isEmpty() ? QCString("details") : anchor);
  ol.parseText(theTranslator->trMore());
  ol.endTextLink();
  ol.popGeneratorState();
  if (anchor.isEmpty()) return;
  // The printed formats that link within the document.
  OutputOnly linked(ol, OutputTypes()
                            .add(OutputGenerator::Latex, o.USE_PDFLATEX && o.PDF_HYPERLINKS)
                            .add(OutputGenerator::RTF, o.RTF_HYPERLINKS));
  ol.docify(" ");
  ol.startTextLink(getOutputFileBase(), anchor);
  ol.parseText(theTranslator->trMore());
  ol.endTextLink();
  ol.disableAllBut(OutputGenerator::RTF);
  ol.writeString("\\par");
}

void ClassDef::writeDetailedDescription(OutputList &ol, const QCString &, bool exampleFlag, const QCString &title,
                                        const QCString &anchor)
{
  // The section needs at least one thing to show: a brief that is to be repeated, documentation, a
  // source body or examples. Without this test a bare heading would be printed.
  const Options &o = options();
  // A body counts only if source browsing is on, its start line is known (not -1) and it has a
  // file.
  bool bodyShown = o.SOURCE_BROWSER && getStartBodyLine() != -1 && getBodyDef();
  if (!((!briefDescription().isEmpty() && o.REPEAT_BRIEF) || !documentation().isEmpty() || bodyShown || exampleFlag))
    return;
  // An empty anchor selects the common heading. A given one is written twice, for HTML without a
  // file and for LaTeX and RTF together with the output file base, and then the title follows as a
  // group header.
  if (anchor.isEmpty())
  {
    writeDetailsHeading(ol, title);
  }
  else
  {
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Html);
    ol.writeRuler();
    ol.popGeneratorState();
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    ol.writeAnchor(0, anchor);
    ol.popGeneratorState();
    ol.pushGeneratorState();
    ol.disableAllBut(OutputTypes{OutputGenerator::Latex, OutputGenerator::RTF});
    ol.writeAnchor(getOutputFileBase(), anchor);
    ol.popGeneratorState();
    ol.startGroupHeader(0);
    ol.parseText(title);
    ol.endGroupHeader(0);
  }
  writeDetailedDocumentationBody(ol);
}

// Shared by the page and the inline form. It does not check whether there is anything to say;
// writeDetailedDescription does that first, while inlBody calls it directly.
void ClassDef::writeDetailedDocumentationBody(OutputList &ol)
{
  ol.startTextBlock(FALSE);
  if (getLanguage() == SrcLangExt_Cpp) writeTemplateSpec(ol, this, compoundTypeString());
  writeScopeDetailedText(ol, this);
  writeTypeConstraints(ol, this, m_impl->typeConstraints);
  if (hasExamples())
  {
    ol.startSimpleSect(OutputGenerator::Examples, 0, 0, theTranslator->trExamples() + ": ");
    ol.startDescForItem();
    writeExample(ol, m_impl->exampleSDict);
    ol.endDescForItem();
    ol.endSimpleSect();
  }
  writeSourceDef(ol, name());
  ol.endTextBlock(FALSE);
}

// Prints one template header per templated level, outermost first, then the type in lower case and
// the qualified name. If neither d nor a class around it has template arguments, nothing is
// printed, not even an empty subsection.
void writeTemplateSpec(OutputList &ol, Definition *d, const QCString &type)
{
  QList<ArgumentList> specs;
  QCString name;
  collectTemplateSpec(d, specs, name);
  if (specs.count() == 0) return;
  ol.startSubsubsection();
  QListIterator<ArgumentList> spi(specs);
  for (ArgumentList *al; (al = spi.current()); ++spi)
  {
    ol.docify("template<");
    ArgumentListIterator ali(*al);
    // The iterator moves on before the comma, so ali.current() shows whether another argument
    // follows. Types typename and int with names T and N and a default 4 for N give "typename T,
    // int N = 4". An unnamed argument prints its type alone.
    for (Argument *a; (a = ali.current());)
    {
      ol.docify(a->type);
      if (!a->name.isEmpty())
      {
        ol.docify(" ");
        ol.docify(a->name);
      }
      if (a->defval.length() != 0)
      {
        ol.docify(" = ");
        ol.docify(a->defval);
      }
      ++ali;
      if (ali.current()) ol.docify(", ");
    }
    ol.docify(">");
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    ol.lineBreak(0);
    ol.popGeneratorState();
  }
  ol.docify(type.lower() + " " + name);
  ol.endSubsubsection();
  ol.writeString("\n");
}

void ClassDef::writeIncludeFiles(OutputList &ol)
{
  IncludeInfo *ii = m_impl->incInfo;
  if (ii == 0) return;
  // The given include name wins; the file's docName is the fallback. If both are empty the method
  // returns before it opens the paragraph, so no lone "#include" is left behind.
  QCString nm = ii->includeName;
  if (nm.isEmpty() && ii->fileDef) nm = ii->fileDef->docName();
  if (nm.isEmpty()) return;
  SrcLangExt lang = getLanguage();
  bool idlOrJava = lang == SrcLangExt_IDL || lang == SrcLangExt_Java;
  ol.startParagraph();
  ol.startTypewriter();
  ol.docify(idlOrJava ? "import " : isObjectiveC() ? "#import " : "#include ");
  // IDL and Java use quotes whatever the local flag says, and end with a semicolon. For util.h,
  // Java gives import "util.h"; while a C++ include has quotes if local and angle brackets if not.
  bool quoted = ii->local || idlOrJava;
  ol.docify(quoted ? "\"" : "<");
  // The name is written twice: as plain text for the formats other than HTML, then for HTML alone,
  // as a link if the file is known. HTML was just switched off, hence the explicit enable;
  // popGeneratorState brings back the state from before both.
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  ol.docify(nm);
  ol.disableAllBut(OutputGenerator::Html);
  ol.enable(OutputGenerator::Html);
  if (ii->fileDef)
    ol.writeObjectLink(0, ii->fileDef->includeName(), 0, nm);
  else
    ol.docify(nm);
  ol.popGeneratorState();
  ol.docify(quoted ? "\"" : ">");
  if (idlOrJava) ol.docify(";");
  ol.endTypewriter();
  ol.endParagraph();
}

// Plain public inheritance gets no text. Private and virtual together give " [private, virtual]",
// public virtual gives " [virtual]".
void writeInheritanceSpecifier(OutputList &ol, BaseClassDef *bcd)
{
  if (bcd->prot == Public && bcd->virt == Normal) return;
  ol.startTypewriter();
  ol.docify(" [");
  QCString words;
  if (bcd->prot == Protected)
    words = "protected";
  else if (bcd->prot == Private)
    words = "private";
  if (bcd->virt == Virtual) words += words.isEmpty() ? "virtual" : ", virtual";
  ol.docify(words);
  ol.docify("]");
  ol.endTypewriter();
}

// Draws a diagram if it can, then runs through the inheritance lists in any case. Skipping the
// lists once a diagram exists would lose more than man page text, since the tag file's base lines
// are written there too.
void ClassDef::writeInheritanceGraph(OutputList &ol)
{
  // Counts the visible classes on both sides. Only the built-in diagram uses the number; the Dot
  // graph judges itself through isTrivial and isTooBig.
  int count = 0;
  for (BaseClassList *bcl : {m_impl->inheritedBy, m_impl->inherits})
  {
    if (bcl == 0) continue;
    for (uint i = 0; i < bcl->count(); i++)
    {
      if (bcl->at(i)->classDef->isVisibleInHierarchy()) count++;
    }
  }
  bool renderDiagram = FALSE;
  // Once this branch is taken there is no way back to the built-in diagram. If the graph is
  // trivial or too big, renderDiagram stays FALSE and the text lists go to all formats instead.
  if (options().HAVE_DOT && (options().CLASS_DIAGRAMS || options().CLASS_GRAPH))
  {
    DotClassGraph inheritanceGraph(this, DotNode::Inheritance);
    if (!inheritanceGraph.isTrivial() && !inheritanceGraph.isTooBig())
    {
      ol.pushGeneratorState();
      ol.disable(OutputGenerator::Man);
      ol.startDotGraph();
      ol.parseText(theTranslator->trClassDiagram(displayName()));
      ol.endDotGraph(inheritanceGraph);
      ol.popGeneratorState();
      renderDiagram = TRUE;
    }
  }
  else if (options().CLASS_DIAGRAMS && count > 0)
  {
    ClassDiagram diagram(this);
    ol.startClassDiagram();
    ol.disable(OutputGenerator::Man);
    ol.parseText(theTranslator->trClassDiagram(displayName()));
    ol.enable(OutputGenerator::Man);
    ol.endClassDiagram(diagram, getOutputFileBase(), displayName());
    renderDiagram = TRUE;
  }
  // With a diagram the lists are only for man pages.
  if (renderDiagram) ol.disableAllBut(OutputGenerator::Man);
  BaseClassList *bases = m_impl->inherits;
  if (bases && bases->count() > 0)
  {
    ol.startParagraph();
    // The translator supplies the sentence for this number of bases, with a marker where each name
    // goes. The lambda fills in the base at that index; an index that leads to no base is reported
    // and skipped, and the rest of the sentence is still printed.
    writeMarkerList(ol, theTranslator->trInheritsList((int)bases->count()), [&](int entryIndex) {
      BaseClassDef *bcd = entryIndex >= 0 ? bases->at((uint)entryIndex) : 0;
      if (bcd == 0)
      {
        err("invalid marker %d in inherits list!\n", entryIndex);
        return;
      }
      ClassDef *cd = bcd->classDef;
      // The template specifiers stored with this relation are worked into the name, so the base is
      // shown with the arguments it is inherited with.
      QCString shown = insertTemplateSpecifierInScope(cd->displayName(), bcd->templSpecifiers);
      if (cd->isLinkable())
      {
        ol.writeObjectLink(cd->getReference(), cd->getOutputFileBase(), cd->anchor(), shown);
      }
      else
      {
        ol.docify(shown);
      }
    });
    ol.endParagraph();
    // Has to run while this class's tag element is open, that is between writeTagFileMarker and
    // endTagFileCompound.
    writeTagFileBaseLines();
  }
  BaseClassList *derived = m_impl->inheritedBy;
  if (derived && derived->count() > 0)
  {
    ol.startParagraph();
    writeMarkerList(ol, theTranslator->trInheritedByList((int)derived->count()), [&](int entryIndex) {
      BaseClassDef *bcd = entryIndex >= 0 ? derived->at((uint)entryIndex) : 0;
      if (bcd == 0) return;
      ClassDef *cd = bcd->classDef;
      if (cd->isLinkable())
        ol.writeObjectLink(cd->getReference(), cd->getOutputFileBase(), cd->anchor(), cd->displayName());
      else
        ol.docify(cd->displayName());
      // Protection and virtualness are added here only; the list of bases above shows names alone.
      writeInheritanceSpecifier(ol, bcd);
    });
    ol.endParagraph();
  }
  // Ends the man-only stretch by turning on all generators instead of restoring a saved state, so
  // the method expects all of them to be on when it is called.
  if (renderDiagram) ol.enableAll();
}

// Depends on Dot and has no text or built-in substitute: without HAVE_DOT, or with a trivial
// graph, the section is missing. Unlike the inheritance graph, it is not tested for size.
void ClassDef::writeCollaborationGraph(OutputList &ol)
{
  if (!options().HAVE_DOT) return;
  DotClassGraph usageImplGraph(this, DotNode::Collaboration);
  if (usageImplGraph.isTrivial()) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  ol.startDotGraph();
  ol.parseText(theTranslator->trCollaborationDiagram(displayName()));
  ol.endDotGraph(usageImplGraph);
  ol.popGeneratorState();
}

void ClassDef::writeAuthorSection(OutputList &ol)
{
  writeManOnly(ol, "\n");
  writeScopeAuthorSection(ol);
}

void ClassDef::writeNestedClasses(OutputList &ol, const QCString &title)
{
  // The 0 lets every compound type through, and TRUE asks for local names, which
  // writeDeclarationLink turns into displayName(FALSE).
  if (m_impl->innerClasses) m_impl->innerClasses->writeDeclaration(ol, 0, title, TRUE);
}

// The heading of the list of files the class was documented from.
static QCString usedFilesHeading(const ClassDef *cd, bool single)
{
  // Like the page title, the first match wins: Fortran, then Java enum, service and singleton,
  // then the general wording, where an Objective-C interface again counts as a class.
  ClassDef::CompoundType ct = cd->compoundType();
  if (cd->getLanguage() == SrcLangExt_Fortran) return theTranslator->trGeneratedFromFilesFortran(ct, single);
  if (cd->isJavaEnum()) return theTranslator->trEnumGeneratedFromFiles(single);
  if (ct == ClassDef::Service) return theTranslator->trServiceGeneratedFromFiles(single);
  if (ct == ClassDef::Singleton) return theTranslator->trSingletonGeneratedFromFiles(single);
  if (ct == ClassDef::Interface && cd->getLanguage() == SrcLangExt_ObjC) ct = ClassDef::Class;
  return theTranslator->trGeneratedFromFiles(ct, single);
}

// Lists the files in every format but man pages. A name that findFileDef cannot resolve is passed
// over. The list is opened at the first file found, so when none is found the heading stands
// without an empty list.
void ClassDef::showUsedFiles(OutputList &ol)
{
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  ol.writeRuler();
  ol.parseText(usedFilesHeading(this, m_impl->files.count() == 1));
  bool first = true;
  QListIterator<char> it(m_impl->files);
  for (const char *file; (file = it.current()); ++it)
  {
    bool ambig = false;
    FileDef *fd = Lumenta::inputNameDict ? findFileDef(Lumenta::inputNameDict, file, ambig) : 0;
    if (fd == 0) continue;
    if (first)
    {
      ol.startItemList();
      first = false;
    }
    ol.startItemListItem();
    if (options().FULL_PATH_NAMES) ol.docify(stripFromPath(fd->getPath()));
    QCString fname = fd->name();
    // The version becomes part of the link text: parser.cpp with version 12 is shown as
    // "parser.cpp (12)".
    if (!fd->getVersion().isEmpty()) fname += " (" + fd->getVersion() + ")";
    // HTML prefers the source page, then the file's documentation page, then plain text. The other
    // formats have no use for the source page and choose between the last two, so each name is
    // written in two separate passes.
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    if (fd->generateSourceFile())
      ol.writeObjectLink(0, fd->getSourceFileBase(), 0, fname);
    else if (fd->isLinkable())
      ol.writeObjectLink(fd->getReference(), fd->getOutputFileBase(), 0, fname);
    else
      ol.docify(fname);
    ol.popGeneratorState();
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Html);
    if (fd->isLinkable())
      ol.writeObjectLink(fd->getReference(), fd->getOutputFileBase(), 0, fname);
    else
      ol.docify(fname);
    ol.popGeneratorState();
    ol.endItemListItem();
  }
  if (!first) ol.endItemList();
  ol.popGeneratorState();
}

void ClassDef::writeInlineClasses(OutputList &ol)
{
  if (m_impl->innerClasses) m_impl->innerClasses->writeDocumentation(ol, this);
}

void ClassDef::writeMemberGroups(OutputList &ol, bool showInline)
{
  writeMemberGroupBlocks(ol, m_impl->memberGroupSDict, subGrouping(), FALSE, this, 0, 0, 0, showInline);
}

// Writes one row in a class list. The caller starts with found set to false and must call
// endMemberList if it is true at the end. A class that cannot be linked to is still listed if
// HIDE_UNDOC_CLASSES is off and, for a local class, EXTRACT_LOCAL_CLASSES is on.
void ClassDef::writeDeclarationLink(OutputList &ol, bool &found, const char *header, bool localNames)
{
  const Options &o = options();
  if (!(isLinkable() || (!o.HIDE_UNDOC_CLASSES && (!m_impl->isLocal || o.EXTRACT_LOCAL_CLASSES)))) return;
  if (!found)
  {
    ol.startMemberHeader("nested-classes");
    // A null header picks a default by language. As the heading is written once, the language of
    // the first class listed decides for the whole list.
    if (header)
      ol.parseText(header);
    else if (getLanguage() == SrcLangExt_VHDL)
      ol.parseText(VhdlKinds::trVhdlType(VhdlKinds::ARCHITECTURE, FALSE));
    else
      ol.parseText(getLanguage() == SrcLangExt_Fortran ? theTranslator->trDataTypes() : theTranslator->trCompounds());
    ol.endMemberHeader();
    ol.startMemberList();
    found = true;
  }
  writeTagFileClassLine();
  ol.startMemberDeclaration();
  ol.startMemberItem(anchor(), 0, 0);
  // The meaning is turned round here: localNames true passes FALSE to displayName.
  QCString nm = displayName(!localNames);
  bool vhdl = getLanguage() == SrcLangExt_VHDL;
  if (!vhdl)
  {
    ol.writeString(compoundTypeString());
    ol.writeString(" ");
    ol.insertMemberAlign(FALSE);
  }
  if (isLinkable())
  {
    ol.writeObjectLink(getReference(), getOutputFileBase(), anchor(), nm);
  }
  else
  {
    ol.startBold();
    ol.docify(nm);
    ol.endBold();
  }
  if (vhdl)
  {
    // The unit's kind follows its name.
    ol.writeString(" ");
    ol.insertMemberAlign(FALSE);
    // For VHDL, protection() is read as the kind of unit, not as an access level, and
    // getProtectionName turns it into the word shown.
    ol.writeString(VhdlKinds::getProtectionName(protection()));
  }
  ol.endMemberItem();
  if (!briefDescription().isEmpty() && options().BRIEF_MEMBER_DESC)
  {
    ol.startMemberDescription(anchor(), 0);
    ol.generateDoc(briefFile(), briefLine(), this, 0, briefDescription(), FALSE, FALSE, 0, TRUE, FALSE);
    // writeMoreLink points to this class's own output file, so the link is left out for a class
    // that is not documented in this project.
    if (isLinkableInProject()) writeMoreLink(ol, anchor());
    ol.endMemberDescription();
  }
  ol.endMemberDeclaration(anchor(), 0);
}

//----------------------------------------------------------------------------
// Navigation aids

void ClassDef::writeSummaryLinks(OutputList &ol)
{
  // The lambda passes first to writeSummaryLink and then clears it, so only the first link is
  // marked as such. The closing div at the end is written only if there was a link, which keeps a
  // class with no sections free of a stray end tag.
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  bool first = TRUE;
  SrcLangExt lang = getLanguage();
  auto link = [&](const char *file, const QCString &anchor, const QCString &title) {
    ol.writeSummaryLink(file, anchor, title, first);
    first = FALSE;
  };
  if (lang == SrcLangExt_VHDL)
  {
    // VHDL ignores the layout here; each summary title serves as both anchor and link text.
    SDict<QCString>::Iterator li(vhdlSummaryTitles());
    for (QCString *s; (s = li.current()); ++li) link(0, *s, *s);
  }
  else
  {
    // Links follow the order of the layout entries, as the sections do. An entry gives a link only
    // if its list has something visible, so that no link leads to a section that was not printed.
    QListIterator<LayoutDocEntry> eli(LayoutDocManager::instance().docEntries(LayoutDocManager::Class));
    for (LayoutDocEntry *lde; (lde = eli.current()); ++eli)
    {
      LayoutDocEntry::Kind k = lde->kind();
      if (k == LayoutDocEntry::ClassNestedClasses && m_impl->innerClasses && m_impl->innerClasses->declVisible())
      {
        link(0, "nested-classes", sectionTitle(*lde, lang));
      }
      else if (k == LayoutDocEntry::ClassAllMembersLink && m_impl->allMemberNameInfoSDict &&
               !options().OPTIMIZE_OUTPUT_FOR_C)
      {
        // This one names a file, since the member list has a page of its own; the others pass 0
        // and stay on the current page.
        link(getMemberListFileName(), "all-members-list", theTranslator->trListOfAllMembers());
      }
      else if (k == LayoutDocEntry::MemberDecl)
      {
        const LayoutDocEntryMemberDecl *lmd = static_cast<const LayoutDocEntryMemberDecl *>(lde);
        MemberList *ml = getMemberList(lmd->type);
        if (ml && ml->declVisible()) link(0, ml->listTypeAsString(), lmd->title(lang));
      }
    }
  }
  if (!first) ol.writeString("  </div>\n");
  ol.popGeneratorState();
}

// Writes raw HTML and leaves the generator state alone, so the caller has to see to it that only
// HTML is being produced.
void ClassDef::writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const
{
  bool createSubdirs = options().CREATE_SUBDIRS;
  ol.writeString("      <div class=\"navtab\">\n");
  ol.writeString("        <table>\n");
  if (m_impl->allMemberNameInfoSDict)
  {
    MemberNameInfoSDict::Iterator mnii(*m_impl->allMemberNameInfoSDict);
    for (MemberNameInfo *mni; (mni = mnii.current()); ++mnii)
    {
      MemberNameInfoIterator mii(*mni);
      for (MemberInfo *mi; (mi = mii.current()); ++mii)
      {
        MemberDef *md = mi->memberDef;
        // The dictionary can also hold members that belong to other classes, such as inherited
        // ones; only linkable members of this class get a row.
        if (md->getClassDef() != this || !md->isLinkable()) continue;
        ol.writeString("          <tr><td class=\"navtab\">");
        if (md->isLinkableInProject())
        {
          ol.writeString(md == currentMd ? "<a class=\"qindexHL\" " : "<a class=\"qindex\" ");
          ol.writeString("href=\"");
          // With CREATE_SUBDIRS the pages lie two directory levels down, so the link has to climb
          // back to the output root first.
          if (createSubdirs) ol.writeString("../../");
          ol.writeString(md->getOutputFileBase() + Lumenta::htmlFileExtension + "#" + md->anchor());
          ol.writeString("\">");
          ol.writeString(convertToHtml(md->name()));
          ol.writeString("</a>");
        }
        ol.writeString("</td></tr>\n");
      }
    }
  }
  ol.writeString("        </table>\n");
  ol.writeString("      </div>\n");
}

void ClassDef::writeDocumentationForInnerClasses(OutputList &ol)
{
  if (m_impl->innerClasses == 0) return;
  ClassSDict::Iterator cli(*m_impl->innerClasses);
  for (ClassDef *innerCd; (innerCd = cli.current()); ++cli)
  {
    // Classes with a template master and classes shown inside another page get no page here; the
    // latter are printed by writeInlineDocumentation instead.
    if (innerCd->isLinkableInProject() && innerCd->templateMaster() == 0 &&
        protectionLevelVisible(innerCd->protection()) && !innerCd->isEmbeddedInOuterScope())
    {
      msg("Generating docs for nested compound %s...\n", innerCd->name().data());
      innerCd->writeDocumentation(ol);
      innerCd->writeMemberList(ol);
    }
    // Stands outside the test on purpose of reach: the nested classes of a class that got no page
    // are visited as well and may still get their own.
    innerCd->writeDocumentationForInnerClasses(ol);
  }
}

//----------------------------------------------------------------------------
// The class inside another page

namespace
{
void inlMemberGroups(ClassDef &cd, OutputList &ol, const LayoutDocEntry &, SrcLangExt)
{
  cd.writeMemberGroups(ol, TRUE);
}
void inlMemberDecl(ClassDef &cd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
  const LayoutDocEntryMemberDecl &lmd = static_cast<const LayoutDocEntryMemberDecl &>(e);
  cd.writeMemberDeclarations(ol, lmd.type, lmd.title(lang), lmd.subtitle(lang), TRUE);
}
void inlMemberDef(ClassDef &cd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
  const LayoutDocEntryMemberDef &lmd = static_cast<const LayoutDocEntryMemberDef &>(e);
  cd.writeMemberDocumentation(ol, lmd.type, lmd.title(lang), TRUE);
}
void inlSimpleMemberDef(ClassDef &cd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt)
{
  cd.writeSimpleMemberDocumentation(ol, static_cast<const LayoutDocEntryMemberDef &>(e).type);
}
// Both inline tables register this under BriefDesc and leave DetailedDesc empty. Adding it there
// too would print the text twice.
void inlBody(ClassDef &cd, OutputList &ol, const LayoutDocEntry &, SrcLangExt)
{
  // the full text takes the place of the brief
  cd.writeDetailedDocumentationBody(ol);
}

// The inline form of a class, by layout entry; a simple struct shows only
// its field documentation. Graphs are not part of this build.
const ClassAction g_inlineActions[] = {
    {LayoutDocEntry::MemberGroups, inlMemberGroups},
    {LayoutDocEntry::MemberDeclStart, actDeclStart},
    {LayoutDocEntry::MemberDeclEnd, actDeclEnd},
    {LayoutDocEntry::MemberDecl, inlMemberDecl},
    {LayoutDocEntry::MemberDefStart, actDefStart},
    {LayoutDocEntry::MemberDefEnd, actDefEnd},
    {LayoutDocEntry::MemberDef, inlMemberDef},
    {LayoutDocEntry::BriefDesc, inlBody},
    {LayoutDocEntry::DetailedDesc, actNothing},
    {LayoutDocEntry::AuthorSection, actNothing},
    {LayoutDocEntry::ClassIncludes, actNothing},
    {LayoutDocEntry::ClassInlineClasses, actNothing},
    {LayoutDocEntry::ClassInheritanceGraph, actNothing},
    {LayoutDocEntry::ClassNestedClasses, actNothing},
    {LayoutDocEntry::ClassCollaborationGraph, actNothing},
    {LayoutDocEntry::ClassAllMembersLink, actNothing},
    {LayoutDocEntry::ClassUsedFiles, actNothing},
};
// Only the body and the member definitions print. The start and end entries are silent as well, so
// the field documentation is not wrapped in the usual member section.
const ClassAction g_inlineSimpleActions[] = {
    {LayoutDocEntry::MemberGroups, actNothing},
    {LayoutDocEntry::MemberDeclStart, actNothing},
    {LayoutDocEntry::MemberDeclEnd, actNothing},
    {LayoutDocEntry::MemberDecl, actNothing},
    {LayoutDocEntry::MemberDefStart, actNothing},
    {LayoutDocEntry::MemberDefEnd, actNothing},
    {LayoutDocEntry::MemberDef, inlSimpleMemberDef},
    {LayoutDocEntry::BriefDesc, inlBody},
    {LayoutDocEntry::DetailedDesc, actNothing},
    {LayoutDocEntry::AuthorSection, actNothing},
    {LayoutDocEntry::ClassIncludes, actNothing},
    {LayoutDocEntry::ClassInlineClasses, actNothing},
    {LayoutDocEntry::ClassInheritanceGraph, actNothing},
    {LayoutDocEntry::ClassNestedClasses, actNothing},
    {LayoutDocEntry::ClassCollaborationGraph, actNothing},
    {LayoutDocEntry::ClassAllMembersLink, actNothing},
    {LayoutDocEntry::ClassUsedFiles, actNothing},
};
} // namespace

void ClassDef::writeSimpleMemberDocumentation(OutputList &ol, MemberListType lt)
{
  // A class may have no list of this type; then nothing is printed for the layout entry.
  MemberList *ml = getMemberList(lt);
  if (ml) ml->writeSimpleDocumentation(ol, this);
}

// Writes the class into the page of another. Each output family gets its anchor and title in its
// own way, then the class layout is walked with an inline table, and the tag element is queued
// because the container's element is still open.
void ClassDef::writeInlineDocumentation(OutputList &ol)
{
  ol.addIndexItem(name(), 0);
  QCString title = compoundTypeString() + " " + name();
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.writeAnchor(0, anchor());
  ol.startMemberDoc(0, 0, 0, 0, FALSE);
  ol.startMemberDocName(FALSE);
  ol.parseText(title);
  ol.endMemberDocName();
  ol.endMemberDoc(FALSE);
  ol.writeString("</div>");
  // The indent stays open past popGeneratorState and through the whole walk. The endIndent at the
  // end closes it, also for HTML alone, so the two must remain a pair.
  ol.startIndent();
  ol.popGeneratorState();

  ol.pushGeneratorState();
  ol.disableAllBut(OutputTypes{OutputGenerator::Latex, OutputGenerator::RTF});
  // LaTeX and RTF get the anchor together with the output file base, while the HTML anchor above
  // has no file.
  ol.writeAnchor(getOutputFileBase(), anchor());
  ol.popGeneratorState();

  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  ol.startGroupHeader(1);
  ol.parseText(title);
  ol.endGroupHeader(1);
  ol.popGeneratorState();

  // Both tables are used with the same class layout, so the inline parts come in the order they
  // would have on a full page; only what each entry prints differs.
  if (isSimple())
    walkPageLayout(*this, ol, LayoutDocManager::Class, g_inlineSimpleActions, "Class");
  else
    walkPageLayout(*this, ol, LayoutDocManager::Class, g_inlineActions, "Class");

  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.endIndent();
  ol.popGeneratorState();
  // Not opened inside the container's element: written whole after it.
  queueTagFileElement();
}
