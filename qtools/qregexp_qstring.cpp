// Pattern operations of QString and QStringList. The engine matches the
// string's UTF-8 form; positions given and returned count characters.
#include <string.h>

#include <algorithm>
#include <vector>

#include "qregexp.h"
#include "qstring.h"
#include "qstringlist.h"

namespace
{

uint utf8Length(ushort u) { return u < 0x80 ? 1 : u < 0x800 ? 2 : 3; }
bool isHighSurrogate(ushort u) { return u >= 0xd800 && u <= 0xdbff; }
bool isLowSurrogate(ushort u) { return u >= 0xdc00 && u <= 0xdfff; }

// Maps character positions of a string to byte offsets of its UTF-8 form
// and back. The form ends at the first U+0000; offsets past it are still
// counted, so they simply lie beyond the text the engine sees.
class Utf8Positions
{
public:
  explicit Utf8Positions(const QString &s) : m_bytes(s.latin1()), m_nbytes((int)strlen(m_bytes)), m_len(s.length())
  {
    const QChar *uc = s.unicode();
    bool ascii = true;
    for (uint i = 0; i < m_len && ascii; i++) ascii = uc[i].unicode() != 0 && uc[i].unicode() < 0x80;
    if (ascii) return;
    m_offsets.resize(m_len + 1);
    m_offsets[0] = 0;
    for (uint i = 0; i < m_len; i++)
    {
      ushort c = uc[i].unicode();
      if (isHighSurrogate(c) && i + 1 < m_len && isLowSurrogate(uc[i + 1].unicode()))
      {
        // A pair is one 4-byte sequence; its low half takes no bytes of its own.
        m_offsets[i + 1] = m_offsets[i] + 4;
        m_offsets[i + 2] = m_offsets[i + 1];
        i++;
        continue;
      }
      m_offsets[i + 1] = m_offsets[i] + utf8Length(c);
    }
  }

  const char *bytes() const { return m_bytes; }
  int byteCount() const { return m_nbytes; }

  // Byte offset of character position p (p <= length).
  int offset(uint p) const { return m_offsets.empty() ? (int)p : (int)m_offsets[p]; }

  // The character in whose encoding byte b lies.
  uint charAt(int b) const
  {
    if (m_offsets.empty()) return (uint)b;
    return (uint)(std::upper_bound(m_offsets.begin(), m_offsets.end(), (uint)b) - m_offsets.begin()) - 1;
  }

  // Start and end character positions of a match of mlen bytes at byte b;
  // the end lies after the character holding the last byte.
  void span(int b, int mlen, uint &from, uint &to) const
  {
    from = charAt(b);
    to = mlen > 0 ? charAt(b + mlen - 1) + 1 : from;
    // Never end a match between the two halves of a surrogate pair.
    if (!m_offsets.empty() && to < m_len && m_offsets[to] == m_offsets[to + 1]) to++;
  }

private:
  const char *m_bytes;
  int m_nbytes;
  uint m_len;
  std::vector<uint> m_offsets; // empty when positions and offsets coincide
};

// Leftmost match from character position `from` (counted as the start),
// as a character span; false when there is none.
bool findSpan(const QRegExp &rx, const Utf8Positions &u, uint from, uint &start, uint &end)
{
  int off = u.offset(from);
  int mlen = 0;
  int r = rx.matchBytes(u.bytes(), u.byteCount(), off, u.byteCount(), off, -1, &mlen);
  if (r < 0) return false;
  u.span(r, mlen, start, end);
  return true;
}

bool matchesEmptyText(const QRegExp &rx) { return rx.matchBytes("", 0, 0, 0, 0, -1, 0) >= 0; }

} // namespace

int QString::find(const QRegExp &rx, int index) const
{
  int n = (int)length();
  if (index < 0) index += n;
  if (index < 0 || index > n) return -1;
  Utf8Positions u(*this);
  uint start, end;
  return findSpan(rx, u, (uint)index, start, end) ? (int)start : -1;
}

