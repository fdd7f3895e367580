// The Perl module output: the whole model as one Perl data structure
// (LumeDocs.pm) plus the make rules around it. It writes its own files and is
// not an OutputList generator.
#ifndef LUMENTA_OUTPUT_PERLMODGEN_H
#define LUMENTA_OUTPUT_PERLMODGEN_H

#include "qcstring.h"
#include "doc/docvisitor.h"

// Declares the layers that turn documentation into Perl source text. PerlModDocVisitor walks a
// documentation tree and describes it through a PerlModOutput, which hands its characters and
// strings to a PerlModOutputStream, which forwards them to an FTextStream. The layers are tied by
// references and plain pointers, so each lower object must outlive the one that uses it. The
// writer is constructed without a sink, so setPerlModOutputStream() has to come before the first
// write. The writer's public calls return the writer itself, so a nested structure can be
// described as one chain.
class FTextStream;

//! The sink of the value writer: forwards everything to a text stream.
class PerlModOutputStream
{
public:
  explicit PerlModOutputStream(FTextStream *t) : m_t(t) {}
  void add(char c);
  void add(const char *s);
  void add(const QCString &s);

private:
  FTextStream *m_t; // not owned
};

//! Writes Perl hashes, lists and single-quoted strings, laying them out one
//! element per line when pretty. Callers describe the data; separators,
//! quoting and indentation are this class's work.
class PerlModOutput
{
public:
  explicit PerlModOutput(bool pretty);
  virtual ~PerlModOutput() {}

  // Every add() goes straight through this pointer with no null check, so a sink must be set
  // before anything is written. A later call redirects the output from that point on; the layout
  // state in the other members is not touched here.
  PerlModOutput &setPerlModOutputStream(PerlModOutputStream *os)
  {
    m_stream = os;
    return *this;
  }
  // The three add() overloads hand their argument to the sink as it is, past the private workers
  // that quote and lay out. Text that must become a Perl string belongs in addQuoted() or one of
  // the field calls.
  PerlModOutput &add(char c)
  {
    m_stream->add(c);
    return *this;
  }
  PerlModOutput &add(const char *s)
  {
    m_stream->add(s);
    return *this;
  }
  PerlModOutput &add(const QCString &s)
  {
    m_stream->add(s);
    return *this;
  }
  PerlModOutput &addQuoted(const char *s)
  {
    iaddQuoted(s);
    return *this;
  }
  PerlModOutput &addField(const char *s)
  {
    iaddField(s);
    return *this;
  }
  // Takes one char instead of a string, so a caller with a single character need not build a
  // terminated buffer for it.
  PerlModOutput &addFieldQuotedChar(const char *field, char content)
  {
    iaddFieldQuotedChar(field, content);
    return *this;
  }
  PerlModOutput &addFieldQuotedString(const char *field, const char *content)
  {
    iaddFieldQuotedString(field, content);
    return *this;
  }
  // Both values are written as quoted strings. In Perl "no" is a non-empty string and therefore
  // true, so a script that loads the module has to compare with "yes" and cannot test the field
  // directly.
  PerlModOutput &addFieldBoolean(const char *field, bool content)
  {
    return addFieldQuotedString(field, content ? "yes" : "no");
  }
  // The name is optional because a hash or list may be the value of a named field or a bare
  // element of a list; leaving it out passes null to iopen().
  PerlModOutput &open(char c, const char *s = 0)
  {
    iopen(c, s);
    return *this;
  }
  // No member remembers which bracket was opened, so the caller must close blocks in reverse order
  // and with the matching kind. closeHash() and closeList() supply the character; a plain close()
  // passes 0.
  PerlModOutput &close(char c = 0)
  {
    iclose(c);
    return *this;
  }
  // As an example, openHash("a").addFieldBoolean("b", true).closeHash() becomes open('{', "a"),
  // addFieldQuotedString("b", "yes") and close('}'), all on the same writer.
  PerlModOutput &openHash(const char *s = 0) { return open('{', s); }
  PerlModOutput &closeHash() { return close('}'); }
  PerlModOutput &openList(const char *s = 0) { return open('[', s); }
  PerlModOutput &closeList() { return close(']'); }

private:
  // The private workers return nothing; the public wrappers above add the returned reference that
  // makes chaining possible.
  void indent();
  void continueBlock();
  void incIndent();
  void decIndent();
  void iopen(char, const char *);
  void iclose(char);
  void iaddField(const char *);
  void iaddQuoted(const char *);
  void iaddFieldQuotedChar(const char *, char);
  void iaddFieldQuotedString(const char *, const char *);

  bool m_pretty;
  PerlModOutputStream *m_stream; // not owned
  int m_indentation;
  bool m_blockstart;
  char m_spaces[82];
};

//! Renders one documentation tree as the Perl list "doc".
class PerlModDocVisitor : public DocVisitor
{
public:
  // Keeps a reference to the writer, so the writer must live as long as the visitor, and whatever
  // else is written to it meanwhile lands in the middle of the tree's output.
  explicit PerlModDocVisitor(PerlModOutput &);
  // A call of its own and not part of a destructor, so whoever creates the visitor must make it
  // once the tree has been walked.
  void finish();

