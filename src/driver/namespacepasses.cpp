/*
 * Turns the parsed entries for namespaces and using statements into model objects and links
 * between them. Each pass walks the entry tree, picks entries by section and hands the full entry
 * to a helper that looks up, creates or updates a definition. Namespaces have to be registered
 * before directives are resolved, because a directive whose target is not found gets an artificial
 * namespace instead. Directives already stored on namespaces and files also help to resolve later
 * ones. Using declarations inside a class follow a separate path that copies base members into it,
 * and these copies are owned here until they are freed.
 */
#include "driver/namespacepasses.h"

#include <vector>

#include "base/debug.h"
#include "base/substitute.h"
#include "driver/entrywalk.h"
#include "driver/parsephase.h"
#include "driver/runstate.h"
#include "driver/scopepasses.h"
#include "model/classdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/linkify.h"
#include "model/resolve.h"
#include "util/util.h"

namespace
{

// The copies made for using declarations inside classes belong to no
// member name; they are kept here until the run ends.
QList<MemberDef> g_importedMembers;

// Names written with dots are looked up in the form the model uses: java.util.List becomes
// java::util::List. A name without dots comes back unchanged.
QCString scopedName(const QCString &name) { return substitute(name, ".", "::"); }

bool isNamespaceNode(const EntryNav *nav)
{
  int sec = nav->section();
  return sec == Entry::NAMESPACE_SEC || sec == Entry::NAMESPACEDOC_SEC || sec == Entry::PACKAGEDOC_SEC;
}

// Divides the using declarations between the passes: those directly inside a class go to
// findUsingDeclImports, the rest to buildListOfUsingDecls and findUsingDeclarations.
bool parentIsClass(const EntryNav *nav) { return parentSection(nav) == Entry::CLASS_SEC; }

// Merges a further entry into a namespace that already exists. It does not touch the scope the
// namespace was placed in.
void updateNamespace(NamespaceDef *nd, const QCString &fullName, EntryNav *nav, Entry *root)
{
  nd->setDocumentation(root->doc, root->docFile, root->docLine);
  nd->setName(fullName); // a documentation block may have been filed under it first
  nd->addSectionsToDefinition(root->anchors);
  nd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  // Only fills a gap: once a language is known, a later entry in another language does not replace
  // it.
  if (nd->getLanguage() == SrcLangExt_Unknown) nd->setLanguage(root->lang);
  if (nav->fileDef()) nav->fileDef()->insertNamespace(nd);
  addNamespaceToGroups(root, nd);
  nd->setRefItems(root->sli);
  if (root->spec & Entry::Inline) nd->setInline(true); // a reopening may leave the word out
}

// A namespace of one language family is never nested in one of another.
void placeNamespace(NamespaceDef *nd, const QCString &fullName)
{
  SrcLangExt lang = nd->scopeLanguage();
  Definition *d = findScopeFromQualifiedName(Lumenta::globalScope, fullName, 0, lang);
  // A namespace of another family found under the outer name counts as not found, so the step
  // below builds a scope that suits this one.
  if (d && d->definitionType() == Definition::TypeNamespace && !static_cast<NamespaceDef *>(d)->isScopeFor(lang))
    d = 0;
  // The third argument is true for a nested name such as A::B and false for a plain A.
  if (d == 0) d = buildScopeFromQualifiedName(fullName, fullName.contains("::"), nd->getLanguage(), lang);
  placeInScope(d, nd);
}

void newNamespace(const QCString &fullName, EntryNav *nav, Entry *root)
{
  TagInfo *tagInfo = nav->tagInfo();
  NamespaceDef *nd = new NamespaceDef(root->fileName, root->startLine, root->startColumn, fullName,
                                      tagInfo ? tagInfo->tagName.data() : 0, tagInfo ? tagInfo->fileName.data() : 0,
                                      root->type, (root->spec & Entry::Published) != 0);
  nd->setDocumentation(root->doc, root->docFile, root->docLine);
  nd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  nd->addSectionsToDefinition(root->anchors);
  nd->setHidden(root->hidden);
  nd->setArtificial(root->artificial);
  nd->setLanguage(root->lang);
  nd->setId(root->id);
  addNamespaceToGroups(root, nd);
  nd->setRefItems(root->sli);
  nd->setInline((root->spec & Entry::Inline) != 0);
  FileDef *fd = nav->fileDef();
  if (fd) fd->insertNamespace(nd);
  nd->insertUsedFile(root->fileName);
  nd->setBodySegment(root->bodyLine, root->endBodyLine);
  nd->setBodyDef(entryBodyFile(nav, root));
  // Only an entry that defines the namespace passes its language. A documentation block passes
  // SrcLangExt_Unknown, and buildNamespaceList settles a scope language that is still unknown when
  // a defining entry turns up.
  registerNamespace(nd, nav->section() == Entry::NAMESPACE_SEC ? root->lang : SrcLangExt_Unknown);
  placeNamespace(nd, fullName);
}

void addNamespaceToNamedGroups(Entry *root, NamespaceDef *nd)
{
  // Group names that match no known group are skipped without a message; an entry without groups,
  // or a run without a group dictionary, leaves nothing to do.
  if (root->groups == 0 || Lumenta::groupSDict == 0) return;
  QListIterator<Grouping> gli(*root->groups);
  for (Grouping *g; (g = gli.current()); ++gli)
  {
    GroupDef *gd = Lumenta::groupSDict->find(g->groupname);
    if (gd) gd->addNamespace(nd);
  }
}

// A using directive for a namespace not in the input still records the use.
void makeUpUsedNamespace(const QCString &name, EntryNav *nav, Entry *root)
{
  NamespaceDef *nd = new NamespaceDef(root->fileName, root->startLine, root->startColumn, name);
  nd->setDocumentation(root->doc, root->docFile, root->docLine);
  nd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  nd->addSectionsToDefinition(root->anchors);
  nd->setHidden(root->hidden);
  // Set whatever the entry says, since no namespace definition stands behind this object.
  nd->setArtificial(TRUE);
  nd->setLanguage(root->lang);
  nd->setId(root->id);
  addNamespaceToNamedGroups(root, nd);
  FileDef *fd = nav->fileDef();
  // The directive is recorded on the file right here, because addUsingDirective returns straight
  // after this call and does not reach its own recording step.
  if (fd)
  {
    fd->insertNamespace(nd);
    fd->addUsingDirective(nd);
  }
  nd->insertUsedFile(root->fileName);
  registerNamespace(nd, root->lang);
  nd->setRefItems(root->sli);
}

// From the innermost enclosing namespace outwards: N::M, then M.
NamespaceDef *findNestedNamespace(const QCString &nsName, const QCString &name)
{
  // With nsName A::B and name C the offset starts at 4 and tries A::B::C; the separator found at 1
  // gives A::C; then no separator is left, the offset becomes 0 and plain C is tried last. An
  // empty nsName tries only the plain name.
  int scopeOffset = nsName.length();
  for (;;)
  {
    QCString candidate = scopeOffset > 0 ? nsName.left(scopeOffset) + "::" + name : name;
    NamespaceDef *found = getResolvedNamespace(candidate);
    if (found || scopeOffset == 0) return found;
    int i = nsName.findRev("::", scopeOffset - 1);
    scopeOffset = i == -1 ? 0 : i;
  }
}

NamespaceDef *findInUsedNamespacesOutwards(NamespaceDef *nd, const QCString &name)
{
  // Begins with nd itself and ends at the first enclosing scope that is not a namespace. For a
  // directive in A::B naming C, where A already uses X, this finds X::C.
  for (Definition *d = nd; d && d->definitionType() == Definition::TypeNamespace; d = d->getOuterScope())
  {
    NamespaceDef *found = findUsedNamespace(static_cast<NamespaceDef *>(d)->getUsedNamespaces(), name);
    if (found) return found;
  }
  return 0;
}

// Looks for the target in the enclosing scopes first, then in namespaces used by those scopes,
// then in namespaces used by the file. The order decides which one wins when several namespaces
// share the name.
void addUsingDirective(EntryNav *nav, Entry *root)
{
  QCString name = scopedName(root->name);
  if (name.isEmpty()) return;
  FileDef *fd = nav->fileDef();
  EntryNav *parent = nav->parent();
  QCString nsName;
  NamespaceDef *nd = 0;
  // A Java import does not resolve relative to its package, so for Java files nsName stays empty,
  // the name is looked up as written and the use is stored on the file.
  if (parent && parent->section() == Entry::NAMESPACE_SEC && (fd == 0 || fd->getLanguage() != SrcLangExt_Java))
  {
    // Inside a purely anonymous namespace the stripped name is empty; nd then stays null and the
    // directive is stored on the file.
    nsName = stripAnonymousNamespaceScope(parent->name());
    if (!nsName.isEmpty()) nd = getResolvedNamespace(nsName);
  }
  NamespaceDef *usedNd = findNestedNamespace(nsName, name);
  if (usedNd == 0 && nd) usedNd = findInUsedNamespacesOutwards(nd, name);
  if (usedNd == 0 && fd) usedNd = findUsedNamespace(fd->getUsedNamespaces(), name);
  if (usedNd == 0)
  {
    // A Fortran module exists only where "module" defines it; "use" of one
    // that is not in the input names nothing to document.
    if (root->lang != SrcLangExt_Fortran) makeUpUsedNamespace(name, nav, root);
    return;
  }
  if (nd)
    nd->addUsingDirective(usedNd);
  else if (fd)
    fd->addUsingDirective(usedNd);
}

// Stands in for a class that is not in the input. Filing it under its name in hiddenClasses lets
// the next using declaration of that name find it instead of making a second one.
ClassDef *makeUpUsedClass(const QCString &name, Entry *root)
{
  ClassDef *cd = new ClassDef("<using>", 1, 1, name, ClassDef::Class);
  Lumenta::hiddenClasses->append(name, cd);
  cd->setArtificial(TRUE);
  cd->setLanguage(root->lang);
  Debug::print(Debug::Classes, 0, "  New using class `%s' (sec=0x%08x)! #tArgLists=%d\n", name.data(), root->section,
               root->tArgLists ? (int)root->tArgLists->count() : -1);
  return cd;
}

void addUsingDeclaration(EntryNav *nav, Entry *root)
{
  EntryNav *parent = nav->parent();
  NamespaceDef *nd = 0;
  if (parent && parent->section() == Entry::NAMESPACE_SEC && !parent->name().isEmpty())
    nd = getResolvedNamespace(parent->name());
  FileDef *fd = nav->fileDef();
  QCString name = scopedName(root->name);
  // a Java import names a generic type without its parameters
  ClassDef *usingCd = root->lang == SrcLangExt_Java ? getClassOrGeneric(name) : getClass(name);
  if (usingCd == 0) usingCd = Lumenta::hiddenClasses->find(name);
  if (usingCd == 0)
    usingCd = makeUpUsedClass(name, root);
  else
    Debug::print(Debug::Classes, 0, "  Found used class %s in scope=%s\n", usingCd->name().data(),
                 nd   ? nd->name().data()
                 : fd ? fd->name().data()
                      : "");
  // The enclosing namespace takes precedence over the file. With neither, the class is found or
  // made but no use is recorded.
  if (nd)
    nd->addUsingDeclaration(usingCd);
  else if (fd)
    fd->addUsingDeclaration(usingCd);
}

// The copy of base member `md` that `using Base::name;` makes in `cd`.
void importMember(ClassDef *cd, MemberDef *md, const QCString &memName, Entry *root)
{
  // Position, protection and virtualness come from the using declaration; type, arguments,
  // exceptions, static and template arguments come from the base member. A protected base member
  // can thus become public in cd.
  MemberDef *newMd = new MemberDef(root->fileName, root->startLine, root->startColumn, md->typeString(), memName,
                                   md->argsString(), md->excpString(), root->protection, root->virt, md->isStatic(),
                                   Member, md->memberType(), md->templateArguments(), md->argumentList());
  // The list owns the copies, while cd receives the same pointer below, so the list must outlive
  // every use of the member through the class.
  g_importedMembers.setAutoDelete(TRUE);
  g_importedMembers.append(newMd);
  newMd->setMemberClass(cd);
  cd->insertMember(newMd);
  // Documentation is taken as a set. A using declaration with just a brief text replaces all three
  // texts, and the base member's detailed text is not mixed in.
  if (!root->doc.isEmpty() || !root->brief.isEmpty())
  {
    newMd->setDocumentation(root->doc, root->docFile, root->docLine);
    newMd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
    newMd->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  }
  else
  {
    newMd->setDocumentation(md->documentation(), md->docFile(), md->docLine());
    newMd->setBriefDescription(md->briefDescription(), md->briefFile(), md->briefLine());
    newMd->setInbodyDocumentation(md->inbodyDocumentation(), md->inbodyFile(), md->inbodyLine());
  }
  newMd->setDefinition(md->definition());
  newMd->enableCallGraph(root->callGraph);
  newMd->enableCallerGraph(root->callerGraph);
  newMd->setBitfields(md->bitfieldString());
  newMd->addSectionsToDefinition(root->anchors);
  // The body lines and file are those of the base member, as the using declaration has no body of
  // its own.
  newMd->setBodySegment(md->getStartBodyLine(), md->getEndBodyLine());
  newMd->setBodyDef(md->getBodyDef());
  newMd->setInitializer(md->initializer());
  newMd->setMaxInitLines(md->initializerLines());
  newMd->setMemberGroupId(root->mGrpId);
  newMd->setMemberSpecifiers(md->getMemberSpecifiers());
  newMd->setLanguage(root->lang);
  newMd->setId(root->id);
}

void importMembers(EntryNav *nav)
{
  // The parent's name is reduced to the plain form, without template specifiers or anonymous
  // scopes, before the class is looked up.
  QCString className = stripTemplateSpecifiersFromScope(
      stripAnonymousNamespaceScope(removeRedundantWhiteSpace(nav->parent()->name())), TRUE);
  ClassDef *cd = getClass(className);
  int i = nav->name().find("::");
  if (cd == 0 || i == -1) return;
  QCString scope = nav->name().left(i);
  QCString memName = nav->name().mid(i + 2);
  // Base::run splits into scope Base and member run. The scope is resolved as seen from cd, and an
  // unknown base or member ends the import quietly.
  ClassDef *bcd = getResolvedClass(cd, 0, scope);
  MemberNameInfo *mni = bcd && bcd->memberNameInfoSDict() ? bcd->memberNameInfoSDict()->find(memName) : 0;
  if (mni == 0) return;
  // Collected first: the copies join the list when `using` names the
  // class's own scope, which would never let the walk end.
  std::vector<MemberDef *> imported;
  MemberNameInfoIterator mii(*mni);
  for (MemberInfo *mi; (mi = mii.current()); ++mii)
  {
    // Each overload is judged by itself: with two public, one protected and one private run, three
    // copies are made.
    if (mi->memberDef->protection() != Private) imported.push_back(mi->memberDef);
  }
  for (MemberDef *md : imported) withEntry(nav, [&](EntryNav *, Entry *root) { importMember(cd, md, memName, root); });
}

} // namespace

