/*
 * Feeds HtmlHelp with contents items, keywords, pages and images and compares the text it writes
 * to index.hhc, index.hhk and index.hhp. The fixture points HTML_OUTPUT at a temporary directory,
 * so the results can be read back by name. Options have to be set and Config::optionsChanged()
 * called before initialize(); the add calls follow, and the files are read after finalize(). Model
 * objects such as classes, files and members supply the names, pages and anchors from which the
 * expected links are built. Two failing set-ups are run as death tests because they end the
 * process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "index/htmlhelp.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/namespacedef.h"
#include "testsupport/definition_support.h"
#include "testsupport/memberdef_support.h"
#include "testsupport/tempdir.h"
#include "translator/translator_en.h"

namespace
{

// Binary mode keeps each byte as written, which matters for the single-byte encoded names compared
// below. A file that is missing reads as an empty string.
std::string readFile(const std::string &name)
{
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::string g_head = "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n"
                           "<HTML><HEAD></HEAD><BODY>\n"
                           "<OBJECT type=\"text/site properties\">\n"
                           "<param name=\"FrameName\" value=\"right\">\n"
                           "</OBJECT>\n"
                           "<UL>\n";
const std::string g_tail = "</UL>\n</BODY>\n</HTML>\n";

class HtmlHelpTest : public MemberModelTest
{
protected:
  void SetUp() override
  {
    MemberModelTest::SetUp();
    setTranslator("English");
    Lumenta::htmlFileExtension = ".html";
    Config_getString("HTML_OUTPUT") = dir.path().c_str();
    Config_getString("PROJECT_NAME") = "Proj";
    Config::optionsChanged();
  }
  TestDefinition *scope(const char *name, const char *fileBase)
  {
    TestDefinition *d = own(new TestDefinition(name, DefinitionIntf::TypeClass));
    d->m_fileBase = fileBase;
    return d;
  }
  std::string file(const char *name) { return readFile(dir.file(name)); }

  TempDir dir;
};

TEST_F(HtmlHelpTest, ContentsEntries)
{
  const std::string folderLocal = "<param name=\"Local\" value=\"annotated.html\">";
  // With BINARY_TOC on, the folder entry loses its link while the entries below it keep theirs;
  // the rest of the contents file is the same in both rounds.
  for (bool binaryTOC : {false, true})
  {
    Config_getBool("BINARY_TOC") = binaryTOC;
    Config::optionsChanged();
    HtmlHelp h;
    h.initialize();
    h.addContentsItem(true, "Classes", 0, "annotated", "top", false, false, 0);
    // The step in depth opens a nested list indented by two blanks and decContentsDepth() closes
    // it, so the calls must pair up before finalize().
    h.incContentsDepth();
    h.addContentsItem(false, "operator\"\"_km & <x>", 0, "classA", "x", false, false, 0);
    // A leading ^ marks an outside address: it is dropped, the rest is written as a URL parameter
    // and no extension is added.
    h.addContentsItem(false, "Web", 0, "^http://e.org/a?b", 0, false, false, 0);
    // A leading ! means the file name is complete, so rel/p.html gets neither a second extension
    // nor the anchor that is passed along.
    h.addContentsItem(false, "Rel", 0, "!rel/p.html", "ignored", false, false, 0);
    h.addContentsItem(false, "Plain", 0, 0, 0, false, false, 0);
    h.decContentsDepth();
    h.finalize();
    std::string folder = binaryTOC ? "" : "<param name=\"Local\" value=\"annotated.html#top\">";
    EXPECT_EQ(
        file("index.hhc"),
        g_head + "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Classes\">" + folder +
            "<param name=\"ImageNumber\" value=\"1\"></OBJECT>\n"
            "  <UL>\n"
            "  <LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"operator&quot;&quot;_km &amp; &lt;x&gt;\">"
            "<param name=\"Local\" value=\"classA.html#x\"><param name=\"ImageNumber\" value=\"11\"></OBJECT>\n"
            "  <LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Web\">"
            "<param name=\"URL\" value=\"http://e.org/a?b\"><param name=\"ImageNumber\" value=\"11\"></OBJECT>\n"
            "  <LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Rel\">"
            "<param name=\"Local\" value=\"rel/p.html\"><param name=\"ImageNumber\" value=\"11\"></OBJECT>\n"
            "  <LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Plain\">"
            "<param name=\"ImageNumber\" value=\"11\"></OBJECT>\n"
            "  </UL>\n" +
            g_tail)
        << binaryTOC;
    EXPECT_EQ(file("index.hhp").find("Binary TOC=YES") != std::string::npos, binaryTOC);
  }
}

TEST_F(HtmlHelpTest, KeywordGroups)
{
  ClassDef *a = own(new ClassDef("a.h", 1, 1, "A", ClassDef::Class));
  TestDefinition *page = scope("Solo", "solo");
  MemberDef *f = member("f");
  MemberDef *f2 = member("f", "(int)");
  MemberDef *g = member("g");
  // A name such as @3 must not show up as a keyword, neither below the class nor on level one.
  MemberDef *anon = member("@3");
  a->setBriefDescription("A class.", "a.h", 1);
  for (MemberDef *m : {f, f2, g, anon}) m->setMemberClass(a), m->setAnchor(), m->setBriefDescription("M.", "a.h", 2);
  HtmlHelp h;
  h.initialize();
  h.addIndexItem(a, f, 0, 0);
  h.addIndexItem(a, f2, 0, 0); // an overload: the first entry of a key wins
  // The anchor given here wins over the member's own, so g is expected at #sec on both levels
  // while f falls back to its anchor().
  h.addIndexItem(a, g, "sec", 0);
  h.addIndexItem(a, anon, 0, 0);
  h.addIndexItem(page, 0, 0, "Solo \"x\"");
  h.addIndexItem(0, f, 0, 0); // no group, no file: nothing
  h.finalize();

  const std::string fFile = toStd(f->getOutputFileBase()) + ".html";
  const std::string gFile = toStd(g->getOutputFileBase()) + ".html";
  const std::string li = "<LI><OBJECT type=\"text/sitemap\">";
  // Members appear twice: nested below their class and linked to the class page, and again on
  // level one, linked to the file base the member itself reports.
  EXPECT_EQ(
      file("index.hhk"),
      g_head + "  " + li +
          "<param name=\"Local\" value=\"classA.html\"><param name=\"Name\" value=\"A\"></OBJECT>\n"
          "  <UL>\n"
          "    " +
          li + "<param name=\"Local\" value=\"classA.html#" + toStd(f->anchor()) +
          "\"><param name=\"Name\" value=\"f\"></OBJECT>\n"
          "    " +
          li +
          "<param name=\"Local\" value=\"classA.html#sec\"><param name=\"Name\" value=\"g\"></OBJECT>\n"
          "  </UL>\n"
          "  " +
          li + "<param name=\"Local\" value=\"" + fFile + "#" + toStd(f->anchor()) +
          "\"><param name=\"Name\" value=\"f\"></OBJECT>\n"
          "  " +
          li + "<param name=\"Local\" value=\"" + gFile +
          "#sec\"><param name=\"Name\" value=\"g\"></OBJECT>\n"
          "  " +
          li +
          "<param name=\"Local\" value=\"solo.html\"><param name=\"Name\" value=\"Solo &quot;x&quot;\"></OBJECT>\n" +
          g_tail);
}

// Every entry links to the anchor on the page that documents the member,
// also when the file that declares a namespace member lists it; a member
// of an undocumented namespace, which has no page, leads to the file's.
// A scope's own entry, its members and a name that differs only in case or
// continues the scope's name ("NODE", "Node::Key") give the scope one line.
TEST_F(HtmlHelpTest, EachLevelOneTextIsWrittenOnce)
{
  ClassDef *node = own(new ClassDef("a.h", 1, 1, "Node", ClassDef::Union));
  ClassDef *key = own(new ClassDef("a.h", 5, 1, "Node::Key", ClassDef::Struct));
  TestDefinition *header = scope("a.h", "a_8h");
  MemberDef *val = member("i_val", "", MemberType_Variable);
  MemberDef *next = member("next", "", MemberType_Variable);
  MemberDef *macro = member("NODE", "", MemberType_Define);
  node->setBriefDescription("Node.", "a.h", 1);
  key->setBriefDescription("Key.", "a.h", 5);
  val->setMemberClass(node), next->setMemberClass(key);
  for (MemberDef *m : {val, next, macro}) m->setAnchor(), m->setBriefDescription("M.", "a.h", 2);
  HtmlHelp h;
  h.initialize();
  // Node is added before its member and Node::Key only after its own, so a scope must get a single
  // line whichever call mentions it first.
  h.addIndexItem(node, 0, 0, 0);
  h.addIndexItem(header, macro, 0, 0);
  h.addIndexItem(key, next, 0, 0);
  h.addIndexItem(node, val, 0, 0);
  h.addIndexItem(key, 0, 0, 0);
  h.finalize();
  std::istringstream hhk(file("index.hhk"));
  std::map<std::string, int> levelOneLines;
  for (std::string line; std::getline(hhk, line);)
  {
    const std::string nameParam = "<param name=\"Name\" value=\"";
    size_t name = line.find(nameParam);
    // Level-one lines are indented by two blanks and nested ones by four, so matching two blanks
    // directly before the tag leaves the nested entries out.
    if (line.rfind("  <LI>", 0) != 0 || name == std::string::npos) continue;
    name += nameParam.size();
    levelOneLines[line.substr(name, line.rfind("\"></OBJECT>") - name)]++;
  }
  // Comparing the whole map of counts catches a missing text as well as a repeated one.
  EXPECT_EQ(levelOneLines, (std::map<std::string, int>{{"a.h", 1}, {"i_val", 1}, {"next", 1}, {"Node", 1},
                                                        {"NODE", 1}, {"Node::Key", 1}}));
}

TEST_F(HtmlHelpTest, KeywordEntriesLinkThePageThatDocumentsTheMember)
{
  NamespaceDef *geo = own(new NamespaceDef("shapes.h", 1, 1, "geo"));
  FileDef *shapes = own(new FileDef("/src/", "shapes.h"));
  MemberDef *make = member("makeShape");
  MemberDef *area = member("area");
  geo->setBriefDescription("Geometry.", "shapes.h", 1);
  shapes->setBriefDescription("Shapes.", "shapes.h", 1);
  for (MemberDef *m : {make, area})
    m->setNamespace(geo), m->setFileDef(shapes), m->setAnchor(), m->setBriefDescription("M.", "shapes.h", 2);
  // No brief description is set for shade, which leaves the namespace undocumented and without a
  // page, unlike geo.
  NamespaceDef *shade = own(new NamespaceDef("shapes.h", 5, 1, "shade"));
  MemberDef *darken = member("darken");
  darken->setNamespace(shade), darken->setFileDef(shapes), darken->setAnchor();
  darken->setBriefDescription("Darkens.", "shapes.h", 6);
  HtmlHelp h;
  h.initialize();
  h.addIndexItem(shapes, make, 0, 0);
  h.addIndexItem(shapes, area, 0, 0);
  h.addIndexItem(shapes, darken, 0, 0);
  h.finalize();
  const std::string hhk = file("index.hhk");
  const std::string li = "<LI><OBJECT type=\"text/sitemap\"><param name=\"Local\" value=\"";
  const std::string geoPage = toStd(geo->getOutputFileBase()) + ".html#";
  // Entries are sorted by name, not by the order of the calls: makeShape is added first and comes
  // last. The entries area and makeShape lead to an anchor on geo's page, darken to the file's
  // page without an anchor.
  const std::string expected = "  " + li + toStd(shapes->getOutputFileBase()) +
                               ".html\"><param name=\"Name\" value=\"shapes.h\"></OBJECT>\n"
                               "  <UL>\n"
                               "    " +
                               li + geoPage + toStd(area->anchor()) +
                               "\"><param name=\"Name\" value=\"area\"></OBJECT>\n"
                               "    " +
                               li + toStd(shapes->getOutputFileBase()) +
                               ".html\"><param name=\"Name\" value=\"darken\"></OBJECT>\n"
                               "    " +
                               li + geoPage + toStd(make->anchor()) +
                               "\"><param name=\"Name\" value=\"makeShape\"></OBJECT>\n"
                               "  </UL>\n";
  EXPECT_NE(hhk.find(expected), std::string::npos) << hhk;
}

TEST_F(HtmlHelpTest, MembersOfAClassWithoutAPageLeadToTheScopeAroundIt)
{
  // A hidden struct has no page; its documented field is shown by the page
  // of the struct around it.
  ClassDef *outer = own(new ClassDef("a.h", 1, 1, "Outer", ClassDef::Struct));
  outer->setBriefDescription("Outer.", "a.h", 1);
  ClassDef *inner = own(new ClassDef("a.h", 2, 1, "Outer::Inner", ClassDef::Struct));
  inner->setOuterScope(outer);
  inner->setHidden(TRUE);
  MemberDef *field = member("user", "", MemberType_Variable);
  field->setMemberClass(inner), field->setAnchor(), field->setBriefDescription("User.", "a.h", 3);
  // The checks below prove nothing unless the outer struct has a page and the inner one has none,
  // so the test stops here if that is not so.
  ASSERT_TRUE(outer->isLinkable());
  ASSERT_FALSE(inner->isLinkable());
  HtmlHelp h;
  h.initialize();
  h.addIndexItem(inner, field, 0, 0);
  h.finalize();
  const std::string hhk = file("index.hhk");
  EXPECT_EQ(hhk.find(toStd(inner->getOutputFileBase())), std::string::npos) << hhk;
  // The page name is followed at once by the closing quote: the link goes to the outer page as a
  // whole, without the field's anchor.
  EXPECT_NE(hhk.find("value=\"" + toStd(outer->getOutputFileBase()) + ".html\"><param name=\"Name\" value=\"user\">"),
            std::string::npos)
      << hhk;
}

TEST_F(HtmlHelpTest, SeparateMemberPagesLinkTheScopeEntryToTheMember)
{
  Config_getBool("SEPARATE_MEMBER_PAGES") = true;
  Config::optionsChanged();
  TestDefinition *a = scope("A", "classA");
  MemberDef *f = member("f");
  MemberDef *g = member("g");
  for (MemberDef *m : {f, g}) m->setBriefDescription("M.", "a.h", 2);
  HtmlHelp h;
  h.initialize();
  h.addIndexItem(a, f, "fa", 0);
  h.addIndexItem(a, g, "ga", 0);
  h.finalize();
  std::string hhk = file("index.hhk");
  // The page comes from the member, not from the scope's classA, and the anchor from the
  // addIndexItem() call.
  std::string expected =
      "<param name=\"Local\" value=\"" + toStd(f->getOutputFileBase()) + ".html#fa\"><param name=\"Name\" value=\"f\">";
  EXPECT_NE(hhk.find("    <LI><OBJECT type=\"text/sitemap\">" + expected), std::string::npos) << hhk;
}

TEST_F(HtmlHelpTest, ProjectFile)
{
  Config_getString("CHM_FILE") = "../out.chm";
  Config_getBool("GENERATE_CHI") = true;
  Config::optionsChanged();
  HtmlHelp h;
  h.initialize();
  h.addIndexFile("index.html");
  h.addIndexFile("classA.html");
  // A page added again is listed once, at its first place, whereas images are written once per
  // call: logo.png appears twice.
  h.addIndexFile("index.html");
  h.addImageFile("logo.png");
  h.addImageFile("logo.png");
  h.finalize();
  EXPECT_EQ(file("index.hhp"), "[OPTIONS]\n"
                               "Compiled file=../out.chm\n"
                               "Compatibility=1.1\n"
                               "Full-text search=Yes\n"
                               "Contents file=index.hhc\n"
                               "Default Window=main\n"
                               "Default topic=index.html\n"
                               "Index file=index.hhk\n"
                               "Language=0x409 English (United States)\n"
                               "Create CHI file=YES\n"
                               "Title=Proj\n"
                               "\n"
                               "[WINDOWS]\n"
                               "main=\"Proj\",\"index.hhc\",\"index.hhk\",\"index.html\",\"index.html\",,,,,0x23520,,"
                               "0x10387e,,,,,,,,0\n"
                               "\n"
                               "[FILES]\n"
                               "index.html\n"
                               "classA.html\n"
                               "logo.png\n"
                               "logo.png\n");
}

// The help compiler needs a file to write: without CHM_FILE the project
// compiles to index.chm.
TEST_F(HtmlHelpTest, ProjectFileWithoutChmFile)
{
  Config_getString("CHM_FILE") = "";
  Config::optionsChanged();
  HtmlHelp h;
  h.initialize();
  h.addIndexFile("index.html");
  h.finalize();
  std::string hhp = file("index.hhp");
  // A search backwards from position 0 can match at the start only, so a result of 0 means the
  // text begins the file.
  EXPECT_EQ(hhp.rfind("[OPTIONS]\nCompiled file=index.chm\nCompatibility=1.1\n", 0), 0u) << hhp;
}

TEST_F(HtmlHelpTest, LanguageLine)
{
  // Reports a chosen language id on top of the English translator. It keeps just the pointer, so
  // the text has to outlive it.
  struct Named : public TranslatorEnglish
  {
    explicit Named(const char *id) : m_id(id) {}
    QCString idLanguage() override { return m_id; }
    const char *m_id;
  };
  // The variant japanese-en yields the Japanese line, and an id that is not known, such as
  // klingon, falls back to English.
  const struct
  {
    const char *id;
    const char *value;
  } cases[] = {{"german", "0x407 German"},
               {"japanese-en", "0x411 Japanese"},
               {"klingon", "0x409 English (United States)"},
               {"", "0x409 English (United States)"}};
  // theTranslator is global and is pointed at an object that dies with each round, so the old
  // value must be put back for whatever runs next.
  Translator *saved = theTranslator;
  for (const auto &c : cases)
  {
    Named named(c.id);
    theTranslator = &named;
    HtmlHelp h;
    h.initialize();
    EXPECT_EQ(toStd(getLanguageString()), c.value) << c.id;
    h.finalize();
  }
  theTranslator = saved;
}

TEST_F(HtmlHelpTest, DisplayTextsAreRecoded)
{
  struct Case
  {
    const char *encoding;
    std::string name;
  };
  // Both first letters take two bytes in UTF-8 and one here: C4 8C becomes C8, C3 84 becomes C4.
  // The first literal is split because a hex escape takes all hex digits that follow, and the a of
  // ap would be read as part of it.
  const Case cases[] = {{"", "\xC8"
                             "ap"},
                        {"ISO-8859-1", "\xC4"
                                       "rger"}};
  const char *utf8[] = {"\xC4\x8C"
                        "ap",
                        "\xC3\x84"
                        "rger"};
  for (int i = 0; i < 2; i++)
  {
    Config_getString("CHM_INDEX_ENCODING") = cases[i].encoding;
    Config::optionsChanged();
    HtmlHelp h;
    h.initialize();
    EXPECT_EQ(toStd(h.recode(utf8[i])), cases[i].name) << cases[i].encoding;
    EXPECT_EQ(toStd(h.recode("\xE2\x82")), "\xE2\x82"); // cut sequence: kept as is
    h.finalize();
  }
}

// One encoding per file: what CP1250 lacks is a character reference in the
// sitemaps and a question mark in the project file.
TEST_F(HtmlHelpTest, CharactersTheEncodingLacksAreReferences)
{
  Config_getString("CHM_INDEX_ENCODING") = "";
  Config_getString("PROJECT_NAME") = "\xC4\x8C \xD0\xB6";
  Config::optionsChanged();
  // The name mixes characters the encoding has, such as the euro sign, with two it lacks and with
  // three that HTML reserves.
  TestDefinition *a = scope("\xC4\x8C\xD0\xB6 <\xE2\x82\xAC & \xE6\x97\xA5>", "a");
  HtmlHelp h;
  h.initialize();
  // The four bytes form one character, number 128512, and become one decimal reference; the two
  // bytes after it are an unfinished sequence and pass through unchanged.
  EXPECT_EQ(toStd(h.recodeAttribute("x\xF0\x9F\x98\x80\xE2\x82")), "x&#128512;\xE2\x82");
  h.addIndexItem(a, 0, 0, 0);
  h.addContentsItem(FALSE, a->name(), 0, "a", 0, FALSE, FALSE, 0);
  h.finalize();
  // D0 B6 decodes to 0x436, which is 1078, and E6 97 A5 to 0x65E5, which is 26085. The ampersands
  // of these references must not be escaped again, unlike the one in the name.
  const std::string name = "<param name=\"Name\" value=\"\xC8&#1078; &lt;\x80 &amp; &#26085;&gt;\">";
  EXPECT_NE(file("index.hhk").find(name), std::string::npos) << file("index.hhk");
  EXPECT_NE(file("index.hhc").find(name), std::string::npos) << file("index.hhc");
  // The project file is not HTML, so the two-byte letter becomes one question mark instead of a
  // reference.
  EXPECT_NE(file("index.hhp").find("Title=\xC8 ?\n"), std::string::npos) << file("index.hhp");
}

using HtmlHelpDeathTest = HtmlHelpTest;

TEST_F(HtmlHelpDeathTest, FatalSetUpFailures)
{
  Config_getString("CHM_INDEX_ENCODING") = "BOGUS";
  Config::optionsChanged();
  // EXPECT_EXIT runs the block in a child process, so only the child ends with status 1; its error
  // output is matched against the pattern.
  EXPECT_EXIT(
      {
        HtmlHelp h;
        h.initialize();
      },
      testing::ExitedWithCode(1), "unsupported character conversion for CHM_INDEX_ENCODING: 'BOGUS'->'UTF-8'");
  // The encoding is checked before the contents file is created, so a bad value leaves none
  // behind.
  EXPECT_FALSE(std::filesystem::exists(dir.file("index.hhc")));
  Config_getString("CHM_INDEX_ENCODING") = "";
  // The encoding is usable again and this directory is never created, so now it is the opening of
  // index.hhc that fails.
  Config_getString("HTML_OUTPUT") = dir.file("missing").c_str();
  Config::optionsChanged();
  EXPECT_EXIT(
      {
        HtmlHelp h;
        h.initialize();
      },
      testing::ExitedWithCode(1), "Could not open file .*missing/index.hhc for writing");
}

} // namespace
