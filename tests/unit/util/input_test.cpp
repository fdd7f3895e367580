/*
 * Runs the input readers on small files of known bytes and compares the text and the messages they
 * give. A test writes its bytes into a scratch directory, sets the encoding or filter options, and
 * then reads the file back through readInputFile, fileToString or both. The two readers differ on
 * purpose: a failed character conversion ends the process in readInputFile, while fileToString
 * reports it and returns the unconverted text. They also differ on the closing newline and on
 * byte-order marks. Options are global state, so a test that changes them follows the change with
 * Config::optionsChanged() before the reads that depend on it.
 */
#include "util/util_test_util.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "base/bufstr.h"
#include "base/debug.h"
#include "config/message.h"
#include "testsupport/mutate.h"

using ::testing::HasSubstr;

namespace
{

// Fixture whose read() folds failure into the text "<false>", so one string comparison covers both
// the return value and the content. GoogleTest builds a new fixture object for each test, so files
// of the same name in two tests do not share a ScratchDir object.
class InputTest : public UtilTest
{
protected:
  // A file in the scratch directory with exactly these bytes.
  std::string file(const std::string &name, const std::string &bytes) { return m_dir.file(name, bytes); }

  // readInputFile's result as bytes, or "<false>".
  std::string read(const std::string &path)
  {
    // Starts with no room at all, so the reader has to size the buffer itself; one test below
    // passes three million bytes through here.
    BufStr buf(0);
    if (!readInputFile(path.c_str(), buf)) return "<false>";
    // curPos() is the length of the content, and the terminator sits just past it without being
    // counted.
    EXPECT_EQ(buf.data()[buf.curPos()], '\0') << "terminated after the content";
    // The length is passed explicitly so that a NUL left inside the content would show up in the
    // comparison instead of cutting the string short.
    return std::string(buf.data(), buf.curPos());
  }

  ScratchDir m_dir;
};

// filterCRLF rewrites the range in place and returns its new length. The string is taken by value,
// so the caller's copy stays as it was, and the stale tail is cut off: "A\r\nB\rC" goes in as 6
// bytes and comes back as 5.
std::string crlf(std::string s)
{
  int n = filterCRLF(&s[0], (int)s.size());
  return s.substr(0, (size_t)n);
}

} // namespace

TEST_F(InputTest, FilterCRLF)
{
  static const struct
  {
    // Inputs holding NULs need the constructor with a length, since a plain literal would stop at
    // the first one. In these cases a NUL becomes a space unless it is among the last two bytes:
    // in the five bytes a, NUL, b, NUL, NUL, index 1 changes and indexes 3 and 4 stay.
    std::string in, out;
  } cases[] = {
      {"A\r\nB\rC", "A\nB\nC"},
      {"\r\r\n\n", "\n\n\n"},
      {"\r", "\n"},
      {std::string("a\0b\0\0", 5), std::string("a b\0\0", 5)},
      {std::string("\0\0\0", 3), std::string(" \0\0", 3)},
      {"", ""},
      {std::string("long line of text\r\nthen\0 more", 29), std::string("long line of text\nthen  more", 28)},
  };
  for (const auto &c : cases) EXPECT_EQ(crlf(c.in), c.out);
  // a CR at the end of the range never looks at the byte behind it
  std::string s = "a\r\n";
  EXPECT_EQ(filterCRLF(&s[0], 2), 2);
}

