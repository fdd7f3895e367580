// The DocBook output's files and writers: the code writer's lines, the
// escaped listing text, the shared element writers, member entries and
// sections, the compound and page files with their include lines, and the
// book of an empty model.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "qgstring.h"
#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "config/config_test_util.h"
#include "config/message.h"
#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberlist.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "output/docbookgen.h"
#include "output/docbookvisitor.h"
#include "output/xmlgen.h"
#include "testsupport/memberdef_support.h"

namespace
{

// The tests run the DocBook writers on a small hand-made model and compare their output byte for
// byte, down to the indentation. Writers that take a stream are captured through written(), on
// which entry() and book() are built. Compound writers do two things: they write a file of their
// own into the scratch directory, read back with file(), and append an include line to the stream
// they are given, which becomes the book. Options and the Lumenta globals are shared between
// tests, so SetUp sets them and TearDown puts them back.
std::string str(const QGString &g) { return g.data() ? std::string(g.data()) : std::string(); }

//! What `fn` writes into a string stream.
std::string written(const std::function<void(FTextStream &)> &fn)
{
  QGString buf;
  {
    // The inner block ends the stream before the buffer is read, so nothing can still be waiting
    // in the stream.
    FTextStream t(&buf);
    fn(t);
  }
  return str(buf);
}

// A file that does not exist reads as an empty string, so a missing output shows up as a failed
// comparison.
std::string readFile(const std::string &name)
{
  std::ifstream in(name);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const std::string g_head = "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n";
// Sections, chapters and the book all carry these same attributes, so the expected headers are put
// together from this one text.
const std::string g_ns =
    "xmlns=\"http://docbook.org/ns/docbook\" version=\"5.0\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";

std::string include(const std::string &name, const char *indent = "        ")
{
  // The parentheses matter: they make a std::string first, since two plain character pointers
  // cannot be added. The default indent is that of the book; an include inside a page or group
  // file is expected with an empty one.
  return indent + ("<xi:include href=\"" + name) + ".xml\" xmlns:xi=\"http://www.w3.org/2001/XInclude\"/>\n";
}

// Points the DocBook output at a scratch directory and adds shortcuts for members, entries and
// files. The googletest framework makes a new fixture object per test, so each test starts with a
// directory of its own.
class DocbookGenTest : public MemberModelTest
{
protected:
  void SetUp() override
  {
    MemberModelTest::SetUp();
    Config::optionsChanged();
    // The column numbers in the listing tests rest on this width: tab stops lie at 4, 8 and 12.
    Config_getInt("TAB_SIZE") = 4;
    Config_getString("DOCBOOK_OUTPUT") = dir.path().c_str();
    Config_getString("PROJECT_NAME") = "Demo";
    // Options are written directly into the configuration, so the change is announced afterwards.
    // Tests that alter an option later do the same.
    Config::optionsChanged();
    Lumenta::generatingXmlOutput = TRUE;
  }
  void TearDown() override
  {
    Lumenta::generatingXmlOutput = FALSE;
    // The main page is a definition made by a test, so the global pointer is cleared before the
    // base fixture takes its turn.
    Lumenta::mainPage = 0;
    // Sections entered by one test must not be found by the next, and the null keeps the freed
    // dictionary from being used again.
    delete Lumenta::sectionDict;
    Lumenta::sectionDict = 0;
    // One test provokes a write that fails; whatever was noted about it is dropped here so that
    // later tests start fresh.
    ReplaceFile::resetFailures();
    Config::optionsChanged();
    MemberModelTest::TearDown();
  }

  //! A member of class A with the given anchor, as a tag file gives it.
  MemberDef *tagged(const char *name, const char *args = "", MemberType t = MemberType_Function,
                    const char *type = "int", const char *anchor = "a1")
  {
    MemberDef *md = member(name, args, t, type);
    TagInfo ti;
    // File name and anchor are joined by "_1" into the id of the member, so the defaults give
    // classA_1a1, the form the expected texts look for.
    ti.fileName = "classA";
    ti.anchor = anchor;
    md->setTagInfo(&ti);
    return md;
  }

  // The last argument picks one of two forms: false gives the short summary for a member list,
  // true the full section with title and text.
  std::string entry(MemberDef *md, Definition *def, bool detailed)
  {
    return written([&](FTextStream &t) { generateDocbookForMember(md, t, def, detailed); });
  }

  //! The book lines `fn` appends.
  std::string book(const std::function<void(FTextStream &)> &fn) { return written(fn); }

  std::string file(const std::string &name) { return readFile(dir.path() + "/" + name + ".xml"); }

  ScratchDir dir;
};

// Every summary is wrapped in a paragraph holding a list of one item. The first 12 characters are
// blanks and the next 6 the opening paragraph tag, which some tests replace at that position by
// one with an id.
const char *const g_declOpen = "            <para>\n                <itemizedlist>\n                    <listitem>\n";
const char *const g_declClose =
    "                    </listitem>\n                </itemizedlist>\n            </para>\n";

} // namespace

// ---------------------------------------------------------------------------
// Listings

TEST_F(DocbookGenTest, CodeLines)
{
  // Each row drives a fresh generator through a few calls and names the exact text expected, so no
  // column or open line carries over from one row to the next.
  struct Case
  {
    const char *name;
    std::function<void(DocbookCodeGenerator &)> calls;
    const char *expected;
  } cases[] = {
      {"number without a file",
       [](DocbookCodeGenerator &g) {
         // Without a file there is nothing to link to, and the number comes out as plain text.
         g.writeLineNumber(0, 0, 0, 12);
         g.startCodeLine(TRUE);
         g.codify("x");
         g.endCodeLine();
       },
       "12x\n"},
      {"member line",
       [](DocbookCodeGenerator &g) {
         // With file and anchor the number links to the member. The blank in the code becomes a
         // character reference, so that it survives in the listing.
         g.writeLineNumber(0, "classA", "a1", 7);
         g.startCodeLine(TRUE);
         g.codify("int x;");
         g.endCodeLine();
       },
       "<link linkend=\"classA_1a1\">7</link>int&#32;x;\n"},
      {"file line",
       [](DocbookCodeGenerator &g) {
         // Without an anchor the link leads to the file itself. The tag file's name leaves no
         // trace in the output.
         g.writeLineNumber("x.tag", "f_8h", 0, 9);
         g.startCodeLine(TRUE);
         g.endCodeLine();
       },
       "<link linkend=\"f_8h\">9</link>\n"},
      {"no number, one line only",
       [](DocbookCodeGenerator &g) {
         // The pending number is used up by the first line; the second starts without one and
         // keeps its leading blanks.
         g.writeLineNumber(0, "f", "a", 1);
         g.startCodeLine(TRUE);
         g.endCodeLine();
         g.startCodeLine(TRUE);
         g.codify("  a");
         g.endCodeLine();
       },
       "<link linkend=\"f_1a\">1</link>\n&#32;&#32;a\n"},
      {"tab after a 9-byte link",
       [](DocbookCodeGenerator &g) {
         g.startCodeLine(TRUE);
         // Link text counts towards the column: after 9 bytes the next stop is 12, so the tab
         // becomes 3 blanks.
         g.writeCodeLink(0, "classA", 0, "nine_byte", 0);
         g.codify("\tx");
         g.endCodeLine();
       },
       "<link linkend=\"classA\">nine_byte</link>&#32;&#32;&#32;x\n"},
      {"font classes are all emphasis",
       [](DocbookCodeGenerator &g) {
         g.startCodeLine(TRUE);
         // The class name is not passed on, so comment and keyword look alike in the output.
         g.startFontClass("comment");
         g.codify("/**/");
         g.endFontClass();
         g.startFontClass("keyword");
         g.codify("if");
         g.endFontClass();
         g.endCodeLine();
       },
       "<emphasis>/**/</emphasis><emphasis>if</emphasis>\n"},
      {"anchor and escaped link",
       [](DocbookCodeGenerator &g) {
         g.startCodeAnchor("l1");
         // The link text is escaped and the tooltip is left out. No line was started, so there is
         // no line end either.
         g.writeCodeLink(0, "f", "a", "a<b", "tip");
         g.endCodeAnchor();
       },
       "<anchor id=\"l1\"><link linkend=\"f_1a\">a&lt;b</link></anchor>"},
      {"finish after a full line",
       [](DocbookCodeGenerator &g) {
         g.startCodeLine(TRUE);
         g.endCodeLine();
         // The line is already closed, so finishing must not add an empty one.
         g.finish();
       },
       "\n"},
      {"finish ends a started line once",
       [](DocbookCodeGenerator &g) {
         g.startCodeLine(TRUE);
         g.codify("x");
         g.finish();
         // The second call finds no open line left and writes nothing.
         g.finish();
       },
       "x\n"},
  };
  for (const Case &c : cases)
  {
    std::string out = written([&](FTextStream &t) {
      // The generator ends inside the lambda, while the stream it writes to still exists.
      DocbookCodeGenerator g(t);
      c.calls(g);
    });
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

TEST_F(DocbookGenTest, CodeStringColumnsAndEscapes)
{
  // Every row holds the starting column, the text, the output and the column afterwards. From
  // column 6 a tab reaches 8 with 2 blanks. An escaped character counts as one column, dropped
  // control bytes count as none, and the two bytes of a UTF-8 letter count as one.
  struct Case
  {
    int col;
    const char *in;
    const char *out;
    int colAfter;
  } cases[] = {
      {0, "\t", "&#32;&#32;&#32;&#32;", 4},
      {6, "\t", "&#32;&#32;", 8},
      {0, "x<y", "x&lt;y", 3},
      {0, "<>&'\" ", "&lt;&gt;&amp;&apos;&quot;&#32;", 6},
      {0, "a\fb\x01", "ab", 2}, // control bytes would make the file ill-formed
      {0, "\xc3\xa4\n", "\xc3\xa4\n", 1},
  };
  for (const auto &c : cases)
  {
    // The writer advances the column by reference, so each row works on a copy.
    int col = c.col;
    EXPECT_EQ(written([&](FTextStream &t) { writeDocbookCodeString(t, c.in, col); }), c.out) << c.in;
    EXPECT_EQ(col, c.colAfter) << c.in;
  }
}

// ---------------------------------------------------------------------------
// Shared writers

TEST_F(DocbookGenTest, SharedWriters)
{
  EXPECT_EQ(written([](FTextStream &t) { writeDocbookLink(t, 0, "group__io", 0, "a<b&&c''", 0); }),
            "<link linkend=\"group__io\">a&lt;b&amp;&amp;c&apos;&apos;</link>");
  // An anchor is appended to the target after "_1". Neither the reference nor the tooltip appears
  // in the output.
  EXPECT_EQ(written([](FTextStream &t) { writeDocbookLink(t, "x.tag", "group__io", "a5", "io", "tip"); }),
            "<link linkend=\"group__io_1a5\">io</link>");
  EXPECT_EQ(written([](FTextStream &t) { writeDocbookHeader_ID(t, "classFoo"); }),
            g_head + "<section " + g_ns + " xml:id=\"classFoo\">\n");
  // The chapter header of the main page has no id, unlike the section header above.
  EXPECT_EQ(written([](FTextStream &t) { writeDocbookHeaderMainpage(t); }), g_head + "<chapter " + g_ns + ">\n");
  // Text made up of white space alone must not leave an empty paragraph behind.
  EXPECT_EQ(written([](FTextStream &t) { writeDocbookDocBlock(t, "f.h", 1, 0, 0, " \n\n  "); }), "");
  EXPECT_EQ(written([](FTextStream &t) { writeDocbookDocBlock(t, "f.h", 1, 0, 0, "a&b"); }),
            "\n<para>a&amp;b </para>\n");

  // Names the model gives that XML names or URIs cannot hold.
  EXPECT_EQ(str(docbookId("namespacedetail_1_1@8")), "namespacedetail_1_1-408");
  EXPECT_EQ(str(docbookId("structF_3_01C[N]_01_4_1a1")), "structF_3_01C-5BN-5D_01_4_1a1");
  // An id may not begin with a digit, so an underscore is put in front; the & becomes its code 26.
  // The next check shows that a valid id passes unchanged.
  EXPECT_EQ(str(docbookId("2nd_1a&b")), "_2nd_1a-26b");
  EXPECT_EQ(str(docbookId("classFoo_1a3f0")), "classFoo_1a3f0");
  // References to files use percent codes, so the same bracket that an id writes as "-5B" is "%5B"
  // here.
  EXPECT_EQ(str(docbookHref("structF_3_01C[N]_01_4.xml")), "structF_3_01C%5BN%5D_01_4.xml");
  EXPECT_EQ(str(docbookHref("a&b c.xml")), "a%26b%20c.xml");

  ClassDef *cd = own(new ClassDef("a.h", 3, 1, "T", ClassDef::Class));
  ArgumentList *al = new ArgumentList;
  Argument *typeOnly = new Argument;
  typeOnly->type = "typename";
  // The first argument has a type and no name, the second a type, a name and a default. Together
  // they show that missing parts leave no stray blank or equals sign.
  al->append(typeOnly);
  Argument *named = new Argument;
  named->type = "int";
  named->name = "N";
  named->defval = "3";
  al->append(named);
  cd->setTemplateArguments(al);
  // The list is deleted before the class is written, so the class has to hold its own arguments;
  // the assertion confirms that they are there.
  delete al;
  ASSERT_TRUE(cd->templateArguments());
  // Writing a class prints a progress line, which is caught to keep it out of the test output.
  testing::internal::CaptureStdout();
  book([&](FTextStream &t) { generateDocbookForClass(cd, t); }); // the list stands in the class file
  testing::internal::GetCapturedStdout();
  std::string out = file("classT");
  // DocBook has no element for them: the class's declaration shows them
  EXPECT_NE(out.find("<para>\n    <programlisting>template &lt;typename, int N = 3&gt;</programlisting>\n</para>\n"),
            std::string::npos)
      << out;
}

// ---------------------------------------------------------------------------
// Member entries

TEST_F(DocbookGenTest, MemberDeclarations)
{
  MemberDef *e = tagged("E", "", MemberType_Enumeration, "", "a1");
  MemberDef *va = tagged("A", "", MemberType_EnumValue, "", "a2");
  MemberDef *vb = tagged("B", "", MemberType_EnumValue, "", "a3");
  vb->setInitializer("1<2");
  e->insertEnumField(va);
  e->insertEnumField(vb);
  // The values stand in braces after the enum's name, each linked to its own id, and the
  // initializer is escaped.
  std::string body =
      "                            <para>enum <link linkend=\"classA_1a1\">E</link>{<link linkend=\"classA_1a2\">A</link>, "
      "<link linkend=\"classA_1a3\">B</link>=1&lt;2}</para>\n";
  EXPECT_EQ(entry(e, e, false), g_declOpen + body + g_declClose);
  // An enum without values is shown without braces.
  MemberDef *bare = tagged("F", "", MemberType_Enumeration, "", "a4");
  EXPECT_EQ(entry(bare, bare, false),
            std::string(g_declOpen) +
                "                            <para>enum <link linkend=\"classA_1a4\">F</link></para>\n" + g_declClose);
  // A value has no summary of its own, as it already appears in that of its enum.
  EXPECT_EQ(entry(va, va, false), "");
  MemberDef *hidden = tagged("h");
  hidden->setHidden(TRUE);
  EXPECT_EQ(entry(hidden, hidden, true) + entry(hidden, hidden, false), "");

  // A define shows its initializer only below 2000 bytes; without a
  // detailed text it has no entry to link to.
  for (int size : {1999, 2000})
  {
    MemberDef *d = tagged("D", "", MemberType_Define, "", "a5");
    d->setInitializer(std::string((size_t)size, 'x').c_str());
    // The text gives the define a detailed entry, which is why its name is a link in both rounds.
    // At 1999 bytes the initializer is shown, at 2000 it is left out.
    d->setDocumentation("doc", "f.h", 1);
    std::string out = entry(d, d, false);
    EXPECT_EQ(out.find(" xxx") != std::string::npos, size == 1999) << size;
    EXPECT_NE(out.find("<para>#define <link linkend=\"classA_1a5\">D</link>"), std::string::npos) << size;
  }
  MemberDef *undocumented = tagged("U", "", MemberType_Define, "", "a6");
  // A brief description alone does not lead to a detailed entry, as the empty result at the end of
  // this block shows. The name is therefore plain text.
  undocumented->setBriefDescription("b&", "f.h", 1);
  // Links to it lead to its summary, which carries its id.
  std::string declWithId = std::string(g_declOpen).replace(12, 6, "<para xml:id=\"classA_1a6\">");
  EXPECT_EQ(entry(undocumented, undocumented, false),
            declWithId +
                "                            <para>#define U</para><para><emphasis>b&amp;</emphasis>\n</para>\n" +
                g_declClose);
  EXPECT_EQ(entry(undocumented, undocumented, true), "");

  MemberDef *td = tagged("T", "", MemberType_Typedef, "unsigned", "a7");
  EXPECT_NE(entry(td, td, false).find("<para>typedef unsigned  <link linkend=\"classA_1a7\">T</link></para>"),
            std::string::npos);
  // A function without arguments still gets its parentheses, with a line end between them.
  MemberDef *fn = tagged("f", "", MemberType_Function, "void", "a8");
  EXPECT_NE(entry(fn, fn, false)
                .find("                        <para>void <link linkend=\"classA_1a8\">f</link> (\n)</para>\n"),
            std::string::npos)
      << entry(fn, fn, false);
  MemberDef *sig = tagged("s", "", MemberType_Signal);
  // a list item is never empty: another kind is listed by its name
  EXPECT_EQ(entry(sig, sig, false), std::string(g_declOpen).replace(12, 6, "<para xml:id=\"classA_1a1\">") +
                                        "                        <para> s</para>\n" + g_declClose);
  // This kind of member has a summary but no detailed form, so its id has to stand in the summary
  // above.
  EXPECT_EQ(entry(sig, sig, true), "");
}

TEST_F(DocbookGenTest, MemberDocumentation)
{
  MemberDef *e = tagged("E", "", MemberType_Enumeration, "", "a1");
  MemberDef *va = tagged("A", "", MemberType_EnumValue, "", "a2");
  MemberDef *vb = tagged("B", "", MemberType_EnumValue, "", "a3");
  vb->setInitializer("1");
  e->insertEnumField(va);
  e->insertEnumField(vb);
  std::string out = entry(e, e, true);
  // Comparing up to the list of values fixes the id, the title and the white space in front of it.
  EXPECT_EQ(
      out.substr(0, out.find("<variablelist>")),
      "            <section xml:id=\"classA_1a1\">\n               <title>enum E </title>\n               \n"
      "                    ");
  EXPECT_NE(out.find("<variablelist>\n                    <title>Enumerator:</title>\n"), std::string::npos) << out;
  // Each value carries an id of its own, which the links in the enum's summary lead to.
  EXPECT_NE(out.find("                        <varlistentry xml:id=\"classA_1a3\">\n"
                     "                            <term>B</term>\n"),
            std::string::npos)
      << out;
  // The listing repeats the enum with a comma after every value, the last one included, and
  // follows the place of definition.
  EXPECT_NE(out.find("                     </variablelist>\n"
                     "                <para>Definition at line 10 of file a.cpp\n"
                     "                    <programlisting>\n{\nA, \nB=1, \n}E;\n"
                     "                    </programlisting>\n                </para>\n            </section>\n"),
            std::string::npos)
      << out;
  MemberDef *bare = tagged("F", "", MemberType_Enumeration, "", "a4");
  // With neither values nor text, an empty paragraph takes the place of the list and the listing.
  EXPECT_EQ(entry(bare, bare, true),
            "            <section xml:id=\"classA_1a4\">\n               <title>enum F </title>\n"
            "               \n                <para/>\n            </section>\n");

  MemberDef *td = tagged("T", "", MemberType_Typedef, "int", "a5");
  // The title of the entry is taken from the definition text, not put together from type and name.
  td->setDefinition("int T");
  // without a text the entry holds an empty paragraph: no section is empty
  EXPECT_EQ(entry(td, td, true), "            <section xml:id=\"classA_1a5\">\n                <title>int T</title>\n"
                                 "                <para/>\n                \n            </section>\n");

  // A grouped member's id is its group's: its class's file writes its
  // entry without one, so that the book holds the id once.
  GroupDef *gd = own(new GroupDef("g.h", 1, "grp", "Group"));
  ClassDef *cd = own(new ClassDef("a.h", 3, 1, "C", ClassDef::Class));
  MemberDef *gm = member("g");
  gm->setMemberClass(cd);
  gm->setAnchor();
  gm->setGroupDef(gd, Grouping::GROUPING_INGROUP, "g.h", 1, FALSE);
  // The id starts with the group's file name instead of the class's.
  std::string groupId = str(gd->getOutputFileBase()) + "_1" + str(gm->anchor());
  EXPECT_NE(entry(gm, gd, true).find("<section xml:id=\"" + groupId + "\">"), std::string::npos) << entry(gm, gd, true);
  EXPECT_NE(entry(gm, cd, true).find("            <section>\n"), std::string::npos) << entry(gm, cd, true);
  // Within a run an id is written once: two overloads the model gives one
  // anchor keep the book valid.
  startDocbookIds();
  EXPECT_NE(entry(td, td, true).find("<section xml:id=\"classA_1a5\">"), std::string::npos);
  EXPECT_NE(entry(td, td, true).find("            <section>\n"), std::string::npos);
  endDocbookIds();
  // Both summaries link to the one entry that carries the id, whichever compound they stand in.
  // The casts give the two pointers a common type for the loop.
  for (Definition *def : {(Definition *)gd, (Definition *)cd})
    EXPECT_NE(entry(gm, def, false).find("<link linkend=\"" + groupId + "\">g</link>"), std::string::npos);
}

TEST_F(DocbookGenTest, MemberSections)
{
  // Header and text default to null, as for a built-in section without a title of its own.
  auto section = [&](MemberList *ml, Definition *d, bool detailed, const char *header = 0, const char *doc = 0) {
    return written([&](FTextStream &t) { generateDocbookSection(d, t, ml, detailed, header, doc); });
  };
  ClassDef *cd = own(new ClassDef("a.h", 3, 1, "A", ClassDef::Class));
  EXPECT_EQ(section(0, cd, false), "");
  MemberList methods(MemberListType_pubMethods);
  MemberDef *f = tagged("f");
  methods.append(f);
  std::string decl = section(&methods, cd, false);
  // Without a header the title element is still written, just empty.
  EXPECT_EQ(decl.substr(0, decl.find(g_declOpen)), "        <section>\n            <title></title>\n");
  EXPECT_EQ(decl.substr(decl.size() - 19), "        </section>\n");
  // Detailed methods come without an enclosing section and title: the output begins directly with
  // the entry of the first member.
  EXPECT_EQ(section(&methods, cd, true).substr(0, 28), "            <section xml:id=");
  // The header is escaped, and a text of one blank adds nothing between the title and the list.
  EXPECT_EQ(
      section(&methods, cd, false, "H&<", " ")
          .find("        <section>\n            <title>H&amp;&lt;</title>\n" + std::string(g_declOpen)),
      0u);

  MemberList attribs(MemberListType_pubAttribs);
  MemberDef *v = tagged("v", "", MemberType_Variable);
  v->setMemberClass(cd);
  attribs.append(v);
  // An undocumented variable has no entry, so the section with its title is left out too instead
  // of standing empty. Once it has a text, the same list gives a titled section.
  EXPECT_EQ(section(&attribs, cd, true), "");
  v->setDocumentation("d", "a.h", 1);
  EXPECT_EQ(section(&attribs, cd, true).find("        <section>\n            <title>Member Documentation</title>\n"),
            0u);

  GroupDef *gd = own(new GroupDef("g.h", 1, "grp", "Group"));
  // In a group the title names the kind of member, and a function gets its entry even without a
  // text.
  MemberList funcs(MemberListType_decFuncMembers);
  funcs.append(tagged("g"));
  EXPECT_EQ(section(&funcs, gd, true).find("        <section>\n            <title>Function Documentation</title>\n"),
            0u);
  MemberList defines(MemberListType_decDefineMembers);
  MemberDef *d = tagged("D", "", MemberType_Define);
  defines.append(d);
  // Defines behave as variables do: no text, no section.
  EXPECT_EQ(section(&defines, gd, true), "");
  d->setDocumentation("d", "a.h", 1);
  EXPECT_EQ(section(&defines, gd, true).find("        <section>\n            <title>Define Documentation</title>\n"),
            0u);

  // A file leaves out the members its namespaces list.
  FileDef *fd = own(new FileDef("/p/", "a.h"));
  NamespaceDef *nd = own(new NamespaceDef("a.h", 1, 1, "ns"));
  MemberDef *nm = tagged("n");
  // Belonging to a namespace is enough to drop the member from the file's list, and a list with
  // nothing left writes nothing.
  nm->setNamespace(nd);
  MemberList nsOnly(MemberListType_decFuncMembers);
  nsOnly.append(nm);
  EXPECT_EQ(section(&nsOnly, fd, false), "");
}

// ---------------------------------------------------------------------------
// Compound files

TEST_F(DocbookGenTest, ClassFile)
{
  ClassDef *cd = own(new ClassDef("src/a.h", 3, 1, "Foo<T&>", ClassDef::Class));
  FileDef *known = own(new FileDef("/p/", "foo.h"));
  // This header is known to the model and becomes a link. The struct further down gives a name
  // without a file, which is shown as plain text.
  cd->setIncludeFile(known, "foo.h", FALSE, TRUE);
  ClassDef *inner = own(new ClassDef("a.h", 4, 1, "Foo<T&>::In", ClassDef::Class));
  // The nested class is hidden before the file is written, so that the class has an inner compound
  // but none to show.
  inner->setHidden(TRUE);
  cd->addInnerCompound(inner);
  cd->setDocumentation("Details.", "a.h", 3);
  testing::internal::CaptureStdout();
  std::string ti = book([&](FTextStream &t) { generateDocbookForClass(cd, t); });
  EXPECT_NE(
      testing::internal::GetCapturedStdout().find("Generating Docbook output for class " + str(cd->name()) + "\n"),
      std::string::npos);
  std::string base = str(cd->getOutputFileBase());
  // The stream receives nothing but the include line; the contents go to the file.
  EXPECT_EQ(ti, include(base));
  std::string out = file(base);
  // The name is spaced out for display before it is escaped, so "Foo<T&>" gains blanks around its
  // argument. The id keeps the output file name.
  EXPECT_EQ(out.substr(0, out.find("        <section>")),
            g_head + "<section " + g_ns + " xml:id=\"" + base +
                "\">\n<title>Foo&lt; T &amp; &gt; class Reference</title>\n"
                "<para>\n    <programlisting>#include <link linkend=\"" +
                str(known->getOutputFileBase()) + "\">&lt;foo.h&gt;</link></programlisting>\n</para>\n");
  // The one nested class is hidden: there is no list, as DocBook has no
  // empty sections.
  EXPECT_EQ(out.find("<title> Classes </title>"), std::string::npos) << out;
  EXPECT_NE(out.find("                <para>Definition at line 3 of file a.h</para>\n"), std::string::npos) << out;
  EXPECT_EQ(out.substr(out.size() - 11), "</section>\n");

  ClassDef *other = own(new ClassDef("a.h", 5, 1, "B", ClassDef::Struct));
  other->setIncludeFile(0, "R&D/b.h", TRUE, TRUE);
  testing::internal::CaptureStdout();
  book([&](FTextStream &t) { generateDocbookForClass(other, t); });
  testing::internal::GetCapturedStdout();
  EXPECT_NE(
      file("structB").find("<para>\n    <programlisting>#include &lt;R&amp;D/b.h&gt;</programlisting>\n</para>\n"),
      std::string::npos);

  // Skipped classes write nothing at all.
  ClassDef *anon = own(new ClassDef("a.h", 6, 1, "@0", ClassDef::Struct));
  ClassDef *hidden = own(new ClassDef("a.h", 7, 1, "H", ClassDef::Class));
  hidden->setHidden(TRUE);
  testing::internal::CaptureStdout();
  EXPECT_EQ(book([&](FTextStream &t) {
              generateDocbookForClass(anon, t);
              generateDocbookForClass(hidden, t);
            }),
            "");
  // Not even the progress line is printed, so the classes are passed over before any work starts.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(DocbookGenTest, FileThatCannotBeWrittenIsNotIncluded)
{
  ClassDef *cd = own(new ClassDef("a.h", 3, 1, "C", ClassDef::Class));
  // This directory is never created, so opening the class file has to fail.
  Config_getString("DOCBOOK_OUTPUT") = (dir.path() + "/missing").c_str();
  Config::optionsChanged();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  std::string ti = book([&](FTextStream &t) { generateDocbookForClass(cd, t); });
  std::string errs = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  // The include line depends on the file having been written; otherwise the book would refer to a
  // file that is not there.
  EXPECT_EQ(ti, "");
  EXPECT_NE(errs.find("Cannot open file " + dir.path() + "/missing/classC.xml for writing!"), std::string::npos)
      << errs;
}

TEST_F(DocbookGenTest, PagesAreIncludedOnce)
{
  PageDef *main = own(new PageDef("m.h", 1, "index", "Main text.", "NoTitle"));
  main->setFileName("index");
  Lumenta::mainPage = main;
  // The file is called mainpage although the page's own name is index.
  EXPECT_EQ(book([&](FTextStream &t) { generateDocbookForPage(main, t, FALSE); }), include("mainpage"));
  std::string out = file("mainpage");
  // The chapter header has no id, so a separate anchor carries the one that links to the page use.
  EXPECT_EQ(out.substr(0, out.find("\n<para>")),
            g_head + "<chapter " + g_ns + ">\n    <title>index</title>\n    <anchor xml:id=\"index\"/>\n");
  EXPECT_EQ(out.substr(out.size() - 12), "\n</chapter>\n");

  // A sub-page is reached through its parent alone.
  PageDef *p1 = own(new PageDef("p.h", 1, "p1", "One.", "P1"));
  p1->setFileName("p1");
  PageDef *p2 = own(new PageDef("p.h", 2, "p2", "Two.", "P2"));
  p2->setFileName("p2");
  // This makes the second page a child of the first, which decides how both are included.
  p1->addInnerCompound(p2);
  // The file is written all the same, as a section and not a chapter, because it will stand inside
  // its parent's.
  EXPECT_EQ(book([&](FTextStream &t) { generateDocbookForPage(p2, t, FALSE); }), "");
  EXPECT_EQ(file("p2").substr(0, 200).find(g_head + "<section " + g_ns + " xml:id=\"p2_1\">\n"), 0u);
  EXPECT_EQ(book([&](FTextStream &t) { generateDocbookForPage(p1, t, FALSE); }), include("p1"));
  // The parent includes its child at the very end, after its own text.
  EXPECT_NE(file("p1").find(include("p2", "") + "\n</chapter>\n"), std::string::npos) << file("p1");

  // A grouped page without parent is its group's, not the book's too, and
  // a section there.
  GroupDef *gd = own(new GroupDef("g.h", 1, "a", "A"));
  PageDef *intro = own(new PageDef("p.h", 3, "intro", "Intro.", "Intro"));
  intro->setFileName("intro");
  // Both directions are set: the page has to know its group, and the group has to list the page
  // for its file to include it.
  intro->makePartOfGroup(gd);
  gd->addPage(intro);
  // The group's file name is put in front of the page's, so the file is looked up under the
  // combined name.
  std::string name = str(gd->getOutputFileBase()) + "_intro";
  EXPECT_EQ(book([&](FTextStream &t) { generateDocbookForPage(intro, t, FALSE); }), "");
  EXPECT_EQ(file(name).find("<chapter "), std::string::npos);
  EXPECT_NE(file(name).find("<section "), std::string::npos);
  EXPECT_EQ(book([&](FTextStream &t) { generateDocbookForGroup(gd, t); }), include(str(gd->getOutputFileBase())));
  // The include the book did not get stands at the end of the group's file instead, so the page is
  // still reached once.
  EXPECT_NE(file(str(gd->getOutputFileBase())).find(include(name, "") + "</section>\n"), std::string::npos);

  // An example's text ends with the request to include it.
  PageDef *ex = own(new PageDef("e.cpp", 1, "e.cpp", "Ex.", ""));
  ex->setFileName("e_8cpp-example");
  // The last argument marks the page as an example, which is what brings in the include request.
  book([&](FTextStream &t) { generateDocbookForPage(ex, t, TRUE); });
  EXPECT_NE(file("e_8cpp-example").find("&lt;include e.cpp&gt;"), std::string::npos) << file("e_8cpp-example");
}

TEST_F(DocbookGenTest, DirectoryAndFileNamesAreEscaped)
{
  // The title shows the last part of the path and the description the whole of it, so the & has to
  // be escaped in two places.
  DirDef *dd = own(new DirDef("/src/R&D/"));
  std::string base = str(dd->getOutputFileBase());
  EXPECT_EQ(book([&](FTextStream &t) { generateDocbookForDir(dd, t); }), include(base));
  std::string out = file(base);
  EXPECT_NE(out.find("    <title>R&amp;D Directory Reference</title>\n"), std::string::npos) << out;
  EXPECT_NE(out.find("    <section>\n        <title>Detailed Description</title>\n"
                     "    <para>Directory location is /src/R&amp;D/</para>\n    </section>\n"),
            std::string::npos)
      << out;

  FileDef *fd = own(new FileDef("/src/R&D/", "a<b.h"));
  base = str(fd->getOutputFileBase());
  book([&](FTextStream &t) { generateDocbookForFile(fd, t); });
  out = file(base);
  // The title holds the bare name, while the sentence on the definition gives the full path.
  EXPECT_NE(out.find("    <title>a&lt;b.h File Reference</title>\n"), std::string::npos) << out;
  EXPECT_NE(out.find("    <para>Definition in file /src/R&amp;D/a&lt;b.h</para>\n"), std::string::npos) << out;
}

TEST_F(DocbookGenTest, BookOfAnEmptyModel)
{
  // Replaces the name set by the fixture with one that needs escaping in the title.
  Config_getString("PROJECT_NAME") = "A&B";
  Config::optionsChanged();
  testing::internal::CaptureStdout();
  generateDocbook();
  testing::internal::GetCapturedStdout();
  // With nothing to document, the end of the book follows the info block directly, without an
  // empty chapter.
  EXPECT_EQ(
      readFile(dir.path() + "/index.xml"),
      g_head +
          "<book xmlns=\"http://docbook.org/ns/docbook\" version=\"5.0\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
          "    <info>\n    <title>A&amp;B</title>\n    </info>\n</book>\n");
}

// Two classes the model gives one file name: the second file replaces the
// first, as in every output, and the book includes it once.
TEST_F(DocbookGenTest, BookIncludesAFileOnce)
{
  Lumenta::classSDict = new ClassSDict(17);
  // The keys differ so that the dictionary holds both classes, while the equal names lead both to
  // the file classA.
  Lumenta::classSDict->append("A", own(new ClassDef("a.h", 1, 1, "A", ClassDef::Class)));
  Lumenta::classSDict->append("A'", own(new ClassDef("b.h", 1, 1, "A", ClassDef::Class)));
  testing::internal::CaptureStdout();
  generateDocbook();
  testing::internal::GetCapturedStdout();
  drop(Lumenta::classSDict);
  std::string index = readFile(dir.path() + "/index.xml");
  // The text looked for runs from the chapter's title through one include line to the chapter's
  // end, so a second include line would make the search fail.
  EXPECT_NE(index.find("        <title>Class Documentation</title>\n" + include("classA") + "    </chapter>\n"),
            std::string::npos)
      << index;
}
