/*
 * Holds the pointer to the current scan record and fills the formula and cross-reference
 * registries in Lumenta. With a record set, scanNumberText() and xrefAnchorLabel() write marked
 * numbers; with none they write plain ones. The two register functions create their registries on
 * first use, and registerXRefItem() takes the anchor of a new item from xrefAnchorLabel().
 */
#include "comment/scanrecord.h"

#include <stdio.h>

#include "doc/formula.h"
#include "model/lumenta.h"
#include "model/membergroup.h"
#include "model/reflist.h"
#include "model/section.h"

ScanRecord::ScanRecord() = default;
ScanRecord::~ScanRecord() = default;

namespace
{
ScanRecord *g_record = nullptr;
}

ScanRecord *scanRecord() { return g_record; }

void setScanRecord(ScanRecord *record) { g_record = record; }

QCString scanNumberText(int n)
{
  // Sixteen bytes hold the longest int, eleven characters with its sign, and the terminator.
  char text[16];
  snprintf(text, sizeof(text), "%d", n);
  if (g_record == nullptr) return text;
  QCString marked;
  marked += k_provisionalMark;
  return marked + text;
}

int registerFormula(const QCString &text, const char *file, int line)
{
  if (Lumenta::formulaList == 0) Lumenta::formulaList = new FormulaList;
  if (Lumenta::formulaDict == 0) Lumenta::formulaDict = new FormulaDict(1009);
  if (Lumenta::formulaNameDict == 0) Lumenta::formulaNameDict = new FormulaDict(1009);
  // The text is the key, so a formula used twice keeps one id and one "\form#" label.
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

QCString xrefAnchorLabel(const char *listName, int itemId)
{
  char anchorLabel[1024];
  if (g_record && itemId >= k_xrefBase)
    snprintf(anchorLabel, sizeof(anchorLabel), "_%s%c%d", listName, k_provisionalMark,
             itemId - k_xrefBase + k_xrefAnchorBase);
  else
    snprintf(anchorLabel, sizeof(anchorLabel), "_%s%06d", listName, itemId);
  return anchorLabel;
}

int registerXRefItem(const char *listName, const char *itemTitle, const char *listTitle, const QCString &text,
                     const char *file, int line)
{
  RefList *refList = Lumenta::xrefLists->find(listName);
  if (refList == 0)
  {
    refList = new RefList(listName, listTitle, itemTitle);
    Lumenta::xrefLists->insert(listName, refList);
  }
  int itemId = refList->addRefItem();
  if (RefItem *item = refList->getRefItem(itemId))
  {
    item->text = text;
    item->listAnchor = xrefAnchorLabel(listName, itemId);
    item->file = file;
    item->line = line;
  }
  return itemId;
}