void buildNamespaceList(EntryNav *rootNav)
{
  walkEntries(rootNav, [](EntryNav *nav) {
    if (nav->name().isEmpty() || !isNamespaceNode(nav)) return;
    withEntry(nav, [](EntryNav *n, Entry *root) {
      QCString fullName = root->name;
      // Only package documentation has its dots converted here; the other two kinds keep the name
      // as the entry gives it.
      if (n->section() == Entry::PACKAGEDOC_SEC) fullName = scopedName(fullName);
      fullName = stripAnonymousNamespaceScope(fullName);
      if (fullName.isEmpty()) return;
      // The source of a namespace fixes the language family it is a scope
      // of; documentation of one joins the namespace its language means.
      bool defined = n->section() == Entry::NAMESPACE_SEC;
      NamespaceDef *nd = defined ? findNamespaceOfFamily(fullName, root->lang) : findNamespaceFor(fullName, root->lang);
      if (nd == 0)
      {
        newNamespace(fullName, n, root);
        return;
      }
      // Reached when documentation created the namespace before its source was met: the first
      // defining entry fixes the family, and later ones leave it alone.
      if (defined && nd->scopeLanguage() == SrcLangExt_Unknown) nd->setScopeLanguage(root->lang);
      updateNamespace(nd, fullName, n, root);
    });
  });
}

