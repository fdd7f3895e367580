// The markup of the HTML generator's formatting operations and of its code
// writer: the escapers, numbered code lines, links, sections, the member
// declaration tables and the collapsible diagram sections.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "config/config_test_util.h"
#include "graph/dot.h"
#include "model/dirdef.h"
#include "graph/diagram.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "output/htmlgen.h"
#include "qgstring.h"
#include "translator/language.h"
#include "util/util.h"

namespace
{

// The graph objects are only handed through to their writers.
char g_graphObject[1];
template <class T>
const T &graph()
{
  return reinterpret_cast<const T &>(g_graphObject);
}

// QGString can hold a null pointer, and building a std::string from null is undefined, so null
// becomes the empty string. Tests therefore cannot tell null from empty through this helper.
std::string str(const QGString &g) { return g.data() ? std::string(g.data()) : std::string(); }

//! What `fn` writes through a code writer bound to a string.
std::string codeOut(const std::function<void(HtmlCodeGenerator &)> &fn, const char *relPath = "")
{
  QGString buf;
  {
    // The writer is declared after the stream it writes to, so it is destroyed first. Both are
    // gone when buf is read below, so text that either holds back until destruction is already in
    // the result.
    FTextStream t(&buf);
    HtmlCodeGenerator cg(t, relPath);
    fn(cg);
  }
  return str(buf);
}

// GoogleTest builds a new fixture object for every test, so the scratch directory is not shared
// between tests. The options, translator, file extension and tag dictionary are global, however,
// and have to be set up and cleared by hand.
class HtmlMarkupTest : public ::testing::Test
{
protected:
  // Options are changed by assigning through the reference that a Config_get call returns, and
  // throughout this file Config::optionsChanged() follows such changes. Keep the two together when
  // adding an option here or in a test.
  void SetUp() override
  {
    freshConfig();
    setTranslator("english");
    Config::optionsChanged();
    resetHtmlGenState();
    resetUtilState();
    Lumenta::htmlFileExtension = ".html";
    Lumenta::spaces = "                ";
    Config_getBool("SEARCHENGINE") = false;
    // page() reads its files back from this same directory, so the output option and dir must
    // agree.
    Config_getString("HTML_OUTPUT") = dir.path().c_str();
    Config_getInt("TAB_SIZE") = 4;
    Config::optionsChanged();
  }
  void TearDown() override
  {
    // The dictionary does not normally own its values, but a test inserts a QCString made with
    // new. Auto-delete is switched on just for clear(), which then frees the values, and is
    // switched off again because the dictionary is global and outlives the test.
    Lumenta::tagDestinationDict.setAutoDelete(TRUE);
    Lumenta::tagDestinationDict.clear();
    Lumenta::tagDestinationDict.setAutoDelete(FALSE);
    Config::optionsChanged();
    resetHtmlGenState();
    resetUtilState();
    Config::deleteInstance();
  }
  //! What the generator writes for `fn` on a page `name`, after the
  //! page's opening comment.
  std::string page(const std::function<void(HtmlGenerator &)> &fn, const char *name = "page")
  {
    QCString file = QCString(name) + ".html";
    // A name may contain directories: "d1/d2/page" needs d1/d2 to exist before startFile() runs.
    // For a plain name the parent is the scratch directory itself.
    std::filesystem::create_directories(std::filesystem::path(dir.path() + "/" + file.data()).parent_path());
    HtmlGenerator gen;
    gen.startFile(name, 0, "T");
    fn(gen);
    // The generator is still alive when the file is read, so the read depends on endFile() having
    // finished the page, not on the destructor.
    gen.endFile();
    // Binary mode keeps line endings exactly as they were written, which matters because the tests
    // compare whole strings including newlines.
    std::ifstream in(dir.path() + "/" + file.data(), std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    std::string all = o.str();
    // The cut is made after the first comment end, 4 being the length of the searched text with
    // its newline. Without a match the whole page is returned, so a failing comparison shows
    // everything. Tests that compare the full result also need endFile() to add no text of its
    // own.
    size_t start = all.find("-->\n");
    return start == std::string::npos ? all : all.substr(start + 4);
  }
  ScratchDir dir;
};

} // namespace

// ---------------------------------------------------------------------------
// The code writer

TEST_F(HtmlMarkupTest, CodifyEscapesAndExpandsTabsByColumn)
{
  struct Case
  {
    // A tab fills up to the next multiple of this size. With size 4, "a" stands at column 1, so
    // the tab writes 3 spaces and "b" ends at column 5; after "abcd" the column is already 4, so a
    // full 4 spaces follow.
    int tabSize;
    std::function<void(HtmlCodeGenerator &)> write;
    // An empty string means that the output is not compared and only the column counts, so a case
    // that should write nothing cannot be expressed this way.
    std::string expected;
    // The column counts what is shown, not the bytes written: five escaped characters count 5, and
    // a dropped backslash or carriage return counts nothing. A newline starts again at 0. In
    // codify() a multi-byte character counts once, so two of them followed by a tab get 2 spaces,
    // and the final dot makes 5.
    int column;
  } cases[] = {
      {4, [](HtmlCodeGenerator &c) { c.codify("a\tb"); }, "a   b", 5},
      {4, [](HtmlCodeGenerator &c) { c.codify("abcd\tx"); }, "abcd    x", 9},
      {8, [](HtmlCodeGenerator &c) { c.writeCodeLink(0, "f", 0, "abc", 0), c.codify("\t"); },
       "<a class=\"code\" href=\"f.html\">abc</a>     ", 8},
      {4, [](HtmlCodeGenerator &c) { c.codify("ab\n\tc"); }, "ab\n    c", 5},
      {4, [](HtmlCodeGenerator &c) { c.codify("x\r\ny"); }, "x\ny", 1},
      {4, [](HtmlCodeGenerator &c) { c.codify("<'&\">"); }, "&lt;&#39;&amp;&quot;&gt;", 5},
      {4, [](HtmlCodeGenerator &c) { c.codify("\\<b\\>\\n\\"); }, "&lt;b&gt;\\n\\", 6},
      {4, [](HtmlCodeGenerator &c) { c.codify("\xc3\xa4\xe2\x82\xac\t."); }, "\xc3\xa4\xe2\x82\xac  .", 5},
      {4, [](HtmlCodeGenerator &c) { c.writeCodeLink(0, "f", 0, "\xc3\xa4", 0); }, "", 2},
      // A broken sequence keeps the character after it: the bracket is escaped.
      {4, [](HtmlCodeGenerator &c) { c.codify("\xc3<\xe2\x82"); }, "\xc3&lt;\xe2\x82", 3},
  };
  for (const Case &c : cases)
  {
    // The tab size differs between cases, so it is set and the generator state reset before the
    // writer is created; no case then depends on the one before it.
    Config_getInt("TAB_SIZE") = c.tabSize;
    Config::optionsChanged();
    resetHtmlGenState();
    // No case expects -1, so a callback that never ran would show up as a mismatch.
    int column = -1;
    // The column has to be fetched inside the callback, because the writer no longer exists once
    // codeOut() returns.
    std::string out = codeOut([&](HtmlCodeGenerator &cg) {
      c.write(cg);
      column = cg.column();
    });
    if (!c.expected.empty())
    {
      EXPECT_EQ(out, c.expected);
    }
    EXPECT_EQ(column, c.column) << c.expected;
  }
}

// Link names and tooltips are written in blocks; each must write what
// escaping character by character writes.
TEST_F(HtmlMarkupTest, LinkNamesAndTooltipsEscapeAsCharacterByCharacter)
{
  auto byChar = [](const std::string &s, bool tooltip) {
    std::string out;
    for (size_t i = 0; i < s.size(); i++)
    {
      char c = s[i];
      // The cast is needed where char is signed: the bytes of a UTF-8 character would otherwise be
      // negative, compare below 0x20 and be dropped as control characters.
      if ((unsigned char)c < 0x20 && c != '\t' && c != '\n' && c != '\r')
        continue; // no HTML text holds it
      else if (tooltip)
        out += c == '"' ? std::string("&quot;") : std::string(1, c);
      else if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '<' || s[i + 1] == '>'))
        out += s[++i] == '<' ? "&lt;" : "&gt;";
      else
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : c == '"' ? "&quot;" : std::string(1, c);
    }
    return out;
  };
  std::string longText;
  // Every piece is five bytes long, so the text comes to 25000 bytes. Each seventh piece, starting
  // with the first, is markup; the others hold a two-byte character, so escapes and multi-byte
  // characters fall at many different offsets.
  for (int i = 0; i < 5000; i++) longText += i % 7 ? "ab\xc3\xa9 " : "<&\"\\>";
  // plain texts longer than a link gathers before it writes
  const std::string longPlain(3000, 'x'), nearlyFull(500, 'y');
  // The short texts put the special cases at the edges: a backslash or quote as the last
  // character, cut-off UTF-8 sequences, and control characters next to ordinary letters.
  const std::string texts[] = {"",
                               "plain",
                               "<a&b>\"c\"",
                               "\\<T\\>",
                               "\\n\\",
                               "a\\",
                               "\\",
                               "\"",
                               "\"\"x\"",
                               "\xc3\xa9t\xc3\xa9 \xe2\x82\xac",
                               "\xc3<\xe2",
                               "tab\there",
                               "ff\fline\nend",
                               "a\001b\037",
                               "#define X 1",
                               "/* open",
                               "\"open",
                               "'c'",
                               "operator<<",
                               "A<B<C>>::d",
                               longText,
                               longPlain,
                               nearlyFull};
  for (const std::string &t : texts)
  {
    std::string expected =
        "<a class=\"code\" href=\"f.html\" title=\"" + byChar(t, true) + "\">" + byChar(t, false) + "</a>";
    // The same text serves as name and tooltip, so both escapers run on every entry. An empty
    // tooltip still writes title="", whereas the null tooltip passed in other tests leaves the
    // attribute out.
    EXPECT_EQ(codeOut([&](HtmlCodeGenerator &c) { c.writeCodeLink(0, "f", 0, t.c_str(), t.c_str()); }), expected) << t;
  }
}

