// Stands in for a language front end that is not part of the program yet:
// its files are read (and preprocessed where the language wants it) but
// yield no entries. Registering it keeps the built-in extension map whole.
#ifndef DRIVER_PENDINGFRONTEND_H
#define DRIVER_PENDINGFRONTEND_H

#include "model/parserintf.h"

class PendingFrontEnd : public ParserInterface
{
public:
  explicit PendingFrontEnd(bool preprocess) : m_preprocess(preprocess) {}
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override {}
  void parseInput(const char *, const char *, Entry *, bool, QStrList &) override {}
  bool needsPreprocessing(const QCString &) override { return m_preprocess; }
  void parseCode(CodeOutputInterface &, const char *, const QCString &, bool, const char *, FileDef *, int, int, bool,
                 MemberDef *, bool, Definition *) override
  {
  }
  void resetCodeParserState() override {}
  void parsePrototype(const char *) override {}

private:
  bool m_preprocess;
};

#endif
