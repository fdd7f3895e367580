/*
 * Writes a parsed documentation tree as XML to a text stream. Leaf nodes are written in one
 * visit() call; composite nodes open their element in visitPre() and close it in visitPost(), with
 * the children written in between, so both calls must reach the same decision from the same node.
 * Ordinary text is escaped by filter(), while program code goes through parseCodeFragment() to the
 * code interface. The flag m_hide suppresses output, and the stack m_enabled saves it across a run
 * of include operators. The flag m_insidePre decides whether white space is kept or reduced to one
 * blank.
 */
#include "output/xmldocvisitor.h"

#include "qfile.h"
#include "qfileinfo.h"
#include "base/escape.h"
#include "base/ftextstream.h"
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

// Chooses how visit(DocSymbol *) uses the text of a row: as finished output or as an element name.
enum SymbolForm {
  SymNone,  // unknown: nothing is written
  SymText,  // the text as it stands
  SymEmpty, // an empty element of that name
  SymLetter // an empty element with the letter as `char`
};

struct SymbolRow
{
  DocSymbol::SymType type;
  SymbolForm form;
  const char *text;
};

// The row is found by position, with the symbol's enum value as index, and the `type` column is
// not compared. Rows must therefore follow the enum order without gaps, or every symbol after the
// slip is written as another one. The texts of SymText rows go out unescaped, which is why "&lt;"
// is already written as an entity here.
const SymbolRow g_symbols[] = {
    {DocSymbol::Unknown, SymNone, 0},
    {DocSymbol::BSlash, SymText, "\\"},
    {DocSymbol::At, SymText, "@"},
    {DocSymbol::Less, SymText, "&lt;"},
    {DocSymbol::Greater, SymText, "&gt;"},
    {DocSymbol::Amp, SymText, "&amp;"},
    {DocSymbol::Dollar, SymText, "$"},
    {DocSymbol::Hash, SymText, "#"},
    {DocSymbol::DoubleColon, SymText, "::"},
    {DocSymbol::Percent, SymText, "%"},
    {DocSymbol::Copy, SymEmpty, "copy"},
    {DocSymbol::Tm, SymEmpty, "trademark"},
    {DocSymbol::Reg, SymEmpty, "registered"},
    {DocSymbol::Apos, SymText, "'"},
    {DocSymbol::Quot, SymText, "\""},
    {DocSymbol::Uml, SymLetter, "umlaut"},
    {DocSymbol::Acute, SymLetter, "acute"},
    {DocSymbol::Grave, SymLetter, "grave"},
    {DocSymbol::Circ, SymLetter, "circ"},
    {DocSymbol::Tilde, SymLetter, "tilde"},
    {DocSymbol::Szlig, SymEmpty, "szlig"},
    {DocSymbol::Cedil, SymLetter, "cedil"},
    {DocSymbol::Ring, SymLetter, "ring"},
    {DocSymbol::Nbsp, SymEmpty, "nonbreakablespace"},
    {DocSymbol::Slash, SymLetter, "slash"},
    {DocSymbol::Lsquo, SymEmpty, "lsquo"},
    {DocSymbol::Rsquo, SymEmpty, "rsquo"},
    {DocSymbol::Ldquo, SymEmpty, "ldquo"},
    {DocSymbol::Rdquo, SymEmpty, "rdquo"},
    {DocSymbol::Ndash, SymEmpty, "ndash"},
    {DocSymbol::Mdash, SymEmpty, "mdash"},
    {DocSymbol::Aelig, SymEmpty, "aelig"},
    {DocSymbol::AElig, SymEmpty, "AElig"},
    {DocSymbol::GrkGamma, SymEmpty, "Gamma"},
    {DocSymbol::GrkDelta, SymEmpty, "Delta"},
    {DocSymbol::GrkTheta, SymEmpty, "Theta"},
    {DocSymbol::GrkLambda, SymEmpty, "Lambda"},
    {DocSymbol::GrkXi, SymEmpty, "Xi"},
    {DocSymbol::GrkPi, SymEmpty, "Pi"},
    {DocSymbol::GrkSigma, SymEmpty, "Sigma"},
    {DocSymbol::GrkUpsilon, SymEmpty, "Upsilon"},
    {DocSymbol::GrkPhi, SymEmpty, "Phi"},
    {DocSymbol::GrkPsi, SymEmpty, "Psi"},
    {DocSymbol::GrkOmega, SymEmpty, "Omega"},
    {DocSymbol::Grkalpha, SymEmpty, "alpha"},
    {DocSymbol::Grkbeta, SymEmpty, "beta"},
    {DocSymbol::Grkgamma, SymEmpty, "gamma"},
    {DocSymbol::Grkdelta, SymEmpty, "delta"},
    {DocSymbol::Grkepsilon, SymEmpty, "epsilon"},
    {DocSymbol::Grkzeta, SymEmpty, "zeta"},
    {DocSymbol::Grketa, SymEmpty, "eta"},
    {DocSymbol::Grktheta, SymEmpty, "theta"},
    {DocSymbol::Grkiota, SymEmpty, "iota"},
    {DocSymbol::Grkkappa, SymEmpty, "kappa"},
    {DocSymbol::Grklambda, SymEmpty, "lambda"},
    {DocSymbol::Grkmu, SymEmpty, "mu"},
    {DocSymbol::Grknu, SymEmpty, "nu"},
    {DocSymbol::Grkxi, SymEmpty, "xi"},
    {DocSymbol::Grkpi, SymEmpty, "pi"},
    {DocSymbol::Grkrho, SymEmpty, "rho"},
    {DocSymbol::Grksigma, SymEmpty, "sigma"},
    {DocSymbol::Grktau, SymEmpty, "tau"},
    {DocSymbol::Grkupsilon, SymEmpty, "upsilon"},
    {DocSymbol::Grkphi, SymEmpty, "phi"},
    {DocSymbol::Grkchi, SymEmpty, "chi"},
    {DocSymbol::Grkpsi, SymEmpty, "psi"},
    {DocSymbol::Grkomega, SymEmpty, "omega"},
    {DocSymbol::Grkvarsigma, SymEmpty, "sigmaf"},
    {DocSymbol::Section, SymEmpty, "sect"},
    {DocSymbol::Degree, SymEmpty, "deg"},
    {DocSymbol::Prime, SymEmpty, "prime"},
    {DocSymbol::DoublePrime, SymEmpty, "Prime"},
    {DocSymbol::Infinity, SymEmpty, "infin"},
    {DocSymbol::EmptySet, SymEmpty, "empty"},
    {DocSymbol::PlusMinus, SymEmpty, "plusmn"},
    {DocSymbol::Times, SymEmpty, "times"},
    {DocSymbol::Minus, SymEmpty, "minus"},
    {DocSymbol::CenterDot, SymEmpty, "sdot"},
    {DocSymbol::Partial, SymEmpty, "part"},
    {DocSymbol::Nabla, SymEmpty, "nabla"},
    {DocSymbol::SquareRoot, SymEmpty, "radic"},
    {DocSymbol::Perpendicular, SymEmpty, "perp"},
    {DocSymbol::Sum, SymEmpty, "sum"},
    {DocSymbol::Integral, SymEmpty, "int"},
    {DocSymbol::Product, SymEmpty, "prod"},
    {DocSymbol::Similar, SymEmpty, "sim"},
    {DocSymbol::Approx, SymEmpty, "asymp"},
    {DocSymbol::NotEqual, SymEmpty, "ne"},
    {DocSymbol::Equivalent, SymEmpty, "equiv"},
    {DocSymbol::Proportional, SymEmpty, "prop"},
    {DocSymbol::LessEqual, SymEmpty, "le"},
    {DocSymbol::GreaterEqual, SymEmpty, "ge"},
    {DocSymbol::LeftArrow, SymEmpty, "larr"},
    {DocSymbol::RightArrow, SymEmpty, "rarr"},
    {DocSymbol::SetIn, SymEmpty, "isin"},
    {DocSymbol::SetNotIn, SymEmpty, "notin"},
    {DocSymbol::LeftCeil, SymEmpty, "lceil"},
    {DocSymbol::RightCeil, SymEmpty, "rceil"},
    {DocSymbol::LeftFloor, SymEmpty, "lfloor"},
    {DocSymbol::RightFloor, SymEmpty, "rfloor"},
    {DocSymbol::Pipe, SymText, "|"},
};
// Derived from the table, so the range check in visit(DocSymbol *) follows when rows are added.
const int g_symbolCount = (int)(sizeof(g_symbols) / sizeof(g_symbols[0]));