int QString::findRev(const QRegExp &rx, int index) const
{
  int n = (int)length();
  if (index < 0) index += n;
  if (index > n || index < 0) return -1;
  Utf8Positions u(*this);
  for (int i = index; i >= 0; i--)
  {
    // Only starts inside character i's encoding count as a match at i.
    int off = u.offset((uint)i);
    int last = i < n ? u.offset((uint)i + 1) - 1 : off;
    if (rx.matchBytes(u.bytes(), u.byteCount(), off, last, off, -1, 0) >= 0) return i;
  }
  return -1;
}

int QString::contains(const QRegExp &rx) const
{
  if (isEmpty()) return matchesEmptyText(rx) ? 1 : 0;
  Utf8Positions u(*this);
  int n = (int)length();
  int count = 0;
  int pos = -1;
  while (pos < n - 1)
  {
    uint start, end;
    if (!findSpan(rx, u, (uint)(pos + 1), start, end)) break;
    count++;
    pos = (int)start;
  }
  return count;
}

QString &QString::replace(const QRegExp &rx, const QString &str)
{
  if (isEmpty()) return *this;
  const QString orig = *this;
  Utf8Positions u(orig);
  const uint n = orig.length();
  const char *strBytes = str.latin1();
  const int strByteCount = (int)strlen(strBytes);
  // A U+0000 in the inserted text ends the UTF-8 form: nothing after the
  // first replacement could match any more.
  bool strHasNul = false;
  for (uint i = 0; i < str.length(); i++) strHasNul = strHasNul || str.at(i).isNull();

  // The result is built as we go; matching continues on the untouched tail,
  // with '^' and the byte before the tail taken from the text rewritten so far.
  QString out((int)n + 1, true);
  bool replaced = false;
  int before = -1;
  uint q = 0;
  while (q < n)
  {
    int off = u.offset(q);
    if (off > u.byteCount()) break;
    int mlen = 0;
    int r = rx.matchBytes(u.bytes() + off, u.byteCount() - off, 0, u.byteCount() - off, out.isEmpty() ? 0 : -1, before,
                          &mlen);
    if (r < 0) break;
    uint from, to;
    u.span(off + r, mlen, from, to);
    if (from > q)
    {
      out.insert(out.length(), orig.unicode() + q, from - q);
      before = (uchar)u.bytes()[u.offset(from) - 1];
    }
    if (str.length() > 0)
    {
      out.insert(out.length(), str.unicode(), str.length());
      if (strByteCount > 0) before = (uchar)strBytes[strByteCount - 1];
    }
    q = to;
    replaced = true;
    if (mlen == 0 || strHasNul) break;
  }
  if (!replaced) return *this;
  if (q < n) out.insert(out.length(), orig.unicode() + q, n - q);
  *this = out;
  return *this;
}

QStringList QStringList::split(const QRegExp &sep, const QString &str, bool allowEmptyEntries)
{
  QStringList lst;
  Utf8Positions u(str);
  const uint n = str.length();
  auto addPiece = [&](uint from, uint to) {
    if (to > from)
      lst.append(str.mid(from, to - from));
    else if (allowEmptyEntries)
      lst.append(QString());
  };
  uint j = 0;
  uint search = 0;
  while (search <= n)
  {
    uint start, end;
    if (!findSpan(sep, u, search, start, end)) break;
    if (end == start)
    {
      // An empty match separates nothing; look further on.
      search = start + 1;
      continue;
    }
    addPiece(j, start);
    j = end;
    search = end;
  }
  addPiece(j, n);
  return lst;
}

QStringList QStringList::grep(const QRegExp &expr) const
{
  QStringList res;
  for (ConstIterator it = begin(); it != end(); ++it)
  {
    if ((*it).contains(expr) != 0) res.append(*it);
  }
  return res;
}
