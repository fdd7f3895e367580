// Korean: every text of every release, though its adapter still names
// release 1.7.5 in the update warning.  Its texts are EUC-KR; the language
// table wraps it in the recoding decoder.
#ifndef TRANSLATOR_TRANSLATOR_KR_H
#define TRANSLATOR_TRANSLATOR_KR_H

#include "translator/translator_adapter.h"

class TranslatorKorean : public TranslatorAdapter_1_7_5
{
public:
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_OVERRIDE)
  TRANSLATOR_TEXT_OPS(TRANSLATOR_DECLARE_OVERRIDE)
};

#endif
