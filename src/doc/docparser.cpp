// The validating documentation parser: a recursive-descent parser over the
// tokens of the documentation tokenizer that builds the DocNode tree. Its
// state lives in file-level variables, saved on a context stack whenever one
// text is parsed inside another.
#include "doc/docparser.h"
#include "doc/vhdlflowhooks.h"

#include <algorithm>
#include <iterator>
#include <climits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <sys/stat.h>

#include "qdict.h"
#include "qdir.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "qgstring.h"
#include "qstack.h"

#include "base/debug.h"
#include "base/escape.h"
#include "base/portable.h"
#include "base/substitute.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/cmdmapper.h"
#include "doc/doctokenizer.h"
#include "base/replacefile.h"
#include "doc/cite.h"
#include "doc/formula.h"
#include "doc/indexintf.h"
#include "doc/printdocvisitor.h"
#include "doc/textdocvisitor.h"
#include "model/classdef.h"
#include "model/definition.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/reflist.h"
#include "model/section.h"
#include "model/linkify.h"
#include "model/resolve.h"
#include "model/searchindexintf.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/epstopdf.h"
#include "util/util.h"
#include "util/util_p.h"

//---------------------------------------------------------------------------
// Parser state

static Definition *g_scope;
static QCString g_context;
static bool g_inSeeBlock;
static bool g_xmlComment;
static bool g_insideHtmlLink;
// True while the tree is made only for its plain text (a tooltip): a word
// whose text cannot depend on what it names is not looked up.
static bool g_textOnly;
static QStack<DocNode> g_nodeStack;
static QStack<DocStyleChange> g_styleStack;
static QStack<DocStyleChange> g_initialStyleStack;
// The block of a joined text whose paragraph left the styles of
// g_initialStyleStack open, -1 before the first paragraph.
static int g_initialStyleBlock = -1;
// The entities whose texts are being copied, outermost first. Every copy
// takes its entity off again, so the stack is not saved with a context:
// copying it there made each level of a chain of copies cost its depth.
static QList<Definition> g_copyStack;
static QCString g_fileName;

// The file and line a message about line `line` of the text names: that of
// the block of a joined text the line belongs to.
static QCString placeFile(int line) { return doctokenizerYYplaceFile(g_fileName.data(), line); }
static int placeLine(int line) { return doctokenizerYYplaceLine(g_fileName.data(), line); }
static QCString g_relPath;

static bool g_hasParamCommand;
static bool g_hasReturnCommand;
static QDict<void> g_paramsFound(17);
static MemberDef *g_memberDef;
static bool g_isExample;
static QCString g_exampleName;
static SectionDict *g_sectionDict;
static QCString g_searchUrl;

static QCString g_includeFileText;
static uint g_includeFileOffset;
static uint g_includeFileLength;
// True while the offset rests on the line a \skip found: that line is
// still unread, so a \line that follows looks for its pattern from there.
static bool g_includeAfterSkip;

//! One saved set of the parser state.
struct DocParserContext
{
  DocParserContext() : paramsFound(17) {}

  Definition *scope = 0;
  QCString context;
  bool inSeeBlock = FALSE;
  bool xmlComment = FALSE;
  bool insideHtmlLink = FALSE;
  bool textOnly = FALSE;
  QStack<DocNode> nodeStack;
  QStack<DocStyleChange> styleStack;
  QStack<DocStyleChange> initialStyleStack;
  int initialStyleBlock = -1;
  QCString fileName;
  QCString relPath;

  bool hasParamCommand = FALSE;
  bool hasReturnCommand = FALSE;
  MemberDef *memberDef = 0;
  QDict<void> paramsFound;
  bool isExample = FALSE;
  QCString exampleName;
  SectionDict *sectionDict = 0;
  QCString searchUrl;

  QCString includeFileText;
  uint includeFileOffset = 0;
  uint includeFileLength = 0;
  bool includeAfterSkip = FALSE;

  TokenInfo *token = 0;
};

static QStack<DocParserContext> g_parserStack;

static void ensureParserStackOwnsContexts() { g_parserStack.setAutoDelete(TRUE); }

void docParserPushContext(bool saveParamInfo)
{
  ensureParserStackOwnsContexts();
  doctokenizerYYpushContext();
  DocParserContext *ctx = new DocParserContext;

  ctx->scope = g_scope;
  ctx->context = g_context;
  ctx->inSeeBlock = g_inSeeBlock;
  ctx->xmlComment = g_xmlComment;
  ctx->insideHtmlLink = g_insideHtmlLink;
  ctx->textOnly = g_textOnly;
  ctx->nodeStack = g_nodeStack;
  ctx->styleStack = g_styleStack;
  ctx->initialStyleStack = g_initialStyleStack;
  ctx->initialStyleBlock = g_initialStyleBlock;
  ctx->fileName = g_fileName;
  ctx->relPath = g_relPath;

  if (saveParamInfo)
  {
    ctx->hasParamCommand = g_hasParamCommand;
    ctx->hasReturnCommand = g_hasReturnCommand;
    ctx->paramsFound = g_paramsFound;
  }

  ctx->memberDef = g_memberDef;
  ctx->isExample = g_isExample;
  ctx->exampleName = g_exampleName;
  ctx->sectionDict = g_sectionDict;
  ctx->searchUrl = g_searchUrl;

  ctx->includeFileText = g_includeFileText;
  ctx->includeFileOffset = g_includeFileOffset;
  ctx->includeFileLength = g_includeFileLength;
  ctx->includeAfterSkip = g_includeAfterSkip;

  ctx->token = g_token;
  g_token = new TokenInfo;

  g_parserStack.push(ctx);
}

void docParserPopContext(bool keepParamInfo)
{
  DocParserContext *ctx = g_parserStack.pop();
  if (ctx == 0) return;

  g_scope = ctx->scope;
  g_context = ctx->context;
  g_inSeeBlock = ctx->inSeeBlock;
  g_xmlComment = ctx->xmlComment;
  g_insideHtmlLink = ctx->insideHtmlLink;
  g_textOnly = ctx->textOnly;
  g_nodeStack = ctx->nodeStack;
  g_styleStack = ctx->styleStack;
  g_initialStyleStack = ctx->initialStyleStack;
  g_initialStyleBlock = ctx->initialStyleBlock;
  g_fileName = ctx->fileName;
  g_relPath = ctx->relPath;

  if (!keepParamInfo)
  {
    g_hasParamCommand = ctx->hasParamCommand;
    g_hasReturnCommand = ctx->hasReturnCommand;
    g_paramsFound = ctx->paramsFound;
  }

  g_memberDef = ctx->memberDef;
  g_isExample = ctx->isExample;
  g_exampleName = ctx->exampleName;
  g_sectionDict = ctx->sectionDict;
  g_searchUrl = ctx->searchUrl;

  g_includeFileText = ctx->includeFileText;
  g_includeFileOffset = ctx->includeFileOffset;
  g_includeFileLength = ctx->includeFileLength;
  g_includeAfterSkip = ctx->includeAfterSkip;

  delete g_token;
  g_token = ctx->token;

  delete ctx;
  doctokenizerYYpopContext();
}

bool docParserHasReturnCommand() { return g_hasReturnCommand; }

//---------------------------------------------------------------------------
// Small helpers

// The names of the section levels; nested sub-pages shift sections by up to
// four levels, so anything past "paragraph" is a paragraph too.
static const char *g_sectionLevelNames[] = {"page", "section", "subsection", "subsubsection", "paragraph"};

const char *sectionLevelToName(int level)
{
  const int last = (int)(sizeof(g_sectionLevelNames) / sizeof(g_sectionLevelNames[0])) - 1;
  if (level < 0) level = 0;
  return g_sectionLevelNames[level > last ? last : level];
}

static int minLevel(int level, int cap = 5) { return level < cap ? level : cap; }

static void warnDoc(const char *fmt, const char *a = 0, const char *b = 0)
{
  warn_doc_error(placeFile(doctokenizerYYlineno), placeLine(doctokenizerYYlineno), fmt, a ? a : "", b ? b : "");
}

//---------------------------------------------------------------------------
// Nesting

// Nested containers, style arguments and copied texts each add stack frames;
// past this depth nothing deeper is opened. The count is not part of the
// saved parser state, so texts parsed inside texts add to it.
static const int g_maxNesting = 200;
static int g_nesting = 0;
static bool g_nestingWarned = FALSE;

static bool nestingTooDeep()
{
  if (g_nesting < g_maxNesting) return FALSE;
  if (!g_nestingWarned)
  {
    g_nestingWarned = TRUE;
    warn_doc_error(placeFile(doctokenizerYYlineno), placeLine(doctokenizerYYlineno),
                   "documentation nested more than %d levels deep; the deeper structure is ignored", g_maxNesting);
  }
  return TRUE;
}

static void pushNode(DocNode *n)
{
  g_nodeStack.push(n);
  g_nesting++;
}

// Every container parse pushes itself and pops itself again; a mismatch
// means a parse left the stack unbalanced.
static void popNode(DocNode *expected)
{
  DocNode *n = g_nodeStack.pop();
  g_nesting--;
  ASSERT(n == expected);
}

static DocNode *nearestAncestor(DocNode *n, bool (*match)(DocNode *))
{
  for (; n; n = n->parent())
  {
    if (match(n)) return n;
  }
  return 0;
}

static bool isSimpleOrParamSect(DocNode *n)
{
  return n->kind() == DocNode::Kind_SimpleSect || n->kind() == DocNode::Kind_ParamSect;
}

static bool isSimpleListItem(DocNode *n) { return n->kind() == DocNode::Kind_SimpleListItem; }

static bool isAutoList(DocNode *n) { return n->kind() == DocNode::Kind_AutoList; }

static bool isPreformatted(DocNode *n) { return n->isPreformatted(); }

static bool isHtmlListItem(DocNode *n) { return n->kind() == DocNode::Kind_HtmlListItem; }

static bool isHtmlTable(DocNode *n) { return n->kind() == DocNode::Kind_HtmlTable; }

static bool isUnorderedList(DocNode *n)
{
  return n->kind() == DocNode::Kind_HtmlList && static_cast<DocHtmlList *>(n)->type() == DocHtmlList::Unordered;
}

static bool isOrderedList(DocNode *n)
{
  return n->kind() == DocNode::Kind_HtmlList && static_cast<DocHtmlList *>(n)->type() == DocHtmlList::Ordered;
}

static bool insidePRE(DocNode *n) { return nearestAncestor(n, isPreformatted) != 0; }
static bool insideLI(DocNode *n) { return nearestAncestor(n, isHtmlListItem) != 0; }
static bool insideUL(DocNode *n) { return nearestAncestor(n, isUnorderedList) != 0; }
static bool insideOL(DocNode *n) { return nearestAncestor(n, isOrderedList) != 0; }
static bool insideTable(DocNode *n) { return nearestAncestor(n, isHtmlTable) != 0; }

static bool findAttribute(const HtmlAttribList &tagHtmlAttribs, const char *attrName, QCString *result)
{
  HtmlAttribListIterator li(tagHtmlAttribs);
  for (HtmlAttrib *opt; (opt = li.current()); ++li)
  {
    if (opt->name == attrName)
    {
      *result = opt->value;
      return TRUE;
    }
  }
  return FALSE;
}

static bool isGlobalScope(Definition *d) { return d == Lumenta::globalScope; }

//---------------------------------------------------------------------------
// Handlers shared by the inline contexts (defined with the tag handlers)

static bool defaultHandleToken(DocNode *parent, int tok, QList<DocNode> &children, bool handleWord = TRUE);
static void handleLinkedWord(DocNode *parent, QList<DocNode> &children);
static void handleStyleEnter(DocNode *parent, QList<DocNode> &children, DocStyleChange::Style s,
                             const HtmlAttribList *attribs = 0);
static void handleStyleLeave(DocNode *parent, QList<DocNode> &children, DocStyleChange::Style s, const char *tagName);
static void handlePendingStyleCommands(DocNode *parent, QList<DocNode> &children);
static void handleInitialStyleCommands(DocPara *parent, QList<DocNode> &children);
static void endStylesOfEarlierBlock();
static void handleUnclosedStyleCommands();
static int handleAHref(DocNode *parent, QList<DocNode> &children, const HtmlAttribList &attribs);
static void handleImg(DocNode *parent, QList<DocNode> &children, const HtmlAttribList &attribs);
static DocAnchor *handleAnchor(DocNode *parent);
static DocInternalRef *handleInternalRef(DocNode *parent);
static void checkUndocumentedParams();
static void detectNoDocumentedParams(MemberDef *md, bool hasParamCommand, bool hasReturnCommand);
static int appendStyledArgument(DocNode *parent, QList<DocNode> &children, DocStyleChange::Style s,
                                const QCString &cmdName);

static int handleDocCopy(DocNode *parent, QList<DocNode> &children);
static void handleItemScope(DocNode *parent, QList<DocNode> &children, const QCString &cmdName);
static QCString findAndCopyImage(const char *fileName, DocImage::Type type);

// A word of an indexed text goes to the page the parse belongs to.
static void addWordToSearchIndex(const QCString &word)
{
  if (Lumenta::searchIndex && !g_searchUrl.isEmpty()) Lumenta::searchIndex->addWord(word, FALSE);
}

DocWord::DocWord(DocNode *parent, const QCString &word) : m_word(word)
{
  m_parent = parent;
  addWordToSearchIndex(word);
}

DocLinkedWord::DocLinkedWord(DocNode *parent, const QCString &word, const QCString &ref, const QCString &file,
                             const QCString &anchor, const QCString &tooltip)
    : m_word(word), m_ref(ref), m_file(file), m_relPath(g_relPath), m_anchor(anchor), m_tooltip(tooltip)
{
  m_parent = parent;
  addWordToSearchIndex(word);
}

DocVerbatim::DocVerbatim(DocNode *parent, const QCString &context, const QCString &text, Type t, bool isExample,
                         const QCString &exampleFile, const QCString &lang)
    : m_context(context), m_text(text), m_type(t), m_isExample(isExample), m_exampleFile(exampleFile),
      m_relPath(g_relPath), m_lang(lang)
{
  m_parent = parent;
}

DocXRefItem::DocXRefItem(DocNode *parent, int id, const char *key) : m_id(id), m_key(key), m_relPath(g_relPath)
{
  m_parent = parent;
}

DocImage::DocImage(DocNode *parent, const HtmlAttribList &attribs, const QCString &name, Type t, const QCString &url)
    : m_attribs(attribs), m_name(name), m_type(t), m_relPath(g_relPath), m_url(url)
{
  m_parent = parent;
}

DocDotFile::DocDotFile(DocNode *parent, const QCString &name, const QCString &context)
    : DocDiagramFileFields(name, context)
{
  m_parent = parent;
  m_relPath = g_relPath;
}

DocMscFile::DocMscFile(DocNode *parent, const QCString &name, const QCString &context)
    : DocDiagramFileFields(name, context)
{
  m_parent = parent;
  m_relPath = g_relPath;
}

const char *DocStyleChange::styleString() const
{
  switch (m_style)
  {
    case DocStyleChange::Bold: return "b";
    case DocStyleChange::Italic: return "em";
    case DocStyleChange::Code: return "code";
    case DocStyleChange::Center: return "center";
    case DocStyleChange::Small: return "small";
    case DocStyleChange::Subscript: return "subscript";
    case DocStyleChange::Superscript: return "superscript";
    case DocStyleChange::Preformatted: return "pre";
    case DocStyleChange::Span: return "span";
    case DocStyleChange::Div: return "div";
  }
  return "<invalid>";
}

void DocTitle::parseFromString(const QCString &text) { m_children.append(new DocWord(this, text)); }

//---------------------------------------------------------------------------
// Node walks and ownership beyond the shared ones

DocSimpleSect::~DocSimpleSect() { delete m_title; }

void DocSimpleSect::accept(DocVisitor *v)
{
  v->visitPre(this);
  if (m_title) m_title->accept(v);
  QListIterator<DocNode> cli(m_children);
  for (DocNode *n; (n = cli.current()); ++cli) n->accept(v);
  v->visitPost(this);
}

DocHtmlTable::~DocHtmlTable() { delete m_caption; }

// HTML shows the caption above the rows; every other format after them.
void DocHtmlTable::accept(DocVisitor *v)
{
  v->visitPre(this);
  if (m_caption && v->id() == DocVisitor_Html) m_caption->accept(v);
  QListIterator<DocNode> cli(m_children);
  for (DocNode *n; (n = cli.current()); ++cli) n->accept(v);
  if (m_caption && v->id() != DocVisitor_Html) m_caption->accept(v);
  v->visitPost(this);
}

//---------------------------------------------------------------------------
// Paragraphs

// The token kinds a handler may return for the paragraph to handle next.
static bool isTokenKind(int retval) { return retval > 0 && retval <= 0xFFFF; }

static bool endsWithBlock(const QList<DocNode> &children)
{
  DocNode *last = children.getLast();
  if (last == 0) return TRUE; // nothing yet: leading blanks are dropped too
  switch (last->kind())
  {
    case DocNode::Kind_HtmlDescList:
    case DocNode::Kind_HtmlTable:
    case DocNode::Kind_HtmlList:
    case DocNode::Kind_SimpleSect:
    case DocNode::Kind_AutoList:
    case DocNode::Kind_SimpleList:
    case DocNode::Kind_HtmlHeader:
    case DocNode::Kind_HtmlBlockQuote:
    case DocNode::Kind_ParamSect:
    case DocNode::Kind_XRefItem: return TRUE;
    default: return FALSE;
  }
}

void DocPara::handleWhiteSpaceToken()
{
  if (insidePRE(this) || !endsWithBlock(m_children))
  {
    m_children.append(new DocWhiteSpace(this, g_token->chars));
  }
}

static void appendSymbol(DocNode *parent, QList<DocNode> &children)
{
  char letter = '\0';
  DocSymbol::SymType s = DocSymbol::decodeSymbol(g_token->name, &letter);
  if (s != DocSymbol::Unknown)
  {
    children.append(new DocSymbol(parent, s, letter));
  }
  else
  {
    warnDoc("Unsupported symbol %s found", g_token->name.data());
  }
}

static void appendJavaValue(DocNode *parent, QList<DocNode> &children, const QCString &ref);

// A simple-section command that ended an inner structure is handled again
// here: as a command, or as the version-control tag it stood for.
int DocPara::handleSimpleSecResult()
{
  QCString name = g_token->simpleSectName;
  if (name.left(4) == "rcs:")
  {
    g_token->name = name.mid(4);
    g_token->text = g_token->simpleSectText;
    return TK_RCSTAG;
  }
  g_token->name = name;
  return TK_COMMAND;
}

int DocPara::handleCommandToken(bool &done)
{
  int cmdId = Mappers::cmdMapper->map(g_token->name);
  if ((cmdId & SIMPLESECT_BIT) && nearestAncestor(parent(), isSimpleOrParamSect))
  {
    g_token->simpleSectName = g_token->name;
    done = TRUE;
    return Ret_SimpleSec;
  }
  if (cmdId == CMD_LI && nearestAncestor(parent(), isSimpleListItem))
  {
    done = TRUE;
    return Ret_ListItem;
  }
  // The handlers read further tokens into g_token: pass a copy of the name.
  QCString cmdName = g_token->name;
  int retval = handleCommand(cmdName);
  if (retval == Ret_SimpleSec) return handleSimpleSecResult();
  if (retval == Ret_OK) return 0;
  if (isTokenKind(retval)) return retval;
  done = TRUE;
  return retval;
}

int DocPara::handleAutoListToken(bool &done)
{
  DocAutoList *outer = static_cast<DocAutoList *>(nearestAncestor(parent(), isAutoList));
  if (outer && outer->indent() >= g_token->indent)
  {
    done = TRUE; // an item of this list or of an enclosing one
    return TK_LISTITEM;
  }
  int depth = 0;
  for (DocNode *n = parent(); n; n = n->parent())
  {
    if (isAutoList(n) && static_cast<DocAutoList *>(n)->isEnumList()) depth++;
  }
  DocAutoList *list = 0;
  int retval;
  do
  {
    list = new DocAutoList(this, g_token->indent, g_token->isEnumList, depth);
    m_children.append(list);
    retval = list->parse();
  } while (retval == TK_LISTITEM && list->indent() == g_token->indent);

  if (retval == Ret_SimpleSec) return handleSimpleSecResult();
  if (retval == TK_ENDLIST)
  {
    if (list->indent() > g_token->indent)
    {
      done = TRUE;
      return TK_ENDLIST;
    }
    return 0; // the marker closed this list
  }
  done = TRUE;
  return retval;
}

int DocPara::handleEndListToken(bool &done)
{
  DocNode *p = parent();
  if (p && p->kind() == DocNode::Kind_AutoListItem && p->parent() && isAutoList(p->parent()))
  {
    if (static_cast<DocAutoList *>(p->parent())->indent() >= g_token->indent)
    {
      done = TRUE;
      return TK_ENDLIST;
    }
    warnDoc("End of list marker found has invalid indent level");
  }
  else
  {
    warnDoc("End of list marker found without any preceding list items");
  }
  return 0;
}

int DocPara::handleRcsToken(bool &done)
{
  if (nearestAncestor(parent(), isSimpleOrParamSect))
  {
    g_token->simpleSectName = "rcs:" + g_token->name;
    g_token->simpleSectText = g_token->text;
    done = TRUE;
    return Ret_SimpleSec;
  }
  DocSimpleSect *ss = new DocSimpleSect(this, DocSimpleSect::Rcs);
  m_children.append(ss);
  ss->parseRcs();
  return 0;
}

// Handles one token. With `done` set the paragraph ends with the result;
// otherwise the result is the token kind to handle next (0: read one).
int DocPara::handleToken(int tok, bool &done)
{
  switch (tok)
  {
    case TK_WORD: m_children.append(new DocWord(this, g_token->name)); return 0;
    case TK_LNKWORD: handleLinkedWord(this, m_children); return 0;
    case TK_URL: m_children.append(new DocURL(this, g_token->name, g_token->isEMailAddr)); return 0;
    case TK_WHITESPACE: handleWhiteSpaceToken(); return 0;
    case TK_LISTITEM: return handleAutoListToken(done);
    case TK_ENDLIST: return handleEndListToken(done);
    case TK_COMMAND: return handleCommandToken(done);
    case TK_HTMLTAG:
    {
      // Copies: the tag handlers read further tokens into g_token.
      QCString tagName = g_token->name;
      HtmlAttribList attribs = g_token->attribs;
      int retval = g_token->endTag ? handleHtmlEndTag(tagName) : handleHtmlStartTag(tagName, attribs);
      if (retval == Ret_OK) return 0;
      done = TRUE;
      return retval;
    }
    case TK_SYMBOL: appendSymbol(this, m_children); return 0;
    case TK_NEWPARA: done = TRUE; return TK_NEWPARA;
    case TK_RCSTAG: return handleRcsToken(done);
    default:
      warn_doc_error(placeFile(doctokenizerYYlineno), placeLine(doctokenizerYYlineno),
                     "Found unexpected token (id=%x)\n", tok);
      return 0;
  }
}

// A paragraph past the nesting bound keeps its words and opens nothing.
static int parseFlatParagraph(DocPara *par, QList<DocNode> &children)
{
  int tok;
  while ((tok = doctokenizerYYlex()) && tok != TK_NEWPARA)
  {
    if (tok == TK_WORD || tok == TK_LNKWORD)
      children.append(new DocWord(par, g_token->name));
    else if (tok == TK_WHITESPACE && !children.isEmpty())
      children.append(new DocWhiteSpace(par, g_token->chars));
  }
  return tok;
}

int DocPara::parse()
{
  pushNode(this);
  if (nestingTooDeep())
  {
    int rv = parseFlatParagraph(this, m_children);
    popNode(this);
    return rv;
  }
  endStylesOfEarlierBlock();
  handleInitialStyleCommands(this, m_children);
  int retval = 0;
  bool done = FALSE;
  int tok = doctokenizerYYlex();
  while (tok != 0)
  {
    int next = handleToken(tok, done);
    if (done)
    {
      retval = next;
      break;
    }
    tok = next != 0 ? next : doctokenizerYYlex();
  }
  handlePendingStyleCommands(this, m_children);
  popNode(this);
  return retval;
}

bool DocPara::injectToken(int tok, const QCString &tokText)
{
  g_token->name = tokText;
  return defaultHandleToken(this, tok, m_children);
}

//---------------------------------------------------------------------------
// Commands

// Reads the white space that must follow a command before its argument.
// A paragraph break where the argument was due is left to end the
// paragraph, and the warning names the command's line.
static void giveBackNewPara(int tok)
{
  if (tok == TK_NEWPARA) doctokenizerYYpushBackNewPara();
}

// `read`, when given, gets the token read in the blank's place (0 at the
// text's end).
static bool readArgumentSeparator(const QCString &cmdName, int *read = 0)
{
  int tok = doctokenizerYYlex();
  if (read) *read = tok;
  if (tok != TK_WHITESPACE)
  {
    giveBackNewPara(tok);
    warnDoc("expected whitespace after %s command", cmdName.data());
    return FALSE;
  }
  return TRUE;
}

static void warnUnexpectedArgument(int tok, const QCString &cmdName)
{
  warnDoc("unexpected token %s as the argument of %s", tokToString(tok), cmdName.data());
}

static void warnEndOfComment(const QCString &cmdName, bool newline = FALSE)
{
  warnDoc(newline ? "unexpected end of comment block while parsing the argument of command %s\n"
                  : "unexpected end of comment block while parsing the argument of command %s",
          cmdName.data());
}

