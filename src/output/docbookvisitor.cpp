/*
 * Writes a parsed documentation tree as DocBook XML. The traversal calls visit() for leaves and a
 * visitPre()/visitPost() pair around composite nodes, so an element opened in one is closed in the
 * other and both must decide on the same condition. Plain text goes through filter(), code through
 * the CodeOutputInterface given to the constructor, and ids and link targets through docbookId(),
 * so that both ends of a link are spelled alike. m_hide mutes output and is saved and restored by
 * pushEnabled() and popEnabled(); m_insidePre marks preformatted text. The graph counters and the
 * set of claimed ids are file-wide and shared by all visitors until they are reset.
 */
#include "output/docbookvisitor.h"

#include <ctype.h>
#include <string.h>

#include <string>
#include <unordered_set>

#include "qfile.h"
#include "graph/figurename.h"
#include "graph/msc.h"
#include "graph/dot.h"
#include "qfileinfo.h"
#include "base/escape.h"
#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/parserintf.h"
#include "output/outputgen.h"
#include "util/util.h"

namespace
{

// One replacement text per symbol. visit(DocSymbol *) finds a row by position, so the table has to
// keep the order of the enum: a row put in at the wrong place would shift every symbol after it.
struct SymbolRow
{
  DocSymbol::SymType type;
  const char *text;
};

// By DocSymbol::SymType; XML knows no named entities, so characters are
// numeric references.
const SymbolRow g_symbols[] = {
    {DocSymbol::Unknown, 0},
    {DocSymbol::BSlash, "\\"},
    {DocSymbol::At, "@"},
    {DocSymbol::Less, "&lt;"},
    {DocSymbol::Greater, "&gt;"},
    {DocSymbol::Amp, "&amp;"},
    {DocSymbol::Dollar, "$"},
    {DocSymbol::Hash, "#"},
    {DocSymbol::DoubleColon, "::"},
    {DocSymbol::Percent, "%"},
    {DocSymbol::Copy, "&#x00A9;"},
    {DocSymbol::Tm, "&#8482;"},
    {DocSymbol::Reg, "&#174;"},
    {DocSymbol::Apos, "&apos;"},
    {DocSymbol::Quot, "&quot;"},
    {DocSymbol::Uml, "&#168;"},
    {DocSymbol::Acute, "&#180;"},
    {DocSymbol::Grave, "&#192;"},
    {DocSymbol::Circ, "&#710;"},
    {DocSymbol::Tilde, "&#732;"},
    {DocSymbol::Szlig, "&#223;"},
    {DocSymbol::Cedil, "&#184;"},
    {DocSymbol::Ring, "&#197;"},
    {DocSymbol::Nbsp, "&#160;"},
    {DocSymbol::Slash, "&#216;"},
    {DocSymbol::Lsquo, "&#8216;"},
    {DocSymbol::Rsquo, "&#8217;"},
    {DocSymbol::Ldquo, "&#8220;"},
    {DocSymbol::Rdquo, "&#8221;"},
    {DocSymbol::Ndash, "&#8211;"},
    {DocSymbol::Mdash, "&#8212;"},
    {DocSymbol::Aelig, "&#230;"},
    {DocSymbol::AElig, "&#198;"},
    {DocSymbol::GrkGamma, "&#915;"},
    {DocSymbol::GrkDelta, "&#916;"},
    {DocSymbol::GrkTheta, "&#920;"},
    {DocSymbol::GrkLambda, "&#923;"},
    {DocSymbol::GrkXi, "&#926;"},
    {DocSymbol::GrkPi, "&#928;"},
    {DocSymbol::GrkSigma, "&#931;"},
    {DocSymbol::GrkUpsilon, "&#933;"},
    {DocSymbol::GrkPhi, "&#934;"},
    {DocSymbol::GrkPsi, "&#936;"},
    {DocSymbol::GrkOmega, "&#937;"},
    {DocSymbol::Grkalpha, "&#945;"},
    {DocSymbol::Grkbeta, "&#946;"},
    {DocSymbol::Grkgamma, "&#947;"},
    {DocSymbol::Grkdelta, "&#948;"},
    {DocSymbol::Grkepsilon, "&#949;"},
    {DocSymbol::Grkzeta, "&#950;"},
    {DocSymbol::Grketa, "&#951;"},
    {DocSymbol::Grktheta, "&#952;"},
    {DocSymbol::Grkiota, "&#953;"},
    {DocSymbol::Grkkappa, "&#954;"},
    {DocSymbol::Grklambda, "&#955;"},
    {DocSymbol::Grkmu, "&#956;"},
    {DocSymbol::Grknu, "&#957;"},
    {DocSymbol::Grkxi, "&#958;"},
    {DocSymbol::Grkpi, "&#960;"},
    {DocSymbol::Grkrho, "&#961;"},
    {DocSymbol::Grksigma, "&#963;"},
    {DocSymbol::Grktau, "&#964;"},
    {DocSymbol::Grkupsilon, "&#965;"},
    {DocSymbol::Grkphi, "&#966;"},
    {DocSymbol::Grkchi, "&#967;"},
    {DocSymbol::Grkpsi, "&#968;"},
    {DocSymbol::Grkomega, "&#969;"},
    {DocSymbol::Grkvarsigma, "&#962;"},
    {DocSymbol::Section, "&#167;"},
    {DocSymbol::Degree, "&#176;"},
    {DocSymbol::Prime, "&#8242;"},
    {DocSymbol::DoublePrime, "&#8243;"},
    {DocSymbol::Infinity, "&#8734;"},
    {DocSymbol::EmptySet, "&#8709;"},
    {DocSymbol::PlusMinus, "&#177;"},
    {DocSymbol::Times, "&#215;"},
    {DocSymbol::Minus, "&#8722;"},
    {DocSymbol::CenterDot, "&#8901;"},
    {DocSymbol::Partial, "&#8706;"},
    {DocSymbol::Nabla, "&#8711;"},
    {DocSymbol::SquareRoot, "&#8730;"},
    {DocSymbol::Perpendicular, "&#8869;"},
    {DocSymbol::Sum, "&#8721;"},
    {DocSymbol::Integral, "&#8747;"},
    {DocSymbol::Product, "&#8719;"},
    {DocSymbol::Similar, "&#8764;"},
    {DocSymbol::Approx, "&#8776;"},
    {DocSymbol::NotEqual, "&#8800;"},
    {DocSymbol::Equivalent, "&#8801;"},
    {DocSymbol::Proportional, "&#8733;"},
    {DocSymbol::LessEqual, "&#8804;"},
    {DocSymbol::GreaterEqual, "&#8805;"},
    {DocSymbol::LeftArrow, "&#8592;"},
    {DocSymbol::RightArrow, "&#8594;"},
    {DocSymbol::SetIn, "&#8712;"},
    {DocSymbol::SetNotIn, "&#8713;"},
    {DocSymbol::LeftCeil, "&#8968;"},
    {DocSymbol::RightCeil, "&#8969;"},
    {DocSymbol::LeftFloor, "&#8970;"},
    {DocSymbol::RightFloor, "&#8971;"},
    {DocSymbol::Pipe, "|"},
};
// Taken from the table itself, so an added row is within range at once; visit(DocSymbol *) checks
// against it before indexing.
const int g_symbolCount = (int)(sizeof(g_symbols) / sizeof(g_symbols[0]));

// The markup that switches a style on and off. A style without a DocBook form has two empty
// strings, not nulls, because visit(DocStyleChange *) streams the chosen one unchecked.
struct StyleRow
{
  const char *open;
  const char *close;
};

// By DocStyleChange::Style; Small, Span and Div have no DocBook form.
const StyleRow g_styles[] = {
    {"<emphasis role=\"bold\">", "</emphasis>"},
    {"<emphasis>", "</emphasis>"},
    {"<computeroutput>", "</computeroutput>"},
    {"<informaltable frame='none'><tgroup cols='1'><colspec align='center'/><tbody><row><entry align='center'>",
     "</entry></row></tbody></tgroup></informaltable>"},
    {"", ""},
    {"<subscript>", "</subscript>"},
    {"<superscript>", "</superscript>"},
    {"<literallayout>", "</literallayout>"},
    {"", ""},
    {"", ""},
};

// The table titles of the parameter sections, by DocParamSect::Type; null
// for a type without a table.
const char *const g_paramSectTitles[] = {0, "Parameters", "Parameters", "Exceptions", "Template Parameters"};

// Looks up an enum value in a table whose size the compiler deduces. A negative value or one past
// the end gives null, so callers test the result instead of keeping a count of their own.
template <class T, size_t N>
const T *row(const T (&table)[N], int i)
{
  return i >= 0 && (size_t)i < N ? &table[i] : 0;
}

// The inline graphs and charts of the run, each numbered from 1.
int g_dotIndex = 1;
int g_mscIndex = 1;

// "out/inline_dotgraph_1" gives "inline_dotgraph_1"; a name without a slash comes back whole.
QCString afterLastSlash(const QCString &name)
{
  int i = name.findRev('/');
  return i == -1 ? name : name.mid((uint)i + 1);
}

// A backslash is looked for only when the name has no forward slash: "img/a.png" and "img\a.png"
// both give "a.png".
QCString imageBaseName(const QCString &name)
{
  int i = name.findRev('/');
  if (i == -1) i = name.findRev('\\');
  return i == -1 ? name : name.mid((uint)i + 1);
}

} // namespace

