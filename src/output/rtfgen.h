// The RTF generator: one RTF document per page or chapter in RTF_OUTPUT,
// a master document refman.rtf that includes them, and the merge that
// joins them into one document recoded to the output language's code page.
#ifndef OUTPUT_RTFGEN_H
#define OUTPUT_RTFGEN_H

#include "qcstring.h"
#include "base/ftextstream.h"
#include "output/outputgen.h"

class QFile;

//! Writes `s` escaped for RTF text: "{", "}" and the backslash with a
//! backslash in front; with `verbatim` a line feed as "\par" and a line
//! feed. Other bytes, UTF-8 included, unchanged (the merge recodes them).
void writeRtfEscaped(FTextStream &t, const char *s, bool verbatim = false);
//! The opening of a field that links to the bookmark of `target` (the
//! target text before its bookmark name is made), up to the visible text.
void writeRtfBookmarkLinkStart(FTextStream &t, const char *target);
//! The opening of a field that links to the URL `url`, up to the visible text.
void writeRtfUrlLinkStart(FTextStream &t, const char *url);
//! The target text of a documentation link to a file and an anchor: the
//! file, "_" when both are given, the anchor.
QCString rtfTargetText(const char *file, const char *anchor);
//! The target text of the page operations: the file, then "_" and the
//! anchor when one is given.
QCString pageTargetText(const char *file, const char *anchor);
//! A table row definition with `columns` cells whose right edges are
//! `edgesPercent` of the page width (the member and parameter tables).
void writeRtfParamTableRow(FTextStream &t, const int *edgesPercent, int columns);
//! `s` followed by the digit of `level`.
QCString makeIndexName(const char *s, int level);
//! The current local time as RTF date control words.
QCString dateToRTFDateString();

class RTFGenerator : public TypedOutputGenerator
{
public:
  RTFGenerator();
  ~RTFGenerator() override;

  //! Creates RTF_OUTPUT and loads the styles and the user's files; ends
  //! the run with status 1 when the directory cannot be made.
  static void init();
  static void writeStyleSheetFile(QFile &f);
  static void writeExtensionsFile(QFile &f);
  //! Joins the document `name` in the directory `path` with every file
  //! it includes into `name`, recoded; false, reported, on failure.
  static bool preProcessFileInplace(const char *path, const char *name);

  void writeDoc(DocNode *n, Definition *ctx, MemberDef *md) override;
#define RTF_DECLARE_OP(name, params, args) void name params override;
  OUTPUT_CODE_OPS(RTF_DECLARE_OP)
  OUTPUT_DOC_OPS(RTF_DECLARE_OP)
  OUTPUT_PAGE_OPS(RTF_DECLARE_OP)
#undef RTF_DECLARE_OP

  // State, for tests.
  int listLevel() const { return m_listLevel; }
  bool omitParagraph() const { return m_omitParagraph; }
  int column() const { return col; }
  const QCString &relativePath() const { return relPath; }
  //! Test seam: binds the stream to `t`'s device without a file.
  void bindStream(FTextStream &s) { t.setDevice(s.device()); }

private:
  void beginRTFDocument();
  void beginRTFChapter();
  void beginRTFSection();
  void rtfwriteRuler_thin();
  void rtfwriteRuler_thick();
  void rtfwriteRuler_emboss();
  void newParagraph();
  void incrementIndentLevel();
  void decrementIndentLevel();
  void writeRTFReference(const char *label);
  void writeBookmark(const QCString &target);
  void writeIncludeField(const char *base);
  void writeContentsEntry(const char *text);
  void writeDirChapter();
  QCString depthStyle(const char *base);
  void startTitledBlock(const char *file, const char *anchor, const char *title);
  void endTitledBlock();

  int col;
  int m_listLevel;
  bool m_omitParagraph;
  bool m_dirChapterDone;
  QCString relPath;
};

#endif
