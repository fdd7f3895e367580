/*
 * Gives public fields of an untagged struct, union or class type a named class built from that
 * type. The walk collects the outermost classes and visits named inner classes first;
 * processTagLessClasses then matches fields against inner classes, has createTagLessInstance build
 * the instance, and repeats this for the nested type with the field name as prefix. Instances are
 * linked to the class or instance holding the field, and the copied members stay in one shared
 * vector until freeTagLessMembers.
 */
#include "driver/tagless.h"

#include <vector>

#include "base/substitute.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/namespacedef.h"
#include "util/util.h"

namespace
{

// The copied members belong to no member name set, so they are kept here.
std::vector<MemberDef *> g_tagLessMembers;

MemberList *publicAttributes(const ClassDef *cd) { return cd->getMemberList(MemberListType_pubAttribs); }

// Builds a new member from the source's fields instead of sharing it, because the copy belongs to
// another class and can get its own accessor type later. The vector entry is what allows the copy
// to be freed.
void copyMemberInto(ClassDef *cd, const MemberDef *md)
{
  MemberDef *imd = new MemberDef(md->getDefFileName(), md->getDefLine(), md->getDefColumn(), md->typeString(),
                                 md->name(), md->argsString(), md->excpString(), md->protection(), md->virtualness(),
                                 md->isStatic(), Member, md->memberType(), 0, 0);
  imd->setMemberClass(cd);
  imd->setDocumentation(md->documentation(), md->docFile(), md->docLine());
  imd->setBriefDescription(md->briefDescription(), md->briefFile(), md->briefLine());
  imd->setInbodyDocumentation(md->inbodyDocumentation(), md->inbodyFile(), md->inbodyLine());
  imd->setMemberSpecifiers(md->getMemberSpecifiers());
  imd->setMemberGroupId(md->getMemberGroupId());
  imd->setInitializer(md->initializer());
  imd->setMaxInitLines(md->initializerLines());
  imd->setBitfields(md->bitfieldString());
  imd->setLanguage(md->getLanguage());
  cd->insertMember(imd);
  g_tagLessMembers.push_back(imd);
}

} // namespace

// With templ C::@0 and field s the anonymous part goes, a trailing :: is cut and the name becomes
// C.s; a nested field s.t gives C.s.t.
ClassDef *createTagLessInstance(ClassDef *rootCd, ClassDef *templ, const QCString &fieldName)
{
  QCString fullName = removeAnonymousScopes(templ->name());
  if (fullName.right(2) == "::") fullName = fullName.left(fullName.length() - 2);
  fullName += "." + fieldName;
  ClassDef *cd = new ClassDef(templ->getDefFileName(), templ->getDefLine(), templ->getDefColumn(), fullName,
                              templ->compoundType());
  cd->setDocumentation(templ->documentation(), templ->docFile(), templ->docLine());
  cd->setBriefDescription(templ->briefDescription(), templ->briefFile(), templ->briefLine());
  cd->setLanguage(templ->getLanguage());
  cd->setBodySegment(templ->getStartBodyLine(), templ->getEndBodyLine());
  cd->setBodyDef(templ->getBodyDef());

  Definition *outer = rootCd->getOuterScope();
  cd->setOuterScope(outer);
  if (outer != Lumenta::globalScope) outer->addInnerCompound(cd);

  FileDef *fd = templ->getFileDef();
  if (fd)
  {
    cd->setFileDef(fd);
    fd->insertClass(cd);
  }
  GroupList *groups = rootCd->partOfGroups();
  if (groups)
  {
    GroupListIterator gli(*groups);
    for (GroupDef *gd; (gd = gli.current()); ++gli)
    {
      cd->makePartOfGroup(gd);
      gd->addClass(cd);
    }
  }
  Lumenta::classSDict->append(fullName, cd);

  MemberList *ml = publicAttributes(templ);
  if (ml)
  {
    MemberListIterator li(*ml);
    for (MemberDef *md; (md = li.current()); ++li) copyMemberInto(cd, md);
  }
  return cd;
}

// rootCd fixes scope and groups for all levels, cd supplies the fields, and tagParentCd receives
// the instances: cd itself at first, the new instance one level down.
void processTagLessClasses(ClassDef *rootCd, ClassDef *cd, ClassDef *tagParentCd, const QCString &prefix)
{
  ClassSDict *inner = cd->getClassSDict();
  MemberList *ml = publicAttributes(cd);
  if (inner == 0 || ml == 0) return;
  MemberListIterator li(*ml);
  for (MemberDef *md; (md = li.current()); ++li)
  {
    QCString type = md->typeString();
    if (type.find("::@") == -1) continue;
    ClassSDict::Iterator it(*inner);
    for (ClassDef *icd; (icd = it.current()); ++it)
    {
      if (type.find(icd->name()) == -1) continue;
      QCString name = md->name();
      // A field that is itself anonymous has no usable name, so a fixed one is used.
      if (name.at(0) == '@') name = "__unnamed__";
      if (!prefix.isEmpty()) name.prepend(prefix + ".");
      ClassDef *ncd = createTagLessInstance(rootCd, icd, name);
      processTagLessClasses(rootCd, icd, ncd, name);
      tagParentCd->addTaggedInnerClass(ncd);
      ncd->setTagLessReference(icd);

      // At the top level this finds the field itself; in a nested call it finds its copy inside
      // the instance, so the type shown there names the new class.
      MemberList *pml = publicAttributes(tagParentCd);
      if (pml == 0) continue;
      MemberListIterator pli(*pml);
      for (MemberDef *pmd; (pmd = pli.current()); ++pli)
      {
        if (pmd->name() == md->name())
          pmd->setAccessorType(ncd, substitute(pmd->typeString(), icd->name(), ncd->name()));
      }
    }
  }
}

void findTagLessClasses(ClassDef *cd)
{
  ClassSDict *inner = cd->getClassSDict();
  if (inner)
  {
    ClassSDict::Iterator it(*inner);
    for (ClassDef *icd; (icd = it.current()); ++it)
      if (!hasAnonymousScope(icd->name())) findTagLessClasses(icd);
  }
  processTagLessClasses(cd, cd, cd, "");
}

void findTagLessClasses()
{
  // The instances join the class list during the walk; having no inner
  // classes they would add nothing, so the walk takes the list as it was.
  ClassSDict::Iterator it(*Lumenta::classSDict);
  std::vector<ClassDef *> roots;
  for (ClassDef *cd; (cd = it.current()); ++it)
  {
    // Classes inside classes are left out, as they are reached from their outer class; a class
    // with no outer scope is skipped.
    Definition *outer = cd->getOuterScope();
    if (outer && outer->definitionType() != Definition::TypeClass) roots.push_back(cd);
  }
  for (ClassDef *cd : roots) findTagLessClasses(cd);
}

void tagLessClassesStep(PassState &) { findTagLessClasses(); }

void freeTagLessMembers()
{
  for (MemberDef *md : g_tagLessMembers) delete md;
  g_tagLessMembers.clear();
}
