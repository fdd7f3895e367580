// Conditional sections: the #if family, include guards and \cond sections
// in comments.
#include "pre/prefixture.h"

namespace
{

struct Case
{
  const char *input;
  const char *output;
};

class PreCondTest : public PreTest
{
protected:
  void expectCases(std::initializer_list<Case> cases, const char *name = "t.c")
  {
    for (const Case &c : cases)
    {
      std::string warnings;
      std::string out = run(c.input, warnings, name);
      EXPECT_EQ(out, c.output) << "input:\n" << c.input;
      EXPECT_TRUE(sameLineCount(c.input, out));
      EXPECT_EQ(warnings, "") << c.input;
    }
  }
  // An input, its output and its warnings (without the "file:" prefix).
  struct WarnedCase
  {
    const char *input, *output, *warnings;
  };
  template <size_t N> void expectWarnedCases(const WarnedCase (&cases)[N])
  {
    for (const WarnedCase &c : cases)
    {
      std::string warnings;
      std::string out = run(c.input, warnings);
      EXPECT_EQ(out, c.output) << c.input;
      EXPECT_TRUE(sameLineCount(c.input, out)) << c.input;
      EXPECT_EQ(warningsOf(c.input), c.warnings) << c.input;
    }
  }
  // The warnings of `input`, each without its "file:" prefix.
  std::string warningsOf(const std::string &input)
  {
    std::string warnings;
    std::string out = run(input, warnings);
    EXPECT_TRUE(sameLineCount(input, out));
    std::string prefix = m_dir.file("t.c") + ":";
    for (size_t p; (p = warnings.find(prefix)) != std::string::npos;) warnings.erase(p, prefix.size());
    return warnings;
  }
};

TEST_F(PreCondTest, IfFamilyChoosesBranches)
{
  expectCases({
      {"#if 0\na\n#else\nb\n#endif\n", "\n\n\nb\n\n"},
      {"#if 1\n#elif 1\nx\n#endif\n", "\n\n\n\n"},
      {"#if 0\n#if 1\n#else\n#endif\ny\n#endif\n", "\n\n\n\n\n\n"},
      {"#if 0\n#elif 1\nz\n#endif\n", "\n\nz\n\n"},
      {"#if 0\n#else if 1\nz\n#endif\n", "\n\nz\n\n"},
      {"#if 0\n#elseif 1\nz\n#endif\n", "\n\nz\n\n"},
      {"#if 0\n#elif 0\n#else\nw\n#endif\n", "\n\n\nw\n\n"},
      {"#if defined(UNKNOWN) || 1\nv\n#endif\n", "\nv\n\n"},
      {"#define K\n#ifdef K\nk\n#endif\n#ifndef K\nn\n#endif\n", "#define K\n\nk\n\n\n\n\n"},
      {"#ifdef (K)\nk\n#endif\n", "\n\n\n"},
      {"#if 1 \\\n  && 0\nc\n#endif\n", "\n\n\n\n"},
      {"#if 2 > 1 /* note */\nc\n#endif\n", "/* note */\nc\n\n"},
      {"#if 0\n/* a */ #endif\nafter\n", "\n\nafter\n"},
      {"#if 0\nx; /* a */ #endif\nstill\n#endif\n", "\n\n\n\n"},
      {"#if 0\n#if 1\n#endif\n#else\ne\n#endif\n", "\n\n\n\ne\n\n"},
      {"#if 0\n/* #endif */\n// #endif\n#endif\nt\n", "\n\n\n\nt\n"},
      {"#if 0\n'\"' #endif\n#endif\nq\n", "\n\n\nq\n"},
      // a documentation opener in skipped text opens no copied comment
      {"#if 0\nx /* a /** b */ y /**/ z /// c\n#endif\nq\n", "\n\n\nq\n"},
  });
}

// One stray quote in skipped text must not hide the #endif lines below it.
TEST_F(PreCondTest, SkippedStringEndsAtLineEnd)
{
  expectCases({
      {"#if 0\nsay \"hello\n#endif\nseen\n", "\n\n\nseen\n"},
      {"#if 0\nsay \"a \\\n#endif\"\n#endif\nseen\n", "\n\n\n\nseen\n"},
      {"#if 0\nx /* open\n#endif\n*/\n#endif\nseen\n", "\n\n\n\n\nseen\n"},
  });
  // a comment that nothing closes ends with its line, warned there
  const char *open = "#if 0\nx /* open\n#else\ny\n#endif\nseen\n";
  EXPECT_EQ(run(open), "\n\n\ny\n\nseen\n");
  EXPECT_EQ(warningsOf(open), "2: Warning: a comment in a skipped section is never closed; it is taken to end with its line\n");
}

TEST_F(PreCondTest, UnbalancedDirectivesWarn)
{
  EXPECT_EQ(warningsOf("#endif\nx\n#endif\n"),
            "1: Warning: More #endif's than #if's found.\n3: Warning: More #endif's than #if's found.\n");
  EXPECT_EQ(warningsOf("#else\na\n#endif\nb\n"),
            "1: Warning: Found an #else without a preceding #if.\n3: Warning: More #endif's than #if's found.\n");
  // an #else or #elif that belongs to no #if (an #endif too many before it)
  // hides nothing after it
  const WarnedCase stray[] = {
      {"#if 0\n#endif\n#endif\n#else\na\n#endif\nb\n", "\n\n\n\na\n\nb\n",
       "3: Warning: More #endif's than #if's found.\n4: Warning: Found an #else without a preceding #if.\n"
       "6: Warning: More #endif's than #if's found.\n"},
      {"#elif 0\na\n#else\nc\n#endif\n", "\na\n\nc\n\n",
       "1: Warning: Found an #else without a preceding #if.\n3: Warning: Found an #else without a preceding #if.\n"
       "5: Warning: More #endif's than #if's found.\n"},
      // what stands after it on its line is read as no directive
      {"#elif defined X\n#ifdef X\nxd\n#endif\n", "\n\n\n\n",
       "1: Warning: Found an #else without a preceding #if.\n"},
  };
  expectWarnedCases(stray);
  // code that goes on after a #define in its midst is no part of the
  // macro's value
  const WarnedCase goesOn[] = {
      {"int r = f(a,\n#define Z 1\n  Z);\n", "int r = f(a,\n#define Z\n  Z);\n", ""},
      {"struct S s = {\n  .open = o,\n#define HAVE_CLOSE 1\n  .close = c\n};\n",
       "struct S s = {\n  .open = o,\n#define HAVE_CLOSE\n  .close = c\n};\n", ""},
      {"Foo::Foo()\n#define INIT 0\n  : m(INIT)\n{}\n", "Foo::Foo()\n#define INIT\n  : m(INIT)\n{}\n", ""},
  };
  expectWarnedCases(goesOn);
  EXPECT_EQ(warningsOf("#if 1 ? 2 : 3 ? 4 : 5\n#endif\n"),
            "1: Warning: preprocessing issue while doing constant expression evaluation: syntax error\n");
  EXPECT_EQ(warningsOf("#if 1 ? 2 : (3 ? 4 : 5)\n#endif\n"), "");
  // a name alone on the line is an unknown directive, ignored whole
  EXPECT_EQ(warningsOf("#ifdef\nk\n#endif\n"), "3: Warning: More #endif's than #if's found.\n");
  // a call of a name beginning with "d" keeps its parentheses
  EXPECT_EQ(warningsOf("#if dummy(1) + 1\nd\n#endif\n"),
            "1: Warning: preprocessing issue while doing constant expression evaluation: syntax error\n");
}

// A slip after the name of an #ifdef or #ifndef (a stray bracket, quote or
// comment closer) is warned and ignored: the name alone decides, so that a
// broken include guard does not hide the whole file.
TEST_F(PreCondTest, SlipAfterIfdefNameIsIgnored)
{
  const WarnedCase cases[] = {
      {"#ifndef G_H<\n#define G_H\nint a;\n#endif\n", "\n#define G_H\nint a;\n\n",
       "1: Warning: extra text after the name of #ifdef or #ifndef is ignored\n"},
      {"#define K\n#ifdef K )\nk\n#endif\n#ifndef K*/\nn\n#endif\n", "#define K\n\nk\n\n\n\n\n",
       "2: Warning: extra text after the name of #ifdef or #ifndef is ignored\n"
       "5: Warning: extra text after the name of #ifdef or #ifndef is ignored\n"},
      {"#ifdef K \\\n  \nk\n#endif\nafter\n", "\n\n\n\nafter\n", ""},
  };
  expectWarnedCases(cases);
}

// Where a slip leaves a file's conditionals without an #endif, the damaged
// directive line is read as what it most plausibly was, with a warning; a
// condition cut by the line end is decided as far as it goes. Either way the
// section the slip is in ends where it should, not with the file.
TEST_F(PreCondTest, SlipsInDirectivesCostTheirSection)
{
  const WarnedCase cases[] = {
      {"#if 0\nno\n#en\nyes\n", "\n\n\nyes\n",
       "3: Warning: the unknown directive #en is read as #endif: the file's conditionals lack one\n"},
      {"#if 1\n#if 0\nno\n#  edif\nyes\n#else\nno\n#endif\n", "\n\n\n\nyes\n\n\n\n",
       "4: Warning: the unknown directive #edif is read as #endif: the file's conditionals lack one\n"},
      {"#ifdef X\n#ifdef X\nno\n#else\nyes\n#endif\nafter\n", "\n\n\n\nyes\n\nafter\n",
       "2: Warning: this conditional repeats the line before it and is ignored: the file's conditionals lack an "
       "#endif\n"},
      {"#ifdef /*X\nno\n#else\nyes\n#endif /* X */\nafter\n", "\n\n\nyes\n/* X */\nafter\n",
       "1: Warning: the comment opened here hides the conditional directives below it; its opener is ignored\n"},
      {"#if 0\n#if 1\n#define S(m) ((m) &/* M) == R)\n#endif\n#endif /* S */\nafter\n", "\n\n\n\n /* S */\nafter\n",
       "3: Warning: the comment opened here hides the conditional directives below it; its opener is ignored\n"},
      {"#if 1\nint a;\n#else\nint b; /* c\n#endif\n/* d */\nint e;\n", "\nint a;\n\n\n\n/* d */\nint e;\n",
       "4: Warning: the comment opened here hides the conditional directives below it; its opener is ignored\n"},
      {"#define K\n#if defined(K\nk\n#endif\n", "#define K\n\nk\n\n",
       "2: Warning: the `(' of this condition is not closed; it is taken to close at the line end\n"},
      {"#ifndef (G_H\n#define G_H\nint a;\n#endif\n", "\n#define G_H\nint a;\n\n",
       "1: Warning: the `(' of this condition is not closed; it is taken to close at the line end\n"},
      {"#if (!defined(P)\n#define P \"> \"\n#endif\n#if ')' == (41\nyes\n#endif\n", "\n#define P\n\n\nyes\n\n",
       "1: Warning: the `(' of this condition is not closed; it is taken to close at the line end\n"
       "4: Warning: the `(' of this condition is not closed; it is taken to close at the line end\n"},
      // ... but a '(' that closing would make no expression of, or one after
      // a comparison that would take in a "&&", is a stray, read without
      {"#if 'A' ==( 65 && '0' == 48\nyes\n#else\nno\n#endif\n#if 2 (> 1\nyes\n#endif\n",
       "\nyes\n\n\n\n\nyes\n\n",
       "1: Warning: preprocessing issue while doing constant expression evaluation: syntax error; it is read without "
       "the stray `('\n"
       "6: Warning: preprocessing issue while doing constant expression evaluation: syntax error; it is read without "
       "the stray `('\n"},
      {"#ifndef \nint a;\n#endif\n#ifdef \nno\n#endif\n", "\nint a;\n\n\n\n\n",
       "1: Warning: #ifdef or #ifndef without a name: the name counts as not defined\n"
       "4: Warning: #ifdef or #ifndef without a name: the name counts as not defined\n"},
      {"#define {N 1\nint a;\n", "#define N\nint a;\n",
       "1: Warning: a stray `{' before the name of a #define is ignored\n"},
      // a comment before the name runs over lines: the next line is a
      // directive of its own, not the name; a continuation still leads on
      {"#define /*A 1\n * c */\n#define B 2\nint x;\n", "/*A 1\n * c */\n#define B\nint x;\n",
       "1: Warning: a #define without a name is ignored\n"},
      {"#define \\\n  N 1\nint a;\n", "\\\n#define N\nint a;\n", ""},
      // ... and one that never closes is dropped there as in the body
      {"#define G(T, /*P) T\nint a;\n", "#define G(T, P) \nint a;\n",
       "1: Warning: a comment in a macro definition is never closed; its opener is ignored\n"},
      {"#define /*N 1\nint a;\n", "#define N\nint a;\n",
       "1: Warning: a comment in a macro definition is never closed; its opener is ignored\n"},
      // a comment opened on a directive's line that runs into the next
      // comment's opener is a slip's: it would hide the code up to there
      {"#define A 1 /* c\nint a;\n/* d */\nint b;\n", "#define A\nint a;\n/* d */\nint b;\n",
       "1: Warning: the comment opened here runs into the comment of line 3; it is taken to end here\n"},
      {"#if 1\nyes\n#endif/*\nint a;\n// b */\nint c;\n", "\nyes\n\nint a;\n// b */\nint c;\n",
       "3: Warning: the comment opened here runs into the comment of line 5; it is taken to end here\n"},
      {"#if 0\nno\n#else /* c\nint a;\n/* d */\n#endif\n", "\n\n \nint a;\n/* d */\n\n",
       "3: Warning: the comment opened here runs into the comment of line 5; it is taken to end here\n"},
      {"#if 0\nno\n{#endif\nyes\n", "\n\n\nyes\n", "3: Warning: a stray `{' before a directive is ignored\n"},
      // a misspelt #define before a name is one; no other directive is
      {"#dfine A 1\n#defien B(x) x\n#deine\nint a;\n", "#define A\n#define B(x) \n\nint a;\n",
       "1: Warning: the unknown directive #dfine is read as #define\n"
       "2: Warning: the unknown directive #defien is read as #define\n"},
      // so is a word first on its line; after code it stays code
      {"FOO #define A 1\n  BAR #ifdef A\nyes\n#endif\nint x; F #define B\n", "#define A\n  \nyes\n\nint x; F #define B\n",
       "1: Warning: a stray `FOO' before a directive is ignored\n2: Warning: a stray `BAR' before a directive is ignored\n"},
      {"#if 0\nno\n#endif{ /* c */\nyes\n", "\n\n/* c */\nyes\n", "3: Warning: extra text after #endif is ignored\n"},
      {"#if 0\nno\n#else{\nyes\n#endif\n", "\n\n\nyes\n\n", "3: Warning: extra text after #else is ignored\n"},
      // any byte that ends the name starts the condition of an #if or #elif
      {"#if{ 0\nno\n#elif'A' == 65\nyes\n#endif\n#if-1\nyes\n#endif\n", "\n\n\nyes\n\n\nyes\n\n", ""},
      {"#if 0\n#if<1\nno\n#endif\n#endif\nyes\n", "\n\n\n\n\nyes\n", ""},
      // a comment that cuts a condition short and runs into a later comment
      // is a slip's; one after a whole condition is a comment
      {"#if 1 == /*1\nyes\n/* c */\n#endif\n#if/* 0\nno\n// d\n#endif\n", "\nyes\n/* c */\n\n\n\n\n\n",
       "1: Warning: the comment opened here runs into the comment of line 3; it is taken to end here\n"
       "5: Warning: the comment opened here runs into the comment of line 7; it is taken to end here\n"},
      // a stray bracket or angle in a condition is left out of it
      {"#if !defined(A)>\n#define A 1\n#endif\n", "\n#define A\n\n",
       "1: Warning: preprocessing issue while doing constant expression evaluation: syntax error; it is read without "
       "the stray `>'\n"},
      {"#if 1\nint a; /* c\n#else\nint b;\n#endif /* d */\nint e;\n", "\nint a;  c\n\n\n /* d */\nint e;\n",
       "2: Warning: the comment opened here hides the conditional directives below it; its opener is ignored\n"},
      {"#define F(a, b\nint x;\n", "#define F(a, b)\nint x;\n",
       "1: Warning: the parameter list of #define F is not closed; it ends with its line\n"},
      {"#if 0\nno\n\nyes\n", "\n\n\nyes\n",
       "1: Warning: this #if has no #endif; its section is taken to end at the blank line 3\n"},
      // a balanced file keeps its reading: an unknown directive in a skipped
      // section, and a comment over directive lines, are left as they are
      {"#if 0\n#en\n#endif\nyes\n", "\n\n\nyes\n", ""},
      {"#if 1 /* a\n#else\n/* b */\nyes\n#endif\n", "/* a\n#else\n/* b */\nyes\n\n", ""},
      {"#if 1\nchar *s =\n\"#endif\";\n#endif\n", "\nchar *s =\n\"#endif\";\n\n", ""},
  };
  expectWarnedCases(cases);
}

// A failed expression counts as false, whatever came before it.
TEST_F(PreCondTest, SyntaxErrorIsFalse)
{
  std::string warnings;
  std::string out = run("#if 1\n#endif\n#if 1 +\nbad\n#else\ngood\n#endif\n", warnings);
  EXPECT_EQ(out, "\n\n\n\n\ngood\n\n");
  EXPECT_NE(warnings.find("syntax error"), std::string::npos);
}

// A macro dividing by a feature macro, which is 0 when nobody defined it:
// the warning names the division by zero and the macro, and the section is
// skipped; a defined feature divides by 1.
TEST_F(PreCondTest, DivisionByAnUndefinedMacro)
{
  const std::string qt = "#define QT_CONFIG(f) (1/QT_FEATURE_##f == 1)\n#define QT_FEATURE_on 1\n";
  std::string warnings;
  std::string out =
      run(qt + "#if QT_CONFIG(missing)\nno\n#endif\n#if QT_CONFIG(on) && 4/x1 + 1/2 == 0\nyes\n#endif\n", warnings);
  EXPECT_EQ(out, "#define QT_CONFIG(f) \n#define QT_FEATURE_on\n\n\n\n\n\n\n");
  EXPECT_EQ(warnings, m_dir.file("t.c") +
                          ":3: Warning: preprocessing issue while doing constant expression evaluation: division by "
                          "zero (the undefined macro QT_FEATURE_missing counts as 0)\n" +
                          m_dir.file("t.c") +
                          ":6: Warning: preprocessing issue while doing constant expression evaluation: division by "
                          "zero (the undefined macro x1 counts as 0)\n");
  EXPECT_EQ(run(qt + "#if QT_CONFIG(on) && 1/2 == 0\nyes\n#endif\n"),
            "#define QT_CONFIG(f) \n#define QT_FEATURE_on\n\nyes\n\n");
}

TEST_F(PreCondTest, ConditionsSeeMacros)
{
  setBool("MACRO_EXPANSION", TRUE);
  expectCases({
      {"#define V 3\n#if V == 3 && !defined(W)\nyes\n#endif\n", "#define V\n\nyes\n\n"},
      {"#define D defined(FOO) && BAR\n#define FOO\n#if D\nno\n#endif\n", "#define D\n#define FOO\n\n\n\n"},
      {"#define F(x) (x+1)\n#if F(1) == 2\nf\n#endif\n", "#define F(x) \n\nf\n\n"},
      {"#if foo(1) + 1\nn\n#endif\n", "\nn\n\n"},
      {"#if 0x10 == 16 && 010 == 8 && '\\x41' == 65 && 'a' == 97\nlit\n#endif\n", "\nlit\n\n"},
  });
  // the name of a function-like macro looks ahead for its arguments; the
  // line end it reads is given back
  expectCases({{"#define G(x) x\n#if G\ng\n#endif\nafter\n", "#define G(x) \n\n\n\nafter\n"}});
}

// A condition met again, in the same file or a later one, is worked out
// again once a macro its expansion reached, however deep, has changed; one
// that read its arguments from the lines below, or warned, every time.
TEST_F(PreCondTest, RepeatedConditionFollowsItsMacros)
{
  const std::string twice = "#if A\none\n#endif\n#if A\none\n#endif\n";
  expectCases({
      {("#define B 1\n#define A B\n" + twice + "#undef B\n#define B 0\n#if A\ntwo\n#endif\n").c_str(),
       "#define B\n#define A\n\none\n\n\none\n\n\n#define B\n\n\n\n"},
      {("#define A 0\n" + twice + "#undef A\n#define A 2\n#if A\nyes\n#endif\n").c_str(),
       "#define A\n\n\n\n\n\n\n\n#define A\n\nyes\n\n"},
      {"#define A(x) x\n#if A\n(0)\nno\n#endif\n#if A\n(0)\nno\n#endif\n#if A\n(1)\nyes\n#endif\n",
       "#define A(x) \n\n\n\n\n\n\n\n\n\n\nyes\n\n"},
  });
  const std::string byZero = "Warning: preprocessing issue while doing constant expression evaluation: division by "
                             "zero (the undefined macro X counts as 0)\n";
  EXPECT_EQ(warningsOf("#if 1/X\n#endif\n#if 1/X\n#endif\n#if 1/X\n#endif\n"),
            "1: " + byZero + "3: " + byZero + "5: " + byZero);
  const std::string syntax = "Warning: preprocessing issue while doing constant expression evaluation: syntax error\n";
  EXPECT_EQ(warningsOf("#if 1L && (\n#endif\n#if 1L && (\n#endif\n#if 1L && (\n#endif\n"),
            "1: " + syntax + "3: " + syntax + "5: " + syntax);
}

TEST_F(PreCondTest, IncludeGuards)
{
  // in a header the guard is neither emitted nor recorded, and it counts as defined
  expectCases({{"#ifndef FOO_H\n#define FOO_H\n#ifdef FOO_H\nin\n#endif\n#endif\n", "\n\n\nin\n\n\n"},
               {"#ifndef FOO_H\n#define FOO_H 1\n#ifdef FOO_H\nin\n#endif\n#endif\n", "\n\n\n\n\n\n"},
               {"#ifndef FOO_H\n/** doc */\n#define FOO_H\n#endif\n", "\n/** doc */\n#define FOO_H\n\n"},
               {"#pragma once\n#ifndef FOO_H\n#define FOO_H\n#endif\n", "\n\n#define FOO_H\n\n"}},
              "t.h");
  // not in a source file, and never inside braces
  expectCases({{"#ifndef FOO_H\n#define FOO_H\n#endif\n", "\n#define FOO_H\n\n"}}, "t.c");
  expectCases({{"{\n#ifndef FOO_H\n#define FOO_H\n#endif\n}\n", "{\n\n#define FOO_H\n\n}\n"}}, "t.h");
}

TEST_F(PreCondTest, CondSectionsInComments)
{
  expectCases({
      {"/** a\n\\cond INTERNAL\nb\n\\endcond\nc */\n", "/** a\n*/\n\n/** \nc */\n"},
      {"/// \\cond X\nint hidden;\n#define H 1\n/// \\endcond\nint shown;\n", "/// \n\n\n\nint shown;\n"},
      {"/** \\cond\nx\n\\endcond */\n", "/** */\n\n/**  */\n"},
      {"/** a @cond B||C\nb\n@endcond c */\n", "/** a */\n\n/**  c */\n"},
  });
  setList("ENABLED_SECTIONS", {"INTERNAL", "C"});
  expectCases({
      {"/** a\n\\cond INTERNAL\nb\n\\endcond\nc */\n", "/** a\n\nb\n\nc */\n"},
      {"/** a @cond B||C\nb\n@endcond c */\n", "/** a \nb\n c */\n"},
      {"/** \\cond\nx\n\\endcond */\n", "/** */\n\n/**  */\n"},
  });
}

// A section the file never ends goes on to the file's end, as its text may
// well mean, but its \cond is named: no later stage sees the hidden text.
TEST_F(PreCondTest, UnendedCondSectionIsWarnedAtItsLine)
{
  const WarnedCase cases[] = {
      {"int a;\n/** \\cond INTERNAL */\nint hidden;\n", "int a;\n/** */\n\n",
       "2: Warning: Conditional section with label INTERNAL does not have a corresponding \\endcond command within "
       "this file.\n"},
      {"/// \\cond\nint h;\n", "/// \n\n",
       "1: Warning: Conditional section does not have a corresponding \\endcond command within this file.\n"},
  };
  expectWarnedCases(cases);
  setList("ENABLED_SECTIONS", {"INTERNAL"});
  EXPECT_EQ(warningsOf("/** \\cond INTERNAL */\nint shown;\n"),
            "1: Warning: Conditional section with label INTERNAL does not have a corresponding \\endcond command "
            "within this file.\n");
}

// A #define inside a disabled section is never seen.
TEST_F(PreCondTest, DefineInDisabledSectionIsNotRecorded)
{
  setBool("MACRO_EXPANSION", TRUE);
  expectCases({{"/** \\cond X */\n#define H 1\n/** \\endcond */\nH\n", "/** */\n\n/**  */\nH\n"}});
}

} // namespace
