// The man page generator: section suffixes and file names, the one troff
// escaper behind docify, writeChar, codify and the visitor's filter, the
// title head, the line and paragraph state the operations leave, and the
// link pages of members.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "qgstring.h"
#include "config/config_test_util.h"
#include "model/lumenta.h"
#include "output/mandocvisitor.h"
#include "output/mangen.h"
#include "translator/language.h"
#include "util/util.h"

namespace
{

std::string str(const QCString &q) { return q.data() ? std::string(q.data()) : std::string(); }

std::string readFile(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class ManGenTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    freshConfig();
    setTranslator("english");
    Config::optionsChanged();
    resetUtilState();
    Config_getString("MAN_OUTPUT") = dir.path().c_str();
    Config_getString("MAN_EXTENSION") = ".3";
    Config_getInt("TAB_SIZE") = 4;
    Config::optionsChanged();
    Lumenta::spaces = "    ";
  }
  void TearDown() override
  {
    Config::optionsChanged();
    resetUtilState();
    Config::deleteInstance();
  }

  //! The text of the page "page" after `fn` has written into it.
  std::string page(const std::function<void(ManGenerator &)> &fn)
  {
    ManGenerator::init();
    ManGenerator g;
    g.startFile("page", "page", "title");
    fn(g);
    g.endFile();
    return readFile(dir.path() + "/man3/page.3");
  }

  ScratchDir dir;
};

} // namespace

TEST_F(ManGenTest, SectionSuffixes)
{
  const std::pair<const char *, const char *> cases[] = {
      {"", "3"},
      {".", "3"},
      {".3", "3"},
      {"3", "3"},
      {".3x", "3x"},
      {"8", "8"},
      {".0", "30"},
      {"9", "39"},
      {"n", "3n"},
      {".n", "3n"},
      {"\xc3\xa9", "3\xc3\xa9"},
  };
  for (const auto &c : cases)
  {
    Config_getString("MAN_EXTENSION") = c.first;
    Config::optionsChanged();
    EXPECT_EQ(c.second, str(getExtension())) << "MAN_EXTENSION [" << c.first << "]";
  }
}

TEST_F(ManGenTest, FileNames)
{
  struct Case
  {
    const char *ext;
    const char *name;
    const char *file;
  };
  const Case cases[] = {
      {".3", "ns::Klass", "ns_Klass.3"},
      {".3", "a:b", "a_b.3"},
      {".3", "a:::b", "a__b.3"},
      {".3", "operator<<", "operator__.3"},
      {".3", "foo.3", "foo.3"},
      {".3", "foo.3x", "foo.3x.3"},
      {".3x", "foo.3x", "foo.3x"},
      {".3", "", ".3"},
      {".3", 0, "noname"},
      // A blank would end the name of a sourced page.
      {".3", "Foo< int >", "Foo__int__.3"},
      {".3", "a/b&c*d", "a_b_c_d.3"},
  };
  for (const Case &c : cases)
  {
    Config_getString("MAN_EXTENSION") = c.ext;
    Config::optionsChanged();
    EXPECT_EQ(c.file, str(buildFileName(c.name))) << (c.name ? c.name : "(null)");
  }
  // A name past the file systems' limit is cut and made unique by its hash.
  Config_getString("MAN_EXTENSION") = ".3";
  Config::optionsChanged();
  std::string longName = "Assignment<" + std::string(300, 'x') + ">";
  std::string other = "Assignment<" + std::string(300, 'x') + "y>";
  std::string file = str(buildFileName(longName.c_str()));
  EXPECT_EQ(96u + 32u + 2u, file.size());
  EXPECT_EQ("Assignment_xxx", file.substr(0, 14));
  EXPECT_EQ(".3", file.substr(file.size() - 2));
  EXPECT_EQ(file, str(buildFileName(longName.c_str())));
  EXPECT_NE(file, str(buildFileName(other.c_str())));
}

