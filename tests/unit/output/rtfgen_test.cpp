// The RTF generator: the style table and the user's style and extension
// files, the document frame, the page, list and code operations, the
// master document's information block, and the merge of the chapter files.
#include <gtest/gtest.h>

#include <iconv.h>
#include <signal.h>
#include <sys/resource.h>
#include <stdio.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "qfile.h"
#include "qgstring.h"
#include "config/config_test_util.h"
#include "config/message.h"
#include "graph/dot_support.h"
#include "testsupport/classdef_support.h"
#include "testsupport/mutate.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/pagedef.h"
#include "output/rtfgen.h"
#include "output/rtfstyle.h"
#include "translator/language.h"
#include "util/util.h"

namespace
{

// A file that cannot be opened reads as "", so tests that care about a file's presence ask
// exists() as well.
std::string readFile(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The temporary stream is destroyed at the end of the statement, so the file is complete and
// closed when the function returns. An existing file is replaced.
void writeFile(const std::string &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

bool exists(const std::string &path) { return std::ifstream(path).good(); }

size_t count(const std::string &s, const std::string &what)
{
  size_t n = 0;
  for (size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) n++;
  return n;
}

//! The brace depth at the end of an RTF text (escaped braces not counted),
//! or -1 when it goes below 0 on the way.
int braceDepth(const std::string &s)
{
  int depth = 0;
  for (size_t i = 0; i < s.size(); i++)
  {
    // Skips the character after a backslash, whichever it is. In "\\}" the two backslashes form a
    // pair and the brace counts; in "\}" the brace is the skipped one.
    if (s[i] == '\\')
      i++;
    else if (s[i] == '{')
      depth++;
    else if (s[i] == '}' && --depth < 0)
      return -1;
  }
  return depth;
}

//! What `fn` writes through a generator bound to a string.
std::string generatorText(const std::function<void(RTFGenerator &)> &fn)
{
  QGString buf;
  {
    // The stream must be gone before `buf` is read, hence the inner block. Text appears here only
    // if `fn` does not open a file of its own through startFile().
    FTextStream s(&buf);
    RTFGenerator g;
    g.bindStream(s);
    fn(g);
  }
  return buf.data() ? std::string(buf.data()) : std::string();
}

// Generator calls are checked in two ways: ops() returns what goes to a string stream, while the
// merge tests write small chapter files into `dir` and look at what is left there.
class RtfGenTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    freshConfig();
    setTranslator("english");
    Config::optionsChanged();
    resetUtilState();
    resetRtfStyleState();
    loadDefaultStyles(rtf_Style);
    Config_getString("RTF_OUTPUT") = dir.path().c_str();
    Config_getInt("TAB_SIZE") = 4;
    Config_getBool("RTF_HYPERLINKS") = TRUE;
    Config::optionsChanged();
    Lumenta::spaces = "    ";
  }
  void TearDown() override
  {
    resetWarningState();
    // The contents test points this global at a PageDef on its own stack, which is gone by now.
    // The translator is reset below for a like reason: some tests switch to Russian or Chinese.
    Lumenta::mainPage = 0;
    Config::optionsChanged();
    resetRtfStyleState();
    resetUtilState();
    setTranslator("english");
    Config::deleteInstance();
  }

  static std::string ops(const std::function<void(RTFGenerator &)> &fn) { return generatorText(fn); }

  static std::string ref(const char *style) { return str(rtf_Style.find(style)->reference); }

  std::string path(const std::string &name) const { return dir.path() + "/" + name; }

  //! An RTF file as the generator writes it: a header, the body, "}".
  void chapter(const std::string &name, const std::string &body)
  {
    writeFile(path(name), "{\\rtf1\\ansi\n{\\stylesheet\n}\n{\\comment begin body}\n" + body + "}");
  }
  static std::string include(const std::string &name)
  {
    // Has to match the field the generator writes, since the merge recognises an include by this
    // text. The field fills a whole line, which the chapter's body replaces.
    return "{\\field\\fldedit{\\*\\fldinst INCLUDETEXT \"" + name + "\" \\\\*MERGEFORMAT}{\\fldrslt includedstuff}}\n";
  }

  //! Merges refman.rtf; `messages` receives what was reported.
  bool merge(std::string &messages)
  {
    // Messages go to stderr, so they are captured around the merge and flushed before the capture
    // is read. `messages` is overwritten, so it can be reused for a second merge.
    testing::internal::CaptureStderr();
    bool ok = RTFGenerator::preProcessFileInplace(dir.path().c_str(), "refman.rtf");
    flushMessages();
    messages = testing::internal::GetCapturedStderr();
    return ok;
  }
  //! The body of the merged refman.rtf, after its header.
  std::string mergedBody()
  {
    std::string s = readFile(path("refman.rtf"));
    size_t i = s.find("{\\comment begin body}\n");
    // 22 is the length of the marker with its line end. Without a marker the whole file is
    // returned, so a failing comparison shows what was there.
    return i == std::string::npos ? s : s.substr(i + 22);
  }

  ScratchDir dir;
};

} // namespace

// ---------------------------------------------------------------------------
// The style table

