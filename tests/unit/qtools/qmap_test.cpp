/*
 * Drives the map with small hand-made cases and one long random run, and inspects the red-black
 * tree behind it as well as the public results. MapProbe exposes the shared private part, so
 * treeFault() can walk the nodes and the sharing tests can compare private pointers to see whether
 * two maps still use one tree. keys() reads the entries in order through const iterators. Checks
 * that must leave sharing alone go through const references, because a non-const lookup may give
 * the map a tree of its own.
 */
#include <gtest/gtest.h>

#include <ctype.h>

#include <map>
#include <string>
#include <vector>

#include "qmap.h"
#include "testsupport/mutate.h"

// Gives the tests the map's private part, to check the tree's shape.
template <class K, class T>
struct MapProbe : public QMap<K, T>
{
  MapProbe() {}
  MapProbe(const QMap<K, T> &m) : QMap<K, T>(m) {}
  // The base depends on the template arguments, so sh is found only when named through this->.
  QMapPrivate<K, T> *priv() const { return this->sh; }
};

typedef MapProbe<int, int> IntMap;

// Black height of the subtree, or -1 when a red-black rule or a link is broken.
static int checkSubtree(const QMapNodeBase *n, const QMapNodeBase *parent)
{
  // An empty subtree has height 1, so a red leaf returns 1 and a black root with two red leaves
  // returns 2.
  if (!n) return 1;
  if (n->parent != parent) return -1;
  if (n->color == QMapNodeBase::Red &&
      ((n->left && n->left->color == QMapNodeBase::Red) || (n->right && n->right->color == QMapNodeBase::Red)))
    return -1;
  int l = checkSubtree(n->left, n);
  int r = checkSubtree(n->right, n);
  // When only the right side is broken, r is -1 while l is at least 1, so the inequality reports
  // that case too.
  if (l < 0 || l != r) return -1;
  return l + (n->color == QMapNodeBase::Black ? 1 : 0);
}

// Returns an empty string for a sound tree and otherwise names the first rule found broken, so a
// failed comparison prints the reason.
static std::string treeFault(const IntMap &m)
{
  const QMapNodeBase *h = m.priv()->header;
  const QMapNodeBase *root = h->parent;
  if (h->color != QMapNodeBase::Red) return "header not red";
  if (!root) return h->left == h && h->right == h && m.count() == 0 ? "" : "bad empty header";
  if (root->color != QMapNodeBase::Black) return "root not black";
  if (checkSubtree(root, h) < 0) return "red-black rule or parent link broken";
  if (h->left != const_cast<QMapNodeBase *>(root)->minimum() || h->right != const_cast<QMapNodeBase *>(root)->maximum())
    return "leftmost or rightmost wrong";
  return "";
}

static std::vector<int> keys(const QMap<int, int> &m)
{
  std::vector<int> v;
  for (QMap<int, int>::ConstIterator it = m.begin(); it != m.end(); ++it) v.push_back(it.key());
  return v;
}

TEST(QMap, InsertOrdersAndReplaces)
{
  IntMap m;
  struct
  {
    int k, v;
  } ins[] = {{5, 50}, {3, 30}, {8, 80}, {3, 31}};
  for (auto &i : ins)
  {
    QMap<int, int>::Iterator it = m.insert(i.k, i.v);
    EXPECT_EQ(it.key(), i.k);
    EXPECT_EQ(*it, i.v);
  }
  // Four insertions leave three entries, since the second 3 only replaced the value 30 by 31.
  EXPECT_EQ(m.count(), 3u);
  EXPECT_EQ(keys(m), (std::vector<int>{3, 5, 8}));
  EXPECT_EQ(m[3], 31);
  EXPECT_TRUE(m.contains(8));
  EXPECT_FALSE(m.contains(4));
  EXPECT_TRUE(m.find(4) == m.end());
  EXPECT_EQ(treeFault(m), "");
}

TEST(QMap, IndexOfAbsentKeyAddsDefault)
{
  QMap<int, std::string> m;
  m.insert(1, "one");
  EXPECT_EQ(m[2], "");
  EXPECT_EQ(m.count(), 2u);
  m[3] = "three";
  EXPECT_EQ(m.find(3).data(), "three");
}

// Keys equal when neither is below the other: only operator< is used.
struct NoCaseKey
{
  std::string s;
  bool operator<(const NoCaseKey &o) const
  {
    std::string a = s, b = o.s;
    // tolower() takes only EOF and values of unsigned char, so a negative char has to be converted
    // first.
    for (char &c : a) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    for (char &c : b) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return a < b;
  }
};

TEST(QMap, KeysEqualByOrderOnlyKeepFirstKey)
{
  QMap<NoCaseKey, int> m;
  m.insert(NoCaseKey{"abc"}, 1);
  m.insert(NoCaseKey{"ABC"}, 2);
  m.insert(NoCaseKey{"Abd"}, 3);
  EXPECT_EQ(m.count(), 2u);
  QMap<NoCaseKey, int>::ConstIterator it = static_cast<const QMap<NoCaseKey, int> &>(m).begin();
  // Inserting ABC found the entry of abc, so it changed the value to 2 and left the stored key
  // alone.
  EXPECT_EQ(it.key().s, "abc");
  EXPECT_EQ(*it, 2);
}

