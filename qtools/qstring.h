/*
 * Stores text as arrays of 16-bit code units held in reference-counted QStringData blocks, each
 * QString being a handle to one such block. Constant reads go straight to the block through inline
 * accessors. Indexing a non-const string yields a QCharRef instead, which remembers string and
 * position, reads through the const at() and writes through ref(). QChar keeps exactly one code
 * unit and converts implicitly from and to the narrower character types, so the overload sets for
 * comparison and assignment matter. A null string is recognised by the identity of one shared
 * block, not by its length.
 */
#ifndef QSTRING_H
#define QSTRING_H

#include "qglobal.h"
#include "qcstring.h"
#include "qarray.h"
#include "qshared.h"

// Declarations suffice up to here because the classes appear only in references and return types.
// The members that build a QCharRef by value need its full definition, so their bodies stand below
// that class.
class QRegExp;
class QString;
class QCharRef;

// One 16-bit Unicode code unit.
class QChar
{
public:
  constexpr QChar() : ucs(0) {}
  // The step through uchar stops sign extension. Where char is signed, byte 0xE9 is -23 and would
  // become 0xFFE9 if converted directly; this way it becomes U+00E9.
  constexpr QChar(char c) : ucs(static_cast<uchar>(c)) {}
  constexpr QChar(uchar c) : ucs(c) {}
  // Takes the low byte first: QChar(0x34, 0x12) gives 0x1234. The shift is done in int, so the
  // high byte is not lost before the cast.
  constexpr QChar(uchar c, uchar r) : ucs(static_cast<ushort>((r << 8) | c)) {}
  constexpr QChar(const QChar &c) = default;
  constexpr QChar(ushort rc) : ucs(rc) {}
  constexpr QChar(short rc) : ucs(static_cast<ushort>(rc)) {}
  // Only the low 16 bits survive, here and in the int constructor: 0x1F600 becomes 0xF600. A code
  // point above 0xFFFF has to be split into two code units before it gets here.
  constexpr QChar(uint rc) : ucs(static_cast<ushort>(rc)) {}
  constexpr QChar(int rc) : ucs(static_cast<ushort>(rc)) {}
  // Copying and assignment stay defaulted, which keeps the class trivially copyable, so arrays of
  // it may be moved as raw memory. A hand-written version of either would end that.
  QChar &operator=(const QChar &c) = default;

  static const QChar null;
  static const QChar replacement;
  static const QChar byteOrderMark;
  static const QChar byteOrderSwapped;
  static const QChar nbsp;

  // No enumerator has an explicit value, so the numbers follow the order, from NoCategory = 0 to
  // Symbol_Other = 30. Inserting an entry in the middle renumbers the ones after it.
  enum Category {
    NoCategory,
    Mark_NonSpacing,
    Mark_SpacingCombining,
    Mark_Enclosing,
    Number_DecimalDigit,
    Number_Letter,
    Number_Other,
    Separator_Space,
    Separator_Line,
    Separator_Paragraph,
    Other_Control,
    Other_Format,
    Other_Surrogate,
    Other_PrivateUse,
    Other_NotAssigned,
    Letter_Uppercase,
    Letter_Lowercase,
    Letter_Titlecase,
    Letter_Modifier,
    Letter_Other,
    Punctuation_Connector,
    Punctuation_Dask,
    Punctuation_Open,
    Punctuation_Close,
    Punctuation_InitialQuote,
    Punctuation_FinalQuote,
    Punctuation_Other,
    Symbol_Math,
    Symbol_Currency,
    Symbol_Modifier,
    Symbol_Other
  };

  enum Direction {
    DirL,
    DirR,
    DirEN,
    DirES,
    DirET,
    DirAN,
    DirCS,
    DirB,
    DirS,
    DirWS,
    DirON,
    DirLRE,
    DirLRO,
    DirAL,
    DirRLE,
    DirRLO,
    DirPDF,
    DirNSM,
    DirBN
  };