// Element of each style, by DocStyleChange::Style; null writes nothing.
const char *const g_styleElements[] = {"bold",      "emphasis",    "computeroutput", "center", "small",
                                       "subscript", "superscript", "preformatted",   0,        0};

// Escaped blocks by DocVerbatim::Type: the element, or null for the types
// handled on their own (Code, XmlOnly).
const char *const g_verbatimElements[] = {0, "htmlonly", "manonly", "latexonly", "rtfonly",
                                          0, "verbatim", "dot",     "msc",       "docbookonly"};

// Indexed by the section type, so the order is binding. The first entry is an empty string, not
// null, and yields an empty kind attribute.
const char *const g_simpleSectKinds[] = {"",      "see",       "return", "author",    "authors",   "version",
                                         "since", "date",      "note",   "warning",   "copyright", "pre",
                                         "post",  "invariant", "remark", "attention", "par",       "rcs"};

const char *const g_paramSectKinds[] = {"", "param", "retval", "exception", "templateparam"};

// The null at index 0 stands for no stated direction and makes visitPre(DocParamList *) leave the
// attribute out.
const char *const g_paramDirections[] = {0, "in", "out", "inout"};

const char *const g_imageTypes[] = {"html", "latex", "rtf"};

// The table size is deduced from the array, so the bound cannot drift from the table. A negative
// or too large index gives null, the same answer as a null entry, and callers must handle both.
template <size_t N>
const char *lookup(const char *const (&table)[N], int i)
{
  return i >= 0 && (size_t)i < N ? table[i] : 0;
}

