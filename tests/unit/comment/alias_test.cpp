// Alias expansion of comment commands.
#include <gtest/gtest.h>

#include <string>

#include "comment/commentfixture.h"

namespace
{

class AliasTest : public CommentTest
{
protected:
  void SetUp() override
  {
    CommentTest::SetUp();
    alias("sideeffect", "\\par Side Effects:");
    alias("link{2}", "\\ref \\1 \\2");
    alias("note{1}", "<\\1>");
    alias("x{1}", "[\\1]");
    alias("three{2}", "\\1-\\3-\\2");
    alias("name{1}", "N(\\1)");
    alias("self", "a \\self b");
    alias("ping", "\\pong");
    alias("pong", "\\ping!");
    alias("big{1}", "<\\99999999999999999999>");
    alias("dbl{1}", "\\\\1|\\\\\\1");
    alias("rec{1}", "\\rec{\\1,\\1}");
    alias("rec{2}", "(\\1|\\2)");
    alias("pair{2}", "\\2\\1");
  }
};

TEST_F(AliasTest, ExpandsCommands)
{
  const struct
  {
    const char *cmd;
    const char *expected;
  } cases[] = {
      {"\\sideeffect", "\\par Side Effects:"},
      {"@sideeffect", "\\par Side Effects:"},
      {"\\link{a,b c}", "\\ref a b c"},
      {"\\link{a}", "\\link{a}"}, // no link{1}
      {"\\unknowncmd", "\\unknowncmd"},
      // only a one-argument form: the whole text is its argument
      {"\\note{a, b, c}", "<a, b, c>"},
      {"\\link{a\\,b,c}", "\\ref a,b c"},
      {"\\x{a{b}c}", "[a{b}c]"},
      {"\\x{a\\}b}", "[a}b]"},
      {"\\x{a\\{b}", "[a{b]"},
      {"\\x{a", "\\x{a"}, // unbalanced: no arguments
      {"\\name{}", "\\name{}"},
      {"\\three{a,b}", "a--b"},
      {"\\link{a,}", "\\ref a "},
      {"\\pair{,b}", "b"},
      {"\\big{a}", "<>"},
      {"\\dbl{a}", "\\\\1|\\\\a"},
      // an alias used inside its own expansion stays a command
      {"\\self", "a \\self b"},
      {"\\ping", "\\ping!"},
      // another argument count is another alias
      {"\\rec{a}", "(a|a)"},
      // arguments and the text around are expanded too
      {"\\link{\\sideeffect,x} @sideeffect", "\\ref \\par Side Effects: x \\par Side Effects:"},
      {"\\\\sideeffect", "\\\\par Side Effects:"},
  };
  testing::internal::CaptureStderr();
  for (const auto &c : cases) EXPECT_EQ(str(resolveAliasCmd(c.cmd)), c.expected) << c.cmd;
  EXPECT_EQ(testing::internal::GetCapturedStderr(), ""); // never a warning
}

TEST_F(AliasTest, ExpandsValuesWithoutThemselves)
{
  EXPECT_EQ(str(expandAlias("self", "a \\self b")), "a \\self b");
  EXPECT_EQ(str(expandAlias("outer", "\\sideeffect \\ping")), "\\par Side Effects: \\ping!");
  EXPECT_EQ(str(expandAlias("x{1}", "[\\x{\\1}]")), "[\\x{\\1}]");
  // the guard is emptied for every top-level call
  EXPECT_EQ(str(resolveAliasCmd("\\self")), "a \\self b");
  EXPECT_EQ(str(expandAlias("ping", "\\pong")), "\\ping!");
}

} // namespace
