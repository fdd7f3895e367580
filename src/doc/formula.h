// Formulas found in documentation: each distinct text gets one id, used for
// its label and, later, for the name of its rendered image.
#ifndef DOC_FORMULA_H
#define DOC_FORMULA_H

#include "qcstring.h"
#include "qdict.h"
#include "qlist.h"

class Formula
{
public:
    //! Takes the next id of the run.
    Formula(const char *text);
    int getId() const { return m_number; }
    QCString getFormulaText() const { return m_form; }

private:
    int m_number;
    QCString m_form;
};

//! All formulas in the order they were created; owns them.
class FormulaList : public QList<Formula>
{
public:
    FormulaList() { setAutoDelete(TRUE); }
};

//! Formulas by text or by label; does not own them.
class FormulaDict : public QDict<Formula>
{
public:
    FormulaDict(int size) : QDict<Formula>(size) {}
};

#endif
