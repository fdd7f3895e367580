// The VHDL front end: tokenizes a VHDL file, hands its documentation
// comments to the comment-block scanner and attaches them to the entries of
// the file. Xilinx ".ucf" and Altera ".qsf" constraint files are not
// tokenized.
#ifndef VHDL_VHDLSCANNER_H
#define VHDL_VHDLSCANNER_H

#include <vector>

#include "model/parserintf.h"
#include "qcstring.h"

class Entry;

class VHDLLanguageScanner : public ParserInterface
{
public:
  virtual ~VHDLLanguageScanner() {}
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

//! True when `fileName` ends with `ext` (case-sensitive).
bool isConstraintFile(const QCString &fileName, const QCString &ext);

//! The line on which reserved word `token` last occurred in the file being
//! parsed; 0 when it has not occurred yet.
int getParsedLine(int token);

//! Whether a library or use clause named `type` stays (FORCE_LOCAL_INCLUDES
//! drops those of the ieee and std libraries).
bool addLibUseClause(const QCString &type);

//! For tests: files `clauses` (owned from here on) below `root` as the end
//! of a parse does with the library and use clauses outside design units.
void vhdlMapLibPackage(Entry *root, const std::vector<Entry *> &clauses);

//! For tests: the token numbers of `text`, tokenized as one file named
//! `fileName` under a scratch root.
std::vector<int> vhdlTokenize(const char *text, const char *fileName = "tokens.vhd");

//! For tests: offers `text` as a trailing comment of line `line` to the
//! entries below `root`, as the tokenizer does; true when they took it.
bool vhdlCheckMultiComment(Entry *root, QCString &text, int line);

//! Releases the tokenizer's buffers and the records of the run (instances,
//! configuration items, charts); the option addLibUseClause read is
//! read again on next use.
void vhdlFreeScanner();

#endif
