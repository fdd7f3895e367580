// The group page and its tag-file compound.
#include "model/groupdef.h"

#include "config/options.h"
#include "index/index.h"
#include "doc/indexintf.h"
#include "config/message.h"
#include "graph/dot.h"
#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/section.h"
#include "model/symutil.h"
#include "output/outputlist.h"
#include "pages/linkwriter.h"
#include "pages/scopepage.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"
#include "vhdl/vhdldocgen.h"

//----------------------------------------------------------------------------
// The group page and its tag-file compound

namespace
{
using GroupAction = LayoutAction<GroupDef>;

bool sortGroupNames() { return options().SORT_GROUP_NAMES; }

bool optimizeVhdl() { return options().OPTIMIZE_OUTPUT_VHDL; }

bool separateMemberPages() { return options().SEPARATE_MEMBER_PAGES; }

// The cast below is unchecked. It holds because g_groupActions pairs this function with MemberDecl
// entries alone; registered under another kind, it would read type and title from an object of the
// wrong class.
void groupMemberDecl(GroupDef &gd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
  const LayoutDocEntryMemberDecl &lmd = static_cast<const LayoutDocEntryMemberDecl &>(e);
  gd.writeMemberDeclarations(ol, lmd.type, lmd.title(lang));
}

// Bound by the same rule as groupMemberDecl: the table must hand it MemberDef entries, since
// nothing here tests the kind before the cast.
void groupMemberDef(GroupDef &gd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
  const LayoutDocEntryMemberDef &lmd = static_cast<const LayoutDocEntryMemberDef &>(e);
  gd.writeMemberDocumentation(ol, lmd.type, lmd.title(lang));
}

// Compares pointers, so a member that belongs to a sub-group of the scope does not count as its
// member. writeQuickMemberLinks passes it on as a callback.
bool memberOfGroup(const MemberDef *md, const Definition *scope) { return md->getGroupDef() == scope; }

// One item of the file, sub-group and directory lists: its row, its tag
// line and its brief (located at the group's brief).
void writeCompoundItem(OutputList &ol, GroupDef &gd, Definition *item, const QCString &linkText,
                       void (*kindWord)(OutputList &ol), const char *tagName, const QCString &tagValue)
{
  // The row and the optional brief are siblings inside one member declaration, so the item has to
  // be closed before the description opens.
  ol.startMemberDeclaration();
  ol.startMemberItem(item->getOutputFileBase(), 0, 0);
  // Sub-groups pass 0 here and get no word before their link; files and directories pass a writer
  // for the translated word.
  if (kindWord) kindWord(ol);
  ol.insertMemberAlign(FALSE);
  ol.writeObjectLink(item->getReference(), item->getOutputFileBase(), 0, linkText);
  // The element lands inside the compound that writeDocumentation has opened in the tag file, so
  // this function may run only between that opening and endTagFileCompound.
  if (tagFileWanted()) writeTagElement(tagName, tagValue);
  ol.endMemberItem();
  if (!item->briefDescription().isEmpty() && options().BRIEF_MEMBER_DESC)
  {
    ol.startMemberDescription(item->getOutputFileBase(), 0);
    ol.generateDoc(gd.briefFile(), gd.briefLine(), item, 0, item->briefDescription(), FALSE, FALSE, 0, TRUE);
    ol.endMemberDescription();
  }
  ol.endMemberDeclaration(0, 0);
}

// Both early returns come before the state is pushed, and a trivial graph leaves before the
// message and the title, so a group without a useful graph leaves no trace on the page.
void writeGroupGraph(GroupDef &gd, OutputList &ol)
{
  if (!options().HAVE_DOT) return;
  DotGroupCollaboration graph(&gd);
  if (graph.isTrivial()) return;
  msg("Generating dependency graph for group %s\n", gd.qualifiedName().data());
  ol.pushGeneratorState();
  // The formats that draw the group graph (RTF draws none: its title
  // would stand above nothing).
  ol.disableAllBut(OutputTypes{OutputGenerator::Html, OutputGenerator::Latex});
  ol.startGroupCollaboration();
  ol.parseText(theTranslator->trCollaborationDiagram(gd.groupTitle()));
  ol.endGroupCollaboration(graph);
  ol.popGeneratorState();
}

// Leaves the member list open: each caller ends it with endMemberList after its last row. The
// anchors passed in (files, groups, dirs) are the targets that writeSummaryLinks names, so the two
// places must change together.
void startCompoundList(OutputList &ol, const char *anchor, const QCString &title)
{
  ol.startMemberHeader(anchor);
  ol.parseText(title);
  ol.endMemberHeader();
  ol.startMemberList();
}

// The sections of a group page by layout entry. The group graph waits for
// the graph builder.
const GroupAction g_groupActions[] = {
    {LayoutDocEntry::MemberGroups,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { gd.writeMemberGroups(ol); }},
    {LayoutDocEntry::MemberDeclStart,
     [](GroupDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { ol.startMemberSections(); }},
    {LayoutDocEntry::MemberDeclEnd,
     [](GroupDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { ol.endMemberSections(); }},
    {LayoutDocEntry::MemberDecl, groupMemberDecl},
    {LayoutDocEntry::MemberDefStart,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { gd.startMemberDocumentation(ol); }},
    {LayoutDocEntry::MemberDefEnd,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { gd.endMemberDocumentation(ol); }},
    {LayoutDocEntry::MemberDef, groupMemberDef},
    {LayoutDocEntry::BriefDesc,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { writeScopeBriefDescription(ol, &gd); }},
    {LayoutDocEntry::DetailedDesc, [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &e,
                                      SrcLangExt lang) { gd.writeDetailedDescription(ol, sectionTitle(e, lang)); }},
    {LayoutDocEntry::AuthorSection,
     [](GroupDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { writeScopeAuthorSection(ol); }},
    {LayoutDocEntry::GroupClasses,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
       if (gd.getClasses()) gd.getClasses()->writeDeclaration(ol, 0, sectionTitle(e, lang), FALSE);
     }},
    {LayoutDocEntry::GroupInlineClasses,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) {
       if (gd.getClasses()) gd.getClasses()->writeDocumentation(ol);
     }},
    {LayoutDocEntry::GroupNamespaces,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
       if (gd.getNamespaces()) gd.getNamespaces()->writeDeclaration(ol, sectionTitle(e, lang), FALSE, FALSE);
     }},
    {LayoutDocEntry::GroupDirs, [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &e,
                                   SrcLangExt lang) { gd.writeDirs(ol, sectionTitle(e, lang)); }},
    {LayoutDocEntry::GroupNestedGroups, [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &e,
                                           SrcLangExt lang) { gd.writeNestedGroups(ol, sectionTitle(e, lang)); }},
    {LayoutDocEntry::GroupFiles, [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &e,
                                    SrcLangExt lang) { gd.writeFiles(ol, sectionTitle(e, lang)); }},
    {LayoutDocEntry::GroupGraph,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { writeGroupGraph(gd, ol); }},
    {LayoutDocEntry::GroupPageDocs,
     [](GroupDef &gd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { gd.writePageDocumentation(ol); }},
};
} // namespace

// Runs in a fixed order: page head, opening of the tag compound, the sections in layout order,
// page end, closing of the compound, then the separate member pages. The section writers add their
// own file, dir, subgroup and page elements to the tag file, so the compound must be open before
// the layout walk and closed after it.
void GroupDef::writeDocumentation(OutputList &ol)
{
  QCString base = getOutputFileBase();
  ol.pushGeneratorState();
  startFile(ol, base, name(), title, HLI_None, FALSE, 0);
  ol.startHeaderSection();
  // These links come out before any section exists, which is why their conditions are worked out
  // from the lists and not from what was written.
  writeSummaryLinks(ol);
  ol.startTitleHead(base);
  // The inner push confines the man page exclusion to the title text. Its pop brings man output
  // back for the rest of the page, while the outer push stays open until the page is finished.
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  ol.parseText(title);
  ol.popGeneratorState();
  addGroupListToTitle(ol, this);
  ol.endTitleHead(base, title);
  ol.endHeaderSection();
  ol.startContents();

  addTitleWordsToSearchIndex(this, title);
  if (Lumenta::indexList) Lumenta::indexList->addIndexItem(this, 0, 0, title);
  // Read once and kept, so that the opening and the closing of the compound are decided by the
  // same value.
  bool tag = tagFileWanted();
  if (tag)
  {
    Lumenta::tagFile << "  <compound kind=\"group\">" << endl;
    writeTagElement("name", name());
    writeTagElement("title", title);
    writeTagElement("filename", base, Lumenta::htmlFileExtension);
  }

  walkPageLayout(*this, ol, LayoutDocManager::Group, g_groupActions, "Group");

  endFile(ol);
  ol.popGeneratorState();
  // closes the compound, then writes the class elements queued meanwhile
  if (tag) endTagFileCompound(this);
  // Done after the page is ended and its generator state restored, because the member pages are
  // output of their own. The list is sorted in place first.
  if (separateMemberPages())
  {
    allMemberList->sort();
    writeMemberPages(ol);
  }
}

void GroupDef::writeDetailedDescription(OutputList &ol, const QCString &sectionTitleText)
{
  // A brief alone counts as detail only with REPEAT_BRIEF on. With it off, a group that has a
  // brief but no other text returns below without heading or anchor.
  bool repeatBrief = options().REPEAT_BRIEF;
  if (!((!briefDescription().isEmpty() && repeatBrief) || !documentation().isEmpty() ||
        !inbodyDocumentation().isEmpty()))
    return;
  // a group that holds nothing but pages shows their texts without a
  // heading of its own; the brief's "More..." still needs the anchor
  if ((pageDict ? (int)pageDict->count() : 0) != countMembers())
    writeDetailsHeading(ol, sectionTitleText);
  else
    writeDetailsAnchor(ol);
  // By now a heading or a bare anchor is out. With 3 pages and countMembers() at 5 it is the
  // heading; with 3 and 3 it is the anchor. A null pageDict counts as 0, so a group whose
  // countMembers() is 0 also gets just the anchor.
  writeScopeDetailedText(ol, this);
  // The in-body text is generated separately so that it carries its own file and line instead of
  // those of the main documentation.
  if (!inbodyDocumentation().isEmpty())
    ol.generateDoc(inbodyFile(), inbodyLine(), this, 0, inbodyDocumentation() + "\n", TRUE, FALSE);
}

void GroupDef::writeFiles(OutputList &ol, const QCString &sectionTitleText)
{
  // Returning before the header avoids a title above an empty list. writeSummaryLinks tests the
  // same condition for its files link.
  if (fileList == 0 || fileList->isEmpty()) return;
  startCompoundList(ol, "files", sectionTitleText);
  QListIterator<FileDef> it(*fileList);
  for (FileDef *fd; (fd = it.current()); ++it)
  {
    // The lambda captures nothing, so it can convert to the plain function pointer that
    // writeCompoundItem takes; the output list therefore arrives as a parameter.
    writeCompoundItem(
        ol, *this, fd, fd->name(), [](OutputList &o) { o.docify(theTranslator->trFile(FALSE, TRUE) + " "); }, "file",
        fd->name());
  }
  ol.endMemberList();
}

// The one test shared by the section, its summary link and sortSubGroupsAsPageDid. A null list and
// a list of hidden groups both give FALSE.
bool GroupDef::hasVisibleSubGroups() const
{
  if (groupList == 0) return FALSE;
  GroupListIterator it(*groupList);
  for (GroupDef *gd; (gd = it.current()); ++it)
    if (gd->isVisible()) return TRUE;
  return FALSE;
}

void GroupDef::writeNestedGroups(OutputList &ol, const QCString &sectionTitleText)
{
  // Also guarantees that groupList is not null for the sort and the iterator below.
  if (!hasVisibleSubGroups()) return;
  // Sorts the group's own list, so the new order outlasts the page. The counter records each such
  // sort for sortSubGroupsAsPageDid.
  if (sortGroupNames())
  {
    groupList->sort();
    m_subGroupSortsOfPage++;
  }
  startCompoundList(ol, "groups", sectionTitleText);
  GroupListIterator it(*groupList);
  for (GroupDef *gd; (gd = it.current()); ++it)
  {
    // A hidden sub-group gets neither a row nor a subgroup element in the tag file.
    if (!gd->isVisible()) continue;
    writeCompoundItem(ol, *this, gd, gd->groupTitle(), 0, "subgroup", gd->name());
  }
  ol.endMemberList();
}

// Gives groupList the order it has after the page is written, whether or not that has happened.
// With two GroupNestedGroups entries in the layout and no page written, the counter goes from 0 to
// 2 in two sorts; after the page it is already 2 and nothing is done. A repeated call therefore
// changes nothing.
void GroupDef::sortSubGroupsAsPageDid()
{
  // Apart from the reference test, these are the conditions under which writeNestedGroups sorts;
  // they must stay in step or the counts diverge.
  if (isReference() || !sortGroupNames() || !hasVisibleSubGroups()) return;
  // the heap sort is not stable: ties end as that many sorts leave them
  int sorts = 0;
  QListIterator<LayoutDocEntry> eli(LayoutDocManager::instance().docEntries(LayoutDocManager::Group));
  for (LayoutDocEntry *lde; (lde = eli.current()); ++eli)
    if (lde->kind() == LayoutDocEntry::GroupNestedGroups) sorts++;
  for (; m_subGroupSortsOfPage < sorts; m_subGroupSortsOfPage++) groupList->sort();
}

void GroupDef::writeDirs(OutputList &ol, const QCString &sectionTitleText)
{
  if (dirList == 0 || dirList->isEmpty()) return;
  startCompoundList(ol, "dirs", sectionTitleText);
  DirListIterator it(*dirList);
  for (DirDef *dd; (dd = it.current()); ++it)
  {
    // The row shows the short name, while the tag file receives displayName(TRUE).
    writeCompoundItem(
        ol, *this, dd, dd->shortName(), [](OutputList &o) { o.parseText(theTranslator->trDir(FALSE, TRUE)); }, "dir",
        dd->displayName(TRUE));
  }
  ol.endMemberList();
}

void GroupDef::writePageDocumentation(OutputList &ol)
{
  if (pageDict == 0) return;
  bool tag = tagFileWanted();
  PageSDict::Iterator pdi(*pageDict);
  for (PageDef *pd; (pd = pdi.current()); ++pdi)
  {
    // Pages that are references are skipped entirely, with no tag element and no text.
    if (pd->isReference()) continue;
    if (tag) writeTagElement("page", pd->getOutputFileBase());
    // A heading needs a title, a name and a section registered under that name. If one of them is
    // lacking, si stays 0 and the page's text follows without a heading.
    SectionInfo *si = 0;
    if (!pd->title().isEmpty() && !pd->name().isEmpty() && Lumenta::sectionDict)
      si = Lumenta::sectionDict->find(pd->name());
    if (si)
    {
      ol.startSection(si->label, si->title, SectionInfo::Subsection);
      ol.docify(si->title);
      ol.endSection(si->label, SectionInfo::Subsection);
    }
    ol.startTextBlock(FALSE);
    // Both texts go through a single call, so the in-body part is also reported at the position of
    // the main documentation.
    ol.generateDoc(pd->docFile(), pd->docLine(), pd, 0, pd->documentation() + pd->inbodyDocumentation(), TRUE, FALSE, 0,
                   TRUE, FALSE);
    ol.endTextBlock(FALSE);
  }
}

void GroupDef::writeMemberGroups(OutputList &ol)
{
  // a group never places its member groups inside its declaration lists
  writeMemberGroupBlocks(ol, memberGroupSDict, FALSE, FALSE, 0, 0, 0, this);
}

void GroupDef::writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &sectionTitleText)
{
  MemberList *ml = getMemberList(lt);
  // A group has no list for a member type it does not use, and the section is then left out with
  // its title.
  if (!ml) return;
  // The VHDL writer is not given the section title, so the layout's title has no effect on this
  // path.
  if (optimizeVhdl())
    VhdlDocGen::writeVhdlDeclarations(ml, ol, this, 0, 0, 0);
  else
    ml->writeDeclarations(ol, 0, 0, 0, this, sectionTitleText, 0, definitionType());
}

