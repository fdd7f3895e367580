// Text routines of the utilities that need no symbol model: UTF-8 stepping,
// tooltips, words of declarations, blank lines around documentation, links
// into other projects, file copies and protection visibility.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "qgstring.h"
#include "base/ftextstream.h"
#include "model/lumenta.h"
#include "model/symutil.h"
#include "testsupport/tempdir.h"
#include "translator/language.h"
#include "util/util.h"
#include "util/util_test_util.h"

namespace
{

class TextUtilTest : public UtilTest
{
protected:
  void TearDown() override
  {
    setCommentAsTextHook(0);
    Lumenta::tagDestinationDict.setAutoDelete(TRUE);
    Lumenta::tagDestinationDict.clear();
    UtilTest::TearDown();
  }

  // writeUtf8Char on exactly the bytes given (no terminator beyond the
  // NUL that ends them), so a read past them shows under ASan.
  static std::string writeChar(const char *bytes, size_t n, size_t *advanced)
  {
    std::unique_ptr<char[]> buf(new char[n + 1]);
    memcpy(buf.get(), bytes, n);
    buf[n] = '\0';
    QGString out;
    {
      FTextStream t(&out);
      const char *end = writeUtf8Char(t, buf.get());
      *advanced = (size_t)(end - buf.get());
    }
    return out.data() ? std::string(out.data()) : std::string();
  }

