// QCString and the free byte-string routines.
#include "qcstring.h"

#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "qcstring_p.h"

// ---- free routines ----------------------------------------------------------

uint qstrlength(const char *str) { return str ? (uint)strlen(str) : 0; }

char *qstrcopy(char *dst, const char *src)
{
  if (src == 0) return 0;
  return strcpy(dst, src);
}

// Unlike strncpy, the last byte is set to NUL even when src fills the buffer: with len 4, "hello"
// gives "hel". A null src leaves dst untouched.
char *qstrncpy(char *dst, const char *src, uint len)
{
  if (src == 0) return 0;
  uint i = 0;
  for (; i < len && src[i] != '\0'; i++) dst[i] = src[i];
  for (; i < len; i++) dst[i] = '\0'; // strncpy pads
  if (len > 0) dst[len - 1] = '\0';
  return dst;
}

// The copy comes from new[], so it must be freed with delete[], not with free as QCString's own
// buffers are.
char *qstrdup(const char *src)
{
  if (src == 0) return 0;
  size_t n = strlen(src) + 1;
  char *dst = new (std::nothrow) char[n];
  CHECK_PTR(dst);
  if (dst == 0) return 0;
  memcpy(dst, src, n);
  return dst;
}

void *qmemmove(void *dst, const void *src, uint len) { return memmove(dst, src, len); }

// Null handling shared by all four comparisons: true when it decided.
static bool compareNulls(const char *s1, const char *s2, int &result)
{
  // Null equals null and sorts before any string, the empty one included.
  if (s1 != 0 && s2 != 0) return false;
  result = s1 ? 1 : (s2 ? -1 : 0);
  return true;
}

// The cast keeps bytes above 0x7F from reaching tolower as negative values, for which it is
// undefined.
static inline int foldByte(char c) { return tolower((uchar)c); }

int qstrcompare(const char *s1, const char *s2)
{
  int r;
  if (compareNulls(s1, s2, r)) return r;
  if (s1 == s2) return 0;
  return strcmp(s1, s2);
}

int qstrncompare(const char *s1, const char *s2, uint len)
{
  int r;
  if (compareNulls(s1, s2, r)) return r;
  if (s1 == s2 || len == 0) return 0;
  return strncmp(s1, s2, len);
}

int qstricmp(const char *s1, const char *s2)
{
  int r;
  if (compareNulls(s1, s2, r)) return r;
  for (;; s1++, s2++)
  {
    int d = foldByte(*s1) - foldByte(*s2);
    // Two strings that end together give d 0 here; if only one has ended, its NUL makes d
    // non-zero.
    if (d != 0 || *s1 == '\0') return d;
  }
}

int qstrnicmp(const char *s1, const char *s2, uint len)
{
  int r;
  if (compareNulls(s1, s2, r)) return r;
  for (uint i = 0; i < len; i++, s1++, s2++)
  {
    int d = foldByte(*s1) - foldByte(*s2);
    if (d != 0 || *s1 == '\0') return d;
  }
  return 0;
}

const char *qTextOrEmpty(const QCString &s)
{
  static const char empty[] = "";
  return s.isEmpty() ? empty : s.data();
}

// ---- storage ----------------------------------------------------------------

bool qPointsInto(const char *p, const char *buf, uint size)
{
  // Compared as integers, because ordering pointers into unrelated buffers has no defined result.
  uintptr_t a = (uintptr_t)p, b = (uintptr_t)buf;
  return buf != 0 && a >= b && a < b + size;
}

// Doubles the buffer when that is more than enough, so repeated appends seldom reallocate;
// otherwise gives exactly the need. From 16, a need of 17 gives 32 and a need of 40 gives 40.
// Above 0x7fffffff doubling would wrap, so it is skipped.
uint qGrownAlloc(uint alloc, uint needed)
{
  if (alloc > 0 && alloc <= 0x7fffffffu && alloc * 2 > needed) return alloc * 2;
  return needed;
}

