// The member indexes: one HTML page per filter (all members, functions,
// variables, ...), split into a page per first letter when a filter is
// large, with the pages entered into the help index.
#include "index/memberindex.h"

#include <ctype.h>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/escape.h"
#include "config/optioncache.h"
#include "config/options.h"
#include "index/index.h"
#include "index/indextasks.h"
#include "doc/indexintf.h"
#include "index/indexpage.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/section.h"
#include "model/vhdlkinds.h"
#include "output/layout.h"
#include "output/outputlist.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"

// Entries per filter, indexed by filter number. Slot 0 counts the "all" list. A member usually
// counts twice, once there and once under its own filter, so the slots must not be added up to get
// a number of members.
int documentedClassMembers[CMHL_Total];
int documentedFileMembers[FMHL_Total];
int documentedNamespaceMembers[NMHL_Total];

namespace
{

// Both limits are exclusive: 30 entries still make a plain list and 31 get letter tabs and
// sections; 200 entries stay on one page and 201 are split by letter.
const int maxItemsBeforeQuickIndex = 30;
const int maxItemsBeforeMultiPageIndex = 200;
// Blanks, control characters and DEL get no tab.
const int firstTabLetter = 33;
// Together with the lower bound this keeps the printable ASCII characters from '!' to '~'. Letters
// from 128 up are let through separately in writeQuickMemberIndex.
const int lastTabLetter = 126;

// For each filter, the member lists by letter. They are filled by fileUnder along with the
// counters above, and cleared together with them.
MemberIndexLetters g_memberIndexLetterUsed[CMHL_Total];
MemberIndexLetters g_fileIndexLetterUsed[FMHL_Total];
MemberIndexLetters g_namespaceIndexLetterUsed[NMHL_Total];

//----------------------------------------------------------------------------
// The filters: each one's page name and tab text. A null text stands for
// the functions, whose title depends on the language options.

struct FilterSpec
{
  // Page name without extension. It points to a string literal, so it can be kept and captured as
  // a bare pointer.
  const char *fname;
  // A member pointer, so the text is fetched from the translator when the table is built and not
  // at program start.
  QCString (Translator::*title)();
};

// A row is found by its filter number, so the rows must stand in the order of the CMHL_ constants.
// A filter added without a row here would get null for its page name.
const FilterSpec g_classFilters[CMHL_Total] = {
    {"functions", &Translator::trAll},
    {"functions_func", 0},
    {"functions_vars", &Translator::trVariables},
    {"functions_type", &Translator::trTypedefs},
    {"functions_enum", &Translator::trEnumerations},
    {"functions_eval", &Translator::trEnumerationValues},
    {"functions_prop", &Translator::trProperties},
    {"functions_evnt", &Translator::trEvents},
    {"functions_rela", &Translator::trRelatedFunctions},
};

// The defines come last, after the filters that all three indexes share. This keeps the common
// filter numbers equal.
const FilterSpec g_fileFilters[FMHL_Total] = {
    {"globals", &Translator::trAll},
    {"globals_func", 0},
    {"globals_vars", &Translator::trVariables},
    {"globals_type", &Translator::trTypedefs},
    {"globals_enum", &Translator::trEnumerations},
    {"globals_eval", &Translator::trEnumerationValues},
    {"globals_defs", &Translator::trDefines},
};

// The shortest table: it ends with the filters that commonFilter can return.
const FilterSpec g_namespaceFilters[NMHL_Total] = {
    {"namespacemembers", &Translator::trAll},
    {"namespacemembers_func", 0},
    {"namespacemembers_vars", &Translator::trVariables},
    {"namespacemembers_type", &Translator::trTypedefs},
    {"namespacemembers_enum", &Translator::trEnumerations},
    {"namespacemembers_eval", &Translator::trEnumerationValues},
};

// Fortran is asked before VHDL, as in the chapter titles of the manual.
QCString functionsTitle()
{
  if (options().OPTIMIZE_FOR_FORTRAN) return theTranslator->trSubprograms();
  if (options().OPTIMIZE_OUTPUT_VHDL) return VhdlKinds::trFunctionAndProc();
  return theTranslator->trFunctions();
}

// Turns a table of member pointers into finished texts, row by row, so positions in the result are
// still filter numbers.
template <size_t N>
std::vector<CmhlInfo> buildFilterInfo(const FilterSpec (&specs)[N])
{
  std::vector<CmhlInfo> infos;
  QCString functions = functionsTitle();
  for (const FilterSpec &s : specs) infos.push_back({s.fname, s.title ? (theTranslator->*s.title)() : functions});
  return infos;
}

// The texts depend on language options through functionsTitle, which is why they are held in an
// OptionCached and not in plain statics.
OptionCached<std::vector<CmhlInfo>> g_cmhlInfo;
OptionCached<std::vector<CmhlInfo>> g_fmhlInfo;
OptionCached<std::vector<CmhlInfo>> g_nmhlInfo;

// Gives null for a filter number outside the table, such as -1 or N. The page writers below use
// the result without a test, so they must be given valid filters. The pointer leads into the
// cached vector and is only good while that vector lives.
template <size_t N>
const CmhlInfo *filterInfo(OptionCached<std::vector<CmhlInfo>> &cache, const FilterSpec (&specs)[N], int hl)
{
  if (hl < 0 || hl >= (int)N) return 0;
  return &cache.get([&specs] { return buildFilterInfo(specs); })[hl];
}

//----------------------------------------------------------------------------
// What sets the three indexes apart.

struct MemberIndex
{
  // The layout tab that supplies title, intro and visibility; the layout may have no such tab.
  LayoutNavEntry::Kind navKind;
  // Used by indexTitle as the fallback title.
  QCString (Translator::*defaultTitle)();
  // Used as the introduction of the "all" page when the layout has no tab for this index.
  QCString (Translator::*description)(bool extractAll);
  HighlightedItem hli;
  // The length of both arrays below; any filter number used with this index must be smaller.
  int numFilters;
  MemberIndexLetters *lists;
  // Kept equal to the number of entries in the matching lists, since page splitting, tabs and
  // help-index items are decided from the counters alone.
  int *counters;
  const CmhlInfo *(*info)(int hl);
  // Selects the link writer for the entries, as a position in writeLinkForMemberMap.
  DefinitionIntf::DefType linkType;
  // Whether the index's top item in the help index is marked as a folder.
  bool topIsFolder;
};

// The values are given by position, so a field added to `MemberIndex` has to be added at the same
// place in all three of these.
const MemberIndex g_classIndex = {LayoutNavEntry::ClassMembers,
                                  &Translator::trCompoundMembers,
                                  &Translator::trCompoundMembersDescription,
                                  HLI_Functions,
                                  CMHL_Total,
                                  g_memberIndexLetterUsed,
                                  documentedClassMembers,
                                  getCmhlInfo,
                                  Definition::TypeClass,
                                  true};
const MemberIndex g_fileIndex = {LayoutNavEntry::FileGlobals,
                                 &Translator::trFileMembers,
                                 &Translator::trFileMembersDescription,
                                 HLI_Globals,
                                 FMHL_Total,
                                 g_fileIndexLetterUsed,
                                 documentedFileMembers,
                                 getFmhlInfo,
                                 Definition::TypeFile,
                                 false};
const MemberIndex g_namespaceIndex = {LayoutNavEntry::NamespaceMembers,
                                      &Translator::trNamespaceMembers,
                                      &Translator::trNamespaceMemberDescription,
                                      HLI_NamespaceMembers,
                                      NMHL_Total,
                                      g_namespaceIndexLetterUsed,
                                      documentedNamespaceMembers,
                                      getNmhlInfo,
                                      Definition::TypeNamespace,
                                      false};

// Lists and counters are cleared together; a counter left behind would promise pages for lists
// that are empty.
void clearIndex(const MemberIndex &ix)
{
  for (int f = 0; f < ix.numFilters; f++)
  {
    ix.counters[f] = 0;
    ix.lists[f].clear();
  }
}

// The one place where members enter the lists, which keeps counters and lists in step. The
// letter's list comes into being on first use.
void fileUnder(const MemberIndex &ix, int filter, int letter, MemberDef *md)
{
  ix.lists[filter][letter].append(md);
  ix.counters[filter]++;
}

// The filter of functions, variables, typedefs, enumerations or their
// values (the same numbers in every index); 0 for any other member.
int commonFilter(const MemberDef *md)
{
  // The first match wins. Signals and slots count as functions. The result 0 is also the number of
  // "all", so callers can read it as "no list besides all".
  if (md->isFunction() || md->isSlot() || md->isSignal()) return CMHL_Functions;
  if (md->isVariable()) return CMHL_Variables;
  if (md->isTypedef()) return CMHL_Typedefs;
  if (md->isEnumerate()) return CMHL_Enums;
  if (md->isEnumValue()) return CMHL_EnumValues;
  return 0;
}

// Tries the shared kinds first, so a friend that is also a function goes under functions and not
// under related. Properties, events and related members exist only in the class index.
int classMemberFilter(const MemberDef *md, bool isFriendToHide)
{
  int filter = commonFilter(md);
  if (filter) return filter;
  if (md->isProperty()) return CMHL_Properties;
  if (md->isEvent()) return CMHL_Events;
  // A friend that is to be hidden falls through to 0 here, unless it is also related or foreign.
  if (md->isRelated() || md->isForeign() || (md->isFriend() && !isFriendToHide)) return CMHL_Related;
  return 0;
}

// A member outside classes, filed when its scope (`scopeListed`) is
// linkable.
void addScopeMemberToIndex(const MemberIndex &ix, MemberDef *md, bool scopeListed, bool withDefines)
{
  // noteIndexEntry predicts the outcome of these tests through scopeMemberFiled, so a condition
  // changed here must be changed there as well.
  if (!scopeListed || !md->isLinkableInProject()) return;
  int letter = memberIndexLetter(md);
  if (letter < 0) return;
  // Under "all" first and unconditionally; the kind only decides on a second list.
  fileUnder(ix, 0, letter, md);
  int filter = commonFilter(md);
  // Only the file index may ask for defines: the namespace index has no such filter, and this
  // number would lie beyond its arrays.
  if (!filter && withDefines && md->isDefine()) filter = FMHL_Defines;
  if (filter) fileUnder(ix, filter, letter, md);
}

//----------------------------------------------------------------------------
// Page names and the letters that have pages

// The first letter with members: its page is named like the filter.
int firstUsedLetter(const MemberIndexLetters &lists)
{
  // Relies on letters being entered only together with a member, so the first key always has a
  // list that is not empty.
  return lists.empty() ? -1 : lists.begin()->first;
}

// The page of `letter` among the pages of a filter (-1: the one page).
QCString memberIndexPageName(const QCString &fname, int letter, int firstLetter)
{
  // The first letter takes over the plain name, so links to the filter itself always find a page.
  // With 'a' as first letter of "functions", the page for 'a' is "functions" and the page for 'b'
  // is "functions_0x62".
  if (letter < 0 || letter == firstLetter) return fname;
  return fname + QCString().sprintf("_0x%02x", letter);
}

QCString indexTitle(const MemberIndex &ix, LayoutNavEntry *lne)
{
  return entryTitle(lne, (theTranslator->*ix.defaultTitle)());
}

//----------------------------------------------------------------------------
// One page of one filter

// The row of filter tabs: "all" always, the others when they have members.
void writeFilterTabs(OutputList &ol, const MemberIndex &ix, int hl, bool &first)
{
  // `first` is handed on by reference, so the caller's flag tells the item writer whether any tab
  // has come before.
  startQuickIndexList(ol);
  for (int f = 0; f < ix.numFilters; f++)
  {
    // Uses the counters, as addFilterTasks does, so a tab appears exactly when its filter has
    // pages.
    if (f != 0 && ix.counters[f] == 0) continue;
    const CmhlInfo *info = ix.info(f);
    startQuickIndexItem(ol, QCString(info->fname) + Lumenta::htmlFileExtension, f == hl, TRUE, first);
    ol.writeString(fixSpaces(info->title));
    endQuickIndexItem(ol);
  }
  endQuickIndexList(ol);
}

// All that one page needs, made ready before any page is written. Tasks hold a copy, since the
// original is reused for the next letter.
struct FilterPage
{
  int hl;
  int page; // the letter, or -1 for a filter on one page
  QCString fileName;
  QCString title;
  // Turns on both the letter tabs at the top and the lettered sections in the list; the tabs link
  // to the section anchors, so neither is of use alone.
  bool quickIndex;
  // May be null, and then the description from the translator serves as the introduction.
  LayoutNavEntry *lne;
};

void writeSortedMemberList(OutputList &ol, bool useSections, int page, const MemberIndexLetters &memberLists,
                           DefinitionIntf::DefType type);

void writeFilterPage(OutputList &ol, const MemberIndex &ix, const FilterPage &p)
{
  const CmhlInfo *info = ix.info(p.hl);
  MemberIndexLetters &letters = ix.lists[p.hl];
  bool first = TRUE;
  ol.startFile(p.fileName + Lumenta::htmlFileExtension, 0, p.title);
  ol.startQuickIndices();
  if (!options().DISABLE_INDEX)
  {
    ol.writeQuickLinks(TRUE, ix.hli, 0);
    writeFilterTabs(ol, ix, p.hl, first);
    // The last argument says whether the letters have pages of their own. On a single page the
    // tabs are mere anchors.
    if (p.quickIndex) writeQuickMemberIndex(ol, letters, p.page, info->fname, p.page >= 0);
  }
  ol.endQuickIndices();
  ol.writeSplitBar(p.fileName);
  ol.writeSearchInfo();
  ol.startContents();
  if (p.hl == 0)
  {
    // Only the "all" page has an introduction; the other filters get a non-breaking space in its
    // place.
    ol.startTextBlock(FALSE);
    ol.parseText(p.lne ? p.lne->intro() : (theTranslator->*ix.description)(options().EXTRACT_ALL));
    ol.endTextBlock(FALSE);
  }
  else
  {
    ol.writeString("&#160;");
  }
  // Only this page reads its letters' lists: it sorts them, wherever it
  // is written, and the step that hands out the pages stays short.
  writeMemberList(ol, p.quickIndex, p.page, letters, ix.linkType);
  endFile(ol);
}

// The pages of one filter as tasks, each page with its help-index items.
void addFilterTasks(OutputList &ol, const MemberIndex &ix, int hl, IndexTasks &tasks, IndexTaskWeights &weights)
{
  // The count alone decides the layout, so all members must have been filed before the tasks are
  // made. A filter without entries adds no task and no help-index item.
  int count = ix.counters[hl];
  if (count == 0) return;
  bool multiPageIndex = count > maxItemsBeforeMultiPageIndex;
  const CmhlInfo *info = ix.info(hl);
  const MemberIndexLetters &letters = ix.lists[hl];

  // Filled once with what the pages of the filter share; only the letter and file name change in
  // the loop below.
  FilterPage p;
  p.hl = hl;
  p.lne = navEntry(ix.navKind);
  p.title = indexTitle(ix, p.lne);
  if (hl != 0) p.title += " - " + info->title;
  p.quickIndex = count > maxItemsBeforeQuickIndex;
  // An index without a tab in the layout is still entered into the help index; only a tab that is
  // there and hidden keeps it out.
  bool addToIndex = p.lne == 0 || p.lne->visible();
  if (addToIndex)
  {
    QCString title = info->title;
    const char *fname = info->fname;
    // Help-index calls are tasks too, because nesting depends on their order relative to the
    // pages. With 180 members under 'a' and 70 under 'b', the tasks are folder item, page 'a',
    // page 'b', and leaving the folder, with weights 0, 180, 70 and 0.
    tasks.push_back([multiPageIndex, title, fname] {
      Lumenta::indexList->addContentsItem(multiPageIndex, title, 0, fname, 0, multiPageIndex, TRUE, 0);
      if (multiPageIndex) Lumenta::indexList->incContentsDepth();
    });
    // One weight per task: each push to `tasks` needs its partner here, or later weights would
    // belong to the wrong tasks.
    weights.push_back(0);
  }

  // Every letter with members gets its page, those beyond ASCII too.
  std::vector<int> pages;
  if (multiPageIndex)
    for (const auto &entry : letters) pages.push_back(entry.first);
  // A single page is marked by -1, which memberIndexPageName and the list writer take to mean all
  // letters.
  if (!multiPageIndex) pages.push_back(-1);
  int firstLetter = firstUsedLetter(letters);
  for (int page : pages)
  {
    p.page = page;
    p.fileName = memberIndexPageName(info->fname, page, firstLetter);
    // Letters are listed in the help index only under the folder that the task above opens, so
    // both hang on the same conditions.
    bool letterItem = multiPageIndex && addToIndex;
    // `p` is copied into the task, while `ol` and `ix` are references: the output list must
    // outlive the run of the tasks, and the index descriptions are constants that last for the
    // whole program.
    tasks.push_back([&ol, &ix, p, letterItem] {
      if (letterItem)
        Lumenta::indexList->addContentsItem(FALSE, letterText(p.page), 0, p.fileName, 0, FALSE, TRUE, 0);
      // Each page saves and restores the generator state itself, so it does not matter which task
      // ran before it in the same process.
      ol.pushGeneratorState();
      ol.disableAllBut(OutputGenerator::Html);
      writeFilterPage(ol, ix, p);
      ol.popGeneratorState();
    });
    // a page weighs the entries it lists
    auto letter = letters.find(page);
    // The one-page case has no entry for -1 in the map, so its weight is taken from the filter's
    // count.
    weights.push_back(page < 0 ? count : letter == letters.end() ? 0 : (double)letter->second.count());
  }

  if (multiPageIndex && addToIndex)
  {
    // Pairs with incContentsDepth in the folder task; its condition must stay the same, or
    // everything listed afterwards sits at the wrong depth.
    tasks.push_back([] { Lumenta::indexList->decContentsDepth(); });
    weights.push_back(0);
  }
}

void addMemberIndexTasks(OutputList &ol, const MemberIndex &ix, IndexTasks &tasks, IndexTaskWeights &weights)
{
  LayoutNavEntry *lne = navEntry(ix.navKind);
  // Without members there are no pages either, so the help index gets no item that leads nowhere.
  bool folder = ix.counters[0] > 0 && (lne == 0 || lne->visible());
  if (folder)
  {
    bool isDir = ix.topIsFolder;
    QCString title = indexTitle(ix, lne);
    const char *fname = ix.info(0)->fname;
    // The depth goes up whether or not the item is marked as a folder, so the filters of all three
    // indexes are nested below their index.
    tasks.push_back([isDir, title, fname] {
      Lumenta::indexList->addContentsItem(isDir, title, 0, fname, 0, FALSE, FALSE, 0);
      Lumenta::indexList->incContentsDepth();
    });
    weights.push_back(0);
  }
  // The filter tasks must lie between the two depth changes to end up under the index's item.
  for (int hl = 0; hl < ix.numFilters; hl++) addFilterTasks(ol, ix, hl, tasks, weights);
  if (folder)
  {
    // Closes the level opened above, under the same condition.
    tasks.push_back([] { Lumenta::indexList->decContentsDepth(); });
    weights.push_back(0);
  }
}

// Writes one filter on the spot. The empty runner makes runIndexTasks call the tasks in order in
// this process, so the weights are collected but not used.
void writeMemberIndexFiltered(OutputList &ol, const MemberIndex &ix, int hl)
{
  IndexTasks tasks;
  IndexTaskWeights weights;
  addFilterTasks(ol, ix, hl, tasks, weights);
  runIndexTasks(IndexTaskRunner(), tasks);
}

// As above, for all filters of the index and with its top item in the help index.
void writeMemberIndex(OutputList &ol, const MemberIndex &ix)
{
  IndexTasks tasks;
  IndexTaskWeights weights;
  addMemberIndexTasks(ol, ix, tasks, weights);
  runIndexTasks(IndexTaskRunner(), tasks);
}

//----------------------------------------------------------------------------
// The entries of a page

// A link to the scope of `md` unless the previous link went there already.
void writeScopeLink(OutputList &ol, MemberDef *md, const char *separator, QCString &prevName, const QCString &scopeName)
{
  // Overloads of one scope are neighbours after sorting and share one link, the one to the first
  // of them. Two overloads of `f` in A and one in B give "f(): A, B".
  if (scopeName == prevName) return;
  ol.docify(separator);
  ol.writeObjectLink(md->getReference(), md->getOutputFileBase(), md->anchor(), scopeName);
  ol.writeString("\n");
  prevName = scopeName;
}

// The last parameter carries the scope linked last from one call to the next.
typedef void (*LinkForMember)(OutputList &, MemberDef *, const char *, QCString &);
// Indexed by DefType in writeMemberListEntry, so the order must follow the values of TypeClass,
// TypeFile and TypeNamespace.
const LinkForMember writeLinkForMemberMap[] = {writeClassLinkForMember, writeFileLinkForMember,
                                               writeNamespaceLinkForMember};

// tolower() is only defined for values that fit an unsigned char (and EOF), while a letter here
// may be a larger code point. Anything outside ASCII is returned as it is.
int lowerLetter(int c) { return c >= 0 && c < 128 ? tolower(c) : c; }

// The state of one list while its entries are written.
struct MemberListState
{
  // The sort name of the open item, without its ignored prefix; empty until the first entry is
  // written.
  QCString prevName;
  // The scope linked last within the open item.
  QCString prevDefName;
  // Only for lists without sections: whether the one item list is still to be opened.
  bool first = TRUE;
  // No section yet, so there is no item list to close.
  bool firstSection = TRUE;
  // No item is open in the current list. It is still true at the end when nothing was written at
  // all.
  bool firstItem = TRUE;
};

// Closes what the previous section left open, the item before its list, and opens a new list for
// this letter.
void startLetterSection(OutputList &ol, MemberListState &s, int letter)
{
  if (!s.firstItem) ol.endItemListItem();
  if (!s.firstSection) ol.endItemList();
  QCString cs = letterText(letter);
  // Must be built like the anchor in writeQuickMemberIndex, or the letter tabs lead nowhere.
  QCString anchor = "index_" + letterToLabel(letter);
  QCString title = "- " + cs + " -";
  ol.startSection(anchor, title, SectionInfo::Subsection);
  ol.docify(title);
  ol.endSection(anchor, SectionInfo::Subsection);
  ol.startItemList();
  s.firstSection = FALSE;
  // The new list has no item yet, so the next entry must not close one.
  s.firstItem = TRUE;
}

void writeMemberListEntry(OutputList &ol, bool useSections, MemberListState &s, MemberDef *md,
                          DefinitionIntf::DefType type)
{
  // Decides on the "()" after the name; Objective-C methods go without it.
  bool isFunc = !md->isObjCMethod() && (md->isFunction() || md->isSlot() || md->isSignal());
  const QCString &name = md->name();
  // Grouping and sections go by the name without its ignored prefix, while the full name is what
  // the reader sees.
  QCString sortName = name.data() + getPrefixIndex(name);
  const char *sep = ", ";
  // Members of the same name share an item and only add scope links. This works because the sorted
  // lists bring them together.
  if (sortName != s.prevName)
  {
    int letter = lowerLetter(indexLetter(sortName));
    // Compared in lower case, so "Foo" and "foo" fall into one section. An empty previous name
    // marks the first entry, which always opens a section.
    if (useSections && (s.prevName.isEmpty() || lowerLetter(indexLetter(s.prevName)) != letter))
    {
      startLetterSection(ol, s, letter);
    }
    else if (!useSections && s.first)
    {
      ol.startItemList();
      s.first = FALSE;
    }
    // Right after a section start this is skipped, as startLetterSection has closed the previous
    // item already.
    if (!s.firstItem) ol.endItemListItem();
    ol.startItemListItem();
    s.firstItem = FALSE;
    ol.docify(name);
    if (isFunc) ol.docify("()");
    ol.writeString("\n");
    // Forgets the scope, so a new name gets its link even when it lies in the same scope as the
    // name before.
    s.prevDefName = "";
    sep = ": ";
    s.prevName = sortName;
  }
  // The cast turns a negative value into a huge one, so a single comparison guards both ends of
  // the table. Kinds beyond it get their name without a link.
  if ((size_t)type < sizeof(writeLinkForMemberMap) / sizeof(writeLinkForMemberMap[0]))
    writeLinkForMemberMap[type](ol, md, sep, s.prevDefName);
}

// The entries of letter `page` (all letters when -1), the lists sorted
// already: a page changes nothing another page reads.
void writeSortedMemberList(OutputList &ol, bool useSections, int page, const MemberIndexLetters &memberLists,
                           DefinitionIntf::DefType type)
{
  // Fresh for every list, so nothing carries over from one page to another.
  MemberListState state;
  for (const auto &entry : memberLists)
  {
    // With a letter given, the other lists are passed over without being read.
    if (page >= 0 && entry.first != page) continue;
    QListIterator<MemberDef> mli(entry.second);
    for (MemberDef *md; (md = mli.current()); ++mli) writeMemberListEntry(ol, useSections, state, md, type);
  }
  // Nothing was opened when no letter had members.
  if (state.firstItem) return;
  ol.endItemListItem();
  ol.endItemList();
}

} // namespace