TEST_F(RtfGenTest, BuiltInTableFollowsTheFamilyRules)
{
  int rows = 0;
  // The table ends at a row whose reference is null. The damaged-input test relies on the same
  // total of 72.
  for (const Rtf_Style_Default *r = rtfStyleDefaults(); r->reference; r++) rows++;
  EXPECT_EQ(72, rows);
  EXPECT_EQ(72u, rtf_Style.count());
  // Indents grow by 360 per depth: CodeExample3 has 3 * 360 = 1080 and LatexTOC9 has 9 * 360 =
  // 3240. List styles start one step further in because their first line hangs by 360, so
  // ListBullet9 has (9 + 1) * 360 = 3600 and ListEnum0 has 360.
  struct Case
  {
    const char *name, *reference, *definition;
  } cases[] = {
      {"CodeExample3", "\\s43\\li1080\\widctlpar\\adjustright \\shading1000\\cbpat8 \\f2\\fs16\\cgrid ",
       "\\sbasedon0 \\snext44 Code Example 3"},
      {"LatexTOC9", "\\s79\\li3240\\sa3\\sb3\\widctlpar\\tqr\\tldot\\tx8640\\adjustright \\fs20\\cgrid ",
       "\\sbasedon0 \\snext89 LatexTOC 9"},
      {"ListBullet9",
       "\\s89\\fi-360\\li3600\\widctlpar\\jclisttab\\tx3600{\\*\\pn \\pnlvlbody\\ilvl0\\ls10\\pnrnot0\\pndec "
       "}\\ls10\\adjustright \\fs20\\cgrid ",
       "\\sbasedon0 \\snext89 \\sautoupd List Bullet 9"},
      {"ListEnum0", "\\s90\\fi-360\\li360\\widctlpar\\fs20\\cgrid ", "\\sbasedon0 \\snext91 \\sautoupd List Enum 0"},
      {"GroupHeader", "\\s30\\li360\\sa60\\sb120\\keepn\\widctlpar\\adjustright \\b\\f1\\fs20\\cgrid ",
       "\\sbasedon0 \\snext30 GroupHeader"},
  };
  for (const Case &c : cases)
  {
    StyleData *sd = rtf_Style.find(c.name);
    // Stops the test here on a missing style, as the lines below dereference it.
    ASSERT_TRUE(sd) << c.name;
    EXPECT_EQ(c.reference, str(sd->reference)) << c.name;
    EXPECT_EQ(c.definition, str(sd->definition)) << c.name;
  }
  EXPECT_EQ(89u, rtf_Style.find("ListBullet9")->index);
}

TEST_F(RtfGenTest, SetStyleSplitsReferenceAndDefinition)
{
  // setStyle() looks for the "\s" clause with a number, takes it and the lower-case control words
  // and groups after it as the reference, and leaves the rest, from \sbasedon or \snext on, as the
  // definition. The largest number accepted is 4294967295, the top of a 32-bit unsigned; one more
  // is refused.
  struct Case
  {
    const char *text;
    bool ok;
    unsigned index;
    const char *reference, *definition;
  } cases[] = {
      {"\\s1\\sb480\\sa60\\keepn\\widctlpar\\adjustright \\b\\f1\\fs40\\kerning36\\cgrid \\sbasedon0 \\snext0 heading 1 ",
       true, 1, "\\s1\\sb480\\sa60\\keepn\\widctlpar\\adjustright \\b\\f1\\fs40\\kerning36\\cgrid ",
       "\\sbasedon0 \\snext0 heading 1 "},
      // control words only: the definition stays
      {"\\s3\\b\\i ", true, 3, "\\s3\\b\\i ", "OLD"},
      // text before the clause is dropped
      {"bold \\s7\\b\\fs24 \\snext7 Mine ", true, 7, "\\s7\\b\\fs24 ", "\\snext7 Mine "},
      // an upper-case control word ends the reference
      {"\\s1\\B ", true, 1, "\\s1", "\\B "},
      {"\\s5{\\*\\pn x}\\b \\sbasedon0 N ", true, 5, "\\s5{\\*\\pn x}\\b ", "\\sbasedon0 N "},
      {"\\s4294967295 x", true, 4294967295u, "\\s4294967295 ", "x"},
      // no clause, or a number the sheet cannot hold: nothing changes
      {"\\b\\f1 heading ", false, 99, "\\s99 ", "OLD"},
      {"\\s4294967296 x", false, 99, "\\s99 ", "OLD"},
      {"\\s20000000000000000000000 x", false, 99, "\\s99 ", "OLD"},
  };
  for (const Case &c : cases)
  {
    // Each case starts from number 99 and the definition "OLD", so a refused text can be told from
    // an accepted one by what is left in all three fields.
    StyleData sd("\\s99 ", "OLD");
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.ok, sd.setStyle(c.text, "S")) << c.text;
    flushMessages();
    std::string messages = testing::internal::GetCapturedStderr();
    // A message appears exactly when the text is refused.
    EXPECT_EQ(c.ok, messages.empty()) << c.text << ": " << messages;
    EXPECT_EQ(c.index, sd.index) << c.text;
    EXPECT_EQ(c.reference, str(sd.reference)) << c.text;
    EXPECT_EQ(c.definition, str(sd.definition)) << c.text;
  }
}

