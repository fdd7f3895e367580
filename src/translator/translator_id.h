// Indonesian, up to date with the texts of release 1.7.5.  It declares
// ISO-8859-1 though its own texts are ASCII; the language table wraps it in
// the recoding decoder.
#ifndef TRANSLATOR_TRANSLATOR_ID_H
#define TRANSLATOR_TRANSLATOR_ID_H

#include "translator/translator_adapter.h"

class TranslatorIndonesian : public TranslatorAdapter_1_8_0
{
public:
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_OVERRIDE)
  TRANSLATOR_OPS_BASE(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_4_6(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_5_4(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_6_0(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_6_3(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_7_5(TRANSLATOR_DECLARE_OVERRIDE)
};

#endif
