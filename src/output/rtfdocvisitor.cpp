// The RTF rendering of documentation trees.
#include "output/rtfdocvisitor.h"

#include <string.h>

#include "qfileinfo.h"
#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "graph/dot.h"
#include "graph/figurename.h"
#include "graph/msc.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/parserintf.h"
#include "output/outputgen.h"
#include "output/rtfgen.h"
#include "output/rtfstyle.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"

namespace
{

// The counters number the inline dot and msc blocks, so each block gets a source file name of its
// own: the third dot block becomes inline_dotgraph_3.dot. They are shared by all visitors, because
// a visitor that counted for itself would reuse the names of the one before it.
int g_dotindex = 1;
int g_mscindex = 1;

// Closes the groups left open by the bookmark and URL link starts. The three braces must stay in
// step with what those helpers open, or every group after a link is off by one.
const char k_linkEnd[] = "}}}";

// Looks up a style whose name does not depend on the indentation, such as "Heading5". An unknown
// name yields an empty string, so the text keeps the formatting around it; getStyle() is the
// counterpart for styles with one variant per depth.
QCString styleRef(const char *name)
{
  StyleData *sd = rtf_Style.find(name);
  return sd ? sd->reference : QCString();
}

bool hyperlinks() { return options().RTF_HYPERLINKS; }

//! An accent and the letters that have a Latin-1 form with it, with their
//! code points in the same order.
struct RtfAccent
{
  // The position of a letter in `letters` is the index of its code in `codes`, so the two must be
  // edited together. The longest row, Acute, has 12 letters and fills the array completely; a
  // longer one needs a larger array.
  DocSymbol::SymType type;
  const char *letters;
  unsigned char codes[12];
};

const RtfAccent g_accents[] = {
    {DocSymbol::Uml, "AEIOUaeiouy", {0xC4, 0xCB, 0xCF, 0xD6, 0xDC, 0xE4, 0xEB, 0xEF, 0xF6, 0xFC, 0xFF}},
    {DocSymbol::Acute, "AEIOUYaeiouy", {0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xDD, 0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xFD}},
    {DocSymbol::Grave, "AEIOUaeiou", {0xC0, 0xC8, 0xCC, 0xD2, 0xD9, 0xE0, 0xE8, 0xEC, 0xF2, 0xF9}},
    {DocSymbol::Circ, "AEIOUaeiou", {0xC2, 0xCA, 0xCE, 0xD4, 0xDB, 0xE2, 0xEA, 0xEE, 0xF4, 0xFB}},
    {DocSymbol::Tilde, "ANOano", {0xC3, 0xD1, 0xD5, 0xE3, 0xF1, 0xF5}},
    {DocSymbol::Cedil, "Cc", {0xC7, 0xE7}},
    {DocSymbol::Slash, "Oo", {0xD8, 0xF8}},
    {DocSymbol::Ring, "Aa", {0xC5, 0xE5}},
};

//! A Latin-1 character as UTF-8, like all other text: the merge recodes it.
QCString latin1AsUtf8(unsigned char c)
{
  // Builds the two-byte UTF-8 form, which is right only for codes from 0x80 up. For 0xE4 the first
  // byte is 0xC0 | 3 = 0xC3 and the second is 0x80 | 0x24 = 0xA4. An ASCII code would come out as
  // an invalid overlong sequence, so plain letters are written directly.
  char s[3] = {(char)(0xC0 | (c >> 6)), (char)(0x80 | (c & 0x3F)), 0};
  return s;
}

// The texts go to the stream without filter(), so they must already be valid RTF: the backslash is
// returned doubled because a single one would start a control word. Null means that the symbol has
// no entry here.
const char *symbolText(DocSymbol::SymType type)
{
  switch (type)
  {
    case DocSymbol::BSlash: return "\\\\";
    case DocSymbol::At: return "@";
    case DocSymbol::Less: return "<";
    case DocSymbol::Greater: return ">";
    case DocSymbol::Amp: return "&";
    case DocSymbol::Dollar: return "$";
    case DocSymbol::Hash: return "#";
    case DocSymbol::Percent: return "%";
    case DocSymbol::Pipe: return "|";
    case DocSymbol::DoubleColon: return "::";
    case DocSymbol::Copy: return "(C)";
    case DocSymbol::Tm: return "(TM)";
    case DocSymbol::Reg: return "(R)";
    case DocSymbol::Apos: return "'";
    case DocSymbol::Quot: return "\"";
    case DocSymbol::Lsquo: return "`";
    case DocSymbol::Rsquo: return "'";
    case DocSymbol::Ldquo: return "\"";
    case DocSymbol::Rdquo: return "\"";
    case DocSymbol::Ndash: return "-";
    case DocSymbol::Mdash: return "--";
    case DocSymbol::Nbsp: return "\\~ ";
    case DocSymbol::Prime: return "'";
    case DocSymbol::DoublePrime: return "\"";
    case DocSymbol::Minus: return "-";
    case DocSymbol::CenterDot: return ".";
    case DocSymbol::Infinity: return "inf ";
    case DocSymbol::EmptySet: return "empty ";
    case DocSymbol::Partial: return "partial ";
    case DocSymbol::Nabla: return "nabla ";
    case DocSymbol::SquareRoot: return "sqrt ";
    case DocSymbol::Perpendicular: return "perp ";
    case DocSymbol::Sum: return "sum ";
    case DocSymbol::Integral: return "int ";
    case DocSymbol::Product: return "prod ";
    case DocSymbol::Similar: return "~";
    case DocSymbol::Approx: return "approx ";
    case DocSymbol::NotEqual: return "!=";
    case DocSymbol::Equivalent: return "equiv ";
    case DocSymbol::Proportional: return "propto ";
    case DocSymbol::LessEqual: return "<=";
    case DocSymbol::GreaterEqual: return ">=";
    case DocSymbol::LeftArrow: return "<-";
    case DocSymbol::RightArrow: return "->";
    case DocSymbol::SetIn: return "in ";
    case DocSymbol::SetNotIn: return "notin ";
    case DocSymbol::LeftCeil: return "lceil ";
    case DocSymbol::RightCeil: return "rceil ";
    case DocSymbol::LeftFloor: return "lfloor ";
    case DocSymbol::RightFloor: return "rfloor ";
    case DocSymbol::GrkGamma: return "Gamma ";
    case DocSymbol::GrkDelta: return "Delta ";
    case DocSymbol::GrkTheta: return "Theta ";
    case DocSymbol::GrkLambda: return "Lambda ";
    case DocSymbol::GrkXi: return "Xi ";
    case DocSymbol::GrkPi: return "Pi ";
    case DocSymbol::GrkSigma: return "Sigma ";
    case DocSymbol::GrkUpsilon: return "Upsilon ";
    case DocSymbol::GrkPhi: return "Phi ";
    case DocSymbol::GrkPsi: return "Psi ";
    case DocSymbol::GrkOmega: return "Omega ";
    case DocSymbol::Grkvarsigma: return "sigma ";
    default: return 0;
  }
}

//! The names of the small Greek letters, in the order of the enumeration.
const char *const g_smallGreek[] = {"alpha ", "beta ",  "gamma ",   "delta ", "epsilon ", "zeta ", "eta ",  "theta ",
                                    "iota ",  "kappa ", "lambda ",  "mu ",    "nu ",      "xi ",   "pi ",   "rho ",
                                    "sigma ", "tau ",   "upsilon ", "phi ",   "chi ",     "psi ",  "omega "};

//! The Latin-1 code of the symbols that are one Latin-1 character; 0 for
//! the others.
unsigned char latin1Symbol(DocSymbol::SymType type)
{
  // Zero can serve as the "none" answer because no symbol in the table has that code;
  // visit(DocSymbol) relies on it to go on to the other tables.
  switch (type)
  {
    case DocSymbol::Szlig: return 0xDF;
    case DocSymbol::Aelig: return 0xE6;
    case DocSymbol::AElig: return 0xC6;
    case DocSymbol::Section: return 0xA7;
    case DocSymbol::Degree: return 0xB0;
    case DocSymbol::PlusMinus: return 0xB1;
    case DocSymbol::Times: return 0xD7;
    default: return 0;
  }
}

//! The right edges in percent of the page width of each parameter-table
//! layout: none, direction, type, both columns; the first number counts.
const int g_columnPos[4][5] = {
    {2, 25, 100, 100, 100}, {3, 14, 35, 100, 100}, {3, 25, 50, 100, 100}, {4, 14, 35, 55, 100}};

// Turns the cell's align attribute into a paragraph control word. Name and value are compared in
// lower case, and the first align attribute decides even if its value is neither center nor right.
// An empty result leaves the default alignment; the blank in the other results ends the control
// word so that the cell text cannot run into it.
QCString align(DocHtmlCell *cell)
{
  HtmlAttribListIterator li(cell->attribs());
  for (HtmlAttrib *opt; (opt = li.current()); ++li)
  {
    if (opt->name.lower() != "align") continue;
    QCString v = opt->value.lower();
    if (v == "center") return "\\qc ";
    if (v == "right") return "\\qr ";
    return "";
  }
  return "";
}

// Decides between rows of a table and plain indented paragraphs. The pre and post visits of
// parameter sections and lists all ask it, so that cells, rows and indentation opened by one are
// closed by the other.
bool usesTable(DocParamSect::Type type)
{
  return type == DocParamSect::Param || type == DocParamSect::RetVal || type == DocParamSect::Exception ||
         type == DocParamSect::TemplateParam;
}

//! Writes `content` into the new file `name`; false, reported, when it
//! cannot be written.
bool writeGraphSource(const QCString &name, const QCString &content)
{
  // The `err` function is handed over as the reporter, and open() gets the message for a failure,
  // so callers need no message of their own. The return value of commit() counts too: a file that
  // opened may still fail to be completed.
  ReplaceFile f(err);
  if (!f.open(name, "Could not open file %s for writing\n")) return false;
  removeGraphSourceAtStop(name);
  f.file().writeBlock(content.data(), content.length());
  return f.commit();
}

} // namespace

