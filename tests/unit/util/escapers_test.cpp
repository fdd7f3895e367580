#include "util/util_test_util.h"

#include <vector>

#include "base/ftextstream.h"
#include "model/lumenta.h"
#include "qgstring.h"
#include "testsupport/mutate.h"

namespace
{

std::string latex(const char *s, bool insideTabbing = FALSE, bool insidePre = FALSE, bool insideItem = FALSE)
{
  QGString out;
  {
    FTextStream t(&out);
    filterLatexString(t, s, insideTabbing, insidePre, insideItem);
  }
  return out.data() ? std::string(out.data(), out.length()) : std::string();
}

} // namespace

TEST_F(UtilTest, ConvertToXmlAndHtml)
{
  EXPECT_EQ(str(convertToXML("a<b & 'c'")), "a&lt;b &amp; &apos;c&apos;");
  // Control characters but tab, LF and CR cannot stand in XML: they are dropped.
  EXPECT_EQ(str(convertToXML("\"x\">\f\xc3\xa9")), "&quot;x&quot;&gt;\xc3\xa9");
  EXPECT_EQ(str(convertToXML("a\tb\nc\rd\x01\x1f\x7f")), "a\tb\nc\rd\x7f");
  EXPECT_EQ(str(convertToXML(0)), "");
  EXPECT_EQ(str(convertToHtml("a<b & 'c' \"d\">", FALSE)), "a&lt;b &amp; &#39;c&#39; &quot;d&quot;&gt;");

  static const struct
  {
    const char *in;
    const char *kept;    // keepEntities set
    const char *escaped; // keepEntities off
  } cases[] = {
      {"&copy; &#169;", "&copy; &#169;", "&amp;copy; &amp;#169;"},
      {"a & b", "a &amp; b", "a &amp; b"},
      {"&abc", "&amp;abc", "&amp;abc"},
      {"&;", "&;", "&amp;;"},
      {"&x_1\xc3\xa9;<", "&x_1\xc3\xa9;&lt;", "&amp;x_1\xc3\xa9;&lt;"},
      {"&", "&amp;", "&amp;"},
      // as in XML, a control character of a name is dropped
      {"a\001b\f\tc\n\037", "ab\tc\n", "ab\tc\n"},
  };
  for (const auto &c : cases)
  {
    EXPECT_EQ(str(convertToHtml(c.in, TRUE)), c.kept) << c.in;
    EXPECT_EQ(str(convertToHtml(c.in, FALSE)), c.escaped) << c.in;
  }
}

TEST_F(UtilTest, EscapersKeepLongTextsWhole)
{
  std::string in, expected;
  for (int i = 0; i < 5000; i++)
  {
    in += "<x>";
    expected += "&lt;x&gt;";
  }
  EXPECT_EQ(str(convertToXML(in.c_str())), expected);
  EXPECT_EQ(str(convertToXML("short")), "short"); // the reused buffer starts afresh
}

