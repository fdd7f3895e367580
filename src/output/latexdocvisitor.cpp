// The LaTeX rendering of a documentation tree.
#include "output/latexdocvisitor.h"
#include "graph/figurename.h"
#include "graph/msc.h"
#include "graph/dot.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "qdir.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "base/ftextstream.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/cite.h"
#include "doc/docparser.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/parserintf.h"
#include "output/htmldocvisitor.h"
#include "output/outputgen.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"

namespace
{

// The numbers of the inline graph files count over the whole run, so the
// graphs of all pages get distinct files.
int g_dotindex = 1;
// Counted apart from the dot graphs, whose files have another prefix, so the two series cannot
// collide. The first msc block of a run gets number 1.
int g_mscindex = 1;

// Ordered from the outermost heading command to the innermost, because getSectionName turns a
// level into an index here.
const char *const secLabels[] = {"section", "subsection", "subsubsection", "paragraph", "subparagraph"};
// Must equal the number of entries in secLabels: getSectionName clamps its index to maxLevels - 1,
// so a larger value would read past the end of the array.
const int maxLevels = 5;

bool compactLatex() { return options().COMPACT_LATEX; }

// The symbols written as one fixed text; the accented letters and the
// context-dependent ones are worked out in visit(DocSymbol*).
struct SymbolText
{
  DocSymbol::SymType type;
  const char *text;
};

// The texts go to the stream as they are, without passing through filter, so each must be valid
// LaTeX already; the math symbols bring their own dollar signs and can stand in running text.
// visit(DocSymbol*) looks here first, so a symbol whose form depends on its letter or on
// preformatted mode must stay out of this table.
const SymbolText g_symbolTexts[] = {
    {DocSymbol::BSlash, "\\textbackslash{}"},
    {DocSymbol::At, "@"},
    {DocSymbol::Amp, "\\&"},
    {DocSymbol::Dollar, "\\$"},
    {DocSymbol::Hash, "\\#"},
    {DocSymbol::DoubleColon, "::"},
    {DocSymbol::Percent, "\\%"},
    {DocSymbol::Pipe, "$|$"},
    {DocSymbol::Copy, "\\copyright"},
    {DocSymbol::Tm, "\\texttrademark"},
    {DocSymbol::Reg, "\\textregistered"},
    {DocSymbol::Apos, "'"},
    {DocSymbol::Rsquo, "'"},
    {DocSymbol::Prime, "'"},
    {DocSymbol::Quot, "\""},
    {DocSymbol::Lsquo, "`"},
    {DocSymbol::Ldquo, "``"},
    {DocSymbol::Rdquo, "''"},
    {DocSymbol::DoublePrime, "''"},
    {DocSymbol::Ndash, "--"},
    {DocSymbol::Mdash, "---"},
    {DocSymbol::Minus, "-"},
    {DocSymbol::Nbsp, "~"},
    {DocSymbol::Szlig, "{\\ss}"},
    {DocSymbol::Aelig, "{\\ae}"},
    {DocSymbol::AElig, "{\\AE}"},
    {DocSymbol::Degree, "\\textdegree"},
    {DocSymbol::Section, "{$\\S$}"},
    {DocSymbol::GrkGamma, "{$\\Gamma$}"},
    {DocSymbol::GrkDelta, "{$\\Delta$}"},
    {DocSymbol::GrkTheta, "{$\\Theta$}"},
    {DocSymbol::GrkLambda, "{$\\Lambda$}"},
    {DocSymbol::GrkXi, "{$\\Xi$}"},
    {DocSymbol::GrkPi, "{$\\Pi$}"},
    {DocSymbol::GrkSigma, "{$\\Sigma$}"},
    {DocSymbol::GrkUpsilon, "{$\\Upsilon$}"},
    {DocSymbol::GrkPhi, "{$\\Phi$}"},
    {DocSymbol::GrkPsi, "{$\\Psi$}"},
    {DocSymbol::GrkOmega, "{$\\Omega$}"},
    {DocSymbol::Grkalpha, "{$\\alpha$}"},
    {DocSymbol::Grkbeta, "{$\\beta$}"},
    {DocSymbol::Grkgamma, "{$\\gamma$}"},
    {DocSymbol::Grkdelta, "{$\\delta$}"},
    {DocSymbol::Grkepsilon, "{$\\varepsilon$}"},
    {DocSymbol::Grkzeta, "{$\\zeta$}"},
    {DocSymbol::Grketa, "{$\\eta$}"},
    {DocSymbol::Grktheta, "{$\\theta$}"},
    {DocSymbol::Grkiota, "{$\\iota$}"},
    {DocSymbol::Grkkappa, "{$\\kappa$}"},
    {DocSymbol::Grklambda, "{$\\lambda$}"},
    {DocSymbol::Grkmu, "{$\\mu$}"},
    {DocSymbol::Grknu, "{$\\nu$}"},
    {DocSymbol::Grkxi, "{$\\xi$}"},
    {DocSymbol::Grkpi, "{$\\pi$}"},
    {DocSymbol::Grkrho, "{$\\rho$}"},
    {DocSymbol::Grksigma, "{$\\sigma$}"},
    {DocSymbol::Grktau, "{$\\tau$}"},
    {DocSymbol::Grkupsilon, "{$\\upsilon$}"},
    {DocSymbol::Grkphi, "{$\\varphi$}"},
    {DocSymbol::Grkchi, "{$\\chi$}"},
    {DocSymbol::Grkpsi, "{$\\psi$}"},
    {DocSymbol::Grkomega, "{$\\omega$}"},
    {DocSymbol::Grkvarsigma, "{$\\varsigma$}"},
    {DocSymbol::Infinity, "{$\\infty$}"},
    {DocSymbol::EmptySet, "{$\\emptyset$}"},
    {DocSymbol::PlusMinus, "{$\\pm$}"},
    {DocSymbol::Times, "{$\\times$}"},
    {DocSymbol::CenterDot, "{$\\cdot$}"},
    {DocSymbol::Partial, "{$\\partial$}"},
    {DocSymbol::Nabla, "{$\\nabla$}"},
    {DocSymbol::SquareRoot, "{$\\surd$}"},
    {DocSymbol::Perpendicular, "{$\\perp$}"},
    {DocSymbol::Sum, "{$\\sum$}"},
    {DocSymbol::Integral, "{$\\int$}"},
    {DocSymbol::Product, "{$\\prod$}"},
    {DocSymbol::Similar, "{$\\sim$}"},
    {DocSymbol::Approx, "{$\\approx$}"},
    {DocSymbol::NotEqual, "{$\\ne$}"},
    {DocSymbol::Equivalent, "{$\\equiv$}"},
    {DocSymbol::Proportional, "{$\\propto$}"},
    {DocSymbol::LessEqual, "{$\\le$}"},
    {DocSymbol::GreaterEqual, "{$\\ge$}"},
    {DocSymbol::LeftArrow, "{$\\leftarrow$}"},
    {DocSymbol::RightArrow, "{$\\rightarrow$}"},
    {DocSymbol::SetIn, "{$\\in$}"},
    {DocSymbol::SetNotIn, "{$\\notin$}"},
    {DocSymbol::LeftCeil, "{$\\lceil$}"},
    {DocSymbol::RightCeil, "{$\\rceil$}"},
    {DocSymbol::LeftFloor, "{$\\lfloor$}"},
    {DocSymbol::RightFloor, "{$\\rfloor$}"},
};

// Scans the table in order and returns the first match. Null means that the symbol has no fixed
// text, and visit(DocSymbol*) then goes on to the accents and the special cases.
const char *fixedSymbolText(DocSymbol::SymType type)
{
  for (const SymbolText &s : g_symbolTexts)
  {
    if (s.type == type) return s.text;
  }
  return 0;
}

//! The accent character of an accented-letter symbol, or 0.
char accentChar(DocSymbol::SymType type)
{
  // The character is written after a backslash and before the braced letter: Uml with the letter
  // "a" becomes \"{a}. Tilde, cedilla, ring and slash return 0 because visit(DocSymbol*) builds
  // them in other ways.
  switch (type)
  {
    case DocSymbol::Uml: return '"';
    case DocSymbol::Acute: return '\'';
    case DocSymbol::Grave: return '`';
    case DocSymbol::Circ: return '^';
    default: return 0;
  }
}

//! The start and end texts of a style change.
struct StyleText
{
  DocStyleChange::Style style;
  const char *start;
  const char *end;
};

// Preformatted is absent because it also switches m_insidePre and is handled in
// visit(DocStyleChange*) itself. Most entries open and close a group or an environment; Small uses
// two size switches instead, so its end goes back to \normalsize whatever the size was before.
const StyleText g_styleTexts[] = {
    {DocStyleChange::Bold, "{\\bfseries ", "}"},
    {DocStyleChange::Italic, "{\\itshape ", "}"},
    {DocStyleChange::Code, "{\\ttfamily ", "}"},
    {DocStyleChange::Center, "\\begin{center}", "\\end{center} "},
    {DocStyleChange::Small, "\n\\footnotesize ", "\n\\normalsize "},
    {DocStyleChange::Subscript, "$_{\\mbox{", "}}$ "},
    {DocStyleChange::Superscript, "$^{\\mbox{", "}}$ "},
};

//! Whether `n` stands inside a node of one of the `kinds`.
bool insideKind(DocNode *n, std::initializer_list<DocNode::Kind> kinds)
{
  // The search starts at the parent, so the kind of `n` itself does not count. It climbs to the
  // root, whose missing parent ends the loop.
  for (DocNode *p = n->parent(); p; p = p->parent())
  {
    if (std::find(kinds.begin(), kinds.end(), p->kind()) != kinds.end()) return true;
  }
  return false;
}

//! A line break ends a paragraph only where a paragraph may end: inside a
//! table cell, an item label, a heading or a caption it breaks the line.
bool breaksLineOnly(DocNode *n)
{
  return insideKind(n, {DocNode::Kind_HtmlCell, DocNode::Kind_HtmlCaption, DocNode::Kind_HtmlDescTitle,
                        DocNode::Kind_HtmlHeader, DocNode::Kind_Title, DocNode::Kind_Image, DocNode::Kind_DotFile,
                        DocNode::Kind_MscFile});
}

//! Whether `n` is part of the caption of a table, an image or a graph.
bool insideCaption(DocNode *n)
{
  return insideKind(n, {DocNode::Kind_HtmlCaption, DocNode::Kind_Image, DocNode::Kind_DotFile, DocNode::Kind_MscFile});
}

//! The environment of a simple section and its translated heading; null
//! for an unknown kind.
const char *simpleSectEnvironment(DocSimpleSect::Type type)
{
  // The opening and closing visits of a section both ask this function, which keeps \begin and
  // \end paired. On null both write nothing, while the children of the section are still visited.
  // Author and Authors share an environment and differ in their heading alone.
  switch (type)
  {
    case DocSimpleSect::See: return "LumeSeeAlso";
    case DocSimpleSect::Return: return "LumeReturn";
    case DocSimpleSect::Author:
    case DocSimpleSect::Authors: return "LumeAuthor";
    case DocSimpleSect::Version: return "LumeVersion";
    case DocSimpleSect::Since: return "LumeSince";
    case DocSimpleSect::Date: return "LumeDate";
    case DocSimpleSect::Note: return "LumeNote";
    case DocSimpleSect::Warning: return "LumeWarning";
    case DocSimpleSect::Copyright: return "LumeCopyright";
    case DocSimpleSect::Pre: return "LumePrecond";
    case DocSimpleSect::Post: return "LumePostcond";
    case DocSimpleSect::Invar: return "LumeInvariant";
    case DocSimpleSect::Remark: return "LumeRemark";
    case DocSimpleSect::Attention: return "LumeAttention";
    case DocSimpleSect::User:
    case DocSimpleSect::Rcs: return "LumeParagraph";
    default: return 0;
  }
}

// User and Rcs sections have no translated heading and would get a null string;
// visitPre(DocSimpleSect*) returns before it asks for one of those. The second argument of
// trAuthor separates the heading for one author from that for several.
QCString simpleSectTitle(DocSimpleSect::Type type)
{
  switch (type)
  {
    case DocSimpleSect::See: return theTranslator->trSeeAlso();
    case DocSimpleSect::Return: return theTranslator->trReturns();
    case DocSimpleSect::Author: return theTranslator->trAuthor(TRUE, TRUE);
    case DocSimpleSect::Authors: return theTranslator->trAuthor(TRUE, FALSE);
    case DocSimpleSect::Version: return theTranslator->trVersion();
    case DocSimpleSect::Since: return theTranslator->trSince();
    case DocSimpleSect::Date: return theTranslator->trDate();
    case DocSimpleSect::Note: return theTranslator->trNote();
    case DocSimpleSect::Warning: return theTranslator->trWarning();
    case DocSimpleSect::Copyright: return theTranslator->trCopyright();
    case DocSimpleSect::Pre: return theTranslator->trPrecondition();
    case DocSimpleSect::Post: return theTranslator->trPostcondition();
    case DocSimpleSect::Invar: return theTranslator->trInvariant();
    case DocSimpleSect::Remark: return theTranslator->trRemarks();
    case DocSimpleSect::Attention: return theTranslator->trAttention();
    default: return QCString();
  }
}

// Null marks an unknown kind; the opening and closing visits both test for it, so neither writes
// half of an environment.
const char *paramSectEnvironment(DocParamSect::Type type)
{
  switch (type)
  {
    case DocParamSect::Param: return "LumeParams";
    case DocParamSect::RetVal: return "LumeRetVals";
    case DocParamSect::Exception: return "LumeExceptions";
    case DocParamSect::TemplateParam: return "LumeTemplParams";
    default: return 0;
  }
}

// The result keeps its dot: "a.tar.gz" gives ".gz", and a name without a dot gives a null string.
// The include visits pass it to writeCode as the language of the fragment.
QCString fileExtension(const QCString &name)
{
  int i = name.findRev('.');
  return i == -1 ? QCString() : name.mid(i);
}

// Used for both the \begin and the \end of a figure, so the two must be called with the same
// `hasCaption`.
const char *imageEnvironment(bool hasCaption) { return hasCaption ? "LumeImage" : "LumeImageNoCaption"; }

} // namespace

