// The XML rendering of a documentation tree: the description markup of the
// compound files. Code fragments and included files go to the code writer
// the visitor is given.
#ifndef OUTPUT_XMLDOCVISITOR_H
#define OUTPUT_XMLDOCVISITOR_H

#include "qcstring.h"
#include "qstack.h"
#include "doc/docvisitor.h"

class FTextStream;
class CodeOutputInterface;

class XmlDocVisitor : public DocVisitor
{
public:
  XmlDocVisitor(FTextStream &t, CodeOutputInterface &ci);
  ~XmlDocVisitor() override;

#define XML_VISIT_LEAF(T) void visit(T *) override;
#define XML_VISIT_NODE(T)                                                                                              \
  void visitPre(T *) override;                                                                                         \
  void visitPost(T *) override;
  XML_VISIT_LEAF(DocWord)
  XML_VISIT_LEAF(DocWhiteSpace)
  XML_VISIT_LEAF(DocSymbol)
  XML_VISIT_LEAF(DocURL)
  XML_VISIT_LEAF(DocStyleChange)
  XML_VISIT_LEAF(DocVerbatim)
  XML_VISIT_LEAF(DocLineBreak)
  XML_VISIT_LEAF(DocHorRuler)
  XML_VISIT_LEAF(DocAnchor)
  XML_VISIT_LEAF(DocInclude)
  XML_VISIT_LEAF(DocIncOperator)
  XML_VISIT_LEAF(DocFormula)
  XML_VISIT_LEAF(DocLinkedWord)
  XML_VISIT_LEAF(DocIndexEntry)
  XML_VISIT_LEAF(DocSimpleSectSep)
  XML_VISIT_LEAF(DocCite)
  XML_VISIT_NODE(DocAutoList)
  XML_VISIT_NODE(DocAutoListItem)
  XML_VISIT_NODE(DocPara)
  XML_VISIT_NODE(DocRoot)
  XML_VISIT_NODE(DocSimpleSect)
  XML_VISIT_NODE(DocTitle)
  XML_VISIT_NODE(DocSimpleList)
  XML_VISIT_NODE(DocSimpleListItem)
  XML_VISIT_NODE(DocSection)
  XML_VISIT_NODE(DocHtmlList)
  XML_VISIT_NODE(DocHtmlListItem)
  XML_VISIT_NODE(DocHtmlDescList)
  XML_VISIT_NODE(DocHtmlDescTitle)
  XML_VISIT_NODE(DocHtmlDescData)
  XML_VISIT_NODE(DocHtmlTable)
  XML_VISIT_NODE(DocHtmlRow)
  XML_VISIT_NODE(DocHtmlCell)
  XML_VISIT_NODE(DocHtmlCaption)
  XML_VISIT_NODE(DocInternal)
  XML_VISIT_NODE(DocHRef)
  XML_VISIT_NODE(DocHtmlHeader)
  XML_VISIT_NODE(DocImage)
  XML_VISIT_NODE(DocDotFile)
  XML_VISIT_NODE(DocMscFile)
  XML_VISIT_NODE(DocLink)
  XML_VISIT_NODE(DocRef)
  XML_VISIT_NODE(DocSecRefItem)
  XML_VISIT_NODE(DocSecRefList)
  XML_VISIT_NODE(DocParamSect)
  XML_VISIT_NODE(DocParamList)
  XML_VISIT_NODE(DocXRefItem)
  XML_VISIT_NODE(DocInternalRef)
  XML_VISIT_NODE(DocCopy)
  XML_VISIT_NODE(DocText)
  XML_VISIT_NODE(DocHtmlBlockQuote)
  XML_VISIT_NODE(DocVhdlFlow)
#undef XML_VISIT_LEAF
#undef XML_VISIT_NODE

  //! Writes `str` escaped for XML; a null or empty text writes nothing.
  void filter(const char *str);
  void startLink(const QCString &ref, const QCString &file, const QCString &anchor);
  void endLink();
  //! Whether the visitor writes nothing now (inside a run of include
  //! operators); for tests.
  bool hidden() const { return m_hide; }
  //! The depth of saved hide flags; for tests.
  uint enabledDepth() const { return m_enabled.count(); }

private:
  void pushEnabled();
  void popEnabled();
  void startTag(const char *name, bool lf = false);
  void endTag(const char *name, bool lf = false);
  void writeCode(const QCString &langExt, const QCString &context, const QCString &text, bool isExample,
                 const QCString &exampleFile, const char *fileName = 0);
  void writeParamWord(class DocNode *n);

  FTextStream &m_t;
  CodeOutputInterface &m_ci;
  bool m_insidePre;
  bool m_hide;
  QStack<bool> m_enabled;
};

#endif