//----------------------------------------------------------------------------

namespace
{

// A missing scope sorts before an existing one, and two missing ones are equal. This gives
// scopeless members a fixed place instead of a null access.
template <class Scope>
int compareScopeNames(const Scope *s1, const Scope *s2)
{
  if (s1 == s2) return 0;
  if (!s1 || !s2) return s1 ? 1 : -1;
  // Case counts here, unlike in the first look at member names.
  return qstrcmp(s1->name(), s2->name());
}

// The run's character type is the C locale's, so case folding is A-Z
// only, as tolower() does there.
inline int foldAscii(unsigned char c) { return (unsigned)(c - 'A') < 26u ? c + ('a' - 'A') : c; }
} // namespace

// The order of qstricmp then qstrcmp in one pass over the names: the
// index sort spends its time here.
int compareMemberIndexNames(const char *s1, const char *s2)
{
  // Null sorts before any string, and two nulls are equal.
  if (!s1 || !s2) return s1 ? 1 : (s2 ? -1 : 0);
  // The first difference in case only. It is kept aside and counts only if the names are otherwise
  // equal.
  int exact = 0;
  for (;; s1++, s2++)
  {
    // Unsigned, so bytes from 128 up sort after ASCII whatever the sign of plain char.
    unsigned char c1 = (unsigned char)*s1, c2 = (unsigned char)*s2;
    if (c1 != c2)
    {
      int d = foldAscii(c1) - foldAscii(c2);
      // Ends the loop at the latest when one name is a prefix of the other, since the terminator
      // folds to 0 and equals no other byte. "Foo" against "fop" returns -1 here, and the
      // difference between 'F' and 'f' is forgotten.
      if (d != 0) return d;
      if (exact == 0) exact = c1 - c2;
    }
    else if (c1 == '\0')
    {
      // Both names ended together. "Foo" against "foo" arrives with 'F' - 'f' = -32, so the
      // capital comes first.
      return exact;
    }
  }
}

