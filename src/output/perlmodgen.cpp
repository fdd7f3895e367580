/*
 * Writes the documentation model as one nested Perl data structure, assigned to $lumedocs in
 * LumeDocs.pm, together with the make, Perl and optional LaTeX files that process it further. The
 * generator creates the perlmod directory, fixes the file paths, then walks classes, namespaces,
 * files, groups and pages; their texts are parsed and a visitor turns the trees into lists of
 * typed items. Model writers and visitor share one output object, whose comma flag and indentation
 * level are right only while opens and closes nest. The configuration path must be stored before
 * generation starts, since the rerun rule is built from it.
 */
#include "output/perlmodgen.h"

#include <string.h>

#include <string>
#include <vector>

#include "qdir.h"
#include "base/ftextstream.h"
#include "base/portable.h"
#include "base/replacefile.h"
#include "base/resources.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/section.h"
#include "util/util.h"

//---------------------------------------------------------------------------
// Value writer

void PerlModOutputStream::add(char c) { *m_t << c; }

// Writes the text raw, with no quoting, so it suits Perl syntax and text that is already escaped.
// A null pointer is accepted and writes nothing.
void PerlModOutputStream::add(const char *s)
{
  if (s) *m_t << s;
}

void PerlModOutputStream::add(const QCString &s)
{
  if (!s.isEmpty()) *m_t << s;
}

// There is no stream yet: setPerlModOutputStream has to supply one before the first write. The
// block-start flag begins set, so the outermost hash follows the assignment without a comma.
PerlModOutput::PerlModOutput(bool pretty) : m_pretty(pretty), m_stream(0), m_indentation(0), m_blockstart(true)
{
  m_spaces[0] = 0;
}

namespace
{
// Deeper levels are indented like this one, so the buffer stays fixed.
const int k_maxIndentLevels = 40;
} // namespace

// In pretty mode this starts a new line at the current level. In compact mode it does nothing,
// which leaves the whole structure on one line.
void PerlModOutput::indent()
{
  if (!m_pretty) return;
  m_stream->add('\n');
  m_stream->add(m_spaces);
}

// Separates siblings by putting the comma before an element, not after it. The first element of a
// block finds the flag set and clears it without a comma, so three elements get two commas and no
// block ends in a stray one.
void PerlModOutput::continueBlock()
{
  if (m_blockstart)
    m_blockstart = false;
  else
    m_stream->add(',');
  indent();
}

// The level keeps counting past the limit while the buffer stops growing, so that the same number
// of closes leads back to the right depth.
void PerlModOutput::incIndent()
{
  if (m_indentation < k_maxIndentLevels)
  {
    // Two blanks per level are appended in place. At level 0 they go to positions 0 and 1 with the
    // terminator at 2; at level 39, the last to write, the terminator lands at 80, so the buffer
    // needs at least 81 characters.
    char *s = &m_spaces[m_indentation * 2];
    *s++ = ' ';
    *s++ = ' ';
    *s = 0;
  }
  ++m_indentation;
}

void PerlModOutput::decIndent()
{
  // A close without its open would take the level below zero and the cut
  // before the buffer.
  if (m_indentation == 0) return;
  --m_indentation;
  // Cuts the string only where incIndent had extended it. Going from level 41 to 40 changes
  // nothing, as both show 80 blanks; going from 40 to 39 cuts at position 78.
  if (m_indentation < k_maxIndentLevels) m_spaces[m_indentation * 2] = 0;
}

// Escapes for a Perl single-quoted string, where just the quote and the backslash are special;
// dollar and at signs are not interpolated there. The word it's becomes it\'s, and a\b becomes
// a\\b. The caller writes the surrounding quotes.
void PerlModOutput::iaddQuoted(const char *s)
{
  if (s == 0) return;
  for (char c; (c = *s++) != 0;)
  {
    if (c == '\'' || c == '\\') m_stream->add('\\');
    m_stream->add(c);
  }
}

// Begins a key and value pair, and the caller must write exactly one value next. The key goes out
// unescaped, so it has to be a word Perl accepts before the arrow or carry its own quotes.
void PerlModOutput::iaddField(const char *s)
{
  continueBlock();
  m_stream->add(s);
  m_stream->add(m_pretty ? " => " : "=>");
}

void PerlModOutput::iaddFieldQuotedChar(const char *field, char content)
{
  iaddField(field);
  m_stream->add('\'');
  if (content == '\'' || content == '\\') m_stream->add('\\');
  m_stream->add(content);
  m_stream->add('\'');
}

// Since empty values write no key at all, a reader of the module has to treat a missing key as an
// empty value. The test comes before iaddField, as a key without a value would break the hash.
void PerlModOutput::iaddFieldQuotedString(const char *field, const char *content)
{
  if (content == 0 || *content == 0) return; // empty values are left out
  iaddField(field);
  m_stream->add('\'');
  iaddQuoted(content);
  m_stream->add('\'');
}

// Opens a bracket as the value of key s, or as an unnamed element when s is null. In compact mode
// a list under the key doc starts as doc=>[ and an unnamed hash as a plain brace.
void PerlModOutput::iopen(char c, const char *s)
{
  if (s != 0)
    iaddField(s);
  else
    continueBlock();
  m_stream->add(c);
  incIndent();
  // This has to come last: iaddField and continueBlock have just cleared the flag for the
  // enclosing block, and the first element inside the new one must go without a comma.
  m_blockstart = true;
}

// The level drops before the line break, so the closing bracket lines up with the line that opened
// the block.
void PerlModOutput::iclose(char c)
{
  decIndent();
  indent();
  if (c != 0) m_stream->add(c);
  // The closed block counts as an element of its parent. Without this, an empty block would leave
  // the flag set and the next sibling would lose its comma.
  m_blockstart = false;
}

//---------------------------------------------------------------------------
// Documentation visitor

