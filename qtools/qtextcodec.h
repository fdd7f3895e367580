#ifndef QTEXTCODEC_H
#define QTEXTCODEC_H

#include "qglobal.h"
#include "qcstring.h"
#include "qstring.h"

class QTextCodec;
class QIODevice;

// Converts 8-bit text to Unicode, keeping state between calls so that a
// sequence split across two calls survives.
class QTextDecoder
{
public:
  virtual ~QTextDecoder();
  virtual QString toUnicode(const char *chars, int len) = 0;
};

// Converts Unicode to 8-bit text, keeping state between calls.
class QTextEncoder
{
public:
  virtual ~QTextEncoder();
  virtual QCString fromUnicode(const QString &uc, int &lenInOut) = 0;
};

// A character encoding. Every codec enters the process-wide registry when it
// is constructed; the registry owns it until deleteAllCodecs().
class QTextCodec
{
public:
  virtual ~QTextCodec();

  static QTextCodec *codecForMib(int mib);
  static QTextCodec *codecForName(const char *hint, int accuracy = 0);
  static QTextCodec *codecForContent(const char *chars, int len);
  static QTextCodec *codecForIndex(int i);
  static QTextCodec *codecForLocale();
  // A codec from a charmap description on the open device (or in a file),
  // registered ahead of the built-in ones; null without a "CHARMAP" line
  // or when the file cannot be opened.
  static QTextCodec *loadCharmap(QIODevice *iod);
  static QTextCodec *loadCharmapFile(QString filename);
  static const char *locale();

  static void deleteAllCodecs();

  virtual const char *name() const = 0;
  virtual int mibEnum() const = 0;

  virtual QTextDecoder *makeDecoder() const;
  virtual QTextEncoder *makeEncoder() const;

  virtual QString toUnicode(const char *chars, int len) const;
  virtual QCString fromUnicode(const QString &uc, int &lenInOut) const;

  QCString fromUnicode(const QString &uc) const;
  QString toUnicode(const QByteArray &a, int len) const;
  QString toUnicode(const QByteArray &a) const;
  QString toUnicode(const char *chars) const;

  virtual bool canEncode(QChar ch) const;
  virtual bool canEncode(const QString &s) const;

  virtual int heuristicContentMatch(const char *chars, int len) const = 0;
  virtual int heuristicNameMatch(const char *hint) const;

  // Test seam: forgets the locale codec and the cached LANG value, so
  // that the next codecForLocale() reads the environment again.
  static void resetLocale();

  // Bumped whenever the registry is deleted; callers that keep a codec
  // pointer compare it to know when to look the codec up again.
  static uint registryGeneration();

protected:
  QTextCodec();
  static int simpleHeuristicNameMatch(const char *name, const char *hint);

private:
  QTextCodec(const QTextCodec &) = delete;
  QTextCodec &operator=(const QTextCodec &) = delete;
};

// Replaces the codec that QTextCodec::codecForLocale() returns.
void qt_set_locale_codec(QTextCodec *codec);

// The converters of codecs without state: forward to the codec.
class QTextStatelessDecoder : public QTextDecoder
{
public:
  QTextStatelessDecoder(const QTextCodec *c) : codec(c) {}
  QString toUnicode(const char *chars, int len) override;

private:
  const QTextCodec *codec;
};

class QTextStatelessEncoder : public QTextEncoder
{
public:
  QTextStatelessEncoder(const QTextCodec *c) : codec(c) {}
  QCString fromUnicode(const QString &uc, int &lenInOut) override;

private:
  const QTextCodec *codec;
};

#endif
