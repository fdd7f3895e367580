/*
 * Parses a character-map description into lookup tables and converts text both ways through them.
 * Loading happens entirely in the constructor: readDescription hands each map line to mapLine,
 * which fills the decoding and encoding tables through mapSingle or mapMulti. Decoding starts with
 * a flat 256-entry array and moves to a tree of tables, one level per byte, at the first
 * multi-byte sequence; only one of the two forms is kept. Encoding looks in the single-byte pages
 * first, then in the multi-byte ones. The stateful decoder walks the codec's own tree, so the
 * codec must outlive it.
 */
#include "qcharmapcodec.h"

#include <ctype.h>
#include <string.h>

#include <string>

#include "qfile.h"
#include "qiodevice.h"

namespace
{
bool startsWith(const char *line, const char *keyword)
{
  return qstrnicmp(line, keyword, static_cast<uint>(strlen(keyword))) == 0;
}

// Digits of `base` from p on; advances p past them. The value is capped so
// that an absurdly long number cannot overflow.
unsigned long readNumber(const char *&p, int base)
{
  unsigned long v = 0;
  for (;; p++)
  {
    int c = static_cast<uchar>(*p);
    int d;
    if (isdigit(c))
      d = c - '0';
    else if (isalpha(c))
      d = tolower(c) - 'a' + 10;
    else
      break;
    if (d >= base) break;
    // With v at most 0xffffff, one more hexadecimal digit gives at most 0xfffffff, which fits even
    // a 32-bit unsigned long.
    if (v <= 0xffffffUL)
      v = v * static_cast<unsigned long>(base) + static_cast<unsigned long>(d);
    else
      v = 0x1000000UL; // far above any code point or byte
  }
  return v;
}
} // namespace

QTextCodecFromIOD::QTextCodecFromIOD(QIODevice *iod)
    : from_unicode_page_multibyte(0), unkn('?'), to_unicode(0), to_unicode_multibyte(0), max_bytes_per_char(1),
      aliases(TRUE), m_sawCharmap(false), m_esc('\\'), m_comment('%')
{
  memset(from_unicode_page, 0, sizeof(from_unicode_page));
  if (iod) readDescription(iod);
  n = n.stripWhiteSpace();
}

QTextCodecFromIOD::~QTextCodecFromIOD()
{
  for (int i = 0; i < 256; i++) delete[] from_unicode_page[i];
  if (from_unicode_page_multibyte)
  {
    for (int i = 0; i < 256; i++)
    {
      char **page = from_unicode_page_multibyte[i];
      if (!page) continue;
      for (int j = 0; j < 256; j++) delete[] page[j];
      delete[] page;
    }
    delete[] from_unicode_page_multibyte;
  }
  delete[] to_unicode;
  delete[] to_unicode_multibyte;
}

void QTextCodecFromIOD::readDescription(QIODevice *iod)
{
  char line[100];
  bool inMap = false;
  while (iod->readLine(line, sizeof(line)) > 0)
  {
    if (startsWith(line, "<code_set_name>"))
    {
      n = line + 15;
    }
    else if (startsWith(line, "<escape_char> "))
    {
      m_esc = line[14];
    }
    else if (startsWith(line, "<comment_char> "))
    {
      m_comment = line[15];
    }
    else if (line[0] == m_comment && startsWith(line + 1, " alias "))
    {
      aliases.append(line + 8);
    }
    else if (startsWith(line, "CHARMAP"))
    {
      // A second CHARMAP header keeps the mappings already read. mapSingle relies on one of the
      // two forms existing, which holds because inMap is set only after this.
      if (!to_unicode && !to_unicode_multibyte)
      {
        to_unicode = new ushort[256];
        for (int i = 0; i < 256; i++) to_unicode[i] = 0xfffd;
      }
      m_sawCharmap = true;
      inMap = true;
    }
    else if (startsWith(line, "END CHARMAP"))
    {
      break;
    }
    else if (inMap)
    {
      mapLine(line);
    }
  }
}