// Both quotes, the backslash and control characters are escaped; markup
// and entities stay as they are (the search results are HTML).
TEST_F(UtilTest, ConvertToJSLiteralEscapesOnlyWhatEndsTheLiteral)
{
  static const struct
  {
    const char *in;
    const char *out;
  } cases[] = {
      {"it's", "it\\'s"},
      {"say \"hi\"", "say \\\"hi\\\""},
      {"a\\b", "a\\\\b"},
      {"pair_traits&lt; T,\nint &gt;", "pair_traits&lt; T,\\nint &gt;"},
      {"tab\there\r\f\b", "tab\\there\\r\\f\\b"},
      {"&copy; \xc3\xa4", "&copy; \xc3\xa4"},
      {"", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(str(convertToJSLiteral(c.in)), c.out) << c.in;
  EXPECT_TRUE(convertToJSLiteral(0).isNull());
}

// The appending forms write what the converters return, for every byte
// and where the escapes meet; markup text in a literal as the two in turn.
TEST_F(UtilTest, AppendedEscapesMatchTheConverters)
{
  std::string every;
  for (int c = 1; c < 256; c++) every += (char)c;
  for (const char *in :
       {every.c_str(), "", "plain", "<a href='x'>\\\n\"&amp;</a>\x01\t", "''''", "&", "&copy;\t&\x08;&auml;"})
  {
    std::string js = "[", xmlJs = "[", jsString = "[";
    appendJSLiteral(js, in);
    appendXMLAsJSLiteral(xmlJs, in);
    appendJSString(jsString, in);
    EXPECT_EQ(js, "[" + str(convertToJSLiteral(in))) << in;
    EXPECT_EQ(xmlJs, "[" + str(convertToJSLiteral(convertToXML(in)))) << in;
    EXPECT_EQ(jsString, "[" + str(convertToJSString(in))) << in;
  }
  std::string none = "x";
  appendJSLiteral(none, 0);
  appendXMLAsJSLiteral(none, 0);
  appendJSString(none, 0);
  EXPECT_EQ(none, "x");
}

TEST_F(UtilTest, ConvertToJSStringAndEntities)
{
  EXPECT_EQ(str(convertToJSString("say \"hi\" \\ &copy;")), "say \\\"hi\\\" \\\\ \xc2\xa9");
  EXPECT_EQ(str(convertCharEntitiesToUTF8("&Auml;&auml;&foo;&#65;")), "\xc3\x84\xc3\xa4&foo;&#65;");
  // A control character would end the line or the literal of the script.
  EXPECT_EQ(str(convertToJSString("a<T,\nint>\r\t\x01\x1f\x7f")), "a<T,\\nint>\\r\\t\\u0001\\u001f\x7f");
  EXPECT_EQ(str(convertCharEntitiesToUTF8("")), "");
  EXPECT_EQ(str(convertCharEntitiesToUTF8("&amp;&lt;&tm;&trade;x")), "&amp;&lt;\xe2\x84\xa2\xe2\x84\xa2x");
  // only "&letters;" is looked up; the rest stays as written
  EXPECT_EQ(str(convertCharEntitiesToUTF8("a && b &&copy; &_x; &co py; &copy")), "a && b &\xc2\xa9 &_x; &co py; &copy");
  EXPECT_EQ(str(convertCharEntitiesToUTF8("no entity")), "no entity");

  static const struct
  {
    const char *name;
    unsigned code;
  } rows[] = {{"copy", 0xA9},    {"reg", 0xAE},     {"nbsp", 0xA0},     {"Yuml", 0x178},   {"sigmaf", 0x3C2},
              {"prime", 0x2032}, {"Prime", 0x2033}, {"empty", 0x2205},  {"minus", 0x2212}, {"sdot", 0x22C5},
              {"lceil", 0x2308}, {"rceil", 0x2309}, {"lfloor", 0x230A}, {"rfloor", 0x230B}};
  for (const auto &r : rows)
  {
    QString expected(QChar((ushort)r.code));
    EXPECT_EQ(str(convertCharEntitiesToUTF8(QCString("&") + r.name + ";")), str(expected.utf8())) << r.name;
  }
}

TEST_F(UtilTest, FilterLatexString)
{
  Config_getBool("PDF_HYPERLINKS") = FALSE;
  Config::optionsChanged();
  static const struct
  {
    const char *in;
    bool tabbing, pre, item;
    const char *out;
  } cases[] = {
      {"MyClass::my_func", FALSE, FALSE, FALSE, "My\\-Class\\-::my\\-\\_\\-func"},
      {"MyClass::my_func", TRUE, FALSE, FALSE, "MyClass::my\\_func"},
      {"a.b", FALSE, FALSE, FALSE, "a.\\-b"},
      {"A B", FALSE, FALSE, FALSE, "A B"},
      {"a\tB", FALSE, FALSE, FALSE, "a\t\\-B"},
      {"[]", FALSE, FALSE, FALSE, "[$\\,$]"},
      {"[]", FALSE, FALSE, TRUE, "\\mbox{[}$\\,$\\mbox{]}"},
      {"#$%^&*{}<>~|", FALSE, FALSE, FALSE, "\\#\\$\\%$^\\wedge$\\&$\\ast$\\{\\}$<$$>$$\\sim$$|$"},
      {"a-b\"", FALSE, FALSE, FALSE, "a-\\/b\\char`\\\"{}"},
      {"\\<\\>\\n", FALSE, FALSE, FALSE, "$<$$>$\\textbackslash{}n"},
      {"\\", FALSE, FALSE, FALSE, "\\textbackslash{}"},
      {"\\{_}#", FALSE, TRUE, FALSE, "\\(\\backslash\\)\\{\\_\\}#"},
      {"\xc3\xa9t\xc3\xa9", FALSE, FALSE, FALSE, "\xc3\xa9t\xc3\xa9"},
      {"x.\xc3\xa9", FALSE, FALSE, FALSE, "x.\\-\xc3\xa9"},
      {"", FALSE, FALSE, FALSE, ""},
      // control characters are no text to LaTeX: dropped, in code too
      {"a\x01"
       "b\x1b\x7f c",
       FALSE, FALSE, FALSE, "ab c"},
      {"a\x01\tb\x1b", FALSE, TRUE, FALSE, "a\tb"},
  };
  for (const auto &c : cases)
  {
    EXPECT_EQ(latex(c.in, c.tabbing, c.pre, c.item), c.out) << c.in;
  }
  EXPECT_EQ(latex(0), "");
  Config_getBool("PDF_HYPERLINKS") = TRUE;
  Config::optionsChanged();
  EXPECT_EQ(latex("[]"), "\\mbox{[}$\\,$\\mbox{]}");
}

// A label holds any byte: the ones TeX reads as themselves stay, so the
// labels of ordinary names are as before; every other one is written as "+"
// and its hex code.
TEST_F(UtilTest, LatexLabelsAndFileNamesHoldAnyByte)
{
  static const struct
  {
    const char *file;
    const char *anchor;
    bool markAnchor;
    const char *label;
  } cases[] = {
      {"class_my__thing", "a1b2c3", false, "class_my__thing_a1b2c3"},
      {"d3/d1f/struct_s-1.x", 0, false, "struct_s-1.x"},
      {0, "sec", false, "sec"},
      {0, "sec", true, "_sec"},
      {"page", "", true, "page"},
      {"a#b_8h", 0, false, "a+23b_8h"},
      {"a~b_8h", "x", false, "a+7Eb_8h_x"},
      {"a\"b'c", 0, false, "a+22b+27c"},
      {"T<'~'>", 0, false, "T+3C+27+7E+27+3E"},
      {0, "%$&{}\\^ @!|[]:,;=+`", false, "+25+24+26+7B+7D+5C+5E+20+40+21+7C+5B+5D+3A+2C+3B+3D+2B+60"},
      {"c\x01\x1b\x7f", "n\n\t", false, "c+01+1B+7F_n+0A+09"},
      {"\xc3\xa9\xff", 0, false, "+C3+A9+FF"},
      {0, 0, false, ""},
  };
  for (const auto &c : cases)
  {
    EXPECT_EQ(str(latexLabel(c.file, c.anchor, c.markAnchor)), c.label) << (c.file ? c.file : "(null)");
  }
  // a page's file name keeps its directories
  EXPECT_EQ(str(latexFileName("d3/d1f/a#b_8h")), "d3/d1f/a+23b_8h");
  EXPECT_EQ(str(latexFileName("class_t_3_01\"~'_01_4")), "class_t_3_01+22+7E+27_01_4");
  EXPECT_EQ(str(latexFileName(0)), "");
}

// An argument such as a contents line holds one paragraph: empty lines and
// \par become blanks; line ends, a forced line break and \parbox stay.
TEST_F(UtilTest, LatexOneParagraph)
{
  static const struct
  {
    const char *in;
    const char *out;
  } cases[] = {
      {"Brief A.\n\nDetail A.", "Brief A. Detail A."},
      {"a\n \t\n\n  b", "a b"},
      {"a\nb c", "a\nb c"},
      {"a\\par b\\par", "a  b "},
      {"a\\par{}b", "a {}b"},
      {"\\parbox{x} \\\\par", "\\parbox{x} \\\\par"},
      {"\\\\\\par", "\\\\ "},
      {"", ""},
  };
  for (const auto &c : cases)
  {
    EXPECT_EQ(str(latexOneParagraph(c.in)), c.out) << c.in;
  }
  EXPECT_EQ(str(latexOneParagraph(0)), "");
}

TEST_F(UtilTest, RtfBookmarksCountLikeLetters)
{
  EXPECT_EQ(str(rtfFormatBmkStr("first")), "AAAAAAAAAA");
  for (int i = 2; i <= 26; i++) rtfFormatBmkStr(QCString().setNum(i));
  EXPECT_EQ(str(rtfFormatBmkStr("27th")), "AAAAAAAABA");
  EXPECT_EQ(str(rtfFormatBmkStr("first")), "AAAAAAAAAA");
  EXPECT_EQ(str(rtfFormatBmkStr("28th")), "AAAAAAAABB");
  // an empty anchor is a name like any other, without a complaint
  testing::internal::CaptureStderr();
  EXPECT_EQ(str(rtfFormatBmkStr("")), "AAAAAAAABC");
  EXPECT_EQ(str(rtfFormatBmkStr(0)), "AAAAAAAABC");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(UtilTest, SmallTextFilters)
{
  EXPECT_EQ(str(filterTitle("%MyClass is 100%")), "MyClass is 100%");
  EXPECT_EQ(str(filterTitle("%_x %%a %1")), "_x %a %1");
  EXPECT_EQ(str(correctURL("HTTP://x.org/a", "../")), "../HTTP://x.org/a");
  EXPECT_EQ(str(correctURL("http://x.org/a", "../")), "http://x.org/a");
  EXPECT_EQ(str(correctURL("file:a", "../")), "file:a");
  EXPECT_EQ(str(correctURL("a.html", "")), "a.html");
  EXPECT_EQ(str(correctURL("a.html", "../../")), "../../a.html");
}

TEST_F(UtilTest, StripExtension)
{
  QCString saved = Lumenta::htmlFileExtension;
  Lumenta::htmlFileExtension = ".html";
  EXPECT_EQ(str(stripExtension("index.html")), "index");
  EXPECT_EQ(str(stripExtension("index.htm")), "index.htm");
  EXPECT_EQ(str(stripExtension("index.HTML")), "index.HTML");
  EXPECT_EQ(str(stripExtension(".html")), "");
  Lumenta::htmlFileExtension = saved;
}

TEST_F(UtilTest, StripIndentation)
{
  EXPECT_EQ(str(stripIndentation("    a\n\n    b\n")), "a\n\nb\n");
  EXPECT_EQ(str(stripIndentation("  a\n    b")), "a\n  b");
  EXPECT_EQ(str(stripIndentation("a\n  b")), "a\n  b");
  EXPECT_EQ(str(stripIndentation(" \t \n  ")), "\n");
  EXPECT_EQ(str(stripIndentation("")), "");
  Config_getInt("TAB_SIZE") = 8;
  Config::optionsChanged();
  resetUtilState();
  EXPECT_EQ(str(stripIndentation("    a\n\tb\n")), "a\n    b\n");
}

TEST_F(UtilTest, ExtractBlock)
{
  const char *text = "x\n//[s]\nline1\nline2\n//[s]\nrest";
  EXPECT_EQ(str(extractBlock(text, "[s]")), "line1\nline2\n");
  EXPECT_EQ(str(extractBlock(text, "[t]")), "");
  EXPECT_EQ(str(extractBlock("a [s] only once\n", "[s]")), "");
  EXPECT_EQ(str(extractBlock("[s] a [s]\nb\n", "[s]")), "b\n");
  EXPECT_EQ(str(extractBlock("x\n[s]\nb\n[s]", "[s]")), "b\n[s]");
  EXPECT_EQ(str(extractBlock("x\n[s] y [s]", "[s]")), "[s] y [s]");
}

// Random bytes, and texts cut anywhere, through every escaper: no read past
// the end of a text (an entity or a backslash cut off at the end).
TEST_F(UtilTest, EscapersOnTruncatedAndMutatedText)
{
  const std::string seed = "&copy;&#169;&x \\<a>_[b] \"q\" %T\t\n  x\n[m]\n\xc3\xa9\n[m]\n&";
  std::vector<std::string> texts = truncations(seed);
  texts.push_back(seed);
  // Cut anywhere, then one byte replaced; a NUL would only cut the text.
  Mutator mutate(3);
  std::string noNul;
  for (int c = 1; c < 256; c++) noNul += (char)c;
  mutate.alphabet(noNul).replaceOnly().maxEdits(1);
  for (int round = 0; round < 3; round++)
    for (const std::string &cut : truncations(seed)) texts.push_back(mutate(cut));
  for (const std::string &text : texts)
  {
    const char *s = text.c_str();
    convertToXML(s);
    convertToHtml(s, TRUE);
    for (const QCString &js : {convertToJSString(s), convertToJSLiteral(s)})
      for (uint i = 0; i < js.length(); i++) EXPECT_GE((unsigned char)js.at(i), 0x20u) << "control byte in a script";
    convertCharEntitiesToUTF8(s);
    for (int mode = 0; mode < 8; mode++) latex(s, mode & 1, mode & 2, mode & 4);
    filterTitle(s);
    stripIndentation(s);
    extractBlock(s, "[m]");
    EXPECT_EQ(str(convertToXML(s)).find('<'), std::string::npos);
  }
}

TEST_F(UtilTest, FilterLatexStringUnicode)
{
  // Text pdflatex sets passes unchanged; Cyrillic runs switch to T2A; any
  // other character, or a byte that starts no UTF-8 character, is boxed and
  // the first one returned.
  static const struct
  {
    const char *in;
    const char *out;
    uint first;
  } cases[] = {
      {"caf\xc3\xa9 \xce\xb1\xce\xa9", "caf\xc3\xa9 \xce\xb1\xce\xa9", 0},
      {"\xd0\x9f\xd1\x80\xd0\xb8 x", "\\LumeCyrillic{\xd0\x9f\xd1\x80\xd0\xb8} x", 0},
      {"a\xd0\x96", "a\\LumeCyrillic{\xd0\x96}", 0},
      {"\xf0\x9f\x98\x80 \xe4\xb8\xad", "\\LumeCodePoint{1F600} \\LumeCodePoint{4E2D}", 0x1F600},
      {"x\xff"
       "y",
       "x\\LumeCodePoint{FFFD}y", 0xFFFD},
      {"\xe4\xb8", "\\LumeCodePoint{FFFD}", 0xFFFD},
      {"\xc0\xaf"
       "a",
       "\\LumeCodePoint{FFFD}a", 0xFFFD},
  };
  for (const auto &c : cases)
  {
    EXPECT_EQ(latex(c.in), c.out) << c.in;
    QGString out;
    FTextStream t(&out);
    EXPECT_EQ(filterLatexString(t, c.in), c.first) << c.in;
  }
  // inside a listing too
  EXPECT_EQ(latex("\xd0\x96_\xf0\x9f\x98\x80", FALSE, TRUE), "\\LumeCyrillic{\xd0\x96}\\_\\LumeCodePoint{1F600}");
}
