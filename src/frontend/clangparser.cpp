#include "frontend/clangparser.h"

ClangParser *ClangParser::instance()
{
  // Made on first use and kept for the whole run.
  static ClangParser *s_instance = new ClangParser;
  return s_instance;
}

ClangParser::ClangParser() : p(0) {}

void ClangParser::start(const char *, QStrList &) {}

void ClangParser::switchToFile(const char *) {}

void ClangParser::finish() {}

QCString ClangParser::lookup(uint, const char *) { return QCString(); }

void ClangParser::writeSources(CodeOutputInterface &, FileDef *) {}