//----------------------------------------------------------------------------
// Free functions

QCString escapeLabelName(const char *s)
{
  // Builds the sort key of an index entry, the part before "@" in \index{key@text}. For makeindex
  // "!" separates levels, "@" ends the key, "|" starts a page format and a double quote makes the
  // next character literal, so "a!b" becomes a"!b. Null input gives an empty key.
  QCString result;
  for (const char *p = s; p && *p; p++)
  {
    switch (*p)
    {
      // A bare percent sign would start a LaTeX comment and swallow the rest of the line, closing
      // brace included.
      case '%': result += "\\%"; break;
      case '|': result += "\\texttt{\"|}"; break;
      case '!': result += "\"!"; break;
      // makeindex acts on these in the key too: quoted, as in the display text
      case '@': result += "\"@"; break;
      case '"': result += "\"\""; break;
      // an unpaired brace would unbalance \index's argument
      case '{': result += "\\textbraceleft{}"; break;
      case '}': result += "\\textbraceright{}"; break;
      // the key is read again where the entry stands in another command's
      // argument: no parameter character, command or control character
      case '#': result += "\\#"; break;
      case '\\': result += "\\textbackslash{}"; break;
      default:
        // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character would
        // be negative there, fail the comparison with 0x20 and be dropped.
        if ((unsigned char)*p >= 0x20 && *p != 0x7f) result += *p;
        break;
    }
  }
  return result;
}

// Maps a heading level to a LaTeX command. Level 1 is index 1, "subsection"; compact output moves
// it one step in to "subsubsection", the main page moves it one step out to "section", and both
// together cancel. The clamp keeps deep levels at "subparagraph" and a level of 0 on the main page
// at "section".
const char *getSectionName(int level)
{
  int l = level;
  if (compactLatex()) l++;
  if (Lumenta::insideMainPage) l--;
  return secLabels[std::min(maxLevels - 1, std::max(0, l))];
}

