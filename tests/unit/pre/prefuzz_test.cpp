// Long lines and damaged sources: the preprocessor must never crash, hang
// or lose a line, whatever it is given.
#include "pre/prefixture.h"

#include "testsupport/mutate.h"

namespace
{

class PreRobustTest : public PreTest
{
protected:
  void expectWhole(const std::string &input, const char *what)
  {
    std::string out = runFile(m_dir.file("fuzz.h"), input);
    EXPECT_TRUE(sameLineCount(input, out)) << what;
  }
};

// One line longer than the scanner's buffer: flex grows it, where a rule
// that declines by REJECT would have ended the run.
TEST_F(PreRobustTest, MegabyteLinesPass)
{
  const std::string body(1 << 20, 'x');
  std::string words;
  for (size_t i = 0; words.size() < (1u << 20); i++) words += "w" + std::to_string(i % 97) + " ";
  setBool("MACRO_EXPANSION", TRUE);
  struct
  {
    std::string input;
    std::string output;
  } cases[] = {
      {"char *s = \"" + body + "\";\n", "char *s = \"" + body + "\";\n"},
      {"/* " + body + " */\nok\n", "/* " + body + " */\nok\n"},
      {"// " + body + "\nok\n", "// " + body + "\nok\n"},
      {"#if 0\n" + body + "\n#endif\nok\n", "\n\n\nok\n"},
      {"#if 0\n\"" + body + "\n#endif\nok\n", "\n\n\nok\n"},
      {"#if 0\n/* " + body + " */\n#endif\nok\n", "\n\n\nok\n"},
      {"#define F(x) x\nF(" + words + ")\n", "#define F(x) \n " + words.substr(0, words.size() - 1) + " \n"},
      {"#define L " + body + "\nok\n", "#define L\nok\n"},
  };
  for (const auto &c : cases)
  {
    std::string out = run(c.input);
    EXPECT_TRUE(out == c.output) << c.input.substr(0, 40) << "... gave " << out.size()
                                 << " bytes: " << out.substr(0, 60);
  }
}

// Calls nested in arguments deeper than the expansion goes are left as
// they are, with one warning, instead of exhausting the stack.
TEST_F(PreRobustTest, DeeplyNestedCallsStop)
{
  setBool("MACRO_EXPANSION", TRUE);
  std::string calls;
  for (int i = 0; i < 1500; i++) calls += "F(";
  calls += "1" + std::string(1500, ')');
  std::string input = "#define F(x) x\n" + calls + "\n#if " + calls + "\n#endif\n";
  std::string warnings;
  std::string out = run(input, warnings);
  EXPECT_TRUE(sameLineCount(input, out));
  const std::string message = ": Warning: macro calls nested deeper than 1000 levels are left unexpanded\n";
  EXPECT_EQ(warnings, m_dir.file("t.c") + ":2" + message + m_dir.file("t.c") + ":3" + message);
  // up to the limit everything expands
  std::string shallow = "#define F(x) x\n";
  for (int i = 0; i < 900; i++) shallow += "F(";
  shallow += "1" + std::string(900, ')') + "\n";
  out = run(shallow, warnings);
  EXPECT_EQ(QCString(out.c_str()).simplifyWhiteSpace(), "#define F(x) 1");
  EXPECT_EQ(warnings, "");
}

// Macros that each use the previous one twice double the text at every
// level: one expansion stops at its size limit with one warning naming the
// macro, file and line, and leaves the rest as written.
TEST_F(PreRobustTest, ExponentialExpansionStopsAtItsLimit)
{
  setBool("MACRO_EXPANSION", TRUE);
  const struct
  {
    const char *shape;
    std::string first;
    std::string level; // %p stands for the previous level, %i for this one
    std::string use;
    std::string name;
  } cases[] = {
      {"object-like in code", "#define A0 x\n", "#define A%i A%p A%p\n", "A29", "A29"},
      {"function-like in a condition", "#define F0(v) v\n", "#define F%i(v) F%p(v) + F%p(v)\n",
       "#if F29(1)\nyes\n#endif", "F29"},
  };
  for (const auto &c : cases)
  {
    std::string input = c.first;
    for (int i = 1; i < 30; i++)
    {
      std::string line = c.level;
      for (size_t at; (at = line.find("%i")) != std::string::npos;) line.replace(at, 2, std::to_string(i));
      for (size_t at; (at = line.find("%p")) != std::string::npos;) line.replace(at, 2, std::to_string(i - 1));
      input += line;
    }
    input += c.use + "\nafter\n";
    std::string warnings;
    std::string out = run(input, warnings);
    EXPECT_TRUE(sameLineCount(input, out)) << c.shape;
    EXPECT_LT(out.size(), (size_t)1 << 20) << c.shape;
    EXPECT_EQ(out.substr(out.size() - 7), "\nafter\n") << c.shape;
    EXPECT_EQ(warnings, m_dir.file("t.c") + ":31: Warning: macro `" + c.name +
                            "' expands to more than 131072 bytes; the rest is left unexpanded\n")
        << c.shape;
  }
  // below the limit everything expands, without a warning
  std::string input = "#define A0 x\n";
  for (int i = 1; i < 12; i++)
    input += "#define A" + std::to_string(i) + " A" + std::to_string(i - 1) + " A" + std::to_string(i - 1) + "\n";
  std::string warnings;
  std::string out = run(input + "A11\n", warnings);
  EXPECT_EQ(warnings, "");
  std::string last = out.substr(out.rfind("#define A11\n") + 12);
  EXPECT_EQ(QCString(last.c_str()).simplifyWhiteSpace().length(), 2u * 2048 - 1);
}

const char *const g_seed =
    "#ifndef T_H\n#define T_H\n#include \"nofile.h\"\n#include <nofile.h>\n"
    "#define MAX(a, b) ((a) > (b) ? (a) : (b)) /**< max */\n#define STR(x) #x\n#define CAT(a, b) a ## b\n"
    "#define V(f, ...) f(__VA_ARGS__)\n#define E x@y\n#define L 1 + \\\n 2\n#undef E\n"
    "#if defined(MAX) && L > 2 || 'a' == 97\nint m = MAX(1, CAT(2, 3));\n#elif 0x10 >> 1\n#else\n#endif\n"
    "#ifdef T_H\nconst char *s = STR(a \"b\" 'c') \"/* not */\";\n#endif\n"
    "/** doc \\code x */ y \\endcode\n\\cond X\nhidden\n\\endcond\n ~~~\n*/\n"
    "/// \\cond\nint gone;\n/// \\endcond\n"
    "void f() {\n#include \"nofile.h\"\n  V(g, 1, 2, 3);\n  FOO(a(b));\n}\n"
    "#if 0\nsay \"hello\n#if 1\n#endif /* x */\n#endif\n#endif\n";

const char *const g_alphabet = "#()\"'/*\\@\n {}<>,.:;!|&=?-~xadefinlu0123_ABCDEF";

TEST_F(PreRobustTest, TruncatedAndMutatedSourcesKeepTheirLines)
{
  setList("PREDEFINED", {"FOO(x)=[x]", "A:=A+1", "ONE"});
  setBool("SKIP_FUNCTION_MACROS", TRUE);
  testing::internal::CaptureStderr();
  for (bool expand : {false, true})
  {
    setBool("MACRO_EXPANSION", expand);
    for (const std::string &cut : truncations(g_seed, 3)) expectWhole(cut, "truncated");
    Mutator mutate(expand ? 20 : 21);
    mutate.alphabet(g_alphabet).maxEdits(6);
    for (const std::string &damaged : mutate.copies(g_seed, 400)) expectWhole(damaged, "mutated");
  }
  testing::internal::GetCapturedStderr();
}

// Text the rules would only copy, or pass over in a header read for its
// macros, is read in runs: the output, the warnings and the macros a header
// leaves must be those of the rules token by token, for an input file, a
// header read at file scope and one read inside braces.
const char *const g_plainSeed =
    "#ifndef P_H\n#define P_H\n"
    "int a = 1; // a \"comment\" /* with openers\n"
    "const char *s = \"/* no comment */\"; char q = '\"'; char r = '/'; int d = 4 / 2 ? 1 : 0;\n"
    "#define AFTER_STRING 1\n"
    "struct S { int f() { return '{'; } };\n"
    "x = y; // \\cond HIDDEN\n#define IN_COND 2\n/// @endcond\n"
    "/* a comment\n#define IN_COMMENT 3\n */ int after;\n"
    "/** \\code{ */ } \n#define IN_CODE_BRACES 4\n*/\n"
    "extern\n\"C\" {\n#include \"nowhere.h\"\n}\n"
    "const char *u = \"a?\?!b\"; //?\?!\n"
    "#ifndef Y\nint y; /// doc\n#include \"e.h\"\n#define Y 1\n#endif\n"
    "FOO(a, b)\nBAR (x) {\n"
    "char *t = R\"(raw)\"; ?\?=define TRI 5\n"
    "w = 1;\r\nv = 2; \x06\n"
    "}\n#endif\n#endif\n";

class PrePlainRunsTest : public PreRobustTest
{
protected:
  struct Reading
  {
    std::string out;
    std::string warnings;
    bool operator==(const Reading &o) const { return out == o.out && warnings == o.warnings; }
  };
  // `header` read as an input file, and included by one at file scope and
  // inside braces, with the runs on or off.
  Reading read(const std::string &header, bool runs)
  {
    readPlainTextInRuns(runs);
    m_dir.write("p.h", header);
    m_dir.write("q.h", header);
    m_dir.write("e.h", "");
    m_dir.write("inc.c", "#include \"p.h\"\nAFTER_STRING IN_COND IN_COMMENT IN_CODE_BRACES TRI\n"
                         "{\n#include \"q.h\"\n}\nAFTER_STRING\n");
    Reading r;
    testing::internal::CaptureStderr();
    for (const char *file : {"p.h", "inc.c"})
    {
      r.out += runPath(m_dir.file(file)) + "\n----\n";
      setBool("MACRO_EXPANSION", TRUE);
    }
    r.warnings = testing::internal::GetCapturedStderr();
    setBool("MACRO_EXPANSION", FALSE);
    cleanUpPreprocessor();
    resetPreprocessorState();
    initPreprocessor();
    readPlainTextInRuns(true);
    return r;
  }
};

TEST_F(PrePlainRunsTest, RunsReadAsTheRules)
{
  setBool("MACRO_EXPANSION", FALSE);
  Reading seed = read(g_plainSeed, true);
  // the directives hidden by a \cond section and by comments stay hidden
  EXPECT_NE(seed.out.find("\n 1  IN_COND IN_COMMENT IN_CODE_BRACES"), std::string::npos) << seed.out;
  EXPECT_NE(seed.warnings.find(m_dir.file("p.h") + ":33: Warning: More #endif's than #if's found."), std::string::npos)
      << seed.warnings;
  EXPECT_TRUE(seed == read(g_plainSeed, false));
  Mutator mutate(27);
  mutate.alphabet(std::string("\"'/*\\@?{}()\r\n\x06\0# ;=_ACFRcdeno", 30)).maxEdits(4);
  for (const std::string &damaged : mutate.copies(g_plainSeed, 300))
  {
    Reading runs = read(damaged, true), rules = read(damaged, false);
    EXPECT_TRUE(runs == rules) << damaged << "\n--- in runs:\n" << runs.out << runs.warnings << "\n--- by the rules:\n"
                               << rules.out << rules.warnings;
  }
}

} // namespace
