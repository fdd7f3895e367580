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

} // namespace