// Joins the two parts with "_1": file "classA" and anchor "b2" give "classA_1b2". The result is
// not escaped; callers pass it through convertToXML().
QCString idOf(const QCString &file, const QCString &anchor) { return file + "_1" + anchor; }

// A backslash is looked for only when the name has no slash. "img/a.png" gives "a.png", a bare
// name comes back unchanged, and a name ending in its separator gives an empty string.
QCString baseNameOf(const QCString &name)
{
  int i = name.findRev('/');
  if (i == -1) i = name.findRev('\\');
  return i == -1 ? name : name.mid((uint)i + 1);
}

} // namespace

XmlDocVisitor::XmlDocVisitor(FTextStream &t, CodeOutputInterface &ci)
    : DocVisitor(DocVisitor_XML), m_t(t), m_ci(ci), m_insidePre(false), m_hide(false)
{
}

// Frees the saved flags that are still on the stack when a run of include operators was not
// completed.
XmlDocVisitor::~XmlDocVisitor()
{
  while (!m_enabled.isEmpty()) delete m_enabled.pop();
}

// Accepts null and writes nothing for it or for an empty string. The result can stand in element
// content as well as in attribute values, and both uses occur below.
void XmlDocVisitor::filter(const char *str)
{
  if (str && *str) m_t << convertToXML(str);
}

void XmlDocVisitor::startLink(const QCString &ref, const QCString &file, const QCString &anchor)
{
  // The main page's file is indexpage.xml (index.xml is the index), so a
  // link to the page itself names that id.
  bool mainPage = ref.isEmpty() && anchor.isEmpty() && file == "index";
  // With file "classA", anchor "b2" and ref "ext" this gives the refid "classA_1b2", the kindref
  // "member" and the external attribute "ext". Without an anchor the refid is the file alone and
  // the kindref is "compound".
  m_t << "<ref refid=\"" << (mainPage ? QCString("indexpage") : convertToXML(file));
  if (!anchor.isEmpty()) m_t << "_1" << convertToXML(anchor);
  m_t << "\" kindref=\"" << (anchor.isEmpty() ? "compound" : "member") << "\"";
  if (!ref.isEmpty()) m_t << " external=\"" << convertToXML(ref) << "\"";
  m_t << ">";
}

void XmlDocVisitor::endLink() { m_t << "</ref>"; }

// Saves the flag in a heap object that belongs to the stack until popEnabled() or the destructor
// deletes it. Each push needs one matching pop.
void XmlDocVisitor::pushEnabled() { m_enabled.push(new bool(m_hide)); }

void XmlDocVisitor::popEnabled()
{
  bool *v = m_enabled.pop();
  ASSERT_TEXT(v != 0, "v!=0");
  if (v == 0) return; // a mis-marked run: the flag stays as it is
  m_hide = *v;
  delete v;
}

// The name is written as it stands and the end tag repeats it, so attributes cannot be passed
// here; elements that have them write their start tag by hand.
void XmlDocVisitor::startTag(const char *name, bool lf)
{
  m_t << "<" << name << ">";
  if (lf) m_t << "\n";
}

void XmlDocVisitor::endTag(const char *name, bool lf)
{
  m_t << "</" << name << ">";
  if (lf) m_t << "\n";
}

