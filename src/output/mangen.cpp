// The man page generator.
#include "output/mangen.h"

#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "qdir.h"
#include "base/replacefile.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "model/lumenta.h"
#include "output/mandocvisitor.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/md5.h"
#include "util/util.h"

QCString getExtension()
{
  QCString ext = options().MAN_EXTENSION;
  if (ext.isEmpty()) return "3";
  if (ext.at(0) == '.')
  {
    if (ext.length() == 1) return "3";
    ext = ext.mid(1);
  }
  char c = ext.at(0);
  if (c < '1' || c > '8') ext.prepend("3");
  return ext;
}

QCString manLinkPageName(const char *name)
{
  QCString baseName = name;
  int i = baseName.findRev("::");
  if (i != -1) baseName = baseName.mid(i + 2);
  return buildFileName(baseName);
}

QCString buildFileName(const char *name)
{
  if (name == 0) return "noname";
  QCString fileName;
  for (const char *p = name; *p; p++)
  {
    char c = *p;
    switch (c)
    {
      case ':':
        fileName += '_';
        if (p[1] == ':') p++;
        break;
      case '<':
      case '>':
      case '&':
      case '*':
      case '!':
      case '^':
      case '~':
      case '%':
      case '+':
      case '/':
      case ' ': fileName += '_'; break;
      default: fileName += c;
    }
  }
  // Template instances make names of hundreds of characters; keep the name
  // unique but within the file systems' limits, as the HTML pages do.
  if (fileName.length() >= 128) fileName = fileName.left(96) + md5Hex(fileName);
  QCString suffix = "." + getExtension();
  if (fileName.right(suffix.length()) != suffix) fileName += suffix;
  return fileName;
}

namespace
{

int tabSize()
{
  int ts = options().TAB_SIZE;
  return ts < 1 ? 1 : ts > 16 ? 16 : ts;
}

void writeBlanks(FTextStream &t, int n)
{
  const QCString &blanks = Lumenta::spaces;
  if ((int)blanks.length() >= n)
    t.device()->writeBlock(blanks.data(), n);
  else
    for (int i = 0; i < n; i++) t << ' ';
}

//! Writes the character that starts at `s`: the lead byte and the UTF-8
//! continuation bytes after it (at most three), so that a broken sequence
//! never swallows a line end or a full stop that must be escaped.
const char *writeCodeChar(FTextStream &t, const char *s)
{
  t << *s++;
  if ((uchar)s[-1] < 0x80) return s;
  for (int i = 0; i < 3 && ((uchar)*s & 0xC0) == 0x80; i++) t << *s++;
  return s;
}

//! troff rejects the control characters but tab and line end ("invalid
//! input character"); they are dropped, as the XML output drops them.
bool isDroppedControl(char c)
{
  uchar u = (uchar)c;
  return (u < 0x20 && c != '\n' && c != '\t') || u == 0x7F;
}

} // namespace

void writeManEscaped(FTextStream &t, const char *s, ManText mode, ManTextState &state)
{
  if (s == 0) return;
  const bool code = mode == ManText::Code;
  // Inside a quoted argument a line end would end the request.
  const bool argument = mode == ManText::Argument || mode == ManText::Title;
  for (const char *p = s; *p;)
  {
    char c = *p;
    if (isDroppedControl(c))
    {
      p++;
      continue;
    }
    if (c == '\n' && argument) c = ' ';
    state.firstCol = c == '\n';
    switch (c)
    {
      // A line that starts with "." or "'" is a request; "\&" in front
      // keeps either one text wherever it ends up. A ".TH" field stands
      // inside its line.
      case '.':
      case '\'':
        if (mode != ManText::Title) t << "\\&";
        t << c;
        break;
      // "\e" prints a backslash in text and in macro arguments alike,
      // where a doubled one would be read once more.
      case '\\': t << "\\e"; break;
      // A bare double quote would end a macro argument.
      case '"': t << "\\(dq"; break;
      // The man macros set the ".TH" fields in page titles, where "%" is
      // the page number; the glyph by its code is not.
      case '%':
        if (mode == ManText::Title)
          t << "\\N'37'";
        else
          t << c;
        break;
      case '\n': t << '\n'; break;
      case '\t':
        if (code)
        {
          int n = tabSize() - state.col % tabSize();
          writeBlanks(t, n);
          state.col += n;
          p++;
          continue;
        }
        t << c;
        break;
      default:
        if (code)
        {
          p = writeCodeChar(t, p);
          state.col++;
          continue;
        }
        t << c;
    }
    state.col = c == '\n' ? 0 : state.col + 1;
    p++;
  }
}

