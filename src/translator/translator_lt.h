// Lithuanian, up to date with the base texts; its literals are ISO 8859-13
// and reach the output only through the recoding wrapper.
#ifndef TRANSLATOR_TRANSLATOR_LT_H
#define TRANSLATOR_TRANSLATOR_LT_H

#include "translator/translator_adapter.h"

class TranslatorLithuanian : public TranslatorAdapter_1_4_6
{
public:
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_OVERRIDE)
  TRANSLATOR_OPS_BASE(TRANSLATOR_DECLARE_OVERRIDE)
};

#endif
