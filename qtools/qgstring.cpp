// QGString: growable 8-bit string with a stored length.
#include "qgstring.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "qcstring_p.h"

void QGString::release()
{
  free(m_data);
  m_data = 0;
  m_len = 0;
  m_memSize = 0;
  m_alloc = 0;
}

// Storage holds one byte more than `cap`, so a NUL still fits when the length equals the capacity:
// 63 characters give cap 64 and need 65 bytes, 64 give 128 and need 129. When growth fails, block
// and fields stay as they were.
bool QGString::setCapacity(uint cap)
{
  uint needed = cap + 1;
  uint newAlloc = m_alloc;
  if (needed > m_alloc)
  {
    // Geometric growth keeps appends cheap; the reported capacity stays the
    // 64-byte rule's value.
    newAlloc = qGrownAlloc(m_alloc, needed);
  }
  else if (m_alloc > 256 && needed < m_alloc / 4)
  {
    newAlloc = needed; // give memory back when the text has shrunk a lot
  }
  if (newAlloc != m_alloc)
  {
    char *p = (char *)realloc(m_data, newAlloc);
    if (p == 0)
    {
      // A failed realloc leaves the old block intact, so a shrink that fails still succeeds with
      // the larger block.
      if (needed > m_alloc) return false;
    }
    else
    {
      // resize() runs strlen over the buffer, so fresh bytes must be zero.
      if (newAlloc > m_alloc) memset(p + m_alloc, 0, newAlloc - m_alloc);
      m_data = p;
      m_alloc = newAlloc;
    }
  }
  m_memSize = cap;
  return true;
}

QGString::QGString(uint size)
{
  if (size == 0 || !setCapacity(capacityFor(size))) return;
  memset(m_data, ' ', size);
  m_data[size] = '\0';
  m_len = size;
}

QGString::QGString(const char *str) { *this = str; }

void QGString::copyFrom(const QGString &s)
{
  if (s.m_memSize == 0)
  {
    release();
    return;
  }
  m_len = 0;
  if (!setCapacity(s.m_memSize)) return;
  // Copies the whole capacity, not just the text, so bytes beyond the stored length come along.
  memcpy(m_data, s.m_data, s.m_memSize + 1);
  m_len = s.m_len;
}

QGString::QGString(const QGString &s) { copyFrom(s); }

QGString::~QGString() { free(m_data); }

QGString &QGString::operator=(const QGString &s)
{
  if (this != &s) copyFrom(s);
  return *this;
}

QGString &QGString::operator=(const char *str)
{
  if (str == 0)
  {
    release();
    return *this;
  }
  std::string copyOfSelf;
  // `str` may lie in this string's own buffer, which setCapacity() can move or cut short.
  if (qPointsInto(str, m_data, m_alloc))
  {
    copyOfSelf = str;
    str = copyOfSelf.c_str();
  }
  uint n = (uint)strlen(str);
  m_len = 0;
  if (!setCapacity(capacityFor(n))) return *this;
  memcpy(m_data, str, n + 1);
  m_len = n;
  return *this;
}

bool QGString::resize(uint newlen)
{
  if (newlen == 0)
  {
    release();
    return true;
  }
  if (!setCapacity(capacityFor(newlen)))
  {
    m_len = 0;
    return false;
  }
  m_data[newlen] = '\0';
  // Growing does not lengthen the text: "abc" resized to 10 keeps length 3, while an earlier
  // embedded NUL shortens it.
  m_len = (uint)strlen(m_data);
  return true;
}

bool QGString::enlarge(uint newlen)
{
  if (newlen == 0) return resize(0);
  uint cap = capacityFor(newlen);
  if (cap != m_memSize)
  {
    if (!setCapacity(cap)) return false;
    m_data[newlen - 1] = '\0';
  }
  if (m_len > newlen) m_len = newlen;
  return true;
}

QGString &QGString::appendBytes(const char *str, uint n)
{
  uint cap = capacityFor(m_len + n);
  bool self = qPointsInto(str, m_data, m_alloc);
  // Kept as an offset because realloc may move the buffer `str` points into.
  size_t offset = self ? (size_t)(str - m_data) : 0;
  if (cap != m_memSize && !setCapacity(cap)) return *this;
  if (self) str = m_data + offset;
  memmove(m_data + m_len, str, n);
  m_len += n;
  // Appending to itself overwrites the old NUL, so the terminator is written afresh.
  m_data[m_len] = '\0';
  return *this;
}

QGString &QGString::operator+=(const char *str)
{
  if (str == 0) return *this;
  return appendBytes(str, (uint)strlen(str));
}

QGString &QGString::operator+=(const QGString &s)
{
  if (s.m_memSize == 0) return *this;
  // Passing the stored length keeps embedded NULs, which the const char* overload would stop at.
  return appendBytes(s.m_data, s.m_len);
}
