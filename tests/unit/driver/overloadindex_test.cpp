// The overload index: a loop that compares a list only with the overloads it
// offers ends with the same matches and the same lists as one that compares
// it with every overload, and it offers few where the types tell them apart.
#include "driver/overloadindex.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/arguments.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "testsupport/resolve_support.h"

namespace
{

struct ArgSpec
{
  std::string type, name, canType; // canType empty: not cached yet
};
typedef std::vector<ArgSpec> ListSpec;

ArgumentList *makeList(const ListSpec &spec)
{
  ArgumentList *al = new ArgumentList;
  for (const ArgSpec &s : spec)
  {
    Argument *a = new Argument;
    a->type = s.type.c_str();
    a->name = s.name.c_str();
    al->append(a);
  }
  return al;
}

// The canonical types are not copied with a list: set them where it lives.
void cache(ArgumentList *al, const ListSpec &spec)
{
  ArgumentListIterator it(*al);
  for (size_t i = 0; it.current(); ++it, i++)
  {
    if (!spec[i].canType.empty()) it.current()->canType = spec[i].canType.c_str();
  }
}

std::string text(const ArgumentList *al)
{
  if (al == 0) return "-";
  std::string s = "(";
  ArgumentListIterator it(*al);
  for (Argument *a; (a = it.current()); ++it)
    s += std::string(qTextOrEmpty(a->type)) + "/" + qTextOrEmpty(a->name) + "/" + qTextOrEmpty(a->canType.str()) + ",";
  return s + ")";
}

class OverloadIndexTest : public ResolveModelTest
{
protected:
  MemberDef *overload(const ListSpec &spec)
  {
    std::unique_ptr<ArgumentList> al(makeList(spec));
    MemberDef *md = new MemberDef("a.h", 10, 1, "void", "f", "", 0, Public, Normal, FALSE, Member, MemberType_Function,
                                  0, al.get());
    cache(md->argumentList(), spec);
    m_members.emplace_back(md);
    return md;
  }

  ArgumentList *query(const ListSpec &spec)
  {
    m_queries.emplace_back(makeList(spec));
    cache(m_queries.back().get(), spec);
    return m_queries.back().get();
  }

  static bool compare(MemberDef *md, ArgumentList *al)
  {
    Definition *g = Lumenta::globalScope;
    return matchArguments2(g, 0, md->argumentList(), g, 0, al, FALSE);
  }

