/*
 * Tests a growable byte buffer by comparing its capacity with its write position after adding,
 * skipping, shrinking and dropping bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/bufstr.h"

TEST(BufStr, GrowsOnlyWhenAWriteWouldFillIt)
{
  BufStr b(4);
  for (char c : std::string("abc")) b.addChar(c);
  // Three of four bytes are used; a fourth would fill the buffer, so it grows first.
  EXPECT_EQ(b.size(), 4);
  b.addChar('d');
  EXPECT_EQ(b.size(), 4 + 1 + 10240);
  EXPECT_EQ(b.curPos(), 4u);
  EXPECT_EQ(std::string(b.data(), 4), "abcd");
  b.shrink(2);
  EXPECT_EQ(b.curPos(), 2u);
  EXPECT_EQ(b.size(), 10242);
  EXPECT_EQ(std::string(b.data(), 2), "ab");
}

TEST(BufStr, ArraysSkipAndResize)
{
  BufStr b(8);
  EXPECT_TRUE(b.isEmpty());
  b.addArray("12345678", 8); // 0 + 8 reaches the capacity
  EXPECT_EQ(b.size(), 8 + 8 + 10240);
  b.skip(3);
  // skip moved the position from 8 to 11 without supplying content, so the gap is filled here.
  memcpy(b.data() + 8, "xyz", 3);
  EXPECT_EQ(b.curPos(), 11u);
  EXPECT_FALSE(b.isEmpty());
  b.resize(100);
  EXPECT_EQ(b.size(), 100);
  b.resize(5); // below the written bytes: offset plus spare room
  EXPECT_EQ(b.size(), 11 + 10240);
  EXPECT_EQ(std::string(b.data(), 11), "12345678xyz");
  EXPECT_EQ(b.at(8), 'x');
}

TEST(BufStr, DropFromStartAndLongRuns)
{
  BufStr b(16);
  // The literal is split because a and b are hex digits and would extend the last escape.
  b.addArray("\xef\xbb\xbf"
             "ab",
             5);
  b.addChar('\0');
  b.dropFromStart(3);
  EXPECT_STREQ(b.data(), "ab");
  EXPECT_EQ(b.curPos(), 3u);
  // Dropping 3 bytes lowers the capacity too: 16 - 3 = 13.
  EXPECT_EQ(b.size(), 13);

  BufStr big(1);
  std::string model;
  for (int i = 0; i < 50000; i++)
  {
    big.addChar((char)('a' + i % 26));
    model += (char)('a' + i % 26);
    ASSERT_GT((uint)big.size(), big.curPos());
  }
  EXPECT_EQ(std::string(big.data(), big.curPos()), model);
}
