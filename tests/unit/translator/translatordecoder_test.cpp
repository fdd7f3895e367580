/*
 * Wraps a Latin-1 translation in TranslatorDecoder and checks the bytes that come out. Names go in
 * as UTF-8, the wrapped object works in its own character set, and the result has to be UTF-8
 * again, even when a name has no form in that set or is not valid text. Fixed cases pin exact
 * bytes, a comparison with plain English covers the forwarding of each operation, and mutated
 * input is checked only for validity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/portable.h"
#include "testsupport/mutate.h"
#include "translator/translator_en.h"
#include "translator/translatordecoder.h"
#include "translator_calls.h"

namespace
{

// English texts with one German sentence in Latin-1 (0xFC is u-umlaut).
class Latin1Translation : public TranslatorEnglish
{
public:
  // Keeps the pointer without copying the text, so the argument has to outlive the object; the
  // string literals used here do.
  explicit Latin1Translation(const char *charset = "iso-8859-1") : m_charset(charset) {}
  QCString idLanguageCharset() override { return m_charset; }
  QCString updateNeededMessage() override { return "out of date\n"; }
  // The lone byte 0xFC is right in Latin-1 but never valid in UTF-8, so a conversion that was left
  // out shows at once.
  QCString trClassDiagram(const char *clName) override { return QCString("Diagramm f\xFCr ") + clName + ":"; }
  // Shows what reached the translation.
  QCString trFileReference(const char *fileName) override { return QCString(fileName ? "[" : "(null)") + fileName; }

private:
  const char *m_charset;
};

// Independent check: a UTF-8 to UTF-8 conversion accepts only valid text.
bool isValidUtf8(const QCString &s)
{
  // An empty string may have a null data pointer, from which std::string must not be built.
  if (s.isEmpty()) return true;
  void *cd = portable_iconv_open("UTF-8", "UTF-8");
  std::string copy(s.data());
  // Four bytes per input byte and a few more, so a full output buffer cannot be the reason for a
  // failure.
  std::vector<char> out(copy.size() * 4 + 4);
  char *in = &copy[0], *o = out.data();
  size_t inLeft = copy.size(), outLeft = out.size();
  size_t r = portable_iconv(cd, &in, &inLeft, &o, &outLeft);
  portable_iconv_close(cd);
  // iconv returns (size_t)-1 for an invalid or a cut-off sequence; inLeft has to be 0 as well, so
  // that the whole text was examined.
  return r != (size_t)-1 && inLeft == 0;
}

struct NameCase
{
  const char *what;
  const char *name;
  const char *expected;
};

TEST(TranslatorDecoder, NamesInAndTextsOutAreUtf8)
{
  // The literals are split after some \x escapes because a hex escape takes in every hex digit
  // that follows: "\x9Fe" would be read as one escape.
  const NameCase cases[] = {
      {"ascii", "Foo", "Diagramm f\xC3\xBCr Foo:"},
      {"latin-1 name",
       "Gr\xC3\xBC\xC3\x9F"
       "e",
       "Diagramm f\xC3\xBCr Gr\xC3\xBC\xC3\x9F"
       "e:"},
      // Outside Latin-1: the name comes out as it went in, not encoded twice.
      {"cjk name", "Klasse\xE6\xBC\xA2", "Diagramm f\xC3\xBCr Klasse\xE6\xBC\xA2:"},
      {"mixed name", "\xC3\xA9t\xE2\x82\xAC", "Diagramm f\xC3\xBCr \xC3\xA9t\xE2\x82\xAC:"},
      // Not UTF-8 at all: the result still is.
      {"broken name",
       "A\xFF"
       "B",
       "Diagramm f\xC3\xBCr A\xEF\xBF\xBD"
       "B:"},
  };
  // The test keeps no pointer to the translation, so only the decoder can release it.
  TranslatorDecoder dec(new Latin1Translation);
  for (const NameCase &c : cases)
  {
    QCString r = dec.trClassDiagram(c.name);
    EXPECT_STREQ(r.data(), c.expected) << c.what;
    EXPECT_TRUE(isValidUtf8(r)) << c.what;
  }
}

TEST(TranslatorDecoder, TwoNamesOfWhichOneDoesNotConvert)
{
  TranslatorDecoder dec(new Latin1Translation);
  // One name fits Latin-1 and the other does not, in the same call; each has to come out as it
  // went in.
  EXPECT_STREQ(dec.trInheritedFrom("\xC3\x96"
                                   "ffentlich",
                                   "\xE6\xBC\xA2")
                   .data(),
               "\xC3\x96"
               "ffentlich inherited from \xE6\xBC\xA2");
  EXPECT_STREQ(dec.trInheritedFrom("\xE4\xB8\x80", "\xE6\xBC\xA2").data(), "\xE4\xB8\x80 inherited from \xE6\xBC\xA2");
  QCString file("\xE6\xBC\xA2.cpp");
  EXPECT_STREQ(dec.trSourceFile(file).data(), "\xE6\xBC\xA2.cpp Source File");
  // The argument is the caller's own object, so it must still hold the original name after the
  // call.
  EXPECT_STREQ(file.data(), "\xE6\xBC\xA2.cpp");
}

TEST(TranslatorDecoder, NullStaysNull)
{
  TranslatorDecoder dec(new Latin1Translation);
  // A null name has to arrive as null and not as "", which the translation would answer with "[".
  EXPECT_STREQ(dec.trFileReference(0).data(), "(null)");
  EXPECT_STREQ(dec.trFileReference("\xC3\xA4").data(), "[\xC3\xA4");
  EXPECT_STREQ(dec.trGeneratedAt("today", 0).data(), "Generated on today by");
}

TEST(TranslatorDecoder, IdentificationPassesThrough)
{
  TranslatorDecoder dec(new Latin1Translation);
  EXPECT_STREQ(dec.idLanguage().data(), "english");
  EXPECT_STREQ(dec.idLanguageCharset().data(), "iso-8859-1");
  EXPECT_STREQ(dec.updateNeededMessage().data(), "out of date\n");
  EXPECT_TRUE(dec.latexLanguageSupportCommand().isEmpty());
}

TEST(TranslatorDecoder, Directions)
{
  TranslatorDecoder latin1(new Latin1Translation);
  // 0xE5 is split into its top two and lower six bits: 0xC0 + 3 and 0x80 + 0x25 give C3 A5.
  EXPECT_STREQ(latin1.toUtf8("\xE5").data(), "\xC3\xA5");
  EXPECT_STREQ(latin1.fromUtf8("\xC3\xA5").data(), "\xE5");
  EXPECT_STREQ(latin1.fromUtf8("\xE6\xBC\xA2").data(), "\xE6\xBC\xA2"); // does not fit: unchanged
  EXPECT_TRUE(latin1.toUtf8(QCString()).isEmpty());

  TranslatorDecoder utf8(new Latin1Translation("UTF-8"));
  EXPECT_STREQ(utf8.toUtf8("\xE6\xBC\xA2").data(), "\xE6\xBC\xA2");
  // The lead byte 0xC3 lacks its second byte and becomes U+FFFD, the bytes EF BF BD.
  EXPECT_STREQ(utf8.toUtf8("a\xC3").data(), "a\xEF\xBF\xBD"); // invalid in its own set

  // An unknown set makes both directions pass-through; names still arrive intact.
  TranslatorDecoder unknown(new Latin1Translation("no-such-charset"));
  EXPECT_STREQ(unknown.fromUtf8("\xC3\xA5").data(), "\xC3\xA5");
  EXPECT_STREQ(unknown.toUtf8("\xC3\xA5").data(), "\xC3\xA5");
  // The translation's own 0xFC cannot be converted and is replaced, while the name is kept.
  EXPECT_STREQ(unknown.trClassDiagram("\xE6\xBC\xA2").data(), "Diagramm f\xEF\xBF\xBDr \xE6\xBC\xA2:");

  TranslatorDecoder unnamed(new Latin1Translation(""));
  EXPECT_STREQ(unnamed.trClassDiagram("\xE6\xBC\xA2").data(), "Diagramm f\xEF\xBF\xBDr \xE6\xBC\xA2:");
}

// Every operation is forwarded: around the (ASCII) English texts the wrapper
// changes nothing.
TEST(TranslatorDecoder, ForwardsEveryOperation)
{
  TranslatorEnglish en;
  std::vector<QCString> english;
  forEachTextOperation(en, [&](TranslatorRelease, const char *, const QCString &r) { english.push_back(r); });
  for (const char *charset : {"iso-8859-1", "UTF-8", "euc-jp"})
  {
    TranslatorDecoder dec(new Latin1Translation(charset));
    size_t i = 0;
    forEachTextOperation(dec, [&](TranslatorRelease, const char *name, const QCString &r) {
      // These two are overridden in Latin1Translation and differ from the English texts by design.
      if (std::string(name) != "trClassDiagram" && std::string(name) != "trFileReference")
      {
        EXPECT_STREQ(qTextOrEmpty(r), qTextOrEmpty(english[i])) << charset << " " << name;
      }
      // Counts the skipped operations too, or the later ones would be compared with the wrong
      // English text.
      ++i;
    });
    EXPECT_EQ(i, english.size());
  }
}

// Mutated byte strings: whatever comes in, what goes out is valid UTF-8.
TEST(TranslatorDecoder, AnyBytesGiveValidUtf8)
{
  const char *seeds[] = {"Gr\xC3\xBC\xC3\x9F"
                         "e",
                         "\xE6\xBC\xA2\xE5\xAD\x97", "\xF0\x9F\x98\x80x", "plain"};
  TranslatorDecoder latin1(new Latin1Translation);
  TranslatorDecoder eucjp(new Latin1Translation("euc-jp"));
  // The texts are C strings: no NUL among the bytes written.
  std::string noNul;
  for (int c = 1; c < 256; c++) noNul += (char)c;
  Mutator mutate(5);
  mutate.alphabet(noNul);
  for (const char *seed : seeds)
  {
    std::vector<std::string> inputs = truncations(seed);
    inputs.push_back(seed);
    for (int round = 0; round < 3; round++)
      for (const std::string &cut : truncations(seed)) inputs.push_back(mutate(cut));
    for (const std::string &s : inputs)
    {
      QCString in(s.c_str());
      // The same two decoders take every input, so a state left behind by one broken string could
      // show in the next.
      for (TranslatorDecoder *dec : {&latin1, &eucjp})
      {
        EXPECT_TRUE(isValidUtf8(dec->trClassDiagram(in))) << s;
        EXPECT_TRUE(isValidUtf8(dec->toUtf8(in))) << s;
      }
    }
  }
}

} // namespace