int DocPara::handleStyleCommand(DocStyleChange::Style s, const QCString &cmdName)
{
  return appendStyledArgument(this, m_children, s, cmdName);
}

// The raw blocks: their state, node type and the warning when the text ends
// before the end command.
struct RawBlock
{
  int cmdId;
  void (*setState)();
  DocVerbatim::Type type;
  const char *missingEnd;
};

static const RawBlock g_rawBlocks[] = {
    {CMD_HTMLONLY, doctokenizerYYsetStateHtmlOnly, DocVerbatim::HtmlOnly, "htmlonly section ended without end marker"},
    {CMD_LATEXONLY, doctokenizerYYsetStateLatexOnly, DocVerbatim::LatexOnly,
     "latexonly section ended without end marker"},
    {CMD_MANONLY, doctokenizerYYsetStateManOnly, DocVerbatim::ManOnly, "manonly section ended without end marker"},
    {CMD_RTFONLY, doctokenizerYYsetStateRtfOnly, DocVerbatim::RtfOnly, "rtfonly section ended without end marker"},
    {CMD_XMLONLY, doctokenizerYYsetStateXmlOnly, DocVerbatim::XmlOnly, "xmlonly section ended without end marker"},
    {CMD_DOCBOOKONLY, doctokenizerYYsetStateDbOnly, DocVerbatim::DocbookOnly,
     "docbookonly section ended without end marker"},
    {CMD_VERBATIM, doctokenizerYYsetStateVerbatim, DocVerbatim::Verbatim, "verbatim section ended without end marker"},
    {CMD_DOT, doctokenizerYYsetStateDot, DocVerbatim::Dot, "dot section ended without end marker"},
    {CMD_MSC, doctokenizerYYsetStateMsc, DocVerbatim::Msc, "msc section ended without end marker"},
};

static const RawBlock *findRawBlock(int cmdId)
{
  for (const RawBlock &b : g_rawBlocks)
  {
    if (b.cmdId == cmdId) return &b;
  }
  return 0;
}

int DocPara::handleRawBlock(int cmdId)
{
  const RawBlock *b = findRawBlock(cmdId);
  b->setState();
  int retval = doctokenizerYYlex();
  // A block for one output that the text ends in is cut short: written as it
  // stands, with whatever followed the slip, it would break the file of that
  // output (an open tag, the comment's own markers), so it is left out.
  bool cut = retval == 0 && isFormatOnlyCommand(b->cmdId);
  if (!cut) m_children.append(new DocVerbatim(this, g_context, g_token->verb, b->type, g_isExample, g_exampleName));
  if (retval == 0) warnDoc(b->missingEnd);
  doctokenizerYYsetStatePara();
  return retval;
}

// Commands that only append a node or a symbol.
struct SymbolCommand
{
  int cmdId;
  DocSymbol::SymType symbol;
};

static const SymbolCommand g_symbolCommands[] = {
    {CMD_BSLASH, DocSymbol::BSlash},      {CMD_AT, DocSymbol::At},           {CMD_AMP, DocSymbol::Amp},
    {CMD_DOLLAR, DocSymbol::Dollar},      {CMD_HASH, DocSymbol::Hash},       {CMD_LESS, DocSymbol::Less},
    {CMD_GREATER, DocSymbol::Greater},    {CMD_PERCENT, DocSymbol::Percent}, {CMD_QUOTE, DocSymbol::Quot},
    {CMD_DCOLON, DocSymbol::DoubleColon}, {CMD_PIPE, DocSymbol::Pipe},
};

static DocSymbol::SymType escapedSymbol(int cmdId)
{
  for (const SymbolCommand &c : g_symbolCommands)
  {
    if (c.cmdId == cmdId) return c.symbol;
  }
  return DocSymbol::Unknown;
}

// Commands that open a simple section of a fixed type.
struct SimpleSectCommand
{
  int cmdId;
  DocSimpleSect::Type type;
};

static const SimpleSectCommand g_simpleSectCommands[] = {
    {CMD_ATTENTION, DocSimpleSect::Attention},
    {CMD_AUTHOR, DocSimpleSect::Author},
    {CMD_AUTHORS, DocSimpleSect::Authors},
    {CMD_DATE, DocSimpleSect::Date},
    {CMD_INVARIANT, DocSimpleSect::Invar},
    {CMD_NOTE, DocSimpleSect::Note},
    {CMD_PAR, DocSimpleSect::User},
    {CMD_POST, DocSimpleSect::Post},
    {CMD_PRE, DocSimpleSect::Pre},
    {CMD_REMARK, DocSimpleSect::Remark},
    {CMD_SINCE, DocSimpleSect::Since},
    {CMD_VERSION, DocSimpleSect::Version},
    {CMD_WARNING, DocSimpleSect::Warning},
    {CMD_COPYRIGHT, DocSimpleSect::Copyright},
};

static DocSimpleSect::Type simpleSectType(int cmdId)
{
  for (const SimpleSectCommand &c : g_simpleSectCommands)
  {
    if (c.cmdId == cmdId) return c.type;
  }
  return DocSimpleSect::Unknown;
}

int DocPara::handleCommand(const QCString &cmdName)
{
  int cmdId = Mappers::cmdMapper->map(cmdName);
  if (escapedSymbol(cmdId) != DocSymbol::Unknown)
  {
    m_children.append(new DocSymbol(this, escapedSymbol(cmdId)));
    return Ret_OK;
  }
  if (simpleSectType(cmdId) != DocSimpleSect::Unknown)
  {
    return handleSimpleSection(simpleSectType(cmdId));
  }
  if (findRawBlock(cmdId)) return handleRawBlock(cmdId);

  int retval = Ret_OK;
  switch (cmdId)
  {
    case CMD_UNKNOWN:
    {
      // named and shown as written: the reader keeps the author's word
      QCString written = QCString(g_token->cmdChar == '@' ? "@" : "\\") + cmdName;
      warnDoc("Found unknown command `%s'", written.data());
      m_children.append(new DocWord(this, written));
      break;
    }
    case CMD_ADDINDEX:
    {
      DocIndexEntry *ie = new DocIndexEntry(this, isGlobalScope(g_scope) ? 0 : g_scope, g_memberDef);
      m_children.append(ie);
      retval = ie->parse();
      break;
    }
    case CMD_ANCHOR:
    {
      DocAnchor *anchor = handleAnchor(this);
      if (anchor) m_children.append(anchor);
      break;
    }
    case CMD_BOLD: retval = handleStyleCommand(DocStyleChange::Bold, cmdName); break;
    case CMD_CODE: retval = handleStyleCommand(DocStyleChange::Code, cmdName); break;
    case CMD_EMPHASIS: retval = handleStyleCommand(DocStyleChange::Italic, cmdName); break;
    case CMD_COPYDOC:
    case CMD_COPYBRIEF:
    case CMD_COPYDETAILS: retval = Ret_CopyDoc; break;
    case CMD_INTERNAL: retval = Ret_Internal; break;
    case CMD_SECTION:
      handleSection(cmdName);
      retval = Ret_Section;
      break;
    case CMD_SUBSECTION:
      handleSection(cmdName);
      retval = Ret_Subsection;
      break;
    case CMD_SUBSUBSECTION:
      handleSection(cmdName);
      retval = Ret_Subsubsection;
      break;
    case CMD_PARAGRAPH:
      handleSection(cmdName);
      retval = Ret_Paragraph;
      break;
    case CMD_ENDCODE:
    case CMD_ENDHTMLONLY:
    case CMD_ENDLATEXONLY:
    case CMD_ENDLINK:
    case CMD_ENDVERBATIM:
    case CMD_ENDXMLONLY:
    case CMD_ENDDOT:
    case CMD_ENDMSC:
    case CMD_ENDMANONLY:
    case CMD_ENDRTFONLY:
    case CMD_ENDDOCBOOKONLY:
    case CMD_ENDSECREFLIST:
    case CMD_REFITEM: warnDoc("unexpected command %s", g_token->name.data()); break;
    case CMD_FORMULA: m_children.append(new DocFormula(this, g_token->id)); break;
    case CMD_LINEBREAK: m_children.append(new DocLineBreak(this)); break;
    case CMD_LI:
    {
      DocSimpleList *sl = new DocSimpleList(this);
      m_children.append(sl);
      retval = sl->parse();
      break;
    }
    case CMD_SECREFLIST:
    {
      DocSecRefList *list = new DocSecRefList(this);
      m_children.append(list);
      list->parse();
      break;
    }
    case CMD_INTERNALREF:
    {
      DocInternalRef *ref = handleInternalRef(this);
      if (ref)
      {
        m_children.append(ref);
        ref->parse();
      }
      doctokenizerYYsetStatePara();
      break;
    }
    case CMD_ITEMSCOPE: handleItemScope(this, m_children, cmdName); break;
    case CMD_INCLUDE: handleInclude(cmdName, DocInclude::Include); break;
    case CMD_DONTINCLUDE: handleInclude(cmdName, DocInclude::DontInclude); break;
    case CMD_VERBINCLUDE: handleInclude(cmdName, DocInclude::VerbInclude); break;
    case CMD_HTMLINCLUDE: handleInclude(cmdName, DocInclude::HtmlInclude); break;
    case CMD_INCLUDELINENO: handleInclude(cmdName, DocInclude::IncWithLines); break;
    case CMD_SNIPPET: handleInclude(cmdName, DocInclude::Snippet); break;
    case CMD_LINE: handleIncludeOperator(cmdName, DocIncOperator::Line); break;
    case CMD_SKIPLINE: handleIncludeOperator(cmdName, DocIncOperator::SkipLine); break;
    case CMD_SKIP: handleIncludeOperator(cmdName, DocIncOperator::Skip); break;
    case CMD_UNTIL: handleIncludeOperator(cmdName, DocIncOperator::Until); break;
    case CMD_IMAGE: handleImage(cmdName); break;
    case CMD_DOTFILE: handleDotFile(cmdName); break;
    case CMD_MSCFILE: handleMscFile(cmdName); break;
    case CMD_VHDLFLOW: handleVhdlFlow(); break;
    case CMD_LINK: handleLink(cmdName, FALSE); break;
    case CMD_JAVALINK: handleLink(cmdName, TRUE); break;
    case CMD_REF:
    case CMD_SUBPAGE: handleRef(cmdName); break;
    case CMD_CITE: handleCite(); break;
    case CMD_INHERITDOC: handleInheritDoc(); break;
    case CMD_JAVAVALUE: appendJavaValue(this, m_children, g_token->text); break;
    case CMD_STARTCODE:
      doctokenizerYYsetStateCode();
      retval = handleStartCode();
      break;
    case CMD_RETURN:
      retval = handleSimpleSection(DocSimpleSect::Return);
      g_hasReturnCommand = TRUE;
      break;
    case CMD_SEE:
      g_inSeeBlock = TRUE;
      retval = handleSimpleSection(DocSimpleSect::See);
      g_inSeeBlock = FALSE;
      break;
    case CMD_PARAM: retval = handleParamSection(cmdName, DocParamSect::Param, FALSE, g_token->paramDir); break;
    case CMD_TPARAM: retval = handleParamSection(cmdName, DocParamSect::TemplateParam, FALSE, g_token->paramDir); break;
    case CMD_EXCEPTION: retval = handleParamSection(cmdName, DocParamSect::Exception); break;
    case CMD_RETVAL: retval = handleParamSection(cmdName, DocParamSect::RetVal); break;
    case CMD_XREFITEM: retval = handleXRefItem(); break;
    default:
      // Every id of the command table is handled above.
      ASSERT(0);
      break;
  }
  return retval;
}

int DocPara::handleSimpleSection(DocSimpleSect::Type t, bool xmlContext)
{
  DocSimpleSect *ss = 0;
  bool needsSeparator = FALSE;
  DocNode *last = m_children.getLast();
  if (last && last->kind() == Kind_SimpleSect && static_cast<DocSimpleSect *>(last)->type() == t &&
      t != DocSimpleSect::User)
  {
    ss = static_cast<DocSimpleSect *>(last); // continue the section before
    needsSeparator = TRUE;
  }
  else
  {
    ss = new DocSimpleSect(this, t);
    m_children.append(ss);
  }
  if (xmlContext) return ss->parseXml();
  int rv = ss->parse(t == DocSimpleSect::User, needsSeparator);
  return rv != TK_NEWPARA ? rv : Ret_OK;
}

int DocPara::handleParamSection(const QCString &cmdName, DocParamSect::Type t, bool xmlContext, int direction)
{
  DocParamSect *ps = 0;
  DocNode *last = m_children.getLast();
  if (last && last->kind() == Kind_ParamSect && static_cast<DocParamSect *>(last)->type() == t)
  {
    ps = static_cast<DocParamSect *>(last);
  }
  else
  {
    ps = new DocParamSect(this, t);
    m_children.append(ps);
  }
  int rv = ps->parse(cmdName, xmlContext, (DocParamSect::Direction)direction);
  return rv != TK_NEWPARA ? rv : Ret_OK;
}

int DocPara::handleXRefItem()
{
  // Written by the comment scanner as "\xrefitem key id."; a user's text
  // that is parsed as it stands (a title, an example name) may hold it bare.
  if (!readArgumentSeparator("xrefitem")) return Ret_OK;
  doctokenizerYYsetStateXRefItem();
  int retval = doctokenizerYYlex();
  if (retval == Ret_OK)
  {
    DocXRefItem *ref = new DocXRefItem(this, g_token->id, g_token->name);
    if (ref->parse())
      m_children.append(ref);
    else
      delete ref;
  }
  doctokenizerYYsetStatePara();
  return retval;
}

void DocPara::handleIncludeOperator(const QCString &cmdName, DocIncOperator::Type t)
{
  if (!readArgumentSeparator(cmdName)) return;
  doctokenizerYYsetStatePattern();
  int tok = doctokenizerYYlex();
  doctokenizerYYsetStatePara();
  if (tok == 0)
  {
    warnEndOfComment(cmdName);
    return;
  }
  if (tok != TK_WORD)
  {
    warnUnexpectedArgument(tok, cmdName);
    return;
  }
  DocIncOperator *op = new DocIncOperator(this, t, g_token->name, g_context, g_isExample, g_exampleName);
  // Adjacent operators, separated only by white space, form one run.
  DocNode *prev = m_children.getLast();
  DocNode *prev2 = m_children.count() > 1 ? m_children.at(m_children.count() - 2) : 0;
  bool prevIsOp = prev && prev->kind() == Kind_IncOperator;
  bool prevIsWs = prev && prev->kind() == Kind_WhiteSpace;
  bool prev2IsOp = prev2 && prev2->kind() == Kind_IncOperator;
  op->markFirst(!(prevIsOp || (prevIsWs && (prev2 == 0 || prev2IsOp))));
  op->markLast(TRUE);
  if (prevIsOp)
    static_cast<DocIncOperator *>(prev)->markLast(FALSE);
  else if (prevIsWs && prev2IsOp)
    static_cast<DocIncOperator *>(prev2)->markLast(FALSE);
  m_children.append(op);
  op->parse();
}

// Reads a file-name argument in the file state into g_token->name; false
// after a warning.
static bool readFileArgument(const QCString &cmdName, bool warnEnd)
{
  doctokenizerYYsetStateFile();
  int tok = doctokenizerYYlex();
  doctokenizerYYsetStatePara();
  if (tok == 0 && warnEnd)
  {
    warnEndOfComment(cmdName);
    return FALSE;
  }
  if (tok != TK_WORD)
  {
    warnUnexpectedArgument(tok, cmdName);
    return FALSE;
  }
  return TRUE;
}

void DocPara::handleInclude(const QCString &cmdName, DocInclude::Type t)
{
  if (!readArgumentSeparator(cmdName)) return;
  if (!readFileArgument(cmdName, TRUE)) return;
  QCString fileName = g_token->name;
  QCString blockId;
  if (t == DocInclude::Snippet)
  {
    doctokenizerYYsetStateSnippet();
    int tok = doctokenizerYYlex();
    doctokenizerYYsetStatePara();
    if (tok != TK_WORD)
    {
      warnDoc("expected block identifier, but found token %s instead while parsing the %s command", tokToString(tok),
              cmdName.data());
      return;
    }
    blockId = "[" + g_token->name + "]";
  }
  DocInclude *inc = new DocInclude(this, fileName, g_context, t, g_isExample, g_exampleName, blockId);
  m_children.append(inc);
  inc->parse();
}

void DocPara::handleImage(const QCString &cmdName)
{
  if (!readArgumentSeparator(cmdName)) return;
  int tok = doctokenizerYYlex();
  if (tok != TK_WORD && tok != TK_LNKWORD)
  {
    warnUnexpectedArgument(tok, cmdName);
    return;
  }
  QCString imgType = g_token->name.lower();
  if (!readArgumentSeparator(cmdName)) return;
  DocImage::Type t;
  if (imgType == "html")
    t = DocImage::Html;
  else if (imgType == "latex")
    t = DocImage::Latex;
  else if (imgType == "rtf")
    t = DocImage::Rtf;
  else
  {
    warnDoc("image type %s specified as the first argument of %s is not valid", imgType.data(), cmdName.data());
    return;
  }
  if (!readFileArgument(cmdName, FALSE)) return;
  HtmlAttribList attrList;
  DocImage *img = new DocImage(this, attrList, findAndCopyImage(g_token->name, t), t, "");
  m_children.append(img);
  img->parse();
}

// The dot and msc file commands: a file name, then the graph node.
template <class T>
static void appendGraphFile(DocNode *parent, QList<DocNode> &children, const QCString &cmdName)
{
  if (!readArgumentSeparator(cmdName)) return;
  if (!readFileArgument(cmdName, FALSE)) return;
  T *df = new T(parent, g_token->name, g_context);
  children.append(df);
  df->parse();
  // A figure whose file was not found (reported by the lookup) is left out
  // of every format: no tool runs for it and no page names its image.
  if (df->file().isEmpty()) children.removeRef(df);
}

void DocPara::handleDotFile(const QCString &cmdName) { appendGraphFile<DocDotFile>(this, m_children, cmdName); }

void DocPara::handleMscFile(const QCString &cmdName) { appendGraphFile<DocMscFile>(this, m_children, cmdName); }

void DocPara::handleVhdlFlow()
{
  DocVhdlFlow *vf = new DocVhdlFlow(this);
  m_children.append(vf);
  vf->parse();
}

void DocPara::handleLink(const QCString &cmdName, bool isJavaLink)
{
  if (!readArgumentSeparator(cmdName)) return;
  doctokenizerYYsetStateLink();
  int tok = doctokenizerYYlex();
  if (tok != TK_WORD)
  {
    warnDoc("%s as the argument of %s", tokToString(tok), cmdName.data());
    return;
  }
  doctokenizerYYsetStatePara();
  DocLink *lnk = new DocLink(this, g_token->name);
  m_children.append(lnk);
  QCString leftOver = lnk->parse(isJavaLink);
  if (!leftOver.isEmpty()) m_children.append(new DocWord(this, leftOver));
}

void DocPara::handleRef(const QCString &cmdName)
{
  if (!readArgumentSeparator(cmdName)) return;
  doctokenizerYYsetStateRef();
  int tok = doctokenizerYYlex();
  if (tok != TK_WORD)
  {
    warnUnexpectedArgument(tok, cmdName);
    doctokenizerYYsetStatePara();
    return;
  }
  DocRef *ref = new DocRef(this, g_token->name, g_context);
  m_children.append(ref);
  ref->parse();
  doctokenizerYYsetStatePara();
}

void DocPara::handleCite()
{
  const QCString cmdName = "cite";
  if (!readArgumentSeparator(cmdName)) return;
  doctokenizerYYsetStateCite();
  int tok = doctokenizerYYlex();
  if (tok == 0)
  {
    warnEndOfComment(cmdName, TRUE);
    return;
  }
  if (tok != TK_WORD && tok != TK_LNKWORD)
  {
    warnUnexpectedArgument(tok, cmdName);
    return;
  }
  m_children.append(new DocCite(this, g_token->name, g_context));
  doctokenizerYYsetStatePara();
}

// The line of the last section command read, for the warnings of the
// section loops, which run after its title is read.
static int g_sectionLine = 0;

void DocPara::handleSection(const QCString &cmdName)
{
  g_sectionLine = doctokenizerYYlineno;
  // A bad label leaves the id empty, so the block loop rejects it instead
  // of reusing the label of an earlier section.
  g_token->sectionId = "";
  if (!readArgumentSeparator(cmdName)) return;
  int tok = doctokenizerYYlex();
  if (tok == 0)
  {
    warnEndOfComment(cmdName, TRUE);
    return;
  }
  if (tok != TK_WORD && tok != TK_LNKWORD)
  {
    warnUnexpectedArgument(tok, cmdName);
    return;
  }
  g_token->sectionId = g_token->name;
  // The title comes from the section registry; skip it here.
  doctokenizerYYsetStateSkipTitle();
  doctokenizerYYlex();
  doctokenizerYYsetStatePara();
}

// Whether `n` belongs to a text shown on one line (a member table's summary).
static bool insideSingleLineText(DocNode *n)
{
  while (n->parent()) n = n->parent();
  return n->kind() == DocNode::Kind_Root && static_cast<DocRoot *>(n)->singleLine();
}

void DocPara::handleInheritDoc()
{
  // A member copies the member it reimplements; a class its documented base.
  MemberDef *reMd = g_memberDef ? g_memberDef->reimplements() : 0;
  ClassDef *baseCd = g_memberDef == 0 && g_scope && g_scope->definitionType() == Definition::TypeClass
                         ? static_cast<ClassDef *>(g_scope)->documentedBaseClass()
                         : 0;
  Definition *source = reMd ? static_cast<Definition *>(reMd) : baseCd;
  // A definition already being copied would copy itself without end.
  if (source == 0 || g_copyStack.findRef(source) != -1) return;
  // The copy is paragraphs of its own: a style open here ends before it and
  // starts again after it, as at a paragraph break, or the output's tags
  // would cross (an unclosed <b> before the copy broke the XML page).
  handlePendingStyleCommands(this, m_children);
  docParserPushContext(TRUE);
  g_scope = reMd ? reMd->getOuterScope() : baseCd;
  if (!isGlobalScope(g_scope) && g_scope) g_context = g_scope->name();
  g_memberDef = reMd;
  g_styleStack.clear();
  g_initialStyleStack.clear();
  g_nodeStack.clear();
  g_copyStack.append(source);
  internalValidatingParseDoc(this, m_children, source->briefDescription());
  // A one-line summary takes the brief alone, not the parameter lists.
  if (!insideSingleLineText(this)) internalValidatingParseDoc(this, m_children, source->documentation());
  g_copyStack.remove(source);
  docParserPopContext(TRUE);
  handleInitialStyleCommands(this, m_children);
}

int DocPara::handleStartCode()
{
  int retval = doctokenizerYYlex();
  QCString lang = g_token->name;
  if (!lang.isEmpty() && lang.at(0) != '.') lang = "." + lang;
  // Drop the leading lines that hold only blanks.
  QCString text = g_token->verb;
  int i = 0, li = -1, l = (int)text.length();
  while (i < l && (text.at((uint)i) == ' ' || text.at((uint)i) == '\n'))
  {
    if (text.at((uint)i) == '\n') li = i + 1;
    i++;
  }
  if (li != -1) text = text.mid((uint)li);
  m_children.append(
      new DocVerbatim(this, g_context, stripIndentation(text), DocVerbatim::Code, g_isExample, g_exampleName, lang));
  if (retval == 0) warnDoc("code section ended without end marker");
  doctokenizerYYsetStatePara();
  return retval;
}

int DocPara::handleHtmlHeader(const HtmlAttribList &tagHtmlAttribs, int level)
{
  DocHtmlHeader *header = new DocHtmlHeader(this, tagHtmlAttribs, level);
  m_children.append(header);
  int retval = header->parse();
  return retval == Ret_OK ? TK_NEWPARA : retval;
}

//---------------------------------------------------------------------------
// HTML and XML tags

// The plain style tags and the style each opens.
struct StyleTag
{
  int tagId;
  DocStyleChange::Style style;
};

static const StyleTag g_styleTags[] = {
    {HTML_BOLD, DocStyleChange::Bold},     {HTML_EMPHASIS, DocStyleChange::Italic}, {HTML_CODE, DocStyleChange::Code},
    {XML_C, DocStyleChange::Code},         {HTML_CENTER, DocStyleChange::Center},   {HTML_SMALL, DocStyleChange::Small},
    {HTML_SUB, DocStyleChange::Subscript}, {HTML_SUP, DocStyleChange::Superscript}, {HTML_SPAN, DocStyleChange::Span},
    {HTML_DIV, DocStyleChange::Div},
};

static const StyleTag *findStyleTag(int tagId)
{
  for (const StyleTag &t : g_styleTags)
  {
    if (t.tagId == tagId) return &t;
  }
  return 0;
}

static bool isHtmlTagId(int tagId) { return tagId >= HTML_CENTER && tagId <= HTML_BLOCKQUOTE; }

//---------------------------------------------------------------------------
// Style changes

static bool isArgumentPunctuation(const QCString &word)
{
  return word.length() == 1 && strchr(".,|()[]:;?", word.at(0)) != 0;
}