void findUsingDirectives(EntryNav *rootNav)
{
  walkEntries(rootNav, [](EntryNav *nav) {
    if (nav->section() == Entry::USINGDIR_SEC) withEntry(nav, addUsingDirective);
  });
}

void buildListOfUsingDecls(EntryNav *rootNav)
{
  walkEntries(rootNav, [](EntryNav *nav) {
    if (nav->section() != Entry::USINGDECL_SEC || parentIsClass(nav)) return;
    withEntry(nav, [](EntryNav *n, Entry *root) {
      QCString name = scopedName(root->name);
      // The first file that names a class keeps the entry; later using declarations of the same
      // name are ignored.
      if (n->fileDef() && g_usingDeclarations.find(name) == 0) g_usingDeclarations.insert(name, n->fileDef());
    });
  });
}

void findUsingDeclarations(EntryNav *rootNav)
{
  walkEntries(rootNav, [](EntryNav *nav) {
    if (nav->section() != Entry::USINGDECL_SEC || parentIsClass(nav)) return;
    withEntry(nav, [](EntryNav *n, Entry *root) {
      if (!root->name.isEmpty()) addUsingDeclaration(n, root);
    });
  });
}

void findUsingDeclImports(EntryNav *rootNav)
{
  walkEntries(rootNav, [](EntryNav *nav) {
    if (nav->section() == Entry::USINGDECL_SEC && parentIsClass(nav)) importMembers(nav);
  });
}

