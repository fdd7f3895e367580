/*
 * Turns the group, file and page documentation blocks of the entry tree into definitions and links
 * them to one another. Most passes walk the tree, sort nodes out by section and name, and then
 * read the matching entry through withEntry. They meet in Lumenta::groupSDict: buildGroupList
 * fills it, and the subgroup, file, page and scope code looks names up there. Those lookups pass
 * over a missing group silently, so the groups must be built first; warnUnknownGroups reports bad
 * names separately.
 */
#include "driver/grouppasses.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "base/escape.h"
#include "base/substitute.h"
#include "config/options.h"
#include "config/message.h"
#include "driver/entrywalk.h"
#include "driver/passes.h"
#include "driver/scopepasses.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/linkify.h"
#include "model/symutil.h"
#include "util/util.h"

namespace
{

// With `additional` false this picks the GROUPDOC_NORMAL blocks, with true those of any other
// type. A pair of calls therefore takes each block exactly once.
bool selectsBlock(const Entry *e, bool additional) { return (e->groupDocType == Entry::GROUPDOC_NORMAL) != additional; }

// The first title given to a group stays. With the title "Network" on group `net`, a later block
// titled "Sockets" is warned about and its title dropped, while one with no title, the title
// "Network" or just the name "net" passes silently.
void extendGroup(GroupDef *gd, Entry *e)
{
  if (!gd->hasGroupTitle())
  {
    gd->setGroupTitle(e->type);
  }
  else if (!e->type.isEmpty() && e->name != e->type && gd->groupTitle() != e->type)
  {
    warn(e->fileName, e->startLine, "group %s: ignoring title \"%s\" that does not match old title \"%s\"\n",
         qTextOrEmpty(e->name), qTextOrEmpty(e->type), qTextOrEmpty(gd->groupTitle()));
  }
  gd->setBriefDescription(e->brief, e->briefFile, e->briefLine);
  gd->setDocumentation(e->doc, e->docFile, e->docLine);
  gd->setInbodyDocumentation(e->inbodyDocs, e->inbodyFile, e->inbodyLine);
  gd->addSectionsToDefinition(e->anchors);
}

// Call this only after a lookup of `e->name` has failed. The group is entered in the dictionary
// here, so the next block of that name finds it and goes to extendGroup instead. `tagInfo` is null
// for a group of the input, which then gets no reference.
GroupDef *makeGroup(Entry *e, const TagInfo *tagInfo)
{
  GroupDef *gd = new GroupDef(e->fileName, e->startLine, e->name, e->type, tagInfo ? tagInfo->fileName.data() : 0);
  if (tagInfo) gd->setReference(tagInfo->tagName);
  gd->setBriefDescription(e->brief, e->briefFile, e->briefLine);
  // A group without documentation still counts as documented.
  gd->setDocumentation(e->doc.isEmpty() ? QCString(" ") : e->doc, e->docFile, e->docLine, FALSE);
  gd->setInbodyDocumentation(e->inbodyDocs, e->inbodyFile, e->inbodyLine);
  gd->addSectionsToDefinition(e->anchors);
  Lumenta::groupSDict->append(e->name, gd);
  return gd;
}

void buildGroupListFiltered(EntryNav *rootNav, bool additional, bool includeExternal)
{
  walkEntries(rootNav, [&](EntryNav *nav) {
    if (nav->section() != Entry::GROUPDOC_SEC || nav->name().isEmpty()) return;
    // False takes the nodes without tag information, true those that came from a tag file.
    if ((nav->tagInfo() != 0) != includeExternal) return;
    withEntry(nav, [&](EntryNav *, Entry *e) {
      // The block type is known only to the entry, not to the node, so this test has to wait until
      // withEntry supplies it.
      if (!selectsBlock(e, additional)) return;
      GroupDef *gd = Lumenta::groupSDict->find(e->name);
      if (gd)
        extendGroup(gd, e);
      else
        gd = makeGroup(e, nav->tagInfo());
      gd->setRefItems(e->sli);
      gd->setLanguage(e->lang);
    });
  });
}

// There is no test for tag information here, so one walk covers input and tag-file blocks alike.
void organizeSubGroupsFiltered(EntryNav *rootNav, bool additional)
{
  walkEntries(rootNav, [&](EntryNav *nav) {
    if (nav->section() != Entry::GROUPDOC_SEC || nav->name().isEmpty()) return;
    withEntry(nav, [&](EntryNav *, Entry *e) {
      if (!selectsBlock(e, additional)) return;
      GroupDef *gd = Lumenta::groupSDict->find(e->name);
      if (gd) addGroupToGroups(e, gd);
    });
  });
}

//! The first grouping of `e` that names an existing group.
GroupDef *firstExistingGroup(const Entry *e)
{
  // The order of the groupings decides: if the first names an unknown group and the second a known
  // one, the second is returned.
  QListIterator<Grouping> gli(*e->groups);
  for (Grouping *g; (g = gli.current()); ++gli)
  {
    GroupDef *gd = g->groupname.isEmpty() ? 0 : Lumenta::groupSDict->find(g->groupname);
    if (gd) return gd;
  }
  return 0;
}

// Unlike a page, which gets one group, the file joins every existing group it names. The link is
// made from both sides, group to file and file to group.
void documentFile(FileDef *fd, Entry *e)
{
  fd->setDocumentation(e->doc, e->docFile, e->docLine, FALSE);
  fd->setBriefDescription(e->brief, e->briefFile, e->briefLine);
  fd->addSectionsToDefinition(e->anchors);
  fd->setRefItems(e->sli);
  QListIterator<Grouping> gli(*e->groups);
  for (Grouping *g; (g = gli.current()); ++gli)
  {
    GroupDef *gd = g->groupname.isEmpty() ? 0 : Lumenta::groupSDict->find(g->groupname);
    if (gd == 0) continue;
    gd->addFile(fd);
    fd->makePartOfGroup(gd);
  }
}

void warnUnmatchedFile(Entry *e, bool ambig)
{
  QCString text;
  text.sprintf("the name `%s' supplied as the second argument in the \\file statement ", qTextOrEmpty(e->name));
  if (ambig)
  {
    text += "matches the following input files:\n";
    text += showFileDefMatches(Lumenta::inputNameDict, e->name);
    text += "Please use a more specific name by including a (larger) part of the path!";
  }
  else
  {
    text += "is not an input file";
  }
  warn_simple(e->fileName, e->startLine, text);
}

//! The name of the scope below `parent` that `name` would be written in.
QCString scopedName(const EntryNav *parent, const QCString &name)
{
  QCString scope = parent->name();
  // Package names are written with dots, while the scope lookup takes "::": a page `c` in package
  // `a.b` is looked up as `a::b::c`.
  if (parent->section() == Entry::PACKAGEDOC_SEC) scope = substitute(scope, ".", "::");
  scope = stripAnonymousNamespaceScope(scope);
  return scope + "::" + name;
}

// A group of another spelling, for the hint in the message: group names
// are case-sensitive, and "Net" for "net" is the usual slip.
QCString groupOfOtherCase(const QCString &name)
{
  GroupSDict::Iterator gli(*Lumenta::groupSDict);
  for (GroupDef *gd; (gd = gli.current()); ++gli)
  {
    if (qstricmp(gd->name(), name) == 0) return gd->name();
  }
  return QCString();
}

// The line reported is that of the grouping, not the start of the entry. Without a similar name
// `hint` stays empty and the message runs on unbroken.
void warnUnknownGroup(const Entry *e, const Grouping *g)
{
  QCString other = groupOfOtherCase(g->groupname);
  QCString hint;
  if (!other.isEmpty()) hint.sprintf(" (group names are case-sensitive: did you mean `%s'?)", other.data());
  warn(e->fileName, g->lineNr, "\\ingroup names the group `%s', which does not exist%s; the command is ignored",
       qTextOrEmpty(g->groupname), qTextOrEmpty(hint));
}

} // namespace