namespace
{

// The bytes docbookId() leaves as they are. Those from 0x80 up pass, so UTF-8 letters stay whole;
// a blank, a colon or a slash does not.
bool isIdByte(uchar c) { return isalnum(c) || c == '_' || c == '-' || c == '.' || c >= 0x80; }

// The bytes docbookHref() leaves as they are. "#", "?" and "%" are not among them, so "a#b"
// becomes "a%23b" and still names a file, not a place inside one. The test of c comes first
// because strchr() also finds the terminating null.
bool isHrefByte(uchar c) { return isalnum(c) || (c && strchr("-._~/@!$()*+,;=", c)); }

// Copies the bytes that `keep` accepts and writes each other one as `escape` followed by two
// upper-case hex digits. With "-" a blank, 0x20, becomes "-20"; with "%" it becomes "%20". A null
// input gives an empty result.
QCString encodeBytes(const char *s, bool (*keep)(uchar), const char *escape)
{
  QCString out;
  if (s == 0) return out;
  static const char hex[] = "0123456789ABCDEF";
  // Read as unsigned: a negative char would be no valid argument for isalnum() and would index
  // outside the digit table below.
  for (const uchar *p = (const uchar *)s; *p; p++)
  {
    if (keep(*p))
    {
      out += (char)*p;
      continue;
    }
    out += escape;
    // High half first: for "+", 0x2B, the shift gives 2 and the mask gives 11, so the digits are
    // "2B".
    out += hex[*p >> 4];
    out += hex[*p & 15];
  }
  return out;
}

} // namespace

// With CREATE_SUBDIRS the names of the output files begin with their bucket
// folders ("d6/df8/"); the book merges all files into one document, so ids
// and the links to them carry the name within the folder only.
static const char *withoutBucket(const char *id)
{
  // The result points into the argument, so it is valid only as long as the string passed in.
  if (id == 0 || !options().CREATE_SUBDIRS) return id;
  auto hex = [](char c) { return isdigit((uchar)c) || (c >= 'a' && c <= 'f'); };
  // In "d6/df8/classA" the prefix is exactly seven bytes, which leaves "classA". The comparisons
  // run left to right and stop at the first mismatch, the terminating null included, so a shorter
  // name is not read past its end.
  const char *p = id;
  if (p[0] == 'd' && hex(p[1]) && p[2] == '/' && p[3] == 'd' && hex(p[4]) && hex(p[5]) && p[6] == '/') return p + 7;
  return id;
}

// Builds the form in which ids and the links to them are written. Both sides must pass through
// here, or a link with an escaped character would name an id that is not in the book.
QCString docbookId(const char *id)
{
  QCString out = encodeBytes(withoutBucket(id), isIdByte, "-");
  // An XML name may not begin with a digit, a hyphen or a full stop. "1st" becomes "_1st", and
  // "+x", already escaped to "-2Bx", becomes "_-2Bx"; the test therefore has to follow the
  // escaping.
  if (!out.isEmpty() && (isdigit((uchar)out.at(0)) || out.at(0) == '-' || out.at(0) == '.')) out.prepend("_");
  return out;
}