// The hrefs are written piece by piece, yet as linkHref escapes the whole:
// missing and empty pieces, markup and control characters in each.
TEST_F(HtmlMarkupTest, WrittenHrefsAreTheTextLinkHrefMakes)
{
  // Null and empty are separate entries in all three lists, as either may stand for a missing
  // piece. The loops below try every combination: 4 bases, 6 files and 4 anchors under 2
  // extensions make 192 comparisons.
  const char *const bases[] = {0, "", "../", "http://x.org/a?b=1&c='d'"};
  const std::string longFile(700, 'f');
  const char *const files[] = {0, "", "classFoo", "a<b>\"c\"", "t\001ab\tx", longFile.c_str()};
  const char *const anchors[] = {0, "", "a0123456789abcdef", "x&y"};
  for (const char *ext : {".html", ".x&y"})
  {
    // The extension is part of the href as well, so the second one contains an ampersand to show
    // that it is escaped like the other pieces.
    Lumenta::htmlFileExtension = ext;
    for (const char *base : bases)
      for (const char *file : files)
        for (const char *anchor : anchors)
        {
          QGString buf;
          {
            FTextStream t(&buf);
            writeLinkHref(t, base, file, anchor);
          }
          // linkHref() is the reference, so this test only shows that the two functions agree; it
          // does not pin down the text itself.
          QCString expected = linkHref(base, file, anchor);
          EXPECT_EQ(str(buf), std::string(expected.data() ? expected.data() : ""))
              << (base ? base : "(null)") << " " << (file ? file : "(null)") << " " << (anchor ? anchor : "(null)")
              << " " << ext;
        }
  }
  // EXPECT_EQ does not leave the function on failure, so the global extension is put back even
  // after a mismatch.
  Lumenta::htmlFileExtension = ".html";
}