//! Warns, once per command, for each \ingroup of a comment that names no
//! group (all groups are known only once every file is read).
void warnUnknownGroups(EntryNav *rootNav)
{
  if (Lumenta::groupSDict == 0) return;
  // Keyed by file, group name and line, so that a command carried by several entries is reported
  // once. The newline put between file and group keeps the two parts from running together.
  std::set<std::pair<std::string, int>> reported;
  walkEntries(rootNav, [&](EntryNav *nav) {
    if (!nav->namesGroupByCommand()) return;
    withEntry(nav, [&](EntryNav *, Entry *e) {
      if (e->groups == 0) return;
      QListIterator<Grouping> gli(*e->groups);
      for (Grouping *g; (g = gli.current()); ++gli)
      {
        if (g->lineNr <= 0 || g->groupname.isEmpty() || Lumenta::groupSDict->find(g->groupname)) continue;
        std::string where = std::string(e->fileName.data() ? e->fileName.data() : "") + '\n' + g->groupname.data();
        if (reported.insert(std::make_pair(where, g->lineNr)).second) warnUnknownGroup(e, g);
      }
    });
  });
}

// The first block seen creates the group, so the order settles its origin and title. A group found
// in both the input and a tag file is made from the input block, without a reference, and the
// tag-file block merely extends it.
void buildGroupList(EntryNav *rootNav)
{
  buildGroupListFiltered(rootNav, FALSE, FALSE);
  buildGroupListFiltered(rootNav, TRUE, FALSE);
  buildGroupListFiltered(rootNav, FALSE, TRUE);
  buildGroupListFiltered(rootNav, TRUE, TRUE);
}

