#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "qlist.h"
#include "qqueue.h"
#include "qstack.h"
#include "qstrlist.h"
#include "qtools/containerprobes.h"
#include "qtools/warncapture.h"

namespace
{

// Items are C strings like "2a": the first character is the sort key, the
// rest tells equal keys apart, so tie order is visible.
class KeyList : public QList<char>
{
public:
  int compareItems(Item a, Item b) override { return *(const char *)a - *(const char *)b; }
};

std::string join(QList<char> &l)
{
  std::string s;
  for (QListIterator<char> it(l); it.current(); ++it)
  {
    if (!s.empty()) s += ' ';
    s += it.current();
  }
  return s;
}

// Fills a list from space-separated tokens; the tokens' storage stays alive
// in `store`.
void fill(QList<char> &l, std::vector<std::string> &store, const std::string &tokens)
{
  size_t pos = 0;
  store.reserve(32);
  while (pos < tokens.size())
  {
    size_t end = tokens.find(' ', pos);
    if (end == std::string::npos) end = tokens.size();
    store.push_back(tokens.substr(pos, end - pos));
    pos = end + 1;
  }
  for (std::string &s : store) l.append(s.c_str());
}

} // namespace

TEST(QGList, InSortPlacesBeforeEqualItems)
{
  KeyList l;
  const char *one = "1", *threeA = "3a", *two = "2", *threeB = "3b";
  for (const char *s : {one, threeA, two, threeB}) l.inSort(s);
  EXPECT_EQ(join(l), "1 2 3b 3a");
  EXPECT_EQ(l.at(), 2); // the last inserted item is current
  EXPECT_EQ(l.current(), threeB);
}

// The heap sort's tie order is part of the output.
TEST(QGList, SortGivesHeapSortTieOrder)
{
  struct Case
  {
    const char *in;
    const char *out;
  };
  const Case cases[] = {
      {"", ""},
      {"1", "1"},
      {"2a 1 2b 2c", "1 2c 2b 2a"},
      {"2a 2b 1 2c", "1 2c 2a 2b"},
      {"3 1 2a 2b", "1 2b 2a 3"}, // the left child wins a tie
      {"1 3 2 4", "1 2 3 4"},
      {"5 4 3 2 1", "1 2 3 4 5"},
  };
  for (const Case &c : cases)
  {
    KeyList l;
    std::vector<std::string> store;
    fill(l, store, c.in);
    l.at(l.count() / 2);
    int cur = l.at();
    l.sort();
    EXPECT_EQ(join(l), c.out) << c.in;
    EXPECT_EQ(l.at(), cur) << c.in;
    // a key made once per item and a compare of the same sign give the
    // same order, ties included
    KeyList k;
    std::vector<std::string> kstore;
    fill(k, kstore, c.in);
    k.sortByKey<int>([](const char *s) { return (int)*s; }, [](int a, int b) { return 7 * (a - b); });
    EXPECT_EQ(join(k), c.out) << c.in;
  }
}

TEST(QGList, CurrentIndexAfterInsertion)
{
  QList<char> l;
  const char *a = "a", *b = "b", *c = "c";
  l.append(a);
  l.append(b);
  EXPECT_EQ(l.at(), 1);
  l.prepend(c);
  EXPECT_EQ(l.at(), 0);
  EXPECT_TRUE(l.insert(2, a));
  EXPECT_EQ(l.at(), 2);
  EXPECT_EQ(join(l), "c a a b");
  WarnCapture w;
  EXPECT_FALSE(l.insert(5, a));
  EXPECT_EQ(l.count(), 4u);
  ASSERT_EQ(w.messages().size(), 1u);
  EXPECT_EQ(w.messages()[0], "QGList::locate: Index 5 out of range");
}

TEST(QGList, RemovingCurrentMovesToSuccessorElsePredecessor)
{
  struct Case
  {
    const char *items;
    int current;
    const char *left;
    const char *now;
    int index;
  };
  const Case cases[] = {
      {"a b c", 1, "a c", "c", 1},
      {"a b c", 2, "a b", "b", 1},
      {"a b c", 0, "b c", "b", 0},
      {"a", 0, "", nullptr, -1},
  };
  for (const Case &c : cases)
  {
    QList<char> l;
    std::vector<std::string> store;
    fill(l, store, c.items);
    l.at(c.current);
    EXPECT_TRUE(l.remove());
    EXPECT_EQ(join(l), c.left) << c.items << " @" << c.current;
    EXPECT_EQ(l.at(), c.index) << c.items << " @" << c.current;
    if (c.now)
      EXPECT_STREQ(l.current(), c.now);
    else
      EXPECT_EQ(l.current(), nullptr);
  }
}

