#include "util/md5.h"

#include <md5.h>

void MD5Buffer(const unsigned char *buf, unsigned int len, unsigned char sig[16])
{
  MD5_CTX ctx;
  MD5Init(&ctx);
  MD5Update(&ctx, buf, len);
  MD5Final(sig, &ctx);
}

void MD5SigToString(const unsigned char sig[16], char *str, int len)
{
  static const char hex[] = "0123456789abcdef";
  if (str == 0 || len <= 0) return;
  // the bytes that fit with the closing NUL, known before the loop: every
  // anchor of every page is written through here
  int bytes = (len - 1) / 2 < 16 ? (len - 1) / 2 : 16;
  for (int i = 0; i < bytes; i++)
  {
    str[2 * i] = hex[sig[i] >> 4];
    str[2 * i + 1] = hex[sig[i] & 0xf];
  }
  str[2 * bytes] = '\0';
}

QCString md5Hex(const QCString &text)
{
  unsigned char sig[16];
  MD5Buffer((const unsigned char *)(text.data() ? text.data() : ""), text.length(), sig);
  char str[33];
  MD5SigToString(sig, str, 33);
  return QCString(str);
}