  // In a child: copies under a file-size limit and exits with 0 when the
  // copy reported its failure.
  static void copyWithFileSizeLimit(const std::string &src, const std::string &dest, rlim_t limit)
  {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit rl;
    rl.rlim_cur = limit;
    rl.rlim_max = limit;
    setrlimit(RLIMIT_FSIZE, &rl);
    exit(copyFile(src.c_str(), dest.c_str()) ? 1 : 0);
  }
};

TEST_F(TextUtilTest, WriteUtf8CharStopsAtTheEndOfACutSequence)
{
  struct Case
  {
    const char *bytes;
    size_t n;
    size_t advanced;
  };
  const Case cases[] = {
      {"a", 1, 1},
      {"\xC3\xA9", 2, 2},
      {"\xE2\x82\xAC", 3, 3},
      {"\xF0\x9F\x98\x80", 4, 4},
      {"\xE2\x82\xACx", 4, 3}, // only the character
      {"\xE2", 1, 1},          // cut after the lead byte
      {"\xF0\x9F", 2, 2},      // cut inside the sequence
  };
  for (const Case &c : cases)
  {
    size_t advanced = 0;
    std::string written = writeChar(c.bytes, c.n, &advanced);
    EXPECT_EQ(advanced, c.advanced) << c.n;
    EXPECT_EQ(written, std::string(c.bytes, c.advanced));
  }
}

TEST_F(TextUtilTest, NextUtf8CharPosition)
{
  struct Case
  {
    const char *text;
    int len;
    int start;
    int next;
  };
  const Case cases[] = {
      {"&amp;x", 6, 0, 5},
      {"&x", 2, 0, 1},
      {"& &amp;", 7, 0, 1},
      {"&#123;a", 7, 0, 6},
      {"\xC3\xA9z", 3, 0, 2},
      {"\xE2\x82\xAC", 3, 0, 3},
      {"ab", 2, 2, 2},
      {"ab", 2, 5, 2},
      {"\xF0\x9F", 2, 0, 2},     // a cut sequence stops at the end
      {"\xE2\x82\xAC", 2, 0, 2}, // and never goes beyond len
      {"x&amp;", 6, 0, 1},
      // an entity is whole within len, or the '&' stands alone
      {"&amp;", 4, 0, 1},
      {"&#;", 3, 0, 1},
      {"&#x41;", 6, 0, 1},
      {"&a_b;x", 6, 0, 5},
      {"&a1;", 4, 0, 1},
      {"a&lt;", 5, 1, 5},
  };
  for (const Case &c : cases)
  {
    std::unique_ptr<char[]> buf(new char[strlen(c.text) + 1]);
    strcpy(buf.get(), c.text);
    EXPECT_EQ(nextUtf8CharPosition(QCString(buf.get()), c.len, c.start), c.next) << c.text;
  }
}

TEST_F(TextUtilTest, TooltipsAreCutAfterEightyCharactersAtPunctuationOrAtOneHundred)
{
  EXPECT_EQ(str(parseCommentAsText(0, 0, "", "f", 1)), "");
  std::string fifty(50, 'a');
  EXPECT_EQ(str(parseCommentAsText(0, 0, fifty.c_str(), "f", 1)), fifty);
  std::string long150(150, 'b');
  EXPECT_EQ(str(parseCommentAsText(0, 0, long150.c_str(), "f", 1)), std::string(100, 'b') + "...");

  // a blank after the 80th character, then a full stop: cut before it
  std::string text = std::string(85, 'c') + " dd. ee";
  EXPECT_EQ(str(parseCommentAsText(0, 0, text.c_str(), "f", 1)), std::string(85, 'c') + " dd...");
  // punctuation without a blank before it: the whole text
  text = std::string(85, 'c') + ".rest";
  EXPECT_EQ(str(parseCommentAsText(0, 0, text.c_str(), "f", 1)), text);
  // ending between the 80th and 100th after a blank: nothing lost, "..." added
  text = std::string(82, 'c') + " end";
  EXPECT_EQ(str(parseCommentAsText(0, 0, text.c_str(), "f", 1)), text + "...");
  // characters, not bytes, are counted; entities become UTF-8 first
  std::string accents;
  for (int i = 0; i < 120; i++) accents += "\xC3\xA9";
  EXPECT_EQ(str(parseCommentAsText(0, 0, accents.c_str(), "f", 1)), accents.substr(0, 200) + "...");
  std::string mixed = std::string(79, 'a') + accents.substr(0, 60);
  EXPECT_EQ(str(parseCommentAsText(0, 0, mixed.c_str(), "f", 1)), std::string(79, 'a') + accents.substr(0, 42) + "...");
  EXPECT_EQ(str(parseCommentAsText(0, 0, "caf&eacute;", "f", 1)), "caf\xC3\xA9");

  // with the documentation parser installed its rendering is what is cut
  setCommentAsTextHook(
      [](Definition *, MemberDef *, const QCString &doc, const QCString &, int) { return QCString("<") + doc + ">"; });
  EXPECT_EQ(str(parseCommentAsText(0, 0, "x", "f", 1)), "<x>");
}

TEST_F(TextUtilTest, WordsOfDeclarations)
{
  EXPECT_TRUE(containsWord("unsigned int", "int"));
  EXPECT_TRUE(containsWord("int32_t", "int"));
  EXPECT_FALSE(containsWord("integer", "int"));
  EXPECT_FALSE(containsWord("", "int"));

  struct Case
  {
    const char *in;
    const char *word;
    bool found;
    const char *out;
  };
  const Case cases[] = {
      {"static int x", "static", true, "int x"},
      {"int static x", "static", true, "int x"},
      {"static", "static", true, ""},
      {"statics int", "static", false, "statics int"},
      {"a\tstatic", "static", true, "a"},
      // words are runs of letters, '_' and bytes of multi-byte characters
      {"statics static x", "static", true, "statics x"},
      {"static_cast x", "static", false, "static_cast x"},
      {"x_static", "static", false, "x_static"},
      {"\xC3\xA9static", "static", false, "\xC3\xA9static"},
      {"static\xC3\xA9 y", "static", false, "static\xC3\xA9 y"},
      {"2static", "static", true, "2"},
      {"const2 x", "const", true, "2 x"},
      {"<static>", "static", true, "<>"},
  };
  for (const Case &c : cases)
  {
    QCString s = c.in;
    EXPECT_EQ(findAndRemoveWord(s, c.word), c.found) << c.in;
    EXPECT_EQ(str(s), c.out) << c.in;
  }

  for (const char *yes : {"", "abc", "z"})
  {
    QCString s = yes;
    EXPECT_TRUE(isLowerCase(s)) << yes;
  }
  for (const char *no : {"aBc", "a1", "a_b", "a::b"})
  {
    QCString s = no;
    EXPECT_FALSE(isLowerCase(s)) << no;
  }
}

TEST_F(TextUtilTest, LeadingAndTrailingEmptyLines)
{
  struct Case
  {
    const char *in;
    const char *out;
    int lines;
  };
  const Case cases[] = {
      {"\n\ntext\n  ", "text", 2}, {"  text  ", "  text  ", 0},
      {"\n \n\t\n", "", 3},        {"  first\n second \n\n", "  first\n second ", 0},
      {"\r\n text", " text", 1},
  };
  for (const Case &c : cases)
  {
    int line = 10;
    EXPECT_EQ(str(stripLeadingAndTrailingEmptyLines(c.in, line)), c.out) << c.in;
    EXPECT_EQ(line, 10 + c.lines) << c.in;
  }
  int line = 1;
  EXPECT_EQ(str(stripLeadingAndTrailingEmptyLines(QCString(), line)), "");
}

TEST_F(TextUtilTest, ExternalReferences)
{
  Lumenta::tagDestinationDict.insert("x.tag", new QCString("../other/html"));
  Lumenta::tagDestinationDict.insert("slash.tag", new QCString("../other/html/"));
  Lumenta::tagDestinationDict.insert("web.tag", new QCString("http://example.org/doc"));
  Lumenta::tagDestinationDict.insert("q\"<&.tag", new QCString("./a\"b"));
  struct Case
  {
    const char *relPath;
    const char *ref;
    bool href;
    const char *out;
  };
  const Case cases[] = {
      {"../", "", true, "../"},
      {"", "", false, ""},
      {"../", "unknown.tag", true, ""},
      {"../", "x.tag", true, "../../other/html/"},
      {"../", "x.tag", false, "lumenta=\"x.tag:../../other/html/\" "},
      {"../", "slash.tag", true, "../../other/html/"},
      {"../", "slash.tag", false, "lumenta=\"slash.tag:../../other/html/\" "},
      {"../", "web.tag", true, "http://example.org/doc/"},
      // the attribute form is markup: its quote and specials are escaped
      {"", "q\"<&.tag", false, "lumenta=\"q&quot;&lt;&amp;.tag:./a&quot;b/\" "},
      {"", "q\"<&.tag", true, "./a\"b/"},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(str(externalRef(c.relPath, c.ref, c.href)), c.out) << c.ref << " " << c.href;
  }
}

TEST_F(TextUtilTest, LinkTargetProtectionAndOverloadText)
{
  EXPECT_EQ(str(externalLinkTarget()), "");
  Config_getBool("EXT_LINKS_IN_WINDOW") = TRUE;
  Config_getBool("EXTRACT_PRIVATE") = TRUE;
  EXPECT_EQ(str(externalLinkTarget()), "") << "read once for the run";
  Config::optionsChanged();
  resetUtilState();
  EXPECT_EQ(str(externalLinkTarget()), "target=\"_blank\" ");

  EXPECT_TRUE(protectionLevelVisible(Public));
  EXPECT_TRUE(protectionLevelVisible(Protected));
  EXPECT_TRUE(protectionLevelVisible(Private));
  EXPECT_FALSE(protectionLevelVisible(Package));
  Config_getBool("EXTRACT_PRIVATE") = FALSE;
  Config_getBool("EXTRACT_PACKAGE") = TRUE;
  Config::optionsChanged();
  resetUtilState();
  EXPECT_FALSE(protectionLevelVisible(Private));
  EXPECT_TRUE(protectionLevelVisible(Package));

  setTranslator("English");
  EXPECT_EQ(str(getOverloadDocs()), "This is an overloaded member function, provided for convenience. It differs "
                                    "from the above function only in what argument(s) it accepts.");
}

TEST_F(TextUtilTest, CopyFileReportsEveryFailure)
{
  TempDir dir;
  std::string src = dir.write("style.css", std::string(5000, 'x'));
  std::string dest = dir.file("copy.css");
  EXPECT_TRUE(copyFile(src.c_str(), dest.c_str()));
  EXPECT_EQ(TempDir::read(dest), std::string(5000, 'x'));
  // over an existing file
  TempDir::writeFile(dest, "old");
  EXPECT_TRUE(copyFile(src.c_str(), dest.c_str()));
  EXPECT_EQ(TempDir::read(dest), std::string(5000, 'x'));

  testing::internal::CaptureStderr();
  EXPECT_FALSE(copyFile(dir.file("missing.css").c_str(), dest.c_str()));
  EXPECT_FALSE(copyFile(src.c_str(), dir.file("no/such/dir.css").c_str()));
  EXPECT_FALSE(copyFile(src.c_str(), dir.path().c_str())); // a directory is never replaced
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("could not open user specified file " + dir.file("missing.css")), std::string::npos) << err;
  EXPECT_NE(err.find("could not write to file " + dir.file("no/such/dir.css")), std::string::npos) << err;
  EXPECT_NE(err.find("Cannot write " + dir.path() + ": it is not a regular file\n"), std::string::npos) << err;
}

TEST_F(TextUtilTest, CopyFileOntoAFullDiskFailsAndLeavesNoTruncatedFile)
{
  TempDir dir;
  std::string src = dir.write("big.css", std::string(100000, 'y'));
  std::string dest = dir.file("out.css");
  TempDir::writeFile(dest, "previous");
  // A disk that is full after 4096 bytes: a file-size limit in a child.
  EXPECT_EXIT(copyWithFileSizeLimit(src, dest, 4096), testing::ExitedWithCode(0), "Failed to write file " + dest + "!");
  EXPECT_EQ(TempDir::read(dest), "previous");
}

} // namespace
