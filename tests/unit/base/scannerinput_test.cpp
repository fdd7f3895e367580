// The input routine of the whole-text scanners: how much of the offered
// room a read takes, and the two ways a text ends (its length, its NUL).
#include <gtest/gtest.h>

#include <string>

#include "base/scannerinput.h"

namespace
{

TEST(ScannerInputTest, ReadSizeKeepsTheReserveWhileTheRoomAllows)
{
  struct Case
  {
    size_t room, reserve, read;
  } cases[] = {
      {262143, 65536, 196607},
      {131073, 65536, 65537},
      {131072, 65536, 131072}, // too small: all of it
      {100, 0, 100},
      {1, 16, 1},
      {0, 16, 0},
  };
  for (const Case &c : cases) EXPECT_EQ(c.read, scannerReadSize(c.room, c.reserve)) << c.room << " " << c.reserve;
}

TEST(ScannerInputTest, BytesAreReadToTheLengthNulsIncluded)
{
  const std::string data("ab\0cdefgh", 9);
  char buf[16];
  size_t pos = 0;
  EXPECT_EQ(4u, scannerReadBytes(buf, 4, data.data(), data.size(), pos));
  EXPECT_EQ(std::string("ab\0c", 4), std::string(buf, 4));
  EXPECT_EQ(5u, scannerReadBytes(buf, 16, data.data(), data.size(), pos));
  EXPECT_EQ("defgh", std::string(buf, 5));
  EXPECT_EQ(0u, scannerReadBytes(buf, 16, data.data(), data.size(), pos));
  EXPECT_EQ(9u, pos);
  size_t none = 0;
  EXPECT_EQ(0u, scannerReadBytes(buf, 16, 0, 0, none));
}

TEST(ScannerInputTest, TextEndsAtItsNul)
{
  const char text[] = "hello\0world";
  char buf[16];
  int pos = 0;
  EXPECT_EQ(3, scannerReadText(buf, 3, text, pos));
  EXPECT_EQ("hel", std::string(buf, 3));
  EXPECT_EQ(2, scannerReadText(buf, 16, text, pos));
  EXPECT_EQ(0, scannerReadText(buf, 16, text, pos));
  EXPECT_EQ(5, pos);
  int start = 0;
  EXPECT_EQ(0, scannerReadText(buf, 16, 0, start));
  EXPECT_EQ(0, scannerReadText(buf, 0, text, start));
}

} // namespace