  std::vector<std::unique_ptr<MemberDef>> m_members;
  std::vector<std::unique_ptr<ArgumentList>> m_queries;
};

// Texts where a name is the end of another type, a type ends with a
// blank, a list reads "(void)" or is empty, canonical types are cached
// for some arguments only, and some overloads are offered to every list.
TEST_F(OverloadIndexTest, MatchesAndEditsAreThoseOfComparingWithEveryOverload)
{
  const char *types[] = {"A", "B", "unsigned", "unsigned int", "const char *", "void", "A ", "int"};
  const char *names[] = {"", "", "a", "int", "char *", "x"};
  const char *canTypes[] = {"A", "B", "int", "unsigned int"};
  std::mt19937 rng(118);
  auto pick = [&](int n) { return (int)(rng() % (unsigned)n); };
  auto randomList = [&]() {
    ListSpec spec;
    int length = pick(4);
    bool cached = pick(2) == 0;
    for (int i = 0; i < length; i++)
    {
      cached = cached && pick(4) != 0;
      spec.push_back({types[pick(8)], names[pick(6)], cached ? canTypes[pick(4)] : ""});
    }
    if (pick(6) == 0) spec = {{"void", "", ""}};
    return spec;
  };
  for (int world = 0; world < 400; world++)
  {
    std::vector<ListSpec> overloads, queries;
    for (int i = 0, n = 1 + pick(12); i < n; i++) overloads.push_back(randomList());
    for (int i = 0; i < 6; i++) queries.push_back(randomList());
    // the same overloads and queries twice: every overload compared, and
    // only those the index offers
    std::vector<MemberDef *> all, indexed;
    for (const ListSpec &s : overloads) all.push_back(overload(s));
    for (const ListSpec &s : overloads) indexed.push_back(overload(s));
    // in every other world some overloads are offered to every list
    std::set<MemberDef *> whole;
    for (MemberDef *md : indexed)
      if (world % 2 == 1 && pick(3) == 0) whole.insert(md);
    OverloadIndex index([&whole](MemberDef *md) { return whole.count(md) > 0; });
    for (MemberDef *md : indexed) index.append(md);
    for (const ListSpec &q : queries)
    {
      ArgumentList *qAll = query(q), *qIndexed = query(q);
      std::vector<size_t> matchedAll, matchedIndexed;
      for (size_t i = 0; i < all.size(); i++)
      {
        if (compare(all[i], qAll)) matchedAll.push_back(i);
      }
      for (long i = index.next(qIndexed, 0); i != -1; i = index.next(qIndexed, (size_t)i + 1))
      {
        if (compare(indexed[(size_t)i], qIndexed)) matchedIndexed.push_back((size_t)i);
        index.refile((size_t)i);
      }
      ASSERT_EQ(matchedAll, matchedIndexed) << "world " << world << " query " << text(qAll);
      ASSERT_EQ(text(qAll), text(qIndexed)) << "world " << world;
      for (size_t i = 0; i < all.size(); i++)
        ASSERT_EQ(text(all[i]->argumentList()), text(indexed[i]->argumentList())) << "world " << world;
    }
  }
}

TEST_F(OverloadIndexTest, OffersOnlyTheOverloadsTheCachedTypesAllow)
{
  const int n = 200;
  OverloadIndex index;
  for (int i = 0; i < n; i++)
  {
    std::string t = "T" + std::to_string(i);
    // by the first argument, by the second, and named
    index.append(overload({{t, "", t}}));
    index.append(overload({{"int", "", "int"}, {t, "x", t}}));
  }
  auto offered = [&](ArgumentList *al) {
    size_t count = 0;
    for (long i = index.next(al, 0); i != -1; i = index.next(al, (size_t)i + 1)) count++;
    return count;
  };
  EXPECT_EQ(1u, offered(query({{"T7", "", "T7"}})));
  EXPECT_EQ(1u, offered(query({{"int", "", "int"}, {"T7", "y", "T7"}})));
  EXPECT_EQ(0u, offered(query({{"U", "", "U"}})));
  // not cached yet: every overload of its length, until a comparison
  // caches the types
  EXPECT_EQ((size_t)n, offered(query({{"T7", "", ""}})));
  // a name that may be the end of a type: "unsigned int" against "unsigned"
  // named "int"
  index.append(overload({{"unsigned", "int", "unsigned"}}));
  EXPECT_EQ(1u, offered(query({{"unsigned int", "", "unsigned int"}})));
  // "()" and "(void)"
  index.append(overload({{"void", "", "void"}}));
  EXPECT_EQ(1u, offered(query({})));
}

TEST_F(OverloadIndexTest, SyncTakesInAppendedMembersAndStartsOverWhenTheNameChanged)
{
  MemberName mn("f");
  mn.setAutoDelete(FALSE); // the test owns the members
  for (int i = 0; i < 3; i++) mn.append(overload({{"T" + std::to_string(i), "", "T" + std::to_string(i)}}));
  OverloadIndex index;
  index.sync(&mn);
  ASSERT_EQ(3u, index.size());
  MemberDef *added = overload({{"T3", "", "T3"}});
  mn.append(added);
  index.sync(&mn);
  ASSERT_EQ(4u, index.size());
  EXPECT_EQ(added, index.member(3));
  EXPECT_EQ(3, index.next(query({{"T3", "", "T3"}}), 0));
  mn.removeFirst();
  index.sync(&mn);
  ASSERT_EQ(3u, index.size());
  EXPECT_EQ(added, index.member(2));
  EXPECT_EQ(2, index.next(query({{"T3", "", "T3"}}), 0));
}

} // namespace

