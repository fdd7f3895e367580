// Unicode characters and strings: storage, conversions, operations, numbers.
#include "qstring.h"

#include <ctype.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "qtextcodec.h"

// ---------------------------------------------------------------------------
// Character properties

namespace
{
// General categories of U+0000 to U+00FF, spelled with the database's codes.
enum : uchar {
  Mn = QChar::Mark_NonSpacing,
  Mc = QChar::Mark_SpacingCombining,
  Me = QChar::Mark_Enclosing,
  Nd = QChar::Number_DecimalDigit,
  Nl = QChar::Number_Letter,
  No = QChar::Number_Other,
  Zs = QChar::Separator_Space,
  Zl = QChar::Separator_Line,
  Zp = QChar::Separator_Paragraph,
  Cc = QChar::Other_Control,
  Cf = QChar::Other_Format,
  Cs = QChar::Other_Surrogate,
  Co = QChar::Other_PrivateUse,
  Cn = QChar::Other_NotAssigned,
  Lu = QChar::Letter_Uppercase,
  Ll = QChar::Letter_Lowercase,
  Lt = QChar::Letter_Titlecase,
  Lm = QChar::Letter_Modifier,
  Lo = QChar::Letter_Other,
  Pc = QChar::Punctuation_Connector,
  Pd = QChar::Punctuation_Dask,
  Ps = QChar::Punctuation_Open,
  Pe = QChar::Punctuation_Close,
  Pi = QChar::Punctuation_InitialQuote,
  Pf = QChar::Punctuation_FinalQuote,
  Po = QChar::Punctuation_Other,
  Sm = QChar::Symbol_Math,
  Sc = QChar::Symbol_Currency,
  Sk = QChar::Symbol_Modifier,
  So = QChar::Symbol_Other
};

// U+00A7 and U+00B6 (So), U+00AA and U+00BA (Ll) and U+00AD (Pd) keep the
// values of the early database editions.
const uchar ui_00[256] = {
    Cc, Cc, Cc, Cc, Cc, Cc, Cc, Cc, // 00
    Cc, Cc, Cc, Cc, Cc, Cc, Cc, Cc, // 08
    Cc, Cc, Cc, Cc, Cc, Cc, Cc, Cc, // 10
    Cc, Cc, Cc, Cc, Cc, Cc, Cc, Cc, // 18
    Zs, Po, Po, Po, Sc, Po, Po, Po, // 20
    Ps, Pe, Po, Sm, Po, Pd, Po, Po, // 28
    Nd, Nd, Nd, Nd, Nd, Nd, Nd, Nd, // 30
    Nd, Nd, Po, Po, Sm, Sm, Sm, Po, // 38
    Po, Lu, Lu, Lu, Lu, Lu, Lu, Lu, // 40
    Lu, Lu, Lu, Lu, Lu, Lu, Lu, Lu, // 48
    Lu, Lu, Lu, Lu, Lu, Lu, Lu, Lu, // 50
    Lu, Lu, Lu, Ps, Po, Pe, Sk, Pc, // 58
    Sk, Ll, Ll, Ll, Ll, Ll, Ll, Ll, // 60
    Ll, Ll, Ll, Ll, Ll, Ll, Ll, Ll, // 68
    Ll, Ll, Ll, Ll, Ll, Ll, Ll, Ll, // 70
    Ll, Ll, Ll, Ps, Sm, Pe, Sm, Cc, // 78
    Cc, Cc, Cc, Cc, Cc, Cc, Cc, Cc, // 80
    Cc, Cc, Cc, Cc, Cc, Cc, Cc, Cc, // 88
    Cc, Cc, Cc, Cc, Cc, Cc, Cc, Cc, // 90
    Cc, Cc, Cc, Cc, Cc, Cc, Cc, Cc, // 98
    Zs, Po, Sc, Sc, Sc, Sc, So, So, // A0
    Sk, So, Ll, Pi, Sm, Pd, So, Sk, // A8
    So, Sm, No, No, Sk, Ll, So, Po, // B0
    Sk, No, Ll, Pf, No, No, No, Po, // B8
    Lu, Lu, Lu, Lu, Lu, Lu, Lu, Lu, // C0
    Lu, Lu, Lu, Lu, Lu, Lu, Lu, Lu, // C8
    Lu, Lu, Lu, Lu, Lu, Lu, Lu, Sm, // D0
    Lu, Lu, Lu, Lu, Lu, Lu, Lu, Ll, // D8
    Ll, Ll, Ll, Ll, Ll, Ll, Ll, Ll, // E0
    Ll, Ll, Ll, Ll, Ll, Ll, Ll, Ll, // E8
    Ll, Ll, Ll, Ll, Ll, Ll, Ll, Sm, // F0
    Ll, Ll, Ll, Ll, Ll, Ll, Ll, Ll, // F8
};
} // namespace

const QChar QChar::null;
const QChar QChar::replacement(static_cast<ushort>(0xfffd));
const QChar QChar::byteOrderMark(static_cast<ushort>(0xfeff));
const QChar QChar::byteOrderSwapped(static_cast<ushort>(0xfffe));
const QChar QChar::nbsp(static_cast<ushort>(0x00a0));

QChar::Category QChar::category() const
{
  // The table covers one row, so a character above U+00FF is reported as an uppercase letter
  // whatever it is. isLetter and isPrint are therefore true for it, and isSpace, isPunct and
  // isDigit false, even for U+3000.
  if (row()) return Letter_Uppercase;
  return static_cast<Category>(ui_00[cell()]);
}

bool QChar::isPrint() const
{
  Category c = category();
  return c != Other_Control && c != Other_NotAssigned;
}

bool QChar::isSpace() const
{
  // Tab to carriage return (9 to 13) are Cc in the table, so the category test below would miss
  // them. U+00A0 is Zs there and does count as a space.
  if (!row() && cell() >= 9 && cell() <= 13) return true;
  Category c = category();
  return c == Separator_Space || c == Separator_Line || c == Separator_Paragraph;
}

bool QChar::isMark() const
{
  Category c = category();
  // This and the other range tests need the categories of a group to stay adjacent and in this
  // order in the enumeration.
  return c >= Mark_NonSpacing && c <= Mark_Enclosing;
}

bool QChar::isPunct() const
{
  Category c = category();
  return c >= Punctuation_Connector && c <= Punctuation_Other;
}

bool QChar::isLetter() const
{
  Category c = category();
  return c >= Letter_Uppercase && c <= Letter_Other;
}

bool QChar::isNumber() const
{
  Category c = category();
  return c >= Number_DecimalDigit && c <= Number_Other;
}

bool QChar::isLetterOrNumber() const { return isLetter() || isNumber(); }

bool QChar::isDigit() const { return category() == Number_DecimalDigit; }

int QChar::digitValue() const
{
  // Agrees with isDigit: the table marks just '0' to '9' as Nd, so a character that passes isDigit
  // has a value from 0 to 9 here.
  if (ucs >= '0' && ucs <= '9') return ucs - '0';
  return -1;
}

QChar QChar::lower() const
{
  // tolower follows the C locale, so letters from U+0080 to U+00FF change only if that locale says
  // so. Characters above U+00FF come back unchanged.
  if (row()) return *this;
  return QChar(static_cast<uchar>(tolower(cell())));
}

QChar QChar::upper() const
{
  if (row()) return *this;
  return QChar(static_cast<uchar>(toupper(cell())));
}

QString QChar::decomposition() const { return QString(QChar::null); }

// ---------------------------------------------------------------------------
// Storage

const QString::Null QString::null = QString::Null();
// Created on first use by nullData. The constant initial value lets static objects elsewhere build
// null strings before this unit's own constructors have run.
QStringData *QString::shared_null = 0;

