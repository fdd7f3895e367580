// A small member model for tests: a fresh configuration, members made with
// a few arguments, and ownership of everything a test creates.
#ifndef TESTSUPPORT_MEMBERDEF_SUPPORT_H
#define TESTSUPPORT_MEMBERDEF_SUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/config.h"
#include "config/message.h"
#include "model/arguments.h"
#include "model/definition.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "util/util.h"

class MemberModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Config::deleteInstance();
        Config::instance()->init();
        resetAllState();
        initWarningFormat();
        Lumenta::parseSourcesNeeded = FALSE;
    }

    void TearDown() override
    {
        // Newest first; nothing here touches another object while it dies.
        while (!m_owned.empty())
            m_owned.pop_back();
        resetWarningState();
        Config::deleteInstance();
        resetAllState();
    }

    static void resetAllState()
    {
        resetMemberDefState();
        resetDefinitionState();
        resetUtilState();
    }

    // Takes ownership of `d` for the rest of the test.
    template <class T>
    T *own(T *d)
    {
        m_owned.emplace_back(d);
        return d;
    }

    MemberDef *member(const char *name, const char *args = "", MemberType t = MemberType_Function,
                      const char *type = "int", Protection prot = Public, bool stat = FALSE,
                      const char *file = "a.cpp", int line = 10)
    {
        return own(new MemberDef(file, line, 1, type, name, args, 0, prot, Normal, stat, Member, t, 0, 0));
    }

    // An argument list parsed from declaration text such as "(int a, char b)".
    static ArgumentList *args(const char *text)
    {
        ArgumentList *al = new ArgumentList;
        stringToArgumentList(text, al);
        return al;
    }

    static QCString text(const char *s) { return QCString(s); }

private:
    std::vector<std::unique_ptr<Definition>> m_owned;
};

#endif
