// The Markdown processor (blocks, inline constructs, tables) and the
// Markdown file front end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comment/markdown.h"
#include "base/debug.h"
#include "config/config.h"
#include "config/config_test_util.h"
#include "model/entry.h"
#include "model/lumenta.h"
#include "model/parserintf.h"
#include "model/section.h"
#include "output/outputgen.h"
#include "testsupport/fakeparser.h"
#include "testsupport/linecount.h"
#include "testsupport/mutate.h"
#include "util/util.h"

namespace
{

// A null QCString has no data pointer to build a std::string from, so it becomes the empty string.
// Comparisons through this helper therefore do not tell null from empty.
std::string text(const QCString &s) { return s.data() ? std::string(s.data(), s.length()) : std::string(); }

// Gives each test a fresh configuration and an empty section dictionary, since the processor works
// on process-wide state. TearDown puts the same globals back, so the order in which tests run does
// not matter.
class MarkdownTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    freshConfig();
    resetUtilState();
    // Cached option values stay in use until this call, so it has to follow the configuration
    // reset.
    Config::optionsChanged();
    setMarkdownSearchShortcuts(true);
    // The fixture owns the dictionary, and with auto-delete on the dictionary owns its records.
    // Pointers that a test gets from find() stay usable until TearDown, as long as the test
    // removes nothing.
    Lumenta::sectionDict = new SectionDict(257);
    Lumenta::sectionDict->setAutoDelete(TRUE);
  }
  void TearDown() override
  {
    delete Lumenta::sectionDict;
    // The global must not keep pointing at the deleted dictionary.
    Lumenta::sectionDict = 0;
    // The switch is global too. Turning it on again here covers a test that ends while the plain
    // searches are selected.
    setMarkdownSearchShortcuts(true);
    Config::optionsChanged();
    resetUtilState();
    Config::deleteInstance();
  }

  // Runs the processor on one text under the fixed name "test.md", which is also the file name
  // that section records get. The text passes through c_str(), so anything behind a zero byte is
  // dropped. With an entry given, header ids are listed in its anchors and a "[TOC]" line sets its
  // stat flag.
  static std::string md(const std::string &input, Entry *e = 0)
  {
    return text(processMarkdown("test.md", e, QCString(input.c_str())));
  }
};

struct Case
{
  // Printed when a row fails, so it should identify the row without its input.
  const char *what;
  const char *input;
  const char *output;
};

