/*
 * Keeps cached resolutions in step with the model and carries documentation from parsed entries
 * over to macros and directories. The two flush functions filter the shared lookup cache by what
 * each cached result resolved to. The documentation passes walk the entry tree, test a node's
 * section before loading its record, find the target in the global registries, copy the texts and
 * release the record. Macros and directories from the sources must therefore be registered before
 * these passes run; documentation that finds no entry of its name ends in a warning.
 */
#include "driver/docpasses.h"
#include "driver/entrywalk.h"

#include "qcache.h"
#include "base/substitute.h"
#include "config/options.h"
#include "config/message.h"
#include "driver/parsephase.h"
#include "driver/runstate.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"

namespace
{

template <class Pred>
void removeCachedLookups(Pred drop)
{
  if (Lumenta::lookupCache == 0) return;
  QCacheIterator<LookupInfo> ci(*Lumenta::lookupCache);
  // The loop header has no increment because removeCurrent() already advances. Another ++ci after
  // a removal would skip the following entry without testing it.
  for (LookupInfo *li; (li = ci.current());)
  {
    if (drop(li))
      ci.removeCurrent(); // moves on to the next entry
    else
      ++ci;
  }
}

// Every member of every set of the global, then the class member names.
template <class Fn>
void forEachNamedMember(Fn fn)
{
  for (MemberNameSDict *dict : {Lumenta::functionNameSDict, Lumenta::memberNameSDict})
  {
    if (dict == 0) continue;
    MemberNameSDict::Iterator mnli(*dict);
    for (MemberName *mn; (mn = mnli.current()); ++mnli)
    {
      MemberNameIterator mni(*mn);
      for (MemberDef *md; (md = mni.current()); ++mni) fn(md);
    }
  }
}

bool enablePreprocessing() { return options().ENABLE_PREPROCESSING; }

void addDefineFromTagFile(EntryNav *rootNav, Entry *root)
{
  MemberDef *md = new MemberDef("<tagfile>", 1, 1, "#define", root->name, root->args, 0, Public, Normal, FALSE, Member,
                                MemberType_Define, 0, 0);
  md->setTagInfo(rootNav->tagInfo());
  md->setLanguage(root->lang);
  md->setFileDef(rootNav->parent() ? rootNav->parent()->fileDef() : 0);
  MemberName *mn = Lumenta::functionNameSDict->find(root->name);
  if (mn == 0)
  {
    mn = new MemberName(root->name);
    Lumenta::functionNameSDict->append(root->name, mn);
  }
  mn->append(md);
}

// The documentation parts every receiving define gets (the language and the
// initializer lines differ between the single and the several-defines case).
void transferDefineDocs(EntryNav *rootNav, Entry *root, MemberDef *md)
{
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setDocsForDefinition(!root->proto);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  // In-body text that is already there wins, whereas the detailed and brief texts are passed on
  // unconditionally.
  if (md->inbodyDocumentation().isEmpty())
    md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setBodyDef(entryBodyFile(rootNav, root));
  md->addSectionsToDefinition(root->anchors);
}

void finishDefineDocs(Entry *root, MemberDef *md)
{
  md->setRefItems(root->sli);
  // An id of -1 means the entry is in no member group, so an id the define already has is left
  // alone.
  if (root->mGrpId != -1) md->setMemberGroupId(root->mGrpId);
  addMemberToGroups(root, md);
}

// The name's list can also hold functions, so the defines are counted first. A single define takes
// the documentation whichever file the block is in: a block in a.dox can document a macro of b.h.
// With two or more, the file has to decide.
void documentDefines(EntryNav *rootNav, Entry *root, MemberName *mn)
{
  int count = 0;
  MemberNameIterator mni(*mn);
  for (MemberDef *md; (md = mni.current()); ++mni)
  {
    if (md->memberType() == MemberType_Define) count++;
  }
  if (count == 1)
  {
    for (mni.toFirst(); mni.current(); ++mni)
    {
      MemberDef *md = mni.current();
      if (md->memberType() != MemberType_Define) continue;
      transferDefineDocs(rootNav, root, md);
      md->setMaxInitLines(root->initLines);
      finishDefineDocs(root, md);
    }
    return;
  }
  if (count == 0) return; // only functions of that name
  if (root->doc.isEmpty() && root->brief.isEmpty() && root->bodyLine == -1) return;
  // Several defines of one name: only the one in the block's own file.
  for (mni.toFirst(); mni.current(); ++mni)
  {
    MemberDef *md = mni.current();
    if (md->memberType() != MemberType_Define) continue;
    FileDef *fd = md->getFileDef();
    // A define without a file cannot be matched and is passed over. The loop does not stop at a
    // match, so a name defined twice in the block's file gets the documentation on both defines.
    if (fd == 0 || fd->absFilePath() != root->fileName) continue;
    transferDefineDocs(rootNav, root, md);
    md->setLanguage(root->lang);
    finishDefineDocs(root, md);
  }
}

void defineDocumentation(EntryNav *rootNav)
{
  if ((rootNav->section() != Entry::DEFINEDOC_SEC && rootNav->section() != Entry::DEFINE_SEC) ||
      rootNav->name().isEmpty())
    return;
  // From here on the record must reach the release at the end; an early return added in between
  // would have to release it too.
  loadEntryOrExit(rootNav);
  Entry *root = rootNav->entry();
  rootNav->noteRelates(!root->relates.isEmpty());
  // Must come before the lookup below, which then finds the tag file's macro and documents it from
  // the same entry.
  if (rootNav->tagInfo() && !root->name.isEmpty()) addDefineFromTagFile(rootNav, root);
  MemberName *mn = Lumenta::functionNameSDict->find(root->name);
  // A function of the same name also makes this lookup succeed. documentDefines() then counts 0
  // defines and returns, and no warning is given.
  if (mn)
  {
    documentDefines(rootNav, root, mn);
  }
  else if (!root->doc.isEmpty() || !root->brief.isEmpty())
  {
    if (enablePreprocessing())
      warn(root->fileName, root->startLine, "documentation for unknown define %s found.\n", root->name.data());
    else
      warn(root->fileName, root->startLine,
           "found documented #define but ignoring it because ENABLE_PREPROCESSING is NO.\n", root->name.data());
  }
  rootNav->releaseEntry();
}

// The name a dir command looks for: separators made "/", a name that is the
// documenting file itself cut back to its directory, and a trailing "/".
QCString wantedDirName(Entry *root)
{
  QCString normalizedName = substitute(root->name, "\\", "/");
  if (root->docFile == normalizedName)
  {
    int lastSlashPos = normalizedName.findRev('/');
    if (lastSlashPos != -1) normalizedName = normalizedName.left((uint)lastSlashPos);
  }
  // The empty test has to come first, since length() - 1 has no valid position in an empty name.
  // An empty name becomes "/".
  if (normalizedName.isEmpty() || normalizedName.at(normalizedName.length() - 1) != '/') normalizedName += '/';
  return normalizedName;
}

// Compares the end of each directory name, so a partial path is enough: "src/util/" finds
// "/p/src/util/". If "/q/src/util/" exists too, the first in list order is kept, and the loop runs
// on only to warn about each further match.
DirDef *matchingDirectory(Entry *root, const QCString &name)
{
  DirDef *matchingDir = 0;
  if (Lumenta::directories == 0) return 0;
  SDict<DirDef>::Iterator sdi(*Lumenta::directories);
  for (DirDef *dir; (dir = sdi.current()); ++sdi)
  {
    if (dir->name().right(name.length()) != name) continue;
    if (matchingDir == 0)
    {
      matchingDir = dir;
    }
    else
    {
      warn(root->fileName, root->startLine,
           "\\dir command matches multiple directories.\n"
           "  Applying the command for directory %s\n"
           "  Ignoring the command for directory %s\n",
           matchingDir->name().data(), dir->name().data());
    }
  }
  return matchingDir;
}

void dirDocumentation(EntryNav *rootNav)
{
  if (rootNav->section() != Entry::DIRDOC_SEC) return;
  loadEntryOrExit(rootNav);
  Entry *root = rootNav->entry();
  QCString name = wantedDirName(root);
  DirDef *matchingDir = matchingDirectory(root, name);
  if (matchingDir)
  {
    matchingDir->setBriefDescription(root->brief, root->briefFile, root->briefLine);
    matchingDir->setDocumentation(root->doc, root->docFile, root->docLine);
    matchingDir->setRefItems(root->sli);
    addDirToGroups(root, matchingDir);
  }
  else
  {
    warn(root->fileName, root->startLine, "No matching directory found for command \\dir %s\n", name.data());
  }
  rootNav->releaseEntry();
}

} // namespace

