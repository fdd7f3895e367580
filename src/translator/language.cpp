#include "translator/language.h"

#include "config/message.h"
#include "translator/translator_cz.h"
#include "translator/translator_de.h"
#include "translator/translator_dk.h"
#include "translator/translator_cn.h"
#include "translator/translator_am.h"
#include "translator/translator_ar.h"
#include "translator/translator_br.h"
#include "translator/translator_ca.h"
#include "translator/translator_en.h"
#include "translator/translator_eo.h"
#include "translator/translator_es.h"
#include "translator/translator_fi.h"
#include "translator/translator_fa.h"
#include "translator/translator_hu.h"
#include "translator/translator_id.h"
#include "translator/translator_je.h"
#include "translator/translator_jp.h"
#include "translator/translator_ke.h"
#include "translator/translator_kr.h"
#include "translator/translator_fr.h"
#include "translator/translator_it.h"
#include "translator/translator_lt.h"
#include "translator/translator_mk.h"
#include "translator/translator_nl.h"
#include "translator/translator_pt.h"
#include "translator/translator_sr.h"
#include "translator/translator_sk.h"
#include "translator/translator_ua.h"
#include "translator/translator_gr.h"
#include "translator/translator_pl.h"
#include "translator/translator_hr.h"
#include "translator/translator_si.h"
#include "translator/translator_ro.h"
#include "translator/translator_no.h"
#include "translator/translator_sv.h"
#include "translator/translator_ru.h"
#include "translator/translator_tr.h"
#include "translator/translator_tw.h"
#include "translator/translator_vi.h"
#include "translator/translator_za.h"
#include "translator/translatordecoder.h"
#include "util/util.h"

Translator *theTranslator = 0;

// Texts are printed as they are, never taken as a format.
static void warnUncond(const char *text)
{
  warn_uncond("%s", text);
}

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

// Keys in comparison order; the first that matches wins.
static const LanguageKey g_languageKeys[] = {
    {"english", create<TranslatorEnglish>, false},
    {"dutch", create<TranslatorDutch>, false},
    {"armenian", create<TranslatorArmenian>, false},
    {"swedish", create<TranslatorSwedish>, true},
    {"czech", create<TranslatorCzech>, false},
    {"french", create<TranslatorFrench>, true},
    {"indonesian", create<TranslatorIndonesian>, true},
    {"italian", create<TranslatorItalian>, false},
    {"german", create<TranslatorGerman>, false},
    {"japanese", create<TranslatorJapanese>, true},
    {"japanese-en", create<TranslatorJapaneseEn>, true},
    {"spanish", create<TranslatorSpanish>, false},
    {"finnish", create<TranslatorFinnish>, false},
    {"russian", create<TranslatorRussian>, true},
    {"croatian", create<TranslatorCroatian>, false},
    {"polish", create<TranslatorPolish>, false},
    {"portuguese", create<TranslatorPortuguese>, false},
    {"hungarian", create<TranslatorHungarian>, true},
    {"korean", create<TranslatorKorean>, true},
    {"korean-en", create<TranslatorKoreanEn>, true},
    {"romanian", create<TranslatorRomanian>, true},
    {"slovene", create<TranslatorSlovene>, true},
    {"chinese", create<TranslatorChinese>, false},
    {"chinese-traditional", create<TranslatorChinesetraditional>, true},
    {"norwegian", create<TranslatorNorwegian>, true},
    {"brazilian", create<TranslatorBrazilian>, false},
    {"danish", create<TranslatorDanish>, true},
    {"slovak", create<TranslatorSlovak>, false},
    {"ukrainian", create<TranslatorUkrainian>, false},
    {"greek", create<TranslatorGreek>, false},
    {"serbian", create<TranslatorSerbian>, true},
    {"serbian-cyrilic", create<TranslatorSerbian>, false},
    {"catalan", create<TranslatorCatalan>, false},
    {"lithuanian", create<TranslatorLithuanian>, true},
    {"afrikaans", create<TranslatorAfrikaans>, true},
    {"arabic", create<TranslatorArabic>, false},
    {"persian", create<TranslatorPersian>, false},
    {"farsi", create<TranslatorPersian>, false},
    {"macedonian", create<TranslatorMacedonian>, false},
    {"vietnamese", create<TranslatorVietnamese>, false},
    {"turkish", create<TranslatorTurkish>, false},
    {"esperanto", create<TranslatorEsperanto>, false},
};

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
