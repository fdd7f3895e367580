// The writers of the parts every definition's page shares: the table of
// contents, the tag-file anchors, the source references, the inline code
// and the navigation path.
#include "config/options.h"
#include "model/definition.h"

#include "qregexp.h"
#include "config/message.h"
#include "model/definition_p.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/parserintf.h"
#include "model/section.h"
#include "output/outputlist.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"

void Definition::writeDocAnchorsToTagFile()
{
  if (options().GENERATE_TAGFILE.isEmpty() || m_impl->rare().sectionDict == 0) return;
  FTextStream &t = Lumenta::tagFile;
  SectionDict::Iterator it(*m_impl->rare().sectionDict);
  for (SectionInfo *si; (si = it.current()); ++it)
  {
    if (si->generated) continue;
    if (definitionType() == TypeMember) t << "  ";
    // file names and labels come from the input: they may hold any
    // character, so they are escaped like the title
    t << "    <docanchor file=\"" << convertToXML(si->fileName) << "\"";
    if (!si->title.isEmpty()) t << " title=\"" << convertToXML(si->title) << "\"";
    t << ">" << convertToXML(si->label) << "</docanchor>" << endl;
  }
}

void Definition::writeToc(OutputList &ol)
{
  SectionDict *sectionDict = m_impl->rare().sectionDict;
  if (sectionDict == 0) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.writeString("<div class=\"toc\">");
  ol.writeString("<h3>");
  ol.writeString(theTranslator->trRTFTableOfContents());
  ol.writeString("</h3>\n");
  ol.writeString("<ul>");
  int level = 1;
  bool inLi[5] = {FALSE, FALSE, FALSE, FALSE, FALSE};
  // closes the open item and the list of `level`
  auto closeLevel = [&](int l) {
    if (inLi[l]) ol.writeString("</li>\n");
    inLi[l] = FALSE;
    ol.writeString("</ul>\n");
  };
  SectionDict::Iterator it(*sectionDict);
  for (SectionInfo *si; (si = it.current()); ++it)
  {
    if (!isListedSection(si)) continue;
    int nextLevel = (int)si->type;
    for (; level < nextLevel; level++) ol.writeString("<ul>");
    for (; level > nextLevel; level--) closeLevel(level);
    if (inLi[nextLevel]) ol.writeString("</li>\n");
    QCString cs;
    cs.sprintf("%d", nextLevel);
    ol.writeString("<li class=\"level" + cs + "\"><a href=\"#" + si->label + "\">" + si->title + "</a>");
    inLi[nextLevel] = TRUE;
  }
  for (; level > 1; level--) closeLevel(level);
  if (inLi[1]) ol.writeString("</li>\n");
  ol.writeString("</ul>\n");
  ol.writeString("</div>\n");
  ol.popGeneratorState();
}

//----------------------------------------------------------------------------
// Source references and inline code

namespace
{

QCString lineAnchor(int line)
{
  QCString anchor;
  anchor.sprintf("l%05d", line);
  return anchor;
}

// A link where hyperlinks work (HTML always, LaTeX with LATEX_SOURCE_CODE)
// and the plain text in the other formats.
void writeLinkOrText(OutputList &ol, const char *ref, const char *file, const char *anchor, const char *text)
{
  bool latexSourceCode = options().LATEX_SOURCE_CODE;
  OutputTypes linked = OutputTypes{OutputGenerator::Html}.add(OutputGenerator::Latex, latexSourceCode);
  OutputTypes plain =
      OutputTypes{OutputGenerator::Man, OutputGenerator::RTF}.add(OutputGenerator::Latex, !latexSourceCode);
  ol.pushGeneratorState();
  ol.disableAllBut(linked);
  ol.writeObjectLink(ref, file, anchor, text);
  ol.popGeneratorState();
  ol.pushGeneratorState();
  ol.disableAllBut(plain);
  ol.docify(text);
  ol.popGeneratorState();
}

} // namespace

void Definition::writeSourceDef(OutputList &ol, const char *)
{
  const BodyInfo *body = m_impl->body;
  ol.pushGeneratorState();
  if (options().SOURCE_BROWSER && body && body->startLine != -1 && body->fileDef)
  {
    QCString refText = theTranslator->trDefinedAtLineInSourceFile();
    int lineMarkerPos = refText.find("@0");
    int fileMarkerPos = refText.find("@1");
    if (lineMarkerPos != -1 && fileMarkerPos != -1)
    {
      QCString lineStr;
      lineStr.sprintf("%d", body->startLine);
      QCString anchorStr = lineAnchor(body->startLine);
      QCString fn = body->fileDef->getSourceFileBase();
      QCString fileText = body->fileDef->name();
      bool lineFirst = lineMarkerPos < fileMarkerPos;
      int firstPos = lineFirst ? lineMarkerPos : fileMarkerPos;
      int secondPos = lineFirst ? fileMarkerPos : lineMarkerPos;
      auto writeMarker = [&](bool isLine) {
        if (isLine)
          writeLinkOrText(ol, 0, fn, anchorStr, lineStr);
        else
          writeLinkOrText(ol, 0, fn, 0, fileText);
      };
      ol.startParagraph();
      ol.parseText(refText.left((uint)firstPos));
      writeMarker(lineFirst);
      ol.parseText(refText.mid((uint)firstPos + 2, (uint)(secondPos - firstPos - 2)));
      writeMarker(!lineFirst);
      ol.parseText(refText.mid((uint)secondPos + 2));
      ol.endParagraph();
    }
    else
    {
      err("translation error: invalid markers in trDefinedAtLineInSourceFile()\n");
    }
  }
  ol.popGeneratorState();
}

