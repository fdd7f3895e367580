// The Latin-1 codec and the 8-bit table codecs.
#include "qlatincodec.h"

#include <string.h>

#include <vector>

#include "qarray.h"
#include "qcodectables.h"

namespace
{

// The byte to code point map of the table codec that encoded last: one for
// all table codecs, rebuilt whenever another one encodes.
QArray<char> *reverseMap = 0;
const QSimpleTextCodec *reverseOwner = 0;

// Number of bytes of `chars` before `len` or the first NUL, whichever is first.
int boundedLength(const char *chars, int len)
{
  if (chars == 0 || len <= 0) return 0;
  return (int)strnlen(chars, (size_t)len);
}

// Clamps an encoding length request to the string.
int encodeLength(const QString &uc, int lenInOut)
{
  int n = (int)uc.length();
  return (lenInOut < 0 || lenInOut > n) ? n : lenInOut;
}

// A NUL-terminated string that holds all `n` bytes, NULs included.
QCString bytesToCString(const std::vector<char> &bytes)
{
  QCString r((int)bytes.size() + 1);
  if (!bytes.empty() && r.data() != 0) memcpy(r.data(), bytes.data(), bytes.size());
  return r;
}

// Printable ASCII, line feed, tab and carriage return count one each.
int plausibleByte(uchar c) { return (c >= 0x20 && c <= 0x7E) || c == '\n' || c == '\t' || c == '\r' ? 1 : 0; }

} // namespace

// ---- Latin-1 ----------------------------------------------------------------

const char *QLatin1Codec::name() const { return "ISO 8859-1"; }

int QLatin1Codec::mibEnum() const { return 4; }

QString QLatin1Codec::toUnicode(const char *chars, int len) const
{
  if (len <= 0) return QString();
  return QString::fromLatin1(chars, len);
}

QCString QLatin1Codec::fromUnicode(const QString &uc, int &lenInOut) const
{
  lenInOut = encodeLength(uc, lenInOut);
  std::vector<char> out((size_t)lenInOut);
  for (int i = 0; i < lenInOut; i++)
  {
    ushort u = uc.at((uint)i).unicode();
    out[i] = u < 0x100 ? (char)u : '?';
  }
  return bytesToCString(out);
}

int QLatin1Codec::heuristicContentMatch(const char *chars, int len) const
{
  if (len < 1 || chars == 0) return -1;
  int score = 0;
  for (int i = 0; i < len && chars[i] != '\0'; i++)
  {
    uchar c = (uchar)chars[i];
    if (c >= 0x80 && c <= 0x9F) return -1; // C1 controls: not Latin-1 text
    score += plausibleByte(c);
  }
  return score;
}

// ---- 8-bit tables -----------------------------------------------------------

QSimpleTextCodec::QSimpleTextCodec(int i) : forwardIndex(i) {}

QSimpleTextCodec::~QSimpleTextCodec()
{
  if (reverseOwner == this)
  {
    delete reverseMap;
    reverseMap = 0;
    reverseOwner = 0;
  }
}

const char *QSimpleTextCodec::name() const { return unicodevalues[forwardIndex].name; }

int QSimpleTextCodec::mibEnum() const { return unicodevalues[forwardIndex].mib; }

QString QSimpleTextCodec::toUnicode(const char *chars, int len) const
{
  if (len <= 0) return QString();
  int n = boundedLength(chars, len);
  if (n == 0) return QString();
  const ushort *row = unicodevalues[forwardIndex].values;
  std::vector<QChar> out((size_t)n);
  for (int i = 0; i < n; i++)
  {
    uchar c = (uchar)chars[i];
    out[i] = QChar((ushort)(c < 0x80 ? c : row[c - 0x80]));
  }
  return QString(out.data(), (uint)n);
}

QCString QSimpleTextCodec::fromUnicode(const QString &uc, int &lenInOut) const
{
  const ushort *row = unicodevalues[forwardIndex].values;
  if (reverseOwner != this)
  {
    uint m = 0;
    for (int b = 0; b < 128; b++)
    {
      if (row[b] < 0xFFFD && row[b] > m) m = row[b];
    }
    if (reverseMap == 0) reverseMap = new QArray<char>;
    if (reverseMap->size() < m + 1) reverseMap->resize(m + 1);
    char *map = reverseMap->data();
    uint size = reverseMap->size();
    uint ascii = m < 127 ? m : 127;
    for (uint u = 0; u <= ascii; u++) map[u] = (char)u;
    // Entries past this row's own range may hold another row's bytes when
    // the map was built larger before: they must not encode anything.
    for (uint u = ascii + 1; u < size; u++) map[u] = '?';
    for (int b = 0; b < 128; b++)
    {
      if (row[b] <= m) map[row[b]] = (char)(b + 0x80);
    }
    reverseOwner = this;
  }
  lenInOut = encodeLength(uc, lenInOut);
  const char *map = reverseMap->data();
  uint size = reverseMap->size();
  std::vector<char> out((size_t)lenInOut);
  for (int i = 0; i < lenInOut; i++)
  {
    ushort u = uc.at((uint)i).unicode();
    if (u < 0x80)
      out[i] = (char)u;
    else
      out[i] = u < size ? map[u] : '?';
  }
  return bytesToCString(out);
}

int QSimpleTextCodec::heuristicNameMatch(const char *hint) const
{
  if (hint != 0 && (strcmp(hint, "koi8-1") == 0 || strcmp(hint, "koi8-ru") == 0))
    return QTextCodec::heuristicNameMatch("koi8-r") - 1;
  if (hint != 0 && hint[0] == 't' && mibEnum() == 2259)
  {
    int s = simpleHeuristicNameMatch("tis620-0", hint);
    if (s == 0) s = simpleHeuristicNameMatch("tis-620", hint);
    if (s != 0) return s;
  }
  return QTextCodec::heuristicNameMatch(hint);
}

int QSimpleTextCodec::heuristicContentMatch(const char *chars, int len) const
{
  if (len < 1 || chars == 0) return -1;
  const ushort *row = unicodevalues[forwardIndex].values;
  int score = 0;
  for (int i = 0; i < len && chars[i] != '\0'; i++)
  {
    uchar c = (uchar)chars[i];
    if (c >= 0x80 && row[c - 0x80] == 0xFFFD) return -1; // unassigned byte
    score += plausibleByte(c);
  }
  return score;
}
