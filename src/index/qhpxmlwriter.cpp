/*
 * Writes indented XML into a memory buffer that can be appended to another writer or dumped to a
 * file. Calls to open and close must pair up, since they move the indent level that later lines
 * start from.
 */
#include "index/qhpxmlwriter.h"

#include "base/escape.h"
#include "doc/indexintf.h"
#include "qfile.h"

QhpXmlWriter::QhpXmlWriter() : m_out(&m_backend), m_indentLevel(0), m_curLineIndented(false), m_compress(false) {}

QhpXmlWriter::~QhpXmlWriter() {}

QCString QhpXmlWriter::text() const { return m_backend.data() ? QCString(m_backend.data()) : QCString(); }

// The text goes in unescaped and with the indent it already has, because it is finished XML.
void QhpXmlWriter::insert(const QhpXmlWriter &source)
{
  if (source.m_backend.data()) m_out << source.m_backend.data();
}

void QhpXmlWriter::dumpTo(QFile &file)
{
  if (m_backend.data()) file.writeBlock(m_backend.data(), m_backend.length());
}

void QhpXmlWriter::open(const char *elementName, const char *const *attributes)
{
  indent();
  openPure(elementName, attributes);
  newLine();
  // Raised after the tag's own line and lowered in close before the end tag, so both tags line up
  // and the content sits one level deeper.
  m_indentLevel++;
}

void QhpXmlWriter::openClose(const char *elementName, const char *const *attributes)
{
  indent();
  openClosePure(elementName, attributes);
  newLine();
}

void QhpXmlWriter::openCloseContent(const char *elementName, const char *content)
{
  // Tags and content share one line, so no line break or indent gets into the text.
  indent();
  openPure(elementName);
  m_out << convertToXML(content);
  closePure(elementName);
  newLine();
}

void QhpXmlWriter::close(const char *elementName)
{
  m_indentLevel--;
  indent();
  closePure(elementName);
  newLine();
}

// XML allows the declaration only at the very start, so it has to be the first call.
void QhpXmlWriter::declaration(const char *version, const char *encoding)
{
  m_out << "<?xml version=\"" << version << "\" encoding=\"" << encoding << "\"?>";
  newLine();
}

void QhpXmlWriter::indent()
{
  if (m_curLineIndented) return;
  for (int i = indentLevel(m_indentLevel); i > 0; i--) m_out << "  ";
  m_curLineIndented = true;
}

void QhpXmlWriter::newLine()
{
  if (!m_compress)
  {
    // When compressing, the line never ends and the flag stays set, so indent adds nothing after
    // its first use.
    m_out << "\n";
    m_curLineIndented = false;
  }
}

void QhpXmlWriter::openPureHelper(const char *elementName, const char *const *attributes, bool close)
{
  m_out << "<" << elementName;
  // The array holds name and value pairs up to a null name. A null value skips just that pair:
  // "title", "A", "ref", 0, 0 writes the title alone.
  for (const char *const *a = attributes; a && a[0]; a += 2)
  {
    if (a[1]) m_out << " " << a[0] << "=\"" << convertToXML(a[1]) << "\"";
  }
  m_out << (close ? " />" : ">");
}

void QhpXmlWriter::openPure(const char *elementName, const char *const *attributes)
{
  openPureHelper(elementName, attributes, false);
}

void QhpXmlWriter::openClosePure(const char *elementName, const char *const *attributes)
{
  openPureHelper(elementName, attributes, true);
}

void QhpXmlWriter::closePure(const char *elementName) { m_out << "</" << elementName << ">"; }
