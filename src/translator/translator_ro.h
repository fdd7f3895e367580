// Romanian, up to date with every text operation: no update warning.
#ifndef TRANSLATOR_TRANSLATOR_RO_H
#define TRANSLATOR_TRANSLATOR_RO_H

#include "translator/translator.h"

class TranslatorRomanian : public Translator
{
public:
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_OVERRIDE)
  TRANSLATOR_TEXT_OPS(TRANSLATOR_DECLARE_OVERRIDE)
};

#endif
