// The configuration file reader: values, lists, quoting, comments,
// warnings, includes, character sets, and bad input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "config/config.h"
#include "config/config_test_util.h"
#include "testsupport/mutate.h"

namespace
{

// Walks the list with its own first/next cursor, which is why the parameter is a non-const
// reference. The loop tests the pointer and not the text, so an empty item is kept, and an empty
// list gives an empty vector.
std::vector<std::string> items(QStrList &l)
{
  std::vector<std::string> result;
  for (const char *s = l.first(); s; s = l.next()) result.push_back(s);
  return result;
}

// Null and empty strings both become an empty std::string. A null data pointer must not reach the
// std::string constructor.
std::string text(const QCString &s) { return s.isEmpty() ? std::string() : std::string(s.data()); }

// The search resumes behind the inserted text, so a `to` that contains `from` isn't replaced
// again. `from` must not be empty, as an empty string is found at every position and the loop
// would not end.
std::string replaceAll(std::string s, const std::string &from, const std::string &to)
{
  for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) s.replace(p, from.size(), to);
  return s;
}

// The registry is one shared instance that outlives a test, while googletest builds a new fixture
// object, and with it a new scratch directory, for each test. The helpers therefore reset the
// registry on every read, and a test that reads twice sees just the second configuration.
class ReaderTest : public ::testing::Test
{
protected:
  // Drops the registry so that options set here can't leak into the next test.
  void TearDown() override { Config::deleteInstance(); }

  // Reads `cfg` into a fresh registry; returns the reader's messages, with
  // the file's path shown as @F.
  std::string read(const std::string &cfg, const char *name = "test.cfg") { return readExpecting(true, cfg, name); }

  // The same, for a read whose result is `ok`.
  std::string readExpecting(bool ok, const std::string &cfg, const char *name = "test.cfg")
  {
    freshConfig();
    // Capturing starts after the reset, so the result holds nothing but what the parse itself
    // prints.
    testing::internal::CaptureStderr();
    // A non-fatal EXPECT lets the function go on to end the capture. googletest aborts when a
    // second capture starts while one is still active.
    EXPECT_EQ(parseText(m_dir, cfg, name), ok) << cfg;
    // The scratch path is not known in advance, so it is swapped for @F. Just the path of `name`
    // is replaced: messages about an included file keep that file's full path.
    return replaceAll(testing::internal::GetCapturedStderr(), m_dir.path() + "/" + name, "@F");
  }

  ScratchDir m_dir;
};

// Outside quotes blanks are dropped, and a closing quote adds one space: `"a" b "c"` is read as `a
// `, `b` and `c `, giving `a bc `. A # starts a comment after a blank but not inside a word. A
// backslash at the line end joins lines, one before a quote yields the quote, and any other stays
// as it is.
TEST_F(ReaderTest, ScalarValues)
{
  const struct
  {
    const char *cfg;
    const char *value;
  } cases[] = {
      {"PROJECT_NAME = My Project\n", "MyProject"},
      {"PROJECT_NAME = \"My Project\"\n", "My Project "},
      {"PROJECT_NAME=x\n", "x"},
      {"PROJECT_NAME   \t= x", "x"},
      {"PROJECT_NAME = a#b\n", "a#b"},
      {"PROJECT_NAME = a # b\n", "a"},
      {"PROJECT_NAME = ab \\\n cd\n", "abcd"},
      {"PROJECT_NAME = \"a\\\"b\"\n", "a\"b "},
      {"PROJECT_NAME = \"a\\b\"\n", "a\\b "},
      {"PROJECT_NAME = a\\b\n", "a\\b"},
      {"PROJECT_NAME = \"a\" b \"c\"\n", "a bc "},
      {"PROJECT_NAME = \r\n", ""},
      {"PROJECT_NAME = x\nPROJECT_NAME =\n", ""},
      {"# comment \\\nPROJECT_NAME = y\n", "y"},
  };
  for (const auto &c : cases)
  {
    EXPECT_EQ(read(c.cfg), "") << c.cfg;
    EXPECT_EQ(text(Config_getString("PROJECT_NAME")), c.value) << c.cfg;
  }
}