static int handleStyleArgument(DocNode *parent, QList<DocNode> &children, const QCString &cmdName)
{
  int tok = doctokenizerYYlex();
  if (tok != TK_WHITESPACE)
  {
    warnDoc("expected whitespace after %s command", cmdName.data());
    return tok;
  }
  while ((tok = doctokenizerYYlex()) && tok != TK_WHITESPACE && tok != TK_NEWPARA && tok != TK_LISTITEM &&
         tok != TK_ENDLIST)
  {
    if (tok == TK_WORD && isArgumentPunctuation(g_token->name)) return TK_WORD;
    if (defaultHandleToken(parent, tok, children)) continue;
    if (tok == TK_COMMAND)
    {
      warnDoc("Illegal command \\%s as the argument of a \\%s command", g_token->name.data(), cmdName.data());
      break;
    }
    if (tok == TK_SYMBOL)
    {
      warnDoc("Unsupported symbol %s found while handling command %s", g_token->name.data(), cmdName.data());
      break;
    }
    if (tok == TK_HTMLTAG)
    {
      if (insideLI(parent) && Mappers::htmlTagMapper->map(g_token->name) && g_token->endTag) continue;
      return tok;
    }
    warnDoc("Unexpected token %s while handling command %s", tokToString(tok), cmdName.data());
    break;
  }
  return (tok == TK_NEWPARA || tok == TK_LISTITEM || tok == TK_ENDLIST) ? tok : (int)Ret_OK;
}

static void handleStyleEnter(DocNode *parent, QList<DocNode> &children, DocStyleChange::Style s,
                             const HtmlAttribList *attribs)
{
  DocStyleChange *sc = new DocStyleChange(parent, g_nodeStack.count(), s, TRUE, attribs);
  children.append(sc);
  g_styleStack.push(sc);
}

static void handleStyleLeave(DocNode *parent, QList<DocNode> &children, DocStyleChange::Style s, const char *tagName)
{
  DocStyleChange *top = g_styleStack.top();
  if (top == 0)
  {
    warnDoc("found </%s> tag without matching <%s>", tagName, tagName);
  }
  else if (top->style() != s)
  {
    warnDoc("found </%s> tag while expecting </%s>", tagName, top->styleString());
  }
  else if (top->position() != g_nodeStack.count())
  {
    warn_doc_error(placeFile(doctokenizerYYlineno), placeLine(doctokenizerYYlineno),
                   "found </%s> at different nesting level (%d) than expected (%d)", tagName, (int)g_nodeStack.count(),
                   (int)top->position());
  }
  else
  {
    children.append(new DocStyleChange(parent, g_nodeStack.count(), s, FALSE));
    g_styleStack.pop();
  }
}

static void handlePendingStyleCommands(DocNode *parent, QList<DocNode> &children)
{
  DocStyleChange *top;
  while ((top = g_styleStack.top()) && top->position() >= g_nodeStack.count())
  {
    children.append(new DocStyleChange(parent, g_nodeStack.count(), top->style(), FALSE));
    g_initialStyleStack.push(top);
    g_styleStack.pop();
  }
}

static void handleInitialStyleCommands(DocPara *parent, QList<DocNode> &children)
{
  DocStyleChange *sc;
  while ((sc = g_initialStyleStack.pop()))
  {
    handleStyleEnter(parent, children, sc->style(), &sc->attribs());
  }
}

// Drops the styles still open, reported at `line` innermost first: the
// outermost style sits on top of the stack. Tells whether a <pre> was
// among them.
static bool dropUnclosedStyles(int line, const char *fmt)
{
  DocStyleChange *sc = g_initialStyleStack.pop();
  if (sc == 0) return false;
  bool preformatted = dropUnclosedStyles(line, fmt);
  warn_doc_error(placeFile(line), placeLine(line), fmt, sc->styleString());
  return preformatted || sc->style() == DocStyleChange::Preformatted;
}

static const char *const g_unclosedStyleFormat = "end of comment block while expecting command </%s>";

static void handleUnclosedStyleCommands()
{
  dropUnclosedStyles(doctokenizerYYlineno, g_unclosedStyleFormat);
}

// A style left open in one block of a joined text ends with that block, as
// at the end of a text: it must not run on into the blocks written after it.
static void endStylesOfEarlierBlock()
{
  int block = doctokenizerYYblockOf(doctokenizerYYlineno);
  if (g_initialStyleBlock >= 0 && block > g_initialStyleBlock && !g_initialStyleStack.isEmpty())
  {
    if (dropUnclosedStyles(doctokenizerYYblockEnd(g_initialStyleBlock), g_unclosedStyleFormat))
      doctokenizerYYsetInsidePre(FALSE);
  }
  g_initialStyleBlock = block;
}

//---------------------------------------------------------------------------
// The handlers that every inline context shares

static HtmlAttribList attribsWithout(const HtmlAttribList &attribs, uint index)
{
  HtmlAttribList copy = attribs;
  copy.remove(index);
  return copy;
}

static int handleAHref(DocNode *parent, QList<DocNode> &children, const HtmlAttribList &attribs)
{
  int retval = Ret_OK;
  uint index = 0;
  bool anchored = false;
  HtmlAttribListIterator li(attribs);
  for (HtmlAttrib *opt; (opt = li.current()); ++li, ++index)
  {
    if (opt->name == "name" && !anchored)
    {
      if (!opt->value.isEmpty())
      {
        children.append(new DocAnchor(parent, opt->value, TRUE));
        break;
      }
      warnDoc("found <a> tag with name option but without value!");
    }
    else if (opt->name == "id" && !anchored && !opt->value.isEmpty())
    {
      // HTML5 names an anchor by its id; an href after it still links
      children.append(new DocAnchor(parent, opt->value, TRUE));
      anchored = true;
    }
    else if (opt->name == "href")
    {
      DocHRef *href = new DocHRef(parent, attribsWithout(attribs, index), opt->value, g_relPath);
      children.append(href);
      g_insideHtmlLink = TRUE;
      retval = href->parse();
      g_insideHtmlLink = FALSE;
      break;
    }
  }
  return retval;
}

static void handleImg(DocNode *parent, QList<DocNode> &children, const HtmlAttribList &attribs)
{
  bool found = FALSE;
  uint index = 0;
  HtmlAttribListIterator li(attribs);
  for (HtmlAttrib *opt; (opt = li.current()); ++li, ++index)
  {
    if (opt->name != "src" || opt->value.isEmpty()) continue;
    children.append(new DocImage(parent, attribsWithout(attribs, index), opt->value, DocImage::Html, opt->value));
    found = TRUE;
  }
  if (!found) warnDoc("IMG tag does not have a SRC attribute!\n");
}

static DocAnchor *handleAnchor(DocNode *parent)
{
  const char *cmdName = "anchor";
  if (!readArgumentSeparator(cmdName)) return 0;
  doctokenizerYYsetStateAnchor();
  int tok = doctokenizerYYlex();
  if (tok == 0)
  {
    warnEndOfComment(cmdName);
    return 0;
  }
  if (tok != TK_WORD && tok != TK_LNKWORD)
  {
    warnUnexpectedArgument(tok, cmdName);
    return 0;
  }
  doctokenizerYYsetStatePara();
  return new DocAnchor(parent, g_token->name, FALSE);
}

static DocInternalRef *handleInternalRef(DocNode *parent)
{
  const char *cmdName = "_internalref";
  if (!readArgumentSeparator(cmdName)) return 0;
  doctokenizerYYsetStateInternalRef();
  int tok = doctokenizerYYlex();
  if (tok != TK_WORD && tok != TK_LNKWORD)
  {
    warnUnexpectedArgument(tok, cmdName);
    return 0;
  }
  return new DocInternalRef(parent, g_token->name);
}

static void appendRawBlock(DocNode *parent, QList<DocNode> &children, int cmdId)
{
  const RawBlock *b = findRawBlock(cmdId);
  b->setState();
  int tok = doctokenizerYYlex();
  children.append(new DocVerbatim(parent, g_context, g_token->verb, b->type, g_isExample, g_exampleName));
  if (tok == 0 && b->missingEnd) warnDoc(b->missingEnd);
  doctokenizerYYsetStatePara();
}

// One word styled by \b, \e or \c; returns the token that ended it.
static int appendStyledArgument(DocNode *parent, QList<DocNode> &children, DocStyleChange::Style s,
                                const QCString &cmdName)
{
  if (nestingTooDeep()) return Ret_OK;
  children.append(new DocStyleChange(parent, g_nodeStack.count(), s, TRUE));
  g_nesting++;
  int tok = handleStyleArgument(parent, children, cmdName);
  g_nesting--;
  children.append(new DocStyleChange(parent, g_nodeStack.count(), s, FALSE));
  if (tok != TK_WORD) children.append(new DocWhiteSpace(parent, " "));
  return tok;
}

static bool wordStyle(int cmdId, DocStyleChange::Style *s)
{
  switch (cmdId)
  {
    case CMD_BOLD: *s = DocStyleChange::Bold; return TRUE;
    case CMD_EMPHASIS: *s = DocStyleChange::Italic; return TRUE;
    case CMD_CODE: *s = DocStyleChange::Code; return TRUE;
    default: return FALSE;
  }
}

static bool isInlineStyleTag(int tagId)
{
  switch (tagId)
  {
    case HTML_BOLD:
    case HTML_EMPHASIS:
    case HTML_CODE:
    case XML_C:
    case HTML_SUB:
    case HTML_SUP:
    case HTML_CENTER:
    case HTML_SMALL: return TRUE;
    default: return FALSE;
  }
}

enum DefaultResult {
  Default_Declined,
  Default_Done,
  Default_Again,  // handle the current token once more from the top
  Default_NewPara // the token ending a style argument: white space
};

static DefaultResult defaultHandleCommand(DocNode *parent, QList<DocNode> &children, int *tok)
{
  QCString tokenName = g_token->name;
  int cmdId = Mappers::cmdMapper->map(tokenName);
  DocSymbol::SymType sym = escapedSymbol(cmdId);
  DocStyleChange::Style style;
  if (sym != DocSymbol::Unknown)
  {
    children.append(new DocSymbol(parent, sym));
  }
  else if (wordStyle(cmdId, &style))
  {
    *tok = appendStyledArgument(parent, children, style, tokenName);
    if (*tok == TK_NEWPARA) return Default_NewPara;
    if (*tok == TK_WORD || *tok == TK_HTMLTAG) return Default_Again;
  }
  else if (isFormatOnlyCommand(cmdId))
  {
    appendRawBlock(parent, children, cmdId);
  }
  else if (cmdId == CMD_FORMULA)
  {
    children.append(new DocFormula(parent, g_token->id));
  }
  else if (cmdId == CMD_ANCHOR)
  {
    DocAnchor *anchor = handleAnchor(parent);
    if (anchor) children.append(anchor);
  }
  else if (cmdId == CMD_INTERNALREF)
  {
    DocInternalRef *ref = handleInternalRef(parent);
    if (ref)
    {
      children.append(ref);
      ref->parse();
    }
    doctokenizerYYsetStatePara();
  }
  else
  {
    return Default_Declined;
  }
  return Default_Done;
}

static bool defaultHandleHtmlTag(DocNode *parent, QList<DocNode> &children)
{
  QCString tagName = g_token->name;
  int tagId = Mappers::htmlTagMapper->map(tagName);
  if (isInlineStyleTag(tagId))
  {
    const StyleTag *st = findStyleTag(tagId);
    if (g_token->endTag)
      handleStyleLeave(parent, children, st->style, tagName.data());
    else
      handleStyleEnter(parent, children, st->style, &g_token->attribs);
    return TRUE;
  }
  if (tagId == HTML_DIV || tagId == HTML_PRE)
  {
    warnDoc("found <%s> tag in heading\n", tagId == HTML_DIV ? "div" : "pre");
    return TRUE;
  }
  return FALSE;
}

static bool defaultHandleToken(DocNode *parent, int tok, QList<DocNode> &children, bool handleWord)
{
  for (;;)
  {
    switch (tok)
    {
      case TK_COMMAND:
        switch (defaultHandleCommand(parent, children, &tok))
        {
          case Default_Declined: return FALSE;
          case Default_Done: return TRUE;
          case Default_Again: continue;
          case Default_NewPara: break; // as white space, below
        }
        // fall through
      case TK_WHITESPACE:
      case TK_NEWPARA:
        if (insidePRE(parent) || !children.isEmpty()) children.append(new DocWhiteSpace(parent, g_token->chars));
        return TRUE;
      case TK_HTMLTAG: return defaultHandleHtmlTag(parent, children);
      case TK_SYMBOL:
      {
        char letter = '\0';
        DocSymbol::SymType s = DocSymbol::decodeSymbol(g_token->name, &letter);
        if (s == DocSymbol::Unknown) return FALSE;
        children.append(new DocSymbol(parent, s, letter));
        return TRUE;
      }
      case TK_WORD:
        if (!handleWord) return FALSE;
        children.append(new DocWord(parent, g_token->name));
        return TRUE;
      case TK_LNKWORD:
        if (!handleWord) return FALSE;
        handleLinkedWord(parent, children);
        return TRUE;
      case TK_URL:
        if (g_insideHtmlLink)
          children.append(new DocWord(parent, g_token->name));
        else
          children.append(new DocURL(parent, g_token->name, g_token->isEMailAddr));
        return TRUE;
      default: return FALSE;
    }
  }
}

//---------------------------------------------------------------------------
// Linked words and references

// The file being documented, found once per top-level parse: it does not
// change within one text, and every linked word needs it.
static bool g_fileDefKnown = FALSE;
static QCString g_fileDefName;
static FileDef *g_fileDef = 0;

static void resetFileDefCache()
{
  g_fileDefKnown = FALSE;
  g_fileDef = 0;
}

static bool autolinkSupport() { return options().AUTOLINK_SUPPORT; }

static FileDef *currentFileDef()
{
  if (!g_fileDefKnown || g_fileDefName != g_fileName)
  {
    bool ambig = FALSE;
    g_fileDef = Lumenta::inputNameDict ? findFileDef(Lumenta::inputNameDict, g_fileName, ambig) : 0;
    g_fileDefName = g_fileName;
    g_fileDefKnown = TRUE;
  }
  return g_fileDef;
}

static bool isLocalMember(MemberDef *md) { return g_memberDef && md->getClassDef() == g_memberDef->getClassDef(); }

static void appendLinkTo(DocNode *parent, QList<DocNode> &children, const QCString &text, Definition *d)
{
  children.append(new DocLinkedWord(parent, text, d->getReference(), d->getOutputFileBase(), d->anchor(),
                                    d->briefDescriptionAsTooltip()));
}

static bool resolveWordAnew(const QCString &name, FileDef *fd, Definition **compound, MemberDef **member)
{
  return resolveRef(g_context, name, g_inSeeBlock, compound, member, TRUE, fd, TRUE) ||
         (!g_context.isEmpty() && resolveRef("", name, g_inSeeBlock, compound, member, FALSE, 0, TRUE));
}

// With the model frozen the same words come back in text after text of the
// same scope, and what they name depends on nothing else: the scope's name,
// the file, the language names are looked up in and the kind of block.
struct ResolvedWord
{
  bool found;
  Definition *compound;
  MemberDef *member;
};
static const size_t kRememberedWords = 16384;
static int g_wordMemoGeneration = 0;
static std::unordered_map<ScopedNameKey, ResolvedWord, ScopedNameKeyHash> g_wordMemo;
static ScopedNameKey g_wordProbe{0, 0, std::string()}; // keeps its buffer from word to word

void leaveInheritedWords()
{
  // Each entry added, each growth of the table and its clearing when full
  // would write to the parent's pages, and every write copies one. The
  // parent's table is handed to an owner the worker never frees: a worker
  // ends without giving its memory back.
  new std::unordered_map<ScopedNameKey, ResolvedWord, ScopedNameKeyHash>(std::move(g_wordMemo));
  g_wordMemo = std::unordered_map<ScopedNameKey, ResolvedWord, ScopedNameKeyHash>();
}

static QCString describeWord(const ResolvedWord &w)
{
  if (!w.found) return "nothing";
  QCString s = w.compound ? w.compound->qualifiedName() : QCString("no scope");
  return s + " " + (w.member ? w.member->qualifiedName() : QCString("no member"));
}

// With `-d lookup` a remembered word is resolved again from no kept answer,
// and the first that differs stops the run.
static void checkRememberedWord(const ResolvedWord &kept, const QCString &name, FileDef *fd)
{
  forgetFrozenAnswers();
  ResolvedWord again{false, 0, 0};
  again.found = resolveWordAnew(name, fd, &again.compound, &again.member);
  if (again.found == kept.found && again.compound == kept.compound && again.member == kept.member) return;
  err("%s: the word '%s' remembered in scope '%s' differs from the word resolved again: %s, now %s\n",
      g_fileName.data(), name.data(), g_context.data(), describeWord(kept).data(), describeWord(again).data());
  exit(1);
}

// Finds what a word of the text names: from the text's scope, then from the
// global one.
static bool resolveWord(const QCString &name, Definition **compound, MemberDef **member)
{
  FileDef *fd = currentFileDef();
  int generation = frozenModelGeneration();
  if (generation == 0) return resolveWordAnew(name, fd, compound, member);
  if (generation != g_wordMemoGeneration || g_wordMemo.size() >= kRememberedWords)
  {
    g_wordMemo.clear();
    g_wordMemoGeneration = generation;
  }
  ScopedNameKey &k = g_wordProbe;
  k.fileScope = fd;
  k.name.assign(g_context.data(), g_context.length());
  k.name.push_back('\0');
  k.name.append(name.data(), name.length());
  k.name.push_back('\0');
  appendKeyLanguage(k.name, namespaceLookupLanguage());
  k.name.push_back(g_inSeeBlock ? '1' : '0');
  auto it = g_wordMemo.find(k);
  if (it == g_wordMemo.end())
  {
    ResolvedWord w{false, 0, 0};
    w.found = resolveWordAnew(name, fd, &w.compound, &w.member);
    it = g_wordMemo.emplace(k, w).first;
  }
  else if (checkingRememberedLookups())
  {
    checkRememberedWord(it->second, name, fd);
  }
  *compound = it->second.compound;
  *member = it->second.member;
  return it->second.found;
}

// Appends the link for `name` when it resolves, shown as `shown` when that
// is given; false otherwise.
static bool appendResolvedWord(DocNode *parent, QList<DocNode> &children, const QCString &name,
                               const QCString &shown = QCString())
{
  QCString linkText = shown.isEmpty() ? linkToText(SrcLangExt_Unknown, name, TRUE) : shown;
  Definition *compound = 0;
  MemberDef *member = 0;
  if (!resolveWord(name, &compound, &member)) return FALSE;
  if (member && member->isLinkable())
  {
    if (member->isObjCMethod()) linkText = member->objCMethodName(isLocalMember(member), g_inSeeBlock);
    appendLinkTo(parent, children, linkText, member);
  }
  else if (compound && compound->isLinkable())
  {
    if (compound->definitionType() == Definition::TypeFile)
      linkText = name;
    else if (compound->definitionType() == Definition::TypeGroup)
      linkText = static_cast<GroupDef *>(compound)->groupTitle();
    appendLinkTo(parent, children, linkText, compound);
  }
  else if (compound && compound->definitionType() == Definition::TypeFile &&
           static_cast<FileDef *>(compound)->generateSourceFile())
  {
    children.append(new DocLinkedWord(parent, name, compound->getReference(), compound->getSourceFileBase(), "",
                                      compound->briefDescriptionAsTooltip()));
  }
  else
  {
    children.append(new DocWord(parent, linkText));
  }
  return TRUE;
}

// Java's "{@value #CONST}": the value of the constant, linked to it; with
// no reference, the value of the constant being documented.
static void appendJavaValue(DocNode *parent, QList<DocNode> &children, const QCString &ref)
{
  MemberDef *md = 0;
  if (ref.isEmpty())
  {
    md = g_memberDef;
  }
  else
  {
    Definition *compound = 0;
    if (!resolveRef(g_context, ref, TRUE, &compound, &md, TRUE, currentFileDef(), TRUE)) md = 0;
  }
  QCString value = md ? md->initializer().stripWhiteSpace() : QCString();
  if (value.left(1) == "=") value = value.mid(1).stripWhiteSpace();
  if (value.isEmpty())
  {
    warnDoc("unable to resolve reference to `%s' for {@value}", ref.data());
    children.append(new DocWord(parent, ref.isEmpty() ? QCString("{@value}") : linkToText(SrcLangExt_Java, ref, FALSE)));
    return;
  }
  if (md != g_memberDef && md->isLinkable())
    appendLinkTo(parent, children, value, md);
  else
    children.append(new DocWord(parent, value));
}

static void appendUnresolvedWord(DocNode *parent, QList<DocNode> &children, const QCString &name)
{
  QCString linkText = linkToText(SrcLangExt_Unknown, name, TRUE);
  ClassDef *protocol = g_insideHtmlLink ? 0 : getClass(name + "-p");
  // A protocol known only from a base list (NSCopying) has no page to link to.
  if (protocol && protocol->isLinkable())
  {
    appendLinkTo(parent, children, linkText, protocol);
  }
  else if (name.left(1) == "#" || name.left(2) == "::") // the name may be empty (<see cref=""/>)
  {
    warnDoc("explicit link request to '%s' could not be resolved", linkText.data());
    children.append(new DocWord(parent, name));
  }
  else
  {
    children.append(new DocWord(parent, linkText));
  }
}

// Whether the model holds an Objective-C class, kept for one frozen model:
// only a method of one shows as another text than the word naming it.
static int g_objCGeneration = 0;
static bool g_modelHasObjC = false;

static bool modelHasObjC()
{
  int generation = frozenModelGeneration();
  if (generation == 0) return true; // the model may still change: assume it does
  if (generation == g_objCGeneration) return g_modelHasObjC;
  g_objCGeneration = generation;
  g_modelHasObjC = false;
  for (ClassSDict *dict : {Lumenta::classSDict, Lumenta::hiddenClasses})
  {
    if (dict == 0) continue;
    ClassSDict::Iterator cli(*dict);
    for (ClassDef *cd; (cd = cli.current()) && !g_modelHasObjC; ++cli) g_modelHasObjC = cd->isObjectiveC();
  }
  return g_modelHasObjC;
}

// Whether a linked word shows as its link text whatever it names: outside
// a see block a word names no group, only an Objective-C method takes
// another text, and a file shows the word as written, which is the link
// text here. A word the link text changes is looked up: an explicit link
// ("#a", "::a") that names nothing warns and keeps what was written. A word
// ending in ":" that names nothing is tried without it and gets the colon
// back, the same text again.
static bool textIsLinkText(const QCString &name, const QCString &linkText)
{
  return !g_inSeeBlock && !name.isEmpty() && linkText == name && !modelHasObjC();
}

static void handleLinkedWord(DocNode *parent, QList<DocNode> &children)
{
  QCString name = g_token->name;
  if (!autolinkSupport())
  {
    children.append(new DocWord(parent, linkToText(SrcLangExt_Unknown, name, TRUE)));
    return;
  }
  if (g_textOnly)
  {
    QCString linkText = linkToText(SrcLangExt_Unknown, name, TRUE);
    if (textIsLinkText(name, linkText))
    {
      children.append(new DocWord(parent, linkText));
      return;
    }
  }
  // A PHP name written with backslashes (only the tokenizer's PHP rule
  // gives a word holding one) is found by its scopes and shown as written.
  if (name.find('\\') != -1)
  {
    QCString scoped = substitute(name.at(0) == '\\' ? name.mid(1) : name, "\\", "::");
    if (g_insideHtmlLink || !appendResolvedWord(parent, children, scoped, name))
      children.append(new DocWord(parent, name));
    return;
  }
  // "Foo:" (a message part) that names nothing is tried again as "Foo",
  // followed by the colons as words of their own.
  int colons = 0;
  for (;;)
  {
    if (!g_insideHtmlLink && appendResolvedWord(parent, children, name)) break;
    if (!g_insideHtmlLink && name.length() > 1 && name.at(name.length() - 1) == ':')
    {
      name = name.left(name.length() - 1);
      colons++;
      continue;
    }
    appendUnresolvedWord(parent, children, name);
    break;
  }
  for (int i = 0; i < colons; i++) children.append(new DocWord(parent, ":"));
}

static void handleParameterType(DocNode *parent, QList<DocNode> &children, const QCString &types)
{
  QCString saved = g_token->name;
  int start = 0, sep;
  while ((sep = types.find('|', start)) != -1)
  {
    g_token->name = types.mid(start, sep - start);
    handleLinkedWord(parent, children);
    start = sep + 1;
  }
  g_token->name = types.mid(start);
  handleLinkedWord(parent, children);
  g_token->name = saved;
}

static void rememberSection(SectionInfo *sec)
{
  if (g_sectionDict && g_sectionDict->find(sec->label) == 0) g_sectionDict->append(sec->label, sec);
}

static SectionInfo *findSectionLabel(const QCString &label)
{
  return Lumenta::sectionDict ? Lumenta::sectionDict->find(label) : 0;
}

static QCString stripKnownExtensions(const char *text)
{
  QCString result = text;
  const QCString &ext = Lumenta::htmlFileExtension;
  if (result.right(4) == ".tex")
    result = result.left(result.length() - 4);
  else if (!ext.isEmpty() && result.right(ext.length()) == ext)
    result = result.left(result.length() - ext.length());
  return result;
}