// Each row is a text of its own: link definitions and ids in one row do not help another. Many
// rows come in pairs that fix a limit from both sides. For example, "###### x" gives level 6,
// while "####### x" stays at level 6 and keeps the seventh "#" as text. Four dashes leave one dash
// and turn the other three into an em dash. A row's output must be the same with and without the
// search shortcuts.
const Case g_cases[] = {
    {"empty text", "", ""},
    // emphasis and its flanking rules
    {"emphasis", "a *b* c", "a <em>b</em> c"},
    {"strong", "**b**", "<strong>b</strong>"},
    {"strong emphasis", "***b***", "<em><strong>b</strong></em>"},
    {"underscores", "_a_ and __b__", "<em>a</em> and <strong>b</strong>"},
    {"emphasis over a line end", "*a\nb*", "<em>a\nb</em>"},
    {"letter after closer", "_a_b", "_a_b"},
    {"letter before opener", "x*y*", "x*y*"},
    {"blank after opener", "* item", "* item"},
    {"digits", "2*3*4", "2*3*4"},
    {"tag before opener", "<b>*x*</b>", "<b>*x*</b>"},
    {"across an empty line", "*a\n\nb*", "*a\n\nb*"},
    {"across a code block", "*a \\code x\\endcode b*", "*a \\code x\\endcode b*"},
    {"across a command", "*a \\ref x b*", "*a \\ref x b*"},
    {"tag end beyond the emphasis", "*a <b c* d>", "<em>a <b c</em> d>"},
    {"block end beyond the emphasis", "*a (\\code b* c \\endcode", "<em>a (\\code b</em> c \\endcode"},
    {"quoted text", "\"*a* -- b\"", "\"*a* -- b\""},
    // code spans
    {"code span", "`a<b>`", "<tt>a\\<b\\></tt>"},
    {"code span escapes", "`\\x @y`", "<tt>\\\\x \\@y</tt>"},
    {"double backticks", "`` a`b ``", "<tt>a`b</tt>"},
    {"apostrophe in code", "`it's`", "<tt>it's</tt>"},
    {"quoted in the old style", "`a' and `b`", "`a' and <tt>b</tt>"},
    {"blank code span", "` ` x", " x"},
    {"code span over an empty line", "`a\n\nb`", "`a\n\nb`"},
    // links and images
    {"link", "[text](page.html)", "<a href=\"page.html\">text</a>"},
    {"link with title", "[a  b](x/y \"T \\\"q\\\"\")", "<a href=\"x/y\" title=\"T \\&quot;q\\&quot;\">a b</a>"},
    {"angled address", "[t](<a.html>)", "<a href=\"a.html\">t</a>"},
    {"no address kind", "[text](page)", "[text](page)"},
    {"reference command", "[x](@ref sec)", "@ref sec \"x\""},
    {"image in a link", "[![ci](https://e.org/c.svg)](https://e.org/ci)",
     "<a href=\"https://e.org/ci\"><img src=\"https://e.org/c.svg\" alt=\"ci\"/></a>"},
    {"emphasis in a link", "[a *b*](x.html)", "<a href=\"x.html\">a <em>b</em></a>"},
    {"unknown image", "![logo](logo.png)", "<img src=\"logo.png\" alt=\"logo\"/>"},
    {"image with title", "![l](a.png 'T')", "<img src=\"a.png\" alt=\"l\" title=\"T\"/>"},
    {"image reference", "![](@ref pic \"P\")", "@image html pic \"P\""},
    {"undefined reference", "[a][b]", "[a][b]"},
    {"table of contents at the end", "[TOC]", "[TOC]"},
    // escapes and dashes
    {"escaped star", "\\*a\\*", "*a*"},
    {"escaped hash stays", "\\#", "\\#"},
    {"escaped at stays", "\\@", "\\@"},
    {"en dash", "a -- b", "a &ndash; b"},
    {"em dash", "a --- b", "a &mdash; b"},
    {"four dashes", "a ---- b", "a -&mdash; b"},
    // HTML
    {"attribute with a star", "<a href=\"*x*\">y</a>", "<a href=\"*x*\">y</a>"},
    {"empty element", "<br/>*a*", "<br/>*a*"},
    {"pre block", "<pre>\n# x\n*y* -- \n</pre>\n", "<pre>\n# x\n*y* -- \n</pre>\n"},
    {"pre at the very end", "<pre>*y*</pre>", "<pre>*y*</pre>"},
    {"pre without end", "a <pre> *b*\n# H\n", "a <pre> <em>b</em>\n<h1>H</h1>\n"},
    {"code block", "\\code\n# not a header\n*x*\n\\endcode\n", "\\code\n# not a header\n*x*\n\\endcode\n"},
    {"code without end", "\\code\n# Head\n", "\\code\n<h1>Head</h1>\n"},
    {"formula", "\\f$a*b*c\\f$ *d*", "\\f$a*b*c\\f$ <em>d</em>"},
    // headers and rulers
    {"setext h1", "Title\n=====\n", "<h1>Title\n</h1>\n"},
    {"setext h2", "Title\n--\n", "<h2>Title\n</h2>\n"},
    {"setext with id", "Title {#intro}\n-----\n", "@subsection intro Title \n\n"},
    {"atx with closing hashes", "## Usage ##\n", "<h2>Usage</h2>\n"},
    {"atx with id", "### Usage {#use}\n", "@subsubsection use Usage\n"},
    {"atx level 4", "#### P {#p}\n", "@paragraph p P\n"},
    {"atx level 5 with id", "##### Note {#n}\n", "\\anchor n\n<h5>Note</h5>\n"},
    {"atx level 6", "###### x\n", "<h6>x</h6>\n"},
    {"seven hashes", "####### x\n", "<h6># x</h6>\n"},
    {"hash name", "#include <a.h>\n", "#include <a.h>\n"},
    {"id not at the end", "# A {#a} b\n", "<h1>A {#a} b</h1>\n"},
    {"ruler of stars", "* * *\n", "<hr>\n"},
    {"ruler of underscores", "___\n", "<hr>\n"},
    {"underline after an empty line", "a\n\n--\n", "a\n\n<hr>\n"},
    {"two dashes first", "--\nx\n", "&ndash;\nx\n"},
    // link reference definitions
    {"reference definition", "[id]: docs/intro.html \"Intro\"\nsee [Id]\n",
     "\nsee <a href=\"docs/intro.html\" title=\"Intro\">Id</a>\n"},
    {"angled definition", "[id]: <docs/intro.html>\n[x][id]\n", "\n<a href=\"docs/intro.html\">x</a>\n"},
    {"header after a definition", "[id]: a.html\n# Head\n", "\n<h1>Head</h1>\n"},
    {"reference command definition", "[x]: @ref name\n[x]\n", "\n@ref name \"x\"\n"},
    {"definition as the last line", "[a]\n[a]: b/c", "<a href=\"b/c\">a</a>\n"},
    {"text after the address", "[id]: a.html b\n", "[id]: a.html b\n"},
    // a definition between text lines leaves the paragraph whole; its line
    // end comes back at the next empty line, or at the end
    {"definition inside a paragraph", "a\n[id]: x.html\nb [id]\n", "a\nb <a href=\"x.html\">id</a>\n\n"},
    {"titled definition inside a paragraph", "a\n[id]: x.html \"T\"\nb\n\nc\n", "a\nb\n\n\nc\n"},
    {"definition before an empty line", "a\n[id]: x.html\n\nb\n", "a\n\n\nb\n"},
    {"two definitions inside a paragraph", "a\n[x]: x.html\n[y]: y.html\nb\n\n[x], [y]\n",
     "a\nb\n\n\n\n<a href=\"x.html\">x</a>, <a href=\"y.html\">y</a>\n"},
    // fenced and indented code
    {"fenced block", "~~~{.cpp}\nint a;\n~~~\n", "@code{cpp}\nint a;\n@endcode\n"},
    {"fenced language", "~~~py\nx\n~~~\n", "@code{py}\nx\n@endcode\n"},
    {"empty fenced block", "~~~\n~~~\n", "@code\n@endcode\n"},
    {"indented closing fence", "~~~\n*a*\n  ~~~\nb\n", "@code\n*a*\n@endcode\nb\n"},
    {"fence lengths differ", "~~~\nx\n~~~~\n", "~~~\nx\n~~~~\n"},
    {"code after an empty line", "a\n\n    code *x*\n", "a\n@verbatim\ncode *x*@endverbatim\n"},
    {"code block first", "    x\ny\n", "@verbatim\nx@endverbatim\ny\n"},
    {"code keeps inner empty lines", "a\n\n    x\n\n    y\n\nz\n", "a\n@verbatim\nx\n\ny@endverbatim\n\nz\n"},
    {"code ending in a marker", "a\n\n    x \\\n\nz\n", "a\n@verbatim\nx \\\n@endverbatim\n\nz\n"},
    {"code at the end of the text", "a\n\n    x", "a\n@verbatim\nx@endverbatim"},
    {"common indentation", "    a\n    b\n", "    a\n    b\n"},
    {"code relative to the line above", "    a\n\n        b\n", "    a\n@verbatim\nb@endverbatim\n"},
    {"list item text", "-   item\n\n    more\n", "-   item\n\n    more\n"},
    {"code under a list item", "-   item\n\n        more\n", "-   item\n@verbatim\nmore@endverbatim\n"},
    {"numbered item text", "10. item\n\n    more\n", "10. item\n\n    more\n"},
    // block quotes
    {"nested quotes", "> a\n> > b\nc\n", "<blockquote>a\n<blockquote>b\n\n</blockquote>\n\n</blockquote>\nc\n"},
    // the tags share the lines of plain quoted text
    {"quote before an empty line", "> a\n> > b\n> c\n\nd\n", "<blockquote>a\n<blockquote>b</blockquote>\nc</blockquote>\n\nd\n"},
    {"header in a quote", "> # T\n", "<blockquote>\n<h1>T</h1>\n\n</blockquote>\n"},
    {"no quote", ">= x\n", ">= x\n"},
    // a quote as deep as the text of the list item it continues is a quote
    {"quote in a nested item", "- a\n  - b\n    > q\n", "- a\n  - b\n    <blockquote>q</blockquote>\n"},
    {"quote in a numbered item", "10. a\n    > q\n", "10. a\n    <blockquote>q</blockquote>\n"},
    {"quote after an empty line of an item", "* o:\n\n    > a\n    > b\n", "* o:\n\n    <blockquote>a\n    b</blockquote>\n"},
    {"code after the item ended", "- a\n\nb\n    > q\n", "- a\n\nb\n    > q\n"},
    // tables
    {"table", "a | b\n--|--\n1 | 2\n", "<table><tr><th>a <th> b\n</th>\n<tr><td>1 <td> 2\n</table> "},
    {"aligned table", "a | b | c | d\n:-- | --: | :-: | --\n1 | 2 | 3 | 4\n",
     "<table><tr><th align=\"left\">a <th align=\"right\"> b <th align=\"center\"> c <th> d\n</th>\n"
     "<tr><td align=\"left\">1 <td align=\"right\"> 2 <td align=\"center\"> 3 <td> 4\n</table> "},
    {"outer bars", "| a | b |\n|---|---|\n| 1 | *2* |\n",
     "<table><tr><th> a <th> b \n</th>\n<tr><td> 1 <td> <em>2</em> \n</table> "},
    {"one column", "|a|\n|-|\n|1|\n", "<table><tr><th>a\n</th>\n<tr><td>1\n</table> "},
    {"escaped bar", "a \\| b | c\n--|--\n1 | 2\n", "<table><tr><th>a \\| b <th> c\n</th>\n<tr><td>1 <td> 2\n</table> "},
    {"row that ends the table", "a | b\n--|--\n1 | 2\n1 | 2 | 3\n",
     "<table><tr><th>a <th> b\n</th>\n<tr><td>1 <td> 2\n</table> 1 | 2 | 3\n"},
    {"two rows are no table", "a | b\n--|--\n", "a | b\n&ndash;|&ndash;\n"},
    {"bad separator", "a | b\n-x|--\n1 | 2\n", "a | b\n-x|&ndash;\n1 | 2\n"},
    {"no bar in the header", "a\n--|--\n1 | 2\n", "a\n&ndash;|&ndash;\n1 | 2\n"},
};

