// Shared routines of the symbol model: related pages, cross-reference
// items, group links, hierarchy marks, file visibility, source
// cross-references, type constraints and user member groups.
#include "model/symutil.h"

#include <gtest/gtest.h>

#include <string>

#include "model/entry.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/reflist.h"
#include "output/recording_generator.h"
#include "testsupport/resolve_support.h"
#include "pages/linkwriter.h"

namespace
{

// Each test builds a small model by hand, calls one group of free routines on it and then reads
// the outcome from the objects, from a dictionary of Lumenta or from the calls a recording
// generator logged. Definitions come from helpers inherited from the base fixture, while the
// static helpers here prepare marks, reference lists and group filings. The member group infos and
// the reference lists live in global dictionaries, so what one test inserts would be seen by the
// next if TearDown did not empty them.
class SymUtilTest : public ResolveModelTest
{
protected:
  void TearDown() override
  {
    // The tests insert infos made with plain new, so each one is deleted here before the
    // dictionary forgets its address.
    QIntDictIterator<MemberGroupInfo> it(Lumenta::memGrpInfoDict);
    for (MemberGroupInfo *info; (info = it.current()); ++it) delete info;
    Lumenta::memGrpInfoDict.clear();
    // Auto-delete is on just for this clear, which thereby frees the lists made by refList(). It
    // is switched off again so that the dictionary goes on to the next test without owning its
    // entries.
    Lumenta::xrefLists->setAutoDelete(TRUE);
    Lumenta::xrefLists->clear();
    Lumenta::xrefLists->setAutoDelete(FALSE);
    // The base fixture comes last, because the clean-up above still uses the global dictionaries.
    ResolveModelTest::TearDown();
  }

  // Turns pairs of list name and item number into marks, kept in the order given. The returned
  // list owns its marks, so a caller frees everything by deleting the list alone.
  static QList<ListItemInfo> *marks(std::initializer_list<std::pair<const char *, int>> items)
  {
    QList<ListItemInfo> *sli = new QList<ListItemInfo>;
    sli->setAutoDelete(TRUE);
    for (const auto &p : items)
    {
      ListItemInfo *lii = new ListItemInfo;
      lii->type = p.first;
      lii->itemId = p.second;
      sli->append(lii);
    }
    return sli;
  }

  // Registers the list under the same name that a mark carries as its type, which is how a mark
  // finds its list. TearDown frees it, so a test must not delete it.
  static RefList *refList(const char *name)
  {
    RefList *rl = new RefList(name, name, name);
    Lumenta::xrefLists->insert(name, rl);
    return rl;
  }