TEST_F(HtmlMarkupTest, NumberedAndPlainCodeLines)
{
  // writeLineNumber() has already opened the line's div, and startCodeLine(true) adds no second
  // one. In the last case of this test, false makes startCodeLine() open the div itself.
  EXPECT_EQ(codeOut([](HtmlCodeGenerator &c) {
              c.writeLineNumber(0, 0, 0, 7);
              c.startCodeLine(true);
              c.codify("int");
              c.endCodeLine();
            }),
            "<div class=\"line\"><a name=\"l00007\"></a><span class=\"lineno\">    7</span>&#160;int</div>\n");
  // The anchor name is formed from the number 42, while the file and anchor arguments only form
  // the link around it, with the writer's relative path in front. The div stays open because
  // endCodeLine() is not called.
  EXPECT_EQ(codeOut([](HtmlCodeGenerator &c) { c.writeLineNumber(0, "file_8h", "l00042", 42); }, "../"),
            "<div class=\"line\"><a name=\"l00042\"></a><span class=\"lineno\"><a class=\"code\" "
            "href=\"../file_8h.html#l00042\">   42</a></span>&#160;");
  EXPECT_EQ(codeOut([](HtmlCodeGenerator &c) {
              c.startCodeLine(false);
              c.startFontClass("keyword");
              c.codify("if");
              c.endFontClass();
              c.writeCodeAnchor("a1");
              c.endCodeLine();
            }),
            "<div class=\"line\"><span class=\"keyword\">if</span><a name=\"a1\"></a></div>\n");
}

