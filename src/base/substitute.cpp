// Pattern replacement: one counting pass, one allocation, one filling pass.
#include "base/substitute.h"

#include <cstring>

QCString substitute(const char *s, const char *src, const char *dst)
{
  if (s == 0) return QCString();
  if (src == 0 || *src == '\0') return QCString(s);
  if (dst == 0) dst = "";
  const size_t srcLen = strlen(src);
  const size_t dstLen = strlen(dst);
  const size_t sLen = strlen(s);

  size_t resLen = sLen;
  if (srcLen != dstLen)
  {
    size_t count = 0;
    for (const char *p = s; (p = strstr(p, src)) != 0; p += srcLen) count++;
    resLen = sLen - count * srcLen + count * dstLen;
  }
  if (resLen == 0 || resLen > 0x7ffffffe) return QCString();

  QCString result((int)resLen + 1, QCString::Unfilled()); // every byte is written below
  char *r = result.data();
  const char *p = s;
  for (const char *q; (q = strstr(p, src)) != 0; p = q + srcLen)
  {
    memcpy(r, p, (size_t)(q - p));
    r += q - p;
    memcpy(r, dst, dstLen);
    r += dstLen;
  }
  memcpy(r, p, strlen(p) + 1);
  result.resize((uint)resLen + 1); // written through data(): the length is known, not to be counted on every use
  return result;
}
