/*
 * Checks the program-wide state held in static members of Lumenta, the lookup cache and its
 * entries, and the copying and documentation rules of Define. Tests that touch shared state work
 * on the real registries and the real configuration, not on private copies. They therefore put
 * back what they changed before they end: options get their saved value, registries are deleted
 * and their pointers set to null, and a borrowed entry is taken out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/define.h"
#include "model/membergroup.h"
#include "model/lumenta.h"
#include "model/pagedef.h"
#include "model/section.h"
#include "config/config.h"

namespace
{

// The cost limit follows the option; the index is sized apart from it, so
// the largest setting does not allocate 33.5 million buckets up front, and
// its bucket count is a prime: the keys of one name share their last
// characters, which is all a power-of-two mask of the hash would keep.
TEST(Lumenta, LookupCacheSizes)
{
  struct Case
  {
    int option;
    int maxCost;
    uint buckets;
  };
  // Out-of-range options are clamped to 0..9, so -3 behaves as 0 and 12 as 9. In between, the cost
  // limit is 65536 shifted left by the option: 4 gives 65536 * 16 = 1048576. The bucket count
  // stops growing earlier, as 4 and 9 share 1346881.
  const Case cases[] = {
      {-3, 65536, 80287},    {0, 65536, 80287},      {1, 131072, 205519},
      {4, 1048576, 1346881}, {9, 33554432, 1346881}, {12, 33554432, 1346881},
  };
  for (const Case &c : cases)
  {
    std::unique_ptr<QCache<LookupInfo>> cache(Lumenta::createLookupCache(c.option));
    EXPECT_EQ(cache->maxCost(), c.maxCost) << c.option;
    EXPECT_EQ(cache->size(), c.buckets) << c.option;
  }
  std::unique_ptr<QCache<LookupInfo>> cache(Lumenta::createLookupCache(0));
  cache->insert("T", new LookupInfo(0, 0, "<int>", "T<int>"));
  EXPECT_EQ(std::string(cache->find("T")->resolvedType().data()), "T<int>");
}

// The two texts share one buffer: each must come back whole whichever of
// them is empty, through copies and assignments, and an empty one as null.
TEST(Lumenta, LookupInfoKeepsItsTexts)
{
  struct Case
  {
    const char *templSpec;
    const char *resolvedType;
  };
  // A null string has no characters to build a std::string from, so it is mapped to "" first;
  // whether it was null is checked separately below.
  auto str = [](const QCString &s) { return std::string(s.isNull() ? "" : s.data()); };
  const Case cases[] = {{"", ""}, {"<int>", ""}, {"", "T<int>"}, {"<int>", "T<int>"}};
  for (const Case &c : cases)
  {
    LookupInfo info(0, 0, c.templSpec, c.resolvedType);
    LookupInfo copy(info);
    // Starts with texts of its own, so the assignment has to replace old contents and not merely
    // fill an empty object.
    LookupInfo assigned(0, 0, "<old>", "old");
    assigned = info;
    LookupInfo cleared(0, 0, c.templSpec, c.resolvedType);
    // Assigning a default-constructed entry must drop both texts, also where the target held two.
    cleared = LookupInfo();
    EXPECT_TRUE(cleared.templSpec().isNull() && cleared.resolvedType().isNull());
    for (const LookupInfo *li : {&info, &copy, &assigned})
    {
      EXPECT_EQ(str(li->templSpec()), c.templSpec) << c.templSpec << "|" << c.resolvedType;
      EXPECT_EQ(str(li->resolvedType()), c.resolvedType) << c.templSpec << "|" << c.resolvedType;
      EXPECT_EQ(li->templSpec().isNull(), c.templSpec[0] == 0);
      EXPECT_EQ(li->resolvedType().isNull(), c.resolvedType[0] == 0);
    }
  }
}

// Reads the statics as the process holds them, with no setup, so it relies on earlier tests
// leaving them as they were. The two sizes are bucket counts, not numbers of entries.
TEST(Lumenta, StaticInitialValues)
{
  EXPECT_TRUE(Lumenta::gatherDefines);
  EXPECT_TRUE(Lumenta::markdownSupport);
  EXPECT_EQ(Lumenta::symbolMap, nullptr);
  EXPECT_EQ(Lumenta::mainPage, nullptr);
  EXPECT_EQ(Lumenta::aliasDict.size(), 257u);
  EXPECT_EQ(Lumenta::inputPaths.size(), 1009u);
}

TEST(Define, CopyDropsDocumentation)
{
  Define d;
  EXPECT_EQ(d.nargs, -1);
  EXPECT_EQ(d.lineNr, 1);
  d.name = "MAX";
  d.definition = "((a)>(b)?(a):(b))";
  d.fileName = "m.h";
  d.doc = "The larger one.";
  d.brief = "Max.";
  d.args = "(a,b)";
  d.anchor = "a1";
  d.lineNr = 3;
  d.columnNr = 9;
  d.nargs = 2;
  d.varArgs = TRUE;
  d.nonRecursive = TRUE;
  Define copy(d);
  EXPECT_EQ(std::string(copy.name.data()), "MAX");
  EXPECT_EQ(std::string(copy.definition.data()), "((a)>(b)?(a):(b))");
  EXPECT_EQ(copy.lineNr, 3);
  EXPECT_EQ(copy.columnNr, 9);
  EXPECT_EQ(copy.nargs, 2);
  EXPECT_TRUE(copy.varArgs);
  EXPECT_TRUE(copy.nonRecursive);
  EXPECT_TRUE(copy.doc.isEmpty());
  // The argument text is dropped although the count of 2 survives, so a copy's nargs cannot be
  // checked against its args.
  EXPECT_TRUE(copy.args.isEmpty());
  EXPECT_TRUE(copy.anchor.isEmpty());
  EXPECT_EQ(copy.fileDef, nullptr);
}

TEST(Define, HasDocumentation)
{
  // A reference into the live configuration: writing to it changes the option for the whole
  // process. Each write is followed by optionsChanged(), and the saved value is restored at the
  // end, which is reached even after a failed EXPECT.
  bool &extractAll = Config_getBool("EXTRACT_ALL");
  const bool saved = extractAll;
  Define d;
  d.doc = "documented";
  extractAll = FALSE;
  Config::optionsChanged();
  EXPECT_FALSE(d.hasDocumentation()); // no replacement text
  d.definition = "1";
  EXPECT_TRUE(d.hasDocumentation());
  d.doc = "";
  d.brief = "a brief does not count";
  EXPECT_FALSE(d.hasDocumentation());
  // With the option on, the define counts as documented although its doc text is still empty.
  extractAll = TRUE;
  Config::optionsChanged();
  EXPECT_TRUE(d.hasDocumentation());
  extractAll = saved;
  Config::optionsChanged();
}

// Emptying deletes what the registries own; registries that do not exist
// yet, or are empty already, are passed over.
TEST(Lumenta, ClearAllEmptiesTheRegistries)
{
  Lumenta::clearAll();
  Lumenta::clearAll();
  EXPECT_EQ(Lumenta::mainPage, nullptr);

  Lumenta::pageSDict = new PageSDict(1009);
  // With auto-delete on, the dictionary owns its entries, and emptying it frees them.
  Lumenta::pageSDict->setAutoDelete(TRUE);
  Lumenta::pageSDict->append("intro", new PageDef("p.dox", 1, "intro", "Text.", "Intro"));
  Lumenta::sectionDict = new SectionDict(257);
  Lumenta::sectionDict->setAutoDelete(TRUE);
  Lumenta::sectionDict->append("intro", new SectionInfo("p.dox", "intro", "Intro", SectionInfo::Page, 0));
  Lumenta::tagDestinationDict.setAutoDelete(TRUE);
  Lumenta::tagDestinationDict.insert("a.tag", new QCString("../a/html"));
  Lumenta::mainPage = new PageDef("m.dox", 1, "index", "Main.", "Main");

  Lumenta::clearAll();
  // The dictionary object itself outlives clearAll(); only its entries go, so the pointer may
  // still be used here and must be deleted below.
  EXPECT_EQ(Lumenta::pageSDict->count(), 0);
  EXPECT_EQ(Lumenta::pageSDict->find("intro"), nullptr);
  EXPECT_EQ(Lumenta::sectionDict->count(), 0);
  EXPECT_EQ(Lumenta::tagDestinationDict.count(), 0u);
  EXPECT_EQ(Lumenta::mainPage, nullptr);
  Lumenta::clearAll();

  delete Lumenta::pageSDict;
  // Reset to null so that a later clearAll() passes it over instead of following a dangling
  // pointer.
  Lumenta::pageSDict = 0;
  delete Lumenta::sectionDict;
  Lumenta::sectionDict = 0;
}

TEST(Lumenta, StatisticsNameEveryDictionary)
{
  // One record under an arbitrary key makes the last dictionary's item count 1, which the final
  // check looks for.
  Lumenta::memGrpInfoDict.insert(7, new MemberGroupInfo);
  testing::internal::CaptureStderr();
  Lumenta::statistics();
  std::string out = testing::internal::GetCapturedStderr();
  // take() removes the record without deleting it, which leaves that to the test.
  delete Lumenta::memGrpInfoDict.take(7);
  const char *names[] = {"inputNameDict",      "includeNameDict",     "exampleNameDict", "imageNameDict",
                         "dotFileNameDict",    "mscFileNameDict",     "aliasDict",       "namespaceAliasDict",
                         "tagDestinationDict", "expandAsDefinedDict", "memGrpInfoDict"};
  size_t pos = 0;
  for (const char *name : names)
  {
    // Searching on from just past the previous heading also enforces the order of the names.
    size_t at = out.find("--- " + std::string(name) + " stats ----\n", pos);
    // Has to stop the test: npos + 1 wraps to 0, and the search would start over from the top.
    ASSERT_NE(at, std::string::npos) << name << "\n" << out;
    pos = at + 1;
  }
  // The one group-information record shows in the last statistics.
  EXPECT_NE(out.find("# items    = 1", pos), std::string::npos) << out;
}

} // namespace