// After this call the inline graphs are numbered from 1 again and take the same file names as
// before. It must therefore not be called between pages whose graphs are to be kept side by side.
void resetLatexDocVisitorState()
{
  g_dotindex = 1;
  g_mscindex = 1;
}

//----------------------------------------------------------------------------
// The visitor: state, escaping and links

LatexDocVisitor::LatexDocVisitor(FTextStream &t, CodeOutputInterface &ci, const char *langExt, bool insideTabbing)
    : DocVisitor(DocVisitor_Latex), m_t(t), m_ci(ci), m_insidePre(false), m_insideItem(false), m_hide(false),
      m_insideTabbing(insideTabbing), m_insideTable(false), m_numCols(0), m_langExt(langExt), m_currentColumn(0),
      m_inRowspan(false), m_inColspan(false)
{
  // Auto-delete covers the entries still on the stack when it is destroyed. An entry taken off
  // with pop belongs to the caller, which is why popEnabled deletes it itself.
  m_enabled.setAutoDelete(TRUE);
  // The row spans are owned by this list: clear() in visitPre(DocHtmlTable*) and remove() in
  // visitPost(DocHtmlRow*) free them.
  m_rowSpans.setAutoDelete(TRUE);
}

LatexDocVisitor::~LatexDocVisitor() {}

// Text from the documentation goes through here so that it is escaped for the current context:
// tabbing, preformatted text or an item label. m_unsettable keeps the first nonzero value the
// filter returns; later ones do not replace it.
void LatexDocVisitor::filter(const char *str)
{
  uint cp = filterLatexString(m_t, str, m_insideTabbing, m_insidePre, m_insideItem);
  if (m_unsettable == 0) m_unsettable = cp;
}

// Saves the current m_hide, so a stored true means hidden, whatever the name suggests. The callers
// set m_hide to true right afterwards, and each push needs one popEnabled to bring the outer state
// back.
void LatexDocVisitor::pushEnabled() { m_enabled.push(new bool(m_hide)); }

void LatexDocVisitor::popEnabled()
{
  bool *v = m_enabled.pop();
  ASSERT_TEXT(v != 0, "v!=0");
  // With nothing on the stack m_hide stays as it is.
  if (v == 0) return;
  m_hide = *v;
  delete v;
}

// The counterpart of filter for verbatim blocks, with other escaping but the same record of the
// first nonzero result in m_unsettable.
void LatexDocVisitor::verbatim(const char *text)
{
  uint cp = filterLatexVerbatim(m_t, text);
  if (m_unsettable == 0) m_unsettable = cp;
}

// Opens a link in one of three forms and leaves one brace open for the link text: {\bf text} for a
// target with a `ref`, \hyperlink{label}{text} with PDF_HYPERLINKS, and \lumeref{text}{page
// abbreviation}{label} without. endLink must be given the same values, since it works out again
// which form was opened.
void LatexDocVisitor::startLink(DocNode *n, const QCString &ref, const QCString &file, const QCString &anchor)
{
  if (!ref.isEmpty())
  {
    m_t << "{\\bf ";
    return;
  }
  // A caption is also written to the list of figures or tables, where a
  // link must not expand.
  if (insideCaption(n)) m_t << "\\protect";
  if (!options().PDF_HYPERLINKS)
  {
    m_t << "\\lumeref{";
    return;
  }
  m_t << "\\hyperlink{" << latexLabel(file, anchor) << "}{";
}

void LatexDocVisitor::endLink(const QCString &ref, const QCString &file, const QCString &anchor)
{
  m_t << "}";
  // The first two forms are complete once the text is closed. Only \lumeref takes two more
  // arguments, the translated page abbreviation and the label.
  if (!ref.isEmpty() || options().PDF_HYPERLINKS) return;
  m_t << "{";
  filter(theTranslator->trPageAbbreviation());
  // the labels carry the file-name part only, also with CREATE_SUBDIRS; a
  // target without a file (a sub-page) is labelled by its anchor alone
  m_t << "}{" << latexLabel(file, anchor) << "}";
}

void LatexDocVisitor::escapeMakeIndexChars(const char *s)
{
  // Writes the display text of an index entry, the part after "@". It quotes the makeindex
  // characters much as escapeLabelName does, but it writes straight to the stream because the
  // other characters go through filter, which writes there too.
  for (const char *p = s; p && *p; p++)
  {
    char c = *p;
    switch (c)
    {
      case '!': m_t << "\"!"; break;
      case '"': m_t << "\"\""; break;
      case '@': m_t << "\"@"; break;
      case '|': m_t << "\\texttt{\"|}"; break;
      case '[':
      case ']': m_t << c; break;
      // an unpaired brace would unbalance \index's argument
      case '{': m_t << "\\textbraceleft{}"; break;
      case '}': m_t << "\\textbraceright{}"; break;
      default:
      {
        char cs[2] = {c, 0};
        filter(cs);
        break;
      }
    }
  }
}

//----------------------------------------------------------------------------
// Leaf nodes

void LatexDocVisitor::visit(DocWord *w)
{
  if (m_hide) return;
  filter(w->word());
}

void LatexDocVisitor::visit(DocLinkedWord *w)
{
  if (m_hide) return;
  startLink(w, w->ref(), w->file(), w->anchor());
  filter(w->word());
  endLink(w->ref(), w->file(), w->anchor());
}

void LatexDocVisitor::visit(DocWhiteSpace *w)
{
  if (m_hide) return;
  // Preformatted text keeps its exact spaces and line ends. Elsewhere a run of white space becomes
  // one space, which also keeps an empty line in the source from starting a new LaTeX paragraph.
  if (m_insidePre)
    m_t << w->chars();
  else
    m_t << " ";
}

void LatexDocVisitor::visit(DocSymbol *s)
{
  if (m_hide) return;
  DocSymbol::SymType type = s->symbol();
  const char letter = s->letter();
  // Three steps, each returning when it has written something: the fixed texts, then the accented
  // letters, then the symbols that depend on the letter or on preformatted mode.
  if (const char *text = fixedSymbolText(type))
  {
    m_t << text;
    return;
  }
  if (char accent = accentChar(type))
  {
    m_t << "\\" << accent << "{";
    // The accent takes the place of the dot, so an "i" is written with the dotless \i: Uml with
    // "i" gives \"{\i}.
    if (letter == 'i')
      m_t << "\\i";
    else
      m_t << letter;
    m_t << "}";
    return;
  }
  switch (type)
  {
    // In running text the two comparison signs are set in math mode; inside the preformatted
    // environment they are written literally.
    case DocSymbol::Less: m_t << (m_insidePre ? "<" : "$<$"); break;
    case DocSymbol::Greater: m_t << (m_insidePre ? ">" : "$>$"); break;
    case DocSymbol::Tilde: m_t << "\\~{" << letter << "}"; break;
    case DocSymbol::Cedil: m_t << "\\c{" << letter << "}"; break;
    // The letter doubled is the name of the command: "a" gives \aa and "A" gives \AA.
    case DocSymbol::Ring: m_t << "\\" << letter << letter; break;
    case DocSymbol::Slash:
      // LaTeX has \o and \O for the stroked letter; with another letter the stroke is dropped and
      // the bare letter is written.
      if (letter == 'o' || letter == 'O')
        m_t << "{\\" << letter << "}";
      else
        m_t << letter;
      break;
    default: err("unknown symbol found\n"); break;
  }
}

void LatexDocVisitor::visit(DocURL *u)
{
  if (m_hide) return;
  // With hyperlinks the {\tt ...} group below becomes the second argument of \href; without them
  // the same group stands alone as plain text. The address is written twice through different
  // functions because a link target and visible text need different escaping. "mailto:" goes into
  // the target and is not shown.
  if (options().PDF_HYPERLINKS)
  {
    m_t << "\\href{";
    if (u->isEmail()) m_t << "mailto:";
    writeLatexHrefUrl(m_t, u->url());
    m_t << "}";
  }
  m_t << "{\\tt ";
  filter(u->url());
  m_t << "}";
}

