/*
 * Checks how members are filed into the class, file and namespace member indexes, and which pages,
 * tabs, sections and help-index entries are written from them. Members are built by hand,
 * documented and counted, either directly or through the filing pass, and the index writers then
 * run against generators that log their calls. Tests cut strings out of the HTML log and the
 * recorded help-index calls and compare them with expected lists. Counters, options, layout and
 * name dictionaries are global, so rounds that make members reset the index state first. The last
 * test stands apart and holds the name order against a reference compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/config.h"
#include "index/memberindex.h"
#include "index_fixture.h"
#include "model/filedef.h"
#include "testsupport/classdef_support.h"

namespace
{

using Lines = std::vector<std::string>;

// Fixture whose helpers create indexed members and reduce the logs to the strings a test compares.
// Help-index calls are read from m_index, separately from the HTML log, so a test that repeats its
// work has to clear both.
class MemberIndexTest : public IndexOutputTest<ClassModelTest>
{
protected:
  void SetUp() override
  {
    IndexOutputTest::SetUp();
    // The layout manager is a single shared instance and one test adds a tab to its tree, so it is
    // initialised before each test.
    LayoutDocManager::instance().init();
  }

  // A member without documentation is left out of the index, as the test on unlinkable members
  // shows, so the helpers pass their members through here. The same pointer comes back, which lets
  // the call wrap a creation.
  MemberDef *documented(MemberDef *md)
  {
    md->setDocumentation("Documented.", "a.h", 10);
    return md;
  }
  //! A documented member of `cd`, entered into the class member index.
  MemberDef *indexed(ClassDef *cd, const std::string &name, MemberType t = MemberType_Function,
                     const char *type = "int")
  {
    // Only plain functions get an argument list; slots, signals and friends are created with an
    // empty one here.
    MemberDef *md =
        documented(add(cd, name.c_str(), t == MemberType_Function ? "()" : "", t, Public, FALSE, Normal, type));
    // Files the member at once, so the counters move without a run of the filing pass over the
    // name dictionaries.
    addClassMemberNameToIndex(md);
    return md;
  }
  //! `count` functions of one class, the first `countA` starting with a.
  void functions(int count, int countA, const char *otherPrefix = "b")
  {
    // The number runs on across both prefixes, which keeps the names distinct: functions(31, 10)
    // makes a0 to a9 and then b10 to b30.
    ClassDef *cd = klass("Many");
    for (int i = 0; i < count; i++)
      indexed(cd, (i < countA ? std::string("a") : std::string(otherPrefix)) + std::to_string(i));
  }
  std::vector<int> classCounters() const
  {
    // Copying the whole counter array lets one comparison also catch a member counted under a
    // filter where it does not belong.
    return std::vector<int>(documentedClassMembers, documentedClassMembers + CMHL_Total);
  }
  //! The files the HTML generator was asked to start, in order.
  Lines pages() const
  {
    Lines files;
    // The prefix startFile(" is 11 characters long, so the file name starts at 11 and runs up to
    // the next quote.
    for (const std::string &l : html->calls("startFile(")) files.push_back(l.substr(11, l.find('"', 11) - 11));
    return files;
  }
  std::string htmlText() const
  {
    std::string s;
    // Drops the 13 characters of writeString(" and the closing quote and bracket, 15 in total. The
    // pieces are joined, so a search can match markup that was written by several calls.
    for (const std::string &l : html->calls("writeString(\"")) s += l.substr(13, l.size() - 15);
    return s;
  }
  // The search goes on from the previous match rather than from the start, so the expected calls
  // must come in this order, while other calls may lie between them.
  bool loggedInOrder(const Lines &expected) const
  {
    auto it = html->log.begin();
    for (const std::string &e : expected)
    {
      it = std::find(it, html->log.end(), e);
      if (it == html->log.end()) return false;
    }
    return true;
  }
  //! The help-index calls; every level opened is closed again.
  Lines helpIndex() const
  {
    int depth = 0;
    for (const std::string &l : m_index)
    {
      if (l == "idx: incContentsDepth()") depth++;
      if (l == "idx: decContentsDepth()") depth--;
      // Checked after each call, because a level closed before it was opened could still leave a
      // balanced total at the end.
      EXPECT_GE(depth, 0);
    }
    EXPECT_EQ(0, depth);
    return m_index;
  }
  // Builds the log line of a contents entry. The flags appear as 1 or 0, since that is what
  // to_string makes of a bool; the number slots and the anchor are expected to be null.
  static std::string item(bool isDir, const std::string &name, const std::string &file, bool sep, bool nav)
  {
    return "idx: addContentsItem(" + std::to_string(isDir) + ",\"" + name + "\",null,\"" + file + "\",null," +
           std::to_string(sep) + "," + std::to_string(nav) + ",null)";
  }
};

TEST_F(MemberIndexTest, LetterOfAMemberSkipsAnIgnoredPrefix)
{
  // The prefix is set and the state reset before the first member is made, so that no letter is
  // worked out under the old options.
  Config_getList("IGNORE_PREFIX").append("m_");
  Config::optionsChanged();
  resetAllState();
  struct Case
  {
    const char *name;
    int letter;
  };
  // Letters are folded to lower case for ASCII only: Foo gives f, but the capital U+00C9 stays
  // 0xc9. A name that is nothing but the prefix keeps its first letter, so m_ gives m, and an
  // empty name gives -1. For the bytes c3 a9 the character is (0x03 << 6) | 0x29 = 0xe9.
  const Case cases[] = {
      {"Foo", 'f'}, {"m_count", 'c'}, {"m_", 'm'}, {"_x", '_'}, {"~Foo", '~'}, {"", -1},
      // a letter beyond ASCII is its whole character, not its lead byte; a
      // byte that starts no character stands for itself
      {"\xc3\xa9t\xc3\xa9", 0xe9}, {"\xc3\x89t\xc3\xa9", 0xc9}, {"\xe9t\xe9", 0xe9}};
  for (const Case &c : cases) EXPECT_EQ(c.letter, memberIndexLetter(member(0, c.name))) << c.name;
}

TEST_F(MemberIndexTest, FunctionFilterTitleFollowsTheLanguageOptions)
{
  struct Case
  {
    bool fortran;
    bool vhdl;
    const char *title;
  };
  // With both options on, the Fortran title wins over the VHDL one.
  const Case cases[] = {{false, false, "Functions"},
                        {true, true, "Functions/Subroutines"},
                        {false, true, "Functions/Procedures/Processes"}};
  for (const Case &c : cases)
  {
    // Both options are written in each round, so nothing carries over from the case before.
    Config_getBool("OPTIMIZE_FOR_FORTRAN") = c.fortran;
    Config_getBool("OPTIMIZE_OUTPUT_VHDL") = c.vhdl;
    Config::optionsChanged();
    resetMemberIndexState();
    for (const CmhlInfo *info : {getCmhlInfo(CMHL_Functions), getFmhlInfo(FMHL_Functions), getNmhlInfo(NMHL_Functions)})
      EXPECT_EQ(std::string(c.title), info->title.data()) << info->fname;
  }
  EXPECT_EQ(std::string("globals_defs"), getFmhlInfo(FMHL_Defines)->fname);
  // The total is one past the last filter; asking for it yields null instead of an entry beyond
  // the table.
  EXPECT_EQ(nullptr, getNmhlInfo(NMHL_Total));
}

TEST_F(MemberIndexTest, EachClassMemberGoesToAllAndOneKindFilter)
{
  struct Case
  {
    const char *what;
    MemberType type;
    const char *typeString;
    bool hideFriends;
    bool inAll;
    int filter; // -1: in no kind filter
  };
  // The hiding option applies to friend classes and unions only: a friend function is still listed
  // under CMHL_Related with the option on. A hidden friend is missing from the list of all members
  // too, not just from its kind.
  const Case cases[] = {
      {"function", MemberType_Function, "int", false, true, CMHL_Functions},
      {"slot", MemberType_Slot, "void", false, true, CMHL_Functions},
      {"signal", MemberType_Signal, "void", false, true, CMHL_Functions},
      {"variable", MemberType_Variable, "int", false, true, CMHL_Variables},
      {"typedef", MemberType_Typedef, "int", false, true, CMHL_Typedefs},
      {"enum", MemberType_Enumeration, "", false, true, CMHL_Enums},
      {"enum value", MemberType_EnumValue, "", false, true, CMHL_EnumValues},
      {"property", MemberType_Property, "int", false, true, CMHL_Properties},
      {"event", MemberType_Event, "int", false, true, CMHL_Events},
      {"shown friend class", MemberType_Friend, "friend class", false, true, CMHL_Related},
      {"hidden friend class", MemberType_Friend, "friend class", true, false, -1},
      {"hidden friend union", MemberType_Friend, "friend union", true, false, -1},
      {"friend function", MemberType_Friend, "friend void", true, true, CMHL_Related},
  };
  for (const Case &c : cases)
  {
    Config::optionsChanged();
    resetMemberIndexState();
    Config_getBool("HIDE_FRIEND_COMPOUNDS") = c.hideFriends;
    Config::optionsChanged();
    MemberDef *md = indexed(klass("Holder"), "item", c.type, c.typeString);
    {
      // The tabs' answer, worked out before the members are filed, is the
      // one the filed index gives.
      MemberNameSDict *kept = Lumenta::memberNameSDict;
      MemberNameSDict names(1);
      MemberName name("item");
      name.setAutoDelete(FALSE); // the class's member
      name.append(md);
      names.append("item", &name);
      Lumenta::memberNameSDict = &names;
      // The member was already filed by indexed, so the count of one expected below also shows
      // that starting a filing empties the tables instead of adding to them.
      startMemberIndexFiling();
      EXPECT_EQ(c.inAll, memberIndexHasEntries(ClassMemberIndex)) << c.what;
      finishMemberIndexFiling();
      EXPECT_EQ(c.inAll, memberIndexHasEntries(ClassMemberIndex)) << c.what;
      Lumenta::memberNameSDict = kept;
    }
    // A listed member counts once under CMHL_All and once under its own kind, with zero everywhere
    // else.
    std::vector<int> expected(CMHL_Total, 0);
    expected[CMHL_All] = c.inAll;
    if (c.filter >= 0) expected[c.filter] = 1;
    EXPECT_EQ(expected, classCounters()) << c.what;
  }
}

TEST_F(MemberIndexTest, UnlinkableAndTemplateInstanceMembersAreNotIndexed)
{
  // Two reasons to leave a member out: the first belongs to an instance of a template, the second
  // has no documentation.
  ClassDef *master = klass("List");
  ClassDef *instance = klass("List<int>");
  instance->setTemplateMaster(master);
  indexed(instance, "size");
  addClassMemberNameToIndex(add(master, "undocumented", "()"));
  EXPECT_EQ(std::vector<int>(CMHL_Total, 0), classCounters());
  // The same name on the template itself does count, which shows that the zeros above come from
  // the two exclusions and not from the setup.
  indexed(master, "size");
  EXPECT_EQ(1, documentedClassMembers[CMHL_All]);
}

TEST_F(MemberIndexTest, ThePassFilesMembersOutsideClassesByTheirScope)
{
  // Members outside classes are looked up in this dictionary, class members in memberNameSDict.
  // With auto-delete on it owns the MemberName objects appended below.
  Lumenta::functionNameSDict = new MemberNameSDict(17);
  Lumenta::functionNameSDict->setAutoDelete(TRUE);
  FileDef *fd = own(new FileDef("/src/", "a.h"));
  fd->setBriefDescription("A file.", "a.h", 1);
  NamespaceDef *nd = own(new NamespaceDef("a.h", 1, 1, "ns"));
  nd->setBriefDescription("A namespace.", "a.h", 1);
  struct Case
  {
    const char *name;
    MemberType type;
    bool inNamespace;
  };
  const Case cases[] = {{"MAX", MemberType_Define, false},
                        {"open", MemberType_Function, false},
                        {"count", MemberType_Variable, true},
                        {"Mode", MemberType_Typedef, true}};
  for (const Case &c : cases)
  {
    // The sets own their members, as the driver's registries do.
    MemberDef *md = new MemberDef("a.h", 1, 1, "int", c.name, "", 0, Public, Normal, FALSE, Member, c.type, 0, 0);
    documented(md);
    // The namespace members get the file as well, yet the counts below list them under the
    // namespace alone, so the namespace takes precedence over the file.
    md->setFileDef(fd);
    if (c.inNamespace) md->setNamespace(nd);
    MemberName *mn = new MemberName(c.name);
    mn->append(md);
    Lumenta::functionNameSDict->append(c.name, mn);
  }
  // an overload: a share of the filing may end between the two
  MemberDef *overload =
      new MemberDef("a.h", 2, 1, "int", "open", "(int)", 0, Public, Normal, FALSE, Member, MemberType_Function, 0, 0);
  documented(overload)->setFileDef(fd);
  // Appended to the existing entry for open, so a single name holds two members.
  Lumenta::functionNameSDict->find("open")->append(overload);
  ClassDef *cd = klass("Foo");
  MemberDef *method = documented(
      new MemberDef("a.h", 1, 1, "void", "run", "()", 0, Public, Normal, FALSE, Member, MemberType_Function, 0, 0));
  // Setting the class and using the other dictionary is what sends this member to the class index.
  method->setMemberClass(cd);
  Lumenta::memberNameSDict->append("run", new MemberName("run"));
  Lumenta::memberNameSDict->find("run")->append(method);

  // This first pass files everything in one go. The counts further down would be doubled if the
  // second filing did not begin from empty tables.
  addMembersToIndex();
  // Filed again a member at a time, from empty tables: the tabs know from
  // the start which indexes list anyone.
  startMemberIndexFiling();
  EXPECT_EQ(0, documentedFileMembers[FMHL_All]);
  for (MemberIndexKind k : {ClassMemberIndex, FileMemberIndex, NamespaceMemberIndex})
    EXPECT_TRUE(memberIndexHasEntries(k)) << k;
  // Files in shares of one until the call reports that nothing is left, which forces a stop
  // between the two members named open.
  while (fileSomeMembersInIndex(1))
    ;
  // The file total of 3 is MAX plus both overloads of open, so functions count 2 and defines 1.
  // The namespace total of 2 is one variable and one typedef.
  EXPECT_EQ((std::vector<int>{3, 2, 0, 0, 0, 0, 1}),
            std::vector<int>(documentedFileMembers, documentedFileMembers + FMHL_Total));
  EXPECT_EQ((std::vector<int>{2, 0, 1, 1, 0, 0}),
            std::vector<int>(documentedNamespaceMembers, documentedNamespaceMembers + NMHL_Total));
  EXPECT_EQ(1, documentedClassMembers[CMHL_All]);

  writeFileMemberIndex(ol);
  writeNamespaceMemberIndex(ol);
  // Only filters with at least one member get a page, after the page that lists all of them.
  EXPECT_EQ((Lines{"globals.html", "globals_func.html", "globals_defs.html", "namespacemembers.html",
                   "namespacemembers_vars.html", "namespacemembers_type.html"}),
            pages());
  // The file and namespace indexes enter a leaf, their filters below it.
  EXPECT_EQ((Lines{item(false, "File Members", "globals", false, false), "idx: incContentsDepth()",
                   item(false, "All", "globals", false, true), item(false, "Functions", "globals_func", false, true),
                   item(false, "Macros", "globals_defs", false, true), "idx: decContentsDepth()",
                   item(false, "Namespace Members", "namespacemembers", false, false), "idx: incContentsDepth()",
                   item(false, "All", "namespacemembers", false, true),
                   item(false, "Variables", "namespacemembers_vars", false, true),
                   item(false, "Typedefs", "namespacemembers_type", false, true), "idx: decContentsDepth()"}),
            helpIndex());
  // Global members link their file, namespace members their namespace.
  Lines scopes;
  // The scope is the last argument of the call. Four file links come from MAX and open on the full
  // page plus one on each filter page; the overload adds none, as it shares the entry of open. The
  // namespace reaches four in the same way.
  for (const std::string &l : html->calls("writeObjectLink(")) scopes.push_back(l.substr(l.rfind(", ") + 2));
  EXPECT_EQ((Lines{"\"a.h\")", "\"a.h\")", "\"a.h\")", "\"a.h\")", "\"ns\")", "\"ns\")", "\"ns\")", "\"ns\")"}),
            scopes);
  // The dictionary was created by this test, so the test also disposes of it.
  drop(Lumenta::functionNameSDict);
}

TEST_F(MemberIndexTest, LetterTabsAppearAboveThirtyMembers)
{
  for (int count : {30, 31})
  {
    Config::optionsChanged();
    releaseOwned();
    resetMemberIndexState();
    // The pages are read from the whole log, so lines kept from the round before would be counted
    // again.
    html->clearLog();
    functions(count, 10);
    writeClassMemberIndexFiltered(ol, CMHL_Functions);
    std::string text = htmlText();
    EXPECT_EQ(count > 30, text.find(R"(<div id="navrow4" class="tabs3">)") != std::string::npos) << count;
    // Both letters occur in either round, ten names with a and the rest with b, so only the total
    // decides whether the tabs appear.
    EXPECT_EQ(count > 30, text.find(R"(href="#index_b")") != std::string::npos) << count;
    // Sections go with the tabs.
    EXPECT_EQ(count > 30 ? 2u : 0u, html->calls("startSection(").size()) << count;
    EXPECT_EQ(Lines{"functions_func.html"}, pages());
  }
  // The member index is HTML output; the other generator must not receive a single call.
  EXPECT_TRUE(latex->log.empty());
}

TEST_F(MemberIndexTest, LargeFilterGetsAPagePerLetter)
{
  for (int count : {200, 201})
  {
    Config::optionsChanged();
    releaseOwned();
    resetMemberIndexState();
    html->clearLog();
    m_index.clear();
    functions(count, 100);
    writeClassMemberIndex(ol);
    // Up to 200 members share one page. With 201 the list is split by letter: the first letter
    // keeps the plain file name and the next one adds its code in hex, 0x62 for b.
    Lines expectedPages =
        count > 200 ? Lines{"functions.html", "functions_0x62.html", "functions_func.html", "functions_func_0x62.html"}
                    : Lines{"functions.html", "functions_func.html"};
    EXPECT_EQ(expectedPages, pages()) << count;
    Lines index = helpIndex();
    if (count == 200)
    {
      // Unlike the file and namespace indexes, the class index enters a directory, even when its
      // filters are leaves.
      EXPECT_EQ((Lines{item(true, "Class Members", "functions", false, false), "idx: incContentsDepth()",
                       item(false, "All", "functions", false, true),
                       item(false, "Functions", "functions_func", false, true), "idx: decContentsDepth()"}),
                index);
      continue;
    }
    // Once split, each filter turns into a directory with one leaf per letter, and the first
    // letter leads to the same file as the filter.
    EXPECT_EQ((Lines{item(true, "Class Members", "functions", false, false), "idx: incContentsDepth()",
                     item(true, "All", "functions", true, true), "idx: incContentsDepth()",
                     item(false, "a", "functions", false, true), item(false, "b", "functions_0x62", false, true),
                     "idx: decContentsDepth()", item(true, "Functions", "functions_func", true, true),
                     "idx: incContentsDepth()", item(false, "a", "functions_func", false, true),
                     item(false, "b", "functions_func_0x62", false, true), "idx: decContentsDepth()",
                     "idx: decContentsDepth()"}),
              index);
    // Letter tabs reach the other pages; the page's own letter is marked.
    std::string text = htmlText();
    EXPECT_NE(std::string::npos, text.find(R"(<li class="current"><a href="functions_func_0x62.html#index_b">)"));
    EXPECT_NE(std::string::npos, text.find(R"(href="functions_func.html#index_a")"));
  }
}

TEST_F(MemberIndexTest, AHiddenTabKeepsItsPagesOutOfTheHelpIndex)
{
  // The new tab carries its own title and is switched off, while the pages are still expected. 201
  // members are used so that the letter level would show up in the help index if it leaked
  // through.
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  ASSERT_NE(nullptr, root);
  // Found before the default layout's tab; the root owns it.
  new LayoutNavEntry(root, LayoutNavEntry::ClassMembers, false, "functions", "Every Member", "The members.", true);
  functions(201, 100);
  writeClassMemberIndex(ol);
  // The message is evaluated only on failure, so front is never called on an empty list.
  EXPECT_TRUE(m_index.empty()) << m_index.front();
  // Two filters, all members and functions, times the two letters a and b.
  EXPECT_EQ(4u, pages().size());
  // The tab's own title heads the pages.
  EXPECT_TRUE(loggedInOrder({"startFile(\"functions.html\", null, \"Every Member\")",
                             "startFile(\"functions_func.html\", null, \"Every Member - Functions\")"}));
}

TEST_F(MemberIndexTest, LettersBeyondAsciiGetPagesAndTabsOfTheWholeCharacter)
{
  functions(201, 100, "\xc3\xa9");
  // There are 100 names with a and 101 with the accented letter, just enough to split the list.
  writeClassMemberIndexFiltered(ol, CMHL_Functions);
  EXPECT_EQ((Lines{"functions_func.html", "functions_func_0xe9.html"}), pages());
  Lines index = helpIndex();
  EXPECT_NE(index.end(),
            std::find(index.begin(), index.end(), item(false, "\xc3\xa9", "functions_func_0xe9", false, true)));
  // The file name carries the character's code in hex, whereas the anchor holds the character
  // itself. The last literal below is split in two because a hex escape would otherwise swallow
  // the digits of 100.
  std::string text = htmlText();
  EXPECT_NE(std::string::npos, text.find("functions_func_0xe9.html#index_\xc3\xa9")) << text;
  EXPECT_NE(std::string::npos, text.find(R"(href="functions_func.html#index_a")"));
  // The entries of the second page are there.
  EXPECT_TRUE(
      loggedInOrder({"startFile(\"functions_func_0xe9.html\", null, \"Class Members - Functions\")", "docify(\"\xc3\xa9"
                                                                                                     "100\")"}));
}

TEST_F(MemberIndexTest, OnePageListsNonAsciiNamesAfterAsciiOnes)
{
  ClassDef *cd = klass("Words");
  // Entered in reverse of the expected order, so the result cannot come from the order of filing.
  for (const char *name : {"\xc3\xa9t\xc3\xa9", "beta", "alpha"}) indexed(cd, name, MemberType_Variable);
  writeClassMemberIndexFiltered(ol, CMHL_Variables);
  EXPECT_TRUE(loggedInOrder({"docify(\"alpha\")", "docify(\"beta\")", "docify(\"\xc3\xa9t\xc3\xa9\")"}));
  // Three members are far below the 31 that bring sections.
  EXPECT_TRUE(html->calls("startSection(").empty());
}

TEST_F(MemberIndexTest, EntriesJoinEqualNamesAndLinkEachScopeOnce)
{
  ClassDef *a = klass("A");
  ClassDef *b = klass("B");
  indexed(a, "run");
  indexed(a, "run"); // an overload
  indexed(b, "run");
  // Names that differ only in case stay separate entries, and the upper-case one comes first by
  // the exact compare.
  indexed(a, "Foo", MemberType_Variable);
  indexed(a, "foo", MemberType_Variable);
  writeClassMemberIndexFiltered(ol, CMHL_All);
  Lines entries;
  for (const std::string &l : html->log)
  {
    // Keeps item starts, texts and link scopes, which is enough to see where one entry ends. The
    // three members named run give a single item linking A once and then B, and only functions are
    // followed by brackets.
    if (l.compare(0, 16, "writeObjectLink(") == 0)
      entries.push_back("link " + l.substr(l.rfind(", ") + 2));
    else if (l.compare(0, 7, "docify(") == 0 || l == "startItemListItem()")
      entries.push_back(l);
  }
  EXPECT_EQ((Lines{"startItemListItem()", "docify(\"Foo\")", "docify(\": \")", "link \"A\")", "startItemListItem()",
                   "docify(\"foo\")", "docify(\": \")", "link \"A\")", "startItemListItem()", "docify(\"run\")",
                   "docify(\"()\")", "docify(\": \")", "link \"A\")", "docify(\", \")", "link \"B\")"}),
            entries);
  // Without sections the three names stand in one list.
  EXPECT_EQ(1u, html->calls("startItemList(").size());
  EXPECT_EQ(1u, html->calls("endItemList(").size());
}

TEST_F(MemberIndexTest, SectionsFollowTheLetterAfterAnIgnoredPrefix)
{
  Config_getList("IGNORE_PREFIX").append("m_");
  Config::optionsChanged();
  resetAllState();
  ClassDef *cd = klass("Counter");
  // The lists are filled by hand with the same letter function the index uses, so the writer is
  // tested without the counters and without the 31-member limit.
  MemberIndexLetters lists;
  for (const char *name : {"zone", "m_count", "Cap", "cap", ":weird", "\xc3\xb6l", "\xc3\xa4rger"})
  {
    MemberDef *md = documented(add(cd, name, "", MemberType_Variable));
    lists[memberIndexLetter(md)].append(md);
  }
  writeMemberList(ol, TRUE, -1, lists, Definition::TypeClass);
  Lines shape;
  // Leaves out the separators and the section headings, whose text is already part of the
  // startSection call. What remains is the order of sections and entries.
  for (const std::string &l : html->log)
    if (l.compare(0, 13, "startSection(") == 0 ||
        (l.compare(0, 7, "docify(") == 0 && l != "docify(\": \")" && l.compare(0, 10, "docify(\"- ") != 0))
      shape.push_back(l);
  // Cap and cap are two entries of one section; m_count keeps its name.
  EXPECT_EQ((Lines{"startSection(\"index_0x3a\", \"- : -\", 2)", "docify(\":weird\")",
                   "startSection(\"index_c\", \"- c -\", 2)", "docify(\"Cap\")", "docify(\"cap\")",
                   "docify(\"m_count\")", "startSection(\"index_z\", \"- z -\", 2)", "docify(\"zone\")",
                   // letters beyond ASCII are whole characters, each of its own
                   "startSection(\"index_\xc3\xa4\", \"- \xc3\xa4 -\", 2)", "docify(\"\xc3\xa4rger\")",
                   "startSection(\"index_\xc3\xb6\", \"- \xc3\xb6 -\", 2)", "docify(\"\xc3\xb6l\")"}),
            shape);
  EXPECT_EQ(html->calls("startItemList(").size(), html->calls("endItemList(").size());
  EXPECT_EQ(html->calls("startItemListItem(").size(), html->calls("endItemListItem(").size());
}

} // namespace

// The index's one-pass name order must be the order of the case-blind
// compare with the exact one as its tie-break, on every byte.
TEST(MemberIndexNameOrder, MatchesCaseBlindThenExactCompare)
{
  // The two compares need to agree on the direction only, not on the size of the difference.
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  auto reference = [](const char *a, const char *b) {
    int c = qstricmp(a, b);
    return c != 0 ? c : qstrcmp(a, b);
  };
  // Includes null, the empty string and the characters between Z and a in ASCII. Those reveal the
  // direction of case folding: [ is 0x5b, below a lower-case z but above an upper-case Z.
  std::vector<const char *> names = {
      nullptr, "", "a", "A", "b", "B", "ab", "aB", "Ab", "AB", "abc", "abC", "_a", "_A", "[", "`", "@", "{",
      "Z", "z", "zz", "Zz", "\x80", "\xc3\xa9", "\xc3\x89", "\xff", "a\xff", "A\x80", "aa", "aA", "Aa", "operator<",
      "operator[]", "Operator", "x_y", "X_Y", "xY", "Xy", "a1", "A1", "a@", "A[", "A`"};
  for (const char *a : names)
    for (const char *b : names)
      EXPECT_EQ(sign(compareMemberIndexNames(a, b)), sign(reference(a, b)))
          << (a ? a : "(null)") << " vs " << (b ? b : "(null)");
  // Every pair of bytes, alone and before a common tail.
  for (int x = 1; x < 256; x++)
    for (int y = 1; y < 256; y++)
    {
      // The tails differ only in case, which tests the tie-break. For A against a, the first byte
      // must decide, giving less, although q is greater than Q; for equal first bytes the tail
      // decides.
      char a[] = {(char)x, 'q', 0}, b[] = {(char)y, 'Q', 0};
      EXPECT_EQ(sign(compareMemberIndexNames(a, b)), sign(reference(a, b))) << x << " vs " << y;
      // Cutting the strings to one byte repeats the check without a tail.
      a[1] = 0, b[1] = 0;
      EXPECT_EQ(sign(compareMemberIndexNames(a, b)), sign(reference(a, b))) << x << " vs " << y;
    }
}
