#include <gtest/gtest.h>

#include <string>

#include "qcache.h"
#include "qintcache.h"
#include "qstring.h"
#include "qtools/containerprobes.h"
#include "qtools/warncapture.h"

namespace
{

// Keys from the most to the least recently used.
std::string order(QCache<char> &c) { return visitedKeys<QCacheIterator<char>>(c); }

class StringCache : public QGCache
{
public:
  StringCache(int maxCost, uint size) : QGCache(maxCost, size, QGDict::StringKey, FALSE, FALSE) {}
  ~StringCache() override { clear(); }
};

} // namespace

TEST(QGCache, EvictsLeastRecentlyUsed)
{
  QCache<char> c(2, 17);
  for (const char *k : {"a", "b", "c"}) EXPECT_TRUE(c.insert(k, k));
  EXPECT_EQ(order(c), "c b");
  EXPECT_EQ(c.find("a"), nullptr);
  EXPECT_STREQ(c.find("b"), "b"); // referenced: now the most recent
  EXPECT_EQ(order(c), "b c");
  EXPECT_TRUE(c.insert("d", "d"));
  EXPECT_EQ(order(c), "d b");
  EXPECT_EQ(c.totalCost(), 2);

  EXPECT_STREQ(c.find("b", FALSE), "b"); // a hit without reordering
  EXPECT_EQ(order(c), "d b");
  EXPECT_EQ(c.hits(), 2);
  EXPECT_EQ(c.misses(), 1);
}

TEST(QGCache, RefusedInsertions)
{
  struct Case
  {
    int firstPriority;
    int secondPriority;
    bool inserted;
    const char *left;
  };
  const Case cases[] = {
      {5, 0, FALSE, "a"},                                      // a higher priority at the old end shields it
      {5, 5, TRUE, "b"},           {40000, 32766, FALSE, "a"}, // stored as 32767
      {-40000, -32768, TRUE, "b"},                             // stored as -32768
      {5, -1, TRUE, "b"},                                      // making room, -1 stands for 32767
  };
  for (const Case &k : cases)
  {
    QCache<char> c(1, 17);
    EXPECT_TRUE(c.insert("a", "a", 1, k.firstPriority));
    EXPECT_EQ(c.insert("b", "b", 1, k.secondPriority), k.inserted) << k.firstPriority;
    EXPECT_EQ(order(c), k.left) << k.firstPriority << " " << k.secondPriority;
  }
  QCache<char> c(2, 17);
  EXPECT_TRUE(c.insert("a", "a"));
  EXPECT_FALSE(c.insert("big", "big", 3));
  EXPECT_EQ(order(c), "a");
  EXPECT_EQ(c.totalCost(), 1);
}

TEST(QGCache, DuplicateKeysTakeAndRemove)
{
  int deaths = 0;
  QCache<Tracked> c(10, 17);
  c.setAutoDelete(TRUE);
  Tracked *first = new Tracked(&deaths), *second = new Tracked(&deaths);
  c.insert("k", first);
  c.insert("k", second);
  EXPECT_EQ(c.count(), 2u);
  EXPECT_EQ(c.find("k"), second);
  EXPECT_EQ(c.take("k"), second);
  EXPECT_EQ(c.totalCost(), 1);
  delete second;
  EXPECT_TRUE(c.remove("k"));
  EXPECT_EQ(deaths, 2);
  EXPECT_FALSE(c.remove("k"));
  EXPECT_TRUE(c.isEmpty());
}

// A key hashed once serves its find and its insert; entries leave the
// index by their own bucket, even where one chain holds several of a key.
TEST(QGCache, HashedFindAndInsert)
{
  struct Case
  {
    bool caseSensitive;
    const char *asked;
    const char *found; // the item found under `asked`
  };
  const Case cases[] = {{TRUE, "k", "k2"}, {TRUE, "K", nullptr}, {FALSE, "K", "k2"}};
  for (const Case &k : cases)
  {
    QCache<char> c(3, 2, k.caseSensitive); // two buckets: shared chains
    EXPECT_EQ(c.hashOf("k"), c.hashOf("k"));
    EXPECT_TRUE(c.insertHashed("k", c.hashOf("k"), "k1"));
    EXPECT_TRUE(c.insert("x", "x"));
    EXPECT_TRUE(c.insertHashed("k", c.hashOf("k"), "k2"));
    EXPECT_EQ(c.findHashed(k.asked, c.hashOf(k.asked)), k.found) << k.asked;
    EXPECT_EQ(c.find(k.asked), k.found) << k.asked;

    // the oldest "k" goes first; the newer one stays found under its key
    EXPECT_TRUE(c.insertHashed("y", c.hashOf("y"), "y"));
    EXPECT_EQ(c.count(), 3u);
    EXPECT_STREQ(c.findHashed("k", c.hashOf("k"), FALSE), "k2");
    EXPECT_TRUE(c.insert("z", "z")); // evicts "x"
    EXPECT_EQ(c.findHashed("x", c.hashOf("x")), nullptr);
    EXPECT_TRUE(c.remove("k"));
    EXPECT_EQ(c.find("k"), nullptr);
    EXPECT_EQ(c.count(), 2u);
    EXPECT_EQ(c.totalCost(), 2);
  }

  QCache<char> apart(8, 17);
  apart.insert("a", "a");
  apart.keepNewEntriesApart(2);
  EXPECT_STREQ(apart.findHashed("a", apart.hashOf("a")), "a"); // inherited
  EXPECT_TRUE(apart.insertHashed("b", apart.hashOf("b"), "b"));
  EXPECT_STREQ(apart.findHashed("b", apart.hashOf("b")), "b");
  EXPECT_EQ(apart.hits(), 2);
}

