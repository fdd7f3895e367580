// The AutoGen definitions output: the end marker of a here-document is one
// that no line of the text starts with, and the usual one otherwise.
#include <gtest/gtest.h>

#include <string>

#include "qcstring.h"
#include "output/defgen.h"

namespace
{

std::string marker(const std::string &text)
{
  QCString m = defHereDocMarker(QCString(text.c_str()));
  return m.data() ? m.data() : "";
}

} // namespace

TEST(DefGenTest, HereDocMarkerIsOnNoLineOfTheText)
{
  const std::string m = "_EnD_oF_dEf_TeXt_";
  const std::pair<std::string, std::string> cases[] = {
      {"", m},
      {"plain text\nover lines\n", m},
      // Not at the start of a line: autogen reads on.
      {"a " + m + "\n " + m, m},
      {m, m + "A"},
      {"first\n" + m + ";\nclass = {};", m + "A"},
      {m + "A\n" + m + "\n" + m + "B;", m + "C"},
  };
  for (const auto &c : cases) EXPECT_EQ(c.second, marker(c.first)) << c.first;

  // Every letter taken after the marker: one more place.
  const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string text;
  for (const char *l = letters; *l; l++) text += m + *l + "\n";
  text += m + "AA\n" + m + "AB";
  EXPECT_EQ(m + "AC", marker(text));
}