TEST_F(RtfGenTest, StyleSheetFileReportsBadLinesWithTheirNumbers)
{
  initWarningFormat();
  std::string sheet = path("s.rtf");
  writeFile(sheet, "# comment\n\n"
                   "heading1 = \\s1\\b\n"       // 3: names are case-sensitive
                   "= \\s1\\b\n"                // 4: nothing before the sign
                   "Heading2 \\s2\\b\n"         // 5: no sign
                   "Heading1=\\s1\\b\\fs40\n"   // 6: accepted without blanks
                   "Heading3 = \\b no clause\n" // 7: reported, kept
                   "\t# also a comment\n");
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  loadStylesheet(sheet.c_str(), rtf_Style);
  flushMessages();
  std::string out = testing::internal::GetCapturedStdout();
  std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, out.find("Loading RTF style sheet " + sheet + "..."));
  EXPECT_NE(std::string::npos, messages.find(sheet + ":3: Warning: Invalid style sheet name heading1 ignored."))
      << messages;
  EXPECT_NE(std::string::npos, messages.find(sheet + ":4: Warning: Assignment of style sheet name expected!"));
  EXPECT_NE(std::string::npos, messages.find(sheet + ":5: Warning: Assignment of style sheet name expected!"));
  EXPECT_NE(std::string::npos, messages.find("Style sheet 'Heading3' contains no '\\s' clause."));
  // The line in the sheet ends without a blank, but the stored reference gets one, so that text
  // written behind it does not run into the last control word.
  EXPECT_EQ("\\s1\\b\\fs40 ", ref("Heading1"));
  EXPECT_EQ("\\s3\\sb240\\sa60\\keepn\\widctlpar\\adjustright \\b\\f1\\cgrid ", ref("Heading3"));

  testing::internal::CaptureStderr();
  // A sheet that cannot be opened is reported and the call returns, leaving the test running.
  loadStylesheet(path("missing").c_str(), rtf_Style);
  flushMessages();
  EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("Can't open RTF style sheet file"));
}

// The sheet is written in ascending style number, whatever numbers the
// user chose; one of two styles that share a number is written.
TEST_F(RtfGenTest, PrologueOrdersStylesByNumber)
{
  // The numbers leave large gaps and, with Heading2 moved to 1, one clash with Heading1. The sheet
  // has to be put in order by the numbers themselves, not by table position or by counting up to
  // two thousand million.
  rtf_Style.find("ListEnum9")->setStyle("\\s130\\b ", "ListEnum9");
  rtf_Style.find("ListEnum8")->setStyle("\\s2000000000\\i ", "ListEnum8");
  rtf_Style.find("Heading2")->setStyle("\\s1\\b ", "Heading2");
  testing::internal::CaptureStdout();
  std::string text = ops([](RTFGenerator &g) {
    g.startFile("p", 0, 0);
    g.endFile();
  });
  flushMessages();
  std::string out = testing::internal::GetCapturedStdout();
  // startFile() sends the output to p.rtf, so the text is read from there and not from the string
  // ops() returned.
  text = readFile(path("p.rtf"));
  EXPECT_EQ(1u, count(out, "redefines \\s1.")) << out;
  EXPECT_EQ(1u, count(text, "\n{\\s1\\"));
  // The comparison starts at 97 because ListEnum8 and ListEnum9 have just given up their own
  // numbers.
  size_t s99 = text.find("{\\s97"), s130 = text.find("{\\s130\\b "), big = text.find("{\\s2000000000\\i ");
  ASSERT_NE(std::string::npos, s99);
  EXPECT_LT(s99, s130);
  EXPECT_LT(s130, big);
  // 72 styles less the one that lost the shared number make 71. The extra 1 is the line that opens
  // the sheet, as "{\stylesheet" begins with the same characters.
  EXPECT_EQ(1u + 71u, count(text, "\n{\\s")); // the sheet's own group, one style per number
  EXPECT_EQ("}", text.substr(text.size() - 1));
  EXPECT_EQ(0u, text.find("{\\rtf1\\ansi\\ansicpg1252\\uc1 \\deff0\\deflang1033\\deflangfe1033\n"));
  EXPECT_NE(std::string::npos, text.find("\n{\\comment begin body}\n}"));
}

TEST_F(RtfGenTest, FileNamesAndCodePages)
{
  ops([](RTFGenerator &g) {
    g.startFile("refman", 0, 0);
    // The extension is added when the name lacks it, so "refman" and "class_a.rtf" both end in a
    // single ".rtf".
    g.endFile();
    g.startFile("class_a.rtf", 0, 0);
    g.endFile();
  });
  EXPECT_TRUE(exists(path("refman.rtf")));
  EXPECT_TRUE(exists(path("class_a.rtf")));
  EXPECT_FALSE(exists(path("class_a.rtf.rtf")));
  // Code page and font character set follow the output language: the English prologue has 1252,
  // the Russian one has 1251 with character set 204 for three fonts.
  setTranslator("russian");
  ops([](RTFGenerator &g) {
    g.startFile("ru", 0, 0);
    g.endFile();
  });
  std::string text = readFile(path("ru.rtf"));
  EXPECT_EQ(0u, text.find("{\\rtf1\\ansi\\ansicpg1251\\uc1 "));
  EXPECT_EQ(3u, count(text, "\\fcharset204"));
}

// ---------------------------------------------------------------------------
// Page operations

TEST_F(RtfGenTest, ParagraphBreaksAreNeverDoubled)
{
  // lineBreak() writes \par and notes that a paragraph has just ended; endMemberItem() sees the
  // note and writes no second one.
  EXPECT_EQ("\\par\n", ops([](RTFGenerator &g) {
              g.lineBreak(0);
              g.endMemberItem();
            }));
  // text clears the flag again; an index section closes with no break of its own
  EXPECT_EQ("\\par\nx\n}", ops([](RTFGenerator &g) {
              g.lineBreak(0);
              g.docify("x");
              g.endIndexItem(0, 0);
              g.endIndexList();
            }));
}