//----------------------------------------------------------------------------

ManGenerator::ManGenerator()
    : TypedOutputGenerator(OutputGenerator::Man), firstCol(TRUE), paragraph(TRUE), col(0), insideTabbing(FALSE),
      inHeader(FALSE), m_pageDevice(0), m_rowArgument(0), m_inArgument(FALSE)
{
  dir = options().MAN_OUTPUT + "/man" + getExtension();
}

ManGenerator::~ManGenerator()
{
  if (m_pageDevice) t.setDevice(m_pageDevice); // the page's stream outlives the kept description
}

void ManGenerator::init()
{
  QCString ext = getExtension();
  QCString manOutput = options().MAN_OUTPUT;
  switch (ReplaceFile::makeDirectory(manOutput, err))
  {
    case ReplaceFile::DirectoryReady: break;
    case ReplaceFile::DirectoryNotMade: err("Could not create output directory %s\n", manOutput.data()); // fall through
    case ReplaceFile::DirectoryRefused: outputFileFailed();
  }
  QCString subDir = manOutput + "/man" + ext;
  switch (ReplaceFile::makeDirectory(subDir, err))
  {
    case ReplaceFile::DirectoryReady: break;
    case ReplaceFile::DirectoryNotMade:
      err("Could not create output directory %s/man%s\n", manOutput.data(), ext.data()); // fall through
    case ReplaceFile::DirectoryRefused: outputFileFailed();
  }
  QDir d(subDir);
  if (!createSubDirs(d)) outputFileFailed();
}

void ManGenerator::lineStart()
{
  if (!firstCol) t << endl;
}

void ManGenerator::newParagraph()
{
  // The brief after the title head stays on the NAME line, where whatis
  // and apropos read the page's one-line description.
  if (inHeader) return;
  if (!paragraph)
  {
    lineStart();
    t << ".PP" << endl;
    firstCol = TRUE;
  }
  paragraph = TRUE;
}

void ManGenerator::escape(const char *s, ManText mode)
{
  ManTextState state;
  state.col = col;
  state.firstCol = firstCol;
  if (mode == ManText::Running && m_inArgument) mode = ManText::Argument;
  writeManEscaped(t, s, mode, state);
  col = state.col;
  firstCol = state.firstCol;
}

// The bold title that opens a simple section, a parameter list or a
// constraint list.
void ManGenerator::blockTitle(const char *title)
{
  if (!firstCol)
  {
    t << endl << ".PP" << endl;
    firstCol = TRUE;
    paragraph = TRUE;
    col = 0;
  }
  paragraph = FALSE;
  startBold();
  docify(title);
  endBold();
  paragraph = TRUE;
}

void ManGenerator::writeDoc(DocNode *n, Definition *, MemberDef *)
{
  ManDocVisitor visitor(t, *this, m_inArgument);
  n->accept(&visitor);
  firstCol = FALSE;
  paragraph = FALSE;
}

//----------------------------------------------------------------------------
// Files, title head and headings

void ManGenerator::startFile(const char *, const char *manName, const char *title)
{
  endNameLine(); // a page left in its NAME line
  startPlainFile(buildFileName(manName));
  m_manName = manName;
  m_pageTitle = title;
  firstCol = TRUE;
}

void ManGenerator::endFile()
{
  endNameLine();
  t << endl;
  endPlainFile();
}

// The fields of the ".TH" line sit between double quotes, and the man
// macros set them in the page's header and footer lines.
static void writeTitleField(FTextStream &t, const char *s)
{
  ManTextState state;
  writeManEscaped(t, s, ManText::Title, state);
}

