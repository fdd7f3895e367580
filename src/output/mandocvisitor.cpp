// The man page rendering of documentation trees.
#include "output/mandocvisitor.h"

#include <string.h>

#include "qfileinfo.h"
#include "base/ftextstream.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/parserintf.h"
#include "output/mangen.h"
#include "output/outputgen.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"

namespace
{

//! An accent and the letters for which the man macros' renderers (groff
//! and mandoc) define the accented character "\(" accent letter.
struct ManAccent
{
  // Matched against DocSymbol::symbol(); the scan in visit(DocSymbol) stops at the first row that
  // fits, so a second row for the same kind would never be reached.
  DocSymbol::SymType type;
  // The character that stands between "\(" and the letter: ":" with the letter a gives "\(:a".
  const char *accent;
  // Case counts here. A letter that is not listed is printed without its accent, so adding one
  // that the renderers do not define would replace a readable letter with an unknown escape.
  const char *letters;
};

const ManAccent g_accents[] = {
    {DocSymbol::Uml, ":", "aeiouyAEIOUY"}, {DocSymbol::Acute, "'", "aceiouyACEIOUY"},
    {DocSymbol::Grave, "`", "aeiouAEIOU"}, {DocSymbol::Circ, "^", "aeiouAEIOU"},
    {DocSymbol::Tilde, "~", "anoANO"},     {DocSymbol::Cedil, ",", "cC"},
    {DocSymbol::Ring, "o", "aA"},          {DocSymbol::Slash, "/", "oOlL"},
};

//! The troff text of the symbols that are not accented letters.
const char *symbolText(DocSymbol::SymType type)
{
  // The caller writes these strings straight to the stream, without filter(), so each one must
  // already be valid troff. That is why the backslash is given as "\e", which prints the escape
  // character itself.
  switch (type)
  {
    case DocSymbol::BSlash: return "\\e";
    case DocSymbol::At: return "@";
    case DocSymbol::Less: return "<";
    case DocSymbol::Greater: return ">";
    case DocSymbol::Amp: return "&";
    case DocSymbol::Dollar: return "$";
    case DocSymbol::Hash: return "#";
    case DocSymbol::DoubleColon: return "::";
    case DocSymbol::Percent: return "%";
    case DocSymbol::Pipe: return "|";
    case DocSymbol::Copy: return "(C)";
    case DocSymbol::Tm: return "(TM)";
    case DocSymbol::Reg: return "(R)";
    // A "'" at the start of a line is a troff control character, like ".". The zero-width "\&"
    // before it keeps the quote text wherever it lands.
    case DocSymbol::Apos: return "\\&'";
    case DocSymbol::Quot: return "\\(dq"; // a bare one would end a macro argument
    case DocSymbol::Lsquo: return "`";
    case DocSymbol::Rsquo: return "\\&'";
    case DocSymbol::Ldquo: return "``";
    case DocSymbol::Rdquo: return "\\&''";
    case DocSymbol::Ndash: return "--";
    case DocSymbol::Mdash: return "---";
    case DocSymbol::Szlig: return "\\(ss";
    case DocSymbol::Nbsp: return " ";
    // Kinds without a troff form print nothing. The accent kinds do not get this far, because
    // visit(DocSymbol) returns as soon as it has handled one of them.
    default: return "";
  }
}

QCString paramSectTitle(DocParamSect::Type type)
{
  switch (type)
  {
    case DocParamSect::Param: return theTranslator->trParameters();
    case DocParamSect::RetVal: return theTranslator->trReturnValues();
    case DocParamSect::Exception: return theTranslator->trExceptions();
    case DocParamSect::TemplateParam: return "Template Parameters";
    // With assertions that do not stop the program, an unexpected type gives an empty title, and
    // visitPre(DocParamSect) then prints a heading of just ":".
    default: ASSERT(0); return QCString();
  }
}

} // namespace

