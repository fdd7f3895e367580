// QTextStream: reads and writes text on a byte device in the locale
// encoding, Latin-1, UTF-8 or 16-bit Unicode, with formatted operators for
// numbers and words. 8-bit text written to it is taken as Latin-1.
#ifndef QTEXTSTREAM_H
#define QTEXTSTREAM_H

#include <stdio.h>

#include "qarray.h"
#include "qcstring.h"
#include "qiodevice.h"
#include "qstring.h"

// Forward declarations are enough here, because the class below holds these two types only through
// pointers.
class QTextCodec;
class QTextStreamPrivate;

// A device over a QString: the characters as bytes, two each, row byte first.
class QStringBuffer : public QIODevice
{
public:
  QStringBuffer(QString *str);
  ~QStringBuffer() override;

  bool open(int m) override;
  void close() override;
  void flush() override;

  uint size() const override;
  int at() const override;
  bool at(int pos) override;

  int readBlock(char *p, uint len) override;
  int writeBlock(const char *p, uint len) override;
  int getch() override;
  int putch(int ch) override;
  int ungetch(int ch) override;

protected:
  QString *s;

private:
  // Private so that code outside the class cannot copy a buffer; a copy would hold the same string
  // pointer.
  QStringBuffer(const QStringBuffer &);
  QStringBuffer &operator=(const QStringBuffer &);
};

// The character reading operations return it at the end of the data.
#define QEOF QChar((ushort)0xffff)

// Formatting settings live in four plain ints, which the setters below change at once and without
// checking. The operators return a stream reference so that calls chain, as in s << hex << n.
class QTextStream
{
public:
  enum Encoding { Locale, Latin1, Unicode, UnicodeNetworkOrder, UnicodeReverse, RawUnicode, UnicodeUTF8 };

  // Formatting flags.
  static constexpr int alignleft = 0x0002;
  static constexpr int alignright = 0x0004;
  static constexpr int aligninternal = 0x0008;
  static constexpr int basebin = 0x0010;
  static constexpr int baseoct = 0x0020;
  static constexpr int basedec = 0x0040;
  static constexpr int basehex = 0x0080;
  static constexpr int prefixbase = 0x0100;
  static constexpr int capitals = 0x0400;
  static constexpr int plussign = 0x0800;
  static constexpr int floatsci = 0x1000;
  static constexpr int floatfixed = 0x2000;
  // Each mask is the OR of its group's bits: 0x0002 | 0x0004 | 0x0008 gives 0x000E. A flag added
  // to a group has to be added to its mask too, or setf(bits, mask) will neither set nor clear it.
  static constexpr int adjustfield = 0x000E;
  static constexpr int basefield = 0x00F0;
  static constexpr int floatfield = 0x3000;

  QTextStream();
  QTextStream(QIODevice *iod);
  QTextStream(QString *str, int filemode);
  QTextStream(QString &str, int filemode);
  QTextStream(QByteArray a, int mode);
  QTextStream(FILE *fh, int mode);
  // Virtual, so that deleting a QTextOStream through a QTextStream pointer runs the right
  // destructor.
  virtual ~QTextStream();

  QIODevice *device() const { return dev; }
  void setDevice(QIODevice *iod);
  void unsetDevice();

  bool atEnd() const;
  bool eof() const { return atEnd(); }

  void setEncoding(Encoding e);
  void setCodec(QTextCodec *c);

  QString readLine();
  QString read();
  QTextStream &readRawBytes(char *s, uint len);
  QTextStream &writeRawBytes(const char *s, uint len);
  void skipWhiteSpace();

  // Formatting state; each setter returns the previous value.
  int flags() const { return fflags; }
  // Replaces the whole set rather than adding to it; passing the returned value back later
  // restores the earlier format.
  int flags(int f)
  {
    int old = fflags;
    fflags = f;
    return old;
  }
  // Adds bits and clears none: setf(basehex) on flags holding basedec gives 0x00C0, with two bases
  // set. The masked form below avoids this.
  int setf(int bits)
  {
    int old = fflags;
    fflags |= bits;
    return old;
  }
  // Replaces one group and leaves the rest: with flags 0x0044 (basedec and alignright),
  // setf(basehex, basefield) first clears to 0x0004, then ORs in 0x0080 to give 0x0084, and
  // returns 0x0044. Bits outside the mask are dropped, and zero bits just clear the group.
  int setf(int bits, int mask)
  {
    int old = fflags;
    fflags = (fflags & ~mask) | (bits & mask);
    return old;
  }
  int unsetf(int bits)
  {
    int old = fflags;
    fflags &= ~bits;
    return old;
  }
  int width() const { return fwidth; }
  int width(int w)
  {
    int old = fwidth;
    fwidth = w;
    return old;
  }
  int fill() const { return fillchar; }
  int fill(int f)
  {
    int old = fillchar;
    fillchar = f;
    return old;
  }
  int precision() const { return fprec; }
  int precision(int p)
  {
    int old = fprec;
    fprec = p;
    return old;
  }
  void reset();