namespace
{
QChar *allocChars(uint n)
{
  // A length of 0 still yields a non-null pointer. That is what tells an empty string from a null
  // one, whose character pointer is 0.
  QChar *p = new QChar[n];
  CHECK_PTR(p);
  return p;
}

// Capacity for a length: powers of two from 4.
uint capacityFor(uint len)
{
  // Past the last power of two that fits, doubling would wrap to 0.
  if (len > 0x80000000u) return len;
  // Length 0 gives 4, 5 gives 8 and 8 stays 8.
  uint m = 4;
  while (m < len) m *= 2;
  return m;
}

// Like capacityFor, but from 1048576 characters on a quarter is saved when the text fits in the
// rest: length 700000 first gives 1048576, then 786432.
uint computeNewMax(uint len)
{
  if (len >= 0x80000000u) return len;
  uint m = capacityFor(len);
  if (m >= 1048576 && len <= m - m / 4) m -= m / 4;
  return m;
}

// Whether p points into the character storage of a block.
bool pointsInto(const QChar *p, const QStringData *d)
{
  // The addresses are compared as integers because ordering pointers into unrelated arrays has no
  // defined result. The whole capacity counts as inside, not just the characters in use.
  if (!p || !d->unicode) return false;
  uintptr_t a = reinterpret_cast<uintptr_t>(p);
  uintptr_t b = reinterpret_cast<uintptr_t>(d->unicode);
  return a >= b && a < b + d->maxl * sizeof(QChar);
}

// The caller owns the array and frees it with delete[].
QChar *copyChars(const QChar *s, uint len)
{
  QChar *t = allocChars(len);
  if (s && len) memcpy(static_cast<void *>(t), s, len * sizeof(QChar));
  return t;
}
} // namespace

// Runs when the last reference is gone. It must free whatever the block points to, which is why
// ~QConstString swaps out a character array it does not own first.
void QStringData::deleteSelf()
{
  delete[] unicode;
  delete[] ascii;
  delete this;
}

QStringData *QString::makeSharedNull()
{
  shared_null = new QStringData;
  CHECK_PTR(shared_null);
  // One reference more than its users, so that releasing them never frees it.
  shared_null->count = 2;
  // The spare reference also keeps the count at 2 or more while a null string uses the block, so
  // setLength, setUnicode and ref do not take their in-place path and write into it.
  return shared_null;
}

// The block comes back with a reference already taken for the caller. On the first call that
// reference is part of the count of 2 set by makeSharedNull.
QStringData *QString::nullData()
{
  if (!shared_null) return makeSharedNull();
  shared_null->ref();
  return shared_null;
}

QString QString::emptyString()
{
  QString s;
  // deref leaves d at 0, so the new block has to be stored before anything else touches s. Its
  // zero-length array is non-null, which makes the string empty but not null.
  s.deref();
  s.d = new QStringData(allocChars(0), 0, 0);
  return s;
}

QString::QString() : d(nullData()) {}

QString::QString(const Null &) : d(nullData()) {}

QString::QString(QChar ch)
{
  QChar *u = allocChars(1);
  u[0] = ch;
  d = new QStringData(u, 1, 1);
}

// Copies share one block. The characters are copied later, when one of the owners changes its text
// through setLength, ref or real_detach.
QString::QString(const QString &s) : d(s.d) { d->ref(); }

QString::QString(const QChar *unicode, uint length)
{
  if (!unicode && !length)
  {
    d = nullData();
    return;
  }
  QChar *u = allocChars(length);
  if (unicode)
  {
    memcpy(static_cast<void *>(u), unicode, length * sizeof(QChar));
    d = new QStringData(u, length, length);
  }
  else
  {
    // A length without characters only reserves room: the string starts with length 0 and that
    // capacity. A non-null pointer with length 0, in contrast, gives an empty string that is not
    // null.
    d = new QStringData(u, 0, length);
  }
}

QString::QString(int size, bool)
{
  // The size is a capacity, not a length. Text appended later fills the block without moving it as
  // long as setLength finds the length to be at least a quarter of the capacity.
  if (size <= 0)
  {
    d = nullData();
    return;
  }
  d = new QStringData(allocChars(static_cast<uint>(size)), 0, static_cast<uint>(size));
}

QString::~QString() { deref(); }

// Leaves d at 0, so each caller must either store a new block at once or be a destructor. Anything
// still needed from the old block, such as its length, must be read before the call.
void QString::deref()
{
  if (d->deref())
  {
    if (d == shared_null) shared_null = 0;
    d->deleteSelf();
  }
  d = 0;
}

QString &QString::operator=(const QString &s)
{
  QStringData *nd = s.d;
  // The new reference is taken before the old one is dropped. On self-assignment of an unshared
  // string the other order would free the block that is about to be used.
  nd->ref();
  deref();
  d = nd;
  return *this;
}

QString &QString::operator=(const Null &)
{
  QStringData *nd = nullData();
  deref();
  d = nd;
  return *this;
}

void QString::setLength(uint newLen)
{
  // The block is kept if it is unshared, large enough and at least a quarter used. With capacity
  // 64, length 20 stays (80 >= 64), while length 10 moves to a new block of 16. Blocks of up to 4
  // are kept at any length that fits. Afterwards the string owns its block alone, and characters
  // past the old length are for the caller to fill.
  if (d->count == 1 && newLen <= d->maxl && (newLen * 4 >= d->maxl || d->maxl <= 4))
  {
    d->len = newLen;
    d->dirtyascii = 1;
    return;
  }
  uint newMax = capacityFor(newLen);
  QChar *nu = allocChars(newMax);
  if (d->unicode) memcpy(static_cast<void *>(nu), d->unicode, std::min(d->len, newLen) * sizeof(QChar));
  deref();
  d = new QStringData(nu, newLen, newMax);
}

// A null source with a length sizes the string and leaves the characters to the caller, as
// setLatin1 does. Length 0 gives a null string, not an empty one.
QString &QString::setUnicode(const QChar *unicode, uint len)
{
  if (len == 0)
  {
    if (!isNull())
    {
      deref();
      d = nullData();
    }
    return *this;
  }
  if (d->count == 1 && len <= d->maxl && (len * 4 >= d->maxl || d->maxl <= 4))
  {
    d->len = len;
    d->dirtyascii = 1;
    // memmove, because the source may be a part of this same block that overlaps the target.
    if (unicode) memmove(static_cast<void *>(d->unicode), unicode, len * sizeof(QChar));
    return *this;
  }
  uint newMax = capacityFor(len);
  QChar *nu = allocChars(newMax);
  // Copy before the release: the source may lie in the old block.
  if (unicode) memcpy(static_cast<void *>(nu), unicode, len * sizeof(QChar));
  deref();
  d = new QStringData(nu, len, newMax);
  return *this;
}

QString &QString::setUnicodeCodes(const ushort *codes, uint len)
{
  // Relies on a QChar being exactly one 16-bit unit. The codes are taken in the machine's byte
  // order and no byte order mark is interpreted.
  return setUnicode(reinterpret_cast<const QChar *>(codes), len);
}

QString QString::fromUcs2(const ushort *str)
{
  if (!str) return QString();
  uint len = 0;
  while (str[len]) len++;
  // A null pointer gives a null string, but a text that starts with its terminator gives an empty
  // one.
  if (!len) return emptyString();
  return QString(reinterpret_cast<const QChar *>(str), len);
}

