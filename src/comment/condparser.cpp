// Section expressions: a small recursive-descent evaluator.
#include "comment/condparser.h"

#include "config/options.h"
#include "config/message.h"

namespace
{

bool isDelimiter(char c) { return c == '!' || c == '&' || c == '|'; }

bool isAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool isAlphaNum(char c) { return isAlpha(c) || (c >= '0' && c <= '9'); }

} // namespace

bool CondParser::parse(const char *fileName, int lineNr, const char *expr)
{
  m_expr = expr;
  m_err.resize(0);
  m_tokenType = NOTHING;
  m_e = m_expr.isNull() ? "" : m_expr.data();
  getToken();

  bool answer = FALSE;
  // An empty or blank expression is simply false.
  if (!(m_tokenType == DELIMITER && m_token.isEmpty()))
  {
    if (m_err.isEmpty()) answer = parseLevel1();
    // Tokens left over are ignored ("A B" is A).
  }
  if (!m_err.isEmpty())
  {
    warn(fileName, lineNr, "problem evaluating expression '%s': %s", expr ? expr : "", m_err.data());
  }
  return answer;
}

void CondParser::getToken()
{
  m_tokenType = NOTHING;
  m_token.resize(0);

  while (*m_e == ' ' || *m_e == '\t') m_e++;

  if (*m_e == '\0')
  {
    m_tokenType = DELIMITER;
    return;
  }
  if (*m_e == '(' || *m_e == ')')
  {
    m_tokenType = DELIMITER;
    m_token += *m_e++;
    return;
  }
  if (isDelimiter(*m_e))
  {
    // "&&", "||" and "!" are tokens of their own, so that "A&&!B" reads as
    // "A && !B"; a lone "&" or "|" is an operator nobody knows.
    m_tokenType = DELIMITER;
    char c = *m_e++;
    m_token += c;
    if (c != '!' && *m_e == c) m_token += *m_e++;
    return;
  }
  if (isAlpha(*m_e))
  {
    m_tokenType = VARIABLE;
    while (isAlphaNum(*m_e)) m_token += *m_e++;
    return;
  }
  // Anything else: the rest of the text is one unrecognised token.
  m_tokenType = UNKNOWN;
  while (*m_e) m_token += *m_e++;
  m_err = QCString("Syntax error in part '") + m_token + "'";
}

// Conjunction and disjunction on one level, left to right; both sides are
// always evaluated.
bool CondParser::parseLevel1()
{
  bool ans = parseLevel2();
  int opId = getOperatorId(m_token);
  while (opId == AND || opId == OR)
  {
    getToken();
    bool rhs = parseLevel2();
    ans = evalOperator(opId, ans, rhs);
    opId = getOperatorId(m_token);
  }
  return ans;
}

// One negation; a second "!" is not a value.
bool CondParser::parseLevel2()
{
  if (getOperatorId(m_token) == NOT)
  {
    getToken();
    if (getOperatorId(m_token) == NOT) // "!!A" has an error, not the value of A
    {
      m_err = "Value expected";
      return FALSE;
    }
    return !parseLevel3();
  }
  return parseLevel3();
}

bool CondParser::parseLevel3()
{
  if (m_tokenType == DELIMITER && m_token == "(")
  {
    getToken();
    bool ans = parseLevel1();
    if (m_tokenType != DELIMITER || m_token != ")")
    {
      m_err = "Parenthesis ) missing";
      return FALSE;
    }
    getToken();
    return ans;
  }
  return parseVar();
}

bool CondParser::parseVar()
{
  if (m_tokenType == VARIABLE)
  {
    bool ans = evalVariable(m_token);
    getToken();
    return ans;
  }
  m_err = m_token.isEmpty() ? "Unexpected end of expression" : "Value expected";
  return FALSE;
}

bool CondParser::evalOperator(int opId, bool lhs, bool rhs)
{
  switch (opId)
  {
    case AND: return lhs && rhs;
    case OR: return lhs || rhs;
  }
  m_err = QCString().sprintf("Internal error unknown operator: id=%d", opId);
  return FALSE;
}

bool CondParser::evalVariable(const char *varName)
{
  const QStrList &list = options().ENABLED_SECTIONS;
  QListIterator<char> it(list);
  for (const char *s; (s = it.current()); ++it)
  {
    if (qstrcmp(s, varName) == 0) return TRUE;
  }
  return FALSE;
}

int CondParser::getOperatorId(const QCString &opName)
{
  if (opName == "&&") return AND;
  if (opName == "||") return OR;
  if (opName == "!") return NOT;
  return UNKNOWN_OP;
}
