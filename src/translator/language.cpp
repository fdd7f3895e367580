#include "translator/language.h"

#include "config/message.h"
#include "translator/languagetable.h"
#include "translator/translatordecoder.h"
#include "util/util.h"

Translator *theTranslator = 0;

// Texts are printed as they are, never taken as a format.
static void warnUncond(const char *text) { warn_uncond("%s", text); }

template <class T>
static Translator *create()
{
  return new T;
}

namespace
{
struct LanguageKey
{
  const char *key;
  Translator *(*create)();
  bool wrapped; // literal texts not in UTF-8
};
} // namespace

// The keys of the language table; no two are equal.
#define LUMENTA_LANGUAGE_KEY(key, cls, charset, wrapped, help) {key, create<cls>, wrapped},
static const LanguageKey g_languageKeys[] = {LUMENTA_TRANSLATIONS(LUMENTA_LANGUAGE_KEY)};
#undef LUMENTA_LANGUAGE_KEY

static QCString formatDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                               bool includeTime)
{
  return theTranslator->trDateTime(year, month, day, dayOfWeek, hour, minutes, seconds, includeTime);
}

// The old object goes as soon as the new one is in place; callers keep
// only texts, never the translator.
static void install(Translator *translator)
{
  Translator *old = theTranslator;
  theTranslator = translator;
  delete old;
  setDateTimeFormatter(formatDateTime); // the date texts of the utilities follow the language
}

bool setTranslator(const char *langName)
{
  for (const LanguageKey &entry : g_languageKeys)
  {
    if (qstricmp(langName, entry.key) != 0) continue;
    Translator *translator = entry.create();
    if (entry.wrapped) translator = new TranslatorDecoder(translator);
    install(translator);
    QCString msg = theTranslator->updateNeededMessage();
    if (!msg.isEmpty()) warnUncond(msg.data());
    return true;
  }
  install(new TranslatorEnglish);
  return false;
}

bool selectOutputLanguage(const char *langName)
{
  if (setTranslator(langName)) return true;
  QCString msg = QCString("Output language ") + langName + " not supported! Using English instead.\n";
  warnUncond(msg.data());
  return false;
}
