// The English reference translation and default output language.
#ifndef TRANSLATOR_TRANSLATOR_EN_H
#define TRANSLATOR_TRANSLATOR_EN_H

#include "translator/translator.h"

// Implements every operation, in plain ASCII; the version adapters take their
// English fall-back texts from it.
class TranslatorEnglish : public Translator
{
public:
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_OVERRIDE)
  TRANSLATOR_TEXT_OPS(TRANSLATOR_DECLARE_OVERRIDE)
};

#endif