TEST(QGCache, SetMaxCostIgnoresPriority)
{
  QCache<char> c(4, 17);
  c.insert("a", "a", 1, 100);
  c.insert("b", "b", 1, 0);
  c.insert("c", "c", 2, 0);
  c.setMaxCost(2);
  EXPECT_EQ(c.maxCost(), 2);
  EXPECT_EQ(order(c), "c");
  c.setMaxCost(-1); // no eviction can make room: nothing changes
  EXPECT_EQ(c.maxCost(), 2);
  EXPECT_EQ(order(c), "c");
}

TEST(QGCache, ClearKeepsCounters)
{
  int deaths = 0;
  QCache<Tracked> c(8, 16);
  c.setAutoDelete(TRUE);
  for (const char *k : {"a", "b", "c"}) c.insert(k, new Tracked(&deaths));
  c.find("a");
  c.find("zz");
  c.clear();
  EXPECT_EQ(deaths, 3);
  EXPECT_EQ(c.count(), 0u);
  EXPECT_EQ(c.totalCost(), 0);
  EXPECT_EQ(c.hits(), 1);
  EXPECT_EQ(c.misses(), 1);
}

// The plain iterator follows the list rule (removing the entry under it
// moves it on, so advancing skips one); removeCurrent visits every entry.
TEST(QGCacheIterator, RemovingWhileWalking)
{
  int deaths = 0;
  QCache<Tracked> c(8, 16);
  c.setAutoDelete(TRUE);
  for (const char *k : {"a", "b", "c", "d", "e"}) c.insert(k, new Tracked(&deaths));

  std::string skipped;
  for (QCacheIterator<Tracked> it(c); it.current(); ++it)
  {
    skipped += it.currentKey();
    c.remove(it.currentKey());
  }
  EXPECT_EQ(skipped, "eca");
  EXPECT_EQ(c.count(), 2u);

  for (const char *k : {"x", "y", "z"}) c.insert(k, new Tracked(&deaths));
  std::string seen;
  QCacheIterator<Tracked> it(c);
  while (it.current())
  {
    seen += it.currentKey();
    EXPECT_TRUE(it.removeCurrent());
  }
  EXPECT_EQ(seen, "zyxdb");
  EXPECT_TRUE(c.isEmpty());
  EXPECT_EQ(c.totalCost(), 0);
  EXPECT_EQ(deaths, 8);
  EXPECT_FALSE(it.removeCurrent());
}

TEST(QGCacheIterator, SelectiveRemovalVisitsEachOnce)
{
  QCache<char> c(8, 16);
  for (const char *k : {"a", "b", "c", "d"}) c.insert(k, k);
  std::string seen;
  QCacheIterator<char> it(c);
  while (it.current())
  {
    seen += it.currentKey();
    if (*it.currentKey() == 'd' || *it.currentKey() == 'a')
      it.removeCurrent();
    else
      ++it;
  }
  EXPECT_EQ(seen, "dcba");
  EXPECT_EQ(order(c), "c b");
  EXPECT_EQ(c.find("a"), nullptr);
}

TEST(QGCacheIterator, OutlivingItsCache)
{
  QCache<char> *c = new QCache<char>(4, 17);
  c->insert("a", "a");
  QCacheIterator<char> it(*c);
  delete c;
  EXPECT_EQ(it.current(), nullptr);
  EXPECT_FALSE(it.removeCurrent());
}

TEST(QGCache, IntKeys)
{
  QIntCache<char> c(2, 16);
  c.insert(-1, "m");
  c.insert(7, "s");
  EXPECT_STREQ(c.find(-1), "m");
  QIntCacheIterator<char> it(c);
  EXPECT_EQ(it.currentKey(), -1);
  EXPECT_TRUE(c.remove(7));
  EXPECT_EQ(c.count(), 1u);
}

