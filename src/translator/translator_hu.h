// Hungarian, up to date with the texts of the base group only.  Its texts
// are ISO-8859-2; the language table wraps it in the recoding decoder.
#ifndef TRANSLATOR_TRANSLATOR_HU_H
#define TRANSLATOR_TRANSLATOR_HU_H

#include "translator/translator_adapter.h"

class TranslatorHungarian : public TranslatorAdapter_1_4_6
{
public:
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_OVERRIDE)
  TRANSLATOR_OPS_BASE(TRANSLATOR_DECLARE_OVERRIDE)
};

#endif