// Four pieces of state steer the visits. While m_hide is set, text is suppressed. m_lastIsPara
// says that the output already stands at a paragraph end, so that the next block does not add a
// blank one. m_indentLevel picks the style variant and the list entry of the current depth.
// m_insidePre makes white space count. Code fragments go through `ci` while the groups around them
// go to `t`, so both must end up in the same output or the code would land outside its group.
RTFDocVisitor::RTFDocVisitor(FTextStream &t, CodeOutputInterface &ci, const char *langExt)
    : DocVisitor(DocVisitor_RTF), m_t(t), m_ci(ci), m_insidePre(false), m_hide(false), m_indentLevel(0),
      m_lastIsPara(false), m_langExt(langExt)
{
  // Lets the stack free the saved states still on it when the visitor is destroyed. pop() hands
  // its item over without deleting it, which is why popEnabled() deletes it itself.
  m_enabled.setAutoDelete(TRUE);
}

RTFDocVisitor::~RTFDocVisitor() {}

// Starts the numbering at 1 again. Doing this between two documents of one output directory would
// make later blocks take the file names of earlier ones.
void RTFDocVisitor::resetGraphCounters()
{
  g_dotindex = 1;
  g_mscindex = 1;
}

void RTFDocVisitor::filter(const char *str, bool verbatim) { writeRtfEscaped(m_t, str, verbatim); }

// Appends the current depth to the name, so "ListBullet" at level 2 looks up "ListBullet2". Every
// name passed here therefore needs a style for each reachable level. Call it after the level has
// been changed, not before, or the text gets the indentation of the enclosing block.
QCString RTFDocVisitor::getStyle(const char *name)
{
  QCString n;
  n.sprintf("%s%d", name, m_indentLevel);
  StyleData *sd = rtf_Style.find(n);
  ASSERT(sd != 0);
  return sd ? sd->reference : QCString();
}

