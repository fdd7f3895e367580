/*
 * Checks a string class that tracks its length apart from its buffer size, which moves in steps of
 * 64 bytes. The cases build, copy, append, resize and write straight into the buffer, comparing
 * text, length and size as they go. Null and empty stay distinct: a null string has size 0, an
 * empty one already holds 64 bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "qgstring.h"

TEST(QGString, CapacityFollowsTheLength)
{
  struct Case
  {
    uint len, capacity;
  };
  // The size is the smallest multiple of 64 that also fits the terminator: 63 characters need 64
  // bytes, 64 characters need 128.
  const Case cases[] = {{0, 64}, {1, 64}, {63, 64}, {64, 128}, {127, 128}, {128, 192}, {1000, 1024}};
  for (const Case &c : cases)
  {
    std::string text(c.len, 'a');
    QGString s(text.c_str());
    EXPECT_EQ(s.length(), c.len);
    EXPECT_EQ(s.size(), c.capacity) << c.len;
    EXPECT_STREQ(s.data(), text.c_str());
  }
  QGString s(std::string(63, 'a').c_str());
  s += 'b';
  EXPECT_EQ(s.size(), 128u);
  s.resize(10);
  EXPECT_EQ(s.size(), 64u);
  EXPECT_EQ(s.length(), 10u);
}

TEST(QGString, Construction)
{
  QGString n;
  EXPECT_TRUE(n.isNull());
  EXPECT_EQ(n.size(), 0u);
  QGString z(0);
  EXPECT_TRUE(z.isNull());
  QGString b(3u);
  EXPECT_STREQ(b.data(), "   ");
  EXPECT_EQ(b.length(), 3u);
  EXPECT_EQ(b.size(), 64u);
  QGString nul((const char *)nullptr);
  EXPECT_TRUE(nul.isNull());
  QGString e("");
  EXPECT_FALSE(e.isNull());
  EXPECT_TRUE(e.isEmpty());
  EXPECT_EQ(e.size(), 64u);

  QGString big;
  big.enlarge(300); // capacity from enlarge is kept by a copy
  QGString copy(big);
  EXPECT_EQ(copy.size(), big.size());
  EXPECT_EQ(copy.length(), big.length());
  QGString assigned("x");
  assigned = big;
  EXPECT_EQ(assigned.size(), 320u);
  assigned = assigned;
  EXPECT_EQ(assigned.size(), 320u);
  assigned = QGString();
  EXPECT_TRUE(assigned.isNull());
}

TEST(QGString, Appending)
{
  QGString s;
  s += (const char *)nullptr;
  EXPECT_TRUE(s.isNull());
  s += QGString();
  EXPECT_TRUE(s.isNull());
  s += "ab";
  s += 'c';
  EXPECT_STREQ(s.data(), "abc");
  // An appended NUL counts as a character, so the length is 4 although strlen() would still give
  // 3.
  s += '\0';
  EXPECT_EQ(s.length(), 4u);
  QGString t("xy");
  // The source lies inside the buffer being extended, so its text must survive any move of that
  // buffer.
  t += t;
  EXPECT_STREQ(t.data(), "xyxy");
  t += t.data() + 1;
  EXPECT_STREQ(t.data(), "xyxyyxy");
  EXPECT_EQ(t.length(), 7u);
  t = t.data() + 3; // its own text, copied before the buffer changes
  EXPECT_STREQ(t.data(), "yyxy");
  EXPECT_EQ(t.length(), 4u);

  QGString grow;
  std::string model;
  for (int i = 0; i < 1000; i++)
  {
    grow += (char)('a' + i % 26);
    model += (char)('a' + i % 26);
    if (i % 97 == 0)
    {
      grow += "--";
      model += "--";
    }
    ASSERT_EQ(grow.size(), ((grow.length() + 64) / 64) * 64);
  }
  EXPECT_EQ(std::string(grow.data()), model);
  EXPECT_EQ(grow.length(), model.size());
}

TEST(QGString, ResizeEnlargeSetLen)
{
  QGString s("abcdef");
  EXPECT_TRUE(s.resize(2));
  EXPECT_STREQ(s.data(), "ab");
  EXPECT_EQ(s.length(), 2u);
  EXPECT_EQ(s.size(), 64u);
  // A length beyond the buffer is clamped to its size, here 64.
  s.setLen(1000);
  EXPECT_EQ(s.length(), 64u);
  s.setLen(1);
  EXPECT_EQ(s.length(), 1u);

  QGString fresh;
  EXPECT_TRUE(fresh.resize(5));
  EXPECT_STREQ(fresh.data(), "");
  EXPECT_EQ(fresh.length(), 0u);

  QGString e("abcdef");
  EXPECT_TRUE(e.enlarge(200)); // as the output device does before a block write
  EXPECT_EQ(e.size(), 256u);
  // Four bytes bring the terminator along. A raw write leaves the stored length at 6, so setLen()
  // has to record the 9 characters.
  memcpy(e.data() + 6, "ghi", 4);
  e.setLen(9);
  EXPECT_STREQ(e.data(), "abcdefghi");
  EXPECT_TRUE(e.enlarge(4));
  EXPECT_EQ(e.length(), 4u);
  EXPECT_EQ(e.size(), 64u);
  EXPECT_TRUE(e.truncate(0));
  EXPECT_TRUE(e.isNull());
  EXPECT_EQ(e.size(), 0u);
}
