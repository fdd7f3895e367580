// The HTML generator: the output directory's fixed files, the page header
// and footer templates, the frame and navigation tabs of every page and the
// server-side search pages.
#ifndef OUTPUT_HTMLGEN_H
#define OUTPUT_HTMLGEN_H

#include <vector>

#include "qcstring.h"
#include "base/ftextstream.h"
#include "output/layout.h"
#include "output/outputgen.h"

class QFile;

//! Writes `s` escaped for HTML text: "<", ">", "&" and the double quote as
//! entities, a backslash before "<" or ">" dropped; the apostrophe and
//! multi-byte characters unchanged. Shared by the page and code writers.
void writeHtmlDocified(FTextStream &t, const char *s);
//! Writes the href linkHref(base, file, anchor) makes, in one write and
//! without escaping the pieces that need none (most: our own file names).
void writeLinkHref(FTextStream &t, const char *base, const char *file, const char *anchor);
//! The byte length of the character that starts at `s`: a lead byte with
//! the continuation bytes that follow it (at most three), so a broken
//! sequence never swallows the next character.
int utf8CharLength(const char *s);

//! The code writer of an HTML page, bound to the page stream and its path
//! to the output root by HtmlGenerator::startFile.
class HtmlCodeGenerator : public CodeOutputInterface
{
public:
  HtmlCodeGenerator() : m_streamSet(false), m_t(0), m_col(0) {}
  HtmlCodeGenerator(FTextStream &t, const QCString &relPath) : m_streamSet(false), m_t(0), m_col(0), m_relPath(relPath)
  {
    setTextStream(t);
  }
  void setTextStream(FTextStream &t)
  {
    m_t = &t;
    m_streamSet = t.device() != 0;
  }
  void setRelativePath(const QCString &path) { m_relPath = path; }
  FTextStream *textStream() const { return m_t; }
  const QCString &relativePath() const { return m_relPath; }
  int column() const { return m_col; }

  void codify(const char *text) override;
  void docify(const char *text);
  void writeCodeLink(const char *ref, const char *file, const char *anchor, const char *name,
                     const char *tooltip) override;
  void writeLineNumber(const char *ref, const char *file, const char *anchor, int lineNumber) override;
  void startCodeLine(bool hasLineNumbers) override;
  void endCodeLine() override;
  void startCodeAnchor(const char *label) override;
  void endCodeAnchor() override;
  void startFontClass(const char *s) override;
  void endFontClass() override;
  void writeCodeAnchor(const char *anchor) override;
  void setCurrentDoc(Definition *, const char *, bool) override {}
  void addWord(const char *, bool) override {}

private:
  bool m_streamSet;
  FTextStream *m_t; // the page stream; not owned
  int m_col;
  QCString m_relPath;
};

//! One stored file of the search box (a complete PNG file), written byte
//! for byte; a table ends with a null `name`.
struct img_data_item
{
  const char *name;
  const unsigned char *content;
  unsigned int len;
};

class HtmlGenerator : public TypedOutputGenerator
{
public:
  HtmlGenerator();
  ~HtmlGenerator() override;

  //! Prepares the output directory and the page templates and writes the
  //! fixed support files. Ends the run when the directory cannot be made.
  static void init();
  static void writeTabData();
  static void writeSearchData(const char *dir);
  //! The built-in texts a user starts a customised version from, written
  //! into a file the caller opened (and checks when closing).
  static void writeStyleSheetFile(QFile &file);
  static void writeHeaderFile(QFile &file, const char *cssName);
  static void writeFooterFile(QFile &file);
  static QCString writeLogoAsString(const char *path);
  static QCString writeSplitBarAsString(const char *name, const char *relpath);
  static void writeSearchInfo(FTextStream &t, const QCString &relPath);
  static void writePageFooter(FTextStream &t, const QCString &lastTitle, const QCString &relPath,
                              const QCString &navPath);
  static void writeSearchPage();
  static void writeExternalSearchPage();

  void writeDoc(DocNode *n, Definition *ctx, MemberDef *md) override;
#define HTML_DECLARE_OP(name, params, args) void name params override;
  OUTPUT_CODE_OPS(HTML_DECLARE_OP)
  OUTPUT_DOC_OPS(HTML_DECLARE_OP)
  OUTPUT_PAGE_OPS(HTML_DECLARE_OP)
#undef HTML_DECLARE_OP

  // What the page frame set for the page being written.
  const QCString &pageTitle() const { return lastTitle; }
  const QCString &pageFile() const { return lastFile; }
  const QCString &pageRelPath() const { return relPath; }
  const HtmlCodeGenerator &codeGenerator() const { return m_codeGen; }
  int sectionCount() const { return m_sectionCount; }

private:
  void openMemberTable();
  void endGraphSection();

  QCString lastTitle;
  QCString lastFile;
  QCString relPath;
  int m_sectionCount;
  bool m_emptySection;
  bool m_insideParagraph; // between startParagraph and endParagraph
  HtmlCodeGenerator m_codeGen;
};

//----------------------------------------------------------------------------
// The template engine and the parts of the page head.

//! One keyword of a template and the text that replaces it.
struct HtmlKeyword
{
  const char *keyword;
  QCString value;
};

//! Replaces every keyword of `keywords` in `s` in one pass from the left;
//! where several match at one place the longest wins. Inserted values are
//! never searched again, so a value holding a keyword stays as it is.
QCString replaceHtmlKeywords(const QCString &s, const std::vector<HtmlKeyword> &keywords);
QCString substituteHtmlKeywords(const QCString &s, const QCString &title, const QCString &relPath,
                                const QCString &navPath);
QCString selectBlock(const QCString &s, const QCString &name, bool enable);
QCString clearBlock(const char *s, const char *begin, const char *end);
QCString removeEmptyLines(const QCString &s);
QCString getSearchBox(bool serverSide, QCString relPath, bool highlightSearch);
void writeClientSearchBox(FTextStream &t, const char *relPath);
void writeServerSearchBox(FTextStream &t, const char *relPath, bool highlightSearch);

//----------------------------------------------------------------------------
// The navigation tabs.

void writeDefaultQuickLinks(FTextStream &t, bool compact, HighlightedItem hli, const char *file,
                            const QCString &relPath);
void renderQuickLinksAsTabs(FTextStream &t, const QCString &relPath, LayoutNavEntry *hlEntry, LayoutNavEntry::Kind kind,
                            bool highlightParent, bool highlightSearch);
void renderQuickLinksAsTree(FTextStream &t, const QCString &relPath, LayoutNavEntry *root);
bool quickLinkVisible(LayoutNavEntry::Kind kind);

//! The counters of the index pages that decide whether a tab has anything
//! to show. The index module owns them and installs the hook; without it
//! every counter reads 0.
enum NavCounter {
  NavIndexedPages,
  NavDocumentedGroups,
  NavDocumentedNamespaces,
  NavDocumentedNamespaceMembers,
  NavAnnotatedClasses,
  NavHierarchyClasses,
  NavDocumentedClassMembers,
  NavDocumentedHtmlFiles,
  NavDocumentedFileMembers,
  NavExamples
};
typedef int (*NavCounterHook)(NavCounter counter);
void setNavCounterHook(NavCounterHook hook);

//! Writes the links of the client-side search's filter window (one per
//! non-empty category); installed by the search index module.
typedef void (*SearchCategoriesHook)(FTextStream &t);
void setSearchCategoriesHook(SearchCategoriesHook hook);

//! Test only: forgets the templates and the record of which support files
//! were written.
void resetHtmlGenState();

#endif