// A group or directory page is headed by its title ("Geometry shapes",
// "fmt Directory Reference"), and a class template or generic class by its
// name with the arguments: that goes into the description, and the NAME line
// names the page by its identifier (the group's name, the directory's name,
// the class's scoped name without its argument lists, with the scope
// separator its page shows), which has no blanks or commas to split it.
static QCString nameLineName(const QCString &manName, const QCString &name, const QCString &pageTitle,
                             bool &titleInDescription)
{
  titleInDescription = false;
  bool blanks = name.find(' ') != -1 || name.find(',') != -1;
  bool titled = name == pageTitle; // a group's or directory's page, headed by its title
  if (!blanks && !titled) return name;
  if (titled && !manName.isEmpty() && manName != name)
  {
    titleInDescription = true;
    QCString id = manName;
    if (id.length() > 1 && id.at(id.length() - 1) == '/') id = id.left(id.length() - 1);
    int slash = id.findRev('/');
    return slash == -1 || id.length() == 1 ? id : id.mid((uint)slash + 1);
  }
  QCString id;
  int depth = 0;
  for (uint i = 0; i < name.length(); i++)
  {
    char c = name.at(i);
    if (c == '<') depth++;
    else if (c == '>' && depth > 0) depth--;
    else if (depth == 0 && c != ' ') id += c;
  }
  if (id.isEmpty()) return name;
  titleInDescription = name.find('<') != -1;
  return id;
}

void ManGenerator::endTitleHead(const char *, const char *name)
{
  QCString ext = getExtension();
  QCString projectNumber = options().PROJECT_NUMBER;
  QCString projectName = options().PROJECT_NAME;
  t << ".TH \"";
  writeTitleField(t, name);
  t << "\" " << ext << " \"";
  writeTitleField(t, dateToString(FALSE));
  t << "\" \"";
  if (!projectNumber.isEmpty())
  {
    t << "Version ";
    writeTitleField(t, projectNumber);
    t << "\" \"";
  }
  writeTitleField(t, projectName.isEmpty() ? QCString("Lumenta") : projectName);
  t << "\" \\\" -*- nroff -*-" << endl;
  t << ".ad l" << endl;
  t << ".nh" << endl;
  t << ".SH NAME" << endl;
  QCString title = name;
  bool titleInDescription = false;
  escape(nameLineName(m_manName, title, m_pageTitle, titleInDescription), ManText::Running);
  t << " \\- ";
  if (titleInDescription)
  {
    // The brief, where the page has one, follows as a sentence of its own.
    escape(title, ManText::Running);
    char last = title.at(title.length() - 1);
    if (!strchr(".!?", last)) t << ".";
    t << " ";
  }
  firstCol = FALSE;
  inHeader = TRUE;
  if (!titleInDescription && t.device())
  {
    // What follows is kept until the NAME line ends, to see whether it
    // describes the page.
    m_pageDevice = t.device();
    m_description.truncate(0);
    m_descriptionStream.reset(new FTextStream(&m_description));
    t.setDevice(m_descriptionStream->device());
  }
}

// Whether troff shows anything of `s`: blanks, line ends, font changes and
// the zero-width "\\&" show nothing, and lexgrog reads them as no text.
static bool showsText(const QGString &s)
{
  const char *p = s.data();
  if (p == 0) return false;
  while (*p)
  {
    if (*p == ' ' || *p == '\t' || *p == '\n')
      p++;
    else if (p[0] == '\\' && p[1] == '&')
      p += 2;
    else if (p[0] == '\\' && p[1] == 'f' && p[2] && strchr("BICPR", p[2]))
      p += 3;
    else
      return true;
  }
  return false;
}

// whatis and apropos take the NAME line as "name \- description" and
// reject a name with blanks or an empty description; a page whose brief
// shows nothing (none at all, or an empty C# summary) is described by its
// title.
void ManGenerator::endNameLine()
{
  inHeader = FALSE;
  if (!m_pageDevice) return;
  t.setDevice(m_pageDevice);
  m_pageDevice = 0;
  if (showsText(m_description) || m_pageTitle.isEmpty())
  {
    if (m_description.length() > 0) t.device()->writeBlock(m_description.data(), m_description.length());
  }
  else
  {
    escape(m_pageTitle, ManText::Running);
    firstCol = FALSE;
  }
  m_descriptionStream.reset();
  m_description.truncate(0);
}