namespace
{

// One row of the symbol tables. Rows are found by their type, so their order in a table does not
// matter.
struct SymbolName
{
  DocSymbol::SymType type;
  const char *text;
};

// Symbols appended to the running text, already in quoted form.
const SymbolName g_textSymbols[] = {
    {DocSymbol::At, "@"},          {DocSymbol::Less, "<"},          {DocSymbol::Greater, ">"},
    {DocSymbol::Amp, "&"},         {DocSymbol::Dollar, "$"},        {DocSymbol::Hash, "#"},
    {DocSymbol::Percent, "%"},     {DocSymbol::Pipe, "|"},          {DocSymbol::Quot, "\""},
    {DocSymbol::Ldquo, "\""},      {DocSymbol::Rdquo, "\""},        {DocSymbol::DoublePrime, "\""},
    {DocSymbol::Nbsp, " "},        {DocSymbol::Ndash, "-"},         {DocSymbol::Minus, "-"},
    {DocSymbol::Times, "*"},       {DocSymbol::CenterDot, "."},     {DocSymbol::Similar, "~"},
    {DocSymbol::BSlash, "\\\\"},   {DocSymbol::Apos, "\\'"},        {DocSymbol::Lsquo, "\\'"},
    {DocSymbol::Rsquo, "\\'"},     {DocSymbol::Prime, "\\'"},       {DocSymbol::DoubleColon, "::"},
    {DocSymbol::Mdash, "--"},      {DocSymbol::PlusMinus, "+/-"},   {DocSymbol::NotEqual, "!="},
    {DocSymbol::LessEqual, "<="},  {DocSymbol::GreaterEqual, ">="}, {DocSymbol::LeftArrow, "<-"},
    {DocSymbol::RightArrow, "->"},
};

// Symbols written as items of their own.
const SymbolName g_symbolItems[] = {
    {DocSymbol::Copy, "copyright"},
    {DocSymbol::Tm, "trademark"},
    {DocSymbol::Reg, "registered"},
    {DocSymbol::Szlig, "szlig"},
    {DocSymbol::Aelig, "aelig"},
    {DocSymbol::AElig, "AElig"},
    {DocSymbol::GrkGamma, "Gamma"},
    {DocSymbol::GrkDelta, "Delta"},
    {DocSymbol::GrkTheta, "Theta"},
    {DocSymbol::GrkLambda, "Lambda"},
    {DocSymbol::GrkXi, "Xi"},
    {DocSymbol::GrkPi, "Pi"},
    {DocSymbol::GrkSigma, "Sigma"},
    {DocSymbol::GrkUpsilon, "Upsilon"},
    {DocSymbol::GrkPhi, "Phi"},
    {DocSymbol::GrkPsi, "Psi"},
    {DocSymbol::GrkOmega, "Omega"},
    {DocSymbol::Grkalpha, "alpha"},
    {DocSymbol::Grkbeta, "beta"},
    {DocSymbol::Grkgamma, "gamma"},
    {DocSymbol::Grkdelta, "delta"},
    {DocSymbol::Grkepsilon, "epsilon"},
    {DocSymbol::Grkzeta, "zeta"},
    {DocSymbol::Grketa, "eta"},
    {DocSymbol::Grktheta, "theta"},
    {DocSymbol::Grkiota, "iota"},
    {DocSymbol::Grkkappa, "kappa"},
    {DocSymbol::Grklambda, "lambda"},
    {DocSymbol::Grkmu, "mu"},
    {DocSymbol::Grknu, "nu"},
    {DocSymbol::Grkxi, "xi"},
    {DocSymbol::Grkpi, "pi"},
    {DocSymbol::Grkrho, "rho"},
    {DocSymbol::Grksigma, "sigma"},
    {DocSymbol::Grkvarsigma, "sigma"},
    {DocSymbol::Grktau, "tau"},
    {DocSymbol::Grkupsilon, "upsilon"},
    {DocSymbol::Grkphi, "phi"},
    {DocSymbol::Grkchi, "chi"},
    {DocSymbol::Grkpsi, "psi"},
    {DocSymbol::Grkomega, "omega"},
    {DocSymbol::Section, "sect"},
    {DocSymbol::Degree, "deg"},
    {DocSymbol::Infinity, "inf"},
    {DocSymbol::EmptySet, "empty"},
    {DocSymbol::Partial, "partial"},
    {DocSymbol::Nabla, "nabla"},
    {DocSymbol::SquareRoot, "sqrt"},
    {DocSymbol::Perpendicular, "perp"},
    {DocSymbol::Sum, "sum"},
    {DocSymbol::Integral, "int"},
    {DocSymbol::Product, "prod"},
    {DocSymbol::Approx, "approx"},
    {DocSymbol::Equivalent, "equiv"},
    {DocSymbol::Proportional, "propto"},
    {DocSymbol::SetIn, "in"},
    {DocSymbol::SetNotIn, "notin"},
    {DocSymbol::LeftCeil, "lceil"},
    {DocSymbol::RightCeil, "rceil"},
    {DocSymbol::LeftFloor, "lfloor"},
    {DocSymbol::RightFloor, "rfloor"},
};

// Accents are written with the letter they belong to, so they need a table apart from the plain
// symbols.
const SymbolName g_accents[] = {
    {DocSymbol::Uml, "umlaut"}, {DocSymbol::Acute, "acute"}, {DocSymbol::Grave, "grave"},
    {DocSymbol::Circ, "circ"},  {DocSymbol::Tilde, "tilde"}, {DocSymbol::Cedil, "cedilla"},
    {DocSymbol::Ring, "ring"},  {DocSymbol::Slash, "slash"},
};

// Linear search whose bound N is deduced from the array, so the tables need no end marker and a
// new row is picked up by itself. Returns 0 for a symbol that is not in the table, which lets the
// caller try the next one.
template <size_t N>
const char *findSymbol(const SymbolName (&table)[N], DocSymbol::SymType t)
{
  for (size_t i = 0; i < N; i++)
    if (table[i].type == t) return table[i].text;
  return 0;
}

// Looks up a name by the numeric value of an enumeration, so the order of a table must follow that
// enumeration. A negative or too large index gives 0, as does a slot holding 0;
// iaddFieldQuotedString then leaves such a field out.
template <size_t N>
const char *nameAt(const char *const (&table)[N], int i)
{
  return i >= 0 && (size_t)i < N ? table[i] : 0;
}

const char *const g_styleNames[] = {"bold",      "italic",      "code",         "center", "small",
                                    "subscript", "superscript", "preformatted", "span",   "div"};
// Slot 0 is deliberately without a name: the visitor skips a block of that type.
const char *const g_verbatimTypes[] = {0,         "htmlonly",     "manonly", "latexonly", "rtfonly",
                                       "xmlonly", "preformatted", "dot",     "msc",       "docbookonly"};
const char *const g_simpleSectNames[] = {0,       "see",       "return", "author",    "authors",   "version",
                                         "since", "date",      "note",   "warning",   "copyright", "pre",
                                         "post",  "invariant", "remark", "attention", "par",       "rcs"};
const char *const g_paramSectNames[] = {0, "params", "retvals", "exceptions", "templateparam"};

} // namespace

// Opens the list that finish closes. In between, the visitor holds two pieces of state: m_textmode
// tells that a quoted text is open, and m_textblockstart that no paragraph has been seen yet in
// the current block.
PerlModDocVisitor::PerlModDocVisitor(PerlModOutput &output)
    : DocVisitor(DocVisitor_Other), m_output(output), m_textmode(false), m_textblockstart(true)
{
  // The flag starts set: a text's first paragraph gets no break before it,
  // like the first paragraph of every sub-block.
  m_output.openList("doc");
}

// Has to be called once after the tree is visited and before the caller closes its own hash. A
// text that ends in a word still has its quote open at that point, so leaveText must come before
// the list is closed.
void PerlModDocVisitor::finish()
{
  leaveText();
  m_output.closeList();
}

// Joins file and anchor into one name: file a with anchor b gives a_1b, and without an anchor just
// a. The first argument is ignored, so a reference into an external source looks the same as a
// local one.
void PerlModDocVisitor::addLink(const QCString &, const QCString &file, const QCString &anchor)
{
  QCString link = file;
  if (!anchor.isEmpty()) link += "_1" + anchor;
  m_output.addFieldQuotedString("link", link);
}

// Starts a text item on the first word or blank and leaves its quote open, so that what follows
// runs into the same string. The words a and b with a blank between them give one item with the
// content 'a b', not three.
void PerlModDocVisitor::enterText()
{
  if (m_textmode) return;
  openItem("text");
  m_output.addField("content").add('\'');
  // Set only after openItem, which calls leaveText itself. Set earlier, that call would close a
  // quote and a hash that were not yet open.
  m_textmode = true;
}

// Ends the running text, if there is one. Anything that writes structure must come through here
// first, since otherwise brackets and keys would land inside the quoted string. Calling it again
// is harmless.
void PerlModDocVisitor::leaveText()
{
  if (!m_textmode) return;
  m_textmode = false;
  m_output.add('\'').closeHash();
}

// Leaves the item's hash open, so the caller can add fields or sub-blocks before closeItem ends
// it.
void PerlModDocVisitor::openItem(const char *type)
{
  leaveText();
  m_output.openHash().addFieldQuotedString("type", type);
}

void PerlModDocVisitor::closeItem()
{
  leaveText();
  m_output.closeHash();
}

// For items that carry nothing but their type, such as a line break.
void PerlModDocVisitor::singleItem(const char *type)
{
  openItem(type);
  closeItem();
}

// Opens a list for child nodes, named s inside an item or unnamed when it is an element of another
// list. The flag is set again so that the first paragraph of the new list gets no break item
// before it.
void PerlModDocVisitor::openSubBlock(const char *s)
{
  leaveText();
  m_output.openList(s);
  m_textblockstart = true;
}

void PerlModDocVisitor::closeSubBlock()
{
  leaveText();
  m_output.closeList();
}

// The word is added to the open text without a separator: blanks come as nodes of their own,
// through the DocWhiteSpace method.
void PerlModDocVisitor::visit(DocWord *w)
{
  enterText();
  m_output.addQuoted(w->word());
}

// A linked word interrupts the running text. The words before it stay in one text item, the link
// becomes an item of its own, and the next plain word starts another text item.
void PerlModDocVisitor::visit(DocLinkedWord *w)
{
  openItem("url");
  addLink(w->ref(), w->file(), w->anchor());
  m_output.addFieldQuotedString("content", w->word());
  closeItem();
}

void PerlModDocVisitor::visit(DocWhiteSpace *)
{
  enterText();
  m_output.add(' ');
}

// The tables are tried in turn: text replacements, then named symbols, then accents. A symbol
// found in none of them is dropped without a message; an error is reported just for the type
// Unknown.
void PerlModDocVisitor::visit(DocSymbol *sy)
{
  if (sy->symbol() == DocSymbol::Unknown)
  {
    err("unknown symbol found\n");
    return;
  }
  if (const char *text = findSymbol(g_textSymbols, sy->symbol()))
  {
    enterText();
    // Written raw, because the table entries are already escaped. Quoting again would turn the two
    // characters \' into \\\' and put a visible backslash into the text.
    m_output.add(text);
  }
  else if (const char *name = findSymbol(g_symbolItems, sy->symbol()))
  {
    openItem("symbol");
    m_output.addFieldQuotedString("symbol", name);
    closeItem();
  }
  else if (const char *accent = findSymbol(g_accents, sy->symbol()))
  {
    openItem("accent");
    m_output.addFieldQuotedString("accent", accent).addFieldQuotedChar("letter", sy->letter());
    closeItem();
  }
}

void PerlModDocVisitor::visit(DocURL *u)
{
  openItem("url");
  m_output.addFieldQuotedString("content", u->url());
  closeItem();
}

void PerlModDocVisitor::visit(DocLineBreak *) { singleItem("linebreak"); }

void PerlModDocVisitor::visit(DocHorRuler *) { singleItem("hruler"); }

// Start and end of a style are separate items told apart by enable, and the text between them
// follows as siblings in the same list. A reader has to pair them up itself.
void PerlModDocVisitor::visit(DocStyleChange *s)
{
  openItem("style");
  m_output.addFieldQuotedString("style", nameAt(g_styleNames, (int)s->style()));
  m_output.addFieldBoolean("enable", s->enable());
  closeItem();
}