// Each row runs once with the remembered searches and once with the plain ones, against the same
// expected output. A failure of only one of the two points at the search code instead of the
// construct.
TEST_F(MarkdownTest, ConvertsEachConstruct)
{
  for (const Case &c : g_cases)
  {
    EXPECT_EQ(md(c.input), c.output) << c.what;
    setMarkdownSearchShortcuts(false);
    EXPECT_EQ(md(c.input), c.output) << c.what << " (plain searches)";
    // The next row's first run relies on the shortcuts being on. EXPECT_EQ does not leave the loop
    // on a mismatch, so this line is reached after a failed row as well.
    setMarkdownSearchShortcuts(true);
  }
}

TEST_F(MarkdownTest, TabsExpandToTabSize)
{
  Config_getInt("TAB_SIZE") = 8;
  // The tab size is cached, so the new value counts only after this call.
  Config::optionsChanged();
  // The tab becomes eight blanks. Four of them are the indentation that makes a code block and are
  // removed, the other four stay in front of "code".
  EXPECT_EQ(md("a\n\n\tcode\n"), "a\n@verbatim\n    code@endverbatim\n");
  // "x" fills column 0 and the tab runs to column 8. "y", the blank and the two-byte letter fill
  // columns 8 to 10, so the second tab adds five blanks to reach column 16. Counting bytes would
  // add only four.
  EXPECT_EQ(md("x\ty \xc3\xa9\tz"), "x       y \xc3\xa9     z"); // a UTF-8 sequence is one column
  Config_getInt("TAB_SIZE") = 2;                                 // read once
  EXPECT_EQ(md("a\n\n\tcode\n"), "a\n@verbatim\n    code@endverbatim\n");
  Config::optionsChanged();
  // With a tab size of 2 the line is indented by two blanks, fewer than the four a code block
  // needs, so it stays plain text.
  EXPECT_EQ(md("a\n\n\tcode\n"), "a\n\n  code\n");
}

