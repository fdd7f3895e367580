// QCString: the 8-bit string used for almost all text, and the free
// byte-string routines.
#ifndef QCSTRING_H
#define QCSTRING_H

#include "qglobal.h"

class QRegExp;
class QByteRef;

// ---- free byte-string routines (null-safe where noted) --------------------

// Length, 0 for null.
uint qstrlength(const char *str);
// Copies src with its NUL; null src: nothing copied, null returned.
char *qstrcopy(char *dst, const char *src);
// strncpy of at most len bytes, then byte len-1 of dst becomes NUL (len > 0).
char *qstrncpy(char *dst, const char *src, uint len);
// A copy allocated with new[] (release with delete[]); null for null.
char *qstrdup(const char *src);
// Overlap-safe copy of len bytes.
void *qmemmove(void *dst, const void *src, uint len);
// Null-safe comparisons: a null pointer equals only a null pointer.
int qstrcompare(const char *s1, const char *s2);
int qstrncompare(const char *s1, const char *s2, uint len);
int qstricmp(const char *s1, const char *s2);
int qstrnicmp(const char *s1, const char *s2, uint len);

// Short names of the routines above.
inline uint qstrlen(const char *str) { return qstrlength(str); }
inline char *qstrcpy(char *dst, const char *src) { return qstrcopy(dst, src); }
inline int qstrcmp(const char *s1, const char *s2) { return qstrcompare(s1, s2); }
inline int qstrncmp(const char *s1, const char *s2, uint len) { return qstrncompare(s1, s2, len); }

// ---- QCString -------------------------------------------------------------

class QCString
{
public:
  QCString() : m_len(0), m_lenDirty(0) {}
  // size < 1: null; otherwise size-1 blanks.
  explicit QCString(int size);
  // size < 1: null; otherwise an empty string with room for size-1 bytes,
  // left unfilled for a caller that writes them all through data() (a
  // file read into it) and ends them with a NUL.
  struct Unfilled
  {
  };
  QCString(int size, Unfilled);
  QCString(const char *str);
  QCString(const char *str, uint maxlen);
  QCString(const QCString &s);
  QCString(QCString &&s) noexcept;
  ~QCString();

  QCString &operator=(const QCString &s);
  QCString &operator=(QCString &&s) noexcept;
  QCString &operator=(const char *str);
  QCString &assign(const char *str);

  bool isNull() const { return m_data == 0; }
  bool isEmpty() const { return m_data == 0 || m_data[0] == '\0'; }
  uint length() const
  {
    if (m_lenDirty) recountLength();
    return m_len;
  }
  uint size() const { return m_data ? length() + 1 : 0; }

  // Writing through the pointer from the non-const data() may change the
  // text anywhere, so length() recounts until the string next changes its
  // own text. Writes through at() and operator[] keep the length exact.
  const char *data() const { return m_data; }
  char *data()
  {
    m_lenDirty = true;
    return m_data;
  }
  operator const char *() const { return m_data; }
  const char &at(uint i) const { return i < m_alloc ? m_data[i] : badIndex(i); }
  QByteRef at(uint i);
  // One overload per index type, so that s[i] never competes with the
  // built-in subscript of the conversion to const char*.
  const char &operator[](int i) const { return at((uint)i); }
  QByteRef operator[](int i);
  const char &operator[](uint i) const { return at(i); }
  QByteRef operator[](uint i);
  const char &operator[](long i) const { return at((uint)i); }
  QByteRef operator[](long i);
  const char &operator[](ulong i) const { return at((uint)i); }
  QByteRef operator[](ulong i);
  QCString copy() const { return QCString(*this); }

  bool resize(uint newlen);
  bool truncate(uint pos) { return resize(pos + 1); }
  bool fill(char c, int len = -1);
  QCString &sprintf(const char *format, ...) Q_PRINTF_FORMAT(2, 3);