TEST_F(InputTest, ReadInputFileLineEndsAndNewline)
{
  // readInputFile adds a newline even when the text already ends in one, so "x\n" gives two and an
  // empty file gives one.
  EXPECT_EQ(read(file("a.c", "A\r\nB\rC")), "A\nB\nC\n");
  EXPECT_EQ(read(file("b.c", "x\n")), "x\n\n");
  EXPECT_EQ(read(file("c.c", "")), "\n");
  EXPECT_EQ(read(file("d.c", std::string("a\0b\n", 4))), "a b\n\n");

  testing::internal::CaptureStderr();
  EXPECT_EQ(read(m_dir.path() + "/missing.c"), "<false>");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The UTF-16 literals are split after the mark because a hex escape takes every hex digit that
// follows: "\xfeA" would be one escape, not two bytes. In the little-endian file CR and LF are
// separate two-byte units, yet they still fold into one newline, and the second newline is the one
// the reader adds.
TEST_F(InputTest, ReadInputFileByteOrderMarks)
{
  // Latin-1 makes a wrong choice visible: if the UTF-8 mark were ignored, the bytes c3 a9 would be
  // converted as two characters instead of staying one.
  Config_getString("INPUT_ENCODING") = "ISO-8859-1";
  Config::optionsChanged();
  // UTF-8 mark: dropped, the rest is taken as UTF-8 whatever the setting says
  EXPECT_EQ(read(file("u8.c", "\xef\xbb\xbf\xc3\xa9")), "\xc3\xa9\n");
  // UTF-16 in both byte orders, with a surrogate pair (U+1F600)
  EXPECT_EQ(read(file("le.c", std::string("\xff\xfe"
                                          "A\0\xe9\0=\xd8\x00\xde\r\0\n\0",
                                          14))),
            "A\xc3\xa9\xf0\x9f\x98\x80\n\n");
  // The units d83d and de00 form the pair: 0x10000 + (0x3d << 10) + 0x200 = 0x1f600.
  EXPECT_EQ(read(file("be.c", std::string("\xfe\xff\0A\0\xe9\xd8=\xde\x00", 10))), "A\xc3\xa9\xf0\x9f\x98\x80\n");
  // no mark: the configured encoding
  EXPECT_EQ(read(file("l1.c", "caf\xe9")), "caf\xc3\xa9\n");
}

TEST_F(InputTest, InvalidUtf8IsReportedAtItsLineAndReplaced)
{
// U+FFFD in UTF-8. It is a macro so that it can be joined to neighbouring string literals in the
// table.
#define R "\xef\xbf\xbd"
  const struct
  {
    const char *bytes;
    // One replacement stands for each rejected byte, not for each broken sequence: the three bytes
    // of the encoded surrogate give three, and the two bytes cut off at the end give two.
    const char *text;    // what is read
    const char *warning; // empty: no warning
  } cases[] = {
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\n", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\n\n", ""},
      {"a\nb\nc\xe9 d\n", "a\nb\nc" R " d\n\n", "bad.c:3: Warning: input is not valid UTF-8"}, // Latin-1 byte
      {"\x80\xc3\xa9\n", R "\xc3\xa9\n\n", "bad.c:1: Warning: input is not valid UTF-8"},      // stray continuation
      {"\xc0\xaf\n", R R "\n\n", "bad.c:1: Warning: input is not valid UTF-8"},                // overlong "/"
      {"x\n\xed\xa0\x80\n", "x\n" R R R "\n\n", "bad.c:2: Warning: input is not valid UTF-8"}, // surrogate
      {"\xf4\x90\x80\x80\n", R R R R "\n\n", "bad.c:1: Warning: input is not valid UTF-8"},    // above U+10FFFF
      {"ok\n\xe2\x82", "ok\n" R R "\n", "bad.c:2: Warning: input is not valid UTF-8"},         // cut at the end
      // long runs of ASCII and valid sequences before it: still its own line
      {"int first_line;\nint second = 2; // caf\xc3\xa9 ok\n\nint x; /* \xe9 */\n",
       "int first_line;\nint second = 2; // caf\xc3\xa9 ok\n\nint x; /* " R " */\n\n",
       "bad.c:4: Warning: input is not valid UTF-8"},
  };
  Config_getString("INPUT_ENCODING") = "UTF-8";
  Config::optionsChanged();
  initWarningFormat();
  for (const auto &c : cases)
  {
    testing::internal::CaptureStderr();
    std::string path = file("bad.c", c.bytes);
    std::string text = read(path);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(text, c.text) << c.bytes;
    if (*c.warning)
    {
      EXPECT_THAT(err, HasSubstr(std::string(m_dir.path() + "/") + c.warning)) << c.bytes;
      // Holds even for the case with four bad bytes in a row.
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one warning per file";
    }
    else
    {
      EXPECT_EQ(err, "");
    }
  }
  // a bad byte anywhere in long ASCII, whatever its place among the words
  // the check reads at once
  for (size_t at = 0; at < 80; at++)
  {
    std::string bytes;
    // Lines are nine bytes long, with newlines at 8, 17 and so on up to 89, so the bad byte lands
    // at varying places in a line and sometimes overwrites a newline.
    for (int i = 0; i < 90; i++) bytes += i % 9 == 8 ? '\n' : 'a';
    bytes[at] = '\xe9';
    const int line = 1 + (int)std::count(bytes.begin(), bytes.begin() + (long)at, '\n');
    testing::internal::CaptureStderr();
    std::string text = read(file("bad.c", bytes.c_str()));
    std::string err = testing::internal::GetCapturedStderr();
    // The input already ends in a newline, at index 89; the extra one is the reader's.
    EXPECT_EQ(text, bytes.substr(0, at) + R + bytes.substr(at + 1) + "\n") << at;
    EXPECT_THAT(err, HasSubstr("bad.c:" + std::to_string(line) + ": Warning: input is not valid UTF-8")) << at;
  }
#undef R
}