TEST_F(MarkdownTest, HeadersFileSectionsUnderTheirIds)
{
  Entry e;
  // Three headers carry an id and "Plain" does not. The counts of 3 further down show that a
  // header without an id leaves no record.
  md("### Usage {#use}\nTitle {#intro}\n=====\n##### Note {#n}\n## Plain\n", &e);
  SectionInfo *use = Lumenta::sectionDict->find("use");
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(text(use->title), "Usage");
  EXPECT_EQ(use->type, SectionInfo::Subsubsection);
  EXPECT_EQ(use->level, 3);
  EXPECT_EQ(text(use->fileName), "test.md");
  SectionInfo *intro = Lumenta::sectionDict->find("intro");
  ASSERT_NE(intro, nullptr);
  // The underlined form keeps the blank in front of "{#intro}" in the title, whereas the "###"
  // form above yields "Usage" without it.
  EXPECT_EQ(text(intro->title), "Title ");
  EXPECT_EQ(intro->type, SectionInfo::Section);
  // Records are keyed by id, so looking up the title finds nothing.
  EXPECT_EQ(Lumenta::sectionDict->find("Title "), nullptr);
  SectionInfo *note = Lumenta::sectionDict->find("n");
  ASSERT_NE(note, nullptr);
  // A level 5 header has no section command to carry its id. It is filed as a bare anchor, with an
  // empty title and level 0 instead of 5.
  EXPECT_EQ(note->type, SectionInfo::Anchor);
  EXPECT_TRUE(note->title.isEmpty());
  EXPECT_EQ(note->level, 0);
  EXPECT_EQ(Lumenta::sectionDict->count(), 3u);
  ASSERT_EQ(e.anchors->count(), 3u);
  // The entry lists the very objects the dictionary holds, not copies, in the order of the text:
  // "use" first, "n" third.
  EXPECT_EQ(e.anchors->at(0), use);
  EXPECT_EQ(e.anchors->at(2), note);

  // without an entry the dictionary still gets the record
  md("# Top {#top}\n");
  // Passing no entry only skips the anchor list. The dictionary is filled either way, so a link to
  // the id can still be resolved.
  EXPECT_NE(Lumenta::sectionDict->find("top"), nullptr);
}

TEST_F(MarkdownTest, TableOfContentsMarksTheEntry)
{
  Entry e;
  // Start from a known value, so that the check below proves the call set it.
  e.stat = FALSE;
  // The marker goes but its line end stays, which keeps the following text on its line. The marker
  // needs that line end: "[TOC]" as the last characters of a text is left alone, as a row of the
  // table above shows.
  EXPECT_EQ(md("[TOC]\ntext\n", &e), "\ntext\n");
  EXPECT_TRUE(e.stat);
  EXPECT_EQ(md("[TOC]\n"), "\n"); // no entry: nothing to mark
}

// Definitions last for one call of the processor. Ids are matched without regard to case, which is
// why "[ID]" replaces "[id]" in the last check.
TEST_F(MarkdownTest, ReferencesLiveInTheirOwnText)
{
  EXPECT_EQ(md("[id]: a.html\n[x][id]\n"), "\n<a href=\"a.html\">x</a>\n");
  // The definition from the previous call is gone, so the reference stays as literal text.
  EXPECT_EQ(md("[x][id]\n"), "[x][id]\n");
  // a later definition hides an earlier one
  EXPECT_EQ(md("[id]: a.html\n[ID]: b.html\n[x][id]\n"), "\n\n<a href=\"b.html\">x</a>\n");
}

// A lookup for setFileNameDictLookup() that knows exactly one file. Any name but "logo.png" gives
// an empty result, the case of an image that is not part of the project.
std::vector<FileNameEntry> oneImage(const FileNameDict *, const char *name)
{
  // Lends its address as a non-null FileDef pointer. There is no FileDef behind it, so nothing may
  // read through that pointer. It is static because the result outlives the call.
  static char fileDef;
  std::vector<FileNameEntry> result;
  if (qstrcmp(name, "logo.png") == 0)
    result.push_back({reinterpret_cast<FileDef *>(&fileDef), "/img/", "/img/logo.png"});
  return result;
}