// Hands code to the language parser, which writes through m_ci and not through this class. The
// caller writes the surrounding element.
void XmlDocVisitor::writeCode(const QCString &langExt, const QCString &context, const QCString &text, bool isExample,
                              const QCString &exampleFile, const char *fileName)
{
  if (fileName)
  {
    QFileInfo cfi(fileName);
    // Lives only until this block ends, so its address must not be kept beyond the parse call. It
    // is made only when the caller gives a file name, as for includes with line numbers.
    FileDef fd(cfi.dirPath().utf8(), cfi.fileName().utf8());
    parseCodeFragment(m_ci, langExt, context, text, isExample, exampleFile, &fd);
    return;
  }
  parseCodeFragment(m_ci, langExt, context, text, isExample, exampleFile, 0);
}

//---------------------------------------------------------------------------
// Leaves

void XmlDocVisitor::visit(DocWord *w)
{
  if (m_hide) return;
  filter(w->word());
}

void XmlDocVisitor::visit(DocLinkedWord *w)
{
  if (m_hide) return;
  startLink(w->ref(), w->file(), w->anchor());
  filter(w->word());
  endLink();
}

void XmlDocVisitor::visit(DocWhiteSpace *w)
{
  if (m_hide) return;
  // Outside preformatted text any run of white space, line breaks included, becomes a single
  // blank. Inside it the characters are kept, since line breaks and indentation carry meaning
  // there.
  if (m_insidePre)
    m_t << w->chars();
  else
    m_t << " ";
}

void XmlDocVisitor::visit(DocSymbol *s)
{
  if (m_hide) return;
  int i = (int)s->symbol();
  // Index 0 is the unknown symbol and is left out together with values beyond the table. Both end
  // in the error message, and nothing is written.
  const SymbolRow *row = i > 0 && i < g_symbolCount ? &g_symbols[i] : 0;
  if (row == 0 || row->form == SymNone)
  {
    err("unknown symbol found\n");
    return;
  }
  switch (row->form)
  {
    case SymText: m_t << row->text; break;
    case SymEmpty: m_t << "<" << row->text << "/>"; break;
    case SymLetter:
    {
      // Makes a string of the single letter: an umlaut on "a" becomes an empty umlaut element
      // whose char attribute is "a".
      char letter[2] = {s->letter(), 0};
      m_t << "<" << row->text << " char=\"" << letter << "\"/>";
      break;
    }
    case SymNone: break;
  }
}

void XmlDocVisitor::visit(DocURL *u)
{
  if (m_hide) return;
  m_t << "<ulink url=\"";
  // The prefix goes only into the link target; the visible text stays the plain address.
  if (u->isEmail()) m_t << "mailto:";
  filter(u->url());
  m_t << "\">";
  filter(u->url());
  m_t << "</ulink>";
}

void XmlDocVisitor::visit(DocLineBreak *)
{
  if (m_hide) return;
  m_t << "<linebreak/>\n";
}

void XmlDocVisitor::visit(DocHorRuler *)
{
  if (m_hide) return;
  m_t << "<hruler/>\n";
}

// A style is not a composite node: its start and its end arrive as two separate leaves, told apart
// by enable(). Nothing here checks that they pair up.
void XmlDocVisitor::visit(DocStyleChange *s)
{
  if (m_hide) return;
  const char *element = lookup(g_styleElements, (int)s->style());
  if (element == 0) return;
  if (s->enable())
    startTag(element);
  else
    endTag(element);
  // Updated after the tag is written and only for visible nodes, so white space handling changes
  // exactly with the element in the output.
  if (s->style() == DocStyleChange::Preformatted) m_insidePre = s->enable();
}

void XmlDocVisitor::visit(DocVerbatim *s)
{
  if (m_hide) return;
  switch (s->type())
  {
    case DocVerbatim::Code:
      startTag("programlisting");
      writeCode(s->language(), s->context(), s->text(), s->isExample(), s->exampleFile());
      endTag("programlisting");
      return;
    // Copied without escaping, because the text is meant to be markup of the output itself. It has
    // to be well formed, or the whole file stops being so.
    case DocVerbatim::XmlOnly: m_t << s->text(); return;
    default: break;
  }
  const char *element = lookup(g_verbatimElements, (int)s->type());
  // Types without an element, and values beyond the table, write nothing at all.
  if (element == 0) return;
  startTag(element);
  filter(s->text());
  endTag(element);
}

void XmlDocVisitor::visit(DocAnchor *anc)
{
  if (m_hide) return;
  // Uses the same id form as startLink(), so that references to this anchor find it.
  m_t << "<anchor id=\"" << convertToXML(idOf(anc->file(), anc->anchor())) << "\"/>";
}

