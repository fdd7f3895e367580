// A parser that does nothing, for tests that only register and look up parsers.
#ifndef TESTSUPPORT_FAKEPARSER_H
#define TESTSUPPORT_FAKEPARSER_H

#include "model/parserintf.h"

class FakeParser : public ParserInterface
{
public:
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override {}
  void parseInput(const char *, const char *, Entry *, bool, QStrList &) override {}
  bool needsPreprocessing(const QCString &) override { return FALSE; }
  void parseCode(CodeOutputInterface &, const char *, const QCString &, bool, const char *, FileDef *, int, int, bool,
                 MemberDef *, bool, Definition *) override
  {
  }
  void resetCodeParserState() override {}
  void parsePrototype(const char *) override {}
};

#endif