  QCString &insert(uint index, const char *s);
  QCString &insert(uint index, char c);
  QCString &operator+=(const char *str) { return append(str); }
  QCString &operator+=(const QCString &s) { return s.isNull() ? *this : appendBytes(s.data(), s.length()); }
  QCString &append(const char *str);
  // The n bytes at str, which need not end in a NUL; n == 0 still gives a
  // null string a buffer.
  QCString &appendBytes(const char *str, uint n);
  QCString &operator+=(char c)
  {
    // Fast path: room in the buffer and a known length.
    if (c != '\0' && !m_lenDirty && (uint)m_len + 1 < m_alloc)
    {
      m_data[m_len++] = c;
      m_data[m_len] = '\0';
      return *this;
    }
    return appendChar(c);
  }
  QCString &prepend(const char *s) { return insert(0, s); }
  QCString &remove(uint index, uint len);
  QCString &replace(uint index, uint len, const char *s);
  bool stripPrefix(const char *prefix);

  int find(char c, int index = 0, bool cs = TRUE) const;
  int find(const char *str, int index = 0, bool cs = TRUE) const;
  int find(const QCString &str, int index = 0, bool cs = TRUE) const;
  int findRev(char c, int index = -1, bool cs = TRUE) const;
  int findRev(const char *str, int index = -1, bool cs = TRUE) const;
  int findRev(const QCString &str, int index = -1, bool cs = TRUE) const;
  int contains(char c, bool cs = TRUE) const;
  int contains(const char *str, bool cs = TRUE) const;
  int contains(const QCString &str, bool cs = TRUE) const;

  // Pattern forms; defined with the regular-expression engine.
  int find(const QRegExp &rx, int index = 0) const;
  int findRev(const QRegExp &rx, int index = -1) const;
  int contains(const QRegExp &rx) const;
  QCString &replace(const QRegExp &rx, const char *str);

  QCString left(uint len) const;
  QCString right(uint len) const;
  QCString mid(uint index, uint len = 0xffffffff) const;
  QCString lower() const;
  QCString upper() const;
  QCString stripWhiteSpace() const;
  QCString simplifyWhiteSpace() const;

  long toLong(bool *ok = 0) const;
  int toInt(bool *ok = 0) const;
  short toShort(bool *ok = 0) const;
  ulong toULong(bool *ok = 0) const;
  uint toUInt(bool *ok = 0) const;
  ushort toUShort(bool *ok = 0) const;
  QCString &setNum(long n);
  QCString &setNum(int n) { return setNum((long)n); }
  QCString &setNum(short n) { return setNum((long)n); }
  QCString &setNum(ulong n);
  QCString &setNum(uint n) { return setNum((ulong)n); }
  QCString &setNum(ushort n) { return setNum((ulong)n); }

private:
  friend class QByteRef;
  friend QCString operator+(const QCString &s1, const QCString &s2);
  friend QCString operator+(const QCString &s1, const char *s2);
  friend QCString operator+(const char *s1, const QCString &s2);
  friend QCString operator+(const QCString &s1, char c);
  friend QCString operator+(char c, const QCString &s2);
  // The text of `a` followed by `b`, allocated once; `bGiven` tells whether
  // an empty `b` still counts as appended (which gives an empty buffer).
  static QCString concat(const char *a, uint na, const char *b, uint nb, bool bGiven);
  static void msg_index(uint index);
  static char &badIndex(uint index);
  void recountLength() const;
  // Byte i becomes c, the stored length following the change.
  void setByte(uint i, char c);
  QCString &appendChar(char c);
  // Makes the buffer hold at least `needed` bytes, keeping its contents;
  // grows geometrically. False when the allocation fails.
  bool reserve(uint needed);
  // Takes a copy of n bytes of str as the whole text (null for n == 0).
  void setText(const char *str, uint n);
  // The same, but n == 0 still gives an empty buffer.
  void adoptCopy(const char *str, uint n);
  // Moves the text of `s` here (an empty text is never carried over).
  void takeFrom(QCString &s);
  void release();

  // The model holds millions of strings, most of them short or empty: the
  // length and the dirty mark share one word, so a string takes 16 bytes.
  // That bounds a buffer to kMaxAlloc bytes; a longer text fails to grow
  // as if the allocation had failed.
  static const uint kMaxAlloc = 0x7fffffffu;
  char *m_data = 0;        // null, or a malloc'ed NUL-terminated buffer
  uint m_alloc = 0;        // bytes allocated for m_data (0 when null)
  mutable uint m_len : 31; // bytes before the first NUL, when not dirty
  uint m_lenDirty : 1;     // the caller may have written through data()
};

static_assert(sizeof(void *) != 8 || sizeof(QCString) == 16, "QCString grew past two words");