TEST_F(HtmlMarkupTest, LineNumbersAreFormattedAsPrintfFormatsThem)
{
  // The values cover both sides of the field width. 7 gives four spaces and "7" with anchor
  // l00007, 100000 is wider than the field and is written whole, and -3 gives l-0003 because the
  // sign takes up one of the five places.
  for (int l : {0, 1, 7, 42, 9999, 99999, 100000, 1234567, 2147483647, -3})
  {
    char number[32], anchor[32];
    snprintf(number, sizeof(number), "%5d", l);
    snprintf(anchor, sizeof(anchor), "l%05d", l);
    EXPECT_EQ(codeOut([&](HtmlCodeGenerator &c) { c.writeLineNumber(0, 0, 0, l); }),
              std::string("<div class=\"line\"><a name=\"") + anchor + "\"></a><span class=\"lineno\">" + number +
                  "</span>&#160;")
        << l;
  }
}

TEST_F(HtmlMarkupTest, UnboundCodeWriterWritesNoSpansLinksOrAnchors)
{
  // A default-constructed writer has no stream, so each of these calls has to return without
  // writing. The link name does not move the column either, which stays 0.
  HtmlCodeGenerator cg;
  cg.startFontClass("keyword");
  cg.endFontClass();
  cg.writeCodeLink(0, "f", "a", "n", 0);
  cg.writeCodeAnchor("a");
  EXPECT_EQ(cg.column(), 0);
}

TEST_F(HtmlMarkupTest, CodeLinksToOtherProjectsCarryTheTagFile)
{
  // The dictionary stores the pointer, and TearDown() frees the string. The destination has no
  // trailing slash; the expected markup shows one being added, both in the attribute and before
  // the file name.
  Lumenta::tagDestinationDict.insert("ext.tag", new QCString("http://ext/doc"));
  EXPECT_EQ(codeOut([](HtmlCodeGenerator &c) { c.writeCodeLink("ext.tag", "cls", "a1", "N", 0); }),
            "<a class=\"codeRef\" lumenta=\"ext.tag:http://ext/doc/\" href=\"http://ext/doc/cls.html#a1\">N</a>");
  Config_getBool("EXT_LINKS_IN_WINDOW") = true;
  Config::optionsChanged();
  // The first link was written under the old option value, so the utility state is reset before
  // the second one, as SetUp() does after setting its options.
  resetUtilState();
  EXPECT_EQ(codeOut([](HtmlCodeGenerator &c) { c.writeCodeLink("ext.tag", "cls", 0, "N", 0); }),
            "<a class=\"codeRef\" target=\"_blank\" lumenta=\"ext.tag:http://ext/doc/\" "
            "href=\"http://ext/doc/cls.html\">N</a>");
}

