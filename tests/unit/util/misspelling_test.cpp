// The slip-of-the-pen test the readers share: one letter dropped, added or
// changed, or two neighbours swapped, and nothing else; a word given as
// characters inside a longer text is read no further than its length.
#include <gtest/gtest.h>

#include <string>

#include "util/misspelling.h"

namespace
{

struct SlipCase
{
  const char *word;
  const char *keyword;
  bool slip;
};

const SlipCase k_cases[] = {
    {"subroutine", "subroutine", false}, // the keyword itself
    {"", "subroutine", false},
    {"subrutine", "subroutine", true},   // dropped
    {"ubroutine", "subroutine", true},   // first letter dropped
    {"subroutin", "subroutine", true},   // last letter dropped
    {"subrooutine", "subroutine", true}, // added
    {"subroutinee", "subroutine", true}, // added at the end
    {"subrautine", "subroutine", true},  // changed
    {"usbroutine", "subroutine", true},  // swapped at the start
    {"subroutien", "subroutine", true},  // swapped at the end
    {"subrtuoine", "subroutine", false}, // two changes
    {"subrout", "subroutine", false},    // three dropped
    {"subroutinexx", "subroutine", false},
    {"fnction", "function", true},
    {"funtcion", "function", true},
    {"procedure", "function", false},
    {"modul", "module", true},
    {"m", "module", false},
};

TEST(MisspellingTest, TellsOneSlipAndNothingElse)
{
  for (const SlipCase &c : k_cases)
  {
    EXPECT_EQ(isOneSlipFrom(QCString(c.word), c.keyword), c.slip) << c.word << " / " << c.keyword;
    // the same word cut out of a longer text, with no terminator after it
    std::string text = std::string("x") + c.word + "e(";
    EXPECT_EQ(isOneSlipFrom(text.data() + 1, (int)std::string(c.word).size(), c.keyword), c.slip)
        << c.word << " / " << c.keyword << " inside " << text;
  }
}

} // namespace