// Moves the content of the paragraphs of a parsed link text up into
// `root`; everything else in the list goes.
static void flattenParagraphs(DocNode *root, QList<DocNode> &children)
{
  QList<DocNode> newChildren;
  QListIterator<DocNode> li(children);
  for (DocNode *dn; (dn = li.current()); ++li)
  {
    if (dn->kind() != DocNode::Kind_Para) continue;
    QList<DocNode> &paraChildren = static_cast<DocPara *>(dn)->children();
    paraChildren.setAutoDelete(FALSE);
    QListIterator<DocNode> pli(paraChildren);
    for (DocNode *pn; (pn = pli.current()); ++pli) newChildren.append(pn);
    paraChildren.clear();
    paraChildren.setAutoDelete(TRUE);
  }
  children.clear();
  QListIterator<DocNode> nli(newChildren);
  for (DocNode *dn; (dn = nli.current()); ++nli)
  {
    children.append(dn);
    dn->setParent(root);
  }
}

DocAnchor::DocAnchor(DocNode *parent, const QCString &id, bool newAnchor)
{
  m_parent = parent;
  if (id.isEmpty()) warnDoc("Empty anchor label");
  bool isCitation = id.left(qstrlen(CiteConsts::anchorPrefix)) == CiteConsts::anchorPrefix;
  if (newAnchor)
  {
    m_anchor = id;
    // The entries of the citation page: the formats that name anchors by
    // page and anchor find them where the citations point.
    if (isCitation) m_file = convertNameToFile(CiteConsts::fileName, FALSE, TRUE);
    return;
  }
  if (isCitation)
  {
    if (Lumenta::citeDict && Lumenta::citeDict->find(id.mid(qstrlen(CiteConsts::anchorPrefix))))
    {
      m_file = convertNameToFile(CiteConsts::fileName, FALSE, TRUE);
      m_anchor = id;
    }
    else
    {
      warnDoc("Invalid cite anchor id `%s'", id.data());
      m_anchor = m_file = "invalid";
    }
    return;
  }
  SectionInfo *sec = findSectionLabel(id);
  if (sec)
  {
    m_file = sec->fileName;
    m_anchor = sec->label;
    rememberSection(sec);
  }
  else
  {
    warnDoc("Invalid anchor id `%s'", id.data());
    m_anchor = m_file = "invalid";
  }
}

// Citations need a bibliography; without one, or for an unknown label,
// the target is shown as written. A label the bibliography has no entry
// for (bibtex said so, or the bibliography could not be made) is shown
// as written too, without a link to an anchor that is not there.
DocCite::DocCite(DocNode *parent, const QCString &target, const QCString &)
{
  int numBibFiles = (int)options().CITE_BIB_FILES.count();
  m_parent = parent;
  ASSERT(!target.isEmpty());
  m_relPath = g_relPath;
  CiteInfo *cite = Lumenta::citeDict ? Lumenta::citeDict->find(target) : 0;
  if (numBibFiles > 0 && cite && !cite->text.isEmpty())
  {
    m_text = cite->text;
    m_ref = cite->ref;
    m_anchor = CiteConsts::anchorPrefix + cite->label;
    m_file = convertNameToFile(CiteConsts::fileName, FALSE, TRUE);
    return;
  }
  m_text = linkToText(SrcLangExt_Unknown, target, FALSE);
  if (numBibFiles == 0 || cite == 0) warnDoc("unable to resolve reference to `%s' for \\cite command", target.data());
}

static bool resolveSectionRef(const QCString &target, QCString &text, QCString &ref, QCString &file, QCString &anchor,
                              bool &toAnchor, bool &toSection, bool &isSubPage)
{
  SectionInfo *sec = findSectionLabel(target);
  if (sec == 0) return FALSE;
  bool isPage = sec->type == SectionInfo::Page;
  PageDef *pd = isPage && Lumenta::pageSDict ? Lumenta::pageSDict->find(target) : 0;
  isSubPage = pd && pd->hasParentPage();
  text = sec->title.isEmpty() ? sec->label : sec->title;
  ref = sec->ref;
  file = stripKnownExtensions(sec->fileName);
  toAnchor = sec->type == SectionInfo::Anchor;
  toSection = !toAnchor;
  if (!isPage || isSubPage) anchor = sec->label;
  rememberSection(sec);
  return TRUE;
}

DocRef::DocRef(DocNode *parent, const QCString &target, const QCString &context)
    : m_refToSection(FALSE), m_refToAnchor(FALSE), m_isSubPage(FALSE)
{
  m_parent = parent;
  ASSERT(!target.isEmpty());
  m_relPath = g_relPath;
  if (resolveSectionRef(target, m_text, m_ref, m_file, m_anchor, m_refToAnchor, m_refToSection, m_isSubPage))
  {
    return;
  }
  Definition *compound = 0;
  QCString anchor;
  if (resolveLink(context, target, TRUE, &compound, anchor, currentFileDef()))
  {
    bool isFile = compound && (compound->definitionType() == Definition::TypeFile ||
                               compound->definitionType() == Definition::TypePage);
    m_text = linkToText(compound ? compound->getLanguage() : SrcLangExt_Unknown, target, isFile);
    m_anchor = anchor;
    if (compound && compound->isLinkable())
    {
      if (anchor.isEmpty() && compound->definitionType() == Definition::TypeGroup &&
          static_cast<GroupDef *>(compound)->hasGroupTitle())
      {
        m_text = static_cast<GroupDef *>(compound)->groupTitle();
      }
      else if (compound->definitionType() == Definition::TypeMember &&
               static_cast<MemberDef *>(compound)->isObjCMethod())
      {
        MemberDef *md = static_cast<MemberDef *>(compound);
        m_text = md->objCMethodName(isLocalMember(md), g_inSeeBlock);
      }
      m_file = compound->getOutputFileBase();
      m_ref = compound->getReference();
      return;
    }
    if (compound && compound->definitionType() == Definition::TypeFile &&
        static_cast<FileDef *>(compound)->generateSourceFile())
    {
      m_file = compound->getSourceFileBase();
      m_ref = compound->getReference();
      return;
    }
  }
  m_text = target;
  warnDoc("unable to resolve reference to `%s' for \\ref command", target.data());
}

// Link texts: what the container's own loop does with the tokens that the
// shared handler declines.
static void warnDeclinedRefToken(int tok, const char *illegalCommandFormat, bool ignoreTags)
{
  switch (tok)
  {
    case TK_COMMAND: warnDoc(illegalCommandFormat, g_token->name.data()); break;
    case TK_SYMBOL: warnDoc("Unsupported symbol %s found", g_token->name.data()); break;
    case TK_HTMLTAG:
      if (ignoreTags) break;
      // fall through
    default: warnDoc("Unexpected token %s", tokToString(tok)); break;
  }
}

static void parseInlineText(DocNode *parent, QList<DocNode> &children, const char *illegalCommandFormat,
                            bool ignoreTags)
{
  int tok;
  while ((tok = doctokenizerYYlex()))
  {
    if (!defaultHandleToken(parent, tok, children)) warnDeclinedRefToken(tok, illegalCommandFormat, ignoreTags);
  }
}

void DocRef::parse()
{
  pushNode(this);
  parseInlineText(this, m_children, "Illegal command %s as part of a \\ref", TRUE);
  if (m_children.isEmpty() && !m_text.isEmpty())
  {
    g_insideHtmlLink = TRUE;
    docParserPushContext();
    internalValidatingParseDoc(this, m_children, m_text);
    docParserPopContext();
    g_insideHtmlLink = FALSE;
    flattenParagraphs(this, m_children);
  }
  handlePendingStyleCommands(this, m_children);
  popNode(this);
}

DocInternalRef::DocInternalRef(DocNode *parent, const QCString &ref) : m_relPath(g_relPath)
{
  m_parent = parent;
  int i = ref.find('#');
  if (i != -1)
  {
    m_file = ref.left(i);
    m_anchor = ref.mid(i + 1);
  }
  else
  {
    m_file = ref;
  }
}

void DocInternalRef::parse()
{
  pushNode(this);
  parseInlineText(this, m_children, "Illegal command %s as part of a \\ref", FALSE);
  handlePendingStyleCommands(this, m_children);
  popNode(this);
}

DocLink::DocLink(DocNode *parent, const QCString &target)
{
  m_parent = parent;
  m_refText = target.at(0) == '#' ? target.mid(1) : target;
  m_relPath = g_relPath;
  Definition *compound = 0;
  QCString anchor;
  if (!resolveLink(g_context, stripKnownExtensions(target), g_inSeeBlock, &compound, anchor, currentFileDef()))
  {
    warnDoc("unable to resolve link to `%s' for \\link command", target.data());
    return;
  }
  m_anchor = anchor;
  if (compound && compound->isLinkable())
  {
    m_file = compound->getOutputFileBase();
    m_ref = compound->getReference();
  }
  else if (compound && compound->definitionType() == Definition::TypeFile &&
           static_cast<FileDef *>(compound)->generateSourceFile())
  {
    m_file = compound->getSourceFileBase();
    m_ref = compound->getReference();
  }
}

// Handles one word of a link text; true when it ended the link.
static bool appendLinkTextWord(DocLink *link, QList<DocNode> &children, bool isJavaLink, QCString &result)
{
  const QCString &w = g_token->name;
  int brace = isJavaLink ? w.find('}') : -1;
  if (brace == -1)
  {
    children.append(new DocWord(link, w));
    return FALSE;
  }
  if (brace > 0) children.append(new DocWord(link, w.left(brace)));
  result = w.mid(brace + 1);
  return TRUE;
}

QCString DocLink::parse(bool isJavaLink, bool isXmlLink)
{
  QCString result;
  pushNode(this);
  int tok;
  bool done = FALSE;
  while (!done && (tok = doctokenizerYYlex()))
  {
    if (defaultHandleToken(this, tok, m_children, FALSE)) continue;
    switch (tok)
    {
      case TK_COMMAND:
        if (Mappers::cmdMapper->map(g_token->name) == CMD_ENDLINK)
        {
          if (isJavaLink) warnDoc("{@link.. ended with @endlink command");
          done = TRUE;
        }
        else if (isJavaLink)
        {
          // a Java label is text: "{@link JsonAdapter @JsonAdapter}"
          const char mark[2] = {g_token->cmdChar, '\0'};
          m_children.append(new DocWord(this, mark + g_token->name));
        }
        else
        {
          warnDoc("Illegal command %s as part of a \\link", g_token->name.data());
        }
        break;
      case TK_SYMBOL: warnDoc("Unsupported symbol %s found", g_token->name.data()); break;
      case TK_HTMLTAG:
        if (!isXmlLink || Mappers::htmlTagMapper->map(g_token->name) != XML_SEE)
          warnDoc("Unexpected xml/html command %s found", g_token->name.data());
        done = TRUE;
        break;
      case TK_WORD:
      case TK_LNKWORD: done = appendLinkTextWord(this, m_children, isJavaLink, result); break;
      default: warnDoc("Unexpected token %s", tokToString(tok)); break;
    }
  }
  if (!done) warnDoc("Unexpected end of comment while inside link command\n");
  if (m_children.isEmpty()) m_children.append(new DocWord(this, m_refText));
  handlePendingStyleCommands(this, m_children);
  popNode(this);
  return result;
}

void DocSecRefItem::parse()
{
  pushNode(this);
  doctokenizerYYsetStateTitle();
  parseInlineText(this, m_children, "Illegal command %s as part of a \\refitem", FALSE);
  doctokenizerYYsetStatePara();
  handlePendingStyleCommands(this, m_children);
  if (m_target.isEmpty())
  {
    warnDoc("reference to empty target");
  }
  else if (SectionInfo *sec = findSectionLabel(m_target))
  {
    m_file = sec->fileName;
    m_anchor = sec->label;
    rememberSection(sec);
  }
  else
  {
    warnDoc("reference to unknown section %s", m_target.data());
  }
  popNode(this);
}

static void handleRefItem(DocSecRefList *list)
{
  int tok = doctokenizerYYlex();
  if (tok != TK_WHITESPACE)
  {
    warnDoc("expected whitespace after \\refitem command");
    return;
  }
  tok = doctokenizerYYlex();
  if (tok != TK_WORD && tok != TK_LNKWORD)
  {
    warnDoc("unexpected token %s as the argument of \\refitem", tokToString(tok));
    return;
  }
  DocSecRefItem *item = new DocSecRefItem(list, g_token->name);
  list->children().append(item);
  item->parse();
}

void DocSecRefList::parse()
{
  pushNode(this);
  int tok = doctokenizerYYlex();
  while (tok == TK_WHITESPACE || tok == TK_NEWPARA) tok = doctokenizerYYlex();
  for (; tok; tok = doctokenizerYYlex())
  {
    if (tok == TK_WHITESPACE) continue;
    if (tok != TK_COMMAND)
    {
      warnDoc("Unexpected token %s inside section reference list", tokToString(tok));
      break;
    }
    int cmdId = Mappers::cmdMapper->map(g_token->name);
    if (cmdId == CMD_REFITEM)
    {
      handleRefItem(this);
      continue;
    }
    if (cmdId != CMD_ENDSECREFLIST) warnDoc("Illegal command %s as part of a \\secreflist", g_token->name.data());
    break;
  }
  popNode(this);
}

//---------------------------------------------------------------------------
// Parameter documentation checks

static ArgumentList *checkedArgumentList()
{
  return g_memberDef->isDocsForDefinition() ? g_memberDef->argumentList() : g_memberDef->declArgumentList();
}

static bool isFortranMember() { return g_memberDef->getLanguage() == SrcLangExt_Fortran; }

// The name an argument is documented by.
static QCString argumentCheckName(const Argument *a)
{
  QCString n = g_memberDef->isDefine() ? a->type : a->name;
  if (isFortranMember()) n = n.lower();
  n = n.stripWhiteSpace();
  if (n.right(3) == "...") n = n.left(n.length() - 3);
  return n;
}

static bool isPythonSelf(const QCString &name)
{
  return g_memberDef->getLanguage() == SrcLangExt_Python && name == "self";
}

static bool isArgumentNameChar(char c) { return isalnum((uchar)c) || c == '_' || (uchar)c >= 0x80; }

// Finds the next argument name of an entry's text from `pos` on: "x,y"
// names two, "$x" keeps its dollar and "args..." its dots.
static bool nextArgumentName(const QCString &text, uint &pos, QCString &name)
{
  uint len = text.length();
  for (; pos < len; pos++)
  {
    uint start = pos;
    if (text.at(pos) == '$' && pos + 1 < len && isArgumentNameChar(text.at(pos + 1))) pos++;
    if (!isArgumentNameChar(text.at(pos)))
    {
      pos = start;
      continue;
    }
    while (pos < len && isArgumentNameChar(text.at(pos))) pos++;
    while (pos < len && text.at(pos) == '.') pos++;
    name = text.mid(start, pos - start);
    return TRUE;
  }
  return FALSE;
}

static void warnAtMember(const QCString &text)
{
  QCString file = g_memberDef->getDefFileName();
  int line = g_memberDef->getDefLine();
  if (g_memberDef->inheritsDocsFrom() == 0) g_memberDef->documentationPlace(file, line);
  warn_doc_error(file, line, "%s", text.data());
}

static bool docErrorsWanted() { return options().WARN_IF_DOC_ERROR; }

// Whether `name` is a type parameter of the member being documented, as
// "@param <T>" names it.
static bool isMemberTypeParameter(const QCString &name)
{
  ArgumentList *tal = g_memberDef->templateArguments();
  if (tal == 0)
  {
    // a Java generic method keeps its parameters in its type: "static < T > T"
    QCString type = g_memberDef->typeString();
    if (!startsWithJavaTypeParameters(type)) return FALSE;
    for (const QCString &param : typeParameterDeclarations(type))
    {
      int end = 0;
      while (end < (int)param.length() && isId(param.at((uint)end))) end++;
      if (end > 0 && param.left((uint)end) == name) return TRUE;
    }
    return FALSE;
  }
  QListIterator<Argument> ali(*tal);
  for (Argument *a; (a = ali.current()); ++ali)
  {
    if (a->name == name) return TRUE;
    int i = (int)a->type.length();
    while (i > 0 && isId(a->type.at((uint)i - 1))) i--;
    if (a->name.isEmpty() && a->type.mid((uint)i) == name) return TRUE;
  }
  return FALSE;
}

static void checkArgumentName(const QCString &name, bool isParam)
{
  if (!docErrorsWanted() || g_memberDef == 0) return;
  QCString typeParam = name.stripWhiteSpace();
  if (isParam && typeParam.length() > 2 && typeParam.at(0) == '<' && typeParam.at(typeParam.length() - 1) == '>')
  {
    // a Java type parameter is no argument of the list
    QCString tName = typeParam.mid(1, typeParam.length() - 2).stripWhiteSpace();
    if (isMemberTypeParameter(tName)) return;
  }
  ArgumentList *al = checkedArgumentList();
  if (al == 0) return;
  uint pos = 0;
  QCString aName;
  while (nextArgumentName(name, pos, aName))
  {
    if (isFortranMember()) aName = aName.lower();
    bool found = FALSE;
    QListIterator<Argument> ali(*al);
    for (Argument *a; (a = ali.current()) && !found; ++ali)
    {
      if (argumentCheckName(a) == aName)
      {
        g_paramsFound.insert(aName, &g_paramsFound); // any non-null marker
        found = TRUE;
      }
    }
    if (found || !isParam) continue;
    QCString scope = g_memberDef->getScopeString();
    if (!scope.isEmpty()) scope += "::";
    QCString inheritedFrom;
    MemberDef *inherited = g_memberDef->inheritsDocsFrom();
    if (inherited)
    {
      inheritedFrom.sprintf(" inherited from member %s at line %d in file %s", inherited->name().data(),
                            inherited->docLine(), inherited->docFile().data());
    }
    warnAtMember("argument '" + aName + "' of command @param is not found in the argument list of " + scope +
                 g_memberDef->name() + argListToString(al, FALSE, TRUE) + inheritedFrom);
  }
}

static void checkUndocumentedParams()
{
  if (g_memberDef == 0 || !g_hasParamCommand || !docErrorsWanted()) return;
  ArgumentList *al = checkedArgumentList();
  if (al == 0) return;
  QCString missing;
  QListIterator<Argument> ali(*al);
  for (Argument *a; (a = ali.current()); ++ali)
  {
    QCString n = argumentCheckName(a);
    if (n.isEmpty() || g_paramsFound.find(n) || isPythonSelf(n) || !a->docs.isEmpty()) continue;
    if (!missing.isEmpty()) missing += "\n";
    missing += "  parameter '" + n + "'";
  }
  if (missing.isEmpty()) return;
  warnAtMember("The following parameters of " + g_memberDef->qualifiedName() + argListToString(al, FALSE, TRUE) +
               " are not documented:\n" + missing);
}

// Whether every named, non-void argument of `al` has documentation of
// its own.
static bool allArgumentsDocumented(ArgumentList *al)
{
  QListIterator<Argument> ali(*al);
  for (Argument *a; (a = ali.current()); ++ali)
  {
    if (!a->name.isEmpty() && a->type != "void" && !isPythonSelf(a->name) && a->docs.isEmpty()) return FALSE;
  }
  return TRUE;
}

static void detectNoDocumentedParams(MemberDef *md, bool hasParamCommand, bool hasReturnCommand)
{
  if (md == 0 || !options().WARN_NO_PARAMDOC) return;
  if (!md->hasDocumentedParams())
  {
    ArgumentList *al = md->argumentList();
    ArgumentList *declAl = md->declArgumentList();
    bool documented = hasParamCommand || al == 0 || al->isEmpty() || allArgumentsDocumented(al) ||
                      (declAl && allArgumentsDocumented(declAl));
    if (documented) md->setHasDocumentedParams(TRUE);
  }
  if (!md->hasDocumentedReturnType())
  {
    QCString type = md->typeString();
    if (hasReturnCommand || type.isEmpty() || type.find("void") != -1 || type.find("subroutine") != -1 ||
        md->isConstructor() || md->isDestructor())
    {
      md->setHasDocumentedReturnType(TRUE);
    }
  }
}

//---------------------------------------------------------------------------
// Simple sections and parameter sections

static const char *g_simpleSectTypeNames[] = {"unknown", "see",       "return", "author",    "author",    "version",
                                              "since",   "date",      "note",   "warning",   "copyright", "pre",
                                              "post",    "invariant", "remark", "attention", "user",      "rcs"};

QCString DocSimpleSect::typeString() const
{
  const int count = (int)(sizeof(g_simpleSectTypeNames) / sizeof(g_simpleSectTypeNames[0]));
  return (m_type >= 0 && (int)m_type < count) ? g_simpleSectTypeNames[m_type] : "unknown";
}

QCString simpleSectHeading(DocSimpleSect::Type type)
{
  Translator *tr = theTranslator;
  switch (type)
  {
    case DocSimpleSect::See: return tr->trSeeAlso();
    case DocSimpleSect::Return: return tr->trReturns();
    case DocSimpleSect::Author: return tr->trAuthor(TRUE, TRUE);
    case DocSimpleSect::Authors: return tr->trAuthor(TRUE, FALSE);
    case DocSimpleSect::Version: return tr->trVersion();
    case DocSimpleSect::Since: return tr->trSince();
    case DocSimpleSect::Date: return tr->trDate();
    case DocSimpleSect::Note: return tr->trNote();
    case DocSimpleSect::Warning: return tr->trWarning();
    case DocSimpleSect::Pre: return tr->trPrecondition();
    case DocSimpleSect::Post: return tr->trPostcondition();
    case DocSimpleSect::Copyright: return tr->trCopyright();
    case DocSimpleSect::Invar: return tr->trInvariant();
    case DocSimpleSect::Remark: return tr->trRemarks();
    case DocSimpleSect::Attention: return tr->trAttention();
    default: return QCString();
  }
}

// Appends a paragraph to `paras`, moving the last mark to it.
template <class L>
static DocPara *appendMarkedPara(DocNode *parent, L &paras)
{
  DocPara *par = new DocPara(parent);
  DocNode *last = paras.getLast();
  if (last == 0)
  {
    par->markFirst();
  }
  else
  {
    ASSERT(last->kind() == DocNode::Kind_Para);
    if (last->kind() == DocNode::Kind_Para) static_cast<DocPara *>(last)->markLast(FALSE);
  }
  par->markLast();
  return par;
}

int DocSimpleSect::parse(bool userTitle, bool needsSeparator)
{
  pushNode(this);
  if (userTitle)
  {
    m_title = new DocTitle(this);
    m_title->parse();
  }
  DocPara *par = appendMarkedPara(this, m_children);
  if (needsSeparator) m_children.append(new DocSimpleSectSep(this));
  m_children.append(par);
  int retval = par->parse();
  popNode(this);
  return retval;
}

int DocSimpleSect::parseXml()
{
  pushNode(this);
  int retval;
  for (;;)
  {
    DocPara *par = appendMarkedPara(this, m_children);
    m_children.append(par);
    retval = par->parse();
    if (retval == 0) break;
    if (retval == Ret_CloseXml)
    {
      retval = Ret_OK;
      break;
    }
  }
  popNode(this);
  return retval;
}

int DocSimpleSect::parseRcs()
{
  pushNode(this);
  m_title = new DocTitle(this);
  m_title->parseFromString(g_token->name);
  QCString text = g_token->text;
  docParserPushContext(TRUE);
  internalValidatingParseDoc(this, m_children, text);
  docParserPopContext(FALSE);
  popNode(this);
  return Ret_OK;
}

void DocSimpleSect::appendLinkWord(const QCString &word, const QCString &shown)
{
  DocPara *par;
  DocNode *last = m_children.getLast();
  if (last == 0 || last->kind() != Kind_Para)
  {
    par = new DocPara(this);
    m_children.append(par);
  }
  else
  {
    par = static_cast<DocPara *>(last);
    par->injectToken(TK_WORD, ",");
    g_token->chars = " ";
    par->injectToken(TK_WHITESPACE, " ");
  }
  g_inSeeBlock = TRUE;
  if (shown.isEmpty())
    par->injectToken(TK_LNKWORD, word);
  else if (!appendResolvedWord(par, par->children(), word, shown))
    par->children().append(new DocWord(par, shown));
  g_inSeeBlock = FALSE;
}

int DocParamSect::parse(const QCString &cmdName, bool xmlContext, Direction d)
{
  pushNode(this);
  if (d != Unspecified) m_hasInOutSpecifier = TRUE;
  DocParamList *pl = new DocParamList(this, m_type, d);
  DocNode *last = m_children.getLast();
  if (last)
  {
    ASSERT(last->kind() == DocNode::Kind_ParamList);
    if (last->kind() == DocNode::Kind_ParamList) static_cast<DocParamList *>(last)->markLast(FALSE);
  }
  pl->markLast();
  m_children.append(pl);
  int retval = xmlContext ? pl->parseXml(cmdName) : pl->parse(cmdName);
  popNode(this);
  return retval;
}

// A command token the tokenizer made of a command as written (the Java
// brace forms and formula references are made of other text).
static bool isWrittenCommand(const QCString &name)
{
  if (name.isEmpty() || !(isalpha((uchar)name.at(0)) || name.at(0) == '_')) return false;
  int id = Mappers::cmdMapper->map(name);
  return id != CMD_UNKNOWN && id != CMD_FORMULA && id != CMD_JAVALINK && id != CMD_JAVAVALUE &&
         id != CMD_INHERITDOC;
}

