// The renumbering of what a worker numbered provisionally (anonymous scopes,
// formulas, cross-reference items): only the numbers it handed out from its
// bases change, in their places, to the ones one process gives.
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
  const int items[] = {4, 12};
  ScanRenumbering r;
  r.anonStart = 12;
  r.anonUsed = 2;
  r.namespaceNumber = 5;
  r.namespaceUsed = true;
  r.formulaIds = ids;
  r.formulaCount = 2;
  r.xrefIds = items;
  r.xrefCount = 2;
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
      {"text\\xrefitem todo 1500000001.", "text\\xrefitem todo 12."},
      {"\\xrefitem my_list 1500000000. \\xrefitem bug 1500000002.", "\\xrefitem my_list 4. \\xrefitem bug 1500000002."},
      {"_todo1500000000", "_todo000004"}, // an item's anchor, padded as one process pads it
      {"_todo1500000001", "_todo000012"},
      {"_todo01500000001", "unchanged"},    // eleven digits
      {"see _todo1500000001", "unchanged"}, // anchors are whole texts
      {"", "unchanged"},
      {"\\form#", "unchanged"},
      {"@", "unchanged"},
  };
  for (const auto &c : cases) EXPECT_EQ(c.out, renumbered(r, c.in)) << c.in;
}

} // namespace