// ---------------------------------------------------------------------------
// Text, links and sections

TEST_F(HtmlMarkupTest, TextLinkAndHeadingMarkup)
{
  struct Case
  {
    std::function<void(HtmlGenerator &)> write;
    std::string expected;
  } cases[] = {
      {[](HtmlGenerator &g) { g.writeObjectLink(0, "classA", "a1", "A<T>"); },
       "<a class=\"el\" href=\"../../classA.html#a1\">A&lt;T&gt;</a>"},
      {[](HtmlGenerator &g) { g.startIndexItem(0, 0), g.endIndexItem(0, 0); }, "<b></b>"},
      {[](HtmlGenerator &g) {
         g.startSection("s1", 0, SectionInfo::Subsubsection), g.endSection("s1", SectionInfo::Subsubsection);
       },
       "\n\n<h4><a class=\"anchor\" id=\"s1\"></a></h4>"},
      {[](HtmlGenerator &g) { g.startGroupHeader(5), g.endGroupHeader(5); }, "<h2 class=\"groupheader\"></h2>\n"},
      {[](HtmlGenerator &g) { g.writeNonBreakableSpace(0), g.writeNonBreakableSpace(2); }, "&#160;&#160;"},
      {[](HtmlGenerator &g) { g.startSimpleSect(BaseOutputDocInterface::Examples, "ex", 0, "T"), g.endSimpleSect(); },
       "<dl><dt><b><a class=\"el\" href=\"../../ex.html\">T</a></b></dt></dl>"},
      {[](HtmlGenerator &g) { g.startTextLink("f", "a"), g.endTextLink(); }, "<a href=\"../../f.html#a\"></a>"},
  };
  // With subdirectories on, links have to climb from d1/d2 back to the root, which is where the
  // ../../ in the expected hrefs comes from. Links within the page, such as the section anchor,
  // get no prefix.
  Config_getBool("CREATE_SUBDIRS") = true; // a page two levels below the root
  Config::optionsChanged();
  for (const Case &c : cases) EXPECT_EQ(page(c.write, "d1/d2/page"), c.expected);
}

TEST_F(HtmlMarkupTest, SectionOfAnchorTypeWritesOnlyTheAnchorAndAsserts)
{
  // Capturing has to start before the page is written and ends with GetCapturedStderr(). The
  // assertion only prints its message and lets the program go on, so the output can still be
  // compared afterwards.
  testing::internal::CaptureStderr();
  std::string out = page([](HtmlGenerator &g) {
    g.startSection("x", 0, SectionInfo::Anchor);
    g.endSection("x", SectionInfo::Anchor);
  });
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "<a class=\"anchor\" id=\"x\"></a>");
  EXPECT_NE(err.find("ASSERT: \"0\""), std::string::npos) << err;
}

TEST_F(HtmlMarkupTest, EnableFollowsTheSavedState)
{
  HtmlGenerator gen;
  gen.disable();
  gen.enable();
  EXPECT_TRUE(gen.isEnabled(OutputGenerator::Html));
  gen.disable();
  // Before this point nothing has been saved, and enable() simply undoes disable(). Now the
  // disabled state is saved, and enable() must not override it: code running inside a push cannot
  // switch on a generator that was off outside.
  gen.pushGeneratorState();
  gen.enable();
  EXPECT_FALSE(gen.isEnabled(OutputGenerator::Html));
  // The pop balances the push, so the generator is not destroyed with a saved state left over.
  gen.popGeneratorState();
}