// Members changed in place between two uses (a list retyped, a member now
// offered to every list, one removed) leave a revised index offering what
// one filed afresh offers.
TEST_F(OverloadIndexTest, ReviseOffersWhatAFreshIndexOffersAfterMembersChanged)
{
  struct Change
  {
    const char *what;
    void (*apply)(MemberName &mn, std::vector<MemberDef *> &members, std::set<MemberDef *> &whole);
  };
  const Change changes[] = {
      {"nothing", [](MemberName &, std::vector<MemberDef *> &, std::set<MemberDef *> &) {}},
      {"a list retyped",
       [](MemberName &, std::vector<MemberDef *> &m, std::set<MemberDef *> &) {
         Argument *a = m[1]->argumentList()->getFirst();
         a->type = "T5";
         a->canType = "T5";
       }},
      {"a name that may move into a type",
       [](MemberName &, std::vector<MemberDef *> &m, std::set<MemberDef *> &) {
         Argument *a = m[2]->argumentList()->getFirst();
         a->type = "unsigned";
         a->name = "int";
         a->canType = "";
       }},
      {"offered to every list", [](MemberName &, std::vector<MemberDef *> &m,
                                   std::set<MemberDef *> &whole) { whole.insert(m[0]); }},
      {"no longer offered to every list", [](MemberName &, std::vector<MemberDef *> &m,
                                             std::set<MemberDef *> &whole) { whole.erase(m[3]); }},
      {"one removed", [](MemberName &mn, std::vector<MemberDef *> &m,
                         std::set<MemberDef *> &) { mn.remove(m[1]); }},
  };
  for (const Change &change : changes)
  {
    MemberName mn("f");
    mn.setAutoDelete(FALSE); // the test owns the members
    std::vector<MemberDef *> members;
    for (int i = 0; i < 5; i++)
    {
      std::string t = "T" + std::to_string(i);
      members.push_back(overload({{t, "", t}}));
      mn.append(members.back());
    }
    std::set<MemberDef *> whole = {members[3]};
    auto isWhole = [&whole](MemberDef *md) { return whole.count(md) > 0; };
    // the same through a list of the members kept by the caller
    auto listOf = [](MemberName &name) {
      std::vector<MemberDef *> list;
      MemberNameIterator mni(name);
      for (MemberDef *md; (md = mni.current()); ++mni) list.push_back(md);
      return list;
    };
    OverloadIndex revised(isWhole), revisedList(isWhole);
    revised.sync(&mn);
    revisedList.sync(listOf(mn));
    change.apply(mn, members, whole);
    mn.append(overload({{"T6", "", "T6"}}));
    revised.revise(&mn);
    revisedList.revise(listOf(mn));
    OverloadIndex fresh(isWhole);
    fresh.sync(&mn);
    ASSERT_EQ(fresh.size(), revised.size()) << change.what;
    ASSERT_EQ(fresh.size(), revisedList.size()) << change.what;
    for (size_t i = 0; i < fresh.size(); i++)
    {
      ASSERT_EQ(fresh.member(i), revised.member(i)) << change.what;
      ASSERT_EQ(fresh.member(i), revisedList.member(i)) << change.what;
    }
    auto offered = [&](OverloadIndex &index, ArgumentList *al) {
      std::vector<long> places;
      for (long i = index.next(al, 0); i != -1; i = index.next(al, (size_t)i + 1)) places.push_back(i);
      return places;
    };
    for (const char *t : {"T0", "T1", "T2", "T5", "T6", "unsigned int"})
    {
      ArgumentList *al = query({{t, "", t}});
      EXPECT_EQ(offered(fresh, al), offered(revised, al)) << change.what << " / " << t;
      EXPECT_EQ(offered(fresh, al), offered(revisedList, al)) << change.what << " / " << t;
    }
  }
}
