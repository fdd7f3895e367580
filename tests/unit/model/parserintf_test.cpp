#include <gtest/gtest.h>

#include "model/parserintf.h"
#include "testsupport/fakeparser.h"

namespace
{

class ParserRegistry : public ::testing::Test
{
protected:
  void SetUp() override
  {
    pm.registerParser("c", c, TRUE);
    pm.registerParser("python", python);
    pm.registerParser("md", md, TRUE); // a second default changes nothing
    ASSERT_TRUE(pm.registerExtension(".htm", "md"));
    ASSERT_TRUE(pm.registerExtension(".x", "c"));
  }

  ParserManager pm; // owns the front ends
  FakeParser *c = new FakeParser;
  FakeParser *python = new FakeParser;
  FakeParser *md = new FakeParser;
};

TEST_F(ParserRegistry, FindsFrontEndsByExtension)
{
  struct Case
  {
    const char *extension;
    ParserInterface *expected;
  };
  const Case cases[] = {
      {0, c},         {".no_extension", c}, {"", c},   {".htm", md},
      {".HTM", md},   {".HTML", md}, // its first four characters
      {".html5", md}, {".ht", c},           {".x", c}, {".y", c},
  };
  for (const Case &k : cases)
    EXPECT_EQ(pm.getParser(k.extension), k.expected) << (k.extension ? k.extension : "(null)");
}

TEST_F(ParserRegistry, RegisterExtension)
{
  EXPECT_FALSE(pm.registerExtension(".x", "cobol"));
  EXPECT_EQ(pm.getParser(".x"), c);
  EXPECT_TRUE(pm.registerExtension(".x", "python"));
  EXPECT_EQ(pm.getParser(".x"), python);
  EXPECT_FALSE(pm.registerExtension(0, "c"));
  EXPECT_FALSE(pm.registerExtension(".z", 0));
  // An empty extension is an extension like any other; only null means none.
  EXPECT_TRUE(pm.registerExtension("", "python"));
  EXPECT_EQ(pm.getParser(""), python);
  EXPECT_EQ(pm.getParser(0), c);
  // Stored as given: an upper-case registration is never found.
  EXPECT_TRUE(pm.registerExtension(".PY", "python"));
  EXPECT_EQ(pm.getParser(".PY"), c);
}

TEST(ParserManager, NoDefaultYet)
{
  ParserManager pm;
  EXPECT_EQ(pm.getParser(".c"), nullptr);
  FakeParser *p = new FakeParser;
  pm.registerParser("c", p);
  EXPECT_EQ(pm.getParser(0), nullptr);
}

} // namespace