  enum Decomposition {
    Single,
    Canonical,
    Font,
    NoBreak,
    Initial,
    Medial,
    Final,
    Isolated,
    Circle,
    Super,
    Sub,
    Vertical,
    Wide,
    Narrow,
    Small,
    Square,
    Compat,
    Fraction
  };

  enum Joining { OtherJoining, Dual, Right, Center };

  int digitValue() const;
  QChar lower() const;
  QChar upper() const;

  Category category() const;
  // Direction, joining, mirroring and decomposition tag are fixed answers that do not look at the
  // code unit: a Hebrew letter reports DirL too. Callers cannot use them to tell scripts apart.
  Direction direction() const { return DirL; }
  Joining joining() const { return OtherJoining; }
  bool mirrored() const { return false; }
  QChar mirroredChar() const { return *this; }
  QString decomposition() const;
  Decomposition decompositionTag() const { return Single; }

  // A result of 0 is ambiguous: it stands for U+0000 and also for any code unit above 0xff. U+00E9
  // gives byte 0xE9, while U+20AC gives 0.
  char latin1() const { return ucs > 0xff ? 0 : static_cast<char>(ucs); }
  ushort unicode() const { return ucs; }
  // Hands out the stored code unit itself, so assigning to the result changes this character in
  // place.
  ushort &unicode() { return ucs; }
  // This conversion is implicit and loses information. A test such as if (c) goes through it and
  // is false for U+20AC as well as for U+0000; isNull() looks at the whole code unit.
  operator char() const { return latin1(); }

  bool isNull() const { return unicode() == 0; }
  bool isPrint() const;
  bool isPunct() const;
  bool isSpace() const;
  bool isMark() const;
  bool isLetter() const;
  bool isNumber() const;
  bool isLetterOrNumber() const;
  bool isDigit() const;

  // The row is the high byte, the cell the low byte of the code unit.
  uchar &cell() { return bytes()[cellIndex]; }
  // The writable forms address the bytes in memory, so they depend on the byte order through
  // cellIndex; 1 - cellIndex is the other of the two bytes. The const forms use mask and shift and
  // need no such care: 0x1234 has cell 0x34 and row 0x12 on any host.
  uchar &row() { return bytes()[1 - cellIndex]; }
  uchar cell() const { return static_cast<uchar>(ucs & 0xff); }
  uchar row() const { return static_cast<uchar>(ucs >> 8); }

private:
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  static const int cellIndex = 1;
#else
  // Also the choice when the compiler does not define __BYTE_ORDER__, so such a host is taken as
  // little-endian.
  static const int cellIndex = 0;
#endif
  // Access through unsigned char is permitted for any object, so this view does not break the
  // aliasing rules.
  uchar *bytes() { return reinterpret_cast<uchar *>(&ucs); }

  // One code unit in host order, so that an array of characters is also
  // an array of 16-bit codes (ucs2() hands it out directly).
  ushort ucs;
};

inline bool operator==(QChar c1, QChar c2) { return c1.unicode() == c2.unicode(); }
// The mixed overloads are needed because QChar converts both from and to char: with the QChar pair
// alone, c == 'a' would be ambiguous with the built-in comparison. The uchar cast makes byte 0xE9
// equal to U+00E9; a signed -23 could equal no code unit.
inline bool operator==(QChar c1, char ch) { return c1.unicode() == static_cast<uchar>(ch); }
inline bool operator==(char ch, QChar c1) { return c1.unicode() == static_cast<uchar>(ch); }
inline bool operator!=(QChar c1, QChar c2) { return c1.unicode() != c2.unicode(); }
inline bool operator!=(QChar c1, char ch) { return c1.unicode() != static_cast<uchar>(ch); }
inline bool operator!=(char ch, QChar c1) { return c1.unicode() != static_cast<uchar>(ch); }
inline bool operator<=(QChar c1, QChar c2) { return c1.unicode() <= c2.unicode(); }
inline bool operator<=(QChar c1, char ch) { return c1.unicode() <= static_cast<uchar>(ch); }
inline bool operator<=(char ch, QChar c1) { return static_cast<uchar>(ch) <= c1.unicode(); }
inline bool operator>=(QChar c1, QChar c2) { return c1.unicode() >= c2.unicode(); }
inline bool operator>=(QChar c1, char ch) { return c1.unicode() >= static_cast<uchar>(ch); }
inline bool operator>=(char ch, QChar c1) { return static_cast<uchar>(ch) >= c1.unicode(); }
// Order is by numeric code unit, not by any language's alphabet: 'Z' (0x5A) sorts before 'a'
// (0x61).
inline bool operator<(QChar c1, QChar c2) { return c1.unicode() < c2.unicode(); }
inline bool operator<(QChar c1, char ch) { return c1.unicode() < static_cast<uchar>(ch); }
inline bool operator<(char ch, QChar c1) { return static_cast<uchar>(ch) < c1.unicode(); }
inline bool operator>(QChar c1, QChar c2) { return c1.unicode() > c2.unicode(); }
inline bool operator>(QChar c1, char ch) { return c1.unicode() > static_cast<uchar>(ch); }
inline bool operator>(char ch, QChar c1) { return static_cast<uchar>(ch) > c1.unicode(); }

