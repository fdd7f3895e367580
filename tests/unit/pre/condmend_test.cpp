// The directive lines read otherwise where a slip unbalanced a file's
// conditionals; a balanced file gets none.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "pre/condmend.h"

namespace
{

TEST(CondMendTest, EndifSlips)
{
  for (const char *w : {"e", "en", "end", "endi", "edif", "ndif", "endf", "nedif", "endfi", "enidf", "endix", "endiff",
                        "eendif"})
    EXPECT_TRUE(isEndifSlip(w, strlen(w))) << w;
  // the directives a compiler knows, and words two edits away
  for (const char *w : {"", "endif", "else", "elif", "el", "error", "pragma", "warning", "import", "include_next",
                        "ident", "define", "ifdef", "endiffs", "nedfi"})
    EXPECT_FALSE(isEndifSlip(w, strlen(w))) << w;
  // a name is read by its length, not up to a NUL
  EXPECT_TRUE(isEndifSlip("enXXX", 2));
}

// Whether the conditionals balance, read as a compiler reads the directive
// lines; each text again with every line indented, so that what the reading
// stops at falls anywhere in the runs of text it passes at once.
TEST(CondMendTest, BalanceReadsCommentsStringsAndSplices)
{
  const struct
  {
    const char *text;
    bool balanced;
  } cases[] = {
      {"#if A\n#endif\n", true},
      {"#ifdef X\n#if(A)\n#if!B\n#endif\n#endif\n#endif", true},
      {"#if A\n", false},
      {"#endif\n#if A\n", false},
      {"#if\n#endif\n", false}, // no condition: no conditional opened
      {"#if A\n /* a comment over a line end\n#endif\n*/\n", false},
      {"#if A\n/* one line */ #endif\n#endif\n", true},
      {"#if A\nchar *s = \"a string that hides /* an opener\"; // more\n#endif\n", true},
      {"#if A\nchar c = '\"'; int x = 4 / 2; /* c */\n#endif\n", true},
      {"#if A\nchar *s = \"abc\\\n#endif\";\n#endif\n", true},
      {"#if A\nchar *s = \"#endif\"; char c = '\\\\'; char d = '/';\n#endif\n", true},
      {"#if A\n#define M(x) x \\\n#endif\n", false},
      {"#if A\n#define M(x) x \\\r\n#endif\n", false},
      {"#if A\nint a; #endif\n", false},
      {"#if A\n  \t #  endif  \n", true},
      {"#if{A\n#if'a'\n#if/**/B\n#endif\n#endif\n#endif\n", true},
  };
  for (const auto &c : cases)
  {
    for (int indent = 0; indent < 34; indent++)
    {
      std::string text;
      for (const char *p = c.text; *p; p++)
      {
        if (p == c.text || p[-1] == '\n') text.append((size_t)indent, ' ');
        text += *p;
      }
      EXPECT_EQ(conditionalsBalance(text.data(), text.size()), c.balanced) << text;
    }
  }
}

TEST(CondMendTest, MendsWhereConditionalsLackAnEndif)
{
  using Lines = std::vector<int>;
  const struct
  {
    const char *text;
    Lines endif, repeat, comment, blank = {}, prefix = {};
  } cases[] = {
      // balanced: nothing is mended, not even a slip in a skipped section
      {"#if 0\n#en\n#endif\n", {}, {}, {}},
      {"#ifdef X\n#ifdef X\n#endif\n#endif\n", {}, {}, {}},
      {"#if A\nchar *s = \"/*\"; char c = '\"';\n#endif\n", {}, {}, {}},
      {"#if A /* a note\n   over two lines */\n#endif\n", {}, {}, {}},
      // a cut #endif; only as many slips are mended as the file lacks
      {"#if A\nint a;\n#en\nint b;\n", {3}, {}, {}},
      {"#if A \\\n && B\n#  endi\n", {3}, {}, {}},
      {"#if A\n#en\n#ifdef B\n#endif\n#endi\n", {2}, {}, {}},
      {"#if A\n#en\n#ifdef B\n#endi\n", {2, 4}, {}, {}},
      // before any conditional a slip closes nothing
      {"#en\n#if A\n", {}, {}, {}},
      // an opener written twice
      {"#ifdef X\n#ifdef X\nint a;\n#endif\n", {}, {2}, {}},
      {"#ifdef X\n#ifdef Y\nint a;\n#endif\n", {}, {}, {}},
      // a comment that hides the directives below it up to another
      // comment's closer
      {"#ifdef A /* stray\n#else\nint b;\n#endif /* A */\nint c;\n", {}, {}, {1}},
      {"#if 0\n#define S(m) ((m) &/* M) == R)\n#endif\n#endif /* S */\n#if B\n#endif\n", {}, {}, {2}},
      // one that hides no directive, or runs into no other comment, is a comment
      {"#if A /* note\n   more /* text */\nint x;\n", {}, {}, {}},
      {"#if A /* c\n#endif\n*/\n", {}, {}, {}},
      // on a code line too: the reader drops it where the line is skipped
      {"#if A\nint x; /* c\n#endif\n/* d */\n", {}, {}, {2}},
      // no slip to mend: the #endif itself was lost, most likely before the
      // first blank line after the section's last branch; in a header the
      // last #endif is the guard's
      {"#if A\nint a;\n\nint b;\n", {}, {}, {}, {3}},
      {"#if A\n\nint a;\n#else\nint b;\n\nint c;\n", {}, {}, {}, {6}},
      {"#if A\n#if B\n#endif\nint a;\n", {}, {}, {}, {}},
      {"#ifndef G_H\n#define G_H\n\n#ifdef W\nint w;\n\nint x;\n#endif\n", {}, {}, {}, {6}},
      {"#if A\n\n#en\n", {3}, {}, {}, {}},
      // a bracket or quote that made code of a conditional directive
      {"#if A\nint a;\n  {#endif\n", {}, {}, {}, {}, {3}},
      {"#if A\n\"#endif\";\n#endif\n", {}, {}, {}, {}, {}},
  };
  for (const auto &c : cases)
  {
    CondMends m = findCondMends(c.text, strlen(c.text));
    EXPECT_EQ(m.endifLines, c.endif) << c.text;
    EXPECT_EQ(m.repeatLines, c.repeat) << c.text;
    EXPECT_EQ(m.commentLines, c.comment) << c.text;
    EXPECT_EQ(m.blankEndifLines, c.blank) << c.text;
    EXPECT_EQ(m.prefixLines, c.prefix) << c.text;
  }
}

// The cheap tests that let the preprocessor leave a file's mends unworked:
// each must pass every line a mend names, or the mend is lost.
TEST(CondMendTest, CheapTestsPassEveryMendedLine)
{
  const char *pieces[] = {"#if A\n", "#ifdef X\n", "#ifdef X \n", "#endif\n", "#en\n", "#else\n", "\n", "  \t\n",
                          "\r\n", "/* c\n", "*/\n", "a /* b */ c\n", "/*/\n", "*/*\n", "int a;\n", "\"s /*\"\n",
                          "// d /*\n", "x \\\n", "{#endif\n", "#define F(a) /* e\n", "\0\n"};
  std::mt19937 random(7);
  for (int n = 0; n < 40000; n++)
  {
    std::string text;
    for (int k = 2 + (int)(random() % 10); k > 0; k--)
    {
      const char *piece = pieces[random() % (sizeof(pieces) / sizeof(pieces[0]))];
      text.append(piece, piece[0] ? strlen(piece) : 2);
    }
    if (random() % 4 == 0) text.pop_back(); // a last line without its end
    CondMends m = findCondMends(text.data(), text.size());
    if (!m.commentLines.empty())
    {
      EXPECT_TRUE(commentHoldsOpener(text.data(), text.size())) << text;
    }
    LineCursor cursor; // read forward as the preprocessor reads
    for (int line : m.blankEndifLines) EXPECT_TRUE(lineIsBlank(text.data(), text.size(), cursor, line)) << text;
    for (int line : m.repeatLines)
    {
      LineCursor fresh;
      EXPECT_TRUE(lineRepeatsPrevious(text.data(), text.size(), fresh, line)) << text;
      EXPECT_TRUE(lineRepeatsPrevious(text.data(), text.size(), cursor, line)) << text;
    }
  }
}

TEST(CondMendTest, CheapTestsTellTheLinesApart)
{
  const struct
  {
    const char *text;
    bool holds;
  } comments[] = {
      {"/* a /* b */", true},  {"/* a */ /* b */", false}, {"/*/ a */", false}, {"/*/* a */", true},
      {"/* a */*/* b", true}, {"x / y * z /", false},      {"/* a\n\n/", false}, {"/* a /", false},
  };
  for (const auto &c : comments) EXPECT_EQ(commentHoldsOpener(c.text, strlen(c.text)), c.holds) << c.text;

  const std::string text = "#if A\n \t\nint a;\n#if A \n#if A\n\n#if B\n";
  LineCursor cursor;
  const bool blank[] = {false, true, false, false, false, true, false};
  for (int line = 1; line <= 7; line++) EXPECT_EQ(lineIsBlank(text.data(), text.size(), cursor, line), blank[line - 1]);
  // read backwards, and past the end, where the mends must tell
  EXPECT_TRUE(lineIsBlank(text.data(), text.size(), cursor, 2));
  EXPECT_TRUE(lineIsBlank(text.data(), text.size(), cursor, 40));
  const bool repeats[] = {false, false, false, false, true, false, false};
  for (int line = 1; line <= 7; line++)
    EXPECT_EQ(lineRepeatsPrevious(text.data(), text.size(), cursor, line), repeats[line - 1]) << line;
}

} // namespace