// Names compare ignoring case. The sort is not stable, so equal names are
// ordered further by exact spelling and then by scope: an entry's members
// stay together, and so do the overloads of one scope, which share a link.
int MemberIndexList::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  const MemberDef *md1 = static_cast<MemberDef *>(item1);
  const MemberDef *md2 = static_cast<MemberDef *>(item2);
  int cmp = compareMemberIndexNames(md1->name(), md2->name());
  // Class, namespace and file are asked in turn, each only while everything before it was equal.
  // Overloads in one scope still compare as 0, so their order among themselves is left open.
  if (cmp == 0) cmp = compareScopeNames(md1->getClassDef(), md2->getClassDef());
  if (cmp == 0) cmp = compareScopeNames(md1->getNamespaceDef(), md2->getNamespaceDef());
  if (cmp == 0) cmp = compareScopeNames(md1->getFileDef(), md2->getFileDef());
  return cmp;
}

// These three accessors return null for a filter number that the index does not have.
const CmhlInfo *getCmhlInfo(int hl) { return filterInfo(g_cmhlInfo, g_classFilters, hl); }

const FmhlInfo *getFmhlInfo(int hl) { return filterInfo(g_fmhlInfo, g_fileFilters, hl); }

const NmhlInfo *getNmhlInfo(int hl) { return filterInfo(g_nmhlInfo, g_namespaceFilters, hl); }

