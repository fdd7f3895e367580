// QGString: an 8-bit string with a stored length, for text built piece by
// piece.
#ifndef QGSTRING_H
#define QGSTRING_H

#include "qglobal.h"

class QGString
{
public:
  QGString() = default;
  // `size` blanks; 0 gives a null string.
  explicit QGString(uint size);
  explicit QGString(int size) : QGString(size > 0 ? (uint)size : 0u) {}
  QGString(const char *str);
  QGString(const QGString &s);
  ~QGString();

  QGString &operator=(const QGString &s);
  QGString &operator=(const char *str);

  bool resize(uint newlen);
  bool enlarge(uint newlen);
  // The caller has written the text and its NUL through data().
  void setLen(uint newlen) { m_len = newlen < m_memSize ? newlen : m_memSize; }

  QGString &operator+=(const char *str);
  QGString &operator+=(const QGString &s);
  QGString &operator+=(char c)
  {
    uint cap = capacityFor(m_len + 1);
    if (cap < m_alloc) // the storage already has room: no reallocation
    {
      m_memSize = cap;
      m_data[m_len++] = c;
      m_data[m_len] = '\0';
      return *this;
    }
    return appendBytes(&c, 1);
  }

  bool isNull() const { return m_data == 0; }
  bool isEmpty() const { return m_len == 0; }
  uint length() const { return m_len; }
  uint size() const { return m_memSize; }
  char *data() const { return m_data; }
  operator const char *() const { return m_data; }
  char &at(uint i) const { return m_data[i]; }
  // One overload per index type, so that s[i] never competes with the
  // built-in subscript of the conversion to const char*.
  char &operator[](int i) const { return m_data[i]; }
  char &operator[](uint i) const { return m_data[i]; }
  char &operator[](long i) const { return m_data[i]; }
  char &operator[](ulong i) const { return m_data[i]; }
  bool truncate(uint pos) { return resize(pos); }

private:
  // Capacity for a text of n bytes: the smallest multiple of 64 above n.
  static uint capacityFor(uint n) { return (n + 64) & ~63u; }
  // Sets the capacity the string reports and makes the storage hold it
  // (plus a byte for a NUL at the very end); false when allocation fails.
  bool setCapacity(uint cap);
  QGString &appendBytes(const char *str, uint n);
  void copyFrom(const QGString &s);
  void release();

  char *m_data = 0;
  uint m_len = 0;
  uint m_memSize = 0; // the capacity by the 64-byte rule; 0 exactly when null
  uint m_alloc = 0;   // bytes really allocated; grows geometrically
};

#endif