void RTFDocVisitor::incIndentLevel()
{
  // The level is used as an index into rtf_listItemInfo and as a suffix of style names, so it
  // stops at rtf_maxIndentLevels - 1. Deeper nesting is shown at the deepest level.
  if (m_indentLevel < rtf_maxIndentLevels - 1) m_indentLevel++;
}

void RTFDocVisitor::decIndentLevel()
{
  if (m_indentLevel > 0) m_indentLevel--;
}

// Saves the present state and leaves it unchanged; the caller sets m_hide afterwards. Inside a
// part that is already hidden the saved value is true, so the matching popEnabled() does not
// reveal anything early.
void RTFDocVisitor::pushEnabled() { m_enabled.push(new bool(m_hide)); }

// An unbalanced pop keeps the current state.
void RTFDocVisitor::popEnabled()
{
  bool *v = m_enabled.pop();
  ASSERT(v != 0);
  if (v == 0) return;
  m_hide = *v;
  delete v;
}

// Only a target without a `ref` is linked, and only when hyperlinks are on; otherwise the text is
// set in bold. The two forms open a different number of groups, so endLink() must be given the
// same `ref` to choose the right closing.
void RTFDocVisitor::startLink(const QCString &ref, const QCString &file, const QCString &anchor)
{
  if (ref.isEmpty() && hyperlinks())
    writeRtfBookmarkLinkStart(m_t, rtfTargetText(file, anchor));
  else
    m_t << "{\\b ";
  m_lastIsPara = false;
}

void RTFDocVisitor::endLink(const QCString &ref)
{
  m_t << (ref.isEmpty() && hyperlinks() ? k_linkEnd : "}");
  m_lastIsPara = false;
}

//----------------------------------------------------------------------------
// Leaves and inline content

void RTFDocVisitor::visit(DocWord *w)
{
  if (m_hide) return;
  filter(w->word());
  m_lastIsPara = false;
}

void RTFDocVisitor::visit(DocLinkedWord *w)
{
  if (m_hide) return;
  startLink(w->ref(), w->file(), w->anchor());
  filter(w->word());
  endLink(w->ref());
  m_lastIsPara = false;
}

// RTF takes a bare line feed for a blank: preformatted lines end their
// paragraphs, or they would run together.
void RTFDocVisitor::visit(DocWhiteSpace *w)
{
  if (m_hide) return;
  if (m_insidePre)
    filter(w->chars(), true);
  else
    m_t << " ";
  m_lastIsPara = false;
}

void RTFDocVisitor::visit(DocSymbol *s)
{
  if (m_hide) return;
  DocSymbol::SymType type = s->symbol();
  for (const RtfAccent &a : g_accents)
  {
    if (a.type != type) continue;
    // The test for a zero letter is needed because strchr() finds the terminator when asked for 0.
    // The resulting index would be the length of the string, which for the 12 letters of Acute is
    // one past the end of the codes.
    const char *pos = s->letter() ? strchr(a.letters, s->letter()) : 0;
    if (pos)
      m_t << latin1AsUtf8(a.codes[pos - a.letters]);
    else if (type == DocSymbol::Uml && s->letter() == 'Y')
      m_t << "Y"; // Latin-1 has no capital Y with diaeresis
    else
      m_t << "?";
    m_lastIsPara = false;
    return;
  }
  // The tables are asked in a fixed order: Latin-1 characters, then the small Greek letters by
  // their distance from Grkalpha, then the texts. The Greek names have no omicron, so an
  // enumerator added between Grkalpha and Grkomega needs its name at the same place or all later
  // letters shift.
  if (unsigned char c = latin1Symbol(type))
    m_t << latin1AsUtf8(c);
  else if (type >= DocSymbol::Grkalpha && type <= DocSymbol::Grkomega)
    m_t << g_smallGreek[type - DocSymbol::Grkalpha];
  else if (const char *text = symbolText(type))
    m_t << text;
  else
    err("unknown symbol found\n");
  m_lastIsPara = false;
}

void RTFDocVisitor::visit(DocURL *u)
{
  if (m_hide) return;
  if (hyperlinks())
  {
    // Only the link target gets the mailto: prefix; the visible text stays the bare address.
    QCString url = u->isEmail() ? "mailto:" + u->url() : u->url();
    writeRtfUrlLinkStart(m_t, url);
    filter(u->url());
    m_t << k_linkEnd << "\n";
  }
  else
  {
    m_t << "{\\f2 ";
    filter(u->url());
    m_t << "}";
  }
  m_lastIsPara = false;
}

void RTFDocVisitor::visit(DocLineBreak *)
{
  if (m_hide) return;
  m_t << "\\par";
  m_lastIsPara = true;
}

void RTFDocVisitor::visit(DocHorRuler *)
{
  if (m_hide) return;
  m_t << "{\\pard\\widctlpar\\brdrb\\brdrs\\brdrw5\\brsp20 \\adjustright \\par}\n";
  m_lastIsPara = true;
}

void RTFDocVisitor::visit(DocStyleChange *s)
{
  if (m_hide) return;
  m_lastIsPara = false;
  const bool on = s->enable();
  // Stays null only for the styles that return in the default case, so the last line never streams
  // a null pointer. Each of the simple styles opens exactly one group, which is why a single
  // closing brace ends any of them.
  const char *start = 0;
  switch (s->style())
  {
    case DocStyleChange::Bold: start = "{\\b "; break;
    case DocStyleChange::Italic: start = "{\\i "; break;
    case DocStyleChange::Code: start = "{\\f2 "; break;
    case DocStyleChange::Subscript:
    case DocStyleChange::Small: start = "{\\sub "; break;
    case DocStyleChange::Superscript: start = "{\\super "; break;
    case DocStyleChange::Center: start = "{\\qc "; break;
    case DocStyleChange::Preformatted:
      if (on)
      {
        m_t << "{\n\\par\n" << rtf_Style_Reset << getStyle("CodeExample");
        // From here on white space is written through filter() with its line feeds kept, until the
        // style is switched off. Outside such a block a run of white space shrinks to one blank.
        m_insidePre = true;
      }
      else
      {
        m_insidePre = false;
        m_t << "\\par}\n";
      }
      m_lastIsPara = true;
      return;
    default: return; // span and div
  }
  m_t << (on ? start : "} ");
}

