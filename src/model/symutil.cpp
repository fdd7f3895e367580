// Shared routines of the symbol model: related pages, cross-reference
// items, hierarchy marks, file visibility, source cross-references and
// user member groups.
#include "model/symutil.h"

#include "config/options.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/fixedpages.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/pagedef.h"
#include "model/reflist.h"
#include "model/section.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "model/linkify.h"
#include "util/util.h"
#include "util/util_p.h"

//----------------------------------------------------------------------------
// Related pages and cross-reference items

PageDef *addRelatedPage(const char *name, const QCString &ptitle, const QCString &doc, QList<SectionInfo> *,
                        const char *fileName, int startLine, const QList<ListItemInfo> *sli, GroupDef *gd,
                        TagInfo *tagInfo, SrcLangExt lang)
{
  if (Lumenta::pageSDict == 0) return 0;
  PageDef *pd = Lumenta::pageSDict->find(name);
  if (pd && !tagInfo)
  {
    pd->setDocumentation(doc, fileName, startLine); // more text for the page
    return pd;
  }

  QCString baseName = name;
  const QCString &htmlExt = Lumenta::htmlFileExtension;
  if (baseName.right(4) == ".tex")
    baseName = baseName.left(baseName.length() - 4);
  else if (!htmlExt.isEmpty() && baseName.right(htmlExt.length()) == htmlExt)
    baseName = baseName.left(baseName.length() - htmlExt.length());

  QCString title = ptitle.stripWhiteSpace();
  pd = new PageDef(fileName, startLine, baseName, doc, title);
  pd->setRefItems(sli);
  pd->setLanguage(lang);
  if (tagInfo)
  {
    pd->setReference(tagInfo->tagName);
    pd->setFileName(tagInfo->fileName);
  }
  else
  {
    // underscores stay single; a page "classes" would overwrite the class index
    pd->setFileName(avoidFixedPageName(convertNameToFile(pd->name(), FALSE, TRUE)));
  }
  Lumenta::pageSDict->append(baseName, pd);
  if (gd) gd->addPage(pd);

  // a page name is a label as well
  if (!pd->title().isEmpty() && Lumenta::sectionDict)
  {
    QCString file = gd ? gd->getOutputFileBase() : pd->getOutputFileBase();
    SectionInfo *si = new SectionInfo(file, pd->name(), pd->title(), SectionInfo::Page, 0, pd->getReference());
    Lumenta::sectionDict->append(pd->name(), si);
  }
  return pd;
}

bool mayAddRefItems(const QList<ListItemInfo> *sli)
{
  if (options().SHORT_NAMES) return true;
  return sli && !sli->isEmpty() && Lumenta::xrefLists;
}

void addRefItem(const QList<ListItemInfo> *sli, const char *key, const char *prefix, const char *name,
                const char *title, const char *args, Definition *owner)
{
  if (sli == 0 || key == 0 || key[0] == '@' || Lumenta::xrefLists == 0) return;
  QListIterator<ListItemInfo> slii(*sli);
  for (ListItemInfo *lii; (lii = slii.current()); ++slii)
  {
    RefList *refList = Lumenta::xrefLists->find(lii->type);
    if (refList == 0) continue;
    // the built-in lists only when they are wanted
    if ((lii->type == "todo" && !options().GENERATE_TODOLIST) ||
        (lii->type == "test" && !options().GENERATE_TESTLIST) || (lii->type == "bug" && !options().GENERATE_BUGLIST) ||
        (lii->type == "deprecated" && !options().GENERATE_DEPRECATEDLIST))
    {
      continue;
    }
    RefItem *item = refList->getRefItem(lii->itemId);
    if (item == 0) continue; // a mark without its item files nothing
    item->prefix = prefix;
    item->name = name;
    item->title = title;
    item->args = args;
    if (item->scope == 0) item->scope = owner;
    refList->insertIntoList(key, item);
  }
}

void initClassHierarchy(ClassSDict *cl)
{
  if (cl == 0) return;
  ClassSDict::Iterator cli(*cl);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
  {
    cd->visited = FALSE;
    initBaseClassHierarchy(cd->baseClasses());
  }
}

