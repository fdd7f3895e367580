/*
 * Checks the exact bytes that strings, byte arrays and lists are written as, and what reading
 * makes of intact, truncated and altered bytes. written() runs a write callback on a stream over a
 * memory buffer and returns the bytes; readFrom() runs a read callback over given bytes and tells
 * whether they were used up. Both set version and byte order before the callback, since the form
 * of Unicode strings depends on them. The last test joins the two directions: it reads altered
 * data, writes the values and expects another read and write to give the same bytes.
 */
#include "qserialise.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qbuffer.h"
#include "qtools/bytearrays.h"
#include "qtools/utf16units.h"
#include "qtools/warncapture.h"
#include "testsupport/mutate.h"

namespace
{

// The defaults, version 3 and order 0, put the most significant byte first; order 1 puts the least
// significant byte first.
std::string written(const std::function<void(QDataStream &)> &write, int version = 3, int order = 0)
{
  QBuffer buf;
  buf.open(DevWrite);
  QDataStream s(&buf);
  s.setVersion(version);
  s.setByteOrder(order);
  write(s);
  return bytesOf(buf.buffer());
}

// Reads from `bytes` with `read`; returns whether the device reached its end.
bool readFrom(const std::string &bytes, const std::function<void(QDataStream &)> &read, int version = 3, int order = 0)
{
  QBuffer buf(arrayOf(bytes));
  buf.open(DevRead);
  QDataStream s(&buf);
  s.setVersion(version);
  s.setByteOrder(order);
  read(s);
  return buf.atEnd();
}

QString stringOf(const std::u16string &u)
{
  // Starts from an empty but non-null string, so that an empty u does not turn into a null one.
  QString s = QString::fromLatin1("");
  for (char16_t c : u) s += QChar(static_cast<ushort>(c));
  return s;
}

// The length is given because the test data contains zero bytes, at which a plain literal would
// end.
const std::string B(const char *p, size_t n) { return std::string(p, n); }

} // namespace

TEST(QSerialiseTest, EightBitStrings)
{
  // The length counts the terminating NUL, so three letters give 4.
  EXPECT_EQ(written([](QDataStream &s) { s << QCString("abc"); }), B("\0\0\0\4abc\0", 8));
  EXPECT_EQ(written([](QDataStream &s) { s << QCString(); }), B("\0\0\0\0", 4));

  QCString back("old");
  EXPECT_TRUE(readFrom(B("\0\0\0\4abc\0", 8), [&](QDataStream &s) { s >> back; }));
  EXPECT_STREQ(back.data(), "abc");
  EXPECT_EQ(back.length(), 3u);

  struct Case
  {
    std::string bytes;
    const char *text; // null: a null string
  } cases[] = {
      {B("\0\0\0\0", 4), nullptr},
      {B("\0\0\0\3abc", 7), "ab"}, // a last byte that is not NUL becomes one
      {B("\0\0\0\2", 4), nullptr}, // no bytes left
      {B("\xff\xff\xff\xf0"
         "ab",
         6),
       nullptr},                    // a damaged length is not allocated
      {B("\0\0\0\4a", 5), nullptr}, // longer than what remains
      {B("\0", 1), nullptr},        // truncated length
  };
  for (const Case &c : cases)
  {
    // The old content must be gone after a failed read as well, which a start from a null string
    // would not show.
    QCString str("old");
    readFrom(c.bytes, [&](QDataStream &s) { s >> str; });
    if (!c.text)
    {
      EXPECT_TRUE(str.isNull()) << c.bytes.size();
    }
    else
    {
      EXPECT_STREQ(str.data(), c.text);
    }
  }
}

TEST(QSerialiseTest, ByteArrays)
{
  // The zero byte in the middle counts like the others and no NUL is added, so the length is 3.
  QByteArray a = arrayOf(B("x\0y", 3));
  EXPECT_EQ(written([&](QDataStream &s) { s << a; }), B("\0\0\0\3x\0y", 7));
  EXPECT_EQ(written([](QDataStream &s) { s << QByteArray(); }), B("\0\0\0\0", 4));

  QByteArray back = arrayOf("old");
  readFrom(B("\0\0\0\3x\0y", 7), [&](QDataStream &s) { s >> back; });
  EXPECT_EQ(bytesOf(back), B("x\0y", 3));
  readFrom(B("\0\0\0\0", 4), [&](QDataStream &s) { s >> back; });
  EXPECT_EQ(back.size(), 0u);
}

