// The interface every language front end implements, and the registry that
// finds the front end for a file extension.
#ifndef MODEL_PARSERINTF_H
#define MODEL_PARSERINTF_H

#include "qcstring.h"
#include "qdict.h"
#include "qstrlist.h"
#include "model/types.h"

class Entry;
class FileDef;
class CodeOutputInterface;
class MemberDef;
class Definition;

class ParserInterface
{
public:
  virtual ~ParserInterface() {}
  virtual void startTranslationUnit(const char *fileName) = 0;
  virtual void finishTranslationUnit() = 0;
  virtual void parseInput(const char *fileName, const char *fileBuf, Entry *root, bool sameTranslationUnit,
                          QStrList &filesInSameTranslationUnit) = 0;
  virtual bool needsPreprocessing(const QCString &extension) = 0;
  virtual void parseCode(CodeOutputInterface &codeOutIntf, const char *scopeName, const QCString &input,
                         bool isExampleBlock, const char *exampleName = 0, FileDef *fileDef = 0, int startLine = -1,
                         int endLine = -1, bool inlineFragment = FALSE, MemberDef *memberDef = 0,
                         bool showLineNumbers = TRUE, Definition *searchCtx = 0) = 0;
  virtual void resetCodeParserState() = 0;
  virtual void parsePrototype(const char *text) = 0;
};

class ParserManager
{
public:
  ParserManager();
  ParserManager(const ParserManager &) = delete;
  ParserManager &operator=(const ParserManager &) = delete;
  ~ParserManager();

  // The registry owns `parser`; the first one registered with
  // `isDefault` becomes the default.
  void registerParser(const char *name, ParserInterface *parser, bool isDefault = FALSE);
  // Maps `extension` (stored as given) to the front end named `parserName`.
  bool registerExtension(const char *extension, const char *parserName);
  // The front end for `extension` (compared in lower case), else the
  // default.
  ParserInterface *getParser(const char *extension);

private:
  QDict<ParserInterface> m_parsers;
  QDict<ParserInterface> m_extensions;
  ParserInterface *m_defaultParser;
};

// Writes a code fragment of documentation text through the front end of
// `langExt` (a documentation visitor's code blocks and includes): whole text,
// line numbers on; nothing while no front end is registered.
void parseCodeFragment(CodeOutputInterface &ci, const char *langExt, const char *scope, const QCString &text,
                       bool isExample, const char *exampleFile, FileDef *fd);

#endif
