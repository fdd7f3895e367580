// The page frame shared by every page of every kind.
#include "index/index.h"

#include <vector>

#include "config/config.h"
#include "config/message.h"
#include "index/indexintf.h"
#include "model/classdef.h"
#include "model/definition.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "output/htmlgen.h"
#include "output/outputlist.h"
#include "util/util.h"
#include "util/symutil.h"

namespace
{

// Options read on the first call and kept for the run; each function
// keeps its own copy.
struct CachedBool
{
  const char *option;
  bool read;
  bool value;
  bool get()
  {
    if (!read)
    {
      value = Config::instance()->getBool(__FILE__, __LINE__, option);
      read = true;
    }
    return value;
  }
};

CachedBool g_startFileDisableIndex = {"DISABLE_INDEX", false, false};
CachedBool g_endFileTreeView = {"GENERATE_TREEVIEW", false, false};
CachedBool g_endFileNavPathTreeView = {"GENERATE_TREEVIEW", false, false};

const char *const docContentEnd = "</div><!-- doc-content -->\n";

} // namespace

void resetPageFrameOptionCache()
{
  g_startFileDisableIndex.read = false;
  g_endFileTreeView.read = false;
  g_endFileNavPathTreeView.read = false;
}

void startFile(OutputList &ol, const char *name, const char *manName, const char *title, HighlightedItem hli,
               bool additionalIndices, const char *altSidebarName)
{
  bool disableIndex = g_startFileDisableIndex.get();
  ol.startFile(name, manName, title);
  ol.startQuickIndices();
  if (!disableIndex) ol.writeQuickLinks(TRUE, hli, name);
  if (!additionalIndices) ol.endQuickIndices();
  ol.writeSplitBar(altSidebarName ? altSidebarName : name);
  ol.writeSearchInfo();
}

void endFile(OutputList &ol, bool skipNavIndex, bool skipEndContents, const QCString &navPath)
{
  bool generateTreeView = g_endFileTreeView.get();
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  if (!skipNavIndex)
  {
    if (!skipEndContents) ol.endContents();
    if (generateTreeView) ol.writeString(docContentEnd);
  }
  ol.writeFooter(navPath);
  ol.popGeneratorState();
  ol.endFile();
}

void endFileWithNavPath(Definition *d, OutputList &ol)
{
  bool generateTreeView = g_endFileNavPathTreeView.get();
  QCString navPath;
  if (generateTreeView)
  {
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    ol.writeString(docContentEnd);
    ol.popGeneratorState();
    if (d) navPath = d->navigationPathAsString();
  }
  endFile(ol, generateTreeView, TRUE, navPath);
}

void startTitle(OutputList &ol, const char *fileName, Definition *def)
{
  ol.startHeaderSection();
  if (def) def->writeSummaryLinks(ol);
  ol.startTitleHead(fileName);
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
}

void endTitle(OutputList &ol, const char *fileName, const char *name)
{
  ol.popGeneratorState();
  ol.endTitleHead(fileName, name);
  ol.endHeaderSection();
}

void startQuickIndexList(OutputList &ol, bool letterTabs)
{
  if (letterTabs)
    ol.writeString("  <div id=\"navrow4\" class=\"tabs3\">\n");
  else
    ol.writeString("  <div id=\"navrow3\" class=\"tabs2\">\n");
  ol.writeString("    <ul class=\"tablist\">\n");
}

void endQuickIndexList(OutputList &ol)
{
  ol.writeString("    </ul>\n");
  ol.writeString("  </div>\n");
}

void startQuickIndexItem(OutputList &ol, const char *l, bool hl, bool, bool &first)
{
  first = FALSE;
  ol.writeString("      <li");
  if (hl) ol.writeString(" class=\"current\"");
  ol.writeString("><a ");
  ol.writeString("href=\"");
  ol.writeString(l);
  ol.writeString("\">");
  ol.writeString("<span>");
}

void endQuickIndexItem(OutputList &ol)
{
  ol.writeString("</span>");
  ol.writeString("</a>");
  ol.writeString("</li>\n");
}

QCString fixSpaces(const QCString &s)
{
  QCString result;
  for (uint i = 0; i < s.length(); i++)
  {
    if (s.at(i) == ' ')
      result += "&#160;";
    else
      result += s.at(i);
  }
  return result;
}

//----------------------------------------------------------------------------
// Counting