void LatexDocVisitor::visit(DocStyleChange *s)
{
  if (m_hide) return;
  // Handled before the table because it changes state: while m_insidePre is set, white space is
  // kept, comparison signs are literal and filter escapes for preformatted text.
  if (s->style() == DocStyleChange::Preformatted)
  {
    if (s->enable())
    {
      m_t << "\n\\begin{LumePre}";
      m_insidePre = true;
    }
    else
    {
      m_insidePre = false;
      m_t << "\\end{LumePre}\n";
    }
    return;
  }
  // A style without an entry in the table writes nothing.
  for (const StyleText &st : g_styleTexts)
  {
    if (st.style == s->style()) m_t << (s->enable() ? st.start : st.end);
  }
}

void LatexDocVisitor::visit(DocLineBreak *b)
{
  if (m_hide) return;
  if (m_insideTable || m_insideItem || breaksLineOnly(b))
    m_t << "\\newline\n";
  else
    m_t << "\\par\n";
}

void LatexDocVisitor::visit(DocHorRuler *)
{
  if (m_hide) return;
  // No rule is drawn: the empty line just ends the paragraph.
  m_t << "\n\n";
}

void LatexDocVisitor::visit(DocAnchor *anc)
{
  if (m_hide) return;
  // The percent sign at the end of the line hides the line break from LaTeX, so an anchor in the
  // middle of a sentence adds no space. The label is written for each visible anchor, the
  // hyperlink target only with PDF_HYPERLINKS and a file name.
  m_t << "\\label{" << latexLabel(anc->file(), anc->anchor(), true) << "}%" << endl;
  if (!anc->file().isEmpty() && options().PDF_HYPERLINKS)
  {
    m_t << "\\hypertarget{" << latexLabel(anc->file(), anc->anchor(), true) << "}{}%" << endl;
  }
}

void LatexDocVisitor::visit(DocFormula *f)
{
  if (m_hide) return;
  // Written without filter: the text is LaTeX already, and escaping its backslashes and dollar
  // signs would destroy the formula.
  m_t << f->text();
}

void LatexDocVisitor::visit(DocIndexEntry *i)
{
  if (m_hide) return;
  // The key before "@" is used for sorting, the braced text after it is what the index shows. The
  // entry "a!b" gives \index{a"!b@{a"!b}}, one entry rather than "b" placed below "a".
  m_t << "\\index{" << escapeLabelName(i->entry()) << "@{";
  escapeMakeIndexChars(i->entry());
  m_t << "}}";
}

void LatexDocVisitor::visit(DocSimpleSectSep *) {}

void LatexDocVisitor::visit(DocCite *cite)
{
  if (m_hide) return;
  // A citation with a file is resolved: its anchor is the fixed prefix followed by the key, and
  // cutting the prefix leaves what \cite expects. Without a file the text is shown in bold
  // brackets.
  if (!cite->file().isEmpty())
  {
    m_t << "\\cite{" << cite->anchor().mid((uint)qstrlen(CiteConsts::anchorPrefix)) << "}";
    return;
  }
  m_t << "{\\bfseries [";
  filter(cite->text());
  m_t << "]}";
}

//----------------------------------------------------------------------------
// Verbatim blocks, code, includes and include operators

void LatexDocVisitor::writeCode(const QCString &lang, const QCString &scope, const QCString &text, bool isExample,
                                const QCString &exampleFile, FileDef *fd)
{
  // The code goes out through m_ci while the callers write the surrounding environment to m_t, so
  // both must lead to the same output for the fragment to land between \begin and \end.
  parseCodeFragment(m_ci, lang, scope, text, isExample, exampleFile, fd);
}

void LatexDocVisitor::visit(DocVerbatim *s)
{
  if (m_hide) return;
  switch (s->type())
  {
    case DocVerbatim::Code:
      m_t << "\n\\begin{LumeCode}\n";
      // The language given with the block wins; a block without one is treated like the file the
      // documentation belongs to, through m_langExt.
      writeCode(s->language().isEmpty() ? m_langExt : s->language(), s->context(), s->text(), s->isExample(),
                s->exampleFile(), 0);
      m_t << "\\end{LumeCode}\n";
      break;
    case DocVerbatim::Verbatim:
      m_t << "\\begin{LumeVerb}";
      verbatim(s->text());
      m_t << "\\end{LumeVerb}\n";
      break;
    // Already LaTeX by the user's choice, so it is passed on unescaped.
    case DocVerbatim::LatexOnly: m_t << s->text(); break;
    case DocVerbatim::Dot:
    {
      QCString fileName;
      // The counter moves on with each visible dot block, giving inline_dotgraph_1.dot,
      // inline_dotgraph_2.dot and so on in the LaTeX output directory.
      fileName.sprintf("%s%d%s", (options().LATEX_OUTPUT + "/inline_dotgraph_").data(), g_dotindex++, ".dot");
      writeGraphSource(fileName, s->text(), "Could not open file %s for writing\n", fileName);
      m_t << "\\begin{center}\n";
      startDotFile(fileName, "", "", false);
      endDotFile(false);
      m_t << "\\end{center}\n";
      // The source can go only after startDotFile has rendered the picture from it.
      if (options().DOT_CLEANUP) QFile::remove(fileName);
      break;
    }
    case DocVerbatim::Msc:
    {
      QCString baseName;
      // Kept without an extension, because writeMscFile adds ".msc" for the source and uses the
      // bare name for the picture.
      baseName.sprintf("%s%d", (options().LATEX_OUTPUT + "/inline_mscgraph_").data(), g_mscindex++);
      // The block holds just the body of the chart, so the enclosing "msc {" and "}" are added
      // here.
      writeGraphSource(baseName + ".msc", "msc {" + s->text() + "}", "Could not open file %s.msc for writing\n",
                       baseName);
      m_t << "\\begin{center}\n";
      writeMscFile(baseName);
      m_t << "\\end{center}\n";
      if (options().DOT_CLEANUP) QFile::remove(baseName + ".msc");
      break;
    }
    default: break; // the blocks of the other formats
  }
}

void LatexDocVisitor::visit(DocInclude *inc)
{
  if (m_hide) return;
  // An included file is highlighted by its own extension, not by that of the file that includes
  // it.
  QCString ext = fileExtension(inc->file());
  switch (inc->type())
  {
    case DocInclude::Include:
      m_t << "\n\\begin{LumeCodeInclude}\n";
      writeCode(ext, inc->context(), inc->text(), inc->isExample(), inc->exampleFile(), 0);
      m_t << "\\end{LumeCodeInclude}\n";
      break;
    case DocInclude::IncWithLines:
    {
      m_t << "\n\\begin{LumeCodeInclude}\n";
      QFileInfo cfi(inc->file());
      // A temporary definition of the included file, passed to the code parser in this variant
      // only. It dies at the end of the case, so nothing called from writeCode may keep the
      // pointer.
      FileDef fd(cfi.dirPath().utf8(), cfi.fileName().utf8());
      writeCode(ext, inc->context(), inc->text(), inc->isExample(), inc->exampleFile(), &fd);
      m_t << "\\end{LumeCodeInclude}" << endl;
      break;
    }
    case DocInclude::Snippet:
      m_t << "\n\\begin{LumeCodeInclude}\n";
      // Only the part of the file that extractBlock finds for the block id is shown.
      writeCode(ext, inc->context(), extractBlock(inc->text(), inc->blockId()), inc->isExample(), inc->exampleFile(),
                0);
      m_t << "\\end{LumeCodeInclude}" << endl;
      break;
    case DocInclude::VerbInclude:
      m_t << "\n\\begin{LumeVerbInclude}\n";
      verbatim(inc->text());
      m_t << "\\end{LumeVerbInclude}\n";
      break;
    default: break; // \dontinclude and \htmlinclude write nothing here
  }
}

