// The preprocessor scanner end to end through preprocessFile: line
// structure, code lines, directives and the debug dump.
#include "pre/prefixture.h"

namespace
{

struct Case
{
  const char *input;
  const char *output;
};

class PreScanTest : public PreTest
{
protected:
  void expectCases(std::initializer_list<Case> cases)
  {
    for (const Case &c : cases)
    {
      std::string out = run(c.input);
      EXPECT_EQ(out, c.output) << "input:\n" << c.input;
      EXPECT_TRUE(sameLineCount(c.input, out));
    }
  }
};

TEST_F(PreScanTest, ObjectMacroExpandsWithBlanksAndLeavesHeader)
{
  setBool("MACRO_EXPANSION", TRUE);
  expectCases({
      {"#define N 3\nint a[N];\n", "#define N\nint a[ 3 ];\n"},
      {"#define A A+1\nx = A;\n", "#define A\nx =  A+1 ;\n"},
      {"#define O 7\nO(1);\n", "#define O\n 7 (1);\n"},
      {"#define F(x) x\nf = F;\n", "#define F(x) \nf = F;\n"},
      {"#define F(x) x+1\nF(2);\n", "#define F(x) \n 2 +1;\n"},
      {"#define C(a,b) a##b\nC(x,y) C(x,)\n", "#define C(a,b) \n xy   x\n"},
      {"#define S(x) #x\nS(say \"hi\")\n", "#define S(x) \n\"say \\\"hi\\\"\"\n"},
      {"#define V(a,...) [a|__VA_ARGS__]\nV(1, 2 ,3, 4 )\n", "#define V(a,...) \n[ 1 | 2,3, 4 ]\n"},
      // comment openers in a string argument are text
      {"#define F(x) x\nF(\"/** a\") b\n", "#define F(x) \n \"/** a\"  b\n"},
  });
}

// Names, blanks and operators of a code line are copied a stretch at a
// time; a name stays a token of its own where it is a macro, or where a
// token that goes on past the stretch may begin with it: a call whose "("
// is on the next line (a header's guard is then no longer expected), a raw
// string, extern "C".
TEST_F(PreScanTest, NamesInCodeKeepTheirOwnTokens)
{
  std::string warnings;
  EXPECT_EQ(run("x = R\"(a\n#define Q 1\n)\";\n", "t.cpp"), "x = R\"(a\n#define Q 1\n)\";\n");
  EXPECT_EQ(run("static extern \"C\" {\n#include \"missing.h\"\n}\n", warnings, "t.cpp"), "static extern \"C\" {\n\n}\n");
  EXPECT_EQ(warnings, "");
  const std::string guard = "#ifndef G\n#define G\n#endif\n";
  EXPECT_EQ(run("int x = f\n(1);\n" + guard, "t.h"), "int x = f\n(1);\n\n#define G\n\n");
  EXPECT_EQ(run("int x = 2 * f (1) + y;\n" + guard, "t.h"), "int x = 2 * f (1) + y;\n\n#define G\n\n");
  EXPECT_EQ(run("int y = f (1) + R\"(z)\";\n" + guard, "t.h"), "int y = f (1) + R\"(z)\";\n\n#define G\n\n");
  EXPECT_EQ(run("int x = f + 1;\n" + guard, "t.h"), "int x = f + 1;\n\n\n\n");
  // the same where the text read so far ends after the name: the first read
  // of a file takes 196606 bytes
  for (size_t at = 196603; at <= 196609; at++)
  {
    std::string line = "x = 1";
    while (line.size() < at - 1) line += line.size() % 7 ? " + 1" : " + y";
    line.resize(at - 1);
    if (line.back() == ' ') line.back() = '+';
    const std::string text = line + "R\"(\n#define Q 1\n)\";\n";
    EXPECT_EQ(run(text, "t.cpp"), text) << at;
  }
  setBool("MACRO_EXPANSION", TRUE);
  expectCases({{"#define FOO bar\n#define F(x) (x+1)\nint a = b FOO c + F(2) * z;\nint d = e F\n(3);\n",
                "#define FOO\n#define F(x) \nint a = b  bar  c + ( 2 +1) * z;\nint d = e \n( 3 +1);\n"}});
}

// A code line read by hand up to its end ends there as one the rules read:
// the next line is a line start (its directive is one), the lines are
// counted, and a name at a line's end still waits for a "(" on the next.
TEST_F(PreScanTest, CodeLinesReadByHandEndAsTheirLines)
{
  const std::string text = "void f() {\n"
                           "int a = 1;\n"
                           "x = y\n"
                           "+ 2; g(a)\n"
                           "  (b);\n"
                           "  h\n"
                           "  (c) + 3\n"
                           "#define K 4\n"
                           "#include \"missing.h\"\n"
                           "}\n";
  for (bool expand : {false, true})
  {
    setBool("MACRO_EXPANSION", expand);
    std::string warnings;
    std::string out = run(text, warnings, "t.cpp");
    EXPECT_EQ(out, "void f() {\nint a = 1;\nx = y\n+ 2; g(a)\n  (b);\n  h\n  (c) + 3\n#define K\n\n}\n") << expand;
    EXPECT_EQ(warnings, m_dir.file("t.cpp") + ":9: Warning: include file missing.h not found, perhaps you forgot to "
                                              "add its directory to INCLUDE_PATH?\n")
        << expand;
  }
  // the guard of a header is still found after a call split over two lines
  EXPECT_EQ(run("int x = f\n(1);\n#ifndef G\n#define G\n#endif\n", "t.h"), "int x = f\n(1);\n\n#define G\n\n");
}

// The text of a comment is copied as one run, whether or not it goes on
// past the end of the first read of a file (196606 bytes): a carriage
// return inside a run stays, while one that begins a token is dropped.
TEST_F(PreScanTest, CommentTextAcrossTheEndOfARead)
{
  for (const char *opener : {"/* ", "// "})
  {
    const bool block = opener[1] == '*';
    for (size_t at = 196603; at <= 196609; at++)
    {
      for (char fill : {'x', '\r'})
      {
        std::string body(at - 4, fill);
        const std::string text = opener + std::string("a") + body + "\r\n" + (block ? "*/\n" : "");
        std::string out = run(text);
        EXPECT_TRUE(out == text) << opener << " at " << at << " fill " << (int)fill;
      }
    }
  }
}

// Plain text is taken in blocks of bytes: a byte the rules treat apart
// (a trigraph, \x06, a line continuation, a string's quote, a comment's
// closer, a macro name) is found wherever it falls in a block, after ASCII
// text or bytes from 0x80 on.
TEST_F(PreScanTest, PlainTextStopsWhereTheRulesDo)
{
  struct Piece
  {
    const char *before, *after, *out, *expandedOut;
  };
  // an empty `out` stands for the input itself
  const Piece pieces[] = {
      {"", " ?\?= x\n", " # x\n", " # x\n"},
      {"", "\x06y\n", "y\n", "y\n"},
      {"", " \\\nz;\n", " \nz;\n", " \nz;\n"},
      {"s = \"", "\"; ?\?( t\n", "\"; [ t\n", "\"; [ t\n"},
      {"/* ", "*/ u\n", "", ""},
      {"// ", "\nw\n", "", ""},
      {"", " M;\n", "", "  7 ;\n"},
  };
  for (bool expand : {false, true})
  {
    setBool("MACRO_EXPANSION", expand);
    for (const char *fill : {"a", " ", "\xc3\xa9"})
    {
      for (size_t k = 0; k <= 40; k++)
      {
        std::string filled;
        while (filled.size() < k) filled += fill;
        for (const Piece &piece : pieces)
        {
          std::string input = std::string("#define M 7\n") + piece.before + filled + piece.after;
          const char *out = expand ? piece.expandedOut : piece.out;
          std::string expected = "#define M\n" + (out[0] ? std::string(piece.before) + filled + out
                                                          : input.substr(12));
          EXPECT_EQ(run(input), expected) << "expand " << expand << " fill '" << fill << "' k " << k << " input:\n"
                                          << input;
        }
      }
    }
  }
}

TEST_F(PreScanTest, WithoutExpansionCodeIsCopied)
{
  expectCases({
      {"#define N 3\nint a[N];\n", "#define N\nint a[N];\n"},
      {"#  define X 2\nX\n", "#define X\nX\n"},
      {"a ?\?= b ?\?( c\n", "a # b [ c\n"},
      {"a\r\nb\x06"
       "c\n",
       "a\nbc\n"},
      {"x = 1 + \\\ny;\n", "x = 1 + \ny;\n"},
      // an include name never closed stays text up to a closing delimiter
      {"#include \"abc /* x */\nnext\n", "abc /* x */\nnext\n"},
      // a name not closed on its line takes none of the lines below
      {"#include \"\n#define A 1\n#include \"b.h\"\n", "\n#define A\n\n"},
      {"#include <\n#define A 1\nint x;\n", "\n#define A\nint x;\n"},
      {"#include \"ab\n#define A 1\nint x<y>;\n", "ab\n#define A\nint x<y>;\n"},
  });
  setBool("MACRO_EXPANSION", TRUE);
  setBool("EXPAND_ONLY_PREDEF", TRUE);
  expectCases({{"#define N 3\nint a[N];\n", "#define N\nint a[N];\n"}});
}

TEST_F(PreScanTest, PredefinedMacros)
{
  setBool("MACRO_EXPANSION", TRUE);
  setList("PREDEFINED", {"ONE", "EMPTY=", "P(a,b)=a+b", "(x)=y", "Q(z)", "R:=R+1"});
  expectCases({
      {"ONE EMPTY P(1,2)\n", "1   1  +  2 \n"},
      {"R\n", "R+1\n"},
      // names among operators, digits, literals, comments and trigraphs
      {"x=1+ONE*(2-ONE)/ONE;0ONE 1.5e+ONE\n", "x=1+1*(2-1)/1;01 1.5e+1\n"},
      {"a=ONE/*ONE*/+'{'-\"ONE\"?\?=ONE}\xc3\xa9ONE\n", "a=1/*ONE*/+'{'-\"ONE\"#1}\xc3\xa9" "1\n"},
  });
  // stored as written in the option: " @k " markers for the parameters
  run("\n");
  std::string path = m_dir.file("t.c");
  const Define *p = recorded(path, "P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(str(p->definition), " @0 + @1 ");
  EXPECT_EQ(p->nargs, 2);
  EXPECT_TRUE(p->isPredefined);
  EXPECT_EQ(recorded(path, "(x)"), nullptr);
  ASSERT_NE(recorded(path, "Q(z)"), nullptr);
  EXPECT_TRUE(recorded(path, "R")->nonRecursive);
  EXPECT_EQ(str(recorded(path, "EMPTY")->definition), "");
}

// A variadic PREDEFINED macro takes the whole balanced argument list, as a
// variadic #define does.
TEST_F(PreScanTest, VariadicPredefinedMacros)
{
  setBool("MACRO_EXPANSION", TRUE);
  setList("PREDEFINED", {"AVAIL(...)=", "W( ... )=[__VA_ARGS__]", "N(a,rest...)=a:rest"});
  expectCases({
      {"void f(void) AVAIL(macos(10.9), ios(7.0));\n", "void f(void) ;\n"},
      {"W(g(1, 2), 3) N(1, x(2), 3)\n", "[  g(1, 2), 3  ]  1  :  x(2), 3 \n"},
  });
  run("\n");
  const Define *w = recorded(m_dir.file("t.c"), "W");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->nargs, 1);
  EXPECT_TRUE(w->varArgs);
}

// A ":=" macro is not rescanned: its own name in the replacement must not be
// expanded again and again.
TEST_F(PreScanTest, NonRecursiveMacroEndsInConditions)
{
  setBool("MACRO_EXPANSION", TRUE);
  setList("PREDEFINED", {"A:=A+1", "F(x):=F(x)"});
  expectCases({
      {"#if A\nyes\n#endif\n", "\nyes\n\n"},
      {"#if F(0)\nno\n#endif\nF(2)\n", "\n\n\nF(  2  )\n"},
  });
}

TEST_F(PreScanTest, DebugDumpShowsOutputAndMacros)
{
  setBool("MACRO_EXPANSION", TRUE);
  Debug::setFlag("preprocessor");
  testing::internal::CaptureStdout();
  run("#define N 3\nint a[N];\n");
  std::string dump = testing::internal::GetCapturedStdout();
  EXPECT_NE(
      dump.find(
          "Preprocessor output (size: 22 bytes):\n---------\n00001 #define N\n00002 int a[ 3 ];\n00003 \n---------\n"),
      std::string::npos)
      << dump;
  EXPECT_NE(dump.find("Macros accessible in this file:\n---------\nN \n---------\n"), std::string::npos) << dump;

  testing::internal::CaptureStdout();
  run("x\n");
  dump = testing::internal::GetCapturedStdout();
  EXPECT_NE(dump.find("No macros accessible in this file.\n"), std::string::npos) << dump;
}

TEST_F(PreScanTest, SkipFunctionMacroLines)
{
  setBool("SKIP_FUNCTION_MACROS", TRUE);
  expectCases({
      {"FOO(a)\n", "\n"},
      {"FOO(a(b))\n", "\n"},
      {"FOO(a(b),c(d))\n", "FOO(a(b),c(d))\n"},
      {"Foo(a)\n", "Foo(a)\n"},
      {"FOO(a);\n", "FOO(a);\n"},
      {"FOO(a) {\n", "FOO(a) {\n"},
      {"FOO(a)\n{\n", "FOO(a)\n{\n"},
      {"Q_PROPERTY(int x READ x)\n", "Q_PROPERTY(int x READ x)\n"},
  });
}

} // namespace
