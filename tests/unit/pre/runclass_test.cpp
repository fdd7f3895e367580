// The end of a run found in blocks of bytes is the first byte the class
// does not take, wherever it falls and whatever the class.
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "pre/runclass.h"

namespace
{

const char *firstOut(const RunClass &cls, const char *p, const char *end)
{
  while (p < end && cls.in[(unsigned char)*p]) p++;
  return p;
}

TEST(RunClassTest, RunEndsAtTheFirstByteOutsideTheClass)
{
  const std::vector<RunClass> classes = {
      RunClass(std::string("\n\"'/\\?#\0{}\r\x06", 12), true), RunClass(std::string("\0\x06\r\n?/{}'\"\\", 11), false),
      RunClass("\\@\n", true), RunClass(std::string(), true), RunClass(std::string(), false),
      // every byte below 0x80 but the letters
      RunClass([] {
        std::string s;
        for (int x = 0; x < 0x80; x++)
          if (!isalpha(x)) s += (char)x;
        return s;
      }(), true)};
  std::mt19937 pick(7);
  for (size_t c = 0; c < classes.size(); c++)
  {
    const RunClass &cls = classes[c];
    std::vector<int> taken;
    for (int x = 0; x < 256; x++)
      if (cls.in[x]) taken.push_back(x);
    if (taken.empty()) continue;
    for (size_t length = 0; length <= 70; length++)
    {
      // a run of taken bytes, then each byte in turn at its end
      std::string text;
      for (size_t i = 0; i < length; i++) text += (char)taken[pick() % taken.size()];
      for (int x = 0; x < 256; x++)
      {
        std::string t = text + (char)x + "tail";
        const char *end = t.data() + t.size();
        EXPECT_EQ(cls.runEnd(t.data(), end) - t.data(), firstOut(cls, t.data(), end) - t.data())
            << "class " << c << " length " << length << " byte " << x;
        // and with the text ending at the run's end
        const char *cut = t.data() + length;
        EXPECT_EQ(cls.runEnd(t.data(), cut), cut) << "class " << c << " length " << length;
      }
    }
  }
}

} // namespace