// A run of operators shares one code environment, opened by the first and closed by the last, and
// everything between them is hidden. With a visible outer state, the first pushes false and hides;
// a line operator pops false, writes its code, pushes false and hides again; the last pops false
// and writes \end. So one entry of this run stays on the stack between two operators.
void LatexDocVisitor::visit(DocIncOperator *op)
{
  if (op->isFirst())
  {
    if (!m_hide) m_t << "\n\\begin{LumeCodeInclude}\n";
    pushEnabled();
    m_hide = true;
  }
  if (op->type() != DocIncOperator::Skip)
  {
    // The outer state must be restored before the test below: m_hide is true between the
    // operators, and without this step no code would be written. If the surrounding text was
    // hidden, it stays hidden here too.
    popEnabled();
    if (!m_hide) writeCode(m_langExt, op->context(), op->text(), op->isExample(), op->exampleFile(), 0);
    pushEnabled();
    m_hide = true;
  }
  if (op->isLast())
  {
    popEnabled();
    if (!m_hide) m_t << "\n\\end{LumeCodeInclude}\n";
  }
  else if (!m_hide)
  {
    m_t << endl;
  }
}

//----------------------------------------------------------------------------
// Lists, paragraphs, sections

void LatexDocVisitor::visitPre(DocAutoList *l)
{
  if (m_hide) return;
  m_t << (l->isEnumList() ? "\n\\begin{LumeEnumerate}" : "\n\\begin{LumeItemize}");
}

void LatexDocVisitor::visitPost(DocAutoList *l)
{
  if (m_hide) return;
  m_t << (l->isEnumList() ? "\n\\end{LumeEnumerate}" : "\n\\end{LumeItemize}");
}

void LatexDocVisitor::visitPre(DocAutoListItem *)
{
  if (m_hide) return;
  m_t << "\n\\item ";
}

void LatexDocVisitor::visitPost(DocAutoListItem *) {}
void LatexDocVisitor::visitPre(DocPara *) {}

void LatexDocVisitor::visitPost(DocPara *p)
{
  if (m_hide) return;
  DocNode *parent = p->parent();
  // The blank line that separates paragraphs is left out after the last one, where the closing
  // text of the parent follows, and directly inside a parameter section.
  if (p->isLast() || (parent && parent->kind() == DocNode::Kind_ParamSect)) return;
  m_t << endl << endl;
}

void LatexDocVisitor::visitPre(DocRoot *) {}
void LatexDocVisitor::visitPost(DocRoot *) {}

void LatexDocVisitor::visitPre(DocSimpleSect *s)
{
  if (m_hide) return;
  const char *env = simpleSectEnvironment(s->type());
  if (env == 0) return;
  m_t << "\\begin{" << env << "}{";
  // For a titled section the braces stay open: m_insideItem is set here, the children of the title
  // are written as the heading, and visitPost(DocTitle*) clears the flag and closes the argument.
  // The other kinds write a complete heading at once, for instance \begin{LumeNote}{...} with the
  // translated word.
  if (s->type() == DocSimpleSect::User || s->type() == DocSimpleSect::Rcs)
  {
    // the heading comes from the title node, whose end closes it
    if (s->title())
      m_insideItem = true;
    else
      m_t << "}\n";
    return;
  }
  filter(simpleSectTitle(s->type()));
  m_t << "}\n";
}

void LatexDocVisitor::visitPost(DocSimpleSect *s)
{
  if (m_hide) return;
  const char *env = simpleSectEnvironment(s->type());
  if (env == 0) return;
  m_t << "\n\\end{" << env << "}\n";
}

void LatexDocVisitor::visitPre(DocTitle *) {}

// Finishes what visitPre(DocSimpleSect*) began for a section with its own title; neither works
// without the other.
void LatexDocVisitor::visitPost(DocTitle *)
{
  if (m_hide) return;
  m_insideItem = false;
  m_t << "}\n";
}

void LatexDocVisitor::visitPre(DocSimpleList *)
{
  if (m_hide) return;
  m_t << "\\begin{LumeItemize}" << endl;
}

void LatexDocVisitor::visitPost(DocSimpleList *)
{
  if (m_hide) return;
  m_t << "\\end{LumeItemize}" << endl;
}

void LatexDocVisitor::visitPre(DocSimpleListItem *)
{
  if (m_hide) return;
  m_t << "\\item ";
}

void LatexDocVisitor::visitPost(DocSimpleListItem *) {}

void LatexDocVisitor::visitPre(DocSection *s)
{
  if (m_hide) return;
  // The target comes before the heading, so a jump lands above it. The \label comes after the
  // heading command, because \label records the number of the latest one.
  if (options().PDF_HYPERLINKS)
  {
    m_t << "\\hypertarget{" << latexLabel(s->file(), s->anchor(), true) << "}{}";
  }
  m_t << "\\" << getSectionName(s->level()) << "{";
  // entities decoded as for HTML, so that "&amp;" is shown as "&"
  filter(decodeSectionTitle(s->title()));
  m_t << "}\\label{" << latexLabel(s->file(), s->anchor(), true) << "}" << endl;
}

void LatexDocVisitor::visitPost(DocSection *) {}

void LatexDocVisitor::visitPre(DocHtmlList *l)
{
  if (m_hide) return;
  m_t << (l->type() == DocHtmlList::Ordered ? "\n\\begin{LumeEnumerate}" : "\n\\begin{LumeItemize}");
}

void LatexDocVisitor::visitPost(DocHtmlList *l)
{
  if (m_hide) return;
  m_t << (l->type() == DocHtmlList::Ordered ? "\n\\end{LumeEnumerate}" : "\n\\end{LumeItemize}");
}

void LatexDocVisitor::visitPre(DocHtmlListItem *)
{
  if (m_hide) return;
  m_t << "\n\\item ";
}

void LatexDocVisitor::visitPost(DocHtmlListItem *) {}

namespace
{
// Decides between the two description environments. The opening and closing visits both call it,
// so they agree on the name.
bool isRefList(DocHtmlDescList *dl)
{
  // the first attribute named "class" decides
  for (QListIterator<HtmlAttrib> it(dl->attribs()); it.current(); ++it)
  {
    if (it.current()->name == "class") return it.current()->value == "reflist";
  }
  return false;
}
} // namespace

void LatexDocVisitor::visitPre(DocHtmlDescList *dl)
{
  // LaTeX stops at a list environment without an \item, so an empty list writes nothing. The
  // closing visit repeats the test to stay in step.
  if (m_hide || dl->children().isEmpty()) return;
  m_t << (isRefList(dl) ? "\n\\begin{LumeRefList}" : "\n\\begin{LumeDescription}");
}

void LatexDocVisitor::visitPost(DocHtmlDescList *dl)
{
  if (m_hide || dl->children().isEmpty()) return;
  m_t << (isRefList(dl) ? "\n\\end{LumeRefList}" : "\n\\end{LumeDescription}");
}

void LatexDocVisitor::visitPre(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_t << "\n\\item[";
  // The label is an optional argument in square brackets. The flag makes filter escape for that
  // place and makes a line break use \newline instead of \par.
  m_insideItem = true;
}

void LatexDocVisitor::visitPost(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_insideItem = false;
  m_t << "]";
}

void LatexDocVisitor::visitPre(DocHtmlDescData *) {}
void LatexDocVisitor::visitPost(DocHtmlDescData *) {}

//----------------------------------------------------------------------------
// Tables

void LatexDocVisitor::visitPre(DocHtmlTable *t)
{
  // Starts with no spans, so none is carried over from an earlier table. m_numCols is kept for the
  // row and cell visits, which need it for the column widths and the rules.
  m_rowSpans.clear();
  m_insideTable = true;
  m_numCols = (int)t->numColumns();
  // A table without rows has no columns, which TabularC cannot take: its
  // caption is left as plain text.
  if (m_hide || m_numCols == 0) return;
  if (t->hasCaption()) m_t << "\\begin{table}[h]";
  m_t << "\\begin{TabularC}{" << m_numCols << "}\n";
  m_t << "\\hline\n";
}

void LatexDocVisitor::visitPost(DocHtmlTable *t)
{
  m_insideTable = false;
  if (m_hide || t->numColumns() == 0) return;
  // With a caption, TabularC has already been closed by visitPre(DocHtmlCaption*), and just the
  // surrounding table environment is left. This relies on the caption being visited after the
  // rows.
  m_t << (t->hasCaption() ? "\\end{table}\n" : "\\end{TabularC}\n");
}