// Unlike docbookId() this keeps the bucket folders and their slashes, since the name has to lead
// to a file on disk.
QCString docbookHref(const char *name) { return encodeBytes(name, isHrefByte, "%"); }

namespace
{

// The ids given out so far; null while no book is being tracked.
std::unordered_set<std::string> *g_docbookIds = 0;

} // namespace

// Tells whether the caller may write this id. The first claim succeeds and a repeated one fails,
// because an xml:id may occur only once in a document; callers then leave the id out and links
// lead to the first place that had it. Without a running set, outside startDocbookIds() and
// endDocbookIds(), every claim succeeds.
bool claimDocbookId(const QCString &id)
{
  if (g_docbookIds == 0) return true;
  // A null string is claimed as the empty id, since std::string cannot be built from a null
  // pointer.
  return g_docbookIds->insert(id.data() ? id.data() : "").second;
}

// Begins a new book with no ids claimed. A set left from an earlier start is dropped first, so
// calling this twice in a row does not leak.
void startDocbookIds()
{
  delete g_docbookIds;
  g_docbookIds = new std::unordered_set<std::string>;
}

// The pointer goes back to null, which switches the check in claimDocbookId() off again.
void endDocbookIds()
{
  delete g_docbookIds;
  g_docbookIds = 0;
}

// Restarts the numbers used in the names of inline graph files, so the next run writes
// inline_dotgraph_1 and inline_mscgraph_1 again. Called in the middle of a run it would make later
// graphs overwrite earlier ones.
void resetDocbookDocVisitorState()
{
  g_dotIndex = 1;
  g_mscIndex = 1;
}

DocbookDocVisitor::DocbookDocVisitor(FTextStream &t, CodeOutputInterface &ci)
    : DocVisitor(DocVisitor_Docbook), m_t(t), m_ci(ci), m_insidePre(false), m_hide(false),
      m_hiddenBeforeCaption(false)
{
}

// The stack holds separately allocated flags; those of a run that was never closed are freed here.
DocbookDocVisitor::~DocbookDocVisitor()
{
  while (!m_enabled.isEmpty()) delete m_enabled.pop();
}

// The way for text that may hold markup characters. Null and empty strings write nothing, so
// callers need not test optional values.
void DocbookDocVisitor::filter(const char *str)
{
  if (str && *str) m_t << convertToXML(str);
}

// File "classA" with anchor "a1" gives the target "classA_1a1"; without an anchor the link names
// the file's own id. Anchors and sections join their parts with the same "_1", and the two sides
// have to stay in step.
void DocbookDocVisitor::startLink(const QCString &file, const QCString &anchor)
{
  // Generated ids pass unchanged; an anchor written in the text may hold
  // anything.
  QCString id = file;
  if (!anchor.isEmpty()) id += "_1" + anchor;
  m_t << "<link linkend=\"" << docbookId(id) << "\">";
}

void DocbookDocVisitor::endLink() { m_t << "</link>"; }

// Saves the current state of m_hide, not a fixed value, so a hidden run nested in a hidden part
// leaves that part hidden when it ends.
void DocbookDocVisitor::pushEnabled() { m_enabled.push(new bool(m_hide)); }

void DocbookDocVisitor::popEnabled()
{
  bool *v = m_enabled.pop();
  ASSERT_TEXT(v != 0, "v!=0");
  if (v == 0) return; // a mis-marked run: the flag stays as it is
  m_hide = *v;
  delete v;
}

// Hands code to the language parser, which writes through m_ci. With a file name it also gets a
// file definition built for that name; visit(DocInclude *) passes one only for IncWithLines.
void DocbookDocVisitor::writeCode(const QCString &langExt, const QCString &context, const QCString &text,
                                  bool isExample, const QCString &exampleFile, const char *fileName)
{
  if (fileName)
  {
    QFileInfo cfi(fileName);
    // Lives only until the end of this block, so it serves this one parse and no longer.
    FileDef fd(cfi.dirPath().utf8(), cfi.fileName().utf8());
    parseCodeFragment(m_ci, langExt, context, text, isExample, exampleFile, &fd);
    return;
  }
  parseCodeFragment(m_ci, langExt, context, text, isExample, exampleFile, 0);
}

//---------------------------------------------------------------------------
// Inline content

void DocbookDocVisitor::visit(DocWord *w)
{
  if (m_hide) return;
  filter(w->word());
}

void DocbookDocVisitor::visit(DocLinkedWord *w)
{
  if (m_hide) return;
  startLink(w->file(), w->anchor());
  filter(w->word());
  endLink();
}

void DocbookDocVisitor::visit(DocWhiteSpace *w)
{
  if (m_hide) return;
  // Within preformatted text blanks and line ends count and are kept; elsewhere any run of white
  // space becomes a single blank.
  if (m_insidePre)
    m_t << w->chars();
  else
    m_t << " ";
}

void DocbookDocVisitor::visit(DocSymbol *s)
{
  if (m_hide) return;
  // Row 0 is Unknown and has no text, so it takes the error path together with values outside the
  // table. That path writes nothing to the book.
  int i = (int)s->symbol();
  const SymbolRow *r = i > 0 && i < g_symbolCount ? &g_symbols[i] : 0;
  if (r == 0 || r->text == 0)
  {
    err("unknown symbol found\n");
    return;
  }
  // Not passed through filter(): the table already holds XML, and escaping it again would turn
  // "&lt;" into "&amp;lt;".
  m_t << r->text;
}

void DocbookDocVisitor::visit(DocURL *u)
{
  if (m_hide) return;
  m_t << "<link xlink:href=\"";
  // Only the target gets the scheme; the visible text stays the bare address.
  if (u->isEmail()) m_t << "mailto:";
  filter(u->url());
  m_t << "\">";
  filter(u->url());
  m_t << "</link>";
}

void DocbookDocVisitor::visit(DocLineBreak *)
{
  if (m_hide) return;
  // DocBook has no line break element, so a literallayout that holds just a newline stands in for
  // it.
  m_t << "\n<literallayout>\n</literallayout>\n";
}

