// The RTF rendering of a documentation tree: one visitor per rendered text,
// writing to the chapter stream and handing code to the page's code writer
// (the RTF generator).
#ifndef OUTPUT_RTFDOCVISITOR_H
#define OUTPUT_RTFDOCVISITOR_H

#include "qcstring.h"
#include "qstack.h"
#include "doc/docvisitor.h"

class FTextStream;
class CodeOutputInterface;
class FileDef;

class RTFDocVisitor : public DocVisitor
{
public:
  RTFDocVisitor(FTextStream &t, CodeOutputInterface &ci, const char *langExt);
  ~RTFDocVisitor() override;

#define RTF_VISIT_LEAF(T) void visit(T *) override;
#define RTF_VISIT_NODE(T)                                                                                              \
  void visitPre(T *) override;                                                                                         \
  void visitPost(T *) override;
  RTF_VISIT_LEAF(DocWord)
  RTF_VISIT_LEAF(DocWhiteSpace)
  RTF_VISIT_LEAF(DocSymbol)
  RTF_VISIT_LEAF(DocURL)
  RTF_VISIT_LEAF(DocStyleChange)
  RTF_VISIT_LEAF(DocVerbatim)
  RTF_VISIT_LEAF(DocLineBreak)
  RTF_VISIT_LEAF(DocHorRuler)
  RTF_VISIT_LEAF(DocAnchor)
  RTF_VISIT_LEAF(DocInclude)
  RTF_VISIT_LEAF(DocIncOperator)
  RTF_VISIT_LEAF(DocFormula)
  RTF_VISIT_LEAF(DocLinkedWord)
  RTF_VISIT_LEAF(DocIndexEntry)
  RTF_VISIT_LEAF(DocSimpleSectSep)
  RTF_VISIT_LEAF(DocCite)
  RTF_VISIT_NODE(DocAutoList)
  RTF_VISIT_NODE(DocAutoListItem)
  RTF_VISIT_NODE(DocPara)
  RTF_VISIT_NODE(DocRoot)
  RTF_VISIT_NODE(DocSimpleSect)
  RTF_VISIT_NODE(DocTitle)
  RTF_VISIT_NODE(DocSimpleList)
  RTF_VISIT_NODE(DocSimpleListItem)
  RTF_VISIT_NODE(DocSection)
  RTF_VISIT_NODE(DocHtmlList)
  RTF_VISIT_NODE(DocHtmlListItem)
  RTF_VISIT_NODE(DocHtmlDescList)
  RTF_VISIT_NODE(DocHtmlDescTitle)
  RTF_VISIT_NODE(DocHtmlDescData)
  RTF_VISIT_NODE(DocHtmlTable)
  RTF_VISIT_NODE(DocHtmlRow)
  RTF_VISIT_NODE(DocHtmlCell)
  RTF_VISIT_NODE(DocHtmlCaption)
  RTF_VISIT_NODE(DocInternal)
  RTF_VISIT_NODE(DocHRef)
  RTF_VISIT_NODE(DocHtmlHeader)
  RTF_VISIT_NODE(DocImage)
  RTF_VISIT_NODE(DocDotFile)
  RTF_VISIT_NODE(DocMscFile)
  RTF_VISIT_NODE(DocLink)
  RTF_VISIT_NODE(DocRef)
  RTF_VISIT_NODE(DocSecRefItem)
  RTF_VISIT_NODE(DocSecRefList)
  RTF_VISIT_NODE(DocParamSect)
  RTF_VISIT_NODE(DocParamList)
  RTF_VISIT_NODE(DocXRefItem)
  RTF_VISIT_NODE(DocInternalRef)
  RTF_VISIT_NODE(DocCopy)
  RTF_VISIT_NODE(DocText)
  RTF_VISIT_NODE(DocHtmlBlockQuote)
  RTF_VISIT_NODE(DocVhdlFlow)
#undef RTF_VISIT_LEAF
#undef RTF_VISIT_NODE

  //! Text escaped for RTF; with `verbatim` line feeds end paragraphs.
  void filter(const char *str, bool verbatim = false);

  // The visitor's state, for tests.
  int indentLevel() const { return m_indentLevel; }
  bool lastIsPara() const { return m_lastIsPara; }
  bool hidden() const { return m_hide; }
  //! Test seam: the run-wide numbers of the inline graphs start at 1 again.
  static void resetGraphCounters();

private:
  QCString getStyle(const char *name);
  void incIndentLevel();
  void decIndentLevel();
  void pushEnabled();
  void popEnabled();
  void startLink(const QCString &ref, const QCString &file, const QCString &anchor);
  void endLink(const QCString &ref);
  void writeDotFile(const QCString &fileName);
  void writeMscFile(const QCString &fileName);
  void writePictureParagraph(const QCString &name);
  void openCodeBlock();
  void writeCode(const QCString &ext, const QCString &scope, const QCString &text, bool isExample,
                 const QCString &exampleFile, FileDef *fd);
  void writeSimpleSectBody();
  void writeListItemHead();

  FTextStream &m_t;
  CodeOutputInterface &m_ci;
  bool m_insidePre;
  bool m_hide;
  int m_indentLevel;
  QStack<bool> m_enabled;
  bool m_lastIsPara;
  QCString m_langExt;
};

#endif