void LatexDocVisitor::visitPre(DocHtmlCaption *c)
{
  if (m_hide) return;
  DocNode *table = c->parent();
  if (table && table->kind() == DocNode::Kind_HtmlTable && ((DocHtmlTable *)table)->numColumns() == 0) return;
  // A caption cannot stand inside the tabular, so the tabular ends first. The matching visitPost
  // closes the brace under the same conditions.
  m_t << "\\end{TabularC}\n\\centering\n\\caption{";
}

void LatexDocVisitor::visitPost(DocHtmlCaption *c)
{
  if (m_hide) return;
  DocNode *table = c->parent();
  if (table && table->kind() == DocNode::Kind_HtmlTable && ((DocHtmlTable *)table)->numColumns() == 0) return;
  m_t << "}\n";
}

namespace
{
// The first cell alone decides whether the row is shaded; a row without cells is not a heading.
bool isHeadingRow(DocHtmlRow *row)
{
  DocNode *first = row->children().getFirst();
  return first && first->kind() == DocNode::Kind_HtmlCell && ((DocHtmlCell *)first)->isHeading();
}
} // namespace

void LatexDocVisitor::visitPre(DocHtmlRow *row)
{
  // Columns count from 1: each cell adds one before it uses the value.
  m_currentColumn = 0;
  // a table without columns is not written, nor are its empty rows
  if (m_hide || m_numCols == 0) return;
  if (isHeadingRow(row)) m_t << "\\rowcolor{lightgray}";
}

// The empty cell that fills a column a row span from above covers.
void LatexDocVisitor::writeCoveredColumn(const ActiveRowSpan &span, int visibleCells, bool leadingRule)
{
  // The width is the cell's share of the line after padding and rules are taken off. For a span of
  // 2 in a table of 3 columns with 2 visible cells it is
  // (\linewidth-\tabcolsep*3-\arrayrulewidth*2)*2/3. \multicolumn replaces the column's own rules,
  // so the right one is always given and the left one when `leadingRule` is set.
  m_t << "\\multicolumn{" << span.colSpan << "}{";
  if (leadingRule) m_t << "|";
  m_t << "p{(\\linewidth-\\tabcolsep*" << m_numCols << "-\\arrayrulewidth*" << visibleCells << ")*" << span.colSpan
      << "/" << m_numCols << "}|}{}";
}

void LatexDocVisitor::visitPost(DocHtmlRow *row)
{
  if (m_hide || m_numCols == 0) return;
  // Fill the covered columns after the last cell: by column, then in
  // opening order, as a scan of every column over all spans would.
  std::vector<ActiveRowSpan *> fill;
  for (QListIterator<ActiveRowSpan> it(m_rowSpans); it.current(); ++it)
  {
    ActiveRowSpan *span = it.current();
    // Takes the spans that still reach into this row and were opened in an earlier one; a span
    // opened in this row already has its cell. With 3 columns, a span from above in column 3 and
    // two cells in this row, m_currentColumn is 2 and the span is picked.
    if (span->rowSpan > 0 && span->column >= m_currentColumn && span->column <= m_numCols &&
        span->cell->rowIndex() < row->rowIndex())
    {
      fill.push_back(span);
    }
  }
  std::stable_sort(fill.begin(), fill.end(),
                   [](const ActiveRowSpan *a, const ActiveRowSpan *b) { return a->column < b->column; });
  for (ActiveRowSpan *span : fill)
  {
    // The last cell of a row writes no "&" after itself, so each filler puts one in front.
    m_t << "&";
    if (span->colSpan > 1)
      writeCoveredColumn(*span, row->visibleCells(), false);
    else
      m_t << "\\multicolumn{1}{c|}{}";
  }
  m_t << "\\\\";
  // Draws the rule below the row in pieces, leaving gaps where a span continues downwards; `col`
  // is the first column not yet covered. With 3 columns and a continuing span in column 2 this
  // gives \cline{1-1}\cline{3-3}; without spans it is \cline{1-3}.
  int col = 1;
  for (QListIterator<ActiveRowSpan> it(m_rowSpans); it.current(); ++it)
  {
    ActiveRowSpan *span = it.current();
    // The row just finished is counted off, including the one that opened the span. A span of 2
    // rows has 1 left after its first row and interrupts the rule; after its second row it has 0
    // and the rule runs through.
    if (span->rowSpan > 0) span->rowSpan--;
    if (span->rowSpan <= 0) continue;
    if (span->column > col) m_t << "\\cline{" << col << "-" << (span->column - 1) << "}";
    col = span->column + span->colSpan;
  }
  if (col <= m_numCols) m_t << "\\cline{" << col << "-" << m_numCols << "}";
  m_t << "\n";
  // Spans that ended take no further part; dropping them keeps long tables
  // linear.
  for (uint i = 0; i < m_rowSpans.count();)
  {
    // After a removal the next span moves to index i, so i advances only when the span is kept.
    if (m_rowSpans.at(i)->rowSpan <= 0)
      m_rowSpans.remove(i); // deletes it
    else
      i++;
  }
}

void LatexDocVisitor::visitPre(DocHtmlCell *c)
{
  if (m_hide) return;
  DocHtmlRow *row = 0;
  if (c->parent() && c->parent()->kind() == DocNode::Kind_HtmlRow) row = (DocHtmlRow *)c->parent();
  m_currentColumn++;
  // Steps over the columns that spans from above cover, writing an empty cell and "&" for each. If
  // a span covers column 1, the first cell of the next row starts at 1, matches, moves to 2 and is
  // written into column 2. A span several columns wide becomes one \multicolumn, and the count
  // moves by its full width.
  for (QListIterator<ActiveRowSpan> it(m_rowSpans); it.current(); ++it)
  {
    ActiveRowSpan *span = it.current();
    if (span->rowSpan <= 0 || span->column != m_currentColumn) continue;
    if (row && span->colSpan > 1)
    {
      writeCoveredColumn(*span, row->visibleCells(), m_currentColumn == 1);
      m_currentColumn += span->colSpan;
    }
    else
    {
      m_currentColumn++;
    }
    m_t << "&";
  }
  int cs = c->colSpan();
  // The \multicolumn must come first in the cell, so it is opened before the \multirow and
  // encloses it. The width follows the same formula as in writeCoveredColumn, and the left rule is
  // needed in column 1 only.
  if (cs > 1 && row)
  {
    m_inColspan = true;
    m_t << "\\multicolumn{" << cs << "}{";
    if (c->columnIndex() == 1) m_t << "|";
    m_t << "p{(\\linewidth-\\tabcolsep*" << m_numCols << "-\\arrayrulewidth*" << row->visibleCells() << ")*" << cs
        << "/" << m_numCols << "}|}{";
    if (c->isHeading()) m_t << "\\cellcolor{lightgray}";
  }
  int rs = c->rowSpan();
  if (rs > 0)
  {
    m_inRowspan = true;
    // Must record m_currentColumn while it is still the first column of the cell; the columns a
    // wide cell adds are counted at the end of this method. The list owns the new span.
    m_rowSpans.append(new ActiveRowSpan(c, rs, cs, m_currentColumn));
    m_t << "\\multirow{" << rs << "}{\\linewidth}{";
  }
  switch (c->alignment())
  {
    case DocHtmlCell::Center: m_t << "\\PBS\\centering "; break;
    case DocHtmlCell::Right: m_t << "\\PBS\\raggedleft "; break;
    default: break;
  }
  if (c->isHeading()) m_t << "{\\bf ";
  // A wide cell ends on its last column: one that starts at 2 and spans 2 leaves m_currentColumn
  // at 3, so the next cell starts at 4.
  if (cs > 1) m_currentColumn += cs - 1;
}

void LatexDocVisitor::visitPost(DocHtmlCell *c)
{
  if (m_hide) return;
  // The braces close in the reverse order of opening: bold, \multirow, \multicolumn. The two flags
  // are cleared at once, so that the next cell closes only what it opened itself.
  if (c->isHeading()) m_t << "}";
  if (m_inRowspan)
  {
    m_inRowspan = false;
    m_t << "}";
  }
  if (m_inColspan)
  {
    m_inColspan = false;
    m_t << "}";
  }
  if (!c->isLast()) m_t << "&";
}

//----------------------------------------------------------------------------
// Links, references, headings

void LatexDocVisitor::visitPre(DocInternal *) {}
void LatexDocVisitor::visitPost(DocInternal *) {}

