// The validating documentation parser: a recursive-descent parser over the
// tokens of the documentation tokenizer that builds the DocNode tree. Its
// state lives in file-level variables, saved on a context stack whenever one
// text is parsed inside another.
#include "doc/docparser.h"

#include "qdict.h"
#include "qstack.h"

#include "base/debug.h"
#include "config/config.h"
#include "config/message.h"
#include "doc/cmdmapper.h"
#include "doc/doctokenizer.h"
#include "doc/printdocvisitor.h"
#include "model/definition.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/section.h"
#include "output/outputlist.h"
#include "util/util.h"

//---------------------------------------------------------------------------
// Parser state

static Definition *g_scope;
static QCString g_context;
static bool g_inSeeBlock;
static bool g_xmlComment;
static bool g_insideHtmlLink;
static QStack<DocNode> g_nodeStack;
static QStack<DocStyleChange> g_styleStack;
static QStack<DocStyleChange> g_initialStyleStack;
static QList<Definition> g_copyStack;
static QCString g_fileName;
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

//! One saved set of the parser state.
struct DocParserContext
{
  DocParserContext() : paramsFound(17) {}

  Definition *scope = 0;
  QCString context;
  bool inSeeBlock = FALSE;
  bool xmlComment = FALSE;
  bool insideHtmlLink = FALSE;
  QStack<DocNode> nodeStack;
  QStack<DocStyleChange> styleStack;
  QStack<DocStyleChange> initialStyleStack;
  QList<Definition> copyStack;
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

  TokenInfo *token = 0;
};

static QStack<DocParserContext> g_parserStack;

static void ensureParserStackOwnsContexts()
{
  g_parserStack.setAutoDelete(TRUE);
}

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
  ctx->nodeStack = g_nodeStack;
  ctx->styleStack = g_styleStack;
  ctx->initialStyleStack = g_initialStyleStack;
  ctx->copyStack = g_copyStack;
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
  g_nodeStack = ctx->nodeStack;
  g_styleStack = ctx->styleStack;
  g_initialStyleStack = ctx->initialStyleStack;
  g_copyStack = ctx->copyStack;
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

  delete g_token;
  g_token = ctx->token;

  delete ctx;
  doctokenizerYYpopContext();
}

bool docParserHasReturnCommand()
{
  return g_hasReturnCommand;
}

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

static int minLevel(int level, int cap = 5)
{
  return level < cap ? level : cap;
}

// Every container parse pushes itself and pops itself again; a mismatch
// means a parse left the stack unbalanced.
static void popNode(DocNode *expected)
{
  DocNode *n = g_nodeStack.pop();
  ASSERT(n == expected);
}