// Returns the characters with a U+0000 behind them, or 0 for a null string. The pointer holds
// until the string is next changed or destroyed.
const ushort *QString::ucs2() const
{
  if (!d->unicode) return 0;
  QString *self = const_cast<QString *>(this);
  // The terminator needs one slot beyond the length. A full block is replaced by a larger one for
  // this string alone, and other owners keep the old block. The length is saved first because
  // deref may free it.
  if (d->maxl < d->len + 1)
  {
    uint newMax = computeNewMax(d->len + 1);
    QChar *nu = allocChars(newMax);
    memcpy(static_cast<void *>(nu), d->unicode, d->len * sizeof(QChar));
    uint len = d->len;
    self->deref();
    self->d = new QStringData(nu, len, newMax);
  }
  // The slot lies past d->len, so strings sharing the block see no change in their text.
  d->unicode[d->len] = QChar::null;
  return reinterpret_cast<const ushort *>(d->unicode);
}

void QString::subat(uint i)
{
  // Makes character i writable for ref. Past the end the string grows and the gap is filled with
  // U+0000; within it the block is detached from other owners.
  uint olen = d->len;
  if (i >= olen)
  {
    setLength(i + 1);
    for (uint j = olen; j <= i; j++) d->unicode[j] = QChar::null;
  }
  else
  {
    real_detach();
  }
}

QChar &QString::ref(uint i)
{
  if (d->count != 1 || i >= d->len) subat(i);
  // The write happens through the returned reference, after this call, so the cached 8-bit text is
  // marked stale in advance. Use the reference at once: a latin1() call in between would renew the
  // cache and clear the mark.
  d->dirtyascii = 1;
  return d->unicode[i];
}

void QString::truncate(uint newLen)
{
  if (newLen < d->len) setLength(newLen);
}

QString &QString::fill(QChar c, int len)
{
  // A negative length means refill at the current length. On a null string that is 0, so the
  // result is an empty string.
  if (len < 0) len = static_cast<int>(length());
  if (len == 0)
  {
    *this = emptyString();
    return *this;
  }
  uint n = static_cast<uint>(len);
  QChar *u = allocChars(n);
  for (uint i = 0; i < n; i++) u[i] = c;
  deref();
  d = new QStringData(u, n, n);
  return *this;
}

QString &QString::operator+=(const QString &str)
{
  // Both lengths are read before setLength changes d, which is also str's block when a string is
  // appended to itself. For "ab" both are 2, and two characters go to offset 2, giving "abab".
  // Appending an empty string to a null one makes it empty.
  uint len1 = d->len;
  uint len2 = str.d->len;
  if (len2)
  {
    // When str shares this block, setLength either keeps it (unshared, in
    // place) or leaves the old block alive with str; appending a string to
    // itself reads the copy made in the new block.
    setLength(len1 + len2);
    memcpy(static_cast<void *>(d->unicode + len1), str.d->unicode, len2 * sizeof(QChar));
  }
  else if (isNull() && !str.isNull())
  {
    *this = emptyString();
  }
  return *this;
}

QString &QString::operator+=(QChar c)
{
  uint len = d->len;
  // capacityFor doubles the room, so a run of single appends seldom reallocates. The character
  // arrives by value and may therefore come from this very string.
  setLength(len + 1);
  d->unicode[len] = c;
  return *this;
}

QString &QString::operator+=(char c) { return operator+=(QChar(c)); }

// ---------------------------------------------------------------------------
// Comparison

int QString::compare(const QString &s) const
{
  const QChar *a = d->unicode;
  const QChar *b = s.d->unicode;
  // The same pointer means a shared block or two null strings. A null string sorts after any
  // other, the empty one included.
  if (a == b) return 0;
  if (!a) return 1;
  if (!b) return -1;
  uint l = std::min(d->len, s.d->len);
  for (uint i = 0; i < l; i++)
  {
    // Order is by 16-bit code, without locale rules, so 'Z' comes before 'a' and surrogates come
    // before U+E000. If one text is a prefix of the other, the shorter sorts first.
    int diff = a[i].unicode() - b[i].unicode();
    if (diff) return diff;
  }
  return static_cast<int>(d->len) - static_cast<int>(s.d->len);
}

bool operator==(const QString &s1, const QString &s2)
{
  // A null and an empty string are unequal although both have length 0, in line with compare,
  // which returns nonzero for the pair.
  if (s1.length() != s2.length() || s1.isNull() != s2.isNull()) return false;
  uint l = s1.length();
  return l == 0 || memcmp(s1.unicode(), s2.unicode(), l * sizeof(QChar)) == 0;
}

// The C string is decoded as UTF-8 by the constructor, which turns "" into a null string.
// Comparing with "" therefore matches a null string but not one made by emptyString.
bool operator==(const QString &s1, const char *s2) { return s1 == QString(s2); }
bool operator==(const char *s1, const QString &s2) { return QString(s1) == s2; }
bool operator!=(const QString &s1, const QString &s2) { return !(s1 == s2); }
bool operator!=(const QString &s1, const char *s2) { return !(s1 == QString(s2)); }
bool operator!=(const char *s1, const QString &s2) { return !(QString(s1) == s2); }
bool operator<(const QString &s1, const QString &s2) { return s1.compare(s2) < 0; }
bool operator<(const QString &s1, const char *s2) { return s1.compare(QString(s2)) < 0; }
bool operator<(const char *s1, const QString &s2) { return QString(s1).compare(s2) < 0; }
bool operator<=(const QString &s1, const QString &s2) { return s1.compare(s2) <= 0; }
bool operator<=(const QString &s1, const char *s2) { return s1.compare(QString(s2)) <= 0; }
bool operator<=(const char *s1, const QString &s2) { return QString(s1).compare(s2) <= 0; }
bool operator>(const QString &s1, const QString &s2) { return s1.compare(s2) > 0; }
bool operator>(const QString &s1, const char *s2) { return s1.compare(QString(s2)) > 0; }
bool operator>(const char *s1, const QString &s2) { return QString(s1).compare(s2) > 0; }
bool operator>=(const QString &s1, const QString &s2) { return s1.compare(s2) >= 0; }
bool operator>=(const QString &s1, const char *s2) { return s1.compare(QString(s2)) >= 0; }
bool operator>=(const char *s1, const QString &s2) { return QString(s1).compare(s2) >= 0; }

QString operator+(const QString &s1, const QString &s2)
{
  QString tmp(s1);
  tmp += s2;
  return tmp;
}

QString operator+(const QString &s1, const char *s2)
{
  QString tmp(s1);
  // Here the bytes of s2 become one character each, while the overload with the C string on the
  // left decodes UTF-8. An empty s2 still gives an empty string, so a null s1 yields an empty sum.
  tmp += QString::fromLatin1(s2);
  return tmp;
}

QString operator+(const char *s1, const QString &s2)
{
  QString tmp(s1);
  tmp += s2;
  return tmp;
}

QString operator+(const QString &s, QChar c)
{
  QString tmp(s);
  tmp += c;
  return tmp;
}

QString operator+(const QString &s, char c)
{
  QString tmp(s);
  tmp += c;
  return tmp;
}

QString operator+(QChar c, const QString &s)
{
  QString tmp(c);
  tmp += s;
  return tmp;
}

QString operator+(char c, const QString &s)
{
  // The braces matter: with parentheses the line would declare a function named tmp that takes a
  // QChar parameter c.
  QString tmp{QChar(c)};
  tmp += s;
  return tmp;
}

// ---------------------------------------------------------------------------
// QConstString

QConstString::QConstString(QChar *unicode, uint length) : QString()
{
  deref();
  // The caller's array is used directly, without a copy. It must outlive this object and stay
  // unchanged while the string is in use.
  d = new QStringData(unicode, length, length);
}