void DocbookDocVisitor::visit(DocHorRuler *)
{
  if (m_hide) return;
  // A rule is drawn as a table of one empty cell of which only the bottom border shows.
  m_t << "<informaltable frame='bottom'><tgroup cols='1'><colspec align='center'/><tbody><row><entry "
         "align='center'>\n";
  m_t << "</entry></row></tbody></tgroup></informaltable>\n";
}

// Open and close arrive as separate leaf nodes, not as a visitPre()/visitPost() pair, so each
// writes one half of the markup.
void DocbookDocVisitor::visit(DocStyleChange *s)
{
  if (m_hide) return;
  const StyleRow *r = row(g_styles, (int)s->style());
  if (r == 0) return;
  m_t << (s->enable() ? r->open : r->close);
  // From here on white space is kept and programListing() gives empty strings, until the closing
  // change arrives.
  if (s->style() == DocStyleChange::Preformatted) m_insidePre = s->enable();
}

// Code inside preformatted text (<pre>{@code ...}</pre>) is already kept as
// laid out there, and a literallayout holds no programlisting.
static const char *programListing(bool insidePre, bool start)
{
  // Start and end are asked for separately, so m_insidePre must have the same value at both calls;
  // otherwise one tag would be left without its partner.
  if (insidePre) return "";
  return start ? "<programlisting>" : "</programlisting>";
}

// Each kind of block is treated in its own way: code goes through the parser, verbatim text is
// escaped, and graphs are drawn to image files. Kinds meant for other outputs fall to the default
// and write nothing.
void DocbookDocVisitor::visit(DocVerbatim *s)
{
  if (m_hide) return;
  switch (s->type())
  {
    case DocVerbatim::Code:
      m_t << programListing(m_insidePre, true);
      writeCode(m_langExt, s->context(), s->text(), s->isExample(), s->exampleFile());
      m_t << programListing(m_insidePre, false);
      break;
    case DocVerbatim::Verbatim:
      m_t << programListing(m_insidePre, true);
      filter(s->text());
      m_t << programListing(m_insidePre, false);
      break;
    case DocVerbatim::DocbookOnly:
      // Markup for this output, as written.
      m_t << s->text();
      break;
    case DocVerbatim::Dot: writeInlineGraph(s, true); break;
    case DocVerbatim::Msc: writeInlineGraph(s, false); break;
    default: break;
  }
}

// Figures stand in the paragraph that holds them: DocBook puts no
// paragraph inside another.
void DocbookDocVisitor::writeInlineGraph(DocVerbatim *s, bool isDot)
{
  // The first dot graph gets the path "<output folder>/inline_dotgraph_1" and the source
  // "inline_dotgraph_1.dot". Dot and msc graphs count separately, and the number is used up even
  // when the file cannot be written.
  QCString baseName = options().DOCBOOK_OUTPUT;
  baseName += isDot ? "/inline_dotgraph_" : "/inline_mscgraph_";
  baseName += QCString().setNum(isDot ? g_dotIndex++ : g_mscIndex++);
  QCString fileName = baseName + (isDot ? ".dot" : ".msc");
  ReplaceFile f(ReplaceFile::silent);
  if (!f.open(fileName, 0))
  {
    if (isDot)
      err("Could not open file %s for writing\n", fileName.data());
    else
      err("Could not open file %s.msc for writing\n", baseName.data());
  }
  else
  {
    removeGraphSourceAtStop(fileName);
    // The chart text comes without its outer block, which the msc tool needs, so it is added here.
    // A dot graph's text is already complete.
    QCString text = isDot ? s->text() : "msc {" + s->text() + "}";
    if (!text.isEmpty()) f.file().writeBlock(text.data(), text.length());
    if (!f.commit())
    {
      if (isDot)
        err("Could not open file %s for writing\n", fileName.data());
      else
        err("Could not open file %s.msc for writing\n", baseName.data());
    }
  }
  // Written after a failed write too, so the elements stay balanced.
  m_t << "    <figure>\n";
  m_t << "        <title></title>\n";
  m_t << "        <mediaobject>\n";
  m_t << "            <imageobject>\n";
  // Both functions draw from the source file just committed, so it has to be complete before this
  // step and may be removed only after it.
  if (isDot)
    writeDotFile(baseName);
  else
    writeMscFile(baseName);
  // The source is ours, written only for the image, as in the other formats.
  if (options().DOT_CLEANUP) QFile::remove(fileName);
  m_t << "            </imageobject>\n";
  m_t << "       </mediaobject>\n";
  m_t << "    </figure>\n";
}

void DocbookDocVisitor::visit(DocAnchor *anc)
{
  if (m_hide) return;
  // Links name the anchor, so it carries the id DocBook resolves them by.
  QCString id = docbookId(anc->file() + "_1" + anc->anchor());
  // An anchor met a second time, for instance when the same text is shown in two places, writes
  // nothing; links go to the first one.
  if (claimDocbookId(id)) m_t << "<anchor xml:id=\"" << id << "\"/>";
}

void DocbookDocVisitor::visit(DocInclude *inc)
{
  if (m_hide) return;
  switch (inc->type())
  {
    case DocInclude::Include:
    case DocInclude::IncWithLines:
    case DocInclude::Snippet:
    {
      m_t << programListing(m_insidePre, true);
      bool snippet = inc->type() == DocInclude::Snippet;
      QCString text = snippet ? extractBlock(inc->text(), inc->blockId()) : inc->text();
      // A local copy, so that the pointer taken from it for the call below stays valid while the
      // code is parsed.
      QCString file = inc->file();
      writeCode(inc->extension(), inc->context(), text, inc->isExample(), inc->exampleFile(),
                inc->type() == DocInclude::IncWithLines ? file.data() : 0);
      m_t << programListing(m_insidePre, false);
      break;
    }
    case DocInclude::VerbInclude:
      m_t << "<verbatim>";
      filter(inc->text());
      m_t << "</verbatim>";
      break;
    case DocInclude::HtmlInclude:
    case DocInclude::DontInclude: break;
  }
}

