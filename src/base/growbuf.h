// GrowBuf: an append-only character buffer that keeps its memory between
// uses, for the text routines that build strings in a function-level static.
#ifndef LUMENTA_BASE_GROWBUF_H
#define LUMENTA_BASE_GROWBUF_H

#include <stdlib.h>
#include <string.h>

#include "qglobal.h"

class GrowBuf
{
public:
  GrowBuf() = default;
  ~GrowBuf() { free(m_str); }
  GrowBuf(const GrowBuf &) = delete;
  GrowBuf &operator=(const GrowBuf &) = delete;

  void clear() { m_pos = 0; }
  void addChar(char c)
  {
    if (m_pos >= m_len) grow(1024);
    m_str[m_pos++] = c;
  }
  void addStr(const char *s)
  {
    if (s == 0) return;
    addBytes(s, (uint)strlen(s));
  }
  // At most n bytes, never past the end of s.
  void addStr(const char *s, uint n)
  {
    if (s == 0) return;
    uint l = 0;
    while (l < n && s[l]) l++;
    addBytes(s, l);
  }
  // Exactly `l` bytes of `s`, none of them a zero byte.
  void addBytes(const char *s, uint l)
  {
    if (m_pos + l >= m_len) grow(l + 1024);
    memcpy(m_str + m_pos, s, l);
    m_pos += l;
  }
  const char *get() const { return m_str; }
  uint getPos() const { return m_pos; }
  char at(uint i) const { return m_str[i]; }

private:
  // At least `extra` more bytes; doubling keeps long texts linear.
  void grow(uint extra)
  {
    if (extra < m_len) extra = m_len;
    char *p = (char *)realloc(m_str, m_len + extra);
    if (p == 0) qFatal("GrowBuf: out of memory");
    m_str = p;
    m_len += extra;
  }

  char *m_str = 0;
  uint m_pos = 0;
  uint m_len = 0;
};

#endif
