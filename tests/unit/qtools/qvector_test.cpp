/*
 * Checks a vector of pointers in which slots may be empty: size() counts slots, count() the filled
 * ones. NumVector orders its items by value and owns them. Num's destructor logs its value, so the
 * tests can see which items were deleted and in what order; the fixture empties that log before
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qlist.h"
#include "qtools/warncapture.h"
#include "qvector.h"

namespace
{
struct Num
{
  explicit Num(int x) : v(x) {}
  ~Num() { deleted().push_back(v); }
  // One log for all Num objects. What a test's vectors delete at its end still lands here, hence
  // the clearing in SetUp.
  static std::vector<int> &deleted()
  {
    static std::vector<int> d;
    return d;
  }
  int v;
};

// Orders by value; owns its items.
class NumVector : public QVector<Num>
{
public:
  explicit NumVector(uint size = 0) : QVector<Num>(size) { setAutoDelete(true); }
  // Clears while this class still exists; virtual calls from the base destructor would no longer
  // reach its overrides.
  ~NumVector() override { clear(); }

protected:
  // Negative, zero or positive as a sorts before, with or after b. Both items must be non-null,
  // and the values must be small enough not to overflow the difference.
  int compareItems(Item a, Item b) override { return static_cast<Num *>(a)->v - static_cast<Num *>(b)->v; }
};

// Slot contents as text: the value, or '-' for an empty slot.
std::string slots(const QVector<Num> &v)
{
  std::string s;
  // Values follow each other without a separator: 10, empty, 12 gives "10-12".
  for (uint i = 0; i < v.size(); i++) s += v.at(i) ? std::to_string(v.at(i)->v) : "-";
  return s;
}

class QVectorTest : public ::testing::Test
{
protected:
  void SetUp() override { Num::deleted().clear(); }
};
} // namespace

TEST_F(QVectorTest, InsertRemoveTakeKeepCount)
{
  NumVector v(4);
  EXPECT_EQ(v.count(), 0u);
  EXPECT_TRUE(v.isEmpty());
  v.insert(1, new Num(1));
  v.insert(1, new Num(2)); // occupied: the old item is deleted
  EXPECT_EQ(v.count(), 1u);
  EXPECT_EQ(Num::deleted(), std::vector<int>{1});
  v.insert(1, nullptr); // null into an occupied slot
  EXPECT_EQ(v.count(), 0u);
  EXPECT_EQ(Num::deleted(), (std::vector<int>{1, 2}));

  Num *keep = new Num(3);
  v.insert(2, keep);
  v.insert(2, keep); // the same item again stays alive
  EXPECT_EQ(v.count(), 1u);
  EXPECT_EQ(v[2], keep);
  EXPECT_EQ(v.take(0), nullptr); // empty slot
  EXPECT_EQ(v.count(), 1u);
  EXPECT_EQ(v.take(2), keep);
  EXPECT_EQ(v.count(), 0u);
  // take() handed the item back without deleting it, so the test has to.
  delete keep;

  v.insert(3, new Num(4));
  EXPECT_TRUE(v.remove(3));
  EXPECT_EQ(v.at(3), nullptr);
  EXPECT_EQ(v.count(), 0u);
}

TEST_F(QVectorTest, IndexErrorsWarnAndChangeNothing)
{
  NumVector v(2);
  // Lives on the stack although the vector deletes its items, so each insert below has to be
  // refused.
  Num n(9);
  WarnCapture w;
  EXPECT_FALSE(v.insert(2, &n));
  EXPECT_FALSE(v.remove(5));
  EXPECT_EQ(v.take(2), nullptr);
  EXPECT_EQ(v.findRef(&n, 2), -1);
  EXPECT_EQ(v.find(&n, 3), -1);
  EXPECT_EQ(v[7], nullptr);
  EXPECT_EQ(v.bsearch(nullptr), -1);
  // The size needed, index + 1, would wrap to 0. The message prints the index as signed, hence -1.
  EXPECT_FALSE(v.insertExpand(0xffffffffu, &n));
  std::vector<std::string> expect = {"QGVector::insert: Index 2 out of range",
                                     "QGVector::remove: Index 5 out of range",
                                     "QGVector::take: Index 2 out of range",
                                     "QGVector::findRef: Index 2 out of range",
                                     "QGVector::find: Index 3 out of range",
                                     "QGVector::operator[]: Index 7 out of range",
                                     "QGVector::bsearch: Cannot search for null object",
                                     "QGVector::insertExpand: Index -1 out of range"};
  EXPECT_EQ(w.messages(), expect);
  EXPECT_EQ(v.size(), 2u);
  EXPECT_EQ(v.count(), 0u);
}

TEST_F(QVectorTest, ResizeDeletesCutItems)
{
  NumVector v(5);
  for (int i : {0, 3, 4}) v.insert(i, new Num(i));
  // Slots 3 and 4 are cut and their items deleted in index order; item 0 stays.
  v.resize(3);
  EXPECT_EQ(v.count(), 1u);
  EXPECT_EQ(Num::deleted(), (std::vector<int>{3, 4}));
  v.resize(6);
  EXPECT_EQ(slots(v), "0-----");
  // Grows to index + 1, so 9 slots, of which 0 and 8 are filled.
  v.insertExpand(8, new Num(8));
  EXPECT_EQ(v.size(), 9u);
  EXPECT_EQ(v.count(), 2u);
  v.resize(0);
  EXPECT_EQ(v.size(), 0u);
  EXPECT_EQ(v.count(), 0u);
  EXPECT_EQ(v.data(), nullptr);
}

TEST_F(QVectorTest, SortGathersItemsThenOrders)
{
  struct Case
  {
    std::vector<int> in; // -1 marks an empty slot
    const char *sorted;
  } cases[] = {
      {{5, -1, 2, -1}, "25--"},          {{-1, -1, 3}, "3--"}, {{4, 1, 3, 2}, "1234"}, {{-1, -1}, "--"},
      {{-1, 7, -1, 1, -1, 6}, "167---"},
  };
  for (const Case &c : cases)
  {
    NumVector v(static_cast<uint>(c.in.size()));
    for (uint i = 0; i < c.in.size(); i++)
    {
      if (c.in[i] >= 0) v.insert(i, new Num(c.in[i]));
    }
    // Filled slots move to the front before ordering, so the comparison never meets a null: empty,
    // 7, empty, 1, empty, 6 becomes "167---".
    v.sort();
    EXPECT_EQ(slots(v), c.sorted);
  }
}

TEST_F(QVectorTest, BsearchFindsFirstEqual)
{
  // Five slots for four items: the search must stay in the filled part, as comparing the empty
  // last slot would read through null. The values go in already ascending, which the binary search
  // relies on.
  NumVector v(5);
  int vals[] = {1, 2, 2, 3};
  for (uint i = 0; i < 4; i++) v.insert(i, new Num(vals[i]));
  struct
  {
    int value, index;
  } cases[] = {{1, 0}, {2, 1}, {3, 3}, {0, -1}, {4, -1}};
  for (auto &c : cases)
  {
    Num probe(c.value);
    EXPECT_EQ(v.bsearch(&probe), c.index) << c.value;
  }
}

TEST_F(QVectorTest, FindAndContains)
{
  NumVector v(5);
  Num *a = new Num(1);
  v.insert(1, a);
  v.insert(3, new Num(1));
  // Equal in value to both items but at another address, so find meets it and findRef does not.
  Num one(1);
  // A null searches for empty slots, here 0, 2 and 4; starting from 1 gives 2.
  EXPECT_EQ(v.find(nullptr, 0), 0);
  EXPECT_EQ(v.find(nullptr, 1), 2);
  EXPECT_EQ(v.contains(nullptr), 3u);
  EXPECT_EQ(v.containsRef(nullptr), 3u);
  EXPECT_EQ(v.find(&one, 0), 1);
  EXPECT_EQ(v.find(&one, 2), 3);
  EXPECT_EQ(v.contains(&one), 2u);
  EXPECT_EQ(v.findRef(&one, 0), -1);
  EXPECT_EQ(v.findRef(a, 0), 1);
  EXPECT_EQ(v.containsRef(a), 1u);
}

TEST_F(QVectorTest, CopyIsNotOwnerAndKeepsPositions)
{
  NumVector v(3);
  v.insert(0, new Num(10));
  v.insert(2, new Num(12));
  {
    // The copy holds the same pointers with auto-delete off, so its end deletes nothing that v
    // still owns.
    QVector<Num> c(v);
    EXPECT_FALSE(c.autoDelete());
    EXPECT_EQ(slots(c), "10-12");
    EXPECT_EQ(c.at(0), v.at(0));
  }
  EXPECT_TRUE(Num::deleted().empty());

  NumVector target(1);
  target.insert(0, new Num(99));
  QVector<Num> &base = target;
  base = v; // clears first, keeps the flag
  EXPECT_EQ(Num::deleted(), std::vector<int>{99});
  EXPECT_TRUE(target.autoDelete());
  // target and v now hold the same items; with both owning them each would be deleted twice.
  target.setAutoDelete(false);
  base = base;
  EXPECT_EQ(slots(target), "10-12");
}

TEST_F(QVectorTest, FillReplacesEverySlot)
{
  QVector<Num> v(2);
  Num n(5);
  // Grows to 4 slots that all point to the one n. Without auto-delete that is harmless for an
  // object on the stack.
  v.fill(&n, 4);
  EXPECT_EQ(v.size(), 4u);
  EXPECT_EQ(v.count(), 4u);
  v.fill(nullptr);
  EXPECT_EQ(v.size(), 4u);
  EXPECT_EQ(v.count(), 0u);
}

TEST_F(QVectorTest, ToListAppendsInIndexOrder)
{
  QVector<Num> v(4);
  Num a(1), b(2);
  v.insert(3, &a);
  v.insert(1, &b);
  QList<Num> l;
  Num stale(0);
  l.append(&stale);
  // The list is emptied first: it ends with 2 items, not 3, and slot 1 comes before slot 3.
  v.toList(&l);
  ASSERT_EQ(l.count(), 2u);
  EXPECT_EQ(l.at(0), &b);
  EXPECT_EQ(l.at(1), &a);
}
