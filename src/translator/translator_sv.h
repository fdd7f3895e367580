// Swedish, up to date with the texts of release 1.5.4.
#ifndef TRANSLATOR_TRANSLATOR_SV_H
#define TRANSLATOR_TRANSLATOR_SV_H

#include "translator/translator_adapter.h"

class TranslatorSwedish : public TranslatorAdapter_1_6_0
{
public:
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_OVERRIDE)
  TRANSLATOR_OPS_BASE(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_4_6(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_5_4(TRANSLATOR_DECLARE_OVERRIDE)

protected:
  // base, its first byte through toupper when capital, then the plural
  // suffix unless singular; only ASCII first letters come here.
  QCString createNoun(bool first_capital, bool singular, const char *base, const char *plurSuffix);
};

#endif
