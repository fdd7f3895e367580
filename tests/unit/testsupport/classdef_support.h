// A small class model for tests: a fresh configuration, the registries the
// classes use (symbol map, member names, global scope, the languages by
// extension), classes and members
// made with a few arguments, and ownership of everything a test creates.
#ifndef TESTSUPPORT_CLASSDEF_SUPPORT_H
#define TESTSUPPORT_CLASSDEF_SUPPORT_H

#include "config/message.h"
#include "model/classdef.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/symbolmap.h"
#include "testsupport/model_support.h"
#include "translator/language.h"

class ClassModelTest : public ModelTestBase
{
protected:
  void SetUp() override
  {
    freshConfig();
    resetAllState();
    initWarningFormat();
    setTranslator("English");
    Lumenta::symbolMap = new QDict<DefinitionIntf>(50177);
    Lumenta::memberNameSDict = new MemberNameSDict(10000);
    Lumenta::memberNameSDict->setAutoDelete(TRUE);
    Lumenta::htmlFileExtension = ".html";
    Lumenta::generatingXmlOutput = FALSE;
    Lumenta::parseSourcesNeeded = FALSE;
    Lumenta::globalScope = new NamespaceDef("", 1, 1, "<globalScope>");
    createParsers();
  }

  void TearDown() override
  {
    // Members made by the classes go first; then the test's own objects,
    // newest first, so a member goes before its class.
    drop(Lumenta::memberNameSDict);
    releaseOwned();
    drop(Lumenta::globalScope);
    destroySymbolMap();
    destroyParsers();
    Lumenta::generatingXmlOutput = FALSE;
    resetWarningState();
    Config::deleteInstance();
    resetAllState();
  }

  static void resetAllState()
  {
    Config::optionsChanged();
    resetUtilState();
  }

  // Sets a yes/no option and forgets what the model read before.
  static void setOption(const char *name, bool value)
  {
    Config::instance()->getBool(__FILE__, __LINE__, name) = value;
    resetAllState();
  }

  //! A documented class of the project.
  ClassDef *klass(const char *name, ClassDef::CompoundType ct = ClassDef::Class, const char *file = "a.h")
  {
    ClassDef *cd = own(new ClassDef(file, 1, 1, name, ct));
    cd->setBriefDescription("A class.", file, 1);
    return cd;
  }

  //! A class read from the tag file "ext.tag".
  ClassDef *external(const char *name, const char *fileName = 0)
  {
    return own(new ClassDef("ext.tag", 1, 1, name, ClassDef::Class, "ext.tag", fileName));
  }

  //! A member of `cd` (not yet inserted); `args` is declaration text such
  //! as "(int a)".
  MemberDef *member(ClassDef *cd, const char *name, const char *args = "", MemberType t = MemberType_Function,
                    Protection prot = Public, bool stat = FALSE, Specifier virt = Normal, const char *type = "int")
  {
    ArgumentList *al = 0;
    if (t == MemberType_Function || t == MemberType_Slot || t == MemberType_Signal) al = ModelTestBase::args(args);
    MemberDef *md = own(new MemberDef("a.h", 10, 1, type, name, args, 0, prot, virt, stat, Member, t, 0, al));
    delete al;
    if (cd) md->setMemberClass(cd);
    return md;
  }

  //! A member made by member() and inserted into `cd`.
  MemberDef *add(ClassDef *cd, const char *name, const char *args = "", MemberType t = MemberType_Function,
                 Protection prot = Public, bool stat = FALSE, Specifier virt = Normal, const char *type = "int")
  {
    MemberDef *md = member(cd, name, args, t, prot, stat, virt, type);
    cd->insertMember(md);
    return md;
  }
};

#endif
