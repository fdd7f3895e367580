#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/config.h"
#include "translator/language.h"
#include "translator/languagetable.h"
#include "translator/translator_en.h"
#include "translator/translator_kr.h"
#include "translator_calls.h"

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
      {"english", true}, {"ENGLISH", true},   {"English", true},  {"Klingon", false},
      {0, false},        {"english ", false}, {"german ", false}, {"", false},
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

// An installed translation that tells when it is deleted.
class ProbeTranslator : public TranslatorEnglish
{
public:
  explicit ProbeTranslator(bool *deleted) : m_deleted(deleted) {}
  ~ProbeTranslator() override { *m_deleted = true; }

private:
  bool *m_deleted;
};

TEST(Language, EachCallInstallsANewTranslator)
{
  bool deleted = false;
  Translator *probe = new ProbeTranslator(&deleted);
  delete theTranslator;
  theTranslator = probe; // owned by the language selection from now on
  EXPECT_TRUE(setTranslator("english"));
  EXPECT_TRUE(deleted) << "the translator before is deleted";
  ASSERT_NE(theTranslator, nullptr);
  EXPECT_NE(theTranslator, probe);
  EXPECT_EQ(dynamic_cast<ProbeTranslator *>(theTranslator), nullptr);
  EXPECT_STREQ(theTranslator->trFileList().data(), "File List");

  // An unknown name replaces it just the same.
  Translator *first = theTranslator;
  EXPECT_FALSE(setTranslator("Klingon"));
  EXPECT_NE(theTranslator, first);
  EXPECT_STREQ(theTranslator->idLanguage().data(), "english");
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

// Translations that are behind the English reference: selected by key in
// any case, warned about once, in the release their adapter names.
TEST(Language, OutOfDateTranslationsWarnOnce)
{
  struct Case
  {
    const char *key, *id, *release;
  };
  const Case cases[] = {
      {"turkish", "turkish", "1.7.5"},
      {"TURKISH", "turkish", "1.7.5"},
      {"Vietnamese", "vietnamese", "1.6.0"},
      {"macedonian", "macedonian", "1.6.0"},
      {"persian", "persian", "1.7.5"},
      {"Farsi", "persian", "1.7.5"},
      {"Hungarian", "hungarian", "1.4.6"},
      {"serbian", "serbian", "1.6.0"},
      {"Serbian-Cyrilic", "serbian", "1.6.0"},
      {"German", "german", "1.8.2"},
      {"czech", "czech", "1.8.2"},
      {"Russian", "russian", "1.7.5"},
      {"Chinese", "chinese", "1.8.2"},
      {"Chinese-Traditional", "chinese-traditional", "1.8.0"},
      {"french", "french", "1.8.0"},
      {"SPANISH", "spanish", "1.8.2"},
      {"Arabic", "arabic", "1.4.6"},
      {"AFRIKAANS", "afrikaans", "1.6.0"},
      {"Lithuanian", "lithuanian", "1.4.6"},
      {"catalan", "catalan", "1.8.0"},
      {"Italian", "italian", "1.8.2"},
      {"DUTCH", "dutch", "1.8.2"},
      {"danish", "danish", "1.8.0"},
      {"Brazilian", "brazil", "1.8.0"},
      {"portuguese", "portuguese", "1.8.0"},
      {"Japanese", "japanese", "1.6.0"},
      {"korean", "korean", "1.7.5"},
      {"esperanto", "esperanto", "1.8.2"},
      {"Finnish", "finnish", "1.6.0"},
      {"indonesian", "indonesian", "1.8.0"},
      {"ARMENIAN", "armenian", "1.8.0"},
      {"Ukrainian", "ukrainian", "1.8.2"},
      {"GREEK", "greek", "1.8.2"},
      {"Polish", "polish", "1.8.2"},
      {"croatian", "croatian", "1.8.2"},
      {"Slovene", "slovene", "1.4.6"},
      {"NORWEGIAN", "norwegian", "1.4.6"},
      {"Swedish", "swedish", "1.6.0"},
  };
  for (const Case &c : cases)
  {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(selectOutputLanguage(c.key)) << c.key;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("Warning: The selected output language \"") + c.id +
                                                          "\" has not been updated\nsince release " + c.release +
                                                          ".  As a result some sentences may appear in English.\n\n")
        << c.key;
    ASSERT_NE(theTranslator, nullptr);
    EXPECT_STREQ(theTranslator->idLanguage().data(), c.id);
  }
}