// Steps through an included example piece by piece. The first operator opens the listing, saves
// m_hide and hides what follows; each one that is not a skip restores the saved state, writes its
// lines and hides again; the last restores it for good and closes the listing. Between first and
// last there is exactly one saved flag, and whatever stands between the operators is not written.
void DocbookDocVisitor::visit(DocIncOperator *op)
{
  if (op->isFirst())
  {
    if (!m_hide) m_t << programListing(m_insidePre, true);
    pushEnabled();
    m_hide = true;
  }
  if (op->type() != DocIncOperator::Skip)
  {
    // Shows the state outside the run: if the whole example stands in a hidden part, the restored
    // flag is still true and no code is written.
    popEnabled();
    if (!m_hide) writeCode(m_langExt, op->context(), op->text(), op->isExample(), op->exampleFile());
    pushEnabled();
    m_hide = true;
  }
  if (op->isLast())
  {
    popEnabled();
    if (!m_hide) m_t << programListing(m_insidePre, false);
  }
}

void DocbookDocVisitor::visit(DocFormula *f)
{
  if (m_hide) return;
  // A formula in the text stays in the line; a display formula (\f[ or an
  // environment) is a block. The picture is the one drawn for the HTML
  // pages, when the book has it, with the TeX source as its text.
  QCString text = f->text();
  // "$x$" opens with a dollar sign and becomes an inlineequation; "\[x\]" does not and becomes an
  // informalequation.
  bool inLine = text.at(0) == '$';
  QCString image = f->name() + ".png";
  // Looked up in the output folder, while the reference written below is the bare file name.
  // Without the picture the TeX source is written as a mathphrase.
  bool withImage = QFileInfo(QString::fromUtf8(options().DOCBOOK_OUTPUT + "/" + image)).exists();
  m_t << (inLine ? "<inlineequation>" : "<informalequation>");
  if (withImage)
  {
    const char *media = inLine ? "inlinemediaobject" : "mediaobject";
    m_t << "<" << media << "><imageobject><imagedata fileref=\"" << image << "\"/></imageobject>";
    m_t << "<textobject><phrase>";
    filter(text);
    m_t << "</phrase></textobject></" << media << ">";
  }
  else
  {
    m_t << "<mathphrase>";
    filter(text);
    m_t << "</mathphrase>";
  }
  m_t << (inLine ? "</inlineequation>" : "</informalequation>");
}

void DocbookDocVisitor::visit(DocIndexEntry *ie)
{
  if (m_hide) return;
  m_t << "<indexterm><primary>";
  filter(ie->entry());
  m_t << "</primary></indexterm>\n";
}

void DocbookDocVisitor::visit(DocSimpleSectSep *)
{
  // The paragraphs of one entry follow each other; DocBook has no mark
  // between them inside a paragraph.
}

void DocbookDocVisitor::visit(DocCite *cite)
{
  if (m_hide) return;
  // A citation without a target file is written as its text alone. Start and end of the link hang
  // on this one flag.
  bool linked = !cite->file().isEmpty();
  if (linked) startLink(cite->file(), cite->anchor());
  filter(cite->text());
  if (linked) endLink();
}

//---------------------------------------------------------------------------
// Composite nodes with fixed start and end texts

#define DOCBOOK_NODE_START(T, START)                                                                                   \
  void DocbookDocVisitor::visitPre(T *)                                                                                \
  {                                                                                                                    \
    if (m_hide) return;                                                                                                \
    m_t << START;                                                                                                      \
  }

// Defines both visits of a node whose markup does not depend on its content. Start and end each
// test m_hide, so it must have the same value at both or a tag would lack its partner.
#define DOCBOOK_FIXED_NODE(T, START, END)                                                                              \
  DOCBOOK_NODE_START(T, START)                                                                                         \
  void DocbookDocVisitor::visitPost(T *)                                                                               \
  {                                                                                                                    \
    if (m_hide) return;                                                                                                \
    m_t << END;                                                                                                        \
  }

// The start is empty because visitPre(DocSimpleSect *) has already opened the term. The end closes
// that term and opens the list item, which visitPost(DocSimpleSect *) closes.
DOCBOOK_FIXED_NODE(DocTitle, "", "</term><listitem>")
DOCBOOK_FIXED_NODE(DocSimpleList, "<itemizedlist>\n", "</itemizedlist>\n")
DOCBOOK_FIXED_NODE(DocSimpleListItem, "<listitem>", "</listitem>\n")
DOCBOOK_FIXED_NODE(DocHtmlDescTitle, "<varlistentry><term>", "</term>\n")
DOCBOOK_FIXED_NODE(DocHtmlHeader, "<bridgehead>", "</bridgehead>\n")
DOCBOOK_FIXED_NODE(DocHtmlBlockQuote, "<blockquote>", "</blockquote>")
DOCBOOK_FIXED_NODE(DocHtmlCell, "<entry>", "</entry>")
#undef DOCBOOK_FIXED_NODE

// A list item holds at least one block: an item without text ("- " alone,
// <li></li>, <dd></dd>) gets an empty paragraph.
#define DOCBOOK_ITEM_NODE(T, START, END)                                                                               \
  DOCBOOK_NODE_START(T, START)                                                                                         \
  void DocbookDocVisitor::visitPost(T *n)                                                                              \
  {                                                                                                                    \
    if (m_hide) return;                                                                                                \
    closeItem(n->children().isEmpty(), END);                                                                           \
  }

DOCBOOK_ITEM_NODE(DocAutoListItem, "<listitem>", "</listitem>")
DOCBOOK_ITEM_NODE(DocHtmlListItem, "<listitem>\n", "</listitem>\n")
DOCBOOK_ITEM_NODE(DocHtmlDescData, "<listitem>", "</listitem></varlistentry>\n")
#undef DOCBOOK_ITEM_NODE
#undef DOCBOOK_NODE_START

#define DOCBOOK_SILENT_NODE(T)                                                                                         \
  void DocbookDocVisitor::visitPre(T *) {}                                                                             \
  void DocbookDocVisitor::visitPost(T *) {}

DOCBOOK_SILENT_NODE(DocRoot)
DOCBOOK_SILENT_NODE(DocInternal)
DOCBOOK_SILENT_NODE(DocCopy)
DOCBOOK_SILENT_NODE(DocText)
DOCBOOK_SILENT_NODE(DocVhdlFlow)
#undef DOCBOOK_SILENT_NODE

