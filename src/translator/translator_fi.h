// Finnish, up to date with the texts of release 1.5.4.
#ifndef TRANSLATOR_TRANSLATOR_FI_H
#define TRANSLATOR_TRANSLATOR_FI_H

#include "translator/translator_adapter.h"

class TranslatorFinnish : public TranslatorAdapter_1_6_0
{
public:
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_OVERRIDE)
  TRANSLATOR_OPS_BASE(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_4_6(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_5_4(TRANSLATOR_DECLARE_OVERRIDE)
};

#endif
