// What a documentation text leaves open at its end, read at once or in
// parts.
#include <gtest/gtest.h>

#include <string>

#include "comment/blockend.h"

namespace
{

std::string openOf(const std::vector<OpenStyleTag> &open)
{
  std::string s;
  for (const OpenStyleTag &t : open) s += std::string(t.tag.data()) + "/" + t.style + " ";
  return s;
}

// A scan that stops anywhere and goes on with the rest finds what one scan
// of the whole text finds, whenever it says it may go on: a tag, raw
// block, comment or command cut at the stop must make it say no.
TEST(BlockEndTest, ScanGoesOnWhereItStopped)
{
  const char *texts[] = {
      "x <b>a</b> <I class=\"k>\">b <tt>c",
      "x \\code <b> \\endcode <em>y",
      "x \\verbatim <b>\\endverbatim <small>z",
      "<!-- <b> --> <b>z <!-- <pre> -->",
      "<remarks>x <code>a <b></code> <b>b",
      "\\<b> @<i> <b title='a>b'>c</b>",
      "a <b>b <b>c </b> <pre>d",
      "<strong>a</em> <sub>b</sub> <sup>c",
  };
  for (const char *text : texts)
  {
    QCString whole(text);
    std::string expected = openOf(openStyleTags(whole));
    for (uint stop = 0; stop <= whole.length(); stop++)
    {
      StyleTagScan scan;
      scanStyleTags(whole.data(), stop, 0, scan);
      if (!scan.clean) continue;
      scanStyleTags(whole.data(), whole.length(), stop, scan);
      EXPECT_EQ(expected, openOf(scan.open)) << text << " stopped at " << stop;
    }
  }
}

TEST(BlockEndTest, ScanSaysWhatItCannotGoOnFrom)
{
  const char *cut[] = {"a <b", "a <b x=\"1", "a \\code <b>", "a <!-- x", "a \\par", "a \\", "a <!-", "<remarks><code>x"};
  for (const char *text : cut)
  {
    StyleTagScan scan;
    QCString s(text);
    scanStyleTags(s.data(), s.length(), 0, scan);
    EXPECT_FALSE(scan.clean) << text;
  }
  StyleTagScan scan;
  QCString s("a <b>b</b> \\code x \\endcode c.");
  scanStyleTags(s.data(), s.length(), 0, scan);
  EXPECT_TRUE(scan.clean);
}

} // namespace
