// A small member model for tests: a fresh configuration, members made with
// a few arguments, and ownership of everything a test creates.
#ifndef TESTSUPPORT_MEMBERDEF_SUPPORT_H
#define TESTSUPPORT_MEMBERDEF_SUPPORT_H

#include "config/message.h"
#include "model/memberdef.h"
#include "testsupport/model_support.h"

class MemberModelTest : public ModelTestBase
{
protected:
  void SetUp() override
  {
    freshConfig();
    resetAllState();
    initWarningFormat();
    Lumenta::parseSourcesNeeded = FALSE;
  }

  void TearDown() override
  {
    // Nothing here touches another object while it dies.
    releaseOwned();
    resetWarningState();
    Config::deleteInstance();
    resetAllState();
  }

  static void resetAllState()
  {
    Config::optionsChanged();
    resetUtilState();
  }

  MemberDef *member(const char *name, const char *args = "", MemberType t = MemberType_Function,
                    const char *type = "int", Protection prot = Public, bool stat = FALSE, const char *file = "a.cpp",
                    int line = 10)
  {
    return own(new MemberDef(file, line, 1, type, name, args, 0, prot, Normal, stat, Member, t, 0, 0));
  }

  static QCString text(const char *s) { return QCString(s); }
};

#endif