void QCString::release()
{
  free(m_data);
  m_data = 0;
  m_alloc = 0;
  m_len = 0;
  m_lenDirty = false;
}

// The dirty mark stays until the string itself next changes its text: the
// caller may still hold the pointer from data() and write through it again.
// The count never runs past the buffer, whatever was written into it.
// The count is written only where it changed: in a page worker the string
// may be its parent's, whose page a write would copy.
void QCString::recountLength() const
{
  uint len = m_data ? (uint)strnlen(m_data, m_alloc) : 0;
  if (len != m_len) m_len = len;
}

void QCString::setByte(uint i, char c)
{
  if (i >= m_alloc)
  {
    badIndex(i) = c;
    return;
  }
  m_data[i] = c;
  if (m_lenDirty) return;
  // Bytes before the stored length are known not to be NUL, so only a write
  // inside the text or over its terminator can move the first NUL.
  if (c == '\0')
  {
    if (i < m_len) m_len = i;
  }
  else if (i == m_len)
  {
    // Replacing the terminator joins on whatever follows it: in a buffer holding abc, NUL, de,
    // NUL, writing x at 3 makes the length 6. The count stops at the buffer's end, as the last NUL
    // may be the one just overwritten.
    m_len = i + (uint)strnlen(m_data + i, m_alloc - i);
  }
}

// needed counts the terminator. On failure the buffer and text stay as they were; on success only
// the capacity changes, and a null string gets a zeroed buffer whose length is still 0.
bool QCString::reserve(uint needed)
{
  if (needed <= m_alloc) return true;
  if (needed > kMaxAlloc) return false;
  uint newAlloc = qGrownAlloc(m_alloc, needed);
  if (newAlloc > kMaxAlloc) newAlloc = kMaxAlloc;
  char *p = (char *)realloc(m_data, newAlloc);
  if (p == 0) return false;
  // Zeroed so that bytes beyond the old text never hold stale garbage.
  memset(p + m_alloc, 0, newAlloc - m_alloc);
  m_data = p;
  m_alloc = newAlloc;
  return true;
}

// Empty text makes the string null instead of giving it a one-byte buffer; adoptCopy, called
// directly as sprintf does, keeps the buffer.
void QCString::setText(const char *str, uint n)
{
  if (n == 0 || str == 0)
  {
    release();
    return;
  }
  adoptCopy(str, n);
}

// n leaves out the terminator. If the size is too large or malloc fails, the old text stays.
void QCString::adoptCopy(const char *str, uint n)
{
  if (n >= kMaxAlloc) return;
  // Copy first: str may point into the current buffer.
  char *p = (char *)malloc((size_t)n + 1);
  if (p == 0) return;
  memcpy(p, str, n);
  p[n] = '\0';
  free(m_data);
  m_data = p;
  m_alloc = n + 1;
  m_len = n;
  m_lenDirty = false;
}

// Expects this string to hold no buffer, since the pointer is overwritten without a free; the move
// assignment releases first. An empty s is left as it is.
void QCString::takeFrom(QCString &s)
{
  if (s.isEmpty()) return;
  m_data = s.m_data;
  m_alloc = s.m_alloc;
  m_len = s.m_len;
  m_lenDirty = s.m_lenDirty;
  s.m_data = 0;
  s.m_alloc = 0;
  s.m_len = 0;
  s.m_lenDirty = false;
}

void QCString::msg_index(uint index) { qWarning("SCString::at: Absolute index %d out of range", (int)index); }

char &QCString::badIndex(uint index)
{
  msg_index(index);
  static char s_dummy;
  // The dummy is shared by all bad accesses, so it is cleared each time lest an earlier stray
  // write be read back.
  s_dummy = '\0';
  return s_dummy;
}

// ---- construction -------------------------------------------------------------