// A list without items is no list.
void DocbookDocVisitor::visitPre(DocSecRefList *l)
{
  if (!m_hide && !l->children().isEmpty()) m_t << "<itemizedlist>\n";
}

void DocbookDocVisitor::visitPost(DocSecRefList *l)
{
  // The same test as at the start, so that the end tag appears exactly when the start tag did.
  if (!m_hide && !l->children().isEmpty()) m_t << "</itemizedlist>\n";
}

void DocbookDocVisitor::closeItem(bool empty, const char *end)
{
  if (empty) m_t << "<para/>";
  m_t << end;
}

void DocbookDocVisitor::visitPre(DocPara *p)
{
  if (m_hide) return;
  // A paragraph inside another is written by splitting the outer one: with "a", inner "b" and "c"
  // the result is one paragraph each for a, b and c. The start closes the outer paragraph, and the
  // end reopens it for the text that follows, whose own end tag still comes.
  m_t << (paragraphInParagraph(p) ? "</para>\n<para>" : "\n<para>");
}

void DocbookDocVisitor::visitPost(DocPara *p)
{
  if (m_hide) return;
  m_t << (paragraphInParagraph(p) ? "</para>\n<para>" : "</para>\n");
}

void DocbookDocVisitor::visitPre(DocAutoList *l)
{
  if (m_hide) return;
  m_t << (l->isEnumList() ? "<orderedlist>\n" : "<itemizedlist>\n");
}

void DocbookDocVisitor::visitPost(DocAutoList *l)
{
  if (m_hide) return;
  m_t << (l->isEnumList() ? "</orderedlist>\n" : "</itemizedlist>\n");
}

// Titled blocks inside a paragraph (\\return, \\note, \\par, an xrefitem)
// are one-entry variable lists: DocBook lets a paragraph hold a list, not
// a formalpara or another paragraph.
void DocbookDocVisitor::visitPre(DocSimpleSect *s)
{
  if (m_hide) return;
  // The list has a single entry. Who closes the term depends on the title: without a user title it
  // is closed below, with one by the end of the DocTitle node.
  m_t << "<variablelist><varlistentry><term>";
  // A translated title may hold "&" or "<", inside preformatted text too.
  QCString title = simpleSectHeading(s->type());
  if (!title.isEmpty())
  {
    filter(title);
    m_t << ":";
  }
  // A user title closes the term itself.
  if (s->title() == 0) m_t << "</term><listitem>\n";
}

void DocbookDocVisitor::visitPost(DocSimpleSect *s)
{
  if (m_hide) return;
  closeItem(s->children().isEmpty(), "</listitem></varlistentry></variablelist>\n");
}

void DocbookDocVisitor::visitPre(DocSection *s)
{
  if (m_hide) return;
  QCString id = s->file();
  if (!s->anchor().isEmpty()) id += "_1" + s->anchor();
  id = docbookId(id);
  // A section whose id is already taken is still written, only without an id. The id is built as
  // in startLink(), so references to the section resolve.
  m_t << "<section";
  if (claimDocbookId(id)) m_t << " xml:id=\"" << id << "\"";
  m_t << ">\n<title>";
  filter(s->title());
  m_t << "</title>\n";
}

void DocbookDocVisitor::visitPost(DocSection *)
{
  if (m_hide) return;
  m_t << "</section>\n";
}

void DocbookDocVisitor::visitPre(DocHtmlList *s)
{
  if (m_hide) return;
  m_t << (s->type() == DocHtmlList::Ordered ? "<orderedlist>\n" : "<itemizedlist>\n");
}

void DocbookDocVisitor::visitPost(DocHtmlList *s)
{
  if (m_hide) return;
  m_t << (s->type() == DocHtmlList::Ordered ? "</orderedlist>\n" : "</itemizedlist>\n");
}

//---------------------------------------------------------------------------
// Tables and parameter sections

// A list without entries (<dl></dl>) is no list.
void DocbookDocVisitor::visitPre(DocHtmlDescList *l)
{
  if (!m_hide && !l->children().isEmpty()) m_t << "<variablelist>\n";
}

void DocbookDocVisitor::visitPost(DocHtmlDescList *l)
{
  // A term opens its varlistentry and the description after it closes it; that is why a term at
  // the very end has to be completed here, before the list closes.
  if (m_hide || l->children().isEmpty()) return;
  // a last term without its description still gets one
  if (l->children().getLast()->kind() == DocNode::Kind_HtmlDescTitle)
    m_t << "<listitem><para/></listitem></varlistentry>\n";
  m_t << "</variablelist>\n";
}

// A row holds at least one entry, a table at least one column and row: a
// row without cells is left out, and of a table without any only its
// caption stays, as text.
void DocbookDocVisitor::visitPre(DocHtmlRow *r)
{
  if (!m_hide && !r->children().isEmpty()) m_t << "<row>\n";
}

void DocbookDocVisitor::visitPost(DocHtmlRow *r)
{
  if (!m_hide && !r->children().isEmpty()) m_t << "</row>\n";
}

// A table's caption is its title, which DocBook wants before the rows:
// written after them, it is kept out of the body (captionless tables get
// an empty title).
void DocbookDocVisitor::visitPre(DocHtmlTable *t)
{
  if (m_hide) return;
  const bool empty = t->numColumns() == 0;
  if (!empty) m_t << "<table frame=\"all\">\n    <title>";
  if (t->caption())
  {
    // A second visitor on the same stream, with state of its own: it starts visible and outside
    // preformatted text, and nothing in the caption changes the flags of this one. It is given the
    // caption's children, not the caption node, whose visitPre() would hide them.
    DocbookDocVisitor captionWriter(m_t, m_ci);
    QListIterator<DocNode> cli(t->caption()->children());
    for (DocNode *n; (n = cli.current()); ++cli) n->accept(&captionWriter);
  }
  // For a table without columns the caption has been written as plain text and no table is open,
  // so visitPost() tests for the same case.
  if (empty) return;
  m_t << "</title>\n";
  m_t << "    <tgroup cols=\"" << t->numColumns() << "\" align=\"left\" colsep=\"1\" rowsep=\"1\">\n";
  m_t << "    <tbody>\n";
}

