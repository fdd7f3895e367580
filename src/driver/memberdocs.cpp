/*
 * Folds one entry, a documentation block or a further declaration, into a member that already
 * exists. addMemberDocs() sets the definition text, lets two helpers merge arguments and
 * documentation, then fills in the rest. An initializer, body position or member group the member
 * already has is kept, so for these the order in which entries arrive matters. The entry must be
 * loaded before the call, as it is used unchecked.
 */
#include "driver/memberdocs.h"

#include "config/message.h"
#include "driver/memberfiling.h"
#include "driver/parsephase.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/entry.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/resolve.h"
#include "model/symutil.h"
#include "util/util.h"

namespace
{

// A list passed in `al` is merged without comparison; the entry's own list is merged only if it
// matches the member's arguments, each seen from its own scope and file.
void mergeArgumentLists(EntryNav *rootNav, Entry *root, MemberDef *md, ArgumentList *al)
{
  bool force = !root->doc.isEmpty();
  if (al)
  {
    mergeArguments(md->argumentList(), al, force);
    return;
  }
  if (matchArguments2(md->getOuterScope(), md->getFileDef(), md->argumentList(), md->getOuterScope(),
                      rootNav->fileDef(), root->argList, TRUE))
    mergeArguments(md->argumentList(), root->argList, force);
}

void mergeDocumentation(EntryNav *rootNav, Entry *root, MemberDef *md, bool overload)
{
  if (overload)
  {
    // The standard overload text comes first and the entry's own text follows as a new paragraph.
    // The brief description is left alone on this path.
    QCString doc = getOverloadDocs();
    if (!root->doc.isEmpty()) doc += "<p>" + root->doc;
    md->setDocumentation(doc, root->docFile, root->docLine);
    md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
    md->setDocsForDefinition(!root->proto);
    return;
  }
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setDocsForDefinition(!root->proto);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  // A first in-body text is taken from any entry; one already there is replaced only by an entry
  // whose parent has a name.
  bool parentNamed = rootNav->parent() && !rootNav->parent()->name().isEmpty();
  if (!root->inbodyDocs.isEmpty() && (md->inbodyDocumentation().isEmpty() || parentNamed))
    md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
}

} // namespace

void addMemberDocs(EntryNav *rootNav, MemberDef *md, const char *funcDecl, ArgumentList *al, bool overload)
{
  Entry *root = rootNav->entry();
  QCString fDecl = funcDecl;
  // Drops the seven characters of "extern ", so "extern int x" is shown as "int x".
  if (startsWith(fDecl, "extern ")) fDecl = fDecl.mid(7);
  md->setDefinition(fDecl);
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  mergeArgumentLists(rootNav, root, md, al);
  mergeDocumentation(rootNav, root, md, overload);
  if (md->initializer().isEmpty() && !root->initializer.isEmpty()) md->setInitializer(root->initializer);
  md->setMaxInitLines(root->initLines);
  if (rootNav->fileDef())
  {
    // -1 stands for no known body, so the first entry that has one settles it.
    if (md->getStartBodyLine() == -1 && root->bodyLine != -1)
    {
      md->setBodySegment(root->bodyLine, root->endBodyLine);
      md->setBodyDef(entryBodyFile(rootNav, root));
    }
    md->setRefItems(root->sli);
  }
  md->enableCallGraph(md->hasCallGraph() || root->callGraph);
  md->enableCallerGraph(md->hasCallerGraph() || root->callerGraph);
  md->mergeMemberSpecifiers(root->spec);
  md->addSectionsToDefinition(root->anchors);
  addMemberToGroups(root, md);
  if (md->getClassDef()) md->getClassDef()->insertUsedFile(root->fileName);
  if (root->mGrpId == -1) return;
  // The first group wins: a member in group 2 that meets an entry of group 5 stays in 2 with a
  // warning, while a second entry of group 2 passes silently.
  if (md->getMemberGroupId() == -1)
    md->setMemberGroupId(root->mGrpId);
  else if (md->getMemberGroupId() != root->mGrpId)
    warn(root->fileName, root->startLine,
         "member %s belongs to two different groups. The second one found here will be ignored.", md->name().data());
}