// Every combination of current position and target index must reach the
// right node, whichever end the walk starts from.
TEST(QGList, AtReachesEveryIndexFromEveryPosition)
{
  QList<char> l;
  std::vector<std::string> store;
  fill(l, store, "a b c d e");
  for (int cur = -1; cur < 5; cur++)
  {
    for (uint index = 0; index < 5; index++)
    {
      if (cur < 0)
      {
        l.last();
        l.next();
      } // no current node
      else
        l.at(cur);
      ASSERT_STREQ(l.at(index), store[index].c_str()) << "from " << cur;
      EXPECT_EQ(l.at(), (int)index);
      EXPECT_STREQ(l.current(), store[index].c_str());
    }
  }
  WarnCapture w;
  EXPECT_EQ(l.at(5), nullptr);
  ASSERT_EQ(w.messages().size(), 1u);
  EXPECT_EQ(w.messages()[0], "QGList::locate: Index 5 out of range");
}

TEST(QGList, FindAndNavigation)
{
  KeyList l;
  std::vector<std::string> store;
  fill(l, store, "1 2a 3 2b");
  EXPECT_EQ(l.find("2"), 1);
  EXPECT_EQ(l.find("2", FALSE), 1); // the current item itself matches
  l.next();
  EXPECT_EQ(l.find("2", FALSE), 3);
  EXPECT_EQ(l.find("9"), -1);
  EXPECT_EQ(l.current(), nullptr);
  EXPECT_EQ(l.find("2", FALSE), -1); // no current node: nothing found
  EXPECT_EQ(l.contains("2"), 2u);
  EXPECT_EQ(l.containsRef(store[1].c_str()), 1u);
  EXPECT_EQ(l.findRef(store[3].c_str()), 3);
  EXPECT_EQ(l.next(), nullptr);
  EXPECT_EQ(l.at(), -1);
  EXPECT_STREQ(l.getFirst(), "1");
  EXPECT_STREQ(l.getLast(), "2b");
  EXPECT_EQ(l.at(), -1); // getFirst and getLast do not move
  EXPECT_STREQ(l.last(), "2b");
  EXPECT_STREQ(l.prev(), "3");
  EXPECT_EQ(l.at(), 2);
  EXPECT_TRUE(l.remove("2")); // by comparison: the first "2"
  EXPECT_EQ(join(l), "1 3 2b");
}

TEST(QGListIterator, FollowsRemovalsAndClear)
{
  QList<char> l;
  std::vector<std::string> store;
  fill(l, store, "a b c");
  QListIterator<char> onB(l), onC(l);
  ++onB;
  onC += 2;
  l.removeRef(store[1].c_str());
  EXPECT_STREQ(onB.current(), "c");
  l.removeRef(store[2].c_str());
  EXPECT_STREQ(onB.current(), "a"); // the last node went: its predecessor
  EXPECT_STREQ(onC.current(), "a");
  l.clear();
  EXPECT_EQ(onB.current(), nullptr);
  EXPECT_EQ(onB.toFirst(), nullptr);
  l.append("x");
  EXPECT_STREQ(onB.toFirst(), "x");
  EXPECT_TRUE(onB.atFirst());
  EXPECT_TRUE(onB.atLast());
}

TEST(QGListIterator, WalkingAndRemovingSkipsTheSuccessor)
{
  QList<char> l;
  std::vector<std::string> store;
  fill(l, store, "a b c d");
  std::string seen;
  for (QListIterator<char> it(l); it.current(); ++it)
  {
    seen += it.current();
    if (seen.size() == 1) l.removeRef(it.current()); // iterator moves to b
  }
  EXPECT_EQ(seen, "acd");
}

TEST(QGListIterator, IteratorsComeAndGoInAnyOrder)
{
  // Iterators leave the list first, last and in the middle, by their end,
  // by assignment to another list; the ones left are still repaired.
  QList<char> l, other;
  std::vector<std::string> store, otherStore;
  fill(l, store, "a b c");
  fill(other, otherStore, "x");
  QListIterator<char> first(l);
  ++first;
  {
    QListIterator<char> middle(l), last(first);
    first = middle; // leaves and joins again: now on a
    middle = QListIterator<char>(other);
    EXPECT_STREQ(middle.current(), "x");
    EXPECT_STREQ(last.current(), "b");
  }
  QListIterator<char> onC(l);
  onC += 2;
  l.removeRef(store[0].c_str());
  EXPECT_STREQ(first.current(), "b");
  l.removeRef(store[2].c_str());
  EXPECT_STREQ(onC.current(), "b");
  other.clear();
}

