// The HTML rendering of a documentation tree.
#include "output/htmldocvisitor.h"

#include "qdir.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "base/escape.h"
#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "base/substitute.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "doc/htmlentity.h"
#include "doc/indexintf.h"
#include "doc/vhdlflowhooks.h"
#include "graph/dot.h"
#include "graph/figurename.h"
#include "graph/msc.h"
#include "model/definition.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/parserintf.h"
#include "output/htmlgen.h"
#include "output/outputgen.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "model/symutil.h"
#include "util/util.h"

namespace
{

// The numbers of the inline graph files count over the whole run, so the
// graphs of all pages get distinct files.
int g_dotindex = 1;
// visit(DocVerbatim) uses the number and then raises it, so the first chart is written to
// inline_mscgraph_1.msc. It counts apart from g_dotindex, and resetHtmlDocVisitorState sets both
// back to 1.
int g_mscindex = 1;

// Indexed by the context number that getParagraphContext returns, so the order here and the
// numbers there must change together. Each class text starts with its own space because
// visitPre(DocPara) writes it straight after the "p" of the tag; entry 0 leaves the tag bare.
const char *const g_contexts[] = {
    "",                   // 0
    " class=\"startli\"", // 1
    " class=\"startdd\"", // 2
    " class=\"endli\"",   // 3
    " class=\"enddd\"",   // 4
    " class=\"starttd\"", // 5
    " class=\"endtd\""    // 6
};

// The numbering styles of nested numbered lists, picked by the list's depth modulo 4: depth 1
// gives "a", and depth 5 gives 5 % 4 = 1, so "a" again.
const char *const g_autoListTypes[] = {"1", "a", "i", "A"};

// A template because the children are reached through the concrete node class, so the caller has
// to cast the parent to its real type first. Nodes are compared by address, not by content.
template <class T>
bool isFirstChildNode(T *parent, DocNode *node)
{
  return parent->children().getFirst() == node;
}

template <class T>
bool isLastChildNode(T *parent, DocNode *node)
{
  return parent->children().getLast() == node;
}

// The cast is unchecked: callers must pass a DocStyleChange, as mustBeOutsideParagraph does after
// looking at the kind. The start and the end of such a style are nodes of their own, and both
// answer true.
bool isBlockStyle(DocNode *n)
{
  DocStyleChange::Style s = ((DocStyleChange *)n)->style();
  return s == DocStyleChange::Preformatted || s == DocStyleChange::Div || s == DocStyleChange::Center;
}

// The first character decides: a text such as "\[x\]" is a display formula that stands between
// paragraphs, while "$x$" stays in the line. The empty test has to come first, since at(0) needs a
// character.
bool isDisplayFormula(DocFormula *f)
{
  QCString text = f->text();
  return !text.isEmpty() && text.at(0) == '\\';
}

//! Whether `n` is the paragraph of a single-line text that its page writes
//! inside a paragraph of its own (a brief description in "<p>" ... "</p>"):
//! `insideParagraph` tells that the page opened one. That paragraph is open
//! at the text's start and closed by the page at its end.
bool pageOpenedParagraph(DocNode *n, bool insideParagraph)
{
  DocNode *parent = n->parent();
  return insideParagraph && n->kind() == DocNode::Kind_Para && parent && parent->kind() == DocNode::Kind_Root &&
         ((DocRoot *)parent)->singleLine();
}

//! Whether a paragraph needs its tags by the kind of its parent.
bool parentWantsParagraphTags(DocPara *p, bool insideParagraph)
{
  DocNode *parent = p->parent();
  // A node without a parent gets no tags, and this test also keeps the switch from reading through
  // a null pointer.
  if (parent == 0) return false;
  switch (parent->kind())
  {
    case DocNode::Kind_AutoListItem:
    case DocNode::Kind_SimpleSect:
    case DocNode::Kind_SimpleListItem:
    case DocNode::Kind_Section:
    case DocNode::Kind_XRefItem:
    case DocNode::Kind_HtmlListItem:
    case DocNode::Kind_HtmlDescData:
    case DocNode::Kind_HtmlCell:
    case DocNode::Kind_Internal:
    case DocNode::Kind_Copy:
    case DocNode::Kind_HtmlBlockQuote: return true;
    // A text of several paragraphs needs tags. A single-line one goes without them, unless its
    // page has opened a paragraph around it: then a block inside must be able to close and reopen
    // that paragraph.
    case DocNode::Kind_Root: return !((DocRoot *)parent)->singleLine() || insideParagraph;
    // An inherited text copied into a paragraph stands in for it: its
    // paragraphs carry tags when the one around them does.
    case DocNode::Kind_Para:
    {
      // The question is passed up to the outer paragraph, through several levels if need be. If
      // the outer one is the sole paragraph of a list item, both flags come back true and the
      // copied paragraphs get no tags either; directly under a text of several paragraphs both are
      // false and they do.
      DocPara *outer = (DocPara *)parent;
      if (!parentWantsParagraphTags(outer, insideParagraph)) return false;
      bool isFirst, isLast;
      getParagraphContext(outer, isFirst, isLast);
      return !(isFirst && isLast);
    }
    default: return false;
  }
}

//! The first (or last) child that is not white space, or null.
DocNode *outerNonBlank(DocPara *p, bool first)
{
  // k counts steps from the chosen end: with 4 children, looking for the last one visits the
  // indexes 3, 2, 1, 0. A paragraph that is empty or holds white space alone gives null, which
  // callers must test.
  QList<DocNode> &c = p->children();
  int n = (int)c.count();
  for (int k = 0; k < n; k++)
  {
    DocNode *node = c.at(first ? k : n - 1 - k);
    if (node->kind() != DocNode::Kind_WhiteSpace) return node;
  }
  return 0;
}

//! The paragraph's tag decision: whether it gets tags, and its context.
bool paragraphNeedsTags(DocPara *p, bool atStart, int &context, bool insideParagraph)
{
  context = 0;
  if (!parentWantsParagraphTags(p, insideParagraph)) return false;
  // A block at the edge does without the tag on that side. For the children list, space, word, the
  // start tag is left out here and written by forceStartParagraph after the list, while the end
  // tag is written as usual because the last child is a word.
  DocNode *edge = outerNonBlank(p, atStart);
  if (edge && mustBeOutsideParagraph(edge)) return false;
  bool isFirst, isLast;
  context = getParagraphContext(p, isFirst, isLast);
  // A paragraph that is both first and last is the sole one of its container and stands there
  // without tags. The context is still set in that case but must not be used.
  return !(isFirst && isLast);
}

//! The children of the paragraph that `n` sits in, when that paragraph
//! carries tags at all (a paragraph of a single-line text or of a caption
//! has none to close or reopen), else null.
QList<DocNode> *paragraphSiblings(DocNode *n, bool insideParagraph)
{
  // Both force methods start from this list, so a null here means that a block inside a list item,
  // a link or an untagged paragraph leaves the paragraph tags alone.
  DocNode *parent = n->parent();
  if (parent == 0 || parent->kind() != DocNode::Kind_Para) return 0;
  if (!parentWantsParagraphTags((DocPara *)parent, insideParagraph)) return 0;
  return &((DocPara *)parent)->children();
}

//! Cuts `s` into chunks of `first`, `second`, `first`, ... characters.
template <class Chunk>
void forEachMailChunk(const QCString &s, int first, int second, Chunk chunk)
{
  const char *p = s.data();
  if (p == 0) return;
  bool odd = true;
  while (*p)
  {
    int want = odd ? first : second;
    const char *start = p;
    for (int i = 0; i < want && *p; i++) p += utf8CharLength(p);
    chunk(QCString(start, (uint)(p - start)), *p == 0);
    odd = !odd;
  }
}

//! A text for a single-quoted script string inside a double-quoted
//! attribute value.
QCString escapeForScriptAttr(const QCString &s)
{
  // Two layers are escaped in one pass. The browser decodes the entities of the attribute before
  // the script is read, so backslash and single quote get a backslash for the script, while double
  // quote and ampersand become entities for the attribute.
  QCString r;
  for (const char *p = s.data(); p && *p; ++p)
  {
    switch (*p)
    {
      case '\\': r += "\\\\"; break;
      case '\'': r += "\\'"; break;
      case '"': r += "&quot;"; break;
      case '&': r += "&amp;"; break;
      default: r += *p; break;
    }
  }
  return r;
}

//! The text of a symbol in HTML, or null for an unknown one.
QCString symbolHtml(DocSymbol *s)
{
  switch (s->symbol())
  {
    case DocSymbol::BSlash: return "\\";
    case DocSymbol::At: return "@";
    case DocSymbol::Dollar: return "$";
    case DocSymbol::Hash: return "#";
    case DocSymbol::DoubleColon: return "::";
    case DocSymbol::Percent: return "%";
    case DocSymbol::Pipe: return "|";
    case DocSymbol::Apos: return "'";
    case DocSymbol::Quot: return "\"";
    case DocSymbol::Nbsp: return "&#160;";
    case DocSymbol::Unknown: return QCString();
    default: break;
  }
  // Accented letters are put together from three parts: the ampersand, the letter the node
  // carries, and the ending. No semicolon is added here, so the ending has to bring it along.
  // Symbols without such an ending are looked up by symbolEntity.
  if (const char *ending = accentEnding(s->symbol()))
  {
    QCString r = "&";
    r += s->letter();
    return r + ending;
  }
  return symbolEntity(s->symbol());
}

// The result keeps its dot: "a.tar.gz" gives ".gz". A name without a dot gives a null string, and
// writeCode is then asked for the parser of an empty language.
QCString fileExtension(const QCString &name)
{
  int i = name.findRev('.');
  return i == -1 ? QCString() : name.mid(i);
}

//! The part of a path after its last "/", or after its last backslash
//! when it has no "/".
QCString imageBaseName(const QCString &name)
{
  // For "img/a.png" the slash is at 3 and the length is 9, so the last 9 - 3 - 1 = 5 characters
  // remain: "a.png".
  int i = name.findRev('/');
  if (i == -1) i = name.findRev('\\');
  return i == -1 ? name : name.right(name.length() - i - 1);
}

} // namespace