// One table for the four writers of text: they share the escaper and differ
// only where code expands tabs and keeps characters whole.
TEST_F(ManGenTest, EscapingMatrix)
{
  using Writer = std::function<void(ManGenerator &, const char *)>;
  Writer docify = [](ManGenerator &g, const char *s) { g.docify(s); };
  Writer codify = [](ManGenerator &g, const char *s) { g.codify(s); };
  Writer chars = [](ManGenerator &g, const char *s) {
    for (const char *p = s; *p; p++) g.writeChar(*p);
  };
  auto viaGenerator = [&](const Writer &w, const char *in) {
    std::string out = page([&](ManGenerator &g) { w(g, in); });
    return out.substr(0, out.size() - 1); // endFile's line end
  };
  auto viaFilter = [](const char *in) {
    QGString buf;
    {
      FTextStream t(&buf);
      DevNullCodeDocInterface ci;
      ManDocVisitor v(t, ci);
      v.filter(in);
    }
    return std::string(buf.data() ? buf.data() : "");
  };
  struct Case
  {
    const char *in;
    const char *text; // docify, writeChar and filter
    const char *code;
  };
  const Case cases[] = {
      {"x.y", "x\\&.y", "x\\&.y"},
      {".start", "\\&.start", "\\&.start"},
      {"back\\nslash", "back\\enslash", "back\\enslash"},
      {"'a'", "\\&'a\\&'", "\\&'a\\&'"},
      // A double quote stays one, and ends no macro argument.
      {"say \"hi\"", "say \\(dqhi\\(dq", "say \\(dqhi\\(dq"},
      // troff rejects control characters: they are dropped.
      {"a\x01"
       "b\x0b\x1b\r\x7f\n",
       "ab\n", "ab\n"},
      {"a\tb", "a\tb", "a   b"},
      {"l1\n.l2", "l1\n\\&.l2", "l1\n\\&.l2"},
      {"\xc3\xbc", "\xc3\xbc", "\xc3\xbc"},
      // A broken sequence keeps the line end and the full stop after it.
      {"\xe2\n.x", "\xe2\n\\&.x", "\xe2\n\\&.x"},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(c.text, viaGenerator(docify, c.in)) << "docify " << c.in;
    EXPECT_EQ(c.text, viaGenerator(chars, c.in)) << "writeChar " << c.in;
    EXPECT_EQ(c.text, viaFilter(c.in)) << "filter " << c.in;
    EXPECT_EQ(c.code, viaGenerator(codify, c.in)) << "codify " << c.in;
  }
}

TEST_F(ManGenTest, LineStateOfText)
{
  page([](ManGenerator &g) {
    g.docify("x\n");
    EXPECT_TRUE(g.atFirstCol());
    EXPECT_FALSE(g.atParagraph());
    g.docify("");
    EXPECT_FALSE(g.atFirstCol());
    g.docify(0);
    EXPECT_FALSE(g.atFirstCol());
    // A code line that ends in a full stop or a tab is still open.
    g.codify("\n.");
    EXPECT_FALSE(g.atFirstCol());
    g.codify("\n\t");
    EXPECT_FALSE(g.atFirstCol());
    EXPECT_EQ(4, g.column());
  });
  std::string out = page([](ManGenerator &g) {
    g.docify("x\n");
    g.startMemberDoc("", "", "", "", false);
  });
  EXPECT_EQ("x\n.SS \"", out.substr(0, 7)) << out;
}

TEST_F(ManGenTest, CodeTabsFollowColumns)
{
  struct Case
  {
    const char *in;
    const char *out;
    int col;
  };
  const Case cases[] = {
      {"abc\t|", "abc |", 5},
      {"abcd\t|", "abcd    |", 9},
      {"\xc3\xbc\xc3\xbc\xc3\xbc\t|", "\xc3\xbc\xc3\xbc\xc3\xbc |", 5},
      {"a.b\t|", "a\\&.b |", 5},
      {"x\n\t|", "x\n    |", 5},
  };
  for (const Case &c : cases)
  {
    int col = -1;
    std::string out = page([&](ManGenerator &g) {
      g.codify(c.in);
      col = g.column();
    });
    EXPECT_EQ(std::string(c.out) + "\n", out) << c.in;
    EXPECT_EQ(c.col, col) << c.in;
  }
}

