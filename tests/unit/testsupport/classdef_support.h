// A small class model for tests: a fresh configuration, the registries the
// classes use (symbol map, member names, global scope, the languages by
// extension), classes and members
// made with a few arguments, and ownership of everything a test creates.
#ifndef TESTSUPPORT_CLASSDEF_SUPPORT_H
#define TESTSUPPORT_CLASSDEF_SUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/config.h"
#include "config/message.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/definition.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/parserintf.h"
#include "model/symbolmap.h"
#include "testsupport/fakeparser.h"
#include "translator/language.h"
#include "util/util.h"

class ClassModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Config::deleteInstance();
        Config::instance()->init();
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
        // The languages of the defining files decide locality and generics.
        Lumenta::parserManager = new ParserManager;
        for (const char *name : {"c", "python", "fortran", "vhdl", "dbusxml", "tcl", "md"})
            Lumenta::parserManager->registerParser(name, new FakeParser, qstrcmp(name, "c") == 0);
        initDefaultExtensionMapping();
    }

    void TearDown() override
    {
        // Members made by the classes go first; then the test's own objects,
        // newest first, so a member goes before its class.
        delete Lumenta::memberNameSDict;
        Lumenta::memberNameSDict = 0;
        while (!m_owned.empty())
            m_owned.pop_back();
        delete Lumenta::globalScope;
        Lumenta::globalScope = 0;
        destroySymbolMap();
        delete Lumenta::parserManager;
        Lumenta::parserManager = 0;
        Lumenta::generatingXmlOutput = FALSE;
        resetWarningState();
        Config::deleteInstance();
        resetAllState();
    }

    static void resetAllState()
    {
        resetClassDefState();
        resetMemberDefState();
        resetDefinitionState();
        resetUtilState();
    }

    // Sets a yes/no option and forgets what the model read before.
    static void setOption(const char *name, bool value)
    {
        Config::instance()->getBool(__FILE__, __LINE__, name) = value;
        resetAllState();
    }

    // Takes ownership of `d` for the rest of the test.
    template <class T>
    T *own(T *d)
    {
        m_owned.emplace_back(d);
        return d;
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
        if (t == MemberType_Function || t == MemberType_Slot || t == MemberType_Signal)
        {
            al = new ArgumentList;
            stringToArgumentList(args, al);
        }
        MemberDef *md =
            own(new MemberDef("a.h", 10, 1, type, name, args, 0, prot, virt, stat, Member, t, 0, al));
        delete al;
        if (cd)
            md->setMemberClass(cd);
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

    static std::string str(const QCString &s) { return s.data() ? std::string(s.data(), s.length()) : std::string(); }

private:
    std::vector<std::unique_ptr<Definition>> m_owned;
};

#endif
