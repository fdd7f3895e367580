/*
 * Writes toc.xml as nested topics while the contents callbacks arrive, then plugin.xml, which
 * names it. A topic's start tag stays unfinished until the next call: going a level deeper ends it
 * with ">", while a further item, a level's end or finalize() ends it with "/>". Depth changes
 * must be paired before finalize(), which closes only a pending item and the root.
 */
#include "index/eclipsehelp.h"

#include <stdlib.h>

#include "base/escape.h"
#include "base/replacefile.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "model/lumenta.h"

namespace
{
const char *const g_cannotOpenFile = "Could not open file %s for writing\n";
}

EclipseHelp::EclipseHelp() : m_depth(0), m_endtag(FALSE), m_openTags(0), m_tocfile(0) {}

EclipseHelp::~EclipseHelp()
{
  // The stream member outlives this body, so it must let go of the file before that is deleted.
  m_tocstream.unsetDevice();
  delete m_tocfile; // an unfinished file is dropped
}

void EclipseHelp::indent()
{
  for (int i = indentLevel(m_depth); i > 0; i--) m_tocstream << "  ";
}

void EclipseHelp::closedTag()
{
  if (!m_endtag) return;
  m_tocstream << "/>" << endl;
  m_endtag = FALSE;
}

bool EclipseHelp::openedTag()
{
  if (!m_endtag) return FALSE;
  m_tocstream << ">" << endl;
  m_endtag = FALSE;
  ++m_openTags;
  return TRUE;
}

void EclipseHelp::initialize()
{
  QCString name = options().HTML_OUTPUT + "/toc.xml";
  m_tocfile = new ReplaceFile(err);
  if (!m_tocfile->open(name, g_cannotOpenFile)) outputFileFailed();
  m_tocstream.setDevice(&m_tocfile->file());
  QCString title = options().PROJECT_NAME;
  if (title.isEmpty()) title = "Lumenta generated documentation";
  m_tocstream << "<toc label=\"" << convertToXML(title) << "\" topic=\"index" << Lumenta::htmlFileExtension << "\">"
              << endl;
  ++m_depth;
}

void EclipseHelp::finalize()
{
  if (!m_tocfile) return;
  closedTag();
  --m_depth;
  m_tocstream << "</toc>" << endl;
  m_tocstream.unsetDevice();
  bool ok = m_tocfile->commit();
  delete m_tocfile;
  // Null makes later contents callbacks return at once and leaves the destructor nothing to
  // delete.
  m_tocfile = 0;
  if (!ok) outputFileFailed();

  ReplaceFile plugin(err);
  if (!plugin.open(options().HTML_OUTPUT + "/plugin.xml", g_cannotOpenFile)) return;
  QCString docId = convertToXML(options().ECLIPSE_DOC_ID);
  FTextStream t(&plugin.file());
  t << "<plugin name=\"" << docId << "\" id=\"" << docId << "\"" << endl;
  t << "        version=\"1.0.0\" provider-name=\"Lumenta\">" << endl;
  t << "  <extension point=\"org.eclipse.help.toc\">" << endl;
  t << "    <toc file=\"toc.xml\" primary=\"true\" />" << endl;
  t << "  </extension>" << endl;
  t << "</plugin>" << endl;
  t.unsetDevice();
  plugin.commit();
}

void EclipseHelp::incContentsDepth()
{
  if (!m_tocfile) return;
  // Two increments after one item store TRUE, then FALSE, so their two decrements write a single
  // end tag.
  m_levelOpened.push_back(openedTag());
  ++m_depth;
}

void EclipseHelp::decContentsDepth()
{
  if (!m_tocfile || m_levelOpened.empty()) return;
  closedTag();
  // Lowered before indent() so that the end tag lines up with its start tag.
  --m_depth;
  bool opened = m_levelOpened.back();
  m_levelOpened.pop_back();
  if (opened)
  {
    --m_openTags;
    indent();
    m_tocstream << "</topic>" << endl;
  }
}

void EclipseHelp::addContentsItem(bool, const char *name, const char *, const char *file, const char *anchor, bool,
                                  bool, Definition *)
{
  if (!m_tocfile) return;
  // Runs even when the item is then skipped; children of a skipped item therefore land in the
  // enclosing topic.
  closedTag();
  QCString f = file;
  if (!f.isEmpty() && f.at(0) == '^') return; // outside links are left out
  indent();
  m_tocstream << "<topic label=\"" << convertToXML(name) << "\"";
  if (!f.isEmpty())
  {
    // "!a.htm" becomes "a.htm" with its anchor ignored; "a" with anchor "b" becomes "a", the
    // extension, then "#b".
    QCString href = f.at(0) == '!' ? f.mid(1) : f + Lumenta::htmlFileExtension;
    if (f.at(0) != '!' && anchor && *anchor) href += QCString("#") + anchor;
    // A user's URL may carry "&": escaped so the file stays well formed.
    m_tocstream << " href=\"" << convertToXML(href) << "\"";
  }
  m_endtag = TRUE;
}
