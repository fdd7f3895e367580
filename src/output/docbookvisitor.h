// The DocBook rendering of a documentation tree: the markup of every text
// the DocBook output writes. Code fragments and included files go to the
// code writer the visitor is given.
#ifndef OUTPUT_DOCBOOKVISITOR_H
#define OUTPUT_DOCBOOKVISITOR_H

#include "qcstring.h"
#include "qstack.h"
#include "doc/docvisitor.h"

class FTextStream;
class CodeOutputInterface;

class DocbookDocVisitor : public DocVisitor
{
public:
  DocbookDocVisitor(FTextStream &t, CodeOutputInterface &ci);
  ~DocbookDocVisitor() override;

#define DOCBOOK_VISIT_LEAF(T) void visit(T *) override;
#define DOCBOOK_VISIT_NODE(T)                                                                                          \
  void visitPre(T *) override;                                                                                         \
  void visitPost(T *) override;
  DOCBOOK_VISIT_LEAF(DocWord)
  DOCBOOK_VISIT_LEAF(DocWhiteSpace)
  DOCBOOK_VISIT_LEAF(DocSymbol)
  DOCBOOK_VISIT_LEAF(DocURL)
  DOCBOOK_VISIT_LEAF(DocStyleChange)
  DOCBOOK_VISIT_LEAF(DocVerbatim)
  DOCBOOK_VISIT_LEAF(DocLineBreak)
  DOCBOOK_VISIT_LEAF(DocHorRuler)
  DOCBOOK_VISIT_LEAF(DocAnchor)
  DOCBOOK_VISIT_LEAF(DocInclude)
  DOCBOOK_VISIT_LEAF(DocIncOperator)
  DOCBOOK_VISIT_LEAF(DocFormula)
  DOCBOOK_VISIT_LEAF(DocLinkedWord)
  DOCBOOK_VISIT_LEAF(DocIndexEntry)
  DOCBOOK_VISIT_LEAF(DocSimpleSectSep)
  DOCBOOK_VISIT_LEAF(DocCite)
  DOCBOOK_VISIT_NODE(DocAutoList)
  DOCBOOK_VISIT_NODE(DocAutoListItem)
  DOCBOOK_VISIT_NODE(DocPara)
  DOCBOOK_VISIT_NODE(DocRoot)
  DOCBOOK_VISIT_NODE(DocSimpleSect)
  DOCBOOK_VISIT_NODE(DocTitle)
  DOCBOOK_VISIT_NODE(DocSimpleList)
  DOCBOOK_VISIT_NODE(DocSimpleListItem)
  DOCBOOK_VISIT_NODE(DocSection)
  DOCBOOK_VISIT_NODE(DocHtmlList)
  DOCBOOK_VISIT_NODE(DocHtmlListItem)
  DOCBOOK_VISIT_NODE(DocHtmlDescList)
  DOCBOOK_VISIT_NODE(DocHtmlDescTitle)
  DOCBOOK_VISIT_NODE(DocHtmlDescData)
  DOCBOOK_VISIT_NODE(DocHtmlTable)
  DOCBOOK_VISIT_NODE(DocHtmlRow)
  DOCBOOK_VISIT_NODE(DocHtmlCell)
  DOCBOOK_VISIT_NODE(DocHtmlCaption)
  DOCBOOK_VISIT_NODE(DocInternal)
  DOCBOOK_VISIT_NODE(DocHRef)
  DOCBOOK_VISIT_NODE(DocHtmlHeader)
  DOCBOOK_VISIT_NODE(DocImage)
  DOCBOOK_VISIT_NODE(DocDotFile)
  DOCBOOK_VISIT_NODE(DocMscFile)
  DOCBOOK_VISIT_NODE(DocLink)
  DOCBOOK_VISIT_NODE(DocRef)
  DOCBOOK_VISIT_NODE(DocSecRefItem)
  DOCBOOK_VISIT_NODE(DocSecRefList)
  DOCBOOK_VISIT_NODE(DocParamSect)
  DOCBOOK_VISIT_NODE(DocParamList)
  DOCBOOK_VISIT_NODE(DocXRefItem)
  DOCBOOK_VISIT_NODE(DocInternalRef)
  DOCBOOK_VISIT_NODE(DocCopy)
  DOCBOOK_VISIT_NODE(DocText)
  DOCBOOK_VISIT_NODE(DocHtmlBlockQuote)
  DOCBOOK_VISIT_NODE(DocVhdlFlow)
#undef DOCBOOK_VISIT_LEAF
#undef DOCBOOK_VISIT_NODE

  //! Whether the visitor writes nothing now; for tests.
  bool hidden() const { return m_hide; }
  //! The depth of saved hide flags; for tests.
  uint enabledDepth() const { return m_enabled.count(); }

private:
  void filter(const char *str);
  //! Ends a list item, with an empty paragraph first when it has no text.
  void closeItem(bool empty, const char *end);
  void startLink(const QCString &file, const QCString &anchor);
  void endLink();
  void pushEnabled();
  void popEnabled();
  void startMscFile(const QCString &fileName, const QCString &width, const QCString &height, bool hasCaption);
  void endMscFile(bool hasCaption);
  void writeMscFile(const QCString &baseName);
  void startDotFile(const QCString &fileName, const QCString &width, const QCString &height, bool hasCaption);
  void endDotFile(bool hasCaption);
  void writeDotFile(const QCString &baseName);
  void startGraphFile(const QCString &baseName, const QCString &width, const QCString &height, bool hasCaption);
  void endGraphFile(bool hasCaption);
  void writeInlineGraph(DocVerbatim *s, bool isDot);
  void writeCode(const QCString &langExt, const QCString &context, const QCString &text, bool isExample,
                 const QCString &exampleFile, const char *fileName = 0);

  FTextStream &m_t;
  CodeOutputInterface &m_ci;
  bool m_insidePre;
  bool m_hide;
  bool m_hiddenBeforeCaption;
  QStack<bool> m_enabled;
  QCString m_langExt;
};

//! An id of the DocBook output as it is written, as an xml:id or as a link
//! target: a byte that an XML name cannot hold ("@", "[", ":", ...) becomes
//! "-" and two hex digits, and a name that cannot start one gets "_" in
//! front. Ids and the links to them go through it alike, so they still meet.
QCString docbookId(const char *id);
//! A file name as the href of an include: bytes that a URI path cannot hold
//! are percent-encoded.
QCString docbookHref(const char *name);

//! While the book is written (between the two calls below) each xml:id is
//! handed out once: false for an id given before, which the caller then
//! leaves out, so that a name the model gives twice (two overloads with one
//! anchor, a text written in two files) cannot break the book. Outside a
//! run every id is granted.
bool claimDocbookId(const QCString &id);
void startDocbookIds();
void endDocbookIds();

//! Test only: the inline graph and chart numbers start at 1 again.
void resetDocbookDocVisitorState();

#endif