TEST_F(ManGenTest, TitleHead)
{
  Config_getString("PROJECT_NUMBER") = "1.2";
  Config_getString("PROJECT_NAME") = "Demo";
  Config::optionsChanged();
  std::string date = str(dateToString(FALSE));
  std::string out = page([](ManGenerator &g) {
    g.endTitleHead("f", "Klass");
    EXPECT_TRUE(g.inTitleHeader());
    EXPECT_FALSE(g.atFirstCol());
    g.docify("brief");
    g.endSection(0, SectionInfo::Page);
    EXPECT_FALSE(g.inTitleHeader());
    EXPECT_TRUE(g.atFirstCol());
  });
  EXPECT_EQ(".TH \"Klass\" 3 \"" + date +
                "\" \"Version 1.2\" \"Demo\" \\\" -*- nroff -*-\n.ad l\n.nh\n"
                ".SH NAME\nKlass \\- brief\n\n",
            out);

  Config_getString("PROJECT_NUMBER") = "";
  Config_getString("PROJECT_NAME") = "";
  Config_getString("MAN_EXTENSION") = ".3x";
  Config::optionsChanged();
  ManGenerator::init();
  ManGenerator g;
  g.startFile("p", "odd", 0);
  g.endTitleHead("f", "'q\"uote\\n");
  g.endFile();
  EXPECT_EQ(".TH \"'q\\(dquote\\en\" 3x \"" + date +
                "\" \"Lumenta\" \\\" -*- nroff -*-\n.ad l\n.nh\n"
                ".SH NAME\n\\&'q\\(dquote\\en \\- \n",
            readFile(dir.path() + "/man3x/odd.3x"));

  // A quote or backslash in the project fields must not end the quoted
  // ".TH" argument early, a line end not the line, and a "%" is no page
  // number in the page titles that the man macros make of the fields.
  Config_getString("PROJECT_NUMBER") = "1\"b";
  Config_getString("PROJECT_NAME") = "My \"P\\n\"";
  Config::optionsChanged();
  ManGenerator g2;
  g2.startFile("p", "odd2", 0);
  g2.endTitleHead("f", "K");
  g2.endFile();
  std::string head = readFile(dir.path() + "/man3x/odd2.3x");
  EXPECT_EQ(".TH \"K\" 3x \"" + date + "\" \"Version 1\\(dqb\" \"My \\(dqP\\en\\(dq\" \\\" -*- nroff -*-\n",
            head.substr(0, head.find('\n') + 1));
  Config_getString("PROJECT_NUMBER") = "1%2";
  Config_getString("PROJECT_NAME") = "P %~\nx\x1b";
  Config::optionsChanged();
  ManGenerator g3;
  g3.startFile("p", "odd3", 0);
  g3.endTitleHead("f", "K%");
  g3.endFile();
  head = readFile(dir.path() + "/man3x/odd3.3x");
  EXPECT_EQ(".TH \"K\\N'37'\" 3x \"" + date + "\" \"Version 1\\N'37'2\" \"P \\N'37'~ x\" \\\" -*- nroff -*-\n",
            head.substr(0, head.find('\n') + 1));
}

// The brief that the page writers put after the title head stays on the
// NAME line, which whatis and apropos read; the first section ends it, and
// paragraphs after it open as usual.
TEST_F(ManGenTest, BriefStaysOnTheNameLine)
{
  auto head = [](const std::function<void(ManGenerator &)> &end) {
    return [end](ManGenerator &g) {
      g.endTitleHead("f", "Shape");
      g.endHeaderSection();
      g.startParagraph();
      g.docify("A shape.");
      g.writeString(" \n");
      g.endParagraph();
      end(g);
      g.startParagraph();
      g.docify("Body.");
    };
  };
  const struct
  {
    const char *name;
    std::function<void(ManGenerator &)> end;
    const char *rest;
  } cases[] = {
      {"synopsis", [](ManGenerator &g) { g.writeSynopsis(); }, ".SH SYNOPSIS\n.br\n.PP\n.PP\nBody\\&.\n"},
      {"group header",
       [](ManGenerator &g) {
         g.startGroupHeader(0);
         g.docify("Types");
         g.endGroupHeader(0);
         g.docify("x");
         g.startParagraph();
       },
       ".SH \"Types\"\n.PP \nx\n.PP\nBody\\&.\n"},
      {"title",
       [](ManGenerator &g) {
         g.startTitle();
         g.docify("T");
         g.endTitle();
       },
       ".SH \"T\"\n.PP\nBody\\&.\n"},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.name);
    std::string out = page(head(c.end));
    std::string name = out.substr(out.find(".SH NAME\n"));
    EXPECT_EQ(std::string(".SH NAME\nShape \\- A shape\\&. \n") + c.rest, name);
  }
}

