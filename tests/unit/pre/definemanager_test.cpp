// The macro store: per-file records that own their macros, the visible
// table that only points to them, and the replay through includes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pre/definemanager.h"

namespace
{

Define *makeDefine(const char *name, const char *definition)
{
  Define *def = new Define;
  def->name = name;
  def->definition = definition;
  return def;
}

std::string visible(const char *name)
{
  const Define *def = DefineManager::instance().isDefined(name);
  return def ? std::string(def->definition.data() ? def->definition.data() : "") : "<none>";
}

class DefineManagerTest : public ::testing::Test
{
protected:
  void TearDown() override { DefineManager::deleteInstance(); }
};

TEST_F(DefineManagerTest, IncludeReplaysMacrosAndOwnDefinitionsShadow)
{
  DefineManager &dm = DefineManager::instance();
  dm.startContext("a.c");
  dm.addInclude("a.c", "h.h");
  dm.addFileToContext("h.h"); // not met yet: nothing to replay
  dm.addDefine("h.h", makeDefine("M", "1"));
  dm.addDefine("h.h", makeDefine("H", "h"));
  EXPECT_EQ(visible("M"), "1");
  dm.endContext();
  EXPECT_EQ(visible("M"), "<none>");

  // a second file only sees H's macros once it includes it
  dm.startContext("b.c");
  EXPECT_EQ(visible("M"), "<none>");
  dm.addDefine("b.c", makeDefine("M", "own"));
  dm.addInclude("b.c", "h.h");
  dm.addFileToContext("h.h");
  EXPECT_EQ(visible("M"), "1");
  EXPECT_EQ(visible("H"), "h");
  dm.addDefine("b.c", makeDefine("M", "again"));
  EXPECT_EQ(visible("M"), "again");
  dm.endContext();

  // H's record is untouched by the shadowing
  dm.startContext(0);
  dm.addFileToContext("h.h");
  EXPECT_EQ(visible("M"), "1");
}

TEST_F(DefineManagerTest, ReplayFollowsIncludesOnceAndEndsCycles)
{
  DefineManager &dm = DefineManager::instance();
  dm.startContext("h.h");
  dm.addDefine("h.h", makeDefine("HM", "h"));
  dm.addDefine("h.h", makeDefine("BOTH", "from h"));
  dm.addInclude("h.h", "g.h");
  dm.addInclude("h.h", "g.h");
  dm.addDefine("g.h", makeDefine("GM", "g"));
  dm.addDefine("g.h", makeDefine("BOTH", "from g"));
  dm.addInclude("g.h", "h.h");
  dm.endContext();

  dm.startContext("a.c");
  dm.addFileToContext("h.h");
  EXPECT_EQ(visible("HM"), "h");
  EXPECT_EQ(visible("GM"), "g");
  // the included file first, the file's own macros override
  EXPECT_EQ(visible("BOTH"), "from h");
  EXPECT_EQ(dm.defineContext().count(), 3u);
}

TEST_F(DefineManagerTest, RedefinitionReplacesAndNullNamesAreIgnored)
{
  DefineManager &dm = DefineManager::instance();
  dm.startContext("a.c");
  dm.addDefine("a.c", makeDefine("X", "1"));
  dm.addDefine("a.c", makeDefine("X", "2")); // the first record is deleted
  EXPECT_EQ(visible("X"), "2");
  EXPECT_EQ(dm.defineContext().count(), 1u);
  dm.addDefine(0, makeDefine("Y", "lost")); // nobody owns it: deleted
  EXPECT_EQ(visible("Y"), "<none>");
  dm.addInclude(0, "a.c");
  dm.addInclude("a.c", 0);
  dm.addFileToContext(0);
  dm.startContext(0);
  EXPECT_EQ(dm.defineContext().count(), 0u);
  dm.addFileToContext("a.c");
  EXPECT_EQ(visible("X"), "2");
}

// The visible table iterates as a dictionary of 1009 buckets does: the
// debug dump shows that order.
TEST_F(DefineManagerTest, VisibleOrderIsThatOfTheDictionary)
{
  QDict<Define> reference(1009);
  std::vector<Define *> owned;
  DefineManager &dm = DefineManager::instance();
  dm.startContext("a.c");
  for (int i = 0; i < 3000; i++)
  {
    std::string name = "M" + std::to_string(i * 7919 % 2503);
    Define *def = makeDefine(name.c_str(), "v");
    dm.addDefine("a.c", def);
    reference.remove(name.c_str());
    reference.insert(name.c_str(), def);
  }
  std::vector<std::string> expected, actual;
  for (QDictIterator<Define> it(reference); it.current(); ++it) expected.push_back(it.currentKey());
  for (QDictIterator<Define> it(dm.defineContext().dict()); it.current(); ++it) actual.push_back(it.currentKey());
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(dm.defineContext().count(), reference.count());
}

} // namespace