void RTFDocVisitor::visit(DocAnchor *anc)
{
  if (m_hide) return;
  // startLink() also builds its target with rtfTargetText(), so a link and its bookmark agree only
  // as long as both use it. The start and end marks stand directly together: the bookmark is a
  // position and covers no text.
  QCString name = rtfFormatBmkStr(rtfTargetText(anc->file(), anc->anchor()));
  m_t << "{\\bkmkstart " << name << "}\n";
  m_t << "{\\bkmkend " << name << "}\n";
  m_lastIsPara = false;
}

// A formula's source is text: its backslashes are no control words.
void RTFDocVisitor::visit(DocFormula *f)
{
  if (m_hide) return;
  filter(f->text());
  m_lastIsPara = false;
}

void RTFDocVisitor::visit(DocIndexEntry *i)
{
  if (m_hide) return;
  // An \xe group is an index entry and \v hides its text, so the words reach the index without
  // showing up in the paragraph.
  m_t << "{\\xe \\v ";
  filter(i->entry());
  m_t << "}\n";
  m_lastIsPara = false;
}

void RTFDocVisitor::visit(DocSimpleSectSep *) {}

void RTFDocVisitor::visit(DocCite *cite)
{
  if (m_hide) return;
  if (!cite->file().isEmpty())
  {
    startLink(cite->ref(), cite->file(), cite->anchor());
    filter(cite->text());
    endLink(cite->ref());
    return;
  }
  m_t << "{\\b ";
  filter(cite->text());
  m_t << "}";
}

void RTFDocVisitor::visitPre(DocLink *lnk)
{
  if (m_hide) return;
  // An unresolved link is its text alone, as for \ref.
  if (!lnk->file().isEmpty()) startLink(lnk->ref(), lnk->file(), lnk->anchor());
}

void RTFDocVisitor::visitPost(DocLink *lnk)
{
  if (m_hide) return;
  if (!lnk->file().isEmpty()) endLink(lnk->ref());
}

void RTFDocVisitor::visitPre(DocRef *ref)
{
  if (m_hide) return;
  if (ref->isSubPage())
    startLink(ref->ref(), QCString(), ref->anchor());
  else if (!ref->file().isEmpty())
    startLink(ref->ref(), ref->file(), ref->anchor());
  // A reference with text of its own gets it from its child nodes, visited after this call; only
  // one without takes the title of its target.
  if (!ref->hasLinkText()) filter(ref->targetTitle());
}

void RTFDocVisitor::visitPost(DocRef *ref)
{
  if (m_hide) return;
  if (!ref->file().isEmpty()) endLink(ref->ref());
}

void RTFDocVisitor::visitPre(DocInternalRef *ref)
{
  if (m_hide) return;
  startLink(QCString(), ref->file(), ref->anchor());
}

void RTFDocVisitor::visitPost(DocInternalRef *)
{
  if (m_hide) return;
  // The empty `ref` repeats the one given in visitPre(), so both calls take the same branch. An
  // internal reference is thus a local target in either case.
  endLink(QCString());
  m_t << " ";
}

