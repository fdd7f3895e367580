// The small writers the page writers share: the text sink over an output
// list, the sentence of examples, the group links under a page title, the
// type constraints block, and the writers of resolved links.
#include "pages/linkwriter.h"

#include "qregexp.h"
#include "config/options.h"
#include "config/message.h"
#include "model/arguments.h"
#include "model/definition.h"
#include "model/example.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/resolve.h"
#include "output/outputlist.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"

//----------------------------------------------------------------------------
// The sink over an output list

TextGeneratorOLImpl::TextGeneratorOLImpl(OutputDocInterface &od) : m_od(od) {}

// A null string writes nothing. With keepSpaces, the text a b becomes three calls: docify for a,
// one non-breakable space, docify for b. Without it, the whole string goes out in one call.
void TextGeneratorOLImpl::writeString(const char *s, bool keepSpaces) const
{
  if (s == 0) return;
  if (!keepSpaces)
  {
    m_od.docify(s);
    return;
  }
  // The second element stays 0, so the buffer is a terminated one-character string whenever it is
  // passed on.
  char cs[2] = {0, 0};
  for (const char *p = s; *p; p++)
  {
    if (*p == ' ')
    {
      m_od.writeNonBreakableSpace(1);
    }
    else
    {
      cs[0] = *p;
      m_od.docify(cs);
    }
  }
}

void TextGeneratorOLImpl::writeBreak(int indent) const
{
  m_od.lineBreak("typebreak");
  // Each indent level is three non-breakable spaces, so an indent of 2 gives six; zero or less
  // gives just the break.
  for (int i = 0; i < indent; i++) m_od.writeNonBreakableSpace(3);
}

void TextGeneratorOLImpl::writeLink(const char *extRef, const char *file, const char *anchor, const char *text) const
{
  m_od.writeObjectLink(extRef, file, anchor, text);
}

//----------------------------------------------------------------------------
// Examples, groups and type constraints

void writeExample(OutputList &ol, ExampleSDict *ed)
{
  if (ed == 0) return;
  static const QRegExp marker("@[0-9]+");
  // The translator returns a sentence with numbered markers in place of the names, which lets each
  // language choose its own order and joining words. The loop copies the text between the markers
  // and puts links in their place.
  QCString exampleLine = theTranslator->trWriteList(ed->count());
  int index = 0;
  int newIndex;
  int matchLen;
  // For the text @0 and @1, the first match is at 0 with length 2, giving entry 0 and index 2. The
  // second is at 7, so the five characters from 2 are copied before entry 1 is linked and index
  // becomes 9.
  while ((newIndex = marker.match(exampleLine, index, &matchLen)) != -1)
  {
    ol.parseText(exampleLine.mid((uint)index, (uint)(newIndex - index)));
    bool ok;
    // Skips the at sign and converts just the digits; ok turns false when the number does not fit.
    uint entryIndex = exampleLine.mid((uint)newIndex + 1, (uint)matchLen - 1).toUInt(&ok);
    Example *e = ok ? ed->at(entryIndex) : 0;
    if (e)
    {
      // HTML and man link to the anchor in the example
      ol.pushGeneratorState();
      ol.disableAllBut(OutputTypes{OutputGenerator::Html, OutputGenerator::Man});
      ol.writeObjectLink(0, e->file, e->anchor, e->name);
      ol.popGeneratorState();
      // the paper formats point at the example's page
      ol.pushGeneratorState();
      ol.disableAllBut(OutputTypes{OutputGenerator::Latex, OutputGenerator::RTF});
      ol.writeObjectLink(0, e->file, 0, e->name);
      ol.popGeneratorState();
    }
    // Advances even when no entry was found. Such a marker vanishes from the sentence, and the
    // search cannot match it again.
    index = newIndex + matchLen;
  }
  ol.parseText(exampleLine.mid((uint)index));
  ol.writeString(".");
}

void addGroupListToTitle(OutputList &ol, Definition *d)
{
  // A null definition and one without groups are treated alike: no div is written and no state is
  // pushed.
  GroupList *groups = d ? d->partOfGroups() : 0;
  if (groups == 0 || groups->count() == 0) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.writeString("<div class=\"ingroups\">");
  GroupListIterator gli(*groups);
  bool first = true;
  for (GroupDef *gd; (gd = gli.current()); ++gli)
  {
    // The separator precedes every link but the first, so a single group gets none.
    if (!first) ol.writeString(" &#124; ");
    first = false;
    ol.writeObjectLink(gd->getReference(), gd->getOutputFileBase(), 0, gd->groupTitle());
  }
  ol.writeString("</div>");
  ol.popGeneratorState();
}