// lexgrog, and so mandb and apropos, take the NAME line as "name \- what"
// and reject a name with blanks or an empty description: a page is named
// there by its identifier, and a page without a brief, or with one that
// shows nothing, is described by its title.
TEST_F(ManGenTest, NameLineNamesThePageByItsIdentifier)
{
  const struct
  {
    const char *manName, *title, *head, *brief, *nameLine;
  } cases[] = {
      {"shapes", "Geometry shapes", "Geometry shapes", "Shapes to draw.",
       "shapes \\- Geometry shapes. Shapes to draw\\&.\n"},
      {"shapes", "Geometry shapes", "Geometry shapes", "", "shapes \\- Geometry shapes. \n"},
      {"geometry", "Geometry", "Geometry", "", "geometry \\- Geometry. \n"},
      {"/src/fmt/", "fmt Directory Reference", "fmt Directory Reference", "", "fmt \\- fmt Directory Reference. \n"},
      {"Klass", "Klass Class Reference", "Klass", "", "Klass \\- Klass Class Reference\n"},
      {"Klass", "Klass Class Reference", "Klass", "A class.", "Klass \\- A class\\&.\n"},
      {"geo::Vec", "geo::Vec< T, N > Class Template Reference", "geo::Vec< T, N >", "",
       "geo::Vec \\- geo::Vec< T, N >. \n"},
      {"Foo< int >", "Foo< int > Class Template Reference", "Foo< int >", "", "Foo \\- Foo< int >. \n"},
      {"p::Box< K, V >", "p.Box< K, V > Class Reference", "p.Box< K, V >", "A box.",
       "p\\&.Box \\- p\\&.Box< K, V >. A box\\&.\n"},
      {"Gen< T >", "Gen< T > Class Reference", "Gen< T >", "A gen.", "Gen \\- Gen< T >. A gen\\&.\n"},
      {"N::In", "N.In Class Reference", "N.In", " \n", "N\\&.In \\- N\\&.In Class Reference\n"},
  };
  ManGenerator::init();
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.nameLine);
    {
      ManGenerator g;
      g.startFile("f", c.manName, c.title);
      g.endTitleHead("f", c.head);
      g.docify(c.brief);
      g.writeSynopsis();
      g.endFile();
    }
    std::string out = readFile(dir.path() + "/man3/" + str(buildFileName(c.manName)));
    size_t at = out.find(".SH NAME\n");
    ASSERT_NE(std::string::npos, at);
    EXPECT_EQ(std::string(c.nameLine) + ".SH SYNOPSIS\n", out.substr(at + 9, out.find(".br", at) - at - 9));
  }
}

TEST_F(ManGenTest, InitReportsADirectoryItCannotMake)
{
  std::string blocker = dir.file("file", "not a directory");
  Config_getString("MAN_OUTPUT") = blocker.c_str();
  Config::optionsChanged();
  EXPECT_EXIT(ManGenerator::init(), ::testing::ExitedWithCode(1), "Could not create output directory " + blocker);
  Config_getString("MAN_OUTPUT") = dir.path().c_str();
  Config::optionsChanged();
  dir.file("man3", "not a directory");
  EXPECT_EXIT(ManGenerator::init(), ::testing::ExitedWithCode(1),
              "Could not create output directory " + dir.path() + "/man3");
}

