#include "driver/pagepasses.h"

#include <stdlib.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/message.h"
#include "driver/entrywalk.h"
#include "driver/grouppasses.h"
#include "driver/passes.h"
#include "model/entry.h"
#include "model/fixedpages.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/pagedef.h"
#include "model/reflist.h"
#include "model/section.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "model/symutil.h"
#include "util/util.h"

namespace
{

QCString allDocs(const Entry *e) { return e->brief + e->doc + e->inbodyDocs; }

void makeMainPage(EntryNav *nav, Entry *e)
{
  QCString title = e->args.stripWhiteSpace();
  PageDef *mp = new PageDef(e->docFile, e->docLine, "index", allDocs(e), title);
  Lumenta::mainPage = mp;
  mp->setBriefDescription(e->brief, e->briefFile, e->briefLine);
  mp->setFileName("index");
  mp->setShowToc(e->stat);
  addPageToContext(mp, nav);
  SectionInfo *si = new SectionInfo("index", mp->name(), mp->title(), SectionInfo::Page, 0);
  Lumenta::sectionDict->append("index", si);
  mp->addSectionsToDefinition(e->anchors);
}

PageDef *parentPageOf(const EntryNav *nav)
{
  if (nav->section() == Entry::PAGEDOC_SEC) return Lumenta::pageSDict->find(nav->name());
  return Lumenta::mainPage;
}

// Sub-page relations the page model refused because they close a loop; the
// check below reports them rather than let the loop pass unnoticed.
std::map<const PageDef *, PageDef *> g_refusedParents;

PageDef *enclosingPage(const PageDef *pd)
{
  auto refused = g_refusedParents.find(pd);
  if (refused != g_refusedParents.end()) return refused->second;
  Definition *d = pd->getOuterScope();
  return d && d->definitionType() == Definition::TypePage ? static_cast<PageDef *>(d) : 0;
}

//! Whether the chain of enclosing pages above `pd` comes back to it. A loop
//! that does not hold `pd` ends the walk; its pages are checked in turn.
bool isOwnSubPage(const PageDef *pd)
{
  std::set<const PageDef *> seen;
  for (const PageDef *p = enclosingPage(pd); p; p = enclosingPage(p))
  {
    if (p == pd) return true;
    if (!seen.insert(p).second) return false;
  }
  return false;
}

//! The output file of a section that belongs to a grouped page or member.
void linkSectionToGroup(SectionInfo *si)
{
  PageDef *pd = si->fileName.isEmpty() ? 0 : Lumenta::pageSDict->find(si->fileName);
  if (pd && pd->getGroupDef()) si->fileName = pd->getGroupDef()->getOutputFileBase();
  Definition *d = si->definition;
  if (d && d->definitionType() == Definition::TypeMember)
  {
    GroupDef *gd = static_cast<MemberDef *>(d)->getGroupDef();
    if (gd) si->fileName = gd->getOutputFileBase();
  }
}

//! Anchors of cross-reference items ("_todo000001") live on the list's page.
void linkSectionToRefList(SectionInfo *si)
{
  if (Lumenta::xrefLists == 0) return;
  QDictIterator<RefList> rli(*Lumenta::xrefLists);
  for (RefList *rl; (rl = rli.current()); ++rli)
  {
    QCString prefix = "_" + rl->listName();
    if (si->label.left(prefix.length()) == prefix)
    {
      si->fileName = rl->listName();
      si->generated = TRUE;
      return;
    }
  }
}

//! A page named like a page written under a fixed name ("index", "files")
//! has that name with "_" after it, which may be the name of another page
//! as well: a "_" of a page's name stays single. Each moved page takes as
//! many "_" as keep it clear of every other page's file and of the fixed
//! names, so that no page's text is lost in any format.
void keepMovedPagesApart()
{
  std::set<std::string> taken;
  std::vector<PageDef *> moved;
  PageSDict::Iterator pdi(*Lumenta::pageSDict);
  for (PageDef *pd; (pd = pdi.current()); ++pdi)
  {
    if (pd->isReference()) continue; // another project's page: no file here
    if (isFixedPageName(convertNameToFile(pd->name(), FALSE, TRUE)))
      moved.push_back(pd);
    else
      taken.insert(qTextOrEmpty(pd->fileName()));
  }
  for (PageDef *pd : moved)
  {
    QCString name = pd->fileName();
    while (taken.count(qTextOrEmpty(name)) || isFixedPageName(name)) name += "_";
    taken.insert(qTextOrEmpty(name));
    if (name == pd->fileName()) continue;
    // the label of the page's title names its file
    SectionInfo *si = Lumenta::sectionDict->find(pd->name());
    if (si && si->fileName == pd->fileName()) si->fileName = name;
    pd->setFileName(name);
  }
}

} // namespace