// Parsing stores the text alone. The number still reads 4 although the file says 8, so code that
// needs typed values has to convert them after the read.
TEST_F(ReaderTest, IntAndBoolKeepTheirText)
{
  read("TAB_SIZE = 8\nQUIET = yes\n");
  EXPECT_EQ(text(*static_cast<ConfigInt *>(Config::instance()->get("TAB_SIZE"))->valueStringRef()), "8");
  EXPECT_EQ(text(*static_cast<ConfigBool *>(Config::instance()->get("QUIET"))->valueStringRef()), "yes");
  EXPECT_EQ(Config_getInt("TAB_SIZE"), 4);
}

// `=` clears the list before filling it and `+=` appends. Blanks separate items while a comma
// doesn't, and a quoted item keeps its inner blanks and gains the trailing space scalars get. In
// contrast to a scalar, a # inside a word leaves the list empty.
TEST_F(ReaderTest, ListValues)
{
  const struct
  {
    const char *cfg;
    std::vector<std::string> items;
  } cases[] = {
      {"INPUT = a b \"c d\"\nINPUT += e\n", {"a", "b", "c d ", "e"}},
      {"INPUT = a b\nINPUT = f\n", {"f"}},
      {"INPUT = a,b\n", {"a,b"}},
      {"INPUT = a#x b\n", {}},
      {"INPUT = a ## x\n", {"a"}},
      {"INPUT = a \\\n  b\n", {"a", "b"}},
      {"INPUT += a\n", {"a"}},
      {"INPUT = a\tb\n", {"a", "b"}},
  };
  for (const auto &c : cases)
  {
    EXPECT_EQ(read(c.cfg), "") << c.cfg;
    EXPECT_EQ(items(Config_getList("INPUT")), c.items) << c.cfg;
  }
}

TEST_F(ReaderTest, MalformedLinesAreReportedAndSkipped)
{
  const struct
  {
    const char *cfg;
    const char *messages;
  } cases[] = {
      {"project_name = x\n", "Warning: ignoring unsupported tag `project_name =' at line 1, file @F\n"},
      {"NOPE += x\n", "Warning: ignoring unsupported tag `NOPE +=' at line 1, file @F\n"},
      {"FOO + = bar\n",
       "Warning: ignoring unknown tag `FOO' at line 1, file @F\nWarning: ignoring unknown tag `bar' at line 1, file @F\n"},
      {"TAB_SIZE += 3\n", "Warning: operator += not supported for `TAB_SIZE +='. Ignoring line at line 1, file @F\n"},
      {"CGI_NAME = x\n",
       "Warning: Tag `CGI_NAME' at line 1 of file @F has become obsolete.\n"
       "To avoid this warning please remove this line from your configuration file or upgrade it using "
       "\"lumenta -u\"\n"},
      {"\nCGI_NAME += x\n", "Warning: Tag `CGI_NAME' at line 2 of file @F has become obsolete.\n"
                            "To avoid this warning please update your configuration file using \"lumenta -u\"\n"},
      {"CLANG_OPTIONS = -x\n",
       "Warning: Tag `CLANG_OPTIONS' at line 1 of file @F belongs to an option that was not enabled at compile "
       "time.\nTo avoid this warning please remove this line from your configuration file, upgrade it using "
       "\"lumenta -u\", or recompile lumenta with this feature enabled.\n"},
      {"INPUT = a \\\n b\nPROJECT_NAME = \"x \\\n y\"\nbogus\n",
       "Warning: ignoring unknown tag `bogus' at line 5, file @F\n"},
      {"PROJECT_NAME = \"abc\nPROJECT_NUMBER = 2\n", "Warning: Missing end quote (\") on line 1, file @F\n"},
  };
  // The checks after the loop look at the registry left by the last case, so the missing end quote
  // must stay last in the table.
  for (const auto &c : cases) EXPECT_EQ(read(c.cfg), c.messages) << c.cfg;
  // the line after a missing end quote is more of the same value
  EXPECT_EQ(text(Config_getString("PROJECT_NAME")), "abc PROJECT_NUMBER=2");
  // Still empty, because its line was taken into PROJECT_NAME.
  EXPECT_EQ(text(Config_getString("PROJECT_NUMBER")), "");
}

// Skipping has to cover the whole value, quoted blanks included, or the next line would not be
// read as an assignment.
TEST_F(ReaderTest, SkippedLinesLeaveOptionsAlone)
{
  read("TAB_SIZE += 3\nCGI_NAME = \"a b\"\nPROJECT_NAME = kept\n");
  EXPECT_EQ(text(*static_cast<ConfigInt *>(Config::instance()->get("TAB_SIZE"))->valueStringRef()), "");
  EXPECT_EQ(text(Config_getString("PROJECT_NAME")), "kept");
}

