// The help texts of the option table, checked over every row: they are the
// reference a user configures from, so each must name its option, list the
// values an enumeration allows, its default and its dependency. The closing
// sentences are made from the row's own values, so a row never repeats them
// by hand (where they could say something else than the row sets).
#include <gtest/gtest.h>

#include <string>

#include "config/config.h"
#include "config/configoptions.h"

namespace
{

bool isNameChar(char c)
{
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// `word` stands in `text` on its own, not as part of a longer name
// (EXTRACT_ALL is not named by EXTRACT_ALL_X, Chinese not by Chinese-Traditional).
bool namesWord(const std::string &text, const std::string &word)
{
  for (size_t pos = text.find(word); pos != std::string::npos; pos = text.find(word, pos + 1))
  {
    bool startOk = pos == 0 || !isNameChar(text[pos - 1]);
    size_t end = pos + word.size();
    bool endOk = end == text.size() || !isNameChar(text[end]);
    if (startOk && endOk) return true;
  }
  return false;
}

bool hasHelpText(ConfigOption::OptionType kind)
{
  return kind != ConfigOption::O_Info && kind != ConfigOption::O_Obsolete && kind != ConfigOption::O_Disabled;
}

TEST(OptionHelpTexts, EveryTextIsWrittenForTheUser)
{
  ASSERT_GT(g_configOptionDefCount, 0);
  for (int i = 0; i < g_configOptionDefCount; i++)
  {
    const ConfigOptionDef &d = g_configOptionDefs[i];
    if (!hasHelpText(d.kind)) continue;
    SCOPED_TRACE(d.name);
    ASSERT_NE(d.doc, nullptr);
    const std::string own = d.doc;
    // a platform bool says in its own words which default each system gets
    const bool platform = d.kind == ConfigOption::O_Bool && d.defInt == kPlatformCaseSense;
    for (const std::string made : {"The default value is", "Minimum value:", "Possible values are:", "This tag requires"})
    {
      if (platform && made == "The default value is") continue;
      EXPECT_EQ(own.find(made), std::string::npos) << "the row repeats \"" << made << "\" by hand";
    }
    ConfigOption *option = Config::instance()->get(d.name);
    ASSERT_NE(option, nullptr);
    const std::string doc = option->docs().data();
    // The old generated forms read a table cell back instead of telling
    // what the option does.
    EXPECT_EQ(doc.find("tag specifies:"), std::string::npos);
    EXPECT_EQ(doc.find("to YES enables:"), std::string::npos);
    EXPECT_TRUE(namesWord(doc, d.name)) << "the text does not name its option";
    if (d.kind == ConfigOption::O_Enum)
    {
      ASSERT_NE(d.values, nullptr);
      for (const char *const *v = d.values; *v; v++)
        EXPECT_TRUE(namesWord(doc, *v)) << "value " << *v << " is not named";
    }
    if (d.depends)
    {
      std::string line = std::string("\nThis tag requires that the tag ") + d.depends + " is set to YES.";
      EXPECT_NE(doc.find(line), std::string::npos) << "no dependency line for " << d.depends;
    }
    if (d.kind == ConfigOption::O_Bool && !platform)
    {
      EXPECT_NE(doc.find(d.defInt ? "\nThe default value is: YES." : "\nThe default value is: NO."), std::string::npos);
    }
    if (d.kind == ConfigOption::O_Int)
    {
      EXPECT_NE(doc.find("\nMinimum value: " + std::to_string(d.minVal) + ", maximum value: " +
                         std::to_string(d.maxVal) + ", default value: " + std::to_string(d.defInt) + "."),
                std::string::npos);
    }
    if (d.kind == ConfigOption::O_String || d.kind == ConfigOption::O_Enum)
    {
      EXPECT_NE(doc.find(d.defText ? "\nThe default value is: " + std::string(d.defText) + "."
                                   : std::string("\nThe default value is empty.")),
                std::string::npos);
    }
  }
}

TEST(OptionHelpTexts, WordCheckNeedsWholeNames)
{
  struct Case
  {
    const char *text;
    const char *word;
    bool named;
  } cases[] = {
      {"Set EXTRACT_ALL to YES", "EXTRACT_ALL", true},
      {"EXTRACT_ALL_X only", "EXTRACT_ALL", false},
      {"see MY_EXTRACT_ALL", "EXTRACT_ALL", false},
      {"Chinese-Traditional", "Chinese", false},
      {"Chinese, Chinese-Traditional", "Chinese-Traditional", true},
      {"values: png.", "png", true},
  };
  for (const Case &c : cases) EXPECT_EQ(namesWord(c.text, c.word), c.named) << c.text << " / " << c.word;
}

} // namespace
