/*
 * Pins the version string to 1.8.4 and checks that it holds nothing but digits and two dots.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

#include "base/version.h"

TEST(Version, IsDottedReleaseNumber)
{
  EXPECT_STREQ(versionString, "1.8.4");
  int dots = 0;
  for (const char *p = versionString; *p; ++p)
  {
    if (*p == '.')
      ++dots;
    else
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(*p))) << *p;
  }
  EXPECT_EQ(dots, 2);
}
