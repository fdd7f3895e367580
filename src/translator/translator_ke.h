// English texts with the Korean identity: the typesetting settings and the
// RTF code page of a Korean environment.
#ifndef TRANSLATOR_TRANSLATOR_KE_H
#define TRANSLATOR_TRANSLATOR_KE_H

#include "translator/translator_en.h"

class TranslatorKoreanEn : public TranslatorEnglish
{
public:
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_OVERRIDE)
  QCString trRTFansicp() override;
  QCString trRTFCharSet() override;
};

#endif
