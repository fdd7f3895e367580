// The Fortran front end: free- and fixed-form sources.
#ifndef FRONTEND_FORTRANSCANNER_H
#define FRONTEND_FORTRANSCANNER_H

#include "model/parserintf.h"

class FortranLanguageScanner : public ParserInterface
{
public:
  virtual ~FortranLanguageScanner() {}
  void startTranslationUnit(const char *fileName) override;
  void finishTranslationUnit() override;
  void parseInput(const char *fileName, const char *fileBuf, Entry *root, bool sameTranslationUnit,
                  QStrList &filesInSameTranslationUnit) override;
  bool needsPreprocessing(const QCString &extension) override;
  void parseCode(CodeOutputInterface &codeOutIntf, const char *scopeName, const QCString &input, bool isExampleBlock,
                 const char *exampleName = 0, FileDef *fileDef = 0, int startLine = -1, int endLine = -1,
                 bool inlineFragment = FALSE, MemberDef *memberDef = 0, bool showLineNumbers = TRUE,
                 Definition *searchCtx = 0) override;
  void resetCodeParserState() override;
  void parsePrototype(const char *text) override;
};

//! Whether `contents` is in fixed source form.
bool fortranRecognizeFixedForm(const char *contents);

//! The free-form copy of the fixed-form text `contents`.
QCString fortranPrepassFixedForm(const char *contents);

#endif