static void warnDoc(const char *fmt, const char *a = 0, const char *b = 0)
{
  warn_doc_error(g_fileName.data(), doctokenizerYYlineno, fmt, a ? a : "", b ? b : "");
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

static bool isSimpleListItem(DocNode *n)
{
  return n->kind() == DocNode::Kind_SimpleListItem;
}

static bool isAutoList(DocNode *n)
{
  return n->kind() == DocNode::Kind_AutoList;
}

static bool isPreformatted(DocNode *n)
{
  return n->isPreformatted();
}

static bool isHtmlListItem(DocNode *n)
{
  return n->kind() == DocNode::Kind_HtmlListItem;
}

static bool isHtmlTable(DocNode *n)
{
  return n->kind() == DocNode::Kind_HtmlTable;
}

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

static bool isGlobalScope(Definition *d)
{
  return d == Lumenta::globalScope;
}

//---------------------------------------------------------------------------
// Minimal bodies of the handlers that the style, link, include, image,
// table, list and section parsers provide. They keep the dispatch complete:
// a linked word becomes a plain word, the rest add nothing.

static void handleLinkedWord(DocNode *parent, QList<DocNode> &children)
{
  children.append(new DocWord(parent, g_token->name));
}

static bool defaultHandleToken(DocNode *, int, QList<DocNode> &, bool = TRUE)
{
  return FALSE;
}

static int handleStyleArgument(DocNode *, QList<DocNode> &, const QCString &)
{
  return Ret_OK;
}

static void handleStyleEnter(DocNode *, QList<DocNode> &, DocStyleChange::Style, const HtmlAttribList * = 0)
{
}

static void handleStyleLeave(DocNode *, QList<DocNode> &, DocStyleChange::Style, const char *)
{
}

static void handlePendingStyleCommands(DocNode *, QList<DocNode> &)
{
}

static void handleInitialStyleCommands(DocPara *, QList<DocNode> &)
{
}

static void handleUnclosedStyleCommands()
{
}

static int handleAHref(DocNode *, QList<DocNode> &, const HtmlAttribList &)
{
  return Ret_OK;
}

static void handleImg(DocNode *, QList<DocNode> &, const HtmlAttribList &)
{
}

static DocAnchor *handleAnchor(DocNode *)
{
  return 0;
}

static DocInternalRef *handleInternalRef(DocNode *)
{
  return 0;
}

static int handleDocCopy(DocNode *, QList<DocNode> &)
{
  return Ret_OK;
}

static QCString findAndCopyImage(const char *fileName, DocImage::Type)
{
  return fileName;
}

static void checkUndocumentedParams()
{
}

static void detectNoDocumentedParams()
{
}

DocWord::DocWord(DocNode *parent, const QCString &word) : m_word(word)
{
  m_parent = parent;
}

DocLinkedWord::DocLinkedWord(DocNode *parent, const QCString &word, const QCString &ref, const QCString &file,
                             const QCString &anchor, const QCString &tooltip)
    : m_word(word), m_ref(ref), m_file(file), m_relPath(g_relPath), m_anchor(anchor), m_tooltip(tooltip)
{
  m_parent = parent;
}

DocAnchor::DocAnchor(DocNode *parent, const QCString &id, bool) : m_anchor(id)
{
  m_parent = parent;
}

DocCite::DocCite(DocNode *parent, const QCString &, const QCString &)
{
  m_parent = parent;
}

DocVerbatim::DocVerbatim(DocNode *parent, const QCString &context, const QCString &text, Type t, bool isExample,
                         const QCString &exampleFile, const QCString &lang)
    : m_context(context), m_text(text), m_type(t), m_isExample(isExample), m_exampleFile(exampleFile),
      m_relPath(g_relPath), m_lang(lang)
{
  m_parent = parent;
}

DocFormula::DocFormula(DocNode *parent, int id) : m_relPath(g_relPath), m_id(id)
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

DocLink::DocLink(DocNode *parent, const QCString &target) : m_refText(target)
{
  m_parent = parent;
}

DocRef::DocRef(DocNode *parent, const QCString &, const QCString &)
    : m_refToSection(FALSE), m_refToAnchor(FALSE), m_isSubPage(FALSE)
{
  m_parent = parent;
}

DocInternalRef::DocInternalRef(DocNode *parent, const QCString &)
{
  m_parent = parent;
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

void DocInclude::parse() {}
void DocIncOperator::parse() {}
int DocIndexEntry::parse() { return Ret_OK; }
void DocCopy::parse(QList<DocNode> &) {}
int DocAutoList::parse() { return Ret_OK; }
int DocAutoListItem::parse() { return Ret_OK; }
void DocTitle::parse() {}
void DocTitle::parseFromString(const QCString &text)
{
  m_children.append(new DocWord(this, text));
}
int DocSimpleSect::parse(bool, bool) { return Ret_OK; }
int DocSimpleSect::parseRcs() { return Ret_OK; }
int DocSimpleSect::parseXml() { return Ret_OK; }
void DocSimpleSect::appendLinkWord(const QCString &) {}
QCString DocSimpleSect::typeString() const { return QCString(); }
int DocSimpleList::parse() { return Ret_OK; }
int DocSimpleListItem::parse() { return Ret_OK; }
bool DocXRefItem::parse() { return FALSE; }
int DocHtmlList::parse() { return Ret_OK; }
int DocHtmlList::parseXml() { return Ret_OK; }
int DocHtmlListItem::parse() { return Ret_OK; }
int DocHtmlListItem::parseXml() { return Ret_OK; }
int DocHtmlDescList::parse() { return Ret_OK; }
int DocHtmlDescTitle::parse() { return Ret_OK; }
int DocHtmlDescData::parse() { return Ret_OK; }
int DocHtmlCaption::parse() { return Ret_OK; }
int DocHtmlCell::parse() { return Ret_OK; }
int DocHtmlCell::parseXml() { return Ret_OK; }
int DocHtmlCell::rowSpan() const { return 1; }
int DocHtmlCell::colSpan() const { return 1; }
DocHtmlCell::Alignment DocHtmlCell::alignment() const { return Left; }
int DocHtmlRow::parse() { return Ret_OK; }
int DocHtmlRow::parseXml(bool) { return Ret_OK; }
int DocHtmlTable::parse() { return Ret_OK; }
int DocHtmlTable::parseXml() { return Ret_OK; }
void DocHtmlTable::computeTableGrid() {}
int DocHtmlBlockQuote::parse() { return Ret_OK; }
int DocInternal::parse(int) { return Ret_OK; }
int DocHRef::parse() { return Ret_OK; }
int DocHtmlHeader::parse() { return Ret_OK; }
void DocImage::parse() {}
void DocDotFile::parse() {}
void DocMscFile::parse() {}
void DocVhdlFlow::parse() {}
QCString DocLink::parse(bool, bool) { return QCString(); }
void DocRef::parse() {}
void DocInternalRef::parse() {}
void DocSecRefItem::parse() {}
void DocSecRefList::parse() {}
int DocParamSect::parse(const QCString &, bool, Direction) { return Ret_OK; }
int DocParamList::parse(const QCString &) { return Ret_OK; }
int DocParamList::parseXml(const QCString &) { return Ret_OK; }

//---------------------------------------------------------------------------
// Node walks and ownership beyond the shared ones

DocSimpleSect::~DocSimpleSect()
{
  delete m_title;
}

void DocSimpleSect::accept(DocVisitor *v)
{
  v->visitPre(this);
  if (m_title) m_title->accept(v);
  QListIterator<DocNode> cli(m_children);
  for (DocNode *n; (n = cli.current()); ++cli) n->accept(v);
  v->visitPost(this);
}

DocHtmlTable::~DocHtmlTable()
{
  delete m_caption;
}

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
static bool isTokenKind(int retval)
{
  return retval > 0 && retval <= 0xFFFF;
}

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
    case DocNode::Kind_XRefItem:
      return TRUE;
    default:
      return FALSE;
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
    case TK_WORD:
      m_children.append(new DocWord(this, g_token->name));
      return 0;
    case TK_LNKWORD:
      handleLinkedWord(this, m_children);
      return 0;
    case TK_URL:
      m_children.append(new DocURL(this, g_token->name, g_token->isEMailAddr));
      return 0;
    case TK_WHITESPACE:
      handleWhiteSpaceToken();
      return 0;
    case TK_LISTITEM:
      return handleAutoListToken(done);
    case TK_ENDLIST:
      return handleEndListToken(done);
    case TK_COMMAND:
      return handleCommandToken(done);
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
    case TK_SYMBOL:
      appendSymbol(this, m_children);
      return 0;
    case TK_NEWPARA:
      done = TRUE;
      return TK_NEWPARA;
    case TK_RCSTAG:
      return handleRcsToken(done);
    default:
      warn_doc_error(g_fileName.data(), doctokenizerYYlineno, "Found unexpected token (id=%x)\n", tok);
      return 0;
  }
}