// Takes the first code point and the first run of escaped bytes in the line, in either order. For
// example, U00E9 in angle brackets followed by \xC3\xA9 gives 0xE9 and the bytes C3 A9, while \101
// is read as octal and gives the single byte 0x41.
void QTextCodecFromIOD::mapLine(const char *line)
{
  long unicode = -1;
  uchar bytes[8];
  int nbytes = 0;
  bool haveBytes = false;
  const char *p = line;
  while (*p)
  {
    if (unicode < 0 && p[0] == '<' && p[1] == 'U' && isdigit(static_cast<uchar>(p[2])) &&
        isdigit(static_cast<uchar>(p[3])))
    {
      p += 2;
      unicode = static_cast<long>(readNumber(p, 16));
    }
    else if (!haveBytes && *p == m_esc)
    {
      haveBytes = true;
      do
      {
        p++; // past the escape character
        int base = 8;
        if (*p == 'x')
        {
          base = 16;
          p++;
        }
        else if (*p == 'd')
        {
          base = 10;
          p++;
        }
        bytes[nbytes++] = static_cast<uchar>(readNumber(p, base) & 0xff);
      } while (*p == m_esc && nbytes < 8);
    }
    else
    {
      p++;
    }
  }
  // Code points beyond 16 bits are dropped, as the tables are indexed by one high and one low
  // byte; so are lines without a code or without bytes.
  if (unicode < 0 || unicode > 0xffff || nbytes == 0) return;
  ushort u = static_cast<ushort>(unicode);
  if (nbytes == 1)
    mapSingle(u, bytes[0]);
  else
    mapMulti(u, bytes, nbytes);
}

void QTextCodecFromIOD::mapSingle(ushort u, uchar b)
{
  char *&page = from_unicode_page[u >> 8];
  if (!page)
  {
    page = new char[256];
    memset(page, 0, 256);
  }
  // A zero entry in a page means unmapped, so fromUnicode handles U+0000 before it looks here.
  page[u & 0xff] = static_cast<char>(b);
  if (to_unicode_multibyte)
    to_unicode_multibyte[b].unicode = u;
  else
    to_unicode[b] = u;
}

// Copies the single-byte mappings into root entries before freeing the flat array, so nothing
// mapped so far is lost. From then on a non-null to_unicode_multibyte is the mark that mapSingle,
// makeDecoder and toUnicode test.
void QTextCodecFromIOD::becomeMultiByte()
{
  to_unicode_multibyte = new QMultiByteUnicodeTable[256];
  for (int i = 0; i < 256; i++) to_unicode_multibyte[i].unicode = to_unicode ? to_unicode[i] : 0xfffd;
  delete[] to_unicode;
  to_unicode = 0;
}

void QTextCodecFromIOD::mapMulti(ushort u, const uchar *bytes, int nb)
{
  if (!to_unicode_multibyte) becomeMultiByte();
  QMultiByteUnicodeTable *t = to_unicode_multibyte;
  // Every byte but the last selects a deeper table, made on first use. For C3 A9 mapped to 0xE9,
  // root entry 0xC3 gets a table, whose entry 0xA9 holds 0xE9.
  for (int i = 0; i < nb - 1; i++)
  {
    QMultiByteUnicodeTable &e = t[bytes[i]];
    e.unicode = 0xffff;
    if (!e.multibyte) e.multibyte = new QMultiByteUnicodeTable[256];
    t = e.multibyte;
  }
  t[bytes[nb - 1]].unicode = u;

  // fromUnicode tries the single-byte page first, so an earlier single-byte mapping must be
  // cleared or it would hide this sequence.
  if (from_unicode_page[u >> 8]) from_unicode_page[u >> 8][u & 0xff] = 0;
  if (!from_unicode_page_multibyte)
  {
    from_unicode_page_multibyte = new char **[256];
    memset(from_unicode_page_multibyte, 0, 256 * sizeof(char **));
  }
  char **&page = from_unicode_page_multibyte[u >> 8];
  if (!page)
  {
    page = new char *[256];
    memset(page, 0, 256 * sizeof(char *));
  }
  char *&seq = page[u & 0xff];
  // A repeated code point replaces its earlier sequence; the terminator added below is what lets
  // fromUnicode measure it with strlen.
  delete[] seq;
  seq = new char[nb + 1];
  memcpy(seq, bytes, static_cast<size_t>(nb));
  seq[nb] = '\0';
  if (nb > max_bytes_per_char) max_bytes_per_char = nb;
}

const char *QTextCodecFromIOD::name() const { return n.data(); }

int QTextCodecFromIOD::mibEnum() const { return 0; }

int QTextCodecFromIOD::heuristicContentMatch(const char *, int) const { return 0; }

int QTextCodecFromIOD::heuristicNameMatch(const char *hint) const
{
  int best = QTextCodec::heuristicNameMatch(hint);
  QListIterator<char> it(aliases);
  for (const char *a; (a = it.current()) != 0; ++it)
  {
    int s = simpleHeuristicNameMatch(a, hint);
    if (s > best) best = s;
  }
  return best;
}

