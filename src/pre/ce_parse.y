/* The grammar of the constant expressions of #if and #elif, C precedence
 * from "?:" down to the unary operators. The middle and last operands of
 * "?:" are not conditionals themselves: a nested one needs parentheses.
 */
%code requires {
#include "pre/cppvalue.h"
}

%{
#include "pre/constexp.h"

#include <cstdio>
#include <cstdlib>

#include "config/message.h"
#include "pre/cppvalue.h"

// Both stacks hold 200 entries and never grow: deeper nesting is reported
// as "memory exhausted".
#define YYINITDEPTH 200
#define YYMAXDEPTH 200

QCString g_strToken;
CPPValue g_resultValue = CPPValue(0L);
QCString g_constExpFileName;
int g_constExpLineNr;
const char *g_inputString = "";
int g_inputPosition;

namespace
{

long digitValue(char c)
{
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value of the digits of `text` below `base`; other characters (the
// suffix, the "x" of a hexadecimal escape) are ignored. It wraps modulo
// 2^64 as the literals of the language do.
CPPValue parseInteger(const char *text, int base)
{
  unsigned long value = 0;
  for (const char *p = text; *p; p++)
  {
    long d = digitValue(*p);
    if (d < 0 || d >= base) continue;
    value = value * (unsigned long)base + (unsigned long)d;
  }
  return CPPValue((long)value);
}

CPPValue parseCharacter()
{
  const QCString &s = g_strToken;
  if (s.at(1) != '\\') return CPPValue((long)(signed char)s.at(1));
  switch (s.at(2))
  {
    case '"': return CPPValue(34L);
    case '\'': return CPPValue(39L);
    case '?': return CPPValue(63L);
    case '\\': return CPPValue(92L);
    case 'a': return CPPValue(7L);
    case 'b': return CPPValue(8L);
    case 'f': return CPPValue(12L);
    case 'n': return CPPValue(10L);
    case 'r': return CPPValue(13L);
    case 't': return CPPValue(9L);
    case 'v': return CPPValue(11L);
    case 'x':
    case 'X': return parseInteger(s.data() + 3, 16);
    default:
      if (s.at(2) >= '0' && s.at(2) <= '7') return parseInteger(s.data() + 2, 8);
      printf("Invalid escape sequence %s found!\n", s.data());
      return CPPValue(0L);
  }
}

CPPValue parseFloat()
{
  return CPPValue(atof(g_strToken.data()));
}

CPPValue truth(bool b)
{
  return CPPValue(b ? 1L : 0L);
}

bool isNonZero(const CPPValue &v)
{
  return v.isInt() ? v.v.l != 0 : v.v.d != 0.0;
}

// `r` as the result of operands `a` and `b`: a division by zero in either
// goes with it.
CPPValue carry(CPPValue r, const CPPValue &a, const CPPValue &b)
{
  r.divisionByZero = a.divisionByZero || b.divisionByZero;
  return r;
}

CPPValue carry(CPPValue r, const CPPValue &a)
{
  r.divisionByZero = a.divisionByZero;
  return r;
}

// An integer "/" or "%" with a divisor of 0 has no value; the arithmetic
// still gives one, so that the parse goes on.
CPPValue divide(const CPPValue &a, const CPPValue &b, bool remainder)
{
  CPPValue r;
  if (remainder)
    r = CPPValue(cppArith::mod((long)a, (long)b));
  else if (a.isInt() && b.isInt())
    r = CPPValue(cppArith::div((long)a, (long)b));
  else
    r = CPPValue((double)a / (double)b);
  r = carry(r, a, b);
  if ((remainder || (a.isInt() && b.isInt())) && (long)b == 0) r.divisionByZero = true;
  return r;
}

} // namespace
%}

%define api.value.type {CPPValue}
%define parse.error simple

%token TOK_QUESTIONMARK
%token TOK_COLON
%token TOK_OR
%token TOK_AND
%token TOK_BITWISEOR
%token TOK_BITWISEXOR
%token TOK_AMPERSAND
%token TOK_NOTEQUAL
%token TOK_EQUAL
%token TOK_LESSTHAN
%token TOK_GREATERTHAN
%token TOK_LESSTHANOREQUALTO
%token TOK_GREATERTHANOREQUALTO
%token TOK_SHIFTLEFT
%token TOK_SHIFTRIGHT
%token TOK_PLUS
%token TOK_MINUS
%token TOK_STAR
%token TOK_DIVIDE
%token TOK_MOD
%token TOK_TILDE
%token TOK_NOT
%token TOK_LPAREN
%token TOK_RPAREN
%token TOK_OCTALINT
%token TOK_DECIMALINT
%token TOK_HEXADECIMALINT
%token TOK_CHARACTER
%token TOK_FLOAT

%%

/* The value is kept only once the whole text has been read: text after
   a complete expression (a second "?:" say) is a syntax error. */
start: constant_expression
       { g_resultValue = $1; }
;

constant_expression: logical_or_expression
                     { $$ = $1; }
                   | logical_or_expression TOK_QUESTIONMARK logical_or_expression TOK_COLON logical_or_expression
                     {
                       $$ = isNonZero($1) ? $3 : $5;
                       $$.divisionByZero = $$.divisionByZero || $1.divisionByZero;
                     }
;

logical_or_expression: logical_and_expression
                       { $$ = $1; }
                     | logical_or_expression TOK_OR logical_and_expression
                       { $$ = (long)$1 ? carry(truth(true), $1) : carry(truth((long)$3), $1, $3); }
;

logical_and_expression: inclusive_or_expression
                        { $$ = $1; }
                      | logical_and_expression TOK_AND inclusive_or_expression
                        { $$ = !(long)$1 ? carry(truth(false), $1) : carry(truth((long)$3), $1, $3); }
;

inclusive_or_expression: exclusive_or_expression
                         { $$ = $1; }
                       | inclusive_or_expression TOK_BITWISEOR exclusive_or_expression
                         { $$ = carry(CPPValue((long)$1 | (long)$3), $1, $3); }
;

exclusive_or_expression: and_expression
                         { $$ = $1; }
                       | exclusive_or_expression TOK_BITWISEXOR and_expression
                         { $$ = carry(CPPValue((long)$1 ^ (long)$3), $1, $3); }
;

and_expression: equality_expression
                { $$ = $1; }
              | and_expression TOK_AMPERSAND equality_expression
                { $$ = carry(CPPValue((long)$1 & (long)$3), $1, $3); }
;

equality_expression: relational_expression
                     { $$ = $1; }
                   | equality_expression TOK_EQUAL relational_expression
                     { $$ = carry(truth((double)$1 == (double)$3), $1, $3); }
                   | equality_expression TOK_NOTEQUAL relational_expression
                     { $$ = carry(truth((double)$1 != (double)$3), $1, $3); }
;

relational_expression: shift_expression
                       { $$ = $1; }
                     | relational_expression TOK_LESSTHAN shift_expression
                       { $$ = carry(truth((double)$1 < (double)$3), $1, $3); }
                     | relational_expression TOK_GREATERTHAN shift_expression
                       { $$ = carry(truth((double)$1 > (double)$3), $1, $3); }
                     | relational_expression TOK_LESSTHANOREQUALTO shift_expression
                       { $$ = carry(truth((double)$1 <= (double)$3), $1, $3); }
                     | relational_expression TOK_GREATERTHANOREQUALTO shift_expression
                       { $$ = carry(truth((double)$1 >= (double)$3), $1, $3); }
;

shift_expression: additive_expression
                  { $$ = $1; }
                | shift_expression TOK_SHIFTLEFT additive_expression
                  { $$ = carry(CPPValue(cppArith::shl((long)$1, (long)$3)), $1, $3); }
                | shift_expression TOK_SHIFTRIGHT additive_expression
                  { $$ = carry(CPPValue(cppArith::shr((long)$1, (long)$3)), $1, $3); }
;

additive_expression: multiplicative_expression
                     { $$ = $1; }
                   | additive_expression TOK_PLUS multiplicative_expression
                     {
                       if ($1.isInt() && $3.isInt())
                         $$ = CPPValue(cppArith::add((long)$1, (long)$3));
                       else
                         $$ = CPPValue((double)$1 + (double)$3);
                       $$ = carry($$, $1, $3);
                     }
                   | additive_expression TOK_MINUS multiplicative_expression
                     {
                       if ($1.isInt() && $3.isInt())
                         $$ = CPPValue(cppArith::sub((long)$1, (long)$3));
                       else
                         $$ = CPPValue((double)$1 - (double)$3);
                       $$ = carry($$, $1, $3);
                     }
;

multiplicative_expression: unary_expression
                           { $$ = $1; }
                         | multiplicative_expression TOK_STAR unary_expression
                           {
                             if ($1.isInt() && $3.isInt())
                               $$ = CPPValue(cppArith::mul((long)$1, (long)$3));
                             else
                               $$ = CPPValue((double)$1 * (double)$3);
                             $$ = carry($$, $1, $3);
                           }
                         | multiplicative_expression TOK_DIVIDE unary_expression
                           { $$ = divide($1, $3, false); }
                         | multiplicative_expression TOK_MOD unary_expression
                           { $$ = divide($1, $3, true); }
;

unary_expression: primary_expression
                  { $$ = $1; }
                | TOK_PLUS unary_expression
                  { $$ = $2; }
                | TOK_MINUS unary_expression
                  {
                    if ($2.isInt())
                      $$ = CPPValue(cppArith::neg((long)$2));
                    else
                      $$ = CPPValue(-(double)$2);
                    $$ = carry($$, $2);
                  }
                | TOK_TILDE unary_expression
                  { $$ = carry(CPPValue(~(long)$2), $2); }
                | TOK_NOT unary_expression
                  { $$ = carry(truth(!(long)$2), $2); }
;

primary_expression: constant
                    { $$ = $1; }
                  | TOK_LPAREN constant_expression TOK_RPAREN
                    { $$ = $2; }
;

constant: TOK_OCTALINT
          { $$ = parseInteger(g_strToken.data(), 8); }
        | TOK_DECIMALINT
          { $$ = parseInteger(g_strToken.data(), 10); }
        | TOK_HEXADECIMALINT
          { $$ = parseInteger(g_strToken.data(), 16); }
        | TOK_CHARACTER
          { $$ = parseCharacter(); }
        | TOK_FLOAT
          { $$ = parseFloat(); }
;

%%

namespace
{

// While a text is tried, the parser's first complaint is held back: the
// text may yet be read without a slip.
bool g_holdError = false;
QCString g_heldError;

bool parseText(const char *text)
{
  g_inputString = text;
  g_inputPosition = 0;
  cppExpYYrestartScanner();
  return cppExpYYparse() == 0;
}

bool isAngleOrEquals(char c)
{
  return c == '<' || c == '>' || c == '=';
}

// The length of the character or pair at `i` of `s` that a slip may have
// left in an expression: a bracket, a lone angle, a comment's closer; 0 for
// any other.
uint strayLength(const QCString &s, uint i)
{
  char c = s.at(i);
  if (c == '(' || c == ')') return 1;
  if (c == '*' && s.at(i + 1) == '/') return 2;
  bool lone = (i == 0 || !isAngleOrEquals(s.at(i - 1))) && !isAngleOrEquals(s.at(i + 1));
  return (c == '<' || c == '>') && lone ? 1 : 0;
}

bool parseWithout(const QCString &s, uint i, uint len)
{
  QCString rest = s.left(i) + s.mid(i + len);
  bool read = parseText(rest.data());
  g_inputString = ""; // not left to point into the text tried
  return read;
}

// An angle beside the other angle ("A <>= 1"): which of them is the stray
// cannot be told, but where every reading without one of them that is an
// expression gives the same truth, the truth does not hang on it. The first
// such angle, or -1; the text is left parsed without it.
int angleAllReadingsAgree(const QCString &s)
{
  int first = -1;
  bool truth = false;
  for (uint i = 0; i < s.length(); i++)
  {
    char c = s.at(i), other = c == '<' ? '>' : '<';
    bool besideOther = (i > 0 && s.at(i - 1) == other) || s.at(i + 1) == other;
    if ((c != '<' && c != '>') || !besideOther || !parseWithout(s, i, 1)) continue;
    bool t = (long)g_resultValue != 0 && !g_resultValue.divisionByZero;
    if (first >= 0 && t != truth) return -1;
    if (first < 0) first = (int)i;
    truth = t;
  }
  if (first >= 0) parseWithout(s, (uint)first, 1);
  return first;
}

// A text that is no expression but one stray character or pair away from
// one ("0 == >1", "!1 >", "(1 && 1"): the first, from the left, whose
// leaving out makes it one is given in `stray` and the rest parsed.
bool parseWithoutStray(const QCString &s, QCString &stray)
{
  for (uint i = 0; i < s.length(); i++)
  {
    uint len = strayLength(s, i);
    if (len == 0 || !parseWithout(s, i, len)) continue;
    stray = s.mid(i, len);
    return true;
  }
  int angle = angleAllReadingsAgree(s);
  if (angle < 0) return false;
  stray = s.mid((uint)angle, 1);
  return true;
}

} // namespace

bool isCppExpression(const QCString &s)
{
  g_holdError = true;
  bool read = parseText(s.data() ? s.data() : "");
  g_inputString = "";
  g_holdError = false;
  g_heldError.resize(0);
  return read;
}

void cppExpYYerror(const char *s)
{
  if (g_holdError)
  {
    if (g_heldError.isEmpty()) g_heldError = s;
    return;
  }
  warn(g_constExpFileName, g_constExpLineNr, "preprocessing issue while doing constant expression evaluation: %s", s);
}

bool parseCppExpression(const char *fileName, int lineNr, const QCString &s, const QCString &zeroNames, bool *parsed)
{
  if (parsed) *parsed = false;
  g_constExpFileName = fileName;
  g_constExpLineNr = lineNr;
  g_holdError = true;
  g_heldError.resize(0);
  QCString stray;
  bool read = parseText(s.data() ? s.data() : "") || parseWithoutStray(s, stray);
  g_holdError = false;
  // A text that is no expression leaves no value of its own behind; the
  // value of an earlier expression would be a wrong answer.
  if (!read)
  {
    cppExpYYerror(g_heldError.data());
    return false;
  }
  if (!stray.isEmpty())
  {
    warn(g_constExpFileName, g_constExpLineNr,
         "preprocessing issue while doing constant expression evaluation: %s; it is read without the stray `%s'",
         g_heldError.data(), stray.data());
  }
  if (g_resultValue.divisionByZero)
  {
    // the divisor is most often a name nobody defined: say which
    QCString cause = "division by zero";
    if (!zeroNames.isEmpty())
    {
      bool several = zeroNames.find(',') != -1;
      cause += several ? " (the undefined macros " : " (the undefined macro ";
      cause += zeroNames;
      cause += several ? " count as 0)" : " counts as 0)";
    }
    cppExpYYerror(cause);
    return false;
  }
  if (parsed) *parsed = stray.isEmpty();
  return (long)g_resultValue != 0;
}
