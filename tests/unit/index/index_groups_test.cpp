#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "index/index.h"
#include "doc/indexintf.h"
#include "model/lumenta.h"
#include "output/layout.h"
#include "output/outputlist.h"
#include "index_fixture.h"
#include "output/recording_generator.h"
#include "testsupport/groupdef_support.h"
#include "testsupport/recording_index.h"

namespace
{

using Lines = std::vector<std::string>;

class ModuleIndexTest : public IndexOutputTest<GroupModelTest>
{
protected:
  void SetUp() override
  {
    IndexOutputTest::SetUp();
    LayoutDocManager::instance().init();
  }
  void TearDown() override
  {
    EXPECT_TRUE(Lumenta::indexList->isEnabled());
    IndexOutputTest::TearDown();
  }
  static void nest(GroupDef *parent, GroupDef *child)
  {
    parent->addGroup(child);
    child->makePartOfGroup(parent);
  }
  // The titles of the help-index items with their depth, "  " per level.
  Lines outline() const
  {
    Lines result;
    int depth = 0;
    for (const std::string &l : m_index)
    {
      if (l == "idx: incContentsDepth()")
        depth++;
      else if (l == "idx: decContentsDepth()")
        depth--;
      else
      {
        size_t q = l.find('"');
        result.push_back(std::string(2 * depth, ' ') + l.substr(q + 1, l.find('"', q + 1) - q - 1));
      }
    }
    EXPECT_EQ(0, depth);
    return result;
  }
};

TEST_F(ModuleIndexTest, SubGroupsAppearOnlyUnderTheirParent)
{
  GroupDef *top = group("top", "Top");
  GroupDef *inner = group("inner", "Inner");
  nest(top, inner);
  documentedGroups = 2;
  writeGroupIndex(ol);
  EXPECT_EQ((Lines{"Modules", "  Top", "    Inner"}), outline());
  // The printed lists nest too; HTML gets the inline tree instead.
  EXPECT_EQ(2u, latex->calls("startIndexList()").size());
  EXPECT_EQ((Lines{"startIndexItem(null, \"group__top\")", "startIndexItem(null, \"group__inner\")"}),
            latex->calls("startIndexItem("));
  EXPECT_TRUE(html->calls("startIndexList()").empty());
  std::string text;
  for (const std::string &l : html->calls("writeString(")) text += l;
  EXPECT_NE(std::string::npos, text.find("<table class=\"directory\">"));
}

TEST_F(ModuleIndexTest, NoGroupNoModuleIndex)
{
  group("top", "Top");
  writeGroupIndex(ol);
  EXPECT_TRUE(html->log.empty());
  EXPECT_TRUE(latex->log.empty());
}

TEST_F(ModuleIndexTest, ExternalGroupsNeedTheirOption)
{
  for (bool external : {false, true})
  {
    m_index.clear();
    latex->clearLog();
    setOption("EXTERNAL_GROUPS", external);
    Lumenta::groupSDict->clear();
    GroupDef *gd = new GroupDef("ext.tag", 1, "ext", "Ext", "ext.html");
    gd->setReference("ext.tag");
    gd->setBriefDescription("Imported.", "ext.tag", 1);
    Lumenta::groupSDict->append("ext", gd);
    writeGroupHierarchy(ol, 0, TRUE);
    Lines docified = latex->calls("docify(\" [external]\")");
    EXPECT_EQ(external ? 1u : 0u, docified.size());
    EXPECT_EQ(external ? Lines{"Ext"} : Lines{}, outline());
  }
}

TEST_F(ModuleIndexTest, NestingStopsWithAWarningPastTwentyLevels)
{
  std::vector<GroupDef *> chain;
  for (int i = 0; i <= 22; i++)
  {
    std::string name = "g" + std::to_string(i);
    chain.push_back(group(name.c_str(), name.c_str()));
    if (i > 0) nest(chain[i - 1], chain[i]);
  }
  testing::internal::CaptureStderr();
  writeGroupHierarchy(ol, 0, TRUE);
  std::string err = testing::internal::GetCapturedStderr();
  const std::string warning = "maximum nesting level exceeded for group g21";
  EXPECT_NE(std::string::npos, err.find(warning)) << err;
  EXPECT_EQ(err.find(warning), err.rfind(warning));
  EXPECT_EQ(std::string::npos, err.find("group g22"));
  Lines items = outline();
  ASSERT_EQ(21u, items.size());
  EXPECT_EQ(std::string(40, ' ') + "g20", items.back());
}

} // namespace