// m_firstCol starts as FALSE, so the first request written through lineStart() is preceded by a
// newline even when the visitor has written nothing yet. inArgument says that the text lands
// inside a quoted macro argument from the start.
ManDocVisitor::ManDocVisitor(FTextStream &t, CodeOutputInterface &ci, bool inArgument)
    : DocVisitor(DocVisitor_Man), m_t(t), m_ci(ci), m_insidePre(FALSE), m_hide(FALSE), m_firstCol(FALSE), m_indent(0),
      m_compact(FALSE), m_inArgument(inArgument)
{
  // popEnabled() deletes what it takes off the stack; this covers only the values still stacked
  // when the visitor is destroyed.
  m_enabled.setAutoDelete(TRUE);
}

ManDocVisitor::~ManDocVisitor() {}

// The escaping follows m_inArgument, because a bare double quote is harmless in running text but
// ends a quoted macro argument. Each call begins with a fresh state, so nothing carries over from
// the previous word, and m_firstCol is left to the callers.
void ManDocVisitor::filter(const char *str)
{
  ManTextState state;
  writeManEscaped(m_t, str, m_inArgument ? ManText::Argument : ManText::Running, state);
}

// Saves the current hide state as a heap copy, since the stack holds pointers; the matching
// popEnabled() restores and frees it.
void ManDocVisitor::pushEnabled() { m_enabled.push(new bool(m_hide)); }

// An unbalanced pop keeps the current state.
void ManDocVisitor::popEnabled()
{
  bool *v = m_enabled.pop();
  ASSERT(v != 0);
  if (v == 0) return;
  m_hide = *v;
  delete v;
}

// Troff recognizes a request such as ".PP" only at the start of a line, so this comes before
// requests that may follow text. It does not update m_firstCol: the caller writes its request with
// a closing newline and then sets the flag to TRUE.
void ManDocVisitor::lineStart()
{
  if (!m_firstCol) m_t << "\n";
}

//----------------------------------------------------------------------------
// Leaves

void ManDocVisitor::visit(DocWord *w)
{
  if (m_hide) return;
  filter(w->word());
  m_firstCol = FALSE;
}

void ManDocVisitor::visit(DocLinkedWord *w)
{
  if (m_hide) return;
  m_t << "\\fB";
  filter(w->word());
  m_t << "\\fP";
  m_firstCol = FALSE;
}

void ManDocVisitor::visit(DocWhiteSpace *w)
{
  if (m_hide) return;
  if (m_insidePre)
  {
    // Inside a preformatted block blanks and newlines are kept as they are. The last character
    // decides the column state: "a newline, then two blanks" leaves the line open, while "two
    // blanks, then a newline" leaves it at its start.
    QCString chars = w->chars();
    m_t << chars;
    m_firstCol = !chars.isEmpty() && chars.at(chars.length() - 1) == '\n';
  }
  else if (!m_firstCol) // a blank that starts a line would break and indent it
  {
    m_t << " ";
  }
}

void ManDocVisitor::visit(DocSymbol *s)
{
  if (m_hide) return;
  for (const ManAccent &a : g_accents)
  {
    if (a.type != s->symbol()) continue;
    char letter = s->letter();
    // The test for '\0' must come first: strchr() also finds the terminating null of the list, so
    // a symbol without a letter would otherwise count as a match. Such a symbol writes nothing.
    // For the others, an acute e becomes "\('e", while a tilde on e, which the table does not
    // list, becomes a plain e.
    if (letter != '\0' && strchr(a.letters, letter))
      m_t << "\\(" << a.accent << letter;
    else if (letter != '\0')
    {
      char bare[2] = {letter, '\0'}; // no accented form: the bare letter
      filter(bare);
    }
    m_firstCol = FALSE;
    return;
  }
  m_t << symbolText(s->symbol());
  m_firstCol = FALSE;
}

void ManDocVisitor::visit(DocURL *u)
{
  if (m_hide) return;
  filter(u->url());
  m_firstCol = FALSE;
}

void ManDocVisitor::visit(DocLineBreak *)
{
  if (m_hide) return;
  if (m_inArgument) // a line end would end the request
  {
    m_t << " ";
    m_firstCol = FALSE;
    return;
  }
  // Running text is filled, so a newline alone would only act as a blank between words; the ".br"
  // request is what breaks the line.
  m_t << "\n.br\n";
  m_firstCol = TRUE;
}