void initClassMemberIndices() { clearIndex(g_classIndex); }

void initFileMemberIndices() { clearIndex(g_fileIndex); }

void initNamespaceMemberIndices() { clearIndex(g_namespaceIndex); }

// The letter comes from the name without its ignored prefix, in lower case for ASCII. An empty
// name has no letter and gives -1, which keeps the member out of the index.
int memberIndexLetter(const MemberDef *md)
{
  const QCString &n = md->name();
  if (n.isEmpty()) return -1;
  return lowerLetter(indexLetter(n.data() + getPrefixIndex(n)));
}

namespace
{

// Classes with a template master are left out, so members of template instances are not listed
// again beside those of the template.
bool classListed(ClassDef *cd) { return cd && cd->isLinkableInProject() && cd->templateMaster() == 0; }

bool scopeListed(Definition *scope) { return scope && scope->isLinkableInProject(); }

// The scopes' answers for one pass over all members: the members of a
// scope are met one by one among all the others, each asking of its scope.
class ListedScopes
{
public:
  // Classes have a test and a map of their own, because they must also pass the template check.
  bool ofClass(ClassDef *cd) { return answer(m_classes, cd, classListed); }
  bool of(Definition *scope) { return answer(m_scopes, scope, scopeListed); }

private:
  // Looks the scope up by address and asks it only at the first meeting. Null is a valid key: both
  // tests answer false for it, and that is remembered too. The answers go stale if a scope's
  // linkability changes, so an object should serve for one pass only.
  template <class T>
  static bool answer(std::unordered_map<const T *, bool> &known, T *d, bool (*listed)(T *))
  {
    auto it = known.find(d);
    if (it == known.end()) it = known.emplace(d, listed(d)).first;
    return it->second;
  }
  std::unordered_map<const ClassDef *, bool> m_classes;
  std::unordered_map<const Definition *, bool> m_scopes;
};

// The letter a class member is filed under, -1 when it is not filed;
// whether it is a friend the index hides from "all".
int classMemberLetter(MemberDef *md, bool listed, bool &isFriendToHide)
{
  // `isFriendToHide` is left untouched on this path, so callers set it to false beforehand.
  if (!listed || !md->isLinkableInProject()) return -1;
  int letter = memberIndexLetter(md);
  // Set only with HIDE_FRIEND_COMPOUNDS on and a type that declares a friend compound; whether the
  // member is a friend at all is tested by the callers.
  if (letter >= 0) isFriendToHide = options().HIDE_FRIEND_COMPOUNDS && isFriendCompound(md->typeString());
  return letter;
}

void fileClassMember(MemberDef *md, bool listed)
{
  bool isFriendToHide = false;
  int letter = classMemberLetter(md, listed, isFriendToHide);
  if (letter < 0) return;
  // A hidden friend stays out of "all" here, and classMemberFilter keeps it out of the related
  // list.
  if (!(md->isFriend() && isFriendToHide)) fileUnder(g_classIndex, CMHL_All, letter, md);
  int filter = classMemberFilter(md, isFriendToHide);
  if (filter) fileUnder(g_classIndex, filter, letter, md);
}

// The conditions of addScopeMemberToIndex without the filing. Both must agree, or a flag would
// announce an index that turns out empty.
bool scopeMemberFiled(MemberDef *md, bool scopeListed)
{
  return scopeListed && md->isLinkableInProject() && memberIndexLetter(md) >= 0;
}

// Where the members are filed a share at a time: the dictionary and the
// member reached, and the scopes' answers so far.
struct MemberFiling
{
  int dict = 0; // the member names, the function names, then none
  // Null between dictionaries; otherwise the name to go on from.
  std::unique_ptr<MemberNameSDict::Iterator> names;
  // Null when the current name has not been started; otherwise it stands on the next member to
  // file.
  std::unique_ptr<MemberNameIterator> members;
  // Lives as long as the filing, so the shares of one run profit from each other's answers.
  ListedScopes listed;
};

// Set exactly while a filing is under way. memberIndexHasEntries uses this to choose between the
// flags and the counters.
std::unique_ptr<MemberFiling> g_filing;

// Whether each index lists any member ("all" of it has entries), worked
// out before the members are filed.
bool g_indexHasEntries[3];

// Null either because the run has no such dictionary or because the number is past the last one.
MemberNameSDict *filingDict(int dict)
{
  if (dict == 0) return Lumenta::memberNameSDict;
  if (dict == 1) return Lumenta::functionNameSDict;
  return nullptr;
}

void fileMember(MemberFiling &f, MemberDef *md)
{
  // Members of the first dictionary go to the class index. In the second a namespace takes
  // precedence over the file, so a function in a namespace does not show up among the file
  // members.
  if (f.dict == 0)
    fileClassMember(md, f.listed.ofClass(md->getClassDef()));
  else if (NamespaceDef *nd = md->getNamespaceDef())
    addScopeMemberToIndex(g_namespaceIndex, md, f.listed.of(nd), false);
  else
    addScopeMemberToIndex(g_fileIndex, md, f.listed.of(md->getFileDef()), true);
}

// Whether `md`, of the dictionary `dict`, is listed under "all" of its
// index; sets the index's flag.
void noteIndexEntry(ListedScopes &listed, int dict, MemberDef *md)
{
  // Follows the same branches as fileMember, but only asks whether "all" would receive the member.
  if (dict == 0)
  {
    bool isFriendToHide = false;
    if (classMemberLetter(md, listed.ofClass(md->getClassDef()), isFriendToHide) >= 0 &&
        !(md->isFriend() && isFriendToHide))
      g_indexHasEntries[ClassMemberIndex] = true;
  }
  else if (NamespaceDef *nd = md->getNamespaceDef())
  {
    if (scopeMemberFiled(md, listed.of(nd))) g_indexHasEntries[NamespaceMemberIndex] = true;
  }
  else if (scopeMemberFiled(md, listed.of(md->getFileDef())))
  {
    g_indexHasEntries[FileMemberIndex] = true;
  }
}

// Whether the indexes of the members of `dict` all have entries known.
bool entriesKnown(int dict)
{
  // The first dictionary feeds one index and the second feeds two, so the second search may stop
  // only when both flags are set.
  if (dict == 0) return g_indexHasEntries[ClassMemberIndex];
  return g_indexHasEntries[NamespaceMemberIndex] && g_indexHasEntries[FileMemberIndex];
}

// Each index's flag, from its members up to the first it lists.
void findIndexEntries()
{
  // Flags from an earlier run would otherwise end the search at once.
  for (bool &has : g_indexHasEntries) has = false;
  ListedScopes listed;
  for (int dict = 0; dict < 2; dict++)
  {
    MemberNameSDict *names = filingDict(dict);
    if (names == nullptr) continue;
    MemberNameSDict::Iterator mnli(*names);
    // The flags are tested before the next name is fetched, so the search ends with the first hit.
    // If the project has no listed namespace member, though, the second dictionary is read to its
    // end.
    for (MemberName *mn; !entriesKnown(dict) && (mn = mnli.current()); ++mnli)
    {
      MemberNameIterator mni(*mn);
      for (MemberDef *md; !entriesKnown(dict) && (md = mni.current()); ++mni) noteIndexEntry(listed, dict, md);
    }
  }
}

} // namespace