// A translation that answers every operation itself is selected silently.
TEST(Language, CompleteTranslationsSelectSilently)
{
  for (const char *key : {"romanian", "slovak", "Slovak"})
  {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(selectOutputLanguage(key)) << key;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << key;
    EXPECT_STREQ(theTranslator->idLanguage().data(), QCString(key).lower().data()) << key;
  }
  // A number text with no data counts as none: no plural ending, no crash.
  EXPECT_STREQ(theTranslator->trAndMore(QCString()).data(), "a  ďaľší...");
}

// Romanian writes s and t with cedilla in the texts up to release 1.5.4
// and with comma below in the later ones; the run sees both as they are.
TEST(Language, RomanianKeepsItsTwoSpellings)
{
  testing::internal::CaptureStderr();
  ASSERT_TRUE(setTranslator("romanian"));
  testing::internal::GetCapturedStderr();
  forEachTextOperation(*theTranslator, [&](TranslatorRelease group, const char *name, const QCString &r) {
    const std::string text = r.isNull() ? std::string() : std::string(r.data());
    static const char *const commaBelow[] = {"\xC8\x99", "\xC8\x9B"}, *const cedilla[] = {"\xC5\x9F", "\xC5\xA3"};
    for (const char *letter : group <= TranslatorRelease::r1_5_4 ? commaBelow : cedilla)
      EXPECT_EQ(text.find(letter), std::string::npos) << name << ": " << text;
  });
}

// The two Serbian keys differ only by the recoding wrapper, which leaves
// UTF-8 texts as they are.
TEST(Language, SerbianKeysGiveTheSameTexts)
{
  std::map<std::string, std::string> texts[2];
  const char *keys[2] = {"serbian", "serbian-cyrilic"};
  for (int i = 0; i < 2; ++i)
  {
    testing::internal::CaptureStderr();
    ASSERT_TRUE(selectOutputLanguage(keys[i]));
    testing::internal::GetCapturedStderr();
    forEachTextOperation(*theTranslator, [&](TranslatorRelease, const char *name, const QCString &r) {
      texts[i][name] = r.isNull() ? std::string() : std::string(r.data());
    });
  }
  EXPECT_FALSE(texts[0].empty());
  EXPECT_EQ(texts[0], texts[1]);
}

// A translation kept in a one-byte set reaches callers in UTF-8 both ways:
// its letters come out as UTF-8 and a name it is given keeps its letters.
TEST(Language, LegacySetTranslationSpeaksUtf8)
{
  testing::internal::CaptureStderr();
  ASSERT_TRUE(setTranslator("lithuanian"));
  testing::internal::GetCapturedStderr();
  EXPECT_STREQ(theTranslator->trClass(true, true).data(), "Klas\xC4\x97");
  EXPECT_STREQ(theTranslator->idLanguageCharset().data(), "iso-8859-13");
  EXPECT_STREQ(theTranslator->trClassDiagram("Vard\xC5\xB3").data(), "Paveldimumo diagrama Vard\xC5\xB3:");
  EXPECT_STREQ(theTranslator->trGeneratedFromFiles(CompoundTypeScope::Class, true).data(),
               "Dokumentacija \xC5\xA1iai klasei sugeneruota i\xC5\xA1 \xC5\xA1io failo:");
}