int annotatedClasses = 0;
int annotatedClassesPrinted = 0;
int hierarchyClasses = 0;
int documentedHtmlFiles = 0;
int documentedFiles = 0;
int documentedPages = 0;
int indexedPages = 0;
int documentedGroups = 0;
int documentedNamespaces = 0;
int documentedDirs = 0;

namespace
{

// Which tab kinds have had their index handled; grows on demand and lives
// for the run, so a kind met twice in the layout writes its page once.
std::vector<bool> g_indexWritten;

int navCounter(NavCounter c)
{
  switch (c)
  {
    case NavIndexedPages: return indexedPages;
    case NavDocumentedGroups: return documentedGroups;
    case NavDocumentedNamespaces: return documentedNamespaces;
    case NavAnnotatedClasses: return annotatedClasses;
    case NavHierarchyClasses: return hierarchyClasses;
    case NavDocumentedHtmlFiles: return documentedHtmlFiles;
    case NavExamples: return Lumenta::exampleSDict ? (int)Lumenta::exampleSDict->count() : 0;
    // The member counters are filled by the member index pass.
    case NavDocumentedNamespaceMembers:
    case NavDocumentedClassMembers:
    case NavDocumentedFileMembers: return 0;
  }
  return 0;
}

} // namespace

void resetIndexState()
{
  annotatedClasses = annotatedClassesPrinted = hierarchyClasses = 0;
  documentedHtmlFiles = documentedFiles = documentedPages = indexedPages = 0;
  documentedGroups = documentedNamespaces = documentedDirs = 0;
  g_indexWritten.clear();
}

void countDataStructures()
{
  annotatedClasses = countAnnotatedClasses(&annotatedClassesPrinted);
  hierarchyClasses = countClassHierarchy();
  countFiles(documentedHtmlFiles, documentedFiles);
  countRelatedPages(documentedPages, indexedPages);
  documentedGroups = countGroups();
  documentedNamespaces = countNamespaces();
  documentedDirs = countDirs();
  setNavCounterHook(navCounter);
}

void countRelatedPages(int &docPages, int &indexPages)
{
  docPages = indexPages = 0;
  if (!Lumenta::pageSDict) return;
  PageSDict::Iterator pdi(*Lumenta::pageSDict);
  for (PageDef *pd; (pd = pdi.current()); ++pdi)
  {
    if (pd->visibleInIndex()) indexPages++;
    if (pd->documentedPage()) docPages++;
  }
}

int countGroups()
{
  int count = 0;
  if (!Lumenta::groupSDict) return count;
  GroupSDict::Iterator gli(*Lumenta::groupSDict);
  for (GroupDef *gd; (gd = gli.current()); ++gli)
  {
    if (!gd->isReference())
    {
      gd->visited = FALSE;
      count++;
    }
  }
  return count;
}

int countDirs()
{
  int count = 0;
  if (!Lumenta::directories) return count;
  SDict<DirDef>::Iterator dli(*Lumenta::directories);
  for (DirDef *dd; (dd = dli.current()); ++dli)
  {
    if (dd->isLinkableInProject())
    {
      dd->visited = FALSE;
      count++;
    }
  }
  return count;
}

int countNamespaces()
{
  int count = 0;
  if (!Lumenta::namespaceSDict) return count;
  NamespaceSDict::Iterator nli(*Lumenta::namespaceSDict);
  for (NamespaceDef *nd; (nd = nli.current()); ++nli)
  {
    if (nd->isLinkableInProject()) count++;
  }
  return count;
}

int countAnnotatedClasses(int *cp)
{
  int count = 0;
  int countPrinted = 0;
  if (Lumenta::classSDict)
  {
    ClassSDict::Iterator cli(*Lumenta::classSDict);
    for (ClassDef *cd; (cd = cli.current()); ++cli)
    {
      if (cd->isLinkableInProject() && cd->templateMaster() == 0)
      {
        if (!cd->isEmbeddedInOuterScope()) countPrinted++;
        count++;
      }
    }
  }
  *cp = countPrinted;
  return count;
}

int countClassesInTreeList(const ClassSDict &cl)
{
  int count = 0;
  ClassSDict::Iterator cli(cl);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
  {
    if (!hasVisibleRoot(cd->baseClasses()) && cd->isVisibleInHierarchy() && cd->subClasses()) count++;
  }
  return count;
}

int countClassHierarchy()
{
  int count = 0;
  for (ClassSDict *cl : {Lumenta::classSDict, Lumenta::hiddenClasses})
  {
    if (!cl) continue;
    initClassHierarchy(cl);
    count += countClassesInTreeList(*cl);
  }
  return count;
}

