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

// A chain of aliases each using the next is expanded whole, however long:
// the nesting does not live on the call stack.
TEST_F(AliasTest, LongChainsExpandWhole)
{
  const int depth = 50000;
  for (int i = 0; i < depth; i++)
    alias(("deep" + std::to_string(i)).c_str(), ("\\deep" + std::to_string(i + 1)).c_str());
  alias(("deep" + std::to_string(depth)).c_str(), "end");
  alias("arg0{1}", "<\\1>");
  for (int i = 1; i <= 1000; i++)
    alias(("arg" + std::to_string(i) + "{1}").c_str(), ("\\arg" + std::to_string(i - 1) + "{\\1}").c_str());
  testing::internal::CaptureStderr();
  EXPECT_EQ(str(resolveAliasCmd("\\deep0 and \\deep49999")), "end and end");
  EXPECT_EQ(str(expandAlias("deep0", "\\deep1")), "end");
  // the alias itself stays a command where the chain comes back to it
  *Lumenta::aliasDict.find(("deep" + std::to_string(depth)).c_str()) = "\\deep0";
  EXPECT_EQ(str(resolveAliasCmd("\\deep1")), "\\deep1");
  EXPECT_EQ(str(resolveAliasCmd("\\arg1000{a}")), "<a>");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Aliases that each use the previous one twice double the text at every
// level: one expansion stops at its size limit, warns once naming the
// alias (and the comment's file and line), and leaves the rest as written.
TEST_F(AliasTest, ExponentialExpansionStopsAtItsLimit)
{
  alias("a0", "x");
  alias("c0{1}", "\\1");
  for (int i = 1; i < 30; i++)
  {
    std::string p = std::to_string(i - 1);
    alias(("a" + std::to_string(i)).c_str(), ("\\a" + p + " \\a" + p).c_str());
    alias(("c" + std::to_string(i) + "{1}").c_str(), ("\\c" + p + "{\\1} \\c" + p + "{\\1}").c_str());
  }
  const char *message = " expands to more than 65536 bytes; the rest is left unexpanded\n";
  for (const char *use : {"a29", "c29"})
  {
    bool args = use[0] == 'c';
    std::string input = std::string("/** \\") + use + (args ? "{y}" : "") + " */\nint after;\n";
    testing::internal::CaptureStderr();
    std::string out = convert(input, "big.cpp");
    std::string warnings = testing::internal::GetCapturedStderr();
    // named by its key, with the argument count
    EXPECT_EQ(warnings, std::string("big.cpp:1: Warning: alias `") + use + (args ? "{1}'" : "'") + message);
    EXPECT_GT(out.size(), (size_t)1 << 15) << use;
    EXPECT_LT(out.size(), (size_t)1 << 17) << use;
    EXPECT_EQ(out.substr(out.size() - 15), " */\nint after;\n") << use;
    EXPECT_NE(out.find(args ? "{y}" : "\\a"), std::string::npos) << use; // the rest as written
  }
  testing::internal::CaptureStderr();
  QCString value = expandAlias("a29", "\\a28 \\a28");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("Warning: alias `a29' of ALIASES") + message);
  EXPECT_LT(value.length(), 1u << 17);
}

} // namespace
