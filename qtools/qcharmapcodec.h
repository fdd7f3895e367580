// Codecs built at run time from a POSIX-style character-map description.
#ifndef QCHARMAPCODEC_H
#define QCHARMAPCODEC_H

#include "qcstring.h"
#include "qstring.h"
#include "qstrlist.h"
#include "qtextcodec.h"

class QIODevice;

// One entry per byte value: the code point the sequence so far decodes to,
// or the table for the next byte of a longer sequence.
struct QMultiByteUnicodeTable
{
  QMultiByteUnicodeTable() : unicode(0xfffd), multibyte(0) {}
  ~QMultiByteUnicodeTable() { delete[] multibyte; }

  ushort unicode; // U+FFFD unmapped, U+FFFF when a longer sequence starts here
  QMultiByteUnicodeTable *multibyte;

private:
  QMultiByteUnicodeTable(const QMultiByteUnicodeTable &);
  QMultiByteUnicodeTable &operator=(const QMultiByteUnicodeTable &);
};

class QTextCodecFromIOD : public QTextCodec
{
  friend class QTextCodecFromIODDecoder;

public:
  // Reads the description from the open device; ok() tells whether it
  // held a character map.
  explicit QTextCodecFromIOD(QIODevice *iod);
  ~QTextCodecFromIOD() override;

  bool ok() const { return m_sawCharmap; }

  const char *name() const override;
  int mibEnum() const override;
  int heuristicContentMatch(const char *chars, int len) const override;
  int heuristicNameMatch(const char *hint) const override;
  QTextDecoder *makeDecoder() const override;
  QString toUnicode(const char *chars, int len) const override;
  QCString fromUnicode(const QString &uc, int &lenInOut) const override;
  using QTextCodec::fromUnicode;
  using QTextCodec::toUnicode;

private:
  void readDescription(QIODevice *iod);
  void mapLine(const char *line);
  void mapSingle(ushort u, uchar b);
  void mapMulti(ushort u, const uchar *bytes, int n);
  void becomeMultiByte();

  QCString n;
  char *from_unicode_page[256];
  char ***from_unicode_page_multibyte; // 256 pages of 256 copied byte strings
  char unkn;
  ushort *to_unicode;                           // single-byte form, or null
  QMultiByteUnicodeTable *to_unicode_multibyte; // multi-byte form, or null
  int max_bytes_per_char;
  QStrList aliases;
  bool m_sawCharmap;
  char m_esc;
  char m_comment;
};

// Keeps the decoding position between calls, so that a sequence may be
// split over two of them.
class QTextCodecFromIODDecoder : public QTextDecoder
{
public:
  explicit QTextCodecFromIODDecoder(const QTextCodecFromIOD *c);
  QString toUnicode(const char *chars, int len) override;

private:
  const QTextCodecFromIOD *codec;
  QMultiByteUnicodeTable *mb;
};

#endif