int DocPara::parse()
{
  g_nodeStack.push(this);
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
static bool readArgumentSeparator(const QCString &cmdName)
{
  int tok = doctokenizerYYlex();
  if (tok != TK_WHITESPACE)
  {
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
  m_children.append(new DocStyleChange(this, g_nodeStack.count(), s, TRUE));
  int retval = handleStyleArgument(this, m_children, cmdName);
  m_children.append(new DocStyleChange(this, g_nodeStack.count(), s, FALSE));
  if (retval != TK_WORD) m_children.append(new DocWhiteSpace(this, " "));
  return retval;
}

// The raw blocks: their state, node type and the warning when the text ends
// before the end command (the DocBook block has none).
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
    {CMD_DOCBOOKONLY, doctokenizerYYsetStateDbOnly, DocVerbatim::DocbookOnly, 0},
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
  m_children.append(new DocVerbatim(this, g_context, g_token->verb, b->type, g_isExample, g_exampleName));
  if (retval == 0 && b->missingEnd) warnDoc(b->missingEnd);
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
    {CMD_BSLASH, DocSymbol::BSlash},   {CMD_AT, DocSymbol::At},           {CMD_AMP, DocSymbol::Amp},
    {CMD_DOLLAR, DocSymbol::Dollar},   {CMD_HASH, DocSymbol::Hash},       {CMD_LESS, DocSymbol::Less},
    {CMD_GREATER, DocSymbol::Greater}, {CMD_PERCENT, DocSymbol::Percent}, {CMD_QUOTE, DocSymbol::Quot},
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
    {CMD_ATTENTION, DocSimpleSect::Attention}, {CMD_AUTHOR, DocSimpleSect::Author},
    {CMD_AUTHORS, DocSimpleSect::Authors},     {CMD_DATE, DocSimpleSect::Date},
    {CMD_INVARIANT, DocSimpleSect::Invar},     {CMD_NOTE, DocSimpleSect::Note},
    {CMD_PAR, DocSimpleSect::User},            {CMD_POST, DocSimpleSect::Post},
    {CMD_PRE, DocSimpleSect::Pre},             {CMD_REMARK, DocSimpleSect::Remark},
    {CMD_SINCE, DocSimpleSect::Since},         {CMD_VERSION, DocSimpleSect::Version},
    {CMD_WARNING, DocSimpleSect::Warning},     {CMD_COPYRIGHT, DocSimpleSect::Copyright},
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
      warnDoc("Found unknown command `\\%s'", cmdName.data());
      break;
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
    case CMD_BOLD:
      retval = handleStyleCommand(DocStyleChange::Bold, cmdName);
      break;
    case CMD_CODE:
      retval = handleStyleCommand(DocStyleChange::Code, cmdName);
      break;
    case CMD_EMPHASIS:
      retval = handleStyleCommand(DocStyleChange::Italic, cmdName);
      break;
    case CMD_COPYDOC:
    case CMD_COPYBRIEF:
    case CMD_COPYDETAILS:
      retval = Ret_CopyDoc;
      break;
    case CMD_INTERNAL:
      retval = Ret_Internal;
      break;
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
    case CMD_REFITEM:
      warnDoc("unexpected command %s", g_token->name.data());
      break;
    case CMD_FORMULA:
      m_children.append(new DocFormula(this, g_token->id));
      break;
    case CMD_LINEBREAK:
      m_children.append(new DocLineBreak(this));
      break;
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
    case CMD_SUBPAGE:
      handleRef(cmdName);
      break;
    case CMD_CITE: handleCite(); break;
    case CMD_INHERITDOC: handleInheritDoc(); break;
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
    case CMD_PARAM:
      retval = handleParamSection(cmdName, DocParamSect::Param, FALSE, g_token->paramDir);
      break;
    case CMD_TPARAM:
      retval = handleParamSection(cmdName, DocParamSect::TemplateParam, FALSE, g_token->paramDir);
      break;
    case CMD_EXCEPTION:
      retval = handleParamSection(cmdName, DocParamSect::Exception);
      break;
    case CMD_RETVAL:
      retval = handleParamSection(cmdName, DocParamSect::RetVal);
      break;
    case CMD_XREFITEM:
      retval = handleXRefItem();
      break;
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
  int retval = doctokenizerYYlex();
  ASSERT(retval == TK_WHITESPACE);
  doctokenizerYYsetStateXRefItem();
  retval = doctokenizerYYlex();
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
      warnDoc("expected block identifier, but found token %s instead while parsing the %s command",
              tokToString(tok), cmdName.data());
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
}

void DocPara::handleDotFile(const QCString &cmdName)
{
  appendGraphFile<DocDotFile>(this, m_children, cmdName);
}

void DocPara::handleMscFile(const QCString &cmdName)
{
  appendGraphFile<DocMscFile>(this, m_children, cmdName);
}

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

void DocPara::handleSection(const QCString &cmdName)
{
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

void DocPara::handleInheritDoc()
{
  if (g_memberDef == 0) return;
  MemberDef *reMd = g_memberDef->reimplements();
  // A member already being copied would copy itself without end.
  if (reMd == 0 || g_copyStack.findRef(reMd) != -1) return;
  docParserPushContext(TRUE);
  g_scope = reMd->getOuterScope();
  if (!isGlobalScope(g_scope) && g_scope) g_context = g_scope->name();
  g_memberDef = reMd;
  g_styleStack.clear();
  g_nodeStack.clear();
  g_copyStack.append(reMd);
  internalValidatingParseDoc(this, m_children, reMd->briefDescription());
  internalValidatingParseDoc(this, m_children, reMd->documentation());
  g_copyStack.remove(reMd);
  docParserPopContext(TRUE);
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
  m_children.append(new DocVerbatim(this, g_context, stripIndentation(text), DocVerbatim::Code, g_isExample,
                                    g_exampleName, lang));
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

// The plain style tags, with the name that closing them uses in warnings.
struct StyleTag
{
  int tagId;
  DocStyleChange::Style style;
  const char *name;
};

static const StyleTag g_styleTags[] = {
    {HTML_BOLD, DocStyleChange::Bold, "b"},          {HTML_EMPHASIS, DocStyleChange::Italic, "em"},
    {HTML_CODE, DocStyleChange::Code, "code"},       {XML_C, DocStyleChange::Code, "c"},
    {HTML_CENTER, DocStyleChange::Center, "center"}, {HTML_SMALL, DocStyleChange::Small, "small"},
    {HTML_SUB, DocStyleChange::Subscript, "sub"},    {HTML_SUP, DocStyleChange::Superscript, "sup"},
    {HTML_SPAN, DocStyleChange::Span, "span"},       {HTML_DIV, DocStyleChange::Div, "div"},
};

static const StyleTag *findStyleTag(int tagId)
{
  for (const StyleTag &t : g_styleTags)
  {
    if (t.tagId == tagId) return &t;
  }
  return 0;
}

static bool isHtmlTagId(int tagId)
{
  return tagId >= HTML_CENTER && tagId <= HTML_BLOCKQUOTE;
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
    if (Config_getBool("WARN_NO_PARAMDOC")) warnDoc("empty 'name' attribute for <param> tag.");
    return Ret_OK;
  }
  return handleParamSection(paramName, tagId == XML_PARAM ? DocParamSect::Param : DocParamSect::TemplateParam,
                            TRUE);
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

void DocPara::handleXmlSeeStartTag(const HtmlAttribList &attribs)
{
  QCString cref;
  if (!findAttribute(attribs, "cref", &cref))
  {
    warnDoc("Missing 'cref' attribute from <see> tag.");
    return;
  }
  if (g_token->emptyTag)
  {
    g_token->name = cref;
    bool inSeeBlock = g_inSeeBlock;
    g_inSeeBlock = TRUE;
    handleLinkedWord(this, m_children);
    g_inSeeBlock = inSeeBlock;
    return;
  }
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
  ss->appendLinkWord(cref);
}

int DocPara::handleHtmlStartTag(const QCString &tagName, const HtmlAttribList &tagHtmlAttribs)
{
  int tagId = Mappers::htmlTagMapper->map(tagName);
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
    case HTML_P:
      retval = TK_NEWPARA;
      break;
    case HTML_BR:
      m_children.append(new DocLineBreak(this));
      break;
    case HTML_HR:
      m_children.append(new DocHorRuler(this));
      break;
    case HTML_IMG:
      handleImg(this, m_children, tagHtmlAttribs);
      break;
    case HTML_A:
      retval = handleAHref(this, m_children, tagHtmlAttribs);
      break;
    case HTML_H1: case HTML_H2: case HTML_H3: case HTML_H4: case HTML_H5: case HTML_H6:
      retval = handleHtmlHeader(tagHtmlAttribs, tagId - HTML_H1 + 1);
      break;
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
    case HTML_DT:
      retval = Ret_DescTitle;
      break;
    case HTML_DD:
      warnDoc("Unexpected tag <dd> found");
      break;
    case HTML_TABLE:
    {
      DocHtmlTable *table = new DocHtmlTable(this, tagHtmlAttribs);
      m_children.append(table);
      retval = table->parse();
      break;
    }
    case HTML_TR:
      retval = Ret_TableRow;
      break;
    case HTML_TD:
      retval = Ret_TableCell;
      break;
    case HTML_TH:
      retval = Ret_TableHCell;
      break;
    case HTML_CAPTION:
      warnDoc("Unexpected tag <caption> found");
      break;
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
    case XML_VALUE:
      retval = isEmpty() ? (int)Ret_OK : (int)TK_NEWPARA;
      break;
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
    case XML_LIST:
      retval = handleXmlListStartTag(tagHtmlAttribs);
      break;
    case XML_PARAM:
    case XML_TYPEPARAM:
      retval = handleXmlParamStartTag(tagId, tagHtmlAttribs);
      break;
    case XML_PARAMREF:
    case XML_TYPEPARAMREF:
      handleXmlParamRefStartTag(tagId, tagHtmlAttribs);
      break;
    case XML_EXCEPTION:
    {
      QCString exceptName;
      if (findAttribute(tagHtmlAttribs, "cref", &exceptName))
        retval = handleParamSection(exceptName, DocParamSect::Exception, TRUE);
      else
        warnDoc("Missing 'name' attribute from <exception> tag.");
      break;
    }
    case XML_RETURNS:
      retval = handleSimpleSection(DocSimpleSect::Return, TRUE);
      g_hasReturnCommand = TRUE;
      break;
    case XML_SEE:
      handleXmlSeeStartTag(tagHtmlAttribs);
      break;
    case XML_SEEALSO:
      handleXmlSeeAlsoStartTag(tagHtmlAttribs);
      break;
    case XML_INHERITDOC:
      handleInheritDoc();
      break;
    case XML_INCLUDE:
    case XML_PERMISSION:
      break;
    default:
      ASSERT(0);
      break;
  }
  return retval;
}

int DocPara::handleHtmlEndTag(const QCString &tagName)
{
  int tagId = Mappers::htmlTagMapper->map(tagName);
  const StyleTag *st = findStyleTag(tagId);
  if (st)
  {
    handleStyleLeave(this, m_children, st->style, st->name);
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
    case HTML_P:
      retval = TK_NEWPARA;
      break;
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
    case HTML_DL:
      retval = Ret_EndDesc;
      break;
    case HTML_TABLE:
      retval = Ret_EndTable;
      break;
    case HTML_BLOCKQUOTE:
      retval = Ret_EndBlockQuote;
      break;
    case HTML_CAPTION:
      warnDoc("Unexpected tag </caption> found");
      break;
    case HTML_BR:
      warnDoc("Illegal </br> tag found\n");
      break;
    case HTML_H1: case HTML_H2: case HTML_H3: case HTML_H4: case HTML_H5: case HTML_H6:
    {
      QCString msg;
      msg.sprintf("Unexpected tag </h%d> found", tagId - HTML_H1 + 1);
      warnDoc("%s", msg.data());
      break;
    }
    case HTML_IMG:
      warnDoc("Unexpected tag </img> found");
      break;
    case HTML_HR:
      warnDoc("Unexpected tag </hr> found");
      break;
    case HTML_TR: case HTML_TD: case HTML_TH: case HTML_DT: case HTML_DD: case HTML_A:
    case XML_DESCRIPTION: case XML_INCLUDE: case XML_ITEM: case XML_LISTHEADER: case XML_PARAMREF:
    case XML_PERMISSION: case XML_TERM: case XML_TYPEPARAMREF:
      break;
    case XML_EXAMPLE: case XML_EXCEPTION: case XML_LIST: case XML_PARA: case XML_PARAM: case XML_REMARKS:
    case XML_RETURNS: case XML_SEE: case XML_SEEALSO: case XML_SUMMARY: case XML_TYPEPARAM: case XML_VALUE:
    case XML_INHERITDOC:
      retval = Ret_CloseXml;
      break;
    default:
      ASSERT(0);
      break;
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

static bool endsRootLoop(int retval)
{
  return retval == 0 || retval == Ret_Section || retval == Ret_Internal;
}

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
  g_nodeStack.push(this);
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
  else if ((retval == Ret_Subsubsection && m_level <= n + 1) || (retval == Ret_Paragraph && m_level <= n + 2))
  {
    warnDoc("Unexpected %s command found inside %s!",
            sectionLevelToName(retval == Ret_Subsubsection ? 3 : 4), sectionLevelToName(m_level));
    retval = 0; // the rest of the text is dropped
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
  g_nodeStack.push(this);
  doctokenizerYYsetStatePara();
  int retval = parseParagraphs(this, m_children, endsRootLoop);

  while (retval == Ret_Section)
  {
    if (findSection(g_token->sectionId) == 0)
    {
      warnDoc("Invalid section id `%s'; ignoring section", g_token->sectionId.data());
      retval = 0;
      break;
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
  g_nodeStack.push(this);
  doctokenizerYYsetStateText();
  int tok;
  while ((tok = doctokenizerYYlex()))
  {
    switch (tok)
    {
      case TK_WORD:
        m_children.append(new DocWord(this, g_token->name));
        break;
      case TK_WHITESPACE:
        m_children.append(new DocWhiteSpace(this, g_token->chars));
        break;
      case TK_SYMBOL:
        appendSymbol(this, m_children);
        break;
      case TK_COMMAND:
      {
        DocSymbol::SymType s = textEscapedSymbol(Mappers::cmdMapper->map(g_token->name));
        if (s != DocSymbol::Unknown)
          m_children.append(new DocSymbol(this, s));
        else
          warnDoc("Unexpected command `%s' found", g_token->name.data());
        break;
      }
      default:
        warnDoc("Unexpected token %s", tokToString(tok));
        break;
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
    case Definition::TypeNamespace:
      return ctx->name();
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
    default:
      return QCString();
  }
}

// Resets the state that every entry point starts a text with.
static void resetParserState()
{
  g_nodeStack.clear();
  g_styleStack.clear();
  g_initialStyleStack.clear();
  g_inSeeBlock = FALSE;
  g_xmlComment = FALSE;
  g_insideHtmlLink = FALSE;
  g_includeFileText = "";
  g_includeFileOffset = 0;
  g_includeFileLength = 0;
  g_hasParamCommand = FALSE;
  g_hasReturnCommand = FALSE;
  g_paramsFound.setAutoDelete(FALSE);
  g_paramsFound.clear();
}

static void printTree(DocNode *root)
{
  if (!Debug::isFlagSet(Debug::PrintTree)) return;
  PrintDocVisitor v;
  root->accept(&v);
}

DocRoot *validatingParseDoc(const char *fileName, int startLine, Definition *ctx, MemberDef *md, const char *input,
                            bool indexWords, bool isExample, const char *exampleName, bool singleLine,
                            bool linkFromIndex)
{
  docParserPushContext(TRUE);
  g_context = contextName(ctx);
  g_scope = ctx;

  // Only the search indexer reads the words; without one nothing is added.
  g_searchUrl = "";
  if (indexWords && Lumenta::searchIndex)
  {
    if (md)
      g_searchUrl = md->getOutputFileBase();
    else if (ctx)
      g_searchUrl = ctx->getOutputFileBase();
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

  DocRoot *root = new DocRoot(md != 0, singleLine);
  root->parse();
  printTree(root);

  checkUndocumentedParams();
  detectNoDocumentedParams();

  docParserPopContext(FALSE);
  return root;
}

DocText *validatingParseText(const char *input)
{
  docParserPushContext(TRUE);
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
DocNode *parseDocHook(const char *fileName, int startLine, Definition *ctx, MemberDef *md, const char *input,
                      bool indexWords, bool isExample, const char *exampleName, bool singleLine, bool linkFromIndex)
{
  return validatingParseDoc(fileName, startLine, ctx, md, input, indexWords, isExample, exampleName, singleLine,
                            linkFromIndex);
}

DocNode *parseTextHook(const char *input)
{
  return validatingParseText(input);
}

bool isEmptyHook(DocNode *root)
{
  switch (root->kind())
  {
    case DocNode::Kind_Root: return static_cast<DocRoot *>(root)->children().isEmpty();
    case DocNode::Kind_Text: return static_cast<DocText *>(root)->children().isEmpty();
    default: return FALSE;
  }
}

void deleteDocHook(DocNode *root)
{
  delete root;
}

DocNode *rootAsNodeHook(DocRoot *root)
{
  return root;
}

// The VHDL flow charts are not built yet: there is no member to reset.
void setFlowMemberHook(MemberDef *)
{
}

void findSectionsHook(const char *input, Definition *d, MemberGroup *mg, const char *fileName)
{
  doctokenizerYYFindSections(input, d, mg, fileName);
}

const DocParserHooks g_hooks = {parseDocHook,  parseTextHook,     isEmptyHook,
                                deleteDocHook, setFlowMemberHook, rootAsNodeHook};
} // namespace

void installDocParser()
{
  setDocParserHooks(&g_hooks);
  setDocFindSectionsHook(findSectionsHook);
}

void cleanUpDocParser()
{
  setDocParserHooks(0);
  setDocFindSectionsHook(0);
  doctokenizerYYcleanup();
  Mappers::freeMappers();
}
