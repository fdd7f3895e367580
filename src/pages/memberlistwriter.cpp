// What member lists and member groups write into pages: the declaration
// blocks with their headings and rows, the documentation blocks, the member
// pages, the inline field table, and the member-group blocks of a page.
#include <set>
#include <string>

#include "base/substitute.h"
#include "config/options.h"
#include "model/classdef.h"
#include "model/groupdef.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "index/index.h"
#include "output/outputlist.h"
#include "pages/memberwriter.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"
#include "vhdl/vhdldocgen.h"

//----------------------------------------------------------------------------
// Member lists

namespace
{
bool generateTreeView() { return options().GENERATE_TREEVIEW; }

bool briefMemberDesc() { return options().BRIEF_MEMBER_DESC; }

// The context of documentation texts: the first given of cd, nd, gd, fd.
Definition *textContext(ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd)
{
  // A group is asked before a file here, while firstContainer asks the file before the group, so
  // the two can return different definitions when both are given. With none given the result is
  // null.
  if (cd) return (Definition *)cd;
  if (nd) return (Definition *)nd;
  if (gd) return (Definition *)gd;
  return (Definition *)fd;
}

// An empty header and the text "[NOHEADER]" both count as having no heading. The answer is handed
// to the start and the end of the group block, so both must use the same value.
bool groupHasHeader(const MemberGroup *mg) { return !mg->header().isEmpty() && mg->header() != "[NOHEADER]"; }
} // namespace

// Writes the rows alone, with no heading. One pass over the list picks the form of each row by
// member type, and a second pass, for classes, picks up members of anonymous compounds that have
// not been shown yet. MemberGroup::writePlainDeclarations comes here too, with the list of the
// group.
void MemberList::writePlainDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                                        DefinitionIntf::DefType compoundType, ClassDef *inheritedFrom,
                                        const char *inheritId)
{
  // The count has to be refreshed before numDecMembers is read. The early return stands before the
  // push of the generator state, so push and pop stay paired.
  countDecMembers();
  if (numDecMembers() == 0) return;
  ol.pushGeneratorState();
  bool first = TRUE;
  // Opens the list at the first row that is really written. When each member is filtered out
  // below, no empty list appears, and "first" then tells the end of the method that there is
  // nothing to close.
  auto openList = [&] {
    if (first) ol.startMemberList();
    first = FALSE;
  };
  MemberListIterator it(*this);
  for (MemberDef *md; (md = it.current()); ++it)
  {
    // In an inherited section, a member that the inheriting class reimplements is left out.
    if ((inheritedFrom && md->isReimplementedBy(inheritedFrom)) || !md->isBriefSectionVisible()) continue;
    switch (md->memberType())
    {
      case MemberType_Enumeration:
      {
        QCString name = md->name();
        int i = name.findRev("::");
        // Keeps the part after the last scope: in "A::B::Color" the last "::" is at 4 and the
        // length is 11, so the rightmost 5 characters, "Color", remain.
        if (i != -1) name = name.right(name.length() - i - 2);
        int users = 0;
        if (name.at(0) == '@')
        {
          // A second iterator, so the outer loop keeps its place. Members whose type text holds
          // the marker of the anonymous enumeration are tied to it and counted. Their own rows can
          // then write the enumeration where the marker stands, as writeDeclaration does for a
          // member with such a type.
          MemberListIterator vit(*this);
          for (MemberDef *vmd; (vmd = vit.current()); ++vit)
          {
            QCString vtype = vmd->typeString();
            if (vtype.find(name) != -1)
            {
              vmd->setAnonymousEnumType(md);
              users++;
            }
          }
        }
        // A named enumeration never enters the counting loop, so it gets its row here. An
        // anonymous one gets a row of its own only if no member uses it as its type.
        if (users == 0)
        {
          openList();
          ol.startMemberDeclaration();
          ol.startMemberItem(md->anchor(), 0, inheritId);
          // the row links the enumeration, so the row holds its anchor when nothing else does
          Definition *container = firstContainer(cd, nd, fd, gd);
          // Remembered because the anchor must be ended below exactly when it was started:
          // startAnchorInRow declines for a member with a detailed block, and is not called
          // without a container.
          bool anchorInRow = container && startAnchorInRow(ol, md, container);
          ol.writeString("enum ");
          ol.insertMemberAlign(FALSE);
          md->writeEnumDeclaration(ol, cd, nd, fd, gd, compoundType);
          if (anchorInRow) ol.endLumeAnchor(md->getOutputFileBase(), md->anchor());
          ol.endMemberItem();
          if (!md->briefDescription().isEmpty() && briefMemberDesc())
          {
            ol.startMemberDescription(md->anchor(), inheritId);
            // Read in the enumeration's own scope, as every other member's
            // brief is: without one its links lose the way to the root of
            // the output (CREATE_SUBDIRS) and its names the scope to look in.
            Definition *scope = md->getOuterScope() ? md->getOuterScope() : container;
            ol.generateDoc(md->briefFile(), md->briefLine(), scope, md, md->briefDescription(), TRUE, FALSE, 0, TRUE,
                           FALSE);
            if (md->isDetailedSectionLinkable())
            {
              ol.pushGeneratorState();
              ol.disableAllBut(OutputGenerator::Html);
              ol.docify(" ");
              ol.startTextLink(md->getOutputFileBase(), md->anchor());
              ol.parseText(theTranslator->trMore());
              ol.endTextLink();
              ol.popGeneratorState();
            }
            ol.endMemberDescription();
          }
          ol.endMemberDeclaration(md->anchor(), inheritId);
        }
        md->warnIfUndocumented();
        break;
      }
      case MemberType_Friend:
        if (inheritedFrom == 0)
        {
          openList();
          md->writeDeclaration(ol, cd, nd, fd, gd, m_inGroup, compoundType, 0, inheritId);
          break;
        }
        // an inherited friend is shown like a value
        [[fallthrough]];
      case MemberType_EnumValue:
        // Outside a group, values appear within the row of their enumeration, so no list is opened
        // for them. Opening one here would leave it empty, as writeDeclaration returns at once for
        // such a value.
        if (m_inGroup)
        {
          openList();
          md->writeDeclaration(ol, cd, nd, fd, gd, m_inGroup, compoundType, inheritedFrom, inheritId);
        }
        break;
      default:
        openList();
        md->writeDeclaration(ol, cd, nd, fd, gd, m_inGroup, compoundType, inheritedFrom, inheritId);
        break;
    }
  }
  // Members of an anonymous compound whose declaration was not shown.
  if (cd)
  {
    MemberListIterator ait(*this);
    for (MemberDef *md; (md = ait.current()); ++ait)
    {
      // The test proves that the flag is set, so putting it back to TRUE after the call restores
      // it. It is cleared meanwhile so that the member is written as an ordinary row.
      if (!md->fromAnonymousScope() || md->anonymousDeclShown()) continue;
      md->setFromAnonymousScope(FALSE);
      if (md->isBriefSectionVisible())
      {
        openList();
        md->writeDeclaration(ol, cd, nd, fd, gd, m_inGroup, compoundType);
      }
      md->setFromAnonymousScope(TRUE);
    }
  }
  if (!first) ol.endMemberList();
  ol.popGeneratorState();
}

