// The namespace page and its tag-file compound, and the declaration block
// of nested namespaces that namespace and file pages show.
#include "model/namespacedef.h"

#include "config/options.h"
#include "config/message.h"
#include "base/escape.h"
#include "index/index.h"
#include "doc/indexintf.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/scopestate_p.h"
#include "model/symutil.h"
#include "output/outputlist.h"
#include "pages/linkwriter.h"
#include "pages/scopepage.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"

//----------------------------------------------------------------------------
// The declaration block of nested namespaces

namespace
{
// Whether `nd` belongs in a block that lists constant groups or not.
bool belongsInBlock(const NamespaceDef *nd, bool isConstantGroup)
{
  // An IDL namespace belongs to exactly one of the two blocks. Other languages have no
  // constant-group block: the plain block takes them and the other refuses them, so a layout that
  // asks for both blocks lists such a namespace once.
  if (nd->getLanguage() == SrcLangExt_IDL) return nd->isConstantGroup() == isConstantGroup;
  return !isConstantGroup;
}

// The kind word before a namespace's name in a declaration block.
QCString namespaceKeyword(const NamespaceDef *nd)
{
  switch (nd->getLanguage())
  {
    case SrcLangExt_Java:
    case SrcLangExt_CSharp: return "package ";
    case SrcLangExt_Fortran: return "module ";
    case SrcLangExt_IDL:
      // The module test comes first, so an IDL namespace that passes both tests is called a
      // module. One that passes neither is reported and gets an empty word, and writeDeclaration
      // still writes its row.
      if (nd->isModule()) return "module ";
      if (nd->isConstantGroup()) return "constants";
      err("Internal inconsistency: namespace in IDL not module or cg\n");
      return QCString();
    default: return QCString();
  }
}
} // namespace

// Makes two passes over the dictionary: the first looks for at least one namespace to show, the
// second writes the rows. A block that would have no rows therefore gets no header either.
void NamespaceSDict::writeDeclaration(OutputList &ol, const char *title, bool isConstantGroup, bool localName)
{
  if (count() == 0 || options().OPTIMIZE_OUTPUT_VHDL) return;
  bool found = FALSE;
  SDict<NamespaceDef>::Iterator ni(*this);
  for (NamespaceDef *nd; (nd = ni.current()); ++ni)
  {
    // The second pass repeats this filter. The two must stay the same, or a header could stand
    // over an empty list or rows could be lost.
    if (!nd->isLinkable() || !belongsInBlock(nd, isConstantGroup)) continue;
    // This can be reached in the plain block alone, since belongsInBlock keeps non-IDL namespaces
    // out of the other. The mismatch is reported, but the namespace still counts and is written.
    if (nd->getLanguage() != SrcLangExt_IDL && nd->isConstantGroup())
      err("Internal inconsistency: constant group but not IDL?\n");
    found = TRUE;
  }
  if (!found) return;

  bool tag = !options().GENERATE_TAGFILE.isEmpty();
  bool briefMemberDesc = options().BRIEF_MEMBER_DESC;
  ol.startMemberHeader("namespaces");
  ol.parseText(title);
  ol.endMemberHeader();
  ol.startMemberList();
  // The first pass left the iterator past the last entry, so it is rewound here.
  for (ni.toFirst(); NamespaceDef *nd = ni.current(); ++ni)
  {
    if (!nd->isLinkable() || !belongsInBlock(nd, isConstantGroup)) continue;
    ol.startMemberDeclaration();
    ol.startMemberItem(nd->getOutputFileBase(), 0, 0);
    QCString keyword = namespaceKeyword(nd);
    if (!keyword.isEmpty()) ol.docify(keyword);
    ol.insertMemberAlign(FALSE);
    ol.writeObjectLink(nd->getReference(), nd->getOutputFileBase(), 0, localName ? nd->localName() : nd->displayName());
    // On a namespace page this line lands inside the compound that writeDocumentation opens before
    // it walks the layout. A namespace that is linkable, but not in this project, gets a row and
    // no tag-file line.
    if (tag && nd->isLinkableInProject())
      Lumenta::tagFile << "    <namespace>" << convertToXML(nd->name()) << "</namespace>" << endl;
    ol.endMemberItem();
    if (!nd->briefDescription().isEmpty() && briefMemberDesc)
    {
      ol.startMemberDescription(nd->getOutputFileBase(), 0);
      ol.generateDoc(nd->briefFile(), nd->briefLine(), nd, 0, nd->briefDescription(), FALSE, FALSE, 0, TRUE);
      ol.endMemberDescription();
    }
    ol.endMemberDeclaration(0, 0);
  }
  ol.endMemberList();
}