void ManGenerator::startTitle()
{
  endNameLine(); // a new section ends the NAME line
  lineStart();
  t << ".SH \"";
  firstCol = FALSE;
  paragraph = FALSE;
  m_inArgument = TRUE;
}

void ManGenerator::endTitle()
{
  t << "\"";
  m_inArgument = FALSE;
}

void ManGenerator::startGroupHeader(int)
{
  endNameLine(); // a new section ends the NAME line
  lineStart();
  t << ".SH \"";
  firstCol = FALSE;
  m_inArgument = TRUE;
}

void ManGenerator::endGroupHeader(int)
{
  m_inArgument = FALSE;
  t << "\"\n.PP " << endl;
  firstCol = TRUE;
  paragraph = TRUE;
}

void ManGenerator::startMemberHeader(const char *)
{
  lineStart();
  t << ".SS \"";
  m_inArgument = TRUE;
}

void ManGenerator::endMemberHeader()
{
  m_inArgument = FALSE;
  t << "\"\n";
  firstCol = TRUE;
  paragraph = FALSE;
}

void ManGenerator::startSubsection()
{
  lineStart();
  t << ".SS \"";
  firstCol = FALSE;
  paragraph = FALSE;
  m_inArgument = TRUE;
}

void ManGenerator::endSubsection()
{
  t << "\"";
  m_inArgument = FALSE;
}

void ManGenerator::startSubsubsection()
{
  lineStart();
  t << "\n.SS \"";
  firstCol = FALSE;
  paragraph = FALSE;
  m_inArgument = TRUE;
}

void ManGenerator::endSubsubsection()
{
  t << "\"";
  m_inArgument = FALSE;
}

void ManGenerator::startSection(const char *, const char *, SectionInfo::SectionType type)
{
  if (inHeader) return;
  switch (type)
  {
    case SectionInfo::Page:
    case SectionInfo::Section: startGroupHeader(0); break;
    case SectionInfo::Subsection:
    case SectionInfo::Subsubsection:
    case SectionInfo::Paragraph: startMemberHeader(0); break;
    default: ASSERT(0); break;
  }
}

void ManGenerator::endSection(const char *, SectionInfo::SectionType type)
{
  if (inHeader)
  {
    endNameLine();
    t << "\n";
    firstCol = TRUE;
    paragraph = FALSE;
    return;
  }
  switch (type)
  {
    case SectionInfo::Page:
    case SectionInfo::Section: endGroupHeader(0); break;
    case SectionInfo::Subsection:
    case SectionInfo::Subsubsection:
    case SectionInfo::Paragraph: endMemberHeader(); break;
    default: ASSERT(0); break;
  }
}

void ManGenerator::writeSynopsis()
{
  endNameLine(); // the NAME section ends here
  lineStart();
  t << ".SH SYNOPSIS\n.br\n.PP\n";
  firstCol = TRUE;
  paragraph = FALSE;
}

void ManGenerator::endHeaderSection()
{
  if (inHeader) return; // the brief follows on the NAME line
  lineStart();
  firstCol = TRUE;
}

//----------------------------------------------------------------------------
// Text, fonts and paragraphs

void ManGenerator::startParagraph() { newParagraph(); }

void ManGenerator::docify(const char *str)
{
  if (str)
  {
    firstCol = FALSE; // an empty text ends no line
    escape(str, ManText::Running);
  }
  paragraph = FALSE;
}

void ManGenerator::writeString(const char *text) { docify(text); }

void ManGenerator::writeChar(char c)
{
  char s[2] = {c, '\0'};
  firstCol = FALSE;
  escape(s, ManText::Running);
  paragraph = FALSE;
}

void ManGenerator::startBold()
{
  t << "\\fB";
  firstCol = FALSE;
}

void ManGenerator::endBold()
{
  t << "\\fP";
  firstCol = FALSE;
}

void ManGenerator::startEmphasis()
{
  t << "\\fI";
  firstCol = FALSE;
}

void ManGenerator::endEmphasis()
{
  t << "\\fP";
  firstCol = FALSE;
}

void ManGenerator::startTypewriter()
{
  t << "\\fC";
  firstCol = FALSE;
}

void ManGenerator::endTypewriter()
{
  t << "\\fP";
  firstCol = FALSE;
}