// Records and checks one documented name (in g_token->name) of an entry.
static void checkParamName(DocParamSect::Type t)
{
  if (t == DocParamSect::Param)
  {
    g_hasParamCommand = TRUE;
    checkArgumentName(g_token->name, TRUE);
  }
  else if (t == DocParamSect::RetVal)
  {
    g_hasReturnCommand = TRUE;
    checkArgumentName(g_token->name, FALSE);
  }
}

int DocParamList::parse(const QCString &cmdName)
{
  pushNode(this);
  int retval = Ret_OK;
  int line = doctokenizerYYlineno; // the command's
  int tok = doctokenizerYYlex();
  bool warned = tok != TK_WHITESPACE;
  if (warned)
    warn_doc_error(placeFile(line), placeLine(line), "expected whitespace after %s command", cmdName.data());
  // A command written straight after this one ("@param@return") is no name
  // to drop: it is read again where the names are due, and so ends them.
  if (tok == TK_COMMAND && isWrittenCommand(g_token->name))
    doctokenizerYYpushBackCommand();
  if (tok == TK_NEWPARA)
  {
    // The command ends its paragraph: it names nothing, and the paragraph
    // after it, whose first word is no name of it, stays as it is.
    popNode(this);
    return tok;
  }
  doctokenizerYYsetStateParam();
  while ((tok = doctokenizerYYlex()) == TK_WORD)
  {
    int sep = g_token->name.find('#');
    if (m_type == DocParamSect::Param && sep != -1)
    {
      handleParameterType(this, m_paramTypes, g_token->name.left(sep));
      g_token->name = g_token->name.mid(sep + 1);
      static_cast<DocParamSect *>(parent())->markTypeSpecifier();
    }
    checkParamName(m_type);
    handleLinkedWord(this, m_params);
  }
  doctokenizerYYsetStatePara();
  // a command where the first name was due ended the names, left unread
  if (!warned && tok == TK_WHITESPACE && g_token->chars.isEmpty() && m_params.isEmpty())
    warn_doc_error(placeFile(line), placeLine(line), "Illegal command \\%s as the argument of a \\%s command",
                   g_token->name.data(), cmdName.data());
  if (tok == 0)
  {
    warnEndOfComment(cmdName);
    retval = 0;
  }
  else
  {
    ASSERT(tok == TK_WHITESPACE);
    DocPara *par = new DocPara(this);
    m_paragraphs.append(par);
    retval = par->parse();
    par->markFirst();
    par->markLast();
  }
  popNode(this);
  return retval;
}

static bool isXmlParamEndTag(const QCString &name)
{
  int tagId = Mappers::htmlTagMapper->map(name);
  return tagId == XML_PARAM || tagId == XML_TYPEPARAM || tagId == XML_EXCEPTION;
}

int DocParamList::parseXml(const QCString &paramName)
{
  pushNode(this);
  g_token->name = paramName;
  checkParamName(m_type);
  handleLinkedWord(this, m_params);
  int retval;
  do
  {
    DocPara *par = new DocPara(this);
    retval = par->parse();
    if (par->isEmpty())
    {
      delete par;
      break;
    }
    DocPara *last = m_paragraphs.getLast();
    if (last)
      last->markLast(FALSE);
    else
      par->markFirst();
    par->markLast();
    m_paragraphs.append(par);
  } while (retval == Ret_CloseXml && !isXmlParamEndTag(g_token->name));
  if (retval == 0)
    warnDoc("unterminated param or exception tag");
  else
    retval = Ret_OK;
  popNode(this);
  return retval;
}

//---------------------------------------------------------------------------
// Simple lists, auto lists and titles

int DocSimpleList::parse()
{
  pushNode(this);
  int rv;
  do
  {
    DocSimpleListItem *li = new DocSimpleListItem(this);
    m_children.append(li);
    rv = li->parse();
  } while (rv == Ret_ListItem);
  popNode(this);
  return rv == TK_NEWPARA ? (int)Ret_OK : rv;
}

int DocSimpleListItem::parse()
{
  pushNode(this);
  int rv = m_paragraph->parse();
  m_paragraph->markFirst();
  m_paragraph->markLast();
  popNode(this);
  return rv;
}

int DocAutoList::parse()
{
  pushNode(this);
  int num = 1;
  int retval;
  do
  {
    if (g_token->id != -1) num = g_token->id;
    DocAutoListItem *li = new DocAutoListItem(this, m_indent, num++);
    m_children.append(li);
    retval = li->parse();
  } while (retval == TK_LISTITEM && m_indent == g_token->indent && m_isEnumList == g_token->isEnumList &&
           (g_token->id == -1 || g_token->id >= num));
  popNode(this);
  return retval;
}

// Parses one paragraph into `children` and keeps it only when it holds
// anything. The first paragraph made is marked first; `lastPar` follows the
// last one kept, and with `unmarkPrevious` the one before it loses its
// last mark.
static int parseKeptPara(DocNode *parent, QList<DocNode> &children, bool &first, DocPara *&lastPar, bool unmarkPrevious)
{
  DocPara *par = new DocPara(parent);
  if (first) par->markFirst();
  first = FALSE;
  int retval = par->parse();
  if (par->isEmpty())
  {
    delete par;
    return retval;
  }
  children.append(par);
  if (unmarkPrevious && lastPar) lastPar->markLast(FALSE);
  lastPar = par;
  return retval;
}

int DocAutoListItem::parse()
{
  pushNode(this);
  int retval;
  DocPara *lastPar = 0;
  bool first = TRUE;
  do
  {
    retval = parseKeptPara(this, m_children, first, lastPar, TRUE);
  } while (retval == TK_NEWPARA && g_token->indent > m_indent);
  if (lastPar) lastPar->markLast();
  popNode(this);
  return retval;
}

void DocTitle::parse()
{
  pushNode(this);
  doctokenizerYYsetStateTitle();
  parseInlineText(this, m_children, "Illegal command %s as part of a title section", FALSE);
  doctokenizerYYsetStatePara();
  handlePendingStyleCommands(this, m_children);
  popNode(this);
}

//---------------------------------------------------------------------------
// HTML lists, description lists and block quotes

// The first token that is not white space or a paragraph break.
static int skipBlankTokens()
{
  int tok;
  while ((tok = doctokenizerYYlex()) == TK_WHITESPACE || tok == TK_NEWPARA)
  {
  }
  return tok;
}

static const char *endTagMark() { return g_token->endTag ? "/" : ""; }

// Paragraphs of an item, data element or quote, up to a code other than a
// paragraph break.
static int parseParagraphLoop(DocNode *parent, QList<DocNode> &children)
{
  int retval;
  DocPara *par = 0;
  do
  {
    par = appendMarkedPara(parent, children);
    children.append(par);
    retval = par->parse();
  } while (retval == TK_NEWPARA);
  return retval;
}

int DocHtmlListItem::parse()
{
  pushNode(this);
  int retval = parseParagraphLoop(this, m_children);
  popNode(this);
  return retval;
}

int DocHtmlListItem::parseXml()
{
  pushNode(this);
  int retval;
  do
  {
    DocPara *par = appendMarkedPara(this, m_children);
    m_children.append(par);
    retval = par->parse();
  } while (retval != 0 && retval != Ret_ListItem && retval != Ret_CloseXml);
  popNode(this);
  return retval;
}

void DocHtmlList::appendPlaceholderItem() { m_children.append(new DocHtmlListItem(this, HtmlAttribList(), 1)); }

// Reads up to the first item; false (after a warning and a placeholder
// item) when the list holds none.
static bool findFirstHtmlListItem(DocHtmlList *list)
{
  int tok = skipBlankTokens();
  if (tok == TK_HTMLTAG)
  {
    int tagId = Mappers::htmlTagMapper->map(g_token->name);
    if (tagId == HTML_LI && !g_token->endTag) return TRUE;
    list->appendPlaceholderItem();
    bool ownEnd = g_token->endTag && ((tagId == HTML_UL && list->type() == DocHtmlList::Unordered) ||
                                      (tagId == HTML_OL && list->type() == DocHtmlList::Ordered));
    if (ownEnd)
    {
      warnDoc("empty list!");
    }
    else
    {
      warnDoc("expected <li> tag but found <%s%s> instead!", endTagMark(), g_token->name.data());
      doctokenizerYYpushBackHtmlTag(g_token->name);
    }
    return FALSE;
  }
  list->appendPlaceholderItem();
  if (tok == 0)
    warnDoc("unexpected end of comment while looking for a html list item");
  else
    warnDoc("expected <li> tag but found %s token instead!", tokToString(tok));
  return FALSE;
}

int DocHtmlList::parse()
{
  pushNode(this);
  int retval = Ret_OK;
  if (findFirstHtmlListItem(this))
  {
    int num = 1;
    do
    {
      DocHtmlListItem *li = new DocHtmlListItem(this, g_token->attribs, num++);
      m_children.append(li);
      retval = li->parse();
    } while (retval == Ret_ListItem);
    if (retval == 0)
    {
      warnDoc(m_type == Unordered ? "unexpected end of comment while inside <ul> block"
                                  : "unexpected end of comment while inside <ol> block");
    }
  }
  popNode(this);
  return retval == Ret_EndList ? (int)Ret_OK : retval;
}

// Reads up to the first <tag> of a list; false (after a warning) when
// something else comes first. `what` names the item in the end-of-text
// warning.
static bool findFirstTag(int tagId, const char *tag, const char *what)
{
  int tok = skipBlankTokens();
  if (tok == TK_HTMLTAG)
  {
    if (Mappers::htmlTagMapper->map(g_token->name) == tagId && !g_token->endTag) return TRUE;
    warnDoc("expected <%s> tag but found <%s> instead!", tag, g_token->name.data());
    doctokenizerYYpushBackHtmlTag(g_token->name);
  }
  else if (tok == 0)
  {
    warnDoc("unexpected end of comment while looking for a html %s", what);
  }
  else
  {
    warnDoc("expected <%s> tag but found %s token instead!", tag, tokToString(tok));
  }
  return FALSE;
}

int DocHtmlList::parseXml()
{
  pushNode(this);
  int retval = Ret_OK;
  if (findFirstTag(XML_ITEM, "item", "list item"))
  {
    int num = 1;
    do
    {
      DocHtmlListItem *li = new DocHtmlListItem(this, g_token->attribs, num++);
      m_children.append(li);
      retval = li->parseXml();
    } while (retval == Ret_ListItem);
    if (retval == 0)
    {
      warnDoc(m_type == Unordered ? "unexpected end of comment while inside <list type=\"bullet\"> block"
                                  : "unexpected end of comment while inside <list type=\"number\"> block");
    }
  }
  popNode(this);
  if (retval == Ret_EndList || retval == Ret_CloseXml || g_token->name == "list") return Ret_OK;
  return retval;
}

int DocHtmlBlockQuote::parse()
{
  pushNode(this);
  int retval = parseParagraphLoop(this, m_children);
  popNode(this);
  return retval == Ret_EndBlockQuote ? (int)Ret_OK : retval;
}

int DocHtmlDescData::parse()
{
  m_attribs = g_token->attribs;
  pushNode(this);
  int retval = parseParagraphLoop(this, m_children);
  popNode(this);
  return retval;
}

int DocHtmlDescList::parse()
{
  pushNode(this);
  int retval = Ret_OK;
  if (findFirstTag(HTML_DT, "dt", "description title"))
  {
    do
    {
      DocHtmlDescTitle *dt = new DocHtmlDescTitle(this, g_token->attribs);
      m_children.append(dt);
      DocHtmlDescData *dd = new DocHtmlDescData(this);
      m_children.append(dd);
      retval = dt->parse();
      if (retval == Ret_DescData)
        retval = dd->parse();
      else if (retval != Ret_DescTitle)
        break;
    } while (retval == Ret_DescTitle);
    if (retval == 0) warnDoc("unexpected end of comment while inside <dl> block");
  }
  popNode(this);
  return retval == Ret_EndDesc ? (int)Ret_OK : retval;
}

// \ref, \link and \javalink inside a description title.
static void handleDescTitleReference(DocNode *parent, QList<DocNode> &children, int cmdId, const QCString &cmdName)
{
  if (!readArgumentSeparator(cmdName)) return;
  bool isRef = cmdId == CMD_REF;
  if (isRef)
    doctokenizerYYsetStateRef();
  else
    doctokenizerYYsetStateLink();
  int tok = doctokenizerYYlex();
  if (tok != TK_WORD)
  {
    warnUnexpectedArgument(tok, cmdName);
    if (isRef) doctokenizerYYsetStatePara();
    return;
  }
  if (isRef)
  {
    DocRef *ref = new DocRef(parent, g_token->name, g_context);
    children.append(ref);
    ref->parse();
    doctokenizerYYsetStatePara();
    return;
  }
  doctokenizerYYsetStatePara();
  DocLink *lnk = new DocLink(parent, g_token->name);
  children.append(lnk);
  QCString leftOver = lnk->parse(cmdId == CMD_JAVALINK);
  if (!leftOver.isEmpty()) children.append(new DocWord(parent, leftOver));
}

// Handles a tag inside a description title; a boundary gives its code.
static int handleDescTitleTag(DocNode *parent, QList<DocNode> &children)
{
  int tagId = Mappers::htmlTagMapper->map(g_token->name);
  bool end = g_token->endTag;
  if (tagId == HTML_DD && !end) return Ret_DescData;
  if (tagId == HTML_DT && !end) return Ret_DescTitle;
  if (tagId == HTML_DL && end) return Ret_EndDesc;
  if ((tagId == HTML_DT || tagId == HTML_A) && end) return 0;
  if (tagId == HTML_A)
  {
    HtmlAttribList attribs = g_token->attribs;
    handleAHref(parent, children, attribs);
    return 0;
  }
  warnDoc("Unexpected html tag <%s%s> found within <dt> context", endTagMark(), g_token->name.data());
  return 0;
}

int DocHtmlDescTitle::parse()
{
  pushNode(this);
  int retval = 0;
  int tok;
  while (retval == 0 && (tok = doctokenizerYYlex()))
  {
    if (defaultHandleToken(this, tok, m_children)) continue;
    switch (tok)
    {
      case TK_COMMAND:
      {
        QCString cmdName = g_token->name;
        int cmdId = Mappers::cmdMapper->map(cmdName);
        if (cmdId == CMD_REF || cmdId == CMD_LINK || cmdId == CMD_JAVALINK)
          handleDescTitleReference(this, m_children, cmdId, cmdName);
        else
          warnDoc("Illegal command %s as part of a <dt> tag", cmdName.data());
        break;
      }
      case TK_SYMBOL: warnDoc("Unsupported symbol %s found", g_token->name.data()); break;
      case TK_HTMLTAG: retval = handleDescTitleTag(this, m_children); break;
      default: warnDoc("Unexpected token %s", tokToString(tok)); break;
    }
  }
  if (retval == 0) warnDoc("Unexpected end of comment while inside <dt> tag");
  handlePendingStyleCommands(this, m_children);
  popNode(this);
  return retval;
}

//---------------------------------------------------------------------------
// HTML tables

static bool isTag(int tagId, bool endTag)
{
  return Mappers::htmlTagMapper->map(g_token->name) == tagId && g_token->endTag == endTag;
}

// The value of the first attribute named `name` in any case; false when
// there is none.
static bool findAttributeNoCase(const HtmlAttribList &attribs, const char *name, QCString &value)
{
  HtmlAttribListIterator li(attribs);
  for (HtmlAttrib *opt; (opt = li.current()); ++li)
  {
    if (opt->name.lower() == name)
    {
      value = opt->value;
      return TRUE;
    }
  }
  return FALSE;
}

int DocHtmlCell::rowSpan() const
{
  QCString value;
  return findAttributeNoCase(m_attribs, "rowspan", value) ? value.toInt() : 0;
}

int DocHtmlCell::colSpan() const
{
  QCString value;
  int span = findAttributeNoCase(m_attribs, "colspan", value) ? value.toInt() : 1;
  return span >= 1 ? span : 1;
}

DocHtmlCell::Alignment DocHtmlCell::alignment() const
{
  QCString value;
  if (!findAttributeNoCase(m_attribs, "align", value)) return Left;
  value = value.lower();
  if (value == "center") return Center;
  if (value == "right") return Right;
  return Left;
}

// Paragraphs of a cell; the cell's own end tags end a paragraph only.
static int parseCellParagraphs(DocHtmlCell *cell, QList<DocNode> &children, int endTag1, int endTag2)
{
  int retval;
  do
  {
    DocPara *par = appendMarkedPara(cell, children);
    children.append(par);
    retval = par->parse();
    if (retval == TK_HTMLTAG && (isTag(endTag1, TRUE) || isTag(endTag2, TRUE))) retval = TK_NEWPARA;
  } while (retval == TK_NEWPARA);
  return retval;
}

int DocHtmlCell::parse()
{
  pushNode(this);
  int retval = parseCellParagraphs(this, m_children, HTML_TD, HTML_TH);
  popNode(this);
  return retval;
}

int DocHtmlCell::parseXml()
{
  pushNode(this);
  int retval = parseCellParagraphs(this, m_children, XML_ITEM, XML_DESCRIPTION);
  popNode(this);
  return retval;
}

int DocHtmlCaption::parse()
{
  pushNode(this);
  int retval = 0;
  int tok;
  while (retval == 0 && (tok = doctokenizerYYlex()))
  {
    if (defaultHandleToken(this, tok, m_children)) continue;
    switch (tok)
    {
      case TK_COMMAND: warnDoc("Illegal command %s as part of a <caption> tag", g_token->name.data()); break;
      case TK_SYMBOL: warnDoc("Unsupported symbol %s found", g_token->name.data()); break;
      case TK_HTMLTAG:
        if (isTag(HTML_CAPTION, TRUE))
          retval = Ret_OK;
        else
          warnDoc("Unexpected html tag <%s%s> found within <caption> context", endTagMark(),
                  g_token->name.data());
        break;
      default: warnDoc("Unexpected token %s", tokToString(tok)); break;
    }
  }
  if (retval == 0) warnDoc("Unexpected end of comment while inside <caption> tag");
  handlePendingStyleCommands(this, m_children);
  popNode(this);
  return retval;
}

// Reads the cells of a row; `xml` selects the XML cell tags, where every
// cell takes the row's heading flag.
static int parseRowCells(DocHtmlRow *row, QList<DocNode> &children, bool xml, bool isHeading)
{
  DocHtmlCell *cell = 0;
  int retval;
  do
  {
    cell = new DocHtmlCell(row, g_token->attribs, isHeading);
    if (children.isEmpty()) cell->markFirst();
    children.append(cell);
    retval = xml ? cell->parseXml() : cell->parse();
    if (!xml) isHeading = retval == Ret_TableHCell;
  } while (retval == Ret_TableCell || retval == Ret_TableHCell);
  cell->markLast();
  return retval;
}

int DocHtmlRow::parse()
{
  pushNode(this);
  int retval = Ret_OK;
  int tok = skipBlankTokens();
  if (tok == TK_HTMLTAG && (isTag(HTML_TD, FALSE) || isTag(HTML_TH, FALSE)))
  {
    retval = parseRowCells(this, m_children, FALSE, isTag(HTML_TH, FALSE));
  }
  else if (tok == TK_HTMLTAG)
  {
    warnDoc("expected <td> or <th> tag but found <%s> instead!", g_token->name.data());
    doctokenizerYYpushBackHtmlTag(g_token->name);
  }
  else if (tok != 0)
  {
    warnDoc("expected <td> or <th> tag but found %s token instead!", tokToString(tok));
  }
  popNode(this);
  return retval;
}

int DocHtmlRow::parseXml(bool isHeading)
{
  pushNode(this);
  int retval = Ret_OK;
  int tok = skipBlankTokens();
  if (tok == TK_HTMLTAG && (isTag(XML_TERM, FALSE) || isTag(XML_DESCRIPTION, FALSE)))
  {
    retval = parseRowCells(this, m_children, TRUE, isHeading);
  }
  else if (tok == TK_HTMLTAG)
  {
    warnDoc("expected <term> or <description> tag but found <%s> instead!", g_token->name.data());
    doctokenizerYYpushBackHtmlTag(g_token->name);
  }
  popNode(this);
  return retval;
}

// Reads up to the first row, the caption included; the code to go on with.
static int findFirstTableRow(DocHtmlTable *table, DocHtmlCaption *&caption)
{
  for (;;)
  {
    int tok = skipBlankTokens();
    if (tok == 0)
    {
      warnDoc("unexpected end of comment while looking for a <tr> or <caption> tag");
      return Ret_OK;
    }
    if (tok != TK_HTMLTAG)
    {
      warnDoc("expected <tr> tag but found %s token instead!", tokToString(tok));
      return Ret_OK;
    }
    if (isTag(HTML_TR, FALSE)) return Ret_TableRow;
    if (!isTag(HTML_CAPTION, FALSE))
    {
      warnDoc("expected <tr> or <caption> tag but found <%s%s> instead!", endTagMark(), g_token->name.data());
      return Ret_OK;
    }
    if (caption)
    {
      warnDoc("table already has a caption, found another one");
      return Ret_OK;
    }
    caption = new DocHtmlCaption(table, g_token->attribs);
    int retval = caption->parse();
    if (retval != Ret_OK) return retval;
  }
}

int DocHtmlTable::parse()
{
  pushNode(this);
  int retval = findFirstTableRow(this, m_caption);
  while (retval == Ret_TableRow)
  {
    DocHtmlRow *tr = new DocHtmlRow(this, g_token->attribs);
    m_children.append(tr);
    retval = tr->parse();
  }
  computeTableGrid();
  popNode(this);
  return retval == Ret_EndTable ? (int)Ret_OK : retval;
}

int DocHtmlTable::parseXml()
{
  pushNode(this);
  int retval = Ret_OK;
  int tok = skipBlankTokens();
  bool isHeader = tok == TK_HTMLTAG && isTag(XML_LISTHEADER, FALSE);
  if (tok == TK_HTMLTAG && (isHeader || isTag(XML_ITEM, FALSE))) retval = Ret_TableRow;
  while (retval == Ret_TableRow)
  {
    DocHtmlRow *tr = new DocHtmlRow(this, g_token->attribs);
    m_children.append(tr);
    retval = tr->parseXml(isHeader);
    isHeader = FALSE;
  }
  computeTableGrid();
  popNode(this);
  return retval == Ret_EndTable ? (int)Ret_OK : retval;
}

// Column arithmetic saturates: a span attribute may hold any number.
static int addColumns(int col, int n) { return n > INT_MAX - col ? INT_MAX : col + n; }

struct ActiveRowSpan
{
  int rowsLeft;
  int column;
};

void DocHtmlTable::computeTableGrid()
{
  // Spans are walked in the order they were recorded. A spent one never
  // matches again, so dropping it keeps the result and the walk short.
  std::vector<ActiveRowSpan> spans;
  int max = 0;
  int row = 1;
  QListIterator<DocNode> rli(m_children);
  for (DocNode *rowNode; (rowNode = rli.current()); ++rli)
  {
    int col = 1, cells = 0;
    if (rowNode->kind() == Kind_HtmlRow)
    {
      DocHtmlRow *tr = static_cast<DocHtmlRow *>(rowNode);
      QListIterator<DocNode> cli(tr->children());
      for (DocNode *cellNode; (cellNode = cli.current()); ++cli)
      {
        if (cellNode->kind() != Kind_HtmlCell) continue;
        DocHtmlCell *cell = static_cast<DocHtmlCell *>(cellNode);
        int rs = cell->rowSpan(), cs = cell->colSpan();
        for (const ActiveRowSpan &span : spans)
        {
          if (span.rowsLeft > 0 && span.column == col)
          {
            col = addColumns(span.column, 1);
            cells++;
          }
        }
        if (rs > 0) spans.push_back(ActiveRowSpan{rs, col});
        cell->setRowIndex(row);
        cell->setColumnIndex(col);
        col = addColumns(col, cs);
        cells++;
      }
      for (ActiveRowSpan &span : spans)
      {
        if (span.rowsLeft > 0) span.rowsLeft--;
      }
      spans.erase(std::remove_if(spans.begin(), spans.end(), [](const ActiveRowSpan &s) { return s.rowsLeft <= 0; }),
                  spans.end());
      tr->setVisibleCells(cells);
      tr->setRowIndex(row++);
    }
    max = std::max(max, col - 1);
  }
  m_numCols = max;
}

//---------------------------------------------------------------------------
// Formulas, cross-reference items, index entries, headers, hyperlinks and
// internal sections

DocFormula::DocFormula(DocNode *parent, int id) : m_relPath(g_relPath), m_id(id)
{
  m_parent = parent;
  QCString key;
  key.sprintf("\\form#%d", id);
  Formula *f = Lumenta::formulaNameDict ? Lumenta::formulaNameDict->find(key) : 0;
  if (f)
  {
    m_id = f->getId();
    m_name.sprintf("form_%d", m_id);
    m_text = f->getFormulaText();
  }
}

static bool xrefListShown(const QCString &key)
{
  if (key == "todo") return options().GENERATE_TODOLIST;
  if (key == "test") return options().GENERATE_TESTLIST;
  if (key == "bug") return options().GENERATE_BUGLIST;
  if (key == "deprecated") return options().GENERATE_DEPRECATEDLIST;
  return TRUE;
}

