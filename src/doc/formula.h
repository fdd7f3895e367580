// The formulas of a run: each formula the comment scanner met, by number.
// The text is what the scanner took between the formula markers.
#ifndef DOC_FORMULA_H
#define DOC_FORMULA_H

#include "qcstring.h"
#include "qdict.h"

class Formula
{
  public:
    Formula(const char *text, int id) : form(text), m_id(id) {}
    int getId() const { return m_id; }
    QCString form;

  private:
    int m_id;
};

//! The formulas by their reference text ("\form#" and the number).
class FormulaDict : public QDict<Formula>
{
  public:
    explicit FormulaDict(int size) : QDict<Formula>(size) {}
};

#endif
