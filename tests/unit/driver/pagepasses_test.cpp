// Groups, file documentation, related pages, the main page and examples as
// the building passes make them, and the main page's tag-file record.
#include "driver/pass_fixture.h"

#include "qfile.h"
#include "driver/grouppasses.h"
#include "driver/pagepasses.h"
#include "model/groupdef.h"
#include "model/pagedef.h"
#include "model/reflist.h"
#include "model/section.h"
#include "util/util.h"

namespace
{

// Builds small entry trees by hand, stores them as if parsed from /p/a.h, runs building passes on
// the result and checks the dictionaries in Lumenta and the warnings the passes print. The helpers
// fill entries in the way the passes read them, and a test hands the stored tree to one or more
// passes. The passes share their results through those global dictionaries, so order matters:
// groups are built before the files and pages that join them, and pages and the main page before
// their relations are computed.
class PagePassTest : public PassFixture
{
protected:
  // The title travels in the entry's `type` field, and `line` lets a test tell from a warning
  // which of several blocks it came from.
  Entry *group(Entry *parent, const char *name, const char *title, Entry::GroupDocType type = Entry::GROUPDOC_NORMAL,
               int line = 1)
  {
    Entry *e = entry(parent, Entry::GROUPDOC_SEC, name, "/p/a.h", line);
    e->type = title;
    e->groupDocType = type;
    return e;
  }
  Entry *page(Entry *parent, int section, const char *name, const char *title, const char *doc = "")
  {
    Entry *e = entry(parent, section, name);
    e->args = title;
    e->doc = doc;
    e->docFile = "/p/a.h";
    e->docLine = 7;
    return e;
  }
  // The link is stored on the parent: its `extends` list names the sub page, as a class entry
  // names its bases.
  static void subPage(Entry *e, const char *name) { e->extends->append(new BaseInfo(name, Public, Normal)); }
  // Having tag info is what marks an entry as read from a tag file rather than from the input.
  static void tagged(Entry *e) { e->tagInfo = new TagInfo{"/t/x.tag", "g.html", ""}; }

