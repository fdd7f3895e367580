#include "comment/scanrecord.h"

#include "doc/formula.h"
#include "model/lumenta.h"
#include "model/section.h"

ScanRecord::ScanRecord() = default;
ScanRecord::~ScanRecord() = default;

namespace
{
ScanRecord *g_record = nullptr;
}

ScanRecord *scanRecord() { return g_record; }

void setScanRecord(ScanRecord *record) { g_record = record; }

int registerFormula(const QCString &text, const char *file, int line)
{
  if (Lumenta::formulaList == 0) Lumenta::formulaList = new FormulaList;
  if (Lumenta::formulaDict == 0) Lumenta::formulaDict = new FormulaDict(1009);
  if (Lumenta::formulaNameDict == 0) Lumenta::formulaNameDict = new FormulaDict(1009);
  Formula *f = Lumenta::formulaDict->find(text);
  if (f == 0)
  {
    f = new Formula(text);
    Lumenta::formulaList->append(f);
    Lumenta::formulaDict->insert(text, f);
    QCString formLabel;
    formLabel.sprintf("\\form#%d", f->getId());
    Lumenta::formulaNameDict->insert(formLabel, f);
  }
  // A formula read back from the repository learns where it is used now.
  if (f->docFile().isEmpty()) f->setDocLocation(file, line);
  return f->getId();
}
