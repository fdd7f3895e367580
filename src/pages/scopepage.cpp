// The sections the pages of files, namespaces, groups and directories share.
#include "pages/scopepage.h"

#include "qregexp.h"
#include "config/options.h"
#include "base/escape.h"
#include "model/searchindexintf.h"
#include "model/definition.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/scopestate_p.h"
#include "translator/language.h"
#include "translator/translator.h"

void reportForeignLayoutEntry(const LayoutDocEntry &e, const char *part)
{
  err("Internal inconsistency: member %d should not be part of LayoutDocManager::%s entry list\n", (int)e.kind(), part);
}

QCString sectionTitle(const LayoutDocEntry &e, SrcLangExt lang)
{
  // The cast is unchecked: callers must pass an entry of a section kind, which the dispatch tables
  // ensure by the kind in each row.
  return static_cast<const LayoutDocEntrySection &>(e).title(lang);
}

void writeScopeBriefDescription(OutputList &ol, Definition *d)
{
  QCString brief = d->briefDescription();
  if (!brief.isEmpty() && options().BRIEF_MEMBER_DESC)
  {
    ol.startParagraph();
    ol.generateDoc(d->briefFile(), d->briefLine(), d, 0, brief, TRUE, FALSE, 0, TRUE, FALSE);
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::RTF);
    ol.writeString(" \n");
    ol.enable(OutputGenerator::RTF);
    // The link is written when the details section has text to show: the repeated brief or the
    // documentation. The brief is known to be non-empty here, so this agrees with the test in
    // NamespaceDef::writeDetailedDescription.
    if (options().REPEAT_BRIEF || !d->documentation().isEmpty())
    {
      ol.disableAllBut(OutputGenerator::Html);
      ol.startTextLink(0, "details");
      ol.parseText(theTranslator->trMore());
      ol.endTextLink();
    }
    ol.popGeneratorState();
    ol.endParagraph();
  }
  ol.writeSynopsis();
}

void writeDetailsAnchor(OutputList &ol)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.writeAnchor(0, "details");
  ol.popGeneratorState();
}

void writeDetailsHeading(OutputList &ol, const QCString &title)
{
  // The ruler and the anchor each narrow the output formats within their own push and pop, so the
  // heading below reaches every format that was enabled on entry.
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  ol.writeRuler();
  ol.popGeneratorState();
  writeDetailsAnchor(ol);
  ol.startGroupHeader(0);
  ol.parseText(title);
  ol.endGroupHeader(0);
}

void writeManOnly(OutputList &ol, const char *text)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Man);
  ol.writeString(text);
  ol.popGeneratorState();
}

void writeScopeDetailedText(OutputList &ol, Definition *d)
{
  QCString brief = d->briefDescription();
  QCString doc = d->documentation();
  bool repeatBrief = options().REPEAT_BRIEF;
  if (!brief.isEmpty() && repeatBrief)
  {
    ol.generateDoc(d->briefFile(), d->briefLine(), d, 0, brief, FALSE, FALSE);
    // The separator is needed when more text follows; without documentation the repeated brief
    // ends the section.
    if (!doc.isEmpty()) writeManOnly(ol, "\n\n");
  }
  if (!doc.isEmpty()) ol.generateDoc(d->docFile(), d->docLine(), d, 0, doc + "\n", TRUE, FALSE);
}

void startScopeMemberDocumentation(OutputList &ol, bool separatePages)
{
  if (!separatePages) return;
  // No generator state is pushed: HTML stays off after this call until
  // endScopeMemberDocumentation. walkPageLayout supplies a missing end, since otherwise the rest
  // of the page would lose its HTML.
  ol.disable(OutputGenerator::Html);
  Lumenta::suppressDocWarnings = TRUE;
}

void endScopeMemberDocumentation(OutputList &ol, bool separatePages)
{
  if (!separatePages) return;
  // Sets fixed values instead of restoring saved ones, so brackets cannot be nested: the inner end
  // would turn HTML and warnings back on for the remainder of the outer one.
  ol.enable(OutputGenerator::Html);
  Lumenta::suppressDocWarnings = FALSE;
}

void writeScopeAuthorSection(OutputList &ol)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Man);
  ol.startGroupHeader(0);
  ol.parseText(theTranslator->trAuthor(TRUE, TRUE));
  ol.endGroupHeader(0);
  ol.parseText(theTranslator->trGeneratedAutomatically(options().PROJECT_NAME));
  ol.popGeneratorState();
}

