// The recoding wrapper: presents a translation whose literal texts are in
// another character set as one that speaks UTF-8.
#ifndef TRANSLATOR_TRANSLATORDECODER_H
#define TRANSLATOR_TRANSLATORDECODER_H

#include "translator/translator.h"

class TranslatorDecoder : public Translator
{
public:
  // Takes ownership of `translator`.
  explicit TranslatorDecoder(Translator *translator);
  ~TranslatorDecoder() override;
  TranslatorDecoder(const TranslatorDecoder &) = delete;
  TranslatorDecoder &operator=(const TranslatorDecoder &) = delete;

  // Converts from the translation's character set.  A text that does not
  // convert is returned as it is, with any byte that is not part of valid
  // UTF-8 replaced by U+FFFD, so the result is always valid UTF-8.
  QCString toUtf8(const QCString &s);
  // Converts into the translation's character set; a text that does not
  // convert completely is returned unchanged.
  QCString fromUtf8(const QCString &s);

  // Passed through unconverted.
  QCString updateNeededMessage() override { return m_translator->updateNeededMessage(); }
  QCString idLanguage() override { return m_translator->idLanguage(); }
  QCString latexLanguageSupportCommand() override { return m_translator->latexLanguageSupportCommand(); }
  QCString idLanguageCharset() override { return m_translator->idLanguageCharset(); }

  TRANSLATOR_TEXT_OPS(TRANSLATOR_DECLARE_OVERRIDE)

private:
  class Call;

  Translator *m_translator;
  void *m_toUtf8;
  void *m_fromUtf8;
};

#endif