// EXPECT_EXIT runs the read in a child process, which has the options set here, so the exit with
// status 1 does not stop the test program. The two halves cover a charset the converter does not
// know and a known one that cannot represent the byte ff.
TEST_F(InputTest, ReadInputFileEncodingFailuresEndTheRun)
{
  std::string bad = file("bad.c", "abc\xff");
  Config_getString("INPUT_ENCODING") = "NO-SUCH-CHARSET";
  Config::optionsChanged();
  EXPECT_EXIT(read(bad), ::testing::ExitedWithCode(1),
              "Error: unsupported character conversion: 'NO-SUCH-CHARSET'->'UTF-8': .*\n"
              "Check the INPUT_ENCODING setting in the config file!");
  Config_getString("INPUT_ENCODING") = "ASCII";
  Config::optionsChanged();
  EXPECT_EXIT(read(bad), ::testing::ExitedWithCode(1),
              "Error: " + bad + ": failed to translate characters from ASCII to UTF-8: check INPUT_ENCODING");
}

// A file that only starts like UTF-16 is one bad file among many: it is read
// with its bad units replaced, and the run goes on.
TEST_F(InputTest, BrokenUtf16IsReportedAtItsLineAndReplaced)
{
#define R "\xef\xbf\xbd"
  const struct
  {
    std::string bytes;
    const char *text;
    const char *line;
  } cases[] = {
      {std::string("\xff\xfe"
                   "@",
                   3),
       R "\n", "bad.c:1:"}, // odd last byte
      {std::string("\xff\xfe"
                   "A\0\n\0\0\xd8"
                   "B\0",
                   10),
       "A\n" R "B\n", "bad.c:2:"},                                // lone high surrogate
      {std::string("\xfe\xff\xdc\0\0A", 6), R "A\n", "bad.c:1:"}, // lone low surrogate
      {std::string("\xff\xfe"
                   "A\0\n\0\n\0=\xd8",
                   10),
       "A\n\n" R "\n", "bad.c:3:"}, // cut inside a pair
  };
  Config_getString("INPUT_ENCODING") = "UTF-8";
  Config::optionsChanged();
  initWarningFormat();
  for (const auto &c : cases)
  {
    testing::internal::CaptureStderr();
    std::string text = read(file("bad.c", c.bytes));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(text, c.text) << testing::PrintToString(c.bytes);
    EXPECT_THAT(err, HasSubstr(m_dir.path() + "/" + c.line +
                               " Warning: input starts with a UTF-16 byte-order mark "
                               "but is not valid UTF-16"));
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one warning per file";
  }
#undef R
}