TEST(QGListIterator, OutlivingItsList)
{
  QList<char> *l = new QList<char>;
  l->append("a");
  QListIterator<char> it(*l);
  QListIterator<char> copy(it);
  delete l;
  WarnCapture w;
  EXPECT_EQ(it.toFirst(), nullptr);
  EXPECT_EQ(copy.toLast(), nullptr);
  EXPECT_EQ(it.current(), nullptr);
  EXPECT_EQ(++it, nullptr);
  EXPECT_EQ(it.count(), 0u);
  ASSERT_EQ(w.messages().size(), 2u);
  EXPECT_EQ(w.messages()[0], "QGListIterator::toFirst: List has been deleted");
  EXPECT_EQ(w.messages()[1], "QGListIterator::toLast: List has been deleted");
}

TEST(QGListIterator, WalkingWritesNothingIntoTheList)
{
  // Page workers share the model's pages: iterators, their copies and
  // walks on other threads leave every byte of the list object as it was.
  QList<char> l;
  std::vector<std::string> store;
  fill(l, store, "a b c");
  unsigned char before[sizeof l];
  memcpy(before, &l, sizeof l);
  {
    QListIterator<char> it(l), copy(it);
    ++it;
    copy = it;
    EXPECT_EQ(join(l), "a b c");
    std::thread other([&l] { EXPECT_EQ(join(l), "a b c"); });
    other.join();
    EXPECT_EQ(memcmp(before, &l, sizeof l), 0);
    EXPECT_STREQ(copy.current(), "b");
  }
  EXPECT_EQ(memcmp(before, &l, sizeof l), 0);
}

TEST(QGListIterator, ChangesToOneListLeaveIteratorsOfOthers)
{
  QList<char> a;
  std::vector<std::string> store;
  fill(a, store, "a b");
  QListIterator<char> onB(a);
  ++onB;
  {
    QList<char> b;
    b.append("x");
    b.append("y");
    QListIterator<char> onX(b);
    b.removeFirst();
    EXPECT_STREQ(onX.current(), "y");
    b.clear();
    EXPECT_EQ(onX.current(), nullptr);
    EXPECT_STREQ(onB.current(), "b");
  }
  EXPECT_STREQ(onB.current(), "b"); // b went away, not a
  // An iterator whose list went away follows the list it is given next.
  QList<char> *gone = new QList<char>;
  QListIterator<char> orphan(*gone);
  delete gone;
  orphan = onB;
  a.removeLast();
  EXPECT_STREQ(orphan.current(), "a");
  EXPECT_STREQ(onB.current(), "a");
}

TEST(QGList, NodeOperations)
{
  QList<char> l;
  std::vector<std::string> store;
  fill(l, store, "a b c");
  QListIterator<char> onC(l);
  onC += 2;
  l.last();
  l.relinkNode(l.currentNode());
  EXPECT_EQ(join(l), "c a b");
  EXPECT_EQ(l.at(), 0);
  EXPECT_STREQ(onC.current(), "b"); // unlinked on the way: it moved to a neighbour

  l.at(1);
  QLNode *a = l.currentNode();
  EXPECT_STREQ(l.takeNode(a), "a");
  EXPECT_EQ(join(l), "c b");
  EXPECT_EQ(l.at(), 0);

  // A node whose neighbours do not point back at it is refused.
  l.last();
  QLNode *b = l.currentNode();
  l.removeNode(b);
  WarnCapture w;
  EXPECT_FALSE(l.removeNode(nullptr));
  EXPECT_EQ(l.takeNode(nullptr), nullptr);
  ASSERT_EQ(w.messages().size(), 2u);
  EXPECT_EQ(w.messages()[0], "QGList::removeNode: Corrupted node");
  EXPECT_EQ(w.messages()[1], "QGList::takeNode: Corrupted node");
  EXPECT_EQ(join(l), "c");
}

TEST(QGList, OwnershipTakeRemoveClearAndCopies)
{
  int deaths = 0;
  {
    QList<Tracked> l;
    EXPECT_FALSE(l.autoDelete());
    l.setAutoDelete(TRUE);
    for (int i = 0; i < 4; i++) l.append(new Tracked(&deaths));
    QList<Tracked> copy(l);
    EXPECT_FALSE(copy.autoDelete());
    EXPECT_TRUE(copy == l);
    QList<Tracked> assigned;
    assigned = l;
    EXPECT_EQ(assigned.at(), 0);
    EXPECT_FALSE(assigned.autoDelete());

    Tracked *t = l.take(0);
    EXPECT_EQ(deaths, 0);
    delete t;
    EXPECT_TRUE(l.remove(0u));
    EXPECT_EQ(deaths, 2);
    copy.clear();
    assigned.clear();
    EXPECT_EQ(deaths, 2); // copies never own
    EXPECT_EQ(l.count(), 2u);
  }
  EXPECT_EQ(deaths, 4);
}

