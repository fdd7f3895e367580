// Shared set-up of the comment-block scanner suites: fresh registries, a
// front end that records the prototypes it is asked to parse, and the
// calling loop of the front ends.
#ifndef TESTS_COMMENT_COMMENTSCAN_SUPPORT_H
#define TESTS_COMMENT_COMMENTSCAN_SUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comment/commentscan.h"
#include "config/config.h"
#include "config/config_test_util.h"
#include "config/message.h"
#include "doc/cite.h"
#include "doc/formula.h"
#include "model/entry.h"
#include "model/lumenta.h"
#include "model/membergroup.h"
#include "model/reflist.h"
#include "model/section.h"
#include "testsupport/fakeparser.h"
#include "translator/language.h"

inline std::string str(const QCString &s) { return s.data() ? std::string(s.data(), s.length()) : std::string(); }

// A front end that keeps the prototypes the scanner hands it.
class RecordingParser : public FakeParser
{
public:
  void parsePrototype(const char *text) override { prototypes.push_back(text ? text : ""); }
  std::vector<std::string> prototypes;
};

struct ScanFlags
{
  bool brief = false;
  bool autoBrief = false;
  bool inbody = false;
};

class CommentScanTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    freshConfig();
    initWarningFormat();
    setTranslator("English");
    Lumenta::sectionDict = new SectionDict(257);
    Lumenta::sectionDict->setAutoDelete(TRUE);
    Lumenta::xrefLists->setAutoDelete(TRUE);
    Lumenta::xrefLists->clear();
    Lumenta::memGrpInfoDict.setAutoDelete(TRUE);
    Lumenta::memGrpInfoDict.clear();
    Lumenta::markdownSupport = FALSE;
    groupEnterFile("test.cpp", 1);
  }
  void TearDown() override
  {
    groupLeaveFile("test.cpp", 1);
    m_entries.clear();
    delete Lumenta::sectionDict;
    Lumenta::sectionDict = 0;
    Lumenta::xrefLists->clear();
    Lumenta::memGrpInfoDict.clear();
    delete Lumenta::formulaDict;
    delete Lumenta::formulaNameDict;
    delete Lumenta::formulaList;
    Lumenta::formulaDict = Lumenta::formulaNameDict = 0;
    Lumenta::formulaList = 0;
    delete Lumenta::citeDict;
    Lumenta::citeDict = 0;
    Lumenta::markdownSupport = TRUE;
    resetWarningState();
    Config::deleteInstance();
  }

  Entry *newEntry()
  {
    m_entries.emplace_back(new Entry);
    Entry *e = m_entries.back().get();
    e->docLine = 1;
    initGroupInfo(e);
    return e;
  }

  // Runs `text` through the calling loop of the front ends and returns the
  // entries the block filled (one more for a block that asked for it is
  // not returned). The loop is bounded so that a scanner that stops
  // making progress fails instead of hanging.
  std::vector<Entry *> scan(const std::string &text, ScanFlags flags = ScanFlags(), Entry *first = 0)
  {
    std::vector<Entry *> result;
    Entry *e = first ? first : newEntry();
    result.push_back(e);
    int lineNr = 1;
    int position = 0;
    bool needsEntry = false;
    QCString comment(text.c_str());
    int calls = 0;
    while (parseCommentBlock(&m_parser, e, comment, "test.cpp", lineNr, flags.brief, flags.autoBrief, flags.inbody,
                             m_prot, position, needsEntry))
    {
      EXPECT_GT(position, 0);
      EXPECT_LE(position, (int)text.size() + 1);
      if (++calls > (int)text.size() + 2)
      {
        ADD_FAILURE() << "no end for: " << text;
        break;
      }
      if (needsEntry)
      {
        QCString docFile = e->docFile;
        e = newEntry();
        e->docFile = docFile;
        e->docLine = lineNr;
        result.push_back(e);
      }
    }
    m_lastLine = lineNr;
    return result;
  }

  // The first entry of `text`.
  Entry *scanOne(const std::string &text, ScanFlags flags = ScanFlags()) { return scan(text, flags)[0]; }

  // Warnings (standard error) of scanning `text`.
  std::string warningsOf(const std::string &text, ScanFlags flags = ScanFlags())
  {
    testing::internal::CaptureStderr();
    scan(text, flags);
    return testing::internal::GetCapturedStderr();
  }

  RecordingParser m_parser;
  Protection m_prot = Public;
  int m_lastLine = 0;
  std::vector<std::unique_ptr<Entry>> m_entries;
};

inline std::string trimmed(const QCString &s) { return str(s.stripWhiteSpace()); }

#endif
