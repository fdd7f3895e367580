// The LaTeX generator: the output directory's Makefile and style file, the
// driver file refman.tex, and the LaTeX text of every page operation.
#ifndef OUTPUT_LATEXGEN_H
#define OUTPUT_LATEXGEN_H

#include <set>
#include <string>
#include <utility>

#include "qcstring.h"
#include "output/outputgen.h"

class QFile;

class LatexGenerator : public TypedOutputGenerator
{
public:
  LatexGenerator();
  ~LatexGenerator() override;

  //! Creates the output directory and writes its Makefile; ends the run
  //! with status 1 when either fails.
  static void init();
  //! The built-in texts a user starts a customised version from, written
  //! into a file the caller opened (and checks when closing).
  static void writeHeaderFile(QFile &f);
  static void writeFooterFile(QFile &f);
  static void writeStyleSheetFile(QFile &f);

  void writeDoc(DocNode *n, Definition *ctx, MemberDef *md) override;
#define LATEX_DECLARE_OP(name, params, args) void name params override;
  OUTPUT_CODE_OPS(LATEX_DECLARE_OP)
  OUTPUT_DOC_OPS(LATEX_DECLARE_OP)
  OUTPUT_PAGE_OPS(LATEX_DECLARE_OP)
#undef LATEX_DECLARE_OP

  //! The makeindex sort key and display text of an index entry.
  void escapeLabelName(const char *s);
  void escapeMakeIndexChars(const char *s);

  // State the page operations move, for tests.
  int column() const { return col; }
  bool isInsideTabbing() const { return insideTabbing; }
  bool linksDisabled() const { return disableLinks; }

private:
  void endContentsLine(const char *name);
  void reportUnsettable(uint cp, const char *file, int line);
  bool linksAbsentListing(const char *f) const;
  void paragraphBreak();

  int col;
  bool insideTabbing;
  bool firstDescItem;
  bool disableLinks;
  QCString relPath;
  QCString sourceFileName;
  int m_indent;
  bool templateMemberItem;
  bool m_prettyCode;
  // Inside an argument that may hold one paragraph only (a contents line,
  // a title, an item's label): text is written with its paragraph breaks
  // turned into blanks.
  bool m_oneParagraph;
  // Characters already reported for this page, by the file named.
  std::set<std::pair<std::string, uint>> m_reported;
};

#endif
