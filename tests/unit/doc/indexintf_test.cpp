#include "doc/indexintf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/recording_index.h"

namespace
{

// Makes every call of the interface once.
void feedAll(IndexList &l)
{
  l.incContentsDepth();
  l.addContentsItem(TRUE, "Classes", 0, "annotated", "", FALSE, TRUE, reinterpret_cast<Definition *>(&l));
  l.decContentsDepth();
  l.addIndexItem(0, 0, "sec", "Title");
  l.addIndexFile("index.html");
  l.addImageFile("logo.png");
  l.addStyleSheetFile("tabs.css");
}

const std::vector<std::string> feedCalls = {
    "incContentsDepth()",
    "addContentsItem(1,\"Classes\",null,\"annotated\",\"\",0,1,def)",
    "decContentsDepth()",
    "addIndexItem(null,null,\"sec\",\"Title\")",
    "addIndexFile(\"index.html\")",
    "addImageFile(\"logo.png\")",
    "addStyleSheetFile(\"tabs.css\")",
};

// Each call reaches every sink, the earlier registered first, with the
// arguments unchanged; the list deletes its sinks with itself.
TEST(IndexListTest, ForwardsEveryCallToEverySinkInOrder)
{
  std::vector<std::string> log;
  int deleted = 0;
  {
    IndexList l;
    EXPECT_TRUE(l.isEnabled());
    l.addIndex(new RecordingIndex("a", log, &deleted));
    l.addIndex(new RecordingIndex("b", log, &deleted));
    l.initialize();
    feedAll(l);
    l.finalize();
  }
  EXPECT_EQ(deleted, 2);
  std::vector<std::string> expected = {"a: initialize()", "b: initialize()"};
  for (const std::string &c : feedCalls)
  {
    expected.push_back("a: " + c);
    expected.push_back("b: " + c);
  }
  expected.push_back("a: finalize()");
  expected.push_back("b: finalize()");
  EXPECT_EQ(log, expected);
}

// While disabled, the feeding calls reach no sink; initialize and finalize
// always do, and enabling again resumes the feed.
TEST(IndexListTest, DisabledListDropsOnlyTheFeed)
{
  std::vector<std::string> log;
  IndexList l;
  l.addIndex(new RecordingIndex("a", log));
  l.disable();
  EXPECT_FALSE(l.isEnabled());
  l.initialize();
  feedAll(l);
  l.finalize();
  EXPECT_EQ(log, (std::vector<std::string>{"a: initialize()", "a: finalize()"}));
  log.clear();
  l.enable();
  l.addIndexFile("x.html");
  EXPECT_EQ(log, std::vector<std::string>{"a: addIndexFile(\"x.html\")"});
}

} // namespace