// One writable byte of a QCString: reading gives the byte, writing goes
// through the string so that its stored length stays right (a NUL written
// inside the text shortens it, a byte written over the terminator lengthens
// it to the next NUL). Taking the byte's address hands out the buffer as
// data() does.
class QByteRef
{
public:
  QByteRef(QCString &s, uint i) : m_s(s), m_i(i) {}
  QByteRef(const QByteRef &) = default;
  operator char() const { return static_cast<const QCString &>(m_s).at(m_i); }
  QByteRef &operator=(char c)
  {
    m_s.setByte(m_i, c);
    return *this;
  }
  QByteRef &operator=(const QByteRef &r) { return *this = (char)r; }
  QByteRef &operator+=(char c) { return *this = (char)(*this + c); }
  QByteRef &operator-=(char c) { return *this = (char)(*this - c); }
  QByteRef &operator|=(char c) { return *this = (char)(*this | c); }
  QByteRef &operator&=(char c) { return *this = (char)(*this & c); }
  QByteRef &operator^=(char c) { return *this = (char)(*this ^ c); }
  QByteRef &operator++() { return *this = (char)(*this + 1); }
  QByteRef &operator--() { return *this = (char)(*this - 1); }
  char operator++(int)
  {
    char c = *this;
    *this = (char)(c + 1);
    return c;
  }
  char operator--(int)
  {
    char c = *this;
    *this = (char)(c - 1);
    return c;
  }
  char *operator&() { return m_s.data() + m_i; }

private:
  QCString &m_s;
  uint m_i;
};

// Comparisons with a byte, a number or another byte, so that s[i] == 'x'
// never weighs the built-in comparison against those of other classes
// that convert from char.
#define Q_BYTEREF_COMPARE(op)                                                                                          \
  inline bool operator op(const QByteRef &a, char b) { return (char)a op b; }                                          \
  inline bool operator op(char a, const QByteRef &b) { return a op(char) b; }                                          \
  inline bool operator op(const QByteRef &a, int b) { return (char)a op b; }                                           \
  inline bool operator op(int a, const QByteRef &b) { return a op(char) b; }                                           \
  inline bool operator op(const QByteRef &a, const QByteRef &b) { return (char)a op(char) b; }
Q_BYTEREF_COMPARE(==)
Q_BYTEREF_COMPARE(!=)
Q_BYTEREF_COMPARE(<)
Q_BYTEREF_COMPARE(<=)
Q_BYTEREF_COMPARE(>)
Q_BYTEREF_COMPARE(>=)
#undef Q_BYTEREF_COMPARE

inline QByteRef QCString::at(uint i) { return QByteRef(*this, i); }
inline QByteRef QCString::operator[](int i) { return QByteRef(*this, (uint)i); }
inline QByteRef QCString::operator[](uint i) { return QByteRef(*this, i); }
inline QByteRef QCString::operator[](long i) { return QByteRef(*this, (uint)i); }
inline QByteRef QCString::operator[](ulong i) { return QByteRef(*this, (uint)i); }

// `s.data()`, or a static empty text when `s` is empty; never null.
const char *qTextOrEmpty(const QCString &s);

inline bool operator==(const QCString &s1, const QCString &s2) { return qstrcompare(s1.data(), s2.data()) == 0; }
inline bool operator==(const QCString &s1, const char *s2) { return qstrcompare(s1.data(), s2) == 0; }
inline bool operator==(const char *s1, const QCString &s2) { return qstrcompare(s1, s2.data()) == 0; }
inline bool operator!=(const QCString &s1, const QCString &s2) { return qstrcompare(s1.data(), s2.data()) != 0; }
inline bool operator!=(const QCString &s1, const char *s2) { return qstrcompare(s1.data(), s2) != 0; }
inline bool operator!=(const char *s1, const QCString &s2) { return qstrcompare(s1, s2.data()) != 0; }
inline bool operator<(const QCString &s1, const QCString &s2) { return qstrcompare(s1.data(), s2.data()) < 0; }

QCString operator+(const QCString &s1, const QCString &s2);
QCString operator+(const QCString &s1, const char *s2);
QCString operator+(const char *s1, const QCString &s2);
QCString operator+(const QCString &s1, char c);
QCString operator+(char c, const QCString &s2);

#endif