QConstString::~QConstString()
{
  if (d->count > 1)
  {
    // Others still use the block: give it characters of its own.
    d->unicode = copyChars(d->unicode, d->maxl);
  }
  else
  {
    // As the only owner, detach the caller's array before ~QString releases the block. deleteSelf
    // would otherwise call delete[] on memory this string did not allocate.
    d->unicode = 0;
  }
}

// ---------------------------------------------------------------------------
// Conversions to and from 8-bit text

namespace
{
// The UTF-8 codec, looked up again whenever the registry was rebuilt so that
// a pointer never outlives its codec.
QTextCodec *utf8Codec()
{
  static QTextCodec *codec = 0;
  static uint generation = 0;
  static bool looked = false;
  uint g = QTextCodec::registryGeneration();
  // A failed lookup is remembered too, so a missing codec is not searched for again until the
  // registry generation changes.
  if (!looked || generation != g)
  {
    codec = QTextCodec::codecForMib(106);
    // Read again rather than stored from g, so that a change of the generation caused by the
    // lookup itself does not force another lookup on the next call.
    generation = QTextCodec::registryGeneration();
    looked = true;
  }
  return codec;
}

// Latin-1 with the byte 0 for characters above U+00FF.
char *unicodeToAscii(const QChar *uc, uint l)
{
  // Returns 0 only for a null source; otherwise the caller owns the new array. A U+0000 also
  // becomes byte 0, so C functions stop reading there.
  if (!uc) return 0;
  char *a = new char[l + 1];
  for (uint i = 0; i < l; i++) a[i] = uc[i].latin1();
  a[l] = '\0';
  return a;
}

bool pointsIntoText(const char *p, const char *text)
{
  if (!p || !text) return false;
  uintptr_t a = reinterpret_cast<uintptr_t>(p);
  uintptr_t b = reinterpret_cast<uintptr_t>(text);
  // The terminator counts as inside, so a pointer to the end of the text is recognised as well.
  return a >= b && a <= b + strlen(text);
}
} // namespace

QString::QString(const QByteArray &ba)
{
  const char *p = ba.data();
  if (!p)
  {
    d = new QStringData;
    return;
  }
  // Stops at the first zero byte or at the array's end, so the array needs no terminator. Unlike
  // the C string constructor, this one widens each byte to one character and decodes no UTF-8.
  uint n = 0;
  uint size = ba.size();
  while (n < size && p[n]) n++;
  QChar *u = allocChars(n);
  for (uint i = 0; i < n; i++) u[i] = QChar(static_cast<uchar>(p[i]));
  d = new QStringData(u, n, n);
}

QString::QString(const char *str) : d(nullData())
{
  // Null and "" both leave the shared null block in place, so neither produces an empty string
  // that is not null.
  if (str && *str) *this = fromUtf8(str);
}

QString::QString(const QCString &s) : d(nullData())
{
  if (!s.isEmpty()) *this = fromUtf8(s.data());
}

// Assignment widens bytes while construction decodes UTF-8. The bytes C3 A9 become two characters
// here, but one (U+00E9) when given to the constructor with the UTF-8 codec present. Assigning ""
// gives an empty string, not a null one.
QString &QString::operator=(const char *str) { return setLatin1(str, -1); }

QString &QString::operator=(const QCString &s) { return setLatin1(s.data(), -1); }

QString QString::fromLatin1(const char *chars, int len)
{
  QString s;
  if (!chars)
  {
    s.deref();
    // This null string gets a block of its own instead of the shared one, so a null string cannot
    // be recognised by comparing its block with shared_null.
    s.d = new QStringData;
    return s;
  }
  // A zero byte ends the text even when len is larger; a negative len relies on the terminator
  // alone.
  uint n = 0;
  while ((len < 0 || n < static_cast<uint>(len)) && chars[n]) n++;
  QChar *u = allocChars(n);
  for (uint i = 0; i < n; i++) u[i] = QChar(static_cast<uchar>(chars[i]));
  s.deref();
  s.d = new QStringData(u, n, n);
  return s;
}

QString &QString::setLatin1(const char *str, int len)
{
  if (!str) return setUnicode(0, 0);
  // The text may be this string's own cached form, which a resize frees.
  QCString keep;
  if (pointsIntoText(str, d->ascii))
  {
    keep = QCString(str, len < 0 ? strlen(str) : static_cast<uint>(len));
    str = keep.data() ? keep.data() : "";
    // The copy may hold less text than len asked for. Cutting len to it keeps the loop below from
    // reading past the copy.
    if (len > static_cast<int>(strlen(str))) len = static_cast<int>(strlen(str));
  }
  if (len < 0) len = static_cast<int>(strlen(str));
  if (len == 0)
  {
    *this = emptyString();
    return *this;
  }
  setUnicode(0, static_cast<uint>(len));
  // The cast to uchar prevents sign extension: where char is signed, byte E9 would otherwise widen
  // to U+FFE9 instead of U+00E9.
  for (int i = 0; i < len; i++) d->unicode[i] = QChar(static_cast<uchar>(str[i]));
  return *this;
}

QString QString::fromUtf8(const char *utf8, int len)
{
  if (len < 0) len = utf8 ? static_cast<int>(strlen(utf8)) : 0;
  QTextCodec *codec = utf8Codec();
  if (codec) return codec->toUnicode(utf8, len);
  // Without a UTF-8 codec each byte becomes one character, so ASCII text still comes out right.
  return fromLatin1(utf8, len);
}

QString QString::fromLocal8Bit(const char *local8Bit, int len)
{
  if (!local8Bit) return QString();
  if (len < 0) len = static_cast<int>(strlen(local8Bit));
  QTextCodec *codec = QTextCodec::codecForLocale();
  if (codec) return codec->toUnicode(local8Bit, len);
  return fromLatin1(local8Bit, len);
}

// Despite its name this returns the UTF-8 form: U+00E9 gives the two bytes C3 A9. The Latin-1 form
// is used only if there is no UTF-8 codec. The result is never null and is cached in the block for
// all its owners. The pointer stays good until the text is changed or its last owner goes.
const char *QString::latin1() const
{
  if (d->ascii)
  {
    // Changing the text only marks the cache as stale. The old buffer is freed here, on the next
    // call, or together with the block.
    if (!d->dirtyascii) return d->ascii;
    delete[] d->ascii;
    d->ascii = 0;
  }
  QTextCodec *codec = utf8Codec();
  char *a = 0;
  if (codec)
  {
    QCString s = codec->fromUnicode(*this);
    // The length is taken up to the first zero byte, so text after a U+0000 does not reach the
    // cached form.
    uint l = s.isNull() ? 0 : qstrlen(s.data());
    a = new char[l + 1];
    if (l) memcpy(a, s.data(), l);
    a[l] = '\0';
  }
  else
  {
    a = unicodeToAscii(d->unicode, d->len);
    if (!a)
    {
      a = new char[1];
      a[0] = '\0';
    }
  }
  d->ascii = a;
  d->dirtyascii = 0;
  return a;
}

QCString QString::utf8() const
{
  // Builds a new QCString on each call and leaves the cache of latin1() alone.
  QTextCodec *codec = utf8Codec();
  if (codec) return codec->fromUnicode(*this);
  return QCString(latin1());
}

QCString QString::local8Bit() const
{
  QTextCodec *codec = QTextCodec::codecForLocale();
  if (codec) return codec->fromUnicode(*this);
  return QCString(latin1());
}

int QString::contains(const char *str, bool cs) const { return contains(QString(str), cs); }

// ---------------------------------------------------------------------------
// Searching