QCString::QCString(int size) : m_len(0), m_lenDirty(0)
{
  // size counts the terminator: 5 gives four blanks, 1 an empty text, and anything below 1 a null
  // string.
  if (size < 1) return;
  m_data = (char *)malloc((size_t)size);
  if (m_data == 0) return;
  memset(m_data, ' ', (size_t)size - 1);
  m_data[size - 1] = '\0';
  m_alloc = (uint)size;
  m_len = (uint)size - 1;
}

QCString::QCString(int size, Unfilled) : m_len(0), m_lenDirty(0)
{
  if (size < 1) return;
  m_data = (char *)malloc((size_t)size);
  if (m_data == 0) return;
  // Only the ends are set: the first NUL makes the text empty, the last stops a text written over
  // all the bytes before it. The bytes between are indeterminate.
  m_data[0] = '\0';
  m_data[size - 1] = '\0';
  m_alloc = (uint)size;
}

QCString::QCString(const char *str) : m_len(0), m_lenDirty(0) { setText(str, qstrlength(str)); }

QCString::QCString(const char *str, uint maxlen) : m_len(0), m_lenDirty(0)
{
  if (str) setText(str, (uint)strnlen(str, maxlen));
}

QCString::QCString(const QCString &s) : m_len(0), m_lenDirty(0) { setText(s.m_data, s.length()); }

QCString::QCString(QCString &&s) noexcept : m_len(0), m_lenDirty(0) { takeFrom(s); }

QCString::~QCString() { free(m_data); }

QCString &QCString::operator=(const QCString &s)
{
  if (this != &s) setText(s.m_data, s.length());
  return *this;
}

QCString &QCString::operator=(QCString &&s) noexcept
{
  // A self-move must leave before release, which would free the text about to be taken.
  if (this == &s) return *this;
  release();
  takeFrom(s);
  return *this;
}

QCString &QCString::operator=(const char *str) { return assign(str); }

QCString &QCString::assign(const char *str)
{
  // A pointer further inside the buffer may be passed too, as adoptCopy copies before it frees.
  if (str != m_data) setText(str, qstrlength(str));
  return *this;
}

// ---- changing the text --------------------------------------------------------

bool QCString::resize(uint newlen)
{
  // newlen counts the terminator, so 0 makes the string null and "hello" resized to 3 becomes
  // "he".
  if (newlen == 0)
  {
    release();
    return true;
  }
  uint oldLen = length();
  if (!reserve(newlen)) return false;
  // Give back memory when the string has become much smaller.
  if (m_alloc > 64 && newlen < m_alloc / 4)
  {
    char *p = (char *)realloc(m_data, newlen);
    if (p)
    {
      m_data = p;
      m_alloc = newlen;
    }
  }
  m_data[newlen - 1] = '\0';
  // Growing adds capacity, not text: the old terminator still ends the string.
  m_len = oldLen < newlen - 1 ? oldLen : newlen - 1;
  m_lenDirty = false;
  return true;
}

bool QCString::fill(char c, int len)
{
  int cur = (int)length();
  if (len < 0) len = cur;
  // An existing buffer is reused when the length is unchanged; otherwise the old one is freed only
  // after malloc has succeeded.
  if (len != cur || m_data == 0)
  {
    if (len < 1)
    {
      release();
      return true;
    }
    if ((uint)len >= kMaxAlloc) return false;
    char *p = (char *)malloc((size_t)len + 1);
    if (p == 0) return false;
    free(m_data);
    m_data = p;
    m_alloc = (uint)len + 1;
  }
  memset(m_data, c, (size_t)len);
  m_data[len] = '\0';
  m_len = c ? (uint)len : 0;
  m_lenDirty = false;
  return true;
}

QCString &QCString::sprintf(const char *format, ...)
{
  // Formatted on the stack so that the string's own text may be an argument.
  char buf[4096];
  buf[0] = '\0';
  int r = -1;
  if (format)
  {
    va_list ap;
    va_start(ap, format);
    r = vsnprintf(buf, 4095, format, ap);
    va_end(ap);
  }
  buf[4094] = '\0';
  // vsnprintf returns the length the full output would have had, so 5000 is cut to the 4094 bytes
  // that buf holds. adoptCopy then gives even an empty result a buffer.
  uint n = r < 0 ? (uint)strlen(buf) : (r > 4094 ? 4094u : (uint)r);
  adoptCopy(buf, n);
  return *this;
}

