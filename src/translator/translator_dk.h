// Danish, up to date with the texts of release 1.7.5; its literals are ISO-8859-1.
#ifndef TRANSLATOR_TRANSLATOR_DK_H
#define TRANSLATOR_TRANSLATOR_DK_H

#include "translator/translator_adapter.h"

class TranslatorDanish : public TranslatorAdapter_1_8_0
{
public:
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_OVERRIDE)
  TRANSLATOR_OPS_BASE(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_4_6(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_5_4(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_6_0(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_6_3(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_7_5(TRANSLATOR_DECLARE_OVERRIDE)

protected:
  // base with its first byte upper-cased when first_capital, then
  // plurSuffix unless singular.
  QCString createNoun(bool first_capital, bool singular, const char *base, const char *plurSuffix);
};

#endif
