/*
 * Pins down the explicit sharing of QArray and QByteArray. Copies hold one reference-counted
 * block, so an element write, a store or a resize to a nonzero length through one of them shows in
 * the others, while detach, duplicate, assign and a resize to zero move just the array they are
 * called on. The tests follow this through nrefs(), data() and the bytes themselves. Where a call
 * should complain, a WarnCapture is set up before it and the messages are compared in order.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>

#include "qarray.h"
#include "qtools/bytearrays.h"
#include "qtools/warncapture.h"

TEST(QArray, CopiesShareBytesUntilDetach)
{
  QByteArray a = arrayOf("abc");
  QByteArray b = a;
  QByteArray c;
  c = a;
  EXPECT_EQ(a.nrefs(), 3u);
  b[0] = 'x';
  EXPECT_EQ(bytesOf(a), "xbc");
  EXPECT_EQ(bytesOf(c), "xbc");

  // Explicit sharing: length changes are seen by every copy.
  c.resize(5);
  EXPECT_EQ(a.size(), 5u);
  EXPECT_EQ(b.size(), 5u);

  // Only b moves to a block of its own: the count of three splits into one for b and two for a and
  // c.
  b.detach();
  EXPECT_EQ(b.nrefs(), 1u);
  EXPECT_EQ(a.nrefs(), 2u);
  b[1] = 'y';
  EXPECT_EQ(a[1], 'b');
  EXPECT_EQ(b[1], 'y');
  EXPECT_NE(a.data(), b.data());

  // A private array's detach changes nothing.
  const char *before = b.data();
  b.detach();
  EXPECT_EQ(b.data(), before);
}

TEST(QArray, SelfAssignmentKeepsBlock)
{
  QByteArray a = arrayOf("xyz");
  QByteArray &alias = a;
  // The array holds the sole reference, so dropping the old block before taking the new one would
  // free the very bytes being assigned.
  a = alias;
  EXPECT_EQ(a.nrefs(), 1u);
  EXPECT_EQ(bytesOf(a), "xyz");
}

TEST(QArray, CopyAndDuplicateArePrivate)
{
  QArray<int> a(3);
  a.fill(7);
  QArray<int> shared = a;
  QArray<int> c = a.copy();
  EXPECT_EQ(c.nrefs(), 1u);
  EXPECT_TRUE(c == a);
  c[0] = 1;
  EXPECT_EQ(a[0], 7);
  EXPECT_TRUE(c != a);

  // Duplicating into a shared array leaves the others alone.
  QArray<int> d;
  d.duplicate(c);
  EXPECT_EQ(shared.nrefs(), 2u);
  // a and shared hold one block of 7s until here; shared then leaves it for a private copy of 1,
  // 7, 7, so a still reads 7.
  shared.duplicate(d);
  EXPECT_EQ(shared.nrefs(), 1u);
  EXPECT_EQ(a[0], 7);
  EXPECT_EQ(shared[0], 1);

  // Duplicating from the array's own bytes, of a different length.
  QByteArray b = arrayOf("hello");
  // The source lies inside the block being replaced, so its bytes have to be copied before that
  // block is freed: offset 1, length 3 of "hello" gives "ell".
  b.duplicate(b.data() + 1, 3);
  EXPECT_EQ(bytesOf(b), "ell");
  // Same length on a private block: copied in place.
  const char *before = b.data();
  b.duplicate("xyz", 3);
  EXPECT_EQ(b.data(), before);
  EXPECT_EQ(bytesOf(b), "xyz");
}

TEST(QArray, ResizeToZeroLeavesSharedBlock)
{
  QByteArray a = arrayOf("abcd");
  QByteArray b = a;
  // Unlike a resize to another length, a resize to zero gives up b's reference instead of
  // shrinking the common block, so a keeps its four bytes.
  b.resize(0);
  EXPECT_EQ(a.size(), 4u);
  EXPECT_EQ(b.size(), 0u);
  EXPECT_EQ(b.data(), nullptr);
  EXPECT_EQ(a.nrefs(), 1u);
  a.resize(0);
  EXPECT_TRUE(a.isEmpty());
  EXPECT_EQ(a.data(), nullptr);
}

TEST(QArray, AssignTakesOverMallocStorage)
{
  char *p = static_cast<char *>(malloc(3));
  memcpy(p, "pqr", 3);
  QByteArray a = arrayOf("old");
  QByteArray other = a;
  // The array takes the malloc block itself, not a copy, and owns it from here on, which is why
  // the test never frees p.
  a.assign(p, 3);
  EXPECT_EQ(a.data(), p);
  EXPECT_EQ(bytesOf(other), "old");
  // A private block frees its old bytes when it takes new ones.
  char *q = static_cast<char *>(malloc(2));
  memcpy(q, "st", 2);
  a.assign(q, 2);
  EXPECT_EQ(bytesOf(a), "st");
}

TEST(QArray, StoreAndFill)
{
  QByteArray a = arrayOf("ab");
  QByteArray b = a;
  a.store("wxyz", 4);
  EXPECT_EQ(bytesOf(b), "wxyz");

  struct Case
  {
    // Length passed to fill: -1 keeps the present four elements, 6 grows the array to six, and 0
    // empties it, so the element loop below does not run.
    int len;
    uint expectSize;
  } cases[] = {{-1, 4}, {6, 6}, {0, 0}};
  for (const Case &c : cases)
  {
    QArray<short> s(4);
    s.fill(static_cast<short>(0x1234), c.len);
    EXPECT_EQ(s.size(), c.expectSize) << c.len;
    for (uint i = 0; i < s.size(); i++) EXPECT_EQ(s[i], 0x1234) << c.len << " " << i;
  }
  struct Odd
  {
    // A three-byte element has to be repeated as a whole: two of them give the six bytes "abcabc".
    char c[3];
  } o = {{'a', 'b', 'c'}};
  QArray<Odd> odd(2);
  odd.fill(o);
  EXPECT_EQ(memcmp(odd.data(), "abcabc", 6), 0);
}

TEST(QArray, RawData)
{
  static const char raw[] = "raw!";
  QByteArray a = arrayOf("mine");
  QByteArray keep = a;
  a.setRawData(raw, 4);
  EXPECT_EQ(a.data(), raw);
  EXPECT_EQ(bytesOf(keep), "mine");
  {
    WarnCapture w;
    // The reset must name the same pointer and length as setRawData; a mismatch in either one
    // warns and leaves the raw bytes attached.
    a.resetRawData(raw + 1, 4);
    a.resetRawData(raw, 3);
    ASSERT_EQ(w.messages().size(), 2u);
    EXPECT_EQ(w.messages()[0], "QGArray::resetRawData: Inconsistent arguments");
    EXPECT_EQ(a.data(), raw);
  }
  // raw is static storage that the array must not free, so the matching reset comes before a is
  // destroyed.
  a.resetRawData(raw, 4);
  EXPECT_EQ(a.data(), nullptr);
  EXPECT_EQ(a.size(), 0u);
}

TEST(QArray, NegativeSizeWarnsAndIsEmpty)
{
  WarnCapture w;
  QGArray g(-1);
  QArray<int> a(-2);
  EXPECT_EQ(g.size(), 0u);
  EXPECT_TRUE(a.isEmpty());
  ASSERT_EQ(w.messages().size(), 2u);
  EXPECT_EQ(w.messages()[0], "QGArray: Cannot allocate array with negative length");
}

TEST(QArray, AtOutOfRangeUsesFirstElement)
{
  WarnCapture w;
  QArray<int> a(2);
  a[0] = 11;
  a[1] = 22;
  EXPECT_EQ(&a.at(5), &a.at(0));
  EXPECT_EQ(a[-1], 11);
  ASSERT_EQ(w.messages().size(), 2u);
  // The message counts in bytes, not elements: index 5 times a 4-byte int is 20.
  EXPECT_EQ(w.messages()[0], "QGArray::at: Absolute index 20 out of range");

  // No data to fall back to: a scratch element, not a null reference.
  QArray<int> empty;
  empty[3] = 5;
  EXPECT_EQ(empty.size(), 0u);
  // The 5 stored through the scratch element does not come back on the next access.
  EXPECT_EQ(empty.at(0), 0);
}

TEST(QArray, EqualityAndConversion)
{
  QByteArray a = arrayOf("abc"), b = arrayOf("abc"), c = arrayOf("abd"), e1, e2;
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a != c);
  EXPECT_TRUE(e1 == e2);
  EXPECT_TRUE(a != e1);
  const char *p = a;
  EXPECT_EQ(p, a.data());
}

TEST(QArray, FindAndContains)
{
  QArray<int> a(5);
  int v[] = {4, 2, 4, 9, 4};
  memcpy(a.data(), v, sizeof v);
  struct Case
  {
    int value;
    uint from;
    int found;
  } cases[] = {{4, 0, 0}, {4, 1, 2}, {4, 3, 4}, {9, 4, -1}, {7, 0, -1}};
  for (const Case &c : cases) EXPECT_EQ(a.find(c.value, c.from), c.found) << c.value << " from " << c.from;
  EXPECT_EQ(a.contains(4), 3);
  EXPECT_EQ(a.contains(8), 0);

  WarnCapture w;
  // A start equal to the size is already out of range.
  EXPECT_EQ(a.find(4, 5), -1);
  ASSERT_EQ(w.messages().size(), 1u);
  EXPECT_EQ(w.messages()[0], "QGArray::find: Index 5 out of range");
}

TEST(QArray, SortByBytesAndBsearchFirstEqual)
{
  QByteArray a = arrayOf("dbcab");
  a.sort();
  EXPECT_EQ(bytesOf(a), "abbcd");
  struct Case
  {
    char c;
    int index;
  } cases[] = {{'a', 0}, {'b', 1}, {'c', 3}, {'d', 4}, {'z', -1}};
  for (const Case &c : cases) EXPECT_EQ(a.bsearch(c.c), c.index) << c.c;

  QArray<int> many(9);
  many.fill(3);
  many[0] = 1;
  // Elements 1 to 8 are equal, so a hit in the middle must still lead back to the first of them.
  EXPECT_EQ(many.bsearch(3), 1);

  // Byte order, not numeric order: on a little-endian host 256 (00 01 ..)
  // sorts before 1 (01 00 ..).
  QArray<int> n(2);
  n[0] = 1;
  n[1] = 256;
  n.sort();
  int one = 1;
  // The first byte of an int 1 is 1 only on a little-endian host; elsewhere byte order matches
  // numeric order here and 256 would sort last.
  if (*reinterpret_cast<char *>(&one) == 1)
  {
    EXPECT_EQ(n[0], 256);
  }

  QByteArray empty;
  empty.sort();
  EXPECT_EQ(empty.bsearch('a'), -1);
}

TEST(QArray, SetExpandGrowsShared)
{
  QArray<int> a(1);
  a[0] = 1;
  QArray<int> b = a;
  int v = 9;
  // Writing at index 3 of a one-element array grows it to four, and b sees the new size; a write
  // at index 0 later changes no length.
  EXPECT_TRUE(a.setExpand(3, reinterpret_cast<const char *>(&v), sizeof v));
  EXPECT_EQ(b.size(), 4u);
  EXPECT_EQ(b[3], 9);
  EXPECT_EQ(b[0], 1);
  int w = 5;
  a.setExpand(0, reinterpret_cast<const char *>(&w), sizeof w);
  EXPECT_EQ(a.size(), 4u);
  EXPECT_EQ(b[0], 5);
}