TEST_F(RtfGenTest, DepthIsClampedWithItsMessages)
{
  testing::internal::CaptureStderr();
  int levels[3];
  ops([&](RTFGenerator &g) {
    // Levels run from 0 to 9. Nine calls reach level 9, and the tenth stays there and gives the
    // one "exceeded" message.
    for (int i = 0; i < 10; i++) g.startIndent();
    levels[0] = g.listLevel();
    g.endIndent();
    levels[1] = g.listLevel();
    // From level 8, eight calls reach 0; the remaining two are reported and leave the level at 0,
    // hence two "Negative" messages.
    for (int i = 0; i < 10; i++) g.endIndent();
    levels[2] = g.listLevel();
  });
  flushMessages();
  std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_EQ(9, levels[0]);
  EXPECT_EQ(8, levels[1]);
  EXPECT_EQ(0, levels[2]);
  EXPECT_EQ(1u, count(messages, "Maximum indent level (10) exceeded while generating RTF output!"));
  EXPECT_EQ(2u, count(messages, "Negative indent level while generating RTF output!"));
}

TEST_F(RtfGenTest, NumberedItemsCountAtTheirDepth)
{
  std::string text = ops([](RTFGenerator &g) {
    g.startItemList(); // depth 1, bulleted
    // Set after startItemList(), because starting a list clears the entry of its depth, as the end
    // of this test checks. The number is the next one to write: 3 and 4 are used and 5 is left.
    rtf_listItemInfo[1] = {true, 3};
    g.startItemListItem();
    g.startItemListItem();
  });
  EXPECT_NE(std::string::npos, text.find("\\pard\\plain " + ref("ListEnum1") + "\n3.\\tab "));
  EXPECT_NE(std::string::npos, text.find("\n4.\\tab "));
  EXPECT_EQ(5, rtf_listItemInfo[1].number);
  ops([](RTFGenerator &g) { g.startItemList(); });
  EXPECT_FALSE(rtf_listItemInfo[1].isEnum);
}

TEST_F(RtfGenTest, CodifyExpandsTabsPerCharacter)
{
  Config_getInt("TAB_SIZE") = 8;
  Config::optionsChanged();
  // Tabs are filled from this string, so it grows together with TAB_SIZE. It may stay at eight
  // blanks when the size goes back to 4.
  Lumenta::spaces = "        ";
  int col = 0;
  EXPECT_EQ("        x       ", ops([&](RTFGenerator &g) {
              g.codify("\tx\t");
              col = g.column();
            }));
  // The first tab runs from column 0 to 8, "x" makes it 9, and the second tab adds seven blanks to
  // reach 16.
  EXPECT_EQ(16, col);
  Config_getInt("TAB_SIZE") = 4;
  Config::optionsChanged();
  // The two bytes of the accented letter count as one column, so the tab adds three blanks to
  // reach column 4. Counting bytes would give two.
  EXPECT_EQ("\xc3\xa9   \\{\\}\\\\", ops([](RTFGenerator &g) { g.codify("\xc3\xa9\t{}\\"); }));
  // a line end right after a code line ends no second paragraph
  EXPECT_EQ("a\\par\n\n", ops([](RTFGenerator &g) {
              g.codify("a");
              g.endCodeLine();
              g.codify("\n");
            }));
}

TEST_F(RtfGenTest, LinksAndChapterOpeners)
{
  struct Case
  {
    const char *what;
    std::function<void(RTFGenerator &)> fn;
    std::string expected;
  } cases[] = {
      {"URL",
       [](RTFGenerator &g) {
         // Braces and the backslash in the address are escaped, because an unescaped brace would
         // close the field's group too early.
         g.startHtmlLink("http://x/{a}\\b");
         g.docify("t");
         g.endHtmlLink();
       },
       "{\\field {\\*\\fldinst { HYPERLINK \"http://x/\\{a\\}\\\\b\" }{}}{\\fldrslt {\\cs37\\ul\\cf2 t}}}\n"},
      {"object link", [](RTFGenerator &g) { g.writeObjectLink(0, "f", "a", "{n}"); },
       "{\\field {\\*\\fldinst { HYPERLINK  \\\\l \"" + str(rtfFormatBmkStr("f_a")) +
           "\" }{}}{\\fldrslt {\\cs37\\ul\\cf2 \\{n\\}}}}\n"},
      {"external link", [](RTFGenerator &g) { g.writeObjectLink("tag", "f", "a", "n"); }, "{\\b n}"},
      {"anchor and text link", [](RTFGenerator &g) { g.endLumeAnchor(0, "x"); },
       "{\\bkmkstart " + str(rtfFormatBmkStr("_x")) + "}\n{\\bkmkend " + str(rtfFormatBmkStr("_x")) + "}\n"},
      {"chapter", [](RTFGenerator &g) { g.startTitle(); },
       "\n\\pard\\plain \\sect\\sbkpage\n" + ref("Heading1") + "\n"},
      {"label",
       [](RTFGenerator &g) {
         g.writeLabel("l", true);
         g.exceptionEntry(0, false);
       },
       "{\\f2 [l]} "},
  };
  for (const Case &c : cases) EXPECT_EQ(c.expected, ops(c.fn)) << c.what;
  // Compact output starts a chapter without a page break: \sbknone takes the place of \sbkpage, a
  // ruled paragraph separates the chapters, and the title uses Heading2 instead of Heading1.
  Config_getBool("COMPACT_RTF") = TRUE;
  Config::optionsChanged();
  EXPECT_EQ("\n\\pard\\plain \\sect\\sbknone\n{\\pard\\widctlpar\\brdrb\\brdremboss\\brdrw15\\brsp20 \\adjustright "
            "\\par}\n" +
                ref("Heading2") + "\n",
            ops([](RTFGenerator &g) { g.startTitle(); }));
  Config_getBool("RTF_HYPERLINKS") = FALSE;
  Config::optionsChanged();
  // With hyperlinks off the web link keeps its text in another font and loses its address, and the
  // text link adds nothing at all.
  EXPECT_EQ("{\\f2 t}", ops([](RTFGenerator &g) {
              g.startHtmlLink("u");
              g.docify("t");
              g.endHtmlLink();
              g.startTextLink("f", 0);
              g.endTextLink();
            }));
}

