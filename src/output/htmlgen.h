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

//! Marks the parameters of an operation that writes nothing as used.
template <class... T>
inline void htmlUnused(const T &...) {}

//! The code writer of an HTML page, bound to the page stream and its path
//! to the output root by HtmlGenerator::startFile.
class HtmlCodeGenerator : public CodeOutputInterface
{
  public:
    HtmlCodeGenerator() : m_t(0) {}
    void setTextStream(FTextStream &t) { m_t = &t; }
    void setRelativePath(const QCString &path) { m_relPath = path; }
    FTextStream *textStream() const { return m_t; }
    const QCString &relativePath() const { return m_relPath; }

#define HTML_EMPTY_OP(name, params, args) \
  void name params override { htmlUnused args; }
    OUTPUT_CODE_OPS(HTML_EMPTY_OP)

  private:
    FTextStream *m_t;
    QCString m_relPath;
};

//! The formatting operations of the HTML output that its page frame does
//! not need; each writes nothing until it gets its markup.
class HtmlFormattingOps : public TypedOutputGenerator
{
  public:
    HtmlFormattingOps() : TypedOutputGenerator(Html) {}
    void writeDoc(DocNode *n, Definition *ctx, MemberDef *md) override { htmlUnused(n, ctx, md); }
    OUTPUT_CODE_OPS(HTML_EMPTY_OP)
    OUTPUT_DOC_OPS(HTML_EMPTY_OP)
    OUTPUT_PAGE_OPS(HTML_EMPTY_OP)
#undef HTML_EMPTY_OP
};

//! One stored file of the search box (a complete PNG file), written byte
//! for byte; a table ends with a null `name`.
struct img_data_item
{
  const char *name;
  const unsigned char *content;
  unsigned int len;
};

class HtmlGenerator : public HtmlFormattingOps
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

    // The page frame.
    void startFile(const char *name, const char *manName, const char *title) override;
    void writeSearchInfo() override;
    void writeFooter(const char *navPath) override;
    void endFile() override;
    void startProjectNumber() override;
    void endProjectNumber() override;
    void writeStyleInfo(int part) override;
    void startQuickIndices() override {}
    void endQuickIndices() override;
    void writeSplitBar(const char *name) override;
    void writeNavigationPath(const char *s) override;
    void writeLogo() override;
    void writeQuickLinks(bool compact, HighlightedItem hli, const char *file) override;
    void startContents() override;
    void endContents() override;

    // What the page frame set for the page being written.
    const QCString &pageTitle() const { return lastTitle; }
    const QCString &pageFile() const { return lastFile; }
    const QCString &pageRelPath() const { return relPath; }
    const HtmlCodeGenerator &codeGenerator() const { return m_codeGen; }
    int sectionCount() const { return m_sectionCount; }

  private:
    QCString lastTitle;
    QCString lastFile;
    QCString relPath;
    int m_sectionCount;
    bool m_emptySection;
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
void renderQuickLinksAsTabs(FTextStream &t, const QCString &relPath, LayoutNavEntry *hlEntry,
                            LayoutNavEntry::Kind kind, bool highlightParent, bool highlightSearch);
void renderQuickLinksAsTree(FTextStream &t, const QCString &relPath, LayoutNavEntry *root);
bool quickLinkVisible(LayoutNavEntry::Kind kind);

//! The counters of the index pages that decide whether a tab has anything
//! to show. The index module owns them and installs the hook; without it
//! every counter reads 0.
enum NavCounter
{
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

//! Test only: forgets the options read once per run, the templates and the
//! record of which support files were written.
void resetHtmlGenState();

#endif