QTextDecoder *QTextCodecFromIOD::makeDecoder() const
{
  if (to_unicode_multibyte) return new QTextCodecFromIODDecoder(this);
  return QTextCodec::makeDecoder();
}

QString QTextCodecFromIOD::toUnicode(const char *chars, int len) const
{
  QString result;
  if (!chars || len <= 0) return result;
  std::u16string out;
  out.reserve(static_cast<size_t>(len));
  if (to_unicode_multibyte)
  {
    const QMultiByteUnicodeTable *t = to_unicode_multibyte;
    for (int i = 0; i < len; i++)
    {
      const QMultiByteUnicodeTable &e = t[static_cast<uchar>(chars[i])];
      // An entry with a deeper table emits nothing yet. A sequence still open when the input ends
      // therefore adds nothing to the result.
      if (e.multibyte)
      {
        t = e.multibyte;
        continue;
      }
      out += static_cast<char16_t>(e.unicode);
      t = to_unicode_multibyte;
    }
  }
  else
  {
    for (int i = 0; i < len; i++)
      out += static_cast<char16_t>(to_unicode ? to_unicode[static_cast<uchar>(chars[i])] : 0xfffd);
  }
  if (out.empty()) return result;
  result.setUnicodeCodes(reinterpret_cast<const ushort *>(out.data()), static_cast<uint>(out.size()));
  return result;
}

QCString QTextCodecFromIOD::fromUnicode(const QString &uc, int &lenInOut) const
{
  if (lenInOut > static_cast<int>(uc.length())) lenInOut = static_cast<int>(uc.length());
  int count = lenInOut < 0 ? 0 : lenInOut;
  std::string out;
  out.reserve(static_cast<size_t>(count) * static_cast<size_t>(max_bytes_per_char));
  int written = 0;
  const QChar *u = uc.unicode();
  for (int i = 0; i < count; i++)
  {
    ushort c = u[i].unicode();
    if (c == 0)
    {
      out += '\0';
      continue;
    }
    const char *page = from_unicode_page[c >> 8];
    if (page && page[c & 0xff])
    {
      out += page[c & 0xff];
      written++;
      continue;
    }
    char **mpage = from_unicode_page_multibyte ? from_unicode_page_multibyte[c >> 8] : 0;
    if (mpage && mpage[c & 0xff])
    {
      size_t l = strlen(mpage[c & 0xff]);
      out.append(mpage[c & 0xff], l);
      written += static_cast<int>(l);
      continue;
    }
    out += unkn;
    written++;
  }
  lenInOut = written;
  QCString result(static_cast<int>(out.size()) + 1);
  if (!out.empty()) memcpy(result.data(), out.data(), out.size());
  result.data()[out.size()] = '\0';
  return result;
}

QTextCodecFromIODDecoder::QTextCodecFromIODDecoder(const QTextCodecFromIOD *c) : codec(c), mb(c->to_unicode_multibyte)
{
}

// mb holds the table for the next byte and is not reset on entry: with C3 ending one call and A9
// starting the next, the second call completes the character.
QString QTextCodecFromIODDecoder::toUnicode(const char *chars, int len)
{
  QString result;
  if (!chars || len <= 0) return result;
  std::u16string out;
  for (int i = 0; i < len; i++)
  {
    QMultiByteUnicodeTable &e = mb[static_cast<uchar>(chars[i])];
    if (e.multibyte)
    {
      mb = e.multibyte;
      continue;
    }
    if (e.unicode) out += static_cast<char16_t>(e.unicode);
    mb = codec->to_unicode_multibyte;
  }
  if (out.empty()) return result;
  result.setUnicodeCodes(reinterpret_cast<const ushort *>(out.data()), static_cast<uint>(out.size()));
  return result;
}

// The caller owns the returned codec; null means that no CHARMAP header was found.
QTextCodec *QTextCodec::loadCharmap(QIODevice *iod)
{
  QTextCodecFromIOD *r = new QTextCodecFromIOD(iod);
  if (!r->ok())
  {
    delete r;
    return 0;
  }
  return r;
}

QTextCodec *QTextCodec::loadCharmapFile(QString filename)
{
  QFile f(filename);
  if (!f.open(DevRead)) return 0;
  // f may live on the stack because the codec's constructor does all its reading and keeps no
  // pointer to the device.
  return loadCharmap(&f);
}