// ---------------------------------------------------------------------------
// Member declarations and documentation

TEST_F(HtmlMarkupTest, DeclarationTableIsOpenedByTheFirstRowOnly)
{
  // Opening the sections only prepares for a table; without a row, neither the opening nor the
  // closing tag is written.
  EXPECT_EQ(page([](HtmlGenerator &g) { g.startMemberSections(), g.endMemberSections(); }), "");
  EXPECT_EQ(page([](HtmlGenerator &g) {
              g.startMemberSections();
              g.startMemberHeader("pub-methods");
              g.endMemberHeader();
              // The anchor is passed to the item, the description and the end of the declaration
              // alike, since it links the three rows through their class names: memitem:a1,
              // memdesc:a1 and separator:a1.
              g.startMemberItem("a1", 0, 0);
              g.insertMemberAlign(false);
              g.endMemberItem();
              g.startMemberDescription("a1", 0);
              g.endMemberDescription();
              g.endMemberDeclaration("a1", 0);
              // A second header ends the running table and starts another, hence the closing tag
              // directly followed by an opening one in the expected text.
              g.startMemberHeader("pub-attribs");
              g.endMemberHeader();
              g.endMemberSections();
            }),
            "<table class=\"memberdecls\">\n"
            "<tr class=\"heading\"><td colspan=\"2\"><h2 class=\"groupheader\"><a name=\"pub-methods\"></a>\n"
            "</h2></td></tr>\n"
            "<tr class=\"memitem:a1\"><td class=\"memItemLeft\" align=\"right\" valign=\"top\">&#160;</td>"
            "<td class=\"memItemRight\" valign=\"bottom\"></td></tr>\n"
            "<tr class=\"memdesc:a1\"><td class=\"mdescLeft\">&#160;</td><td class=\"mdescRight\"><br/></td></tr>\n"
            "<tr class=\"separator:a1\"><td class=\"memSeparator\" colspan=\"2\">&#160;</td></tr>\n"
            "</table><table class=\"memberdecls\">\n"
            "<tr class=\"heading\"><td colspan=\"2\"><h2 class=\"groupheader\"><a name=\"pub-attribs\"></a>\n"
            "</h2></td></tr>\n"
            "</table>\n");
}

