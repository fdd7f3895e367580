/*
 * Keeps front ends by name and by file extension, and runs code fragments through the one found. A
 * front end has to be registered by name before its extensions, because an extension entry points
 * to an already registered front end.
 */
#include "model/parserintf.h"
#include "model/lumenta.h"

ParserManager::ParserManager() : m_parsers(17), m_extensions(17), m_defaultParser(0) { m_parsers.setAutoDelete(TRUE); }

ParserManager::~ParserManager()
{
  // These entries share their pointers with m_parsers, which alone deletes the front ends, so they
  // go first.
  m_extensions.clear();
  m_parsers.clear();
}

void ParserManager::registerParser(const char *name, ParserInterface *parser, bool isDefault)
{
  if (isDefault && m_defaultParser == 0) m_defaultParser = parser;
  m_parsers.insert(name, parser);
}

bool ParserManager::registerExtension(const char *extension, const char *parserName)
{
  if (parserName == 0 || extension == 0) return FALSE;
  ParserInterface *intf = m_parsers.find(parserName);
  if (intf == 0) return FALSE;
  if (m_extensions.find(extension) != 0) m_extensions.remove(extension);
  m_extensions.insert(extension, intf);
  return TRUE;
}

ParserInterface *ParserManager::getParser(const char *extension)
{
  if (extension == 0) return m_defaultParser;
  QCString ext = QCString(extension).lower();
  ParserInterface *intf = m_extensions.find(ext.isNull() ? "" : ext.data());
  // ".html" finds a front end registered for ".htm".
  if (intf == 0 && ext.length() > 4) intf = m_extensions.find(ext.left(4).data());
  // For example, an unregistered ".cpp" has just four characters, so it is not shortened and gets
  // the default, which is null until a front end is registered as such.
  return intf ? intf : m_defaultParser;
}

void parseCodeFragment(CodeOutputInterface &ci, const char *langExt, const char *scope, const QCString &text,
                       bool isExample, const char *exampleFile, FileDef *fd)
{
  if (Lumenta::parserManager == 0) return;
  ParserInterface *parser = Lumenta::parserManager->getParser(langExt);
  if (parser == 0) return;
  parser->parseCode(ci, scope, text, isExample, exampleFile, fd, -1, -1, FALSE, 0, TRUE, 0);
}
