#include "translator/translatordecoder.h"

#include <string>
#include <utility>
#include <vector>

#include "base/portable.h"

static void *const failedDescriptor = (void *)-1;

// Length of the valid UTF-8 sequence at p (n bytes available), 0 if none.
static int utf8SequenceLength(const unsigned char *p, size_t n)
{
  unsigned char c = p[0];
  if (c < 0x80) return 1;
  int len;
  unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF)
    len = 2;
  else if (c == 0xE0)
  {
    len = 3;
    lo = 0xA0;
  }
  else if (c >= 0xE1 && c <= 0xEC)
    len = 3;
  else if (c == 0xED)
  {
    len = 3;
    hi = 0x9F;
  } // no surrogates
  else if (c >= 0xEE && c <= 0xEF)
    len = 3;
  else if (c == 0xF0)
  {
    len = 4;
    lo = 0x90;
  }
  else if (c >= 0xF1 && c <= 0xF3)
    len = 4;
  else if (c == 0xF4)
  {
    len = 4;
    hi = 0x8F;
  } // nothing above U+10FFFF
  else
    return 0;
  if (n < (size_t)len) return 0;
  if (p[1] < lo || p[1] > hi) return 0;
  for (int i = 2; i < len; i++)
    if (p[i] < 0x80 || p[i] > 0xBF) return 0;
  return len;
}

// s with every byte that is not part of a valid UTF-8 sequence replaced by
// U+FFFD; s itself when it is valid.
static QCString validUtf8(const QCString &s)
{
  const unsigned char *p = (const unsigned char *)s.data();
  size_t n = s.length();
  size_t i = 0;
  while (i < n)
  {
    int len = utf8SequenceLength(p + i, n - i);
    if (len == 0) break;
    i += len;
  }
  if (i == n) return s;
  std::string result((const char *)p, i);
  while (i < n)
  {
    int len = utf8SequenceLength(p + i, n - i);
    if (len == 0)
    {
      result += "\xEF\xBF\xBD";
      i++;
    }
    else
    {
      result.append((const char *)p + i, len);
      i += len;
    }
  }
  return QCString(result.c_str());
}

static bool isAscii(const QCString &s)
{
  for (const char *p = s.data(); p && *p; p++)
    if ((unsigned char)*p >= 0x80) return false;
  return true;
}

// One complete conversion of s through cd into out; false when the
// descriptor is unusable or the text does not convert completely and
// reversibly.
static bool recode(const QCString &s, void *cd, QCString &out)
{
  if (cd == failedDescriptor) return false;
  size_t n = s.length();
  if (n == 0)
  {
    out = QCString();
    return true;
  }
  size_t outSize = 4 * n + 1;
  std::vector<char> buf(outSize + 1);
  char *in = const_cast<char *>(s.data());
  size_t inLeft = n;
  char *outPtr = buf.data();
  size_t outLeft = outSize;
  if (portable_iconv(cd, &in, &inLeft, &outPtr, &outLeft) != 0) return false;
  size_t converted = outSize - outLeft;
  buf[converted] = '\0';
  out = QCString(buf.data());
  return true;
}

// A translation without a character-set name gets no converter (the
// library would take the empty name for the locale's set).
static void *openConverter(const QCString &to, const QCString &from)
{
  if (to.isEmpty() || from.isEmpty()) return failedDescriptor;
  return portable_iconv_open(to.data(), from.data());
}

TranslatorDecoder::TranslatorDecoder(Translator *translator) : m_translator(translator)
{
  m_toUtf8 = openConverter("UTF-8", m_translator->idLanguageCharset());
  m_fromUtf8 = openConverter(m_translator->idLanguageCharset(), "UTF-8");
}

TranslatorDecoder::~TranslatorDecoder()
{
  if (m_toUtf8 != failedDescriptor) portable_iconv_close(m_toUtf8);
  if (m_fromUtf8 != failedDescriptor) portable_iconv_close(m_fromUtf8);
  delete m_translator;
}

QCString TranslatorDecoder::toUtf8(const QCString &s)
{
  QCString result;
  if (recode(s, m_toUtf8, result)) return result;
  return validUtf8(s);
}

QCString TranslatorDecoder::fromUtf8(const QCString &s)
{
  QCString result;
  if (recode(s, m_fromUtf8, result)) return result;
  return s;
}

// One forwarded operation.  A name that cannot be expressed in the
// translation's character set is handed over as a plain-ASCII stand-in and
// put back, as it came, into the converted result; converting the name's
// UTF-8 bytes as if they were in the translation's set would garble it.
class TranslatorDecoder::Call
{
public:
  explicit Call(TranslatorDecoder &decoder) : m_decoder(decoder) {}

  // A converted text argument, usable as each kind of text parameter.
  // A null argument stays null and an empty one stays empty: operations
  // tell the two apart, and QCString holds no empty text.
  struct Text
  {
    QCString value;
    bool null;
    operator const char *() const { return null ? nullptr : value.isNull() ? "" : value.data(); }
    operator QCString &() { return value; }
  };

  bool in(bool b) { return b; }
  int in(int i) { return i; }
  CompoundTypeScope::CompoundType in(CompoundTypeScope::CompoundType t) { return t; }
  Text in(const char *s) { return Text{convertIn(QCString(s)), s == nullptr}; }
  Text in(const QCString &s) { return Text{convertIn(s), false}; }

  template <class... Params>
  struct Bound
  {
    Call &call;
    Translator *translator;
    QCString (Translator::*op)(Params...);
    template <class... Args>
    QCString operator()(Args &&...args)
    {
      return call.convertOut((translator->*op)(call.in(std::forward<Args>(args))...));
    }
  };

  template <class... Params>
  Bound<Params...> through(Translator *translator, QCString (Translator::*op)(Params...))
  {
    return Bound<Params...>{*this, translator, op};
  }

private:
  // Control characters never occur in names or texts; an operation has
  // at most two text arguments, so one digit numbers them.
  QCString standIn(size_t index) const
  {
    QCString result("\x01");
    result += (char)('0' + index);
    result += '\x02';
    return result;
  }

  QCString convertIn(const QCString &s)
  {
    QCString result;
    if (recode(s, m_decoder.m_fromUtf8, result)) return result;
    if (isAscii(s)) return s;
    m_kept.push_back(validUtf8(s));
    return standIn(m_kept.size() - 1);
  }

  QCString convertOut(const QCString &s)
  {
    QCString result = m_decoder.toUtf8(s);
    for (size_t i = 0; i < m_kept.size(); i++)
    {
      QCString mark = standIn(i);
      int pos = 0;
      while ((pos = result.find(mark, pos)) != -1)
      {
        result.replace((uint)pos, mark.length(), m_kept[i]);
        pos += (int)m_kept[i].length();
      }
    }
    return result;
  }

  TranslatorDecoder &m_decoder;
  std::vector<QCString> m_kept;
};

#define TRANSLATOR_DECODER_FORWARD(group, name, params, args)                                                          \
  QCString TranslatorDecoder::name params                                                                              \
  {                                                                                                                    \
    Call call(*this);                                                                                                  \
    return call.through(m_translator, &Translator::name) args;                                                         \
  }

TRANSLATOR_TEXT_OPS(TRANSLATOR_DECODER_FORWARD)
