/*
 * Checks the linked list and the stack for element order, search, removal, sharing between copies
 * and reported misuse. listOf builds a list and items turns one back into a std::vector, so that
 * whole contents compare in one expression. ListProbe adds the address that tells shared lists
 * from detached ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtools/warncapture.h"
#include "qvaluelist.h"
#include "qvaluestack.h"

typedef QValueList<std::string> SList;

// Gives the tests the list's private part, to see sharing.
struct ListProbe : public SList
{
  // Equal addresses mean that two lists share their data, different ones that a change has split
  // them.
  const void *priv() const { return sh; }
};

static std::vector<std::string> items(const SList &l)
{
  std::vector<std::string> v;
  for (SList::ConstIterator it = l.begin(); it != l.end(); ++it) v.push_back(*it);
  return v;
}

static SList listOf(std::initializer_list<const char *> xs)
{
  SList l;
  for (const char *x : xs) l.append(x);
  return l;
}

TEST(QValueList, InsertPositions)
{
  SList l;
  l.append("b");
  l.prepend("a");
  SList::Iterator c = l.append("d");
  // Inserts before the given position and returns the new element: "c" lands in front of "d".
  SList::Iterator it = l.insert(c, "c");
  EXPECT_EQ(*it, "c");
  l << "e";
  EXPECT_EQ(items(l), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(l.count(), 5u);
  EXPECT_EQ(l.first(), "a");
  EXPECT_EQ(l.last(), "e");
  EXPECT_EQ(*l.fromLast(), "e");
  EXPECT_EQ(l[2], "c");
  EXPECT_EQ(*l.at(3), "d");
}

TEST(QValueList, SearchAndRemove)
{
  SList l = listOf({"x", "y", "x"});
  struct
  {
    const char *value;
    int index;
    uint count;
  } cases[] = {{"x", 0, 2}, {"y", 1, 1}, {"z", -1, 0}};
  for (auto &c : cases)
  {
    EXPECT_EQ(l.findIndex(c.value), c.index) << c.value;
    EXPECT_EQ(l.contains(c.value), c.count) << c.value;
    // find must give end() exactly when the expected index is negative, as for "z".
    EXPECT_EQ(l.find(c.value) == l.end(), c.index < 0) << c.value;
  }
  // A std::string selects the removal by value, which takes out each match: x, y, x leaves y.
  l.remove(std::string("x"));
  EXPECT_EQ(items(l), (std::vector<std::string>{"y"}));

  SList m = listOf({"a", "b", "c"});
  SList::Iterator next = m.remove(m.find("b"));
  EXPECT_EQ(*next, "c");
  EXPECT_EQ(items(m), (std::vector<std::string>{"a", "c"}));
}

TEST(QValueList, RemoveValueThatIsAnElement)
{
  // The value handed in lives in the first node, which goes first.
  SList l = listOf({"p", "q", "p", "p"});
  // The list must not compare with that reference once its node is freed; both later "p" have to
  // go as well.
  l.remove(l.first());
  EXPECT_EQ(items(l), (std::vector<std::string>{"q"}));
}

TEST(QValueList, CopiesShareUntilChanged)
{
  ListProbe a;
  a.append("1");
  ListProbe b;
  static_cast<SList &>(b) = a;
  EXPECT_EQ(a.priv(), b.priv());
  // Appending to b splits it off first, so a still holds just "1".
  b.append("2");
  EXPECT_NE(a.priv(), b.priv());
  EXPECT_EQ(items(a), (std::vector<std::string>{"1"}));
  EXPECT_EQ(items(b), (std::vector<std::string>{"1", "2"}));

  // A non-const reference detaches before it is handed out.
  ListProbe c;
  static_cast<SList &>(c) = a;
  c.first() = "changed";
  EXPECT_EQ(a.first(), "1");

  // Reads through const references leave the sharing alone: d and a end with the same address.
  const SList &ca = a;
  ListProbe d;
  static_cast<SList &>(d) = a;
  EXPECT_EQ(ca.count(), 1u);
  EXPECT_EQ(static_cast<const SList &>(d).first(), "1");
  EXPECT_EQ(d.priv(), a.priv());
}

TEST(QValueList, IteratorTakenBeforeSharingActsOnOwnCopy)
{
  SList a = listOf({"a", "b", "c"});
  SList::Iterator b = a.find("b");
  SList keep = a;
  // b points into the data that keep now shares. The insert must carry the position over to a's
  // own copy, or "x" would turn up in keep.
  a.insert(b, "x");
  EXPECT_EQ(items(a), (std::vector<std::string>{"a", "x", "b", "c"}));
  EXPECT_EQ(items(keep), (std::vector<std::string>{"a", "b", "c"}));

  SList::Iterator c = a.find("c");
  SList keep2 = a;
  SList::Iterator after = a.remove(c);
  // The iterator returned belongs to a's new copy, so it can be compared with a.end().
  EXPECT_TRUE(after == a.end());
  EXPECT_EQ(items(a), (std::vector<std::string>{"a", "x", "b"}));
  EXPECT_EQ(items(keep2), (std::vector<std::string>{"a", "x", "b", "c"}));
}

TEST(QValueList, ConcatenationAndComparison)
{
  SList a = listOf({"a", "b"});
  SList b = listOf({"c"});
  SList c = a + b;
  EXPECT_EQ(items(c), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(items(a), (std::vector<std::string>{"a", "b"}));
  a += a; // must end, with each element once more
  EXPECT_EQ(items(a), (std::vector<std::string>{"a", "b", "a", "b"}));
  a += std::string("z");
  EXPECT_EQ(a.count(), 5u);

  EXPECT_TRUE(listOf({"a", "b"}) == listOf({"a", "b"}));
  EXPECT_TRUE(listOf({"a", "b"}) != listOf({"a", "c"}));
  // One list is a prefix of the other, so comparing elements without the counts would call them
  // equal.
  EXPECT_TRUE(listOf({"a"}) != listOf({"a", "a"}));
  EXPECT_TRUE(SList() == SList());
}

TEST(QValueList, ClearSoleAndShared)
{
  SList a = listOf({"a", "b"});
  SList b = a;
  b.clear();
  EXPECT_TRUE(b.isEmpty());
  // Clearing a sharer drops its own hold; the other list keeps both elements.
  EXPECT_EQ(a.count(), 2u);
  a.clear();
  EXPECT_TRUE(a.isEmpty());
  EXPECT_TRUE(a.begin() == a.end());
  a.append("c");
  EXPECT_EQ(items(a), (std::vector<std::string>{"c"}));
}

TEST(QValueList, MisuseIsReportedAndHarmless)
{
  WarnCapture w;
  SList l = listOf({"a", "b"});
  EXPECT_TRUE(l.at(2) == l.end()); // the count itself is the sentinel, silently
  EXPECT_TRUE(w.messages().empty());
  EXPECT_TRUE(l.at(7) == l.end());
  ASSERT_EQ(w.messages().size(), 1u);
  // rfind from position 0 tests for a prefix, which leaves the source line number in the message
  // open.
  EXPECT_EQ(w.messages()[0].rfind("ASSERT: \"i <= nodes\" in qvaluelist.h (", 0), 0u) << w.messages()[0];

  // Removing the sentinel is refused: it warns, returns end() and the count stays 2.
  SList::Iterator e = l.remove(l.end());
  EXPECT_TRUE(e == l.end());
  EXPECT_EQ(l.count(), 2u);
  ASSERT_EQ(w.messages().size(), 2u);
  EXPECT_EQ(w.messages()[1].rfind("ASSERT: \"it.node != node\"", 0), 0u) << w.messages()[1];
}

TEST(QValueStack, PushPopTop)
{
  QValueStack<std::string> s;
  s.push("a");
  s.push("b");
  EXPECT_EQ(s.top(), "b");
  EXPECT_EQ(s.pop(), "b");
  EXPECT_EQ(s.pop(), "a");
  EXPECT_TRUE(s.isEmpty());
  // A pop on an empty stack returns a default-made value, which for the int stack below is 0.
  EXPECT_EQ(s.pop(), "");
  EXPECT_TRUE(s.isEmpty());

  QValueStack<int> n;
  n.push(3);
  QValueStack<int> copy = n;
  n.pop();
  EXPECT_EQ(copy.top(), 3);
  EXPECT_EQ(n.pop(), 0);
}
