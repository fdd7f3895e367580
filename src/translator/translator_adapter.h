// Version adapters: a translation last brought up to date for release R
// derives from the adapter of R and answers every later operation in English.
#ifndef TRANSLATOR_TRANSLATOR_ADAPTER_H
#define TRANSLATOR_TRANSLATOR_ADAPTER_H

#include "translator/translator.h"
#include "translator/translator_en.h"

class TranslatorAdapterBase : public Translator
{
public:
  QCString updateNeededMessage() override = 0;

protected:
  // Two lines naming the language and the release, then an empty line.
  QCString createUpdateNeededMessage(const QCString &languageName, const QCString &versionString);

  TranslatorEnglish english;
};

#define TRANSLATOR_ADAPTER_FALLBACK(group, name, params, args)                                                         \
  QCString name params override { return english.name args; }

// Each adapter supplies the English texts of its own release group and
// names its release in the update warning.
#define TRANSLATOR_DEFINE_ADAPTER(cls, base, release, OPS)                                                             \
  class cls : public base                                                                                              \
  {                                                                                                                    \
  public:                                                                                                              \
    QCString updateNeededMessage() override { return createUpdateNeededMessage(idLanguage(), release); }               \
    OPS(TRANSLATOR_ADAPTER_FALLBACK)                                                                                   \
  };

TRANSLATOR_DEFINE_ADAPTER(TranslatorAdapter_1_8_4, TranslatorAdapterBase, "release 1.8.4", TRANSLATOR_OPS_1_8_4)
TRANSLATOR_DEFINE_ADAPTER(TranslatorAdapter_1_8_2, TranslatorAdapter_1_8_4, "release 1.8.2", TRANSLATOR_OPS_1_8_2)
TRANSLATOR_DEFINE_ADAPTER(TranslatorAdapter_1_8_0, TranslatorAdapter_1_8_2, "release 1.8.0", TRANSLATOR_OPS_1_8_0)
TRANSLATOR_DEFINE_ADAPTER(TranslatorAdapter_1_7_5, TranslatorAdapter_1_8_0, "release 1.7.5", TRANSLATOR_OPS_1_7_5)
TRANSLATOR_DEFINE_ADAPTER(TranslatorAdapter_1_6_3, TranslatorAdapter_1_7_5, "release 1.6.3", TRANSLATOR_OPS_1_6_3)
TRANSLATOR_DEFINE_ADAPTER(TranslatorAdapter_1_6_0, TranslatorAdapter_1_6_3, "release 1.6.0", TRANSLATOR_OPS_1_6_0)
TRANSLATOR_DEFINE_ADAPTER(TranslatorAdapter_1_5_4, TranslatorAdapter_1_6_0, "release 1.5.4", TRANSLATOR_OPS_1_5_4)
TRANSLATOR_DEFINE_ADAPTER(TranslatorAdapter_1_4_6, TranslatorAdapter_1_5_4, "release 1.4.6", TRANSLATOR_OPS_1_4_6)

#undef TRANSLATOR_DEFINE_ADAPTER

#endif