// The shared, reference-counted block behind a QString.
struct QStringData : public QShared
{
  // A new block starts with a count of 1, which already stands for its creator; taking another
  // reference for that first owner would keep the count from reaching zero.
  QStringData() : unicode(0), ascii(0), len(0), maxl(0), dirtyascii(0) { count = 1; }
  // Stores the pointer u without copying the characters. l is the length in use and m the
  // capacity, both in characters rather than bytes.
  QStringData(QChar *u, uint l, uint m) : unicode(u), ascii(0), len(l), maxl(m), dirtyascii(0) { count = 1; }
  // The struct declares no destructor of its own, so destroying a block does not by itself release
  // the unicode and ascii arrays.
  void deleteSelf();

  QChar *unicode;
  char *ascii;
  uint len;
  // With 30 bits the largest capacity is 1073741823 characters. A larger value is cut to its low
  // 30 bits on assignment, so 0x40000000 would be stored as 0, although len has the full range of
  // a uint.
  uint maxl : 30;
  uint dirtyascii : 1;
};

// A handle whose only data member is the pointer d. The inline accessors follow d without testing
// it, so each constructor and assignment must leave it pointing at a block, even for a null
// string.
class QString
{
public:
  // An empty tag type: it carries no data and exists so that overload resolution can select the
  // null constructor and the null assignment.
  struct Null
  {
  };
  static const Null null;

  QString();
  QString(const Null &);
  QString(QChar ch);
  QString(const QString &s);
  QString(const QByteArray &ba);
  QString(const QChar *unicode, uint length);
  QString(const char *str);
  QString(const QCString &s);
  // The bool is unnamed and serves to set this overload apart from the others.
  QString(int size, bool); // internal: an empty string with that capacity
  ~QString();

  QString &operator=(const QString &s);
  QString &operator=(const Null &);
  QString &operator=(const char *str);
  QString &operator=(const QCString &s);

  // Compares block addresses, so an empty string that has a block of its own is empty but not
  // null. Code that makes a string null must therefore point d at shared_null instead of setting
  // the length to 0.
  bool isNull() const { return d == shared_null; }
  bool isEmpty() const { return d->len == 0; }
  uint length() const { return d->len; }
  void truncate(uint newLen);
  QString &fill(QChar c, int len = -1);

  // Templates and numbers.
  QString arg(long a, int fieldwidth = 0, int base = 10) const;
  QString arg(ulong a, int fieldwidth = 0, int base = 10) const;
  // The narrower types widen to long or ulong according to their own signedness, so values are
  // kept: short -5 arrives as -5L and ushort 65535 as 65535, not as -1.
  QString arg(int a, int fieldwidth = 0, int base = 10) const { return arg(static_cast<long>(a), fieldwidth, base); }
  QString arg(uint a, int fieldwidth = 0, int base = 10) const { return arg(static_cast<ulong>(a), fieldwidth, base); }
  QString arg(short a, int fieldwidth = 0, int base = 10) const { return arg(static_cast<long>(a), fieldwidth, base); }
  QString arg(ushort a, int fieldwidth = 0, int base = 10) const
  {
    return arg(static_cast<ulong>(a), fieldwidth, base);
  }
  QString arg(char a, int fieldwidth = 0) const;
  QString arg(QChar a, int fieldwidth = 0) const;
  QString arg(const QString &a, int fieldwidth = 0) const;
  // The default precision here is -1, while setNum() and number() default to 6, so the same double
  // can be passed on with different precisions.
  QString arg(double a, int fieldwidth = 0, char fmt = 'g', int prec = -1) const;