void PerlModDocVisitor::visit(DocVerbatim *s)
{
  // The type is looked up before anything is written, so a block that is skipped does not split
  // the text around it.
  const char *type = nameAt(g_verbatimTypes, (int)s->type());
  if (type == 0) return; // code blocks are left out
  openItem(type);
  m_output.addFieldQuotedString("content", s->text());
  closeItem();
}

// The id has the same file_1anchor form that addLink writes, so a reader can match a link to its
// anchor by comparing strings.
void PerlModDocVisitor::visit(DocAnchor *anc)
{
  QCString anchor = anc->file() + "_1" + anc->anchor();
  openItem("anchor");
  m_output.addFieldQuotedString("id", anchor);
  closeItem();
}

// Verbatim and HTML includes are written under the type names that verbatim blocks use, so a
// reader handles both alike. Other kinds of include write nothing and do not end the running text.
void PerlModDocVisitor::visit(DocInclude *inc)
{
  const char *type = 0;
  if (inc->type() == DocInclude::VerbInclude)
    type = "preformatted";
  else if (inc->type() == DocInclude::HtmlInclude)
    type = "htmlonly";
  if (type == 0) return;
  openItem(type);
  m_output.addFieldQuotedString("content", inc->text());
  closeItem();
}

void PerlModDocVisitor::visit(DocIncOperator *) {}

// The number is turned into text first, as the fields here are written as quoted strings. It
// identifies the formula beside its source text.
void PerlModDocVisitor::visit(DocFormula *f)
{
  openItem("formula");
  QCString id;
  id.setNum(f->id());
  m_output.addFieldQuotedString("id", id).addFieldQuotedString("content", f->text());
  closeItem();
}

void PerlModDocVisitor::visit(DocIndexEntry *) {}

void PerlModDocVisitor::visit(DocSimpleSectSep *) {}

void PerlModDocVisitor::visit(DocCite *cite)
{
  openItem("cite");
  m_output.addFieldQuotedString("text", cite->text());
  closeItem();
}

// A list becomes an item whose content is a list of lists, one inner list per entry: two entries
// give content=>[[...],[...]]. The sub-block and the item stay open until visitPost closes them in
// reverse order.
void PerlModDocVisitor::visitPre(DocAutoList *l)
{
  openItem("list");
  m_output.addFieldQuotedString("style", l->isEnumList() ? "ordered" : "itemized");
  openSubBlock("content");
}

void PerlModDocVisitor::visitPost(DocAutoList *)
{
  closeSubBlock();
  closeItem();
}

// The unnamed sub-block also restarts the paragraph rule, so the first paragraph of an entry has
// no break before it.
void PerlModDocVisitor::visitPre(DocAutoListItem *) { openSubBlock(); }

void PerlModDocVisitor::visitPost(DocAutoListItem *) { closeSubBlock(); }

// Paragraphs are not nested but separated. Two paragraphs give text, parbreak, text; the break
// item closes the first text by way of openItem.
void PerlModDocVisitor::visitPre(DocPara *)
{
  if (m_textblockstart)
    m_textblockstart = false;
  else
    singleItem("parbreak");
}

// The running text stays open here on purpose: the next item, the end of the block or finish
// closes it.
void PerlModDocVisitor::visitPost(DocPara *) {}

void PerlModDocVisitor::visitPre(DocRoot *) {}

void PerlModDocVisitor::visitPost(DocRoot *) {}

// Here the kind of section is the key itself and not a type field: a section of type 1 is written
// as {see=>[...]}. That is why the hash is opened directly and not through openItem.
void PerlModDocVisitor::visitPre(DocSimpleSect *s)
{
  const char *type = nameAt(g_simpleSectNames, (int)s->type());
  if (type == 0) err("unknown simple section found\n");
  leaveText();
  m_output.openHash();
  openSubBlock(type);
}

// closeSubBlock has already ended any running text, so the hash can be closed directly.
void PerlModDocVisitor::visitPost(DocSimpleSect *)
{
  closeSubBlock();
  m_output.closeHash();
}

void PerlModDocVisitor::visitPre(DocTitle *)
{
  openItem("title");
  openSubBlock("content");
}

void PerlModDocVisitor::visitPost(DocTitle *)
{
  closeSubBlock();
  closeItem();
}

void PerlModDocVisitor::visitPre(DocSimpleList *)
{
  openItem("list");
  m_output.addFieldQuotedString("style", "itemized");
  openSubBlock("content");
}

void PerlModDocVisitor::visitPost(DocSimpleList *)
{
  closeSubBlock();
  closeItem();
}

void PerlModDocVisitor::visitPre(DocSimpleListItem *) { openSubBlock(); }

void PerlModDocVisitor::visitPost(DocSimpleListItem *) { closeSubBlock(); }

// The level becomes part of the type, so a section of level 2 has the type sect2. Its children
// follow in the content list.
void PerlModDocVisitor::visitPre(DocSection *s)
{
  QCString sect;
  sect.sprintf("sect%d", s->level());
  openItem(sect);
  openSubBlock("content");
}

void PerlModDocVisitor::visitPost(DocSection *)
{
  closeSubBlock();
  closeItem();
}

void PerlModDocVisitor::visitPre(DocHtmlList *l)
{
  openItem("list");
  m_output.addFieldQuotedString("style", l->type() == DocHtmlList::Ordered ? "ordered" : "itemized");
  openSubBlock("content");
}

void PerlModDocVisitor::visitPost(DocHtmlList *)
{
  closeSubBlock();
  closeItem();
}

void PerlModDocVisitor::visitPre(DocHtmlListItem *) { openSubBlock(); }

void PerlModDocVisitor::visitPost(DocHtmlListItem *) { closeSubBlock(); }

// Descriptions, tables, headings, images and the like write their children
// in place.
void PerlModDocVisitor::visitPre(DocHtmlDescList *) {}
void PerlModDocVisitor::visitPost(DocHtmlDescList *) {}
void PerlModDocVisitor::visitPre(DocHtmlDescTitle *) {}
void PerlModDocVisitor::visitPost(DocHtmlDescTitle *) {}
void PerlModDocVisitor::visitPre(DocHtmlDescData *) {}
void PerlModDocVisitor::visitPost(DocHtmlDescData *) {}
void PerlModDocVisitor::visitPre(DocHtmlTable *) {}
void PerlModDocVisitor::visitPost(DocHtmlTable *) {}
void PerlModDocVisitor::visitPre(DocHtmlRow *) {}
void PerlModDocVisitor::visitPost(DocHtmlRow *) {}
void PerlModDocVisitor::visitPre(DocHtmlCell *) {}
void PerlModDocVisitor::visitPost(DocHtmlCell *) {}
void PerlModDocVisitor::visitPre(DocHtmlCaption *) {}
void PerlModDocVisitor::visitPost(DocHtmlCaption *) {}
void PerlModDocVisitor::visitPre(DocInternal *) {}
void PerlModDocVisitor::visitPost(DocInternal *) {}
// The text of an HTML link flows into the surrounding content, while its target is not written.
void PerlModDocVisitor::visitPre(DocHRef *) {}
void PerlModDocVisitor::visitPost(DocHRef *) {}
void PerlModDocVisitor::visitPre(DocHtmlHeader *) {}
void PerlModDocVisitor::visitPost(DocHtmlHeader *) {}
// Nothing is written about the image itself; what appears is whatever its child nodes put out.
void PerlModDocVisitor::visitPre(DocImage *) {}
void PerlModDocVisitor::visitPost(DocImage *) {}
void PerlModDocVisitor::visitPre(DocDotFile *) {}
void PerlModDocVisitor::visitPost(DocDotFile *) {}
void PerlModDocVisitor::visitPre(DocMscFile *) {}
void PerlModDocVisitor::visitPost(DocMscFile *) {}

void PerlModDocVisitor::visitPre(DocLink *lnk)
{
  openItem("link");
  addLink(lnk->ref(), lnk->file(), lnk->anchor());
  openSubBlock("content");
}

void PerlModDocVisitor::visitPost(DocLink *)
{
  closeSubBlock();
  closeItem();
}

// A reference with its own text carries it in the content list. Without children, the title of the
// target goes into a text field instead. The content list is opened in both cases, because
// visitPost closes it unconditionally.
void PerlModDocVisitor::visitPre(DocRef *ref)
{
  openItem("ref");
  if (ref->children().isEmpty()) m_output.addFieldQuotedString("text", ref->targetTitle());
  openSubBlock("content");
}

void PerlModDocVisitor::visitPost(DocRef *)
{
  closeSubBlock();
  closeItem();
}

void PerlModDocVisitor::visitPre(DocSecRefItem *) {}
void PerlModDocVisitor::visitPost(DocSecRefItem *) {}
void PerlModDocVisitor::visitPre(DocSecRefList *) {}
void PerlModDocVisitor::visitPost(DocSecRefList *) {}

// Writes a hash whose one key names the kind, such as params, and whose list holds one hash per
// DocParamList, with the parameter names beside their shared description.
void PerlModDocVisitor::visitPre(DocParamSect *s)
{
  const char *type = nameAt(g_paramSectNames, (int)s->type());
  if (type == 0) err("unknown parameter section found\n");
  leaveText();
  m_output.openHash();
  openSubBlock(type);
}

