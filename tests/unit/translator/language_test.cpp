#include <gtest/gtest.h>

#include <string>

#include "translator/language.h"

namespace
{

struct SelectCase
{
  const char *name;
  bool supported;
};

TEST(Language, SetTranslator)
{
  const SelectCase cases[] = {
      {"english", true}, {"ENGLISH", true}, {"English", true}, {"Klingon", false}, {0, false},
      {"english ", false}, {"german ", false}, {"", false},
      // Known key whose translation is not part of the build yet.
      {"esperanto", false},
  };
  for (const SelectCase &c : cases)
  {
    testing::internal::CaptureStderr();
    EXPECT_EQ(setTranslator(c.name), c.supported) << (c.name ? c.name : "(null)");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << (c.name ? c.name : "(null)");
    ASSERT_NE(theTranslator, nullptr);
    EXPECT_STREQ(theTranslator->idLanguage().data(), "english");
  }
}

TEST(Language, EachCallInstallsANewTranslator)
{
  setTranslator("english");
  Translator *first = theTranslator;
  EXPECT_STREQ(first->trFileList().data(), "File List");
  setTranslator("english");
  // The first one is gone (the leak checker sees to that); the second answers.
  EXPECT_STREQ(theTranslator->trFileList().data(), "File List");
}

TEST(Language, UnsupportedLanguageIsReported)
{
  testing::internal::CaptureStderr();
  EXPECT_FALSE(selectOutputLanguage("Klingon"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: Output language Klingon not supported! Using English instead.\n");
  EXPECT_STREQ(theTranslator->idLanguage().data(), "english");

  testing::internal::CaptureStderr();
  EXPECT_TRUE(selectOutputLanguage("English"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