//----------------------------------------------------------------------------
// Free functions

QString htmlAttribsToString(const HtmlAttribList &attribs)
{
  // Each attribute brings a space in front, so callers append the result directly to the tag name,
  // and an empty list changes nothing. Attributes with an empty value are dropped. The values are
  // escaped here and must not be escaped again.
  QCString result;
  HtmlAttribListIterator li(attribs);
  for (HtmlAttrib *att; (att = li.current()); ++li)
  {
    if (att->value.isEmpty()) continue;
    result += " " + att->name + "=\"" + convertToXML(att->value) + "\"";
  }
  return QString::fromUtf8(result.data());
}

// Works on the UTF-8 bytes: letters, digits and the four marks stay, and any other byte becomes a
// percent sign with two hex digits. "a b" becomes "a%20b", and an accented letter of two bytes
// becomes two such groups.
QCString convertIndexWordToAnchor(const QString &word)
{
  static const char hex[] = "0123456789abcdef";
  QCString bytes = word.utf8();
  QCString result;
  for (const char *p = bytes.data(); p && *p; ++p)
  {
    // Must be unsigned: a byte above 127 could be negative as a plain char, and the shift below
    // would then index outside the hex table.
    unsigned char c = (unsigned char)*p;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~')
    {
      result += (char)c;
    }
    else
    {
      result += '%';
      result += hex[c >> 4];
      result += hex[c & 0xf];
    }
  }
  return result;
}

