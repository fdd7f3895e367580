// Selection of the output language.
#ifndef TRANSLATOR_LANGUAGE_H
#define TRANSLATOR_LANGUAGE_H

#include "translator/translator.h"

// The translation every fixed output text comes from; null until the first
// setTranslator.
extern Translator *theTranslator;

// Installs the translation whose key matches langName (case-insensitively)
// in theTranslator, replacing and deleting the one before, and warns when it
// is out of date.  Without a match English is installed and false returned.
bool setTranslator(const char *langName);

// setTranslator, and the driver's warning when the language is not
// supported; shared by the configuration step and the template writers.
bool selectOutputLanguage(const char *langName);

#endif