QCString &QCString::insert(uint index, const char *s)
{
  uint n = qstrlength(s);
  if (n == 0) return *this;
  uint L = length();
  std::string copyOfSelf;
  // reserve may move the buffer and memmove shifts its bytes, so text taken from this string is
  // copied aside first.
  if (qPointsInto(s, m_data, m_alloc))
  {
    copyOfSelf.assign(s, n);
    s = copyOfSelf.data();
  }
  if (index < L)
  {
    // Summed in 64 bits so that a total beyond 32 bits is refused and cannot wrap to a small one.
    if ((uint64_t)L + n + 1 > 0xffffffffu || !reserve(L + n + 1)) return *this;
    memmove(m_data + index + n, m_data + index, L - index + 1);
    memcpy(m_data + index, s, n);
    m_len = L + n;
  }
  else
  {
    if ((uint64_t)index + n + 1 > 0xffffffffu || !reserve(index + n + 1)) return *this;
    // Inserting past the end pads with blanks: "c" at 4 in "ab" gives "ab  c".
    memset(m_data + L, ' ', index - L);
    memcpy(m_data + index, s, n);
    m_data[index + n] = '\0';
    m_len = index + n;
  }
  m_lenDirty = false;
  return *this;
}

QCString &QCString::insert(uint index, char c)
{
  const char s[2] = {c, '\0'};
  return insert(index, s);
}

QCString &QCString::append(const char *str)
{
  if (str == 0) return *this;
  return appendBytes(str, (uint)strlen(str));
}

QCString &QCString::appendChar(char c) { return appendBytes(&c, c ? 1 : 0); }

QCString &QCString::appendBytes(const char *str, uint n)
{
  uint len = length();
  if (n == 0)
  {
    // Appending nothing to a null string still gives it a buffer.
    if (m_data == 0 && reserve(1)) m_data[0] = '\0';
    return *this;
  }
  if ((uint64_t)len + n + 1 > 0xffffffffu) return *this;
  bool self = qPointsInto(str, m_data, m_alloc);
  // Remembers the source as an offset, because reserve may move the buffer and leave str dangling.
  size_t offset = self ? (size_t)(str - m_data) : 0;
  if (!reserve(len + n + 1)) return *this;
  if (self) str = m_data + offset;
  memmove(m_data + len, str, n);
  m_len = len + n;
  m_data[m_len] = '\0';
  m_lenDirty = false;
  return *this;
}

QCString &QCString::remove(uint index, uint len)
{
  uint L = length();
  if (m_data == 0 || index >= L) return *this;
  // The 64-bit sum lets a very large len mean the rest of the text, which is then cut at index.
  if ((uint64_t)index + len < L)
  {
    if (len == 0) return *this;
    // The extra byte carries the terminator along: removing 2 at 1 from "abcdef" gives "adef".
    memmove(m_data + index, m_data + index + len, L - index - len + 1);
    m_len = L - len;
  }
  else
  {
    m_data[index] = '\0';
    m_len = index;
  }
  m_lenDirty = false;
  return *this;
}

QCString &QCString::replace(uint index, uint len, const char *s)
{
  std::string copyOfSelf;
  // remove would shift or cut text that s points to, so insert gets a copy made beforehand.
  if (qPointsInto(s, m_data, m_alloc))
  {
    copyOfSelf = s;
    s = copyOfSelf.c_str();
  }
  remove(index, len);
  return insert(index, s);
}

bool QCString::stripPrefix(const char *prefix)
{
  if (prefix == 0 || m_data == 0) return false;
  uint n = (uint)strlen(prefix);
  if (strncmp(m_data, prefix, n) != 0) return false;
  remove(0, n);
  return true;
}

