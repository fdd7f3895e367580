// Slovene, up to date with the base texts.
#ifndef TRANSLATOR_TRANSLATOR_SI_H
#define TRANSLATOR_TRANSLATOR_SI_H

#include "translator/translator_adapter.h"

class TranslatorSlovene : public TranslatorAdapter_1_4_6
{
public:
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_OVERRIDE)
  TRANSLATOR_OPS_BASE(TRANSLATOR_DECLARE_OVERRIDE)
};

#endif
