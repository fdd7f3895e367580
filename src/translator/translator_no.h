// Norwegian, up to date with the base texts, with its own texts for the
// enumerator documentation and the exported interfaces.
#ifndef TRANSLATOR_TRANSLATOR_NO_H
#define TRANSLATOR_TRANSLATOR_NO_H

#include "translator/translator_adapter.h"

class TranslatorNorwegian : public TranslatorAdapter_1_4_6
{
public:
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_OVERRIDE)
  TRANSLATOR_OPS_BASE(TRANSLATOR_DECLARE_OVERRIDE)
  QCString trEnumerationValueDocumentation() override;
  QCString trInterfaces() override;
};

#endif