namespace
{
// Only the low byte enters the hash. Characters such as U+0141 and U+0041 collide, which is
// harmless because sameRun checks the full characters.
inline ushort foldedCell(QChar c, bool cs) { return cs ? c.cell() : c.lower().cell(); }

inline bool sameChar(QChar a, QChar b, bool cs) { return cs ? a == b : a.lower() == b.lower(); }

bool sameRun(const QChar *a, const QChar *b, uint n, bool cs)
{
  if (cs) return memcmp(a, b, n * sizeof(QChar)) == 0;
  for (uint i = 0; i < n; i++)
    if (a[i].lower() != b[i].lower()) return false;
  return true;
}

// The additive hash that rejects most positions before comparing.
uint runHash(const QChar *p, uint n, bool cs)
{
  // Equal runs have equal sums, so a different sum rules a position out. An equal sum proves
  // nothing: "ab" and "ba" both give 195. Overflow wraps alike on both sides.
  uint h = 0;
  for (uint i = 0; i < n; i++) h += foldedCell(p[i], cs);
  return h;
}
} // namespace

int QString::find(QChar c, int index, bool cs) const
{
  uint l = length();
  if (index < 0) index += static_cast<int>(l);
  // As unsigned, an index that is still negative becomes huge, so this one test rejects both ends.
  // Searching from the very end also returns -1.
  if (static_cast<uint>(index) >= l) return -1;
  const QChar *u = d->unicode;
  for (uint i = static_cast<uint>(index); i < l; i++)
    if (sameChar(u[i], c, cs)) return static_cast<int>(i);
  return -1;
}

int QString::find(const QString &str, int index, bool cs) const
{
  uint l = length();
  uint sl = str.length();
  if (index < 0) index += static_cast<int>(l);
  // An index outside 0 to l wraps this difference to more than l: with l = 5, index 6 gives
  // 4294967295 and index -2 gives 7. An index equal to l passes with rest 0.
  uint rest = l - static_cast<uint>(index);
  if (rest > l) return -1;
  if (rest < sl) return -1;
  uint delta = rest - sl;
  // An empty text matches at the start index itself, even at the end of the string.
  if (sl == 0) return index;
  const QChar *u = d->unicode + index;
  const QChar *s = str.d->unicode;
  uint hs = runHash(s, sl, cs);
  uint h = runHash(u, sl, cs);
  // The sum slides along with the window. Looking for "cd" (199) in "abcd", the windows give 195,
  // 197 and 199, so sameRun is first called at i = 2, which is returned.
  for (uint i = 0;; i++)
  {
    if (h == hs && sameRun(u + i, s, sl, cs)) return index + static_cast<int>(i);
    // Must come before the update: at the last window, u[i + sl] would lie past the end of the
    // text.
    if (i == delta) return -1;
    h += foldedCell(u[i + sl], cs);
    h -= foldedCell(u[i], cs);
  }
}

int QString::findRev(QChar c, int index, bool cs) const { return findRev(QString(c), index, cs); }

int QString::findRev(const QString &str, int index, bool cs) const
{
  int l = static_cast<int>(length());
  int sl = static_cast<int>(str.length());
  if (index < 0) index += l;
  if (index < 0 || index > l || sl > l) return -1;
  // The index is the highest start allowed, lowered to where str still fits. In "abab" with index
  // -1, the start becomes 3, is cut to 2, and "ab" is found there.
  int pos = std::min(index, l - sl);
  if (sl == 0) return pos;
  const QChar *u = d->unicode;
  const QChar *s = str.d->unicode;
  uint hs = runHash(s, static_cast<uint>(sl), cs);
  uint h = runHash(u + pos, static_cast<uint>(sl), cs);
  for (int i = pos;; i--)
  {
    if (h == hs && sameRun(u + i, s, static_cast<uint>(sl), cs)) return i;
    if (i == 0) return -1;
    // The window moves left: the character before it enters the sum and its last one leaves.
    h += foldedCell(u[i - 1], cs);
    h -= foldedCell(u[i - 1 + sl], cs);
  }
}

int QString::contains(QChar c, bool cs) const
{
  int n = 0;
  const QChar *u = d->unicode;
  for (uint i = 0; i < d->len; i++)
    if (sameChar(u[i], c, cs)) n++;
  return n;
}

int QString::contains(const QString &str, bool cs) const
{
  if (isEmpty()) return 0;
  int n = 0;
  uint l = length();
  // Each search resumes one character further on, so overlapping matches count: "aa" occurs twice
  // in "aaa". The bound i < l ends the loop for an empty str, which also matches at the end, so
  // "abc" contains it 3 times.
  for (int i = find(str, 0, cs); i >= 0 && static_cast<uint>(i) < l; i = find(str, i + 1, cs)) n++;
  return n;
}

bool QString::startsWith(const QString &s) const
{
  // A null or empty prefix fits any string, including a null one. Handling it here also keeps null
  // pointers away from memcmp.
  if (s.isEmpty()) return true;
  if (length() < s.length()) return false;
  return sameRun(d->unicode, s.d->unicode, s.length(), true);
}

// ---------------------------------------------------------------------------
// Extracting

QString QString::left(uint len) const
{
  // An empty or null source gives null, while asking for 0 characters of other text gives an empty
  // string. right and mid follow the same convention.
  if (isEmpty()) return QString();
  if (len == 0) return emptyString();
  if (len > length()) return *this;
  return QString(d->unicode, len);
}

QString QString::right(uint len) const
{
  if (isEmpty()) return QString();
  if (len == 0) return emptyString();
  uint l = std::min(len, length());
  return QString(d->unicode + length() - l, l);
}

QString QString::mid(uint index, uint len) const
{
  uint slen = length();
  // Starting at or past the end gives a null string, and this is tested before a len of 0 is
  // looked at.
  if (isEmpty() || index >= slen) return QString();
  if (len == 0) return emptyString();
  if (index == 0 && len >= slen) return *this;
  // Comparing with slen - index instead of adding index + len lets a very large len mean "to the
  // end" without overflow.
  uint l = std::min(len, slen - index);
  return QString(d->unicode + index, l);
}

QString QString::leftJustify(uint width, QChar fill, bool truncate) const
{
  uint len = length();
  if (width > len)
  {
    QString r;
    // Growing a null string allocates a block that belongs to r alone, which is why its characters
    // can be written directly below.
    r.setLength(width);
    if (len) memcpy(static_cast<void *>(r.d->unicode), d->unicode, len * sizeof(QChar));
    for (uint i = len; i < width; i++) r.d->unicode[i] = fill;
    return r;
  }
  return truncate ? left(width) : *this;
}

QString QString::rightJustify(uint width, QChar fill, bool truncate) const
{
  uint len = length();
  if (width > len)
  {
    QString r;
    r.setLength(width);
    // The padding goes in front: "7" at width 3 with fill '0' becomes "007". When truncating, the
    // left part is kept here too.
    uint pad = width - len;
    for (uint i = 0; i < pad; i++) r.d->unicode[i] = fill;
    if (len) memcpy(static_cast<void *>(r.d->unicode + pad), d->unicode, len * sizeof(QChar));
    return r;
  }
  return truncate ? left(width) : *this;
}

QString QString::lower() const
{
  if (isEmpty()) return *this;
  // This constructor copies the characters. Copying the string itself would share the block, and
  // the loop would then change this string as well.
  QString r(d->unicode, length());
  for (uint i = 0; i < r.d->len; i++) r.d->unicode[i] = r.d->unicode[i].lower();
  return r;
}

QString QString::upper() const
{
  if (isEmpty()) return *this;
  QString r(d->unicode, length());
  for (uint i = 0; i < r.d->len; i++) r.d->unicode[i] = r.d->unicode[i].upper();
  return r;
}