bool DocXRefItem::parse()
{
  RefList *refList = Lumenta::xrefLists ? Lumenta::xrefLists->find(m_key) : 0;
  if (refList == 0 || !xrefListShown(m_key)) return FALSE;
  RefItem *item = refList->getRefItem(m_id);
  ASSERT(item != 0);
  if (item == 0) return TRUE;
  if (g_memberDef && g_memberDef->name().at(0) == '@')
  {
    m_file = m_anchor = "@";
  }
  else
  {
    m_file = convertNameToFile(refList->listName(), FALSE, TRUE);
    m_anchor = item->listAnchor;
  }
  m_title = refList->sectionTitle();
  if (!item->text.isEmpty())
  {
    docParserPushContext();
    internalValidatingParseDoc(this, m_children, item->text);
    docParserPopContext();
  }
  return TRUE;
}

// What an escaped symbol stands for in an index entry; null for symbols
// an entry cannot hold.
static const char *indexEntrySymbolText(DocSymbol::SymType s)
{
  switch (s)
  {
    case DocSymbol::BSlash: return "\\";
    case DocSymbol::At: return "@";
    case DocSymbol::Less: return "<";
    case DocSymbol::Greater: return ">";
    case DocSymbol::Amp: return "&";
    case DocSymbol::Dollar: return "$";
    case DocSymbol::Hash: return "#";
    case DocSymbol::Percent: return "%";
    case DocSymbol::Apos:
    case DocSymbol::Rsquo: return "'";
    case DocSymbol::Quot: return "\"";
    case DocSymbol::Lsquo: return "`";
    case DocSymbol::Ldquo: return "``";
    case DocSymbol::Rdquo: return "''";
    case DocSymbol::Ndash: return "--";
    case DocSymbol::Mdash: return "---";
    case DocSymbol::DoubleColon: return "::";
    default: return 0;
  }
}

int DocIndexEntry::parse()
{
  pushNode(this);
  int tok = doctokenizerYYlex();
  if (tok != TK_WHITESPACE)
  {
    giveBackNewPara(tok);
    warnDoc("expected whitespace after \\addindex command");
    popNode(this);
    return Ret_OK;
  }
  doctokenizerYYsetStateTitle();
  m_entry = "";
  while ((tok = doctokenizerYYlex()))
  {
    switch (tok)
    {
      case TK_WHITESPACE: m_entry += " "; break;
      case TK_WORD:
      case TK_LNKWORD: m_entry += g_token->name; break;
      case TK_SYMBOL:
      {
        char letter = '\0';
        DocSymbol::SymType s = DocSymbol::decodeSymbol(g_token->name, &letter);
        const char *text = s != DocSymbol::DoubleColon ? indexEntrySymbolText(s) : 0;
        if (text)
          m_entry += text;
        else
          warnDoc("Unexpected symbol found as argument of \\addindex");
        break;
      }
      case TK_COMMAND:
      {
        const char *text = indexEntrySymbolText(escapedSymbol(Mappers::cmdMapper->map(g_token->name)));
        if (text)
          m_entry += text;
        else
          warnDoc("Unexpected command %s found as argument of \\addindex", g_token->name.data());
        break;
      }
      default: warnDoc("Unexpected token %s", tokToString(tok)); break;
    }
  }
  doctokenizerYYsetStatePara();
  m_entry = m_entry.stripWhiteSpace();
  popNode(this);
  return Ret_OK;
}

static int headerEndLevel(int tagId)
{
  switch (tagId)
  {
    case HTML_H1: return 1;
    case HTML_H2: return 2;
    case HTML_H3: return 3;
    case HTML_H4: return 4;
    case HTML_H5: return 5;
    case HTML_H6: return 6;
    default: return 0;
  }
}

// Handles a tag inside a header; true when it ended the header.
static bool handleHeaderTag(DocHtmlHeader *h, QList<DocNode> &children)
{
  int tagId = Mappers::htmlTagMapper->map(g_token->name);
  int endLevel = g_token->endTag ? headerEndLevel(tagId) : 0;
  if (endLevel)
  {
    if (endLevel != h->level())
    {
      QCString fmt;
      fmt.sprintf("<h%%d> ended with </h%d>", endLevel);
      warn_doc_error(placeFile(doctokenizerYYlineno), placeLine(doctokenizerYYlineno), fmt.data(), h->level());
    }
    return TRUE;
  }
  if (tagId == HTML_A)
  {
    if (!g_token->endTag)
    {
      HtmlAttribList attribs = g_token->attribs;
      handleAHref(h, children, attribs);
    }
  }
  else if (tagId == HTML_BR)
  {
    children.append(new DocLineBreak(h));
  }
  else
  {
    warn_doc_error(placeFile(doctokenizerYYlineno), placeLine(doctokenizerYYlineno),
                   "Unexpected html tag <%s%s> found within <h%d> context", endTagMark(), g_token->name.data(),
                   h->level());
  }
  return FALSE;
}

int DocHtmlHeader::parse()
{
  pushNode(this);
  int tok;
  bool done = FALSE;
  while (!done)
  {
    tok = doctokenizerYYlex();
    if (tok == 0)
    {
      warn_doc_error(placeFile(doctokenizerYYlineno), placeLine(doctokenizerYYlineno),
                     "Unexpected end of comment while inside <h%d> tag\n", m_level);
      break;
    }
    if (defaultHandleToken(this, tok, m_children)) continue;
    switch (tok)
    {
      case TK_COMMAND:
        warn_doc_error(placeFile(doctokenizerYYlineno), placeLine(doctokenizerYYlineno),
                       "Illegal command %s as part of a <h%d> tag", g_token->name.data(), m_level);
        break;
      case TK_HTMLTAG: done = handleHeaderTag(this, m_children); break;
      case TK_SYMBOL: warnDoc("Unsupported symbol %s found", g_token->name.data()); break;
      default: warnDoc("Unexpected token %s", tokToString(tok)); break;
    }
  }
  handlePendingStyleCommands(this, m_children);
  popNode(this);
  return Ret_OK;
}

int DocHRef::parse()
{
  pushNode(this);
  int tok;
  bool done = FALSE;
  while (!done)
  {
    tok = doctokenizerYYlex();
    if (tok == 0)
    {
      warnDoc("Unexpected end of comment while inside <a href=...> tag");
      break;
    }
    if (defaultHandleToken(this, tok, m_children)) continue;
    switch (tok)
    {
      case TK_COMMAND: warnDoc("Illegal command %s as part of a <a>..</a> block", g_token->name.data()); break;
      case TK_HTMLTAG:
        if (isTag(HTML_A, TRUE))
          done = TRUE;
        else if (isTag(HTML_IMG, FALSE)) // an image as the link, such as a badge
          handleImg(this, m_children, g_token->attribs);
        else
          warnDoc("Unexpected html tag <%s%s> found within <a href=...> context", endTagMark(),
                  g_token->name.data());
        break;
      case TK_SYMBOL: warnDoc("Unsupported symbol %s found", g_token->name.data()); break;
      default: warnDoc("Unexpected token %s", tokToString(tok)); break;
    }
  }
  handlePendingStyleCommands(this, m_children);
  popNode(this);
  return Ret_OK;
}

static int sectionResultForLevel(int level)
{
  switch (level)
  {
    case 1: return Ret_Section;
    case 2: return Ret_Subsection;
    case 3: return Ret_Subsubsection;
    case 4: return Ret_Paragraph;
    default: return -1;
  }
}

int DocInternal::parse(int level)
{
  pushNode(this);
  int retval;
  DocPara *lastPar = 0;
  bool first = TRUE;
  do
  {
    retval = parseKeptPara(this, m_children, first, lastPar, FALSE);
    if (retval == TK_LISTITEM) warnDoc("Invalid list item found");
    if (retval == Ret_CopyDoc) retval = handleDocCopy(this, m_children);
  } while (retval != 0 && retval != Ret_Section && retval != Ret_Subsection && retval != Ret_Subsubsection &&
           retval != Ret_Paragraph);
  if (lastPar) lastPar->markLast();
  while (retval == sectionResultForLevel(level))
  {
    DocSection *s = new DocSection(this, minLevel(level + Lumenta::subpageNestingLevel), g_token->sectionId);
    m_children.append(s);
    retval = s->parse();
  }
  if (retval == Ret_Internal) warnDoc("\\internal command found inside internal section");
  popNode(this);
  return retval;
}

//---------------------------------------------------------------------------
// Includes, snippets and copied documentation

// Splits `path` at "/" and backslashes onto `parts`, resolving "." and
// ".." by name.
static void appendPathParts(std::vector<QCString> &parts, const QCString &path)
{
  int start = 0, len = (int)path.length();
  for (int i = 0; i <= len; i++)
  {
    if (i < len && path.at((uint)i) != '/' && path.at((uint)i) != '\\') continue;
    QCString part = path.mid((uint)start, (uint)(i - start));
    start = i + 1;
    if (part == "..")
    {
      if (!parts.empty()) parts.pop_back();
    }
    else if (!part.isEmpty() && part != ".")
    {
      parts.push_back(part);
    }
  }
}

// The absolute path of `file` in the folder `dir`, its "." and ".." parts
// resolved by name; empty when they lead out of the folder. The resolved
// path is what gets opened, so ".." after a link inside the folder cannot
// lead elsewhere either.
static QCString pathInsideFolder(const char *dir, const QCString &file)
{
  std::vector<QCString> parts;
  appendPathParts(parts, QFileInfo(QString(dir)).absFilePath().utf8());
  std::vector<QCString> base = parts;
  appendPathParts(parts, file);
  if (parts.size() <= base.size() || !std::equal(base.begin(), base.end(), parts.begin())) return QCString();
  QCString result;
  for (const QCString &part : parts) result += "/" + part;
  return result;
}

static void readTextFileByName(const QCString &file, QCString &text)
{
  bool filter = options().FILTER_SOURCE_FILES;
  bool folderNamed = FALSE;
  const QStrList &examplePath = options().EXAMPLE_PATH;
  for (QListIterator<char> it(examplePath); const char *dir = it.current(); ++it)
  {
    QCString path = pathInsideFolder(dir, file);
    if (path.isEmpty()) continue;
    QFileInfo fi{QString(path)};
    if (fi.isDir()) folderNamed = TRUE;
    if (fi.exists() && !fi.isDir())
    {
      text = fileToString(path, filter, TRUE);
      return;
    }
  }
  bool ambig = FALSE;
  FileDef *fd = Lumenta::exampleNameDict ? findFileDef(Lumenta::exampleNameDict, file, ambig) : 0;
  if (fd)
    text = fileToString(fd->absFilePath(), filter, TRUE);
  else if (ambig)
    warnDoc("included file name %s is ambiguousPossible candidates:\n%s", file.data(),
            showFileDefMatches(Lumenta::exampleNameDict, file).data());
  else if (folderNamed)
    warnDoc("included file %s is a folder, not a file. Check your EXAMPLE_PATH", file.data());
  else
    warnDoc("included file %s is not found. Check your EXAMPLE_PATH", file.data());
}

static int countOccurrences(const QCString &text, const QCString &pattern)
{
  int count = 0;
  for (int i = text.find(pattern); i != -1; i = text.find(pattern, i + (int)pattern.length())) count++;
  return count;
}

void DocInclude::parse()
{
  readTextFileByName(m_file, m_text);
  switch (m_type)
  {
    case Include:
    case DontInclude:
    case IncWithLines:
      g_includeFileText = m_text;
      g_includeFileOffset = 0;
      g_includeFileLength = m_text.length();
      g_includeAfterSkip = FALSE;
      break;
    case Snippet:
      if (!m_blockId.isEmpty())
      {
        int count = countOccurrences(m_text, m_blockId);
        if (count != 2)
        {
          warn_doc_error(placeFile(doctokenizerYYlineno), placeLine(doctokenizerYYlineno),
                         "block marked with %s for \\snippet should appear twice in file %s, found it %d times\n",
                         m_blockId.data(), m_file.data(), count);
        }
      }
      break;
    default: break;
  }
}

// Scans one line of the include text from `o`: blank lines are skipped
// until a non-blank one was seen (`nonEmpty` carries that across calls).
// Sets the line's start and returns the position of its end.
static uint scanIncludeLine(uint o, bool &nonEmpty, uint &start)
{
  const char *p = g_includeFileText.data();
  start = o;
  for (; o < g_includeFileLength; o++)
  {
    char c = p[o];
    if (c == '\n')
    {
      if (nonEmpty) break;
      start = o + 1;
    }
    else if (!isspace((uchar)c))
    {
      nonEmpty = TRUE;
    }
  }
  return o;
}

static QCString includeText(uint from, uint to) { return g_includeFileText.mid(from, to - from); }

static bool lineMatches(uint start, uint end, const QCString &pattern)
{
  return includeText(start, end).find(pattern) != -1;
}

static uint afterLine(uint end) { return end < g_includeFileLength ? end + 1 : g_includeFileLength; }

// Scans lines from `o` until one holds the pattern; sets its start and end.
static bool findMatchingLine(uint o, const QCString &pattern, uint &start, uint &end)
{
  bool nonEmpty = FALSE;
  for (;;)
  {
    end = scanIncludeLine(o, nonEmpty, start);
    if (lineMatches(start, end, pattern)) return TRUE;
    if (end >= g_includeFileLength) return FALSE;
    o = end + 1;
  }
}

void DocIncOperator::parse()
{
  bool nonEmpty = FALSE;
  uint o = g_includeFileOffset, start = o, end;
  bool afterSkip = g_includeAfterSkip;
  g_includeAfterSkip = FALSE;
  switch (m_type)
  {
    case Line:
      // After a \skip the user has only placed the pointer; the line wanted
      // is the first one from there that holds the pattern.
      if (afterSkip && findMatchingLine(o, m_pattern, start, end))
      {
        m_text = includeText(start, end);
        g_includeFileOffset = afterLine(end);
        break;
      }
      end = scanIncludeLine(o, nonEmpty, start);
      if (lineMatches(start, end, m_pattern)) m_text = includeText(start, end);
      g_includeFileOffset = afterLine(end);
      break;
    case SkipLine:
    case Skip:
    case Until:
    {
      bool found = findMatchingLine(o, m_pattern, start, end);
      if (m_type == Skip)
      {
        g_includeFileOffset = start;
        g_includeAfterSkip = TRUE;
        break;
      }
      if (found) m_text = m_type == SkipLine ? includeText(start, end) : includeText(g_includeFileOffset, end);
      g_includeFileOffset = afterLine(end);
      break;
    }
  }
}

static QCString argumentsStart(const QCString &target, int &pos)
{
  pos = target.find('(');
  if (pos == -1) return QCString();
  int second = target.find('(', pos + 1);
  int close = target.find(')', pos + 1);
  if (second != -1 && close != -1 && close < second) pos = second; // operator()(int)
  return target.mid(pos);
}

static void takeDocs(Definition *d, QCString &doc, QCString &brief, Definition *&def)
{
  doc = d->documentation();
  brief = d->briefDescription();
  def = d;
}

// A compound named `fullName` (or, for groups, pages and files, `target`).
static Definition *findCompound(const QCString &fullName, const QCString &target)
{
  Definition *d = 0;
  if (Lumenta::classSDict && (d = Lumenta::classSDict->find(fullName))) return d;
  if ((d = findNamespaceFor(fullName, namespaceLookupLanguage()))) return d;
  if (Lumenta::groupSDict && (d = Lumenta::groupSDict->find(target))) return d;
  if (Lumenta::pageSDict && (d = Lumenta::pageSDict->find(target))) return d;
  bool ambig = FALSE;
  FileDef *fd = Lumenta::inputNameDict ? findFileDef(Lumenta::inputNameDict, target, ambig) : 0;
  return (fd && !ambig) ? fd : 0;
}

static bool findDocsForMemberOrCompound(const char *commandName, QCString &doc, QCString &brief, Definition *&def)
{
  doc = brief = "";
  def = 0;
  QCString target = substitute(commandName, "#", "::");
  if (target.isEmpty()) return FALSE;
  int argPos;
  QCString args = argumentsStart(target, argPos);
  QCString name = removeRedundantWhiteSpace(argPos == -1 ? target : target.left(argPos));

  MemberDef *md = 0;
  ClassDef *cd = 0;
  FileDef *fd = 0;
  NamespaceDef *nd = 0;
  GroupDef *gd = 0;
  QCString memberScope = g_context.find('.') != -1 ? QCString() : g_context;
  if (getDefs(memberScope, name, args.isEmpty() ? 0 : args.data(), md, cd, fd, nd, gd, FALSE, 0, TRUE) && md)
  {
    takeDocs(md, doc, brief, def);
    return TRUE;
  }
  QCString scope = g_context;
  for (;;)
  {
    QCString fullName = scope.isEmpty() ? target : scope + "::" + target;
    Definition *d = findCompound(fullName, target);
    if (d)
    {
      takeDocs(d, doc, brief, def);
      return TRUE;
    }
    if (scope.isEmpty()) return FALSE;
    int sep = scope.findRev("::");
    scope = sep == -1 ? QCString() : scope.left(sep);
  }
}

static int handleDocCopy(DocNode *parent, QList<DocNode> &children)
{
  QCString cmdName = g_token->name;
  int cmdId = Mappers::cmdMapper->map(cmdName);
  // A copy without its target costs the command alone: the text after it
  // (a later block of a joined text) is read on.
  int tok = 0;
  if (!readArgumentSeparator(cmdName, &tok)) return tok == 0 ? 0 : TK_NEWPARA;
  doctokenizerYYsetStateCopyTarget();
  tok = doctokenizerYYlex();
  if (tok == 0)
  {
    warnEndOfComment(cmdName, TRUE);
    return 0;
  }
  if (tok != TK_WORD && tok != TK_LNKWORD)
  {
    giveBackNewPara(tok);
    warnUnexpectedArgument(tok, cmdName);
    return TK_NEWPARA;
  }
  DocCopy *cpy = new DocCopy(parent, g_token->name, cmdId == CMD_COPYDOC || cmdId == CMD_COPYBRIEF,
                             cmdId == CMD_COPYDOC || cmdId == CMD_COPYDETAILS);
  cpy->parse(children);
  delete cpy;
  return TK_NEWPARA;
}

// The parameter bookkeeping of a text, merged with what copied texts add.
struct ParamInfo
{
  ParamInfo() : paramsFound(17) {}
  bool hasParamCommand = FALSE;
  bool hasReturnCommand = FALSE;
  QDict<void> paramsFound;

  void takeCurrent()
  {
    hasParamCommand = hasParamCommand || g_hasParamCommand;
    hasReturnCommand = hasReturnCommand || g_hasReturnCommand;
    QDictIterator<void> it(g_paramsFound);
    for (; it.current(); ++it)
    {
      if (paramsFound.find(it.currentKey()) == 0) paramsFound.insert(it.currentKey(), it.current());
    }
  }
  void restore() const
  {
    g_hasParamCommand = hasParamCommand;
    g_hasReturnCommand = hasReturnCommand;
    g_paramsFound.clear();
    QDictIterator<void> it(paramsFound);
    for (; it.current(); ++it) g_paramsFound.insert(it.currentKey(), it.current());
  }
};

// What one text may grow to by copying: copies of texts that copy twice
// double with every level. Counted from the start of the outermost text.
static const uint g_maxCopiedBytes = 1u << 20;
static const uint g_maxCopies = 1000;
static uint g_copiedBytes = 0;
static uint g_copies = 0;
static bool g_copyLimitWarned = FALSE;

static void resetCopyCount()
{
  g_copiedBytes = 0;
  g_copies = 0;
  g_copyLimitWarned = FALSE;
}

// True, after one warning per outermost text, when copying `bytes` more
// would take the text past the limit.
static bool copyGrowsTooMuch(uint bytes)
{
  if (g_copies < g_maxCopies && g_copiedBytes + bytes <= g_maxCopiedBytes)
  {
    g_copies++;
    g_copiedBytes += bytes;
    return FALSE;
  }
  if (!g_copyLimitWarned)
  {
    g_copyLimitWarned = TRUE;
    warn_doc_error(placeFile(doctokenizerYYlineno), placeLine(doctokenizerYYlineno),
                   "copied documentation grows past %u copies or %u bytes; the further \\copydoc commands are ignored",
                   g_maxCopies, g_maxCopiedBytes);
  }
  return TRUE;
}

static void parseCopiedText(DocNode *parent, QList<DocNode> &children, const QCString &text, ParamInfo &saved)
{
  internalValidatingParseDoc(parent, children, text + "\n");
  saved.takeCurrent();
}

// Where a copied part's text is read: the definition, and the context its
// names are looked up in.
struct CopySource
{
  Definition *def = 0;
  QCString context;
};

// The context a copy of `def` is parsed in; a global definition keeps the
// context of the text that copies it.
static QCString copyContext(Definition *def, const QCString &context)
{
  Definition *outer = def->definitionType() == Definition::TypeMember ? def->getOuterScope() : def;
  return outer && !isGlobalScope(outer) ? outer->name() : context;
}

// The target of a text that is nothing but one copy of the same part
// ("\copybrief x" for a brief), else empty. Copying such a text is copying
// its target.
static QCString forwardedCopyTarget(const QCString &text, bool brief)
{
  QCString s = text.stripWhiteSpace();
  const char *cmd = brief ? "copybrief" : "copydetails";
  uint len = qstrlen(cmd);
  const char *p = s.data();
  if (s.length() < len + 3 || (p[0] != '\\' && p[0] != '@') || qstrncmp(p + 1, cmd, len) != 0) return QCString();
  if (p[len + 1] != ' ' && p[len + 1] != '\t') return QCString();
  QCString target = s.mid(len + 2).stripWhiteSpace();
  for (const char *c = target.data(); c && *c; c++)
  {
    if (!isalnum((uchar)*c) && *c != '_' && *c != ':' && *c != '#' && *c != '~' && *c != '(' && *c != ')')
      return QCString();
  }
  return target;
}

// Where each definition's part ends up when its text only copies another:
// worked out once per definition, part and context, so a chain of copies
// costs one step per link and not one walk per member. Each entry keeps the
// text it was found for and is used only while that text is the same.
struct CopyForward
{
  QCString text;
  CopySource source;
};
static std::unordered_map<std::string, CopyForward> g_copyForwards;
static RunState g_copyForwardState;

static std::string copyForwardKey(Definition *def, bool brief, const QCString &context)
{
  QCString key;
  key.sprintf("%p:%c:", (void *)def, brief ? 'b' : 'd');
  key += context;
  return std::string(key.data(), key.length());
}

// The end of the chain of forwarding texts that starts at `def`'s part. A
// chain that comes back to itself ends where it closes, so that parsing
// from there meets the copy in progress and reports the cycle.
static CopySource copySource(Definition *def, bool brief, const QCString &context)
{
  if (g_copyForwardState.isStale()) g_copyForwards.clear();
  std::vector<std::pair<std::string, QCString>> path;
  std::unordered_set<Definition *> seen;
  CopySource result;
  bool cyclic = FALSE;
  Definition *cur = def;
  QCString ctx = context;
  for (;;)
  {
    QCString text = brief ? cur->briefDescription() : cur->documentation();
    std::string key = copyForwardKey(cur, brief, ctx);
    auto it = g_copyForwards.find(key);
    if (it != g_copyForwards.end() && it->second.text == text)
    {
      result = it->second.source;
      break;
    }
    QCString here = copyContext(cur, ctx);
    result.def = cur;
    result.context = here;
    QCString target = forwardedCopyTarget(text, brief);
    if (target.isEmpty()) break;
    if (!seen.insert(cur).second)
    {
      cyclic = TRUE;
      break;
    }
    QCString doc, briefText;
    Definition *next = 0;
    QCString savedContext = g_context;
    g_context = here;
    bool found = findDocsForMemberOrCompound(target, doc, briefText, next);
    g_context = savedContext;
    if (!found) break;
    path.emplace_back(key, text);
    cur = next;
    ctx = here;
  }
  if (!cyclic)
  {
    for (const auto &step : path) g_copyForwards[step.first] = CopyForward{step.second, result};
  }
  return result;
}

// Parses the chosen parts of `src`'s documentation in its place.
static void parseCopiedParts(DocNode *parent, QList<DocNode> &children, const CopySource &src, bool copyBrief,
                             bool copyDetails)
{
  Definition *def = src.def;
  if (g_copyStack.findRef(def) != -1)
  {
    warn_doc_error(placeFile(doctokenizerYYlineno), placeLine(doctokenizerYYlineno),
                   "recursive call chain of \\copydoc commands detected at %d\n", doctokenizerYYlineno);
    return;
  }
  // The copied text is parsed after the paragraph that asked for it has
  // ended, so the copy itself counts as a level.
  if (nestingTooDeep()) return;
  QCString brief = copyBrief ? def->briefDescription() : QCString();
  QCString doc = copyDetails ? def->documentation() : QCString();
  if (copyGrowsTooMuch(brief.length() + doc.length())) return;
  ParamInfo saved;
  saved.takeCurrent();

  docParserPushContext(FALSE);
  g_scope = def;
  g_context = src.context;
  g_styleStack.clear();
  g_nodeStack.clear();
  g_paramsFound.clear();
  g_copyStack.append(def);
  g_nesting++;
  if (copyBrief) parseCopiedText(parent, children, brief, saved);
  if (copyDetails) parseCopiedText(parent, children, doc, saved);
  g_nesting--;
  g_copyStack.removeRef(def);
  ASSERT(g_styleStack.isEmpty());
  ASSERT(g_nodeStack.isEmpty());
  docParserPopContext(TRUE);
  saved.restore();
}

