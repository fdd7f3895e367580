// Shared set-up of the comment processing suites: default options, the
// default extension mapping (languages come from file names) and an empty
// alias dictionary.
#ifndef TESTS_COMMENT_COMMENTFIXTURE_H
#define TESTS_COMMENT_COMMENTFIXTURE_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "base/bufstr.h"
#include "comment/commentcnv.h"
#include "config/config.h"
#include "config/config_test_util.h"
#include "config/message.h"
#include "model/lumenta.h"
#include "model/parserintf.h"
#include "testsupport/fakeparser.h"
#include "util/util.h"

// Gives each test its own set of the global state that comment processing relies on:
// configuration, warning format, parser manager and alias dictionary are prepared before the test
// and dropped after it. alias() and enable() change that state for the running test, and convert()
// runs the converter under it.
class CommentTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::optionsChanged();
    freshConfig();
    initWarningFormat();
    resetUtilState();
    Lumenta::parserManager = new ParserManager;
    for (const char *name : {"c", "python", "fortran", "vhdl", "dbusxml", "tcl", "md"})
      Lumenta::parserManager->registerParser(name, new FakeParser, qstrcmp(name, "c") == 0);
    initDefaultExtensionMapping();
    // The dictionary owns the strings that alias() allocates, so clear() also frees them.
    Lumenta::aliasDict.setAutoDelete(TRUE);
    Lumenta::aliasDict.clear();
  }
  void TearDown() override
  {
    Lumenta::aliasDict.clear();
    delete Lumenta::parserManager;
    Lumenta::parserManager = 0;
    Config::optionsChanged();
    resetUtilState();
    resetWarningState();
    Config::deleteInstance();
  }

  static void alias(const char *key, const char *value) { Lumenta::aliasDict.insert(key, new QCString(value)); }

  // Replaces the list rather than adding to it: after enabling A and then B, only B is enabled.
  static void enable(std::initializer_list<const char *> sections)
  {
    QStrList &list = Config_getList("ENABLED_SECTIONS");
    list.clear();
    for (const char *s : sections) list.append(s);
    Config::optionsChanged();
  }

  // The converted text of `input`, read as the file `fileName`.
  static std::string convert(const std::string &input, const char *fileName = "test.cpp")
  {
    BufStr in((int)input.size() + 1);
    in.addArray(input.data(), (int)input.size());
    BufStr out((int)input.size() + 1024);
    convertCppComments(&in, &out, fileName);
    // The length comes from the write position, since the buffer is not terminated.
    return std::string(out.data(), out.curPos());
  }
};

// A null string and an empty one both give an empty result, so comparisons cannot tell them apart.
inline std::string str(const QCString &s) { return s.data() ? std::string(s.data(), s.length()) : std::string(); }

#endif
