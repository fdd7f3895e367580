#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/sortdict.h"
#include "qtools/warncapture.h"

namespace
{

struct Named
{
  Named(const char *n, int *deaths = nullptr) : name(n), m_deaths(deaths) {}
  ~Named()
  {
    if (m_deaths) ++*m_deaths;
  }
  const char *name;
  int *m_deaths;
};

class NameDict : public SDict<Named>
{
public:
  explicit NameDict(int size = 17) : SDict<Named>(size) {}
  int compareItems(QCollection::Item a, QCollection::Item b) override
  {
    return strcmp(((Named *)a)->name, ((Named *)b)->name);
  }
};

template <class D>
std::string listOrder(const D &d)
{
  std::string s;
  typename D::Iterator it(d);
  for (it.toFirst(); it.current(); ++it) s += it.current()->name;
  return s;
}

} // namespace

// The index takes the first prime of the table not below the request and
// keeps it. Keys P and 1 go to chains 0 and 1 only with exactly P buckets;
// any other count puts 1 first (a lower chain, or the same chain, newest
// first).
TEST(SDict, IndexBucketCount)
{
  struct Case
  {
    int requested;
    long buckets;
  };
  const Case cases[] = {
      {0, 17}, {1, 17}, {17, 17}, {18, 29}, {1000, 1171}, {1171, 1171}, {10000, 12251}, {50177, 50177},
  };
  for (const Case &c : cases)
  {
    SIntDict<Named> d(c.requested);
    Named p("P"), one("1");
    d.append(c.buckets, &p);
    d.append(1, &one);
    SIntDict<Named>::IteratorDict it(d);
    ASSERT_NE(it.current(), nullptr);
    EXPECT_EQ(it.currentKey(), c.buckets) << c.requested;
    ++it;
    EXPECT_EQ(it.currentKey(), 1) << c.requested;
  }
  // The string index follows the same rule: "blu" hashes to a multiple of
  // 1171, "x" to 120, so only 1171 buckets put "blu" first.
  SDict<Named> s(1000);
  Named blu("blu"), x("x");
  s.append("blu", &blu);
  s.append("x", &x);
  SDict<Named>::IteratorDict it(s);
  EXPECT_STREQ(it.currentKey(), "blu");
}

TEST(SDict, ListOrderSortAndInSort)
{
  NameDict d;
  Named c("c"), a("a"), b("b"), b2("b");
  d.append("c", &c);
  d.append("a", &a);
  d.prepend("b", &b);
  EXPECT_EQ(listOrder(d), "bca");
  d.sort();
  EXPECT_EQ(listOrder(d), "abc");
  d.inSort("b2", &b2);
  EXPECT_EQ(d.at(1), &b2); // before the equal item
  EXPECT_EQ(d.count(), 4);
  EXPECT_EQ(d.find("b2"), &b2);
  EXPECT_EQ(d.find(QCString("a")), &a);
  EXPECT_EQ(d.findAt("c"), 3);
  EXPECT_EQ(d.findAt("zz"), -1);
}

TEST(SDict, IteratorDictWalksIndexOrder)
{
  SDict<Named> d(17);
  Named abc("abc"), a("a"), b("b");
  d.append("abc", &abc); // chain 13
  d.append("a", &a);     // chain 12
  d.append("b", &b);     // chain 13, newest first
  std::string keys;
  SDict<Named>::IteratorDict it(d);
  for (it.toFirst(); it.current(); ++it) keys += std::string(it.currentKey()) + " ";
  EXPECT_EQ(keys, "a b abc ");
  EXPECT_EQ(listOrder(d), "abcab");
}

TEST(SDict, DuplicateKeys)
{
  SDict<Named> d;
  Named first("n"), second("n");
  d.append("k", &first);
  d.append("k", &second);
  EXPECT_EQ(d.find("k"), &second);
  EXPECT_EQ(d.count(), 2);
  EXPECT_TRUE(d.remove("k"));
  EXPECT_EQ(d.find("k"), &first);
  EXPECT_EQ(d.at(0), &first);
  EXPECT_EQ(d.count(), 1);
  EXPECT_FALSE(d.remove("absent"));
}