TEST_F(HtmlMarkupTest, MemberRowCells)
{
  struct Case
  {
    // The number given to startMemberItem() selects the left cell: 0 is right-aligned, 1 is plain,
    // 2 is top-aligned, and 3 is a template row spanning both columns, after which
    // endMemberTemplateParams() opens a second row for the member itself. A null inherit id leaves
    // the inherit class out, but an empty one still writes it.
    std::function<void(HtmlGenerator &)> write;
    std::string expected;
  } cases[] = {
      {[](HtmlGenerator &g) { g.startMemberItem("a", 0, "inh1"); },
       "<tr class=\"memitem:a inherit inh1\"><td class=\"memItemLeft\" align=\"right\" valign=\"top\">"},
      {[](HtmlGenerator &g) { g.startMemberItem("a", 1, 0); }, "<tr class=\"memitem:a\"><td class=\"memItemLeft\" >"},
      {[](HtmlGenerator &g) { g.startMemberItem("a\"<&'\001b", 1, "i>d"); },
       "<tr class=\"memitem:a&quot;&lt;&amp;&apos;b inherit i&gt;d\"><td class=\"memItemLeft\" >"},
      {[](HtmlGenerator &g) { g.startMemberItem("", 1, ""); }, "<tr class=\"memitem: inherit \"><td class=\"memItemLeft\" >"},
      {[](HtmlGenerator &g) { g.startMemberItem("a", 2, 0); },
       "<tr class=\"memitem:a\"><td class=\"memItemLeft\" valign=\"top\">"},
      {[](HtmlGenerator &g) { g.startMemberItem("a", 3, 0), g.endMemberTemplateParams("a", 0); },
       "<tr class=\"memitem:a\"><td class=\"memTemplParams\" colspan=\"2\"></td></tr>\n"
       "<tr class=\"memitem:a\"><td class=\"memTemplItemLeft\" align=\"right\" valign=\"top\">"},
      {[](HtmlGenerator &g) { g.insertMemberAlign(true); },
       "&#160;</td><td class=\"memTemplItemRight\" valign=\"bottom\">"},
      {[](HtmlGenerator &g) { g.endParameterName(true, true, true); }, ")</td><td></td>\n          <td>"},
      {[](HtmlGenerator &g) { g.endParameterName(true, false, true); },
       "&#160;</td>\n        </tr>\n        <tr>\n          <td></td>\n          <td>)</td>\n          <td></td><td>"},
      {[](HtmlGenerator &g) { g.endParameterName(false, false, false); }, "</td>\n        </tr>\n"},
      {[](HtmlGenerator &g) { g.exceptionEntry("throw", false); },
       "</td>\n        </tr>\n        <tr>\n          <td align=\"right\">throw</td><td>(</td><td colspan=\"2\">"},
      {[](HtmlGenerator &g) { g.exceptionEntry(0, false); },
       "</td>\n        </tr>\n        <tr>\n          <td align=\"right\"></td><td></td><td colspan=\"2\">"},
      {[](HtmlGenerator &g) { g.writeSummaryLink(0, "pub-types", "Types", false); },
       " &#124;\n<a href=\"#pub-types\">Types</a>"},
      {[](HtmlGenerator &g) { g.writeInheritedSectionTitle("pub_b", 0, "classB", "", "Public", "B&C"); },
       "<tr class=\"inherit_header pub_b\"><td colspan=\"2\" onclick=\"javascript:toggleInherit('pub_b')\">"
       "<img src=\"closed.png\" alt=\"-\"/>&#160;Public inherited from <a class=\"el\" "
       "href=\"classB.html\">B&amp;C</a></td></tr>\n"},
  };
  for (const Case &c : cases)
  {
    // A fresh area, so that the rows open their table; only the rows are compared.
    std::string out = page([&](HtmlGenerator &g) {
      g.startMemberSections();
      c.write(g);
    });
    // The prefix is removed only where it is present, because cases such as endParameterName()
    // write cells without opening a table. No closing tag appears, as endMemberSections() is not
    // called.
    const std::string table = "<table class=\"memberdecls\">\n";
    if (out.compare(0, table.size(), table) == 0) out = out.substr(table.size());
    EXPECT_EQ(out, c.expected);
  }
}

TEST_F(HtmlMarkupTest, ConstraintListClosesTheTermBeforeTheDescription)
{
  std::string out = page([](HtmlGenerator &g) {
    // The three pairs that follow fill one table row from left to right, name, type and
    // description, so their order matters. The list's start closes the dt and opens the dd that
    // holds the table, and its end closes everything again.
    g.startConstraintList("Type Constraints");
    g.startConstraintParam();
    g.endConstraintParam();
    g.startConstraintType();
    g.endConstraintType();
    g.startConstraintDocs();
    g.endConstraintDocs();
    g.endConstraintList();
  });
  EXPECT_EQ(out, "<div class=\"typeconstraint\">\n<dl><dt><b>Type Constraints</b></dt><dd>\n"
                 "<table border=\"0\" cellspacing=\"2\" cellpadding=\"0\">\n"
                 "<tr><td valign=\"top\"><em></em></td><td>&#160;:</td><td valign=\"top\"><em></em></td>"
                 "<td>&#160;</td></tr>\n</table>\n</dd>\n</dl>\n</div>\n");
}

// ---------------------------------------------------------------------------
// Collapsible sections