void Definition::writeInlineCode(OutputList &ol, const char *scopeName)
{
  const BodyInfo *body = m_impl->body;
  ol.pushGeneratorState();
  if (options().INLINE_SOURCES && body && body->startLine != -1 && body->endLine >= body->startLine && body->fileDef &&
      Lumenta::parserManager)
  {
    QCString codeFragment;
    int actualStart = body->startLine, actualEnd = body->endLine;
    if (readCodeFragment(body->fileDef->absFilePath(), actualStart, actualEnd, codeFragment))
    {
      ParserInterface *pIntf = Lumenta::parserManager->getParser(getDefFileExtension());
      if (pIntf)
      {
        pIntf->resetCodeParserState();
        MemberDef *thisMd = definitionType() == TypeMember ? static_cast<MemberDef *>(this) : 0;
        ol.startCodeFragment();
        pIntf->parseCode(ol, scopeName, codeFragment, FALSE, 0, body->fileDef, actualStart, actualEnd, TRUE, thisMd,
                         TRUE, 0);
        ol.endCodeFragment();
      }
    }
  }
  ol.popGeneratorState();
}

void Definition::writeSourceRefList(OutputList &ol, const char *scopeName, const QCString &text, MemberSDict *members)
{
  const Options &o = options();
  ol.pushGeneratorState();
  if (members)
  {
    ol.startParagraph();
    ol.parseText(text);
    ol.docify(" ");
    QCString ldefLine = theTranslator->trWriteList(members->count());
    QRegExp marker("@[0-9]+");
    int index = 0, newIndex, matchLen;
    while ((newIndex = marker.match(ldefLine, index, &matchLen)) != -1)
    {
      ol.parseText(ldefLine.mid((uint)index, (uint)(newIndex - index)));
      bool ok;
      uint entryIndex = ldefLine.mid((uint)newIndex + 1, (uint)matchLen - 1).toUInt(&ok);
      MemberDef *md = ok ? members->at(entryIndex) : 0;
      if (md)
      {
        QCString scope = md->getScopeString();
        QCString name = md->name();
        if (!scope.isEmpty() && scope != scopeName)
          name.prepend(scope + getLanguageSpecificSeparator(m_impl->lang, FALSE));
        if (!md->isObjCMethod() && (md->isFunction() || md->isSlot() || md->isPrototype() || md->isSignal()))
          name += "()";
        FileDef *bodyDef = md->getBodyDef();
        if (o.SOURCE_BROWSER && md->getStartBodyLine() != -1 && bodyDef &&
            (!md->isLinkable() || o.REFERENCES_LINK_SOURCE))
        {
          writeLinkOrText(ol, 0, bodyDef->getSourceFileBase(), lineAnchor(md->getStartBodyLine()), name);
        }
        else if (md->isLinkable())
        {
          writeLinkOrText(ol, md->getReference(), md->getOutputFileBase(), md->anchor(), name);
        }
        else
        {
          ol.docify(name);
        }
      }
      index = newIndex + matchLen;
    }
    ol.parseText(ldefLine.mid((uint)index));
    ol.writeString(".");
    ol.endParagraph();
  }
  ol.popGeneratorState();
}

void Definition::writeSourceReffedBy(OutputList &ol, const char *scopeName)
{
  if (options().REFERENCED_BY_RELATION)
    writeSourceRefList(ol, scopeName, theTranslator->trReferencedBy(), getReferencedByMembers());
}

void Definition::writeSourceRefs(OutputList &ol, const char *scopeName)
{
  if (options().REFERENCES_RELATION)
    writeSourceRefList(ol, scopeName, theTranslator->trReferences(), getReferencesMembers());
}

//----------------------------------------------------------------------------
// Navigation path

void Definition::writeNavigationPath(OutputList &ol) const
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  QCString navPath = "<div id=\"nav-path\" class=\"navpath\">\n  <ul>\n";
  navPath += navigationPathAsString();
  navPath += "  </ul>\n</div>\n";
  ol.writeNavigationPath(navPath);
  ol.popGeneratorState();
}