void XmlDocVisitor::visit(DocInclude *inc)
{
  if (m_hide) return;
  switch (inc->type())
  {
    case DocInclude::Include:
    case DocInclude::IncWithLines:
    case DocInclude::Snippet:
    {
      startTag("programlisting");
      bool snippet = inc->type() == DocInclude::Snippet;
      // A snippet is reduced to the part of the file named by its block id; the other two kinds
      // show the whole text.
      QCString text = snippet ? extractBlock(inc->text(), inc->blockId()) : inc->text();
      // A named copy keeps the characters alive while writeCode() uses the pointer from
      // file.data().
      QCString file = inc->file();
      writeCode(inc->extension(), inc->context(), text, inc->isExample(), inc->exampleFile(),
                inc->type() == DocInclude::IncWithLines ? file.data() : 0);
      endTag("programlisting");
      break;
    }
    case DocInclude::VerbInclude:
      startTag("verbatim");
      filter(inc->text());
      endTag("verbatim");
      break;
    case DocInclude::HtmlInclude:
      startTag("htmlonly");
      filter(inc->text());
      endTag("htmlonly");
      break;
    // Writes nothing itself; the parts of such a file are shown by the include operators that
    // follow.
    case DocInclude::DontInclude: break;
  }
}

void XmlDocVisitor::visit(DocIncOperator *op)
{
  // There is no early return on m_hide here, because the pushes and pops must stay balanced even
  // when nothing is shown. The first operator opens the listing, saves the surrounding state and
  // hides whatever comes between the operators.
  if (op->isFirst())
  {
    if (!m_hide) startTag("programlisting");
    pushEnabled();
    m_hide = true;
  }
  if (op->type() != DocIncOperator::Skip)
  {
    // Brings back the state from before the run for just this piece of code, then hides again. In
    // a visible run of a writing, a skipping and a writing operator, the saved false is popped and
    // pushed twice and two pieces are written. In a hidden run the saved value is true, so nothing
    // appears.
    popEnabled();
    if (!m_hide) writeCode(QCString(), op->context(), op->text(), op->isExample(), op->exampleFile());
    pushEnabled();
    m_hide = true;
  }
  if (op->isLast())
  {
    // Takes the last saved flag off, which leaves the stack as deep as before the run and m_hide
    // at its old value. The end tag is then written under the same condition as the start tag was.
    popEnabled();
    if (!m_hide) endTag("programlisting");
  }
}

void XmlDocVisitor::visit(DocFormula *f)
{
  if (m_hide) return;
  m_t << "<formula id=\"" << f->id() << "\">";
  filter(f->text());
  m_t << "</formula>";
}

void XmlDocVisitor::visit(DocIndexEntry *ie)
{
  if (m_hide) return;
  // The secondary entry is always written empty, because the node supplies only one text.
  m_t << "<indexentry><primaryie>";
  filter(ie->entry());
  m_t << "</primaryie><secondaryie></secondaryie></indexentry>";
}

void XmlDocVisitor::visit(DocSimpleSectSep *)
{
  if (m_hide) return;
  m_t << "<simplesectsep/>";
}

void XmlDocVisitor::visit(DocCite *cite)
{
  if (m_hide) return;
  // A citation that could not be resolved has no file and is written as its text alone. The test
  // is stored once so that start and end of the link agree.
  bool linked = !cite->file().isEmpty();
  if (linked) startLink(cite->ref(), cite->file(), cite->anchor());
  filter(cite->text());
  if (linked) endLink();
}

//---------------------------------------------------------------------------
// Composite nodes with an element of their own

// Start and end of an element without attributes, with the line feeds the
// node kind takes after each tag.
#define XML_PLAIN_NODE(T, NAME, LF_START, LF_END)                                                                      \
  void XmlDocVisitor::visitPre(T *)                                                                                    \
  {                                                                                                                    \
    if (m_hide) return;                                                                                                \
    startTag(NAME, LF_START);                                                                                          \
  }                                                                                                                    \
  void XmlDocVisitor::visitPost(T *)                                                                                   \
  {                                                                                                                    \
    if (m_hide) return;                                                                                                \
    endTag(NAME, LF_END);                                                                                              \
  }

