/*
 * Pins down the hash values, chain order, ownership rules and iterator behaviour of QGDict and its
 * typed layers. New entries go to the front of their chain and a walk goes chain by chain, so most
 * expected orders follow from the table size and the order of insertion. Size 1 is used often
 * because it puts all entries into one chain. Resizing and rechaining are compared with a second
 * table built by plain inserts. Iterators must follow removals in their own dictionary and survive
 * its deletion, and messages are checked through WarnCapture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "qdict.h"
#include "qintdict.h"
#include "qptrdict.h"
#include "qstring.h"
#include "qtools/containerprobes.h"
#include "qtools/warncapture.h"

namespace
{

// The chains that hold entries, read from the statistics report (one line
// of '*' per chain, after two heading lines).
std::string filledChains(const QGDict &d)
{
  // The capture must exist before statistics() is called, as the report arrives as messages.
  WarnCapture w;
  d.statistics();
  std::string chains;
  const std::vector<std::string> &m = w.messages();
  // Chain numbers start at 0 after the two heading lines. The dashes or the "Array size" line end
  // the list, and an empty line is an empty chain. The dictionary must hold an entry, because an
  // "Empty!" line would be counted as chain 0.
  for (size_t i = 2; i < m.size() && m[i][0] != '-' && m[i][0] != 'A'; i++)
  {
    if (!m[i].empty()) chains += (chains.empty() ? "" : " ") + std::to_string(i - 2);
  }
  return chains;
}

// Keys in iteration order.
std::string keys(QDict<char> &d) { return visitedKeys<QDictIterator<char>>(d); }

// The dictionary of Unicode string keys has no typed layer of its own.
class StringDict : public QGDict
{
public:
  StringDict(uint size, bool cs) : QGDict(size, StringKey, cs, FALSE) {}
  ~StringDict() override { clear(); }
  StringDict &operator=(const StringDict &d)
  {
    QGDict::operator=(d);
    return *this;
  }
};

// A dictionary of caseless 8-bit keys whose table size is its only argument.
class CaselessDict : public QDict<char>
{
public:
  explicit CaselessDict(uint size) : QDict<char>((int)size, FALSE) {}
};

// Turning keys into std::string makes comparisons look at the text, not at the pointers, and keeps
// a key readable after its dictionary has freed it. The pointer must not be null.
std::string visitedKey(const char *k) { return k; }
std::string visitedKey(long k) { return std::to_string(k); }
// Reverse of visitedKey, chosen by the key type of the table under test. The const char * form
// points into its argument, so the string must outlive the use of the key.
template <class Key>
Key keyOf(const std::string &k);
template <>
const char *keyOf<const char *>(const std::string &k)
{
  return k.c_str();
}
template <>
long keyOf<long>(const std::string &k)
{
  return std::stol(k);
}

// Builds a string from character codes, so that keys above U+00FF do not depend on the encoding of
// the source.
QString chars(std::initializer_list<int> codes)
{
  QString s;
  for (int c : codes) s += QChar(c);
  return s;
}

} // namespace

// Fixes the exact hash numbers, since chain positions and so the iteration order depend on them.
// Each byte adds to 16 times the value so far: "abc" gives 97, then 97 * 16 + 98 = 1650, then 1650
// * 16 + 99 = 26499. Without case sensitivity, "ABC" must give the same number.
TEST(QGDict, HashOfAsciiKeys)
{
  struct Case
  {
    const char *key;
    bool cs;
    int hash;
  };
  // One key is written as two adjacent literals because "cd" consists of hex digits and would
  // otherwise be read as part of the escape before it.
  const Case cases[] = {
      {"abc", TRUE, 26499},
      {"abc", FALSE, 26499},
      {"ABC", FALSE, 26499},
      {"ABC", TRUE, 17763},
      {"\xC3\xA9", TRUE, 268431913}, // bytes above 0x7f count as negative
      {"\xC3\xA9", FALSE, 268431913},
      {"", TRUE, 0},
      {"a very long key that wraps the hash many times", TRUE, 152449539},
      {"Eigen::Internal::Traits< Matrix< \xC3\xA9, 3, 1 > >", FALSE, 204204686},
      {"Eigen::Internal::Traits< Matrix< \xC3\xA9, 3, 1 > >", TRUE, 206943886},
      // around the sixth byte, where the top nibble can first fill
      {"Scalar", TRUE, 93946498},
      {"MATRIX", FALSE, 121157896},
      {"Index7x", TRUE, 4901816},
      {"\x7f\x7f\x7f\x7f\x7f\x7f\x7f", TRUE, 125269999},
      {"ab\xC3\xA9" "cd", TRUE, 107863956},
      {"abcde\xC3", TRUE, 108567059},
  };
  for (const Case &c : cases)
  {
    QDict<char> d(17, c.cs);
    int h = d.hashKeyAscii(c.key);
    if (c.hash >= 0)
    {
      EXPECT_EQ(h, c.hash) << c.key;
    }
    EXPECT_GE(h, 0);
    // The result stays below 2^28, so it is never negative and can be used directly for the chain
    // index.
    EXPECT_LT(h, 1 << 28);
  }
  QDict<char> d;
  WarnCapture w;
  // The container prints nothing of its own into a run's output.
  EXPECT_EQ(d.hashKeyAscii(nullptr), 0);
  EXPECT_TRUE(w.messages().empty());
}

// Mask for a power-of-two size, modulo otherwise; integer keys unhashed and
// taken as unsigned.
TEST(QGDict, BucketIndex)
{
  struct AsciiCase
  {
    uint size;
    const char *key;
    const char *chain;
  };
  // 26499 % 17 is 13, while 26499 & 15 is 3. A single chain takes everything.
  const AsciiCase ascii[] = {
      {17, "abc", "13"},
      {16, "abc", "3"},
      {17, "\xC3\xA9", "9"},
      {1, "abc", "0"},
  };
  for (const AsciiCase &c : ascii)
  {
    QDict<char> d(c.size);
    d.insert(c.key, "x");
    EXPECT_EQ(filledChains(d), c.chain) << c.key << " in " << c.size;
  }
  struct IntCase
  {
    uint size;
    long key;
    const char *chain;
  };
  // As an unsigned 32-bit number -1 is 4294967295, which gives 5 modulo 10, 15 under the mask 15
  // and 0 modulo 17.
  const IntCase ints[] = {
      {10, -1, "5"},
      {16, -1, "15"},
      {17, -1, "0"},
      {17, 40, "6"},
  };
  for (const IntCase &c : ints)
  {
    QIntDict<char> d(c.size);
    d.insert(c.key, "x");
    EXPECT_EQ(filledChains(d), c.chain) << c.key << " in " << c.size;
    EXPECT_STREQ(d.find(c.key), "x");
  }
}

// Inserting an existing key adds a second entry that hides the first. Removing or taking the key
// uncovers the older one, so it takes two removals until the key is gone.
TEST(QGDict, DuplicateKeysNewestFirst)
{
  QDict<char> d;
  const char *x = "x", *y = "y";
  d.insert("a", x);
  d.insert("a", y);
  EXPECT_EQ(d.count(), 2u);
  EXPECT_EQ(d.find("a"), y);
  EXPECT_TRUE(d.remove("a"));
  EXPECT_EQ(d.count(), 1u);
  EXPECT_EQ(d["a"], x);
  EXPECT_EQ(d.take("a"), x);
  EXPECT_FALSE(d.remove("a"));
  EXPECT_EQ(d.take("a"), nullptr);
}

TEST(QGDict, IterationChainByChainNewestFirst)
{
  // With one chain the whole walk is newest first, whatever the keys hash to.
  QDict<char> one(1);
  for (const char *k : {"k1", "k2", "k3"}) one.insert(k, "v");
  EXPECT_EQ(keys(one), "k3 k2 k1");

  QDict<char> d(17);
  d.insert("abc", "v"); // chain 13
  d.insert("a", "v");   // 97 % 17 = 12
  d.insert("b", "v");   // 98 % 17 = 13, ahead of "abc"
  EXPECT_EQ(keys(d), "a b abc");
}

TEST(QGDict, CaseFolding)
{
  struct Case
  {
    bool cs;
    const char *stored;
    const char *asked;
    bool found;
  };
  const Case cases[] = {
      {FALSE, "Foo", "FOO", TRUE},
      {TRUE, "Foo", "FOO", FALSE},
      {TRUE, "Foo", "Foo", TRUE},
      {FALSE, "\xC3\xA9", "\xC3\x89", FALSE}, // only A-Z fold
  };
  for (const Case &c : cases)
  {
    QDict<char> d(17, c.cs);
    d.insert(c.stored, "v");
    EXPECT_EQ(d.find(c.asked) != nullptr, c.found) << c.stored << " / " << c.asked;
  }
}

TEST(QGDict, ResizeReversesSharedChainsAndResetsIterators)
{
  QDict<char> d(1);
  d.insert("k1", "v");
  d.insert("k2", "v");
  QDictIterator<char> it(d);
  ++it;
  EXPECT_STREQ(it.currentKey(), "k1");
  // Even a resize to the same size moves the entries: they are inserted again in walk order, k2
  // then k1, and each goes to the front, so k1 comes out first.
  d.resize(1);
  EXPECT_EQ(keys(d), "k1 k2");
  EXPECT_STREQ(it.currentKey(), "k1"); // back at the first entry
  d.resize(64);
  EXPECT_EQ(d.size(), 64u);
  EXPECT_STREQ(d.find("k2"), "v");
  EXPECT_EQ(d.count(), 2u);
}

// Both tables walk the same keys and items in the same order and find
// each of `items` alike.
template <class Iter, class Dict, class Key>
void expectSameTables(Dict &x, Dict &y, const std::vector<std::pair<Key, const char *>> &items)
{
  Iter a(x), b(y);
  for (; a.current() && b.current(); ++a, ++b)
  {
    // Key text is compared here, but items by pointer, so both tables must hold the very same
    // items.
    EXPECT_EQ(visitedKey(a.currentKey()), visitedKey(b.currentKey()));
    EXPECT_EQ(a.current(), b.current());
  }
  // The loop stops as soon as one table runs out. If the other still has an entry, one side is
  // null here and the check fails.
  EXPECT_EQ(a.current(), b.current()); // both at the end
  for (const auto &i : items) EXPECT_EQ(x.find(i.first), y.find(i.first));
}

// Rechaining must leave the table that emptying it and inserting the
// items again, the last met first, leaves: same chains, same order in
// each (duplicate keys newest first), the same keys, owned items kept.
template <class Dict, class Iter, class Key>
void expectRechainedAsReinserted(const std::vector<std::pair<Key, const char *>> &items, uint from, uint to)
{
  // Both tables start equal, so the walk recorded from one also describes the other.
  Dict rechained(from), reinserted(from);
  for (const auto &i : items)
  {
    rechained.insert(i.first, i.second);
    reinserted.insert(i.first, i.second);
  }
  std::vector<std::pair<Key, const char *>> met;
  for (Iter it(reinserted); it.current(); ++it) met.emplace_back(it.currentKey(), it.current());
  // clear() may free the key copies that the pointers in met refer to, so the text is saved first.
  std::vector<std::string> metKeys; // the keys stay readable once the table is emptied
  for (const auto &m : met) metKeys.push_back(visitedKey(m.first));
  // This iterator stands on an entry before the rechaining, to show afterwards that it was
  // detached and not left on a moved entry.
  Iter standing(rechained);
  rechained.rechainInOrder(to);
  reinserted.clear();
  reinserted.resize(to);
  // Counting down inserts the last met item first. As each insert goes to the front, the first met
  // ends at the head, and the old order within a chain survives.
  for (size_t i = met.size(); i-- > 0;) reinserted.insert(keyOf<Key>(metKeys[i]), met[i].second);
  EXPECT_EQ(standing.current(), nullptr);
  // The size is compared with what resize() makes of the same argument, which also covers a
  // requested size of 0.
  EXPECT_EQ(rechained.size(), reinserted.size());
  EXPECT_EQ(rechained.count(), (uint)items.size());
  expectSameTables<Iter>(rechained, reinserted, items);
}

TEST(QGDict, RechainInOrderGivesTheTableOfReinsertion)
{
  // caseless keys that share a hash, a duplicate, growth and shrinkage
  std::vector<std::pair<const char *, const char *>> ascii = {
      {"Alpha", "1"}, {"alpha", "2"}, {"beta", "3"}, {"dup", "4"}, {"gamma", "5"}, {"dup", "6"}, {"delta", "7"}};
  for (auto sizes : std::vector<std::pair<uint, uint>>{{1, 29}, {17, 47}, {3, 2}, {5, 0}})
  {
    expectRechainedAsReinserted<CaselessDict, QDictIterator<char>>(ascii, sizes.first, sizes.second);
  }
  // In 16 chains -1, 15 and 31 all land in chain 15 and 16 in chain 0. In 29 chains -1 and 15
  // still share chain 15, while 31 moves to 2, so both kept and split chains are covered.
  std::vector<std::pair<long, const char *>> ints = {{-1, "m"}, {15, "f"}, {16, "s"}, {31, "t"}, {-1, "n"}};
  expectRechainedAsReinserted<QIntDict<char>, QIntDictIterator<char>>(ints, 16, 29);
  expectRechainedAsReinserted<QIntDict<char>, QIntDictIterator<char>>(ints, 7, 64);
}

// A resize leaves the table that inserting the items again, in the order
// a walk met them, into an empty table of the new size leaves; the
// dictionary owning its key copies keeps them readable.
template <class Dict, class Iter, class Key>
void expectResizedAsReinserted(const std::vector<std::pair<Key, const char *>> &items, uint from, uint to)
{
  // The comparison table has the new size from the start and is filled by inserts alone, so it
  // never goes through a resize itself.
  Dict resized(from), reinserted(to);
  for (const auto &i : items) resized.insert(i.first, i.second);
  std::vector<std::string> metKeys;
  std::vector<const char *> metItems;
  for (Iter it(resized); it.current(); ++it)
  {
    metKeys.push_back(visitedKey(it.currentKey()));
    metItems.push_back(it.current());
  }
  // Here the items go in first met first, the opposite of the rechaining test, so entries that
  // stay together in a chain come out reversed.
  for (size_t i = 0; i < metKeys.size(); i++) reinserted.insert(keyOf<Key>(metKeys[i]), metItems[i]);
  resized.resize(to);
  EXPECT_EQ(resized.count(), (uint)items.size());
  expectSameTables<Iter>(resized, reinserted, items);
}

TEST(QGDict, ResizeGivesTheTableOfReinsertionInWalkOrder)
{
  std::vector<std::pair<const char *, const char *>> ascii = {
      {"Alpha", "1"}, {"alpha", "2"}, {"beta", "3"}, {"dup", "4"}, {"gamma", "5"}, {"dup", "6"}, {"delta", "7"}};
  for (auto sizes : std::vector<std::pair<uint, uint>>{{1, 29}, {17, 47}, {3, 2}})
  {
    expectResizedAsReinserted<CaselessDict, QDictIterator<char>>(ascii, sizes.first, sizes.second);
  }
  // From 16 to 29 chains the keys -1 and 15 stay together, so their reversal shows in the result.
  std::vector<std::pair<long, const char *>> ints = {{-1, "m"}, {15, "f"}, {16, "s"}, {31, "t"}, {-1, "n"}};
  expectResizedAsReinserted<QIntDict<char>, QIntDictIterator<char>>(ints, 16, 29);
}

TEST(QGDict, CopiesReverseSharedChainsAndDoNotOwn)
{
  // Each Tracked item counts its deletion here. Only the original may delete, so the count stays 0
  // while the copies are emptied and reaches 2 when d goes out of scope.
  int deaths = 0;
  {
    QDict<Tracked> d(1);
    d.setAutoDelete(TRUE);
    d.insert("k1", new Tracked(&deaths));
    d.insert("k2", new Tracked(&deaths));
    QDict<Tracked> copy(d);
    // Both dictionaries point at the same items; a copy that also owned them would delete them a
    // second time.
    EXPECT_FALSE(copy.autoDelete());
    QDictIterator<Tracked> it(copy);
    // The original walks k2, k1. Copying inserts in that order, so the copy's single chain walks
    // k1, k2.
    EXPECT_STREQ(it.currentKey(), "k1");
    ++it;
    EXPECT_STREQ(it.currentKey(), "k2");
    QDict<Tracked> assigned(5);
    assigned = d;
    // Assignment brings over the entries but keeps the table size of the target.
    EXPECT_EQ(assigned.size(), 5u);
    EXPECT_EQ(assigned.count(), 2u);
    copy.clear();
    assigned.clear();
    EXPECT_EQ(deaths, 0);
  }
  EXPECT_EQ(deaths, 2);
}

TEST(QGDict, KeyCopies)
{
  char key[] = "key";
  QDict<char> copied(17, TRUE, TRUE), borrowed(17, TRUE, FALSE);
  copied.insert(key, "v");
  borrowed.insert(key, "v");
  // Pointers are compared on purpose: the copying dictionary must hold another buffer, the
  // borrowing one exactly the caller's.
  EXPECT_NE(QDictIterator<char>(copied).currentKey(), key);
  EXPECT_EQ(QDictIterator<char>(borrowed).currentKey(), key);
  // The borrowed entry still sits in the chain of "key" but now reads "Key", so a search for "key"
  // no longer matches it. A borrowed key must therefore stay unchanged while it is in the table.
  key[0] = 'K';
  EXPECT_STREQ(copied.find("key"), "v");
  EXPECT_EQ(borrowed.find("key"), nullptr); // the caller's pointer is the key
}

TEST(QGDictIterator, RepairClearAndDeletedDictionary)
{
  QDict<char> d(1);
  for (const char *k : {"k1", "k2", "k3"}) d.insert(k, k);
  QDictIterator<char> it(d), last(d);
  // The chain reads k3, k2, k1, so two steps from the head reach k1, the last entry.
  last += 2;
  EXPECT_STREQ(last.currentKey(), "k1");
  d.remove("k3");
  EXPECT_STREQ(it.currentKey(), "k2"); // moved to the next entry
  d.remove("k1");
  EXPECT_EQ(last.current(), nullptr); // ran off the end
  d.clear();
  EXPECT_EQ(it.current(), nullptr);
  EXPECT_EQ(it.currentKey(), nullptr);

  // The iterator outlives its dictionary here, and has to notice that instead of following a freed
  // pointer.
  QDict<char> *gone = new QDict<char>;
  gone->insert("a", "v");
  QDictIterator<char> orphan(*gone);
  delete gone;
  WarnCapture w;
  EXPECT_EQ(orphan.toFirst(), nullptr);
  EXPECT_EQ(orphan(), nullptr);
  EXPECT_EQ(++orphan, nullptr);
  // Each of the three calls returns null and reports exactly once, under the name of the operator
  // used.
  ASSERT_EQ(w.messages().size(), 3u);
  EXPECT_EQ(w.messages()[0], "QGDictIterator::toFirst: Dictionary has been deleted");
  EXPECT_EQ(w.messages()[1], "QGDictIterator::operator(): Dictionary has been deleted");
  EXPECT_EQ(w.messages()[2], "QGDictIterator::operator++: Dictionary has been deleted");
}

// Several readers may walk one dictionary at the same time, which requires that creating, copying,
// moving and destroying iterators leaves the object untouched.
TEST(QGDictIterator, WalkingWritesNothingIntoTheDictionary)
{
  QDict<char> d(3);
  for (const char *k : {"k1", "k2", "k3"}) d.insert(k, k);
  const std::string order = keys(d);
  // The snapshot covers the bytes of the object itself, not the memory it points to. Nothing may
  // modify d between here and the last comparison.
  unsigned char before[sizeof d];
  memcpy(before, &d, sizeof d);
  {
    QDictIterator<char> it(d), copy(it);
    ++it;
    copy = it;
    EXPECT_EQ(keys(d), order);
    // The second thread only reads, and is joined at once, so the comparison below runs after its
    // iterators are gone.
    std::thread other([&d, &order] { EXPECT_EQ(keys(d), order); });
    other.join();
    // Checked while iterators are still alive and once more after they are destroyed, so neither
    // attaching nor detaching may write into d.
    EXPECT_EQ(memcmp(before, &d, sizeof d), 0);
    EXPECT_EQ(copy.current(), it.current());
  }
  EXPECT_EQ(memcmp(before, &d, sizeof d), 0);
}

TEST(QGDictIterator, ChangesToOneDictionaryLeaveIteratorsOfOthers)
{
  QDict<char> d(1);
  for (const char *k : {"k1", "k2"}) d.insert(k, k);
  // k2 was inserted last and heads the chain, so one step puts the iterator on k1.
  QDictIterator<char> onK1(d);
  ++onK1;
  {
    QDict<char> other(1);
    for (const char *k : {"x1", "x2"}) other.insert(k, k);
    QDictIterator<char> onX2(other);
    other.remove("x2");
    // Removing x2 moves the iterator to x1 in its own dictionary, while onK1 must keep its place
    // through all changes to the other one.
    EXPECT_STREQ(onX2.currentKey(), "x1");
    other.resize(5);
    other.clear();
    EXPECT_EQ(onX2.current(), nullptr);
  }
  EXPECT_STREQ(onK1.currentKey(), "k1");
  QDict<char> *gone = new QDict<char>;
  QDictIterator<char> orphan(*gone);
  delete gone;
  // Assignment attaches the orphan to d. It must then be repaired by d's removals just like onK1,
  // although its first dictionary no longer exists.
  orphan = onK1;
  d.remove("k1");
  EXPECT_EQ(orphan.current(), nullptr); // k1 was the chain's last entry
  EXPECT_EQ(onK1.current(), nullptr);
}

TEST(QGDict, RemoveWithItemMatchesIdentity)
{
  QDict<char> d;
  const char *x = "x", *y = "y";
  d.insert("a", x);
  d.insert("a", y);
  // Items are matched by pointer. "z" was never inserted, so nothing is removed although the key
  // exists.
  EXPECT_FALSE(d.remove_ascii("a", (void *)"z"));
  // Naming the item reaches the older duplicate behind y, which a removal by key alone would not.
  EXPECT_TRUE(d.remove_ascii("a", (void *)x));
  EXPECT_EQ(d.count(), 1u);
  EXPECT_EQ(d.find("a"), y);
}

TEST(QGDict, OwnershipAndReplace)
{
  int deaths = 0;
  QDict<Tracked> d;
  d.setAutoDelete(TRUE);
  d.insert("a", new Tracked(&deaths));
  Tracked *b = new Tracked(&deaths);
  d.insert("b", b);
  // take() hands the item back undeleted, so the test has to delete b itself.
  EXPECT_EQ(d.take("b"), b);
  EXPECT_EQ(deaths, 0);
  delete b;
  d.replace("a", new Tracked(&deaths));
  // Deleting b was the first death, and replacing "a" deletes its old item as the second.
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(d.count(), 1u);
  EXPECT_TRUE(d.remove("a"));
  EXPECT_EQ(deaths, 3);
}

// A null item is reported but still counted as an entry. Each typed layer puts its own name into
// the message, even though the rule is the same for all.
TEST(QGDict, NullItemsAreReportedAndStored)
{
  WarnCapture w;
  QDict<char> a;
  QIntDict<char> i;
  QPtrDict<char> p;
  a.insert("k", nullptr);
  i.insert(1, nullptr);
  p.insert(&a, nullptr);
  EXPECT_EQ(a.count() + i.count() + p.count(), 3u);
  ASSERT_EQ(w.messages().size(), 3u);
  EXPECT_EQ(w.messages()[0], "QAsciiDict: Cannot insert null item");
  EXPECT_EQ(w.messages()[1], "QIntDict: Cannot insert null item");
  EXPECT_EQ(w.messages()[2], "QPtrDict: Cannot insert null item");
}

TEST(QGDict, IntAndPtrKeys)
{
  QIntDict<char> i(16);
  i.insert(-1, "m");
  // Masked with 15, the key -1 also gives 15, so both keys share a chain and must be told apart by
  // their full value.
  i.insert(15, "f");
  EXPECT_STREQ(i.find(-1), "m");
  EXPECT_STREQ(i.find(15), "f");
  QIntDictIterator<char> it(i);
  EXPECT_EQ(it.currentKey(), 15); // same chain, newest first
  EXPECT_STREQ(i.take(-1), "m");

  int a, b;
  QPtrDict<char> p(7);
  p.insert(&a, "a");
  p.insert(&b, "b");
  EXPECT_STREQ(p[&b], "b");
  EXPECT_TRUE(p.remove(&a));
  EXPECT_EQ(p.find(&a), nullptr);
  QPtrDictIterator<char> pit(p);
  EXPECT_EQ(pit.currentKey(), &b);
}

// "a" is 97 and "c" is 99, both odd, so with two chains both land in chain 1. Chain 0 is printed
// as an empty line and chain 1 as two stars. Reaching the entries of a chain of two costs 1 + 2 =
// 3 steps, which is the real distribution, and 3 / 2.5 gives the ratio 1.2.
TEST(QGDict, StatisticsReport)
{
  QDict<char> d(2);
  WarnCapture w;
  d.statistics();
  ASSERT_EQ(w.messages().size(), 4u);
  EXPECT_EQ(w.messages()[0], std::string(60, '-'));
  EXPECT_EQ(w.messages()[1], "DICTIONARY STATISTICS:");
  EXPECT_EQ(w.messages()[2], "Empty!");
  d.insert("a", "v"); // chain 1
  d.insert("c", "v"); // chain 1
  // The first report is dropped so that the next comparison covers the second one only.
  w.messages().clear();
  d.statistics();
  const std::vector<std::string> expected = {std::string(60, '-'),
                                             "DICTIONARY STATISTICS:",
                                             "",
                                             "**",
                                             "Array size = 2",
                                             "# items    = 2",
                                             "Real dist  = 3",
                                             "Rand dist  = 2.5",
                                             "Real/Rand  = 1.2",
                                             std::string(60, '-')};
  EXPECT_EQ(w.messages(), expected);
}

TEST(QGDictStringKey, HashMatchAndCase)
{
  StringDict ci(17, FALSE), cs(17, TRUE);
  EXPECT_EQ(ci.hashKeyString(QString("abc")), 26499);
  EXPECT_EQ(ci.hashKeyString(QString("ABC")), 26499);
  EXPECT_EQ(cs.hashKeyString(QString("ABC")), 17763);
  // Only the low byte counts: U+0041 and U+0141 share a chain.
  EXPECT_EQ(cs.hashKeyString(chars({0x41})), cs.hashKeyString(chars({0x141})));
  cs.look_string(chars({0x41}), (void *)"A", QGDict::op_insert);
  cs.look_string(chars({0x141}), (void *)"L", QGDict::op_insert);
  EXPECT_EQ(filledChains(cs), "14"); // 0x41 % 17
  // Sharing a chain is not enough for a match: the whole characters are compared, so each key
  // finds its own item.
  EXPECT_STREQ((const char *)cs.look_string(chars({0x41}), 0, QGDict::op_find), "A");
  EXPECT_STREQ((const char *)cs.look_string(chars({0x141}), 0, QGDict::op_find), "L");

  ci.look_string(QString("Foo"), (void *)"v", QGDict::op_insert);
  // Its low byte is 0, so it goes to chain 0. "foo" hashes to 27999, which is 17 * 1647, and lands
  // there too, behind this newer entry.
  ci.look_string(chars({0x100}), (void *)"w", QGDict::op_insert);
  EXPECT_STREQ((const char *)ci.look_string(QString("FOO"), 0, QGDict::op_find), "v");
  EXPECT_EQ(ci.look_string(chars({0x101}), 0, QGDict::op_find), nullptr); // no case mapping above U+00FF
  QGDictIterator it(ci);
  EXPECT_FALSE(it.getKeyString().isNull());
  // The iterator stands on the U+0100 entry, so this removal does not move it. Taking that entry
  // below leaves nothing behind it, and the iterator ends on no entry.
  EXPECT_TRUE(ci.remove_string(QString("fOO")));
  EXPECT_EQ(ci.take_string(QString("foo")), nullptr);
  EXPECT_STREQ((const char *)ci.take_string(chars({0x100})), "w");
  EXPECT_TRUE(it.getKeyString().isNull()); // stands nowhere now
}

// A null key is reported and yet stored, and it is a different key from the empty one even though
// both use chain 0.
TEST(QGDictStringKey, NullAndEmptyKeys)
{
  StringDict d(17, TRUE);
  WarnCapture w;
  d.look_string(QString(), (void *)"null", QGDict::op_insert);
  ASSERT_EQ(w.messages().size(), 1u);
  EXPECT_EQ(w.messages()[0], "QGDict::hashStringKey: Invalid null key");
  w.messages().clear();
  QString empty("x");
  // Truncating a filled string gives one that is empty but not null, which the next check makes
  // sure of.
  empty.truncate(0);
  ASSERT_FALSE(empty.isNull());
  EXPECT_EQ(d.look_string(empty, 0, QGDict::op_find), nullptr); // chain 0, no match
  EXPECT_TRUE(w.messages().empty());
  d.look_string(empty, (void *)"empty", QGDict::op_insert);
  EXPECT_EQ(filledChains(d), "0");
  EXPECT_STREQ((const char *)d.look_string(empty, 0, QGDict::op_find), "empty");
  // Key and item are both null here. The item message comes last, and the entry is still added, as
  // the count of 3 below shows.
  d.look_string(QString(), 0, QGDict::op_insert);
  EXPECT_EQ(w.messages().back(), "QDict: Cannot insert null item");
  StringDict copy(d.size(), TRUE);
  copy = d;
  // Null and empty keys have to survive both being copied and being moved to new chains, so both
  // tables are counted after the resize.
  d.resize(3);
  EXPECT_EQ(copy.count(), 3u);
  EXPECT_EQ(d.count(), 3u);
}