// ---------------------------------------------------------------------------
// The master document

namespace
{

void titlePage(RTFGenerator &g)
{
  // The information block is opened in the first section and goes on into the second, so the two
  // have to be called in this order, each start with its end. What docify() writes between them
  // lands in a \comment group, which keeps it out of the visible title.
  g.startIndexSection(isTitlePageStart);
  g.docify("Heading");
  g.endIndexSection(isTitlePageStart);
  g.startIndexSection(isTitlePageAuthor);
  g.docify("Generated by");
  g.endIndexSection(isTitlePageAuthor);
}

} // namespace

TEST_F(RtfGenTest, InformationBlockBalancesWithAndWithoutExtensions)
{
  // Braces in the name and a backslash in the number would upset the grouping if written raw, so
  // they show that project values are escaped.
  Config_getString("PROJECT_NAME") = "P{x}";
  Config_getString("PROJECT_NUMBER") = "1\\2";
  Config::optionsChanged();
  std::string plain = ops(titlePage);
  // Stops at "\yr" because the date behind it changes from run to run.
  EXPECT_EQ(0u, plain.find("{\\info \n{\\title {\\comment Heading}P\\{x\\}}\n{\\comment Generated byLumenta. }\n"
                           "{\\creatim \\yr"));
  EXPECT_EQ(0, braceDepth(plain));
  EXPECT_NE(std::string::npos, plain.find("Version 1\\\\2\\par"));
  EXPECT_EQ(std::string::npos, plain.find("INCLUDEPICTURE"));
  EXPECT_EQ(std::string::npos, plain.find("{\\subject"));

  std::string ext = path("ext.txt");
  // Values from this file are written as RTF, without escaping, so "My {Manual}" keeps its braces,
  // and they must balance. Names are case-sensitive, which is why the lower-case "title" is
  // ignored, and blanks around the sign are optional.
  writeFile(ext, "Title = My {Manual}\nSubject = S\ntitle = ignored\nLogoFilename = logo.bmp\nCompany=C\n");
  testing::internal::CaptureStdout();
  loadExtensions(ext.c_str());
  flushMessages();
  testing::internal::GetCapturedStdout();
  std::string withExt = ops(titlePage);
  EXPECT_NE(std::string::npos, withExt.find("{\\comment Heading}My {Manual}}\n{\\subject S}\n{\\company C}\n"));
  EXPECT_NE(std::string::npos, withExt.find("INCLUDEPICTURE \"logo.bmp\""));
  EXPECT_EQ(0, braceDepth(withExt));
  // The last assignment of a name counts, even an empty one, so the title ends up empty rather
  // than "T".
  writeFile(ext, "Title = T\nTitle =\n");
  testing::internal::CaptureStdout();
  loadExtensions(ext.c_str());
  flushMessages();
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(rtf_title.isEmpty());
}

TEST_F(RtfGenTest, ContentsEntriesOfIndexChapters)
{
  // In the contents entry the percent sign is dropped and the braces are escaped: "100%
  // {Coverage}" becomes "100 \{Coverage\}".
  PageDef mp("f", 1, "index", "", "100% {Coverage}");
  Lumenta::mainPage = &mp;
  std::string text = ops([](RTFGenerator &g) {
    g.startIndexSection(isMainPage);
    g.endIndexSection(isMainPage);
    // The flag marks the first page of a run: it puts a paragraph break and reset in front of the
    // include field. The second page's field follows the one before it directly.
    g.writePageLink("pages_a", true);
    g.writePageLink("pages_b", false);
  });
  EXPECT_NE(std::string::npos,
            text.find("{\\tc \\v 100 \\{Coverage\\}}\n{\\field\\fldedit{\\*\\fldinst INCLUDETEXT \"index.rtf\""));
  EXPECT_NE(std::string::npos,
            text.find("\\par \\pard\\plain \n{\\field\\fldedit{\\*\\fldinst INCLUDETEXT \"pages_a.rtf\""));
  EXPECT_NE(std::string::npos, text.find("}}\n{\\field\\fldedit{\\*\\fldinst INCLUDETEXT \"pages_b.rtf\""));
  EXPECT_EQ(0, braceDepth(text));
}

// ---------------------------------------------------------------------------
// The merge

TEST_F(RtfGenTest, MergeSplicesNestedChaptersAndRemovesThem)
{
  // c.rtf is reached through a.rtf, so its text must land between A1 and A2. Headers and closing
  // braces of the chapters are left out, and the single "}" at the end is the master's own.
  chapter("refman.rtf", "start\n" + include("a.rtf") + include("b.rtf") + "end\n");
  chapter("a.rtf", "A1\n" + include("c.rtf") + "A2\n");
  chapter("b.rtf", "B\n");
  chapter("c.rtf", "C\n");
  std::string messages;
  ASSERT_TRUE(merge(messages)) << messages;
  // Also shows that the bracket test run on the merged file had nothing to report.
  EXPECT_EQ("", messages);
  EXPECT_EQ("start\nA1\nC\nA2\nB\nend\n}", mergedBody());
  for (const char *f : {"a.rtf", "b.rtf", "c.rtf", "combined.rtf"}) EXPECT_FALSE(exists(path(f))) << f;
}