QString QString::stripWhiteSpace() const
{
  if (isEmpty()) return *this;
  const QChar *u = d->unicode;
  if (!u[0].isSpace() && !u[d->len - 1].isSpace()) return *this;
  uint start = 0;
  uint end = d->len - 1;
  while (start <= end && u[start].isSpace()) start++;
  // Text of nothing but white space ends here. The next loop needs no bound because u[start] is
  // known not to be a space.
  if (start > end) return emptyString();
  while (u[end].isSpace()) end--;
  return QString(u + start, end - start + 1);
}

QString QString::simplifyWhiteSpace() const
{
  if (isEmpty()) return *this;
  QString r;
  // The result is never longer than the source, so this room is enough for all writes through to.
  r.setLength(length());
  const QChar *from = d->unicode;
  const QChar *fromend = from + d->len;
  QChar *to = r.d->unicode;
  uint outl = 0;
  // Each round skips white space, copies one word and adds a blank if any text is left. "  a  b "
  // first becomes "a b ", since the trailing space still counts as text left; that last blank is
  // removed after the loop.
  for (;;)
  {
    while (from < fromend && from->isSpace()) from++;
    while (from < fromend && !from->isSpace()) to[outl++] = *from++;
    if (from < fromend)
      to[outl++] = ' ';
    else
      break;
  }
  if (outl > 0 && to[outl - 1] == ' ') outl--;
  if (outl == 0) return emptyString();
  r.truncate(outl);
  return r;
}

// ---------------------------------------------------------------------------
// Editing

void QString::setExpand(uint index, QChar c)
{
  uint olen = length();
  // ref extends a string that is too short and fills the gap with U+0000, which the loop then
  // turns into blanks. Setting position 5 of "ab" blanks positions 2 to 4.
  ref(index) = c;
  for (uint i = olen; i < index; i++) d->unicode[i] = ' ';
}

QString &QString::insert(uint index, const QString &s) { return insert(index, s.unicode(), s.length()); }

QString &QString::insert(uint index, QChar c) { return insert(index, &c, 1); }

QString &QString::insert(uint index, const QChar *s, uint len)
{
  if (len == 0) return *this;
  QChar *tmp = 0;
  // The source may be part of this string, and setLength can free it or the move below can shift
  // it, so it is copied first.
  if (pointsInto(s, d))
  {
    tmp = copyChars(s, len);
    s = tmp;
  }
  uint olen = length();
  // Past the end the gap is filled with blanks: inserting "x" at 4 into "ab" gives "ab", two
  // blanks and "x".
  if (index >= olen)
  {
    setLength(index + len);
    for (uint i = olen; i < index; i++) d->unicode[i] = ' ';
  }
  else
  {
    setLength(olen + len);
    // The tail moves up before the new text is written over its old place. No separate detach is
    // needed, since setLength has left the block unshared.
    memmove(static_cast<void *>(d->unicode + index + len), d->unicode + index, (olen - index) * sizeof(QChar));
  }
  memcpy(static_cast<void *>(d->unicode + index), s, len * sizeof(QChar));
  delete[] tmp;
  return *this;
}

QString &QString::remove(uint index, uint len)
{
  uint olen = length();
  if (len == 0) return *this;
  // Testing len < olen first keeps olen - len from wrapping. This branch is for a removal with
  // text left behind it; a range that reaches the end just shortens the string, and an index past
  // the end changes nothing.
  if (len < olen && index < olen - len)
  {
    // The block may be shared, so it is detached before the tail moves within it. setLength comes
    // last because it may move to a smaller block and copies just the shortened text.
    real_detach();
    memmove(static_cast<void *>(d->unicode + index), d->unicode + index + len, (olen - index - len) * sizeof(QChar));
    setLength(olen - len);
  }
  else if (index < olen)
  {
    setLength(index);
  }
  return *this;
}

QString &QString::replace(uint index, uint len, const QString &s)
{
  return replace(index, len, s.unicode(), s.length());
}

QString &QString::replace(uint index, uint len, const QChar *s, uint slen)
{
  // A source inside this string's own storage may move or be freed below.
  QChar *tmp = 0;
  if (pointsInto(s, d))
  {
    tmp = copyChars(s, slen);
    s = tmp;
  }
  uint l = length();
  // A replacement of equal length overwrites in place. Other cases remove and then insert, so an
  // index past the end removes nothing and insert pads with blanks up to it.
  if (len == slen && index <= l && len <= l - index)
  {
    real_detach();
    if (len) memcpy(static_cast<void *>(d->unicode + index), s, len * sizeof(QChar));
  }
  else
  {
    remove(index, len);
    insert(index, s, slen);
  }
  delete[] tmp;
  return *this;
}

// ---------------------------------------------------------------------------
// Reading numbers

namespace
{
bool ok_in_base(QChar c, int base)
{
  if (base <= 10) return c.isDigit() && c.digitValue() < base;
  // Base 16 ends before 'a' + 6, which is 'g', so 'a' to 'f' and 'A' to 'F' pass beside the
  // digits.
  return c.isDigit() || (c >= 'a' && c < static_cast<char>('a' + base - 10)) ||
         (c >= 'A' && c < static_cast<char>('A' + base - 10));
}

// Call it only for characters that passed ok_in_base; others give meaningless values. Both 'f' and
// 'F' give 15.
int digitOf(QChar c)
{
  if (c.isDigit()) return c.digitValue();
  if (c >= 'a' && c <= 'z') return c.unicode() - 'a' + 10;
  return c.unicode() - 'A' + 10;
}

// Reads an optionally signed number of at most `limit` (plus one for a
// negative value when `allowMinus`); false when the text is not a number.
bool readNumber(const QString &s, int base, bool allowMinus, ulong limit, ulong &val, bool &neg)
{
  val = 0;
  neg = false;
  if (s.isNull() || base < 2 || base > 36) return false;
  const QChar *p = s.unicode();
  uint l = s.length();
  while (l && p->isSpace()) l--, p++;
  if (l && allowMinus && *p == '-')
  {
    l--, p++;
    neg = true;
  }
  else if (l && *p == '+')
  {
    l--, p++;
  }
  // At least one digit must follow the sign, so "", "-" and "+" are not numbers.
  if (!l || !ok_in_base(*p, base)) return false;
  // Overflow is detected before multiplying. For limit 2147483647 in base 10, max_mult is
  // 214748364 and max_digit is 7, or 8 after a minus: "-2147483648" is accepted and "2147483648"
  // refused.
  const ulong max_mult = limit / static_cast<ulong>(base);
  const ulong max_digit = limit % static_cast<ulong>(base) + (neg ? 1 : 0);
  while (l && ok_in_base(*p, base))
  {
    l--;
    ulong dv = static_cast<ulong>(digitOf(*p));
    if (val > max_mult || (val == max_mult && dv > max_digit)) return false;
    val = base * val + dv;
    p++;
  }
  while (l && p->isSpace()) l--, p++;
  // White space may follow the digits, but other leftovers make the text invalid: "12 " is read
  // and "12x" is not. On failure val may hold a partial value, so callers must look at the result
  // first.
  return l == 0;
}
} // namespace

long QString::toLong(bool *ok, int base) const
{
  ulong val;
  bool neg;
  // The limit is the 32-bit one even where long is wider, so the accepted range is the same on
  // each platform and toInt can narrow the result.
  bool is_ok = readNumber(*this, base, true, 2147483647ul, val, neg);
  if (ok) *ok = is_ok;
  if (!is_ok) return 0;
  return neg ? -static_cast<long>(val) : static_cast<long>(val);
}

