// The Python front end: modules, packages, classes, functions, variables
// and imports, documented by docstrings and "##" comment blocks.
#ifndef FRONTEND_PYSCANNER_H
#define FRONTEND_PYSCANNER_H

#include "model/parserintf.h"

class PythonLanguageScanner : public ParserInterface
{
public:
  virtual ~PythonLanguageScanner() {}
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override {}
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

//! Frees the scanner's buffers once all files are parsed.
void pyscanFreeScanner();

#endif