// Each use defines both visit methods of a node kind, and since they share one name argument the
// tags cannot differ. The two flags are the line feeds: DocSimpleListItem has none after its start
// tag and one after its end tag. Nodes with attributes or conditions have their pairs written out
// below.
XML_PLAIN_NODE(DocAutoListItem, "listitem", false, false)
XML_PLAIN_NODE(DocTitle, "title", false, false)
XML_PLAIN_NODE(DocSimpleList, "itemizedlist", true, true)
XML_PLAIN_NODE(DocSimpleListItem, "listitem", false, true)
XML_PLAIN_NODE(DocHtmlListItem, "listitem", true, true)
XML_PLAIN_NODE(DocHtmlDescList, "variablelist", true, true)
XML_PLAIN_NODE(DocHtmlDescData, "listitem", false, true)
XML_PLAIN_NODE(DocHtmlRow, "row", true, true)
XML_PLAIN_NODE(DocHtmlCaption, "caption", false, true)
XML_PLAIN_NODE(DocInternal, "internal", false, true)
XML_PLAIN_NODE(DocSecRefList, "toclist", true, true)
XML_PLAIN_NODE(DocHtmlBlockQuote, "blockquote", false, false)
#undef XML_PLAIN_NODE

// The schema nests no paragraphs: one inside another (an inherited text
// copied in) closes the outer one, which goes on after it.
void XmlDocVisitor::visitPre(DocPara *p)
{
  if (m_hide) return;
  // The end tag here belongs to the outer paragraph, which is still open.
  if (paragraphInParagraph(p)) endTag("para", false);
  startTag("para", false);
}

// Mirrors the start: the inner paragraph is closed first, then the outer one is opened again. An
// outer paragraph with text A, an inner paragraph B and then text C comes out as three siblings A,
// B and C. Both methods must get the same answer from paragraphInParagraph(), or the tags no
// longer balance.
void XmlDocVisitor::visitPost(DocPara *p)
{
  if (m_hide) return;
  endTag("para", false);
  if (paragraphInParagraph(p)) startTag("para", false);
}

// For nodes without an element of their own; whatever their children write still appears.
#define XML_SILENT_NODE(T)                                                                                             \
  void XmlDocVisitor::visitPre(T *) {}                                                                                 \
  void XmlDocVisitor::visitPost(T *) {}

XML_SILENT_NODE(DocRoot)
XML_SILENT_NODE(DocText)
XML_SILENT_NODE(DocVhdlFlow)
#undef XML_SILENT_NODE

void XmlDocVisitor::visitPre(DocAutoList *l)
{
  if (m_hide) return;
  startTag(l->isEnumList() ? "orderedlist" : "itemizedlist", true);
}

// The element name is worked out again from the node, so isEnumList() must not change between the
// two calls.
void XmlDocVisitor::visitPost(DocAutoList *l)
{
  if (m_hide) return;
  endTag(l->isEnumList() ? "orderedlist" : "itemizedlist", true);
}

void XmlDocVisitor::visitPre(DocSimpleSect *s)
{
  if (m_hide) return;
  const char *kind = lookup(g_simpleSectKinds, (int)s->type());
  // A type outside the table still gets its element, with an empty kind, because visitPost()
  // writes the end tag without looking at the type.
  m_t << "<simplesect kind=\"" << (kind ? kind : "") << "\">";
}

void XmlDocVisitor::visitPost(DocSimpleSect *)
{
  if (m_hide) return;
  endTag("simplesect", true);
}

void XmlDocVisitor::visitPre(DocSection *s)
{
  if (m_hide) return;
  // The level is part of the element name: level 2 opens sect2, and visitPost() must build the
  // same name from it. The id is the file name, followed by "_1" and the anchor when there is one.
  m_t << "<sect" << s->level() << " id=\"" << convertToXML(s->file());
  if (!s->anchor().isEmpty()) m_t << "_1" << convertToXML(s->anchor());
  m_t << "\">\n";
  m_t << "<title>";
  filter(s->title());
  m_t << "</title>\n";
}

void XmlDocVisitor::visitPost(DocSection *s)
{
  if (m_hide) return;
  m_t << "</sect" << s->level() << ">\n";
}

void XmlDocVisitor::visitPre(DocHtmlList *s)
{
  if (m_hide) return;
  // Every type other than Ordered becomes an itemized list, in the start tag here and in the end
  // tag alike.
  startTag(s->type() == DocHtmlList::Ordered ? "orderedlist" : "itemizedlist", true);
}

void XmlDocVisitor::visitPost(DocHtmlList *s)
{
  if (m_hide) return;
  endTag(s->type() == DocHtmlList::Ordered ? "orderedlist" : "itemizedlist", true);
}

void XmlDocVisitor::visitPre(DocHtmlDescTitle *)
{
  if (m_hide) return;
  // Opens two elements, and visitPost() closes both. The description therefore follows the entry
  // as a listitem beside it, written for DocHtmlDescData, and is not nested in it.
  m_t << "<varlistentry><term>";
}