// Lines starting with ## are collected until an assignment takes them, and a plain # line in
// between neither joins nor breaks the block. What is left at the end of the file belongs to the
// registry itself.
TEST_F(ReaderTest, UserCommentsGoToTheNextAssignment)
{
  read("## one\n## two\n# plain\nPROJECT_NAME = x\nbogus = 1\n## tail\n");
  EXPECT_EQ(text(Config::instance()->get("PROJECT_NAME")->userComment()), "## one\n## two\n");
  EXPECT_EQ(text(Config::instance()->userComment()), "## tail\n");
}

TEST_F(ReaderTest, EveryLineEndStyleEndsALine)
{
  const std::vector<std::string> lines = {
      "## note", "PROJECT_NAME = \"My Project\"", "INPUT = a \\", "  b",
      "# plain", "OUTPUT_DIRECTORY = out",        "bogus",        "PROJECT_BRIEF = \"open"};
  for (const char *eol : {"\n", "\r\n", "\r"})
  {
    std::string cfg;
    for (const std::string &line : lines) cfg += line + eol;
    // PrintToString escapes control characters, so a failure shows which line ending was in use.
    SCOPED_TRACE(testing::PrintToString(cfg));
    EXPECT_EQ(read(cfg), "Warning: ignoring unknown tag `bogus' at line 7, file @F\n"
                         "Warning: Missing end quote (\") on line 8, file @F\n");
    EXPECT_EQ(text(Config_getString("PROJECT_NAME")), "My Project ");
    EXPECT_EQ(items(Config_getList("INPUT")), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(text(Config_getString("OUTPUT_DIRECTORY")), "out");
    EXPECT_EQ(text(Config_getString("PROJECT_BRIEF")), "open ");
    EXPECT_EQ(text(Config::instance()->get("PROJECT_NAME")->userComment()), "## note\n");
  }
}

TEST_F(ReaderTest, ReadingFailsForMissingFilesAndDirectories)
{
  freshConfig();
  const std::string missing = m_dir.path() + "/nothere.cfg";
  // A directory is tried as well, since on some systems it can be opened like a file and fails
  // only when read.
  for (const std::string &name : {missing, m_dir.path()})
  {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Config::instance()->parse(name.c_str()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: file `" + name + "' not found\n");
  }
  EXPECT_FALSE(Config::instance()->parse(""));
  // An empty file, unlike an empty name, is a valid configuration.
  EXPECT_TRUE(parseText(m_dir, ""));
}

TEST_F(ReaderTest, Includes)
{
  const std::string inc = m_dir.file("inc.cfg", "PROJECT_NAME = fromInc\n\nbogus\n");
  EXPECT_EQ(read("@INCLUDE = " + inc + " b\nPROJECT_NUMBER = 3\nbogus\n"),
            "Warning: ignoring unknown tag `bogus' at line 3, file " + inc +
                "\nWarning: ignoring unknown tag `b' at line 1, file @F\n"
                "Warning: ignoring unknown tag `bogus' at line 3, file @F\n");
  EXPECT_EQ(text(Config_getString("PROJECT_NAME")), "fromInc");
  EXPECT_EQ(text(Config_getString("PROJECT_NUMBER")), "3");

  // the name may stand on a later line, and in quotes
  read("@INCLUDE =\n \"" + inc + "\"\n");
  EXPECT_EQ(text(Config_getString("PROJECT_NAME")), "fromInc");

  // found through the include path, and with environment variables
  std::filesystem::create_directories(m_dir.path() + "/sub");
  m_dir.file("sub/pathinc.cfg", "PROJECT_BRIEF = viaPath");
  // The first directory of the path lacks the file, so the search has to go on to the second.
  read("@INCLUDE_PATH = /nowhere " + m_dir.path() + "/sub\n@INCLUDE = pathinc.cfg\nPROJECT_NUMBER = 4\n");
  // an included file without a final line end goes on with the including line
  EXPECT_EQ(text(Config_getString("PROJECT_BRIEF")), "viaPath");
  EXPECT_EQ(text(Config_getString("PROJECT_NUMBER")), "4");
  // The variable stays set for the rest of the test process.
  setenv("LUM_INCDIR", m_dir.path().c_str(), 1);
  read("@INCLUDE = $(LUM_INCDIR)/inc.cfg\n");
  EXPECT_EQ(text(Config_getString("PROJECT_NAME")), "fromInc");
}

// EXPECT_EXIT runs the statement in a child process, so the exit doesn't end the test run. The
// expected text is a regular expression, hence the escaped parentheses.
TEST_F(ReaderTest, IncludeErrorsEndTheRun)
{
  freshConfig();
  const std::string self = m_dir.path() + "/self.cfg";
  m_dir.file("self.cfg", "@INCLUDE = " + self + "\n");
  EXPECT_EXIT(Config::instance()->parse(self.c_str()), ::testing::ExitedWithCode(1),
              "Error: maximum include depth \\(10\\) reached, " + self + " is not included. Aborting...");
  const std::string main = m_dir.file("main.cfg", "@INCLUDE = nothere.cfg\n");
  EXPECT_EXIT(Config::instance()->parse(main.c_str()), ::testing::ExitedWithCode(1),
              "Error: @INCLUDE = nothere.cfg: not found!");
}

// An encoding applies from where it is set and stays in force after the included file ends.
// PROJECT_BRIEF comes earlier and keeps the raw byte E9, while later values are converted to
// UTF-8, where the same letter is C3 A9.
TEST_F(ReaderTest, CharacterSetOfTheFile)
{
  const std::string inc = m_dir.file("latin1.cfg", "VEZUZIDA_ENCODING = ISO-8859-1\n");
  EXPECT_EQ(read("PROJECT_BRIEF = \xe9\n@INCLUDE = " + inc + "\nPROJECT_NAME = \"caf\xe9\"\nINPUT = \xe9t\xe9\n"), "");
  EXPECT_EQ(text(Config_getString("PROJECT_BRIEF")), "\xe9");
  EXPECT_EQ(text(Config_getString("PROJECT_NAME")), "caf\xc3\xa9 ");
  EXPECT_EQ(items(Config_getList("INPUT")), std::vector<std::string>{"\xc3\xa9t\xc3\xa9"});
  EXPECT_EQ(text(Config::instance()->get("PROJECT_NAME")->encoding()), "ISO-8859-1");

  freshConfig();
  const std::string bad = m_dir.file("bad.cfg", "VEZUZIDA_ENCODING = NO-SUCH-SET\nPROJECT_NAME = x\n");
  EXPECT_EXIT(Config::instance()->parse(bad.c_str()), ::testing::ExitedWithCode(1),
              "Error: unsupported character conversion: 'NO-SUCH-SET'->'UTF-8'");
  // The byte FF can't occur in UTF-8, so the conversion fails on the input, not on the name of a
  // character set.
  EXPECT_EXIT(configStringRecode(QCString("a\xff"), "UTF-8", "UTF-16"), ::testing::ExitedWithCode(1),
              "Error: failed to translate characters from UTF-8 to UTF-16: ");
}

// A NUL byte would cut the text the scanner stores, so wherever it stands
// the read stops with an error naming the file and the line.
TEST_F(ReaderTest, NulByteFailsTheRead)
{
  using namespace std::string_literals;
  // The `s` suffix keeps the full length of each literal. A plain C string would end at the first
  // NUL and the case would test nothing.
  const struct
  {
    std::string cfg;
    int line;
  } cases[] = {
      {"PROJECT_NAME = ab\0cd\n"s, 1},
      {"PROJECT_NAME = a\0\n"s, 1},
      {"\nINPUT = a\0b c\n"s, 2},
      {"INPUT = a \0b\n"s, 1},
      {"PROJECT_NAME = \"a\0b\"\n"s, 1},
      {"INPUT = \"a \\\n\0\"\n"s, 2},
      {"PROJECT_NAME = a \\\n b\0\n"s, 2},
      {"## note\0\nPROJECT_NAME = x\n"s, 1},
      {"# plain\0\n"s, 1},
      {"\n\0PROJECT_NAME = x\n"s, 2},
      {"@INCLUDE = \0x\n"s, 1},
  };
  for (const auto &c : cases)
  {
    EXPECT_EQ(readExpecting(false, c.cfg), "Error: NUL character at line " + std::to_string(c.line) + ", file @F\n")
        << c.cfg;
  }

  // in an included file the message names that file; the reader then
  // comes back whole for the next configuration
  const std::string inc = m_dir.file("nul.cfg", "PROJECT_BRIEF = ok\nINPUT = x\0y\n"s);
  const std::string deeper = m_dir.file("outer.cfg", "@INCLUDE = " + inc + "\nPROJECT_NUMBER = 2\n");
  // The NUL sits two includes deep. The expected text is a single message, so neither including
  // file adds one of its own.
  EXPECT_EQ(readExpecting(false, "@INCLUDE = " + deeper + "\nPROJECT_NAME = after\n"),
            "Error: NUL character at line 2, file " + inc + "\n");
  EXPECT_EQ(read("PROJECT_NAME = next\nbogus\n"), "Warning: ignoring unknown tag `bogus' at line 2, file @F\n");
  EXPECT_EQ(text(Config_getString("PROJECT_NAME")), "next");
}

// Values far longer than the scanner's buffer are kept byte for byte, also
// from an included file and through a written and re-read template.
TEST_F(ReaderTest, LongValuesAreReadWhole)
{
  std::mt19937 rng(99);
  std::string word;
  // The 39 characters include no blank, quote, # or backslash, so the reader has no reason to
  // split or shorten the 1,048,576-character word. The fixed seed makes a failure repeatable.
  for (int i = 0; i < (1 << 20); i++) word += "abcdefghijklmnopqrstuvwxyz0123456789_/."[rng() % 39];
  word[0] = 'x';

  read("PROJECT_NAME = " + word + "\n");
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both megabyte strings on failure.
  EXPECT_TRUE(text(Config_getString("PROJECT_NAME")) == word);
  // The template must be taken before the next read, which deletes the registry it is written
  // from.
  const std::string written = templateText(true, false);
  read(written);
  EXPECT_TRUE(text(Config_getString("PROJECT_NAME")) == word);

  read("PROJECT_BRIEF = \"" + word + " " + word + "\"\n");
  EXPECT_TRUE(text(Config_getString("PROJECT_BRIEF")) == word + " " + word + " ");

  const std::string inc = m_dir.file("long.cfg", "INPUT = a " + word + " b\n");
  read("@INCLUDE = " + inc + "\n");
  EXPECT_TRUE((items(Config_getList("INPUT")) == std::vector<std::string>{"a", word, "b"}));
}

// Whatever the bytes, the reader and the later stages neither crash nor
// read past their buffers.
TEST_F(ReaderTest, SurvivesRandomAndTruncatedInput)
{
  const std::string sample =
      "## user comment\nPROJECT_NAME = \"My \\\"Project\\\"\" x\\\nINPUT = a b \"c d\" \\\n  e#f\n"
      "INPUT += \"unterminated\nTAB_SIZE = 99x\nQUIET=maybe\nCGI_NAME += 1\nCLANG_OPTIONS = y\n"
      "STRIP_FROM_PATH = $(HOME) \"$(NOPE)\"\nbogus + = 1\nALIASES = \"a=\\n\" b{2}=x\n# end \\\n";
  // Every prefix that truncations yields can stop inside a quote, an escape or a continuation; the
  // full sample is added separately.
  std::vector<std::string> inputs = truncations(sample);
  inputs.push_back(sample);
  const std::string alphabet = "#=+\"\\ \t\r\n@$()_ABQ09ax";
  Mutator mutate(1234);
  mutate.alphabet(alphabet).replaceOnly().maxEdits(4);
  Rng &rng = mutate.rng();
  for (int i = 0; i < 300; i++)
  {
    inputs.push_back(mutate(sample));
    std::string r;
    // Odd rounds use arbitrary bytes, NUL among them. Even rounds use characters that matter to
    // the syntax, which get further into the reader than noise does.
    for (uint32_t len = rng.below(200); len > 0; len--) r += (i % 2) ? rng.byte() : rng.from(alphabet);
    inputs.push_back(r);
  }
  for (const std::string &in : inputs)
  {
    freshConfig();
    testing::internal::CaptureStderr();
    // A NUL anywhere is the one thing that may fail the read; other malformed input gives at most
    // warnings.
    EXPECT_EQ(parseText(m_dir, in), in.find('\0') == std::string::npos);
    // Reads the same text again on top of the first result, up to the first NUL since it is passed
    // as a C string.
    Config::instance()->parseString("inline", in.c_str());
    Config::instance()->substituteEnvironmentVars();
    // Values such as `99x` and `maybe` get here as plain text, so the conversion has to cope with
    // them.
    Config::instance()->convertStrToVal();
    templateText(true, true);
    // The messages are discarded, but the capture must end before the next round starts another.
    testing::internal::GetCapturedStderr();
  }
}

} // namespace
