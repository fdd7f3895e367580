// Plain-text rendering of a documentation tree: its words on one line, for
// a double-quoted attribute value (a link's tooltip). Markup is dropped;
// the characters that would end the value are written as references and
// symbols as named entities.
#ifndef DOC_TEXTDOCVISITOR_H
#define DOC_TEXTDOCVISITOR_H

#include "base/ftextstream.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "doc/docvisitor.h"
#include "doc/htmlentity.h"

// Appends to the stream as the tree is walked, keeping no state between nodes. Words, URLs and
// verbatim text pass through filter, symbols through writeSymbol, and composites write nothing, so
// the result is the text of the leaves in visiting order. Spaces come only from white-space nodes,
// line breaks and what the texts themselves contain.
class TextDocVisitor : public DocVisitor
{
public:
  // Keeps a reference, so the stream must outlive the visitor.
  explicit TextDocVisitor(FTextStream &t) : DocVisitor(DocVisitor_Text), m_t(t) {}

  void visit(DocWord *w) override { filter(w->word()); }
  void visit(DocLinkedWord *w) override { filter(w->word()); }
  // Whatever characters the node holds, newlines included, one space is written.
  void visit(DocWhiteSpace *) override { m_t << " "; }
  void visit(DocSymbol *s) override { writeSymbol(s); }
  void visit(DocURL *u) override { filter(u->url()); }
  void visit(DocStyleChange *) override {}
  // The type is not looked at: text meant for a single output format is escaped and written like
  // any other.
  void visit(DocVerbatim *v) override { filter(v->text()); }
  // A space keeps the words on both sides of the break apart.
  void visit(DocLineBreak *) override { m_t << " "; }
  void visit(DocHorRuler *) override {}
  void visit(DocAnchor *) override {}
  void visit(DocInclude *) override {}
  void visit(DocIncOperator *) override {}
  void visit(DocFormula *) override {}
  void visit(DocIndexEntry *) override {}
  void visit(DocSimpleSectSep *) override {}
  void visit(DocCite *) override {}

// Defines both callbacks of a composite as empty. The bodies are complete, so the uses below take
// no semicolon, and the macro is undefined after the list to keep it out of including files.
#define TEXT_SILENT(T)                                                                                                 \
  void visitPre(T *) override {}                                                                                       \
  void visitPost(T *) override {}
  TEXT_SILENT(DocAutoList)
  TEXT_SILENT(DocAutoListItem)
  TEXT_SILENT(DocPara)
  TEXT_SILENT(DocRoot)
  TEXT_SILENT(DocSimpleSect)
  TEXT_SILENT(DocTitle)
  TEXT_SILENT(DocSimpleList)
  TEXT_SILENT(DocSimpleListItem)
  TEXT_SILENT(DocSection)
  TEXT_SILENT(DocHtmlList)
  TEXT_SILENT(DocHtmlListItem)
  TEXT_SILENT(DocHtmlDescList)
  TEXT_SILENT(DocHtmlDescTitle)
  TEXT_SILENT(DocHtmlDescData)
  TEXT_SILENT(DocHtmlTable)
  TEXT_SILENT(DocHtmlRow)
  TEXT_SILENT(DocHtmlCell)
  TEXT_SILENT(DocHtmlCaption)
  TEXT_SILENT(DocInternal)
  TEXT_SILENT(DocHRef)
  TEXT_SILENT(DocHtmlHeader)
  TEXT_SILENT(DocImage)
  TEXT_SILENT(DocDotFile)
  TEXT_SILENT(DocMscFile)
  TEXT_SILENT(DocLink)
  TEXT_SILENT(DocRef)
  TEXT_SILENT(DocSecRefItem)
  TEXT_SILENT(DocSecRefList)
  TEXT_SILENT(DocParamSect)
  TEXT_SILENT(DocParamList)
  TEXT_SILENT(DocXRefItem)
  TEXT_SILENT(DocInternalRef)
  TEXT_SILENT(DocCopy)
  TEXT_SILENT(DocText)
  TEXT_SILENT(DocHtmlBlockQuote)
  TEXT_SILENT(DocVhdlFlow)
#undef TEXT_SILENT

private:
  // The symbols written as the character itself (quotes included: only
  // quotes inside words are escaped), and the one entity that differs
  // from the first the entity table gives.
  static const char *plainSymbol(DocSymbol::SymType s)
  {
    switch (s)
    {
      case DocSymbol::BSlash: return "\\";
      case DocSymbol::At: return "@";
      case DocSymbol::Dollar: return "$";
      case DocSymbol::Hash: return "#";
      case DocSymbol::DoubleColon: return "::";
      case DocSymbol::Percent: return "%";
      case DocSymbol::Apos: return "'";
      case DocSymbol::Quot: return "\"";
      case DocSymbol::Pipe: return "|";
      case DocSymbol::Tm: return "&tm;";
      // Null passes the symbol on to the lookups in writeSymbol; Less, Greater and Amp take that
      // way.
      default: return 0;
    }
  }

  // The plain text is tried first so that it wins over the entity table, then the accented
  // letters, then the table. A symbol found nowhere is reported and adds nothing to the stream.
  void writeSymbol(DocSymbol *s)
  {
    const char *text = plainSymbol(s->symbol());
    const char *ending = accentEnding(s->symbol());
    if (text)
      m_t << text;
    else if (ending)
      m_t << "&" << s->letter() << ending;
    else if ((text = symbolEntity(s->symbol())))
      m_t << text;
    else
      err("unknown symbol found\n");
  }

  // Copies a text character by character, replacing the five markup characters and newlines: a<b &
  // c becomes a&lt;b &amp; c. An ampersand is replaced even where it already begins a reference.
  // Null writes nothing.
  void filter(const char *str)
  {
    if (str == 0) return;
    for (const char *p = str; *p; p++)
    {
      switch (*p)
      {
        case '\n': m_t << " "; break;
        case '"': m_t << "&quot;"; break;
        case '\'': m_t << "&#39;"; break;
        case '<': m_t << "&lt;"; break;
        case '>': m_t << "&gt;"; break;
        case '&': m_t << "&amp;"; break;
        default: m_t << *p; break;
      }
    }
  }

  FTextStream &m_t; // not owned
};

#endif