  QTextStream &operator>>(QChar &c);
  QTextStream &operator>>(char &c);
  QTextStream &operator>>(signed short &i);
  QTextStream &operator>>(unsigned short &i);
  QTextStream &operator>>(signed int &i);
  QTextStream &operator>>(unsigned int &i);
  QTextStream &operator>>(signed long &i);
  QTextStream &operator>>(unsigned long &i);
  QTextStream &operator>>(float &f);
  QTextStream &operator>>(double &f);
  QTextStream &operator>>(char *s);
  QTextStream &operator>>(QString &s);
  QTextStream &operator>>(QCString &s);

  QTextStream &operator<<(QChar c);
  QTextStream &operator<<(char c);
  QTextStream &operator<<(signed short i);
  QTextStream &operator<<(unsigned short i);
  QTextStream &operator<<(signed int i);
  QTextStream &operator<<(unsigned int i);
  QTextStream &operator<<(signed long i);
  QTextStream &operator<<(unsigned long i);
  QTextStream &operator<<(float f);
  QTextStream &operator<<(double f);
  QTextStream &operator<<(const char *s);
  QTextStream &operator<<(const QCString &s);
  QTextStream &operator<<(const QString &s);
  QTextStream &operator<<(void *ptr);

  // Calls the function with this stream and returns its result, so a manipulator takes effect
  // before the next operand in the chain is handled.
  QTextStream &operator>>(QTextStream &(*manip)(QTextStream &)) { return manip(*this); }
  QTextStream &operator<<(QTextStream &(*manip)(QTextStream &)) { return manip(*this); }

private:
  // Not copyable from outside: a copy would hold the same dev and d pointers and the same owndev
  // flag.
  QTextStream(const QTextStream &);
  QTextStream &operator=(const QTextStream &);

  void init();
  void initString(QString *str, int filemode);
  bool checkDevice() const;
  // A set mapper makes this false whatever latin1 says, so both fields have to be kept in step
  // when the encoding changes.
  bool unicodeMode() const { return !mapper && !latin1; }
  void writeUnicodeHeaderIfDue();

  // Character transport.
  QChar ts_getc();
  uint ts_getbuf(QChar *buf, uint len);
  void ts_ungetc(QChar c);
  // Keeps the low 16 bits: 0x10041 becomes 0x0041, and -1 becomes 0xffff, the value of QEOF. The
  // explicit QChar selects the overload below; passing an int would call this one again.
  void ts_putc(int c) { ts_putc(QChar((ushort)c)); }
  void ts_putc(QChar c);
  void writeBlock(const char *p, uint len);
  void writeBlock(const QChar *p, uint len);
  QChar eat_ws();
  bool ts_isspace(QChar c) { return c.isSpace(); }
  bool ts_isdigit(QChar c) { return c.isDigit(); }

  // Formatting helpers.
  void putFill(int n);
  QTextStream &output_int(int bits, ulong n, bool neg);
  QTextStream &writePadded(const char *p, uint len);
  ulong input_int();
  ulong input_bin();
  ulong input_oct();
  ulong input_dec();
  ulong input_hex();
  double input_double();
  // Reads a word; `store` receives each character in turn and returns
  // false to stop before it (the character is then pushed back).
  template <typename F>
  void readWord(F store);

  QIODevice *dev;
  bool owndev;
  QTextCodec *mapper;
  bool latin1;
  bool internalOrder;
  bool doUnicodeHeader;
  QTextStreamPrivate *d;

  // An OR of the flag constants above; the setters do not check that a group has at most one bit
  // set.
  int fflags;
  int fwidth;
  int fillchar;
  int fprec;
};

// A stream that writes into a string.
class QTextOStream : public QTextStream
{
public:
  // Fixes the mode to DevWrite and adds no state of its own. It is not explicit, so a QString
  // pointer converts to a stream implicitly.
  QTextOStream(QString *s) : QTextStream(s, DevWrite) {}
};

// Manipulators.
QTextStream &bin(QTextStream &s);
// These share the signature that the function-pointer overloads of << and >> take, so they are
// written without parentheses, as in s << oct.
QTextStream &oct(QTextStream &s);
QTextStream &dec(QTextStream &s);
QTextStream &hex(QTextStream &s);
QTextStream &endl(QTextStream &s);
QTextStream &flush(QTextStream &s);
QTextStream &ws(QTextStream &s);
QTextStream &reset(QTextStream &s);

#endif