// The rule is rendered as a mere paragraph break; no line is drawn.
void ManDocVisitor::visit(DocHorRuler *)
{
  if (m_hide) return;
  lineStart();
  m_t << ".PP\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visit(DocStyleChange *s)
{
  if (m_hide) return;
  const bool on = s->enable();
  switch (s->style())
  {
    case DocStyleChange::Bold: m_t << (on ? "\\fB" : "\\fP"); break;
    case DocStyleChange::Italic: m_t << (on ? "\\fI" : "\\fP"); break;
    case DocStyleChange::Code: m_t << (on ? "\\fC" : "\\fP"); break;
    // Half-line motions: the man macros define no script strings.
    case DocStyleChange::Subscript: m_t << (on ? "\\d" : "\\u"); break;
    case DocStyleChange::Superscript: m_t << (on ? "\\u" : "\\d"); break;
    case DocStyleChange::Preformatted:
      if (on)
      {
        // openFill() ends the current line and switches filling off before m_insidePre makes
        // visit(DocWhiteSpace) copy blanks verbatim.
        openFill();
        m_insidePre = TRUE;
      }
      else
      {
        m_insidePre = FALSE;
        lineStart();
        m_t << ".fi\n.PP\n";
        m_firstCol = TRUE;
      }
      // Both branches above have set m_firstCol to TRUE; falling through to the end of the method
      // would overwrite it with FALSE, and the next lineStart() would add an empty line.
      return;
    default: return; // center, small, span and div have no troff form
  }
  // The font or motion escape now stands on the line, so the line counts as open. A request
  // written directly behind it, as in "\fB.PP", would be printed as text.
  m_firstCol = FALSE;
}

//----------------------------------------------------------------------------
// Code, verbatim blocks and includes

void ManDocVisitor::openFill()
{
  // Despite the name, the block opened here has filling switched off: ".nf" keeps the line breaks
  // of the source, and closeFill() turns filling on again with ".fi".
  lineStart();
  m_t << ".PP\n.nf\n";
  m_firstCol = TRUE;
}

// The output must already be at the start of a line, as nothing here checks it. closeCode() and
// writeVerbatim() each end an open line first.
void ManDocVisitor::closeFill()
{
  m_t << ".fi\n.PP\n";
  m_firstCol = TRUE;
}

// The highlighter wrote through the code writer; when that is the man
// generator, its line state tells whether the last code line is open.
// Otherwise the line is ended in any case: ".fi" must start a line.
void ManDocVisitor::closeCode()
{
  ManGenerator *gen = dynamic_cast<ManGenerator *>(&m_ci);
  if (gen == 0 || !gen->atFirstCol()) m_t << "\n";
  closeFill();
}

void ManDocVisitor::writeCode(const QCString &ext, const QCString &scope, const QCString &text, bool isExample,
                              const QCString &exampleFile, FileDef *fd)
{
  // The text goes out through m_ci and not through m_t, so m_firstCol does not follow it. That is
  // why code blocks are ended with closeCode(), which asks the generator for its column, and not
  // with closeFill() alone.
  parseCodeFragment(m_ci, ext, scope, text, isExample, exampleFile, fd);
}

// Verbatim text is escaped as code is, so that a line such as "./configure"
// stays text and a backslash stays a backslash.
void ManDocVisitor::writeVerbatim(const QCString &text)
{
  openFill();
  ManTextState state;
  // openFill() has just ended its line, so the escaper must treat the first character as the start
  // of a line. Afterwards the same field tells whether the text ended with a newline; if it did,
  // no second one is added before ".fi".
  state.firstCol = TRUE;
  writeManEscaped(m_t, text, ManText::Code, state);
  if (!state.firstCol) m_t << "\n";
  closeFill();
}

void ManDocVisitor::visit(DocVerbatim *s)
{
  if (m_hide) return;
  switch (s->type())
  {
    case DocVerbatim::Code:
      openFill();
      writeCode("", s->context(), s->text(), s->isExample(), s->exampleFile(), 0);
      closeCode();
      break;
    case DocVerbatim::Verbatim: writeVerbatim(s->text()); break;
    case DocVerbatim::ManOnly: m_t << s->text(); break; // raw troff, meant for man pages
    default: break;                                     // the blocks of the other formats
  }
}

void ManDocVisitor::visit(DocInclude *inc)
{
  if (m_hide) return;
  switch (inc->type())
  {
    case DocInclude::Include:
      openFill();
      writeCode(inc->extension(), inc->context(), inc->text(), inc->isExample(), inc->exampleFile(), 0);
      closeCode();
      break;
    case DocInclude::IncWithLines:
    {
      openFill();
      // The only case that passes a FileDef to writeCode(). It is built on the stack from the two
      // halves of the path, "src" and "a.cpp" for "src/a.cpp", and lives until the end of this
      // block, after the code has been written and closed.
      QFileInfo cfi(inc->file());
      FileDef fd(cfi.dirPath().utf8(), cfi.fileName().utf8());
      writeCode(inc->extension(), inc->context(), inc->text(), inc->isExample(), inc->exampleFile(), &fd);
      closeCode();
      break;
    }
    case DocInclude::Snippet:
      openFill();
      // Only the part of the file that extractBlock() returns for the block id is shown, not the
      // whole text.
      writeCode(inc->extension(), inc->context(), extractBlock(inc->text(), inc->blockId()), inc->isExample(),
                inc->exampleFile(), 0);
      closeCode();
      break;
    case DocInclude::VerbInclude: writeVerbatim(inc->text()); break;
    default: break; // nothing shown for \dontinclude and \htmlinclude
  }
}

// A run of operators is one code block; what stands between them is hidden.
void ManDocVisitor::visit(DocIncOperator *op)
{
  if (op->isFirst())
  {
    // The state from outside the run decides whether a block is opened. It is then saved, and
    // hiding stays on until the next operator, so that the nodes in between write nothing.
    if (!m_hide) openFill();
    pushEnabled();
    m_hide = TRUE;
  }
  if (op->type() != DocIncOperator::Skip)
  {
    // Brings back the outer state just long enough to write this operator's text, then saves it
    // and hides again. The stack depth is thus the same before and after. If the run stands in a
    // hidden part, the restored state is still hidden and no code is written.
    popEnabled();
    if (!m_hide) writeCode("", op->context(), op->text(), op->isExample(), op->exampleFile(), 0);
    pushEnabled();
    m_hide = TRUE;
  }
  if (op->isLast())
  {
    // Undoes the last push of the run. The block is closed under the same condition as it was
    // opened, so ".nf" and ".fi" stay paired.
    popEnabled();
    if (!m_hide) closeCode();
  }
}

// The LaTeX source of a formula as text: its backslashes are no escapes.
void ManDocVisitor::visit(DocFormula *f)
{
  if (m_hide) return;
  filter(f->text());
}

void ManDocVisitor::visit(DocCite *cite)
{
  if (m_hide) return;
  // A citation without a file shows its text in brackets, so "12" becomes a bold "[12]"; with a
  // file, the text is written as it is.
  const bool bracketed = cite->file().isEmpty();
  m_t << "\\fB";
  if (bracketed) m_t << "[";
  filter(cite->text());
  if (bracketed) m_t << "]";
  m_t << "\\fP";
}

void ManDocVisitor::visit(DocAnchor *) {}
void ManDocVisitor::visit(DocIndexEntry *) {}
void ManDocVisitor::visit(DocSimpleSectSep *) {}

//----------------------------------------------------------------------------
// Lists

void ManDocVisitor::listItemHead(bool numbered, int number)
{
  lineStart();
  m_t << ".IP \"";
  // m_indent grows by 2 per list level, and the label is padded by the levels outside this one. At
  // the first level (2) item 1 gives `.IP "1." 4` and a bullet `.IP "\(bu" 2`; at the second level
  // (4) the labels get two leading blanks and the widths are 6 and 4. Numbers get 2 more than
  // bullets because their label is wider.
  for (int i = 0; i < m_indent - 2; i++) m_t << ' ';
  if (numbered)
    m_t << number << ".\" " << (m_indent + 2);
  else
    m_t << "\\(bu\" " << m_indent;
  m_t << "\n";
  m_firstCol = TRUE;
}

// ".PD 0" holds until it is reset: once the outermost list has ended,
// the paragraphs that follow get their spacing back.
void ManDocVisitor::endList()
{
  // Call this after m_indent has been reduced: 0 then means that the outermost list has just
  // ended. While an outer list is still open the compact spacing stays in force, and if no compact
  // list was started there is nothing to reset.
  if (m_indent != 0 || !m_compact) return;
  lineStart();
  m_t << ".PD\n";
  m_firstCol = TRUE;
  m_compact = FALSE;
}

// Simple and HTML lists are set without the gaps between items.
void ManDocVisitor::startCompactList()
{
  // Each call needs a matching reduction by 2 in the post-visit of the list, followed by
  // endList(), or later lists are indented too far and ".PD 0" stays in effect.
  m_indent += 2;
  lineStart();
  m_t << ".PD 0\n";
  m_firstCol = TRUE;
  m_compact = TRUE;
}

void ManDocVisitor::endListItem()
{
  m_t << "\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPre(DocAutoList *)
{
  if (m_hide) return;
  // Unlike startCompactList(), this only deepens the indent, so the usual gaps between items
  // remain unless an enclosing list has already switched them off.
  m_indent += 2;
}

void ManDocVisitor::visitPost(DocAutoList *)
{
  if (m_hide) return;
  // The indent must go down before endList() looks at it, or the outermost list would still seem
  // to be open.
  m_indent -= 2;
  endList();
  m_t << ".PP\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPre(DocAutoListItem *li)
{
  if (m_hide) return;
  // The cast is unchecked and relies on the parent of such an item being a DocAutoList. An item
  // without a parent gets a bullet.
  const DocAutoList *list = static_cast<const DocAutoList *>(li->parent());
  listItemHead(list && list->isEnumList(), li->itemNumber());
}

void ManDocVisitor::visitPost(DocAutoListItem *)
{
  if (m_hide) return;
  endListItem();
}

void ManDocVisitor::visitPre(DocSimpleList *)
{
  if (m_hide) return;
  startCompactList();
}

void ManDocVisitor::visitPost(DocSimpleList *)
{
  if (m_hide) return;
  m_indent -= 2;
  endList();
  m_t << ".PP\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPre(DocSimpleListItem *)
{
  if (m_hide) return;
  listItemHead(FALSE, 0);
}

void ManDocVisitor::visitPost(DocSimpleListItem *)
{
  if (m_hide) return;
  endListItem();
}

void ManDocVisitor::visitPre(DocHtmlList *)
{
  if (m_hide) return;
  startCompactList();
}

void ManDocVisitor::visitPost(DocHtmlList *)
{
  if (m_hide) return;
  m_indent -= 2;
  // endList() may return without writing anything, so the line is ended here to make sure that
  // ".PP" starts one.
  lineStart();
  endList();
  m_t << ".PP\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPre(DocHtmlListItem *li)
{
  if (m_hide) return;
  const DocNode *parent = li->parent();
  // The kind is tested before the cast, so an item under some other node, or under none, is simply
  // shown with a bullet.
  bool numbered = parent && parent->kind() == DocNode::Kind_HtmlList &&
                  static_cast<const DocHtmlList *>(parent)->type() == DocHtmlList::Ordered;
  listItemHead(numbered, li->itemNumber());
}

void ManDocVisitor::visitPost(DocHtmlListItem *)
{
  if (m_hide) return;
  endListItem();
}

void ManDocVisitor::visitPre(DocSecRefList *)
{
  if (m_hide) return;
  m_indent += 2;
}

void ManDocVisitor::visitPost(DocSecRefList *)
{
  if (m_hide) return;
  m_indent -= 2;
  lineStart();
  endList();
  m_t << ".PP\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPre(DocSecRefItem *)
{
  if (m_hide) return;
  listItemHead(FALSE, 0);
}

void ManDocVisitor::visitPost(DocSecRefItem *)
{
  if (m_hide) return;
  endListItem();
}

void ManDocVisitor::visitPre(DocHtmlDescList *) {}

void ManDocVisitor::visitPost(DocHtmlDescList *)
{
  if (m_hide) return;
  lineStart();
  m_t << ".PP\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPre(DocHtmlDescTitle *)
{
  if (m_hide) return;
  lineStart();
  m_t << ".IP \"\\fB";
  m_firstCol = FALSE;
  // The title's text arrives through the child nodes, between this call and visitPost(). Until
  // then the flag makes filter() escape for a quoted argument and turns a line break into a blank,
  // so that the ".IP" request stays on one line.
  m_inArgument = TRUE;
}

void ManDocVisitor::visitPost(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_inArgument = FALSE;
  // Closes the bold font before the quote that ends the argument; "1c" is the indent of the
  // description, one centimetre.
  m_t << "\\fP\" 1c\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPre(DocHtmlDescData *) {}
void ManDocVisitor::visitPost(DocHtmlDescData *) {}

//----------------------------------------------------------------------------
// Paragraphs, sections and headers

void ManDocVisitor::visitPre(DocRoot *) {}
void ManDocVisitor::visitPost(DocRoot *) {}
void ManDocVisitor::visitPre(DocCopy *) {}
void ManDocVisitor::visitPost(DocCopy *) {}
void ManDocVisitor::visitPre(DocText *) {}
void ManDocVisitor::visitPost(DocText *) {}
void ManDocVisitor::visitPre(DocInternal *) {}
void ManDocVisitor::visitPost(DocInternal *) {}
void ManDocVisitor::visitPre(DocPara *) {}

void ManDocVisitor::visitPost(DocPara *p)
{
  if (m_hide) return;
  const DocNode *parent = p->parent();
  // The last paragraph needs no break, since whatever encloses it goes on from there. In a
  // parameter section the spacing is left to the ".br" between entries and to the requests that
  // end the section.
  if (p->isLast() || (parent && parent->kind() == DocNode::Kind_ParamSect)) return;
  lineStart();
  m_t << ".PP\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPre(DocSection *s)
{
  if (m_hide) return;
  lineStart();
  m_t << (s->level() == 1 ? ".SH" : ".SS") << " \"";
  // Unlike an HTML header, the title is a string of the node itself, so the flag is needed only
  // around this one call.
  m_inArgument = TRUE;
  filter(s->title());
  m_inArgument = FALSE;
  m_t << "\"\n";
  if (s->level() == 1) m_t << ".PP\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPost(DocSection *) {}

void ManDocVisitor::visitPre(DocHtmlHeader *header)
{
  if (m_hide) return;
  lineStart();
  m_t << (header->level() == 1 ? ".SH" : ".SS") << " \"";
  // Stays set while the children write the heading text and is cleared in visitPost(), which also
  // adds the closing quote.
  m_inArgument = TRUE;
}

void ManDocVisitor::visitPost(DocHtmlHeader *header)
{
  if (m_hide) return;
  m_inArgument = FALSE;
  m_t << "\"\n";
  if (header->level() == 1) m_t << ".PP\n";
  m_firstCol = TRUE;
}

//----------------------------------------------------------------------------
// Simple sections, parameter sections and cross-reference items

void ManDocVisitor::visitPre(DocSimpleSect *s)
{
  if (m_hide) return;
  if (!m_firstCol) m_t << "\n.PP\n";
  m_t << "\\fB" << simpleSectHeading(s->type());
  // For these two types the heading is not finished here: the bold font stays on, the title child
  // supplies the text, and visitPost(DocTitle) ends the font and opens the indented block. Either
  // way one ".RS" has been written by the time visitPost() writes ".RE".
  if (s->type() != DocSimpleSect::User && s->type() != DocSimpleSect::Rcs)
  {
    m_t << ":\\fP\n.RS 4\n";
    m_firstCol = TRUE;
  }
}

void ManDocVisitor::visitPost(DocSimpleSect *)
{
  if (m_hide) return;
  lineStart();
  m_t << ".RE\n.PP\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPre(DocTitle *) {}

void ManDocVisitor::visitPost(DocTitle *)
{
  if (m_hide) return;
  m_t << "\\fP\n.RS 4\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPre(DocParamSect *s)
{
  if (m_hide) return;
  if (!m_firstCol) m_t << "\n.PP\n";
  m_t << "\\fB" << paramSectTitle(s->type()) << ":\\fP\n.RS 4\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPost(DocParamSect *)
{
  if (m_hide) return;
  lineStart();
  m_t << ".RE\n.PP\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPre(DocParamList *pl)
{
  if (m_hide) return;
  m_t << "\\fI";
  bool first = TRUE;
  QListIterator<DocNode> li(pl->parameters());
  // The names are written from here, separated by commas without blanks: x and y give "x,y" in
  // italics. Nodes that are neither words nor linked words add no text of their own.
  for (DocNode *param; (param = li.current()); ++li)
  {
    if (!first) m_t << ",";
    first = FALSE;
    if (param->kind() == DocNode::Kind_Word)
      visit(static_cast<DocWord *>(param));
    else if (param->kind() == DocNode::Kind_LinkedWord)
      visit(static_cast<DocLinkedWord *>(param));
  }
  m_t << "\\fP ";
}

void ManDocVisitor::visitPost(DocParamList *pl)
{
  if (m_hide) return;
  // Entries are kept apart by a line break; after the last one, visitPost(DocParamSect) ends the
  // line and the block itself.
  if (pl->isLast()) return;
  lineStart();
  m_t << ".br\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPre(DocXRefItem *x)
{
  if (m_hide) return;
  if (!m_firstCol) m_t << "\n.PP\n";
  m_t << "\\fB";
  filter(x->title());
  // The ".RS 4" opened here is closed by the ".RE" in visitPost(), so both must be written or
  // skipped together.
  m_t << "\\fP\n.RS 4\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPost(DocXRefItem *)
{
  if (m_hide) return;
  lineStart();
  m_t << ".RE\n.PP\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPre(DocHtmlBlockQuote *)
{
  if (m_hide) return;
  if (!m_firstCol) m_t << "\n.PP\n";
  m_t << ".RS 4\n";
  m_firstCol = TRUE;
}

void ManDocVisitor::visitPost(DocHtmlBlockQuote *)
{
  if (m_hide) return;
  lineStart();
  m_t << ".RE\n.PP\n";
  m_firstCol = TRUE;
}

//----------------------------------------------------------------------------
// Links and references: the text in bold, no link

void ManDocVisitor::visitPre(DocHRef *)
{
  if (m_hide) return;
  m_t << "\\fC";
}

void ManDocVisitor::visitPost(DocHRef *)
{
  if (m_hide) return;
  m_t << "\\fP";
}

void ManDocVisitor::visitPre(DocLink *)
{
  if (m_hide) return;
  m_t << "\\fB";
}

void ManDocVisitor::visitPost(DocLink *)
{
  if (m_hide) return;
  m_t << "\\fP";
}

void ManDocVisitor::visitPre(DocInternalRef *)
{
  if (m_hide) return;
  m_t << "\\fB";
}

void ManDocVisitor::visitPost(DocInternalRef *)
{
  if (m_hide) return;
  m_t << "\\fP";
}

void ManDocVisitor::visitPre(DocRef *ref)
{
  if (m_hide) return;
  m_t << "\\fB";
  // When the reference has its own link text, the child nodes write it; printing the target's
  // title as well would show both.
  if (!ref->hasLinkText()) filter(ref->targetTitle());
}

void ManDocVisitor::visitPost(DocRef *)
{
  if (m_hide) return;
  m_t << "\\fP";
}

//----------------------------------------------------------------------------
// What a manual page cannot show; the children still appear as text.

void ManDocVisitor::visitPre(DocHtmlTable *) {}
void ManDocVisitor::visitPost(DocHtmlTable *) {}
void ManDocVisitor::visitPre(DocHtmlCaption *) {}
void ManDocVisitor::visitPost(DocHtmlCaption *) {}
void ManDocVisitor::visitPre(DocHtmlRow *) {}
void ManDocVisitor::visitPost(DocHtmlRow *) {}
void ManDocVisitor::visitPre(DocHtmlCell *) {}
void ManDocVisitor::visitPost(DocHtmlCell *) {}
void ManDocVisitor::visitPre(DocImage *) {}
void ManDocVisitor::visitPost(DocImage *) {}
void ManDocVisitor::visitPre(DocDotFile *) {}
void ManDocVisitor::visitPost(DocDotFile *) {}
void ManDocVisitor::visitPre(DocMscFile *) {}
void ManDocVisitor::visitPost(DocMscFile *) {}
void ManDocVisitor::visitPre(DocVhdlFlow *) {}
void ManDocVisitor::visitPost(DocVhdlFlow *) {}
