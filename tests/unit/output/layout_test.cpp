/*
 * Checks the page layout model held by the LayoutDocManager singleton: how it is filled from the
 * built-in resource or a user's XML, what is reported when reading goes wrong, and how tab links
 * turn into URLs. The model is flattened to text lines by the dump helpers, so that a changed
 * kind, title or nesting shows up as a differing line. The fixture sets up configuration,
 * translator and singleton before a test, since these outlive it. User layouts go through
 * parseUser, which writes the XML to a file, parses it into the singleton and hands back the
 * captured stderr. Options decide visibility at the moment a layout is read, so a test changes
 * them first and then reads again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/resources.h"
#include "config/config_test_util.h"
#include "model/lumenta.h"
#include "output/layout.h"
#include "qfile.h"
#include "qtextstream.h"
#include "testsupport/mutate.h"
#include "translator/language.h"

namespace
{

using Lines = std::vector<std::string>;

// A QCString may hold a null pointer, which std::string must not be built from; null therefore
// becomes the empty string, and comparisons below cannot tell null from empty.
std::string s(const QCString &q) { return q.data() ? std::string(q.data(), q.length()) : std::string(); }

// Indexed by LayoutPart from 0 to NrParts - 1, so the order must follow that enum.
// PartialFileChangesOnlyItsParts also searches for the header line made from "namespace".
const char *const partNames[] = {"class", "namespace", "file", "group", "directory"};

// The whole model as text: one line per page entry, then the tab tree.
Lines dumpEntries(LayoutDocManager::LayoutPart part, SrcLangExt lang = SrcLangExt_Cpp)
{
  Lines out;
  QListIterator<LayoutDocEntry> it(LayoutDocManager::instance().docEntries(part));
  // The assignment in the condition ends the loop when current() returns null at the end of the
  // list.
  for (LayoutDocEntry *e; (e = it.current()); ++it)
  {
    std::ostringstream line;
    line << e->kind();
    // The kind decides which static_cast is valid, so the kind is written first and the cast
    // follows from it. Titles are resolved here for the given language, which lets one parsed
    // model be dumped for several languages.
    switch (e->kind())
    {
      case LayoutDocEntry::MemberDecl:
      {
        const LayoutDocEntryMemberDecl *md = static_cast<const LayoutDocEntryMemberDecl *>(e);
        // Gives for example "3 19 Public Types/": kind 3, list type 19, the title, and an empty
        // subtitle after the slash. The slash is written even then, so expected lines must carry
        // it.
        line << " " << md->type << " " << s(md->title(lang)) << "/" << s(md->subtitle(lang));
        break;
      }
      case LayoutDocEntry::MemberDef:
      {
        const LayoutDocEntryMemberDef *md = static_cast<const LayoutDocEntryMemberDef *>(e);
        line << " " << md->type << " " << s(md->title(lang));
        break;
      }
      default:
        // Entries with a title but no list type are found by the dynamic_cast and give a line like
        // "8 Detailed Description". Others stay a bare number, such as "7".
        if (const LayoutDocEntrySection *sec = dynamic_cast<const LayoutDocEntrySection *>(e))
          line << " " << s(sec->title(lang));
    }
    out.push_back(line.str());
  }
  return out;
}

// Writes the tabs below e in preorder, not e itself, so the root entry does not appear. Two blanks
// are added per level: a visible child of a top-level tab gives "  4 + namespaces [Namespace List]
// [...]", and a hidden one has "-" in place of "+".
void dumpNav(const LayoutNavEntry *e, int depth, Lines &out)
{
  QListIterator<LayoutNavEntry> it(e->children());
  for (LayoutNavEntry *c; (c = it.current()); ++it)
  {
    out.push_back(std::string(2 * depth, ' ') + std::to_string(c->kind()) + (c->visible() ? " + " : " - ") +
                  s(c->baseFile()) + " [" + s(c->title()) + "] [" + s(c->intro()) + "]");
    dumpNav(c, depth + 1, out);
  }
}

// The "== " header lines keep the parts apart, so an entry that moved from one part to the next
// changes the result, and a test can cut the list at a given part.
Lines dumpModel()
{
  Lines out;
  for (int p = 0; p < LayoutDocManager::NrParts; p++)
  {
    out.push_back(std::string("== ") + partNames[p]);
    Lines part = dumpEntries((LayoutDocManager::LayoutPart)p);
    out.insert(out.end(), part.begin(), part.end());
  }
  out.push_back("== navindex");
  dumpNav(LayoutDocManager::instance().rootNavEntry(), 0, out);
  return out;
}

Lines navLines()
{
  Lines out;
  dumpNav(LayoutDocManager::instance().rootNavEntry(), 0, out);
  return out;
}

// Raw bytes of the resource, with the size given explicitly instead of relying on a terminator. A
// missing resource gives an empty string, which then fails the comparisons on its text.
std::string builtinText()
{
  const Resource *r = findResource("layout_default.xml");
  return r ? std::string(reinterpret_cast<const char *>(r->data), r->size) : std::string();
}

// Gives a test a known starting point: fresh configuration, English titles and the built-in layout
// in the singleton. gtest builds a new fixture object per test, but the singleton and the static
// members are shared by the whole process, hence the explicit set-up and tear-down.
class LayoutTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Configuration has to stand before init(), because reading the layout looks up options to
    // decide what is visible. The ".html" extension is what the expected URLs in the link tests
    // end with.
    freshConfig();
    setTranslator("english");
    Config::optionsChanged();
    Lumenta::htmlFileExtension = ".html";
    quiet([] { LayoutDocManager::instance().init(); });
  }
  void TearDown() override
  {
    // The resolver is global. Left in place, it would resolve "@ref intro" in a later test that
    // expects the unresolved message.
    setLayoutLinkResolver(0);
    Config::optionsChanged();
    Config::deleteInstance();
  }
  template <typename F>
  static void quiet(F f)
  {
    // gtest allows one stderr capture at a time, so quiet() and parseUser() must not be called
    // while a test has its own stderr capture open.
    testing::internal::CaptureStderr();
    f();
    testing::internal::GetCapturedStderr();
  }
  // Reads a user layout document from a file; returns what went to stderr.
  std::string parseUser(const std::string &xml, const char *name = "user.xml")
  {
    // The name serves twice: as the file name in the scratch directory and as the name given to
    // the parser, which shows up in messages such as " of broken.xml: ".
    std::string path = dir.file(name, xml);
    QFile f(path.c_str());
    // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and cannot be
    // used in a function that returns a string.
    EXPECT_TRUE(f.open(IO_ReadOnly));
    QTextStream t(&f);
    testing::internal::CaptureStderr();
    LayoutDocManager::instance().parse(t, name);
    return testing::internal::GetCapturedStderr();
  }
  // Holds the user layouts and the written default file; being a member, it is a separate object
  // for each test.
  ScratchDir dir;
};

// Pins the built-in layout by its text and by the model read from it. A deliberate change of the
// resource needs the byte count, the entry counts and the indices here adapted together.
TEST_F(LayoutTest, BuiltInLayoutIsExactAndReadsCleanly)
{
  std::string text = builtinText();
  EXPECT_EQ(6100u, text.size()); // with its "$lumentaversion" placeholder
  // The first 30 characters are the whole root tag and its newline; compare() gives 0 for
  // equality.
  EXPECT_EQ(0, text.compare(0, 30, "<lumentalayout version=\"1.0\">\n"));
  // SetUp has already read this layout but threw its messages away, so it is read again here to
  // show that it gives none.
  testing::internal::CaptureStderr();
  LayoutDocManager::instance().init();
  EXPECT_EQ("", testing::internal::GetCapturedStderr());

  EXPECT_EQ((Lines{"7", "39", "1", "37", "38", "2", "8 Detailed Description"}),
            dumpEntries(LayoutDocManager::Directory));
  Lines cls = dumpEntries(LayoutDocManager::Class);
  // Fatal on a mismatch, since the slices below reach up to index 40 and would run past the end of
  // a shorter list.
  ASSERT_EQ(55u, cls.size());
  EXPECT_EQ((Lines{"7", "10", "12", "14", "1", "13 Classes", "3 19 Public Types/", "3 72 Included Services/"}),
            Lines(cls.begin(), cls.begin() + 8));
  // Index 35 is the last declaration list; the end marker "2" follows it at index 37, after the
  // member groups entry "0". This entry also has a default subtitle, seen after the slash.
  EXPECT_EQ("3 23 Related Functions/(Note that these are not member functions.)", cls[35]);
  EXPECT_EQ((Lines{"0", "2", "8 Detailed Description", "4", "11 Class Documentation"}),
            Lines(cls.begin() + 36, cls.begin() + 41));
  EXPECT_EQ((Lines{"6 4132 Event Documentation", "5", "15", "16", "9"}), Lines(cls.end() - 5, cls.end()));
  Lines file = dumpEntries(LayoutDocManager::File);
  EXPECT_EQ("9", file.back()); // authorsection without visible attribute

  // Here the nesting comes from the indents: kinds 4 and 5 sit under 3, kinds 7 to 10 under 6, and
  // 12 and 13 under 11. An entry without an intro still shows its empty brackets.
  EXPECT_EQ((Lines{
                "0 + index [Main Page] []",
                "1 + pages [Related Pages] [Here is a list of all related documentation pages:]",
                "2 + modules [Modules] [Here is a list of all modules:]",
                "3 + namespaces [Namespaces] [Here is a list of all documented namespaces with brief descriptions:]",
                "  4 + namespaces [Namespace List] [Here is a list of all documented namespaces with brief "
                "descriptions:]",
                "  5 + namespacemembers [Namespace Members] [Here is a list of all documented namespace members with "
                "links to the namespaces they belong to:]",
                "6 + annotated [Classes] [Here are the classes, structs, unions and interfaces with brief "
                "descriptions:]",
                "  7 + annotated [Class List] [Here are the classes, structs, unions and interfaces with brief "
                "descriptions:]",
                "  8 + classes [Class Index] []",
                "  9 + hierarchy [Class Hierarchy] [This inheritance list is sorted roughly, but not completely, "
                "alphabetically:]",
                "  10 + functions [Class Members] [Here is a list of all documented class members with links to the "
                "class documentation for each member:]",
                "11 + files [Files] [Here is a list of all documented files with brief descriptions:]",
                "  12 + files [File List] [Here is a list of all documented files with brief descriptions:]",
                "  13 + globals [File Members] [Here is a list of all documented file members with links to the "
                "documentation:]",
                "14 + examples [Examples] [Here is a list of all examples:]",
            }),
            navLines());
}

// Page entries and tabs react differently to an option that is off: the page entry is left out of
// the list, while the tab stays in the tree and answers visible() with false. Code that looks for
// a tab can thus still find it.
TEST_F(LayoutTest, OptionsDecideVisibilityWhenTheLayoutIsRead)
{
  Config_getBool("CLASS_GRAPH") = FALSE;
  Config_getBool("SHOW_USED_FILES") = FALSE;
  Config_getBool("ALPHABETICAL_INDEX") = FALSE;
  // The options are written through references, so the change is announced before init() reads the
  // layout again; the model from SetUp was built with the old values.
  Config::optionsChanged();
  LayoutDocManager::instance().init();
  Lines cls = dumpEntries(LayoutDocManager::Class);
  // The 55 class entries less the inheritance graph (12) and the used files (16).
  EXPECT_EQ(53u, cls.size());
  for (const std::string &l : cls)
  {
    EXPECT_NE("12", l);
    EXPECT_NE("16", l);
  }
  // The class-index tab exists but is hidden.
  LayoutNavEntry *idx = LayoutDocManager::instance().rootNavEntry()->find(LayoutNavEntry::ClassIndex);
  // Fatal if the tab is gone, because the next line dereferences it.
  ASSERT_NE(nullptr, idx);
  EXPECT_FALSE(idx->visible());
}

TEST_F(LayoutTest, WrittenDefaultReadsBackAsTheBuiltInLayout)
{
  // Taken before anything is written or parsed, as the reference for the final comparison.
  Lines builtin = dumpModel();
  std::string path = dir.path() + "/LumentaLayout.xml";
  ASSERT_TRUE(writeDefaultLayoutFile(path.c_str()));
  std::ifstream in(path);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration. Iterators over the stream buffer copy the characters without skipping white
  // space.
  std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string expected = builtinText();
  // The placeholder is 15 characters and the version 5, so the written file is 6100 - 15 + 5 =
  // 6090 bytes. If the placeholder were absent, find() would give npos and replace() would throw,
  // failing the test.
  expected.replace(expected.find("$lumentaversion"), 15, "1.8.4");
  EXPECT_EQ(expected, written);
  EXPECT_NE(std::string::npos, written.find("<!-- Generated by lumenta 1.8.4 -->"));

  // Replace every part by something else first, so the read-back must refill all.
  parseUser("<lumentalayout><navindex/><class/><namespace/><file/><group/><directory/></lumentalayout>");
  // The read-back must be silent as well as equal: a message here would mean that the program's
  // own default file is not accepted by its reader.
  EXPECT_EQ("", parseUser(written, "LumentaLayout.xml"));
  EXPECT_EQ(builtin, dumpModel());
}

TEST_F(LayoutTest, WriteFailuresAreReported)
{
  // The first case has missing parent directories, so the open itself fails. The capture is closed
  // before the second case starts its own.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(writeDefaultLayoutFile((dir.path() + "/no/such/dir/x.xml").c_str()));
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, out.find("Failed to open file " + dir.path() + "/no/such/dir/x.xml for writing!"))
      << out;
  // What is not a regular file is refused, not written into.
  testing::internal::CaptureStderr();
  // The scratch directory itself is passed as the target: it exists, so this takes a different
  // path from the failed open and has its own message.
  EXPECT_FALSE(writeDefaultLayoutFile(dir.path().c_str()));
  out = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, out.find("Cannot write " + dir.path() + ": it is not a regular file")) << out;
}

TEST_F(LayoutTest, PartialFileChangesOnlyItsParts)
{
  // The two full dumps are compared from the "== namespace" header on, which covers the remaining
  // parts and the tabs. The class part lies before that header and is checked separately.
  Lines before = dumpModel();
  EXPECT_EQ("", parseUser("<lumentalayout><class><briefdescription/></class></lumentalayout>"));
  Lines after = dumpModel();
  // A part named in the file is replaced, not merged: the 55 built-in class entries give way to
  // the single one listed.
  EXPECT_EQ((Lines{"7"}), dumpEntries(LayoutDocManager::Class));
  // Everything from the namespace part on is unchanged.
  auto from = [](const Lines &l) { return Lines(std::find(l.begin(), l.end(), "== namespace"), l.end()); };
  EXPECT_EQ(from(before), from(after));
}

TEST_F(LayoutTest, VisibleAttribute)
{
  // Of the plain values, "no" and "0" hide an entry, compared by exact spelling, so "No" and
  // "false" leave it visible. A value starting with "$" asks a configuration option, and where
  // that gives no boolean the entry stays visible.
  const struct
  {
    const char *value;
    bool shown;
    const char *message;
  } cases[] = {
      {"yes", true, ""},
      {"no", false, ""},
      {"0", false, ""},
      {"No", true, ""},
      {"false", true, ""},
      {"", true, ""},
      {"$", true, ""},
      {"$CLASS_GRAPH", false, ""},    // the option is switched off below
      {"$SHOW_USED_FILES", true, ""}, // default on
      {"$PROJECT_NAME", true, ""},    // not a boolean option: silently visible
      {"$NO_SUCH_OPTION", true, "found unsupported value $NO_SUCH_OPTION for visible attribute in layout file\n"},
  };
  // Set once ahead of the loop, as parseUser reads the layout afresh for each case and so sees the
  // value then in force.
  Config_getBool("CLASS_GRAPH") = FALSE;
  Config::optionsChanged();
  for (const auto &c : cases)
  {
    // The same value goes on two elements: membergroups, which obeys it, and publicmethods, which
    // does not.
    std::string out =
        parseUser(std::string("<lumentalayout><class><memberdecl>") + "<membergroups visible=\"" + c.value + "\"/>" +
                  "<publicmethods visible=\"" + c.value + "\"/>" + "</memberdecl></class></lumentalayout>");
    // "1" and "2" are the start and end of memberdecl. For "no" the list is "1", "3 0 Public
    // Member Functions/", "2"; for "yes" a "0" comes after the "1".
    Lines expected = {"1"};
    if (c.shown) expected.push_back("0");
    expected.push_back("3 0 Public Member Functions/"); // member lists ignore visible
    expected.push_back("2");
    EXPECT_EQ(expected, dumpEntries(LayoutDocManager::Class)) << "visible=" << c.value;
    // An empty message is found at position 0 of whatever was printed, so this check says nothing
    // for those cases; the block below demands silence for them.
    EXPECT_NE(std::string::npos, out.find(c.message)) << out;
    if (!*c.message)
    {
      EXPECT_EQ("", out) << c.value;
    }
  }
}

TEST_F(LayoutTest, TitlesFromAttributesAndDefaults)
{
  // The title is split after \x9c because the "be" that follows are hex digits and would be taken
  // into the escape. The empty title on detaileddescription and the missing ones elsewhere are
  // there to bring out the defaults.
  std::string out = parseUser("<lumentalayout><class>"
                              "<detaileddescription title=\"\"/>"
                              "<memberdecl><related title=\"Helpers\"/>"
                              "<friends title=\"Freunde|4096=Fortran-Freunde\" subtitle=\"x\"/></memberdecl>"
                              "<memberdef><functions/></memberdef>"
                              "</class>"
                              "<group><memberdecl><nestedgroups title=\"\xc3\x9c"
                              "bersicht\"/></memberdecl></group>"
                              "</lumentalayout>");
  EXPECT_EQ("", out);
  // A default is filled in per attribute: "related" has its own title here but keeps the default
  // subtitle, and "friends" overrides both. The empty title counts as not given.
  EXPECT_EQ((Lines{"8 Detailed Description", "1", "3 23 Helpers/(Note that these are not member functions.)",
                   "3 25 Freunde/x", "2", "4", "6 4128 Member Function Documentation", "5"}),
            dumpEntries(LayoutDocManager::Class));
  // Index 3 is the friends list and index 6 the functions section in the dump above. The same
  // parsed model is asked in another language, so the alternative after "4096=" is chosen when the
  // title is fetched, not when the file is read.
  EXPECT_EQ("3 25 Fortran-Freunde/x", dumpEntries(LayoutDocManager::Class, SrcLangExt_Fortran)[3]);
  EXPECT_EQ("6 4128 Member Function/Subroutine Documentation",
            dumpEntries(LayoutDocManager::Class, SrcLangExt_Fortran)[6]);
  EXPECT_EQ("6 4128 Method Documentation", dumpEntries(LayoutDocManager::Class, SrcLangExt_ObjC)[6]);
  // A UTF-8 title reaches the model as the same UTF-8 bytes.
  EXPECT_EQ("33 \xc3\x9c"
            "bersicht",
            dumpEntries(LayoutDocManager::Group)[1]);
}

// Reads the built-in layout from SetUp and asks for default titles by language. The index is the
// entry's position in its part, so inserting an entry earlier in the built-in layout shifts these
// numbers.
TEST_F(LayoutTest, LanguageSpecificDefaultTitles)
{
  const struct
  {
    LayoutDocManager::LayoutPart part;
    SrcLangExt lang;
    size_t index;
    const char *line;
  } cases[] = {
      {LayoutDocManager::Class, SrcLangExt_Cpp, 5, "13 Classes"},
      {LayoutDocManager::Class, SrcLangExt_Fortran, 5, "13 Data Types"},
      {LayoutDocManager::Class, SrcLangExt_VHDL, 5, "13 Entities"},
      {LayoutDocManager::Namespace, SrcLangExt_Cpp, 2, "17 Namespaces"},
      {LayoutDocManager::Namespace, SrcLangExt_Fortran, 2, "17 Modules"},
      {LayoutDocManager::Namespace, SrcLangExt_Java, 2, "17 Packages"},
      {LayoutDocManager::Namespace, SrcLangExt_IDL, 2, "17 Modules"},
      {LayoutDocManager::File, SrcLangExt_VHDL, 12, "3 8235 Functions/Procedures/Processes/"},
      {LayoutDocManager::File, SrcLangExt_Fortran, 12, "3 8235 Functions/Subroutines/"},
  };
  for (const auto &c : cases)
  {
    Lines l = dumpEntries(c.part, c.lang);
    // Stops before l[c.index] would read past the end of a shortened part.
    ASSERT_LT(c.index, l.size());
    EXPECT_EQ(c.line, l[c.index]) << partNames[c.part] << " " << c.lang;
  }
}

TEST_F(LayoutTest, UnexpectedElementsAreReportedAndSkipped)
{
  std::string out = parseUser("<lumentalayout>\n"
                              "<class>\n"
                              "  <publictypes/>\n"
                              "  <memberdecl><memberdef/></memberdecl>\n"
                              "  <memberdef><nestedclasses/></memberdef>\n"
                              "  <wrapper><briefdescription/></wrapper>\n"
                              "</class>\n"
                              "</lumentalayout>\n");
  // The scope in a message is the path of open elements below the root, each followed by a slash.
  // Reading goes on after a message, so four misplaced tags give four lines in document order.
  EXPECT_EQ("Error: Unexpected start tag `publictypes' found in scope='class/'!\n"
            "Error: Unexpected start tag `memberdef' found in scope='class/memberdecl/'!\n"
            "Error: Unexpected start tag `nestedclasses' found in scope='class/memberdef/'!\n"
            "Error: Unexpected start tag `wrapper' found in scope='class/'!\n",
            out);
  // The child of the unknown element is still honoured at its path.
  EXPECT_EQ((Lines{"1", "2", "4", "5", "7"}), dumpEntries(LayoutDocManager::Class));
}

TEST_F(LayoutTest, NavigationTabs)
{
  // User groups without a URL are numbered through the whole process, so the number depends on
  // what was parsed before. The probe reads the current one: if its tab is "usergroup4", n0
  // becomes 5 and the groups below are expected as usergroup5 and usergroup6.
  unsigned n0 = 0;
  {
    // Find where the user group numbering stands in this process.
    parseUser("<lumentalayout><navindex><tab type=\"usergroup\"/></navindex></lumentalayout>");
    std::string bf = s(LayoutDocManager::instance().rootNavEntry()->children().getFirst()->baseFile());
    // Must hold before the number is cut out: "usergroup" is 9 characters, and std::stoul throws
    // if no digits follow.
    ASSERT_EQ(0u, bf.find("usergroup"));
    n0 = std::stoul(bf.substr(9)) + 1;
  }
  // Covers a "classes" tab inside another, groups with and without a URL, two faulty tabs and an
  // intro of its own. The main page tab is left out on purpose, to see it added at the end.
  std::string out = parseUser("<lumentalayout><navindex>\n"
                              "<tab type=\"classes\" visible=\"no\"><tab type=\"classes\"/></tab>\n"
                              "<tab type=\"usergroup\" title=\"G\"><tab type=\"user\" title=\"U\"/>"
                              "<tab type=\"user\" url=\"http://x.org\" title=\"X\"/></tab>\n"
                              "<tab type=\"usergroup\" url=\"@ref intro\" title=\"H\"/>\n"
                              "<tab type=\"usergroup\" title=\"I\"/>\n"
                              "<tab type=\"bogus\"/>\n"
                              "<tab/>\n"
                              "<tab type=\"examples\" intro=\"Mine\"/>\n"
                              "</navindex></lumentalayout>\n");
  EXPECT_EQ("Error: the type 'bogus' is not supported for the entry tag within a navindex! Check your layout "
            "file!\n"
            "Error: an entry tag within a navindex has no type attribute! Check your layout file!\n",
            out);
  const std::string g0 = "usergroup" + std::to_string(n0), g1 = "usergroup" + std::to_string(n0 + 1);
  // The hidden outer "classes" tab does not hide its child, and the nested one keeps kind 6 but
  // takes the Class List title. Group "H" has a URL and uses up no number, so "I" directly follows
  // "G" in the numbering.
  EXPECT_EQ((Lines{
                "6 - annotated [Classes] [Here are the classes, structs, unions and interfaces with brief "
                "descriptions:]",
                "  6 + annotated [Class List] [Here are the classes, structs, unions and interfaces with brief "
                "descriptions:]",
                "16 + " + g0 + " [G] []", "  15 + user [U] []", "  15 + http://x.org [X] []", "16 + @ref intro [H] []",
                "16 + " + g1 + " [I] []", "14 + examples [Examples] [Mine]",
                "0 + index [Main Page] []", // appended: the index had no main page tab
            }),
            navLines());
}

TEST_F(LayoutTest, TabsInsideRejectedTabsBelongToItsParent)
{
  // Two rejected tabs are nested, one closed at once and one with valid children. The reader has
  // to match each closing tag to its opening one, or the later tabs would end up at the wrong
  // level.
  std::string out = parseUser("<lumentalayout><navindex>"
                              "<tab type=\"files\"><tab type=\"bogus\"><tab type=\"bogus\"/>"
                              "<tab type=\"filelist\"/><tab type=\"globals\"/></tab></tab>"
                              "<tab type=\"mainpage\"/>"
                              "</navindex></lumentalayout>");
  // One message per rejected tab, counted by line ends; the valid tabs inside add none.
  EXPECT_EQ(2u, std::count(out.begin(), out.end(), '\n')) << out;
  EXPECT_EQ((Lines{"11 + files [Files] [Here is a list of all documented files with brief descriptions:]",
                   "  12 + files [File List] [Here is a list of all documented files with brief descriptions:]",
                   "  13 + globals [File Members] [Here is a list of all documented file members with links to the "
                   "documentation:]",
                   "0 + index [Main Page] []"}),
            navLines());
}

// The main page tab is nested here, so looking at the top level alone would miss it and append a
// second one. Its visible="no" has no effect, as the "+" shows.
TEST_F(LayoutTest, MainPageTabIsAlwaysVisibleAndNotDoubled)
{
  parseUser("<lumentalayout><navindex><tab type=\"files\"><tab type=\"mainpage\" visible=\"no\"/></tab>"
            "</navindex></lumentalayout>");
  EXPECT_EQ((Lines{"11 + files [Files] [Here is a list of all documented files with brief descriptions:]",
                   "  0 + index [Main Page] []"}),
            navLines());
}

TEST_F(LayoutTest, MalformedFileIsRefusedWhole)
{
  // One dump per part, so that a failure names the part that was changed by the refused file.
  Lines builtin[LayoutDocManager::NrParts];
  for (int p = 0; p < LayoutDocManager::NrParts; p++) builtin[p] = dumpEntries((LayoutDocManager::LayoutPart)p);
  Lines builtinNav = navLines();
  // a fault after whole parts, and one inside the navigation index
  const char *const docs[] = {"<lumentalayout>\n"
                              "<class><briefdescription/></class>\n"
                              "<namespace><authorsection/></oops>\n"
                              "<file><briefdescription/></file>\n"
                              "</lumentalayout>\n",
                              "<lumentalayout>\n<navindex>\n<tab type=\"files\"/>\n<tab type=\"mainpage\">\n"};
  const char *const where[] = {"Warning: at line 3 column ", "Warning: at line 5 column "};
  for (int i = 0; i < 2; i++)
  {
    std::string out = parseUser(docs[i], "broken.xml");
    EXPECT_EQ(0u, out.find(where[i])) << out;
    EXPECT_NE(std::string::npos, out.find(" of broken.xml: ")) << out;
    EXPECT_NE(std::string::npos, out.find("; the layout file is ignored and the built-in layout is used\n")) << out;
    // Exactly one line: the reader stops at the first fault and does not add follow-up messages
    // for the rest of the document.
    EXPECT_EQ(1u, std::count(out.begin(), out.end(), '\n')) << out;
    for (int p = 0; p < LayoutDocManager::NrParts; p++)
      EXPECT_EQ(builtin[p], dumpEntries((LayoutDocManager::LayoutPart)p)) << i << " part " << p;
    EXPECT_EQ(builtinNav, navLines()) << i;
  }
  // a well-formed file is still read
  EXPECT_EQ("", parseUser("<lumentalayout><class><briefdescription/></class></lumentalayout>"));
  EXPECT_EQ((Lines{"7"}), dumpEntries(LayoutDocManager::Class));
  // Puts the built-in layout back in the singleton in place of the one-entry class part.
  quiet([] { LayoutDocManager::instance().init(); });
}

// Needs no fixture: the function works on its arguments alone.
TEST(ExtractLanguageSpecificTitleTest, Table)
{
  // The text before the first bar is the default, and alternatives are "number=title", with the
  // number being the language value, here 256 for ObjC, 4096 for Fortran and 8192 for VHDL. In
  // "D|4096|8192=V" the piece without "=" is passed over and the search goes on, so VHDL still
  // gets "V".
  const struct
  {
    const char *input;
    SrcLangExt lang;
    const char *result;
  } cases[] = {
      {"Plain", SrcLangExt_Fortran, "Plain"},
      {"Default|256=ObjC", SrcLangExt_ObjC, "ObjC"},
      {"Default|256=ObjC", SrcLangExt_Cpp, "Default"},
      {"D|4096=F1|8192=V|4096=F2", SrcLangExt_Fortran, "F1"}, // the first wins
      {"D|4096=F1|8192=V", SrcLangExt_VHDL, "V"},
      // Malformed alternatives give the default and never crash.
      {"D|4096", SrcLangExt_Fortran, "D"},
      {"D|4096|8192=V", SrcLangExt_VHDL, "V"},
      {"D|=x", SrcLangExt_Cpp, "D"},
      {"D|", SrcLangExt_Cpp, "D"},
      {"|", SrcLangExt_Unknown, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.result, s(extractLanguageSpecificTitle(QCString(c.input), c.lang))) << c.input << " " << c.lang;
}

TEST_F(LayoutTest, FindSearchesDepthFirstBeforeTheChild)
{
  // The constructor hooks an entry into its parent's children, so the pointers are not added
  // anywhere by hand. The last argument, given as true for "first", puts that entry at the front
  // instead of the end.
  LayoutNavEntry root;
  LayoutNavEntry *classes = new LayoutNavEntry(&root, LayoutNavEntry::Classes, true, "annotated", "C", "");
  LayoutNavEntry *nested = new LayoutNavEntry(classes, LayoutNavEntry::ClassList, true, "annotated", "L", "");
  LayoutNavEntry *top = new LayoutNavEntry(&root, LayoutNavEntry::ClassList, true, "other", "T", "");
  LayoutNavEntry *first = new LayoutNavEntry(&root, LayoutNavEntry::Pages, true, "p", "P", "", true);
  EXPECT_EQ(first, root.children().getFirst());
  // Both nested and top have the wanted kind; nested wins because the subtree of classes is
  // searched before the later sibling. Giving a base file, as below, narrows the match and reaches
  // top.
  EXPECT_EQ(nested, root.find(LayoutNavEntry::ClassList));
  EXPECT_EQ(top, root.find(LayoutNavEntry::ClassList, "other"));
  EXPECT_EQ(nullptr, root.find(LayoutNavEntry::Files));
  EXPECT_EQ(nullptr, nested->find(LayoutNavEntry::ClassList)); // never the entry itself
}

bool resolveIntro(const QCString &target, QCString &fileBase, QCString &anchor)
{
  if (target != "intro") return false;
  fileBase = "intro_page";
  anchor = "sec";
  return true;
}

TEST_F(LayoutTest, TabLinks)
{
  LayoutNavEntry root;
  // Creates a new tab under root on each call and asks it once for its URL, so no result from an
  // earlier case is reused.
  auto url = [&](LayoutNavEntry::Kind k, const char *bf) {
    return s((new LayoutNavEntry(&root, k, true, bf, "", ""))->url());
  };
  // Blanks around the base file are trimmed and the HTML extension is added. A user group gets the
  // extension only for a generated name, not for a URL, and a user tab is taken as it stands.
  EXPECT_EQ("annotated.html", url(LayoutNavEntry::ClassList, " annotated "));
  EXPECT_EQ("usergroup3.html", url(LayoutNavEntry::UserGroup, "usergroup3"));
  EXPECT_EQ("http://x.org", url(LayoutNavEntry::UserGroup, "http://x.org"));
  EXPECT_EQ("user", url(LayoutNavEntry::User, "user"));

  Config_getString("LAYOUT_FILE") = "my.xml";
  Config::optionsChanged();
  testing::internal::CaptureStdout();
  // No resolver is set at this point, so the link fails: the text is returned unchanged and the
  // message goes to stdout, naming the file from LAYOUT_FILE.
  EXPECT_EQ("@ref intro", url(LayoutNavEntry::User, "@ref intro"));
  EXPECT_EQ("explicit link request to 'intro' in layout file 'my.xml' could not be resolved\n",
            testing::internal::GetCapturedStdout());
  setLayoutLinkResolver(resolveIntro);
  // Both "@ref" and "\ref" start a link, and extra blanks around the target are ignored. The
  // result is file base, extension, "#" and anchor.
  EXPECT_EQ("intro_page.html#sec", url(LayoutNavEntry::User, " \\ref  intro "));
}

// The tabs are on every page: their targets are resolved once, before the
// pages, and a missing one is reported once.
TEST_F(LayoutTest, TabLinksResolvedOnce)
{
  LayoutNavEntry root;
  LayoutNavEntry *group = new LayoutNavEntry(&root, LayoutNavEntry::UserGroup, true, "usergroup0", "", "");
  LayoutNavEntry *found = new LayoutNavEntry(group, LayoutNavEntry::User, true, "@ref intro", "", "");
  LayoutNavEntry *missing = new LayoutNavEntry(&root, LayoutNavEntry::User, true, "@ref gone", "", "");
  Config_getString("LAYOUT_FILE") = "my.xml";
  Config::optionsChanged();
  setLayoutLinkResolver(resolveIntro);
  // The capture spans resolveUrls() and the nine url() calls after it, so the single expected
  // message shows that asking for a URL again does not report the missing target again.
  testing::internal::CaptureStdout();
  // Works down the tree from root: found sits below group, not directly under root, and is
  // resolved as well.
  root.resolveUrls();
  for (int page = 0; page < 3; page++)
  {
    EXPECT_EQ("usergroup0.html", s(group->url()));
    EXPECT_EQ("intro_page.html#sec", s(found->url()));
    EXPECT_EQ("@ref gone", s(missing->url()));
  }
  EXPECT_EQ("explicit link request to 'gone' in layout file 'my.xml' could not be resolved\n",
            testing::internal::GetCapturedStdout());
}

TEST_F(LayoutTest, LoadPageLayoutFromLayoutFile)
{
  // The default layout file is looked up by a relative name, so the test works in its own
  // directory, where no such file exists at first.
  WorkingDir cwd(dir.path());
  // Empties the class part that SetUp filled; without this the count of 55 below would hold even
  // if loadPageLayout() loaded nothing.
  LayoutDocManager::instance().clear(LayoutDocManager::Class);
  // Empty option, no default file: silent, built-in layout.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  loadPageLayout();
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  // An empty option is filled in with the default name, so the option has to be emptied again
  // before the last case.
  EXPECT_EQ("LumentaLayout.xml", s(Config_getString("LAYOUT_FILE")));
  EXPECT_EQ(55u, dumpEntries(LayoutDocManager::Class).size());

  // A named file that does not exist: warning, built-in layout.
  Config_getString("LAYOUT_FILE") = "missing.xml";
  Config::optionsChanged();
  testing::internal::CaptureStderr();
  loadPageLayout();
  EXPECT_EQ("Warning: failed to open layout file 'missing.xml' for reading!\n", testing::internal::GetCapturedStderr());
  EXPECT_EQ(55u, dumpEntries(LayoutDocManager::Class).size());

  // The default file in the working directory is read.
  dir.file("LumentaLayout.xml", "<lumentalayout><class><includes/></class></lumentalayout>");
  Config_getString("LAYOUT_FILE") = "";
  Config::optionsChanged();
  testing::internal::CaptureStdout();
  loadPageLayout();
  // A file that is found is announced on stdout, unlike the first case, where nothing was printed.
  EXPECT_EQ("Parsing layout file LumentaLayout.xml...\n", testing::internal::GetCapturedStdout());
  EXPECT_EQ((Lines{"10"}), dumpEntries(LayoutDocManager::Class));
}

// Truncated and mutated layouts: the reader always returns and the model
// stays well formed and repeatable.
TEST_F(LayoutTest, FuzzTruncatedAndMutatedLayouts)
{
  std::string text = builtinText();
  // A fixed seed makes a failing run repeatable with the same documents.
  Mutator mutate(12345);
  // The length 9 is given because the alphabet contains a NUL, at which a plain C string would
  // end. \xc3 is a UTF-8 lead byte, so edits can also break the encoding.
  mutate.alphabet(std::string("<>/\"=&\0\xc3x", 9)).maxEdits(3);
  // SetUp's layout serves as the reference for refused documents, which must leave exactly the
  // built-in one.
  const Lines builtin = dumpModel();
  for (const std::string &cut : truncations(text, 97))
  {
    // Reading the same damaged layout again gives the same model: nothing
    // of the first reading is left in the reader.
    const std::string doc = mutate(cut);
    // The mutated text is kept in doc so that both readings get the same bytes; calling the
    // mutator again could give others. The output is kept to tell a refused document from an
    // accepted one.
    std::string out = parseUser(doc);
    Lines first = dumpModel();
    // a refused document leaves nothing of itself
    if (out.find("the layout file is ignored") != std::string::npos)
    {
      EXPECT_EQ(builtin, first) << doc;
    }
    parseUser(doc);
    EXPECT_EQ(first, dumpModel()) << doc;
  }
  quiet([] { LayoutDocManager::instance().init(); });
  // After the last damaged layout a plain init() must still build the full class part, so nothing
  // left over from the inputs affects it.
  EXPECT_EQ(55u, dumpEntries(LayoutDocManager::Class).size());
}

} // namespace