void XmlDocVisitor::visitPost(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_t << "</term></varlistentry>\n";
}

void XmlDocVisitor::visitPre(DocHtmlTable *t)
{
  if (m_hide) return;
  m_t << "<table rows=\"" << t->numRows() << "\" cols=\"" << t->numColumns() << "\">";
}

void XmlDocVisitor::visitPost(DocHtmlTable *)
{
  if (m_hide) return;
  endTag("table", true);
}

void XmlDocVisitor::visitPre(DocHtmlCell *c)
{
  if (m_hide) return;
  m_t << "<entry thead=\"" << (c->isHeading() ? "yes" : "no") << "\">";
}

void XmlDocVisitor::visitPost(DocHtmlCell *)
{
  if (m_hide) return;
  endTag("entry");
}

void XmlDocVisitor::visitPre(DocHRef *href)
{
  if (m_hide) return;
  // The URL comes from the text as written: "&" in it must not end the file.
  m_t << "<ulink url=\"" << convertToXML(href->url()) << "\">";
}

void XmlDocVisitor::visitPost(DocHRef *)
{
  if (m_hide) return;
  endTag("ulink");
}

void XmlDocVisitor::visitPre(DocHtmlHeader *header)
{
  if (m_hide) return;
  m_t << "<heading level=\"" << header->level() << "\">";
}

void XmlDocVisitor::visitPost(DocHtmlHeader *)
{
  if (m_hide) return;
  endTag("heading", true);
}

void XmlDocVisitor::visitPre(DocImage *img)
{
  if (m_hide) return;
  // The directory is dropped from the name, and the same bare name is used for the attribute and
  // for the copy.
  QCString baseName = baseNameOf(img->name());
  const char *type = lookup(g_imageTypes, (int)img->type());
  m_t << "<image type=\"" << (type ? type : "") << "\" name=\"" << convertToXML(baseName) << "\"";
  // At most one size is written: the width wins, and the height counts only when no width is
  // given.
  if (!img->width().isEmpty())
    m_t << " width=\"" << convertToXML(img->width()) << "\"";
  else if (!img->height().isEmpty())
    m_t << " height=\"" << convertToXML(img->height()) << "\"";
  m_t << ">";
  // Visiting the node has an effect beyond the stream: the image is copied to the XML output
  // directory. Hidden images return earlier and are not copied, and a name that ends in a
  // separator has no file to copy.
  if (!baseName.isEmpty()) copyRegisteredImage(baseName, options().XML_OUTPUT);
}

void XmlDocVisitor::visitPost(DocImage *)
{
  if (m_hide) return;
  endTag("image", true);
}

void XmlDocVisitor::visitPre(DocDotFile *df)
{
  if (m_hide) return;
  // Only the name is written, with its path as the node gives it; the graph itself is not read
  // here.
  m_t << "<dotfile name=\"" << convertToXML(df->file()) << "\">";
}

void XmlDocVisitor::visitPost(DocDotFile *)
{
  if (m_hide) return;
  endTag("dotfile", true);
}

void XmlDocVisitor::visitPre(DocMscFile *df)
{
  if (m_hide) return;
  m_t << "<mscfile name=\"" << convertToXML(df->file()) << "\">";
}

void XmlDocVisitor::visitPost(DocMscFile *)
{
  if (m_hide) return;
  endTag("mscfile", true);
}

void XmlDocVisitor::visitPre(DocLink *lnk)
{
  if (m_hide) return;
  // An unresolved link is its text alone, as for \ref.
  if (!lnk->file().isEmpty()) startLink(lnk->ref(), lnk->file(), lnk->anchor());
}

void XmlDocVisitor::visitPost(DocLink *lnk)
{
  if (m_hide) return;
  // Must repeat the test of visitPre(), or an unresolved link would get an end tag without a
  // start.
  if (!lnk->file().isEmpty()) endLink();
}

void XmlDocVisitor::visitPre(DocRef *ref)
{
  if (m_hide) return;
  // A subpage is a page of its own, so its anchor is dropped and the link becomes one of kind
  // "compound".
  if (!ref->file().isEmpty()) startLink(ref->ref(), ref->file(), ref->isSubPage() ? QCString() : ref->anchor());
  // When the author gave a link text, the children write it. Otherwise the title of the target
  // stands in, also for an unresolved reference without a link.
  if (!ref->hasLinkText()) filter(ref->targetTitle());
}