void countFiles(int &htmlFiles, int &files)
{
  htmlFiles = files = 0;
  if (!Lumenta::inputNameList) return;
  FileNameListIterator fnli(*Lumenta::inputNameList);
  for (FileName *fn; (fn = fnli.current()); ++fnli)
  {
    FileListIterator fni(*fn);
    for (FileDef *fd; (fd = fni.current()); ++fni)
    {
      bool src = false;
      bool doc = fileVisibleInIndex(fd, src);
      if (doc || src) htmlFiles++;
      if (doc) files++;
    }
  }
}

//----------------------------------------------------------------------------
// The index hierarchy

namespace
{

// One level of a nested index list, opened or closed.
void indexHierarchyLevel(OutputList &ol, int level, bool open)
{
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  ol.disable(OutputGenerator::Html);
  if (level < 6)
  {
    if (open)
      ol.startIndexList();
    else
      ol.endIndexList();
  }
  ol.enableAll();
  ol.disable(OutputGenerator::Latex);
  ol.disable(OutputGenerator::RTF);
  if (open)
    ol.startItemList();
  else
    ol.endItemList();
  ol.popGeneratorState();
}

// A help-index folder titled after the tab; the caller closes it.
void addFolderItem(LayoutNavEntry *lne)
{
  Lumenta::indexList->addContentsItem(TRUE, lne->title(), 0, 0, 0, FALSE, FALSE, 0);
  Lumenta::indexList->incContentsDepth();
}

// A user link's target as the help index wants it: relative links carry
// "!", absolute ones "^".
QCString userTabUrl(LayoutNavEntry *lne, bool &isRelative)
{
  QCString url = correctURL(lne->url(), "!");
  isRelative = url.at(0) == '!';
  if (!isRelative) url.prepend("^");
  return url;
}

void addUserLinkItem(LayoutNavEntry *lne, const QCString &url, bool isRelative)
{
  QCString base = lne->baseFile();
  bool isRef = base.left(4) == "@ref" || base.left(4) == "\\ref";
  Lumenta::indexList->addContentsItem(TRUE, lne->title(), 0, url, 0, FALSE, isRef || isRelative, 0);
}

// A Namespaces, Classes or Files tab writes its list page only when the tab
// tree holds another tab of its kind; normally the list page comes from the
// NamespaceList, ClassList or FileList child.
bool otherTabOfKind(LayoutNavEntry *lne)
{
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  LayoutNavEntry *found = root ? root->find(lne->kind()) : 0;
  return found && found != lne;
}

bool showNamespaces()
{
  static bool value = Config_getBool("SHOW_NAMESPACES");
  return value;
}

bool showNamespaceList()
{
  static bool value = Config_getBool("SHOW_NAMESPACES");
  return value;
}

bool showFiles()
{
  static bool value = Config_getBool("SHOW_FILES");
  return value;
}

bool showFileList()
{
  static bool value = Config_getBool("SHOW_FILES");
  return value;
}

// A tab that stands for a folder and possibly its list page.
bool writeFolderTab(OutputList &ol, LayoutNavEntry *lne, int count, const char *message,
                    void (*writer)(OutputList &))
{
  bool folder = count > 0 && lne->visible();
  if (folder) addFolderItem(lne);
  if (otherTabOfKind(lne))
  {
    msg("%s", message);
    writer(ol);
  }
  return folder;
}

// Acts on one tab whose kind was not handled yet; true when it opened a
// help-index folder that must be closed after its children.
bool writeIndexOfKind(OutputList &ol, LayoutNavEntry *lne)
{
  switch (lne->kind())
  {
    case LayoutNavEntry::MainPage:
      msg("Generating index page...\n");
      writeIndex(ol);
      break;
    case LayoutNavEntry::Pages:
      msg("Generating page index...\n");
      writePageIndex(ol);
      break;
    case LayoutNavEntry::Modules:
      msg("Generating module index...\n");
      writeGroupIndex(ol);
      break;
    case LayoutNavEntry::Namespaces:
      if (showNamespaces())
        return writeFolderTab(ol, lne, documentedNamespaces, "Generating namespace index...\n", writeNamespaceIndex);
      break;
    case LayoutNavEntry::NamespaceList:
      if (showNamespaceList())
      {
        msg("Generating namespace index...\n");
        writeNamespaceIndex(ol);
      }
      break;
    case LayoutNavEntry::NamespaceMembers:
      msg("Generating namespace member index...\n");
      writeNamespaceMemberIndex(ol);
      break;
    case LayoutNavEntry::Classes:
      return writeFolderTab(ol, lne, annotatedClasses, "Generating annotated compound index...\n", writeAnnotatedIndex);
    case LayoutNavEntry::ClassList:
      msg("Generating annotated compound index...\n");
      writeAnnotatedIndex(ol);
      break;
    case LayoutNavEntry::ClassIndex:
      msg("Generating alphabetical compound index...\n");
      writeAlphabeticalIndex(ol);
      break;
    case LayoutNavEntry::ClassHierarchy:
      msg("Generating hierarchical class index...\n");
      writeHierarchicalIndex(ol);
      if (Config_getBool("HAVE_DOT") && Config_getBool("GRAPHICAL_HIERARCHY"))
      {
        msg("Generating graphical class hierarchy...\n");
        writeGraphicalClassHierarchy(ol);
      }
      break;
    case LayoutNavEntry::ClassMembers:
      msg("Generating member index...\n");
      writeClassMemberIndex(ol);
      break;
    case LayoutNavEntry::Files:
      if (showFiles())
        return writeFolderTab(ol, lne, documentedHtmlFiles, "Generating file index...\n", writeFileIndex);
      break;
    case LayoutNavEntry::FileList:
      if (showFileList())
      {
        msg("Generating file index...\n");
        writeFileIndex(ol);
      }
      break;
    case LayoutNavEntry::FileGlobals:
      msg("Generating file member index...\n");
      writeFileMemberIndex(ol);
      break;
    case LayoutNavEntry::Examples:
      msg("Generating example index...\n");
      writeExampleIndex(ol);
      break;
    case LayoutNavEntry::User:
    {
      bool isRelative = false;
      QCString url = userTabUrl(lne, isRelative);
      addUserLinkItem(lne, url, isRelative);
      break;
    }
    case LayoutNavEntry::UserGroup:
    {
      bool folder = false;
      if (lne->visible())
      {
        bool isRelative = false;
        QCString url = userTabUrl(lne, isRelative);
        if (url == "![none]")
          Lumenta::indexList->addContentsItem(TRUE, lne->title(), 0, 0, 0, FALSE, FALSE, 0);
        else
          addUserLinkItem(lne, url, isRelative);
        Lumenta::indexList->incContentsDepth();
        folder = true;
      }
      writeUserGroupStubPage(ol, lne);
      return folder;
    }
  }
  return false;
}

} // namespace