//----------------------------------------------------------------------------
// The namespace page and its tag-file compound

namespace
{
using NamespaceAction = LayoutAction<NamespaceDef>;

void nsMemberDecl(NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
  // The cast is unchecked. It holds because g_nsActions ties this function to MemberDecl entries,
  // so a row of another kind must not point here. The same goes for nsMemberDef and MemberDef
  // entries.
  const LayoutDocEntryMemberDecl &lmd = static_cast<const LayoutDocEntryMemberDecl &>(e);
  nd.writeMemberDeclarations(ol, lmd.type, lmd.title(lang));
}

void nsMemberDef(NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
  const LayoutDocEntryMemberDef &lmd = static_cast<const LayoutDocEntryMemberDef &>(e);
  nd.writeMemberDocumentation(ol, lmd.type, lmd.title(lang));
}

void nsNested(NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang, bool constantGroups)
{
  // The dictionary can be null, and then the section is left out, title included. Both nested
  // layout entries come here and differ in constantGroups alone.
  if (nd.getNamespaceSDict()) nd.getNamespaceSDict()->writeDeclaration(ol, sectionTitle(e, lang), constantGroups, TRUE);
}

// Compares objects, not names: a member in the all-members list whose namespace is a different
// object gets no quick link.
bool memberOfNamespace(const MemberDef *md, const Definition *scope) { return md->getNamespaceDef() == scope; }

// The sections of a namespace page by layout entry.
const NamespaceAction g_nsActions[] = {
    {LayoutDocEntry::BriefDesc,
     [](NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { writeScopeBriefDescription(ol, &nd); }},
    {LayoutDocEntry::MemberDeclStart,
     [](NamespaceDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { ol.startMemberSections(); }},
    {LayoutDocEntry::NamespaceClasses,
     [](NamespaceDef &d, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
       if (d.getClassSDict()) d.getClassSDict()->writeDeclaration(ol, 0, sectionTitle(e, lang), TRUE);
     }},
    {LayoutDocEntry::NamespaceNestedNamespaces, [](NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &e,
                                                   SrcLangExt lang) { nsNested(nd, ol, e, lang, FALSE); }},
    {LayoutDocEntry::NamespaceNestedConstantGroups, [](NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &e,
                                                       SrcLangExt lang) { nsNested(nd, ol, e, lang, TRUE); }},
    {LayoutDocEntry::MemberGroups,
     [](NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { nd.writeMemberGroups(ol); }},
    {LayoutDocEntry::MemberDecl, nsMemberDecl},
    {LayoutDocEntry::MemberDeclEnd,
     [](NamespaceDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { ol.endMemberSections(); }},
    {LayoutDocEntry::DetailedDesc, [](NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &e,
                                      SrcLangExt lang) { nd.writeDetailedDescription(ol, sectionTitle(e, lang)); }},
    {LayoutDocEntry::MemberDefStart,
     [](NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { nd.startMemberDocumentation(ol); }},
    {LayoutDocEntry::NamespaceInlineClasses,
     [](NamespaceDef &d, OutputList &ol, const LayoutDocEntry &, SrcLangExt) {
       if (d.getClassSDict()) d.getClassSDict()->writeDocumentation(ol, &d);
     }},
    {LayoutDocEntry::MemberDef, nsMemberDef},
    {LayoutDocEntry::MemberDefEnd,
     [](NamespaceDef &nd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { nd.endMemberDocumentation(ol); }},
    {LayoutDocEntry::AuthorSection,
     [](NamespaceDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { writeScopeAuthorSection(ol); }},
};
} // namespace

// The calls form pairs that must nest: startFile with endFileWithNavPath, startTitle with
// endTitle, startContents with endContents, and the tag-file compound around the layout walk.
// Separate member pages come last, once this page and its compound are closed.
void NamespaceDef::writeDocumentation(OutputList &ol)
{
  bool treeView = options().GENERATE_TREEVIEW;
  QCString pageTitle = title();
  QCString base = getOutputFileBase();
  // by key: the man page of a scope of one name in two language families
  // must not replace the other's
  startFile(ol, base, registryKey(), pageTitle, HLI_NamespaceVisible, !treeView);
  // startFile was given !treeView, and the quick indices are ended under the same test; if one
  // changes, the other must follow.
  if (!treeView)
  {
    if (getOuterScope() != Lumenta::globalScope) writeNavigationPath(ol);
    ol.endQuickIndices();
  }
  startTitle(ol, base, this);
  ol.parseText(pageTitle);
  addGroupListToTitle(ol, this);
  addNamespaceAttributes(ol);
  endTitle(ol, base, displayName());
  ol.startContents();
  addPageToSearchIndex(this);

  bool tag = tagFileWanted();
  if (tag)
  {
    // Opened before the layout walk, because sections such as the nested namespaces add their own
    // elements to the stream while they are being written.
    Lumenta::tagFile << "  <compound kind=\"namespace\">" << endl;
    writeTagElement("name", name());
    writeTagElement("filename", base, Lumenta::htmlFileExtension);
    if (!id().isEmpty()) writeTagElement("clangid", id());
  }
  if (Lumenta::indexList) Lumenta::indexList->addIndexItem(this, 0, 0, 0);

  walkPageLayout(*this, ol, LayoutDocManager::Namespace, g_nsActions, "Namespace");

  ol.endContents();
  endFileWithNavPath(this, ol);
  // closes the compound, then writes the class elements queued meanwhile
  if (tag) endTagFileCompound(this);
  if (options().SEPARATE_MEMBER_PAGES)
  {
    // writeQuickMemberLinks goes through this list in its stored order, so it is sorted before the
    // member pages are written.
    if (MemberList *ml = getMemberList(MemberListType_allMembersList)) ml->sort();
    writeMemberPages(ol);
  }
}

void NamespaceDef::writeDetailedDescription(OutputList &ol, const QCString &title)
{
  // Returns when writeScopeDetailedText would have nothing to write, so no heading stands over an
  // empty section. A brief alone is enough with REPEAT_BRIEF on; with it off, documentation is
  // needed. The "details" link of writeScopeBriefDescription follows a matching test and needs the
  // anchor written below.
  if (!((!briefDescription().isEmpty() && options().REPEAT_BRIEF) || !documentation().isEmpty())) return;
  writeDetailsHeading(ol, title);
  ol.startTextBlock(FALSE);
  writeScopeDetailedText(ol, this);
  ol.endTextBlock(FALSE);
}

void NamespaceDef::writeMemberGroups(OutputList &ol)
{
  writeMemberGroupBlocks(ol, memberGroupSDict, m_subGrouping, TRUE, 0, this, 0, 0);
}

void NamespaceDef::writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title)
{
  // For a list this namespace does not have, the lookup gives null and the section is dropped,
  // title included.
  if (MemberList *ml = getMemberList(lt)) ml->writeDeclarations(ol, 0, this, 0, 0, title, 0, definitionType());
}

void NamespaceDef::writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title)
{
  if (MemberList *ml = getMemberList(lt)) ml->writeDocumentation(ol, displayName(), this, title);
}

void NamespaceDef::startMemberDocumentation(OutputList &ol)
{
  // endMemberDocumentation must see the same setting as this call, or HTML output would stay
  // disabled after the bracket.
  startScopeMemberDocumentation(ol, options().SEPARATE_MEMBER_PAGES);
}

void NamespaceDef::endMemberDocumentation(OutputList &ol)
{
  endScopeMemberDocumentation(ol, options().SEPARATE_MEMBER_PAGES);
}

void NamespaceDef::addNamespaceAttributes(OutputList &ol)
{
  // A published IDL constant group gets the label; any other namespace leaves before the generator
  // state is touched.
  if (getLanguage() != SrcLangExt_IDL || !isConstantGroup() || !m_isPublished) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.startLabels();
  ol.writeLabel("published", FALSE);
  ol.endLabels();
  ol.popGeneratorState();
}

void NamespaceDef::writeSummaryLinks(OutputList &ol)
{
  // A missing dictionary counts as not visible. The lambda may return null for a list the
  // namespace lacks, and writeScopeSummaryLinks skips it.
  writeScopeSummaryLinks(
      ol, LayoutDocManager::Namespace, getLanguage(),
      {{LayoutDocEntry::NamespaceClasses, "nested-classes", classSDict && classSDict->declVisible()},
       {LayoutDocEntry::NamespaceNestedNamespaces, "namespaces", namespaceSDict && namespaceSDict->declVisible()}},
      [this](MemberListType lt) { return getMemberList(lt); });
}

void NamespaceDef::writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const
{
  writeScopeQuickMemberLinks(ol, getMemberList(MemberListType_allMembersList), currentMd, memberOfNamespace, this);
}

void NamespaceDef::writeMemberPages(OutputList &ol) { writeScopeMemberPages(ol, m_memberLists, displayName(), this); }
