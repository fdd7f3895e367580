// A small symbol model for the name-resolution tests: a fresh
// configuration, the registries the resolution reads (symbol map, classes,
// namespaces, member and function names, pages, sections, groups, the
// lookup cache), helpers that make documented namespaces, classes, members
// and files placed in their scopes, and ownership of everything made.
#ifndef TESTSUPPORT_RESOLVE_SUPPORT_H
#define TESTSUPPORT_RESOLVE_SUPPORT_H

#include <string>

#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/pagedef.h"
#include "model/section.h"
#include "testsupport/classdef_support.h"
#include "model/resolve.h"

// The class model with the further registries name resolution reads.
class ResolveModelTest : public ClassModelTest
{
protected:
  void SetUp() override
  {
    ClassModelTest::SetUp();
    resetAllState();
    Lumenta::functionNameSDict = new MemberNameSDict(10000);
    Lumenta::functionNameSDict->setAutoDelete(TRUE);
    Lumenta::classSDict = new ClassSDict(1009);
    Lumenta::namespaceSDict = new NamespaceSDict(257);
    Lumenta::groupSDict = new GroupSDict(17);
    Lumenta::pageSDict = new PageSDict(1009);
    Lumenta::pageSDict->setAutoDelete(TRUE);
    Lumenta::exampleSDict = new PageSDict(1009);
    Lumenta::sectionDict = new SectionDict(257);
    Lumenta::sectionDict->setAutoDelete(TRUE);
    Lumenta::lookupCache = Lumenta::createLookupCache(0);
  }

  void TearDown() override
  {
    // The member names own the members; they go before their scopes.
    drop(Lumenta::functionNameSDict);
    drop(Lumenta::pageSDict);
    drop(Lumenta::exampleSDict);
    ClassModelTest::TearDown();
    // The registries below only refer to what the test made.
    drop(Lumenta::classSDict);
    drop(Lumenta::namespaceSDict);
    drop(Lumenta::groupSDict);
    drop(Lumenta::sectionDict);
    drop(Lumenta::lookupCache);
    Lumenta::namespaceAliasDict.setAutoDelete(TRUE);
    Lumenta::namespaceAliasDict.clear();
    Lumenta::tagDestinationDict.setAutoDelete(TRUE);
    Lumenta::tagDestinationDict.clear();
    resetAllState();
  }

  static void resetAllState()
  {
    ClassModelTest::resetAllState();
    Config::optionsChanged();
  }

  // Sets a yes/no option and forgets what the model read before.
  static void setOption(const char *name, bool value)
  {
    Config_getBool(name) = value;
    Config::optionsChanged();
    resetAllState();
  }

  // The registered full name of a scope nested in `outer`.
  static QCString fullName(Definition *outer, const char *name)
  {
    if (outer == 0 || outer == Lumenta::globalScope) return name;
    return outer->name() + "::" + name;
  }

  //! A documented namespace `name` inside `outer` (the global scope when null).
  NamespaceDef *ns(const char *name, NamespaceDef *outer = 0)
  {
    Definition *scope = outer ? (Definition *)outer : (Definition *)Lumenta::globalScope;
    QCString qn = fullName(scope, name);
    NamespaceDef *nd = own(new NamespaceDef("a.h", 1, 1, qn));
    nd->setBriefDescription("A namespace.", "a.h", 1);
    nd->setOuterScope(scope);
    scope->addInnerCompound(nd);
    Lumenta::namespaceSDict->append(qn, nd);
    return nd;
  }

  //! A documented class `name` inside `outer` (the global scope when null).
  ClassDef *cls(const char *name, Definition *outer = 0, const char *file = "a.h")
  {
    Definition *scope = outer ? outer : (Definition *)Lumenta::globalScope;
    QCString qn = fullName(scope, name);
    ClassDef *cd = own(new ClassDef(file, 1, 1, qn, ClassDef::Class));
    cd->setBriefDescription("A class.", file, 1);
    cd->setOuterScope(scope);
    scope->addInnerCompound(cd);
    if (scope->definitionType() == DefinitionIntf::TypeNamespace && scope != Lumenta::globalScope)
      cd->setNamespace(static_cast<NamespaceDef *>(scope));
    Lumenta::classSDict->append(qn, cd);
    return cd;
  }

  //! A class template with the parameters `params` ("<class T>").
  ClassDef *templ(const char *name, const char *params, Definition *outer = 0)
  {
    ClassDef *cd = cls(name, outer);
    ArgumentList *al = args(params);
    cd->setTemplateArguments(al);
    delete al;
    return cd;
  }

  //! A documented member of `scope` (a class, a namespace or the global
  //! scope), registered under its name; `argText` such as "(int a)".
  MemberDef *mem(Definition *scope, const char *name, const char *argText = "()", MemberType t = MemberType_Function,
                 const char *type = "void", FileDef *file = 0)
  {
    ArgumentList *al = 0;
    if (t == MemberType_Function) al = args(argText);
    MemberDef *md = new MemberDef("a.h", 10, 1, type, name, t == MemberType_Function ? argText : "", 0, Public, Normal,
                                  FALSE, Member, t, 0, al);
    delete al;
    md->setBriefDescription("A member.", "a.h", 10);
    bool inClass = scope && scope->definitionType() == DefinitionIntf::TypeClass;
    if (inClass)
      md->setMemberClass(static_cast<ClassDef *>(scope));
    else if (scope && scope != Lumenta::globalScope)
      md->setNamespace(static_cast<NamespaceDef *>(scope));
    if (file) md->setFileDef(file);
    MemberNameSDict *dict = inClass ? Lumenta::memberNameSDict : Lumenta::functionNameSDict;
    MemberName *mn = dict->find(name);
    if (mn == 0)
    {
      mn = new MemberName(name);
      dict->append(name, mn);
    }
    mn->append(md);
    return md;
  }

  //! A typedef `name` of `type` in `scope`.
  MemberDef *typedefIn(Definition *scope, const char *name, const char *type)
  {
    return mem(scope, name, "", MemberType_Typedef, type);
  }

  //! A documented input file.
  FileDef *file(const char *name = "a.cpp", const char *dir = "/src/")
  {
    FileDef *fd = own(new FileDef(dir, name));
    fd->setBriefDescription("A file.", name, 1);
    return fd;
  }

  static void alias(const char *name, const char *target)
  {
    Lumenta::namespaceAliasDict.insert(name, new QCString(target));
  }

  // What `f` writes to standard error.
  template <class F>
  static std::string stderrOf(F f)
  {
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
  }

  static int count(const std::string &text, const std::string &part)
  {
    int n = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + part.size())) n++;
    return n;
  }
};

#endif