// For filing a single member: the scope is asked directly, with no remembered answers.
void addClassMemberNameToIndex(MemberDef *md) { fileClassMember(md, classListed(md->getClassDef())); }

void addFileMemberNameToIndex(MemberDef *md)
{
  addScopeMemberToIndex(g_fileIndex, md, scopeListed(md->getFileDef()), true);
}

void addNamespaceMemberNameToIndex(MemberDef *md)
{
  addScopeMemberToIndex(g_namespaceIndex, md, scopeListed(md->getNamespaceDef()), false);
}

namespace
{
// Empties all three indexes and starts from the first dictionary. Calling it during a filing drops
// the progress made so far.
void beginFiling()
{
  initClassMemberIndices();
  initFileMemberIndices();
  initNamespaceMemberIndices();
  g_filing.reset(new MemberFiling);
}
} // namespace

void startMemberIndexFiling()
{
  beginFiling();
  // The flags must be ready before filing goes on, because memberIndexHasEntries answers from them
  // until it is done.
  findIndexEntries();
}

// Files up to `budget` members and returns true while some are left. Five members with a budget of
// 2 are filed as 2, 2 and 1, with the results true, true and false.
bool fileSomeMembersInIndex(size_t budget)
{
  // Nothing was started or all is done, so a further call does no harm.
  if (!g_filing) return false;
  MemberFiling &f = *g_filing;
  for (; f.dict < 2; f.dict++)
  {
    MemberNameSDict *dict = filingDict(f.dict);
    if (dict == nullptr) continue;
    // Created only when missing: a later call finds the old iterator and goes on where the last
    // one stopped.
    if (!f.names) f.names.reset(new MemberNameSDict::Iterator(*dict));
    // Moving on to the next name drops the member iterator, so the next name starts with a fresh
    // one.
    for (MemberName *mn; (mn = f.names->current()); ++*f.names, f.members.reset())
    {
      if (!f.members) f.members.reset(new MemberNameIterator(*mn));
      for (MemberDef *md; (md = f.members->current()); ++*f.members)
      {
        // Tested before the member is taken, so the iterators still point to it and the next call
        // files it. A budget of 0 therefore makes no progress while members remain.
        if (budget == 0) return true;
        budget--;
        fileMember(f, md);
      }
    }
    // The next dictionary needs an iterator of its own; a kept one would still walk the finished
    // dictionary.
    f.names.reset();
  }
  // Marks the end of filing: from here on the counters are complete and are used in place of the
  // flags.
  g_filing.reset();
  return false;
}