void LatexDocVisitor::visitPre(DocHRef *href)
{
  if (m_hide) return;
  // As for a plain address, the {\tt group is the second argument of \href when hyperlinks are on.
  // The children write the link text into it, and visitPost closes it.
  if (options().PDF_HYPERLINKS)
  {
    m_t << "\\href{";
    writeLatexHrefUrl(m_t, href->url());
    m_t << "}";
  }
  m_t << "{\\tt ";
}

void LatexDocVisitor::visitPost(DocHRef *)
{
  if (m_hide) return;
  m_t << "}";
}

void LatexDocVisitor::visitPre(DocHtmlHeader *header)
{
  if (m_hide) return;
  // The starred form gives a heading without a number and without an entry in the table of
  // contents.
  m_t << "\\" << getSectionName(header->level()) << "*{";
}

void LatexDocVisitor::visitPost(DocHtmlHeader *)
{
  if (m_hide) return;
  m_t << "}";
}

void LatexDocVisitor::visitPre(DocLink *lnk)
{
  if (m_hide) return;
  // An unresolved link is its text alone, as for \ref.
  if (!lnk->file().isEmpty()) startLink(lnk, lnk->ref(), lnk->file(), lnk->anchor());
}

void LatexDocVisitor::visitPost(DocLink *lnk)
{
  if (m_hide) return;
  if (!lnk->file().isEmpty()) endLink(lnk->ref(), lnk->file(), lnk->anchor());
}

void LatexDocVisitor::visitPre(DocRef *ref)
{
  if (m_hide) return;
  // A sub-page is addressed by its anchor alone, so the file is passed as empty. visitPost must
  // choose the same branch, or the label and the braces would not fit what was opened here.
  if (ref->isSubPage())
    startLink(ref, ref->ref(), QCString(), ref->anchor());
  else if (!ref->file().isEmpty())
    startLink(ref, ref->ref(), ref->file(), ref->anchor());
  // Without link text of its own the reference shows the title of its target; otherwise the
  // children supply the text. An unresolved reference gets this text with no link around it.
  if (!ref->hasLinkText()) filter(ref->targetTitle());
}

void LatexDocVisitor::visitPost(DocRef *ref)
{
  if (m_hide) return;
  if (ref->isSubPage())
    endLink(ref->ref(), QCString(), ref->anchor());
  else if (!ref->file().isEmpty())
    endLink(ref->ref(), ref->file(), ref->anchor());
}

void LatexDocVisitor::visitPre(DocSecRefItem *)
{
  if (m_hide) return;
  // Imitates a line of the table of contents. The title argument stays open for the children;
  // visitPost closes it and puts a \ref to the section where the page number would stand.
  m_t << "\\item \\contentsline{section}{";
}

void LatexDocVisitor::visitPost(DocSecRefItem *ref)
{
  if (m_hide) return;
  // the labels carry the file-name part only, also with CREATE_SUBDIRS
  m_t << "}{\\ref{" << latexLabel(ref->file(), ref->anchor(), true) << "}}{}" << endl;
}

// A list environment without an item stops LaTeX ("perhaps a missing
// \item"): a list without entries writes none.
void LatexDocVisitor::visitPre(DocSecRefList *l)
{
  if (m_hide || l->children().isEmpty()) return;
  m_t << "\\footnotesize" << endl << "\\begin{multicols}{2}" << endl << "\\begin{LumeCompactList}" << endl;
}

void LatexDocVisitor::visitPost(DocSecRefList *l)
{
  if (m_hide || l->children().isEmpty()) return;
  m_t << "\\end{LumeCompactList}" << endl << "\\end{multicols}" << endl << "\\normalsize" << endl;
}

void LatexDocVisitor::visitPre(DocInternalRef *ref)
{
  if (m_hide) return;
  // An internal reference has no `ref`, so startLink goes past its bold form and makes a real
  // link.
  startLink(ref, QCString(), ref->file(), ref->anchor());
}

void LatexDocVisitor::visitPost(DocInternalRef *ref)
{
  if (m_hide) return;
  endLink(QCString(), ref->file(), ref->anchor());
}

//----------------------------------------------------------------------------
// Parameter sections and cross-reference items

void LatexDocVisitor::visitPre(DocParamSect *s)
{
  if (m_hide) return;
  // On an unknown kind nothing is opened, and the closing visit takes the same way out.
  const char *env = paramSectEnvironment(s->type());
  if (env == 0)
  {
    ASSERT(0);
    return;
  }
  m_t << "\n\\begin{" << env << "}";
  switch (s->type())
  {
    case DocParamSect::Param:
    {
      // The optional argument tells the environment how many columns stand before the name: none
      // without specifiers, [1] for a direction or a type, [2] for both. The rows written by
      // visitPre(DocParamList*) must have the same columns, as in "in & int & name & description".
      bool dir = s->hasInOutSpecifier();
      bool type = s->hasTypeSpecifier();
      if (dir && type)
        m_t << "[2]";
      else if (dir || type)
        m_t << "[1]";
      m_t << "{";
      filter(theTranslator->trParameters());
      break;
    }
    case DocParamSect::RetVal:
      m_t << "{";
      filter(theTranslator->trReturnValues());
      break;
    case DocParamSect::Exception:
      m_t << "{";
      filter(theTranslator->trExceptions());
      break;
    // Only template parameters arrive here, since other kinds had no environment and returned
    // above.
    default:
      m_t << "{";
      filter("Template Parameters");
      break;
  }
  m_t << "}\n";
}

void LatexDocVisitor::visitPost(DocParamSect *s)
{
  if (m_hide) return;
  const char *env = paramSectEnvironment(s->type());
  if (env == 0)
  {
    ASSERT(0);
    return;
  }
  m_t << "\\end{" << env << "}\n";
}

// The words of a parameter's types or names, each by the word visits;
// names are item labels.
void LatexDocVisitor::writeParamWords(const QList<DocNode> &items, const char *separator, bool asItem)
{
  // The separator goes before every written word but the first. Nodes of other kinds are skipped
  // before this is tested, so they leave no stray separator: two words with "," give "a,b".
  bool first = true;
  for (QListIterator<DocNode> it(items); it.current(); ++it)
  {
    DocNode *n = it.current();
    if (n->kind() != DocNode::Kind_Word && n->kind() != DocNode::Kind_LinkedWord) continue;
    if (!first) m_t << separator;
    first = false;
    if (asItem) m_insideItem = true;
    if (n->kind() == DocNode::Kind_Word)
      visit((DocWord *)n);
    else
      visit((DocLinkedWord *)n);
    if (asItem) m_insideItem = false;
  }
}

namespace
{
// Tells whether the list is a row of a table environment or an item of a plain list; a missing
// section counts as the latter. Both visits of DocParamList use it, so a row that was begun is
// also ended.
bool isParamTableRow(DocParamSect *sect)
{
  if (sect == 0) return false;
  switch (sect->type())
  {
    case DocParamSect::Param:
    case DocParamSect::RetVal:
    case DocParamSect::Exception:
    case DocParamSect::TemplateParam: return true;
    default: return false;
  }
}

// Null for an unspecified direction: the cell then stays empty, but its "&" is still written so
// that the following columns line up.
const char *directionText(DocParamSect::Direction d)
{
  switch (d)
  {
    case DocParamSect::In: return "in";
    case DocParamSect::Out: return "out";
    case DocParamSect::InOut: return "in,out";
    default: return 0;
  }
}
} // namespace

// Writes the leading cells of a parameter: direction and type if the section has them, then the
// names in italics. The description follows from the children after the last "&", and visitPost
// ends the row with a line. Outside a parameter section the names become the label of an \item
// instead.
void LatexDocVisitor::visitPre(DocParamList *pl)
{
  if (m_hide) return;
  DocParamSect *sect = 0;
  if (pl->parent() && pl->parent()->kind() == DocNode::Kind_ParamSect) sect = (DocParamSect *)pl->parent();
  const bool useTable = isParamTableRow(sect);
  if (!useTable) m_t << "\\item[";
  if (sect && sect->hasInOutSpecifier())
  {
    if (const char *dir = directionText(pl->direction())) m_t << "\\mbox{\\tt " << dir << "} ";
    if (useTable) m_t << " & ";
  }
  if (sect && sect->hasTypeSpecifier())
  {
    writeParamWords(pl->paramTypes(), " | ", false);
    if (useTable) m_t << " & ";
  }
  m_t << "{\\em ";
  writeParamWords(pl->parameters(), ",", true);
  m_t << "}";
  m_t << (useTable ? " & " : "]");
}

