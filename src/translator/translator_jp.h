// Japanese, up to date with the texts of release 1.5.4 and, of the later
// ones, the exported interfaces title.  Its texts are EUC-JP; the language
// table wraps it in the recoding decoder.
#ifndef TRANSLATOR_TRANSLATOR_JP_H
#define TRANSLATOR_TRANSLATOR_JP_H

#include "translator/translator_adapter.h"

class TranslatorJapanese : public TranslatorAdapter_1_6_0
{
public:
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_OVERRIDE)
  TRANSLATOR_OPS_BASE(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_4_6(TRANSLATOR_DECLARE_OVERRIDE)
  TRANSLATOR_OPS_1_5_4(TRANSLATOR_DECLARE_OVERRIDE)
  QCString trInterfaces() override;
};

#endif
