// The RTF generator: set-up, the document frame, the page, list and code
// operations and the master document's skeleton.
#include "output/rtfgen.h"

#include <stdlib.h>
#include <time.h>

#include <map>
#include <string>

#include "qdir.h"
#include "qfile.h"
#include "qgstring.h"
#include "qtextstream.h"
#include "base/portable.h"
#include "base/replacefile.h"
#include "base/substitute.h"
#include "base/version.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "graph/diagram.h"
#include "graph/dot.h"
#include "model/definition.h"
#include "model/lumenta.h"
#include "model/pagedef.h"
#include "output/manualchapters.h"
#include "output/rtfdocvisitor.h"
#include "output/rtfstyle.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"

namespace
{

const char k_linkMiddle[] = "\" }{}}{\\fldrslt {\\cs37\\ul\\cf2 ";
const char k_linkEnd[] = "}}}";

QCString styleRef(const char *name)
{
  StyleData *sd = rtf_Style.find(name);
  return sd ? sd->reference : QCString();
}

bool hyperlinks() { return options().RTF_HYPERLINKS; }

int tabSize()
{
  int ts = options().TAB_SIZE;
  return ts < 1 ? 1 : ts > 16 ? 16 : ts;
}

QCString rtfEscapedText(const char *s)
{
  QGString buf;
  FTextStream t(&buf);
  writeRtfEscaped(t, s);
  t.unsetDevice();
  return buf.data() ? QCString(buf.data()) : QCString();
}

// A file name as the quoted argument of a field: the field's own escape
// before a backslash or a quote, RTF's before a backslash or a brace, and
// control bytes as hexadecimal, so that the name stays whole on its line.
// The merge reads it back the same way.
void writeRtfFieldFileName(FTextStream &t, const char *name)
{
  static const char hex[] = "0123456789ABCDEF";
  for (const unsigned char *p = (const unsigned char *)name; p && *p; p++)
  {
    unsigned char c = *p;
    if (c == '\\' || c == '"') t << "\\\\";
    if (c == '\\' || c == '{' || c == '}')
      t << '\\' << (char)c;
    else if (c < 0x20)
      t << "\\'" << hex[c >> 4] << hex[c & 15];
    else
      t << (char)c;
  }
}

// Until the VHDL support exists, its fixed English text.
QCString designUnitIndexTitle() { return "Design Unit Index"; }

} // namespace

void writeRtfEscaped(FTextStream &t, const char *s, bool verbatim)
{
  if (s == 0) return;
  for (const char *p = s; *p; p++)
  {
    switch (*p)
    {
      case '{': t << "\\{"; break;
      case '}': t << "\\}"; break;
      case '\\': t << "\\\\"; break;
      case '\n':
        if (verbatim) t << "\\par";
        t << '\n';
        break;
      default: t << *p;
    }
  }
}

void writeRtfBookmarkLinkStart(FTextStream &t, const char *target)
{
  t << "{\\field {\\*\\fldinst { HYPERLINK  \\\\l \"" << rtfFormatBmkStr(target) << k_linkMiddle;
}

// A URL is no bookmark: "\l" would make the reader look for one named so.
void writeRtfUrlLinkStart(FTextStream &t, const char *url)
{
  t << "{\\field {\\*\\fldinst { HYPERLINK \"";
  writeRtfEscaped(t, url);
  t << k_linkMiddle;
}

// The page operations name an anchor-only target "_" + anchor, as their
// anchors make it.
QCString pageTargetText(const char *file, const char *anchor)
{
  QCString result = file;
  if (anchor && *anchor) result += QCString("_") + anchor;
  return result;
}

QCString rtfTargetText(const char *file, const char *anchor)
{
  QCString result = file;
  bool hasFile = file && *file, hasAnchor = anchor && *anchor;
  if (hasFile && hasAnchor) result += "_";
  if (hasAnchor) result += anchor;
  return result;
}

QCString makeIndexName(const char *s, int level)
{
  QCString result = s;
  result += (char)('0' + level);
  return result;
}