// Writes one row per argument, made of name, linked type and documentation. A null list writes
// nothing, but an empty one still produces the block's title.
void writeTypeConstraints(OutputList &ol, Definition *d, ArgumentList *al)
{
  if (al == 0) return;
  ol.startConstraintList(theTranslator->trTypeConstraints());
  ArgumentListIterator ali(*al);
  for (Argument *a; (a = ali.current()); ++ali)
  {
    ol.startConstraintParam();
    ol.parseText(a->name);
    ol.endConstraintParam();
    ol.startConstraintType();
    linkifyText(TextGeneratorOLImpl(ol), d, 0, 0, a->type);
    ol.endConstraintType();
    ol.startConstraintDocs();
    ol.generateDoc(d ? d->docFile().data() : 0, d ? d->docLine() : 0, d, 0, a->docs, TRUE, FALSE);
    ol.endConstraintDocs();
  }
  ol.endConstraintList();
}

//----------------------------------------------------------------------------
// Writing resolved links

bool generateLink(OutputDocInterface &od, const char *clName, const char *lr, bool inSeeBlock, const char *lt)
{
  Definition *compound = 0;
  QCString anchor;
  // Prepared before resolving, because the unresolved case prints it as plain text. The language
  // is not known yet, hence the Unknown value.
  QCString linkText = linkToText(SrcLangExt_Unknown, lt, FALSE);
  // The one path that returns false, so a caller can tell plain text from a resolved target.
  if (!resolveLink(clName, lr, inSeeBlock, &compound, anchor))
  {
    od.docify(linkText);
    return false;
  }
  // Resolved without a compound: an error is reported, nothing is written to the output, and the
  // result is still true.
  if (compound == 0)
  {
    err("%s:%d: Internal error: resolveLink successful but no compound found!", __FILE__, __LINE__);
    return true;
  }
  // The group title replaces the text only when the caller gave none and the link goes to the
  // group itself. A link to an anchor within the group keeps the text made above.
  if (lt == 0 && anchor.isEmpty() && compound->definitionType() == DefinitionIntf::TypeGroup)
  {
    linkText = static_cast<GroupDef *>(compound)->groupTitle();
  }
  else if (compound->definitionType() == DefinitionIntf::TypeFile)
  {
    // Made again now that the file's language is known, with the last argument TRUE in place of
    // FALSE.
    linkText = linkToText(compound->getLanguage(), lt, TRUE);
  }
  od.writeObjectLink(compound->getReference(), compound->getOutputFileBase(), anchor, linkText);
  // A compound that is a reference gets the link but no page number.
  if (!compound->isReference()) writePageRef(od, compound->getOutputFileBase(), anchor);
  return true;
}

void writePageRef(OutputDocInterface &od, const char *cn, const char *mn)
{
  // The printed formats that cannot link give the page number instead.
  OutputOnly unlinked(od, OutputTypes()
                              .add(OutputGenerator::Latex, !options().PDF_HYPERLINKS)
                              .add(OutputGenerator::RTF, !options().RTF_HYPERLINKS));
  // The restriction held by unlinked has to span all three calls, so the object is a named local.
  // With PDF_HYPERLINKS on and RTF_HYPERLINKS off, the set asks for RTF alone.
  od.startPageRef();
  od.docify(theTranslator->trPageAbbreviation());
  od.endPageRef(cn, mn);
}

namespace
{

// Without an input dictionary the result is null and ambig is false, so the caller needs no check
// of its own.
FileDef *findInputFile(const char *name, bool &ambig)
{
  ambig = false;
  return Lumenta::inputNameDict ? findFileDef(Lumenta::inputNameDict, name, ambig) : 0;
}

} // namespace

void generateFileRef(OutputDocInterface &od, const char *name, const char *text)
{
  // The name stands in when no text is given, both for the link and for the plain fallback.
  QCString linkText = text ? text : name;
  // Filled by the lookup but not consulted here: what decides is whether a file came back and
  // whether it is linkable.
  bool ambig;
  FileDef *fd = findInputFile(name, ambig);
  if (fd && fd->isLinkable())
    od.writeObjectLink(fd->getReference(), fd->getOutputFileBase(), 0, linkText);
  else
    od.docify(linkText);
}