  // The conversion syntax is this class's own (see the implementation),
  // so the compiler's printf format check does not apply.
  QString &sprintf(const char *format, ...);

  // Searching.
  int find(QChar c, int index = 0, bool cs = true) const;
  int find(const QString &str, int index = 0, bool cs = true) const;
  int find(const QRegExp &rx, int index = 0) const;
  int findRev(QChar c, int index = -1, bool cs = true) const;
  int findRev(const QString &str, int index = -1, bool cs = true) const;
  int findRev(const QRegExp &rx, int index = -1) const;
  int contains(QChar c, bool cs = true) const;
  int contains(const char *str, bool cs = true) const;
  int contains(const QString &str, bool cs = true) const;
  int contains(const QRegExp &rx) const;
  bool startsWith(const QString &s) const;

  // Extracting.
  QString left(uint len) const;
  QString right(uint len) const;
  QString mid(uint index, uint len = 0xffffffff) const;
  QString leftJustify(uint width, QChar fill = ' ', bool truncate = false) const;
  QString rightJustify(uint width, QChar fill = ' ', bool truncate = false) const;
  QString lower() const;
  QString upper() const;
  QString stripWhiteSpace() const;
  QString simplifyWhiteSpace() const;

  // Editing.
  QString &insert(uint index, const QString &s);
  QString &insert(uint index, const QChar *s, uint len);
  QString &insert(uint index, QChar c);
  QString &remove(uint index, uint len);
  QString &replace(uint index, uint len, const QString &s);
  QString &replace(uint index, uint len, const QChar *s, uint slen);
  QString &replace(const QRegExp &rx, const QString &str);
  void setExpand(uint index, QChar c);

  // Reading numbers.
  short toShort(bool *ok = 0, int base = 10) const;
  // The ok pointer defaults to 0 in this whole group, so an implementation has to test it before
  // writing through it.
  ushort toUShort(bool *ok = 0, int base = 10) const;
  int toInt(bool *ok = 0, int base = 10) const;
  uint toUInt(bool *ok = 0, int base = 10) const;
  long toLong(bool *ok = 0, int base = 10) const;
  ulong toULong(bool *ok = 0, int base = 10) const;
  float toFloat(bool *ok = 0) const;
  double toDouble(bool *ok = 0) const;

  // Writing numbers.
  QString &setNum(long n, int base = 10);
  QString &setNum(ulong n, int base = 10);
  QString &setNum(int n, int base = 10) { return setNum(static_cast<long>(n), base); }
  QString &setNum(uint n, int base = 10) { return setNum(static_cast<ulong>(n), base); }
  QString &setNum(short n, int base = 10) { return setNum(static_cast<long>(n), base); }
  QString &setNum(ushort n, int base = 10) { return setNum(static_cast<ulong>(n), base); }
  QString &setNum(double n, char f = 'g', int prec = 6);
  QString &setNum(float n, char f = 'g', int prec = 6) { return setNum(static_cast<double>(n), f, prec); }
  static QString number(long n, int base = 10);
  static QString number(ulong n, int base = 10);
  static QString number(int n, int base = 10);
  static QString number(uint n, int base = 10);
  static QString number(double n, char f = 'g', int prec = 6);

  // Appending.
  QString &operator+=(const QString &str);
  QString &operator+=(QChar c);
  QString &operator+=(char c);