// Inside the quoted argument of a declaration row a line break closes the
// argument and opens the next row, so that no quote is left over as text.
void ManGenerator::lineBreak(const char *)
{
  if (m_rowArgument)
    t << "\"\n.br\n.RI \"" << m_rowArgument;
  else
    t << "\n.br" << endl;
}

void ManGenerator::writeNonBreakableSpace(int n)
{
  for (int i = 0; i < n; i++) t << " ";
}

void ManGenerator::writeObjectLink(const char *, const char *, const char *, const char *name)
{
  startBold();
  docify(name);
  endBold();
}

void ManGenerator::writeCodeLink(const char *, const char *, const char *, const char *name, const char *)
{
  docify(name);
}

//----------------------------------------------------------------------------
// Lists, description lists and simple sections

void ManGenerator::endItemList() { newParagraph(); }

void ManGenerator::startItemListItem()
{
  lineStart();
  t << ".TP" << endl;
  firstCol = TRUE;
  paragraph = FALSE;
  col = 0;
}

void ManGenerator::endIndexList() { newParagraph(); }

void ManGenerator::startDescItem()
{
  lineStart();
  t << ".IP \"";
  firstCol = FALSE;
  m_inArgument = TRUE;
}

void ManGenerator::startDescForItem()
{
  lineStart();
  if (!paragraph) t << ".in -1c" << endl;
  t << ".in +1c" << endl;
  firstCol = TRUE;
  paragraph = FALSE;
  col = 0;
}

void ManGenerator::endDescItem()
{
  m_inArgument = FALSE;
  t << "\" 1c" << endl;
  firstCol = TRUE;
}

void ManGenerator::startSimpleSect(SectionTypes, const char *, const char *, const char *title) { blockTitle(title); }

void ManGenerator::startParamList(ParamListTypes, const char *title) { blockTitle(title); }

void ManGenerator::startConstraintList(const char *header) { blockTitle(header); }

void ManGenerator::startConstraintParam()
{
  startItemListItem();
  startEmphasis();
}

void ManGenerator::endConstraintParam()
{
  endEmphasis();
  endItemListItem();
  t << " : ";
}

void ManGenerator::startConstraintType() { startEmphasis(); }
void ManGenerator::endConstraintType() { endEmphasis(); }

void ManGenerator::endConstraintDocs()
{
  t << endl;
  firstCol = TRUE;
}

void ManGenerator::startDescTable(const char *title)
{
  startSimpleSect(EnumValues, 0, 0, title);
  startDescForItem();
}

void ManGenerator::startDescTableTitle()
{
  startItemListItem();
  startBold();
  startEmphasis();
  endItemListItem();
}

void ManGenerator::endDescTableTitle()
{
  endEmphasis();
  endBold();
}

void ManGenerator::startDescTableData()
{
  t << endl;
  firstCol = TRUE;
}

void ManGenerator::endDescTable()
{
  endDescForItem();
  endSimpleSect();
}

//----------------------------------------------------------------------------
// Code

void ManGenerator::codify(const char *text)
{
  if (text && *text) escape(text, ManText::Code);
  paragraph = FALSE;
}

void ManGenerator::startCodeFragment()
{
  newParagraph();
  lineStart(); // after a block title the paragraph is open but the line is not ended
  t << ".nf" << endl;
  firstCol = TRUE;
  paragraph = FALSE;
}

void ManGenerator::endCodeFragment()
{
  lineStart();
  t << ".fi" << endl;
  firstCol = TRUE;
  paragraph = FALSE;
  col = 0;
}

void ManGenerator::writeLineNumber(const char *, const char *, const char *, int lineNumber)
{
  QCString lineNumberStr;
  lineNumberStr.setNum(lineNumber);
  t << lineNumberStr << " ";
}

void ManGenerator::endCodeLine()
{
  codify("\n");
  col = 0;
}

//----------------------------------------------------------------------------
// Member declaration lists

void ManGenerator::startMemberList()
{
  if (insideTabbing) return;
  t << "\n.in +1c";
  firstCol = FALSE;
}

void ManGenerator::endMemberList()
{
  if (insideTabbing) return;
  t << "\n.in -1c";
  firstCol = FALSE;
}

void ManGenerator::startAnonTypeScope(int indentLevel)
{
  if (indentLevel == 0) insideTabbing = TRUE;
}