void initBaseClassHierarchy(BaseClassList *bcl)
{
  if (bcl == 0) return;
  BaseClassListIterator bcli(*bcl);
  for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
  {
    if (bcd->classDef) bcd->classDef->visited = FALSE;
  }
}

bool hasVisibleRoot(BaseClassList *bcl)
{
  if (bcl == 0) return false;
  BaseClassListIterator bcli(*bcl);
  for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
  {
    if (bcd->classDef && bcd->classDef->isVisibleInHierarchy()) return true;
  }
  return false;
}

//----------------------------------------------------------------------------
// Miscellaneous shared routines

bool fileVisibleInIndex(FileDef *fd, bool &genSourceFile)
{
  bool allExt = options().ALLEXTERNALS;
  bool isDocFile = fd->isDocumentationFile();
  genSourceFile = !isDocFile && fd->generateSourceFile();
  return !isDocFile && (fd->isLinkableInProject() || (allExt && fd->isLinkable()));
}

namespace
{
DocCrossReferenceHook g_docCrossReferenceHook = 0;
bool g_recordCrossReferenceHere = true;
}

void setDocCrossReferenceHook(DocCrossReferenceHook hook, bool recordHere)
{
  g_docCrossReferenceHook = hook;
  g_recordCrossReferenceHere = hook == 0 || recordHere;
}

namespace
{
// Which lists addDocCrossReference adds to.
void crossReferenceLists(MemberDef *src, MemberDef *dst, bool &referencedBy, bool &references)
{
  const Options &o = options();
  referencedBy = references = false;
  if (src == 0 || dst == 0) return;
  if (dst->isTypedef() || dst->isEnumerate()) return; // types are not referred to by code
  referencedBy = (o.REFERENCED_BY_RELATION || o.CALLER_GRAPH || dst->hasCallerGraph()) && src->showInCallGraph();
  references = (o.REFERENCES_RELATION || o.CALL_GRAPH || src->hasCallGraph()) && src->showInCallGraph();
}
} // namespace

namespace
{
// A member of a variable instance lasts for the page that made it: what the
// code refers to through it is the member of the template, the one its
// links name, so that no member of the model keeps a page's own.
MemberDef *referredMember(MemberDef *md)
{
  if (md == 0) return 0;
  ClassDef *cd = md->getClassDef();
  if (cd == 0 || !cd->isMadeByPage()) return md;
  return md->templateMaster();
}
} // namespace

bool docCrossReferenceKept(MemberDef *src, MemberDef *dst)
{
  src = referredMember(src);
  dst = referredMember(dst);
  if (src == 0 || dst == 0) return false;
  bool referencedBy, references;
  crossReferenceLists(src, dst, referencedBy, references);
  return referencedBy || references;
}

void addDocCrossReference(MemberDef *src, MemberDef *dst)
{
  src = referredMember(src);
  dst = referredMember(dst);
  if (src == 0 || dst == 0) return;
  if (dst->isTypedef() || dst->isEnumerate()) return; // types are not referred to by code
  if (g_docCrossReferenceHook) g_docCrossReferenceHook(src, dst);
  if (!g_recordCrossReferenceHere) return;
  bool referencedBy, references;
  crossReferenceLists(src, dst, referencedBy, references);
  if (referencedBy)
  {
    dst->addSourceReferencedBy(src);
    if (MemberDef *mdDef = dst->memberDefinition()) mdDef->addSourceReferencedBy(src);
    if (MemberDef *mdDecl = dst->memberDeclaration()) mdDecl->addSourceReferencedBy(src);
  }
  if (references)
  {
    src->addSourceReferences(dst);
    if (MemberDef *mdDef = src->memberDefinition()) mdDef->addSourceReferences(dst);
    if (MemberDef *mdDecl = src->memberDeclaration()) mdDecl->addSourceReferences(dst);
  }
}

bool isAfterBody(const Definition *d, int lineNr)
{
  int end = d->getEndBodyLine();
  return end != -1 && end >= d->getStartBodyLine() && lineNr > end;
}