void finishMemberIndexFiling()
{
  // The largest possible budget, so one call normally does it all. If no filing is under way, the
  // loop ends at once.
  while (fileSomeMembersInIndex(~size_t(0)))
    ;
}

void addMembersToIndex()
{
  // filed at once, the tables answer what the tabs ask
  beginFiling();
  // The flags are not worked out on this path. They are not needed, as the filing is over before
  // anyone can ask.
  finishMemberIndexFiling();
}

bool memberIndexHasEntries(MemberIndexKind kind)
{
  // During filing the counters may still be 0 for an index that will have entries, so the flags
  // worked out beforehand answer instead.
  if (g_filing) return g_indexHasEntries[kind];
  // In the order of MemberIndexKind, which is used as the position here.
  const MemberIndex *ix[] = {&g_classIndex, &g_fileIndex, &g_namespaceIndex};
  return ix[kind]->counters[0] > 0;
}

void writeQuickMemberIndex(OutputList &ol, const MemberIndexLetters &charUsed, int page, QCString fullName,
                           bool multiPage)
{
  bool first = TRUE;
  // Needed for the links, since the first letter's page bears the plain name of the filter.
  int firstLetter = firstUsedLetter(charUsed);
  startQuickIndexList(ol, TRUE);
  for (const auto &entry : charUsed)
  {
    int i = entry.first;
    // Skips the tab only: members under such a letter keep their section and, on split indexes,
    // their page.
    if (i < firstTabLetter || (i > lastTabLetter && i < 128) || entry.second.isEmpty()) continue;
    QCString anchor = "#index_" + letterToLabel(i);
    QCString link = anchor;
    // The anchor stays on the link even with a page per letter. For 'b' of "functions" this gives
    // "functions_0x62", the file extension and the anchor, or plain "functions" when 'b' is the
    // first letter.
    if (multiPage) link = memberIndexPageName(fullName, i, firstLetter) + Lumenta::htmlFileExtension + anchor;
    // On a single page `page` is -1, so no tab is highlighted.
    startQuickIndexItem(ol, link, i == page, TRUE, first);
    // A letter may be '<' or '&', which must be escaped before it is written into the page.
    ol.writeString(convertToHtml(letterText(i)));
    endQuickIndexItem(ol);
  }
  endQuickIndexList(ol);
}