// The English variants keep the Japanese and Korean settings but every text
// is the English one, also after the recoding, and they warn about nothing.
TEST(Language, EnglishVariantsOfJapaneseAndKorean)
{
  struct Case
  {
    const char *key, *charset, *latex, *ansicp, *charSet;
  };
  const Case cases[] = {
      {"japanese-en", "euc-jp", "", "932", "128"},
      {"Korean-En", "euc-kr", "\\usepackage{hfont}\n", "949", "129"},
  };
  TranslatorEnglish en;
  std::map<std::string, std::string> english;
  forEachTextOperation(en, [&](TranslatorRelease, const char *name, const QCString &r) {
    english[name] = r.isNull() ? std::string() : std::string(r.data());
  });
  for (const Case &c : cases)
  {
    testing::internal::CaptureStderr();
    ASSERT_TRUE(selectOutputLanguage(c.key)) << c.key;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.key;
    EXPECT_STREQ(theTranslator->idLanguage().data(), QCString(c.key).lower().data());
    EXPECT_STREQ(theTranslator->idLanguageCharset().data(), c.charset);
    EXPECT_EQ(std::string(qTextOrEmpty(theTranslator->latexLanguageSupportCommand())), c.latex) << c.key;
    std::map<std::string, std::string> texts;
    forEachTextOperation(*theTranslator, [&](TranslatorRelease, const char *name, const QCString &r) {
      texts[name] = r.isNull() ? std::string() : std::string(r.data());
    });
    EXPECT_EQ(texts["trRTFansicp"], c.ansicp) << c.key;
    EXPECT_EQ(texts["trRTFCharSet"], c.charSet) << c.key;
    texts["trRTFansicp"] = english["trRTFansicp"];
    texts["trRTFCharSet"] = english["trRTFCharSet"];
    EXPECT_EQ(texts, english) << c.key;
  }
}

// The double-byte translations keep their own set inside and speak UTF-8
// through the selection.
TEST(Language, DoubleByteTranslationsSpeakUtf8)
{
  TranslatorKorean korean;
  EXPECT_STREQ(korean.trMainPage().data(), "\xB8\xDE\xC0\xCE\x20\xC6\xE4\xC0\xCC\xC1\xF6");
  testing::internal::CaptureStderr();
  ASSERT_TRUE(setTranslator("korean"));
  testing::internal::GetCapturedStderr();
  EXPECT_STREQ(theTranslator->trMainPage().data(), "메인 페이지");
  EXPECT_STREQ(theTranslator->trCompoundReference("geo::Circle", CompoundTypeScope::Class, false).data(),
               "geo::Circle 클래스 참조");
  // A name outside EUC-KR comes back whole.
  EXPECT_STREQ(theTranslator->trFileReference("ไทย.h").data(), "ไทย.h 파일 참조");

  testing::internal::CaptureStderr();
  ASSERT_TRUE(setTranslator("japanese"));
  testing::internal::GetCapturedStderr();
  EXPECT_STREQ(theTranslator->trCompoundReference("名前", CompoundTypeScope::Class, true).data(),
               "クラス テンプレート 名前");
}

// Japanese names the member functions after the language the project is
// written in, read at each call.
TEST(Language, JapaneseMemberFunctionTitleFollowsJava)
{
  bool &java = Config_getBool("OPTIMIZE_OUTPUT_JAVA");
  const bool saved = java;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(setTranslator("japanese"));
  testing::internal::GetCapturedStderr();
  for (bool on : {true, false})
  {
    java = on;
    Config::optionsChanged();
    EXPECT_STREQ(theTranslator->trMemberFunctionDocumentation().data(), on ? "メソッド" : "関数");
  }
  java = saved;
  Config::optionsChanged();
}

} // namespace