// A growing index keeps every look-up: each key finds its item, a repeated
// key still finds its newest item and, once removed, the older one, and the
// list order is untouched. The count of buckets is seen through the chain
// the probe key lands in, as in IndexBucketCount.
TEST(SDict, GrowingIndexKeepsLookups)
{
  const int n = 2000;
  std::vector<std::string> keys;
  std::vector<std::unique_ptr<Named>> items;
  for (int i = 0; i < n; i++) keys.push_back("k" + std::to_string(i));
  for (int i = 0; i < n; i++) items.emplace_back(new Named(keys[i].c_str()));
  Named older("older"), newer("newer");
  for (bool grows : {false, true})
  {
    NameDict d(17);
    d.setIndexGrows(grows);
    d.append("dup", &older);
    for (int i = 0; i < n; i++)
    {
      d.append(keys[i].c_str(), items[i].get());
      if (i == 1500) d.append("dup", &newer); // one growth (at 1872 items) follows
    }
    for (int i = 0; i < n; i++) ASSERT_EQ(d.find(keys[i].c_str()), items[i].get()) << keys[i] << grows;
    EXPECT_EQ(d.find("dup"), &newer) << grows;
    EXPECT_EQ(d.at(0), &older);
    EXPECT_EQ(d.at(1502), &newer);
    EXPECT_EQ(d.count(), n + 2);
    EXPECT_TRUE(d.remove("dup"));
    EXPECT_EQ(d.find("dup"), &older) << grows;
    // Grown past 2000 items the index has 2999 buckets: key 2999 alone in
    // chain 0 comes first. With 17, chain 0 starts with 1989 (newest first).
    SIntDict<Named> probe(17);
    probe.setIndexGrows(grows);
    for (int i = 0; i < n; i++) probe.append(i + 1, items[i].get());
    probe.append(2999, &older);
    SIntDict<Named>::IteratorDict it(probe);
    EXPECT_EQ(it.currentKey(), grows ? 2999 : 1989) << grows;
  }
}

// An equally named item earlier in the list must survive the removal of
// another key: it is still in the index.
TEST(SDict, RemoveDeletesTheItemOfTheKey)
{
  int deaths = 0;
  NameDict d;
  d.setAutoDelete(TRUE);
  Named *upper = new Named("same", &deaths);
  Named *lower = new Named("same", &deaths);
  d.append("A", upper);
  d.append("a", lower);
  EXPECT_TRUE(d.remove("a"));
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(d.find("A"), upper);
  EXPECT_EQ(d.at(0), upper);
  EXPECT_STREQ(d.find("A")->name, "same");
}

TEST(SDict, InsertAtBeyondTheEndStoresNothing)
{
  SDict<Named> d;
  Named a("a"), b("b");
  EXPECT_TRUE(d.insertAt(0, "a", &a));
  WarnCapture w;
  EXPECT_FALSE(d.insertAt(5, "b", &b));
  ASSERT_EQ(w.messages().size(), 1u);
  EXPECT_EQ(w.messages()[0], "QGList::locate: Index 5 out of range");
  EXPECT_EQ(d.find("b"), nullptr);
  EXPECT_EQ(d.count(), 1);
}

// The index never deletes: with auto-delete on, each item dies once, by the
// list (the leak and double-free checks hold it to that).
TEST(SDict, OwnershipStaysWithTheList)
{
  int deaths = 0;
  {
    SDict<Named> d;
    d.setAutoDelete(TRUE);
    for (const char *k : {"k1", "k2", "k3"}) d.append(k, new Named(k, &deaths));
    EXPECT_TRUE(d.remove("k2"));
    EXPECT_EQ(deaths, 1);
    d.clear();
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(d.find("k3"), nullptr);
    EXPECT_EQ(d.count(), 0);
    d.append("k4", new Named("k4", &deaths));
  }
  EXPECT_EQ(deaths, 4);
  SDict<Named> borrowed;
  Named n("n");
  borrowed.append("k", &n);
  borrowed.clear(); // auto-delete off: the caller's item survives
  EXPECT_STREQ(n.name, "n");
}

TEST(SIntDict, ListAndIndex)
{
  SIntDict<Named> d;
  Named a("a"), b("b");
  d.append(7, &a);
  d.prepend(-3, &b);
  EXPECT_EQ(listOrder(d), "ba");
  EXPECT_EQ(d[-3], &b);
  EXPECT_TRUE(d.remove(7));
  EXPECT_EQ(d.find(7), nullptr);
  EXPECT_EQ(d.count(), 1);
}
