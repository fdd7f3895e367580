// The pages of a file: its documentation page with the tag-file compound,
// and its source listing.
#include "model/filedef.h"

#include "config/options.h"
#include "config/message.h"
#include "graph/dot.h"
#include "base/escape.h"
#include "index/index.h"
#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/namespacedef.h"
#include "model/parserintf.h"
#include "model/scopestate_p.h"
#include "model/symutil.h"
#include "output/outputlist.h"
#include "pages/linkwriter.h"
#include "pages/scopepage.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"
#include "vhdl/vhdldocgen.h"

namespace
{

using FileAction = LayoutAction<FileDef>;

bool isIdlOrJava(const IncludeInfo &ii)
{
  if (ii.fileDef == 0) return FALSE;
  SrcLangExt lang = ii.fileDef->getLanguage();
  return lang == SrcLangExt_IDL || lang == SrcLangExt_Java;
}

void writeIncludeTag(const IncludeInfo &ii)
{
  FileDef *fd = ii.fileDef;
  bool idlOrJava = isIdlOrJava(ii);
  Lumenta::tagFile << "    <includes id=\"" << convertToXML(fd->getOutputFileBase()) << "\" "
                   << "name=\"" << convertToXML(fd->name()) << "\" "
                   << "local=\"" << ((ii.local || idlOrJava) ? "yes" : "no") << "\" "
                   << "imported=\"" << ((ii.imported || idlOrJava) ? "yes" : "no") << "\">"
                   << convertToXML(ii.includeName) << "</includes>" << endl;
}

// Hands the whole text of `fd` to the front end of its extension, with
// line numbers, after resetting what the last listing left behind.
void listWholeFile(FileDef &fd, CodeOutputInterface &out, bool filter)
{
  ParserInterface *pIntf = Lumenta::parserManager ? Lumenta::parserManager->getParser(fd.getDefFileExtension()) : 0;
  if (pIntf == 0) return;
  pIntf->resetCodeParserState();
  pIntf->parseCode(out, 0, fileToString(fd.absFilePath(), filter, TRUE), FALSE, 0, &fd, -1, -1, FALSE, 0, TRUE, 0);
}

bool memberOfFile(const MemberDef *md, const Definition *scope)
{
  return md->getFileDef() == scope && md->getNamespaceDef() == 0;
}

void memberDecl(FileDef &fd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
  const LayoutDocEntryMemberDecl &lmd = static_cast<const LayoutDocEntryMemberDecl &>(e);
  fd.writeMemberDeclarations(ol, lmd.type, lmd.title(lang));
}

void memberDef(FileDef &fd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang)
{
  const LayoutDocEntryMemberDef &lmd = static_cast<const LayoutDocEntryMemberDef &>(e);
  fd.writeMemberDocumentation(ol, lmd.type, lmd.title(lang));
}

// The sections of a file page by layout entry.
const FileAction g_fileActions[] = {
    {LayoutDocEntry::MemberGroups,
     [](FileDef &fd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { fd.writeMemberGroups(ol); }},
    {LayoutDocEntry::MemberDeclStart,
     [](FileDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { ol.startMemberSections(); }},
    {LayoutDocEntry::MemberDeclEnd,
     [](FileDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { ol.endMemberSections(); }},
    {LayoutDocEntry::MemberDecl, memberDecl},
    {LayoutDocEntry::MemberDefStart,
     [](FileDef &fd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { fd.startMemberDocumentation(ol); }},
    {LayoutDocEntry::MemberDefEnd,
     [](FileDef &fd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { fd.endMemberDocumentation(ol); }},
    {LayoutDocEntry::MemberDef, memberDef},
    {LayoutDocEntry::BriefDesc,
     [](FileDef &fd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { fd.writeBriefDescription(ol); }},
    {LayoutDocEntry::DetailedDesc, [](FileDef &fd, OutputList &ol, const LayoutDocEntry &e,
                                      SrcLangExt lang) { fd.writeDetailedDescription(ol, sectionTitle(e, lang)); }},
    {LayoutDocEntry::AuthorSection,
     [](FileDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { writeScopeAuthorSection(ol); }},
    {LayoutDocEntry::FileClasses,
     [](FileDef &d, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
       if (d.getClassSDict()) d.getClassSDict()->writeDeclaration(ol, 0, sectionTitle(e, lang), FALSE);
     }},
    {LayoutDocEntry::FileNamespaces,
     [](FileDef &fd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
       if (fd.getNamespaceSDict()) fd.getNamespaceSDict()->writeDeclaration(ol, sectionTitle(e, lang), FALSE);
     }},
    {LayoutDocEntry::FileConstantGroups,
     [](FileDef &fd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
       if (fd.getNamespaceSDict()) fd.getNamespaceSDict()->writeDeclaration(ol, sectionTitle(e, lang), TRUE);
     }},
    {LayoutDocEntry::FileIncludes,
     [](FileDef &fd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { fd.writeIncludeFiles(ol); }},
    {LayoutDocEntry::FileIncludeGraph,
     [](FileDef &fd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { fd.writeIncludeGraph(ol); }},
    {LayoutDocEntry::FileIncludedByGraph,
     [](FileDef &fd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { fd.writeIncludedByGraph(ol); }},
    {LayoutDocEntry::FileSourceLink,
     [](FileDef &fd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { fd.writeSourceLink(ol); }},
    {LayoutDocEntry::FileInlineClasses,
     [](FileDef &d, OutputList &ol, const LayoutDocEntry &, SrcLangExt) {
       if (d.getClassSDict()) d.getClassSDict()->writeDocumentation(ol, &d);
     }},
};

} // namespace

void FileDef::writeDocumentation(OutputList &ol)
{
  bool treeView = options().GENERATE_TREEVIEW;
  QCString versionTitle = m_fileVersion.isEmpty() ? QCString() : "(" + m_fileVersion + ")";
  QCString title = m_docname + versionTitle;
  QCString pageTitle = theTranslator->trFileReference(m_docname);
  QCString base = getOutputFileBase();

  // The man page takes the name its members' link pages source, which
  // tells apart files of one name in different directories.
  startFile(ol, base, Definition::name(), pageTitle, HLI_FileVisible, !treeView);
  if (getDirDef())
  {
    if (!treeView)
    {
      getDirDef()->writeNavigationPath(ol);
      ol.endQuickIndices();
    }
    startTitle(ol, base, this);
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    ol.parseText(theTranslator->trFileReference(name()));
    ol.enableAll();
    ol.disable(OutputGenerator::Html);
    ol.parseText(pageTitle);
    ol.popGeneratorState();
  }
  else
  {
    if (!treeView) ol.endQuickIndices();
    startTitle(ol, base, this);
    ol.parseText(pageTitle);
  }
  addGroupListToTitle(ol, this);
  endTitle(ol, base, title);
  ol.startContents();

  if (!m_fileVersion.isEmpty())
  {
    ol.disableAllBut(OutputGenerator::Html);
    ol.startProjectNumber();
    ol.docify(versionTitle);
    ol.endProjectNumber();
    ol.enableAll();
  }
  addPageToSearchIndex(this);

  bool tag = tagFileWanted();
  if (tag)
  {
    Lumenta::tagFile << "  <compound kind=\"file\">" << endl;
    writeTagElement("name", name());
    writeTagElement("path", getPath());
    writeTagElement("filename", base);
  }

  walkPageLayout(*this, ol, LayoutDocManager::File, g_fileActions, "File");

  // closes the compound, then writes the class elements queued meanwhile
  if (tag) endTagFileCompound(this);

  ol.endContents();
  endFileWithNavPath(this, ol);

  if (options().SEPARATE_MEMBER_PAGES)
  {
    if (MemberList *ml = getMemberList(MemberListType_allMembersList)) ml->sort();
    writeMemberPages(ol);
  }
}

void FileDef::writeBriefDescription(OutputList &ol) { writeScopeBriefDescription(ol, this); }

void FileDef::writeDetailedDescription(OutputList &ol, const QCString &title)
{
  bool sourceBrowser = options().SOURCE_BROWSER;
  bool repeatBrief = options().REPEAT_BRIEF;
  bool hasSource = sourceBrowser && getStartBodyLine() != -1 && getBodyDef() != 0;
  if (!((!briefDescription().isEmpty() && repeatBrief) || !documentation().stripWhiteSpace().isEmpty() || hasSource))
    return;
  writeDetailsHeading(ol, title);
  ol.startTextBlock(FALSE);
  writeScopeDetailedText(ol, this);
  if (sourceBrowser)
  {
    ol.startParagraph();
    QCString refText = theTranslator->trDefinedInSourceFile();
    int pos = refText.find("@0");
    if (pos != -1)
    {
      ol.parseText(refText.left(pos));
      ol.writeObjectLink(0, getSourceFileBase(), 0, name());
      ol.parseText(refText.mid(pos + 2));
    }
    ol.endParagraph();
  }
  ol.endTextBlock(FALSE);
}

void FileDef::writeIncludeFiles(OutputList &ol)
{
  if (m_includeList == 0 || m_includeList->isEmpty()) return;
  bool tag = tagFileWanted();
  ol.startTextBlock(TRUE);
  QListIterator<IncludeInfo> ili(*m_includeList);
  for (IncludeInfo *ii; (ii = ili.current()); ++ili)
  {
    if (ii->indirect) continue;
    FileDef *fd = ii->fileDef;
    bool idlOrJava = isIdlOrJava(*ii);
    bool quoted = ii->local || idlOrJava;
    ol.startTypewriter();
    ol.docify(idlOrJava ? "import " : ii->imported ? "#import " : "#include ");
    ol.docify(quoted ? "\"" : "<");
    ol.disable(OutputGenerator::Html);
    ol.docify(ii->includeName);
    ol.enableAll();
    ol.disableAllBut(OutputGenerator::Html);
    if (fd && fd->isLinkable())
    {
      ol.writeObjectLink(fd->getReference(), fd->generateSourceFile() ? fd->includeName() : fd->getOutputFileBase(), 0,
                         ii->includeName);
      if (tag && !fd->isReference()) writeIncludeTag(*ii);
    }
    else
    {
      ol.docify(ii->includeName);
    }
    ol.enableAll();
    ol.docify(quoted ? "\"" : ">");
    if (idlOrJava) ol.docify(";");
    ol.endTypewriter();
    ol.lineBreak(0);
  }
  ol.endTextBlock(FALSE);
}

namespace
{

void writeInclGraph(FileDef *fd, OutputList &ol, bool inverse)
{
  if (!options().HAVE_DOT) return;
  DotInclDepGraph graph(fd, inverse);
  if (graph.isTooBig())
  {
    warn_uncond(inverse ? "Included by graph for '%s' not generated, too many nodes. Consider increasing "
                          "DOT_GRAPH_MAX_NODES.\n"
                        : "Include graph for '%s' not generated, too many nodes. Consider increasing "
                          "DOT_GRAPH_MAX_NODES.\n",
                fd->name().data());
    return;
  }
  if (graph.isTrivial()) return;
  ol.startTextBlock(FALSE);
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  ol.startInclDepGraph();
  ol.parseText(inverse ? theTranslator->trInclByDepGraph() : theTranslator->trInclDepGraph(fd->name()));
  ol.endInclDepGraph(graph);
  ol.popGeneratorState();
  ol.endTextBlock(TRUE);
}

} // namespace

void FileDef::writeIncludeGraph(OutputList &ol) { writeInclGraph(this, ol, FALSE); }

void FileDef::writeIncludedByGraph(OutputList &ol) { writeInclGraph(this, ol, TRUE); }

void FileDef::writeSourceLink(OutputList &ol)
{
  if (!generateSourceFile()) return;
  ol.disableAllBut(OutputGenerator::Html);
  ol.startParagraph();
  ol.startTextLink(includeName(), 0);
  ol.parseText(theTranslator->trGotoSourceCode());
  ol.endTextLink();
  ol.endParagraph();
  ol.enableAll();
}

void FileDef::writeMemberGroups(OutputList &ol)
{
  writeMemberGroupBlocks(ol, m_memberGroupSDict, m_subGrouping, TRUE, 0, 0, this, 0);
}

void FileDef::writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title)
{
  MemberList *ml = getMemberList(lt);
  if (!ml) return;
  if (options().OPTIMIZE_OUTPUT_VHDL)
    VhdlDocGen::writeVhdlDeclarations(ml, ol, 0, 0, this, 0);
  else
    ml->writeDeclarations(ol, 0, 0, this, 0, title, 0, definitionType());
}

void FileDef::writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title)
{
  if (MemberList *ml = getMemberList(lt)) ml->writeDocumentation(ol, name(), this, title);
}

void FileDef::startMemberDocumentation(OutputList &ol)
{
  startScopeMemberDocumentation(ol, options().SEPARATE_MEMBER_PAGES);
}

void FileDef::endMemberDocumentation(OutputList &ol)
{
  endScopeMemberDocumentation(ol, options().SEPARATE_MEMBER_PAGES);
}

void FileDef::writeSummaryLinks(OutputList &ol)
{
  if (options().OPTIMIZE_OUTPUT_VHDL)
  {
    // the VHDL sections are anchored by their headings
    std::vector<QCString> titles;
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    bool first = TRUE;
    QListIterator<LayoutDocEntry> eli(LayoutDocManager::instance().docEntries(LayoutDocManager::File));
    for (LayoutDocEntry *lde; (lde = eli.current()); ++eli)
    {
      if (lde->kind() == LayoutDocEntry::MemberDecl)
        VhdlDocGen::sectionTitles(getMemberList(static_cast<LayoutDocEntryMemberDecl *>(lde)->type), titles);
      else if (lde->kind() == LayoutDocEntry::FileClasses && m_classSDict && m_classSDict->declVisible())
      {
        ol.writeSummaryLink(0, "nested-classes", sectionTitle(*lde, getLanguage()), first);
        first = FALSE;
      }
    }
    for (const QCString &t : titles)
    {
      ol.writeSummaryLink(0, t, t, first);
      first = FALSE;
    }
    if (!first) ol.writeString("  </div>\n");
    ol.popGeneratorState();
    return;
  }
  writeScopeSummaryLinks(
      ol, LayoutDocManager::File, getLanguage(),
      {{LayoutDocEntry::FileClasses, "nested-classes", m_classSDict && m_classSDict->declVisible()},
       {LayoutDocEntry::FileNamespaces, "namespaces", m_namespaceSDict && m_namespaceSDict->declVisible()}},
      [this](MemberListType lt) { return getMemberList(lt); });
}

void FileDef::writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const
{
  writeScopeQuickMemberLinks(ol, getMemberList(MemberListType_allMembersList), currentMd, memberOfFile, this);
}

void FileDef::writeMemberPages(OutputList &ol) { writeScopeMemberPages(ol, m_memberLists, name(), this); }

void FileDef::writeSource(OutputList &ol, bool, QStrList &)
{
  bool treeView = options().GENERATE_TREEVIEW;
  bool latexSource = options().LATEX_SOURCE_CODE;
  QCString title = m_docname;
  if (!m_fileVersion.isEmpty()) title += " (" + m_fileVersion + ")";
  QCString pageTitle = theTranslator->trSourceFile(title);
  ol.disableAllBut(OutputTypes{OutputGenerator::Html}.add(OutputGenerator::Latex, latexSource));

  QCString altName = (!isDocumentationFile() && generateSourceFile()) ? QCString() : getOutputFileBase();
  if (getDirDef())
  {
    startFile(ol, getSourceFileBase(), 0, pageTitle, HLI_FileVisible, !treeView, altName);
    if (!treeView)
    {
      getDirDef()->writeNavigationPath(ol);
      ol.endQuickIndices();
    }
    startTitle(ol, getOutputFileBase());
    ol.parseText(name());
    endTitle(ol, getOutputFileBase(), title);
  }
  else
  {
    startFile(ol, getSourceFileBase(), 0, pageTitle, HLI_FileVisible, FALSE, altName);
    startTitle(ol, getSourceFileBase());
    ol.parseText(title);
    endTitle(ol, getSourceFileBase(), 0);
  }
  ol.startContents();

  if (isLinkable())
  {
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    ol.startTextLink(getOutputFileBase(), 0);
    ol.parseText(theTranslator->trGotoDocumentation());
    ol.endTextLink();
    ol.popGeneratorState();
  }

  ol.startCodeFragment();
  listWholeFile(*this, ol, options().FILTER_SOURCE_FILES);
  ol.endCodeFragment();
  ol.endContents();
  endFileWithNavPath(this, ol);
  ol.enableAll();
}

void FileDef::parseSource(bool, QStrList &)
{
  DevNullCodeDocInterface devNullIntf;
  listWholeFile(*this, devNullIntf, options().FILTER_SOURCE_FILES);
}

void FileDef::writeCodeLinkMark(OutputList &ol) const
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.docify(" ");
  ol.startTextLink(includeName(), 0);
  ol.docify("[");
  ol.parseText(theTranslator->trCode());
  ol.docify("]");
  ol.endTextLink();
  ol.popGeneratorState();
}
