#include <gtest/gtest.h>

#include <memory>

#include "model/define.h"
#include "model/lumenta.h"
#include "config/config.h"

namespace
{

// The cost limit follows the option; the index is sized apart from it, so
// the largest setting does not allocate 33.5 million buckets up front.
TEST(Lumenta, LookupCacheSizes)
{
    struct Case
    {
        int option;
        int maxCost;
        uint buckets;
    };
    const Case cases[] = {
        {-3, 65536, 65536},
        {0, 65536, 65536},
        {4, 1048576, 1048576},
        {9, 33554432, (uint)LOOKUP_CACHE_MAX_BUCKETS},
        {12, 33554432, (uint)LOOKUP_CACHE_MAX_BUCKETS},
    };
    for (const Case &c : cases)
    {
        std::unique_ptr<QCache<LookupInfo>> cache(Lumenta::createLookupCache(c.option));
        EXPECT_EQ(cache->maxCost(), c.maxCost) << c.option;
        EXPECT_EQ(cache->size(), c.buckets) << c.option;
    }
    std::unique_ptr<QCache<LookupInfo>> cache(Lumenta::createLookupCache(0));
    cache->insert("T", new LookupInfo(0, 0, "<int>", "T<int>"));
    EXPECT_EQ(std::string(cache->find("T")->resolvedType.data()), "T<int>");
}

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
    EXPECT_TRUE(copy.args.isEmpty());
    EXPECT_TRUE(copy.anchor.isEmpty());
    EXPECT_EQ(copy.fileDef, nullptr);
}

TEST(Define, HasDocumentation)
{
    bool &extractAll = Config_getBool("EXTRACT_ALL");
    const bool saved = extractAll;
    Define d;
    d.doc = "documented";
    extractAll = FALSE;
    EXPECT_FALSE(d.hasDocumentation()); // no replacement text
    d.definition = "1";
    EXPECT_TRUE(d.hasDocumentation());
    d.doc = "";
    d.brief = "a brief does not count";
    EXPECT_FALSE(d.hasDocumentation());
    extractAll = TRUE;
    EXPECT_TRUE(d.hasDocumentation());
    extractAll = saved;
}

} // namespace