// Sorts just the lists this page shows, in place, and then writes them. Pages of other letters are
// not touched; the one page of an unsplit filter sorts all of its lists.
void writeMemberList(OutputList &ol, bool useSections, int page, MemberIndexLetters &memberLists,
                     DefinitionIntf::DefType type)
{
  for (auto &entry : memberLists)
    if (page < 0 || entry.first == page) entry.second.sort();
  writeSortedMemberList(ol, useSections, page, memberLists, type);
}

// Does nothing for a member without a class. `prevClassName` is updated by writeScopeLink and must
// be passed on unchanged for the next member of the same entry.
void writeClassLinkForMember(OutputList &ol, MemberDef *md, const char *separator, QCString &prevClassName)
{
  ClassDef *cd = md->getClassDef();
  if (cd) writeScopeLink(ol, md, separator, prevClassName, cd->displayName());
}

void writeFileLinkForMember(OutputList &ol, MemberDef *md, const char *separator, QCString &prevFileName)
{
  FileDef *fd = md->getFileDef();
  if (fd) writeScopeLink(ol, md, separator, prevFileName, fd->name());
}

void writeNamespaceLinkForMember(OutputList &ol, MemberDef *md, const char *separator, QCString &prevNamespaceName)
{
  NamespaceDef *nd = md->getNamespaceDef();
  if (nd) writeScopeLink(ol, md, separator, prevNamespaceName, nd->name());
}