void DocCopy::parse(QList<DocNode> &children)
{
  QCString doc, brief;
  Definition *def = 0;
  if (!findDocsForMemberOrCompound(m_link, doc, brief, def))
  {
    warnDoc("target %s of \\copydoc command not found", m_link.data());
    return;
  }
  QCString context = copyContext(def, g_context);
  CopySource briefSrc = m_copyBrief ? copySource(def, TRUE, context) : CopySource();
  CopySource detailsSrc = m_copyDetails ? copySource(def, FALSE, context) : CopySource();
  if (!m_copyBrief || !m_copyDetails || (briefSrc.def == detailsSrc.def && briefSrc.context == detailsSrc.context))
  {
    parseCopiedParts(m_parent, children, m_copyBrief ? briefSrc : detailsSrc, m_copyBrief, m_copyDetails);
    return;
  }
  parseCopiedParts(m_parent, children, briefSrc, TRUE, FALSE);
  parseCopiedParts(m_parent, children, detailsSrc, FALSE, TRUE);
}

//---------------------------------------------------------------------------
// Images, dot and msc files and VHDL flow charts

static QCString stripDirectory(const char *fileName)
{
  QCString name = fileName;
  int i = name.findRev('/');
  if (i == -1) i = name.findRev('\\');
  return i == -1 ? name : name.mid(i + 1);
}

struct ImageOutput
{
  DocImage::Type type;
  QCString Options::*dirOption;
  bool Options::*generateOption;
};

static const ImageOutput g_imageOutputs[] = {
    {DocImage::Html, &Options::HTML_OUTPUT, &Options::GENERATE_HTML},
    {DocImage::Latex, &Options::LATEX_OUTPUT, &Options::GENERATE_LATEX},
    {DocImage::Rtf, &Options::RTF_OUTPUT, &Options::GENERATE_RTF},
};

// Copies `in` to `outPath` whole, through a temporary beside it; false
// (after a warning) when the copy could not be written completely.
static bool copyImageFile(QFile &in, const QCString &outPath)
{
  bool ok = copyFileThroughReplace(in, outPath);
  if (!ok) warnDoc("could not write output image %s", outPath.data());
  return ok;
}

static void convertEpsToPdf(const QCString &baseName) { queueEpsToPdf(options().LATEX_OUTPUT + "/" + baseName); }

static QCString copyFoundImage(FileDef *fd, const char *fileName, DocImage::Type type)
{
  QCString result;
  QFile in(fd->absFilePath());
  if (!in.open(IO_ReadOnly))
  {
    warnDoc("could not open image %s", fileName);
    return result;
  }
  result = stripDirectory(fileName);
  const ImageOutput &o = g_imageOutputs[type];
  if (!(options().*o.generateOption)) return result;
  QCString outPath = options().*o.dirOption + "/" + result;
  // Opening the input itself for writing would truncate it before it is read.
  if (!isSameFile(fd->absFilePath(), outPath))
  {
    if (copyImageFile(in, outPath) && type == DocImage::Html && Lumenta::indexList)
      Lumenta::indexList->addImageFile(result);
  }
  QCString name = fd->name();
  if (type == DocImage::Latex && options().USE_PDFLATEX && name.right(4) == ".eps")
  {
    QCString baseName = name.left(name.length() - 4);
    convertEpsToPdf(baseName);
    return baseName;
  }
  return result;
}

// The name an image is looked up by among the registered image files: the
// name cleaned as a path, with the ".." parts that cleaning cannot resolve
// dropped, since no image outside the configured folders is ever opened and
// the folders named after them still select the file.
static QCString imageLookupName(const char *fileName)
{
  QCString name = QDir::cleanDirPath(QString(fileName)).utf8();
  while (name.left(3) == "../") name = name.mid(3);
  return name;
}

static QCString findAndCopyImage(const char *fileName, DocImage::Type type)
{
  bool ambig = FALSE;
  QCString lookupName = imageLookupName(fileName);
  FileDef *fd = Lumenta::imageNameDict ? findFileDef(Lumenta::imageNameDict, lookupName, ambig) : 0;
  if (fd) return copyFoundImage(fd, fileName, type);
  if (ambig)
  {
    QCString text;
    text.sprintf("image file name %s is ambiguous.\n", fileName);
    text += "Possible candidates:\n";
    text += showFileDefMatches(Lumenta::imageNameDict, lookupName);
    warnDoc("%s", text.data());
    return QCString();
  }
  QCString result = fileName;
  if (result.left(5) != "http:" && result.left(6) != "https:")
  {
    warnDoc("image file %s is not found in IMAGE_PATH: assuming external image.", fileName);
  }
  return result;
}

// Reads a caption; true when it ended at a size option. Without a format
// for them, declined commands pass silently.
static bool parseCaption(DocNode *parent, QList<DocNode> &children, const char *illegalCommandFormat,
                         bool sizeOptionEnds)
{
  int tok;
  while ((tok = doctokenizerYYlex()))
  {
    if (sizeOptionEnds && tok == TK_WORD && (g_token->name == "width=" || g_token->name == "height="))
    {
      doctokenizerYYsetStateTitleAttrValue();
      g_token->name = g_token->name.left(g_token->name.length() - 1);
      return TRUE;
    }
    if (defaultHandleToken(parent, tok, children)) continue;
    if (tok == TK_COMMAND && illegalCommandFormat == 0) continue;
    switch (tok)
    {
      case TK_COMMAND: warnDoc(illegalCommandFormat, g_token->name.data()); break;
      case TK_SYMBOL: warnDoc("Unsupported symbol %s found", g_token->name.data()); break;
      default: warnDoc("Unexpected token %s", tokToString(tok)); break;
    }
  }
  return FALSE;
}

// Reads "width=..." and "height=..." after a caption; returns the token
// that ended them.
static int readSizeOptions(QCString &width, QCString &height, int tok)
{
  while (tok == TK_WORD)
  {
    if (g_token->name == "width")
      width = g_token->chars;
    else if (g_token->name == "height")
      height = g_token->chars;
    else
      warnDoc("Unknown option %s after image title", g_token->name.data());
    tok = doctokenizerYYlex();
  }
  return tok;
}

void DocImage::parse()
{
  pushNode(this);
  doctokenizerYYsetStateTitle();
  // A size option right away ends the caption; its value comes next.
  parseCaption(this, m_children, "Illegal command %s as part of a \\image", TRUE);
  readSizeOptions(m_width, m_height, doctokenizerYYlex());
  doctokenizerYYsetStatePara();
  handlePendingStyleCommands(this, m_children);
  popNode(this);
}

// Finds a dot or msc file, with its extension added when needed.
static QCString findDiagramFile(FileNameDict *dict, const QCString &name, const char *ext, const char *kind,
                                const char *dirsOption)
{
  bool ambig = FALSE;
  FileDef *fd = dict ? findFileDef(dict, name, ambig) : 0;
  if (fd == 0 && !ambig && name.right(4) != ext) fd = dict ? findFileDef(dict, name + ext, ambig) : 0;
  if (fd) return fd->absFilePath();
  QCString text;
  if (ambig)
    text.sprintf("included %s file name %s is ambiguous.\nPossible candidates:\n", kind, name.data());
  else
    text.sprintf("included %s file %s is not found in any of the paths specified via %s!", kind, name.data(),
                 dirsOption);
  if (ambig) text += showFileDefMatches(dict, name);
  warnDoc("%s", text.data());
  return QCString();
}

template <class T>
static void parseDiagramFile(T *node, QList<DocNode> &children, QCString &width, QCString &height,
                             const char *illegalCommandFormat)
{
  pushNode(node);
  doctokenizerYYsetStateTitle();
  parseCaption(node, children, illegalCommandFormat, FALSE);
  int tok = readSizeOptions(width, height, doctokenizerYYlex());
  ASSERT(tok == 0);
  doctokenizerYYsetStatePara();
  handlePendingStyleCommands(node, children);
  popNode(node);
}

void DocDotFile::parse()
{
  parseDiagramFile(this, m_children, m_width, m_height, "Illegal command %s as part of a \\dotfile");
  m_file = findDiagramFile(Lumenta::dotFileNameDict, m_name, ".dot", "dot", "DOTFILE_DIRS");
}

void DocMscFile::parse()
{
  parseDiagramFile(this, m_children, m_width, m_height, "Illegal command %s as part of a \\mscfile");
  m_file = findDiagramFile(Lumenta::mscFileNameDict, m_name, ".msc", "msc", "MSCFILE_DIRS");
}

void DocVhdlFlow::parse()
{
  pushNode(this);
  doctokenizerYYsetStateTitle();
  parseCaption(this, m_children, 0, FALSE);
  doctokenizerYYlex();
  doctokenizerYYsetStatePara();
  handlePendingStyleCommands(this, m_children);
  popNode(this);
  vhdlCreateFlowChart(g_memberDef);
}

int DocPara::handleXmlListStartTag(const HtmlAttribList &attribs)
{
  QCString type;
  findAttribute(attribs, "type", &type);
  HtmlAttribList emptyList;
  if (type == "table")
  {
    DocHtmlTable *table = new DocHtmlTable(this, emptyList);
    m_children.append(table);
    return table->parseXml();
  }
  DocHtmlList *list =
      new DocHtmlList(this, emptyList, type == "number" ? DocHtmlList::Ordered : DocHtmlList::Unordered);
  m_children.append(list);
  return list->parseXml();
}

int DocPara::handleXmlParamStartTag(int tagId, const HtmlAttribList &attribs)
{
  QCString paramName;
  if (!findAttribute(attribs, "name", &paramName))
  {
    warnDoc("Missing 'name' attribute from <param> tag.");
    return Ret_OK;
  }
  if (paramName.isEmpty())
  {
    if (options().WARN_NO_PARAMDOC) warnDoc("empty 'name' attribute for <param> tag.");
    return Ret_OK;
  }
  return handleParamSection(paramName, tagId == XML_PARAM ? DocParamSect::Param : DocParamSect::TemplateParam, TRUE);
}

void DocPara::handleXmlParamRefStartTag(int tagId, const HtmlAttribList &attribs)
{
  QCString paramName;
  if (!findAttribute(attribs, "name", &paramName))
  {
    warnDoc("Missing 'name' attribute from <param%sref> tag.", tagId == XML_PARAMREF ? "" : "type");
    return;
  }
  m_children.append(new DocStyleChange(this, g_nodeStack.count(), DocStyleChange::Italic, TRUE));
  m_children.append(new DocWord(this, paramName));
  m_children.append(new DocStyleChange(this, g_nodeStack.count(), DocStyleChange::Italic, FALSE));
  m_children.append(new DocWhiteSpace(this, " "));
}

// A cref names a generic type with braces, "Box{T}.Get(int)": the name
// as it is looked up, "Box<T>::Get(int)".
static QCString crefName(const QCString &cref)
{
  if (cref.find('{') == -1) return cref;
  QCString name;
  int depth = 0;
  for (const char *c = cref.data(); *c; c++)
  {
    if (*c == '(') depth = -1; // the parameter list stays as written, but for braces
    if (*c == '{')
    {
      name += '<';
      if (depth >= 0) depth++;
    }
    else if (*c == '}')
    {
      name += '>';
      if (depth > 0) depth--;
    }
    else if (*c == '.' && depth == 0)
      name += "::";
    else
      name += *c;
  }
  return name;
}

// The target of a cref without its documentation-ID prefix ("T:N.V"
// names type N.V): the prefix names the kind and is not shown.
static QCString crefTarget(const QCString &cref)
{
  if (cref.length() > 2 && cref.at(1) == ':' && cref.at(2) != ':' && strchr("TMPFEN", cref.at(0))) return cref.mid(2);
  return cref;
}

// Whether `name`, as an explicit reference, finds something.
static bool crefResolves(const QCString &name)
{
  Definition *compound = 0;
  MemberDef *member = 0;
  bool inSeeBlock = g_inSeeBlock;
  g_inSeeBlock = TRUE;
  bool found = resolveWord(name, &compound, &member);
  g_inSeeBlock = inSeeBlock;
  return found;
}

// The namespaces a C# text may name a type from without its scope: its own
// scope and the outer ones, and those that the using directives of the file
// and of those scopes bring in.
static std::vector<QCString> crefScopes()
{
  std::vector<QCString> scopes;
  auto addUsed = [&scopes](const NamespaceSDict *used) {
    if (used == 0) return;
    NamespaceSDict::Iterator it(*used);
    for (NamespaceDef *nd; (nd = it.current()); ++it) scopes.push_back(nd->name());
  };
  for (QCString scope = g_context; !scope.isEmpty();)
  {
    scopes.push_back(scope);
    if (NamespaceDef *nd = findNamespaceFor(scope, SrcLangExt_CSharp)) addUsed(nd->getUsedNamespaces());
    int sep = scope.findRev("::");
    scope = sep == -1 ? QCString() : scope.left((uint)sep);
  }
  if (FileDef *fd = currentFileDef()) addUsed(fd->getUsedNamespaces());
  scopes.push_back(QCString());
  return scopes;
}

// The names of a type parameter list; empty for a list of another length.
static std::vector<QCString> declaredNames(const ArgumentList *al, size_t count)
{
  std::vector<QCString> names;
  if (al == 0 || al->count() != count) return names;
  ArgumentListIterator it(*al);
  for (Argument *a; (a = it.current()); ++it) names.push_back(a->name.isEmpty() ? a->type : a->name);
  return names;
}

// "X, Y" at its top-level commas.
static std::vector<QCString> splitTypeList(const QCString &list)
{
  std::vector<QCString> parts(1);
  int depth = 0;
  for (const char *c = list.data(); c && *c; c++)
  {
    if (*c == '<') depth++;
    if (*c == '>') depth--;
    if (*c == ',' && depth == 0)
      parts.emplace_back();
    else
      parts.back() += *c;
  }
  for (QCString &part : parts) part = part.stripWhiteSpace();
  return parts;
}

// Replaces the whole words of `text` that `renames` names.
static QCString renameWords(const QCString &text, const std::vector<std::pair<QCString, QCString>> &renames)
{
  QCString result;
  const char *c = text.data();
  while (c && *c)
  {
    if (!isId((uchar)*c))
    {
      result += *c++;
      continue;
    }
    QCString word;
    while (*c && isId((uchar)*c)) word += *c++;
    for (const auto &r : renames)
      if (r.first == word)
      {
        word = r.second;
        break;
      }
    result += word;
  }
  return result;
}

// The position after the '>' that closes the list opened at `lt`, or -1.
static int endOfTypeList(const QCString &s, int lt)
{
  int depth = 0;
  for (int i = lt; i < (int)s.length(); i++)
  {
    if (s.at((uint)i) == '<') depth++;
    if (s.at((uint)i) == '>' && --depth == 0) return i + 1;
  }
  return -1;
}

// The type parameters of the generic member `base` of `cd` that has
// `count` of them; a generic method carries its list in its name ("Run< TR >").
static std::vector<QCString> genericMemberParams(ClassDef *cd, const QCString &base, size_t count)
{
  if (cd == 0 || cd->memberNameInfoSDict() == 0) return {};
  MemberNameInfoSDict::Iterator it(*cd->memberNameInfoSDict());
  for (MemberNameInfo *mni; (mni = it.current()); ++it)
  {
    QCString name = mni->memberName();
    if (name.left(base.length()) != base) continue;
    QCString list = name.mid(base.length()).stripWhiteSpace();
    if (list.left(1) != "<" || list.right(1) != ">") continue;
    std::vector<QCString> names = splitTypeList(list.mid(1, list.length() - 2));
    if (names.size() == count) return names;
  }
  return {};
}

// A cref's brace lists are placeholders ("Pipe{TResult}" for "Pipe<T>",
// "Pipe{X}.Run{Y}(Y)" for "Pipe<T>::Run<TR>(TR)"): the generic types and
// methods it names, found by their number of type parameters, give the name
// with the lists they were declared with; null when none is found.
static QCString declaredGenericName(const QCString &name)
{
  if (name.find('<') == -1 || Lumenta::genericsDict == 0) return QCString();
  int paren = name.find('(');
  QCString path = paren == -1 ? name : name.left((uint)paren);
  QCString params = paren == -1 ? QCString() : name.mid((uint)paren);
  std::vector<std::pair<QCString, QCString>> renames;
  QCString result;
  ClassDef *scopeCd = 0;
  bool changed = FALSE;
  for (int pos = 0; pos < (int)path.length();)
  {
    // one segment "Name" or "Name<X, Y>"
    int lt = path.find('<', pos), sep = path.find("::", pos);
    int end = lt != -1 && (sep == -1 || lt < sep) ? endOfTypeList(path, lt) : sep;
    if (end == -1) end = (int)path.length();
    QCString segment = path.mid((uint)pos, (uint)(end - pos));
    pos = end + (path.mid((uint)end, 2) == "::" ? 2 : 0);
    int slt = segment.find('<');
    ClassDef *cd = 0;
    if (slt != -1)
    {
      QCString base = segment.left((uint)slt);
      std::vector<QCString> written = splitTypeList(segment.mid((uint)slt + 1, segment.length() - (uint)slt - 2));
      // the registry of generic classes knows no class nested in a generic one
      std::vector<QCString> scopes = result.isEmpty() ? crefScopes() : std::vector<QCString>{result};
      if (result.find('<') != -1) scopes.clear();
      for (const QCString &scope : scopes)
        if ((cd = Lumenta::genericsDict->find((scope.isEmpty() ? base : scope + "::" + base) + segment.mid((uint)slt))))
          break;
      std::vector<QCString> declared = cd ? declaredNames(cd->templateArguments(), written.size())
                                          : genericMemberParams(scopeCd, base, written.size());
      if (!declared.empty())
      {
        for (size_t i = 0; i < written.size(); i++) renames.emplace_back(written[i], declared[i]);
        result = cd ? cd->name() : result + "::" + base + "<" + renameWords(segment.mid((uint)slt + 1), renames);
        scopeCd = cd;
        changed = TRUE;
        continue;
      }
    }
    result += (result.isEmpty() ? "" : "::") + segment;
    scopeCd = 0;
  }
  return changed ? result + renameWords(params, renames) : QCString();
}

// The name under which a cref finds what it names: as written, with the
// declared generic lists, or in a namespace that a using directive brings in.
static QCString resolvableCref(const QCString &name)
{
  if (crefResolves(name)) return name;
  QCString declared = declaredGenericName(name);
  if (!declared.isEmpty() && crefResolves(declared)) return declared;
  if (name.left(2) == "::") return name;
  for (const QCString &scope : crefScopes())
  {
    if (scope.isEmpty()) continue;
    QCString scoped = scope + "::" + name;
    if (crefResolves(scoped)) return scoped;
  }
  return name;
}

// A generic name is shown as C# writes it: "Box<T>.Get(int)".
static QCString crefShown(const QCString &cref) { return substitute(substitute(cref, "{", "<"), "}", ">"); }

void DocPara::handleXmlSeeStartTag(const HtmlAttribList &attribs)
{
  QCString cref;
  QCString langword;
  if (!findAttribute(attribs, "cref", &cref) && findAttribute(attribs, "langword", &langword))
  {
    // a keyword of the language ("null", "true"), shown as code
    m_children.append(new DocStyleChange(this, g_nodeStack.count(), DocStyleChange::Code, TRUE));
    m_children.append(new DocWord(this, langword));
    m_children.append(new DocStyleChange(this, g_nodeStack.count(), DocStyleChange::Code, FALSE));
    return;
  }
  if (cref.isEmpty() && !findAttribute(attribs, "cref", &cref))
  {
    warnDoc("Missing 'cref' attribute from <see> tag.");
    return;
  }
  cref = crefTarget(cref);
  QCString generic = resolvableCref(crefName(cref));
  if (g_token->emptyTag)
  {
    bool inSeeBlock = g_inSeeBlock;
    g_inSeeBlock = TRUE;
    QCString shown = crefShown(cref);
    if (!appendResolvedWord(this, m_children, generic, shown))
    {
      // an explicit link, as {@link} is
      warnDoc("unable to resolve link to `%s' for \\link command", cref.data());
      m_children.append(new DocWord(this, shown));
    }
    g_inSeeBlock = inSeeBlock;
    return;
  }
  cref = generic;
  doctokenizerYYsetStatePara();
  DocLink *lnk = new DocLink(this, cref);
  m_children.append(lnk);
  QCString leftOver = lnk->parse(FALSE, TRUE);
  if (!leftOver.isEmpty()) m_children.append(new DocWord(this, leftOver));
}

void DocPara::handleXmlSeeAlsoStartTag(const HtmlAttribList &attribs)
{
  QCString cref;
  if (!findAttribute(attribs, "cref", &cref))
  {
    warnDoc("Missing 'cref' attribute from <seealso> tag.");
    return;
  }
  cref = crefTarget(cref);
  DocSimpleSect *ss = 0;
  for (DocNode *n = m_children.last(); n; n = m_children.prev())
  {
    if (n->kind() == Kind_SimpleSect && static_cast<DocSimpleSect *>(n)->type() == DocSimpleSect::See)
    {
      ss = static_cast<DocSimpleSect *>(n);
      break;
    }
  }
  if (ss == 0)
  {
    ss = new DocSimpleSect(this, DocSimpleSect::See);
    m_children.append(ss);
  }
  // a name that <see> finds only by its using directives or declared type
  // lists is linked so, shown as written
  QCString target = resolvableCref(crefName(cref));
  if (target != cref && crefResolves(target))
    ss->appendLinkWord(target, crefShown(cref));
  else
    ss->appendLinkWord(cref);
}

int DocPara::handleHtmlStartTag(const QCString &tagName, const HtmlAttribList &tagHtmlAttribs)
{
  int tagId = Mappers::htmlTagMapper->map(tagName);
  // "<code source=... region=.../>" of XML documentation shows an example
  // from another file, which is not read: it opens no block
  if (g_token->emptyTag && tagId == HTML_CODE && (g_xmlComment || (g_scope && g_scope->getLanguage() == SrcLangExt_CSharp)))
    return Ret_OK;
  if (g_token->emptyTag && isHtmlTagId(tagId) && tagId != HTML_IMG && tagId != HTML_BR)
  {
    warnDoc("HTML tags may not use the 'empty tag' XHTML syntax.");
  }
  const StyleTag *st = findStyleTag(tagId);
  if (st && !(tagId == HTML_CODE && g_xmlComment))
  {
    handleStyleEnter(this, m_children, st->style, &tagHtmlAttribs);
    return Ret_OK;
  }
  int retval = Ret_OK;
  switch (tagId)
  {
    case HTML_UNKNOWN:
    {
      HtmlAttribList attribs(tagHtmlAttribs); // toString moves the list's position
      warnDoc("Unsupported xml/html tag <%s> found", tagName.data());
      m_children.append(new DocWord(this, "<" + tagName + attribs.toString() + ">"));
      break;
    }
    case HTML_CODE: // inside XML documentation the content is a code block
      doctokenizerYYsetStateXmlCode();
      retval = handleStartCode();
      break;
    case HTML_PRE:
      handleStyleEnter(this, m_children, DocStyleChange::Preformatted, &tagHtmlAttribs);
      setInsidePreformatted(TRUE);
      doctokenizerYYsetInsidePre(TRUE);
      break;
    case HTML_P: retval = TK_NEWPARA; break;
    case HTML_BR: m_children.append(new DocLineBreak(this)); break;
    case HTML_HR: m_children.append(new DocHorRuler(this)); break;
    case HTML_IMG: handleImg(this, m_children, tagHtmlAttribs); break;
    case HTML_A: retval = handleAHref(this, m_children, tagHtmlAttribs); break;
    case HTML_H1:
    case HTML_H2:
    case HTML_H3:
    case HTML_H4:
    case HTML_H5:
    case HTML_H6: retval = handleHtmlHeader(tagHtmlAttribs, tagId - HTML_H1 + 1); break;
    case HTML_UL:
    case HTML_OL:
    {
      DocHtmlList *list =
          new DocHtmlList(this, tagHtmlAttribs, tagId == HTML_UL ? DocHtmlList::Unordered : DocHtmlList::Ordered);
      m_children.append(list);
      retval = list->parse();
      break;
    }
    case HTML_LI:
      if (insideUL(this) || insideOL(this))
        retval = Ret_ListItem;
      else
        warnDoc("lonely <li> tag found");
      break;
    case HTML_DL:
    {
      DocHtmlDescList *list = new DocHtmlDescList(this, tagHtmlAttribs);
      m_children.append(list);
      retval = list->parse();
      break;
    }
    case HTML_DT: retval = Ret_DescTitle; break;
    case HTML_DD: warnDoc("Unexpected tag <dd> found"); break;
    case HTML_TABLE:
    {
      DocHtmlTable *table = new DocHtmlTable(this, tagHtmlAttribs);
      m_children.append(table);
      retval = table->parse();
      break;
    }
    case HTML_TR: retval = Ret_TableRow; break;
    case HTML_TD: retval = Ret_TableCell; break;
    case HTML_TH: retval = Ret_TableHCell; break;
    case HTML_CAPTION: warnDoc("Unexpected tag <caption> found"); break;
    case HTML_BLOCKQUOTE:
    {
      DocHtmlBlockQuote *block = new DocHtmlBlockQuote(this, tagHtmlAttribs);
      m_children.append(block);
      retval = block->parse();
      break;
    }
    case XML_SUMMARY:
    case XML_REMARKS:
      g_xmlComment = TRUE; // from here on <code> starts a code block
      /* fall through */
    case XML_PARA:
    case XML_VALUE: retval = isEmpty() ? (int)Ret_OK : (int)TK_NEWPARA; break;
    case XML_DESCRIPTION:
    case XML_EXAMPLE:
    case XML_TERM:
      if (insideTable(this)) retval = Ret_TableCell;
      break;
    case XML_ITEM:
    case XML_LISTHEADER:
      if (insideTable(this))
        retval = Ret_TableRow;
      else if (insideUL(this) || insideOL(this))
        retval = Ret_ListItem;
      else
        warnDoc("lonely <item> tag found");
      break;
    case XML_LIST: retval = handleXmlListStartTag(tagHtmlAttribs); break;
    case XML_PARAM:
    case XML_TYPEPARAM: retval = handleXmlParamStartTag(tagId, tagHtmlAttribs); break;
    case XML_PARAMREF:
    case XML_TYPEPARAMREF: handleXmlParamRefStartTag(tagId, tagHtmlAttribs); break;
    case XML_EXCEPTION:
    {
      QCString exceptName;
      if (findAttribute(tagHtmlAttribs, "cref", &exceptName))
        retval = handleParamSection(crefTarget(exceptName), DocParamSect::Exception, TRUE);
      else
        warnDoc("Missing 'name' attribute from <exception> tag.");
      break;
    }
    case XML_RETURNS:
      retval = handleSimpleSection(DocSimpleSect::Return, TRUE);
      g_hasReturnCommand = TRUE;
      break;
    case XML_SEE: handleXmlSeeStartTag(tagHtmlAttribs); break;
    case XML_SEEALSO: handleXmlSeeAlsoStartTag(tagHtmlAttribs); break;
    case XML_INHERITDOC: handleInheritDoc(); break;
    case XML_INCLUDE:
    case XML_PERMISSION: break;
    default: ASSERT(0); break;
  }
  return retval;
}