void flushCachedTemplateRelations()
{
  // Any lookup that ended at a class goes, template or not; failed lookups and those that found
  // only a typedef stay. The typedef values below are filtered more narrowly, by whether the class
  // has template arguments.
  removeCachedLookups([](LookupInfo *li) { return li->classDef != 0; });
  forEachNamedMember([](MemberDef *md) {
    if (!md->isTypedefValCached()) return;
    ClassDef *cd = md->getCachedTypedefVal();
    if (cd && cd->templateArguments()) md->invalidateTypedefValCache();
  });
}

void flushUnresolvedRelations()
{
  // Both pointers must be null for a lookup to count as failed: one with only a typedef did
  // succeed and stays cached. A remembered failure would otherwise hide a class or typedef added
  // since.
  removeCachedLookups([](LookupInfo *li) { return li->classDef == 0 && li->typeDef == 0; });
  CanonicalTypeText::invalidateAll();
}

void findSectionsInDocumentation()
{
  // Not named again below, so any effect comes from its lifetime: it has to remain a named local
  // declared ahead of the loops.
  SectionSearchMemo searched;
  if (Lumenta::classSDict)
  {
    ClassSDict::Iterator cli(*Lumenta::classSDict);
    for (ClassDef *cd; (cd = cli.current()); ++cli) cd->findSectionsInDocumentation();
  }
  if (Lumenta::inputNameList)
  {
    FileNameListIterator fnli(*Lumenta::inputNameList);
    for (FileName *fn; (fn = fnli.current()); ++fnli)
    {
      FileNameIterator fni(*fn);
      for (FileDef *fd; (fd = fni.current()); ++fni) fd->findSectionsInDocumentation();
    }
  }
  if (Lumenta::namespaceSDict)
  {
    NamespaceSDict::Iterator nli(*Lumenta::namespaceSDict);
    for (NamespaceDef *nd; (nd = nli.current()); ++nli) nd->findSectionsInDocumentation();
  }
  if (Lumenta::groupSDict)
  {
    GroupSDict::Iterator gli(*Lumenta::groupSDict);
    for (GroupDef *gd; (gd = gli.current()); ++gli) gd->findSectionsInDocumentation();
  }
  if (Lumenta::pageSDict)
  {
    PageSDict::Iterator pdi(*Lumenta::pageSDict);
    for (PageDef *pd; (pd = pdi.current()); ++pdi) pd->findSectionsInDocumentation();
  }
  // The main page has a pointer of its own and is handled apart from the page list.
  if (Lumenta::mainPage) Lumenta::mainPage->findSectionsInDocumentation();
}

// The section test sits in the callback, so the walk can offer it every node. A null root ends the
// walk at once.
void findDefineDocumentation(EntryNav *rootNav) { walkEntries(rootNav, defineDocumentation); }

void findDirDocumentation(EntryNav *rootNav) { walkEntries(rootNav, dirDocumentation); }