TEST_F(HtmlMarkupTest, GraphSectionsWithAndWithoutDynamicSections)
{
  // The sections frame whatever graph they hold; the graph's own fragment
  // is left out of the comparison.
  DirDef dd("src/");
  // The graph is given a pointer to dd and the lambda below refers to deps, so both must outlive
  // every page() call in this test.
  DotDirDeps deps(&dd);
  auto twoGraphs = [&deps](HtmlGenerator &g) {
    g.startDirDepGraph();
    g.writeString("Call graph");
    g.endDirDepGraph(deps);
    g.startDirDepGraph();
    g.endDirDepGraph(deps);
  };
  auto frame = [](std::string s) {
    // Each round cuts one graph fragment, from its centered div through the comment end and
    // newline, which are 5 characters. This relies on every fragment ending in such a comment; the
    // text on either side is joined, and the loop stops when no such div is left.
    size_t b;
    while ((b = s.find("<div class=\"center\">")) != std::string::npos) s.erase(b, s.find(" -->\n", b) + 5 - b);
    return s;
  };
  EXPECT_EQ(frame(page(twoGraphs)), "<div class=\"dynheader\">\nCall graph</div>\n<div class=\"dyncontent\">\n</div>\n"
                                    "<div class=\"dynheader\">\n</div>\n<div class=\"dyncontent\">\n</div>\n");

  Config_getBool("HTML_DYNAMIC_SECTIONS") = true;
  Config::optionsChanged();
  resetHtmlGenState();
  Config_getBool("CREATE_SUBDIRS") = true;
  Config::optionsChanged();
  std::string dyn = frame(page(twoGraphs, "d1/d2/page"));
  // Only the text before the title is compared here, which covers the clickable header. The image
  // path climbs two levels because the page lies in d1/d2.
  EXPECT_EQ(dyn.substr(0, dyn.find("Call graph")),
            "<div id=\"dynsection-0\" onclick=\"return toggleVisibility(this)\" class=\"dynheader closed\" "
            "style=\"cursor:pointer;\">\n  <img id=\"dynsection-0-trigger\" src=\"../../closed.png\" alt=\"+\"/> ");
  // The summary starts visible and the content hidden, and both ids extend the header's id. The
  // search covers both blocks in one string, so their order is checked too.
  EXPECT_NE(dyn.find("<div id=\"dynsection-0-summary\" class=\"dynsummary\" style=\"display:block;\">\n</div>\n"
                     "<div id=\"dynsection-0-content\" class=\"dyncontent\" style=\"display:none;\">\n</div>\n"),
            std::string::npos);
  EXPECT_NE(dyn.find("id=\"dynsection-1-content\""), std::string::npos);
  // The numbers start again on every page.
  EXPECT_NE(page(twoGraphs).find("id=\"dynsection-0\""), std::string::npos);
  // TearDown() makes no such call, so the test resets the manager itself, while dd and deps still
  // exist.
  DotManager::reset();
}

TEST_F(HtmlMarkupTest, ClassDiagramMapIsNamedAfterTheEscapedClass)
{
  std::string out = page([](HtmlGenerator &g) {
    g.startClassDiagram();
    // The diagram is built from a pointer to this local class, so both stay in scope until
    // endClassDiagram() has written the map.
    ClassDef a("a.h", 1, 1, "A<int>", ClassDef::Class);
    ClassDiagram diagram(&a);
    g.endClassDiagram(diagram, "classA__inherit__graph", "A<int>");
  });
  // The image finds its map by name, so usemap, after its #, must carry the same escaped text as
  // the map's name. The image file uses the separate file name argument. A search is used because
  // only this part of the output matters here.
  EXPECT_NE(out.find("  <img src=\"classA__inherit__graph.png\" usemap=\"#A&lt;int&gt;_map\" alt=\"\"/>\n"
                     "  <map id=\"A&lt;int&gt;_map\" name=\"A&lt;int&gt;_map\">\n"),
            std::string::npos)
      << out;
}