  //! Parses `root` as the one file of the project and runs `fn` on the tree.
  void run(Entry *root, const std::function<void(EntryNav *)> &fn)
  {
    // The passes walk the EntryNav tree that stored() returns, not `root` itself, so the entries
    // have to go through parsed() first.
    parsed(inputFile("/p/a.h"), root);
    fn(stored());
  }
};

TEST_F(PagePassTest, GroupTitlesFirstWinsAndOnlyAContradictionWarns)
{
  Entry *root = new Entry;
  group(root, "g", "Alpha", Entry::GROUPDOC_NORMAL, 3);
  group(root, "g", "Beta", Entry::GROUPDOC_NORMAL, 5)->brief = "more";
  // A title that repeats the group's name, or an empty one as in the next block, does not
  // contradict "Alpha" and must stay silent.
  group(root, "g", "g");
  group(root, "g", "");
  group(root, "h", "");
  std::string out;
  run(root, [&](EntryNav *nav) { out = warningsOf([&] { buildGroupList(nav); }); });
  EXPECT_EQ(out.find("/p/a.h:5: Warning: group g: ignoring title \"Beta\" that does not match old title \"Alpha\""), 0u)
      << out;
  // Searching on from just past the first hit finds nothing, so "Beta" is the one title reported.
  EXPECT_EQ(out.find("ignoring", out.find("ignoring") + 1), std::string::npos) << out;
  GroupDef *g = Lumenta::groupSDict->find("g");
  ASSERT_TRUE(g);
  EXPECT_EQ(str(g->groupTitle()), "Alpha");
  EXPECT_NE(str(g->briefDescription()).find("more"), std::string::npos); // the rest of the block still counts
  // A group without any documentation counts as documented.
  EXPECT_EQ(str(Lumenta::groupSDict->find("h")->documentation()), " ");
}

TEST_F(PagePassTest, DefiningBlocksComeFirstAndInputBeforeTagFiles)
{
  Entry *root = new Entry;
  // The tag-file block stands first in the tree, yet the input block for the same group two lines
  // below has to win.
  tagged(group(root, "ext", "From tag"));
  group(root, "added", "Added first", Entry::GROUPDOC_ADD);
  group(root, "ext", "From input");
  // No defining block exists for this group, so the title of the adding block is kept.
  group(root, "late", "Late", Entry::GROUPDOC_ADD);
  group(root, "added", "Defined");
  std::string out;
  run(root, [&](EntryNav *nav) { out = warningsOf([&] { buildGroupList(nav); }); });
  EXPECT_EQ(names(Lumenta::groupSDict), "ext added late");
  EXPECT_EQ(str(Lumenta::groupSDict->find("added")->groupTitle()), "Defined");
  EXPECT_EQ(str(Lumenta::groupSDict->find("late")->groupTitle()), "Late");
  GroupDef *ext = Lumenta::groupSDict->find("ext");
  EXPECT_EQ(str(ext->groupTitle()), "From input");
  EXPECT_FALSE(ext->isReference());
  // The title reported as ignored is that of the block handled later. Both of these stand earlier
  // in the tree than their rivals, so the warnings show that the passes do not simply follow tree
  // order.
  EXPECT_NE(out.find("ignoring title \"Added first\""), std::string::npos) << out;
  EXPECT_NE(out.find("ignoring title \"From tag\""), std::string::npos) << out;
}

TEST_F(PagePassTest, FileBlocksNeedExactlyOneInputFile)
{
  // Two inputs share the name util.h, one is called only.h and none nothere.h, which covers two
  // matches, one match and no match.
  inputFile("/p/x/util.h");
  inputFile("/p/y/util.h");
  FileDef *only = inputFile("/p/only.h");
  Entry *root = new Entry;
  group(root, "g", "G");
  Entry *doc = entry(root, Entry::FILEDOC_SEC, "only.h");
  doc->doc = "About only.";
  doc->groups->append(new Grouping("g", Grouping::GROUPING_INGROUP));
  entry(root, Entry::FILEDOC_SEC, "util.h", "/p/a.h", 4);
  entry(root, Entry::FILEDOC_SEC, "nothere.h", "/p/a.h", 6);
  std::string out;
  run(root, [&](EntryNav *nav) {
    // The group must exist before the file pass can put only.h into it; its warnings are not
    // captured, so `out` holds those of the file pass alone.
    buildGroupList(nav);
    out = warningsOf([&] { buildFileList(nav); });
  });
  EXPECT_NE(str(only->documentation()).find("About only."), std::string::npos);
  ASSERT_TRUE(only->partOfGroups());
  EXPECT_EQ(only->partOfGroups()->getFirst(), Lumenta::groupSDict->find("g"));
  EXPECT_NE(out.find("/p/a.h:4: Warning: the name `util.h' supplied as the second argument in the \\file statement "
                     "matches the following input files:\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("/p/x/util.h"), std::string::npos) << out;
  EXPECT_NE(out.find("/p/y/util.h"), std::string::npos) << out;
  EXPECT_NE(out.find("Please use a more specific name by including a (larger) part of the path!"), std::string::npos);
  EXPECT_NE(out.find("/p/a.h:6: Warning: the name `nothere.h' supplied as the second argument in the \\file "
                     "statement is not an input file"),
            std::string::npos)
      << out;
}

TEST_F(PagePassTest, PageTextJoinsBriefAndDocumentation)
{
  Entry *root = new Entry;
  // Brief "B" and text "D" are joined by a blank line into "B\n\nD"; the page without a brief gets
  // no leading blank line.
  page(root, Entry::PAGEDOC_SEC, "withbrief", "W", "D")->brief = "B";
  page(root, Entry::PAGEDOC_SEC, "plain", "P", "D");
  run(root, [&](EntryNav *nav) { buildPageList(nav); });
  EXPECT_EQ(str(Lumenta::pageSDict->find("withbrief")->documentation()), "B\n\nD");
  EXPECT_EQ(str(Lumenta::pageSDict->find("plain")->documentation()), "D");
}

TEST_F(PagePassTest, OneMainPageNamedIndex)
{
  Entry *root = new Entry;
  // The title is two blanks, which must end up as an empty title, and the missing name must become
  // "index".
  page(root, Entry::MAINPAGEDOC_SEC, "", "  ", "first");
  page(root, Entry::MAINPAGEDOC_SEC, "", "Second", "second")->startLine = 9;
  std::string out;
  run(root, [&](EntryNav *nav) { out = warningsOf([&] { findMainPage(nav); }); });
  // Comparing the whole text also proves that nothing else was reported.
  EXPECT_EQ(out, "/p/a.h:9: Warning: found more than one \\mainpage comment block! Skipping this block.\n");
  PageDef *mp = Lumenta::mainPage;
  ASSERT_TRUE(mp);
  EXPECT_EQ(str(mp->name()), "index");
  EXPECT_EQ(str(mp->getOutputFileBase()), "index");
  EXPECT_EQ(str(mp->title()), "");
  EXPECT_EQ(str(mp->documentation()), "first");
  // The main page is entered as a section too, under the same label and file name.
  SectionInfo *si = Lumenta::sectionDict->find("index");
  ASSERT_TRUE(si);
  EXPECT_EQ(si->type, SectionInfo::Page);
  EXPECT_EQ(str(si->fileName), "index");
}

TEST_F(PagePassTest, PagesThatAreTheirOwnSubPagesEndTheRun)
{
  Entry *root = new Entry;
  // A names B and B names A, so following the outer scopes from A leads back to A.
  subPage(page(root, Entry::PAGEDOC_SEC, "A", "A", "a"), "B");
  subPage(page(root, Entry::PAGEDOC_SEC, "B", "B", "b"), "A");
  parsed(inputFile("/p/a.h"), root);
  EntryNav *nav = stored();
  buildPageList(nav);
  // The statement runs in a child process, so its exit with status 1 does not end the test
  // program. The tree and the pages are made before it.
  EXPECT_EXIT(
      {
        computePageRelations(nav);
        checkPageRelations();
      },
      ::testing::ExitedWithCode(1),
      "Error: page defined at line 7 of file /p/a.h with label A is a subpage of itself! Please remove "
      "this cyclic dependency.");
}

TEST_F(PagePassTest, SubPagesWithoutACycleAreKept)
{
  Entry *root = new Entry;
  subPage(page(root, Entry::PAGEDOC_SEC, "A", "A"), "B");
  // A second block for A names a sub page that does not exist; this must neither end the run nor
  // undo the link to B.
  subPage(page(root, Entry::PAGEDOC_SEC, "A", "A"), "unknown");
  subPage(page(root, Entry::MAINPAGEDOC_SEC, "index", "M"), "C");
  page(root, Entry::PAGEDOC_SEC, "B", "B");
  page(root, Entry::PAGEDOC_SEC, "C", "C");
  run(root, [&](EntryNav *nav) {
    buildPageList(nav);
    // C's outer scope is the main page object, so that has to exist before the relations are
    // computed.
    findMainPage(nav);
    computePageRelations(nav);
    checkPageRelations();
  });
  EXPECT_EQ(Lumenta::pageSDict->find("B")->getOuterScope(), Lumenta::pageSDict->find("A"));
  EXPECT_EQ(Lumenta::pageSDict->find("C")->getOuterScope(), Lumenta::mainPage);
}

TEST_F(PagePassTest, ExamplesGetTheirOwnFileAndDuplicatesWarn)
{
  Entry *root = new Entry;
  page(root, Entry::EXAMPLE_SEC, "foo.cpp", "", "first");
  page(root, Entry::EXAMPLE_SEC, "foo.cpp", "", "again")->startLine = 12;
  std::string out;
  run(root, [&](EntryNav *nav) { out = warningsOf([&] { buildExampleList(nav); }); });
  EXPECT_EQ(out, "/p/a.h:12: Warning: Example foo.cpp was already documented. Ignoring documentation found here.\n");
  PageDef *ex = Lumenta::exampleSDict->find("foo.cpp");
  ASSERT_TRUE(ex);
  EXPECT_EQ(str(ex->documentation()), "first");
  // The suffix "-example" is part of the name being converted, which keeps the page's file apart
  // from one named after foo.cpp itself.
  EXPECT_EQ(str(ex->getOutputFileBase()), str(convertNameToFile("foo.cpp-example", FALSE, TRUE)));
  EXPECT_EQ(str(ex->getOutputFileBase()).find('.'), std::string::npos);
}

TEST_F(PagePassTest, ListItemAnchorsPointAtTheirListAndGroupedPagesAtTheGroup)
{
  // The dictionary is global and may not have been created yet; with auto-delete on it owns the
  // list inserted below.
  if (Lumenta::xrefLists == 0) Lumenta::xrefLists = new QDict<RefList>;
  Lumenta::xrefLists->setAutoDelete(TRUE);
  Lumenta::xrefLists->insert("todo", new RefList("todo", "Todo List", "Todo"));
  Entry *root = new Entry;
  group(root, "grp", "G");
  page(root, Entry::PAGEDOC_SEC, "gp", "Grouped")->groups->append(new Grouping("grp", Grouping::GROUPING_INGROUP));
  run(root, [&](EntryNav *nav) {
    buildGroupList(nav);
    buildPageList(nav);
  });
  std::string groupFile = str(Lumenta::groupSDict->find("grp")->getOutputFileBase());
  const struct
  {
    const char *label;
    const char *fileName;
    std::string expected;
    bool generated;
  } cases[] = {
      {"_todo000001", "somefile", "todo", true},
      {"_tod", "somefile", "somefile", false},
      {"sec", "gp", groupFile, false}, // a section of a grouped page
  };
  for (const auto &c : cases)
    Lumenta::sectionDict->append(c.label, new SectionInfo(c.fileName, c.label, "", SectionInfo::Anchor, 0));
  // The sections are changed in place, so the loop below looks each one up again by its label.
  resolveUserReferences();
  for (const auto &c : cases)
  {
    SectionInfo *si = Lumenta::sectionDict->find(c.label);
    EXPECT_EQ(si->generated, c.generated) << c.label;
    EXPECT_EQ(str(si->fileName), c.expected) << c.label;
  }
}

TEST_F(PagePassTest, MainPageTagFileRecordIsEscaped)
{
  Config_getString("GENERATE_TAGFILE") = "out.tag";
  Config::optionsChanged();
  Entry *root = new Entry;
  page(root, Entry::MAINPAGEDOC_SEC, "", "Tom & Jerry <1>");
  run(root, [&](EntryNav *nav) { findMainPage(nav); });
  QGString written;
  {
    FTextStream t(&written);
    // The tag file only borrows the device of the local stream `t`, so it is unset before the
    // block ends and `t` is destroyed.
    Lumenta::tagFile.setDevice(t.device());
    writeMainPageTagFileData();
    Lumenta::tagFile.unsetDevice();
  }
  // The title "Tom & Jerry <1>" must arrive with its ampersand and angle brackets as entities,
  // since the record is XML.
  EXPECT_EQ(std::string(written.data()), "  <compound kind=\"page\">\n"
                                         "    <name>index</name>\n"
                                         "    <title>Tom &amp; Jerry &lt;1&gt;</title>\n"
                                         "    <filename>index</filename>\n"
                                         "  </compound>\n");
  Config_getString("GENERATE_TAGFILE") = "";
  Config::optionsChanged();
  written = "";
  writeMainPageTagFileData();
  EXPECT_EQ(written.length(), 0u);
}

} // namespace