void LatexDocVisitor::visitPost(DocParamList *pl)
{
  if (m_hide) return;
  DocNode *parent = pl->parent();
  if (parent && parent->kind() == DocNode::Kind_ParamSect && isParamTableRow((DocParamSect *)parent))
  {
    m_t << "\\\\" << endl << "\\hline" << endl;
  }
}

void LatexDocVisitor::visitPre(DocXRefItem *x)
{
  if (m_hide) return;
  m_t << "\\begin{LumeRefDesc}{";
  filter(x->title());
  m_t << "}" << endl;
  m_t << "\\item[";
  // A file name of "@" means there is no page to link to, so the title is set in bold. Both
  // branches leave exactly one brace open, which the "}]" below closes together with the label.
  if (options().PDF_HYPERLINKS && x->file() != "@")
  {
    m_t << "\\hyperlink{" << latexLabel(x->file(), x->anchor(), true) << "}{";
  }
  else
  {
    m_t << "{\\bf ";
  }
  // Set around the second writing of the title only: the first stands in an ordinary argument,
  // this one inside the square brackets of \item.
  m_insideItem = true;
  filter(x->title());
  m_insideItem = false;
  m_t << "}]";
}

void LatexDocVisitor::visitPost(DocXRefItem *)
{
  if (m_hide) return;
  m_t << "\\end{LumeRefDesc}" << endl;
}

void LatexDocVisitor::visitPre(DocCopy *) {}
void LatexDocVisitor::visitPost(DocCopy *) {}
void LatexDocVisitor::visitPre(DocText *) {}
void LatexDocVisitor::visitPost(DocText *) {}

void LatexDocVisitor::visitPre(DocHtmlBlockQuote *)
{
  if (m_hide) return;
  m_t << "\\begin{quotation}" << endl;
}

void LatexDocVisitor::visitPost(DocHtmlBlockQuote *)
{
  if (m_hide) return;
  m_t << "\\end{quotation}" << endl;
}

void LatexDocVisitor::visitPre(DocVhdlFlow *) {}
void LatexDocVisitor::visitPost(DocVhdlFlow *) {}

//----------------------------------------------------------------------------
// Images and graph figures

void LatexDocVisitor::visitPre(DocImage *img)
{
  // Tested before m_hide, and in the same order in visitPost, so that each push has its pop even
  // inside hidden text; there a hidden state is saved and restored unchanged.
  if (img->type() != DocImage::Latex)
  {
    // the picture is for another format: its caption is not shown either
    pushEnabled();
    m_hide = true;
    return;
  }
  if (m_hide) return;
  const bool hasCaption = img->hasCaption();
  m_t << "\n\\begin{" << imageEnvironment(hasCaption) << "}\n";
  // Without a caption the picture is wrapped in \mbox, with one the \caption is opened after the
  // picture. Either way one brace is left open, and visitPost closes it without having to know
  // which.
  if (!hasCaption) m_t << "  \\mbox{";
  QCString name = img->name();
  // Without the extension LaTeX picks the format its driver can read: "figure.eps" is included as
  // "figure".
  if (name.right(4) == ".eps" || name.right(4) == ".pdf") name = name.left(name.length() - 4);
  m_t << "\\includegraphics";
  // When both sizes are given the width wins and the height is ignored.
  if (!img->width().isEmpty())
    m_t << "[width=" << img->width() << "]";
  else if (!img->height().isEmpty())
    m_t << "[height=" << img->height() << "]";
  m_t << "{" << name << "}";
  if (hasCaption) m_t << "\n\\caption{";
}

void LatexDocVisitor::visitPost(DocImage *img)
{
  if (img->type() != DocImage::Latex)
  {
    popEnabled();
    return;
  }
  if (m_hide) return;
  m_t << "}\n";
  m_t << "\\end{" << imageEnvironment(img->hasCaption()) << "}\n";
}

// Opens the figure of a rendered graph and leaves one brace open, as visitPre(DocImage*) does;
// endDotFile closes it. Without a given size the graph may fill the text width and half the text
// height, with its proportions kept.
void LatexDocVisitor::startGraphFigure(const QCString &baseName, const QCString &width, const QCString &height,
                                       bool hasCaption)
{
  m_t << "\n\\begin{" << imageEnvironment(hasCaption) << "}\n";
  if (!hasCaption) m_t << "  \\mbox{";
  m_t << "\\includegraphics";
  if (!width.isEmpty())
    m_t << "[width=" << width << "]";
  else if (!height.isEmpty())
    m_t << "[height=" << height << "]";
  else
    m_t << "[width=\\textwidth,height=\\textheight/2,keepaspectratio=true]";
  m_t << "{" << baseName << "}";
  if (hasCaption) m_t << "\n\\caption{";
}

void LatexDocVisitor::startDotFile(const QCString &fileName, const QCString &width, const QCString &height,
                                   bool hasCaption)
{
  // The picture is rendered during the visit, as EPS into the LaTeX output directory. The same
  // base name is used for the output file and for \includegraphics, so the two must not be derived
  // separately.
  QCString baseName = figureBaseName(fileName, "dot_", options().LATEX_OUTPUT);
  writeDotGraphFromFile(fileName, options().LATEX_OUTPUT, baseName, EPS);
  startGraphFigure(baseName, width, height, hasCaption);
}

void LatexDocVisitor::endDotFile(bool hasCaption)
{
  if (m_hide) return;
  m_t << "}\n";
  m_t << "\\end{" << imageEnvironment(hasCaption) << "}\n";
}

void LatexDocVisitor::startMscFile(const QCString &fileName, const QCString &width, const QCString &height,
                                   bool hasCaption)
{
  QCString baseName = figureBaseName(fileName, "msc_", options().LATEX_OUTPUT);
  writeMscGraphFromFile(fileName, options().LATEX_OUTPUT, baseName, MSC_EPS);
  startGraphFigure(baseName, width, height, hasCaption);
}

// Both kinds of graph are opened by startGraphFigure, so they close alike.
void LatexDocVisitor::endMscFile(bool hasCaption) { endDotFile(hasCaption); }

void LatexDocVisitor::writeMscFile(const QCString &baseName)
{
  // The full path finds the source, while the picture is written and included by its bare name:
  // "out/inline_mscgraph_1" becomes "inline_mscgraph_1". A name without a slash is used whole.
  // Unlike startMscFile this writes the complete figure, so no closing call follows.
  QCString shortName = baseName;
  int i = shortName.findRev('/');
  if (i != -1) shortName = shortName.right(shortName.length() - i - 1);
  writeMscGraphFromFile(baseName + ".msc", options().LATEX_OUTPUT, shortName, MSC_EPS);
  m_t << "\n\\begin{LumeImageNoCaption}  \\mbox{\\includegraphics";
  m_t << "{" << shortName << "}";
  m_t << "}\n";
  m_t << "\\end{LumeImageNoCaption}\n";
}

void LatexDocVisitor::visitPre(DocDotFile *df)
{
  // In hidden text the graph is not rendered at all, since the drawing happens inside
  // startDotFile.
  if (m_hide) return;
  startDotFile(df->file(), df->width(), df->height(), df->hasCaption());
}

void LatexDocVisitor::visitPost(DocDotFile *df)
{
  if (m_hide) return;
  // The caption's children are visited between the two calls, so their text lands in the \caption
  // that startDotFile left open.
  endDotFile(df->hasCaption());
}

void LatexDocVisitor::visitPre(DocMscFile *df)
{
  if (m_hide) return;
  startMscFile(df->file(), df->width(), df->height(), df->hasCaption());
}

void LatexDocVisitor::visitPost(DocMscFile *df)
{
  if (m_hide) return;
  endMscFile(df->hasCaption());
}