TEST(QMap, CopiesShareUntilChanged)
{
  IntMap a;
  a.insert(1, 10);
  a.insert(2, 20);
  IntMap b(a);
  IntMap c;
  c = a;
  EXPECT_EQ(a.priv(), b.priv());
  EXPECT_EQ(a.priv(), c.priv());

  b.insert(3, 30);
  EXPECT_NE(a.priv(), b.priv());
  EXPECT_EQ(keys(a), (std::vector<int>{1, 2}));
  EXPECT_EQ(keys(b), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(treeFault(b), "");

  // Writing through a non-const iterator detaches first.
  c.find(1).data() = 99;
  // The cast selects the const find(), so this check does not itself detach a.
  EXPECT_EQ(static_cast<const IntMap &>(a).find(1).data(), 10);
  EXPECT_EQ(c[1], 99);

  // Const lookups do not detach.
  IntMap d(a);
  const IntMap &cd = d;
  EXPECT_TRUE(cd.contains(2));
  EXPECT_TRUE(cd.find(2) != cd.end());
  EXPECT_EQ(d.priv(), a.priv());
}

TEST(QMap, RemoveThroughIteratorOfSharedTree)
{
  IntMap a;
  for (int k : {4, 2, 6}) a.insert(k, k);
  QMap<int, int>::Iterator it = a.find(2);
  IntMap b(a); // now it points into a tree that b shares
  // The removal has to take 2 out of a's own copy, although the iterator was made in the tree that
  // b now uses as well.
  a.remove(it);
  EXPECT_EQ(keys(a), (std::vector<int>{4, 6}));
  EXPECT_EQ(keys(b), (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(treeFault(a), "");
  EXPECT_EQ(treeFault(b), "");

  a.remove(a.end()); // nothing to remove
  a.remove(99);
  EXPECT_EQ(a.count(), 2u);
}

TEST(QMap, BeginAndEndTrackRemovals)
{
  IntMap m;
  for (int k : {7, 1, 4}) m.insert(k, 0);
  EXPECT_EQ((--m.end()).key(), 7);
  m.remove(1);
  EXPECT_EQ(m.begin().key(), 4);
  m.remove(m.begin());
  m.remove(7);
  EXPECT_TRUE(m.begin() == m.end());
  EXPECT_TRUE(m.isEmpty());
  EXPECT_EQ(treeFault(m), "");
  // No entry to step back to: end() stays put.
  QMap<int, int>::Iterator e = m.end();
  --e;
  EXPECT_TRUE(e == m.end());
  ++e;
  EXPECT_TRUE(e == m.end());
}

TEST(QMap, IteratorsWalkBothWays)
{
  IntMap m;
  for (int k : {50, 20, 80, 10, 30, 70, 90, 60}) m.insert(k, k);
  std::vector<int> down;
  QMap<int, int>::Iterator it = m.end();
  while (it != m.begin())
  {
    // The step comes before the read because end() holds no entry; the loop stops once begin() has
    // been read.
    --it;
    down.push_back(it.key());
  }
  EXPECT_EQ(down, (std::vector<int>{90, 80, 70, 60, 50, 30, 20, 10}));
  QMap<int, int>::Iterator last = --m.end();
  EXPECT_TRUE(++last == m.end());
}

TEST(QMap, ClearSoleAndShared)
{
  IntMap a;
  a.insert(1, 1);
  IntMap b(a);
  b.clear();
  EXPECT_TRUE(b.isEmpty());
  EXPECT_EQ(a.count(), 1u);
  a.clear();
  EXPECT_TRUE(a.isEmpty());
  EXPECT_EQ(treeFault(a), "");
  a.insert(2, 2);
  EXPECT_EQ(keys(a), (std::vector<int>{2}));
}

// Random insertions and removals checked against a reference map, with the
// red-black rules checked after every step; copies taken along the way
// must keep their contents.
TEST(QMap, RandomAgainstReference)
{
  IntMap m;
  std::map<int, int> ref;
  Rng rng(12345);
  auto rnd = [&rng](unsigned n) { return rng.below(n); };
  std::vector<std::pair<IntMap, std::map<int, int>>> snapshots;
  for (int step = 0; step < 3000; step++)
  {
    // With 200 keys for 3000 steps, keys recur, so insertions also replace values instead of only
    // adding entries.
    int k = static_cast<int>(rnd(200));
    if (rnd(3) == 0)
    {
      m.remove(k);
      ref.erase(k);
    }
    else
    {
      // The step number as value tells a later write from an earlier one under the same key, which
      // shows if a snapshot was altered.
      m.insert(k, step);
      ref[k] = step;
    }
    std::string fault = treeFault(m);
    ASSERT_EQ(fault, "") << "step " << step;
    ASSERT_EQ(m.count(), ref.size());
    // Taken at steps 0, 500 and so on up to 2500; the copy shares m's tree, so the next change of
    // m has to detach.
    if (step % 500 == 0) snapshots.push_back(std::make_pair(m, ref));
  }
  std::vector<int> refKeys;
  for (auto &p : ref) refKeys.push_back(p.first);
  EXPECT_EQ(keys(m), refKeys);
  for (auto &s : snapshots)
  {
    std::vector<int> expect;
    for (auto &p : s.second) expect.push_back(p.first);
    EXPECT_EQ(keys(s.first), expect);
    for (auto &p : s.second) EXPECT_EQ(static_cast<const IntMap &>(s.first).find(p.first).data(), p.second);
  }
}
