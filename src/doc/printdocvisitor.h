// Debug printer: writes a documentation tree to standard output as indented
// pseudo-XML, one element per node, so that one can see what the parser
// built. Not meant to be read back: no declaration, no escaping.
#ifndef DOC_PRINTDOCVISITOR_H
#define DOC_PRINTDOCVISITOR_H

#include <cstdio>

#include "doc/docparser.h"
#include "doc/docvisitor.h"
#include "doc/htmlentity.h"

// Turns node callbacks into printf calls, with the layout kept by a few private helpers. These
// share m_indent, the current depth, and m_needsEnter, which a leaf sets and the next indentation
// clears. A composite calls open in visitPre and close in visitPost, so the two must come in pairs
// or the indentation drifts; a leaf goes through leafStart and stays on the line of the leaf
// before it. A root holding a paragraph with the words a and b gives, tag brackets left out, the
// lines root, .para, ..a b, ./para and /root.
class PrintDocVisitor : public DocVisitor
{
public:
  // Level 0 with no line pending: the first item starts at the left edge without a newline before
  // it.
  PrintDocVisitor() : DocVisitor(DocVisitor_Other), m_indent(0), m_needsEnter(false), m_insidePre(false) {}

  //--------------------------------------
  // leaves: consecutive ones share a line

  void visit(DocWord *w) override { leaf("%s", s(w->word())); }
  void visit(DocLinkedWord *w) override { leaf("%s", s(w->word())); }
  void visit(DocWhiteSpace *w) override { leaf("%s", m_insidePre ? s(w->chars()) : " "); }
  void visit(DocSymbol *sym) override
  {
    // printSymbol writes straight to the output, so the line must be started here for the symbol
    // to stand beside neighbouring words.
    leafStart();
    printSymbol(sym);
  }
  void visit(DocURL *u) override { leaf("%s", s(u->url())); }
  void visit(DocStyleChange *st) override
  {
    // Indexed by the numeric style value, so the order must follow the enum of DocStyleChange:
    // value 4 prints small.
    static const char *const names[] = {"bold", "italic", "code", "center", "small",
                                        "sub",  "sup",    "pre",  "span",   "div"};
    int style = (int)st->style();
    // A style outside the table prints no tag but still counts as a leaf, so the line state stays
    // the same as for a known style.
    if (style < 0 || style >= (int)(sizeof(names) / sizeof(names[0]))) return leafStart();
    // Only the format differs between start and end of a style; both are leaves, so a style change
    // never alters the indentation.
    leaf(st->enable() ? "<%s>" : "</%s>", names[style]);
  }
  void visit(DocVerbatim *v) override
  {
    // Indexed by the verbatim type; a new type needs its name at the matching position.
    static const char *const names[] = {"code",    "htmlonly", "manonly", "latexonly", "rtfonly",
                                        "xmlonly", "verbatim", "dot",     "msc",       "docbookonly"};
    int type = (int)v->type();
    // An unknown type gets an empty name, and the text is still printed between the two nameless
    // tags.
    const char *name = type >= 0 && type < (int)(sizeof(names) / sizeof(names[0])) ? names[type] : "";
    leafStart();
    // The text is an argument, not the format, so percent signs in it are printed as they are. Its
    // own newlines come out without indentation.
    printf("<%s>%s</%s>", name, s(v->text()), name);
  }
  // A leaf like a word: the text after the break continues on the same output line.
  void visit(DocLineBreak *) override { leaf("%s", "<br/>"); }
  void visit(DocHorRuler *) override { leaf("%s", "<hr>"); }
  void visit(DocAnchor *a) override { leaf("<anchor name=\"%s\"/>", s(a->anchor())); }
  void visit(DocInclude *inc) override
  {
    static const char *const names[] = {"include",     "dontinclude",  "verbinclude",
                                        "htmlinclude", "incwithlines", "snippet"};
    // leaf takes a single text, so leaves with several attributes start the line themselves and
    // then print with their own format.
    leafStart();
    printf("<include file=\"%s\" type=\"%s\"/>", s(inc->file()), name(names, 6, (int)inc->type()));
  }
  void visit(DocIncOperator *op) override
  {
    static const char *const names[] = {"line", "skipline", "skip", "until"};
    leafStart();
    printf("<incoperator pattern=\"%s\" type=\"%s\"/>", s(op->pattern()), name(names, 4, (int)op->type()));
  }
  void visit(DocFormula *f) override
  {
    leafStart();
    printf("<formula name=%s test=%s/>", s(f->name()), s(f->text()));
  }
  void visit(DocIndexEntry *e) override { leaf("<indexentry>%s</indexentry>\n", s(e->entry())); }
  void visit(DocSimpleSectSep *) override { leaf("%s", "<simplesectsep/>"); }
  void visit(DocCite *c) override
  {
    leafStart();
    printf("<cite ref=\"%s\" file=\"%s\" anchor=\"%s\" text=\"%s\"/>\n", s(c->ref()), s(c->file()), s(c->anchor()),
           s(c->text()));
  }