namespace
{

struct TableRow
{
  const char *key;
  const char *offered; // "" when not offered
  bool translated;
};

#define LUMENTA_TABLE_ROW(key, offered, translated) {key, offered, translated},
const TableRow k_tableRows[] = {LUMENTA_LANGUAGE_ROWS(LUMENTA_TABLE_ROW)};
#undef LUMENTA_TABLE_ROW

} // namespace

// The option offers the table's values in the table's order, each selects
// its translation where the table has one, and the help text names the same
// values and those without a translation.
TEST(Language, OfferedLanguagesAreTheTables)
{
  ConfigOption *option = Config::instance()->get("OUTPUT_LANGUAGE");
  ASSERT_NE(option, nullptr);
  ASSERT_EQ(option->kind(), ConfigOption::O_Enum);
  std::vector<std::string> offered;
  for (QListIterator<char> it = static_cast<ConfigEnum *>(option)->iterator(); it.current(); ++it)
    offered.push_back(it.current());
  std::vector<std::string> expected;
  for (const TableRow &row : k_tableRows)
  {
    if (!*row.offered) continue;
    expected.push_back(row.offered);
    testing::internal::CaptureStderr();
    EXPECT_EQ(setTranslator(row.offered), row.translated) << row.offered;
    testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(offered, expected);
  std::vector<std::string> untranslated;
  for (const TableRow &row : k_tableRows)
    if (*row.offered && !row.translated) untranslated.push_back(row.offered);
  setTranslator("english");

  std::string sentence = "Possible values are:";
  for (size_t i = 0; i < offered.size(); i++)
    sentence += (i == 0 ? " " : i + 1 == offered.size() ? " and " : ", ") + offered[i];
  sentence += ".";
  std::string doc = option->docs().data();
  const size_t at = doc.find("Possible values are:");
  ASSERT_NE(at, std::string::npos);
  const size_t end = doc.find("\nThe default value", at);
  ASSERT_NE(end, std::string::npos);
  std::string found = doc.substr(at, end - at);
  std::replace(found.begin(), found.end(), '\n', ' ');
  EXPECT_EQ(found, sentence);

  // The help names exactly the values without texts, from the same table.
  std::string except = "Every value below has its texts";
  for (size_t i = 0; i < untranslated.size(); i++)
    except += (i == 0 ? " except " : i + 1 == untranslated.size() ? " and " : ", ") + untranslated[i];
  except += untranslated.empty() ? "." : ":";
  std::string flat = doc;
  std::replace(flat.begin(), flat.end(), '\n', ' ');
  EXPECT_NE(flat.find(except), std::string::npos) << flat;
}

namespace
{

struct Translation
{
  const char *key;
  Translator *(*create)();
  const char *charset;
  bool wrapped;
  const char *help; // idLanguage() keying a help id, or null
};

template <class T>
Translator *make()
{
  return new T;
}

#define LUMENTA_TRANSLATION_ROW(key, cls, charset, wrapped, help) {key, make<cls>, charset, wrapped, help},
const Translation k_translations[] = {LUMENTA_TRANSLATIONS(LUMENTA_TRANSLATION_ROW)};
#undef LUMENTA_TRANSLATION_ROW

} // namespace

// A wrapped class is decoded from the set it names, so its literals must be
// compiled into that set; an unwrapped one goes out as compiled, in UTF-8.
// A help id is keyed by the idLanguage() of the row's class.
TEST(Language, TableAgreesWithTheClasses)
{
  for (const Translation &row : k_translations)
  {
    std::unique_ptr<Translator> tr(row.create());
    if (row.wrapped)
      EXPECT_EQ(qstricmp(row.charset, tr->idLanguageCharset().data()), 0)
          << row.key << ": compiled into " << row.charset << ", says " << tr->idLanguageCharset().data();
    else
      EXPECT_EQ(qstricmp(row.charset, "UTF-8"), 0) << row.key;
    if (row.help)
    {
      EXPECT_STREQ(tr->idLanguage().data(), row.help) << row.key;
    }
  }
}