int DocPara::handleHtmlEndTag(const QCString &tagName)
{
  int tagId = Mappers::htmlTagMapper->map(tagName);
  const StyleTag *st = findStyleTag(tagId);
  if (st)
  {
    handleStyleLeave(this, m_children, st->style, tagName.data());
    return Ret_OK;
  }
  int retval = Ret_OK;
  switch (tagId)
  {
    case HTML_UNKNOWN:
      warnDoc("Unsupported xml/html tag </%s> found", tagName.data());
      m_children.append(new DocWord(this, "</" + tagName + ">"));
      break;
    case HTML_PRE:
      handleStyleLeave(this, m_children, DocStyleChange::Preformatted, "pre");
      setInsidePreformatted(FALSE);
      doctokenizerYYsetInsidePre(FALSE);
      break;
    case HTML_P: retval = TK_NEWPARA; break;
    case HTML_UL:
      if (insideUL(this))
        retval = Ret_EndList;
      else
        warnDoc("found </ul> tag without matching <ul>");
      break;
    case HTML_OL:
      if (insideOL(this))
        retval = Ret_EndList;
      else
        warnDoc("found </ol> tag without matching <ol>");
      break;
    case HTML_LI:
      if (!insideLI(this)) warnDoc("found </li> tag without matching <li>");
      break;
    case HTML_DL: retval = Ret_EndDesc; break;
    case HTML_TABLE: retval = Ret_EndTable; break;
    case HTML_BLOCKQUOTE: retval = Ret_EndBlockQuote; break;
    case HTML_CAPTION: warnDoc("Unexpected tag </caption> found"); break;
    case HTML_BR: warnDoc("Illegal </br> tag found\n"); break;
    case HTML_H1:
    case HTML_H2:
    case HTML_H3:
    case HTML_H4:
    case HTML_H5:
    case HTML_H6:
    {
      QCString msg;
      msg.sprintf("Unexpected tag </h%d> found", tagId - HTML_H1 + 1);
      warnDoc("%s", msg.data());
      break;
    }
    case HTML_IMG: warnDoc("Unexpected tag </img> found"); break;
    case HTML_HR: warnDoc("Unexpected tag </hr> found"); break;
    case HTML_TR:
    case HTML_TD:
    case HTML_TH:
    case HTML_DT:
    case HTML_DD:
    case HTML_A:
    case XML_DESCRIPTION:
    case XML_INCLUDE:
    case XML_ITEM:
    case XML_LISTHEADER:
    case XML_PARAMREF:
    case XML_PERMISSION:
    case XML_TERM:
    case XML_TYPEPARAMREF: break;
    case XML_EXAMPLE:
    case XML_EXCEPTION:
    case XML_LIST:
    case XML_PARA:
    case XML_PARAM:
    case XML_REMARKS:
    case XML_RETURNS:
    case XML_SEE:
    case XML_SEEALSO:
    case XML_SUMMARY:
    case XML_TYPEPARAM:
    case XML_VALUE:
    case XML_INHERITDOC: retval = Ret_CloseXml; break;
    default: ASSERT(0); break;
  }
  return retval;
}

//---------------------------------------------------------------------------
// Block loops

// Keeps a parsed paragraph when it has content; returns whether it was kept.
static bool keepParagraph(QList<DocNode> &children, DocPara *par, DocPara *&lastPar)
{
  if (par->isEmpty())
  {
    delete par;
    return FALSE;
  }
  children.append(par);
  if (lastPar) lastPar->markLast(FALSE);
  lastPar = par;
  return TRUE;
}

// The paragraph loop shared by the root and the sections: parses paragraphs
// into `children` until a result that `endsLoop` accepts.
static int parseParagraphs(DocNode *parent, QList<DocNode> &children, bool (*endsLoop)(int))
{
  DocPara *lastPar = 0;
  bool isFirst = TRUE;
  int retval = 0;
  do
  {
    DocPara *par = new DocPara(parent);
    if (isFirst)
    {
      par->markFirst();
      isFirst = FALSE;
    }
    retval = par->parse();
    keepParagraph(children, par, lastPar);
    if (retval == TK_LISTITEM)
    {
      warnDoc("Invalid list item found");
    }
    else if (retval == Ret_CopyDoc)
    {
      retval = handleDocCopy(parent, children);
    }
    else if (parent->kind() == DocNode::Kind_Root)
    {
      if (retval == Ret_Subsection)
        warnDoc("found subsection command outside of section context!");
      else if (retval == Ret_Subsubsection)
        warnDoc("found subsubsection command outside of subsection context!");
      else if (retval == Ret_Paragraph)
        warnDoc("found paragraph command outside of subsubsection context!");
    }
  } while (!endsLoop(retval));
  if (lastPar) lastPar->markLast();
  return retval;
}

static bool endsRootLoop(int retval) { return retval == 0 || retval == Ret_Section || retval == Ret_Internal; }

static bool endsSectionLoop(int retval)
{
  return retval == 0 || retval == Ret_Section || retval == Ret_Subsection || retval == Ret_Subsubsection ||
         retval == Ret_Paragraph || retval == Ret_Internal;
}

static SectionInfo *findSection(const QCString &id)
{
  return (Lumenta::sectionDict && !id.isEmpty()) ? Lumenta::sectionDict->find(id) : 0;
}

// Appends sections of `level` for as long as the text holds commands of
// `command`'s kind; returns what ended the last one.
static int parseSubSections(DocNode *parent, QList<DocNode> &children, int command, int level)
{
  int retval = command;
  while (retval == command)
  {
    DocSection *s = new DocSection(parent, minLevel(level), g_token->sectionId);
    children.append(s);
    retval = s->parse();
  }
  return retval;
}

int DocSection::parse()
{
  // A style left open before the heading ends there: it does not run on
  // through this section and every one after it.
  dropUnclosedStyles(g_sectionLine, "end of section while expecting command </%s>");
  pushNode(this);
  SectionInfo *sec = findSection(m_id);
  if (sec)
  {
    m_file = sec->fileName;
    m_anchor = sec->label;
    m_title = sec->title.isEmpty() ? sec->label : sec->title;
    if (g_sectionDict && g_sectionDict->find(m_id) == 0) g_sectionDict->append(m_id, sec);
  }

  int retval = parseParagraphs(this, m_children, endsSectionLoop);

  int n = Lumenta::subpageNestingLevel;
  // A heading that skips a level (a \paragraph in a section) is read one
  // level below this section's, so that the text after it stays.
  while ((retval == Ret_Subsubsection && m_level <= n + 1) ||
         (retval == Ret_Paragraph && m_level <= n + 2 && m_level != minLevel(n + 3)))
  {
    warn_doc_error(placeFile(g_sectionLine), placeLine(g_sectionLine), "Unexpected %s command found inside %s!",
                   sectionLevelToName(retval == Ret_Subsubsection ? 3 : 4), sectionLevelToName(m_level));
    retval = parseSubSections(this, m_children, retval, m_level + 1);
  }
  if (retval == Ret_Subsection && m_level == n + 1)
  {
    retval = parseSubSections(this, m_children, Ret_Subsection, n + 2);
  }
  else if (retval == Ret_Subsubsection && m_level == n + 2)
  {
    retval = parseSubSections(this, m_children, Ret_Subsubsection, n + 3);
  }
  else if (retval == Ret_Paragraph && m_level == minLevel(n + 3))
  {
    retval = parseSubSections(this, m_children, Ret_Paragraph, n + 4);
  }
  else if (retval == Ret_Internal)
  {
    DocInternal *in = new DocInternal(this);
    m_children.append(in);
    retval = in->parse(m_level + 1);
  }
  popNode(this);
  return retval;
}

void DocRoot::parse()
{
  pushNode(this);
  doctokenizerYYsetStatePara();
  int retval = parseParagraphs(this, m_children, endsRootLoop);

  while (retval == Ret_Section)
  {
    if (findSection(g_token->sectionId) == 0)
    {
      // the heading goes, the text after it stays
      warnDoc("Invalid section id `%s'; ignoring section", g_token->sectionId.data());
      retval = parseParagraphs(this, m_children, endsRootLoop);
      continue;
    }
    DocSection *s = new DocSection(this, minLevel(1 + Lumenta::subpageNestingLevel), g_token->sectionId);
    m_children.append(s);
    retval = s->parse();
  }

  if (retval == Ret_Internal)
  {
    DocInternal *in = new DocInternal(this);
    m_children.append(in);
    in->parse(1);
  }
  handleUnclosedStyleCommands();
  popNode(this);
}

int internalValidatingParseDoc(DocNode *parent, QList<DocNode> &children, const QCString &doc)
{
  if (doc.isEmpty()) return Ret_OK;
  // The tokenizer reads the text in place: keep a copy alive while parsing.
  QCString text = doc;
  doctokenizerYYinit(text.data(), g_fileName.data());

  DocPara *lastPar = 0;
  DocNode *last = children.getLast();
  if (last && last->kind() == DocNode::Kind_Para) lastPar = static_cast<DocPara *>(last);
  bool markFirst = lastPar == 0;
  int retval;
  do
  {
    DocPara *par = new DocPara(parent);
    if (markFirst)
    {
      par->markFirst();
      markFirst = FALSE;
    }
    retval = par->parse();
    keepParagraph(children, par, lastPar);
    if (retval == Ret_CopyDoc) retval = handleDocCopy(parent, children);
  } while (retval == TK_NEWPARA);
  if (lastPar) lastPar->markLast();
  return retval;
}

// The escaped characters a plain text may hold.
static DocSymbol::SymType textEscapedSymbol(int cmdId)
{
  return cmdId == CMD_PIPE ? DocSymbol::Unknown : escapedSymbol(cmdId);
}

void DocText::parse()
{
  pushNode(this);
  doctokenizerYYsetStateText();
  int tok;
  while ((tok = doctokenizerYYlex()))
  {
    switch (tok)
    {
      case TK_WORD: m_children.append(new DocWord(this, g_token->name)); break;
      case TK_WHITESPACE: m_children.append(new DocWhiteSpace(this, g_token->chars)); break;
      case TK_SYMBOL: appendSymbol(this, m_children); break;
      case TK_COMMAND:
      {
        DocSymbol::SymType s = textEscapedSymbol(Mappers::cmdMapper->map(g_token->name));
        if (s != DocSymbol::Unknown)
          m_children.append(new DocSymbol(this, s));
        else
          warnDoc("Unexpected command `%s' found", g_token->name.data());
        break;
      }
      default: warnDoc("Unexpected token %s", tokToString(tok)); break;
    }
  }
  handleUnclosedStyleCommands();
  popNode(this);
}

//---------------------------------------------------------------------------
// Entry points

// The scope names are resolved from: a class or namespace itself, the scope
// of a page or group, else none.
static QCString contextName(Definition *ctx)
{
  if (ctx == 0 || isGlobalScope(ctx)) return QCString();
  switch (ctx->definitionType())
  {
    case Definition::TypeClass:
    case Definition::TypeNamespace: return ctx->name();
    case Definition::TypePage:
    {
      Definition *scope = static_cast<PageDef *>(ctx)->getPageScope();
      return (scope && !isGlobalScope(scope)) ? scope->name() : QCString();
    }
    case Definition::TypeGroup:
    {
      Definition *scope = static_cast<GroupDef *>(ctx)->getGroupScope();
      return (scope && !isGlobalScope(scope)) ? scope->name() : QCString();
    }
    default: return QCString();
  }
}

//---------------------------------------------------------------------------
// The items of a cross-reference list page: each item's text is read in the
// scope of the entity that holds it and at the place it was written, as on
// the entity's own page, so its references resolve there and its messages
// name that place.

struct ItemScopeState
{
  bool active = FALSE;
  Definition *scope = 0;
  QCString context;
  MemberDef *memberDef = 0;
  QCString fileName;
  int lineNr = 0;
};

static ItemScopeState g_pageScope; // the page's own, while an item's is in force
// The styles open when the item's text began: one its text leaves open ends
// with it, or it would run on into the items after it.
static uint g_itemStyleDepth = 0;
static int g_itemEndLine = 0; // the last line of the item's text

static void closeStylesOfItem(DocNode *parent, QList<DocNode> &children)
{
  int line = std::min(doctokenizerYYlineno, g_itemEndLine);
  DocStyleChange *top;
  while (g_styleStack.count() > g_itemStyleDepth && (top = g_styleStack.top()) &&
         top->position() == g_nodeStack.count())
  {
    warn_doc_error(placeFile(line), placeLine(line), g_unclosedStyleFormat, top->styleString());
    if (top->style() == DocStyleChange::Preformatted) doctokenizerYYsetInsidePre(FALSE);
    children.append(new DocStyleChange(parent, g_nodeStack.count(), top->style(), FALSE));
    g_styleStack.pop();
  }
}

static void leaveItemScope()
{
  if (!g_pageScope.active) return;
  g_scope = g_pageScope.scope;
  g_context = g_pageScope.context;
  g_memberDef = g_pageScope.memberDef;
  g_fileName = g_pageScope.fileName;
  doctokenizerYYsetFileName(g_fileName.data());
  doctokenizerYYlineno = g_pageScope.lineNr;
  g_pageScope = ItemScopeState();
}

// "\_itemscope <list> <id>." enters the scope of that item; id 0 leaves it.
static void handleItemScope(DocNode *parent, QList<DocNode> &children, const QCString &cmdName)
{
  if (!readArgumentSeparator(cmdName)) return;
  doctokenizerYYsetStateXRefItem();
  int tok = doctokenizerYYlex();
  doctokenizerYYsetStatePara();
  RefList *list = tok == Ret_OK && Lumenta::xrefLists ? Lumenta::xrefLists->find(g_token->name) : 0;
  RefItem *item = list && g_token->id > 0 ? list->getRefItem(g_token->id) : 0;
  if (g_pageScope.active) closeStylesOfItem(parent, children);
  g_itemStyleDepth = g_styleStack.count();
  if (item == 0)
  {
    leaveItemScope();
    return;
  }
  if (!g_pageScope.active)
  {
    g_pageScope.active = TRUE;
    g_pageScope.scope = g_scope;
    g_pageScope.context = g_context;
    g_pageScope.memberDef = g_memberDef;
    g_pageScope.fileName = g_fileName;
    g_pageScope.lineNr = doctokenizerYYlineno;
  }
  Definition *owner = item->scope;
  MemberDef *md = owner && owner->definitionType() == Definition::TypeMember ? static_cast<MemberDef *>(owner) : 0;
  Definition *scope = md ? md->getOuterScope() : owner;
  g_scope = scope;
  g_context = contextName(scope);
  g_memberDef = md;
  if (!item->file.isEmpty())
  {
    g_fileName = item->file;
    doctokenizerYYsetFileName(g_fileName.data());
    doctokenizerYYlineno = item->line;
  }
  const QCString &text = item->text;
  uint end = text.length();
  while (end > 0 && isspace((uchar)text.at(end - 1))) end--;
  g_itemEndLine = doctokenizerYYlineno + docTextLines(text.left(end));
}

// What a parse starts afresh and no saved context gives back.
static void resetTextState()
{
  resetFileDefCache();
  if (g_nesting == 0)
  {
    g_nestingWarned = FALSE; // once per outermost text
    resetCopyCount();
  }
}

// Resets the state that every entry point starts a text with.
static void resetParserState()
{
  g_nodeStack.clear();
  g_styleStack.clear();
  g_initialStyleStack.clear();
  g_initialStyleBlock = -1;
  g_inSeeBlock = FALSE;
  g_xmlComment = FALSE;
  g_insideHtmlLink = FALSE;
  g_includeFileText = "";
  g_includeFileOffset = 0;
  g_includeFileLength = 0;
  g_includeAfterSkip = FALSE;
  g_hasParamCommand = FALSE;
  g_hasReturnCommand = FALSE;
  g_paramsFound.setAutoDelete(FALSE);
  g_paramsFound.clear();
  resetTextState();
}

static void printTree(DocNode *root)
{
  if (!Debug::isFlagSet(Debug::PrintTree)) return;
  PrintDocVisitor v;
  root->accept(&v);
}

// The blocks of the detailed text of `md` or `ctx` when `input` starts
// with that text (a writer may append to it), read from where it was stored.
static std::vector<DocBlockPlace> blockPlaces(const Definition *md, const Definition *ctx, const char *input,
                                             const char *fileName, int startLine)
{
  std::vector<DocBlockPlace> places;
  for (const Definition *d : {md, ctx})
  {
    if (d == 0 || d->docBlockPlaces().empty()) continue;
    if (d->docLine() != startLine || d->docFile() != fileName) continue;
    QCString doc = d->documentation();
    if (input == 0 || qstrncmp(input, doc.data(), doc.length()) != 0) continue;
    places = d->docBlockPlaces();
    break;
  }
  return places;
}

static DocRoot *parseDocTree(bool textOnly, const char *fileName, int startLine, Definition *ctx, MemberDef *md,
                             const char *input, bool indexWords, bool isExample, const char *exampleName,
                             bool singleLine, bool linkFromIndex, const std::vector<DocBlockPlace> *places)
{
  docParserPushContext(TRUE);
  g_textOnly = textOnly;
  // an inherited text means the names of the scope it was written in
  Definition *nameScope = ctx;
  if (MemberDef *provider = md ? md->inheritsDocsFrom() : 0)
  {
    if (provider->getOuterScope()) nameScope = provider->getOuterScope();
  }
  g_context = contextName(nameScope);
  g_scope = nameScope;
  // the names of a text mean the scopes of its own language first
  Definition *writer = md ? static_cast<Definition *>(md) : ctx;
  NamespaceLookupLanguage lookupLanguage(writer ? writer->getLanguage() : SrcLangExt_Unknown);

  // Only the search indexer reads the words; without one nothing is added.
  g_searchUrl = "";
  if (indexWords && Lumenta::searchIndex)
  {
    // The words of the text belong to the entity documented, on its page.
    Definition *owner = md ? static_cast<Definition *>(md) : ctx;
    if (owner)
    {
      g_searchUrl = owner->getOutputFileBase();
      Lumenta::searchIndex->setCurrentDoc(owner, owner->anchor(), FALSE);
    }
  }

  g_fileName = fileName;
  g_relPath = (ctx && !linkFromIndex) ? relativePathToRoot(ctx->getOutputFileBase()) : QCString();
  g_memberDef = md;
  resetParserState();
  g_isExample = isExample;
  g_exampleName = exampleName;
  g_sectionDict = 0;

  doctokenizerYYlineno = startLine;
  QCString inpStr = input;
  uint inpLen = inpStr.length();
  if (inpLen > 0 && inpStr.at(inpLen - 1) != '\n') inpStr += '\n';
  doctokenizerYYinit(inpStr.data(), g_fileName.data());
  doctokenizerYYsetPlaces(g_fileName.data(), startLine,
                          places ? *places : blockPlaces(md, ctx, input, fileName, startLine));
  // the text ends on the line its final line end closes
  doctokenizerYYsetTextEnd(startLine + docTextLines(inpStr) - 1);

  ItemScopeState outerPageScope = g_pageScope;
  g_pageScope = ItemScopeState();
  DocRoot *root = new DocRoot(md != 0, singleLine);
  root->parse();
  leaveItemScope(); // even when the text swallowed the command that leaves it
  g_pageScope = outerPageScope;
  printTree(root);

  checkUndocumentedParams();
  detectNoDocumentedParams(g_memberDef, g_hasParamCommand, g_hasReturnCommand);

  docParserPopContext(FALSE);
  return root;
}

DocRoot *validatingParseDoc(const char *fileName, int startLine, Definition *ctx, MemberDef *md, const char *input,
                            bool indexWords, bool isExample, const char *exampleName, bool singleLine,
                            bool linkFromIndex, const std::vector<DocBlockPlace> *places)
{
  return parseDocTree(FALSE, fileName, startLine, ctx, md, input, indexWords, isExample, exampleName, singleLine,
                      linkFromIndex, places);
}

DocText *validatingParseText(const char *input)
{
  docParserPushContext(TRUE);
  g_textOnly = FALSE;
  g_context = "";
  g_fileName = "<parseText>";
  g_relPath = "";
  g_memberDef = 0;
  resetParserState();
  g_isExample = FALSE;
  g_exampleName = "";
  g_searchUrl = "";

  DocText *txt = new DocText;
  if (input)
  {
    doctokenizerYYlineno = 1;
    doctokenizerYYinit(input, g_fileName.data());
    txt->parse();
    printTree(txt);
  }
  docParserPopContext(FALSE);
  return txt;
}

//---------------------------------------------------------------------------
// The seams through which the lower layers reach the parser

namespace
{

bool findSectionsHook(const char *input, Definition *d, MemberGroup *mg, const char *fileName)
{
  return doctokenizerYYFindSections(input, d, mg, fileName);
}

} // namespace

static bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The bytes a text of plain words may hold besides letters, digits and
// single blanks: none starts a command, tag, entity, address, link
// separator or quoted text, or needs an escape in the plain text.
static bool isPlainWordByte(uchar c)
{
  if (c >= 0x80 || isAsciiLetter((char)c) || (c >= '0' && c <= '9')) return true;
  return c != '\0' && strchr("!()*+,-./;=?[]^_`|~", c) != 0;
}

// A text of plain words, read by the parser into words and blanks only:
// each line starts with a letter (no list item, no end of a list), no
// blank line, no blank at a line's end and no two blanks in a row (a word
// may take a blank of its own, "f() const", where a blank between words
// is written as one). Its plain text is the text itself with a blank for
// each line end and a blank after the last word; false for any other text.
bool plainWordsText(const QCString &doc, QCString &text)
{
  const char *p = doc.data();
  uint n = doc.length();
  if (n == 0 || !isAsciiLetter(p[0])) return false;
  std::string result;
  result.reserve(n + 1);
  uint i = 0, line = 0;
  while (i < n)
  {
    char c = p[i];
    if (c == '\n')
    {
      result.append(p + line, i - line);
      i++;
      while (i < n && (p[i] == ' ' || p[i] == '\t')) i++;
      line = i;
      if (i == n && p[n - 1] == '\n') break; // the line end the parser would add
      if (i == n || !isAsciiLetter(p[i])) return false;
      result += ' ';
      continue;
    }
    if (c == ' ' ? (i + 1 == n || p[i + 1] == ' ' || p[i + 1] == '\n') : !isPlainWordByte((uchar)c)) return false;
    i++;
  }
  result.append(p + line, n - line);
  result += ' ';
  text = QCString(result.data(), (uint)result.size());
  return true;
}

// Whether the words of a text show as written in its plain text, as the
// parser reads them: see handleLinkedWord.
static bool plainWordsShowAsWritten() { return !autolinkSupport() || !modelHasObjC(); }

// The plain text of a documentation text (tooltips).
QCString commentAsTextHook(Definition *scope, MemberDef *md, const QCString &doc, const QCString &fileName, int lineNr)
{
  QCString plain;
  if (!Debug::isFlagSet(Debug::PrintTree) && plainWordsShowAsWritten() && plainWordsText(doc, plain))
  {
    // what parsing it would have left behind
    resetTextState();
    detectNoDocumentedParams(md, FALSE, FALSE);
    return plain;
  }
  QGString s;
  DocRoot *root = parseDocTree(TRUE, fileName, lineNr, scope, md, doc, FALSE, FALSE, 0, FALSE, FALSE, 0);
  {
    FTextStream t(&s);
    TextDocVisitor visitor(t);
    root->accept(&visitor);
  }
  delete root;
  return s.data();
}

void installDocParser()
{
  Mappers::createMappers();
  setDocFindSectionsHook(findSectionsHook);
  setCommentAsTextHook(commentAsTextHook);
}

void cleanUpDocParser()
{
  setCommentAsTextHook(0);
  setDocFindSectionsHook(0);
  doctokenizerYYcleanup();
  Mappers::freeMappers();
}