void PerlModDocVisitor::visitPost(DocParamSect *)
{
  closeSubBlock();
  m_output.closeHash();
}

// The names are walked by hand and go into the parameters list as plain strings, so links on them
// are lost. A node that is neither a word nor a linked word leaves the name empty and gives a hash
// without a name field.
void PerlModDocVisitor::visitPre(DocParamList *pl)
{
  leaveText();
  m_output.openHash().openList("parameters");
  QListIterator<DocNode> li(pl->parameters());
  for (DocNode *param; (param = li.current()); ++li)
  {
    QCString name;
    if (param->kind() == DocNode::Kind_Word)
      name = ((DocWord *)param)->word();
    else if (param->kind() == DocNode::Kind_LinkedWord)
      name = ((DocLinkedWord *)param)->word();
    m_output.openHash().addFieldQuotedString("name", name).closeHash();
  }
  // This list collects the description and stays open, like the hash around it, while the children
  // are visited.
  m_output.closeList().openList("doc");
}

// A description that ends in plain text still has its quote open, so leaveText has to run before
// the list and the hash are closed.
void PerlModDocVisitor::visitPost(DocParamList *)
{
  leaveText();
  m_output.closeList().closeHash();
}

void PerlModDocVisitor::visitPre(DocXRefItem *)
{
  openItem("xrefitem");
  openSubBlock("content");
}

void PerlModDocVisitor::visitPost(DocXRefItem *)
{
  closeSubBlock();
  closeItem();
}

// An internal reference has no external source, so addLink gets an empty string in the place it
// ignores anyway.
void PerlModDocVisitor::visitPre(DocInternalRef *ref)
{
  openItem("ref");
  addLink(QCString(), ref->file(), ref->anchor());
  openSubBlock("content");
}

void PerlModDocVisitor::visitPost(DocInternalRef *)
{
  closeSubBlock();
  closeItem();
}

void PerlModDocVisitor::visitPre(DocCopy *) {}
void PerlModDocVisitor::visitPost(DocCopy *) {}
void PerlModDocVisitor::visitPre(DocText *) {}
void PerlModDocVisitor::visitPost(DocText *) {}

void PerlModDocVisitor::visitPre(DocHtmlBlockQuote *)
{
  openItem("blockquote");
  openSubBlock("content");
}

void PerlModDocVisitor::visitPost(DocHtmlBlockQuote *)
{
  closeSubBlock();
  closeItem();
}

void PerlModDocVisitor::visitPre(DocVhdlFlow *) {}
void PerlModDocVisitor::visitPost(DocVhdlFlow *) {}

//---------------------------------------------------------------------------
// Model writers

namespace
{

// Set while the configuration is read; used by the rerun rule.
QCString g_pathVezuzida;
// The working directory at the time setPerlModVezuzida ran. The rerun rule changes back to it, so
// that the program starts where it was first started.
QCString g_pathLumeExec;

// The order of the names must match the Protection enumeration. A value outside it gives 0, and
// the protection field is then left out.
const char *getProtectionName(Protection prot)
{
  static const char *const names[] = {"public", "protected", "private", "package"};
  return nameAt(names, (int)prot);
}

const char *getVirtualnessName(Specifier virt)
{
  static const char *const names[] = {"non_virtual", "virtual", "pure_virtual"};
  return nameAt(names, (int)virt);
}

// Writes a text as name=>{doc=>[...]}. Surrounding white space is stripped first, so a text of
// blanks counts as empty. A new visitor is made for each text, so the text and paragraph state
// does not carry over from one to the next.
void addPerlModDocBlock(PerlModOutput &output, const char *name, const QCString &fileName, int lineNr,
                        Definition *scope, MemberDef *md, const QCString &text)
{
  QCString stext = text.stripWhiteSpace();
  if (stext.isEmpty())
  {
    // The key is kept with an empty hash, so a reader can look into brief or detailed without
    // testing for it. As the braces are written directly, the comma flag stays cleared and the
    // next field gets its comma.
    output.addField(name).add("{}");
    return;
  }
  DocRoot *root = validatingParseDoc(fileName, lineNr, scope, md, stext, FALSE, FALSE, 0, FALSE, FALSE);
  output.openHash(name);
  PerlModDocVisitor *visitor = new PerlModDocVisitor(output);
  root->accept(visitor);
  // Closes the open text and the doc list. It has to precede closeHash, or the brackets would be
  // closed in the wrong order.
  visitor->finish();
  output.closeHash();
  delete visitor;
  delete root;
}

// Without an argument list there is no key, while an empty list gives an empty
// template_parameters. A reader can thus tell a plain class from a template with no parameters
// listed.
void addTemplateArgumentList(ArgumentList *al, PerlModOutput &output)
{
  if (al == 0) return;
  output.openList("template_parameters");
  QListIterator<Argument> ali(*al);
  for (Argument *a; (a = ali.current()); ++ali)
  {
    output.openHash();
    output.addFieldQuotedString("type", a->type);
    output.addFieldQuotedString("declaration_name", a->name);
    output.addFieldQuotedString("definition_name", a->name);
    output.addFieldQuotedString("default", a->defval);
    output.closeHash();
  }
  output.closeList();
}

void addTemplateList(ClassDef *cd, PerlModOutput &output) { addTemplateArgumentList(cd->templateArguments(), output); }

// Pairs a key of the output with the member list written under it.
struct SectionType
{
  const char *key;
  MemberListType type;
};

// The rows are written in this order, and rows whose list does not exist are skipped. The keys go
// out unquoted, so a new one must consist of letters, digits and underscores.
const SectionType g_classSections[] = {
    {"public_typedefs", MemberListType_pubTypes},
    {"public_methods", MemberListType_pubMethods},
    {"public_members", MemberListType_pubAttribs},
    {"public_slots", MemberListType_pubSlots},
    {"signals", MemberListType_signals},
    {"dcop_methods", MemberListType_dcopMethods},
    {"properties", MemberListType_properties},
    {"public_static_methods", MemberListType_pubStaticMethods},
    {"public_static_members", MemberListType_pubStaticAttribs},
    {"protected_typedefs", MemberListType_proTypes},
    {"protected_methods", MemberListType_proMethods},
    {"protected_members", MemberListType_proAttribs},
    {"protected_slots", MemberListType_proSlots},
    {"protected_static_methods", MemberListType_proStaticMethods},
    {"protected_static_members", MemberListType_proStaticAttribs},
    {"private_typedefs", MemberListType_priTypes},
    {"private_methods", MemberListType_priMethods},
    {"private_members", MemberListType_priAttribs},
    {"private_slots", MemberListType_priSlots},
    {"private_static_methods", MemberListType_priStaticMethods},
    {"private_static_members", MemberListType_priStaticAttribs},
    {"friend_methods", MemberListType_friends},
    {"related_methods", MemberListType_related},
};

// Shared by namespaces, files and groups.
const SectionType g_scopeSections[] = {
    {"defines", MemberListType_decDefineMembers},   {"prototypes", MemberListType_decProtoMembers},
    {"typedefs", MemberListType_decTypedefMembers}, {"enums", MemberListType_decEnumMembers},
    {"functions", MemberListType_decFuncMembers},   {"variables", MemberListType_decVarMembers},
};

// Perl would read a bare user-defined as a subtraction, so this key is
// quoted.
const char *const g_userDefinedKey = "'user-defined'";

// Indexed by the numeric value of MemberType, so a kind added to that enumeration needs its name
// at the same position here.
const char *const g_memberKinds[] = {"define", "function", "variable", "typedef",  "enum",  "enumvalue", "signal",
                                     "slot",   "friend",   "dcop",     "property", "event", "interface", "service"};

// Decides how a member's arguments are written: these kinds get a structured parameters list plus
// const and volatile flags, while others, apart from macros with arguments, get the plain argument
// string.
bool isFunctionLike(MemberType t)
{
  return t == MemberType_Function || t == MemberType_Signal || t == MemberType_Slot || t == MemberType_Friend ||
         t == MemberType_DCOP;
}

// Holds one run: the output object and the paths of the files. generate fills in the paths before
// it calls the writers, which take them from here; the LaTeX paths stay empty unless that route is
// switched on.
class PerlModGenerator
{
public:
  explicit PerlModGenerator(bool pretty) : m_output(pretty) {}
  void generate();

  void generatePerlModForMember(MemberDef *md);
  void generatePerlModSection(MemberList *ml, const char *name, const char *header = 0);
  void addListOfAllMembers(ClassDef *cd);
  void generatePerlModForClass(ClassDef *cd);
  void generatePerlModForNamespace(NamespaceDef *nd);
  void generatePerlModForFile(FileDef *fd);
  void generatePerlModForGroup(GroupDef *gd);
  void generatePerlModForPage(PageDef *pd);
  void writeRoot();

