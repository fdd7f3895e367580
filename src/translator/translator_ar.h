// Arabic, partial: many of its own texts are the English ones.
#ifndef TRANSLATOR_TRANSLATOR_AR_H
#define TRANSLATOR_TRANSLATOR_AR_H

#include "translator/translator_adapter.h"

class TranslatorArabic : public TranslatorAdapter_1_4_6
{
public:
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_OVERRIDE)
  TRANSLATOR_OPS_BASE(TRANSLATOR_DECLARE_OVERRIDE)
  // Answered beyond the release the translation was kept up with.
  QCString trEnumerationValueDocumentation() override;
  QCString trInterfaces() override;
};

#endif