namespace
{

// The group `groupId` of the scope, created from its recorded information
// on first need; null when the id has no information.
MemberGroup *findOrCreateMemberGroup(MemberGroupSDict **ppMemberGroupSDict, Definition *context, int groupId,
                                     MemberGroupInfo *&info)
{
  info = groupId == -1 ? 0 : Lumenta::memGrpInfoDict[groupId];
  if (info == 0) return 0;
  if (*ppMemberGroupSDict == 0)
  {
    *ppMemberGroupSDict = new MemberGroupSDict(17);
    (*ppMemberGroupSDict)->setAutoDelete(TRUE);
  }
  MemberGroup *mg = (*ppMemberGroupSDict)->find(groupId);
  if (mg == 0)
  {
    mg = newMemberGroup(context, groupId, *info);
    (*ppMemberGroupSDict)->append(groupId, mg);
  }
  return mg;
}

} // namespace

void addMembersToMemberGroup(MemberList *ml, MemberGroupSDict **ppMemberGroupSDict, Definition *context)
{
  ASSERT_TEXT(context != 0, "context!=0");
  if (ml == 0) return;
  uint index = 0;
  while (index < ml->count())
  {
    MemberDef *md = ml->at(index);
    MemberGroupInfo *info = 0;
    if (md->isEnumerate() && md->enumFieldList())
    {
      // the values join the group too, but stay in their enumeration
      MemberListIterator fmli(*md->enumFieldList());
      for (MemberDef *fmd; (fmd = fmli.current()); ++fmli)
      {
        MemberGroup *fmg = findOrCreateMemberGroup(ppMemberGroupSDict, context, fmd->getMemberGroupId(), info);
        if (fmg == 0) continue;
        fmg->insertMember(fmd);
        fmd->setMemberGroup(fmg);
      }
    }
    MemberGroup *mg = findOrCreateMemberGroup(ppMemberGroupSDict, context, md->getMemberGroupId(), info);
    if (mg == 0)
    {
      index++;
      continue;
    }
    ml->take(index); // the next member now stands at this index
    mg->insertMember(md);
    mg->setRefItems(info->m_sli);
    for (const std::unique_ptr<MemberGroupInfo> &r : info->reopenings) mg->setRefItems(r->m_sli);
    md->setMemberGroup(mg);
  }
}

//----------------------------------------------------------------------------

bool protectionLevelVisible(Protection prot)
{
  const Options &o = options();
  return (prot != Private && prot != Package) || (prot == Private && o.EXTRACT_PRIVATE) ||
         (prot == Package && o.EXTRACT_PACKAGE);
}

QCString getOverloadDocs() { return theTranslator->trOverloadText(); }

QCString externalRef(const QCString &relPath, const QCString &ref, bool href)
{
  if (ref.isEmpty()) return relPath;
  QCString *dest = Lumenta::tagDestinationDict[ref];
  if (dest == 0) return QCString();
  QCString path = *dest;
  // a relative destination is relative to the output root
  if (!relPath.isEmpty() && !path.isEmpty() && path.at(0) == '.') path.prepend(relPath);
  if (!path.isEmpty() && path.at(path.length() - 1) != '/') path += "/";
  if (href) return path;
  // the attribute form goes into markup: both parts are escaped for it
  return "lumenta=\"" + convertToXML(ref) + ":" + convertToXML(path) + "\" ";
}

void addListsToMemberGroups(const QList<MemberList> &lists, bool (*pick)(MemberListType lt), bool subGrouping,
                            MemberGroupSDict **ppMemberGroupSDict, Definition *context)
{
  QListIterator<MemberList> mli(lists);
  for (MemberList *ml; (ml = mli.current()); ++mli)
  {
    if (pick(ml->listType())) addMembersToMemberGroup(ml, ppMemberGroupSDict, context);
  }
  if (*ppMemberGroupSDict == 0) return;
  if (subGrouping)
  {
    MemberGroupSDict::Iterator mgli(**ppMemberGroupSDict);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
    {
      if (mg->allMembersInSameSection()) mg->addToDeclarationSection();
    }
  }
  // The groups came in the order of their lists' kinds; every page and
  // format shows them in id order, the order of the source, and no page
  // may be the one to sort them.
  (*ppMemberGroupSDict)->sort();
}