TEST_F(MarkdownTest, KnownImagesBecomeImageCommands)
{
  char dict = 0;
  // The dictionary is only a non-null address as well. It must be installed together with the
  // lookup function, which ignores it; a real dictionary lookup on this one byte would read
  // foreign memory.
  Lumenta::imageNameDict = reinterpret_cast<FileNameDict *>(&dict);
  setFileNameDictLookup(oneImage);
  EXPECT_EQ(md("![logo](logo.png)"), "@image html logo.png \"logo\"");
  // A title takes the place of the text in brackets as the caption. Without a title, as in the
  // line above, the bracket text is used.
  EXPECT_EQ(md("![](logo.png \"Our logo\")"), "@image html logo.png \"Our logo\"");
  // The lookup finds nothing, so the address is kept as written in a plain HTML image.
  EXPECT_EQ(md("![x](other.png)"), "<img src=\"other.png\" alt=\"x\"/>");
  // Both globals are reset together, because dict ends with this test. The checks above are EXPECT
  // ones, so a failure does not skip these lines.
  setFileNameDictLookup(0);
  Lumenta::imageNameDict = 0;
}

TEST_F(MarkdownTest, DefinitionsKeepTheLineCount)
{
  for (const std::string input : {"a\n[id]: x.html\nb\n\nc\n", "a\n[id]: x.html\nb", "[id]: x.html\nb\n",
                                  "a\n[x]: x.html\n[y]: y.html \"T\"\nb\n  \nc\n"})
    EXPECT_TRUE(sameLineCount(input, md(input))) << input << " gives " << md(input);
}

// Messages about the text after a block name the line it stands on.
TEST_F(MarkdownTest, CodeBlocksRulersAndQuotesKeepTheLineCount)
{
  // A code block stays level because "@verbatim" takes over the empty line above the code and
  // "@endverbatim" shares the last code line. "a", an empty line and one code line are three lines
  // before and three after. An extra line end in any block would shift the line of every message
  // about "b".
  for (const std::string input : {"a\n\n    x\n    y\n\nb\n", "a\n\n    x\n\n    y\n\n\nb\n", "a\n\n---\n\nb\n",
                                  "a\n\n***\n\nb\n", "a\n\n> q\n> r\n\nb\n",
                                  "a\n\n> q\n> > r\n>\n> s\n\nb\n", "- a\n  > q\n\nb\n"})
    EXPECT_TRUE(sameLineCount(input, md(input))) << input << " gives " << md(input);
}

TEST_F(MarkdownTest, FencedBlocksKeepTheLineCount)
{
  // The second block has an indented opening fence and an indented closing one, and the first
  // contains an empty line that must survive.
  const std::string input = "Intro\n\n~~~{.cpp}\nint a;\n\nint b;\n~~~\nmore\n  ~~~\nx\n  ~~~\nend\n";
  std::string output = md(input);
  EXPECT_TRUE(sameLineCount(input, output)) << output;
  // Each fence line becomes exactly one command line, so the twelve lines of the input are still
  // twelve.
  EXPECT_EQ(output, "Intro\n\n@code{cpp}\nint a;\n\nint b;\n@endcode\nmore\n@code\nx\n@endcode\nend\n");
  // text in front of the closing fence stays in the block
  EXPECT_EQ(md("~~~\nx ~~~\n"), "@code\nx \n@endcode\n");
}

