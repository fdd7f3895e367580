#include "translator/translator_je.h"

QCString TranslatorJapaneseEn::idLanguage() { return "japanese-en"; }
// No language lines, as for Japanese: the header writes this text into the
// preamble as it is, and a bare word there would stop the LaTeX run.
QCString TranslatorJapaneseEn::latexLanguageSupportCommand() { return QCString(); }
QCString TranslatorJapaneseEn::idLanguageCharset() { return "euc-jp"; }
QCString TranslatorJapaneseEn::trRTFansicp() { return "932"; }
QCString TranslatorJapaneseEn::trRTFCharSet() { return "128"; }