// `hl` must be one of the real filters; CMHL_Total itself would reach beyond the counters.
void writeClassMemberIndexFiltered(OutputList &ol, ClassMemberHighlight hl)
{
  writeMemberIndexFiltered(ol, g_classIndex, hl);
}

void writeFileMemberIndexFiltered(OutputList &ol, FileMemberHighlight hl)
{
  writeMemberIndexFiltered(ol, g_fileIndex, hl);
}

void writeNamespaceMemberIndexFiltered(OutputList &ol, NamespaceMemberHighlight hl)
{
  writeMemberIndexFiltered(ol, g_namespaceIndex, hl);
}

void writeClassMemberIndex(OutputList &ol) { writeMemberIndex(ol, g_classIndex); }

void writeFileMemberIndex(OutputList &ol) { writeMemberIndex(ol, g_fileIndex); }

void writeNamespaceMemberIndex(OutputList &ol) { writeMemberIndex(ol, g_namespaceIndex); }

// Appends to the caller's lists and writes nothing yet. The members must be filed before this
// call, and `ol` must live until the tasks have run.
void addClassMemberIndexTasks(OutputList &ol, IndexTasks &tasks, IndexTaskWeights &weights)
{
  addMemberIndexTasks(ol, g_classIndex, tasks, weights);
}

void addFileMemberIndexTasks(OutputList &ol, IndexTasks &tasks, IndexTaskWeights &weights)
{
  addMemberIndexTasks(ol, g_fileIndex, tasks, weights);
}

void addNamespaceMemberIndexTasks(OutputList &ol, IndexTasks &tasks, IndexTaskWeights &weights)
{
  addMemberIndexTasks(ol, g_namespaceIndex, tasks, weights);
}

// Returns to the state before any filing. An unfinished filing is dropped first, so
// memberIndexHasEntries reads the cleared counters and answers false for every index.
void resetMemberIndexState()
{
  g_filing.reset();
  initClassMemberIndices();
  initFileMemberIndices();
  initNamespaceMemberIndices();
}