TEST(QSerialiseTest, UnicodeStringsByVersionAndOrder)
{
  const QString ab("AB");
  const QString e9(QChar(static_cast<ushort>(0xe9)));
  const QString empty = QString::fromLatin1("");
  // Version 3 tells null from empty by the length ff ff ff ff, while version 2 writes length 0 for
  // null. Version 1 writes UTF-8 with a NUL: é becomes c3 a9 00, so its length is 3.
  struct Case
  {
    QString str;
    int version;
    int order;
    std::string bytes;
  } cases[] = {
      {ab, 3, 0, B("\0\0\0\4\0A\0B", 8)},
      {ab, 3, 1, B("\4\0\0\0A\0B\0", 8)},
      {QString(), 3, 0, B("\xff\xff\xff\xff", 4)},
      {QString(), 2, 0, B("\0\0\0\0", 4)},
      {empty, 3, 0, B("\0\0\0\0", 4)},
      {e9, 1, 0, B("\0\0\0\3\xc3\xa9\0", 7)},
      {stringOf(u"\u0416"), 2, 0, B("\0\0\0\2\x04\x16", 6)},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(written([&](QDataStream &s) { s << c.str; }, c.version, c.order), c.bytes) << c.version << "/" << c.order;
    QString back("junk");
    EXPECT_TRUE(readFrom(
        c.bytes, [&](QDataStream &s) { s >> back; }, c.version, c.order));
    if (c.str.isNull() && c.version >= 3)
    {
      EXPECT_TRUE(back.isNull());
    }
    else if (c.str.isEmpty() && c.version > 1)
    {
      // Null written by version 2 cannot be told from empty, so it comes back empty and not null.
      EXPECT_FALSE(back.isNull());
      EXPECT_TRUE(back.isEmpty());
    }
    else
    {
      EXPECT_EQ(unitsOf(back), unitsOf(c.str));
    }
  }

  // Longer strings, converted through the heap, round-trip in both orders.
  std::u16string longText;
  // The 1500 units run from 0x100 to 0x6db, so the high byte is never zero and a conversion that
  // loses it would show.
  for (int i = 0; i < 1500; i++) longText += static_cast<char16_t>(0x100 + i);
  for (int order = 0; order < 2; order++)
  {
    std::string bytes = written([&](QDataStream &s) { s << stringOf(longText); }, 3, order);
    EXPECT_EQ(bytes.size(), 4u + 3000u);
    QString back;
    readFrom(
        bytes, [&](QDataStream &s) { s >> back; }, 3, order);
    EXPECT_EQ(unitsOf(back), longText);
  }
}

TEST(QSerialiseTest, DamagedUnicodeLengths)
{
  // An odd length: the last byte is read and dropped, the next value follows.
  QString str;
  Q_INT8 after = 0;
  // The length 3 covers 00, A and 7f; one unit is made of the first two, and the '!' must remain
  // for the next read.
  EXPECT_TRUE(readFrom(B("\0\0\0\3\0A\x7f!", 8), [&](QDataStream &s) { s >> str >> after; }));
  EXPECT_EQ(unitsOf(str), u"A");
  EXPECT_EQ(after, '!');

  // More than the device holds: a null string, nothing allocated, and the
  // rest of the data skipped, so that no later read starts inside it.
  str = "x";
  EXPECT_TRUE(readFrom(B("\x7f\xff\xff\xf0\0A\0\0\0\2", 10), [&](QDataStream &s) { s >> str; }));
  EXPECT_TRUE(str.isNull());
  QCString c("x");
  // Length 9 with six bytes left. The literal is split after \x09, as the letters a and b would
  // otherwise count as further hex digits.
  EXPECT_TRUE(readFrom(B("\0\0\0\x09"
                         "ab\0\0\0\1",
                         10),
                       [&](QDataStream &s) { s >> c; }));
  EXPECT_TRUE(c.isNull());
  char *raw = 0;
  EXPECT_TRUE(readFrom(B("\0\0\0\x09"
                         "ab\0\0\0\1",
                         10),
                       [&](QDataStream &s) { s >> raw; }));
  EXPECT_EQ(raw, nullptr);
}