void writeScopeQuickMemberLinks(OutputList &ol, const MemberList *all, const MemberDef *currentMd,
                                bool (*belongs)(const MemberDef *md, const Definition *scope), const Definition *scope)
{
  bool createSubdirs = options().CREATE_SUBDIRS;
  ol.writeString("      <div class=\"navtab\">\n");
  ol.writeString("        <table>\n");
  if (all)
  {
    MemberListIterator mli(*all);
    for (MemberDef *md; (md = mli.current()); ++mli)
    {
      if (!belongs(md, scope) || !md->isLinkable()) continue;
      ol.writeString("          <tr><td class=\"navtab\">");
      if (md->isLinkableInProject())
      {
        ol.writeString(md == currentMd ? "<a class=\"qindexHL\" " : "<a class=\"qindex\" ");
        ol.writeString("href=\"");
        // With CREATE_SUBDIRS the pages lie two directories deep, so the link first climbs to the
        // output root. Base nsA, extension .html and anchor a1 give ../../nsA.html#a1, and without
        // subdirectories nsA.html#a1.
        if (createSubdirs) ol.writeString("../../");
        ol.writeString(md->getOutputFileBase() + Lumenta::htmlFileExtension + "#" + md->anchor());
        ol.writeString("\">");
        ol.writeString(convertToHtml(md->localName()));
        ol.writeString("</a>");
      }
      ol.writeString("</td></tr>\n");
    }
  }
  ol.writeString("        </table>\n");
  ol.writeString("      </div>\n");
}

void addPageToSearchIndex(Definition *d)
{
  SearchIndexIntf *si = Lumenta::searchIndex;
  if (si == 0) return;
  // The document is set before the word is added, because addWord takes no document and relies on
  // the current one.
  si->setCurrentDoc(d, d->anchor(), FALSE);
  si->addWord(d->localName(), TRUE);
}

void addTitleWordsToSearchIndex(Definition *d, const QCString &title)
{
  SearchIndexIntf *si = Lumenta::searchIndex;
  if (si == 0) return;
  si->setCurrentDoc(d, d->anchor(), FALSE);
  static const QRegExp wordPattern("[a-zA-Z_][-a-zA-Z_0-9]*");
  int len = 0;
  // Each search goes on behind the last match. The pattern takes at least one character, so len is
  // positive and the loop ends. The title "A foo-bar 2nd" gives A, foo-bar and nd: a digit cannot
  // begin a word, so the 2 is passed over.
  for (int p = 0; (p = wordPattern.match(title, p, &len)) != -1; p += len) si->addWord(title.mid(p, len), TRUE);
}

bool tagFileWanted() { return !options().GENERATE_TAGFILE.isEmpty(); }

void writeTagElement(const char *tag, const QCString &value, const QCString &suffix)
{
  Lumenta::tagFile << "    <" << tag << ">" << convertToXML(value) << suffix << "</" << tag << ">" << endl;
}

void writeScopeSummaryLinks(OutputList &ol, LayoutDocManager::LayoutPart part, SrcLangExt lang,
                            std::initializer_list<SummaryCompoundLink> compounds,
                            const std::function<MemberList *(MemberListType)> &memberList)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  // Stays TRUE until a link is written. It tells writeSummaryLink which link is the first and
  // decides at the end whether the closing div is written; a page with nothing visible gets
  // neither.
  bool first = TRUE;
  QListIterator<LayoutDocEntry> eli(LayoutDocManager::instance().docEntries(part));
  for (LayoutDocEntry *lde; (lde = eli.current()); ++eli)
  {
    LayoutDocEntry::Kind k = lde->kind();
    if (k == LayoutDocEntry::MemberDecl)
    {
      const LayoutDocEntryMemberDecl *lmd = static_cast<const LayoutDocEntryMemberDecl *>(lde);
      MemberList *ml = memberList(lmd->type);
      if (ml && ml->declVisible())
      {
        ol.writeSummaryLink(0, ml->listTypeAsString(), lmd->title(lang), first);
        first = FALSE;
      }
      continue;
    }
    for (const SummaryCompoundLink &c : compounds)
    {
      // An entry that matches no visible compound writes nothing. The order of the links comes
      // from the layout, not from the order of compounds.
      if (c.kind != k || !c.visible) continue;
      ol.writeSummaryLink(0, c.anchor, sectionTitle(*lde, lang), first);
      first = FALSE;
    }
  }
  if (!first) ol.writeString("  </div>\n");
  ol.popGeneratorState();
}

void writeScopeMemberPages(OutputList &ol, QList<MemberList> &lists, const char *scopeName, Definition *container)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  QListIterator<MemberList> mli(lists);
  for (MemberList *ml; (ml = mli.current()); ++mli)
  {
    // Lists that isDocumentationList turns down get no page of their own.
    if (isDocumentationList(ml->listType())) ml->writeDocumentationPage(ol, scopeName, container);
  }
  ol.popGeneratorState();
}
