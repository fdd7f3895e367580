// BufStr: the byte buffer handed along the input pipeline.
#ifndef BUFSTR_H
#define BUFSTR_H

#include "qglobal.h"

// Holds bytes, not a string: it ends with a NUL only when the producer
// appends one. Grows by the needed room plus a fixed spare room.
class BufStr
{
public:
  BufStr(int size);
  ~BufStr();
  BufStr(const BufStr &) = delete;
  BufStr &operator=(const BufStr &) = delete;

  void addChar(char c)
  {
    makeRoomFor(1);
    m_buf[m_writeOffset++] = c;
  }
  void addArray(const char *a, int len);
  // Advances the write offset; the caller fills the bytes through data().
  void skip(uint s);
  void shrink(uint newlen);
  // Empties the buffer, keeping its storage for the next bytes.
  void clear() { m_writeOffset = 0; }
  void resize(uint newlen);
  void dropFromStart(uint bytes);

  int size() const { return (int)m_size; }
  uint curPos() const { return m_writeOffset; }
  char *data() const { return m_buf; }
  operator const char *() const { return m_buf; }
  char &at(uint i) const { return m_buf[i]; }
  bool isEmpty() const { return m_writeOffset == 0; }

private:
  void makeRoomFor(uint size)
  {
    if (m_writeOffset + size >= m_size) resize(m_size + size + m_spareRoom);
  }

  uint m_size; // the capacity this buffer reports
  uint m_writeOffset = 0;
  const int m_spareRoom = 10240;
  char *m_buf;
  uint m_alloc; // bytes really allocated; grows geometrically
};

#endif