void GroupDef::writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &sectionTitleText)
{
  if (MemberList *ml = getMemberList(lt)) ml->writeDocumentation(ol, name(), this, sectionTitleText);
}

// With separate member pages, the detailed member sections stay out of the HTML group page but
// still reach the other formats. The push made here remains open until endMemberDocumentation, so
// the layout's start and end entries must come in pairs.
void GroupDef::startMemberDocumentation(OutputList &ol)
{
  if (!separateMemberPages()) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  Lumenta::suppressDocWarnings = TRUE;
}

void GroupDef::endMemberDocumentation(OutputList &ol)
{
  // Must test the same option as startMemberDocumentation, or the pop would have no matching push.
  // Warnings are on again before writeDocumentation goes on to the member pages.
  if (!separateMemberPages()) return;
  ol.popGeneratorState();
  Lumenta::suppressDocWarnings = FALSE;
}

// Each row gives a layout kind, the anchor of its section and whether that section will have
// content. The lambda supplies the member lists for the remaining sections.
void GroupDef::writeSummaryLinks(OutputList &ol)
{
  // the sub-group link follows the section, which lists visible
  // sub-groups only, so the link never points at a missing anchor
  writeScopeSummaryLinks(
      ol, LayoutDocManager::Group, getLanguage(),
      {{LayoutDocEntry::GroupClasses, "nested-classes", classSDict && classSDict->declVisible()},
       {LayoutDocEntry::GroupNamespaces, "namespaces", namespaceSDict && namespaceSDict->declVisible()},
       {LayoutDocEntry::GroupFiles, "files", fileList && !fileList->isEmpty()},
       {LayoutDocEntry::GroupNestedGroups, "groups", hasVisibleSubGroups()},
       {LayoutDocEntry::GroupDirs, "dirs", dirList && !dirList->isEmpty()}},
      [this](MemberListType lt) { return getMemberList(lt); });
}

void GroupDef::writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const
{
  writeScopeQuickMemberLinks(ol, allMemberList, currentMd, memberOfGroup, this);
}

void GroupDef::writeMemberPages(OutputList &ol) { writeScopeMemberPages(ol, m_memberLists, name(), this); }
