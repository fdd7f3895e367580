// QRegExp: the small regular-expression engine over 8-bit text.
#ifndef QREGEXP_H
#define QREGEXP_H

#include "qglobal.h"
#include "qcstring.h"

class QRegExp
{
public:
  enum { PatOk = 0, PatNull = 1, PatSyntax = 2, PatOverflow = 4 };

  QRegExp();
  QRegExp(const QCString &pattern, bool caseSensitive = TRUE, bool wildcard = FALSE);
  QRegExp(const QRegExp &r);
  ~QRegExp();

  QRegExp &operator=(const QRegExp &r);
  QRegExp &operator=(const QCString &pattern);

  bool operator==(const QRegExp &r) const;
  bool operator!=(const QRegExp &r) const { return !(*this == r); }

  QCString pattern() const { return rxstring; }
  bool isEmpty() const { return rxdata == 0; }
  bool isValid() const { return error == PatOk; }
  // The result of the last compilation (one of the Pat* codes).
  int errorCode() const { return error; }

  bool caseSensitive() const { return cs; }
  void setCaseSensitive(bool enable);
  bool wildcard() const { return wc; }
  void setWildcard(bool wildcard);

  // Byte position of the leftmost match at or after `index`, or -1; `*len`
  // receives the match length (0 when there is none). With `indexIsStart`
  // a '^' matches at `index`, otherwise only at 0.
  int match(const QCString &str, int index = 0, int *len = 0, bool indexIsStart = TRUE) const;

  // The matching core, also used by the pattern operations of the string
  // classes: `text` holds `textLen` bytes; start positions `index` to
  // `lastStart` are tried. `bol` is where '^' matches (-1: nowhere) and
  // `before` the byte in front of text[0] (-1: none), so that a caller can
  // match the tail of a text it has partly rewritten.
  int matchBytes(const char *text, int textLen, int index, int lastStart, int bol, int before, int *len) const;

private:
  void compile();

  QCString rxstring; // the pattern as given
  uint *rxdata;      // the compiled program (new[]), null when there is none
  int error;
  bool cs;
  bool wc;
};

#endif