// A read is plain when its text came from the file's bytes alone and gave
// no message: the same read gives the same text again, silently.
TEST_F(InputTest, PlainReadsAreThoseWithoutFilterOrMessage)
{
  const struct
  {
    std::string bytes;
    const char *filter;
    // Folding line ends and decoding valid UTF-16 both leave a read plain. A filter does not, even
    // "cat", which passes the bytes through unchanged, because the text then depends on a command
    // as well.
    bool plain;
  } cases[] = {
      {"int a;\r\nint b;", "", true},
      {std::string("\xff\xfe"
                   "A\0\n\0",
                   6),
       "", true},
      {"int caf\xe9;\n", "", false}, // not UTF-8
      {std::string("\xff\xfe"
                   "A\0\0\xd8",
                   6),
       "", false}, // not UTF-16
      {"int a;\n", "cat", false},
  };
  Config_getString("INPUT_ENCODING") = "UTF-8";
  initWarningFormat();
  for (const auto &c : cases)
  {
    Config_getString("INPUT_FILTER") = c.filter;
    Config::optionsChanged();
    std::string path = file("p.c", c.bytes);
    BufStr buf(0);
    // Starts as the opposite of the expected value, so the check passes only if readInputFile
    // writes the flag.
    bool plain = !c.plain;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(readInputFile(path.c_str(), buf, &plain));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(plain, c.plain) << testing::PrintToString(c.bytes) << " " << c.filter;
  }
  // A failed read must clear the flag too, so it starts out set.
  bool plain = TRUE;
  BufStr buf(0);
  EXPECT_FALSE(readInputFile((m_dir.path() + "/missing.c").c_str(), buf, &plain));
  EXPECT_FALSE(plain);
}

// Truncated and mutated texts through both readers: no reads past a buffer,
// whatever the bytes are.
TEST_F(InputTest, ReadersOnTruncatedAndMutatedText)
{
  // Has a mark, sequences of two, three and four bytes, a CR LF pair and a lone CR, so that cuts
  // can fall inside any of them.
  const std::string seed = "\xef\xbb\xbf"
                           "caf\xc3\xa9 \xe2\x82\xac\r\n\xf0\x9f\x98\x80\rend";
  Config_getString("INPUT_ENCODING") = "UTF8"; // a name that makes fileToString recode and check
  Config::optionsChanged();
  std::vector<std::string> texts = truncations(seed);
  texts.push_back(seed);
  Mutator mutate(11);
  mutate.replaceOnly().maxEdits(1);
  for (int round = 0; round < 2; round++)
    for (const std::string &cut : truncations(seed)) texts.push_back(mutate(cut));
  for (const std::string &text : texts)
  {
    std::string path = file("f.c", text);
    BufStr buf(0);
    // the default UTF-8 input is taken as it is, so this never ends the run
    Config_getString("INPUT_ENCODING") = "UTF-8";
    Config::optionsChanged();
    ASSERT_TRUE(readInputFile(path.c_str(), buf));
    // Even an empty text comes back with the added newline.
    ASSERT_GE(buf.curPos(), 1u);
    // The encoding is switched in every pass because a recoding failure in readInputFile would
    // exit and end the loop; only fileToString may meet the broken texts with recoding on.
    Config_getString("INPUT_ENCODING") = "UTF8";
    Config::optionsChanged();
    testing::internal::CaptureStderr();
    QCString s = fileToString(path.c_str());
    std::string errText = testing::internal::GetCapturedStderr();
    // Silence is fine, as a text may still be valid; if there is output, it has to contain this
    // conversion error.
    if (!errText.empty())
    {
      EXPECT_THAT(errText, HasSubstr("failed to translate characters from UTF8 to UTF-8"));
    }
  }
}