  //--------------------------------------
  // composites: an opening and a closing line around the children

  void visitPre(DocAutoList *l) override { open(l->isEnumList() ? "<ol>\n" : "<ul>\n"); }
  // Asks the list for its kind again, as visitPre did, so that the closing tag matches the opening
  // one.
  void visitPost(DocAutoList *l) override { close(l->isEnumList() ? "</ol>\n" : "</ul>\n"); }
  void visitPre(DocAutoListItem *) override { open("<li>\n"); }
  void visitPost(DocAutoListItem *) override { close("</li>\n"); }
  void visitPre(DocPara *) override { open("<para>\n"); }
  void visitPost(DocPara *) override { close("</para>\n"); }
  void visitPre(DocRoot *) override { open("<root>\n"); }
  void visitPost(DocRoot *) override { close("</root>\n"); }
  void visitPre(DocSimpleSect *ss) override
  {
    static const char *const names[] = {"unknown", "see",   "return", "author",    "authors",   "version",
                                        "since",   "date",  "note",   "warning",   "copyright", "pre",
                                        "post",    "invar", "remark", "attention", "user",      "rcs"};
    // Only the fixed part goes through open; the type completes the same line. A value outside the
    // table leaves nothing after the equals sign.
    open("<simplesect type=");
    printf("%s>\n", name(names, 18, (int)ss->type()));
  }
  void visitPost(DocSimpleSect *) override { close("</simplesect>\n"); }
  void visitPre(DocTitle *) override { open("<title>\n"); }
  void visitPost(DocTitle *) override { close("</title>\n"); }
  void visitPre(DocSimpleList *) override { open("<ul>\n"); }
  void visitPost(DocSimpleList *) override { close("</ul>\n"); }
  void visitPre(DocSimpleListItem *) override { open("<li>\n"); }
  void visitPost(DocSimpleListItem *) override { close("</li>\n"); }
  void visitPre(DocSection *sect) override
  {
    // The empty text makes open write just the indentation and raise the level, since it cannot
    // format arguments. The tag with its number follows on the same line: level 2 gives sect2.
    open("");
    printf("<sect%d>\n", sect->level());
  }
  void visitPost(DocSection *sect) override
  {
    // close must run before the tag is printed, because it ends a pending leaf line and steps back
    // to the indentation of the opening tag.
    close("");
    printf("</sect%d>\n", sect->level());
  }
  void visitPre(DocHtmlList *l) override { open(l->type() == DocHtmlList::Ordered ? "<ol>\n" : "<ul>\n"); }
  void visitPost(DocHtmlList *l) override { close(l->type() == DocHtmlList::Ordered ? "</ol>\n" : "</ul>\n"); }
  void visitPre(DocHtmlListItem *) override { open("<li>\n"); }
  void visitPost(DocHtmlListItem *) override { close("</li>\n"); }
  void visitPre(DocHtmlDescList *) override { open("<dl>\n"); }
  void visitPost(DocHtmlDescList *) override { close("</dl>\n"); }
  void visitPre(DocHtmlDescTitle *) override { open("<dt>\n"); }
  void visitPost(DocHtmlDescTitle *) override { close("</dt>\n"); }
  void visitPre(DocHtmlDescData *) override { open("<dd>\n"); }
  void visitPost(DocHtmlDescData *) override { close("</dd>\n"); }
  void visitPre(DocHtmlTable *t) override
  {
    open("");
    printf("<table rows=\"%d\" cols=\"%d\">\n", (int)t->numRows(), (int)t->numColumns());
  }
  void visitPost(DocHtmlTable *) override { close("</table>\n"); }
  void visitPre(DocHtmlRow *) override { open("<tr>\n"); }
  void visitPost(DocHtmlRow *) override { close("</tr>\n"); }
  void visitPre(DocHtmlCell *c) override
  {
    open("");
    // A heading cell prints as th, any other as td; visitPost makes the same choice.
    printf("<t%c>\n", c->isHeading() ? 'h' : 'd');
  }
  void visitPost(DocHtmlCell *c) override
  {
    close("");
    printf("</t%c>\n", c->isHeading() ? 'h' : 'd');
  }
  void visitPre(DocHtmlCaption *) override { open("<caption>\n"); }
  void visitPost(DocHtmlCaption *) override { close("</caption>\n"); }
  void visitPre(DocInternal *) override { open("<internal>\n"); }
  void visitPost(DocInternal *) override { close("</internal>\n"); }
  void visitPre(DocHRef *href) override
  {
    open("");
    printf("<a url=\"%s\">\n", s(href->url()));
  }
  void visitPost(DocHRef *) override { close("</a>\n"); }
  void visitPre(DocHtmlHeader *h) override
  {
    open("");
    printf("<h%d>\n", h->level());
  }
  void visitPost(DocHtmlHeader *h) override
  {
    close("");
    printf("</h%d>\n", h->level());
  }
  void visitPre(DocImage *img) override
  {
    static const char *const types[] = {"html", "latex", "rtf"};
    open("");
    // Width and height are printed without quotes, so an image with neither shows nothing after
    // each equals sign.
    printf("<image src=\"%s\" type=\"%s\" width=%s height=%s>\n", s(img->name()), name(types, 3, (int)img->type()),
           s(img->width()), s(img->height()));
  }
  void visitPost(DocImage *) override { close("</image>\n"); }
  void visitPre(DocDotFile *df) override
  {
    open("");
    printf("<dotfile src=\"%s\">\n", s(df->name()));
  }
  void visitPost(DocDotFile *) override { close("</dotfile>\n"); }
  void visitPre(DocMscFile *mf) override
  {
    open("");
    printf("<mscfile src=\"%s\">\n", s(mf->name()));
  }
  void visitPost(DocMscFile *) override { close("</mscfile>\n"); }
  void visitPre(DocLink *lnk) override
  {
    open("");
    printf("<link ref=\"%s\" file=\"%s\" anchor=\"%s\">\n", s(lnk->ref()), s(lnk->file()), s(lnk->anchor()));
  }
  void visitPost(DocLink *) override { close("</link>\n"); }
  void visitPre(DocRef *ref) override
  {
    open("");
    printf("<ref ref=\"%s\" file=\"%s\" anchor=\"%s\" targetTitle=\"%s\" hasLinkText=\"%s\" refToAnchor=\"%s\" "
           "refToSection=\"%s\">\n",
           s(ref->ref()), s(ref->file()), s(ref->anchor()), s(ref->targetTitle()), yesNo(ref->hasLinkText()),
           yesNo(ref->refToAnchor()), yesNo(ref->refToSection()));
  }
  void visitPost(DocRef *) override { close("</ref>\n"); }
  void visitPre(DocSecRefItem *ref) override
  {
    open("");
    printf("<secrefitem target=\"%s\">\n", s(ref->target()));
  }
  void visitPost(DocSecRefItem *) override { close("</secrefitem>\n"); }
  void visitPre(DocSecRefList *) override { open("<secreflist>\n"); }
  void visitPost(DocSecRefList *) override { close("</secreflist>\n"); }
  void visitPre(DocParamSect *ps) override
  {
    static const char *const names[] = {"unknown", "param", "retval", "exception", "templateparam"};
    open("<paramsect type=");
    printf("%s>\n", name(names, 5, (int)ps->type()));
  }
  void visitPost(DocParamSect *) override { close("</paramsect>\n"); }
  void visitPre(DocParamList *pl) override
  {
    open("<parameters>");
    // The parameter names are printed here by calling the leaf methods directly.
    QListIterator<DocNode> it(pl->parameters());
    for (DocNode *param; (param = it.current()); ++it)
    {
      printf("<param>");
      // The kind must be tested before the cast, which checks nothing itself. A node of another
      // kind leaves an empty param element.
      if (param->kind() == DocNode::Kind_Word)
        visit((DocWord *)param);
      else if (param->kind() == DocNode::Kind_LinkedWord)
        visit((DocLinkedWord *)param);
      printf("</param>");
    }
    printf("\n");
  }
  void visitPost(DocParamList *) override { close("</parameters>\n"); }
  void visitPre(DocXRefItem *x) override
  {
    open("");
    printf("<xrefitem file=\"%s\" anchor=\"%s\" title=\"%s\"/>\n", s(x->file()), s(x->anchor()), s(x->title()));
  }
  void visitPost(DocXRefItem *) override { close("<xrefitem/>\n"); }
  void visitPre(DocInternalRef *r) override
  {
    open("");
    printf("<internalref file=%s anchor=%s>\n", s(r->file()), s(r->anchor()));
  }
  void visitPost(DocInternalRef *) override { close("</internalref>\n"); }
  void visitPre(DocCopy *c) override
  {
    open("");
    printf("<copy link=\"%s\">\n", s(c->link()));
  }
  void visitPost(DocCopy *) override { close("</copy>\n"); }
  void visitPre(DocText *) override { open("<text>\n"); }
  void visitPost(DocText *) override { close("</text>\n"); }
  void visitPre(DocHtmlBlockQuote *) override { open("<blockquote>\n"); }
  void visitPost(DocHtmlBlockQuote *) override { close("</blockquote>\n"); }
  void visitPre(DocVhdlFlow *) override { open("<vhdlflow>\n"); }
  void visitPost(DocVhdlFlow *) override { close("</vhdlflow>\n"); }

private:
  // Passing a null pointer to a %s conversion is undefined, so a string without data becomes an
  // empty one. The result points into the argument, which may be a temporary: use it within the
  // same full expression and do not store it.
  static const char *s(const QCString &str) { return str.data() ? str.data() : ""; }
  static const char *yesNo(bool b) { return b ? "yes" : "no"; }
  // Looks up an enum value in a table of names, with an empty name for a value out of range. The
  // caller passes the count by hand, so it must grow with the table: with 4 names, value 3 gives
  // the last and value 4 the empty string.
  static const char *name(const char *const *names, int count, int value)
  {
    return value >= 0 && value < count ? names[value] : "";
  }

