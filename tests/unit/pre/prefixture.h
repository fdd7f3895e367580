// Shared set-up of the preprocessor suites: default options, languages by
// extension, a fresh preprocessor, a scratch directory for the files, and
// helpers that run one text through preprocessFile.
#ifndef TESTS_PRE_PREFIXTURE_H
#define TESTS_PRE_PREFIXTURE_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "base/bufstr.h"
#include "base/debug.h"
#include "config/config.h"
#include "config/config_test_util.h"
#include "config/message.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/parserintf.h"
#include "pre/definemanager.h"
#include "pre/pre.h"
#include "testsupport/fakeparser.h"
#include "testsupport/linecount.h"
#include "testsupport/tempdir.h"
#include "util/util.h"

class PreTest : public ::testing::Test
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
    resetPreprocessorState();
    initPreprocessor();
  }
  void TearDown() override
  {
    cleanUpPreprocessor();
    preFreeScanner();
    resetPreprocessorState();
    Lumenta::expandAsDefinedDict.clear();
    delete Lumenta::parserManager;
    Lumenta::parserManager = 0;
    Debug::clearFlag("preprocessor");
    Config::optionsChanged();
    resetUtilState();
    resetWarningState();
    Config::deleteInstance();
  }

  static void setBool(const char *option, bool value)
  {
    Config_getBool(option) = value;
    Config::optionsChanged();
  }
  static void setList(const char *option, std::initializer_list<const char *> values)
  {
    QStrList &list = Config_getList(option);
    list.clear();
    for (const char *v : values) list.append(v);
    Config::optionsChanged();
  }

  // The preprocessed text of `input`, read as the file `name` of the
  // scratch directory (which need not exist).
  std::string run(const std::string &input, const std::string &name = "t.c")
  {
    return runFile(m_dir.file(name), input);
  }
  static std::string runFile(const std::string &path, const std::string &input)
  {
    BufStr in((int)input.size() + 1);
    in.addArray(input.data(), (int)input.size());
    BufStr out((int)input.size() + 1024);
    preprocessFile(path.c_str(), in, out);
    return std::string(out.data(), out.curPos());
  }
  // As run, and the warnings it gave.
  std::string run(const std::string &input, std::string &warnings, const std::string &name = "t.c")
  {
    testing::internal::CaptureStderr();
    std::string out = run(input, name);
    warnings = testing::internal::GetCapturedStderr();
    return out;
  }
  // Reads the file `path` as the driver does and preprocesses it.
  static std::string runPath(const std::string &path)
  {
    BufStr in(4096);
    if (!readInputFile(path.c_str(), in)) return "<unreadable>";
    BufStr out(4096);
    preprocessFile(path.c_str(), in, out);
    return std::string(out.data(), out.curPos());
  }

  // The macros the file `name` recorded, made visible again.
  static const Define *recorded(const std::string &path, const char *name)
  {
    DefineManager::instance().startContext(0);
    DefineManager::instance().addFileToContext(path.c_str());
    return DefineManager::instance().isDefined(name);
  }

  TempDir m_dir;
};

// A small symbol model for one test: input files registered by name, and
// the function names that own the members of the #define lines.
class PreModel
{
public:
  PreModel()
  {
    Lumenta::inputNameList = new FileNameList;
    Lumenta::inputNameList->setAutoDelete(TRUE);
    Lumenta::inputNameDict = new FileNameDict(257);
    Lumenta::functionNameSDict = new MemberNameSDict(257);
    Lumenta::functionNameSDict->setAutoDelete(TRUE);
  }
  ~PreModel()
  {
    // the members go first: the files only list them
    delete Lumenta::functionNameSDict;
    Lumenta::functionNameSDict = 0;
    delete Lumenta::inputNameDict;
    Lumenta::inputNameDict = 0;
    delete Lumenta::inputNameList; // deletes the files
    Lumenta::inputNameList = 0;
  }
  PreModel(const PreModel &) = delete;
  PreModel &operator=(const PreModel &) = delete;

  // An input file `name` in directory `dir` (ending in "/"); `ref` makes it
  // a tag-file file.
  FileDef *file(const std::string &dir, const char *name, const char *ref = 0)
  {
    FileDef *fd = new FileDef(dir.c_str(), name, ref);
    FileName *fn = Lumenta::inputNameDict->find(name);
    if (fn == 0)
    {
      fn = new FileName((dir + name).c_str(), name);
      Lumenta::inputNameList->inSort(fn);
      Lumenta::inputNameDict->insert(name, fn);
    }
    fn->append(fd);
    return fd;
  }
};

inline std::string str(const QCString &s) { return s.data() ? std::string(s.data(), s.length()) : std::string(); }

#endif