ulong QString::toULong(bool *ok, int base) const
{
  ulong val;
  bool neg;
  // With minus signs not allowed, "-1" fails at the first digit test instead of wrapping to a
  // large value.
  bool is_ok = readNumber(*this, base, false, 4294967295ul, val, neg);
  if (ok) *ok = is_ok;
  return is_ok ? val : 0;
}

short QString::toShort(bool *ok, int base) const
{
  long v = toLong(ok, base);
  // The range is tested only if ok is given: "70000" then yields 0 with *ok false. Callers who
  // need to notice such values have to pass ok.
  if (ok && *ok && (v < -32768 || v > 32767))
  {
    *ok = false;
    v = 0;
  }
  return static_cast<short>(v);
}

ushort QString::toUShort(bool *ok, int base) const
{
  ulong v = toULong(ok, base);
  if (ok && *ok && v > 65535)
  {
    *ok = false;
    v = 0;
  }
  return static_cast<ushort>(v);
}

int QString::toInt(bool *ok, int base) const { return static_cast<int>(toLong(ok, base)); }

uint QString::toUInt(bool *ok, int base) const { return static_cast<uint>(toULong(ok, base)); }

double QString::toDouble(bool *ok) const
{
  const char *a = latin1();
  char *end = 0;
  double val = strtod(a, &end);
  // strtod must have used the whole text. Unlike the integer readers, this accepts white space in
  // front but not behind. For "3.5kg" *ok is false, yet 3.5 is returned.
  if (ok) *ok = (*a != '\0' && end && *end == '\0');
  return val;
}

float QString::toFloat(bool *ok) const { return static_cast<float>(toDouble(ok)); }

// ---------------------------------------------------------------------------
// Writing numbers

namespace
{
const char digitChars[] = "0123456789abcdefghijklmnopqrstuvwxyz";

int checkBase(int base)
{
  if (base < 2 || base > 36)
  {
    qWarning("QString::setNum: Invalid base %d", base);
    return 10;
  }
  return base;
}

// Digits of n, most significant first, after an optional '-'.
QString digitsOf(ulong n, bool neg, int base)
{
  // Room for the longest case, base 2 with one digit per bit, plus the sign and the terminator.
  // The digits are written from the end backwards because the lowest comes first.
  char buf[8 * sizeof(ulong) + 2];
  char *p = buf + sizeof(buf);
  *--p = '\0';
  // The body runs before the test so that 0 still yields the digit "0".
  do
  {
    *--p = digitChars[n % static_cast<ulong>(base)];
    n /= static_cast<ulong>(base);
  } while (n);
  if (neg) *--p = '-';
  return QString::fromLatin1(p);
}

// printf-style formatting of one value into a string, however long.
template <typename T>
QCString formatValue(const char *fmt, int nstars, int width, int prec, T value)
{
  // nstars tells how many '*' the format holds, and so how many int arguments must precede the
  // value. The format has to suit the type T exactly.
  char small[128];
  int n;
  if (nstars == 0)
    n = snprintf(small, sizeof(small), fmt, value);
  else if (nstars == 1)
    n = snprintf(small, sizeof(small), fmt, width, value);
  else
    n = snprintf(small, sizeof(small), fmt, width, prec, value);
  if (n < 0) return QCString();
  // snprintf returns the full length needed even if it cut the text. Up to 127 characters fit
  // here; longer text is formatted again into a buffer of exactly that length plus the terminator.
  if (static_cast<size_t>(n) < sizeof(small)) return QCString(small);
  QCString big(n + 1);
  if (nstars == 0)
    snprintf(big.data(), n + 1, fmt, value);
  else if (nstars == 1)
    snprintf(big.data(), n + 1, fmt, width, value);
  else
    snprintf(big.data(), n + 1, fmt, width, prec, value);
  return big;
}
} // namespace

QString &QString::setNum(long n, int base)
{
  base = checkBase(base);
  // Negating as unsigned is defined for the smallest long too, whose magnitude does not fit in a
  // long.
  ulong mag = n < 0 ? 0ul - static_cast<ulong>(n) : static_cast<ulong>(n);
  *this = digitsOf(mag, n < 0, base);
  return *this;
}

QString &QString::setNum(ulong n, int base)
{
  base = checkBase(base);
  *this = digitsOf(n, false, base);
  return *this;
}

QString &QString::setNum(double n, char f, int prec)
{
  // The zero character is tested first because strchr would find it, as the terminator, and accept
  // it.
  if (f == '\0' || !strchr("fFeEgG", f))
  {
    qWarning("QString::setNum: Invalid format char '%c'", f);
    f = 'f';
  }
  char format[16];
  // Precision 3 with 'f' builds "%.3lf". The cap of 99 keeps the format short enough for its
  // buffer, and a negative precision leaves the choice to printf, which uses 6.
  if (prec >= 0)
    snprintf(format, sizeof(format), "%%.%dl%c", std::min(prec, 99), f);
  else
    snprintf(format, sizeof(format), "%%l%c", f);
  QCString text = formatValue(format, 0, 0, 0, n);
  return setLatin1(text.data() ? text.data() : "");
}

QString QString::number(long n, int base)
{
  QString s;
  s.setNum(n, base);
  return s;
}

QString QString::number(ulong n, int base)
{
  QString s;
  s.setNum(n, base);
  return s;
}

QString QString::number(int n, int base) { return number(static_cast<long>(n), base); }

QString QString::number(uint n, int base) { return number(static_cast<ulong>(n), base); }

QString QString::number(double n, char f, int prec)
{
  QString s;
  s.setNum(n, f, prec);
  return s;
}

// ---------------------------------------------------------------------------
// Templates

bool QString::findArg(int &pos, int &len) const
{
  // Finds the marker with the lowest digit, and the leftmost among equals because the comparison
  // is strict: "%2 %1" gives position 3. One digit is read, so "%10" is "%1" followed by "0". pos
  // and len stay untouched if there is no marker.
  char lowest = 0;
  const QChar *u = d->unicode;
  for (uint i = 0; i + 1 < d->len; i++)
  {
    if (u[i] == '%' && u[i + 1] >= '0' && u[i + 1] <= '9')
    {
      char dig = u[i + 1].latin1();
      if (!lowest || dig < lowest)
      {
        lowest = dig;
        pos = static_cast<int>(i);
        len = 2;
      }
    }
  }
  return lowest != 0;
}

QString QString::arg(const QString &a, int fieldwidth) const
{
  int pos = 0;
  int len = 0;
  QString r(*this);
  if (!findArg(pos, len))
  {
    // With no marker left, the argument is not lost: it is appended after a blank.
    qWarning("QString::arg(): Argument missing: %s, %s", latin1(), latin1());
    r += ' ';
    pos = static_cast<int>(r.length());
    len = 0;
  }
  // Chained calls search the result again, so inserted text that itself contains a marker can be
  // replaced by the next call: "%1 %2" with "%1" and then "x" gives "x %2".
  r.replace(static_cast<uint>(pos), static_cast<uint>(len), a);
  uint width = static_cast<uint>(fieldwidth < 0 ? -fieldwidth : fieldwidth);
  if (width > a.length())
  {
    QString pad;
    pad.fill(' ', static_cast<int>(width - a.length()));
    // A positive width puts the blanks before the value, a negative one behind it. For "%1|" with
    // "7", width 3 gives two blanks and "7|", and -3 gives "7", two blanks and "|".
    uint at = fieldwidth < 0 ? static_cast<uint>(pos) + a.length() : static_cast<uint>(pos);
    r.insert(at, pad);
  }
  return r;
}

QString QString::arg(long a, int fieldwidth, int base) const { return arg(number(a, base), fieldwidth); }

QString QString::arg(ulong a, int fieldwidth, int base) const { return arg(number(a, base), fieldwidth); }