  PerlModOutput m_output;

private:
  bool createOutputDir(QCString &perlModDir);
  bool generatePerlModOutput();
  bool generateLumeStructurePM();
  bool generateMakefile();
  bool generateLumeRules();
  bool generateLumeLatexStructurePL();
  bool generateLumeLatexPL();
  bool generateLumeLatexTex();
  bool generateLumeFormatTex();
  void writeMemberGroups(MemberGroupSDict *groups, const char *key);
  template <size_t N>
  void writeSections(const SectionType (&table)[N], Definition *d, MemberList *(*get)(Definition *, MemberListType));

  QCString pathLumeStructurePM;
  QCString pathLumeDocsTex;
  QCString pathLumeFormatTex;
  QCString pathLumeLatexTex;
  QCString pathLumeLatexDVI;
  QCString pathLumeLatexPDF;
  QCString pathLumeStructureTex;
  QCString pathLumeDocsPM;
  QCString pathLumeLatexPL;
  QCString pathLumeLatexStructurePL;
  QCString pathLumeRules;
  QCString pathMakefile;
};

// Writes one self-contained hash per member. Calls are chained while the hash is open, and
// addPerlModDocBlock writes into the same hash, so the order of statements is the order of the
// keys.
void PerlModGenerator::generatePerlModForMember(MemberDef *md)
{
  MemberType type = md->memberType();
  bool functionLike = isFunctionLike(type);
  m_output.openHash()
      .addFieldQuotedString("kind", nameAt(g_memberKinds, (int)type))
      .addFieldQuotedString("name", md->name())
      .addFieldQuotedString("virtualness", getVirtualnessName(md->virtualness()))
      .addFieldQuotedString("protection", getProtectionName(md->protection()))
      .addFieldBoolean("static", md->isStatic());
  addPerlModDocBlock(m_output, "brief", md->briefFile(), md->briefLine(), md->getOuterScope(), md,
                     md->briefDescription());
  addPerlModDocBlock(m_output, "detailed", md->docFile(), md->docLine(), md->getOuterScope(), md, md->documentation());
  // Macros and enumerations have no type of their own to name.
  if (type != MemberType_Define && type != MemberType_Enumeration)
    m_output.addFieldQuotedString("type", md->typeString());

  ArgumentList *al = md->argumentList();
  QCString args = md->argsString();
  if (functionLike)
  {
    // A function without an argument list is written as neither const nor volatile.
    m_output.addFieldBoolean("const", al != 0 && al->constSpecifier);
    m_output.addFieldBoolean("volatile", al != 0 && al->volatileSpecifier);
    m_output.openList("parameters");
    // The declaration leads and the definition is walked beside it, position by position. Declared
    // as f(int a, int) and defined as f(int x, int y), the first entry gets declaration_name a and
    // definition_name x, the second just definition_name y. With equal names the definition's is
    // left out.
    ArgumentList *declAl = md->declArgumentList();
    if (declAl && declAl->count() > 0)
    {
      QListIterator<Argument> declAli(*declAl);
      // The iterator needs a list to refer to, so an empty one stands in when the member has no
      // definition arguments. It must live as long as the loop.
      ArgumentList emptyList;
      QListIterator<Argument> defAli(al ? *al : emptyList);
      for (Argument *a; (a = declAli.current()); ++declAli)
      {
        Argument *defArg = defAli.current();
        m_output.openHash();
        m_output.addFieldQuotedString("declaration_name", a->name);
        if (defArg && !defArg->name.isEmpty() && defArg->name != a->name)
          m_output.addFieldQuotedString("definition_name", defArg->name);
        m_output.addFieldQuotedString("type", a->type);
        m_output.addFieldQuotedString("array", a->array);
        m_output.addFieldQuotedString("default_value", a->defval);
        m_output.addFieldQuotedString("attributes", a->attrib);
        m_output.closeHash();
        // When the definition has fewer arguments than the declaration, its iterator stays at the
        // end and the remaining parameters are written without a definition name.
        if (defArg) ++defAli;
      }
    }
    m_output.closeList();
  }
  else if (type == MemberType_Define && !args.isEmpty())
  {
    m_output.openList("parameters");
    if (al)
    {
      QListIterator<Argument> ali(*al);
      for (Argument *a; (a = ali.current()); ++ali)
        m_output.openHash().addFieldQuotedString("name", a->type).closeHash();
    }
    m_output.closeList();
  }
  else
  {
    // An empty argument string writes nothing, which also covers macros without parameters.
    m_output.addFieldQuotedString("arguments", args);
  }
  m_output.addFieldQuotedString("initializer", md->initializer());
  m_output.addFieldQuotedString("exceptions", md->excpString());

  MemberList *enumFields = md->enumFieldList();
  // Enumeration values are nested in their enumeration with their own texts, but without the type,
  // protection and other fields of a full member.
  if (type == MemberType_Enumeration && enumFields)
  {
    m_output.openList("values");
    MemberListIterator emli(*enumFields);
    for (MemberDef *emd; (emd = emli.current()); ++emli)
    {
      m_output.openHash().addFieldQuotedString("name", emd->name());
      m_output.addFieldQuotedString("initializer", emd->initializer());
      addPerlModDocBlock(m_output, "brief", emd->briefFile(), emd->briefLine(), emd->getOuterScope(), emd,
                         emd->briefDescription());
      addPerlModDocBlock(m_output, "detailed", emd->docFile(), emd->docLine(), emd->getOuterScope(), emd,
                         emd->documentation());
      m_output.closeHash();
    }
    m_output.closeList();
  }

  MemberDef *rmd = md->reimplements();
  if (rmd) m_output.openHash("reimplements").addFieldQuotedString("name", rmd->name()).closeHash();
  MemberList *rbml = md->reimplementedBy();
  // Without a list the key is missing altogether; the single reimplements entry above behaves
  // likewise. Both give names only, so a reader has to find the class by other means.
  if (rbml)
  {
    m_output.openList("reimplemented_by");
    MemberListIterator mli(*rbml);
    for (MemberDef *m; (m = mli.current()); ++mli)
      m_output.openHash().addFieldQuotedString("name", m->name()).closeHash();
    m_output.closeList();
  }
  m_output.closeHash();
}

// Writes key=>{members=>[...]}, with a header field for member groups. A null list writes no key,
// which is how the section tables skip the kinds a scope does not have.
void PerlModGenerator::generatePerlModSection(MemberList *ml, const char *name, const char *header)
{
  if (ml == 0) return;
  m_output.openHash(name);
  if (header) m_output.addFieldQuotedString("header", header);
  m_output.openList("members");
  MemberListIterator mli(*ml);
  for (MemberDef *md; (md = mli.current()); ++mli) generatePerlModForMember(md);
  m_output.closeList().closeHash();
}

// Lists the class's members by name and owner without their texts. The key is written even when
// there are none, as an empty list.
void PerlModGenerator::addListOfAllMembers(ClassDef *cd)
{
  m_output.openList("all_members");
  MemberNameInfoSDict *mnii = cd->memberNameInfoSDict();
  if (mnii)
  {
    MemberNameInfoSDict::Iterator mnii_it(*mnii);
    for (MemberNameInfo *mni = mnii_it.toFirst(); mni; mni = ++mnii_it)
    {
      // One name can stand for several members, for example overloads, and each of them gets its
      // own entry.
      for (uint i = 0; i < mni->count(); i++)
      {
        MemberInfo *mi = mni->at(i);
        MemberDef *md = mi->memberDef;
        // A member without an owning class gives an empty scope, which leaves that field out. The
        // protection below comes from the MemberInfo record and not from the member, so it can
        // differ from the one written with the member's full entry.
        ClassDef *owner = md->getClassDef();
        m_output.openHash()
            .addFieldQuotedString("name", md->name())
            .addFieldQuotedString("virtualness", getVirtualnessName(md->virtualness()))
            .addFieldQuotedString("protection", getProtectionName(mi->prot))
            .addFieldQuotedString("ambiguity_scope", mi->ambiguityResolutionScope)
            .addFieldQuotedString("scope", owner ? owner->name() : QCString())
            .closeHash();
      }
    }
  }
  m_output.closeList();
}

void PerlModGenerator::writeMemberGroups(MemberGroupSDict *groups, const char *key)
{
  if (groups == 0) return;
  MemberGroupSDict::Iterator mgli(*groups);
  for (MemberGroup *mg; (mg = mgli.current()); ++mgli) generatePerlModSection(mg->members(), key, mg->header());
}

// Gives the different getMemberList methods one signature, so that writeSections can take them as
// a function pointer. The cast is not checked: T must be the real class of d.
template <class T>
MemberList *memberListOf(Definition *d, MemberListType t)
{
  return static_cast<T *>(d)->getMemberList(t);
}

// Writes the sections of a table in its order. The definition and the getter have to belong
// together, as in cd with memberListOf<ClassDef>.
template <size_t N>
void PerlModGenerator::writeSections(const SectionType (&table)[N], Definition *d,
                                     MemberList *(*get)(Definition *, MemberListType))
{
  for (size_t i = 0; i < N; i++) generatePerlModSection(get(d, table[i].type), table[i].key);
}

// Serves both directions, the bases and the derived classes. A null list writes no key.
void writeInheritance(PerlModOutput &output, const char *key, BaseClassList *bcl)
{
  if (bcl == 0) return;
  output.openList(key);
  BaseClassListIterator bcli(*bcl);
  for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
    output.openHash()
        .addFieldQuotedString("name", bcd->classDef->displayName())
        .addFieldQuotedString("virtualness", getVirtualnessName(bcd->virt))
        .addFieldQuotedString("protection", getProtectionName(bcd->prot))
        .closeHash();
  output.closeList();
}

// Writes names alone, as pointers to the full entries elsewhere in the structure. Nothing is
// filtered here, so a class that generatePerlModForClass skips can still be named. A null
// dictionary writes no key.
template <class Dict, class T>
void writeNameList(PerlModOutput &output, const char *key, Dict *dict)
{
  if (dict == 0) return;
  output.openList(key);
  typename Dict::Iterator it(*dict);
  for (T *d; (d = it.current()); ++it) output.openHash().addFieldQuotedString("name", d->name()).closeHash();
  output.closeList();
}

void PerlModGenerator::generatePerlModForClass(ClassDef *cd)
{
  // Classes known from an external source, those in an anonymous scope and instances of a template
  // get no entry. The test comes before the hash is opened, so a skipped class leaves no empty
  // element.
  if (cd->isReference() || hasAnonymousScope(cd->name()) || cd->templateMaster() != 0) return;
  m_output.openHash().addFieldQuotedString("name", cd->name());
  writeInheritance(m_output, "base", cd->baseClasses());
  writeInheritance(m_output, "derived", cd->subClasses());
  writeNameList<ClassSDict, ClassDef>(m_output, "inner", cd->getClassSDict());
  IncludeInfo *ii = cd->includeInfo();
  if (ii)
  {
    QCString nm = ii->includeName;
    // The name given for the include goes first, then that of the header's file. If both are
    // empty, the whole includes key is left out.
    if (nm.isEmpty() && ii->fileDef) nm = ii->fileDef->docName();
    if (!nm.isEmpty())
      m_output.openHash("includes").addFieldBoolean("local", ii->local).addFieldQuotedString("name", nm).closeHash();
  }
  addTemplateList(cd, m_output);
  addListOfAllMembers(cd);
  writeMemberGroups(cd->getMemberGroupSDict(), "user_defined");
  writeSections(g_classSections, cd, memberListOf<ClassDef>);
  addPerlModDocBlock(m_output, "brief", cd->briefFile(), cd->briefLine(), cd, 0, cd->briefDescription());
  addPerlModDocBlock(m_output, "detailed", cd->docFile(), cd->docLine(), cd, 0, cd->documentation());
  m_output.closeHash();
}

void PerlModGenerator::generatePerlModForNamespace(NamespaceDef *nd)
{
  if (nd->isReference()) return;
  m_output.openHash().addFieldQuotedString("name", nd->name());
  writeNameList<ClassSDict, ClassDef>(m_output, "classes", nd->getClassSDict());
  writeNameList<NamespaceSDict, NamespaceDef>(m_output, "namespaces", nd->getNamespaceSDict());
  writeMemberGroups(nd->getMemberGroupSDict(), g_userDefinedKey);
  writeSections(g_scopeSections, nd, memberListOf<NamespaceDef>);
  addPerlModDocBlock(m_output, "brief", nd->briefFile(), nd->briefLine(), 0, 0, nd->briefDescription());
  addPerlModDocBlock(m_output, "detailed", nd->docFile(), nd->docLine(), 0, 0, nd->documentation());
  m_output.closeHash();
}

// In contrast to writeNameList, the key is written for a null list too, as an empty one.
void writeIncludeList(PerlModOutput &output, const char *key, QList<IncludeInfo> *list)
{
  output.openList(key);
  if (list)
  {
    QListIterator<IncludeInfo> ili(*list);
    for (IncludeInfo *inc; (inc = ili.current()); ++ili)
    {
      output.openHash().addFieldQuotedString("name", inc->includeName);
      // The ref field names the output base of an included file. It is written only for files that
      // are part of this documentation, so a system header has just its name.
      if (inc->fileDef && !inc->fileDef->isReference())
        output.addFieldQuotedString("ref", inc->fileDef->getOutputFileBase());
      output.closeHash();
    }
  }
  output.closeList();
}

void PerlModGenerator::generatePerlModForFile(FileDef *fd)
{
  if (fd->isReference()) return;
  m_output.openHash().addFieldQuotedString("name", fd->name());
  writeIncludeList(m_output, "includes", fd->includeFileList());
  writeIncludeList(m_output, "included_by", fd->includedByFileList());
  writeSections(g_scopeSections, fd, memberListOf<FileDef>);
  addPerlModDocBlock(m_output, "brief", fd->briefFile(), fd->briefLine(), 0, 0, fd->briefDescription());
  addPerlModDocBlock(m_output, "detailed", fd->docFile(), fd->docLine(), 0, 0, fd->documentation());
  m_output.closeHash();
}

// Members of the group are listed by name for files, classes and namespaces, but by title for
// pages and subgroups. Their full entries stand in the top-level lists.
void PerlModGenerator::generatePerlModForGroup(GroupDef *gd)
{
  if (gd->isReference()) return;
  m_output.openHash().addFieldQuotedString("name", gd->name()).addFieldQuotedString("title", gd->groupTitle());
  if (FileList *fl = gd->getFiles())
  {
    m_output.openList("files");
    FileListIterator fli(*fl);
    for (FileDef *fd; (fd = fli.current()); ++fli)
      m_output.openHash().addFieldQuotedString("name", fd->name()).closeHash();
    m_output.closeList();
  }
  writeNameList<ClassSDict, ClassDef>(m_output, "classes", gd->getClasses());
  writeNameList<NamespaceSDict, NamespaceDef>(m_output, "namespaces", gd->getNamespaces());
  if (PageSDict *pl = gd->getPages())
  {
    m_output.openList("pages");
    PageSDict::Iterator pli(*pl);
    for (PageDef *pd; (pd = pli.current()); ++pli)
      m_output.openHash().addFieldQuotedString("title", pd->title()).closeHash();
    m_output.closeList();
  }
  if (GroupList *gl = gd->getSubGroups())
  {
    m_output.openList("groups");
    QListIterator<GroupDef> gli(*gl);
    for (GroupDef *sgd; (sgd = gli.current()); ++gli)
      m_output.openHash().addFieldQuotedString("title", sgd->groupTitle()).closeHash();
    m_output.closeList();
  }
  writeMemberGroups(gd->getMemberGroupSDict(), g_userDefinedKey);
  writeSections(g_scopeSections, gd, memberListOf<GroupDef>);
  addPerlModDocBlock(m_output, "brief", gd->briefFile(), gd->briefLine(), 0, 0, gd->briefDescription());
  addPerlModDocBlock(m_output, "detailed", gd->docFile(), gd->docLine(), 0, 0, gd->documentation());
  m_output.closeHash();
}

void PerlModGenerator::generatePerlModForPage(PageDef *pd)
{
  if (pd->isReference()) return;
  m_output.openHash().addFieldQuotedString("name", pd->name());
  // The title is looked up in the section dictionary under the page's name. Without the dictionary
  // or an entry in it, the page is written without a title.
  SectionInfo *si = Lumenta::sectionDict ? Lumenta::sectionDict->find(pd->name()) : 0;
  if (si) m_output.addFieldQuotedString("title", si->title);
  addPerlModDocBlock(m_output, "detailed", pd->docFile(), pd->docLine(), 0, 0, pd->documentation());
  m_output.closeHash();
}

// Writes the five top-level lists. Each key is present even if its dictionary does not exist, so a
// reader can loop over all of them without a test.
void PerlModGenerator::writeRoot()
{
  m_output.openHash();
  m_output.openList("classes");
  if (Lumenta::classSDict)
  {
    ClassSDict::Iterator cli(*Lumenta::classSDict);
    for (ClassDef *cd; (cd = cli.current()); ++cli) generatePerlModForClass(cd);
  }
  m_output.closeList().openList("namespaces");
  if (Lumenta::namespaceSDict)
  {
    NamespaceSDict::Iterator nli(*Lumenta::namespaceSDict);
    for (NamespaceDef *nd; (nd = nli.current()); ++nli) generatePerlModForNamespace(nd);
  }
  m_output.closeList().openList("files");
  if (Lumenta::inputNameList)
  {
    FileNameListIterator fnli(*Lumenta::inputNameList);
    for (FileName *fn; (fn = fnli.current()); ++fnli)
    {
      // Files are kept by name, and one name can stand for several files in different directories,
      // hence the second loop.
      FileNameIterator fni(*fn);
      for (FileDef *fd; (fd = fni.current()); ++fni) generatePerlModForFile(fd);
    }
  }
  m_output.closeList().openList("groups");
  if (Lumenta::groupSDict)
  {
    GroupSDict::Iterator gli(*Lumenta::groupSDict);
    for (GroupDef *gd; (gd = gli.current()); ++gli) generatePerlModForGroup(gd);
  }
  m_output.closeList().openList("pages");
  if (Lumenta::pageSDict)
  {
    PageSDict::Iterator pdi(*Lumenta::pageSDict);
    for (PageDef *pd; (pd = pdi.current()); ++pdi) generatePerlModForPage(pd);
  }
  // The main page is held apart from the other pages and goes last into the same list.
  if (Lumenta::mainPage) generatePerlModForPage(Lumenta::mainPage);
  m_output.closeList().closeHash();
}

//---------------------------------------------------------------------------
// Driver and support files

const char *const g_openFailure = "Cannot open file %s for writing!\n";

//! One output file written through the replacement routine.
struct PerlModFile : ReplaceTextFile
{
  PerlModFile() : ReplaceTextFile(err, g_openFailure) {}
};

//! A file name as make reads it in a variable used in rules: a `$` would
//! start a variable reference, a blank split the name and a `#` begin a
//! comment.
QCString makeEscaped(const QCString &s)
{
  QCString result;
  for (const char *p = s.data(); p && *p; ++p)
  {
    if (*p == '$')
      result += '$';
    else if (*p == ' ' || *p == '\t' || *p == '#')
      result += '\\';
    result += *p;
  }
  return result;
}

//! A path as a recipe's shell word, inside a make file.
QCString recipeWord(const QCString &path) { return makeEscaped(portable_shellQuote(path)); }

//! The name of one of the output's files, all of which stand in the perlmod
//! directory: the make files and the LaTeX main files name them so, and
//! make and LaTeX run there, whatever the directory is called.
QCString fileName(const QCString &path) { return path.mid((uint)(path.findRev('/') + 1)); }

//! `path` as seen from the directory `dir`; both absolute and without "."
//! or ".." components.
QCString relativePath(const QCString &dir, const QCString &path)
{
  // Splits a path at its slashes. Empty parts are dropped, so leading, doubled and trailing
  // slashes make no difference.
  auto split = [](const QCString &s) {
    std::vector<std::string> parts;
    std::string part;
    for (const char *p = s.data(); p && *p; ++p)
    {
      if (*p != '/') part += *p;
      // A part ends at a slash or at the last character, which the look at p[1] detects; without
      // it the final part would be lost.
      if ((*p == '/' || p[1] == '\0') && !part.empty())
      {
        parts.push_back(part);
        part.clear();
      }
    }
    return parts;
  };
  std::vector<std::string> from = split(dir), to = split(path);
  // The shared leading parts are skipped, then each remaining part of dir becomes one step up.
  // From /a/b/c to /a/d/e one part is shared, two steps up follow, and the result is ../../d/e.
  // Whole parts are compared, so /ab and /a share nothing.
  size_t common = 0;
  while (common < from.size() && common < to.size() && from[common] == to[common]) common++;
  std::string result;
  for (size_t i = common; i < from.size(); i++) result += result.empty() ? ".." : "/..";
  for (size_t i = common; i < to.size(); i++) result += (result.empty() ? "" : "/") + to[i];
  // Equal paths leave nothing over; a single dot keeps the result usable as an argument of cd.
  return result.empty() ? QCString(".") : QCString(result.c_str());
}

//! An absolute directory with its symbolic links, "." and ".." resolved,
//! as make's working directory is; the text itself when it cannot be.
QCString canonicalDir(const QCString &dir)
{
  // canonicalPath returns an empty string when the directory does not exist.
  QCString canonical = QDir(QString::fromUtf8(dir.data())).canonicalPath().utf8();
  return canonical.isEmpty() ? dir : canonical;
}

//! An absolute file path with its directory resolved so.
QCString canonicalFilePath(const QCString &path)
{
  // Only the directory is resolved; a file that is itself a link keeps its own name. A path
  // without a slash, which includes the empty one, comes back unchanged, so callers can still test
  // for an empty configuration path.
  int i = path.findRev('/');
  if (i < 0) return path;
  // For a file directly under the root, the part before the slash would be empty, so the slash
  // itself is taken.
  QCString dir = canonicalDir(i == 0 ? QCString("/") : path.left((uint)i));
  // The root already ends in a slash, and a second one must not be added.
  return (dir.right(1) == "/" ? dir : dir + "/") + path.mid((uint)i + 1);
}

// Makes the output directory first and perlmod inside it second. perlModDir is set as soon as the
// second step begins, so the caller may rely on it only when the result is true.
bool PerlModGenerator::createOutputDir(QCString &perlModDir)
{
  QCString outputDirectory = options().OUTPUT_DIRECTORY;
  if (outputDirectory.isEmpty()) outputDirectory = QDir::currentDirPath().utf8();
  switch (ReplaceFile::makeDirectory(outputDirectory, err))
  {
    case ReplaceFile::DirectoryReady: break;
    case ReplaceFile::DirectoryNotMade: err("Cannot create directory %s\n", outputDirectory.data()); return false;
    case ReplaceFile::DirectoryRefused: return false;
  }
  // Everything derived from this path is compared with other absolute paths by relativePath, so a
  // relative setting is resolved here against the working directory.
  outputDirectory = QDir(outputDirectory).absPath().utf8();
  perlModDir = outputDirectory + "/perlmod";
  switch (ReplaceFile::makeDirectory(perlModDir, err))
  {
    case ReplaceFile::DirectoryReady: return true;
    case ReplaceFile::DirectoryNotMade:
      err("Could not create perlmod directory in %s\n", outputDirectory.data());
      return false;
    case ReplaceFile::DirectoryRefused: return false;
  }
  return false;
}

// The finished module reads $lumedocs={...}; followed by 1; on its own line. Perl requires a
// loaded file to end in a true value, which that last line provides.
bool PerlModGenerator::generatePerlModOutput()
{
  PerlModFile f;
  if (!f.open(pathLumeDocsPM)) return false;
  PerlModOutputStream os(&f.t());
  m_output.setPerlModOutputStream(&os);
  m_output.add("$lumedocs=");
  writeRoot();
  m_output.add(";\n1;\n");
  // The stream is a local object, so the pointer is cleared before it goes out of scope.
  m_output.setPerlModOutputStream(0);
  return f.commit();
}

// Copies a built-in text into a file. The data is streamed as a C string, so it must be
// zero-terminated and hold no zero byte earlier.
bool writeResourceFile(const char *resource, const QCString &path)
{
  const Resource *r = findResource(resource);
  PerlModFile f;
  // The resource is tested first, so a missing one returns before the target is opened.
  if (r == 0 || !f.open(path)) return false;
  f.t() << (const char *)r->data;
  return f.commit();
}

bool PerlModGenerator::generateLumeStructurePM()
{
  return writeResourceFile("perlmod/LumeStructure.pm", pathLumeStructurePM);
}

//! A fixed text, the \input of one generated file, a second fixed text.
bool writeTexWithInput(const char *head, const QCString &inputPath, const char *tail, const QCString &path)
{
  // Both parts are looked up before the file is opened, so that a missing one does not lead to
  // half a text.
  const Resource *h = findResource(head);
  const Resource *t = findResource(tail);
  PerlModFile f;
  if (h == 0 || t == 0 || !f.open(path)) return false;
  f.t() << (const char *)h->data << "\\input{" << fileName(inputPath) << "}\n" << (const char *)t->data;
  return f.commit();
}

bool PerlModGenerator::generateLumeLatexStructurePL()
{
  return writeResourceFile("perlmod/lumelatex-structure.pl", pathLumeLatexStructurePL);
}

bool PerlModGenerator::generateLumeLatexPL() { return writeResourceFile("perlmod/lumelatex.pl", pathLumeLatexPL); }

bool PerlModGenerator::generateLumeLatexTex()
{
  return writeTexWithInput("perlmod/lumelatex-head.tex", pathLumeDocsTex, "perlmod/lumelatex-tail.tex",
                           pathLumeLatexTex);
}

bool PerlModGenerator::generateLumeFormatTex()
{
  return writeTexWithInput("perlmod/lumeformat-head.tex", pathLumeStructureTex, "perlmod/lumeformat-tail.tex",
                           pathLumeFormatTex);
}

bool PerlModGenerator::generateMakefile()
{
  PerlModFile f;
  if (!f.open(pathMakefile)) return false;
  // The prefix goes before every variable name. generateLumeRules must use the same one, as a
  // reference under another name would expand to nothing.
  QCString prefix = options().PERLMOD_MAKEVAR_PREFIX;
  bool latex = options().PERLMOD_LATEX;
  // The default target has to stand before the include: make takes the first ordinary target it
  // meets as its goal, and would otherwise pick one from the rules file.
  FTextStream &t = f.t();
  // Without the LaTeX route the default goal is the modules themselves:
  // make brings them up to date (rerunning the program when the
  // configuration changed) and leaves them in place. Their variables come
  // from the rules file, so the prerequisites are named after its include.
  t << ".PHONY: default clean" << (latex ? " pdf" : "") << "\n"
    << "default:" << (latex ? " pdf" : "") << "\n"
    << "\n"
    << "include " << makeEscaped(fileName(pathLumeRules)) << "\n"
    << "\n";
  // A second line for the same target just adds prerequisites. It must follow the include, because
  // make expands variables in prerequisites as it reads the line, and the rules file defines them.
  if (!latex)
    t << "default: $(" << prefix << "LUMESTRUCTURE_PM) $(" << prefix << "LUMEDOCS_PM)\n";
  t << "clean: clean-perlmod\n";
  if (latex)
    t << "pdf: $(" << prefix << "LUMELATEX_PDF)\n"
      << "dvi: $(" << prefix << "LUMELATEX_DVI)\n";
  return f.commit();
}

// Builds the file in three parts: variable definitions, the clean rule, and the rules that rebuild
// the outputs. Names in targets and prerequisites go through the variables, while recipes have
// them written out and quoted for the shell.
bool PerlModGenerator::generateLumeRules()
{
  PerlModFile f;
  if (!f.open(pathLumeRules)) return false;
  bool latex = options().PERLMOD_LATEX;
  QCString prefix = options().PERLMOD_MAKEVAR_PREFIX;
  FTextStream &t = f.t();
  // Defines one prefixed variable, escaped for make; ref below builds the matching reference, so
  // both must be given the same name.
  auto def = [&](const char *name, const QCString &value) {
    t << prefix << name << " = " << makeEscaped(value) << "\n";
  };
  auto ref = [&](const char *name) { return "$(" + prefix + name + ")"; };
  // make runs in the perlmod directory: the configuration and the directory
  // of the first run are named from there, the program's files by name.
  QCString perlModDir = canonicalDir(pathLumeRules.left((uint)pathLumeRules.findRev('/')));
  QCString execDir = canonicalDir(g_pathLumeExec);
  QCString vezuzida = canonicalFilePath(g_pathVezuzida);
  QCString execPath = relativePath(perlModDir, execDir);
  def("LUME_EXEC_PATH", execPath);
  def("VEZUZIDA", vezuzida.isEmpty() ? QCString() : relativePath(perlModDir, vezuzida));
  def("LUMEDOCS_PM", fileName(pathLumeDocsPM));
  def("LUMESTRUCTURE_PM", fileName(pathLumeStructurePM));
  def("LUMERULES", fileName(pathLumeRules));
  if (latex)
  {
    def("LUMELATEX_PL", fileName(pathLumeLatexPL));
    def("LUMELATEXSTRUCTURE_PL", fileName(pathLumeLatexStructurePL));
    def("LUMESTRUCTURE_TEX", fileName(pathLumeStructureTex));
    def("LUMEDOCS_TEX", fileName(pathLumeDocsTex));
    def("LUMEFORMAT_TEX", fileName(pathLumeFormatTex));
    def("LUMELATEX_TEX", fileName(pathLumeLatexTex));
    def("LUMELATEX_DVI", fileName(pathLumeLatexDVI));
    def("LUMELATEX_PDF", fileName(pathLumeLatexPDF));
  }
  // Quotes for the shell first and for make second. make undoes its own layer before the shell
  // sees the line, so the order cannot be swapped.
  auto word = [](const QCString &path) { return recipeWord(fileName(path)); };

  // Recipes get the names quoted for the shell at writing time: a
  // directory name must not be able to run a command, and a failed cd must
  // not run the program elsewhere.
  t << "\n.PHONY: clean-perlmod\nclean-perlmod::\n\trm -f " << word(pathLumeStructurePM) << " \\\n\t"
    << word(pathLumeDocsPM);
  if (latex)
  {
    // Cuts off the three letters tex but keeps the dot, giving lumelatex. to which out, aux and
    // log are added: the files a LaTeX run leaves behind.
    QCString texBase = pathLumeLatexTex.left(pathLumeLatexTex.length() - 3);
    const QCString paths[] = {pathLumeLatexPL,   pathLumeLatexStructurePL, pathLumeDocsTex,  pathLumeStructureTex,
                              pathLumeFormatTex, pathLumeLatexTex,         pathLumeLatexPDF, pathLumeLatexDVI,
                              texBase + "out",   texBase + "aux",          texBase + "log"};
    // Each name first continues the previous line with a backslash, so the list ends cleanly
    // wherever it stops and the line break after it ends the recipe.
    for (const QCString &p : paths) t << " \\\n\t" << word(p);
  }
  t << "\n\n";

  // The program reruns in the directory of the first run, on the
  // configuration as seen from there; it is named by the path it was run
  // from, as it need not be on the search path.
  t << ref("LUMERULES") << " \\\n"
    << ref("LUMEMAKEFILE") << " \\\n"
    << ref("LUMESTRUCTURE_PM") << " \\\n"
    << ref("LUMEDOCS_PM");
  if (latex)
    t << " \\\n"
      << ref("LUMELATEX_PL") << " \\\n"
      << ref("LUMELATEXSTRUCTURE_PL") << " \\\n"
      << ref("LUMEFORMAT_TEX") << " \\\n"
      << ref("LUMELATEX_TEX");
  // The configuration appears in two forms. With the first run in /w, the file /w/conf and output
  // in /w/out/perlmod, the prerequisite is ../../conf, as make sees it, while the recipe does cd
  // ../.. and then passes conf, as seen from there.
  t << ": \\\n\t" << ref("VEZUZIDA") << "\n\tcd " << recipeWord(execPath) << " && "
    << recipeWord(portable_executablePath()) << " "
    << recipeWord(vezuzida.isEmpty() ? QCString() : relativePath(execDir, vezuzida)) << "\n";

  if (latex)
  {
    // Writes a rule that runs a script and redirects its output into the target. The option -I.
    // makes Perl look for modules in the current directory, where the .pm files stand. The target
    // depends on both the script and the module.
    auto perlRule = [&](const char *target, const char *script, const char *module, const QCString &scriptPath,
                        const QCString &targetPath) {
      t << "\n"
        << ref(target) << ": " << ref(script) << " " << ref(module) << "\n\tperl -I. " << word(scriptPath) << " >"
        << word(targetPath) << "\n";
    };
    perlRule("LUMEDOCS_TEX", "LUMELATEX_PL", "LUMEDOCS_PM", pathLumeLatexPL, pathLumeDocsTex);
    perlRule("LUMESTRUCTURE_TEX", "LUMELATEXSTRUCTURE_PL", "LUMESTRUCTURE_PM", pathLumeLatexStructurePL,
             pathLumeStructureTex);
    // This rule has prerequisites but no recipe; make joins them with those of the two rules
    // below, so both results are rebuilt when any of the four inputs changes.
    t << "\n"
      << ref("LUMELATEX_PDF") << " " << ref("LUMELATEX_DVI") << ": " << ref("LUMELATEX_TEX") << " "
      << ref("LUMEFORMAT_TEX") << " " << ref("LUMESTRUCTURE_TEX") << " " << ref("LUMEDOCS_TEX") << "\n";
    // In nonstopmode LaTeX does not wait for input at an error, so make is not left hanging.
    t << "\n"
      << ref("LUMELATEX_PDF") << ": " << ref("LUMELATEX_TEX") << "\n\tpdflatex -interaction=nonstopmode "
      << word(pathLumeLatexTex) << "\n";
    t << "\n"
      << ref("LUMELATEX_DVI") << ": " << ref("LUMELATEX_TEX") << "\n\tlatex -interaction=nonstopmode "
      << word(pathLumeLatexTex) << "\n";
  }
  return f.commit();
}

// Runs the whole output. The paths must be complete before the first writer starts, since the make
// files name files that are written later or only by make itself.
void PerlModGenerator::generate()
{
  QCString perlModDir;
  if (!createOutputDir(perlModDir)) return;
  bool latex = options().PERLMOD_LATEX;
  QCString dir = perlModDir + "/";
  pathLumeStructurePM = dir + "LumeStructure.pm";
  pathLumeDocsPM = dir + "LumeDocs.pm";
  pathLumeRules = dir + "lumerules.make";
  pathMakefile = dir + "Makefile";
  if (latex)
  {
    pathLumeDocsTex = dir + "lumedocs.tex";
    pathLumeFormatTex = dir + "lumeformat.tex";
    pathLumeLatexTex = dir + "lumelatex.tex";
    pathLumeLatexDVI = dir + "lumelatex.dvi";
    pathLumeLatexPDF = dir + "lumelatex.pdf";
    pathLumeStructureTex = dir + "lumestructure.tex";
    pathLumeLatexPL = dir + "lumelatex.pl";
    pathLumeLatexStructurePL = dir + "lumelatex-structure.pl";
  }
  // The chain stops at the first writer that fails, and the LaTeX files are tried only after all
  // four basic files were written.
  if (!generatePerlModOutput() || !generateLumeStructurePM() || !generateMakefile() || !generateLumeRules()) return;
  if (latex && generateLumeLatexStructurePL() && generateLumeLatexPL() && generateLumeLatexTex())
    generateLumeFormatTex();
}

} // namespace

// Has to run before generatePerlMod and while the working directory is still that of the program's
// start, because both are remembered for the rerun rule. The path should be absolute, as
// relativePath requires.
void setPerlModVezuzida(const char *vezuzida)
{
  g_pathVezuzida = vezuzida;
  g_pathLumeExec = QDir::currentDirPath().utf8();
}

// Entry point. The pretty setting changes only line breaks and blanks in the module, not the data.
void generatePerlMod()
{
  PerlModGenerator pmg(options().PERLMOD_PRETTY);
  pmg.generate();
}
