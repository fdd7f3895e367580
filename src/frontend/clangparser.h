// Hook for compiler-assisted parsing of C and C++ sources. No compiler is
// attached: every operation does nothing.
#ifndef FRONTEND_CLANGPARSER_H
#define FRONTEND_CLANGPARSER_H

#include "qcstring.h"
#include "qstrlist.h"

class CodeOutputInterface;
class FileDef;

class ClangParser
{
public:
  static ClangParser *instance();
  void start(const char *fileName, QStrList &filesInTranslationUnit);
  void switchToFile(const char *fileName);
  void finish();
  QCString lookup(uint line, const char *symbol);
  void writeSources(CodeOutputInterface &ol, FileDef *fd);

private:
  class Private;
  ClangParser();
  ClangParser(const ClangParser &) = delete;
  ClangParser &operator=(const ClangParser &) = delete;
  Private *p;
};

#endif