TEST(QGList, TakeAndRemoveAtTheEnds)
{
  QList<char> l;
  std::vector<std::string> store;
  EXPECT_EQ(l.takeFirst(), nullptr);
  EXPECT_FALSE(l.removeLast());
  fill(l, store, "a b c d");
  EXPECT_STREQ(l.takeFirst(), "a");
  EXPECT_STREQ(l.takeLast(), "d");
  EXPECT_TRUE(l.removeFirst());
  EXPECT_EQ(join(l), "c");
  WarnCapture w;
  EXPECT_EQ(l.take(3), nullptr);
  EXPECT_FALSE(l.remove(3u));
  EXPECT_EQ(w.messages().size(), 2u);
}

// Nodes come from slabs and are reused once freed: lists past a slab keep
// their items through removals and regrowth, also when another thread made
// the nodes, and a freed node is off limits to the address sanitizer.
TEST(QGList, NodesAcrossSlabsAndThreads)
{
  static char items[3];
  QList<char> a, b;
  for (int i = 0; i < 10000; i++) (i % 3 ? a : b).append(&items[i % 3]);
  for (uint i = 0; i < a.count(); i++) a.remove(i); // every other node goes
  for (int i = 0; i < 5000; i++) b.append(&items[0]);
  EXPECT_EQ(a.count(), 3333u);
  EXPECT_EQ(b.count(), 3334u + 5000u);
  for (QListIterator<char> it(a); it.current(); ++it) EXPECT_NE(it.current(), &items[0]);
  for (QListIterator<char> it(b); it.current(); ++it) ASSERT_EQ(it.current(), &items[0]);

  QList<char> *made = 0;
  std::thread([&made] {
    made = new QList<char>;
    for (int i = 0; i < 5000; i++) made->append(&items[1]);
  }).join();
  EXPECT_EQ(made->count(), 5000u);
  delete made; // its nodes join this thread's free list
  for (int i = 0; i < 5000; i++) a.append(&items[2]);
  EXPECT_EQ(a.count(), 8333u);

#if defined(__SANITIZE_ADDRESS__)
  a.first();
  const void *node = a.currentNode();
  EXPECT_FALSE(__asan_address_is_poisoned(node));
  a.removeFirst();
  EXPECT_TRUE(__asan_address_is_poisoned(node));
#endif
}

TEST(QStrList, DeepAndShallowCopies)
{
  char buf[] = "abc";
  {
    QStrList deep;
    EXPECT_TRUE(deep.autoDelete());
    deep.append(buf);
    EXPECT_NE(deep.getFirst(), buf);
    EXPECT_STREQ(deep.getFirst(), "abc");
    deep.append(nullptr);
    EXPECT_EQ(deep.find(nullptr), 1); // a null string equals only a null string
    EXPECT_EQ(deep.find("abc"), 0);
    QStrList copy(deep);
    EXPECT_TRUE(copy.autoDelete());
    EXPECT_NE(copy.getFirst(), deep.getFirst());
    QStrList assigned(FALSE);
    assigned.append(buf);
    assigned = deep;
    EXPECT_TRUE(assigned.autoDelete());
    EXPECT_EQ(assigned.count(), 2u);
    deep.clear(); // frees its copies; the leak checker holds it to that
  }
  QStrList shallow(FALSE);
  shallow.append(buf);
  EXPECT_EQ(shallow.getFirst(), buf);
  shallow.clear(); // must not free the caller's array
  EXPECT_STREQ(buf, "abc");
}

TEST(QStackQueue, OrderAndEmpty)
{
  QStack<char> s;
  QQueue<char> q;
  EXPECT_EQ(s.pop(), nullptr);
  EXPECT_EQ(q.dequeue(), nullptr);
  EXPECT_EQ(s.top(), nullptr);
  const char *a = "a", *b = "b";
  s.push(a);
  s.push(b);
  q.enqueue(a);
  q.enqueue(b);
  EXPECT_EQ(s.top(), b);
  EXPECT_EQ(s.pop(), b);
  EXPECT_EQ(s.count(), 1u);
  EXPECT_EQ(q.dequeue(), a);
  EXPECT_EQ(q.dequeue(), b);
  EXPECT_TRUE(q.isEmpty());

  int deaths = 0;
  QStack<Tracked> owned;
  owned.setAutoDelete(TRUE);
  owned.push(new Tracked(&deaths));
  owned.clear();
  EXPECT_EQ(deaths, 1);
}
