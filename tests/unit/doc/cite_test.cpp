// The citation labels: found in any letter case, every \cite adds an entry
// and a lookup finds the one added last.
#include <gtest/gtest.h>

#include "doc/cite.h"

TEST(CiteDict, LabelsAreCaseBlind)
{
  CiteDict d(17);
  d.insert("key84");
  d.insert("Key84");
  d.insert("KEY84"); // a label cited thrice
  ASSERT_NE(d.find("key84"), nullptr);
  EXPECT_EQ(d.find("kEy84")->label, "KEY84");
  EXPECT_EQ(d.count(), 3);
  EXPECT_EQ(d.find("key8"), nullptr);
}
