// The Fortran front end: free- and fixed-form sources.
#ifndef FRONTEND_FORTRANSCANNER_H
#define FRONTEND_FORTRANSCANNER_H

#include <functional>
#include <string>

#include "comment/scanrecord.h"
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

//! The number the next made-up enumeration name takes: run-long, so that a
//! worker process numbers from k_fortranEnumBase and the parent renumbers.
int fortranEnumCount();
void fortranSetEnumCount(int count);

//! Whether documentation of separate module procedures read so far waits
//! for module `module` (lower case), which its interfaces take when it is
//! read; and adding such documentation, as a worker recorded it.
bool fortranDocsPendingFor(const std::string &module);
void fortranAddPendingDoc(const std::string &module, const std::string &procedure,
                          const ScanRecord::SeparateProcedureDoc &doc);

//! Hands `fn` the documentation of every separate module procedure body
//! whose module was read before it (or not at all), by module and procedure
//! (lower case), and forgets it: taken once all files are read.
void fortranTakeLeftDocs(const std::function<void(const std::string &, const std::string &,
                                                  const ScanRecord::SeparateProcedureDoc &)> &fn);

//! Whether `contents` is in fixed source form.
bool fortranRecognizeFixedForm(const char *contents);

//! The free-form copy of the fixed-form text `contents`.
QCString fortranPrepassFixedForm(const char *contents);

#endif