// The state each group of operations leaves, as the next macro line needs it.
TEST_F(ManGenTest, OperationsKeepTheLineState)
{
  std::string out = page([](ManGenerator &g) {
    g.startGroupHeader(0);
    g.docify("Public");
    g.endGroupHeader(0);
    EXPECT_TRUE(g.atFirstCol());
    EXPECT_TRUE(g.atParagraph());
    g.startParagraph(); // no second .PP
    g.startMemberList();
    g.startMemberItem("", 0, "");
    g.docify("int f()");
    g.endMemberItem();
    g.startMemberDescription("", "");
    g.docify("Brief.");
    g.endMemberDescription();
    g.endMemberList();
    g.startAnonTypeScope(0);
    EXPECT_TRUE(g.inTabbing());
    g.startMemberList();
    g.endAnonTypeScope(0);
    EXPECT_FALSE(g.inTabbing());
    g.startSimpleSect(BaseOutputDocInterface::Examples, 0, 0, "See");
    EXPECT_TRUE(g.atParagraph());
    g.startCodeFragment();
    g.codify("int x;\n");
    g.endCodeFragment();
    EXPECT_TRUE(g.atFirstCol());
    EXPECT_EQ(0, g.column());
    g.startMemberDoc("", "", "", "", false);
    g.docify("f");
    g.endMemberDoc(false);
    g.startParameterType(true, 0);
    g.docify("double");
    g.endParameterType();
    g.docify("radius");
  });
  EXPECT_EQ(".SH \"Public\"\n.PP \n\n.in +1c\n.ti -1c\n.RI \"int f()\"\n.br\n.RI \"\\fIBrief\\&.\\fP\""
            "\n.in -1c\n.PP\n\\fBSee\\fP\n.nf\nint x;\n.fi\n.SS \"f\"\ndouble radius\n",
            out);
}

// A long declaration broken by the page writer stays a row of whole
// arguments: no quote is left open or printed.
TEST_F(ManGenTest, LineBreaksInsideDeclarationRows)
{
  std::string out = page([](ManGenerator &g) {
    g.startMemberItem("", 0, "");
    g.docify("typedef Base");
    g.lineBreak(0);
    g.docify("< Q > B");
    g.endMemberItem();
    g.startMemberDescription("", "");
    g.docify("Brief");
    g.lineBreak(0);
    g.docify("more");
    g.endMemberDescription();
    g.lineBreak(0);
  });
  EXPECT_EQ(".in +1c\n\n.ti -1c\n.RI \"typedef Base\"\n.br\n.RI \"< Q > B\"\n.br"
            "\n.RI \"\\fIBrief\"\n.br\n.RI \"\\fImore\\fP\"\n.br\n\n",
            out);
}

// A line end in a text written into a quoted request argument would end
// the request and print the rest with a stray quote; outside it stays.
TEST_F(ManGenTest, LineEndsInsideRequestArguments)
{
  std::string out = page([](ManGenerator &g) {
    g.startMemberDoc("", "", "", "", false);
    g.docify("int f(int a,\n      int b)");
    g.endMemberDoc(false);
    g.startGroupHeader(0);
    g.docify("A\nB");
    g.endGroupHeader(0);
    g.startMemberItem("", 0, "");
    g.docify("x\ny");
    g.endMemberItem();
    g.docify("p\nq");
  });
  EXPECT_EQ(".SS \"int f(int a,       int b)\"\n\n.SH \"A B\"\n.PP \n.in +1c\n\n.ti -1c\n.RI \"x y\"\n.brp\nq\n", out);
}

TEST_F(ManGenTest, LinkPages)
{
  Config_getBool("MAN_LINKS") = TRUE;
  Config::optionsChanged();
  std::string man3 = dir.path() + "/man3";
  ManGenerator::init();
  ASSERT_EQ(0, symlink("/nonexistent/target", (man3 + "/linked.3").c_str()));
  {
    ManGenerator g;
    g.startLumeAnchor("f", "ns::Klass", "a", "ns::Klass::run", "()");
    g.startLumeAnchor("f", "Other", "a", "Other::run", "()");
    g.startLumeAnchor("f", "Foo< int >", "a", "Foo< int >::get", "()");
    g.startLumeAnchor("f", "ns::Klass", "a", "linked", "()");
  }
  EXPECT_EQ(".so man3/ns_Klass.3\n", readFile(man3 + "/run.3"));
  EXPECT_EQ(".so man3/Foo__int__.3\n", readFile(man3 + "/get.3"));
  char target[64] = {0};
  ASSERT_GT(readlink((man3 + "/linked.3").c_str(), target, sizeof(target) - 1), 0);
  EXPECT_STREQ("/nonexistent/target", target);

  Config_getBool("MAN_LINKS") = FALSE;
  Config::optionsChanged();
  ManGenerator g;
  g.startLumeAnchor("f", "Klass", "a", "Klass::stop", "()");
  struct stat st;
  EXPECT_NE(0, lstat((man3 + "/stop.3").c_str(), &st));
}