void ManGenerator::endAnonTypeScope(int indentLevel)
{
  if (indentLevel == 0) insideTabbing = FALSE;
}

void ManGenerator::startMemberItem(const char *, int, const char *)
{
  if (firstCol && !insideTabbing) t << ".in +1c\n";
  t << "\n.ti -1c\n.RI \"";
  firstCol = FALSE;
  m_rowArgument = "";
  m_inArgument = TRUE;
}

void ManGenerator::endMemberItem()
{
  m_inArgument = FALSE;
  t << "\"\n.br";
  m_rowArgument = 0;
}

void ManGenerator::startMemberDescription(const char *, const char *)
{
  t << "\n.RI \"\\fI";
  firstCol = FALSE;
  m_rowArgument = "\\fI";
  m_inArgument = TRUE;
}

void ManGenerator::endMemberDescription()
{
  m_inArgument = FALSE;
  m_rowArgument = 0;
  t << "\\fP\"";
  firstCol = FALSE;
}

void ManGenerator::writeEndAnnoItem(const char *)
{
  t << "\n";
  firstCol = TRUE;
}

void ManGenerator::startMemberGroupHeader(bool)
{
  t << "\n.PP\n.RI \"\\fB";
  m_inArgument = TRUE;
}

void ManGenerator::endMemberGroupHeader()
{
  m_inArgument = FALSE;
  t << "\\fP\"\n.br\n";
  firstCol = TRUE;
}

void ManGenerator::endMemberGroupDocs() { t << "\n.PP"; }

void ManGenerator::startMemberGroup() { t << "\n.in +1c"; }

void ManGenerator::endMemberGroup(bool)
{
  t << "\n.in -1c";
  firstCol = FALSE;
}

//----------------------------------------------------------------------------
// Member documentation

void ManGenerator::startMemberDoc(const char *, const char *, const char *, const char *, bool)
{
  lineStart();
  t << ".SS \"";
  firstCol = FALSE;
  paragraph = FALSE;
  m_inArgument = TRUE;
}

void ManGenerator::endMemberDoc(bool)
{
  t << "\"\n";
  m_inArgument = FALSE;
}

// One lstat per member: an existing page or link page, or anything else
// standing at the name (a symbolic link is not followed), is left alone,
// so of several members with one base name the first wins.
void ManGenerator::startLumeAnchor(const char *, const char *manName, const char *, const char *name, const char *)
{
  if (!options().MAN_LINKS || name == 0) return;
  QCString linkName = dir + "/" + manLinkPageName(name);
  struct stat st;
  if (lstat(linkName.data(), &st) == 0) return;
  ReplaceFile link(ReplaceFile::silent);
  if (!link.open(linkName, 0)) return;
  {
    FTextStream linkStream(&link.file());
    linkStream << ".so man" << getExtension() << "/" << buildFileName(manName) << endl;
  }
  link.commit();
}

void ManGenerator::startInlineHeader()
{
  if (!firstCol) t << endl << ".PP" << endl << ".in -1c" << endl;
  t << ".RI \"\\fB";
  m_inArgument = TRUE;
}

void ManGenerator::endInlineHeader()
{
  m_inArgument = FALSE;
  t << "\\fP\"" << endl << ".in +1c" << endl;
  firstCol = FALSE;
}

void ManGenerator::startMemberDocSimple()
{
  if (!firstCol) t << endl << ".PP" << endl;
  t << "\\fB";
  docify(theTranslator->trCompoundMembers());
  t << ":\\fP" << endl;
  t << ".RS 4" << endl;
}

void ManGenerator::endMemberDocSimple()
{
  lineStart();
  t << ".RE" << endl;
  t << ".PP" << endl;
  firstCol = TRUE;
}

// The blank between an argument's type and its name, which the page writers
// leave to the generator.
void ManGenerator::endParameterType() { t << " "; }

void ManGenerator::endInlineMemberType() { t << " "; }

void ManGenerator::startInlineMemberName() { t << "\\fI"; }

void ManGenerator::endInlineMemberName() { t << "\\fP "; }

void ManGenerator::endInlineMemberDoc()
{
  lineStart();
  t << ".br" << endl;
  t << ".PP" << endl;
  firstCol = TRUE;
}