// Written as the title already: what the caption holds is not written again.
void DocbookDocVisitor::visitPre(DocHtmlCaption *)
{
  // A single saved value, not a stack, so it covers one caption at a time. It keeps a caption
  // inside a hidden part from making that part visible again.
  m_hiddenBeforeCaption = m_hide;
  m_hide = true;
}

void DocbookDocVisitor::visitPost(DocHtmlCaption *) { m_hide = m_hiddenBeforeCaption; }

void DocbookDocVisitor::visitPost(DocHtmlTable *t)
{
  if (m_hide || t->numColumns() == 0) return;
  m_t << "    </tbody>\n";
  m_t << "    </tgroup>\n";
  m_t << "</table>\n";
}

void DocbookDocVisitor::visitPre(DocParamSect *s)
{
  if (m_hide) return;
  // Two levels of null: the lookup gives null for a type outside the table, and the entry itself
  // is null for a type that has no title. Both write no table.
  const char *const *title = row(g_paramSectTitles, (int)s->type());
  if (title == 0 || *title == 0)
  {
    ASSERT(0);
    return;
  }
  m_t << "\n";
  m_t << "                    <table frame=\"all\">\n";
  m_t << "                        <title>" << *title << "</title>\n";
  m_t << "                        <tgroup cols=\"2\" align=\"left\" colsep=\"1\" rowsep=\"1\">\n";
  m_t << "                        <tbody>\n";
}

void DocbookDocVisitor::visitPost(DocParamSect *s)
{
  if (m_hide) return;
  // A section whose start wrote nothing closes nothing either.
  const char *const *title = row(g_paramSectTitles, (int)s->type());
  if (title == 0 || *title == 0) return;
  m_t << "                        </tbody>\n";
  m_t << "                        </tgroup>\n";
  m_t << "                    </table>\n";
  m_t << "                ";
}

// One row with two cells: the parameter names, then the description. The names are written here;
// the second cell is left open for the child nodes and closed in visitPost().
void DocbookDocVisitor::visitPre(DocParamList *pl)
{
  if (m_hide) return;
  m_t << "                            <row>\n";
  if (pl->parameters().isEmpty())
  {
    m_t << "                                <entry></entry>\n";
  }
  else
  {
    m_t << "                                <entry>";
    bool first = true;
    QListIterator<DocNode> li(pl->parameters());
    for (DocNode *param; (param = li.current()); ++li)
    {
      // Two names in one list, a and b, share the cell as "a, b".
      if (!first) m_t << ", ";
      first = false;
      if (param->kind() == DocNode::Kind_Word)
        visit((DocWord *)param);
      else if (param->kind() == DocNode::Kind_LinkedWord)
        visit((DocLinkedWord *)param);
    }
    m_t << "</entry>\n";
  }
  m_t << "                                <entry>";
}

void DocbookDocVisitor::visitPost(DocParamList *)
{
  if (m_hide) return;
  m_t << "</entry>\n";
  m_t << "                            </row>\n";
}

//---------------------------------------------------------------------------
// Links and references

void DocbookDocVisitor::visitPre(DocHRef *href)
{
  if (m_hide) return;
  // The URL comes from the text as written: "&" or a quote must not break
  // the file.
  m_t << "<link xlink:href=\"";
  // The address is escaped as XML but not percent-encoded, so it keeps its spelling.
  filter(href->url());
  m_t << "\">";
}

void DocbookDocVisitor::visitPost(DocHRef *)
{
  if (m_hide) return;
  m_t << "</link>";
}

void DocbookDocVisitor::visitPre(DocLink *lnk)
{
  if (m_hide) return;
  // An unresolved link is its text alone: an empty target names no id.
  if (!lnk->file().isEmpty()) startLink(lnk->file(), lnk->anchor());
}

void DocbookDocVisitor::visitPost(DocLink *lnk)
{
  if (m_hide) return;
  // The same test as in visitPre(), so an unresolved link closes nothing.
  if (!lnk->file().isEmpty()) endLink();
}

void DocbookDocVisitor::visitPre(DocRef *ref)
{
  if (m_hide) return;
  // A sub-page's label names the page itself, not a place on it; its id is
  // the page's file base, as every other page's.
  if (!ref->file().isEmpty()) startLink(ref->file(), ref->isSubPage() ? QCString() : ref->anchor());
  // Without text of its own the reference shows the title of its target; otherwise the child nodes
  // supply the text.
  if (!ref->hasLinkText()) filter(ref->targetTitle());
}

void DocbookDocVisitor::visitPost(DocRef *ref)
{
  if (m_hide) return;
  if (!ref->file().isEmpty()) endLink();
}

void DocbookDocVisitor::visitPre(DocSecRefItem *ref)
{
  if (m_hide) return;
  // Opens item, paragraph and link in one go; the child nodes give the link text and visitPost()
  // closes the three in reverse order.
  m_t << "<listitem><para><link linkend=\"" << docbookId(ref->file() + "_1" + ref->anchor()) << "\">";
}

void DocbookDocVisitor::visitPost(DocSecRefItem *)
{
  if (m_hide) return;
  m_t << "</link></para></listitem>\n";
}

void DocbookDocVisitor::visitPre(DocXRefItem *x)
{
  if (m_hide) return;
  // Laid out like a titled block, but the term is a link to the entry on the page that collects
  // such items.
  m_t << "<variablelist><varlistentry><term><link linkend=\"" << docbookId(x->file() + "_1" + x->anchor()) << "\">";
  filter(x->title());
  m_t << "</link></term><listitem>";
}

void DocbookDocVisitor::visitPost(DocXRefItem *x)
{
  if (m_hide) return;
  // A bare \deprecated or \todo has no text.
  closeItem(x->children().isEmpty(), "</listitem></varlistentry></variablelist>\n");
}

void DocbookDocVisitor::visitPre(DocInternalRef *ref)
{
  if (m_hide) return;
  startLink(ref->file(), ref->anchor());
}

void DocbookDocVisitor::visitPost(DocInternalRef *)
{
  if (m_hide) return;
  endLink();
  m_t << " ";
}

//---------------------------------------------------------------------------
// Images and graphs

