// The group page: its sub-group section and summary links, its member
// documentation bracket and its compound.
#include "model/groupdef.h"

#include <gtest/gtest.h>

#include "pages/pagefixture.h"

namespace
{

using GroupPageTest = ScopePageTest;

// A sub-group that is not visible leaves neither a section nor a summary
// link pointing at it; a visible one gets both.
TEST_F(GroupPageTest, NestedGroupSectionAndSummaryLinkFollowVisibility)
{
  for (bool visible : {false, true})
  {
    for (RecordingGenerator *g : {html, latex, man, rtf}) g->clearLog();
    GroupDef *gd = own(new GroupDef("a.h", 1, "grp", "My Group"));
    gd->setDocumentation("Text.", "a.h", 1);
    GroupDef *sub = own(new GroupDef("a.h", 2, "sub", "Sub Group"));
    if (visible) sub->setDocumentation("Sub text.", "a.h", 2);
    gd->addGroup(sub);
    gd->writeDocumentation(ol);
    std::vector<std::string> links = html->calls("writeSummaryLink(");
    bool groupsLink = false;
    for (const std::string &l : links) groupsLink |= l.find("\"groups\"") != std::string::npos;
    EXPECT_EQ(groupsLink, visible);
    EXPECT_EQ(html->calls("startMemberHeader(\"groups\")").size(), visible ? 1u : 0u);
    EXPECT_EQ(html->calls("writeString(\"  </div>\n\")").size(), visible ? 1u : 0u);
  }
}

TEST_F(GroupPageTest, UnclosedMemberDocumentationBracketIsClosedAfterTheWalk)
{
  Config_getBool("SEPARATE_MEMBER_PAGES") = TRUE;
  Config::optionsChanged();
  LayoutDocManager::instance().clear(LayoutDocManager::Group);
  LayoutDocManager::instance().addEntry(LayoutDocManager::Group,
                                        new LayoutDocEntrySimple(LayoutDocEntry::MemberDefStart));
  GroupDef *gd = own(new GroupDef("a.h", 1, "grp", "My Group"));
  gd->writeDocumentation(ol);
  EXPECT_FALSE(Lumenta::suppressDocWarnings);
  EXPECT_TRUE(html->active());
  // and the page's own frame still closed in HTML
  EXPECT_FALSE(html->calls("endFile(").empty());
}

TEST_F(GroupPageTest, GroupOfOnlyAPageHasNoDetailsHeading)
{
  GroupDef *gd = own(new GroupDef("a.h", 1, "grp", "My Group"));
  gd->setDocumentation("Group text.", "a.h", 1);
  PageDef *pd = own(new PageDef("a.h", 3, "pg", "Page text.", "Page Title"));
  gd->addPage(pd);
  gd->writeDetailedDescription(ol, "Detailed Description");
  // only the anchor, which the brief's "More..." leads to
  EXPECT_EQ(html->calls("writeAnchor(").size(), 1u);
  EXPECT_TRUE(latex->calls("writeRuler(").empty());
  EXPECT_TRUE(html->calls("startGroupHeader(").empty());
}

TEST_F(GroupPageTest, CompoundWithoutSectionsHasNameTitleAndFile)
{
  openTagFile();
  GroupDef *gd = own(new GroupDef("a.h", 1, "grp", "My <Group>"));
  gd->writeDocumentation(ol);
  EXPECT_EQ(tagText(), "  <compound kind=\"group\">\n"
                       "    <name>grp</name>\n"
                       "    <title>My &lt;Group&gt;</title>\n"
                       "    <filename>group__grp.html</filename>\n"
                       "  </compound>\n");
}

// The hidden sub-group gets no line; a page inside a group is written on
// the group's own page, so it names that file.
TEST_F(GroupPageTest, CompoundListsSectionsInLayoutOrder)
{
  openTagFile();
  GroupDef *gd = own(new GroupDef("a.h", 1, "grp", "My Group"));
  GroupDef *sub = own(new GroupDef("a.h", 2, "sub", "Sub"));
  GroupDef *hidden = own(new GroupDef("a.h", 3, "hid", "Hidden"));
  sub->setDocumentation("Sub text.", "a.h", 2);
  gd->addGroup(sub);
  gd->addGroup(hidden);
  FileDef *fd = own(new FileDef("/p/", "a&b.h"));
  gd->addFile(fd);
  gd->addPage(own(new PageDef("a.h", 4, "pg", "Page text.", "Page Title")));
  gd->writeDocumentation(ol);
  std::string tag = tagText();
  EXPECT_EQ(tag, "  <compound kind=\"group\">\n"
                 "    <name>grp</name>\n"
                 "    <title>My Group</title>\n"
                 "    <filename>group__grp.html</filename>\n"
                 "    <subgroup>sub</subgroup>\n"
                 "    <file>a&amp;b.h</file>\n"
                 "    <page>group__grp</page>\n"
                 "  </compound>\n");
}

TEST_F(GroupPageTest, ForeignLayoutEntryIsReported)
{
  LayoutDocManager::instance().clear(LayoutDocManager::Group);
  LayoutDocManager::instance().addEntry(LayoutDocManager::Group, new LayoutDocEntrySimple(LayoutDocEntry::DirFiles));
  GroupDef *gd = own(new GroupDef("a.h", 1, "grp", "My Group"));
  testing::internal::CaptureStderr();
  gd->writeDocumentation(ol);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Internal inconsistency: member 38 should not be part of LayoutDocManager::Group entry list"),
            std::string::npos)
      << err;
}

// Title words begin at a letter or underscore and run over letters,
// digits, underscores and hyphens; the rest of the title separates them.
TEST_F(GroupPageTest, TitleWordsGoToTheSearchIndexAsTitleWords)
{
  WordLog log;
  Lumenta::searchIndex = &log;
  GroupDef *gd = own(new GroupDef("a.h", 1, "grp", "2nd half-way, my_group (v1.5_x)"));
  gd->writeDocumentation(ol);
  ASSERT_FALSE(log.words.empty());
  EXPECT_EQ(std::vector<std::string>(log.words.begin(), log.words.begin() + 6),
            (std::vector<std::string>{"doc grp", "nd (title)", "half-way (title)", "my_group (title)", "v1 (title)",
                                      "_x (title)"}));
}

} // namespace