TEST(QGCache, StatisticsReport)
{
  QCache<char> c(3, 2);
  c.insert("a", "a");
  c.find("a");
  c.find("b");
  c.insert("x", "x", 9);
  WarnCapture w;
  c.statistics();
  const std::vector<std::string> &m = w.messages();
  ASSERT_GE(m.size(), 10u);
  EXPECT_EQ(m[0], std::string(80, '*'));
  EXPECT_EQ(m[1], "CACHE STATISTICS:");
  EXPECT_EQ(m[2], "cache contains 1 item, with a total cost of 1");
  EXPECT_EQ(m[3], "maximum cost is 3, cache is 33% full.");
  EXPECT_EQ(m[4], "find() has been called 2 times");
  EXPECT_EQ(m[5], "1 of these were hits, items found had a total cost of 1.");
  EXPECT_EQ(m[6], "1 item has been inserted with a total cost of 1.");
  EXPECT_EQ(m[7], "1 item was too large or had too low priority to be inserted.");
  EXPECT_EQ(m[8], "0 items have been thrown away with a total cost of 0.");
  EXPECT_EQ(m[9], "Statistics from internal dictionary class:");
  EXPECT_EQ(m.back(), std::string(80, '*'));
}

// Each entry keeps its own copy of the key; leaving the cache in any way
// releases it (the leak checker watches).
TEST(QGCache, StringKeys)
{
  StringCache c(2, 17);
  EXPECT_TRUE(c.insert_string(QString("a"), (void *)"a", 1, 0));
  EXPECT_TRUE(c.insert_string(QString("B"), (void *)"b", 1, 0));
  EXPECT_STREQ((const char *)c.find_string(QString("A")), "a");  // case ignored
  EXPECT_TRUE(c.insert_string(QString("c"), (void *)"c", 1, 0)); // evicts "B"
  EXPECT_EQ(c.find_string(QString("b")), nullptr);
  QGCacheIterator it(c);
  EXPECT_TRUE(it.getKeyString() == QString("c"));
  EXPECT_STREQ((const char *)c.take_string(QString("c")), "c");
  EXPECT_TRUE(it.getKeyString() == QString("a"));
  EXPECT_TRUE(c.remove_string(QString("a")));
  EXPECT_TRUE(it.getKeyString().isNull());
  EXPECT_FALSE(c.remove_string(QString("a")));
  c.insert_string(QString("d"), (void *)"d", 1, 0);
  c.insert_string(QString("e"), (void *)"e", 1, 0);
  c.setMaxCost(1);
  EXPECT_EQ(c.count(), 1u);
}

// A forked process's cache: the inherited entries answer as before, new
// ones go apart, and only new ones make room for newer.
TEST(QGCache, NewEntriesKeptApart)
{
  QCache<std::string> c(8, 17);
  c.setAutoDelete(TRUE);
  for (const char *k : {"a", "b", "c"}) EXPECT_TRUE(c.insert(k, new std::string(k)));
  EXPECT_NE(c.find("c"), nullptr);
  const int hits = c.hits(), misses = c.misses();
  c.keepNewEntriesApart(2);

  ASSERT_NE(c.find("a"), nullptr);
  EXPECT_EQ(*c.find("a"), "a");
  EXPECT_EQ(c.find("z"), nullptr);
  EXPECT_EQ(c.hits(), hits + 2);
  EXPECT_EQ(c.misses(), misses + 1);
  EXPECT_EQ(c.count(), 0u); // the iterator and count see the new entries

  // more new entries than the own index's buckets and the cost limit
  for (const char *k : {"d", "e", "f", "g", "h", "i", "j", "k", "l"}) EXPECT_TRUE(c.insert(k, new std::string(k)));
  EXPECT_EQ(visitedKeys<QCacheIterator<std::string>>(c), "l k j i h g f e");
  EXPECT_EQ(c.find("d"), nullptr);
  for (const char *k : {"a", "b", "c", "e", "h", "l"})
  {
    ASSERT_NE(c.peek(k), nullptr) << k;
    EXPECT_EQ(*c.peek(k), k);
  }

  // taking an inherited entry hands it over and forgets it
  std::string *b = c.take("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(*b, "b");
  delete b;
  EXPECT_EQ(c.find("b"), nullptr);
  EXPECT_TRUE(c.remove("a"));
  EXPECT_EQ(c.find("a"), nullptr);

  c.clear(); // both parts, items deleted
  for (const char *k : {"c", "l"}) EXPECT_EQ(c.find(k), nullptr) << k;
  EXPECT_TRUE(c.insert("m", new std::string("m")));
  EXPECT_EQ(visitedKeys<QCacheIterator<std::string>>(c), "m");
}
