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
  //! Where the formula was first met, for a message about its image;
  //! empty for one only read back from the repository.
  void setDocLocation(const char *file, int line)
  {
    m_docFile = file;
    m_docLine = line;
  }
  QCString docFile() const { return m_docFile; }
  int docLine() const { return m_docLine; }

private:
  int m_number;
  QCString m_form;
  QCString m_docFile;
  int m_docLine = 0;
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
