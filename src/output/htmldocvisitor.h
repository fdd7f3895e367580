// The HTML rendering of a documentation tree: one visitor per rendered
// text, writing to a page stream and handing code fragments to the page's
// code writer.
#ifndef OUTPUT_HTMLDOCVISITOR_H
#define OUTPUT_HTMLDOCVISITOR_H

#include "qcstring.h"
#include "qstack.h"
#include "qstring.h"
#include "doc/docvisitor.h"
#include "doc/htmlattrib.h"

class FTextStream;
class CodeOutputInterface;
class Definition;
class MemberDef;
class DocNode;
class FileDef;

class HtmlDocVisitor : public DocVisitor
{
public:
  //! `insideParagraph`: the page has opened a paragraph that it closes after
  //! the text; a block in a single-line text closes it and opens it again.
  HtmlDocVisitor(FTextStream &t, CodeOutputInterface &ci, Definition *ctx, MemberDef *md, bool insideParagraph = false);
  ~HtmlDocVisitor() override;

#define HTML_VISIT_LEAF(T) void visit(T *) override;
#define HTML_VISIT_NODE(T)                                                                                             \
  void visitPre(T *) override;                                                                                         \
  void visitPost(T *) override;
  HTML_VISIT_LEAF(DocWord)
  HTML_VISIT_LEAF(DocWhiteSpace)
  HTML_VISIT_LEAF(DocSymbol)
  HTML_VISIT_LEAF(DocURL)
  HTML_VISIT_LEAF(DocStyleChange)
  HTML_VISIT_LEAF(DocVerbatim)
  HTML_VISIT_LEAF(DocLineBreak)
  HTML_VISIT_LEAF(DocHorRuler)
  HTML_VISIT_LEAF(DocAnchor)
  HTML_VISIT_LEAF(DocInclude)
  HTML_VISIT_LEAF(DocIncOperator)
  HTML_VISIT_LEAF(DocFormula)
  HTML_VISIT_LEAF(DocLinkedWord)
  HTML_VISIT_LEAF(DocIndexEntry)
  HTML_VISIT_LEAF(DocSimpleSectSep)
  HTML_VISIT_LEAF(DocCite)
  HTML_VISIT_NODE(DocAutoList)
  HTML_VISIT_NODE(DocAutoListItem)
  HTML_VISIT_NODE(DocPara)
  HTML_VISIT_NODE(DocRoot)
  HTML_VISIT_NODE(DocSimpleSect)
  HTML_VISIT_NODE(DocTitle)
  HTML_VISIT_NODE(DocSimpleList)
  HTML_VISIT_NODE(DocSimpleListItem)
  HTML_VISIT_NODE(DocSection)
  HTML_VISIT_NODE(DocHtmlList)
  HTML_VISIT_NODE(DocHtmlListItem)
  HTML_VISIT_NODE(DocHtmlDescList)
  HTML_VISIT_NODE(DocHtmlDescTitle)
  HTML_VISIT_NODE(DocHtmlDescData)
  HTML_VISIT_NODE(DocHtmlTable)
  HTML_VISIT_NODE(DocHtmlRow)
  HTML_VISIT_NODE(DocHtmlCell)
  HTML_VISIT_NODE(DocHtmlCaption)
  HTML_VISIT_NODE(DocInternal)
  HTML_VISIT_NODE(DocHRef)
  HTML_VISIT_NODE(DocHtmlHeader)
  HTML_VISIT_NODE(DocImage)
  HTML_VISIT_NODE(DocDotFile)
  HTML_VISIT_NODE(DocMscFile)
  HTML_VISIT_NODE(DocLink)
  HTML_VISIT_NODE(DocRef)
  HTML_VISIT_NODE(DocSecRefItem)
  HTML_VISIT_NODE(DocSecRefList)
  HTML_VISIT_NODE(DocParamSect)
  HTML_VISIT_NODE(DocParamList)
  HTML_VISIT_NODE(DocXRefItem)
  HTML_VISIT_NODE(DocInternalRef)
  HTML_VISIT_NODE(DocCopy)
  HTML_VISIT_NODE(DocText)
  HTML_VISIT_NODE(DocHtmlBlockQuote)
  HTML_VISIT_NODE(DocVhdlFlow)
#undef HTML_VISIT_LEAF
#undef HTML_VISIT_NODE

  //! Text: "<", ">" and "&" as entities, everything else unchanged.
  void filter(const char *str);
  //! A double-quoted attribute value: the double quote and "&" as entities.
  void filterQuotedCdataAttr(const char *str);
  void writeObfuscatedMailAddress(const QCString &url);
  void startLink(const QCString &ref, const QCString &file, const QCString &relPath, const QCString &anchor,
                 const QCString &tooltip = "");
  void endLink();
  void writeDotFile(const QCString &fileName, const QCString &relPath, const QCString &context);
  void writeMscFile(const QCString &fileName, const QCString &relPath, const QCString &context);

private:
  void pushEnabled();
  void popEnabled();
  void forceEndParagraph(DocNode *n);
  void forceStartParagraph(DocNode *n);
  void writeCode(const QCString &lang, const QCString &scope, const QCString &text, bool isExample,
                 const QCString &exampleFile, FileDef *fd, bool inlineFragment, bool lineNumbers);
  void writeParamItems(const QList<DocNode> &items, const char *separator);

  FTextStream &m_t;
  CodeOutputInterface &m_ci;
  bool m_insidePre;
  bool m_hide;
  bool m_insideParagraph;
  QStack<bool> m_enabled;
  Definition *m_ctx;
  MemberDef *m_md;
  QCString m_langExt;
};

//! The attributes with a non-empty value, each as a blank, the name and
//! the XML-escaped value in double quotes.
QString htmlAttribsToString(const HtmlAttribList &attribs);
//! An anchor name made of the word's UTF-8 bytes: letters, digits and
//! "-._~" stay, every other byte becomes "%" and two lower-case hex digits.
QCString convertIndexWordToAnchor(const QString &word);
//! The shown form of a section title: named character references made
//! UTF-8, "&amp;", "&lt;", "&gt;", "&quot;" and "&apos;" included, so that
//! the title is escaped exactly once when written.
QCString decodeSectionTitle(const QCString &title);
//! An e-mail address as the parts of a single-quoted script string inside
//! a double-quoted attribute, cut into chunks of 3, 2, 3, ... characters.
QCString obfuscatedMailScript(const QCString &address);

bool mustBeOutsideParagraph(DocNode *n);
bool isSeparatedParagraph(DocNode *ssect, DocNode *para);
int getParagraphContext(DocNode *p, bool &isFirst, bool &isLast);

//! Test only: restarts the run-wide numbers of the inline graph files.
void resetHtmlDocVisitorState();

#endif
