// The directory page and its tag-file compound.
#include "model/dirdef.h"

#include "config/config.h"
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

ScopeOptionCache<bool> g_dirTreeView;

bool dirOption(ScopeOptionCache<bool> &cache, const char *name)
{
    return cache.get([name] { return Config::instance()->getBool(__FILE__, __LINE__, name); });
}

// The brief below an item of the sub-directory or file list, located at
// the item's own brief.
void writeItemBrief(OutputList &ol, Definition *d)
{
    if (d->briefDescription().isEmpty() || !briefMemberDescOption()) return;
    ol.startMemberDescription(d->getOutputFileBase(), 0);
    ol.generateDoc(d->briefFile(), d->briefLine(), d, 0, d->briefDescription(), FALSE, FALSE, 0, TRUE, TRUE);
    ol.endMemberDescription();
}

// The dependency graph needs the graph builder, which does not exist yet.
const DirAction g_dirActions[] = {
    {LayoutDocEntry::BriefDesc,
     [](DirDef &dd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { writeScopeBriefDescription(ol, &dd); }},
    {LayoutDocEntry::DirGraph, writesNothing<DirDef>},
    {LayoutDocEntry::MemberDeclStart,
     [](DirDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { ol.startMemberSections(); }},
    {LayoutDocEntry::DirSubDirs,
     [](DirDef &dd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { dd.writeSubDirList(ol); }},
    {LayoutDocEntry::DirFiles,
     [](DirDef &dd, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { dd.writeFileList(ol); }},
    {LayoutDocEntry::MemberDeclEnd,
     [](DirDef &, OutputList &ol, const LayoutDocEntry &, SrcLangExt) { ol.endMemberSections(); }},
    {LayoutDocEntry::DetailedDesc,
     [](DirDef &dd, OutputList &ol, const LayoutDocEntry &e, SrcLangExt lang) {
         dd.writeDetailedDescription(ol, sectionTitle(e, lang));
     }},
};
} // namespace

void DirDef::writeDocumentation(OutputList &ol)
{
    bool treeView = dirOption(g_dirTreeView, "GENERATE_TREEVIEW");
    ol.pushGeneratorState();
    QCString shortTitle = theTranslator->trDirReference(m_shortName);
    QCString title = theTranslator->trDirReference(m_dispName);
    QCString base = getOutputFileBase();
    startFile(ol, base, name(), title, HLI_None, !treeView);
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
    if (!((!briefDescription().isEmpty() && repeatBriefOption()) || !documentation().isEmpty())) return;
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

void generateDirDocs(OutputList &ol)
{
    if (Lumenta::directories == 0) return;
    SDict<DirDef>::Iterator it(*Lumenta::directories);
    for (DirDef *dd; (dd = it.current()); ++it) dd->writeDocumentation(ol);
}