  // Characters.
  QChar at(uint i) const { return i < d->len ? d->unicode[i] : QChar::null; }
  // A negative index wraps to a huge unsigned one: -1 becomes 4294967295, which is never below the
  // length, so the read yields QChar::null instead of touching memory before the array.
  QChar operator[](int i) const { return at(static_cast<uint>(i)); }
  // Chosen over the const at() whenever the string itself is not const, even if the caller only
  // reads.
  QCharRef at(uint i);
  QCharRef operator[](int i);
  // Being const itself, it resolves to the const at(), so a non-const string can be read without
  // creating a QCharRef.
  QChar constref(uint i) const { return at(i); }
  // Returns a plain reference with no link back to the string, unlike QCharRef. It does not follow
  // the string to another buffer, so use it at once rather than keeping it across further edits.
  QChar &ref(uint i);

  // Exposes the block's own array, not a copy. The pointer can be 0, as in a default-constructed
  // QStringData, so go by length() before reading.
  const QChar *unicode() const { return d->unicode; }
  const char *ascii() const { return latin1(); }
  const char *latin1() const;
  static QString fromLatin1(const char *chars, int len = -1);
  QCString utf8() const;
  static QString fromUtf8(const char *utf8, int len = -1);
  QCString local8Bit() const;
  static QString fromLocal8Bit(const char *local8Bit, int len = -1);

  QString &setUnicode(const QChar *unicode, uint len);
  QString &setUnicodeCodes(const ushort *unicode_as_ushorts, uint len);
  QString &setLatin1(const char *str, int len = -1);

  int compare(const QString &s) const;

  void compose() {}
  QChar::Direction basicDirection() const { return QChar::DirL; }
  // No reordering takes place; this is mid(). The default len of -1 converts to 0xffffffff, which
  // is also mid()'s default length.
  QString visual(int index = 0, int len = -1) const { return mid(static_cast<uint>(index), static_cast<uint>(len)); }

  const ushort *ucs2() const;
  static QString fromUcs2(const ushort *ucs2);

  // Internal operations shared with the neighbouring classes.
  void setLength(uint newLength);
  // Has no copying code of its own: any unsharing is done by setLength() when given the current
  // length. An early return there for an unchanged length would turn this into a no-op.
  void real_detach() { setLength(length()); }
  static QStringData *makeSharedNull();

private:
  void deref();
  void subat(uint i);
  bool findArg(int &pos, int &len) const;
  static QStringData *nullData();
  static QString emptyString();

  QStringData *d;
  // The one block whose address marks a string as null. Because unrelated strings can point at it
  // together, its contents must not be edited in place.
  static QStringData *shared_null;

  // d is private, so even a derived class needs friendship to reach it.
  friend class QConstString;
};

// A reference to one position of a string; writing through it detaches
// the string and grows it when the position lies past the end.
class QCharRef
{
public:
  // The character is fetched at the moment of conversion, so a stored QCharRef shows later changes
  // to the string. get() has to select the const at(): the non-const one returns another QCharRef,
  // whose conversion would call get() again without end.
  operator QChar() const { return get(); }

  ushort unicode() const { return get().unicode(); }
  char latin1() const { return get().latin1(); }
  uchar row() const { return get().row(); }
  uchar cell() const { return get().cell(); }

  QCharRef &operator=(const QChar &c)
  {
    s.ref(p) = c;
    return *this;
  }
  QCharRef &operator=(char c)
  {
    s.ref(p) = QChar(c);
    return *this;
  }
  QCharRef &operator=(uchar c)
  {
    s.ref(p) = QChar(c);
    return *this;
  }
  // Copies the character, not the reference: after s[0] = s[2], "abc" reads "cbc". The reference
  // member rules out a generated assignment, so this one has to be written out.
  QCharRef &operator=(const QCharRef &c)
  {
    // Read the source before calling ref(), since both sides may belong to the same string and
    // ref() may change its buffer.
    QChar ch = c;
    s.ref(p) = ch;
    return *this;
  }
  QCharRef &operator=(ushort rc)
  {
    s.ref(p) = QChar(rc);
    return *this;
  }
  QCharRef &operator=(short rc)
  {
    s.ref(p) = QChar(rc);
    return *this;
  }
  QCharRef &operator=(uint rc)
  {
    s.ref(p) = QChar(rc);
    return *this;
  }
  // Goes through QChar(int), so only the low 16 bits are stored: 0x10041 writes U+0041.
  QCharRef &operator=(int rc)
  {
    s.ref(p) = QChar(rc);
    return *this;
  }