// Unlike readInputFile, an unfiltered file read here gets a newline only if it lacks one, an empty
// file stays empty, and a UTF-8 mark is kept as content.
TEST_F(InputTest, FileToString)
{
  EXPECT_EQ(str(fileToString(file("a.txt", "A\r\nB\rC").c_str())), "A\nB\nC\n");
  EXPECT_EQ(str(fileToString(file("b.txt", "x\n").c_str())), "x\n");
  EXPECT_EQ(str(fileToString(file("c.txt", "").c_str())), "");
  EXPECT_EQ(str(fileToString(file("d.txt", std::string("a\0b", 3)).c_str())), "a b\n");
  EXPECT_EQ(str(fileToString(file("e.txt", "\xef\xbb\xbfx").c_str())), "\xef\xbb\xbfx\n"); // no mark handling
  EXPECT_EQ(str(fileToString(0)), "");
  EXPECT_EQ(str(fileToString("")), "");

  // One capture spans both reads, so each message is looked for on its own. A directory is
  // reported in the same words as a missing file.
  testing::internal::CaptureStderr();
  EXPECT_EQ(str(fileToString((m_dir.path() + "/missing").c_str())), "");
  EXPECT_EQ(str(fileToString(m_dir.path().c_str())), "");
  std::string errText = testing::internal::GetCapturedStderr();
  EXPECT_THAT(errText, HasSubstr("Error: file `" + m_dir.path() + "/missing' not found\n"));
  EXPECT_THAT(errText, HasSubstr("Error: file `" + m_dir.path() + "' not found\n"));
}

// The same four bytes are read under four encodings. Where the conversion fails, the result is the
// original bytes plus the newline, with an error on stderr, in place of the exit that
// readInputFile makes.
TEST_F(InputTest, FileToStringRecodingNeverEndsTheRun)
{
  std::string l1 = file("l1.txt", "caf\xe9");
  Config_getString("INPUT_ENCODING") = "UTF-8";
  EXPECT_EQ(str(fileToString(l1.c_str())), "caf\xef\xbf\xbd\n") << "shown as the parsed text shows it";
  Config::optionsChanged();
  resetUtilState();
  Config_getString("INPUT_ENCODING") = "ISO-8859-1";
  Config::optionsChanged();
  EXPECT_EQ(str(fileToString(l1.c_str())), "caf\xc3\xa9\n");

  Config::optionsChanged();
  resetUtilState();
  Config_getString("INPUT_ENCODING") = "NO-SUCH-CHARSET";
  Config::optionsChanged();
  testing::internal::CaptureStderr();
  EXPECT_EQ(str(fileToString(l1.c_str())), "caf\xe9\n");
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("Error: unsupported character conversion: 'NO-SUCH-CHARSET'->'UTF-8'\n"));

  Config::optionsChanged();
  resetUtilState();
  Config_getString("INPUT_ENCODING") = "ASCII";
  Config::optionsChanged();
  testing::internal::CaptureStderr();
  EXPECT_EQ(str(fileToString(l1.c_str())), "caf\xe9\n");
  // The echoed input already contains the added newline, so the text is completed before it is
  // converted.
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("Error: failed to translate characters from ASCII to UTF-8: check INPUT_ENCODING\n"
                        "input=[caf\xe9\n]\n"));
}