void buildExampleList(EntryNav *rootNav)
{
  walkEntries(rootNav, [](EntryNav *nav) {
    if (nav->section() != Entry::EXAMPLE_SEC || nav->name().isEmpty()) return;
    withEntry(nav, [](EntryNav *, Entry *e) {
      if (Lumenta::exampleSDict->find(e->name))
      {
        warn(e->fileName, e->startLine, "Example %s was already documented. Ignoring documentation found here.",
             qTextOrEmpty(e->name));
        return;
      }
      PageDef *pd = new PageDef(e->fileName, e->startLine, e->name, allDocs(e), e->args);
      pd->setBriefDescription(e->brief, e->briefFile, e->briefLine);
      pd->setFileName(convertNameToFile(e->name + "-example", FALSE, TRUE));
      pd->addSectionsToDefinition(e->anchors);
      pd->setLanguage(e->lang);
      Lumenta::exampleSDict->inSort(e->name, pd);
    });
  });
}

void buildPageList(EntryNav *rootNav)
{
  walkEntries(rootNav, [](EntryNav *nav) {
    if (nav->section() == Entry::PAGEDOC_SEC && !nav->name().isEmpty())
    {
      withEntry(nav, [](EntryNav *n, Entry *) { addRelatedPage(n); });
    }
    else if (nav->section() == Entry::MAINPAGEDOC_SEC)
    {
      withEntry(nav, [](EntryNav *, Entry *e) {
        QCString title = e->args.stripWhiteSpace();
        if (title.isEmpty()) title = theTranslator->trMainPage();
        addRefItem(e->sli, "index", "page", "index", title, 0);
      });
    }
  });
  keepMovedPagesApart();
}

void findMainPage(EntryNav *rootNav)
{
  walkEntries(rootNav, [](EntryNav *nav) {
    if (nav->section() != Entry::MAINPAGEDOC_SEC) return;
    withEntry(nav, [](EntryNav *n, Entry *e) {
      if (Lumenta::mainPage)
        warn(e->fileName, e->startLine, "found more than one \\mainpage comment block! Skipping this block.");
      else
        makeMainPage(n, e);
    });
  });
}

void computePageRelations(EntryNav *rootNav)
{
  g_refusedParents.clear();
  walkEntries(rootNav, [](EntryNav *nav) {
    if ((nav->section() != Entry::PAGEDOC_SEC && nav->section() != Entry::MAINPAGEDOC_SEC) || nav->name().isEmpty())
      return;
    PageDef *pd = parentPageOf(nav);
    if (pd == 0) return;
    withEntry(nav, [pd](EntryNav *, Entry *e) {
      QListIterator<BaseInfo> bii(*e->extends);
      for (BaseInfo *bi; (bi = bii.current()); ++bii)
      {
        PageDef *subPd = Lumenta::pageSDict->find(bi->name);
        if (subPd == 0) continue;
        pd->addInnerCompound(subPd);
        if (subPd->getOuterScope() != pd) g_refusedParents[subPd] = pd;
      }
    });
  });
}

void checkPageRelations()
{
  PageSDict::Iterator pdi(*Lumenta::pageSDict);
  for (PageDef *pd; (pd = pdi.current()); ++pdi)
  {
    if (!isOwnSubPage(pd)) continue;
    err("page defined at line %d of file %s with label %s is a subpage of itself! Please remove this cyclic "
        "dependency.\n",
        pd->docLine(), qTextOrEmpty(pd->docFile()), qTextOrEmpty(pd->name()));
    exit(1);
  }
}

void resolveUserReferences()
{
  SectionDict::Iterator sdi(*Lumenta::sectionDict);
  for (SectionInfo *si; (si = sdi.current()); ++sdi)
  {
    linkSectionToRefList(si);
    if (!si->generated) linkSectionToGroup(si);
  }
}

void exampleListStep(PassState &state) { buildExampleList(state.rootNav); }

void pageListStep(PassState &state) { buildPageList(state.rootNav); }

void mainPageStep(PassState &state) { findMainPage(state.rootNav); }

void pageRelationsStep(PassState &state)
{
  computePageRelations(state.rootNav);
  checkPageRelations();
}

void userReferencesStep(PassState &) { resolveUserReferences(); }
