#include "model/symbolmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/definitionintf.h"
#include "model/lumenta.h"

namespace
{

// Registers and unregisters itself as a definition does: under the key it
// was registered with, when it is deleted.
struct TestDef : public DefinitionIntf
{
    ~TestDef() override { removeFromSymbolMap(m_symbolName.data(), this); }
    DefType definitionType() const override { return TypeClass; }
    bool addToMap(const char *key)
    {
        if (!addToSymbolMap(key, this))
            return false;
        m_symbolName = key;
        return true;
    }
    QCString m_symbolName;
};

typedef std::vector<DefinitionIntf *> Defs;

class SymbolMapTest : public ::testing::Test
{
protected:
    void SetUp() override { Lumenta::symbolMap = new QDict<DefinitionIntf>(50177); }
    void TearDown() override { destroySymbolMap(); }

    // What the map holds under `key`: the definitions in order, and whether
    // they are held by a list.
    static Defs contents(const char *key, bool *isList)
    {
        Defs result;
        *isList = false;
        DefinitionIntf *di = Lumenta::symbolMap->find(key);
        if (di == 0)
            return result;
        if (di->definitionType() != DefinitionIntf::TypeSymbolList)
        {
            result.push_back(di);
            return result;
        }
        *isList = true;
        DefinitionListIterator it(*static_cast<DefinitionList *>(di));
        for (DefinitionIntf *d; (d = it.current()); ++it)
            result.push_back(d);
        return result;
    }
};

// One key shared by one, two or three definitions, removed in every order:
// a single definition is held directly, more than one by a list in
// registration order; a list stays a list down to one entry and goes away
// with its last one.
TEST_F(SymbolMapTest, SharedKeyInEveryRemovalOrder)
{
    for (int n = 1; n <= 3; n++)
    {
        std::vector<int> order;
        for (int i = 0; i < n; i++)
            order.push_back(i);
        do
        {
            SCOPED_TRACE(::testing::PrintToString(order));
            TestDef defs[3];
            Defs live;
            bool isList;
            for (int i = 0; i < n; i++)
            {
                ASSERT_TRUE(defs[i].addToMap("Foo"));
                live.push_back(&defs[i]);
                EXPECT_EQ(contents("Foo", &isList), live);
                EXPECT_EQ(isList, i > 0);
            }
            for (int r : order)
            {
                removeFromSymbolMap("Foo", &defs[r]);
                defs[r].m_symbolName = QCString();
                live.erase(std::find(live.begin(), live.end(), &defs[r]));
                EXPECT_EQ(contents("Foo", &isList), live);
                EXPECT_EQ(isList, n > 1 && !live.empty());
            }
            EXPECT_EQ(Lumenta::symbolMap->count(), 0u);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// Keys are compared with case, and removal under one key leaves the others.
TEST_F(SymbolMapTest, KeysAreSeparate)
{
    TestDef a, b, c;
    ASSERT_TRUE(a.addToMap("Foo"));
    ASSERT_TRUE(b.addToMap("foo"));
    ASSERT_TRUE(c.addToMap("Bar"));
    bool isList;
    EXPECT_EQ(contents("Foo", &isList), Defs{&a});
    EXPECT_EQ(contents("foo", &isList), Defs{&b});
    removeFromSymbolMap("Foo", &a);
    EXPECT_EQ(contents("Foo", &isList), Defs{});
    EXPECT_EQ(contents("foo", &isList), Defs{&b});
    EXPECT_EQ(contents("Bar", &isList), Defs{&c});
}

// Requests that do not match what is registered change nothing: an empty or
// absent key, a definition not in the list under the key, or a key that
// holds another single definition (which must not be taken for a list).
TEST_F(SymbolMapTest, MismatchedRequestsChangeNothing)
{
    TestDef a, b, c, other;
    EXPECT_FALSE(a.addToMap(""));
    EXPECT_FALSE(a.addToMap(0));
    EXPECT_EQ(Lumenta::symbolMap->count(), 0u);

    ASSERT_TRUE(a.addToMap("One"));
    ASSERT_TRUE(b.addToMap("Two"));
    ASSERT_TRUE(c.addToMap("Two"));
    removeFromSymbolMap("", &a);
    removeFromSymbolMap(0, &a);
    removeFromSymbolMap("Absent", &a);
    removeFromSymbolMap("One", &other);
    removeFromSymbolMap("Two", &other);

    bool isList;
    EXPECT_EQ(contents("One", &isList), Defs{&a});
    EXPECT_FALSE(isList);
    EXPECT_EQ(contents("Two", &isList), (Defs{&b, &c}));
    EXPECT_TRUE(isList);
    EXPECT_EQ(Lumenta::symbolMap->count(), 2u);
}

// The map is destroyed at the end of output while definitions, some sharing
// a key, are still registered; they unregister when they are deleted later.
// The lists go with the map, the calls after it do nothing, and destroying
// again is harmless.
TEST_F(SymbolMapTest, DefinitionsOutliveTheMap)
{
    TestDef *a = new TestDef, *b = new TestDef, *c = new TestDef;
    ASSERT_TRUE(a->addToMap("Foo"));
    ASSERT_TRUE(b->addToMap("Foo"));
    ASSERT_TRUE(c->addToMap("Bar"));

    destroySymbolMap();
    EXPECT_EQ(Lumenta::symbolMap, nullptr);

    EXPECT_FALSE(a->addToMap("Foo"));
    delete a;
    delete b;
    delete c;

    destroySymbolMap();
    EXPECT_EQ(Lumenta::symbolMap, nullptr);
}

// The map keeps the bucket count it was created with until it holds more
// keys than 1171, then follows the table of primes from there (so the first
// resize shrinks it). This is the only test that grows the process-wide
// size index.
TEST_F(SymbolMapTest, ResizesAlongThePrimes)
{
    std::vector<TestDef> defs(1872);
    struct Step
    {
        int keys;
        uint buckets;
    } steps[] = {{1171, 50177}, {1172, 1871}, {1871, 1871}, {1872, 2999}};
    int added = 0;
    for (const Step &s : steps)
    {
        for (; added < s.keys; added++)
            ASSERT_TRUE(defs[added].addToMap(QCString().setNum(added)));
        EXPECT_EQ(Lumenta::symbolMap->size(), s.buckets) << s.keys << " keys";
    }
    EXPECT_EQ(Lumenta::symbolMap->count(), 1872u);
}

} // namespace