// ---- searching ----------------------------------------------------------------

static inline bool sameByte(char a, char b, bool cs) { return cs ? a == b : foldByte(a) == foldByte(b); }

static inline bool matchesAt(const char *p, const char *str, uint n, bool cs)
{
  return cs ? memcmp(p, str, n) == 0 : qstrnicmp(p, str, n) == 0;
}

int QCString::find(char c, int index, bool cs) const
{
  uint L = length();
  // A negative index becomes a huge unsigned value, so this test refuses it too; an index equal to
  // the length passes.
  if (m_data == 0 || (uint)index > L) return -1;
  if (c == '\0') return (int)L;
  if (cs)
  {
    const void *p = memchr(m_data + index, c, L - (uint)index);
    return p ? (int)((const char *)p - m_data) : -1;
  }
  for (uint i = (uint)index; i < L; i++)
  {
    if (sameByte(m_data[i], c, false)) return (int)i;
  }
  return -1;
}

int QCString::find(const char *str, int index, bool cs) const
{
  uint L = length();
  if (m_data == 0 || str == 0 || (uint)index > L) return -1;
  uint n = (uint)strlen(str);
  if (n == 0) return index;
  if (cs)
  {
    const char *p = strstr(m_data + index, str);
    return p ? (int)(p - m_data) : -1;
  }
  for (uint i = (uint)index; i + n <= L; i++)
  {
    if (matchesAt(m_data + i, str, n, false)) return (int)i;
  }
  return -1;
}

int QCString::find(const QCString &str, int index, bool cs) const { return find(str.data(), index, cs); }

int QCString::findRev(char c, int index, bool cs) const
{
  if (m_data == 0) return -1;
  uint L = length();
  long start;
  if (index < 0)
  {
    if (L == 0) return -1;
    // Starts on the terminator, so a search for NUL finds it at the length.
    start = (long)L;
  }
  else
  {
    if ((uint)index > L) return -1;
    start = index;
  }
  for (long i = start; i >= 0; i--)
  {
    if (sameByte(m_data[i], c, cs)) return (int)i;
  }
  return -1;
}

int QCString::findRev(const char *str, int index, bool cs) const
{
  if (m_data == 0 || str == 0) return -1;
  long L = (long)length();
  long n = (long)strlen(str);
  long start;
  // Either way start ends up no later than L - n, the last place where str fits: for "ab" in
  // "abab" that is 2. If str is longer than the text, start is negative and the loop does not run.
  if (index < 0)
  {
    start = L - n;
  }
  else
  {
    if (index > L) return -1;
    start = index;
    if (start + n > L) start = L - n;
  }
  for (long i = start; i >= 0; i--)
  {
    // most places differ in the first byte, which needs no call
    if (cs && n > 0 && m_data[i] != *str) continue;
    if (matchesAt(m_data + i, str, (uint)n, cs)) return (int)i;
  }
  return -1;
}

int QCString::findRev(const QCString &str, int index, bool cs) const { return findRev(str.data(), index, cs); }

int QCString::contains(char c, bool cs) const
{
  uint L = length();
  int count = 0;
  for (uint i = 0; i < L; i++)
  {
    if (sameByte(m_data[i], c, cs)) count++;
  }
  return count;
}

int QCString::contains(const char *str, bool cs) const
{
  uint L = length();
  if (L == 0 || str == 0) return 0;
  uint n = (uint)strlen(str);
  if (n == 0) return (int)L;
  int count = 0;
  // Steps one byte at a time, so overlapping matches count: "aa" occurs twice in "aaa".
  for (uint i = 0; i + n <= L; i++)
  {
    if (matchesAt(m_data + i, str, n, cs)) count++;
  }
  return count;
}

int QCString::contains(const QCString &str, bool cs) const { return contains(str.data(), cs); }

// ---- new strings ----------------------------------------------------------------

QCString QCString::left(uint len) const
{
  if (len >= length()) return *this;
  return QCString(m_data, len);
}

