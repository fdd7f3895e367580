// Evaluation of the section expressions of \cond, \if, \ifnot and \elseif:
// section names combined with "&&", "||", "!" and parentheses, a name being
// true when ENABLED_SECTIONS lists it.
#ifndef COMMENT_CONDPARSER_H
#define COMMENT_CONDPARSER_H

#include "qcstring.h"

class CondParser
{
public:
  CondParser() : m_e(0), m_tokenType(NOTHING) {}
  // The value of `expr`; an error gives one warning at fileName:lineNr
  // (showing the last message) and the value computed so far.
  bool parse(const char *fileName, int lineNr, const char *expr);

  enum TOKENTYPE { NOTHING = -1, DELIMITER, VARIABLE, UNKNOWN };
  enum OPERATOR_ID { UNKNOWN_OP = -1, AND = 1, OR, NOT };

private:
  QCString m_err;
  QCString m_expr;
  const char *m_e; // read position in m_expr
  QCString m_token;
  TOKENTYPE m_tokenType;

  void getToken();
  bool parseLevel1();
  bool parseLevel2();
  bool parseLevel3();
  bool parseVar();
  bool evalOperator(int opId, bool lhs, bool rhs);
  bool evalVariable(const char *varName);
  int getOperatorId(const QCString &opName);
};

#endif