// Works in two modes. Without inheritedFrom it writes the heading, subtitle, rows and member
// groups of the page's own list. With inheritedFrom it writes a titled section of inherited rows,
// tied together by inheritId. An empty inheritId means the first mode to the group code further
// down.
void MemberList::writeDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                                   const char *title, const char *subtitle, DefinitionIntf::DefType compoundType, bool,
                                   bool showInline, ClassDef *inheritedFrom, const char *groupAnchor)
{
  bool optimizeVhdl = options().OPTIMIZE_OUTPUT_VHDL;
  QCString inheritId;
  countDecMembers(FALSE, gd);
  int num = numDecMembers();
  Definition *ctx = textContext(cd, nd, fd, gd);
  if (inheritedFrom)
  {
    // This count takes in grouped members, so the title can be due even when num is zero; the rows
    // then come from addGroupedInheritedMembers at the end of the method.
    if (cd && !optimizeVhdl && cd->countMembersIncludingGrouped(m_listType, inheritedFrom, TRUE) > 0)
    {
      ol.pushGeneratorState();
      ol.disableAllBut(OutputGenerator::Html);
      // The identifier joins the list type, with dashes turned into underscores, to the file name
      // without its path. For example "pub-methods" and "d1/classA" give "pub_methods_classA".
      // Title and rows must carry the same text.
      inheritId = substitute(listTypeAsString(), "-", "_") + "_" + stripPath(cd->getOutputFileBase());
      if (title)
        ol.writeInheritedSectionTitle(inheritId, cd->getReference(),
                                      cd->isLinkable() ? cd->getOutputFileBase() : QCString(), cd->anchor(), title,
                                      cd->displayName());
      ol.popGeneratorState();
    }
  }
  else if (num > 0)
  {
    if (title)
    {
      if (showInline)
      {
        ol.startInlineHeader();
        // The page is taken from ctx without a null test, so a caller that passes a group anchor
        // must give at least one of cd, nd, fd and gd.
        if (groupAnchor) ol.writeAnchor(ctx->getOutputFileBase(), groupAnchor);
        ol.parseText(title);
        ol.endInlineHeader();
      }
      else
      {
        ol.startMemberHeader(listTypeAsString());
        if (groupAnchor) ol.writeAnchor(ctx->getOutputFileBase(), groupAnchor);
        ol.parseText(title);
        ol.endMemberHeader();
      }
    }
    // A subtitle of blanks alone counts as none. The text has no source position at this point,
    // hence the placeholder file name and line -1.
    if (subtitle && !QCString(subtitle).stripWhiteSpace().isEmpty())
    {
      ol.startMemberSubtitle();
      ol.generateDoc("[generated]", -1, ctx, 0, subtitle, FALSE, FALSE, 0, FALSE, FALSE);
      ol.endMemberSubtitle();
    }
  }
  if (num > 0)
  {
    if (optimizeVhdl)
      VhdlDocGen::writeVhdlDeclarations(this, ol, gd, cd, fd, nd);
    else
      writePlainDeclarations(ol, cd, nd, fd, gd, compoundType, inheritedFrom, inheritId);
    if (memberGroupList)
    {
      MemberGroupListIterator mgli(*memberGroupList);
      for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
      {
        bool hasHeader = groupHasHeader(mg);
        // Inherited rows are written without the header, documentation and frame of their group.
        // The same test guards endMemberGroup below, so a frame is closed only if it was opened.
        if (inheritId.isEmpty())
        {
          ol.startMemberGroupHeader(hasHeader);
          ol.writeAnchor(ctx->getOutputFileBase(), mg->anchor());
          if (hasHeader) ol.parseText(mg->header());
          ol.endMemberGroupHeader();
          if (!mg->documentation().isEmpty())
          {
            ol.startMemberGroupDocs();
            // messages about the text name the file and line it came from
            bool located = !mg->docFile().isEmpty();
            ol.generateDoc(located ? mg->docFile().data() : "[generated]", located ? mg->docLine() : -1, ctx, 0,
                           mg->documentation() + "\n", FALSE, FALSE, 0, FALSE, FALSE,
                           mg->docPlaces().empty() ? 0 : &mg->docPlaces());
            ol.endMemberGroupDocs();
          }
          ol.startMemberGroup();
        }
        mg->writePlainDeclarations(ol, cd, nd, fd, gd, inheritedFrom, inheritId);
        if (inheritId.isEmpty()) ol.endMemberGroup(hasHeader);
      }
    }
  }
  // Stands outside the test of num, since inherited members may sit in member groups while this
  // list has nothing to declare.
  if (inheritedFrom && cd) cd->addGroupedInheritedMembers(ol, m_listType, inheritedFrom, inheritId);
}

