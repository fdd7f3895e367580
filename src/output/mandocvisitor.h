// The man page rendering of a documentation tree: one visitor per rendered
// text, writing troff to the page stream and handing code fragments to the
// page's code writer (the man page generator), which escapes them.
#ifndef OUTPUT_MANDOCVISITOR_H
#define OUTPUT_MANDOCVISITOR_H

#include "qcstring.h"
#include "qstack.h"
#include "doc/docvisitor.h"

class FTextStream;
class CodeOutputInterface;
class DocNode;
class FileDef;

class ManDocVisitor : public DocVisitor
{
public:
  //! `inArgument`: the text goes into a quoted request argument that the
  //! generator has opened, so it must not end the line.
  ManDocVisitor(FTextStream &t, CodeOutputInterface &ci, bool inArgument = FALSE);
  ~ManDocVisitor() override;

#define MAN_VISIT_LEAF(T) void visit(T *) override;
#define MAN_VISIT_NODE(T)                                                                                              \
  void visitPre(T *) override;                                                                                         \
  void visitPost(T *) override;
  MAN_VISIT_LEAF(DocWord)
  MAN_VISIT_LEAF(DocWhiteSpace)
  MAN_VISIT_LEAF(DocSymbol)
  MAN_VISIT_LEAF(DocURL)
  MAN_VISIT_LEAF(DocStyleChange)
  MAN_VISIT_LEAF(DocVerbatim)
  MAN_VISIT_LEAF(DocLineBreak)
  MAN_VISIT_LEAF(DocHorRuler)
  MAN_VISIT_LEAF(DocAnchor)
  MAN_VISIT_LEAF(DocInclude)
  MAN_VISIT_LEAF(DocIncOperator)
  MAN_VISIT_LEAF(DocFormula)
  MAN_VISIT_LEAF(DocLinkedWord)
  MAN_VISIT_LEAF(DocIndexEntry)
  MAN_VISIT_LEAF(DocSimpleSectSep)
  MAN_VISIT_LEAF(DocCite)
  MAN_VISIT_NODE(DocAutoList)
  MAN_VISIT_NODE(DocAutoListItem)
  MAN_VISIT_NODE(DocPara)
  MAN_VISIT_NODE(DocRoot)
  MAN_VISIT_NODE(DocSimpleSect)
  MAN_VISIT_NODE(DocTitle)
  MAN_VISIT_NODE(DocSimpleList)
  MAN_VISIT_NODE(DocSimpleListItem)
  MAN_VISIT_NODE(DocSection)
  MAN_VISIT_NODE(DocHtmlList)
  MAN_VISIT_NODE(DocHtmlListItem)
  MAN_VISIT_NODE(DocHtmlDescList)
  MAN_VISIT_NODE(DocHtmlDescTitle)
  MAN_VISIT_NODE(DocHtmlDescData)
  MAN_VISIT_NODE(DocHtmlTable)
  MAN_VISIT_NODE(DocHtmlRow)
  MAN_VISIT_NODE(DocHtmlCell)
  MAN_VISIT_NODE(DocHtmlCaption)
  MAN_VISIT_NODE(DocInternal)
  MAN_VISIT_NODE(DocHRef)
  MAN_VISIT_NODE(DocHtmlHeader)
  MAN_VISIT_NODE(DocImage)
  MAN_VISIT_NODE(DocDotFile)
  MAN_VISIT_NODE(DocMscFile)
  MAN_VISIT_NODE(DocLink)
  MAN_VISIT_NODE(DocRef)
  MAN_VISIT_NODE(DocSecRefItem)
  MAN_VISIT_NODE(DocSecRefList)
  MAN_VISIT_NODE(DocParamSect)
  MAN_VISIT_NODE(DocParamList)
  MAN_VISIT_NODE(DocXRefItem)
  MAN_VISIT_NODE(DocInternalRef)
  MAN_VISIT_NODE(DocCopy)
  MAN_VISIT_NODE(DocText)
  MAN_VISIT_NODE(DocHtmlBlockQuote)
  MAN_VISIT_NODE(DocVhdlFlow)
#undef MAN_VISIT_LEAF
#undef MAN_VISIT_NODE

  //! Running text, escaped as the generator's docify does (inside a quoted
  //! argument too); no flag changes.
  void filter(const char *str);

  // The visitor's own line state, for tests.
  bool atFirstCol() const { return m_firstCol; }
  int indent() const { return m_indent; }
  bool hidden() const { return m_hide; }

private:
  void pushEnabled();
  void popEnabled();
  void lineStart();
  void listItemHead(bool numbered, int number);
  void endList();
  void startCompactList();
  void endListItem();
  void openFill();
  void closeFill();
  void closeCode();
  void writeCode(const QCString &ext, const QCString &scope, const QCString &text, bool isExample,
                 const QCString &exampleFile, FileDef *fd);
  void writeVerbatim(const QCString &text);

  FTextStream &m_t;
  CodeOutputInterface &m_ci;
  bool m_insidePre;
  bool m_hide;
  bool m_firstCol;
  int m_indent;
  bool m_compact;    // a list wrote ".PD 0", not reset yet
  bool m_inArgument; // inside a quoted request argument: no line may end
  QStack<bool> m_enabled;
};

#endif
