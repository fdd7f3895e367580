// The renumbering of what a worker numbered provisionally (anonymous scopes,
// Fortran enumerations, formulas, cross-reference items): only the numbers it handed out, each
// after the mark, change in their places to the ones one process gives;
// the user's text of the same shape stays.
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

// The cases write "~" where the worker writes its mark.
std::string marked(const char *text)
{
  std::string s = text;
  for (char &c : s)
    if (c == '~') c = k_provisionalMark;
  return s;
}

TEST(RenumberScanTextTest, OnlyTheWorkersNumbersChange)
{
  const int ids[] = {7, 3};
  const int items[] = {4, 12};
  ScanRenumbering r;
  r.anonStart = 12;
  r.anonUsed = 2;
  r.enumStart = 30;
  r.enumUsed = 1;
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
      {"@~1000000000", "@12"},
      {"outer::@~1000000001::x", "outer::@13::x"},
      {"@~1000000002", "unchanged"}, // not handed out by this file
      {"@~2000000000::y and @~1000000000", "@5::y and @12"},
      {"geometry::@~1100000000 and @~1000000001", "geometry::@30 and @13"}, // each count its own
      {"@~1100000001", "unchanged"},
      {"\\form#~1200000001@_fakenl", "\\form#3@_fakenl"},
      {"\\form#~1200000002", "unchanged"},
      {"@~100000000 ~1", "unchanged"}, // too few digits
      {"~10000000000", "120"},         // ten digits are the number, the rest text
      {"text\\xrefitem todo ~1500000001.", "text\\xrefitem todo 12."},
      {"\\xrefitem my_list ~1500000000. \\xrefitem bug ~1500000002.",
       "\\xrefitem my_list 4. \\xrefitem bug ~1500000002."},
      {"_todo~1700000000", "_todo000004"}, // an item's anchor, padded as one process pads it
      {"_todo~1700000001", "_todo000012"},
      {"", "unchanged"},
      {"~", "unchanged"},
      {"~~1000000000", "~12"},
      // the user's own text of the shape, without the mark
      {"@1000000000 \\form#1200000000 \\xrefitem todo 1500000000 @2000000000", "unchanged"},
      {"_v1500000000", "unchanged"},
      {"_todo1700000000", "unchanged"},
  };
  for (const auto &c : cases)
  {
    std::string want = c.out;
    if (want != "unchanged") want = marked(c.out);
    EXPECT_EQ(want, renumbered(r, marked(c.in))) << c.in;
  }
}

// One more scanning worker is started only where the scans, not the
// preprocessing, would end the parse, by more than its start costs.
TEST(AnotherScanWorkerPaysTest, OnlyWhereTheScansEndTheParse)
{
  struct Case
  {
    const char *what;
    size_t waiting, toPreprocess, workers;
    double scan, preprocess;
    bool pays;
  };
  const Case cases[] = {
      {"no scan timed yet", 40, 100, 4, 0.0, 0.0002, true},
      {"every file ready at the start, none to preprocess", 200, 0, 4, 0.001, 0.0, true},
      {"the workers keep up with the preprocessing", 20, 100, 8, 0.0012, 0.0002, false},
      {"the scans are far behind", 60, 100, 4, 0.0012, 0.0002, true},
      {"the last files, a few scans left", 30, 10, 10, 0.0012, 0.0002, false},
      {"slow preprocessing of many files to come", 20, 200, 2, 0.001, 0.002, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(anotherScanWorkerPays(c.waiting, c.toPreprocess, c.workers, c.scan, c.preprocess), c.pays) << c.what;
}

} // namespace
