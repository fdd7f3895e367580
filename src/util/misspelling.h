#ifndef MISSPELLING_H
#define MISSPELLING_H

#include "qcstring.h"

//! Whether `word` is `keyword` with one slip of the pen: one letter
//! dropped, added or changed, or two neighbours swapped. The keyword itself
//! and an empty word are no slip of it. The readers use it to take a
//! misspelt keyword for the one meant, with a warning.
inline bool isOneSlipFrom(const QCString &word, const char *keyword)
{
  int n = (int)word.length(), m = (int)qstrlen(keyword);
  if (n == 0 || n - m > 1 || m - n > 1 || word == keyword) return false;
  int i = 0;
  while (i < n && i < m && word.at((uint)i) == keyword[i]) i++;
  const char *w = word.data() + i, *k = keyword + i;
  if (n == m && i + 1 < n && w[0] == k[1] && w[1] == k[0]) return qstrcmp(w + 2, k + 2) == 0;
  if (n == m) return qstrcmp(w + 1, k + 1) == 0;
  return n < m ? qstrcmp(w, k + 1) == 0 : qstrcmp(w + 1, k) == 0;
}

#endif
