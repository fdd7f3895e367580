/*
 * Declares a UTF-8 and a UTF-16 codec, alongside two decoders and an encoder for text that arrives
 * in pieces. The codecs declare no data of their own, while a decoder or encoder keeps state from
 * one call to the next, so each such object belongs to one stream of text.
 */
#ifndef QUTFCODEC_H
#define QUTFCODEC_H

#include "qtextcodec.h"

// UTF-8 ("UTF-8", MIB 106): carries every 8-bit conversion of QString.
class QUtf8Codec : public QTextCodec
{
public:
  const char *name() const override;
  int mibEnum() const override;
  QTextDecoder *makeDecoder() const override;
  // Overriding one overload hides the base class's others of that name, which is why the using
  // lines below bring them back.
  QString toUnicode(const char *chars, int len) const override;
  QCString fromUnicode(const QString &uc, int &lenInOut) const override;
  using QTextCodec::fromUnicode;
  using QTextCodec::toUnicode;
  int heuristicContentMatch(const char *chars, int len) const override;
};

// UTF-16 with a byte-order mark ("ISO-10646-UCS-2", MIB 1000).
class QUtf16Codec : public QTextCodec
{
public:
  const char *name() const override;
  int mibEnum() const override;
  QTextDecoder *makeDecoder() const override;
  QTextEncoder *makeEncoder() const override;
  int heuristicContentMatch(const char *chars, int len) const override;
};

class QUtf8Decoder : public QTextDecoder
{
public:
  QUtf8Decoder() : uc(0), need(0) {}
  QString toUnicode(const char *chars, int len) override;

private:
  // Wide enough for the 21 bits of a four-byte sequence.
  uint uc;
  int need;
};

class QUtf16Decoder : public QTextDecoder
{
public:
  // Nothing here resets this state, so a new text needs a new decoder.
  QUtf16Decoder() : buf(0), half(false), swap(false), headerdone(false) {}
  QString toUnicode(const char *chars, int len) override;

private:
  uchar buf;
  bool half;
  bool swap;
  bool headerdone;
};

class QUtf16Encoder : public QTextEncoder
{
public:
  QUtf16Encoder() : headerdone(false) {}
  QCString fromUnicode(const QString &uc, int &lenInOut) override;

private:
  bool headerdone;
};

#endif
