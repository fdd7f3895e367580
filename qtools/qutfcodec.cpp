// The Unicode codecs: UTF-8 and UTF-16.
#include "qutfcodec.h"

#include <string.h>

namespace
{
// Decoded text is written straight into a string's storage of exactly the
// bound's size: rounded up to a power of two, a large buffer grew past what
// the allocator keeps for reuse, and every call mapped and faulted in a
// fresh one.
class UnitWriter
{
public:
  explicit UnitWriter(uint maxUnits) : m_result(static_cast<int>(maxUnits), true)
  {
    m_result.setLength(maxUnits);
    m_start = const_cast<QChar *>(m_result.unicode());
    m_out = m_start;
  }
  void put(QChar c) { *m_out++ = c; }
  QString finish()
  {
    m_result.truncate(static_cast<uint>(m_out - m_start));
    return m_result;
  }

private:
  QString m_result;
  QChar *m_start;
  QChar *m_out;
};

// The most units `len` bytes decode into: one per byte that is no
// continuation byte (a broken sequence's U+FFFD stands for the byte that
// broke it), one more per four-byte lead (a surrogate pair), and two for a
// sequence left pending by the previous call.
uint utf8UnitBound(const uchar *p, int len)
{
  uint n = 2;
  for (int i = 0; i < len; i++)
  {
    n += (p[i] & 0xC0) != 0x80;
    n += (p[i] & 0xF8) == 0xF0;
  }
  return n;
}

inline bool isHighSurrogate(ushort u) { return u >= 0xD800 && u <= 0xDBFF; }
inline bool isLowSurrogate(ushort u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The most bytes n units encode into: three a unit at most, and a
// surrogate pair's four take two units. Counted per unit so that the buffer
// stays near the encoding's size rather than three times the text.
uint utf8ByteBound(const QChar *ch, int n)
{
  uint bytes = 0;
  for (int i = 0; i < n; i++)
  {
    ushort u = ch[i].unicode();
    bytes += 1 + (u >= 0x80) + (u >= 0x800);
  }
  return bytes;
}
} // namespace

// ---------------------------------------------------------------------------
// UTF-8

const char *QUtf8Codec::name() const { return "UTF-8"; }

int QUtf8Codec::mibEnum() const { return 106; }

QTextDecoder *QUtf8Codec::makeDecoder() const { return new QUtf8Decoder; }

QString QUtf8Codec::toUnicode(const char *chars, int len) const
{
  // A fresh decoder per call, as the default does, without the heap.
  QUtf8Decoder decoder;
  return decoder.toUnicode(chars, len);
}

QCString QUtf8Codec::fromUnicode(const QString &uc, int &lenInOut) const
{
  int l = static_cast<int>(uc.length());
  if (lenInOut > l) lenInOut = l;
  int n = lenInOut < 0 ? 0 : lenInOut;
  const QChar *ch = uc.unicode();
  QCString rstr;
  rstr.resize(utf8ByteBound(ch, n) + 1);
  uchar *cursor = reinterpret_cast<uchar *>(rstr.data());
  for (int i = 0; i < n; i++)
  {
    ushort u = ch[i].unicode();
    if (u < 0x80)
    {
      *cursor++ = static_cast<uchar>(u);
    }
    else if (u < 0x800)
    {
      *cursor++ = static_cast<uchar>(0xC0 | (u >> 6));
      *cursor++ = static_cast<uchar>(0x80 | (u & 0x3F));
    }
    else if (isHighSurrogate(u) && i + 1 < n && isLowSurrogate(ch[i + 1].unicode()))
    {
      // A surrogate pair is one character beyond U+FFFF: four bytes.
      uint cp = 0x10000 + ((static_cast<uint>(u) - 0xD800) << 10) + (ch[i + 1].unicode() - 0xDC00);
      *cursor++ = static_cast<uchar>(0xF0 | (cp >> 18));
      *cursor++ = static_cast<uchar>(0x80 | ((cp >> 12) & 0x3F));
      *cursor++ = static_cast<uchar>(0x80 | ((cp >> 6) & 0x3F));
      *cursor++ = static_cast<uchar>(0x80 | (cp & 0x3F));
      i++;
    }
    else
    {
      *cursor++ = static_cast<uchar>(0xE0 | (u >> 12));
      *cursor++ = static_cast<uchar>(0x80 | ((u >> 6) & 0x3F));
      *cursor++ = static_cast<uchar>(0x80 | (u & 0x3F));
    }
  }
  *cursor = '\0';
  uint written = static_cast<uint>(cursor - reinterpret_cast<uchar *>(rstr.data()));
  lenInOut = static_cast<int>(written);
  rstr.resize(written + 1);
  return rstr;
}

int QUtf8Codec::heuristicContentMatch(const char *chars, int len) const
{
  int score = 0;
  for (int i = 0; i < len; i++)
  {
    uchar ch = static_cast<uchar>(chars[i]);
    if (ch == 0) return -1;
    if (ch < 0x80)
    {
      score++;
    }
    else if ((ch & 0xE0) == 0xC0 || (ch & 0xF0) == 0xE0)
    {
      if (i + 1 >= len) continue;
      uchar next = static_cast<uchar>(chars[i + 1]);
      if ((next & 0xC0) != 0x80) return -1;
      score += (ch & 0xE0) == 0xC0 ? 3 : 2;
      i++;
    }
  }
  return score;
}

QString QUtf8Decoder::toUnicode(const char *chars, int len)
{
  if (!chars || len <= 0) return QString();
  const uchar *p = reinterpret_cast<const uchar *>(chars);
  UnitWriter out(utf8UnitBound(p, len));
  for (int i = 0; i < len; i++)
  {
    uchar ch = p[i];
    if (need)
    {
      if ((ch & 0xC0) == 0x80)
      {
        uc = (uc << 6) | (ch & 0x3F);
        need--;
        if (!need)
        {
          if (uc > 0x10FFFF)
          {
            out.put(QChar::replacement);
          }
          else if (uc >= 0x10000)
          {
            // Beyond 16 bits: a surrogate pair, so no text is lost.
            uint v = uc - 0x10000;
            out.put(QChar(static_cast<ushort>(0xD800 + (v >> 10))));
            out.put(QChar(static_cast<ushort>(0xDC00 + (v & 0x3FF))));
          }
          else
          {
            out.put(QChar(static_cast<ushort>(uc)));
          }
        }
      }
      else
      {
        // The broken sequence becomes U+FFFD; this byte is dropped with it.
        out.put(QChar::replacement);
        need = 0;
      }
    }
    else if (ch < 0x80)
    {
      out.put(QChar(static_cast<ushort>(ch)));
    }
    else if ((ch & 0xE0) == 0xC0)
    {
      uc = ch & 0x1F;
      need = 1;
    }
    else if ((ch & 0xF0) == 0xE0)
    {
      uc = ch & 0x0F;
      need = 2;
    }
    else if ((ch & 0xF8) == 0xF0)
    {
      uc = ch & 0x07;
      need = 3;
    }
    // Any other byte (a stray continuation byte, 0xF8 to 0xFF) is ignored.
  }
  return out.finish();
}

// ---------------------------------------------------------------------------
// UTF-16

const char *QUtf16Codec::name() const { return "ISO-10646-UCS-2"; }

int QUtf16Codec::mibEnum() const { return 1000; }

QTextDecoder *QUtf16Codec::makeDecoder() const { return new QUtf16Decoder; }

QTextEncoder *QUtf16Codec::makeEncoder() const { return new QUtf16Encoder; }

int QUtf16Codec::heuristicContentMatch(const char *chars, int len) const
{
  if (len < 2) return 0;
  uchar a = static_cast<uchar>(chars[0]);
  uchar b = static_cast<uchar>(chars[1]);
  if ((a == 0xFF && b == 0xFE) || (a == 0xFE && b == 0xFF)) return len;
  return 0;
}

QCString QUtf16Encoder::fromUnicode(const QString &uc, int &lenInOut)
{
  uint l = uc.length();
  uint bytes = l * 2 + (headerdone ? 0 : 2);
  // The bytes hold NULs: only lenInOut of them count, not the text length.
  QCString r;
  r.resize(bytes + 1);
  uchar *p = reinterpret_cast<uchar *>(r.data());
  if (!headerdone)
  {
    *p++ = 0xFE;
    *p++ = 0xFF;
    headerdone = true;
  }
  const QChar *ch = uc.unicode();
  for (uint i = 0; i < l; i++)
  {
    *p++ = ch[i].row();
    *p++ = ch[i].cell();
  }
  *p = '\0';
  lenInOut = static_cast<int>(bytes);
  return r;
}

QString QUtf16Decoder::toUnicode(const char *chars, int len)
{
  if (!chars || len <= 0) return QString();
  UnitWriter out(static_cast<uint>(len) / 2 + 1);
  const uchar *p = reinterpret_cast<const uchar *>(chars);
  for (int i = 0; i < len; i++)
  {
    if (!half)
    {
      buf = p[i];
      half = true;
      continue;
    }
    half = false;
    ushort u = swap ? static_cast<ushort>((p[i] << 8) | buf) : static_cast<ushort>((buf << 8) | p[i]);
    if (!headerdone)
    {
      headerdone = true;
      if (u == 0xFFFE)
      {
        swap = !swap;
        continue;
      }
      if (u == 0xFEFF) continue;
    }
    out.put(QChar(u));
  }
  return out.finish();
}
