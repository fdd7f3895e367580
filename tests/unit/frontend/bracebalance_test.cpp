// Mending the braces of a source text: which brace a slip added or lost,
// told by the indentation of the lines, and braces in literals and comments
// left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/bracebalance.h"

namespace
{

struct Case
{
  const char *name;
  const char *text;
  const char *want; // the mended text
  std::vector<BraceRepair::Kind> kinds;
  std::vector<int> lines;
  bool lineStrings = false; // a quote its line does not close quotes nothing
};

BraceSyntax javaLike()
{
  BraceSyntax s;
  s.textBlocks = true;
  s.verbatimStrings = true;
  s.rawStrings = true;
  return s;
}

TEST(BraceBalance, MendsTheBraceTheLinesPointAt)
{
  const Case cases[] = {
      {"balanced text is left alone, odd indentation and all",
       "class A {\n  void f() {\n      }\n};\n", "class A {\n  void f() {\n      }\n};\n", {}, {}},
      {"a '}' too many inside a line",
       "namespace N {\n  class A {\n    int x; }\n    int y;\n  }\n}\n",
       "namespace N {\n  class A {\n    int x;  \n    int y;\n  }\n}\n", {BraceRepair::DroppedClose}, {3}},
      {"a '{' a name runs into",
       "class A {\n  int {b;\n  void f() {\n  }\n}\n", "class A {\n  int  b;\n  void f() {\n  }\n}\n",
       {BraceRepair::DroppedOpen}, {2}},
      {"a lost '}' goes before the next member at its block's indentation",
       "class A {\n  void f() {\n    g();\n\n  void h() {\n  }\n}\n",
       "class A {\n  void f() {\n    g();\n\n  }void h() {\n  }\n}\n", {BraceRepair::AddedClose}, {5}},
      {"a lost last '}' goes at the end",
       "class A {\n  int x;\n", "class A {\n  int x;\n}", {BraceRepair::AddedClose}, {0}},
      {"a namespace's text is not indented: no place but the end",
       "namespace N {\nclass A {\n  int x;\n};\n", "namespace N {\nclass A {\n  int x;\n};\n}",
       {BraceRepair::AddedClose}, {0}},
      {"braces in strings, characters, comments and raw literals do not count",
       "class A {\n  char c = '}';\n  const char *s = \"}\\\"}\";\n  // }\n  /* } */\n  auto r = R\"x(})x\";\n"
       "  String t = \"\"\"\n  }\n  \"\"\";\n  string v = @\"}\"\"\";\n};\n",
       "class A {\n  char c = '}';\n  const char *s = \"}\\\"}\";\n  // }\n  /* } */\n  auto r = R\"x(})x\";\n"
       "  String t = \"\"\"\n  }\n  \"\"\";\n  string v = @\"}\"\"\";\n};\n",
       {}, {}},
      {"a string ends at its line",
       "class A {\n  void f() { s = \"a; }\n  int x;\n};\n", "class A {\n  void f() { s = \"a; }\n  }int x;\n};\n",
       {BraceRepair::AddedClose}, {3}},
      {"a '}' left by a lost function head goes, not a brace of an initializer off its indentation",
       "static const Node d = {\n  {{0}, 1,\n   2, {0}}\n};\nint g(int x) {\n  return x;\n}\n  return 1;\n}\n"
       "int h(void) {\n  return 2;\n}\n",
       "static const Node d = {\n  {{0}, 1,\n   2, {0}}\n};\nint g(int x) {\n  return x;\n}\n  return 1;\n \n"
       "int h(void) {\n  return 2;\n}\n",
       {BraceRepair::DroppedClose}, {9}},
      {"a comment never closed ends at its line",
       "class A {\n  int x; /* open\n  int y;\n};\n", "class A {\n  int x;    open\n  int y;\n};\n",
       {BraceRepair::OpenComment}, {2}},
      {"the rest of the line of a comment never closed is code, braces and all",
       "class A {\n  struct { int w,/* x; };\n};\n", "class A {\n  struct { int w,   x; };\n};\n",
       {BraceRepair::OpenComment}, {2}},
      {"a comment opened after code that runs into a later comment ends at its opener",
       "namespace N {\nvoid f() {\n  int x = 1;/*\n  g();\n}\n/** B. */\nint b();\n}\n",
       "namespace N {\nvoid f() {\n  int x = 1;  \n  g();\n}\n/** B. */\nint b();\n}\n", {BraceRepair::CutComment}, {6}},
      {"... also where the braces pair up",
       "package p;\nimport /*a.B;\n/** C. */\nclass C {\n}\n", "package p;\nimport   a.B;\n/** C. */\nclass C {\n}\n",
       {BraceRepair::CutComment}, {3}},
      {"a '{' right after a '}' is a slip's",
       "enum E\n{\n  A\n}{\n\nclass C\n{\n  int x;\n}\n", "enum E\n{\n  A\n} \n\nclass C\n{\n  int x;\n}\n",
       {BraceRepair::DroppedOpen}, {4}},
      {"... or right after a ';'",
       "class C {\n  void f() {\n    g();{\n  }\n  int x;\n}\n", "class C {\n  void f() {\n    g(); \n  }\n  int x;\n}\n",
       {BraceRepair::DroppedOpen}, {3}},
      {"where strings keep to their line, a quote its line does not close quotes nothing",
       "class A {\n  static final\" class B {\n    int x;\n  }\n  int y;\n}\n",
       "class A {\n  static final\" class B {\n    int x;\n  }\n  int y;\n}\n", {}, {}, true},
      {"of two lone '{' in a row, the one left unclosed goes",
       "enum E\n{\n{\n  A,\n  B\n}\n\nclass C\n{\n  int x;\n}\n", "enum E\n \n{\n  A,\n  B\n}\n\nclass C\n{\n  int x;\n}\n",
       {BraceRepair::DroppedOpen}, {2}},
  };
  for (const Case &c : cases)
  {
    std::string text = c.text;
    BraceSyntax syntax = javaLike();
    syntax.lineStrings = c.lineStrings;
    std::vector<BraceRepair> repairs = balanceBraces(c.text, syntax, text);
    EXPECT_EQ(c.want, text) << c.name;
    ASSERT_EQ(c.kinds.size(), repairs.size()) << c.name;
    for (size_t i = 0; i < repairs.size(); ++i)
    {
      EXPECT_EQ(c.kinds[i], repairs[i].kind) << c.name;
      EXPECT_EQ(c.lines[i], repairs[i].line) << c.name;
    }
  }
}

// Whatever the text, the result pairs up or is the text itself: cut and
// doubled lines of a real-looking source never make it worse.
TEST(BraceBalance, MendedTextPairsUpOrStaysAsItWas)
{
  const std::string src = "namespace N {\nclass A {\n  public:\n    void f() {\n      if (x) {\n        g();\n"
                          "      }\n    }\n    int y;\n};\n}\n";
  std::vector<std::string> lines;
  for (size_t s = 0, e; (e = src.find('\n', s)) != std::string::npos; s = e + 1) lines.push_back(src.substr(s, e - s + 1));
  for (size_t drop = 0; drop < lines.size(); ++drop)
  {
    for (int twice = 0; twice < 2; ++twice)
    {
      std::string text;
      for (size_t i = 0; i < lines.size(); ++i)
      {
        if (i != drop || twice) text += lines[i];
        if (i == drop && twice) text += lines[i];
      }
      std::string mended = text;
      std::vector<BraceRepair> repairs = balanceBraces(text, javaLike(), mended);
      int depth = 0;
      bool under = false;
      for (char ch : mended)
      {
        if (ch == '{') depth++;
        if (ch == '}' && --depth < 0) under = true;
      }
      if (repairs.empty()) EXPECT_EQ(text, mended);
      else EXPECT_TRUE(depth == 0 && !under) << mended;
    }
  }
}

} // namespace