QCString QCString::right(uint len) const
{
  uint L = length();
  if (len >= L) return *this;
  return QCString(m_data + L - len, len);
}

QCString QCString::mid(uint index, uint len) const
{
  uint L = length();
  if (m_data == 0 || index >= L) return QCString();
  uint avail = L - index;
  // Comparing with what is left avoids index + len, which could wrap for a large len.
  return QCString(m_data + index, len < avail ? len : avail);
}

QCString QCString::lower() const
{
  QCString s(*this);
  for (uint i = 0; i < s.m_len; i++) s.m_data[i] = (char)tolower((uchar)s.m_data[i]);
  return s;
}

QCString QCString::upper() const
{
  QCString s(*this);
  for (uint i = 0; i < s.m_len; i++) s.m_data[i] = (char)toupper((uchar)s.m_data[i]);
  return s;
}

static inline bool isWhite(char c) { return isspace((uchar)c) != 0; }

QCString QCString::stripWhiteSpace() const
{
  uint L = length();
  if (L == 0) return QCString();
  if (!isWhite(m_data[0]) && !isWhite(m_data[L - 1])) return *this;
  uint start = 0, end = L;
  while (start < L && isWhite(m_data[start])) start++;
  // Text of white space only gives a null string.
  if (start == L) return QCString();
  while (end > start && isWhite(m_data[end - 1])) end--;
  return QCString(m_data + start, end - start);
}

QCString QCString::simplifyWhiteSpace() const
{
  uint L = length();
  if (L == 0) return QCString();
  QCString result;
  if (!result.reserve(L + 1)) return result;
  char *to = result.m_data;
  const char *from = m_data, *end = m_data + L;
  for (;;)
  {
    while (from < end && isWhite(*from)) from++;
    if (from == end) break;
    // Each word but the first gets one blank before it. That blank replaces at least one source
    // byte, so the output never outgrows the L + 1 bytes reserved; "  a   b " becomes "a b".
    if (to != result.m_data) *to++ = ' ';
    while (from < end && !isWhite(*from)) *to++ = *from++;
  }
  *to = '\0';
  uint n = (uint)(to - result.m_data);
  if (n == 0) return QCString();
  // The bytes were written straight into the buffer, so the length is set by hand before the copy
  // reads it.
  result.m_len = n;
  return QCString(result); // shrinks the buffer to fit
}

// ---- numbers ----------------------------------------------------------------------

// White space for number conversion: bytes 9 to 13, blank, and the UTF-8
// form of the no-break space.
static const char *skipNumberSpace(const char *p)
{
  for (;;)
  {
    if ((*p >= 9 && *p <= 13) || *p == ' ')
      p++;
    else if ((uchar)p[0] == 0xC2 && (uchar)p[1] == 0xA0)
      p += 2;
    else
      return p;
  }
}

// Parses a decimal number; the magnitude may reach `limitPos` (or
// `limitNeg` after a minus sign, which is refused when `limitNeg` is 0).
static bool parseDecimal(const char *p, unsigned long limitPos, unsigned long limitNeg, unsigned long &value,
                         bool &negative)
{
  value = 0;
  negative = false;
  if (p == 0) return false;
  p = skipNumberSpace(p);
  if (*p == '-')
  {
    if (limitNeg == 0) return false;
    negative = true;
    p++;
  }
  else if (*p == '+')
  {
    p++;
  }
  unsigned long limit = negative ? limitNeg : limitPos;
  if (*p < '0' || *p > '9') return false;
  unsigned long v = 0;
  while (*p >= '0' && *p <= '9')
  {
    v = v * 10 + (unsigned long)(*p - '0');
    if (v > limit) return false;
    p++;
  }
  p = skipNumberSpace(p);
  // Anything but white space after the digits fails the whole number: " -12 " gives 12 with
  // negative set, "12a" fails.
  if (*p != '\0') return false;
  value = v;
  return true;
}

