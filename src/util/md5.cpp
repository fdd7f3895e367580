#include "util/md5.h"

#include <md5.h>
#include <string.h>

void MD5Buffer(const unsigned char *buf, unsigned int len, unsigned char sig[16])
{
  MD5_CTX ctx;
  MD5Init(&ctx);
  MD5Update(&ctx, buf, len);
  MD5Final(sig, &ctx);
}

namespace
{
// The two digits of every byte value, so that a byte costs one copy.
struct HexPairs
{
  char digits[256][2];
  HexPairs()
  {
    static const char hex[] = "0123456789abcdef";
    for (int b = 0; b < 256; b++)
    {
      digits[b][0] = hex[b >> 4];
      digits[b][1] = hex[b & 0xf];
    }
  }
};
const HexPairs g_hexPairs;
} // namespace

void MD5SigToString(const unsigned char sig[16], char *str, int len)
{
  if (str == 0 || len <= 0) return;
  // The whole bytes that fit beside the NUL, counted once: every anchor of
  // every page is written through here.
  int bytes = len >= 33 ? 16 : (len - 1) / 2;
  for (int i = 0; i < bytes; i++) memcpy(str + 2 * i, g_hexPairs.digits[sig[i]], 2);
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