  // Files `members` of `cd` into their user groups; `groups` takes the
  // groups made.
  static void fileIntoGroups(std::initializer_list<MemberDef *> members, ClassDef *cd, MemberGroupSDict **groups)
  {
    // This list lasts for the call alone. The groups outlive it in *groups, which the calling test
    // has to delete.
    MemberList ml(MemberListType_pubMethods);
    for (MemberDef *md : members) ml.append(md);
    addMembersToMemberGroup(&ml, groups, cd);
  }
};

TEST_F(SymUtilTest, RelatedPagesAndTheirSections)
{
  // The extension is cut from the name and the blanks around the title are stripped, so
  // "intro.tex" is filed under the key "intro" with the title "Introduction".
  PageDef *intro = addRelatedPage("intro.tex", "  Introduction  ", "first", 0, "a.dox", 3, 0);
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(str(intro->name()), "intro");
  EXPECT_EQ(str(intro->title()), "Introduction");
  EXPECT_EQ(Lumenta::pageSDict->find("intro"), intro);
  // A page with a title also enters a section under its own name, pointing at the page's output
  // file.
  SectionInfo *si = Lumenta::sectionDict->find("intro");
  ASSERT_NE(si, nullptr);
  EXPECT_EQ(si->type, SectionInfo::Page);
  EXPECT_EQ(str(si->title), "Introduction");
  EXPECT_EQ(str(si->fileName), str(intro->getOutputFileBase()));

  // The ending .html is dropped just as .tex is, while a name without an extension goes unchanged
  // into the output file name.
  EXPECT_EQ(str(addRelatedPage("other.html", "T", "", 0, "b.dox", 1, 0)->name()), "other");
  EXPECT_EQ(str(addRelatedPage("my_page", "T", "", 0, "b.dox", 1, 0)->getOutputFileBase()), "my_page");

  // a second call passes its text on and keeps the first title
  EXPECT_EQ(addRelatedPage("intro", "Changed", "more", 0, "c.dox", 9, 0), intro);
  EXPECT_EQ(str(intro->title()), "Introduction");
  EXPECT_NE(str(intro->documentation()).find("more"), std::string::npos);

  // no title, no section
  PageDef *untitled = addRelatedPage("untitled", "", "x", 0, "d.dox", 1, 0);
  // The section depends on the title, the page does not: an empty title still yields a page that
  // can be found by name.
  EXPECT_EQ(Lumenta::sectionDict->find("untitled"), nullptr);
  EXPECT_EQ(Lumenta::pageSDict->find("untitled"), untitled);

  // a page from a tag file, and one in a group
  TagInfo tag;
  tag.tagName = "ext.tag";
  tag.fileName = "remote_page";
  // The name is already taken by the local page, yet the tag information makes this a page of its
  // own instead of adding to the first one. It carries the tag name as its reference.
  PageDef *remote = addRelatedPage("intro", "Remote", "", 0, "ext.tag", 1, 0, 0, &tag);
  EXPECT_NE(remote, intro);
  EXPECT_EQ(str(remote->getReference()), "ext.tag");
  GroupDef *gd = own(new GroupDef("g.dox", 1, "grp", "Group"));
  PageDef *inGroup = addRelatedPage("grouped", "Grouped", "", 0, "g.dox", 1, 0, gd);
  EXPECT_EQ(inGroup->getGroupDef(), gd);
  // For a grouped page the section points at the group's output file, not at a file of the page.
  EXPECT_EQ(str(Lumenta::sectionDict->find("grouped")->fileName), str(gd->getOutputFileBase()));
}

TEST_F(SymUtilTest, CrossReferenceItemsAreFiledPerList)
{
  RefList *todo = refList("todo");
  RefList *mine = refList("mine");
  int todoId = todo->addRefItem();
  int mineId = mine->addRefItem();
  // Two usable marks enclose one that names an unregistered list and one whose number 99 has no
  // item. The last usable mark shows that the walk goes on past both instead of stopping.
  QList<ListItemInfo> *sli = marks({{"todo", todoId}, {"unknownlist", 1}, {"mine", 99}, {"mine", mineId}});

  addRefItem(sli, "@anon", "class", "x", "X", 0);
  EXPECT_TRUE(mine->getRefItem(mineId)->name.isEmpty()) << "an anonymous entity files nothing";

  // The same marks are used again with a real name. The anonymous call before must have left the
  // items blank, or the checks below could not tell which call filled them.
  addRefItem(sli, "key", "class", "Cls", "The Cls", "(int)");
  RefItem *item = todo->getRefItem(todoId);
  EXPECT_EQ(str(item->prefix), "class");
  EXPECT_EQ(str(item->name), "Cls");
  EXPECT_EQ(str(item->title), "The Cls");
  EXPECT_EQ(str(item->args), "(int)");
  EXPECT_EQ(str(mine->getRefItem(mineId)->name), "Cls") << "the mark without its item was skipped";
  // Generating the list files a page under the list's name, which is looked up next.
  mine->generatePage();
  EXPECT_NE(Lumenta::pageSDict->find("mine"), nullptr);

  // a built-in list that is switched off files nothing, the others still do
  setOption("GENERATE_TODOLIST", false);
  // Fresh items are needed here, since the first two already hold the name "Cls" and could not
  // show that nothing was filed.
  int todo2 = todo->addRefItem();
  int mine2 = mine->addRefItem();
  QList<ListItemInfo> *sli2 = marks({{"todo", todo2}, {"mine", mine2}});
  addRefItem(sli2, "key2", "class", "Other", "Other", 0);
  EXPECT_TRUE(todo->getRefItem(todo2)->name.isEmpty());
  EXPECT_EQ(str(mine->getRefItem(mine2)->name), "Other");
  // A null list and a null key are both accepted. There is nothing to compare afterwards;
  // returning normally is the check.
  addRefItem(0, "key", "p", "n", "t", 0);
  addRefItem(sli2, 0, "p", "n", "t", 0);
  // The marks stay with the caller: the first list served two calls and is still whole here.
  delete sli;
  delete sli2;
}

TEST_F(SymUtilTest, GroupLinksUnderTheTitleInHtmlOnly)
{
  ClassDef *cd = cls("InGroups");
  GroupDef *g1 = own(new GroupDef("g.dox", 1, "g1", "First"));
  GroupDef *g2 = own(new GroupDef("g.dox", 2, "g2", "Second"));
  cd->makePartOfGroup(g1);
  cd->makePartOfGroup(g2);
  OutputList ol(TRUE);
  RecordingGenerator *html = new RecordingGenerator(OutputGenerator::Html, "html");
  RecordingGenerator *latex = new RecordingGenerator(OutputGenerator::Latex, "latex");
  ol.add(html);
  ol.add(latex);
  addGroupListToTitle(ol, cd);
  // A class in no group must add nothing, not even an empty frame. Its output would show up as
  // extra entries in the log compared below.
  addGroupListToTitle(ol, cls("Alone"));
  // The separator stands between links and not after the last, so two groups give one separator
  // inside a single frame.
  std::vector<std::string> expected = {
      "writeString(\"<div class=\"ingroups\">\")", "writeObjectLink(null, \"group__g1\", null, \"First\")",
      "writeString(\" &#124; \")", "writeObjectLink(null, \"group__g2\", null, \"Second\")", "writeString(\"</div>\")"};
  std::vector<std::string> got;
  // The log can hold other calls besides the writing ones, so entries are kept by their first five
  // letters before the exact comparison.
  for (const std::string &l : html->log)
    if (l.compare(0, 5, "write") == 0) got.push_back(l);
  EXPECT_EQ(got, expected);
  // LaTeX sits in the same output list and must receive no text.
  EXPECT_TRUE(latex->calls("write").empty());
  // Limiting the output to one format must not leave the two generators at different depths of
  // saved state, or later output could be switched wrongly.
  EXPECT_EQ(html->stackDepth(), latex->stackDepth());
}

TEST_F(SymUtilTest, HierarchyMarksAndVisibleRoots)
{
  ClassDef *base = cls("Base");
  ClassDef *derived = cls("Derived");
  derived->insertBaseClass(base, "Base", Public, Normal);
  // Both marks are set by hand first, so that finding them cleared proves the call did it.
  base->visited = TRUE;
  derived->visited = TRUE;
  initClassHierarchy(Lumenta::classSDict);
  EXPECT_FALSE(base->visited);
  EXPECT_FALSE(derived->visited);
  // The visible base class counts as a root for the derived one, while a null list of bases has
  // none.
  EXPECT_TRUE(hasVisibleRoot(derived->baseClasses()));
  EXPECT_FALSE(hasVisibleRoot(0));
  // A null list is allowed here as well; the test passes by returning.
  initBaseClassHierarchy(0);
}

TEST_F(SymUtilTest, FilesInTheIndex)
{
  FileDef *src = file("a.cpp");
  FileDef *doc = file("notes.md");
  // Starts as true so that the false checked below can come from nowhere but the calls, which
  // write to it by reference.
  bool gen = true;
  EXPECT_TRUE(fileVisibleInIndex(src, gen));
  EXPECT_FALSE(fileVisibleInIndex(doc, gen));
  EXPECT_FALSE(gen);
  setOption("ALLEXTERNALS", true);
  EXPECT_FALSE(fileVisibleInIndex(doc, gen)) << "a documentation file never, whatever ALLEXTERNALS says";
}

TEST_F(SymUtilTest, SourceCrossReferences)
{
  ClassDef *cd = cls("Code");
  MemberDef *caller = mem(cd, "caller");
  MemberDef *callee = mem(cd, "callee");
  MemberDef *type = typedefIn(cd, "T", "int");
  // The member may have no list at all until something is recorded. Both counters read that null
  // as zero, so the checks can run before the first reference exists.
  auto referencedBy = [](MemberDef *md) {
    return md->getReferencedByMembers() ? md->getReferencedByMembers()->count() : 0;
  };
  auto references = [](MemberDef *md) { return md->getReferencesMembers() ? md->getReferencesMembers()->count() : 0; };

  // This query tells in advance whether addDocCrossReference would record a pair. Each answer is
  // therefore checked against the counts after the matching call.
  EXPECT_FALSE(docCrossReferenceKept(caller, callee));
  addDocCrossReference(caller, callee);
  EXPECT_EQ(referencedBy(callee), 0) << "all four options off, no graph asked for";
  EXPECT_EQ(references(caller), 0);

  // One option governs each direction: the callee's list of users and the caller's list of things
  // used. With both on, one call has to fill both.
  setOption("REFERENCED_BY_RELATION", true);
  setOption("REFERENCES_RELATION", true);
  EXPECT_FALSE(docCrossReferenceKept(caller, type));
  EXPECT_TRUE(docCrossReferenceKept(caller, callee));
  addDocCrossReference(caller, type);
  EXPECT_EQ(references(caller), 0) << "types are never recorded";
  addDocCrossReference(caller, callee);
  // The repeated pair must not be counted twice, so both counts stay at 1.
  addDocCrossReference(caller, callee);
  EXPECT_EQ(referencedBy(callee), 1);
  EXPECT_EQ(references(caller), 1);
}

TEST_F(SymUtilTest, MembersMoveIntoTheirUserGroups)
{
  ClassDef *cd = cls("Grouped");
  MemberDef *first = mem(cd, "first");
  MemberDef *second = mem(cd, "second");
  MemberDef *third = mem(cd, "third");
  // The info is found by the id 7 that the second member carries. TearDown frees it.
  MemberGroupInfo *info = new MemberGroupInfo;
  info->header = "Header";
  Lumenta::memGrpInfoDict.insert(7, info);
  second->setMemberGroupId(7);
  third->setMemberGroupId(8); // an id without information stays in the list
  MemberList ml(MemberListType_pubMethods);
  ml.append(first);
  ml.append(second);
  ml.append(third);
  MemberGroupSDict *groups = 0;
  addMembersToMemberGroup(&ml, &groups, cd);
  // The member with a known group leaves the list during the walk, and its neighbours keep their
  // order: first has no id set, third has one that leads nowhere. The count is asserted because
  // the positions are read next.
  ASSERT_EQ(ml.count(), 2u);
  EXPECT_EQ(ml.at(0), first);
  EXPECT_EQ(ml.at(1), third);
  ASSERT_NE(groups, nullptr);
  // The dictionary made by the call is keyed by the same id, and the link goes both ways: the
  // group lists the member and the member points to the group.
  MemberGroup *mg = groups->find(7);
  ASSERT_NE(mg, nullptr);
  EXPECT_EQ(str(mg->header()), "Header");
  EXPECT_EQ(second->getMemberGroup(), mg);
  EXPECT_EQ(mg->members()->count(), 1u);
  // A null member list is accepted even when groups already exist.
  addMembersToMemberGroup(0, &groups, cd);
  delete groups;
}

// A group opened again under its id (its header in the same scope, in
// the same file or a later one) keeps the text and items of every opening.
TEST_F(SymUtilTest, ReopenedUserGroupKeepsEveryOpeningsTextAndItems)
{
  ClassDef *cd = cls("Reopened");
  MemberDef *first = mem(cd, "first");
  MemberDef *second = mem(cd, "second");
  auto opening = [this](const char *header, const char *doc, const char *file, int line, int todo)
  {
    MemberGroupInfo *o = new MemberGroupInfo;
    o->header = header;
    o->doc = doc;
    o->docFile = file;
    o->docLine = line;
    if (todo)
    {
      QList<ListItemInfo> *sli = marks({{"todo", todo}});
      o->setRefItems(sli);
      // The marks are deleted as soon as they are handed over, so the opening has to keep its own.
      // The items read at the end of the test depend on that.
      delete sli;
    }
    return o;
  };
  // the first text ends in two markers of lines an item took out of it
  MemberGroupInfo *info = opening("Tools", "First\ntext.@_fakenl@_fakenl", "a.h", 3, 1);
  // The three reopenings cover separate cases: no text at all, a new text with its own item, and
  // the first text repeated word for word. Their headers differ from the first in letter case at
  // most.
  info->reopenings.emplace_back(opening("TOOLS", "", "c.h", 9, 0));
  info->reopenings.emplace_back(opening("tools", "Second text.", "b.h", 5, 2));
  info->reopenings.emplace_back(opening("Tools", "First\ntext.@_fakenl@_fakenl", "d.h", 7, 0));
  Lumenta::memGrpInfoDict.insert(7, info);
  first->setMemberGroupId(7);
  second->setMemberGroupId(7);
  MemberGroupSDict *groups = 0;
  fileIntoGroups({first, second}, cd, &groups);
  ASSERT_NE(groups, nullptr);
  MemberGroup *mg = groups->find(7);
  ASSERT_NE(mg, nullptr);
  EXPECT_EQ(mg->members()->count(), 2u);
  EXPECT_EQ(str(mg->header()), "Tools") << "the header of the last opening";
  // A blank line joins the two texts. The empty one leaves no gap and the repeated one is dropped,
  // so four openings give two texts.
  EXPECT_EQ(str(mg->documentation()), "First\ntext.@_fakenl@_fakenl\n\nSecond text.")
      << "each text once, in the order opened";
  EXPECT_EQ(str(mg->docFile()), "a.h");
  EXPECT_EQ(mg->docLine(), 3);
  // There is one place for each text kept, not for each opening. The size is asserted because both
  // entries are read below.
  ASSERT_EQ(mg->docPlaces().size(), 2u);
  EXPECT_EQ(mg->docPlaces()[0].textLine, 0);
  EXPECT_STREQ(mg->docPlaces()[0].file, "a.h");
  EXPECT_EQ(mg->docPlaces()[0].line, 3);
  // Lines count from 0. The first text takes up 1 line end and 2 markers, the joint adds 2 more
  // line ends, and 1 + 2 + 2 = 5 is where the second text starts.
  EXPECT_EQ(mg->docPlaces()[1].textLine, 5) << "one line end, two markers and the blank line between";
  EXPECT_STREQ(mg->docPlaces()[1].file, "b.h");
  EXPECT_EQ(mg->docPlaces()[1].line, 5);
  ASSERT_NE(mg->xrefListItems(), nullptr);
  std::string items;
  QListIterator<ListItemInfo> it(*mg->xrefListItems());
  // The item numbers are gathered into one string, so the checks find both without depending on
  // their order.
  for (ListItemInfo *lii; (lii = it.current()); ++it) items += std::to_string(lii->itemId) + " ";
  EXPECT_NE(items.find("1 "), std::string::npos) << items;
  EXPECT_NE(items.find("2 "), std::string::npos) << items;
  delete groups;
}

// One opening, or several of which one has a text, make the group they
// always made: that text at its own place, no block places.
TEST_F(SymUtilTest, UserGroupOfOneTextKeepsItsPlace)
{
  ClassDef *cd = cls("Single");
  MemberDef *md = mem(cd, "only");
  MemberGroupInfo *info = new MemberGroupInfo;
  info->header = "Tools";
  info->docFile = "a.h";
  info->docLine = 2;
  MemberGroupInfo *again = new MemberGroupInfo;
  again->header = "TOOLS";
  again->doc = "The text.";
  again->docFile = "b.h";
  again->docLine = 4;
  info->reopenings.emplace_back(again);
  Lumenta::memGrpInfoDict.insert(7, info);
  md->setMemberGroupId(7);
  MemberGroupSDict *groups = 0;
  fileIntoGroups({md}, cd, &groups);
  ASSERT_NE(groups, nullptr);
  MemberGroup *mg = groups->find(7);
  ASSERT_NE(mg, nullptr);
  EXPECT_EQ(str(mg->header()), "TOOLS");
  EXPECT_EQ(str(mg->documentation()), "The text.");
  EXPECT_EQ(str(mg->docFile()), "b.h");
  EXPECT_EQ(mg->docLine(), 4);
  // Block places are needed to tell several texts apart, so a single text leaves the list empty
  // and relies on its file and line.
  EXPECT_TRUE(mg->docPlaces().empty());
  delete groups;
}

TEST_F(SymUtilTest, TypeConstraints)
{
  OutputList ol(TRUE);
  RecordingGenerator *html = new RecordingGenerator(OutputGenerator::Html, "html");
  ol.add(html);
  ClassDef *cd = cls("Generic");
  ArgumentList empty;
  writeTypeConstraints(ol, cd, &empty);
  // An empty list still writes the heading and the end with nothing between, whereas the null list
  // below writes nothing at all.
  EXPECT_EQ(html->log, (std::vector<std::string>{"startConstraintList(\"Type Constraints\")", "endConstraintList()"}));
  html->clearLog();
  writeTypeConstraints(ol, cd, 0);
  EXPECT_TRUE(html->log.empty());

  ClassDef *bound = cls("Bound");
  ArgumentList al;
  Argument *a = new Argument;
  a->name = "T";
  // The type is the name of a class in the model, so it should come out as a link to that class
  // and not as plain text.
  a->type = "Bound";
  al.append(a);
  writeTypeConstraints(ol, cd, &al);
  EXPECT_EQ(html->calls("startConstraintParam(").size(), 1u);
  ASSERT_EQ(html->calls("writeObjectLink(").size(), 1u);
  // The link is matched by the target's output file name, so the check does not depend on the
  // other arguments of the call.
  EXPECT_NE(html->calls("writeObjectLink(")[0].find(str(bound->getOutputFileBase())), std::string::npos);
}

} // namespace