// Turns a title with entities back into plain text, because visitPre(DocSection) sends the result
// through filter, which escapes it again. Without this step a title holding "&amp;" would show the
// entity's letters on the page.
QCString decodeSectionTitle(const QCString &title)
{
  static const struct
  {
    const char *entity;
    char c;
  } basic[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  QCString s = convertCharEntitiesToUTF8(title);
  QCString result;
  // One pass from the left, so "&amp;lt;" becomes the text "&lt;".
  for (const char *p = s.data(); p && *p;)
  {
    bool matched = false;
    for (const auto &b : basic)
    {
      uint len = qstrlen(b.entity);
      if (qstrncmp(p, b.entity, len) == 0)
      {
        result += b.c;
        p += len;
        matched = true;
        break;
      }
    }
    // A match has already moved p past the whole entity, so the single step forward is for
    // unmatched characters only. An ampersand that starts none of the five entities is copied like
    // any other character.
    if (!matched) result += *p++;
  }
  return result;
}

QCString obfuscatedMailScript(const QCString &address)
{
  QCString result;
  forEachMailChunk(address, 3, 2,
                   [&](const QCString &chunk, bool) { result += "+'" + escapeForScriptAttr(chunk) + "'"; });
  return result;
}

// Tells which nodes interrupt the paragraph they sit in. paragraphNeedsTags asks it about a block
// at the paragraph's edge, the two force methods about the neighbour of a block. The start and end
// tags pair up because all of them use this one answer, so a kind is added or removed here and not
// at a single caller.
bool mustBeOutsideParagraph(DocNode *n)
{
  switch (n->kind())
  {
    case DocNode::Kind_AutoList:
    case DocNode::Kind_SimpleSect:
    case DocNode::Kind_SimpleList:
    case DocNode::Kind_Section:
    case DocNode::Kind_Verbatim:
    case DocNode::Kind_XRefItem:
    case DocNode::Kind_HtmlList:
    case DocNode::Kind_HtmlDescList:
    case DocNode::Kind_HtmlTable:
    case DocNode::Kind_HorRuler:
    case DocNode::Kind_Internal:
    case DocNode::Kind_Include:
    case DocNode::Kind_HtmlHeader:
    case DocNode::Kind_Image:
    case DocNode::Kind_SecRefList:
    case DocNode::Kind_ParamSect:
    case DocNode::Kind_Copy:
    case DocNode::Kind_HtmlBlockQuote:
    // A paragraph inside a paragraph (an inherited text copied in) closes
    // the one around it, which goes on after it: HTML nests no paragraphs,
    // nor the lists and tables the copied one may hold.
    case DocNode::Kind_Para:
    // The graphs of dot and msc files stand in a division, which a
    // paragraph cannot hold.
    case DocNode::Kind_DotFile:
    case DocNode::Kind_MscFile:
    // A flow-chart link is a paragraph of its own.
    case DocNode::Kind_VhdlFlow: return true;
    case DocNode::Kind_StyleChange: return isBlockStyle(n);
    case DocNode::Kind_Formula: return isDisplayFormula((DocFormula *)n);
    default: return false;
  }
}

// Separators split a section into several dd elements, and a paragraph alone in its dd needs no
// tags. In para, sep, para, sep, para the middle one (index 2) has a separator on both sides and
// answers true; in para, para, sep the first has a paragraph next to it and answers false.
bool isSeparatedParagraph(DocNode *ssect, DocNode *para)
{
  QList<DocNode> &nodes = ((DocSimpleSect *)ssect)->children();
  int i = nodes.findRef(para);
  if (i == -1) return false;
  int count = (int)nodes.count();
  auto isSep = [&](int k) { return nodes.at(k)->kind() == DocNode::Kind_SimpleSectSep; };
  // A paragraph at an edge needs a separator on its inner side alone. A section with one child
  // matches none of the three cases and gives false, but getParagraphContext has then found it
  // both first and last already.
  if (count > 1 && i == 0) return isSep(1);
  if (count > 1 && i == count - 1) return isSep(i - 1);
  if (count > 2 && i > 0 && i < count - 1) return isSep(i - 1) && isSep(i + 1);
  return false;
}

// Gives two answers: the index into g_contexts for the start tag, and the two flags, which callers
// read together as "sole paragraph, no tags". Both flags are always set, to false for a missing
// node or parent and for parents that the switch does not know.
int getParagraphContext(DocNode *p, bool &isFirst, bool &isLast)
{
  isFirst = false;
  isLast = false;
  if (p == 0 || p->parent() == 0) return 0;
  DocNode *parent = p->parent();
  // Generic, because the cast at the call picks the class whose children are searched. It has to
  // run before lastOrFirst, which reads the flags it sets.
  auto flags = [&](auto *node) {
    isFirst = isFirstChildNode(node, p);
    isLast = isLastChildNode(node, p);
  };
  // Being last wins over being first, and a paragraph in the middle gets 0. In a table cell with
  // three paragraphs the contexts are 5, 0 and 6.
  auto lastOrFirst = [&](int last, int first) { return isLast ? last : isFirst ? first : 0; };
  switch (parent->kind())
  {
    case DocNode::Kind_AutoListItem: flags((DocAutoListItem *)parent); return 1;
    // These paragraphs count as sole ones wherever they stand, so they get no tags, and a block
    // inside them neither closes nor reopens one.
    case DocNode::Kind_SimpleListItem:
    case DocNode::Kind_ParamList: isFirst = isLast = true; return 1;
    case DocNode::Kind_HtmlListItem: flags((DocHtmlListItem *)parent); return lastOrFirst(3, 1);
    case DocNode::Kind_SecRefItem: flags((DocSecRefItem *)parent); return lastOrFirst(3, 1);
    case DocNode::Kind_HtmlDescData: flags((DocHtmlDescData *)parent); return lastOrFirst(4, 2);
    case DocNode::Kind_XRefItem: flags((DocXRefItem *)parent); return lastOrFirst(4, 2);
    case DocNode::Kind_HtmlCell: flags((DocHtmlCell *)parent); return lastOrFirst(6, 5);
    case DocNode::Kind_SimpleSect:
    {
      flags((DocSimpleSect *)parent);
      // Taken before the separators are looked at: they change the flags, and so whether there are
      // tags, but not the class that goes with the place in the section.
      int context = lastOrFirst(4, 2);
      if (isSeparatedParagraph(parent, p)) isFirst = isLast = true;
      return context;
    }
    default: return 0;
  }
}

// Inline graphs and charts are numbered from 1 again after this, so they take the file names of
// the earlier ones. Call it between runs, not while pages that refer to those files are still
// being written.
void resetHtmlDocVisitorState()
{
  g_dotindex = 1;
  resetFigureNames();
  g_mscindex = 1;
}

//----------------------------------------------------------------------------
// The visitor: state, escaping and paragraphs

HtmlDocVisitor::HtmlDocVisitor(FTextStream &t, CodeOutputInterface &ci, Definition *ctx, MemberDef *md,
                               bool insideParagraph)
    : DocVisitor(DocVisitor_Html), m_t(t), m_ci(ci), m_insidePre(false), m_hide(false),
      m_insideParagraph(insideParagraph), m_ctx(ctx), m_md(md)
{
  // The stack owns the flags that are still on it when the visitor goes away. A popped flag leaves
  // that ownership, and popEnabled deletes it.
  m_enabled.setAutoDelete(TRUE);
  // The language for code blocks that name none and for the include operators. Without a context
  // it stays empty.
  if (ctx) m_langExt = ctx->getDefFileExtension();
}

HtmlDocVisitor::~HtmlDocVisitor() {}

// Escapes text that stands between tags; double quotes pass unchanged, so attribute values need
// filterQuotedCdataAttr or convertToXML instead. "a<b" goes out as the block "a", then the entity,
// then the block "b". A null text writes nothing.
void HtmlDocVisitor::filter(const char *str)
{
  if (str == 0) return;
  const char *p = str;
  while (*p)
  {
    // the characters that stand as they are go to the device in one block
    const char *plain = p;
    while (*plain && *plain != '<' && *plain != '>' && *plain != '&' && !isForbiddenControl(*plain)) plain++;
    if (plain > p)
    {
      // This goes past the stream to its device, while the entities go through the stream. The
      // order of the output holds only as long as the stream keeps no text back.
      m_t.device()->writeBlock(p, (uint)(plain - p));
      p = plain;
      continue;
    }
    switch (*p)
    {
      case '<': m_t << "&lt;"; break;
      case '>': m_t << "&gt;"; break;
      case '&': m_t << "&amp;"; break;
      default: break; // a forbidden control character is dropped
    }
    ++p;
  }
}

// For a value between double quotes: the ampersand and the double quote are the characters that
// need an entity there, and angle brackets may stand. Forbidden control characters are dropped, as
// in filter.
void HtmlDocVisitor::filterQuotedCdataAttr(const char *str)
{
  for (const char *p = str; p && *p; ++p)
  {
    switch (*p)
    {
      case '&': m_t << "&amp;"; break;
      case '"': m_t << "&quot;"; break;
      default:
        if (!isForbiddenControl(*p)) m_t << *p;
    }
  }
}

// Saves the current flag and does not change it; callers set m_hide afterwards. Every push needs
// its popEnabled on each path, or a later pop restores the wrong level.
void HtmlDocVisitor::pushEnabled() { m_enabled.push(new bool(m_hide)); }

void HtmlDocVisitor::popEnabled()
{
  bool *v = m_enabled.pop();
  ASSERT(v != 0);
  // With an empty stack there is nothing to restore, so m_hide keeps its value.
  if (v == 0) return;
  m_hide = *v;
  delete v;
}

// Closes the paragraph around a block that is about to be written. It must run before the block's
// first tag, with forceStartParagraph after its last one; both look only at the neighbours in the
// tree, so no state is carried between the two calls.
void HtmlDocVisitor::forceEndParagraph(DocNode *n)
{
  QList<DocNode> *siblings = paragraphSiblings(n, m_insideParagraph);
  if (siblings == 0) return;
  int i = siblings->findRef(n) - 1;
  while (i >= 0 && siblings->at(i)->kind() == DocNode::Kind_WhiteSpace) i--;
  // Only white space before the block: the paragraph's start saw the block
  // first and wrote no "<p>", so there is nothing to close, unless the page
  // opened it.
  if (i < 0 && !pageOpenedParagraph(n->parent(), m_insideParagraph)) return;
  // The block before this one saw this block as its neighbour and did not reopen the paragraph, so
  // none is open here. For word, table, list the table closes the paragraph and the list writes
  // nothing.
  if (i >= 0 && mustBeOutsideParagraph(siblings->at(i))) return;
  bool isFirst, isLast;
  getParagraphContext(n->parent(), isFirst, isLast);
  // The sole paragraph of its container was written without tags, so there is none to close.
  if (isFirst && isLast) return;
  m_t << "</p>" << endl;
}

// The mirror of forceEndParagraph: for list, space, word it looks past the space, finds the word
// and opens a paragraph for it. The new start tag carries no class, since the context class
// belongs to the paragraph's own start.
void HtmlDocVisitor::forceStartParagraph(DocNode *n)
{
  QList<DocNode> *siblings = paragraphSiblings(n, m_insideParagraph);
  if (siblings == 0) return;
  int count = (int)siblings->count();
  int i = siblings->findRef(n) + 1;
  while (i < count && siblings->at(i)->kind() == DocNode::Kind_WhiteSpace) i++;
  // At the end a paragraph the page opened is reopened for the page to close.
  if (i >= count && !pageOpenedParagraph(n->parent(), m_insideParagraph)) return;
  // A block that follows at once would have to close the new paragraph again and leave an empty
  // one behind.
  if (i < count && mustBeOutsideParagraph(siblings->at(i))) return;
  bool isFirst, isLast;
  getParagraphContext(n->parent(), isFirst, isLast);
  if (isFirst && isLast) return;
  m_t << "<p>";
}

void HtmlDocVisitor::visitPre(DocPara *p)
{
  if (m_hide) return;
  // The outer paragraph has to be closed before the tag of this one is written, because HTML does
  // not nest them.
  if (paragraphInParagraph(p)) forceEndParagraph(p);
  int context;
  if (!pageOpenedParagraph(p, m_insideParagraph) && paragraphNeedsTags(p, true, context, m_insideParagraph))
    m_t << "<p" << g_contexts[context] << ">";
}

// Decides afresh, this time from the last child that is not white space. For word, list the start
// tag was written by visitPre and closed by the list, so the list at the end suppresses the end
// tag here.
void HtmlDocVisitor::visitPost(DocPara *p)
{
  int context;
  if (!pageOpenedParagraph(p, m_insideParagraph) && paragraphNeedsTags(p, false, context, m_insideParagraph))
    m_t << "</p>\n";
  // Comes after this paragraph's own end tag, so that the rest of the outer one continues in a new
  // paragraph.
  if (paragraphInParagraph(p)) forceStartParagraph(p);
}

void HtmlDocVisitor::visitPre(DocRoot *) {}
void HtmlDocVisitor::visitPost(DocRoot *) {}

//----------------------------------------------------------------------------
// Inline content

void HtmlDocVisitor::visit(DocWord *w)
{
  if (m_hide) return;
  filter(w->word());
}

void HtmlDocVisitor::visit(DocLinkedWord *w)
{
  if (m_hide) return;
  startLink(w->ref(), w->file(), w->relPath(), w->anchor(), w->tooltip());
  filter(w->word());
  endLink();
}

void HtmlDocVisitor::visit(DocWhiteSpace *w)
{
  if (m_hide) return;
  // Inside preformatted text the spaces and line breaks count and are copied. Elsewhere the whole
  // run becomes one space.
  if (m_insidePre)
    m_t << w->chars();
  else
    m_t << " ";
}

void HtmlDocVisitor::visit(DocSymbol *s)
{
  if (m_hide) return;
  QCString text = symbolHtml(s);
  if (text.isEmpty())
    err("unknown symbol found\n");
  else
    m_t << text;
}

void HtmlDocVisitor::visit(DocURL *u)
{
  if (m_hide) return;
  if (!u->isEmail())
  {
    m_t << "<a href=\"" << u->url() << "\">";
    filter(u->url());
    m_t << "</a>";
    return;
  }
  writeObfuscatedMailAddress(u->url());
  forEachMailChunk(u->url(), 5, 4, [&](const QCString &chunk, bool last) {
    filter(chunk);
    if (!last) m_t << "<span style=\"display: none;\">.nosp@m.</span>";
  });
  m_t << "</a>";
}

// Writes the start tag alone; visit(DocURL) or visitPost(DocHRef) closes it. The script builds the
// address when the link is clicked, and its "return false" keeps the browser from following the
// "#".
void HtmlDocVisitor::writeObfuscatedMailAddress(const QCString &url)
{
  m_t << "<a href=\"#\" onclick=\"location.href='mai'+'lto:'" << obfuscatedMailScript(url) << "; return false;\">";
}

void HtmlDocVisitor::visit(DocLineBreak *)
{
  if (m_hide) return;
  m_t << "<br/>\n";
}

void HtmlDocVisitor::visit(DocHorRuler *hr)
{
  if (m_hide) return;
  forceEndParagraph(hr);
  m_t << "<hr/>\n";
  forceStartParagraph(hr);
}

void HtmlDocVisitor::visit(DocStyleChange *s)
{
  if (m_hide) return;
  // Indexed by the numeric value of the style, so the order must follow the enumeration of
  // DocStyleChange, and a new style needs its entry here.
  static const char *const tags[] = {"b", "em", "code", "center", "small", "sub", "sup", "pre", "span", "div"};
  const char *tag = tags[s->style()];
  if (s->enable())
  {
    // A pre, div or center closes the paragraph before its start tag, and the matching end node
    // reopens it after the end tag. Swapping the order would put the block inside the paragraph.
    if (isBlockStyle(s)) forceEndParagraph(s);
    m_t << "<" << tag << htmlAttribsToString(s->attribs()).utf8() << ">";
    if (s->style() == DocStyleChange::Preformatted) m_insidePre = true;
  }
  else
  {
    if (s->style() == DocStyleChange::Preformatted) m_insidePre = false;
    m_t << "</" << tag << ">";
    if (isBlockStyle(s)) forceStartParagraph(s);
  }
}

void HtmlDocVisitor::visit(DocAnchor *anc)
{
  if (m_hide) return;
  // The id may come from an <a name="..."> of the documentation.
  m_t << "<a class=\"anchor\" id=\"" << convertToXML(anc->anchor()) << "\"></a>";
}

void HtmlDocVisitor::visit(DocFormula *f)
{
  if (m_hide) return;
  bool display = isDisplayFormula(f);
  if (display)
  {
    forceEndParagraph(f);
    m_t << "<p class=\"formulaDsp\">" << endl;
  }
  if (options().USE_MATHJAX)
  {
    QCString text = f->text();
    // The length test keeps a lone "$" from counting as both delimiters. "$x$" has length 3, so
    // mid(1, 1) leaves "x", which goes out between the round MathJax delimiters. A display formula
    // keeps the delimiters of its own text.
    bool dollars = !display && text.length() >= 2 && text.at(0) == '$' && text.at(text.length() - 1) == '$';
    if (dollars) text = text.mid(1, text.length() - 2);
    if (dollars) m_t << "\\(";
    m_t << convertToHtml(text, TRUE);
    if (dollars) m_t << "\\)";
  }
  else
  {
    m_t << "<img class=\"formula" << (display ? "Dsp" : "Inl") << "\" alt=\"";
    // The formula's source is the alt text inside double quotes, hence the attribute filter and
    // not the one for text.
    filterQuotedCdataAttr(f->text());
    m_t << "\" src=\"" << f->relPath() << f->name() << ".png\"/>";
  }
  if (display)
  {
    m_t << endl << "</p>" << endl;
    forceStartParagraph(f);
  }
}

void HtmlDocVisitor::visit(DocIndexEntry *e)
{
  QCString anchor = convertIndexWordToAnchor(QString::fromUtf8(e->entry()));
  // The member's anchor in front keeps the same word apart in two members: "a b" in a member with
  // the anchor x1 becomes "x1_a%20b". The index gets the same string, so its entry leads to the
  // place written here.
  if (e->member()) anchor.prepend(e->member()->anchor() + "_");
  m_t << "<a name=\"" << anchor << "\"></a>";
  if (Lumenta::indexList) Lumenta::indexList->addIndexItem(e->scope(), e->member(), anchor, e->entry());
}

void HtmlDocVisitor::visit(DocSimpleSectSep *)
{
  // Ends one dd of the section and begins the next. isSeparatedParagraph counts on this split when
  // it leaves a paragraph between separators without tags.
  m_t << "</dd>" << endl;
  m_t << "<dd>" << endl;
}

void HtmlDocVisitor::visit(DocCite *cite)
{
  if (m_hide) return;
  // A citation without a file has no target, so its text stands in bold brackets instead of a
  // link.
  if (!cite->file().isEmpty())
  {
    startLink(cite->ref(), cite->file(), cite->relPath(), cite->anchor(), "");
    filter(cite->text());
    endLink();
  }
  else
  {
    m_t << "<b>[";
    filter(cite->text());
    m_t << "]</b>";
  }
}

//----------------------------------------------------------------------------
// Verbatim blocks, code and includes

void HtmlDocVisitor::writeCode(const QCString &lang, const QCString &scope, const QCString &text, bool isExample,
                               const QCString &exampleFile, FileDef *fd, bool inlineFragment, bool lineNumbers)
{
  // Without a parser manager, or without a parser for the language, nothing is written and no
  // message is given; the fragment around it is then empty.
  if (Lumenta::parserManager == 0) return;
  ParserInterface *parser = Lumenta::parserManager->getParser(lang);
  if (parser == 0) return;
  // The code goes to m_ci while the surrounding markup goes to m_t, so both must lead to the same
  // output in the order of the calls.
  parser->parseCode(m_ci, scope, text, isExample, exampleFile, fd, -1, -1, inlineFragment, 0, lineNumbers, m_ctx);
}

void HtmlDocVisitor::visit(DocVerbatim *s)
{
  if (m_hide) return;
  switch (s->type())
  {
    case DocVerbatim::Code:
      forceEndParagraph(s);
      m_t << "<div class=\"fragment\">";
      writeCode(s->language().isEmpty() ? m_langExt : s->language(), s->context(), s->text(), s->isExample(),
                s->exampleFile(), 0, false, true);
      m_t << "</div><!-- fragment -->";
      forceStartParagraph(s);
      break;
    case DocVerbatim::Verbatim:
      forceEndParagraph(s);
      m_t << "<pre class=\"fragment\">";
      filter(s->text());
      m_t << "</pre>";
      forceStartParagraph(s);
      break;
    // Meant for HTML as it is, so it is neither escaped nor does it touch the paragraph around it.
    case DocVerbatim::HtmlOnly: m_t << s->text(); break;
    case DocVerbatim::Dot:
    {
      QCString fileName;
      fileName.sprintf("%s%d%s", (options().HTML_OUTPUT + "/inline_dotgraph_").data(), g_dotindex++, ".dot");
      // The source file must exist before writeDotFile reads it, and it may be removed only after
      // that, which is why the cleanup stands at the end of the case.
      writeGraphSource(fileName, s->text(), "Could not open file %s for writing\n", fileName);
      forceEndParagraph(s);
      m_t << "<div align=\"center\">" << endl;
      writeDotFile(fileName, s->relPath(), s->context());
      m_t << "</div>" << endl;
      forceStartParagraph(s);
      if (options().DOT_CLEANUP) QFile::remove(fileName);
      break;
    }
    case DocVerbatim::Msc:
    {
      forceEndParagraph(s);
      QCString baseName;
      baseName.sprintf("%s%d", (options().HTML_OUTPUT + "/inline_mscgraph_").data(), g_mscindex++);
      // The block holds the body of a chart alone, so the "msc { }" around it is added here. The
      // name is kept without its extension because the error text adds ".msc" itself.
      writeGraphSource(baseName + ".msc", "msc {" + s->text() + "}", "Could not open file %s.msc for writing\n",
                       baseName);
      m_t << "<div align=\"center\">" << endl;
      writeMscFile(baseName + ".msc", s->relPath(), s->context());
      if (options().DOT_CLEANUP) QFile::remove(baseName + ".msc");
      m_t << "</div>" << endl;
      forceStartParagraph(s);
      break;
    }
    default: break; // the blocks of the other formats
  }
}

void HtmlDocVisitor::visit(DocInclude *inc)
{
  if (m_hide) return;
  // The included file's own extension picks the parser, not that of the page's context.
  QCString ext = fileExtension(inc->file());
  switch (inc->type())
  {
    case DocInclude::Include:
    case DocInclude::IncWithLines:
    case DocInclude::Snippet:
    {
      forceEndParagraph(inc);
      m_t << "<div class=\"fragment\">";
      if (inc->type() == DocInclude::IncWithLines)
      {
        QFileInfo cfi(inc->file());
        // The file definition lives on the stack and is gone after this branch, so the parser may
        // use the pointer during the call but must not keep it.
        FileDef fd(cfi.dirPath().utf8(), cfi.fileName().utf8());
        writeCode(ext, inc->context(), inc->text(), inc->isExample(), inc->exampleFile(), &fd, false, true);
      }
      else if (inc->type() == DocInclude::Snippet)
      {
        writeCode(ext, inc->context(), extractBlock(inc->text(), inc->blockId()), inc->isExample(), inc->exampleFile(),
                  0, true, true);
      }
      else
      {
        writeCode(ext, inc->context(), inc->text(), inc->isExample(), inc->exampleFile(), 0, true, false);
      }
      m_t << "</div><!-- fragment -->";
      forceStartParagraph(inc);
      break;
    }
    case DocInclude::VerbInclude:
      forceEndParagraph(inc);
      m_t << "<pre class=\"fragment\">";
      filter(inc->text());
      m_t << "</pre>";
      forceStartParagraph(inc);
      break;
    case DocInclude::HtmlInclude: m_t << inc->text(); break;
    case DocInclude::DontInclude: break;
  }
}

void HtmlDocVisitor::visit(DocIncOperator *op)
{
  // A run of operators is one fragment; what stands between them is hidden.
  if (op->isFirst())
  {
    if (!m_hide) m_t << "<div class=\"fragment\">";
    // Between the first and the last operator one entry stays on the stack: the flag from outside
    // the fragment, which the operators in between restore for a moment.
    pushEnabled();
    m_hide = true;
  }
  if (op->type() != DocIncOperator::Skip)
  {
    // Brings back the outer flag to write this piece, then hides again. In shown text the flag
    // goes from true to false, the code is written, and it returns to true. In a part that was
    // hidden already the pop gives true, and the piece stays hidden too.
    popEnabled();
    if (!m_hide) writeCode(m_langExt, op->context(), op->text(), op->isExample(), op->exampleFile(), 0, false, true);
    pushEnabled();
    m_hide = true;
  }
  if (op->isLast())
  {
    // Takes the last entry off, so that the text after the fragment is shown or hidden as it was
    // before the first operator.
    popEnabled();
    if (!m_hide) m_t << "</div><!-- fragment -->";
  }
  else if (!m_hide)
  {
    m_t << endl;
  }
}

//----------------------------------------------------------------------------
// Auto lists, simple sections, titles, simple lists and sections

void HtmlDocVisitor::visitPre(DocAutoList *l)
{
  if (m_hide) return;
  forceEndParagraph(l);
  if (l->isEnumList())
    m_t << "<ol type=\"" << g_autoListTypes[l->depth() % 4] << "\">";
  else
    m_t << "<ul>";
  // Within preformatted text a line break after the tag would show on the page, so it is left out
  // there. The other list methods test isPreformatted for the same reason.
  if (!l->isPreformatted()) m_t << "\n";
}

void HtmlDocVisitor::visitPost(DocAutoList *l)
{
  if (m_hide) return;
  m_t << (l->isEnumList() ? "</ol>" : "</ul>");
  if (!l->isPreformatted()) m_t << "\n";
  forceStartParagraph(l);
}

void HtmlDocVisitor::visitPre(DocAutoListItem *)
{
  if (m_hide) return;
  m_t << "<li>";
}

void HtmlDocVisitor::visitPost(DocAutoListItem *li)
{
  if (m_hide) return;
  m_t << "</li>";
  if (!li->isPreformatted()) m_t << "\n";
}

void HtmlDocVisitor::visitPre(DocSimpleSect *s)
{
  if (m_hide) return;
  forceEndParagraph(s);
  m_t << "<dl class=\"section " << s->typeString() << "\"><dt>";
  m_t << simpleSectHeading(s->type());
  // These two kinds leave the dt open for a title node, whose visitPost closes it and opens the
  // dd. For the others the heading is complete here; a title child in one of them would write the
  // change from dt to dd twice.
  if (s->type() != DocSimpleSect::User && s->type() != DocSimpleSect::Rcs) m_t << "</dt><dd>";
}

void HtmlDocVisitor::visitPost(DocSimpleSect *s)
{
  if (m_hide) return;
  m_t << "</dd></dl>\n";
  forceStartParagraph(s);
}

void HtmlDocVisitor::visitPre(DocTitle *) {}

void HtmlDocVisitor::visitPost(DocTitle *)
{
  if (m_hide) return;
  m_t << "</dt><dd>";
}

void HtmlDocVisitor::visitPre(DocSimpleList *sl)
{
  if (m_hide) return;
  forceEndParagraph(sl);
  m_t << "<ul>";
  if (!sl->isPreformatted()) m_t << "\n";
}

void HtmlDocVisitor::visitPost(DocSimpleList *sl)
{
  if (m_hide) return;
  m_t << "</ul>";
  if (!sl->isPreformatted()) m_t << "\n";
  forceStartParagraph(sl);
}

void HtmlDocVisitor::visitPre(DocSimpleListItem *)
{
  if (m_hide) return;
  m_t << "<li>";
}

void HtmlDocVisitor::visitPost(DocSimpleListItem *li)
{
  if (m_hide) return;
  m_t << "</li>";
  if (!li->isPreformatted()) m_t << "\n";
}

void HtmlDocVisitor::visitPre(DocSection *s)
{
  if (m_hide) return;
  forceEndParagraph(s);
  // The heading is finished in this method, since the title belongs to the node and is not a
  // child. The children that follow are the section's body.
  m_t << "<h" << s->level() << ">";
  m_t << "<a class=\"anchor\" id=\"" << s->anchor() << "\"></a>" << endl;
  filter(decodeSectionTitle(s->title()));
  m_t << "</h" << s->level() << ">\n";
}

void HtmlDocVisitor::visitPost(DocSection *s) { forceStartParagraph(s); }

//----------------------------------------------------------------------------
// HTML lists, description lists, tables and block quotes

void HtmlDocVisitor::visitPre(DocHtmlList *s)
{
  if (m_hide) return;
  forceEndParagraph(s);
  m_t << (s->type() == DocHtmlList::Ordered ? "<ol" : "<ul") << htmlAttribsToString(s->attribs()).utf8() << ">\n";
}

void HtmlDocVisitor::visitPost(DocHtmlList *s)
{
  if (m_hide) return;
  m_t << (s->type() == DocHtmlList::Ordered ? "</ol>" : "</ul>");
  if (!s->isPreformatted()) m_t << "\n";
  forceStartParagraph(s);
}

void HtmlDocVisitor::visitPre(DocHtmlListItem *i)
{
  if (m_hide) return;
  m_t << "<li" << htmlAttribsToString(i->attribs()).utf8() << ">";
  if (!i->isPreformatted()) m_t << "\n";
}

void HtmlDocVisitor::visitPost(DocHtmlListItem *)
{
  if (m_hide) return;
  m_t << "</li>\n";
}

void HtmlDocVisitor::visitPre(DocHtmlDescList *dl)
{
  if (m_hide) return;
  forceEndParagraph(dl);
  m_t << "<dl" << htmlAttribsToString(dl->attribs()).utf8() << ">\n";
}

void HtmlDocVisitor::visitPost(DocHtmlDescList *dl)
{
  if (m_hide) return;
  m_t << "</dl>\n";
  forceStartParagraph(dl);
}

void HtmlDocVisitor::visitPre(DocHtmlDescTitle *dt)
{
  if (m_hide) return;
  m_t << "<dt" << htmlAttribsToString(dt->attribs()).utf8() << ">";
}

void HtmlDocVisitor::visitPost(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_t << "</dt>\n";
}

void HtmlDocVisitor::visitPre(DocHtmlDescData *dd)
{
  if (m_hide) return;
  m_t << "<dd" << htmlAttribsToString(dd->attribs()).utf8() << ">";
}

void HtmlDocVisitor::visitPost(DocHtmlDescData *)
{
  if (m_hide) return;
  m_t << "</dd>\n";
}

namespace
{
//! The start tag of a table or block quote: the class lumtable unless the
//! node carries attributes of its own.
void writeStyledStart(FTextStream &t, const char *tag, const HtmlAttribList &attribs)
{
  // Attributes from the documentation replace the default class entirely: a table with border="1"
  // no longer carries lumtable.
  QCString attrs = htmlAttribsToString(attribs).utf8();
  if (attrs.isEmpty())
    t << "<" << tag << " class=\"lumtable\">\n";
  else
    t << "<" << tag << " " << attrs << ">\n";
}
} // namespace

void HtmlDocVisitor::visitPre(DocHtmlTable *t)
{
  if (m_hide) return;
  forceEndParagraph(t);
  writeStyledStart(m_t, "table", t->attribs());
}

void HtmlDocVisitor::visitPost(DocHtmlTable *t)
{
  if (m_hide) return;
  m_t << "</table>\n";
  forceStartParagraph(t);
}

void HtmlDocVisitor::visitPre(DocHtmlRow *tr)
{
  if (m_hide) return;
  m_t << "<tr" << htmlAttribsToString(tr->attribs()).utf8() << ">\n";
}

void HtmlDocVisitor::visitPost(DocHtmlRow *)
{
  if (m_hide) return;
  m_t << "</tr>\n";
}

void HtmlDocVisitor::visitPre(DocHtmlCell *c)
{
  if (m_hide) return;
  m_t << (c->isHeading() ? "<th" : "<td") << htmlAttribsToString(c->attribs()).utf8() << ">";
}

void HtmlDocVisitor::visitPost(DocHtmlCell *c)
{
  if (m_hide) return;
  m_t << (c->isHeading() ? "</th>" : "</td>");
}

void HtmlDocVisitor::visitPre(DocHtmlCaption *c)
{
  if (m_hide) return;
  // An align given in the documentation wins; otherwise the caption goes to the bottom. A second
  // align attribute in one tag would not be valid.
  bool hasAlign = false;
  HtmlAttribListIterator li(c->attribs());
  for (HtmlAttrib *att; (att = li.current()); ++li)
    if (att->name == "align") hasAlign = true;
  m_t << "<caption" << htmlAttribsToString(c->attribs()).utf8();
  if (!hasAlign) m_t << " align=\"bottom\"";
  m_t << ">";
}

void HtmlDocVisitor::visitPost(DocHtmlCaption *)
{
  if (m_hide) return;
  m_t << "</caption>\n";
}

void HtmlDocVisitor::visitPre(DocHtmlBlockQuote *b)
{
  if (m_hide) return;
  forceEndParagraph(b);
  writeStyledStart(m_t, "blockquote", b->attribs());
}

void HtmlDocVisitor::visitPost(DocHtmlBlockQuote *b)
{
  if (m_hide) return;
  m_t << "</blockquote>" << endl;
  forceStartParagraph(b);
}

//----------------------------------------------------------------------------
// Links, references, images, graphs, parameter and cross-reference sections

void HtmlDocVisitor::startLink(const QCString &ref, const QCString &file, const QCString &relPath,
                               const QCString &anchor, const QCString &tooltip)
{
  // Opens a link that the caller must close with endLink. A filled ref means a target in external
  // documentation: such a link gets its own class and extra attributes in front of the href.
  if (!ref.isEmpty())
    m_t << "<a class=\"elRef\" " << externalLinkTarget() << externalRef(relPath, ref, FALSE);
  else
    m_t << "<a class=\"el\" ";
  m_t << "href=\"";
  // An empty file or anchor is passed as a null pointer, not as an empty text.
  writeLinkHref(m_t, externalRef(relPath, ref, TRUE), file.isEmpty() ? 0 : file.data(),
                anchor.isEmpty() ? 0 : anchor.data());
  m_t << "\"";
  if (!tooltip.isEmpty()) m_t << " title=\"" << substitute(tooltip, "\"", "&quot;") << "\"";
  m_t << ">";
}

void HtmlDocVisitor::endLink() { m_t << "</a>"; }

void HtmlDocVisitor::writeDotFile(const QCString &fileName, const QCString &relPath, const QCString &context)
{
  QCString outDir = options().HTML_OUTPUT;
  // One base name serves both calls below, so that the image map written into the page belongs to
  // the picture just drawn.
  QCString baseName = figureBaseName(fileName, "dot_", outDir);
  writeDotGraphFromFile(fileName, outDir, baseName, BITMAP);
  writeDotImageMapFromFile(m_t, fileName, outDir, relPath, baseName, context);
}

void HtmlDocVisitor::writeMscFile(const QCString &fileName, const QCString &relPath, const QCString &context)
{
  QCString outDir = options().HTML_OUTPUT;
  QCString baseName = figureBaseName(fileName, "msc_", outDir);
  writeMscGraphFromFile(fileName, outDir, baseName, MSC_BITMAP);
  writeMscImageMapFromFile(m_t, fileName, outDir, relPath, baseName, context);
}

void HtmlDocVisitor::visitPre(DocLink *lnk)
{
  if (m_hide) return;
  // An unresolved link is its text alone, as for \ref.
  if (!lnk->file().isEmpty()) startLink(lnk->ref(), lnk->file(), lnk->relPath(), lnk->anchor());
}

void HtmlDocVisitor::visitPost(DocLink *lnk)
{
  if (m_hide) return;
  // Must test the same condition as visitPre, or an unresolved link would get an end tag without a
  // start tag.
  if (!lnk->file().isEmpty()) endLink();
}

void HtmlDocVisitor::visitPre(DocRef *ref)
{
  if (m_hide) return;
  // A subpage is linked as a whole, so its anchor is dropped. Without a file no link is opened,
  // but the title below is still written as plain text.
  if (!ref->file().isEmpty())
    startLink(ref->ref(), ref->file(), ref->relPath(), ref->isSubPage() ? QCString() : ref->anchor());
  // With a link text the child nodes supply the words; the target's title stands in only when
  // there are none.
  if (!ref->hasLinkText()) filter(ref->targetTitle());
}

void HtmlDocVisitor::visitPost(DocRef *ref)
{
  if (m_hide) return;
  if (!ref->file().isEmpty()) endLink();
}

void HtmlDocVisitor::visitPre(DocInternalRef *ref)
{
  if (m_hide) return;
  startLink(QCString(), ref->file(), ref->relPath(), ref->anchor());
}

void HtmlDocVisitor::visitPost(DocInternalRef *)
{
  if (m_hide) return;
  endLink();
  m_t << " ";
}

void HtmlDocVisitor::visitPre(DocHRef *href)
{
  if (m_hide) return;
  QCString url = href->url();
  // "mailto:" has 7 characters, so mid(7) is the bare address. The early return leaves the start
  // tag open just as the normal path does, and visitPost closes either one.
  if (url.left(7) == "mailto:")
  {
    writeObfuscatedMailAddress(url.mid(7));
    return;
  }
  m_t << "<a href=\"" << convertToXML(correctURL(url, href->relPath())) << "\""
      << htmlAttribsToString(href->attribs()).utf8() << ">";
}

void HtmlDocVisitor::visitPost(DocHRef *)
{
  if (m_hide) return;
  m_t << "</a>";
}

void HtmlDocVisitor::visitPre(DocHtmlHeader *header)
{
  if (m_hide) return;
  forceEndParagraph(header);
  m_t << "<h" << header->level() << htmlAttribsToString(header->attribs()).utf8() << ">";
}

void HtmlDocVisitor::visitPost(DocHtmlHeader *header)
{
  if (m_hide) return;
  m_t << "</h" << header->level() << ">\n";
  forceStartParagraph(header);
}

void HtmlDocVisitor::visitPre(DocImage *img)
{
  // Every image is a block for the paragraph rules, shown or not: the
  // paragraph is closed before it and reopened after it alike.
  forceEndParagraph(img);
  if (img->type() != DocImage::Html)
  {
    // Images of other formats are hidden together with their caption.
    pushEnabled();
    m_hide = true;
    return;
  }
  if (m_hide) return;
  // an image that is a link's text stays inline, inside the link
  bool inLink = img->parent() && img->parent()->kind() == DocNode::Kind_HRef;
  if (!inLink) m_t << "<div class=\"image\">" << endl;
  QCString attrs = htmlAttribsToString(img->attribs()).utf8();
  if (img->url().isEmpty())
  {
    m_t << "<img src=\"" << convertToXML(img->relPath() + img->name()) << "\" alt=\""
        << convertToXML(imageBaseName(img->name())) << "\"" << attrs << "/>" << endl;
  }
  else
  {
    // The source of an <img> tag of the documentation: escaped like an href.
    m_t << "<img src=\"" << convertToXML(correctURL(img->url(), img->relPath())) << "\" " << attrs << "/>" << endl;
  }
  // The caption is made of the image's child nodes, so its division stays open until visitPost.
  if (img->hasCaption()) m_t << "<div class=\"caption\">" << endl;
}

void HtmlDocVisitor::visitPost(DocImage *img)
{
  if (img->type() != DocImage::Html)
  {
    // After the pop m_hide is the flag from outside the image, and it decides whether the
    // paragraph goes on.
    popEnabled();
    if (!m_hide) forceStartParagraph(img);
    return;
  }
  if (m_hide) return;
  if (img->hasCaption()) m_t << "</div>";
  // An image in a link had no outer division opened, so there is none to close. Its parent is the
  // link and not a paragraph, so there is no paragraph to reopen either.
  if (img->parent() && img->parent()->kind() == DocNode::Kind_HRef) return;
  m_t << "</div>" << endl;
  forceStartParagraph(img);
}

void HtmlDocVisitor::visitPre(DocDotFile *df)
{
  if (m_hide) return;
  forceEndParagraph(df);
  m_t << "<div class=\"dotgraph\">" << endl;
  // A file that was not found (already reported) draws nothing.
  if (!df->file().isEmpty()) writeDotFile(df->file(), df->relPath(), df->context());
  // Left open for the child nodes that form the caption. visitPost closes this division first and
  // the one of the graph after it.
  if (df->hasCaption()) m_t << "<div class=\"caption\">" << endl;
}

void HtmlDocVisitor::visitPost(DocDotFile *df)
{
  if (m_hide) return;
  if (df->hasCaption()) m_t << "</div>" << endl;
  m_t << "</div>" << endl;
  forceStartParagraph(df);
}

void HtmlDocVisitor::visitPre(DocMscFile *df)
{
  if (m_hide) return;
  forceEndParagraph(df);
  m_t << "<div class=\"mscgraph\">" << endl;
  if (!df->file().isEmpty()) writeMscFile(df->file(), df->relPath(), df->context());
  if (df->hasCaption()) m_t << "<div class=\"caption\">" << endl;
}

void HtmlDocVisitor::visitPost(DocMscFile *df)
{
  if (m_hide) return;
  if (df->hasCaption()) m_t << "</div>" << endl;
  m_t << "</div>" << endl;
  forceStartParagraph(df);
}

void HtmlDocVisitor::visitPre(DocVhdlFlow *vf)
{
  if (m_hide) return;
  QCString fileName;
  const MemberDef *md = vhdlFlowLink(fileName);
  // Without a member there is no chart to link to, and nothing may be written, not even the end of
  // the paragraph around it.
  if (md == 0) return;
  forceEndParagraph(vf);
  m_t << "<p>flowchart: <a href=\"" << fileName << ".svg\">" << convertToHtml(md->name()) << "</a>";
  if (vf->hasCaption()) m_t << "<br/>";
}

void HtmlDocVisitor::visitPost(DocVhdlFlow *vf)
{
  if (m_hide) return;
  QCString fileName;
  // Asks again instead of remembering the answer of visitPre. The two answers must agree, or the
  // end tag would stand without its start.
  if (vhdlFlowLink(fileName) == 0) return;
  m_t << "</p>";
  forceStartParagraph(vf);
}

void HtmlDocVisitor::visitPre(DocSecRefList *s)
{
  if (m_hide) return;
  forceEndParagraph(s);
  m_t << "<div class=\"multicol\">" << endl << "<ul>" << endl;
}

void HtmlDocVisitor::visitPost(DocSecRefList *s)
{
  if (m_hide) return;
  m_t << "</ul>" << endl << "</div>" << endl;
  forceStartParagraph(s);
}

void HtmlDocVisitor::visitPre(DocSecRefItem *ref)
{
  if (m_hide) return;
  QCString target = ref->file();
  const QCString &ext = Lumenta::htmlFileExtension;
  // Adds the extension only where it is missing: with ".html" as the extension, "page" becomes
  // "page.html" and "page.html" stays as it is.
  if (target.right(ext.length()) != ext) target += ext;
  m_t << "<li><a href=\"" << target << "#" << ref->anchor() << "\">";
}

void HtmlDocVisitor::visitPost(DocSecRefItem *)
{
  if (m_hide) return;
  m_t << "</a></li>\n";
}

void HtmlDocVisitor::visitPre(DocParamSect *s)
{
  if (m_hide) return;
  forceEndParagraph(s);
  QCString className, heading;
  switch (s->type())
  {
    case DocParamSect::Param: heading = theTranslator->trParameters(), className = "params"; break;
    case DocParamSect::RetVal: heading = theTranslator->trReturnValues(), className = "retval"; break;
    case DocParamSect::Exception: heading = theTranslator->trExceptions(), className = "exception"; break;
    case DocParamSect::TemplateParam: heading = theTranslator->trTemplateParameters(), className = "tparams"; break;
    default: ASSERT(0);
  }
  // The section is one table in the dd, to which each DocParamList adds a row; visitPost closes
  // the table, the dd and the list in that order. The same class name is used on the list and on
  // the table.
  m_t << "<dl class=\"" << className << "\"><dt>" << heading << "</dt><dd>" << endl;
  m_t << "  <table class=\"" << className << "\">" << endl;
}

void HtmlDocVisitor::visitPost(DocParamSect *s)
{
  if (m_hide) return;
  m_t << "  </table>" << endl << "  </dd>" << endl << "</dl>" << endl;
  forceStartParagraph(s);
}

// Writes words and linked words through their visit methods; other kinds of nodes add no text of
// their own. The separator stands between items, so two names a and b give "a,b" with a comma, and
// a single item gets none.
void HtmlDocVisitor::writeParamItems(const QList<DocNode> &items, const char *separator)
{
  QListIterator<DocNode> li(items);
  bool first = true;
  for (DocNode *n; (n = li.current()); ++li)
  {
    if (!first) m_t << separator;
    first = false;
    if (n->kind() == DocNode::Kind_Word)
      visit((DocWord *)n);
    else if (n->kind() == DocNode::Kind_LinkedWord)
      visit((DocLinkedWord *)n);
  }
}

void HtmlDocVisitor::visitPre(DocParamList *pl)
{
  if (m_hide) return;
  m_t << "    <tr>";
  DocNode *parent = pl->parent();
  // Null when the list does not sit in a parameter section; the row then has neither of the
  // optional columns.
  DocParamSect *sect = parent && parent->kind() == DocNode::Kind_ParamSect ? (DocParamSect *)parent : (DocParamSect *)0;
  // The section decides on the column, not the single row, so all rows of the table have the same
  // number of cells. A parameter without a direction gets an empty cell.
  if (sect && sect->hasInOutSpecifier())
  {
    // Indexed by the value of direction(), which must stay within 0 to 3; 0 stands for no
    // direction.
    static const char *const dirs[] = {"", "[in]", "[out]", "[in,out]"};
    m_t << "<td class=\"paramdir\">" << dirs[pl->direction()] << "</td>";
  }
  if (sect && sect->hasTypeSpecifier())
  {
    m_t << "<td class=\"paramtype\">";
    writeParamItems(pl->paramTypes(), "&#160;|&#160;");
    m_t << "</td>";
  }
  m_t << "<td class=\"paramname\">";
  writeParamItems(pl->parameters(), ",");
  // Opens the cell of the description. The child paragraphs fill it, and visitPost closes it
  // together with the row.
  m_t << "</td><td>";
}

void HtmlDocVisitor::visitPost(DocParamList *)
{
  if (m_hide) return;
  m_t << "</td></tr>" << endl;
}

void HtmlDocVisitor::visitPre(DocXRefItem *x)
{
  if (m_hide) return;
  forceEndParagraph(x);
  // A file named "@" marks an item without a page to link to, so its title is written without a
  // link. The end tag of the link below depends on the same flag.
  bool anonymous = x->file() == "@";
  m_t << "<dl class=\"" << x->key() << "\"><dt><b>";
  if (!anonymous)
    m_t << "<a class=\"el\" href=\"" << x->relPath() << x->file() << Lumenta::htmlFileExtension << "#" << x->anchor()
        << "\">";
  filter(x->title());
  m_t << ":";
  if (!anonymous) m_t << "</a>";
  m_t << "</b></dt><dd>";
}

void HtmlDocVisitor::visitPost(DocXRefItem *x)
{
  if (m_hide) return;
  m_t << "</dd></dl>" << endl;
  forceStartParagraph(x);
}

// These containers add no markup. parentWantsParagraphTags lists the internal and the copied part,
// so the paragraphs inside them bring their own tags.
void HtmlDocVisitor::visitPre(DocInternal *) {}
void HtmlDocVisitor::visitPost(DocInternal *) {}
void HtmlDocVisitor::visitPre(DocCopy *) {}
void HtmlDocVisitor::visitPost(DocCopy *) {}
void HtmlDocVisitor::visitPre(DocText *) {}
void HtmlDocVisitor::visitPost(DocText *) {}