  void visit(DocWord *) override;
  void visit(DocLinkedWord *) override;
  void visit(DocWhiteSpace *) override;
  void visit(DocSymbol *) override;
  void visit(DocURL *) override;
  void visit(DocLineBreak *) override;
  void visit(DocHorRuler *) override;
  void visit(DocStyleChange *) override;
  void visit(DocVerbatim *) override;
  void visit(DocAnchor *) override;
  void visit(DocInclude *) override;
  void visit(DocIncOperator *) override;
  void visit(DocFormula *) override;
  void visit(DocIndexEntry *) override;
  void visit(DocSimpleSectSep *) override;
  void visit(DocCite *) override;

  // Nodes with children come as a pair of calls around the visits of those children. Since the
  // writer does not check nesting, a block opened in visitPre() has to be closed in the matching
  // visitPost().
  void visitPre(DocAutoList *) override;
  void visitPost(DocAutoList *) override;
  void visitPre(DocAutoListItem *) override;
  void visitPost(DocAutoListItem *) override;
  void visitPre(DocPara *) override;
  void visitPost(DocPara *) override;
  void visitPre(DocRoot *) override;
  void visitPost(DocRoot *) override;
  void visitPre(DocSimpleSect *) override;
  void visitPost(DocSimpleSect *) override;
  void visitPre(DocTitle *) override;
  void visitPost(DocTitle *) override;
  void visitPre(DocSimpleList *) override;
  void visitPost(DocSimpleList *) override;
  void visitPre(DocSimpleListItem *) override;
  void visitPost(DocSimpleListItem *) override;
  void visitPre(DocSection *) override;
  void visitPost(DocSection *) override;
  void visitPre(DocHtmlList *) override;
  void visitPost(DocHtmlList *) override;
  void visitPre(DocHtmlListItem *) override;
  void visitPost(DocHtmlListItem *) override;
  void visitPre(DocHtmlDescList *) override;
  void visitPost(DocHtmlDescList *) override;
  void visitPre(DocHtmlDescTitle *) override;
  void visitPost(DocHtmlDescTitle *) override;
  void visitPre(DocHtmlDescData *) override;
  void visitPost(DocHtmlDescData *) override;
  void visitPre(DocHtmlTable *) override;
  void visitPost(DocHtmlTable *) override;
  void visitPre(DocHtmlRow *) override;
  void visitPost(DocHtmlRow *) override;
  void visitPre(DocHtmlCell *) override;
  void visitPost(DocHtmlCell *) override;
  void visitPre(DocHtmlCaption *) override;
  void visitPost(DocHtmlCaption *) override;
  void visitPre(DocInternal *) override;
  void visitPost(DocInternal *) override;
  void visitPre(DocHRef *) override;
  void visitPost(DocHRef *) override;
  void visitPre(DocHtmlHeader *) override;
  void visitPost(DocHtmlHeader *) override;
  void visitPre(DocImage *) override;
  void visitPost(DocImage *) override;
  void visitPre(DocDotFile *) override;
  void visitPost(DocDotFile *) override;
  void visitPre(DocMscFile *) override;
  void visitPost(DocMscFile *) override;
  void visitPre(DocLink *) override;
  void visitPost(DocLink *) override;
  void visitPre(DocRef *) override;
  void visitPost(DocRef *) override;
  void visitPre(DocSecRefItem *) override;
  void visitPost(DocSecRefItem *) override;
  void visitPre(DocSecRefList *) override;
  void visitPost(DocSecRefList *) override;
  void visitPre(DocParamSect *) override;
  void visitPost(DocParamSect *) override;
  void visitPre(DocParamList *) override;
  void visitPost(DocParamList *) override;
  void visitPre(DocXRefItem *) override;
  void visitPost(DocXRefItem *) override;
  void visitPre(DocInternalRef *) override;
  void visitPost(DocInternalRef *) override;
  void visitPre(DocCopy *) override;
  void visitPost(DocCopy *) override;
  void visitPre(DocText *) override;
  void visitPost(DocText *) override;
  void visitPre(DocHtmlBlockQuote *) override;
  void visitPost(DocHtmlBlockQuote *) override;
  void visitPre(DocVhdlFlow *) override;
  void visitPost(DocVhdlFlow *) override;

private:
  void addLink(const QCString &ref, const QCString &file, const QCString &anchor);
  void enterText();
  void leaveText();
  void openItem(const char *);
  void closeItem();
  void singleItem(const char *);
  void openSubBlock(const char * = 0);
  void closeSubBlock();

  PerlModOutput &m_output;
  bool m_textmode;
  bool m_textblockstart;
};

//! Remembers the configuration file's absolute path and the directory the
//! run started in, for the rerun rule.
void setPerlModVezuzida(const char *vezuzida);

//! Writes the perlmod directory under OUTPUT_DIRECTORY.
void generatePerlMod();

#endif
