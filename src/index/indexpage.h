// What the index page writers share: the tab of a page and its texts, the
// page frame up to the contents, the one-line brief of a list row, the HTML
// half of a tree page, and the order of the sorted index lists.
#ifndef INDEX_INDEXPAGE_H
#define INDEX_INDEXPAGE_H

#include <algorithm>
#include <utility>
#include <vector>

#include "qcstring.h"
#include "qgstring.h"
#include "base/ftextstream.h"
#include "index/ftvhelp.h"
#include "doc/indexintf.h"
#include "model/lumenta.h"
#include "output/layout.h"
#include "output/outputgen.h"
#include "output/outputlist.h"

class Definition;

//! The first tab of `kind` in the layout, or null.
LayoutNavEntry *navEntry(LayoutNavEntry::Kind kind);
//! The list tab of a kind, else its folder tab.
LayoutNavEntry *listEntry(LayoutNavEntry::Kind listKind, LayoutNavEntry::Kind folderKind);
//! An index page without a tab of its kind is still listed in the help index.
bool entryVisible(LayoutNavEntry *lne);
QCString entryTitle(LayoutNavEntry *lne, const QCString &fallback);
QCString entryIntro(LayoutNavEntry *lne, const QCString &fallback);

//! The index page frame up to the start of the contents.
void startIndexPage(OutputList &ol, const char *file, const QCString &title, HighlightedItem hli);
void writeIntroText(OutputList &ol, const QCString &intro);
//! The brief of an index row, on one line and linked from the index.
void writeIndexBrief(OutputList &ol, Definition *d);

//! The HTML half of a tree page: a help-index folder titled `title` for
//! page `file` (when `addToIndex`), and the inline tree that `fill` builds
//! in a private navigation tree.
template <class Fill>
void writeListTree(OutputList &ol, const QCString &title, const char *file, bool addToIndex, Fill fill)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  if (addToIndex)
  {
    Lumenta::indexList->addContentsItem(TRUE, title, 0, file, 0, TRUE, TRUE, 0);
    Lumenta::indexList->incContentsDepth();
  }
  FTVHelp *ftv = new FTVHelp(FALSE);
  fill(ftv);
  ftv->generateTreeViewInline([&ol](const char *s) { ol.writeString(s); });
  delete ftv;
  if (addToIndex) Lumenta::indexList->decContentsDepth();
  ol.popGeneratorState();
}

//! Orders `items` as inserting them one by one into a sorted list would,
//! each before the first item whose key does not compare lower (qstricmp):
//! equal keys end in reverse order of arrival. A stable sort of the
//! reversed sequence gives that order in n log n. `key` maps an item to a
//! QCString and is called once per item.
template <class T, class Key>
void sortAsInserted(std::vector<T> &items, Key key)
{
  std::vector<std::pair<QCString, T>> keyed;
  keyed.reserve(items.size());
  for (auto it = items.rbegin(); it != items.rend(); ++it) keyed.emplace_back(key(*it), *it);
  std::stable_sort(keyed.begin(), keyed.end(), [](const std::pair<QCString, T> &a, const std::pair<QCString, T> &b) {
    return qstricmp(a.first.data(), b.first.data()) < 0;
  });
  for (size_t i = 0; i < keyed.size(); i++) items[i] = keyed[i].second;
}

#endif