void organizeSubGroups(EntryNav *rootNav)
{
  organizeSubGroupsFiltered(rootNav, FALSE);
  organizeSubGroupsFiltered(rootNav, TRUE);
}

void buildFileList(EntryNav *rootNav)
{
  bool extractAll = options().EXTRACT_ALL;
  walkEntries(rootNav, [&](EntryNav *nav) {
    // With EXTRACT_ALL the nodes of the files themselves count too, so a file needs no block of
    // its own to be handled here.
    bool fileBlock = nav->section() == Entry::FILEDOC_SEC || ((nav->section() & Entry::FILE_MASK) && extractAll);
    if (!fileBlock || nav->name().isEmpty() || nav->tagInfo()) return;
    withEntry(nav, [&](EntryNav *, Entry *e) {
      bool ambig = FALSE;
      // A block that names the file it stands in (a \file with no name) is
      // that file's: its path is never taken apart again.
      FileDef *fd = nav->fileDef();
      if (fd == 0 || fd->absFilePath() != e->name) fd = findFileDef(Lumenta::inputNameDict, e->name, ambig);
      // An ambiguous match is refused even when a file was found; the warning then lists the
      // candidates.
      if (fd && !ambig)
        documentFile(fd, e);
      else
        warnUnmatchedFile(e, ambig);
    });
  });
}

void findGroupScope(EntryNav *rootNav)
{
  walkEntries(rootNav, [&](EntryNav *nav) {
    if (nav->section() != Entry::GROUPDOC_SEC || nav->name().isEmpty()) return;
    EntryNav *parent = nav->parent();
    if (parent == 0 || parent->name().isEmpty()) return;
    GroupDef *gd = Lumenta::groupSDict->find(nav->name());
    if (gd == 0) return;
    // The lookup gets the group's own name appended to the parent's, as in `A::B::grp` for a group
    // written in `A::B`.
    Definition *d = findScopeFromQualifiedName(Lumenta::globalScope, scopedName(parent, gd->name()), 0);
    if (d) gd->setGroupScope(d);
  });
}

void addRelatedPage(EntryNav *rootNav)
{
  Entry *e = rootNav->entry();
  GroupDef *gd = firstExistingGroup(e);
  QCString doc = e->brief.isEmpty() ? e->doc + e->inbodyDocs : e->brief + "\n\n" + e->doc + e->inbodyDocs;
  // The brief goes in front: the text starts that many lines earlier, so
  // that the detailed text keeps its own lines in messages.
  int line = e->docLine;
  if (!e->brief.isEmpty())
    line = e->doc.isEmpty() ? e->briefLine : std::max(1, e->docLine - e->brief.contains('\n') - 2);
  PageDef *pd = ::addRelatedPage(e->name, e->args, doc, e->anchors, e->docFile, line, e->sli, gd,
                                 rootNav->tagInfo(), e->lang);
  if (pd == 0) return;
  pd->setBriefDescription(e->brief, e->briefFile, e->briefLine);
  pd->addSectionsToDefinition(e->anchors);
  pd->setShowToc(e->stat);
  addPageToContext(pd, rootNav);
}

void addPageToContext(PageDef *pd, EntryNav *rootNav)
{
  EntryNav *parent = rootNav->parent();
  if (parent == 0) return;
  Definition *d = findScopeFromQualifiedName(Lumenta::globalScope, scopedName(parent, pd->name()), 0);
  if (d) pd->setPageScope(d);
}

void writeMainPageTagFileData()
{
  PageDef *mp = Lumenta::mainPage;
  if (mp == 0 || options().GENERATE_TAGFILE.isEmpty()) return;
  FTextStream &t = Lumenta::tagFile;
  t << "  <compound kind=\"page\">\n";
  t << "    <name>" << convertToXML(mp->name()) << "</name>\n";
  t << "    <title>" << convertToXML(mp->title()) << "</title>\n";
  t << "    <filename>" << convertToXML(mp->getOutputFileBase()) << "</filename>\n";
  // The anchors belong inside the compound element, so they must be written before it is closed.
  mp->writeDocAnchorsToTagFile();
  t << "  </compound>\n";
}

// Subgroups can be linked only once both groups exist, and a name can be called unknown only after
// the tag-file groups are in as well.
void groupListStep(PassState &state)
{
  buildGroupList(state.rootNav);
  organizeSubGroups(state.rootNav);
  warnUnknownGroups(state.rootNav);
}

// Needs the groups of groupListStep: documentFile skips a group that is not there yet, and the
// file would be left out of it.
void fileListStep(PassState &state) { buildFileList(state.rootNav); }

void groupScopeStep(PassState &state) { findGroupScope(state.rootNav); }
