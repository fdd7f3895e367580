/*
 * Checks the binary form that the collection classes give a QDataStream, byte for byte where the
 * input is known and by round trip where it is damaged. writtenOf() and readInto() run the stream
 * operators against a memory buffer, and IntItems supplies the item hooks that the containers call
 * for their ints. The streams start with a 32-bit big-endian count; dictionaries then put a key
 * before each item. Casting to QGList, QGVector or QGDict makes the template use the operator of
 * that base class.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qasciidict.h"
#include "qbuffer.h"
#include "qdatastream.h"
#include "qintdict.h"
#include "qlist.h"
#include "qptrdict.h"
#include "qserialise.h"
#include "qstrlist.h"
#include "qvector.h"
#include "qtools/bytearrays.h"
#include "testsupport/mutate.h"

namespace
{

template <class C>
std::string writtenOf(const C &c)
{
  QBuffer buf;
  buf.open(DevWrite);
  QDataStream s(&buf);
  s << c;
  return bytesOf(buf.buffer());
}

// Bytes left over after the container has been read are ignored, which lets one stream be tried on
// different container types.
template <class C>
void readInto(const std::string &bytes, C &c)
{
  QBuffer buf(arrayOf(bytes));
  buf.open(DevRead);
  QDataStream s(&buf);
  s >> c;
}

// The explicit length keeps the NUL bytes, at the first of which a plain const char * conversion
// would stop.
std::string B(const char *p, size_t n) { return std::string(p, n); }

// Containers of ints with item serialisers, as a typed container would have.
template <class Base>
class IntItems : public Base
{
public:
  using Base::Base;
  int nullAt = -1; // the reader gives null for this item (0-based)

protected:
  // Takes its value from the stream even when the answer is null. The new int belongs to the
  // container, which frees it only with auto-delete on.
  QDataStream &read(QDataStream &s, QCollection::Item &d) override
  {
    Q_INT32 v = 0;
    s >> v;
    d = (reads++ == nullAt) ? 0 : new int(v);
    return s;
  }
  // d must not be null, so a container has to leave out its empty slots before it calls this.
  QDataStream &write(QDataStream &s, QCollection::Item d) const override
  {
    return s << static_cast<Q_INT32>(*static_cast<int *>(d));
  }

private:
  // Counts over the life of the object and is not reset, so nullAt means what it says only for a
  // container that is read once.
  int reads = 0;
};

} // namespace

TEST(QCollectionStreamTest, StringListRoundTrip)
{
  QStrList l;
  l.append("a");
  l.append("bc");
  // Count 2, then each string with a length that includes its NUL: 4 + (4 + 2) + (4 + 3) = 17
  // bytes.
  const std::string bytes = B("\0\0\0\2"
                              "\0\0\0\2a\0"
                              "\0\0\0\3bc\0",
                              17);
  EXPECT_EQ(writtenOf(static_cast<const QGList &>(l)), bytes);

  QStrList back;
  // This item must be gone afterwards: reading replaces the contents, it does not append.
  back.append("old");
  readInto(bytes, back);
  ASSERT_EQ(back.count(), 2u);
  EXPECT_EQ(back.at(), 0) << "the first item is current";
  EXPECT_STREQ(back.at(0), "a");
  EXPECT_STREQ(back.at(1), "bc");

  QStrList empty;
  EXPECT_EQ(writtenOf(empty), B("\0\0\0\0", 4));
  readInto(B("\0\0\0\0", 4), back);
  EXPECT_EQ(back.count(), 0u);
  EXPECT_EQ(back.at(), -1);

  // A damaged count: reading stops where the data ends.
  QStrList damaged;
  readInto(B("\x7f\xff\xff\xff"
             "\0\0\0\2z\0",
             10),
           damaged);
  ASSERT_EQ(damaged.count(), 1u);
  EXPECT_STREQ(damaged.at(0), "z");

  // A block without its NUL: the last byte becomes one.
  QStrList unterminated;
  readInto(B("\0\0\0\1"
             "\0\0\0\2ab",
             10),
           unterminated);
  ASSERT_EQ(unterminated.count(), 1u);
  EXPECT_STREQ(unterminated.at(0), "a");
}

TEST(QCollectionStreamTest, ListStopsAtNullItem)
{
  IntItems<QList<int>> l;
  l.setAutoDelete(true);
  l.nullAt = 1;
  // Item 0 gives 1 and item 1 gives null, so the list ends there although the count promises
  // three.
  readInto(B("\0\0\0\3"
             "\0\0\0\1"
             "\0\0\0\2"
             "\0\0\0\3",
             16),
           l);
  ASSERT_EQ(l.count(), 1u);
  EXPECT_EQ(*l.at(0), 1);
}

TEST(QCollectionStreamTest, VectorDropsEmptySlots)
{
  IntItems<QVector<int>> v;
  v.setAutoDelete(true);
  // Slots 0 and 2 stay empty. The stream holds count 2 and no positions, so the items at 1 and 3
  // come back at 0 and 1.
  v.resize(4);
  v.insert(1, new int(10));
  v.insert(3, new int(30));
  const std::string bytes = B("\0\0\0\2"
                              "\0\0\0\x0a"
                              "\0\0\0\x1e",
                              12);
  EXPECT_EQ(writtenOf(static_cast<const QGVector &>(v)), bytes);

  IntItems<QVector<int>> back;
  back.setAutoDelete(true);
  readInto(bytes, back);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back.count(), 2u);
  EXPECT_EQ(*back.at(0), 10);
  EXPECT_EQ(*back.at(1), 30);

  // A count far beyond the data is not allocated.
  IntItems<QVector<int>> damaged;
  damaged.setAutoDelete(true);
  readInto(B("\xff\xff\xff\xff"
             "\0\0\0\7",
             8),
           damaged);
  EXPECT_LE(damaged.size(), 4u);
  EXPECT_EQ(damaged.count(), 1u);
}

TEST(QCollectionStreamTest, IntDictionaryKeysAndChainOrder)
{
  IntItems<QIntDict<int>> d(1); // one chain: every entry shares it
  d.setAutoDelete(true);
  d.insert(-1, new int(1));
  d.insert(5, new int(2));
  // Newest first in the chain.
  const std::string bytes = B("\0\0\0\2"
                              "\0\0\0\5\0\0\0\2"
                              "\xff\xff\xff\xff\0\0\0\1",
                              20);
  EXPECT_EQ(writtenOf(static_cast<const QGDict &>(d)), bytes);

  IntItems<QIntDict<int>> back(1);
  back.setAutoDelete(true);
  readInto(bytes, back);
  EXPECT_EQ(back.count(), 2u);
  // -1 goes out as FF FF FF FF and returns as 4294967295, which a 64-bit long keeps apart from -1.
  ASSERT_NE(back.find(4294967295L), nullptr) << "keys come back as unsigned 32-bit values";
  EXPECT_EQ(*back.find(4294967295L), 1);
  EXPECT_EQ(back.find(-1), nullptr);
  // Reading reverses the order within a chain.
  QIntDictIterator<int> it(back);
  // 5 is read first and -1 second; each goes to the front of the chain, so the last one read
  // leads.
  EXPECT_EQ(it.currentKey(), 4294967295L);

  IntItems<QIntDict<int>> empty;
  EXPECT_EQ(writtenOf(static_cast<const QGDict &>(empty)), B("\0\0\0\0", 4));
}

TEST(QCollectionStreamTest, AsciiAndPointerDictionaries)
{
  IntItems<QAsciiDict<int>> a;
  a.setAutoDelete(true);
  a.insert("key", new int(7));
  const std::string bytes = B("\0\0\0\1"
                              "\0\0\0\4key\0"
                              "\0\0\0\7",
                              16);
  EXPECT_EQ(writtenOf(static_cast<const QGDict &>(a)), bytes);
  IntItems<QAsciiDict<int>> back;
  back.setAutoDelete(true);
  readInto(bytes, back);
  ASSERT_NE(back.find("key"), nullptr);
  EXPECT_EQ(*back.find("key"), 7);

  int x = 0;
  IntItems<QPtrDict<int>> p;
  p.setAutoDelete(true);
  p.insert(&x, new int(3));
  const std::string pbytes = writtenOf(static_cast<const QGDict &>(p));
  // A pointer key is written as 0, whatever the address, so such a stream cannot be read back into
  // entries.
  EXPECT_EQ(pbytes, B("\0\0\0\1"
                      "\0\0\0\0"
                      "\0\0\0\3",
                      12));
  IntItems<QPtrDict<int>> pback;
  pback.setAutoDelete(true);
  readInto(pbytes, pback);
  EXPECT_EQ(pback.count(), 0u) << "entries under the stored key 0 are discarded";
}

// The keys and values of a dictionary of ints, sorted: reading reverses the
// order within a chain, so only the contents compare.
template <class D>
std::string contentsOf(const D &d)
{
  // Sorted as text, not by number, which is enough because both sides of a comparison are treated
  // alike.
  std::vector<std::string> items;
  for (QIntDictIterator<int> it(d); it.current(); ++it)
    items.push_back(std::to_string(it.currentKey()) + "=" + std::to_string(*it.current()));
  std::sort(items.begin(), items.end());
  std::string s;
  for (const std::string &i : items) s += i + " ";
  return s;
}

std::string itemsOf(QStrList &l)
{
  std::string s;
  for (uint i = 0; i < l.count(); i++) s += std::string(l.at(i)) + " ";
  return s;
}

// Whatever the bytes, what a container reads it writes back, and those
// bytes read once more give the same contents. A list cut short holds the
// items written before the cut.
TEST(QCollectionStreamTest, TruncatedAndMutatedInputs)
{
  QStrList l;
  l.append("first");
  l.append("second");
  // The list comes first in the seed. The dictionary and vector readers below start at the same
  // byte and take the list's count and lengths for their own data.
  std::string seed = writtenOf(static_cast<const QGList &>(l));
  IntItems<QIntDict<int>> d;
  d.setAutoDelete(true);
  d.insert(1, new int(1));
  d.insert(2, new int(2));
  seed += writtenOf(static_cast<const QGDict &>(d));
  std::vector<std::string> inputs = truncations(seed);
  for (const std::string &cut : inputs)
  {
    QStrList rl;
    readInto(cut, rl);
    // Only whole items may appear: a half-read "fir" would give "fir " where the expected text has
    // "firs".
    EXPECT_EQ(itemsOf(rl), std::string("first second ").substr(0, itemsOf(rl).size())) << cut.size();
  }
  for (const std::string &m : Mutator(3).copies(seed, 500)) inputs.push_back(m);
  for (const std::string &in : inputs)
  {
    QStrList rl, rl2;
    readInto(in, rl);
    const std::string list = writtenOf(static_cast<const QGList &>(rl));
    readInto(list, rl2);
    EXPECT_EQ(itemsOf(rl2), itemsOf(rl));
    EXPECT_EQ(writtenOf(static_cast<const QGList &>(rl2)), list);

    IntItems<QIntDict<int>> rd, rd2;
    rd.setAutoDelete(true);
    rd2.setAutoDelete(true);
    readInto(in, rd);
    readInto(writtenOf(static_cast<const QGDict &>(rd)), rd2);
    EXPECT_EQ(rd2.count(), rd.count());
    EXPECT_EQ(contentsOf(rd2), contentsOf(rd));

    IntItems<QVector<int>> rv, rv2;
    rv.setAutoDelete(true);
    rv2.setAutoDelete(true);
    readInto(in, rv);
    const std::string vector = writtenOf(static_cast<const QGVector &>(rv));
    readInto(vector, rv2);
    EXPECT_EQ(writtenOf(static_cast<const QGVector &>(rv2)), vector);
    EXPECT_EQ(rv2.count(), rv.count());
  }
}