void ManGenerator::writeLabel(const char *l, bool isLast)
{
  t << "\\fC [" << l << "]\\fP";
  if (!isLast) t << ", ";
}

//----------------------------------------------------------------------------
// What a manual page cannot show: accepted, nothing written.

namespace
{
template <class... T>
void ignore(const T &...)
{
}
} // namespace

#define MAN_IGNORE(name, params, args)                                                                                 \
  void ManGenerator::name params { ignore args; }
// clang-format off
MAN_IGNORE(endParagraph, (), ())
MAN_IGNORE(startItemList, (), ())
MAN_IGNORE(endItemListItem, (), ())
MAN_IGNORE(endDescForItem, (), ())
MAN_IGNORE(endSimpleSect, (), ())
MAN_IGNORE(endParamList, (), ())
MAN_IGNORE(startConstraintDocs, (), ())
MAN_IGNORE(endConstraintList, (), ())
MAN_IGNORE(startDescription, (), ())
MAN_IGNORE(endDescription, (), ())
MAN_IGNORE(startCenter, (), ())
MAN_IGNORE(endCenter, (), ())
MAN_IGNORE(startSmall, (), ())
MAN_IGNORE(endSmall, (), ())
MAN_IGNORE(writeRuler, (), ())
MAN_IGNORE(writeAnchor, (const char *fName, const char *name), (fName, name))
MAN_IGNORE(addIndexItem, (const char *s1, const char *s2), (s1, s2))
MAN_IGNORE(startHtmlLink, (const char *url), (url))
MAN_IGNORE(endHtmlLink, (), ())
MAN_IGNORE(startTextLink, (const char *f, const char *anchor), (f, anchor))
MAN_IGNORE(endTextLink, (), ())
MAN_IGNORE(startPageRef, (), ())
MAN_IGNORE(endPageRef, (const char *clname, const char *anchor), (clname, anchor))
MAN_IGNORE(endDescTableData, (), ())
MAN_IGNORE(startIndexSection, (IndexSections is), (is))
MAN_IGNORE(endIndexSection, (IndexSections is), (is))
MAN_IGNORE(writePageLink, (const char *name, bool first), (name, first))
MAN_IGNORE(startProjectNumber, (), ())
MAN_IGNORE(endProjectNumber, (), ())
MAN_IGNORE(writeStyleInfo, (int part), (part))
MAN_IGNORE(startTitleHead, (const char *fileName), (fileName))
MAN_IGNORE(writeSearchInfo, (), ())
MAN_IGNORE(writeFooter, (const char *navPath), (navPath))
MAN_IGNORE(startIndexList, (), ())
MAN_IGNORE(startIndexListItem, (), ())
MAN_IGNORE(endIndexListItem, (), ())
MAN_IGNORE(startIndexKey, (), ())
MAN_IGNORE(endIndexKey, (), ())
MAN_IGNORE(startIndexValue, (bool hasBrief), (hasBrief))
MAN_IGNORE(endIndexValue, (const char *name, bool hasBrief), (name, hasBrief))
MAN_IGNORE(startIndexItem, (const char *ref, const char *f), (ref, f))
MAN_IGNORE(endIndexItem, (const char *ref, const char *f), (ref, f))
MAN_IGNORE(startMemberSections, (), ())
MAN_IGNORE(endMemberSections, (), ())
MAN_IGNORE(startHeaderSection, (), ())
MAN_IGNORE(startMemberSubtitle, (), ())
MAN_IGNORE(endMemberSubtitle, (), ())
MAN_IGNORE(startMemberDocList, (), ())
MAN_IGNORE(endMemberDocList, (), ())
MAN_IGNORE(startMemberTemplateParams, (), ())
MAN_IGNORE(endMemberTemplateParams, (const char *anchor, const char *inheritId), (anchor, inheritId))
MAN_IGNORE(startMemberGroupDocs, (), ())
MAN_IGNORE(insertMemberAlign, (bool templ), (templ))
MAN_IGNORE(endLumeAnchor, (const char *fName, const char *anchor), (fName, anchor))
MAN_IGNORE(writeLatexSpacing, (), ())
MAN_IGNORE(writeStartAnnoItem, (const char *type, const char *f, const char *path, const char *name),
           (type, f, path, name))
