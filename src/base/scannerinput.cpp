#include "base/scannerinput.h"

#include <cstring>

size_t scannerReadBytes(char *buf, size_t maxSize, const char *data, size_t len, size_t &pos, size_t reserve)
{
  if (data == 0 || pos >= len) return 0;
  size_t n = scannerReadSize(maxSize, reserve);
  if (n > len - pos) n = len - pos;
  memcpy(buf, data + pos, n);
  pos += n;
  return n;
}

int scannerReadText(char *buf, int maxSize, const char *text, int &pos, int reserve)
{
  if (text == 0 || maxSize <= 0 || pos < 0) return 0;
  size_t n = strnlen(text + pos, scannerReadSize((size_t)maxSize, reserve < 0 ? 0 : (size_t)reserve));
  memcpy(buf, text + pos, n);
  pos += (int)n;
  return (int)n;
}
