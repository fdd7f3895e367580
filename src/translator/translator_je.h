// English texts with the Japanese identity: the typesetting settings and
// the RTF code page of a Japanese environment.
#ifndef TRANSLATOR_TRANSLATOR_JE_H
#define TRANSLATOR_TRANSLATOR_JE_H

#include "translator/translator_en.h"

class TranslatorJapaneseEn : public TranslatorEnglish
{
public:
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_OVERRIDE)
  QCString trRTFansicp() override;
  QCString trRTFCharSet() override;
};

#endif