TEST_F(MarkdownTest, DebugFlagPrintsInputAndOutput)
{
  Debug::setFlag("markdown");
  testing::internal::CaptureStdout();
  md("*a*");
  std::string printed = testing::internal::GetCapturedStdout();
  // The flag is global. Clearing it before the checks keeps the output of later tests free of
  // these dumps.
  Debug::clearFlag("markdown");
  EXPECT_EQ(printed, "======== Markdown =========\n---- input ------- \n*a*\n---- output -----\n<em>a</em>\n"
                     "---------\n");
  // The same call with the flag cleared must print nothing at all, not even the frame lines.
  testing::internal::CaptureStdout();
  md("*a*");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Texts that reach every construct, for the damaged-input test.
const char *const g_seeds[] = {
    "# Title {#t}\n\nSome *emphasis*, **strong** and ***both***, `code` and ``a`b``.\n"
    "> quote\n> > nested\n\n    code block\n\n~~~{.py}\nprint(1)\n~~~\n"
    "| a | b |\n|:--|--:|\n| 1 | 2 |\n\n[id]: <a/b.html> \"T\"\n[x][id] [y](c.html 'z') ![i](j.png)\n"
    "\\code\n*x*\n\\endcode\n<pre>*p*</pre> <a href=\"*\">q</a> -- --- \"*q*\" [TOC]\n",
    "Setext\n======\n* * *\n- item\n\n        code\n1. one\n\\f$x_1*y_2\\f$ {@code a*b@} \\f[ *z* \\f]\n"
    "_a_b *a \\ref b* <pre \"</pre>\" x</pre> \\verbatim *v* \\endverbatim @dot a->b @enddot\n",
};

// Pieces that open and close the constructs the processor searches for.
const char *const g_pieces[] = {
    "*",    "_",  "**",  "`",   "``",      "\\code",     "\\endcode", "<pre>", "</pre>", "\"",
    "\\\"", ">",  "<a ", "~~~", "\n",      "\n\n",       " ",         "    ",  "a",      "[",
    "]",    "(",  ")",   "|",   "-",       "#",          "@f$",       "\\f$",  "'",      "{#i}",
    "---",  ": ", "***", "__",  "(\\code", "-\\endcode", "![",        "\\[",   "\\]",    "[x]: y.html\n"};

// Joins pieces without a separator, so neighbours can form new constructs: "*" next to "**" makes
// a strong emphasis opener. The index range follows the size of the table, so pieces can be added
// there freely.
std::string randomText(Rng &rng, int pieces)
{
  std::string s;
  for (int i = 0; i < pieces; i++) s += g_pieces[rng.below(sizeof(g_pieces) / sizeof(g_pieces[0]))];
  return s;
}

// Whether `docs` is some line ends followed by the end of `input`: what the
// title extraction leaves of a text.
bool isTitleRest(const std::string &input, const std::string &docs)
{
  // For the input "# T\nx\n" and the rest "\nx\n", k is 1 and the tail is "x\n", which matches the
  // last two characters of the input. If docs is empty or holds only line ends, k is npos, the
  // tail is empty and the answer is true.
  size_t k = docs.find_first_not_of('\n');
  std::string tail = k == std::string::npos ? std::string() : docs.substr(k);
  // The size test has to come first. The subtraction is unsigned, so a tail longer than the input
  // would wrap to a huge position and compare() would throw.
  return tail.size() <= input.size() && input.compare(input.size() - tail.size(), tail.size(), tail) == 0;
}

// Damaged and random texts: the remembered searches must give exactly what
// the plain ones give, and the same output twice; the page title comes off
// the front of the text and nothing else changes.
TEST_F(MarkdownTest, DamagedTextsGiveThePlainResult)
{
  std::vector<std::string> inputs;
  // The seeds are constants, here and for rng below, so that a failing input can be met again in
  // the next run.
  Mutator mutate(19);
  for (const char *seed : g_seeds)
  {
    for (const std::string &t : truncations(seed, 7)) inputs.push_back(t);
    for (const std::string &t : mutate.copies(seed, 150)) inputs.push_back(t);
  }
  Rng rng(1919);
  // below(60) stays under 60, so a text has between 5 and 64 pieces.
  for (int k = 0; k < 2000; k++) inputs.push_back(randomText(rng, 5 + (int)rng.below(60)));

  for (const std::string &input : inputs)
  {
    std::string fast = md(input);
    // The second run has the first one behind it. A difference means that remembered positions or
    // definitions survived from one call into the next.
    EXPECT_EQ(md(input), fast) << input;
    setMarkdownSearchShortcuts(false);
    std::string plain = md(input);
    // Switched on again before the assertion, since ASSERT_EQ leaves the test at the first
    // mismatch.
    setMarkdownSearchShortcuts(true);
    ASSERT_EQ(fast, plain) << "input: " << input;

    // The title check compares against the text up to the first zero byte, because that is all
    // docs receives. Comparing with the whole input would fail for reasons that have nothing to do
    // with the title.
    std::string asText = input.c_str(); // a damaged text may hold a zero byte
    QCString docs(asText.c_str()), id;
    // The call shortens docs in place and hands the id back through its second argument, hence the
    // copy in asText to compare with.
    QCString title = extractPageTitle(docs, id);
    // Neither title nor id means that no title line was recognised, and then docs must be
    // unchanged to the last character.
    if (title.isEmpty() && id.isEmpty())
      EXPECT_EQ(text(docs), asText);
    else
      EXPECT_TRUE(isTitleRest(asText, text(docs))) << asText;
  }
}

// Long runs of constructs without their closers, which the plain searches
// rescan from each occurrence.
TEST_F(MarkdownTest, UnclosedConstructsGiveThePlainResult)
{
  std::string emph, pre, cmd, tags, brackets, images;
  // With 300 openers and no closer, a search that runs to the end of the text from each opener
  // repeats itself hundreds of times. That is the situation in which remembered results are used
  // most.
  for (int i = 0; i < 300; i++)
  {
    emph += "*a _b **c ";
    pre += "x <pre> \"y ";
    cmd += "\\code a @f$ b ";
    tags += "<a href=\"x\\\" ";
    // Escaped brackets and complete links are scattered among the open ones, so that remembered
    // bracket positions have to step over both. When both conditions hold, as for i = 38, the
    // escaped bracket wins.
    brackets += i % 7 == 3 ? "\\[b " : i % 11 == 5 ? "[c](d.html) " : "[a ";
    images += i % 13 == 4 ? "\n![i](j.png) " : "![a ";
  }
  // The second half of the list repeats most of the runs with closers at the very end. There a
  // search that remembers "no closer" too eagerly would differ from the plain one.
  for (const std::string &input :
       {emph, pre, cmd, tags, brackets, images, emph + "a*", pre + "</pre>", cmd + "\\endcode", brackets + "](x.html)",
        images + "]]](y.png)", brackets + "]\n]\n](z.html)"})
  {
    std::string fast = md(input);
    setMarkdownSearchShortcuts(false);
    std::string plain = md(input);
    setMarkdownSearchShortcuts(true);
    EXPECT_EQ(fast, plain);
  }
}

//----------------------------------------------------------------------------
// The file front end.

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define NO_CODE_OP(name, params, args)                                                                                 \
  void name params override {}
// An output that swallows everything, for tests that need a valid CodeOutputInterface but look
// only at which parser was called.
class NullCodeOutput : public CodeOutputInterface
{
public:
  // The list macro applies NO_CODE_OP to each code operation, giving every one an empty override.
  // An operation added to that list is covered here without a change.
  OUTPUT_CODE_OPS(NO_CODE_OP)
};
#undef NO_CODE_OP
#pragma GCC diagnostic pop

// Counts the code operations that reach it.
class CodeParser : public FakeParser
{
public:
  void parseCode(CodeOutputInterface &out, const char *, const QCString &input, bool, const char *, FileDef *,
                 int startLine, int, bool, MemberDef *, bool, Definition *) override
  {
    // Only the address is kept, so a test can check that the caller's own output object was passed
    // on.
    output = &out;
    // Text is appended, not replaced, so input delivered twice would show up as doubled text. The
    // line number, by contrast, is that of the latest call.
    code += text(input);
    line = startLine;
  }
  void resetCodeParserState() override { resets++; }
  void parsePrototype(const char *t) override { prototypes += t; }
  CodeOutputInterface *output = 0;
  std::string code, prototypes;
  int line = 0;
  int resets = 0;
};

// Drives the Markdown file parser together with the comment-block scanner, which needs more global
// state than the processor alone: a parser manager, the extension mapping, aliases and a path
// prefix to strip.
class MarkdownFileTest : public MarkdownTest
{
protected:
  void SetUp() override
  {
    // Must come first: it resets the configuration, which would otherwise discard the path prefix
    // appended below.
    MarkdownTest::SetUp();
    // the comment converter learns from the extension that a file is Markdown
    Lumenta::parserManager = new ParserManager;
    // qstrcmp() returns 0 for equal strings, so the last argument is true for "c" alone.
    for (const char *name : {"c", "python", "fortran", "vhdl", "dbusxml", "tcl", "md"})
      Lumenta::parserManager->registerParser(name, new FakeParser, qstrcmp(name, "c") == 0);
    initDefaultExtensionMapping();
    // Aliases are allocated with new by the tests. The dictionary owns them and the clear() in
    // TearDown frees them.
    Lumenta::aliasDict.setAutoDelete(TRUE);
    // Page names are built from the path that remains after this prefix, so "/proj/a.md" gives
    // "md_a".
    Config_getList("STRIP_FROM_PATH").append("/proj/");
    Config::optionsChanged();
    // A known starting value, so that a test can tell whether parseInput() put the flag back.
    Lumenta::markdownSupport = FALSE;
  }
  void TearDown() override
  {
    Lumenta::aliasDict.clear();
    delete Lumenta::parserManager;
    Lumenta::parserManager = 0;
    // Comes last because the base class deletes the configuration and resets the shared state this
    // fixture was built on.
    MarkdownTest::TearDown();
  }

  // The page the comment-block scanner made of `contents` read as
  // `fileName`: its kind and name, its title and its text.
  std::string page(const char *fileName, const char *contents)
  {
    // The entries hang below this local root, so the result is put together from copied strings
    // before root goes away.
    Entry root;
    QStrList files;
    m_parser.parseInput(fileName, contents, &root, FALSE, files);
    if (root.children()->isEmpty()) return "(no page)";
    // Only the first entry is described. A text that starts further pages has to be examined by
    // the test itself.
    const Entry *e = root.children()->getFirst();
    std::string kind = e->section == Entry::MAINPAGEDOC_SEC ? "mainpage"
                       : e->section == Entry::PAGEDOC_SEC   ? "page"
                                                            : "?";
    return kind + " " + text(e->name) + "|" + text(e->args) + "|" + text(e->doc);
  }

  MarkdownFileParser m_parser;
};

TEST_F(MarkdownFileTest, PageLineInFrontOfTheText)
{
  // After the prefix is stripped, "guide/Getting started.md" loses its extension, the slash and
  // the blank turn into "_", and "md_" goes in front. The title comes from the header, not from
  // the file name.
  EXPECT_EQ(page("/proj/guide/Getting started.md", "# Getting Started\nText\n"),
            "page md_guide_Getting_started| Getting Started\n|Text");
  // An id on the title replaces the name derived from the path.
  EXPECT_EQ(page("/proj/a.md", "Overview {#overview}\n====\nText\n"), "page overview| Overview\n|Text");
  // The ids "index" and "mainpage" both turn the file into the main page, whose name is then
  // "mainpage" whatever the id said.
  EXPECT_EQ(page("/proj/a.md", "# Welcome {#index}\nHi\n"), "mainpage mainpage|Welcome\n|Hi");
  EXPECT_EQ(page("/proj/a.md", "Main {#mainpage}\n---\n"), "mainpage mainpage|Main\n|");
  // no header: the file name up to its first "." is the title
  EXPECT_EQ(page("/proj/notes.old.md", "just text\n"), "page md_notes.old| notes\n|just text");
  // Only the file name is cut for the title; the "." in the directory stays in the page name.
  EXPECT_EQ(page("/proj/v1.2/README", "x\n"), "page md_v1.2_README| README\n|x");
  // characters a page name cannot hold stay out of the title
  EXPECT_EQ(page("/proj/it's (draft).md", "# Intro\nx\n"), "page md_it_s__draft_| Intro\n|x");
  // an underline on the last line, without a line end, makes no title (the
  // page text keeps it, as Markdown)
  EXPECT_EQ(page("/proj/t.md", "Title\n===="), "page md_t| t\n|<h1>Title\n</h1>\n");
  // empty lines above a "#" title stay, so the text keeps its lines
  EXPECT_EQ(page("/proj/t.md", "\n\n# T\nx\n"), "page md_t| T\n|x");
  {
    Entry root;
    QStrList files;
    m_parser.parseInput("/proj/t.md", "\n\n# T\nx\n", &root, FALSE, files);
    EXPECT_EQ(root.children()->getFirst()->docLine, 4);
  }
  // without a title the page line stands for no line of the file
  for (const char *text : {"x\n", "\n\nx\n"})
  {
    // Inside this loop the name text is the input string and hides the helper function of the same
    // name.
    Entry root;
    QStrList files;
    m_parser.parseInput("/proj/t.md", text, &root, FALSE, files);
    EXPECT_EQ(root.children()->getFirst()->docLine, text[0] == 'x' ? 1 : 3) << text;
  }
  // the comment converter sees the whole file as one comment
  Lumenta::aliasDict.insert("hi", new QCString("Hello"));
  EXPECT_EQ(page("/proj/t.md", "# T\n\\hi there\n"), "page md_t| T\n|Hello there");
}

TEST_F(MarkdownFileTest, MainPageFileByName)
{
  Config_getString("USE_MDFILE_AS_MAINPAGE") = "README.md";
  Config::optionsChanged();
  // The file chosen by name becomes the main page and its header is taken off the text, but the
  // title stays empty.
  EXPECT_EQ(page("/proj/docs/README.md", "# Project\nText\n"), "mainpage mainpage|\n|Text");
  EXPECT_EQ(page("/proj/other.md", "x\n"), "page md_other| other\n|x");
  // read once: a later change has no effect
  Config_getString("USE_MDFILE_AS_MAINPAGE") = "other.md";
  // Still the cached "README.md". The file is in another directory than before, so only its name
  // takes part in the match.
  EXPECT_EQ(page("/proj/README.md", "x\n"), "mainpage mainpage|\n|x");

  Config::optionsChanged();
  Config_getString("USE_MDFILE_AS_MAINPAGE") = "docs/README.md"; // a directory never matches
  Config::optionsChanged();
  // The path does end in "docs/README.md", yet the file becomes an ordinary page with a name
  // derived from its path.
  EXPECT_EQ(page("/proj/docs/README.md", "x\n"), "page md_docs_README| README\n|x");
}

TEST_F(MarkdownFileTest, EntriesBelowTheRoot)
{
  // a second page command in the file starts a second entry
  Entry root;
  QStrList files;
  m_parser.parseInput("/proj/a.md", "# A\ntext\n\\page second Two\nmore\n", &root, FALSE, files);
  EXPECT_FALSE(Lumenta::markdownSupport); // restored
  // An ASSERT, because the checks below dereference the first and last child.
  ASSERT_EQ(root.children()->count(), 2u);
  Entry *first = root.children()->getFirst();
  Entry *second = root.children()->getLast();
  EXPECT_EQ(first->lang, SrcLangExt_Markdown);
  EXPECT_EQ(first->section, Entry::PAGEDOC_SEC);
  EXPECT_EQ(text(first->name), "md_a");
  EXPECT_EQ(text(first->fileName), "/proj/a.md");
  EXPECT_EQ(text(first->docFile), "/proj/a.md");
  EXPECT_EQ(first->docLine, 2);
  EXPECT_EQ(second->lang, SrcLangExt_Markdown);
  EXPECT_EQ(text(second->name), "second");
  EXPECT_EQ(text(second->docFile), "/proj/a.md");
  EXPECT_EQ(second->startLine, 3);
  EXPECT_FALSE(m_parser.needsPreprocessing(".md"));
  EXPECT_FALSE(m_parser.needsPreprocessing(".cpp"));
}

TEST_F(MarkdownFileTest, CodeGoesToTheCppFrontEnd)
{
  // The manager from SetUp is replaced, so that the recording parser is the only one the front end
  // can reach. TearDown deletes whichever manager is installed last.
  delete Lumenta::parserManager;
  Lumenta::parserManager = new ParserManager;
  CodeParser *cpp = new CodeParser;
  Lumenta::parserManager->registerParser("c", cpp, TRUE);
  NullCodeOutput out;
  // The 7 is the start line, which must arrive unchanged at the other parser.
  m_parser.parseCode(out, "", "int x;", FALSE, 0, 0, 7);
  m_parser.resetCodeParserState();
  m_parser.parsePrototype("void f()");
  EXPECT_EQ(cpp->code, "int x;");
  EXPECT_EQ(cpp->output, &out);
  EXPECT_EQ(cpp->line, 7);
  EXPECT_EQ(cpp->resets, 1);
  EXPECT_EQ(cpp->prototypes, "void f()");

  // when this front end is the one for "*.cpp" the calls end here
  delete Lumenta::parserManager;
  Lumenta::parserManager = new ParserManager;
  // The front end hands code to the parser responsible for C++ files, which is now the front end
  // itself. Forwarding blindly would recurse without end, so these three calls have no checks:
  // returning is the result.
  MarkdownFileParser *self = new MarkdownFileParser;
  Lumenta::parserManager->registerParser("md", self, TRUE);
  self->parseCode(out, "", "int x;", FALSE);
  self->resetCodeParserState();
  self->parsePrototype("void f()");
}

} // namespace
