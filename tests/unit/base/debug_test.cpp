/*
 * Tests switching debug areas on and off by label, and the filtering of printed messages by area
 * and priority. The flags and the priority are static state shared by the tests, so a test that
 * changes them must put them back, or later checks that expect no flag would fail.
 */
#include "base/debug.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct LabelCase
{
  const char *label;
  Debug::DebugMask mask;
};

const LabelCase kLabels[] = {
    {"findmembers", Debug::FindMembers},
    {"functions", Debug::Functions},
    {"variables", Debug::Variables},
    {"preprocessor", Debug::Preprocessor},
    {"classes", Debug::Classes},
    {"commentcnv", Debug::CommentCnv},
    {"commentscan", Debug::CommentScan},
    {"validate", Debug::Validate},
    {"printtree", Debug::PrintTree},
    {"time", Debug::Time},
    {"extcmd", Debug::ExtCmd},
    {"markdown", Debug::Markdown},
    {"filteroutput", Debug::FilterOutput},
};

// Thirteen low bits, one for each entry of kLabels; a new label needs a wider mask, or anySet
// would overlook its bit.
const int kAllBits = 0x1fff;

bool anySet() { return Debug::isFlagSet(static_cast<Debug::DebugMask>(kAllBits)); }

TEST(Debug, EachLabelSwitchesOnlyItsOwnBit)
{
  for (const LabelCase &c : kLabels)
  {
    Debug::setFlag(c.label);
    EXPECT_TRUE(Debug::isFlagSet(c.mask)) << c.label;
    // Masking out the label's own bit leaves the other twelve, which must be off.
    EXPECT_FALSE(Debug::isFlagSet(static_cast<Debug::DebugMask>(kAllBits & ~c.mask))) << c.label;
    Debug::clearFlag(c.label);
    EXPECT_FALSE(anySet()) << c.label;
  }
}

TEST(Debug, LabelsAreCaseInsensitive)
{
  Debug::setFlag("TIME");
  EXPECT_TRUE(Debug::isFlagSet(Debug::Time));
  Debug::clearFlag("Time");
  EXPECT_FALSE(Debug::isFlagSet(Debug::Time));
}

TEST(Debug, UnknownOrMissingLabelChangesNothing)
{
  // The last two entries hold a valid label plus one extra character, so matching by prefix would
  // fail here.
  for (const char *label : {"nonsense", "", "time ", "extcmdx"})
  {
    Debug::setFlag(label);
    EXPECT_FALSE(anySet()) << label;
  }
  Debug::setFlag(nullptr);
  EXPECT_FALSE(anySet());

  Debug::setFlag("classes");
  Debug::clearFlag("functions"); // not on: nothing changes
  Debug::clearFlag("nonsense");
  EXPECT_TRUE(Debug::isFlagSet(Debug::Classes));
  EXPECT_FALSE(Debug::isFlagSet(Debug::Functions));
  Debug::clearFlag("classes");
}

TEST(Debug, PrintHonoursMaskAndPriority)
{
  testing::internal::CaptureStdout();
  Debug::print(Debug::Markdown, 0, "off %d\n", 1);
  Debug::setFlag("markdown");
  Debug::print(Debug::Markdown, 0, "on %d", 2);
  // Priority 1 exceeds the threshold of 0 and is dropped; once the threshold is 1, the same
  // priority prints.
  Debug::print(Debug::Markdown, 1, "above the threshold");
  Debug::setPriority(1);
  Debug::print(Debug::Markdown, 1, "|raised");
  Debug::setPriority(0);
  Debug::print(Debug::Classes, 0, "other area");
  Debug::clearFlag("markdown");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "on 2|raised");
}

} // namespace