NamespaceDef *findUsedNamespace(NamespaceSDict *unl, const QCString &name)
{
  if (unl == 0) return 0;
  NamespaceSDict::Iterator nli(*unl);
  for (NamespaceDef *und; (und = nli.current()); ++nli)
  {
    // Looks one level deep: for a used namespace A and name B it tries A::B, but does not follow
    // the directives that A itself contains.
    NamespaceDef *nd = getResolvedNamespace(und->name() + "::" + name);
    if (nd) return nd;
  }
  return 0;
}

void findIncludedUsingDirectives()
{
  if (Lumenta::inputNameList == 0) return;
  auto forEachFile = [](auto fn) {
    FileNameListIterator fnli(*Lumenta::inputNameList);
    for (FileName *fn_; (fn_ = fnli.current()); ++fnli)
    {
      FileNameIterator fni(*fn_);
      for (FileDef *fd; (fd = fni.current()); ++fni) fn(fd);
    }
  };
  // All flags are cleared in a loop of their own, so that the test in the second loop sees only
  // marks set during this pass. Clearing and processing in one loop could wipe a mark already set
  // on a later file.
  forEachFile([](FileDef *fd) { fd->visited = FALSE; });
  forEachFile([](FileDef *fd) {
    if (!fd->visited) fd->addIncludedUsingDirectives();
  });
}

void freeImportedMembers()
{
  // With auto-delete on, clearing destroys the copies. Classes still hold pointers to them from
  // insertMember, so call this only when the members of those classes are no longer needed.
  g_importedMembers.setAutoDelete(TRUE);
  g_importedMembers.clear();
}
