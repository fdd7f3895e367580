// The Tcl front end: procedures, namespaces, [incr Tcl] and TclOO classes
// with their members, and the documentation comments before and after
// them. The same scanner highlights Tcl code.
#ifndef FRONTEND_TCLSCANNER_H
#define FRONTEND_TCLSCANNER_H

#include <string>
#include <vector>

#include "model/parserintf.h"

class TclLanguageScanner : public ParserInterface
{
public:
  virtual ~TclLanguageScanner() {}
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

//! Splits the Tcl list `str` into its elements (outer braces or quotes of
//! the whole text removed first); a text that is no well-formed list comes
//! back as its only element.
std::vector<std::string> tclSplitList(const std::string &str);

//! True when `str` (blanks and one leading "::" removed) names a built-in
//! Tcl or Tk command.
bool tclIsKeyword(const std::string &str);

//! For tests: the member table of the links is built again on next use.
void tclResetCodeState();

#endif
