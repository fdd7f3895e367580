#ifndef MISSPELLING_H
#define MISSPELLING_H

#include <cstring>

#include "qcstring.h"

//! Whether the `n` characters at `word` are `keyword` with one slip of the
//! pen: one letter dropped, added or changed, or two neighbours swapped.
//! The keyword itself and an empty word are no slip of it. The readers use
//! it to take a misspelt keyword for the one meant, with a warning.
inline bool isOneSlipFrom(const char *word, int n, const char *keyword)
{
  int m = (int)qstrlen(keyword);
  if (n == 0 || n - m > 1 || m - n > 1) return false;
  int i = 0;
  while (i < n && i < m && word[i] == keyword[i]) i++;
  if (i == n && n == m) return false;
  const char *w = word + i, *k = keyword + i;
  int rest = n - i;
  if (n == m && i + 1 < n && w[0] == k[1] && w[1] == k[0]) return memcmp(w + 2, k + 2, (size_t)(rest - 2)) == 0;
  if (n == m) return memcmp(w + 1, k + 1, (size_t)(rest - 1)) == 0;
  return n < m ? memcmp(w, k + 1, (size_t)rest) == 0 : memcmp(w + 1, k, (size_t)(m - i)) == 0;
}

inline bool isOneSlipFrom(const QCString &word, const char *keyword)
{
  return isOneSlipFrom(word.data(), (int)word.length(), keyword);
}

#endif