long QCString::toLong(bool *ok) const
{
  unsigned long v;
  bool negative;
  // The limits are those of a 32-bit integer whatever the width of long; the negative side reaches
  // one further.
  bool good = parseDecimal(m_data, 2147483647ul, 2147483648ul, v, negative);
  if (ok) *ok = good;
  if (!good) return 0;
  return negative ? -(long)v : (long)v;
}

int QCString::toInt(bool *ok) const { return (int)toLong(ok); }

// A value out of the narrower range fails only for a caller that asks.
static bool failsNarrowing(bool outOfRange, bool *ok)
{
  if (!ok || !*ok || !outOfRange) return false;
  *ok = false;
  return true;
}

short QCString::toShort(bool *ok) const
{
  long v = toLong(ok);
  // With ok given, 40000 returns 0 and clears it; without ok, the low 16 bits come back, here
  // -25536.
  return failsNarrowing(v < -32768 || v > 32767, ok) ? 0 : (short)v;
}

ulong QCString::toULong(bool *ok) const
{
  unsigned long v;
  bool negative;
  // The zero negative limit makes any minus sign fail, even in "-0".
  bool good = parseDecimal(m_data, 4294967295ul, 0, v, negative);
  if (ok) *ok = good;
  return good ? v : 0;
}

uint QCString::toUInt(bool *ok) const { return (uint)toULong(ok); }

ushort QCString::toUShort(bool *ok) const
{
  ulong v = toULong(ok);
  return failsNarrowing(v > 65535, ok) ? 0 : (ushort)v;
}

// Decimal digits of `magnitude`, with a leading minus when asked.
static QCString decimalText(unsigned long magnitude, bool negative)
{
  // Filled from the end: a 64-bit magnitude takes up to 20 digits, which with the sign and
  // terminator is 22 bytes.
  char buf[24];
  char *p = buf + sizeof(buf);
  *--p = '\0';
  do
  {
    *--p = (char)('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) *--p = '-';
  return QCString(p);
}

QCString &QCString::setNum(long n)
{
  // Subtracting as unsigned gives the magnitude of the most negative long too, which -n could not
  // represent.
  unsigned long magnitude = n < 0 ? 0ul - (unsigned long)n : (unsigned long)n;
  return *this = decimalText(magnitude, n < 0);
}

QCString &QCString::setNum(ulong n) { return *this = decimalText(n, false); }

// ---- concatenation ----------------------------------------------------------------

QCString QCString::concat(const char *a, uint na, const char *b, uint nb, bool bGiven)
{
  QCString r;
  if (na + nb == 0)
  {
    // Joining to an empty second operand that is not null gives an empty text with a buffer; with
    // a null one the result is null.
    if (bGiven && r.reserve(1)) r.m_data[0] = '\0';
    return r;
  }
  if (!r.reserve(na + nb + 1)) return r;
  if (na) memcpy(r.m_data, a, na);
  if (nb) memcpy(r.m_data + na, b, nb);
  r.m_data[na + nb] = '\0';
  r.m_len = na + nb;
  return r;
}

QCString operator+(const QCString &s1, const QCString &s2)
{
  return QCString::concat(s1.data(), s1.length(), s2.data(), s2.length(), !s2.isNull());
}

QCString operator+(const QCString &s1, const char *s2)
{
  return QCString::concat(s1.data(), s1.length(), s2, qstrlength(s2), s2 != 0);
}

QCString operator+(const char *s1, const QCString &s2)
{
  return QCString::concat(s1, qstrlength(s1), s2.data(), s2.length(), !s2.isNull());
}

// The final true makes the result non-null even if s1 is null and c is NUL.
QCString operator+(const QCString &s1, char c) { return QCString::concat(s1.data(), s1.length(), &c, c ? 1 : 0, true); }

QCString operator+(char c, const QCString &s2)
{
  // The left operand is the one-byte text; a NUL gives no text.
  const char s[2] = {c, '\0'};
  return QCString::concat(s, c ? 1 : 0, s2.data(), s2.length(), !s2.isNull());
}