QString QString::arg(char a, int fieldwidth) const { return arg(QString(QChar(a)), fieldwidth); }

QString QString::arg(QChar a, int fieldwidth) const { return arg(QString(a), fieldwidth); }

QString QString::arg(double a, int fieldwidth, char fmt, int prec) const
{
  return arg(number(a, fmt, prec), fieldwidth);
}

namespace
{
// The end of a conversion directive starting with '%' at `pos`: the
// flags '#', '0', '-', ' ', '+', '\'' each at most once and in this order,
// a run of digits and '*', an optional '.', another such run, then the
// length letters 'h', 'l', 'L', 'q', 'Z' each at most once in this order.
uint specEnd(const char *f, uint pos, uint flen)
{
  // The result is the index of the conversion letter, or flen when the format ends first. For
  // "%-5.2f" it is 5, the place of the 'f'.
  uint i = pos + 1;
  auto opt = [&](char c) {
    if (i < flen && f[i] == c) i++;
  };
  auto run = [&]() {
    while (i < flen && ((f[i] >= '0' && f[i] <= '9') || f[i] == '*')) i++;
  };
  for (char c : {'#', '0', '-', ' ', '+', '\''}) opt(c);
  run();
  opt('.');
  run();
  for (char c : {'h', 'l', 'L', 'q', 'Z'}) opt(c);
  return i;
}

// The first run of decimal digits of a directive, or -1.
int firstNumber(const QCString &f, uint from, uint to)
{
  uint i = from;
  while (i < to && !(f.at(i) >= '0' && f.at(i) <= '9')) i++;
  if (i >= to) return -1;
  int v = 0;
  while (i < to && f.at(i) >= '0' && f.at(i) <= '9')
  {
    v = v * 10 + (f.at(i) - '0');
    // The cap keeps the next multiplication by 10 within int, however many digits the format has.
    if (v > 1000000) v = 1000000;
    i++;
  }
  return v;
}

QString padded(const QString &text, int width, bool leftAlign)
{
  if (width <= 0 || text.length() >= static_cast<uint>(width)) return text;
  return leftAlign ? text.leftJustify(static_cast<uint>(width)) : text.rightJustify(static_cast<uint>(width));
}
} // namespace

// Text conversions are done here so that width and precision count characters rather than bytes;
// numbers go to snprintf one directive at a time. The result is built apart and assigned last, so
// arguments may point into this string's own cached text.
QString &QString::sprintf(const char *cformat, ...)
{
  va_list ap;
  va_start(ap, cformat);
  if (!cformat || !*cformat)
  {
    *this = emptyString();
    va_end(ap);
    return *this;
  }
  // Read as Latin-1, the format has one character per byte, so offsets found in cformat are valid
  // for format.mid. Decoding UTF-8 here would shift them.
  const QString format = fromLatin1(cformat);
  const uint flen = strlen(cformat);
  QString result;
  uint last = 0;
  while (last < flen)
  {
    const char *pct = static_cast<const char *>(memchr(cformat + last, '%', flen - last));
    if (!pct)
    {
      result += format.mid(last);
      break;
    }
    uint pos = static_cast<uint>(pct - cformat);
    if (pos > last) result += format.mid(last, pos - last);
    uint end = specEnd(cformat, pos, flen);
    QCString f(cformat + pos, end - pos);
    // A format that ends inside a directive gives c = 0, which matches no branch below, so the
    // unfinished directive prints nothing.
    char c = end < flen ? cformat[end] : '\0';
    last = end + 1;

    int nstars = f.contains('*');
    int width = 0;
    int prec = 0;
    // The int arguments come before the value in the argument list, width first, and must be
    // fetched in that order.
    if (nstars >= 1) width = va_arg(ap, int);
    if (nstars >= 2) prec = va_arg(ap, int);
    if (nstars > 2) nstars = 2;

    QString text;
    if (c == 's' || c == 'S' || c == 'c')
    {
      bool leftAlign = f.contains('-') > 0;
      if (nstars == 0)
      {
        int dot = f.find('.');
        uint flenSpec = f.length();
        int w = firstNumber(f, 0, flenSpec);
        // The width is the first number only when it comes before the '.'.
        if (w >= 0 && (dot < 0 || firstNumber(f, 0, static_cast<uint>(dot)) >= 0)) width = w;
        if (dot >= 0)
        {
          // In "%-10.3s" the number before the dot gives width 10 and the one after it gives
          // precision 3. In "%.3s" nothing stands before the dot, so the width stays 0.
          int p = firstNumber(f, static_cast<uint>(dot) + 1, flenSpec);
          prec = p > 0 ? p : 0;
        }
      }
      else if (width < 0)
      {
        // As in printf, a negative width given through '*' means left alignment at its absolute
        // value.
        leftAlign = true;
        width = -width;
      }
      if (c == 's')
      {
        const char *s = va_arg(ap, const char *);
        // The argument is decoded as UTF-8, so the precision never cuts through a byte sequence. A
        // null pointer prints as nothing but padding.
        text = s ? fromUtf8(s) : QString();
        if (prec > 0) text.truncate(static_cast<uint>(prec));
      }
      else
      {
        // Characters passed through '...' arrive as int, hence the type read here. The low 16 bits
        // are the character code.
        text = QString(QChar(static_cast<ushort>(va_arg(ap, int) & 0xffff)));
      }
      text = padded(text, width, leftAlign);
    }
    else if (c == '%')
    {
      text = QString(QChar('%'));
    }
    else if (c == 'n')
    {
      int *n = va_arg(ap, int *);
      // The count is in characters of the result so far, not in bytes.
      if (n) *n = static_cast<int>(result.length());
    }
    else if (c != '\0' && strchr("diouxXeEfgGp", c))
    {
      // The value is read as the length letters say, so that a '%ld' with a
      // long argument neither reads nor prints a mismatched type.
      bool isLongLong = f.contains('q') || (f.contains('L') && strchr("diouxX", c));
      bool isLong = !isLongLong && (f.contains('l') || f.contains('Z'));
      QCString cfmt;
      // The length letters are dropped, and those for the type actually fetched are added below.
      // "%Zd" becomes "%ld" with a long, "%qd" becomes "%lld" with a long long, and "%hd" becomes
      // "%d", since a short arrives as int.
      for (uint i = 0; i < f.length(); i++)
        if (!strchr("hlLqZ", f.at(i))) cfmt += f.at(i);
      QCString out;
      if (strchr("diouxX", c))
      {
        cfmt += isLongLong ? "ll" : isLong ? "l" : "";
        cfmt += c;
        if (isLongLong)
          out = formatValue(cfmt.data(), nstars, width, prec, va_arg(ap, long long));
        else if (isLong)
          out = formatValue(cfmt.data(), nstars, width, prec, va_arg(ap, long));
        else
          out = formatValue(cfmt.data(), nstars, width, prec, va_arg(ap, int));
      }
      else if (c == 'p')
      {
        cfmt += c;
        out = formatValue(cfmt.data(), nstars, width, prec, va_arg(ap, void *));
      }
      else if (f.contains('L'))
      {
        // 'L' before a floating-point letter means long double. 'l' there has no effect, so the
        // other cases all read a double.
        cfmt += 'L';
        cfmt += c;
        out = formatValue(cfmt.data(), nstars, width, prec, va_arg(ap, long double));
      }
      else
      {
        cfmt += c;
        out = formatValue(cfmt.data(), nstars, width, prec, va_arg(ap, double));
      }
      text = fromLatin1(out.data() ? out.data() : "");
    }
    result += text;
  }
  va_end(ap);
  *this = result;
  return *this;
}