void RTFDocVisitor::visitPre(DocHRef *href)
{
  if (m_hide) return;
  if (hyperlinks())
    writeRtfUrlLinkStart(m_t, href->url());
  else
    m_t << "{\\f2 ";
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocHRef *)
{
  if (m_hide) return;
  m_t << (hyperlinks() ? k_linkEnd : "}");
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPre(DocHtmlCaption *) {}
void RTFDocVisitor::visitPost(DocHtmlCaption *) {}
void RTFDocVisitor::visitPre(DocInternal *) {}
void RTFDocVisitor::visitPost(DocInternal *) {}
void RTFDocVisitor::visitPre(DocSecRefItem *) {}
void RTFDocVisitor::visitPost(DocSecRefItem *) {}
void RTFDocVisitor::visitPre(DocCopy *) {}
void RTFDocVisitor::visitPost(DocCopy *) {}
void RTFDocVisitor::visitPre(DocText *) {}
void RTFDocVisitor::visitPost(DocText *) {}
void RTFDocVisitor::visitPre(DocVhdlFlow *) {}
void RTFDocVisitor::visitPost(DocVhdlFlow *) {}

//----------------------------------------------------------------------------
// Paragraphs, lists, sections and tables

void RTFDocVisitor::visitPre(DocPara *) {}

void RTFDocVisitor::visitPost(DocPara *p)
{
  if (m_hide) return;
  const DocNode *parent = p->parent();
  // No paragraph end is written when one was just written, when this is the last paragraph and the
  // enclosing block will end it, or directly below a parameter section, whose rows and entries
  // write their own ends.
  if (!m_lastIsPara && !p->isLast() && !(parent && parent->kind() == DocNode::Kind_ParamSect))
  {
    m_t << "\\par\n";
    m_lastIsPara = true;
  }
}

void RTFDocVisitor::visitPre(DocRoot *r)
{
  if (m_hide) return;
  if (r->indent()) incIndentLevel();
  // This group encloses the whole tree, so style changes inside it cannot leak into the text that
  // follows; visitPost() closes it.
  m_t << "{" << styleRef("BodyText") << "\n";
}

void RTFDocVisitor::visitPost(DocRoot *r)
{
  if (m_hide) return;
  // Single-line text, such as a brief description within a line, must not break the line, so it
  // gets no paragraph end.
  if (!m_lastIsPara && !r->singleLine()) m_t << "\\par\n";
  m_t << "}";
  m_lastIsPara = true;
  if (r->indent()) decIndentLevel();
}

void RTFDocVisitor::visitPre(DocAutoList *l)
{
  if (m_hide) return;
  m_t << "{\n";
  // Resets the entry of this depth for each new list, so that a second list at the same depth
  // starts at 1 again and does not inherit the kind or number of the first.
  rtf_listItemInfo[m_indentLevel] = {l->isEnumList(), 1};
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocAutoList *)
{
  if (m_hide) return;
  m_t << "\\par}\n";
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocAutoListItem *)
{
  if (m_hide) return;
  if (!m_lastIsPara) m_t << "\\par\n";
  writeListItemHead();
}

// The entry of the list's own depth numbers the item; its content goes one
// depth deeper, so a nested list leaves the outer numbering alone.
void RTFDocVisitor::writeListItemHead()
{
  m_t << rtf_Style_Reset;
  // In a numbered list at level 0 the first item reads number 1 from entry 0, writes "1." and
  // leaves 2 there. The level then becomes 1, so a list nested in the item counts in entry 1 and
  // the next outer item still finds 2. The entry must be picked before the level is raised.
  RTFListItemInfo &info = rtf_listItemInfo[m_indentLevel];
  if (info.isEnum)
  {
    m_t << getStyle("ListEnum") << "\n";
    m_t << info.number << ".\\tab ";
    info.number++;
  }
  else
  {
    m_t << getStyle("ListBullet") << "\n";
  }
  incIndentLevel();
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocAutoListItem *) { decIndentLevel(); }

void RTFDocVisitor::visitPre(DocSimpleList *)
{
  if (m_hide) return;
  m_t << "{\n";
  // Simple lists are always bulleted and their items write the bullet style directly, so the
  // number in the entry is left as it is.
  rtf_listItemInfo[m_indentLevel].isEnum = false;
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocSimpleList *)
{
  if (m_hide) return;
  if (!m_lastIsPara) m_t << "\\par\n";
  m_t << "}\n";
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocSimpleListItem *)
{
  if (m_hide) return;
  m_t << "\\par" << rtf_Style_Reset << getStyle("ListBullet") << "\n";
  incIndentLevel();
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocSimpleListItem *) { decIndentLevel(); }

void RTFDocVisitor::visitPre(DocHtmlList *l)
{
  if (m_hide) return;
  m_t << "{\n";
  rtf_listItemInfo[m_indentLevel] = {l->type() == DocHtmlList::Ordered, 1};
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocHtmlList *)
{
  if (m_hide) return;
  m_t << "\\par}\n";
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocHtmlListItem *)
{
  if (m_hide) return;
  m_t << "\\par\n";
  writeListItemHead();
}

void RTFDocVisitor::visitPost(DocHtmlListItem *) { decIndentLevel(); }

void RTFDocVisitor::visitPre(DocHtmlDescList *) {}
void RTFDocVisitor::visitPost(DocHtmlDescList *) {}

void RTFDocVisitor::visitPre(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_t << "{" << styleRef("Heading5") << "\n";
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_t << "\\par\n}\n";
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocHtmlDescData *)
{
  if (m_hide) return;
  // The level is raised before getStyle() so that the description is set one step deeper than its
  // title. visitPost() closes the group first and then lowers the level again.
  incIndentLevel();
  m_t << "{" << rtf_Style_Reset << getStyle("DescContinue");
}

void RTFDocVisitor::visitPost(DocHtmlDescData *)
{
  if (m_hide) return;
  m_t << "\\par}\n";
  decIndentLevel();
  m_lastIsPara = true;
}

void RTFDocVisitor::writeSimpleSectBody()
{
  // Ends the heading: the brace closes the inner group the caller opened, while the caller's outer
  // group stays open for the body. The level raised here is lowered by the caller's visitPost(),
  // so each use needs a decIndentLevel() there.
  m_t << ":\\par}";
  incIndentLevel();
  m_t << rtf_Style_Reset << getStyle("DescContinue");
}

void RTFDocVisitor::visitPre(DocSimpleSect *s)
{
  if (m_hide) return;
  if (!m_lastIsPara) m_t << "\\par\n";
  m_t << "{";
  m_t << "{" << styleRef("Heading5") << "\n";
  m_t << simpleSectHeading(s->type());
  // User and Rcs sections bring a title node of their own. For them visitPost(DocTitle) closes the
  // heading group and raises the level; doing it here as well would close one group too many and
  // indent twice.
  if (s->type() != DocSimpleSect::User && s->type() != DocSimpleSect::Rcs) writeSimpleSectBody();
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocSimpleSect *)
{
  if (m_hide) return;
  if (!m_lastIsPara) m_t << "\\par\n";
  decIndentLevel();
  m_t << "}";
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocTitle *) {}

void RTFDocVisitor::visitPost(DocTitle *)
{
  if (m_hide) return;
  // Does for a titled section what writeSimpleSectBody() does for the others, without the colon:
  // it ends the heading group and sets up the deeper body style that visitPost(DocSimpleSect)
  // undoes.
  m_t << "\\par\n}";
  incIndentLevel();
  m_t << rtf_Style_Reset << getStyle("DescContinue");
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPre(DocSection *s)
{
  if (m_hide) return;
  if (!m_lastIsPara) m_t << "\\par\n";
  QCString name = rtfFormatBmkStr(s->file() + "_" + s->anchor());
  m_t << "{\\bkmkstart " << name << "}\n";
  m_t << "{\\bkmkend " << name << "}\n";
  m_t << "{{" << rtf_Style_Reset;
  // Section levels sit one below the heading they are shown in: level 1 uses Heading2, level 3
  // uses Heading4, and level 4 would give 5 and is held at 4.
  int level = s->level() + 1;
  if (level > 4) level = 4;
  m_t << styleRef(makeIndexName("Heading", level)) << "\n";
  filter(s->title());
  m_t << "\n\\par}\n";
  // The title is written a second time as a \tc entry, which supplies the table of contents; \v
  // hides this copy in the running text. Both copies go through filter(), since a title may
  // contain braces or backslashes.
  m_t << "{\\tc\\tcl" << level << " \\v ";
  filter(s->title());
  m_t << "}\n";
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPost(DocSection *)
{
  if (m_hide) return;
  m_t << "\\par}\n";
  m_lastIsPara = true;
}

// The contents entry carries the level alone; the heading's words follow
// visibly, in the heading style.
void RTFDocVisitor::visitPre(DocHtmlHeader *header)
{
  if (m_hide) return;
  // HTML headers start one step lower than sections: level 1 becomes Heading3, level 2 becomes
  // Heading4, and all deeper ones stay at 4.
  int level = header->level() + 2;
  if (level > 4) level = 4;
  m_t << "{" << rtf_Style_Reset << styleRef(makeIndexName("Heading", level));
  m_t << "{\\tc\\tcl" << level << " \\v }";
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocHtmlHeader *)
{
  if (m_hide) return;
  m_t << "\\par}\n";
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocHtmlBlockQuote *)
{
  if (m_hide) return;
  if (!m_lastIsPara) m_t << "\\par\n";
  m_t << "{";
  incIndentLevel();
  m_t << rtf_Style_Reset << getStyle("DescContinue");
}

void RTFDocVisitor::visitPost(DocHtmlBlockQuote *)
{
  if (m_hide) return;
  if (!m_lastIsPara) m_t << "\\par\n";
  decIndentLevel();
  m_t << "}";
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocSecRefList *)
{
  if (m_hide) return;
  m_t << "{\n";
  incIndentLevel();
  m_t << rtf_Style_Reset << getStyle("LatexTOC") << "\n";
  m_t << "\\par\n";
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPost(DocSecRefList *)
{
  if (m_hide) return;
  // Lowers the level raised in visitPre(), so the text after the list returns to the style of its
  // surroundings.
  decIndentLevel();
  m_t << "\\par}\n";
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocHtmlTable *)
{
  if (m_hide) return;
  if (!m_lastIsPara) m_t << "\\par\n";
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPost(DocHtmlTable *)
{
  if (m_hide) return;
  // The rows set \intbl, which marks paragraphs as belonging to a table. Resetting the paragraph
  // and character formatting here takes the following text out of it.
  m_t << "\\pard\\plain\n\\par\n";
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocHtmlRow *r)
{
  if (m_hide) return;
  uint columns = r->numCells();
  // The page width is shared evenly and rounded down. The test avoids a division by zero for a row
  // without cells; the loop below then runs zero times and the value is not used.
  int width = columns > 0 ? rtf_pageWidth / (int)columns : 10;
  const DocNode *first = r->children().getFirst();
  // The first cell alone decides for the whole row: if it is a heading cell, every cell is given
  // the shaded background. An empty row has no first child, hence the null test before the kind is
  // read.
  bool heading =
      first && first->kind() == DocNode::Kind_HtmlCell && static_cast<const DocHtmlCell *>(first)->isHeading();
  m_t << "\\trowd \\trgaph108\\trleft-108"
         "\\trbrdrt\\brdrs\\brdrw10 "
         "\\trbrdrl\\brdrs\\brdrw10 "
         "\\trbrdrb\\brdrs\\brdrw10 "
         "\\trbrdrr\\brdrs\\brdrw10 "
         "\\trbrdrh\\brdrs\\brdrw10 "
         "\\trbrdrv\\brdrs\\brdrw10 \n";
  // \cellx takes the right edge of a cell and not its width, so the values add up: three columns
  // end at width, 2 * width and 3 * width. All edges have to be defined before the contents of the
  // row.
  for (uint i = 0; i < columns; i++)
  {
    if (heading) m_t << "\\clcbpat16";
    m_t << "\\clvertalt\\clbrdrt\\brdrs\\brdrw10 "
           "\\clbrdrl\\brdrs\\brdrw10 "
           "\\clbrdrb\\brdrs\\brdrw10 "
           "\\clbrdrr \\brdrs\\brdrw10 "
           "\\cltxlrtb \\cellx"
        << (int)((i + 1) * width) << "\n";
  }
  m_t << "\\pard \\widctlpar\\intbl\\adjustright\n";
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocHtmlRow *)
{
  if (m_hide) return;
  // Ends the row after all its cells are written. The number of \cell marks has to match the
  // number of \cellx edges from visitPre().
  m_t << "\n\\pard \\widctlpar\\intbl\\adjustright\n{\\row }\n";
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPre(DocHtmlCell *c)
{
  if (m_hide) return;
  // The group keeps the alignment and any style change within this cell; the \cell in visitPost()
  // ends the contents just before the group closes.
  m_t << "{" << align(c);
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocHtmlCell *)
{
  if (m_hide) return;
  m_t << "\\cell }";
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPre(DocParamSect *s)
{
  if (m_hide) return;
  m_t << "{";
  if (!m_lastIsPara) m_t << "\\par\n";
  m_t << "{" << styleRef("Heading5") << "\n";
  switch (s->type())
  {
    case DocParamSect::Param: m_t << theTranslator->trParameters(); break;
    case DocParamSect::RetVal: m_t << theTranslator->trReturnValues(); break;
    case DocParamSect::Exception: m_t << theTranslator->trExceptions(); break;
    case DocParamSect::TemplateParam: m_t << "Template Parameters"; break;
    default: ASSERT(0);
  }
  m_t << ":\\par}\n";
  // Table sections take their position from the column edges, so only the others are indented.
  // visitPost() asks the same question before it lowers the level again.
  if (!usesTable(s->type())) incIndentLevel();
  m_t << rtf_Style_Reset << getStyle("DescContinue");
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPost(DocParamSect *s)
{
  if (m_hide) return;
  if (!usesTable(s->type())) decIndentLevel();
  m_t << "}\n";
}

namespace
{

// Gives null when the list does not stand directly in a parameter section. Both visits then treat
// it as having no table, no direction and no types, and write just the names and the description.
const DocParamSect *paramSectOf(DocParamList *pl)
{
  const DocNode *parent = pl->parent();
  return parent && parent->kind() == DocNode::Kind_ParamSect ? static_cast<const DocParamSect *>(parent) : 0;
}

} // namespace

void RTFDocVisitor::visitPre(DocParamList *pl)
{
  if (m_hide) return;
  const DocParamSect *sect = paramSectOf(pl);
  const bool useTable = sect && usesTable(sect->type());
  const bool inOut = sect && sect->hasInOutSpecifier();
  const bool types = sect && sect->hasTypeSpecifier();
  // Direction counts 1 and types count 2, so the sum picks one of the four layouts. With both, row
  // 3 gives 4 columns with edges at 14, 35, 55 and 100 percent; with neither, row 0 gives 2
  // columns at 25 and 100. The count is passed apart from the edges that follow it.
  const int *layout = g_columnPos[(inOut ? 1 : 0) + (types ? 2 : 0)];
  if (useTable) writeRtfParamTableRow(m_t, layout + 1, layout[0]);
  // Joins the nodes with a separator that stands only between them. The visits are called directly
  // because these nodes are lists kept by the parameter entry; kinds other than words and linked
  // words print nothing themselves.
  auto writeNodes = [&](const QList<DocNode> &nodes, const char *sep) {
    bool first = true;
    QListIterator<DocNode> li(nodes);
    for (DocNode *n; (n = li.current()); ++li)
    {
      if (!first) m_t << sep;
      first = false;
      if (n->kind() == DocNode::Kind_Word)
        visit(static_cast<DocWord *>(n));
      else if (n->kind() == DocNode::Kind_LinkedWord)
        visit(static_cast<DocLinkedWord *>(n));
    }
  };
  if (inOut)
  {
    if (useTable) m_t << "{";
    switch (pl->direction())
    {
      // The direction is a fixed keyword and not translated. A list without one leaves the cell
      // empty but still writes it, because the row was defined with a column for it.
      case DocParamSect::In: m_t << "in"; break;
      case DocParamSect::Out: m_t << "out"; break;
      case DocParamSect::InOut: m_t << "in,out"; break;
      default: break;
    }
    if (useTable) m_t << "\\cell }";
  }
  if (types)
  {
    if (useTable) m_t << "{";
    writeNodes(pl->paramTypes(), " | ");
    if (useTable) m_t << "\\cell }";
  }
  if (useTable) m_t << "{";
  m_t << "{\\i ";
  writeNodes(pl->parameters(), ",");
  m_t << "} ";
  // Closes the name cell and opens the description cell, which the child paragraphs fill and
  // visitPost() closes. The cells written here and that last one must add up to the column count
  // of the chosen layout.
  if (useTable) m_t << "\\cell }{";
  // The names just written cleared this flag. Setting it again lets a description that begins with
  // a block start without a blank line at the top.
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPost(DocParamList *pl)
{
  if (m_hide) return;
  const DocParamSect *sect = paramSectOf(pl);
  if (sect && usesTable(sect->type()))
    m_t << "\\cell }\n{\\row }\n";
  else
    m_t << "\\par\n";
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocXRefItem *x)
{
  if (m_hide) return;
  m_t << "{";
  m_t << "{" << styleRef("Heading5") << "\n";
  // An anonymous enumeration has no page to link to.
  if (hyperlinks() && x->file() != "@")
  {
    writeRtfBookmarkLinkStart(m_t, rtfTargetText(x->file(), x->anchor()));
    filter(x->title());
    m_t << k_linkEnd;
  }
  else
  {
    filter(x->title());
  }
  // Closes the title's group and starts the indented body, just as for a simple section;
  // visitPost() lowers the level and closes the remaining outer group.
  writeSimpleSectBody();
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocXRefItem *)
{
  if (m_hide) return;
  m_t << "\\par\n";
  decIndentLevel();
  m_t << "}\n";
  m_lastIsPara = true;
}

//----------------------------------------------------------------------------
// Code, verbatim text, includes and pictures

void RTFDocVisitor::openCodeBlock() { m_t << "{\n\\par\n" << rtf_Style_Reset << getStyle("CodeExample"); }

void RTFDocVisitor::writeCode(const QCString &ext, const QCString &scope, const QCString &text, bool isExample,
                              const QCString &exampleFile, FileDef *fd)
{
  parseCodeFragment(m_ci, ext, scope, text, isExample, exampleFile, fd);
}

void RTFDocVisitor::visit(DocVerbatim *s)
{
  if (m_hide) return;
  // A block that names no language is parsed as the language of the file being documented, given
  // by the extension passed to the constructor.
  QCString lang = s->language().isEmpty() ? m_langExt : s->language();
  switch (s->type())
  {
    case DocVerbatim::Code:
      openCodeBlock();
      writeCode(lang, s->context(), s->text(), s->isExample(), s->exampleFile(), 0);
      m_t << "}\n";
      break;
    case DocVerbatim::Verbatim:
      openCodeBlock();
      filter(s->text(), true);
      m_t << "}\n";
      break;
    // Text meant for RTF alone is written unescaped, so that its control words work. Its braces
    // must balance, since they count together with the groups around it.
    case DocVerbatim::RtfOnly: m_t << s->text(); break;
    case DocVerbatim::Dot:
    {
      QCString fileName;
      // The source goes to a file in the output directory first, because writeDotFile() works from
      // a file name. It may be removed only after that call, and stays on disk when DOT_CLEANUP is
      // off.
      fileName.sprintf("%s/inline_dotgraph_%d.dot", options().RTF_OUTPUT.data(), g_dotindex++);
      writeGraphSource(fileName, s->text());
      m_t << "\\par{\\qc ";
      writeDotFile(fileName);
      m_t << "} ";
      if (options().DOT_CLEANUP) QFile::remove(fileName);
      break;
    }
    case DocVerbatim::Msc:
    {
      QCString base;
      base.sprintf("%s/inline_mscgraph_%d", options().RTF_OUTPUT.data(), g_mscindex++);
      QCString fileName = base + ".msc";
      // The block holds only the body of the chart, so the msc { } frame is added around it before
      // the file is written.
      writeGraphSource(fileName, "msc {" + s->text() + "}");
      m_t << "\\par{\\qc ";
      writeMscFile(fileName);
      m_t << "} ";
      if (options().DOT_CLEANUP) QFile::remove(fileName);
      break;
    }
    default: break; // the blocks of the other formats
  }
  m_lastIsPara = false;
}

void RTFDocVisitor::writePictureParagraph(const QCString &name)
{
  if (!m_lastIsPara) m_t << "\\par\n";
  m_t << "{\n" << rtf_Style_Reset;
  m_t << "\\pard \\qc {\\field\\flddirty {\\*\\fldinst INCLUDEPICTURE \"";
  // The name is escaped like text because it stands inside an RTF field, where a backslash or
  // brace of a path would otherwise be read as markup.
  filter(name);
  m_t << rtf_PictureFieldEnd << "\\par\n";
  m_t << "}\n";
  m_lastIsPara = true;
}

// The pictures are named through the run-wide figure table, as in the
// other formats, so that two files of one name keep a picture each.
void RTFDocVisitor::writeDotFile(const QCString &fileName)
{
  QCString baseName = figureBaseName(fileName, "dot_", options().RTF_OUTPUT);
  writeDotGraphFromFile(fileName, options().RTF_OUTPUT, baseName, BITMAP);
  // The extension named here has to be the one the graph is written with: dot pictures follow
  // DOT_IMAGE_FORMAT, while the msc pictures below are always referred to as png.
  writePictureParagraph(baseName + "." + options().DOT_IMAGE_FORMAT);
}

void RTFDocVisitor::writeMscFile(const QCString &fileName)
{
  QCString baseName = figureBaseName(fileName, "msc_", options().RTF_OUTPUT);
  writeMscGraphFromFile(fileName, options().RTF_OUTPUT, baseName, MSC_BITMAP);
  writePictureParagraph(baseName + ".png");
}

void RTFDocVisitor::visit(DocInclude *inc)
{
  if (m_hide) return;
  switch (inc->type())
  {
    case DocInclude::IncWithLines:
    {
      openCodeBlock();
      QFileInfo cfi(inc->file());
      // The temporary FileDef tells the code parser which file the text comes from; the plain
      // include passes 0 instead. It lives on the stack, so the parser may use it only during this
      // call.
      FileDef fd(cfi.dirPath().utf8(), cfi.fileName().utf8());
      writeCode(inc->extension(), inc->context(), inc->text(), inc->isExample(), inc->exampleFile(), &fd);
      m_t << "\\par}\n";
      break;
    }
    case DocInclude::Include:
      openCodeBlock();
      writeCode(inc->extension(), inc->context(), inc->text(), inc->isExample(), inc->exampleFile(), 0);
      m_t << "\\par}\n";
      break;
    case DocInclude::VerbInclude:
      openCodeBlock();
      filter(inc->text());
      m_t << "\\par}\n";
      break;
    case DocInclude::Snippet:
      m_t << "{\n";
      if (!m_lastIsPara) m_t << "\\par\n";
      m_t << rtf_Style_Reset << getStyle("CodeExample");
      // Only the part marked by the block id is shown, cut out of the text of the whole file
      // before it is parsed as code.
      writeCode(inc->extension(), inc->context(), extractBlock(inc->text(), inc->blockId()), inc->isExample(),
                inc->exampleFile(), 0);
      m_t << "}";
      break;
    default: break; // nothing shown for \dontinclude and \htmlinclude
  }
  m_lastIsPara = true;
}

// A run of operators is one code block; what stands between them is hidden.
void RTFDocVisitor::visit(DocIncOperator *op)
{
  if (op->isFirst())
  {
    if (!m_hide) openCodeBlock();
    // Saves the state from before the run and then hides everything. Each operator that shows
    // something pops this state, writes if it was visible, and pushes it back, so the stack holds
    // exactly one entry for the run until the last operator takes it off.
    pushEnabled();
    m_hide = true;
  }
  // A skip moves through the example without showing it, so it writes no code and leaves the
  // hidden state alone.
  if (op->type() != DocIncOperator::Skip)
  {
    popEnabled();
    if (!m_hide) writeCode(m_langExt, op->context(), op->text(), op->isExample(), op->exampleFile(), 0);
    pushEnabled();
    m_hide = true;
  }
  if (op->isLast())
  {
    // The state from before the run must be restored first: the test in the next line then sees
    // the same value as the one that opened the code block, and the group is closed only if it was
    // opened.
    popEnabled();
    if (!m_hide) m_t << "\\par}\n";
    m_lastIsPara = true;
  }
  else
  {
    if (!m_hide) m_t << "\n";
    m_lastIsPara = false;
  }
}

void RTFDocVisitor::visitPre(DocImage *img)
{
  // Images meant for other formats write nothing, but the caption below is hidden for them too, so
  // the push is made for every type and the pop in visitPost() is always matched.
  if (img->type() == DocImage::Rtf)
  {
    m_t << "\\par\n";
    m_t << "{\n" << rtf_Style_Reset << "\n";
    m_t << "\\par\\pard \\qc {\\field\\flddirty {\\*\\fldinst INCLUDEPICTURE \"";
    filter(img->name());
    m_t << rtf_PictureFieldEnd << "\\par\n";
    m_t << "}\n";
    m_lastIsPara = true;
  }
  // The caption is no text of the page.
  pushEnabled();
  m_hide = true;
}

void RTFDocVisitor::visitPost(DocImage *) { popEnabled(); }

void RTFDocVisitor::visitPre(DocDotFile *df)
{
  writeDotFile(df->file());
  // Whatever child nodes the graph has are hidden until visitPost() restores the former state; the
  // picture had to be written before that.
  pushEnabled();
  m_hide = true;
}

void RTFDocVisitor::visitPost(DocDotFile *) { popEnabled(); }

void RTFDocVisitor::visitPre(DocMscFile *df)
{
  writeMscFile(df->file());
  pushEnabled();
  m_hide = true;
}

// Balances the push in visitPre(), so the text after the chart is shown or hidden as it was
// before.
void RTFDocVisitor::visitPost(DocMscFile *) { popEnabled(); }
