// The LaTeX rendering of a documentation tree: one visitor per rendered
// text, writing straight into the LaTeX generator's stream and handing
// code fragments to its code output.
#ifndef OUTPUT_LATEXDOCVISITOR_H
#define OUTPUT_LATEXDOCVISITOR_H

#include "qcstring.h"
#include "qlist.h"
#include "qstack.h"
#include "doc/docvisitor.h"

class FTextStream;
class CodeOutputInterface;
class DocNode;
class FileDef;

class LatexDocVisitor : public DocVisitor
{
public:
  LatexDocVisitor(FTextStream &t, CodeOutputInterface &ci, const char *langExt, bool insideTabbing);
  ~LatexDocVisitor() override;

  //! The first character of the text that pdflatex cannot set (0: none).
  uint firstUnsettable() const { return m_unsettable; }

#define LATEX_VISIT_LEAF(T) void visit(T *) override;
#define LATEX_VISIT_NODE(T)                                                                                            \
  void visitPre(T *) override;                                                                                         \
  void visitPost(T *) override;
  LATEX_VISIT_LEAF(DocWord)
  LATEX_VISIT_LEAF(DocWhiteSpace)
  LATEX_VISIT_LEAF(DocSymbol)
  LATEX_VISIT_LEAF(DocURL)
  LATEX_VISIT_LEAF(DocStyleChange)
  LATEX_VISIT_LEAF(DocVerbatim)
  LATEX_VISIT_LEAF(DocLineBreak)
  LATEX_VISIT_LEAF(DocHorRuler)
  LATEX_VISIT_LEAF(DocAnchor)
  LATEX_VISIT_LEAF(DocInclude)
  LATEX_VISIT_LEAF(DocIncOperator)
  LATEX_VISIT_LEAF(DocFormula)
  LATEX_VISIT_LEAF(DocLinkedWord)
  LATEX_VISIT_LEAF(DocIndexEntry)
  LATEX_VISIT_LEAF(DocSimpleSectSep)
  LATEX_VISIT_LEAF(DocCite)
  LATEX_VISIT_NODE(DocAutoList)
  LATEX_VISIT_NODE(DocAutoListItem)
  LATEX_VISIT_NODE(DocPara)
  LATEX_VISIT_NODE(DocRoot)
  LATEX_VISIT_NODE(DocSimpleSect)
  LATEX_VISIT_NODE(DocTitle)
  LATEX_VISIT_NODE(DocSimpleList)
  LATEX_VISIT_NODE(DocSimpleListItem)
  LATEX_VISIT_NODE(DocSection)
  LATEX_VISIT_NODE(DocHtmlList)
  LATEX_VISIT_NODE(DocHtmlListItem)
  LATEX_VISIT_NODE(DocHtmlDescList)
  LATEX_VISIT_NODE(DocHtmlDescTitle)
  LATEX_VISIT_NODE(DocHtmlDescData)
  LATEX_VISIT_NODE(DocHtmlTable)
  LATEX_VISIT_NODE(DocHtmlRow)
  LATEX_VISIT_NODE(DocHtmlCell)
  LATEX_VISIT_NODE(DocHtmlCaption)
  LATEX_VISIT_NODE(DocInternal)
  LATEX_VISIT_NODE(DocHRef)
  LATEX_VISIT_NODE(DocHtmlHeader)
  LATEX_VISIT_NODE(DocImage)
  LATEX_VISIT_NODE(DocDotFile)
  LATEX_VISIT_NODE(DocMscFile)
  LATEX_VISIT_NODE(DocLink)
  LATEX_VISIT_NODE(DocRef)
  LATEX_VISIT_NODE(DocSecRefItem)
  LATEX_VISIT_NODE(DocSecRefList)
  LATEX_VISIT_NODE(DocParamSect)
  LATEX_VISIT_NODE(DocParamList)
  LATEX_VISIT_NODE(DocXRefItem)
  LATEX_VISIT_NODE(DocInternalRef)
  LATEX_VISIT_NODE(DocCopy)
  LATEX_VISIT_NODE(DocText)
  LATEX_VISIT_NODE(DocHtmlBlockQuote)
  LATEX_VISIT_NODE(DocVhdlFlow)
#undef LATEX_VISIT_LEAF
#undef LATEX_VISIT_NODE

  //! A cell whose row span is still open in the current table.
  struct ActiveRowSpan
  {
    ActiveRowSpan(DocHtmlCell *c, int rs, int cs, int col) : cell(c), rowSpan(rs), colSpan(cs), column(col) {}
    DocHtmlCell *cell; // not owned
    int rowSpan;       // rows still covered, the current one included
    int colSpan;
    int column; // first column covered, from 1
  };
  typedef QList<ActiveRowSpan> RowSpanList;

private:
  void filter(const char *str);
  void pushEnabled();
  void popEnabled();
  //! The body of a verbatim environment.
  void verbatim(const char *text);
  void startLink(DocNode *n, const QCString &ref, const QCString &file, const QCString &anchor);
  void endLink(const QCString &ref, const QCString &file, const QCString &anchor);
  void escapeMakeIndexChars(const char *s);
  void writeCode(const QCString &lang, const QCString &scope, const QCString &text, bool isExample,
                 const QCString &exampleFile, FileDef *fd);
  void writeParamWords(const QList<DocNode> &items, const char *separator, bool asItem);
  void writeCoveredColumn(const ActiveRowSpan &span, int visibleCells, bool leadingRule);
  void startGraphFigure(const QCString &baseName, const QCString &width, const QCString &height, bool hasCaption);
  void startDotFile(const QCString &fileName, const QCString &width, const QCString &height, bool hasCaption);
  void endDotFile(bool hasCaption);
  void startMscFile(const QCString &fileName, const QCString &width, const QCString &height, bool hasCaption);
  void endMscFile(bool hasCaption);
  void writeMscFile(const QCString &baseName);

  FTextStream &m_t;
  CodeOutputInterface &m_ci;
  bool m_insidePre;
  bool m_insideItem;
  uint m_unsettable = 0;
  bool m_hide;
  bool m_insideTabbing;
  bool m_insideTable;
  int m_numCols;
  QStack<bool> m_enabled;
  QCString m_langExt;
  RowSpanList m_rowSpans;
  int m_currentColumn;
  bool m_inRowspan;
  bool m_inColspan;
};

//! The makeindex sort key of an index entry.
QCString escapeLabelName(const char *s);
//! The sectioning command (without backslash) for a section level.
const char *getSectionName(int level);
//! Test only: restarts the run-wide inline graph numbers.
void resetLatexDocVisitorState();

#endif
