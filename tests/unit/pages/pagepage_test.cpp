// The related page writer: which formats get a page of its own, the
// sub-pages as sections of the printed formats, the title block, Markdown
// pages, the navigation path, the tag-file compound and the index entry.
#include "model/pagedef.h"

#include <gtest/gtest.h>

#include "pages/pagewriter_fixture.h"
#include "model/reflist.h"
#include "model/section.h"
#include "qbuffer.h"

namespace
{

using PageWriteTest = PageWriterTest;

// A page at the top of the tree is a document in every format; its
// sub-pages follow in LaTeX and RTF as sections one level deeper each,
// ending at paragraphs, while HTML and man give each sub-page a file and
// show only the page's own text.
TEST_F(PageWriteTest, TopPageCarriesItsSubPagesAsSectionsInPrintedFormats)
{
  PageDef *top = page("top", "Top");
  PageDef *parent = top;
  for (const char *n : {"a", "b", "c", "d", "e"})
    parent = page(n, n[0] == 'e' ? "" : std::string(1, char(n[0] - 32)).c_str(), parent);
  top->writeDocumentation(ol);

  Lines printed = {"startFile(\"top\", \"top\", \"Top\")", "[doc Text of top.]"};
  const char *const heads[] = {"A", "B", "C", "D", "e"};
  for (int level = 0; level < 5; level++)
  {
    std::string n(1, char('a' + level));
    printed.push_back("startSection(\"" + n + "\", \"" + heads[level] + "\", " + std::to_string(level) + ")");
    printed.push_back(std::string("[text ") + heads[level] + "]");
    printed.push_back("[doc Text of " + n + ".]");
  }
  printed.push_back("endFile()");
  for (TextRecorder *g : {latex, rtf})
    EXPECT_EQ(printed, only(g, {"startFile", "startSection", "[", "endFile"})) << g->name();
  for (TextRecorder *g : {html, man})
    EXPECT_EQ((Lines{"[doc Text of top.]"}), only(g, {"startSection", "["})) << g->name();
  EXPECT_EQ(0, Lumenta::subpageNestingLevel);

  // A sub-page itself reaches HTML and man only.
  for (TextRecorder *g : gens) g->clearLog();
  PageDef *b = Lumenta::pageSDict->find("b");
  b->writeDocumentation(ol);
  EXPECT_TRUE(latex->log.empty());
  EXPECT_TRUE(rtf->log.empty());
  EXPECT_EQ((Lines{"startFile(\"b\", \"b\", \"B\")", "endFile()"}), only(html, {"startFile", "endFile"}));
  EXPECT_EQ((Lines{"startFile(\"b\", \"b\", \"B\")", "endFile()"}), only(man, {"startFile", "endFile"}));
}

// Man pages keep dots in the page's name; the other formats escape them.
TEST_F(PageWriteTest, ManNameKeepsDotsOtherFormatsEscapeThem)
{
  page("v1.2", "Release")->writeDocumentation(ol);
  EXPECT_EQ((Lines{"startFile(\"v1.2\", \"v1.2\", \"Release\")"}), only(man, {"startFile"}));
  EXPECT_EQ((Lines{"startFile(\"v1.2\", \"v1_82\", \"Release\")"}), only(html, {"startFile"}));
  EXPECT_EQ((Lines{"startTitleHead(\"v1.2\")", "endTitleHead(\"v1.2\", \"v1.2\")"}),
            only(man, {"startTitleHead", "endTitleHead"}));
}

// The title block needs the page's own section, a title and a name; the man
// page then gets the section's title as well.
TEST_F(PageWriteTest, TitleBlockNeedsTheRegisteredSection)
{
  struct Case
  {
    const char *title;
    bool registered;
    bool titleBlock;
  };
  const Case cases[] = {{"Guide", true, true}, {"Guide", false, false}, {"", true, false}};
  for (const Case &c : cases)
  {
    for (TextRecorder *g : gens) g->clearLog();
    Lumenta::sectionDict->clear();
    PageDef *pd = page("guide", c.title);
    if (c.registered)
      Lumenta::sectionDict->append("guide", new SectionInfo("guide", "guide", "The Guide", SectionInfo::Page, 0));
    pd->writeDocumentation(ol);
    Lines htmlTitle = c.titleBlock
                          ? Lines{"startTitleHead(\"guide\")", "[doc The Guide]", "endTitleHead(\"guide\", \"guide\")"}
                          : Lines{};
    EXPECT_EQ(htmlTitle, only(html, {"startTitleHead", "endTitleHead", "[doc The"})) << c.title << c.registered;
    Lines manSection = c.registered ? Lines{"[doc The Guide]", "endSection(\"guide\", 0)"} : Lines{};
    EXPECT_EQ(manSection, only(man, {"[doc The", "endSection"})) << c.title << c.registered;
    EXPECT_EQ(1u, html->calls("startContents(").size());
    EXPECT_TRUE(latex->calls("startTitleHead(").empty());
    Lumenta::pageSDict->clear();
  }
}

TEST_F(PageWriteTest, MarkdownPageIsRenderedWithMarkdownOnAndTheSettingRestored)
{
  std::vector<bool> seen;
  g_markdownAtParse = &seen;
  Lumenta::markdownSupport = FALSE;
  PageDef *md = page("md_readme", "Readme");
  md->setLanguage(SrcLangExt_Markdown);
  md->writePageDocumentation(ol);
  page("plain", "Plain")->writePageDocumentation(ol);
  g_markdownAtParse = 0;
  bool after = Lumenta::markdownSupport;
  Lumenta::markdownSupport = TRUE;
  EXPECT_EQ((std::vector<bool>{true, false}), seen);
  EXPECT_FALSE(after);
}

// Inside another page the navigation path leads there: in the header
// without a tree view, in the footer with one.
TEST_F(PageWriteTest, NavigationPathOfANestedPageFollowsTheTreeView)
{
  for (bool treeView : {false, true})
  {
    for (TextRecorder *g : gens) g->clearLog();
    Config::optionsChanged();
    Config_getBool("GENERATE_TREEVIEW") = treeView;
    Config::optionsChanged();
    PageDef *top = page(treeView ? "top2" : "top1", "Top");
    PageDef *sub = page(treeView ? "sub2" : "sub1", "Sub", top);
    sub->writeDocumentation(ol);
    EXPECT_EQ(treeView ? 0u : 1u, html->calls("writeNavigationPath(").size()) << treeView;
    std::vector<std::string> footer = html->calls("writeFooter(");
    ASSERT_EQ(1u, footer.size());
    EXPECT_EQ(treeView, footer[0] != "writeFooter(\"\")" && footer[0] != "writeFooter(null)") << footer[0];
    EXPECT_EQ(1u, html->calls("endContents(").size()) << treeView;
  }
}

class PageTagTest : public PageWriteTest
{
protected:
  PageTagTest()
  {
    Config_getString("GENERATE_TAGFILE") = "t.tag";
    Config::optionsChanged();
    m_buf.open(IO_WriteOnly);
    Lumenta::tagFile.setDevice(&m_buf);
  }
  ~PageTagTest() override { Lumenta::tagFile.unsetDevice(); }
  std::string tagText()
  {
    Lumenta::tagFile.unsetDevice();
    QByteArray a = m_buf.buffer();
    return std::string(a.data() ? a.data() : "", a.size());
  }
  QBuffer m_buf;
};

TEST_F(PageTagTest, CompoundHoldsNameEscapedTitleFileBaseAndAnchors)
{
  PageDef *pd = page("guide", "Tips & <Tricks>");
  QList<SectionInfo> anchors;
  SectionInfo *si = new SectionInfo("guide", "tip1", "First Tip", SectionInfo::Section, 1);
  Lumenta::sectionDict->append("tip1", si);
  anchors.append(si);
  pd->addSectionsToDefinition(&anchors);
  pd->writeDocumentation(ol);
  EXPECT_EQ(tagText(), "  <compound kind=\"page\">\n"
                       "    <name>guide</name>\n"
                       "    <title>Tips &amp; &lt;Tricks&gt;</title>\n"
                       "    <filename>guide</filename>\n"
                       "    <docanchor file=\"guide\" title=\"First Tip\">tip1</docanchor>\n"
                       "  </compound>\n");
  EXPECT_EQ((Lines{"idx: addIndexItem(ctx,null,null,\"Tips & <Tricks>\")"}), m_index);
}

// A label with markup characters must not break the tag file.
TEST_F(PageTagTest, NameAndFileBaseAreEscaped)
{
  page("a&b", "")->writeDocumentation(ol);
  std::string tag = tagText();
  EXPECT_NE(std::string::npos, tag.find("    <name>a&amp;b</name>\n")) << tag;
  EXPECT_NE(std::string::npos, tag.find("    <filename>a&amp;b</filename>\n")) << tag;
}

// Generated list pages are every project's own: they stay out of the tag
// file, but are still written and indexed.
TEST_F(PageTagTest, GeneratedListPagesHaveNoCompound)
{
  RefList *todo = new RefList("todo", "Todo List", "Todo");
  Lumenta::xrefLists->insert("todo", todo);
  page("citelist", "Bibliography")->writeDocumentation(ol);
  page("todo", "Todo List")->writeDocumentation(ol);
  Lumenta::xrefLists->take("todo");
  delete todo;
  EXPECT_EQ("", tagText());
  EXPECT_EQ(2u, html->calls("startFile(").size());
  EXPECT_EQ(2u, m_index.size());
}

} // namespace