// Writes the detailed blocks of the list and then those of its member groups, all within one
// documentation list. A group comes back to this method through MemberGroup::writeDocumentation
// with a null title, so it adds no heading.
void MemberList::writeDocumentation(OutputList &ol, const char *scopeName, Definition *container, const char *title,
                                    bool showEnumValues, bool showInline)
{
  countDocMembers(showEnumValues);
  if (numDocMembers() == 0) return;
  if (title)
  {
    ol.pushGeneratorState();
    // The ruler is meant for the other formats; the pop restores HTML before the heading is
    // written.
    ol.disable(OutputGenerator::Html);
    ol.writeRuler();
    ol.popGeneratorState();
    // Start and end of the heading must get the same level: 2 when shown inline in another page,
    // otherwise 0.
    int level = showInline ? 2 : 0;
    ol.startGroupHeader(level);
    ol.parseText(title);
    ol.endGroupHeader(level);
  }
  ol.startMemberDocList();
  MemberListIterator it(*this);
  for (MemberDef *md; (md = it.current()); ++it)
    md->writeDocumentation(this, ol, scopeName, container, m_inGroup, showEnumValues, showInline);
  if (memberGroupList)
  {
    MemberGroupListIterator mgli(*memberGroupList);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
      mg->writeDocumentation(ol, scopeName, container, showEnumValues, showInline);
  }
  ol.endMemberDocList();
}

// Writes one table row per member through writeMemberDocSimple. Unlike writeDocumentation, it does
// not visit the member groups.
void MemberList::writeSimpleDocumentation(OutputList &ol, Definition *container)
{
  countDocMembers(FALSE);
  if (numDocMembers() == 0) return;
  ol.startMemberDocSimple();
  MemberListIterator it(*this);
  for (MemberDef *md; (md = it.current()); ++it) md->writeMemberDocSimple(ol, container);
  ol.endMemberDocSimple();
}

