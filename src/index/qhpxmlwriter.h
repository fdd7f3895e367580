// A small XML writer into memory, with indentation by nesting level.
#ifndef INDEX_QHPXMLWRITER_H
#define INDEX_QHPXMLWRITER_H

#include "base/ftextstream.h"
#include "qcstring.h"
#include "qgstring.h"

// A forward declaration is enough because dumpTo takes the file by reference; code that calls it
// with a real file needs the full QFile header.
class QFile;

class QhpXmlWriter
{
public:
  QhpXmlWriter();
  ~QhpXmlWriter();

  // Replaces the level outright, with no range check, so a negative value is stored as given.
  void setIndentLevel(int level) { m_indentLevel = level; }
  void setCompressionEnabled(bool enabled) { m_compress = enabled; }
  void insert(const QhpXmlWriter &source);
  void dumpTo(QFile &file);
  void open(const char *elementName, const char *const *attributes = 0);
  void openClose(const char *elementName, const char *const *attributes = 0);
  void openCloseContent(const char *elementName, const char *content);
  void close(const char *elementName);
  void declaration(const char *version, const char *encoding);
  //! The text written so far.
  QCString text() const;

private:
  void indent();
  void newLine();
  void openPureHelper(const char *elementName, const char *const *attributes, bool close);
  void openPure(const char *elementName, const char *const *attributes = 0);
  void openClosePure(const char *elementName, const char *const *attributes = 0);
  void closePure(const char *elementName);

  // Declared before m_out, so it is constructed first and destroyed last; a stream attached to
  // this buffer never outlives it.
  QGString m_backend;
  FTextStream m_out;
  int m_indentLevel;
  bool m_curLineIndented;
  bool m_compress;

  // Private, as is the assignment below, so code outside the class cannot copy a writer.
  QhpXmlWriter(const QhpXmlWriter &);
  QhpXmlWriter &operator=(const QhpXmlWriter &);
};

#endif
