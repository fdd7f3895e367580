/*
 * Checks two language helpers against fixed byte strings: the article ending chosen from a first
 * character, and the replacement of ASCII digits by Farsi ones.
 */
#include <gtest/gtest.h>

#include "translator/translator_helpers.h"

TEST(TranslatorHelpers, HungarianArticleEnding)
{
  struct Case
  {
    char c;
    const char *ending;
  };
  // Both endings are two characters long. Only consonants get the blanks; vowels, y, digits, signs
  // and bytes above 0x7F get "z ".
  const Case cases[] = {{'b', "  "},  {'B', "  "}, {'z', "  "}, {'Z', "  "},        {'x', "  "},
                        {'a', "z "},  {'A', "z "}, {'e', "z "}, {'i', "z "},        {'o', "z "},
                        {'u', "z "},  {'y', "z "}, {'Y', "z "}, {'1', "z "},        {'_', "z "},
                        {'\0', "z "}, {'[', "z "}, {'@', "z "}, {(char)0xC1, "z "}, {(char)0xE9, "z "}};
  for (const Case &c : cases) EXPECT_STREQ(zed(c.c), c.ending) << (int)(unsigned char)c.c;
}

TEST(TranslatorHelpers, FarsiDigits)
{
  // Each digit becomes two UTF-8 bytes, 0xDB and 0xB0 plus its value, so '2' gives DB B2.
  EXPECT_STREQ(convertDigitsToFarsi("2013").data(), "\xDB\xB2\xDB\xB0\xDB\xB1\xDB\xB3");
  EXPECT_STREQ(convertDigitsToFarsi("0-9").data(), "\xDB\xB0-\xDB\xB9");
  EXPECT_STREQ(convertDigitsToFarsi("no digits").data(), "no digits");
  // Multi-byte text stays intact around the digits.
  EXPECT_STREQ(convertDigitsToFarsi("\xD8\xB3 5").data(), "\xD8\xB3 \xDB\xB5");
  EXPECT_TRUE(convertDigitsToFarsi("").isEmpty());
}