void MemberList::writeDocumentationPage(OutputList &ol, const char *scopeName, Definition *container)
{
  bool treeView = generateTreeView();
  bool inFile = container->definitionType() == DefinitionIntf::TypeFile;
  // Values live on their enumeration's page; a member whose block is not
  // written gets no page; and no page file is opened twice (its second
  // opening would overwrite the first).
  std::set<std::string> written;
  MemberListIterator it(*this);
  for (MemberDef *md; (md = it.current()); ++it)
  {
    if (md->isEnumValue() || !md->isDetailedSectionVisible(m_inGroup, inFile)) continue;
    QCString file = md->getOutputFileBase();
    // The second part of the result of insert is false when the name was there already, so the
    // first member with a given file gets the page. A null file name is stored as an empty string,
    // because std::string cannot be built from null.
    if (!written.insert(std::string(file.data() ? file.data() : "")).second) continue;
    startFile(ol, file, md->name(), md->qualifiedName(), HLI_None, !treeView, container->getOutputFileBase());
    // The navigation path goes to the top of the page without a tree view, and is left to
    // endFileWithNavPath at the end with one.
    if (!treeView)
    {
      container->writeNavigationPath(ol);
      ol.endQuickIndices();
    }
    ol.startContents();
    if (treeView)
    {
      md->writeDocumentation(this, ol, scopeName, container, m_inGroup);
      ol.endContents();
      endFileWithNavPath(container, ol);
    }
    else
    {
      // Without a tree view the page is a table with two cells: quick links to the members on the
      // left, the documentation block on the right. The row and the table are closed after the
      // block.
      ol.writeString("<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">\n"
                     "  <tr>\n"
                     "   <td valign=\"top\">\n");
      container->writeQuickMemberLinks(ol, md);
      ol.writeString("   </td>\n");
      ol.writeString("   <td valign=\"top\" class=\"mempage\">\n");
      md->writeDocumentation(this, ol, scopeName, container, m_inGroup);
      ol.writeString("    </td>\n");
      ol.writeString("  </tr>\n");
      ol.writeString("</table>\n");
      endFile(ol);
    }
  }
  if (memberGroupList)
  {
    MemberGroupListIterator mgli(*memberGroupList);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli) mg->writeDocumentationPage(ol, scopeName, container);
  }
}

//----------------------------------------------------------------------------
// Member groups

void MemberGroup::writeDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                                    bool showInline)
{
  // The header of the group serves as title and its text as subtitle. The null argument is
  // inheritedFrom, so the list takes the path for a page's own members, and the group's anchor is
  // placed in the heading.
  memberList->writeDeclarations(ol, cd, nd, fd, gd, grpHeader, doc, DefinitionIntf::TypeGroup, FALSE, showInline, 0,
                                anchor());
}

// Null is accepted for "groups". The dictionary itself is sorted before the iterator is made, so
// the blocks come out in sorted order and the caller's dictionary stays sorted.
void writeMemberGroupBlocks(OutputList &ol, MemberGroupSDict *groups, bool subGrouping, bool skipNoHeader, ClassDef *cd,
                            NamespaceDef *nd, FileDef *fd, GroupDef *gd, bool showInline)
{
  if (groups == 0) return;
  groups->sort();
  MemberGroupSDict::Iterator mgli(*groups);
  for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
  {
    if (!mg->hasOwnSection(subGrouping)) continue;
    // This skips the exact text "[NOHEADER]"; a group with an empty header still goes on, unlike
    // in groupHasHeader.
    if (skipNoHeader && mg->header() == "[NOHEADER]") continue;
    mg->writeDeclarations(ol, cd, nd, fd, gd, showInline);
  }
}

void MemberGroup::writePlainDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                                         ClassDef *inheritedFrom, const char *inheritId)
{
  memberList->writePlainDeclarations(ol, cd, nd, fd, gd, DefinitionIntf::TypeGroup, inheritedFrom, inheritId);
}

void MemberGroup::writeDocumentation(OutputList &ol, const char *scopeName, Definition *container, bool showEnumValues,
                                     bool showInline)
{
  memberList->writeDocumentation(ol, scopeName, container, 0, showEnumValues, showInline);
}

void MemberGroup::writeDocumentationPage(OutputList &ol, const char *scopeName, Definition *container)
{
  memberList->writeDocumentationPage(ol, scopeName, container);
}

// Writes those members of this group that would belong to section "lt" of the parent if they were
// not grouped, as rows under that inherited section.
void MemberGroup::addGroupedInheritedMembers(OutputList &ol, ClassDef *cd, MemberListType lt, ClassDef *inheritedFrom,
                                             const QCString &inheritId)
{
  MemberListIterator it(*memberList);
  for (MemberDef *md; (md = it.current()); ++it)
  {
    MemberList *ml = md->getSectionList(m_parent);
    if (ml == 0 || ml->listType() != lt) continue;
    // A temporary list of one member lets the ordinary row writer do the work, with its counting,
    // filtering and list frame applied to each member by itself.
    MemberList single(lt);
    single.append(md);
    single.writePlainDeclarations(ol, cd, 0, 0, 0, DefinitionIntf::TypeGroup, inheritedFrom, inheritId);
  }
}