// Whatever a chapter's file name holds, the include field the generator
// writes for it brings that file into the merged document.
TEST_F(RtfGenTest, IncludeFieldsKeepEveryFileName)
{
  // Each name holds something that could break the field: a quote could end the name early, a
  // trailing backslash could swallow the closing quote, braces could upset the grouping, and a
  // line end could split the field over two lines.
  const char *names[] = {"classT_3'\"'_4", "a\\b", "ends\\", "{x}", "q\"\\\"", "new\nline", "caf\xc3\xa9"};
  for (const char *n : names)
  {
    std::string master = ops([&](RTFGenerator &g) { g.writePageLink(n, false); });
    EXPECT_EQ(1u, count(master, "\n")) << n; // one line, which the merge takes whole
    chapter("refman.rtf", "M\n" + master);
    chapter(std::string(n) + ".rtf", "body\n");
    std::string messages;
    ASSERT_TRUE(merge(messages)) << n << ": " << messages;
    EXPECT_EQ("", messages) << n;
    EXPECT_EQ("M\nbody\n}", mergedBody()) << n;
    EXPECT_FALSE(exists(path(std::string(n) + ".rtf"))) << n;
  }
}

TEST_F(RtfGenTest, FailedMergeKeepsEveryFile)
{
  // `files` runs inside the loop, just before its merge. Files of earlier cases stay in the
  // directory, so each case rewrites the ones it depends on.
  struct Case
  {
    const char *what;
    std::function<void()> files;
    const char *message;
  } cases[] = {
      {"missing file",
       [&] {
         // a.rtf is sound and is read before gone.rtf fails. It must still exist afterwards, so
         // chapters may be removed only once the whole merge has succeeded.
         chapter("refman.rtf", include("a.rtf") + include("gone.rtf"));
         chapter("a.rtf", "A\n");
       },
       "problems opening rtf file gone.rtf for reading"},
      {"no marker",
       [&] {
         chapter("refman.rtf", include("a.rtf"));
         writeFile(path("a.rtf"), "{\\rtf1\nA\n}");
       },
       "read error in a.rtf before end of RTF header!"},
      {"self include",
       [&] {
         chapter("refman.rtf", include("a.rtf"));
         chapter("a.rtf", "A\n" + include("a.rtf"));
       },
       "a.rtf:6: the RTF file a.rtf includes itself"},
      {"outside",
       [&] {
         chapter("refman.rtf", include("a.rtf"));
         chapter("a.rtf", include("../a.rtf"));
       },
       "a.rtf:5: the RTF include ../a.rtf names a file outside the output directory"},
      {"cycle",
       [&] {
         chapter("refman.rtf", include("a.rtf"));
         chapter("a.rtf", include("b.rtf"));
         chapter("b.rtf", "\n" + include("a.rtf"));
       },
       "b.rtf:6: the RTF file a.rtf includes itself"},
  };
  for (const Case &c : cases)
  {
    c.files();
    std::string master = readFile(path("refman.rtf"));
    std::string messages;
    EXPECT_FALSE(merge(messages)) << c.what;
    EXPECT_NE(std::string::npos, messages.find(c.message)) << c.what << ": " << messages;
    EXPECT_EQ(master, readFile(path("refman.rtf"))) << c.what;
    EXPECT_TRUE(exists(path("a.rtf"))) << c.what;
    // The merge writes to combined.rtf first, and a failed one must not leave it behind.
    EXPECT_FALSE(exists(path("combined.rtf"))) << c.what;
  }
}

// A merged document that does not fit is a failed merge: the master and
// its chapters stay as they were.
void mergeUnderSizeLimit(const std::string &dir)
{
  // By default this signal ends the process when a file grows past the limit. Ignored, it lets the
  // write fail with an error that the merge has to notice.
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit;
  limit.rlim_cur = limit.rlim_max = 4096;
  setrlimit(RLIMIT_FSIZE, &limit);
  bool ok = RTFGenerator::preProcessFileInplace(dir.c_str(), "refman.rtf");
  flushMessages();
  // Runs in the child process of EXPECT_EXIT, so neither the size limit nor the ignored signal
  // reaches the other tests. Status 2 means that the merge claimed success, the chapter is gone,
  // or the master has grown past the limit.
  exit(ok || !exists(dir + "/a.rtf") || readFile(dir + "/refman.rtf").size() > 4096 ? 2 : 0);
}

TEST_F(RtfGenTest, MergeThatCannotBeWrittenFails)
{
  chapter("refman.rtf", include("a.rtf"));
  // 8000 characters are well above the limit of 4096 bytes, so the merged text cannot be written
  // in full.
  chapter("a.rtf", std::string(8000, 'x') + "\n");
  EXPECT_EXIT(mergeUnderSizeLimit(dir.path()), ::testing::ExitedWithCode(0), "refman.rtf");
}

