// The directory page and its tag-file compound.
#include "model/dirdef.h"

#include "base/escape.h"
#include "config/options.h"
#include "config/message.h"
#include "graph/dot.h"
#include "index/index.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/scopestate_p.h"
#include "output/outputlist.h"
#include "pages/scopepage.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"

//----------------------------------------------------------------------------
// The directory page and its tag-file compound

namespace
{
using DirAction = LayoutAction<DirDef>;

// The brief below an item of the sub-directory or file list, located at
// the item's own brief.
void writeItemBrief(OutputList &ol, Definition *d)
{
  if (d->briefDescription().isEmpty() || !options().BRIEF_MEMBER_DESC) return;
  ol.startMemberDescription(d->getOutputFileBase(), 0);
  ol.generateDoc(d->briefFile(), d->briefLine(), d, 0, d->briefDescription(), FALSE, FALSE, 0, TRUE, TRUE);
  ol.endMemberDescription();
}

void writeDirectoryGraph(DirDef &dd, OutputList &ol)
{
  if (!options().DIRECTORY_GRAPH || !options().HAVE_DOT) return;
  DotDirDeps dirDep(&dd);
  if (dirDep.isTrivial()) return;
  msg("Generating dependency graph for directory %s\n", dd.displayName().data());
  // The state is restored rather than every format switched on, so formats
  // the caller had switched off stay off.
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  ol.startDirDepGraph();
  ol.parseText(theTranslator->trDirDepGraph(dd.shortName()));
  ol.endDirDepGraph(dirDep);
  ol.popGeneratorState();
}

const DirAction g_dirActions[] = {
    {LayoutDocEntry::BriefDesc,
     [](DirDef &dd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { writeScopeBriefDescription(ol, &dd); }},
    {LayoutDocEntry::DirGraph,
     [](DirDef &dd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { writeDirectoryGraph(dd, ol); }},
    {LayoutDocEntry::MemberDeclStart,
     [](DirDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { ol.startMemberSections(); }},
    {LayoutDocEntry::DirSubDirs,
     [](DirDef &dd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { dd.writeSubDirList(ol); }},
    {LayoutDocEntry::DirFiles,
     [](DirDef &dd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { dd.writeFileList(ol); }},
    {LayoutDocEntry::MemberDeclEnd,
     [](DirDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { ol.endMemberSections(); }},
    {LayoutDocEntry::DetailedDesc, [](DirDef &dd, OutputList &ol, const LayoutDocEntry &e,
                                      SrcLangExt lang) { dd.writeDetailedDescription(ol, sectionTitle(e, lang)); }},
};
} // namespace

void DirDef::writeDocumentation(OutputList &ol)
{
  bool treeView = options().GENERATE_TREEVIEW;
  ol.pushGeneratorState();
  QCString shortTitle = theTranslator->trDirReference(m_shortName);
  QCString title = theTranslator->trDirReference(m_dispName);
  QCString base = getOutputFileBase();
  startFile(ol, base, m_manPageName.isEmpty() ? name() : m_manPageName, title, HLI_None, !treeView);
  if (!treeView)
  {
    writeNavigationPath(ol);
    ol.endQuickIndices();
  }
  startTitle(ol, base);
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.parseText(shortTitle);
  ol.enableAll();
  ol.disable(OutputGenerator::Html);
  ol.parseText(title);
  ol.popGeneratorState();
  endTitle(ol, base, title);
  ol.startContents();

  bool tag = tagFileWanted();
  if (tag)
  {
    Lumenta::tagFile << "  <compound kind=\"dir\">" << endl;
    writeTagElement("name", displayName());
    writeTagElement("path", name());
    writeTagElement("filename", base, Lumenta::htmlFileExtension);
  }
  walkPageLayout(*this, ol, LayoutDocManager::Directory, g_dirActions, "Directory");
  // closes the compound, then writes the class elements queued meanwhile
  if (tag) endTagFileCompound(this);
  ol.endContents();
  endFileWithNavPath(this, ol);
  ol.popGeneratorState();
}

void DirDef::writeDetailedDescription(OutputList &ol, const QCString &title)
{
  if (!((!briefDescription().isEmpty() && options().REPEAT_BRIEF) || !documentation().isEmpty())) return;
  writeDetailsHeading(ol, title);
  writeScopeDetailedText(ol, this);
}

void DirDef::writeSubDirList(OutputList &ol)
{
  if (m_subdirs.isEmpty()) return;
  bool tag = tagFileWanted();
  ol.startMemberHeader("subdirs");
  ol.parseText(theTranslator->trDir(TRUE, FALSE));
  ol.endMemberHeader();
  ol.startMemberList();
  DirListIterator it(m_subdirs);
  for (DirDef *dd; (dd = it.current()); ++it)
  {
    ol.startMemberDeclaration();
    ol.startMemberItem(dd->getOutputFileBase(), 0, 0);
    ol.parseText(theTranslator->trDir(FALSE, TRUE) + " ");
    ol.insertMemberAlign(FALSE);
    ol.writeObjectLink(dd->getReference(), dd->getOutputFileBase(), 0, dd->shortName());
    ol.endMemberItem();
    if (tag) writeTagElement("dir", dd->displayName());
    writeItemBrief(ol, dd);
    ol.endMemberDeclaration(0, 0);
  }
  ol.endMemberList();
}

void DirDef::writeFileList(OutputList &ol)
{
  if (m_fileList == 0 || m_fileList->isEmpty()) return;
  bool tag = tagFileWanted();
  ol.startMemberHeader("files");
  ol.parseText(theTranslator->trFile(TRUE, FALSE));
  ol.endMemberHeader();
  ol.startMemberList();
  QListIterator<FileDef> it(*m_fileList);
  for (FileDef *fd; (fd = it.current()); ++it)
  {
    ol.startMemberDeclaration();
    ol.startMemberItem(fd->getOutputFileBase(), 0, 0);
    ol.docify(theTranslator->trFile(FALSE, TRUE) + " ");
    ol.insertMemberAlign(FALSE);
    if (fd->isLinkable())
    {
      ol.writeObjectLink(fd->getReference(), fd->getOutputFileBase(), 0, fd->name());
    }
    else
    {
      ol.startBold();
      ol.docify(fd->name());
      ol.endBold();
    }
    if (fd->generateSourceFile()) fd->writeCodeLinkMark(ol);
    if (tag) writeTagElement("file", fd->name());
    ol.endMemberItem();
    writeItemBrief(ol, fd);
    ol.endMemberDeclaration(0, 0);
  }
  ol.endMemberList();
}

//----------------------------------------------------------------------------
// The relation pages: the file pairs behind one drawn dependency

namespace
{

void writePartialDirPath(OutputList &ol, const DirDef *root, const DirDef *target)
{
  if (target->parent() != root)
  {
    writePartialDirPath(ol, root, target->parent());
    ol.writeString("&#160;/&#160;");
  }
  ol.writeObjectLink(target->getReference(), target->getOutputFileBase(), 0, target->shortName());
}

void writePartialFilePath(OutputList &ol, const DirDef *root, const FileDef *fd)
{
  if (fd->getDirDef() && fd->getDirDef() != root)
  {
    writePartialDirPath(ol, root, fd->getDirDef());
    ol.writeString("&#160;/&#160;");
  }
  if (fd->isLinkable())
  {
    ol.writeObjectLink(fd->getReference(), fd->getOutputFileBase(), 0, fd->name());
  }
  else
  {
    ol.startBold();
    ol.docify(fd->name());
    ol.endBold();
  }
}

} // namespace

void DirRelation::writeDocumentation(OutputList &ol)
{
  bool treeView = options().GENERATE_TREEVIEW;
  const DirDef *dst = m_dst->dir();
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  // Written as markup: the names are escaped, the arrow is an entity.
  QCString shortTitle = theTranslator->trDirRelation(convertToHtml(m_src->shortName(), FALSE) + " &rarr; " +
                                                     convertToHtml(dst->shortName(), FALSE));
  QCString title = theTranslator->trDirRelation(m_src->displayName() + " -> " + dst->shortName());
  startFile(ol, getOutputFileBase(), getOutputFileBase(), title, HLI_None, !treeView, m_src->getOutputFileBase());
  if (!treeView)
  {
    m_src->writeNavigationPath(ol);
    ol.endQuickIndices();
  }
  ol.startContents();
  ol.writeString("<h3>" + shortTitle + "</h3>");
  ol.writeString("<table class=\"dirtab\">");
  ol.writeString("<tr class=\"dirtab\">");
  ol.writeString("<th class=\"dirtab\">");
  ol.parseText(theTranslator->trFileIn(m_src->pathFragment()));
  ol.writeString("</th>");
  ol.writeString("<th class=\"dirtab\">");
  ol.parseText(theTranslator->trIncludesFileIn(dst->pathFragment()));
  ol.writeString("</th>");
  ol.writeString("</tr>");
  SDict<FilePair>::Iterator fpi(m_dst->filePairs());
  for (FilePair *fp; (fp = fpi.current()); ++fpi)
  {
    ol.writeString("<tr class=\"dirtab\">");
    ol.writeString("<td class=\"dirtab\">");
    writePartialFilePath(ol, m_src, fp->source());
    ol.writeString("</td>");
    ol.writeString("<td class=\"dirtab\">");
    writePartialFilePath(ol, dst, fp->destination());
    ol.writeString("</td>");
    ol.writeString("</tr>");
  }
  ol.writeString("</table>");
  ol.endContents();
  endFileWithNavPath(m_src, ol);
  ol.popGeneratorState();
}

void generateDirDocs(OutputList &ol)
{
  if (Lumenta::directories == 0) return;
  SDict<DirDef>::Iterator it(*Lumenta::directories);
  for (DirDef *dd; (dd = it.current()); ++it) dd->writeDocumentation(ol);
  if (!options().DIRECTORY_GRAPH) return;
  SDict<DirRelation>::Iterator rdi(Lumenta::dirRelations);
  for (DirRelation *dr; (dr = rdi.current()); ++rdi) dr->writeDocumentation(ol);
}