MAN_IGNORE(startMemberDeclaration, (), ())
MAN_IGNORE(endMemberDeclaration, (const char *anchor, const char *inheritId), (anchor, inheritId))
MAN_IGNORE(writeInheritedSectionTitle,
           (const char *id, const char *ref, const char *file, const char *anchor, const char *title,
            const char *name),
           (id, ref, file, anchor, title, name))
MAN_IGNORE(startIndent, (), ())
MAN_IGNORE(endIndent, (), ())
MAN_IGNORE(startClassDiagram, (), ())
MAN_IGNORE(endClassDiagram, (const ClassDiagram &d, const char *fileName, const char *name), (d, fileName, name))
MAN_IGNORE(startDotGraph, (), ())
MAN_IGNORE(endDotGraph, (const DotClassGraph &g), (g))
MAN_IGNORE(startInclDepGraph, (), ())
MAN_IGNORE(endInclDepGraph, (const DotInclDepGraph &g), (g))
MAN_IGNORE(startGroupCollaboration, (), ())
MAN_IGNORE(endGroupCollaboration, (const DotGroupCollaboration &g), (g))
MAN_IGNORE(startCallGraph, (), ())
MAN_IGNORE(endCallGraph, (const DotCallGraph &g), (g))
MAN_IGNORE(startDirDepGraph, (), ())
MAN_IGNORE(endDirDepGraph, (const DotDirDeps &g), (g))
MAN_IGNORE(writeGraphicalHierarchy, (const DotGfxHierarchyTable &g), (g))
MAN_IGNORE(startQuickIndices, (), ())
MAN_IGNORE(endQuickIndices, (), ())
MAN_IGNORE(writeSplitBar, (const char *name), (name))
MAN_IGNORE(writeNavigationPath, (const char *s), (s))
MAN_IGNORE(writeLogo, (), ())
MAN_IGNORE(writeQuickLinks, (bool compact, HighlightedItem hli, const char *file), (compact, hli, file))
MAN_IGNORE(writeSummaryLink, (const char *file, const char *anchor, const char *title, bool first),
           (file, anchor, title, first))
MAN_IGNORE(startContents, (), ())
MAN_IGNORE(endContents, (), ())
MAN_IGNORE(startTextBlock, (bool dense), (dense))
MAN_IGNORE(endTextBlock, (bool paraBreak), (paraBreak))
MAN_IGNORE(lastIndexPage, (), ())
MAN_IGNORE(startMemberDocPrefixItem, (), ())
MAN_IGNORE(endMemberDocPrefixItem, (), ())
MAN_IGNORE(startMemberDocName, (bool align), (align))
MAN_IGNORE(endMemberDocName, (), ())
MAN_IGNORE(startParameterType, (bool first, const char *key), (first, key))
MAN_IGNORE(startParameterName, (bool one), (one))
MAN_IGNORE(endParameterName, (bool last, bool emptyList, bool closeBracket), (last, emptyList, closeBracket))
MAN_IGNORE(startParameterList, (bool openBracket), (openBracket))
MAN_IGNORE(endParameterList, (), ())
MAN_IGNORE(exceptionEntry, (const char *prefix, bool closeBracket), (prefix, closeBracket))
MAN_IGNORE(startInlineMemberType, (), ())
MAN_IGNORE(startInlineMemberDoc, (), ())
MAN_IGNORE(startLabels, (), ())
MAN_IGNORE(endLabels, (), ())
MAN_IGNORE(startCodeLine, (bool hasLineNumbers), (hasLineNumbers))
MAN_IGNORE(startCodeAnchor, (const char *label), (label))
MAN_IGNORE(endCodeAnchor, (), ())
MAN_IGNORE(startFontClass, (const char *s), (s))
MAN_IGNORE(endFontClass, (), ())
MAN_IGNORE(writeCodeAnchor, (const char *anchor), (anchor))
MAN_IGNORE(setCurrentDoc, (Definition *context, const char *anchor, bool isSourceFile), (context, anchor, isSourceFile))
MAN_IGNORE(addWord, (const char *word, bool hiPriority), (word, hiPriority))
// clang-format on
#undef MAN_IGNORE