TEST_F(RtfGenTest, MergeRecodesPerCharacter)
{
  // A character outside the code page costs that character alone.
  chapter("refman.rtf", "caf\xc3\xa9 \xe2\x89\xa4 \xf0\x9d\x84\x9e {\\b x}\n" + include("a.rtf"));
  // The line mentions INCLUDETEXT but does not begin with the include field, so it is copied as
  // text and x.rtf is neither merged nor removed.
  chapter("a.rtf", "INCLUDETEXT \"x.rtf\" quoted\n");
  chapter("x.rtf", "X\n");
  std::string messages;
  ASSERT_TRUE(merge(messages)) << messages;
  EXPECT_EQ("caf\\'E9 \\u8804? \\u-10188?\\u-8930? {\\b x}\nINCLUDETEXT \"x.rtf\" quoted\n}", mergedBody());
  EXPECT_TRUE(exists(path("x.rtf")));

  // a line far longer than any buffer, with a character across every cut
  std::string longLine, expected;
  // 12500 groups of four bytes make one line of 50000 bytes; each two-byte character becomes the
  // four characters \'E9, so the result has 75000.
  for (int i = 0; i < 12500; i++)
  {
    longLine += "ab\xc3\xa9";
    expected += "ab\\'E9";
  }
  chapter("refman.rtf", include("l.rtf"));
  chapter("l.rtf", longLine + "\n");
  ASSERT_TRUE(merge(messages)) << messages;
  EXPECT_EQ(expected + "\n}", mergedBody());
}

TEST_F(RtfGenTest, MergeEscapesEveryByteOfADoubleByteCharacter)
{
  setTranslator("chinese");
  // a character whose second byte in code page 936 is a backslash
  iconv_t cd = iconv_open("CP936", "UTF-8");
  // iconv_open() returns this value when it does not support the conversion.
  ASSERT_NE((iconv_t)-1, cd);
  std::string utf8, gbk;
  // Tries one character after another and stops at the first match, as `utf8` is then no longer
  // empty.
  for (unsigned cp = 0x4E00; cp < 0x9FA5 && utf8.empty(); cp++)
  {
    // The three-byte UTF-8 form, built from the top 4, middle 6 and low 6 bits: 0x4E00 gives E4 B8
    // 80.
    char in[3] = {(char)(0xE0 | (cp >> 12)), (char)(0x80 | ((cp >> 6) & 0x3F)), (char)(0x80 | (cp & 0x3F))};
    char out[4];
    char *ip = in, *op = out;
    size_t il = 3, ol = 4;
    // A result of 0 means that the character was converted exactly, and the pointer difference
    // gives the number of bytes written.
    if (iconv(cd, &ip, &il, &op, &ol) == 0 && op - out == 2 && out[1] == '\\')
    {
      utf8.assign(in, 3);
      gbk.assign(out, 2);
    }
  }
  iconv_close(cd);
  ASSERT_FALSE(utf8.empty());
  chapter("refman.rtf", utf8 + "a\n");
  std::string messages;
  ASSERT_TRUE(merge(messages)) << messages;
  char lead[8];
  // The cast keeps a byte above 0x7F from being sign-extended, which would print more than two
  // digits.
  snprintf(lead, sizeof(lead), "\\'%02X", (unsigned char)gbk[0]);
  // The second byte has to appear as \'5C. Written raw, the backslash would join the "a" behind it
  // into a control word.
  EXPECT_EQ(std::string(lead) + "\\'5Ca\n}", mergedBody());
}

TEST_F(RtfGenTest, IntegrityTestReportsTheLine)
{
  chapter("refman.rtf", "{\\b x}\n}\n\\{\n");
  std::string messages;
  EXPECT_TRUE(merge(messages));
  EXPECT_NE(std::string::npos, messages.find("RTF integrity test failed at line 8 of " + path("refman.rtf") +
                                             " due to a bracket mismatch."))
      << messages;
}

// ---------------------------------------------------------------------------
// Damaged input

// Whatever a style sheet holds, every style keeps a "\s" clause of its own
// number in front of its reference, and no style comes or goes.
TEST_F(RtfGenTest, DamagedStyleSheetsAndExtensionsLeaveWellFormedStyles)
{
  // The lines mix both kinds of file, styles and the extension "Title", because each input is
  // loaded once as a style sheet and once as an extension file.
  std::string text = "# sheet\nHeading1 = \\s1\\b{\\*\\x y}\\fs40 \\snext0 h\nListEnum3 = pre \\s93\\i\n"
                     "Title=\\s15{open\nBodyText = \\s17 \\sbasedon0 B\n";
  std::vector<std::string> inputs = truncations(text);
  for (const std::string &m : Mutator(7).alphabet("\\s{}= 0123456789#\nHBTitlex").copies(text, 200))
    inputs.push_back(m);
  std::string sheet = path("s.rtf");
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  for (const std::string &in : inputs)
  {
    // Starts each input from the built-in styles, so damage done by one does not carry over into
    // the next.
    resetRtfStyleState();
    loadDefaultStyles(rtf_Style);
    writeFile(sheet, in);
    loadStylesheet(sheet.c_str(), rtf_Style);
    loadExtensions(sheet.c_str());
    ASSERT_EQ(72u, rtf_Style.count()) << in;
    QDictIterator<StyleData> it(rtf_Style);
    for (StyleData *sd; (sd = it.current()); ++it)
    {
      std::string r = str(sd->reference);
      // The reference must begin with the very number stored in `index`, or paragraphs would use a
      // style other than the one the sheet defines under that number.
      ASSERT_EQ(0u, r.find("\\s" + std::to_string(sd->index))) << in << " -> " << r;
    }
  }
  flushMessages();
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
}

