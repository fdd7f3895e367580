#include "model/symbolmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/resolve.h"
#include "testsupport/definition_support.h"

namespace
{

typedef std::vector<Definition *> Defs;

class SymbolMapTest : public DefinitionModelTest
{
protected:
  // What the map holds under `key`: the definitions in order, and whether
  // they are held by a list.
  static Defs contents(const char *key, bool *isList = 0)
  {
    Defs result;
    bool list = false;
    Config::optionsChanged();
    DefinitionIntf *di = Lumenta::symbolMap->find(key);
    if (di && di->definitionType() == DefinitionIntf::TypeSymbolList)
    {
      list = true;
      Config::optionsChanged();
      DefinitionListIterator it(*static_cast<DefinitionList *>(di));
      for (Definition *d; (d = it.current()); ++it) result.push_back(d);
    }
    else if (di)
    {
      result.push_back(static_cast<Definition *>(di));
    }
    if (isList) *isList = list;
    return result;
  }
};

// "ns::Foo", "Foo" and "other::Foo" share the key "Foo", deleted in every
// order: one definition is held directly, more by a list in registration
// order; a list stays a list down to one entry and goes with its last one.
TEST_F(SymbolMapTest, SharedKeyInEveryDeletionOrder)
{
  const char *names[] = {"ns::Foo", "Foo", "other::Foo"};
  std::vector<int> order = {0, 1, 2};
  do
  {
    SCOPED_TRACE(::testing::PrintToString(order));
    Defs live;
    bool isList;
    for (const char *n : names)
    {
      live.push_back(new TestDefinition(n));
      EXPECT_EQ(contents("Foo", &isList), live);
      EXPECT_EQ(isList, live.size() > 1);
    }
    Defs all = live;
    for (int r : order)
    {
      delete all[r];
      live.erase(std::find(live.begin(), live.end(), all[r]));
      EXPECT_EQ(contents("Foo", &isList), live);
      EXPECT_EQ(isList, !live.empty());
    }
    EXPECT_EQ(Lumenta::symbolMap->count(), 0u);
  } while (std::next_permutation(order.begin(), order.end()));
}

// A name is registered under its part after the last "::" outside template
// arguments, compared with case; with OPTIMIZE_OUTPUT_VHDL under itself.
TEST_F(SymbolMapTest, KeyOfAName)
{
  static const struct
  {
    const char *name;
    const char *key;
    const char *vhdlKey;
  } cases[] = {
      {"A::B<C::D>", "B<C::D>", "A::B<C::D>"},
      {"X::operator<", "operator<", "X::operator<"},
      {"a::b::c", "c", "a::b::c"},
      {"Foo", "Foo", "Foo"},
      {"<globalScope>", "<globalScope>", "<globalScope>"},
  };
  for (bool vhdl : {false, true})
  {
    Config::optionsChanged();
    Config_getBool("OPTIMIZE_OUTPUT_VHDL") = vhdl;
    Config::optionsChanged();
    for (const auto &c : cases)
    {
      const char *key = vhdl ? c.vhdlKey : c.key;
      TestDefinition *d = def(c.name);
      EXPECT_EQ(toStd(d->symbolName()), key) << c.name;
      EXPECT_EQ(contents(key), Defs{d}) << c.name;
      destroy(d);
    }
  }
  TestDefinition *upper = def("Foo");
  TestDefinition *lower = def("foo");
  EXPECT_EQ(contents("Foo"), Defs{upper});
  EXPECT_EQ(contents("foo"), Defs{lower});
}

// A definition that is no symbol, or whose name gives no key, stays out
// of the map and unregisters nothing when it goes.
TEST_F(SymbolMapTest, UnregisteredDefinitions)
{
  TestDefinition *kept = def("Foo");
  TestDefinition *noSymbol = own(new TestDefinition("Foo", DefinitionIntf::TypeClass, FALSE));
  TestDefinition *noName = def("");
  EXPECT_TRUE(noSymbol->symbolName().isEmpty());
  EXPECT_TRUE(noName->symbolName().isEmpty());
  destroy(noSymbol);
  destroy(noName);
  EXPECT_EQ(contents("Foo"), Defs{kept});
  EXPECT_EQ(Lumenta::symbolMap->count(), 1u);
}

// A sorted list (by name, ignoring case) still lets each definition
// unregister itself, in any order.
TEST_F(SymbolMapTest, SortedListStillUnregisters)
{
  TestDefinition *d = def("d::x"), *b = def("b::x"), *c = def("C::x"), *a = def("a::x");
  DefinitionList *dl = static_cast<DefinitionList *>(Lumenta::symbolMap->find("x"));
  ASSERT_NE(dl, nullptr);
  dl->sort();
  EXPECT_EQ(contents("x"), (Defs{a, b, c, d}));
  destroy(c);
  EXPECT_EQ(contents("x"), (Defs{a, b, d}));
  TestDefinition *e = def("E::x");
  dl->sort();
  EXPECT_EQ(contents("x"), (Defs{a, b, d, e}));
  destroy(a);
  destroy(e);
  EXPECT_EQ(contents("x"), (Defs{b, d}));
  destroy(d);
  destroy(b);
  EXPECT_EQ(contents("x"), Defs{});
}

// The list under a key finds its definitions by outer scope, in list order,
// and keeps that index true through registration, removal, moves between
// scopes and a sort.
TEST_F(SymbolMapTest, ScopeIndexFollowsEveryChange)
{
  TestDefinition *s1 = def("S1"), *s2 = def("S2");
  TestDefinition *a = def("S1::v"), *b = def("S2::v"), *c = def("S1::v2");
  a->setOuterScope(s1);
  b->setOuterScope(s2);
  DefinitionList *dl = static_cast<DefinitionList *>(Lumenta::symbolMap->find("v"));
  ASSERT_NE(dl, nullptr);
  auto in = [&](const Definition *scope) {
    const std::vector<Definition *> *v = dl->definitionsIn(scope);
    return v ? *v : Defs{};
  };
  EXPECT_EQ(in(s1), Defs{a});
  EXPECT_EQ(in(s2), Defs{b});
  EXPECT_EQ(c->symbolName(), QCString("v2")); // another key, another list

  TestDefinition *d = def("S1::v");
  d->setOuterScope(s1);
  TestDefinition *e = def("S2::v");
  e->setOuterScope(s2);
  EXPECT_EQ(in(s1), (Defs{a, d}));
  EXPECT_EQ(in(s2), (Defs{b, e}));

  // a move keeps the list order among the definitions of the new scope
  b->setOuterScope(s1);
  EXPECT_EQ(in(s1), (Defs{a, b, d}));
  EXPECT_EQ(in(s2), Defs{e});
  EXPECT_TRUE(DefinitionList::inListOrder(a, b) && DefinitionList::inListOrder(b, d));

  destroy(a);
  destroy(e);
  EXPECT_EQ(in(s1), (Defs{b, d}));
  EXPECT_EQ(in(s2), Defs{});

  // after a sort the order by name counts: S1::v before S2::v
  TestDefinition *f = def("S0::v");
  f->setOuterScope(s1);
  dl->sort();
  EXPECT_EQ(contents("v"), (Defs{f, d, b}));
  EXPECT_EQ(in(s1), (Defs{f, d, b}));
  EXPECT_TRUE(DefinitionList::inListOrder(f, d) && DefinitionList::inListOrder(d, b));
}

// A page worker reads an index of its own where the list has none; a
// registration, a move or a removal in the worker drops it, so that the
// next question sees the list as it now stands.
TEST_F(SymbolMapTest, WorkerScopeIndexFollowsChanges)
{
  TestDefinition *s1 = def("W1"), *s2 = def("W2");
  TestDefinition *a = def("W1::w"), *z = def("W2::w");
  a->setOuterScope(s1);
  z->setOuterScope(s2);
  DefinitionList *dl = static_cast<DefinitionList *>(Lumenta::symbolMap->find("w"));
  ASSERT_NE(dl, nullptr);
  ASSERT_EQ(dl->definitionType(), DefinitionIntf::TypeSymbolList);
  auto in = [&](const Definition *scope) {
    const std::vector<Definition *> *v = dl->definitionsIn(scope);
    return v ? *v : Defs{};
  };
  setModelMemoryShared(true);
  EXPECT_EQ(in(s1), Defs{a});
  TestDefinition *b = def("W1::w");
  b->setOuterScope(s1);
  EXPECT_EQ(in(s1), (Defs{a, b}));
  a->setOuterScope(s2);
  EXPECT_EQ(in(s1), Defs{b});
  EXPECT_EQ(in(s2), (Defs{a, z}));
  destroy(b);
  EXPECT_EQ(in(s1), Defs{});
  setModelMemoryShared(false);
  EXPECT_EQ(in(s2), (Defs{a, z}));
}

// A copy registers itself again under the key of its name.
TEST_F(SymbolMapTest, CopyRegistersItself)
{
  TestDefinition *orig = def("ns::Foo");
  TestDefinition *copy = own(new TestDefinition(*orig));
  EXPECT_EQ(contents("Foo"), (Defs{orig, copy}));
  destroy(orig);
  EXPECT_EQ(contents("Foo"), Defs{copy});
}

// The protocol look-up ("Foo" finds "Foo-p") follows every registration
// and removal, also of one of several definitions under the key, and of
// the key of a definition renamed.
TEST_F(SymbolMapTest, ProtocolLookupFollowsTheMap)
{
  EXPECT_EQ(findProtocolSymbol("Foo"), nullptr);
  TestDefinition *plain = def("Foo");
  EXPECT_EQ(findProtocolSymbol("Foo"), nullptr);
  TestDefinition *proto = def("ns::Foo-p");
  EXPECT_EQ(findProtocolSymbol("Foo"), (DefinitionIntf *)proto);
  TestDefinition *other = def("other::Foo-p");
  DefinitionIntf *both = findProtocolSymbol("Foo");
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(both->definitionType(), DefinitionIntf::TypeSymbolList);
  destroy(proto);
  EXPECT_EQ(contents("Foo-p"), Defs{other});
  other->rekeySymbol("Bar-p");
  EXPECT_EQ(findProtocolSymbol("Foo"), nullptr);
  EXPECT_EQ(findProtocolSymbol("Bar"), (DefinitionIntf *)other);
  destroy(other);
  EXPECT_EQ(findProtocolSymbol("Bar"), nullptr);
  EXPECT_EQ(contents("Foo"), Defs{plain});
}

// The map is torn down at the end of output, before the registries delete
// the definitions, or (in a failed run) after some of them went; each way
// the lists go with the map, the later deletions unregister from nothing,
// and a second teardown is harmless.
TEST_F(SymbolMapTest, TeardownInBothOrders)
{
  for (bool mapFirst : {true, false})
  {
    SCOPED_TRACE(mapFirst ? "map first" : "definitions first");
    if (Lumenta::symbolMap == 0)
    {
      Lumenta::symbolMap = new QDict<DefinitionIntf>(50177);
      Lumenta::clangUsrMap = new QDict<Definition>(50177);
    }
    Defs defs = {new TestDefinition("a::Foo"), new TestDefinition("b::Foo"), new TestDefinition("Bar"),
                 new TestDefinition("c::Foo")};
    defs[0]->setId("c:@S@Foo");
    if (mapFirst)
    {
      destroySymbolMap();
      EXPECT_EQ(Lumenta::symbolMap, nullptr);
      EXPECT_EQ(Lumenta::clangUsrMap, nullptr);
    }
    for (Definition *d : defs) delete d;
    if (!mapFirst)
    {
      EXPECT_EQ(Lumenta::symbolMap->count(), 0u);
      EXPECT_EQ(Lumenta::clangUsrMap->count(), 0u);
    }
    destroySymbolMap();
    destroySymbolMap();
    EXPECT_EQ(Lumenta::symbolMap, nullptr);
  }
}

// The map keeps the bucket count it was created with until it holds more
// keys than 1171, then follows the table of primes from there (so the first
// resize shrinks it). This is the only test that grows the process-wide
// size index.
TEST_F(SymbolMapTest, ResizesAlongThePrimes)
{
  struct Step
  {
    int keys;
    uint buckets;
  } steps[] = {{1171, 50177}, {1172, 1871}, {1871, 1871}, {1872, 2999}};
  int added = 0;
  for (const Step &s : steps)
  {
    for (; added < s.keys; added++) def(QCString().setNum(added));
    EXPECT_EQ(Lumenta::symbolMap->size(), s.buckets) << s.keys << " keys";
  }
  EXPECT_EQ(Lumenta::symbolMap->count(), 1872u);
}

// EXCLUDE_SYMBOLS: whole words, "^" and "$" anchors, "*" wildcards; the
// match must not continue an identifier (a multi-byte character counts as
// one); an anchor alone matches nothing. A definition of a matching name is
// hidden from its construction on.
TEST_F(SymbolMapTest, ExcludedSymbols)
{
  static const struct
  {
    const char *pattern;
    const char *name;
    bool excluded;
  } cases[] = {
      {"foo", "foo", true},
      {"foo", "ns::foo", true},
      {"foo", "foo::bar", true},
      {"foo", "foobar", false},
      {"foo", "my_foo", false},
      {"foo",
       "\xc3\xa9"
       "foo",
       false},
      {"^foo", "foo", true},
      {"^foo", "foo::bar", true},
      {"^foo", "ns::foo", false},
      {"foo$", "ns::foo", true},
      {"foo$", "foo::bar", false},
      {"*Test", "MyTest", true},
      {"*Test", "ns::UnitTest", true},
      {"*Test", "MyTestSuite", false},
      {"Test*", "TestSuite", true},
      {"Test*", "MyTestSuite", false},
      {"Te*t", "Text", true},
      {"Te*t", "MyText", false},
      {"Te*t", "ns::Text::x", true},
      {"^", "foo", false},
      {"$", "foo", false},
      {"^$", "", false},
  };
  for (const auto &c : cases)
  {
    Config::optionsChanged();
    QStrList &list = Config_getList("EXCLUDE_SYMBOLS");
    list.clear();
    list.append(c.pattern);
    Config::optionsChanged();
    SCOPED_TRACE(std::string(c.pattern) + " on " + c.name);
    EXPECT_EQ(matchExcludedSymbols(c.name), c.excluded);
    TestDefinition *d = def(c.name);
    EXPECT_EQ(d->isHidden(), c.excluded);
    destroy(d);
  }

  // the first of several entries that matches decides
  Config::optionsChanged();
  QStrList &list = Config_getList("EXCLUDE_SYMBOLS");
  list.clear();
  list.append("^");
  list.append("Other");
  list.append("*Impl");
  Config::optionsChanged();
  EXPECT_TRUE(matchExcludedSymbols("ns::DetailImpl"));
  EXPECT_FALSE(matchExcludedSymbols("Detail"));
  // the list is read once: a later change needs the reset
  list.clear();
  EXPECT_TRUE(matchExcludedSymbols("Other"));
  Config::optionsChanged();
  EXPECT_FALSE(matchExcludedSymbols("Other"));
}

} // namespace