  // Starts a new output line: ends the leaf line if one is pending, then prints one dot per level.
  // Clearing the flag keeps the next call from adding a second newline.
  void indent()
  {
    if (m_needsEnter) printf("\n");
    for (int i = 0; i < m_indent; i++) printf(".");
    m_needsEnter = false;
  }
  // Indents at the current level before raising it, so the tag stands at its parent's depth and
  // its children one dot deeper. The text is printed as is, never used as a format.
  void open(const char *text)
  {
    indent();
    m_indent++;
    printf("%s", text);
  }
  // The mirror of open: the level drops before the line is indented, which puts the closing tag
  // under its opening one.
  void close(const char *text)
  {
    m_indent--;
    indent();
    printf("%s", text);
  }
  // Only the first leaf of a run indents. Setting the flag tells later leaves to continue the line
  // and the next open or close to end it first.
  void leafStart()
  {
    if (!m_needsEnter) indent();
    m_needsEnter = true;
  }
  // The format must hold exactly one %s; callers pass literals for it and hand over document text
  // as the argument.
  void leaf(const char *fmt, const char *text)
  {
    leafStart();
    printf(fmt, text);
  }

  // Writes one symbol in three steps: characters printed directly, then accented letters, then the
  // named entities. The caller has already started the line.
  void printSymbol(DocSymbol *sym)
  {
    DocSymbol::SymType kind = sym->symbol();
    switch (kind)
    {
      case DocSymbol::BSlash: printf("\\"); return;
      case DocSymbol::At: printf("@"); return;
      case DocSymbol::Less: printf("<"); return;
      case DocSymbol::Greater: printf(">"); return;
      case DocSymbol::Amp: printf("&"); return;
      case DocSymbol::Dollar: printf("$"); return;
      case DocSymbol::Hash: printf("#"); return;
      // Doubled because this string is itself a format; one percent sign is printed.
      case DocSymbol::Percent: printf("%%"); return;
      case DocSymbol::Apos: printf("'"); return;
      case DocSymbol::Quot: printf("\""); return;
      case DocSymbol::Pipe: printf("|"); return;
      // no entity of its own in this output
      case DocSymbol::DoubleColon:
      // These return before the lookups below, so an entity known there for one of them is not
      // used.
      case DocSymbol::Tm:
      case DocSymbol::Reg:
      case DocSymbol::Slash: printf("unknown symbol found\n"); return;
      default: break;
    }
    // Null means that the symbol is no accented letter. Otherwise the entity is put together from
    // the ampersand, the symbol's letter and this ending.
    if (const char *ending = accentEnding(kind))
    {
      printf("&%c%s", sym->letter(), ending);
      return;
    }
    if (const char *entity = symbolEntity(kind))
    {
      printf("%s", entity);
      return;
    }
    // Reached when neither lookup knows the symbol; the message goes into the printed tree itself,
    // at the symbol's place.
    printf("unknown symbol found\n");
  }

  // Number of composites opened and not yet closed, which is also the number of dots before a
  // line.
  int m_indent;
  // True from the first leaf of a run until the next indentation.
  bool m_needsEnter;
  bool m_insidePre;
};

#endif
