/*
 * Pins down the behaviour of Entry, a tree node that owns its children, and of ArgumentList. The
 * first tests fix defaults and numeric constants; later ones take entries through nesting,
 * copying, resetting, removal and deletion. Populated entries come from makeFullEntry(), and the
 * deep copy is compared through expectStoredFieldsEqual(). Ownership is partly checked indirectly:
 * a leak fails no expectation and needs the memory sanitizers to be seen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/entry.h"
#include "entryfixture.h"

namespace
{

TEST(Entry, Defaults)
{
  Entry e;
  EXPECT_EQ(e.section, Entry::EMPTY_SEC);
  EXPECT_EQ(e.initLines, -1);
  EXPECT_TRUE(e.subGrouping);
  EXPECT_EQ(e.startLine, 1);
  EXPECT_EQ(e.startColumn, 1);
  EXPECT_EQ(e.mGrpId, -1);
  // The argument list exists from construction, whereas tArgLists and sli start as null and have
  // to be checked before use.
  EXPECT_NE(e.argList, nullptr);
  EXPECT_EQ(e.tArgLists, nullptr);
  EXPECT_EQ(e.sli, nullptr);
  EXPECT_EQ(e.parent(), nullptr);
  EXPECT_EQ(e.children()->count(), 0u);
}

// Later code tests these values with masks.
TEST(Entry, SectionAndSpecifierValues)
{
  // 0x1F7800 covers bits 11 to 14 and 16 to 20; bit 15 (0x8000) is left out.
  EXPECT_EQ((int)Entry::COMPOUNDDOC_MASK, 0x1F7800);
  EXPECT_EQ((int)Entry::SCOPE_MASK, 0x11);
  EXPECT_EQ((int)Entry::FILE_MASK, 0xC00000);
  EXPECT_EQ((int)Entry::INCLUDED_SERVICE_SEC, 0x1A000000);
  EXPECT_EQ(Entry::Singleton, 1ULL << 14);
  EXPECT_EQ(Entry::Inline, 1ULL << 24);
  // Bits 32 and 63 need a 64-bit specifier word; a 32-bit one would lose both flags.
  EXPECT_EQ(Entry::Abstract, 1ULL << 32);
  EXPECT_EQ(Entry::Published, 1ULL << 63);
  EXPECT_EQ((int)SrcLangExt_Markdown, 65536);
  EXPECT_EQ((int)SrcLangExt_IDL, 8);
}

TEST(Entry, GuessSection)
{
  // The last extension decides, in either letter case, and a name that is nothing but an extension
  // counts too. The dot in the directory Path.d is ignored.
  for (const char *n :
       {"a.CPP", "b.inl", "t.xml", "x.c", "y.C", "z.M", "w.c++", "v.java", "/a/long/Path.d/To/The/File.JAVA", ".ixx"})
    EXPECT_EQ(guessSection(n), (int)Entry::SOURCE_SEC) << n;
  for (const char *n : {"c.hpp", "i.pidl", "x.H", "y.idl", "d/z.h", ".pidl", "/usr/include/Eigen/src/Core/Matrix.HPP"})
    EXPECT_EQ(guessSection(n), (int)Entry::HEADER_SEC) << n;
  // "h" has no dot, ".h.bak" ends in another extension, and the .cpp in "/src/x.cpp/README"
  // belongs to a directory, so none of them is classified.
  for (const char *n : {"d.py", "e.txt", "Makefile", "e.cs", "", "h", ".h.bak", "/src/x.cpp/README"})
    EXPECT_EQ(guessSection(n), 0) << n;
  EXPECT_EQ(guessSection(nullptr), 0);
  // The two results are single bits, 0x400000 and 0x800000, which together make the FILE_MASK
  // value 0xC00000.
  EXPECT_EQ(Entry::SOURCE_SEC, 4194304);
  EXPECT_EQ(Entry::HEADER_SEC, 8388608);
}

TEST(Entry, MemberListTypeValues)
{
  EXPECT_EQ((int)MemberListType_privateLists, 0x800);
  EXPECT_EQ((int)MemberListType_documentationLists, 0x4000);
  // 2051 is 0x800 + 3, so the number carries the privateLists bit and can be classified with a
  // mask.
  EXPECT_EQ((int)MemberListType_priMethods, 2051);
  EXPECT_EQ((int)MemberListType_serviceMembers, 73 + 0x1000);
  // every declaration list of files, namespaces and groups has its
  // documentation twin 8206 further on
  EXPECT_EQ(MemberListType_docDefineMembers - MemberListType_decDefineMembers, 8206);
  EXPECT_EQ(MemberListType_docFuncMembers - MemberListType_decFuncMembers, 8206);
}

// Deleting a full tree frees everything but the section records, which
// belong to the section dictionary (checked by LeakSanitizer and ASan).
TEST(Entry, DeleteFreesSubtreeButNotAnchors)
{
  // The record lives on the stack and goes into two entries, so an anchor list that deleted its
  // items would free memory that never came from new.
  SectionInfo anchor("f.cpp", "lbl", "Title", SectionInfo::Anchor, 0);
  Entry *root = makeFullEntry(1);
  root->tagInfo = new TagInfo;
  root->anchors->append(&anchor);
  Entry *child = makeFullEntry(2);
  child->anchors->append(&anchor);
  child->addSubEntry(makeFullEntry(3));
  root->addSubEntry(child);
  delete root;
  EXPECT_EQ(std::string(anchor.label.data()), "lbl");
}

TEST(Entry, DeepCopyIsIndependent)
{
  SectionInfo anchor("f.cpp", "lbl", "Title", SectionInfo::Section, 1);
  Entry *src = makeFullEntry(1);
  src->anchors->append(&anchor);
  src->tagInfo = new TagInfo;
  src->tagInfo->tagName = "t.tag";
  src->addSubEntry(makeFullEntry(2));
  src->addSubEntry(makeFullEntry(3));
  Entry parent;
  // The entry is linked upwards but not passed to addSubEntry(), so the test still owns it and may
  // delete it.
  src->setParent(&parent);

  std::unique_ptr<Entry> copy(new Entry(*src));
  // Deleting the source before the checks leaves any storage the copy still shares with it
  // dangling, which ASan then reports.
  delete src;

  // A second entry from the same seed stands in for the deleted source. It lacks tag info and
  // children, which the comparison ignores.
  Entry *orig = makeFullEntry(1);
  orig->anchors->append(&anchor);
  expectStoredFieldsEqual(orig, copy.get());
  delete orig;
  EXPECT_EQ(copy->startColumn, 5);
  EXPECT_EQ(copy->parent(), &parent);
  EXPECT_EQ(str(copy->tagInfo->tagName), "t.tag");
  EXPECT_EQ(copy->anchors->at(0), &anchor); // the dictionary's record, shared
  ASSERT_EQ(copy->children()->count(), 2u);
  QList<Entry> *kids = const_cast<QList<Entry> *>(copy->children());
  EXPECT_EQ(str(kids->at(0)->name), "func2");
  EXPECT_EQ(str(kids->at(1)->name), "func3");
  // Copied children must point at the copy; a parent link carried over unchanged would lead to the
  // deleted source.
  EXPECT_EQ(kids->at(0)->parent(), copy.get());
  EXPECT_EQ(copy->argList->at(0)->canType.isEmpty(), true); // a cache, not copied
}

// The scanners append dictionary records to copies of scanned entries, and
// entries read back from the store own copies of theirs: deleting either kind
// of copy must free exactly what it owns (ASan and LeakSanitizer check).
TEST(Entry, CopiedAnchorsKeepTheirOwner)
{
  SectionInfo shared("f.cpp", "lbl", "Title", SectionInfo::Section, 1);
  Entry scanned;
  scanned.anchors->append(&shared);
  // This anchor list does not delete its items, so the copy shares the pointers and must not
  // delete them either, nor the one appended later.
  Entry *copy = new Entry(scanned);
  SectionInfo later("f.cpp", "later", "", SectionInfo::Anchor, 0);
  copy->anchors->append(&later);
  delete copy;
  EXPECT_EQ(str(shared.label), "lbl");
  EXPECT_EQ(str(later.label), "later");

  Entry readBack;
  // Auto-delete marks the records as owned by the list. The copy then has to duplicate them, or
  // both entries would free the same record.
  readBack.anchors->setAutoDelete(TRUE);
  readBack.anchors->append(new SectionInfo("f.cpp", "own", "", SectionInfo::Anchor, 0));
  std::unique_ptr<Entry> ownCopy(new Entry(readBack));
  ASSERT_EQ(ownCopy->anchors->count(), 1u);
  EXPECT_NE(ownCopy->anchors->at(0), readBack.anchors->at(0));
  EXPECT_EQ(str(ownCopy->anchors->at(0)->label), "own");
}

TEST(Entry, ResetKeepsPropertyAccessors)
{
  std::unique_ptr<Entry> e(makeFullEntry(1));
  // The fixture sets neither children nor tag info, so both are added here to give reset()
  // something to clear.
  e->addSubEntry(new Entry);
  e->tagInfo = new TagInfo;
  e->reset();
  EXPECT_EQ(str(e->read), "getX1");
  EXPECT_EQ(str(e->write), "setX1");
  EXPECT_TRUE(e->name.isEmpty());
  EXPECT_TRUE(e->doc.isEmpty());
  EXPECT_TRUE(e->program.isEmpty());
  EXPECT_EQ(e->section, Entry::EMPTY_SEC);
  EXPECT_EQ(e->spec, 0u);
  EXPECT_EQ(e->startColumn, 1);
  EXPECT_EQ(e->tagInfo, nullptr);
  // These lists go back to null, while extends and argList stay allocated and are only emptied.
  EXPECT_EQ(e->tArgLists, nullptr);
  EXPECT_EQ(e->sli, nullptr);
  EXPECT_EQ(e->typeConstr, nullptr);
  EXPECT_EQ(e->children()->count(), 0u);
  EXPECT_EQ(e->extends->count(), 0u);
  EXPECT_EQ(e->argList->count(), 0u);
  // The flags of the argument list stay as they were.
  EXPECT_TRUE(e->argList->constSpecifier);
  EXPECT_EQ(str(e->argList->trailingReturnType), " -> int");
}

TEST(Entry, RemoveSubEntry)
{
  Entry root;
  Entry *a = new Entry;
  root.addSubEntry(a);
  Entry stranger;
  EXPECT_EQ(root.removeSubEntry(&stranger), nullptr);
  EXPECT_EQ(root.children()->count(), 1u);
  // Removal hands the entry back to the caller, hence the delete below. Its parent link is not
  // cleared and still points at root.
  EXPECT_EQ(root.removeSubEntry(a), a);
  EXPECT_EQ(root.children()->count(), 0u);
  EXPECT_EQ(a->parent(), &root);
  delete a;
}

TEST(Entry, GroupingPriAndCommand)
{
  struct Row
  {
    int section;
    Entry::GroupDocType type;
    Grouping::GroupPri_t pri;
    const char *cmd;
  };
  const Row rows[] = {
      {Entry::GROUPDOC_SEC, Entry::GROUPDOC_NORMAL, Grouping::GROUPING_AUTO_DEF, "\\defgroup"},
      {Entry::GROUPDOC_SEC, Entry::GROUPDOC_ADD, Grouping::GROUPING_AUTO_ADD, "\\addtogroup"},
      {Entry::GROUPDOC_SEC, Entry::GROUPDOC_WEAK, Grouping::GROUPING_AUTO_WEAK, "\\weakgroup"},
      {Entry::PAGEDOC_SEC, Entry::GROUPDOC_ADD, Grouping::GROUPING_LOWEST, "\\addtogroup"},
      {Entry::CLASS_SEC, Entry::GROUPDOC_NORMAL, Grouping::GROUPING_LOWEST, "\\defgroup"},
  };
  // In these rows the priority depends on section and type: outside GROUPDOC_SEC it is
  // GROUPING_LOWEST. The command follows the type alone, so PAGEDOC_SEC with GROUPDOC_ADD still
  // gives addtogroup.
  for (const Row &r : rows)
  {
    Entry e;
    e.section = r.section;
    e.groupDocType = r.type;
    EXPECT_EQ(e.groupingPri(), r.pri);
    EXPECT_STREQ(e.groupDocCmd(), r.cmd);
  }
  EXPECT_STREQ(Grouping::getGroupPriName(Grouping::GROUPING_INGROUP), "@ingroup");
  EXPECT_STREQ(Grouping::getGroupPriName(Grouping::GROUPING_AUTO_WEAK), "@weakgroup");
  // The cast ties the number 2 to @defgroup, so renumbering the enumerators would fail here.
  EXPECT_STREQ(Grouping::getGroupPriName((Grouping::GroupPri_t)2), "@defgroup");
}

TEST(ArgumentList, DocumentationAndDeepCopy)
{
  ArgumentList al;
  Argument *unnamed = new Argument;
  unnamed->docs = "doc without a name";
  al.append(unnamed);
  // Docs without a name do not make the list documented; an argument needs both.
  EXPECT_FALSE(al.hasDocumentation());
  Argument *named = new Argument;
  named->name = "x";
  named->docs = "the x";
  named->canType = "cached";
  al.append(named);
  EXPECT_TRUE(al.hasDocumentation());
  al.volatileSpecifier = TRUE;
  std::unique_ptr<ArgumentList> copy(al.deepCopy());
  ASSERT_EQ(copy->count(), 2u);
  // The copy must hold Argument objects of its own; canType is left behind, while the list's flags
  // are carried over.
  EXPECT_NE(copy->at(1), named);
  EXPECT_EQ(str(copy->at(1)->docs), "the x");
  EXPECT_TRUE(copy->at(1)->canType.isEmpty());
  EXPECT_TRUE(copy->volatileSpecifier);
}

} // namespace