QCString dateToRTFDateString()
{
  long secs = 0, usecs = 0;
  portable_currentTime(&secs, &usecs);
  time_t now = (time_t)secs;
  struct tm tm;
  localtime_r(&now, &tm);
  QCString result;
  result.sprintf("\\yr%d\\mo%d\\dy%d\\hr%d\\min%d\\sec%d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                 tm.tm_min, tm.tm_sec);
  return result;
}

//----------------------------------------------------------------------------
// Set-up and the document frame

RTFGenerator::RTFGenerator()
    : TypedOutputGenerator(OutputGenerator::RTF), col(0), m_listLevel(0), m_omitParagraph(false),
      m_dirChapterDone(false)
{
  dir = options().RTF_OUTPUT;
}

RTFGenerator::~RTFGenerator() {}

void RTFGenerator::init()
{
  QCString dname = options().RTF_OUTPUT;
  switch (ReplaceFile::makeDirectory(dname, err))
  {
    case ReplaceFile::DirectoryReady: break;
    case ReplaceFile::DirectoryNotMade: err("Could not create output directory %s\n", dname.data()); // fall through
    case ReplaceFile::DirectoryRefused: outputFileFailed();
  }
  loadDefaultStyles(rtf_Style);
  if (!options().RTF_STYLESHEET_FILE.isEmpty()) loadStylesheet(options().RTF_STYLESHEET_FILE, rtf_Style);
  if (!options().RTF_EXTENSIONS_FILE.isEmpty()) loadExtensions(options().RTF_EXTENSIONS_FILE);
  QDir d(dname);
  if (!createSubDirs(d)) outputFileFailed();
}

void RTFGenerator::writeStyleSheetFile(QFile &file)
{
  QTextStream t(&file);
  t << "# Generated by lumenta " << versionString << "\n\n";
  t << "# This file describes styles used for generating RTF output.\n";
  t << "# All text after a hash (#) is considered a comment and will be ignored.\n";
  t << "# Remove a hash to activate a line.\n\n";
  for (const Rtf_Style_Default *row = rtfStyleDefaults(); row->reference; row++)
    t << "# " << row->name << " = " << row->reference << row->definition << "\n";
}

void RTFGenerator::writeExtensionsFile(QFile &file)
{
  static const char note[] = "# This field is not displayed in the document itself, but it is \n"
                             "# available in the information block of the rtf file.  In Microsoft \n"
                             "# Word, it is available under File:Properties.\n";
  struct Block
  {
    const char *comment;
    bool withNote;
    const char *key;
  };
  static const Block blocks[] = {
      {"# Overrides the project title.\n", false, "#Title           = "},
      {"# Name of the company that produced this document.\n", false, "#Company         = "},
      {"# Filename of a company or project logo.\n", false, "#LogoFilename    = "},
      {"# Author of the document.\n", false, "#Author          = "},
      {"# Type of document (e.g. Design Specification, User Manual, etc.).\n", false, "#DocumentType    = "},
      {"# Document tracking number.\n", false, "#DocumentId      = "},
      {"# Name of the author's manager.\n", true, "#Manager         = "},
      {"# Subject of the document.\n", true, "#Subject         = "},
      {"# Comments regarding the document.\n", true, "#Comments        = "},
      {"# Keywords associated with the document.\n", true, "#Keywords        = "},
  };
  QTextStream t(&file);
  t << "# Generated by lumenta " << versionString << "\n\n";
  t << "# This file describes extensions used for generating RTF output.\n";
  t << "# All text after a hash (#) is considered a comment and will be ignored.\n";
  t << "# Remove a hash to activate a line.\n\n";
  for (const Block &b : blocks)
  {
    t << b.comment;
    if (b.withNote) t << note;
    t << b.key << "\n\n";
  }
}

void RTFGenerator::startFile(const char *name, const char *, const char *)
{
  relPath = relativePathToRoot(name);
  QCString fn = name;
  if (fn.right(4) != ".rtf") fn += ".rtf";
  startPlainFile(fn);
  beginRTFDocument();
}

void RTFGenerator::endFile()
{
  t << "}";
  endPlainFile();
}

void RTFGenerator::startProjectNumber() { t << " "; }
void RTFGenerator::endProjectNumber() {}

void RTFGenerator::beginRTFDocument()
{
  static const int colors[16][3] = {{0, 0, 0},     {0, 0, 255},   {0, 255, 255},   {0, 255, 0},
                                    {255, 0, 255}, {255, 0, 0},   {255, 255, 0},   {255, 255, 255},
                                    {0, 0, 128},   {0, 128, 128}, {0, 128, 0},     {128, 0, 128},
                                    {128, 0, 0},   {128, 128, 0}, {128, 128, 128}, {192, 192, 192}};
  QCString cs = theTranslator->trRTFCharSet();
  t << "{\\rtf1\\ansi\\ansicpg" << theTranslator->trRTFansicp() << "\\uc1 \\deff0\\deflang1033\\deflangfe1033\n";
  t << "{\\fonttbl {\\f0\\froman\\fcharset" << cs << "\\fprq2{\\*\\panose 02020603050405020304}Times New Roman;}\n";
  t << "{\\f1\\fswiss\\fcharset" << cs << "\\fprq2{\\*\\panose 020b0604020202020204}Arial;}\n";
  t << "{\\f2\\fmodern\\fcharset" << cs << "\\fprq1{\\*\\panose 02070309020205020404}Courier New;}\n";
  t << "{\\f3\\froman\\fcharset2\\fprq2{\\*\\panose 05050102010706020507}Symbol;}\n";
  t << "}\n";
  t << "{\\colortbl;";
  for (const auto &c : colors) t << "\\red" << c[0] << "\\green" << c[1] << "\\blue" << c[2] << ";";
  t << "}\n";
  t << "{\\stylesheet\n";
  t << "{\\widctlpar\\adjustright \\fs20\\cgrid \\snext0 Normal;}\n";
  // In ascending style number; of two styles with one number the one
  // visited later is kept. A sorted map, since the numbers are the user's.
  std::map<unsigned, std::pair<QCString, StyleData *>> slots;
  QDictIterator<StyleData> it(rtf_Style);
  for (StyleData *sd; (sd = it.current()); ++it)
  {
    auto found = slots.find(sd->index);
    if (found != slots.end()) msg("Style '%s' redefines \\s%d.\n", it.currentKey(), (int)sd->index);
    slots[sd->index] = {it.currentKey(), sd};
  }
  for (const auto &slot : slots) t << "{" << slot.second.second->reference << slot.second.second->definition << ";}\n";
  t << "}\n";
  t << "{\\comment begin body}\n";
}

void RTFGenerator::beginRTFChapter()
{
  t << "\n" << rtf_Style_Reset;
  if (options().COMPACT_RTF)
  {
    t << "\\sect\\sbknone\n";
    rtfwriteRuler_thick();
  }
  else
  {
    t << "\\sect\\sbkpage\n";
  }
  t << styleRef("Heading1") << "\n";
}

void RTFGenerator::beginRTFSection()
{
  t << "\n" << rtf_Style_Reset;
  if (options().COMPACT_RTF)
  {
    t << "\\sect\\sbknone\n";
    rtfwriteRuler_emboss();
  }
  else
  {
    t << "\\sect\\sbkpage\n";
  }
  t << styleRef("Heading2") << "\n";
}

void RTFGenerator::rtfwriteRuler_thin()
{
  t << "{\\pard\\widctlpar\\brdrb\\brdrs\\brdrw5\\brsp20 \\adjustright \\par}\n";
}
void RTFGenerator::rtfwriteRuler_thick()
{
  t << "{\\pard\\widctlpar\\brdrb\\brdrs\\brdrw75\\brsp20 \\adjustright \\par}\n";
}
void RTFGenerator::rtfwriteRuler_emboss()
{
  t << "{\\pard\\widctlpar\\brdrb\\brdremboss\\brdrw15\\brsp20 \\adjustright \\par}\n";
}

//----------------------------------------------------------------------------
// Shared pieces

void RTFGenerator::newParagraph()
{
  if (!m_omitParagraph) t << "\\par\n";
  m_omitParagraph = false;
}

void RTFGenerator::incrementIndentLevel()
{
  m_listLevel++;
  if (m_listLevel > rtf_maxIndentLevels - 1)
  {
    err("Maximum indent level (%d) exceeded while generating RTF output!\n", rtf_maxIndentLevels);
    m_listLevel = rtf_maxIndentLevels - 1;
  }
}

void RTFGenerator::decrementIndentLevel()
{
  m_listLevel--;
  if (m_listLevel < 0)
  {
    err("Negative indent level while generating RTF output!\n");
    m_listLevel = 0;
  }
}

QCString RTFGenerator::depthStyle(const char *base) { return styleRef(makeIndexName(base, m_listLevel)); }

void RTFGenerator::writeRTFReference(const char *label)
{
  t << "{\\field\\fldedit {\\*\\fldinst PAGEREF " << rtfFormatBmkStr(label) << " \\\\*MERGEFORMAT}{\\fldrslt pagenum}}";
}

void RTFGenerator::writeBookmark(const QCString &target)
{
  QCString name = rtfFormatBmkStr(target);
  t << "{\\bkmkstart " << name << "}\n";
  t << "{\\bkmkend " << name << "}\n";
}

// The merge expands exactly this line; nothing else may start so.
void RTFGenerator::writeIncludeField(const char *base)
{
  t << "{\\field\\fldedit{\\*\\fldinst INCLUDETEXT \"";
  writeRtfFieldFileName(t, QCString(base) + ".rtf");
  t << "\" \\\\*MERGEFORMAT}{\\fldrslt includedstuff}}\n";
}

void RTFGenerator::writeContentsEntry(const char *text) { t << "{\\tc \\v " << text << "}\n"; }

//----------------------------------------------------------------------------
// Text

void RTFGenerator::docify(const char *str)
{
  if (str == 0) return;
  writeRtfEscaped(t, str);
  if (*str) m_omitParagraph = false;
}

void RTFGenerator::writeChar(char c)
{
  char cs[2] = {c, 0};
  docify(cs);
}

void RTFGenerator::writeString(const char *text)
{
  if (text) t << text;
}

void RTFGenerator::lineBreak(const char *)
{
  t << "\\par\n";
  m_omitParagraph = true;
}

void RTFGenerator::writeNonBreakableSpace(int) { t << "\\~ "; }
void RTFGenerator::startBold() { t << "{\\b "; }
void RTFGenerator::endBold() { t << "}"; }
void RTFGenerator::startTypewriter() { t << "{\\f2 "; }
void RTFGenerator::endTypewriter() { t << "}"; }
void RTFGenerator::startEmphasis() { t << "{\\i "; }
void RTFGenerator::endEmphasis() { t << "}"; }
void RTFGenerator::startCenter() { t << "{\\qc\n"; }
void RTFGenerator::endCenter() { t << "}"; }
void RTFGenerator::startSmall() { t << "{\\sub "; }
void RTFGenerator::endSmall() { t << "}"; }
void RTFGenerator::writeRuler() { rtfwriteRuler_thin(); }

void RTFGenerator::startParagraph()
{
  newParagraph();
  t << "{\n";
}

void RTFGenerator::endParagraph()
{
  t << "}\\par\n";
  m_omitParagraph = true;
}

void RTFGenerator::startTextBlock(bool dense)
{
  t << "{\n" << rtf_Style_Reset << styleRef(dense ? "DenseText" : "BodyText");
}

void RTFGenerator::endTextBlock(bool)
{
  newParagraph();
  t << "}\n";
}

//----------------------------------------------------------------------------
// Titles and headings

void RTFGenerator::startTitleHead(const char *) { t << rtf_Style_Reset << styleRef("Heading2") << "\n"; }

void RTFGenerator::endTitleHead(const char *fileName, const char *name)
{
  t << "\\par " << rtf_Style_Reset << "\n";
  if (name == 0) return;
  t << "{\\tc\\tcl2 \\v ";
  docify(name);
  t << "}\n";
  addIndexItem(name, 0);
  writeAnchor(fileName, 0);
}

void RTFGenerator::startTitle()
{
  if (options().COMPACT_RTF)
    beginRTFSection();
  else
    beginRTFChapter();
}

void RTFGenerator::endTitle() {}

void RTFGenerator::startGroupHeader(int extraIndent)
{
  t << rtf_Style_Reset << styleRef(extraIndent == 2 ? "Heading5" : extraIndent == 1 ? "Heading4" : "Heading3") << "\n";
}

void RTFGenerator::endGroupHeader(int) { t << "\\par\n" << rtf_Style_Reset << "\n"; }
void RTFGenerator::startMemberHeader(const char *) { startGroupHeader(0); }
void RTFGenerator::endMemberHeader() { endGroupHeader(0); }
void RTFGenerator::startSubsection() { t << "\n" << rtf_Style_Reset << styleRef("Heading3") << "\n"; }

void RTFGenerator::endSubsection()
{
  newParagraph();
  t << rtf_Style_Reset << "\n";
}

void RTFGenerator::startSubsubsection() { t << "\n{\n" << rtf_Style_Reset << styleRef("Heading4") << "\n"; }

void RTFGenerator::endSubsubsection()
{
  newParagraph();
  t << "}\n";
}

void RTFGenerator::startSection(const char *, const char *title, SectionInfo::SectionType type)
{
  t << "{" << rtf_Style_Reset;
  int level = 4;
  switch (type)
  {
    case SectionInfo::Page: level = 2; break;
    case SectionInfo::Section: level = 3; break;
    case SectionInfo::Subsection:
    case SectionInfo::Subsubsection:
    case SectionInfo::Paragraph: level = 4; break;
    default: ASSERT(0); break;
  }
  t << styleRef(makeIndexName("Heading", level));
  t << "{\\tc\\tcl" << level << " \\v ";
  docify(title);
  t << "}\n";
}

void RTFGenerator::endSection(const char *lab, SectionInfo::SectionType)
{
  m_omitParagraph = false;
  newParagraph();
  writeAnchor(0, lab);
  t << "}";
}

void RTFGenerator::startInlineHeader()
{
  t << "{\n" << rtf_Style_Reset << styleRef("Heading5");
  startBold();
}

void RTFGenerator::endInlineHeader()
{
  endBold();
  t << "\\par}\n";
}

void RTFGenerator::startMemberSubtitle() { t << "{\n" << rtf_Style_Reset << depthStyle("ListContinue") << "\n"; }

void RTFGenerator::endMemberSubtitle()
{
  newParagraph();
  t << "}\n";
}

//----------------------------------------------------------------------------
// Links, anchors and index entries

void RTFGenerator::startTextLink(const char *f, const char *anchor)
{
  if (hyperlinks()) writeRtfBookmarkLinkStart(t, pageTargetText(f, anchor));
}

void RTFGenerator::endTextLink()
{
  if (hyperlinks()) t << k_linkEnd << "\n";
}

void RTFGenerator::writeObjectLink(const char *ref, const char *f, const char *anchor, const char *text)
{
  if (ref == 0 && hyperlinks())
  {
    writeRtfBookmarkLinkStart(t, pageTargetText(f, anchor));
    docify(text);
    t << k_linkEnd << "\n";
    return;
  }
  startBold();
  docify(text);
  endBold();
}

void RTFGenerator::startHtmlLink(const char *url)
{
  if (hyperlinks())
    writeRtfUrlLinkStart(t, url);
  else
    startTypewriter();
}

void RTFGenerator::endHtmlLink()
{
  if (hyperlinks())
    t << k_linkEnd << "\n";
  else
    endTypewriter();
}

void RTFGenerator::startPageRef()
{
  t << " (";
  startEmphasis();
}

void RTFGenerator::endPageRef(const char *clname, const char *anchor)
{
  writeRTFReference(pageTargetText(clname, anchor));
  endEmphasis();
  t << ")";
}

void RTFGenerator::writeAnchor(const char *fileName, const char *name)
{
  QCString target = fileName;
  if (fileName && name) target += "_";
  target += name;
  writeBookmark(target);
}

void RTFGenerator::startLumeAnchor(const char *, const char *, const char *, const char *, const char *) {}

void RTFGenerator::endLumeAnchor(const char *fName, const char *anchor)
{
  writeBookmark(pageTargetText(fName, anchor));
}

void RTFGenerator::addIndexItem(const char *s1, const char *s2)
{
  if (s1 == 0) return;
  t << "{\\xe \\v ";
  docify(s1);
  if (s2)
  {
    t << "\\:";
    docify(s2);
  }
  t << "}\n";
}

void RTFGenerator::startIndent()
{
  incrementIndentLevel();
  t << "{\n" << rtf_Style_Reset << depthStyle("ListContinue") << "\n";
}

void RTFGenerator::endIndent()
{
  t << "}\n";
  decrementIndentLevel();
}

//----------------------------------------------------------------------------
// Member lists and member documentation

void RTFGenerator::startMemberList() { t << "\n{\n"; }
void RTFGenerator::endMemberList() { t << "}\n"; }
void RTFGenerator::startMemberItem(const char *, int, const char *)
{
  t << rtf_Style_Reset << depthStyle("ListBullet") << "\n";
}
void RTFGenerator::endMemberItem() { newParagraph(); }

void RTFGenerator::startMemberDescription(const char *, const char *)
{
  t << "{\n";
  incrementIndentLevel();
  t << rtf_Style_Reset << depthStyle("ListContinue");
  startEmphasis();
}

void RTFGenerator::endMemberDescription()
{
  endEmphasis();
  newParagraph();
  decrementIndentLevel();
  t << "}\n";
}

void RTFGenerator::startMemberDoc(const char *clname, const char *memname, const char *, const char *, bool showInline)
{
  if (memname && memname[0] != '@')
  {
    addIndexItem(memname, clname);
    addIndexItem(clname, memname);
  }
  t << rtf_Style_Reset << styleRef(showInline ? "Heading5" : "Heading4") << "{\n";
  startBold();
  t << "\n";
}

void RTFGenerator::endMemberDoc(bool)
{
  endBold();
  t << "}\n";
  newParagraph();
}

void RTFGenerator::startMemberGroupHeader(bool hasHeader)
{
  t << "{\n";
  if (hasHeader) incrementIndentLevel();
  t << rtf_Style_Reset << styleRef("GroupHeader");
}

void RTFGenerator::endMemberGroupHeader()
{
  newParagraph();
  t << rtf_Style_Reset << depthStyle("ListContinue");
}

void RTFGenerator::startMemberGroupDocs() { startEmphasis(); }

void RTFGenerator::endMemberGroupDocs()
{
  endEmphasis();
  newParagraph();
}

void RTFGenerator::startMemberGroup() { t << rtf_Style_Reset << depthStyle("ListBullet") << "\n"; }

void RTFGenerator::endMemberGroup(bool hasHeader)
{
  if (hasHeader) decrementIndentLevel();
  t << "}";
}

void RTFGenerator::writeLabel(const char *l, bool isLast)
{
  t << "{\\f2 [";
  if (l) t << l;
  t << "]}";
  if (!isLast) t << ", ";
}

namespace
{

void writeInlineTableRow(FTextStream &t)
{
  t << "\\trowd \\trgaph108\\trleft426\\tblind426"
       "\\trbrdrt\\brdrs\\brdrw10\\brdrcf15 "
       "\\trbrdrl\\brdrs\\brdrw10\\brdrcf15 "
       "\\trbrdrb\\brdrs\\brdrw10\\brdrcf15 "
       "\\trbrdrr\\brdrs\\brdrw10\\brdrcf15 "
       "\\trbrdrh\\brdrs\\brdrw10\\brdrcf15 "
       "\\trbrdrv\\brdrs\\brdrw10\\brdrcf15 \n";
}

void writeInlineTableCell(FTextStream &t, int edge)
{
  t << "\\clvertalt\\clbrdrt\\brdrs\\brdrw10\\brdrcf15 "
       "\\clbrdrl\\brdrs\\brdrw10\\brdrcf15 "
       "\\clbrdrb\\brdrs\\brdrw10\\brdrcf15 "
       "\\clbrdrr \\brdrs\\brdrw10\\brdrcf15 "
       "\\cltxlrtb \\cellx"
    << edge << "\n";
}

} // namespace

void writeRtfParamTableRow(FTextStream &t, const int *edgesPercent, int columns)
{
  writeInlineTableRow(t);
  for (int i = 0; i < columns; i++) writeInlineTableCell(t, rtf_pageWidth * edgesPercent[i] / 100);
  t << "\\pard \\widctlpar\\intbl\\adjustright\n";
}

void RTFGenerator::startMemberDocSimple()
{
  static const int edges[] = {25, 50, 100};
  t << "{\\par\n";
  t << "{" << styleRef("Heading5") << "\n";
  t << theTranslator->trCompoundMembers() << ":\\par}\n";
  t << rtf_Style_Reset << depthStyle("DescContinue");
  writeRtfParamTableRow(t, edges, 3);
}

void RTFGenerator::endMemberDocSimple() { t << "}\n"; }
void RTFGenerator::startInlineMemberType() { t << "{\\qr "; }
void RTFGenerator::endInlineMemberType() { t << "\\cell }"; }
void RTFGenerator::startInlineMemberName() { t << "{"; }
void RTFGenerator::endInlineMemberName() { t << "\\cell }"; }
void RTFGenerator::startInlineMemberDoc() { t << "{"; }
void RTFGenerator::endInlineMemberDoc() { t << "\\cell }{\\row }\n"; }

//----------------------------------------------------------------------------
// Lists and indexes

void RTFGenerator::startIndexList()
{
  t << "{\n\\par\n";
  incrementIndentLevel();
  t << rtf_Style_Reset << depthStyle("LatexTOC") << "\n";
  m_omitParagraph = true;
}

void RTFGenerator::endIndexList()
{
  if (!m_omitParagraph) t << "\\par";
  t << "}";
  decrementIndentLevel();
  m_omitParagraph = true;
}

void RTFGenerator::endIndexListItem() { t << "\\par\n"; }

void RTFGenerator::startItemList()
{
  newParagraph();
  t << "{";
  incrementIndentLevel();
  rtf_listItemInfo[m_listLevel].isEnum = false;
}

void RTFGenerator::endItemList()
{
  newParagraph();
  t << "}";
  decrementIndentLevel();
  m_omitParagraph = true;
}

void RTFGenerator::startItemListItem()
{
  newParagraph();
  t << rtf_Style_Reset;
  RTFListItemInfo &info = rtf_listItemInfo[m_listLevel];
  if (info.isEnum)
  {
    t << depthStyle("ListEnum") << "\n";
    t << info.number << ".\\tab ";
    info.number++;
  }
  else
  {
    t << depthStyle("ListBullet") << "\n";
  }
  m_omitParagraph = true;
}

void RTFGenerator::startIndexItem(const char *, const char *)
{
  if (!m_omitParagraph) t << "\\par\n";
  m_omitParagraph = true;
}

void RTFGenerator::endIndexItem(const char *ref, const char *fn)
{
  if (ref == 0 && fn)
  {
    t << "\\tab ";
    writeRTFReference(fn);
  }
  t << "\n";
  m_omitParagraph = true;
}

void RTFGenerator::writeStartAnnoItem(const char *, const char *f, const char *path, const char *name)
{
  t << "{\\b ";
  if (path) docify(path);
  if (f && hyperlinks())
  {
    writeRtfBookmarkLinkStart(t, f);
    docify(name);
    t << k_linkEnd << "\n";
  }
  else
  {
    docify(name);
  }
  t << "} ";
}

void RTFGenerator::writeEndAnnoItem(const char *name)
{
  if (name)
  {
    t << "\\tab ";
    writeRTFReference(name);
  }
  t << "\n";
  newParagraph();
}

void RTFGenerator::startIndexKey() { t << "{\\b "; }

void RTFGenerator::startIndexValue(bool hasBrief)
{
  t << " ";
  if (hasBrief) t << "(";
}

void RTFGenerator::endIndexValue(const char *name, bool hasBrief)
{
  if (hasBrief) t << ")";
  t << "} ";
  if (name)
  {
    t << "\\tab ";
    writeRTFReference(name);
  }
  t << "\n";
  m_omitParagraph = false;
  newParagraph();
}

void RTFGenerator::startDescription() { t << "{\n" << rtf_Style_Reset << depthStyle("DescContinue"); }

void RTFGenerator::endDescription()
{
  newParagraph();
  t << "}";
}

void RTFGenerator::startDescItem()
{
  newParagraph();
  t << "{\\b ";
}

void RTFGenerator::endDescItem()
{
  t << "}\n";
  newParagraph();
}

void RTFGenerator::startDescTable(const char *title)
{
  startSimpleSect(EnumValues, 0, 0, title);
  startDescForItem();
}

void RTFGenerator::endDescTable()
{
  endDescForItem();
  endSimpleSect();
}

void RTFGenerator::startDescTableTitle()
{
  startBold();
  startEmphasis();
}

void RTFGenerator::endDescTableTitle()
{
  endEmphasis();
  endBold();
  t << "  ";
}

void RTFGenerator::endDescTableData()
{
  newParagraph();
  m_omitParagraph = true;
}

// Simple sections, parameter lists, constraint lists and description
// tables: an outer group, the bold title in a group of its own, the body
// one depth deeper.
void RTFGenerator::startTitledBlock(const char *file, const char *anchor, const char *title)
{
  t << "{";
  t << "{";
  startBold();
  newParagraph();
  if (file)
    writeObjectLink(0, file, anchor, title);
  else
    docify(title);
  endBold();
  t << "}";
  newParagraph();
  incrementIndentLevel();
  t << rtf_Style_Reset << depthStyle("DescContinue");
}

void RTFGenerator::endTitledBlock()
{
  newParagraph();
  decrementIndentLevel();
  m_omitParagraph = true;
  t << "}";
}

void RTFGenerator::startSimpleSect(SectionTypes, const char *file, const char *anchor, const char *title)
{
  startTitledBlock(file, anchor, title);
}

void RTFGenerator::endSimpleSect() { endTitledBlock(); }
void RTFGenerator::startParamList(ParamListTypes, const char *title) { startTitledBlock(0, 0, title); }
void RTFGenerator::endParamList() { endTitledBlock(); }
void RTFGenerator::startConstraintList(const char *header) { startTitledBlock(0, 0, header); }
void RTFGenerator::endConstraintList() { endTitledBlock(); }

void RTFGenerator::startParameterType(bool first, const char *key)
{
  if (!first && key) t << " " << key << " ";
}

void RTFGenerator::endParameterType() { t << " "; }

void RTFGenerator::exceptionEntry(const char *prefix, bool closeBracket)
{
  if (prefix)
    t << " " << prefix;
  else if (closeBracket)
    t << ")";
  t << " ";
}

void RTFGenerator::startConstraintParam() { startEmphasis(); }

void RTFGenerator::endConstraintParam()
{
  endEmphasis();
  t << " : ";
}

void RTFGenerator::startConstraintType() { startEmphasis(); }

void RTFGenerator::endConstraintType()
{
  endEmphasis();
  t << " ";
}

void RTFGenerator::endConstraintDocs() { newParagraph(); }

// Operations without an RTF form.
void RTFGenerator::startMemberSections() {}
void RTFGenerator::endMemberSections() {}
void RTFGenerator::startMemberDocList() {}
void RTFGenerator::endMemberDocList() {}
void RTFGenerator::startAnonTypeScope(int) {}
void RTFGenerator::endAnonTypeScope(int) {}
void RTFGenerator::startMemberTemplateParams() {}
void RTFGenerator::endMemberTemplateParams(const char *, const char *) {}
void RTFGenerator::insertMemberAlign(bool) {}
void RTFGenerator::startMemberDeclaration() {}
void RTFGenerator::endMemberDeclaration(const char *, const char *) {}
void RTFGenerator::writeInheritedSectionTitle(const char *, const char *, const char *, const char *, const char *,
                                              const char *)
{
}
void RTFGenerator::startMemberDocPrefixItem() {}
void RTFGenerator::endMemberDocPrefixItem() {}
void RTFGenerator::startMemberDocName(bool) {}
void RTFGenerator::endMemberDocName() {}
void RTFGenerator::startParameterName(bool) {}
void RTFGenerator::endParameterName(bool, bool, bool) {}
void RTFGenerator::startParameterList(bool) {}
void RTFGenerator::endParameterList() {}
void RTFGenerator::startIndexListItem() {}
void RTFGenerator::endItemListItem() {}
void RTFGenerator::endIndexKey() {}
void RTFGenerator::startDescForItem() {}
void RTFGenerator::endDescForItem() {}
void RTFGenerator::startDescTableData() {}
void RTFGenerator::startLabels() {}
void RTFGenerator::endLabels() {}
void RTFGenerator::startConstraintDocs() {}
void RTFGenerator::writeStyleInfo(int) {}
void RTFGenerator::writeSearchInfo() {}
void RTFGenerator::writeFooter(const char *) {}
void RTFGenerator::startHeaderSection() {}
void RTFGenerator::endHeaderSection() {}
void RTFGenerator::writeSynopsis() {}
void RTFGenerator::writeLatexSpacing() {}
void RTFGenerator::startQuickIndices() {}
void RTFGenerator::endQuickIndices() {}
void RTFGenerator::writeSplitBar(const char *) {}
void RTFGenerator::writeNavigationPath(const char *) {}
void RTFGenerator::writeLogo() {}
void RTFGenerator::writeQuickLinks(bool, HighlightedItem, const char *) {}
void RTFGenerator::writeSummaryLink(const char *, const char *, const char *, bool) {}
void RTFGenerator::startContents() {}
void RTFGenerator::endContents() {}
void RTFGenerator::writeGraphicalHierarchy(const DotGfxHierarchyTable &) {}
void RTFGenerator::startGroupCollaboration() {}
void RTFGenerator::endGroupCollaboration(const DotGroupCollaboration &) {}

//----------------------------------------------------------------------------
// Code

void RTFGenerator::codify(const char *str)
{
  if (str == 0) return;
  const int ts = tabSize();
  for (const char *p = str; *p;)
  {
    char c = *p;
    switch (c)
    {
      case '\t':
      {
        int spaces = ts - (col % ts);
        if ((int)Lumenta::spaces.length() >= spaces)
          t << Lumenta::spaces.left(spaces);
        else
          for (int i = 0; i < spaces; i++) t << ' ';
        col += spaces;
        p++;
        break;
      }
      case '\n':
        newParagraph();
        t << '\n';
        col = 0;
        p++;
        break;
      case '{':
        t << "\\{";
        col++;
        p++;
        break;
      case '}':
        t << "\\}";
        col++;
        p++;
        break;
      case '\\':
        t << "\\\\";
        col++;
        p++;
        break;
      default: p = writeUtf8Char(t, p); col++;
    }
  }
}

void RTFGenerator::writeCodeLink(const char *ref, const char *f, const char *anchor, const char *name, const char *)
{
  if (ref == 0 && hyperlinks())
  {
    writeRtfBookmarkLinkStart(t, pageTargetText(f, anchor));
    codify(name);
    t << k_linkEnd << "\n";
    return;
  }
  codify(name);
}

void RTFGenerator::writeLineNumber(const char *, const char *, const char *, int l) { t << l << " "; }
void RTFGenerator::startCodeLine(bool) {}

void RTFGenerator::endCodeLine()
{
  t << "\\par\n";
  m_omitParagraph = true;
}

void RTFGenerator::startCodeAnchor(const char *) {}
void RTFGenerator::endCodeAnchor() {}
void RTFGenerator::startFontClass(const char *) {}
void RTFGenerator::endFontClass() {}
void RTFGenerator::writeCodeAnchor(const char *) {}
void RTFGenerator::setCurrentDoc(Definition *, const char *, bool) {}
void RTFGenerator::addWord(const char *, bool) {}

void RTFGenerator::startCodeFragment() { t << "{\n" << rtf_Style_Reset << depthStyle("CodeExample"); }

void RTFGenerator::endCodeFragment()
{
  t << "}\n";
  m_omitParagraph = true;
}

// Pictures are referenced, not embedded: an INCLUDEPICTURE field in a
// centred paragraph of its own, naming the image beside the RTF files.
static void writePictureField(FTextStream &t, const QCString &imageName)
{
  t << "{\n" << rtf_Style_Reset << "\n";
  t << "\\par\\pard \\qc {\\field\\flddirty {\\*\\fldinst INCLUDEPICTURE \"" << imageName;
  t << rtf_PictureFieldEnd << "\\par\n";
  t << "}\n";
}

void RTFGenerator::startClassDiagram() {}
void RTFGenerator::endClassDiagram(const ClassDiagram &d, const char *fileName, const char *)
{
  newParagraph();
  d.writeImage(t, dir, relPath, fileName, false);
  writePictureField(t, QCString(fileName) + ".png");
}
// The dot graphs write no text into the page: it references the image by
// the base name the graph returns (the dot phase draws it later).
static QCString dotImageName(const QCString &baseName) { return baseName + "." + options().DOT_IMAGE_FORMAT; }

void RTFGenerator::startDotGraph() {}
void RTFGenerator::endDotGraph(const DotClassGraph &g)
{
  newParagraph();
  writePictureField(t, dotImageName(g.writeGraph(t, BITMAP, dir, fileName, relPath, TRUE, FALSE, -1)));
  newParagraph();
}
void RTFGenerator::startInclDepGraph() {}
void RTFGenerator::endInclDepGraph(const DotInclDepGraph &g)
{
  newParagraph();
  writePictureField(t, dotImageName(g.writeGraph(t, BITMAP, dir, fileName, relPath, FALSE, -1)));
}
void RTFGenerator::startCallGraph() {}
void RTFGenerator::endCallGraph(const DotCallGraph &g)
{
  newParagraph();
  writePictureField(t, dotImageName(g.writeGraph(t, BITMAP, dir, fileName, relPath, FALSE, -1)));
}
void RTFGenerator::startDirDepGraph() {}
void RTFGenerator::endDirDepGraph(const DotDirDeps &g)
{
  newParagraph();
  writePictureField(t, dotImageName(g.writeGraph(t, BITMAP, dir, fileName, relPath, FALSE, -1)));
}

void RTFGenerator::writeDoc(DocNode *n, Definition *ctx, MemberDef *)
{
  RTFDocVisitor visitor(t, *this, ctx ? ctx->getDefFileExtension() : QCString(""));
  n->accept(&visitor);
  m_omitParagraph = true;
}

//----------------------------------------------------------------------------
// The master document

void RTFGenerator::startIndexSection(IndexSections is)
{
  if (is >= isNamespaceDocumentation && is <= isExampleDocumentation) writeDirChapter();
  m_listLevel = 0;
  switch (is)
  {
    case isTitlePageStart:
      m_dirChapterDone = false;
      t << "{\\info \n{\\title {\\comment ";
      break;
    case isTitlePageAuthor:
    {
      t << "}\n";
      const std::pair<const QCString *, const char *> values[] = {
          {&rtf_subject, "{\\subject "},  {&rtf_comments, "{\\comment "}, {&rtf_company, "{\\company "},
          {&rtf_author, "{\\author "},    {&rtf_manager, "{\\manager "},  {&rtf_documentType, "{\\category "},
          {&rtf_keywords, "{\\keywords "}};
      for (const auto &v : values)
        if (!v.first->isEmpty()) t << v.second << *v.first << "}\n";
      t << "{\\comment ";
      break;
    }
    case isMainPage:
    case isModuleIndex:
    case isDirIndex:
    case isNamespaceIndex:
    case isClassHierarchyIndex:
    case isCompoundIndex:
    case isFileIndex:
    case isPageIndex:
    case isExampleDocumentation:
    case isPageDocumentation: beginRTFChapter(); break;
    case isModuleDocumentation:
      if (anyEligible(Lumenta::groupSDict)) beginRTFChapter();
      break;
    case isDirDocumentation:
      m_dirChapterDone = true;
      if (anyEligible(Lumenta::directories)) beginRTFChapter();
      break;
    case isNamespaceDocumentation:
      if (anyEligible(Lumenta::namespaceSDict)) beginRTFChapter();
      break;
    case isClassDocumentation:
      if (anyEligible(Lumenta::classSDict)) beginRTFChapter();
      break;
    case isFileDocumentation:
      if (anyEligibleFile()) beginRTFChapter();
      break;
    case isPageDocumentation2: t << "{\\tc \\v "; break;
    case isEndIndex: break;
  }
}

namespace
{

struct IndexChapter
{
  IndexSections section;
  const char *base;
};

const IndexChapter g_indexChapterFiles[] = {
    {isMainPage, "index"},
    {isModuleIndex, "modules"},
    {isDirIndex, "dirs"},
    {isNamespaceIndex, "namespaces"},
    {isClassHierarchyIndex, "hierarchy"},
    {isCompoundIndex, "annotated"},
    {isFileIndex, "files"},
    {isPageIndex, "pages"},
};

} // namespace

void RTFGenerator::endIndexSection(IndexSections is)
{
  const bool fortran = options().OPTIMIZE_FOR_FORTRAN;
  const bool vhdl = options().OPTIMIZE_OUTPUT_VHDL;
  // Each included object: its include field, from the second one on after
  // a section opener where `sections` asks for one.
  auto writeIncludes = [&](bool sections) {
    bool first = true;
    return [this, sections, first](Definition *d) mutable {
      t << "\\par " << rtf_Style_Reset << "\n";
      if (sections && !first) beginRTFSection();
      writeIncludeField(d->getOutputFileBase());
      first = false;
    };
  };
  switch (is)
  {
    case isTitlePageStart:
      t << "}";
      if (!rtf_title.isEmpty())
        t << rtf_title; // the extensions file's value is RTF as written
      else
        writeRtfEscaped(t, options().PROJECT_NAME);
      return;
    case isTitlePageAuthor:
    {
      t << "Lumenta. }\n";
      t << "{\\creatim " << dateToRTFDateString() << "}\n}";
      t << rtf_Style_Reset << "\n";
      t << "\\sectd\\pgnlcrm\n";
      t << "{\\footer " << styleRef("Footer") << "{\\chpgn}}\n";
      t << rtf_Style_Reset << styleRef("SubTitle") << "\n";
      t << "\\vertalc\\qc\\par\\par\\par\\par\\par\\par\\par\n";
      if (!rtf_logoFilename.isEmpty())
        t << "{\\field\\flddirty {\\*\\fldinst INCLUDEPICTURE \"" << rtf_logoFilename
          << rtf_PictureFieldEnd << "\\par\\par\n";
      if (!rtf_company.isEmpty()) t << rtf_company << "\\par\\par\n";
      t << rtf_Style_Reset << styleRef("Title") << "\n";
      t << "{\\field\\fldedit {\\*\\fldinst TITLE \\\\*MERGEFORMAT}{\\fldrslt TITLE}}\\par\n";
      t << rtf_Style_Reset << styleRef("SubTitle") << "\n";
      t << "\\par\n";
      if (!rtf_documentType.isEmpty()) t << rtf_documentType << "\\par\n";
      if (!rtf_documentId.isEmpty()) t << rtf_documentId << "\\par\n";
      t << "\\par\\par\\par\\par\\par\\par\\par\\par\\par\\par\\par\\par\n";
      t << rtf_Style_Reset << styleRef("SubTitle") << "\n";
      t << "{\\field\\fldedit {\\*\\fldinst AUTHOR \\\\*MERGEFORMAT}{\\fldrslt AUTHOR}}\\par\n";
      t << "Version ";
      writeRtfEscaped(t, options().PROJECT_NUMBER);
      t << "\\par";
      t << "{\\field\\fldedit {\\*\\fldinst CREATEDATE \\\\*MERGEFORMAT}{\\fldrslt CREATEDATE}}\\par\n";
      t << "\\page\\page";
      t << "\\vertalt\n";
      t << rtf_Style_Reset << "\n";
      t << styleRef("Heading1") << theTranslator->trRTFTableOfContents() << "\\par\n";
      t << rtf_Style_Reset << "\\par\n";
      t << "{\\field\\fldedit {\\*\\fldinst TOC \\\\f \\\\*MERGEFORMAT}{\\fldrslt Table of contents}}\\par\n";
      t << rtf_Style_Reset << "\n";
      return;
    }
    case isMainPage:
    case isModuleIndex:
    case isDirIndex:
    case isNamespaceIndex:
    case isClassHierarchyIndex:
    case isCompoundIndex:
    case isFileIndex:
    case isPageIndex:
    {
      QCString title;
      switch (is)
      {
        case isMainPage:
          if (Lumenta::mainPage && !Lumenta::mainPage->title().isEmpty())
          {
            title = rtfEscapedText(substitute(Lumenta::mainPage->title(), "%", ""));
          }
          else
          {
            title = theTranslator->trMainPage();
          }
          break;
        case isModuleIndex: title = theTranslator->trModuleIndex(); break;
        case isDirIndex: title = theTranslator->trDirIndex(); break;
        case isNamespaceIndex:
          title = fortran ? theTranslator->trModulesIndex() : theTranslator->trNamespaceIndex();
          break;
        case isClassHierarchyIndex: title = theTranslator->trHierarchicalIndex(); break;
        case isCompoundIndex:
          title = fortran ? theTranslator->trCompoundIndexFortran()
                  : vhdl  ? designUnitIndexTitle()
                          : theTranslator->trCompoundIndex();
          break;
        case isFileIndex: title = theTranslator->trFileIndex(); break;
        default: title = theTranslator->trPageIndex(); break;
      }
      t << "\\par " << rtf_Style_Reset << "\n";
      writeContentsEntry(title);
      for (const IndexChapter &c : g_indexChapterFiles)
        if (c.section == is) writeIncludeField(c.base);
      return;
    }
    case isModuleDocumentation:
      writeContentsEntry(theTranslator->trModuleDocumentation());
      forEligible(Lumenta::groupSDict, writeIncludes(false));
      return;
    case isDirDocumentation:
      writeContentsEntry(theTranslator->trDirDocumentation());
      forEligible(Lumenta::directories, writeIncludes(false));
      return;
    case isNamespaceDocumentation: forEligible(Lumenta::namespaceSDict, writeIncludes(true)); return;
    case isClassDocumentation:
      writeContentsEntry(fortran ? theTranslator->trTypeDocumentation() : theTranslator->trClassDocumentation());
      forEligible(Lumenta::classSDict, writeIncludes(true));
      return;
    case isFileDocumentation:
      writeContentsEntry(theTranslator->trFileDocumentation());
      forEligibleFiles(writeIncludes(true));
      return;
    case isExampleDocumentation:
    {
      writeContentsEntry(theTranslator->trExampleDocumentation());
      if (Lumenta::exampleSDict == 0) return;
      auto include = writeIncludes(true);
      PageSDict::Iterator pdi(*Lumenta::exampleSDict);
      for (PageDef *pd; (pd = pdi.current()); ++pdi) include(pd);
      return;
    }
    case isPageDocumentation: return;
    case isPageDocumentation2: t << "}\\par " << rtf_Style_Reset << "\n"; return;
    case isEndIndex:
      writeDirChapter();
      beginRTFChapter();
      t << styleRef("Heading1") << theTranslator->trRTFGeneralIndex() << "\\par \n";
      t << rtf_Style_Reset << "\n";
      writeContentsEntry(theTranslator->trRTFGeneralIndex());
      t << "{\\field\\fldedit {\\*\\fldinst INDEX \\\\c2 \\\\*MERGEFORMAT}{\\fldrslt INDEX}}\n";
      return;
  }
}

// The chapter sequence of the manual asks for no directory chapter, yet
// every linkable directory has its chapter file; the manual takes them in
// after the groups, before the first later documentation chapter or the
// index, whichever comes first.
void RTFGenerator::writeDirChapter()
{
  if (m_dirChapterDone) return;
  m_dirChapterDone = true;
  if (!anyEligible(Lumenta::directories)) return;
  startIndexSection(isDirDocumentation);
  docify(theTranslator->trDirDocumentation());
  endIndexSection(isDirDocumentation);
}

void RTFGenerator::writePageLink(const char *name, bool first)
{
  if (first) t << "\\par " << rtf_Style_Reset << "\n";
  writeIncludeField(name);
}

void RTFGenerator::lastIndexPage()
{
  t << "\\sect \\sbkpage \\pgndec \\pgnrestart\n";
  t << "\\sect \\sectd \\sbknone\n";
  t << "{\\footer " << styleRef("Footer") << "{\\chpgn}}\n";
}
