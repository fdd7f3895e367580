#include <gtest/gtest.h>

#include <string>

#include "translator/translator_adapter.h"
#include "translator_calls.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace
{

#define TEST_OWN_TEXT(group, name, params, args)                                                                       \
  QCString name params override { return "own"; }

// The language a test translation names, on top of the adapter it derives from.
template <class Adapter>
class Klingon : public Adapter
{
public:
  QCString idLanguage() override { return "klingon"; }
  QCString latexLanguageSupportCommand() override { return ""; }
  QCString idLanguageCharset() override { return "utf-8"; }
};

// Test translations covering the interface up to the adapter they derive
// from; everything later must come from the chain.
class Klingon146 : public Klingon<TranslatorAdapter_1_4_6>
{
public:
  TRANSLATOR_OPS_BASE(TEST_OWN_TEXT)
};

class Klingon160 : public Klingon<TranslatorAdapter_1_6_0>
{
public:
  TRANSLATOR_OPS_BASE(TEST_OWN_TEXT)
  TRANSLATOR_OPS_1_4_6(TEST_OWN_TEXT)
  TRANSLATOR_OPS_1_5_4(TEST_OWN_TEXT)
};

// Overrides the whole chain and still warns.
class KlingonComplete : public Klingon<TranslatorAdapter_1_8_2>
{
public:
  TRANSLATOR_TEXT_OPS(TEST_OWN_TEXT)
};

// The message as the adapters give it: two blanks after the full stop.
std::string updateMessage(const char *release)
{
  return std::string("The selected output language \"klingon\" has not been updated\nsince ") + release +
         ".  As a result some sentences may appear in English.\n\n";
}

TEST(TranslatorAdapter, UpdateMessageNamesTheNearestAdapter)
{
  Klingon146 k146;
  Klingon160 k160;
  KlingonComplete complete;
  EXPECT_EQ(qTextOrEmpty(k146.updateNeededMessage()), updateMessage("release 1.4.6"));
  EXPECT_EQ(qTextOrEmpty(k160.updateNeededMessage()), updateMessage("release 1.6.0"));
  EXPECT_EQ(qTextOrEmpty(complete.updateNeededMessage()), updateMessage("release 1.8.2"));
}

// Each operation either comes from the translation or, for the releases the
// translation does not cover, is exactly the English text.
void expectFallbacks(Translator &tr, TranslatorRelease firstInherited)
{
  TranslatorEnglish en;
  std::vector<QCString> english;
  forEachTextOperation(en, [&](TranslatorRelease, const char *, const QCString &r) { english.push_back(r); });
  size_t i = 0;
  forEachTextOperation(tr, [&](TranslatorRelease group, const char *name, const QCString &r) {
    ASSERT_LT(i, english.size());
    if (group >= firstInherited)
      EXPECT_STREQ(qTextOrEmpty(r), qTextOrEmpty(english[i])) << name;
    else
      EXPECT_STREQ(qTextOrEmpty(r), "own") << name;
    ++i;
  });
  EXPECT_EQ(i, english.size());
}

TEST(TranslatorAdapter, LaterReleasesComeInEnglish)
{
  Klingon146 k146;
  Klingon160 k160;
  KlingonComplete complete;
  expectFallbacks(k146, TranslatorRelease::r1_4_6);
  expectFallbacks(k160, TranslatorRelease::r1_6_0);
  // Past the last group: nothing inherited.
  forEachTextOperation(complete, [](TranslatorRelease, const char *name, const QCString &r) {
    EXPECT_STREQ(qTextOrEmpty(r), "own") << name;
  });
  EXPECT_STREQ(k146.trSingletonReference("X").data(), "X Singleton Reference");
  EXPECT_STREQ(k146.trCallerGraph().data(), "Here is the caller graph for this function:");
}

} // namespace
