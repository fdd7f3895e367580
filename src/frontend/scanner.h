// The C-family front end: one scanner for C, C++ (with C++/CLI),
// Objective-C, Java, C#, D, PHP, IDL and JavaScript sources.
#ifndef FRONTEND_SCANNER_H
#define FRONTEND_SCANNER_H

#include "model/parserintf.h"

class CLanguageScanner : public ParserInterface
{
public:
  virtual ~CLanguageScanner() {}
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

//! The counters that number anonymous scopes ("@N"): the next one of
//! classes, structs, unions and enums, and the one of namespaces (the number
//! of files the scanner has read). A worker scanning files for the parent
//! starts them where the parent renumbers them.
void scanAnonymousCounts(int &anonCount, int &anonNSCount);
void scanSetAnonymousCounts(int anonCount, int anonNSCount);
//! Frees the scanner's buffers once all files are parsed.
void scanFreeScanner();

#endif
