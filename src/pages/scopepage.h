// What the pages of files, namespaces, groups and directories share: the
// walk over their layout entries, the brief paragraph, the repeated brief
// and the detailed text, the author section, the quick member links of the
// separate member pages and the lines of their tag-file compounds.
#ifndef PAGES_SCOPEPAGE_H
#define PAGES_SCOPEPAGE_H

#include <cstddef>
#include <functional>
#include <initializer_list>

#include "qcstring.h"
#include "qlist.h"
#include "config/message.h"
#include "output/layout.h"
#include "output/outputlist.h"

class Definition;
class MemberDef;
class MemberList;

//! One row of a page's dispatch table: what a layout entry of `kind` writes.
template <class T>
struct LayoutAction
{
  LayoutDocEntry::Kind kind;
  void (*act)(T &def, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang);
};

//! The action of an entry whose section this system does not write yet.
template <class T>
void writesNothing(T &, OutputList &, const LayoutDocEntry &, SrcLangExt)
{
}

//! Reports an entry that belongs to another kind of page; `part` names the
//! page kind ("File", "Namespace", ...).
void reportForeignLayoutEntry(const LayoutDocEntry &e, const char *part);

//! Walks the entries of `part` in order through `table`. A member
//! documentation bracket that the layout opens but never closes (or closes
//! twice) is balanced here, so the page leaves the output state and the
//! warning switch as it found them.
template <class T, size_t N>
void walkPageLayout(T &def, OutputList &ol, LayoutDocManager::LayoutPart part, const LayoutAction<T> (&table)[N],
                    const char *partName)
{
  const LayoutAction<T> *defEnd = 0;
  for (const LayoutAction<T> &a : table)
    if (a.kind == LayoutDocEntry::MemberDefEnd) defEnd = &a;
  static const LayoutDocEntrySimple closing(LayoutDocEntry::MemberDefEnd);
  SrcLangExt lang = def.getLanguage();
  bool docBracketOpen = false;
  QListIterator<LayoutDocEntry> eli(LayoutDocManager::instance().docEntries(part));
  for (LayoutDocEntry *lde; (lde = eli.current()); ++eli)
  {
    const LayoutAction<T> *action = 0;
    for (const LayoutAction<T> &a : table)
      if (a.kind == lde->kind()) action = &a;
    if (action == 0)
    {
      reportForeignLayoutEntry(*lde, partName);
      continue;
    }
    if (lde->kind() == LayoutDocEntry::MemberDefStart)
    {
      if (docBracketOpen) continue;
      docBracketOpen = true;
    }
    else if (lde->kind() == LayoutDocEntry::MemberDefEnd)
    {
      if (!docBracketOpen) continue;
      docBracketOpen = false;
    }
    action->act(def, ol, *lde, lang);
  }
  if (docBracketOpen && defEnd) defEnd->act(def, ol, closing, lang);
}

//! The title of a section entry in `lang`.
QCString sectionTitle(const LayoutDocEntry &e, SrcLangExt lang);

//! The brief paragraph (with the "More..." link to the details) and the
//! synopsis call that follows it in every case.
void writeScopeBriefDescription(OutputList &ol, Definition *d);

//! The "details" anchor alone (HTML only), the target of "More...".
void writeDetailsAnchor(OutputList &ol);

//! The ruler (not HTML), the "details" anchor (HTML only) and the section
//! heading of a detailed description.
void writeDetailsHeading(OutputList &ol, const QCString &title);

//! The repeated brief (REPEAT_BRIEF), the man-page separator and the
//! detailed text of a detailed description.
void writeScopeDetailedText(OutputList &ol, Definition *d);

//! The member documentation bracket of file and namespace pages: with
//! separate member pages, HTML shows the documentation only there, and
//! the page itself raises no documentation warnings.
void startScopeMemberDocumentation(OutputList &ol, bool separatePages);
void endScopeMemberDocumentation(OutputList &ol, bool separatePages);

//! The man page's author section.
void writeScopeAuthorSection(OutputList &ol);

//! Writes `text` to the man page alone.
void writeManOnly(OutputList &ol, const char *text);

//! The navigation table of the members of `all` that `belongs` accepts
//! and that are linkable; `currentMd` is marked.
void writeScopeQuickMemberLinks(OutputList &ol, const MemberList *all, const MemberDef *currentMd,
                                bool (*belongs)(const MemberDef *md, const Definition *scope), const Definition *scope);

//! A compound list of a page that gets a summary link when it is visible.
struct SummaryCompoundLink
{
  LayoutDocEntry::Kind kind;
  const char *anchor;
  bool visible;
};

//! The summary links of a file, namespace or group page (HTML only), in layout
//! order: the visible compound lists of `compounds`, and the member
//! declaration lists `memberList` gives that are visible.
void writeScopeSummaryLinks(OutputList &ol, LayoutDocManager::LayoutPart part, SrcLangExt lang,
                            std::initializer_list<SummaryCompoundLink> compounds,
                            const std::function<MemberList *(MemberListType)> &memberList);

//! The separate member pages of the documentation lists of a scope (HTML
//! only).
void writeScopeMemberPages(OutputList &ol, QList<MemberList> &lists, const char *scopeName, Definition *container);

//! Makes `d`'s page the current document of the search index, with its
//! local name as a title word, when an index is collected.
void addPageToSearchIndex(Definition *d);

//! Feeds every identifier-like word of `title` (a letter or underscore,
//! then letters, digits, underscores and hyphens) to the search index as
//! a title word of `d`'s page, when an index is collected.
void addTitleWordsToSearchIndex(Definition *d, const QCString &title);

//! Whether a tag file is being written (GENERATE_TAGFILE not empty).
bool tagFileWanted();
//! One element line of a compound: "    <tag>value</tag>", the value
//! escaped for XML and followed by `suffix` as given.
void writeTagElement(const char *tag, const QCString &value, const QCString &suffix = QCString());

#endif