TEST(QSerialiseTest, StringListsAndValueLists)
{
  QStringList l;
  l.append("a");
  l.append("b");
  const std::string bytes = B("\0\0\0\2"
                              "\0\0\0\2\0a"
                              "\0\0\0\2\0b",
                              16);
  EXPECT_EQ(written([&](QDataStream &s) { s << l; }), bytes);

  QStringList back;
  // One old entry more than the data brings, so leftovers would show in the count.
  back.append("old1");
  back.append("old2");
  back.append("old3");
  EXPECT_TRUE(readFrom(bytes, [&](QDataStream &s) { s >> back; }));
  ASSERT_EQ(back.count(), 2u);
  EXPECT_STREQ(back[0].latin1(), "a");
  EXPECT_STREQ(back[1].latin1(), "b");

  // A count larger than the data: reading stops at the end of the data.
  QStringList damaged;
  // The count says 0x7fffffff, but the data ends after one item, so the list keeps just that item.
  readFrom(B("\x7f\xff\xff\xff"
             "\0\0\0\2\0z",
             10),
           [&](QDataStream &s) { s >> damaged; });
  ASSERT_EQ(damaged.count(), 1u);
  EXPECT_STREQ(damaged[0].latin1(), "z");

  QValueList<Q_INT32> ints;
  ints.append(-1);
  ints.append(7);
  EXPECT_EQ(written([&](QDataStream &s) { s << ints; }), B("\0\0\0\2\xff\xff\xff\xff\0\0\0\7", 12));
  QValueList<Q_INT32> ib;
  ib.append(99);
  readFrom(B("\0\0\0\2\xff\xff\xff\xff\0\0\0\7", 12), [&](QDataStream &s) { s >> ib; });
  ASSERT_EQ(ib.count(), 2u);
  EXPECT_EQ(ib.first(), -1);
  EXPECT_EQ(ib.last(), 7);

  QValueList<QCString> none;
  EXPECT_EQ(written([&](QDataStream &s) { s << none; }), B("\0\0\0\0", 4));
}

// Values read from damaged bytes: whatever was read is written back, and
// those bytes read once more give the same values (the same bytes again).
// A list cut short holds the written strings up to the cut, and at most one
// that the cut broke, which comes back empty.
TEST(QSerialiseTest, TruncatedAndMutatedInputs)
{
  QStringList l;
  l.append("first");
  l.append(stringOf(u"\u0416\u00e9"));
  l.append(QString::fromLatin1(""));
  struct Values
  {
    QStringList list;
    QCString c;
    QString u;
    QByteArray a;
  };
  auto readAll = [](const std::string &bytes, int version) {
    Values v;
    readFrom(
        bytes, [&](QDataStream &s) { s >> v.list >> v.c >> v.u >> v.a; }, version);
    return v;
  };
  // Writes in the order in which readAll() reads; the bytes carry no marks that tell the values
  // apart.
  auto writeAll = [](const Values &v, int version) {
    return written([&](QDataStream &s) { s << v.list << v.c << v.u << v.a; }, version);
  };
  for (int version = 1; version <= 3; version++)
  {
    const std::string seed =
        written([&](QDataStream &s) { s << l << QCString("tail") << QString("end") << arrayOf("raw"); }, version);
    std::vector<std::string> inputs = truncations(seed);
    for (size_t cut = 0; cut < inputs.size(); cut++)
    {
      Values v = readAll(inputs[cut], version);
      ASSERT_LE(v.list.count(), l.count()) << "version " << version << " cut " << cut;
      for (uint i = 0; i < v.list.count(); i++)
      {
        bool broken = i + 1 == v.list.count() && v.list[i].isEmpty();
        EXPECT_TRUE(broken || unitsOf(v.list[i]) == unitsOf(l[i]))
            << "version " << version << " cut " << cut << " item " << i;
      }
    }
    // A fixed seed number for each version, 8 to 10, makes a failure repeatable.
    for (const std::string &m : Mutator(7 + version).copies(seed, 300)) inputs.push_back(m);
    for (const std::string &in : inputs)
    {
      // The first write may differ from the altered input, since damaged values can come back null
      // or shortened, so the comparison is between the first and the second write.
      const std::string once = writeAll(readAll(in, version), version);
      EXPECT_EQ(writeAll(readAll(once, version), version), once) << "version " << version;
    }
  }
}