// A damaged chapter either merges, leaving no complete include field, or
// fails and leaves the master as it was.
TEST_F(RtfGenTest, DamagedChaptersMergeWholeOrNotAtAll)
{
  // Written out here instead of through chapter(), so that the header and the begin-body marker
  // are cut and changed along with the rest.
  std::string chapterText = "{\\rtf1\n{\\comment begin body}\ncaf\xc3\xa9 \xe2\x89\xa4\n" + include("b.rtf") + "}";
  std::vector<std::string> inputs = truncations(chapterText, 3);
  for (const std::string &m : Mutator(11).copies(chapterText, 150)) inputs.push_back(m);
  for (const std::string &in : inputs)
  {
    // All three files are written again for each input, since a successful merge rewrites the
    // master and removes the chapters.
    chapter("refman.rtf", "M\n" + include("a.rtf"));
    writeFile(path("a.rtf"), in);
    chapter("b.rtf", "B\n");
    std::string master = readFile(path("refman.rtf")), messages;
    if (merge(messages))
    {
      std::string out = readFile(path("refman.rtf"));
      const std::string marker = "{\\field\\fldedit{\\*\\fldinst INCLUDETEXT \"";
      std::istringstream lines(out);
      for (std::string line; std::getline(lines, line);)
      {
        if (line.compare(0, marker.size(), marker) != 0) continue;
        // A complete field has a quote after its file name and must have been replaced. A line
        // that starts like a field but has no further quote was cut short, and it stays as
        // ordinary text.
        ASSERT_EQ(std::string::npos, line.find('"', marker.size())) << in; // only a field cut short stays
      }
      ASSERT_FALSE(exists(path("a.rtf"))) << in;
    }
    else
    {
      // The failing side of the rule: the master is unchanged byte for byte and the chapter is
      // still there.
      ASSERT_EQ(master, readFile(path("refman.rtf"))) << in;
      ASSERT_TRUE(exists(path("a.rtf"))) << in;
    }
  }
}

namespace
{

// Graphs on RTF pages: the page references the image the dot phase draws
// beside it.
class RtfGraphTest : public ClassModelTest
{
protected:
  void SetUp() override
  {
    ClassModelTest::SetUp();
    resetDotState();
    Config_getString("RTF_OUTPUT") = out.path().c_str();
    Config_getInt("DOT_NUM_THREADS") = 1;
    Config_getInt("MAX_DOT_GRAPH_DEPTH") = 1000;
    Config::optionsChanged();
    // Puts a dot program into `bin` that leaves "xPNG" as the image, so the test needs no graphviz
    // and can recognise the drawn files by their content.
    installDrawingDot(bin.path(), "xPNG");
  }
  void TearDown() override
  {
    resetDotState();
    ClassModelTest::TearDown();
  }
  // The paragraph expected around a picture: a style reset, centring and the picture field.
  // `image` is a bare file name because the images lie in the same directory as the page.
  static std::string field(const std::string &image)
  {
    return std::string("{\n") + rtf_Style_Reset +
           "\n\\par\\pard \\qc {\\field\\flddirty {\\*\\fldinst INCLUDEPICTURE \"" + image +
           "\" \\\\d \\\\*MERGEFORMAT}{\\fldrslt }}\\par\n}\n";
  }
  static std::string ops(const std::function<void(RTFGenerator &)> &fn) { return generatorText(fn); }

  TempDir out, bin;
};

} // namespace

// The class graph's paragraph is closed after its picture, the others' are
// not; the picture is the graph's image in DOT_IMAGE_FORMAT, and no marker
// is left for the dot phase.
TEST_F(RtfGraphTest, GraphsArePicturesOfTheirImages)
{
  FileDef *a = own(new FileDef("/p/", "a.h")), *b = own(new FileDef("/p/", "b.h"));
  a->setBriefDescription("A file.", "a.h", 1);
  b->setBriefDescription("A file.", "b.h", 1);
  a->addIncludeDependency(b, "b.h", TRUE, FALSE, FALSE);
  ClassDef *base = klass("Base"), *derived = klass("Derived");
  // The relation is entered from both ends, from the derived class to its base and back, as each
  // class keeps its own list.
  derived->insertBaseClass(base, 0, Public, Normal, 0);
  base->insertSubClass(derived, Public, Normal, 0);
  for (const char *ext : {"png", "svg"})
  {
    // Drops the graphs of the round before, so each format again has two graphs to draw and ends
    // with "2/2".
    resetDotState();
    Config_getEnum("DOT_IMAGE_FORMAT") = ext;
    Config::optionsChanged();
    std::string text = ops([&](RTFGenerator &g) {
      g.startInclDepGraph();
      g.endInclDepGraph(DotInclDepGraph(a, FALSE));
      g.startDotGraph();
      g.endDotGraph(DotClassGraph(derived, DotNode::Inheritance));
    });
    std::string e = ext;
    EXPECT_EQ(text,
              "\\par\n" + field("a_8h__incl." + e) + "\\par\n" + field("classDerived__inherit__graph." + e) + "\\par\n")
        << ext;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The page text above was complete before an image existed; the files are drawn only now,
    // under the names the page already uses.
    DotManager::instance()->run();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << ext;
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Running dot for graph 2/2"), std::string::npos);
    EXPECT_EQ(readFile(out.file("a_8h__incl." + e)), "xPNG") << ext;
    EXPECT_EQ(readFile(out.file("classDerived__inherit__graph." + e)), "xPNG") << ext;
    // No link map may be left beside the picture, as the RTF page refers to the image alone.
    EXPECT_FALSE(exists(out.file("a_8h__incl.map"))) << ext;
  }
}
