// The front end for D-Bus interface descriptions: XML files in the D-Bus
// introspection format, extended by elements in our own namespace, read
// with the XML reader into an entry tree.
#ifndef FRONTEND_DBUSXMLSCANNER_H
#define FRONTEND_DBUSXMLSCANNER_H

#include "model/parserintf.h"

class QString;

class DBusXMLScanner : public ParserInterface
{
public:
  DBusXMLScanner() {}
  ~DBusXMLScanner() override {}
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override {}
  // Reads `fileName` from disk; `fileBuf` is not used, so input filters
  // and INPUT_ENCODING do not apply: the file declares its own encoding.
  void parseInput(const char *fileName, const char *fileBuf, Entry *root, bool sameTranslationUnit,
                  QStrList &filesInSameTranslationUnit) override;
  bool needsPreprocessing(const QCString &) override { return FALSE; }
  // D-Bus files and fragments are not highlighted: they are listed as
  // plain numbered lines.
  void parseCode(CodeOutputInterface &codeOutIntf, const char *scopeName, const QCString &input, bool isExampleBlock,
                 const char *exampleName, FileDef *fileDef, int startLine, int endLine, bool inlineFragment,
                 MemberDef *memberDef, bool showLineNumbers, Definition *searchCtx) override;
  void resetCodeParserState() override {}
  void parsePrototype(const char *) override {}
};

// The namespace of the extension elements (namespace, struct, member,
// enum, flagset, value); files that use them declare this URL.
const QString &dbusExtensionUri();

#endif