  // The queries from here on work on a fresh copy from get(), so they leave the string untouched,
  // and past its end they answer for U+0000.
  bool isNull() const { return get().isNull(); }
  bool isPrint() const { return get().isPrint(); }
  bool isPunct() const { return get().isPunct(); }
  bool isSpace() const { return get().isSpace(); }
  bool isMark() const { return get().isMark(); }
  bool isLetter() const { return get().isLetter(); }
  bool isNumber() const { return get().isNumber(); }
  bool isLetterOrNumber() const { return get().isLetterOrNumber(); }
  bool isDigit() const { return get().isDigit(); }
  int digitValue() const { return get().digitValue(); }
  QChar lower() const { return get().lower(); }
  QChar upper() const { return get().upper(); }
  QChar::Category category() const { return get().category(); }
  QChar::Direction direction() const { return get().direction(); }
  QChar::Joining joining() const { return get().joining(); }
  bool mirrored() const { return get().mirrored(); }
  QChar mirroredChar() const { return get().mirroredChar(); }
  QString decomposition() const;
  QChar::Decomposition decompositionTag() const { return get().decompositionTag(); }

private:
  friend class QString;
  // Reads through the const accessor: past the end is U+0000.
  QChar get() const { return static_cast<const QString &>(s).at(p); }
  QCharRef(QString *str, uint pos) : s(*str), p(pos) {}

  // Held by reference, so a QCharRef must not outlive its string; one taken from a temporary
  // string is usable only within that expression.
  QString &s;
  uint p;
};

// Does no range check and changes nothing yet; the position matters only when the QCharRef is read
// or written.
inline QCharRef QString::at(uint i) { return QCharRef(this, i); }
inline QCharRef QString::operator[](int i) { return QCharRef(this, static_cast<uint>(i)); }
inline QString QCharRef::decomposition() const { return get().decomposition(); }

// A string over the caller's own character array, which must outlive it.
class QConstString : private QString
{
public:
  QConstString(QChar *unicode, uint length);
  ~QConstString();
  // Private inheritance hides the editing functions from users of the class, and this const
  // reference is the way to the QString interface. It refers to this very object and is valid only
  // as long as the object lives.
  const QString &string() const { return *this; }
};

// Comparisons; a C string on either side is decoded as UTF-8.
bool operator==(const QString &s1, const QString &s2);
bool operator==(const QString &s1, const char *s2);
bool operator==(const char *s1, const QString &s2);
bool operator!=(const QString &s1, const QString &s2);
bool operator!=(const QString &s1, const char *s2);
bool operator!=(const char *s1, const QString &s2);
bool operator<(const QString &s1, const QString &s2);
bool operator<(const QString &s1, const char *s2);
bool operator<(const char *s1, const QString &s2);
bool operator<=(const QString &s1, const QString &s2);
bool operator<=(const QString &s1, const char *s2);
bool operator<=(const char *s1, const QString &s2);
bool operator>(const QString &s1, const QString &s2);
bool operator>(const QString &s1, const char *s2);
bool operator>(const char *s1, const QString &s2);
bool operator>=(const QString &s1, const QString &s2);
bool operator>=(const QString &s1, const char *s2);
bool operator>=(const char *s1, const QString &s2);

// Concatenation; a C string is taken as Latin-1.
QString operator+(const QString &s1, const QString &s2);
// The encoding differs from that of the comparisons. The bytes C3 A9 are appended here as two
// characters, U+00C3 and U+00A9, but compared as the single U+00E9, so text added this way need
// not equal the same literal.
QString operator+(const QString &s1, const char *s2);
QString operator+(const char *s1, const QString &s2);
QString operator+(const QString &s, QChar c);
QString operator+(const QString &s, char c);
QString operator+(QChar c, const QString &s);
QString operator+(char c, const QString &s);

#endif