void startIndexHierarchy(OutputList &ol, int level)
{
  indexHierarchyLevel(ol, level, true);
}

void endIndexHierarchy(OutputList &ol, int level)
{
  indexHierarchyLevel(ol, level, false);
}

void writeIndexHierarchy(OutputList &ol)
{
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  if (root) writeIndexHierarchyEntries(ol, root->children());
}

void writeIndexHierarchyEntries(OutputList &ol, const QList<LayoutNavEntry> &entries)
{
  QListIterator<LayoutNavEntry> eli(entries);
  for (LayoutNavEntry *lne; (lne = eli.current()); ++eli)
  {
    size_t kind = (size_t)lne->kind();
    if (kind >= g_indexWritten.size()) g_indexWritten.resize(kind + 1, false);
    bool needsClosing = false;
    if (!g_indexWritten[kind])
    {
      needsClosing = writeIndexOfKind(ol, lne);
      if (lne->kind() != LayoutNavEntry::User && lne->kind() != LayoutNavEntry::UserGroup) g_indexWritten[kind] = true;
    }
    writeIndexHierarchyEntries(ol, lne->children());
    if (needsClosing) Lumenta::indexList->decContentsDepth();
  }
}

//----------------------------------------------------------------------------
// Stand-ins for the index pages still to be built: each tab kind is
// dispatched and its help-index folders balanced, but no page is written yet.

void writeIndex(OutputList &) {}
void writePageIndex(OutputList &) {}
void writeGroupIndex(OutputList &) {}
void writeNamespaceIndex(OutputList &) {}
void writeNamespaceMemberIndex(OutputList &) {}
void writeAnnotatedIndex(OutputList &) {}
void writeAlphabeticalIndex(OutputList &) {}
void writeHierarchicalIndex(OutputList &) {}
void writeGraphicalClassHierarchy(OutputList &) {}
void writeClassMemberIndex(OutputList &) {}
void writeFileIndex(OutputList &) {}
void writeFileMemberIndex(OutputList &) {}
void writeExampleIndex(OutputList &) {}
void writeUserGroupStubPage(OutputList &, LayoutNavEntry *) {}
void writeGraphInfo(OutputList &) {}