void XmlDocVisitor::visitPost(DocRef *ref)
{
  if (m_hide) return;
  if (!ref->file().isEmpty()) endLink();
}

void XmlDocVisitor::visitPre(DocSecRefItem *ref)
{
  if (m_hide) return;
  // The id has the form written by visit(DocAnchor *), which lets an entry of the list be matched
  // with its anchor.
  m_t << "<tocitem id=\"" << convertToXML(idOf(ref->file(), ref->anchor())) << "\">";
}

void XmlDocVisitor::visitPost(DocSecRefItem *)
{
  if (m_hide) return;
  endTag("tocitem", true);
}

void XmlDocVisitor::visitPre(DocParamSect *s)
{
  if (m_hide) return;
  const char *kind = lookup(g_paramSectKinds, (int)s->type());
  // Catches a type that has no kind, either the empty first entry or a value beyond the table. If
  // the assertion lets the program go on, the element is still written with an empty kind, so the
  // end tag keeps its partner.
  if (kind == 0 || *kind == 0) ASSERT(0);
  m_t << "<parameterlist kind=\"" << (kind ? kind : "") << "\">";
}

void XmlDocVisitor::visitPost(DocParamSect *)
{
  if (m_hide) return;
  endTag("parameterlist", true);
}

// Writes one entry of a type or name list by calling the leaf visitor directly. The kind is tested
// before the cast, and an entry of another kind writes nothing, which leaves its surrounding
// element empty.
void XmlDocVisitor::writeParamWord(DocNode *n)
{
  if (n->kind() == DocNode::Kind_Word)
    visit((DocWord *)n);
  else if (n->kind() == DocNode::Kind_LinkedWord)
    visit((DocLinkedWord *)n);
}

void XmlDocVisitor::visitPre(DocParamList *pl)
{
  if (m_hide) return;
  // Names first, description after: the two names lists are finished in this method, while the
  // description stays open for the children and is closed by visitPost().
  m_t << "<parameteritem>\n<parameternamelist>\n";
  QListIterator<DocNode> li(pl->parameters());
  for (DocNode *param; (param = li.current()); ++li)
  {
    // Every type of the item is repeated before each name.
    QListIterator<DocNode> ti(pl->paramTypes());
    for (DocNode *type; (type = ti.current()); ++ti)
    {
      m_t << "<parametertype>";
      writeParamWord(type);
      m_t << "</parametertype>\n";
    }
    m_t << "<parametername";
    // The direction belongs to the whole item, so every name in it gets the same attribute. For
    // names a and b with type int and direction "in", the output is int, a, int, b, with "in" on
    // both names.
    const char *dir = lookup(g_paramDirections, (int)pl->direction());
    if (dir) m_t << " direction=\"" << dir << "\"";
    m_t << ">";
    writeParamWord(param);
    m_t << "</parametername>\n";
  }
  m_t << "</parameternamelist>\n<parameterdescription>\n";
}

void XmlDocVisitor::visitPost(DocParamList *)
{
  if (m_hide) return;
  m_t << "</parameterdescription>\n</parameteritem>\n";
}

void XmlDocVisitor::visitPre(DocXRefItem *x)
{
  if (m_hide) return;
  // The description is left open here; the children fill it before visitPost() closes it and the
  // section.
  m_t << "<xrefsect id=\"" << convertToXML(idOf(x->file(), x->anchor())) << "\"><xreftitle>";
  filter(x->title());
  m_t << "</xreftitle><xrefdescription>";
}

void XmlDocVisitor::visitPost(DocXRefItem *)
{
  if (m_hide) return;
  m_t << "</xrefdescription></xrefsect>";
}

void XmlDocVisitor::visitPre(DocInternalRef *ref)
{
  if (m_hide) return;
  // The empty first argument marks the target as part of this documentation, so no external
  // attribute is written. Unlike DocRef, the link is written without testing for a file, and
  // visitPost() closes it the same way.
  startLink(QCString(), ref->file(), ref->anchor());
}

void XmlDocVisitor::visitPost(DocInternalRef *)
{
  if (m_hide) return;
  endLink();
  // Keeps the link apart from the text that follows it.
  m_t << " ";
}

void XmlDocVisitor::visitPre(DocCopy *c)
{
  if (m_hide) return;
  // Records only which documentation is to be copied; the link text is escaped because it becomes
  // an attribute value.
  m_t << "<copydoc link=\"" << convertToXML(c->link()) << "\">";
}

void XmlDocVisitor::visitPost(DocCopy *)
{
  if (m_hide) return;
  endTag("copydoc", true);
}
