// The renumbering of what a worker numbered provisionally: only the numbers
// it handed out from its bases change, to the ones one process gives.
#include <gtest/gtest.h>

#include <string>

#include "comment/scanrecord.h"
#include "driver/parseworkers.h"

namespace
{

std::string renumbered(const ScanRenumbering &r, const std::string &in)
{
  std::string out = "untouched";
  return renumberScanText(r, in.data(), in.size(), out) ? out : "unchanged";
}

TEST(RenumberScanTextTest, OnlyTheWorkersNumbersChange)
{
  const int ids[] = {7, 3};
  ScanRenumbering r;
  r.anonStart = 12;
  r.anonUsed = 2;
  r.namespaceNumber = 5;
  r.namespaceUsed = true;
  r.formulaIds = ids;
  r.formulaCount = 2;
  const struct
  {
    const char *in;
    const char *out;
  } cases[] = {
      {"@1000000000", "@12"},
      {"outer::@1000000001::x", "outer::@13::x"},
      {"@1000000002", "unchanged"}, // not handed out by this file
      {"@2000000000::y and @1000000000", "@5::y and @12"},
      {"\\form#1000000001@_fakenl", "\\form#3@_fakenl"},
      {"\\form#1000000002", "unchanged"},
      {"@100000000 @10000000000 @3 form#1000000000", "unchanged"}, // other widths, no prefix
      {"mail@1000000000x", "mail@12x"},
      {"", "unchanged"},
      {"\\form#", "unchanged"},
      {"@", "unchanged"},
  };
  for (const auto &c : cases) EXPECT_EQ(c.out, renumbered(r, c.in)) << c.in;
}

} // namespace
