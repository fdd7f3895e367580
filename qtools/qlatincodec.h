// The Latin-1 codec and the 8-bit table codecs.
#ifndef QLATINCODEC_H
#define QLATINCODEC_H

#include "qtextcodec.h"

class QLatin1Codec : public QTextCodec
{
public:
  QLatin1Codec() {}

  using QTextCodec::fromUnicode;
  using QTextCodec::toUnicode;

  const char *name() const override;
  int mibEnum() const override;
  QString toUnicode(const char *chars, int len) const override;
  QCString fromUnicode(const QString &uc, int &lenInOut) const override;
  int heuristicContentMatch(const char *chars, int len) const override;
};

// One row of the table of 8-bit character sets (qcodectables.h): bytes
// below 0x80 are ASCII, the upper half comes from the row.
class QSimpleTextCodec : public QTextCodec
{
public:
  explicit QSimpleTextCodec(int i);
  ~QSimpleTextCodec() override;

  using QTextCodec::fromUnicode;
  using QTextCodec::toUnicode;

  const char *name() const override;
  int mibEnum() const override;
  QString toUnicode(const char *chars, int len) const override;
  QCString fromUnicode(const QString &uc, int &lenInOut) const override;
  int heuristicContentMatch(const char *chars, int len) const override;
  int heuristicNameMatch(const char *hint) const override;

private:
  int forwardIndex; // row of the table
};

#endif
