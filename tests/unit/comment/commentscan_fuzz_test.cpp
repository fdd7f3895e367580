// Damaged comment blocks: truncated and mutated copies of blocks that use
// every kind of command. Each must scan to an end, with the calling loop
// advancing on every call and the line count staying inside the block.
#include "comment/commentscan_support.h"

#include "testsupport/mutate.h"

namespace
{

// Between them the blocks hold groups, formulas, conditions and raw code. The one with `\page` has
// no final line end, so its input stops on a command's line.
const char *const k_blocks[] = {
    "\\brief Short.\n\nDetails -- with \\ref x and <pre>a -- b</pre>.\n\\todo fix\n\\todo more\n",
    "\\class ns.A a.h <a.h>\n\\fn void f(int a,\n int b)\n\\overload void g()\n\\var int v\n",
    "\\defgroup g Title\n@{\n\\name Head\n@}\n\\ingroup x y\n\\addtogroup z\n",
    "\\section s Title \\\\ref\n\\anchor a\n\\subpage p \"t\"\n\\cite c:1\n\\page p T",
    "\\f$ a \\f$ \\f[ b\n\\f] \\f{align}{ c \\f}\n\\xrefitem k \"H\" \"L\" text\n",
    "\\if A x \\elseif (B ||\n C) y \\else z \\endif\n\\ifnot D \\internal q \\endinternal\\endif \\~dutch n \\~ a",
    "\\code\n/* */ */ \\endverbatim\n\\endcode \\copydoc X\n\\mainpage M\n<!-- c --> $Id: x $\n- l\n1. n\n",
};

// Supplies the check that both tests apply to each damaged text.
class CommentScanFuzzTest : public CommentScanTest
{
protected:
  // Warnings are dropped, as damaged text may cause them, but nothing may reach stdout.
  void check(const std::string &text)
  {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    std::vector<Entry *> entries = scan(text);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << text;
    testing::internal::GetCapturedStderr();
    int newlines = 0;
    for (char ch : text) newlines += ch == '\n';
    EXPECT_GE(m_lastLine, 1) << text;
    // A text with two line ends has three lines, so the last line must lie between 1 and 3.
    EXPECT_LE(m_lastLine, 1 + newlines) << text;
    // Entries made without consuming text would soon exceed this bound.
    EXPECT_LE(entries.size(), text.size() + 1) << text;
    // Starts the next text afresh; one test passes 2800 of them through the same fixture.
    m_entries.clear();
    groupEnterFile("test.cpp", 1);
  }
};

TEST_F(CommentScanFuzzTest, TruncatedBlocksScan)
{
  // Makes the condition of `\if A` true.
  Config_getList("ENABLED_SECTIONS").append("A");
  Config::optionsChanged();
  for (const char *block : k_blocks)
    for (const std::string &cut : truncations(block)) check(cut);
}

TEST_F(CommentScanFuzzTest, MutatedBlocksScan)
{
  Mutator damage(18);
  damage.maxEdits(4);
  Mutator commandBytes(1804);
  commandBytes.alphabet("\\@{}()\"\n <>-.$f[]~").maxEdits(6);
  for (const char *block : k_blocks)
  {
    for (int i = 0; i < 200; i++)
    {
      check(damage(block));
      check(commandBytes(block));
    }
  }
}

} // namespace