TEST_F(InputTest, FileToStringReadsStandardInput)
{
  std::string in = file("stdin.txt", "a\r\nb\n");
  // The child process keeps the redirected stdin away from the test program and returns its result
  // as the exit status: 0 for a match, 1 for different text, 2 if the file could not be opened.
  // Input from "-" gets a newline even after an existing one.
  EXPECT_EXIT(
      {
        if (freopen(in.c_str(), "rb", stdin) == 0) exit(2);
        exit(str(fileToString("-")) == "a\nb\n\n" ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The lookup goes from the source patterns, when isSource is set, to the general patterns and then
// to INPUT_FILTER. "x.txt" as source shows the middle step: no source pattern matches, and the
// empty "*.txt=" entry gives "" instead of "input filter". A matching entry with no command thus
// switches filtering off for that name.
TEST_F(InputTest, FilterLookup)
{
  QStrList &patterns = Config_getList("FILTER_PATTERNS");
  QStrList &srcPatterns = Config_getList("FILTER_SOURCE_PATTERNS");
  Config_getString("INPUT_FILTER") = "input filter";
  patterns.append("*.c=cfilter");
  // An entry without "=" is passed over, and the "*.h" entry after it is still found.
  patterns.append("no equals sign");
  patterns.append("*.h=my filter");
  patterns.append("*.txt=");
  srcPatterns.append("*.c=srcfilter");
  srcPatterns.append("*.s=");
  Config::optionsChanged();

  static const struct
  {
    const char *name;
    bool isSource;
    // A pattern's command that contains a space comes back in double quotes, while INPUT_FILTER is
    // returned as written. Matching respects case, so "x.H" misses "*.h".
    const char *filter;
  } cases[] = {
      {"x.c", FALSE, "cfilter"},
      {"x.c", TRUE, "srcfilter"},
      {"x.cpp", FALSE, "input filter"},
      {"dir/x.h", FALSE, "\"my filter\""},
      {"x.H", FALSE, "input filter"},
      {"x.txt", FALSE, ""},
      {"x.txt", TRUE, ""},
      {"x.s", TRUE, ""},
      {"x.s", FALSE, "input filter"},
  };
  for (const auto &c : cases)
  {
    EXPECT_EQ(str(getFileFilter(c.name, c.isSource)), c.filter) << c.name << " " << c.isSource;
  }
  EXPECT_EQ(str(getFileFilter(0, FALSE)), "");

  // An empty result can mean no match or a match with an empty command; found tells them apart. It
  // starts TRUE so that the miss has to clear it.
  bool found = TRUE;
  EXPECT_EQ(str(getFilterFromList("x.py", patterns, found)), "");
  EXPECT_FALSE(found);
  getFilterFromList("x.txt", patterns, found);
  EXPECT_TRUE(found);
}

TEST_F(InputTest, FiltersRunOnTheQuotedFileName)
{
  // a name that a double-quoted file name would hand to the shell
  std::string name = "$(touch pwned1)`touch pwned2`\"';x.c";
  std::string path = file(name, "text\r\n");
  // The file name is put after the filter text and the whole is run by a shell, so a filter ending
  // in "<" receives the file on its standard input.
  Config_getString("INPUT_FILTER") = "tr a-z A-Z <";
  Config::optionsChanged();
  // With this flag the command is printed to stdout, which lets the test see the single quote that
  // opens the file name.
  Debug::setFlag("extcmd");
  testing::internal::CaptureStdout();
  EXPECT_EQ(read(path), "TEXT\n\n");
  std::string out = testing::internal::GetCapturedStdout();
  Debug::clearFlag("extcmd");
  EXPECT_THAT(out, HasSubstr("Executing popen(`tr a-z A-Z < '"));
  // The second argument decides whether the filter runs. Filtered text gets a newline on top of
  // its own; the unfiltered read below does not.
  EXPECT_EQ(str(fileToString(path.c_str(), TRUE)), "TEXT\n\n");
  EXPECT_EQ(str(fileToString(path.c_str(), FALSE)), "text\n");
  // The commands in the name use relative paths, so their files would appear in the working
  // directory if the shell ran either form of substitution.
  EXPECT_FALSE(std::filesystem::exists("pwned1"));
  EXPECT_FALSE(std::filesystem::exists("pwned2"));
  EXPECT_FALSE(std::filesystem::exists(m_dir.path() + "/pwned1"));
}

// A name that is not there reads as nothing, silently, filtered or not (the
// filter never runs); one that is there but will not open is reported.
TEST_F(InputTest, MissingAndUnopenableNames)
{
  std::string missing = m_dir.path() + "/missing.c";
  // a socket is there, and no file opens it
  std::string socketPath = m_dir.path() + "/s.c";
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // sun_path is a fixed array, and the strict comparison leaves room for the terminator copied
  // below.
  ASSERT_LT(socketPath.size(), sizeof(addr.sun_path));
  memcpy(addr.sun_path, socketPath.c_str(), socketPath.size() + 1);
  // Binding is what creates the name in the file system; the socket is never listened on.
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)), 0);
  static const struct
  {
    // In the second case the script gets the file name as $0 and would leave a "-ran" file behind,
    // which is looked for after the loop.
    const char *filter;
    bool isSocket;
    const char *message;
  } cases[] = {
      {"", false, ""},
      {"sh -c 'touch \"$0\"-ran; cat \"$0\"'", false, ""},
      {"", true, "could not open file "},
  };
  for (const auto &c : cases)
  {
    Config_getString("INPUT_FILTER") = c.filter;
    Config::optionsChanged();
    std::string path = c.isSocket ? socketPath : missing;
    testing::internal::CaptureStderr();
    EXPECT_EQ(read(path), "<false>") << path;
    std::string errText = testing::internal::GetCapturedStderr();
    if (*c.message)
      EXPECT_THAT(errText, HasSubstr(c.message + path)) << path;
    else
      EXPECT_EQ(errText, "") << path << " " << c.filter;
  }
  close(fd);
  EXPECT_FALSE(std::filesystem::exists(missing + "-ran")) << "the filter ran on a missing file";
}

TEST_F(InputTest, FailingFilterIsReportedNotReadAsEmpty)
{
  std::string path = file("a.c", "text\n");
  // The filter prints the whole text before it exits with 3, so the failure must be taken from the
  // exit status and not from missing output.
  Config_getString("INPUT_FILTER") = "sh -c 'cat \"$0\"; exit 3'";
  Config::optionsChanged();
  testing::internal::CaptureStderr();
  EXPECT_EQ(read(path), "<false>");
  EXPECT_EQ(str(fileToString(path.c_str(), TRUE)), "");
  std::string errText = testing::internal::GetCapturedStderr();
  EXPECT_THAT(errText, HasSubstr("Error: filter `sh -c 'cat \"$0\"; exit 3' '" + path +
                                 "'' failed with exit status 3 while reading file " + path + "\n"));
}

TEST_F(InputTest, LargeFilterOutputIsReadWhole)
{
  std::string path = file("big.c", "x");
  // The file name is added at the end of the command, where "true" takes it as an argument and
  // ignores it; head and tr never see it. The doubled backslash leaves '\0' for tr to interpret.
  Config_getString("INPUT_FILTER") = "head -c 3000000 /dev/zero | tr '\\0' 'a'; true";
  Config::optionsChanged();
  QCString s = fileToString(path.c_str(), TRUE);
  // Three million letters, at indexes 0 to 2999999, and the added newline at 3000000.
  ASSERT_EQ(s.length(), 3000001u);
  EXPECT_EQ(s.at(2999999), 'a');
  EXPECT_EQ(s.at(3000000), '\n');
  EXPECT_EQ(read(path).size(), 3000001u);
}

// The encoding applies to what the filter prints: "cat" passes the Latin-1 byte e9 on, and both
// readers turn it into c3 a9.
TEST_F(InputTest, FilterOutputIsRecoded)
{
  std::string path = file("l1.c", "caf\xe9");
  Config_getString("INPUT_ENCODING") = "ISO-8859-1";
  Config_getString("INPUT_FILTER") = "cat";
  Config::optionsChanged();
  EXPECT_EQ(read(path), "caf\xc3\xa9\n");
  EXPECT_EQ(str(fileToString(path.c_str(), TRUE)), "caf\xc3\xa9\n");
}