void DocbookDocVisitor::visitPre(DocImage *img)
{
  // The children of an image are its caption. For a LaTeX image they are written between the title
  // tags, which visitPost() closes; for the others they are hidden.
  if (img->type() != DocImage::Latex)
  {
    // Only the LaTeX image is meant for print; the others and their
    // captions are left out.
    pushEnabled();
    m_hide = true;
    return;
  }
  if (m_hide) return;
  m_t << "\n";
  m_t << "    <figure>\n";
  m_t << "        <title>";
}

void DocbookDocVisitor::visitPost(DocImage *img)
{
  // Comes before the test of m_hide, because visitPre() has set that flag itself: testing it first
  // would leave the saved state on the stack and everything after the image hidden.
  if (img->type() != DocImage::Latex)
  {
    popEnabled();
    return;
  }
  if (m_hide) return;
  QCString baseName = imageBaseName(img->name());
  m_t << "</title>\n";
  m_t << "    <mediaobject>\n";
  m_t << "        <imageobject>\n";
  m_t << "            <imagedata";
  // Only one size is written, and the width wins when both are given. DocBook calls the height of
  // an image its depth.
  if (!img->width().isEmpty())
  {
    m_t << " width=\"";
    filter(img->width());
    m_t << "\"";
  }
  else if (!img->height().isEmpty())
  {
    m_t << " depth=\"";
    filter(img->height());
    m_t << "\"";
  }
  m_t << " align=\"center\" fileref=\"";
  filter(baseName);
  m_t << "\"></imagedata>\n";
  m_t << "        </imageobject>\n";
  m_t << "    </mediaobject>\n";
  m_t << "    </figure>\n";
  // The reference above is a bare file name, so the image has to lie in the output folder itself.
  if (!baseName.isEmpty()) copyRegisteredImage(baseName, options().DOCBOOK_OUTPUT);
}

void DocbookDocVisitor::visitPre(DocDotFile *df)
{
  if (m_hide) return;
  startDotFile(df->file(), df->width(), df->height(), df->hasCaption());
}

void DocbookDocVisitor::visitPost(DocDotFile *df)
{
  if (m_hide) return;
  endDotFile(df->hasCaption());
}

void DocbookDocVisitor::visitPre(DocMscFile *df)
{
  if (m_hide) return;
  startMscFile(df->file(), df->width(), df->height(), df->hasCaption());
}

void DocbookDocVisitor::visitPost(DocMscFile *df)
{
  if (m_hide) return;
  endMscFile(df->hasCaption());
}

void DocbookDocVisitor::startDotFile(const QCString &fileName, const QCString &width, const QCString &height,
                                     bool hasCaption)
{
  QCString baseName = figureBaseName(fileName, "dot_", options().DOCBOOK_OUTPUT);
  // Draws the image as a bitmap under the base name; the reference in startGraphFile() adds ".png"
  // to that same name, so the two have to agree.
  writeDotGraphFromFile(fileName, options().DOCBOOK_OUTPUT, baseName, BITMAP);
  startGraphFile(baseName, width, height, hasCaption);
}

void DocbookDocVisitor::endDotFile(bool hasCaption) { endGraphFile(hasCaption); }

void DocbookDocVisitor::startMscFile(const QCString &fileName, const QCString &width, const QCString &height,
                                     bool hasCaption)
{
  QCString baseName = figureBaseName(fileName, "msc_", options().DOCBOOK_OUTPUT);
  // The chart counterpart of startDotFile(): the picture is drawn first, then the figure that
  // refers to it is opened.
  writeMscGraphFromFile(fileName, options().DOCBOOK_OUTPUT, baseName, MSC_BITMAP);
  startGraphFile(baseName, width, height, hasCaption);
}

void DocbookDocVisitor::endMscFile(bool hasCaption) { endGraphFile(hasCaption); }

// Opens the figure shared by dot and msc files and stops where the caption text belongs.
// endGraphFile() has to follow with the same hasCaption, since it closes the caption only when
// told that there is one.
void DocbookDocVisitor::startGraphFile(const QCString &baseName, const QCString &width, const QCString &height,
                                       bool hasCaption)
{
  m_t << "    <figure>\n";
  m_t << "        <title></title>\n";
  m_t << "        <mediaobject>\n";
  m_t << "            <imageobject>\n";
  m_t << "                <imagedata";
  if (!width.isEmpty())
  {
    m_t << " width=\"";
    filter(width);
    m_t << "\"";
  }
  else if (!height.isEmpty())
  {
    m_t << " depth=\"";
    filter(height);
    m_t << "\"";
  }
  m_t << " align=\"center\" fileref=\"";
  filter(baseName);
  m_t << ".png\"></imagedata>\n";
  m_t << "            </imageobject>\n";
  // The caption stands inside the mediaobject after the closed imageobject; the child nodes
  // visited next fill its paragraph.
  if (hasCaption) m_t << "        <caption><para>\n";
}

void DocbookDocVisitor::endGraphFile(bool hasCaption)
{
  if (m_hide) return;
  m_t << "\n";
  if (hasCaption) m_t << "        </para></caption>\n";
  m_t << "        </mediaobject>\n";
  m_t << "    </figure>\n";
}

void DocbookDocVisitor::writeDotFile(const QCString &baseName)
{
  // The argument is a full path. The source is read from there, while the image and the reference
  // to it use the last part only, as in "inline_dotgraph_1.png".
  QCString shortName = afterLastSlash(baseName);
  writeDotGraphFromFile(baseName + ".dot", options().DOCBOOK_OUTPUT, shortName, BITMAP);
  m_t << "                <imagedata align=\"center\" fileref=\"";
  filter(shortName);
  m_t << ".png\"></imagedata>\n";
}

void DocbookDocVisitor::writeMscFile(const QCString &baseName)
{
  QCString shortName = afterLastSlash(baseName);
  // Reads the source that writeInlineGraph() has just written, so it must run before that file is
  // cleaned up.
  writeMscGraphFromFile(baseName + ".msc", options().DOCBOOK_OUTPUT, shortName, MSC_BITMAP);
  m_t << "                <imagedata align=\"center\" fileref=\"";
  filter(shortName);
  m_t << ".png\"></imagedata>\n";
}
