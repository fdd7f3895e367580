// BufStr: growable byte buffer of the input pipeline.
#include "base/bufstr.h"

#include <cstdlib>
#include <cstring>

BufStr::BufStr(int size) : m_size(size > 0 ? (uint)size : 0)
{
  m_alloc = m_size > 0 ? m_size : 1;
  m_buf = (char *)malloc(m_alloc);
  CHECK_PTR(m_buf);
}

BufStr::~BufStr() { free(m_buf); }

void BufStr::addArray(const char *a, int len)
{
  if (len <= 0) return;
  makeRoomFor((uint)len);
  memcpy(m_buf + m_writeOffset, a, (size_t)len);
  m_writeOffset += (uint)len;
}

void BufStr::skip(uint s)
{
  makeRoomFor(s);
  m_writeOffset += s;
}

void BufStr::shrink(uint newlen)
{
  m_writeOffset = newlen;
  resize(newlen);
}

void BufStr::resize(uint newlen)
{
  m_size = newlen;
  if (m_writeOffset >= m_size) m_size = m_writeOffset + (uint)m_spareRoom;
  uint newAlloc = m_alloc;
  if (m_size > m_alloc)
  {
    // Grow the storage geometrically; the reported capacity stays exact.
    newAlloc = m_alloc * 2 > m_size ? m_alloc * 2 : m_size;
  }
  else if (m_alloc > 4 * (size_t)m_size + 65536)
  {
    newAlloc = m_size; // give back memory after a large shrink
  }
  if (newAlloc == m_alloc) return;
  char *p = (char *)realloc(m_buf, newAlloc ? newAlloc : 1);
  if (p == 0 && newAlloc < m_alloc) return; // keeping the larger block is fine
  // A failed growth would let the next write run past the buffer.
  CHECK_PTR(p);
  if (p == 0) return;
  m_buf = p;
  m_alloc = newAlloc ? newAlloc : 1;
}

void BufStr::dropFromStart(uint bytes)
{
  if (bytes > m_size) bytes = m_size;
  if (bytes > 0) memmove(m_buf, m_buf + bytes, m_size - bytes);
  m_size -= bytes;
  m_writeOffset = m_writeOffset > bytes ? m_writeOffset - bytes : 0;
}
