// The set-up the page tests of files, namespaces, groups and directories
// share: one recorder per format, the real page frame and layout, a
// documentation parser that only logs the short texts it is handed, the
// plain listing writer behind the C front end and a tag file to read back.
#ifndef TESTS_PAGES_PAGEFIXTURE_H
#define TESTS_PAGES_PAGEFIXTURE_H

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "code/code.h"
#include "index/index.h"
#include "model/searchindexintf.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/memberdef.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/memberlist.h"
#include "model/parserintf.h"
#include "output/layout.h"
#include "output/recording_generator.h"
#include "qfile.h"
#include "testsupport/definition_support.h"
#include "testsupport/fakeparser.h"
#include "testsupport/parse_probe.h"
#include "testsupport/tempdir.h"
#include "util/util.h"

// The C front end as far as listings go: the plain writer.
class ListingParser : public FakeParser
{
public:
  void parseCode(CodeOutputInterface &od, const char *scope, const QCString &input, bool ex, const char *exName,
                 FileDef *fd, int start, int end, bool inl, MemberDef *md, bool numbers, Definition *ctx) override
  {
    parseCCode(od, scope, input, ex, exName, fd, start, end, inl, md, numbers, ctx);
  }
};

// Collects what the page writers feed to the search index.
class WordLog : public SearchIndexIntf
{
public:
  WordLog() : SearchIndexIntf(Internal) {}
  void setCurrentDoc(Definition *ctx, const char *, bool isSourceFile) override
  {
    words.push_back(std::string("doc ") + ctx->name().data() + (isSourceFile ? " source" : ""));
  }
  void addWord(const char *word, bool hiPriority) override
  {
    words.push_back(std::string(word) + (hiPriority ? " (title)" : ""));
  }
  void write(const char *) override {}
  std::vector<std::string> words;
};

class ScopePageTest : public RecordingOutputTest, protected DefinitionModel
{
protected:
  ScopePageTest()
  {
    Config::optionsChanged();
    probe = new ParseProbe(&all);
    ol.add(probe);
    Lumenta::parserManager = new ParserManager;
    Lumenta::parserManager->registerParser("c", new ListingParser, TRUE);
    for (const char *name : {"python", "fortran", "vhdl", "tcl", "md"})
      Lumenta::parserManager->registerParser(name, new FakeParser);
    LayoutDocManager::instance().init();
    initDefaultExtensionMapping();
    Lumenta::suppressDocWarnings = FALSE;
  }
  ~ScopePageTest() override
  {
    Lumenta::searchIndex = 0;
    closeTagFile();
    delete Lumenta::parserManager;
    Lumenta::parserManager = 0;
    LayoutDocManager::instance().init();
    Config::optionsChanged();
  }

  static void setBool(const char *name, bool value)
  {
    Config_getBool(name) = value;
    Config::optionsChanged();
  }

  FileDef *documentedFile(const char *dir, const char *name)
  {
    FileDef *fd = own(new FileDef(dir, name));
    fd->setDocumentation("Some text.", name, 1);
    return fd;
  }

  void openTagFile()
  {
    Config_getString("GENERATE_TAGFILE") = (m_dir.path() + "/t.tag").c_str();
    Config::optionsChanged();
    m_tag.setName((m_dir.path() + "/t.tag").c_str());
    ASSERT_TRUE(m_tag.open(IO_WriteOnly));
    Lumenta::tagFile.setDevice(&m_tag);
  }
  void closeTagFile()
  {
    if (!m_tag.isOpen()) return;
    Lumenta::tagFile.unsetDevice();
    m_tag.close();
  }
  std::string tagText()
  {
    closeTagFile();
    std::ifstream in(m_dir.path() + "/t.tag");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The calls of `log` among `ops` (operation names), in order.
  static std::vector<std::string> only(const std::vector<std::string> &log, std::vector<std::string> ops)
  {
    std::vector<std::string> out;
    for (const std::string &l : log)
      for (const std::string &op : ops)
        if (l.compare(0, op.size() + 1, op + "(") == 0) out.push_back(l);
    return out;
  }

  TempDir m_dir;
  QFile m_tag;
  ParseProbe *probe; // owned by the output list
};

#endif
