// The case-insensitive name order of the member sorts, without a library
// call per byte: the sorts compare every name many times.
#ifndef MODEL_FOLDEDCOMPARE_H
#define MODEL_FOLDEDCOMPARE_H

// The order and result of qstricmp under the "C" character classes the
// program runs with (only A-Z fold); a null name sorts first.
inline int compareFolded(const char *s1, const char *s2)
{
  if (s1 == 0 || s2 == 0) return s1 ? 1 : (s2 ? -1 : 0);
  const unsigned char *p1 = (const unsigned char *)s1;
  const unsigned char *p2 = (const unsigned char *)s2;
  for (;; p1++, p2++)
  {
    int c1 = *p1, c2 = *p2;
    if (c1 != c2)
    {
      if (c1 >= 'A' && c1 <= 'Z') c1 += 'a' - 'A';
      if (c2 >= 'A' && c2 <= 'Z') c2 += 'a' - 'A';
      if (c1 != c2) return c1 - c2;
    }
    else if (c1 == 0)
      return 0;
  }
}

#endif
